/*
 * Shows one competition in a choice of views, the current sub-option saying which. A request
 * carries the competition, the view and that view's choices to the screen server; read_data hands
 * the answer to read_reply, which unpacks it into the fields, and a rebuild then draws the view
 * from them in build_contents. Menu and button choices come back through handle_action and
 * follow_link, which change a field and either ask again or, when the data is already held, just
 * rebuild. Results and fixtures share one date, one search direction and one panel, and a reply
 * for the view already on show refills that panel in place. The reading methods must take the
 * fields in exactly the order they are sent, since nothing in a message names them.
 */
#include "game_screens/comp_screen.h"

#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "competitions/fixture.h"
#include "competitions/fixture_name.h"
#include "competitions/host_comp_choice.h"
#include "competitions/league_stage.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game/screen_registry.h"
#include "game_panels/action_button.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_panels/info_panels/competition_fixtures_panel.h"
#include "game_panels/info_panels/league_stage_panel.h"
#include "game_panels/info_panels/panel_support.h"
#include "game_screens/comp_screen_server.h"
#include "kernel/process.h"
#include "platform/colour.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/arrange_attachment.h"
#include "widgets/boxes.h"
#include "widgets/button.h"
#include "widgets/event.h"
#include "widgets/fit_children_attachment.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/selection_list.h"
#include "widgets/stick_to_sides_attachment.h"
#include "widgets/table.h"

#include <algorithm>

namespace {

namespace view = comp_screen_views;

constexpr uint32_t fixtures_panel_id = COMPETITION_FIXTURES_PANEL::class_code;
constexpr uint32_t fixed_key = 0x66697865u;         // 'fixe'
constexpr uint32_t mode_key = 0x6D6F6465u;          // 'mode'
constexpr uint32_t columns_key = 0x6C61796Fu;       // 'layo'
constexpr uint32_t button_style_key = BUTTON::box_style_key;
constexpr int32_t score_button_style = 272;
constexpr uint32_t hint_key = WIDGET::hint_key;
constexpr int32_t table_mode = 64;
constexpr int32_t button_height = 22;
constexpr uint8_t knocked_out = 10;
// Stands for no value in the stage and sub-stage chosen, the goals, penalties, marks and
// positions, and ends the list of ties. A menu's -1 becomes this same 255 when it is cast to a
// byte.
constexpr uint8_t none_byte = 255;

// For text with words in it. Templates that hold nothing but a placeholder, such as the long name
// of a competition, are made as a plain RAW_STRING instead.
RAW_STRING translated(const char *text)
{
    RAW_STRING out;
    out.translate(text, 0);
    return out;
}

// The name is looked up at each call and nothing is kept, so the table builders fetch a colour
// used in many rows once, ahead of their loops.
COLOUR skin_colour(const char *name)
{
    return colour_from_name(RAW_STRING(name));
}

COLOUR score_colour()
{
    return skin_colour("text");
}

COLOUR heading_colour()
{
    return skin_colour("title");
}

COLOUR winner_colour()
{
    return skin_colour("hilight");
}

// The empty value of schedule_date and draw_date as this code tests it. fixture_date has its own
// empty value, no_fixture_date, with its own test; the two tests are kept apart.
bool is_no_date(const QV_SHORT_DATE &date)
{
    return date.get_year() == 1900 && date.get_day_of_year() == 0;
}

void stick(WIDGET &widget, uint32_t sides, int16_t margin, bool each = false)
{
    widget.attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(sides), each, margin), true);
}

// The number in a template's first place.
RAW_STRING number_text(const char *format, int32_t value)
{
    RAW_STRING text(format);
    text.insert_number(1, value);
    return text;
}

RAW_STRING win_letter(uint8_t code)
{
    RAW_STRING text;
    win_kind_letter(code, text);
    return text;
}

RAW_STRING win_text(uint8_t code)
{
    RAW_STRING text;
    win_kind_text(code, text);
    return text;
}

RAW_STRING mark_text(uint8_t mark)
{
    RAW_STRING text;
    series_mark_text(mark, text);
    return text;
}

// A label cell of the table with its text, and a hint when it has one.
WIDGET *label_cell(TABLE &table, int32_t column, int32_t row, const RAW_STRING &text, const RAW_STRING *hint,
                   const COLOUR *colour = nullptr, int32_t alignment = -1)
{
    PROPERTY_LIST properties;
    properties.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(text));
    // An empty hint is left out, so a caller can pass the text of a code without first checking
    // that the code has one.
    if (hint && !hint->is_empty())
        properties.set_value(hint_key, TYPED_VALUE::construct_string(*hint));
    if (colour)
        properties.set_value(panel_support::colour_key, TYPED_VALUE::construct_colour(*colour));
    // The default of -1 sets no alignment at all, which is different from setting one of 0.
    if (alignment >= 0)
        properties.set_value(panel_support::alignment_key, TYPED_VALUE::construct_long(alignment));
    return table.create_cell(column, row, STANDARD_COLUMN_LABEL::class_code, properties);
}

// A button cell that sends the event when clicked.
WIDGET *button_cell(TABLE &table, int32_t column, int32_t row, const RAW_STRING &text, const RAW_STRING &hint,
                    const EVENT *click, const COLOUR &colour, int32_t alignment = -1)
{
    PROPERTY_LIST properties;
    properties.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(text));
    properties.set_value(hint_key, TYPED_VALUE::construct_string(hint));
    properties.set_value(panel_support::colour_key, TYPED_VALUE::construct_colour(colour));
    properties.set_value(button_style_key, TYPED_VALUE::construct_long(score_button_style));
    // The event goes in as a bare pointer, with const cast away to fit. The callers hold it in a
    // unique_ptr and free it themselves after the cells are made.
    if (click)
        properties.set_value(WIDGET::click_event_key,
                             TYPED_VALUE::construct_pointer(const_cast<EVENT *>(click)));
    if (alignment >= 0)
        properties.set_value(panel_support::alignment_key, TYPED_VALUE::construct_long(alignment));
    return table.create_cell(column, row, BUTTON::class_code, properties);
}

// Serves for sorting as well as for show: both sorts of the fixtures compare the finished names,
// so the order follows the text and not the team's index.
RAW_STRING team_text(const TEAM_BASE *team, const char *format)
{
    RAW_STRING text(format);
    text.insert_client(1, team);
    return text;
}

// Stops at the first date that fails, leaving that one and the later ones not to be relied on; the
// caller then gives up the whole reply.
bool read_dates(MESSAGE &message, QV_SHORT_DATE *dates, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        if (!dates[i].unpack(message))
            return false;
    return true;
}

// Orders names by their index, not their text, with no name ahead of any name. Two are equal only
// when they are the same object, which is also how the panel decides whether a new heading is due.
int compare_names(const STAGE_NAME *a, const STAGE_NAME *b)
{
    if (a == b)
        return 0;
    if (!a)
        return -1;
    if (!b)
        return 1;
    return a->get_index() < b->get_index() ? -1 : 1;
}

// An empty text when the match has no home entry or the entry has no team, so the sort can call it
// on either.
RAW_STRING home_name(const CS_FIXTURE &fixture)
{
    const TEAM_BASE *team = fixture.home.empty() ? nullptr : fixture.home.front().team;
    return team ? team_text(team, "<%team#1-short>") : RAW_STRING();
}

} // namespace

// Opens on a competition, with earlier given when the user came from another one's screen: the
// view, the statistics chosen and the date carry over, so stepping through competitions stays on
// the same kind of page. The stage chosen is not carried, as it is a position in the other
// competition's list. The link names, if any, go out with the first stages request.
COMP_SCREEN::COMP_SCREEN(COMP *comp, COMP_SCREEN *earlier, STAGE_NAME *link_stage, STAGE_NAME *link_sub)
    : GLOBAL_SCREEN(screen_id), comp(comp), link_stage_name(link_stage), link_sub_name(link_sub)
{
    // Has to come first: it sets the view to stages and empties the date, which would otherwise
    // wipe what is taken from the earlier screen.
    set_defaults();
    if (earlier) {
        set_current_sub_option(earlier->get_current_sub_option());
        team_stat_kind = earlier->team_stat_kind;
        shown_team_stat_kind = earlier->shown_team_stat_kind;
        player_stat_kind = earlier->player_stat_kind;
        shown_player_stat_kind = earlier->shown_player_stat_kind;
        fixture_date = earlier->fixture_date;
    }
    // A screen that starts on results looks back, on fixtures forward.
    search_forward = get_current_sub_option() == view::fixtures ? 1 : 0;
}

