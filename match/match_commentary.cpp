// What the commentary says of the logged events: an event's text as ready coloured lines,
// the next line due for the match viewer, and how much each event is worth showing as a
// key incident.
#include "match/match_event_handler.h"

#include "competitions/actual_comp.h"
#include "database/clubs/team.h"
#include "database/persons/person.h"
#include "match/event_id_sets.h"
#include "match/event_type.h"
#include "match/match.h"
#include "match/match_manager.h"
#include "match/match_player.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

namespace {

using event_ids::in_range;
using event_ids::is_one_of;

// Marker text in yellow or red is set in this black, and it is also the default text colour when
// the caller passes no statistics.
constexpr COLOUR opaque_black(0xFF000000u);
constexpr COLOUR yellow(0xFFFFF000u);
constexpr COLOUR red(0xFFE00000u);

// One line being made: its text, up to two persons and two teams, its competition and
// whether it is told in capitals.
struct LINE
{
    // Holds wording still to be translated, with tokens such as <%person#1-surname> in place of
    // names. The names go in when the line is ended, so nothing here is ready to show before that.
    RAW_STRING text;
    // Slot i answers the token numbered i + 1, so the first person of the line sits in slot 0 and
    // is told by <%person#1. The teams below follow the same rule with their own count.
    const PERSON *persons[2] = {};
    int32_t person_count = 0;
    const TEAM_BASE *teams[2] = {};
    int32_t team_count = 0;
    const ACTUAL_COMP *competition = nullptr;
    // Set by the <TC> marker and applies to the whole line, not only to the team's name.
    bool capitals = false;
};

// Plain decimal digits, with no grouping and no ordinal ending; the <n> marker goes through
// translation instead.
void append_number(RAW_STRING &text, int32_t value)
{
    text.append(RAW_STRING(std::to_string(value).c_str()));
}

} // namespace

