// The competition screen's list views: past winners, points averaged over several
// seasons, the qualified or seeded teams, the schedule of the competition's dates, and the
// teams and players ranked by a statistic chosen from the "View" popup. Each reader empties
// its list and takes what the reply holds; each builder fills the screen from the list.
#include "game_screens/comp_screen.h"

#include "competitions/comp.h"
#include "competitions/comp_stats.h"
#include "competitions/fixture_name.h"
#include "competitions/rule_group.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "foundation/message.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_panels/info_panels/panel_support.h"
#include "game_screens/comp_screen_server.h"
#include "platform/colour.h"
#include "widgets/arrange_attachment.h"
#include "widgets/boxes.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/stick_to_sides_attachment.h"
#include "widgets/table.h"

#include <algorithm>
#include <cstdio>

namespace {

// The keys pack four ASCII characters, the first in the highest byte: 'm' 0x6D, 'o' 0x6F, 'd' 0x64
// and 'e' 0x65 give 0x6D6F6465. The popup id at the end of the group is built the same way.
constexpr uint32_t mode_key = 0x6D6F6465u;        // 'mode'
constexpr uint32_t columns_key = 0x6C61796Fu;     // 'layo'
constexpr uint32_t top_headings_key = 0x746F7068u; // 'toph'
constexpr uint32_t sorted_key = 0x73727464u;      // 'srtd'
constexpr uint32_t fixed_key = 0x66697865u;       // 'fixe'
constexpr uint32_t box_colour_key = 0x62636F6Cu;  // 'bcol'
constexpr uint32_t box_opacity_key = 0x6274726Eu; // 'btrn'
constexpr uint32_t stat_popup_id = 0x73766D77u;   // 'svmw'
constexpr int32_t list_mode = 64;
constexpr int32_t schedule_mode = 4160;
constexpr int32_t shaded_box = 16;
constexpr double shade_opacity = 0.3;
constexpr int32_t team_cell_style = 260;
// A signed 16-bit list never holds more.
constexpr size_t max_list_rows = 32767;

// Callers fill placeholders such as <%number#1> after this returns, so the text handed to the
// translation is the fixed phrase and not one that already holds a year or a count.
RAW_STRING translated(const char *text)
{
    RAW_STRING out;
    out.translate(text, 0);
    return out;
}

// The sides are a bit mask passed on as layout flags; the builders here use 1, 3 and 0xF. The
// attachment is created here and handed to the widget, so callers keep no pointer to it.
void stick(WIDGET &widget, uint32_t sides, int16_t margin, bool each = false)
{
    widget.attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(sides), each, margin), true);
}

// The format must hold a placeholder numbered 1, because the value goes into that slot:
// "<%number#1-nth>" for ranks, "<%number#1>" for plain figures.
RAW_STRING number_text(const char *format, int32_t value)
{
    RAW_STRING text(format);
    text.insert_number(1, value);
    return text;
}

// The box is already in its container when it is returned; the caller needs the pointer to put a
// table inside it.
TITLED_BOX *add_titled_box(CONTAINER &container, const RAW_STRING &title)
{
    auto *box = new TITLED_BOX;
    stick(*box, 0xF, 4);
    box->set_property(TITLED_BOX::title_key, TYPED_VALUE::construct_string(title));
    container.add_child(box, true, -1);
    return box;
}

// The columns text has one entry per column, separated by commas, and the builders address cells
// by that order from 0: "200, -1" gives columns 0 and 1. A builder that adds optional entries must
// shift its cell columns to match. Without headings the property is left unset rather than set to
// 0.
TABLE *add_table(CONTAINER &box, const RAW_STRING &columns, int32_t mode, bool headings, int16_t margin = 0)
{
    auto *table = new TABLE;
    stick(*table, 0xF, margin);
    table->set_property(columns_key, TYPED_VALUE::construct_text(columns.to_c_string()));
    table->set_property(mode_key, TYPED_VALUE::construct_long(mode));
    if (headings)
        table->set_property(top_headings_key, TYPED_VALUE::construct_long(1));
    box.add_child(table, true, -1);
    return table;
}

