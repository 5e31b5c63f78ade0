/*
 * Runs two small dialogs, one choosing a training schedule and one choosing a position and a side.
 * In each, a static open makes the widget by its class code, stores the starting value and only
 * then shows it, because the init event fills the popups from that value. A popup choice comes
 * back through handle_action, which changes the dialog's own member. The schedule list is only
 * read and the position is a copy of the mask's flags, so the opener has to fetch the result
 * through the getters.
 */
#include "game_panels/dialogs/training_choice_dialogs.h"

#include "database/persons/position_mask.h"
#include "foundation/class_info.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_panels/frame/game_widget_frame.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"

#include <iterator>

namespace {

// Ties one bit of the position mask to the code the popup uses for the same choice. The fill
// method goes from bit to code, bit_of goes back from code to bit.
struct CODED_BIT
{
    uint16_t bit;
    uint32_t code;
};
// In the order a mask's first position is looked for.
constexpr CODED_BIT position_codes[] = {
    {0x0001, 0x676F616Cu}, // 'goal'
    {0x0002, 0x73777072u}, // 'swpr'
    {0x0004, 0x64656672u}, // 'defr'
    {0x0008, 0x6465666Du}, // 'defm'
    {0x0010, 0x6D696466u}, // 'midf'
    {0x0020, 0x61746B6Du}, // 'atkm'
    {0x0040, 0x666F7277u}, // 'forw'
};
// A mask with both sides shows the left one.
constexpr CODED_BIT side_codes[] = {
    {0x0080, 0x6C656674u}, // 'left'
    {0x0800, 0x72676874u}, // 'rght'
    {0x0200, 0x63656E74u}, // 'cent'
};

// Hands the new widget back only if it really is a T. A widget of another type is deleted here,
// and deleting null does nothing, so the caller has just one failure to handle: a null result.
template <class T> T *made_as(uint32_t class_code)
{
    WIDGET *made = create_widget(class_code, PROPERTY_LIST());
    auto *dialog = dynamic_cast<T *>(made);
    if (!dialog)
        delete made;
    return dialog;
}

// A code that is not in the table, 'unch' included, gives 0. The setters then clear their part of
// the mask and set nothing in its place.
uint16_t bit_of(const CODED_BIT *table, int32_t count, uint32_t code)
{
    for (int32_t i = 0; i < count; ++i)
        if (table[i].code == code)
            return table[i].bit;
    return 0;
}

} // namespace

PERSISTENT *TRAINING_SCHEDULE_DIALOG::CLASS_INFO::create() const
{
    return new TRAINING_SCHEDULE_DIALOG;
}

const PERSISTANT_CLASS_INFO &TRAINING_SCHEDULE_DIALOG::get_static_class_info()
{
    // Built on the first call and never deleted, so it does not depend on the order in which
    // static objects are constructed or destroyed.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

TRAINING_SCHEDULE_DIALOG *TRAINING_SCHEDULE_DIALOG::open(int32_t group, int32_t schedule,
                                                         const TRAINING_SCHEDULE_LIST *schedules)
{
    auto *dialog = made_as<TRAINING_SCHEDULE_DIALOG>(class_code);
    if (!dialog)
        return nullptr;
    // The three values go in before show, since fill reads them when the init event arrives.
    dialog->group = group;
    dialog->schedule = schedule;
    dialog->schedules = schedules;
    if (!dialog->show()) {
        delete dialog;
        return nullptr;
    }
    return dialog;
}

bool TRAINING_SCHEDULE_DIALOG::get_property(uint32_t key, TYPED_VALUE &value) const
{
    return answer_layout_name(key, layout_name, value) || DIALOG::get_property(key, value);
}

bool TRAINING_SCHEDULE_DIALOG::handle_event(uint32_t type, EVENT &event)
{
    if (type == init_type)
        fill();
    return DIALOG::handle_event(type, event);
}

void TRAINING_SCHEDULE_DIALOG::fill()
{
    if (WIDGET *name = find_child(group_name_id)) {
        RAW_STRING text;
        training_group_name(group, text);
        name->set_property(text_key, TYPED_VALUE::construct_string(text));
    }
    fill_schedule_popup(schedule, true);
}

// An item's id is the schedule's index in the list, not its row in the popup. The names "x", "ai1"
// and "y" give two items with ids 0 and 2, so a chosen id can be stored as the schedule without
// converting it.
void TRAINING_SCHEDULE_DIALOG::fill_schedule_popup(int32_t index, bool full)
{
    auto *popup = dynamic_cast<POPUP_BUTTON *>(find_child(schedules_id));
    if (!popup)
        return;
    MENU_ITEM_REF items;
    // The existing items stay. Their ticks are cleared before the chosen one is set, so no old
    // tick remains beside it. An index of -1 turns into 0xFFFFFFFF, which no 16-bit id equals, and
    // leaves the menu without a tick.
    if (!full) {
        popup->get_menu_source(items);
        for (int32_t i = 0; items && i < items->count_items(); ++i) {
            MENU_ITEM *item = items->get_item(i);
            if (item && item->get_value(MENU_ITEM::tick_key).get_bool())
                item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_bool(false));
        }
        if (MENU_ITEM *chosen = items ? items->find_item_by_id(uint32_t(index), false) : nullptr)
            chosen->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_bool(true));
        return;
    }
    popup->clear_items();
    const int32_t count = schedules ? schedules->get_count() : 0;
    for (int32_t i = 0; i < count; ++i) {
        const TRAINING_SCHEDULE *each = schedules->get(i);
        if (!each)
            continue;
        // The length test lets a schedule named just "ai" stay in the list.
        const RAW_STRING &name = each->display_name;
        // The computer's own weeks ("ai" and more) are not for the manager to choose.
        if (name.get_length() > 2 && name.get_text()[0] == 'a' && name.get_text()[1] == 'i')
            continue;
        MENU_ITEM *item = popup->add_item(name, static_cast<uint32_t>(static_cast<uint16_t>(i)), 0);
        if (item)
            item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_bool(i == index));
    }
    popup->set_property(POPUP_BUTTON::selected_key, TYPED_VALUE::construct_unsigned_long(uint32_t(index)));
}

