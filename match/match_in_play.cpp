// The in-play work of a decision tick, in the order a replay depends on: the ball and the
// lines it crossed, the stoppage, the referee's pending incident, possession, whether
// anything needs deciding, whether the figures look at the play again, the restart a
// whistle or the ball leaving play gives, goals, then the players and officials.
#include "foundation/error_reporter.h"
#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_event_handler.h"
#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_official.h"
#include "match/match_player.h"
#include "match/match_stadium.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Highest valid index into tick_marks. begin_phase and its fill treat it as an inclusive bound, so
// one past it is where the fill stops.
constexpr int32_t last_mark = MATCH::tick_mark_count - 1;
constexpr int32_t marks_cleared = 480;
// The number of ticks the possession share is averaged over. The factor 0.000625 in
// update_possession is 1/1600, so the two have to change together or the share drifts out of its 0
// to 10000 range.
constexpr int32_t possession_span = 1600;
// restart_counter starts from this when a set piece or free kick is given. While the counter is
// not zero, play_in_play_work does not take its early exit for lack of work.
constexpr int32_t restart_awarded = 40;
constexpr int32_t official_speed = 150;
constexpr int32_t penalty_miss_rating = -1000;
constexpr int32_t penalty_conceded_rating = -500;
constexpr int32_t foul_rating = -25;
constexpr uint8_t missed_penalty_incident = 4;
// A throw reaches this far beyond the thrower's long-throw value.
constexpr int32_t long_throw_reach = 180;

constexpr int32_t handball = 208;
constexpr int32_t foul = 500;
constexpr int32_t obstruction = 502;
constexpr int32_t offside = 512;

// Rows are indexed by a period clamped to match_periods::count - 1, so a table sized by time_rows
// has to have exactly that many rows.
static_assert(MATCH::time_rows == match_periods::count);

bool is_penalty_shot(int32_t kind)
{
    return kind >= 312 && kind <= 315;
}

} // namespace

// Replaces the current phase and drops what belonged to the old one: the referee's incident, the
// awaited receiver, the attempt and the ball fetcher. A caller that still needs any of these must
// copy it first, as award_whistle does with the incident.
void MATCH::begin_phase(uint32_t phase_bit)
{
    // Read before the next statement clears the break bit. Without it a kick-off that ends a break
    // could not be told from one that follows a goal, and phase_mark would not become 3.
    const bool in_break = (state_flags & match_states::break_time) != 0;
    // Bits 9 to 16 hold the phase. They are cleared together with the break bit before the new
    // phase goes in, so two phases are not set at once; the other state bits carry over.
    state_flags = phase_bit | (state_flags & ~(match_states::break_time | 0x1FE00u));
    // A range test on the bit values: it relies on the phases from free_kick to penalty being
    // numbered next to each other in that order.
    if (phase_bit >= match_phases::free_kick && phase_bit <= match_phases::penalty)
        phase_mark = 2;
    else if (phase_bit == match_phases::kick_off && in_break)
        phase_mark = 3;
    for (MATCH_TEAM *side : teams)
        side->clear_phase_flags();
    // At a kick-off everyone keeps ten yards from the ball and out of the penalty areas
    // until the kick is struck; its release clears the rule.
    if (phase_bit == match_phases::kick_off)
        restart_distance_flags = 3;
    referee->clear_incident();
    pending_goal_side = nullptr;
    penalty_area_mark = 0;
    restart_ordered_tick = now;
    corner_closer = nullptr;
    // The flag sits on the player himself, so it has to come off before the pointer to him is
    // lost.
    if (expected_receiver)
        expected_receiver->is_intended_receiver = 0;
    expected_receiver = nullptr;
    attempt_player = nullptr;
    clear_chosen_receivers();
    // The restart this phase may bring starts with its taker away from the ball and
    // nobody fetching it.
    taker_at_ball = 0;
    ball_fetcher = nullptr;
    for (MATCH_TEAM *side : teams) {
        side->comment_on_momentum(true);
        side->pressure_count = 0;
    }
    // The marks from now to 480 ticks ahead belong to the play that has just ended. At tick 100
    // entries 100 to 580 are zeroed, both ends included, and near the end of the table the range
    // stops at last_mark.
    if (tick_marks && now >= 0 && now <= last_mark) {
        const int32_t end = std::min(now + marks_cleared, last_mark);
        std::fill(tick_marks.get() + now, tick_marks.get() + end + 1, 0);
    }
}