// Walks the chosen text once, collecting a LINE until a bar or the end closes it, and then
// translates it into the caller's arrays. False means an unknown or silent type or an empty text.
// All three arrays need room for capacity entries; lines beyond that are dropped.
bool MATCH_EVENT_HANDLER::get_event_text(const MATCH_EVENT &entry, RAW_STRING *lines, int32_t capacity,
                                         uint8_t &line_count, uint8_t flags, COLOUR *text_colours,
                                         COLOUR *background_colours, const MATCH_STATS *stats, uint8_t &flash)
{
    // Cleared before any early return, so a failed call leaves no lines for the reader to count.
    line_count = 0;
    const EVENT_TYPE *type = get_event_type(entry.event_id);
    if (!type || type->silent)
        return false;
    // Side 0 takes sides[0] and any other value sides[1], which keeps the index within the two
    // entries. For an event of side 1, own is sides[1] and other is sides[0].
    const MATCH_TEAM_STATS *own = stats ? &stats->sides[entry.side == 0 ? 0 : 1] : nullptr;
    const MATCH_TEAM_STATS *other = stats ? &stats->sides[entry.side == 1 ? 0 : 1] : nullptr;
    const COLOUR own_text = own ? own->colour_1 : opaque_black;
    const COLOUR own_background = own ? own->colour_2 : COLOUR(0xFFFFFFFFu);
    // Every line gets the side's own colours first, because a colour marker later overwrites just
    // the line it stands in.
    for (int32_t i = 0; i < capacity; ++i) {
        text_colours[i] = own_text;
        background_colours[i] = own_background;
    }
    flash = type->flash ? 1 : 0;
    // An index outside the type's list gives no text, and the call then fails below rather than
    // reading past the list.
    const EVENT_TEXT *chosen =
        entry.text_index >= 0 && entry.text_index < type->texts.get_count() ? type->texts.get(entry.text_index) : nullptr;
    const RAW_STRING *source = chosen ? ((flags & report_text_flag) ? &chosen->report_text : &chosen->game_text) : nullptr;
    if (!source || source->get_length() == 0)
        return false;

    // The place is read as a signed byte, and zero or less becomes place 0. So 255, which
    // raise_event_on passes for an absent other player, turns into -1 and then 0.
    const auto person_of = [&](uint8_t place, uint8_t side) -> const MATCH_PLAYER * {
        const uint8_t at = static_cast<int8_t>(place) <= 0 ? 0 : place;
        return player_at(at, side);
    };
    // Yields null without a match, for a side above 1 or for an empty team slot, so a caller needs
    // no checks of its own.
    const auto team_of = [&](uint8_t side) -> const TEAM_BASE * {
        return match && side <= 1 && match->teams[side] ? match->teams[side]->team : nullptr;
    };
    LINE line;
    // The order matters: translation comes first, so that the tokens stand in the final wording,
    // then the names fill them, and capitals come last so that they reach the names too.
    const auto end_line = [&]() {
        if (line_count >= capacity)
            return;
        RAW_STRING told;
        told.translate(line.text, 0);
        // Tokens count from 1 while the slots count from 0, hence the i + 1. Persons and teams are
        // numbered apart, so both may have a number 1 in the same line.
        for (int32_t i = 0; i < line.person_count; ++i)
            told.insert_client(static_cast<int16_t>(i + 1), line.persons[i]);
        for (int32_t i = 0; i < line.team_count; ++i)
            told.insert_client(static_cast<int16_t>(i + 1), line.teams[i]);
        if (line.competition)
            told.insert_client(1, line.competition);
        if (line.capitals)
            told.make_upper(-1);
        lines[line_count] = told;
        ++line_count;
    };
    // Writes the token now and remembers the person for end_line. A player who shares his surname
    // gets the token without the surname form, as in <%person#1>; others get <%person#1-surname>.
    // The bound of two protects the slots.
    const auto add_person = [&](const MATCH_PLAYER *player) {
        const int32_t n = line.person_count + 1;
        RAW_STRING token("<%person#");
        token.append(RAW_STRING(std::to_string(n).c_str()));
        token.append(RAW_STRING(player && player->shares_surname ? ">" : "-surname>"));
        line.text.append(token);
        if (line.person_count < 2)
            line.persons[line.person_count++] = player ? player->get_person() : nullptr;
    };
    // Works as add_person does, but takes the side and lets team_of find the team. The capitals
    // flag is set but not cleared here, so a later plain team marker in the line leaves it on.
    const auto add_team = [&](uint8_t side, bool capitals) {
        const int32_t n = line.team_count + 1;
        RAW_STRING token("<%team#");
        token.append(RAW_STRING(std::to_string(n).c_str()));
        token.append(RAW_STRING("-short-notype>"));
        line.text.append(token);
        if (line.team_count < 2)
            line.teams[line.team_count++] = team_of(side);
        if (capitals)
            line.capitals = true;
    };

    const char *text = source->get_text();
    const int32_t length = source->get_length();
    // The length is tested before the bytes are compared, so a marker cut off at the end of the
    // text is never read past its end.
    const auto starts = [&](int32_t at, const char *marker) {
        const int32_t size = static_cast<int32_t>(std::strlen(marker));
        return at + size <= length && std::memcmp(text + at, marker, static_cast<size_t>(size)) == 0;
    };
    int32_t at = 0;
    while (at < length) {
        const char c = text[at];
        if (c == '|') {
            // A bar closes the line and a fresh LINE follows, so token numbers start again at 1
            // and capitals are off. The text "a|b" gives two lines, and "a|" gives "a" and an
            // empty one.
            end_line();
            line = LINE();
            ++at;
            continue;
        }
        // Ordinary text is copied one byte at a time, which leaves multi-byte characters whole
        // because their bytes follow each other unchanged.
        if (c != '<') {
            line.text.append(RAW_STRING(text + at, 1));
            ++at;
            continue;
        }
        // Colour markers of a line past the caller's capacity colour nothing.
        const int32_t line_index = line_count < capacity ? line_count : -1;
        // Marker 1 tells the event's main person and marker 2 the other one, each looked up with
        // the side stored beside it.
        if (starts(at, "<p1>") || starts(at, "<P1>")) {
            add_person(person_of(entry.person, entry.side));
            at += 4;
        } else if (starts(at, "<p2>") || starts(at, "<P2>")) {
            add_person(person_of(entry.other_person, entry.other_side));
            at += 4;
        } else if (starts(at, "<t>") || starts(at, "<T>")) {
            add_team(entry.side, false);
            at += 3;
        } else if (starts(at, "<t1>") || starts(at, "<T1>")) {
            add_team(entry.side, false);
            at += 4;
        } else if (starts(at, "<TC>") || starts(at, "<tc>")) {
            add_team(entry.side, true);
            at += 4;
        } else if (starts(at, "<t2>") || starts(at, "<T2>")) {
            add_team(entry.other_side, false);
            at += 4;
        } else if (starts(at, "<d>") || starts(at, "<D>")) {
            append_number(line.text, entry.number);
            at += 3;
        } else if (starts(at, "<d1>") || starts(at, "<D1>")) {
            // Tells the stored number plus one: an entry holding 2 is told as 3 here and as 2 by
            // <d>.
            append_number(line.text, entry.number + 1);
            at += 4;
        } else if (starts(at, "<n>")) {
            // Here the case of the marker changes the meaning: <n> tells the number as a
            // translated ordinal, while <N> tells the bare digits.
            RAW_STRING nth;
            nth.translate("<%number#1-nth>", 0);
            nth.insert_number(1, entry.number);
            line.text.append(nth);
            at += 3;
        } else if (starts(at, "<N>")) {
            append_number(line.text, entry.number);
            at += 3;
        } else if (starts(at, "<o>") || starts(at, "<O>")) {
            // Needs the statistics for the other side's colours; without them the line keeps the
            // defaults set at the start.
            if (line_index >= 0 && other) {
                text_colours[line_index] = other->colour_1;
                background_colours[line_index] = other->colour_2;
            }
            at += 3;
        } else if (starts(at, "<y>") || starts(at, "<Y>")) {
            if (line_index >= 0) {
                text_colours[line_index] = opaque_black;
                background_colours[line_index] = yellow;
            }
            at += 3;
        } else if (starts(at, "<Rf>")) {
            // The case of the first letter picks the wording, so a text can open a sentence with
            // the referee or name him within one. Each form is translated by itself before it
            // joins the line.
            line.text.append(RAW_STRING().translate("The referee", 0));
            at += 4;
        } else if (starts(at, "<rf>")) {
            line.text.append(RAW_STRING().translate("the referee", 0));
            at += 4;
        } else if (starts(at, "<r>") || starts(at, "<R>")) {
            if (line_index >= 0) {
                text_colours[line_index] = opaque_black;
                background_colours[line_index] = red;
            }
            at += 3;
        } else if (starts(at, "<c>") || starts(at, "<C>")) {
            line.text.append(RAW_STRING("<%comp#1-short>"));
            // Only remembered here; end_line puts it into the token just added. Without a match
            // the token stays unfilled by this function.
            line.competition = match ? match->competition : nullptr;
            at += 3;
        } else {
            // A "<" that starts no marker is told as it stands.
            line.text.append(RAW_STRING("<"));
            // Steps over the bracket alone, so the characters after it are read as ordinary text
            // and the loop still moves on.
            ++at;
        }
    }
    // The last line has no bar after it, so it must be closed here or it would be lost.
    end_line();
    return true;
}

