/*
 * Checks what record_competition_history leaves behind when a competition ends: history entries
 * for the clubs, their all-time records, and news. The tests build league tables and cup rounds by
 * hand with the helpers of RECORD_STAGES, set places or fates, hand the competition to the manager
 * and read the entries back through the slots in each club's record_state. A counted league table
 * gives a club its place, while a cup gives it one entry, from the final or from the table it was
 * left in. The last two tests leave the manager out and check the text lines of such entries and
 * the view labels.
 */
#include "managers/team_container_record_manager.h"

#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/league_date.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "database/persons/human_non_player.h"
#include "managers/awards/history_file_desc.h"
#include "managers/team_container_history.h"

#include "record_stages.h"

#include "foundation/raw_string.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace record_world;

class CompetitionHistories : public RECORD_STAGES
{
protected:
    // Gives the club's places oldest first. A club without league history yields an empty vector,
    // because the list is then null and the loop does not start.
    std::vector<int32_t> league_places(int32_t club) const
    {
        std::vector<int32_t> places;
        const int32_t slot = club_at(club)->record_state->league_history_slot;
        std::unique_ptr<HISTORY_ENTRY_LIST<TC_LEAGUE_HISTORY>> list(
            manager.get_league_history_desc()->read_league_history(slot));
        for (int32_t i = 0; list && i < list->get_count(); ++i)
            places.push_back(list->get(i)->position);
        return places;
    }

    // Passes the list on with its ownership. It is null for a club without a cup entry, so callers
    // check it before they look inside.
    std::unique_ptr<HISTORY_ENTRY_LIST<TC_CUP_HISTORY>> cup_runs(int32_t club) const
    {
        return std::unique_ptr<HISTORY_ENTRY_LIST<TC_CUP_HISTORY>>(
            manager.get_cup_history_desc()->read_cup_history(club_at(club)->record_state->cup_history_slot));
    }
};

// A nation's top league at its end: each club its final place in table order, its
// all-time highest and lowest positions, and news only for the human's club that
// finished higher than ever after five counted seasons.
TEST_F(CompetitionHistories, LeagueEndGivesPlacesRecordsAndNews)
{
    HUMAN_NON_PLAYER human;
    human.client_id = HUMAN_NON_PLAYER::local_client;
    // human is a local object while the teams belong to the fixture, so the manager is taken off
    // again further down, before human goes out of scope.
    teams[2]->set_manager(&human);
    TEAM_CONTAINER *human_club = club_at(2);
    human_club->record_state->seasons_counted = 5;
    TCR_RECORDS &before = *human_club->all_time_records;
    before.highest_league_position = 2;
    before.highest_league_position_comp = league->get_index();
    before.lowest_league_position = 4;
    before.lowest_league_position_comp = league->get_index();
    // Club 1 has five counted seasons too but no human manager. It is there to show that the
    // seasons alone bring no news.
    club_at(1)->record_state->seasons_counted = 5;

    // The table order is teams 2, 0, 3, 1. Read by club number that gives the places 2, 4, 1, 3
    // expected below.
    add_table(league, {teams[2], teams[0], teams[3], teams[1]}, 10, 0);
    EXPECT_TRUE(manager.record_competition_history(league));

    const int32_t expected[] = {2, 4, 1, 3};
    for (int32_t club = 0; club < 4; ++club) {
        EXPECT_EQ(league_places(club), std::vector<int32_t>{expected[club]}) << club;
        const TCR_RECORDS &ever = *club_at(club)->all_time_records;
        EXPECT_EQ(ever.highest_league_position, expected[club]) << club;
        EXPECT_EQ(ever.highest_league_position_comp, league->get_index());
        EXPECT_EQ(ever.highest_league_position_year, 2004);
        // Club 2 came in with 4 as its lowest place, and finishing first must not replace it. Its
        // highest place does move, from 2 to 1. The other clubs had no place before, so this one
        // finish sets both their highest and their lowest.
        EXPECT_EQ(ever.lowest_league_position, club == 2 ? 4 : expected[club]) << club;
    }
    const std::vector<std::pair<int32_t, int32_t>> news = {{teams[2]->get_index(), 1}};
    EXPECT_EQ(queued(), news);
    teams[2]->set_manager(nullptr);

    EXPECT_FALSE(manager.record_competition_history(nullptr));
}

