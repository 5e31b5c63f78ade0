// What the places of a competition's table stand for, as the boards judge a season by them.
#pragma once

#include <cstdint>

class ACTUAL_COMP;

// The places of the competition's table, counted over its position descriptions.
int32_t get_comp_place_count(ACTUAL_COMP *comp);
// What a table position stands for: its code (a cup round's stage name, -1 for a league
// place) and the kind of achievement it means (0 the title, 3 promotion, 4 a respectable
// place, 5 relegation, 7 mid-table, 10 continental places, 11 a title challenge). False,
// with code -1 and kind 0, for a position the table lacks.
bool get_comp_place(ACTUAL_COMP *comp, uint8_t position, int32_t &code, uint8_t &kind);
