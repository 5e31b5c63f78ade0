// One slot of a computer club's shortlist: who fills it now, whom the club is after and
// what it may spend.
#pragma once

#include <cstdint>

class DATA_STREAM;

struct SHORTLIST_ENTRY
{
    // The stream form is 38 bytes.
    static constexpr int32_t stream_size = 38;

    // 38 bytes in the field order below.
    bool save(DATA_STREAM &stream) const;
    bool load(DATA_STREAM &stream);

    // The job of the slot: 1 a player, 16 manager, 20 assistant manager, 2 coach,
    // 12 physio, 14 scout.
    uint8_t job = 1;
    // The positions wanted, as POSITION_MASK flags; 0 for a staff slot.
    uint16_t position_flags = 0;
    // The first team's wage demand for the slot's squad status.
    int32_t wage_level = 0;
    // How far the present holder's rating exceeds wage_level (minus wage_level when the
    // slot is empty).
    int32_t cover = 0;
    // The most the club will pay for filling the slot.
    int32_t max_fee = 0;
    // Clock visits until the slot is looked at again.
    int16_t countdown = 0;
    // The person the club wants (person-table index); the holder himself when he is good
    // enough. -1 none, as for every person and offer field.
    int32_t target = -1;
    // An earlier target who joined another club.
    int32_t lost_target = -1;
    // The squad member who fills the slot now.
    int32_t holder = -1;
    // The number of the club's open offer for the target in the transfer manager's table.
    int32_t offer_id = -1;
    // 0 the target is to be bought; 1 or 2 borrowed, by the loan kind the search chose.
    uint8_t loan_state = 0;
    // How the target was found: 1 a star signing, 2 without a fee limit, 3 a loan, 4 within
    // the slot's fee.
    uint8_t search_mode = 0;
    // The squad status the slot stands for, 1 Key Player to 7 Not Needed; 1 for staff.
    uint8_t squad_status = 1;
    // The club's last bid for the target as a percentage; 0 when an offer ends.
    uint8_t bid_percent = 0;
};
