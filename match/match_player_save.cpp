// A goalkeeper who may use his hands meets the ball: held, caught, punched, parried,
// beaten, or met a tick or two later. An ordinary ball goes to the contact instead.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int32_t contact_next_tick = 3;
// A keeper's reach is seven tenths of his goalkeeping, agility and reflexes together. At
// two thirds he kept out some two shots on target in three; at three quarters, once the
// keepers stood on their squads' class, a match gave 2.4 goals where a league sees
// 2.6-2.8, and fewer than the quick simulation gives the same fixture.
constexpr int32_t reach_numerator = 7;
constexpr int32_t reach_denominator = 10;
// A save quality beyond this is as good (or as hopeless) as any.
constexpr int64_t quality_bound = 1000000000;

bool is_interception_code(int32_t code)
{
    return code == ME_MOVE_TO_INTERCEPT_BALL || code == ME_CONTINUE_MOVE_TO_INTERCEPT_BALL ||
           code == ME_MOVE_TO_INTERCEPT_HIGH_BALL;
}

bool is_chasing_code(int32_t code)
{
    return code == ME_MOVE_TO_BALL || code == ME_CONTINUE_MOVE_TO_BALL || is_interception_code(code);
}

bool is_shot_code(int32_t code)
{
    return code >= 300 && code <= 316;
}

} // namespace

bool MATCH_PLAYER::may_handle_ball(int32_t at_x, int32_t at_y) const
{
    if (!is_goalkeeper() || !match || !is_point_in_own_area(at_x, at_y) || is_dribbling_ball_player())
        return false;
    const MATCH &m = *match;
    // Having dropped the ball to kick it, he may not pick it up again.
    if (dropped_ball && m.last_ball_player == this)
        return false;
    if (m.shooter || !m.last_passer || m.last_passer->team != team)
        return true;
    // A team-mate's kick with the foot may not be handled; a header or a throw may.
    const int32_t kick = m.last_kick_code;
    return (kick >= 110 && kick <= 113) || (kick >= 117 && kick <= 119);
}

bool MATCH_PLAYER::ball_due_later(int32_t ahead, int32_t height_limit, bool strict)
{
    MATCH &m = *match;
    const MATCH_BALL &ball = *m.balls[0];
    const int32_t tick = m.now + ahead;
    int32_t bx = 0, by = 0, bz = 0, pace = 0;
    ball.get_position_at(bx, by, bz, pace, tick);
    int32_t at_x = x, at_y = y, at_speed = 0, exertion = 0;
    uint8_t code = 0;
    int16_t facing = direction;
    get_plot_state(at_x, at_y, code, facing, at_speed, exertion, tick);
    const int32_t distance = get_distance(at_x, at_y, bx, by);
    if (by < 0 || by > pitch_max_y || bz > height_limit ||
        (strict ? distance >= ball_distance : distance > ball_distance))
        return false;
    m.add_ball_event_range(tick, tick);
    return true;
}

