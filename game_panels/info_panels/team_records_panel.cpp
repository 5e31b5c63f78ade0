/*
 * Writes one page of a team's history into a message and turns such a message back into a title
 * and rows on screen. The writer and the readers are two ends of one format, so a value must be
 * read in the order and width in which it was written. The page id picks the branch on both sides;
 * on the competitions page the entry, sent first, then picks honours, league lines or cup lines.
 * Those lists and the landmarks run to the end of the message, while a record shown by season ends
 * at a zero year. The children are built on init, and readers that fill one return early when it
 * is null.
 */
#include "game_panels/info_panels/team_records_panel.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/rule_group.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/class_info.h"
#include "foundation/message.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_panels/info_panels/panel_support.h"
#include "game_screens/team_records_screen.h"
#include "managers/team_container_history.h"
#include "managers/team_container_record_manager.h"
#include "platform/colour.h"
#include "widgets/arrange_attachment.h"
#include "widgets/event.h"
#include "widgets/fit_children_attachment.h"
#include "widgets/label.h"
#include "widgets/popup_button.h"
#include "widgets/scrolling_box.h"
#include "widgets/stick_to_sides_attachment.h"
#include "widgets/table.h"
#include "widgets/text.h"

#include <memory>
#include <vector>

namespace {

using screen = TEAM_RECORDS_SCREEN;

constexpr uint32_t table_layout_key = 0x6C61796Fu; // 'layo'
constexpr uint32_t table_mode_key = 0x6D6F6465u;   // 'mode'
constexpr uint32_t top_headings_key = 0x746F7068u; // 'toph'
constexpr uint32_t box_style_key = 0x62737479u;    // 'bsty'
constexpr uint32_t box_colour_key = 0x62636F6Cu;   // 'bcol'
constexpr uint32_t box_opacity_key = 0x6274726Eu;  // 'btrn'
constexpr uint32_t fixed_label_key = 0x66697865u;  // 'fixe'
constexpr uint32_t take_extent_key = 0x746B6578u;  // 'tkex'

// Given to both the records table and the league table, so a change here alters the two together.
constexpr int32_t table_mode = 4160;
constexpr int32_t shaded_box = 16;
constexpr uint32_t blue_shade = 0xFF002060u;
constexpr uint32_t red_shade = 0xFF800040u;
constexpr double shade_opacity = 0.3;
constexpr int32_t name_style = 516;
constexpr uint32_t years_colour = 0xFFFFF000u;

// The last column's index, not a count: the league table has eleven columns, 0 to 10. The layout
// widths, the headings and the cells filled by read_league_history must all agree with it.
constexpr int32_t last_column = 10;

using panel_support::alignment_key;
using panel_support::colour_key;
using panel_support::style_key;

RAW_STRING translated(const char *text)
{
    RAW_STRING out;
    out.translate(text, 0);
    return out;
}

// The pages that show one record kind season by season. write_data and read_data both ask this, so
// a category added here gets the same format on both sides; one left out writes nothing and is not
// read.
bool is_record_page(uint32_t page)
{
    switch (page) {
    case screen::attendances_category:
    case screen::positions_category:
    case screen::players_category:
    case screen::results_category:
    case screen::sequences_category:
    case screen::transfers_category:
        return true;
    default:
        return false;
    }
}

// Used when the children are built, to decide whether the records table gets the narrow first
// column for years and dates. An id that is no page gets no layout at all.
bool is_page(uint32_t page)
{
    return is_record_page(page) || page == screen::competitions_category || page == screen::records_category ||
           page == screen::landmarks_category;
}

// The competition at the index of the world's competition table, or none.
COMP *comp_at(int32_t index)
{
    // The index is a position in the competition table and travels in the message as the entry.
    // Writer and reader both resolve it here, so it has to mean the same competition at both ends.
    // The special entries for honours and domestic leagues must be tested before this is called.
    const DATABASE *database = get_database();
    const DATABASE_TABLE *comps = database ? database->get_table(table_ids::competitions) : nullptr;
    if (!comps || index < 0 || index >= comps->get_count())
        return nullptr;
    return dynamic_cast<COMP *>(comps->get_record(index));
}

// Decides which history a competition is shown with. Only a competition with a nation and one of
// the two league types counts; anything else, such as a league type without a nation, is handled
// as a cup.
bool is_league(const COMP &comp)
{
    const auto *actual = dynamic_cast<const ACTUAL_COMP *>(&comp);
    return actual && actual->get_nation() &&
           (actual->get_type_code() == comp_types::top_league || actual->get_type_code() == comp_types::lower_league);
}

// Every season of every competition the world holds, for the honours.
bool collect_honours(const TEAM &team, DEL_ARRAY<TEAM_HONOURS_ENTRY *, int16_t> &honours)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *comps = database ? database->get_table(table_ids::competitions) : nullptr;
    // Keeps the history lists alive until the honours are collected. The seasons array holds only
    // plain pointers taken from those lists, so letting a list go at the end of its loop pass
    // would pull it away before team.collect_honours has run.
    std::vector<std::unique_ptr<COMP_HISTORY_LIST>> kept;
    ARRAY<COMP_HISTORY *, int32_t> seasons;
    for (int32_t i = 0; comps && i < comps->get_count(); ++i) {
        const auto *comp = dynamic_cast<const ACTUAL_COMP *>(comps->get_record(i));
        if (!comp)
            continue;
        std::unique_ptr<COMP_HISTORY_LIST> history(comp->get_history_list());
        if (!history)
            continue;
        for (int16_t s = 0; s < history->get_count(); ++s)
            seasons.add(history->get(s));
        kept.push_back(std::move(history));
    }
    team.collect_honours(seasons, honours);
    return true;
}

