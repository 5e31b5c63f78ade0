// The divisions each association plays, with the clubs each holds in a season and the
// places its table gives up and down, the check of a season's roll against them, and the
// watch that runs that check at every roll of a headless run.
#pragma once

#include "foundation/qv_date.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CONTINENTAL_CUP_SEEDING;
class RULE_GROUP;
class TEAM;

// A division whose places the ranking by points averaged over seasons decides.
constexpr int8_t by_average = -1;

// The competition no league of a nation holds: clubs that left the leagues wait there.
constexpr int32_t non_league_pool = 1301432;

// Clubs going one way out of a table: those on the first (or last) `straight` places go,
// and of the clubs on the `play_off` places next to them between `fewest` and `most` go
// too. With `swaps` the play-off is a tie against the division the clubs go to, so as many
// go one way as come the other.
// With `kept` above 0 every club below the first `kept` places goes straight, however many
// the table holds.
struct DIVISION_MOVE
{
    int32_t to;
    int16_t straight;
    int16_t play_off;
    int16_t fewest;
    int16_t most;
    bool swaps;
    int16_t kept;
};

// A played division (a regional one by its own id) in the seasons from `first_year` to
// `last_year`: the clubs it holds (from `clubs` to `most_clubs`, or exactly `clubs`) and
// where its table sends them.
struct DIVISION_PLACES
{
    const char *code;
    int32_t id;
    uint16_t first_year;
    uint16_t last_year;
    int16_t clubs;
    DIVISION_MOVE up;
    DIVISION_MOVE down;
    int16_t most_clubs = 0;
    // The stage whose table decides the places (a division played in several stages), or
    // by_average for the ranking by points averaged over seasons.
    int8_t table_stage = 0;
};

// The row of a division for a season year, none when the table has none.
const DIVISION_PLACES *division_places(int32_t id, uint16_t season_year);

// The rows of an association.
std::vector<const DIVISION_PLACES *> association_places(const std::string &code);

// The played division a club is in, its parent's when it plays in a regional part of one
// (none: -1).
int32_t division_of(const TEAM *team);

// What an association's season looked like just before its roll, and after it, the
// check that every division holds its count, exactly the clubs its table sent up and down
// have moved, vacancies were filled from the division below, the levels below that are
// not played or the pool, and no club is lost, in two tables or left in a divided level
// outside its regions.
class ROLL_SNAPSHOT
{
public:
    // While every league of the group is complete; false (nothing taken) while one is not.
    // Asking marks a league complete, as the game's own roll does.
    bool take_before(const std::string &code, RULE_GROUP *group);
    // The same without asking: only read, for a watch that must not change the game.
    // False when the group has no active league.
    bool take(const std::string &code, RULE_GROUP *group);
    bool taken() const { return season_year != 0; }
    uint16_t get_season_year() const { return season_year; }

    // After the roll, once the new season's tables exist: each failed check's text, none
    // when the roll moved the clubs as the tables say.
    std::vector<std::string> check_after(const std::string &code, RULE_GROUP *group) const;

    // True once every division of the association that the game plays has a table.
    static bool tables_ready(const std::string &code, uint16_t season_year);

private:
    uint16_t season_year = 0;
    std::map<TEAM *, int32_t> divisions;
    // The divisions whose ties on points for a place a play-off settles.
    std::set<int32_t> tie_play_offs;
    // Team, division joined (its parent when it has one).
    std::vector<std::pair<TEAM *, int32_t>> moves;
    std::set<int32_t> leagues;
    // Each division's final table, in order: club and points.
    std::map<int32_t, std::vector<std::pair<TEAM *, int32_t>>> tables;
    // The clubs each division's period tables sent to the promotion play-off.
    std::map<int32_t, std::set<const TEAM *>> period_play_offs;
};

// Watches every association with division tables through a run: each day on which its
// roll may fall it takes the association's tables; at the roll it looks for fixtures of
// the season left unplayed, and once the new tables exist it checks the roll. The game is
// only read.
class DIVISION_WATCH
{
public:
    // No association goes longer than this between two rolls, or from the game's start
    // (the season's start day for a game made in its pre-season) to its first: a season
    // is a year, and a roll waits at most a few weeks for its leagues (a choice).
    static constexpr int32_t most_days_between_rolls = 400;

    // Between the driver's commands, while a game is in progress, with the reports the
    // run has captured so far: a European competition not played in its season fails, and
    // so does an association whose champion has no place in the Champions Cup once the
    // places of the next European season have been given out, in July, or once its league
    // has named the clubs for the places it held; a place still held in September fails.
    void watch(const std::vector<std::string> &reports);
    // At a day's first slot of the clock, before the rule groups play it: an association
    // whose roll falls in that slot (its season's first day, or a day its roll waits for
    // its leagues) has its tables taken afresh, with every result played since the last
    // pass. A step of the clock can run from the evening's last match into the roll.
    void watch_day_start();

    // Each failed check, "CODE YEAR: text".
    const std::vector<std::string> &get_failures() const { return failures; }
    int32_t get_checked() const { return checked; }
    // The European seasons whose competitions were checked at their roll.
    int32_t get_europe_checked() const { return europe.checked; }
    // The associations' champions whose European places were checked.
    int32_t get_places_checked() const { return places_checked; }
    // The rolls checked by association, "ENG 3, SCO 3, ...".
    std::string describe_checked() const;

private:
    struct ASSOCIATION
    {
        RULE_GROUP *group = nullptr;
        // The top league's season year at the last watch.
        int32_t season = -1;
        ROLL_SNAPSHOT before;
        // The season year whose roll waits for the new tables, and the days waited.
        int32_t due = -1;
        int32_t waited = 0;
        // The days the roll has been pending.
        int32_t pending = 0;
        int32_t checked = 0;
        // The day of the last roll (before the first, the first day watched or the season
        // start day of its pre-season), and whether the wait since it has been failed.
        QV_SHORT_DATE last_roll;
        bool last_roll_known = false;
        bool wait_failed = false;
        // The first day watched, the last year whose European places were checked, and the
        // last year in which they were still held in July.
        int64_t first_day = -1;
        int32_t places_checked = -1;
        int32_t places_waited = -1;
    };
    // The European club competitions: each must have been played when their season rolls.
    struct EUROPE
    {
        RULE_GROUP *group = nullptr;
        int32_t season = -1;
        // The competitions and whether each had its stages, at the last watch before the
        // roll.
        std::vector<std::pair<std::string, bool>> played;
        int32_t checked = 0;
    };

    void watch_association(const std::string &code, ASSOCIATION &association, bool roll_may_fall, bool new_day);
    void watch_rolls_waited(const std::string &code, ASSOCIATION &association, const QV_SHORT_DATE &today,
                            int16_t season_start_day);
    void watch_europe(RULE_GROUP *group, bool roll_may_fall);
    void take_europe(const CONTINENTAL_CUP_SEEDING &seeding);
    void watch_champion_place(const std::string &code, ASSOCIATION &association, const QV_SHORT_DATE &today);
    void watch_reports(const std::vector<std::string> &reports);

    int64_t last_day = -1;
    std::map<std::string, ASSOCIATION> associations;
    EUROPE europe;
    size_t reports_read = 0;
    std::vector<std::string> failures;
    int32_t checked = 0;
    int32_t places_checked = 0;
};
