// The offer form a human fills in: what the offer screens show of the transfer rules for a
// move (the loan lengths allowed, the limits that bear on it with the club's current
// counts, and when it could happen), the fee that binds the holding club, the draft picks
// the buyer could give and the clubs linked to the holding club.
#pragma once

#include "competitions/squad_selection_rules.h"
#include "database/clubs/club_draft_pick.h"
#include "foundation/array.h"
#include "foundation/qv_date.h"

#include <cstdint>

class CLUB;
class PERSON;
class TEAM_BASE;

struct TRANSFER_OFFER_INFO
{
    // The date flags: a transfer date after the next close season; the selling side's
    // next close season.
    static constexpr uint8_t after_close_season = 0x04;
    static constexpr uint8_t selling_close_season = 0x20;
    // The period codes: the close season begins within three months, began less than
    // three months ago, or neither.
    static constexpr uint8_t close_season_ahead = 62;
    static constexpr uint8_t close_season_behind = 61;
    static constexpr uint8_t close_season_far = 125;

    // The move the information is for.
    TEAM_BASE *buying_team = nullptr;
    PERSON *person = nullptr;

    uint16_t loan_lengths = 7;
    uint8_t loan_class = 0;
    // The limits that bear on the move, and the club's current count under each.
    SQUAD_SELECTION_RULES restrictions;
    STEP_ARRAY<int32_t, int8_t, 4> current_values;
    QV_DATE transfer_date;
    uint8_t date_reason = 0;
    // 1 the move may happen today, 2 later.
    uint8_t date_when = 0;
    QV_DATE close_season_transfer_date;
    QV_DATE selling_close_season_date;
    uint8_t date_flags = 0;
    // The buying team plays in a running competition above the top level.
    bool in_running_lower_league = false;
    uint8_t close_season_month = 5;
    uint8_t period_code = 0;

    // The team the person would come from.
    TEAM_BASE *holding_team = nullptr;
    // The fee that binds the holding club and where it comes from; -1 and 255 for none.
    int32_t minimum_fee = -1;
    uint8_t minimum_fee_source = 255;
    // The buying club's draft picks, in order; a pick already given in another offer has
    // its place stored as its complement, so it is negative.
    STEP_ARRAY<CLUB_DRAFT_PICK, int8_t, 4> draft_allocations;
    // The clubs linked to the holding club that could take the player, in order.
    STEP_ARRAY<CLUB *, int8_t, 4> linked_clubs;
};
