// The kicks that follow a contact: the stab of a lunge, counted as a shot when it goes in
// or is taken near the goal, and the rebound of a save not held, played away from the
// goal as the keeper's handling allows; and the commentary on a shot that did not go in.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_official.h"
#include "match/match_stats.h"
#include "match/match_tally.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A parry heading into the goal is tried again at most this often: by then the spread
// covers every direction.
constexpr int32_t parry_retry_limit = 18;
constexpr int32_t parry_spread = 20;
constexpr int32_t parry_spread_step = 10;
// A lunge further out than this that does not go in is a loose ball, not a shot.
constexpr int32_t lunge_shot_range = 120;
// How far beyond the offside line a man seen offside at a lunge is still noted.
constexpr int32_t stray_offside_reach = 300;

int16_t wrap(int32_t direction)
{
    return static_cast<int16_t>(((direction % 360) + 360) % 360);
}

// Halfway between two directions, the short way round.
int16_t halfway(int16_t a, int16_t b)
{
    int32_t turn = (b - a) % 360;
    if (turn > 180)
        turn -= 360;
    if (turn < -180)
        turn += 360;
    return wrap(a + turn / 2);
}

uint8_t tenth(int32_t value)
{
    return static_cast<uint8_t>(std::clamp(value / 10, 0, 255));
}

void plot_loose(MATCH_BALL &ball, int32_t to_x, int32_t to_y, int32_t height, int32_t pace, int32_t spin,
                int32_t code)
{
    BALL_KICK kick;
    kick.target_x = to_x;
    kick.target_y = to_y;
    kick.target_height = height;
    kick.speed = pace;
    kick.lift = spin;
    kick.tag = code;
    ball.plot_kick(kick);
}

void note_offside(MATCH_PERSON &official, MATCH_PLAYER &offender)
{
    official.set_incident(&offender, offender.x, offender.y, MATCH_PERSON::stray_offside, MATCH_PERSON::stray_offside,
                          nullptr, 0, 0, 0);
}

void count_shot(MATCH_PLAYER &p, bool on_target)
{
    if (p.match_stats)
        count_up(p.match_stats->shots);
    if (p.team_stats)
        count_up(p.team_stats->shots);
    if (on_target && p.match_stats)
        count_up(p.match_stats->shots_on_target);
    if (on_target && p.team_stats)
        count_up(p.team_stats->shots_on_target);
}

// The commentary on a shot that did not go in.
namespace shot_comments {
constexpr int32_t keeper_kept_it_out = 8220;
constexpr int32_t side_cannot_believe_it = 8221;
constexpr int32_t sure_chance_missed = 8222;
constexpr int32_t near_thing = 8223;
constexpr int32_t big_chance = 8224;
constexpr int32_t close_in = 8157;
constexpr int32_t chance = 8158;
constexpr int32_t chance_for_his_third = 8159;
// A chance is worth remarking on above this, and a big one above the next.
constexpr int32_t notable = 3000;
constexpr int32_t big = 5000;
} // namespace shot_comments

bool is_header_kind(int32_t kind)
{
    return (kind >= ME_SHOT_TYPE_HEADER_DEFAULT && kind <= ME_SHOT_TYPE_DIVING_HEADER) || kind == 311;
}

} // namespace

