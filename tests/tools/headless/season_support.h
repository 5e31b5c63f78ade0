// What the headless season tests share: a generated world per test, a game with one
// nation's group played, and the look-ups of competitions, tables and clubs by id.
#pragma once

#include "tiny_world.h"
#include "competitions/fixture.h"
#include "tools/headless/comp_lookups.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

class ACTUAL_COMP;
class COMP;
class HEADLESS_GAME;
class LEAGUE_STAGE;
class QV_SHORT_DATE;
class TEAM;

// A competition's league stage of that index, none when it has no such stage.
LEAGUE_STAGE *table_of(int32_t id, int8_t stage = 0);

// The first teams whose league is the competition, by unique id.
std::vector<TEAM *> teams_of(int32_t id);

// The id of a team's league, -1 without one.
int32_t league_of(const TEAM *team);

// The competition's fixtures, played or not, from the first day to the last.
std::vector<FIXTURE> fixtures_of(const ACTUAL_COMP *comp, const QV_SHORT_DATE &first, const QV_SHORT_DATE &last);

// Days from the game's current date to the date.
int32_t days_until(const QV_SHORT_DATE &date);

// Whether the report is a finals tournament of national sides saying that its qualified
// list is too short to play it, which a club cup's season check leaves aside.
bool is_short_finals_report(const std::string &report);

// A file's bytes, empty when it cannot be read.
std::string read_text(const std::string &path);

// Whether a line of the text holds every one of the parts.
bool has_line(const std::string &text, const std::vector<std::string> &parts);

// The generated "world" preset at size 0.
WORLD_BUILDER::OPTIONS season_world_options(uint32_t seed);

// A season test: its own world, written before the test, and the rule-group libraries
// released after it.
class SEASON_FIXTURE : public testing::Test
{
protected:
    explicit SEASON_FIXTURE(uint32_t seed = 7) : world(season_world_options(seed)) {}
    void TearDown() override;

    // Loads the world and makes a new game in which only the nation's group is played, in
    // the foreground, to the depth (-1 every level), from the start date when one is given.
    bool start_alone(HEADLESS_GAME &driver, int32_t nation_id, const char *code, int32_t depth,
                     const QV_SHORT_DATE *start = nullptr);

    GENERATED_WORLD world;
};
