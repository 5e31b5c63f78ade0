// Booking a goal: the score, the conceding goalkeeper's record and the swing of the
// players' ratings, then who scored and who made it. The quick simulation's goal is its
// shooter's; the full engine works out own goals and deflections from the shot and the
// ball, books the incident with what made the goal remarkable and comments on the
// scorer's tallies, the goal's importance and the state of the match.
#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_player.h"
#include "match/match_stadium.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <algorithm>

namespace {

// Goal kinds handed both to the team's goal log and to the match statistics, so the two records of
// one goal agree.
constexpr uint8_t goal_incident = 1;
constexpr uint8_t penalty_goal_incident = 3;
// One quick goal in thirty is a penalty.
constexpr int32_t penalty_chance = 30;
// Rating points. The team's share goes to the scoring side as a plus and to the conceding side as
// a minus; the others go to single players on top of it.
constexpr int32_t team_goal_rating = 200;
constexpr int32_t first_slot_rating = 500;
constexpr int32_t goal_rating = 750;
constexpr int32_t penalty_goal_rating = 700;
constexpr int32_t assist_rating = 300;
// Turns the quick simulation's minute into ticks, and gives the scale of the tick limits below: 80
// ticks are 15 seconds, 16 ticks are 3.
constexpr int32_t ticks_per_minute = 320;

constexpr uint8_t own_goal_incident = 2;
constexpr int32_t decisive_rating = 2000;
constexpr int32_t big_goal_rating = 1000;
constexpr int32_t good_goal_rating = 500;
constexpr int32_t maker_rating = 500;
// Limits for the side's, scorer's and maker's goal values. Both are compared with a strict
// greater-than, so exactly 5000 still counts as notable only and exactly 3000 as neither.
constexpr int32_t high_value = 5000;
constexpr int32_t notable_value = 3000;
// Stands in place of the shot's description for a goal without a shooter.
// get_goal_description_bits sets no such bit, so the two cases can be told apart.
constexpr uint32_t no_shot_bits = 0x100000;
// The goal values' divisor kind that keeps the shot's part whole.
constexpr int32_t whole_shot_values = 2;

// The goal tallies a player brings to the match.
namespace tallies {
// Indices into a player's goal_tallies. comment_on_tallies adds the goals of this match to all of
// them but the season's.
constexpr int32_t season = 0;
constexpr int32_t club = 1;
constexpr int32_t league = 2;
constexpr int32_t competition = 3;
constexpr int32_t country = 4;
} // namespace tallies

// The range must agree with the kinds that set 0x1000 in get_goal_description_bits. It decides
// whether a goal also counts as a penalty taken and scored.
bool is_penalty_kind(int32_t kind)
{
    return kind >= 312 && kind <= 315;
}

// Kind 310 is left out on purpose of the range: it counts as an ordinary kick here, though it gets
// its own description bit and is excluded from the shortest distance comment.
bool is_volley_or_header_kind(int32_t kind)
{
    return (kind >= 306 && kind <= 309) || kind == 311;
}

// Takes tenths of a yard and rounds to the nearest five yards, halves upwards. The division has to
// come before the multiplication: 174 gives 199 / 50 = 3, so 15 yards, while 175 gives 200 / 50 =
// 4, so 20.
int32_t in_yards_to_five(int32_t distance)
{
    return (distance + 25) / 50 * 5;
}

} // namespace

