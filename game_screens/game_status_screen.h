// Screen 6, the game status screen: where a game opens after a load or a new game, with
// the Continue button. Its layout is "game status". Making one means a game is open: the
// client state says so and the game starts registering windows as their requests arrive.
#pragma once

#include "game_screens/xml_based_screen.h"

class MESSAGE;

class GAME_STATUS_SCREEN : public XML_BASED_SCREEN
{
public:
    static constexpr uint32_t screen_id = 6;

    // The choice and value the server's client state opened the screen with (0 and 0 from
    // a menu).
    GAME_STATUS_SCREEN(uint8_t choice, int32_t value);
    // The screen with the arguments it was saved with: the choice byte and the value.
    explicit GAME_STATUS_SCREEN(MESSAGE &arguments);

    void write_request(MESSAGE &message) override;
    void get_layout_name(TYPED_VALUE &value) const override;

    uint8_t get_choice() const { return choice; }
    int32_t get_value() const { return value; }

private:
    uint8_t choice;
    int32_t value;
};
