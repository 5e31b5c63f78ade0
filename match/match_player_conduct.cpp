// A player's temper and conduct: how he reacts to the referee, how readily and how he
// fouls, how he is hurt, booked and sent off, and what leaving the pitch undoes.
#include "database/persons/person.h"
#include "foundation/error_reporter.h"
#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_official.h"
#include "match/match_player.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <algorithm>

namespace {

constexpr int32_t plain_walk = 16;
constexpr int32_t leave_speed = 50;
// A substitute, or a dismissed man once his protest is over, walks off slowly.
constexpr int32_t slow_walk = 30;
constexpr int32_t lying_hurt_animation = 254;
// Incident kinds of the match statistics.
constexpr uint8_t sent_off_incident = 5;
constexpr uint8_t injured_incident = 6;
constexpr uint8_t second_booking_incident = 14;
constexpr uint8_t pushed_referee_incident = 27;
constexpr uint8_t hit_referee_incident = 28;
// Commentary events.
constexpr int32_t second_booking_event = 8183;
constexpr int32_t booking_event = 8185;
constexpr int32_t hit_referee_event = 8411;
constexpr int32_t pushed_referee_event = 8410;
constexpr int32_t swore_at_referee_event = 8408;
constexpr int32_t swore_at_linesman_event = 8680;
constexpr int32_t kicked_ball_away_event = 8422;
// The injury kinds are drawn below 13 until one fits the cause (0 and 12 never do),
// at most so many times.
constexpr int32_t injury_kinds = 13;
constexpr int32_t kind_draw_limit = 1000;
// A quick match's incidents are stamped at the start of their minute, as its goals are.
constexpr int32_t ticks_per_minute = 320;

} // namespace

// ---- Temper and fouls

bool MATCH_PLAYER::get_foul_severity(int32_t code, int32_t &severity)
{
    // Severities are on a scale where 100 is the plain foul: a code missing from the table still
    // writes 100 to the output and returns false, so the caller gets a usable number either way
    // and can tell a listed foul from an unlisted one.
    static constexpr struct
    {
        int32_t code, severity;
    } table[] = {{ME_SHIRT_TUG, 103},      {ME_OBSTRUCT, 103},       {ME_TWO_FOOTED_TACKLE, 150},
                 {ME_TRIP_OPPONENT, 115},  {ME_PUSH_OPPONENT, 107},  {ME_ELBOW_OPPONENT, 200},
                 {ME_PUNCH_OPPONENT, 400}, {ME_HEAD_BUTT, 500},      {ME_KICK_OPPONENT, 350},
                 {ME_SHOVE_OPPONENT, 250}};
    for (const auto &entry : table)
        if (entry.code == code) {
            severity = entry.severity;
            return true;
        }
    severity = 100;
    return false;
}

// Scales the temper, held in work_rate_bias, by a percentage and keeps it between a personal floor
// and 100. With a temper of 60 and 150 percent it becomes 90; with led_person_byte_18 at 10 it
// cannot fall below 50 - 20 = 30. The multiplication comes before the division so that the
// fraction is lost only once.
void MATCH_PLAYER::raise_temper(int32_t percent)
{
    const int32_t before = work_rate_bias;
    const int32_t floor = 50 - 2 * led_person_byte_18;
    int32_t temper = std::max(percent * work_rate_bias / 100, floor);
    // A booked player with his wits about him keeps his head.
    if (is_booked() && random(led_person_byte_16) != 0)
        temper = std::min(temper, std::max(before, 50));
    // For a booked man who kept his head the rise has already been held to the higher of his old
    // temper and 50: from 60 a computed 90 stays 60, from 40 a computed 60 becomes 50. A fall
    // passes through unchanged. The cap at 100 matters to check_discipline_reaction(), which
    // divides by the square of the temper and subtracts it from 110.
    work_rate_bias = std::min(temper, 100);
}

