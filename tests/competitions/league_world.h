// Teams of invented clubs for the league-table tests, and the helpers that play results
// into a table and read its order.
#pragma once

#include "comp_fixture.h"

#include "competitions/fixture.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"

#include <memory>
#include <vector>

// Teams of invented clubs, named so that their short names sort as listed.
struct LEAGUE_WORLD
{
    // The name table has eight entries and is read without a bounds check, so count must stay
    // within 0 to 8. Slot i gets the same team in teams and in list, with unique id 1000 + i.
    explicit LEAGUE_WORLD(int32_t count)
    {
        static const char *const names[] = {"Ashby", "Brellport", "Coldharbour", "Dunmere",
                                            "Eastwick", "Fallowmead", "Greyhollow", "Hurst"};
        for (int32_t i = 0; i < count; ++i) {
            clubs.push_back(std::make_unique<CLUB>());
            clubs.back()->short_name = names[i];
            TEAM *team = new TEAM(TEAM_BASE::first_team, clubs.back().get(), 1);
            team->set_unique_id(1000 + i);
            database.get_table(table_ids::teams)->add_record(team);
            teams.push_back(team);
            list.add(team);
        }
    }
    // Clears the tables while the clubs that the teams point to still exist. Since clubs is
    // declared before database, it is also destroyed after it.
    ~LEAGUE_WORLD() { database.clear_tables(); }

    // The stage on settings of the world's team count and the rules.
    std::unique_ptr<LEAGUE_STAGE> make_stage(std::vector<uint8_t> rules = {}, uint8_t split = 255)
    {
        auto stage = std::make_unique<LEAGUE_STAGE>(0, list, nullptr);
        auto *settings = new LEAGUE_SETTINGS;
        // Taken from teams, so the settings always agree with the list the stage was built on.
        settings->team_count = static_cast<int8_t>(teams.size());
        settings->split_position = split;
        for (uint8_t rule : rules)
            settings->add_tie_rule(rule);
        stage->set_table_settings(settings);
        return stage;
    }

    std::vector<std::unique_ptr<CLUB>> clubs;
    DATABASE database;
    std::vector<TEAM *> teams;
    ARRAY<TEAM *, int16_t> list;
};

// Outcomes follow the goals unless the score is level. There winner_outcome decides: the default
// gives a draw, outcomes::lost gives the away side the win, and any other value goes to the home
// side, with the away side marked lost.
inline RESULT make_result(TEAM *home, TEAM *away, int8_t home_goals, int8_t away_goals,
                   uint8_t winner_outcome = outcomes::won)
{
    RESULT result;
    result.home_team = home;
    result.away_team = away;
    result.home.goals = home_goals;
    result.away.goals = away_goals;
    if (home_goals == away_goals && winner_outcome == outcomes::won) {
        result.home.outcome = result.away.outcome = outcomes::drawn;
    } else if (home_goals > away_goals || (home_goals == away_goals && winner_outcome != outcomes::lost)) {
        result.home.outcome = winner_outcome;
        result.away.outcome = outcomes::lost;
    } else {
        result.home.outcome = outcomes::lost;
        // At 1-1 with outcomes::lost the home side has lost, so the away side is given won, not
        // the value passed in. At 0-2 the away side takes winner_outcome as it stands.
        result.away.outcome = winner_outcome == outcomes::lost ? outcomes::won : winner_outcome;
    }
    return result;
}

// The two points variables exist for the call and are then dropped; tests read the effect from the
// stage's rows.
inline void play(LEAGUE_STAGE &stage, TEAM *home, TEAM *away, int8_t home_goals, int8_t away_goals)
{
    RESULT result = make_result(home, away, home_goals, away_goals);
    uint8_t home_points = 0;
    uint8_t away_points = 0;
    stage.process_match(result, home_points, away_points);
}

// Row 0 comes first, so the vector can be compared directly with an expected finishing order.
inline std::vector<TEAM *> order_of(const LEAGUE_STAGE &stage)
{
    std::vector<TEAM *> order;
    for (int32_t i = 0; i < stage.get_team_count(); ++i)
        order.push_back(stage.get_row(i)->team);
    return order;
}
