// How often the market does its costly work, for measuring what the market costs: plain
// counts that only grow, read by the headless driver and by nothing the game decides on,
// and never saved. One thread runs the game, so nothing is locked.
#pragma once

#include <cstdint>

struct MARKET_COUNTERS
{
    // A player rated for a club and position (PLAYER::get_value_to_club).
    uint64_t ratings = 0;
    // A player's transfer fee valued (PLAYER::get_transfer_fee_value).
    uint64_t fee_values = 0;
    // A player's fit for a club's squad judged.
    uint64_t squad_fits = 0;
    // The position pools' persons walked by the target searches.
    uint64_t pool_candidates = 0;
    // A club's squad reviewed against its shortlist.
    uint64_t reviews = 0;
    // The clubs asked for buyers of an available player (SHORTLIST_MAN::find_buyers_for_person).
    uint64_t buyer_searches = 0;
    // An offer taken into the market's table (TRANSFER_MANAGER::add_transfer_offer).
    uint64_t offers_registered = 0;
    // A person weighing the contract offers before him.
    uint64_t contract_decisions = 0;
};

// The one record of the program; a measurement takes a copy before and after its steps.
inline MARKET_COUNTERS market_counters;
