// The English keys of the paragraph on a team's season that closes a team form report: one
// template for each pair of the board's expectation codes (what was expected of the team,
// where it stands), each run group (good form, bad form, first win, first defeat) and each
// season phase (early, middle, late).
#pragma once

#include <cstdint>

namespace team_form_texts {

// The codes are 0, 3, 4, 5, 6, 7, 10 and 11; every pair of them except (3, 10) and
// (10, 3) has its templates.
constexpr int32_t pair_count = 62;
constexpr int32_t run_group_count = 4;
constexpr int32_t phase_count = 3;
constexpr int32_t situation_count = pair_count * run_group_count * phase_count;

// The pair's place in the table, or -1 for a pair without templates.
int32_t find_pair(uint8_t expectation_code, uint8_t standing_code);
// The template of the pair, run group (0 good form, 1 bad form, 2 first win, 3 first
// defeat) and phase (0 early, 1 middle, 2 late); none outside the table.
const char *find_situation(uint8_t expectation_code, uint8_t standing_code, int32_t run_group, int32_t phase);
// The n-th template, pair by pair, run group by run group, phase by phase; none outside.
const char *get_situation(int32_t index);

} // namespace team_form_texts
