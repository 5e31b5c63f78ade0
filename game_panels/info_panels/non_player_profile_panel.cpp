/*
 * Turns the values stored on the panel as properties into a staff profile. The properties have to
 * be set before fill is called, because fill and its helpers read them at that moment. Attributes
 * go by name order into the coaching or the mental table, each in a colour chosen from its value,
 * and the preference rows turn numbers into words. The optional details are put in a box of their
 * own, where a panel whose records are absent is created but left unfilled.
 */
#include "game_panels/info_panels/non_player_profile_panel.h"

#include "database/persons/non_playing_data.h"
#include "foundation/class_info.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/string.h"
#include "foundation/typed_value.h"
#include "game_panels/frame/game_widget_frame.h"
#include "game_panels/info_panels/contract_panels.h"
#include "game_panels/info_panels/panel_support.h"
#include "game_panels/info_panels/transfer_panels.h"
#include "game_screens/person_actions.h"
#include "game_screens/person_screen_records.h"
#include "match/tactic_texts.h"
#include "widgets/arrange_attachment.h"
#include "widgets/boxes.h"
#include "widgets/fit_children_attachment.h"
#include "widgets/label.h"
#include "widgets/layout_flags.h"
#include "widgets/stick_to_object_attachment.h"
#include "widgets/stick_to_sides_attachment.h"
#include "widgets/table.h"

#include <algorithm>
#include <array>

using namespace panel_support;

namespace {

// Each attribute group has a normal colour and one for high values; get_attribute_colour chooses
// between the two pairs.
constexpr uint32_t coaching_normal_key = 0x63636F61u; // 'ccoa'
constexpr uint32_t coaching_best_key = 0x63636F62u;   // 'ccob'
constexpr uint32_t mental_normal_key = 0x636D656Eu;   // 'cmen'
constexpr uint32_t mental_best_key = 0x636D6562u;     // 'cmeb'
constexpr uint32_t caption_colour_key = 0x63617473u;  // 'cats'
constexpr uint32_t value_colour_key = 0x63617476u;    // 'catv'

// The box of the layout's tables the details go under, and the gap between.
constexpr uint32_t tables_box_id = 0x6E706662u; // 'npfb'
constexpr int16_t details_gap = 6;

// Attributes 0 to 5 are coaching and 6 to 11 mental. Together they have to cover attribute_count,
// which is 12.
constexpr int32_t last_coaching = 5;
constexpr int32_t last_mental = 11;

} // namespace

PERSISTENT *NON_PLAYER_PROFILE_PANEL::CLASS_INFO::create() const
{
    return new NON_PLAYER_PROFILE_PANEL;
}

const PERSISTANT_CLASS_INFO &NON_PLAYER_PROFILE_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool NON_PLAYER_PROFILE_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    return answer_layout_name(key, "non player profile", value) || CONTAINER::get_property(key, value);
}

bool NON_PLAYER_PROFILE_PANEL::fill(bool with_details)
{
    // The property holds a bare pointer without a length, so it must lead to at least
    // attribute_count signed bytes.
    const auto *attributes = static_cast<const int8_t *>(read_pointer(*this, attributes_key));
    // Leaves before any table is cleared, so a panel filled earlier keeps its contents.
    if (!attributes)
        return false;
    std::array<RAW_STRING, attribute_count> names;
    for (int32_t i = 0; i < attribute_count; ++i)
        NON_PLAYING_DATA::staff_attribute_name(i, names[size_t(i)], 2);
    // Holds attribute numbers arranged by their names. The rows thus follow the displayed names
    // while each number still indexes the name and the value that belong together.
    const auto order = order_by_name(names);

    TABLE *mental = dynamic_cast<TABLE *>(find_child(mental_table_id));
    TABLE *coaching = dynamic_cast<TABLE *>(find_child(coaching_table_id));
    TABLE *preferences = dynamic_cast<TABLE *>(find_child(preferences_table_id));
    // A layout may lack some of the tables; those are skipped here and below. Clearing first keeps
    // a second fill from doubling the rows.
    for (TABLE *table : {mental, coaching, preferences})
        if (table) {
            table->clear(true);
            use_attribute_cells(*table);
        }

    for (const int32_t attribute : order) {
        // Attribute 5 goes to the coaching table and 6 to the mental one. If that table is absent,
        // or the attribute has no name, there is no row for it.
        TABLE *table = attribute <= last_coaching ? coaching : mental;
        if (!table || names[size_t(attribute)].get_length() == 0)
            continue;
        uint32_t colour = white;
        get_attribute_colour(attribute, attributes[attribute], colour);
        add_attribute_row(*table, names[size_t(attribute)], attributes[attribute], colour);
    }
    // The preference rows are numbered 12 to 17 without a gap, so a new kind has to join that run
    // and get a case in get_summary_row.
    if (preferences)
        for (int32_t row = formation_row; row <= coaching_row; ++row)
            add_preference_row(*preferences, row);
    if (with_details)
        add_details();
    return true;
}

