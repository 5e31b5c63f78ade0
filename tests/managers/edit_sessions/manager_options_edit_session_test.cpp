/*
 * Checks the session through which a human manager edits the staff options of his club or his
 * national side. Building a session takes the options into an initial and a current state and
 * unassigns staff who have left; edits go to current, has_changed compares the two, and apply
 * writes current back to the club's or the nation's options, depending on the team. All sides of a
 * club share one set of options, so a session for any of them edits the whole set. The tests also
 * cover the staff list shown with the form and the stream format. The fixture builds a new world
 * for each test.
 */
#include "managers/edit_sessions/manager_options_edit_session.h"

#include "database/clubs/nation.h"
#include "database/persons/job.h"
#include "tests/foundation/byte_stream.h"
#include "tests/managers/tactics/tactics_world.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using BYTES = std::vector<uint8_t>;

// A club of three sides run by a human who also manages a nation's side; the first team
// has a coach and, when asked, an assistant manager; the reserves have a coach too.
class ManagerOptions : public ::testing::Test
{
protected:
    // Side 0 and side 1 get a coach each, side 2 gets nobody and no assistant is hired, so a test
    // that needs one hires him itself. The national side goes into both the nation's own list and
    // the teams table.
    void SetUp() override
    {
        club = world.add_club(3);
        human = world.add_human(club);
        nation = new NATION;
        world.database.get_table(table_ids::nations)->add_record(nation);
        national = new NATIONAL_TEAM(0, nation, 0);
        nation->get_teams().add(national);
        world.database.get_table(table_ids::teams)->add_record(national);
        human->set_national_team(national);
        first_coach = hire(TACTICS_WORLD::side(club, 0), job_codes::coach);
        reserve_coach = hire(TACTICS_WORLD::side(club, 1), job_codes::coach);
    }

    // A staff member needs all three: a team, a job code and an entry in that side's coaching
    // staff.
    PERSON *hire(TEAM *side, uint8_t job)
    {
        PERSON *person = world.add_staff();
        person->set_club_team(side);
        person->set_club_job(job);
        STORED_REFERENCE<NON_PLAYER> entry;
        entry.set(PERSON::as_non_player(person));
        side->get_coaching_staff().add(entry);
        return person;
    }

    TACTICS_WORLD world;
    CLUB *club = nullptr;
    HUMAN_NON_PLAYER *human = nullptr;
    NATION *nation = nullptr;
    NATIONAL_TEAM *national = nullptr;
    PERSON *first_coach = nullptr;
    PERSON *reserve_coach = nullptr;
};

TEST_F(ManagerOptions, AStaffMemberWhoLeftShowsUnassignedAndStaysSoWhenTheFormIsCancelled)
{
    // Staff are stored by person index, with -1 for unassigned. Side 2 is given the first team's
    // coach on purpose: he works for another side of the same club, so his assignment must
    // survive.
    human->club_options.team[1].staff = reserve_coach->get_index();
    human->club_options.team[2].staff = first_coach->get_index();
    CLUB *elsewhere = world.add_club(1);
    reserve_coach->set_club_team(TACTICS_WORLD::side(elsewhere, 0));

    {
        MANAGER_OPTIONS_EDIT_SESSION session(human, TACTICS_WORLD::side(club, 0));
        // Both states are taken after the departed coach is cleared, so the clearing does not
        // count as a change by the user.
        EXPECT_EQ(session.initial.options.team[1].staff, -1);
        EXPECT_EQ(session.current.options.team[2].staff, first_coach->get_index());
        EXPECT_FALSE(session.has_changed());
        // Cancelled: never applied.
    }
    // Building the session cleared the human's own options as well, which is why the -1 remains
    // without an apply.
    EXPECT_EQ(human->club_options.team[1].staff, -1);
    EXPECT_EQ(human->club_options.team[2].staff, first_coach->get_index());
}

TEST_F(ManagerOptions, StatesCompareEveryFieldAndCopyThemAll)
{
    MANAGER_OPTIONS_STATE a;
    MANAGER_OPTIONS_STATE b;
    EXPECT_TRUE(a.compare(b));
    // The difference is in the last side, so a comparison that stopped early would miss it. It is
    // tried from both directions.
    b.options.team[2].use_current_tactics = 1;
    EXPECT_FALSE(a.compare(b));
    EXPECT_FALSE(b.compare(a));
    a.copy(b);
    EXPECT_TRUE(a.compare(b));
    b.options.team[0].staff = 7;
    EXPECT_FALSE(a.compare(b));
    // The staff index goes back to unassigned so that the club-wide flag is the difference under
    // test.
    b.options.team[0].staff = -1;
    b.options.assistant_arranges_friendlies = 1;
    EXPECT_FALSE(a.compare(b));
}

