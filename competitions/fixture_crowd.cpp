// A fixture's expected crowd: the clubs' attendance figures (a national side's ground or
// reputation), drawn by the standing of the match, thinned by travel, moved by form and
// the table, then fitted into the ground with a little chance.
#include "competitions/fixture.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_stats.h"
#include "competitions/team_comp_stats.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "foundation/number_clamp.h"
#include "foundation/random.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Either side being of another kind is enough to make compute_attendance shrink both base crowds
// and get_support_factors leave both factors at 1.
constexpr int32_t senior_kind = 0;
// The crowd answered for a fixture that lacks a side.
constexpr int32_t unknown_crowd = 30000;

// Integer division drops the remainder, so a reputation of 7400 gives level 14. The minimum of 1
// matters because get_support_factors divides by this level.
int32_t team_level(const TEAM *team)
{
    return std::max(1, team->get_reputation() / 500);
}

// A competition's standing as a divisor: a damaged record's value below 1 counts as 1.
double standing_of(const COMP *comp)
{
    return comp && comp->get_reputation_level() >= 1 ? double(comp->get_reputation_level()) : 1.0;
}

// Null both for a side without a ground and for a ground without a city; compute_attendance then
// falls back on another city or does without one.
const CITY *ground_city(const TEAM *team)
{
    const STADIUM *ground = team->get_stadium();
    return ground ? ground->get_city() : nullptr;
}

bool has_position(const CITY *city)
{
    return city && std::isfinite(city->location_x) && std::isfinite(city->location_y);
}

// The floor a side's factor keeps in a match of this kind at this stage.
double floored_factor(double f, uint8_t kind, int32_t l, int16_t reputation, bool home)
{
    // l is the stage offset worked out in get_support_factors. It is also 0 where no offset was
    // worked out, as in a domestic league, so a run-in match there (kind 4) takes the highest
    // floors: a factor of 1.2 becomes 3.5 below reputation 4250 and 2.75 from there up.
    double floor = 0.1;
    switch (kind) {
    case 7:
        if (l == 0) {
            floor = reputation < 5750 ? 3.5 : 2.75;
        } else if (l == 1 && f < 2.5) {
            // This return and the one for kind 5 are reached with f below 2.5, so they lift the
            // factor just as a floor would.
            if (reputation < 5750)
                return 3.0;
            floor = 2.25;
        } else {
            floor = reputation < 4250 ? 1.75 : reputation < 5750 ? 1.25 : 1.05;
        }
        break;
    case 5:
        if (l == 0)
            floor = reputation < 4250 ? 3.5 : 2.75;
        else if (l == 1 && f < 2.5)
            return 2.5;
        else
            floor = 1.25;
        break;
    case 4:
        if (l == 0)
            floor = reputation < 4250 ? 3.5 : 2.75;
        else if (l == 1)
            floor = home ? (reputation < 4250 ? 3.25 : 2.5) : 2.5;
        break;
    case 9:
        floor = 1.25;
        break;
    case 8:
        floor = 0.8;
        break;
    default:
        break;
    }
    return std::max(f, floor);
}

// The change a home side's run of results makes, the first matching row deciding.
int64_t form_change(const TEAM_COMP_STATS &entry, int64_t l)
{
    // l is the competition's standing and scales every row. The longer winning and unbeaten rows
    // open only from standing 12: five wins in a row add 100 * 12 = 1200 there, but at standing 10
    // the first row catches them and adds 500. Winning runs are tested before unbeaten ones and
    // losing runs before winless ones, so the stronger description of the same matches decides.
    const int32_t won = entry.get_winning_run().length;
    const int32_t unbeaten = entry.get_unbeaten_run().length;
    const int32_t lost = entry.get_losing_run().length;
    const int32_t winless = entry.get_winless_run().length;
    if (won > 1 && (won < 4 || l < 12))
        return 50 * l;
    if (won > 1 && won <= 6)
        return 100 * l;
    if (won >= 7)
        return 150 * l;
    if (unbeaten > 2 && (unbeaten < 4 || l < 12))
        return 25 * l;
    if (unbeaten > 8)
        return 75 * l;
    if (unbeaten >= 4)
        return 50 * l;
    if (lost > 6)
        return -100 * l;
    if (lost >= 5)
        return -75 * l;
    if (lost >= 3)
        return -50 * l;
    if (winless > 5)
        return -50 * l;
    if (winless >= 3)
        return -25 * l;
    return 0;
}

