/*
 * Ties a filter rule object to a panel of check boxes and writes clicks back into that rule. The
 * rule comes in as a pointer under WIDGET::value_key; set_property hands it to the panel's bind,
 * and set_rule then copies the rule's state into the boxes and gives them their click events. A
 * click comes back through handle_action, which changes the bound rule. Without a bound rule
 * handle_action changes nothing, so binding must come first. The panel classes differ in their
 * boxes and rule type, and share the binding and click setup of the base.
 */
#include "game_panels/filters/squad_filter_panels.h"

#include "database/clubs/team.h"
#include "foundation/class_info.h"
#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "game_panels/filters/squad_filter.h"
#include "widgets/basic_button.h"
#include "widgets/check_box.h"
#include "widgets/event.h"

namespace {

constexpr uint32_t file_key = 0x66696C65u;  // 'file'

// The position panel's boxes: the child's id and the group or side code it sends.
struct POSITION_BOX
{
    uint32_t id;
    uint32_t code;
    bool side;
};
// The order here gives the slot that set_rule passes to box, so the table may not hold more
// entries than slot_count, which is 7. The id finds the child and the code comes back as the
// action; they differ for the centre box alone.
constexpr POSITION_BOX position_boxes[] = {
    {POSITION_FILTER_RULE::goal, POSITION_FILTER_RULE::goal, false},
    {POSITION_FILTER_RULE::defence, POSITION_FILTER_RULE::defence, false},
    {POSITION_FILTER_RULE::midfield, POSITION_FILTER_RULE::midfield, false},
    {POSITION_FILTER_RULE::attack, POSITION_FILTER_RULE::attack, false},
    {POSITION_FILTER_RULE::left, POSITION_FILTER_RULE::left, true},
    {0x63656E74u, POSITION_FILTER_RULE::centre, true}, // 'cent' sends 'cntr'
    {POSITION_FILTER_RULE::right, POSITION_FILTER_RULE::right, true},
};

// CHECK_BOX::select_key is written here as a long of 1 or 0, while the squad panel writes
// CHECK_BOX::selected_key as a bool. The two keys are not interchangeable.
TYPED_VALUE ticked(bool on)
{
    return TYPED_VALUE::construct_long(on ? 1 : 0);
}

} // namespace

// The pointer carries no type and bind casts it statically, so the caller must pass the rule class
// this panel expects. A null pointer unbinds the rule.
bool SQUAD_RULE_PANEL::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (key == WIDGET::value_key) {
        bind(value.get_pointer());
        return true;
    }
    return CONTAINER::set_property(key, value);
}

bool SQUAD_RULE_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key == file_key) {
        // The panel keeps just the pointer given to its constructor; the derived classes pass
        // string literals, which outlive it.
        value = TYPED_VALUE::construct_text(layout);
        return true;
    }
    return CONTAINER::get_property(key, value);
}

CHECK_BOX *SQUAD_RULE_PANEL::box(int32_t slot, uint32_t id)
{
    // The flag is set before the search, so a missing child is remembered as null and not searched
    // for again. After the first call the id is ignored: a slot must stay with one id, and the
    // children must exist by then.
    if (!looked_up[slot]) {
        looked_up[slot] = true;
        boxes[slot] = dynamic_cast<CHECK_BOX *>(find_child(id));
    }
    return boxes[slot];
}

void SQUAD_RULE_PANEL::set_click(WIDGET &widget, uint32_t action)
{
    ACTION_EVENT event(action);
    event.set_value(rule_key, TYPED_VALUE::construct_pointer(this));
    widget.set_property(WIDGET::click_event_key, TYPED_VALUE::construct_property_list(event));
}

PERSISTENT *SQUAD_FILTER_PANEL::CLASS_INFO::create() const
{
    return new SQUAD_FILTER_PANEL;
}