// Sorts a free kick by where it is taken. The tests run from the most particular to the most
// general and the first match wins, so their order matters: close to the victims' goal, the
// victims' half, the offenders' corners, then distance to the offenders' goal.
int32_t MATCH::get_free_kick_kind(const MATCH_TEAM &offender_side, int32_t at_x, int32_t at_y, bool moved) const
{
    const int32_t length = stadium->length;
    const int32_t middle_x = stadium->centre_x;
    // The victims defend the goal line the offenders attack.
    const int32_t victim_line = offender_side.defends_low_end() ? length - 1 : 0;
    const int32_t offender_line = offender_side.defends_low_end() ? 0 : length - 1;
    if (get_distance(at_x, at_y, middle_x, victim_line) <= 249)
        return 15;
    // The outer two sevenths on each side count as the wing. On a pitch 700 wide that is x below
    // 200 or above 500. A spot exactly level between the goal lines is not in the victims' half
    // below.
    const bool on_wing = at_x < 2 * stadium->width / 7 || at_x > 5 * stadium->width / 7;
    const bool in_victims_half = std::abs(at_y - victim_line) < std::abs(at_y - offender_line);
    if (in_victims_half)
        return on_wing ? 13 : 14;
    // c is the distance to the nearer corner at the offenders' end and g the distance to the
    // middle of their goal line. With c at 200 and g at 320 the spot is kind 9 only when moved is
    // set.
    const int32_t c = std::min(get_distance(at_x, at_y, 0, offender_line),
                               get_distance(at_x, at_y, stadium->width - 1, offender_line));
    const int32_t g = get_distance(at_x, at_y, middle_x, offender_line);
    if (c <= 150)
        return 10;
    if (c <= 250 && (g <= 300 || moved))
        return 9;
    if (on_wing)
        return g <= 250 ? 7 : (g <= 350 ? 8 : 12);
    // award_whistle calls this after begin_phase, so the free_kick bit seen here is that of the
    // restart being given. It tightens the central limits: with g at 300 the kind is 8 when quick
    // and 7 when not.
    const bool quick = (state_flags & match_phases::free_kick) ||
                       (ball_player && (ball_player->on_ball_flags & 0x80) && !(ball_player->on_ball_flags & 0x4));
    if (quick)
        return g <= 280 ? 7 : (g <= 350 ? 8 : 11);
    return g <= 320 ? 7 : (g <= 400 ? 8 : 11);
}

// With keep set, the listed players hold on to the decision they have; play_in_play_work does this
// when a tick is skipped. Without it, each is released and due to decide at the current tick,
// which a new restart needs.
void MATCH::flag_phase_players(bool keep)
{
    // The count may run past the array, so both limits are tested, and an entry may be null.
    for (int32_t i = 0; i < phase_player_count && i < phase_list_size; ++i)
        if (MATCH_PLAYER *player = phase_players[i]) {
            player->keeps_decision = keep ? 1 : 0;
            if (!keep)
                player->set_next_decision(now, false);
        }
}

// Keeps a running share that moves towards 0 while teams[0] has the ball and towards 10000 while
// the other side has it. From 5000, 16 ticks give about 4950 or 5050. The caller must make sure
// possession_side is set.
void MATCH::update_possession()
{
    // After a break the ticks since the last update are more than the span averages over.
    const int32_t d = std::clamp(now - last_possession_tick, 0, possession_span);
    last_possession_tick = now;
    const double weight = (possession_span - d) * static_cast<double>(possession_share);
    possession_share =
        static_cast<int32_t>((possession_side == teams[0] ? weight : weight + 10000.0 * d) * 0.000625);

    // Row 0 is the whole match and rows 1-4 the periods.
    const int32_t period = std::clamp(get_period_number(), 1, match_periods::count - 1);
    // These counters go up by one per call, not by the ticks elapsed. The pitch is split from the
    // view of the side in possession, within 300 of either goal line or in between.
    if (MATCH_TEAM_STATS *record = possession_side->team_stats) {
        ++record->possession[0];
        ++record->possession[period];
        const int32_t attacked = possession_side->defends_low_end() ? stadium->length - 1 : 0;
        const int32_t defended = possession_side->defends_low_end() ? 0 : stadium->length - 1;
        if (std::abs(ball_y - attacked) <= 300) {
            ++record->possession_attacking[0];
            ++record->possession_attacking[period];
        } else if (std::abs(ball_y - defended) <= 300) {
            ++record->possession_defending[0];
            ++record->possession_defending[period];
        } else {
            ++record->possession_middle[0];
            ++record->possession_middle[period];
        }
    }
    // Here the split is from the view of teams[0], whoever has the ball. With a length of 1150 a
    // third is 383: below 383 from the home goal line is defending, above 766 attacking, and the
    // rest middle.
    const int32_t home_line = teams[0]->defends_low_end() ? 0 : stadium->length - 1;
    const int32_t third = stadium->length / 3;
    const int32_t from_home_goal = std::abs(ball_y - home_line);
    int32_t *row = from_home_goal < third       ? stats->home_defending_third
                   : from_home_goal > 2 * third ? stats->home_attacking_third
                                                : stats->middle_third;
    ++row[0];
    ++row[period];
}

