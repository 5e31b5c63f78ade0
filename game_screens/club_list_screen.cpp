/*
 * Shows the teams of one category, two to a table row, for a chosen nation or continent. The first
 * request goes out from ensure_data_requested, read_data takes in and sorts the reply, and
 * show_list fills the widgets once the layout is built; later replies go straight into the table.
 * The choosers and the filter panel change the nation or continent and send a new request, so the
 * table changes only when its reply arrives. Whether the category goes by nation or by continent
 * decides the filter's rule, what the reply holds for each team and which chooser is shown.
 */
#include "game_screens/club_list_screen.h"

#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/screen_registry.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_panels/filters/nation_filter.h"
#include "kernel/process.h"
#include "managers/client_records/client_human.h"
#include "widgets/event.h"
#include "widgets/filter_panel.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

#include <algorithm>

namespace {

namespace category = club_list_categories;

constexpr uint32_t columns_key = 0x6C61796Fu;   // 'layo'
constexpr uint32_t mode_key = 0x6D6F6465u;      // 'mode'
constexpr uint32_t back_colour_key = 0x62636F6Cu;    // 'bcol'
constexpr uint32_t gap_mode = 2;
constexpr uint32_t gap_colour = 0xFF808080u;

RAW_STRING translated(const char *key)
{
    RAW_STRING out;
    out.translate(key, 0);
    return out;
}

// Only these two lists get the extra nation column. Nations and under-21s also go by continent but
// keep the narrow layout, so this is not the opposite of is_nation_category.
bool is_continent_list(uint32_t kind)
{
    return kind == category::major_clubs || kind == category::other_clubs;
}

// The category's number is the index, so the order here must follow the numbering in
// club_list_categories, and a new category needs its own entry before category::last is raised. A
// number beyond the last gives null, which update_title takes as no title.
const char *title_template(uint32_t kind)
{
    static const char *const titles[] = {
        "<%continent#1-continentality> Nations",  "<%continent#1-continentality> Under-21s",
        "Major <%continent#1-continentality> Clubs", "<%nation#1-nationality> League Clubs",
        "<%nation#1-nationality> Non-League Clubs", "Other <%continent#1-continentality> Clubs",
        "<%nation#1-nationality> Clubs",          "<%nation#1-nationality> Clubs",
        "<%nation#1-nationality> Clubs",
    };
    return kind <= category::last ? titles[kind] : nullptr;
}

// Returns a reference, so the empty name has to be static to outlive the call. Teams without an
// owner get that empty name when read_data sorts.
const RAW_STRING &container_name(const TEAM_BASE *team)
{
    static const RAW_STRING none;
    const TEAM_CONTAINER *owner = team ? team->get_owner() : nullptr;
    return owner ? owner->short_name : none;
}

// Accepts an index from outside as it comes: -1, one past the end or a missing table all give
// null.
NATION *nation_at(int32_t index)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    return nations && index >= 0 && index < nations->get_count() ? dynamic_cast<NATION *>(nations->get_record(index))
                                                                 : nullptr;
}

CONTINENT *continent_at(int32_t index)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *continents = database ? database->get_table(table_ids::continents) : nullptr;
    return continents && index >= 0 && index < continents->get_count()
               ? dynamic_cast<CONTINENT *>(continents->get_record(index))
               : nullptr;
}

// The nation of the own manager's team, else of the first league that has one.
NATION *default_nation()
{
    // The club team decides when the manager has both; the national team counts only without a
    // club.
    if (const CLIENT_HUMAN *own = GLOBAL_SCREEN::get_client_human(true)) {
        const TEAM_BASE *team = own->club_team ? own->club_team : own->national_team;
        if (NATION *nation = team ? team->get_nation() : nullptr)
            return nation;
    }
    std::vector<int32_t> leagues;
    GLOBAL_SCREEN::get_nation_list(leagues, 2);
    for (const int32_t index : leagues)
        if (NATION *nation = nation_at(index))
            return nation;
    return nullptr;
}

// The index a chooser's event names: its 'slct', else the chosen item's id.
int32_t chosen_index(const EVENT &event)
{
    if (event.has_property(POPUP_BUTTON::selected_key))
        return event.get_value(POPUP_BUTTON::selected_key).get_long();
    // With neither property the result is -1, which the range checks in handle_action turn away.
    return event.has_property(WIDGET::id_key) ? event.get_value(WIDGET::id_key).get_long() : -1;
}

} // namespace