const PERSISTANT_CLASS_INFO &SQUAD_FILTER_PANEL::get_static_class_info()
{
    // Built on the first call, so it is ready even for callers that run during static
    // initialisation, and not deleted here.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

// One flag covers both children: the first call finds the switch and the squads container
// together, and later calls return what was found, null included.
WIDGET *SQUAD_FILTER_PANEL::all_switch()
{
    if (!looked_up) {
        looked_up = true;
        switch_found = find_child(all_id);
        squads_found = find_container(squads_id);
    }
    return switch_found;
}

CONTAINER *SQUAD_FILTER_PANEL::squads()
{
    // Called for its lookup, which fills squads_found; the returned switch is not needed.
    all_switch();
    return squads_found;
}

// Compares the whole value with 1 << 0 to 1 << 16, so 0x4 gives squad name 2, while 0 or two bits
// together, such as 0x6, match nothing and return an empty name.
RAW_STRING SQUAD_FILTER_PANEL::get_team_type_name(uint32_t bit)
{
    RAW_STRING name;
    for (int32_t n = 0; n <= 16; ++n)
        if (bit == 1u << n)
            TEAM_BASE::get_squad_name(n, name);
    return name;
}

void SQUAD_FILTER_PANEL::set_rule(SQUAD_FILTER_RULE *new_rule)
{
    // Binding the same rule again must stop here, since the loop below creates boxes without
    // looking for ones already made.
    if (new_rule == rule)
        return;
    rule = new_rule;
    if (!rule)
        return;
    CONTAINER *area = squads();
    if (WIDGET *all = all_switch()) {
        if (rule->all_offered) {
            all->set_property(CHECK_BOX::selected_key, TYPED_VALUE::construct_bool(rule->all != 0));
            set_click(*all, all_action);
            // While the all flag is on, the team type boxes are disabled but keep their own ticks.
            if (area)
                area->set_property(WIDGET::disabled_key, TYPED_VALUE::construct_bool(rule->all != 0));
        } else {
            all->hide();
        }
    }
    if (!area)
        return;
    // Walks bits 0 to 30 and stops before the top bit. An offered mask of 0x5 makes two boxes, for
    // 0x1 and 0x4.
    for (uint32_t bit = 1; bit != 0x80000000u; bit <<= 1) {
        if ((rule->offered & bit) == 0)
            continue;
        ACTION_EVENT event(squad_action);
        event.set_value(rule_key, TYPED_VALUE::construct_pointer(this));
        // The event carries the bit itself, not its position, so handle_action can pass it
        // straight to set_team_type.
        event.set_value(index_key, TYPED_VALUE::construct_unsigned_long(bit));
        PROPERTY_LIST properties;
        properties.set_value(WIDGET::click_event_key, TYPED_VALUE::construct_property_list(event));
        properties.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(get_team_type_name(bit)));
        properties.set_value(CHECK_BOX::selected_key, TYPED_VALUE::construct_bool(rule->shows_team_type(bit)));
        // One line the width of the box, as the layout's own boxes have.
        properties.set_value(WIDGET::rectangle_key, TYPED_VALUE::construct_rectangle(RECTANGLE(0, 0, 220, 18)));
        area->create_child(CHECK_BOX::class_code, &properties);
    }
}

bool SQUAD_FILTER_PANEL::handle_action(uint32_t action, EVENT &event)
{
    if (!rule)
        return false;
    if (action == all_action) {
        // The switch's own state is not trusted: the flag turns round.
        rule->all = rule->all ? 0 : 1;
        if (WIDGET *all = all_switch())
            all->set_property(CHECK_BOX::selected_key, TYPED_VALUE::construct_bool(rule->all != 0));
        if (CONTAINER *area = squads())
            area->set_property(WIDGET::disabled_key, TYPED_VALUE::construct_bool(rule->all != 0));
    } else if (action == squad_action) {
        // The bit is the one set_rule stored in the click event; the on or off state is read from
        // the event's value.
        rule->set_team_type(event.get_value(index_key).get_unsigned_long(), event.get_value(WIDGET::value_key).get_bool());
    }
    return false;
}

