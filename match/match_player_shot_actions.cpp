// Carrying out a shot or a penalty from the match's shot record. An open-play shot is
// first tried on the spare ball: a flight that neither goes in nor leaves the field is
// played as a ball into the area instead. A shot struck is announced, looked at for
// offside, counted and rated; a penalty is struck on the ball itself, without a word.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_manager.h"
#include "match/match_official.h"
#include "match/match_stats.h"
#include "match/match_tally.h"
#include "match/match_team.h"

#include <algorithm>

namespace {

constexpr int32_t shot_effort = -500;
constexpr int32_t penalty_points = 500;

bool is_header_shot(int32_t code)
{
    return (code >= ME_SHOT_TYPE_HEADER_DEFAULT && code <= ME_SHOT_TYPE_DIVING_HEADER) ||
           code == ME_HEADER_TYPE_MAKE_SURE;
}

uint8_t tenth(int32_t value)
{
    return static_cast<uint8_t>(std::clamp(value / 10, 0, 255));
}

// The shot record's flight, from wherever the ball has been put.
void plot_shot(MATCH_BALL &ball, const SHOT_RECORD &shot, int32_t code)
{
    BALL_KICK plot;
    plot.target_x = shot.aim_x;
    plot.target_y = shot.aim_y;
    plot.target_height = shot.height;
    plot.speed = shot.speed;
    plot.lift = shot.lift;
    plot.curl = shot.curl;
    plot.tag = code;
    ball.plot_kick(plot);
}

// The ball at the feet of the man on it; where the match has it while nobody is.
void put_at_feet(MATCH &m, MATCH_BALL &ball)
{
    if (m.ball_player)
        ball.set_coords_to_ball_player(m.ball_z, nullptr);
    else
        ball.place(m.ball_x, m.ball_y, m.ball_z);
}

void note_offside(MATCH_PERSON &official, MATCH_PLAYER &offender)
{
    official.set_incident(&offender, offender.x, offender.y, MATCH_PERSON::stray_offside,
                          MATCH_PERSON::stray_offside, nullptr, 0, 0, 0);
}

} // namespace

