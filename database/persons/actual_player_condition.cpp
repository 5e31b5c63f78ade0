// A real player's physical state follows the days that have passed whenever it is read:
// no daily pass goes over every player. Each elapsed day was one of rest, light training
// or full training, by his injury's phases or his club's season; fatigue wears off and
// match fitness fades once the day he was last match-fit lies behind him.
#include "database/persons/actual_persons.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/player_injury.h"

#include <algorithm>
#include <cmath>

namespace {

// Approximate days count every year as 365 days.
constexpr int32_t most_days_applied = 210;
// A player whose update date lies ahead of today counts as long untouched.
constexpr int32_t unknown_days = 300;
// When no first-team fixture of the continental competition comes before the season's
// start, its training starts this long after the competition's.
constexpr int16_t continental_training_days = 28;
constexpr int16_t light_pre_season_days = 7;

enum SEGMENT_KIND : int8_t { rest = 0, light_training = 1, full_training = 2 };

struct SEGMENT
{
    SEGMENT_KIND kind;
    int32_t days;
};

// At most four kinds of day in one catch-up.
struct SEGMENTS
{
    void add(SEGMENT_KIND kind, int32_t days)
    {
        if (days > 0 && count < 4)
            list[count++] = {kind, days};
    }
    SEGMENT list[4] = {};
    int32_t count = 0;
};

// A club's season as seen on one day, shared by all its players that day. It holds the
// club's address, so a new game or a load empties it before another club can take that
// address.
struct SEASON_CACHE
{
    const TEAM_CONTAINER *club = nullptr;
    uint32_t day = 0;
    QV_SHORT_DATE season_start;
    QV_SHORT_DATE previous_end;
    bool off_season = false;
};

SEASON_CACHE season_cache;

bool is_before_in_time(const QV_DATE &a, const QV_DATE &b)
{
    if (a.get_year() != b.get_year())
        return a.get_year() < b.get_year();
    if (a.get_day_of_year() != b.get_day_of_year())
        return a.get_day_of_year() < b.get_day_of_year();
    return a.get_slot() < b.get_slot();
}

const QV_SHORT_DATE &earlier_of(const QV_SHORT_DATE &a, const QV_SHORT_DATE &b)
{
    return b.is_before(a) ? b : a;
}

QV_SHORT_DATE days_after(const QV_SHORT_DATE &date, int32_t days)
{
    return date.add_days(int16_t(std::clamp<int32_t>(days, INT16_MIN, INT16_MAX)));
}

// A club whose first team plays a continental competition before its league starts
// trains from that competition's first fixture for it, or from four weeks after the
// competition's start.
void move_to_continental_start(const TEAM_CONTAINER &club, const QV_SHORT_DATE &today, QV_SHORT_DATE &season_start)
{
    if (!today.is_before(season_start))
        return;
    const CLUB *own = dynamic_cast<const CLUB *>(&club);
    auto *comp = own ? dynamic_cast<ACTUAL_COMP *>(own->get_continental_cup()) : nullptr;
    if (!comp || !comp->is_active(true))
        return;
    QV_SHORT_DATE comp_start;
    if (!comp->get_start_date(comp_start, -1) || !comp_start.is_before(season_start))
        return;
    QV_SHORT_DATE start = comp_start.add_days(continental_training_days);
    COMP_MANAGER *fixtures = get_comp_manager();
    if (const FIXTURE *first =
            fixtures ? fixtures->find_fixture(comp_start, season_start, club.get_first_team(), nullptr, comp, false)
                     : nullptr)
        start = QV_SHORT_DATE(first->date);
    if (start.is_before(season_start))
        season_start = start;
}

const SEASON_CACHE &get_club_season(const TEAM_CONTAINER &club, const QV_SHORT_DATE &today)
{
    if (season_cache.club == &club && season_cache.day == today.get_value())
        return season_cache;
    season_cache.club = &club;
    season_cache.day = today.get_value();
    club.get_season_start_date(season_cache.season_start);
    QV_SHORT_DATE end;
    club.get_season_end_date(end);
    season_cache.previous_end = QV_SHORT_DATE(end.get_day_of_year(), uint16_t(end.get_year() - 1));
    move_to_continental_start(club, today, season_cache.season_start);
    const int16_t day = today.get_day_of_year();
    season_cache.off_season =
        day > season_cache.previous_end.get_day_of_year() && day < season_cache.season_start.get_day_of_year();
    return season_cache;
}

// The elapsed days, counted back from today, divided by the injury's phases: full
// training after its end, light training before that, rest before light training and
// before the injury began.
void split_by_injury(const PLAYER_INJURY &injury, const QV_SHORT_DATE &today, int32_t v, SEGMENTS &segments)
{
    const int32_t a = today.get_approx_days_since(injury.injury_date);
    const int32_t full = std::max(0, std::min(v, a - injury.days_out));
    const int32_t light =
        std::max(0, std::min(v - full, std::min<int32_t>(a, injury.days_out) - injury.light_training_day));
    segments.add(rest, v - full - light);
    segments.add(light_training, light);
    segments.add(full_training, full);
}

// The off-season, counted back from today: the players rest from the season's end, report
// back halfway to the new season's start, train lightly for a week and fully after it.
void split_by_off_season(const SEASON_CACHE &season, const QV_SHORT_DATE &today, int32_t v, SEGMENTS &segments)
{
    const int32_t e = today.get_approx_days_since(season.previous_end);
    const int32_t length = e + season.season_start.get_approx_days_since(today);
    const QV_SHORT_DATE reported = days_after(season.previous_end, length / 2);
    const QV_SHORT_DATE pre_season_end = reported.add_days(light_pre_season_days);
    int32_t left = v;
    const int32_t full = std::max(0, std::min(left, today.get_approx_days_since(pre_season_end)));
    left -= full;
    const int32_t light =
        std::max(0, std::min(left, earlier_of(today, pre_season_end).get_approx_days_since(reported)));
    left -= light;
    const int32_t resting =
        std::max(0, std::min(left, earlier_of(today, reported).get_approx_days_since(season.previous_end)));
    left -= resting;
    segments.add(full_training, left);
    segments.add(rest, resting);
    segments.add(light_training, light);
    segments.add(full_training, full);
}

// Fatigue no player of the age gets below; none outside 12 to 40 and from 24 to 31.
bool get_fatigue_floor(int32_t age, int32_t &floor)
{
    static const int16_t floors[] = {500,  250,  125,  0,    -250, -500, -750, -1000, 1,   1,   1,   1,   1,  1,
                                     1,    1,    -1000, -750, -500, -250, 0,   125,   250, 500, 750};
    if (age < 12 || age > 40)
        return false;
    if (age <= 15) {
        floor = 750;
        return true;
    }
    if (age >= 24 && age <= 31)
        return false;
    floor = floors[age - 16];
    return true;
}

// The curve near full fitness: what lies above each step counts for less.
int32_t diminish(int32_t c, double f, double n)
{
    const auto above = [&](int32_t step, double share) {
        return step + int32_t(std::trunc((c - step) * share * f * n));
    };
    if (c > 9850)
        return above(9850, 0.1);
    if (c > 9000) {
        c = above(9000, 0.2);
        return c > 9850 ? above(9850, 0.5) : c;
    }
    if (c > 7000) {
        c = above(7000, 0.925);
        if (c > 9000) {
            c = above(9000, 0.2);
            if (c > 9850)
                c = above(9850, 0.5);
        }
    }
    return c;
}

} // namespace