// Answers one question by chance: b in c that a man of this temper reacts in the given way. The
// higher the kind from 4 to 7, the higher the temper it needs and the rarer it is. Each call draws
// afresh, so asking twice about the same kind can give two answers.
bool MATCH_PLAYER::check_discipline_reaction(int32_t kind, const MATCH_PLAYER *other) const
{
    const int32_t temper = work_rate_bias;
    // A grudge against the other man multiplies the chance by eight. Callers that pass null, as
    // react_to_decision() does, get the plain chance of one.
    int32_t b = other && other == grudge_target ? 8 : 1;
    int32_t c = 0;
    switch (kind) {
    case 2:
        b += 10;
        // Temper 50 gives 11 in 60; temper 100 leaves a draw below 10 against a b of 11, which is
        // certain. This holds only while temper stays at or below 100, as raise_temper() keeps it.
        c = 110 - temper;
        break;
    case 3:
        c = 110 - temper;
        break;
    case 4:
        if (temper < 46)
            return false;
        // The chance grows with the square of the temper: at 50 it is 1 in 8000, at 100 it is 1 in
        // 2000. The threshold just above also keeps a zero temper away from the division, as the
        // thresholds of kinds 5 to 7 do.
        c = 20000000 / (temper * temper);
        break;
    case 5:
        if (temper <= 60)
            return false;
        c = 100000000 / (temper * temper);
        break;
    case 6:
        if (temper < 76)
            return false;
        c = 200000000 / (temper * temper);
        break;
    case 7:
        if (temper < 96)
            return false;
        // Even at a temper of 100 this is 1 in 40000, twenty times rarer than kind 4.
        c = 400000000 / (temper * temper);
        break;
    default:
        return false;
    }
    return random(c) < b;
}

int32_t MATCH_PLAYER::get_foul_tendency(const MATCH_PLAYER &victim)
{
    return get_foul_tendency(&victim);
}

// Draws how ready he is to foul at this moment; callers compare the result with a draw of their
// own. It is not a plain query: besides using random numbers it can raise match_dirtiness for the
// rest of the match, so an extra call changes later behaviour. The victim may be null, which rules
// out the grudge formula.
int32_t MATCH_PLAYER::get_foul_tendency(const MATCH_PLAYER *victim)
{
    const int32_t temper = work_rate_bias;
    const int32_t d = random(match_dirtiness);
    // With d = 10 and a temper of 75, an ordinary victim gives (15 + 5) / 2 = 10, while the target
    // of his grudge gives 15 * 150 * 25 / 1000 = 56. The unbooked result below is three times
    // that, 30 against 168.
    const int32_t t = victim && victim == grudge_target ? (d + 5) * (temper + 75) * 25 / 1000
                                                        : (d * (temper + 75) / 100 + 5) / 2;
    // A booked man usually takes this way out: t = 10 then yields a draw from 0 to 14 instead of a
    // flat 30. It also returns before the carelessness step, so match_dirtiness stays as it was.
    if (is_booked() && random(match_decisions + 5) != 0)
        return random(t * 3 / 2);
    // Far from his own goal he grows careless.
    if (random(20) * 10 + 300 < get_distance_to_own_goal()) {
        const MATCH_MANAGER *manager = team ? team->manager : nullptr;
        const int32_t mentality = manager ? manager->attacking_bias : 10;
        // The distance needed varies from 300 to 490 by the draw above. An attacking manager slows
        // the growth: a bias of 10, also used when there is no manager, adds 0 to 9, while a bias
        // of 20 adds 0 to 4.
        match_dirtiness += random(15 - mentality / 2);
    }
    return 3 * t;
}

