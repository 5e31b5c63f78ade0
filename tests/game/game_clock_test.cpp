#include "game/game.h"

#include "game_fixture.h"
#include "foundation/random.h"
#include "game/shared_screen_state.h"
#include "game/screen_factory.h"
#include "match/matchday_manager.h"
#include "screen_framework/screen_server.h"

#include <gtest/gtest.h>

using game_fixture::date_at;
using game_fixture::events;
using game_fixture::window_key;

namespace {

class GameClock : public game_fixture::GAME_TEST
{
protected:
    // One local window that has confirmed the current mark and pressed continue.
    void start_running(const QV_DATE &now = date_at(1, 6, 2003, 0))
    {
        start(now);
        add_window(-1, 1);
        game.set_manager_ready(window_key(-1, 1), 1, nullptr, 0, 0, 0, nullptr);
        acknowledge(-1, 1);
        ASSERT_TRUE(game.is_running());
    }

    // The clock ticks broadcast since the events were last cleared, as time codes.
    std::vector<int32_t> time_codes_seen_by(uint8_t process)
    {
        std::vector<int32_t> codes;
        for (const game_fixture::EVENT &event : events())
            if (event.process == process && event.kind == process_events::clock_tick)
                codes.push_back(event.time_code);
        return codes;
    }

    // Runs whole steps, confirming every mark, until the clock reaches the date.
    void run_until(const QV_DATE &date)
    {
        for (int steps = 0; steps < 4000 && now().get_value() < date.get_value(); ++steps) {
            acknowledge_all();
            ASSERT_NE(ticks_until_clock_moves(), 0) << "the clock stopped";
        }
    }

    game_fixture::EVENT_RECORDER early{3};
    game_fixture::EVENT_RECORDER late{20};
};

} // namespace

TEST_F(GameClock, EachStepRunsFromOneSixHourMarkToTheNext)
{
    start_running();
    const struct
    {
        uint8_t slot;
        size_t broadcasts;
    } steps[] = {{1, 1}, {25, 24}, {49, 24}, {0, 24}, {1, 1}};
    for (const auto &step : steps) {
        events().clear();
        acknowledge_all();
        EXPECT_EQ(ticks_until_clock_moves(), 4);
        EXPECT_EQ(now().get_slot(), step.slot);
        EXPECT_EQ(time_codes_seen_by(3).size(), step.broadcasts) << +step.slot;
    }
    EXPECT_EQ(now().get_value(), date_at(2, 6, 2003, 1).get_value());
}

TEST_F(GameClock, EverySlotIsBroadcastToEveryProcessInIdOrder)
{
    start_running(date_at(1, 6, 2003, 1));
    events().clear();
    acknowledge_all();
    ASSERT_NE(ticks_until_clock_moves(), 0);
    std::vector<int32_t> expected;
    for (int32_t hour = 6; hour < 12; ++hour)
        for (int32_t minutes : {15, 30, 45, 60})
            expected.push_back(minutes == 60 ? (hour + 1) * 100 : hour * 100 + minutes);
    EXPECT_EQ(time_codes_seen_by(3), expected);
    EXPECT_EQ(time_codes_seen_by(20), expected);
    // Slot by slot, the lower id first.
    ASSERT_EQ(events().size(), 2 * expected.size());
    for (size_t i = 0; i < events().size(); i += 2) {
        EXPECT_EQ(events()[i].process, 3);
        EXPECT_EQ(events()[i + 1].process, 20);
        EXPECT_EQ(events()[i].time_code, events()[i + 1].time_code);
    }
    EXPECT_TRUE(game.has_unsaved_changes());
}

