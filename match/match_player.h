// One footballer in one match: a figure on the pitch with a copy of the player's
// attributes and the bookkeeping his decisions and actions share. Each side owns
// twenty-three, squad places 0-22; places 0-10 start on the pitch.
#pragma once

#include "database/persons/playing_data.h"
#include "match/match_actions.h"
#include "match/match_person.h"
#include "match/match_stats.h"

#include <cstdint>

class MATCH_TEAM_STATS;
class TEAM_BASE;

// Where a player of the match is; leave_match takes the same numbers as its reasons, 6
// being a substitution while he is hurt, which leaves him substituted (5).
namespace pitch_statuses {
constexpr uint8_t on_pitch = 1;
constexpr uint8_t sent_off = 2;
constexpr uint8_t off_injured = 3;
constexpr uint8_t injured_on_pitch = 4;
constexpr uint8_t substituted = 5;
constexpr uint8_t substituted_injured = 6;
// A state the decisions count with the players on the pitch.
constexpr uint8_t on_pitch_held = 7;
constexpr uint8_t on_bench = 8;
} // namespace pitch_statuses

// A player's rating flags, kept in his statistics record beside his mark.
namespace rating_flags {
constexpr uint8_t out_of_position = 0x1;
constexpr uint8_t far_out_of_position = 0x2;
constexpr uint8_t somewhat_out_of_position = 0x4;
constexpr uint8_t upset_at_substitution = 0x8;
constexpr uint8_t after_match_roll = 0x10;
} // namespace rating_flags

// The action codes the engine itself tests.
namespace player_actions {
constexpr int32_t step_back_to_take_set_piece = ME_STEP_BACK_TO_TAKE_SET_PIECE;
constexpr int32_t step_up_to_take_set_piece = ME_STEP_UP_TO_TAKE_SET_PIECE;
constexpr int32_t get_treatment_off_field = ME_GET_TREATMENT_OFF_FIELD;
} // namespace player_actions

// The values one on-ball decision draws and works out at its start and shares with the
// option scores it weighs.
struct ON_BALL_VALUES
{
    int32_t pace_roll = 0;
    int32_t decisions_roll = 0;
    int32_t technique_roll = 0;
    int32_t dribble_roll = 0;
    int32_t anticipation_roll = 0;
    int32_t creativity_roll = 0;
    uint8_t must_clear = 0;
    uint8_t shoot_out = 0;
    uint8_t facing_out = 0;
    uint8_t keeper_beaten = 0;
    uint8_t round_keeper = 0;
    int32_t goal_distance = 0;
    int32_t pressure_value = 0;
    // The run: its score, its target, the man taken on, and the score after the space
    // search (the floor of a take-on).
    int32_t run_score = 0;
    int32_t run_x = 0;
    int32_t run_y = 0;
    uint8_t beating = 0;
    int32_t saved_run_score = 0;
    // The run he is on is kept: the decision is made.
    uint8_t run_kept = 0;
    // The rest of the frame: what the ball came as, the goal and keeper seen from the
    // ball, the other scores, and the goalkeeper's holding time.
    uint8_t overhead = 0;
    uint8_t penalty = 0;
    uint8_t keeper_off_line = 0;
    int32_t goal_angle = 0;
    int32_t keeper_angle = 0;
    // The distance to the keeper the shot weighs, 10000 while no shot was weighed.
    int32_t keeper_distance = 10000;
    uint8_t shot_considered = 0;
    int32_t shot_score = 0;
    int32_t pass_score = 0;
    int32_t hold_up_score = -100;
    int32_t turn_score = -100;
    uint8_t keeper_holding = 0;
    uint8_t keeper_waiting = 0;
    // His control of the ball as the call found it, and the team-mate the proposed kick
    // is for.
    int32_t start_possession_score = 0;
    MATCH_PLAYER *receiver = nullptr;
    // The shot as it is weighed: a close-range chance, a chip at it, the rolled accuracy,
    // how hard it is (lower is better), its length with the angle, and the shot struck at
    // the proposed kick's target instead; the post a curled effort goes for and its foot.
    uint8_t close = 0;
    uint8_t chip_chance = 0;
    int32_t shot_accuracy = 0;
    int32_t difficulty = 0;
    int32_t shot_length = 0;
    uint8_t shot_at_pass_target = 0;
    int32_t curl_target_x = 0;
    uint8_t curl_left_foot = 0;
};

// One decision of a player: where to, how fast, with what action.
struct DECISION
{
    int32_t x = -1;
    int32_t y = -1;
    int32_t speed = 0;
    int32_t detail = 0;
    int32_t action = 0;
    int32_t tick = 0;
    int32_t decided_at_tick = 0;
    int32_t move_flags = 0;
    int8_t mark_index = -1;
    int8_t opponent_index = -1;
    int8_t second_opponent_index = -1;
};

class MATCH_PLAYER : public MATCH_PERSON
{
public:
    // Squad places 0-22: a side's list of match players and the per-team-mate tables.
    static constexpr int32_t squad_places = 23;

    // ---- Action codes ----

    // The code's name as listed; "UNKNOWN ACTION" for any other number.
    static RAW_STRING get_action_name(uint32_t code);
    // The decision marks the opponent its mark index names.
    static bool is_marking_code(DECISION record);

    // ---- Small queries and rolls ----

    // Puts him at the point facing the direction and brings his movement up to date.
    void place_at(int32_t at_x, int32_t at_y, int16_t facing);
    int16_t direction_to_player(const MATCH_PLAYER &other) const;
    bool get_has_ball() const { return has_ball != 0; }
    bool get_is_intended_receiver() const { return is_intended_receiver != 0; }
    // The wide channels, as seen by a player attacking towards either end.
    bool is_in_left_channel() const;
    bool is_in_right_channel() const;
    bool get_own_side_in_possession() const { return own_side_in_possession != 0; }
    // He decides again from the tick (its mark raised); without hold he may decide
    // earlier.
    void set_next_decision(int32_t tick, bool hold);
    MATCH_PLAYER *get_nearest_opponent();
    int32_t get_opponents_near();
    bool is_defensive_position() const { return (position_flags & 0xF) != 0; }
    bool is_defender() const { return (position_flags & 0x6) != 0; }
    bool is_central_defender() const { return (position_flags & 0x6) && (position_flags & 0x700); }
    bool is_central_midfielder() const { return (position_flags & 0x38) && (position_flags & 0x700); }
    bool is_attacking_position() const { return ((position_flags | alt_position_flags) & 0x60) != 0; }
    bool is_midfielder() const { return (position_flags & 0x38) != 0; }
    // Each a draw below his match value of the attribute plus a margin; one draw each
    // (two for work rate), whatever the bound.
    int32_t roll_agility() const { return random(agility); }
    int32_t roll_anticipation() const { return random(match_anticipation + 2); }
    int32_t roll_decisions() const { return random(match_decisions + 5); }
    int32_t roll_off_the_ball() const { return random(match_off_the_ball + 2); }
    int32_t roll_flair() const;
    int32_t roll_positioning() const { return random(match_positioning + 10); }
    int32_t roll_creativity() const { return random(match_creativity + 2); }
    int32_t roll_work_rate() const;
    int32_t roll_strength() const { return random(match_strength + 2); }
    int32_t roll_finishing() const { return random(match_finishing + 2); }
    int32_t roll_technique() const { return random(match_technique + 2); }
    int32_t roll_dribbling() const { return random(match_dribbling + 2); }
    int32_t roll_injury_proneness() const { return random(match_injury_proneness + 2); }

    // The person's byte 13-18 as the figure copied it (10 without a person).
    int32_t get_person_byte(int32_t number) const
    {
        // The figure keeps the person's bytes 16, 14, 17, 18, 15 and 13 in that order.
        static constexpr int32_t places[] = {5, 1, 4, 0, 2, 3};
        return number >= 13 && number <= 18 ? personal_attributes[places[number - 13]] : 0;
    }

    // ---- Match values and the skills built on them ----

    // The match value of a playing-data byte under the flags: the byte blended with his
    // ability, scaled, and cut by his form terms of the day; at least 1 before a blend
    // with the captain's own value.
    int32_t compute_match_attribute(int32_t index, uint32_t flags) const;
    // The byte itself, or for a technical byte (12-36) its blend with his ability, his
    // form term (0x40000) or the mean of both (0x80000). Inline: every match value starts
    // from it.
    static constexpr int32_t first_technical_byte = 12;
    static constexpr int32_t last_technical_byte = 36;
    int32_t get_attribute_value(int32_t index, uint32_t flags) const
    {
        const int32_t value = playing_data.get_item(index);
        if (index < first_technical_byte || index > last_technical_byte)
            return value;
        if (flags & 0x80000)
            return (2 * value + form_term / 2 + current_ability / 2) / 10;
        if (flags & 0x40000)
            return (2 * value + form_term) / 10;
        return (2 * value + current_ability) / 10;
    }
    int32_t get_shot_accuracy(int32_t distance, bool roll) const;
    int32_t get_kick_accuracy(bool roll, int32_t code) const;
    int32_t get_dribble_speed() const;
    int32_t get_slow_dribble_speed() const;
    // The speed he gets into position at, a restart's spot among them: a cruise while his
    // side chases the game, else a jog.
    int32_t get_positioning_speed() const;
    // Whether he can strike the ball towards the point, and with which foot (0 the
    // right-footed side of the test, 1 the left).
    bool check_striking_foot(int32_t to_x, int32_t to_y, int32_t *foot) const;

    // ---- Form terms ----

    // The form terms and every match value; refresh 0 at set-up and on a change of
    // confidence or coming on, 1 from the periodic upkeep (the pitch values only).
    // A pass that refreshes a side's players one after another may keep the captain's own
    // values for the refresh's blend: they stand until the captain himself is refreshed,
    // when the pass forgets them (captain back to none).
    struct CAPTAINS_VALUES
    {
        const MATCH_PLAYER *captain = nullptr;
        int32_t values[6] = {};
    };
    void compute_match_attributes(uint8_t refresh, CAPTAINS_VALUES *kept = nullptr);
    void compute_motivation(bool rebuild);
    void compute_nerves();
    void compute_unfamiliarity();
    // Takes his tactic position's flags and instructions and the side's instruction words.
    void apply_player_instructions();