// Credits all the ticks since the last call to the side that has the ball now. The mark moves on
// even when nobody has it, so those ticks go to neither side rather than to the next one in
// possession.
void MATCH::count_time_on_ball()
{
    if (possession_side) {
        const int32_t ticks = std::max(now - last_restart_work_tick, 0);
        const int32_t period = std::clamp(get_period_number(), 1, match_periods::count - 1);
        int32_t *row = time_on_ball[possession_side->is_away ? 1 : 0];
        row[0] += ticks;
        row[period] += ticks;
    }
    last_restart_work_tick = now;
}

// Clears the shooter as well as the receiver, so anything that books or comments on a shot has to
// run before the restart calls this.
void MATCH::forget_restart_links()
{
    set_intended_receiver(nullptr, -1);
    attempt_player = nullptr;
    attempt_tick = -1;
    shooter = nullptr;
}

// One decision tick of play. It may return early while a goal settles, when nobody has anything to
// decide, or when the figures need no fresh look; previous_tick moves on only when the whole pass
// is done.
void MATCH::play_in_play_work()
{
    MATCH_BALL &ball = *balls[0];
    ball.mark_received();
    ball.get_position_now(ball_x, ball_y, ball_z, ball_pace);
    // The result steers the rest of the tick: 0 for none, 1 and 2 for the goal lines at the low
    // and high end, 3 for a touchline, 4 and 5 for a goal at the low and high end.
    line_crossed = ball.clip_to_pitch(ball_x, ball_y);
    // The players are brought up to date against the ball where it is now, not where it
    // was at the last tick worked on.
    refresh_players_once_per_tick();

    // 2. Lines crossed: a goal or a ball out of play may settle the pending incident.
    if (line_crossed != 0)
        stoppage_ticks += random.get_number(10);
    FIGURE_INCIDENT &pending = referee->incident;
    auto *offender = static_cast<MATCH_PLAYER *>(pending.figure);
    // An offence is let go when the victims gain more without it. If the offender's side defends
    // the low end, code 4 is a goal against it and stands. Code 1 off one of its own players
    // becomes a corner, unless the offence was in its own penalty area, where the whistle is worth
    // more.
    if (!pending_goal_side && referee->has_incident() && offender && offender->team) {
        const bool low = offender->team->defends_low_end();
        const int32_t own_goal = low ? 4 : 5;
        const int32_t own_line = low ? 1 : 2;
        if (line_crossed == own_goal)
            referee->clear_incident();
        else if (line_crossed == own_line && last_toucher && last_toucher->team == offender->team &&
                 !ball.is_point_in_own_penalty_area(*offender->team, pending.x, pending.y))
            referee->clear_incident();
    }

    // 3. The whistle.
    bool blows = false;
    // An incident still pending after the checks above is either blown for now or held for a later
    // tick. A ball out of play ends the wait at once.
    if (referee->has_incident() && (state_flags & match_states::ball_in_play)) {
        offender = static_cast<MATCH_PLAYER *>(pending.figure);
        if ((line_crossed >= 1 && line_crossed <= 3) || pending_goal_side) {
            blows = true;
            pending_goal_side = nullptr;
        } else if (line_crossed == 4 || line_crossed == 5) {
            // A goal against the offender's side has already cleared the incident, so this one is
            // his own side's. It waits for the ball to settle: out at tick 100 with a plot ending
            // at 102 means tick 102. It is then booked with true, and pending_goal_side brings the
            // whistle on the next pass.
            const int32_t settled = std::min(ball.out_of_play_tick + 3, ball.plot_end_tick);
            if (now >= settled) {
                MATCH_TEAM *scorers = line_crossed == 4 ? get_side_defending_high_end() : get_side_defending_low_end();
                pending_goal_side = scorers;
                book_goal(scorers->is_away, true);
                scorers->celebrate_goal();
                scorers->other_side->send_to_kick_off();
                scorers->raise_event(8429, 0, 0);
                next_decision_tick = now + 24 + 8 * random.get_number(3);
            }
            return;
        } else if (pending.kind == offside) {
            blows = judge_offside_wait(now - pending.tick);
        } else {
            // Drawn afresh on each pass, so the whistle comes after a varying delay during which
            // the checks above may still drop the offence.
            blows = random.get_number(4) == 0;
        }
    }
    // The restart is over once its taker and receiver are gone and the ball has finished its path,
    // left play or been whistled dead.
    if (restart_side && !ball_player && !expected_receiver && !set_piece_taker &&
        (now >= ball.plot_end_tick || line_crossed != 0 || blows)) {
        restart_side = nullptr;
        restart_kind = restart_kinds::open_play;
    }

    // 4. Possession.
    if ((state_flags & match_states::ball_in_play) && possession_side)
        update_possession();

    // 5. Work needed?
    const bool happened = line_crossed != 0 || blows;
    const bool work = select_deciding_players(happened || (state_flags & match_phases::kick_off) != 0);
    // A tick on which the ball hits the frame goes on even with nobody deciding, since
    // comment_frame_hit tests for that exact tick and would miss it.
    if (!work && restart_counter == 0 && now != ball.frame_hit_tick) {
        skip_flag = 1;
        return;
    }
    ball.get_next_bounce_tick();

    // 6. Refresh.
    const bool parity_changed = (now & 1) != refresh_parity;
    if (now == last_possession_tick + 1)
        refresh_parity = now & 1;
    // Any of these makes the figures look afresh: a mark raised for this tick, a hit on the frame,
    // the whistle, or a ball more than four ticks out of play. Otherwise the estimate below
    // decides.
    const bool look_again = get_tick_mark(now) != 0 || parity_changed || now == ball.frame_hit_tick || blows ||
                            (ball.margin >= -9 && ball.out_of_play_tick >= 0 && ball.out_of_play_tick < now - 4);
    bool skipped = false;
    // The players were brought up to date on their plots this tick: the nearest of them
    // is the nearest distance the figures find.
    const auto look = [this] {
        // Starts from a ceiling so that the distance from an earlier look cannot survive into this
        // one.
        nearest_distance = 1000;
        teams[0]->update_reference_all();
        teams[1]->update_reference_all();
        // Every player's exertion ring now holds this tick: what he spends later in the
        // tick stays in it, and the next look fills in only the ticks after this one.
        accounted_tick = now;
        nearest_distance = std::min(nearest_distance, nearest_ball_distance);
    };
    if (look_again) {
        look();
    } else {
        // An estimate that spares a full look: the nearest distance at the last refresh less how
        // far the ball has moved since. With 120 then and 50 moved, 70 is left, so the tick is
        // skipped if the same player is still on the ball.
        int32_t left = refresh_nearest - get_distance(ball_x, ball_y, refresh_ball_x, refresh_ball_y);
        if (ball_player)
            left = std::min(left, ball_player->get_distance_to(ball_x, ball_y, false));
        if (left >= 30 && ball_player == refresh_ball_player) {
            skipped = true;
        } else {
            look();
            skipped = nearest_distance > 30;
        }
    }
    if (skipped) {
        flag_phase_players(true);
        return;
    }
    // Stored only when the tick goes on, so the estimate is measured from the last tick fully
    // worked on, not from one that was skipped.
    refresh_nearest = nearest_distance;
    refresh_ball_x = ball_x;
    refresh_ball_y = ball_y;
    refresh_ball_player = ball_player;
    teams[0]->update_order();
    teams[1]->update_order();
    for (MATCH_PERSON *official : {static_cast<MATCH_PERSON *>(referee), static_cast<MATCH_PERSON *>(linesmen[0]),
                                   static_cast<MATCH_PERSON *>(linesmen[1])}) {
        int16_t facing = 0;
        int32_t at_speed = 0;
        int32_t exertion = 0;
        official->update_from_plot(official->x, official->y, facing, at_speed, exertion);
        official->direction = facing;
        official->speed = at_speed;
    }

    // 7. and 8. The restart that follows.
    if (blows)
        award_whistle();
    else if (line_crossed != 0 && (state_flags & match_states::ball_in_play))
        award_ball_out();
    else if (line_crossed == 0 && now == ball.frame_hit_tick && !ball.out && !ball.scoring_side &&
             (state_flags & match_states::ball_in_play))
        comment_frame_hit();

    // 10. Players and officials.
    if (state_flags & match_states::ball_in_play) {
        // The referee gets a new run when his own is 8 ticks old, or sooner if the ball's path
        // began at least 2 ticks after his. The linesmen go by age alone.
        if (now - referee->plot_start_tick >= 8 || ball.plot_start_tick - referee->plot_start_tick >= 2)
            referee->follow_play();
        for (MATCH_LINESMAN *linesman : linesmen)
            if (now - linesman->plot_start_tick >= 8)
                linesman->follow_play();
        // A ceiling for the minimum taken after each player's action, so the value from an earlier
        // tick does not hold it down.
        earliest_player_tick = 1000000;
        // All the listed players think before contests are resolved and before the first of them
        // acts. Joining this loop with the action loop would let one player act before another had
        // made up his mind.
        for (int32_t i = 0; i < phase_player_count && i < phase_list_size; ++i)
            if (phase_players[i])
                phase_players[i]->think();
        // The player in possession acts last.
        const int32_t count = std::min(phase_player_count, phase_list_size);
        // Moves the player on the ball to the end and keeps the others in order: with B on the
        // ball, A B C D becomes A C D B. The last entry is not tested because it is already in
        // place.
        for (int32_t i = 0; i + 1 < count; ++i)
            if (ball_player && phase_players[i] == ball_player) {
                std::rotate(phase_players + i, phase_players + i + 1, phase_players + count);
                break;
            }
        resolve_contests();
        for (int32_t i = 0; i < phase_player_count && i < phase_list_size; ++i)
            if (MATCH_PLAYER *player = phase_players[i]) {
                player->action();
                earliest_player_tick = std::min(earliest_player_tick, player->next_decision_tick);
            }
        // The next tick is the earliest any player or the ball needs, but at least one ahead, or
        // the match would stay on this tick. While there is a shooter each tick is worked on.
        next_decision_tick = std::max(std::min(earliest_player_tick, get_ball_attention_tick()), now + 1);
        if (shooter)
            next_decision_tick = now + 1;
        count_time_on_ball();
    } else {
        drive_restart();
    }
    previous_tick = now;
}

