/*
 * Plays a match tick by tick and cuts its event log into clips as it goes. After each tick the
 * recorder notes a stoppage, rates the events new to the log, makes at most one of them into an
 * incident and then tries to end the incidents still open. An incident stays open, with end tick
 * -1, until play allows an end, and a new one that starts close to the last or finds it open is
 * merged with it. The view in the second half answers the recorder's questions from a real match.
 */
#include "match/match_key_incidents.h"

#include "database/clubs/team.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_event_handler.h"
#include "match/match_team.h"
#include "platform/colour.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

constexpr int32_t good_football_event = 8683;
// The cards: their clip starts from the offence the referee noted.
constexpr int32_t first_card_event = 8181;
constexpr int32_t last_card_event = 8185;
constexpr int32_t text_line_limit = 5;
// 320 ticks make a minute: these are ten, two and twenty seconds of play. The margins are
// worked in doubles and cut toward zero as they stand, so every build finds the same
// incidents.
constexpr double ten_seconds = 53.333;
constexpr double two_seconds = 10.667;
constexpr double twenty_seconds = 106.667;
// How far back a move's build-up may reach, and how near a decision on the ball must lie
// to the start for the clip to begin at it.
constexpr int32_t build_up_ticks = 80;
constexpr int32_t decision_reach = 160;
// What is shown after the play has moved on, at most how long a restart's ball is
// followed, and where the short form ends without a resume event.
constexpr int32_t highlight_tail = 16;
constexpr int32_t restart_flight_limit = 32;
constexpr int32_t resume_tail = 8;
// The tick of the last incident before there is one: every event counts as fresh.
constexpr int32_t no_incident_tick = 1000000;
// Calls of the one-tick run that play no tick: the period transitions of one match.
constexpr int64_t transition_allowance = 64;
constexpr int32_t full_match_minutes = 90;

class RECORDER
{
public:
    // The text kind is reduced to a flag: any kind other than report is recorded as commentary.
    RECORDER(MATCH_INCIDENT_SOURCE &match, MATCH_STOP_TIME_LIST *stops, MATCH_INCIDENT_LIST &incidents, uint8_t level,
             uint8_t text_kind, MATCH_PROGRESS_SINK *progress)
        : match(match), stops(stops), incidents(incidents), level(level),
          report(text_kind == incident_texts::report), progress(progress)
    {
    }

    void run();

private:
    void note_stop();
    // False when the recording must end.
    bool rate_events();
    bool build_incident(int32_t index, const MATCH_EVENT &event, uint8_t importance, uint8_t lead_in,
                        uint8_t play_through);
    bool add_report_entries(int32_t first, int32_t last, RAW_STRING &text);
    int32_t get_start_tick(const MATCH_EVENT &event, int32_t first, uint8_t play_through) const;
    void merge_and_keep(MATCH_KEY_INCIDENT *incident);
    void close_incidents();
    int32_t get_resume_tick(const MATCH_KEY_INCIDENT &incident, int32_t now) const;
    void report_progress();

    MATCH_INCIDENT_SOURCE &match;
    MATCH_STOP_TIME_LIST *stops;
    MATCH_INCIDENT_LIST &incidents;
    uint8_t level;
    bool report;
    MATCH_PROGRESS_SINK *progress;

    // The first log index not yet rated. It starts at 0, so events already in the log before the
    // recording are rated after its first tick.
    int32_t next_event = 0;
    int32_t last_incident_tick = no_incident_tick;
    // The report entries of the incident being built. They belong to this list until
    // merge_and_keep hands them to the incident.
    DEL_ARRAY<MATCH_INCIDENT_EVENTS *, int8_t> pending;
    int32_t last_percent = 0;
};

// Cuts toward zero, so 946.667 becomes 946.
int32_t truncated(double value)
{
    return static_cast<int32_t>(std::trunc(value));
}

