/*
 * Drives record_key_incidents tick by tick over a match played from a script, then checks the
 * incidents and stop times it lists. A test fills the script with rated events and the actions
 * with state changes; the recorder calls run_tick, queries the source and builds its lists from
 * the answers. Most queries return plain fields, but take_must_act clears what it reads and
 * rate_event notes what it was asked. The last test records a seeded match of the full engine
 * twice to check that the result is repeatable.
 */
#include "match/match_key_incidents.h"

#include "../foundation/byte_stream.h"
#include "match_world.h"

#include "foundation/raw_string.h"
#include "foundation/text_template.h"
#include "match/match.h"
#include "match/match_event_handler.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// What rate_event will answer for one event. It is kept beside the event so that a test decides
// the rating itself and does not depend on real rating rules.
struct RATING
{
    uint8_t importance = 0;
    uint8_t lead_in = 0;
    uint8_t play_through = 0;
};

// A team's short name for the "Good football" line.
class NAMED_TEAM : public STRING_CLIENT
{
public:
    uint8_t get_text(RAW_STRING &output, const char *) const override
    {
        output = "Rovers";
        return 0;
    }
    const char *get_type_name() const override { return "team"; }
};

// A match played from a script: every tick adds the events given for it and runs the
// tick's action; the rest of its state is what the test sets.
class SCRIPTED_MATCH : public MATCH_INCIDENT_SOURCE
{
public:
    // The first tick decides when the event enters the log, event_tick is the time stamped on it,
    // and a negative event_tick makes the two agree. Splitting them lets an event logged at tick 1
    // claim tick 1400.
    void add_event(int32_t at_tick, int16_t id, uint8_t importance, uint8_t lead_in = 0, uint8_t play_through = 0,
                   int32_t event_tick = -1, uint8_t side = 0)
    {
        MATCH_EVENT event;
        event.event_id = id;
        event.tick = event_tick >= 0 ? event_tick : at_tick;
        event.side = side;
        script[at_tick].push_back({event, RATING{importance, lead_in, play_through}});
    }

    // The order matters: clock and stoppage first, then the tick's events, then its action. The
    // action comes last so that a stoppage it sets is still there when the recorder asks. A
    // stoppage lasts one tick, while held, flow and the other flags keep their value until another
    // action changes them.
    void run_tick() override
    {
        ++tick;
        clock = tick * clock_rate;
        stoppage = 0;
        for (const auto &[event, rating] : script[tick]) {
            // Log and ratings grow together, so an event and its rating share an index, on which
            // rate_event relies.
            log.push_back(event);
            ratings.push_back(rating);
        }
        if (auto action = actions.find(tick); action != actions.end())
            action->second(*this);
    }
    bool is_finished() const override { return tick >= last_tick; }
    int32_t get_tick_limit() const override { return tick_limit; }
    int32_t get_tick() const override { return tick; }
    int32_t get_clock_ticks() const override { return clock; }
    void get_clock_text(RAW_STRING &text) const override { text = "12:00 "; }
    uint8_t get_displayed_minute(int32_t clock_ticks) const override
    {
        // A minute is 320 clock ticks and minutes count from 1: 1500 / 320 + 1 = 5.
        return static_cast<uint8_t>(clock_ticks / 320 + 1);
    }
    uint8_t get_stoppage_kind() const override { return stoppage; }
    uint8_t take_must_act(int32_t side) override
    {
        // Reads and clears in one step, so a second question for the same side answers 0 and a
        // test can tell from the field whether the recorder asked.
        const uint8_t value = must_act[side];
        must_act[side] = 0;
        return value;
    }
    bool has_possession_flow() const override { return flow; }
    bool is_timed_phase() const override { return timed; }
    bool is_play_held() const override { return held; }
    bool is_phase_7_to_9_restart() const override { return attacking_restart; }
    bool is_phase_6_restart() const override { return goal_kick; }
    bool is_phase_2_to_4_restart() const override { return throw_in; }
    bool is_possession_settled() const override { return settled; }
    bool is_phase_player_marked() const override { return marked; }
    int32_t get_last_action_mark() const override { return action_mark; }
    int32_t get_last_decision_mark() const override { return decision_mark; }
    int32_t get_timed_phase_end_tick() const override { return timed_end; }
    int32_t get_ball_flight_end_tick() const override { return flight_end; }
    int32_t get_referee_noted_tick() const override { return noted_tick; }
    // With extra_count set, the log claims more events than it holds, and get_event answers null
    // for the surplus.
    int32_t get_event_count() const override { return static_cast<int32_t>(log.size()) + extra_count; }
    const MATCH_EVENT *get_event(int32_t index) const override
    {
        // Points into the vector, so the pointer holds only until a later tick adds an event and
        // may move the storage.
        return index >= 0 && index < static_cast<int32_t>(log.size()) ? &log[index] : nullptr;
    }
    uint8_t rate_event(const MATCH_EVENT &event, int32_t last_incident_tick, uint8_t &lead_in,
                       uint8_t &play_through) override
    {
        // Finds the index by address. The event has to be the very element get_event pointed to,
        // since a copy elsewhere would give a meaningless offset.
        const RATING &rating = ratings[&event - log.data()];
        // Keeps the tick passed with each question, so tests can check both its value and how many
        // events were rated at all.
        references.push_back(last_incident_tick);
        lead_in = rating.lead_in;
        play_through = rating.play_through;
        return rating.importance;
    }
    int32_t get_event_text(const MATCH_EVENT &event, uint8_t kind, RAW_STRING *lines) override
    {
        const auto found = texts.find(event.event_id);
        // Commentary gets one line made from the event number, whatever the texts hold. For other
        // kinds the lines come from texts, and an event without any answers 0.
        if (kind == incident_texts::commentary) {
            lines[0].format("line %d", event.event_id);
            return 1;
        }
        if (found == texts.end())
            return 0;
        for (size_t l = 0; l < found->second.size(); ++l)
            lines[l] = found->second[l].c_str();
        return static_cast<int32_t>(found->second.size());
    }
    bool is_resume_event(const MATCH_EVENT &event, const MATCH_EVENT &next) const override
    {
        // Asks the real rule instead of a scripted answer, so the event numbers chosen in the
        // resume test matter.
        return ends_incident(event, next);
    }
    const STRING_CLIENT *get_team_of_side(uint8_t side) const override { return side == 0 ? &team : nullptr; }