PERSISTENT *POSITION_FILTER_PANEL::CLASS_INFO::create() const
{
    return new POSITION_FILTER_PANEL;
}

const PERSISTANT_CLASS_INFO &POSITION_FILTER_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

void POSITION_FILTER_PANEL::set_rule(POSITION_FILTER_RULE *new_rule)
{
    if (new_rule == rule)
        return;
    rule = new_rule;
    if (!rule)
        return;
    int32_t slot = 0;
    for (const POSITION_BOX &entry : position_boxes) {
        if (CHECK_BOX *widget = box(slot, entry.id)) {
            widget->set_property(CHECK_BOX::select_key, ticked(rule->has_group(entry.code)));
            set_click(*widget, entry.code);
        }
        // Counts on even when a box is absent, so that a slot keeps matching its table entry.
        ++slot;
    }
}

bool POSITION_FILTER_PANEL::handle_action(uint32_t action, EVENT &event)
{
    if (!rule)
        return false;
    for (const POSITION_BOX &entry : position_boxes) {
        if (entry.code != action)
            continue;
        const bool on = event.get_value(WIDGET::value_key).get_bool();
        // The flag picks the setter. A click on the centre box arrives with the centre code,
        // matches the sixth entry and goes to set_side; an action not in the table leaves the rule
        // alone.
        if (entry.side)
            rule->set_side(action, on);
        else
            rule->set_group(action, on);
    }
    return false;
}

PERSISTENT *HIDE_PLAYER_FILTER_PANEL::CLASS_INFO::create() const
{
    return new HIDE_PLAYER_FILTER_PANEL;
}

const PERSISTANT_CLASS_INFO &HIDE_PLAYER_FILTER_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

void HIDE_PLAYER_FILTER_PANEL::set_rule(HIDE_PLAYER_FILTER_RULE *new_rule)
{
    if (new_rule == rule)
        return;
    rule = new_rule;
    if (!rule)
        return;
    // This box has an id and an action that differ, and is disabled for a national rule. The
    // unavailable box below uses its id as its action too, which handle_action relies on.
    if (CHECK_BOX *loaned = box(0, loaned_id)) {
        loaned->set_property(WIDGET::disabled_key, TYPED_VALUE::construct_bool(rule->is_national()));
        loaned->set_property(CHECK_BOX::select_key, ticked(rule->hides_loaned()));
        set_click(*loaned, loaned_action);
    }
    if (CHECK_BOX *unavailable = box(1, unavailable_id)) {
        unavailable->set_property(CHECK_BOX::select_key, ticked(rule->hides_unavailable()));
        set_click(*unavailable, unavailable_id);
    }
}

bool HIDE_PLAYER_FILTER_PANEL::handle_action(uint32_t action, EVENT &event)
{
    if (!rule)
        return false;
    if (action == loaned_action)
        rule->set_hide_loaned(event.get_value(WIDGET::value_key).get_bool());
    else if (action == unavailable_id)
        rule->set_hide_unavailable(event.get_value(WIDGET::value_key).get_bool());
    return false;
}

namespace {

// These objects exist for their constructors, which receive each panel's class info getter under
// the widgets kind.
const CLASS_INFO_ENTRY entered_squad_filter_panel(class_entry_kinds::widgets,
                                                  &SQUAD_FILTER_PANEL::get_static_class_info);
const CLASS_INFO_ENTRY entered_position_filter_panel(class_entry_kinds::widgets,
                                                     &POSITION_FILTER_PANEL::get_static_class_info);
const CLASS_INFO_ENTRY entered_hide_player_filter_panel(class_entry_kinds::widgets,
                                                        &HIDE_PLAYER_FILTER_PANEL::get_static_class_info);

} // namespace
