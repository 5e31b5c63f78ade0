/*
 * Checks how a club takes in and lets go of persons, keeps its numbered links and draft picks, and
 * draws up sponsorship deals. Most person tests start from CLUB_FIXTURE, a club with two sides,
 * and follow add_person and remove_person through the lists of the club, the lists of its sides
 * and the person's own team and job. A level of 255 makes the person a member, while the lower
 * levels used here ask for a mere link that leaves his real side alone. The sponsorship tests draw
 * from fixed seeds and check the results against sets and ranges of allowed values.
 */
#include "database/clubs/team_container.h"

#include "competitions/comp.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/generated_persons.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "foundation/random.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A club with a first team and reserves, each listed by the club.
struct CLUB_FIXTURE
{
    // The club has to stay ahead of the sides, whose initialisers take its address. As the club in
    // turn lists the sides by address, a copied fixture would still point into the old one.
    CLUB club;
    TEAM first{TEAM_BASE::first_team, &club, 1};
    TEAM reserves{1, &club, 1};

    CLUB_FIXTURE()
    {
        club.get_teams().add(&first);
        club.get_teams().add(&reserves);
    }

    // What a refused move must leave as it was.
    struct STATE
    {
        // A new field needs three edits: here, at the same position in state_of's list, and in
        // operator==. The list is positional, so swapping two fields of one type would go
        // unnoticed by the compiler.
        TEAM_BASE *side;
        uint8_t job;
        uint8_t relationships;
        NON_PLAYER *chairman;
        PERSON *manager;
        int32_t players, coaches, physios, directors, scouts;
    };
    // Takes the person's own side, job and links together with the club's posts and list sizes, so
    // a half-finished move shows on whichever side it began.
    STATE state_of(PERSON *person)
    {
        return {person->get_club_team(),
                person->get_club_job(),
                person->get_relationship_count(),
                club.get_chairman(),
                first.get_manager(),
                first.get_players().get_count(),
                first.get_coaching_staff().get_count(),
                first.get_physio_staff().get_count(),
                club.get_directors().get_count(),
                club.get_scouts().get_count()};
    }
};

bool operator==(const CLUB_FIXTURE::STATE &a, const CLUB_FIXTURE::STATE &b)
{
    return a.side == b.side && a.job == b.job && a.relationships == b.relationships && a.chairman == b.chairman &&
           a.manager == b.manager && a.players == b.players && a.coaches == b.coaches && a.physios == b.physios &&
           a.directors == b.directors && a.scouts == b.scouts;
}

} // namespace

// Fills the chairman's and manager's posts and adds one player, then tries moves that have to be
// refused. Comparing the state before and after catches an add_person that changes something
// before it finds out that it must fail.
TEST(ClubPersons, EveryRefusalComesBeforeAnyChange)
{
    CLUB_FIXTURE f;
    ACTUAL_NON_PLAYER chairman;
    ACTUAL_NON_PLAYER manager;
    ACTUAL_PLAYER player;
    ASSERT_TRUE(f.club.add_person(&chairman, job_codes::chairman, nullptr, nullptr, 255));
    ASSERT_TRUE(f.club.add_person(&manager, job_codes::manager, nullptr, nullptr, 255));
    ASSERT_TRUE(f.club.add_person(&player, job_codes::player, nullptr, nullptr, 255));
    EXPECT_EQ(f.club.get_chairman(), &chairman);
    EXPECT_EQ(f.first.get_manager(), &manager);
    EXPECT_EQ(player.get_club_team(), &f.first);

    CLUB elsewhere;
    TEAM other_side(TEAM_BASE::first_team, &elsewhere, 1);
    ACTUAL_NON_PLAYER second_chairman;
    ACTUAL_NON_PLAYER second_manager;
    ACTUAL_NON_PLAYER staff;
    VIRTUAL_PLAYER generated;
    for (PERSON *person : {static_cast<PERSON *>(&second_chairman), static_cast<PERSON *>(&second_manager),
                           static_cast<PERSON *>(&staff)}) {
        // They start with a side and a job elsewhere, so a refusal that had already cleared or
        // replaced either would show.
        person->set_club_team(&other_side);
        person->set_club_job(job_codes::coach);
    }
    const struct
    {
        const char *what;
        PERSON *person;
        uint8_t job;
        uint8_t level;
    } refusals[] = {
        {"a second chairman", &second_chairman, job_codes::chairman, 255},
        {"a second manager", &second_manager, job_codes::manager, 255},
        {"a staff member as a player", &staff, job_codes::player, 255},
        {"a player already in the squad", &player, job_codes::player, 255},
        {"a link for a person who is not real", &generated, job_codes::player, 30},
    };
    for (const auto &c : refusals) {
        const CLUB_FIXTURE::STATE before = f.state_of(c.person);
        EXPECT_FALSE(f.club.add_person(c.person, c.job, nullptr, nullptr, c.level)) << c.what;
        EXPECT_TRUE(f.state_of(c.person) == before) << c.what;
    }
}

