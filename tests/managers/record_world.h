// A small invented world for the club and nation records: the fixture world's four clubs
// and two nations, a league and a cup of the first nation, a national side of the second,
// players with their season's statistics, a records process set up for a new game that
// began on 14 July 2002, and a news process that keeps what it is handed.
#pragma once

#include "competitions/actual_comp.h"
#include "competitions/fixture.h"
#include "competitions/player_stats.h"
#include "competitions/player_stats_info.h"
#include "database/persons/actual_persons.h"
#include "managers/tcr_record_state.h"
#include "managers/tcr_records.h"
#include "managers/team_container_record_manager.h"
#include "match/match_stats.h"
#include "news/kinds/tc_records_news.h"
#include "news/news.h"

#include "../database/world_fixture.h"
#include "../foundation/byte_stream.h"
#include "../foundation/file_fixture.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace record_world {

// A running competition that builds no stages.
class RUNNING_COMP : public ACTUAL_COMP
{
public:
    RUNNING_COMP(int32_t unique_id, uint8_t type_code, int8_t level)
        : ACTUAL_COMP(unique_id, type_code, level)
    {
    }
    void create_first_stages(bool) override {}
};

// The news process: the teams it counts as a human's, and every item it is handed as its
// record kind and team.
class RECORDING_NEWS : public NEWS
{
public:
    bool is_human_team(const TEAM_BASE *team) const override { return human_teams.count(team) != 0; }
    bool send_news_to_team(NEWS_ITEM &item, TEAM_BASE *team) override
    {
        const auto *records = dynamic_cast<const TC_RECORDS_NEWS *>(&item);
        sent.emplace_back(records ? records->record_type : 0, team);
        return true;
    }

    std::set<const TEAM_BASE *> human_teams;
    std::vector<std::pair<int32_t, TEAM_BASE *>> sent;
};

class RECORD_WORLD : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        clear_captured_reports();
        world_fixture::fill_world(database, false);
        world_fixture::add_persons(database);
        NATION *home = nation_at(0);
        league = new RUNNING_COMP(2000000, comp_types::top_league, 0);
        cup = new RUNNING_COMP(2000001, comp_types::national_cup, -1);
        for (RUNNING_COMP *comp : {league, cup}) {
            comp->set_nation(home);
            comp->set_season_year_value(2004);
            world_fixture::put(database, table_ids::competitions, comp, comp->get_unique_id());
        }
        // The second nation's side.
        national = new TEAM(TEAM_BASE::first_team, nation_at(1), 0);
        national->set_national(true);
        world_fixture::put(database, table_ids::teams, national, 9100);
        nation_at(1)->get_teams().add(national);
        QV_DATE start;
        start.set_date_and_time(900, 14, 6, 2002, 0);
        database.set_game_start_date(start);
        set_today(10, 3, 2004);
        manager.setup_records();
    }

    void TearDown() override
    {
        manager.clear();
        for (ACTUAL_PLAYER *player : players)
            player->statistics_entry = nullptr;
        FILE_FIXTURE::TearDown();
    }

public:
    void set_today(int32_t day_of_month, int32_t month, uint16_t year)
    {
        QV_DATE now;
        now.set_date_and_time(1500, day_of_month, month - 1, year, 0);
        database.set_current_date(now);
    }

    CLUB *club_at(int32_t i) const { return world_fixture::record_at<CLUB>(database, table_ids::clubs, i); }
    NATION *nation_at(int32_t i) const
    {
        return world_fixture::record_at<NATION>(database, table_ids::nations, i);
    }
    TEAM *first_team(int32_t i) const
    {
        return world_fixture::record_at<TEAM>(database, table_ids::teams, i);
    }

    // A player of the world, born on the date, with statistics of the season in the
    // category: appearances, goals, assists, bookings, dismissals, awards.
    ACTUAL_PLAYER *add_player(const QV_SHORT_DATE &born)
    {
        auto *player = dynamic_cast<ACTUAL_PLAYER *>(create_person(person_kinds::actual_player));
        world_fixture::put(database, table_ids::persons, player, 500 + static_cast<int32_t>(players.size()));
        player->set_date_of_birth(born);
        stats.push_back(std::make_unique<PLAYER_STATS_INFO>(player));
        player->statistics_entry = stats.back().get();
        players.push_back(player);
        return player;
    }
    static void set_stat(ACTUAL_PLAYER *player, int32_t statistic, int32_t category, int32_t value)
    {
        PLAYER_STATS *record = player->statistics_entry->make_category_stats(category);
        record->counters[statistic] = static_cast<int16_t>(value);
    }

    // A match of the competition with the score, the home side's crowd and receipts.
    static MATCH_STATS match(ACTUAL_COMP *comp, TEAM_BASE *home, TEAM_BASE *away, int8_t home_goals,
                             int8_t away_goals, int32_t attendance = 20000, int32_t receipts = 0)
    {
        MATCH_STATS stats;
        stats.result.competition = comp;
        stats.result.home_team = home;
        stats.result.away_team = away;
        stats.result.home.goals = home_goals;
        stats.result.away.goals = away_goals;
        stats.attendance = attendance;
        stats.gate_receipts = receipts;
        return stats;
    }

    // The queue as team index and kind.
    std::vector<std::pair<int32_t, int32_t>> queued() const
    {
        std::vector<std::pair<int32_t, int32_t>> entries;
        TCR_RECORDS_NEWS_LIST &news =
            const_cast<TEAM_CONTAINER_RECORD_MANAGER &>(manager).get_pending_record_news();
        for (int32_t i = 0; i < news.get_count(); ++i)
            entries.emplace_back(news.get(i)->team_index, news.get(i)->record_kind);
        return entries;
    }

    // Every club's and nation's records and state in their stream forms.
    std::vector<uint8_t> all_records() const
    {
        BYTE_STREAM stream;
        for (const int32_t table_id : {table_ids::clubs, table_ids::nations})
            for (int32_t i = 0; i < database.get_table(table_id)->get_count(); ++i) {
                const auto *container = world_fixture::record_at<TEAM_CONTAINER>(database, table_id, i);
                container->season_records->pack(stream, TCR_RECORDS::all_kinds);
                container->all_time_records->pack(stream, TCR_RECORDS::all_kinds);
                container->record_state->pack(stream);
            }
        return stream.bytes;
    }

    DATABASE database;
    TEAM_CONTAINER_RECORD_MANAGER manager;
    RECORDING_NEWS news;
    RUNNING_COMP *league = nullptr;
    RUNNING_COMP *cup = nullptr;
    TEAM *national = nullptr;
    std::vector<ACTUAL_PLAYER *> players;
    std::vector<std::unique_ptr<PLAYER_STATS_INFO>> stats;
};

} // namespace record_world
