/*
 * Builds action bar buttons in the caller's container: an answer's response is wrapped in an
 * action event, a plain label is turned into a RAW_STRING, and both end in the one overload that
 * creates the widget and sets its properties.
 */
#include "news/news_buttons.h"

#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "news/news_item.h"
#include "widgets/container.h"
#include "widgets/event.h"

namespace news_buttons {

namespace {

constexpr uint32_t action_button_code = 0x6162746Eu; // 'abtn'
constexpr uint32_t text_key = 0x74657874u;           // 'text'
constexpr uint32_t auto_size_key = 0x6173697Au;      // 'asiz'
constexpr int32_t auto_size_both = 3;

} // namespace

bool is_waiting(uint8_t status)
{
    return status == NEWS_ITEM::needs_response || status == NEWS_ITEM::response_optional;
}

WIDGET *add_button(CONTAINER &container, const RAW_STRING &label, const PROPERTY_LIST &click)
{
    WIDGET *button = container.create_child_by_code(action_button_code);
    // No property is set when creation fails, so a caller that goes on to use the button must test
    // the result.
    if (!button)
        return nullptr;
    button->set_property(text_key, TYPED_VALUE::construct_string(label));
    button->set_property(WIDGET::click_event_key, TYPED_VALUE::construct_property_list(click));
    button->set_property(auto_size_key, TYPED_VALUE::construct_long(auto_size_both));
    return button;
}

WIDGET *add_button(CONTAINER &container, const char *label, const PROPERTY_LIST &click)
{
    RAW_STRING text;
    text.translate(label, 0);
    return add_button(container, text, click);
}

void add_answer_button(CONTAINER &container, const char *label, uint8_t response)
{
    // A response of 2 travels as the long 2 under answer_key. The button itself is not returned,
    // so a failed creation goes unreported here.
    ACTION_EVENT click(answer_action);
    click.set_value(answer_key, TYPED_VALUE::construct_long(response));
    add_button(container, label, click);
}

} // namespace news_buttons