void MATCH_PLAYER::carry_out_shot(int32_t code)
{
    if (!match || !team || !opposition || !match->balls[0] || !match->balls[1])
        return;
    MATCH &m = *match;
    MATCH_BALL &trial = *m.balls[1];
    MATCH_BALL &ball = *m.balls[0];
    const SHOT_RECORD &shot = m.shot;

    // 1.-2. The trial flight.
    if (heading_contact) {
        place_at_ball(0);
        trial.set_coords_to_ball_player(m.ball_z, this);
    } else {
        place_at_ball(2);
        put_at_feet(m, trial);
    }
    plot_shot(trial, shot, code);

    // 3. A flight that dies in play is a ball into the area.
    if (!trial.scoring_side && trial.out_of_play_tick == -1) {
        const int32_t kick_code = is_header_shot(code) ? ME_HEADER_INTO_AREA : ME_PASS_INTO_AREA;
        decision.action = kick_code;
        KICK_DECISION &kick = m.kick;
        kick = KICK_DECISION();
        kick.action = kick_code;
        kick.target_x = shot.aim_x;
        kick.target_y = shot.aim_y;
        kick.arrival_height = shot.height;
        kick.distance = shot.distance;
        kick.lift = shot.lift;
        kick.speed = shot.speed;
        kick.curl = shot.curl;
        kick.score = shot.quality;
        kick.kicker = this;
        action();
        return;
    }

    // 4.-6.
    if (code == ME_SHOT_TYPE_FREE_KICK)
        m.set_piece_shot_tick = m.now;
    MATCH *owner = ball.match;
    ball = trial;
    ball.match = owner;
    change_condition(shot_effort);
    const int32_t event = choose_shot_event();
    if (event != no_event)
        raise_event_on(event, get_opposing_keeper(), (shot.distance + 25) / 50 * 5, 0);
    m.set_piece_taker = nullptr;

    // 7. The offside looks at the moment of the shot.
    MATCH_LINESMAN *linesman = team->get_linesman();
    MATCH_PLAYER *named =
        linesman ? linesman->find_offside_player(team, this, nullptr, true, nullptr, false) : nullptr;
    if (m.referee)
        m.referee->find_offside_player(team, this, nullptr, true, nullptr, false);
    for (MATCH_PERSON *manager :
         {static_cast<MATCH_PERSON *>(team->manager), static_cast<MATCH_PERSON *>(opposition->manager)}) {
        if (!manager)
            continue;
        if (MATCH_PLAYER *p = manager->find_offside_player(team, this, nullptr, true, nullptr, true))
            note_offside(*manager, *p);
    }
    if (named) {
        if (MATCH_PLAYER *p = named->find_offside_player(team, this, nullptr, true, nullptr, true))
            note_offside(*named, *p);
        if (m.referee)
            note_offside(*m.referee, *named);
    }

    // 8. The shot is in flight.
    if (m.ball_player) {
        m.ball_player->has_ball = 0;
        m.ball_player = nullptr;
    }
    m.shooter = this;
    m.last_toucher = this;
    m.last_shot_tick = m.now;
    // A shot is nobody's pass: whoever the ball was meant for before is no longer its receiver.
    m.set_intended_receiver(nullptr, -1);
    if (ball.crossing_y != MATCH_BALL::no_crossing)
        m.shot_meet_tick = ball.out_of_play_tick;

    // 9. Counted and rated unless a team-mate was seen offside.
    if (!named) {
        m.open_shot_record();
        if (match_stats)
            count_up(match_stats->shots);
        if (team_stats)
            count_up(team_stats->shots);
        const int32_t d = shot.distance;
        const int32_t p = get_pressure();
        const uint8_t goal_line = tenth(get_attacked_goal_line());
        if (ball.scoring_side) {
            add_rating(std::max(std::min(d / 2, 100), std::min(p + d / 2 + 100, 300)));
            if (match_stats)
                count_up(match_stats->shots_on_target);
            if (team_stats)
                count_up(team_stats->shots_on_target);
            last_action.set(3, team_list_index, 255, 0, tenth(m.ball_x), tenth(m.ball_y), tenth(decision.x),
                            goal_line);
        } else {
            add_rating(std::min(p + d - 400, -50));
            last_action.set(4, team_list_index, 255, 0, tenth(m.ball_x), tenth(m.ball_y), tenth(decision.x),
                            goal_line);
        }
    } else {
        // A shot never counted is never taken off the counts, nor credited on target.
        m.close_shot_record();
    }

    // 10.-11. The pause, then the commit.
    const int32_t t = random(20);
    int32_t pause = 4;
    if (roll_anticipation() <= t)
        pause = roll_work_rate() > t / 2 ? 8 : 16;
    postpone_decision(pause, code == ME_SHOT_TYPE_DIVING_HEADER ? 3 : 0);
    current = decision;
    possession_score = decision.detail;
}

void MATCH_PLAYER::carry_out_penalty(int32_t code)
{
    if (!match || !team || !match->balls[0] || !match->balls[1])
        return;
    MATCH &m = *match;
    MATCH_BALL &ball = *m.balls[0];
    const SHOT_RECORD &shot = m.shot;

    // 1.-3.
    m.set_piece_shot_tick = m.now;
    change_condition(shot_effort);
    m.set_piece_taker = nullptr;
    put_at_feet(m, ball);
    plot_shot(ball, shot, code);
    if (m.ball_player) {
        m.ball_player->has_ball = 0;
        m.ball_player = nullptr;
    }
    m.shooter = this;
    m.open_shot_record();
    m.last_toucher = this;
    m.set_intended_receiver(nullptr, -1);
    m.restart_kind = restart_kinds::open_play;
    m.restart_side = nullptr;

    // 4.-5.
    if (match_stats) {
        count_up(match_stats->shots);
        count_up(match_stats->penalties_taken);
    }
    if (team_stats) {
        count_up(team_stats->shots);
        count_up(team_stats->penalties_taken);
    }
    m.last_shot_tick = m.now;
    if (ball.crossing_y != MATCH_BALL::no_crossing)
        m.shot_meet_tick = ball.out_of_play_tick;
    if (ball.scoring_side) {
        if (match_stats)
            count_up(match_stats->shots_on_target);
        if (team_stats)
            count_up(team_stats->shots_on_target);
        add_rating(penalty_points);
        last_action.set(24, team_list_index, 255, 0, tenth(m.ball_x), tenth(m.ball_y), tenth(decision.x),
                        tenth(get_attacked_goal_line()));
    }

    // 6.-7.
    const int32_t anticipation = roll_anticipation();
    postpone_decision(anticipation > random(20) ? 4 : 8, 1);
    current = decision;
    possession_score = decision.detail;
}