// A table counts by its closing byte, or left open by more than 9 match dates.
TEST_F(CompetitionHistories, OnlyCountedTablesGivePlaces)
{
    // Nine dates on an open table, closing byte 0, are one too few. With closing byte 1 the same
    // nine count, and with 2 even ten do not. The open table with ten dates that does count is the
    // one used in the other league tests.
    const struct
    {
        int32_t dates;
        uint8_t closing;
        bool counted;
    } cases[] = {{9, 0, false}, {9, 1, true}, {10, 2, false}};
    for (const auto &c : cases) {
        // The sum gives each case an id of its own: 2000109, 2000110 and 2000112.
        RUNNING_COMP *comp = new_league(2000100 + c.dates + c.closing, 2004, 1);
        add_table(comp, {teams[0], teams[1]}, c.dates, c.closing);
        // Club 0 keeps its history through the loop, so each case is judged by the growth and not
        // by the total.
        const int32_t before = static_cast<int32_t>(league_places(0).size());
        manager.record_competition_history(comp);
        EXPECT_EQ(static_cast<int32_t>(league_places(0).size()) - before, c.counted ? 1 : 0)
            << c.dates << " " << int(c.closing);
    }
}

// Relegated to a league of lower standing, a club that wins it keeps its highest place
// from the league above; its lowest place is the one in the lower league.
TEST_F(CompetitionHistories, HighestPlaceStaysWithTheHigherLeague)
{
    // The standing of the league is compared before the place. Club 0 comes fourth here and then
    // first in the lower league: fourth above outranks first below, so 4 stays the highest place
    // and 1 becomes the lowest, although 1 is the smaller number.
    league->set_reputation_level(10);
    RUNNING_COMP &lower = *new_league(2000200, 2005, 2);

    add_table(league, {teams[1], teams[2], teams[3], teams[0]}, 10, 0);
    manager.record_competition_history(league);
    add_table(&lower, {teams[0], teams[1]}, 10, 0);
    manager.record_competition_history(&lower);

    const TCR_RECORDS &ever = *club_at(0)->all_time_records;
    EXPECT_EQ(ever.highest_league_position, 4);
    EXPECT_EQ(ever.highest_league_position_comp, league->get_index());
    EXPECT_EQ(ever.lowest_league_position, 1);
    EXPECT_EQ(ever.lowest_league_position_comp, lower.get_index());
    EXPECT_EQ(league_places(0), (std::vector<int32_t>{4, 1}));
    // During the season only the season's records follow the table.
    const TCR_RECORDS &season = *club_at(0)->season_records;
    EXPECT_EQ(season.highest_league_position_comp, league->get_index());
    // The season's block keeps year 0, while the all-time block is given the season, as the 2004
    // in the league test above shows.
    EXPECT_EQ(season.highest_league_position_year, 0);
}

// A cup after a table stage: the finalists get their final, won (0) or lost (1); the
// teams left behind in the table their row with its fate; the reserve side nothing.
TEST_F(CompetitionHistories, CupRoundsAndTableStages)
{
    // A second side of club 0, placed fourth in the table. If its row were recorded, club 0 would
    // end up with two entries, and the check for exactly one below would fail.
    TEAM reserves(1, club_at(0), 0);
    LEAGUE_STAGE *table = add_table(cup, {teams[0], teams[1], teams[2], &reserves, teams[3]}, 3, 0);
    table->find_table_row(teams[2])->fate = 5;
    table->find_table_row(teams[3])->fate = 6;

    ARRAY<TEAM *, int16_t> finalists;
    finalists.add(teams[0]);
    finalists.add(teams[1]);
    auto *final = new CUP_STAGE(1, finalists, nullptr, false);
    ASSERT_TRUE(cup->add_stage(final, true));
    auto *settings = new CUP_SETTINGS;
    auto *round = new CUP_ROUND;
    round->tie_count = 1;
    round->team_count = 2;
    auto *final_name = new STAGE_NAME(RAW_STRING("Final"), 20);
    world_fixture::put(database, table_ids::stage_names, final_name, 20);
    round->stage_name = final_name;
    // The codes agree with the final places set below: 1 for the winner, 2 for the loser. Team 0
    // gets place 2 and is recorded with result 1, lost; team 1 gets place 1 and result 0, won.
    round->get_place_codes(cup_sides::winner) = {1, 1, 1};
    round->get_place_codes(cup_sides::loser) = {2, 2, 2};
    settings->add_round(round);
    final->set_cup_settings(settings);
    final->get_entry(0)->final_place = 2;
    final->get_entry(1)->final_place = 1;

    EXPECT_TRUE(manager.record_competition_history(cup));
    const struct
    {
        int32_t club;
        uint8_t result;
        uint8_t fate;
        // Only the finalists' entries name a round. The table was given no group name, so the
        // entries of the teams left in it have none.
        bool round_named;
    } expected[] = {{0, 1, 255, true}, {1, 0, 255, true}, {2, 255, 5, false}, {3, 255, 6, false}};
    for (const auto &e : expected) {
        std::unique_ptr<HISTORY_ENTRY_LIST<TC_CUP_HISTORY>> list(manager.get_cup_history_desc()->read_cup_history(
            club_at(e.club)->record_state->cup_history_slot));
        ASSERT_TRUE(list && list->get_count() == 1) << e.club;
        const TC_CUP_HISTORY &entry = *list->get(0);
        EXPECT_EQ(entry.round_result, e.result) << e.club;
        EXPECT_EQ(entry.group_fate, e.fate) << e.club;
        EXPECT_EQ(entry.round_name != nullptr, e.round_named) << e.club;
        EXPECT_EQ(entry.season_year, 2004);
    }
}