// Decides whether a flagged offside is blown t ticks after it happened. False means either that
// the incident was dropped or that the referee waits and asks again on a later pass.
bool MATCH::judge_offside_wait(int32_t t)
{
    FIGURE_INCIDENT &pending = referee->incident;
    auto *offender = static_cast<MATCH_PLAYER *>(pending.figure);
    MATCH_PLAYER *p = ball_player;
    if (!offender || !offender->team)
        return false;
    MATCH_TEAM *offenders = offender->team;
    // The offside lapses once a goalkeeper has the ball, once the opponents have it more than 15
    // ticks on, or at 40 ticks whatever happens.
    if ((p && p->is_goalkeeper()) || (possession_side == offenders->other_side && t > 15) || t >= 40) {
        referee->clear_incident();
        return false;
    }
    // Both limits rise with the wait and are compared after division by ten. At t = 10, a is 300
    // and g is 900, so the threat values that count are 30 and 90.
    const int32_t a = 15 * t + 150;
    const int32_t g = 45 * t + 450;
    const int32_t threat = p ? p->get_threat_value() : 0;
    // No situation test of a player is kept: each answers no, and the threat value
    // alone decides.
    if (p && p->team != offenders && threat < a / 10) {
        referee->clear_incident();
        return false;
    }
    const int32_t attacked = offenders->defends_low_end() ? stadium->length - 1 : 0;
    // Both draws are made before the test and in separate statements. Moving either into the
    // condition would make the number of draws depend on the play and shift the random numbers
    // that follow, which a replay relies on.
    const int32_t first = random.get_number(get_distance(ball_x, ball_y, stadium->centre_x, attacked));
    const int32_t second = random.get_number(200 - t / 2);
    if (balls[0]->is_point_in_attacking_third(*offenders, ball_y) && possession_side == offenders && first < second)
        return false;
    // Two ways lead on to the position test: the first draw is not zero and the second is, or the
    // first is zero and the player on the ball, if there is one, has a threat of at least g / 10.
    if (random.get_number(40) != 0) {
        if (random.get_number(16) != 0)
            return false;
    } else if (p && threat < g / 10) {
        return false;
    }
    // The position test: blown when the ball is beyond the less advanced of the offender
    // and the opponents' rearmost player.
    const MATCH_PLAYER *rearmost = offenders->other_side->deepest_player;
    const bool up = offenders->defends_low_end();
    // For offenders attacking upwards, an offender at 900 and a rearmost opponent at 850 give a
    // line of 850, so a ball at 870 is blown. With no rearmost player the offender's own position
    // is the line.
    int32_t line_y = offender->y;
    if (rearmost)
        line_y = up ? std::min(line_y, rearmost->y) : std::max(line_y, rearmost->y);
    return up ? ball_y > line_y : ball_y < line_y;
}