void RECORDER::run()
{
    if (match.is_finished())
        return;
    // The sum is made in 64 bits so that a large tick limit cannot overflow it. The loop counts
    // calls rather than ticks, because a call may play no tick.
    const int64_t call_limit = int64_t(match.get_tick_limit()) + transition_allowance;
    for (int64_t calls = 0; !match.is_finished(); ++calls) {
        if (calls >= call_limit) {
            report_error(true,
                         "record_key_incidents() - The match did not finish within the longest a match can "
                         "last; the recording ends there.",
                         0);
            return;
        }
        match.run_tick();
        note_stop();
        // Rating comes before closing, so an incident made on this tick can also get its end on
        // this tick.
        if (!rate_events())
            return;
        close_incidents();
        report_progress();
    }
}

void RECORDER::note_stop()
{
    // Without a stop list or a stoppage the must-act flags are not asked for, and so are not
    // cleared either.
    const uint8_t kind = match.get_stoppage_kind();
    if (!stops || kind == 0)
        return;
    MATCH_STOP_TIME stop;
    stop.tick = match.get_tick();
    // Both flags are taken before the kind is decided. At the match end they are cleared but not
    // stored, and the stop keeps its default values for them.
    const uint8_t home = match.take_must_act(0);
    const uint8_t away = match.take_must_act(1);
    if (kind == stop_kinds::break_in_play && match.is_finished()) {
        stop.kind = stop_kinds::match_end;
    } else {
        stop.kind = kind;
        stop.home_must_act = home;
        stop.away_must_act = away;
    }
    stops->add(stop);
}

bool RECORDER::rate_events()
{
    // A negative count is treated as an empty log.
    const int32_t count = std::max(match.get_event_count(), 0);
    for (int32_t i = next_event; i < count; ++i) {
        const MATCH_EVENT *event = match.get_event(i);
        // An index the log does not hold ends the rating of this tick.
        if (!event)
            break;
        uint8_t lead_in = 0;
        uint8_t play_through = 0;
        // The source gets the tick of the previous incident, which is why that tick is updated
        // only after the rating.
        const uint8_t importance = match.rate_event(*event, last_incident_tick, lead_in, play_through);
        // The level itself is not enough: with level 5 an event of importance 5 is passed over and
        // one of 6 makes an incident.
        if (importance <= level)
            continue;
        // Only the first important event of a tick makes an incident.
        last_incident_tick = match.get_tick();
        // The rest of the tick's events are marked as rated too, so they make no incident on a
        // later tick. They can still be part of a later incident's lead-in.
        next_event = count;
        return build_incident(i, *event, importance, lead_in, play_through);
    }
    next_event = count;
    return true;
}

// Builds the text, works out the start and passes the new incident on to be merged or kept. It
// returns false only when a report entry cannot be made, which ends the whole recording.
bool RECORDER::build_incident(int32_t index, const MATCH_EVENT &event, uint8_t importance, uint8_t lead_in,
                              uint8_t play_through)
{
    // The move opens lead_in events back, but not before the log: index 12 with a lead-in of 3
    // gives 9, with 20 it gives 0.
    const int32_t first = std::clamp(index - int32_t(lead_in), 0, index);
    RAW_STRING text;
    // Entries can be left over from an incident that was merged away, so they are deleted before
    // new ones are gathered. Commentary text opens with the match clock instead.
    if (report)
        pending.clear(true, false);
    else
        match.get_clock_text(text);

    // This event has a fixed line of its own and adds no report entries, so in report mode its
    // incident carries only the text.
    if (event.event_id == good_football_event) {
        RAW_STRING line;
        line.translate("Good football by <%team#1-short>", 0);
        line.insert_client(1, match.get_team_of_side(event.side));
        text.append(line);
        text.append_char('\n');
    } else if (report) {
        if (!add_report_entries(first, index, text))
            return false;
    } else {
        RAW_STRING lines[text_line_limit];
        // The cap keeps the loop inside the array whatever count the source returns, and a
        // negative count adds no lines.
        const int32_t count = std::min(match.get_event_text(event, incident_texts::commentary, lines), text_line_limit);
        for (int32_t l = 0; l < count; ++l) {
            text.append(lines[l]);
            text.append_char('\n');
        }
    }

    const int32_t minute = std::clamp<int32_t>(match.get_displayed_minute(match.get_clock_ticks()), 0, 255);
    // Both end ticks start at -1, which marks the incident as open for close_incidents. The
    // play_through flag is stored as event_only.
    auto *incident = new (std::nothrow)
        MATCH_KEY_INCIDENT(text, get_start_tick(event, first, play_through), first, -1, -1,
                           static_cast<int8_t>(importance), index, event.event_id, play_through,
                           static_cast<uint8_t>(minute));
    // An incident that cannot be made is passed over; the recording goes on.
    if (incident)
        merge_and_keep(incident);
    return true;
}