// Groups before a final: the teams that went on are recorded with the final alone, those
// left in their group with the group's name and their row's fate.
TEST_F(CompetitionHistories, GroupLeaversAndFinalists)
{
    GROUP_STAGE *groups = add_groups(cup, {teams[0], teams[1], teams[2], teams[3]}, 6, 0);
    // 6 and 4 belong to the teams that stay behind and reach their entries unchanged. The 5 of the
    // two that go on is not recorded; their entries hold 255. In the test above a team with fate 5
    // and no later round does get its 5 recorded, so taking part in the final decides this, not
    // the value of the fate.
    group_row(*groups, teams[1])->fate = 6;
    group_row(*groups, teams[3])->fate = 4;
    for (TEAM *team : {teams[0], teams[2]})
        group_row(*groups, team)->fate = 5;
    CUP_STAGE *final = add_round(cup, 1, {teams[0], teams[2]}, 20, "Final");
    final->find_team_entry(teams[0])->final_place = 1;
    final->find_team_entry(teams[2])->final_place = 2;

    EXPECT_TRUE(manager.record_competition_history(cup));
    const struct
    {
        int32_t club;
        uint8_t result;
        uint8_t fate;
        // The expected names show how the four teams were split: the first two make up Group A,
        // the other two Group B.
        const char *round;
    } expected[] = {{0, 0, 255, "Final"}, {1, 255, 6, "Group A"}, {2, 1, 255, "Final"}, {3, 255, 4, "Group B"}};
    for (const auto &e : expected) {
        const auto list = cup_runs(e.club);
        ASSERT_TRUE(list && list->get_count() == 1) << e.club;
        const TC_CUP_HISTORY &entry = *list->get(0);
        EXPECT_EQ(entry.round_result, e.result) << e.club;
        EXPECT_EQ(entry.group_fate, e.fate) << e.club;
        // An ASSERT, because the next line reads through the pointer.
        ASSERT_NE(entry.round_name, nullptr) << e.club;
        EXPECT_EQ(std::string(entry.round_name->long_name.get_text()), e.round) << e.club;
    }
}

std::string shown(const RAW_STRING &text)
{
    // strip_link_markup changes the text it is called on, so it works on a copy and the caller's
    // text keeps its links.
    RAW_STRING copy = text;
    copy.strip_link_markup();
    return copy.get_text();
}