bool TRAINING_SCHEDULE_DIALOG::handle_action(uint32_t action, EVENT &event)
{
    if (action != choose_action)
        return DIALOG::handle_action(action, event);
    // Read as 16 bits, the width the item ids were cut to when the popup was filled.
    schedule = event.get_value(POPUP_BUTTON::selected_key).get_short();
    fill_schedule_popup(schedule, false);
    return true;
}

PERSISTENT *TRAINING_POSITION_DIALOG::CLASS_INFO::create() const
{
    return new TRAINING_POSITION_DIALOG;
}

const PERSISTANT_CLASS_INFO &TRAINING_POSITION_DIALOG::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

TRAINING_POSITION_DIALOG *TRAINING_POSITION_DIALOG::open(const POSITION_MASK &mask)
{
    auto *dialog = made_as<TRAINING_POSITION_DIALOG>(class_code);
    if (!dialog)
        return nullptr;
    dialog->position = mask.get_flags();
    if (!dialog->show()) {
        delete dialog;
        return nullptr;
    }
    return dialog;
}

bool TRAINING_POSITION_DIALOG::get_property(uint32_t key, TYPED_VALUE &value) const
{
    return answer_layout_name(key, layout_name, value) || DIALOG::get_property(key, value);
}

bool TRAINING_POSITION_DIALOG::handle_event(uint32_t type, EVENT &event)
{
    if (type == init_type)
        fill();
    return DIALOG::handle_event(type, event);
}

// Shows the first table entry whose bit is set, so a mask with several positions appears as one:
// 0x0050 holds 0x0010 and 0x0040 and shows 'midf'. The mask itself is not changed here, so the
// other bits survive until a new choice is made. With no matching bit the popup gets 'unch'.
void TRAINING_POSITION_DIALOG::fill()
{
    uint32_t shown_position = unchanged;
    for (const CODED_BIT &each : position_codes)
        if (position & each.bit) {
            shown_position = each.code;
            break;
        }
    uint32_t shown_side = unchanged;
    for (const CODED_BIT &each : side_codes)
        if (position & each.bit) {
            shown_side = each.code;
            break;
        }
    set_child_property(position_id, POPUP_BUTTON::selected_key, TYPED_VALUE::construct_unsigned_long(shown_position));
    set_child_property(side_id, POPUP_BUTTON::selected_key, TYPED_VALUE::construct_unsigned_long(shown_side));
}

// Only the position part is replaced and the side stays: 0x0081 with 'midf' becomes 0x0090.
void TRAINING_POSITION_DIALOG::set_position(uint32_t code)
{
    position = static_cast<uint16_t>((position & ~position_bits) |
                                     bit_of(position_codes, int32_t(std::size(position_codes)), code));
}

// The side part also covers 0x0100 and 0x0400, which have no code in the table, so choosing a side
// clears them too: 0x0501 with 'rght' becomes 0x0801.
void TRAINING_POSITION_DIALOG::set_side(uint32_t code)
{
    position = static_cast<uint16_t>((position & ~side_bits) | bit_of(side_codes, int32_t(std::size(side_codes)), code));
}

// The ids of the two popups double as the actions handled here; any other action goes to the base
// dialog.
bool TRAINING_POSITION_DIALOG::handle_action(uint32_t action, EVENT &event)
{
    const uint32_t chosen = event.get_value(POPUP_BUTTON::selected_key).get_unsigned_long();
    if (action == position_id) {
        set_position(chosen);
        return true;
    }
    if (action == side_id) {
        set_side(chosen);
        return true;
    }
    return DIALOG::handle_action(action, event);
}

namespace {

// The entries take the address of the function, not the object, so the class info is built when it
// is first asked for.
const CLASS_INFO_ENTRY entered_training_schedule_dialog(class_entry_kinds::widgets,
                                                        &TRAINING_SCHEDULE_DIALOG::get_static_class_info);
const CLASS_INFO_ENTRY entered_training_position_dialog(class_entry_kinds::widgets,
                                                        &TRAINING_POSITION_DIALOG::get_static_class_info);

} // namespace