void MATCH_PLAYER::comment_on_shot(bool frame_hit)
{
    if (!match || !match->events_on || !team)
        return;
    MATCH &m = *match;
    const int32_t kind = m.shot.kind;
    if (kind >= ME_SHOT_TYPE_PENALTY_POWER && kind <= ME_SHOT_TYPE_PENALTY_DEFAULT)
        return;
    namespace c = shot_comments;
    int32_t side_value = 0, shooter_value = 0, maker_value = 0;
    bool sure_chance = false;
    m.appraise_shot(side, frame_hit, side_value, shooter_value, maker_value, sure_chance);

    // A man on two goals is chasing his third.
    const int32_t chance_line = match_stats && match_stats->goals == 2 ? c::chance_for_his_third : c::chance;
    const int32_t distance = m.shot.distance;
    const int32_t pressure = m.shot.pressure;
    int32_t event_id = 0;
    bool side_line = false;
    if (sure_chance) {
        event_id = c::sure_chance_missed;
    } else if (side_value > c::big) {
        if (shooter_value <= c::notable)
            side_line = true;
        else
            event_id = frame_hit ? c::big_chance : c::near_thing;
    } else if (shooter_value > c::big) {
        event_id = c::big_chance;
    } else if (side_value > c::notable) {
        side_line = true;
    } else if (kind == ME_SHOT_TYPE_FREE_KICK || kind == ME_SHOT_TYPE_BICYCLE_KICK) {
        event_id = 0;
    } else if (is_header_kind(kind)) {
        if (pressure < 150 - distance)
            event_id = chance_line;
    } else if (kind == ME_SHOT_TYPE_MAKE_SURE) {
        event_id = match_stats && match_stats->goals == 2 ? c::chance_for_his_third
                                                          : (distance > 179 ? c::chance : c::close_in);
    } else {
        // The straighter and the closer the shot, the more it was a chance.
        const int16_t attack = attacks_up ? 0 : 180;
        int32_t f = 150 - get_angle_difference(m.shot.direction, attack);
        if (distance < 100)
            f += 100 - distance;
        if (std::min(100, pressure) < f - distance / 2)
            event_id = chance_line;
    }
    if (side_line)
        team->raise_event(c::side_cannot_believe_it, 0, 0);
    else if (event_id != 0)
        raise_event(event_id, 0, 0);

    // The keeper who dealt with it is the last to have had the ball.
    if (kind == ME_SHOT_TYPE_FREE_KICK || maker_value <= c::notable)
        return;
    MATCH_PLAYER *keeper = m.goalkeepers[(side + 1) & 1];
    if (keeper && keeper == m.last_ball_player)
        keeper->raise_event(c::keeper_kept_it_out, 0, 0);
}

void MATCH_PLAYER::lunge_shot()
{
    if (!match || !team || !match->balls[0] || !match->balls[1])
        return;
    MATCH &m = *match;
    MATCH_BALL &trial = *m.balls[1];
    MATCH_BALL &ball = *m.balls[0];
    const int32_t pace = std::max(random_between_percent(m.ball_pace / 2 - 10, 2 * m.ball_pace + 100), 100);
    const int16_t a = wrap(direction + random_between(-60, 60));
    const int32_t spin = random_between(-1, 7);
    m.last_ball_player = this;
    m.last_toucher = this;
    trial.set_coords_to_ball_player(m.ball_z, this);
    const int32_t to_x = x + direction_offset_x(a, pace / 10);
    const int32_t to_y = y + direction_offset_y(a, pace / 10);
    plot_loose(trial, to_x, to_y, 0, pace, spin, ME_LUNGE_FOR_BALL);

    const bool scores = trial.scoring_side == team;
    const int32_t d = get_distance_to_attacked_goal();
    MATCH_LINESMAN *linesman = team->get_linesman();
    MATCH_PLAYER *named =
        linesman ? linesman->find_offside_player(team, this, nullptr, true, nullptr, false) : nullptr;
    if (!scores && d > lunge_shot_range) {
        m.set_intended_receiver(this, -1);
    } else {
        m.shooter = this;
        m.set_intended_receiver(nullptr, -1);
        decision.action = ME_SHOT_TYPE_DEFAULT;
        SHOT_RECORD &shot = m.shot;
        shot = SHOT_RECORD();
        shot.player = this;
        shot.kind = ME_SHOT_TYPE_DEFAULT;
        shot.pressure = get_pressure();
        shot.aim_x = to_x;
        shot.aim_y = to_y;
        shot.direction = a;
        shot.distance = d;
        shot.lift = spin;
        shot.speed = pace;
        int32_t foot = 0;
        check_striking_foot(to_x, to_y, &foot);
        shot.weak_side = static_cast<uint8_t>(foot);
        m.open_shot_record();
        count_shot(*this, scores);
        const uint8_t goal_line = tenth(get_attacked_goal_line());
        if (scores) {
            add_rating(std::min(300, d / 2 + get_pressure() + 100));
            last_action.set(3, team_list_index, 255, 0, tenth(m.ball_x), tenth(m.ball_y), tenth(decision.x), goal_line);
        } else {
            add_rating(std::min(-50, get_pressure() + d - 400));
            last_action.set(4, team_list_index, 255, 0, tenth(m.ball_x), tenth(m.ball_y), tenth(decision.x), goal_line);
        }
    }
    if (m.ball_player) {
        m.ball_player->has_ball = 0;
        m.ball_player = nullptr;
    }
    // A man offside at the stab is noted only while the lunger is short of the line and
    // the man not far beyond it.
    if (named && m.referee) {
        const int32_t line = m.get_offside_line(*team);
        const int32_t beyond = attacks_up ? named->y - line : line - named->y;
        const bool short_of_line = attacks_up ? y < line : y > line;
        if (short_of_line && beyond > 0 && beyond < stray_offside_reach)
            note_offside(*m.referee, *named);
    }
    MATCH *owner = ball.match;
    ball = trial;
    ball.match = owner;
}

