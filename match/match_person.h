// The base of every figure on or beside the pitch: the players, the officials, the
// stretcher bearers, each side's physio and touchline manager. It holds what they all
// have: the database person and the values copied from him, where the figure stands and
// faces, and its plot of planned positions (borrowed from the program's pool in a match
// played in full). Coordinates are tenths of a yard; directions whole degrees.
#pragma once

#include "foundation/data_stream.h"
#include "foundation/string.h"
#include "match/match_geometry.h"

#include <cstdint>

class MATCH;
class MATCH_BALL;
class MATCH_PERSON;
class MATCH_PLAYER;
class MATCH_REFEREE;
class MATCH_TEAM;
class PERSON;
class PERSON_POS_CONTAINER;
struct PERSON_POS;

// What kind of figure it is.
namespace figure_kinds {
constexpr uint8_t physio = 0;
constexpr uint8_t referee = 1;
constexpr uint8_t linesman = 2;
constexpr uint8_t manager = 3;
constexpr uint8_t player = 4;
constexpr uint8_t stretcher_bearer = 5;
constexpr uint8_t unset = 255;
} // namespace figure_kinds

// How plot_path plans a run: what the figure faces at its end, how it turns, whether it
// only asks.
namespace run_flags {
constexpr int32_t half_way_to_goal = 0x2;
constexpr int32_t face_ball = 0x4;
constexpr int32_t dry_run = 0x8;
constexpr int32_t between_ball_and_own_goal = 0x20;
constexpr int32_t bisect_ball_and_attacked_goal = 0x40;
constexpr int32_t curve_to_attack = 0x80;
constexpr int32_t curve_to_own_goal = 0x100;
constexpr int32_t keep_facing = 0x200;
constexpr int32_t turn_to_ball = 0x400;
constexpr int32_t bisect_ball_and_own_goal = 0x800;
constexpr int32_t bisect_ball_and_target = 0x1000;
constexpr int32_t bisect_ball_and_across = 0x2000;
constexpr int32_t turn_between_ball_and_goal = 0x4000;
constexpr int32_t face_restart_spot = 0x8000;
constexpr int32_t turn_between_spot_and_goal = 0x10000;
constexpr int32_t bisect_spot_and_goal = 0x20000;
constexpr int32_t turn_to_restart_spot = 0x40000;
constexpr int32_t face_centre_spot = 0x80000;
// The run stops after sixteen ticks; even a dry run then sets the plot's end.
constexpr int32_t sixteen_ticks = 0x100000;
constexpr int32_t face_along = 0x200000;
constexpr int32_t long_way_round = 0x400000;
} // namespace run_flags

// One of a person's links to another person, as the figure keeps it.
struct FIGURE_RELATION
{
    uint8_t kind = 0;
    uint8_t second = 0;
    uint8_t value = 0;
    uint8_t fourth = 0;
    int32_t other_id = -1;
};

// An incident handed to a figure: to the referee to judge, and to the players and
// touchline managers who react to a challenge.
struct FIGURE_INCIDENT
{
    MATCH_PERSON *figure = nullptr;
    MATCH_PERSON *second_figure = nullptr;
    int32_t kind = 0;
    int32_t second_kind = 0;
    int32_t value = 0;
    int32_t tick = -1;
    // The referee's own.
    int32_t referee_value = -1;
    int32_t x = 0;
    int32_t y = 0;
    uint8_t flag_1 = 0;
    uint8_t flag_2 = 0;
};

class MATCH_PERSON : public DATA_STREAM_CLIENT
{
public:
    static constexpr int32_t relation_limit = 50;
    // The exertion of each of the last 160 ticks, at the tick modulo 160.
    static constexpr int32_t exertion_ring_size = 160;
    static constexpr int32_t full_condition = 1000000;
    // An offside incident, which a new incident may replace.
    static constexpr int32_t stray_offside = 512;
    // The last entry of a plot table.
    static constexpr int32_t plot_table_last = 2399;

    MATCH_PERSON() = default;
    // Gives a borrowed plot back to the pool.
    ~MATCH_PERSON() override;
    MATCH_PERSON(const MATCH_PERSON &) = delete;
    MATCH_PERSON &operator=(const MATCH_PERSON &) = delete;

    // The person (a database reference with his names), his id, name and surname, the
    // twelve person values, the personal random value, the relations, the sixth personal
    // attribute. False at the first failed element.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    // Links the person (or none), copies his values and relations, and draws the
    // figure's personal random value from the match: one draw at every link.
    void set_person(MATCH *new_match, PERSON *new_person);
    // The per-match set-up: a figure of a match played in full borrows a plot and stands
    // at (0, 0) facing 0; every figure's movement state, condition and incident start
    // again.
    void setup(MATCH *new_match);
    // Puts the figure at the point with the facing (-1: towards the middle of the goal line
    // it attacks); nothing without a plot.
    void place(int32_t at_x, int32_t at_y, int16_t facing);

