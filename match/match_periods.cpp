// The periods of a match: half time, the end of normal time, extra time (two short or
// long halves, or a golden goal), the shoot-out's result, the abandonment check and the
// minute shown for a clock value. The draws made here are part of the match's replay:
// a transition draws once where it arms a new period and nowhere else, the abandonment
// check once per tick and a second time only as written below.
#include "foundation/error_reporter.h"
#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_event_handler.h"
#include "match/match_manager.h"
#include "match/match_player.h"
#include "match/match_stadium.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <algorithm>

namespace {

// The whole state words the transitions write.
constexpr uint32_t half_time_state = 0x220291;
constexpr uint32_t over_state = 0x4220200;
// The quick words are for a match with quick_simulation set. In that mode the transitions write
// flags, goals and result codes but leave the clock, the stoppage draws and the walk-offs alone.
constexpr uint32_t quick_over_state = 0x220208;
constexpr uint32_t extra_time_break_state = 0x220261;
constexpr uint32_t extra_time_half_time_state = 0x2202a1;
constexpr uint32_t shoot_out_state = 0x40000;
constexpr uint32_t shoot_out_after_extra_time_state = 0x40001;
constexpr uint32_t shoot_out_over_state = 0x6200200;
constexpr uint32_t quick_shoot_out_over_state = 0x2200208;

// Clock values at the start of a period, and absolute ticks from a transition to the
// end of the next period (the break, the half and one tick).
constexpr int32_t second_half_clock = 14401;
// The clock runs 320 ticks to the minute, so 19201 is 4800 ticks of break (15 minutes), 14400 of
// play (45 minutes) and one tick more. A change to the break has to be made in both this value and
// the next one, or the half changes length.
constexpr int32_t second_half_ticks = 19201;
constexpr int32_t second_half_break_ticks = 4801;
// The extra tick puts the clock just inside the new minute: 28801 * 0.003125 + 1 is 91.003, which
// get_minute cuts to 91. The other period clocks work the same way, 33601 giving 106 and 30401
// giving 96.
constexpr int32_t extra_time_clock = 28801;
constexpr int32_t extra_time_ticks = 6401;
constexpr int32_t short_extra_time_ticks = 3201;
constexpr int32_t extra_time_break_ticks = 1601;
constexpr int32_t extra_time_second_half_clock = 33601;
constexpr int32_t short_extra_time_second_half_clock = 30401;
constexpr int32_t extra_time_second_half_ticks = 5121;
// 320 ticks of break, 1600 of play (5 minutes) and one tick; the long half above has 4800 of play
// instead.
constexpr int32_t short_extra_time_second_half_ticks = 1921;
constexpr int32_t extra_time_half_time_break_ticks = 321;
// Stoppage is drawn below these when a period is armed.
constexpr int32_t second_half_stoppage_range = 320;
// At most 105 ticks, about a third of a minute, where the second half of normal time can get
// almost a whole one.
constexpr int32_t extra_time_stoppage_range = 106;

// Where the sides' period goal bytes stand.
constexpr int32_t at_half_time = 0;
constexpr int32_t after_normal_time = 1;
constexpr int32_t at_extra_time_half_time = 2;
constexpr int32_t after_extra_time = 3;

constexpr int32_t half_time_event = 8433;
constexpr int32_t extra_time_event = 8434;
constexpr int32_t extra_time_half_time_event = 8435;
constexpr int32_t full_time_event = 8193;
constexpr int32_t shoot_out_won_event = 8196;
constexpr int32_t match_awarded_event = 8688;
constexpr int32_t waterlogged_event = 8571;
constexpr int32_t snowed_off_event = 8570;
constexpr int32_t abandoned_event = 8569;

constexpr uint8_t shoot_out_won_incident = 16;
constexpr uint8_t abandoned_incident = 30;
constexpr uint8_t snowed_off_incident = 31;
constexpr uint8_t waterlogged_incident = 32;
constexpr uint8_t awarded_incident = 33;

// The playing-conditions value a downpour alone gives, and the heavy-snow weather kind.
constexpr uint16_t waterlogged_conditions = 8;
constexpr uint8_t heavy_snow = 9;
// A side with fewer players than this on the pitch loses the match.
constexpr int32_t fewest_players = 7;
constexpr int32_t awarded_goal_scorer = -1000000;
constexpr uint8_t no_player = 255;
// More goals than a byte counts cannot be needed to put the awarded side ahead.
constexpr int32_t awarded_goal_limit = 255;

int32_t clamp_minute(int32_t minute, int32_t first, int32_t last)
{
    return std::clamp(minute, first, last);
}

// Side 0 is home and any other value is away. The reference points into stats, so callers test the
// stats pointer before they come here.
SIDE_RESULT &side_result(MATCH_STATS &stats, int32_t side)
{
    return side == 0 ? stats.result.home : stats.result.away;
}

} // namespace

