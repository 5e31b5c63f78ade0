/*
 * Turns the record of one match into stream bytes and back, and answers questions about possession
 * and players from it. Packing runs from the top down: the match writes its own fields and result,
 * then its incidents, then both sides, and a side writes its players; unpacking walks the same
 * path. Fields are told apart only by their position, so a pack and its unpack must change
 * together. Incidents and players pass through a fixed block in a single transfer, while the rest
 * goes field by field. The length of a packed record is measured once and kept in a variable that
 * later calls share.
 */
#include "match/match_stats.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "database/record_lookup.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"

#include <cstring>

namespace {

// The stored size once measured; 0 until measured, -1 after the scratch file failed.
int32_t stored_size = 0;

// Stops at the first value the stream refuses; the values before it have already gone out, so a
// false result means a partly written record.
bool write_longs(DATA_STREAM &stream, const int32_t *values, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        if (!stream.write_long(values[i]))
            return false;
    return true;
}

bool read_longs(DATA_STREAM &stream, int32_t *values, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        if (!stream.read_long(values[i]))
            return false;
    return true;
}

// Takes pointers because the bytes are separate members, not an array. The order of the pointer
// table is the order in the stream, whatever the order of declaration in the class.
bool write_bytes_of(DATA_STREAM &stream, const uint8_t *const *fields, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        if (!stream.write_char(*fields[i]))
            return false;
    return true;
}

// Needs a table in the same order as the one given to write_bytes_of. When a read fails, the
// fields before it keep their new values.
bool read_bytes_of(DATA_STREAM &stream, uint8_t *const *fields, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        if (!stream.read_char(*fields[i]))
            return false;
    return true;
}

// A record's fixed-width fields laid out one by one in a block of its stream size, each
// multi-byte value in the stream's byte order as the stream's own transfers would
// write it, so that the record goes to the stream in one transfer, or comes from it in
// one and is taken out field by field.
class FIELD_BLOCK
{
public:
    // The byte order is taken from the stream here and kept, so a block belongs with the stream it
    // was made for.
    explicit FIELD_BLOCK(const DATA_STREAM &stream) : reversing(stream.is_reversing()) {}

    // The puts append at the cursor and do not check the capacity; together they must stay within
    // the 72 bytes of the array.
    void put_char(uint8_t value) { bytes[at++] = value; }
    void put_short(int16_t value) { put_ordered(&value, 2); }
    void put_long(int32_t value) { put_ordered(&value, 4); }
    void put_bytes(const uint8_t *values, int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
            bytes[at++] = values[i];
    }
    void put_longs(const int32_t *values, int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
            put_long(values[i]);
    }
    void put_chars(const uint8_t *const *fields, int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
            put_char(*fields[i]);
    }

    // A template so that signed and unsigned one-byte fields share it. The bits are copied
    // unchanged, so a stored 255 comes back as -1 in an int8_t field and as 255 in a uint8_t one.
    template <class T> void get_char(T &value)
    {
        static_assert(sizeof(T) == 1, "a char field is one byte");
        std::memcpy(&value, bytes + at++, 1);
    }
    void get_short(int16_t &value) { get_ordered(&value, 2); }
    void get_long(int32_t &value) { get_ordered(&value, 4); }
    void get_bytes(uint8_t *values, int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
            values[i] = bytes[at++];
    }
    void get_longs(int32_t *values, int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
            get_long(values[i]);
    }
    void get_chars(uint8_t *const *fields, int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
            get_char(*fields[i]);
    }