// A count followed by that many years, the form read_years expects. An empty list is still
// written, as a lone zero, so that the lists after it keep their place.
bool write_years(MESSAGE &reply, const ARRAY<int16_t, int16_t> &years)
{
    if (!reply.write_short(years.get_count()))
        return false;
    for (int16_t i = 0; i < years.get_count(); ++i)
        if (!reply.write_short(years.get(i)))
            return false;
    return true;
}

bool read_years(MESSAGE &message, std::vector<int16_t> &years)
{
    int16_t count = 0;
    // A negative count is refused as a failed read. Years read before a later failure stay in the
    // vector, so the caller must check the result before using them.
    if (!message.read_short(count) || count < 0)
        return false;
    for (int16_t i = 0; i < count; ++i) {
        int16_t year = 0;
        if (!message.read_short(year))
            return false;
        years.push_back(year);
    }
    return true;
}

// The text as a property list, for children made with create_child; the caller can add further
// properties before creation. Table cells go through add_text_cell instead.
PROPERTY_LIST text_cell(const RAW_STRING &text)
{
    PROPERTY_LIST cell;
    cell.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(text));
    return cell;
}

void add_text_cell(TABLE &table, int32_t column, int32_t row, uint32_t class_code, const RAW_STRING &text)
{
    // A cell the table does not create is skipped, and the rest of the row is still filled.
    if (WIDGET *cell = table.create_cell(column, row, class_code, PROPERTY_LIST()))
        cell->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(text));
}

// Sets the box style, its colour and its opacity for a whole column, so rows added later need no
// shading of their own.
void shade_column(TABLE &table, int32_t column, uint32_t colour)
{
    table.set_column_property(column, box_style_key, TYPED_VALUE::construct_long(shaded_box));
    table.set_column_property(column, box_colour_key, TYPED_VALUE::construct_colour(COLOUR(colour)));
    table.set_column_property(column, box_opacity_key, TYPED_VALUE::construct_double(shade_opacity));
}

RAW_STRING number_text(int32_t value)
{
    RAW_STRING out;
    out.assign_number(value);
    return out;
}

} // namespace

