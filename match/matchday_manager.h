// Process 14, the match day: at every clock tick it collects the fixtures that kick off,
// holds the game clock while the batch is open, plays the fixtures one at a time from its
// idle step (quick or in full), decides which human managers watch which fixture live,
// and when the batch is exhausted hands every result to the other managers in one fixed
// order. It keeps no file of its own: every list is rebuilt from the calendar on each
// clock tick and after a game is loaded.
#pragma once

#include "foundation/array.h"
#include "foundation/del_array.h"
#include "foundation/qv_date.h"
#include "foundation/random.h"
#include "kernel/process.h"
#include "kernel/work_meter.h"

#include <cstdint>

class ACTUAL_COMP;
class FIXTURE;
class FIXTURE_ID;
class HUMAN_NON_PLAYER;
class MATCH;
class MATCH_SESSION;
class MATCH_STATS;
class MATCH_TEAM_STATS;
class MESSAGE;
class RESULT;
class TEAM_BASE;
struct SELECT_SCREEN_INFO;

// How a human manager stands to a fixture or competition of the day.
namespace interest_kinds {
constexpr uint8_t none = 0;
constexpr uint8_t manages_side = 1;
constexpr uint8_t follows_fixture = 2;
constexpr uint8_t other_human_plays = 3;
constexpr uint8_t comp_of_interest = 4;
} // namespace interest_kinds

// A competition of the day that concerns a human manager.
class HUMAN_IMPORTANT_COMP
{
public:
    int32_t manager_id = -1;
    ACTUAL_COMP *comp = nullptr;
    // 1 once he has asked for this competition's fixtures.
    uint8_t seen = 0;
    uint8_t interest = interest_kinds::none;
};

// Manager id ascending; for one manager, when both entries have a competition, its
// reputation descending and then its unique id ascending. An entry without a competition
// equals every entry of its manager, so it finds any of them.
int compare_interests(const HUMAN_IMPORTANT_COMP &a, const HUMAN_IMPORTANT_COMP &b);

// A human manager watching a fixture: kind 1 for a side he runs (the team), 2 for a
// fixture he follows (no team).
class VIEWED_FIXTURE_HUMAN
{
public:
    int32_t manager_id = -1;
    uint8_t interest = interest_kinds::none;
    TEAM_BASE *team = nullptr;
};

// A fixture of the batch that human managers watch live.
class VIEWED_FIXTURE
{
public:
    // The copy in the day's fixtures.
    FIXTURE *fixture = nullptr;
    DEL_STEP_ARRAY<VIEWED_FIXTURE_HUMAN *, int16_t, 1> watchers;
    uint8_t session_started = 0;
    int32_t reserved = 0;
    // The live match's final state has been stored.
    uint8_t finished = 0;
    // The match built for the live session; its session owns it.
    MATCH *match = nullptr;
    RANDOM_SEED seed;

    // His entry of that kind, or none.
    VIEWED_FIXTURE_HUMAN *find_watcher(int32_t manager_id, uint8_t kind) const;
};

class MATCHDAY_MANAGER : public PROCESS
{
public:
    // Where the two numbers of every played match come from: the program reads the host's
    // millisecond tick count twice; the headless driver derives them from saved facts, so
    // that a loaded game replays the same matches. The fixture is none for the seed the
    // watched matches of one start of the live sessions share; that one is drawn for the
    // date and slot now, so that each start has its own.
    using SEED_SOURCE = RANDOM_SEED (*)(const FIXTURE *fixture, const QV_DATE &now);

    // Pacing of the idle step: one fixture every this many calls while game time runs,
    // and while it is stopped; a held match runs this many ticks a step.
    static constexpr int32_t running_pace = 10;
    static constexpr int32_t stopped_pace = 200;
    static constexpr int32_t held_match_ticks = 50;
    // The window a human's kick-off opens for the fixtures that follow it.
    static constexpr int32_t match_window_minutes = 105;

    MATCHDAY_MANAGER();
    ~MATCHDAY_MANAGER() override;

    void clear() override;
    // The idle step: always goes on.
    int32_t tick() override;
    void receive_process_event(int32_t kind, MESSAGE *message) override;
    void receive_message(MESSAGE &message, uint8_t source, int16_t connection) override;
    bool has_work() const override;

