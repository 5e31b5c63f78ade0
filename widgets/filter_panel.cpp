/*
 * Connects a FILTER to the child widgets that show and change it. A filter arrives through the
 * 'filt' property or, on an update event, from the current screen; both paths store the pointer,
 * then refresh the kinds popup, the heading, the rule list and the controls. Actions go the other
 * way: they change the filter, rebuild the list, refresh the controls and post an update event.
 * The controls come after the list because their state depends on the table's selection. Child
 * widgets are found by id on first use and may be absent.
 */
#include "widgets/filter_panel.h"

#include "foundation/filter.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "screen_framework/screen.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

namespace {

constexpr uint32_t file_key = 0x66696C65u;    // 'file'
constexpr uint32_t all_key = 0x616C6C67u;     // 'allg'
constexpr uint32_t title_key = 0x7469746Cu;   // 'titl'
constexpr uint32_t mode_key = 0x6D6F6465u;    // 'mode'
constexpr uint32_t row_key = 0x726F7720u;     // 'row '
constexpr uint32_t column_key = 0x636F6C20u;  // 'col '
constexpr uint32_t index_key = 0x696E6478u;   // 'indx'

// Ids of the child widgets. The popup of kinds and the two buttons use the same values as
// add_action, delete_action and select_action, and name_id equals title_key, though one names a
// child and the other a property.
constexpr uint32_t heading_id = 0x666C696Eu;  // 'flin'
constexpr uint32_t name_id = 0x7469746Cu;     // 'titl'
constexpr uint32_t simple_id = 0x736D706Cu;   // 'smpl'
constexpr uint32_t table_id = 0x7274626Cu;    // 'rtbl'
constexpr uint32_t kinds_id = 0x61646472u;    // 'addr'
constexpr uint32_t mode_id = 0x726D6F64u;     // 'rmod'
constexpr uint32_t delete_id = 0x64656C72u;   // 'delr'
constexpr uint32_t select_id = 0x73656C72u;   // 'selr'

void show_and_enable(WIDGET *widget, bool shown, bool enabled)
{
    // A null widget is skipped, so a panel laid out without one of the optional children still
    // works.
    if (!widget)
        return;
    if (shown)
        widget->show();
    else
        widget->hide();
    if (enabled)
        widget->enable();
    else
        widget->disable();
}

} // namespace

PERSISTENT *FILTER_PANEL::CLASS_INFO::create() const
{
    return new FILTER_PANEL;
}

const PERSISTANT_CLASS_INFO &FILTER_PANEL::get_static_class_info()
{
    // Built on the first call and never deleted, so the returned reference stays valid until the
    // program ends.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

FILTER_PANEL::FILTER_PANEL()
{
    register_for_updates();
}

template <class T> T *FILTER_PANEL::part(T *&held, uint32_t id)
{
    // A failed lookup, or a child of another type, leaves held null and is tried again on the next
    // call. A found child is kept without another check, so it must stay in place as long as the
    // panel uses it.
    if (!held)
        held = dynamic_cast<T *>(find_child(id));
    return held;
}

CONTAINER *FILTER_PANEL::heading() { return part(heading_line, heading_id); }
WIDGET *FILTER_PANEL::name_widget() { return part(name, name_id); }
CONTAINER *FILTER_PANEL::simple_rules() { return part(simple, simple_id); }
TABLE *FILTER_PANEL::rules_table() { return part(table, table_id); }
POPUP_BUTTON *FILTER_PANEL::kinds_popup() { return part(kinds, kinds_id); }
POPUP_BUTTON *FILTER_PANEL::mode_popup() { return part(mode, mode_id); }
WIDGET *FILTER_PANEL::delete_button() { return part(delete_rule, delete_id); }
WIDGET *FILTER_PANEL::select_button() { return part(select_rules, select_id); }

bool FILTER_PANEL::handle_event(uint32_t type, EVENT &event)
{
    // update_from_screen answers true on each of its paths, so the base class sees an update event
    // only if an override answers false.
    if (type == update_type && update_from_screen(event))
        return true;
    return CONTAINER::handle_event(type, event);
}

bool FILTER_PANEL::update_from_screen(const EVENT &event)
{
    if (!event.has_property(filter_key) && !event.has_property(all_key))
        return true;
    TYPED_VALUE value;
    SCREEN::get_current_screen_property(filter_key, value);
    // A value of another type counts as no filter. The cast relies on the pointer having been
    // stored as a FILTER.
    auto *shown = value.get_type() == TYPED_VALUE::type_pointer ? static_cast<FILTER *>(value.get_pointer()) : nullptr;
    // The same pointer rebuilds nothing, so code that changes the rules of the current filter has
    // to refresh the list itself, as handle_action does.
    if (shown != filter) {
        filter = shown;
        if (filter) {
            fill_rule_kinds();
            show_filter_name();
        }
        list_rules();
        update_controls();
    }
    return true;
}

bool FILTER_PANEL::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (key == filter_key) {
        auto *given = value.get_type() == TYPED_VALUE::type_pointer ? static_cast<FILTER *>(value.get_pointer()) : nullptr;
        if (given != filter) {
            filter = given;
            fill_rule_kinds();
            show_filter_name();
            list_rules();
            update_controls();
        }
        return true;
    }
    return CONTAINER::set_property(key, value);
}