// Restores a screen from what write_request wrote, in the same order: competition, view, seven
// bytes, date. A record that ends early leaves the remaining fields at their defaults, because
// each part is stored only after it was read.
COMP_SCREEN::COMP_SCREEN(MESSAGE &record) : GLOBAL_SCREEN(screen_id)
{
    set_defaults();
    DATABASE *database = get_database();
    COMP *read = nullptr;
    uint32_t shown = 0;
    if (!database || !database->read_comp_reference(read, record))
        return;
    comp = read;
    if (!record.read_unsigned_long(shown))
        return;
    set_current_sub_option(shown);
    search_forward = shown == view::fixtures ? 1 : 0;
    uint8_t bytes[7];
    if (!record.read_bytes(bytes, 7))
        return;
    // There are four league views, 0 to 3; anything higher, such as 4, falls back to 0, the
    // overall table.
    league_view = bytes[0] <= 3 ? bytes[0] : 0;
    selected_stage = bytes[1];
    selected_sub = bytes[2];
    team_stat_kind = bytes[3];
    player_stat_kind = bytes[4];
    shown_team_stat_kind = bytes[5];
    shown_player_stat_kind = bytes[6];
    // Read into a local first, so that a failed read leaves fixture_date at the no-date value from
    // set_defaults.
    QV_SHORT_DATE date;
    if (date.unpack(record))
        fixture_date = date;
}

COMP_SCREEN::~COMP_SCREEN() = default;

// Both constructors run this before anything else. It also makes host_choice, which read_reply and
// set_title_and_subtitle use without testing for null.
void COMP_SCREEN::set_defaults()
{
    set_current_sub_option(view::stages);
    host_choice = std::make_unique<HOST_COMP_CHOICE>();
    fixture_date = no_fixture_date();
    for (QV_SHORT_DATE &date : neighbour_dates)
        date = no_fixture_date();
}

// The plural names the view in the sub-option list, the singular the stage popup: kind 5 gives
// Groups and Group. Kinds 3 and 4 differ in the plural alone, Table against Tables. A kind above 5
// gives an empty text, which keeps the index inside the arrays.
RAW_STRING COMP_SCREEN::stage_kind_label(uint8_t kind, bool plural)
{
    static const char *const plurals[] = {"Draw", "Rounds", "Stages", "Table", "Tables", "Groups"};
    static const char *const singulars[] = {"Draw", "Round", "Stage", "Table", "Table", "Group"};
    if (kind > 5)
        return RAW_STRING();
    return translated(plural ? plurals[kind] : singulars[kind]);
}

// The unique id is used here, not the table index that the competition menu carries; -1 stands for
// no competition.
void COMP_SCREEN::write_arguments(PROPERTY_LIST &arguments)
{
    arguments.set_value(comp_key, TYPED_VALUE::construct_long(comp ? comp->get_unique_id() : -1));
}

void COMP_SCREEN::write_request(MESSAGE &message)
{
    const DATABASE *database = get_database();
    if (!database || !database->write_comp_reference(comp, message) ||
        !message.write_unsigned_long(get_current_sub_option()))
        return;
    // The order of these bytes is a format shared with the constructor that takes a message; a
    // change to one needs the same change in the other. The link names are not part of it, so a
    // restored screen relies on the stage numbers.
    const uint8_t bytes[7] = {league_view,          selected_stage,         selected_sub,          team_stat_kind,
                              player_stat_kind,     shown_team_stat_kind,   shown_player_stat_kind};
    if (message.write_bytes(bytes, 7))
        fixture_date.pack(message);
}

// Asks once, however often it is called, and answers false until read_data has set data_received.
// The flag is set even if no message could be sent, so later calls do not try again; after that
// new data is asked for by the choices the user makes.
bool COMP_SCREEN::ensure_data_requested()
{
    if (!requested) {
        request_refresh();
        requested = 1;
    }
    return data_received != 0;
}

// Writes the body of a request: the competition, the view, then what that view needs. Returns
// false when the view is unknown or a write failed, and request_refresh then sends nothing.
bool COMP_SCREEN::write_view_request(MESSAGE &message)
{
    const DATABASE *database = get_database();
    const uint32_t shown = get_current_sub_option();
    if (!database)
        return false;
    // The view is checked before the first write, so an unknown one leaves the message untouched.
    switch (shown) {
    case view::stages: case view::results: case view::fixtures: case view::history: case view::average_points: case view::qualifiers:
    case view::team_stats: case view::player_stats: case view::schedule:
        break;
    default:
        return false;
    }
    if (!database->write_comp_reference(comp, message) || !message.write_unsigned_long(shown))
        return false;
    switch (shown) {
    case view::stages: {
        // The link's names go once.
        const bool written = DATABASE::write_record_reference_16(link_stage_name, message) &&
                             DATABASE::write_record_reference_16(link_sub_name, message);
        // Cleared whether or not the writing worked. From then on the request relies on
        // selected_stage and selected_sub, which read_comp_stage_view sets from the reply; a name
        // sent again would compete with a stage the user has chosen since.
        link_stage_name = nullptr;
        link_sub_name = nullptr;
        // have_stage_list tells the game whether the list of stages is already held here. The
        // reply has its own byte to say whether a list follows.
        return written && message.write_char(selected_stage) && message.write_char(selected_sub) &&
               message.write_char(have_stage_list);
    }
    case view::results:
    case view::fixtures:
        // The game gets a date and a direction to look in. With the no-date value the direction
        // alone separates the latest results from the next fixtures.
        return fixture_date.pack(message) && message.write_char(search_forward);
    case view::team_stats:
        return message.write_char(team_stat_kind);
    case view::player_stats:
        return message.write_char(player_stat_kind);
    default:
        return true;
    }
}

// The one way a view's data is asked for. The answer comes later through read_data, so callers
// must have set their fields before calling and must not expect new data on return.
void COMP_SCREEN::request_refresh()
{
    QVOS_MSG message;
    if (begin_message(message, comp_screen_codes::request) && write_view_request(message))
        send_message(message, process_ids::screen_server);
}

// Built from the last reply's facts, so the list can grow once data has come. The first entry
// takes its name from the kind of stage, for example Groups for kind 5.
bool COMP_SCREEN::get_sub_options(SUB_OPTION_BLOCK &block)
{
    add_sub_option_item(block, stage_kind_label(stage_kind, true), view::stages, true);
    add_sub_option_item(block, translated("Results"), view::results, true);
    add_sub_option_item(block, translated("Fixtures"), view::fixtures, true);
    if (available_views & comp_screen_available::average_points)
        add_sub_option_item(block, translated("Average Points"), view::average_points, true);
    // Qualified and seeded teams share one view, and with both flags set the label is Qualifiers.
    if (available_views & (comp_screen_available::qualified_teams | comp_screen_available::seeded_teams))
        add_sub_option_item(block,
                            translated(available_views & comp_screen_available::qualified_teams ? "Qualifiers"
                                                                                                : "Seedings"),
                            view::qualifiers, true);
    add_sub_option_item(block, translated("Schedule"), view::schedule, true);
    if (holders)
        add_sub_option_item(block, translated("History"), view::history, true);
    if (available_views & comp_screen_available::statistics) {
        add_sub_option_item(block, translated("Team Stats"), view::team_stats, true);
        add_sub_option_item(block, translated("Player Stats"), view::player_stats, true);
    }
    return true;
}

// Takes the ids that the date list gives its items, and the values the step and return buttons
// send. Every case ends in a new request, since this screen holds the matches of one day at a
// time.
void COMP_SCREEN::choose_date(int32_t value)
{
    switch (value) {
    case 0:
        search_forward = 0;
        break;
    case 1:
    case 2:
        // neighbour_dates holds the nearest earlier day at 0, the one before that at 1, the next
        // day at 2 and the one after that at 3. So value 2 takes entry 3 and value -2 takes entry
        // 1.
        fixture_date = neighbour_dates[value == 1 ? 2 : 3];
        search_forward = 1;
        break;
    case -1:
    case -2:
        fixture_date = neighbour_dates[value == -1 ? 0 : 1];
        search_forward = 0;
        break;
    case return_value:
        // Going back means dropping the date and looking in the view's own direction: forward from
        // fixtures, backward from results.
        fixture_date = no_fixture_date();
        search_forward = get_current_sub_option() == view::fixtures ? 1 : 0;
        break;
    default:
        // Any other value drops the date too, and its sign alone gives the direction: 5 looks
        // forward, -5 back.
        fixture_date = no_fixture_date();
        search_forward = value > 0 ? 1 : 0;
        break;
    }
    request_refresh();
}