// Turns a clock value into the minute to show, held inside the current period so that stoppage
// does not run into the next one. A first-half clock of 14500 works out at 46 and is shown as 45.
// A quick match ignores the argument and uses quick_minute.
int32_t MATCH::get_minute(int32_t clock_value) const
{
    const int32_t minute = quick_simulation ? quick_minute : static_cast<int32_t>(clock_value * 0.003125 + 1);
    // After the end the clock no longer counts: the answer is the minute store_period_end_minute
    // saved, which is why the transitions save it before they write a new state word.
    if (state_flags & (match_states::finished | match_states::over))
        return period_end_minute;
    const bool short_extra = (rule_flags & match_rules::short_extra_time) != 0;
    const bool second = (state_flags & match_states::second_half) != 0;
    if (state_flags & match_states::normal_time)
        return second ? clamp_minute(minute, 46, 90) : clamp_minute(minute, 1, 45);
    if ((state_flags & match_states::extra_time) && !second)
        return clamp_minute(minute, 91, short_extra ? 95 : 105);
    // Whatever passed the tests above takes the range of extra time's second half.
    return clamp_minute(minute, short_extra ? 96 : 106, short_extra ? 100 : 120);
}

// The minutes to the end of the current period, plus the second half still to come when the first
// is being played. With 3200 ticks left in the first half that is 10 + 45 = 55. During a break the
// ticks of the break count too, since period_end_tick includes them.
int32_t MATCH::get_minutes_remaining() const
{
    // In a quick match the figure stops at the end of the current period; no later half is added.
    if (quick_simulation)
        return quick_period_end_minute - quick_minute;
    double minutes = (period_end_tick - now) * 0.003125;
    const bool second = (state_flags & match_states::second_half) != 0;
    if ((state_flags & match_states::normal_time) && !second)
        minutes += 45;
    else if ((state_flags & match_states::extra_time) && !second)
        minutes += (rule_flags & match_rules::short_extra_time) ? 5 : 15;
    return static_cast<int32_t>(minutes);
}

// Periods 1 and 2 are the halves of normal time, 3 and 4 those of extra time, and 5 stands for any
// state outside timed play.
int32_t MATCH::get_period_number() const
{
    if (!(state_flags & match_states::timed_play))
        return 5;
    const bool second = (state_flags & match_states::second_half) != 0;
    if (state_flags & match_states::normal_time)
        return second ? 2 : 1;
    return second ? 4 : 3;
}

// The score that decides the tie: in a second leg the goals carried from the first count as well,
// so 2 goals here and 1 carried make 3. A missing team counts as 0.
int32_t MATCH::get_total(int32_t side) const
{
    const MATCH_TEAM *team = teams[side];
    if (!team)
        return 0;
    return team->goals + (tie_kind == tie_kinds::second_leg ? team->carried_goals : 0);
}

// Side 0 is at home in this leg, so its away goals are the ones it carried in from the other leg;
// side 1 scores its away goals in this match.
int32_t MATCH::get_away_goals(int32_t side) const
{
    const MATCH_TEAM *team = teams[side];
    if (!team)
        return 0;
    return side == 0 ? team->carried_goals : team->goals;
}