// Heading a column also sets its sorted property to 1. The column must be one that the table's
// columns text declares.
void add_heading(TABLE &table, int32_t column, const RAW_STRING &text)
{
    table.add_column_heading_text(column, text, RAW_STRING());
    table.set_column_property(column, sorted_key, TYPED_VALUE::construct_long(1));
}

// A sort key must be zero or more. The default of -1, like any other negative value, means no key,
// and the cell is then created without one.
WIDGET *text_cell(TABLE &table, int32_t column, int32_t row, uint32_t class_code, const RAW_STRING &text,
                  int32_t sort_key = -1)
{
    PROPERTY_LIST properties(WIDGET::text_key, TYPED_VALUE::construct_string(text));
    return sort_key >= 0 ? table.create_cell_with_sort_key(column, row, class_code, properties, sort_key)
                         : table.create_cell(column, row, class_code, properties);
}

// A null team still gets its cell, left without setup, so the column stays in place. The result is
// null when the table gives back no TEAM_BUTTON, so a caller that sets more properties has to test
// it first.
TEAM_BUTTON *team_cell(TABLE &table, int32_t column, int32_t row, const TEAM_BASE *team, const COMP *comp = nullptr,
                       const COLOUR *colour = nullptr)
{
    auto *button = dynamic_cast<TEAM_BUTTON *>(table.create_cell(column, row, TEAM_BUTTON::class_code, PROPERTY_LIST()));
    if (button && team)
        button->setup(team, "<%team#1-short-notype>", comp);
    if (button && colour)
        button->set_property(panel_support::colour_key, TYPED_VALUE::construct_colour(*colour));
    return button;
}

// The style, colour and opacity are set on the column rather than on single cells, so the builder
// can call this before it has added a row.
void shade_column(TABLE &table, int32_t column, const char *colour_name)
{
    table.set_column_property(column, BUTTON::box_style_key, TYPED_VALUE::construct_long(shaded_box));
    table.set_column_property(column, box_colour_key,
                              TYPED_VALUE::construct_colour(colour_from_name(RAW_STRING(colour_name))));
    table.set_column_property(column, box_opacity_key, TYPED_VALUE::construct_double(shade_opacity));
}

// Codes other than these four, 0 among them, give an empty string, so a slot without a result adds
// nothing to the form text. The codes 3, 3, 1, -3, 0 come out as W, W, D, L in translation: four
// letters, not five.
RAW_STRING form_letter(int8_t code)
{
    switch (code) {
    case 3: return translated("W");
    case 1: return translated("D");
    case 2: return translated("X");
    case -3: return translated("L");
    default: return RAW_STRING();
    }
}

// The "View" popup of a statistics view: every kind, the shown one ticked; a choice
// reaches follow_link with the kind.
void add_stat_popup(CONTAINER &container, uint32_t link, uint8_t shown, bool (*name)(int32_t, RAW_STRING &))
{
    // Both statistics views use the same popup id; what tells a choice of team statistic from one
    // of player statistic is the link given to the items.
    auto *popup = new POPUP_BUTTON;
    stick(*popup, 1, 0);
    popup->set_property(POPUP_BUTTON::select_event_key, TYPED_VALUE::construct_unsigned_long(0));
    popup->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(stat_popup_id));
    popup->set_property(fixed_key, TYPED_VALUE::construct_long(1));
    popup->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(translated("View")));
    // Kinds run from 1 to last_stat_kind inclusive. Kind 0 is not offered, and
    // read_comp_team_stats accepts the same range.
    for (int32_t kind = 1; kind <= comp_screen_codes::last_stat_kind; ++kind) {
        RAW_STRING text;
        name(kind, text);
        if (MENU_ITEM *item = popup->add_item(text, MENU_ITEM::no_id, link)) {
            // The kind travels in the item's first info value as a short, so the kinds have to fit
            // 16 bits.
            item->set_value(MENU_ITEM::info_1_key, TYPED_VALUE::construct_short(static_cast<int16_t>(kind)));
            item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_bool(kind == shown));
        }
    }
    container.add_child(popup, true, -1);
}