void MATCH_PLAYER::parry_ball(int32_t from_hands)
{
    if (!match || !match->balls[0])
        return;
    MATCH &m = *match;
    MATCH_BALL &ball = *m.balls[0];
    const int16_t a = ball.kick_direction;
    int32_t pace = random_between_percent(m.ball_pace / 3 - 10, 2 * m.ball_pace / 3 + 10);
    int16_t d = a;
    if (from_hands == 0) {
        if (MATCH_PLAYER *holder = m.ball_player) {
            holder->has_ball = 0;
            m.ball_player = nullptr;
            ball.place(m.ball_x, m.ball_y, m.ball_z);
            d = direction;
        } else if (m.last_ball_player != this) {
            if (random(ball_distance) != 0) {
                d = halfway(a, x < m.ball_x ? 90 : 270);
                const int32_t second = random(ball_distance);
                if (second < random(10))
                    d = halfway(direction, d);
            } else {
                d = halfway(direction, halfway(direction, a));
            }
        }
    } else {
        pace = 3 * m.ball_pace / 4;
    }
    pace = std::clamp(pace, 50, 300);
    int32_t spread = parry_spread;
    for (int32_t attempt = 0;; ++attempt) {
        const int32_t g = (std::abs(x - m.ball_x) + 5) / 10;
        bool lob = false;
        int16_t h = d;
        if (from_hands == 0) {
            if (m.ball_z < random(g) + 20) {
                h = wrap(d + random_between(-spread, spread));
            } else if (std::abs(m.ball_y - get_defended_goal_line()) > 3) {
                lob = true;
                const int16_t b = wrap(a + random_between(-spread / 2, spread / 2));
                const int32_t over = std::max(3 * m.ball_pace / 4, m.ball_pace - 300);
                const int32_t height = random(50) + 27;
                const int32_t spin = random(6) + 10;
                plot_loose(ball, x + direction_offset_x(b, over / 20), y + direction_offset_y(b, over / 20), height,
                           over, spin, ME_SAVE_NOT_HELD);
            } else {
                h = wrap(a + 180 + random_between(-spread, spread));
            }
        } else {
            h = wrap(d + random_between(-spread, spread));
        }
        if (!lob)
            plot_loose(ball, x + direction_offset_x(h, pace / 20), y + direction_offset_y(h, pace / 20), 0, pace, -1,
                       ME_SAVE_NOT_HELD);
        if (!ball.scoring_side) {
            if (get_angle_difference(ball.kick_direction, a) > 90)
                m.shooter = nullptr;
            break;
        }
        const int32_t handling = random(match_handling + 2);
        const int32_t reflexes = random(match_reflexes + 2);
        const bool again = from_hands == 0 && attempt < parry_retry_limit && handling + reflexes != 0 &&
                           ((random(match_handling + 2) != 0 && pace < random_percent(750)) ||
                            random_between(-500, 1200) < decision.detail);
        if (again) {
            spread += parry_spread_step;
            continue;
        }
        // The rebound goes in: the goal stands and the man who last had it has the shot.
        MATCH_PLAYER *last = m.last_ball_player;
        if (!m.shooter && last && last->team != team) {
            m.shooter = last;
            if (!(m.referee && m.referee->has_incident())) {
                count_shot(*last, true);
                last->last_action.set(3, last->team_list_index, 255, 0, tenth(last->x), tenth(last->y),
                                      tenth(ball.rest_x), tenth(ball.rest_y));
            }
        }
        break;
    }
    m.last_ball_player = this;
    m.last_toucher = this;
    m.ball_parried = 1;
}