PERSISTENT *TEAM_RECORDS_PANEL::CLASS_INFO::create() const
{
    return new TEAM_RECORDS_PANEL;
}

const PERSISTANT_CLASS_INFO &TEAM_RECORDS_PANEL::get_static_class_info()
{
    // Made on the first call and kept from then on, so each caller gets the same object. Being
    // local to the function, it can be asked for during static initialisation without depending on
    // the order in which files are initialised.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool TEAM_RECORDS_PANEL::handle_event(uint32_t type, EVENT &event)
{
    // The null test keeps a second init from building another set of children once the records
    // table exists. Both this event and the shown one still go on to the base class below.
    if (type == init_type && !records_table)
        build_children();
    else if (type == shown_type)
        if (auto *records_screen = dynamic_cast<TEAM_RECORDS_SCREEN *>(SCREEN::get_current_screen()))
            records_screen->set_category(get_id());
    return GROUP_BOX::handle_event(type, event);
}

bool TEAM_RECORDS_PANEL::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (key != view_key)
        return GROUP_BOX::set_property(key, value);
    // The value is kept even when there is no popup yet. Before the first reply the popup also has
    // no entries from the screen, so read_data selects this view again once it has filled them.
    view = value.get_long();
    if (view_popup)
        view_popup->select_by_id(uint32_t(view), true, false);
    return true;
}

bool TEAM_RECORDS_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key != view_key)
        return GROUP_BOX::get_property(key, value);
    value = TYPED_VALUE::construct_long(view);
    return true;
}

void TEAM_RECORDS_PANEL::build_children()
{
    // Builds the popup, the title box and, inside that box, the two tables and the honours
    // scroller. A failed creation leaves its pointer null, and without a title box nothing further
    // is made.
    attach(new ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(68), 4, 4), true);

    PROPERTY_LIST popup;
    popup.set_value(id_key, TYPED_VALUE::construct_unsigned_long(view_id));
    popup.set_value(auto_size_key, TYPED_VALUE::construct_long(3));
    popup.set_value(text_key, TYPED_VALUE::construct_string(translated("View")));
    popup.set_value(fixed_label_key, TYPED_VALUE::construct_long(1));
    popup.set_value(take_extent_key, TYPED_VALUE::construct_long(1));
    view_popup = dynamic_cast<POPUP_BUTTON *>(create_child(POPUP_BUTTON::class_code, &popup));
    if (view_popup)
        view_popup->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(1), false, 4), true);

    PROPERTY_LIST box;
    box.set_value(id_key, TYPED_VALUE::construct_unsigned_long(title_box_id));
    title_box = dynamic_cast<TITLED_BOX *>(create_child(TITLED_BOX::class_code, &box));
    if (!title_box)
        return;
    title_box->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(3), false, 4), true);

    // The page id must already be set when init arrives, because the column layout and shading are
    // chosen from it here and are not revised later. The club's records need a wide first column
    // for record names; the other pages put a year or date there.
    const uint32_t page = get_id();
    PROPERTY_LIST records;
    records.set_value(id_key, TYPED_VALUE::construct_unsigned_long(records_table_id));
    if (page == screen::records_category)
        records.set_value(table_layout_key, TYPED_VALUE::construct_text("300, -1"));
    else if (is_page(page))
        records.set_value(table_layout_key, TYPED_VALUE::construct_text("80, -1"));
    records.set_value(table_mode_key, TYPED_VALUE::construct_long(table_mode));
    records_table = dynamic_cast<TABLE *>(title_box->create_child(TABLE::class_code, &records));
    if (records_table) {
        records_table->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(15), false, 4), true);
        records_table->set_column_cell_property(1, style_key, TYPED_VALUE::construct_long(4));
        records_table->set_column_cell_property(1, alignment_key, TYPED_VALUE::construct_long(6));
        if (page != screen::records_category) {
            records_table->set_column_cell_property(0, alignment_key, TYPED_VALUE::construct_long(3));
            shade_column(*records_table, 0, blue_shade);
        }
    }

    PROPERTY_LIST league;
    league.set_value(id_key, TYPED_VALUE::construct_unsigned_long(league_table_id));
    league.set_value(table_mode_key, TYPED_VALUE::construct_long(table_mode));
    // Eleven widths, one for each column: year, position, division, then the eight figures from
    // games played to points.
    league.set_value(table_layout_key, TYPED_VALUE::construct_text("100, 50, -1, 60, 60, 60, 60, 60, 60, 60, 70"));
    league.set_value(top_headings_key, TYPED_VALUE::construct_long(1));
    league_table = dynamic_cast<TABLE *>(title_box->create_child(TABLE::class_code, &league));
    if (league_table) {
        league_table->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(15), false, 4), true);
        for (int32_t column = 0; column <= last_column; ++column)
            if (column != 2)
                league_table->set_column_cell_property(column, alignment_key, TYPED_VALUE::construct_long(3));
        shade_column(*league_table, 0, blue_shade);
        // Column 9 is the goal difference: the figures start at column 3, and the difference is
        // the seventh of them.
        shade_column(*league_table, 9, red_shade);
        league_table->hide();
    }

    // The scroller has the same attachment in the title box as the two tables, so they occupy the
    // same space and only one should be visible. It starts hidden, as the league table does, which
    // leaves the records table as the view shown at first.
    honours_scroller = dynamic_cast<SCROLLING_BOX *>(title_box->create_child(SCROLLING_BOX::class_code, nullptr));
    if (!honours_scroller)
        return;
    honours_scroller->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(15), false, 4), true);
    honours_scroller->hide();
    honours_list = dynamic_cast<GROUP_BOX *>(honours_scroller->create_child(GROUP_BOX::class_code, nullptr));
    if (honours_list) {
        honours_list->attach(new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(44), false, 4), true);
        honours_list->attach(new ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(4), 4, 4), true);
        honours_list->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(3), true, 4), true);
    }
}

