// What the training screens show: area levels and improvements, what an attribute owes to
// training, and the coach's comment.
#include "training_world.h"

#include "database/persons/job.h"
#include "foundation/raw_string.h"
#include "managers/training/training_schedule.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The level and improvement tests take their expected numbers from this area's weights for
// categories 0, 1 and 8, so pointing it at another area would change them all.
const uint32_t phys = training_areas::codes[0];

} // namespace

// Each test gets its own world, with one club and one first side player who has no coach yet.
// Tests that need a coach add the staff first and create the human's training entry afterwards,
// because the coach list is filled from the staff present at that moment.
class TrainingComments : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Several tests expect a report exactly once, so any left by an earlier test must go
        // first.
        clear_captured_reports();
        club = world.add_club(1);
        player = world.add_player(TRAINING_WORLD::side(club, 0));
    }

    // The text starts out empty here, so an empty result doesn't show that the call cleared it;
    // the last test checks that with a text of its own. The human may be null.
    std::string comment(HUMAN_NON_PLAYER *human)
    {
        RAW_STRING text;
        world.training.get_general_training_comment(text, human, player, TRAINING_WORLD::side(club, 0));
        return text.get_text();
    }

    TRAINING_WORLD world;
    CLUB *club = nullptr;
    ACTUAL_PLAYER *player = nullptr;
};

TEST_F(TrainingComments, LevelFormsMapToLevelsZeroToFive)
{
    // The physical area weighs Fitness 5, Ball control 1 and Reflexes 1 over half of 7.
    const struct { int8_t fitness, ball_control; int32_t form; int32_t level; } cases[] = {
        {-3, 0, -5, 0}, {-2, -2, -4, 1}, {-2, 1, -3, 1}, {-1, -1, -2, 2}, {0, 0, 0, 2},
        {0, 3, 1, 3},   {2, 0, 3, 3},    {2, 2, 4, 4},   {4, 0, 6, 4},   {4, 1, 7, 5},
    };
    // The divisor is the whole-number half of 7, which is 3, and the quotient drops its fraction:
    // Fitness 2 gives 10 / 3 = 3, and Fitness 4 gives 20 / 3 = 6. The form column is not compared;
    // it only labels a failure.
    for (const auto &c : cases) {
        TRAINING_CATEGORIES &levels = player->get_training_info().accumulated;
        // The reference reaches into the player's own record, so values from the previous row
        // would otherwise be added to this one.
        levels.clear();
        levels.values[0] = c.fitness;
        levels.values[1] = c.ball_control;
        EXPECT_EQ(world.training.get_general_training_level(player, phys), c.level) << c.form;
    }
    // All areas: the mean of the five forms. Fitness 4 gives phys 6, goal 2, defn 4,
    // attk 2 and ment 0: 14 / 5.
    TRAINING_CATEGORIES &levels = player->get_training_info().accumulated;
    levels.clear();
    levels.values[0] = 4;
    // 14 / 5 falls between forms 2 and 3. Forms 1 and 3 both map to level 3 in the table above, so
    // rounding can't change the result.
    EXPECT_EQ(world.training.get_general_training_level(player, training_areas::overall), 3);

    // The improvement is the raw weighted sum of the last change, as a signed byte.
    TRAINING_CATEGORIES &last = player->get_training_info().last_change;
    last.clear();
    last.values[0] = 2;
    last.values[8] = -1;
    // 2 * 5 - 1 * 1 = 9. Unlike the level, the sum is not divided by 3.
    EXPECT_EQ(world.training.get_general_training_improvement(player, phys), 9);
    last.values[0] = 30;
    // 30 * 5 - 1 = 149 does not fit a signed byte and wraps to -107, so a large gain reads as a
    // loss.
    EXPECT_EQ(world.training.get_general_training_improvement(player, phys), int8_t(149));

    // Without a player the level falls back to 3, the middle band, and the improvement to 0. Each
    // call leaves one report of its own.
    EXPECT_EQ(world.training.get_general_training_level(nullptr, phys), 3);
    EXPECT_EQ(world.training.get_general_training_improvement(nullptr, phys), 0);
    EXPECT_EQ(count_captured_reports("TRAINING_MANAGER::get_general_training_level() : No training info available"), 1);
    EXPECT_EQ(
        count_captured_reports("TRAINING_MANAGER::get_general_training_improvement() : No training info available"), 1);
}

