// Carrying out the moment a player gets the ball, by control, interception or picking
// it up: the credit for it, then the first touch. He keeps running with it, lets it go
// first time, brings it under control, or takes a heavy touch and chases the ball.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_official.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int32_t event_clear_in_area = 8003;
constexpr int32_t event_clean_control = 8004;
constexpr int32_t event_interception = 8031;
constexpr int32_t event_key_interception = 8032;
constexpr int32_t event_rebound_taken = 8467;
constexpr int32_t event_loose_ball_taken = 8682;
constexpr uint8_t interception_kind = 13;
constexpr int32_t run_path_speed = 60;

// Packs a pitch coordinate into one byte: 1234 becomes 123, while values below 0 or too large are
// held at 0 and 255.
uint8_t tenth(int32_t value)
{
    return static_cast<uint8_t>(std::clamp(value / 10, 0, 255));
}

} // namespace

// Picks one of three ratings by how deep he is, testing the deepest case first because the own
// area would also satisfy the wider test.
int32_t MATCH_PLAYER::get_own_area_rating(int32_t in_area, int32_t deep, int32_t elsewhere) const
{
    if (is_in_own_area() || is_deepest_player(false))
        return in_area;
    if (is_in_defensive_third() || is_deepest_player(true))
        return deep;
    return elsewhere;
}

// Takes a shot back out of the statistics when it was stopped early on its way. The shooter must
// still be the last ball player, so this runs before possession is taken.
void MATCH_PLAYER::uncount_blocked_shot()
{
    MATCH &m = *match;
    MATCH_PLAYER *shooter = m.shooter;
    if (!shooter || m.shot_resolved || (m.referee && m.referee->has_incident()) ||
        m.last_ball_player != shooter)
        return;
    // Counts as blocked only in the first half of its flight: a shot of 300 with 160 left is taken
    // back, one with 150 left stands.
    if (get_distance(m.ball_x, m.ball_y, m.shot.aim_x, m.shot.aim_y) * 2 <= m.shot.distance)
        return;
    const bool into_goal = m.balls[0] && m.balls[0]->scoring_side;
    if (MATCH_PLAYER_STATS *stats = shooter->match_stats) {
        if (stats->shots > 0)
            --stats->shots;
        // The on-target count is lowered only for a ball that was heading in, and no count goes
        // below 0.
        if (into_goal && stats->shots_on_target > 0)
            --stats->shots_on_target;
    }
    if (MATCH_TEAM_STATS *side = shooter->team_stats) {
        if (side->shots > 0)
            --side->shots;
        if (into_goal && side->shots_on_target > 0)
            --side->shots_on_target;
    }
    m.close_shot_record();
}

void MATCH_PLAYER::decide_now(uint8_t play_chosen_kick)
{
    decide_on_ball(play_chosen_kick);
    // The new decision is carried out in the same tick; action works on the decision just made, so
    // the order cannot be swapped.
    action();
}

// Gives rating, events and statistics for the way the ball was won. With an incident pending, the
// event is still raised but no rating or interception count is given.
void MATCH_PLAYER::credit_ball_gain(int32_t code, bool incident, int32_t p)
{
    MATCH &m = *match;
    const bool rebound_taken = m.shot_deflected != 0;
    const int32_t to_goal = get_distance_to_attacked_goal();
    if (code == ME_CONTROL_BALL) {
        if (is_in_attacking_area() && p == 0)
            raise_event(event_clear_in_area, 0, 0);
        if (!incident)
            add_rating(4);
        return;
    }
    if (code == ME_PICK_UP_LOOSE_BALL) {
        // A rebound counts as such only within 150 of the goal attacked; further out it is an
        // ordinary loose ball.
        raise_event(rebound_taken && to_goal < 151 ? event_rebound_taken : event_loose_ball_taken, 0, 0);
        if (!incident)
            add_rating(4);
        return;
    }
    if (incident) {
        raise_event(event_interception, 0, 0);
        return;
    }
    add_rating(get_own_area_rating(300, 200, 50));
    MATCH_PLAYER *receiver = m.expected_receiver;
    bool key = get_distance_to_own_goal() < 100;
    if (receiver && receiver->team != team) {
        const int32_t receiver_pressure = receiver->get_pressure();
        // Each extra case is a chance taken from an opposing receiver: unmarked in his attacking
        // third, lightly pressed in the area or through on goal. In his own area such a gain earns
        // 300 + 250 in all.
        key =
            key || (is_in_defensive_third() && receiver->is_in_attacking_third() && receiver_pressure == 0) ||
            (is_in_own_area() && receiver->is_in_attacking_area() && receiver_pressure < 50) ||
            (receiver->is_in_attacking_area() && receiver->through_on_goal_raw) || receiver->through_on_goal;
    }
    if (key)
        add_rating(250);
    if (match_stats && match_stats->interceptions < 255)
        ++match_stats->interceptions;
    if (team_stats)
        ++team_stats->interceptions;
    const MATCH_BALL *ball = m.balls[0];
    // Stores where the ball was won and where it was heading, in tenths. With no ball object the
    // second point repeats the first.
    last_action.set(interception_kind, team_list_index, 255, key ? 1 : 0, tenth(m.ball_x), tenth(m.ball_y),
                    tenth(ball ? ball->target_x : m.ball_x), tenth(ball ? ball->target_y : m.ball_y));
    // Separate from key: the event needs a kick into space that was due to arrive within the next
    // 8 ticks, whereas key affects only the rating and the stored flag.
    const bool through_pass = receiver && receiver->team != team && receiver->through_on_goal_raw &&
                              m.expected_reception_tick >= m.now && m.expected_reception_tick <= m.now + 8 &&
                              m.last_kick.into_space;
    raise_event(through_pass ? event_key_interception : event_interception, 0, 0);
}

