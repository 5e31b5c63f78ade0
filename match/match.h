// One match as the match engine plays it, and everything it owns while it is played:
// the two balls, the stadium, the referee and two linesmen, two stretcher bearers, both
// sides, the statistics record handed on at the end, the event handler, the queue of
// tactic changes and the match's own random generator with its seed pair.
//
// A match is constructed, set up from a fixture (or read), prepared for kick-off once,
// then run until it is over. Time is counted in ticks, 320 to a match minute; positions
// are tenths of a yard on a pitch 750 across by 1,100 along, centre spot (375, 550);
// directions are whole degrees, 0 towards growing y and 90 towards growing x. Side 0 is
// the home side, 1 the away side.
#pragma once

#include "foundation/data_stream.h"
#include "foundation/del_array.h"
#include "foundation/qv_date.h"
#include "foundation/random.h"
#include "match/match_injury.h"
#include "match/tactic_change.h"
#include "platform/colour.h"

#include <cstdint>
#include <memory>

class ACTUAL_COMP;
class FIXTURE;
class MATCH_BALL;
class MATCH_EVENT_HANDLER;
class MATCH_LINESMAN;
class MATCH_PERSON;
class MATCH_PLAYER;
class MATCH_REFEREE;
class MATCH_STADIUM;
class MATCH_STATS;
class MATCH_STRETCHER_BEARER;
class MATCH_TEAM;
class STAGE_NAME;
class TEAM_BASE;

// One zone of the pitch's grid of 12 bands across by 18 along.
struct MATCH_ZONE
{
    static constexpr int32_t counter_count = 24;

    int32_t counters[counter_count] = {};
    int32_t centre_x = 0;
    int32_t centre_y = 0;
};

// What a match played from a fixture is: kinds 1 to 3 are particular competitions, 4 the
// home team's league, 5 another competition of its nation.
namespace competition_categories {
constexpr int32_t none = 0;
constexpr int32_t major_tournament = 1;
constexpr int32_t champions_league = 2;
constexpr int32_t friendly = 3;
constexpr int32_t home_league = 4;
constexpr int32_t home_nation = 5;
} // namespace competition_categories

namespace tie_kinds {
constexpr uint8_t single = 0;
// A further match between the two teams in the competition follows within 61 days.
constexpr uint8_t first_leg = 1;
constexpr uint8_t second_leg = 2;
} // namespace tie_kinds

// Bits of the state word. The transitions write whole values made of them.
namespace match_states {
constexpr uint32_t break_time = 0x1;
constexpr uint32_t abandoned = 0x4;
constexpr uint32_t finished = 0x8;
constexpr uint32_t normal_time = 0x10;
constexpr uint32_t extra_time = 0x20;
constexpr uint32_t first_half = 0x40;
constexpr uint32_t second_half = 0x80;
constexpr uint32_t ball_in_play = 0x200;
constexpr uint32_t timed_play = 0x20000;
constexpr uint32_t shoot_out = 0x40000;
constexpr uint32_t golden_goal = 0x1000000;
constexpr uint32_t over = 0x4000000;
} // namespace match_states

// The fixture's rule flags.
namespace match_rules {
constexpr int32_t extra_time_when_level = 0x1;
constexpr int32_t shoot_out_when_level = 0x2;
constexpr int32_t away_goals_after_normal_time = 0x4;
constexpr int32_t away_goals_after_extra_time = 0x8;
constexpr int32_t shoot_out_when_level_too = 0x10;
constexpr int32_t golden_goal = 0x20;
constexpr int32_t smaller_side_value_when_level = 0x40;
constexpr int32_t short_extra_time = 0x80;
constexpr int32_t side_value_decides = 0x100;
} // namespace match_rules

// Why abandon_match ended a match.
namespace abandon_reasons {
constexpr uint8_t none = 0;
constexpr uint8_t awarded_to_away = 1;
constexpr uint8_t awarded_to_home = 2;
constexpr uint8_t weather = 3;
constexpr uint8_t other = 4;
} // namespace abandon_reasons

class MATCH : public DATA_STREAM_CLIENT
{
public:
    // The match file's version as written; older files than the lowest read are refused.
    static constexpr int16_t file_version = 105;
    static constexpr int16_t lowest_read_version = 100;
    // The data version of a match made by this program.
    static constexpr uint16_t data_version_now = 105;
    static constexpr int32_t injury_slots = 100;
    static constexpr int32_t imposed_limit = 50;
    static constexpr int32_t zone_columns = 12;
    static constexpr int32_t zone_rows = 18;
    static constexpr int32_t tick_mark_count = 64000;
    // A first-leg score beyond this is no score.
    static constexpr uint8_t highest_first_leg_score = 127;
    // A further fixture within this many days of today makes this match a first leg.
    static constexpr int16_t return_fixture_days = 61;
    // The figure every competition gives while too few matches are rated.
    static constexpr int32_t unrated_average = 680;