// The continent falls back on the member nation, not on the parameter, so nation has to be
// initialised before continent. Members are initialised in the order the class declares them,
// whatever the order written here.
CLUB_LIST_SCREEN::CLUB_LIST_SCREEN(uint32_t kind, NATION *chosen_nation, CONTINENT *chosen_continent)
    : XML_BASED_SCREEN(screen_id), nation(chosen_nation ? chosen_nation : default_nation()),
      continent(chosen_continent ? chosen_continent : (nation ? nation->get_continent() : nullptr))
{
    set_current_sub_option(kind);
}

// Reads back what write_request wrote, in the same order: category, nation, continent, filter. The
// category starts as league clubs, which stands if it cannot be read. A failed reference ends the
// reading before a filter is made, and get_filter then builds one from the category when it is
// first needed.
CLUB_LIST_SCREEN::CLUB_LIST_SCREEN(MESSAGE &message) : XML_BASED_SCREEN(screen_id)
{
    uint32_t kind = category::league_clubs;
    DATABASE *database = get_database();
    message.read_unsigned_long(kind);
    set_current_sub_option(kind);
    if (!database || !database->read_nation_reference(nation, message) ||
        !database->read_continent_reference(continent, message))
        return;
    // Passing true gives a filter without a rule of its own, so that the unpacked rules are the
    // only ones in it. The member rule then points at the first of them, or is null if that is of
    // another kind.
    NATION_FILTER *read = get_filter(true);
    if (read->unpack(message) && read->get_rule_count() > 0)
        rule = dynamic_cast<NATION_FILTER_BASE_RULE *>(read->get_rule(0));
}

// Defaulted here because destroying the owned filter needs NATION_FILTER to be a complete type.
CLUB_LIST_SCREEN::~CLUB_LIST_SCREEN() = default;

void CLUB_LIST_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_text("club list");
}

bool CLUB_LIST_SCREEN::is_nation_category(uint32_t kind)
{
    // The remaining categories go by continent. The answer also tells read_data whether a
    // competition follows each team, so it must agree with what the sender of the reply writes.
    return kind == category::league_clubs || kind == category::non_league_clubs || kind == category::all_clubs ||
           kind == category::playable_clubs || kind == category::world_clubs;
}

// The filter is made on the first call and never replaced, so create_only has an effect on that
// call alone. Its rule follows the category, nation and continent of that moment; a later change
// of these members does not rebuild it.
NATION_FILTER *CLUB_LIST_SCREEN::get_filter(bool create_only)
{
    if (filter)
        return filter.get();
    filter = std::make_unique<NATION_FILTER>();
    if (create_only)
        return filter.get();
    const uint32_t kind = get_category();
    if (is_nation_category(kind))
        rule = new NATION_FILTER_RULE(NATION_FILTER_ITEM(nation), kind == category::world_clubs);
    else
        rule = new CONTINENT_FILTER_RULE(CONTINENT_FILTER_ITEM(continent));
    filter->add_rule(rule);
    return filter.get();
}

// The constructor taking a message reads this form. It differs from the list request in
// request_refresh, where the filter comes before the nation and continent, so the two orders must
// not be mixed up.
void CLUB_LIST_SCREEN::write_request(MESSAGE &message)
{
    if (!message.write_unsigned_long(get_category()) || !DATABASE::write_record_reference_16(nation, message) ||
        !DATABASE::write_record_reference_8(continent, message))
        return;
    get_filter(false)->pack(message);
}

// May be called repeatedly: the flag is set before the request is sent, so only the first call
// asks. The result stays false until read_data has accepted a reply.
bool CLUB_LIST_SCREEN::ensure_data_requested()
{
    if (!requested) {
        requested = true;
        request_refresh();
    }
    return received;
}

bool CLUB_LIST_SCREEN::get_sub_options(SUB_OPTION_BLOCK &block)
{
    // The categories numbered above other_clubs have no sub-options. The test relies on the six
    // offered below having the lowest numbers.
    if (get_category() > category::other_clubs)
        return false;
    add_sub_option_item(block, translated("Nations"), category::nations, true);
    add_sub_option_item(block, translated("Under 21s"), category::under_21s, true);
    add_sub_option_item(block, translated("Major Clubs"), category::major_clubs, true);
    add_sub_option_item(block, translated("League Clubs"), category::league_clubs, true);
    add_sub_option_item(block, translated("Non League"), category::non_league_clubs, true);
    add_sub_option_item(block, translated("Other"), category::other_clubs, true);
    return true;
}