// Builds the bit set stored with the goal's incident: one pattern for the kind of shot, then bits
// for quality, distance, a touch on the way, the frame and the values. For kind 303, quality 720
// and distance 250 the first three give 0x8, 0x40000 with 0x20, and 0x4000, together 0x44028.
uint32_t MATCH::get_goal_description_bits(int32_t side_value, int32_t scorer_value, const MATCH_TEAM *conceders) const
{
    uint32_t bits = 0;
    // Some kinds share a bit or set two, so a bit alone does not tell the kind. An unlisted kind
    // adds nothing and the later tests still apply.
    switch (shot.kind) {
    case 301: bits = 0x40000; break;
    case 302: bits = 0x800; break;
    case 303: bits = 0x8; break;
    case 304: bits = 0x400; break;
    case 305: bits = 0x80; break;
    case 306:
    case 308:
    case 311: bits = 0x1; break;
    case 307: bits = 0x40001; break;
    case 309: bits = 0x200; break;
    case 310: bits = 0x40; break;
    case 312: bits = 0x41000; break;
    case 313:
    case 314:
    case 315: bits = 0x1000; break;
    case 316: bits = 0x100; break;
    default: break;
    }
    const int32_t q = shot.quality;
    const int32_t d = shot.distance;
    // Quality 700 and up sets the same bit as kinds 301, 307 and 312, hence the OR. Values from
    // 401 to 699 add nothing, and a low quality is not held against volleys and headers.
    if (q >= 700) {
        bits |= 0x40000;
        if (d >= 200)
            bits |= 0x20;
    } else if (q <= 400 && !is_volley_or_header_kind(shot.kind)) {
        bits |= 0x80000;
    }
    // Distances from 100 to 199 leave all three distance bits clear; 200 and 300 both belong to
    // the middle band.
    if (d < 100)
        bits |= 0x2000;
    else if (d > 300)
        bits |= 0x8000;
    else if (d >= 200)
        bits |= 0x4000;
    // A touch by an outfield player of the conceding side that was not judged an own goal.
    if (last_toucher && last_toucher->team == conceders && !last_toucher->is_goalkeeper())
        bits |= 0x10000;
    if (balls[0] && balls[0]->post_side)
        bits |= 0x20000;
    // The goal was worth more to the side than to the scorer. The incident stores only the larger
    // of the two values, so this bit tells which one it was.
    if (scorer_value < side_value)
        bits |= 0x200000;
    return bits;
}

// Decides between own goal and shooter's goal once the last touch is known to be the conceding
// side's; the caller checks the team. Because a missing shooter gives true, a false answer
// guarantees that there is a shooter to credit. The ball must exist.
bool MATCH::is_own_goal_by(const MATCH_PLAYER &toucher) const
{
    const MATCH_BALL &ball = *balls[0];
    if (!shooter)
        return true;
    // A rebound off the frame, or a shot long gone before the defender's touch, is his.
    if (rebound_kick_tick >= 0) {
        // The order has to be kick, frame, then the start of the ball's present path. A frame hit
        // after that start belongs to the present path and does not make it an own goal.
        if (rebound_kick_tick < rebound_frame_tick && rebound_frame_tick < ball.plot_start_tick)
            return true;
        // The better the shot, the sooner it counts as over: quality 700 gives k = 1 and a limit
        // of 8 ticks, 350 gives 6 - 3 = 3 and 24 ticks, and anything below 300 is held at 4, so 32
        // ticks.
        const int32_t k = std::clamp(6 - shot.quality / 100, 1, 4);
        if (rebound_kick_tick < ball.plot_start_tick - 8 * k)
            return true;
    }
    // Otherwise the touch must have changed the shot clearly: turned it by more than 45 degrees
    // and left the ball more than two yards from the aim. Both are needed, and a goalkeeper's
    // touch leaves the goal with the shooter.
    return get_angle_difference(shot.direction, ball.kick_direction) > 45 &&
           get_distance(ball_x, ball_y, shot.aim_x, shot.aim_y) > 20 && !toucher.is_goalkeeper() &&
           toucher.current.action != 709;
}

