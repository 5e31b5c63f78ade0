// Reading a nation's competitions as the rule tests check them: a stage's settings, its
// table and teams, the fates a league's table gives, and a league brought to its end.
#pragma once

#include "competitions/actual_comp.h"
#include "competitions/cup_stage.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stage_fate_action.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

template <class T> std::unique_ptr<T> settings_of(ACTUAL_COMP &comp, int8_t stage, int16_t &count)
{
    return std::unique_ptr<T>(dynamic_cast<T *>(comp.create_stage_settings(stage, count)));
}

inline LEAGUE_STAGE *table_of(const ACTUAL_COMP &comp)
{
    return dynamic_cast<LEAGUE_STAGE *>(comp.get_stage(0));
}

inline std::vector<TEAM *> teams_of(STAGE &stage)
{
    ARRAY<TEAM *, int16_t> list;
    stage.get_teams(list);
    std::vector<TEAM *> out;
    for (int32_t i = 0; i < list.get_count(); ++i)
        out.push_back(list.get(i));
    return out;
}

// Every club has played its rounds, the table's order its list order, and the league has
// been told its table ended.
// A cup stage's entries in their order.
inline std::vector<TEAM *> entries_of(CUP_STAGE &stage)
{
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < stage.get_entry_count(); ++i)
        teams.push_back(stage.get_entry(i)->team);
    return teams;
}

// A league's match days, earliest first.
inline std::vector<QV_SHORT_DATE> match_days_of(LEAGUE_SETTINGS &settings)
{
    LEAGUE_DATE_ARRAY &dates = settings.get_match_dates();
    dates.sort_by_date();
    std::vector<QV_SHORT_DATE> days;
    for (int32_t i = 0; i < dates.get_count(); ++i)
        days.emplace_back(dates.get(i)->date);
    return days;
}

inline void finish_league(ACTUAL_COMP &league)
{
    LEAGUE_STAGE *table = table_of(league);
    ASSERT_NE(table, nullptr);
    const int32_t count = table->get_team_count();
    const auto played = static_cast<int16_t>(2 * (count - 1));
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < count; ++i)
        teams.push_back(table->get_row(i)->team);
    for (int32_t i = 0; i < count; ++i) {
        LEAGUE_TEAM *row = table->find_table_row(teams[i]);
        row->overall.played = played;
        row->overall.results = played;
        row->overall.won = static_cast<int16_t>(count - i);
        row->overall.points = static_cast<int16_t>(3 * (count - i));
    }
    ASSERT_EQ(table->get_state(false), 2);
    league.on_stage_finished(table);
}

// Each fate action's type with the unique id of the competition it moves clubs to (-1
// for none).
inline std::vector<std::pair<uint8_t, int32_t>> fates_of(const LEAGUE_SETTINGS &settings)
{
    std::vector<std::pair<uint8_t, int32_t>> fates;
    for (int32_t i = 0; i < settings.get_fate_actions().get_count(); ++i) {
        const STAGE_FATE_ACTION *action = settings.get_fate_actions().get(i);
        const COMP *to = nullptr;
        if (const auto *up = dynamic_cast<const LEAGUE_FATE_ACTION_PROMOTION *>(action))
            to = up->destination;
        if (const auto *down = dynamic_cast<const LEAGUE_FATE_ACTION_RELEGATION *>(action))
            to = down->destination;
        fates.emplace_back(action->get_type(), to ? to->get_unique_id() : -1);
    }
    return fates;
}
