/*
 * Plays the English leagues and cups of the generated world through HEADLESS_GAME for one season,
 * then checks the results and the moves between divisions. Two tests run the same course at depths
 * 3 and 4: club lists are noted before the first day, finished competitions are read on 1 June
 * 2003 and the new season on 21 June. That order matters, because after the roll the same
 * competition ids answer for the new season. The expected clubs come from positions in the noted
 * lists, which the checks read as ascending by id, the higher id winning.
 */
#include "calendar_dates.h"
#include "tools/headless/headless_game.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/cup_stage.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/clubs/nation.h"
#include "managers/awards/history_file_desc.h"
#include "managers/tcr_record_state.h"
#include "managers/team_container_history.h"
#include "managers/team_container_record_manager.h"
#include "platform/dynlib.h"
#include "season_support.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The first stage's entrants and the one that left with place 0.
std::vector<TEAM *> cup_entrants(int32_t id, TEAM *&winner)
{
    // A competition that is not running, or whose first stage is not a CUP_STAGE, gives an empty
    // list and a null winner. The winner is reset first, so a value from an earlier call cannot
    // survive.
    std::vector<TEAM *> teams;
    winner = nullptr;
    ACTUAL_COMP *comp = running(id);
    auto *stage = comp ? dynamic_cast<CUP_STAGE *>(comp->get_stage(0)) : nullptr;
    for (int32_t i = 0; stage && i < stage->get_entry_count(); ++i) {
        const CUP_TEAM_ENTRY *entry = stage->get_entry(i);
        teams.push_back(entry->team);
        if (entry->final_place == 0)
            winner = entry->team;
    }
    return teams;
}

TEAM *highest_id(const std::vector<TEAM *> &teams)
{
    // Null teams are skipped and an empty list gives null. Null would also equal an unset winner,
    // so the callers check the number of entrants as well.
    TEAM *best = nullptr;
    for (TEAM *team : teams)
        if (team && (!best || team->get_unique_id() > best->get_unique_id()))
            best = team;
    return best;
}

class EnglandSeason : public SEASON_FIXTURE
{
};

} // namespace