// Picks which foul he commits once the decision to foul has been made. A hot-headed draw comes
// first and allows the elbow or the two-footed tackle; if it fails, or the angle does not suit,
// the choice falls to the milder fouls by the way both men face, who or what is nearer, and
// strength.
int32_t MATCH_PLAYER::choose_foul(const MATCH_PLAYER &victim)
{
    const int32_t bookings = match_stats ? match_stats->yellow_cards : 0;
    // Each booking widens this draw by 1000, so the brutal fouls get rarer. With a tendency of 30,
    // an unbooked man passes 30 times in 1000, a man with one yellow card 30 in 2000.
    const int32_t r = random(1000 * bookings + 1000);
    const int32_t facing_gap = get_angle_difference(direction, victim.direction);
    if (r < get_foul_tendency(victim)) {
        if (heading_contact)
            return ME_ELBOW_OPPONENT;
        // More than 120 degrees apart means the two men are roughly face to face. At a smaller gap
        // the draw has been won but is dropped, and the milder choices below apply.
        if (facing_gap > 120)
            return ME_TWO_FOOTED_TACKLE;
    }
    if (heading_contact)
        return ME_PUSH_OPPONENT;
    // Without a match the ball is taken to be at his own position. Its distance is then zero, so
    // the victim cannot count as the nearer one and the shirt tug is ruled out.
    const int32_t ball_x = match ? match->ball_x : x;
    const int32_t ball_y = match ? match->ball_y : y;
    const bool victim_nearer = get_distance(x, y, victim.x, victim.y) < get_distance(x, y, ball_x, ball_y);
    // Both men face much the same way and the victim is closer than the ball: he is chasing from
    // behind or alongside, so he pulls or trips with even odds.
    if (facing_gap <= 60 && victim_nearer)
        return random(2) != 0 ? ME_SHIRT_TUG : ME_TRIP_OPPONENT;
    if (!victim_nearer) {
        const int32_t r30 = random(30);
        if (r30 < roll_strength())
            return ME_OBSTRUCT;
    }
    const int32_t r20 = random(20);
    return r20 < roll_strength() ? ME_PUSH_OPPONENT : ME_TRIP_OPPONENT;
}

// ---- Reactions to the referee