    // His own fields (ratings outside 0-20 written and read back as 1), then the figure's.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    // Fills his squad place from the person the manager chose, or empties it.
    void setup_from_person(MATCH *new_match, uint8_t squad_place, PERSON *new_person, uint16_t flags,
                           uint16_t alt_flags, const TEAM_BASE *team_record);
    // The kind byte of the person's current contract when it is with the club of this
    // player's team; 255 otherwise.
    uint8_t get_contract_kind(PERSON *person) const;
    // His club totals, season statistics and two ratings for his side; for a national
    // side his international goals and caps. A friendly, or a player without statistics,
    // leaves the totals unknown and takes the default rating for both ratings.
    void copy_person_statistics(PERSON *person);
    // The display figures of his season: average rating, recent form, appearances,
    // goals, club totals 0, 5, 4 and 3, statistics 2 and 29 (-1000 where not known).
    // Sides and matches that keep no season figures, and players without statistics,
    // show the store's average rating as both ratings.
    void set_up_season_figures(PERSON *person);
    // The per-match set-up of his squad place: places 0-10 start on the pitch, the rest on
    // the bench; his statistics record takes his person.
    void setup_for_match(MATCH *new_match, uint8_t squad_place, bool first_side);

    // ---- Deciding and acting ----

    // The one door to his next decision: the marks he holds are settled, a man on the ball
    // waits until his decision is due, violent conduct may break out at a stoppage, and
    // the rest goes to the routine for his situation. Think never commits the decision.
    void think();
    // Carries his decision out: the foul judgement and reactions, a dribble past a man, the
    // spotlight and a set-piece taker's step up; then the action itself and the commit. A
    // code with nothing to carry it out is warned of and left as it was.
    void action();
    // An assault or an angry run at a man at a stoppage; true when he chose one.
    bool decide_violent_conduct();
    // The routines think hands the decision to; until each is worked out the decision
    // stays as it stands.
    void decide_on_ball(uint8_t play_chosen_kick);
    // Where he stands and which role he takes while play waits for a restart: the side's
    // stay-back count, the keeper's place, the roles of the restart's kind, then keeping
    // onside, the speed and the restart's distance. It runs again every tick.
    void decide_set_piece_position();
    // The points the roles share: a point n in front of the goal line he attacks or
    // defends; a marking point on a man (midway between where he is and where he runs,
    // moved towards the centre of the own goal line); a central point drawn between a goal
    // line and halfway; the spot moved towards the own goal's centre.
    int32_t in_front_of_attacked_line(int32_t n) const;
    int32_t in_front_of_own_line(int32_t n) const;
    void get_marking_point(const MATCH_PLAYER &man, int32_t n, int32_t &out_x, int32_t &out_y) const;
    void draw_centre_point(int32_t line, int32_t a, int32_t b, int32_t &out_x, int32_t &out_y) const;
    void get_spot_towards_own_goal(int32_t n, int32_t &out_x, int32_t &out_y) const;
    // The ball is coming to him: he plays it at his feet, goes to meet it (early, to beat
    // an interceptor or the opposing keeper), or waits; the match's receiver is claimed
    // where the ball is his to take.
    void decide_as_receiver();
    // The decision of an outfield player neither on the ball nor receiving it: the first
    // situation, in their order, that decides; every decision but the two early ball ones
    // keeps the distance a restart asks.
    void decide_off_ball();
    // The think of a goalkeeper neither on the ball nor receiving it, and of the keeper
    // facing a kick in a shoot-out: the first of his rules, in their order, that decides.
    void decide_goalkeeper();
    // The stabbed kick of a lunge: a shot when it goes in or is taken near the goal, else a
    // loose ball he is to receive.
    void lunge_shot();
    // The rebound of a save not held (from_hands: a ball he already had), played away from
    // the goal as his handling allows.
    void parry_ball(int32_t from_hands);
    // Which of twenty turns a keeper reads a man's run on, by the clock and the two men's
    // identity numbers: summed wide, so that large numbers cannot overflow.
    static int32_t get_reading_turn(int32_t now, int32_t first_id, int32_t second_id);
    // The restart's taker (a shoot-out's kicker, decides set for a kick that can settle
    // it) is placed, turned and put on the ball with the flags of his restart, waits a
    // while over it and steps back to his run-up; a kick-off pass is played at once.
    void prepare_set_piece(uint8_t decides);
    // The taker's wait over the ball: his next decision comes 16 to 16 + 8 x 17 ticks on,
    // shorter as his mentality rises, cut when he is hurried (or, booked, by a nonzero
    // decisions roll); a throw-in's bound is drawn first. The answer is a draw below 20
    // for each 8 ticks the wait falls short of 80 (none or less past it).
    int32_t draw_restart_wait(bool throw_in, bool hurry);
    // Starts his run to the point, with no facing set at its end.
    void move_to(int32_t to_x, int32_t to_y, int32_t run_speed, int32_t flags);
    // He decides again after the ticks and not before; flag 1 stops him where he stands,
    // flag 2 ends his plot's action.
    void postpone_decision(int32_t ticks, int32_t flags);
    // His two announced ball contacts, each counted on its tick's mark (0 none).
    void announce_contact_ticks(int32_t first, int32_t second);
    void clear_contact_ticks();
    // Takes back, once, the count his mark holds on the man he marks.
    void release_counted_mark();
    // The team-mate whose job he has taken over is let go once the cover is no longer
    // needed; letting go gives him back his own position and marker target.
    void check_covering_link();
    void release_cover();
    // Near enough to where he is wanted to be let go of it: within 150 while his side has
    // the ball, within 100 with the ball more than 400 from his goal, within 50 unless the
    // ball is in his own area.
    bool is_near_enough_to_let_go(int32_t distance) const;
    // In a running period he may take the ball over as its receiver: a throw to his side,
    // an upfield clearance to a central forward, a team-mate's kick into space or a loose
    // ball near the goal he attacks. True when he did and decided as its receiver.
    bool take_over_ball_in_play();
    // He goes for the ball's point (the decision's target) misjudging it when the ball is
    // high and fast and a roll below extra_bound is 0: each coordinate moves by up to the
    // reach either way, kept on the pitch.
    void misjudge_target(int32_t reach, int32_t extra_bound);
    // An opponent by his place in his side's list of twenty-three; none for a place out
    // of range or a man not on the pitch (one lying hurt on it is).
    MATCH_PLAYER *get_opponent_at(int32_t index) const;
    // Whether running at the speed strains him (he is hurt and his decision committed);
    // the top speed he is measured against is the caller's. A man running with the ball
    // loses it first.
    bool check_sprint_strain(int32_t run_speed, int32_t top_speed, bool with_ball = false);
    // He loses the ball he is running with: it runs on ahead of him, roughly his way, and
    // he is the man it is for.
    void miscontrol_while_running(int32_t value);
    // The draw below his decisions the handlers share this action.
    int32_t decision_roll = 0;
    // Brings him onto his plot at the current tick, with his distance to the ball, the
    // match's nearest man to it and whether he stands goal-side of it.
    void move_step();
    // The per-tick upkeep of a player on the pitch: every 80 ticks his condition, temper
    // and pitch values; every tick the soft rating ceiling, goal-side and standing.
    void periodic_upkeep(int32_t reference_y);
    // Moves him to the zone-grid cell he stands in (players on the pitch only).
    void update_zone_cell();
    // Takes him out of the zone-grid cell he is listed in.
    void leave_zone_cell();
    // How far from the spot his run towards it ends after the ticks.
    int32_t estimate_reach_distance(int32_t spot_x, int32_t spot_y, int32_t ticks) const;
    // He plays towards the far goal line while his side defends the near one.
    void update_attack_direction();
    // The side's operations on each of its players. Before kick-off he takes his side's
    // direction of play and his tactic position; at a period's start his tactic position
    // again (its position flags, instructions and set-piece words, as a change of tactic
    // gives them).
    void prepare_for_kick_off()
    {
        update_attack_direction();
        refresh_position_flags();
    }
    void refresh_position_flags() { apply_player_instructions(); }
    // At a break: part of his condition back, never above where he started; with
    // record_first his record keeps his condition before it and his time out of position
    // is brought up to date.
    void recover_condition(int32_t units, bool record_first);
    // The percentage change of his adjustable figure, which a goal or a foul spreads over
    // his side: his temper, scaled by the percentage.
    void change_figure_percentage(int32_t percent) { raise_temper(percent); }
    // The incident he was part of is over: the goal handling's mark of his part in it goes.
    void reset_incident() { involved = 0; }
    // ---- Where he stands for his side's shape ----

    // His tactic's point for the grid cell the reference point falls in, for his side with
    // or without the ball, the row bent by the state of the game; own_role keeps a man who
    // covers a team-mate on his own position's grid. A cover whose team-mate has left the
    // play is chosen anew here.
    void get_formation_point(int32_t ref_x, int32_t ref_y, int32_t &out_x, int32_t &out_y, uint8_t in_possession,
                             uint8_t own_role);
    // Where he should stand for the reference point: his formation point bent by his role,
    // his mentality, the restart, the ball player and the lines, with a little jitter;
    // no_depth_cap lifts a defender's cap on going beyond his own line.
    void tactical_position_for(int32_t ref_x, int32_t ref_y, int32_t &out_x, int32_t &out_y, uint8_t in_possession,
                               uint8_t own_role, uint8_t no_depth_cap);
    // Whether he plays as if his side has the ball this tick; kept and answered.
    uint8_t update_own_side_in_possession();
    // 1-20: the mentality his instructions give him (20 on the counter-attack).
    int32_t get_mentality_level() const;
    // His place among those told to stay back at the current restart; -1 none.
    int32_t get_stay_back_rank() const;
    // The opponent he picks to mark when his manager names none: the man in the facing
    // position, wide men by their own pairings; none for a goalkeeper, and none for a back
    // left to cover when three central attackers face two central defenders.
    MATCH_PLAYER *choose_marking_target();
    // He is his side's deepest man; with level, he stands within 50 of that man's y.
    bool is_deepest_player(bool level) const;
    // Counts a pass to the receiver (none: no pass) and ranks his team-mates by the passes
    // he has given them, most first, himself last; the first call lists the side's
    // twenty-three.
    void sort_pass_partners(const MATCH_PLAYER *receiver);
    // He is in danger on the ball and should get rid of it.
    bool must_clear_ball();
    // Where the ball he is about to kick goes: the match's kick takes the best candidate,
    // true when its score is above 0. The restart kicks come first (an injury throw ends
    // the choice at once), then the kicks into space, then unless into_space_only the
    // passes to his team-mates.
    bool choose_kick_target(bool into_space_only);
    // His distance from the ball at his feet to the figure.
    int32_t ball_distance_to(const MATCH_PERSON &other) const;
    int32_t get_match_decisions() const { return match_decisions; }
    int32_t get_match_rushing_out() const { return match_rushing_out; }
    int32_t roll_crossing() const { return random(match_crossing + 2); }
    int32_t roll_corners() const { return random(match_corners + 2); }
    bool passes_direct() const { return (instructions & 0x8) || ((instructions & 0x1) && (team_instructions & 0x4)); }
    bool passes_long() const { return (instructions & 0x10) || ((instructions & 0x1) && (team_instructions & 0x8)); }
    bool plays_through_balls_often() const { return (instructions2 & 0x200) != 0; }
    bool crosses_often() const { return (instructions & 0x2000000) != 0; }
    bool aims_crosses_mixed() const { return (instructions & 0x20000000) != 0; }
    bool aims_crosses_near_post() const { return (instructions & (0x20000000 | 0x40000000)) != 0; }
    bool aims_crosses_far_post() const { return (instructions & (0x20000000 | 0x80000000)) != 0; }
    bool aims_crosses_centre() const { return (instructions & 0x20000000) || (instructions2 & 0x1); }