// The change a home side's place in the table makes.
int64_t table_change(const TEAM_COMP_STATS &entry, int64_t l)
{
    const int32_t p0 = entry.positions[0];
    const int32_t p1 = entry.positions[1];
    const int32_t p2 = entry.positions[2];
    const int32_t p3 = entry.positions[3];
    const int32_t p4 = entry.games;
    // Four games or fewer leave the crowd unchanged, as do equal second and third entries of
    // positions.
    if (p1 == p2 || p4 <= 4)
        return 0;
    int64_t m = 0;
    // With p0 6 and p3 2, m is 4; if p1 is also 1, a competition of standing 12 adds 25 * 4 * 12 =
    // 1200. With p0 2 and p3 6 the quarter rule gives m -1, which takes off 15 * 12 = 180.
    if (p0 >= 4 || p0 - p3 > 0)
        m = p0 - p3;
    else if (p3 == 1)
        m = 4;
    else if (p3 == 2 || p3 == 3)
        m = 2;
    else
        m = clamp_to_int32((p0 - p3) * 0.25);
    return (p3 < 4 && p1 == 1 ? 25 : 15) * m * l;
}

// Sums are formed in 64 bits and pinned to the 32-bit range here, so a large adjustment cannot
// wrap round into a crowd of the wrong sign.
int32_t to_crowd(int64_t value)
{
    return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

} // namespace

int32_t FIXTURE::estimate_attendance()
{
    // Starting from the stored figures matters when a side is missing: compute_attendance then
    // leaves crowd untouched, and the three fields get their own values back although 30000 is
    // returned.
    CROWD_ESTIMATE crowd;
    crowd.total = attendance;
    crowd.home = home_attendance;
    crowd.away = away_attendance;
    const int32_t total = compute_attendance(&crowd);
    attendance = crowd.total;
    home_attendance = crowd.home;
    away_attendance = crowd.away;
    return total;
}

void FIXTURE::get_support_factors(const TEAM *home, const TEAM *away, double &home_factor,
                                  double &away_factor) const
{
    // Set before the early return, so callers that multiply by the factors get neutral values for
    // a missing or non-senior side.
    home_factor = away_factor = 1.0;
    if (!home || !away || home->get_kind() != senior_kind || away->get_kind() != senior_kind)
        return;
    const int32_t hl = team_level(home);
    const int32_t al = team_level(away);
    // Visitors count as big when they are more than a quarter above the home level, or above level
    // 15 whatever the home side is. Home level 8 against 11 qualifies, since 10 is below 11; 8
    // against 10 does not.
    const bool big_visitors = al > 4 && (hl * 1.25 < al || al > 15);
    const double own =
        competition && competition->get_reputation_level() >= 1 ? competition->get_reputation_level() : 1.0;

    // The further into a competition of more than domestic league standing, the bigger
    // the draw.
    double boost = 0;
    int32_t l = 0;
    if (competition &&
        (!competition->get_nation() || competition->get_type_code() > comp_types::lower_league)) {
        if (fixture_kind == 5 || fixture_kind == 7 || fixture_kind == 9)
            boost = 2;
        // Round 3 of a competition with 5 stages gives -2, and a round number equal to the stage
        // count gives 0. The clamp limits how far the round can move the factor.
        l = std::clamp(int32_t(round_number) - int32_t(competition->get_stage_count()), -6, 5);
    }

    for (const bool for_home : {true, false}) {
        const TEAM *side = for_home ? home : away;
        const int32_t own_level = for_home ? hl : al;
        const int32_t other_level = for_home ? al : hl;
        double f = own;
        // Big visitors raise the home side's interest to at least 8, or by 2 from there. The away
        // side of level 16 gets at least 7, while one of level 10 or less gains 1.
        if (big_visitors) {
            if (for_home)
                f = f < 8 ? 8.0 : std::trunc(f + 2);
            else if (al > 10)
                f = std::max(f, double(al - 9));
            else
                f = std::trunc(f + 1);
        }
        // The stage offset can be as low as -6, so without the 0.2 minimum a modest competition
        // would give a negative factor, and the multiplications below would carry the sign on.
        f = std::max(f + boost + l, 0.2);
        // A stronger opponent raises the draw: level 10 against 15 multiplies by 1.5. A weaker one
        // lowers it, but not for a side of level 15 or more. The two bonuses below stack on this,
        // giving 1.375 more for level 10 against 18.
        if (own_level < 15 || own_level < other_level)
            f = f * other_level / own_level;
        if (other_level > 17)
            f *= 1.1;
        if (other_level > 12 && own_level < 14)
            f *= 1.25;
        // f began as this competition's standing, so dividing by the side's own division makes a
        // plain league match come out near 1 and a match above its usual standing come out higher.
        // A side without a division takes a fixed fraction instead.
        if (const COMP *division = side->get_division())
            f /= standing_of(division);
        else
            f *= big_visitors ? (for_home ? 0.5 : 0.2) : 0.05;
        (for_home ? home_factor : away_factor) =
            floored_factor(f, fixture_kind, l, side->get_reputation(), for_home);
    }
}

