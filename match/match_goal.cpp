// Booking a goal: the score, the conceding goalkeeper's record and the swing of the
// players' ratings, then who scored and who made it. The full engine's scorer rules (own
// goals, deflections, the goal's values and its commentary) need the shots the players'
// decisions record; the quick simulation's goal is its shooter's.
#include "match/match.h"
#include "match/match_player.h"
#include "match/match_stats.h"
#include "match/match_team.h"

namespace {

constexpr uint8_t goal_incident = 1;
constexpr uint8_t penalty_goal_incident = 3;
// One quick goal in thirty is a penalty.
constexpr int32_t penalty_chance = 30;
constexpr int32_t team_goal_rating = 200;
constexpr int32_t first_slot_rating = 500;
constexpr int32_t goal_rating = 750;
constexpr int32_t penalty_goal_rating = 700;
constexpr int32_t assist_rating = 300;
constexpr int32_t ticks_per_minute = 320;

} // namespace

bool MATCH::book_goal(int32_t scoring_side, bool disallowed)
{
    if (scoring_side != 0 && scoring_side != 1)
        return false;
    MATCH_TEAM *scorers = teams[scoring_side];
    MATCH_TEAM *conceders = teams[1 - scoring_side];
    if (!scorers || !conceders)
        return false;
    if (!disallowed) {
        if (MATCH_PLAYER *keeper = conceders->get_goalkeeper(); keeper && keeper->match_stats)
            ++keeper->match_stats->goals_conceded;
        scorers->change_ratings_all(team_goal_rating);
        conceders->change_ratings_all(-team_goal_rating);
        if (MATCH_PLAYER *first = conceders->squad[0])
            first->add_rating(-first_slot_rating);
    }
    scorers->add_goal();

    const int32_t own = get_total(scoring_side);
    const int32_t other = get_total(1 - scoring_side);
    const bool leads = own > other || (own == other && get_away_goals_favourite(match_rules::away_goals_after_normal_time |
                                                                                match_rules::away_goals_after_extra_time) ==
                                                           scoring_side);
    if (!quick_simulation || disallowed)
        return leads;

    MATCH_PLAYER *scorer = shooter;
    const bool penalty = random.get_number(penalty_chance) == 0;
    const uint8_t kind = penalty ? penalty_goal_incident : goal_incident;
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