// Sets up a corner, throw-in or goal kick. begin_phase has to come first because it wipes state
// that the later steps fill in. If no taker is passed, the side chooses one, and it may have none.
void MATCH::start_set_piece(uint32_t phase, MATCH_TEAM *side, int32_t kind, int32_t at_x, int32_t at_y,
                            int32_t event_id, MATCH_PLAYER *taker)
{
    // The touchline's comment on a change of bias follows the restart's own event.
    const auto announce = [this, side, event_id] {
        side->raise_event(event_id, 0, 0);
        if (events_on)
            raise_manager_bias_events();
    };
    begin_phase(phase);
    // The event is raised at a different point for each restart: at once for a corner, after the
    // taker has set off for a throw-in, and last for a goal kick. This fixes its place among the
    // other events of the tick.
    if (phase == match_phases::corner)
        announce();
    teams[0]->clear_player_states();
    teams[1]->clear_player_states();
    possession_side = restart_side = side;
    restart_kind = kind;
    restart_x = at_x;
    restart_y = at_y;
    set_piece_taker = taker ? taker : side->choose_set_piece_taker(false);
    // A plain throw is upgraded when the taker can reach far enough: a value of 120 covers up to
    // 300 from the goal line he attacks. Quick throws keep their kind.
    if (phase == match_phases::throw_in && kind == restart_kinds::throw_in && set_piece_taker &&
        set_piece_taker->match_throw_ins + long_throw_reach >=
            std::abs(at_y - set_piece_taker->get_attacked_goal_line()))
        restart_kind = restart_kinds::throw_in_into_area;
    if (set_piece_taker)
        set_piece_taker->plot_path(at_x, at_y, set_piece_taker->get_positioning_speed(), 0, -1, 0);
    if (phase == match_phases::throw_in)
        announce();
    forget_restart_links();
    restart_counter = restart_awarded;
    flag_phase_players(false);
    if (waiting_player)
        complete_treatment_exits();
    get_side_defending_low_end()->manager->make_tactical_change(0);
    get_side_defending_high_end()->manager->make_tactical_change(0);
    if (phase == match_phases::goal_kick)
        announce();
}

