// A whole side between phases of play: its kick-off places, the run back to them, the
// celebrations of a goal and of a won match, and the walk off at a period's end. They
// only plot runs and placements and set a few of the match's ticks; a quick match plots
// nothing, so they do nothing there.
#include "match/match_team.h"

#include "match/match.h"
#include "match/match_actions.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_player.h"
#include "match/match_stadium.h"
#include "match/match_stats.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int32_t plain_run = 0x10;
// plain_run (0x10) with bit 0x4000 added. Only the runs plotted in the loop of send_to_kick_off
// carry it; the takers' and the fetcher's runs there are plain ones.
constexpr int32_t kick_off_run = 0x4010;
// Squared: nobody but a central attacker stands this near the centre spot at a kick-off.
constexpr int32_t centre_ring_squared = 100 * 100;
// How often a team-mate's place beside the scorer is drawn before he runs to the
// scorer's own spot.
constexpr int32_t celebration_spot_draws = 50;
constexpr int32_t friendly_kind = 3;

// True when any of the bits 0x100, 0x200 and 0x400 is set: 0x240 & 0x700 leaves 0x200, so it
// passes, while 0x840 leaves 0 and fails.
bool has_central_side(uint16_t code)
{
    return (code & 0x700) != 0;
}

// The fixed places inside the centre ring, for a side defending the low end; the other
// side's are mirrored.
void move_out_of_centre_ring(uint16_t code, bool low_end, int32_t b, int32_t c, int32_t &x, int32_t &y)
{
    const int32_t dx = x - b;
    const int32_t dy = y - c;
    // Compared as squares, so no root is needed. Exactly 100 away counts as outside and the spot
    // stays as it is.
    if (dx * dx + dy * dy >= centre_ring_squared)
        return;
    // Goes to the halfway line itself, 100 to the side he already stands on; an x equal to b falls
    // to the low side.
    if ((code & 0x40) && has_central_side(code)) {
        y = c;
        x = x > b ? b + 100 : b - 100;
        return;
    }
    // The first matching bit decides, here and for the lateral offset. Code 0x110 takes depth 100
    // and offset -100: (b - 100, c - 100) at the low end and, with both signs turned, (b + 100, c
    // + 100) at the high end.
    const int32_t depth = (code & 0x20) ? 50 : (code & 0x8) ? 150 : 100;
    y = low_end ? c - depth : c + depth;
    const int32_t lateral = (code & 0x100) ? -100 : (code & 0x200) ? 0 : (code & 0x400) ? 100 : 0;
    x = low_end ? b + lateral : b - lateral;
}

// A celebration: the move the figure makes and the run to its target.
void celebrate_to(MATCH_PERSON &figure, int32_t at_x, int32_t at_y, int32_t at_speed)
{
    // The figure may be a person who is not a player. The cast then gives null, no decision is
    // filled in, and he only gets the run.
    if (auto *player = dynamic_cast<MATCH_PLAYER *>(&figure)) {
        player->decision.action = ME_CELEBRATE_GOAL;
        player->decision.move_flags = plain_run;
        player->decision.x = at_x;
        player->decision.y = at_y;
        player->decision.speed = at_speed;
    }
    figure.plot_path(at_x, at_y, at_speed, plain_run, -1, 0);
}

// A draw between the figure's own two speeds, made again at each call, so the men of one
// celebration need not run alike.
int32_t celebration_speed(const MATCH_PERSON &figure)
{
    return figure.random_between_percent(figure.get_fast_running_speed(), figure.get_sprinting_speed());
}

} // namespace

