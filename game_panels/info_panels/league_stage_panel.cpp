/*
 * Rebuilds a league table on screen from a stage the caller passes in. One fill clears the old
 * rows, picks a column set from the mode, makes the headings if there are none, sorts the stage
 * and then writes a row for each team it finds. The sort works on the caller's stage itself, so
 * its row order is changed afterwards. A clickable position carries an event with the team, the
 * competition and two info values, and the action handler reads the same keys back to open the
 * positions screen. The second table class adds only its layout name.
 */
#include "game_panels/info_panels/league_stage_panel.h"

#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "database/clubs/team.h"
#include "foundation/class_info.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_panels/frame/game_widget_frame.h"
#include "game_panels/info_panels/panel_support.h"
#include "game_screens/league_positions_screen.h"
#include "widgets/event.h"
#include "widgets/label.h"
#include "widgets/picture.h"

#include <array>
#include <new>
#include <span>

namespace {

constexpr uint32_t column_properties_key = 0x63647072u; // 'cdpr'
constexpr uint32_t cell_alignment_key = 0x636C616Cu;    // 'clal'
constexpr uint32_t ascending_first_key = 0x73727461u;   // 'srta'
constexpr uint32_t sort_order_key = 0x7372746Fu;        // 'srto'
constexpr uint32_t team_key = 0x7465616Du;              // 'team'
constexpr uint32_t comp_key = 0x636F6D70u;              // 'comp'
constexpr uint32_t first_info_key = 0x696E6631u;        // 'inf1'
constexpr uint32_t second_info_key = 0x696E6632u;       // 'inf2'
constexpr int32_t team_column = 2;
constexpr int32_t marker_column = 1;
constexpr int32_t name_style = 0x104;

// One statistic column: kind selects the header and the figure, side selects which of a team's
// records the figure is read from.
struct STATISTIC
{
    uint8_t kind;
    uint8_t side;
};

// The sides of the normal set are the caller's mode; 255 stands for it.
constexpr uint8_t mode_side = 255;
constexpr std::array<STATISTIC, 8> normal_set = {{{0, mode_side}, {1, mode_side}, {2, mode_side}, {3, mode_side},
                                                  {4, mode_side}, {5, mode_side}, {6, mode_side}, {7, mode_side}}};
// The order here is the order on screen. Kinds 1 to 5 stand twice, with side 1 and then side 2, so
// the 13 entries fill columns 4 to 16.
constexpr std::array<STATISTIC, 13> extended_set = {
    {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 0}, {7, 0}}};

// The span refers to one of the two constant arrays above, so it stays valid after the return.
std::span<const STATISTIC> column_set(uint8_t mode)
{
    if (mode == LEAGUE_STAGE_PANEL::extended_mode)
        return extended_set;
    return normal_set;
}

// In the normal set with mode 1 the entry {3, 255} gives side 1; in the extended set {3, 2} gives
// 2 whatever the mode is.
uint8_t side_of(const STATISTIC &statistic, uint8_t mode)
{
    return statistic.side == mode_side ? mode : statistic.side;
}

RAW_STRING translated(const char *text)
{
    RAW_STRING out;
    out.translate(text, 0);
    return out;
}

// The header lookup yields a key that still has to be translated. The match rules are passed along
// because the lookup takes them into account for a kind's header.
RAW_STRING statistic_name(uint8_t kind, uint16_t match_rules, bool long_form)
{
    RAW_STRING key;
    LEAGUE_STAGE::get_column_header(key, kind, long_form, match_rules);
    RAW_STRING out;
    out.translate(key, 0);
    return out;
}

// A side that is neither home nor away gets the overall record. The result refers into the row and
// must not outlive it.
const LEAGUE_TEAM_RECORD &block_of(const LEAGUE_TEAM &row, uint8_t side)
{
    if (side == table_kinds::home)
        return row.home;
    if (side == table_kinds::away)
        return row.away;
    return row.overall;
}

} // namespace

PERSISTENT *LEAGUE_STAGE_PANEL::CLASS_INFO::create() const
{
    return new LEAGUE_STAGE_PANEL;
}

const PERSISTANT_CLASS_INFO &LEAGUE_STAGE_PANEL::get_static_class_info()
{
    // Made on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool LEAGUE_STAGE_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    // The base table is asked only when the key is not the one for the layout name.
    return answer_layout_name(key, "league stage", value) || TABLE::get_property(key, value);
}

