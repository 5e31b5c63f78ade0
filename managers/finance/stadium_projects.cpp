// Building work on the clubs' grounds: starting a project (its length, where the club
// plays meanwhile and the places closed), completing it, and the search for a temporary
// ground.
#include "managers/finance/finance_manager.h"

#include "database/clubs/club_finance.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/error_reporter.h"
#include "managers/finance/finance_internals.h"
#include "news/kinds/stadium_news.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

using namespace finance_internals;

namespace {

// Drops the fraction as a cast does, but holds out-of-range values at the int32 limits, where a
// plain cast would be undefined. The negated test also catches NaN, which gives 0.
int32_t to_int(double value)
{
    if (!(value > double(INT32_MIN)))
        return value != value ? 0 : INT32_MIN;
    if (value >= double(INT32_MAX))
        return INT32_MAX;
    return static_cast<int32_t>(value);
}

// Sums of places are worked out in 64 bits and brought back here, so an extreme figure stops at
// the limit instead of overflowing.
int32_t clamp_places(int64_t places)
{
    return static_cast<int32_t>(std::clamp<int64_t>(places, INT32_MIN, INT32_MAX));
}

// The kind of work a project is told as, and its figure; kind 0 for a project that does
// nothing.
uint8_t work_of(const STADIUM_EXPANSION &expansion, int32_t &figure)
{
    // Only the first match is told, in the order roof, heating, conversion, seats, standing.
    // complete_stadium_expansion tests these in the same order, so the work announced at the start
    // is the work carried out.
    figure = 0;
    if (expansion.covered_stadium)
        return ground_works::covered_stadium;
    if (expansion.undersoil_heating)
        return ground_works::undersoil_heating;
    figure = expansion.seats;
    if (expansion.conversion)
        return ground_works::seats_for_standing;
    if (expansion.seats != 0)
        return ground_works::more_seats;
    figure = expansion.standing;
    if (expansion.standing != 0)
        return ground_works::more_standing;
    figure = 0;
    return 0;
}

// 5 to 19 per cent of the places.
int32_t share_closed(RANDOM &random, int32_t places)
{
    return to_int((draw_below(random, 15) * 0.01 + 0.05) * places);
}

} // namespace

void FINANCE_MANAGER::add_stadium_expansion(STADIUM_EXPANSION *expansion)
{
    if (expansion)
        stadium_expansions.add(expansion);
}

STADIUM_EXPANSION *FINANCE_MANAGER::find_stadium_expansion(const CLUB *club) const
{
    for (int32_t i = 0; i < stadium_expansions.get_count(); ++i) {
        STADIUM_EXPANSION *expansion = stadium_expansions.get(i);
        if (expansion && expansion->club == club)
            return expansion;
    }
    return nullptr;
}

