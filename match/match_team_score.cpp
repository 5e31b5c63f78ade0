// The bookkeeping a side does for the match: its goals in the score, the statistics and
// the result record, its goal log, its own commentary events, its momentum, who reacts
// to a referee's decision and, once the match is over, its team rating.
#include "competitions/fixture.h"
#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_event_handler.h"
#include "match/match_geometry.h"
#include "match/match_official.h"
#include "match/match_player.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <algorithm>

namespace {

constexpr int32_t momentum_event = 8683;
// No side comments on its momentum again within this many ticks of the last comment.
constexpr int32_t momentum_comment_gap = 960;
constexpr int32_t person_none = 255;

// Byte counts of the result record move by one with wrap-around, as bytes do.
void step(int8_t &count, int32_t by)
{
    count = static_cast<int8_t>(static_cast<uint8_t>(count) + by);
}

void step(uint8_t &count, int32_t by)
{
    count = static_cast<uint8_t>(count + by);
}

int32_t distance_between(const MATCH_PERSON &a, const MATCH_PERSON &b)
{
    return get_distance(a.x, a.y, b.x, b.y);
}

// One goal into (by 1) or out of (by -1) the side's score, both sides' statistics and
// the result record, under the conditions as they stand now.
void book_goal(MATCH_TEAM &side, int32_t by)
{
    side.goals = static_cast<int8_t>(side.goals + by);
    if (side.team_stats)
        step(side.team_stats->goals_for, by);
    if (side.other_side && side.other_side->team_stats)
        step(side.other_side->team_stats->goals_against, by);
    MATCH *match = side.match;
    if (!match || !match->stats)
        return;
    RESULT &result = match->stats->result;
    SIDE_RESULT &own = side.is_away ? result.away : result.home;
    step(own.goals, by);
    if (match->state_flags & match_states::extra_time)
        step(own.extra_time_goals, by);
    if (match->tie_kind == tie_kinds::second_leg)
        step(side.is_away ? result.away_carried : result.home_carried, by);
}

} // namespace

void MATCH_TEAM::add_goal()
{
    book_goal(*this, 1);
}

void MATCH_TEAM::remove_goal()
{
    book_goal(*this, -1);
}

void MATCH_TEAM::log_goal(int32_t clock_value, int32_t scorer, uint8_t kind)
{
    // Goal n goes in record n - 1; a goal past the twentieth is counted but not logged.
    const int32_t n = goals;
    if (n < 1 || n > goal_log_size)
        return;
    GOAL_LOG_ENTRY &entry = goal_log[n - 1];
    entry.minute = static_cast<uint8_t>(match ? match->get_minute(clock_value) : 0);
    entry.scorer = scorer;
    entry.kind = kind;
}

bool MATCH_TEAM::raise_event(int32_t event_id, int32_t number, uint8_t report_form)
{
    if (!match || !match->events_on || !match->get_event_handler())
        return false;
    return match->get_event_handler()->raise_event(event_id, person_none, is_away, person_none, 1 - is_away,
                                                   number, report_form);
}

void MATCH_TEAM::comment_on_momentum(bool pressure)
{
    if (!match || !match->events_on || !match->get_event_handler())
        return;
    const int32_t now = match->now;
    if (match->last_momentum_comment_tick >= now - momentum_comment_gap)
        return;
    RANDOM &eroll = match->get_event_handler()->random;
    const MATCH_BALL *ball = match->balls[0];
    const int32_t c = eroll.get_number(5) + 7;
    if (pressure && pressure_count % c == 0 && ball && ball->is_in_attacking_third(*this)) {
        raise_event(momentum_event, pressure_count + 10, 0);
        match->last_momentum_comment_tick = now;
        return;
    }
    const int32_t r = eroll.get_number(now / 20 + 2500) + 700;
    if (r < rating_total && ball && ball->is_in_attacking_third(*this)) {
        const int32_t since_loss = other_side ? (now - other_side->last_loss_tick) / 8 : 0;
        raise_event(momentum_event, std::max(since_loss, 10), 0);
        match->last_momentum_comment_tick = now;
    }
}

void MATCH_TEAM::add_momentum(int32_t value)
{
    rating_total += value;
    for (MATCH_PLAYER *player : squad)
        if (player)
            player->rating_tally += value;
}

void MATCH_TEAM::clear_momentum()
{
    rating_total = 0;
    for (MATCH_PLAYER *player : squad)
        if (player)
            player->rating_tally = 0;
}

void MATCH_TEAM::react_to_decision(const MATCH_PLAYER *offender)
{
    if (!match)
        return;
    for (int32_t i = 0; i < squad_size && i < player_slots; ++i) {
        MATCH_PLAYER *player = squad[i];
        if (!player || !player->is_on_pitch())
            continue;
        bool reacts = player == offender || (player == match->last_toucher && player->ball_distance < 200);
        if (!reacts) {
            const int32_t to_referee = match->referee ? distance_between(*player, *match->referee) : 0;
            // Each pair is drawn in this order; the second only when the first holds.
            const int32_t near = player->random(to_referee);
            if (near < player->random(500)) {
                const int32_t involved = player->random(player->ball_distance);
                reacts = involved < player->random(500);
            }
        }
        if (reacts)
            player->react_to_decision(player->match_stats && player->match_stats->red_cards > 0);
    }
}

void MATCH_TEAM::update_team_rating(int32_t match_rating)
{
    if (!match || match->no_rivalry_fixture)
        return;
    const int64_t figure = match->competition_figure;
    // A competition without a figure gives no rating: the side keeps the cleared one.
    if (figure <= 0)
        return;
    const int32_t value = match->competition_value;
    int64_t b = 5;
    if (match->competition) {
        if (match->competition_kind == competition_categories::friendly)
            b = 1;
        else if (match->competition_kind == competition_categories::major_tournament)
            b = std::clamp(value, 15, 20);
        else
            b = std::min(value, 20);
    }
    const int64_t r = reputation;
    const int64_t n = std::max<int64_t>(r / 1000 + 16, 21);
    int64_t c = 202 - 10 * b;
    if (national_side) {
        c = n - b;
    } else if (match->competition_kind == competition_categories::champions_league) {
        const int32_t stage = match->fixture_value;
        if (is_late_stage(stage)) {
            c = n - b + 1;
        } else if (stage == 17 || stage == 18 || stage == 20) {
            b = std::max<int64_t>(b, value);
            c = n - b + 1;
        }
    }
    // A competition value beyond its scale could leave no divisor.
    if (c < 1)
        return;
    const int64_t a = match_rating;
    int64_t d = a - 10 * figure;
    if (d < 0)
        d = -(d * d) / 1000;
    const int64_t h = r + d * (b / 2 + 5) * 50 / 1000;
    int64_t g = a * b * 25 / figure;
    if (d < 0)
        g = g * a / (10 * figure);
    int64_t l = (std::max(g, h) + r * (c - 1)) / c;
    l = std::min(l, std::max(300 * b + 4000, r));
    const int64_t o = (2000 - r / 10) * b * 5;
    if (l < r - o)
        l = r - o;
    else if (l > r + o)
        l = r + o;
    if (team_stats)
        team_stats->team_rating = static_cast<int16_t>(std::clamp<int64_t>(l, 1, 10000));
}