    // ---- Going at goal ----

    // Whether he is clear through on goal: level with or racing the last defender, the
    // goal ahead, more than 120 away and nobody able to get back; excluded is left out of
    // the opponents, and a man beyond whom he would be his side's foremost counts as level.
    bool is_through_on_goal(int32_t margin, const MATCH_PLAYER *excluded, bool ignore_pressure, bool ignore_facing);
    bool no_opponent_can_get_back(int32_t margin, const MATCH_PLAYER *excluded);
    void update_through_on_goal();
    // Whether bringing the victim down denies him a goal-scoring chance.
    bool is_denying_chance(MATCH_PLAYER &victim);
    // A run in the direction (-1 his facing) at the speed: 0 free, 1 it leaves the pitch, 2
    // an opponent can stop it.
    int32_t check_run_path(int32_t run_direction, const MATCH_PLAYER *excluded, bool cautious, int32_t run_speed);
    // A trick on the ball: the opponents close by who fall for it stand a moment.
    void wrong_foot_opponents();
    // How much he wants to take a man on (0 or more).
    int32_t get_dribble_desire();
    // The run with the ball as an option of the on-ball decision: its score and target,
    // a take-on of the closing man, kept to 0 where a run is out of the question.
    void weigh_run_with_ball(ON_BALL_VALUES &values);
    // The parts of the decision on the ball: the values drawn and worked out first (false:
    // a restart taker waits and nothing more is decided), the early outcomes, the option
    // scores with the dive (true: decided), the try at going round the keeper, and the
    // choice among the scores.
    bool prepare_on_ball_decision(ON_BALL_VALUES &values);
    bool take_early_on_ball_outcome(ON_BALL_VALUES &values);
    // Whether he puts the ball out of play for the man lying hurt, the kick made ready.
    bool put_ball_out_for(const MATCH_PLAYER &hurt);
    bool weigh_on_ball_options(ON_BALL_VALUES &values);
    void weigh_rounding_the_keeper(ON_BALL_VALUES &values);
    void choose_on_ball_option(ON_BALL_VALUES &values);
    // The hold-up when nothing better is found (a keeper with the ball in his hands drops
    // it to kick instead).
    void hold_up_ball_at_last();
    // The decision when the run wins: round the keeper, keep running, knock it on, or
    // play it ahead; a keeper or a man who must clear with his way blocked clears.
    void decide_run_with_ball(const ON_BALL_VALUES &values);
    // ---- Shooting, clearing and the kicks struck ----

    // Whether a shot is weighed and its score; true when the call ends in a turn to face
    // the goal first.
    bool weigh_shot(ON_BALL_VALUES &values);
    // The shot that won the choice: its type, aim, strength and error, in the match's shot
    // record and the decision.
    void decide_shot(ON_BALL_VALUES &values);
    // Gets the ball away: a kick into space when one is found (forced asks for those
    // only), else a kicked clearance along the safest arc or a headed one.
    void decide_clearance(bool forced);
    // The headed clearance, aimed again while the opponents could cut it out and the
    // decisions roll lasts; gives back how many aims were tried.
    int32_t aim_headed_clearance(int32_t decisions_roll);
    // How hard a penalty is before the moment's adjustments, by the taker's penalty taking.
    static int32_t get_penalty_difficulty(int32_t penalty_taking);
    // The kick in the match's kick record as struck, with the kicker's error; a keeper
    // within his holding time may roll the ball out instead.
    void play_chosen_kick(const ON_BALL_VALUES &values, int32_t pass_score);
    // The choices when no option score won.
    void take_on_ball_fall_back(const ON_BALL_VALUES &values);
    // The pass as an option: the kick he finds, its receiver and score, and the shot at
    // its target instead.
    void weigh_pass(ON_BALL_VALUES &values);
    // The match's kick record as his decision; a keeper's roll-out within his holding
    // time; a turn on the ball with the move flags.
    void write_kick_decision();
    void roll_ball_out(const ON_BALL_VALUES &values);
    void turn_on_ball(int32_t move_flags);

    // ---- What the decisions on the ball share ----

    int32_t roll_pace() const { return random(pace); }
    int32_t roll_balance() const { return random(balance + 2); }
    int32_t roll_jumping() const { return random(match_jumping + 2); }
    int32_t roll_passing() const { return random(match_passing + 2); }
    int32_t roll_heading() const { return random(match_heading + 2); }
    int32_t roll_long_shots() const { return random(match_long_shots + 2); }
    int32_t roll_confidence() const { return random(confidence); }
    int32_t roll_led_person_byte_17() const { return random(1 + led_person_byte_17 * 2 / 3); }
    int32_t get_match_passing() const { return match_passing; }
    int32_t get_opponents_closing();
    bool passes_short() const { return (instructions & 0x4) || ((instructions & 0x1) && (team_instructions & 0x2)); }
    bool passes_mixed() const { return (instructions & 0x2) || ((instructions & 0x1) && (team_instructions & 0x1)); }
    bool runs_with_ball_often() const { return (instructions2 & 0x80) != 0; }
    bool has_instruction2_800() const { return (instructions2 & 0x800) != 0; }
    bool has_instruction_40() const { return (instructions & 0x40) != 0; }
    // Too wide of the goal, or too far across inside the area, for a shot at the near post.
    bool is_at_tight_angle() const;
    // His team-mates in the zone-grid cells before the attacked goal, the sum of their
    // jumping through jumping when asked; near the corners of the attacked goal line, a
    // cell counted while its centre is within his distance to the corner (half of it
    // unless near); and the opponents under three points of a lane ahead.
    int32_t count_teammates_in_goal_mouth(int32_t *jumping);
    int32_t count_teammates_in_area(int32_t *jumping);
    int32_t count_teammates_near_left_corner(bool near);
    int32_t count_teammates_near_right_corner(bool near);
    int32_t count_opponents_in_lane(int16_t lane_direction);
    // The same from the grid as it was last refreshed, for a caller that refreshed it
    // with nobody moved since.
    int32_t count_listed_opponents_in_lane(int16_t lane_direction) const;
    // The post a curled shot goes for, and with which foot (1 the left); false when no
    // post and foot is strictly the best.
    bool find_curl_target(int32_t &target_x, uint8_t &left_foot) const;

    // ---- Meeting the ball ----

    // What happens when he and the ball meet: an action code with the contact's quality
    // through detail, or 0 when there is no contact this tick. 601 is a failed touch.
    int32_t resolve_ball_contact(int32_t &detail);
    // The same for a keeper who may use his hands: a save, a catch, a punch, a parry, 600
    // beaten, 0 no contact yet, or 3 when the ball reaches him next tick; any other ball
    // goes to the contact above. detail is written only with the outcomes that name it.
    int32_t resolve_save_attempt(int32_t &detail);
    // He gains the ball with the quality as his possession score: possession moves to his
    // side, a restart no longer pending ends, the pass that reached him is credited, and
    // unless he is already running with it he may get a first-touch move into space. Of
    // the flags 0x20 is a touch at head height, 0x800 ends any restart, 0x1001 allows the
    // first-touch move and 0x8000 forbids it; they are kept as his on-ball flags, 0x4000
    // in their place when the move he got has a free way.
    void take_possession(int32_t score, int32_t flags);
    // A keeper may take the ball in his hands at the point: in his own area, not after
    // dropping it to kick while still the last man on it, and not from a team-mate's kick
    // with the foot.
    bool may_handle_ball(int32_t at_x, int32_t at_y) const;

    // ---- Zones of the pitch for his direction of play; every test is strict ----

