/*
 * Shows a match's team figures in a fixed table, one side on each side of the label column. The
 * new event builds every cell once with a placeholder; update and shown events then rewrite only
 * the two outer columns from the current match record. The row number ties the parts together: the
 * label array, the share-row test and the choice of figure all use the same numbering, so a row
 * can't be moved in one place alone. The table pointer stays null until the build succeeds, and a
 * refresh before then does nothing.
 */
#include "game_screens/match_stats_panel.h"

#include "foundation/class_info.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_panels/buttons/column_labels.h"
#include "game_screens/match_controller.h"
#include "match/match_stats.h"
#include "widgets/boxes.h"
#include "widgets/centre_in_parent_attachment.h"
#include "widgets/event.h"
#include "widgets/layout_flags.h"
#include "widgets/stick_to_sides_attachment.h"
#include "widgets/table.h"

namespace {

// These keys are four characters packed into 32 bits, the first in the top byte: 's', 'i', 'z',
// 'e' gives 0x73697A65.
constexpr uint32_t style_key = 0x73706563u;       // the font record's style flags
constexpr uint32_t size_key = 0x73697A65u;        // 'size'
constexpr uint32_t layout_key = 0x6C61796Fu;      // 'layo'
constexpr uint32_t mode_key = 0x6D6F6465u;        // 'mode'
constexpr uint32_t auto_rows_key = 0x61737277u;   // 'asrw'
constexpr uint32_t stretch_key = 0x74737472u;     // 'tstr'
constexpr uint32_t box_style_key = 0x62737479u;   // 'bsty'
constexpr uint32_t box_colour_key = 0x62636F6Cu;  // 'bcol'
constexpr uint32_t box_opacity_key = 0x6274726Eu; // 'btrn'
constexpr uint32_t blue = 0xFF002060u;
constexpr uint32_t yellow = 0xFFFFF000u;
constexpr uint32_t red = 0xFFE00000u;

// Indexed by row, in the order get_row_text() uses. A fifteenth label would not compile, but a
// missing one would leave a null pointer at the end.
const char *const row_labels[MATCH_STATS_PANEL::row_count] = {
    "Shots On Goal", "On Target",   "Off Target",   "Corners",          "Free Kicks",
    "Throw-Ins",     "Fouls",       "Offsides",     "Passes Completed", "Crosses Completed",
    "Tackles Won",   "Headers Won", "Yellow Cards", "Red Cards"};

// Rows 8 to 11 show a percentage instead of a count. get_row_text() subtracts 8 from the row to
// index its four-entry arrays, so this range and those arrays must change together.
bool is_share_row(int32_t row)
{
    return row >= 8 && row <= 11;
}

} // namespace

PERSISTENT *MATCH_STATS_PANEL::CLASS_INFO::create() const
{
    return new MATCH_STATS_PANEL;
}

const PERSISTANT_CLASS_INFO &MATCH_STATS_PANEL::get_static_class_info()
{
    // Made on the first call and never deleted, so the reference stays valid for the rest of the
    // run.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool MATCH_STATS_PANEL::handle_event(uint32_t type, EVENT &event)
{
    if (type == new_type)
        return build_contents();
    if (type == MATCH_CONTROLLER::panels_update_type)
        return refresh();
    // Unlike the two events above, this one still goes on to the base class.
    if (type == shown_type)
        refresh();
    return MATCH_PANEL::handle_event(type, event);
}

bool MATCH_STATS_PANEL::build_contents()
{
    PROPERTY_LIST box_properties;
    box_properties.set_value(id_key, TYPED_VALUE::construct_unsigned_long(box_id));
    RAW_STRING title;
    title.translate("Match Stats", 0);
    box_properties.set_value(text_key, TYPED_VALUE::construct_string(title));
    auto *box = dynamic_cast<CONTAINER *>(create_child(TITLED_BOX::class_code, &box_properties));
    // The event counts as handled even when a widget can't be made; table then stays null, which
    // refresh() checks.
    if (!box)
        return true;
    box->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(15), false, 4), true);
    table = dynamic_cast<TABLE *>(box->create_child(TABLE::class_code, nullptr));
    if (!table)
        return true;
    table->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(3), false, 4), true);
    table->attach(new CENTRE_IN_PARENT_ATTACHMENT(LAYOUT_FLAGS(12)), true);
    table->set_property(layout_key, TYPED_VALUE::construct_text("-1, -6, -1"));
    table->set_property(mode_key, TYPED_VALUE::construct_long(0x1040));
    table->set_property(auto_rows_key, TYPED_VALUE::construct_long(1));
    table->set_property(stretch_key, TYPED_VALUE::construct_long(1));
    for (int32_t column : {0, 2}) {
        table->set_column_cell_property(column, WIDGET::alignment_key, TYPED_VALUE::construct_long(3));
        table->set_column_property(column, box_style_key, TYPED_VALUE::construct_long(16));
        table->set_column_property(column, box_colour_key, TYPED_VALUE::construct_colour(COLOUR(blue)));
        table->set_column_property(column, box_opacity_key, TYPED_VALUE::construct_double(0.3));
    }
    PROPERTY_LIST cell;
    cell.set_value(style_key, TYPED_VALUE::construct_long(0x204));
    cell.set_value(size_key, TYPED_VALUE::construct_long(15));
    cell.set_value(auto_size_key, TYPED_VALUE::construct_long(12));
    for (int32_t row = 0; row < row_count; ++row) {
        // One property list serves the whole row, so both figure cells must be created before the
        // label replaces the placeholder text.
        cell.set_value(text_key, TYPED_VALUE::construct_text(is_share_row(row) ? "-" : "0"));
        table->create_cell(0, row, STANDARD_COLUMN_LABEL::class_code, cell);
        table->create_cell(2, row, STANDARD_COLUMN_LABEL::class_code, cell);
        RAW_STRING label;
        get_row_label(row, label);
        cell.set_value(text_key, TYPED_VALUE::construct_string(label));
        WIDGET *name = table->create_cell(1, row, STANDARD_COLUMN_LABEL::class_code, cell);
        if (name && row == 12)
            name->set_property(WIDGET::colour_key, TYPED_VALUE::construct_colour(COLOUR(yellow)));
        if (name && row == 13)
            name->set_property(WIDGET::colour_key, TYPED_VALUE::construct_colour(COLOUR(red)));
    }
    return true;
}