// The title names the statistic even when the list is empty, and the suffix then explains why no
// rows follow.
RAW_STRING stat_title(uint8_t kind, bool rows, bool (*name)(int32_t, RAW_STRING &))
{
    RAW_STRING title;
    name(kind, title);
    if (!rows)
        title.append(translated(" - No matches played yet"));
    return title;
}

} // namespace

// The result is negative, zero or positive. Reason decides first, so an entry of reason 1 comes
// before one of reason 4 whatever their names. read_comp_qualified_teams stores no entry without a
// team, so both pointers are set when it sorts with this.
int compare_qual_teams(const CS_QUAL_TEAM &a, const CS_QUAL_TEAM &b)
{
    if (a.reason != b.reason)
        return a.reason < b.reason ? -1 : 1;
    return TEAM_BASE::compare_teams_by_container_name(a.team, b.team);
}

// ---- past winners

void COMP_SCREEN::read_comp_history(MESSAGE &message)
{
    DATABASE *database = get_database();
    history.clear();
    // The reply has no count: a year of 0 ends the list. The size is tested before the read, so a
    // full list takes no further year from the message. Without a database nothing is read, since
    // the team references could not be resolved.
    for (int16_t year = 0; database && history.size() < max_list_rows && message.read_short(year) && year != 0;) {
        CS_COMP_HISTORY record;
        record.year = year;
        // The four references follow the year in this order. If one cannot be read the whole
        // record is dropped, and the seasons already stored stay.
        if (!database->read_team_reference(record.winner, message) ||
            !database->read_team_reference(record.runner_up, message) ||
            !database->read_team_reference(record.third, message) ||
            !database->read_team_reference(record.host, message))
            break;
        history.push_back(record);
    }
}

void COMP_SCREEN::build_comp_history_view(CONTAINER &container)
{
    // The third place and host columns appear when at least one season has such a team. Both flags
    // also decide the columns text, the headings and the cell numbers below, so the four places
    // must change together.
    const bool thirds = std::any_of(history.begin(), history.end(), [](const CS_COMP_HISTORY &r) { return r.third; });
    const bool hosts = std::any_of(history.begin(), history.end(), [](const CS_COMP_HISTORY &r) { return r.host; });
    RAW_STRING title;
    // The list is kept in the order received, and the title takes its last year first: a list
    // running from 2006 down to 1998 is titled 1998-2006. An empty list, or one whose first and
    // last years are equal, gets the title without years.
    if (!history.empty() && history.back().year != history.front().year) {
        title = translated("Past Winners - <%number#1 - year 1>-<%number#2 - year 2>");
        title.insert_number(1, history.back().year);
        title.insert_number(2, history.front().year);
    } else {
        title = translated("Past Winners");
    }
    TITLED_BOX *box = add_titled_box(container, title);
    RAW_STRING columns("60, -1, -1");
    if (thirds)
        columns.append(", -1");
    if (hosts)
        columns.append(", -1");
    TABLE *table = add_table(*box, columns, list_mode, true);
    int32_t column = 0;
    add_heading(*table, column++, translated("Year"));
    add_heading(*table, column++, translated("Winner"));
    add_heading(*table, column++, translated("Runner Up"));
    // Bit 0 of the competition's flags changes the wording of this heading; the column and its
    // data stay the same.
    if (thirds)
        add_heading(*table, column++, translated((comp_flags & 1) ? "Minor Premiers" : "Third Placed"));
    if (hosts)
        add_heading(*table, column++, translated("Hosts"));
    for (size_t i = 0; i < history.size(); ++i) {
        const CS_COMP_HISTORY &record = history[i];
        const auto row = static_cast<int32_t>(i);
        text_cell(*table, 0, row, FIRST_COLUMN_LABEL::class_code, number_text("<%number#1>", record.year));
        team_cell(*table, 1, row, record.winner);
        team_cell(*table, 2, row, record.runner_up);
        if (thirds)
            team_cell(*table, 3, row, record.third);
        // The host column is 4 when the third place column exists and 3 when it does not. A season
        // without a host gets no cell here, whereas a missing winner, runner-up or third gets an
        // empty button.
        if (hosts && record.host)
            team_cell(*table, thirds ? 4 : 3, row, record.host);
    }
}