    bool is_in_own_area() const { return is_point_in_own_area(x, y); }
    bool is_point_in_own_area(int32_t at_x, int32_t at_y) const;
    bool is_in_attacking_area() const { return is_point_in_attacking_area(x, y); }
    bool is_point_in_attacking_area(int32_t at_x, int32_t at_y) const;
    bool is_in_own_six_yard_box() const { return is_point_in_own_six_yard_box(x, y); }
    bool is_point_in_own_six_yard_box(int32_t at_x, int32_t at_y) const;
    bool is_in_attacking_six_yard_box() const { return is_point_in_attacking_six_yard_box(x, y); }
    bool is_point_in_attacking_six_yard_box(int32_t at_x, int32_t at_y) const;
    // The halfway line itself is in neither half.
    bool is_in_own_half() const { return is_point_in_own_half(x, y); }
    bool is_point_in_own_half(int32_t at_x, int32_t at_y) const;
    bool is_in_opposition_half() const { return is_point_in_opposition_half(x, y); }
    bool is_point_in_opposition_half(int32_t at_x, int32_t at_y) const;
    bool is_in_defensive_third() const { return is_point_in_defensive_third(x, y); }
    bool is_point_in_defensive_third(int32_t at_x, int32_t at_y) const;
    bool is_in_attacking_third() const { return is_point_in_attacking_third(x, y); }
    bool is_point_in_attacking_third(int32_t at_x, int32_t at_y) const;
    bool is_in_defensive_zone() const { return is_point_in_defensive_zone(x, y); }
    bool is_point_in_defensive_zone(int32_t at_x, int32_t at_y) const;
    bool is_in_attacking_zone() const { return is_point_in_attacking_zone(x, y); }
    bool is_point_in_attacking_zone(int32_t at_x, int32_t at_y) const;
    bool is_in_attacking_corner_zone() const { return is_point_in_attacking_corner_zone(x, y); }
    bool is_point_in_attacking_corner_zone(int32_t at_x, int32_t at_y) const;
    bool is_in_attacking_wide_zone() const;
    // Outside his own area's width along his goal line.
    bool is_wide_of_area() const { return is_x_wide_of_area(x); }
    bool is_x_wide_of_area(int32_t at_x) const;
    bool is_wide_on_left() const { return is_wide_on_left_of(x); }
    bool is_wide_on_right() const { return is_wide_on_right_of(x); }
    bool is_wide_on_left_of(int32_t at_x) const;
    bool is_wide_on_right_of(int32_t at_x) const;
    // Not in the middle third of the pitch's length, at either end.
    bool is_in_end_third() const;
    // Within 450 units of the goal line his side defends.
    bool is_in_own_end() const;
    int32_t get_point_distance_to_own_goal(int32_t at_x, int32_t at_y) const
    {
        return get_distance(at_x, at_y, centre_x, get_defended_goal_line());
    }
    int32_t get_distance_to_attacked_goal() const { return get_point_distance_to_attacked_goal(x, y); }
    int32_t get_point_distance_to_attacked_goal(int32_t at_x, int32_t at_y) const
    {
        return get_distance(at_x, at_y, centre_x, get_attacked_goal_line());
    }
    // His distance to the ball as the decisions measure it: from the ball at his feet
    // when it is low, and for a goalkeeper who may take it in his hands from the table.
    int32_t get_table_distance_to_ball() const;
    // His distance then from the ball where its plot has it, from his planned place.
    int32_t get_distance_to_ball_at(int32_t tick) const;
    // Distances to his tactical position of the tick (worked out on first use): his own, a
    // point's and another figure's; and a point's to where he would stand for a reference
    // point as he sees his side's possession.
    int32_t get_distance_from_tactical_position();
    int32_t get_point_distance_from_tactical_position(int32_t at_x, int32_t at_y);
    int32_t get_player_distance_from_tactical_position(const MATCH_PERSON &other);
    int32_t get_distance_to_tactical_position_for(int32_t at_x, int32_t at_y, int32_t ref_x, int32_t ref_y);
    bool is_last_kicker() const;
    bool is_set_piece_taker() const;
    // How far the restart spot lies from where his restart positioning puts him for it;
    // while that positioning is not worked out, from where he stands.
    int32_t get_restart_distance(int32_t spot_x, int32_t spot_y) const;
    bool is_dribbling_ball_player() const;
    // The hands rule at the ball's point.
    bool may_handle_ball() const;
    // Turns him for a restart; with reset his plot starts again where he stands (set back
    // by the foot offset when he faces the goal he attacks).
    void face_across_pitch(bool reset);
    void face_attacked_goal_from(int32_t from_x, int32_t from_y, bool reset, bool turn_for_foot);
    bool is_first_to_ball() const { return ball_order == 1; }
    // He is his side's man nearest the ball where it next comes down (worked out once a
    // tick for the side), or nearest the point now, by where his plot has him.
    bool is_team_first_at_landing() const;
    bool is_team_first_to_point(int32_t at_x, int32_t at_y) const;
    MATCH_PLAYER *get_opposing_keeper() const;
    // How well he would do in the position now, higher better: his fit for it from his
    // position ratings, scaled by the overall quality of the terms asked for (reputations,
    // form, confidence, fitness, the position's instruction words), with a hard penalty
    // when he is not fit enough and -100000000 when he lies badly hurt. A second position
    // given is averaged into the fit.
    int32_t get_position_suitability(uint16_t judged_flags, uint32_t terms, uint32_t instr, uint32_t instr_high,
                                     uint32_t other_instr, uint16_t second_position) const;
    // He holds the ball shielding it: at height 20 (state bit 0x100) or at height 10.
    bool is_holding_ball() const { return (state_bits & 0x100) != 0 || holding_low != 0; }

    // A change of his match rating: his shown mark and his side's total; a swing beyond
    // 10 either way may move his confidence and then his nerves and match values.
    void add_rating(int32_t points);
    // After the match: his new reputations in his statistics record and his confidence,
    // the mark for how far from his own position he played and the after-match roll.
    void rate_for_team();
    // As he is taken off for the replacement (or none): whether he takes it badly,
    // kept as flag 8 of his rating flags.
    void roll_substitution_upset(const MATCH_PLAYER *replacement);
    // His minutes on the pitch so far, to his exit or the present minute.
    int32_t get_minutes_played() const;
    void mark_position_familiarity(int32_t played);
    void roll_after_match(int32_t played);
    // Takes him out of play for a reason (pitch_statuses 2, 3, 5 or 6) and keeps every
    // list that names him straight; any other reason does only the common steps. An event
    // with bit 0x8000 (-1 among them) is not raised. His exit is stamped with the match's
    // minute; the minute byte is not kept, the booking bytes holding the offences.
    void leave_match(uint8_t reason, int32_t event, uint8_t minute);
    // A yellow card shown at the minute; a second sends him off, setting the flag (when
    // given) for a goalkeeper.
    void book(uint8_t minute, uint8_t *keeper_sent_off);
    // The pressure on him this tick, worked out on first use.
    void assess_pressure();
    int32_t get_pressure();

    // Joins the match's list of players whose action was set from outside, which holds
    // fifty; unlist empties his entry and the list keeps its count.
    void list_for_action();
    void unlist_for_action();

    bool is_doing_action_479() const override { return current.action == player_actions::get_treatment_off_field; }
    bool is_goalkeeper() const { return (position_flags & 0x1) != 0; }
    bool is_on_pitch() const { return pitch_status == pitch_statuses::on_pitch; }
    // On the pitch, lying hurt on it, or held with them: the men the manager places.
    bool is_in_play() const
    {
        return pitch_status == pitch_statuses::on_pitch || pitch_status == pitch_statuses::injured_on_pitch ||
               pitch_status == pitch_statuses::on_pitch_held;
    }
    // Hurt on the pitch by an injury he cannot play on with (kinds other than 0, 3, 4).
    bool is_badly_injured() const
    {
        return pitch_status == pitch_statuses::injured_on_pitch && injury_severity != 0 && injury_severity != 3 &&
               injury_severity != 4;
    }
    // ---- What the touchline manager does with him ----
    // Takes up the position, instructions and tactics of his formation slot.
    void take_slot_position();
    // A substitute who has just come on: his minute in his statistics, in play, the
    // position of his slot and his match values for it.
    void come_on();
    // The outgoing man's marking links (whom he marks, who marks him) pass to the
    // incoming one.
    static void take_over_marking(MATCH_PLAYER &outgoing, MATCH_PLAYER &incoming);
    // His suitability for his own slot as the manager last worked it out, read by the
    // manager's orders of whom to replace.
    int32_t current_suitability = 0;
    // The squad places of the man who replaced him and of the man he replaced; -1 none.
    int8_t replaced_by = -1;
    int8_t replaces = -1;

    // What every tick's scans over the players read of each man, kept together: his
    // place on the pitch, his position, his decisions and where he stands in his side's
    // orders this tick.
    uint8_t pitch_status = pitch_statuses::on_bench;
    uint16_t position_flags = 0;
    uint8_t team_list_index = 0;
    uint8_t is_intended_receiver = 0;
    uint8_t may_decide_early = 1;
    DECISION decision;
    DECISION current;
    uint8_t has_ball = 0;
    int32_t pressure = 0;
    uint8_t pressure_valid = 0;
    uint8_t action_imposed = 0;
    int32_t imposed_tick = 0;
    // His place (from 1) in his side's order of nearness to the ball; 255 unset.
    uint8_t ball_order = 255;
    // He chases the ball this tick, and his number among his side's chasers (100 none).
    uint8_t chase_flag = 0;
    uint8_t chaser_number = 100;
    // More than 10 nearer his own goal than the ball is.
    uint8_t goal_side = 0;
    // He counts among his side's forwards this tick.
    uint8_t forward_flag = 0;
    int32_t next_decision_tick = 0;

    mutable PLAYING_DATA playing_data;
    int8_t formation_slot = -1;
    int32_t shirt_number = -1;
    uint8_t is_real_player = 0;
    uint16_t alt_position_flags = 0;
    int16_t condition = 10000;
    int16_t match_fitness = 10000;
    int16_t third_fitness_value = 0;
    int16_t world_reputation = 0;
    int16_t national_reputation = 0;
    int16_t local_reputation = 0;
    int16_t current_ability = 0;
    int16_t potential_ability = 0;
    int32_t captaincy_score = 0;
    uint8_t confidence = 0;
    int32_t recent_form_rating = 68;
    int32_t average_rating = 68;
    // His first international tally (caps) at set-up, which his motivation and nerves read.
    int32_t international_caps = 0;
    int32_t judged_potential = 0;
    int32_t judged_ability = 0;
    int8_t squad_status = -1;
    int16_t listed_value = 0;
    int32_t club_total_1 = -1000;
    int32_t club_total_0 = -1000;
    int32_t club_total_3 = -1000;
    int32_t club_total_4 = -1000;
    int32_t club_appearances = -1000;
    int32_t club_total_5 = -1000;
    int32_t statistic_2 = -1000;
    int32_t statistic_29 = -1000;
    int16_t contract_happiness = 0;
    uint64_t unhappiness_reasons = 0;
    int16_t days_since_joined = -1;
    int16_t contract_days = -1;
    int8_t contract_extra_byte = -50;
    uint8_t spare_flag_a = 0;
    uint8_t spare_flag_b = 0;
    uint8_t spare_flag_c = 0;
    int32_t spare_value_a = -1;
    int32_t spare_value_b = -1;
    uint8_t person_flag_byte = 0;
    int32_t match_influence = 0;

    // His tactic position: the further forward and the deeper of its two words, its
    // instruction words and the side's.
    uint16_t attacking_position_flags = 0;
    uint16_t defending_position_flags = 0;
    uint32_t instructions = 0;
    uint32_t instructions2 = 0;
    uint64_t set_piece_instructions = 0;
    uint32_t team_instructions = 0;
    uint32_t team_set_piece_instructions = 0;
    uint32_t team_set_piece_instructions2 = 0;

    // His form terms of the day; each cuts his match values.
    int16_t form_term = 0;
    int32_t inconsistency = 0;
    int32_t venue_term = 0;
    int32_t confidence_term = 0;
    int32_t motivation_base = 0;
    int32_t motivation = 0;
    int32_t captain_effect = 0;
    int32_t unfamiliarity = 0;
    int32_t unfamiliarity_minutes = 0;
    int32_t unfamiliarity_tick = 0;
    int32_t nerves = 0;
    // Person values 14-18 drawn towards the captain's.
    int32_t led_person_byte_14 = 10;
    int32_t led_person_byte_15 = 10;
    int32_t led_person_byte_16 = 10;
    int32_t led_person_byte_17 = 10;
    int32_t led_person_byte_18 = 10;
    // Likes and dislikes that matter today: own club, own manager, opposing club and
    // opposing manager, a like then a dislike each.
    int32_t relationship_values[8] = {};