bool MATCH_STATS_PANEL::refresh()
{
    // Without a record the cells keep what they last showed.
    const MATCH_STATS *stats = get_match_stats();
    if (!stats || !table)
        return true;
    // Side 0 goes to column 0 and side 1 to column 2; column 1 keeps the labels from the build.
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t row = 0; row < row_count; ++row)
            if (WIDGET *cell = table->get_cell(side * 2, row)) {
                RAW_STRING text;
                get_row_text(stats->sides[side], row, text);
                cell->set_property(text_key, TYPED_VALUE::construct_string(text));
            }
    return true;
}

bool MATCH_STATS_PANEL::get_row_label(int32_t row, RAW_STRING &text)
{
    if (row < 0 || row >= row_count)
        return false;
    text.translate(row_labels[row], 0);
    return true;
}

bool MATCH_STATS_PANEL::get_row_text(const MATCH_TEAM_STATS &side, int32_t row, RAW_STRING &text)
{
    if (row < 0 || row >= row_count)
        return false;
    if (is_share_row(row)) {
        // The two arrays run parallel in row order: row 10 reads index 2 of each, tackles
        // attempted and tackles won.
        const int16_t attempts[] = {side.passes_attempted, side.crosses_attempted, side.tackles_attempted,
                                    side.headers_attempted};
        const int16_t made[] = {side.passes_completed, side.crosses_completed, side.tackles_won,
                                side.headers_won};
        const int32_t tried = attempts[row - 8];
        // A record with no attempts, or a peer's with fewer than none, has no share.
        if (tried <= 0) {
            text = RAW_STRING("-");
            return true;
        }
        // Integer division drops the fraction: 7 completed out of 12 gives 700 / 12 = 58, shown as
        // "58%".
        const auto share = static_cast<int16_t>(int32_t(made[row - 8]) * 100 / tried);
        text.translate("<%number#1>%", 0);
        text.insert_number(1, share);
        return true;
    }
    int32_t figure = 0;
    switch (row) {
    case 0:
        figure = side.shots;
        break;
    case 1:
        figure = side.shots_on_target;
        break;
    case 2:
        // Off target is worked out from two other figures: 9 shots with 4 on target give 5.
        figure = int32_t(side.shots) - int32_t(side.shots_on_target);
        break;
    case 3:
        figure = side.corners;
        break;
    case 4:
        figure = side.free_kicks;
        break;
    case 5:
        figure = side.throw_ins;
        break;
    case 6:
        figure = side.fouls;
        break;
    case 7:
        figure = side.offsides;
        break;
    case 12:
        figure = side.yellow_cards;
        break;
    // Only row 13 gets here: the range check, the share rows and the cases above take all the
    // others.
    default:
        figure = side.red_cards;
        break;
    }
    // An inconsistent record (more shots on target than shots) shows no fewer than none.
    text.assign_number(figure < 0 ? 0 : figure);
    return true;
}

namespace {

// Constructed during static initialisation. It takes the getter's address, not the object, so the
// class info is made only when the getter is first called.
const CLASS_INFO_ENTRY entered_match_stats_panel(class_entry_kinds::widgets,
                                                 &MATCH_STATS_PANEL::get_static_class_info);

} // namespace