TEST_F(EnglandSeason, TheFourLeaguesPlayTheirSeasonWithPlayOffsAndTheMovesTakeEffectOnTheTwentiethOfJune)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string());
    ASSERT_TRUE(driver.load_world()) << driver.get_failure();
    // The lookup comes after load_world because it reads the loaded world. The cast gives null for
    // a missing record and for one that is not a NATION, so one assertion covers both.
    auto *england = dynamic_cast<NATION *>(get_database()->get_table(table_ids::nations)->find_by_id(765));
    ASSERT_NE(england, nullptr);
    england->set_playable(true);
    ASSERT_TRUE(driver.create_from_world({{"ENG", true, 3}}, nullptr)) << driver.get_failure();

    const int32_t leagues[] = {11, 12, 13, 14};
    const int32_t sizes[] = {20, 24, 24, 24};
    // The TEAM pointers noted here are looked up again after the roll, so the test follows the
    // clubs themselves while the membership of the leagues changes.
    std::map<int32_t, std::vector<TEAM *>> before;
    for (int32_t i = 0; i < 4; ++i) {
        LEAGUE_STAGE *table = table_of(leagues[i]);
        ASSERT_NE(table, nullptr) << leagues[i];
        EXPECT_EQ(table->get_team_count(), sizes[i]) << leagues[i] << driver.describe();
        before[leagues[i]] = teams_of(leagues[i]);
        ASSERT_EQ(static_cast<int32_t>(before[leagues[i]].size()), sizes[i]);
    }
    // The Conference is not played at the offered depth.
    ACTUAL_COMP *conference = running(109201);
    ASSERT_NE(conference, nullptr);
    // An unplayed competition still has its record: running finds it, its start day holds the
    // switched_off marker and it has no stages, yet teams_of still lists its clubs.
    EXPECT_EQ(conference->get_start_day(), ACTUAL_COMP::switched_off);
    EXPECT_EQ(conference->get_stage_list_count(), 0);
    const std::vector<TEAM *> conference_before = teams_of(109201);

    // The season ends with the play-off finals at the end of May.
    ASSERT_TRUE(driver.continue_days(days_until(day(1, 6, 2003)))) << driver.get_failure();
    for (const int32_t id : {12, 13, 14}) {
        ACTUAL_COMP *comp = running(id);
        ASSERT_NE(comp, nullptr);
        // The league table is one stage and the play-offs are the other. On 21 June the new season
        // is expected to have a single stage, so the second one is added in the course of the
        // season.
        ASSERT_EQ(comp->get_stage_list_count(), 2) << id;
        EXPECT_EQ(comp->is_complete_flag(), 1) << id;
    }
    EXPECT_EQ(running(11)->is_complete_flag(), 1);
    // The cups are over too, each won by its highest id, and their records name the winners.
    TEAM *cup_holder = nullptr;
    for (const int32_t id : {1301426, 1301427, 1301428}) {
        ASSERT_NE(running(id), nullptr) << id;
        EXPECT_EQ(running(id)->is_complete_flag(), 1) << id;
        TEAM *winner = nullptr;
        const std::vector<TEAM *> entrants = cup_entrants(id, winner);
        EXPECT_EQ(entrants.size(), id == 1301426 ? 152u : id == 1301427 ? 92u : 2u) << id;
        EXPECT_EQ(winner, highest_id(entrants)) << id;
        const COMP_HISTORY *record = running(id)->get_history();
        ASSERT_NE(record, nullptr) << id;
        EXPECT_EQ(record->teams[COMP_HISTORY::winner], winner) << id;
        // The two-club cup is recorded under 2002 and the other two under 2003, although all three
        // belong to the same season.
        EXPECT_EQ(record->year, id == 1301428 ? 2002 : 2003) << id;
        // Kept for the Charity Shield check after the roll, when this id can already stand for the
        // next season's cup.
        if (id == 1301426)
            cup_holder = winner;
    }
    ASSERT_NE(cup_holder, nullptr);

    // On 20 June the new season's leagues start with the moved clubs.
    ASSERT_TRUE(driver.continue_days(days_until(day(21, 6, 2003)))) << driver.get_failure();
    for (int32_t i = 0; i < 4; ++i) {
        ACTUAL_COMP *comp = running(leagues[i]);
        LEAGUE_STAGE *table = table_of(leagues[i]);
        ASSERT_NE(table, nullptr) << leagues[i];
        EXPECT_EQ(comp->get_season_year(), 2003) << leagues[i];
        EXPECT_EQ(table->get_team_count(), sizes[i]) << leagues[i];
        EXPECT_EQ(comp->get_stage_list_count(), 1) << leagues[i];
    }
    // Higher ids win every match: they took the titles, the lowest went down, and the
    // third of each table won its play-off.
    const std::vector<TEAM *> &premier = before[11];
    const std::vector<TEAM *> &first = before[12];
    const std::vector<TEAM *> &second = before[13];
    const std::vector<TEAM *> &third = before[14];
    // Counts from the end of the list, so 0 is the highest id: with 20 clubs, top(premier, 2) is
    // teams[17]. n must stay below the size of the list, which the size assertions above ensure.
    const auto top = [](const std::vector<TEAM *> &teams, int32_t n) { return teams[teams.size() - 1 - n]; };
    // Each league's champion is its table's first, play-off or not.
    for (const auto &[id, clubs] : {std::pair{11, &premier}, std::pair{12, &first}, std::pair{13, &second},
                                    std::pair{14, &third}}) {
        // Although it is read after the roll, the history must still name the clubs of the season
        // just finished, so the expected names come from the lists noted before it.
        const COMP_HISTORY *record = running(id)->get_history();
        ASSERT_NE(record, nullptr) << id;
        EXPECT_EQ(record->teams[COMP_HISTORY::winner], top(*clubs, 0)) << id;
        EXPECT_EQ(record->teams[COMP_HISTORY::runner_up], top(*clubs, 1)) << id;
    }
    // The moves balance, which is why each table keeps its size: 3 clubs change places between 11
    // and 12, 3 between 12 and 13, 4 between 13 and 14, and 2 between 14 and 109201. League 14,
    // for example, loses 4 upwards and 2 downwards and gains 4 and 2, so it stays at 24.
    for (int32_t n = 0; n < 3; ++n)
        EXPECT_EQ(league_of(premier[n]), 12) << n;
    EXPECT_EQ(league_of(top(premier, 0)), 11);
    for (int32_t n = 0; n < 3; ++n)
        EXPECT_EQ(league_of(top(first, n)), 11) << n;
    // The next club in the table has to stay, which catches a fourth promotion that the loop above
    // would not notice.
    EXPECT_EQ(league_of(top(first, 3)), 12);
    for (int32_t n = 0; n < 3; ++n)
        EXPECT_EQ(league_of(first[n]), 13) << n;
    for (int32_t n = 0; n < 3; ++n)
        EXPECT_EQ(league_of(top(second, n)), 12) << n;
    for (int32_t n = 0; n < 4; ++n)
        EXPECT_EQ(league_of(second[n]), 14) << n;
    for (int32_t n = 0; n < 4; ++n)
        EXPECT_EQ(league_of(top(third, n)), 13) << n;
    EXPECT_EQ(league_of(top(third, 4)), 14);
    for (int32_t n = 0; n < 2; ++n)
        EXPECT_EQ(league_of(third[n]), 109201) << n;
    // The unplayed Conference sends up its two best-known clubs.
    std::vector<TEAM *> known = conference_before;
    // Clubs of equal reputation keep the order teams_of gave them. With an unstable sort, a tie
    // around the second place could change which clubs are expected to rise.
    std::stable_sort(known.begin(), known.end(),
                     [](const TEAM *a, const TEAM *b) { return a->get_reputation() > b->get_reputation(); });
    ASSERT_GE(known.size(), 3u);
    EXPECT_EQ(league_of(known[0]), 14);
    EXPECT_EQ(league_of(known[1]), 14);
    EXPECT_EQ(league_of(known[2]), 109201);

    // Looks for the promoted play-off winner in the new table itself, as a check apart from
    // league_of.
    EXPECT_NE(table_of(11)->find_table_row(top(first, 2)), nullptr);

    // The season's records of every club that played it went into the records history on
    // 20 June, one entry for 2002 each, and the club counts one season.
    const HISTORY_FILE_DESC *records_history = get_team_container_record_manager()->get_records_history_desc();
    ASSERT_NE(records_history, nullptr);
    for (const int32_t id : leagues)
        for (const TEAM *team : before[id]) {
            const TEAM_CONTAINER *club = team->get_owner();
            ASSERT_NE(club->record_state, nullptr);
            EXPECT_EQ(club->record_state->seasons_counted, 1) << team->get_unique_id();
            // The pointer returned by the read is owned here, so each club's list is freed at the
            // end of its pass through the loop.
            std::unique_ptr<HISTORY_ENTRY_LIST<TCR_RECORDS_HISTORY>> seasons(
                records_history->read_records_history(club->record_state->records_history_slot));
            ASSERT_NE(seasons, nullptr) << team->get_unique_id();
            ASSERT_EQ(seasons->get_count(), 1) << team->get_unique_id();
            EXPECT_EQ(seasons->get(0)->season_year, 2002) << team->get_unique_id();
            // Every match was won or lost by one goal.
            EXPECT_EQ(seasons->get(0)->records.highest_scoring_game.goals_for +
                          seasons->get(0)->records.highest_scoring_game.goals_against,
                      1)
                << team->get_unique_id();
            EXPECT_GT(seasons->get(0)->records.average_attendance, 0) << team->get_unique_id();
            // The finished season's figures must not linger in the running records: their highest
            // scoring game has to point at no competition, -1, while the stored entry holds a
            // game.
            EXPECT_EQ(club->season_records->highest_scoring_game.get_comp_index(), -1) << team->get_unique_id();
        }
    // The Champions League places the league hands over go to its top clubs: entered
    // already, or qualified until the cup enters them.
    for (int32_t n = 0; n < 2; ++n) {
        // Either pointer may be null. The cup counts first, then the place, and a club with
        // neither yields -1, so the check fails with a readable value instead of dereferencing
        // null.
        const COMP *cup = top(premier, n)->get_continental_cup();
        const COMP *place = top(premier, n)->get_continental_place();
        EXPECT_EQ((cup ? cup : place) ? (cup ? cup : place)->get_unique_id() : -1, 1301394) << n;
    }
    EXPECT_NE(table_of(14)->find_table_row(known[0]), nullptr);

    // The new Charity Shield: the cup's holder against the champion, or the runner-up
    // when the holder is champion too.
    TEAM *shield_winner = nullptr;
    // If the highest id of league 11 also won the cup, it cannot meet itself, so the club expected
    // second in the table, top(premier, 1), takes the other place.
    TEAM *opponent = top(premier, 0) == cup_holder ? top(premier, 1) : top(premier, 0);
    EXPECT_EQ(running(1301428)->get_season_year(), 2003);
    // Comparing whole vectors fixes the order too: the holder is the first entry and the opponent
    // the second. The winner is only passed because the helper requires it.
    EXPECT_EQ(cup_entrants(1301428, shield_winner), (std::vector<TEAM *>{cup_holder, opponent}));
}

