// The competition screen's small world for its fuzz target and seeds: the small world's
// records, four club sides, two stage names and two running competitions of one rule
// group, the first with a league stage, a cup stage of two rounds (the first drawn, with
// three ties) and a group stage of two groups; the second without stages.
#pragma once

#include "fuzz_world.h"

#include "competitions/actual_comp.h"
#include "competitions/average_points.h"
#include "competitions/comp_records.h"
#include "competitions/comp_stats.h"
#include "competitions/cup_round.h"
#include "competitions/cup_stage.h"
#include "competitions/group_stage.h"
#include "competitions/league_stage.h"
#include "competitions/rule_group.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"

#include <memory>
#include <vector>

namespace fuzz {

class SCREEN_COMP : public ACTUAL_COMP
{
public:
    explicit SCREEN_COMP(int32_t id) : ACTUAL_COMP(id, comp_types::top_league, 0) {}
    void create_first_stages(bool start) override {}
};

class SCREEN_LEAGUE : public LEAGUE_STAGE
{
public:
    SCREEN_LEAGUE() : LEAGUE_STAGE(0, ARRAY<TEAM *, int16_t>(), nullptr) {}
    void setup() override {}
};

class SCREEN_GROUPS : public GROUP_STAGE
{
public:
    SCREEN_GROUPS()
    {
        for (int32_t i = 0; i < 2; ++i)
            groups.push_back(std::make_unique<SCREEN_LEAGUE>());
    }
    void setup() override {}
    int32_t get_group_count() const override { return static_cast<int32_t>(groups.size()); }
    LEAGUE_STAGE *get_group(int32_t index) const override
    {
        return index >= 0 && index < get_group_count() ? groups[size_t(index)].get() : nullptr;
    }
    std::vector<std::unique_ptr<SCREEN_LEAGUE>> groups;
};

// Two rounds, the first drawn with its ties; every side offers the teams given.
class SCREEN_CUP : public CUP_STAGE
{
public:
    explicit SCREEN_CUP(const std::vector<TEAM *> &teams) : CUP_STAGE(0, ARRAY<TEAM *, int16_t>(), nullptr, false)
    {
        for (int32_t r = 0; r < 2; ++r) {
            rounds.push_back(std::make_unique<CUP_ROUND>());
            rounds.back()->state = r == 0 ? cup_round_states::drawn : cup_round_states::draw_pending;
        }
        for (TEAM *team : teams) {
            pool.push_back(std::make_unique<CUP_TEAM_ENTRY>());
            pool.back()->team = team;
        }
        tie_list.resize(3);
        tie_list[0].results[0][0].goals = 2;
        tie_list[0].results[0][1].goals = 2;
        tie_list[0].results[0][0].shootout_goals = 4;
        tie_list[0].results[0][1].shootout_goals = 3;
        rounds[0]->tie_count = 3;
    }
    void setup() override {}
    void daily_step() override {}
    int32_t get_round_count(bool in_play) const override { return in_play ? drawn_rounds : 2; }
    CUP_ROUND *get_round(int32_t index) const override
    {
        return index >= 0 && index < 2 ? rounds[size_t(index)].get() : nullptr;
    }
    CUP_TIE *get_tie(int32_t round, int32_t tie) override
    {
        return round == 0 && tie >= 0 && tie < 3 ? &tie_list[size_t(tie)] : nullptr;
    }
    int32_t collect_tie_teams(const CUP_TIE &tie, int32_t side, CUP_ENTRY_LIST &list) override
    {
        for (const auto &entry : pool)
            list.add(entry.get());
        return static_cast<int32_t>(pool.size());
    }
    int32_t drawn_rounds = 1;
    std::vector<std::unique_ptr<CUP_ROUND>> rounds;
    std::vector<std::unique_ptr<CUP_TEAM_ENTRY>> pool;
    std::vector<CUP_TIE> tie_list;
};

struct COMP_SCREEN_WORLD
{
    SCREEN_COMP *shown = nullptr;
    SCREEN_COMP *unscheduled = nullptr;
    std::vector<TEAM *> teams;

    // The database is emptied first; the rule group keeps no competitions of an earlier
    // world.
    void build(DATABASE &database, RULE_GROUP &group)
    {
        build_small_world(database, true);
        group.get_comps().clear(false, false);
        teams.clear();
        DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
        for (int32_t i = 0; i < 4; ++i) {
            auto *club = dynamic_cast<CLUB *>(clubs->get_record(i % clubs->get_count()));
            auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
            team->set_unique_id(100 + i);
            database.get_table(table_ids::teams)->add_record(team);
            teams.push_back(team);
        }
        database.get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Final"), 1));
        database.get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("League"), 145));
        shown = new SCREEN_COMP(60);
        unscheduled = new SCREEN_COMP(61);
        for (SCREEN_COMP *comp : {shown, unscheduled}) {
            comp->set_rule_group(&group);
            comp->set_season_year_value(2002);
            database.get_table(table_ids::competitions)->add_record(comp);
            group.get_comps().add(comp);
        }
        STAGE *stages[] = {new SCREEN_LEAGUE, new SCREEN_CUP(teams), new SCREEN_GROUPS};
        for (int8_t i = 0; i < 3; ++i) {
            stages[i]->set_index(i);
            if (!shown->add_stage(stages[i], false))
                delete stages[i];
        }
        // The list views' data: statistics of two played sides, average points and a
        // qualified team.
        COMP_STATS *stats = shown->setup_comp_stats();
        AVERAGE_POINTS *points = shown->create_average_points(2, 0, 0);
        for (int32_t i = 0; i < 2; ++i) {
            if (TEAM_COMP_STATS *entry = stats ? stats->add_team_stats(teams[size_t(i)]) : nullptr)
                entry->games = 3;
            if (AP_TEAM *entry = points ? points->find_or_add_team(teams[size_t(i)]) : nullptr)
                entry->years[0].points = static_cast<int16_t>(4 + i);
        }
        shown->add_qualified_team(teams[2], 1, 0, false);
    }
};

} // namespace fuzz