    // The whole block, which must have been filled to exactly size bytes.
    bool write_to(DATA_STREAM &stream, int32_t size) const { return at == size && stream.write_bytes(bytes, size); }
    // The cursor does not move here, so on a new block the gets that follow start at byte 0.
    bool read_from(DATA_STREAM &stream, int32_t size) { return stream.read_bytes(bytes, size); }
    int32_t get_size() const { return at; }

private:
    // Copies the value first and orders it inside the block, which leaves the caller's own field
    // untouched. Going through memcpy also allows a value at any offset, such as the incident's
    // tick at byte 3.
    void put_ordered(const void *value, int32_t size)
    {
        std::memcpy(bytes + at, value, static_cast<size_t>(size));
        DATA_STREAM::order_value(bytes + at, size, reversing);
        at += size;
    }
    // Orders the bytes where they lie before copying them out. That changes the block itself, so
    // each value is to be taken once, in the order it was put.
    void get_ordered(void *value, int32_t size)
    {
        DATA_STREAM::order_value(bytes + at, size, reversing);
        std::memcpy(value, bytes + at, static_cast<size_t>(size));
        at += size;
    }

    // Sized for the larger of the two records that use it, a player's 72 bytes; an incident fills
    // only the first 16.
    uint8_t bytes[MATCH_PLAYER_STATS::stream_size] = {};
    // The next byte to fill or to take. After packing it equals the bytes put, which write_to
    // compares with the record's size, so a forgotten or extra field makes the pack fail with
    // nothing sent.
    int32_t at = 0;
    bool reversing;
};

static_assert(MATCH_INCIDENT::stream_size <= MATCH_PLAYER_STATS::stream_size, "an incident fits a field block");

// The period indexes a share selector adds together; false for an unknown selector.
bool get_selected_periods(uint8_t selector, int32_t &first, int32_t &second)
{
    // Selectors are not period indexes: whole_match is 4 but maps to index 0. Equal first and
    // second mean a single period, and the callers rely on that to avoid adding it twice.
    switch (selector) {
    case share_selectors::first_half:
        first = second = 1;
        return true;
    case share_selectors::second_half:
        first = second = 2;
        return true;
    case share_selectors::extra_time:
        // Extra time has no total of its own, so its two halves, indexes 3 and 4, are to be added.
        first = 3;
        second = 4;
        return true;
    case share_selectors::whole_match:
        first = second = 0;
        return true;
    default:
        return false;
    }
}

// Adds in 64 bits, since two large 32-bit counters can pass the 32-bit limit: 2,000,000,000 twice
// makes 4,000,000,000. With equal indexes the counter is returned once, not doubled.
int64_t sum_periods(const int32_t *values, int32_t first, int32_t second)
{
    return first == second ? values[first] : static_cast<int64_t>(values[first]) + values[second];
}

} // namespace

// ---- MATCH_INCIDENT

bool MATCH_INCIDENT::pack(DATA_STREAM &stream) const
{
    FIELD_BLOCK block(stream);
    block.put_char(side);
    // A player of -1 goes out as the byte 255 and returns as -1 through get_char.
    block.put_char(static_cast<uint8_t>(player));
    block.put_char(kind);
    block.put_long(tick);
    block.put_char(minute);
    block.put_long(value_1);
    block.put_long(value_2);
    // The fields add up to stream_size: three bytes, the four-byte tick, the minute byte and two
    // four-byte values make 3 + 4 + 1 + 8 = 16.
    return block.write_to(stream, stream_size);
}

bool MATCH_INCIDENT::unpack(DATA_STREAM &stream)
{
    // The bytes are all read before any member is set, so a failed read leaves the incident as it
    // was.
    FIELD_BLOCK block(stream);
    if (!block.read_from(stream, stream_size))
        return false;
    block.get_char(side);
    block.get_char(player);
    block.get_char(kind);
    block.get_long(tick);
    block.get_char(minute);
    block.get_long(value_1);
    block.get_long(value_2);
    return true;
}

// ---- MATCH_PLAYER_ACTION

bool MATCH_PLAYER_ACTION::pack(DATA_STREAM &stream) const
{
    // Every field is a single byte, so byte order plays no part and the eight bytes go to the
    // stream directly.
    return stream.write_char(code) && stream.write_char(actor) && stream.write_char(other) &&
           stream.write_char(flag) && stream.write_bytes(values, 4);
}

bool MATCH_PLAYER_ACTION::unpack(DATA_STREAM &stream)
{
    return stream.read_char(code) && stream.read_char(actor) && stream.read_char(other) && stream.read_char(flag) &&
           stream.read_bytes(values, 4);
}

