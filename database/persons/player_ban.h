// One suspension of a player: how long, where it applies (its scope), why, and for a
// sending-off the match it came from. The player keeps his current bans with his
// injuries; the discipline rules make them and the screens print them.
#pragma once

#include "foundation/data_stream.h"
#include "foundation/del_array.h"
#include "foundation/qv_date.h"

#include <cstdint>

class COMP;
class CONTINENT;
class DATABASE;
class NATION;
class RAW_STRING;
class SHORT_FIXTURE;

// Where a ban applies; the scope index names the record of the first four.
namespace ban_scopes {
constexpr uint8_t competition = 1;
constexpr uint8_t nation_cups = 5;
constexpr uint8_t nation_league = 6;
constexpr uint8_t nation = 10;
constexpr uint8_t continent = 15;
constexpr uint8_t international = 20;
constexpr uint8_t global = 25;
} // namespace ban_scopes

// Why a ban was given.
namespace ban_reasons {
constexpr uint8_t yellow_cards = 0;
constexpr uint8_t points = 1;
constexpr uint8_t sending_off = 2;
constexpr uint8_t three_in_ten = 3;
} // namespace ban_reasons

class PLAYER_BAN : public DATA_STREAM_CLIENT
{
public:
    PLAYER_BAN();
    // Every field but the match, which stays with the ban copied from.
    PLAYER_BAN(const PLAYER_BAN &other);
    PLAYER_BAN &operator=(const PLAYER_BAN &other) = delete;
    ~PLAYER_BAN() override;

    // The message form, the scope's record by reference; false at the first failure, the
    // fields read so far kept.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    // The file form, the scope's record by its table index and the match in its raw form.
    bool write_file(DATA_STREAM &stream) const;
    bool read_file(DATA_STREAM &stream, DATABASE &database);
    // Links the match's teams and stage names read from a file.
    bool resolve(DATABASE &database);

    void set_comp_scope(const COMP *comp);
    // Cups, league or all of the nation (any other scope counts as all of it).
    void set_nation_scope(uint8_t new_scope, const NATION *nation);
    void set_continent_scope(const CONTINENT *continent);
    // International or global (any other scope counts as international).
    void set_world_scope(uint8_t new_scope);
    // The scope's record; none for another scope or an index its table lacks.
    COMP *get_scope_comp() const;
    NATION *get_scope_nation() const;
    CONTINENT *get_scope_continent() const;

    void get_scope_text(RAW_STRING &output) const;
    void get_reason_text(RAW_STRING &output) const;
    // "Banned for 3 domestic league matches (Sending off)."
    void get_ban_text(RAW_STRING &output) const;

    // The ban takes the match over; the one it had goes.
    void set_match(SHORT_FIXTURE *fixture);
    SHORT_FIXTURE *get_match() const { return match; }

    uint8_t rule = 255;
    // Negative: the ban runs for a time, not a number of matches.
    int8_t matches = -1;
    uint8_t matches_served = 255;
    int16_t time_length = -1;
    uint8_t reason = 255;
    int16_t reason_count = -1;
    QV_SHORT_DATE until_date;
    int32_t scope_index = -1;
    uint8_t scope = 255;
    // 0 or 3 for a sending-off, which appeals weigh.
    uint8_t offence_grade = 255;

private:
    // The presence byte and, when a match follows, a new one read in the given form; the
    // match held before goes first.
    bool read_match(DATA_STREAM &stream, bool raw);

    SHORT_FIXTURE *match = nullptr;
};

// The bans a screen is sent, owned.
class PLAYER_BAN_LIST : public DEL_STEP_ARRAY<PLAYER_BAN *, int8_t, 5>
{
public:
    PLAYER_BAN_LIST() = default;
};
