// Honours: titles, promotions, relegations and cup runs, their history lines and what
// they do for the club, its manager and its players.
#include "managers/awards/person_record_manager.h"

#include "person_records_world.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/comp_stats.h"
#include "competitions/fixture.h"
#include "competitions/team_comp_stats.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/player.h"
#include "match/match_stats.h"

#include <gtest/gtest.h>

namespace {

namespace kinds = person_history_kinds;

// A competition that can be created on its own: the stage-building hook is overridden to do
// nothing, so a test gets the league's statistics, level and nation without any stages. The cups
// in the tests below use the same class, and since no nation is set here, a test that wants a
// national competition must set one.
class HONOURS_LEAGUE : public ACTUAL_COMP
{
public:
    HONOURS_LEAGUE() : ACTUAL_COMP(91, comp_types::top_league, 1) {}
    void create_first_stages(bool) override {}
};

// Team 0 of club 0 with its manager (staff member 1, with staff data), its chairman
// (staff member 3) and two squad players of its own; a league of level 16 that holds
// the team's statistics entry, 38 matches played.
class Honours : public PERSON_RECORDS_WORLD
{
protected:
    // These two are positions in the persons table, used with person(), staff() and history_of().
    // The level enters many expected figures, such as 16 x 5000 title points, so changing it also
    // invalidates the results written out as plain numbers.
    static constexpr int32_t boss = 1;
    static constexpr int32_t chairman = 3;
    static constexpr int32_t level = 16;

    void SetUp() override
    {
        // The base world comes first, because everything below uses its database, teams and
        // manager object.
        PERSON_RECORDS_WORLD::SetUp();
        for (int32_t i = 0; i < 2; ++i) {
            auto *player = create_person(person_kinds::actual_player);
            world_fixture::put(database, table_ids::persons, player, 500 + i);
            squad.push_back(player);
        }
        manager.setup_new_game();
        club()->add_person(person(chairman), job_codes::chairman, nullptr, nullptr, 255);
        team(0)->set_manager(person(boss));
        // Manager, team and league all share one nation, so the home reputation checked after a
        // title is that of a manager working in his own country.
        person(boss)->set_nationality(team(0)->get_nation());
        staff(boss)->set_staff_data(world_fixture::record_at<NON_PLAYING_DATA>(database, table_ids::non_playing_data, 0));
        for (PERSON *player : squad) {
            // The link is made in both directions: the team's list refers to the player, and the
            // player names the team as his club team.
            STORED_REFERENCE<PLAYER> entry;
            entry.set(PERSON::as_player(player));
            team(0)->get_players().add(entry);
            player->set_club_team(team(0));
            auto *contract = new FULL_CONTRACT;
            contract->set_employer(club());
            // An early start date makes both contracts count as settled for the promotion test.
            // Happiness starts at 0, so a test can read a gain straight from the result.
            contract->start_date = QV_SHORT_DATE(1, 2001);
            contract->happiness = 0;
            contract->set_squad_status(2);
            PERSON::as_actual_person(player)->add_contract(contract);
            // A form of 5 leaves room to see movement both ways: an honour lifts it to 15 or 20, a
            // relegation takes it to 0.
            PERSON::as_player(player)->set_form(5);
        }
        league.set_nation(team(0)->get_nation());
        league.set_reputation_level(level);
        COMP_STATS *stats = league.setup_comp_stats();
        // The entry ties the team to this league's statistics, and its 38 games are the base for
        // the one-third appearance rule.
        stats->add_team_stats(team(0))->games = 38;
        // Without this the league would not be the team's own, and a title in it would change
        // nothing.
        team(0)->set_division(&league);
    }

    void TearDown() override
    {
        // The league is a member of this fixture, while the team belongs to the world. The team's
        // pointer is dropped and the statistics, which hold entries for the world's team and
        // players, are emptied while that world still stands, so the base teardown has to come
        // last.
        team(0)->set_division(nullptr);
        if (COMP_STATS *stats = league.get_comp_stats())
            stats->clear();
        PERSON_RECORDS_WORLD::TearDown();
    }