    int32_t tick = 0;
    int32_t clock = 0;
    int32_t clock_rate = 1;
    int32_t last_tick = 3000;
    int32_t tick_limit = 64000;
    uint8_t stoppage = 0;
    uint8_t must_act[2] = {};
    bool flow = false;
    bool timed = false;
    // Play is held from the start, so an incident stays open until an action lets play go.
    bool held = true;
    bool attacking_restart = false;
    bool goal_kick = false;
    bool throw_in = false;
    bool settled = false;
    bool marked = false;
    // Far before any scripted event, so neither mark moves a start unless a test sets it.
    int32_t action_mark = -100000;
    int32_t decision_mark = -100000;
    int32_t timed_end = 0;
    int32_t flight_end = 0;
    int32_t noted_tick = -1;
    int32_t extra_count = 0;

    std::map<int32_t, std::vector<std::pair<MATCH_EVENT, RATING>>> script;
    std::map<int32_t, std::function<void(SCRIPTED_MATCH &)>> actions;
    std::map<int32_t, std::vector<std::string>> texts;
    std::vector<MATCH_EVENT> log;
    std::vector<RATING> ratings;
    std::vector<int32_t> references;
    NAMED_TEAM team;
};

void hold(SCRIPTED_MATCH &m, int32_t tick, bool held)
{
    // Assigns the action, so one already set for that tick is replaced.
    m.actions[tick] = [held](SCRIPTED_MATCH &s) { s.held = held; };
}

std::string text_of(const RAW_STRING &text)
{
    return std::string(text.get_text(), text.get_length());
}

class RECORDED : public testing::Test
{
protected:
    // Captured reports outlive a single test, so they are cleared here to keep the counts to the
    // test's own.
    void SetUp() override { clear_captured_reports(); }

    void record(uint8_t level = 2, uint8_t kind = incident_texts::commentary, MATCH_PROGRESS_SINK *progress = nullptr)
    {
        record_key_incidents(match, &stops, incidents, level, kind, progress);
    }

    MATCH_KEY_INCIDENT &incident(int32_t index) { return *incidents.get(index); }

    SCRIPTED_MATCH match;
    MATCH_STOP_TIME_LIST stops;
    MATCH_INCIDENT_LIST incidents;
};

