#include "managers/team_container_record_manager.h"

#include "competitions/comp_stats.h"
#include "competitions/rule_group.h"
#include "database/clubs/reference_records.h"
#include "database/persons/human_non_player.h"
#include "managers/awards/history_file_desc.h"
#include "managers/human_non_players.h"
#include "managers/team_container_history.h"

#include "record_stages.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace record_world;

class HistoryLists : public RECORD_STAGES
{
protected:
    // The competition keeps statistics for the teams.
    static void enter(ACTUAL_COMP *comp, const std::vector<TEAM *> &entrants)
    {
        COMP_STATS *stats = comp->setup_comp_stats();
        for (TEAM *team : entrants)
            stats->get_team_stats(team, true);
    }

    void store_league_place(int32_t club, ACTUAL_COMP *comp, uint16_t year, uint8_t position)
    {
        TC_LEAGUE_HISTORY entry;
        entry.comp = comp;
        entry.season_year = year;
        entry.position = position;
        manager.get_league_history_desc()->append_entry(club_at(club)->record_state->league_history_slot, entry);
    }

    // The list's entries as competition, season and place (or round result).
    template <class LIST> static std::vector<std::vector<int32_t>> lines(const LIST *list)
    {
        std::vector<std::vector<int32_t>> found;
        for (int32_t i = 0; list && i < list->get_count(); ++i) {
            const auto *entry = list->get(i);
            found.push_back({entry->comp ? entry->comp->get_unique_id() : -1, entry->season_year, place_of(*entry)});
        }
        return found;
    }
    static int32_t place_of(const TC_LEAGUE_HISTORY &entry) { return entry.position; }
    static int32_t place_of(const TC_CUP_HISTORY &entry)
    {
        return entry.round_result == TC_CUP_HISTORY::not_used ? 100 + entry.group_fate : entry.round_result;
    }

    static std::string shown(const TC_CUP_HISTORY &entry)
    {
        RAW_STRING text;
        entry.get_text(text);
        text.strip_link_markup();
        return text.get_text();
    }
};

// Mid-season a club's league list ends with its live place in its division; once the
// league has closed its season that place comes from the history file instead, once.
TEST_F(HistoryLists, TheLivePlaceGivesWayToTheStoredOneWhenTheLeagueCloses)
{
    store_league_place(0, league, 2003, 7);
    store_league_place(0, league, 2002, 9);
    for (TEAM *team : teams)
        team->set_division(league);
    add_table(league, {teams[2], teams[0], teams[3], teams[1]}, 10, 0);

    using LINES = std::vector<std::vector<int32_t>>;
    const int32_t id = league->get_unique_id();
    std::unique_ptr<LEAGUE_HISTORY_LIST> list(manager.get_league_history_list(club_at(0)));
    EXPECT_EQ(lines(list.get()), (LINES{{id, 2003, 7}, {id, 2002, 9}, {id, 2004, 2}}));
    std::unique_ptr<LEAGUE_HISTORY_LIST> other(manager.get_league_history_list(club_at(1)));
    EXPECT_EQ(lines(other.get()), (LINES{{id, 2004, 4}}));

    // Entries of one competition in three seasons add it to the array once.
    HISTORY_COMP_LIST comps;
    manager.get_league_history_comps(club_at(0), comps);
    ASSERT_EQ(comps.get_count(), 1);
    EXPECT_EQ(comps.get(0), league);

    EXPECT_TRUE(manager.record_competition_history(league));
    league->set_complete(ACTUAL_COMP::season_closed);
    list.reset(manager.get_league_history_list(club_at(0)));
    EXPECT_EQ(lines(list.get()), (LINES{{id, 2003, 7}, {id, 2002, 9}, {id, 2004, 2}}));

    // A table that is not counted, and a league that is not running, give no live place.
    RUNNING_COMP *lower = new_league(2000300, 2004, 1);
    teams[3]->set_division(lower);
    add_table(lower, {teams[3]}, 9, 0);
    const LINES stored = {{id, 2004, 3}};
    list.reset(manager.get_league_history_list(club_at(3)));
    EXPECT_EQ(lines(list.get()), stored);
    lower->set_start_day(ACTUAL_COMP::switched_off);
    dynamic_cast<LEAGUE_STAGE *>(lower->get_stage(0))->get_league_settings()->table_record_mode = 1;
    list.reset(manager.get_league_history_list(club_at(3)));
    EXPECT_EQ(lines(list.get()), stored);
    lower->set_start_day(ACTUAL_COMP::start_at_once);
    list.reset(manager.get_league_history_list(club_at(3)));
    EXPECT_EQ(lines(list.get()), (LINES{{id, 2004, 3}, {2000300, 2004, 1}}));

    // A club without records has no lists and adds no competitions.
    club_at(2)->destroy();
    EXPECT_EQ(manager.get_league_history_list(club_at(2)), nullptr);
    EXPECT_EQ(manager.get_cup_history_list(club_at(2)), nullptr);
    EXPECT_EQ(manager.get_team_history_list(club_at(2)), nullptr);
    manager.get_league_history_comps(club_at(2), comps);
    EXPECT_EQ(comps.get_count(), 1);
}