    // The plot's state at the tick: the entry for it, or the end state from the plot's
    // last tick on. True when that position is not where the figure is now. Without a
    // plot the figure's current state stands.
    bool get_plot_state(int32_t &at_x, int32_t &at_y, uint8_t &action, int16_t &facing, int32_t &at_speed,
                        int32_t &accumulated_exertion, int32_t tick) const;
    // The loop's step: the plot's state now, its action dropped.
    bool update_from_plot(int32_t &at_x, int32_t &at_y, int16_t &facing, int32_t &at_speed,
                          int32_t &exertion) const;
    // The plot's end position; true once now has reached its end tick.
    bool get_plot_end(int32_t &at_x, int32_t &at_y) const;
    // The sum of the exertion of the last 160 ticks, the ring brought up to date first.
    int32_t get_recent_exertion();
    // Applies a change to the condition, weighed by how fresh the figure is; a knock
    // (negative) also counts as exertion.
    void change_condition(int32_t amount);

    // ---- Movement ----

    // Plans a run to the target at up to the top speed into the plot and answers the tick
    // of its last entry (a dry run, flag 8, writes nothing and answers the arrival tick).
    // From tick -1 the run starts from where the figure is now and replaces the plot;
    // from a given tick it starts standing at the plot's state then and is appended. A
    // run that does not fit the table is cut at its end, the figure holding its last
    // planned position; a figure without a table plots nothing. A dry run that has not
    // arrived after the tick given_up_after answers a tick past it at once.
    int32_t plot_path(int32_t target_x, int32_t target_y, int32_t top_speed, int32_t flags, int32_t from_tick,
                      uint8_t action, int32_t given_up_after = INT32_MAX);
    // The run appended at the plot's end.
    int32_t extend_path(int32_t target_x, int32_t target_y, int32_t top_speed, int32_t flags, uint8_t action);
    // When a run from now would arrive; nothing changes (but see run_flags::sixteen_ticks).
    int32_t estimate_arrival(int32_t target_x, int32_t target_y, int32_t top_speed, int32_t flags);
    // The same, where only whether the arrival comes by the tick latest matters: the
    // arrival when it does, else some tick after latest.
    int32_t estimate_arrival_by(int32_t target_x, int32_t target_y, int32_t top_speed, int32_t flags,
                                int32_t latest);
    // The action at now and at the plot's end.
    void set_plot_action(uint8_t code);
    // Stays where the plot ends for count more ticks doing the action; the end state stands.
    void hold_position(int32_t count, uint8_t code);
    // Whether he can be at the spot by the tick: tightly (strict) or roughly.
    bool can_reach_in_time(int32_t to_x, int32_t to_y, int32_t tick, bool strict) const;
    // What that asks of him: the way there with his turns from his facing and from the way
    // to the attacked goal (goal, his direction to it) counted in, a tick of those left.
    // Tightly under 10, roughly under 30.
    int32_t get_reach_need(int32_t to_x, int32_t to_y, int32_t tick, int16_t goal) const;

    // The y of the goal line the figure's side attacks and of the one it defends.
    int32_t get_attacked_goal_line() const { return attacks_up ? pitch_max_y : 0; }
    int32_t get_defended_goal_line() const { return attacks_up ? 0 : pitch_max_y; }

    // ---- Shared look-ups ----

    // Draws from the match's generator: 0 to n - 1 (n to 0 for a negative n); from the
    // smaller bound up to but excluding the larger; and the same in hundredths. Every
    // call is one draw, and their order decides the replay; 0 without a match. The plain
    // draw is the match's most frequent call (millions a match): match.h defines it inline.
    inline int32_t random(int32_t n) const;
    int32_t random_between(int32_t a, int32_t b) const;
    int32_t random_percent(int32_t n) const;
    int32_t random_between_percent(int32_t a, int32_t b) const;

    // 0 until the recent exertion passes 1,600, then up to 10.
    int32_t get_tiredness() const;
    // The speeds tiredness leaves him, in sixteenths of a unit a tick.
    int32_t get_sprinting_speed() const;
    int32_t get_running_speed() const;
    int32_t get_walking_speed() const;
    int32_t get_fast_running_speed() const;
    int32_t get_jogging_speed() const;