    // The match values of his attributes; the movement values (agility, pace, balance,
    // acceleration, stamina) are the figure's own.
    int32_t match_anticipation = 1;
    int32_t match_decisions = 1;
    int32_t match_off_the_ball = 1;
    int32_t match_marking = 1;
    int32_t match_flair = 1;
    int32_t match_positioning = 1;
    int32_t match_creativity = 1;
    int32_t match_work_rate = 1;
    int32_t match_jumping = 1;
    int32_t match_aggression = 1;
    int32_t match_strength = 1;
    int32_t match_passing = 1;
    int32_t match_crossing = 1;
    int32_t match_finishing = 1;
    int32_t match_dirtiness = 1;
    int32_t match_determination = 1;
    int32_t match_technique = 1;
    int32_t match_tackling = 1;
    int32_t match_handling = 1;
    int32_t match_reflexes = 1;
    int32_t match_heading = 1;
    int32_t match_dribbling = 1;
    int32_t match_bravery = 1;
    int32_t match_teamwork = 1;
    int32_t match_strength_plain = 1;
    int32_t match_injury_proneness = 1;
    int32_t match_corners = 1;
    int32_t match_throw_ins = 1;
    int32_t match_long_shots = 1;
    int32_t match_set_pieces = 1;
    int32_t match_penalty_taking = 1;
    int32_t match_rushing_out = 1;
    int32_t match_aerial_ability = 1;
    int32_t match_command_of_area = 1;
    int32_t match_communication = 1;
    int32_t match_kicking = 1;
    int32_t match_throwing = 1;
    int32_t match_eccentricity = 1;
    int32_t match_tendency_to_punch = 1;
    int32_t match_left_foot = 1;
    int32_t match_right_foot = 1;
    int32_t match_weaker_foot = 1;
    // His temper 0-100, and his conduct in this match.
    int32_t work_rate_bias = 50;
    int32_t standing = 0;

    // Think state.
    int32_t on_ball_flags = 1;
    int32_t contact_tick_1 = 0;
    int32_t contact_tick_2 = 0;
    int32_t possession_tick = -1;
    int32_t previous_possession_tick = -1000;
    int32_t actions_since_possession = 0;
    int32_t lapse_tick = -1000;
    int32_t mark_search_tick = -1000;
    MATCH_PLAYER *grudge_target = nullptr;
    MATCH_PLAYER *nearest_opponent = nullptr;
    uint8_t opponents_near = 0;
    uint8_t opponents_closing = 0;
    uint8_t opponents_goal_side = 0;
    MATCH_PLAYER *covered_teammate = nullptr;
    MATCH_PLAYER *covered_by = nullptr;
    uint16_t saved_position_flags = 0;
    MATCH_PLAYER *saved_marker_target = nullptr;
    MATCH_PLAYER *assigned_marker_target = nullptr;
    MATCH_PLAYER *marking_target = nullptr;
    MATCH_PLAYER *marked_player = nullptr;
    int32_t marker_count = 0;
    MATCH_PLAYER *first_marker = nullptr;
    MATCH_PLAYER *passer = nullptr;
    MATCH_PLAYER *ball_player = nullptr;
    uint8_t ball_player_valid = 0;
    uint8_t ball_player_order = 255;
    uint8_t own_side_in_possession = 0;
    uint8_t through_on_goal = 0;
    uint8_t through_on_goal_raw = 0;
    uint8_t injury_flag_a = 0;
    uint8_t injury_flag_b = 0;
    int8_t zone_column = -1;
    int8_t zone_row = -1;
    int8_t zone_slot = -1;
    uint8_t ball_in_hands = 0;
    uint8_t dropped_ball = 0;
    uint8_t heading_contact = 0;
    int32_t event_word = 0;
    int32_t passes_to[squad_places] = {};
    MATCH_PLAYER *pass_partners[squad_places] = {};
    uint8_t tactical_position_valid = 0;
    int32_t tactical_position_x = -1;
    int32_t tactical_position_y = -1;
    MATCH_PLAYER *closing_opponents[squad_places] = {};
    MATCH_PLAYER *set_piece_marker = nullptr;
    MATCH_PLAYER *set_piece_mark = nullptr;
    // Places from 1 among the players given each set-piece instruction; -1 none.
    int32_t wall_rank = -1;
    int32_t corner_stay_back_rank = -1;
    int32_t free_kick_stay_back_rank = -1;
    int32_t throw_left_stay_back_rank = -1;
    int32_t throw_right_stay_back_rank = -1;
    int32_t throw_left_come_short_rank = -1;
    int32_t throw_right_come_short_rank = -1;
    uint8_t spotlight = 0;
    int32_t spotlight_tick = -1000;
    int32_t team_counters[14] = {};
    MATCH_PLAYER_ACTION last_action;
    // Another player of the match has his surname.
    uint8_t shares_surname = 0;

    uint32_t state_bits = 0;
    uint8_t holding_low = 0;
    int32_t rating_points = 0;
    int32_t rating_tally = 0;
    MATCH_PLAYER_STATS *match_stats = nullptr;
    MATCH_TEAM_STATS *team_stats = nullptr;

    // ---- Off the ball ----

    // The values one off-ball decision draws at its start, in this order, and the
    // teamwork roll its runs draw (-1 until drawn).
    struct OFF_BALL_VALUES
    {
        int32_t decisions_roll = 0;
        int32_t positioning_roll = 0;
        int32_t anticipation_roll = 0;
        int32_t effort_roll = 0;
        int32_t teamwork_roll = -1;
        MATCH_PLAYER *keeper = nullptr;
        uint8_t counter_attack = 0;
        // The interception search was tried in this decision.
        uint8_t interception_tried = 0;
    };
    // A decision that keeps a restart's distance: ten or five yards from an opposing free
    // kick's spot, clear of his own side's free kick, out of the penalty areas.
    void keep_restart_distance();
    // The man this tick's decisions treat as on the ball, worked out once a tick.
    MATCH_PLAYER *choose_ball_player();
    // Where he stands for his side's shape this tick, worked out once a tick around where
    // the ball is about to be.
    void get_tactical_position(int32_t &out_x, int32_t &out_y, uint8_t kind);
    // Whether he reads the ball's plotted flight as ending on target in the half the side
    // attacks.
    bool judges_on_target(const MATCH_TEAM *attacking) const;
    int32_t get_condition_margin() const { return condition_fine - pending_exertion; }
    bool is_left_flank_position() const { return (position_flags & 0x80) != 0; }
    bool is_right_flank_position() const { return (position_flags & 0x800) != 0; }
    bool is_central_striker() const { return (position_flags & 0x40) && (position_flags & 0x700); }
    int32_t get_match_jumping() const { return match_jumping; }
    int32_t get_reach_height() const { return match_jumping / 3 + 19; }
    int32_t roll_marking() const { return random(match_marking + 2); }
    int32_t roll_aggression() const;
    int32_t roll_bravery() const { return random(match_bravery + 2); }
    int32_t roll_teamwork() const { return random(match_teamwork + 2); }
    bool has_free_role() const { return (instructions2 & 0x8) != 0; }
    bool runs_forward_often() const { return (instructions2 & 0x20) != 0; }
    bool should_close_down() const;
    bool has_man_mark_instruction() const { return (instructions & 0x20000) != 0; }

    // ---- Zonal marking and cover ----

    // The opponent a zonal marker picks (kind 0 in open play around a point between him and
    // his tactical position, other kinds from where he stands at a set piece); none when
    // nobody scores well enough.
    MATCH_PLAYER *find_man_to_mark(int32_t kind);
    // The man to mark this tick: the zonal search, or his assigned man.
    MATCH_PLAYER *choose_marking_opponent(int32_t kind);
    // The man, unless he has left the play.
    static MATCH_PLAYER *get_live_target(MATCH_PLAYER *man);
    // Marking at a goal kick, taking over a team-mate's job (it decides nothing itself)
    // and closing down the opposing keeper or the ball player; each true when it decided.
    bool decide_goal_kick_marking(const OFF_BALL_VALUES &values);
    bool decide_teammate_cover(OFF_BALL_VALUES &values);
    bool decide_closing_down(const OFF_BALL_VALUES &values);
    void take_over_job(MATCH_PLAYER *mate);
    // Going in tight (his ball distance, at most 30) or keeping a step off (15).
    int32_t get_close_down_offset(const OFF_BALL_VALUES &values) const;
    // Closes down the man: the keeper's point eight ticks ahead, or the ball player's point
    // kept goal-side of him, stopping the offset short.
    void close_down(const MATCH_PLAYER &man, const OFF_BALL_VALUES &values, int32_t offset, bool keeper);
    // Marking a man: from the set-piece step (first_way) the marking target only; else the
    // ball player, the receiver of a pass, then the marking target.
    bool decide_marking(OFF_BALL_VALUES &values, bool first_way);
    bool should_mark_ball_player(MATCH_PLAYER &b, const OFF_BALL_VALUES &values);
    bool mark_ball_player(const OFF_BALL_VALUES &values);
    bool mark_receiver(const OFF_BALL_VALUES &values);
    bool mark_man(MATCH_PLAYER &man, OFF_BALL_VALUES &values, bool first_way);
    // The nearest unmarked opponent to the point, not the keeper, the taker, a man being
    // treated or one within 300 of his own goal line; the man he marks counts 50 nearer.
    MATCH_PLAYER *find_unmarked_opponent_near(int32_t at_x, int32_t at_y);
    // He takes over the team-mate's job, his own flags and marker kept for his return; a
    // job he already does for another is handed back first, the same one is kept.
    void replace_teammate(MATCH_PLAYER *mate);
    void replace_chosen_teammate(uint32_t instruction_mask, uint32_t instruction_mask_high);
    // The team-mate whose place he takes while that man is away, asked by the set-piece
    // instruction bits: central defenders first, then full-backs of his flank, then
    // defensive midfielders; himself when nobody fits.
    MATCH_PLAYER *choose_teammate_to_replace(uint32_t instruction_mask, uint32_t instruction_mask_high);
    // Records him as his side's man out of position and needing cover when he is.
    void check_out_of_position();

    // ---- Ratings at the end of the match and reactions ----

    // Brings his statistics record up to date before the side ratings are taken.
    void settle_statistics();
    // ---- Temper, reactions and fouls ----

