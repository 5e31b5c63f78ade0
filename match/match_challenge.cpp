// How a figure sees a challenge: the offender, his victim and both touchline managers
// each judge what happened, team-mates of the offender leniently and opponents harshly.
#include "match/match_person.h"

#include "match/match.h"
#include "match/match_actions.h"
#include "match/match_ball.h"
#include "match/match_player.h"
#include "match/match_stats.h"
#include "match/match_team.h"

namespace {

// An offence that has no name of its own: going through the man for a ball he had.
constexpr int32_t foul_for_the_ball = 513;

// The severity rolls shared by the rules; every call draws in the order written.
class SEVERITY_ROLLS
{
public:
    // The class keeps only references, so it must not outlive the judge or the caller's severity.
    // This is also why its const methods can still change the severity.
    SEVERITY_ROLLS(const MATCH_PERSON &judge, uint8_t &severity) : judge(judge), severity(severity) {}

    int32_t roll(int32_t n) const { return judge.random(n); }
    void set(uint8_t value) const { severity = value; }
    void one_if_zero(int32_t n) const
    {
        if (roll(n) == 0)
            set(1);
    }
    // With a large n this gives a 1 nearly always. A zero leaves the severity as the caller passed
    // it in, so the caller has to set a starting value.
    void one_if_not_zero(int32_t n) const
    {
        if (roll(n) != 0)
            set(1);
    }
    // Two draws at most: the second is made only when the first is a zero, and two zeros leave the
    // severity untouched.
    void two_or_one(int32_t n, int32_t k) const
    {
        if (roll(n) != 0)
            set(2);
        else if (roll(k) != 0)
            set(1);
    }
    // The usual grading: R(n) = 0 is a 3; otherwise R(k) = 0 a 2, else the severity 1 roll
    // over j (a 1 on a zero, or on anything but a zero).
    void graded(int32_t n, int32_t k, int32_t j, bool one_on_zero) const
    {
        // Each roll is made only if the one before it missed. A slide tackle at b 0 by a scorer of
        // no goals calls graded(5000, 10, 4, true): a zero of 5000 is a 3, then a zero of 10 a 2,
        // then a zero of 4 a 1, and anything else changes nothing.
        if (roll(n) == 0)
            set(3);
        else if (roll(k) == 0)
            set(2);
        else if (one_on_zero)
            one_if_zero(j);
        else
            one_if_not_zero(j);
    }
    void two_or_one_rarely(int32_t n) const
    {
        if (roll(n) != 0)
            set(2);
        else
            one_if_not_zero(10000);
    }

private:
    const MATCH_PERSON &judge;
    uint8_t &severity;
};

} // namespace

