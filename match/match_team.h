// One of the two sides of a match, 0 home and 1 away: it owns its touchline manager, its
// physio and its twenty-three players, and holds what the engine asks of a side: its team
// record and names, kits, links with persons, form in the competition, the squad in slot
// order, the per-tick order of its players by their distance to the ball, its defensive
// line, score and goal log.
#pragma once

#include "foundation/data_stream.h"
#include "foundation/string.h"
#include "platform/colour.h"

#include <cstdint>

class ACTUAL_COMP;
class MATCH;
class MATCH_LINESMAN;
class MATCH_MANAGER;
class MATCH_PERSON;
class MATCH_PHYSIO;
class MATCH_PLAYER;
class MATCH_TEAM_STATS;
class TEAM_BASE;

// A copy of one of the club's or nation's links: kind 1 a favoured person, 2 a disliked
// one. A link without a target is kept empty, all zero.
struct TEAM_LINK
{
    uint8_t kind = 0;
    uint8_t target_kind = 0;
    uint8_t level = 0;
    uint8_t extra = 0;
    int32_t target_id = 0;
};

// Goal n of the side, in entry n - 1.
struct GOAL_LOG_ENTRY
{
    uint8_t minute = 0;
    int32_t scorer = 0;
    uint8_t kind = 0;
};

// The colours the kit rules single out.
bool is_blue_colour(COLOUR colour);
bool is_red_colour(COLOUR colour);

class MATCH_TEAM : public DATA_STREAM_CLIENT
{
public:
    static constexpr int32_t player_slots = 23;
    static constexpr int32_t pitch_places = 11;
    static constexpr int32_t link_limit = 50;
    static constexpr int32_t goal_log_size = 20;
    static constexpr int32_t period_goal_points = 5;
    // Data versions before this keep a player being treated off the pitch in the order
    // loop.
    static constexpr uint16_t treatment_skip_version = 104;

    MATCH_TEAM() = default;
    ~MATCH_TEAM() override;
    MATCH_TEAM(const MATCH_TEAM &) = delete;
    MATCH_TEAM &operator=(const MATCH_TEAM &) = delete;

    // Creates and binds everything the side needs before kick-off; false when a person
    // cannot be created (the side is then unusable; what was made stays owned).
    bool setup(MATCH *new_match, TEAM_BASE *team_record, bool at_home_ground);
    // The per-match state, once before kick-off: the manager, the physio, then the squad
    // (the captain first, whose values the others read).
    void prepare_kick_off(MATCH *new_match);
    // The team, the manager, the side's own fields and the first list-size players. A
    // side without persons creates them first; false at the first failed element.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    // Deletes the manager, the physio and the players, in that order.
    void delete_persons();

    // The losing, winning, winless and unbeaten runs from the team's entry in the
    // competition's statistics; all 0 without a competition, statistics or entry.
    void set_up_runs(TEAM_BASE *team_record, ACTUAL_COMP *competition);

    // The per-tick order of the players on the pitch by their distance to where the ball
    // is coming, the rearmost and foremost outfield players and the defensive line.
    void update_order();
    // Ranks the side's men by their nearness to an opposing man on the ball (none: unranked).
    void rank_by_nearness_to(const MATCH_PLAYER *man);

