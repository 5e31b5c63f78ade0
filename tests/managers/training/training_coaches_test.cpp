// A human manager's training entry: the coach list kept in step with the club's staff, the
// default coach schedules, and the entry's place in the saved game.
#include "training_world.h"

#include "database/persons/job.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "managers/training/training_schedule.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using GROUPS = std::vector<std::vector<int32_t>>;

GROUPS schedules_of(const TRAINING_COACH_LIST &list)
{
    GROUPS groups;
    for (int32_t i = 0; i < list.get_count(); ++i) {
        std::vector<int32_t> references;
        for (int32_t j = 0; j < list.get(i)->schedules.get_count(); ++j)
            references.push_back(list.get(i)->schedules.get(j));
        groups.push_back(references);
    }
    return groups;
}

std::vector<const PERSON *> staff_of(const TRAINING_COACH_LIST &list)
{
    std::vector<const PERSON *> staff;
    for (int32_t i = 0; i < list.get_count(); ++i)
        staff.push_back(list.get(i)->staff);
    return staff;
}

constexpr int32_t first = TRAINING_SCHEDULE::first_team_group;
constexpr int32_t reserves = TRAINING_SCHEDULE::reserve_team_group;
constexpr int32_t keepers = TRAINING_SCHEDULE::goalkeepers_group;

} // namespace

class TrainingCoaches : public ::testing::Test
{
protected:
    void SetUp() override { clear_captured_reports(); }

    TRAINING_WORLD world;
};

TEST_F(TrainingCoaches, WithoutAnAssistantTheBestOutfieldCoachTakesTheFirstTeam)
{
    CLUB *club = world.add_club(1);
    TEAM *team = TRAINING_WORLD::side(club, 0);
    // In list order (the staff are gathered last first): d, c, b, a.
    PERSON *a = world.add_staff(team, job_codes::coach, 5, 12, 9);
    PERSON *b = world.add_staff(team, job_codes::coach, 14, 12, 15); // the outfield tie goes to Man Management
    PERSON *c = world.add_staff(team, job_codes::coach, 18, 3, 3);   // the goalkeeping coach
    PERSON *d = world.add_staff(team, job_codes::coach, 2, 4, 4);
    HUMAN_NON_PLAYER *human = world.add_human(club);

    ASSERT_NE(world.training.create_human_training_info(human), nullptr);
    const TRAINING_COACH_LIST *list = world.training.get_human_coach_list(human);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(staff_of(*list), (std::vector<const PERSON *>{d, c, b, a}));
    // b first team, c goalkeepers, a reserves; d is left over and starts the alternation.
    EXPECT_EQ(schedules_of(*list), (GROUPS{{first}, {keepers}, {first}, {reserves}}));
    EXPECT_TRUE(list->has_changes());
    // The club's defaults are the general ones.
    EXPECT_EQ(club->get_training_code(first), 1);
    EXPECT_EQ(club->get_training_code(keepers), 2);
}

TEST_F(TrainingCoaches, TheFirstAssistantManagerHeadsTheListAndCoachesTheFirstTeam)
{
    CLUB *club = world.add_club(2);
    PERSON *coach = world.add_staff(TRAINING_WORLD::side(club, 0), job_codes::coach, 10, 20, 20);
    PERSON *assistant = world.add_staff(TRAINING_WORLD::side(club, 0), job_codes::assistant_manager, 1, 1, 1);
    PERSON *reserve_assistant = world.add_staff(TRAINING_WORLD::side(club, 1), job_codes::assistant_manager, 1, 2, 1);
    HUMAN_NON_PLAYER *human = world.add_human(club);

    world.training.create_human_training_info(human);
    const TRAINING_COACH_LIST *list = world.training.get_human_coach_list(human);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(staff_of(*list), (std::vector<const PERSON *>{assistant, reserve_assistant, coach}));
    // The weak assistant still has the first team; the strong coach the goalkeepers, as
    // the best free one by goalkeeping.
    EXPECT_EQ(schedules_of(*list), (GROUPS{{first}, {reserves}, {keepers}}));
}

TEST_F(TrainingCoaches, ThreeEqualCoachesTakeFirstTeamGoalkeepersAndReservesInListOrder)
{
    CLUB *club = world.add_club(1);
    for (int32_t i = 0; i < 3; ++i)
        world.add_staff(TRAINING_WORLD::side(club, 0), job_codes::coach, 10, 10, 10);
    HUMAN_NON_PLAYER *human = world.add_human(club);
    world.training.create_human_training_info(human);
    EXPECT_EQ(schedules_of(*world.training.get_human_coach_list(human)), (GROUPS{{first}, {keepers}, {reserves}}));
}