void CLUB_LIST_SCREEN::request_refresh()
{
    // The request carries a nation even for a list that goes by continent, so without one nothing
    // is sent.
    if (!nation)
        return;
    QVOS_MSG message;
    if (begin_message(message, list_request) && message.write_unsigned_long(get_category()) &&
        get_filter(false)->pack(message) && DATABASE::write_record_reference_16(nation, message) &&
        DATABASE::write_record_reference_8(continent, message))
        send_message(message, process_ids::screen_server);
}

void CLUB_LIST_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    DATABASE *database = get_database();
    entries.clear();
    uint32_t kind = 0;
    // A reply made for another category is not read, since its entries may be laid out
    // differently.
    if (!database || !message.read_unsigned_long(kind) || kind != get_category())
        return;
    // Each entry takes bytes of the reply, and the list holds no more teams than the
    // world has.
    const DATABASE_TABLE *teams = database->get_table(table_ids::teams);
    const int32_t most = teams ? teams->get_count() : 0;
    const bool with_comp = is_nation_category(kind);
    while (static_cast<int32_t>(entries.size()) < most) {
        CLUB_LIST_TEAM entry;
        // A null team reference marks the end of the list, and a failed read is treated the same
        // way.
        if (!database->read_team_reference(entry.team, message) || !entry.team)
            break;
        // The competition is present only in lists by nation. Reading one in a continent's list
        // would take bytes of the next team and shift everything after it.
        if (with_comp && !database->read_comp_reference(entry.comp, message))
            break;
        entries.push_back(entry);
    }
    // Orders by the short name of the team's owner, not of the team itself. Teams with equal names
    // keep the order of the reply.
    std::stable_sort(entries.begin(), entries.end(), [](const CLUB_LIST_TEAM &a, const CLUB_LIST_TEAM &b) {
        return container_name(a.team).compare(container_name(b.team)) < 0;
    });
    fill_choices();
    // On the first reply the flag is still false and the widgets are left to show_list; later
    // replies refill the title and table in place. The flag must therefore be set after this test.
    if (received) {
        update_title();
        fill_table();
    }
    received = true;
}

void CLUB_LIST_SCREEN::fill_choices()
{
    const DATABASE *database = get_database();
    if (!database)
        return;
    // Filled once and then kept, because the choosers' items hold indices into these vectors.
    // Changing the order or content later without refilling the choosers would make an item pick
    // another nation.
    if (nation_choices.empty()) {
        const DATABASE_TABLE *nations = database->get_table(table_ids::nations);
        // The world list offers each nation that has a continent. The other categories take the
        // nations from the league list, where the search below keeps a nation that comes up twice
        // from being offered twice.
        if (get_category() == category::world_clubs) {
            for (int32_t i = 0; nations && i < nations->get_count(); ++i)
                if (auto *entry = dynamic_cast<NATION *>(nations->get_record(i)); entry && entry->get_continent())
                    nation_choices.push_back(entry);
        } else {
            std::vector<int32_t> leagues;
            GLOBAL_SCREEN::get_nation_list(leagues, 2);
            for (const int32_t index : leagues)
                if (NATION *entry = nation_at(index);
                    entry && std::find(nation_choices.begin(), nation_choices.end(), entry) == nation_choices.end())
                    nation_choices.push_back(entry);
        }
        std::stable_sort(nation_choices.begin(), nation_choices.end(),
                         [](const NATION *a, const NATION *b) { return a->short_name.compare(b->short_name) < 0; });
    }
    if (continent_choices.empty()) {
        const DATABASE_TABLE *continents = database->get_table(table_ids::continents);
        for (int32_t i = 0; continents && i < continents->get_count(); ++i)
            if (auto *entry = dynamic_cast<CONTINENT *>(continents->get_record(i)))
                continent_choices.push_back(entry);
        std::stable_sort(continent_choices.begin(), continent_choices.end(),
                         [](const CONTINENT *a, const CONTINENT *b) { return a->name.compare(b->name) < 0; });
    }
}

void CLUB_LIST_SCREEN::update_title()
{
    WIDGET *title = find_child(title_id);
    const char *text = title_template(get_category());
    if (!title || !text)
        return;
    RAW_STRING filled = translated(text);
    // Both go in under number 1, because a title template names either a nation or a continent,
    // never both.
    filled.insert_client(1, nation, 0);
    filled.insert_client(1, continent, -1);
    title->set_property(title_key, TYPED_VALUE::construct_string(filled));
    // The screen's own title, so that the bar does not keep the screen before's.
    SCREEN_TITLE shown;
    shown.text = translated(text);
    shown.text.insert_client(1, nation, -1);
    shown.text.insert_client(1, continent, -1);
    get_default_title_colours(shown.text_colour, shown.background, shown.outline);
    set_title(shown);
}

