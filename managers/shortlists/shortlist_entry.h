// One wanted person of a computer club's shortlist.
#pragma once

#include <cstdint>

struct SHORTLIST_ENTRY
{
    // The job of the slot: 1 a player, else a staff job code.
    uint8_t job = 1;
    // The positions wanted, as POSITION_MASK flags.
    uint16_t position_flags = 0;
    // How far the present holder's rating exceeds the slot's demand; the shortlist keeps it
    // up to date.
    int32_t cover = 0;
    // The unique id of the person the club wants.
    int32_t target = -1;
    // The squad member who fills the slot now, by the same reference as the target; the
    // two are the same when the club wants to keep him.
    int32_t holder = -1;
    // The squad status the club would give him, 1 Key Player to 6 Youngster.
    uint8_t squad_status = 1;
    // Clock visits until the slot is looked at again.
    int16_t countdown = 0;
    // The number of the club's open offer for the target; -1 none.
    int32_t offer_id = -1;
    // How the target was found: 1 a star signing, 2 without a fee limit, 3 a loan, 4 within
    // the slot's fee.
    uint8_t search_mode = 0;
};