// Deals with what this screen must note, then mostly lets the base class handle the action as
// well. The league view ends here, and a fixture to be viewed goes to the base class first.
bool COMP_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    switch (action) {
    case sub_option_action: {
        // The direction has to be right before the base class changes the view; otherwise fixtures
        // opened from results would still search backward.
        const uint32_t id = event.get_value(WIDGET::id_key).get_unsigned_long();
        if (id == view::results)
            search_forward = 0;
        else if (id == view::fixtures)
            search_forward = 1;
        break;
    }
    case view_fixture_action: {
        // The game is told first; the day's matches asked for after it show the mark.
        const bool handled = GLOBAL_SCREEN::handle_action(action, event);
        request_refresh();
        return handled;
    }
    case choose_date_action:
        choose_date(event.get_value(WIDGET::id_key).get_long());
        break;
    case return_date_action:
        choose_date(return_value);
        break;
    case next_date_action:
        choose_date(1);
        break;
    case previous_date_action:
        choose_date(-1);
        break;
    case league_view_action: {
        // The id is narrowed to a signed byte before the range test, so 200 becomes -56 and falls
        // back to view 0.
        const auto chosen = static_cast<int8_t>(event.get_value(WIDGET::id_key).get_long());
        league_view = chosen >= 0 && chosen <= 3 ? static_cast<uint8_t>(chosen) : 0;
        // Nothing is asked of the game: the league stage is already held, and the panel is handed
        // league_view when it is filled again.
        request_rebuild(true);
        return true;
    }
    default:
        break;
    }
    return GLOBAL_SCREEN::handle_action(action, event);
}

// A returned screen is a new one to open; null means the link was dealt with on this screen or led
// nowhere. Only a competition link makes a screen here.
SCREEN *COMP_SCREEN::follow_link(const SCREEN_LINK &link)
{
    switch (link.action) {
    case comp_link: {
        const DATABASE *database = get_database();
        const DATABASE_TABLE *table = database ? database->get_table(table_ids::competitions) : nullptr;
        // The link carries a table index, with -1 for a menu entry without a competition, so both
        // ends of the range are tested before the record is fetched.
        auto *named = table && link.first >= 0 && link.first < table->get_count()
                          ? dynamic_cast<COMP *>(table->get_record(link.first))
                          : nullptr;
        // Passing this as the earlier screen is what keeps the view, the statistics and the date
        // in the new one.
        return named ? new COMP_SCREEN(named, this, nullptr, nullptr) : nullptr;
    }
    case team_stat_link:
        // The kind asked for and the kind shown are set together, so the two agree when the reply
        // comes.
        team_stat_kind = shown_team_stat_kind = static_cast<uint8_t>(link.first);
        request_refresh();
        return nullptr;
    case player_stat_link:
        player_stat_kind = shown_player_stat_kind = static_cast<uint8_t>(link.first);
        request_refresh();
        return nullptr;
    case stage_link:
        // Stage links mean something in the stages view alone; elsewhere they are swallowed.
        if (get_current_sub_option() != view::stages)
            return nullptr;
        // Choosing the stage already shown sends no request. The casts matter for the comparison:
        // a link's -1 for no round becomes 255, the value that selected_sub holds in that case.
        if (selected_stage == static_cast<uint8_t>(link.first) && selected_sub == static_cast<uint8_t>(link.second))
            return nullptr;
        selected_stage = static_cast<uint8_t>(link.first);
        selected_sub = static_cast<uint8_t>(link.second);
        request_refresh();
        return nullptr;
    default:
        return GLOBAL_SCREEN::follow_link(link);
    }
}

// ---- replies

void COMP_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    // The game either sends the view or says that the competition is not shown. Both end in a
    // rebuild, unless the answer belongs to another screen or read_reply has already put the data
    // in place.
    if (code == comp_screen_codes::not_shown) {
        DATABASE *database = get_database();
        COMP *refused = nullptr;
        // An answer for another competition's screen is not this one's.
        if (!database || !database->read_comp_reference(refused, message) || (refused && refused != comp))
            return;
        not_shown = 1;
    } else if (code == comp_screen_codes::reply) {
        if (!read_reply(message))
            return;
        not_shown = 0;
    }
    data_received = 1;
    request_rebuild(true);
}

// True asks read_data to rebuild, false says there is nothing to rebuild: the answer was for
// another competition or has gone straight into the open panel. A message that ends early, once
// the competition matches, still gives true, and the screen is built from what had been read by
// then.
bool COMP_SCREEN::read_reply(MESSAGE &message)
{
    DATABASE *database = get_database();
    COMP *replied = nullptr;
    uint32_t shown = 0;
    if (!database || !database->read_comp_reference(replied, message) || !message.read_unsigned_long(shown))
        return false;
    set_current_sub_option(shown);
    if (replied != comp)
        return false;
    // Unpacked into a local, so that the hosts already held survive a reply that breaks off before
    // or inside them.
    HOST_COMP_CHOICE hosts;
    if (!message.read_char(available_views) || !message.read_short(season_year) ||
        !message.read_char(season_across_years) || !message.read_char(comp_flags) || !message.read_char(stage_kind) ||
        !database->read_team_reference(holders, message) || !database->read_comp_reference(title_comp, message) ||
        !message.read_short(title_year) || !hosts.unpack(message))
        return true;
    *host_choice = hosts;
    // Groups are replaced as a set. A group is added only once its children have been read, so a
    // broken message leaves whole groups and no partial one.
    comp_groups.clear();
    uint8_t count = 0;
    if (!message.read_char(count))
        return true;
    for (uint8_t i = 0; i < count; ++i) {
        GS_COMP entry;
        uint8_t children = 0;
        if (!database->read_comp_reference(entry.comp, message) || !message.read_char(children))
            return true;
        for (uint8_t c = 0; c < children; ++c) {
            COMP *child = nullptr;
            if (!database->read_comp_reference(child, message))
                return true;
            entry.children.push_back(child);
        }
        comp_groups.push_back(std::move(entry));
    }
    switch (shown) {
    case view::stages: {
        if (!message.read_char(scheduled))
            return true;
        // A competition not yet scheduled sends its date and nothing more, so no list or stage may
        // be read after it.
        if (scheduled == 0) {
            schedule_date.unpack(message);
            return true;
        }
        uint8_t list_follows = 0;
        if (!message.read_char(list_follows))
            return true;
        // The list comes only when the game chose to send it; otherwise the stages kept from an
        // earlier reply stay in use.
        if (list_follows) {
            read_comp_stage_list(message);
            have_stage_list = 1;
        }
        read_comp_stage_view(message);
        return true;
    }
    case view::results:
    case view::fixtures:
        read_comp_fixture_day(message);
        // The same view is already built, so its panel is refilled where it stands. Returning
        // false then skips the rebuild, which means read_data does not reach its own setting of
        // data_received; it is set here instead.
        if (shown_view == static_cast<int32_t>(shown)) {
            fill_comp_fixtures_panel(shown == view::results ? 0 : 1);
            data_received = 1;
            return false;
        }
        return true;
    case view::history:
        read_comp_history(message);
        return true;
    case view::average_points:
        read_comp_average_points(message);
        return true;
    case view::qualifiers:
        read_comp_qualified_teams(message);
        return true;
    case view::schedule:
        read_comp_schedule(message);
        return true;
    case view::team_stats:
        read_comp_team_stats(message);
        return true;
    case view::player_stats:
        read_comp_player_stats(message);
        return true;
    default:
        return true;
    }
}