void CLUB_LIST_SCREEN::set_up_table()
{
    auto *table = dynamic_cast<TABLE *>(find_child(table_id));
    if (!table)
        return;
    const bool wide = is_continent_list(get_category());
    // Two entries side by side with a gap between them: three columns each in the wide form, seven
    // in all, or two each in the narrow form, five in all.
    table->set_property(columns_key,
                        TYPED_VALUE::construct_text(wide ? "-1, 40, 40, 30, -1, 40, 40" : "-1, 40, 30, -1, 40"));
    // The index of the column between the two entries. It must equal entry_width in fill_table, or
    // the gap's look would land on a column with cells.
    const int32_t gap = wide ? 3 : 2;
    table->set_column_property(gap, mode_key, TYPED_VALUE::construct_long(gap_mode));
    table->set_column_property(gap, back_colour_key, TYPED_VALUE::construct_colour(COLOUR(gap_colour)));
}

void CLUB_LIST_SCREEN::fill_table()
{
    auto *table = dynamic_cast<TABLE *>(find_child(table_id));
    if (!table)
        return;
    // The rows of the last reply go first; otherwise a shorter list would leave old teams below
    // the new ones.
    table->remove_data_rows();
    const uint32_t kind = get_category();
    const bool wide = is_continent_list(kind);
    // An entry's cells, then a gap column, then the second entry of the row.
    const int32_t entry_width = wide ? 3 : 2;
    const PROPERTY_LIST none;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const CLUB_LIST_TEAM &entry = entries[i];
        const int32_t row = static_cast<int32_t>(i / 2);
        // Even entries start at column 0, odd ones just past the gap. Entry 5 goes to row 2, at
        // column 4 in the wide form and column 3 in the narrow one.
        int32_t column = i % 2 == 0 ? 0 : entry_width + 1;
        if (auto *team = dynamic_cast<TEAM_BUTTON *>(table->create_cell(column++, row, TEAM_BUTTON::class_code, none)))
            team->setup(entry.team, nullptr, nullptr);
        NATION *home = entry.team->get_nation();
        if (wide) {
            // A national team gets no nation button, but the column is still counted, so that the
            // next cell stays under its own column.
            if (!entry.team->is_national())
                if (auto *button =
                        dynamic_cast<NATION_BUTTON *>(table->create_cell(column, row, NATION_BUTTON::class_code, none)))
                    button->setup(home, "<%nation#1-3letter>");
            ++column;
        }
        // The entry's last cell is the competition in lists by nation and the continent's short
        // form in the others. A team without a nation passes a null continent to the text.
        if (is_nation_category(kind)) {
            if (auto *comp = dynamic_cast<COMP_BUTTON *>(table->create_cell(column, row, COMP_BUTTON::class_code, none)))
                comp->setup(entry.comp, "<%comp#1-3letter>");
        } else if (WIDGET *label = table->create_cell(column, row, STANDARD_COLUMN_LABEL::class_code, none)) {
            RAW_STRING text("<%continent#1-3letter>");
            text.insert_client(1, home ? home->get_continent() : nullptr);
            label->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(text));
        }
    }
}

void CLUB_LIST_SCREEN::fill_choosers()
{
    // Serves both choosers. An item's id and its value are both the position in the choices
    // vector, which is what chosen_index returns to handle_action.
    const auto fill = [&](uint32_t id, uint32_t action, int32_t count, auto name_of, int32_t chosen) {
        auto *chooser = dynamic_cast<POPUP_BUTTON *>(find_child(id));
        if (!chooser)
            return;
        chooser->clear_items();
        for (int32_t i = 0; i < count; ++i)
            if (MENU_ITEM *item = chooser->add_item(name_of(i), static_cast<uint32_t>(i), action))
                item->set_value(POPUP_BUTTON::selected_key, TYPED_VALUE::construct_long(i));
        // A nation or continent missing from the choices comes in as -1, and then no item is
        // selected.
        if (chosen >= 0)
            chooser->select_by_id(static_cast<uint32_t>(chosen), true, false);
        // A chooser serves only the lists its choice changes.
        if (id == nation_chooser_id ? !is_nation_category(get_category()) : is_nation_category(get_category()))
            chooser->hide();
    };
    const auto nation_at_choice = [&](int32_t i) { return nation_choices[static_cast<std::size_t>(i)]->short_name; };
    const auto continent_at_choice = [&](int32_t i) { return continent_choices[static_cast<std::size_t>(i)]->name; };
    const auto chosen_nation = std::find(nation_choices.begin(), nation_choices.end(), nation);
    const auto chosen_continent = std::find(continent_choices.begin(), continent_choices.end(), continent);
    fill(nation_chooser_id, nation_action, static_cast<int32_t>(nation_choices.size()), nation_at_choice,
         chosen_nation == nation_choices.end() ? -1 : static_cast<int32_t>(chosen_nation - nation_choices.begin()));
    fill(continent_chooser_id, continent_action, static_cast<int32_t>(continent_choices.size()), continent_at_choice,
         chosen_continent == continent_choices.end()
             ? -1
             : static_cast<int32_t>(chosen_continent - continent_choices.begin()));
}