using KeyIncidents = RECORDED;

} // namespace

TEST_F(KeyIncidents, EventsOfOneMoveMakeOneIncidentAndALesserOneReopensIt)
{
    match.last_tick = 1100;
    // Ten seconds are 54 ticks, which puts the start at 1000 - 54 = 946. The next event is rated
    // higher and takes over as key event with its own type and text, but the start stays.
    match.add_event(1000, 8134, 5);
    match.add_event(1030, 8142, 6);
    // The play moves on at 1035, then a lesser event of the same move comes.
    hold(match, 1035, false);
    hold(match, 1036, true);
    // Its 4 is above the recording level of 2 but below the incident's 6, so the key event stays
    // and only the ends are cleared.
    match.add_event(1040, 8131, 4);
    record();

    ASSERT_EQ(incidents.get_count(), 1);
    const MATCH_KEY_INCIDENT &one = incident(0);
    // Where the first event began (its tick less ten seconds), carrying the second.
    EXPECT_EQ(one.start_tick, 946);
    EXPECT_EQ(one.first_event, 0);
    EXPECT_EQ(one.key_event, 1);
    EXPECT_EQ(one.event_type, 8142);
    EXPECT_EQ(one.importance, 6);
    EXPECT_EQ(text_of(one.text), "12:00 line 8142\n");
    // Closed at 1035, then reopened by the lesser event: open again to the end.
    EXPECT_EQ(one.end_tick, -1);
    EXPECT_EQ(one.short_end_tick, -1);
    // The rater is first asked with no incident behind it, then with the incident's tick.
    ASSERT_EQ(match.references.size(), 3u);
    EXPECT_EQ(match.references[0], 1000000);
    EXPECT_EQ(match.references[1], 1000);
    EXPECT_EQ(match.references[2], 1030);
}

TEST_F(KeyIncidents, GoodFootballRenamesANearIncidentAndOtherwiseNamesTheTeam)
{
    match.last_tick = 2300;
    match.add_event(2000, 8022, 5, 0, 1);
    // Only 20 ticks after the first event, this one takes over key event and type despite its
    // lower rating, while start and text stay as they were.
    match.add_event(2020, 8683, 3);
    // Far from the first and alone: its own incident, for a team the match has and for a
    // side it has not.
    hold(match, 2021, false);
    hold(match, 2022, true);
    match.add_event(2200, 8683, 3, 0, 0, -1, 0);
    hold(match, 2201, false);
    hold(match, 2202, true);
    // Comes 80 ticks after the last one, enough for an incident of its own. Side 7 has no team
    // here, so the name tag is left in the text unfilled.
    match.add_event(2280, 8683, 3, 0, 0, -1, 7);
    record();

    ASSERT_EQ(incidents.get_count(), 3);
    EXPECT_EQ(incident(0).start_tick, 2000);
    EXPECT_EQ(incident(0).key_event, 1);
    EXPECT_EQ(incident(0).event_type, 8683);
    EXPECT_EQ(incident(0).event_only, 0);
    EXPECT_EQ(text_of(incident(0).text), "12:00 line 8022\n");
    EXPECT_EQ(text_of(incident(1).text), "12:00 Good football by Rovers\n");
    EXPECT_EQ(text_of(incident(2).text), "12:00 Good football by <%team#1-short>\n");
}

TEST_F(KeyIncidents, OnlyEventsRatedAboveTheLevelMakeIncidentsAndOnlyTheFirstOfATick)
{
    match.last_tick = 200;
    // The level of 2 has to be exceeded, so ratings of 2, 1 and 0 are all asked for but none makes
    // an incident.
    match.add_event(100, 8001, 2);
    match.add_event(110, 8002, 1);
    match.add_event(120, 8003, 0);
    record();
    EXPECT_EQ(incidents.get_count(), 0);
    EXPECT_EQ(match.references.size(), 3u);

    SCRIPTED_MATCH second;
    second.last_tick = 200;
    second.add_event(150, 8140, 2);
    // The first of this tick to pass the level. It becomes the incident, and the event behind it
    // is skipped although its 7 is higher.
    second.add_event(150, 8140, 5);
    second.add_event(150, 8142, 7);
    MATCH_INCIDENT_LIST list;
    record_key_incidents(second, nullptr, list, 2, incident_texts::commentary, nullptr);
    ASSERT_EQ(list.get_count(), 1);
    EXPECT_EQ(list.get(0)->key_event, 1);
    // The third event of that tick was never rated.
    EXPECT_EQ(second.references.size(), 2u);
}

