// What the edit script's lines name: records of the running game by unique id and the
// whole numbers of a field's value.
#pragma once

#include <cstdint>
#include <string>

class DATABASE_RECORD;
class HUMAN_NON_PLAYER;
class PERSON;
class TEAM_BASE;

namespace edit_lookups {

// The record of that unique id in the table; null without a game or such a record.
DATABASE_RECORD *record_by_id(int32_t table, int32_t id);
PERSON *person_by_id(int32_t id);
// The team of that unique id, or for -1 the team of the human's club.
TEAM_BASE *team_or_his(const HUMAN_NON_PLAYER *human, int32_t id);

// The whole text as one number within low and high; false for anything else.
bool read_number(const std::string &text, int32_t low, int32_t high, int32_t &value);
// Any whole number a 32-bit amount holds.
bool read_amount(const std::string &text, int32_t &value);
// A whole number of the value, within -1 and two thousand million.
bool read_value(const std::string &text, int32_t &value);

} // namespace edit_lookups