// The caller must have checked that shooter is set. incident_value tells how the kick was missed:
// 0 when it went out, 2 off the post and 3 off the bar.
void MATCH::book_missed_penalty(int32_t incident_value)
{
    MATCH_PLAYER *taker = shooter;
    if (taker->match_stats)
        ++taker->match_stats->penalties_taken;
    if (taker->team_stats)
        ++taker->team_stats->penalties_taken;
    taker->add_rating(penalty_miss_rating);
    taker->record_action(23);
    stats->add_incident(static_cast<uint8_t>(taker->side), taker->team_list_index, missed_penalty_incident,
                        static_cast<uint8_t>(get_minute(clock)), now, incident_value, -1);
}

// Gives the restart for a ball that has crossed a line and sends the officials to their places for
// it.
void MATCH::award_ball_out()
{
    MATCH_BALL &ball = *balls[0];
    const int32_t width = stadium->width;
    const int32_t length = stadium->length;
    const int32_t cx = stadium->centre_x;
    const int32_t cy = stadium->centre_y;
    const auto send = [](MATCH_PERSON *figure, int32_t to_x, int32_t to_y) {
        figure->plot_path(to_x, to_y, official_speed, 0, -1, 0);
    };
    if (line_crossed == 1 || line_crossed == 2) {
        const bool low = line_crossed == 1;
        MATCH_TEAM *defenders = low ? get_side_defending_low_end() : get_side_defending_high_end();
        // A last touch by the defenders gives a corner. Any other touch, or none known, falls
        // through to the goal kick.
        if (last_toucher && last_toucher->team == defenders) {
            const int32_t corner_y = low ? 5 : length - 5;
            start_set_piece(match_phases::corner, defenders->other_side, restart_kinds::corner,
                            ball_x > cx ? width - 1 : 0, corner_y, 8053);
            if (MATCH_TEAM_STATS *record = defenders->other_side->team_stats)
                ++record->corners;
            send(referee, cx, low ? 200 : length - 200);
            if (low) {
                send(linesmen[0], -20, 0);
                send(linesmen[1], width + 10, cy + 30);
            } else {
                send(linesmen[0], -20, cy - 30);
                send(linesmen[1], width + 10, length - 10);
            }
            return;
        }
        // The missed penalty and the comment on the shot come before start_set_piece, which
        // forgets the shooter.
        if (shooter && is_penalty_shot(shooter->current.action))
            book_missed_penalty(0);
        if (shooter && shooter == last_toucher) {
            if (events_on)
                shooter->raise_event(get_miss_event(false), 0, 0);
            shooter->comment_on_shot(false);
        }
        start_set_piece(match_phases::goal_kick, defenders, restart_kinds::goal_kick, ball_x > cx ? cx + 60 : cx - 60,
                        low ? 60 : length - 60, 8055);
        send(referee, cx, cy);
        send(linesmen[0], -20, cy - 30);
        send(linesmen[1], width + 10, cy + 30);
        return;
    }
    if (line_crossed == 3) {
        // The throw goes against the side that touched the ball last. With no known toucher it
        // goes to the side in possession, and failing that to teams[0], so there is a side to
        // throw.
        MATCH_TEAM *throwers = last_toucher ? last_toucher->team->other_side : possession_side;
        if (!throwers)
            throwers = teams[0];
        int32_t kind = restart_kinds::throw_in;
        MATCH_PLAYER *thrower = nullptr;
        if (ball_put_out_for_injury) {
            kind = restart_kinds::quick_throw_in;
            // Nobody meeting the ball leaves the throw to the side's set-piece taker.
            thrower = throwers->find_player_to_intercept(ball_x, ball_y);
        } else if (last_toucher && last_toucher->allows_quick_throw_in(ball_x, ball_y)) {
            kind = restart_kinds::quick_throw_in;
        } else if (last_toucher && ball.is_point_in_own_penalty_area(*last_toucher->team, cx, ball_y)) {
            // Tested at the middle of the pitch's width because the ball itself is on the
            // touchline: what counts is how deep the throw is, not how wide.
            kind = restart_kinds::throw_in_into_area;
        }
        start_set_piece(match_phases::throw_in, throwers, kind, ball_x, ball_y, 8054, thrower);
        if (MATCH_TEAM_STATS *record = throwers->team_stats)
            ++record->throw_ins;
        send(referee, cx, ball_y);
        return;
    }
    if (line_crossed == 4 || line_crossed == 5) {
        // Until the ball has settled nothing is booked, and the goal is left for a later tick.
        const int32_t settled = std::min(ball.out_of_play_tick + 3, ball.plot_end_tick);
        if (now < settled)
            return;
        MATCH_TEAM *scorers = line_crossed == 4 ? get_side_defending_high_end() : get_side_defending_low_end();
        MATCH_TEAM *conceders = scorers->other_side;
        goal_flag = 1;
        goal_scored_flag = 1;
        if (state_flags & match_states::golden_goal)
            golden_goal_scored = 1;
        teams[0]->clear_player_states();
        teams[1]->clear_player_states();
        book_goal(scorers->is_away, false);
        // The side that conceded kicks off. A goal does not go through start_set_piece, so the
        // restart fields are set here by hand.
        possession_side = restart_side = kick_off_side = conceders;
        restart_x = cx;
        restart_y = cy;
        forget_restart_links();
        send(referee, cx - 120, cy);
        send(linesmen[0], -20, cy - 30);
        send(linesmen[1], width + 10, cy + 30);
        begin_phase(match_phases::kick_off);
        flag_phase_players(false);
        next_decision_tick = now + 40;
        scorers->celebrate_goal();
        if (waiting_player)
            complete_treatment_exits();
        conceders->manager->make_tactical_change(4);
        conceders->send_to_kick_off();
    }
}