    // Look-ups, without side effects.
    MATCH_PLAYER *get_nearest_player(bool chaser_wanted) const;
    MATCH_LINESMAN *get_linesman() const;
    int32_t get_favoured_level(const MATCH_PERSON *figure) const;
    int32_t get_disliked_level(const MATCH_PERSON *figure) const;
    int32_t get_centre_x() const;
    int32_t get_attacked_goal_y() const;
    MATCH_PLAYER *find_player_in_slot(int32_t tactic_slot) const;
    bool counts_away_goals() const;
    int32_t get_position_checksum() const;
    // The player on the pitch (not off for treatment, not the match's set-piece taker)
    // whose run towards the spot ends nearest it; the earlier squad entry on a tie.
    MATCH_PLAYER *find_player_nearest_to(int32_t spot_x, int32_t spot_y, int32_t ticks) const;
    // The player on the pitch (not off for treatment, not the match's man on the ball)
    // whose plot has him nearest the spot at the tick; the earlier squad entry on a tie.
    MATCH_PLAYER *nearest_player_to_point_at(int32_t spot_x, int32_t spot_y, int32_t tick) const;
    // The same over where the players would meet the ball: the one whose meeting point
    // lies nearest the spot, none when nobody meets it; the distance is written when
    // asked for.
    MATCH_PLAYER *find_player_to_intercept(int32_t spot_x, int32_t spot_y,
                                           int32_t *distance_out = nullptr) const;
    // A lateral centre of the side's attack: the players away from their own goal, halfway
    // between where they are and where they run, averaged with the centre spot.
    int32_t get_attack_centre_x() const;
    // The player on the pitch, not the match's man on the ball, whose tactical position for
    // the point (with or without the ball) lies nearest it; the earlier squad entry on a
    // tie, none for an empty side. The distance is written when asked for.
    MATCH_PLAYER *nearest_by_tactical_position(int32_t at_x, int32_t at_y, int32_t *distance_out,
                                               uint8_t in_possession) const;
    // The side defends the goal line y = 0 in the current period.
    bool defends_low_end() const;

    // One player operation over the squad entries on the pitch, in squad order.
    void prepare_players_all();
    void set_attack_direction_all();
    void update_reference_all();
    void refresh_positions_all();
    void recover_condition_all(int32_t ticks, bool book);
    void change_ratings_all(int32_t value);
    // Over every squad entry: the subject by the value, the others on the pitch by
    // value / 2 + 50, those off it by value / 6 + 83.
    void spread_percentage(int32_t value, const MATCH_PLAYER *subject);
    void clear_player_states();
    // Every player on the pitch onto his plot at the current tick.
    void refresh_players();
    // Every squad player at once on his kick-off spot facing the goal he attacks, the spot
    // his tactical home, the substitutes by the touchline; on the side that kicks off the
    // two best takers at the centre spot, the best becoming the match's taker.
    void place_for_kick_off();
    // Where a player whose tactical point is (tx, ty) stands for a kick-off, his jitter
    // (each -30 to 29) drawn: the side that kicks off comes up to the halfway line, the
    // other stays 20 short of it, and nobody but a central attacker of the side kicking
    // off stands within 100 of the centre spot, which moves him to a fixed place.
    static void get_kick_off_spot(int32_t tx, int32_t ty, uint16_t position_code, bool low_end, bool kicks_off,
                                  int32_t centre_x, int32_t centre_y, int32_t jitter_x, int32_t jitter_y,
                                  int32_t &at_x, int32_t &at_y);
    // How the side that kicks off ranks a player to take it, by his whole position code.
    static int32_t get_kick_off_taker_score(uint16_t position_code);