void TEAM_RECORDS_PANEL::set_title(const RAW_STRING &title)
{
    if (title_box)
        title_box->set_property(TITLED_BOX::title_key, TYPED_VALUE::construct_string(title));
}

// Switches the title box to one of its three views. Passing null hides them all, which is what
// happens when the wanted view could not be created.
void TEAM_RECORDS_PANEL::show_only(WIDGET *shown)
{
    for (WIDGET *view_widget : {static_cast<WIDGET *>(records_table), static_cast<WIDGET *>(league_table),
                                static_cast<WIDGET *>(honours_scroller)}) {
        if (!view_widget)
            continue;
        if (view_widget == shown)
            view_widget->show();
        else
            view_widget->hide();
    }
}

// Depends on the season flag, which read_data takes from the screen before any reader runs.
RAW_STRING TEAM_RECORDS_PANEL::season_label(uint16_t year) const
{
    RAW_STRING label;
    format_season_years(year, season_across_years, label);
    return label;
}

bool TEAM_RECORDS_PANEL::write_data(TEAM_BASE *team, uint32_t page, int32_t entry, MESSAGE &reply)
{
    TEAM_CONTAINER_RECORD_MANAGER *manager = get_team_container_record_manager();
    // A missing team or owner is not an error. The page is then written without history lines, and
    // the reader shows an empty list.
    const TEAM_CONTAINER *container = team ? team->get_owner() : nullptr;
    if (page == screen::competitions_category) {
        // The entry goes back first because the reader chooses its view and its title from it.
        if (!reply.write_long(entry))
            return false;
        if (entry == screen::honours_entry) {
            // Honours are collected only for a TEAM. Any other kind of side sends the entry alone,
            // which the reader shows as an empty honours list.
            const auto *side = dynamic_cast<const TEAM *>(team);
            DEL_ARRAY<TEAM_HONOURS_ENTRY *, int16_t> honours;
            if (side)
                collect_honours(*side, honours);
            const DATABASE *database = get_database();
            for (int16_t i = 0; database && i < honours.get_count(); ++i) {
                const TEAM_HONOURS_ENTRY *honour = honours.get(i);
                if (!database->write_comp_reference(honour->comp, reply))
                    return false;
                // The reader takes exactly three year lists after each competition, in the order
                // winner, runner-up, third place. The array must hold three lists in that order,
                // or everything after them is misread.
                for (const ARRAY<int16_t, int16_t> &years : honour->years)
                    if (!write_years(reply, years))
                        return false;
            }
            return true;
        }
        const COMP *comp = nullptr;
        bool league = true;
        // For the domestic leagues comp stays null and league stays true, and no league flag is
        // written; the reader likewise expects none for that entry. For a single competition the
        // flag tells the reader whether league or cup lines follow.
        if (entry != screen::domestic_leagues_entry) {
            comp = comp_at(entry);
            if (!comp || !comp->is_active(true))
                return false;
            league = is_league(*comp);
            if (!reply.write_char(league ? 1 : 0))
                return false;
        }
        if (!manager || !container)
            return true;
        if (league) {
            std::unique_ptr<LEAGUE_HISTORY_LIST> list(manager->get_league_history_list(container));
            for (int32_t i = 0; list && i < list->get_count(); ++i) {
                const TC_LEAGUE_HISTORY *line = list->get(i);
                // With no competition chosen, every league season is packed; otherwise only those
                // in the chosen one. A line that is filtered out leaves no trace in the message.
                if ((!comp || line->comp == comp) && !line->pack(reply))
                    return false;
            }
            return true;
        }
        // Reached only with a competition set, since the domestic leagues entry has already
        // returned through the league branch.
        std::unique_ptr<CUP_HISTORY_LIST> list(manager->get_cup_history_list(container));
        for (int32_t i = 0; list && i < list->get_count(); ++i) {
            const TC_CUP_HISTORY *line = list->get(i);
            if (line->comp == comp && !line->pack(reply))
                return false;
        }
        return true;
    }
    if (page == screen::records_category) {
        if (!reply.write_char(uint8_t(entry)))
            return false;
        const TCR_RECORDS *records = nullptr;
        // Entry 0 is the all-time set, and any other value the season set. The entry is sent as a
        // single byte.
        if (container)
            records = entry == 0 ? container->all_time_records : container->season_records;
        // An empty set stands in when the side has no records, so the reader can always unpack a
        // full set and list each record kind.
        const TCR_RECORDS none;
        return (records ? *records : none).pack(reply, TCR_RECORDS::all_kinds);
    }
    if (page == screen::landmarks_category) {
        if (!manager || !container)
            return true;
        std::unique_ptr<TEAM_HISTORY_LIST> list(manager->get_team_history_list(container));
        for (int32_t i = 0; list && i < list->get_count(); ++i)
            if (!list->get(i)->pack(reply))
                return false;
        return true;
    }
    if (!is_record_page(page))
        return true;
    const uint8_t kind = uint8_t(entry);
    if (!reply.write_char(kind))
        return false;
    // Each season is its year followed by a record set packed with just the kind asked for.
    // Without a manager or an owner the loop is skipped, but the closing zero is still written.
    if (manager && container) {
        RECORDS_HISTORY_LIST seasons;
        manager->get_records_history_list(container, seasons);
        for (int32_t i = 0; i < seasons.get_count(); ++i) {
            const TCR_RECORDS_HISTORY *season = seasons.get(i);
            if (!reply.write_short(season->season_year) || !season->records.pack(reply, kind))
                return false;
        }
    }
    // A zero year ends the list, so a season whose year is 0 would cut it short. For two seasons
    // the message holds kind, 2001, records, 2002, records, 0.
    return reply.write_short(0);
}

