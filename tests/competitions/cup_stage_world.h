// A small world for the cup stage tests: sixteen teams of invented clubs in two nations,
// and a competition that hands its cup stage the settings the test prepared, names a home
// ground when asked and counts the rounds whose entrants it was told of.
#pragma once

#include "comp_fixture.h"

#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"

#include <initializer_list>
#include <memory>
#include <vector>

class CUP_COMP : public TEST_COMP
{
public:
    using TEST_COMP::TEST_COMP;

    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override
    {
        STAGE_SETTINGS *given = next_settings;
        next_settings = nullptr;
        return given;
    }
    STADIUM *get_host_stadium() const override { return host_ground; }
    void on_stage_entrants(STAGE *cup_stage, CUP_ROUND *round) override { ++entrant_calls; }

    CUP_SETTINGS *next_settings = nullptr;
    STADIUM *host_ground = nullptr;
    int32_t entrant_calls = 0;
};

// One round as a test describes it.
struct ROUND_PLAN
{
    int16_t ties;
    int16_t new_entrants;
    uint16_t draw_flags = 0;
    // 254: the following round; 255 none.
    uint8_t next_winner = 254;
};

struct CUP_STAGE_WORLD
{
    static constexpr int32_t team_count = 16;

    CUP_STAGE_WORLD() : comp(new CUP_COMP(500))
    {
        database.get_table(table_ids::competitions)->add_record(comp);
        for (NATION *&nation : nations) {
            nation = new NATION;
            database.get_table(table_ids::nations)->add_record(nation);
        }
        for (int32_t i = 0; i < team_count; ++i) {
            clubs.push_back(std::make_unique<CLUB>());
            clubs.back()->set_nation(nations[i % 2]);
            TEAM *team = new TEAM(TEAM_BASE::first_team, clubs.back().get(), 1);
            team->set_unique_id(2000 + i);
            database.get_table(table_ids::teams)->add_record(team);
            teams.push_back(team);
        }
        QV_DATE now;
        now.set_date_and_time(1200, 1, 7, 2003, 0);
        database.set_current_date(now);
        comp->set_season_year_value(2003);
    }
    ~CUP_STAGE_WORLD() { database.clear_tables(); }

    // Stored rounds, each drawn on 1 July 2003 at 12:00 (today) and played a week later.
    static CUP_SETTINGS *make_settings(std::initializer_list<ROUND_PLAN> plans)
    {
        auto *settings = new CUP_SETTINGS;
        int32_t index = 0;
        const int32_t count = static_cast<int32_t>(plans.size());
        for (const ROUND_PLAN &plan : plans) {
            auto *round = new CUP_ROUND;
            round->round_index = static_cast<uint8_t>(index);
            round->tie_count = plan.ties;
            round->team_count = static_cast<int16_t>(plan.ties * 2);
            round->new_entrants = plan.new_entrants;
            round->draw_flags = plan.draw_flags;
            round->draw_date.set_date_and_time(1200, 1, 7, 2003, 0);
            round->match_date.set_date_and_time(1500, 8, 7, 2003, 0);
            round->next_round_winner = plan.next_winner == 254
                                           ? (index + 1 < count ? static_cast<uint8_t>(index + 1) : 255)
                                           : plan.next_winner;
            round->next_round_loser = 255;
            settings->add_round(round);
            ++index;
        }
        return settings;
    }

    // A stage of the first n teams whose tree is built on the settings; nothing drawn yet.
    std::unique_ptr<CUP_STAGE> make_stage(int32_t n, CUP_SETTINGS *settings, const uint8_t *levels = nullptr)
    {
        ARRAY<TEAM *, int16_t> list;
        for (int32_t i = 0; i < n; ++i)
            list.add(teams[i]);
        auto stage = std::make_unique<CUP_STAGE>(0, list, levels, false);
        stage->set_comp(comp);
        stage->set_cup_settings(settings);
        stage->create_fixture_tree();
        return stage;
    }

    DATABASE database;
    CUP_COMP *comp;
    NATION *nations[2] = {};
    std::vector<std::unique_ptr<CLUB>> clubs;
    std::vector<TEAM *> teams;
};

// Every entry index found on the sides of a round's ties.
inline std::vector<int16_t> drawn_entries(CUP_STAGE &stage, int32_t round)
{
    std::vector<int16_t> found;
    const int32_t ties = stage.get_round(round)->tie_count;
    for (int32_t t = 0; t < ties; ++t)
        for (const CUP_TIE_SIDE &side : stage.get_tie(round, t)->sides)
            if (side.team >= 0)
                found.push_back(side.team);
    return found;
}