// Builds the project, sets its length and the places it closes by its size against the ground's
// capacity, and adds it to the list. Only then are the club and the ground changed.
void FINANCE_MANAGER::start_stadium_expansion(CLUB *club, int32_t seats, int32_t standing, bool undersoil_heating, bool covered_stadium, bool conversion)
{
    STADIUM *ground = club ? club->get_stadium() : nullptr;
    if (!ground)
        return;
    auto expansion = std::make_unique<STADIUM_EXPANSION>();
    expansion->club = club;
    expansion->seats = seats;
    expansion->standing = standing;
    expansion->undersoil_heating = undersoil_heating ? 1 : 0;
    expansion->covered_stadium = covered_stadium ? 1 : 0;
    expansion->conversion = conversion ? 1 : 0;
    expansion->stadium = ground;
    int32_t figure = 0;
    const uint8_t work = work_of(*expansion, figure);
    // A project that would change nothing is not started, nor does it move the club or
    // close any places.
    if (work == 0)
        return;

    // Worked in doubles, so the sum of two large figures cannot overflow. On a ground of 20000,
    // 6000 new places are 0.3 of the capacity, which gives 150 to 209 days and a partial closure
    // with the club staying at home.
    const double capacity = ground->capacity;
    const double places = double(seats) + double(standing);
    int32_t days = 0;
    bool close = false;
    STADIUM *temporary = nullptr;
    if (places > 0.5 * capacity) {
        days = draw_below(random, 150) + 175;
        temporary = find_temporary_accomodation(club);
        expansion->temporary_ground = temporary ? 1 : 0;
        close = !temporary;
    } else if (places > 0.25 * capacity) {
        days = draw_below(random, 60) + 150;
        close = true;
    } else if (places > 0.15 * capacity) {
        days = draw_below(random, 60) + 100;
        close = true;
    } else if (covered_stadium) {
        // A roof goes on while the club stays at home, unless it can share a ground.
        days = draw_below(random, 150) + 325;
        expansion->temporary_ground = 1;
        temporary = find_temporary_accomodation(club);
        close = !temporary;
    } else {
        days = draw_below(random, 45) + 30;
    }
    days = std::max(days, 30);
    if (close) {
        if (ground->second_capacity > 0)
            expansion->seats_closed = share_closed(random, ground->second_capacity);
        // Closing seats takes as much off the capacity, so the standing places stay as they were.
        const int64_t standing_places = int64_t(ground->capacity) - ground->second_capacity;
        if (standing_places > 0)
            expansion->standing_closed = share_closed(random, clamp_places(standing_places));
    }
    expansion->completion_date = game_today().add_days(static_cast<int16_t>(days));

    // The unique_ptr frees the project if the list refuses it, and the club and ground are still
    // untouched at that point. After the release the raw pointer serves the lines below.
    STADIUM_EXPANSION *started = expansion.get();
    if (stadium_expansions.add(started) < 0)
        return;
    expansion.release();

    // The club plays at the other ground only while its own is too much of a building site.
    if (temporary && places > 0.5 * capacity)
        club->set_first_team_stadium(temporary);
    // The places closed for the work are not given back when it is done.
    ground->second_capacity = clamp_places(int64_t(ground->second_capacity) - started->seats_closed);
    // Closed seats come off both figures, closed standing places off the total alone. From 20000
    // places with 12000 seats, closing 1200 seats and 800 standing leaves 10800 seats and 18000
    // places in all.
    ground->capacity = clamp_places(int64_t(ground->capacity) - started->seats_closed);
    const int64_t standing_left = std::max<int64_t>(int64_t(ground->capacity) - ground->second_capacity, 0);
    ground->capacity = clamp_places(int64_t(ground->capacity) - std::min<int64_t>(started->standing_closed, standing_left));

    STADIUM_EXPANSION_STARTED_NEWS item;
    item.setup(club, work, figure, days / 30, temporary, close ? 1 : 0);
    // The news names the ground being worked on, not the one the club moved to.
    item.stadium = ground;
    send_to_club_manager(item, club);
}

// Applies the finished work to the ground or moves the club, then sends the news. The project is
// only read; taking it off the list is not done here.
void FINANCE_MANAGER::complete_stadium_expansion(const STADIUM_EXPANSION &expansion)
{
    CLUB *club = expansion.club;
    STADIUM *ground = expansion.stadium;
    if (!club || !ground)
        return;
    // Going home comes before the new-ground branch, which then has the last word on where the
    // club plays.
    if (expansion.temporary_ground)
        club->set_first_team_stadium(ground);
    uint8_t kind = 0;
    int32_t figure = 0;
    if (STADIUM *moved = expansion.new_stadium) {
        club->set_first_team_stadium(moved);
        // A negative capacity turns positive as the club moves in, -30000 becoming 30000.
        // INT32_MIN has no positive counterpart in 32 bits, so it becomes INT32_MAX.
        if (moved->capacity < 0)
            moved->capacity = moved->capacity == INT32_MIN ? INT32_MAX : -moved->capacity;
        // A new ground lifts the club's standing and draws more supporters.
        club->set_reputation(static_cast<int16_t>(std::min<int32_t>(int32_t(club->get_reputation()) + 750, INT16_MAX)));
        club->maximum_attendance = std::max(to_int(1.25 * club->maximum_attendance), 15000);
        kind = ground_works::new_stadium;
    } else if (expansion.covered_stadium) {
        // OR sets this one bit and leaves the others, so a heated ground stays heated under its
        // new roof.
        ground->flags |= 1;
        kind = ground_works::covered_stadium;
    } else if (expansion.undersoil_heating) {
        ground->flags |= 2;
        kind = ground_works::undersoil_heating;
    } else if (expansion.conversion) {
        // A negative figure can take away no more seats than there are.
        const int64_t n = std::max<int64_t>(expansion.seats, -int64_t(ground->second_capacity));
        ground->second_capacity = clamp_places(ground->second_capacity + n);
        ground->capacity = clamp_places(ground->capacity + n);
        const int64_t standing = std::max<int64_t>(int64_t(ground->capacity) - ground->second_capacity, 0);
        // The converted seats were added to the total above, and here the standing places they
        // replace come off. With 10000 places, 6000 of them seats, converting 1000 gives 7000
        // seats and still 10000 in all. With only 500 standing places to replace, the total grows
        // by the other 500.
        ground->capacity = clamp_places(ground->capacity - std::min<int64_t>(n, standing));
        kind = ground_works::seats_for_standing;
        figure = expansion.seats;
    } else if (expansion.seats != 0) {
        const int64_t n = std::max<int64_t>(expansion.seats, -int64_t(ground->second_capacity));
        ground->second_capacity = clamp_places(ground->second_capacity + n);
        ground->capacity = clamp_places(ground->capacity + n);
        kind = ground_works::more_seats;
        figure = expansion.seats;
    } else if (expansion.standing != 0) {
        const int64_t standing = std::max<int64_t>(int64_t(ground->capacity) - ground->second_capacity, 0);
        // A cut larger than the standing places stops at none and leaves the seats alone.
        ground->capacity = clamp_places(ground->capacity + std::max<int64_t>(expansion.standing, -standing));
        kind = ground_works::more_standing;
        figure = expansion.standing;
    } else {
        return;
    }
    STADIUM_EXPANSION_COMPLETED_NEWS item;
    item.setup(club, kind, figure);
    send_to_club_manager(item, club);
}