TEST_F(GameClock, HoldsAtAMarkUntilEveryWindowAcknowledgesItsTimeCode)
{
    start(date_at(1, 6, 2003, 1));
    add_window(-1, 1);
    add_window(-1, 2);
    game.set_manager_ready(window_key(-1, 1), 1, nullptr, 0, 0, 0, nullptr);
    game.set_manager_ready(window_key(-1, 2), 1, nullptr, 0, 0, 0, nullptr);
    // Every game state sent at a mark asks for a new confirmation.
    acknowledge_all();
    ASSERT_NE(ticks_until_clock_moves(), 0);
    ASSERT_EQ(now().get_slot(), 25);
    take_replies();

    // The mark's game state went to both windows; neither has answered yet.
    EXPECT_EQ(game.get_acknowledged_windows(), 0);
    EXPECT_EQ(ticks_until_clock_moves(), 0);
    // A wrong time code does not count, nor does a second answer of one window.
    game.acknowledge_mark(window_key(-1, 1), 1215);
    game.acknowledge_mark(window_key(-1, 1), 1200);
    game.acknowledge_mark(window_key(-1, 1), 1200);
    EXPECT_EQ(game.get_acknowledged_windows(), 1);
    EXPECT_EQ(ticks_until_clock_moves(), 0);
    game.acknowledge_mark(window_key(-1, 9), 1200);
    EXPECT_EQ(ticks_until_clock_moves(), 0);
    game.acknowledge_mark(window_key(-1, 2), 1200);
    EXPECT_NE(ticks_until_clock_moves(), 0);
    EXPECT_EQ(now().get_slot(), 49);
}

TEST_F(GameClock, GameStateCarriesTheClockToEveryWindow)
{
    start_running(date_at(1, 6, 2003, 1));
    take_replies();
    acknowledge_all();
    ASSERT_NE(ticks_until_clock_moves(), 0);
    const std::vector<game_fixture::REPLY> sent = take_replies();
    ASSERT_EQ(count_code(sent, game_server_codes::game_state), 1);
    for (const game_fixture::REPLY &reply : sent) {
        if (reply.code != game_server_codes::game_state)
            continue;
        // Running, the window ready, no humans, then the date-time as it packs itself.
        QVOS_MSG expected;
        expected.write_char(1);
        expected.write_char(1);
        expected.write_short(0);
        expected.write_short(0);
        date_at(1, 6, 2003, 25).pack(expected);
        EXPECT_EQ(reply.body,
                  std::vector<uint8_t>(expected.get_body(), expected.get_body() + expected.get_length()));
    }
}

TEST_F(GameClock, MovesOnlyOnEveryFourthIdleCallWhileRunning)
{
    start(date_at(1, 6, 2003, 1));
    add_window(-1, 1);
    acknowledge_all();
    // Stopped, the clock never moves.
    EXPECT_EQ(ticks_until_clock_moves(), 0);
    game.set_manager_ready(window_key(-1, 1), 1, nullptr, 0, 0, 0, nullptr);
    acknowledge_all();
    // Those idle calls counted nothing while stopped.
    EXPECT_EQ(ticks_until_clock_moves(), 4);
    acknowledge_all();
    EXPECT_EQ(ticks_until_clock_moves(), 4);
}

TEST_F(GameClock, TwoWindowsStartTheClockOnlyWhenBothAreReadyAndTellItOnce)
{
    start();
    add_window(-1, 1);
    add_window(-1, 2);
    events().clear();
    game.set_manager_ready(window_key(-1, 1), 1, nullptr, 0, 0, 0, nullptr);
    EXPECT_FALSE(game.is_running());
    EXPECT_EQ(game.get_ready_windows(), 1);
    game.set_manager_ready(window_key(-1, 2), 1, nullptr, 0, 0, 0, nullptr);
    EXPECT_TRUE(game.is_running());
    game.set_manager_ready(window_key(-1, 2), 1, nullptr, 0, 0, 0, nullptr);
    EXPECT_EQ(count_events(process_events::game_time_started, 3), 1);
    // The target lies a day behind, so reaching it never ends the run.
    EXPECT_EQ(game.get_target().get_value(), date_at(31, 5, 2003, 0).get_value());
    const std::vector<game_fixture::REPLY> sent = take_replies();
    // Every ready change asks the game status windows to refresh.
    EXPECT_GE(count_code(sent, game_server_codes::refresh), 3);
    EXPECT_EQ(count_code(sent, game_server_codes::client_state),
              count_code(sent, game_server_codes::continue_state));
}