    CLUB *club() const { return team(0)->get_club(); }
    // The contract is dereferenced unchecked, so this works for squad members who have a contract
    // with team 0, as SetUp gives them.
    CONTRACT &contract_of(int32_t i) const { return *squad[i]->get_contract_with(team(0)); }
    uint8_t mood_of(int32_t i) const { return PERSON::as_player(squad[i])->get_form(); }
    // Finds a person's table position by comparing pointers, from the first record on; -1 means
    // the person is not in the table. History lines and match line-ups are keyed by this position
    // rather than by pointer.
    int32_t index_of(const PERSON *who) const
    {
        const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
        for (int32_t i = 0; i < persons->get_count(); ++i)
            if (person(i) == who)
                return i;
        return -1;
    }
    std::vector<PERSON_HISTORY> lines_of(const PERSON *who) const { return history_of(index_of(who)); }
    void set_appearances(int32_t i, int32_t appearances)
    {
        // The count is narrowed to eight bits, so a test should stay at 255 or below.
        league.get_comp_stats()->get_person_stats(squad[i], true)->appearances = static_cast<uint8_t>(appearances);
    }
    STAFF_RECORDS &boss_records() const { return *staff(boss)->get_staff_records(); }

    HONOURS_LEAGUE league;
    std::vector<PERSON *> squad;
};

// The standard for this level 16 league is 8000. A club at 3000 goes to (3000 + 8000) / 2 = 5500,
// and clubs already at or above 8000 stay put.
TEST_F(Honours, AChampionClubBelowTheLeaguesStandardMovesHalfwayToIt)
{
    const struct
    {
        // The 7999 row pins the rounding: 7999 / 2 is 3999 in whole numbers, and adding 4000 gives
        // 7999 again, so the last point is never gained.
        int16_t before;
        int16_t after;
    } cases[] = {{3000, 5500}, {7999, 7999 / 2 + 4000}, {8000, 8000}, {9500, 9500}};
    for (const auto &c : cases) {
        club()->set_reputation(c.before);
        manager.process_league_win(team(0), &league);
        EXPECT_EQ(club()->get_reputation(), c.after) << c.before;
    }
}

// A third of 38 matches is 12.54: 12 appearances are not enough to count as a title
// winner, 13 are.
TEST_F(Honours, ATitleWinnerMustHavePlayedMoreThanAThirdOfTheLeagueMatches)
{
    set_appearances(0, 12);
    set_appearances(1, 13);
    // A start of 20 instead of 0 brings the winner to the upper limit of 100.
    contract_of(1).happiness = 20;
    manager.process_league_win(team(0), &league);

    EXPECT_TRUE(lines_of(squad[0]).empty());
    // Missing the title line does not mean missing the celebration: the player still goes from
    // form 5 to 15 and from happiness 0 to 50, less than the full winner below.
    EXPECT_EQ(mood_of(0), 15);
    EXPECT_EQ(contract_of(0).happiness, 50);

    const std::vector<PERSON_HISTORY> lines = lines_of(squad[1]);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].kind, kinds::league_champions);
    EXPECT_EQ(lines[0].team_a, team(0));
    EXPECT_EQ(mood_of(1), 20);
    EXPECT_EQ(contract_of(1).happiness, 100);
}

TEST_F(Honours, TheChampionsManagerAndChairmanGetTheTitleWithItsPointsAndReputation)
{
    ACTUAL_NON_PLAYER &boss_person = *staff(boss);
    // The three starting values separate the cap from the gains: 9500 + 1049 would be 10549 and is
    // held at 10000, while the home and world figures stay far enough below to show their whole
    // gain.
    boss_person.set_current_reputation(9500);
    boss_person.set_home_reputation(3000);
    boss_person.set_world_reputation(1);
    manager.process_league_win(team(0), &league);

    // Gains of trunc(16 x weight x 10/61): 1049 for 400, 524 for 200 (a national league).
    EXPECT_EQ(boss_person.get_current_reputation(), 10000);
    EXPECT_EQ(boss_person.get_home_reputation(), 3000 + 1049);
    EXPECT_EQ(boss_person.get_world_reputation(), 1 + 524);
    EXPECT_EQ(boss_records().league_titles, 1);
    // With level 16 both totals receive the same 80000 points, one for the year and one for the
    // season at the club.
    EXPECT_EQ(boss_records().year_points, level * 5000);
    EXPECT_EQ(boss_records().club_season_points, level * 5000);
    for (const int32_t who : {boss, chairman}) {
        const std::vector<PERSON_HISTORY> lines = history_of(who);
        ASSERT_EQ(lines.size(), 1u) << who;
        EXPECT_EQ(lines[0].kind, kinds::league_champions) << who;
    }
    // The team's ground and the club's gates grow.
    EXPECT_EQ(team(0)->get_stadium()->capacity, 750 + level * 25 + 500);
    // For level 16 the ground comes to 750 + 400 + 500 = 1650 places and the maximum attendance to
    // 10000 + 320 = 10320.
    EXPECT_EQ(club()->maximum_attendance, 10000 + level * 20);
}