    // From his position, or from the point 15 ahead along his facing. Asked many times a
    // tick by every figure: worked where it is asked for.
    int32_t get_distance_to(int32_t to_x, int32_t to_y, bool from_point_ahead) const
    {
        if (!from_point_ahead)
            return get_distance(x, y, to_x, to_y);
        const STEP_OFFSET &ahead = get_short_step(direction, 0);
        return get_distance(x + ahead.x, y + ahead.y, to_x, to_y);
    }
    // The direction to the point; his own facing when the point is where he stands.
    int16_t get_direction_to(int32_t to_x, int32_t to_y) const
    {
        if (to_x == x && to_y == y)
            return direction;
        return get_direction(x, y, to_x, to_y);
    }
    int16_t get_fine_direction_to(int32_t to_x, int32_t to_y, int16_t &refined) const;
    // Whether the point lies within the arc centred on his facing; the angle off his
    // facing goes through angle when one is given.
    bool is_facing(int32_t to_x, int32_t to_y, int32_t arc, int16_t *angle) const;

    // Points of the pitch for the figure: the posts stand 40 either side of centre x.
    int32_t get_near_post_x() const;
    int32_t get_far_post_x() const;
    int32_t get_near_touchline_x() const;
    int32_t get_behind_own_goal_y() const;
    int32_t get_own_penalty_spot_y() const;

    // The value of his first relation of the kind (1 or 2) naming the other figure's
    // person; 0 when none.
    int32_t get_relation_value(const MATCH_PERSON *other, uint8_t kind) const;
    MATCH_REFEREE *get_referee() const;
    bool is_first_linesman() const;
    // Gives the figure a pending incident; a referee holding one other than an offside
    // refuses it (false).
    bool set_incident(MATCH_PERSON *figure, int32_t at_x, int32_t at_y, int32_t kind, int32_t second_kind,
                      MATCH_PERSON *second_figure, int32_t value, uint8_t flag_1, uint8_t flag_2);
    bool has_incident() const { return incident.figure != nullptr || incident.kind != 0; }
    void clear_incident();

    // ---- Offside as the figure sees it ----

    // The first linesman covers the attacks of the side playing down the pitch, the second
    // those of the side playing up, the referee both; every other figure judges both with
    // its own bias. Each sees the line with an error that grows with its distance from it
    // (at most 50 either way) and when it is not facing the line or the attacker.
    // By how much the side's most advanced player stands beyond the line; -100 when the
    // figure does not judge (0 from the second linesman for the side playing down).
    int32_t judge_offside_margin(const MATCH_TEAM *side);
    // Whether the player stands offside, the margin seen going through margin (-100 when
    // there is no judgement); a player in his own half never does.
    bool judge_offside(const MATCH_PLAYER *player, int32_t &margin, bool biased);
    // By how much an attacker of the side at the y would stand beyond the line; -100 when
    // the figure does not judge or the y is in the side's own half.
    int32_t judge_offside_margin_at(const MATCH_TEAM *side, int32_t at_y, bool biased);
    // How far the y lies beyond the side's offside line as it stands, without anybody's
    // error; -100 in the side's own half or while the ball flies to a point short of y.
    int32_t get_offside_margin(const MATCH_TEAM *side, int32_t at_y) const;
    // The first player of the side the figure sees offside and involved in play, never the
    // reference player; the chosen player as soon as he is a candidate; the ball may be
    // none. None when nobody is, or the ball comes to rest more than 50 short of the line.
    MATCH_PLAYER *find_offside_player(const MATCH_TEAM *side, const MATCH_PLAYER *reference,
                                      const MATCH_PLAYER *chosen, bool relative, const MATCH_BALL *ball, bool biased);
    // The parts of what the figure sees: an official's error for his distance from the
    // line (no draw at 0), the error for not facing another figure beyond the limit, and a
    // player's bias for the side judged (against his own side, for the others).
    int32_t get_offside_distance_error(int32_t distance) const;
    int32_t get_offside_facing_error(const MATCH_PERSON *other, int32_t limit) const;
    int32_t get_offside_bias(const MATCH_TEAM *judged) const;

    // What the figure believes the offender's action was: his own code when it sees the
    // offence as it was, another code for something else (a fair challenge), or 0 when it
    // did not notice at all, with a severity of 1 to 4 where a rule sets one. Without a
    // victim the player in possession is the victim, unless he is the offender; with the
    // biased flag team-mates of the offender see it leniently and opponents harshly.
    int32_t perceive_challenge(MATCH_PLAYER *offender, uint8_t &severity, MATCH_PLAYER *victim, bool biased);

