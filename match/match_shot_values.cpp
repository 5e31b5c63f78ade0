// How remarkable a goal is, where a missed shot went and the touchline's reaction to a
// manager's change of attacking bias: three small judgements the commentary and the goal
// handling share.
#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_event_handler.h"
#include "match/match_manager.h"
#include "match/match_player.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// Compared with the scorer's value before the shot-kind bonus is added and before any cut for a
// touch by someone else, so range alone can't make a goal decisive.
constexpr int32_t decisive_value = 3000;
constexpr int32_t set_piece_span = 80;
constexpr int32_t bias_events_from = 1600;
constexpr int32_t bias_change = 6;
constexpr uint32_t human_control = 0x1;

// A build-up that began long ago squares to more than 32 bits: the value is worked out in
// 64 and held to the 32-bit range at the end.
int32_t held_to_32_bits(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// The parameter is 64-bit so that the product is too: a span of 50,000 ticks squares to
// 2,500,000,000, which a 32-bit multiplication could not hold.
int64_t squared(int64_t value)
{
    return value * value;
}

bool is_volley_or_header(int32_t kind)
{
    return (kind >= 306 && kind <= 309) || kind == 311;
}

// What the kind of shot adds: the longer the range, the more it is worth.
int64_t get_shot_kind_value(int32_t kind, int64_t d, int32_t e)
{
    // Each range is floored at zero before it is multiplied, so a short shot adds nothing rather
    // than taking value away. For kind 301 at distance 300, 50 * 20 gives 1000 with e = 1, 500
    // with e = 2 and 200 with e = 5.
    switch (kind) {
    case 300:
        return std::max<int64_t>(0, d - 180) * 20 / e;
    case 301:
    case 302:
    case 304:
        return std::max<int64_t>(0, d - 250) * 20 / e;
    case 303:
    case 316:
        // The flat part is paid even when the range part is zero: distance 200 with e = 5 gives
        // 120 + 400 = 520, distance 150 gives just the 400.
        return std::max<int64_t>(0, d - 180) * 30 / e + 2000 / e;
    case 305:
        return d * 30 / e + 3000 / e;
    case 306:
        return std::max<int64_t>(0, d - 100) * 10 / e;
    case 307:
    case 308:
        return std::max<int64_t>(0, d - 100) * 20 / e;
    case 309:
        return d * 30 / e + 1000 / e;
    default:
        return 0;
    }
}

} // namespace

void MATCH::get_goal_values(int32_t scoring_side, int32_t &side_value, int32_t &scorer_value, int32_t &maker_value,
                            bool &decisive, int32_t kind) const
{
    // A divisor for the shot-kind bonus alone. appraise_shot passes 0 for a shot that hit the
    // frame (half the bonus) and 1 for another shot (a fifth); other kinds keep it whole.
    const int32_t e = kind == 0 ? 2 : (kind == 1 ? 5 : 1);
    // The outputs are cleared first, because each block below may be skipped and callers must
    // still get defined results.
    side_value = 0;
    scorer_value = 0;
    maker_value = 0;
    decisive = false;
    if (scoring_side == 0 || scoring_side == 1) {
        if (const MATCH_TEAM *side = teams[scoring_side])
            side_value = held_to_32_bits(side->rating_total + 100 * squared(side->pressure_count));
    }

    // A last touch by a team mate of the shooter leaves the scorer's value at 0 and the goal not
    // decisive. An opponent's touch, or no known toucher, still lets the shot be valued.
    const bool team_mate_last = shooter && last_toucher && last_toucher != shooter && last_toucher->team == shooter->team;
    if (shooter && !team_mate_last && shot.player == shooter) {
        // Slow build-ups count by the square of their ticks: 40 ticks give 1600, and two recent
        // chances add 500 * 4 = 2000. That is 3600, already past the decisive mark with no
        // build-up value.
        int64_t value = shooter->build_up_value + squared(static_cast<int64_t>(now) - shooter->build_up_start_tick) +
                        500 * squared(shooter->recent_chances);
        decisive = value > decisive_value;
        value += get_shot_kind_value(shot.kind, shot.distance, e);
        if (last_toucher != shooter) {
            const bool opposing_keeper = last_toucher && last_toucher->is_goalkeeper() &&
                                         last_toucher->team != shooter->team;
            // An opposing goalkeeper's touch leaves two thirds, so 3600 becomes 2400. Another
            // opponent's touch, or a missing last toucher, leaves a third, 1200.
            value = opposing_keeper ? value * 2 / 3 : value / 3;
        }
        scorer_value = held_to_32_bits(value);
    }

    // An assist soon after a set piece earns nothing: with the set piece at tick 1000, a build-up
    // tick of 1080 is still too early and 1081 counts. This block doesn't depend on the shooter's.
    if (assist_maker && assist_maker->build_up_tick > last_set_piece_tick + set_piece_span) {
        // Unlike the scorer's value, the span ends at the maker's own build-up tick instead of
        // now, and chances count in proportion, not squared.
        const int64_t value =
            assist_maker->build_up_value +
            squared(static_cast<int64_t>(assist_maker->build_up_tick) - assist_maker->build_up_start_tick) +
            1000 * static_cast<int64_t>(assist_maker->recent_chances);
        maker_value = held_to_32_bits(value);
    }
}

