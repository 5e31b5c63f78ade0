// The base of the panels inside the match screen and the latest scores screen. A panel
// finds the screen's match controller (published as 'cntr'), follows the update
// broadcast, tells the controller when it is shown and is handed the server replies the
// controller leaves to the shown panel. It gives its panels the statistics to show and
// the period of the match.
#pragma once

#include "widgets/container.h"

#include <cstdint>

class MATCH_CONTROLLER;
class MATCH_STATS;
class MESSAGE;
class RAW_STRING;

class MATCH_PANEL : public CONTAINER
{
public:
    // The screen property, and the panel property, the controller is published under.
    static constexpr uint32_t controller_key = 0x636E7472u; // 'cntr'
    // The period cached before the first update, and the one shown at full time.
    static constexpr uint8_t no_period = 255;
    static constexpr uint8_t full_time = 10;

    MATCH_PANEL() = default;
    ~MATCH_PANEL() override = default;

    // 'new ' registers for the update broadcast, 'shwn' tells the controller, 'updg'
    // calls update_from_screen; every event then goes on to the container.
    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t, EVENT &) override { return false; }
    // 'cntr' takes the value as the controller.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;

    // The broadcast: the base takes the controller again when it names 'allg' or 'cntr'.
    virtual bool update_from_screen(EVENT &event);
    // A server reply the controller passes to the shown panel; the base takes none.
    virtual bool receive_reply(int32_t code, MESSAGE &message);

    // The cached controller, or the screen's 'cntr' when none is cached yet.
    MATCH_CONTROLLER *get_controller();
    // The controller's statistics, else those of its match; none without a controller.
    MATCH_STATS *get_match_stats();
    // Caches the period to show (10 at full time, the first half for kick-off and half
    // time); true when it changed.
    bool update_period();
    // The cached period's name; false, the text untouched, for a period without one.
    bool get_period_text(RAW_STRING &text) const;
    uint8_t get_period() const { return period; }

private:
    void take_screen_controller();

    MATCH_CONTROLLER *controller = nullptr;
    uint8_t period = no_period;
};