// Follows a manager replacing a caretaker, a job cut down to what the person can do, a side of the
// wrong club, and links, which are made and removed without touching the person's membership.
TEST(ClubPersons, JoiningTakesUpPostsAndALinkLeavesTheSideAlone)
{
    CLUB_FIXTURE f;
    // An assistant stands in as manager until one comes.
    ACTUAL_NON_PLAYER caretaker;
    ASSERT_TRUE(f.club.add_person(&caretaker, job_codes::caretaker_assistant, nullptr, nullptr, 255));
    EXPECT_EQ(f.club.get_manager(), &caretaker);
    ACTUAL_NON_PLAYER manager;
    QV_SHORT_DATE date(40, 2003);
    ASSERT_TRUE(f.club.add_person(&manager, job_codes::manager, nullptr, &date, 255));
    // The caretaker steps back to assistant when the manager joins, by the club's own doing and
    // without a call for him.
    EXPECT_EQ(caretaker.get_club_job(), job_codes::assistant_manager);
    EXPECT_EQ(f.club.get_manager(), &manager);
    EXPECT_EQ(manager.get_club_team(), &f.first);
    EXPECT_EQ(manager.get_club_job(), job_codes::manager);
    EXPECT_EQ(manager.get_club_team_date().get_day_of_year(), 40);

    // A playing coach who is no staff member plays only.
    ACTUAL_PLAYER player;
    ASSERT_TRUE(f.club.add_person(&player, job_codes::player | job_codes::coach, &f.reserves, nullptr, 255));
    // The coach part is dropped from the job, and the call still succeeds.
    EXPECT_EQ(player.get_club_job(), job_codes::player);
    EXPECT_EQ(f.reserves.get_players().get_count(), 1);
    EXPECT_EQ(f.reserves.get_coaching_staff().get_count(), 0);
    EXPECT_EQ(f.first.get_coaching_staff().get_count(), 1);

    // A side of another club gives way to the first team.
    CLUB elsewhere;
    TEAM foreign(TEAM_BASE::first_team, &elsewhere, 1);
    ACTUAL_NON_PLAYER scout;
    ACTUAL_NON_PLAYER director;
    ACTUAL_NON_PLAYER physio;
    ASSERT_TRUE(f.club.add_person(&scout, 14, &foreign, nullptr, 255));
    ASSERT_TRUE(f.club.add_person(&director, 8, nullptr, nullptr, 255));
    ASSERT_TRUE(f.club.add_person(&physio, job_codes::physiotherapist, nullptr, nullptr, 255));
    EXPECT_EQ(scout.get_club_team(), &f.first);
    EXPECT_EQ(f.club.get_scouts().get_count(), 1);
    EXPECT_EQ(f.club.get_directors().get_count(), 1);
    EXPECT_EQ(f.first.get_physio_staff().get_count(), 1);
    // Scouts and directors are listed by the club and physios by the side, yet the club's counts
    // cover both kinds of list.
    EXPECT_EQ(f.club.get_scout_count(), 1);
    EXPECT_EQ(f.club.get_physio_count(), 1);

    const struct
    {
        uint8_t job;
        uint8_t kind;
    } links[] = {{job_codes::player, 11}, {job_codes::player | job_codes::coach, 12}};
    for (const auto &c : links) {
        ACTUAL_PLAYER_AND_NON_PLAYER trialist;
        trialist.set_club_team(&foreign);
        // A job and side that the link must leave untouched; both are compared after add_person.
        trialist.set_club_job(5);
        ASSERT_TRUE(f.club.add_person(&trialist, c.job, &f.reserves, nullptr, 60)) << int(c.job);
        EXPECT_EQ(trialist.get_club_team(), &foreign);
        EXPECT_EQ(trialist.get_club_job(), 5);
        ASSERT_EQ(trialist.get_relationship_count(), 1);
        // The job decides the kind of link: 11 for a player alone, 12 for a player who also
        // coaches.
        EXPECT_EQ(trialist.get_relationship(0)->kind, c.kind);
        EXPECT_EQ(trialist.get_relationship(0)->level, 60);
        EXPECT_EQ(trialist.get_relationship(0)->target, &f.reserves);
        // Leaving the side he is only linked to takes the link away.
        ASSERT_TRUE(f.club.remove_person(&trialist, c.job, &f.reserves, false));
        EXPECT_EQ(trialist.get_relationship_count(), 0);
        // With the link gone and no membership in this side, there is nothing left to remove, so
        // the second call fails.
        EXPECT_FALSE(f.club.remove_person(&trialist, c.job, &f.reserves, false));
    }
}

