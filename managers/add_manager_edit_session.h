// The edit session of a newly created human manager.
#pragma once

class TEAM_BASE;

class ADD_MANAGER_EDIT_SESSION
{
public:
    // Whether a new human manager may take charge of the team: a first team that no human
    // runs, of a club whose league is running and whose association is played, or of a
    // nation that has staff enough to choose from.
    static bool can_take_team(const TEAM_BASE *team);
};
