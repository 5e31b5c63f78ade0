/*
 * Moves a key incident and its commentary entries to and from a data stream, and decides which
 * highlight modes replay it. Writing and reading mirror each other value by value, so a change to
 * one order must be made in the other too. The entries follow a count byte, each one handling its
 * own values. Copying carries the plain fields between incidents, and a reset builds on it to
 * empty an incident before it is read again.
 */
#include "match/match_key_incident.h"

#include <new>

namespace {

namespace highlight_modes {
constexpr uint8_t key = 2;
constexpr uint8_t only_commentary = 3;
constexpr uint8_t goals = 4;
} // namespace highlight_modes

} // namespace

bool MATCH_INCIDENT_EVENTS::write(DATA_STREAM &stream) const
{
    return text.pack(stream) && stream.write_long(event_type);
}

bool MATCH_INCIDENT_EVENTS::read(DATA_STREAM &stream)
{
    return text.unpack(stream) && stream.read_long(event_type);
}

MATCH_KEY_INCIDENT::MATCH_KEY_INCIDENT(const RAW_STRING &text, int32_t start_tick, int32_t first_event,
                                       int32_t end_tick, int32_t short_end_tick, int8_t importance,
                                       int32_t key_event, int16_t event_type, uint8_t event_only, uint8_t minute)
    : text(text), start_tick(start_tick), first_event(first_event), end_tick(end_tick),
      short_end_tick(short_end_tick), importance(importance), key_event(key_event), event_type(event_type),
      event_only(event_only), minute(minute)
{
}

bool MATCH_KEY_INCIDENT::write(DATA_STREAM &stream) const
{
    // The stream order is not the constructor's: the end tick goes out before the first event.
    if (!text.pack(stream) || !stream.write_long(start_tick) || !stream.write_long(end_tick) ||
        !stream.write_long(first_event) || !stream.write_long(short_end_tick) ||
        !stream.write_char(static_cast<uint8_t>(importance)) || !stream.write_long(key_event) ||
        !stream.write_short(event_type) || !stream.write_char(event_only) || !stream.write_char(minute))
        return false;
    const int8_t count = events.get_count();
    if (!stream.write_char(static_cast<uint8_t>(count)))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        const MATCH_INCIDENT_EVENTS *entry = events.get(i);
        // The count already sent promises this many entries, so a missing one has to fail the
        // write.
        if (!entry || !entry->write(stream))
            return false;
    }
    return true;
}

bool MATCH_KEY_INCIDENT::read(DATA_STREAM &stream)
{
    int8_t count = 0;
    if (!text.unpack(stream) || !stream.read_long(start_tick) || !stream.read_long(end_tick) ||
        !stream.read_long(first_event) || !stream.read_long(short_end_tick) || !stream.read_char(importance) ||
        !stream.read_long(key_event) || !stream.read_short(event_type) || !stream.read_char(event_only) ||
        !stream.read_char(minute) || !stream.read_char(count))
        return false;
    // A count read as a signed byte is at most 127; a negative one is a damaged record.
    if (count < 0)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto *entry = new (std::nothrow) MATCH_INCIDENT_EVENTS;
        if (!entry)
            return false;
        // The array owns an entry only once it is added, so one that fails to read or to be added
        // is deleted here.
        if (!entry->read(stream) || events.add(entry) < 0) {
            delete entry;
            return false;
        }
    }
    return true;
}

bool MATCH_KEY_INCIDENT::is_shown_in_mode(uint8_t mode) const
{
    // Importance 6 is replayed in full by the key mode but not by the goals mode, and 7 by both.
    switch (mode) {
    case highlight_modes::goals:
        return importance >= 7;
    case highlight_modes::key:
        return importance >= 6;
    case highlight_modes::only_commentary:
        return false;
    default:
        return true;
    }
}

void MATCH_KEY_INCIDENT::copy_details(const MATCH_KEY_INCIDENT &other)
{
    if (&other == this)
        return;
    text = other.text;
    start_tick = other.start_tick;
    first_event = other.first_event;
    end_tick = other.end_tick;
    short_end_tick = other.short_end_tick;
    importance = other.importance;
    key_event = other.key_event;
    event_type = other.event_type;
    event_only = other.event_only;
    minute = other.minute;
}

void MATCH_KEY_INCIDENT::reset()
{
    // The class defaults supply the empty values, so they are set in one place. Copying leaves the
    // entries alone, which is why they are cleared separately.
    const MATCH_KEY_INCIDENT empty;
    copy_details(empty);
    events.clear(true, true);
}
