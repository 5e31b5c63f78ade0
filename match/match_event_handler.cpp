/*
 * Loads the table of commentary event types from the configuration text and appends a match's
 * events to its log, with the wording of a new entry picked by a weighted draw. The table is
 * static and shared by the handlers, while the log, the generator and the last ticks belong to one
 * handler. load_events feeds the file line by line to a small reader that keeps the event being
 * filled as its state, and closing an event turns its rarities into weights. setup must run with a
 * match before raise_event logs anything. A raised event is stamped with a tick, compared with the
 * last entry, given a text, then appended or slipped in behind the read cursor.
 */
#include "match/match_event_handler.h"

#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/raw_string.h"
#include "match/event_type.h"
#include "match/match.h"
#include "match/match_player.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

// Shared by the handlers of every match and refilled in place when the language changes. Log
// entries keep a text index rather than a text, so after a reload an old entry points into the new
// language's texts.
DEL_STEP_ARRAY<EVENT_TYPE *, int32_t, MATCH_EVENT_HANDLER::event_type_count> MATCH_EVENT_HANDLER::event_types;
// Set to a real language only after the whole file was read, so a failed load is tried again at
// the next call.
int32_t MATCH_EVENT_HANDLER::loaded_language = -1;

namespace {

// Fits the 8-bit person fields of an entry, where 255 means that nobody is named.
constexpr int16_t no_person = 255;

// Events that jump the queue of what the commentary has not told yet.
bool is_urgent_event(int32_t id)
{
    return (id >= 8134 && id <= 8139) || (id >= 8162 && id <= 8167) || (id >= 8189 && id <= 8192) ||
           (id >= 8463 && id <= 8466) || id == 8597 || id == 8598 || id == 8656 || id == 8657 || id == 8714;
}

// The kick-off and period events are told while the break runs; everything else raised
// in a break waits for play to resume.
bool is_told_in_break(int32_t id)
{
    return id == 8193 || (id >= 8433 && id <= 8435);
}

int32_t current_language_number()
{
    const DATABASE *database = get_database();
    const LANGUAGE *language = database ? database->get_current_language() : nullptr;
    return language ? language->get_unique_id() : -1;
}

// The name must equal the language marker in front of the texts in the configuration, or those
// texts are skipped. A number without a case reads the English texts, yet load_events still
// remembers the number itself, so going from one such language to another reads the file again.
const char *section_name(int32_t language)
{
    switch (language) {
    case 6: return "CZECH";
    case 7: return "DUTCH";
    case 10: return "FRENCH";
    case 11: return "GERMAN";
    case 15: return "ITALIAN";
    case 16: return "JAPANESE";
    case 17: return "KOREAN";
    case 18: return "POLISH";
    case 19: return "PORTUGUESE";
    case 22: return "NORWEGIAN";
    case 24: return "SPANISH";
    case 25: return "TURKISH";
    case 30: return "SWEDISH";
    case 32: return "DANISH";
    default: return "ENGLISH";
    }
}

bool is_white(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The fields of a marker line, one at a time: each runs to the next "," or the end of
// the line, with the white space before it skipped.
class FIELD_READER
{
public:
    // Starts at 1 to step over the marker character that opens the line. The reader points into
    // the line's own buffer, so the line must stay alive and unchanged while fields are taken. For
    // "=193,1,0" the fields are "193", "1" and "0", then empty ones.
    explicit FIELD_READER(const RAW_STRING &line) : text(line.get_text()), length(line.get_length()), position(1)
    {
        skip_white();
    }

    // The next field; empty once the line is used up.
    RAW_STRING next()
    {
        const int32_t start = position;
        while (position < length && text[position] != ',')
            ++position;
        // White space in front of the comma stays part of the field; only the space at the start
        // of a field is skipped.
        RAW_STRING field(text + start, position - start);
        ended_at_comma = position < length;
        if (ended_at_comma) {
            ++position;
            skip_white();
        }
        return field;
    }
    // Tells a field closed by a comma from one that ran to the end of the line; a used-up line
    // gives false too.
    bool last_ended_at_comma() const { return ended_at_comma; }

private:
    void skip_white()
    {
        while (position < length && is_white(text[position]))
            ++position;
    }

    const char *text;
    int32_t length;
    int32_t position;
    bool ended_at_comma = false;
};

// Works as a small state machine over the lines: "=" closes the open event and opens another, ">"
// opens a text of it, and G or R lines fill the newest text. Weights are worked out only when an
// event is closed, so finish must follow the last line or the last event keeps raw rarities.
class EVENTS_FILE_READER
{
public:
    using TABLE = DEL_STEP_ARRAY<EVENT_TYPE *, int32_t, MATCH_EVENT_HANDLER::event_type_count>;

    EVENTS_FILE_READER(TABLE &types, const char *section) : types(types), section(section) {}

    void read_line(const RAW_STRING &line)
    {
        // Counted before the line is looked at, so blank and "#" lines count too and a reported
        // number matches the file, starting from 1.
        ++line_number;
        const char first = line.get_length() > 0 ? line.get_text()[0] : '\0';
        switch (first) {
        case '\0':
        case '#':
            return;
        case '=':
            read_event_marker(line);
            return;
        case '>':
            read_text_marker(line);
            return;
        case 'G':
        case 'g':
        case 'R':
        case 'r':
            read_text_line(line, first == 'G' || first == 'g');
            return;
        default:
            report("Unknown character at start of line");
            return;
        }
    }

    void finish()
    {
        if (current)
            complete(current);
        current = nullptr;
    }

private:
    void report(const char *reason)
    {
        RAW_STRING text;
        text.format("Error in match events configuration file on line %d, %s", line_number, reason);
        report_error_string(true, text, 0);
    }

    // The number in the file is the place in the table, not the event id: event 8193 is written as
    // 193, since get_event_type takes 8000 off the id.
    void read_event_marker(const RAW_STRING &line)
    {
        if (current)
            complete(current);
        current = nullptr;
        FIELD_READER fields(line);
        const int32_t number = fields.next().to_number_or_code();
        if (!fields.last_ended_at_comma()) {
            report("Event marker line has no event id");
            return;
        }
        // An event number the table does not hold is warned about there; its line and
        // its texts are passed over.
        current = types.get(number);
        if (!current)
            return;
        // The order of this list is the order of the columns after the event number, so changing
        // it changes which column fills which byte. Values are cut to 8 bits: 256 becomes 0.
        uint8_t *const bytes[8] = {&current->b0,      &current->silent, &current->b2, &current->flash,
                                   &current->lead_in, &current->b5,     &current->b6, &current->b7};
        for (uint8_t *byte : bytes)
            *byte = static_cast<uint8_t>(fields.next().to_number_or_code());
    }

    void read_text_marker(const RAW_STRING &line)
    {
        if (!current) {
            report("Text marker found before event marker");
            return;
        }
        // A text that got neither a game nor a report line in the loaded language is taken over by
        // the next marker. That keeps empty texts from piling up, and at most the last one can be
        // wholly empty when the event is closed.
        EVENT_TEXT *text = nullptr;
        const int16_t texts = current->texts.get_count();
        if (texts > 0) {
            EVENT_TEXT *last = current->texts.get(texts - 1);
            if (last->game_text.get_length() == 0 && last->report_text.get_length() == 0)
                text = last;
        }
        if (!text) {
            text = new EVENT_TEXT;
            if (current->texts.add(text) < 0) {
                delete text;
                report("Unable to allocate memory for event text");
                return;
            }
        }
        FIELD_READER fields(line);
        int16_t rarity = static_cast<int16_t>(fields.next().to_number_or_code());
        // A rarity below 1 would divide by zero when the weights are worked out.
        if (rarity < 1) {
            report("Text marker rarity is below 1");
            rarity = 1;
        }
        // Until the event is closed, weight holds the rarity and total_weight the largest rarity
        // seen; complete replaces both. The rarity of a marker whose text is later taken over
        // still counts toward that largest value, which scales the event's weights alike.
        text->weight = rarity;
        current->total_weight = std::max<int32_t>(current->total_weight, rarity);
        text->display_time = static_cast<int16_t>(fields.next().to_number_or_code());
        const RAW_STRING sound = fields.next();
        // A missing sound is stored as -1, so row 0 remains usable.
        text->sound_row = sound.get_length() == 0 ? -1 : sound.to_number_or_code();
        const RAW_STRING crowd = fields.next();
        // Anything but the two known words, an empty field included, gives 1.
        text->crowd_scope = crowd.equals("WHOLE_CROWD") ? 2 : crowd.equals("SUBJECT_TEAM") ? 0 : 1;
        text->game_text.clear();
        text->report_text.clear();
    }

    void read_text_line(const RAW_STRING &line, bool game)
    {
        if (!current) {
            report("Game or report text found before event marker");
            return;
        }
        const int16_t texts = current->texts.get_count();
        if (texts == 0) {
            report("Game or report text found before text marker");
            return;
        }
        EVENT_TEXT *text = current->texts.get(texts - 1);
        RAW_STRING &target = game ? text->game_text : text->report_text;
        if (target.get_length() > 0) {
            report("Game or report text already loaded for text marker");
            return;
        }
        const char *chars = line.get_text();
        const int32_t length = line.get_length();
        // For "G ENGLISH: Goal!" start is 2, the colon is at 9 and the text begins at 11. The
        // first colon ends the language name, so later colons stay in the text.
        int32_t start = 1;
        while (start < length && is_white(chars[start]))
            ++start;
        int32_t colon = start;
        while (colon < length && chars[colon] != ':')
            ++colon;
        if (colon >= length) {
            report("Game or report text had no language marker");
            // The event's later lines are passed over, but the texts it has are weighed
            // as every event's are (its faults told of already by this line).
            complete(current, false);
            // The event has just been weighed, so it must not stay open: the next "=" or finish
            // would weigh it a second time.
            current = nullptr;
            return;
        }
        const RAW_STRING language(chars + start, colon - start);
        if (!language.equals("ALL_LANGUAGES") && !language.equals(section))
            return;
        int32_t from = colon + 1;
        while (from < length && is_white(chars[from]))
            ++from;
        target.assign_text_length(chars + from, length - from);
        check_markers(target);
    }

    // Every "<" must open one of the commentary's markers.
    void check_markers(const RAW_STRING &text)
    {
        const char *chars = text.get_text();
        const int32_t length = text.get_length();
        for (int32_t i = 0; i < length; ++i) {
            if (chars[i] != '<')
                continue;
            const char next = i + 1 < length ? chars[i + 1] : '\0';
            // The end of the text needs its own test because strchr also finds the terminating
            // null, which would let a "<" in last place pass. A bad marker is reported but the
            // text is kept.
            if (next == '\0' || !std::strchr("CDFNOPRTYcdfnoprty", next))
                report("Unknown text marker found in string");
        }
    }

    // Turns rarities into weights, so that a rarer text gets a smaller share of the draw. It must
    // run once per event, because a second pass would read the weights as rarities.
    void complete(EVENT_TYPE *type, bool tell_faults = true)
    {
        int16_t texts = type->texts.get_count();
        if (texts > 0) {
            const EVENT_TEXT *last = type->texts.get(texts - 1);
            if (last->game_text.get_length() == 0 && last->report_text.get_length() == 0) {
                type->texts.remove(texts - 1, true, true);
                --texts;
            }
        }
        if (texts == 0 && tell_faults)
            report("No text was found for event");
        // Ten times the largest rarity is divided by each rarity; the factor keeps more of the
        // fraction. Rarities 1, 2 and 5 give a top of 50, weights of 50, 25 and 10, and a total of
        // 85.
        const int64_t top = int64_t(type->total_weight) * 10;
        int64_t sum = 0;
        bool too_heavy = false;
        for (int16_t i = 0; i < texts; ++i) {
            EVENT_TEXT *text = type->texts.get(i);
            if (text->game_text.get_length() == 0 && tell_faults)
                report("Game text is missing for event");
            int64_t weight = top / std::max<int16_t>(text->weight, 1);
            // The weight is kept in 16 bits.
            if (weight > INT16_MAX) {
                too_heavy = true;
                weight = INT16_MAX;
            }
            text->weight = static_cast<int16_t>(weight);
            sum += weight;
        }
        if (too_heavy && tell_faults)
            report("Event text weight is above 32767");
        type->total_weight = static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
    }

    TABLE &types;
    const char *section;
    int32_t line_number = 0;
    EVENT_TYPE *current = nullptr;
};

} // namespace

MATCH_EVENT_HANDLER::MATCH_EVENT_HANDLER() : random(RANDOM_SEED())
{
    if (!load_events())
        report_error(false, "MATCH_EVENT_HANDLER::MATCH_EVENT_HANDLER() - Cannot read config file", 0);
}

MATCH_EVENT_HANDLER::~MATCH_EVENT_HANDLER() = default;

bool MATCH_EVENT_HANDLER::load_events()
{
    const int32_t language = current_language_number();
    if (language == loaded_language)
        return true;
    // The types are allocated once and then reused; a later load clears them where they stand, so
    // their addresses last until reset_event_table.
    if (event_types.get_count() == 0)
        for (int32_t i = 0; i < event_type_count; ++i)
            event_types.add(new EVENT_TYPE);
    for (int32_t i = 0; i < event_types.get_count(); ++i)
        event_types.get(i)->clear();
    // From here until the end of the read the table is empty or half filled, so it must not pass
    // for a loaded language.
    loaded_language = -1;

    FOLDER folder(FOLDER::database_folder);
    FILE_STREAM file;
    if (!folder.enter_subfolder("match events") ||
        !file.open(folder, FILE_NAME("events"), FILE_TYPE(".cfg"), FILE_STREAM::read_text, 0, 0)) {
        file.close();
        return false;
    }
    EVENTS_FILE_READER reader(event_types, section_name(language));
    RAW_STRING line;
    // Lines are counted in 32 bits; a file could not be told of past that many.
    for (int32_t lines = 0; !file.at_end() && lines < INT32_MAX; ++lines) {
        file.read_line(line);
        reader.read_line(line);
    }
    reader.finish();
    file.close();
    loaded_language = language;
    return true;
}

const EVENT_TYPE *MATCH_EVENT_HANDLER::get_event_type(int32_t event_id)
{
    // Widened to 64 bits because taking 8000 from a very low id would overflow 32.
    const int64_t index = int64_t(event_id) - first_event_id;
    if (index < 0 || index >= event_type_count) {
        report_array_out_of_bounds();
        return nullptr;
    }
    // Before the first load there is no table to ask.
    return event_types.get_count() > 0 ? event_types.get(static_cast<int32_t>(index)) : nullptr;
}

// Pointers got from get_event_type are not to be used after this. The count of 0 makes the next
// load allocate the types anew.
void MATCH_EVENT_HANDLER::reset_event_table()
{
    event_types.clear(true, true);
    loaded_language = -1;
}

// The log's memory is kept from one call to the next; setting count to 0 is what puts old entries
// out of use. With no match the generator keeps its state and raise_event refuses events.
void MATCH_EVENT_HANDLER::setup(MATCH *owner)
{
    match = owner;
    if (!log)
        log = std::make_unique<MATCH_EVENT[]>(log_size);
    count = 0;
    read_cursor = -1;
    line_count = 0;
    line_index = 0;
    full_log_reported = 0;
    if (match)
        random.set_seed(match->get_random_seed());
    std::fill(std::begin(last_ticks), std::end(last_ticks), 0);
}

// Walks the running sum of the weights until it passes the draw. With weights 50, 25 and 10, a
// draw of 60 passes 50 and stops at 75, giving index 1. A type with one text or none gives 0
// without a draw, so the generator's sequence does not move.
int16_t MATCH_EVENT_HANDLER::choose_text(const EVENT_TYPE *type)
{
    if (!type || type->texts.get_count() <= 1)
        return 0;
    const int32_t draw = random.get_number(type->total_weight);
    int32_t sum = 0;
    for (int16_t i = 0; i < type->texts.get_count(); ++i) {
        sum += type->texts.get(i)->weight;
        if (sum > draw)
            return i;
    }
    return 0;
}

bool MATCH_EVENT_HANDLER::raise_event(int32_t event_id, uint8_t person, uint8_t side, uint8_t other_person,
                                      uint8_t other_side, int32_t number, uint8_t report_form)
{
    // No log without a match set up for its events, and nothing for an id the table
    // cannot hold: such an event would be told with no text and flag nothing.
    if (!match || !log)
        return false;
    if (event_id < first_event_id || event_id >= first_event_id + event_type_count) {
        report_array_out_of_bounds();
        return false;
    }
    // An event refused here sets neither its raised flag nor its last tick. The limit also
    // guarantees a free slot at log[count] for the append and for the shift further down.
    if (count >= log_size) {
        if (!full_log_reported)
            report_error(true, "MATCH_EVENT_HANDLER::raise_event() - The event log is full", 0);
        full_log_reported = 1;
        return false;
    }

    const uint32_t state = match->state_flags;
    MATCH_EVENT entry;
    const bool held_by_break = (state & match_states::break_time) && (state & match_states::timed_play);
    // An event held by a break is stamped with the tick at which the break ends, so that the
    // commentary tells it after play resumes. The clock still records the moment it was raised.
    entry.tick = held_by_break && !is_told_in_break(event_id) ? match->break_end_tick : match->now;
    entry.clock = match->clock;
    entry.event_id = static_cast<int16_t>(event_id);
    entry.text_index = 0;
    entry.person = person;
    entry.side = side;
    entry.other_person = other_person;
    entry.other_side = other_side;
    entry.number = number;
    entry.report_form = report_form;

    if (count > 0 && (state & match_states::timed_play)) {
        int32_t other_id = 0;
        // May change the new entry's persons, side and number and the last entry's id, so the
        // checks below look at the entry as it stands after the merge, not at the arguments.
        switch (combine_with_last(entry, log[count - 1], other_id)) {
        case MERGE_ANSWER::drop:
            return false;
        case MERGE_ANSWER::replace:
            // Only while the commentary has not taken the entry before the last.
            if (read_cursor < count - 2) {
                // Takes the last entry off and raises the replacement from the start, so that it
                // is stamped again and compared with the entry before. With a count of 5 the
                // cursor must be at 2 or lower; otherwise the last entry stays and the new one is
                // logged after it under its own id.
                --count;
                return raise_event(other_id, entry.person, entry.side, entry.other_person, entry.other_side,
                                   entry.number, 0);
            }
            break;
        case MERGE_ANSWER::rename:
            // The id becomes an index into raised_events and last_ticks below, so one outside the
            // table must not get through; the entry then keeps its own id.
            if (other_id >= first_event_id && other_id < first_event_id + event_type_count)
                entry.event_id = static_cast<int16_t>(other_id);
            break;
        case MERGE_ANSWER::none:
            break;
        }
    }

    if (count > 0) {
        const MATCH_EVENT &last = log[count - 1];
        // The same event for the same person and side twice running is logged once, even if the
        // number or the other person differs. This comes after the merge so that a renamed event
        // is compared by its new id.
        if (last.event_id == entry.event_id && last.person == entry.person && last.side == entry.side)
            return false;
    }

    const int32_t number_of_event = entry.event_id - first_event_id;
    // Period events belong to no side.
    if (entry.side < 2)
        match->raised_events[entry.side][number_of_event] = 1;
    // Chosen only now, when the id is final and the entry is sure to be logged, so an event
    // dropped above takes no draw here.
    entry.text_index = choose_text(get_event_type(entry.event_id));

    // Needs a reader that has already taken an entry. Urgency goes by the id passed in, not by one
    // given in the merge.
    if (read_cursor >= 0 && insertion && is_urgent_event(event_id) && read_cursor < count) {
        // Runs from the top down so that no entry is overwritten before it is moved. With a count
        // of 5 and the cursor at 2, entries 3 and 4 move to 4 and 5 and the new one goes in at 3.
        // The moved entries switch to their report text, since they are now told late.
        for (int32_t i = count; i > read_cursor + 1; --i) {
            log[i] = log[i - 1];
            log[i].report_form = 1;
        }
        entry.report_form = 0;
        log[read_cursor + 1] = entry;
    } else {
        log[count] = entry;
    }
    // Keeps the entry's tick, so for an event held by a break this is the end of the break, which
    // can lie ahead of the present tick.
    last_ticks[number_of_event] = entry.tick;
    // Must grow before the follow-up below is raised, since that call compares itself with
    // log[count - 1] and writes at log[count].
    ++count;

    if (entry.event_id == 8531 || entry.event_id == 8694 || entry.event_id == 8695) {
        const MATCH_TEAM *team = entry.side < 2 ? match->teams[entry.side] : nullptr;
        const MATCH_PLAYER *asked = team ? team->players[entry.side] : nullptr;
        if (asked) {
            const uint8_t against = static_cast<uint8_t>(1 - entry.side);
            for (const int32_t reaction : {8607, 8608})
                if (asked->decides_reaction_event(asked, entry.side, reaction))
                    return raise_event(reaction, entry.person, entry.side, no_person, against, 0, 0);
        }
    }
    return true;
}

void MATCH_EVENT_HANDLER::replace_recent_event(int32_t old_id, int32_t new_id)
{
    if (!log || new_id < first_event_id || new_id >= first_event_id + event_type_count)
        return;
    // Goes from the newest entry back and stops at the start of a short log: with a count of 2 it
    // looks at entries 1 and 0.
    for (int32_t i = count - 1; i >= 0 && i >= count - 4; --i) {
        if (log[i].event_id != old_id)
            continue;
        log[i].event_id = static_cast<int16_t>(new_id);
        const EVENT_TYPE *type = get_event_type(new_id);
        // Drawn from the number of texts, so rarity plays no part here, unlike in choose_text. The
        // old index cannot stay, because the new type may have fewer texts.
        log[i].text_index = static_cast<int16_t>(random.get_number(type ? type->texts.get_count() : 0));
        return;
    }
}

// Takes the place in the table, not the id: event 8193 is asked for as 193. A number outside 0 to
// 714 gives -1, which differs from the 0 of an event not logged.
int32_t MATCH_EVENT_HANDLER::get_last_raised_tick(int32_t event_index) const
{
    if (event_index < 0 || event_index >= event_type_count)
        return -1;
    return last_ticks[event_index];
}
