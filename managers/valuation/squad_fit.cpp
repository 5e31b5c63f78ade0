/*
 * Scores a player's willingness to join or stay at a club by building one running total, s, in a
 * shared FIT record. judge_squad_fit answers the impossible cases with fixed codes, fills FIT,
 * then passes it through the add_ steps, which adjust s and set bits in pros and cons. Order
 * matters: the loyalty step sets the factors later steps multiply or divide by, the nations step
 * may replace s outright, and the language step scales whatever total has built up. A player with
 * a club goes through the present-club, status, league, continental and city steps, while one
 * without goes through add_unattached. The final figure sets s and the new club's reputation
 * against his home reputation.
 */
#include "managers/valuation/squad_fit.h"

#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_person.h"
#include "database/persons/contract.h"
#include "database/persons/person_parts.h"
#include "database/persons/player.h"
#include "foundation/exact_cast.h"
#include "foundation/number_clamp.h"
#include "managers/market_counters.h"

#include <algorithm>
#include <cstdlib>

namespace {

namespace tsf = transfer_status_flags;

// A relationship level that counts as a strong feeling.
constexpr int32_t strong = 61;

QV_SHORT_DATE game_today()
{
    // With no database loaded the date is a default-built one rather than a failure.
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// A club's feeling about him, or his about a manager.
int32_t points(int32_t level)
{
    return level * 80;
}

// His own feeling about a club.
int32_t own_points(int32_t level)
{
    // Twice the weight of points(): a level of 61 is worth 9760 here against 4880 there.
    return level * 160;
}

// Keeps the low 16 bits as a signed number, so a figure out of range wraps instead of stopping at
// the limit: 40000 becomes -25536. Swapping this for a clamp would change results.
int32_t as_short(int64_t value)
{
    return int16_t(value);
}

// A missing nation counts as status 0, so it compares equal to a real nation of status 0.
int32_t nation_status(const NATION *nation)
{
    return nation ? nation->domestic_status : 0;
}

int32_t city_attraction(const CITY *city)
{
    return city ? city->extra_byte : 0;
}

int32_t level_of(const COMP *league)
{
    return league ? league->get_reputation_level() : 0;
}

int32_t manager_reputation(const PERSON *manager)
{
    // The cast is there because as_non_player takes a non-const pointer; the record is only read.
    // A manager who is not a non-player counts as reputation 0.
    const NON_PLAYER *staff = PERSON::as_non_player(const_cast<PERSON *>(manager));
    return staff ? staff->get_current_reputation() : 0;
}

// The figures every step reads.
struct FIT
{
    const PLAYER *player = nullptr;
    // The club making the offer. It is the same record as cc when he is being asked to stay.
    const CLUB *nc = nullptr;
    // His present club, null for a player without one; ct, ct1 and k are then null too.
    const CLUB *cc = nullptr;
    const TEAM *nt = nullptr;
    // The team he belongs to, which may differ from ct1, his club's first team. Leagues, cities
    // and continental cups are read from ct1, his contract k from ct.
    const TEAM *ct = nullptr;
    const TEAM *ct1 = nullptr;
    const CONTRACT *k = nullptr;
    // His main contract, which supplies the listing, the loan availability and sat, while
    // happiness and squad status come from k.
    const CONTRACT *club_contract = nullptr;
    bool loan = false;
    bool staying = false;
    bool listed = false;
    // The offered squad status, as passed in by the caller.
    int32_t b = 0;
    int32_t rn = 0;
    int32_t rc = 0;
    // Days at his club after the cap for young players; days keeps the uncapped count.
    int32_t d = 0;
    int32_t days = 0;
    int32_t age = 0;
    int32_t pa1 = 0;
    int32_t pa2 = 0;
    int32_t pa3 = 0;
    int32_t pa4 = 0;
    int32_t sat = 0;
    // Loyalty factor, at least 0.75, so dividing by it is safe from zero. Losses tied to leaving
    // are mostly multiplied by it and status gains divided by it, so a loyal player is harder to
    // move both ways.
    double l = 1;
    // Loyalty weight, never below 1. Each point takes 50 off the reputation step, so a loyal
    // player needs a bigger rise in reputation.
    int32_t h = 1;
    // Set when a long-serving player has a step up on offer; his liking for the present club then
    // counts for a third.
    bool up = false;
    int64_t s = 20000;
    uint32_t pros = 0;
    uint32_t cons = 0;

    int32_t k_status() const { return k ? k->get_squad_status() : 0; }
    bool k_unhappy() const { return k && k->happiness_reasons != 0; }

    // A loan eases what he gives up: a club that lets him go on loan and a player with no
    // grudge (or the grudges of a player out of the side) divide it by 3; a fringe player
    // halves it. changed tells whether it did either.
    int64_t soften(int64_t t, int64_t fallback, bool *changed = nullptr) const
    {
        // Cleared before the early return, so the caller reads a definite answer for a permanent
        // move as well.
        if (changed)
            *changed = false;
        // A permanent move gets t back and never the fallback, so a caller whose fallback differs
        // from t has to handle that case itself.
        if (!loan)
            return t;
        const bool lendable = club_contract && (club_contract->transfer_status & tsf::available_for_loan);
        // No contract with his team counts as no grudge.
        const bool grudge_free = !k || k->happiness_reasons == 0 || (k->get_happiness_high() & 0x20104) ||
                                 (k->get_happiness_low() & 0x10);
        if (changed)
            *changed = (lendable && grudge_free) || k_status() >= 4;
        if (lendable && grudge_free)
            return t / 3;
        // Tested after the division by 3, so a fringe player who also meets that test gets the
        // third and not both cuts.
        if (k_status() >= 4)
            return t / 2;
        return fallback;
    }
    // A short-stay player who is listed, unhappy with his playing time or not needed.
    bool on_the_way_out() const { return d < 180 && (listed || sat < -50 || k_status() == 7); }
};

// Loyalty figure f, its weight h and factor L.
void add_loyalty(FIT &x, const COMP *ln)
{
    const PLAYER &p = *x.player;
    // His base figure moves by a tenth of his feelings about the club: pa2 of 12 with a liking of
    // 50 and no aversion gives 17. The result is kept in 8 signed bits.
    int32_t f = int8_t(x.pa2 + (x.cc ? p.get_relation_level_kind3(x.cc) / 10 - p.get_relation_level_kind4(x.cc) / 10 : 0));
    // The day cap tops out at 1400 for ages 11 to 21, so players of those ages cannot pass the
    // 1500 test however long they have stayed.
    if (x.d > 1500 && x.cc && ln && (x.rn > x.rc || x.rn > 0.9 * p.get_home_reputation())) {
        // A better offer wears loyalty down: f 17, reputation 8000 and league level 10 divide by
        // 0.5 + 0.2 + 1 = 1.7, leaving 10.
        f = clamp_to_int32(f / (x.rn * 0.0000625 + level_of(ln) * 0.02 + 1));
        x.up = true;
    }
    if (x.listed || (x.loan && x.k && x.k_status() >= 4))
        f /= 2;
    // The factor is flat at 1 from 6 to 14, climbs 0.1 a point from 15 and falls 0.05 a point
    // below 6: f 20 gives 1.6, f 3 gives 0.85, and anything under 2 gives 0.75.
    x.h = f < 2 ? 1 : f;
    if (f < 2)
        x.l = 0.75;
    else if (f >= 15)
        x.l = 1 + (f - 14) * 0.1;
    else if (f >= 6)
        x.l = 1;
    else
        x.l = 1 - (6 - f) * 0.05;
}

// Assigns s outright in several cases, so it has to run before the steps that add to it.
void add_nations(FIT &x, const NATION *own_nation)
{
    const NATION *nn = x.nc->get_nation();
    const int32_t wn = nation_status(nn);
    // A player without a club is judged from his own nation instead.
    const int32_t wc = nation_status(x.cc ? x.cc->get_nation() : own_nation);
    if (wc == wn) {
        const NATION *cn = x.cc ? x.cc->get_nation() : nullptr;
        // Two nations of equal status 2 or more on different continents start from 4000 instead of
        // 20000.
        if (wc >= 2 && x.cc && cn && nn && cn->get_continent() != nn->get_continent())
            x.s = 4000;
        if (x.cc && !x.staying && !x.loan) {
            const int32_t own = int8_t(x.cc->get_status());
            const int32_t other = int8_t(x.nc->get_status());
            x.s += 1000 * int8_t(other - own);
            // The reasons are given only when the clubs are close in reputation: with rc 5000, rn
            // must lie strictly between 3500 and 6500.
            const bool band = 0.7 * x.rc < x.rn && x.rn < 1.3 * x.rc;
            if (other == -2 && own > 0 && band)
                x.cons |= 0x2;
            if (own == -2 && other > 0 && band)
                x.pros |= 0x2;
        }
        return;
    }
    // A move to a nation of lower status number raises the start and the reverse cuts it: from 3
    // to 1 gives 40000, from 1 to 3 gives -10000. Gaps wider than 2 keep the 20000 already set.
    switch (wc - wn) {
    case -2:
        x.s = -10000;
        x.cons |= 0x1;
        break;
    case -1: x.s = -4000; break;
    case 1: x.s = 35000; break;
    case 2:
        x.s = 40000;
        x.pros |= 0x1;
        break;
    default: break;
    }
}

void add_club_feelings(FIT &x)
{
    const PLAYER &p = *x.player;
    if (x.cc) {
        if (x.staying) {
            // A player under 25 asked about a loan at his own club skips these feelings
            // altogether.
            if (x.age >= 25 || !x.loan) {
                const int32_t favour = x.nc->get_favoured_person_level(&p);
                x.s += points(favour);
                if (favour >= strong)
                    x.pros |= 0x40000;
                const int32_t dislike = x.nc->get_disliked_person_level(&p);
                x.s -= points(dislike);
                if (dislike >= strong)
                    x.cons |= 0x400000;
                const int32_t liking = p.get_relation_level_kind3(x.nc);
                x.s += own_points(liking);
                if (liking >= strong)
                    x.pros |= 0x20000;
                const int32_t aversion = p.get_relation_level_kind4(x.nc);
                x.s -= own_points(aversion);
                if (aversion >= strong)
                    x.cons |= 0x200000;
            }
        } else {
            // Leaving turns the signs round: warmth between him and his present club holds him
            // back and ill feeling pushes him out. The club's favour weighs just 20 a level here,
            // so level 61 costs 1220.
            const int32_t favour = x.cc->get_favoured_person_level(&p);
            x.s -= 20 * favour;
            if (favour >= strong)
                x.cons |= 0x4;
            const int32_t dislike = x.cc->get_disliked_person_level(&p);
            x.s += points(dislike);
            if (dislike >= strong)
                x.pros |= 0x4;
            const int32_t liking = p.get_relation_level_kind3(x.cc);
            int64_t t = own_points(liking);
            // The third for a listed or rising player replaces the loan easing; the two are not
            // combined.
            t = x.listed || x.up ? t / 3 : x.soften(t, t);
            x.s -= t;
            if (liking >= strong)
                x.cons |= 0x8;
            const int32_t aversion = p.get_relation_level_kind4(x.cc);
            x.s += own_points(aversion);
            if (aversion >= strong)
                x.pros |= 0x8;
        }
    }
    if (!x.staying) {
        const int32_t liking = p.get_relation_level_kind3(x.nc);
        x.s += own_points(liking);
        if (liking >= strong)
            x.pros |= 0x8000;
        const int32_t aversion = p.get_relation_level_kind4(x.nc);
        x.s -= own_points(aversion);
        if (aversion >= strong)
            x.cons |= 0x40000;
    }
}

// Happiness, tenure, the local and rival moves and the step in reputation; answers t of
// the reputation step.
int64_t add_present_club(FIT &x, const COMP *ln, const COMP *lc, const CITY *cn, const CITY *cc_city)
{
    const PLAYER &p = *x.player;
    // 1. Happiness at his club.
    if (x.k) {
        const int32_t hk = x.k->happiness;
        // Between -pa2 and 50 - pa2 his happiness changes nothing. With pa2 10 and l 1, a
        // happiness of -30 adds about 800 and one of 60 takes off about 1600.
        if (hk <= 50 - x.pa2) {
            if (hk < -x.pa2) {
                int64_t v = clamp_to_int64(std::abs(hk) * 0.01 * clamp_to_int32(8000 * x.l));
                if (v >= 1)
                    v /= 3;
                x.s += v;
            }
        } else {
            int64_t v = clamp_to_int64(hk * 0.01 * clamp_to_int32(8000 * x.l));
            bool softened = false;
            v = x.soften(v, v, &softened);
            // Halves the pull for a short-stay player who is listed or not needed, but not on top
            // of a loan easing already made.
            if (!softened && x.d < 180 && (x.listed || x.k_status() == 7))
                v = clamp_to_int64(0.5 * double(v));
            if (v >= 1)
                v /= 3;
            x.s -= v;
        }
    }
    // 2. A short stay.
    if (!x.loan && !x.staying && x.d < 180) {
        // For a player who is not wanted a short stay favours the move. Otherwise the cost falls
        // from 18000 to 13500 at 30 days and 9000 at 90, each times l, and the last band gives no
        // reason bit.
        if (x.listed || x.k_status() == 7) {
            x.s += 16000;
        } else if (x.d < 30) {
            x.s -= clamp_to_int32(18000 * x.l);
            x.cons |= 0x20;
        } else if (x.d < 90) {
            x.s -= clamp_to_int32(13500 * x.l);
            x.cons |= 0x20;
        } else {
            x.s -= clamp_to_int32(9000 * x.l);
        }
    }
    // 3. A move across town, or 4. to a rival.
    const bool first_teams_rivals = x.nt && x.ct1 && x.nt->get_rivalry_level(x.ct1) != 0;
    // The same league is required as well as the same city. This branch takes the place of the
    // rivalry charge, so a local rival is not charged twice.
    if (x.k && !x.staying && ln && ln == lc && cn && cn == cc_city) {
        int64_t t = 5000;
        if (x.rc >= 4751) {
            t = 7000;
            x.cons |= 0x40;
        }
        if (x.on_the_way_out())
            t = clamp_to_int64(0.5 * double(t));
        x.s -= clamp_to_int64(double(t) * x.l);
    } else {
        const bool current_rivals = x.ct && x.nt && x.ct->get_rivalry_level(x.nt) != 0;
        if (current_rivals || first_teams_rivals) {
            int64_t t = 3000;
            // A player who is not steady and has no liking for the club concerned feels rivalry at
            // 750 instead of 3000. That club is the new one if his own team is its rival,
            // otherwise his present one.
            const bool steady = x.pa2 >= 6 && (!x.k || x.k->happiness >= 30) && x.pa1 < 15;
            const CLUB *liked = current_rivals ? x.nc : x.cc;
            if (!steady && p.get_relation_level_kind3(liked) == 0)
                t = 750;
            t = clamp_to_int64(double(t) * x.l);
            if (x.on_the_way_out())
                t = clamp_to_int64(0.5 * double(t));
            // Since t is at most 3000 times l, the reason needs l above 2, a loyalty of 25 or
            // more. It is tested against s before the charge is taken off.
            if (t > 6000 && x.s > 0.6 * x.rn)
                x.cons |= 0x80;
            x.s -= t;
        }
    }
    // 5. The step in reputation.
    if (x.staying)
        return 0;
    // With rn 6000, rc 5000 and h 10 the step is 500, worth 1500 after tripling. Rival first teams
    // take off another 25 for each point of h.
    int64_t t = as_short(int64_t(x.rn) - 50 * x.h - x.rc);
    if (first_teams_rivals)
        t += (-50 * x.h) / 2;
    if (t < 0) {
        // On loan an eased drop is divided without being tripled first: -1500 becomes -500 or
        // -750, against -4500 when nothing eases it.
        t = x.loan ? x.soften(t, t * 3) : t * 3;
        if (x.rn + 1250 < x.rc && x.rn < 8000)
            x.cons |= 0x100;
    } else {
        if (x.rc + 1250 < x.rn && x.rc < 8000)
            x.pros |= 0x40;
        t *= 3;
    }
    x.s += t;
    return t;
}

// 6. The offered squad status against his present one.
void add_status_change(FIT &x, int64_t t)
{
    // t arrives already tripled, so 251 is met by a raw step of 84 points.
    const bool big = !x.staying && t >= 251;
    int32_t w;
    // A listed player cannot be staying here, as the caller has ruled that out, so an offer from
    // his own club keeps w at 0 and this step adds nothing.
    if (x.staying)
        w = 0;
    else if (!x.k)
        w = -1;
    else
        w = x.k->compare_squad_status(int8_t(x.b));
    // Being listed shifts the comparison four places in the offer's favour: w of 2 becomes -2, a
    // cost turned into a gain.
    if (x.listed)
        w = std::max(w - 4, -8);
    const int32_t national = x.player->get_current_reputation();
    const bool rated_below_club = x.rc >= national + 250 && national < 7251;
    const bool core = x.k_status() == 1 || x.k_status() == 2;
    int64_t o = 0;
    // A negative w favours the move. With w -2 and l 1 the gain is 6000, or 12000 when the step in
    // reputation is big.
    if (w < 0) {
        const double base = x.staying ? 20000.0 * w : -20000.0 * w;
        const double share = !x.staying && big ? 0.3 : 0.15;
        o = clamp_to_int64(base * share / x.l);
        // The drop t is already in s; taking it from the gain again may cancel the gain but cannot
        // turn it into a loss.
        if (t < 0)
            o = std::max<int64_t>(o + t, 0);
    } else if (w >= 1 && big) {
        // With a big step in reputation even a worse status adds a little, 1000 a place or 250
        // with a reason against, at l 1.
        if (!x.ct || x.b == 1 || x.b == 2 || !x.k || (rated_below_club && !core)) {
            o = clamp_to_int64(20000.0 * w * 0.05 / x.l);
        } else {
            o = clamp_to_int64(20000.0 * w * 0.0125 / x.l);
            x.cons |= 0x20000;
        }
    } else if (w >= 1) {
        // One place down costs 3000 times l for a player rated below his club and outside statuses
        // 1 and 2, and 4500 times l otherwise.
        if (x.k && !core && rated_below_club && w < 2) {
            o = clamp_to_int64(20000.0 * w * x.l * -0.15);
        } else {
            o = clamp_to_int64(20000.0 * w * x.l * -0.225);
            if (x.b != 1 && x.b != 2)
                x.cons |= 0x20000;
        }
    }
    x.s += o;
}

// 7. The two leagues.
void add_leagues(FIT &x, const COMP *ln, const COMP *lc)
{
    // lc is found through his present club, so past this test cc is set and can be read below.
    if (!ln || !lc || ln == lc)
        return;
    const PLAYER &p = *x.player;
    const int32_t a = std::max(x.rn / 500, level_of(ln));
    const int32_t c = std::max(x.rc / 500, level_of(lc));
    // Each part is halved on its own in whole numbers. A new club of 8000 at level 12 gives 8 + 6,
    // a present one of 5000 at level 8 gives 5 + 4, so q is 5.
    int64_t q = a / 2 + level_of(ln) / 2 - c / 2 - level_of(lc) / 2;
    int64_t r;
    if (q >= 0) {
        // The gap counts by its square, so small gaps hardly matter: q 5 gives r 12 and 6000
        // points, q 1 gives nothing. A reason needs a gap of 4 or more.
        r = q * q / 2;
    } else {
        bool squared = false;
        if (x.loan) {
            if (!x.k) {
                squared = true;
            } else if ((x.k->transfer_status & tsf::available_for_loan) || x.k_status() >= 4) {
                // Halving before squaring cuts the loss to about a quarter: q -5 becomes -2, and
                // -6000 becomes -1000. soften may then reduce it again.
                q /= 2;
                squared = true;
            }
        }
        if (!squared && x.k && (x.k->transfer_status & tsf::listed) && x.age >= 31 &&
            x.nc->get_nation() == p.get_nationality() && lc->get_level() >= ln->get_level())
            q /= 2;
        r = -(q * q / 2);
    }
    const bool abroad = x.nc->get_nation() != x.cc->get_nation();
    if (r >= 6)
        x.pros |= abroad ? 0x100 : 0x80;
    else if (r < -5)
        x.cons |= abroad ? 0x400 : 0x200;
    int64_t gain = 500 * r;
    if (gain < 0)
        gain = x.soften(gain, gain);
    x.s += gain;
}

// 8. Continental football at either club.
void add_continental(FIT &x)
{
    const COMP *en = x.nt ? x.nt->get_continental_cup() : nullptr;
    const COMP *ec = x.ct1 ? x.ct1->get_continental_cup() : nullptr;
    // The worth of the cup shrinks with his status: half at 4, a third at 5, a quarter at 6, whole
    // at any other.
    auto share = [](int64_t v, int32_t status) {
        return status == 4 ? v / 2 : status == 5 ? v / 3 : status == 6 ? v / 4 : v;
    };
    if (en && ec) {
        x.s += 100 * int8_t(en->get_level() - ec->get_level());
    } else if (en) {
        x.pros |= 0x200;
        x.s += share(100 * en->get_level(), x.b);
    } else if (ec) {
        x.cons |= 0x800;
        x.s -= share(100 * ec->get_level(), x.k_status());
    }
}

// 9-10. The two cities and his home city.
void add_cities(FIT &x, const CITY *cn, const CITY *cc_city)
{
    const PLAYER &p = *x.player;
    if (cn && cc_city && cn != cc_city) {
        const int32_t dc = int8_t(city_attraction(cn) - city_attraction(cc_city));
        // The sign turns on pa1 + pa4: below 40 a more attractive city helps, above it hurts. A
        // difference of 6 with 10 and 12 gives 6 * 18 * 25 = 2700.
        int64_t v = as_short(-(dc * (x.pa1 + x.pa4 - 40)) * 25);
        // The city is given as a reason just when the clubs are within 1250 of each other in
        // reputation, though the points count either way.
        if (std::abs(x.rc - x.rn) < 1250) {
            if (dc >= 5)
                x.pros |= 0x400;
            if (dc < -4)
                x.cons |= 0x1000;
        }
        if (x.loan)
            v /= 2;
        x.s += v;
    }
    const auto *actual = dynamic_cast<const ACTUAL_PERSON *>(&p);
    const DATABASE_RECORD *home = actual ? actual->get_birth_city() : nullptr;
    if (!home)
        return;
    const bool grievance = x.k && ((x.k->get_happiness_low() & 0x080222A0) || (x.k->get_happiness_high() & 0xF900));
    // Both cities are tested so that a move within his home city earns nothing here. The pull
    // grows with age: pa1 8 at 32 gives 12 + 8 = 20, worth 4000.
    if (home == cn && home != cc_city) {
        int32_t v = 20 - x.pa1;
        if (x.age >= 29)
            v += (x.age - 28) * (x.age - 28) / 2;
        if (grievance)
            v += 20;
        if (x.k && (x.k->get_happiness_low() & 0x20000))
            v += 20;
        int64_t gain = as_short(200 * v);
        if (v > 10)
            x.pros |= 0x80000;
        if (x.loan)
            gain /= 2;
        x.s += gain;
    } else if (home == cc_city && home != cn) {
        int32_t u = 20 - x.pa1;
        // Youth adds to the cost of leaving home, 8 at age 20. A grievance takes 20 off, stopping
        // at 0 so that the cost cannot become a gain.
        if (x.age < 24)
            u = u - 2 * x.age + 48;
        if (grievance)
            u = u >= 21 ? u - 20 : 0;
        int64_t loss = 200 * u;
        if (u > 10)
            x.cons |= 0x800000;
        if (x.loan)
            loss /= 2;
        x.s -= loss;
    }
}

// 7. A player without a club.
void add_unattached(FIT &x, const COMP *ln, const CITY *cn, const QV_SHORT_DATE &now)
{
    const PLAYER &p = *x.player;
    // The 105 stands for a date in the present year, in the future or ten or more calendar years
    // back; otherwise the real day count is used.
    int32_t o = 105;
    const QV_SHORT_DATE joined = p.get_club_team_date();
    if (joined.get_year() < now.get_year() && now.get_year() < joined.get_year() + 10) {
        o = now.get_days_since(joined);
        if (o >= 121)
            x.pros |= 0x10;
    }
    // Waiting makes him keener, at a rate set by pa3: 200 days with pa3 6 count as about 240,
    // worth 12000.
    const int64_t s0 = as_short(clamp_to_int64((1 + (10 - x.pa3) * 0.05) * o));
    // The mean of his two reputations takes the place of a present club's in the reputation and
    // league steps below.
    const int32_t standard = (p.get_world_reputation() + p.get_home_reputation()) / 2;
    const int64_t d = as_short(int64_t(x.rn) - 50 * x.h - standard);
    x.s += 50 * s0 + 3 * d;
    if (d >= 0 && standard + 1250 < x.rn && standard < 8000)
        x.pros |= 0x40;
    if (d < 0 && x.rn + 1250 < standard && x.rn < 8000)
        x.cons |= 0x100;

    // Status 4 is neutral. Better ones add 3000 a place divided by l, worse ones cost 3000 a place
    // times l, and 0 costs 9000 times l.
    if (x.b < 1)
        x.s += clamp_to_int64(60000 * x.l * -0.15);
    else if (x.b >= 5)
        x.s += clamp_to_int64((x.b - 4) * 20000 * x.l * -0.15);
    else if (x.b <= 3)
        x.s += clamp_to_int64((4 - x.b) * 20000 * 0.15 / x.l);

    // Without the new club's league there is nothing to weigh the move by.
    if (ln) {
        const int32_t a = std::max(x.rn / 500, level_of(ln));
        const int64_t q = level_of(ln) / 2 + a / 2 - standard / 500;
        const int64_t r = q < 0 ? -(q * q / 2) : q * q / 2;
        x.s += 500 * r;
        const bool nationless = !x.nc->get_nation();
        if (r >= 6)
            x.pros |= nationless ? 0x80 : 0x100;
        else if (r < -5)
            x.cons |= nationless ? 0x200 : 0x400;
    }
    if (const COMP *en = x.nt ? x.nt->get_continental_cup() : nullptr) {
        int64_t v = as_short(100 * en->get_level());
        // Unlike add_continental, a reduced share here comes without the reason bit.
        if (x.b == 4)
            v /= 2;
        else if (x.b == 5)
            v /= 3;
        else if (x.b == 6)
            v /= 4;
        else
            x.pros |= 0x200;
        x.s += v;
    }
    // With no present city to compare, half the new city's own attraction takes the place of the
    // difference.
    if (cn)
        x.s -= as_short(int8_t(city_attraction(cn) / 2) * (x.pa1 + x.pa4 - 40) * 25);
    const auto *actual = dynamic_cast<const ACTUAL_PERSON *>(&p);
    const DATABASE_RECORD *home = actual ? actual->get_birth_city() : nullptr;
    if (home && home == cn) {
        int32_t v = 20 - x.pa1;
        if (x.age >= 29)
            v += (x.age - 28) * (x.age - 28) / 2;
        x.s += 200 * v;
        if (v > 10)
            x.pros |= 0x80000;
    }
}

// 8. The two managers.
void add_managers(FIT &x)
{
    const PLAYER &p = *x.player;
    if (const PERSON *mn = x.nc->get_manager()) {
        if (!x.staying) {
            int64_t t = as_short(int64_t(manager_reputation(mn)) - p.get_current_reputation());
            // Gaps of up to 3250 either way count for nothing; beyond that 1500 is taken off the
            // size, so 4000 counts as 2500 and -4000 as -2500.
            if (t >= 3251) {
                t -= 1500;
                x.pros |= 0x800;
            } else if (t < -3250) {
                t += 1500;
                x.cons |= 0x2000;
            } else {
                t = 0;
            }
            x.s += t;
        }
        const int32_t liking = p.get_relation_level_kind1(mn);
        x.s += points(liking);
        if (liking >= strong)
            x.pros |= 0x1000;
        const int32_t aversion = p.get_relation_level_kind2(mn);
        x.s -= points(aversion);
        if (aversion >= strong)
            x.cons |= 0x4000;
    }
    if (const PERSON *mc = x.cc ? x.cc->get_manager() : nullptr) {
        const int32_t liking = p.get_relation_level_kind1(mc);
        int64_t v = points(liking);
        // The uncapped days agree with d here, since the lowest cap, 350, is above 180.
        if (x.days < 180 && (x.listed || x.sat < -50 || x.k_status() == 7))
            v /= 2;
        x.s -= v;
        if (liking >= strong)
            x.cons |= 0x100000;
        const int32_t aversion = p.get_relation_level_kind2(mc);
        x.s += points(aversion);
        if (aversion >= strong)
            x.pros |= 0x10000;
    }
}

// 9. His age.
void add_age(FIT &x)
{
    if (x.age >= 31 && !x.staying && x.k) {
        // Counts years past 30, so a discontented player of 33 gains 1500. A contented one loses
        // the same times l, if he is unlisted, not going on loan and spare_a is at least 3; one in
        // between is left alone.
        const int32_t over = int8_t(x.age - 30);
        if (x.sat < 10 - x.pa2) {
            x.s += as_short(500 * over);
            x.pros |= 0x2000;
        } else if (!(x.k->transfer_status & (tsf::listed | tsf::listed_by_request)) && !x.loan &&
                   x.sat > 55 - x.pa2 && x.k->spare_a >= 3) {
            x.s -= clamp_to_int64(500 * over * x.l);
            x.cons |= 0x8000;
        }
    }
    if (x.age < 23 && !x.listed && !x.loan && (x.staying || (x.k && x.sat < -20 - 2 * x.pa2))) {
        // Worth 325 for each year under 23, so 1300 at 19.
        x.s += 325 * (23 - x.age);
        x.cons |= 0x10000;
    }
}

// 10. The language of the new club.
void add_language(FIT &x)
{
    const PLAYER &p = *x.player;
    const NATION *club_nation = x.nc->get_nation();
    const NATION *own = p.get_nationality();
    // A total of 0 or less is left as it stands, so this step can run only once the other steps
    // have settled s.
    if (!club_nation || !own || !own->get_first_language() || x.s < 1 || p.get_current_reputation() >= 8000)
        return;
    if (own->get_first_language() == club_nation->get_first_language())
        return;
    const int32_t before = clamp_to_int32(double(x.s));
    int32_t after = before;
    // Rewrites after in place. The new total replaces s, so the effect grows with how keen he was
    // before.
    p.adjust_value_for_language(x.nc, after, 0x100);
    x.s = after;
    // The reason needs a loss above 30 percent: 10000 falling to 6500 qualifies if the new club's
    // reputation is below about 16667.
    if (before - after > 0.3 * before && before > 0.6 * x.rn)
        x.cons |= 0x80000;
}

} // namespace

// Ages under 11 and over 21 pass through uncapped. At 20, 1200 days count as 1050.
int32_t squad_fit_days_at_club(int32_t age, int32_t days)
{
    if (age >= 11 && age <= 18)
        return std::min(days, 350);
    if (age >= 19 && age <= 21)
        return std::min(days, 700 + 350 * (age - 19));
    return days;
}

int32_t judge_squad_fit(const PLAYER &player, const CLUB *club, bool loan, uint8_t status, uint32_t *pros,
                        uint32_t *cons)
{
    ++market_counters.squad_fits;
    // Cleared ahead of the early answers, so a caller who gets a fixed code sees empty sets.
    if (pros)
        *pros = 0;
    if (cons)
        *cons = 0;
    if (!club)
        return squad_fit_codes::ruled_out;

    // 1. Moves that cannot happen.
    const CONTRACT *club_contract = player.get_main_contract();
    const bool listed = club_contract && (club_contract->transfer_status & (tsf::listed | tsf::listed_by_request));
    const CLUB *cc = exact_or_dynamic_cast<const CLUB>(player.get_club());
    // The first test that holds decides the code: a retiring player with an agreed move answers
    // retiring.
    if (player.get_flags() & person_flags::retirement_announced)
        return squad_fit_codes::retiring;
    if (player.has_agreed_move())
        return squad_fit_codes::move_agreed;
    if (listed && club == cc)
        return squad_fit_codes::ruled_out;
    // An offer at status 7 is ruled out unless he is listed.
    if (!listed && status == 7)
        return squad_fit_codes::ruled_out;

    FIT x;
    x.player = &player;
    x.nc = club;
    x.cc = cc;
    x.nt = exact_or_dynamic_cast<const TEAM>(club->get_first_team());
    x.ct = cc ? exact_or_dynamic_cast<const TEAM>(player.get_club_team()) : nullptr;
    x.ct1 = cc ? exact_or_dynamic_cast<const TEAM>(cc->get_first_team()) : nullptr;
    // Null without a team as well as without a contract there, so the steps test k before reading
    // it.
    x.k = x.ct ? player.get_contract_with(x.ct) : nullptr;
    x.club_contract = club_contract;
    x.loan = loan;
    x.staying = club == cc;
    x.listed = listed;
    x.b = status;
    x.rn = club->get_reputation();
    x.rc = cc ? cc->get_reputation() : 0;
    x.age = player.get_age(nullptr);
    const QV_SHORT_DATE now = game_today();
    x.days = now.get_days_since(player.get_club_team_date());
    x.d = squad_fit_days_at_club(x.age, x.days);
    x.pa1 = player.get_attribute_1();
    x.pa2 = player.get_attribute_2();
    x.pa3 = player.get_attribute_3();
    x.pa4 = player.get_attribute_4();
    x.sat = club_contract ? club_contract->status_standing : 0;
    const COMP *ln = x.nt ? x.nt->get_division() : nullptr;
    const COMP *lc = x.ct1 ? x.ct1->get_division() : nullptr;
    const CITY *cn = x.nt ? x.nt->get_city() : nullptr;
    const CITY *cc_city = x.ct1 ? x.ct1->get_city() : nullptr;

    // 2-5.
    add_loyalty(x, ln);
    x.s = 20000;
    add_nations(x, player.get_nationality());
    add_club_feelings(x);

    // 6-7.
    if (cc) {
        // The reputation step is handed on because the status step weighs its gain by it; it is 0
        // when he is staying.
        const int64_t t = add_present_club(x, ln, lc, cn, cc_city);
        add_status_change(x, t);
        add_leagues(x, ln, lc);
        if (!x.staying)
            add_continental(x);
        add_cities(x, cn, cc_city);
    } else {
        add_unattached(x, ln, cn, now);
    }

    // 8-10.
    add_managers(x);
    add_age(x);
    add_language(x);

    if (pros)
        *pros = x.pros;
    if (cons)
        *cons = x.cons;
    // With equal reputations the untouched 20000 answers 5000, and s has to fall below 13000
    // before the figure drops under the refusal mark of -2000.
    return clamp_to_int32(double(int64_t(x.rn) + x.s - player.get_home_reputation() - 15000));
}