// Tries the outcomes from best to worst, and each one that fits takes possession and returns. True
// is returned only after a light touch, when the next decision is left for later; false means he
// has already acted. Statistics and credit are settled first, while the match still describes the
// previous kick.
bool MATCH_PLAYER::carry_out_ball_gain(int32_t code)
{
    MATCH &m = *match;
    // Copied at the start because the steps below overwrite the decision.
    const int32_t t = decision.detail;
    const int32_t p = get_pressure();
    const int32_t ball_speed = m.ball_pace;
    // Exactly twice base, since the halves are rounded before doubling: speed 60 and ball pace 100
    // give 55 and 110. It later caps the weight of the touch.
    const int32_t c = 2 * (speed / 2) + 2 * (ball_speed / 4);
    const int32_t base = ball_speed / 4 + speed / 2;
    // The further he reaches for the ball, the more it costs: a distance of 20 takes off 600.
    change_condition(-(100 + 25 * ball_distance));
    uncount_blocked_shot();
    const bool running = is_dribbling_ball_player();
    const bool incident = m.referee && m.referee->has_incident();
    credit_ball_gain(code, incident, p);

    // 1. Already running with it: he goes on.
    if (running) {
        // Running with the ball already, he needs no new touch, so none of the rolls below are
        // made.
        take_possession(t, 1);
        decide_now(0);
        return false;
    }
    // 2. A first-time pass.
    const int32_t r = random(20);
    if (roll_creativity() > r && !is_goalkeeper() && !m.shot_deflected &&
        get_distance_to_attacked_goal() >= 181 && !through_on_goal) {
        // Both are set before the kick is chosen and stay set if the pass is turned down; the
        // steps below then go on to take possession.
        on_ball_flags = 1;
        possession_tick = m.now;
        // The score is read only after the choice has succeeded. Pressure lowers the bar:
        // unpressed the kick must beat 10000, at pressure 50 it must beat 7500.
        if (choose_kick_target(false) && 10000 - p * p < m.kick.score) {
            take_possession(t, 1);
            decide_now(1);
            return false;
        }
    }
    // 3. Clean control.
    if (random(1000) < t) {
        take_possession(t, 1);
        if (!incident)
            add_rating(50);
        raise_event(event_clean_control, 0, 0);
        decide_now(0);
        return false;
    }
    // 4. A first-time shot.
    const int32_t line = get_attacked_goal_line();
    if (is_in_attacking_third() && is_facing(centre_x, line, 75, nullptr) && roll_technique() != 0) {
        // A free man has time for a proper touch and goes on to the steps below; only one without
        // room snatches at the ball here.
        const bool free =
            p < 76 && !is_in_attacking_six_yard_box() &&
            (!nearest_opponent || get_distance(x, y, nearest_opponent->x, nearest_opponent->y) >= 30);
        if (!free) {
            const int32_t k = roll_technique();
            // Hurrying costs quality: a roll of 12 changes the score by 120 - 500 = -380.
            take_possession(t + 10 * k - 500, 1);
            decide_now(0);
            return false;
        }
    }
    // 5. Rid of it in a hurry near his own goal.
    if (decision_roll != 0 && p != 0 &&
        (is_in_defensive_third() || ((position_flags & 0xF) && is_in_defensive_zone()))) {
        const bool hurried = p >= 76 || must_clear_ball() || opponents_near >= 2 ||
                             (nearest_opponent && nearest_opponent->ball_distance < 30) || is_goalkeeper();
        const MATCH_PLAYER *foremost = opposition ? opposition->most_advanced_player : nullptr;
        const int32_t own_line = get_defended_goal_line();
        // The area test uses the centre x, so only his depth counts. With no foremost opponent
        // known he is never settled, and a hurried man then gets rid of the ball.
        const bool settled = !is_point_in_own_area(centre_x, y) &&
                             is_facing(centre_x, own_line, 75, nullptr) && foremost &&
                             std::abs(y - own_line) < std::abs(foremost->y - own_line);
        if (hurried && !settled) {
            const int32_t flags = is_goalkeeper() && roll_decisions() != 0 ? 0x1000 : 1;
            take_possession(t - 1000, flags);
            decide_now(0);
            return false;
        }
    }
    // Standing and moving touches differ in their rolls, but both end in the same heavy touch when
    // control fails.
    return speed != 0 ? take_moving_touch(t, p, base, c) : take_standing_touch(t, p, base, c);
}