TEST_F(TrainingComments, AnAttributeOwesToTrainingWhatItsCategoryBuiltUp)
{
    // Fitness at 4 built-up points has moved Acceleration (47) up two steps.
    PLAYING_DATA *data = player->get_playing_data();
    data->set_item(47, 12);
    player->get_training_info().accumulated.values[0] = 4;
    // The result is the number of steps training has added to the attribute, not its present
    // value. The checks below show that the attribute and the built-up points are unchanged after
    // the question.
    EXPECT_EQ(world.training.get_staff_improvement(player, 47), 2);
    EXPECT_EQ(data->get_item(47), 12);
    EXPECT_EQ(player->get_training_info().accumulated.values[0], 4);
    // The call does leave a trace: the last change now holds the 4 points, though the test set
    // only the accumulated value.
    EXPECT_EQ(player->get_training_info().last_change.values[0], 4);
    EXPECT_EQ(world.training.get_staff_improvement(nullptr, 47), 0);
    EXPECT_EQ(count_captured_reports("TRAINING_MANAGER::get_staff_improvement() : invalid player"), 1);
}

TEST_F(TrainingComments, APlayerWithACoachAlwaysGetsAComment)
{
    HUMAN_NON_PLAYER *human = world.add_human(club);
    world.add_staff(TRAINING_WORLD::side(club, 0), job_codes::coach, 15, 15, 15);
    world.training.create_human_training_info(human);
    TRAINING_COACH *coach = world.training.get_human_coach_list(human)->get(0);
    ASSERT_EQ(coach->schedules.get(0), TRAINING_SCHEDULE::first_team_group);
    // Coach and player are linked through the group: the player's schedule code has to be one of
    // the coach's schedules.
    player->get_training_info().schedule_code = TRAINING_SCHEDULE::first_team_group;
    // For the physical area these values give forms -8, -3, 0, 1, 6 and 11, reaching past both
    // ends of the level table. Each is tried ten times because the wording can differ from call to
    // call.
    for (const int8_t fitness : {-5, -2, 0, 1, 4, 7})
        for (int32_t run = 0; run < 10; ++run) {
            player->get_training_info().accumulated.values[0] = fitness;
            EXPECT_FALSE(comment(human).empty()) << int(fitness);
        }
}

TEST_F(TrainingComments, AScheduleThatDoesNotSuitIsRemarkedOnAboutOneTimeInThree)
{
    HUMAN_NON_PLAYER *human = world.add_human(club);
    world.add_staff(TRAINING_WORLD::side(club, 0), job_codes::coach, 15, 15, 15);
    world.training.create_human_training_info(human);
    TRAINING_COACH *coach = world.training.get_human_coach_list(human)->get(0);
    // The default share-out gave this lone coach the first team; it is removed so that the
    // goalkeepers are his one schedule.
    coach->schedules.clear(false, false);
    coach->schedules.add(TRAINING_SCHEDULE::goalkeepers_group);
    // An outfield player with the goalkeepers.
    player->get_training_info().schedule_code = TRAINING_SCHEDULE::goalkeepers_group;
    int32_t remarks = 0;
    constexpr int32_t calls = 300;
    for (int32_t i = 0; i < calls; ++i)
        remarks += comment(human).find("could use his time more productively") != std::string::npos;
    // One in three of 300 calls is 100 remarks, with a standard deviation of about 8. Limits 40
    // away on either side leave chance almost no room to fail the test.
    EXPECT_GT(remarks, 60);
    EXPECT_LT(remarks, 140);
}

TEST_F(TrainingComments, NoOneToCommentMeansNoComment)
{
    // A human whose club has no staff has an empty coach list.
    HUMAN_NON_PLAYER *human = world.add_human(club);
    // The entry itself is created even though the club has no staff, so the empty comment comes
    // from the empty coach list and not from a missing entry.
    world.training.create_human_training_info(human);
    EXPECT_EQ(comment(human), "");
    EXPECT_EQ(comment(nullptr), "");
    // Starting from a filled text shows that the call empties it even when it has no player to
    // comment on.
    RAW_STRING text("old");
    world.training.get_general_training_comment(text, human, nullptr, nullptr);
    EXPECT_STREQ(text.get_text(), "");
    EXPECT_EQ(count_captured_reports("TRAINING_MANAGER::get_general_training_comment(): no player"), 1);
}