TEST_F(EnglandSeason, AtDepthFourTheConferencePlaysAndSwapsItsThreeLowestWithThePool)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string());
    ASSERT_TRUE(driver.load_world()) << driver.get_failure();
    auto *england = dynamic_cast<NATION *>(get_database()->get_table(table_ids::nations)->find_by_id(765));
    ASSERT_NE(england, nullptr);
    england->set_playable(true);
    ASSERT_TRUE(driver.create_from_world({{"ENG", true, 4}}, nullptr)) << driver.get_failure();
    LEAGUE_STAGE *table = table_of(109201);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->get_team_count(), 22);
    const std::vector<TEAM *> conference = teams_of(109201);
    // The pool is noted before the season, because the rising clubs can only be recognised later
    // by their earlier membership.
    const std::vector<TEAM *> pool = teams_of(1301432);
    ASSERT_EQ(conference.size(), 22u);

    // The lower cups are over by the end of May, each won by its highest id.
    ASSERT_TRUE(driver.continue_days(days_until(day(1, 6, 2003)))) << driver.get_failure();
    for (const int32_t id : {1301429, 109202}) {
        ASSERT_NE(running(id), nullptr) << id;
        EXPECT_EQ(running(id)->is_complete_flag(), 1) << id;
    }
    TEAM *winner = nullptr;
    const std::vector<TEAM *> trophy = cup_entrants(109202, winner);
    EXPECT_EQ(trophy.size(), 64u);
    EXPECT_EQ(winner, highest_id(trophy));
    EXPECT_EQ(running(1301429)->get_stage_list_count(), 3);
    // Both records name their winners; the Trophy's finalists play in the next FA Cup.
    for (const int32_t id : {1301429, 109202}) {
        const COMP_HISTORY *record = running(id)->get_history();
        ASSERT_NE(record, nullptr) << id;
        EXPECT_EQ(record->year, 2003) << id;
        // Fatal, because this club is taken as a finalist below and then searched for among the
        // next cup's entrants.
        ASSERT_NE(record->teams[COMP_HISTORY::runner_up], nullptr) << id;
    }
    const COMP_HISTORY *trophy_record = running(109202)->get_history();
    EXPECT_EQ(trophy_record->teams[COMP_HISTORY::winner], winner);
    // The finalists are copied out before the roll, so the later check does not depend on what the
    // record holds by then. The entries need a cast to TEAM, and one of another type would become
    // null.
    TEAM *finalists[] = {dynamic_cast<TEAM *>(trophy_record->teams[COMP_HISTORY::winner]),
                         dynamic_cast<TEAM *>(trophy_record->teams[COMP_HISTORY::runner_up])};

    ASSERT_TRUE(driver.continue_days(days_until(day(21, 6, 2003)))) << driver.get_failure();
    for (int32_t n = 0; n < 3; ++n)
        EXPECT_EQ(league_of(conference[n]), 1301432) << n;
    // Each comparison adds 0 or 1. Only the number of rising clubs is fixed, not which clubs of
    // the pool they are.
    int32_t risen = 0;
    for (const TEAM *team : pool)
        risen += league_of(team) == 109201;
    EXPECT_EQ(risen, 3);
    ASSERT_NE(table_of(109201), nullptr);
    EXPECT_EQ(table_of(109201)->get_team_count(), 22);

    TEAM *ignored = nullptr;
    const std::vector<TEAM *> cup = cup_entrants(1301426, ignored);
    EXPECT_EQ(running(1301426)->get_season_year(), 2003);
    ASSERT_EQ(cup.size(), 152u);
    // A count of exactly 1 fails both for a finalist left out and for one entered twice, for
    // instance by way of the Trophy and again by another route.
    for (TEAM *finalist : finalists)
        EXPECT_EQ(std::count(cup.begin(), cup.end(), finalist), 1);
}