// Turns the referee's pending incident into ratings, statistics, events and a free kick or penalty
// for the other side.
void MATCH::award_whistle()
{
    // A copy, not a reference: begin_phase clears the referee's incident, and the restart spot,
    // its kind and the talk with the offender all need it afterwards.
    FIGURE_INCIDENT pending = referee->incident;
    auto *offender = static_cast<MATCH_PLAYER *>(pending.figure);
    auto *victim = static_cast<MATCH_PLAYER *>(pending.second_figure);
    stoppage_ticks += random.get_number(10);
    if (!offender || !offender->team)
        return;
    MATCH_TEAM *offenders = offender->team;
    MATCH_TEAM *victims = offenders->other_side;
    const auto count_free_kick = [](MATCH_TEAM *side) {
        if (side && side->team_stats)
            ++side->team_stats->free_kicks;
    };
    bool penalty = false;
    uint32_t phase = match_phases::free_kick;
    // The three named kinds keep the free_kick phase set above. The default case picks between a
    // penalty and foul_free_kick by where the offence took place.
    switch (pending.kind) {
    case handball:
        count_free_kick(victims);
        offender->raise_event(8412, 0, 0);
        break;
    case offside: {
        if (offender->match_stats)
            ++offender->match_stats->offsides;
        if (offenders->team_stats)
            ++offenders->team_stats->offsides;
        count_free_kick(victims);
        // Read after the count went up, so a first offside costs 51, a second 58 and a fifth 175;
        // from the sixth on it is held at 200. A player without statistics is treated as on his
        // first.
        const int32_t n = offender->match_stats ? offender->match_stats->offsides : 1;
        const int32_t cube = n * n * n;
        offender->add_rating(cube <= 150 ? -(cube + 50) : -200);
        offender->raise_event(8056, 0, 0);
        break;
    }
    case obstruction:
        offender->add_rating(foul_rating);
        if (offender->match_stats)
            ++offender->match_stats->fouls_made;
        if (offenders->team_stats)
            ++offenders->team_stats->fouls;
        count_free_kick(victims);
        offender->record_action(21);
        if (victim) {
            if (victim->match_stats)
                ++victim->match_stats->fouls_against;
            victim->record_action(22);
            offender->raise_event_with(8172, *victim, 0, 0);
        } else {
            offender->raise_event(8172, 0, 0);
        }
        break;
    default:
        if (pending.kind == foul) {
            offender->raise_event(now - pending.tick > 8 ? 8168 : 8443, 0, 0);
        } else if (victim) {
            if (victim->match_stats)
                ++victim->match_stats->fouls_against;
            victim->record_action(22);
            offender->raise_event_with(MATCH_PLAYER::get_foul_event(pending.kind), *victim, 0, 0);
        }
        penalty = balls[0]->is_point_in_own_penalty_area(*offenders, pending.x, pending.y);
        phase = penalty ? match_phases::penalty : match_phases::foul_free_kick;
        // The ordinary foul rating below is added as well, so giving away a penalty costs 525 in
        // all.
        if (penalty)
            offender->add_rating(penalty_conceded_rating);
        else
            count_free_kick(victims);
        offender->add_rating(foul_rating);
        if (pending.kind != foul) {
            if (offender->match_stats)
                ++offender->match_stats->fouls_made;
            if (offenders->team_stats)
                ++offenders->team_stats->fouls;
            offender->record_action(21);
            if (victim && victim->pitch_status == pitch_statuses::injured_on_pitch)
                victim->raise_event(8413, 0, 0);
        }
        break;
    }
    begin_phase(phase);
    // The new phase forgets whatever the referee held, but the offence he blew for stays
    // his until he has dealt with it: calling the player over weighs the offence and the
    // card he shows is the one he judged it worth. Showing the card forgets it.
    referee->incident = pending;
    // The penalty is taken on the centre line of the pitch, 120 from the offenders' own goal line:
    // with a length of 1150 that is y 120 or 1030. Other offences restart where they happened.
    const int32_t own_line = offenders->defends_low_end() ? 0 : stadium->length - 1;
    restart_x = penalty ? stadium->centre_x : pending.x;
    restart_y = penalty ? (own_line == 0 ? 120 : stadium->length - 120) : pending.y;
    restart_kind = penalty ? restart_kinds::penalty : get_free_kick_kind(*offenders, pending.x, pending.y);
    victims->raise_event(penalty ? 8058 : 8057, 0, 0);
    possession_side = restart_side = victims;
    set_piece_taker = victims->choose_set_piece_taker(false);
    if (set_piece_taker)
        set_piece_taker->plot_path(restart_x, restart_y, set_piece_taker->get_positioning_speed(), 0, -1, 0);
    forget_restart_links();
    restart_counter = restart_awarded;
    flag_phase_players(false);
    if (waiting_player)
        complete_treatment_exits();
    // Comes last, when the incident is back with the referee and the restart is fully set up.
    call_player_over(offender, pending.value);
}