void MATCH_PLAYER::react_to_decision(bool sent_off)
{
    // Works down from the rarest reaction to the commonest, kinds 7, 6, 4 and 3, and stops at the
    // first that comes up, so at most one happens per decision. The small lambdas are the shared
    // pieces. sent_off means he is already dismissed: pause() then adds his walk off the pitch
    // after the protest, and the flag is handed on to the referee's judgement.
    MATCH_REFEREE *referee = match ? match->referee : nullptr;
    if (!referee)
        return;
    // An aggressive man draws from a smaller range, so zero is likelier: with an aggression of 15
    // it comes up 1 time in 5, with 6 only 1 in 14. Laying hands on the referee needs a to be
    // zero.
    const int32_t a = random(20 - match_aggression);
    move_step();
    // The linesman on the touchline of the half his side attacks.
    MATCH_PERSON *linesman = match->linesmen[attacks_up ? 1 : 0];
    const bool offside_flagged = referee->incident.kind == MATCH_PERSON::stray_offside;
    const int32_t ball_z = match->ball_z;
    const auto walk_up_to = [this](const MATCH_PERSON &figure, int32_t at_speed) {
        const int32_t e = get_distance(x, y, figure.x, figure.y);
        const int16_t towards = get_direction_to(figure.x, figure.y);
        // He stops a sixth short of the man rather than on top of him: from 60 away he covers 50.
        plot_path(x + direction_offset_x(towards, e * 5 / 6), y + direction_offset_y(towards, e * 5 / 6), at_speed,
                  plain_walk, -1, 0);
    };
    const auto pause = [this, sent_off]() {
        if (!sent_off)
            return;
        // A dismissed man stands for 0 to 72 ticks in steps of eight, then walks to a point 100
        // beyond the touchline. The walk extends the path already plotted, so the approach has to
        // be plotted before pause() runs.
        hold_position(random(10) * 8, 0);
        extend_path(-100, centre_y, slow_walk, plain_walk, 0);
    };
    const auto commit = [this]() {
        current.action = ME_DISSENT;
        // The next decision waits for the end of the plotted path. In the swearing branches
        // commit() therefore follows walk_up_to() and pause(); called earlier it would read the
        // end of an older path.
        next_decision_tick = plot_end_tick;
        may_decide_early = 0;
    };
    const auto judge = [this, referee, sent_off](int32_t event_id, int32_t code) {
        raise_event(event_id, 0, 0);
        referee->judge_misconduct(this, code, sent_off);
    };
    const auto kick_away = [this]() {
        MATCH_BALL *ball = match->balls[0];
        if (!ball)
            return;
        ball->set_coords_to_ball_player(0, this);
        const int32_t length = random_between(100, 400);
        const int32_t turn = random_between(-90, 90);
        // The remainder is taken twice because in C++ it keeps the sign of a negative number: a
        // direction of 20 turned by -50 gives -30, and the second step brings it to 330.
        const int32_t heading = ((get_direction_to(match->ball_x, match->ball_y) + turn) % 360 + 360) % 360;
        BALL_KICK kick;
        kick.target_x = x + direction_offset_x(static_cast<int16_t>(heading), length);
        kick.target_y = y + direction_offset_y(static_cast<int16_t>(heading), length);
        kick.target_height = 0;
        kick.speed = 150 + random(150);
        kick.lift = random_between(2, 8);
        kick.curl = random_between(-2, 2);
        kick.tag = ME_KICK_BALL_AWAY;
        ball->plot_kick(kick);
    };
    const auto swear = [&](int32_t at_speed) {
        // An offside flag turns his anger on the linesman. Without a flag, or when there is no
        // linesman on that side, the referee gets it, so the branch below can use the referee
        // without another test.
        if (offside_flagged && linesman) {
            walk_up_to(*linesman, at_speed);
            pause();
            drop_action_target();
            commit();
            unlist_for_action();
            judge(swore_at_linesman_event, ME_SWEAR_AT_LINESMAN);
        } else {
            walk_up_to(*referee, at_speed);
            pause();
            drop_action_target();
            commit();
            unlist_for_action();
            judge(swore_at_referee_event, ME_SWEAR_AT_REF);
        }
    };
    const auto lay_hands = [&](int32_t event_id, int32_t code, uint8_t incident_kind) {
        unlist_for_action();
        judge(event_id, code);
        if (match->stats)
            match->stats->add_incident(side, team_list_index, incident_kind,
                                       static_cast<uint8_t>(std::clamp(match->get_minute(match->clock), 0, 255)),
                                       match->now, -1, -1);
    };
    const auto ball_at_feet = [&]() { return ball_distance < 20 && ball_z < 10; };
    const int32_t to_referee = get_distance_to(referee->x, referee->y, true);

    // Being close to the referee, aggressive and drawing a zero leads to a blow. Failing any of
    // these, he kicks the ball away if it is at his feet and otherwise swears at a run. Kind 7
    // needs a temper of 96 or more.
    if (check_discipline_reaction(7, nullptr)) {
        if (to_referee < 30 && match_aggression > 5 && a == 0) {
            lay_hands(hit_referee_event, ME_HIT_REF, hit_referee_incident);
        } else if (!ball_at_feet()) {
            swear(get_running_speed());
        } else {
            kick_away();
            pause();
            unlist_for_action();
            judge(kicked_ball_away_event, ME_KICK_BALL_AWAY);
        }
        return;
    }
    if (check_discipline_reaction(6, nullptr)) {
        if (to_referee <= 29 && match_aggression >= 6 && a == 0) {
            lay_hands(pushed_referee_event, ME_PUSH_REF, pushed_referee_incident);
        } else if (!ball_at_feet()) {
            swear(get_running_speed());
        } else {
            kick_away();
            pause();
            unlist_for_action();
            judge(kicked_ball_away_event, ME_KICK_BALL_AWAY);
        }
        return;
    }
    if (check_discipline_reaction(4, nullptr) && ball_at_feet()) {
        drop_action_target();
        commit();
        kick_away();
        pause();
        unlist_for_action();
        judge(kicked_ball_away_event, ME_KICK_BALL_AWAY);
        return;
    }
    // This is a second, independent draw of kind 4. The first counted only with the ball at his
    // feet, so a man without it has to win this one, and a man with it who lost the first may
    // still end up swearing.
    if (check_discipline_reaction(4, nullptr)) {
        // After an offside flag, two times in three he turns to the linesman and otherwise to the
        // referee. If the chosen man is more than 300 away nothing happens, but the reaction is
        // used up and kind 3 is not tried.
        const int32_t g = random(3);
        if (offside_flagged && g != 0 && linesman) {
            if (get_distance(x, y, linesman->x, linesman->y) <= 300) {
                walk_up_to(*linesman, get_jogging_speed());
                pause();
                drop_action_target();
                commit();
                unlist_for_action();
                judge(swore_at_linesman_event, ME_SWEAR_AT_LINESMAN);
            }
        } else if (get_distance(x, y, referee->x, referee->y) <= 300) {
            walk_up_to(*referee, get_jogging_speed());
            pause();
            drop_action_target();
            commit();
            unlist_for_action();
            judge(swore_at_referee_event, ME_SWEAR_AT_REF);
        }
        return;
    }
    // The mildest protest has the same swearing event but is judged as dissent. It is the only
    // kind here without a temper threshold: a temper of 50 gives 1 chance in 60, and one of 100
    // gives 1 in 10.
    if (check_discipline_reaction(3, nullptr) && get_distance(x, y, referee->x, referee->y) <= 200) {
        walk_up_to(*referee, get_jogging_speed());
        pause();
        drop_action_target();
        commit();
        unlist_for_action();
        judge(swore_at_referee_event, ME_DISSENT);
    }
}