// Gives the side ahead on away goals, or -1 when the given rule is off, the match is not a second
// leg or the two are equal. With 1 carried by the home side and 2 scored here by the visitors, the
// answer is 1. It does not look at the totals, so callers first make sure they are level.
int32_t MATCH::get_away_goals_favourite(int32_t rule_flag) const
{
    if (!(rule_flags & rule_flag) || tie_kind != tie_kinds::second_leg)
        return -1;
    const int32_t home = get_away_goals(0);
    const int32_t away = get_away_goals(1);
    if (home == away)
        return -1;
    return home > away ? 0 : 1;
}

// Clears the pointers without touching what they point at. With first_kick_off_side gone,
// flip_kick_off_side falls back on teams[0].
void MATCH::forget_period_links()
{
    kick_off_side = nullptr;
    first_kick_off_side = nullptr;
    waiting_player = nullptr;
    pending_goal_side = nullptr;
    last_toucher = nullptr;
    last_passer = nullptr;
    man_of_the_match = nullptr;
    shooter = nullptr;
    assist_maker = nullptr;
}

// Has to run before a transition changes state_flags: get_minute reads the flags, so afterwards
// the minute would be clamped to the next period, or the old saved value would come back.
void MATCH::store_period_end_minute()
{
    period_end_minute = static_cast<uint8_t>(get_minute(clock));
    if (stats)
        stats->final_minute = period_end_minute;
}

// Moves both the match's own ball coordinates and the first ball object, so that the two agree.
// Without a stadium the middle of the standard pitch serves.
void MATCH::place_ball_on_centre_spot()
{
    const int32_t centre_x = stadium ? stadium->centre_x : MATCH_STADIUM::pitch_width / 2;
    const int32_t centre_y = stadium ? stadium->centre_y : MATCH_STADIUM::pitch_length / 2;
    ball_x = centre_x;
    ball_y = centre_y;
    ball_z = 0;
    if (MATCH_BALL *ball = balls[0])
        ball->place(centre_x, centre_y, 0);
}

// Clears what belongs to the play just stopped. golden_goal_scored is not among the fields reset
// here, because the extra-time endings test it after this call.
void MATCH::reset_in_play_state()
{
    // The man on the ball at the whistle has it no longer: left holding it, he would play
    // on with it from wherever he stands once the next period begins.
    if (ball_player)
        ball_player->has_ball = 0;
    ball_player = nullptr;
    set_piece_taker = nullptr;
    last_toucher = nullptr;
    last_passer = nullptr;
    forget_restart_links();
    stoppage_announced = 0;
    pending_goal_side = nullptr;
    goal_flag = 0;
    goal_scored_flag = 0;
    place_ball_on_centre_spot();
}

// Does nothing unless a player is waiting. The pointer is cleared after the exits are completed,
// so a second call at the same break has no effect.
void MATCH::complete_pending_exit()
{
    if (!waiting_player)
        return;
    complete_treatment_exits();
    waiting_player = nullptr;
    treatment_hold_tick = now;
}

// Pulls a tick that lies ahead back to now and leaves an earlier one alone: with now at 400, 500
// becomes 400 and 300 stays.
void MATCH::hold_treatment_until_now()
{
    treatment_hold_tick = std::min(treatment_hold_tick, now);
}

// The transitions call this before prepare_sides_for_period, so whatever the managers change is in
// place when the positions are refreshed.
void MATCH::consider_changes_at_break()
{
    for (MATCH_TEAM *side : teams)
        if (side && side->manager)
            side->manager->make_tactical_change(4);
}