bool MATCH_PLAYER::take_moving_touch(int32_t t, int32_t p, int32_t base, int32_t c)
{
    MATCH &m = *match;
    const int32_t q = roll_technique();
    // The ball is within reach of his technique: at a distance of 10, a roll of 10 or more keeps
    // it close and he decides at once.
    if (ball_distance - q < 1) {
        const int32_t fresh = roll_technique();
        take_possession(t + 5 * fresh - 200, 1);
        decide_now(0);
        return false;
    }
    if (is_in_own_area() && p >= 10 && decision_roll != 0) {
        take_possession(t - 1000, 0x1000);
        decide_now(0);
        return false;
    }
    if (p >= 10 && get_distance_to_attacked_goal() < 100 &&
        is_facing(centre_x, get_attacked_goal_line(), 180, nullptr) && roll_finishing() != 0) {
        take_possession(t - 1000, 4);
        decide_now(0);
        return false;
    }
    const int32_t fresh = roll_technique();
    // Possession comes first because the weight of the touch is worked out from possession_score.
    take_possession(t + 10 * fresh - 500, 1);
    const int32_t w = get_touch_weight(p, base, c);
    // A weight up to 100 is always controlled. Above that, technique 16 gives 16 * 16 / 8 = 32 to
    // set against a draw from the weight.
    if (w < 101 || match_technique * match_technique / 8 >= random(w)) {
        set_next_decision(m.now + 1, false);
        return true;
    }
    return take_heavy_touch(w, p, 4, 0);
}

bool MATCH_PLAYER::take_standing_touch(int32_t t, int32_t p, int32_t base, int32_t c)
{
    MATCH &m = *match;
    // The band of the touch, best first, and whether he is pressed.
    int32_t band = 4;
    if (random(100) < t)
        band = 1;
    else if (random(50) < t)
        band = 2;
    else if (random_between(-100, 25) < t)
        band = 3;
    const bool pressed = random(p) != 0;
    // Entry 0 is unused, as bands run from 1 to 4. A worse band costs a pressed man score; a free
    // man gains some instead, but pays with a longer pause and a longer knock-on.
    static constexpr int32_t pressed_quality[] = {0, 0, -200, -400, -600};
    static constexpr int32_t free_quality[] = {0, 0, 50, 100, 200};
    // The share of the knock-on the ball runs (its divisor), and the pause of a light
    // touch (0: he decides next tick).
    static constexpr int32_t pressed_share[] = {0, 4, 4, 3, 2};
    static constexpr int32_t free_share[] = {0, 4, 3, 2, 1};
    static constexpr int32_t pressed_pause[] = {0, 0, 0, 2, 0};
    static constexpr int32_t free_pause[] = {0, 0, 2, 3, 4};
    take_possession(t + (pressed ? pressed_quality[band] : free_quality[band]), 1);
    const int32_t w = get_touch_weight(p, base, c);
    if (w < 101 || match_technique * match_technique / 8 >= random(w)) {
        const int32_t pause = pressed ? pressed_pause[band] : free_pause[band];
        if (pause == 0)
            set_next_decision(m.now + 1, false);
        else
            postpone_decision(pause, 1);
        return true;
    }
    // The value 2 marks the worst band under pressure and gives him a second roll to notice that
    // he should get rid of the ball.
    return take_heavy_touch(w, p, pressed ? pressed_share[band] : free_share[band],
                            band == 4 && pressed ? 2 : 1);
}

