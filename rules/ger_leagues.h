// Germany's leagues: the top and second divisions and the regional level, split into two
// divisions that feed the second division and send their last clubs to the nation's pool.
#pragma once

#include "competitions/actual_comp.h"
#include "competitions/parent_comp.h"

namespace association_recipes {
struct LEAGUE_RECIPE;
}

namespace ger_ids {
constexpr int32_t nation = 771;
constexpr int32_t first_division = 22;
constexpr int32_t second_division = 23;
constexpr int32_t regional = 146957;
constexpr int32_t regional_north = 26;
constexpr int32_t regional_south = 27;
constexpr int32_t cup = 1301410;
constexpr int32_t league_cup = 109135;
// The second-division club that starts the 2002 season six points down.
constexpr int32_t club_with_deduction = 2254;
constexpr uint16_t first_season = 2002;
} // namespace ger_ids

class GER_LEAGUE : public ACTUAL_COMP
{
public:
    void create_first_stages(bool start) override;
    // Stage 0 only.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;

protected:
    GER_LEAGUE(int32_t unique_id, uint8_t type_code, int8_t level, const association_recipes::LEAGUE_RECIPE &recipe,
               int8_t fixture_rules);

private:
    const association_recipes::LEAGUE_RECIPE &recipe;
};

class GER_FIRST : public GER_LEAGUE
{
public:
    GER_FIRST();
};

class GER_SECOND : public GER_LEAGUE
{
public:
    GER_SECOND();
    // The first season's table starts with its one points deduction.
    void create_first_stages(bool start) override;
};

// One of the two regional divisions; in the first season they hold 17 and 19 clubs and
// come to 18 each from the next.
class GER_REGIONAL_DIVISION : public CHILD_COMP
{
public:
    explicit GER_REGIONAL_DIVISION(int32_t unique_id);
    // Also picks the season's registration rules.
    void create_first_stages(bool start) override;
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    // 18 less the clubs of its table.
    int8_t get_team_count_change() const override;
};

class GER_REGIONAL : public PARENT_COMP
{
public:
    // Makes its two divisions.
    GER_REGIONAL();
};