    // An empty match: no competition, no members, weather 0, 0, 3, 0; with the snapshot
    // flag set-up writes the pre-match snapshot of a match played in full.
    explicit MATCH(bool snapshot = false);
    // Frees the members, the statistics, the queued changes and the event handler.
    ~MATCH() override;
    MATCH(const MATCH &) = delete;
    MATCH &operator=(const MATCH &) = delete;

    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    // Fills the match from the fixture and the seed pair; set-up draws nothing the play
    // depends on. A match set up again first frees what it had. When memory runs out the
    // set-up stops where it is and the match is not usable.
    void setup_from_fixture(const FIXTURE &fixture, const RANDOM_SEED &seed_pair, bool quick, bool full_engine);
    // Deletes the stadium, the balls, the sides, the stretcher bearers, the linesmen and
    // the referee, each only when present.
    void release_members();
    // Set up whole: every member exists, and a match played in full has its tick marks
    // and zone grid.
    bool is_usable() const { return usable != 0; }

    // Makes the match ready for the loop; a match that is not usable is left alone with a
    // warning.
    void prepare_kick_off(int32_t argument, bool events_wanted);
    // Plays ticks of a prepared match and answers how many absolute ticks it played; a
    // match that is not usable plays none, with a warning.
    int32_t run(int32_t mode, int8_t period, int8_t first, int8_t second, int32_t stop_tick);

    // Once per absolute tick: both sides bring their players on the pitch up to date.
    void refresh_players_once_per_tick();
    // The smaller bound plus a draw of the difference: never the larger bound.
    int32_t random_between(int32_t a, int32_t b);
    // The side defending the goal line y = 0 in the current period, and the other.
    MATCH_TEAM *get_side_defending_low_end() const { return attacking_high_team; }
    MATCH_TEAM *get_side_defending_high_end() const;
    bool is_flag_0x400_set() const { return (state_flags & 0x400) != 0; }
    bool is_quick_simulation() const { return quick_simulation != 0; }

    // What set-up asks of the match day's bookkeeping.
    int32_t get_competition_category() const;
    bool has_return_fixture() const;
    // The team's predicted place in the competition, counted from 1; -1 without the
    // competition, its statistics, the team's entry or a prediction.
    int32_t get_predicted_position(const TEAM_BASE *team_record, const ACTUAL_COMP *comp) const;
    // The weather of the fixture's ground; left as it was without the weather process.
    void set_up_weather();
    // The store's average match rating for this match's pool, times 100 rounded toward
    // zero; 680 while too few games are rated or without the store.
    int32_t get_average_rating() const;
    // The kits of the two sides and the officials; every side keeps its first kit yet.
    void resolve_kit_clash() {}
    // The pre-match snapshot of a match played in full; nothing is written yet.
    void write_snapshot() {}

    // Numbers the club's squad for this match's squad size when the team still needs its
    // numbers; false, nothing done, when it does not (or nothing can number it).
    bool assign_squad_numbers(TEAM_BASE *team_record);

    // The list of players whose action was set from outside; false (the list unchanged)
    // when it holds fifty already.
    bool add_imposed_player(MATCH_PLAYER *player);
    void remove_imposed_player(const MATCH_PLAYER *player);

    uint8_t started = 0;
    uint16_t data_version = data_version_now;
    uint8_t quick_simulation = 0;
    uint8_t full_engine = 0;
    uint8_t snapshot_wanted = 0;
    // Players in each side's list: 11 and the substitutes the rule allows.
    uint8_t list_size = 11;
    QV_DATE date;
    ACTUAL_COMP *competition = nullptr;
    int32_t competition_code = -1;
    int32_t parent_competition_code = -1;
    STAGE_NAME *stage_names[3] = {};
    uint8_t substitution_rule = 0;
    int32_t fixture_value = 0;
    int32_t rule_flags = 0;
    uint8_t tie_kind = tie_kinds::single;
    uint8_t no_rivalry_fixture = 0;
    int16_t competition_value = 0;
    int32_t competition_figure = 0;
    int32_t competition_kind = competition_categories::none;
    // Wind strength, weather kind, temperature (signed) and a fourth byte.
    uint8_t weather[4] = {0, 0, 3, 0};
    int16_t wind_direction = 0;
    int16_t second_direction = 0;
    int32_t exertion_modifier = 0;
    int32_t conditions_modifier = 0;
    // The ball in play and the spare one kicks are tried on.
    MATCH_BALL *balls[2] = {};
    MATCH_LINESMAN *linesmen[2] = {};
    MATCH_REFEREE *referee = nullptr;
    MATCH_STADIUM *stadium = nullptr;
    MATCH_STRETCHER_BEARER *stretcher_bearers[2] = {};
    MATCH_TEAM *teams[2] = {};
    MATCH_STATS *stats = nullptr;
    uint8_t derby = 0;