// Fills stages in the order sent, and that order matters: selected_stage and the stage links are
// positions in this vector.
void COMP_SCREEN::read_comp_stage_list(MESSAGE &message)
{
    DATABASE *database = get_database();
    stages.clear();
    // Each entry starts with a byte 1; the stage list is indexed by a signed byte.
    for (uint8_t lead = 0; database && stages.size() < 127 && message.read_char(lead) && lead != 0;) {
        CS_MAIN_STAGE entry;
        // An entry flagged as without detail is stored all the same, with no name or rounds.
        // Leaving it out would shift the position of each later stage; the popup skips it instead.
        if (!message.read_char(entry.no_detail))
            break;
        if (entry.no_detail == 0) {
            if (!database->read_stage_name_reference(entry.stage_name, message) ||
                !message.read_char(entry.sub_count))
                break;
            for (int8_t i = 0; i < entry.sub_count; ++i) {
                STAGE_NAME *name = nullptr;
                if (!database->read_stage_name_reference(name, message))
                    break;
                entry.sub_names.push_back(name);
            }
            // A negative count is kept as -1. Otherwise the count becomes the number of names
            // really read: if 8 were announced and 3 could be read, it is 3, so the count and the
            // vector agree for the code that builds the popup.
            entry.sub_count = static_cast<int8_t>(entry.sub_count < 0 ? -1 : entry.sub_names.size());
        }
        stages.push_back(std::move(entry));
    }
}

// Reads both sides of a tie, home first, each as a list of candidates, because a side not yet
// decided can have several teams. False means that the tie is not whole, and the caller drops it.
bool COMP_SCREEN::read_tie(MESSAGE &message, CS_FIXTURE &tie, bool with_comps)
{
    DATABASE *database = get_database();
    if (!database)
        return false;
    for (std::vector<CS_FIXTURE_TEAM> *side : {&tie.home, &tie.away}) {
        int16_t count = 0;
        // The count comes from the message, so it is held between 0 and the agreed most before it
        // drives the loop.
        if (!message.read_short(count) || count < 0 || count > comp_screen_codes::max_side_candidates)
            return false;
        for (int16_t i = 0; i < count; ++i) {
            CS_FIXTURE_TEAM entry;
            if (!database->read_team_reference(entry.team, message) ||
                (with_comps && !database->read_comp_reference(entry.comp, message)))
                return false;
            side->push_back(entry);
        }
    }
    if (!message.read_char(tie.home_goals))
        return false;
    // A tie not yet played ends here: no away goals, codes, penalties or marks follow, and reading
    // them would eat into the next tie.
    if (tie.home_goals == none_byte)
        return true;
    return message.read_char(tie.away_goals) && message.read_char(tie.home_code) &&
           message.read_char(tie.away_code) && message.read_char(tie.home_penalties) &&
           message.read_char(tie.away_penalties) && message.read_char(tie.home_mark) &&
           message.read_char(tie.away_mark);
}

// Reads the stage shown: its numbers, then a league table for kind 1, or otherwise a draw date and
// the ties of a round.
void COMP_SCREEN::read_comp_stage_view(MESSAGE &message)
{
    uint8_t stage = 0;
    uint8_t sub = 0;
    if (!message.read_char(stage) || !message.read_char(sub))
        return;
    // An answer to an older choice is dropped.
    if (selected_stage != none_byte && (stage != selected_stage || sub != selected_sub))
        return;
    // When nothing was chosen (255) the game picks the stage, and its choice is kept here so that
    // the popup, the title and the next request agree on it.
    selected_stage = stage;
    selected_sub = sub;
    uint8_t present = 0;
    if (!message.read_char(present) || present == 0 || !message.read_char(stage_view_international) ||
        !message.read_char(stage_view_kind))
        return;
    if (stage_view_kind == 1) {
        // Made on first use and then unpacked into again, so one LEAGUE_STAGE serves every table
        // this screen shows.
        if (!league_stage)
            league_stage = std::make_unique<LEAGUE_STAGE>(0, ARRAY<TEAM *, int16_t>(), nullptr);
        league_stage->unpack_table(message);
        return;
    }
    round_ties.clear();
    QV_SHORT_DATE date;
    if (!message.read_char(show_comps) || !message.read_char(show_nations) || !date.unpack(message))
        return;
    // Stored only after the flags before it were read as well, so a message cut short there keeps
    // the earlier date.
    draw_date = date;
    // Ties follow until the end byte; a round never holds more ties than a 16-bit count.
    for (uint8_t sides = 0; round_ties.size() < 32767 && message.read_char(sides) && sides != none_byte;) {
        // The byte that leads each tie does double duty: 255 ends the list, any other value is how
        // many sides build_ties_table may show.
        CS_FIXTURE tie;
        tie.sides = sides;
        if (!read_tie(message, tie, show_comps != 0))
            break;
        round_ties.push_back(std::move(tie));
    }
}

// Reads one day's matches with the days around it. fixtures is emptied first, so a reply without a
// match leaves no old ones behind.
void COMP_SCREEN::read_comp_fixture_day(MESSAGE &message)
{
    DATABASE *database = get_database();
    fixtures.clear();
    uint8_t found = 0;
    QV_SHORT_DATE date;
    if (!database || !message.read_char(found) || !date.unpack(message))
        return;
    // The game answers with the day it found, which can differ from the one asked for. With none
    // found the date is set to the no-date value, which makes build_comp_fixtures_view show a
    // message in place of the panel.
    fixture_date = date;
    if (found == 0) {
        fixture_date = no_fixture_date();
        return;
    }
    // Mode 1 is fixtures, where a watched flag follows each match; any other mode is results,
    // where the codes, goals and penalties follow.
    uint8_t mode = 0;
    if (!message.read_char(show_positions) || !message.read_char(show_comps) || !message.read_char(show_nations) ||
        !message.read_char(mode) || !read_dates(message, neighbour_dates, 4) || !message.read_char(date_flags))
        return;
    while (fixtures.size() < 32767) {
        CS_FIXTURE match;
        CS_FIXTURE_TEAM home;
        CS_FIXTURE_TEAM away;
        // A null home team ends the list. A match that breaks off later is dropped whole, as it is
        // added only after its last field.
        if (!database->read_team_reference(home.team, message) || !home.team ||
            !database->read_team_reference(away.team, message))
            break;
        // A position and a competition are never both sent for a team: with positions on, the
        // competitions are not in the message, whatever show_comps says.
        if (show_positions) {
            if (!message.read_char(home.position) || !message.read_char(away.position))
                break;
        } else if (show_comps) {
            if (!database->read_comp_reference(home.comp, message) || !database->read_comp_reference(away.comp, message))
                break;
        }
        if (!database->read_stage_name_reference(match.stage_name, message) ||
            !database->read_stage_name_reference(match.round_name, message) ||
            !database->read_stage_name_reference(match.group_name, message) || !message.read_short(match.order_key) ||
            !message.read_char(match.home_mark) || !message.read_char(match.away_mark))
            break;
        if (mode == 1) {
            if (!message.read_char(match.watched))
                break;
        } else if (!message.read_char(match.home_code) || !message.read_char(match.away_code) ||
                   !message.read_char(match.home_goals) || !message.read_char(match.away_goals) ||
                   !message.read_char(match.home_penalties) || !message.read_char(match.away_penalties)) {
            break;
        }
        // Each side gets exactly one entry, which fill_comp_fixtures_panel counts on when it takes
        // the front of both lists without a test.
        match.home.push_back(home);
        match.away.push_back(away);
        fixtures.push_back(std::move(match));
    }
    // Sorts by the order key, then the group, then the home team's short name, matches without a
    // home team last. Stable, so that full ties keep the game's order.
    std::stable_sort(fixtures.begin(), fixtures.end(), [](const CS_FIXTURE &a, const CS_FIXTURE &b) {
        if (a.order_key != b.order_key)
            return a.order_key < b.order_key;
        if (const int order = compare_names(a.group_name, b.group_name))
            return order < 0;
        const bool a_home = !a.home.empty() && a.home.front().team;
        const bool b_home = !b.home.empty() && b.home.front().team;
        if (a_home != b_home)
            return a_home;
        return home_name(a).compare(home_name(b)) < 0;
    });
}

// ---- building

