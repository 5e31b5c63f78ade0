// Schedule training: the weeks since a player's last update move his category levels and
// his position course; the coaches of his schedule at a human's club set the coach term.
#include "training_world.h"

#include "competitions/fixture.h"
#include "database/persons/job.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "managers/training/training_schedule.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int32_t schedule_id = 50;
constexpr int32_t other_schedule_id = 60;

// A schedule whose first n sessions train the categories by the values given: the
// category total is a third of the sessions' sum, and the figure e four times that.
TRAINING_SCHEDULE *make_schedule(int32_t id, std::initializer_list<std::pair<int32_t, int8_t>> values,
                                 int32_t sessions = 21)
{
    auto *schedule = new TRAINING_SCHEDULE(1);
    schedule->id = id;
    for (int32_t day = 1; day <= 7; ++day)
        for (int32_t slot = 0; slot < 3; ++slot) {
            auto *activity = new TRAINING_ACTIVITY(0);
            activity->display_name = RAW_STRING("Drills");
            if ((day - 1) * 3 + slot < sessions)
                for (const auto &[category, value] : values)
                    activity->categories.values[category] = value;
            schedule->set_activity(day, slot, activity);
        }
    return schedule;
}

} // namespace

class ScheduleTraining : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clear_captured_reports();
        club = world.add_club(1);
        club->set_training_code(TRAINING_SCHEDULE::first_team_group, schedule_id);
        club->set_training_code(TRAINING_SCHEDULE::reserve_team_group, other_schedule_id);
        player = world.add_player(TRAINING_WORLD::side(club, 0));
        player->get_training_info().schedule_code = TRAINING_SCHEDULE::first_team_group;
    }

    PLAYER_TRAINING_INFO &record() { return player->get_training_info(); }

    TRAINING_WORLD world;
    CLUB *club = nullptr;
    ACTUAL_PLAYER *player = nullptr;
};

TEST_F(ScheduleTraining, TheCoachTermSharesTheRatingsOfTheScheduleCoaches)
{
    world.training.add_schedule(make_schedule(schedule_id, {}));
    // A club run by the computer has no coach term at all.
    EXPECT_EQ(world.training.get_coach_term(5, schedule_id, club), 0);

    HUMAN_NON_PLAYER *human = world.add_human(club);
    TEAM *team = TRAINING_WORLD::side(club, 0);
    world.add_staff(team, job_codes::coach, 15, 10, 10);
    world.add_staff(team, job_codes::coach, 9, 10, 10);
    ASSERT_NE(world.training.create_human_training_info(human), nullptr);
    // The entry set the club's general schedules; the groups are pointed back.
    club->set_training_code(TRAINING_SCHEDULE::first_team_group, schedule_id);
    club->set_training_code(TRAINING_SCHEDULE::reserve_team_group, other_schedule_id);
    TRAINING_COACH_LIST &list = *world.training.get_human_coach_list(human);
    // Coaching Goalkeepers is the rating for Shot stopping (5); every category above 8
    // rates 1.
    const struct { std::vector<int32_t> first, second; int32_t category; int32_t term; } cases[] = {
        {{}, {}, 5, -10},
        {{TRAINING_SCHEDULE::reserve_team_group}, {}, 5, -10}, // resolves to another schedule
        {{TRAINING_SCHEDULE::first_team_group}, {}, 5, 5},
        {{schedule_id}, {}, 5, 5},                              // the id itself names it too
        {{TRAINING_SCHEDULE::first_team_group}, {}, 9, -9},
        // Two schedules halve a coach's effort, less than fully: 15 / 2.07.
        {{TRAINING_SCHEDULE::first_team_group, TRAINING_SCHEDULE::reserve_team_group}, {}, 5, -2},
        // Two coaches: (15 + 9) / 2.07.
        {{TRAINING_SCHEDULE::first_team_group}, {TRAINING_SCHEDULE::first_team_group}, 5, 1},
    };
    for (const auto &c : cases) {
        for (int32_t i = 0; i < 2; ++i) {
            TRAINING_COACH *coach = list.get(list.find_coach(team->get_coaching_staff().get(i).get()));
            coach->schedules.clear(false, false);
            for (const int32_t reference : i == 0 ? c.first : c.second)
                coach->schedules.add(reference);
        }
        EXPECT_EQ(world.training.get_coach_term(c.category, schedule_id, club), c.term)
            << c.first.size() << " " << c.second.size() << " " << c.category;
    }
}

