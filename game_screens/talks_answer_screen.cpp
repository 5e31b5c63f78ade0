#include "game_screens/talks_answer_screen.h"

#include "foundation/typed_value.h"
#include "widgets/button.h"
#include "widgets/event.h"

TALKS_ANSWER_SCREEN::TALKS_ANSWER_SCREEN(uint32_t screen_id, TEAM_BASE *team, PERSON *player, uint32_t mask_1,
                                         uint32_t mask_2, int32_t news_serial_id)
    : XML_BASED_SCREEN(screen_id), player(player), team(team), grievance(uint64_t(mask_2) << 32 | mask_1),
      news_id(news_serial_id)
{
}

bool TALKS_ANSWER_SCREEN::ensure_data_requested()
{
    if (!data_requested) {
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
