// Turns what happens in a match into numbered commentary events for whoever watches it:
// the one table of event types every match shares, read from the match events
// configuration, and each match's own log of the events it raised. A match nobody
// watches raises none.
#pragma once

#include "foundation/del_array.h"
#include "foundation/random.h"
#include "foundation/raw_string.h"
#include "platform/colour.h"

#include <cstdint>
#include <memory>

class EVENT_TYPE;
class MATCH;
class MATCH_PLAYER;
class MATCH_STATS;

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

    // ---- Commentary ----

    // The flags of get_event_text: the text told live, or the report's.
    static constexpr uint8_t game_text_flag = 1;
    static constexpr uint8_t report_text_flag = 4;
    // The lines the commentary reader keeps for one entry.
    static constexpr int32_t reader_lines = 10;
    // The reference tick that makes every entry count as fresh.
    static constexpr int32_t no_reference_tick = 1000000;

    // The entry's text (the report's with flag 4, else the game's) as ready lines, split
    // at "|", its markers filled from the entry and the match, each line with its text
    // and background colour from the entry's side. Lines past the caller's capacity are
    // not made. False for a silent event (flash untouched) or an empty text.
    bool get_event_text(const MATCH_EVENT &entry, RAW_STRING *lines, int32_t capacity, uint8_t &line_count,
                        uint8_t flags, COLOUR *text_colours, COLOUR *background_colours, const MATCH_STATS *stats,
                        uint8_t &flash);
    // The next commentary line due by the tick limit, from entries rated at least the
    // minimum level: its text, colours, flash, display time and sound row (-1 none).
    bool get_next_commentary(RAW_STRING &text, int32_t tick_limit, COLOUR &text_colour, COLOUR &background,
                             const MATCH_STATS *stats, uint8_t &flash, int32_t &display_time, int32_t &sound_row,
                             uint8_t minimum_level);
    // How much the entry is worth showing, 0 (never) to 7; its draws come from a copy of
    // the generator. An answer of 2 or more counts one more incident. The outputs may be
    // none; the instant flag starts at 0, the lead-in is written only where a level gives
    // one.
    uint8_t classify_incident(const MATCH_EVENT &entry, uint8_t *lead_in, uint8_t *instant, int32_t reference_tick);

    // Whether the id takes part in the quick-succession rule of the merge, and its rank
    // there (-1 for an id that does not).
    static bool is_ranked_event(int32_t event_id) { return event_rank(event_id) >= 0; }
    static int32_t event_rank(int32_t event_id);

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
    // What the new entry does with the last one, by the fixed table of rules: it may
    // change the entry's persons, side and number, or the last entry's id in place, and
    // names the id of a replacement or renaming.
    virtual MERGE_ANSWER combine_with_last(MATCH_EVENT &entry, MATCH_EVENT &last, int32_t &other_id);

private:
    static DEL_STEP_ARRAY<EVENT_TYPE *, int32_t, event_type_count> event_types;
    static int32_t loaded_language;

    // A draw of the index of the type's text that tells an event.
    int16_t choose_text(const EVENT_TYPE *type);
    // The rows of the merge table after the quick-succession rule.
    MERGE_ANSWER combine_by_rows(MATCH_EVENT &entry, MATCH_EVENT &last, int32_t &other_id);
    // The last entry becomes the id, with a text drawn among the id's texts.
    void rename_last(MATCH_EVENT &last, int32_t new_id);
    bool is_ball_near_goal() const;
    // The player at the place of the side's list; none outside it.
    const MATCH_PLAYER *player_at(uint8_t person, uint8_t side) const;
    uint8_t classify_by_player(const MATCH_EVENT &entry, RANDOM &draws, uint8_t *lead_in, int32_t age) const;
    uint8_t classify_by_side(const MATCH_EVENT &entry, RANDOM &draws, uint8_t *lead_in, int32_t age) const;

    // The commentary reader's lines of the entry at the read cursor.
    RAW_STRING reader_text[reader_lines];
    COLOUR reader_text_colours[reader_lines];
    COLOUR reader_backgrounds[reader_lines];

    MATCH *match = nullptr;
    // Only a match whose events are on holds a log.
    std::unique_ptr<MATCH_EVENT[]> log;
    int32_t count = 0;
    int32_t last_ticks[event_type_count] = {};
    // The warning about a full log is given once a match.
    uint8_t full_log_reported = 0;
};

// Whether the entry closes an incident, given the entry after it.
bool ends_incident(const MATCH_EVENT &entry, const MATCH_EVENT &next);