int32_t MATCH_PLAYER::get_touch_weight(int32_t p, int32_t base, int32_t c) const
{
    const int32_t ball_speed = match->ball_pace;
    // The two lower bounds stop a very poor score from weighing without limit: a score of -3000
    // with speed 60 and pace 100 gives -60 instead of -300.
    const int32_t k = std::max({possession_score / 10, -speed, -ball_speed});
    const int32_t z = match->ball_z;
    // The height is added after the cap, so a bouncing ball can be heavy even for a slow player:
    // base 55, pressure 40, k 40 and height 10 give 45 + 100 = 145.
    return std::min(base + 2 * p - k - 50, c) + z * z;
}

bool MATCH_PLAYER::take_heavy_touch(int32_t w, int32_t p, int32_t share, int32_t standing)
{
    MATCH &m = *match;
    // 5. He may still have it close enough to decide, or get rid of it.
    const bool close = (on_ball_flags & 0x4000) && [&]() {
        const int32_t weight = random(w);
        return weight < random(balance * match_technique);
    }();
    if (close) {
        decide_now(0);
        return false;
    }
    const int32_t path = check_run_path(-1, nullptr, false, run_path_speed);
    // An unpressed keeper who has come up to the attacking corner zone with a path result of 1
    // skips the release and goes straight after the ball.
    const bool keeper_clear_run = is_goalkeeper() && p == 0 && is_in_attacking_corner_zone() && path == 1;
    if (!keeper_clear_run) {
        // Wrapped in a function so that the rolls happen only in the branches that need them.
        const auto rolls = [&]() {
            int32_t anticipation = roll_anticipation();
            if (anticipation == 0 && standing == 2)
                anticipation = roll_decisions();
            return anticipation != 0 && decision_roll != 0;
        };
        const int32_t line = get_attacked_goal_line();
        bool release = false;
        bool attacking = false;
        if (standing != 0) {
            if (is_goalkeeper())
                release = path != 0 && rolls();
            else
                release = is_in_defensive_zone() && !is_facing(centre_x, line, 120, nullptr) && path != 0 &&
                          rolls();
        } else if (is_goalkeeper() && p > 0) {
            release = rolls();
        } else if (!is_goalkeeper() && get_distance_to_attacked_goal() < 120 &&
                   is_facing(centre_x, line, 120, nullptr)) {
            release = rolls();
            attacking = true;
        } else if ((roll_flair() < 6 || !(position_flags & 0x60) || is_in_defensive_third()) &&
                   must_clear_ball() && path != 0) {
            release = rolls();
        }
        if (release) {
            // A rushed release is heavily marked down. An existing 0x4000 word is left whole,
            // otherwise the flags are replaced to suit an attacking or a defensive release.
            possession_score -= 3000;
            if (!(on_ball_flags & 0x4000))
                on_ball_flags = attacking ? 4 : 0x1000;
            decide_now(0);
            return false;
        }
    }
    // 6. The ball runs on ahead of him and he chases it.
    MATCH_BALL &ball = *m.balls[0];
    // The ball is moved to his feet first, because entry 0 read next is the starting point of the
    // knock.
    ball.set_coords_to_ball_player(m.ball_z, nullptr);
    const BALL_POS &at_feet = ball.get_entry(0);
    const int32_t knock = w / 10;
    // A weight of 150 gives a knock of 15, and a share of 4 leaves 3 of it straight along x. The
    // lower bound of 1 guards the division.
    decision.x = at_feet.x + direction_offset_x(direction, knock) / std::max(share, 1);
    decision.y = at_feet.y + direction_offset_y(direction, knock) / std::max(share, 1);
    decision.action = ME_PLAY_BALL_AHEAD_AND_RUN_ONTO;
    decision.speed = get_sprinting_speed();
    decision.detail = possession_score + 15 * roll_dribbling() - 300;
    // The decision is already written here, so it is carried out directly; decide_now would
    // replace it with a new one.
    action();
    return false;
}
