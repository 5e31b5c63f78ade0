// A world for the group-stage tests: a running competition, club sides of invented clubs
// spread over a few nations, and group stages built on settings of given group sizes.
#pragma once

#include "comp_fixture.h"
#include "league_world.h"
#include "report_capture.h"

#include "competitions/group_stage.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"

#include <memory>
#include <vector>

struct GROUP_WORLD
{
    // Team i belongs to nation i % nation_count.
    GROUP_WORLD(int32_t team_count, int32_t nation_count)
    {
        comp = new TEST_COMP(100);
        database.get_table(table_ids::competitions)->add_record(comp);
        for (int32_t n = 0; n < nation_count; ++n) {
            nations.push_back(new NATION);
            database.get_table(table_ids::nations)->add_record(nations.back());
        }
        for (int32_t i = 0; i < team_count; ++i) {
            clubs.push_back(std::make_unique<CLUB>());
            clubs.back()->set_nation(nations[static_cast<size_t>(i % nation_count)]);
            TEAM *team = new TEAM(TEAM_BASE::first_team, clubs.back().get(), 1);
            team->set_unique_id(2000 + i);
            database.get_table(table_ids::teams)->add_record(team);
            teams.push_back(team);
        }
    }
    ~GROUP_WORLD() { database.clear_tables(); }

    static LEAGUE_SETTINGS *group_rules(int32_t team_count, uint8_t meetings = 2)
    {
        auto *rules = new LEAGUE_SETTINGS;
        rules->team_count = static_cast<int8_t>(team_count);
        rules->meetings = meetings;
        rules->fixtures_at_setup = 0;
        return rules;
    }

    // A stage over the first teams (as many as the sizes add up to, or all of them), drawn
    // by the kind; the stage is the competition's once added.
    GROUP_STAGE *make_stage(uint8_t draw_kind, const std::vector<int32_t> &sizes, const std::vector<uint8_t> &pots = {},
                            int32_t teams_taken = -1, uint8_t meetings = 2)
    {
        ARRAY<TEAM *, int16_t> list;
        const int32_t taken = teams_taken < 0 ? static_cast<int32_t>(teams.size()) : teams_taken;
        for (int32_t i = 0; i < taken; ++i)
            list.add(teams[static_cast<size_t>(i)]);
        auto *stage = new GROUP_STAGE(0, list, pots.empty() ? nullptr : pots.data());
        auto *settings = new GROUP_SETTINGS;
        settings->group_count = static_cast<uint8_t>(sizes.size());
        settings->draw_kind = draw_kind;
        settings->naming_kind = 255;
        for (size_t g = 0; g < sizes.size(); ++g)
            settings->set_group_settings(static_cast<int32_t>(g), group_rules(sizes[g], meetings));
        stage->set_group_settings(settings);
        return stage;
    }

    GROUP_STAGE *add(GROUP_STAGE *stage)
    {
        comp->add_stage(stage, true);
        return stage;
    }

    // The group that holds the team; -1 none.
    static int32_t group_of(const GROUP_STAGE &stage, const TEAM *team)
    {
        const LEAGUE_STAGE *group = stage.find_team_group(team);
        return group ? group->get_index() : -1;
    }

    std::vector<std::unique_ptr<CLUB>> clubs;
    DATABASE database;
    TEST_COMP *comp = nullptr;
    std::vector<NATION *> nations;
    std::vector<TEAM *> teams;
};
