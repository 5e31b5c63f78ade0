// The tables the person screen builds itself: the statistics panel of a player's season,
// the statistics its information page hands the advanced statistics panel, and the three
// tables of the history page.
#include "game_screens/person_screen.h"

#include "competitions/comp.h"
#include "competitions/player_stats.h"
#include "database/persons/injury.h"
#include "database/persons/position_mask.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_panels/info_panels/panel_support.h"
#include "game_panels/info_panels/person_information_panels.h"
#include "widgets/container.h"
#include "widgets/label.h"
#include "widgets/table.h"

#include <array>

namespace {

// These keys and ids pack four characters into 32 bits, the first in the top byte, so 'srtd'
// starts with 0x73 for 's'. They have to match the values the widgets and the layout use, since
// find_child and set_value go by the number alone.
constexpr uint32_t sort_key = 0x73727464u;       // 'srtd'
constexpr uint32_t text_colour_key = 0x74636F6Cu; // 'tcol'
constexpr uint32_t previous_page_id = 0x70737474u; // 'pstt'
constexpr uint32_t next_page_id = 0x6E737474u;     // 'nstt'
// The value equals previous_page_id. The two stay apart because the table is looked up from the
// panel, while the button is looked up from the containers inside the table.
constexpr uint32_t stats_table_id = 0x70737474u;   // 'pstt'
constexpr uint32_t stats_title_id = 0x70736C74u;   // 'pslt'
constexpr uint32_t seasons_title_id = 0x70686374u; // 'phct'
constexpr uint32_t seasons_table_id = 0x70686361u; // 'phca'
constexpr uint32_t injuries_title_id = 0x70686974u; // 'phit'
constexpr uint32_t injuries_table_id = 0x7068696Eu; // 'phin'
constexpr uint32_t career_title_id = 0x70686174u;  // 'phat'
constexpr uint32_t career_table_id = 0x70686163u;  // 'phac'
constexpr uint32_t total_colour = 0xFFFF7000u;
// Closes the column lists that are walked until it turns up, so no statistic in them may have the
// number 255. The nine-entry season lists carry no such mark and are read by count.
constexpr uint8_t end_of_list = 255;
// Index into a player's per-category statistics. The seasons table shows this one category, both
// in its rows and in its totals.
constexpr int32_t overall = 5;

// One page per position group.
constexpr uint8_t keeper_columns[] = {29, 3, 27, 13, 11, 12, 43, 52, 51, 21, 22, 31, end_of_list};
constexpr uint8_t outfield_columns[] = {29, 2, 6, 13, 11, 12, 43, 52, 51, 21, 22, 31, end_of_list};
constexpr const uint8_t *keeper_pages[] = {keeper_columns};
constexpr const uint8_t *outfield_pages[] = {outfield_columns};
// Has to equal the number of entries in keeper_pages and in outfield_pages: stats_page is clamped
// against it and then used as an index into whichever of the two applies.
constexpr int32_t pages_per_group = 1;

constexpr uint8_t advanced_columns[] = {0,  1,  2,  3,  6,  56, 13, 11, 12, 7,  8, 34,
                                        35, 46, 45, 43, 41, 48, 21, 22, 25, 31, end_of_list};

// Runs in step with total_columns and season_headings: entry i of all three belongs to table
// column i + 4. The loops over them count to a fixed 9, so a new statistic means changing the
// three lists, those loops and the test for the last column, i == 8.
constexpr uint8_t season_columns[] = {29, 2, 6, 13, 52, 53, 46, 48, 31};
// Differs from season_columns in its first entry only, where the totals read statistic 0 and a
// season row reads 29.
constexpr uint8_t total_columns[] = {0, 2, 6, 13, 52, 53, 46, 48, 31};
constexpr const char *season_headings[] = {"Apps", "Gls", "Asts", "MoM", "Pass", "Tck", "Drb", "Sh Tar", "Av R"};

RAW_STRING translated(const char *text)
{
    RAW_STRING output;
    output.translate(text, 0);
    return output;
}

// The starting point for nearly every cell and heading here; callers add alignment or colour to
// the returned list before the widget is made from it.
PROPERTY_LIST text_properties(const RAW_STRING &text)
{
    PROPERTY_LIST list;
    list.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(text));
    return list;
}

