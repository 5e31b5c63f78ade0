// What a manager told a player in talks about a grievance: the promise kept on the player
// as a relationship with the team, and the sentences that report an answer or a promise.
#pragma once

#include <cstdint>

class PERSON;
class RAW_STRING;
class TEAM_BASE;

// The promise bits for the grievance's first reason mask, from the player's relationships
// with the team: 1 he stays, 4 he is sold at the season's end, 8 no new contract, 0x10 a
// new contract if he plays well, 0x20 an improved contract at the season's end, 0x40
// first-team selection in time, 0x80 first-team chances before the season's end; the
// first entry found decides, 0 when none.
uint16_t find_talks_promise(const PERSON *person, uint32_t mask_1, uint32_t mask_2, const TEAM_BASE *team);

// The answer code (1-7) chosen in talks about the grievance, as a sentence; a combination
// the talks do not offer leaves the output as it was.
void talks_answer_sentence(uint32_t mask_1, uint8_t answer, RAW_STRING &output);
// The promise as a sentence; no promise leaves the output as it was.
void talks_promise_sentence(uint16_t promise_bits, RAW_STRING &output);