    // His reaction to a referee's decision about him: he may kick the ball away, dissent,
    // swear at an official, push or hit the referee; the referee judges what he did.
    void react_to_decision(bool sent_off);
    // Scales his temper by the percentage, never below his calm floor nor above 100.
    void raise_temper(int32_t percent);
    // Whether he reacts at the level (2-7) against the other figure (or none).
    bool check_discipline_reaction(int32_t kind, const MATCH_PLAYER *other) const;
    int32_t get_foul_tendency(const MATCH_PLAYER &victim);
    // Without a victim (none) no grudge sharpens it.
    int32_t get_foul_tendency(const MATCH_PLAYER *victim);
    // The foul he commits on the victim (an action code 501-510).
    int32_t choose_foul(const MATCH_PLAYER &victim);
    // The severity of a foul code; 100 and false for any other code.
    static bool get_foul_severity(int32_t code, int32_t &severity);

    // ---- Injuries ----

    // How badly his current decision may hurt: 0 not at all, else a severity bound.
    int32_t roll_foul_injury() const;
    static bool injury_fits_cause(int32_t cause, int32_t other, int32_t kind);
    // The match minute he is dealt with at: the quick simulation's or the clock's.
    uint8_t get_current_minute() const;
    // He is hurt: the kind, whether he plays on or goes down, the match's injury record
    // and the added time; the quick simulation takes its own short form.
    void suffer_injury(int32_t severity_bound, MATCH_PLAYER *injurer, int32_t cause, int32_t other);
    // What the referee and the watchers read of his challenge on a victim besides the
    // chance it denied (is_denying_chance): his aggression of the day (no draw: the
    // referee's draws are his own), and that he made no foul, a mark nothing sets.
    int32_t get_aggression_value() const { return match_aggression; }
    uint8_t no_foul = 0;
    // How well he goes into the challenge he is making: the quality of the contact his
    // decision carries; and a draw below his temper (the watchers compare a draw of their
    // own with it): one draw from the match's generator each time it is asked.
    int32_t get_challenge_value() const { return decision.detail; }
    int32_t get_temper_value() const { return random(work_rate_bias); }
    // He judges offside with a divisor drawn from his vision.
    uint8_t judges_offside = 0;
    // A commentary event about him, alone or with a second figure, when the match raises
    // events.
    bool raise_event(int32_t event_id, int32_t first, int32_t second);
    bool raise_event_with(int32_t event_id, const MATCH_PLAYER &other, int32_t first, int32_t second);
    // The commentary after his shot missed or was saved: a line for the chance by what
    // it was worth (the flag picks the big-chance line and weighs a shot off the frame
    // more), else one by the kind of shot and how free he was; then a word for the
    // keeper who kept out a move worth a goal. Nothing after a penalty.
    void comment_on_shot(bool frame_hit);
    // The kind of his last action as the statistics record it (21 a foul made, 22 a foul
    // suffered, 23 a penalty missed).
    void record_action(uint8_t kind) { last_action_kind = kind; }
    // The event that describes an offence of the code (501-513); 8169 names any other.
    static int32_t get_foul_event(int32_t code);
    // Gives up the figure his current action is aimed at: the man he marks loses him as
    // a marker, and the team-mate he covers loses his cover.
    void drop_action_target();

    // That he takes a penalty.
    uint8_t takes_penalty = 0;
    // He keeps his decision this tick.
    uint8_t keeps_decision = 0;
    // The tick he last thought: a ball played since then may hurry his next decision.
    int32_t last_look_tick = -1;
    uint8_t last_action_kind = 0;

    // His rating flags, which the ratings copy into his statistics record beside the mark:
    // 2, 1 or 4 for playing far, well or somewhat out of his position, 8 upset at being
    // taken off, 0x10 the after-match roll.
    uint8_t rating_byte = 0;

    // ---- Kicks and shots carried out, and the commentary they raise ----

    // The ball leaves him for the match's chosen kick: it becomes the last kick and is
    // announced; the restart, an advantage and the possession are settled; the officials
    // and managers look for offside; the kick's flight becomes the ball's.
    void release_ball();
    // Puts him on the ball (0), just behind it on his line (1), halfway (2) or a third of
    // the way (3) to it; his facing and speed stay.
    void place_at_ball(int32_t kind);
    // The handlers of the kicks (100-124), the shots in open play (300-311, 316) and the
    // penalties (312-315); each commits the decision.
    void carry_out_kick(int32_t code);
    void carry_out_shot(int32_t code);
    void carry_out_penalty(int32_t code);
    // The commentary event of his shot, of his chosen kick and of a foul with the contact
    // it came from (a contact's own event clears the flag); no event while the match
    // raises none.
    static constexpr int32_t no_event = 0xffff;
    int32_t choose_shot_event();
    int32_t choose_kick_event();
    int32_t choose_foul_event(int32_t foul, int32_t contact, uint8_t &flag);
    // Whether a remark about him (8606-8632) applies: never one his side has had.
    bool event_applies(int32_t type) const;
    // An event with the other player as its object; without one, nobody of the other side.
    bool raise_event_on(int32_t event_id, const MATCH_PLAYER *other, int32_t first, int32_t second);

    // ---- What the match's scheduling and contests read of him ----

    // How he leaves the pitch when injured (0 he may play on), and that he is one of those
    // sent for balls out of play.
    uint8_t exit_kind = 0;
    uint8_t fetches_balls = 0;
    // The attributes his reactions and his fetching of the ball go by, as the match values
    // them: Reflexes, Flair, Determination (his keenness), Pace and Work Rate (his
    // defensive work).
    int32_t get_reaction() const { return get_effective_attribute(reaction_item); }
    int32_t get_finesse() const { return get_effective_attribute(flair_item); }
    int32_t get_fetching_keenness() const { return get_effective_attribute(keenness_item); }
    int32_t get_fetching_pace() const { return get_effective_attribute(pace_item); }
    int32_t get_defensive_fetching() const { return get_effective_attribute(defensive_work_item); }
    static constexpr int32_t reaction_item = 33;
    static constexpr int32_t flair_item = 39;
    static constexpr int32_t keenness_item = 53;
    static constexpr int32_t pace_item = 51;
    static constexpr int32_t defensive_work_item = 42;
    // Where and when he meets the moving ball, read from its plot tick by tick under the
    // caller's flags word: the tick chosen with its point and height. -1 only under 0x8
    // when no point qualifies, the outputs then left as they were.
    int32_t find_interception_point(int32_t &at_x, int32_t &at_y, int32_t &at_height, int32_t flags);
    // The meeting a man sent for a dead ball looks for: playable, low, settled early,
    // reachable at his positioning speed and up to the tick the ball leaves the field.
    static constexpr int32_t dead_ball_meeting_flags = 0x19088;
    // The best point in the zone-grid cells around him (or around where his plot has him at
    // the tick, -1 now) to run to or play the ball into, under the flags word; false when
    // no cell scores above 2. The best score goes to score_out when given (0 when none).
    bool find_space(int32_t &at_x, int32_t &at_y, int32_t *score_out, int32_t flags, int32_t distance_limit,
                    int32_t tick);
    // His exit after treatment is done.
    uint8_t exit_done = 0;
    // Takes him out of the match's phase list, whose count stays.
    void leave_phase_list();
    // The 450 before the goal line he defends.
    bool is_near_own_goal_line(int32_t at_x, int32_t at_y) const;
    // A throw-in his touch gives away at the spot may be taken quickly: it lies within 450
    // of the goal line he attacks, deep in the throwers' own half.
    bool allows_quick_throw_in(int32_t at_x, int32_t at_y) const;
    int32_t get_distance_to_own_goal() const { return get_point_distance_to_own_goal(x, y); }

    // ---- What the goal handling reads of his play ----

    // The value of the move he is building, the ticks it began at and he last added to
    // it, and the chances he has had lately.
    int32_t build_up_value = 0;
    int32_t build_up_start_tick = 0;
    int32_t build_up_tick = 0;
    int32_t recent_chances = 0;
    // His goals before this match: season, club, league, competition and country.
    int32_t goal_tallies[5] = {};
    // He took part in the incident the goal handling booked.
    uint8_t involved = 0;
    int32_t set_piece_assists = 0;
    // A goalkeeper's last attempt at a save and the last tick he reacted to the ball.
    int32_t last_save_tick = -1000;
    int32_t last_reaction_tick = -1000;
    // Whether the remark about what he did (8606-8632) is made: as event_applies judges
    // it.
    bool decides_reaction_event(const MATCH_PERSON *figure, uint8_t figure_side, int32_t event_id) const
    {
        return event_applies(event_id);
    }

    // ---- On the ball ----

    // The threat he is under, as the officials and the ball at his feet weigh it, is the
    // pressure his opponents put on him this tick and the figure it refers to the
    // opponent nearest him: one reckoning, made once a tick on first use (the pressure's
    // byte marks it up to date), so that the referee's wait, the pull of the ball off a
    // line and a kick's danger read what the player's own decisions read.
    void refresh_threat_value() { assess_pressure(); }
    int32_t get_threat_value() { return get_pressure(); }
    MATCH_PLAYER *get_threat_figure() { return get_nearest_opponent(); }
    // His Technique as the match values it.
    int32_t get_technique() const { return get_effective_attribute(technique_item); }

    static constexpr int32_t technique_item = 36;
    // How well he uses each foot, and the weaker of the two: they set which way he turns.
    int32_t left_foot = 0;
    int32_t right_foot = 0;
    int32_t weaker_foot = 0;
    // The control with which he took the ball: more keeps it closer to his feet.
    int32_t possession_score = 0;
    // He may go for a kicked ball at once; otherwise not before the busy-until tick.
    uint8_t free_for_ball = 1;
    int32_t busy_until_tick = -1;

    // ---- What the quick simulation asks of a player ----