TEST_F(KeyIncidents, TheStartFollowsTheMoveTheRefereeAndTheMarks)
{
    // With no other hint the start is 1500 - 54 = 1446. Cards 8181 to 8185 count back from the
    // noted offence instead: 1200 - 54 = 1146. A kick marked at 1420 gives 1409, a decision at
    // 1350 is used as it is, and one at 1200 is ignored. Early in the match the start stops at 0,
    // where 30 - 54 would be -24.
    const struct
    {
        const char *what;
        int16_t id;
        int32_t tick;
        uint8_t lead_in, play_through;
        // A lead-in of 1 makes the opening event the first one, yet its tick of 1400 gives a start
        // of 1420, 80 ticks before the key event. A lead-in of 9 reaches past the beginning of the
        // log and stops at index 0; with the opening event at 1490 the start is still 1446.
        int32_t opening_tick, noted, action, decision;
        int32_t start, first;
    } cases[] = {
        {"play-through", 8022, 1500, 0, 1, -1, -1, -100000, -100000, 1500, 1},
        {"ten seconds back", 8140, 1500, 0, 0, -1, -1, -100000, -100000, 1446, 1},
        {"the move's first event", 8140, 1500, 1, 0, 1400, -1, -100000, -100000, 1420, 0},
        {"a lead-in past the log", 8140, 1500, 9, 0, 1490, -1, -100000, -100000, 1446, 0},
        {"a card from the noted offence", 8183, 1500, 0, 0, -1, 1200, -100000, -100000, 1146, 1},
        {"the first card", 8181, 1500, 0, 0, -1, 1200, -100000, -100000, 1146, 1},
        {"the last card", 8185, 1500, 0, 0, -1, 1200, -100000, -100000, 1146, 1},
        {"past the cards", 8186, 1500, 0, 0, -1, 1200, -100000, -100000, 1446, 1},
        {"a recent kick", 8140, 1500, 0, 0, -1, -1, 1420, -100000, 1409, 1},
        {"a decision near the start", 8140, 1500, 0, 0, -1, -1, -100000, 1350, 1350, 1},
        {"a decision too early", 8140, 1500, 0, 0, -1, -1, -100000, 1200, 1446, 1},
        {"below one", 8140, 30, 0, 0, -1, -1, -100000, -5, 0, 1},
    };
    for (const auto &c : cases) {
        SCRIPTED_MATCH m;
        m.last_tick = c.tick + 10;
        // A harmless opening event keeps the event under test at index 1.
        m.add_event(1, 8001, 0, 0, 0, c.opening_tick >= 0 ? c.opening_tick : 1);
        m.add_event(c.tick, c.id, 5, c.lead_in, c.play_through);
        m.noted_tick = c.noted;
        m.action_mark = c.action;
        m.decision_mark = c.decision;
        MATCH_INCIDENT_LIST list;
        record_key_incidents(m, nullptr, list, 2, incident_texts::commentary, nullptr);
        ASSERT_EQ(list.get_count(), 1) << c.what;
        EXPECT_EQ(list.get(0)->start_tick, c.start) << c.what;
        EXPECT_EQ(list.get(0)->first_event, c.first) << c.what;
        EXPECT_EQ(list.get(0)->minute, c.tick / 320 + 1) << c.what;
    }
}