void TEAM_RECORDS_PANEL::read_data(MESSAGE &message, TEAM_RECORDS_SCREEN &records_screen)
{
    // Taken before any reader runs, because the season labels and the record texts are formatted
    // with it.
    season_across_years = records_screen.is_season_across_years();
    if (!choices_asked && view_popup) {
        // Set before the popup is filled, so the screen is asked only once. If it offers nothing,
        // the popup is hidden and later replies do not ask again.
        choices_asked = true;
        view_popup->clear_items();
        if (records_screen.fill_entry_popup(get_id(), *view_popup))
            view_popup->select_by_id(uint32_t(view), true, false);
        else
            view_popup->hide();
    }
    const uint32_t page = get_id();
    if (page == screen::competitions_category)
        read_competitions(message);
    else if (page == screen::records_category)
        read_records(message);
    else if (page == screen::landmarks_category)
        read_landmarks(message);
    else if (is_record_page(page))
        read_record_by_season(message);
}

void TEAM_RECORDS_PANEL::read_competitions(MESSAGE &message)
{
    int32_t entry = 0;
    if (!message.read_long(entry))
        return;
    if (entry == screen::honours_entry) {
        set_title(translated("Honours"));
        read_honours(message);
        return;
    }
    // Must return before the flag is read below: the writer sends no flag for this entry, and
    // reading one would eat the first byte of the first league line.
    if (entry == screen::domestic_leagues_entry) {
        set_title(translated("Domestic Leagues"));
        read_league_history(message);
        return;
    }
    RAW_STRING title("<%comp#1-long>");
    // An index with no competition behind it clears the title, so the raw placeholder is not
    // shown.
    if (const COMP *comp = comp_at(entry))
        title.insert_client(1, comp);
    else
        title.clear();
    set_title(title);
    uint8_t league = 0;
    if (!message.read_char(league))
        return;
    if (league == 1)
        read_league_history(message);
    else
        read_cup_history(message);
}