// Gives the same values as the member defaults: 255 in the code and both players' places, 0
// elsewhere.
void MATCH_PLAYER_ACTION::clear()
{
    set(255, 255, 255, 0, 0, 0, 0, 0);
}

void MATCH_PLAYER_ACTION::set(uint8_t new_code, uint8_t new_actor, uint8_t new_other, uint8_t new_flag,
                              uint8_t value_1, uint8_t value_2, uint8_t value_3, uint8_t value_4)
{
    code = new_code;
    actor = new_actor;
    other = new_other;
    flag = new_flag;
    values[0] = value_1;
    values[1] = value_2;
    values[2] = value_3;
    values[3] = value_4;
}

// ---- MATCH_PLAYER_STATS

bool MATCH_PLAYER_STATS::pack(DATA_STREAM &stream) const
{
    // This table fixes the stream order of the 21 bytes and has to match the one in unpack entry
    // for entry. Swapping two entries in one of them alone would exchange two statistics without
    // any failure, as the size stays the same.
    const uint8_t *tallies[] = {&goals, &goals_conceded, &penalties_taken, &penalties_scored, &shots,
                                &shots_on_target, &assists, &runs_past_opponent, &fouls_made, &fouls_against,
                                &offsides, &yellow_cards, &red_cards, &first_booking_reason, &second_booking_reason,
                                &minute_taken_off, &spare_byte, &minute_brought_on, &minute_injured,
                                &minute_sent_off, &rating};
    // The stream puts the passes before the crosses, while the class declares the crosses first,
    // so the members cannot be copied as one run.
    const uint8_t *closing[] = {&pass_attempts,     &passes_completed,  &key_passes,  &crosses_attempted,
                                &crosses_completed, &tackles_attempted, &tackles_won, &key_tackles,
                                &headers_attempted, &headers_won,      &key_headers, &interceptions};
    FIELD_BLOCK block(stream);
    block.put_long(person);
    block.put_longs(spare_values, 3);
    block.put_char(squad_number);
    block.put_bytes(spare_bytes, 3);
    block.put_char(static_cast<uint8_t>(condition));
    block.put_longs(spare_values_2, 2);
    block.put_chars(tallies, 21);
    block.put_long(tactical_value);
    for (const int16_t counter : counters)
        block.put_short(counter);
    block.put_chars(closing, 12);
    // The sizes come to 4 + 12 + 1 + 3 + 1 + 8 + 21 + 4 + 6 + 12 = 72. A new streamed field needs
    // stream_size raised as well, or write_to refuses the block.
    return block.write_to(stream, stream_size);
}

bool MATCH_PLAYER_STATS::unpack(DATA_STREAM &stream)
{
    uint8_t *tallies[] = {&goals, &goals_conceded, &penalties_taken, &penalties_scored, &shots,
                          &shots_on_target, &assists, &runs_past_opponent, &fouls_made, &fouls_against,
                          &offsides, &yellow_cards, &red_cards, &first_booking_reason, &second_booking_reason,
                          &minute_taken_off, &spare_byte, &minute_brought_on, &minute_injured,
                          &minute_sent_off, &rating};
    uint8_t *closing[] = {&pass_attempts,     &passes_completed,  &key_passes,  &crosses_attempted,
                          &crosses_completed, &tackles_attempted, &tackles_won, &key_tackles,
                          &headers_attempted, &headers_won,       &key_headers, &interceptions};
    // A failed read changes no member. A successful one leaves the display name form, the named
    // flag and the new reputations as they were, because the stream does not hold them.
    FIELD_BLOCK block(stream);
    if (!block.read_from(stream, stream_size))
        return false;
    block.get_long(person);
    block.get_longs(spare_values, 3);
    block.get_char(squad_number);
    block.get_bytes(spare_bytes, 3);
    block.get_char(condition);
    block.get_longs(spare_values_2, 2);
    block.get_chars(tallies, 21);
    block.get_long(tactical_value);
    for (int16_t &counter : counters)
        block.get_short(counter);
    block.get_chars(closing, 12);
    return true;
}

