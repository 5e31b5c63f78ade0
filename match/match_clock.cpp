// The clock, the period code and the period texts the match screen and the match server
// show, and the match's short-cuts for raising commentary events.
#include "foundation/language_text.h"
#include "foundation/raw_string.h"
#include "match/match.h"
#include "match/match_event_handler.h"
#include "match/match_player.h"

#include <cstdint>
#include <iterator>

namespace {

// This makes 5 1/3 ticks a second, so ticks do not convert to whole seconds by a plain division.
constexpr int32_t ticks_per_minute = 320;

// Indexed by the value of get_period_code, 0 to 10, so the order here and the codes there must
// change together.
const char *const period_names[] = {"Kick Off",      "Half Time",     "First Half",     "Second Half",
                                    "ET Kick Off",   "ET Half Time",  "ET First Half",  "ET Second Half",
                                    "Penalties",     "Abandoned",     "Full Time"};

// The texts of the long period line, by their place in this table.
namespace line_texts {
constexpr int32_t kick_off = 0;
constexpr int32_t half_time = 1;
constexpr int32_t first_half = 2;
constexpr int32_t second_half = 3;
constexpr int32_t minutes_seconds = 4;
constexpr int32_t minutes = 5;
constexpr int32_t injury = 6;
constexpr int32_t extra_time_kick_off = 7;
constexpr int32_t extra_time_half_time = 8;
constexpr int32_t count = 9;
} // namespace line_texts

// Must keep the order of the line_texts constants. The half names end in their own separator
// because the time is appended straight after them.
const char *const line_keys[line_texts::count] = {"Kick Off",
                                                  "Half Time",
                                                  "First Half : ",
                                                  "Second Half : ",
                                                  "<%number#1> mins <%number#2> secs",
                                                  "<%number#1> mins",
                                                  "(<%number#1> inj)",
                                                  "Extra Time Kick Off",
                                                  "Extra Time Half Time"};

// The line's texts are translated once, and again only when another language is loaded:
// the line is asked for on every frame the match screen draws. Each thread keeps its own,
// since matches are played on several at once.
const RAW_STRING &get_line_text(int32_t index)
{
    // The returned reference points into this thread's table, and its text changes when a call
    // finds another language loaded.
    thread_local RAW_STRING texts[line_texts::count];
    thread_local RAW_STRING language;
    thread_local bool looked_up = false;
    const RAW_STRING current = get_language_file_name();
    // The flag forces the first translation on each thread, whatever the language file is called.
    if (!looked_up || current.differs(language)) {
        for (int32_t i = 0; i < line_texts::count; ++i)
            texts[i].translate(line_keys[i], 0);
        language = current;
        looked_up = true;
    }
    return texts[index];
}

int32_t clock_minutes(int32_t clock_value)
{
    // Rounds down: 319 ticks are still minute 0, and 320 begin minute 1.
    return clock_value / ticks_per_minute;
}

int32_t clock_seconds(int32_t clock_value)
{
    // Multiplies before dividing to keep the fraction. A clock of 500 leaves 180 ticks, and 180 *
    // 60 / 320 gives 33 seconds. The largest remainder, 319, gives 59, so 60 is not reached.
    return clock_value % ticks_per_minute * 60 / ticks_per_minute;
}

} // namespace

void MATCH::get_clock_text(RAW_STRING &text) const
{
    // These starting values are what a finished match and a shootout show: 90:00, the shootout
    // with a p after it.
    int32_t minutes = 90;
    int32_t seconds = 0;
    char letter = ' ';
    const bool in_break = (state_flags & match_states::break_time) != 0;
    const bool first = (state_flags & match_states::first_half) != 0;
    if (state_flags & match_states::normal_time) {
        // In a break the clock is ignored for a fixed 00:00 or 45:00. The first-half flag tells
        // the wait for kick-off from half time.
        minutes = in_break ? (first ? 0 : 45) : clock_minutes(clock);
        seconds = in_break ? 0 : clock_seconds(clock);
    } else if (state_flags & match_states::extra_time) {
        // Extra time counts from its own start, so its breaks show 0 or 15 minutes and the e tells
        // them from normal time.
        minutes = in_break ? (first ? 0 : 15) : clock_minutes(clock);
        seconds = clock_seconds(clock);
        letter = 'e';
    } else if (state_flags & match_states::timed_play) {
        if (state_flags & match_states::abandoned) {
            minutes = clock_minutes(clock);
            seconds = clock_seconds(clock);
            letter = 'a';
        }
    } else {
        letter = 'p';
    }
    // The letter is always written, so in normal time the text ends in a space.
    text.format("%02d:%02d%c", minutes, seconds, letter);
}