// Comments on a ball that struck the post or bar. The event goes to the shooter if there is one,
// else to the last passer and then the last toucher, provided he belongs to the shooting side.
void MATCH::comment_frame_hit()
{
    const MATCH_BALL &ball = *balls[0];
    const bool post = ball.post_side != nullptr;
    MATCH_TEAM *shooting_side = post ? ball.post_side : ball.bar_side;
    const int32_t event_id = post ? 8138 : 8139;
    MATCH_PLAYER *about = nullptr;
    if (shooter) {
        // If someone else touched the ball after the shooter, the penalty is not booked as missed
        // here.
        if (is_penalty_shot(shooter->current.action) && shooter == last_toucher)
            book_missed_penalty(post ? 2 : 3);
        about = shooter;
    } else if (last_passer && last_passer->team == shooting_side) {
        about = last_passer;
    } else if (last_toucher && last_toucher->team == shooting_side) {
        about = last_toucher;
    }
    if (about)
        about->raise_event(event_id, 0, 0);
    if (shooter && shooter == last_toucher)
        shooter->comment_on_shot(true);
}

// Keeps the flag on the player and the pointer to him in step. The old flag comes off before the
// new one goes on, so naming the same player again leaves him flagged. A null receiver just
// clears.
void MATCH::set_intended_receiver(MATCH_PLAYER *receiver, int32_t tick)
{
    if (expected_receiver)
        expected_receiver->is_intended_receiver = 0;
    expected_receiver = receiver;
    if (receiver)
        receiver->is_intended_receiver = 1;
    expected_reception_tick = tick;
}

// The ends may come in either order and both are included: 50 and 45 mark 45 to 50. The range is
// cut to the table, so -5 and 3 mark 0 to 3, and one wholly outside marks nothing.
void MATCH::add_ball_event_range(int32_t a, int32_t b)
{
    const int32_t first = std::max(std::min(a, b), 0);
    const int32_t last = std::min(std::max(a, b), tick_mark_count - 1);
    for (int32_t tick = first; tick <= last; ++tick)
        raise_tick_mark(tick);
}
