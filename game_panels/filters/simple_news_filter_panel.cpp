/*
 * Turns a rule's list of saved filters into radio buttons and writes a click back as a position in
 * that list. Binding comes first: the rule arrives through set_property, set_rule builds the
 * buttons, and each button carries its own index in its click event. handle_action later reads
 * that index, so the list's order must not change while the buttons stand.
 */
#include "game_panels/filters/simple_news_filter_panel.h"

#include "foundation/class_info.h"
#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "game_panels/filters/simple_news_filter.h"
#include "widgets/basic_button.h"
#include "widgets/check_box.h"
#include "widgets/event.h"

namespace {

constexpr uint32_t file_key = 0x66696C65u; // 'file'

} // namespace

PERSISTENT *SIMPLE_NEWS_FILTER_PANEL::CLASS_INFO::create() const
{
    return new SIMPLE_NEWS_FILTER_PANEL;
}

const PERSISTANT_CLASS_INFO &SIMPLE_NEWS_FILTER_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool SIMPLE_NEWS_FILTER_PANEL::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (key == value_key) {
        set_rule(static_cast<SIMPLE_NEWS_FILTER_RULE *>(value.get_pointer()));
        return true;
    }
    return CONTAINER::set_property(key, value);
}

bool SIMPLE_NEWS_FILTER_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key == file_key) {
        value = TYPED_VALUE::construct_text("simple news filter");
        return true;
    }
    return CONTAINER::get_property(key, value);
}

void SIMPLE_NEWS_FILTER_PANEL::set_rule(SIMPLE_NEWS_FILTER_RULE *new_rule)
{
    // Binding the same rule twice would otherwise add a second row of buttons.
    if (new_rule == rule)
        return;
    rule = new_rule;
    if (!rule)
        return;
    CONTAINER *area = find_container(filters_id);
    // The rule stays bound even when there is nowhere to put buttons or no list to show.
    if (!area || !rule->filters)
        return;
    const int32_t count = rule->filters->get_count();
    for (int32_t i = 0; i < count; ++i) {
        FILTER *filter = rule->filters->get(i);
        ACTION_EVENT event(select_action);
        // This value is the panel's own address, not the rule's, despite the key.
        event.set_value(rule_key, TYPED_VALUE::construct_pointer(this));
        event.set_value(index_key, TYPED_VALUE::construct_long(i));
        event.set_value(filter_key, TYPED_VALUE::construct_pointer(filter));
        PROPERTY_LIST properties;
        // A null entry still gets a button, with empty text, so button positions and list
        // positions stay equal.
        properties.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(filter ? filter->get_name() : RAW_STRING()));
        properties.set_value(WIDGET::click_event_key, TYPED_VALUE::construct_property_list(event));
        // An index outside the list leaves every button built here unticked.
        properties.set_value(CHECK_BOX::selected_key, TYPED_VALUE::construct_bool(i == rule->selected));
        area->create_child(RADIO_BUTTON::class_code, &properties);
    }
}

bool SIMPLE_NEWS_FILTER_PANEL::handle_action(uint32_t action, EVENT &event)
{
    // With three filters, the last button carries 2 and a click on it sets selected to 2.
    if (rule && action == select_action)
        rule->selected = event.get_value(index_key).get_long();
    return false;
}

namespace {

const CLASS_INFO_ENTRY entered_simple_news_filter_panel(class_entry_kinds::widgets,
                                                        &SIMPLE_NEWS_FILTER_PANEL::get_static_class_info);

} // namespace