TEST_F(ScheduleTraining, AnUpdateInTheSameWeekChangesNothingUnlessAPositionIsTrained)
{
    world.training.add_schedule(make_schedule(schedule_id, {{9, 3}}));
    record().last_change.values[0] = 3;
    record().accumulated.values[9] = 1;
    record().position_target.set_flags(0x10);
    world.training.update_player(player, 0);
    EXPECT_EQ(record().last_change.values[0], 3);
    EXPECT_EQ(record().accumulated.values[9], 1);
    EXPECT_EQ(record().last_training_day, 0);

    // Flags of the course's position make the update run, with no weeks to train.
    world.training.update_player(player, 0x10);
    EXPECT_EQ(record().last_change.values[0], 0);
    EXPECT_EQ(record().accumulated.values[9], 1);
}

TEST_F(ScheduleTraining, MissedWeeksAreMadeUpToThirty)
{
    world.training.add_schedule(make_schedule(schedule_id, {}));
    // A rate of 5 is +2 progress in every week trained; the start is below any real one
    // so that the weeks can be counted.
    record().position_target.set_flags(0x10);
    record().position_rate = 5;
    record().position_progress = -80;
    record().last_training_day = -45;
    world.training.update_player(player, 0);
    EXPECT_EQ(record().position_progress, -20);
    EXPECT_EQ(record().last_training_day, 0);
}

TEST_F(ScheduleTraining, ALearningRateOfFiveMakesThePositionNaturalInTheEighthWeek)
{
    world.training.add_schedule(make_schedule(schedule_id, {}));
    PLAYING_DATA *data = player->get_playing_data();
    record().position_target.set_flags(0x10);
    record().position_rate = 5;
    record().last_training_day = -7;
    world.training.update_player(player, 0);
    EXPECT_EQ(record().position_progress, 14);
    EXPECT_EQ(data->get_item(4), 10);
    record().last_training_day = -1;
    world.training.update_player(player, 0);
    EXPECT_EQ(record().position_progress, 16);
    EXPECT_EQ(record().position_changed, 1);
    EXPECT_EQ(data->get_item(4), PLAYING_DATA::natural_rating);
}

TEST_F(ScheduleTraining, CategoriesWithoutWeightRiseAsSoonAsTheirFigureIsAboveNothing)
{
    // Over trained (9) has weight 0, Set pieces (4) weight 10: with the same figure of 4
    // (a total of 1, no coach term at a computer's club) only the first rises.
    world.training.add_schedule(make_schedule(schedule_id, {{4, 1}, {9, 1}}, 3));
    player->get_playing_data()->set_item(64, 20); // Determination: room to rise to 6
    record().last_training_day = -30;
    world.training.update_player(player, 0);
    EXPECT_GT(record().accumulated.values[9], 0);
    EXPECT_LE(record().accumulated.values[4], 0);
    // Match fitness (10) has no figure at all and stays.
    EXPECT_EQ(record().accumulated.values[10], 0);
    EXPECT_EQ(record().last_change.values[9], record().accumulated.values[9]);
}

namespace {

// The authored week the clubs train by, read as the training folder's file is read.
TRAINING_SCHEDULE *read_authored_schedule(const char *name)
{
    std::ifstream authored(std::string(BW4_TRAINING_FOLDER) + "/" + name + ".tsc", std::ios::binary);
    std::stringstream text;
    text << authored.rdbuf();
    const FOLDER folder(FOLDER::temporary_folder);
    std::ofstream(folder.build_path("authored", ".tsc").get_text(), std::ios::binary) << text.str();
    auto *schedule = new TRAINING_SCHEDULE(1);
    FILE_STREAM in;
    const bool read = in.open(folder, "authored", ".tsc", FILE_STREAM::read_text, 0, 0) && schedule->read_text(in);
    EXPECT_TRUE(read) << name;
    schedule->id = schedule_id;
    return schedule;
}

} // namespace

