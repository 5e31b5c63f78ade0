// A league's draft in progress: the order the clubs pick in, whose turn it is, who has
// been picked, and the players available.
#pragma once

#include "competitions/transfer_rules.h"
#include "foundation/del_array.h"

#include <cstdint>

class CLUB;
class COMP;
class DATA_STREAM;
class PERSON;
class PERSON_SEARCH;

// The rules' draft information: the allocation day's switch (0 off) goes with its first
// day; the first byte is the number of rounds and the second the team group (0 the league
// body's sides of kinds 4 to 7, 1 its side of kind 8), as the league's rules write them.
inline uint16_t get_draft_allocation_switch(const TRANSFER_DRAFT_RULE &info)
{
    return info.first_value;
}
inline uint8_t get_draft_rounds(const TRANSFER_DRAFT_RULE &info)
{
    return info.first_byte;
}
inline uint8_t get_draft_team_group(const TRANSFER_DRAFT_RULE &info)
{
    return info.second_byte;
}

// One turn of the draft: the club that picks, in its round and place.
struct DRAFT_ORDER_PICK
{
    CLUB *club = nullptr;
    // None until the pick is made, and for a pass.
    PERSON *picked = nullptr;
    uint8_t round = 0;
    uint8_t position = 0;
    // 1 once the pick is made or passed.
    uint8_t done = 0;
};

class CURRENT_TRANSFER_DRAFT
{
public:
    // Every pick of the clubs of the draft's league that belongs to this draft, in the
    // order of rounds and places; the candidates' list starts empty.
    explicit CURRENT_TRANSFER_DRAFT(const TRANSFER_DRAFT_RULE &info);
    ~CURRENT_TRANSFER_DRAFT();
    CURRENT_TRANSFER_DRAFT(const CURRENT_TRANSFER_DRAFT &) = delete;
    CURRENT_TRANSFER_DRAFT &operator=(const CURRENT_TRANSFER_DRAFT &) = delete;

    // The draft's league competition; none when its id names none.
    COMP *get_comp() const;
    // The club whose turn it is; none once the draft is over.
    CLUB *get_current_club() const;
    // The pick at the index, or none with the out-of-bounds warning.
    DRAFT_ORDER_PICK *get_pick(int32_t index) const;
    bool is_finished() const { return next_pick >= pick_order.get_count(); }
    // The club whose turn it is takes the person; with none it passes, and its later
    // picks of the draft go with it. A club out of turn changes nothing.
    void record_pick(CLUB *club, PERSON *person);
    // The league's clubs lose the picks of this draft and get one unplaced pick per round
    // for the next.
    void end_draft();

    bool write(DATA_STREAM &stream) const;
    bool read(DATA_STREAM &stream);

    // The draft's competition id, team group and rounds as the rules give them.
    int32_t get_comp_id() const { return info.comp_id; }
    uint8_t get_team_group() const { return get_draft_team_group(info); }
    uint8_t get_rounds() const { return get_draft_rounds(info); }
    PERSON_SEARCH &get_candidates() const { return *candidates; }
    DEL_STEP_ARRAY<DRAFT_ORDER_PICK *, int16_t, 20> &get_pick_order() { return pick_order; }

    uint8_t round = 0;
    // Within the round; 0 once the draft is over.
    uint8_t position = 0;
    TRANSFER_DRAFT_RULE info;
    int16_t next_pick = 0;

private:
    void move_on();

    DEL_STEP_ARRAY<DRAFT_ORDER_PICK *, int16_t, 20> pick_order;
    // A draft list without an owner.
    PERSON_SEARCH *candidates;
};

// The club's n-th own draft pick: its competition (the division of the team it belongs
// to), team group, round and place (100 not yet placed); false past the last.
bool get_club_draft_pick(CLUB &club, int32_t n, COMP *&comp, uint8_t &group, uint8_t &round, uint8_t &position);

// For a draft list: persons with a live draft offer first, by the names of the offering
// clubs, then the rest, equal among themselves. Each argument points at a person pointer.
int compare_by_draft_club(const void *a, const void *b);
