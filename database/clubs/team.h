// The teams of the world: every side a club or a nation fields. A club's first team has
// kind 0; its other kinds are its reserve and youth sides.
#pragma once

#include "database/database_record.h"
#include "foundation/array.h"
#include "foundation/del_array.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "foundation/text_template.h"

#include <cstdint>

class CLUB;
class COMP;
class NATION;
class NON_PLAYER;
class PERSON;
class PLAYER;
class TEAM_COMP_STATS;
class TEAM_CONTAINER;

// Dates a side is committed elsewhere: a finals tournament, a friendly tour or an
// international match.
struct TEAM_FIXTURE_BLOCK
{
    QV_SHORT_DATE start_date;
    QV_SHORT_DATE end_date;
    // The fixture or competition the block belongs to.
    int16_t key = 0;
    uint8_t kind = 0;
};

// A side's statistics entry in one competition; held while the game runs.
struct TEAM_COMP_STATS_LINK
{
    COMP *comp = nullptr;
    TEAM_COMP_STATS *stats = nullptr;
};

class TEAM_BASE : public DATABASE_RECORD, public STRING_CLIENT
{
public:
    static constexpr int32_t first_team = 0;

    TEAM_BASE() = default;
    // A side of the owner: national when the owner is a nation, never human-managed yet.
    TEAM_BASE(int32_t kind, TEAM_CONTAINER *owner, uint8_t owner_known);

    // The name, kind (its low byte), the three flag bytes, the reputation, its owner and
    // its league (both read before the teams), then the common part; the team is filed
    // into the team table.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    const char *get_type_name() const override { return "team"; }

    TEAM_CONTAINER *get_owner() const { return owner; }
    void set_owner(TEAM_CONTAINER *value) { owner = value; }
    int32_t get_kind() const { return kind; }
    void set_kind(int32_t value) { kind = value; }
    bool is_national() const { return national != 0; }
    void set_national(bool value) { national = value ? 1 : 0; }
    int16_t get_reputation() const { return reputation; }
    void set_reputation(int16_t value) { reputation = value; }
    // The league the side plays in, or none.
    COMP *get_division() const { return division; }
    void set_division(COMP *value) { division = value; }
    const RAW_STRING &get_name() const { return name; }
    void set_name(const RAW_STRING &value) { name = value; }
    // Not 0: a reference by value carries the owner.
    uint8_t get_owner_known() const { return owner_known; }
    void set_owner_known(uint8_t value) { owner_known = value; }
    // As a network client last heard it from the host.
    uint8_t get_human_managed() const { return human_managed; }
    void set_human_managed(uint8_t value) { human_managed = value; }

    // The owner when the side is a club's, else none.
    CLUB *get_club() const;
    // The owner when the side is national, else its club's nation.
    NATION *get_nation() const;

private:
    RAW_STRING name;
    TEAM_CONTAINER *owner = nullptr;
    int32_t kind = first_team;
    uint8_t national = 0;
    uint8_t owner_known = 0;
    uint8_t human_managed = 0;
    int16_t reputation = 0;
    COMP *division = nullptr;
};

class TEAM : public TEAM_BASE
{
public:
    TEAM() = default;
    TEAM(int32_t kind, TEAM_CONTAINER *owner, uint8_t owner_known) : TEAM_BASE(kind, owner, owner_known) {}

    // Its own fields (host only), then, with whole set, the TEAM_BASE part.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    PERSON *get_manager() const { return manager; }
    void set_manager(PERSON *person) { manager = person; }
    // The four competitions beside its league, 0-3.
    static constexpr int32_t further_comp_count = 4;
    COMP *get_further_comp(int32_t slot) const { return further_comps[slot]; }
    void set_further_comp(int32_t slot, COMP *comp) { further_comps[slot] = comp; }

    // The owner's first-team manager is a human; unless any human will do, one who is
    // active and, for a side other than the first team, runs this side himself.
    bool is_human_managed(bool accept_any) const;

    // The side's people, which the person table owns, and its fixture blocks, which it
    // owns.
    ARRAY<NON_PLAYER *, int8_t> &get_physio_staff() { return physio_staff; }
    STEP_ARRAY<PLAYER *, int16_t, 5> &get_players() { return players; }
    ARRAY<NON_PLAYER *, int8_t> &get_coaching_staff() { return coaching_staff; }
    STEP_ARRAY<PLAYER *, int8_t, 5> &get_second_players() { return second_players; }
    DEL_STEP_ARRAY<TEAM_FIXTURE_BLOCK *, int16_t, 10> &get_fixture_blocks() { return fixture_blocks; }
    ARRAY<TEAM_COMP_STATS_LINK, int8_t> &get_comp_stats_links() { return comp_stats_links; }

private:
    PERSON *manager = nullptr;
    COMP *further_comps[further_comp_count] = {};
    ARRAY<NON_PLAYER *, int8_t> physio_staff;
    STEP_ARRAY<PLAYER *, int16_t, 5> players;
    ARRAY<NON_PLAYER *, int8_t> coaching_staff;
    STEP_ARRAY<PLAYER *, int8_t, 5> second_players;
    DEL_STEP_ARRAY<TEAM_FIXTURE_BLOCK *, int16_t, 10> fixture_blocks;
    ARRAY<TEAM_COMP_STATS_LINK, int8_t> comp_stats_links;
};

class NATIONAL_TEAM : public TEAM
{
public:
    NATIONAL_TEAM() = default;
    NATIONAL_TEAM(int32_t kind, TEAM_CONTAINER *owner, uint8_t owner_known) : TEAM(kind, owner, owner_known)
    {
    }

    // Its own fields (host only), then, with whole set, the TEAM and TEAM_BASE parts.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
};
