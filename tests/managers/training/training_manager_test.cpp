// A training day's change turned into attributes, and a finished position course.
#include "managers/training/training_manager.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/contract.h"
#include "database/persons/actual_persons.h"
#include "database/persons/playing_data.h"
#include "database/persons/training_info.h"
#include "managers/training/training_schedule.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Runs the training manager on one player held in memory and checks what it writes back to his
// attributes, training record and schedule. Each test gets a fresh fixture in which the attribute
// items stand at 10 and the captured reports are empty, so counts of reports belong to that test
// alone. The tests set the player's attributes, training info or index, call one manager method at
// a time and read the same objects again. Table-driven tests share the player between rows, so
// each row first overwrites the state it depends on.
class Training : public testing::Test
{
protected:
    void SetUp() override
    {
        for (int32_t item = 0; item < PLAYING_DATA::item_count; ++item)
            data.set_item(item, 10);
        player.set_playing_data(&data);
        clear_captured_reports();
    }
    // The playing data is a member of this fixture, so the player lets go of it before either is
    // destroyed.
    void TearDown() override { player.set_playing_data(nullptr); }

    TRAINING_MANAGER manager;
    // Declared before the player, so it is destroyed after him.
    PLAYING_DATA data;
    ACTUAL_PLAYER player;
};

TEST_F(Training, EverySecondPointStepsTheCategorysAttributes)
{
    // The sum of built_up and change decides the step: 1 + 1 = 2 moves an item, 2 + 1 = 3 does
    // not. A relative item at 124 would reach 130 and is held at 125; one at -120 would reach -126
    // and is held at -125.
    const struct { int32_t category; int8_t built_up; int8_t change; int32_t item; int8_t start; int8_t end; } cases[] = {
        {0, 1, 1, 47, 10, 11},     // 1 + 1 reaches a step
        {0, 2, 1, 47, 10, 10},     // 2 + 1 does not
        {0, 0, -2, 49, 10, 9},     // down a step
        {0, 0, -2, 49, 1, 1},      // not below 1
        {0, 1, 1, 47, 20, 20},     // not above 20
        {1, 1, 1, 13, 124, 125},   // relative items step by 6, up to 125
        {1, 1, 1, 13, 100, 106},
        {7, -1, -1, 14, -120, -125},
        // Handling and Positioning are relative too: an outfield man's Handling far below
        // his ability and a defender's Positioning above it step by 6 as well, never into
        // 1-20.
        {5, 1, 1, 23, -100, -94},
        {6, 0, -2, 32, 40, 34},
        {8, -1, -1, 33, 30, 24},
        {3, 1, 1, 32, 10, 10},     // team work never moves anything
    };
    for (const auto &c : cases) {
        data.set_item(c.item, c.start);
        PLAYER_TRAINING_INFO &training = player.get_training_info();
        // Without this the total left by the previous row would be added to this one's.
        training.accumulated.clear();
        training.accumulated.values[c.category] = c.built_up;
        TRAINING_CATEGORIES change;
        change.values[c.category] = c.change;
        manager.get_modified_player_data(&player, change);
        EXPECT_EQ(data.get_item(c.item), c.end) << c.category << " " << int(c.built_up) << " " << int(c.change);
        // Category 3 keeps its old total, 1 in its row, yet the day's change is still recorded in
        // last_change.
        EXPECT_EQ(training.accumulated.values[c.category], c.category == 3 ? c.built_up : c.built_up + c.change);
        EXPECT_EQ(training.last_change.values[c.category], c.change);
    }
    // Every item of the category moves.
    for (const int32_t item : {47, 52, 50, 51, 49})
        data.set_item(item, 10);
    player.get_training_info().accumulated.clear();
    TRAINING_CATEGORIES change;
    // From a total of 0, a single change of 2 is enough for a step.
    change.values[0] = 2;
    manager.get_modified_player_data(&player, change);
    for (const int32_t item : {47, 52, 50, 51, 49})
        EXPECT_EQ(data.get_item(item), 11) << item;
    EXPECT_EQ(get_captured_reports().size(), 0u);
}

TEST_F(Training, ANullPersonOrANonPlayerIsWarnedAboutAndLeftAlone)
{
    TRAINING_CATEGORIES change;
    change.values[0] = 2;
    manager.get_modified_player_data(nullptr, change);
    manager.apply_position_training(nullptr);
    // Both methods report under the same name and text, so one null call to each gives two.
    EXPECT_EQ(count_captured_reports("TRAINING_MANAGER::get_modified_player_data() : invalid staff pointer"), 2);
    ACTUAL_NON_PLAYER coach;
    manager.get_modified_player_data(&coach, change);
    manager.apply_position_training(&coach);
    EXPECT_EQ(count_captured_reports("TRAINING_MANAGER::get_modified_player_data() : invalid player data"), 2);

    // A player without playing data is passed by quietly.
    player.set_playing_data(nullptr);
    manager.get_modified_player_data(&player, change);
    // The change of 2 was not added to the total either: the call leaves before it touches the
    // training info.
    EXPECT_EQ(player.get_training_info().accumulated.values[0], 0);
    // Two null reports and two non-player reports; the quiet call adds none.
    EXPECT_EQ(get_captured_reports().size(), 4u);
}

