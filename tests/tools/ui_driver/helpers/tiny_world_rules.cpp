// Rules for the tiny world's two nations as one rule library file, copied beside the game
// program as ENG.DLL and USA.DLL, which the program loads with -rule_libraries: each
// nation's top league with any number of teams, every transfer date open, and that league
// run as a division holding the nation's clubs, so a new manager has clubs to take, played
// home and away on Saturdays from the last one of July. The shipped rules ask for far
// larger leagues than the tiny world has.
#include "competitions/actual_comp.h"
#include "competitions/comp_stats.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/rule_group.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "open_test_rules.h"
#include "rules/association_recipes.h"
#include "tools/world_builder/world_manifest.h"

class DISCIPLINE_RULES;

namespace {

RULE_GROUP_SETTINGS *settings_with_league(int32_t league)
{
    auto *settings = new RULE_GROUP_SETTINGS;
    settings->add_league_id(league);
    return settings;
}

// A nation's top league as the season's start would fill it: every first team of the
// nation's clubs in its table.
class TOP_DIVISION : public ACTUAL_COMP
{
public:
    explicit TOP_DIVISION(int32_t league) : ACTUAL_COMP(league, 0, 0)
    {
        window_start_month = july;
        window_start_year_offset = 0;
        window_end_month = may;
        window_end_year_offset = 1;
    }
    void create_first_stages(bool) override
    {
        COMP_STATS *table = setup_comp_stats();
        const DATABASE *database = get_database();
        const DATABASE_TABLE *teams = database ? database->get_table(table_ids::teams) : nullptr;
        for (int32_t i = 0; table && teams && i < teams->get_count(); ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            if (!team || team->is_national() || !team->get_club() ||
                team->get_club()->get_first_team() != team || team->get_nation() != get_nation())
                continue;
            team->set_division(this);
            table->get_team_stats(team, true);
        }
        set_stage_count(1);
        association_recipes::add_league_table(*this);
    }
    // A double round robin of the division's clubs on Saturdays from the last of July.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override
    {
        if (stage_index != 0)
            return nullptr;
        static const association_recipes::KICK_OFF_SLOT kick_offs[] = {{saturday, -1}};
        association_recipes::LEAGUE_RECIPE recipe = {0,
                                                     {tie_rules::goal_difference, tie_rules::goals_scored, 255},
                                                     league_flags::title,
                                                     0,
                                                     0,
                                                     0,
                                                     -1,
                                                     -1,
                                                     false,
                                                     false,
                                                     {saturday, 27, july},
                                                     {saturday, 10, may},
                                                     kick_offs,
                                                     1,
                                                     nullptr,
                                                     0,
                                                     nullptr,
                                                     0};
        recipe.reserved_date_mode = 0;
        recipe.substitution_rule = 0;
        const COMP_STATS *table = get_comp_stats();
        const int16_t clubs = table ? table->get_count() : 0;
        if (clubs < 2)
            return nullptr;
        recipe.default_teams = clubs;
        team_count = clubs;
        return association_recipes::build_league_settings(*this, recipe, team_count);
    }

private:
    static constexpr int8_t saturday = 7;
    static constexpr int8_t may = 4;
    static constexpr int8_t july = 6;
};

void add_top_division(RULE_GROUP *group, int32_t league)
{
    if (group)
        group->get_comps().add(new TOP_DIVISION(league));
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) RULE_GROUP_SETTINGS *eng_get_settings()
{
    return settings_with_league(world_ids::english_top_division);
}

__attribute__((visibility("default"))) RULE_GROUP_SETTINGS *usa_get_settings()
{
    return settings_with_league(world_ids::united_states_league);
}

__attribute__((visibility("default"))) TRANSFER_RULES *eng_setup_transfer_rules()
{
    return open_test_rules::setup_transfer_rules();
}

__attribute__((visibility("default"))) TRANSFER_RULES *usa_setup_transfer_rules()
{
    return open_test_rules::setup_transfer_rules();
}

__attribute__((visibility("default"))) void eng_setup_comps(RULE_GROUP *group, uint8_t)
{
    add_top_division(group, world_ids::english_top_division);
}

__attribute__((visibility("default"))) void usa_setup_comps(RULE_GROUP *group, uint8_t)
{
    add_top_division(group, world_ids::united_states_league);
}
__attribute__((visibility("default"))) void eng_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *) {}
__attribute__((visibility("default"))) void usa_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *) {}
__attribute__((visibility("default"))) void eng_setup_discipline_rules(uint8_t, DISCIPLINE_RULES *) {}
__attribute__((visibility("default"))) void usa_setup_discipline_rules(uint8_t, DISCIPLINE_RULES *) {}
}