void COMP_SCREEN::set_title_and_subtitle()
{
    // Starts from the default colours, which stay when there is no competition; the title's text
    // is then empty.
    SCREEN_TITLE title;
    get_default_title_colours(title.text_colour, title.background, title.outline);
    if (comp) {
        comp->get_foreground_colour(title.text_colour);
        comp->get_background_colour(title.background);
        // title_comp is the competition that title_year belongs to. When it is this one, the year
        // goes in the title; when it is another, this one is a qualifier for it and the subtitle
        // says so.
        if (title_comp == comp) {
            title.text = translated("<%comp#1-long> <%number#1 - year>");
            title.text.insert_number(1, title_year);
        } else {
            title.text = RAW_STRING("<%comp#1-long>");
        }
        title.text.insert_client(1, comp);
    }
    set_title(title);

    RAW_STRING subtitle;
    const HOST_COMP_CHOICE &hosts = *host_choice;
    // The cases run in order of weight: qualification first, then holders with hosts, then holders
    // alone. With a year of 0 the qualification text leaves the year out. Where none fits, the
    // subtitle is still set, to an empty text.
    if (title_comp && title_comp != comp) {
        subtitle = translated(title_year != 0 ? "<%comp#1-long> <%number#1 - year> Qualification"
                                              : "<%comp#1-long> Qualification");
        subtitle.insert_client(1, title_comp);
        if (title_year != 0)
            subtitle.insert_number(1, title_year);
    } else if (holders && hosts.host) {
        subtitle = translated(hosts.co_host ? "Holders - <%team#1-short> / Hosts - <%nation#1-short> and <%nation#2-short>"
                                            : "Holders - <%team#1-short> / Hosts - <%nation#1-short>");
        // Both go in as number 1 and do not clash, since the template asks for team 1 in one place
        // and nation 1 in another. A co-host is nation 2.
        subtitle.insert_client(1, holders);
        subtitle.insert_client(1, hosts.host);
        if (hosts.co_host)
            subtitle.insert_client(2, hosts.co_host);
    } else if (holders) {
        subtitle = translated("Holders - <%team#1-short>");
        subtitle.insert_client(1, holders);
    }
    set_subtitle(subtitle);
}

// Adds the related competitions below the views in the sub-option menu. A group with children
// becomes a submenu that lists the children; one without is an item of its own.
void COMP_SCREEN::fill_comp_menu()
{
    MENU_ITEM_SOURCE *menu = get_sub_options_menu();
    const DATABASE *database = get_database();
    if (!menu || !database)
        return;
    const auto add = [&](MENU_ITEM_SOURCE &into, COMP *entry) {
        RAW_STRING text("<%comp#1-short>");
        text.insert_client(1, entry);
        MENU_ITEM *item = into.add_item(text, MENU_ITEM::no_id, comp_link);
        if (!item)
            return;
        // The index set here is what follow_link looks up in the competition table; -1 fails its
        // range test and leads nowhere.
        item->set_value(MENU_ITEM::info_1_key, TYPED_VALUE::construct_long(entry ? entry->get_index() : -1));
        item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_bool(entry == comp));
    };
    menu->add_separator();
    for (const GS_COMP &group : comp_groups) {
        if (group.children.empty()) {
            add(*menu, group.comp);
            continue;
        }
        RAW_STRING text("<%comp#1-short>");
        text.insert_client(1, group.comp);
        if (MENU_ITEM_SOURCE *submenu = menu->add_submenu(text, MENU_ITEM::no_id))
            for (COMP *child : group.children)
                add(*submenu, child);
    }
}

// Draws from the fields alone and asks for nothing, so it can run again whenever a rebuild is due.
void COMP_SCREEN::build_contents()
{
    set_title_and_subtitle();
    if (comp)
        set_property(help_key, TYPED_VALUE::construct_long(comp->get_unique_id()));
    // One group gives no choice, so the menu then stays free of it.
    if (comp_groups.size() > 1)
        fill_comp_menu();
    // read_reply compares this with the view of a results or fixtures reply to tell whether the
    // panel on screen can be refilled or a new one has to be built.
    shown_view = static_cast<int32_t>(get_current_sub_option());
    if (not_shown) {
        // The game keeps no tables, fixtures or records of it to show today.
        auto *box = new TITLED_BOX;
        stick(*box, 0xF, 4);
        box->set_property(TITLED_BOX::title_key,
                          TYPED_VALUE::construct_string(translated("This competition is not being played at the moment.")));
        add_child(box, true, -1);
        return;
    }
    switch (get_current_sub_option()) {
    case view::stages:
        build_comp_stages_view(*this);
        break;
    case view::results:
    case view::fixtures:
        // The mode is 0 for results and 1 for fixtures, here and in the calls that fill the panel.
        build_comp_fixtures_view(get_current_sub_option() == view::results ? 0 : 1);
        break;
    case view::history:
        build_comp_history_view(*this);
        break;
    case view::average_points:
        build_comp_average_points_view(*this);
        break;
    case view::qualifiers:
        build_comp_qualified_view(*this);
        break;
    case view::schedule:
        build_comp_schedule_view(*this);
        break;
    case view::team_stats:
        build_comp_team_stats_view(*this);
        break;
    case view::player_stats:
        build_comp_player_stats_view(*this);
        break;
    default:
        break;
    }
}

// Chooses how the league table is counted. Each item's id is the value league_view takes, and
// handle_action reads it back from the event.
void COMP_SCREEN::build_league_view_popup(CONTAINER &header)
{
    auto *popup = new POPUP_BUTTON;
    stick(*popup, 1, 4);
    popup->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(translated("View")));
    popup->set_property(fixed_key, TYPED_VALUE::construct_long(1));
    PROPERTY_LIST select;
    select.set_value(WIDGET::action_key, TYPED_VALUE::construct_unsigned_long(league_view_action));
    popup->set_property(POPUP_BUTTON::select_event_key, TYPED_VALUE::construct_property_list(select));
    // The order is fixed by the values of league_view: 1 is home, 2 away, 3 combined. The title
    // made in build_stage_popup uses the same numbers.
    const char *const views[] = {"Overall", "Home Record", "Away Record", "Combined"};
    for (uint32_t i = 0; i < 4; ++i)
        if (MENU_ITEM *item = popup->add_item(translated(views[i]), i, league_view_action))
            item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_bool(i == league_view));
    header.add_child(popup, true, -1);
}

// Adds the popup that chooses a stage or round, if there is a choice to make, and writes the name
// of the one shown into title. The title is worked out even without a popup.
void COMP_SCREEN::build_stage_popup(CONTAINER &header, RAW_STRING &title)
{
    int32_t counting = 0;
    const CS_MAIN_STAGE *only = nullptr;
    for (const CS_MAIN_STAGE &entry : stages)
        if (entry.no_detail == 0) {
            ++counting;
            only = &entry;
        }
    const bool single_list = stages.size() == 1;
    // One detailed entry with fewer than two rounds leaves nothing to choose, so no popup is made.
    // The test on the count comes first because only is null when no entry has detail.
    if (!(counting == 1 && only->sub_count < 2)) {
        auto *popup = new POPUP_BUTTON;
        stick(*popup, 2, 4);
        popup->set_property(POPUP_BUTTON::select_event_key, TYPED_VALUE::construct_unsigned_long(0));
        popup->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(stage_popup_id));
        popup->set_property(fixed_key, TYPED_VALUE::construct_long(1));
        popup->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(stage_kind_label(stage_kind, false)));
        const auto link_item = [](MENU_ITEM *item, int32_t stage, int32_t sub) {
            if (!item)
                return;
            item->set_value(MENU_ITEM::info_1_key, TYPED_VALUE::construct_long(stage));
            item->set_value(MENU_ITEM::info_2_key, TYPED_VALUE::construct_long(sub));
        };
        // j counts the entries without detail too, so it stays the entry's true position in
        // stages, which is what a stage link carries.
        for (int32_t j = 0; j < static_cast<int32_t>(stages.size()); ++j) {
            const CS_MAIN_STAGE &entry = stages[size_t(j)];
            if (entry.no_detail != 0)
                continue;
            // Decides whether rounds go straight into the popup under their full names. A sole
            // entry with 3 rounds gives three direct items; an entry with 1 round among several
            // gives one. An entry with 4 rounds among several becomes a submenu with the stage's
            // name, holding four items with short round names.
            const bool one_named = (single_list && entry.sub_count != 0) || entry.sub_count == 1;
            MENU_ITEM_SOURCE *submenu = nullptr;
            if (entry.stage_name && !one_named) {
                RAW_STRING text("<%stage_name#1-long>");
                text.insert_client(1, entry.stage_name);
                if (entry.sub_count > 0)
                    submenu = popup->add_submenu(text, MENU_ITEM::no_id, stage_link);
                else
                    link_item(popup->add_item(text, MENU_ITEM::no_id, stage_link), j, -1);
            } else if (entry.sub_count <= 0) {
                // The same whole-stage link for an entry that has no name to show or no named
                // rounds, under a general label.
                link_item(popup->add_item(translated("League Stage"), MENU_ITEM::no_id, stage_link), j, -1);
            }
            for (int32_t i = 0; i < static_cast<int32_t>(entry.sub_names.size()); ++i) {
                RAW_STRING text;
                if (one_named) {
                    const FIXTURE_NAME name(comp, entry.stage_name, entry.sub_names[size_t(i)], nullptr);
                    text = RAW_STRING("<%fixture_name#1-long>");
                    text.insert_client_ref(1, name);
                } else {
                    text = RAW_STRING("<%stage_name#1-long>");
                    text.insert_client(1, entry.sub_names[size_t(i)]);
                }
                // Rounds go into the popup itself when no submenu was made for their stage.
                MENU_ITEM *item = submenu ? submenu->add_item(text, MENU_ITEM::no_id, stage_link)
                                          : popup->add_item(text, MENU_ITEM::no_id, stage_link);
                link_item(item, j, i);
            }
        }
        header.add_child(popup, true, -1);
    }
    // The title names the stage shown and its round or group.
    if (selected_stage < stages.size()) {
        const CS_MAIN_STAGE &entry = stages[selected_stage];
        // A whole stage has selected_sub at 255, which is past the end of any list here, so sub is
        // null and the name is made from the stage alone.
        STAGE_NAME *sub = selected_sub < entry.sub_names.size() ? entry.sub_names[selected_sub] : nullptr;
        if (entry.stage_name || sub) {
            const FIXTURE_NAME name(comp, entry.stage_name, sub, nullptr);
            const bool table = stage_view_kind == 1;
            // The note on home, away or combined records goes with a table alone; a round keeps
            // its plain name even if league_view was set on an earlier table.
            title = table && league_view == 1   ? translated("<%fixture_name#1-long> (Home Record)")
                    : table && league_view == 2 ? translated("<%fixture_name#1-long> (Away Record)")
                    : table && league_view == 3
                        ? translated("<%fixture_name#1-long> (Combined)<COMMENT home and away records on a league table>")
                        : RAW_STRING("<%fixture_name#1-long>");
            title.insert_client_ref(1, name);
        }
    }
}