RAW_STRING value_text(const PLAYER_STATS &stats, int32_t statistic)
{
    RAW_STRING text;
    stats.get_text(statistic, text);
    return text;
}

// A null hint or a false sorted leaves that key out of the list altogether instead of writing an
// empty or zero value.
void heading(TABLE &table, int32_t column, const RAW_STRING &text, const RAW_STRING *hint, bool sorted)
{
    PROPERTY_LIST list = text_properties(text);
    if (hint)
        list.set_value(WIDGET::hint_key, TYPED_VALUE::construct_string(*hint));
    if (sorted)
        list.set_value(sort_key, TYPED_VALUE::construct_long(1));
    table.add_column_heading(column, &list);
}

// The title of a list goes with the list when there is nothing to show.
void drop_title_of_empty(CONTAINER &panel, uint32_t title_id, bool empty)
{
    if (!empty)
        return;
    WIDGET *title = panel.find_child(title_id);
    if (!title)
        return;
    // The title may sit deeper than the panel itself, so it is taken out of its direct parent,
    // whose children are searched by pointer because remove_child wants an index.
    if (CONTAINER *parent = title->get_parent_container()) {
        for (int32_t i = 0; i < parent->count_children(); ++i)
            if (parent->get_child(i) == title) {
                // Detached first and deleted after, so the parent never holds a pointer to a freed
                // widget. The loop ends at once, as the child indexes have shifted.
                parent->remove_child(i, false);
                delete title;
                return;
            }
    }
}

// Gives null when the id is absent or belongs to a widget that is no table; each caller then
// leaves its table unbuilt.
TABLE *history_table(CONTAINER &panel, uint32_t id)
{
    auto *table = dynamic_cast<TABLE *>(panel.find_child(id));
    if (table)
        table->set_property(WIDGET::save_current_key, TYPED_VALUE::construct_long(1));
    return table;
}

// The season in words: one year, or the year and the next cut to its last two digits.
RAW_STRING season_text(int32_t year, bool two_years)
{
    RAW_STRING text(two_years ? "<%number#1>-<%number#2>" : "<%number#1>");
    text.insert_number(1, year);
    if (!two_years)
        return text;
    text.insert_number(2, year + 1);
    // "1998-1999" loses the "19" of its second year.
    const std::string whole = text.to_c_string();
    // Nine characters means two four-digit years. Characters 0 to 4 and those from 7 on are kept,
    // so "1998-1999" becomes "1998-99" and "1999-2000" becomes "1999-00". Any other length is
    // returned whole.
    if (whole.size() == 9)
        return RAW_STRING((whole.substr(0, 5) + whole.substr(7)).c_str());
    return text;
}

// Returns the untranslated phrase, which the caller translates. No injury, or one of type 0, gives
// no cause at all, whatever the cause byte says; causes from 4 up share the last phrase.
const char *received_text(const INJURY *injury, uint8_t cause)
{
    if (!injury || injury->type == 0)
        return "";
    switch (cause) {
    case 0:
        return "Somehow";
    case 1:
        return "In match";
    case 2:
        return "In training";
    case 3:
        return "While drinking";
    default:
        return "By an alien";
    }
}

} // namespace

// Points at a constant array that lasts as long as the program, so the receiver must not free it
// and must stop at the closing 255.
const uint8_t *PERSON_SCREEN::advanced_statistics()
{
    return advanced_columns;
}

