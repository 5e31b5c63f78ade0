/*
 * Turns three message bodies into stream fields and back. Each read takes the fields in the order
 * and widths its write used, so a change to one must be made in the other. The && chains stop at
 * the first failing call, so a false return can leave a body partly written, or some members
 * already overwritten.
 */
#include "match/match_protocol.h"

#include "foundation/data_stream.h"
#include "match/match_key_incident.h"

bool MATCH_STEP_MESSAGE::write(DATA_STREAM &stream) const
{
    // The body carries no presence flag and read always expects an incident first, so one must be
    // written even when the pointer is null.
    const MATCH_KEY_INCIDENT empty;
    return (incident ? *incident : empty).write(stream) && stream.write_long(from_tick) &&
           stream.write_long(target_tick) && stream.write_char(highlight_mode) && stream.write_char(kind) &&
           stream.write_double(speed) && stream.write_char(finished) && stream.write_char(not_advancing) &&
           stream.write_long(incident_id) && stream.write_char(not_advancing);
}

bool MATCH_STEP_MESSAGE::read(DATA_STREAM &stream, MATCH_KEY_INCIDENT &read_incident)
{
    // Only the address is kept, so the caller's object must outlive this message's use of it; it
    // is set even if reading then fails.
    incident = &read_incident;
    // Takes the second copy of not_advancing that write appends; it is dropped, but must be
    // consumed to keep the stream aligned.
    uint8_t repeated = 0;
    return read_incident.read(stream) && stream.read_long(from_tick) && stream.read_long(target_tick) &&
           stream.read_char(highlight_mode) && stream.read_char(kind) && stream.read_double(speed) &&
           stream.read_char(finished) && stream.read_char(not_advancing) && stream.read_long(incident_id) &&
           stream.read_char(repeated);
}

bool MATCH_STATE_MESSAGE::write(DATA_STREAM &stream) const
{
    return stream.write_long(session_state) && stream.write_unsigned_long(client_state) &&
           stream.write_char(stop_kind);
}

bool MATCH_STATE_MESSAGE::read(DATA_STREAM &stream)
{
    return stream.read_long(session_state) && stream.read_unsigned_long(client_state) && stream.read_char(stop_kind);
}

bool MATCH_SESSION_START::write(DATA_STREAM &stream) const
{
    // session_state travels as a char here but as a long in MATCH_STATE_MESSAGE, so the two
    // layouts are not interchangeable.
    return stream.write_unsigned_long(date_key) && stream.write_long(team_index) && stream.write_unsigned_long(session) &&
           stream.write_unsigned_long(client) && stream.write_long(counted_clients) &&
           stream.write_char(league_table_flag) && stream.write_char(session_state) && stream.write_char(has_match) &&
           stream.write_char(has_statistics);
}

bool MATCH_SESSION_START::read(DATA_STREAM &stream)
{
    return stream.read_unsigned_long(date_key) && stream.read_long(team_index) && stream.read_unsigned_long(session) &&
           stream.read_unsigned_long(client) && stream.read_long(counted_clients) &&
           stream.read_char(league_table_flag) && stream.read_char(session_state) && stream.read_char(has_match) &&
           stream.read_char(has_statistics);
}