// Without full removal, remove_person takes away just the named role. The person stays in his side
// while some of his job is left, and leaves it when nothing is.
TEST(ClubPersons, LeavingARoleKeepsTheRestOfHisJob)
{
    CLUB_FIXTURE f;
    ACTUAL_PLAYER_AND_NON_PLAYER manager;
    ASSERT_TRUE(f.club.add_person(&manager, 17, nullptr, nullptr, 255));
    ACTUAL_PLAYER_AND_NON_PLAYER coach;
    ASSERT_TRUE(f.club.add_person(&coach, 3, nullptr, nullptr, 255));
    // Jobs 17 and 3 both put their holder on the player list, beside his other work.
    ASSERT_EQ(f.first.get_players().get_count(), 2);

    ASSERT_TRUE(f.club.remove_person(&manager, job_codes::manager, nullptr, false));
    EXPECT_EQ(manager.get_club_job(), job_codes::player);
    EXPECT_EQ(manager.get_club_team(), &f.first);
    EXPECT_EQ(f.first.get_manager(), nullptr);
    // Taking away a role he does not hold succeeds and changes nothing.
    ASSERT_TRUE(f.club.remove_person(&coach, job_codes::physiotherapist, nullptr, false));
    EXPECT_EQ(coach.get_club_job(), 3);

    // A manager who holds no post here clears nobody's.
    ACTUAL_NON_PLAYER appointed;
    ASSERT_TRUE(f.club.add_person(&appointed, job_codes::manager, nullptr, nullptr, 255));
    ASSERT_TRUE(f.club.remove_person(&coach, job_codes::manager, nullptr, false));
    EXPECT_EQ(f.first.get_manager(), &appointed);

    // The whole job without full removal: he only leaves the side.
    ASSERT_TRUE(f.club.remove_person(&appointed, job_codes::manager, nullptr, false));
    EXPECT_EQ(appointed.get_club_team(), nullptr);
    EXPECT_EQ(f.first.get_manager(), nullptr);
}

// Passing true as the last argument goes beyond the side: the contract, the club's linked player
// and a second entry in the squad list all have to go as well.
TEST(ClubPersons, FullRemovalEndsTheContractAndWarnsOnceForAPlayerStillListed)
{
    DATABASE database;
    CLUB_FIXTURE f;
    ACTUAL_PLAYER player;
    ASSERT_TRUE(f.club.add_person(&player, job_codes::player, nullptr, nullptr, 255));
    f.club.set_linked_player(&player);
    auto *contract = new FULL_CONTRACT;
    contract->set_employer(&f.club);
    player.add_contract(contract);
    // His entry is listed twice, as a wrongly set contract job leaves it.
    STORED_REFERENCE<PLAYER> again;
    again.set(&player);
    f.first.get_players().add(again);

    // Cleared just before the call, so the count below covers the reports of this removal alone.
    clear_captured_reports();
    ASSERT_TRUE(f.club.remove_person(&player, job_codes::player, nullptr, true));
    EXPECT_EQ(count_captured_reports("Double check for person in team found person"), 1);
    // Both entries are gone after the one warning.
    EXPECT_EQ(f.first.get_players().get_count(), 0);
    EXPECT_EQ(f.club.get_linked_player(), nullptr);
    EXPECT_EQ(player.get_contract_count(), 0);
    EXPECT_EQ(player.get_club_team(), nullptr);
}