TEST_F(GameClock, AStopWhileRunningClearsEveryReadyFlag)
{
    start_running();
    add_window(-1, 2);
    game.set_manager_ready(window_key(-1, 2), 1, nullptr, 0, 0, 0, nullptr);
    ASSERT_TRUE(game.is_running());
    ASSERT_EQ(game.get_ready_windows(), 2);
    EXPECT_FALSE(game.set_manager_ready(window_key(-1, 1), 0, nullptr, 0, 0, 0, nullptr));
    EXPECT_FALSE(game.is_running());
    EXPECT_EQ(game.get_ready_windows(), 0);
    EXPECT_FALSE(game.get_window(1)->ready);
    // reset_ready_flags clears the request once the windows are told; the flag is set after.
    EXPECT_TRUE(game.is_stop_requested());
    // A request for a window the game does not know changes nothing.
    EXPECT_FALSE(game.set_manager_ready(window_key(4, 1), 1, nullptr, 0, 0, 0, nullptr));
}

TEST_F(GameClock, ReachingTheTargetStopsTheRun)
{
    start_running(date_at(1, 6, 2003, 49));
    game.pause();
    game.stop_at_next_slot();
    EXPECT_EQ(game.get_target().get_value(), date_at(1, 6, 2003, 50).get_value());
    // The match day lets the clock go again: it stops one slot later.
    GAME_TEST_ACCESS::set_in_progress(game);
    game.run_to_date(nullptr);
    EXPECT_FALSE(game.is_paused());
    acknowledge_all();
    ASSERT_NE(ticks_until_clock_moves(), 0);
    EXPECT_EQ(now().get_slot(), 50);
    EXPECT_FALSE(game.is_running());
    EXPECT_EQ(game.get_ready_windows(), 0);
}

TEST_F(GameClock, RunningToADateIgnoresResetsAndCarriesOnAtTheTarget)
{
    start_running(date_at(1, 6, 2003, 1));
    GAME_TEST_ACCESS::set_in_progress(game);
    game.pause();
    const QV_DATE target = date_at(1, 6, 2003, 10);
    game.run_to_date(&target);
    EXPECT_TRUE(game.is_running_to_date());
    EXPECT_FALSE(game.is_paused());
    game.reset_ready_flags(true, 0);
    EXPECT_TRUE(game.is_running());
    EXPECT_EQ(game.get_ready_windows(), 1);

    acknowledge_all();
    ASSERT_NE(ticks_until_clock_moves(), 0);
    // No matches pending at the target: the run goes on as after a continue.
    EXPECT_FALSE(game.is_running_to_date());
    EXPECT_TRUE(game.is_running());
    EXPECT_EQ(now().get_slot(), 25);
}

TEST_F(GameClock, MatchesPendingAtTheTargetHoldTheClock)
{
    // A match day whose batch stays open.
    struct OPEN_MATCHDAY : MATCHDAY_MANAGER
    {
        bool is_batch_open() const override { return true; }
    } matchday;
    start_running(date_at(1, 6, 2003, 1));
    GAME_TEST_ACCESS::set_in_progress(game);
    const QV_DATE target = date_at(1, 6, 2003, 3);
    game.run_to_date(&target);
    acknowledge_all();
    ASSERT_NE(ticks_until_clock_moves(), 0);
    EXPECT_EQ(now().get_slot(), 3);
    EXPECT_FALSE(game.is_running());
    EXPECT_EQ(game.get_ready_windows(), 0);

    // A pause with matches pending stops a running clock too and holds it.
    game.set_manager_ready(window_key(-1, 1), 1, nullptr, 0, 0, 0, nullptr);
    ASSERT_TRUE(game.is_running());
    game.pause();
    EXPECT_TRUE(game.is_paused());
    EXPECT_FALSE(game.is_running());
}

TEST_F(GameClock, AutosaveFallsAWeekOnAndAgainAWeekAfterTheSave)
{
    start_running(date_at(1, 6, 2003, 1));
    GAME_TEST_ACCESS::set_in_progress(game);
    game.set_auto_save(1);
    ASSERT_EQ(game.get_next_autosave_date().get_value(), date_at(8, 6, 2003, 0).get_value());
    run_until(date_at(8, 6, 2003, 0));
    EXPECT_EQ(now().get_value(), date_at(8, 6, 2003, 0).get_value());
    // The save began on reaching the date and moved the next one a week on.
    EXPECT_EQ(game.get_deferred_command(), 2);
    EXPECT_EQ(game.get_next_autosave_date().get_value(), date_at(15, 6, 2003, 0).get_value());
}

