// What every association's rules build the same way: a league stage's settings from a
// description of the league, the play-off stage a league adds after its table, the start
// of a cup stage's settings, the mixing of a team list, the round-date template and the
// filling of a competition's entrants.
#pragma once

#include "foundation/array.h"

#include <cstdint>
#include <vector>

class ACTUAL_COMP;
class CUP_ROUND;
class CUP_SETTINGS;
class LEAGUE_SETTINGS;
class LEAGUE_STAGE;
class STAGE;
class TEAM;

namespace association_recipes {

// Every date of an association's rules is given in the season 2000-01.
constexpr uint16_t template_year = 2000;
// The stage a league's play-off places lead to.
constexpr int32_t playoff_stage_name_id = 21;
// The stage a league's play-out places lead to.
constexpr int32_t playout_stage_name_id = 24;
// The competition that holds each association's clubs outside its leagues.
constexpr int32_t non_league_pool_id = 1301432;

// Weekdays 1 Sunday to 7 Saturday, 0 none; months 0 January to 11 December.
struct TEMPLATE_DAY
{
    int8_t weekday;
    int8_t day;
    int8_t month;
};

struct KICK_OFF_SLOT
{
    int8_t weekday;
    // HHMM; -1 the rule group's time for the weekday.
    int16_t hhmm;
};

// A round on a fixed day of the year, moved to the nearest such weekday (0 none).
struct FIXED_ROUND
{
    int8_t day;
    int8_t month;
    int16_t hhmm;
    // 1 Sunday to 7 Saturday: the day moves to the nearest such weekday; 0 keeps it.
    int8_t weekday = 0;
};

struct TV_SLOT
{
    int8_t round_weekday;
    int8_t matches;
    int16_t kick_off;
    int8_t target_weekday;
    uint8_t mark;
    uint8_t choice;
};

// A spell without rounds, between its two days.
struct BREAK_SPELL
{
    TEMPLATE_DAY first;
    TEMPLATE_DAY last;
};

// One league of an association: a double round robin whose places send teams up, down
// or to its play-off.
struct LEAGUE_RECIPE
{
    int16_t default_teams;
    // The tie-breaks after points, in order; 255 ends the list.
    uint8_t tie_rules[3];
    uint8_t settling_flags;
    uint8_t promotion_places;
    uint8_t playoff_places;
    uint8_t relegation_places;
    // -1: none.
    int32_t promoted_to;
    int32_t relegated_to;
    bool with_playoff;
    // The play-off action comes after the promotion and relegation, not before them.
    bool playoff_action_last;
    TEMPLATE_DAY first_round;
    TEMPLATE_DAY last_round;
    const KICK_OFF_SLOT *kick_offs;
    int32_t kick_off_count;
    const FIXED_ROUND *fixed_rounds;
    int32_t fixed_round_count;
    const TV_SLOT *tv_slots;
    int32_t tv_slot_count;
    // How the rounds avoid the dates other competitions keep free: 0 not at all, 1 as usual.
    uint8_t reserved_date_mode = 1;
    // A winter break between the two days (a month of -1: none).
    TEMPLATE_DAY break_first = {0, 0, -1};
    TEMPLATE_DAY break_last = {0, 0, -1};
    // The final match dates kept free of televised moves; -1 keeps the settings' own.
    int8_t final_dates_left_out = -1;
    uint8_t substitution_rule = 1;
    // Spells without rounds beside the winter break.
    const BREAK_SPELL *further_breaks = nullptr;
    int32_t further_break_count = 0;
    // How often each pair meets.
    uint8_t meetings = 2;
    // Places below the safe ones sent to a play-off (a play-out with the flag below).
    uint8_t lower_playoff_places = 0;
    // The fate code the play-off places leave with.
    uint8_t playoff_fate_code = 2;
    uint8_t fixed_round_order = 0;
    // Every date in the template year itself, for a season played within a calendar year.
    bool calendar_year = false;
    // The lower play-off places go to a play-out, which comes before the play-off among the
    // fate actions.
    bool with_playout = false;
};

// The year of a template-season date in that month (0 January): July on lies in the
// template year, earlier months in the year after.
uint16_t template_year_of(int32_t month);

// A competition's season window from the first month (0 January) of its year to June of
// the next.
void set_window_to_june(uint8_t first_month, uint8_t &start_month, int8_t &start_offset, uint8_t &end_month,
                        int8_t &end_offset);

// The year of the game's current date; 0 without a database.
uint16_t current_year();

// The league table, stage 0, of every club the competition holds, in list order.
void add_league_table(ACTUAL_COMP &comp);

// The competition's stage 0 as a finished league table; none otherwise.
LEAGUE_STAGE *find_finished_table(const ACTUAL_COMP &comp);

// The league stage's settings with its places, fate actions and match dates laid out for
// the competition's season. A count of -1 takes the league's own, written back.
LEAGUE_SETTINGS *build_league_settings(ACTUAL_COMP &comp, const LEAGUE_RECIPE &recipe, int16_t &team_count);

// A cup stage's settings with its name and team count; -1 takes the default, written back.
CUP_SETTINGS *start_cup_settings(int32_t stage_name_id, int16_t default_teams, int16_t &team_count);

// After the league table (stage 0, the competition's only stage) has finished: the teams
// its places send to the play-off become cup stage 1, drawn first against fourth and
// second against third, and with the play-out those sent to it cup stage 2, drawn alike.
// Nothing otherwise, nor a second time.
void add_playoff_stage(ACTUAL_COMP &comp, STAGE *finished, bool with_playout = false);

// The entrants of a stage of that many teams: a team listed twice keeps its first place,
// the list is cut to the count, and a shortfall is made up by the best first teams of
// the association's pool not yet listed, with a warning naming the competition and the
// count it found. Answers the count.
int16_t complete_entrants(ACTUAL_COMP &comp, ARRAY<TEAM *, int16_t> &teams, int32_t wanted);

// A seed pair per team for a cup stage: the level of the team's division first (20 for a
// team without one), the second byte 0, so the stage keeps the list's order.
void set_cup_seeds_by_level(const ARRAY<TEAM *, int16_t> &teams, std::vector<uint8_t> &seeds);

// A super cup needs two different clubs: without them it warns, is not played this season
// and completes without a winner. False then.
bool check_super_cup_entrants(ACTUAL_COMP &comp, ARRAY<TEAM *, int16_t> &teams);

// One entry of a competition's round-date template, dated in the template season.
struct ROUND_DATE
{
    int16_t hhmm;
    int8_t weekday;
    int8_t day;
    int8_t month;
    int32_t round_id;
    // -1 a single match.
    int8_t part;
    uint8_t venue_code;
    // The league levels kept free of it: 255 from the top, -1 to the bottom.
    uint8_t first_level;
    int8_t last_level;
};

// With calendar_year every date lies in the template year itself.
void add_round_date_template(ACTUAL_COMP &comp, const ROUND_DATE *dates, int32_t count, bool calendar_year = false);

// Mixes the entries first..last (-1: the first, the last index; a last index beyond the
// list is the list's last) with a generator of its own.
void shuffle_range(ARRAY<TEAM *, int16_t> &teams, int32_t first, int32_t last);

// The first three of the league table of stage 0, as a league whose clubs go on into a
// play-off records its champion; false without such a stage.
bool table_top_three(const ACTUAL_COMP &comp, TEAM *&first, TEAM *&second, TEAM *&third);

// The round of that stage name on its round-date template's days, both legs' for a round
// of two, and at the home club's ground but for the final, at the national ground; then
// added to its settings.
void add_round_on_template_dates(CUP_ROUND &round, int32_t stage_name_id, int32_t final_stage_name_id);

// A super cup's pair as last season's records hold them: the cup's winner, then the
// league's champion; the cup's runner-up stands in for a winner who is the champion too,
// and a club no record names is left out.
void list_super_cup_pair(int32_t cup_id, int32_t league_id, ARRAY<TEAM *, int16_t> &teams);

} // namespace association_recipes