void MATCH::flip_kick_off_side()
{
    // With no first kick-off on record teams[0] counts as having taken it, and teams[1] gets the
    // next one.
    if (!first_kick_off_side)
        first_kick_off_side = teams[0];
    kick_off_side = first_kick_off_side == teams[0] ? teams[1] : teams[0];
    // The kick-off is the period's first restart and the kicking-off side's: left as the
    // last period ended, the restart would stay the other side's set piece into the new
    // period's play.
    restart_side = kick_off_side;
    last_restart_side = kick_off_side;
}

void MATCH::prepare_sides_for_period(int32_t goals_point)
{
    // The sides change ends, then each takes its new direction of play.
    attacking_high_team = get_side_defending_high_end();
    for (MATCH_TEAM *side : teams) {
        if (!side)
            continue;
        // This is the running score, not the goals of the period alone: 1 goal by half time and 2
        // after it are stored as 1 and then 3.
        side->period_goals[goals_point] = static_cast<uint8_t>(side->goals);
        side->refresh_positions_all();
        side->set_attack_direction_all();
        side->send_to_kick_off();
        if (side->manager)
            side->manager->setup_markers();
    }
}

// Comes last in the transitions, when clock, sides and positions are set, so that the players
// decide afresh from the new period's state. The second bound keeps the loop inside the table
// whatever the count says.
void MATCH::flag_active_persons()
{
    for (int32_t i = 0; i < imposed_count && i < imposed_limit; ++i)
        if (MATCH_PLAYER *player = imposed_players[i])
            player->set_next_decision(now, false);
}

// Reads state_flags, so the caller must have written the new word already: the walk-off depends on
// timed play, and with a shoot-out ahead the players have to stay.
void MATCH::close_sides(int32_t goals_point)
{
    for (MATCH_TEAM *side : teams) {
        if (!side)
            continue;
        side->period_goals[goals_point] = static_cast<uint8_t>(side->goals);
        side->recover_condition_all(20, true);
        if (!quick_simulation && (state_flags & match_states::timed_play))
            side->walk_off();
    }
}

void MATCH::raise_match_event(int32_t event_id)
{
    if (events_on && event_handler)
        event_handler->raise_event(event_id, no_player, no_player, no_player, no_player, 0, 0);
}

// Without stats the result codes are dropped; the match state is not affected.
void MATCH::write_result_codes(uint8_t home_code, uint8_t away_code)
{
    if (!stats)
        return;
    stats->result.home.outcome = home_code;
    stats->result.away.outcome = away_code;
}

// Writes the outcome from the totals, then from away goals, then from the side values, and as a
// draw when none of these applies. Both callers pass favoured as -1 unless the totals are level.
void MATCH::decide_result(uint8_t win_code, int32_t favoured)
{
    const int32_t home = get_total(0);
    const int32_t away = get_total(1);
    const uint8_t lost = outcomes::lost;
    // A second leg replaces the caller's code, so a win there after extra time is still written as
    // won on aggregate.
    const uint8_t won = tie_kind == tie_kinds::second_leg ? outcomes::won_on_aggregate : win_code;
    if (home != away) {
        const int32_t winner = home > away ? 0 : 1;
        const uint8_t code = favoured == winner ? outcomes::won_on_away_goals : won;
        write_result_codes(winner == 0 ? code : lost, winner == 1 ? code : lost);
    } else if (favoured >= 0) {
        write_result_codes(favoured == 0 ? outcomes::won_on_away_goals : lost,
                           favoured == 1 ? outcomes::won_on_away_goals : lost);
    } else if (rule_flags & (match_rules::smaller_side_value_when_level | match_rules::side_value_decides)) {
        // The smaller value goes through: 3 against 5 favours the home side. Equal values, or a
        // missing team, put the away side through.
        const bool home_through =
            teams[0] && teams[1] && teams[0]->fixture_side_value < teams[1]->fixture_side_value;
        write_result_codes(home_through ? outcomes::won_as_higher_seed : lost,
                           home_through ? lost : outcomes::won_as_higher_seed);
    } else {
        write_result_codes(outcomes::drawn, outcomes::drawn);
    }
}