void PERSON_SCREEN::build_statistics_panel(CONTAINER &container)
{
    auto *panel = dynamic_cast<CONTAINER *>(container.create_child(PLAYER_STATS_PANEL::class_code, nullptr));
    if (!panel)
        return;
    auto *table = dynamic_cast<TABLE *>(panel->find_child(stats_table_id));
    WIDGET *title = panel->find_child(stats_title_id);
    if (!table || !title)
        return;
    panel_support::use_plain_cells(*table);
    const PERSON_SCREEN_DATA &d = get_data();
    // Bit 0 of the position flags decides alone: a player who has it along with outfield positions
    // still gets the keeper's columns.
    const bool keeper = (d.positions.get_flags() & 1) != 0;
    const uint8_t *const *pages = keeper ? keeper_pages : outfield_pages;
    // The page is kept in the screen between builds, so it is forced into range before it indexes
    // the list. With one page per group any value ends as 0.
    if (stats_page < 0)
        stats_page = 0;
    if (stats_page >= pages_per_group)
        stats_page = int8_t(pages_per_group - 1);
    const uint8_t *columns = pages[stats_page];

    RAW_STRING form;
    // Ratings from 1 to 10 are printed, anything else becomes a dash, and each brings its own
    // leading space: 7, 0, 8 gives " 7 - 8", and the title reads "Statistics (Form: 7 - 8)".
    for (uint8_t rating : d.form) {
        RAW_STRING one(rating >= 1 && rating <= 10 ? " <%number#1>" : " -");
        one.insert_number(1, rating);
        form.append(one);
    }
    RAW_STRING text = translated("Statistics (Form:<%string#1>)");
    text.insert_string(1, form);
    title->set_property(panel_support::title_key, TYPED_VALUE::construct_string(text));

    // Column 0 is left for the category names, so statistic k stands in column k + 1, here and in
    // the cells below.
    for (int32_t k = 0; columns[k] != end_of_list; ++k) {
        RAW_STRING name;
        RAW_STRING hint;
        PLAYER_STATS::get_stat_short_name(columns[k], name);
        PLAYER_STATS::get_stat_name(columns[k], hint);
        heading(*table, k + 1, name, &hint, true);
    }
    // The buttons of the pages, where the layout has them inside the table.
    const bool has_previous = stats_page > 0;
    const bool has_next = stats_page + 1 < pages_per_group;
    // Looks through the table's container children and takes the first match; a layout without the
    // button is simply passed over.
    const auto page_button = [&](uint32_t id, bool enabled, const char *hint) {
        CONTAINER *inside = table;
        WIDGET *button = nullptr;
        for (int32_t i = 0; i < inside->count_children() && !button; ++i)
            if (auto *child = dynamic_cast<CONTAINER *>(inside->get_child(i)))
                button = child->find_child(id);
        if (!button)
            return;
        // A disabled button has its hint blanked. With a single page this happens to both buttons.
        button->set_property(WIDGET::hint_key, TYPED_VALUE::construct_string(enabled ? translated(hint) : RAW_STRING()));
        button->set_property(WIDGET::disabled_key, TYPED_VALUE::construct_long(enabled ? 0 : 1));
    };
    page_button(previous_page_id, has_previous, "Show previous stats page");
    page_button(next_page_id, has_next, "Show next stats page");

    for (int32_t category = 0; category < PERSON_SCREEN_DATA::stats_categories; ++category) {
        RAW_STRING name;
        PLAYER_STATS::get_category_name(category, name, false);
        // The name keeps to its own column: spread over the next two it would cover the
        // first two statistics.
        table->create_cell(0, category, STANDARD_COLUMN_LABEL::class_code, text_properties(name));
        for (int32_t k = 0; columns[k] != end_of_list; ++k)
            table->create_cell(k + 1, category, LABEL::class_code,
                               text_properties(value_text(d.stats[category], columns[k])));
    }
}

// The three tables don't depend on one another: each builder returns by itself when its table is
// missing, and the others still run.
void PERSON_SCREEN::build_history_tables(CONTAINER &panel)
{
    build_stats_history_table(panel);
    build_injury_history_table(panel);
    build_career_history_table(panel);
}