void MATCH::appraise_shot(int32_t side, bool frame_hit, int32_t &side_value, int32_t &shooter_value,
                          int32_t &maker_value, bool &sure_chance) const
{
    get_goal_values(side, side_value, shooter_value, maker_value, sure_chance, frame_hit ? 0 : 1);
}

// The tests run from the most specific to the most general and the first that fits decides, so
// their order is part of the result. balls[0] must exist.
int16_t MATCH::get_miss_event(bool shoot_out_kick) const
{
    const MATCH_BALL &ball = *balls[0];
    const int32_t across = ball.crossing_x - ball.centre_x;
    const int32_t wide = std::abs(across);
    const int32_t h = ball.crossing_height;
    // The frame contact counts when it lies within two ticks of now on either side: at tick 500,
    // from 498 to 502.
    const bool frame_now = ball.frame_hit_tick >= now - 2 && ball.frame_hit_tick <= now + 2;
    if (shoot_out_kick) {
        if (!frame_now)
            return wide <= MATCH_BALL::post_offset ? 8485 : 8486;
        return ball.bar_side ? 8484 : 8483;
    }
    const bool volley = is_volley_or_header(shot.kind);
    if (ball.kick_tag == 700)
        return volley ? 8067 : 8066;
    if (ball.side_netting_x >= 0)
        return 8140;
    // Width is judged before the frame, so a ball crossing more than 50 from the centre is
    // reported as wide even if it has just touched the frame. At 60 across and 40 high the next
    // test gives 8133.
    if (wide > 100)
        return h > 32 ? 8130 : 8127;
    if (wide > 50)
        return h > 47 ? 8130 : (h > 32 ? 8133 : 8131);
    if (frame_now)
        return ball.bar_side ? 8137 : 8136;
    if (h > 47)
        return volley ? 8129 : 8128;
    // The larger miss chooses the event: 5 outside the post and 9 above the bar counts as over,
    // while equal margins fall through to 8134. A ball between the posts makes this negative.
    const int32_t a = wide - MATCH_BALL::post_offset;
    if (a < h - MATCH_BALL::bar_height)
        return h > 32 ? 8132 : 8135;
    return 8134;
}

void MATCH::raise_manager_bias_events()
{
    if (now < bias_events_from)
        return;
    for (MATCH_TEAM *side : teams) {
        const MATCH_MANAGER *manager = side ? side->manager : nullptr;
        if (!manager || (manager->control_flags & human_control))
            continue;
        int32_t event_id = 0;
        // With no unannounced change the size of the bias shift decides, and a shift of 5 or less
        // either way raises nothing. A rise of 7 to a bias of 12 gives 8187, the same rise to 15
        // gives 8188; a fall of 6 to 5 gives 8186.
        if (manager->change_count == manager->announced_change_count) {
            const int32_t m = manager->attacking_bias - manager->previous_bias;
            const int32_t b = manager->attacking_bias;
            if (m >= bias_change)
                event_id = b < 15 ? 8187 : 8188;
            else if (m <= -bias_change)
                event_id = b > 5 ? 8187 : 8186;
        } else {
            event_id = 8199;
        }
        if (event_id == 0)
            continue;
        // Holds back an event already raised since the manager's last change; the handler is asked
        // by the id less 8000, so 8187 becomes 187. With events off or no handler this test is
        // passed over and the event is raised on each call.
        if (events_on && event_handler && event_handler->get_last_raised_tick(event_id - 8000) > manager->last_change_tick)
            continue;
        side->raise_event(event_id, 0, 0);
    }
}
