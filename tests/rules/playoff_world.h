// A nation's rule group with its leagues and clubs over a calendar, for the tests that
// play a season's play-offs day by day to the division changes: the tables are ended in
// a chosen order and the play-offs' matches given chosen winners.
#pragma once

#include "../foundation/file_fixture.h"
#include "calendar_dates.h"
#include "report_capture.h"

#include "competitions/actual_comp.h"
#include "competitions/comp.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/cup_stage.h"
#include "competitions/fixture.h"
#include "competitions/fixture_manager.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "platform/dynlib.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <vector>

class PLAYOFF_WORLD : public FILE_FIXTURE
{
protected:
    void TearDown() override
    {
        rule_groups.reset();
        DYNLIB::release_registrations();
        database.reset();
        FILE_FIXTURE::TearDown();
    }

    // A fresh database holding Europe and the nation, whose rule group the rules bind,
    // beside the international one; the leagues added next play the season given.
    void start_nation(int32_t nation_id, const char *code, const DYNLIB::TABLE &rules, int16_t season)
    {
        season_year = season;
        database.emplace();
        rule_groups.emplace();
        manager = new COMP_MANAGER;
        rule_groups->set_comp_manager(manager);
        europe = new CONTINENT;
        europe->set_unique_id(3);
        database->get_table(table_ids::continents)->add_record(europe);
        nation = new NATION;
        nation->set_unique_id(nation_id);
        nation->three_letter_code = RAW_STRING(code);
        nation->set_continent(europe);
        database->get_table(table_ids::nations)->add_record(nation);
        DYNLIB::register_table(rules);
        auto *international = new RULE_GROUP(rule_group_kinds::international, nullptr, nullptr);
        international->set_fixture_group(find_or_add_fixture_group(0, nullptr, nullptr));
        rule_groups->add_group(international);
        group = new RULE_GROUP(rule_group_kinds::nation, nation, europe);
        ASSERT_TRUE(group->bind_entry_points());
        group->set_fixture_group(find_or_add_fixture_group(rule_group_kinds::nation, nation, nullptr));
        rule_groups->add_group(group);
    }

    template <class T> T *add_league(T *league)
    {
        league->set_season_year_value(season_year);
        league->set_nation(nation);
        league->set_rule_group(group);
        database->get_table(table_ids::competitions)->add_record(league);
        group->get_comps().add(league);
        return league;
    }

    // A plain record of the nation's, as a division no rule plays.
    COMP *add_record(int32_t comp_id)
    {
        auto *record = new COMP;
        record->set_unique_id(comp_id);
        record->set_nation(nation);
        database->get_table(table_ids::competitions)->add_record(record);
        return record;
    }

    void add_stage_names(std::initializer_list<int32_t> ids)
    {
        for (const int32_t id : ids)
            database->get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Round"), id));
    }

    // The club's first team, in the division.
    TEAM *add_club(int32_t club_id, COMP *division)
    {
        auto *club = new CLUB;
        club->set_nation(nation);
        club->set_unique_id(club_id);
        database->get_table(table_ids::clubs)->add_record(club);
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        team->set_unique_id(club_id);
        team->set_division(division);
        team->set_reputation(100);
        database->get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
        return team;
    }

    // From the day given, the competitions laid out for the season and no report kept.
    void lay_out(const QV_SHORT_DATE &today)
    {
        set_today(today);
        manager->lay_out(season_year);
        clear_captured_reports();
    }

    void set_today(const QV_SHORT_DATE &date)
    {
        QV_DATE now;
        now.assign_short_date(date);
        database->set_current_date(now);
    }

    // Ends the league's table in the order given, the last team top.
    static void finish(ACTUAL_COMP *league, const std::vector<TEAM *> &teams)
    {
        auto *table = dynamic_cast<LEAGUE_STAGE *>(league->get_stage(0));
        ASSERT_NE(table, nullptr);
        for (int32_t i = 0; i < static_cast<int32_t>(teams.size()); ++i) {
            LEAGUE_TEAM *row = table->find_table_row(teams[i]);
            ASSERT_NE(row, nullptr);
            row->overall.played = 40;
            row->overall.results = 40;
            row->overall.won = static_cast<int16_t>(2 * i);
            row->overall.points = static_cast<int16_t>(6 * i);
        }
        table->get_state(true);
        table->get_state(false);
        league->on_stage_finished(table);
    }

    // Draws and releases the play-offs over the days from first to last.
    void run_days(std::initializer_list<CUP_STAGE *> playoffs, const QV_SHORT_DATE &first, const QV_SHORT_DATE &last)
    {
        for (QV_SHORT_DATE d = first; d.get_value() <= last.get_value(); d = d.add_days(1)) {
            set_today(d);
            for (CUP_STAGE *playoff : playoffs)
                playoff->daily_step();
        }
    }

    // Plays every match of the two clubs the competition stored between the days given,
    // the winner winning each; answers how many (at most four).
    int32_t play_tie(CUP_STAGE *playoff, ACTUAL_COMP *comp, TEAM *winner, TEAM *loser, const QV_SHORT_DATE &from,
                     const QV_SHORT_DATE &to)
    {
        int32_t played = 0;
        while (FIXTURE *fixture = manager->find_fixture(from, to, winner, loser, comp, true)) {
            RESULT result;
            result.init_from_fixture(*fixture);
            const bool winner_home = result.home_team == winner;
            result.home.goals = winner_home ? 2 : 0;
            result.away.goals = winner_home ? 0 : 2;
            result.home.outcome = winner_home ? outcomes::won : outcomes::lost;
            result.away.outcome = winner_home ? outcomes::lost : outcomes::won;
            manager->store_result(result);
            uint8_t a = 0;
            uint8_t b = 0;
            playoff->process_match(result, a, b);
            if (++played > 3)
                break;
        }
        return played;
    }

    int32_t count_in(const COMP *division) const
    {
        int32_t count = 0;
        const DATABASE_TABLE *teams = database->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count(); ++i)
            count += static_cast<const TEAM *>(teams->get_record(i))->get_division() == division ? 1 : 0;
        return count;
    }

    std::optional<DATABASE> database;
    std::optional<RULE_GROUP_MANAGER> rule_groups;
    COMP_MANAGER *manager = nullptr;
    CONTINENT *europe = nullptr;
    NATION *nation = nullptr;
    RULE_GROUP *group = nullptr;
    int16_t season_year = 0;
};
