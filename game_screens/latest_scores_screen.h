// Screen 54: the scores of the day's matches as they are played, of every competition or
// of one. The screen is thin: its match controller, in its latest-scores mode, takes every
// reply of the match server, and every five seconds the screen tells its latest scores
// panel ('mlsp') to update. It asks for no data of its own.
#pragma once

#include "game_screens/match_controller.h"
#include "game_screens/xml_based_screen.h"
#include "platform/timers.h"

#include <cstdint>

class COMP;
class MESSAGE;

class LATEST_SCORES_SCREEN : public XML_BASED_SCREEN
{
public:
    static constexpr uint32_t screen_id = 54;
    static constexpr uint32_t panel_id = 0x6D6C7370u;      // 'mlsp'
    static constexpr uint32_t update_event = 0x706E7570u;  // 'pnup'
    // The screen property the panels find the controller under.
    static constexpr uint32_t controller_key = 0x636E7472u; // 'cntr'
    static constexpr int32_t update_period = 5000;

    // None for every competition.
    explicit LATEST_SCORES_SCREEN(COMP *competition);
    // From the history or the server: the competition.
    explicit LATEST_SCORES_SCREEN(MESSAGE &arguments);
    // The controller lets go of the screen first.
    ~LATEST_SCORES_SCREEN() override;

    void get_layout_name(TYPED_VALUE &value) const override;
    void write_request(MESSAGE &message) override;
    // The scores come through the panel and the controller: never waited for.
    bool ensure_data_requested() override { return data_arrived; }
    // Every reply goes to the controller as it came.
    void read_data(int32_t code, MESSAGE &message) override;
    bool handle_event(uint32_t type, EVENT &event) override;
    void build_contents() override {}

    COMP *get_competition() const { return competition; }
    const MATCH_CONTROLLER &get_controller() const { return controller; }
    const TICK_TIMER &get_update_timer() const { return update_timer; }

private:
    void set_up_controller();
    void run_update_step();

    MATCH_CONTROLLER controller;
    COMP *competition = nullptr;
    bool data_arrived = true;
    TICK_TIMER update_timer;
};