// Hands out one line per call. Lines left of the entry under read_cursor come first, then the
// cursor moves on to the next entry that is due and rated at least minimum_level. The cursor,
// line_index and line_count carry the position between calls.
bool MATCH_EVENT_HANDLER::get_next_commentary(RAW_STRING &text, int32_t tick_limit, COLOUR &text_colour,
                                              COLOUR &background, const MATCH_STATS *stats, uint8_t &flash,
                                              int32_t &display_time, int32_t &sound_row, uint8_t minimum_level)
{
    if (!log || count == 0)
        return false;
    // Copies one built line to the caller, so build must have succeeded first. Display time and
    // sound come from the same text choice as the wording; without one they are 0 and -1.
    const auto hand_out = [&](const MATCH_EVENT &entry, int32_t line) {
        text = reader_text[line];
        text_colour = reader_text_colours[line];
        background = reader_backgrounds[line];
        const EVENT_TYPE *type = get_event_type(entry.event_id);
        const EVENT_TEXT *chosen = type && entry.text_index >= 0 && entry.text_index < type->texts.get_count()
                                       ? type->texts.get(entry.text_index)
                                       : nullptr;
        display_time = chosen ? chosen->display_time : 0;
        sound_row = chosen ? chosen->sound_row : -1;
        return true;
    };
    // Refills the reader arrays, line_count and flash from the entry. It runs again for each
    // further line, so the colours follow the statistics passed in that call.
    const auto build = [&](const MATCH_EVENT &entry) {
        return get_event_text(entry, reader_text, reader_lines, line_count,
                              entry.report_form ? report_text_flag : game_text_flag, reader_text_colours,
                              reader_backgrounds, stats, flash);
    };

    // The current entry still has lines to give. With three lines, line_index goes from 0 to 1 and
    // then 2, after which this test fails and the walk below takes over.
    if (read_cursor >= 0 && read_cursor < count && line_index + 1 < line_count) {
        const MATCH_EVENT &entry = log[read_cursor];
        if (entry.event_id < first_event_id)
            return false;
        const EVENT_TYPE *type = get_event_type(entry.event_id);
        if (!type || type->silent || !build(entry))
            return false;
        ++line_index;
        // The rebuild has set line_count anew, so the index is tested again before it is used on
        // the arrays.
        if (line_index >= line_count)
            return false;
        return hand_out(entry, line_index);
    }

    // Each pass moves the cursor forward by one entry or more: the walk ends at the log's
    // end.
    while (read_cursor < count - 1) {
        ++read_cursor;
        const int32_t c = read_cursor;
        // With the ball in play and newer entries waiting, the cursor moves on by the number of
        // level 0 entries found from here to the last but one. That cannot pass the newest: at 3
        // of 7 entries at most three are counted, which leads to 6.
        if (count - c > 1 && match && (match->state_flags & match_states::ball_in_play)) {
            int32_t passed = 0;
            for (int32_t i = c; i <= count - 2; ++i)
                if (classify_incident(log[i], nullptr, nullptr, no_reference_tick) == 0)
                    ++passed;
            read_cursor += passed;
            if (read_cursor > count - 1)
                read_cursor = count - 1;
        }
        const MATCH_EVENT &entry = log[read_cursor];
        // The entry is not due yet. The cursor steps back so that the next call reaches it again;
        // without this it would be lost.
        if (entry.tick > tick_limit) {
            --read_cursor;
            return false;
        }
        const EVENT_TYPE *type = get_event_type(entry.event_id);
        if (!type || type->silent)
            continue;
        // An entry below the wanted level is passed for good, since the cursor is already on it
        // and the next pass moves further.
        if (classify_incident(entry, nullptr, nullptr, no_reference_tick) < minimum_level)
            continue;
        if (!build(entry))
            return false;
        line_index = 0;
        return hand_out(entry, 0);
    }
    return false;
}

