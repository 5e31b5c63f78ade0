/*
 * Runs the part of an answer screen that does not depend on its kind: asking for state, reacting
 * to its actions and filling the radio buttons. A click carries its answer's code back to
 * handle_action, which passes it to choose_answer and requests a rebuild.
 */
#include "game_screens/talks_answer_screen.h"

#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "widgets/button.h"
#include "widgets/check_box.h"
#include "widgets/event.h"
#include "widgets/table.h"

// mask_2 is widened before the shift because shifting a 32-bit value by 32 is undefined. Masks 5
// and 1 give 0x100000005.
TALKS_ANSWER_SCREEN::TALKS_ANSWER_SCREEN(uint32_t screen_id, TEAM_BASE *team, PERSON *player, uint32_t mask_1,
                                         uint32_t mask_2, int32_t news_serial_id)
    : XML_BASED_SCREEN(screen_id), player(player), team(team), grievance(uint64_t(mask_2) << 32 | mask_1),
      news_id(news_serial_id)
{
}

bool TALKS_ANSWER_SCREEN::ensure_data_requested()
{
    if (!data_requested) {
        // Set before sending, so repeated calls do not ask again; request_refresh itself sends on
        // each call.
        data_requested = true;
        request_refresh();
    }
    return data_received;
}

void TALKS_ANSWER_SCREEN::request_refresh()
{
    send_body(state_request);
}

bool TALKS_ANSWER_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    if (type == built_type)
        build_contents();
    return XML_BASED_SCREEN::handle_event(type, event);
}

bool TALKS_ANSWER_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    switch (action) {
    case cancel_action:
        go_back();
        return XML_BASED_SCREEN::handle_action(action, event);
    case finish_action:
        // Finish sends the request and leaves the screen open here, without passing the action to
        // the base class.
        send_body(finish_request);
        return true;
    case choose_action:
        choose_answer(event.get_value(BUTTON::info_1_key).get_unsigned_long());
        request_rebuild(true);
        return XML_BASED_SCREEN::handle_action(action, event);
    default:
        return XML_BASED_SCREEN::handle_action(action, event);
    }
}

bool TALKS_ANSWER_SCREEN::add_answer_button(TABLE &answers, int32_t row, const RAW_STRING &text, uint32_t code)
{
    WIDGET *button = answers.create_cell(0, row, RADIO_BUTTON::class_code, PROPERTY_LIST());
    if (!button)
        return false;
    button->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(text));
    ACTION_EVENT click(choose_action);
    click.set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(WIDGET::screen_target));
    // handle_action reads the code back from this same key.
    click.set_value(BUTTON::info_1_key, TYPED_VALUE::construct_unsigned_long(code));
    button->set_property(WIDGET::click_event_key, TYPED_VALUE::construct_property_list(click));
    return true;
}

void TALKS_ANSWER_SCREEN::mark_answer_button(TABLE &answers, int32_t row, bool chosen)
{
    if (WIDGET *button = answers.get_cell(0, row))
        button->set_property(CHECK_BOX::selected_key, TYPED_VALUE::construct_long(chosen ? 1 : 0));
}

// With nothing chosen, codes 4, 9, 0 mark row 0 and return 4. A chosen code not on offer marks no
// row and is returned unchanged.
uint32_t TALKS_ANSWER_SCREEN::fill_answer_buttons(TABLE &answers, uint32_t chosen,
                                                  const std::function<uint32_t(RAW_STRING &)> &next)
{
    answers.clear(true);
    for (int32_t row = 0; row < most_answers; ++row) {
        RAW_STRING text;
        const uint32_t code = next(text);
        if (code == 0)
            break;
        // A failed button leaves its row unused and cannot become the default choice.
        if (!add_answer_button(answers, row, text, code))
            continue;
        if (chosen == 0)
            chosen = code;
        mark_answer_button(answers, row, code == chosen);
    }
    return chosen;
}