bool FILTER_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key == file_key) {
        value = TYPED_VALUE::construct_text("filter");
        return true;
    }
    return CONTAINER::get_property(key, value);
}

void FILTER_PANEL::fill_rule_kinds()
{
    POPUP_BUTTON *popup = kinds_popup();
    if (!filter || !popup)
        return;
    // Without a menu from the filter the popup keeps the items it has.
    if (MENU_ITEM_SOURCE *kinds_menu = filter->get_rule_kinds())
        popup->set_property(MENU_ITEM::items_key, TYPED_VALUE::construct_pointer(kinds_menu));
}

void FILTER_PANEL::show_filter_name()
{
    CONTAINER *line = heading();
    if (!filter || !line)
        return;
    RAW_STRING text;
    text.translate("Filter: ", 0);
    text.append(filter->get_name());
    line->set_property(title_key, TYPED_VALUE::construct_string(text));
}

void FILTER_PANEL::list_rules()
{
    TABLE *rules = rules_table();
    if (!rules)
        return;
    // Cleared before the filter is tested, so that losing the filter also empties the table.
    rules->clear(true);
    if (!filter)
        return;
    CONTAINER *editors = simple_rules();
    const int32_t count = filter->get_rule_count();
    for (int32_t i = 0; i < count; ++i) {
        FILTER_RULE *rule = filter->get_rule(i);
        if (!rule)
            continue;
        // A flagged rule gets its editor in the simple container; if that child is absent, it
        // falls through to the table like the others.
        if (rule->get_flag() && editors) {
            PROPERTY_LIST none;
            rule->create_panel(*editors, &none);
        } else {
            PROPERTY_LIST place;
            // The row is the rule's index in the filter, not a count of rows made: with rule 0
            // flagged and rule 1 not, rule 1 is placed with row 1.
            place.set_value(row_key, TYPED_VALUE::construct_long(i));
            place.set_value(column_key, TYPED_VALUE::construct_long(0));
            rule->create_panel(*rules, &place);
        }
    }
}

void FILTER_PANEL::update_controls()
{
    const bool editable = filter && filter->get_editable();
    // False without a filter or when each rule is flagged; the table then goes back to mode 0 and
    // the five controls below are hidden.
    const bool complex = filter && !filter->all_rules_flagged();
    TABLE *rules = rules_table();
    const int32_t selected = rules ? rules->count_selected_rows() : 0;
    if (rules && !complex)
        rules->set_property(mode_key, TYPED_VALUE::construct_long(0));
    const int32_t count = filter ? filter->get_rule_count() : 0;
    show_and_enable(delete_button(), complex, editable && selected > 0);
    show_and_enable(kinds_popup(), complex, editable);
    // Select-all is of use only while something is left to select: with 3 rules it is enabled at 2
    // selected rows and disabled at 3.
    show_and_enable(select_button(), complex, editable && selected != count);
    show_and_enable(mode_popup(), complex, editable);
    show_and_enable(name_widget(), complex, editable);
}

void FILTER_PANEL::post_update(FILTER_RULE *rule)
{
    EVENT update(updated_type);
    update.set_value(filter_key, TYPED_VALUE::construct_pointer(filter));
    update.set_value(rule_key, TYPED_VALUE::construct_pointer(rule));
    post_event(update);
}

bool FILTER_PANEL::handle_action(uint32_t action, EVENT &event)
{
    // Tested before the action code: an event carrying a rule is passed on as an update of that
    // rule, whatever its action.
    if (event.has_property(rule_key)) {
        post_update(static_cast<FILTER_RULE *>(event.get_value(rule_key).get_pointer()));
        return true;
    }
    switch (action) {
    case add_action: {
        if (!filter)
            return true;
        FILTER_RULE *rule = filter->create_rule(event.get_value(WIDGET::id_key).get_unsigned_long());
        // A kind the filter cannot make, or a rule it does not take, changes nothing.
        if (!rule)
            return true;
        // A negative answer leaves the rule with this method, which must delete it; otherwise it
        // belongs to the filter.
        if (filter->add_rule(rule) < 0) {
            delete rule;
            return true;
        }
        list_rules();
        update_controls();
        post_update(rule);
        return true;
    }
    case delete_action: {
        TABLE *rules = rules_table();
        if (!filter || !rules)
            return false;
        TYPED_VALUE chosen;
        rules->get_selected_row(chosen);
        // No selected row, or one that no longer stands for a rule, removes nothing.
        if (chosen.get_type() != TYPED_VALUE::type_property_list ||
            !chosen.get_property_list().has_property(index_key))
            return true;
        const int32_t index = chosen.get_property_list().get_value(index_key).get_long();
        // The index comes from the row's data, so it is checked against the filter's present count
        // before use.
        if (index < 0 || index >= filter->get_rule_count())
            return true;
        filter->remove_rule(index);
        // Removing a rule moves the later ones down, rule 2 becoming rule 1, so the rows are
        // rebuilt to match the new indexes.
        list_rules();
        update_controls();
        // The removed rule must not be handed out, so listeners get a null rule with the filter.
        post_update(nullptr);
        return true;
    }
    case select_action:
        if (TABLE *rules = rules_table())
            rules->select_all();
        update_controls();
        return true;
    // A new selection changes which buttons are enabled but not the filter, so no update is
    // posted.
    case selection_action:
        update_controls();
        return true;
    default:
        return false;
    }
}