    // A clock tick or a loaded game: the fixtures that kick off now become the batch.
    // False when none kicks off (no batch is open).
    bool prepare_match_day();
    // The idle step's work; always 0.
    int32_t process();
    // While a batch is open and game time stands, the manager's fixtures of the batch are
    // entered for him to watch.
    virtual void attach_human(HUMAN_NON_PLAYER *human);
    // The manager goes on holiday: his entries in his watched fixture go.
    virtual void detach_human(HUMAN_NON_PLAYER *human);
    // He started or stopped following one of today's fixtures: while the batch is open and
    // game time stands, a fixture he no longer follows loses his entry (one not yet kicked
    // off), and those he follows are entered as attach_human enters them.
    virtual void recheck_followed_matches(HUMAN_NON_PLAYER *human);
    // The fixture the manager watches, an entry of kind 1 before the first of kind 2; his
    // watcher entry through watcher. None when he watches none.
    VIEWED_FIXTURE *get_viewed_fixture(const HUMAN_NON_PLAYER *human, VIEWED_FIXTURE_HUMAN **watcher) const;
    bool get_viewed_fixture_id(const HUMAN_NON_PLAYER *human, FIXTURE_ID &id) const;
    bool has_unseen_interest(const HUMAN_NON_PLAYER *human) const;
    // Every interest entry of his marked seen, as his window marks them when it has shown
    // each of the day's competitions; for a player without a window.
    void mark_interests_seen(const HUMAN_NON_PLAYER *human);
    ACTUAL_COMP *get_first_comp_of_interest() const;
    void set_live_match_watched(bool flag) { live_match_watched = flag ? 1 : 0; }
    // The live match of a watched fixture, for a new session; none when no viewed fixture
    // has that home side.
    MATCH *create_live_match(const FIXTURE_ID &id);
    // A live session reached the end: its viewed fixture is finished, and the match as it
    // was watched (from kick-off, with its changes) is written to its match file.
    void store_finished_match(MATCH_SESSION *session);

    // A batch is open: matches of the day are pending and the clock is held.
    virtual bool is_batch_open() const { return day_fixtures != nullptr; }
    // While a batch is open he is held until he has seen the day's competitions of his
    // interest: his window is sent to the day's fixtures first.
    virtual bool holds_human(const HUMAN_NON_PLAYER *human) const;
    bool are_results_processed() const { return results_processed != 0; }
    // The fixtures this match day has played since it was made.
    int32_t get_played_count() const { return played_count; }

    // Quick simulation (true) or the full match engine for the fixture.
    static bool use_quick_simulation(const FIXTURE &fixture);
    // The interest of the manager in the fixture, and the side he runs in it.
    static uint8_t get_human_interest(const FIXTURE &fixture, const HUMAN_NON_PLAYER &human, TEAM_BASE *&team);
    static bool is_comp_of_interest(const ACTUAL_COMP &comp, const HUMAN_NON_PLAYER &human);
    static void set_seed_source(SEED_SOURCE source);
    static RANDOM_SEED draw_seed(const FIXTURE *fixture, const QV_DATE &now);
    // The idle counter shared by both pacing modes; tests start it again from 0.
    static void reset_idle_counter();
    // The full match played on while game time stands, or none.
    static const MATCH *get_held_match();

    // Hands every result of the batch on in order (see matchday_results.cpp).
    void process_results();
    // A save never holds an open batch: the pending fixtures are played at once, the
    // results handed on and the clock released.
    void finish_batch();
    // The match day's own share of a result: reputations and players' happiness.
    void apply_match_effects(MATCH_STATS &stats);

    // Plays the fixture: a new result appended to the results, or none (already played,
    // watched, held or not set up).
    RESULT *play_fixture(const FIXTURE &fixture, bool from_batch, bool held);
    // The fixtures of the batch set up ahead of their turn whose results are not yet handed
    // on; 0 when none is.
    int32_t get_ahead_count() const;

    // Request 2's form flags: score known once the results are processed.
    int32_t get_comp_fixtures_form() const;
    // The fixtures request 2 sends for the competition, from the results once they are
    // processed, else from the batch; their count.
    int32_t select_comp_fixtures(const ACTUAL_COMP &comp, ARRAY<const FIXTURE *, int16_t> &selected) const;
    // Every interest entry of the competition held by a manager playing on the client.
    void mark_comp_seen(const ACTUAL_COMP &comp, int16_t client_id);

    // Read by the match server and the tests.
    const DEL_STEP_ARRAY<FIXTURE *, int16_t, 100> *get_day_fixtures() const { return day_fixtures; }
    const DEL_STEP_ARRAY<RESULT *, int16_t, 50> &get_results() const { return results; }
    const ARRAY<ACTUAL_COMP *, int16_t> &get_day_comps() const { return day_comps; }
    const DEL_STEP_ARRAY<HUMAN_IMPORTANT_COMP *, int16_t, 20> &get_interests() const { return interests; }
    const DEL_STEP_ARRAY<VIEWED_FIXTURE *, int16_t, 10> &get_viewed_fixtures() const { return viewed_fixtures; }
    const QV_DATE &get_window_end() const { return window_end; }
    const QV_DATE &get_latest_kick_off() const { return latest_kick_off; }
    int16_t get_next_fixture() const { return next_fixture; }
    uint8_t get_background_play() const { return background_play; }