    // His effective attribute by playing-data index: the match value the match works out
    // for the byte (Strength's under its flags 0xA), the stored byte where it works out
    // none (Consistency among them); 0 outside the bytes. The quick simulation reads it
    // after each minute's refresh of his values (compute_match_attributes (1)).
    int32_t get_effective_attribute(int32_t index) const
    {
        if (index < 0 || index >= PLAYING_DATA::item_count)
            return 0;
        const auto member = byte_values.values[index];
        return member ? this->*member : playing_data.get_item(index);
    }
    // The match value each playing-data byte is worked out into; none where the match
    // keeps the byte as it is. Read a few dozen times for every player every simulated
    // minute: the query above is kept inline.
    struct BYTE_VALUES
    {
        int32_t MATCH_PLAYER::*values[PLAYING_DATA::item_count];
    };
    static const BYTE_VALUES byte_values;
    // His movement value for a playing-data index (47, 51, 55, 58).
    int32_t get_movement_value(int32_t index) const { return get_effective_attribute(index); }
    // His match form: the form term of the day, his ability with his match fitness.
    int32_t get_match_form() const { return form_term; }
    // The upper bound of his resolve roll, his balance (beyond +-875 it weighs on him), the
    // fitness his fatigue is measured by and his exertion so far: the condition he has
    // given up since he was set up, his run not yet charged included, so that his
    // condition less it is the condition he has now.
    int32_t get_resolve() const { return quick_resolve; }
    int32_t get_balance() const { return balance_figure; }
    int32_t get_fatigue_fitness() const { return quick_fitness; }
    int32_t get_exertion() const { return condition - (condition_fine - pending_exertion) / 100; }
    // The fatigue step of a simulated minute: a condition change.
    void take_quick_fatigue(int32_t change) { change_condition(change); }
    // The seven rating steps of the end of a quick match, in this order: his passes,
    // tackles, crosses, headers, fouls, offsides and runs past an opponent, each written
    // to his statistics (the passes, tackles, headers, fouls and offsides also to his
    // side's) with the move of his rating they bring. A substitute who never came on is
    // left alone; the first four are scaled by the minutes he played.
    void run_quick_rating_steps();
    void quick_sim_passing();
    void quick_sim_tackling();
    void quick_sim_crossing();
    void quick_sim_heading();
    void quick_sim_fouls();
    void quick_sim_offsides();
    void quick_sim_dribbles();
    // The minutes the quick figures count for him: up to his first substitution, sending
    // off, coming on (from 90, or 120 after 90) or injury; -1 for none. Counts are scaled
    // by them only below 90.
    int32_t get_quick_minutes() const;
    static bool scales_quick_figures(int32_t minutes);
    // He has a yellow card in this match.
    bool is_booked() const;
    // Front-line (0x40 with a central side bit in the first word) or attacking (0x20 or
    // 0x40 in either word) as the quick simulation classes him.
    bool is_front_line() const;
    bool is_attacking() const;
    // He takes part in a quick match: on the pitch, with a person in his place.
    bool takes_part() const { return is_on_pitch() && person != nullptr; }

    int16_t shooting = 0;
    int32_t penalty_value = 0;
    int32_t penalty_saving = 0;
    int32_t injury_risk = 5;
    int32_t discipline_risk = 6;
    // Set by the match day before the match; 0 and 0 leave the form rules neutral.
    int32_t form_figures[2] = {0, 0};
    int32_t steadiness[2] = {10, 10};
    int16_t spirit = 0;
    // A reaction of his waits to be shown; a period's end drops it.
    uint8_t reaction_pending = 0;
    int32_t quick_resolve = 20;
    int32_t quick_fitness = 10;
    // His record's fatigue at the match's set-up (-1,500 to 1,500).
    int16_t balance_figure = 0;
    // His share of his side's strengths this minute: defence against chance kinds 1-5,
    // goalkeeping, attack for kinds 1-5 and his overall value.
    int32_t quick_defence[5] = {};
    int32_t quick_keeping = 0;
    int32_t quick_attack[5] = {};
    int32_t quick_value = 0;
    // His shares before a minute's draws and scalings, and the values, position words and
    // kind of position they were worked out from: the same every minute while those stay
    // as they are.
    struct QUICK_BASE
    {
        static constexpr int32_t input_count = 14;
        int32_t value = 0;
        int32_t defence[5] = {};
        int32_t attack[5] = {};
        int32_t inputs[input_count] = {};
        uint16_t position_flags = 0;
        uint16_t alt_position_flags = 0;
        uint8_t kind = 0;
        bool known = false;
    };
    QUICK_BASE quick_base;
    // His listed positions' flags and the position ratings they were worked out from: the
    // touchline manager rates every man at every slot, and his ratings stay as they are
    // through a match.
    struct LISTED_POSITIONS
    {
        static constexpr int32_t rating_count = 12;
        int8_t ratings[rating_count] = {};
        bool central_defender = false;
        bool known = false;
        uint16_t flags = 0;
    };
    mutable LISTED_POSITIONS listed_positions;
    uint8_t shoot_out_flag = 0;
    int32_t injury_severity = -1;

private:
    // The goalkeeper's rules share his rolls and marks for one decision.
    friend class GOALKEEPER_DECISION;
    // The moves of a man without the ball, a keeper's moves to save and the places taken
    // up at a restart; each commits (or not) itself. The interception claim takes the
    // match's slot when his meeting is the better.
    void carry_out_movement(int32_t code);
    void carry_out_tactical_move();
    void carry_out_receive_move(int32_t code);
    void carry_out_receive_throw();
    void carry_out_intercept_move(int32_t code);
    void carry_out_save_move();
    void carry_out_set_piece_role(bool defending);
    void claim_interception();
    // The outcomes of a contact, a save or a tackle: the ratings, statistics and
    // commentary, the ball loose or his, and a pause or a decision on the ball at once.
    void carry_out_outcome(int32_t code);
    // He decides on the ball he has just gained and carries that out in the same tick.
    void decide_on_ball_now(uint8_t play_chosen_kick);
    void carry_out_header();
    void carry_out_first_time_clearance();
    void carry_out_parried_save(int32_t code);
    void carry_out_held_save(int32_t code);
    void carry_out_tackle(int32_t code);
    void take_block_tackle_possession();
    // A save credits the shooter; a penalty saved (true) is remarked on, and outside a
    // shoot-out costs the taker and credits the keeper by the points.
    void credit_shooter_for_save();
    bool credit_penalty_save(int32_t keeper_points);
    void jitter_target(int32_t reach, int32_t bound);
    static bool is_attacking_set_piece_role(int32_t code);
    static bool is_defending_set_piece_role(int32_t code);
    // ---- Set-piece positions ----

    // The side's stay-back count for the restart; the keeper's place; the roles of each
    // kind of restart, each leaving its target and true when the finishing steps follow;
    // the finishing steps themselves.
    void update_stay_back_count();
    void decide_keeper_set_piece_position();
    void finish_set_piece_position(int32_t to_x, int32_t to_y);
    // His tactical position for a reference point as he sees his side's possession.
    void current_tactical_position_for(int32_t ref_x, int32_t ref_y, int32_t &out_x, int32_t &out_y, uint8_t flag);
    int32_t roll_blended_value() const { return random(led_person_byte_16); }
    // The man has planned a new run since the whistle.
    bool has_replanned(const MATCH_PLAYER &man) const;
    // A marking role's decision on the man: his point, the code and his index.
    void mark_for_set_piece(MATCH_PLAYER &man, int32_t n, int32_t code, int32_t &to_x, int32_t &to_y);
    // The roles at a corner, a free kick at the corner flag and one near it.
    void decide_corner_roles(int32_t &to_x, int32_t &to_y);
    void decide_attacking_corner_role(int32_t &to_x, int32_t &to_y);
    void decide_defending_corner_role(int32_t &to_x, int32_t &to_y);
    void decide_defending_near_corner_role(int32_t &to_x, int32_t &to_y);
    void close_down_corner(int32_t length, int32_t &to_x, int32_t &to_y);
    // A man kept back at an attacking set piece: the first back man, or the others on
    // their formation places for the spot's depth (marking a free man after 16 ticks), his
    // cover chosen by the mask first.
    void decide_back_man(int32_t back_code, int32_t mark_code, uint32_t cover_mask, bool unmarked_only,
                         int32_t &to_x, int32_t &to_y);
    // The roles at the other free kicks, and the pieces they share: a place in the wall, the
    // stay-forward job, a Man Mark player's change to staying forward, the limits on a
    // marker, the choice and the place of the man in front of the ball.
    void decide_free_kick_roles(int32_t &to_x, int32_t &to_y);
    void decide_direct_free_kick_attack(int32_t &to_x, int32_t &to_y);
    void decide_direct_free_kick_defence(int32_t &to_x, int32_t &to_y);
    void decide_far_free_kick_attack(int32_t &to_x, int32_t &to_y);
    void decide_far_free_kick_defence(int32_t &to_x, int32_t &to_y);
    void decide_wide_free_kick(int32_t &to_x, int32_t &to_y);
    void decide_area_free_kick(int32_t &to_x, int32_t &to_y);
    void join_wall(int32_t &to_x, int32_t &to_y);
    void take_stay_forward_job(int32_t code, uint32_t cover_mask, int32_t &to_x, int32_t &to_y);
    void convert_man_marker(int32_t &deep_y);
    void keep_marker_limits(const MATCH_PLAYER &man, int32_t deep_y, int32_t &to_y) const;
    bool is_chosen_front_man(bool attacking_only);
    void stand_in_front_of_ball(int32_t &to_x, int32_t &to_y);
    // The roles at a throw-in (finish false where the role ends the decision itself), and
    // their pieces: the side of the throw, a run to receive or block it (its speed by how
    // far it goes), the run kept until half done, the point a man coming for the throw is
    // marked or stood off at, a wing back's push forward.
    void decide_throw_in_roles(int32_t &to_x, int32_t &to_y, bool &finish);
    void decide_throw_in_role(int32_t &to_x, int32_t &to_y, bool &finish);
    void decide_long_throw_in_role(int32_t &to_x, int32_t &to_y, bool &finish);
    bool is_throw_on_left() const;
    void finish_throw_in_run(int32_t to_x, int32_t to_y, int32_t code);
    void come_short(int32_t towards, int32_t jitter, int32_t low, int32_t high, bool capped);
    void block_throw(int32_t towards);
    bool keeps_throw_in_run();
    void get_throw_in_mark(const MATCH_PLAYER &man, int32_t &out_x, int32_t &out_y, bool stand_off) const;
    bool push_wing_back(int32_t &to_x, int32_t &to_y);
    // The restart's taker's run-up.
    void step_back_for_run_up(int32_t length, bool bend_plus);
    void play_kick_off_pass();