// Entry point for both engines. It returns whether the scoring side is now ahead, with away goals
// settling a level total; a bad side number or a missing team gives false before anything is
// changed.
bool MATCH::book_goal(int32_t scoring_side, bool disallowed)
{
    if (scoring_side != 0 && scoring_side != 1)
        return false;
    MATCH_TEAM *scorers = teams[scoring_side];
    MATCH_TEAM *conceders = teams[1 - scoring_side];
    if (!scorers || !conceders)
        return false;
    // The values are worked out before add_goal, so they are taken ahead of the goal being
    // counted. The quick simulation leaves them unfilled and does not read them.
    GOAL_VALUES values;
    if (!quick_simulation)
        get_goal_values(scoring_side, values.side, values.scorer, values.maker, values.decisive, whole_shot_values);
    if (!disallowed) {
        if (MATCH_PLAYER *keeper = conceders->get_goalkeeper(); keeper && keeper->match_stats)
            ++keeper->match_stats->goals_conceded;
        scorers->change_ratings_all(team_goal_rating);
        conceders->change_ratings_all(-team_goal_rating);
        // The player in the first squad slot loses this in addition to the team's deduction above.
        if (MATCH_PLAYER *first = conceders->squad[0])
            first->add_rating(-first_slot_rating);
    }
    // Must come before the totals are read: the lead, the away goals test and later
    // comment_on_situation all expect a score that includes this goal.
    scorers->add_goal();

    const int32_t own = get_total(scoring_side);
    const int32_t other = get_total(1 - scoring_side);
    const int32_t favourite = get_away_goals_favourite(match_rules::away_goals_after_normal_time |
                                                       match_rules::away_goals_after_extra_time);
    // At 2-2 with side 0 the favourite, a goal by side 0 returns true, while one by side 1 returns
    // false and sets behind_on_away_goals. When neither side is the favourite, a level score gives
    // false for both.
    const bool leads = own > other || (own == other && favourite == scoring_side);
    values.behind_on_away_goals = own == other && favourite == 1 - scoring_side;
    if (!quick_simulation) {
        book_full_goal(*scorers, disallowed, values);
        return leads;
    }
    // In the quick simulation a disallowed goal ends here: no scorer, log entry, incident or
    // assist.
    if (disallowed)
        return leads;
    MATCH_PLAYER *scorer = shooter;
    // Drawn even when there is no scorer, since the kind is also needed for the log and the
    // incident.
    const bool penalty = random.get_number(penalty_chance) == 0;
    const uint8_t kind = penalty ? penalty_goal_incident : goal_incident;
    // Stays -1 without a scorer. The goal log gets it as it is; the incident gets it as an
    // unsigned byte, 255, the same mark the full engine uses for no player.
    int32_t scorer_index = -1;
    if (scorer) {
        scorer_index = scorer->team_list_index;
        if (MATCH_PLAYER_STATS *record = scorer->match_stats) {
            ++record->goals;
            if (penalty) {
                ++record->penalties_taken;
                ++record->penalties_scored;
            }
        }
        scorer->add_rating(penalty ? penalty_goal_rating : goal_rating);
    }
    scorers->log_goal(ticks_per_minute * quick_minute, scorer_index, kind);
    if (stats)
        stats->add_incident(static_cast<uint8_t>(scoring_side), static_cast<uint8_t>(scorer_index), kind,
                            static_cast<uint8_t>(get_minute(clock)), ticks_per_minute * quick_minute, -1, -1);
    if (assist_maker) {
        assist_maker->add_rating(assist_rating);
        if (assist_maker->match_stats)
            ++assist_maker->match_stats->assists;
    }
    return leads;
}