// Each honour and manager change has its line; a kind without one leaves the text.
TEST_F(CompetitionHistories, HonoursLines)
{
    league->set_long_name(RAW_STRING("Kestrel Premier League"));
    const std::string comp_name = "Kestrel Premier League";
    PERSON *person = players.empty() ? add_player(QV_SHORT_DATE(100, 1970)) : players[0];
    const struct
    {
        uint8_t kind;
        // For kind 30 the detail chooses the line: 0 resigned, 1 hired, 2 sacked. The other kinds
        // are tried with 0 alone.
        int32_t detail;
        const char *before;
        const char *after;
    } cases[] = {
        {0, 0, "", " winners"},         {1, 0, "", " runners up"},   {2, 0, "", " third placed"},
        {5, 0, "", " champions"},       {8, 0, "Promotion from ", ""}, {9, 0, "Relegation from ", ""},
        {30, 1, "Hired ", ""},          {30, 0, "", " resigned"},     {30, 2, "Sacked ", ""},
    };
    for (const auto &c : cases) {
        TEAM_CONTAINER_HISTORY entry;
        entry.kind = c.kind;
        entry.detail = c.detail;
        entry.comp = league;
        entry.person = person;
        RAW_STRING text;
        entry.get_text(text);
        const std::string line = shown(text);
        // rfind with position 0 can match only at the start, so this tests for a prefix, and an
        // empty one passes with any line. In the next check the size is compared first, which
        // keeps the subtraction from wrapping round on a short line.
        EXPECT_EQ(line.rfind(c.before, 0), 0u) << line;
        EXPECT_TRUE(line.size() >= std::string(c.after).size() &&
                    line.compare(line.size() - std::string(c.after).size(), std::string::npos, c.after) == 0)
            << line;
        // The manager lines are not required to name the competition, although the entry has one.
        if (c.kind != 30) {
            EXPECT_NE(line.find(comp_name), std::string::npos) << line;
        }
    }
    TEAM_CONTAINER_HISTORY other;
    other.kind = 3;
    RAW_STRING text("untouched");
    other.get_text(text);
    EXPECT_EQ(shown(text), "untouched");
}

// How far a team went: "Winners" for the final named by stage name 20 alone, else the
// round's or group's name after its word, or alone for a round still to be decided.
TEST_F(CompetitionHistories, CupLinesAndLabels)
{
    auto *final_name = new STAGE_NAME(RAW_STRING("Final"), 20);
    world_fixture::put(database, table_ids::stage_names, final_name, 20);
    auto *group_name = new STAGE_NAME(RAW_STRING("Group A"), 76);
    world_fixture::put(database, table_ids::stage_names, group_name, 76);
    const struct
    {
        // 255 marks the value that is not in use: a case with a result has fate 255, and a case
        // with a fate has result 255.
        uint8_t result;
        uint8_t fate;
        // A win reads "Winners" when the final is the sole name, in either of the two fields. With
        // the group as stage and the final as round the same win reads "Won in ".
        STAGE_NAME *stage;
        STAGE_NAME *round;
        const char *prefix;
    } cases[] = {
        {0, 255, final_name, nullptr, "Winners"},   {0, 255, nullptr, final_name, "Winners"},
        {0, 255, group_name, final_name, "Won in "}, {1, 255, nullptr, final_name, "Lost in "},
        {2, 255, nullptr, final_name, ""},          {255, 5, nullptr, group_name, "Qualified from "},
        {255, 6, nullptr, group_name, ""},
    };
    for (const auto &c : cases) {
        TC_CUP_HISTORY entry;
        entry.comp = cup;
        entry.round_result = c.result;
        entry.group_fate = c.fate;
        entry.stage_name = c.stage;
        entry.round_name = c.round;
        RAW_STRING text;
        entry.get_text(text);
        const std::string line = shown(text);
        EXPECT_EQ(line.rfind(c.prefix, 0), 0u) << line;
        if (std::string(c.prefix) == "Winners") {
            EXPECT_EQ(line, "Winners");
        } else {
            // The round is null just in the first case, which expects "Winners" and takes the
            // other branch.
            EXPECT_NE(line.find(c.round->long_name.get_text()), std::string::npos) << line;
        }
        // An empty prefix would let any line through the check above, so this one rules out a
        // leading "Won in" or "Lost in".
        if (*c.prefix == 0) {
            EXPECT_EQ(line.find(" in "), std::string::npos) << line;
        }
    }

    const struct
    {
        // Each selector goes to both functions. The records view answers to 0 and 1, the history
        // view to -1 and -2, and a text still at "x" shows that a function left a selector alone,
        // as both do with 2.
        int32_t selector;
        const char *records;
        const char *history;
    } labels[] = {{0, "Modern Day", "x"}, {1, "This Season", "x"}, {-1, "x", "Honours"},
                  {-2, "x", "Domestic Leagues"}, {2, "x", "x"}};
    for (const auto &l : labels) {
        RAW_STRING records("x");
        RAW_STRING history("x");
        get_records_view_label(l.selector, records);
        get_history_view_label(l.selector, history);
        EXPECT_EQ(shown(records), l.records) << l.selector;
        EXPECT_EQ(shown(history), l.history) << l.selector;
    }
}

} // namespace