    // The quick figures' draws: 0 to n - 1, 0 for an empty range, always one draw.
    int32_t roll_quick(int32_t n) const;
    bool skips_quick_figures() const;
    // A key count from a base and a match value; a second roll up to last_nothing gives 0.
    int32_t roll_key_count(int32_t base, int32_t value, int32_t last_nothing) const;
    // The opposition is of a standing to press him and a roll of his nerve says it does.
    bool is_pressed_by_opposition() const;
    // The steps of the off-ball decision; each true when it decided.
    bool let_ball_run_out(const OFF_BALL_VALUES &values);
    bool leave_ball_for_keeper(const OFF_BALL_VALUES &values);
    bool decide_off_ball_restart(OFF_BALL_VALUES &values);
    bool decide_no_effort(const OFF_BALL_VALUES &values);
    void decide_off_ball_late(OFF_BALL_VALUES &values);
    // The moves of the side's shape and support.
    bool decide_push_up(const OFF_BALL_VALUES &values);
    bool decide_goal_kick_shape();
    bool decide_restart_onside_run();
    void decide_keeper_holding_position();
    bool decide_open_play_onside_run(const OFF_BALL_VALUES &values);
    bool decide_runs(OFF_BALL_VALUES &values);
    bool decide_space_after_mentality(const OFF_BALL_VALUES &values);
    void run_into_space_after_mentality(const OFF_BALL_VALUES &values);
    void decide_set_piece_step(OFF_BALL_VALUES &values);
    bool take_restart_position(bool restart_side_on_ball);
    void decide_shape_or_marking(OFF_BALL_VALUES &values);
    void decide_behind_ball_or_position(OFF_BALL_VALUES &values, bool behind_ball);
    bool decide_move_behind_ball(const OFF_BALL_VALUES &values);
    bool decide_cover_keeper(const OFF_BALL_VALUES &values);
    void decide_tactical_position(OFF_BALL_VALUES &values);
    // The moves that go for the ball itself. A rebound is followed by the man it falls to
    // or who last fouled or tackled; a guard on a post at a set piece goes for a ball in
    // the air he can meet, else keeps his post.
    bool decide_rebound(const OFF_BALL_VALUES &values);
    bool decide_restart_guard(const OFF_BALL_VALUES &values);
    bool is_rebound_chaser() const;
    // He can play the ball: not at his feet within his reach, where the contact decides.
    bool can_play_ball() const;
    // A target at the ball point, a step short of it on his way there.
    void offset_to_ball(int32_t ball_at_x, int32_t ball_at_y, int32_t &to_x, int32_t &to_y) const;
    // A ball in flight is blocked by the contact or deflected by a man it passes close to.
    bool decide_ball_in_flight(const OFF_BALL_VALUES &values);
    // The contact with the ball decides when it gives one: true then. A deflection the
    // contact gives counts as none where the caller has a deflection test of its own.
    bool take_ball_contact(bool deflection_is_none = false);
    // The parts of the contact: a keeper's take of a ball not meant for him, the outfield
    // contact with its header contest, the receiver's touch, the tackle's holding off (of
    // the man on the ball, or of a man contesting a loose one), the first-time clearance
    // (true when he makes it, detail raised), his tackling aggression, and the opponent
    // contesting a loose ball close enough to be tackled.
    int32_t resolve_keeper_contact(int32_t &detail, int32_t difficulty, int32_t v, bool header);
    int32_t resolve_outfield_contact(int32_t &detail, int32_t difficulty, int32_t reach, int32_t v, int32_t a,
                                     bool header, bool overhead, bool ball_in_own_area);
    int32_t resolve_header_contest(int32_t &detail, int32_t d, bool ball_in_own_area);
    int32_t resolve_receiver_touch(int32_t &detail, int32_t d, bool ball_in_own_area);
    bool hold_off_ball_player(int32_t detail, int32_t d, bool ball_in_own_area, MATCH_PLAYER &holder);
    bool hold_off_contender(int32_t detail, int32_t d, bool ball_in_own_area, MATCH_PLAYER &contender);
    bool try_first_time_clearance(int32_t &detail, int32_t difficulty, int32_t reach, int32_t v);
    int32_t get_tackling_aggression();
    // The quality of a foul he chooses: a draw below his strength times his foul tendency.
    int32_t get_foul_detail();
    MATCH_PLAYER *contender_for_ball();
    // A keeper looking ahead: the ball the ticks on is on the pitch, no higher than the
    // limit and within his ball distance of where his plot has him (strictly within with
    // strict); its contact is then announced for that tick.
    bool ball_due_later(int32_t ahead, int32_t height_limit, bool strict);
    // The parts of gaining the ball: where he stands makes the pass a key one, the credit
    // of the kicker's pass, and the first-touch move (true when its way is free).
    bool is_key_pass_position();
    void credit_pass(MATCH_PLAYER &kicker);
    bool decide_first_touch_move();
    // Carrying out a control, an interception or a pick-up (false when a further decision
    // or action already took over, true to commit the touch): the credit for it, the first
    // touch, a moving or a standing player's touch and its weight, and a heavy touch he may
    // get rid of or chase (share: the divisor of the knock-on the ball runs; standing 0 a
    // moving player, 2 a standing one pressed in the worst band, else 1).
    bool carry_out_ball_gain(int32_t code);
    void credit_ball_gain(int32_t code, bool incident, int32_t p);
    bool take_moving_touch(int32_t t, int32_t p, int32_t base, int32_t c);
    bool take_standing_touch(int32_t t, int32_t p, int32_t base, int32_t c);
    int32_t get_touch_weight(int32_t p, int32_t base, int32_t c) const;
    bool take_heavy_touch(int32_t w, int32_t p, int32_t share, int32_t standing);
    // His decision on the ball, carried out at once.
    void decide_now(uint8_t play_chosen_kick);
    // The shooter's shot no longer counts once a man far short of its target has it.
    void uncount_blocked_shot();
    // a in his own area or as the deepest man, b in his defensive third or level with the
    // deepest, else c.
    int32_t get_own_area_rating(int32_t in_area, int32_t deep, int32_t elsewhere) const;
    // The parts of the receiver's decision: the ball at his feet (true when decided), the
    // wait, getting there before the interceptor or the opposing keeper, the interception
    // search word, its facing rule, and the approach to the meeting point. A meeting point
    // with the ball low that he may not handle is set back a step along the direction
    // given, or along his way to it.
    bool receive_at_feet(int32_t wait_code);
    void set_receiver_wait(int32_t wait_code);
    bool beat_interceptor(int32_t reach, int32_t move_code);
    bool beat_opposing_keeper(int32_t reach, int32_t move_code);
    int32_t choose_receiver_search_word(int32_t teamwork, int32_t margin, bool running);
    int32_t apply_receiver_facing_rule(int32_t word, bool kind_e);
    void approach_meeting_point(int32_t at_x, int32_t at_y, int32_t height, int32_t move_code);
    void adjust_meeting_point(int32_t &at_x, int32_t &at_y, int32_t height, int16_t way) const;
    void adjust_meeting_point_on_way(int32_t &at_x, int32_t &at_y, int32_t height) const;
    // The weather's weight on a touch, by the match's weather kind (0 for none).
    static int32_t get_touch_weather_weight(int32_t kind);
    // A man going to meet the ball carries on while nobody is set to get there first.
    bool decide_continue_interception(const OFF_BALL_VALUES &values);
    // He takes over a pass meant for a team-mate he is better placed than.
    bool decide_take_over_receiver(const OFF_BALL_VALUES &values);
    void take_over_as_receiver();
    // Going to the ball: carrying on with an interception, looking for a point to meet
    // the ball in flight, carrying on to the ball, taking a pass over and the race. With a
    // man on the ball, or the ball right at him, only the last two are tried.
    bool decide_ball_run(OFF_BALL_VALUES &values);
    // The search for a point to meet the ball: whether he looks, under which flags, and
    // what he makes of the point found.
    bool decide_interception_search(OFF_BALL_VALUES &values);
    bool should_try_interception(const OFF_BALL_VALUES &values);
    int32_t get_interception_flags(const OFF_BALL_VALUES &values);
    bool use_interception_point(const OFF_BALL_VALUES &values, int32_t tick, int32_t at_x, int32_t at_y,
                                int32_t height);
    // A man on his way to the ball carries on, re-plans when he gets there, or gives up.
    bool decide_continue_move_to_ball(const OFF_BALL_VALUES &values);
    // The race for a loose ball or one still coming down.
    bool decide_race(const OFF_BALL_VALUES &values);
    // What his half turn to the point, his distance and his pace leave him in a race: the
    // lower the sooner there.
    int32_t get_race_value(int32_t to_x, int32_t to_y, int32_t distance) const;
    // The checks near the ball before the runs: a block or a deflection decides (decided),
    // or he goes on to the runs (to_runs) or past them (past_runs).
    enum class NEAR_BALL_OUTCOME { decided, to_runs, past_runs };
    NEAR_BALL_OUTCOME check_near_ball(const OFF_BALL_VALUES &values);
    bool is_moving_to_ball() const;
    void set_off_ball_decision(int32_t to_x, int32_t to_y, int32_t run_speed, int32_t flags, int32_t code);
    int32_t get_teamwork_roll(OFF_BALL_VALUES &values) const;
    // A space search's point is stamped taken for team-mates searching later this tick.
    void stamp_zone_cell(int32_t at_x, int32_t at_y) const;
    static constexpr int32_t consistency_byte = 57;
    // The parts of action: the foul judgement with the level and verdict it gives, the
    // dribble credited, the spotlight, the step up (true: the action ends there), then the
    // action by its code, the fouls and going down.
    void judge_incident(int32_t entry, int32_t &level, int32_t &verdict);
    void credit_dribble();
    void keep_spotlight();
    bool step_up_to_set_piece(int32_t entry);
    void carry_out(int32_t entry, bool entry_foul, int32_t level, int32_t verdict);
    void carry_out_foul(int32_t entry, bool entry_foul, int32_t level, int32_t verdict);
    // The moves of a man who keeps the ball; each commits (or not) itself.
    void carry_out_on_ball_move(int32_t code);
    void go_down();
    // The percentage his temper is scaled by every 80 ticks: calmer ahead, hotter behind.
    int32_t get_temper_factor() const;
    // Set-up: the likes and dislikes that matter today, a side's liking (kind 1) or
    // dislike (2) of him, his influence and the venue's term.
    void set_relationship_values();
    int32_t get_side_relation(const MATCH_TEAM &holder, uint8_t kind) const;
    void adjust_influence();
    void compute_venue_term();
    void repair_ratings() const;
    bool is_friendly_match() const;
    // None empties every item.
    void copy_playing_data(const PLAYING_DATA *data);
    // The quick simulation's figures no match value gives: shooting, penalties, both risks,
    // steadiness and spirit.
    void set_quick_figures();
    // What his form terms take off a value under the flags, the value's base before the
    // cut, and the captain a value under the blend flag blends with (none for himself).
    int32_t get_form_cut(uint32_t flags) const;
    int32_t get_value_base(int32_t index, uint32_t flags) const;
    const MATCH_PLAYER *get_blending_captain() const;
    static int32_t blend_with_captain(const MATCH_PLAYER &captain, int32_t own, int32_t captains);
};