TEST_F(KeyIncidents, AnIncidentClosesByThePhaseOnceThePlayHasMovedOn)
{
    enum { plain, marked, timed, goal_kick, throw_in };
    // Play moves on at tick 110, and in open play the end follows 16 ticks later, at 126. A
    // kick-off ends the incident at its own time but no later than 216, a goal kick's flight no
    // later than 142. A time already past does not pull the end back before 110: a kick-off at 50
    // gives 126, a throw-in's ball down at 90 gives 110. Ends may lie beyond the last tick, which
    // is 120 here.
    const struct
    {
        const char *what;
        int phase;
        int32_t value;
        int32_t end;
    } cases[] = {
        {"open play", plain, 0, 126},
        {"a keeper holds it, even at a kick-off", marked, 500, 126},
        {"a kick-off before its time", timed, 150, 150},
        {"a kick-off far ahead", timed, 500, 216},
        {"a kick-off already due", timed, 50, 126},
        {"a goal kick's ball", goal_kick, 130, 130},
        {"a goal kick's long flight", goal_kick, 300, 142},
        {"a throw-in's ball already down", throw_in, 90, 110},
    };
    for (const auto &c : cases) {
        SCRIPTED_MATCH m;
        m.last_tick = 120;
        m.add_event(100, 8142, 6);
        m.actions[110] = [&c](SCRIPTED_MATCH &s) {
            s.held = false;
            // The marked row sets timed as well, to show that the marked player decides: a
            // kick-off at 500 alone would give 216.
            s.marked = c.phase == marked;
            s.timed = c.phase == timed || c.phase == marked;
            s.goal_kick = c.phase == goal_kick;
            s.throw_in = c.phase == throw_in;
            // One value feeds both queries, and the phase decides which of them the recorder uses.
            s.timed_end = s.flight_end = c.value;
        };
        MATCH_INCIDENT_LIST list;
        record_key_incidents(m, nullptr, list, 2, incident_texts::commentary, nullptr);
        ASSERT_EQ(list.get_count(), 1) << c.what;
        EXPECT_EQ(list.get(0)->end_tick, c.end) << c.what;
        // The short end does not depend on the phase: it is 110 + 8 in each row, as no resume
        // event follows.
        EXPECT_EQ(list.get(0)->short_end_tick, 118) << c.what;
    }
}

TEST_F(KeyIncidents, TheResumeTickComesFromTheFirstResumeEventAfterTheKeyEvent)
{
    // Without a usable resume event the short end falls back to 110 + 8 = 118. In the second row
    // 8131 bears tick 103 and 8001 tick 104, and the answer is 104. A resume event needs another
    // event after it, so 8131 alone gives the fallback.
    const struct
    {
        const char *what;
        std::vector<int16_t> after;
        int32_t resume;
    } cases[] = {
        {"none", {}, 118},
        {"a resume event with one after it", {8047, 8053, 8131, 8001}, 104},
        {"a resume event last in the log", {8131}, 118},
        {"one that the next event undoes", {8047, 8053}, 118},
    };
    for (const auto &c : cases) {
        SCRIPTED_MATCH m;
        m.last_tick = 120;
        m.add_event(100, 8142, 6);
        // These events all enter the log at tick 101 and are rated 0, so they make no incidents;
        // their stamped ticks rise by one each to tell them apart.
        for (size_t k = 0; k < c.after.size(); ++k)
            m.add_event(101, c.after[k], 0, 0, 0, 101 + static_cast<int32_t>(k));
        hold(m, 110, false);
        MATCH_INCIDENT_LIST list;
        record_key_incidents(m, nullptr, list, 2, incident_texts::commentary, nullptr);
        ASSERT_EQ(list.get_count(), 1) << c.what;
        EXPECT_EQ(list.get(0)->short_end_tick, c.resume) << c.what;
    }
}

TEST_F(KeyIncidents, NothingClosesWhileThePlayGoesOnAndTheWalkStopsAtAClosedIncident)
{
    // With the ball in play, possession has to be settled or the ball just gone dead before an
    // incident closes. Otherwise a hold, an attacking restart to come or a jump keeps it open.
    const struct
    {
        const char *what;
        uint8_t stoppage;
        bool flow, settled, held, attacking_restart;
        bool closes;
    } cases[] = {
        {"the ball in play, unsettled", 0, true, false, false, false, false},
        {"the ball in play, settled", 0, true, true, false, false, true},
        {"the ball just gone dead", stop_kinds::changes, true, false, false, false, true},
        {"play held", 0, false, false, true, false, false},
        {"a corner coming", 0, false, false, false, true, false},
        {"a jump", stop_kinds::jump, false, false, false, false, false},
    };
    for (const auto &c : cases) {
        SCRIPTED_MATCH m;
        m.last_tick = 120;
        m.add_event(100, 8142, 6);
        m.actions[110] = [&c](SCRIPTED_MATCH &s) {
            s.stoppage = c.stoppage;
            s.flow = c.flow;
            s.settled = c.settled;
            s.held = c.held;
            s.attacking_restart = c.attacking_restart;
        };
        // Play is held again one tick later, so a row closes at 110 or not at all, and 110 + 16 =
        // 126 is the one end possible.
        m.actions[111] = [](SCRIPTED_MATCH &s) { s.held = true; };
        MATCH_INCIDENT_LIST list;
        record_key_incidents(m, nullptr, list, 2, incident_texts::commentary, nullptr);
        ASSERT_EQ(list.get_count(), 1) << c.what;
        EXPECT_EQ(list.get(0)->end_tick, c.closes ? 126 : -1) << c.what;
    }

    // An incident closed before stays as it closed when a later one closes.
    match.last_tick = 400;
    match.add_event(100, 8142, 6);
    hold(match, 110, false);
    hold(match, 111, true);
    match.add_event(300, 8140, 5);
    // This closing gives the later incident 320 + 16 = 336 and must not rewrite the 126 of the
    // earlier one.
    hold(match, 320, false);
    record();
    ASSERT_EQ(incidents.get_count(), 2);
    EXPECT_EQ(incident(0).end_tick, 126);
    EXPECT_EQ(incident(1).end_tick, 336);
}