TEST_F(Training, AFinishedCourseMakesOnePositionOrOneSideNatural)
{
    // The target is a set of flags, and a progress of 15 finishes the course while 14 does not. An
    // item of -1 means nothing may change: 0x0090 joins 0x0010 and 0x0080, each of which works
    // alone.
    const struct { uint16_t target; int16_t progress; int32_t item; } cases[] = {
        {0x0010, 15, 4},  // midfielder
        {0x0001, 20, 0},  // goalkeeper
        {0x0040, 15, 6},  // attacker
        {0x0080, 15, 10}, // left
        {0x0200, 15, 11}, // centre
        {0x0800, 15, 9},  // right
        {0x0010, 14, -1}, // not finished
        {0x0030, 15, -1}, // two positions
        {0x0090, 15, -1}, // a position and a side
        {0x0880, 15, -1}, // two sides
        {0x0100, 15, -1}, // no side the course trains
    };
    for (const auto &c : cases) {
        // A finished row leaves a 20 behind, which would fail the next row.
        for (int32_t item = 0; item < 12; ++item)
            data.set_item(item, 10);
        PLAYER_TRAINING_INFO &training = player.get_training_info();
        training.position_target.set_flags(c.target);
        training.position_progress = c.progress;
        manager.apply_position_training(&player);
        // Checks the other items as well as the trained one. With -1 no item matches, so 10 is
        // expected throughout. In a failure message std::hex applies to the item too, so item 10
        // prints as a.
        for (int32_t item = 0; item < 12; ++item)
            EXPECT_EQ(data.get_item(item), item == c.item ? 20 : 10) << std::hex << c.target << " " << item;
    }
}

TEST_F(Training, AGoalkeeperTrainsWithTheGoalkeepersAndTheSquadStatusChoosesTheTeam)
{
    CLUB club;
    TEAM first_team{0, &club, 1};
    auto *contract = new FULL_CONTRACT;
    contract->set_employer(&club);
    player.add_contract(contract);
    // At 15 the goalkeeper value decides and the status is ignored; at 14 the status does, with 1
    // and 4 giving the first team and 0, 5 and 7 the reserves.
    const struct { int32_t goalkeeper; int8_t status; int32_t group; } cases[] = {
        {15, 1, TRAINING_SCHEDULE::goalkeepers_group}, {15, 7, TRAINING_SCHEDULE::goalkeepers_group},
        {14, 1, TRAINING_SCHEDULE::first_team_group},  {14, 4, TRAINING_SCHEDULE::first_team_group},
        {1, 0, TRAINING_SCHEDULE::reserve_team_group}, {1, 5, TRAINING_SCHEDULE::reserve_team_group},
        {1, 7, TRAINING_SCHEDULE::reserve_team_group},
    };
    for (const auto &c : cases) {
        data.set_item(0, int8_t(c.goalkeeper));
        contract->set_squad_status(c.status);
        // Overwrites the group from the previous row, so a call that wrote nothing could not pass
        // on it.
        player.get_training_info().schedule_code = 1;
        manager.assign_player_training_schedule(&player, &first_team);
        EXPECT_EQ(player.get_training_info().schedule_code, c.group) << c.goalkeeper << " " << int(c.status);
    }
    // Without a contract with the team his status counts as none.
    TEAM elsewhere{0, nullptr, 1};
    data.set_item(0, 1);
    manager.assign_player_training_schedule(&player, &elsewhere);
    EXPECT_EQ(player.get_training_info().schedule_code, TRAINING_SCHEDULE::reserve_team_group);
    manager.assign_player_training_schedule(&player, nullptr);
    EXPECT_EQ(count_captured_reports("TRAINING_MANAGER::assign_player_training_schedule() - no team"), 1);
}

TEST_F(Training, EachPlayerDevelopsOnFiveDaysSeventyApart)
{
    // The rows start at the index rounded down to ten and step by 70, wrapping at 350: 127 starts
    // at 120, and 330 + 70 = 400 becomes 50. 355 rounds to 350, which wraps to 0, so it shares the
    // days of index 0.
    const struct { int32_t index; int32_t days[5]; } cases[] = {
        {0, {0, 70, 140, 210, 280}},
        {355, {0, 70, 140, 210, 280}},
        {349, {340, 60, 130, 200, 270}},
        {127, {120, 190, 260, 330, 50}},
    };
    for (const auto &c : cases) {
        player.set_index(c.index);
        std::string days;
        // Going through the whole year also catches a development day too many.
        for (int32_t day = 0; day < 365; ++day)
            if (manager.is_development_day(day, &player))
                days += std::to_string(day) + " ";
        std::string expected;
        // A row lists its days from the starting day on, but the scan meets them in calendar
        // order, so a sorted copy is compared.
        std::vector<int32_t> sorted(std::begin(c.days), std::end(c.days));
        std::sort(sorted.begin(), sorted.end());
        for (const int32_t day : sorted)
            expected += std::to_string(day) + " ";
        EXPECT_EQ(days, expected) << c.index;
    }
    player.set_index(-1);
}

} // namespace