// Closes the first half and arms the second. The minute is saved first, under the old flags, and
// the sides are prepared after the changes and the new kick-off side are settled.
void MATCH::end_first_half()
{
    store_period_end_minute();
    state_flags = half_time_state;
    for (int32_t side = 0; side < 2 && stats; ++side)
        if (teams[side])
            side_result(*stats, side).half_time_goals = teams[side]->goals;
    // A quick match needs just the next end minute and the stored goals. It leaves before the draw
    // below, so it takes nothing from the random sequence here.
    if (quick_simulation) {
        quick_period_end_minute = 90;
        for (MATCH_TEAM *side : teams)
            if (side)
                side->period_goals[at_half_time] = static_cast<uint8_t>(side->goals);
        return;
    }
    // The clock jumps to the start of the second half however much stoppage was played, so the
    // minute shown resumes at 46.
    clock = second_half_clock;
    // Both ticks are counted from now: at tick 14500 the break ends at 19301 and the half at
    // 33701, which leaves 14400 ticks of play between them.
    period_end_tick = now + second_half_ticks;
    stoppage_ticks = random.get_number(second_half_stoppage_range);
    injury_minutes_shown = -1;
    stoppage_announced = 0;
    break_end_tick = now + second_half_break_ticks;
    pending_goal_side = nullptr;
    raise_match_event(half_time_event);
    possession_share = 5000;
    complete_pending_exit();
    for (MATCH_TEAM *side : teams)
        if (side)
            side->recover_condition_all(15, false);
    hold_treatment_until_now();
    consider_changes_at_break();
    reset_in_play_state();
    kick_off_number = 2;
    flip_kick_off_side();
    prepare_sides_for_period(at_half_time);
    flag_active_persons();
}

// Writes the match as over first, then replaces that word if the tie is level and the rules ask
// for extra time or a shoot-out. Otherwise the sides are closed and the result is decided.
void MATCH::end_normal_time()
{
    store_period_end_minute();
    if (quick_simulation) {
        state_flags = quick_over_state;
    } else {
        state_flags = over_state;
        reset_in_play_state();
        kick_off_number = 3;
        possession_share = 5000;
    }

    int32_t favoured = -1;
    if (get_total(0) == get_total(1)) {
        favoured = get_away_goals_favourite(match_rules::away_goals_after_normal_time);
        // A rule based on the smaller value cannot separate equal sides, so it holds back extra
        // time just when the values differ; side_value_decides does so in either case.
        const bool side_values_differ =
            teams[0] && teams[1] && teams[0]->fixture_side_value != teams[1]->fixture_side_value;
        const bool by_side_value =
            ((rule_flags & match_rules::smaller_side_value_when_level) && side_values_differ) ||
            (rule_flags & match_rules::side_value_decides);
        if (favoured < 0 && !by_side_value) {
            // Extra time is tested before the shoot-out, so a competition with both rules plays it
            // first. The return skips close_sides: the match goes on, and prepare_sides_for_period
            // stores the goals for an ordinary match.
            if (rule_flags & match_rules::extra_time_when_level) {
                arm_extra_time();
                return;
            }
            if (rule_flags & (match_rules::shoot_out_when_level | match_rules::shoot_out_when_level_too)) {
                for (int32_t side = 0; side < 2 && stats; ++side)
                    side_result(*stats, side).shootout_goals = 0;
                state_flags = shoot_out_state;
            }
        }
    }

    close_sides(after_normal_time);
    // With a shoot-out to come there is no result yet, so neither the full-time event nor the
    // codes are written; end_shoot_out supplies the outcome.
    if (!(state_flags & (match_states::extra_time | match_states::timed_play)))
        return;
    if (!quick_simulation)
        raise_match_event(full_time_event);
    decide_result(outcomes::won, favoured);
}

