// The injury process's daily pass: recoveries, contagion and the random injuries.
#include "injury_world.h"

#include "database/persons/official.h"
#include "foundation/message.h"
#include "foundation/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace injury_world;

class InjuryPass : public InjuryWorld
{
protected:
    void tick(int16_t time_code)
    {
        QVOS_MSG event;
        event.write_short(time_code);
        event.seek(0);
        manager.receive_process_event(process_events::clock_tick, &event);
    }

    RECOVERY *schedule(int32_t person, uint8_t slot, int16_t light_days, int16_t full_days)
    {
        auto *recovery = new RECOVERY;
        recovery->person = person;
        recovery->injury_slot = slot;
        recovery->light_training_date = today().add_days(light_days);
        recovery->full_training_date = today().add_days(full_days);
        return recovery;
    }

    // An injury of the player that began the given days ago and lasts the days.
    PLAYER_INJURY *give_injury(ACTUAL_PLAYER *player, int32_t type, int16_t ago, int16_t days)
    {
        auto *injury = new PLAYER_INJURY;
        injury->set_injury(dynamic_cast<INJURY *>(database.get_table(table_ids::injuries)->get_record(type)));
        injury->injury_date = today().subtract_days(ago);
        injury->days_out = days;
        injury->light_training_day = days;
        player->get_injury_status();
        EXPECT_TRUE(player->add_injury(injury));
        return injury;
    }

    // The draws the manager's generator made since it was seeded with the pair.
    static int32_t draws_since(const RANDOM_SEED &seed, INJURY_MANAGER &manager)
    {
        RANDOM probe(seed);
        const int32_t next = manager.get_random().get_number(1 << 30);
        for (int32_t n = 0; n < 10000; ++n)
            if (probe.get_number(1 << 30) == next)
                return n;
        return -1;
    }
};

// Only the new day's tick of a game in progress runs the pass.
TEST_F(InjuryPass, OnlyTheNewDayOfAGameInProgress)
{
    manager.get_light_training().add(schedule(-1, 0, 0, 3));
    tick(0);
    EXPECT_EQ(manager.get_light_training().get_count(), 1) << "no game in progress";
    GAME_TEST_ACCESS::set_in_progress(game);
    tick(1);
    EXPECT_EQ(manager.get_light_training().get_count(), 1) << "not the day's first tick";
    tick(0);
    EXPECT_EQ(manager.get_light_training().get_count(), 0);
    EXPECT_EQ(manager.get_full_training().get_count(), 1);
}

// A due light-training entry moves on even when its player is gone, and is dropped on its
// full-training date.
TEST_F(InjuryPass, RecoveriesOfAGonePlayerAreDroppedWhenDue)
{
    manager.get_light_training().add(schedule(57, 0, 0, 3));
    manager.get_light_training().add(schedule(57, 0, 1, 3));
    manager.process_recoveries();
    EXPECT_EQ(manager.get_light_training().get_count(), 1) << "not due yet";
    ASSERT_EQ(manager.get_full_training().get_count(), 1);
    set_today(today().add_days(3));
    manager.process_recoveries();
    EXPECT_EQ(manager.get_light_training().get_count(), 0);
    EXPECT_EQ(manager.get_full_training().get_count(), 0);
}

// A human's player back in light training after more than 120 days, and in full training
// after more than 21, makes news; shorter injuries and computer clubs do not.
TEST_F(InjuryPass, ReturnsToTrainingMakeNewsAfterLongInjuries)
{
    const int32_t type = add_type(10, 1, 10, 5, 0, 50);
    const struct {
        bool human;
        int16_t days;
        int light_news;
        int full_news;
    } cases[] = {{true, 120, 0, 1}, {true, 121, 1, 1}, {true, 21, 0, 0}, {true, 22, 0, 1}, {false, 200, 0, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.days);
        news.sent.clear();
        first->set_manager(nullptr);
        if (c.human)
            make_human_managed();
        ACTUAL_PLAYER *player = add_player(first);
        // Back tomorrow by his injury, today by the schedule.
        give_injury(player, type, int16_t(c.days - 1), c.days);
        manager.get_light_training().add(schedule(player->get_index(), 0, 0, 0));
        manager.process_recoveries();
        EXPECT_EQ(news.count(INJURY_LIGHT_TRAINING_NEWS::kind), c.light_news);
        EXPECT_EQ(news.count(INJURY_FULL_TRAINING_NEWS::kind), c.full_news);
        EXPECT_FALSE(player->is_injured());
        EXPECT_EQ(manager.get_full_training().get_count(), 0);
    }
}

// A player hurt twice: the first injury heals while the second still waits for light
// training; the second moves up to the first place and still ends on its own date.
TEST_F(InjuryPass, ASecondInjuryWaitingForLightTrainingEndsOnItsDateWhenTheFirstHeals)
{
    const int32_t type = add_type(10, 1, 10, 5, 0, 50);
    ACTUAL_PLAYER *player = add_player(first);
    give_injury(player, type, 4, 5);
    PLAYER_INJURY *second = give_injury(player, type, 0, 10);
    second->light_training_day = 6;
    manager.get_full_training().add(schedule(player->get_index(), 0, 1, 1));
    manager.get_light_training().add(schedule(player->get_index(), 1, 6, 10));
    set_today(today().add_days(1));
    manager.process_recoveries();
    ASSERT_EQ(player->get_injury_count(), 1);
    ASSERT_EQ(player->get_injury(0), second);
    ASSERT_EQ(manager.get_light_training().get_count(), 1);
    EXPECT_EQ(manager.get_light_training().get(0)->injury_slot, 0);
    set_today(today().add_days(10));
    manager.process_recoveries();
    EXPECT_FALSE(player->is_injured());
    EXPECT_EQ(manager.get_light_training().get_count(), 0);
    EXPECT_EQ(manager.get_full_training().get_count(), 0);
}