void COMP_SCREEN::build_comp_stages_header(CONTAINER &header, RAW_STRING &title)
{
    if (scheduled != 0 && stage_view_kind == 1)
        build_league_view_popup(header);
    build_stage_popup(header, title);
}

// Puts a header with the popups above a titled box, and fills the box with one thing: a line on
// the schedule, a line on the draw, the league table or the ties.
void COMP_SCREEN::build_comp_stages_view(CONTAINER &container)
{
    container.attach(new ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(68), 4, 4), true);
    stick(container, 3, 4, true);
    auto *header = new GROUP_BOX;
    header->attach(new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(12), false, 4), true);
    stick(*header, 3, 4);
    stick(*header, 4, 0, true);
    container.add_child(header, true, -1);
    RAW_STRING title;
    // Comes before the box is made, because it also writes the title that the box shows.
    build_comp_stages_header(*header, title);

    auto *box = new TITLED_BOX;
    box->set_property(TITLED_BOX::title_key, TYPED_VALUE::construct_string(title));
    container.add_child(box, true, -1);
    if (scheduled == 0) {
        const QV_SHORT_DATE &today = get_client_game_state().game_date;
        // A date before today no longer says when scheduling will happen, so the text falls back
        // to not scheduled yet. On day 200 of a year, day 150 of that year is past; day 200 itself
        // is not.
        const bool past = schedule_date.get_year() < today.get_year() ||
                          (schedule_date.get_year() == today.get_year() &&
                           schedule_date.get_day_of_year() < today.get_day_of_year());
        RAW_STRING text;
        if (!is_no_date(schedule_date) && !past) {
            text = translated("This competition will be scheduled on <%date#1-short>");
            text.insert_client_ref(1, schedule_date);
        } else {
            text = translated("This competition has not been scheduled yet");
        }
        box->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(text));
        return;
    }
    // While a round has a draw date, its line takes the place of the ties. With no date the ties
    // table below is built.
    if (stage_view_kind == 0 && !is_no_date(draw_date)) {
        RAW_STRING text = translated("This round will be drawn on <%date#2-short>");
        // The date goes in as number 2 because this template asks for date 2, unlike the others
        // here that ask for 1.
        text.insert_client_ref(2, draw_date);
        box->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(text));
        return;
    }
    if (stage_view_kind == 1) {
        if (!league_stage)
            return;
        // Made by its class, so that it takes its layout.
        auto *panel = dynamic_cast<LEAGUE_STAGE_PANEL *>(create_widget_by_code(LEAGUE_STAGE_PANEL::class_code));
        if (!panel)
            return;
        stick(*panel, 0xF, 0);
        panel->set_property(mode_key, TYPED_VALUE::construct_long(table_mode));
        panel->set_property(WIDGET::save_current_key, TYPED_VALUE::construct_long(1));
        box->add_child(panel, true, -1);
        // The panel takes signed numbers, so a selected_sub of 255 arrives as -1, again meaning no
        // round.
        panel->fill(*league_stage, true, comp, static_cast<int8_t>(selected_stage), static_cast<int8_t>(selected_sub),
                    league_view, nullptr);
        return;
    }
    build_ties_table(*box);
}

// Lays the ties out as a mirror about column 5: home uses columns 0 to 4 and away 10 down to 6,
// for badge, team, result letter, penalties or mark, and goals. A side with several candidates
// runs over several rows.
void COMP_SCREEN::build_ties_table(CONTAINER &container)
{
    auto *table = new TABLE;
    stick(*table, 0xF, 0);
    table->set_property(columns_key, TYPED_VALUE::construct_text("50, -1, 30, 20, 30, 15, 30, 20, 30, -1, 50"));
    table->set_property(mode_key, TYPED_VALUE::construct_long(table_mode));
    container.add_child(table, true, -1);
    const COLOUR score = score_colour();
    int32_t row = 0;
    for (const CS_FIXTURE &tie : round_ties) {
        const bool played = tie.home_goals != none_byte;
        const bool penalties = played && tie.home_penalties != none_byte;
        // Stands in for a side the tie may not show. home and away below are references to it or
        // to the tie's own lists, so it has to live as long as they do.
        const std::vector<CS_FIXTURE_TEAM> empty;
        const std::vector<CS_FIXTURE_TEAM> &home = tie.sides >= 1 ? tie.home : empty;
        const std::vector<CS_FIXTURE_TEAM> &away = tie.sides >= 2 ? tie.away : empty;
        for (int32_t side = 0; side < 2; ++side) {
            const std::vector<CS_FIXTURE_TEAM> &list = side == 0 ? home : away;
            const uint8_t goals = side == 0 ? tie.home_goals : tie.away_goals;
            const uint8_t code = side == 0 ? tie.home_code : tie.away_code;
            const uint8_t side_penalties = side == 0 ? tie.home_penalties : tie.away_penalties;
            for (size_t k = 0; k < list.size(); ++k) {
                const CS_FIXTURE_TEAM &entry = list[k];
                // Candidates go one below the other, while the score cells further down stay on
                // the tie's first row.
                const int32_t r = row + static_cast<int32_t>(k);
                RAW_STRING badge;
                RAW_STRING badge_hint;
                // The competition's badge goes before the nation's. When neither applies the cell
                // is still made, with an empty text and no hint.
                if (show_comps && entry.comp) {
                    badge = RAW_STRING("<%comp#1-3letter>");
                    badge.insert_client(1, entry.comp);
                    badge_hint = RAW_STRING("<%comp#1-long>");
                    badge_hint.insert_client(1, entry.comp);
                } else if (!show_comps && show_nations && entry.team) {
                    badge = RAW_STRING("<%nation#1-3letter>");
                    badge.insert_client(1, entry.team->get_nation());
                    badge_hint = RAW_STRING("<%nation#1-long>");
                    badge_hint.insert_client(1, entry.team->get_nation());
                }
                label_cell(*table, side == 0 ? 0 : 10, r, badge, &badge_hint);
                PROPERTY_LIST aligned;
                aligned.set_value(panel_support::alignment_key, TYPED_VALUE::construct_long(10));
                if (auto *button = dynamic_cast<TEAM_BUTTON *>(
                        table->create_cell(side == 0 ? 1 : 9, r, TEAM_BUTTON::class_code, aligned))) {
                    // Each candidate but the last has "or" after its name, so two teams read as
                    // one or the other across two rows.
                    const bool more = k + 1 < list.size();
                    button->setup(entry.team, more ? translated("<%team#1-short-notype> or").to_c_string()
                                                   : "<%team#1-short-notype>",
                                  comp);
                    // The side whose opponent went out (code 10) is the winner.
                    const uint8_t other_code = side == 0 ? tie.away_code : tie.home_code;
                    if (played && side_penalties != none_byte && code != knocked_out && other_code == knocked_out) {
                        const COLOUR winner = winner_colour();
                        button->set_property(panel_support::colour_key, TYPED_VALUE::construct_colour(winner));
                    }
                }
            }
            // read_tie stopped at the goals for such a tie, so the codes, penalties and marks hold
            // nothing from the game.
            if (!played)
                continue;
            const RAW_STRING code_hint = win_text(code);
            label_cell(*table, side == 0 ? 2 : 8, row, win_letter(code), &code_hint);
            // One column serves two ends: a shoot-out puts the penalties in brackets here, for
            // example (4), and without one the side's mark is shown.
            label_cell(*table, side == 0 ? 3 : 7, row,
                       penalties ? number_text("(<%number#1>)", side_penalties)
                                 : mark_text(side == 0 ? tie.home_mark : tie.away_mark),
                       nullptr);
            label_cell(*table, side == 0 ? 4 : 6, row, number_text("<%number#1>", goals), nullptr, &score);
        }
        if (played) {
            const RAW_STRING hint = translated("Select to view match report");
            label_cell(*table, 5, row, RAW_STRING(":"), &hint, nullptr, panel_support::align_centre);
        } else {
            label_cell(*table, 5, row, translated("v<versus>"), nullptr, &score, panel_support::align_centre);
        }
        // Moves on by the longer side: 2 candidates against 1 take two rows. The least is 1, so a
        // tie with both sides empty still has its own row and is not overwritten by the next.
        row += static_cast<int32_t>(std::max<size_t>(std::max(home.size(), away.size()), 1));
    }
}