// Relies on end_normal_time having saved the end minute and, outside a quick match, having reset
// the in-play state and set kick_off_number and possession_share. Called by itself it would leave
// those as the last period had them.
void MATCH::arm_extra_time()
{
    for (int32_t side = 0; side < 2 && stats; ++side)
        if (teams[side])
            side_result(*stats, side).extra_time_goals = teams[side]->goals;
    const bool golden = (rule_flags & match_rules::golden_goal) != 0;
    const bool short_extra = (rule_flags & match_rules::short_extra_time) != 0;
    state_flags = extra_time_break_state | (golden ? match_states::golden_goal : 0);
    if (quick_simulation) {
        quick_period_end_minute = short_extra ? 95 : 105;
        return;
    }
    clock = extra_time_clock;
    // For a short half armed at tick 30000 the break ends at 31601 and the half at 33201, so 1600
    // ticks or 5 minutes are played.
    period_end_tick = now + (short_extra ? short_extra_time_ticks : extra_time_ticks);
    stoppage_ticks = random.get_number(extra_time_stoppage_range);
    injury_minutes_shown = -1;
    break_end_tick = now + extra_time_break_ticks;

    raise_match_event(extra_time_event);
    complete_pending_exit();
    for (MATCH_TEAM *side : teams)
        if (side)
            side->recover_condition_all(5, false);
    hold_treatment_until_now();
    consider_changes_at_break();
    flip_kick_off_side();
    prepare_sides_for_period(after_normal_time);
    flag_active_persons();
}

void MATCH::finish_golden_goal()
{
    // The ball is on the centre spot already: both callers reset the in-play state first.
    state_flags = over_state;
    for (MATCH_TEAM *side : teams) {
        if (!side)
            continue;
        side->period_goals[after_extra_time] = static_cast<uint8_t>(side->goals);
        side->recover_condition_all(20, true);
        side->walk_off();
    }
    // The away side is given the match when the totals stand level.
    const bool home_wins = get_total(0) > get_total(1);
    // The codes are written directly and not through decide_result, which in a second leg would
    // turn the golden goal into a win on aggregate.
    write_result_codes(home_wins ? outcomes::won_on_golden_goal : outcomes::lost,
                       home_wins ? outcomes::lost : outcomes::won_on_golden_goal);
}

void MATCH::end_extra_time_first_half()
{
    store_period_end_minute();
    // The old word is kept because the next write replaces it: a golden goal ends the match here
    // only if the half just played carried the flag.
    const uint32_t before = state_flags;
    const bool golden = (rule_flags & match_rules::golden_goal) != 0;
    const bool short_extra = (rule_flags & match_rules::short_extra_time) != 0;
    state_flags = extra_time_half_time_state | (golden ? match_states::golden_goal : 0);
    if (quick_simulation) {
        quick_period_end_minute = short_extra ? 100 : 120;
        for (MATCH_TEAM *side : teams)
            if (side)
                side->period_goals[at_extra_time_half_time] = static_cast<uint8_t>(side->goals);
        return;
    }
    reset_in_play_state();
    // This test stands before the arming below, so a match settled by a golden goal draws no
    // stoppage for a half that will not be played.
    if ((before & match_states::golden_goal) && golden_goal_scored) {
        finish_golden_goal();
        return;
    }
    raise_match_event(extra_time_half_time_event);
    complete_pending_exit();
    for (MATCH_TEAM *side : teams)
        if (side)
            side->recover_condition_all(2, false);
    kick_off_number = 4;

    clock = short_extra ? short_extra_time_second_half_clock : extra_time_second_half_clock;
    // Armed at tick 35000, a long half has its break end at 35321 and its own end at 40121, 4800
    // ticks or 15 minutes later.
    period_end_tick = now + (short_extra ? short_extra_time_second_half_ticks : extra_time_second_half_ticks);
    stoppage_ticks = random.get_number(extra_time_stoppage_range);
    injury_minutes_shown = -1;
    break_end_tick = now + extra_time_half_time_break_ticks;
    hold_treatment_until_now();

    consider_changes_at_break();
    flip_kick_off_side();
    prepare_sides_for_period(at_extra_time_half_time);
    flag_active_persons();
}