void TEAM_RECORDS_PANEL::read_honours(MESSAGE &message)
{
    show_only(honours_scroller);
    if (!honours_list)
        return;
    // Rows from the previous reply are removed first. The loop takes child 0 and asks for the
    // count again each time, so it relies on a deleted child leaving its parent's list.
    while (honours_list->count_children() > 0)
        delete honours_list->get_child(0);
    DATABASE *database = get_database();
    static const char *const places[3] = {"Winner", "Runner Up", "Third Placed"};
    const COMP *bound = nullptr;
    while (database && !message.at_end()) {
        COMP *comp = nullptr;
        std::vector<int16_t> years[3];
        // The tests run left to right and stop at the first failure, so this order is also the
        // order of the format. When one part is missing, nothing of that competition is shown,
        // while the rows already built remain.
        if (!database->read_comp_reference(comp, message) || !read_years(message, years[0]) ||
            !read_years(message, years[1]) || !read_years(message, years[2]))
            return;
        // One row for each place the team has reached. With wins in 2001 and 2004, no second place
        // and a third place in 1999, there are two rows: Winner with \"2001, 2004\" and Third
        // Placed with \"1999\".
        for (int32_t place = 0; place < 3; ++place) {
            if (years[place].empty())
                continue;
            auto *row = dynamic_cast<GROUP_BOX *>(honours_list->create_child(GROUP_BOX::class_code, nullptr));
            if (!row)
                return;
            auto *line = new ARRANGE_HORIZONTAL_ATTACHMENT(LAYOUT_FLAGS(3), 4, 4);
            // Three sizes for three children, which are created below in the same order: the
            // competition button, the place and the years.
            line->set_property(ARRANGE_LINE_ATTACHMENT::sizes_key, TYPED_VALUE::construct_text("200, 120, -1"));
            row->attach(line, true);
            row->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(4), true, 4), true);
            row->attach(new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(12), false, 4), true);

            PROPERTY_LIST button;
            button.set_value(auto_size_key, TYPED_VALUE::construct_long(12));
            button.set_value(alignment_key, TYPED_VALUE::construct_long(20));
            auto *comp_button = dynamic_cast<COMP_BUTTON *>(row->create_child(COMP_BUTTON::class_code, &button));
            // Only the first row of a competition names it; its other rows leave the
            // button unbound.
            if (comp_button && comp != bound) {
                comp_button->setup(comp);
                bound = comp;
            }

            PROPERTY_LIST label = text_cell(translated(places[place]));
            label.set_value(style_key, TYPED_VALUE::construct_long(name_style));
            label.set_value(alignment_key, TYPED_VALUE::construct_long(20));
            row->create_child(LABEL::class_code, &label);

            RAW_STRING joined;
            for (size_t y = 0; y < years[place].size(); ++y) {
                if (y > 0)
                    joined.append_text(", ");
                joined.append(number_text(years[place][y]));
            }
            PROPERTY_LIST text = text_cell(joined);
            text.set_value(auto_size_key, TYPED_VALUE::construct_long(12));
            text.set_value(style_key, TYPED_VALUE::construct_long(name_style));
            text.set_value(colour_key, TYPED_VALUE::construct_colour(COLOUR(years_colour)));
            row->create_child(TEXT::class_code, &text);
        }
    }
}