TEST_F(GameClock, AnyReadyByteButZeroPressesContinueOnce)
{
    SCREEN_SERVER server;
    server.set_screen_factory(create_screen);
    start();
    set_client_tracking(true);
    // A -981 request as a window sends it: its head, then the ready byte.
    const auto press = [&](uint32_t window, uint8_t ready) {
        QVOS_MSG request;
        request.write_unsigned_long(window);
        request.write_unsigned_long(1);
        request.write_unsigned_long(6);
        request.write_long(game_request_codes::set_ready);
        request.write_char(ready);
        server.receive_message(request, process_ids::screen_client_manager, -1);
    };
    press(1, 0);
    press(2, 0);
    ASSERT_EQ(game.get_window_count(), 2);
    for (uint8_t ready : {1, 2, 0xFF, 2}) {
        press(1, ready);
        EXPECT_EQ(game.find_window(window_key(-1, 1))->ready, 1) << int(ready);
        EXPECT_EQ(game.get_ready_windows(), 1) << int(ready);
        EXPECT_FALSE(game.is_running()) << int(ready);
    }
    press(2, 0x80);
    EXPECT_EQ(game.get_ready_windows(), 2);
    EXPECT_TRUE(game.is_running());
    press(1, 0);
    EXPECT_EQ(game.get_ready_windows(), 0);
    EXPECT_FALSE(game.is_running());
}

TEST_F(GameClock, HasWorkWhileTheClockRunsOrACommandWaits)
{
    start();
    add_window(-1, 1);
    game.tick();
    game.tick();
    game.tick();
    EXPECT_FALSE(game.has_work());
    game.set_manager_ready(window_key(-1, 1), 1, nullptr, 0, 0, 0, nullptr);
    EXPECT_TRUE(game.has_work());
    game.set_manager_ready(window_key(-1, 1), 0, nullptr, 0, 0, 0, nullptr);
    for (int i = 0; i < 3; ++i)
        game.tick();
    EXPECT_FALSE(game.has_work());
}

TEST_F(GameClock, FreshGeneratorsTakeTheSlotsPairsInTurnWhateverChangedBetween)
{
    // Each pair is the seed's, the slot's and the count's, however the last one was taken:
    // a load or a new game may change any of them between two generators.
    start();
    const uint32_t first_slot = now().get_value();
    const uint32_t next_slot = date_at(1, 6, 2003, 1).get_value();
    const struct
    {
        uint32_t seed;
        int32_t counter;
        bool next_slot;
        const char *change;
    } cases[] = {
        {77, 5, false, "the first pair"},
        {78, 8, false, "another seed at the count the last take looked ahead to"},
        {78, 11, true, "another slot at that count"},
        {78, 20, true, "a count further on"},
        {78, 3, true, "a count back"},
        {78, 13, true, "a count among those the takes before looked ahead to"},
    };
    for (const auto &step : cases) {
        database.set_current_date(step.next_slot ? date_at(1, 6, 2003, 1) : date_at(1, 6, 2003, 0));
        GAME_TEST_ACCESS::set_fresh_pairs(game, step.seed, step.counter);
        const uint32_t slot = step.next_slot ? next_slot : first_slot;
        // Eight in a row, each the next count's, past the pairs worked out ahead.
        for (int32_t k = 0; k < 8; ++k) {
            RANDOM_SEED pair;
            ASSERT_TRUE(game.take_fresh_random_seed(pair)) << step.change;
            const RANDOM_SEED expected = mix_random_seed(step.seed, slot, static_cast<uint32_t>(step.counter + k));
            EXPECT_EQ(pair.first, expected.first) << step.change << " " << k;
            EXPECT_EQ(pair.second, expected.second) << step.change << " " << k;
        }
    }
}
