#include "screen_framework/screen_handler.h"

#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "screen_framework/shared_screen_state.h"

void handle_screen_request(MESSAGE &message, SELECT_SCREEN_INFO &request)
{
    GAME *game = get_game();
    if (!game)
        return;
    if (is_client_tracking_on())
        game->add_or_update_window(request);
    switch (request.request_code) {
    case game_request_codes::set_ready: {
        uint8_t ready = 0;
        if (message.read_char(ready))
            game->set_manager_ready(request, ready, nullptr, 0, 0, 0, nullptr);
        break;
    }
    case game_request_codes::stop:
        game->set_manager_ready(request, 0, nullptr, 0, 0, 0, nullptr);
        break;
    case game_request_codes::acknowledge_mark: {
        int16_t time_code = 0;
        if (message.read_short(time_code))
            game->acknowledge_mark(request, time_code);
        break;
    }
    default:
        // The other common actions are answered as the screens that send them arrive.
        break;
    }
}