void TEAM_RECORDS_PANEL::read_league_history(MESSAGE &message)
{
    show_only(league_table);
    if (!league_table)
        return;
    league_table->remove_data_rows();
    // The lines carry no count, so the end of the message ends the loop. A line that fails to
    // unpack breaks out rather than returning, so the headings below are still added.
    for (int32_t row = 0; !message.at_end(); ++row) {
        TC_LEAGUE_HISTORY line;
        if (!line.unpack(message))
            break;
        add_text_cell(*league_table, 0, row, LABEL::class_code, season_label(line.season_year));
        RAW_STRING place = translated("<%number#1-nth>");
        // Positions are stored from zero, so 0 is shown as first place and 4 as fifth.
        place.insert_number(1, int32_t(line.position) + 1);
        add_text_cell(*league_table, 1, row, LABEL::class_code, place);
        if (auto *button = dynamic_cast<COMP_BUTTON *>(
                league_table->create_cell(2, row, COMP_BUTTON::class_code, PROPERTY_LIST())))
            button->setup(line.comp, "<%comp#1-short>");
        const LEAGUE_TEAM_RECORD &r = line.table_row;
        // In the order of columns 3 to 10, matching the headings below. The goal difference is
        // worked out here and may be negative: 40 scored and 52 conceded gives -12.
        const int32_t numbers[] = {r.played, r.won, r.drawn, r.lost, r.goals_for, r.goals_against,
                                   r.goals_for - r.goals_against, r.points};
        for (int32_t k = 0; k < 8; ++k)
            add_text_cell(*league_table, 3 + k, row, LABEL::class_code, number_text(numbers[k]));
    }
    // The headings are in row -1. A cell found there means an earlier reply has added them, and
    // they are not added a second time.
    if (league_table->get_cell(0, -1))
        return;
    const char *const headings[][2] = {
        {"Year", ""},
        {"Pos<(league position)>", "Position"},
        {"Division", ""},
        {"Pld<(games played)>", "Games Played"},
        {"Won<(games won)>", "Games Won"},
        {"Drn<games drawn>", "Games Drawn"},
        {"Lst<(games lost)>", "Games Lost"},
        {"For<(goals for)>", "Goals For"},
        {"Ag<(goals against)>", "Goals Against"},
        {"G.D.<(goals difference)>", "Goal Difference"},
        {"Pts<(points)>", "Points"},
    };
    // An empty second string in the table above means the column has no longer description, and an
    // empty text is passed without being translated.
    for (int32_t column = 0; column <= last_column; ++column)
        league_table->add_column_heading_text(column, translated(headings[column][0]),
                                              headings[column][1][0] ? translated(headings[column][1]) : RAW_STRING());
}