TEST_F(Honours, ATitleCountsOnlyInTheTeamsOwnActiveLeagueWithItsEntry)
{
    // This league has the team's entry too, so the one thing that disqualifies it is that the
    // team's division is a different league.
    HONOURS_LEAGUE other;
    other.setup_comp_stats()->add_team_stats(team(0));
    club()->set_reputation(3000);
    manager.process_league_win(team(0), &other);
    // Now it is the right league but switched off. That case is reported, whereas the wrong league
    // is passed over without this message, hence a count of exactly one.
    league.set_start_day(ACTUAL_COMP::switched_off);
    manager.process_league_win(team(0), &league);
    EXPECT_EQ(count_captured_reports("PERSON_RECORD_MANAGER::process_league_win() : Competition not enabled"), 1);
    EXPECT_EQ(club()->get_reputation(), 3000);
    EXPECT_TRUE(history_of(boss).empty());
    // TearDown empties just the fixture's own league, so this local one has its entry for the team
    // removed here.
    other.get_comp_stats()->clear();
}

TEST_F(Honours, InvalidArgumentsAreReportedAndChangeNothing)
{
    // Blank but valid objects fill the other arguments, so each call is refused for its null
    // argument.
    FIXTURE final_match;
    MATCH_STATS stats;
    club()->set_reputation(3000);
    manager.process_league_win(nullptr, &league);
    manager.process_league_win(team(0), nullptr);
    manager.process_promotion(team(0), &league, nullptr, 100);
    manager.process_relegation(team(0), nullptr);
    manager.process_cup_win(team(0), &final_match, nullptr);
    manager.process_cup_runner_up(team(0), nullptr, &stats);
    manager.process_cup_third_placed(nullptr, &final_match, &stats);
    manager.process_cup_team_through(nullptr, &league, nullptr, nullptr, 0);
    manager.process_cup_team_out(nullptr, &league, nullptr, nullptr);
    for (const char *text : {"PERSON_RECORD_MANAGER::process_promotion() : invalid parameter",
                             "PERSON_RECORD_MANAGER::process_relegation() : invalid parameter",
                             "PERSON_RECORD_MANAGER::process_cup_win() : invalid parameter",
                             "PERSON_RECORD_MANAGER::process_cup_runner_up() : invalid parameter",
                             "PERSON_RECORD_MANAGER::process_cup_third_placed() : invalid parameter",
                             "PERSON_RECORD_MANAGER::process_cup_team_through() : invalid parameter",
                             "PERSON_RECORD_MANAGER::process_cup_team_out() : invalid parameter"})
        EXPECT_EQ(count_captured_reports(text), 1) << text;
    // Two, because the league win was tried once without a team and once without a league.
    EXPECT_EQ(count_captured_reports("PERSON_RECORD_MANAGER::process_league_win() : invalid parameter"), 2);
    EXPECT_EQ(club()->get_reputation(), 3000);
    EXPECT_TRUE(history_of(boss).empty());
    EXPECT_EQ(contract_of(0).happiness, 0);
}

// A relegation costs 1000 points with a floor of 750: 1750 lands exactly on it, 1200 would fall to
// 200 and is held at 750. The floor also lifts a club that was already lower, so 600 becomes 750.
TEST_F(Honours, RelegationNeverLeavesAFirstTeamsClubBelowSevenHundredAndFifty)
{
    const struct
    {
        int16_t before;
        int16_t after;
    } cases[] = {{3000, 2000}, {1750, 750}, {1200, 750}, {600, 750}};
    for (const auto &c : cases) {
        club()->set_reputation(c.before);
        manager.process_relegation(team(0), &league);
        EXPECT_EQ(club()->get_reputation(), c.after) << c.before;
    }
    // A reserve side's relegation leaves the club as it is.
    TEAM reserves(1, club(), 0);
    club()->set_reputation(3000);
    manager.process_relegation(&reserves, &league);
    EXPECT_EQ(club()->get_reputation(), 3000);
}