// Gathers the text of the events from first to last, both included, once into the incident's whole
// text and once into an entry per event. Events without text leave no entry.
bool RECORDER::add_report_entries(int32_t first, int32_t last, RAW_STRING &text)
{
    for (int32_t k = first; k <= last; ++k) {
        const MATCH_EVENT *event = match.get_event(k);
        // A gap in the log only ends the gathering; the incident is still made from the entries
        // found so far.
        if (!event)
            break;
        RAW_STRING lines[text_line_limit];
        const int32_t count = std::min(match.get_event_text(*event, incident_texts::report, lines), text_line_limit);
        if (count <= 0)
            continue;
        // The entry count is later sent as a signed byte, so no entry is made past the limit. A
        // full list and failed memory both take the error path below.
        auto *entry = pending.get_count() < MATCH_KEY_INCIDENT::entry_limit ? new (std::nothrow) MATCH_INCIDENT_EVENTS
                                                                             : nullptr;
        if (!entry) {
            report_error(true, "record_key_incidents() - A commentary entry could not be made; the recording ends.",
                         0);
            return false;
        }
        entry->event_type = event->event_id;
        for (int32_t l = 0; l < count; ++l) {
            if (l > 0) {
                text.append_char('\n');
                entry->text.append_char('\n');
            }
            text.append(lines[l]);
            entry->text.append(lines[l]);
        }
        pending.add(entry);
    }
    return true;
}

// Chooses where the clip begins. An event shown as one instant starts at its own tick; otherwise
// the start goes back at least ten seconds, then moves to a nearby action or decision on the ball.
int32_t RECORDER::get_start_tick(const MATCH_EVENT &event, int32_t first, uint8_t play_through) const
{
    if (play_through)
        return std::max(event.tick, 0);
    const MATCH_EVENT *opening = match.get_event(first);
    // The opening event counts only as far back as the build-up limit. For an event at 1000, an
    // opening at 940 gives 940, while one at 900 gives 920.
    const double m = std::max(double(opening ? opening->tick : event.tick), double(event.tick) - build_up_ticks);
    double x = event.tick;
    if (event.event_id >= first_card_event && event.event_id <= last_card_event)
        x = match.get_referee_noted_tick();
    // The earlier of the two wins. With x at 1000, x less ten seconds is 946.667, so m at 940
    // gives 940 and m at 990 gives 946.
    double s = std::trunc(std::min(x - ten_seconds, m));
    if (s < 1)
        s = 0;
    const double action = match.get_last_action_mark();
    const double decision = match.get_last_decision_mark();
    double start = s;
    // An action in the ten seconds before s pulls the start to two seconds ahead of it: with s at
    // 946 and an action at 900, the clip begins at 889. Failing that, a decision at 800 is near
    // enough, since 946 is below 960, and the clip begins at 800.
    if (s - ten_seconds <= action && action <= s)
        start = std::trunc(std::min(s, action - two_seconds));
    else if (s < decision + decision_reach)
        start = decision;
    return start < 1 ? 0 : truncated(start);
}