// Returns the action the watcher believes he saw, which may be milder or worse than the real one,
// or 0 if he noticed nothing. The severity is written only when a roll settles on a grade, so many
// paths return with it unchanged. The rolls come from this person's own random numbers, and
// adding, dropping or reordering one changes the results that follow it.
int32_t MATCH_PERSON::perceive_challenge(MATCH_PLAYER *offender, uint8_t &severity, MATCH_PLAYER *victim,
                                         bool biased)
{
    if (!match || !offender)
        return 0;
    const int32_t c = offender->current.action;
    int32_t b = 0;
    // The bias b is 0 for a neutral watcher. With a favour of 1 it is 4 for a team-mate of the
    // offender and -4 for an opponent; a higher roll on the attribute brings both nearer to 0.
    if (biased) {
        const int32_t favour = random(personal_attributes[2]) / 4;
        b = offender->team == team ? 5 - favour : favour - 5;
    }
    // The ranges below all derive from b, and a wider range makes a zero rarer. At b 0 they are d
    // 20, g 10, h 50, m 10, o 50, t 100, l 1250, u 10000, w 500 and big_d 1000. At b 5, d grows to
    // 30 while m shrinks to 5, so a team-mate sees a foul in a tackle less readily and more
    // readily takes a real foul for something milder.
    int32_t d = 2 * b + 20;
    const int32_t e = 8 * b;
    const int32_t f = b / 2;
    const int32_t g = b + 10;
    const int32_t h = 5 * b + 50;
    const int32_t l = 25 * h;
    const int32_t m = 10 - b;
    const int32_t o = 5 * m;
    const int32_t t = 2 * o;
    const int32_t u = 8 * l;
    const int32_t v = 100 - 5 * b;
    const int32_t w = 5 * v;
    const int32_t big_d = 2 * w;

    // Without a named victim the man on the ball stands in, unless that is the offender himself.
    // The victim can therefore still be null below, and most cases then return the action
    // ungraded.
    if (!victim && match->ball_player != offender)
        victim = match->ball_player;
    // A dive works on the rolls from both ends: it widens the range for overlooking a real foul
    // and halves the range for seeing one in a fair challenge. Either way the watcher is more
    // easily persuaded of a foul.
    const bool dive = victim && victim->current.action == ME_TAKE_A_DIVE;
    const bool chance = victim && offender->is_denying_chance(*victim);
    const int32_t goals = offender->match_stats ? offender->match_stats->goals : 0;
    const int32_t z = match->ball_z;
    const bool own_area = offender->is_in_own_area();
    const int32_t challenge = offender->get_challenge_value();
    const SEVERITY_ROLLS s(*this, severity);
    const auto area_boost = [&] {
        // Changes the shared d, so it may run only once per judgement. At b 0 the factor is at
        // least 2, which makes a foul in the offender's own area harder to see.
        if (own_area)
            d *= s.roll(5) + f + 2;
    };
    // The severity of a denied chance: all but certain to be the worst.
    const auto chance_severity = [&](int32_t rarely) {
        if (s.roll(m) != 0)
            s.set(4);
        else
            s.two_or_one(t, rarely);
    };
    // Whether a tackle on the victim is seen as a foul at all: one won cleanly, with a
    // contact above 100, the more rarely the better it was.
    const auto tackle_seen = [&] {
        // The area roll comes before the victim test, so it is drawn even when there is no victim
        // to foul.
        area_boost();
        // At b 0 outside the area, a challenge value of 130 lifts d from 20 to 50, and a denied
        // chance lifts it to 100; a dive then halves that to 50.
        if (challenge > 100)
            d += challenge + 2 * b - 100;
        if (!victim)
            return false;
        if (chance)
            d += e + 50;
        return s.roll(dive ? d / 2 : d) == 0;
    };
    // The plain trip the rules of 504 grade, as seen by someone who saw it.
    const auto trip = [&](int32_t as_code) -> int32_t {
        if (!victim)
            return as_code;
        // A zero means the watcher took the trip for a fair block tackle, and no severity is set.
        if (s.roll(dive ? 4 * o : 2 * m) == 0)
            return ME_BLOCK_TACKLE;
        if (chance) {
            if (s.roll(m) != 0)
                s.set(4);
            else
                s.two_or_one_rarely(t);
        } else {
            // Goals scored by the offender widen the second range, from 10 to 30 at b 0 for one
            // goal, so a 2 becomes rarer.
            s.graded(900 * b + 5000, g + 20 * goals, 5 * goals + 2, false);
        }
        return as_code;
    };

    switch (c) {
    case ME_HANDBALL: {
        if (s.roll(m) == 0)
            return z > 15 ? ME_JUMP_FOR_BALL : ME_CONTROL_BALL;
        const MATCH_BALL *ball = match->balls[0];
        // The null test on scoring_side matters: if the offender's team has no other side, two
        // null pointers would otherwise compare equal.
        const bool for_opponents =
            ball && offender->team && ball->scoring_side == offender->team->other_side && ball->scoring_side;
        if (for_opponents || offender->is_goalkeeper()) {
            if (s.roll(m) != 0)
                s.set(3);
            else if (s.roll(t) != 0)
                s.set(2);
            else
                s.one_if_not_zero(t);
        } else {
            s.graded(u, 2 * b + 20 * goals + 20, 5 - 3 * goals, true);
        }
        return c;
    }
    case ME_SHIRT_TUG:
        if (!victim)
            return c;
        // At b 0 the tug passes for an ordinary challenge on a zero of 3, but only on a zero of 50
        // if the victim dived.
        if (s.roll(dive ? 50 - 9 * b : 3 - f) == 0)
            return ME_FORCE_OPPONENT_TO_LOSE_BALL;
        if (chance) {
            if (s.roll(m) != 0)
                s.set(4);
            else if (s.roll(t) == 0)
                s.one_if_not_zero(100);
            else
                s.set(2);
        } else {
            s.graded(u, 2 * (b + goals) + 2, 10, false);
        }
        return c;
    case ME_OBSTRUCT:
        if (!victim)
            return c;
        if (s.roll(dive ? 200 - 35 * b : 2 * m) == 0)
            return ME_SHOULDER_CHARGE;
        if (chance) {
            // Here the 4 comes on the zero of m, the reverse of the trip and the shirt tug, so
            // obstructing a chance is mostly graded 2.
            if (s.roll(m) != 0) {
                if (s.roll(4 - f) == 0)
                    s.one_if_not_zero(100);
                else
                    s.set(2);
            } else {
                s.set(4);
            }
        } else {
            s.graded(1000 * b + 100000, 4 * (b + 5 * goals + 10), 3, true);
        }
        return c;
    case ME_TWO_FOOTED_TACKLE:
        if (!victim)
            return c;
        if (s.roll(dive ? 2000 - 350 * b : 4 * o) == 0)
            return ME_SLIDE_TACKLE;
        if (s.roll(b + 2) != 0)
            s.set(3);
        else if (s.roll(3 * b + 30) == 0)
            s.one_if_not_zero(50);
        else
            s.set(2);
        return c;
    case ME_TRIP_OPPONENT:
        return trip(c);
    case ME_PUSH_OPPONENT:
        if (!victim)
            return z > 1 ? ME_JUMP_FOR_BALL : ME_CONTROL_BALL;
        if (s.roll(dive ? 2 * m : 7 - f) == 0)
            return z > 15 ? ME_JUMP_FOR_BALL : ME_FORCE_OPPONENT_TO_LOSE_BALL;
        if (s.roll(1500 * b + 10000) == 0)
            s.set(3);
        else if (s.roll(5 * b + 50 * goals + 50) != 0)
            s.one_if_zero(10 - 5 * goals);
        else
            s.set(2);
        return c;
    case ME_ELBOW_OPPONENT:
        if (!victim)
            return c;
        if (s.roll(dive ? 4 * o : o) == 0)
            return z > 15 ? ME_JUMP_FOR_BALL : ME_SHOULDER_CHARGE;
        if (s.roll(b + 5) != 0) {
            if (s.roll(5 - f) == 0)
                s.one_if_not_zero(10);
            else
                s.set(2);
        } else {
            s.set(3);
        }
        return c;
    case ME_PUNCH_OPPONENT:
        // Striking an opponent is judged without looking at the victim or a dive. A zero means it
        // went unnoticed, and 0 is returned instead of a milder action.
        if (s.roll(big_d) == 0)
            return 0;
        if (s.roll(o) == 0)
            s.two_or_one_rarely(v);
        else
            s.set(3);
        return c;
    case ME_HEAD_BUTT:
        if (s.roll(w) == 0)
            return 0;
        if (s.roll(w) != 0)
            s.set(3);
        else if (s.roll(big_d) == 0)
            s.one_if_not_zero(100000);
        else
            s.set(2);
        return c;
    case ME_KICK_OPPONENT:
        if (s.roll(big_d) == 0)
            return 0;
        if (s.roll(20 - b) != 0)
            s.set(3);
        else if (s.roll(v) == 0)
            s.one_if_not_zero(10000);
        else
            s.set(2);
        return c;
    case ME_SHOVE_OPPONENT:
        if (s.roll(100 * m) == 0)
            return 0;
        if (s.roll(2 - b / 3) != 0)
            s.set(3);
        else
            s.two_or_one_rarely(50 - 2 * b);
        return c;
    case ME_EYEBALL_OPPONENT:
        if (s.roll(100 * m) == 0)
            return 0;
        if (s.roll(15 * b + 100) != 0) {
            if (s.roll(2 - b / 3) != 0)
                s.set(2);
            else
                s.one_if_not_zero(5);
        } else {
            s.set(3);
        }
        return c;
    case ME_FAIL_TO_WIN_TACKLE: {
        int32_t range = own_area ? 13 * b + 100 : h;
        if (challenge > 0)
            range += challenge;
        if (!victim)
            return c;
        if (chance)
            range += e + 50;
        // If a team-mate of the offender came out of the contest with the ball, no foul is seen in
        // the failed tackle.
        const MATCH_PLAYER *winner = match->contest_winner;
        if (winner && winner != offender && winner->team == offender->team)
            return c;
        if (s.roll(dive ? range / 2 : range) != 0)
            return c;
        if (chance) {
            chance_severity(10000);
        } else {
            s.graded(4 * l, g + 20 * goals, 2 * goals + 2, false);
        }
        return ME_TRIP_OPPONENT;
    }
    case ME_CONTROL_BALL:
    case ME_INTERCEPT_BALL:
    case ME_PICK_UP_LOOSE_BALL:
        // The roll stands before the height and distance tests, so it is drawn whenever there is a
        // victim, even with the ball on the ground.
        if (victim && s.roll(g) == 0 && z > 10 && victim->ball_distance < offender->ball_distance)
            return foul_for_the_ball;
        return c;
    case ME_JUMP_FOR_BALL:
    case ME_SHOULDER_CHARGE: {
        area_boost();
        // Only half the excess over 100 counts here: a value of 130 adds 15, where a tackle at b 0
        // adds 30.
        if (challenge > 100)
            d += challenge / 2 - 50;
        if (!victim)
            return c;
        const bool charge = c == ME_SHOULDER_CHARGE;
        if (charge && chance)
            d += e + 50;
        if (s.roll(dive ? d / 2 : d) != 0)
            return c;
        // The roll is held against the offender's temper: below it the foul is seen as an elbow,
        // otherwise as an obstruction or a push. At b 0 a charge rolls over 10000, or 20000 after
        // one goal, so goals make the elbow rarer.
        const int32_t k = charge ? s.roll((b + 10 * (goals + 1)) * 1000) : s.roll(u);
        if (k >= offender->get_temper_value()) {
            if (charge && chance) {
                if (s.roll(g) != 0)
                    s.two_or_one(4 - f, 100);
                else
                    s.set(3);
            } else if (s.roll(80 * l) != 0) {
                if (charge) {
                    if (s.roll(2 * b + 20 * goals + 20) != 0)
                        s.one_if_not_zero(goals + 2);
                    else
                        s.set(2);
                } else if (s.roll(50 * (g + 6 * goals)) != 0) {
                    s.one_if_zero(20 - 5 * goals);
                } else {
                    s.set(2);
                }
            } else {
                s.set(3);
            }
            return charge ? ME_OBSTRUCT : ME_PUSH_OPPONENT;
        }
        if (s.roll(f + 5) != 0)
            s.two_or_one(5 - f, 10);
        else
            s.set(3);
        return ME_ELBOW_OPPONENT;
    }
    case ME_SAVE_HELD:
    case ME_SAVE_HELD_LOW_DOWN:
    case ME_SAVE_NOT_HELD:
    case ME_SAVE_SLIGHTEST_TOUCH:
    case ME_CATCH_BALL:
    case ME_PUNCH_BALL:
        // What counts is where the ball is, not where the goalkeeper stands. Outside his own
        // penalty area the save is reported as a handball.
        if (offender->team && match->balls[0] && match->balls[0]->is_in_own_penalty_area(*offender->team))
            return c;
        if (s.roll(m) != 0)
            s.set(3);
        else
            s.two_or_one(t, 100);
        return ME_HANDBALL;
    case ME_GOALIE_SCATTER_BALL: {
        // The two formulas meet at b 0: a value of 100 gives 20 and 101 gives 21.
        int32_t range = challenge <= 100 ? 5 * b + 20 : challenge + e - 80;
        if (!victim)
            return c;
        if (chance)
            range += 10 * b + 50;
        // Missing this roll does not end the matter: trip takes a second look and may set a
        // severity while the action stays the scatter.
        if (s.roll(dive ? range / 2 : range) != 0)
            return trip(c);
        if (chance) {
            chance_severity(10000);
        } else {
            s.graded(750 * b + 5000, g + 20 * goals, 4 - 2 * goals, true);
        }
        return ME_TRIP_OPPONENT;
    }
    case ME_SLIDE_TACKLE:
        if (!tackle_seen())
            return c;
        // At b 0 only a zero of 2000 turns the foul into a two-footed tackle; otherwise it is
        // graded as a trip.
        if (s.roll(40 * h) != 0) {
            if (chance) {
                chance_severity(10000);
            } else {
                s.graded(4 * l, g + 20 * goals, 4 - 2 * goals, true);
            }
            return ME_TRIP_OPPONENT;
        }
        if (s.roll(2) != 0)
            s.set(3);
        else if (s.roll(30) != 0)
            s.set(2);
        else
            s.one_if_not_zero(50);
        return ME_TWO_FOOTED_TACKLE;
    case ME_BLOCK_TACKLE:
        if (!tackle_seen())
            return c;
        if (chance) {
            chance_severity(10000);
        } else {
            s.graded(u, 2 * b + 20 * goals + 20, 3 - goals, true);
        }
        // The name of the foul is drawn after its severity and does not affect it.
        return s.roll(5) != 0 ? ME_TRIP_OPPONENT : ME_OBSTRUCT;
    default:
        return c;
    }
}
