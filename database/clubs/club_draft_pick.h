// Draft picks: a club's picks in its league's Superdraft and Waiver Draft, kept as the
// club's relationship links of kinds 13 and 21, and the plain records screens and edit
// sessions move them about in.
#pragma once

#include <cstdint>

class COMP;
class DATA_STREAM;
class RAW_STRING;
class RELATIONSHIP;
class TEAM_BASE;

namespace draft_picks {
constexpr uint8_t superdraft = 0;
constexpr uint8_t waiver_draft = 1;
constexpr uint8_t superdraft_link = 13;
constexpr uint8_t waiver_draft_link = 21;
// The pick's place in its round is not fixed yet.
constexpr int8_t unfixed_pick = 100;
} // namespace draft_picks

// Kind 13 for the Superdraft, 21 for the Waiver Draft (any other draft kind keeps the
// link's kind), pointing at the team, with the round as level and the pick as extra.
void make_draft_pick_link(RELATIONSHIP &link, uint8_t draft_kind, TEAM_BASE *team, int8_t round, int8_t pick);
// The draft competition is the division of the link's team (none without a team); the
// draft kind is set only for links of kinds 13 and 21.
void read_draft_pick_link(const RELATIONSHIP &link, COMP *&comp, uint8_t &draft_kind, int8_t &round, int8_t &pick);

class CLUB_DRAFT_PICK
{
public:
    void set_from_link(const RELATIONSHIP &link);
    // The competition and team as the database writes references; false when the stream
    // fails or names no record.
    bool write(DATA_STREAM &stream) const;
    bool read(DATA_STREAM &stream);
    // Mode 0 names the draft and the pick, 1 only the draft, 2 the pick without the
    // competition; a team other than the viewing one is named. Any other mode sets no text.
    void describe(RAW_STRING &output, uint8_t mode, const TEAM_BASE *viewer) const;
    // The pick as it is shown, from 0: a negative pick stands for its complement.
    int8_t get_shown_pick() const { return pick < 0 ? static_cast<int8_t>(~pick) : pick; }

    COMP *draft_comp = nullptr;
    uint8_t draft_kind = draft_picks::superdraft;
    uint8_t round = 0;
    int8_t pick = 0;
    TEAM_BASE *team = nullptr;
};

// A pick as a deal hands it from club to club.
using DRAFT_ALLOCATION_INFO = CLUB_DRAFT_PICK;

// By the competitions' names, then Superdraft before Waiver Draft, then round and pick;
// a pick without a competition counts as one of an empty name. Each argument points at
// a record pointer.
int compare_draft_picks(const void *first, const void *second);