// The full engine's goal from step 4 on. A disallowed goal is commented on like one that
// stands, but after each of its events the commentary may break off (a draw below 4
// giving 0), and it books no statistic, rating, incident or morale.
void MATCH::book_full_goal(MATCH_TEAM &scorers, bool disallowed, const GOAL_VALUES &values)
{
    MATCH_TEAM &conceders = *scorers.other_side;
    const MATCH_BALL &ball = *balls[0];
    const bool stands = !disallowed;
    const uint8_t scoring_side = scorers.is_away;
    const uint8_t minute = static_cast<uint8_t>(get_minute(clock));
    // Shared by all steps and passed by reference to the three comment methods. It can only become
    // true for a disallowed goal.
    bool stopped = false;
    // After each event of a disallowed goal: whether its commentary goes on.
    const auto goes_on = [&] {
        // The tests before the draw keep a goal that stands from using up a random number here;
        // for such a goal the answer is always true.
        if (disallowed && !stopped && random.get_number(4) == 0)
            stopped = true;
        return !stopped;
    };
    // Files under the scoring side and does nothing for a disallowed goal, so callers need not
    // test for that. A null player is stored as 255.
    const auto incident = [&](const MATCH_PLAYER *player, uint8_t kind, int32_t value_1, int32_t value_2) {
        if (stands && stats)
            stats->add_incident(scoring_side, player ? player->team_list_index : 255, kind, minute, now, value_1,
                                value_2);
    };

    // 4. Where the goal came from.
    if (stands) {
        MATCH_TEAM_STATS *record = scorers.team_stats;
        // Tested first so that a direct free kick is not counted again among the goals from free
        // kicks. The check for the record sits inside, or a missing record would send the goal on
        // to the restart test.
        if (shooter && shot.kind == 304) {
            if (record)
                ++record->direct_free_kick_goals;
        } else if (last_restart_side == &scorers && last_restart_hold_tick > now - 80 && record) {
            if (last_restart_kind == restart_kinds::corner)
                ++record->goals_from_corners;
            else if (last_restart_kind >= 8 && last_restart_kind <= 12)
                ++record->goals_from_free_kicks;
        }
        scorers.raise_event(8191, 0, 0);
    }

    // 5. The scorer.
    MATCH_PLAYER *s = shooter;
    MATCH_PLAYER *l = last_toucher;
    MATCH_PLAYER *scorer = nullptr;
    MATCH_PLAYER *own_goal_by = nullptr;
    bool deflected = false;
    // The last touch decides. By the conceding side, it is an own goal or the shooter's; by a
    // team-mate of the shooter, that player scores and the shooter becomes the assist maker,
    // replacing any earlier one; otherwise the toucher scores, or the shooter if no touch is
    // known.
    if (l && l->team == &conceders) {
        if (is_own_goal_by(*l))
            own_goal_by = l;
        else
            scorer = s;
    } else if (l && s && s != l) {
        scorer = l;
        deflected = true;
        assist_maker = s;
    } else {
        scorer = l ? l : s;
    }
    // Cleared first so that the scorer of an earlier goal is not commented on. It stays null for
    // own goals and for goals without a shooter, which skips steps 8 and 9.
    credited_scorer = nullptr;
    const int32_t yards = in_yards_to_five(shot.distance);
    const bool kicked = !shot.header && !is_volley_or_header_kind(shot.kind);
    if (own_goal_by) {
        MATCH_PLAYER &o = *own_goal_by;
        o.involved = 1;
        if (stands) {
            o.add_rating(-goal_rating);
            scorers.log_goal(clock, -o.team_list_index, own_goal_incident);
            o.raise_event(8143, 0, 0);
            // The player who set up the shot still gets his rating, but the assist in the
            // statistics goes to the shooter. Clearing assist_maker keeps step 6 from rewarding
            // him a second time.
            if (s) {
                if (assist_maker) {
                    assist_maker->add_rating(assist_rating);
                    if (last_set_piece_kind >= 0)
                        ++assist_maker->set_piece_assists;
                    assist_maker = nullptr;
                }
                if (s->match_stats)
                    ++s->match_stats->assists;
                s->involved = 1;
            }
            // Written out instead of using the helper above because an own goal is filed under the
            // conceding side, the side of the player it names.
            if (stats)
                stats->add_incident(conceders.is_away, o.team_list_index, own_goal_incident, minute, now, -1, -1);
        } else {
            o.raise_event(8442, 0, 0);
            // The answer can be dropped in this step: stopped is tested once after the scorer has
            // been dealt with.
            goes_on();
        }
    } else if (scorer && s) {
        credited_scorer = scorer;
        scorer->involved = 1;
        if (stands) {
            MATCH_PLAYER_STATS *record = scorer->match_stats;
            if (record)
                ++record->goals;
            // A penalty is entered for the player and for his team, and earns 700 points in place
            // of 750.
            if (is_penalty_kind(shot.kind)) {
                if (record) {
                    ++record->penalties_taken;
                    ++record->penalties_scored;
                }
                if (MATCH_TEAM_STATS *side_record = scorers.team_stats) {
                    ++side_record->penalties_taken;
                    ++side_record->penalties_scored;
                }
                scorer->add_rating(penalty_goal_rating);
                scorer->record_action(24);
                scorers.log_goal(clock, scorer->team_list_index, penalty_goal_incident);
            } else {
                scorer->add_rating(goal_rating);
                scorer->record_action(5);
                scorers.log_goal(clock, scorer->team_list_index, goal_incident);
            }
            scorer->raise_event(8142, 0, 0);
        } else {
            scorer->raise_event(8441, 0, 0);
            goes_on();
        }
        // The distance the goal was scored from; a disallowed goal's lowest mark is lower.
        const int32_t d = shot.distance;
        int32_t event_id = 0;
        // A deflected header or volley gets no distance comment at all; a deflected kick does.
        if (!deflected || kicked) {
            if (d > 350)
                event_id = 8097;
            else if (d > 250)
                event_id = 8096;
            else if (deflected || disallowed ? d > 180 : (d >= 200 && shot.kind != 310 && kicked))
                event_id = 8095;
        }
        if (event_id != 0 && !stopped) {
            scorer->raise_event(event_id, yards, 0);
            goes_on();
        }
        // After a deflection the shot's values and description belong to another player's kick, so
        // zeros are stored.
        if (deflected)
            incident(scorer, goal_incident, 0, 0);
        else
            incident(scorer, goal_incident, std::max(values.side, values.scorer),
                     static_cast<int32_t>(get_goal_description_bits(values.side, values.scorer, &conceders)));
    } else if (scorer) {
        if (stands) {
            if (MATCH_PLAYER_STATS *record = scorer->match_stats) {
                ++record->shots;
                ++record->shots_on_target;
                ++record->goals;
            }
            scorer->add_rating(goal_rating);
            scorer->record_action(5);
            scorer->raise_event(8468, 0, 0);
            scorers.log_goal(clock, scorer->team_list_index, goal_incident);
            incident(scorer, goal_incident, 0, static_cast<int32_t>(no_shot_bits));
        } else {
            scorer->raise_event(8469, 0, 0);
            goes_on();
        }
    }
    // Gathers up the break-offs of step 5; a goal that stands always passes.
    if (stopped)
        return;

    // 6. The maker.
    if (assist_maker) {
        assist_maker->involved = 1;
        if (stands) {
            assist_maker->add_rating(assist_rating);
            if (assist_maker->match_stats)
                ++assist_maker->match_stats->assists;
            if (last_set_piece_kind >= 0)
                ++assist_maker->set_piece_assists;
        }
    }

    // 7. In off the frame.
    if (ball.frame_hit_tick > ball.plot_start_tick) {
        scorers.raise_event(ball.post_side ? 8565 : 8566, 0, 0);
        if (!goes_on())
            return;
    }

    // Each method is called only if the commentary is still going, and answers false only for a
    // disallowed goal.
    if (credited_scorer && !comment_on_tallies(*credited_scorer, disallowed, stopped))
        return;
    if (credited_scorer && !comment_on_importance(*credited_scorer, scorers, disallowed, stopped, values))
        return;
    if (!comment_on_situation(scorers, disallowed, stopped, values.behind_on_away_goals))
        return;

    // 11. The goalkeeper beaten: far off his line, or too late to react.
    MATCH_PLAYER *keeper = conceders.get_goalkeeper();
    if (!keeper)
        return;
    bool blamed = false;
    // A goalkeeper who touched the ball last, stood within five yards of the kick or made a save
    // in the last 16 ticks is not judged on his position.
    if (keeper != last_toucher && get_distance(keeper->x, keeper->y, ball.kick_x, ball.kick_y) > 50 &&
        now - keeper->last_save_tick > 16) {
        // Both directions start at the kick point, so their difference is how far the goalkeeper
        // stood off the line to the middle of his goal. At 40 degrees he loses 800 points; up to
        // 25 he loses nothing.
        const int16_t to_keeper = get_direction(ball.kick_x, ball.kick_y, keeper->x, keeper->y);
        const int16_t to_goal =
            get_direction(ball.kick_x, ball.kick_y, stadium->centre_x, keeper->get_defended_goal_line());
        const int32_t angle = get_angle_difference(to_keeper, to_goal);
        if (angle > 25) {
            blamed = true;
            if (stands)
                keeper->add_rating(-20 * angle);
            keeper->raise_event(8161, 0, 0);
            goes_on();
        }
    }
    // Only one of the two comments is made. This one needs a shot from 12 yards or more and no
    // reaction since the ball's present path began.
    if (!blamed && keeper->last_reaction_tick <= ball.plot_start_tick && shot.distance >= 120) {
        keeper->raise_event(8405, 0, 0);
        goes_on();
    }
}