void CLUB_LIST_SCREEN::show_list()
{
    // Called for its effect: it makes sure the filter and its rule exist before the lines below
    // use them.
    get_filter(false);
    // With fewer than two candidates there is nothing to choose between, so the filter button is
    // hidden.
    if (WIDGET *button = find_child(filter_button_id); button && rule && rule->get_candidates().get_count() < 2)
        button->hide();
    update_title();
    set_up_table();
    fill_table();
    fill_choosers();
    // The property holds a bare pointer to the filter this screen owns. It stays good while the
    // screen lives because get_filter never replaces an existing filter.
    set_current_screen_property(filter_key, TYPED_VALUE::construct_pointer(filter.get()));
}

bool CLUB_LIST_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    // The layout is built, 'init' has gone round it: the list goes in.
    if (type == built_type)
        show_list();
    // The first index in the selection that is not negative becomes the nation or continent, which
    // the title and the choosers go by. The request also carries the filter itself, with its full
    // selection. If nothing is selected, first stays -1 and the lookup gives null.
    if (type == FILTER_PANEL::updated_type) {
        if (rule) {
            int32_t first = -1;
            const NATION_INDEX_LIST &selection = rule->get_selection();
            for (int32_t i = 0; i < selection.get_count() && first < 0; ++i)
                first = selection.get(i);
            if (is_nation_category(get_category()))
                nation = nation_at(first);
            else
                continent = continent_at(first);
        }
        request_refresh();
        return true;
    }
    // The built event also comes here after show_list, so the base class still handles it.
    return XML_BASED_SCREEN::handle_event(type, event);
}

bool CLUB_LIST_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    // A chooser's action ends here even when its index is out of range; the list then stays as it
    // is and no request is sent.
    if (action == nation_action || action == continent_action) {
        const int32_t index = chosen_index(event);
        if (action == nation_action && index >= 0 && index < static_cast<int32_t>(nation_choices.size())) {
            nation = nation_choices[static_cast<std::size_t>(index)];
            request_refresh();
        } else if (action == continent_action && index >= 0 &&
                   index < static_cast<int32_t>(continent_choices.size())) {
            continent = continent_choices[static_cast<std::size_t>(index)];
            request_refresh();
        }
        return true;
    }
    // Unlike the choosers' actions, this one still goes on to the base class after the panel is
    // switched.
    if (action == filter_action) {
        WIDGET *panel = find_child(filter_panel_id);
        WIDGET *button = find_child(filter_button_id);
        if (panel && button) {
            // Read before the switch, so it tells the old state: a panel that was shown is now
            // hidden, and the button offers "Filter" again.
            const bool shown = panel->is_shown();
            if (shown)
                panel->hide();
            else
                panel->show();
            button->set_property(WIDGET::text_key,
                                 TYPED_VALUE::construct_string(translated(shown ? "Filter" : "Hide Filter")));
        }
    }
    return XML_BASED_SCREEN::handle_action(action, event);
}

namespace {

// Building this static object enters the screen under its id when the program starts. The first
// function makes the screen and the second hands a request for it to handle_club_list_request.
const SCREEN_REGISTRY::ENTERED entered_club_list_screen(
    CLUB_LIST_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        // Opened without a message, the screen starts with the league clubs of the default nation
        // and that nation's continent.
        return message ? new CLUB_LIST_SCREEN(*message)
                       : new CLUB_LIST_SCREEN(club_list_categories::league_clubs, nullptr, nullptr);
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) { handle_club_list_request(message, request); });

} // namespace