TEST_F(Honours, RelegatedPlayersLoseReputationByStatusAndThePromotedGainMood)
{
    for (PERSON *person : squad) {
        PLAYER *player = PERSON::as_player(person);
        player->set_current_reputation(1000);
        player->set_home_reputation(1000);
        player->set_world_reputation(1000);
    }
    // The two players now differ in squad status: status 2 loses a tenth of each reputation, 1000
    // to 900, and status 4 a twentieth, 1000 to 950.
    contract_of(1).set_squad_status(4);
    manager.process_relegation(team(0), &league);
    EXPECT_EQ(PERSON::as_player(squad[0])->get_current_reputation(), 900);
    EXPECT_EQ(PERSON::as_player(squad[0])->get_world_reputation(), 900);
    EXPECT_EQ(PERSON::as_player(squad[1])->get_home_reputation(), 950);
    EXPECT_EQ(mood_of(0), 0);
    // The players get no history line for going down; the manager and the chairman get one each.
    EXPECT_TRUE(lines_of(squad[0]).empty());
    ASSERT_EQ(history_of(boss).size(), 1u);
    EXPECT_EQ(history_of(boss)[0].kind, kinds::relegation);
    EXPECT_EQ(history_of(chairman).size(), 1u);

    // Promotion: a settled contract (at least 300 days) gains happiness, a new one not.
    contract_of(1).start_date = QV_SHORT_DATE(1, 2003);
    // Set afresh after the relegation, so that the rise to 4000 is the promotion's alone. The
    // manager's points are compared as a difference for the same reason.
    club()->set_reputation(3000);
    const int32_t points_before = boss_records().year_points;
    manager.process_promotion(team(0), &league, &league, 100);
    EXPECT_EQ(club()->get_reputation(), 4000);
    EXPECT_EQ(mood_of(0), 15);
    EXPECT_EQ(contract_of(0).happiness, 75);
    EXPECT_EQ(contract_of(1).happiness, 0);
    EXPECT_EQ(boss_records().year_points - points_before, level * 2500);
    EXPECT_EQ(history_of(boss).back().kind, kinds::promotion);
    EXPECT_TRUE(lines_of(squad[0]).empty());
}

TEST_F(Honours, HappinessStaysWithinItsRangeAfterSeveralHonours)
{
    // Thirty appearances are well over a third of 38 matches, so this player gets the title
    // winner's larger gain on top of a happiness of 90.
    set_appearances(0, 30);
    contract_of(0).happiness = 90;
    FIXTURE final_match;
    final_match.competition = &league;
    final_match.home_team = team(0);
    MATCH_STATS stats;
    manager.process_league_win(team(0), &league);
    manager.process_promotion(team(0), &league, &league, 100);
    manager.process_cup_win(team(0), &final_match, &stats);
    EXPECT_EQ(contract_of(0).happiness, 100);
    EXPECT_EQ(mood_of(0), 20);
    // Form is read as an unsigned byte, so a fall below zero would show up as a large number.
    // Repeated relegations must stop at 0.
    for (int32_t i = 0; i < 3; ++i)
        manager.process_relegation(team(0), &league);
    EXPECT_EQ(mood_of(0), 0);
}

// The manager's side figures in the deciding match rise by the gain and are then at
// least level x weight, never above 10,000; the away team's are the away side's.
TEST_F(Honours, CupPlacingsRaiseTheManagersSideFiguresWithinTheirBounds)
{
    // A cup without a nation gives local and world figures the same weight: 400 for winners, 300
    // for runners-up and 200 for third place. At level 16 the gains are 1049, 786 and 524, and the
    // floors 6400, 4800 and 3200. So runners-up starting from 0 get the floor of 4800, while third
    // place from 5000 gets 5000 + 524.
    HONOURS_LEAGUE cup;
    cup.set_reputation_level(level);
    FIXTURE final_match;
    final_match.competition = &cup;
    final_match.home_team = team(1);
    // Team 0 plays away, so its manager's figures are in sides[1], and sides[0] must stay
    // untouched.
    final_match.away_team = team(0);
    const struct
    {
        const char *what;
        int32_t placing;
        int16_t before;
        int16_t local;
        int16_t world;
    } cases[] = {
        {"winners from nothing", 0, 0, 6400, 6400},
        {"winners near the top", 0, 9990, 10000, 10000},
        {"winners above the floor", 0, 7000, 8049, 8049},
        {"runners-up", 1, 0, 4800, 4800},
        {"third place", 2, 5000, 5524, 5524},
    };
    for (const auto &c : cases) {
        MATCH_STATS stats;
        for (int16_t &figure : stats.sides[1].manager_reputations)
            figure = c.before;
        if (c.placing == 0)
            manager.process_cup_win(team(0), &final_match, &stats);
        else if (c.placing == 1)
            manager.process_cup_runner_up(team(0), &final_match, &stats);
        else
            manager.process_cup_third_placed(team(0), &final_match, &stats);
        EXPECT_EQ(stats.sides[1].manager_reputations[0], c.local) << c.what;
        EXPECT_EQ(stats.sides[1].manager_reputations[2], c.world) << c.what;
        EXPECT_EQ(stats.sides[0].manager_reputations[0], 0) << c.what;
        // The placing number doubles as the history kind: 0, 1 and 2 are the codes for winners,
        // runners-up and third place.
        EXPECT_EQ(history_of(boss).back().kind, c.placing) << c.what;
    }
    // A national cup halves the world weight.
    cup.set_nation(team(0)->get_nation());
    MATCH_STATS national;
    manager.process_cup_win(team(0), &final_match, &national);
    // Starting from 0, the gain of 524 is below the floor, so the result is the floor itself, 16 x
    // 200 = 3200.
    EXPECT_EQ(national.sides[1].manager_reputations[2], level * 200);
    // Three winning rows in the table plus the national cup make four. The exact points total
    // below, 4 x 32768, also shows that second and third place add no year points.
    EXPECT_EQ(boss_records().cup_wins, 4);
    // level^4 / 2 per win.
    EXPECT_EQ(boss_records().year_points, 4 * (level * level * level * level / 2));
}