void MATCH_TEAM::get_kick_off_spot(int32_t tx, int32_t ty, uint16_t position_code, bool low_end, bool kicks_off,
                                   int32_t centre_x, int32_t centre_y, int32_t jitter_x, int32_t jitter_y,
                                   int32_t &at_x, int32_t &at_y)
{
    const int32_t b = centre_x;
    const int32_t c = centre_y;
    // Pulls the tactical depth towards the halfway line: a code with bit 0x1 keeps five sixths of
    // it, the others two thirds. With c = 500 and ty = 200 that is (500 + 1000) / 6 = 250 against
    // (500 + 400) / 3 = 300.
    int32_t y = (position_code & 0x1) ? (c + 5 * ty) / 6 : (c + 2 * ty) / 3;
    int32_t x = 0;
    if (kicks_off) {
        // Men 200 or more to the side of the centre may come right up to halfway; the others are
        // held 100 short of it before the jitter.
        const bool wide = std::abs(tx - b) >= 200;
        if (low_end)
            y = std::min(y, wide ? c : c - 100);
        else
            y = std::max(y, wide ? c : c + 100);
        x = tx + jitter_x;
        y += jitter_y;
        move_out_of_centre_ring(position_code, low_end, b, c, x, y);
        // The jitter can add up to 29 towards the opponents' half (30 at the high end), so the
        // depth is cut back to the side's own half at the end.
        y = low_end ? std::min(y, c) : std::max(y, c);
    } else {
        // The side without the ball stands narrower: each man moves a fifth of the way to the
        // middle. With b = 400 and tx = 100 his x is (400 + 400) / 5 = 160 before the jitter.
        x = (b + 4 * tx) / 5 + jitter_x;
        y += jitter_y;
        y = low_end ? std::min(y, c - 20) : std::max(y, c + 20);
        move_out_of_centre_ring(position_code, low_end, b, c, x, y);
        // These codes close in by another tenth of their distance from the middle: an x of b + 300
        // becomes b + 270.
        if ((position_code & 0x30) && (position_code & 0x880))
            x = (b + 9 * x) / 10;
    }
    at_x = x;
    at_y = y;
}

// The whole code must match, so one with an extra bit, such as 0x340, gets the default 10. The low
// part weighs most (0x40 over 0x20 over 0x10); within it 0x400 beats 0x100, which beats 0x200.
int32_t MATCH_TEAM::get_kick_off_taker_score(uint16_t position_code)
{
    switch (position_code) {
    case 0x110:
        return 30;
    case 0x120:
        return 60;
    case 0x140:
        return 90;
    case 0x210:
        return 20;
    case 0x220:
        return 50;
    case 0x240:
        return 80;
    case 0x410:
        return 40;
    case 0x420:
        return 70;
    case 0x440:
        return 100;
    default:
        return 10;
    }
}

// Needs match and its stadium to be set, which both callers check first. It draws from the match's
// generator, so the order in which players are passed in decides who gets which jitter.
void MATCH_TEAM::take_kick_off_spot(MATCH_PLAYER &player, KICK_OFF_TAKERS &takers, int32_t &at_x, int32_t &at_y)
{
    const MATCH_STADIUM &stadium = *match->stadium;
    const bool low_end = defends_low_end();
    const bool kicks_off = match->kick_off_side == this;
    player.current.action = ME_MOVE_TO_TACTIC_POS;
    int32_t tx = 0;
    int32_t ty = 0;
    // The point is asked for as if play were at the middle of the goal line the side defends,
    // which gives the formation's place for that situation.
    player.get_formation_point(stadium.centre_x, low_end ? 0 : stadium.length - 1, tx, ty, 1, 0);
    // Drawn in two statements because C++ leaves the order of evaluating function arguments open;
    // this way x always takes the first draw and y the second.
    const int32_t jitter_x = roll(60) - 30;
    const int32_t jitter_y = roll(60) - 30;
    get_kick_off_spot(tx, ty, player.position_flags, low_end, kicks_off, stadium.centre_x, stadium.centre_y, jitter_x,
                      jitter_y, at_x, at_y);
    if (kicks_off) {
        const int32_t score = get_kick_off_taker_score(player.position_flags);
        // The strict comparison keeps the earlier entry on a tie. Scores of 60, 90 and 90 make the
        // second man best, push the first down to second, and then the third replaces him there.
        // Scores start at -1, so even a 10 is taken.
        if (score > takers.best_score) {
            takers.second = takers.best;
            takers.second_score = takers.best_score;
            takers.best = &player;
            takers.best_score = score;
        } else if (score > takers.second_score) {
            takers.second = &player;
            takers.second_score = score;
        }
    }
    if (player.is_goalkeeper())
        match->goalkeepers[is_away & 1] = &player;
}

