#include "game_screens/game_status_screen.h"

#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "screen_framework/shared_screen_state.h"

GAME_STATUS_SCREEN::GAME_STATUS_SCREEN(uint8_t choice, int32_t value)
    : XML_BASED_SCREEN(screen_id), choice(choice), value(value)
{
    get_client_game_state().game_open = true;
    set_client_tracking(true);
}

GAME_STATUS_SCREEN::GAME_STATUS_SCREEN(MESSAGE &arguments) : GAME_STATUS_SCREEN(0, 0)
{
    // Arguments that cannot be read leave the menu's 0 and 0.
    uint8_t saved_choice = 0;
    int32_t saved_value = 0;
    if (arguments.read_char(saved_choice) && arguments.read_long(saved_value)) {
        choice = saved_choice;
        value = saved_value;
    }
}

void GAME_STATUS_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_text("game status");
}

void GAME_STATUS_SCREEN::write_request(MESSAGE &message)
{
    if (message.write_char(choice))
        message.write_long(value);
}