    // The absolute tick counter, and the tick players were last brought up to date at.
    int32_t now = 0;
    int32_t refreshed_tick = -1;
    MATCH_TEAM *attacking_high_team = nullptr;
    MATCH_PLAYER *ball_player = nullptr;
    MATCH_PLAYER *set_piece_taker = nullptr;
    MATCH_PLAYER *goalkeepers[2] = {};
    int32_t ball_x = 375;
    int32_t ball_y = 550;
    int32_t ball_z = 0;
    MATCH_PLAYER *imposed_players[imposed_limit] = {};
    int32_t imposed_count = 0;
    MATCH_INJURY injuries[injury_slots];
    COLOUR official_colours[2] = {COLOUR(0), COLOUR(0)};
    uint8_t events_on = 0;
    DEL_STEP_ARRAY<TACTIC_CHANGE *, int16_t, 10> tactic_changes;
    RANDOM_SEED seed;
    RANDOM random;
    int32_t kick_off_argument = -1;

    // The two teams by their table indexes, as the match file keeps them.
    int32_t home_team_index = -1;
    int32_t away_team_index = -1;

    const MATCH_ZONE *get_zone(int32_t column, int32_t row) const;
    const int32_t *get_tick_marks() const { return tick_marks.get(); }
    MATCH_EVENT_HANDLER *get_event_handler() const { return event_handler.get(); }

    // ---- The periods of the match, its end, abandonment and the ratings ----

    // The period transitions the loop and the quick simulation call when a period ends:
    // each decides what comes next from the scores, the rule flags and the tie kind,
    // writes the next state word, arms the clock and at the end writes both result codes.
    void end_first_half();
    void end_normal_time();
    void end_extra_time_first_half();
    void end_extra_time();
    void end_shoot_out();
    // Once per tick of timed play while no side holds a pending goal: 0 while the match
    // goes on, else why it ended (abandon_reasons).
    uint8_t abandon_match();
    // The match minute shown for a clock value, clamped to the period being played.
    int32_t get_minute(int32_t clock_value) const;
    int32_t get_minutes_remaining() const;
    // 1 and 2 the halves, 3 and 4 the halves of extra time, 5 otherwise.
    int32_t get_period_number() const;
    // At the end of a match, in this order: each player's mark and the man of the match,
    // then one rating per side for its manager and the side.
    void rate_players();
    void rate_teams();
    // A side's rating from its players' marks weighted by their minutes, the players'
    // statistics settled first: less at the side's own ground, more away from it.
    int32_t compute_side_rating(int32_t side);
    // Completes at once the exits of injured players still on their way off; the
    // treatment exits are not plotted yet, so there is nothing to complete.
    void complete_treatment_exits() {}

    // A side's total and the away goals of the away-goals rule: in a second leg the home
    // side's away goals are its first-leg goals, the away side's its goals in this match.
    int32_t get_total(int32_t side) const;
    int32_t get_away_goals(int32_t side) const;

    // ---- Goals, injuries and the quick simulation ----

    // Books a goal for the scoring side (0 home, 1 away): the score, the conceding
    // goalkeeper and the players' ratings, and in the quick simulation the scorer (the
    // shooter), a penalty one time in thirty, the goal log, the incident and the assist.
    // Answers whether the scoring side leads on aggregate.
    bool book_goal(int32_t scoring_side, bool disallowed);
    // Logs an injury in the next of the hundred slots; later ones are not kept.
    void record_injury(int32_t person_index, uint8_t injury_code, uint8_t severity);
    // Decides the match minute by minute from the quick-simulation minute to its end, then
    // rates it; a finished match only runs the end steps.
    void quick_simulate();
    // One chunk of up to nine minutes, the period end it reaches and the managers' review;
    // false once the match is decided.
    bool play_quick_chunk();
    // An attack of the side (0 home, 1 away): its count, and the momentum, which grows by 5
    // with each home attack in a row, falls by 5 with each away one, and turns back to 0
    // when the other side attacks.
    void record_quick_attack(int32_t side);