uint8_t MATCH::get_period_code() const
{
    const bool in_break = (state_flags & match_states::break_time) != 0;
    const bool first = (state_flags & match_states::first_half) != 0;
    // 0 is before kick-off, 1 half time, 2 the first half and 3 the second. Extra time adds 4, so
    // its first half is 6, which is "ET First Half" in period_names.
    const uint8_t half = in_break ? (first ? 0 : 1) : (first ? 2 : 3);
    if (state_flags & match_states::normal_time)
        return half;
    if (state_flags & match_states::extra_time)
        return static_cast<uint8_t>(4 + half);
    // With no normal, extra or timed play set, only the shootout is left. An abandoned match gets
    // its 9 only once the normal and extra time flags are clear.
    if (!(state_flags & match_states::timed_play))
        return 8;
    return (state_flags & match_states::abandoned) ? 9 : 10;
}

bool MATCH::get_period_name(uint8_t code, RAW_STRING &text)
{
    // A code of 11 or more leaves the text as it was, and the result is true all the same.
    if (code < std::size(period_names))
        text.translate(period_names[code], 0);
    return true;
}

// Builds the line from up to three pieces: the half, the time played and the injury time. In the
// untranslated texts, a clock of 500 in the first half with 2 injury minutes reads "First Half : 1
// mins 33 secs(2 inj)".
bool MATCH::get_period_text(RAW_STRING &text, bool with_seconds) const
{
    const bool in_break = (state_flags & match_states::break_time) != 0;
    const bool first = (state_flags & match_states::first_half) != 0;
    const bool normal = (state_flags & match_states::normal_time) != 0;
    if (normal || (state_flags & match_states::extra_time)) {
        if (in_break) {
            if (normal)
                text = get_line_text(first ? line_texts::kick_off : line_texts::half_time);
            else
                text = get_line_text(first ? line_texts::extra_time_kick_off : line_texts::extra_time_half_time);
            return true;
        }
        if (normal)
            text = get_line_text(first ? line_texts::first_half : line_texts::second_half);
        else
            text.translate(first ? "First Half ET: " : "Second Half ET: ", 0);
        // Works on a copy, since filling in the numbers uses up the placeholders that the stored
        // text needs for the next call.
        RAW_STRING time = get_line_text(with_seconds ? line_texts::minutes_seconds : line_texts::minutes);
        time.insert_number(1, clock_minutes(clock));
        if (with_seconds)
            time.insert_number(2, clock_seconds(clock));
        text.append(time);
        // A negative count means there is nothing to show, while 0 is still written out.
        if (injury_minutes_shown >= 0) {
            RAW_STRING injury = get_line_text(line_texts::injury);
            injury.insert_number(1, injury_minutes_shown);
            text.append(injury);
        }
        return true;
    }
    if (!(state_flags & match_states::timed_play))
        text.translate("Penalty Shootout", 0);
    else
        text.translate((state_flags & match_states::abandoned) ? "Abandoned" : "Full Time", 0);
    return true;
}

// Gives 1 only if the handler accepted the event. With events off, or without a handler or a
// player, it gives 0 and nothing is raised.
uint8_t MATCH::raise_player_event(int32_t event_id, const MATCH_PLAYER *player, int32_t first, int32_t second)
{
    if (!events_on || !event_handler || !player)
        return 0;
    const uint8_t side = player->side;
    // The 255 fills the place where raise_players_event passes the second player's index, and the
    // side beside it is the opposing one. The player's side must be 0 or 1 for 1 - side to name a
    // team. The second value is cut to eight bits, so 256 would arrive as 0.
    return event_handler->raise_event(event_id, player->team_list_index, side, 255, static_cast<uint8_t>(1 - side),
                                      first, static_cast<uint8_t>(second))
               ? 1
               : 0;
}

uint8_t MATCH::raise_players_event(int32_t event_id, const MATCH_PLAYER *player, const MATCH_PLAYER *other,
                                   int32_t first, int32_t second)
{
    // Both players are required; if the second is missing, the event is not raised for the first
    // alone.
    if (!events_on || !event_handler || !player || !other)
        return 0;
    return event_handler->raise_event(event_id, player->team_list_index, player->side, other->team_list_index,
                                      other->side, first, static_cast<uint8_t>(second))
               ? 1
               : 0;
}

void MATCH::replace_recent_event(int32_t old_id, int32_t new_id)
{
    if (events_on && event_handler)
        event_handler->replace_recent_event(old_id, new_id);
}

bool MATCH::event_raised_recently(int32_t event_index, int32_t ticks) const
{
    if (!events_on || !event_handler)
        return false;
    // A negative tick means the event has not been raised. The window is open at its far end: at
    // tick 1000 with 100 ticks, an event from 901 counts and one from 900 does not.
    const int32_t last = event_handler->get_last_raised_tick(event_index);
    return last >= 0 && last > now - ticks;
}
