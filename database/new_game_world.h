// The rules by which a new game shapes the loaded world: how many clubs of a nation its
// database size keeps by reputation, and how many staff of each role a club should have.
// The operations that apply them are the database's own (DATABASE::drop_unselected_clubs
// and the rest).
#pragma once

#include <cstdint>

// No more clubs of one nation are ever chosen by reputation.
constexpr int32_t max_clubs_chosen_per_nation = 50;
// At a reduced database size no more clubs are kept only to fill out playable nations.
constexpr int32_t max_extra_clubs = 100;

// The clubs of a nation of that standing kept by reputation at the size (0 small, 1 normal,
// 2 large), richer when the nation's continent holds a playable nation.
int32_t club_keep_count(int8_t standing, uint8_t database_size, bool playable_continent);
// The count a continent of that unique id keeps instead of the table's, or -1.
int32_t fixed_club_keep_count(int32_t continent_id);
// How many coaches, scouts and physiotherapists a club of that reputation should have: 1 to 6.
int32_t staff_target(int16_t reputation);