int32_t MATCH_PLAYER::resolve_save_attempt(int32_t &detail)
{
    if (!match || !match->balls[0])
        return ME_NO_ACTION;
    MATCH &m = *match;
    const MATCH_BALL &ball = *m.balls[0];
    const int32_t now = m.now;
    const int32_t code = current.action;

    // 1-3. The strength draw, a ball crossing the line, the hands rule, a team-mate's ball.
    const int32_t w = random(match_strength_plain + 2);
    if (now == ball.get_goal_line_tick())
        return ME_NO_ACTION;
    if (!may_handle_ball(m.ball_x, m.ball_y))
        return resolve_ball_contact(detail);
    if (m.ball_player && m.ball_player->team == team)
        return ME_NO_ACTION;

    // 4. A ball he cannot see coming.
    {
        int32_t bx = 0, by = 0, bz = 0, pace = 0;
        ball.get_position_at(bx, by, bz, pace, now - 2);
        if (!is_facing(bx, by, 250, nullptr) && (m.data_version < 102 || m.ball_pace > 100) &&
            !is_intended_receiver) {
            if (!is_chasing_code(code))
                return ME_NO_ACTION;
            const bool due = ball_distance == 0 || now == m.claim_tick ||
                             (m.interceptor == this && now == m.interceptor_tick) ||
                             (m.expected_receiver == this && now == m.expected_reception_tick);
            if (!due)
                return ME_NO_ACTION;
        }
    }

    // 5. His reach.
    const int32_t agility_roll = random(agility);
    const int32_t reach = (playing_data.get_item(0) + agility_roll + random(match_reflexes + 2)) *
                          reach_numerator / reach_denominator;

    // 6. The height of the ball.
    const int32_t z = m.ball_z;
    int32_t jump = 0;
    if (z < 16) {
        const bool close_in_box = is_in_own_six_yard_box() && z < 20 && ball_distance <= 10;
        const bool ordinary = (!judges_on_target(opposition) && ball_distance <= 10) ||
                              (ball_distance == 0 && m.ball_pace < 500);
        if (!m.shooter && !close_in_box && ordinary) {
            const int32_t result = resolve_ball_contact(detail);
            decision.action = result;
            if (result != ME_FAIL_CONTROL && result != ME_DEFLECT_BALL)
                return result;
        }
    } else {
        if (z > 18) {
            if (z > match_jumping / 3 + 27)
                return ME_NO_ACTION;
            if (!m.shooter && (!judges_on_target(opposition) || (ball_distance == 0 && m.ball_pace < 500)))
                return resolve_ball_contact(detail);
        }
        const int32_t j0 = 2 * z - 25;
        const int32_t reflexes = random(match_reflexes + 2);
        const int32_t jumping = random(match_jumping + 2);
        int32_t j = j0 - reflexes - jumping - random(agility);
        if (z > match_jumping / 3 + 19)
            j = std::max(j, j0 / 2 + match_jumping / 3 - z + 19);
        jump = std::max(0, j);
    }
    if (z < 10)
        random(agility);

    // 7. The speed of the ball, and the time he has had to come for it.
    int32_t k = m.ball_pace;
    if (now < ball.plot_end_tick && ball.plot_start_tick >= now - 4)
        k += 5 * (ball.plot_start_tick - now + 5) * std::max(1, ball_distance - w + 10);
    int32_t s = 0;
    if (k > 350) {
        s = (k - 350) / 50;
        s = static_cast<int32_t>(std::min<int64_t>(int64_t(s) * s, quality_bound));
        if (s > 10)
            s = s / 8 + 10;
    } else if (k < 200) {
        s = (k - 200) / 30;
    }
    if (m.claim_start_tick >= 0 && m.claim_start_tick < now - 4) {
        const int64_t since = now - m.claim_start_tick;
        const int64_t taken = std::max<int64_t>(s - since * since, -quality_bound);
        s = static_cast<int32_t>(taken);
        if (s < 0)
            s = std::min(0, ball_distance / 2 - get_table_square_root(std::min(49999, -s)));
    }
    if (s > 0)
        s = std::max(s / 5, s - std::max(w, 2) * random(match_reflexes + 2));

    // 8. Within reach.
    const int32_t dx = std::abs(m.ball_x - x);
    const int32_t dy = std::abs(m.ball_y - y);
    const int32_t ex = dx + s + jump;
    const int32_t ey = dy + s + jump;
    bool within = (reach >= ex && reach >= ey) || (ball_distance == 0 && jump == 0 && w != 0) ||
                  (ball_distance <= 10 && dx < 5 && dy < 15 && z > 4 && z < 16);

    // A ball lying still that he cannot reach has neither beaten him nor is it coming to
    // him: he has not got to it, as a man whose touch fails, and goes to it. Beaten (600),
    // he would stand and look again at the same ball for good, and as the man it is meant
    // for nobody else would go for it.
    if (!within && !m.ball_player && now > ball.plot_end_tick)
        return ME_FAIL_CONTROL;

    // 9. Out of reach now: behind him it may still be clawed back, in front of him it is
    // met a tick or two later.
    if (!within) {
        const bool passed = attacks_up ? m.ball_y < y : m.ball_y > y;
        if (passed) {
            int32_t x1 = 0, y1 = 0, z1 = 0, pace = 0;
            ball.get_position_at(x1, y1, z1, pace, now - 1);
            const int32_t mx = (x1 + m.ball_x) / 2;
            const int32_t my = (y1 + m.ball_y) / 2;
            const int32_t mh = (z1 + z) / 2;
            int32_t mid_jump = 0;
            if (mh > 28)
                return ME_NOT_SAVED;
            if (mh >= 16) {
                const int32_t reflexes = random(match_reflexes + 2);
                mid_jump = std::max(0, 2 * mh - reflexes - random(match_jumping + 2) - 25);
            }
            within = reach >= std::abs(mx - x) + s + mid_jump && reach >= std::abs(my - y) + s + mid_jump;
        }
        if (!within) {
            // Gone by him or still to come, he may meet it a tick or two later.
            if (roll_decisions() != 0) {
                if (ball_due_later(1, 27, false))
                    return ME_NO_ACTION;
                if (roll_decisions() != 0 && ball_due_later(2, 24, true))
                    return ME_NO_ACTION;
            }
            if (passed)
                return ME_NOT_SAVED;
            m.add_ball_event_range(now + 1, now + 1);
            return contact_next_tick;
        }
    }

    // 10. The quality of the save.
    const int32_t e1 = std::max(ey, 0);
    const int32_t e2 = std::max(ex, 0);
    const int32_t half = std::max(1, s / 2);
    int64_t quality = reach - half;
    for (int32_t i = 0; i < 3; ++i)
        quality += random(match_handling + 2);
    const int64_t spread = int64_t(half) * (int64_t(e1) * e1 + int64_t(e2) * e2);
    quality -= spread / (random(match_handling + 2) + 1);
    if (const int32_t weight = get_touch_weather_weight(m.weather[1]))
        quality -= random(weight / (random(match_handling + 2) + 1));
    const int32_t earlier = static_cast<int32_t>(std::clamp(quality, -quality_bound, quality_bound));

    // 11-12. A clean take, or a ball he holds all the same.
    const auto held = [&]() {
        detail = 1000;
        return is_shot_code(ball.kick_tag) || z <= 10 ? ME_SAVE_HELD : ME_CATCH_BALL;
    };
    if (earlier >= 30 && z <= match_jumping / 3 + 24)
        return held();
    MATCH_PLAYER *contender = choose_ball_player();
    if (contender == this)
        contender = nullptr;
    if (z <= match_jumping / 3 + 19 &&
        !(contender && contender->ball_distance < ball_distance && contender->is_dribbling_ball_player())) {
        const int32_t h = random(match_handling + 2);
        if ((k < 300 && h > (k - 200) / 10) ||
            (ball_distance <= 10 && k < 2 * h + 400 && get_pressure() < 50))
            return held();
    }

    // 13. Having just parried a ball that goes wide, or reading a later meeting.
    if (now == current.decided_at_tick + 1 && (code == ME_SAVE_NOT_HELD || code == ME_SAVE_SLIGHTEST_TOUCH) &&
        !judges_on_target(opposition))
        return ME_NO_ACTION;
    if (roll_decisions() != 0 || is_interception_code(code)) {
        if (ball_due_later(1, match_jumping / 3 + 27, true))
            return ME_NO_ACTION;
        if (roll_decisions() != 0 && ball_due_later(2, match_jumping / 3 + 27, true))
            return ME_NO_ACTION;
    }

    // 14. A parry or a punch.
    detail = 1000;
    if (is_shot_code(ball.kick_tag) || (m.shooter && ball.kick_tag == MATCH::loose_ball_tag) || z <= 10) {
        const bool slightest = earlier < random_between(-20000, -100) || e2 == reach || e1 == reach;
        return slightest ? ME_SAVE_SLIGHTEST_TOUCH : ME_SAVE_NOT_HELD;
    }
    return ME_PUNCH_BALL;
}