// An index of -1 marks a person as removed. drop_removed_persons has to clear such persons from
// the chairman's post, the linked player and both lists, and keep the scout with index 3.
TEST(ClubPersons, RemovedPersonsLeaveTheBoardAndTheScouts)
{
    CLUB_FIXTURE f;
    ACTUAL_NON_PLAYER chairman, director, scout, kept_scout;
    ACTUAL_PLAYER linked;
    ASSERT_TRUE(f.club.add_person(&chairman, job_codes::chairman, nullptr, nullptr, 255));
    ASSERT_TRUE(f.club.add_person(&director, 24, nullptr, nullptr, 255));
    ASSERT_TRUE(f.club.add_person(&scout, 14, nullptr, nullptr, 255));
    ASSERT_TRUE(f.club.add_person(&kept_scout, 14, nullptr, nullptr, 255));
    f.club.set_linked_player(&linked);
    kept_scout.set_index(3);
    for (PERSON *gone : {static_cast<PERSON *>(&chairman), static_cast<PERSON *>(&director),
                         static_cast<PERSON *>(&scout), static_cast<PERSON *>(&linked)})
        gone->set_index(-1);
    f.club.drop_removed_persons();
    EXPECT_EQ(f.club.get_chairman(), nullptr);
    EXPECT_EQ(f.club.get_linked_player(), nullptr);
    EXPECT_EQ(f.club.get_directors().get_count(), 0);
    ASSERT_EQ(f.club.get_scouts().get_count(), 1);
    // He was added second and moves up to position 0 once the scout ahead of him is dropped.
    EXPECT_EQ(f.club.get_scouts().get(0).get(), &kept_scout);
}

// Draft picks share one list with the other links, so a pick's number differs from its position in
// that list, and removing either sort must leave the rest in order.
TEST(ClubLinks, DraftPicksAndNumberedLinks)
{
    CLUB club;
    for (const uint8_t kind : {5, 13, 29, 21}) {
        RELATIONSHIP link;
        link.kind = kind;
        // The same level as the numbered link removed later, so that removal cannot go by level
        // alone without taking one of these.
        link.level = 2;
        club.add_link(link);
    }
    EXPECT_EQ(club.count_draft_picks(), 2);
    uint8_t position = 0;
    ASSERT_NE(club.get_draft_pick(1, position), nullptr);
    // Pick 1, the second one, is the link of kind 21 at the end of the list. Position comes back
    // as 255 when there is no such pick.
    EXPECT_EQ(position, 3);
    EXPECT_EQ(club.get_draft_pick(2, position), nullptr);
    EXPECT_EQ(position, 255);
    club.remove_draft_pick(0);
    EXPECT_EQ(club.count_draft_picks(), 1);
    EXPECT_EQ(club.get_link(1)->kind, 29);

    ASSERT_TRUE(club.add_numbered_link(2));
    ASSERT_TRUE(club.add_numbered_link(4));
    club.remove_numbered_link(2);
    // Three links were left, two numbered ones made five, and one removal leaves four. The
    // numbered link with level 4 thereby moves from position 4 to 3.
    ASSERT_EQ(club.get_link_count(), 4);
    EXPECT_EQ(club.get_link(1)->kind, 29);
    EXPECT_EQ(club.get_link(3)->level, 4);
    // A club without any sides has a reputation of 0.
    EXPECT_EQ(club.get_first_team_reputation(), 0);
}