// ---- average points

void COMP_SCREEN::read_comp_average_points(MESSAGE &message)
{
    DATABASE *database = get_database();
    average_points.clear();
    average_points_years = 0;
    uint8_t seasons = 0;
    uint8_t count = 0;
    // Both header bytes must arrive before anything is stored, so a short reply leaves an empty
    // list and 0 years.
    if (!database || !message.read_char(seasons) || !message.read_char(count))
        return;
    average_points_years = seasons;
    for (uint8_t i = 0; i < count; ++i) {
        CS_AVERAGE_POINTS_TEAM row;
        // A failed read anywhere in a row drops that row and ends the reading; the rows before it
        // are kept.
        if (!database->read_team_reference(row.team, message))
            return;
        // Every season sent is read; the row keeps the latest three.
        for (int32_t s = 0; s < seasons; ++s) {
            // Seasons beyond the third must still be taken from the message. With five sent,
            // stopping after three would make the games field read the fourth season's points and
            // put the following rows out of step.
            int16_t points = 0;
            if (!message.read_short(points))
                return;
            if (s < CS_AVERAGE_POINTS_TEAM::max_seasons)
                row.points[s] = points;
        }
        if (!message.read_short(row.games))
            return;
        average_points.push_back(row);
    }
}

void COMP_SCREEN::build_comp_average_points_view(CONTAINER &container)
{
    // An empty list adds nothing to the container, not even a titled box.
    if (average_points.empty())
        return;
    // Capping the count at max_seasons keeps the loops below inside the points array when the
    // reply covered more seasons. The title still gives the number received.
    const int32_t shown = std::min<int32_t>(average_points_years, CS_AVERAGE_POINTS_TEAM::max_seasons);
    RAW_STRING title = translated("Average points over <%number#1> years");
    title.insert_number(1, average_points_years);
    TITLED_BOX *box = add_titled_box(container, title);
    // Position and team come first, then one entry per season shown, then games and average. Three
    // seasons give "50, -120, 70, 70, 70, 70, 70": seasons in columns 2 to 4, games in 5 and the
    // average in 6.
    RAW_STRING columns("50, -120, ");
    for (int32_t s = 0; s < shown; ++s)
        columns.append("70, ");
    columns.append("70, 70");
    TABLE *table = add_table(*box, columns, list_mode, true, 4);
    const int32_t games_column = 2 + shown;
    const int32_t last_column = games_column + 1;
    shade_column(*table, 0, "selection");
    shade_column(*table, last_column, "hilight");

    add_heading(*table, 0, translated("Pos<(league position)>"));
    add_heading(*table, 1, translated("Team"));
    // The latest season first; a table of one season heads its one column with it.
    for (int32_t s = 0; s < shown; ++s) {
        RAW_STRING label;
        // Column 2 + s must show the same season as points[s], which counts back from the current
        // one. With a season_year of 2006 the headings cover 2006, 2005 and 2004.
        format_season_years(static_cast<uint16_t>(season_year - s), season_across_years != 0, label);
        add_heading(*table, 2 + s, label);
    }
    add_heading(*table, games_column, translated("Games"));
    add_heading(*table, last_column, translated("Av Pts<average points>"));

    for (size_t i = 0; i < average_points.size(); ++i) {
        const CS_AVERAGE_POINTS_TEAM &entry = average_points[i];
        const auto row = static_cast<int32_t>(i);
        // The position is the team's place in the reply, not one worked out from the averages. The
        // sort key is the row counted from 0, while the text counts from 1.
        text_cell(*table, 0, row, STANDARD_COLUMN_LABEL::class_code, number_text("<%number#1>", row + 1), row);
        if (TEAM_BUTTON *button = team_cell(*table, 1, row, entry.team))
            button->set_property(panel_support::style_key, TYPED_VALUE::construct_long(team_cell_style));
        int32_t total = 0;
        for (int32_t s = 0; s < shown; ++s) {
            total += entry.points[s];
            text_cell(*table, 2 + s, row, STANDARD_COLUMN_LABEL::class_code,
                      number_text("<%number#1>", entry.points[s]), entry.points[s]);
        }
        text_cell(*table, games_column, row, STANDARD_COLUMN_LABEL::class_code,
                  number_text("<%number#1>", entry.games), entry.games);
        // A team without games gets 0.0 instead of a division by zero. Points of 60, 55 and 50
        // over 114 games make 165 / 114 = 1.447, shown as "1.45".
        const double average = entry.games != 0 ? static_cast<double>(total) / entry.games : 0.0;
        char text[32];
        std::snprintf(text, sizeof text, "%4.2f", average);
        // The sort key is the average in hundredths, cut to a whole number: 1.447 gives 144,
        // although the text is rounded to 1.45.
        text_cell(*table, last_column, row, STANDARD_COLUMN_LABEL::class_code, RAW_STRING(text),
                  static_cast<int32_t>(average * 100.0));
    }
}