int16_t MATCH_PLAYER_STATS::get_stat(int32_t index) const
{
    // This order is the meaning of the index and differs from the stream order. The null at 17
    // stands for the condition, which is signed and cannot share a table of unsigned bytes.
    const uint8_t *by_index[stat_count] = {
        &pass_attempts, &passes_completed, &key_passes, &tackles_attempted, &tackles_won, &key_tackles,
        &headers_attempted, &headers_won, &key_headers, &assists, &shots, &shots_on_target, &interceptions,
        &runs_past_opponent, &offsides, &fouls_made, &fouls_against, nullptr, &rating, &goals};
    if (index < 0 || index >= stat_count)
        return 0;
    // The range check has to come before this look into the table. Index 17 lands here and may
    // give a negative number; index 19 gives the goals.
    if (!by_index[index])
        return condition;
    return *by_index[index];
}

// ---- MATCH_TEAM_STATS

MATCH_TEAM_STATS &MATCH_TEAM_STATS::operator=(const MATCH_TEAM_STATS &other)
{
    if (this != &other)
        copy_fields(other);
    return *this;
}

// Copies member by member so that the trim can be left out; a new member has to be added here, or
// neither assignment nor clear will carry it. It includes members that are not streamed, such as
// the attacks and the new reputation, so a copy in memory holds more than a packed one.
void MATCH_TEAM_STATS::copy_fields(const MATCH_TEAM_STATS &other)
{
    team_index = other.team_index;
    goals_for = other.goals_for;
    shoot_out_goals = other.shoot_out_goals;
    goals_against = other.goals_against;
    penalties_taken = other.penalties_taken;
    penalties_scored = other.penalties_scored;
    goals_from_corners = other.goals_from_corners;
    goals_from_free_kicks = other.goals_from_free_kicks;
    direct_free_kick_goals = other.direct_free_kick_goals;
    shots = other.shots;
    shots_on_target = other.shots_on_target;
    corners = other.corners;
    free_kicks = other.free_kicks;
    throw_ins = other.throw_ins;
    fouls = other.fouls;
    offsides = other.offsides;
    yellow_cards = other.yellow_cards;
    red_cards = other.red_cards;
    crosses_attempted = other.crosses_attempted;
    crosses_completed = other.crosses_completed;
    passes_attempted = other.passes_attempted;
    passes_completed = other.passes_completed;
    tackles_attempted = other.tackles_attempted;
    tackles_won = other.tackles_won;
    headers_attempted = other.headers_attempted;
    headers_won = other.headers_won;
    interceptions = other.interceptions;
    players_count = other.players_count;
    attacks = other.attacks;
    for (int32_t k = 0; k < match_periods::count; ++k)
        kick_off_attacks[k] = other.kick_off_attacks[k];
    for (int32_t p = 0; p < match_periods::count; ++p) {
        possession[p] = other.possession[p];
        possession_defending[p] = other.possession_defending[p];
        possession_middle[p] = other.possession_middle[p];
        possession_attacking[p] = other.possession_attacking[p];
    }
    colour_1 = other.colour_1;
    colour_2 = other.colour_2;
    spare_flag = other.spare_flag;
    for (int32_t i = 0; i < 11; ++i) {
        first_positions[i] = other.first_positions[i];
        second_positions[i] = other.second_positions[i];
    }
    spare_value = other.spare_value;
    manager = other.manager;
    for (int32_t i = 0; i < 3; ++i)
        manager_reputations[i] = other.manager_reputations[i];
    team_rating = other.team_rating;
    new_team_reputation = other.new_team_reputation;
    for (int32_t i = 0; i < player_count; ++i)
        players[i] = other.players[i];
}

void MATCH_TEAM_STATS::clear()
{
    // Every field is copied, so a blank side's copy is a clear; the trim stays.
    copy_fields(MATCH_TEAM_STATS());
}