// A cup in progress: the teams still in an undecided tie are "in" its round, those left
// in the groups have their group with its fate; another nation's cup and a reserve
// league are not listed, and a closed cup is listed from the history file alone.
TEST_F(HistoryLists, LiveCupRunsAndTheirLines)
{
    GROUP_STAGE *groups = add_groups(cup, {teams[0], teams[1], teams[2], teams[3]}, 6, 0);
    group_row(*groups, teams[3])->fate = 5;
    add_round(cup, 1, {teams[0], teams[2]}, 61, "Quarter-final");
    enter(cup, teams);

    auto *abroad = new RUNNING_COMP(2000400, comp_types::national_cup, -1);
    abroad->set_nation(nation_at(1));
    world_fixture::put(database, table_ids::competitions, abroad, 2000400);
    RUNNING_COMP *reserves = new_comp(2000401, comp_types::reserve_league, 2004, 1);
    for (ACTUAL_COMP *comp : {static_cast<ACTUAL_COMP *>(abroad), static_cast<ACTUAL_COMP *>(reserves)}) {
        add_table(comp, {teams[0], teams[1]}, 10, 1);
        enter(comp, {teams[0], teams[1]});
    }

    using LINES = std::vector<std::vector<int32_t>>;
    const int32_t id = cup->get_unique_id();
    const struct
    {
        int32_t club;
        int32_t place;
        const char *prefix;
        const char *name;
    } expected[] = {{0, 2, "", "Quarter-final"},
                    {1, 100, "", "Group A"},
                    {2, 2, "", "Quarter-final"},
                    {3, 105, "Qualified from ", "Group B"}};
    for (const auto &e : expected) {
        std::unique_ptr<CUP_HISTORY_LIST> list(manager.get_cup_history_list(club_at(e.club)));
        ASSERT_EQ(lines(list.get()), (LINES{{id, 2004, e.place}})) << e.club;
        const std::string line = shown(*list->get(0));
        EXPECT_EQ(line.rfind(e.prefix, 0), 0u) << line;
        EXPECT_NE(line.find(e.name), std::string::npos) << line;
        EXPECT_EQ(line.find(" in "), std::string::npos) << line;
    }

    // The tie decided: the winner won in the round, the loser lost in it.
    auto *round = dynamic_cast<CUP_STAGE *>(cup->get_stage(1));
    round->find_team_entry(teams[0])->final_place = 1;
    round->find_team_entry(teams[2])->final_place = 2;
    std::unique_ptr<CUP_HISTORY_LIST> won(manager.get_cup_history_list(club_at(0)));
    std::unique_ptr<CUP_HISTORY_LIST> lost(manager.get_cup_history_list(club_at(2)));
    EXPECT_EQ(lines(won.get()), (LINES{{id, 2004, 0}}));
    EXPECT_EQ(shown(*won->get(0)).rfind("Won in ", 0), 0u);
    EXPECT_EQ(lines(lost.get()), (LINES{{id, 2004, 1}}));
    EXPECT_EQ(shown(*lost->get(0)).rfind("Lost in ", 0), 0u);

    // Closed, the cup's runs come from the file.
    EXPECT_TRUE(manager.record_competition_history(cup));
    cup->set_complete(ACTUAL_COMP::season_closed);
    won.reset(manager.get_cup_history_list(club_at(0)));
    EXPECT_EQ(lines(won.get()), (LINES{{id, 2004, 0}}));
}