    int8_t carried_goals = 0;
    // The signed byte the fixture keeps beside the side's team; a level tie may be
    // decided by it.
    int32_t fixture_side_value = 0;
    STRING long_name;
    STRING short_name;
    int16_t reputation = 0;
    uint8_t at_home = 0;
    uint8_t is_away = 0;
    MATCH_TEAM *other_side = nullptr;
    int8_t rivalry = 0;
    // How much the match matters to the side (a signed byte).
    int8_t importance = 0;
    uint8_t link_count = 0;
    TEAM_LINK links[link_limit];
    uint8_t persons_ready = 0;
    int32_t losing_run = 0;
    int32_t winning_run = 0;
    int32_t winless_run = 0;
    int32_t unbeaten_run = 0;
    uint8_t spare_byte = 0;
    int32_t team_id = -1;
    // The side must act (make a change) before a watched match goes on; whoever pauses
    // the match for it clears it.
    uint8_t must_act = 0;
    MATCH_MANAGER *manager = nullptr;
    MATCH_PHYSIO *physio = nullptr;
    MATCH_PLAYER *players[player_slots] = {};
    TEAM_BASE *team = nullptr;
    int8_t goals = 0;
    // At half time, after 90 minutes, at half time of extra time, after extra time and in
    // the shoot-out; 255 until reached.
    uint8_t period_goals[period_goal_points] = {255, 255, 255, 255, 255};
    uint8_t shoot_out_kicks_left = 5;
    COLOUR kit_background{0};
    COLOUR kit_foreground{0};
    COLOUR kit_trim{0};
    // The second pair the kit rules choose: its second and its main colour.
    COLOUR second_colours[2] = {COLOUR(0), COLOUR(0)};
    COLOUR spare_colour{0};
    MATCH_PLAYER *squad[player_slots] = {};
    uint8_t squad_size = 0;
    MATCH_PLAYER *deepest_player = nullptr;
    MATCH_PLAYER *most_advanced_player = nullptr;
    MATCH_PLAYER *ball_order_list[pitch_places] = {};
    int32_t ball_order_count = 0;
    MATCH_PLAYER *nearest_chaser = nullptr;
    int32_t players_on_pitch = 11;
    int32_t chaser_count = 0;
    uint8_t in_possession = 0;
    int32_t forward_count = 0;
    int32_t defensive_line_y = 0;
    // The outfield players goal-side of the ball this tick.
    int32_t goal_side_count = 0;
    // The side plays on the counter-attack.
    uint8_t counter_attacking = 0;
    // The side's kicks since the opponents last kicked, and the tick it last had the ball.
    int32_t passes_in_move = 0;
    int32_t last_possession_tick = -1;
    // The side's man whose pass last reached a team-mate.
    MATCH_PLAYER *last_passer = nullptr;
    // The commentary's look at the side's run of passes after each kick; it has no
    // remarks to choose from, so it says nothing.
    void comment_on_passing_move(int32_t flag) {}
    int32_t set_piece_wall_value = 0;
    // The side's momentum: every change of a player's match rating is added to it.
    int32_t rating_total = 0;
    int32_t pressure_count = 0;
    int32_t last_loss_tick = -1;
    MATCH_PLAYER *designated_player = nullptr;
    uint8_t incident_flag = 0;
    // One of the side's players was badly hurt; the player needing cover while out of
    // position.
    uint8_t injury_flag = 0;
    MATCH_PLAYER *out_of_position_player = nullptr;
    // How many of the side stay back while it attacks a set piece.
    int32_t stay_back_count = 0;
    MATCH_PLAYER *shoot_out_takers[pitch_places] = {};
    int32_t shoot_out_taker_count = 0;
    int32_t next_shoot_out_taker = 0;
    int32_t waiting_x = 0;
    int32_t waiting_y = 0;
    int32_t quick_strengths[pitch_places] = {};
    int32_t quick_strength = 0;
    GOAL_LOG_ENTRY goal_log[goal_log_size];
    MATCH_TEAM_STATS *team_stats = nullptr;
    MATCH *match = nullptr;
    uint8_t national_side = 0;
    int32_t nation_id = -1;

    // ---- Score, goal log, side events, momentum and team rating ----

    // Books one goal in the side's score, both sides' statistics and the result record
    // (its goals after extra time in extra time, its tie total in a second leg);
    // remove_goal takes one back under the same conditions.
    void add_goal();
    void remove_goal();
    // Fills the log record of the side's goal count now; a goal past the log has none.
    void log_goal(int32_t clock_value, int32_t scorer, uint8_t kind);
    // A commentary event in the side's name; false while the match raises none.
    bool raise_event(int32_t event_id, int32_t number, uint8_t report_form);
    void comment_on_momentum(bool pressure);
    // The side's momentum moves with every squad player's share of it.
    void add_momentum(int32_t value);
    void clear_momentum();
    // Chooses who of the side reacts to a referee's decision against the offender.
    void react_to_decision(const MATCH_PLAYER *offender);
    // The side's team rating in its statistics from its match rating, once after the match.
    void update_team_rating(int32_t match_rating);
    // Every player on the pitch runs to his kick-off spot; the match's ball fetcher brings
    // the ball along first.
    void send_to_kick_off();
    // At a period's end every player on the pitch walks off over the touchline at
    // halfway; the match waits for the last of them.
    void walk_off();
    // The scoring side after a goal that stands: the scorer runs off to celebrate, at a
    // corner or, when the goal hardly matters, towards the centre, and the team-mates who
    // care enough join him; a side that needs goals fetches the ball at once instead.
    void celebrate_goal();
    // The whole side, substitutes too, celebrates around the figure (the golden-goal
    // scorer or the shoot-out's last man), or around the ball without one.
    void celebrate_victory(MATCH_PERSON *centre);
    // The side's taker of the match's restart: a human side's listed player first, a
    // player whose place fits the restart at once, otherwise the best scored player on
    // the pitch; none when every player is passed over. In shoot-out mode the best kicker
    // on the pitch not yet in the shoot-out list.
    MATCH_PLAYER *choose_set_piece_taker(bool shoot_out);
    // The flags the side keeps for one period and for one phase of play; it keeps none.
    void clear_period_flags() {}
    void clear_phase_flags() {}

