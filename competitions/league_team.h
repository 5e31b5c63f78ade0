// One row of a league table and the statistics blocks it is made of. The same record
// form serves the table's blocks, the head-to-head entries and the clubs' league history.
#pragma once

#include "foundation/array.h"

#include <cstdint>

class DATA_STREAM;
class TEAM;

namespace row_fates {
constexpr int8_t none = 0;
constexpr int8_t promoted = 1;
constexpr int8_t upper_playoff = 2;
constexpr int8_t lower_playoff = 3;
constexpr int8_t relegated = 4;
constexpr int8_t qualified = 5;
constexpr int8_t safe = 6;
} // namespace row_fates

namespace row_flags {
constexpr uint16_t not_eligible_top = 0x1;
constexpr uint16_t champion = 0x2;
constexpr uint16_t senior_above = 0x4;
constexpr uint16_t relegate_now = 0x8;
constexpr uint16_t second_team = 0x10;
constexpr uint16_t becomes_not_eligible_top = 0x20;
constexpr uint16_t place_told = 0x40;
constexpr uint16_t kept_by_playoff = 0x80;
constexpr uint16_t minor_champion = 0x100;
// The row holds a place its group stage gave across the groups (a best runner-up's): it
// stands where the places of its kind stand, not at its own position.
constexpr uint16_t extra_place = 0x200;
} // namespace row_flags

// The column codes of a record.
namespace table_columns {
constexpr uint8_t played = 0;
constexpr uint8_t won = 1;
constexpr uint8_t drawn = 2;
constexpr uint8_t lost = 3;
constexpr uint8_t goals_for = 4;
constexpr uint8_t goals_against = 5;
constexpr uint8_t goal_difference = 6;
constexpr uint8_t points = 7;
} // namespace table_columns

// A team reference as the rows store it; without a database the reference is passed
// over and the team is none.
bool read_league_team_reference(TEAM *&team, DATA_STREAM &stream);

struct LEAGUE_TEAM_RECORD
{
    // The opponent of a head-to-head entry; none in a table block.
    TEAM *record = nullptr;
    // Wins credited without a match count here but not in results.
    int8_t played = 0;
    int8_t results = 0;
    int8_t won = 0;
    int8_t drawn = 0;
    int8_t lost = 0;
    int16_t goals_for = 0;
    int16_t goals_against = 0;
    int16_t points = 0;

    // 0 for a code that names no column.
    int32_t get_column(uint8_t column) const;
    bool save(DATA_STREAM &stream) const;
    bool load(DATA_STREAM &stream);
};

class LEAGUE_TEAM
{
public:
    explicit LEAGUE_TEAM(TEAM *team = nullptr) : team(team) {}
    LEAGUE_TEAM(const LEAGUE_TEAM &) = delete;
    LEAGUE_TEAM &operator=(const LEAGUE_TEAM &) = delete;

    // A fresh row at the index: blocks zero, worst the last place, matches entries of
    // history, and team count - 1 empty head-to-head records when asked for.
    void reset(int8_t row_index, int8_t team_count, uint8_t matches, bool head_to_head);

    // The row form; the position history is the stage's to write. A head-to-head list in
    // the stream holds team count - 1 records, so a team count below 1 cannot read one.
    bool save(DATA_STREAM &stream) const;
    bool load(DATA_STREAM &stream, int8_t team_count);

    // The record of the opponent, else the first empty one, which then takes the
    // opponent; none once every record is another's.
    LEAGUE_TEAM_RECORD *find_head_to_head(TEAM *opponent);

    ARRAY<uint8_t, int16_t> &get_position_history() { return position_history; }
    const ARRAY<uint8_t, int16_t> &get_position_history() const { return position_history; }
    ARRAY<LEAGUE_TEAM_RECORD, int8_t> &get_head_to_head() { return head_to_head; }
    const ARRAY<LEAGUE_TEAM_RECORD, int8_t> &get_head_to_head() const { return head_to_head; }
    bool keeps_head_to_head() const { return has_head_to_head; }

    TEAM *team = nullptr;
    int8_t index = 0;
    LEAGUE_TEAM_RECORD overall;
    LEAGUE_TEAM_RECORD home;
    LEAGUE_TEAM_RECORD away;
    int8_t fate = row_fates::none;
    int8_t best_position = 0;
    int8_t worst_position = 0;
    uint16_t flags = 0;
    // Higher is better; not stored.
    uint8_t head_to_head_rank = 0;

private:
    ARRAY<uint8_t, int16_t> position_history;
    ARRAY<LEAGUE_TEAM_RECORD, int8_t> head_to_head;
    bool has_head_to_head = false;
};
