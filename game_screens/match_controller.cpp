#include "game_screens/match_controller.h"

void MATCH_CONTROLLER::set_up(int32_t first, int32_t second, uint8_t value, SCREEN *owner, COMP *competition)
{
    fixture_first = first;
    fixture_second = second;
    byte = value;
    screen = owner;
    comp = competition;
}

void MATCH_CONTROLLER::handle_reply(int32_t code, MESSAGE &message) {}

void MATCH_CONTROLLER::shut_down()
{
    screen = nullptr;
}

void MATCH_CONTROLLER::panel_shown(uint32_t code)
{
    if (code == shown_panel)
        return;
    shown_panel = code;
    if (code != highlights_panel)
        last_panel = code;
}