    // Whether the figure is being treated off the pitch.
    virtual bool is_doing_action_479() const { return false; }

    PERSON *get_person() const { return person; }
    bool has_plot() const { return plot != nullptr; }

    int32_t personal_random = 0;
    int32_t person_id = -1;
    uint8_t figure_kind = figure_kinds::unset;
    uint8_t figure_counter = 0;
    // 1 when the plot is the figure's own block, 0 when it is the pool's.
    uint8_t plot_owned = 1;
    // A spot the figure keeps as its own: a player's tactical home, a bearer's waiting
    // spot; -1 until one is given.
    int32_t home_x = -1;
    int32_t home_y = -1;
    int32_t plot_start_tick = 0;
    int16_t placement_facing = 0;
    int32_t placement_tick = 0;
    // What opponents close by cost his running.
    int32_t hindrance = 0;
    int32_t plot_end_tick = 0;
    int32_t end_x = 0;
    int32_t end_y = 0;
    uint8_t end_action = 0;
    int16_t end_facing = 0;
    int32_t end_speed = 0;
    int32_t x = -1;
    int32_t y = -1;
    int16_t direction = 0;
    int32_t speed = 0;
    // The direction of travel of the last plot.
    int16_t run_direction = 0;
    uint8_t figure_flag = 0;
    // The figure's side defends the goal line y = 0 and attacks towards the far one.
    uint8_t attacks_up = 0;
    int16_t turn_rate = 15;
    // -1, 0 or +1: the sense of the last plot's turn.
    int16_t turn_sense = 0;
    int32_t ball_distance = 0;
    MATCH *match = nullptr;
    MATCH_TEAM *team = nullptr;
    MATCH_TEAM *opposition = nullptr;
    uint8_t side = 0;
    int32_t pitch_max_y = 1099;
    int32_t pitch_max_x = 749;
    int32_t centre_x = 375;
    int32_t centre_y = 550;
    FIGURE_INCIDENT incident;
    int32_t stamina = 1;
    // 0 to 1,000,000, fully fresh.
    int32_t condition_fine = full_condition;
    // The exertion along the current plot up to now, not yet charged to the condition.
    int32_t pending_exertion = 0;
    uint8_t exertion_byte = 0;
    int32_t recent_exertion = 0;
    // Every change of the plot's entries or of its span counts one.
    uint32_t plot_changes = 0;
    // What the ring was last brought up to date from: the tick (-1 none), the match's
    // accounted tick then, the plot as it stood and the ticks of the ring it covered
    // (outside them the ring holds 0). The ticks it holds from that same plot would be
    // written again with the same values.
    int32_t ring_tick = -1;
    int32_t ring_accounted_tick = -1;
    uint32_t ring_plot_changes = 0;
    int32_t ring_plot_start_tick = 0;
    int32_t ring_plot_end_tick = 0;
    int32_t ring_first_planned = 0;
    int32_t ring_last_planned = -1;
    int32_t agility = 3;
    int32_t pace = 2;
    int32_t balance = 1;
    int32_t acceleration = 2;
    // The person's personal attributes 1 to 6.
    int32_t personal_attributes[6] = {10, 10, 10, 10, 10, 10};
    int32_t language_value = 10;
    int32_t person_byte_value = 0;
    int32_t nation_number = 0;
    int32_t nation_reference_id = -1;
    int32_t nationality_id = -1;
    int32_t second_nationality_id = -1;
    int32_t age = 16;
    uint8_t relationship_count = 0;
    FIGURE_RELATION relations[relation_limit];
    uint8_t figure_bytes[8] = {};
    STRING name;
    STRING surname;
    uint8_t last_byte = 0;

protected:
    PERSON *person = nullptr;
    PERSON_POS_CONTAINER *plot = nullptr;

private:
    void give_back_plot();
    void copy_person_values();
    void copy_relations();
    // Where a run ends: at the last entry written, or cut at the table's end.
    int32_t finish_run(int32_t base, int32_t offset, int32_t count);
    // The plot entry's index for the tick, held to the table: asked at every reading of
    // the plot, so worked where it is asked for.
    int32_t get_plot_index(int32_t tick) const
    {
        const int64_t index = int64_t(tick) - plot_start_tick;
        return static_cast<int32_t>(index < 0 ? 0 : (index > plot_table_last ? plot_table_last : index));
    }

public:
    // The exertion of each of the last ticks, by tick modulo the ring's size: one slot is
    // read a tick, so it is kept after the fields the match reads of every figure every
    // tick, the plot among them.
    int32_t exertion_ring[exertion_ring_size] = {};
};