// Rates an event from 0 to 7 by its id, with a few ids judged by the state of play. Both pointers
// may be null. lead_in is left untouched on some paths, such as level 0, so a caller should set it
// beforehand. Rating is not free of effects: level 2 or more raises incident_counter.
uint8_t MATCH_EVENT_HANDLER::classify_incident(const MATCH_EVENT &entry, uint8_t *lead_in, uint8_t *instant,
                                               int32_t reference_tick)
{
    if (instant)
        *instant = 0;
    // Works on a copy, so rating an entry does not advance the handler's generator, and rating it
    // again before other draws gives the same numbers.
    RANDOM draws = random;
    const int32_t age = (match ? match->now : 0) - reference_tick;
    const int32_t id = entry.event_id;
    // The id is checked against the table's range first; one outside it has no type and a lead-in
    // of 0.
    const EVENT_TYPE *type = in_range(id, first_event_id, first_event_id + event_type_count - 1) ? get_event_type(id)
                                                                                             : nullptr;
    const uint8_t type_lead_in = type ? type->lead_in : 0;
    // The common exit for the levels that may count. It writes through the optional pointers only
    // when they are given, and counts incidents for both the fixed levels and those of the two
    // helpers.
    const auto answer = [&](uint8_t level, bool with_lead_in, uint8_t lead_in_value, bool is_instant) {
        if (with_lead_in && lead_in)
            *lead_in = lead_in_value;
        if (is_instant && instant)
            *instant = 1;
        if (level >= 2)
            ++incident_counter;
        return level;
    };
    // The limit itself still counts as fresh: an age of 5040 gives 3, and 5041 gives 4.
    const uint8_t fresh_or_old = age > 5040 ? 4 : 3;

    const bool level_0 =
        in_range(id, 8000, 8004) || id == 8007 || id == 8008 || in_range(id, 8014, 8020) || id == 8029 ||
        in_range(id, 8039, 8046) || id == 8049 || id == 8050 || in_range(id, 8225, 8376) || in_range(id, 8401, 8403) ||
        is_one_of(id, {8406, 8473, 8474, 8510, 8511, 8515}) || in_range(id, 8519, 8522) ||
        is_one_of(id, {8524, 8526, 8528, 8530, 8535}) || in_range(id, 8537, 8546) ||
        is_one_of(id, {8548, 8549, 8553, 8557, 8558, 8562, 8563, 8567, 8568}) || in_range(id, 8572, 8577) ||
        in_range(id, 8579, 8583) || in_range(id, 8590, 8595) || id == 8599 || id == 8603 || in_range(id, 8635, 8638) ||
        id == 8640 || in_range(id, 8642, 8658) || is_one_of(id, {8661, 8662, 8664}) || in_range(id, 8667, 8670) ||
        id == 8676 || id == 8682;
    // Leaves directly, so lead_in stays as the caller had it and nothing is counted.
    if (level_0)
        return 0;
    if (is_one_of(id, {8005, 8021, 8037, 8038, 8160, 8161, 8163, 8220, 8221, 8414, 8467, 8475, 8476, 8517, 8523,
                       8527, 8536, 8559, 8600, 8602, 8694, 8695}) ||
        in_range(id, 8424, 8428) || in_range(id, 8531, 8533))
        return answer(fresh_or_old, true, type_lead_in, false);
    // Rated by age like the group above, but told at once and with no lead-in.
    if (id == 8024)
        return answer(fresh_or_old, true, 0, true);
    if (in_range(id, 8131, 8133) || id == 8165 || id == 8185)
        return answer(4, true, type_lead_in, false);
    if (in_range(id, 8025, 8028) || id == 8693)
        return answer(4, true, 0, true);
    if (in_range(id, 8134, 8137) ||
        is_one_of(id, {8140, 8158, 8164, 8166, 8167, 8189, 8190, 8223, 8224, 8439, 8440, 8464, 8514, 8601, 8714}))
        return answer(5, true, type_lead_in, false);
    if (is_one_of(id, {8022, 8023, 8199, 8641}) || in_range(id, 8186, 8188))
        return answer(5, true, 0, true);
    if (is_one_of(id, {8058, 8063, 8138, 8139, 8144, 8157, 8159, 8196, 8200, 8222, 8410, 8411, 8429, 8463, 8465,
                       8466, 8482, 8484, 8486, 8512, 8597, 8598}) ||
        in_range(id, 8181, 8184))
        return answer(6, true, type_lead_in, false);
    if (id == 8193 || id == 8194 || in_range(id, 8433, 8435))
        return answer(6, true, 0, true);
    if (is_one_of(id, {8142, 8143, 8145, 8192, 8468}))
        return answer(7, true, type_lead_in, false);
    // The helper writes lead_in itself, so answer is told not to. These ids include the three that
    // choose_kick_event gives to a ball going out: 8461, 8462 and 8048.
    if (is_one_of(id, {8047, 8048, 8461, 8462, 8677}))
        return answer(classify_by_player(entry, draws, lead_in, age), false, 0, false);
    if (is_one_of(id, {8051, 8053, 8679}) || in_range(id, 8127, 8130) || in_range(id, 8377, 8400))
        return answer(classify_by_side(entry, draws, lead_in, age), false, 0, false);
    // The kick-off event has level 1 like the fallback below, but leaves lead_in alone where the
    // fallback sets it to 0.
    if (id == 8052)
        return 1;
    return answer(1, true, 0, false);
}

