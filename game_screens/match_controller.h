// The watching side of a match on a client: the match screens own one and publish it on
// their screen as 'mctm', and the match clock of the bars reads its copy of the match.
// Until the viewer arrives it keeps what it was set up with, drops the match server's
// replies and plays nothing.
#pragma once

#include "match/match.h"
#include "platform/timers.h"
#include "widgets/event_handler.h"

#include <cstdint>

class COMP;
class MATCH_STATS;
class MESSAGE;
class SCREEN;

class MATCH_CONTROLLER : public EVENT_HANDLER
{
public:
    static constexpr uint32_t category_code = 0x6D63746Cu; // 'mctl'
    // The screen property the controller is published under.
    static constexpr uint32_t screen_key = 0x6D63746Du; // 'mctm'

    MATCH_CONTROLLER() = default;
    ~MATCH_CONTROLLER() override = default;
    MATCH_CONTROLLER(const MATCH_CONTROLLER &) = delete;
    MATCH_CONTROLLER &operator=(const MATCH_CONTROLLER &) = delete;

    // Keeps the fixture (its two halves; -2 and -2 is the latest scores' own mode), the
    // byte, the screen and the competition.
    void set_up(int32_t fixture_first, int32_t fixture_second, uint8_t byte, SCREEN *screen, COMP *comp);
    // The match server's replies for the screen; none is understood yet.
    void handle_reply(int32_t code, MESSAGE &message);
    // Before destruction: the controller lets go of its screen.
    void shut_down();

    bool handle_event(uint32_t type, EVENT &event) override { return false; }
    uint32_t get_category() const override { return category_code; }

    // The play states panels test.
    static constexpr int32_t play_state_full_time = 5;
    static constexpr uint32_t highlights_panel = 0x68696C67u; // 'hilg'

    // A match panel was shown: a new code becomes the shown one and, unless it is the
    // highlights panel, the last one too; a repeat changes nothing.
    void panel_shown(uint32_t code);
    uint32_t get_shown_panel() const { return shown_panel; }
    uint32_t get_last_panel() const { return last_panel; }
    // The statistics the controller holds, or none.
    MATCH_STATS *get_match_stats() const { return stats; }
    void set_match_stats(MATCH_STATS *held) { stats = held; }
    // The match object the panels read, none until there is one.
    MATCH *get_match_object() { return &match; }
    const MATCH *get_match_object() const { return &match; }
    int32_t get_play_state() const { return play_state; }
    void set_play_state(int32_t state) { play_state = state; }

    // ---- Local playback of each session step ----
    // The step modes.
    static constexpr uint8_t step_play = 1;
    static constexpr uint8_t step_skip = 2;
    static constexpr uint8_t step_commentary = 3;
    // The most ticks one skip step runs.
    static constexpr int32_t skip_ticks = 40;

    // The session speed as the pacing uses it: 0, negative or not finite counts as 1.0.
    static double pacing_speed(double speed);
    // Milliseconds a skip step of n ticks is shown for at a session speed.
    static int32_t skip_step_period(int32_t ticks, double speed);
    // Milliseconds a played step of n ticks is shown for at a replay speed (1-5).
    static int32_t play_step_period(int32_t ticks, uint8_t replay_speed);
    // The clock from the match's state: period code (0-5), whole minutes and seconds.
    void get_clock(uint8_t &period, int32_t &minutes, int32_t &seconds) const;
    // Brings the copy of the match up to a step's start tick, single ticks at a time,
    // stopping where a tick runs no further (a start past the match's end), and keeps
    // the step's ticks.
    void advance_to(int32_t start, int32_t target);
    // One step of play in the current step mode; answers the ticks run.
    int32_t step_match();
    // The step's target is reached.
    bool target_reached() const;
    void set_step_mode(uint8_t mode) { step_mode = mode; }
    uint8_t get_step_mode() const { return step_mode; }
    void set_speed(double value) { speed = value; }
    void set_replay_speed(uint8_t value) { replay_speed = value; }
    int32_t get_start_tick() const { return start_tick; }
    int32_t get_target_tick() const { return target_tick; }
    bool is_first_step_pending() const { return first_step_pending; }
    const TICK_TIMER &get_step_timer() const { return step_timer; }

    const MATCH &get_match() const { return match; }
    MATCH &get_match() { return match; }
    int32_t get_fixture_first() const { return fixture_first; }
    int32_t get_fixture_second() const { return fixture_second; }
    uint8_t get_byte() const { return byte; }
    SCREEN *get_screen() const { return screen; }
    COMP *get_comp() const { return comp; }
    // Set up for no single fixture: the day's latest scores, for which it sends nothing.
    bool is_latest_scores() const { return fixture_first == -2 && fixture_second == -2; }

private:
    MATCH match;
    int32_t fixture_first = -2;
    int32_t fixture_second = -2;
    uint8_t byte = 0;
    SCREEN *screen = nullptr;
    COMP *comp = nullptr;
    MATCH_STATS *stats = nullptr;
    int32_t play_state = 0;
    uint32_t shown_panel = 0;
    uint32_t last_panel = 0;
    uint8_t step_mode = step_skip;
    double speed = 1.0;
    uint8_t replay_speed = 3;
    int32_t start_tick = 0;
    int32_t target_tick = 0;
    bool first_step_pending = false;
    TICK_TIMER step_timer;
};
