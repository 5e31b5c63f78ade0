// The words in which the screens name each option of a tactic and each formation: a long
// form for lists and a short form for tight places such as the team sheet. Every text is
// a key of the language table and is shown translated, its translator note removed; a
// value without a text gives a fallback shown as it stands.
//
// A value passed must be one bit: for the 64-bit words, one bit of exactly one of the two
// halves. Zero or several bits give the fallback.
#pragma once

#include <cstdint>

class STRING;

// Fallback "Error".
void get_team_instruction_text(STRING &text, uint32_t bit, bool short_text);
void get_team_set_piece_text(STRING &text, uint32_t low, uint32_t high, bool short_text);
// Fallback "Unknown" (the goalkeepers' options have no words).
void get_player_instruction_text(STRING &text, uint32_t low, uint32_t high, bool short_text);
// Fallback "Error".
void get_player_set_piece_text(STRING &text, uint32_t low, uint32_t high, bool short_text);
// The text of the lowest bit of the team instruction word set between the two bit
// numbers (both included), as the team's choice beside a player's "Team" option; empty
// when none of them is set.
void get_instruction_text_in_range(STRING &text, uint8_t first_bit, uint8_t last_bit,
                                   uint32_t team_instructions, bool short_text);
// Style 1 the long name, 0 the short one; only the sweeper formation has a short name of
// its own, and for it any other style leaves the text as it was.
void get_formation_name(uint8_t formation, STRING &text, int32_t style);
