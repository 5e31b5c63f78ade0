// A whole season of the test association's two leagues played through real league
// tables: the bottom team of the top league and the winner of the second change places,
// and the next season's tables are built with them.
#include "league_world.h"
#include "season_world.h"

#include "competitions/comp_stats.h"
#include "competitions/league_settings.h"
#include "competitions/team_comp_stats.h"
#include "database/clubs/team_container.h"
#include "database/persons/human_non_player.h"
#include "managers/manager_jobs/manager_manager.h"
#include "news/kinds/manager_news.h"
#include "news/news.h"
#include "news/news_item.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// A league whose season is one double round robin of the teams playing in it, with one
// place going up or down to the other league.
class TABLE_COMP : public ACTUAL_COMP
{
public:
    TABLE_COMP(int32_t unique_id, uint8_t type_code, int8_t level, int32_t other_id)
        : ACTUAL_COMP(unique_id, type_code, level), other_id(other_id)
    {
        window_start_month = 5;
        window_start_year_offset = 0;
        window_end_month = 4;
        window_end_year_offset = 1;
    }

    void create_first_stages(bool start) override
    {
        ARRAY<TEAM *, int16_t> teams;
        const DATABASE_TABLE *table = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < table->get_count(); ++i) {
            auto *team = dynamic_cast<TEAM *>(table->get_record(i));
            if (team && team->get_division() == this)
                teams.add(team);
        }
        auto *stage = new LEAGUE_STAGE(0, teams, nullptr);
        auto *settings = new LEAGUE_SETTINGS;
        settings->team_count = static_cast<int8_t>(teams.get_count());
        settings->matches_per_team = static_cast<uint8_t>(2 * (teams.get_count() - 1));
        if (get_league_level() == 0) {
            settings->relegation_places = 1;
            settings->add_relegation(other_id);
        } else {
            settings->promotion_places = 1;
            settings->add_promotion(other_id);
        }
        stage->set_table_settings(settings);
        set_stage_count(1);
        add_stage(stage, true);
    }

    LEAGUE_STAGE *get_table() const
    {
        return get_stage_list_count() > 0 ? dynamic_cast<LEAGUE_STAGE *>(get_stage(0)) : nullptr;
    }

    int32_t other_id;
};

struct TABLE_LEAGUES
{
    TABLE_COMP *top = nullptr;
    TABLE_COMP *second = nullptr;
};
TABLE_LEAGUES leagues;

void table_setup_comps(RULE_GROUP *group, uint8_t depth)
{
    leagues.top = new TABLE_COMP(1000, comp_types::top_league, 0, 1001);
    leagues.second = new TABLE_COMP(1001, comp_types::lower_league, 1, 1000);
    group->get_comps().add(leagues.top);
    group->get_comps().add(leagues.second);
}

const DYNLIB::ENTRY_POINT table_entry_points[] = {
    {"tst_get_settings", season_world::entry(season_world::tst_get_settings)},
    {"tst_setup_transfer_rules", season_world::entry(season_world::tst_setup_transfer_rules)},
    {"tst_setup_comps", season_world::entry(table_setup_comps)},
    {"tst_get_minimum_division_teams", season_world::entry(season_world::tst_get_minimum_division_teams)},
};

class SeasonEnd : public SEASON_FIXTURE
{
protected:
    void SetUp() override
    {
        SEASON_FIXTURE::SetUp();
        leagues = TABLE_LEAGUES();
        // The association's leagues play real tables here.
        DYNLIB::release_registrations();
        DYNLIB::register_table({"TST", table_entry_points, 4});
        DYNLIB::register_table({"BAD", season_world::bad_entry_points, 3});
        DYNLIB::register_table({"GST", season_world::gst_entry_points, 3});
    }

    std::vector<TEAM *> add_teams(COMP *league, int32_t count, int32_t first_id)
    {
        std::vector<TEAM *> teams;
        for (int32_t i = 0; i < count; ++i) {
            auto *club = new CLUB;
            club->set_nation(nation[1]);
            database->get_table(table_ids::clubs)->add_record(club);
            auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
            team->set_unique_id(first_id + i);
            team->set_division(league);
            database->get_table(table_ids::teams)->add_record(team);
            club->get_teams().add(team);
            teams.push_back(team);
        }
        return teams;
    }