// Gives 1 unless every test passes, and then 2, or 4 for an old event. lead_in is written only in
// the latter case. It reads incident_counter but leaves the counting to answer.
uint8_t MATCH_EVENT_HANDLER::classify_by_player(const MATCH_EVENT &entry, RANDOM &draws, uint8_t *lead_in,
                                                int32_t age) const
{
    // A place of 128 or more is negative as a signed byte and stands for no player.
    if (static_cast<int8_t>(entry.person) < 0)
        return 1;
    const int32_t r1 = draws.get_number(3);
    const int32_t r2 = draws.get_number(15);
    const MATCH_PLAYER *player = player_at(entry.person, entry.side);
    if (!player || player->get_distance_to_own_goal() >= 150)
        return 1;
    const MATCH_TEAM *side = match && entry.side <= 1 ? match->teams[entry.side] : nullptr;
    const auto attacking = [](const MATCH_TEAM *team) { return team && team->manager && team->manager->attack_flag; };
    // A first draw of 0 is enough. Otherwise the player's side must have its attack flag set and
    // fewer minutes left than the second draw: with 8 left, a draw of 9 passes and 8 does not.
    if (r1 != 0 && !(attacking(side) && match->get_minutes_remaining() < r2))
        return 1;
    // At least 1, because it divides the minute below.
    const int32_t n = incident_counter < 1 ? 1 : incident_counter;
    // Outside quick simulation the minute comes from the clock at 320 units each and counts from
    // 1: a clock of 6400 is minute 21.
    const int32_t minute = match->is_quick_simulation() ? match->quick_minute : match->clock / 320 + 1;
    // The division drops the remainder: minute 44 with three incidents gives 14 and goes on, while
    // minute 45 gives 15 and is rated 1 unless either side has its attack flag set.
    if (minute / n >= 15 && (minute >= 10 || incident_counter >= 2) && !attacking(match->teams[0]) &&
        !attacking(match->teams[1]))
        return 1;
    const EVENT_TYPE *type = get_event_type(entry.event_id);
    if (lead_in)
        *lead_in = type ? type->lead_in : 0;
    return age > 7200 ? 4 : 2;
}