double FIXTURE::get_travel_factor(const CITY *venue_city, const CITY *team_city, int32_t level) const
{
    // A place the world file gives no finite position is as good as no place.
    if (!has_position(venue_city) || !has_position(team_city))
        return 0.65;
    const double dx = double(venue_city->location_x) - double(team_city->location_x);
    const double dy = double(venue_city->location_y) - double(team_city->location_y);
    const double d = std::sqrt(dx * dx + dy * dy);
    const double near = 1 - d * 0.13333333333333333;
    double f = near * near;
    const NATION *nation = home_team ? home_team->get_nation() : nullptr;
    // The home side's nation sets the scale for both sides' journeys. A distance byte of 2 divides
    // the factor by 9, while 0 and 1 leave it alone; so does a match in the side's own city, where
    // d is 0.
    if (d > 0 && nation && nation->get_distance_byte() != 1) {
        // A byte below 0 would divide by nothing; it counts as 0.
        const double n = std::max<int32_t>(nation->get_distance_byte(), 0);
        f /= (n + 1) * (n + 1);
    }
    // compute_attendance passes the away side's support factor as the level. Level 17 guarantees
    // 0.55. Returning at once is enough, because even level 15 gives 0.25, above each of the
    // minimums that follow.
    if (level > 14) {
        const double floor = 1 - (20 - level) * 0.15;
        if (f < floor)
            return floor;
    }
    if (fixture_kind == 9 && f < 0.2)
        return 0.2;
    const NATION *away_nation = away_team ? away_team->get_nation() : nullptr;
    if (f < 0.05 && nation && nation == away_nation)
        return 0.05;
    return std::max(f, 0.03);
}

