/*
 * Checks how one job byte carries a person's roles: the questions it answers, the title it prints
 * and what is left when a role is taken away. Each test runs a table of job values through the job
 * functions. In these tables an odd value is the even one below it with playing added, so 17 is 16
 * and a player.
 */
#include "database/persons/job.h"

#include "foundation/raw_string.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The job questions that answer true, in the order player, not player, staff role,
// chairman, director, manager, caretaker, assistant, coach, scout, physio, role 22,
// team staff outside the board, team staff.
std::string questions_of(uint8_t job)
{
    std::string answers;
    // The place in this list is the place in the expected strings, so a question added in the
    // middle shifts every string below.
    for (const bool answered :
         {job_is_player(job), job_is_not_player(job), job_has_staff_role(job), job_is_chairman(job),
          job_is_director(job), job_is_manager(job), job_is_caretaker_manager(job),
          job_is_assistant_manager(job), job_is_coach(job), job_is_scout(job), job_is_physio(job),
          job_is_role_22(job), job_is_team_staff(job, true), job_is_team_staff(job, false)})
        answers += answered ? '1' : '.';
    return answers;
}

} // namespace

TEST(Jobs, EachRoleAnswersItsQuestions)
{
    // Job 26 reads as not a player, staff role, caretaker, assistant and both team staff forms;
    // its manager place is a dot, because a caretaker does not count as manager. Jobs 0, 14 and 22
    // are team staff only with the flag set.
    const struct
    {
        uint8_t job;
        const char *questions;
    } cases[] = {
        {0, ".1..........1."},  {1, "1...........1."},  {2, ".11.....1...11"},  {3, "1.1.....1...11"},
        {4, ".111.........."},  {6, ".11.1........."},  {8, ".11.1........."},  {10, ".11.1........."},
        {24, ".11.1........."}, {12, ".11.......1.11"}, {14, ".11......1..1."}, {16, ".11..1......11"},
        {17, "1.1..1......11"}, {18, ".11..1......11"}, {20, ".11....1....11"}, {22, ".11........11."},
        {26, ".11...11....11"}, {28, ".11...1.1...11"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(questions_of(c.job), c.questions) << "job " << int(c.job);
}

TEST(Jobs, TitlesJoinTheRolesAndTheCaretakerStandsAlone)
{
    const struct
    {
        uint8_t job;
        bool no_player_word;
        const char *title;
    } cases[] = {
        {17, false, "Manager, Player"},
        {17, true, "Manager"},
        {27, false, "Caretaker Manager"},
        {29, false, "Caretaker Manager"},
        {22, false, ""},
        {23, false, "Player"},
        {0, false, ""},
        {1, false, "Player"},
        {1, true, ""},
        {21, false, "Assistant Manager, Player"},
        {4, false, "Chairman"},
        {24, false, "Director"},
        {3, false, "Coach, Player"},
        {14, false, "Scout"},
        {12, false, "Physio"},
    };
    for (const auto &c : cases) {
        // The old text must be replaced even where the title is empty, as for job 22.
        RAW_STRING title("left over");
        EXPECT_STREQ(job_title_text(title, c.job, c.no_player_word).get_text(), c.title) << int(c.job);
    }
}

TEST(Jobs, RemovingARoleLeavesWhatHeWasBefore)
{
    // Taking 16 from caretaker 26 gives 20, not 10, so removal is no plain subtraction. Removing 2
    // from 16 answers true and changes nothing, while job 0 or role 0 answers false.
    const struct
    {
        uint8_t job;
        uint8_t role;
        bool answer;
        uint8_t after;
    } cases[] = {
        {17, 16, true, 1}, {26, 16, true, 20}, {28, 16, true, 2}, {3, 2, true, 1},   {21, 20, true, 1},
        {17, 17, true, 0}, {17, 1, true, 16},  {16, 2, true, 16}, {0, 16, false, 0}, {17, 0, false, 17},
        {29, 16, true, 3}, {27, 16, true, 21},
    };
    for (const auto &c : cases) {
        // The call changes its argument, so it gets a copy and the row stays whole for the
        // messages.
        uint8_t job = c.job;
        EXPECT_EQ(job_remove_role(job, c.role), c.answer) << int(c.job) << " - " << int(c.role);
        EXPECT_EQ(job, c.after) << int(c.job) << " - " << int(c.role);
    }
}