int32_t MATCH_TEAM_STATS::get_period_counter(int32_t row, int32_t period) const
{
    // Checked before the row is looked at, since the period indexes arrays of five.
    if (period < 0 || period >= match_periods::count)
        return 0;
    switch (row) {
    case 0:
        return possession[period];
    case 1:
        return possession_defending[period];
    case 2:
        return possession_middle[period];
    case 3:
        return possession_attacking[period];
    default:
        return 0;
    }
}

// Being on the pitch is worked out from the minutes, where 0 means it did not happen. A substitute
// at index 14 brought on at 60 counts as on; once minute_taken_off becomes 75 he does not.
bool MATCH_TEAM_STATS::is_on_pitch(int32_t player_index) const
{
    if (player_index < 0 || player_index >= player_count)
        return false;
    const MATCH_PLAYER_STATS &player = players[player_index];
    return player.took_part(player_index) && player.minute_taken_off == 0 && player.minute_injured == 0 &&
           player.minute_sent_off == 0;
}

// The fixed size of a side holds only for a local stream. Any other stream also gets a person
// reference ahead of each player, and then a missing database makes the pack fail.
bool MATCH_TEAM_STATS::pack(DATA_STREAM &stream) const
{
    const uint8_t *tallies[] = {&goals_for, &shoot_out_goals, &goals_against, &penalties_taken, &penalties_scored,
                                &goals_from_corners, &goals_from_free_kicks, &direct_free_kick_goals, &shots,
                                &shots_on_target, &corners, &free_kicks, &throw_ins, &fouls, &offsides,
                                &yellow_cards, &red_cards};
    // The seven counts are gathered so they can go out as one array; unpack takes them back by the
    // same positions. The crosses, interceptions and attacks are not among them and do not reach
    // the stream.
    const int16_t counts[] = {passes_attempted, passes_completed, tackles_attempted, tackles_won,
                              headers_attempted, headers_won, players_count};
    if (!stream.write_long(team_index) || !write_bytes_of(stream, tallies, 17) || !stream.write_short_array(counts, 7))
        return false;
    for (int32_t p = 0; p < match_periods::count; ++p)
        if (!stream.write_long(possession[p]) || !stream.write_long(possession_defending[p]) ||
            !stream.write_long(possession_middle[p]) || !stream.write_long(possession_attacking[p]))
            return false;
    if (!colour_1.write(stream) || !colour_2.write(stream) || !stream.write_char(spare_flag))
        return false;
    // The two positions alternate slot by slot: first 0, second 0, first 1, second 1 and so on.
    // Writing one whole array after the other would be a different format.
    for (int32_t i = 0; i < 11; ++i)
        if (!stream.write_short(first_positions[i]) || !stream.write_short(second_positions[i]))
            return false;
    if (!stream.write_long(spare_value) || !stream.write_long(manager) ||
        !stream.write_short_array(manager_reputations, 3) || !stream.write_short(team_rating))
        return false;
    DATABASE *database = get_database();
    for (const MATCH_PLAYER_STATS &player : players) {
        // A client learns each player's person from the message itself.
        if (!stream.is_local() && (!database || !database->write_person_reference(find_person_at(player.person), stream, 0)))
            return false;
        if (!player.pack(stream))
            return false;
    }
    return true;
}

