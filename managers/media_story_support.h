// What the media's player stories share: the records a story names, found from a marker's
// target or a person, the values of persons they weigh, and the game's day.
#pragma once

#include "foundation/qv_date.h"

#include <cstdint>

class CLUB;
class CONTRACT;
class PERSON;
class TEAM;
class TEAM_BASE;
class TEAM_CONTAINER;
struct STORY_MARKER;

namespace media_stories {

// The marker's team or person; none when it points at anything else.
TEAM_BASE *team_target(const STORY_MARKER &marker);
PERSON *person_target(const STORY_MARKER &marker);
// The club of the team; none for a national side or without a team.
CLUB *club_of(const TEAM_BASE *team);
// The club of the team the person plays for.
CLUB *own_club(const PERSON *person);
// The club's first team as a side with a manager and a reputation, or none.
TEAM *first_team_of(const TEAM_CONTAINER *club);
// No active human runs the club's first team.
bool is_computer_club(const TEAM_CONTAINER *club);
// A player's national and local reputations; a staff member's matching values.
int32_t national_reputation(PERSON *person);
int32_t local_reputation(PERSON *person);
// The person's contract with the club of the team, or none.
CONTRACT *contract_at(PERSON *person, const TEAM_BASE *team);
// The squad statuses of the first team: key player, first team, rotation.
bool is_first_team_status(const CONTRACT *contract);
// Today's date in the game; day 0 of 1900 without a world.
QV_SHORT_DATE today();

} // namespace media_stories