void COMP_SCREEN::build_comp_fixtures_view(uint8_t mode)
{
    // read_comp_fixture_day leaves this date when the game found no day to show; there is then no
    // panel, just the message.
    if (is_no_fixture_date(fixture_date)) {
        auto *box = new TITLED_BOX;
        stick(*box, 0xF, 4);
        box->set_property(TITLED_BOX::title_key,
                          TYPED_VALUE::construct_string(translated(mode == 0 ? "No matches have been played."
                                                                             : "No fixtures have been scheduled.")));
        add_child(box, true, -1);
        return;
    }
    auto *panel =
        dynamic_cast<COMPETITION_FIXTURES_PANEL *>(create_widget_by_code(COMPETITION_FIXTURES_PANEL::class_code));
    if (!panel)
        return;
    // find_fixtures_panel looks the panel up by this id, so it has to be set for the filling to
    // work.
    panel->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(fixtures_panel_id));
    stick(*panel, 0xF, 0);
    // Added before it is filled, because the filling finds the panel among the screen's children
    // and is not given it.
    add_child(panel, true, -1);
    fill_comp_fixtures_panel(mode);
}

// Null when the panel was never added, as when the no-matches message stands in its place; the
// caller has to test for that.
CONTAINER *COMP_SCREEN::find_fixtures_panel() const
{
    return dynamic_cast<CONTAINER *>(const_cast<COMP_SCREEN *>(this)->find_child(fixtures_panel_id));
}