void MATCH_TEAM::place_for_kick_off()
{
    if (!match || match->is_quick_simulation() || !match->stadium)
        return;
    const MATCH_STADIUM &stadium = *match->stadium;
    const int32_t b = stadium.centre_x;
    const int32_t c = stadium.centre_y;
    const bool low_end = defends_low_end();
    KICK_OFF_TAKERS takers;
    deepest_player = nullptr;
    for (MATCH_PLAYER *entry : squad) {
        if (!entry || !entry->is_on_pitch())
            continue;
        MATCH_PLAYER &player = *entry;
        int32_t at_x = 0;
        int32_t at_y = 0;
        take_kick_off_spot(player, takers, at_x, at_y);
        player.place(at_x, at_y, -1);
        player.home_x = at_x;
        player.home_y = at_y;
        if (player.is_goalkeeper())
            continue;
        // The rearmost stands nearest the goal line the side defends.
        const auto deeper = [low_end](int32_t a, int32_t than) { return low_end ? a < than : a > than; };
        if (!deepest_player || deeper(player.y, deepest_player->y))
            deepest_player = &player;
        if (!most_advanced_player || deeper(most_advanced_player->y, player.y))
            most_advanced_player = &player;
    }
    for (MATCH_PLAYER *entry : squad) {
        if (!entry || entry->is_on_pitch())
            continue;
        const int32_t step = 20 * entry->team_list_index;
        // A file of men 50 outside the touchline, 20 apart by list index and mirrored for the two
        // ends. Index 12 stands at c + 200 - 240 = c - 40 for the low end and at c + 40 for the
        // high one.
        entry->place_at(-50, low_end ? c + 200 - step : c - 200 + step, 90);
    }
    if (match->kick_off_side != this)
        return;
    // Only after the whole squad has been scored are the two takers known, so they are moved off
    // their drawn spots here; home_x and home_y are not rewritten and keep the drawn spot.
    if (takers.best) {
        takers.best->place(b, c, 270);
        match->set_piece_taker = takers.best;
    }
    if (takers.second)
        takers.second->place(b - 20, c, 90);
}

void MATCH_TEAM::send_to_kick_off()
{
    if (!match || match->is_quick_simulation() || !match->stadium)
        return;
    MATCH &m = *match;
    const int32_t b = m.stadium->centre_x;
    const int32_t c = m.stadium->centre_y;
    const bool kicks_off = m.kick_off_side == this;
    // The match has one ball fetcher for both sides; when he belongs to the other side, or there
    // is none, this stays null.
    MATCH_PLAYER *fetcher = nullptr;
    int32_t fetcher_x = 0;
    int32_t fetcher_y = 0;
    KICK_OFF_TAKERS takers;
    for (MATCH_PLAYER *entry : squad) {
        if (!entry || !entry->is_on_pitch())
            continue;
        MATCH_PLAYER &player = *entry;
        int32_t at_x = 0;
        int32_t at_y = 0;
        take_kick_off_spot(player, takers, at_x, at_y);
        if (&player == m.ball_fetcher) {
            // He brings the ball first: only his spot is kept.
            fetcher = &player;
            fetcher_x = at_x;
            fetcher_y = at_y;
            continue;
        }
        const int32_t walk = player.get_walking_speed();
        player.move_to(at_x, at_y, player.random_between_percent(walk - 20, walk), kick_off_run);
    }

    // Adds a leg to the run he already has. A move_to here would replace that run, and the ball
    // would not be brought.
    const auto fetcher_to_spot = [&]() {
        const int32_t walk = fetcher->get_walking_speed();
        fetcher->extend_path(fetcher_x, fetcher_y, fetcher->random_between_percent(walk - 20, walk), plain_run, 0);
    };
    if (!kicks_off) {
        if (fetcher)
            fetcher_to_spot();
        return;
    }

    if (!fetcher) {
        if (takers.best)
            takers.best->move_to(b, c, takers.best->get_walking_speed(), plain_run);
        if (takers.second)
            takers.second->move_to(b - 20, c, takers.second->get_walking_speed(), plain_run);
        // Without a fetcher, a taker already named is kept as long as he is on the pitch; with
        // one, the best taker found here always replaces him.
        if (takers.best && (!m.set_piece_taker || !m.set_piece_taker->is_on_pitch()))
            m.set_piece_taker = takers.best;
    } else {
        bool fetcher_done = false;
        // The fetcher who is a taker carries the ball on to the centre spot.
        const auto to_centre = [&](MATCH_PLAYER *taker, int32_t at_x) {
            if (!taker)
                return;
            if (taker == fetcher) {
                taker->extend_path(at_x, c, taker->get_walking_speed(), plain_run, 0);
                fetcher_done = true;
            } else {
                taker->move_to(at_x, c, taker->get_walking_speed(), plain_run);
            }
        };
        to_centre(takers.best, b);
        if (takers.best)
            m.set_piece_taker = takers.best;
        to_centre(takers.second, b - 20);
        // A fetcher who is neither of the two takers still has to go to his own kick-off spot once
        // the ball is delivered.
        if (!fetcher_done)
            fetcher_to_spot();
    }
    // The same facings as in place_for_kick_off, set after the last leg of both runs has been
    // plotted.
    if (takers.best)
        takers.best->end_facing = 270;
    if (takers.second)
        takers.second->end_facing = 90;
}