// 8. The scorer's tallies: a first goal, a hat-trick, round numbers for his club, league,
// competition and country.
bool MATCH::comment_on_tallies(MATCH_PLAYER &scorer, bool disallowed, bool &stopped)
{
    const bool stands = !disallowed;
    // A goal that stands is already in the statistics, a disallowed one is not; the added 1 makes
    // both count the goal being commented on.
    const int32_t g = (scorer.match_stats ? scorer.match_stats->goals : 0) + (disallowed ? 1 : 0);
    const int32_t *t = scorer.goal_tallies;
    const int32_t p = t[tallies::season];
    const int32_t c = t[tallies::club] + g;
    const int32_t l = t[tallies::league] + g;
    const int32_t k = t[tallies::competition] + g;
    const int32_t i = t[tallies::country] + g;
    const bool national = scorer.team && scorer.team->national_side;
    int32_t event_id = 0;
    int32_t number = 0;
    uint8_t kind = 0;
    int32_t value = -1;
    // The first matching branch wins, so one goal marks one milestone and the order sets the
    // priority. With no season goals and 99 for the club, the next is announced as the first of
    // the season, not the hundredth; with 5 and 98, a second goal today makes c = 100 and gives
    // 8202.
    if (p == 0 && g == 1) {
        event_id = scorer.decides_reaction_event(&scorer, scorer.side, 8630) ? 8630 : 8208;
        kind = 24;
    } else if (p == 0 && g == 3) {
        event_id = 8209;
        kind = 25;
    } else if (c == 1) {
        if (national) {
            event_id = 8203;
            number = 1;
            kind = 19;
            value = 1;
        } else {
            event_id = 8207;
            kind = 23;
        }
    } else if (k == 1) {
        event_id = 8210;
        kind = 26;
    } else if (national && c % 10 == 0) {
        event_id = 8203;
        number = value = c;
        kind = 19;
    } else if (c == 50 || c % 100 == 0) {
        event_id = 8202;
        number = value = c;
        kind = 18;
    } else if (t[tallies::league] != t[tallies::club] && (l == 50 || l % 100 == 0)) {
        event_id = 8204;
        number = value = l;
        kind = 20;
    } else if (t[tallies::league] != t[tallies::competition] && k % 100 == 0) {
        event_id = 8205;
        number = value = k;
        kind = 21;
    } else if (i == 1 || i % 5 == 0) {
        event_id = 8206;
        number = value = i;
        kind = 22;
    } else if (g == 3) {
        event_id = 8149;
        kind = 17;
    }
    // Milestones without a number send 0 with the event but -1 with the incident.
    if (event_id != 0) {
        scorer.raise_event(event_id, number, 0);
        if (stands && stats)
            stats->add_incident(scorer.side, scorer.team_list_index, kind, static_cast<uint8_t>(get_minute(clock)),
                                now, value, -1);
    }
    // Drawn for every disallowed goal, even when no milestone was found.
    if (disallowed && random.get_number(4) == 0)
        stopped = true;
    return !stopped;
}