// Takes ownership of the incident: it ends up in the list or is deleted here, so the caller must
// not use it afterwards.
void RECORDER::merge_and_keep(MATCH_KEY_INCIDENT *incident)
{
    const int32_t last = incidents.get_count() - 1;
    MATCH_KEY_INCIDENT *previous = last >= 0 ? incidents.get(last) : nullptr;
    // With the previous start at 900, a new start of 946 merges because 892.667 is below 900. A
    // start of 960 gives 906.667 and stays separate, unless the previous incident is still open.
    if (previous && (incident->start_tick - ten_seconds < previous->start_tick || previous->is_open())) {
        // One move: the clip keeps the earlier start and carries the more important event.
        incident->start_tick = previous->start_tick;
        incident->first_event = previous->first_event;
        // Good football only hands its key event and type to the previous incident, which keeps
        // its own text, importance and end ticks.
        if (incident->event_type == good_football_event) {
            previous->key_event = incident->key_event;
            previous->event_type = good_football_event;
            previous->event_only = 0;
            delete incident;
            return;
        }
        // A less important event prolongs the previous clip: the end ticks are cleared so that
        // close_incidents sets later ones. At equal importance the new incident replaces the
        // previous one.
        if (incident->importance < previous->importance) {
            previous->end_tick = -1;
            previous->short_end_tick = -1;
            if (!incident->event_only)
                previous->event_only = 0;
            delete incident;
            return;
        }
        // The merged clip counts as event-only just when both of its parts were.
        if (!previous->event_only && incident->event_only)
            incident->event_only = 0;
        // Removing the previous incident deletes it with its entries, so its start and first event
        // had to be copied above.
        incidents.remove(last, true, true);
    }
    if (report) {
        const int32_t count = pending.get_count();
        for (int32_t i = 0; i < count; ++i) {
            MATCH_INCIDENT_EVENTS *entry = pending.get(i);
            // An entry the incident does not accept has no other owner and is deleted at once.
            if (incident->events.add(entry) < 0)
                delete entry;
        }
        // The entries now belong to the incident, so the list is emptied without deleting them.
        // Otherwise the next clear would delete them a second time.
        pending.clear(false, false);
    }
    if (incidents.add(incident) < 0)
        delete incident;
}

// Runs after every tick and gives the open incidents their ends once play allows it. Until then
// they stay open, and a new incident merges into the last one.
void RECORDER::close_incidents()
{
    // While the ball is in play with no stoppage, the incident waits for possession to settle.
    const uint8_t kind = match.get_stoppage_kind();
    if (kind == 0 && match.has_possession_flow() && !match.is_possession_settled())
        return;
    // These states keep the incident open even during a stoppage, so the clip runs on through
    // them.
    if (match.is_play_held() || match.is_phase_7_to_9_restart() || kind == stop_kinds::jump)
        return;
    const int32_t now = match.get_tick();
    // Open incidents sit at the end of the list, because merge_and_keep adds nothing behind an
    // open one. The walk can therefore stop at the first closed incident.
    for (int32_t n = incidents.get_count() - 1; n >= 0; --n) {
        MATCH_KEY_INCIDENT *incident = incidents.get(n);
        if (!incident || !incident->is_open())
            break;
        // A keeper's hands end the play at once; a kick-off ends it when taken, within
        // twenty seconds; a goal kick or a throw-in once its ball lands, within two.
        int32_t end = now + highlight_tail;
        const bool in_hands = match.is_phase_player_marked();
        if (!in_hands && match.is_timed_phase()) {
            // With now at 1000, a phase ending at 1050 ends the clip at 1050, one ending at 1300
            // is held to 1106, and one ending at 1005 still gets the usual tail to 1016.
            const double phase_end = std::min(double(match.get_timed_phase_end_tick()), now + twenty_seconds);
            end = truncated(std::max(double(now + highlight_tail), phase_end));
        } else if (!in_hands && (match.is_phase_6_restart() || match.is_phase_2_to_4_restart())) {
            // With now at 1000, a ball landing at 1020 ends the clip there and one landing at 1100
            // is cut to 1032. A flight already over ends it at 1000, without the usual tail.
            end = std::min(std::max(match.get_ball_flight_end_tick(), now), now + restart_flight_limit);
        }
        incident->end_tick = end;
        incident->short_end_tick = get_resume_tick(*incident, now);
    }
}

