// Screen 3, the credits, and screen 61, the community information page: both show only
// their layouts, texts included, and ask the game side for nothing. The credits scroll in
// the box 'crsb'; the action 'smvc' brings the part its 'slct' names into view.
#pragma once

#include "game_screens/xml_based_screen.h"

#include <cstdint>

class MESSAGE;
class SCROLLING_BOX;

class CREDITS_SCREEN : public XML_BASED_SCREEN
{
public:
    static constexpr uint32_t screen_id = 3;
    static constexpr uint32_t scrolling_box_id = 0x63727362u; // 'crsb'
    static constexpr uint32_t show_part_action = 0x736D7663u; // 'smvc'

    CREDITS_SCREEN() : XML_BASED_SCREEN(screen_id) {}
    // The factory's form; the arguments are not read.
    explicit CREDITS_SCREEN(MESSAGE &) : CREDITS_SCREEN() {}

    void get_layout_name(TYPED_VALUE &value) const override;
    // A rebuild makes the widgets anew, so the box is looked up again after it.
    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;

    // The scrolling box, looked up once on first use (none when the layout has none).
    SCROLLING_BOX *get_scrolling_box();
    bool has_looked_up_box() const { return box_looked_up; }

private:
    SCROLLING_BOX *box = nullptr;
    bool box_looked_up = false;
};

class COMMUNITY_INFO_SCREEN : public XML_BASED_SCREEN
{
public:
    static constexpr uint32_t screen_id = 61;

    COMMUNITY_INFO_SCREEN() : XML_BASED_SCREEN(screen_id) {}
    explicit COMMUNITY_INFO_SCREEN(MESSAGE &) : COMMUNITY_INFO_SCREEN() {}

    void get_layout_name(TYPED_VALUE &value) const override;
};