// A danger date older than five days infects nobody and goes.
TEST_F(InjuryPass, OldDangerDatesAreDropped)
{
    add_type(1, 0, 10, 2, 0, 50);
    const int32_t flu = add_type(2, 0, 10, 5, 0, 50);
    for (int32_t i = 0; i < 5; ++i)
        add_player(first)->get_injury_status();
    for (int32_t ago : {6, 7}) {
        auto *danger = new INJURY_DANGER_DATE;
        danger->date = today().subtract_days(int16_t(ago));
        danger->injury = flu;
        danger->club = club->get_index();
        manager.get_danger_dates().add(danger);
    }
    const RANDOM_SEED seed = manager.get_random().get_seed();
    manager.process_injury_danger_dates();
    EXPECT_EQ(manager.get_danger_dates().get_count(), 0);
    EXPECT_EQ(draws_since(seed, manager), 0);
}

// Persons who are no players are drawn again without counting, but at most ten times a
// turn, so a world without players ends its pass.
TEST_F(InjuryPass, TheRandomPassCountsItsTurnsAndEnds)
{
    for (int32_t i = 0; i < 20; ++i)
        add(table_ids::persons, new OFFICIAL);
    RANDOM_SEED seed = manager.get_random().get_seed();
    manager.process_random_injuries();
    EXPECT_EQ(draws_since(seed, manager), 100);
}

// Free agents count: each of the ten turns takes one draw and passes him over.
TEST_F(InjuryPass, AWorldOfFewPlayersGetsTenTurns)
{
    for (int32_t i = 0; i < 20; ++i)
        add_player(nullptr);
    const RANDOM_SEED seed = manager.get_random().get_seed();
    manager.process_random_injuries();
    EXPECT_EQ(draws_since(seed, manager), 10);
}


// A recovery goes where a stable sort by its list's date would put it: after the entries
// of the same date already there. A list that is out of order (a file may give one) is
// sorted whole, as before.
TEST_F(InjuryPass, RecoveriesAreScheduledInDateOrderAfterTheirEquals)
{
    // By light-training day and full-training day; the slot tells them apart.
    const struct {
        int16_t light;
        int16_t full;
    } added[] = {{5, 9}, {2, 9}, {5, 7}, {0, 4}, {2, 12}, {9, 9}, {5, 9}, {3, 3}, {0, 6}, {4, 4}};
    ACTUAL_PLAYER *player = add_player(first);
    std::vector<RECOVERY> expected_light;
    std::vector<RECOVERY> expected_full;
    uint8_t slot = 0;
    for (const auto &a : added) {
        PLAYER_INJURY injury;
        injury.injury_date = today();
        injury.light_training_day = a.light;
        injury.days_out = a.full;
        injury.list_position = slot;
        ASSERT_TRUE(manager.add_recovery(player, &injury));
        RECOVERY r;
        r.injury_slot = slot++;
        r.light_training_date = today().add_days(a.light);
        r.full_training_date = today().add_days(a.full);
        (a.light < a.full ? expected_light : expected_full).push_back(r);
    }
    std::stable_sort(expected_light.begin(), expected_light.end(), [](const RECOVERY &a, const RECOVERY &b) {
        return a.light_training_date.is_before(b.light_training_date);
    });
    std::stable_sort(expected_full.begin(), expected_full.end(), [](const RECOVERY &a, const RECOVERY &b) {
        return a.full_training_date.is_before(b.full_training_date);
    });
    const auto slots = [](auto &list) {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < list.get_count(); ++i)
            out.push_back(list.get(i)->injury_slot);
        return out;
    };
    const auto expected_slots = [](const std::vector<RECOVERY> &list) {
        std::vector<int32_t> out;
        for (const RECOVERY &r : list)
            out.push_back(r.injury_slot);
        return out;
    };
    EXPECT_EQ(slots(manager.get_light_training()), expected_slots(expected_light));
    EXPECT_EQ(slots(manager.get_full_training()), expected_slots(expected_full));

    // Out of order by hand: the next recovery sorts the whole list.
    auto &full = manager.get_full_training();
    full.clear(true, true);
    full.add(schedule(player->get_index(), 20, 8, 8));
    full.add(schedule(player->get_index(), 21, 3, 3));
    full.add(schedule(player->get_index(), 22, 8, 8));
    PLAYER_INJURY injury;
    injury.injury_date = today();
    injury.light_training_day = 3;
    injury.days_out = 3;
    injury.list_position = 23;
    ASSERT_TRUE(manager.add_recovery(player, &injury));
    EXPECT_EQ(slots(full), (std::vector<int32_t>{21, 23, 20, 22}));
}

} // namespace