TEST_F(TrainingCoaches, SecondStaffAreHeldAsNonCoachesAndOnlyChosenOnMerit)
{
    CLUB *club = world.add_club(1);
    TEAM *team = TRAINING_WORLD::side(club, 0);
    auto second_staff = [&](int8_t outfield) {
        PERSON *person = world.add_person(person_kinds::actual_player_and_non_player);
        world.give_staff_data(person, 1, outfield, 1);
        STORED_REFERENCE<PLAYER> reference;
        reference.set(PERSON::as_player(person));
        team->get_second_players().add(reference);
        return person;
    };
    PERSON *strong = second_staff(20);
    PERSON *coach = world.add_staff(team, job_codes::coach, 15, 15, 15);
    PERSON *other_coach = world.add_staff(team, job_codes::coach, 1, 1, 1);
    PERSON *weak = second_staff(1);
    HUMAN_NON_PLAYER *human = world.add_human(club);
    world.training.create_human_training_info(human);

    const TRAINING_COACH_LIST *list = world.training.get_human_coach_list(human);
    ASSERT_EQ(staff_of(*list), (std::vector<const PERSON *>{other_coach, coach, weak, strong}));
    EXPECT_EQ(list->get(2)->non_coach, 1);
    EXPECT_EQ(list->get(3)->non_coach, 1);
    EXPECT_EQ(list->get(1)->non_coach, 0);
    // strong beats the coaches to the first team; coach has the goalkeepers; then the
    // best free outfield coach (other_coach and weak tie, other_coach first) the reserves;
    // weak, no coach, is passed over by the share-out.
    EXPECT_EQ(schedules_of(*list), (GROUPS{{reserves}, {keepers}, {}, {first}}));
}

TEST_F(TrainingCoaches, TheListFollowsTheStaffAsTheyComeAndGo)
{
    CLUB *club = world.add_club(1);
    TEAM *team = TRAINING_WORLD::side(club, 0);
    PERSON *a = world.add_staff(team, job_codes::coach, 10, 10, 10);
    HUMAN_NON_PLAYER *human = world.add_human(club);
    world.training.create_human_training_info(human);

    // A newcomer on the staff is added once; a departed coach is taken out by the sync.
    PERSON *b = world.add_staff(team, job_codes::coach, 10, 10, 10);
    world.training.add_coach(human, b);
    EXPECT_EQ(staff_of(*world.training.get_human_coach_list(human)), (std::vector<const PERSON *>{a, b}));
    world.training.remove_coach(human, a);
    EXPECT_EQ(staff_of(*world.training.get_human_coach_list(human)), (std::vector<const PERSON *>{b}));
    // A player is no coach; a human without an entry is passed by.
    TRAINING_COACH_LIST list;
    EXPECT_FALSE(list.add_coach(world.add_player(nullptr)));
    world.training.add_coach(world.add_human(nullptr), b);

    // Leaving drops the entry; a human without a club gets none.
    world.training.manager_changed(human, team, false);
    EXPECT_EQ(world.training.get_human_coach_list(human), nullptr);
    EXPECT_EQ(world.training.create_human_training_info(world.add_human(nullptr)), nullptr);
    EXPECT_EQ(world.training.get_human_training_list().get_count(), 0);
    EXPECT_EQ(get_captured_reports().size(), 0u);
}

TEST_F(TrainingCoaches, TheHumanEntriesSurviveASaveAndLoadInOrder)
{
    CLUB *club = world.add_club(1);
    TEAM *team = TRAINING_WORLD::side(club, 0);
    for (int32_t i = 0; i < 3; ++i)
        world.add_staff(team, job_codes::coach, int8_t(5 + i), int8_t(5 + 2 * i), 10);
    HUMAN_NON_PLAYER *human = world.add_human(club);
    CLUB *other_club = world.add_club(1);
    world.add_staff(TRAINING_WORLD::side(other_club, 0), job_codes::coach, 10, 10, 10);
    HUMAN_NON_PLAYER *other = world.add_human(other_club);
    world.training.manager_changed(human, team, true);
    world.training.manager_changed(other, TRAINING_WORLD::side(other_club, 0), true);
    TRAINING_COACH_LIST *list = world.training.get_human_coach_list(human);
    list->get(0)->schedules.add(77);
    list->get(0)->schedules.add(first);
    TRAINING_OPTIONS *options = world.training.get_human_training_options(human);
    options->day_before_match = 1;
    options->break_flag = 1;
    options->break_start = QV_SHORT_DATE(120, 2004);
    options->season_start = QV_SHORT_DATE(200, 2004);
    const std::vector<const PERSON *> staff = staff_of(*list);
    const GROUPS groups = schedules_of(*list);

    const FOLDER saved(FOLDER::temporary_folder);
    ASSERT_TRUE(world.training.save(saved));
    TRAINING_MANAGER loaded;
    loaded.set_training_folder(world.training.get_training_folder());
    ASSERT_TRUE(loaded.load(saved));
    ASSERT_EQ(loaded.get_human_training_list().get_count(), 2);
    EXPECT_EQ(loaded.get_human_training_list().get(0)->human, human);
    EXPECT_EQ(loaded.get_human_training_list().get(1)->human, other);
    const TRAINING_HUMAN_INFO *info = loaded.find_human_training_info(human);
    EXPECT_EQ(info->club, club);
    EXPECT_EQ(staff_of(info->coaches), staff);
    EXPECT_EQ(schedules_of(info->coaches), groups);
    EXPECT_FALSE(info->coaches.has_changes());
    EXPECT_EQ(info->options.day_before_match, 1);
    EXPECT_EQ(info->options.break_flag, 1);
    EXPECT_EQ(info->options.break_start.get_day_of_year(), 120);
    EXPECT_EQ(info->options.season_start.get_year(), 2004);

    // A file cut inside the human list fails the load.
    const std::string path = saved.build_path(FILE_NAME("training_man"), FILE_TYPE(".dat")).get_text();
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 3);
    TRAINING_MANAGER cut;
    cut.set_training_folder(world.training.get_training_folder());
    EXPECT_FALSE(cut.load(saved));
    EXPECT_EQ(count_captured_reports("TRAINING_MANAGER::load() - cannot load save file"), 1);
}