int32_t FIXTURE::compute_attendance(CROWD_ESTIMATE *out) const
{
    // The sides are held as TEAM_BASE. A null side and one that is not a TEAM both end as null
    // here and get the fixed answer.
    const TEAM *home = dynamic_cast<const TEAM *>(home_team);
    const TEAM *away = dynamic_cast<const TEAM *>(away_team);
    if (!home || !away)
        return unknown_crowd;
    RANDOM random;

    const CITY *home_city = ground_city(home);
    const CITY *away_city = ground_city(away);
    const CITY *venue_city = venue ? venue->get_city() : nullptr;
    // Without a venue city the match is placed in the home side's city, then in the away side's.
    // If this still gives null, the travel step below is skipped.
    if (!venue_city)
        venue_city = home_city ? home_city : away_city;
    const CLUB *home_club = home->get_club();
    const CLUB *away_club = away->get_club();
    const int32_t hl = team_level(home);
    const int32_t al = team_level(away);
    const int32_t home_reputation = home->get_reputation();
    const int32_t away_reputation = away->get_reputation();

    // The base crowd before the match itself is weighed. A home club averaging 20000 starts at
    // 17000, or at 20000 with full_average. A side without a club starts from three quarters of
    // the venue, or from its reputation when there is no venue.
    int32_t h = 0;
    if (home_club)
        h = full_average ? home_club->average_attendance
                         : clamp_to_int32(home_club->average_attendance * 0.85);
    else if (venue)
        h = venue->capacity < 1500 ? 1500 : clamp_to_int32(venue->capacity * 0.75);
    else
        h = clamp_to_int32(home_reputation * 2.5);
    int32_t a = 0;
    // An away club averaging 20000 with a minimum of 8000 starts at 7000. The sum is taken in
    // double, so two large figures cannot overflow.
    if (away_club)
        a = full_average
                ? away_club->average_attendance
                : clamp_to_int32((double(away_club->average_attendance) + away_club->minimum_attendance) *
                                 0.25);
    else
        a = clamp_to_int32(away_reputation * 1.25);

    const bool junior = home->get_kind() != senior_kind || away->get_kind() != senior_kind;
    if (junior) {
        // The away side's kind alone picks the scale: a home base of 20000 falls to 1000 for the
        // listed kinds and to 250 for the rest, which also bring no away supporters.
        const int32_t kind = away->get_kind();
        if (kind == 1 || kind == 3 || kind == 14 || kind == 15 || kind == 16) {
            h = clamp_to_int32(h * 0.05);
            a = clamp_to_int32(a * 0.025);
        } else {
            h = clamp_to_int32(h * 0.0125);
            a = 0;
        }
    }
    const uint8_t type = competition ? competition->get_type_code() : 0;
    const bool friendly =
        !competition || type == comp_types::under_21_and_friendly || type == comp_types::friendly_tournament;
    const bool glamour = friendly && !junior && home->get_division() != away->get_division() &&
                         away_reputation > 3250 && away_reputation - home_reputation > 1750;

    double fh = 1.0;
    double fa = 1.0;
    get_support_factors(home, away, fh, fa);

    int32_t hg = 0;
    int32_t ag = 0;
    // This branch also passes over form, table place and the clubs' own attendance limits, all of
    // which sit in the other one.
    if (!venue_city || full_average) {
        hg = clamp_to_int32(h * fh);
        ag = clamp_to_int32(a * fa);
    } else {
        const bool rivals = home_club && competition && home_club->get_rival_level(away_club) != 0;
        const int32_t travel_level = clamp_to_int32(fa);
        double t = get_travel_factor(venue_city, home_city, travel_level);
        if (home->get_kind() == 2) {
            if (hl > 12)
                t = std::max(t, 0.5);
            t = std::max(t, hl > 8 ? 0.4 : 0.3);
        } else {
            t = std::max(t, 0.15);
        }
        if (rivals)
            t = std::min(1.0, t * 1.5);
        hg = clamp_to_int32(h * fh * t);

        t = get_travel_factor(venue_city, away_city, travel_level);
        if (away->get_kind() == 2) {
            if (al > 12)
                t = std::max(t, 0.2);
            if (al > 8)
                t = std::max(t, 0.15);
            else if (t < 0.1)
                t = 0.15;
        } else {
            t = std::max(t, 0.15);
        }
        if (rivals)
            t = std::min(1.0, t * 1.5);
        // The away crowd is halved after travel. The home crowd above is not.
        ag = clamp_to_int32(a * t * fa * 0.5);

        COMP *division = home->get_division();
        // Form and place count only in the home side's own active division; in a cup match the
        // same records are left alone.
        if (division && division->is_active(true) && competition == division) {
            COMP_STATS *stats = competition->get_comp_stats_for(const_cast<TEAM *>(home));
            if (const TEAM_COMP_STATS *entry =
                    stats ? stats->get_team_stats(const_cast<TEAM *>(home), false) : nullptr) {
                const int64_t l = competition->get_reputation_level();
                hg = to_crowd(hg + form_change(*entry, l));
                hg = to_crowd(hg + table_change(*entry, l));
            }
        }
        // Cities are compared, not grounds, so the limits also hold at another ground in the
        // club's city. The minimum is for competitive senior matches. Later steps can still lift
        // the crowd above the maximum set here.
        if (home_club && venue_city == home_city) {
            if (hg > home_club->maximum_attendance)
                hg = home_club->maximum_attendance;
            else if (!friendly && !junior && hg < home_club->minimum_attendance)
                hg = home_club->minimum_attendance;
        }
        if (away_club && venue_city == away_city) {
            if (ag > away_club->maximum_attendance)
                ag = away_club->maximum_attendance;
            else if (!friendly && !junior && ag < away_club->minimum_attendance)
                ag = away_club->minimum_attendance;
        }
    }

    if (home_club)
        hg = std::max(hg, clamp_to_int32(home_club->average_attendance * 0.02));
    if (!junior && !friendly) {
        hg = std::max(hg, 50);
        ag = std::max(ag, 50);
        const bool one_city = home_city && home_city == away_city;
        const bool clubs = home_club && away_club;
        if (clubs && home_club->get_reputation() > 4250 && home_club->is_comparable_club(away_club))
            hg = clamp_to_int32(hg * (one_city ? 1.35 : 1.3));
        else if (one_city)
            hg = clamp_to_int32(hg * 1.2);
        if (clubs && away_club->get_reputation() > 4250 && away_club->is_comparable_club(home_club))
            ag = clamp_to_int32(ag * (one_city ? 1.35 : 1.3));
        if (competition && competition == home->get_division()) {
            const int64_t l = competition->get_reputation_level();
            // The least home crowd by standing in the side's own division: 8000 at 13, 6000 at 12,
            // 3750 at 9, 3000 at 8 and 1000 at 4. At standing 4 or below, what exceeds 1500 per
            // step counts for a fifth, so 8000 at standing 4 becomes 6000 + 400.
            int64_t floor = 0;
            if (l > 12)
                floor = (l - 9) * 2000;
            else if (l >= 9)
                floor = (l - 4) * 750;
            else if (l >= 5)
                floor = (l - 2) * 500;
            else
                floor = 250 * l;
            hg = to_crowd(std::max<int64_t>(hg, floor));
            if (l <= 4 && hg > 1500 * l)
                hg = to_crowd(1500 * l + clamp_to_int32((hg - 1500 * l) * 0.2));
        }
    }

    if (venue) {
        const int32_t c = venue->capacity;
        if (int64_t(hg) + ag != 0) {
            int32_t y = 0;
            // y is the part of the ground kept for the away side: half of it in a city that
            // belongs to neither side, and at least a twentieth anywhere. Capping the home crowd
            // at c - y and the away crowd at y keeps their sum within the capacity.
            if (venue_city != home_city && venue_city != away_city) {
                y = clamp_to_int32(c * 0.5);
            } else {
                const double x = a * fa;
                if (x > c || c - x > c * 0.15)
                    y = clamp_to_int32(c * 0.15);
                else
                    y = clamp_to_int32(c - a * fh);
            }
            y = std::max(y, clamp_to_int32(c * 0.05));
            hg = to_crowd(std::min<int64_t>(hg, int64_t(c) - y));
            ag = std::min(ag, y);
        }
    } else {
        hg = std::min(hg, 40000);
        ag = std::min(ag, 25000);
    }
    if (int64_t(hg) + ag == 0) {
        hg = 1 + random.get_number(50);
        ag = 1 + random.get_number(15);
    }

    // A stricter test than glamour alone. Reputation 7000 visiting 4000 passes, since 6000 is
    // below 7000, and aims at 2 * 3000 + 2500 = 8500 extra. With 2500 expected and room for it, n
    // is 11000, split 9900 and 1100. A crowd already at n or above is left alone.
    if (glamour && away_reputation > 4750 && clamp_to_int32(home_reputation * 1.5) < away_reputation) {
        const int64_t target = 2 * int64_t(away_reputation - home_reputation) + 2500;
        const int64_t sum = int64_t(hg) + ag + target;
        int64_t n = 0;
        if (venue && venue->capacity > sum)
            n = sum;
        else if (venue)
            n = int64_t(venue->capacity) - random.get_number(100);
        else
            n = 5000 + random.get_number(500);
        if (int64_t(hg) + ag < n) {
            hg = clamp_to_int32(n * 0.9);
            ag = clamp_to_int32(n * 0.1);
        }
    }
    if (hg < 0 || ag < 0)
        ag = 0;
    // The random amount comes off the total but not off the two sides' figures, so out's home and
    // away need not add up to its total. A tiny crowd can fall below zero here and then gets a
    // small random one.
    int32_t total = to_crowd(int64_t(hg) + ag - random.get_number(50));
    if (total < 0)
        total = 45 + random.get_number(150);
    if (out) {
        out->total = total;
        out->home = hg;
        out->away = ag;
    }
    return total;
}