// 9. How much the goal means: a decisive one, or by the side's and the scorer's values.
bool MATCH::comment_on_importance(MATCH_PLAYER &scorer, MATCH_TEAM &scorers, bool disallowed, bool &stopped,
                                  const GOAL_VALUES &values)
{
    const bool stands = !disallowed;
    // Withholds points for a disallowed goal, while the events below are raised in either case.
    const auto rate = [&](MATCH_PLAYER &player, int32_t points) {
        if (stands)
            player.add_rating(points);
    };
    const auto say = [&](MATCH_PLAYER &player, int32_t event_id, int32_t number) {
        player.raise_event(event_id, number, 0);
        if (disallowed && random.get_number(4) == 0)
            stopped = true;
        return !stopped;
    };
    // A decisive goal goes first and ignores these two. Otherwise the scorer's value sets the
    // points, 1000 when high and 500 when notable, and the pair picks the event: side 5200 with
    // scorer 3400 gives 500 and 8212, side 2500 with scorer 6000 gives 1000 and 8219.
    const int32_t i1 = values.side;
    const int32_t i2 = values.scorer;
    bool goes_on = true;
    if (values.decisive) {
        rate(scorer, decisive_rating);
        const int32_t chances = scorer.recent_chances;
        const int32_t yards = in_yards_to_five(shot.distance);
        // Under three recent chances the number is left out of the incident and -1 stored; from
        // three on it is kept, under another kind and event.
        const bool few = chances < 3;
        goes_on = say(scorer, few ? 8218 : 8687, chances);
        if (stands && stats)
            stats->add_incident(scorer.side, scorer.team_list_index, few ? 10 : 9,
                                static_cast<uint8_t>(get_minute(clock)), now, yards, few ? -1 : chances);
    } else if (i1 > high_value) {
        if (i2 > high_value) {
            rate(scorer, big_goal_rating);
            goes_on = say(scorer, 8211, 0);
        } else if (i2 > notable_value) {
            rate(scorer, good_goal_rating);
            goes_on = say(scorer, 8212, 0);
        } else {
            goes_on = say(scorer, 8217, 0);
        }
    } else if (i2 > high_value) {
        rate(scorer, big_goal_rating);
        goes_on = say(scorer, i1 <= notable_value ? 8219 : 8213, 0);
    } else if (i1 > notable_value) {
        if (i2 > notable_value) {
            rate(scorer, good_goal_rating);
            goes_on = say(scorer, 8214, 0);
        } else {
            goes_on = say(scorer, scorers.in_possession ? 8685 : 8215, 0);
        }
    } else if (i2 > notable_value) {
        rate(scorer, good_goal_rating);
        goes_on = say(scorer, 8216, 0);
    } else if (scorers.in_possession) {
        goes_on = say(scorer, 8684, 0);
    }
    if (!goes_on)
        return false;
    // Comes on top of the 300 points of step 6, so the maker of a notable goal that stands gets
    // 800 from the two steps.
    if (assist_maker && values.maker > notable_value) {
        rate(*assist_maker, maker_rating);
        return say(*assist_maker, 8686, 0);
    }
    return true;
}