TEST_F(KeyIncidents, StopTimesCarryTheirKindAndTheSidesThatMustAct)
{
    match.last_tick = 50;
    match.actions[10] = [](SCRIPTED_MATCH &s) {
        s.stoppage = stop_kinds::changes;
        s.must_act[0] = 1;
    };
    match.actions[20] = [](SCRIPTED_MATCH &s) { s.stoppage = stop_kinds::break_in_play; };
    match.actions[30] = [](SCRIPTED_MATCH &s) { s.stoppage = stop_kinds::jump; };
    // The last tick is listed with kind 5 in place of the break's 1, and the away side's flag is
    // taken from the match without being listed.
    match.actions[50] = [](SCRIPTED_MATCH &s) {
        s.stoppage = stop_kinds::break_in_play;
        s.must_act[1] = 1;
    };
    record();
    const struct
    {
        int32_t tick;
        uint8_t kind, home, away;
    } expected[] = {{10, 2, 1, 0}, {20, 1, 0, 0}, {30, 3, 0, 0}, {50, 5, 0, 0}};
    ASSERT_EQ(stops.get_count(), 4);
    for (int32_t i = 0; i < 4; ++i) {
        const MATCH_STOP_TIME stop = stops.get(i);
        EXPECT_EQ(stop.tick, expected[i].tick) << i;
        EXPECT_EQ(stop.kind, expected[i].kind) << i;
        EXPECT_EQ(stop.home_must_act, expected[i].home) << i;
        EXPECT_EQ(stop.away_must_act, expected[i].away) << i;
    }
    // The flags were read and cleared in the match, the end's as well.
    EXPECT_EQ(match.must_act[0], 0);
    EXPECT_EQ(match.must_act[1], 0);

    // Without a stop list the flags stay for whoever pauses for them.
    SCRIPTED_MATCH unwatched;
    unwatched.last_tick = 20;
    unwatched.actions[10] = [](SCRIPTED_MATCH &s) {
        s.stoppage = stop_kinds::changes;
        s.must_act[0] = 1;
    };
    MATCH_INCIDENT_LIST list;
    record_key_incidents(unwatched, nullptr, list, 2, incident_texts::commentary, nullptr);
    EXPECT_EQ(unwatched.must_act[0], 1);
}

namespace {

class PROGRESS_LOG : public MATCH_PROGRESS_SINK
{
public:
    void show_progress(int32_t kind, const RAW_STRING &text, int32_t value, int32_t total) override
    {
        EXPECT_EQ(kind, generating_match_report);
        EXPECT_EQ(text.get_length(), 0);
        EXPECT_EQ(total, 100);
        values.push_back(value);
    }
    std::vector<int32_t> values;
};

} // namespace

