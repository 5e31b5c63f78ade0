// The side a test's human manager takes in a game of the tiny world: a first team of a club
// of the running competition's nation that a new manager may take.
#pragma once

#include "competitions/actual_comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "managers/edit_sessions/add_manager_edit_session.h"

#include <cstdint>

// The first competition of the game that is running.
inline ACTUAL_COMP *running_competition()
{
    const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
    for (int32_t i = 0; i < comps->get_count(); ++i)
        if (auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i)); comp && comp->is_active(true))
            return comp;
    return nullptr;
}

inline TEAM *first_club_side()
{
    ACTUAL_COMP *running = running_competition();
    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; running && i < teams->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        // The world's clubs keep the divisions it gave them, which no rule group of the game
        // runs: a human takes only a team of a running competition, so the side plays in it.
        if (!team || team->is_national() || !team->get_club() || team->get_club()->get_first_team() != team ||
            (running->get_nation() && team->get_nation() != running->get_nation()))
            continue;
        team->set_division(running);
        if (ADD_MANAGER_EDIT_SESSION::can_take_team(team))
            return team;
    }
    return nullptr;
}