    // The trim the kit rules give the side when its own does not stand out: the team
    // record's first-kit foreground.
    COLOUR get_fallback_trim_colour();

    // ---- The quick simulation's side operations ----

    // The side's strengths for the minute: defence against chance kinds 1-5 (zones 0-4),
    // goalkeeping (zone 5), attack for kinds 1-5 (zones 6-10) and the overall strength.
    void compute_quick_strengths();
    // Every player on the pitch tires by a minute's play.
    void drain_quick_condition();
    // The player who gets a chance of the kind (mode 0), the team-mate who made it (mode
    // 1) or the defender to blame (mode 2); none when nobody fits.
    MATCH_PLAYER *choose_quick_player(int32_t kind, int32_t mode, const MATCH_PLAYER *excluded);
    // The end-of-match figures: every squad entry's rating, the corners and the throw-ins.
    void rate_players_quick();
    void roll_quick_corners();
    void roll_quick_throw_ins();
    // Fills the shoot-out taker list, up to eleven of the players on the pitch. In a
    // full match the waiting spot becomes the centre spot, each kicker runs to within 100
    // of it, and the first kick waits for the last of them.
    void line_up_shoot_out();
    // The side's goalkeeper link of the match, or failing it the first goalkeeper on the
    // pitch, who then becomes the link.
    MATCH_PLAYER *get_goalkeeper();
    // The manager's term: his ability above 120 counts a tenth plus 6, below it a twentieth.
    static int32_t get_quick_manager_term(int32_t manager_ability);
    // What a side at its own ground adds to its overall strength, by its reputation and
    // the opponent's.
    static int32_t get_quick_home_term(int32_t reputation, int32_t opponent_reputation);
    // What a player's condition scales his figures by: his own condition above 9,000, else
    // 8,000 plus half of what he has above 7,000, never below 5,000.
    static int32_t get_quick_condition_scale(int32_t condition);
    // Ahead on aggregate, or level with more goals at its own ground where away goals count.
    bool is_ahead_for_ratings() const;

private:
    MATCH_PLAYER *choose_chance_taker(int32_t kind);
    MATCH_PLAYER *choose_team_mate(int32_t kind, const MATCH_PLAYER *excluded);
    MATCH_PLAYER *choose_defender_to_blame(int32_t kind, const MATCH_PLAYER *excluded);
    // The flank of the restart spot seen from the side taking the restart: 0x80 left,
    // 0x200 centre or 0x800 right, and whether the taker lists of the left are read.
    void get_restart_flank(uint16_t &flank, bool &left) const;
    // roll(n): 0 to n - 1 from the match's generator, 0 for n of 0 or less; always one draw.
    int32_t roll(int32_t n) const;

    // The kick-off's two best takers so far, in squad order on equal scores.
    struct KICK_OFF_TAKERS
    {
        MATCH_PLAYER *best = nullptr;
        MATCH_PLAYER *second = nullptr;
        int32_t best_score = -1;
        int32_t second_score = -1;
    };
    // A player's kick-off spot with its draws, his action and, on the side kicking off,
    // his place among the takers; a goalkeeper becomes the match's keeper of the side.
    void take_kick_off_spot(MATCH_PLAYER &player, KICK_OFF_TAKERS &takers, int32_t &at_x, int32_t &at_y);
    // A corner of the end the figure attacks to celebrate at.
    void draw_corner_spot(const MATCH_PERSON &figure, int32_t &at_x, int32_t &at_y) const;

    bool create_persons();
    void take_kit(const TEAM_BASE &team_record);
    void copy_links(const TEAM_BASE &team_record);
    int32_t get_link_level(uint8_t kind, const MATCH_PERSON *figure) const;
    void add_to_squad(int32_t slot, bool home);
    int32_t get_player_slot_count() const;
};
