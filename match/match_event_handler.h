// Turns what happens in a match into numbered commentary events for whoever watches it:
// the one table of event types every match shares, read from the match events
// configuration, and each match's own log of the events it raised. A match nobody
// watches raises none.
#pragma once

#include "foundation/del_array.h"
#include "foundation/random.h"

#include <cstdint>
#include <memory>

class EVENT_TYPE;
class MATCH;

// One entry of the event log.
struct MATCH_EVENT
{
    int16_t event_id = 0;
    // The text of the event's type chosen to tell it.
    int16_t text_index = 0;
    // The absolute tick from which the commentary may tell it.
    int32_t tick = 0;
    // The match clock when it was raised.
    int32_t clock = 0;
    // Places in the sides' player lists; 255 none.
    uint8_t person = 255;
    uint8_t side = 0;
    uint8_t other_person = 255;
    uint8_t other_side = 0;
    // A count, a minute or a position, as the event id means it.
    int32_t number = 0;
    // Nonzero: told with its report text.
    uint8_t report_form = 0;
};

class MATCH_EVENT_HANDLER
{
public:
    static constexpr int32_t first_event_id = 8000;
    static constexpr int32_t event_type_count = 715;
    static constexpr int32_t log_size = 10000;

    // Loads the event table when the language changed since it was last loaded; a file
    // that cannot be read ends the program.
    MATCH_EVENT_HANDLER();
    virtual ~MATCH_EVENT_HANDLER();
    MATCH_EVENT_HANDLER(const MATCH_EVENT_HANDLER &) = delete;
    MATCH_EVENT_HANDLER &operator=(const MATCH_EVENT_HANDLER &) = delete;

    // Reads the match events configuration of the database folder in the current
    // language, unless the table holds that language already; false only when the file
    // cannot be opened. Every malformed line is a warning naming its line.
    static bool load_events();
    // The type of an event id; none, with a warning, for an id outside 8000-8714, and
    // none while no table was loaded.
    static const EVENT_TYPE *get_event_type(int32_t event_id);
    // The language number the table was loaded for; -1 none.
    static int32_t get_loaded_language() { return loaded_language; }
    // Back to the state at program start: no table, no language. Tests call it between
    // cases.
    static void reset_event_table();

    // Empties the log and seeds the generator from the match's pair, before kick-off.
    void setup(MATCH *match);

    // Logs an event; false when it was dropped.
    virtual bool raise_event(int32_t event_id, uint8_t person, uint8_t side, uint8_t other_person, uint8_t other_side,
                             int32_t number, uint8_t report_form);

    // The newest of the last four entries with the old id takes the new id and a text of
    // its type.
    void replace_recent_event(int32_t old_id, int32_t new_id);
    // The tick the event type (by its number) was last logged at; 0 when not in this match.
    int32_t get_last_raised_tick(int32_t event_index) const;

    const MATCH_EVENT *get_log() const { return log.get(); }
    int32_t get_count() const { return count; }

    // Its own generator, for the choice of commentary texts.
    RANDOM random;

    // The index of the last entry the commentary reader took; -1 none.
    int32_t read_cursor = -1;
    uint8_t line_count = 0;
    uint8_t line_index = 0;
    int32_t incident_counter = 0;
    // Urgent events go in right after the read cursor.
    uint8_t insertion = 1;

protected:
    enum class MERGE_ANSWER : uint8_t { none, drop, replace, rename };
    // What the new entry does with the last one; it may change the entry's persons, side
    // and number, and names the id of a replacement or renaming.
    virtual MERGE_ANSWER merge_with_last(MATCH_EVENT &entry, const MATCH_EVENT &last, int32_t &other_id);

private:
    static DEL_STEP_ARRAY<EVENT_TYPE *, int32_t, event_type_count> event_types;
    static int32_t loaded_language;

    // A draw of the index of the type's text that tells an event.
    int16_t choose_text(const EVENT_TYPE *type);

    MATCH *match = nullptr;
    // Only a match whose events are on holds a log.
    std::unique_ptr<MATCH_EVENT[]> log;
    int32_t count = 0;
    int32_t last_ticks[event_type_count] = {};
    // The warning about a full log is given once a match.
    uint8_t full_log_reported = 0;
};
