// One nation of Europe in a world of its own, for the tests of a nation's rules: its
// competitions are held as a loaded world holds them and its clubs made one side each.
#pragma once

#include "calendar_dates.h"
#include "report_capture.h"

#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "competitions/cup_stage.h"
#include "competitions/reserve_league_info.h"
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

// A reserve-league definition as the tests compare it: reserve kind, matches a club,
// clubs a league, weekday, kick-off, first day and month, last day and month.
inline std::vector<int> reserve_row(const RESERVE_LEAGUE_INFO &info)
{
    return {info.reserve_kind,  info.matches_per_team, info.teams_per_league, info.weekday,     info.kick_off,
            info.first_date[0], info.first_date[1],    info.last_date[0],     info.last_date[1]};
}

// Last season of a super cup's two source competitions, each a winner and a runner-up,
// and the clubs the cup is then played between (none: it is not played).
struct SUPER_CUP_CASE
{
    TEAM *first[2];
    TEAM *second[2];
    std::vector<TEAM *> expected;
};

class NATION_RULES_WORLD : public testing::Test
{
protected:
    // The nation under its id and code, the round names its competitions play, and
    // 1 June 2002 for today.
    NATION *set_up_nation(int32_t nation_id, const char *code, std::initializer_list<int32_t> stage_name_ids)
    {
        database.emplace();
        europe = new CONTINENT;
        europe->set_unique_id(3);
        database->get_table(table_ids::continents)->add_record(europe);
        nation = new NATION;
        nation->set_unique_id(nation_id);
        nation->three_letter_code = RAW_STRING(code);
        nation->set_continent(europe);
        database->get_table(table_ids::nations)->add_record(nation);
        for (const int32_t id : stage_name_ids)
            database->get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Round"), id));
        set_today(day(1, 6, 2002));
        return nation;
    }

    void TearDown() override
    {
        DYNLIB::release_registrations();
        database.reset();
    }

    void set_today(const QV_SHORT_DATE &date)
    {
        QV_DATE now;
        now.assign_short_date(date);
        database->set_current_date(now);
    }

    // Kept in id order, as a loaded world keeps them, for the look-ups by id.
    void hold(COMP *comp)
    {
        comp->set_nation(nation);
        DATABASE_TABLE *comps = database->get_table(table_ids::competitions);
        comps->add_record(comp);
        comps->sort(DATABASE_RECORD::compare_unique_ids, true);
    }

    // A plain record for each id the test does not make for real.
    void hold_plain(std::initializer_list<int32_t> ids)
    {
        for (const int32_t id : ids) {
            auto *record = new COMP;
            record->set_unique_id(id);
            hold(record);
        }
    }

    template <class T> T *make(uint16_t season = 2002)
    {
        auto *comp = new T;
        comp->set_season_year_value(season);
        hold(comp);
        return comp;
    }

    // Last season's winner and runner-up of the competition under the id.
    void record(int32_t comp_id, TEAM *winner, TEAM *runner_up)
    {
        auto *history = new COMP_HISTORY;
        history->comp = comp(comp_id);
        history->teams[COMP_HISTORY::winner] = winner;
        history->teams[COMP_HISTORY::runner_up] = runner_up;
        database->get_table(table_ids::competition_histories)->add_record(history);
        comp(comp_id)->set_history(history);
    }

    // Each case recorded as last season of the two competitions, then the season's super
    // cup made: its stage holds the expected clubs in their order or, with none expected,
    // the cup is not played, says why and stands complete.
    template <class CUP>
    void check_super_cup_entries(int32_t first_id, int32_t second_id, uint16_t season,
                                 const std::vector<SUPER_CUP_CASE> &cases)
    {
        for (const SUPER_CUP_CASE &entry : cases) {
            record(first_id, entry.first[0], entry.first[1]);
            record(second_id, entry.second[0], entry.second[1]);
            clear_captured_reports();
            CUP cup;
            cup.set_season_year_value(season);
            cup.create_first_stages(true);
            auto *stage = dynamic_cast<CUP_STAGE *>(cup.get_stage(0));
            if (entry.expected.empty()) {
                EXPECT_EQ(stage, nullptr);
                EXPECT_EQ(count_captured_reports("no two clubs to play it this season"), 1);
                EXPECT_TRUE(cup.is_complete_flag());
                continue;
            }
            ASSERT_NE(stage, nullptr);
            std::vector<TEAM *> entries;
            for (int32_t i = 0; i < stage->get_entry_count(); ++i)
                entries.push_back(stage->get_entry(i)->team);
            EXPECT_EQ(entries, entry.expected);
        }
    }

    COMP *comp(int32_t id)
    {
        return dynamic_cast<COMP *>(database->get_table(table_ids::competitions)->find_by_id(id));
    }

    TEAM *add_club(COMP *division, int16_t reputation = 100, COMP *last_division = nullptr,
                   uint8_t last_place = 0)
    {
        auto *club = new CLUB;
        club->set_nation(nation);
        database->get_table(table_ids::clubs)->add_record(club);
        club->set_unique_id(++next_id);
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        team->set_unique_id(++next_id);
        team->set_division(division);
        team->set_last_division(last_division);
        team->set_last_position(last_place);
        team->set_reputation(reputation);
        database->get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
        return team;
    }

    std::vector<TEAM *> add_clubs(COMP *division, int32_t count, int16_t first_reputation = 100)
    {
        std::vector<TEAM *> teams;
        for (int32_t i = 0; i < count; ++i)
            teams.push_back(add_club(division, static_cast<int16_t>(first_reputation + i)));
        return teams;
    }

    std::optional<DATABASE> database;
    CONTINENT *europe = nullptr;
    NATION *nation = nullptr;
    int32_t next_id = 10000;
};
