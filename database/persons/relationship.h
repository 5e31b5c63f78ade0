// A typed link from a person (or a side) to another record of the world: a person he
// favours or dislikes, a club he supports or dislikes, a further nationality, a side he
// is listed by, and the links about his present club surroundings.
#pragma once

#include "foundation/array.h"

#include <cstdint>

class DATA_STREAM;
class DATABASE;
class DATABASE_RECORD;

// The tables a link's target lies in; any other type means the link has no target.
namespace relationship_targets {
constexpr uint8_t club = 1;
constexpr uint8_t nation = 2;
constexpr uint8_t person = 3;
constexpr uint8_t team = 4;
constexpr uint8_t stadium = 5;
} // namespace relationship_targets

class RELATIONSHIP
{
public:
    // Target type, kind, level, extra (8 bits each), then the target's table index
    // (32 bits, -1 for none).
    bool read(DATA_STREAM &stream);
    bool write(DATA_STREAM &stream) const;
    // The stored index becomes the record of the target type's table. A type that names
    // no table leaves no target and succeeds; for the others, whether a target resulted.
    bool resolve(DATABASE &database);

    // Kinds 7-9.
    bool is_nationality_link() const { return kind >= 7 && kind <= 9; }
    // Kinds 25-29: club links numbered by their level.
    bool is_numbered_club_link() const { return kind >= 25 && kind <= 29; }
    // A target given here is also the index the link is written with.
    void set_target(DATABASE_RECORD *record);

    uint8_t kind = 0;
    uint8_t target_type = 0;
    int8_t level = 0;
    uint8_t extra = 0;
    DATABASE_RECORD *target = nullptr;
    // The target's table index as read, until resolved.
    int32_t target_index = -1;
};

// At most 127 links; an add to a full list is refused.
class RELATIONSHIP_LIST : public STEP_ARRAY<RELATIONSHIP, int8_t, 4>
{
public:
    // The position answered when no link matches; never an index.
    static constexpr int8_t no_position = -1;

    // An 8-bit count, then the links. A count the list cannot index fails the read.
    bool read_list(DATA_STREAM &stream);
    bool write_list(DATA_STREAM &stream) const;
    // Drops, from the last to the first, every link whose target cannot be resolved.
    void resolve_list(DATABASE &database);
    // Drops the links about his present club (kinds 16-20, 30-43, 60-66, 80-82, 85-88),
    // as he leaves it.
    void remove_club_surroundings();

    // The links of kinds 1-4 stay single per target: the level of an existing one becomes
    // the larger of the two, else a new one is added (persons for kinds 1 and 2, clubs
    // for 3 and 4). False when a new link does not fit.
    bool raise_link(uint8_t kind, DATABASE_RECORD *target, int8_t level);
    void remove_link(uint8_t kind, const DATABASE_RECORD *target);
    void remove_favourite_club(const DATABASE_RECORD *club);
    // The level of the first link of the kind to the target, 0 when none.
    int8_t get_level(uint8_t kind, const DATABASE_RECORD *target) const;
    const RELATIONSHIP *find_kind(uint8_t kind) const;
    bool add_nation_link(uint8_t kind, int8_t level, DATABASE_RECORD *nation);
    // Kind 11 when the flag is 1, else kind 12.
    bool add_team_link(DATABASE_RECORD *team, int8_t level, uint8_t flag);
    // The target of the n-th team link, with code 1 for kind 11 and 16 for kind 12; none
    // when there are fewer.
    DATABASE_RECORD *get_team_link(int32_t n, uint8_t &code) const;
    int32_t count_team_links() const;
    bool has_kind_10() const;
    bool has_nationality_link_to(int32_t nation_id) const;
    // The flags of the kinds 60-66 that link to the person.
    uint8_t get_person_flags(const DATABASE_RECORD *person) const;
    // The first flag of the group the mask asks about that a link to the person gives.
    uint8_t test_person_flags(uint32_t mask, const DATABASE_RECORD *person) const;
    // The numbered club link with that number becomes (kind, club), or is added.
    bool set_numbered_club_link(DATABASE_RECORD *club, int8_t number, uint8_t kind);
    // Every numbered club link with that number (and that club, when given) is removed
    // when the flag is -1, else marked ended (kind 27).
    void end_numbered_club_links(const DATABASE_RECORD *club, int8_t number, int8_t flag);

private:
    bool add_link(uint8_t kind, uint8_t target_type, int8_t level, DATABASE_RECORD *target);
    int32_t find_link(uint8_t kind, const DATABASE_RECORD *target) const;
};