// Finds the end of the short form: one tick after the first event, from the key event on, that the
// source calls a resume event. Without one it is a fixed tail after now.
int32_t RECORDER::get_resume_tick(const MATCH_KEY_INCIDENT &incident, int32_t now) const
{
    const int32_t count = match.get_event_count();
    // Each event is judged together with its successor, so the last one in the log is not tried. A
    // key event of -1 starts the search at 0.
    for (int32_t k = std::max(incident.key_event, 0); k < count - 1; ++k) {
        const MATCH_EVENT *event = match.get_event(k);
        const MATCH_EVENT *next = match.get_event(k + 1);
        if (!event || !next)
            break;
        if (match.is_resume_event(*event, *next))
            return event->tick + 1;
    }
    return now + resume_tail;
}

void RECORDER::report_progress()
{
    if (!progress)
        return;
    // This is the clock divided by 320: 14400 ticks make 45 minutes, which is 50 percent. Time
    // beyond 90 minutes stays at 100.
    const int32_t minutes = truncated(match.get_clock_ticks() * 1.5 / 480);
    const int32_t percent = std::min(minutes * 100 / full_match_minutes, 100);
    // A report needs a rise of more than ten points: 9 minutes give 10 percent and show nothing,
    // while 10 minutes give 11 and do.
    if (percent - last_percent > 10) {
        progress->show_progress(MATCH_PROGRESS_SINK::generating_match_report, RAW_STRING(), percent, 100);
        last_percent = percent;
    }
}

} // namespace

void record_key_incidents(MATCH_INCIDENT_SOURCE &match, MATCH_STOP_TIME_LIST *stops, MATCH_INCIDENT_LIST &incidents,
                          uint8_t level, uint8_t text_kind, MATCH_PROGRESS_SINK *progress)
{
    // The recorder lives for this one call, so each call rates the log from its beginning with no
    // earlier incident tick.
    RECORDER(match, stops, incidents, level, text_kind, progress).run();
}

void record_key_incidents(MATCH &match, MATCH_STOP_TIME_LIST *stops, MATCH_INCIDENT_LIST &incidents, uint8_t level,
                          uint8_t text_kind, MATCH_PROGRESS_SINK *progress)
{
    MATCH_INCIDENT_VIEW view(match);
    // The view is a MATCH_INCIDENT_SOURCE, so this picks the overload above and does not call
    // itself.
    record_key_incidents(view, stops, incidents, level, text_kind, progress);
}

// ---- The match as the recorder reads it ----

void MATCH_INCIDENT_VIEW::run_tick()
{
    match.run(run_modes::one_tick, 0, 0, 0, -1);
}

bool MATCH_INCIDENT_VIEW::is_finished() const
{
    return (match.state_flags & match_states::finished) != 0;
}

int32_t MATCH_INCIDENT_VIEW::get_tick_limit() const
{
    return MATCH::tick_limit;
}

int32_t MATCH_INCIDENT_VIEW::get_tick() const
{
    return match.now;
}

int32_t MATCH_INCIDENT_VIEW::get_clock_ticks() const
{
    return match.clock;
}

void MATCH_INCIDENT_VIEW::get_clock_text(RAW_STRING &text) const
{
    match.get_clock_text(text);
}

uint8_t MATCH_INCIDENT_VIEW::get_displayed_minute(int32_t clock_ticks) const
{
    // Clamped before narrowing, since a minute of 256 would otherwise wrap to 0.
    return static_cast<uint8_t>(std::clamp(match.get_displayed_minute(clock_ticks), 0, 255));
}

uint8_t MATCH_INCIDENT_VIEW::get_stoppage_kind() const
{
    return match.stoppage_kind;
}

uint8_t MATCH_INCIDENT_VIEW::take_must_act(int32_t side)
{
    MATCH_TEAM *team = side == 0 || side == 1 ? match.teams[side] : nullptr;
    if (!team)
        return 0;
    const uint8_t value = team->must_act;
    // Reading uses the flag up: asking again gives 0 until the match sets it anew.
    team->must_act = 0;
    return value;
}

bool MATCH_INCIDENT_VIEW::has_possession_flow() const
{
    return (match.state_flags & match_states::ball_in_play) != 0;
}

bool MATCH_INCIDENT_VIEW::is_timed_phase() const
{
    return (match.state_flags & match_phases::kick_off) != 0;
}

bool MATCH_INCIDENT_VIEW::is_play_held() const
{
    return match.is_play_held();
}