TEST(ClubSponsorship, AmountsRiseWithTheValueAndNeverFallBelowTheFloor)
{
    const struct
    {
        // The pairs sit around the points where the rate changes. From 701 to 1500 each step adds
        // 50, so 12550 + 799 x 50 = 52500; from 7251 it adds 2000, so 2964500 + 5249 x 2000 =
        // 13462500.
        int32_t value;
        int32_t amount;
    } cases[] = {{500, 12500},   {501, 12500},     {600, 12500},      {699, 12500},       {700, 12500},
                 {701, 12550},   {1500, 52500},    {1501, 62600},     {3001, 212750},     {4251, 838000},
                 {5751, 1463500}, {7250, 2962500}, {7251, 2964500},   {12500, 13462500}};
    // The cases have to stay in rising order of value for this comparison to mean anything.
    int32_t previous = 0;
    for (const auto &c : cases) {
        EXPECT_EQ(CLUB::get_sponsorship_amount(c.value), c.amount) << c.value;
        EXPECT_GE(c.amount, previous) << c.value;
        previous = c.amount;
    }
}

TEST(ClubSponsorship, ADealRunsWholeYearsFromItsStartDay)
{
    NATION nation;
    nation.football_standard = 18;
    nation.club_wealth_level = 1;
    COMP top_division;
    top_division.set_reputation_level(20);
    // Value 10000 (or 40 x 5 x 10 x 0.0025 = 5) with a draw of +1000, +500 or -500.
    const struct
    {
        int16_t reputation;
        COMP *division;
        // For 10000 the draws give 11000, 10500 and 9500, hence three amounts. For 5 they give
        // 1005, 505 and -495: the first pays 12500 + 305 x 50 = 27750, and the other two both land
        // on the floor of 12500.
        std::vector<int32_t> amounts;
        int32_t shortest, longest;
    } cases[] = {{10000, &top_division, {10462500, 9462500, 7462500}, 3, 6}, {40, nullptr, {27750, 12500}, 2, 5}};
    for (const auto &c : cases) {
        // Twelve seeds vary the draws while each run stays repeatable, so the checks allow any
        // listed amount and not one fixed result.
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            DATABASE database;
            database.set_random_seed(seed, seed * 7);
            QV_DATE today;
            today.set_date(20, 6, 2004, 0);
            database.set_current_date(today);
            CLUB club;
            club.set_nation(&nation);
            TEAM first(TEAM_BASE::first_team, &club, 1);
            first.set_reputation(c.reputation);
            first.set_division(c.division);
            club.get_teams().add(&first);
            club.renew_sponsorship();
            ASSERT_NE(club.sponsorship, nullptr);
            const SPONSORSHIP_DEAL &deal = *club.sponsorship;
            EXPECT_NE(std::find(c.amounts.begin(), c.amounts.end(), deal.amount), c.amounts.end())
                << c.reputation << " " << deal.amount;
            EXPECT_GE(deal.length, c.shortest) << c.reputation << " " << seed;
            EXPECT_LE(deal.length, c.longest) << c.reputation << " " << seed;
            EXPECT_EQ(deal.end_date.get_day_of_year(), today.get_day_of_year());
            EXPECT_GE(deal.end_date.get_year(), 2005);
            // The length only caps the end year: a deal may end earlier than 2004 plus its length,
            // but not before 2005.
            EXPECT_LE(deal.end_date.get_year(), 2004 + deal.length);
            EXPECT_EQ(deal.sponsor.get(), nullptr);
        }
    }

    // The last day of a leap year ends the deal on the last day of a common one.
    CLUB club;
    RANDOM random(RANDOM_SEED(3, 4));
    // Days are counted from 0, so 365 is the last day of the leap year 2004, and 364 the last of a
    // common year. A copied 365 would not exist in most end years.
    const QV_SHORT_DATE new_years_eve(365, 2004);
    // One generator runs through all the passes, so the end year can differ from pass to pass.
    for (int32_t i = 0; i < 20; ++i) {
        SPONSORSHIP_DEAL deal;
        club.setup_sponsorship(deal, &new_years_eve, random);
        const bool leap = QV_SHORT_DATE::is_leap_year(deal.end_date.get_year());
        EXPECT_EQ(deal.end_date.get_day_of_year(), leap ? 365 : 364);
    }
}