void LEAGUE_STAGE_PANEL::fill(LEAGUE_STAGE &stage, bool clickable, COMP *competition, int8_t first_info,
                              int8_t second_info, uint8_t mode, const LEAGUE_STAGE *previous)
{
    const std::span<const STATISTIC> statistics = column_set(mode);
    const uint8_t table_mode = mode <= table_kinds::away ? mode : table_kinds::overall;
    const uint16_t match_rules = stage.get_match_rules();

    // Rows and layouts of an earlier fill go first, otherwise a refill would add to them.
    remove_data_rows();
    clear_layouts();
    TYPED_VALUE value;
    // The type is tested before the value is used, so a property that is found but holds nothing
    // adds no layout.
    if (get_property(mode == extended_mode ? extended_layout_key : normal_layout_key, value) &&
        value.get_type() != TYPED_VALUE::type_nothing)
        add_layout(value.get_string());
    if (get_property(column_defaults_key, value) && value.get_type() != TYPED_VALUE::type_nothing)
        set_property(column_properties_key, value);

    // Sized for the larger set so that either fits; the normal set leaves the last five empty. The
    // names are looked up once here because the headings and the cell hints of every row use them.
    std::array<RAW_STRING, extended_set.size()> long_names;
    for (size_t j = 0; j < statistics.size(); ++j)
        long_names[j] = statistic_name(statistics[j].kind, match_rules, true);

    if (previous)
        set_column_property(marker_column, cell_alignment_key, TYPED_VALUE::construct_long(3));

    // Row -1 holds the headings. A cell there in column 0 shows that an earlier fill made them.
    if (!get_cell(0, -1)) {
        add_column_heading_text(0, translated("Pos<(league position)>"), translated("League Position"));
        add_column_heading_text(marker_column, translated("Inf<(league info)>"), RAW_STRING());
        PROPERTY_LIST team_heading;
        // The team heading covers columns 2 and 3, which is why the statistics begin at column 4.
        team_heading.set_value(panel_support::span_key, TYPED_VALUE::construct_long(2));
        team_heading.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(translated("Team")));
        add_column_heading(team_column, &team_heading);
        for (size_t j = 0; j < statistics.size(); ++j) {
            const int32_t column = first_statistic_column + int32_t(j);
            set_column_property(column, ascending_first_key, TYPED_VALUE::construct_long(0));
            const uint8_t side = side_of(statistics[j], mode);
            RAW_STRING hint;
            // The side goes in front of the long name, so home and away columns of the same kind
            // can be told apart by their hints. An overall column gets no prefix.
            if (side == table_kinds::home)
                hint = translated("Home ");
            else if (side == table_kinds::away)
                hint = translated("Away ");
            hint.append(long_names[j]);
            add_column_heading_text(column, statistic_name(statistics[j].kind, match_rules, false), hint);
        }
    }
    set_column_cell_property(team_column, panel_support::style_key, TYPED_VALUE::construct_long(name_style));

    // Has to come before the rows are read: below, the loop index serves as a team's place, its
    // sort key and the value its earlier index is compared with.
    stage.sort_by_table_kind(table_mode);
    const int32_t count = stage.get_team_count();
    for (int32_t i = 0; i < count; ++i) {
        const LEAGUE_TEAM *row = stage.get_row(i);
        // A missing row is passed over without closing the gap: the next team still shows its own
        // i + 1.
        if (!row)
            continue;
        RAW_STRING place = translated("<%number#1-nth>");
        place.insert_number(1, i + 1);
        PROPERTY_LIST position;
        position.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(place));
        // The row number goes in beside the text, since by text alone "10th" would come before
        // "2nd".
        position.set_value(sort_order_key, TYPED_VALUE::construct_char(int8_t(i)));
        // Declared outside the condition so that it still exists when the cell is created: the
        // property list holds only its address.
        ACTION_EVENT click(positions_action);
        if (clickable) {
            click.set_value(team_key, TYPED_VALUE::construct_pointer(row->team));
            click.set_value(comp_key, TYPED_VALUE::construct_pointer(competition));
            click.set_value(first_info_key, TYPED_VALUE::construct_char(first_info));
            click.set_value(second_info_key, TYPED_VALUE::construct_char(second_info));
            position.set_value(WIDGET::click_event_key, TYPED_VALUE::construct_pointer(&click));
        }
        create_cell(0, i, STANDARD_COLUMN_LABEL::class_code, position);

        if (previous) {
            // A team the earlier table does not hold shows nothing.
            if (const LEAGUE_TEAM *before = previous->find_table_row(row->team)) {
                // An unmoved team gets an empty label. Otherwise a smaller earlier index means a
                // fall: from index 2 to row 4 the arrow points down, from index 5 to row 1 it
                // points up.
                if (before->index == i) {
                    create_cell(marker_column, i, LABEL::class_code, PROPERTY_LIST());
                } else {
                    PROPERTY_LIST arrow;
                    arrow.set_value(PICTURE::file_key, TYPED_VALUE::construct_text(before->index < i ? "table_arrow_down"
                                                                                                     : "table_arrow_up"));
                    arrow.set_value(WIDGET::auto_size_key, TYPED_VALUE::construct_long(15));
                    create_cell(marker_column, i, PICTURE::class_code, arrow);
                }
            }
        } else {
            RAW_STRING marker;
            // The short form decides whether there is anything to show; the long form is fetched
            // only then and becomes the hint.
            LEAGUE_STAGE::get_fate_marker(marker, *row, false);
            if (marker.get_length() > 0) {
                RAW_STRING long_marker;
                LEAGUE_STAGE::get_fate_marker(long_marker, *row, true);
                PROPERTY_LIST cell;
                cell.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(translated(marker.get_text())));
                cell.set_value(WIDGET::hint_key, TYPED_VALUE::construct_string(translated(long_marker.get_text())));
                create_cell(marker_column, i, STANDARD_COLUMN_LABEL::class_code, cell);
            }
        }

        // A team button already in this cell is used again and one is created only if none is
        // found. If creation gives no team button either, the cell is skipped and the statistics
        // still follow.
        auto *team = dynamic_cast<TEAM_BUTTON *>(get_cell(team_column, i));
        if (!team)
            team = dynamic_cast<TEAM_BUTTON *>(create_cell(team_column, i, TEAM_BUTTON::class_code, PROPERTY_LIST()));
        if (team) {
            team->setup(row->team);
            // Matches the two columns of the team heading.
            team->set_property(panel_support::span_key, TYPED_VALUE::construct_long(2));
        }

        for (size_t j = 0; j < statistics.size(); ++j) {
            const uint8_t kind = statistics[j].kind;
            const int32_t number = block_of(*row, side_of(statistics[j], mode)).get_column(kind);
            RAW_STRING text;
            // A goal difference of 5 reads "+5"; zero and negative differences get no added sign,
            // nor do the other kinds.
            if (kind == table_columns::goal_difference && number > 0)
                text.assign_text("+");
            RAW_STRING digits;
            digits.assign_number(number);
            text.append(digits);
            PROPERTY_LIST cell;
            cell.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(text));
            cell.set_value(WIDGET::hint_key, TYPED_VALUE::construct_string(long_names[j]));
            // The number itself is the sort key, so neither the plus sign nor the count of digits
            // affects the order: 10 ranks above 9.
            create_cell_with_sort_key(first_statistic_column + int32_t(j), i, STANDARD_COLUMN_LABEL::class_code, cell,
                                      number);
        }
    }
}