    // Every pairing twice; the team listed first always wins.
    void play_season(TABLE_COMP *league, const std::vector<TEAM *> &teams, int16_t &day)
    {
        for (size_t a = 0; a < teams.size(); ++a) {
            for (size_t b = 0; b < teams.size(); ++b) {
                if (a == b)
                    continue;
                set_today(QV_SHORT_DATE(day++, 2002), 50);
                RESULT result = make_result(teams[a], teams[b], a < b ? 2 : 0, a < b ? 0 : 2);
                result.competition = league;
                result.stage_index = 0;
                manager->get_comp_manager()->process_result(result);
                manager->receive_process_event(process_events::clock_tick, nullptr);
            }
        }
    }
};

// The news process, keeping who was sent which kind.
class RECORDING_NEWS : public NEWS
{
public:
    bool send_news_to_human(NEWS_ITEM &item, HUMAN_NON_PLAYER *human, uint8_t importance) override
    {
        if (item.type_id() == END_OF_SEASON_PERFORMANCE_ANALYSIS_NEWS::kind)
            analyses.push_back(human);
        return true;
    }
    std::vector<HUMAN_NON_PLAYER *> analyses;
};

TEAM_COMP_STATS *entry_of(TABLE_COMP *league, TEAM *team)
{
    COMP_STATS *stats = league->get_comp_stats();
    return stats ? stats->get_team_stats(team, false) : nullptr;
}

std::vector<TEAM *> teams_of(const TABLE_COMP *league)
{
    std::vector<TEAM *> teams;
    LEAGUE_STAGE *table = league ? league->get_table() : nullptr;
    for (int32_t i = 0; table && i < table->get_team_count(); ++i)
        teams.push_back(table->get_row(i)->team);
    std::sort(teams.begin(), teams.end());
    return teams;
}

} // namespace

TEST_F(SeasonEnd, TheTwoLeaguesExchangeTheirTeamsAndTheNextSeasonIsBuiltWithThem)
{
    ASSERT_TRUE(manager->create_rule_groups(false));
    RULE_GROUP *first = nullptr;
    ASSERT_TRUE(manager->select_from_lists(RAW_STRING("TST"), RAW_STRING(""), first));
    first->get_settings()->depth = 1;
    ASSERT_TRUE(manager->setup_competitions(0));
    ASSERT_NE(leagues.top, nullptr);
    const std::vector<TEAM *> top_teams = add_teams(leagues.top, 4, 5000);
    const std::vector<TEAM *> second_teams = add_teams(leagues.second, 5, 6000);
    ASSERT_TRUE(manager->start_new_game(QV_SHORT_DATE(152, 2002)));
    ASSERT_EQ(teams_of(leagues.top).size(), 4u);
    ASSERT_EQ(teams_of(leagues.second).size(), 5u);

    int16_t day = 200;
    play_season(leagues.top, top_teams, day);
    play_season(leagues.second, second_teams, day);
    ASSERT_EQ(leagues.top->is_complete_flag(), 1);
    ASSERT_EQ(leagues.second->is_complete_flag(), 1);

    // The group's next season: the bottom team goes down, the second league's winner up.
    tick(170, 2003);
    EXPECT_EQ(top_teams[3]->get_division(), leagues.second);
    EXPECT_EQ(second_teams[0]->get_division(), leagues.top);
    std::vector<TEAM *> expected_top = {top_teams[0], top_teams[1], top_teams[2], second_teams[0]};
    std::vector<TEAM *> expected_second = {top_teams[3], second_teams[1], second_teams[2], second_teams[3],
                                           second_teams[4]};
    std::sort(expected_top.begin(), expected_top.end());
    std::sort(expected_second.begin(), expected_second.end());
    EXPECT_EQ(teams_of(leagues.top), expected_top);
    EXPECT_EQ(teams_of(leagues.second), expected_second);
}