    // The state word (match_states bits).
    uint32_t state_flags = 0;
    // The match time in ticks: it stands still in breaks while the absolute tick runs on.
    int32_t clock = 0;
    // Absolute ticks: the end of the period being played and the kick-off after a break.
    int32_t period_end_tick = 14400;
    int32_t break_end_tick = 0;
    int32_t stoppage_ticks = 0;
    int32_t injury_minutes_shown = -1;
    uint8_t stoppage_announced = 0;
    int32_t quick_minute = 0;
    int32_t quick_period_end_minute = 45;
    uint8_t period_end_minute = 0;
    // A goal fell in the period being played under the golden-goal rule.
    uint8_t golden_goal_scored = 0;
    int32_t treatment_hold_tick = 0;
    int32_t possession_share = 5000;
    int32_t kick_off_number = 1;
    MATCH_TEAM *kick_off_side = nullptr;
    // The side that kicked off the first half: the second half is the other side's.
    MATCH_TEAM *first_kick_off_side = nullptr;
    // A player waiting to leave the pitch after treatment.
    MATCH_PLAYER *waiting_player = nullptr;
    MATCH_TEAM *pending_goal_side = nullptr;
    uint8_t goal_flag = 0;
    uint8_t goal_scored_flag = 0;
    MATCH_PLAYER *last_toucher = nullptr;
    // Shared by both sides: a momentum comment comes at most once in 960 ticks.
    int32_t last_momentum_comment_tick = -1;
    MATCH_PLAYER *man_of_the_match = nullptr;
    int32_t injury_count = 0;
    // The quick simulation's swing between the sides: positive while the home side has had
    // the last attacks, negative for the away side.
    int16_t quick_momentum = 0;
    uint8_t sent_off_flags[2] = {};
    // The shooter of the last shot and the maker of the goal's pass.
    MATCH_PLAYER *shooter = nullptr;
    MATCH_PLAYER *assist_maker = nullptr;
    // The side that takes the first kick of a shoot-out: 0 home, 1 away.
    int32_t first_kicker_side = 0;
    int32_t first_half_stoppage = 0;

private:
    // The parts of the quick simulation: one chunk of minutes, one minute, the shoot-out
    // and the end steps.
    bool play_quick_minute();
    bool play_quick_chance(MATCH_TEAM &attacker, MATCH_TEAM &defender);
    void play_quick_shoot_out();
    void end_quick_golden_goal(int32_t winner);
    void run_quick_end_steps();
    void ask_managers_for_changes(int32_t reason);
    // The sides and players the period state names, when they go with the sides.
    void forget_period_links();
    // What every transition and the abandonment share.
    void store_period_end_minute();
    void reset_in_play_state();
    void place_ball_on_centre_spot();
    void complete_pending_exit();
    void hold_treatment_until_now();
    void consider_changes_at_break();
    void flip_kick_off_side();
    void prepare_sides_for_period(int32_t goals_point);
    void flag_active_persons();
    void arm_extra_time();
    void raise_match_event(int32_t event_id);
    // Both sides' goals at one of the period points, condition recovery and walking off.
    void close_sides(int32_t goals_point);
    void finish_golden_goal();
    void write_result_codes(uint8_t home_code, uint8_t away_code);
    // Who is favoured on away goals when the totals are level and the rule counts them:
    // 0 home, 1 away, -1 neither.
    int32_t get_away_goals_favourite(int32_t rule_flag) const;
    void decide_result(uint8_t win_code, int32_t favoured);
    void award_match(int32_t side);
    void end_abandoned_match();

private:
    bool create_members();
    void take_side(int32_t side, const TEAM_BASE *team_record, uint8_t first_leg_score, uint8_t rank);
    void set_rivalry(const FIXTURE &fixture);
    bool allocate_play_memory();
    // The exertion and conditions modifiers from the temperature and the playing conditions.
    void set_weather_modifiers();

    uint8_t usable = 0;
    std::unique_ptr<MATCH_EVENT_HANDLER> event_handler;
    // Only a match played in full has them.
    std::unique_ptr<MATCH_ZONE[]> zones;
    std::unique_ptr<int32_t[]> tick_marks;
};