// Depends on the side alone, with one draw and no look at the player. The side must have its
// attack flag set and fewer minutes left than the draw; the lead-in is then a fixed 6, not the
// type's own.
uint8_t MATCH_EVENT_HANDLER::classify_by_side(const MATCH_EVENT &entry, RANDOM &draws, uint8_t *lead_in,
                                              int32_t age) const
{
    const int32_t r2 = draws.get_number(15);
    const MATCH_TEAM *side = match && entry.side <= 1 ? match->teams[entry.side] : nullptr;
    if (!side || !side->manager || !side->manager->attack_flag || match->get_minutes_remaining() >= r2)
        return 1;
    if (lead_in)
        *lead_in = 6;
    return age > 7200 ? 4 : 2;
}

bool ends_incident(const MATCH_EVENT &entry, const MATCH_EVENT &next)
{
    const int32_t id = entry.event_id;
    // These close an incident whatever comes after them.
    if (in_range(id, 8131, 8137) || is_one_of(id, {8140, 8165, 8464, 8466, 8512, 8514, 8597, 8598}))
        return true;
    // These close it unless 8053 follows directly, in which case the two belong together.
    if (is_one_of(id, {8047, 8048, 8549, 8639, 8640, 8677, 8678}))
        return next.event_id != 8053;
    return false;
}