// ---- qualified or seeded teams

void COMP_SCREEN::read_comp_qualified_teams(MESSAGE &message)
{
    DATABASE *database = get_database();
    qualified_teams.clear();
    // The reply carries no count: a reference that yields no team ends the list, as does a failed
    // read. An entry whose reason is missing is not stored.
    while (database && qualified_teams.size() < max_list_rows) {
        CS_QUAL_TEAM entry;
        if (!database->read_team_reference(entry.team, message) || !entry.team ||
            !message.read_char(entry.reason))
            break;
        qualified_teams.push_back(entry);
    }
    // The sort needs a strict "comes before" test, hence the comparison with 0. Being stable, it
    // keeps entries that compare equal in the order received.
    std::stable_sort(qualified_teams.begin(), qualified_teams.end(),
                     [](const CS_QUAL_TEAM &a, const CS_QUAL_TEAM &b) { return compare_qual_teams(a, b) < 0; });
}

void COMP_SCREEN::build_comp_qualified_view(CONTAINER &container)
{
    auto *box = new TITLED_BOX;
    stick(*box, 0xF, 4);
    // Bit 1 of the competition's flags, value 2, selects the seeded title. The rows are built the
    // same way in both cases.
    box->set_property(WIDGET::text_key,
                      TYPED_VALUE::construct_string(translated((comp_flags & 2) ? "Seeded Teams" : "Qualified Teams")));
    container.add_child(box, true, -1);
    TABLE *table = add_table(*box, RAW_STRING("-1, -1"), 32, false);
    table->set_column_cell_property(1, panel_support::alignment_key, TYPED_VALUE::construct_long(4));
    for (size_t i = 0; i < qualified_teams.size(); ++i) {
        const CS_QUAL_TEAM &entry = qualified_teams[i];
        const auto row = static_cast<int32_t>(i);
        team_cell(*table, 0, row, entry.team);
        RAW_STRING reason;
        // Reason 3 and those above 6 have no wording here; the cell is still created, with empty
        // text.
        switch (entry.reason) {
        case 0: reason = translated("Host Nation"); break;
        case 1: reason = translated("Past Winner"); break;
        case 2:
            // The wording is built from the continent of the team's nation, so a team without a
            // nation leaves the text empty.
            if (const NATION *nation = entry.team ? entry.team->get_nation() : nullptr) {
                reason = translated("<%continent#1-continentality> Qualifier");
                reason.insert_client(1, nation->get_continent());
            }
            break;
        case 4: reason = translated("First Seeds"); break;
        case 5: reason = translated("Second Seeds"); break;
        case 6: reason = translated("Third Seeds"); break;
        default: break;
        }
        text_cell(*table, 1, row, STANDARD_COLUMN_LABEL::class_code, reason);
    }
}

