// Which persons of the people file a new game keeps: the values the selection reads of a
// person, his nation and his club, and the rules that decide on them. The rules are kept
// apart from the records so that each can be weighed on the values alone.
#pragma once

#include "foundation/array.h"

#include <cstdint>

class NATION;
class PERSON;
class RANDOM;

// What the selection reads of a nation.
struct SELECTION_NATION
{
    bool exists = false;
    int16_t reputation = 0;
    int8_t standing = 0;
    bool playable = false;
    bool has_continent = false;
    int32_t continent_id = -1;
    // The continent holds a playable nation.
    bool continent_flagged = false;
};

// What the selection reads of a player's or a staff member's abilities.
struct SELECTION_ABILITY
{
    int16_t current = 0;
    // Negative values are special; -2 marks a player of note.
    int16_t potential = 0;
    int16_t third = 0;
    int16_t fourth = 0;
    int16_t fifth = 0;
};

struct SELECTION_PERSON
{
    // The person's nationality, compared to find where one nation's persons end.
    NATION *nationality = nullptr;
    SELECTION_NATION nation;

    bool is_player = false;
    bool is_staff = false;
    bool is_official = false;
    SELECTION_ABILITY player;
    SELECTION_ABILITY staff;
    int16_t official_standing = 0;

    // His club team: its reputation, its nation, and the first-team reputation of the
    // club or nation that owns it (0 when the owner has no teams).
    bool has_team = false;
    int16_t team_reputation = 0;
    SELECTION_NATION team_nation;
    int16_t owner_first_team_reputation = 0;

    // The club of his club team and the club's league.
    bool has_club = false;
    SELECTION_NATION club_nation;
    // 0 when the club has no teams.
    int16_t club_first_team_reputation = 0;
    // The club's reputation as a team container answers it.
    int16_t club_reputation = 0;
    bool has_league = false;
    // 0 the top division.
    int8_t league_level = 0;
    bool league_senior = false;
    bool league_running = false;

    bool club_job_manager = false;
    bool national_job_manager = false;
    bool has_national_team = false;
    uint8_t caps = 0;

    // The person's slots in the data tables; -1 none.
    int32_t person_data_index = -1;
    int32_t playing_data_index = -1;
    int32_t non_playing_data_index = -1;
};

namespace people_selection {

// The sizes of the preference "Database Size".
constexpr uint8_t small = 0;
constexpr uint8_t normal = 1;
constexpr uint8_t large = 2;

// Every person of a playable nation is kept.
constexpr int32_t playable_quota = 100000;

// What the selection reads of a person and the records he is linked to.
void describe_nation(const NATION *nation, SELECTION_NATION &out);
void describe_person(const PERSON &person, SELECTION_PERSON &out);

// How many persons of the nation are kept by quota.
int32_t nation_quota(const SELECTION_NATION &nation, uint8_t size);
// True when the person is kept whatever the quotas; some rules draw from the generator.
bool must_keep(const SELECTION_PERSON &person, uint8_t size, RANDOM &random);
bool keep_player_by_quota(const SELECTION_PERSON &player, int32_t kept, uint8_t size);
bool keep_staff_by_quota(const SELECTION_PERSON &staff, int32_t kept, uint8_t size);

} // namespace people_selection

// The selection of one read of the people file. The file holds the persons grouped by
// nationality, and a nation's counts restart whenever the nationality changes from one
// person to the next.
class PEOPLE_SELECTION
{
public:
    PEOPLE_SELECTION(uint8_t size, RANDOM &random) : size(size), random(random) {}

    // A person the starting loans protect, by his slot in the file.
    void protect(int32_t slot) { protected_slots.add(slot); }
    // Once every protected slot is in.
    void finish_protecting();

    // Decides on the next person of the file, who is at that slot: true keeps him. A kept
    // person's data records are kept too, and each kept player (staff member) with
    // playing (non-playing) data counts for his nation.
    bool select(const SELECTION_PERSON &person, int32_t slot);

    int32_t get_quota() const { return quota; }
    int32_t get_players_kept() const { return players_kept; }
    int32_t get_staff_kept() const { return staff_kept; }

private:
    void start_group(const SELECTION_PERSON &person);
    bool is_protected(int32_t slot) const;

    uint8_t size;
    RANDOM &random;
    STEP_ARRAY<int32_t, int32_t, 200> protected_slots;
    bool group_started = false;
    NATION *nation = nullptr;
    int32_t players_kept = 0;
    int32_t staff_kept = 0;
    int32_t players_kept_by_quota = 0;
    int32_t quota = 0;
};