void PERSON_SCREEN::build_stats_history_table(CONTAINER &panel)
{
    const PERSON_SCREEN_DATA &d = get_data();
    drop_title_of_empty(panel, seasons_title_id, d.stats_history.empty());
    TABLE *table = history_table(panel, seasons_table_id);
    if (!table)
        return;
    // The nine statistics fill columns 4 to 12; columns 0 to 3 hold year, club, competition and
    // fee and get no heading here.
    for (int32_t i = 0; i < 9; ++i)
        heading(*table, i + 4, translated(season_headings[i]), nullptr, true);

    PLAYER_STATS total[PERSON_SCREEN_DATA::stats_categories];
    int32_t row = 0;
    // Walks from the last stored entry to the first, which puts the last one in row 0. The size is
    // unsigned, so it is tested before the decrement: three entries give n = 2, 1, 0.
    for (size_t n = d.stats_history.size(); n-- > 0; ++row) {
        const PS_STATS_HISTORY &entry = *d.stats_history[n];
        const PS_STATS_HISTORY *neighbour = n > 0 ? d.stats_history[n - 1].get() : nullptr;
        const PLAYER_STATS_HISTORY &season = entry.history;
        // Every category is summed, though only the overall one is read for the totals row.
        for (int32_t c = 0; c < PERSON_SCREEN_DATA::stats_categories; ++c)
            total[c].add_counters(season.stats[c]);

        PROPERTY_LIST year = text_properties(season_text(season.year, entry.two_year_season != 0));
        year.set_value(panel_support::alignment_key, TYPED_VALUE::construct_long(6));
        table->create_cell(0, row, FIRST_COLUMN_LABEL::class_code, year);
        if (season.team) {
            if (auto *button =
                    dynamic_cast<TEAM_BUTTON *>(table->create_cell(1, row, TEAM_BUTTON::class_code, PROPERTY_LIST())))
                button->setup(season.team);
        } else {
            table->create_cell(1, row, STANDARD_COLUMN_LABEL::class_code, text_properties(translated("Unknown Club")));
        }
        RAW_STRING comp_text;
        if (season.competition) {
            comp_text = RAW_STRING("<%comp#1-short>");
            comp_text.insert_client(1, season.competition);
        }
        PROPERTY_LIST comp = text_properties(comp_text);
        comp.set_value(panel_support::alignment_key, TYPED_VALUE::construct_long(3));
        // The cell is made even without a competition, with blank text, and is then not set up as
        // a link to one.
        if (auto *button = dynamic_cast<COMP_BUTTON *>(table->create_cell(2, row, COMP_BUTTON::class_code, comp)))
            if (season.competition)
                button->setup(season.competition);
        // The fee text comes from the entry stored just before this one, which is the next row
        // down on screen. The first stored entry has none before it, so its fee cell stays blank.
        RAW_STRING fee;
        if (neighbour)
            neighbour->history.get_fee_text(fee);
        table->create_cell(3, row, STANDARD_COLUMN_LABEL::class_code, text_properties(fee));
        for (int32_t i = 0; i < 9; ++i)
            table->create_cell(i + 4, row, i == 8 ? LAST_COLUMN_LABEL::class_code : STANDARD_COLUMN_LABEL::class_code,
                               text_properties(value_text(season.stats[overall], season_columns[i])));
    }
    // A row left empty, then the totals.
    const int32_t total_row = row + 1;
    const auto total_cell = [&](int32_t column, uint32_t class_code, const RAW_STRING &text, bool aligned) {
        PROPERTY_LIST list = text_properties(text);
        list.set_value(text_colour_key, TYPED_VALUE::construct_unsigned_long(total_colour));
        if (aligned)
            list.set_value(panel_support::alignment_key, TYPED_VALUE::construct_long(3));
        table->create_cell(column, total_row, class_code, list);
    };
    total_cell(0, STANDARD_COLUMN_LABEL::class_code, translated("Total"), false);
    for (int32_t i = 0; i < 9; ++i)
        total_cell(i + 4, i == 8 ? LAST_COLUMN_LABEL::class_code : STANDARD_COLUMN_LABEL::class_code,
                   value_text(total[overall], total_columns[i]), true);
}