// ---- schedule

void COMP_SCREEN::read_comp_schedule(MESSAGE &message)
{
    schedule.clear(true, true);
    int16_t count = 0;
    // A count of zero or less reads no entries, and the list stays empty as cleared.
    if (!message.read_short(count))
        return;
    for (int16_t i = 0; i < count; ++i) {
        auto *entry = new COMP_SCHEDULE_DATE;
        // An entry is deleted here when it could not be unpacked or the list refused it. Once add
        // has returned an index the list holds the pointer, so it must not be deleted here.
        // Reading stops at the first failure, but the entries already added are kept and sorted
        // below.
        if (!entry->unpack(message) || schedule.add(entry) < 0) {
            delete entry;
            break;
        }
    }
    // The builder makes one row per entry in list order, so this sort is what puts the schedule in
    // date order.
    schedule.sort(COMP_SCHEDULE_DATE::compare_dates);
}

void COMP_SCREEN::build_comp_schedule_view(CONTAINER &container)
{
    auto *box = new TITLED_BOX;
    stick(*box, 0xF, 0);
    // With no entries the title itself carries the message, and the table under it stays empty.
    box->set_property(TITLED_BOX::title_key,
                      TYPED_VALUE::construct_string(translated(
                          schedule.get_count() > 0 ? "Schedule" : "This competition does not have any schedule currently")));
    container.add_child(box, true, -1);
    TABLE *table = add_table(*box, RAW_STRING("200, -1"), schedule_mode, false);
    for (int32_t i = 0; i < schedule.get_count(); ++i) {
        const COMP_SCHEDULE_DATE &entry = *schedule.get(i);
        // The length counts the days added to the start, so 0 means a single day. An entry
        // starting on 10 March with a length of 3 reads as 10 to 13 March. The second placeholder
        // is present just when the length is not 0, and the insertion of the end date follows the
        // same test.
        RAW_STRING when(entry.length != 0 ? "<%date#1-short>-<%date#2-short>" : "<%date#1-short>");
        const QV_SHORT_DATE start(entry);
        when.insert_client_ref(1, start);
        const QV_SHORT_DATE end = start.add_days(entry.length);
        if (entry.length != 0)
            when.insert_client_ref(2, end);
        text_cell(*table, 0, i, LABEL::class_code, when);
        RAW_STRING label;
        entry.describe(label);
        const FIXTURE_NAME name(entry.comp, entry.stage_names[0], entry.stage_names[1], entry.stage_names[2]);
        if (auto *button = dynamic_cast<FIXTURE_NAME_BUTTON *>(
                table->create_cell(1, i, FIXTURE_NAME_BUTTON::class_code, PROPERTY_LIST()))) {
            // The button is set up with the fixture name first, and its text is then replaced by
            // the entry's own description. The order matters: the description has to be the last
            // text set.
            button->setup(&name, "<%fixture_name#1-long-nocomp>");
            button->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(label));
        }
    }
}

// ---- statistics