// 10. What the goal does to the match: a late winner or equaliser, a two-goal cushion, a
// goal back, a golden goal.
bool MATCH::comment_on_situation(MATCH_TEAM &scorers, bool disallowed, bool &stopped, bool behind_on_away_goals)
{
    const bool stands = !disallowed;
    MATCH_TEAM &conceders = *scorers.other_side;
    int32_t event_id = 0;
    int32_t number = 0;
    int32_t incident_kind = -1;
    // The conceding side's morale change: a draw below 300 on top of the base, or a fixed one.
    int32_t morale_base = -1;
    // At most one of this and morale_base is set; -1 means unset, and with both unset the
    // conceding side's morale is left alone.
    int32_t fixed_morale = -1;
    if (state_flags & match_states::golden_goal) {
        event_id = 8148;
        incident_kind = 11;
    } else {
        // The difference includes the goal just scored: 0 means this goal levelled the totals, -1
        // that the side is still one behind.
        const int32_t d = get_total(scorers.is_away) - get_total(conceders.is_away);
        const int32_t p = get_total(scorers.is_away);
        const bool a = behind_on_away_goals;
        const int32_t m = get_minute(clock);
        const int32_t ml = std::max(0, get_minutes_remaining());
        const bool second_half_normal =
            (state_flags & match_states::normal_time) && (state_flags & match_states::second_half);
        const bool not_first_leg = tie_kind != tie_kinds::first_leg;
        if (not_first_leg && d == 2 && m >= 70 && (second_half_normal || m >= 106)) {
            event_id = 8146;
            morale_base = 100;
        } else if (not_first_leg && (d == 1 || a) && ((m >= 80 && second_half_normal) || m >= 110)) {
            event_id = 8147;
            incident_kind = 35;
            morale_base = 200;
        } else if (tie_kind == tie_kinds::single && d == 0 && !a && m >= 70) {
            const bool late = ml <= 5;
            if (scorers.players_on_pitch < conceders.players_on_pitch) {
                event_id = late ? 8153 : 8151;
                number = scorers.players_on_pitch;
            } else {
                event_id = late ? 8152 : 8150;
            }
            if (late)
                incident_kind = 34;
            morale_base = 200;
        } else if (not_first_leg && (d == -1 || d == -2) &&
                   (ml <= 10 || (ml <= 20 && p == 1) || (ml <= 30 && p == 1 && d == -2))) {
            event_id = ml <= 5 ? 8155 : 8154;
        } else if (a) {
            event_id = 8156;
            fixed_morale = 130;
        }
    }
    if (event_id != 0) {
        scorers.raise_event(event_id, number, 0);
        if (stands) {
            if (incident_kind >= 0 && stats) {
                // Null after an own goal or one without a shooter; the incident then names no
                // player but still belongs to the scoring side.
                const MATCH_PLAYER *by = credited_scorer;
                stats->add_incident(scorers.is_away, by ? by->team_list_index : 255,
                                    static_cast<uint8_t>(incident_kind), static_cast<uint8_t>(get_minute(clock)), now,
                                    -1, -1);
            }
            // A base of 200 gives 200 to 499. The fixed change below takes no random number.
            if (morale_base >= 0)
                conceders.spread_percentage(random.get_number(300) + morale_base, nullptr);
            else if (fixed_morale >= 0)
                conceders.spread_percentage(fixed_morale, nullptr);
        }
    }
    if (disallowed && random.get_number(4) == 0)
        stopped = true;
    return !stopped;
}