TEST_F(ManagerOptions, ApplyingForOneSideLeavesTheOtherSidesOptionsAlone)
{
    const STAFF_OPTIONS club_before = human->club_options;
    const STAFF_OPTIONS national_before = human->national_options;

    MANAGER_OPTIONS_EDIT_SESSION for_nation(human, national);
    EXPECT_EQ(for_nation.get_type(), 23);
    EXPECT_EQ(for_nation.get_key1(), national->get_index());
    EXPECT_FALSE(for_nation.commit_at_step());
    for_nation.current.options.assistant_handles_training = 1;
    EXPECT_TRUE(for_nation.has_changed());
    // The commit already writes the options; it does not wait for the real apply.
    EXPECT_TRUE(for_nation.apply(false));
    EXPECT_EQ(human->national_options.assistant_handles_training, 1);
    MANAGER_OPTIONS_STATE club_state;
    MANAGER_OPTIONS_STATE kept;
    // The options are wrapped in states so that compare can check every field at once.
    club_state.options = human->club_options;
    kept.options = club_before;
    EXPECT_TRUE(club_state.compare(kept));

    // Opened for the reserves, yet the club-wide flag it sets lands in the club's single set of
    // options.
    MANAGER_OPTIONS_EDIT_SESSION for_club(human, TACTICS_WORLD::side(club, 1));
    for_club.current.options.assistant_arranges_friendlies = 1;
    ASSERT_TRUE(for_club.set_staff(1, reserve_coach));
    EXPECT_TRUE(for_club.apply(true));
    EXPECT_EQ(human->club_options.assistant_arranges_friendlies, 1);
    EXPECT_EQ(human->club_options.team[1].staff, reserve_coach->get_index());
    EXPECT_EQ(human->national_options.assistant_arranges_friendlies, national_before.assistant_arranges_friendlies);
    // Still 1 from the first session, so applying for the club did not write to the nation's
    // options.
    EXPECT_EQ(human->national_options.assistant_handles_training, 1);
}

TEST_F(ManagerOptions, OnlyTheClubsStaffCanBeGivenASide)
{
    CLUB *elsewhere = world.add_club(1);
    PERSON *stranger = hire(TACTICS_WORLD::side(elsewhere, 0), job_codes::coach);
    MANAGER_OPTIONS_EDIT_SESSION session(human, TACTICS_WORLD::side(club, 0));
    // Three refusals: a coach of another club, a player, and side 3 when the sides run from 0 to
    // 2. None of them may touch the current state.
    EXPECT_FALSE(session.set_staff(0, stranger));
    EXPECT_FALSE(session.set_staff(0, world.add_player()));
    EXPECT_FALSE(session.set_staff(3, first_coach));
    EXPECT_FALSE(session.has_changed());
    EXPECT_TRUE(session.set_staff(2, first_coach));
    // Null is a valid argument and unassigns the side, storing -1.
    EXPECT_TRUE(session.set_staff(2, nullptr));
    EXPECT_EQ(session.current.options.team[2].staff, -1);

    // One who left between the commit and the real apply is unassigned by it.
    ASSERT_TRUE(session.set_staff(0, first_coach));
    first_coach->set_club_team(TACTICS_WORLD::side(elsewhere, 0));
    session.apply(true);
    EXPECT_EQ(human->club_options.team[0].staff, -1);

    EXPECT_EQ(MANAGER_OPTIONS_EDIT_SESSION::get_refusal(human, TACTICS_WORLD::side(elsewhere, 0)),
              std::string("You can only make changes for a team you manage."));
    // A session naming another club's side, as a damaged saved game may, changes nothing.
    MANAGER_OPTIONS_EDIT_SESSION theirs;
    theirs.owner = human;
    theirs.team = TACTICS_WORLD::side(elsewhere, 0);
    theirs.current.options.assistant_handles_training = 1;
    theirs.current.options.team[0].staff = stranger->get_index();
    EXPECT_TRUE(theirs.apply(true));
    EXPECT_EQ(human->club_options.assistant_handles_training, 0);
    EXPECT_EQ(human->club_options.team[0].staff, -1);
    EXPECT_EQ(MANAGER_OPTIONS_EDIT_SESSION::get_refusal(human, national), nullptr);
}

