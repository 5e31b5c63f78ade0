// One footballer in one match: a figure on the pitch with a copy of the player's
// attributes and the bookkeeping his decisions and actions share. Each side owns
// twenty-three, squad places 0-22; places 0-10 start on the pitch.
#pragma once

#include "database/persons/playing_data.h"
#include "match/match_person.h"

#include <cstdint>

class MATCH_PLAYER_STATS;
class MATCH_TEAM_STATS;
class TEAM_BASE;

// Where a player of the match is; leave_match takes the same numbers as its reasons, 6
// being a substitution while he is treated off the pitch, which leaves him substituted.
namespace pitch_statuses {
constexpr uint8_t on_pitch = 1;
constexpr uint8_t sent_off = 2;
constexpr uint8_t substituted = 3;
constexpr uint8_t injured_on_pitch = 4;
constexpr uint8_t off_injured = 5;
constexpr uint8_t substituted_injured = 6;
constexpr uint8_t on_bench = 8;
} // namespace pitch_statuses

// The action codes the engine itself tests.
namespace player_actions {
constexpr int32_t get_treatment_off_field = 479;
} // namespace player_actions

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

    // The decisions; a player without them holds his place.
    void think() {}
    void action() {}
    void decide_goalkeeper() {}
    void prepare_set_piece(uint8_t decides) {}
    // Brings him onto his plot at the current tick.
    void move_step() {}
    // The per-tick upkeep of a player on the pitch.
    void periodic_upkeep(int32_t reference_y) {}
    // His distance to the point his side orders its players by this tick.
    void measure_distance_to(int32_t point_x, int32_t point_y);
    // How far from the spot his run towards it ends after the ticks.
    int32_t estimate_reach_distance(int32_t spot_x, int32_t spot_y, int32_t ticks) const;
    // He plays towards the far goal line while his side defends the near one.
    void update_attack_direction();
    // The side's operations on each of its players: before kick-off, taking the position
    // flags from the tactic, recovering condition in a break, a percentage change of his
    // adjustable figure, and clearing the incident he was part of.
    void prepare_for_kick_off() {}
    void refresh_position_flags() {}
    void recover_condition(int32_t ticks, bool book) {}
    void change_figure_percentage(int32_t percent) {}
    void reset_incident() {}
    // He stands in the half his side defends.
    bool is_in_own_half() const;
    // How well he would do in a slot of the position code now, higher better; the two
    // value pairs of the slot may be left out. Until his judgement of positions is built
    // it is his rating for the slot's line times 1,000.
    int32_t get_position_suitability(uint16_t position_code, uint32_t selection_flags, const int32_t *first_pair,
                                     const int32_t *second_pair, uint32_t flags, uint16_t second_code) const;
    // He holds the ball shielding it: at height 20 (state bit 0x100) or at height 10.
    bool is_holding_ball() const { return (state_bits & 0x100) != 0 || holding_low != 0; }

    // A change of his match rating moves his own momentum share and his side's momentum.
    void add_rating(int32_t points);
    // Takes him out of play for a reason (pitch_statuses 2, 3, 5 or 6).
    void leave_match(uint8_t reason, int32_t event, uint8_t minute);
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

    mutable PLAYING_DATA playing_data;
    uint8_t team_list_index = 0;
    int8_t formation_slot = -1;
    int32_t shirt_number = -1;
    uint8_t is_real_player = 0;
    uint8_t pitch_status = pitch_statuses::on_bench;
    uint16_t position_flags = 0;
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
    uint32_t state_bits = 0;
    uint8_t holding_low = 0;
    int32_t rating_points = 0;
    int32_t rating_tally = 0;
    MATCH_PLAYER_STATS *match_stats = nullptr;
    MATCH_TEAM_STATS *team_stats = nullptr;

    // ---- Ratings at the end of the match and reactions ----

    // Brings his statistics record up to date before the side ratings are taken.
    void settle_statistics();
    // His answer to a referee's decision that he reacts to; the players' reactions are
    // not decided yet, so he accepts it.
    void react_to_decision(bool has_red_card) {}
    // His next decision is due at the tick.
    void schedule_decision(int32_t tick);

    // The byte the ratings copy into his statistics record beside the mark.
    uint8_t rating_byte = 0;
    int32_t next_decision_tick = 0;
    uint8_t decision_due = 0;

    // ---- What the quick simulation asks of a player ----

    // Recomputes his per-match values; the quick simulation's refresh every minute. Until
    // his own attribute computation is built, each effective attribute is his stored item
    // (held to 1-20), shooting his current ability, penalty taking and saving a tenth of
    // it, both risks 5, both steadiness figures 10 and his spirit 0.
    void compute_match_values(uint8_t flag);
    // His effective attribute by playing-data index; 0 outside the items. Read a few dozen
    // times for every player every simulated minute: kept inline.
    int32_t get_effective_attribute(int32_t index) const
    {
        return index >= 0 && index < PLAYING_DATA::item_count ? effective_attributes[index] : 0;
    }
    // His movement value for a playing-data index (47, 51, 55, 58).
    int32_t get_movement_value(int32_t index) const { return get_effective_attribute(index); }
    // His match form: his current ability with his match fitness.
    int32_t get_match_form() const;
    // The upper bound of his resolve roll, his balance (beyond +-875 it weighs on him), the
    // fitness his fatigue is measured by and his exertion so far.
    int32_t get_resolve() const { return quick_resolve; }
    int32_t get_balance() const { return 0; }
    int32_t get_fatigue_fitness() const { return quick_fitness; }
    int32_t get_exertion() const { return 0; }
    // The fatigue step of a simulated minute: a condition change; it changes nothing yet.
    void take_quick_fatigue(int32_t change) {}
    // The seven rating steps of the end of a quick match; they change nothing yet.
    void run_quick_rating_steps() {}
    // An injury of the severity: he is injured on the pitch and the match logs it.
    void injure(int32_t severity);
    // A booking: his card and his side's count.
    void book();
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
    int32_t discipline_risk = 5;
    // Set by the match day before the match; 0 and 0 leave the form rules neutral.
    int32_t form_figures[2] = {0, 0};
    int32_t steadiness[2] = {10, 10};
    int16_t spirit = 0;
    int32_t quick_resolve = 20;
    int32_t quick_fitness = 10;
    int8_t effective_attributes[PLAYING_DATA::item_count] = {};
    // His share of his side's strengths this minute: defence against chance kinds 1-5,
    // goalkeeping, attack for kinds 1-5 and his overall value.
    int32_t quick_defence[5] = {};
    int32_t quick_keeping = 0;
    int32_t quick_attack[5] = {};
    int32_t quick_value = 0;
    // His shares before a minute's draws and scalings, and the position words and kind of
    // position they were worked out for: the same every minute while his attributes and
    // positions stay as they are.
    struct QUICK_BASE
    {
        int32_t value = 0;
        int32_t defence[5] = {};
        int32_t attack[5] = {};
        uint16_t position_flags = 0;
        uint16_t alt_position_flags = 0;
        uint8_t kind = 0;
        bool known = false;
    };
    QUICK_BASE quick_base;
    uint8_t shoot_out_flag = 0;
    int32_t injury_severity = -1;

private:
    void repair_ratings() const;
    bool is_friendly_match() const;
    // None empties every item.
    void copy_playing_data(const PLAYING_DATA *data);

    // The items and ability the effective attributes were last worked out from.
    int8_t attributes_items[PLAYING_DATA::item_count] = {};
    int16_t attributes_ability = 0;
    bool attributes_known = false;
};