TEST_F(SeasonEnd, TheBoardsReviewEveryClubOfTheFinishedLeaguesOnTheirFinalTables)
{
    ASSERT_TRUE(manager->create_rule_groups(false));
    RULE_GROUP *first = nullptr;
    ASSERT_TRUE(manager->select_from_lists(RAW_STRING("TST"), RAW_STRING(""), first));
    first->get_settings()->depth = 1;
    ASSERT_TRUE(manager->setup_competitions(0));
    const std::vector<TEAM *> top_teams = add_teams(leagues.top, 4, 5000);
    const std::vector<TEAM *> second_teams = add_teams(leagues.second, 5, 6000);
    // A club of another nation, in no league of the group.
    auto *abroad = new CLUB;
    abroad->set_nation(nation[0]);
    database->get_table(table_ids::clubs)->add_record(abroad);
    ASSERT_TRUE(manager->start_new_game(QV_SHORT_DATE(152, 2002)));

    // Human managers at the club going down and the one going up; their boards need
    // finances to report on.
    TEAM *relegated = top_teams[3];
    TEAM *promoted = second_teams[0];
    std::vector<HUMAN_NON_PLAYER *> humans;
    for (TEAM *team : {relegated, promoted}) {
        auto *human = new HUMAN_NON_PLAYER;
        human->set_unique_id(7000 + static_cast<int32_t>(humans.size()));
        database->get_table(table_ids::persons)->add_record(human);
        team->set_manager(human);
        dynamic_cast<CLUB *>(team->get_club())->ensure_full_finances(false);
        humans.push_back(human);
    }
    RECORDING_NEWS news;

    MANAGER_MANAGER jobs;
    jobs.create_details();
    ASSERT_EQ(jobs.get_detail_count(), 10);
    for (int32_t i = 0; i < jobs.get_detail_count(); ++i) {
        MANAGER_DETAILS *record = jobs.get_details(dynamic_cast<CLUB *>(database->get_table(table_ids::clubs)->get_record(i)));
        ASSERT_NE(record, nullptr);
        record->board.confidence = 2000;
        record->predicted_position = 99;
    }
    int16_t day = 200;
    play_season(leagues.top, top_teams, day);
    play_season(leagues.second, second_teams, day);

    // Each team's bookmakers' place in the table it finished in, distinct from any place
    // of a fresh table (under 9 games it is the prediction the boards keep).
    std::vector<TEAM *> reviewed = top_teams;
    reviewed.insert(reviewed.end(), second_teams.begin(), second_teams.end());
    std::map<TEAM *, int8_t> final_prediction;
    for (TEAM *team : reviewed) {
        TABLE_COMP *league = team->get_division() == leagues.top ? leagues.top : leagues.second;
        TEAM_COMP_STATS *entry = entry_of(league, team);
        ASSERT_NE(entry, nullptr) << team->get_unique_id();
        ASSERT_LT(entry->games, 9);
        final_prediction[team] = static_cast<int8_t>(entry->positions[position_kinds::predicted]);
    }
    entry_of(leagues.top, relegated)->positions[position_kinds::predicted] = 2;
    entry_of(leagues.second, promoted)->positions[position_kinds::predicted] = 4;
    final_prediction[relegated] = 2;
    final_prediction[promoted] = 4;
    tick(170, 2003);
    ASSERT_EQ(relegated->get_division(), leagues.second);
    ASSERT_EQ(promoted->get_division(), leagues.top);

    for (TEAM *team : reviewed) {
        auto *club = dynamic_cast<CLUB *>(team->get_club());
        const MANAGER_DETAILS *record = jobs.get_details(club);
        EXPECT_EQ(record->board.confidence, 3062) << team->get_unique_id();
        // Next season's expectations are set as it starts, on the new table of the league
        // the club now plays in, not on the final table of the one it may have left: what a
        // board made now for the club would expect.
        MANAGER_DETAILS now = *record;
        ASSERT_TRUE(now.start_of_season(team->get_division())) << team->get_unique_id();
        EXPECT_EQ(record->predicted_position, now.predicted_position) << team->get_unique_id();
        EXPECT_EQ(record->board.expected_position, now.board.expected_position) << team->get_unique_id();
        EXPECT_EQ(record->supporters.expectation_kind, now.supporters.expectation_kind) << team->get_unique_id();
    }
    // The two clubs that changed leagues are not judged by where they were tipped to finish
    // in the old one.
    for (TEAM *team : {relegated, promoted})
        EXPECT_NE(jobs.get_details(dynamic_cast<CLUB *>(team->get_club()))->predicted_position,
                  final_prediction[team])
            << team->get_unique_id();
    // Each human hears his board's analysis of the season, once, as his new league starts.
    std::vector<HUMAN_NON_PLAYER *> heard = news.analyses;
    std::sort(heard.begin(), heard.end());
    std::sort(humans.begin(), humans.end());
    EXPECT_EQ(heard, humans);
    EXPECT_EQ(jobs.get_details(abroad)->board.confidence, 2000);
    EXPECT_EQ(jobs.get_details(abroad)->predicted_position, 99);
}
