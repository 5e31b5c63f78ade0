// The club screen's squad rows and selection places, as the screen keeps them from its
// replies; the squad panel and its cells read them.
#pragma once

#include "competitions/player_stats.h"
#include "database/persons/position_mask.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"

#include <cstdint>

class EVENT;
class NATION;
class PERSON;
class TEAM_BASE;

// One player's row of the squad list.
class TS_SQUAD_PLAYER
{
public:
    static constexpr int32_t attribute_count = 42;
    static constexpr int32_t note_kind_count = 5;
    static constexpr int32_t rating_count = 5;
    // The status-flag bits that mark a player who is not available.
    static constexpr uint64_t unavailable_flags = 0x80ull | 0x1000ull | 0x2000ull | 0x4000ull | 0x8000ull |
                                                  0x10000ull | 0x20000ull | 0x80000000ull | 0x100000000ull;
    // The status that shows no icon.
    static constexpr uint8_t no_status = 5;

    TS_SQUAD_PLAYER();
    virtual ~TS_SQUAD_PLAYER() = default;
    TS_SQUAD_PLAYER(const TS_SQUAD_PLAYER &) = default;
    TS_SQUAD_PLAYER &operator=(const TS_SQUAD_PLAYER &) = default;

    // The icon's status for the squad view: 0 cannot play (bad), 1 cannot play, 2 should
    // not play, 3 warning, 4 advisory, 5 nothing to show. The advisories are not worked
    // out yet, so every row has nothing to show, with empty texts and no action.
    virtual uint8_t get_status(uint8_t view_type) const { return no_status; }
    virtual void get_status_texts(uint8_t view_type, RAW_STRING &text, RAW_STRING &explanation) const;
    // Fills the icon's click action; false when there is none.
    virtual bool get_status_action(EVENT &event) const { return false; }
    // What the row's condition means for the player; none yet.
    virtual void get_condition_note(RAW_STRING &output) const { output.clear(); }

    bool is_unavailable() const { return (status_flags & unavailable_flags) != 0; }
    // The order of two rows for a list sort code and kind: below 0 when a goes first. The
    // orders of the codes are not worked out yet, so every code orders by name, its
    // "reversed_initial" form.
    static int32_t compare(const TS_SQUAD_PLAYER &a, const TS_SQUAD_PLAYER &b, uint8_t code, uint8_t kind);

    PERSON *person = nullptr;
    POSITION_MASK positions;
    uint8_t age = 0;
    // Weekly, -1 none.
    int32_t wage = -1;
    int32_t score_player = 0;
    uint8_t squad_status = 255;
    QV_SHORT_DATE contract_expiry;
    int32_t value = 0;
    bool contract_protected = false;
    // Bits 1, 2 and 4 choose the name's colour, 8 the asterisk; unavailable_flags.
    uint64_t status_flags = 0;
    uint8_t national_squad_kind = 0;
    // Bit 1 removed, 2 added, 4 marked, 8 can be changed.
    uint8_t competition_squad = 0;
    // Percent.
    uint16_t condition = 0;
    // 0 where there is none.
    uint8_t ratings[rating_count] = {};
    // -1 none, -(n + 2) for a number n waiting to be confirmed.
    int8_t squad_number = -1;
    TEAM_BASE *team = nullptr;
    NATION *nation = nullptr;
    uint8_t caps = 0;
    uint8_t international_goals = 0;
    uint8_t morale = 0;
    PLAYER_STATS statistics;
    // -1 for each the viewer does not know.
    int8_t attributes[attribute_count];
    // Discipline, injury, contract, training, match.
    int16_t note_counts[note_kind_count] = {};
    uint8_t offer_option = 0;
    // -1 unknown, 0 none.
    int32_t asking_price = -1;
};

// One place of the team selection: its position's label and the person picked for it.
class TS_PLAYER_SELECTION
{
public:
    RAW_STRING position;
    PERSON *person = nullptr;
    bool warning = false;
};