void MATCH_TEAM::draw_corner_spot(const MATCH_PERSON &figure, int32_t &at_x, int32_t &at_y) const
{
    const MATCH_STADIUM &stadium = *match->stadium;
    const int32_t last_x = stadium.width - 1;
    const int32_t last_y = stadium.length - 1;
    const int32_t b = stadium.centre_x;
    const bool high = figure.attacks_up != 0;
    // Five equal chances: 0 and 1 are the two corners, 2 is behind the goal line on the low-x side
    // of the goal, 3 and 4 on the high-x side, which so comes up twice as often.
    const int32_t k = roll(5);
    if (k <= 1) {
        // Within a corner each coordinate falls between 50 outside the line and 149 inside it.
        at_x = k == 0 ? roll(200) - 50 : last_x - roll(200) + 50;
        at_y = high ? last_y - roll(200) + 50 : roll(200) - 50;
        return;
    }
    at_x = k == 2 ? b - roll(200) - 50 : b + roll(200) + 50;
    at_y = high ? last_y + 20 : -20;
}

void MATCH_TEAM::celebrate_goal()
{
    if (!match || match->is_quick_simulation() || !match->stadium)
        return;
    MATCH &m = *match;
    MATCH_PLAYER *scorer = m.credited_scorer;
    if ((m.state_flags & match_states::golden_goal) && m.golden_goal_scored) {
        celebrate_victory(scorer);
        return;
    }
    if (!scorer) {
        // With nobody to celebrate the break ends on the next tick.
        m.break_end_tick = m.now + 1;
        return;
    }
    MATCH_PLAYER &s = *scorer;
    const MATCH_STADIUM &stadium = *m.stadium;
    const int32_t b = stadium.centre_x;
    const int32_t c = stadium.centre_y;
    const int32_t last_x = stadium.width - 1;
    const int32_t last_y = stadium.length - 1;

    const MATCH_TEAM *opponents = other_side;
    // Totals over the tie, with this goal already in them; that is why the tests further down take
    // 1 or 3 off again.
    const int32_t g = goals + carried_goals;
    const int32_t o = opponents ? opponents->goals + opponents->carried_goals : 0;
    const int32_t hg = at_home ? goals : carried_goals;
    const int32_t ho = !opponents ? 0 : opponents->at_home ? opponents->goals : opponents->carried_goals;
    const bool away_goals = counts_away_goals();
    const int32_t expectation = manager ? manager->expectation : 0;
    const int32_t minutes_left = m.get_minutes_remaining();
    const bool friendly = m.competition_kind == friendly_kind;
    const bool derby = m.derby != 0;

    // Where away goals do not count, a side at 1-2 is chasing, and one at 2-2 only when the
    // manager's expectation is above 2.
    const bool chasing =
        g < o || (away_goals && g == o && hg < ho) || (g == o && !(away_goals && hg > ho) && expectation > 2);
    int32_t target_x = 0;
    int32_t target_y = 0;
    if (chasing) {
        // Fetching the ball needs a deficit of at most one after this goal: 1-2 with 15 minutes
        // left qualifies, 1-3 does not and gets the run near the centre spot. A side without a
        // manager has expectation 0 and passes that test.
        if (minutes_left < 20 && expectation >= 0 && g >= o - 1 && (!friendly || derby)) {
            MATCH_BALL &ball = *m.balls[0];
            const int32_t fast = s.get_fast_running_speed();
            s.move_to(ball.rest_x, ball.rest_y, fast, plain_run);
            BALL_KICK kick;
            kick.target_x = b;
            kick.target_y = c;
            kick.target_height = 0;
            kick.speed = fast;
            kick.lift = 2;
            kick.curl = 0;
            kick.tag = 151;
            kick.one_segment = 1;
            // The ball lies still until the scorer reaches it, so his run to it must be plotted
            // before this is read. It then travels at his own speed, and he and the ball go to the
            // centre spot together.
            kick.hold_until = s.plot_end_tick;
            kick.no_checks = 1;
            kick.fixed_height = 0;
            ball.plot_kick(kick);
            s.extend_path(b, c, fast, plain_run, 0);
            m.next_decision_tick = std::min(std::max(ball.plot_end_tick + 16, m.next_decision_tick), m.now + 8);
            m.quick_restart = 1;
            // Must be set before send_to_kick_off, which recognises the fetcher by it and adds to
            // his run instead of replacing it.
            m.ball_fetcher = &s;
            s.current.action = ME_FETCH_DEAD_BALL;
            send_to_kick_off();
            // Read last, because send_to_kick_off has lengthened the scorer's run and the break
            // has to cover that leg too.
            m.break_end_tick = s.plot_end_tick;
            return;
        }
        target_x = b + s.random_between(-200, 200);
        target_y = c + s.random_between(-100, 100);
    } else {
        // This goal is counted in the goals at the side's own ground already.
        const int32_t hg_less_one = at_home ? hg - 1 : hg;
        const int32_t hg_less_three = at_home ? hg - 3 : hg;
        const bool hat_trick = s.match_stats && s.match_stats->goals == 3;
        // With expectation above 2, 3-1 is muted (2 > 1) and 2-1 is not. A lead of four, such as
        // 5-1, mutes any side unless this is the scorer's third goal exactly; a hat-trick does not
        // lift the other conditions.
        const bool muted = (friendly && !national_side && !derby) ||
                           (expectation > 2 && g - 1 > o) ||
                           (expectation > 2 && away_goals && g - 1 == o && hg_less_one > ho) ||
                           ((g - 3 > o || (away_goals && g - 3 == o && hg_less_three > ho)) && !hat_trick);
        if (muted) {
            const int32_t attacked_y = s.attacks_up ? last_y : 0;
            target_x = b + s.random_between(-200, 200);
            // Halfway between the centre and the goal line he attacks, give or take 200: with
            // last_y 1000 and c 500 around 750, or around 250 when he attacks the low end.
            target_y = attacked_y / 2 + c / 2 + s.random_between(-200, 200);
        } else {
            draw_corner_spot(s, target_x, target_y);
        }
    }

    // Plotted before the team-mates' runs, since their spots are drawn around the end of this one.
    celebrate_to(s, target_x, target_y, celebration_speed(s));
    int32_t last_tick = s.plot_end_tick;

    const bool behind = g < o || (away_goals && g == o && hg < ho);
    for (MATCH_PLAYER *entry : squad) {
        if (!entry)
            continue;
        MATCH_PLAYER &p = *entry;
        // How near the ball a team-mate must be to join in. A spirit of 80 gives 660; a relation
        // of kind 1 or 2 replaces that figure outright, and kind 1 wins if both are present.
        int32_t reach = 2 * p.spirit + 500;
        if (p.get_relation_value(&s, 1) != 0)
            reach = 1000;
        else if (p.get_relation_value(&s, 2) != 0)
            reach = 50;
        if (friendly && !national_side)
            reach /= 3;
        // Added after the division by three, so a derby friendly keeps the full 500: 660 / 3 + 500
        // = 720.
        if (derby)
            reach += 500;
        // A late goal draws more men while the lead is one at most: with 5 minutes left it adds
        // 350, with 40 or more nothing.
        if (!behind && g < o + 2 && 10 * (40 - minutes_left) > 0)
            reach += 10 * (40 - minutes_left);
        if (!p.is_on_pitch() || &p == &s || p.ball_distance >= reach)
            continue;

        const int32_t d = p.ball_distance;
        int32_t spot_x = target_x;
        int32_t spot_y = target_y;
        // The farther the man, the wider the draw: at distance 170 each coordinate varies by up to
        // 200. A spot counts only 20 to 100 from the target, so that men do not stand on the
        // scorer, and at most 50 outside the pitch.
        for (int32_t draw = 0; draw < celebration_spot_draws; ++draw) {
            const int32_t at_x = s.end_x + p.random_between(-d - 30, d + 30);
            const int32_t at_y = s.end_y + p.random_between(-d - 30, d + 30);
            const int32_t gap = get_distance(at_x, at_y, target_x, target_y);
            if (gap < 20 || gap > 100 || at_x < -50 || at_x > last_x + 50 || at_y < -50 || at_y > last_y + 50)
                continue;
            spot_x = at_x;
            spot_y = at_y;
            break;
        }
        celebrate_to(p, spot_x, spot_y, celebration_speed(p));
        last_tick = std::max(last_tick, p.plot_end_tick);
    }
    // The break outlasts the last arrival by 0, 8, 16, 24 or 32 ticks.
    m.break_end_tick = last_tick + 8 * roll(5);
}

