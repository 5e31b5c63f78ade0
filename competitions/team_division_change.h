// A team's move between two leagues at the end of a season.
#pragma once

class COMP;
class TEAM;

class TEAM_DIVISION_CHANGE
{
public:
    // None for a move that no team made.
    TEAM *team = nullptr;
    COMP *from = nullptr;
    COMP *to = nullptr;
    bool promoted = false;
};