// Fills the title, the date buttons and the table from the last reply. It runs both on a fresh
// panel and on one already showing a day, so the buttons and the rows are cleared before new ones
// are made.
void COMP_SCREEN::fill_comp_fixtures_panel(uint8_t mode)
{
    CONTAINER *panel = find_fixtures_panel();
    auto *table = panel ? dynamic_cast<TABLE *>(panel->find_child(COMPETITION_FIXTURES_PANEL::table_id)) : nullptr;
    if (!table)
        return;
    const bool results_mode = mode == 0;
    if (WIDGET *title = panel->find_child(COMPETITION_FIXTURES_PANEL::title_id)) {
        RAW_STRING text = translated(results_mode ? "Results from <%date#1-long>" : "Fixtures for <%date#1-long>");
        text.insert_client_ref(1, fixture_date);
        title->set_property(panel_support::title_key, TYPED_VALUE::construct_string(text));
    }
    if (auto *buttons = dynamic_cast<CONTAINER *>(panel->find_child(COMPETITION_FIXTURES_PANEL::buttons_id))) {
        buttons->clear_children(true);
        buttons->show();
        // The row's own place, which the panel's layout gave it: the buttons go in it.
        const RECTANGLE row = buttons->get_rectangle();
        auto *back = dynamic_cast<ACTION_BUTTON *>(create_widget_by_code(ACTION_BUTTON::class_code));
        if (!back)
            return;
        back->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(return_date_action));
        back->set_property(WIDGET::click_event_key, TYPED_VALUE::construct_unsigned_long(return_date_action));
        back->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(translated(
                                                 results_mode ? "Return To Latest Results" : "Return To Next Fixtures")));
        // Flag 2 says there is a later day and flag 1 an earlier one. Return to the latest results
        // is of use only with a later day, return to the next fixtures only with an earlier one.
        const bool enabled = results_mode ? (date_flags & 2) != 0 : (date_flags & 1) != 0;
        back->set_property(WIDGET::disabled_key, TYPED_VALUE::construct_long(enabled ? 0 : 1));
        back->set_layout_rectangle(RECTANGLE(static_cast<int16_t>(row.left + 4), row.top, 200, button_height));
        buttons->add_child(back, true, -1);

        // Made by its class, so that it has its popup between the step buttons.
        auto *dates = dynamic_cast<LEFT_RIGHT_LIST *>(create_widget_by_code(LEFT_RIGHT_LIST::class_code));
        POPUP_BUTTON *popup = dates ? dates->get_popup() : nullptr;
        if (!popup) {
            // The list has not been given to a parent yet, so it is freed here; if it was never
            // made, deleting null does nothing.
            delete dates;
            return;
        }
        dates->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(choose_date_action));
        dates->set_layout_rectangle(RECTANGLE(static_cast<int16_t>(row.left + 212), row.top, 300, button_height));
        popup->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(translated("Dates")));
        popup->set_property(POPUP_BUTTON::select_event_key, TYPED_VALUE::construct_unsigned_long(choose_date_action));
        // The id is the value choose_date acts on. A negative one passes through an unsigned
        // number, -1 as 4294967295, and handle_action reads it back as a signed long.
        const auto add_date = [&](const QV_SHORT_DATE &date, int32_t id, bool tick) {
            RAW_STRING text("<%date#1-long>");
            text.insert_client_ref(1, date);
            if (MENU_ITEM *item = dates->add_item(text, static_cast<uint32_t>(id), choose_date_action))
                item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_bool(tick));
        };
        // Added from the earliest day to the latest: entries 1 and 0, the day shown, then 2 and 3.
        // On the 12th, with matches on the 3rd, 8th, 15th and 22nd, the ids run -2, -1, 0, 1, 2.
        // Each neighbour goes in only if its flag says it was found.
        if (date_flags & 4)
            add_date(neighbour_dates[1], -2, false);
        if (date_flags & 1)
            add_date(neighbour_dates[0], -1, false);
        add_date(fixture_date, 0, true);
        if (date_flags & 2)
            add_date(neighbour_dates[2], 1, false);
        if (date_flags & 8)
            add_date(neighbour_dates[3], 2, false);
        // Id 0 is the day shown, the item added with the tick.
        popup->set_property(POPUP_BUTTON::selected_key, TYPED_VALUE::construct_unsigned_long(0));
        buttons->add_child(dates, true, -1);
    }

    table->clear(true);
    // Sorts again, now by the order key and the home team's long name, the form used here for
    // reading order. Matches equal in both keep the order they had on arrival.
    std::stable_sort(fixtures.begin(), fixtures.end(), [](const CS_FIXTURE &a, const CS_FIXTURE &b) {
        if (a.order_key != b.order_key)
            return a.order_key < b.order_key;
        const TEAM_BASE *ta = a.home.empty() ? nullptr : a.home.front().team;
        const TEAM_BASE *tb = b.home.empty() ? nullptr : b.home.front().team;
        return team_text(ta, "<%team#1-long>").compare(team_text(tb, "<%team#1-long>")) < 0;
    });
    const COLOUR score = score_colour();
    const COLOUR heading = heading_colour();
    const COLOUR winner = winner_colour();
    int32_t row = 0;
    const CS_FIXTURE *previous = nullptr;
    for (const CS_FIXTURE &match : fixtures) {
        const TEAM_BASE *home = match.home.empty() ? nullptr : match.home.front().team;
        const TEAM_BASE *away = match.away.empty() ? nullptr : match.away.front().team;
        // A heading is due at the first match and wherever the stage, round or group differs from
        // the match before, so the matches need to be in order by now.
        const bool new_names = !previous || previous->stage_name != match.stage_name ||
                               previous->round_name != match.round_name || previous->group_name != match.group_name;
        if (new_names && (match.stage_name || match.round_name)) {
            const FIXTURE_NAME name(comp, match.stage_name, match.round_name, match.group_name);
            RAW_STRING text("<%fixture_name#1-long-nocomp>");
            text.insert_client_ref(1, name);
            PROPERTY_LIST properties;
            properties.set_value(hint_key, TYPED_VALUE::construct_string(text));
            properties.set_value(panel_support::span_key, TYPED_VALUE::construct_long(11));
            properties.set_value(panel_support::style_key, TYPED_VALUE::construct_long(260));
            properties.set_value(panel_support::alignment_key, TYPED_VALUE::construct_long(1));
            properties.set_value(panel_support::colour_key, TYPED_VALUE::construct_colour(heading));
            // The heading goes one row further down, leaving a gap above it: from row 0 it lands
            // on row 1 and the matches start on row 2.
            if (auto *button = dynamic_cast<FIXTURE_NAME_BUTTON *>(
                    table->create_cell(0, row + 1, FIXTURE_NAME_BUTTON::class_code, properties)))
                button->setup(&name, "<%fixture_name#1-long-nocomp>");
            row += 2;
        }
        previous = &match;
        for (int32_t side = 0; side < 2; ++side) {
            const CS_FIXTURE_TEAM &entry = side == 0 ? match.home.front() : match.away.front();
            const int32_t column = side == 0 ? 0 : 10;
            // Positions count from 0, so 0 is shown as 1st, while the raw value is the sort key. A
            // team without one (255) falls through to the badges below; competitions were not read
            // in that case, so a nation's badge can appear.
            if (show_positions && entry.position != none_byte) {
                RAW_STRING place = number_text("<%number#1-nth>", entry.position + 1);
                RAW_STRING hint = translated("<%team#1-long> are currently <%number#1-nth> in the table");
                hint.insert_client(1, entry.team);
                hint.insert_number(1, entry.position + 1);
                PROPERTY_LIST properties;
                properties.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(place));
                properties.set_value(hint_key, TYPED_VALUE::construct_string(hint));
                table->create_cell_with_sort_key(column, row, STANDARD_COLUMN_LABEL::class_code, properties,
                                                 entry.position);
            } else if (show_comps && entry.comp) {
                RAW_STRING hint("<%comp#1-long>");
                hint.insert_client(1, entry.comp);
                PROPERTY_LIST properties(hint_key, TYPED_VALUE::construct_string(hint));
                if (auto *badge =
                        dynamic_cast<COMP_BUTTON *>(table->create_cell(column, row, COMP_BUTTON::class_code, properties)))
                    badge->setup(entry.comp, "<%comp#1-3letter>");
            } else if (show_nations && entry.team) {
                RAW_STRING hint("<%nation#1-nationality>");
                hint.insert_client(1, entry.team->get_nation());
                PROPERTY_LIST properties(hint_key, TYPED_VALUE::construct_string(hint));
                if (auto *badge = dynamic_cast<NATION_BUTTON *>(
                        table->create_cell(column, row, NATION_BUTTON::class_code, properties)))
                    badge->setup(entry.team->get_nation(), "<%nation#1-3letter>");
            }
            if (auto *button = dynamic_cast<TEAM_BUTTON *>(
                    table->create_cell(side == 0 ? 1 : 9, row, TEAM_BUTTON::class_code, PROPERTY_LIST()))) {
                button->setup(entry.team, "<%team#1-short-notype>", comp);
                // The winner's code is the lower: every way of winning comes before a loss.
                const uint8_t own = side == 0 ? match.home_code : match.away_code;
                const uint8_t other = side == 0 ? match.away_code : match.home_code;
                if (results_mode && match.home_penalties != none_byte && own < other)
                    button->set_property(panel_support::colour_key, TYPED_VALUE::construct_colour(winner));
            }
        }
        // With the date this picks out the match in the events below, a team having one match a
        // day here; -1 stands for no home team.
        const int32_t home_index = home ? home->get_index() : -1;
        if (!results_mode) {
            for (int32_t side = 0; side < 2; ++side) {
                const uint8_t mark = side == 0 ? match.home_mark : match.away_mark;
                if (mark != none_byte) {
                    RAW_STRING text("(");
                    text.append(mark_text(mark));
                    text.append(")");
                    label_cell(*table, side == 0 ? 3 : 7, row, text, nullptr);
                }
            }
            // Held here until the cell is made, then freed at the end of the block. The event is
            // the same whether or not the match is already being watched; the text and the hint
            // are what change.
            std::unique_ptr<EVENT> watch(make_view_fixture_event(fixture_date, home_index));
            button_cell(*table, 5, row, translated(match.watched ? "View" : "v<versus>"),
                        translated(match.watched ? "Select to cancel viewing of the match" : "Select to view the match"),
                        watch.get(), score, panel_support::align_centre);
        } else {
            const bool penalties = match.home_penalties != none_byte;
            for (int32_t side = 0; side < 2; ++side) {
                const uint8_t mark = side == 0 ? match.home_mark : match.away_mark;
                const uint8_t shootout = side == 0 ? match.home_penalties : match.away_penalties;
                // Columns 3 and 7 hold the shoot-out score when there was one, set towards the
                // middle from both sides, and the letter of the side's mark otherwise.
                if (penalties) {
                    label_cell(*table, side == 0 ? 3 : 7, row, number_text("(<%number#1>)", shootout), nullptr,
                               nullptr, side == 0 ? panel_support::align_right : panel_support::align_left);
                } else {
                    const RAW_STRING hint = win_text(mark);
                    label_cell(*table, side == 0 ? 3 : 7, row, win_letter(mark), &hint);
                }
                const uint8_t code = side == 0 ? match.home_code : match.away_code;
                const RAW_STRING code_hint = win_text(mark);
                label_cell(*table, side == 0 ? 2 : 8, row, win_letter(code), &code_hint);
            }
            // One event serves the home goals, the colon and the away goals, so a click on any
            // part of the score opens the same report.
            std::unique_ptr<EVENT> report(make_fixture_link_event(fixture_date, home_index));
            RAW_STRING hint = translated("Select to view match report for <%team#1-long> <%number#1> vs. "
                                         "<%number#2> <%team#2-long>");
            hint.insert_client(1, home);
            hint.insert_client(2, away);
            // Numbers and teams are counted separately in the template: number 1 goes with team 1,
            // the home side, and number 2 with team 2.
            hint.insert_number(1, match.home_goals);
            hint.insert_number(2, match.away_goals);
            button_cell(*table, 4, row, number_text("<%number#1>", match.home_goals), hint, report.get(), score);
            button_cell(*table, 5, row, RAW_STRING(":"), hint, report.get(), heading, panel_support::align_centre);
            button_cell(*table, 6, row, number_text("<%number#1>", match.away_goals), hint, report.get(), score);
        }
        ++row;
    }
}

namespace {

// Enters the screen in the registry while static objects are being made, by being constructed.
// With a message the screen is restored from it; without one it has no competition, a state that
// the title, the arguments and the help key allow for.
const SCREEN_REGISTRY::ENTERED entered_comp_screen(
    COMP_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        return message ? new COMP_SCREEN(*message) : new COMP_SCREEN(nullptr, nullptr, nullptr, nullptr);
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) { comp_screen_server(message, request); });

} // namespace