TEST_F(KeyIncidents, AnIncidentOpenAtTheWhistleStaysOpenAndProgressRisesInSteps)
{
    // Ninety minutes of clock over 200 ticks.
    match.clock_rate = 144;
    // 200 ticks at a rate of 144 make 28800 on the clock, and 28800 / 320 = 90 minutes.
    match.last_tick = 200;
    // Play stays held through the whole script, so nothing closes this incident before the end.
    match.add_event(190, 8142, 7);
    PROGRESS_LOG progress;
    record(2, incident_texts::commentary, &progress);
    ASSERT_EQ(incidents.get_count(), 1);
    EXPECT_EQ(incident(0).end_tick, -1);
    EXPECT_EQ(incident(0).short_end_tick, -1);
    ASSERT_FALSE(progress.values.empty());
    int32_t last = 0;
    for (int32_t value : progress.values) {
        // Steps of more than 10 spare the sink a call on each tick. The first value is at least
        // 11, so values up to 100 can never need more than ten calls.
        EXPECT_GT(value, last + 10);
        EXPECT_LE(value, 100);
        last = value;
    }
    EXPECT_LE(progress.values.size(), 10u);
    EXPECT_EQ(progress.values.back(), 100);
}

TEST_F(KeyIncidents, AReportCollectsTheLinesOfEveryEventOfTheMove)
{
    match.last_tick = 200;
    match.add_event(100, 8047, 0);
    match.add_event(101, 8001, 0);
    // A lead-in of 2 begins the move at index 0. The event between, 8001, has no lines and
    // therefore gets no entry.
    match.add_event(102, 8142, 7, 2);
    match.texts[8047] = {"a1", "a2"};
    match.texts[8142] = {"b1"};
    // A later lesser event of the move is dropped and so are its entries.
    match.add_event(110, 8131, 4);
    match.texts[8131] = {"c1"};
    record(2, incident_texts::report);
    ASSERT_EQ(incidents.get_count(), 1);
    const MATCH_KEY_INCIDENT &one = incident(0);
    // Lines of one event are joined by a line break, but the next event's text follows directly
    // with none between.
    EXPECT_EQ(text_of(one.text), "a1\na2b1");
    ASSERT_EQ(one.events.get_count(), 2);
    EXPECT_EQ(text_of(one.events.get(0)->text), "a1\na2");
    EXPECT_EQ(one.events.get(0)->event_type, 8047);
    EXPECT_EQ(text_of(one.events.get(1)->text), "b1");
    EXPECT_EQ(one.events.get(1)->event_type, 8142);
}

TEST_F(KeyIncidents, AMoveWithMoreEntriesThanAnIncidentHoldsEndsTheRecording)
{
    match.last_tick = 300;
    for (int32_t k = 0; k < 130; ++k)
        match.add_event(100, 8047, 0);
    // A lead-in of 200 takes in all 130 events before this one, each with a line of its own. An
    // incident holds 127 entries, so the 128th is refused: the recording stops at tick 100 and the
    // unfinished incident is not listed.
    match.add_event(100, 8142, 7, 200);
    match.texts[8047] = {"x"};
    record(2, incident_texts::report);
    EXPECT_EQ(incidents.get_count(), 0);
    EXPECT_EQ(match.tick, 100);
    EXPECT_EQ(count_captured_reports("record_key_incidents() - A commentary entry could not be made"), 1);
}

TEST_F(KeyIncidents, ALogThatClaimsMoreThanItHoldsAndAMatchThatNeverEndsAreBounded)
{
    // From the event's tick on, the log claims three entries more than it holds.
    match.last_tick = 200;
    match.add_event(100, 8142, 7);
    match.actions[100] = [](SCRIPTED_MATCH &s) { s.extra_count = 3; };
    hold(match, 150, false);
    record();
    ASSERT_EQ(incidents.get_count(), 1);
    // The usual fallback, 150 + 8: the three events that get_event cannot supply are passed over
    // without a report.
    EXPECT_EQ(incident(0).short_end_tick, 158);
    EXPECT_TRUE(get_captured_reports().empty());

    SCRIPTED_MATCH endless;
    endless.last_tick = 1 << 30;
    endless.tick_limit = 500;
    MATCH_INCIDENT_LIST list;
    record_key_incidents(endless, nullptr, list, 2, incident_texts::commentary, nullptr);
    // The recorder gives up 64 ticks past the limit, 500 + 64, and reports it once.
    EXPECT_EQ(endless.tick, 564);
    EXPECT_EQ(count_captured_reports("record_key_incidents() - The match did not finish"), 1);

    // A finished match is left alone.
    SCRIPTED_MATCH over;
    // Already finished at tick 0, so run_tick is not called even once.
    over.last_tick = 0;
    record_key_incidents(over, &stops, list, 2, incident_texts::commentary, nullptr);
    EXPECT_EQ(over.tick, 0);
}

