// The records world with stages made by hand: league tables that have played, groups
// drawn in list order and knock-out stages whose ties and places the test sets.
#pragma once

#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/group_stage.h"
#include "competitions/league_date.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "foundation/raw_string.h"

#include "record_world.h"

#include <string>
#include <vector>

namespace record_world {

class RECORD_STAGES : public RECORD_WORLD
{
protected:
    void SetUp() override
    {
        RECORD_WORLD::SetUp();
        for (int32_t i = 0; i < 4; ++i) {
            auto *team = dynamic_cast<TEAM *>(club_at(i)->get_team(0));
            ASSERT_NE(team, nullptr);
            teams.push_back(team);
        }
    }

    // The settings of a table without fixtures of its own, with the match dates and the
    // closing byte.
    static LEAGUE_SETTINGS *table_settings(int32_t team_count, int32_t dates, uint8_t closing)
    {
        auto *settings = new LEAGUE_SETTINGS;
        settings->team_count = static_cast<int8_t>(team_count);
        settings->fixtures_at_setup = 0;
        settings->table_record_mode = closing;
        for (int32_t i = 0; i < dates; ++i)
            settings->add_match_date(new LEAGUE_DATE(
                make_slot_date(QV_SHORT_DATE(static_cast<int16_t>(100 + 7 * i), 2004), 37), nullptr, 1, -1));
        return settings;
    }

    // A table of the teams, which finish in the order given.
    LEAGUE_STAGE *add_table(ACTUAL_COMP *comp, const std::vector<TEAM *> &order, int32_t dates, uint8_t closing)
    {
        ARRAY<TEAM *, int16_t> list;
        for (TEAM *team : order)
            list.add(team);
        auto *stage = new LEAGUE_STAGE(0, list, nullptr);
        stage->set_table_settings(table_settings(static_cast<int32_t>(order.size()), dates, closing));
        EXPECT_TRUE(comp->add_stage(stage, true));
        // The rows stand in their own order once set up: the points follow the teams.
        for (size_t i = 0; i < order.size(); ++i) {
            LEAGUE_TEAM *row = stage->find_table_row(order[i]);
            row->overall.played = 6;
            row->overall.results = 6;
            row->overall.points = static_cast<int16_t>(30 - 3 * static_cast<int32_t>(i));
        }
        return stage;
    }

    // Groups of two drawn in list order and named "Group A", "Group B" and so on; each
    // group's first team of the list finishes first.
    GROUP_STAGE *add_groups(ACTUAL_COMP *comp, const std::vector<TEAM *> &order, int32_t dates, uint8_t closing)
    {
        const auto count = static_cast<int32_t>(order.size() / 2);
        for (int32_t g = 0; g < count; ++g)
            if (!find_stage_name_by_id(76 + g))
                world_fixture::put(database, table_ids::stage_names,
                                   new STAGE_NAME(RAW_STRING((std::string("Group ") + char('A' + g)).c_str()), 76 + g),
                                   76 + g);
        ARRAY<TEAM *, int16_t> list;
        for (TEAM *team : order)
            list.add(team);
        auto *stage = new GROUP_STAGE(0, list, nullptr);
        auto *settings = new GROUP_SETTINGS;
        settings->group_count = static_cast<uint8_t>(count);
        settings->draw_kind = draw_kinds::list_order;
        settings->naming_kind = 0;
        for (int32_t g = 0; g < count; ++g)
            settings->set_group_settings(g, table_settings(2, dates, closing));
        stage->set_group_settings(settings);
        EXPECT_TRUE(comp->add_stage(stage, true));
        for (size_t i = 0; i < order.size(); ++i) {
            LEAGUE_TEAM *row = group_row(*stage, order[i]);
            row->overall.played = 6;
            row->overall.results = 6;
            row->overall.points = static_cast<int16_t>(i % 2 == 0 ? 12 : 6);
        }
        return stage;
    }

    static LEAGUE_TEAM *group_row(const GROUP_STAGE &stage, const TEAM *team)
    {
        const LEAGUE_STAGE *group = stage.find_team_group(team);
        return group ? group->find_table_row(team) : nullptr;
    }

    // A knock-out stage of one round, the pairs of teams in its ties, named by the stage
    // name (made when missing); its winners take place code 1, its losers 2. Nothing is
    // decided yet.
    CUP_STAGE *add_round(ACTUAL_COMP *comp, int8_t index, const std::vector<TEAM *> &pairs, int32_t name_id,
                         const char *name)
    {
        ARRAY<TEAM *, int16_t> list;
        for (TEAM *team : pairs)
            list.add(team);
        auto *stage = new CUP_STAGE(index, list, nullptr, false);
        EXPECT_TRUE(comp->add_stage(stage, true));
        auto *settings = new CUP_SETTINGS;
        auto *round = new CUP_ROUND;
        round->tie_count = static_cast<int16_t>(pairs.size() / 2);
        round->team_count = static_cast<int16_t>(pairs.size());
        round->next_round_winner = 255;
        round->next_round_loser = 255;
        STAGE_NAME *round_name = find_stage_name_by_id(name_id);
        if (!round_name)
            round_name = static_cast<STAGE_NAME *>(
                world_fixture::put(database, table_ids::stage_names, new STAGE_NAME(RAW_STRING(name), name_id), name_id));
        round->stage_name = round_name;
        round->get_place_codes(cup_sides::winner) = {1, 1, 1};
        round->get_place_codes(cup_sides::loser) = {2, 2, 2};
        settings->add_round(round);
        stage->set_cup_settings(settings);
        stage->create_fixture_tree();
        for (size_t i = 0; i < pairs.size(); ++i) {
            CUP_TEAM_ENTRY *entry = stage->find_team_entry(pairs[i]);
            entry->final_place = 255;
            CUP_TIE *tie = stage->get_tie(0, static_cast<int32_t>(i / 2));
            tie->sides[i % 2].team = static_cast<int16_t>(entry - stage->get_entry(0));
        }
        return stage;
    }

    // A lower league of the first nation, held by the world.
    RUNNING_COMP *new_league(int32_t unique_id, uint16_t season_year, int16_t standing)
    {
        return new_comp(unique_id, comp_types::lower_league, season_year, standing);
    }

    RUNNING_COMP *new_comp(int32_t unique_id, uint8_t type, uint16_t season_year, int16_t standing)
    {
        auto *comp = new RUNNING_COMP(unique_id, type, 1);
        comp->set_nation(nation_at(0));
        comp->set_season_year_value(season_year);
        comp->set_reputation_level(standing);
        world_fixture::put(database, table_ids::competitions, comp, unique_id);
        return comp;
    }

    std::vector<TEAM *> teams;
};

} // namespace record_world