    // What a bench outside the game measures of the match day: the matches' set-up (the
    // sides' squads and the kick-off), their play, and the storing and processing of the
    // results (with any fixture that processing plays itself). The game sets none.
    void set_work_meters(WORK_METER *set_up, WORK_METER *play, WORK_METER *results)
    {
        set_up_meter = set_up;
        play_meter = play;
        results_meter = results;
    }

protected:
    // The stand-in of the headless tests hands its settled results to result processing
    // through these.
    void add_result(RESULT *result) { results.add(result); }
    void add_day_comp(ACTUAL_COMP *comp);
    // Empties the day's lists for a slot the stand-in settles.
    void start_stand_in_day();

private:
    using FIXTURE_BATCH = DEL_STEP_ARRAY<FIXTURE *, int16_t, 100>;

    class AHEAD_FIXTURES;

    FIXTURE_BATCH *collect_fixtures(const QV_DATE &from, const QV_DATE &to, FIXTURE_BATCH *target);
    // The match of the fixture set up from the copy, simulated when quick, at kick-off with
    // its match file written when full; none when it cannot be used.
    MATCH *set_up_match(const FIXTURE &fixture, FIXTURE &copy, const RANDOM_SEED &seed, bool quick);
    // The pending fixtures of the batch set up in order ahead of their turns, until as many
    // full matches as MATCH_WORKERS::ahead_matches wait or the batch ends, the full matches
    // handed to the match workers: each fixture's turn then hands its result on.
    void set_up_ahead();
    // A full match is held from the stopped phase: it is finished at its own turn first.
    static bool held_match_pending();
    // The next pending fixture's turn from the fixtures set up ahead: its result handed on
    // (none for a watched fixture's stand-in or a fixture not played). False when no
    // fixture set up ahead is pending.
    bool take_ahead(RESULT *&result);
    // The fixtures set up ahead and not handed on are dropped (a batch made again).
    void discard_ahead();
    void insert_interest(int32_t manager_id, ACTUAL_COMP *comp, uint8_t interest);
    void add_viewed_fixture(FIXTURE *fixture, HUMAN_NON_PLAYER &human, TEAM_BASE *team, uint8_t kind);
    void order_fixtures();
    VIEWED_FIXTURE *find_viewed(const FIXTURE &fixture) const;
    VIEWED_FIXTURE *find_watched_by(int32_t manager_id, VIEWED_FIXTURE_HUMAN **watcher) const;
    bool are_watchers_clear() const;
    void start_live_matches();
    void show_progress(const RESULT *result, int32_t step, int32_t count) const;
    void write_match_file(MATCH &match, bool snapshot_only) const;
    RESULT *finish_match(MATCH *match);
    // The entry's live session, played to its end, gives its result and statistics and
    // is removed. False without a session.
    bool finish_from_session(RESULT &entry, MATCH_STATS &stats);
    void process_running();
    void process_stopped();
    void empty_lists();
    void send_day_comps(const SELECT_SCREEN_INFO &request);
    void send_comp_to_show(MESSAGE &request, const SELECT_SCREEN_INFO &info);
    void send_comp_fixtures(MESSAGE &request, const SELECT_SCREEN_INFO &info);
    void send_reply(MESSAGE &reply, const SELECT_SCREEN_INFO &info);

    FIXTURE_BATCH *day_fixtures = nullptr;
    QV_DATE latest_kick_off;
    QV_DATE window_end;
    DEL_STEP_ARRAY<RESULT *, int16_t, 50> results;
    STEP_ARRAY<ACTUAL_COMP *, int16_t, 20> day_comps;
    int16_t next_fixture = 0;
    DEL_STEP_ARRAY<HUMAN_IMPORTANT_COMP *, int16_t, 20> interests;
    uint8_t results_processed = 1;
    DEL_STEP_ARRAY<VIEWED_FIXTURE *, int16_t, 10> viewed_fixtures;
    uint8_t background_play = 0;
    uint8_t live_match_watched = 0;
    // The live sessions of this batch were asked for (once per batch: a session that
    // cannot be opened must not start them again on every idle call).
    uint8_t live_matches_started = 0;
    int32_t played_count = 0;
    AHEAD_FIXTURES *ahead = nullptr;
    WORK_METER *set_up_meter = nullptr;
    WORK_METER *play_meter = nullptr;
    WORK_METER *results_meter = nullptr;
    // How deep the results' work is nested now: it is measured once, from the outermost.
    int32_t results_depth = 0;
    class RESULTS_SCOPE
    {
    public:
        explicit RESULTS_SCOPE(MATCHDAY_MANAGER &owner) : owner(owner)
        {
            if (owner.results_depth++ == 0 && owner.results_meter)
                owner.results_meter->begin_work();
        }
        ~RESULTS_SCOPE()
        {
            if (--owner.results_depth == 0 && owner.results_meter)
                owner.results_meter->end_work();
        }
        RESULTS_SCOPE(const RESULTS_SCOPE &) = delete;
        RESULTS_SCOPE &operator=(const RESULTS_SCOPE &) = delete;

    private:
        MATCHDAY_MANAGER &owner;
    };
};

// The match day, or null while it does not exist.
MATCHDAY_MANAGER *get_matchday_manager();