// Ends the match, by golden goal if one was scored, or else by totals and away goals, or hands it
// on to a shoot-out. The side values have no say before the shoot-out; they count in decide_result
// when no shoot-out rule is set.
void MATCH::end_extra_time()
{
    store_period_end_minute();
    const uint32_t before = state_flags;
    const uint32_t golden = (rule_flags & match_rules::golden_goal) ? match_states::golden_goal : 0;
    if (quick_simulation) {
        state_flags = quick_over_state | golden;
    } else {
        state_flags = over_state | golden;
        reset_in_play_state();
        if ((before & match_states::golden_goal) && golden_goal_scored) {
            finish_golden_goal();
            return;
        }
    }

    int32_t favoured = -1;
    if (get_total(0) == get_total(1)) {
        favoured = get_away_goals_favourite(match_rules::away_goals_after_extra_time);
        if (favoured < 0 &&
            (rule_flags & (match_rules::shoot_out_when_level | match_rules::shoot_out_when_level_too))) {
            for (int32_t side = 0; side < 2 && stats; ++side)
                side_result(*stats, side).shootout_goals = 0;
            // Replaces the whole word, so the golden-goal flag added above does not carry over
            // into the shoot-out.
            state_flags = shoot_out_after_extra_time_state;
        }
    }

    close_sides(after_extra_time);
    if (!(state_flags & match_states::timed_play))
        return;
    if (!quick_simulation)
        raise_match_event(full_time_event);
    decide_result(outcomes::won_after_extra_time, favoured);
}

void MATCH::end_shoot_out()
{
    store_period_end_minute();
    // Without stats both tallies are 0, and the shoot-out is then written as drawn.
    const int32_t home = stats ? stats->result.home.shootout_goals : 0;
    const int32_t away = stats ? stats->result.away.shootout_goals : 0;
    if (quick_simulation) {
        state_flags = quick_shoot_out_over_state;
        if (home == away) {
            write_result_codes(outcomes::drawn, outcomes::drawn);
            return;
        }
        const int32_t winner = home > away ? 0 : 1;
        write_result_codes(winner == 0 ? outcomes::won_on_penalties : outcomes::lost,
                           winner == 1 ? outcomes::won_on_penalties : outcomes::lost);
        if (teams[winner])
            teams[winner]->raise_event(shoot_out_won_event, 0, 0);
        // The winner's tally goes first whichever side it is: an away win by 4 to 3 is recorded as
        // 4, 3.
        if (stats)
            stats->add_incident(static_cast<uint8_t>(winner), no_player, shoot_out_won_incident,
                                static_cast<uint8_t>(get_minute(clock)), now, winner == 0 ? home : away,
                                winner == 0 ? away : home);
        return;
    }
    state_flags = shoot_out_over_state;
    reset_in_play_state();
    if (home > away)
        write_result_codes(outcomes::won_on_penalties, outcomes::lost);
    else if (away > home)
        write_result_codes(outcomes::lost, outcomes::won_on_penalties);
    else
        write_result_codes(outcomes::drawn, outcomes::drawn);
    for (MATCH_TEAM *side : teams)
        if (side)
            side->walk_off();
}