void COMP_SCREEN::read_comp_team_stats(MESSAGE &message)
{
    DATABASE *database = get_database();
    team_stats.clear();
    uint8_t kind = 0;
    if (!database || !message.read_char(kind))
        return;
    // The game side answers a kind it does not know as its default: the title follows it.
    if (kind >= 1 && kind <= comp_screen_codes::last_stat_kind)
        shown_team_stat_kind = kind;
    // Kinds 3 to 5 send five form bytes per team, the others one float. Choosing the wrong layout
    // would leave the message at the wrong place for the next team, so this test must match what
    // the game side writes.
    const bool form = kind >= 3 && kind <= 5;
    while (team_stats.size() < max_list_rows) {
        CS_COMP_TEAM_STATS row;
        // A reference that yields no team marks the end of the list, which has no count of its
        // own.
        if (!database->read_team_reference(row.team, message) || !row.team)
            break;
        // The form codes are signed but read as raw bytes: a byte of 0xFD becomes -3, which
        // form_letter shows as a loss.
        if (form ? !message.read_bytes(reinterpret_cast<uint8_t *>(row.form), 5) : !message.read_float(row.value))
            break;
        team_stats.push_back(row);
    }
}

void COMP_SCREEN::read_comp_player_stats(MESSAGE &message)
{
    DATABASE *database = get_database();
    player_stats.clear();
    // This reply starts directly with the rows and carries no kind, so the shown player statistic
    // is not changed here. A missing person ends the list. A missing team does not, and its cell
    // is then left empty.
    while (database && player_stats.size() < static_cast<size_t>(comp_screen_codes::max_player_rows)) {
        CS_COMP_PLAYER_STATS row;
        if (!database->read_person_reference(row.person, message) || !row.person || !message.read_float(row.value) ||
            !database->read_team_reference(row.team, message))
            break;
        player_stats.push_back(row);
    }
}

void COMP_SCREEN::build_comp_team_stats_view(CONTAINER &container)
{
    container.attach(new ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(68), 4, 4), true);
    add_stat_popup(container, team_stat_link, shown_team_stat_kind, get_team_category_name);

    // A competition of no nation shows each club's nation, or each national side's
    // continent when it has no continent either.
    const TEAM_BASE *first = team_stats.empty() ? nullptr : team_stats.front().team;
    // The first row's team decides for the whole table. The two flags cannot both be true, since
    // one needs a club side and the other a national side. With no rows both are false, and the
    // table has three columns.
    const bool nations = comp && !comp->get_nation() && first && !first->is_national();
    const bool continents = comp && !comp->get_nation() && !comp->get_continent() && first && first->is_national();
    auto *box = new TITLED_BOX;
    stick(*box, 3, 0);
    stick(*box, 0xF, 4, true);
    box->set_property(TITLED_BOX::title_key,
                      TYPED_VALUE::construct_string(stat_title(shown_team_stat_kind, !team_stats.empty(),
                                                               get_team_category_name)));
    container.add_child(box, true, -1);
    auto *table = new TABLE;
    // The table sticks with flags 3, as its box first does, whereas add_table would use 0xF; that
    // is why it is put together here.
    stick(*table, 3, 0);
    table->set_property(columns_key,
                        TYPED_VALUE::construct_text(nations || continents ? "50, -1, -1, 80" : "50, -1, 80"));
    table->set_property(mode_key, TYPED_VALUE::construct_long(list_mode));
    box->add_child(table, true, -1);
    table->set_column_cell_property(1, panel_support::style_key, TYPED_VALUE::construct_long(team_cell_style));
    // The extra nation or continent column pushes the value from column 2 to 3. This has to agree
    // with the columns text set above.
    const int32_t value_column = nations || continents ? 3 : 2;
    // The range must stay the same as in read_comp_team_stats: that reader fills either the form
    // codes or the value of a row, and the other keeps its default of zero.
    const bool form = shown_team_stat_kind >= 3 && shown_team_stat_kind <= 5;
    for (size_t i = 0; i < team_stats.size(); ++i) {
        const CS_COMP_TEAM_STATS &entry = team_stats[i];
        const auto row = static_cast<int32_t>(i);
        text_cell(*table, 0, row, FIRST_COLUMN_LABEL::class_code, number_text("<%number#1-nth>", row + 1));
        team_cell(*table, 1, row, entry.team, comp);
        const NATION *nation = entry.team ? entry.team->get_nation() : nullptr;
        // A team whose nation or continent is unknown gets no cell in column 2; its value still
        // goes to column 3.
        if (nations && nation) {
            if (auto *button = dynamic_cast<NATION_BUTTON *>(
                    table->create_cell(2, row, NATION_BUTTON::class_code, PROPERTY_LIST())))
                button->setup(nation);
        } else if (continents && nation && nation->get_continent()) {
            RAW_STRING text("<%continent#1>");
            text.insert_client(1, nation->get_continent());
            text_cell(*table, 2, row, LABEL::class_code, text);
        }
        RAW_STRING value;
        if (form) {
            for (const int8_t code : entry.form)
                value.append(form_letter(code));
        } else {
            // The cast cuts the fraction off, so 12.7 is shown as 12.
            value = number_text("<%number#1>", static_cast<int32_t>(entry.value));
        }
        text_cell(*table, value_column, row, LAST_COLUMN_LABEL::class_code, value);
    }
}