bool LEAGUE_STAGE_PANEL::handle_action(uint32_t action, EVENT &event)
{
    if (action != positions_action)
        return TABLE::handle_action(action, event);
    // These four keys are the ones fill puts on the click event; a change to a key or a value type
    // there has to be made here too.
    auto *competition = static_cast<COMP *>(event.get_value(comp_key).get_pointer());
    auto *team = static_cast<TEAM_BASE *>(event.get_value(team_key).get_pointer());
    const int8_t first = event.get_value(first_info_key).get_char();
    const int8_t second = event.get_value(second_info_key).get_char();
    // If the allocation fails no screen is opened, but the action still counts as handled.
    if (SCREEN *screen = new (std::nothrow) LEAGUE_POSITIONS_SCREEN(competition, first, second, team))
        goto_screen(screen);
    return true;
}

PERSISTENT *COMPETITION_STAGE_PANEL::CLASS_INFO::create() const
{
    return new COMPETITION_STAGE_PANEL;
}

const PERSISTANT_CLASS_INFO &COMPETITION_STAGE_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool COMPETITION_STAGE_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    return answer_layout_name(key, "competition stage", value) || TABLE::get_property(key, value);
}

namespace {

// The entry takes the function's address, not its result, so the class info is not made by this
// registration line itself.
const CLASS_INFO_ENTRY entered_league_stage_panel(class_entry_kinds::widgets,
                                                  &LEAGUE_STAGE_PANEL::get_static_class_info);
const CLASS_INFO_ENTRY entered_competition_stage_panel(class_entry_kinds::widgets,
                                                       &COMPETITION_STAGE_PANEL::get_static_class_info);

} // namespace