// ---- Injuries

int32_t MATCH_PLAYER::roll_foul_injury() const
{
    // Reads the foul or challenge from this player's own decision and returns a number that is
    // larger for harsher challenges, or 0 when nobody is hurt. A trip at a setting of 3 hurts one
    // time in 8 - 3 = 5 and then draws 0 to 9, so even a hit can still yield 0.
    const int32_t s = match ? match->injury_setting : 0;
    struct CHANCE
    {
        int32_t code, one_in, bound;
    };
    // A high injury setting would bring the chance to nothing or below: it stays at least
    // one in one.
    const CHANCE table[] = {{ME_SHIRT_TUG, 100 - s, 2},      {ME_OBSTRUCT, 10 - s / 2, 4},
                            {ME_TRIP_OPPONENT, 8 - s, 10},   {ME_PUSH_OPPONENT, 20 - s / 2, 5},
                            {ME_ELBOW_OPPONENT, 20, 10},     {ME_KICK_OPPONENT, 50, 10},
                            {ME_JUMP_FOR_BALL, 25, 5},       {ME_SLIDE_TACKLE, 10 - s, 12},
                            {ME_BLOCK_TACKLE, 20 - s / 2, 10}, {ME_SHOULDER_CHARGE, 15 - s, 10}};
    const int32_t code = decision.action;
    // The two-footed tackle ignores the injury setting: two times in three it draws from 0 to 19,
    // a wider range than any table entry has.
    if (code == ME_TWO_FOOTED_TACKLE)
        return random(3) < 2 ? random(20) : 0;
    for (const CHANCE &entry : table)
        if (entry.code == code)
            return random(std::max(entry.one_in, 1)) == 0 ? random(entry.bound) : 0;
    return 0;
}

// Tells whether an injury of this kind can come from this cause. The unnamed parameter plays no
// part in the answer. A cause of -1, like one not listed, accepts each kind from 1 to 11.
bool MATCH_PLAYER::injury_fits_cause(int32_t cause, int32_t, int32_t kind)
{
    if (kind == 0 || kind == 12)
        return false;
    const auto within = [kind](int32_t low, int32_t high) { return kind >= low && kind <= high; };
    switch (cause) {
    case -1:
        return true;
    case 0:
        return kind != 1 && kind != 2 && kind != 9 && kind != 11;
    case ME_OBSTRUCT:
        return within(6, 11);
    case ME_TWO_FOOTED_TACKLE:
        return within(1, 3);
    case ME_TRIP_OPPONENT:
        return within(1, 6) || kind == 8 || kind == 9;
    case ME_PUSH_OPPONENT:
    case ME_SHOULDER_CHARGE:
        return within(6, 10);
    case ME_ELBOW_OPPONENT:
    case ME_PUNCH_OPPONENT:
    case ME_HEAD_BUTT:
        return kind == 11;
    case ME_KICK_OPPONENT:
        return kind == 2 || kind == 3;
    case ME_JUMP_FOR_BALL:
        return within(6, 11);
    case ME_SLIDE_TACKLE:
        return within(1, 9);
    case ME_BLOCK_TACKLE:
        return within(1, 3) || kind == 6;
    default:
        return true;
    }
}