// Puts caption and value as two labels inside one group box that spans both columns, so that they
// share the width of the whole row instead of being bound to column widths.
void NON_PLAYER_PROFILE_PANEL::add_preference_row(TABLE &table, int32_t row_kind)
{
    RAW_STRING caption;
    RAW_STRING value;
    if (!get_summary_row(row_kind, caption, value))
        return;
    PROPERTY_LIST caption_cell;
    label_properties(caption_cell, caption, align_left, read_colour(*this, caption_colour_key, yellow));
    caption_cell.set_value(span_key, TYPED_VALUE::construct_long(2));
    // The count of existing rows is the index of the next free one, so a row kind that gave no
    // text leaves no gap.
    auto *box = dynamic_cast<GROUP_BOX *>(
        table.create_cell(0, table.count_data_rows(), GROUP_BOX::class_code, caption_cell));
    if (!box)
        return;
    box->attach(new ARRANGE_HORIZONTAL_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::left | LAYOUT_FLAGS::extend), 0, 0), true);
    box->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::fill), true, 0), true);
    box->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::vertical), true, 1), true);
    // The same list now serves the caption label. The span was meant for the box as a table cell
    // and does not belong on a label inside it.
    caption_cell.remove_property(span_key);
    // The caption is as wide as its text; the value takes the rest of the row.
    caption_cell.set_value(WIDGET::auto_size_key, TYPED_VALUE::construct_unsigned_long(LAYOUT_FLAGS::horizontal));
    box->create_child(LABEL::class_code, &caption_cell);
    PROPERTY_LIST value_cell;
    label_properties(value_cell, value, align_right, read_colour(*this, value_colour_key, yellow));
    box->create_child(LABEL::class_code, &value_cell);
}

// Adds the box with the transfer and contract panels. The four pointers may be null; that does not
// stop the panels from being created, only from being filled.
void NON_PLAYER_PROFILE_PANEL::add_details()
{
    const auto *actions = static_cast<const PERSON_ACTIONS *>(read_pointer(*this, actions_key));
    const auto *birth = static_cast<const QV_SHORT_DATE *>(read_pointer(*this, birth_date_key));
    const auto *transfer = static_cast<const PS_TRANSFER_INFO *>(read_pointer(*this, transfer_key));
    const auto *contract = static_cast<const PS_CONTRACT *>(read_pointer(*this, contract_key));
    auto *box = dynamic_cast<GROUP_BOX *>(create_child(GROUP_BOX::class_code, nullptr));
    if (!box)
        return;
    // Run last: the box's top edge moves down under the tables' boxes, its bottom edge
    // stays on the panel's, so the details never cover the tables.
    auto *under_tables = new STICK_TO_OBJECT_ATTACHMENT(false, details_gap);
    // The target is named by its id rather than by a pointer: the tables' box comes from the
    // layout and is not looked up here.
    under_tables->set_property(STICK_TO_OBJECT_ATTACHMENT::target_key, TYPED_VALUE::construct_unsigned_long(tables_box_id));
    under_tables->set_property(STICK_TO_OBJECT_ATTACHMENT::take_side_key, TYPED_VALUE::construct_unsigned_long(LAYOUT_FLAGS::bottom));
    under_tables->set_property(STICK_TO_OBJECT_ATTACHMENT::set_side_key, TYPED_VALUE::construct_unsigned_long(LAYOUT_FLAGS::top));
    box->attach(under_tables, true);
    box->attach(new ARRANGE_HORIZONTAL_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::fill), 1, 0), true);
    box->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::horizontal), false, 0), true);
    box->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::vertical), false, 1), true);
    box->attach(new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::vertical), false, 0), true);
    auto *transfer_panel = dynamic_cast<NON_PLAYER_TRANSFER_PANEL *>(box->create_child(NON_PLAYER_TRANSFER_PANEL::class_code, nullptr));
    // The three records are passed by reference, so all of them have to be present; with one
    // missing the transfer panel stays as it was created.
    if (transfer_panel && actions && birth && transfer)
        transfer_panel->fill(*actions, *birth, *transfer);
    auto *contract_panel = dynamic_cast<NON_PLAYER_CONTRACT_PANEL *>(box->create_child(NON_PLAYER_CONTRACT_PANEL::class_code, nullptr));
    if (contract_panel && contract)
        contract_panel->fill(*contract);
}