TEST_F(ManagerOptions, TheStaffListPutsTheAssistantFirstAndNamesNoneWithoutOne)
{
    {
        MANAGER_OPTIONS_EDIT_SESSION session(human, TACTICS_WORLD::side(club, 0));
        EXPECT_EQ(session.staff.manager, human);
        EXPECT_EQ(session.staff.assistant, nullptr);
        EXPECT_EQ(session.staff.teams.get_count(), 3);
        ASSERT_EQ(session.staff.people.get_count(), 2);
        EXPECT_EQ(session.staff.people.get(0), first_coach);
        EXPECT_EQ(session.staff.people.get(1), reserve_coach);
    }
    PERSON *assistant = hire(TACTICS_WORLD::side(club, 1), job_codes::assistant_manager);
    // The reserves' assistant is not the first team's.
    MANAGER_OPTIONS_EDIT_SESSION first(human, TACTICS_WORLD::side(club, 0));
    EXPECT_EQ(first.staff.assistant, nullptr);
    MANAGER_OPTIONS_EDIT_SESSION reserves(human, TACTICS_WORLD::side(club, 1));
    EXPECT_EQ(reserves.staff.assistant, assistant);
    ASSERT_EQ(reserves.staff.people.get_count(), 3);
    // The assistant leads although he was hired last and belongs to side 1. The coaches follow in
    // side order, and the count of 3 shows that he is not listed again among the reserves' staff.
    EXPECT_EQ(reserves.staff.people.get(0), assistant);
    EXPECT_EQ(reserves.staff.people.get(1), first_coach);
    EXPECT_EQ(reserves.staff.people.get(2), reserve_coach);

    BYTE_STREAM out;
    ASSERT_TRUE(reserves.staff.write(out, world.database));
    BYTE_STREAM in(1, out.bytes);
    MANAGER_OPTIONS_STAFF back;
    // A leftover entry, there to show that read empties the list first: otherwise the count below
    // would be 4.
    back.people.add(human);
    ASSERT_TRUE(back.read(in, world.database));
    EXPECT_EQ(back.manager, human);
    EXPECT_EQ(back.assistant, assistant);
    ASSERT_EQ(back.teams.get_count(), 3);
    EXPECT_EQ(back.teams.get(2), TACTICS_WORLD::side(club, 2));
    ASSERT_EQ(back.people.get_count(), 3);
    EXPECT_EQ(back.people.get(2), reserve_coach);
}

TEST_F(ManagerOptions, TheSessionIsTheOptionsThenTheTeam)
{
    MANAGER_OPTIONS_EDIT_SESSION session(human, TACTICS_WORLD::side(club, 1));
    session.current.options.set_defaults();
    session.current.options.assistant_handles_training = 1;
    // Two different low bytes reveal the byte order: 0x0102 is written as 2, 1, 0, 0.
    session.current.options.team[1].staff = 0x0102;
    BYTE_STREAM out;
    ASSERT_TRUE(session.write(out));
    const int32_t team_index = TACTICS_WORLD::side(club, 1)->get_index();
    // Two club-wide bytes; per side A, B, C, D and the staff member by index (kind 0).
    const BYTES options = {1, 0, 0, 0, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 1, 0, 0, 2, 1, 0, 0, 0,
                           1, 1, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0};
    // Strictly greater, because the team follows the options.
    ASSERT_GT(out.bytes.size(), options.size());
    EXPECT_EQ(BYTES(out.bytes.begin(), out.bytes.begin() + options.size()), options);

    BYTE_STREAM in(1, out.bytes);
    MANAGER_OPTIONS_EDIT_SESSION back;
    ASSERT_TRUE(back.read(in));
    EXPECT_EQ(back.get_key1(), team_index);
    EXPECT_TRUE(back.current.compare(session.current));
    // Cut short anywhere, the read fails.
    for (size_t n = 0; n < out.bytes.size(); ++n) {
        BYTE_STREAM cut(1, BYTES(out.bytes.begin(), out.bytes.begin() + n));
        MANAGER_OPTIONS_EDIT_SESSION partial;
        EXPECT_FALSE(partial.read(cut)) << n;
    }
}

} // namespace