// Puts an injury on the player. A quick match settles it with a few draws; a played one draws a
// kind that fits the cause and a gravity, then lays him on the pitch. Only one man can be down at
// a time: the call does nothing while the match already waits for a player.
void MATCH_PLAYER::suffer_injury(int32_t severity_bound, MATCH_PLAYER *injurer, int32_t cause, int32_t other)
{
    if (!match || pitch_status == pitch_statuses::injured_on_pitch || match->waiting_player)
        return;
    const bool quick = match->is_quick_simulation();
    // A quick match has no ball in play to wait for.
    if (!quick && !(match->state_flags & match_states::ball_in_play))
        return;
    const int32_t person_index = person ? person->get_index() : -1;
    const auto record = [&](int32_t kind, int32_t severity) {
        match->record_injury(person_index, static_cast<uint8_t>(kind), static_cast<uint8_t>(std::clamp(severity, 0, 255)));
    };
    const auto lose_condition = [this](int32_t amount) { condition_fine = std::max(condition_fine - amount, 0); };

    // Severity bound, cause and injurer are not used here. One time in five he gets severity 1,
    // one in five severity 2, and otherwise 3, or 4 for a keeper, with a loss of condition. Nobody
    // lies down and waiting_player stays untouched, as there is no play to hold up.
    if (quick) {
        const int32_t r = random(4);
        const int32_t kind = r == 0 ? 1 : r == 1 ? 9 : 2;
        const int32_t f = random(5);
        int32_t bound = 240;
        if (f == 0) {
            injury_severity = 1;
            record(kind, random(75));
            bound = 480;
        } else if (f == 4) {
            injury_severity = 2;
            if (random(100) != 0)
                record(kind, random(50));
        } else {
            injury_severity = is_goalkeeper() ? 4 : 3;
            // Condition is counted in ten-thousandths of a point here, as leave_match() shows when
            // it divides by 10000, so this costs him from one to almost four points.
            lose_condition(10000 + random(30000));
            if (random(4) == 0)
                record(kind, random(40));
        }
        match->stoppage_ticks += random(bound);
        spotlight = 1;
        return;
    }

    // Kind 0 fits no cause, so the loop draws at least once. Narrow causes take longer: an elbow
    // fits kind 11 alone, one draw in 13. The limit guarantees an end, and kind 1 stands in if it
    // is ever reached.
    int32_t kind = 0;
    for (int32_t draws = 0; draws < kind_draw_limit && !injury_fits_cause(cause, other, kind); ++draws)
        kind = random(injury_kinds);
    if (!injury_fits_cause(cause, other, kind))
        kind = 1;
    const int32_t drawn = random(100);
    // A lower e is graver, and a larger severity bound pushes it down. With a bound of 20, drawn =
    // 12 less 11 gives 1 and he cannot go on, while drawn = 30 leaves at least 11, which is only a
    // knock.
    const int32_t e = std::max(0, drawn - random(severity_bound));
    // Shared by all three gravities. It copies injury_severity into exit_kind, so each branch must
    // set the severity before calling it. The until argument is the tick at which he may decide
    // again.
    const auto lie_down = [this](int32_t until) {
        place(x, y, direction);
        may_decide_early = 0;
        next_decision_tick = until;
        // A back down on the pitch leaves a gap a team-mate may have to fill.
        check_out_of_position();
        pitch_status = pitch_statuses::injured_on_pitch;
        // How he leaves the ground follows the kind of his injury: a knock gets him up by
        // himself, a man down is treated beside the pitch, a keeper where he lies; the
        // match waits for him, and the next stoppage brings the physio on.
        exit_kind = injury_severity;
        exit_done = 0;
        match->waiting_player = this;
        // His manager looks at him at the next review, whatever else it finds: one who
        // cannot go on is taken off then even with no substitution left.
        if (team && team->manager)
            team->manager->injury_review = 1;
        set_plot_action(lying_hurt_animation);
        // A man on the ground receives nothing: while he is still the receiver nobody else
        // goes for the ball, and it would lie where it stops until he gets up.
        if (match->expected_receiver == this)
            match->set_intended_receiver(nullptr, -1);
    };
    if (e > 10) {
        // A knock: he goes down and plays on.
        injury_severity = 0;
        lie_down(match->now + random(40));
        if (random(10) == 0)
            record(kind, 0);
        lose_condition(1000 + random(10000));
        match->stoppage_ticks += random(16);
    } else if (e <= 1) {
        // He cannot go on: carried off (kind 1) or helped off after treatment (kind 2), his
        // manager then takes him off. Left on his feet, a man with a broken leg played the
        // match out and the injury showed only in the records.
        int32_t bound = 240;
        if (e == 1) {
            injury_severity = 2;
            if (random(100) != 0)
                record(kind, random(70));
        } else if (cause < 0) {
            injury_severity = 2;
            if (random(100) != 0)
                record(kind, 0);
        } else {
            injury_severity = 1;
            record(kind, 25 + random(100));
            bound = 480;
        }
        if (team)
            team->injury_flag = 1;
        match->stoppage_ticks += random(bound);
        match->injurer = injurer;
        // He stays down for 960 ticks, three minutes at 320 ticks each, unless something else
        // moves him first.
        lie_down(match->now + 960);
    } else {
        // This branch covers e from 2 to 10. At 2 to 4 an outfield player gets severity 3 and the
        // injury is recorded one time in four; from 5 up, severity 4 and one time in six. A keeper
        // gets 4 in both cases.
        const int32_t h = e <= 4 ? 4 : 6;
        injury_severity = e <= 4 && !is_goalkeeper() ? 3 : 4;
        match->injurer = injurer;
        lie_down(match->now + 960);
        lose_condition(10000 + random(30000));
        if (random(h) == 0)
            record(kind, 0);
        match->stoppage_ticks += random(240);
    }
    spotlight = 1;
}