void PERSON_SCREEN::build_injury_history_table(CONTAINER &panel)
{
    const PERSON_SCREEN_DATA &d = get_data();
    drop_title_of_empty(panel, injuries_title_id, d.injury_history.empty());
    TABLE *table = history_table(panel, injuries_table_id);
    if (!table)
        return;
    heading(*table, 2, translated("Time Out"), nullptr, true);
    heading(*table, 3, translated("Received"), nullptr, true);
    int32_t row = 0;
    // Shown in stored order, unlike the seasons above, which are turned round.
    for (const auto &record : d.injury_history) {
        const INJURY *injury = record->get_injury();
        RAW_STRING date("<%date#1>");
        date.insert_client(1, &record->injury_date);
        table->create_cell(0, row, FIRST_COLUMN_LABEL::class_code, text_properties(date));
        RAW_STRING name;
        // Types 0 and 6 are named by the injury's own text, all others by the general text for
        // their type. A record whose injury can't be found keeps a blank name but still gets its
        // row.
        if (injury && injury->type != 0 && injury->type != 6)
            get_injury_type_text(injury->type, name);
        else if (injury)
            injury->get_text(name, nullptr);
        table->create_cell(1, row, STANDARD_COLUMN_LABEL::class_code, text_properties(name));
        RAW_STRING out;
        get_injury_absence_text(out, injury, false, record->cause, &record->injury_date, record->days_out, nullptr,
                                nullptr, 0, 0);
        table->create_cell(2, row, STANDARD_COLUMN_LABEL::class_code, text_properties(out));
        table->create_cell(3, row, STANDARD_COLUMN_LABEL::class_code,
                           text_properties(translated(received_text(injury, record->cause))));
        ++row;
    }
}

void PERSON_SCREEN::build_career_history_table(CONTAINER &panel)
{
    const PERSON_SCREEN_DATA &d = get_data();
    drop_title_of_empty(panel, career_title_id, d.career_history.empty());
    TABLE *table = history_table(panel, career_table_id);
    if (!table)
        return;
    const char *const headings[] = {"Date", "Team", "Description"};
    for (int32_t i = 0; i < 3; ++i) {
        heading(*table, i, translated(headings[i]), nullptr, false);
        // Alignment is set once for the column, so the cells made below pass only their text.
        table->set_column_cell_property(i, panel_support::alignment_key, TYPED_VALUE::construct_long(7));
    }
    int32_t row = 0;
    for (const auto &line : d.career_history) {
        RAW_STRING date("<%date#1-short>");
        // The date tag is filled through a pointer, so the line's date is first turned into a
        // named object whose address can be taken.
        const QV_SHORT_DATE day(line->date);
        date.insert_client(1, &day);
        table->create_cell(0, row, FIRST_COLUMN_LABEL::class_code, text_properties(date));
        if (line->team_a) {
            if (auto *button =
                    dynamic_cast<TEAM_BUTTON *>(table->create_cell(1, row, TEAM_BUTTON::class_code, PROPERTY_LIST())))
                button->setup(line->team_a, "<%team#1-short>");
        } else {
            // Without a team the cell is still a TEAM_BUTTON, but it is given only a dash and
            // never set up with a team. The description column uses the same class in the same
            // way, for its text alone.
            table->create_cell(1, row, TEAM_BUTTON::class_code, text_properties(RAW_STRING("-")));
        }
        RAW_STRING description;
        line->get_text(description);
        table->create_cell(2, row, TEAM_BUTTON::class_code, text_properties(description));
        ++row;
    }
}