uint8_t MATCH::abandon_match()
{
    // Once the final whistle has gone the result stands: the players walking off keep the
    // state word in timed play, but nothing is left of the match to abandon or award, and
    // the ending transitions would run a second time.
    if (!teams[0] || !teams[1] || (state_flags & match_states::over))
        return abandon_reasons::none;
    // Tested before any draw, so a match awarded for lack of players uses up no random number in
    // this check. If both sides are short the home side is found first, and the match goes to the
    // away side.
    if (teams[0]->players_on_pitch < fewest_players || teams[1]->players_on_pitch < fewest_players) {
        report_error(true, "MATCH::abandon_match() - Match abandoned!!", 0);
        const bool home_short = teams[0]->players_on_pitch < fewest_players;
        award_match(home_short ? 1 : 0);
        return home_short ? abandon_reasons::awarded_to_away : abandon_reasons::awarded_to_home;
    }
    // One draw in abandonment_draw comes up 0 and lets the match go on to the reasons below.
    if (random.get_number(abandonment_draw) != 0)
        return abandon_reasons::none;
    // Taken before end_abandoned_match, which moves the clock and the state on.
    const uint8_t minute = static_cast<uint8_t>(get_minute(clock));
    uint8_t reason = abandon_reasons::weather;
    if (stadium && stadium->conditions == waterlogged_conditions) {
        raise_match_event(waterlogged_event);
        if (stats)
            stats->add_incident(0, no_player, waterlogged_incident, minute, now, -1, -1);
    } else if (weather[1] == heavy_snow && !(stadium && stadium->roof)) {
        // Snow settles only on an open pitch: a ground under a roof plays on.
        raise_match_event(snowed_off_event);
        if (stats)
            stats->add_incident(0, no_player, snowed_off_incident, minute, now, -1, -1);
    } else {
        // With neither a waterlogged pitch nor settling snow a second draw must also come up 0,
        // one chance in 1000, before the match is given up.
        if (random.get_number(1000) != 0)
            return abandon_reasons::none;
        raise_match_event(abandoned_event);
        if (stats)
            stats->add_incident(0, no_player, abandoned_incident, minute, now, -1, -1);
        reason = abandon_reasons::other;
    }
    end_abandoned_match();
    // Added after the endings have run, because they write whole state words and would wipe a flag
    // set earlier.
    state_flags |= match_states::abandoned;
    return reason;
}

// Needs both teams present, which abandon_match checks. It finishes the running half, adds goals
// until the given side is through, and then runs the normal ending, so goals, minutes and codes
// are stored in the usual way.
void MATCH::award_match(int32_t side)
{
    const bool second = (state_flags & match_states::second_half) != 0;
    const bool in_extra_time = (state_flags & match_states::extra_time) != 0;
    if (!second) {
        if (state_flags & match_states::normal_time)
            end_first_half();
        else if (in_extra_time)
            end_extra_time_first_half();
    }
    // The goals go on until the awarded side is through by the rule the ending
    // transition applies: ahead on total, or level and ahead on away goals.
    const int32_t rule = (state_flags & match_states::extra_time) ? match_rules::away_goals_after_extra_time
                                                                  : match_rules::away_goals_after_normal_time;
    MATCH_TEAM *awarded = teams[side];
    // A side awarded the match at 0-2 in a single tie gets three goals and wins 3-2. Stopping at a
    // level score without the away-goals lead would let the ending below arm extra time or a
    // shoot-out.
    for (int32_t added = 0; added < awarded_goal_limit; ++added) {
        const int32_t own = get_total(side);
        const int32_t other = get_total(1 - side);
        if (own > other || (own == other && get_away_goals_favourite(rule) == side))
            break;
        awarded->add_goal();
        awarded->log_goal(1, awarded_goal_scorer, 0);
    }
    awarded->raise_event(match_awarded_event, 0, 0);
    if (stats)
        stats->add_incident(static_cast<uint8_t>(side), no_player, awarded_incident,
                            static_cast<uint8_t>(get_minute(clock)), now, -1, -1);
    if (state_flags & match_states::extra_time)
        end_extra_time();
    else
        end_normal_time();
    state_flags |= match_states::abandoned;
}

void MATCH::end_abandoned_match()
{
    // Read before end_first_half or end_extra_time_first_half rewrites the flags. A match stopped
    // in a first half goes through both endings in turn, so the half-time figures are stored
    // before the final ones.
    const bool second = (state_flags & match_states::second_half) != 0;
    if (state_flags & match_states::normal_time) {
        if (!second)
            end_first_half();
        end_normal_time();
    } else if (state_flags & match_states::extra_time) {
        if (!second)
            end_extra_time_first_half();
        end_extra_time();
    }
}