// ---- Bookings and leaving the pitch

void MATCH_PLAYER::book(uint8_t minute, uint8_t *keeper_sent_off)
{
    // The card goes on the player's and the team's sheet first, and the second-booking test then
    // reads the new count. Without match_stats the count is unknown, so every card is treated as a
    // first one.
    if (match_stats)
        ++match_stats->yellow_cards;
    if (team_stats)
        ++team_stats->yellow_cards;
    if (match_stats && match_stats->yellow_cards >= 2) {
        // The flag is only ever raised here, so the caller has to clear it beforehand.
        if (keeper_sent_off && is_goalkeeper())
            *keeper_sent_off = 1;
        raise_event(second_booking_event, 0, 0);
        if (match && match->stats) {
            // The cast yields null when the second figure of the incident is absent or not a
            // player, and 255 is then stored in place of a list index.
            const MATCH_PLAYER *victim =
                match->referee ? dynamic_cast<const MATCH_PLAYER *>(match->referee->incident.second_figure) : nullptr;
            match->stats->add_incident(side, team_list_index, second_booking_incident, get_current_minute(),
                                       match->is_quick_simulation() ? match->quick_minute * ticks_per_minute
                                                                    : match->now,
                                       minute, victim ? victim->team_list_index : 255);
        }
        // The event -1 has bit 0x8000 set, which keeps leave_match() from raising another event
        // after the second booking's own. It does add its own sending-off incident, so a second
        // yellow leaves two entries, this one first.
        leave_match(pitch_statuses::sent_off, -1, 0);
        return;
    }
    if (match)
        match->stoppage_ticks += random(40);
    raise_event(booking_event, 0, 0);
}

uint8_t MATCH_PLAYER::get_current_minute() const
{
    if (!match)
        return 0;
    const int32_t minute = match->is_quick_simulation() ? match->quick_minute : match->get_minute(match->clock);
    return static_cast<uint8_t>(std::clamp(minute, 0, 255));
}