bool MATCH_INCIDENT_VIEW::is_phase_7_to_9_restart() const
{
    return match.is_phase_7_to_9_restart();
}

bool MATCH_INCIDENT_VIEW::is_phase_6_restart() const
{
    return match.is_phase_6_restart();
}

bool MATCH_INCIDENT_VIEW::is_phase_2_to_4_restart() const
{
    return match.is_phase_2_to_4_restart();
}

bool MATCH_INCIDENT_VIEW::is_possession_settled() const
{
    return match.is_possession_settled();
}

bool MATCH_INCIDENT_VIEW::is_phase_player_marked() const
{
    return match.is_phase_player_marked();
}

int32_t MATCH_INCIDENT_VIEW::get_last_action_mark() const
{
    return match.get_last_action_mark();
}

int32_t MATCH_INCIDENT_VIEW::get_last_decision_mark() const
{
    return match.get_last_decision_mark();
}

int32_t MATCH_INCIDENT_VIEW::get_timed_phase_end_tick() const
{
    return match.get_timed_phase_end_tick();
}

int32_t MATCH_INCIDENT_VIEW::get_ball_flight_end_tick() const
{
    // Without a ball the flight counts as already over, so a restart clip ends at the current
    // tick.
    return match.balls[0] ? match.balls[0]->get_flight_end_tick() : match.now;
}

int32_t MATCH_INCIDENT_VIEW::get_referee_noted_tick() const
{
    return match.referee_noted_tick;
}

int32_t MATCH_INCIDENT_VIEW::get_event_count() const
{
    const MATCH_EVENT_HANDLER *handler = match.get_event_handler();
    if (!handler || !handler->get_log())
        return 0;
    // The count is held to the log's size, so get_event, which checks against it, cannot index
    // past the array.
    return std::clamp(handler->get_count(), 0, MATCH_EVENT_HANDLER::log_size);
}

const MATCH_EVENT *MATCH_INCIDENT_VIEW::get_event(int32_t index) const
{
    if (index < 0 || index >= get_event_count())
        return nullptr;
    // A missing handler or log gives a count of 0, so the check above also covers this access. The
    // pointer leads into the handler's own log, not to a copy.
    return &match.get_event_handler()->get_log()[index];
}

uint8_t MATCH_INCIDENT_VIEW::rate_event(const MATCH_EVENT &event, int32_t last_incident_tick, uint8_t &lead_in,
                                        uint8_t &play_through)
{
    MATCH_EVENT_HANDLER *handler = match.get_event_handler();
    // Without a handler the importance is 0, which is above no level, so no incident is made.
    return handler ? handler->classify_incident(event, &lead_in, &play_through, last_incident_tick) : 0;
}

int32_t MATCH_INCIDENT_VIEW::get_event_text(const MATCH_EVENT &event, uint8_t kind, RAW_STRING *lines)
{
    MATCH_EVENT_HANDLER *handler = match.get_event_handler();
    if (!handler)
        return 0;
    // The handler's call fills in colours and a flash value as well; they are dropped here, as
    // only the lines and their count are used.
    COLOUR text_colours[text_line_limit] = {COLOUR(0), COLOUR(0), COLOUR(0), COLOUR(0), COLOUR(0)};
    COLOUR backgrounds[text_line_limit] = {COLOUR(0), COLOUR(0), COLOUR(0), COLOUR(0), COLOUR(0)};
    uint8_t count = 0;
    uint8_t flash = 0;
    if (!handler->get_event_text(event, lines, text_line_limit, count, kind, text_colours, backgrounds, match.stats,
                                 flash))
        return 0;
    return std::min<int32_t>(count, text_line_limit);
}

bool MATCH_INCIDENT_VIEW::is_resume_event(const MATCH_EVENT &event, const MATCH_EVENT &next) const
{
    return ends_incident(event, next);
}

const STRING_CLIENT *MATCH_INCIDENT_VIEW::get_team_of_side(uint8_t side) const
{
    // The side is checked before it is used as an index.
    return side <= 1 && match.teams[side] ? match.teams[side]->team : nullptr;
}