bool NON_PLAYER_PROFILE_PANEL::get_summary_row(int32_t row, RAW_STRING &caption, RAW_STRING &value) const
{
    // Stays null only for the formation, which returns from its own case, and for an unknown row.
    // The other cases set it before the shared translation at the end.
    const char *text = nullptr;
    switch (row) {
    case formation_row: {
        caption.translate("Preferred Formation", 0);
        STRING name;
        // The formation's name comes from a lookup and is assigned as it is, so this case returns
        // without going through the translation below.
        get_formation_name(uint8_t(read_long(*this, formation_key, 0)), name, 1);
        value.assign(name);
        return true;
    }
    case style_row: {
        caption.translate("Playing Style", 0);
        const int32_t v = read_long(*this, style_key, 0);
        // Tested from the top down: 18 and above is long, 13 to 17 direct, 7 to 12 passing, the
        // rest mixed. A value of 15 fails the first test and passes the second. An unset property
        // reads as 0 and gives mixed.
        text = v > 17   ? "Long<COMMENT non-player favourite playing style>"
               : v > 12 ? "Direct<COMMENT non-player favourite playing style>"
               : v > 6  ? "Passing<COMMENT non-player favourite playing style>"
                        : "Mixed<COMMENT non-player favourite playing style>";
        break;
    }
    case mentality_row: {
        caption.translate("Playing Mentality", 0);
        const int32_t v = read_long(*this, mentality_key, 0);
        // The scale runs from attacking at the low end to sitting back at the high end: up to 6, 7
        // to 11, 12 to 16, and from 17.
        text = v > 16   ? "Sitting Back<COMMENT non-player favourite playing mentality>"
               : v > 11 ? "Cautious<COMMENT non-player favourite playing mentality>"
               : v > 6  ? "Adventurous<COMMENT non-player favourite playing mentality>"
                        : "Attacking<COMMENT non-player favourite playing mentality>";
        break;
    }
    case pressing_row: {
        caption.translate("Pressing Style", 0);
        const int32_t v = read_long(*this, pressing_key, 0);
        // Only the ends are named: 14 and above, and 6 and below. From 7 to 13 it is mixed.
        text = v > 13  ? "Closing Down<COMMENT non-player favourite pressing style>"
               : v < 7 ? "Stand Off<COMMENT non-player favourite pressing style>"
                       : "Mixed<COMMENT non-player favourite pressing style>";
        break;
    }
    case marking_row: {
        caption.translate("Marking Style", 0);
        const int32_t v = read_long(*this, marking_key, 0);
        // Uses the same bounds as pressing, so 13 is still mixed and 14 is man marking.
        text = v > 13  ? "Man<COMMENT non-player marking style>"
               : v < 7 ? "Zonal<COMMENT non-player marking style>"
                       : "Mixed<COMMENT non-player marking style>";
        break;
    }
    case coaching_row: {
        caption.translate("Coaching Style", 0);
        const int32_t v = read_long(*this, coaching_key, 0);
        // The middle band here is 6 to 14. An unset property reads as 0 and so shows as
        // fitness-based, not general.
        text = v < 6    ? "Fitness-based<COMMENT non-player coaching technique>"
               : v > 14 ? "Technique-based<COMMENT non-player coaching technique>"
                        : "General<COMMENT non-player coaching technique>";
        break;
    }
    // Attribute numbers and anything past the last preference end here, with caption and value
    // untouched.
    default:
        return false;
    }
    value.translate(text, 0);
    return true;
}

// Picks the colour in two steps: a value at or above the threshold takes the group's best colour
// if the panel has one, and everything else takes the normal colour, or white without that
// property. Numbers outside 0 to 11 are white.
void NON_PLAYER_PROFILE_PANEL::get_attribute_colour(int32_t attribute, int8_t value, uint32_t &colour) const
{
    if (attribute < 0 || attribute > last_mental) {
        colour = white;
        return;
    }
    const bool coaching = attribute <= last_coaching;
    const uint32_t best_key = coaching ? coaching_best_key : mental_best_key;
    const uint32_t normal_key = coaching ? coaching_normal_key : mental_normal_key;
    // Without the property the threshold is 21, so a value of 20 keeps the normal colour.
    const uint8_t threshold = read_byte(*this, excellent_key, 21);
    bool present = false;
    if (uint8_t(value) >= threshold) {
        const uint32_t best = read_colour(*this, best_key, white, &present);
        // The flag separates a best colour that is set from the white fallback. Without it a
        // layout lacking that property would show high values in white instead of the normal
        // colour.
        if (present) {
            colour = best;
            return;
        }
    }
    colour = read_colour(*this, normal_key, white);
}

namespace {

const CLASS_INFO_ENTRY entered_non_player_profile_panel(class_entry_kinds::widgets,
                                                        &NON_PLAYER_PROFILE_PANEL::get_static_class_info);

} // namespace
