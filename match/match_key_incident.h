// The key incidents of a match: the moments worth showing again (a goal, a card, a chance,
// a passage of good football), each with its replay ticks, the event that made it and, in
// a match report, its commentary entries. The game side cuts them from the match's event
// log; clients hold copies read from messages.
#pragma once

#include "foundation/data_stream.h"
#include "foundation/del_array.h"
#include "foundation/raw_string.h"

#include <cstdint>

// One commentary entry of a key incident: the lines of one event, joined by line breaks,
// and the event's type id.
class MATCH_INCIDENT_EVENTS
{
public:
    MATCH_INCIDENT_EVENTS() = default;
    MATCH_INCIDENT_EVENTS(const RAW_STRING &text, int32_t event_type) : text(text), event_type(event_type) {}

    bool write(DATA_STREAM &stream) const;
    bool read(DATA_STREAM &stream);

    RAW_STRING text;
    int32_t event_type = 0;
};

class MATCH_KEY_INCIDENT : public DATA_STREAM_CLIENT
{
public:
    // The count of entries travels as a signed byte.
    static constexpr int32_t entry_limit = 127;

    // The empty incident a viewer keeps while it replays none: no text, ticks and indices
    // -1, type -1, importance 0.
    MATCH_KEY_INCIDENT() = default;
    MATCH_KEY_INCIDENT(const RAW_STRING &text, int32_t start_tick, int32_t first_event, int32_t end_tick,
                       int32_t short_end_tick, int8_t importance, int32_t key_event, int16_t event_type,
                       uint8_t event_only, uint8_t minute);
    ~MATCH_KEY_INCIDENT() override = default;
    MATCH_KEY_INCIDENT(const MATCH_KEY_INCIDENT &) = delete;
    MATCH_KEY_INCIDENT &operator=(const MATCH_KEY_INCIDENT &) = delete;

    // The wire form: text, start, end, first event, short end, importance, key event, type,
    // event-only flag, minute, then the entry count and the entries. False at the first
    // value that fails, or at a negative entry count; what was read before it stays. Reading
    // appends to the entries held.
    bool write(DATA_STREAM &stream) const;
    bool read(DATA_STREAM &stream);
    bool pack(DATA_STREAM &stream) const override { return write(stream); }
    bool unpack(DATA_STREAM &stream) override { return read(stream); }

    // Whether a highlight mode replays the incident in full: "Goals" (4) only importance 7,
    // "Key" (2) 6 and above, "Only Commentary" (3) none, every other mode all.
    bool is_shown_in_mode(uint8_t mode) const;
    // Takes every field of another incident but its entries; the entries held stay.
    void copy_details(const MATCH_KEY_INCIDENT &other);
    // Back to the empty incident, entries deleted, so that a read starts fresh.
    void reset();
    // Still waiting for the play after its key event to finish.
    bool is_open() const { return end_tick == -1; }

    RAW_STRING text;
    int32_t start_tick = -1;
    int32_t first_event = -1;
    int32_t end_tick = -1;
    int32_t short_end_tick = -1;
    int8_t importance = 0;
    int32_t key_event = -1;
    int16_t event_type = -1;
    uint8_t event_only = 0;
    uint8_t minute = 0;
    DEL_ARRAY<MATCH_INCIDENT_EVENTS *, int8_t> events;
};

// The incidents of one match in time order, owned.
using MATCH_INCIDENT_LIST = DEL_STEP_ARRAY<MATCH_KEY_INCIDENT *, int16_t, 10>;