// This season's records first, then the stored seasons newest first; a club's season is
// its rule group's, a nation's the calendar year.
TEST_F(HistoryLists, RecordsOfThisSeasonThenEveryPastSeasonNewestFirst)
{
    for (const int16_t year : {2001, 2002, 2003}) {
        TCR_RECORDS_HISTORY season;
        season.season_year = year;
        season.records.average_attendance = year;
        manager.get_records_history_desc()->append_entry(club_at(0)->record_state->records_history_slot, season);
    }
    club_at(0)->season_records->average_attendance = 30000;
    RULE_GROUP group(rule_group_kinds::nation, nation_at(0), nation_at(0)->get_continent());
    nation_at(0)->set_rule_group(&group);
    group.set_season_year(2003);

    RECORDS_HISTORY_LIST records;
    records.add(new TCR_RECORDS_HISTORY);
    manager.get_records_history_list(club_at(0), records);
    std::vector<std::pair<int32_t, int32_t>> found;
    for (int32_t i = 0; i < records.get_count(); ++i)
        found.emplace_back(records.get(i)->season_year, records.get(i)->records.average_attendance);
    const std::vector<std::pair<int32_t, int32_t>> expected = {{2003, 30000}, {2003, 2003}, {2002, 2002}, {2001, 2001}};
    EXPECT_EQ(found, expected);

    manager.get_records_history_list(nation_at(1), records);
    ASSERT_EQ(records.get_count(), 1);
    EXPECT_EQ(records.get(0)->season_year, 2004);
    nation_at(0)->set_rule_group(nullptr);
    records.clear(true, true);
}

// Competitions are listed by continent, those above nations first, then by the nation's
// ranking and the competition's standing; equal ones by their unique ids.
TEST_F(HistoryLists, CompetitionsInTheirListedOrder)
{
    NATION *home = nation_at(0);
    NATION *abroad = nation_at(1);
    home->ranking_points = 900;
    abroad->ranking_points = 500;
    league->set_reputation_level(10);
    RUNNING_COMP *lower = new_league(2000500, 2003, 2);
    RUNNING_COMP *twin = new_league(2000501, 2003, 2);
    auto *foreign = new RUNNING_COMP(2000502, comp_types::top_league, 0);
    foreign->set_nation(abroad);
    foreign->set_reputation_level(18);
    world_fixture::put(database, table_ids::competitions, foreign, 2000502);
    auto *continental = new RUNNING_COMP(2000503, comp_types::other_cup, -1);
    continental->set_continent(home->get_continent());
    world_fixture::put(database, table_ids::competitions, continental, 2000503);
    auto *worldwide = new RUNNING_COMP(2000504, comp_types::other_cup, -1);
    world_fixture::put(database, table_ids::competitions, worldwide, 2000504);

    for (ACTUAL_COMP *comp : {static_cast<ACTUAL_COMP *>(foreign), static_cast<ACTUAL_COMP *>(twin),
                              static_cast<ACTUAL_COMP *>(lower), static_cast<ACTUAL_COMP *>(league)})
        store_league_place(0, comp, 2003, 1);
    for (ACTUAL_COMP *comp : {static_cast<ACTUAL_COMP *>(cup), static_cast<ACTUAL_COMP *>(continental),
                              static_cast<ACTUAL_COMP *>(worldwide)}) {
        TC_CUP_HISTORY run;
        run.comp = comp;
        run.season_year = 2003;
        manager.get_cup_history_desc()->append_entry(club_at(0)->record_state->cup_history_slot, run);
    }

    // What the array held stays first; each call sorts only what it added.
    HISTORY_COMP_LIST comps;
    comps.add(cup);
    manager.get_league_history_comps(club_at(0), comps);
    manager.get_cup_history_comps(club_at(0), comps);
    std::vector<COMP *> order;
    for (int32_t i = 0; i < comps.get_count(); ++i)
        order.push_back(comps.get(i));
    const std::vector<COMP *> expected = {cup, league, lower, twin, foreign, worldwide, continental};
    EXPECT_EQ(order, expected);

    // A consistent order: every pair answers opposite ways round, and no two are equal.
    for (COMP *a : expected)
        for (COMP *b : expected)
            if (a != b) {
                const int ab = TEAM_CONTAINER_RECORD_MANAGER::compare_history_comps(a, b);
                EXPECT_NE(ab, 0) << a->get_unique_id() << " " << b->get_unique_id();
                EXPECT_EQ(ab < 0, TEAM_CONTAINER_RECORD_MANAGER::compare_history_comps(b, a) > 0);
            }
}

// A human's new job enters his club's honours list as a hiring; a reserve side's job
// enters nothing.
TEST_F(HistoryLists, AHumansNewJobIsAHiring)
{
    HUMAN_NON_PLAYERS registry;
    HUMAN_NON_PLAYER human;
    TEAM reserves(1, club_at(1), 0);
    registry.record_new_job(&human, &reserves);
    registry.record_new_job(&human, teams[1]);
    std::unique_ptr<TEAM_HISTORY_LIST> events(manager.get_team_history_list(club_at(1)));
    ASSERT_TRUE(events && events->get_count() == 1);
    EXPECT_EQ(events->get(0)->kind, TEAM_CONTAINER_HISTORY::manager_change);
    EXPECT_EQ(events->get(0)->detail, 1);
}

} // namespace