TEST_F(Honours, TheCupWinnersLineGoesToThePlayersWhoTookPartButNotTheManager)
{
    HONOURS_LEAGUE cup;
    FIXTURE final_match;
    final_match.competition = &cup;
    final_match.home_team = team(0);
    MATCH_STATS stats;
    // The line-up holds table positions, not pointers. The second slot names the manager himself
    // and the third the virtual player marker, which stands for no person record and must be
    // passed over.
    stats.sides[0].players[0].person = index_of(squad[0]);
    stats.sides[0].players[1].person = boss;
    stats.sides[0].players[2].person = virtual_player;
    // An unused substitute did not take part.
    stats.sides[0].players[12].person = index_of(squad[1]);
    manager.process_cup_win(team(0), &final_match, &stats);
    ASSERT_EQ(lines_of(squad[0]).size(), 1u);
    EXPECT_EQ(lines_of(squad[0])[0].kind, kinds::cup_winners);
    EXPECT_TRUE(lines_of(squad[1]).empty());
    // One line, not two: he has his line as manager, and being in the line-up as well must not add
    // a second.
    EXPECT_EQ(history_of(boss).size(), 1u);
    EXPECT_EQ(history_of(chairman).size(), 1u);
    // The whole squad is happier.
    EXPECT_EQ(contract_of(1).happiness, 100);

    // Without the match's statistics (a walkover's blank record) the placing is still
    // recorded for the manager and chairman.
    MATCH_STATS blank;
    manager.process_cup_runner_up(team(0), &final_match, &blank);
    EXPECT_EQ(history_of(boss).back().kind, kinds::cup_runners_up);
    EXPECT_EQ(lines_of(squad[0]).size(), 1u);
}

TEST_F(Honours, CupRunsGiveTheManagerALineWithTheStageAndRoundNames)
{
    STAGE_NAME *stage_name = world_fixture::record_at<STAGE_NAME>(database, table_ids::stage_names, 0);
    HONOURS_LEAGUE cup;
    cup.set_reputation_level(3);
    // The same name record is passed first as the stage and then as the round, so the two lines
    // show which field each argument fills: value0 for the stage, value1 for the round, and -1
    // where none was given.
    manager.process_cup_team_through(team(0), &cup, stage_name, nullptr, 0);
    manager.process_cup_team_out(team(0), &cup, nullptr, stage_name);
    const std::vector<PERSON_HISTORY> lines = history_of(boss);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].kind, kinds::cup_through);
    EXPECT_EQ(lines[0].value0, stage_name->get_index());
    EXPECT_EQ(lines[0].value1, -1);
    EXPECT_EQ(lines[1].kind, kinds::cup_out);
    EXPECT_EQ(lines[1].value0, -1);
    EXPECT_EQ(lines[1].value1, stage_name->get_index());

    // A team knocked out without a manager adds no line at all.
    manager.process_cup_team_out(team(3), &cup, nullptr, nullptr);
    manager.process_cup_team_through(team(3), &cup, nullptr, nullptr, 0);
    for (const int32_t other : {0, 2, 3, 4, 5})
        EXPECT_TRUE(history_of(other).empty()) << other;
    // No report means the missing manager is noticed before a history line is attempted, not that
    // an attempt is made and refused.
    EXPECT_EQ(count_captured_reports("STAFF_RECORDS::add_staff_history() : invalid parameter"), 0);
}

} // namespace