// Scores the other stadiums in the table with rate_temporary_ground and keeps the highest. A score
// must beat 0 to be chosen, and the earlier of two equal grounds is kept. One record that is not a
// stadium ends the whole search with null.
STADIUM *FINANCE_MANAGER::find_temporary_accomodation(const CLUB *club)
{
    if (!club || !club->get_city())
        return nullptr;
    DATABASE *database = get_database();
    DATABASE_TABLE *stadiums = database ? database->get_table(table_ids::stadiums) : nullptr;
    if (!stadiums) {
        report_error(false, "FINANCE_MANAGER::find_temporary_accomodation() - Unable to get stadium table pointer", 0);
        return nullptr;
    }
    const STADIUM *own = club->get_stadium();
    STADIUM *best = nullptr;
    int32_t best_score = 0;
    for (int32_t i = 0; i < stadiums->get_count(); ++i) {
        auto *stadium = dynamic_cast<STADIUM *>(stadiums->get_record(i));
        if (!stadium) {
            report_error(false,
                         "FINANCE_MANAGER::find_temporary_accomodation() - Unable to get stadium pointer from table",
                         0);
            return nullptr;
        }
        if (stadium == own)
            continue;
        const int32_t score = rate_temporary_ground(stadium, club);
        if (score > best_score) {
            best_score = score;
            best = stadium;
        }
    }
    return best;
}

// The score is the usable size of the ground, scaled by distance and cut when a comparable club
// owns it. 0 rules a ground out, as for one in another nation or when a city is missing.
int32_t FINANCE_MANAGER::rate_temporary_ground(const STADIUM *stadium, const CLUB *club) const
{
    const CITY *city = stadium ? stadium->get_city() : nullptr;
    const CITY *home = club ? club->get_city() : nullptr;
    if (!city || !home || !club->get_nation() || stadium->get_nation() != club->get_nation())
        return 0;
    const CLUB *owner = stadium->get_owner();
    const bool rival = owner && club->is_comparable_club(owner);

    // The size a club of its standing would want to borrow.
    const int32_t reputation = club->get_reputation();
    const double v = stadium->capacity;
    double size = v;
    // At this level 25000 to 40000 places count in full, and a larger ground loses 1.25 for each
    // place over: 48000 scores 40000 - 10000 = 30000. Beyond 72000 the score is negative, so the
    // search cannot pick it.
    if (reputation > 6750) {
        if (v < 25000)
            size = 0;
        else if (v > 40000)
            size = 40000 - (v - 40000) * 1.25;
    } else if (reputation > 4750) {
        if (v < 15000)
            size = 0;
        else if (v > 35000)
            size = 25000 - (v - 35000) * 1.25;
        else if (v > 20000)
            size = 20000 + (v - 20000) * 1.25;
    } else if (reputation > 3000) {
        if (v > 20000)
            size = 0;
        else if (v > 15000)
            size = 15000;
    } else if (v > 15000) {
        size = 0;
    } else if (v > 10000) {
        size = 10000;
    }
    const double score = std::trunc(size);

    // Sharing the city is worth 2.5 times the size, or 0.375 times for a comparable club's ground:
    // 10000 becomes 25000 or 3750.
    if (city == home)
        return to_int(rival ? score * 1.5 * 0.25 : score * 2.5);
    const int32_t distance = city->get_distance(*home);
    // In another city the full size counts only at distance 0 or less, three quarters up to 10,
    // half up to 20 and nothing beyond. A score of 10000 at distance 8 becomes 7500, or 1875 when
    // the owner is comparable.
    double near = score;
    if (distance > 20)
        near = 0;
    else if (distance > 10)
        near = std::trunc(score * 0.5);
    else if (distance > 0)
        near = std::trunc(score * 0.75);
    return to_int(rival ? near * 0.25 : near);
}
