// What the full transfer's valuation, counter-offer and set-up share: the two clubs of a
// deal, the buyer's running league and its promotion places, and the clubs' judgements.
#pragma once

#include <cstdint>

class ACTUAL_COMP;
class ACTUAL_PLAYER;
class CLUB;
class CLUB_FINANCE_BASE;
class PERSON;
class TEAM_BASE;
struct SHORTLIST_ENTRY;

namespace full_transfer {

// The club the person plays for; none without one.
CLUB *club_of(const PERSON *person);
// The club's finances; none without a club or finances.
CLUB_FINANCE_BASE *finance_of(const CLUB *club);
// The team's league competition while it runs; none otherwise.
ACTUAL_COMP *running_league(const TEAM_BASE *team);
int32_t team_reputation(const TEAM_BASE *team);
// Whether the team's nation lies on the continent whose clubs expect no credit.
bool is_on_cash_continent(const TEAM_BASE *team);
// Of the player's current injuries, -1 when he has none: the largest expected days out, and
// the largest of their other lengths (the days until light training).
int32_t get_injury_days_left(const ACTUAL_PLAYER *player);
int32_t get_injury_duration(const ACTUAL_PLAYER *player);
// The team's three places in its league and the league's promotion places; false without
// a running league or with no promotion places.
struct LEAGUE_PLACES
{
    // The second of the position bytes, the best place the team can still reach.
    uint8_t second = 255;
    uint8_t current = 255;
    uint8_t predicted = 255;
    uint8_t promotion = 0;
};
bool get_league_places(ACTUAL_COMP *league, TEAM_BASE *team, LEAGUE_PLACES &out);
bool has_relationship_of_kind(const PERSON *person, uint8_t kind);
// The club's judged value of a player it wants, through its shortlist entry for him.
int32_t judge_worth(const CLUB *club, PERSON *player, const SHORTLIST_ENTRY *entry);

} // namespace full_transfer