void TEAM_RECORDS_PANEL::read_cup_history(MESSAGE &message)
{
    // The records table serves for cups too, so this brings it back after a league or the honours
    // have hidden it.
    show_only(records_table);
    if (!records_table)
        return;
    records_table->remove_data_rows();
    for (int32_t row = 0; !message.at_end(); ++row) {
        TC_CUP_HISTORY line;
        if (!line.unpack(message))
            break;
        add_text_cell(*records_table, 0, row, LABEL::class_code, season_label(line.season_year));
        RAW_STRING result;
        line.get_text(result);
        add_text_cell(*records_table, 1, row, LABEL::class_code, result);
    }
}

void TEAM_RECORDS_PANEL::read_records(MESSAGE &message)
{
    uint8_t entry = 0;
    if (!message.read_char(entry))
        return;
    RAW_STRING title;
    get_records_view_label(entry, title);
    set_title(title);
    TCR_RECORDS records;
    // The whole set is unpacked before the table is cleared, so the rows of an earlier reply stay
    // until a complete new set has arrived.
    if (!records.unpack(message) || !records_table)
        return;
    records_table->remove_data_rows();
    for (int32_t kind = TCR_RECORDS::first_kind; kind <= TCR_RECORDS::last_kind; ++kind) {
        RAW_STRING name;
        TCR_RECORDS::get_record_name(kind, name);
        // A kind's row is its number less one, so kind 1 goes in row 0 and kind 5 in row 4. Name
        // and value use the same row.
        add_text_cell(*records_table, 0, kind - 1, LABEL::class_code, name);
        RAW_STRING value;
        records.get_record_text(kind, value, season_across_years);
        add_text_cell(*records_table, 1, kind - 1, TEXT::class_code, value);
    }
}

void TEAM_RECORDS_PANEL::read_landmarks(MESSAGE &message)
{
    // Does not call show_only: on this page the records table is the only view filled, and it has
    // been visible since the children were built.
    if (!records_table)
        return;
    records_table->remove_data_rows();
    set_title(translated("Landmarks"));
    for (int32_t row = 0; !message.at_end(); ++row) {
        TEAM_CONTAINER_HISTORY landmark;
        if (!landmark.unpack(message))
            break;
        // The pattern is translated first and the date put in afterwards, so the text looked up is
        // the same for every landmark.
        RAW_STRING date = translated("<%date#1-short>");
        date.insert_client_ref(1, QV_SHORT_DATE(landmark.date));
        add_text_cell(*records_table, 0, row, LABEL::class_code, date);
        // A kind without a description of its own shows none.
        RAW_STRING description;
        landmark.get_text(description);
        add_text_cell(*records_table, 1, row, TEXT::class_code, description);
    }
}

void TEAM_RECORDS_PANEL::read_record_by_season(MESSAGE &message)
{
    if (!records_table)
        return;
    records_table->remove_data_rows();
    uint8_t kind = 0;
    // The kind is sent once, ahead of the seasons. It names the page in the title and picks which
    // record's text is taken from each season's set.
    if (!message.read_char(kind))
        return;
    RAW_STRING title;
    TCR_RECORDS::get_record_name(kind, title);
    set_title(title);
    for (int32_t row = 0;; ++row) {
        int16_t year = 0;
        // Ends at the zero year the writer puts last, or at a failed read; in both cases the rows
        // already added stay.
        if (!message.read_short(year) || year == 0)
            return;
        TCR_RECORDS records;
        if (!records.unpack(message))
            return;
        // The year is shown as a plain number here, not through season_label as in the league and
        // cup histories. The season flag affects only the record's text.
        add_text_cell(*records_table, 0, row, LABEL::class_code, number_text(year));
        RAW_STRING value;
        records.get_record_text(kind, value, season_across_years);
        add_text_cell(*records_table, 1, row, TEXT::class_code, value);
    }
}

namespace {

// Constructed during static initialisation. It is given the function rather than the class info
// itself, so the info need not exist yet when this entry is made.
const CLASS_INFO_ENTRY entered_team_records_panel(class_entry_kinds::widgets,
                                                  &TEAM_RECORDS_PANEL::get_static_class_info);

} // namespace