void MATCH_TEAM::celebrate_victory(MATCH_PERSON *centre)
{
    if (!match || match->is_quick_simulation() || !match->stadium)
        return;
    MATCH &m = *match;
    const MATCH_STADIUM &stadium = *m.stadium;
    const int32_t last_x = stadium.width - 1;
    const int32_t last_y = stadium.length - 1;
    int32_t last_tick = m.now;
    if (centre) {
        int32_t at_x = 0;
        int32_t at_y = 0;
        draw_corner_spot(*centre, at_x, at_y);
        celebrate_to(*centre, at_x, at_y, celebration_speed(*centre));
        // Without a figure only a scored golden goal is celebrated, around the ball; otherwise the
        // break ends on the next tick.
        last_tick = centre->plot_end_tick;
    } else if (!((m.state_flags & match_states::golden_goal) && m.golden_goal_scored)) {
        m.break_end_tick = m.now + 1;
        return;
    }
    for (MATCH_PLAYER *entry : squad) {
        if (!entry || entry == centre)
            continue;
        MATCH_PLAYER &p = *entry;
        int32_t at_x = 0;
        int32_t at_y = 0;
        if (centre) {
            at_x = centre->end_x + p.random_between(-200, 200);
            at_y = centre->end_y + p.random_between(-200, 200);
        } else {
            at_x = m.ball_x + p.random_between(-200, 200);
            // Halfway between the ball and the centre spot lengthwise: a ball at 900 with the
            // centre at 500 gathers them around 700.
            at_y = m.ball_y / 2 + stadium.centre_y / 2 + p.random_between(-200, 200);
        }
        // Keeps everyone within 20 of the pitch, as the 200 spread around a corner would otherwise
        // carry men far outside.
        at_x = std::clamp(at_x, -20, last_x + 20);
        at_y = std::clamp(at_y, -20, last_y + 20);
        celebrate_to(p, at_x, at_y, celebration_speed(p));
        last_tick = std::max(last_tick, p.plot_end_tick);
    }
    m.break_end_tick = last_tick + 8 * roll(5);
}

void MATCH_TEAM::walk_off()
{
    if (!match || match->is_quick_simulation() || !match->stadium)
        return;
    MATCH &m = *match;
    const int32_t halfway = m.stadium->length / 2;
    for (MATCH_PLAYER *entry : squad) {
        if (!entry)
            continue;
        MATCH_PLAYER &p = *entry;
        // Cleared for every squad entry, also those off the pitch, who are skipped only
        // afterwards.
        p.reaction_pending = 0;
        if (!p.is_on_pitch())
            continue;
        // Drawn once per man, so that he keeps one pace over both legs: to the touchline, then 100
        // beyond it.
        const int32_t at_speed = p.get_walking_speed() + m.random_between_in_hundredths(-20, 20);
        p.move_to(0, halfway, at_speed, plain_run);
        p.extend_path(-100, halfway, at_speed, plain_run, 0);
        // Only ever raised, so after the loop it holds the latest arrival, or its former value if
        // that was later.
        m.next_decision_tick = std::max(m.next_decision_tick, p.plot_end_tick);
    }
}