// Takes him out of the match for the given reason: first his ties to marked and covered men are
// undone, then the reason's own bookkeeping is done, then he is removed from lists, zones and
// special roles. The unnamed last parameter has no effect.
void MATCH_PLAYER::leave_match(uint8_t reason, int32_t event, uint8_t)
{
    if (marked_player && is_marking_code(current)) {
        MATCH_PLAYER &marked = *marked_player;
        marked.marker_count = std::max(marked.marker_count - 1, 0);
        if (marked.first_marker == this)
            marked.first_marker = nullptr;
    }
    if (covered_teammate) {
        covered_teammate->covered_by = nullptr;
        // While covering for a team-mate he carried that role's flags and marking target; his own,
        // saved earlier, come back here.
        position_flags = saved_position_flags;
        assigned_marker_target = saved_marker_target;
        covered_teammate = nullptr;
    }
    if (team && team->out_of_position_player == this)
        team->out_of_position_player = nullptr;
    spotlight = 0;

    const bool quick = match && match->is_quick_simulation();
    // Taken before pitch_status changes below. It keeps the head count right: a man dismissed when
    // he is not on the pitch adds no red card to the team and does not lower players_on_pitch.
    const bool was_playing = pitch_status == pitch_statuses::on_pitch || pitch_status == pitch_statuses::injured_on_pitch;
    const uint8_t minute = get_current_minute();
    const int32_t incident_tick = !match ? 0 : quick ? match->quick_minute * ticks_per_minute : match->now;
    const auto add_incident = [&](uint8_t kind) {
        if (match && match->stats)
            match->stats->add_incident(side, team_list_index, kind, minute, incident_tick, -1, -1);
    };
    const auto walk_off = [this](int32_t at_speed) {
        plot_path(-100, centre_y, at_speed, plain_walk, -1, 0);
        current.action = ME_LEAVE_PITCH;
    };

    switch (reason) {
    case pitch_statuses::sent_off:
        if (match)
            match->stoppage_ticks += random(160);
        if (match_stats) {
            match_stats->red_cards = 1;
            match_stats->minute_sent_off = minute;
        }
        if (team_stats && was_playing)
            ++team_stats->red_cards;
        pitch_status = pitch_statuses::sent_off;
        formation_slot = -1;
        if (quick) {
            add_incident(sent_off_incident);
        } else {
            walk_off(leave_speed);
            if (match)
                match->add_key_incident(*this, sent_off_incident);
            add_incident(sent_off_incident);
        }
        if (team && was_playing)
            --team->players_on_pitch;
        if (match)
            match->sent_off_flags[side & 1] = 1;
        break;
    case pitch_statuses::off_injured:
        if (match_stats)
            match_stats->minute_injured = minute;
        pitch_status = pitch_statuses::off_injured;
        formation_slot = -1;
        add_incident(injured_incident);
        if (!quick) {
            const MATCH_MANAGER *manager = team ? team->manager : nullptr;
            walk_off(manager && manager->under_pressure ? leave_speed : get_jogging_speed());
        }
        if (team && was_playing)
            --team->players_on_pitch;
        break;
    // Both kinds of substitution end with the same status; only the injury minute and the incident
    // tell them apart afterwards. players_on_pitch is left alone here, unlike for a dismissal or
    // an injury without replacement.
    case pitch_statuses::substituted:
    case pitch_statuses::substituted_injured:
        if (match_stats) {
            match_stats->minute_taken_off = minute;
            if (reason == pitch_statuses::substituted_injured)
                match_stats->minute_injured = minute;
        }
        // A plain substitution is not an incident of the match; a hurt man's is.
        if (reason == pitch_statuses::substituted_injured)
            add_incident(injured_incident);
        pitch_status = pitch_statuses::substituted;
        formation_slot = -1;
        if (!quick) {
            place(x, y, direction);
            walk_off(slow_walk);
        }
        break;
    default:
        break;
    }

    if (!quick && !(event & 0x8000))
        raise_event(event, 0, 0);
    unlist_for_action();
    // A man taken off while the match works this tick (a change made as a restart is
    // awarded) neither thinks nor acts in it: he has no place left to think from.
    if (!quick)
        leave_phase_list();
    leave_zone_cell();
    // Cleared after leave_zone_cell(), so that call still finds the old column and row.
    zone_column = zone_row = -1;
    if (match && match->set_piece_taker == this && team) {
        // Emptied before the search, so if the team finds nobody the match is left with no taker
        // instead of a man who has gone. A new taker sets off for the restart spot at once.
        match->set_piece_taker = nullptr;
        if (MATCH_PLAYER *taker = team->choose_set_piece_taker(false)) {
            match->set_piece_taker = taker;
            taker->plot_path(match->restart_x, match->restart_y, taker->get_jogging_speed(), plain_walk, -1, 0);
        }
    }
    if (match && match->goalkeepers[side & 1] == this)
        match->goalkeepers[side & 1] = nullptr;
    // The maximum keeps the latest finish when several men leave together: a shorter walk does not
    // cut short the hold for a longer one.
    if (match)
        match->leaving_hold_tick = std::max(match->leaving_hold_tick, plot_end_tick);
    // He leaves in the condition the match has left him, drained minute by minute in a
    // quick match and tick by tick in a played one.
    if (match_stats)
        match_stats->condition = static_cast<int8_t>(condition_fine / 10000);
    compute_unfamiliarity();
    // The figure on his sheet is stored before this recovery of 13.5 points, capped by his lasting
    // condition. With condition_fine at 620000 the sheet says 62 and he goes on with 755000,
    // provided condition is at least 7550.
    condition_fine = std::min<int32_t>(condition * 100, condition_fine + 135000);
}