void COMP_SCREEN::build_comp_player_stats_view(CONTAINER &container)
{
    container.attach(new ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(68), 4, 4), true);
    add_stat_popup(container, player_stat_link, shown_player_stat_kind, get_person_category_name);
    auto *box = new TITLED_BOX;
    stick(*box, 3, 0);
    stick(*box, 0xF, 4, true);
    box->set_property(TITLED_BOX::title_key,
                      TYPED_VALUE::construct_string(stat_title(shown_player_stat_kind, !player_stats.empty(),
                                                               get_person_category_name)));
    container.add_child(box, true, -1);
    auto *table = new TABLE;
    stick(*table, 3, 0);
    table->set_property(columns_key, TYPED_VALUE::construct_text("50, -1, -1, 80"));
    table->set_property(mode_key, TYPED_VALUE::construct_long(list_mode));
    box->add_child(table, true, -1);
    table->set_column_cell_property(1, panel_support::style_key, TYPED_VALUE::construct_long(team_cell_style));
    // The colour is looked up once, before the loop, and shared by the team and value cells of the
    // rows.
    const COLOUR row_colour = colour_from_name(RAW_STRING("title"));
    // The default player statistic is shown with its fraction; the other kinds are cut to whole
    // numbers.
    const bool fraction = shown_player_stat_kind == comp_screen_codes::default_player_stat_kind;
    for (size_t i = 0; i < player_stats.size(); ++i) {
        const CS_COMP_PLAYER_STATS &entry = player_stats[i];
        const auto row = static_cast<int32_t>(i);
        text_cell(*table, 0, row, FIRST_COLUMN_LABEL::class_code, number_text("<%number#1-nth>", row + 1));
        if (auto *button = dynamic_cast<PERSON_BUTTON *>(
                table->create_cell(1, row, PERSON_BUTTON::class_code, PROPERTY_LIST())))
            button->setup(entry.person);
        // No competition is passed here, unlike in the team statistics, so the null is needed to
        // reach the colour argument.
        team_cell(*table, 2, row, entry.team, nullptr, &row_colour);
        RAW_STRING value;
        if (fraction) {
            value = RAW_STRING("<%fraction#1>");
            value.insert_fraction(1, entry.value);
        } else {
            value = number_text("<%number#1>", static_cast<int32_t>(entry.value));
        }
        // The cell is created directly because text_cell can pass no property but the text, and
        // this one needs its colour as well.
        PROPERTY_LIST properties(WIDGET::text_key, TYPED_VALUE::construct_string(value));
        properties.set_value(panel_support::colour_key, TYPED_VALUE::construct_colour(row_colour));
        table->create_cell(3, row, LAST_COLUMN_LABEL::class_code, properties);
    }
}
