// The competitions of a rule group's reserve and youth squads: one parent per kind of
// squad and one plain league per region, dated by its definition or by the senior
// competition it mirrors.
#pragma once

#include "competitions/parent_comp.h"

#include <cstdint>

class NATION;
struct RESERVE_LEAGUE_INFO;

// The kinds of squad a rule group can run leagues for, by reserve-kind index.
namespace reserve_kinds {
constexpr int32_t count = 4;
// The settings' flag bit, the squads' team kind and the leagues' age-group code.
constexpr uint8_t flag_bits[count] = {0x01, 0x08, 0x10, 0x20};
constexpr int32_t team_kinds[count] = {1, 11, 10, 12};
// Clubs get a B team at a new game; no league is built for it.
constexpr uint8_t b_team_flag = 0x04;
constexpr int32_t b_team_kind = 3;
} // namespace reserve_kinds

// The age-group code of the index's leagues; 2 (no limit) for any other index.
uint8_t get_reserve_age_group(int32_t index);
// How many leagues a selection of that many squads is split into; 0 builds none. A size
// of 0 or more is the wanted league size; a negative size lets the size be chosen so that
// whole meetings give about the wanted matches per team.
int32_t compute_reserve_league_count(int32_t teams, int32_t matches, int32_t size);

// The map coordinates a selection of squads' grounds cover.
struct RESERVE_REGION_BOX
{
    bool set = false;
    float first_min = 0;
    float first_max = 0;
    float second_min = 0;
    float second_max = 0;

    void add(float first, float second);
};

class RESERVE_CHILD_COMP;

// Cuts the box into equal regions along its longer side, one per league in order.
void assign_reserve_regions(ARRAY<RESERVE_CHILD_COMP *, int8_t> &leagues, const RESERVE_REGION_BOX &box);

class RESERVE_PARENT_COMP : public PARENT_COMP
{
public:
    RESERVE_PARENT_COMP(int32_t database_index, int32_t unique_id, NATION *nation, uint8_t reserve_kind);

    uint8_t get_reserve_kind() const { return reserve_kind; }

private:
    uint8_t reserve_kind;
};

class RESERVE_CHILD_COMP : public CHILD_COMP
{
public:
    RESERVE_CHILD_COMP(int32_t unique_id, NATION *nation, uint8_t reserve_kind);

    // One league stage of every squad whose division is this league.
    void create_first_stages(bool start) override;
    // Stage 0 only: the definition's points, kick-offs and dates, or the mirrored senior
    // competition's team count, meetings and dates a day earlier.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;

    // Keeps the definition and takes its season window and fixture rules.
    void link_info(RESERVE_LEAGUE_INFO *definition);
    RESERVE_LEAGUE_INFO *get_info() const { return info; }
    uint8_t get_reserve_kind() const { return reserve_kind; }

private:
    uint8_t reserve_kind;
    // The rule group's settings own it.
    RESERVE_LEAGUE_INFO *info = nullptr;
};

// Gives the competition the reserve names, nation, continent, reputation 1, the nation's
// rule group and the age group of the index.
void setup_reserve_comp(ACTUAL_COMP &comp, NATION *nation, uint8_t reserve_kind);