// Reads straight into the members, so a failure partway leaves a mix of new and old values.
// Members outside the stream keep what they held, so a side being reused needs a clear first if
// those should be blank.
bool MATCH_TEAM_STATS::unpack(DATA_STREAM &stream)
{
    uint8_t *tallies[] = {&goals_for, &shoot_out_goals, &goals_against, &penalties_taken, &penalties_scored,
                          &goals_from_corners, &goals_from_free_kicks, &direct_free_kick_goals, &shots,
                          &shots_on_target, &corners, &free_kicks, &throw_ins, &fouls, &offsides,
                          &yellow_cards, &red_cards};
    int16_t counts[7] = {};
    if (!stream.read_long(team_index) || !read_bytes_of(stream, tallies, 17) || !stream.read_short_array(counts, 7))
        return false;
    passes_attempted = counts[0];
    passes_completed = counts[1];
    tackles_attempted = counts[2];
    tackles_won = counts[3];
    headers_attempted = counts[4];
    headers_won = counts[5];
    players_count = counts[6];
    for (int32_t p = 0; p < match_periods::count; ++p)
        if (!stream.read_long(possession[p]) || !stream.read_long(possession_defending[p]) ||
            !stream.read_long(possession_middle[p]) || !stream.read_long(possession_attacking[p]))
            return false;
    if (!colour_1.read(stream) || !colour_2.read(stream) || !stream.read_char(spare_flag))
        return false;
    for (int32_t i = 0; i < 11; ++i)
        if (!stream.read_short(first_positions[i]) || !stream.read_short(second_positions[i]))
            return false;
    if (!stream.read_long(spare_value) || !stream.read_long(manager) ||
        !stream.read_short_array(manager_reputations, 3) || !stream.read_short(team_rating))
        return false;
    DATABASE *database = get_database();
    for (MATCH_PLAYER_STATS &player : players) {
        // The reference is read to keep step with what pack wrote, and the pointer is then
        // dropped. The player's person index comes from his own record, read next.
        PERSON *person = nullptr;
        if (!stream.is_local() && (!database || !database->read_person_reference(person, stream)))
            return false;
        if (!player.unpack(stream))
            return false;
    }
    return true;
}

// ---- MATCH_STATS

MATCH_STATS::MATCH_STATS()
{
    // The members already have their defaults; this call adds the undecided outcome and leaves the
    // rest of the result as constructed.
    clear(false);
}

MATCH_STATS::MATCH_STATS(const MATCH_STATS &other) : DATA_STREAM_CLIENT()
{
    *this = other;
}

// Besides the marker, each side's trim stays the target's, because the sides are copied with their
// own assignment.
MATCH_STATS &MATCH_STATS::operator=(const MATCH_STATS &other)
{
    if (this == &other)
        return *this;
    result = other.result;
    for (int32_t p = 0; p < match_periods::count; ++p) {
        home_defending_third[p] = other.home_defending_third[p];
        middle_third[p] = other.middle_third[p];
        home_attacking_third[p] = other.home_attacking_third[p];
        spare_thirds[p] = other.spare_thirds[p];
    }
    attendance = other.attendance;
    gate_receipts = other.gate_receipts;
    man_of_the_match = other.man_of_the_match;
    for (int32_t i = 0; i < 3; ++i)
        spare_indices[i] = other.spare_indices[i];
    full_match = other.full_match;
    final_minute = other.final_minute;
    spare_minutes[0] = other.spare_minutes[0];
    spare_minutes[1] = other.spare_minutes[1];
    spare_byte = other.spare_byte;
    for (int32_t i = 0; i < incident_capacity; ++i)
        incidents[i] = other.incidents[i];
    incident_count = other.incident_count;
    sides[0] = other.sides[0];
    sides[1] = other.sides[1];
    for (int32_t i = 0; i < 4; ++i)
        weather[i] = other.weather[i];
    playing_conditions = other.playing_conditions;
    wind_direction = other.wind_direction;
    squad_size = other.squad_size;
    match_number = other.match_number;
    return *this;
}

void MATCH_STATS::clear(bool reset_result)
{
    if (reset_result)
        result.init();
    // Set after the optional init, so the outcome is undecided whichever way the result was
    // treated.
    result.home.outcome = outcomes::undecided;
    for (int32_t p = 0; p < match_periods::count; ++p)
        home_defending_third[p] = middle_third[p] = home_attacking_third[p] = spare_thirds[p] = 0;
    attendance = 0;
    gate_receipts = 0;
    man_of_the_match = -1;
    for (int32_t &index : spare_indices)
        index = -1;
    full_match = 1;
    final_minute = 90;
    spare_minutes[0] = spare_minutes[1] = 0;
    spare_byte = 0;
    marker = 1;
    for (MATCH_INCIDENT &incident : incidents)
        incident.clear();
    incident_count = 0;
    sides[0].clear();
    sides[1].clear();
    playing_conditions = 0;
    wind_direction = -1;
    squad_size = 11;
    match_number = -1;
}