TEST_F(ScheduleTraining, TheAuthoredWeeksKeepTheirPlayersSkills)
{
    // A season and a half of the General, Hard work or Technical week leaves outfield
    // men's fitness, ball control, movement, set pieces, tactics, shooting and agility no
    // lower on the whole than they began, and of the Goalkeeper week a keeper's fitness,
    // shot stopping and reflexes: a week that trains a category below its weight wears
    // every player's skills down to his floor.
    const struct
    {
        const char *name;
        bool keeper;
        std::vector<int32_t> categories;
    } weeks[] = {{"general", false, {0, 1, 2, 4, 6, 7, 8}},
                 {"hard_work", false, {0, 1, 2, 4, 6, 7, 8}},
                 {"technical", false, {0, 1, 2, 4, 6, 7, 8}},
                 {"goalkeeping", true, {0, 5, 8}}};
    for (const auto &week : weeks) {
        TRAINING_WORLD trained;
        CLUB *own = trained.add_club(1);
        own->set_training_code(TRAINING_SCHEDULE::first_team_group, schedule_id);
        trained.training.add_schedule(read_authored_schedule(week.name));
        std::vector<ACTUAL_PLAYER *> players;
        for (int32_t i = 0; i < 40; ++i) {
            ACTUAL_PLAYER *man = trained.add_player(TRAINING_WORLD::side(own, 0));
            man->get_training_info().schedule_code = TRAINING_SCHEDULE::first_team_group;
            man->get_playing_data()->set_item(64, 12);
            man->get_playing_data()->set_item(0, week.keeper ? 20 : 1);
            players.push_back(man);
        }
        for (int32_t update = 0; update < 3; ++update)
            for (ACTUAL_PLAYER *man : players) {
                man->get_training_info().last_training_day = -30;
                trained.training.update_player(man, 0);
            }
        for (const int32_t category : week.categories) {
            int32_t levels = 0;
            for (const ACTUAL_PLAYER *man : players)
                levels += man->get_training_info().accumulated.values[category];
            EXPECT_GE(levels, 0) << week.name << " " << category;
        }
    }
}

TEST_F(ScheduleTraining, MissingObjectsAreWarnedAbout)
{
    world.training.add_schedule(make_schedule(schedule_id, {}));
    FIXTURE fixture;
    world.training.update_fixture(fixture);
    world.training.update_team(nullptr);
    world.training.update_player(nullptr, 0);
    world.training.update_player(world.add_person(person_kinds::actual_non_player), 0);
    EXPECT_EQ(count_captured_reports("TRAINING_MANAGER::update_fixture() - No home team present"), 1);
    EXPECT_EQ(count_captured_reports("TRAINING_MANAGER::update_fixture() - No away team present"), 1);
    EXPECT_EQ(count_captured_reports("TRAINING_MANAGER::update_team() - No team present"), 1);
    EXPECT_EQ(count_captured_reports("TRAINING_MANAGER::update_player() : NULL person"), 1);
    EXPECT_EQ(count_captured_reports("TRAINING_MANAGER::update_player() : Not a player"), 1);

    // A fixture trains both squads; a player without a schedule is left as he is.
    CLUB *other = world.add_club(1);
    ACTUAL_PLAYER *away_player = world.add_player(TRAINING_WORLD::side(other, 0));
    away_player->get_training_info().schedule_code = schedule_id;
    away_player->get_training_info().last_training_day = -3;
    record().last_training_day = -3;
    player->get_training_info().schedule_code = 999;
    fixture.home_team = TRAINING_WORLD::side(club, 0);
    fixture.away_team = TRAINING_WORLD::side(other, 0);
    world.training.update_fixture(fixture);
    EXPECT_EQ(away_player->get_training_info().last_training_day, 0);
    EXPECT_EQ(record().last_training_day, -3);
}