namespace {

// One recording of a seeded full-engine match of the small world.
struct RECORDING
{
    // Holds each incident as its written bytes, so comparing two recordings covers every field the
    // stream carries.
    std::vector<std::string> incidents;
    std::vector<int32_t> starts;
    std::vector<MATCH_STOP_TIME> stops;
    int32_t last_tick = 0;
    int32_t events = 0;
};

} // namespace

class KeyIncidentsOfAMatch : public testing::Test
{
protected:
    void SetUp() override
    {
        clear_captured_reports();
        grounds[0] = world.add_ground(world.cities[0], 170);
        grounds[1] = world.add_ground(world.cities[1], 171);
        for (int i = 0; i < 2; ++i)
            sides[i] = world.add_club_side(world.nations[0], grounds[i], 20);
    }

    // Plays one match from the beginning with the same fixture data and seed on each call. Setup
    // and kick-off have to come first, because the recorder then runs the ticks itself until the
    // match is finished.
    RECORDING record_match()
    {
        FIXTURE fixture = MATCH_WORLD::make_fixture(world.league, sides[0], sides[1], grounds[0]);
        MATCH match;
        match.setup_from_fixture(fixture, RANDOM_SEED(31, 77), false, true);
        match.prepare_kick_off(0, true);
        MATCH_STOP_TIME_LIST stops;
        MATCH_INCIDENT_LIST incidents;
        record_key_incidents(match, &stops, incidents, 2, incident_texts::commentary, nullptr);
        RECORDING out;
        EXPECT_TRUE(match.state_flags & match_states::finished);
        out.last_tick = match.now;
        out.events = match.get_event_handler()->get_count();
        for (int32_t i = 0; i < incidents.get_count(); ++i) {
            BYTE_STREAM bytes;
            EXPECT_TRUE(incidents.get(i)->write(bytes));
            out.incidents.emplace_back(bytes.bytes.begin(), bytes.bytes.end());
            out.starts.push_back(incidents.get(i)->start_tick);
        }
        for (int32_t i = 0; i < stops.get_count(); ++i)
            out.stops.push_back(stops.get(i));
        return out;
    }

    MATCH_WORLD world;
    STADIUM *grounds[2] = {};
    TEAM *sides[2] = {};
};

TEST_F(KeyIncidentsOfAMatch, ASeededMatchRecordedTwiceGivesTheSameListsEndingAtItsLastTick)
{
    const RECORDING first = record_match();
    ASSERT_GT(first.events, 0);
    // An empty list would let the loops below pass without checking anything and leave back() with
    // nothing to return.
    ASSERT_FALSE(first.incidents.empty());
    ASSERT_FALSE(first.stops.empty());
    // Two incidents may share a start tick; only a step back breaks the order.
    for (size_t i = 1; i < first.starts.size(); ++i)
        EXPECT_LE(first.starts[i - 1], first.starts[i]) << i;
    for (size_t i = 1; i < first.stops.size(); ++i)
        EXPECT_LE(first.stops[i - 1].tick, first.stops[i].tick) << i;
    EXPECT_EQ(first.stops.back().kind, stop_kinds::match_end);
    EXPECT_EQ(first.stops.back().tick, first.last_tick);
    // The half-time break is a pause, and its end a jump.
    bool pause = false, jump = false;
    for (const MATCH_STOP_TIME &stop : first.stops) {
        pause = pause || stop.kind == stop_kinds::break_in_play;
        jump = jump || stop.kind == stop_kinds::jump;
    }
    EXPECT_TRUE(pause);
    EXPECT_TRUE(jump);

    // Runs in the same world as the first recording, so equal lists also show that the first match
    // left nothing behind that changes the second.
    const RECORDING second = record_match();
    EXPECT_EQ(second.incidents, first.incidents);
    ASSERT_EQ(second.stops.size(), first.stops.size());
    for (size_t i = 0; i < first.stops.size(); ++i) {
        EXPECT_EQ(second.stops[i].tick, first.stops[i].tick) << i;
        EXPECT_EQ(second.stops[i].kind, first.stops[i].kind) << i;
    }
    EXPECT_TRUE(get_captured_reports().empty());
}