// The order is fixed: marker, result, thirds, match figures, incidents, sides, match number, and
// last the weather and conditions. The marker comes before the result, so it is not part of the
// 4598 bytes counted after it.
bool MATCH_STATS::pack(DATA_STREAM &stream) const
{
    if (!stream.write_char(marker) || !result.pack(stream, 0))
        return false;
    for (int32_t p = 0; p < match_periods::count; ++p)
        if (!stream.write_long(home_defending_third[p]) || !stream.write_long(middle_third[p]) ||
            !stream.write_long(home_attacking_third[p]) || !stream.write_long(spare_thirds[p]))
            return false;
    if (!stream.write_long(attendance) || !stream.write_long(gate_receipts) || !stream.write_long(man_of_the_match) ||
        !write_longs(stream, spare_indices, 3) || !stream.write_char(full_match) ||
        !stream.write_short(final_minute) || !stream.write_short_array(spare_minutes, 2) ||
        !stream.write_char(spare_byte) || !stream.write_char(static_cast<uint8_t>(incident_count)))
        return false;
    // All fifty slots are written, used or not, which keeps the record's length independent of the
    // incident count: 50 times 16 is 800 bytes.
    for (const MATCH_INCIDENT &incident : incidents)
        if (!incident.pack(stream))
            return false;
    if (!sides[0].pack(stream) || !sides[1].pack(stream) || !stream.write_long(match_number))
        return false;
    for (const uint8_t byte : weather)
        stream.write_char(byte);
    return stream.write_short(playing_conditions) && stream.write_short(wind_direction) &&
           stream.write_char(static_cast<uint8_t>(squad_size));
}

// Fills this object as it reads, so after a false return its contents are partly replaced and
// should not be used as a record.
bool MATCH_STATS::unpack(DATA_STREAM &stream)
{
    if (!stream.read_char(marker) || !result.unpack(stream))
        return false;
    for (int32_t p = 0; p < match_periods::count; ++p)
        if (!stream.read_long(home_defending_third[p]) || !stream.read_long(middle_third[p]) ||
            !stream.read_long(home_attacking_third[p]) || !stream.read_long(spare_thirds[p]))
            return false;
    if (!stream.read_long(attendance) || !stream.read_long(gate_receipts) || !stream.read_long(man_of_the_match) ||
        !read_longs(stream, spare_indices, 3) || !stream.read_char(full_match) || !stream.read_short(final_minute) ||
        !stream.read_short_array(spare_minutes, 2) || !stream.read_char(spare_byte) ||
        !stream.read_char(incident_count))
        return false;
    // A count past the fifty slots would send every reader of the incidents beyond them.
    if (incident_count < 0 || incident_count > incident_capacity)
        return false;
    // Unused slots are read too, since pack wrote them; stopping at incident_count would put the
    // sides at the wrong place in the stream.
    for (MATCH_INCIDENT &incident : incidents)
        if (!incident.unpack(stream))
            return false;
    if (!sides[0].unpack(stream) || !sides[1].unpack(stream) || !stream.read_long(match_number))
        return false;
    for (uint8_t &byte : weather)
        stream.read_char(byte);
    return stream.read_short(playing_conditions) && stream.read_short(wind_direction) &&
           stream.read_char(squad_size);
}

void MATCH_STATS::add_incident(uint8_t side, uint8_t player, uint8_t kind, uint8_t minute, int32_t tick,
                               int32_t value_1, int32_t value_2)
{
    // The count is also the next free slot: at 49 the last slot is filled and the count becomes
    // 50, after which calls return without a sign to the caller.
    if (incident_count < 0 || incident_count >= incident_capacity)
        return;
    MATCH_INCIDENT &incident = incidents[incident_count++];
    incident.side = side;
    // A player given as 255 is kept as -1, the value that a cleared incident holds.
    incident.player = static_cast<int8_t>(player);
    incident.kind = kind;
    incident.minute = minute;
    incident.tick = tick;
    incident.value_1 = value_1;
    incident.value_2 = value_2;
}