void forget_condition_seasons()
{
    season_cache = SEASON_CACHE();
}

void ACTUAL_PLAYER::update_condition()
{
    const DATABASE *database = get_database();
    if (!database)
        return;
    const QV_SHORT_DATE today(database->get_current_date());
    const PLAYER_INJURY *injury = get_injury(0);
    INJURY_STATUS *status = find_injury_status();
    int32_t v = 0;
    if (status) {
        v = today.get_approx_days_since(status->update_date);
        if (v < 0)
            v = unknown_days;
        if (v == 0)
            return;
    } else {
        // A new status is dated today: nothing has passed for a fit player, while an
        // injured one has waited as long as may be counted.
        status = get_injury_status();
        v = injury ? most_days_applied : 0;
    }
    v = std::min(v, most_days_applied);

    SEGMENTS segments;
    bool injury_over = false;
    const TEAM_BASE *team = get_club_team();
    const TEAM_CONTAINER *club = get_club();
    const auto *national = dynamic_cast<const NATIONAL_TEAM *>(get_national_team());
    const bool game_started = is_before_in_time(database->get_game_start_date(), database->get_current_date());
    if (injury) {
        split_by_injury(*injury, today, v, segments);
        injury_over = today.get_approx_days_since(injury->injury_date) >= injury->days_out;
    } else if (team && club && !(national && national->squad_locked) && game_started) {
        const SEASON_CACHE &season = get_club_season(*club, today);
        if (season.off_season)
            split_by_off_season(season, today, v, segments);
        else
            segments.add(full_training, v);
    } else {
        segments.add(full_training, v);
    }
    if (injury_over)
        remove_injury(0);

    const int32_t natural_fitness = get_natural_fitness();
    const int32_t professionalism = get_attribute_5();
    int32_t tiredness = fatigue;
    if (game_started) {
        const int32_t dd = std::min(v, today.get_approx_days_since(QV_SHORT_DATE(database->get_game_start_date())));
        if (tiredness < -1000)
            tiredness -= dd;
        else if (tiredness > 750)
            tiredness -= int32_t(std::trunc(((tiredness - 750) * 0.0053 + 1) * 14)) * dd;
        else
            tiredness -= 14 * dd;
        tiredness = std::clamp<int32_t>(tiredness, -fatigue_limit, fatigue_limit);
    }
    int32_t floor = 0;
    if (get_fatigue_floor(get_age(&today), floor))
        tiredness = std::max(tiredness, floor);
    if (get_goalkeeper_rating() >= 15)
        tiredness = std::min(tiredness, 1050);
    fatigue = int16_t(tiredness);

    status->days_since_match = int16_t(std::min<int32_t>(status->days_since_match + v, INT16_MAX));

    const int32_t old_fitness = match_fitness;
    int32_t w = match_fitness;
    int32_t g = today.get_approx_days_since(status->fitness_date);
    if (g > 0) {
        g = std::min(g, v);
        w -= (100 - professionalism / 2 - natural_fitness) * g;
        w = std::min(std::max(w, (natural_fitness + 50) * 100), int32_t(full_fitness));
    }

    const double f = (w + old_fitness) * 0.00005;
    const double n = std::clamp(1 - fatigue * 0.0005, 0.4, 1.0);
    const int32_t strain = std::clamp<int32_t>(status->strain - natural_fitness, 0, 100);
    const int32_t full_gain = int32_t(std::trunc((125 - strain) * 12 * n * f));
    const int32_t light_gain = int32_t(std::trunc(n * f * 300));
    const int32_t rest_loss = 150 - natural_fitness - professionalism;
    const int32_t lowest = (int32_t(std::trunc(1.25 * natural_fitness)) + 15) * 100;

    int32_t c = physical_fitness;
    for (int32_t i = 0; i < segments.count; ++i) {
        const SEGMENT &segment = segments.list[i];
        switch (segment.kind) {
        case rest:
            c = std::clamp<int32_t>(c - rest_loss * segment.days, lowest, full_fitness);
            break;
        case light_training:
            c = std::max(c + light_gain * segment.days, lowest);
            break;
        case full_training:
            c = std::clamp<int32_t>(diminish(c + full_gain * segment.days, f, n), lowest, full_fitness);
            break;
        }
    }
    physical_fitness = int16_t(std::clamp<int32_t>(c, 1, full_fitness));
    match_fitness = int16_t(std::clamp<int32_t>(w, 1, full_fitness));
    status->update_date = today;
}