// The outputs are zeroed first, so they are defined on both false returns.
bool MATCH_STATS::get_third_shares(uint8_t selector, uint8_t &defending, uint8_t &middle, uint8_t &attacking) const
{
    defending = middle = attacking = 0;
    int32_t first = 0;
    int32_t second = 0;
    if (!get_selected_periods(selector, first, second))
        return false;
    const int64_t in_defence = sum_periods(home_defending_third, first, second);
    const int64_t in_middle = sum_periods(middle_third, first, second);
    const int64_t in_attack = sum_periods(home_attacking_third, first, second);
    const int64_t total = in_defence + in_middle + in_attack;
    if (total == 0)
        return false;
    // The two shares computed here are cut down, not rounded. Counters of 50, 30 and 40 total 120,
    // so the defending share of 41.67 becomes 41 and the middle share is 25.
    defending = static_cast<uint8_t>(static_cast<int32_t>(100.0 * static_cast<double>(in_defence) / static_cast<double>(total)));
    middle = static_cast<uint8_t>(static_cast<int32_t>(100.0 * static_cast<double>(in_middle) / static_cast<double>(total)));
    // The last share takes what is left, so the three add up to 100 despite the cutting: 100 - 41
    // - 25 = 34, where its own division would have given 33.
    attacking = static_cast<uint8_t>(100 - defending - middle);
    return true;
}

// An unknown row counts 0 for both sides and so gives an even 50, the same answer as an unknown
// selector or a period with no possession.
uint8_t MATCH_STATS::get_team_share(uint8_t selector, int32_t row) const
{
    int32_t first = 0;
    int32_t second = 0;
    if (!get_selected_periods(selector, first, second))
        return 50;
    int64_t home = sides[0].get_period_counter(row, first);
    int64_t away = sides[1].get_period_counter(row, first);
    // Only extra time has two different indexes; without this test a single half would be added
    // twice.
    if (second != first) {
        home += sides[0].get_period_counter(row, second);
        away += sides[1].get_period_counter(row, second);
    }
    if (home + away == 0)
        return 50;
    // Whole-number division cuts the share down: with 500 for home and 250 for away, 50000 / 750
    // gives 66. The away share is best taken as 100 minus this one, since dividing separately
    // gives 33 and the pair would total 99.
    return static_cast<uint8_t>(100 * home / (home + away));
}

void MATCH_STATS::set_match_number(int32_t number)
{
    // The number is held in two places and both are packed, so they should be changed through this
    // method to stay equal.
    result.stats_key = number;
    match_number = number;
}

// Callers must treat 0 and negative results as no size. Once a positive size is stored, later
// calls return it without touching the disk.
int32_t MATCH_STATS::initialise()
{
    if (stored_size != 0)
        return stored_size;
    // Set before the attempt, so that a failed open, which returns 0 this time, is not tried
    // again; later calls get -1 at the test above.
    stored_size = -1;
    MATCH_STATS record;
    record.clear(false);
    record.clear(true);
    const FOLDER folder(FOLDER::temporary_folder);
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME("averytemporaryfile"), FILE_TYPE(".bwt"), FILE_STREAM::write_binary, 1, 0)) {
        report_error(true, "MATCH_STATS::initialise() - cannot open file", 0);
        return 0;
    }
    const bool written = record.pack(file);
    // Taken before the close, while the file position still equals the number of bytes written.
    const int32_t size = file.tell();
    file.close();
    // Deleted before the result of the write is looked at, so the scratch file is removed on the
    // failed path too.
    folder.delete_file(FILE_NAME("averytemporaryfile"), FILE_TYPE(".bwt"));
    // A record that cannot be written whole (no world loaded yet) has no size to give;
    // the next call measures again.
    if (!written) {
        stored_size = 0;
        return -1;
    }
    stored_size = size;
    return stored_size;
}
