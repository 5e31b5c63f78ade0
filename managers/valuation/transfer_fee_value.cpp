/*
 * Prices a player for a sale from his holding club, to a named buyer or to none.
 * value_transfer_fee gathers the facts in one FEE_FIGURES record, takes a base value, multiplies
 * it by factors for contract, mood, finances, market and youth, then runs the result through caps,
 * floors, premiums and deductions. The order of those late steps decides which limit wins, and a
 * fee that binds the club is applied last. Helpers read the shared record, and market_factor also
 * writes reason bits into it, one of which a later floor depends on. get_club_fee_limit takes such
 * a fee and trims it to what a club can spend.
 */
#include "managers/valuation/transfer_fee_value.h"

#include "competitions/comp.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/player.h"
#include "foundation/number_clamp.h"
#include "managers/market_counters.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/transfers/transfer_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

namespace tsf = transfer_status_flags;

// The balance a club of a reputation band (reputation / 500) is at ease with.
constexpr int32_t balance_benchmarks[22] = {
    50000,    100000,   200000,   300000,   400000,   500000,   750000,   1000000,  1250000,  1500000,  2000000,
    4000000,  6000000,  8000000,  10000000, 12500000, 15000000, 17500000, 20000000, 22500000, 25000000, 25000000};

// The two clubs that price each other's players highest of all.
constexpr int32_t paired_club_a = 1569;
constexpr int32_t paired_club_b = 1570;
// A league-wide competition that counts as no one's league for the market.
constexpr int32_t shared_league_id = 1301432;
// Nations whose markets bend the fee.
constexpr int32_t damped_market_nation = 788;
constexpr int32_t cheap_market_nation = 769;

constexpr uint8_t any_listing = tsf::listed | tsf::listed_by_request;

QV_SHORT_DATE game_today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// One entry per 500 points, clamped at both ends: 6200 falls in band 12 and gives 6000000, and
// 10500 or more gives the last entry.
int32_t benchmark(int32_t reputation)
{
    return balance_benchmarks[std::clamp(reputation / 500, 0, 21)];
}

// max(a x slope + base, base).
double rising(double a, double slope, double base)
{
    return std::max(a * slope + base, base);
}

// min(w + extra, trunc(factor x w)), computed wide.
int64_t raise_by(int64_t w, int64_t extra, double factor)
{
    return std::min<int64_t>(w + extra, clamp_to_int64(factor * double(w)));
}

// Days to the end of the contract, by whole years of 365 days and the day of the year.
int32_t days_to_end(const CONTRACT &contract, const QV_SHORT_DATE &now)
{
    const QV_SHORT_DATE end = contract.get_end_date();
    return (int32_t(end.get_year()) - int32_t(now.get_year())) * 365 + end.get_day_of_year() -
           now.get_day_of_year();
}

// The lowest minimum-fee release clause of the contract, or -1.
int32_t lowest_minimum_fee_clause(const CONTRACT &contract)
{
    int32_t lowest = -1;
    for (int32_t i = 0; i < contract.get_clause_count(); ++i) {
        const CONTRACT_CLAUSE *clause = contract.get_clause(i);
        if (clause && clause->kind == clause_kinds::minimum_fee_release && (lowest < 0 || clause->value < lowest))
            lowest = clause->value;
    }
    return lowest;
}

// The club-strength factor: how the club's standing in its football world bends the
// extra over the base value.
double club_strength_factor(const CLUB &club, int32_t reputation)
{
    const NATION *nation = club.get_nation();
    // Without a nation br is taken as 1, which puts the result at the floor of 0.1.
    if (!nation)
        return std::clamp(1 - (20 - 1.0) * (20 - 1.0) / 300, 0.1, 1.1);
    int32_t n = nation->domestic_status;
    if (n < 1 || n > 3)
        n = 3;
    const COMP *league = club.get_division();
    double cf;
    double x;
    if (league) {
        cf = (n + 1) * 0.5;
        if (club.get_status() == 2)
            cf *= 4;
        else if (club.get_status() == 3)
            cf *= 7.5;
        // A club of 6000 in a league of level 20 has x at 16000. With n at 1 and cf at 1, br is 16
        // and the factor about 0.95; at status 2 cf is 4, br 4 and the factor about 0.15.
        x = reputation + 25.0 * league->get_reputation_level() * league->get_reputation_level();
    } else {
        cf = n;
        if (club.get_status() == 2)
            cf *= 2;
        else if (club.get_status() == 3)
            cf *= 7.5;
        x = reputation + 25.0 * nation->get_football_standard() * nation->get_football_standard();
    }
    const double br = x / (1000 * cf);
    return std::clamp(1 - (20 - br) * (20 - br) / 300, 0.1, 1.1);
}

// Everything the steps read, gathered once.
struct FEE_FIGURES
{
    const PLAYER *player = nullptr;
    const CLUB *club = nullptr;
    const CLUB *buyer = nullptr;
    const CONTRACT *contract = nullptr;
    QV_SHORT_DATE now;
    // These defaults are what a club without a finance record is priced with: state -1, a weekly
    // wage of 1000 allowed and no balance.
    int32_t state = -1;
    int32_t allowed_wage = 1000;
    int32_t balance = 0;
    int32_t rc = 0;
    int32_t age = 0;
    int32_t status = 0;
    int32_t h = 0;
    int32_t s = 0;
    bool unhappy = false;
    bool listed = false;
    bool human = false;
    uint16_t reasons = 0;
};

// The market factor between the holding and the buying club (step of the market).
double market_factor(FEE_FIGURES &f, int32_t m)
{
    const CLUB &c = *f.club;
    if (f.buyer && (m > 0 || f.age < 24)) {
        const CLUB &b = *f.buyer;
        // A very settled player who is not unhappy has his mood counted half again, so a mood of
        // 30 works as 45. For the paired clubs that gives 0.04 x 45 + 2.3 = 4.1, or 3.3 in state
        // -2.
        const double a = m > 20 && !f.unhappy ? 1.5 * m : m;
        const bool big = f.rc > 6749;
        const CITY *own_city = c.get_city();
        const CITY *other_city = b.get_city();
        const bool same_city = own_city && other_city && own_city == other_city;
        const int32_t own_id = c.get_unique_id();
        const int32_t other_id = b.get_unique_id();
        double mk;
        if (own_id != other_id && (own_id == paired_club_a || own_id == paired_club_b) &&
            (other_id == paired_club_a || other_id == paired_club_b)) {
            mk = f.state == -2 ? rising(a, 0.04, 1.5) : rising(a, 0.04, 2.3);
            if (mk >= 1.3)
                f.reasons |= fee_reasons::market_rival;
            return mk;
        }
        if (c.is_comparable_club(&b)) {
            if (f.state == -2)
                mk = rising(a, 0.005, 1);
            else if (same_city)
                mk = f.state == -1 ? rising(a, 1.0 / 30, big ? 1.6 : 1.2) : rising(a, 1.0 / 30, big ? 2.0 : 1.6);
            else
                mk = f.state == -1 ? rising(a, 0.02, big ? 1.3 : 1.0) : rising(a, 0.02, big ? 1.6 : 1.2);
            if (mk >= 1.3)
                f.reasons |= fee_reasons::market_rival;
            return mk;
        }
        if (c.get_rival_level(&b) != 0) {
            if (f.state == -2)
                mk = rising(a, 0.005, 1);
            else if (same_city)
                mk = f.state == -1 ? (big ? rising(a, 0.02, 1.3) : rising(a, 0.01, 1.0))
                                   : (big ? rising(a, 0.02, 1.6) : rising(a, 0.01, 1.3));
            else
                mk = f.state == -1 ? (big ? rising(a, 0.01, 1.1) : std::max(0.01 * a + 0.9, 1.0))
                                   : (big ? rising(a, 0.01, 1.3) : rising(a, 0.01, 1.1));
            if (mk >= 1.3)
                f.reasons |= fee_reasons::market_rival;
            return mk;
        }
        const COMP *own_league = c.get_division();
        const COMP *other_league = b.get_division();
        // Taken before the general league case, so between two clubs of one league a holder above
        // 6750 with a player who is not unhappy gets these figures. No reason bit is set on this
        // path.
        if (own_league && own_league == other_league && f.rc > 6750 && !f.unhappy) {
            if (f.state == -2)
                return rising(a, 0.005, 1);
            if (same_city)
                return f.state == -1 ? rising(a, 0.01, 1.0) : rising(a, 0.01, 1.3);
            return f.state == -1 ? std::max(0.01 * a + 0.9, 1.0) : rising(a, 0.01, 1.1);
        }
        if (other_league && other_league->get_unique_id() != shared_league_id && other_league == own_league) {
            mk = std::max(0.005 * a + (f.state == -1 ? 0.8 : 1.0), 1.0);
            if (mk > 1.3)
                f.reasons |= fee_reasons::market_league;
            return mk;
        }
        return 1;
    }
    // With a buyer, a mood above 20 has already returned above, so this small premium is for a
    // valuation without one.
    if (f.rc > 6750 && m > 20)
        return f.age > 24 ? 1.05 : 1.1;
    return 1;
}

// The young-potential premium's figure c, from his physique and skills, his status and
// the club's standing.
int64_t young_potential_value(const FEE_FIGURES &f, int32_t j, int32_t shortlisted)
{
    const PLAYER &p = *f.player;
    const CLUB &club = *f.club;
    const int32_t rc = f.rc;
    int32_t c = j;
    if (p.get_goalkeeper_rating() < 15) {
        // Physical and skill figures are scaled up for youth: the multiplier is 1.34 at 18 and
        // 0.99 at 23. Goalkeepers skip this whole block.
        const double a = 2.6 - 0.07 * f.age;
        const int32_t pace = p.get_pace() + p.get_acceleration();
        const int32_t t = uint8_t(clamp_to_int32((p.get_strength() + 1.2 * p.get_stamina()) * a +
                                                 0.8 * p.get_teamwork() + 1.2 * p.get_work_rate() +
                                                 0.75 * p.get_jumping()));
        const int32_t dr = std::min(clamp_to_int32(p.get_dribbling() * a), 20);
        const int32_t fi = std::min(clamp_to_int32(p.get_finishing() * a), 20);
        // Pace gates how much the rest counts. A scaled dribbling of 18 adds 25 at a pace sum of
        // 40, 9 from 35 to 39 and about 7 from 26 to 34, and nothing below that.
        if (pace == 40) {
            c += t >= 86 ? 15 : t >= 76 ? 10 : t >= 66 ? 8 : t >= 51 ? 5 : t >= 36 ? 3 : 0;
            if (dr > 15)
                c += (dr - 13) * (dr - 13);
            if (fi > 15)
                c += (fi - 14) * (fi - 14);
        } else if (pace >= 35) {
            c += t >= 76 ? 8 : t >= 66 ? 5 : t >= 51 ? 3 : t >= 36 ? 1 : 0;
            if (dr > 15)
                c += (dr - 15) * (dr - 15);
            if (fi > 15)
                c += clamp_to_int32(0.8 * (fi - 15) * (fi - 15));
        } else if (pace > 25) {
            c += t >= 76 ? 5 : t >= 66 ? 3 : t >= 51 ? 1 : t < 35 ? -3 : 0;
            if (dr > 15)
                c += clamp_to_int32(0.8 * (dr - 15) * (dr - 15));
            if (fi > 15)
                c += clamp_to_int32(0.5 * (fi - 15) * (fi - 15));
        } else if (pace < 15) {
            c -= t < 36 ? 10 : t < 51 ? 8 : 5;
        }
    }
    if (shortlisted)
        c += rc / 1000;
    switch (f.status) {
    case 1:
        // A youth of 18 or less who would not pass 120 is lifted to 121, just over the line where
        // a value starts. The manager's terms below can still pull him under it.
        if (f.age > 18 || c + rc / 500 > 120)
            c += rc / 500;
        else
            c = 121;
        break;
    case 2:
    case 3: c += f.age > 18 ? rc / 670 : rc / 500; break;
    case 4:
        if (f.age < 19)
            c += rc / 670;
        break;
    default: break;
    }
    if (f.age > 20 && p.get_current_ability() < 45)
        c -= rc / 1000;
    if (j > 120 && club.get_status() > 10)
        c += club.get_status() - 10;
    if (const PERSON *manager = club.get_manager()) {
        if (!f.human)
            if (const NON_PLAYER *staff = PERSON::as_non_player(const_cast<PERSON *>(manager)))
                c += staff->get_attribute(12) - 10;
        const int32_t potential = p.get_potential_ability();
        // A negative number means the manager was at the club before the player came. The figure
        // then moves halfway to the player's potential, so 130 against 160 becomes 145.
        if (manager->get_club_team_date().get_days_since(p.get_club_team_date()) < 0 && c < potential)
            c += (potential - c) / 2;
    }
    // The formula below subtracts 14400, the square of 120, so the value starts from zero at this
    // limit.
    if (c <= 120)
        return 0;
    const NATION *nation = club.get_nation();
    const int32_t standard = nation ? nation->get_football_standard() : 0;
    // The club's reputation sets a ceiling between 150 and 220. At 6000 it is 200.
    c = std::min<int32_t>(c, clamp_to_int32(std::clamp(100 + 0.0167 * rc, 150.0, 220.0)));
    double g = 0;
    if (c > 150 && rc > 2499 && standard > 10) {
        // The extra grows with the square of d and stops growing at c 200, where both forms give
        // 200. At c 170 and reputation 6000, d is 80 and the extra 1600000, on top of about
        // 2230000 from the main term.
        const double d = c < 200 ? 4.0 * c - 600 : 200;
        g = std::trunc(rc / 6000.0 * 250 * d * d);
    }
    double val = std::trunc((double(c) * c - 14400) * 250 * 8 / 13 + g);
    // Scales small clubs in weaker nations down in proportion: reputation 2000 halves the value,
    // and at 4000 the factor would be 1, so there is no jump.
    if (standard < 13 && rc < 4000)
        val = std::trunc(0.00025 * rc * val);
    // The cuts for unhappiness multiply, so a player who meets all five keeps a little over 46% of
    // the value.
    if (f.unhappy) {
        const uint32_t low = f.contract->get_happiness_low();
        if (f.h < -50)
            val = std::trunc(val * 0.75);
        if (low & 0x8000000)
            val = std::trunc(val * 0.8);
        if (low & 0x1000000)
            val = std::trunc(val * 0.95);
        if (low & 0x1)
            val = std::trunc(val * 0.9);
        if (low & 0x40)
            val = std::trunc(val * 0.9);
    }
    if (p.get_attribute_2() < 6 && p.get_attribute_4() < 10 && f.h < 0)
        val = std::trunc(val * 0.9);
    else if (p.get_attribute_2() > 15 && f.h >= 0)
        val = std::trunc(val * 1.1);
    return clamp_to_int64(val);
}

// The premium of a young star at a big club: squad status by squad status, softer within
// one league.
int64_t star_premium(const FEE_FIGURES &f, int64_t w, bool same_league, int32_t days_left)
{
    const uint32_t low = f.contract->get_happiness_low();
    // An unhappy player still earns a reduced raise if one of these two bits is set and more than
    // 425 days remain. Otherwise his fee comes back unchanged.
    const bool hurt_and_bound = (low & 0x101) && days_left > 425;
    const COMP *league = f.club->get_division();
    if (f.rc > 6750 || (league && league->get_reputation_level() > 15)) {
        if (!f.unhappy || f.h >= -49) {
            switch (f.status) {
            case 1: return same_league ? raise_by(w, 1000000, 2) : raise_by(w, 5000000, 5);
            case 2: return same_league ? raise_by(w, 750000, 1.75) : raise_by(w, 2500000, 2.5);
            case 3: return same_league ? raise_by(w, 400000, 1.4) : raise_by(w, 1500000, 2);
            default: return w;
            }
        }
        if (hurt_and_bound) {
            switch (f.status) {
            case 1: return same_league ? raise_by(w, 1000000, 2) : raise_by(w, 2500000, 2);
            case 2: return same_league ? raise_by(w, 750000, 1.75) : raise_by(w, 1500000, 1.5);
            case 3: return same_league ? raise_by(w, 400000, 1.25) : raise_by(w, 1000000, 1.25);
            default: return w;
            }
        }
        return w;
    }
    if (f.unhappy && f.h < 1) {
        if (!hurt_and_bound)
            return w;
        switch (f.status) {
        case 1: return same_league ? raise_by(w, 50000, 1.05) : raise_by(w, 375000, 1.25);
        case 2: return same_league ? raise_by(w, 37500, 1.025) : raise_by(w, 200000, 1.2);
        default: return w;
        }
    }
    switch (f.status) {
    case 1: return same_league ? raise_by(w, 100000, 1.1) : raise_by(w, 750000, 1.75);
    case 2: return same_league ? raise_by(w, 75000, 1.075) : raise_by(w, 400000, 1.4);
    case 3: return same_league ? raise_by(w, 25000, 1.025) : raise_by(w, 150000, 1.15);
    default: return w;
    }
}

// The cap of an older player's fee over his base value, by his age (a keeper's counted
// three years younger); -1 for none.
int64_t age_cap_over_base(int32_t age)
{
    static constexpr int32_t caps[] = {5000000, 4000000, 3250000, 2500000, 1750000, 1000000, 500000, 200000, 100000};
    if (age < 29)
        return -1;
    // The table has one entry for each age from 29 to 37, and the two tests keep the index inside
    // it. From 38 to 45 the cap is 0, which holds the fee at the base value.
    if (age <= 37)
        return caps[age - 29];
    return age <= 45 ? 0 : -1;
}

// The days of wages a club in trouble counts against the fee, by its state and his status.
int32_t wage_burden_days(int32_t state, int32_t status)
{
    if (state == -1) {
        switch (status) {
        case 1: return 90;
        case 2: return 120;
        case 4:
        case 6: return 360;
        case 3:
        case 5: return 180;
        default: return 720;
        }
    }
    switch (status) {
    case 1: return 150;
    case 2: return 270;
    case 3:
    case 5: return 360;
    case 4:
    case 6: return 720;
    default: return 1440;
    }
}

} // namespace

// The entry is looked up only if the club has a record at all, so on_record implies club_record.
FEE_SHORTLIST_VIEW get_fee_shortlist_view(const CLUB *holding, const PLAYER &player)
{
    FEE_SHORTLIST_VIEW view;
    const SHORTLIST_MAN *shortlists = get_shortlist_man();
    if (!holding || !shortlists)
        return view;
    view.club_record = shortlists->has_club_record(holding);
    view.on_record = view.club_record && shortlists->find_shortlist_entry(holding, &player) != nullptr;
    return view;
}

// Returns 0 when there is no holding club, no main contract or no base value, with reasons already
// cleared. The shortlist facts come in as an argument and are not looked up here.
int32_t value_transfer_fee(const PLAYER &player, const CLUB *holding, const CLUB *buying, uint16_t *reasons,
                           uint8_t options, uint8_t youth, const FEE_SHORTLIST_VIEW &shortlist)
{
    ++market_counters.fee_values;
    if (reasons)
        *reasons = 0;
    const CONTRACT *contract = player.get_main_contract();
    if (!holding || !contract)
        return 0;

    // 1. The club's finances as the fee reads them; a club without any counts as insecure.
    FEE_FIGURES f;
    f.player = &player;
    f.club = holding;
    f.buyer = buying;
    f.contract = contract;
    f.now = game_today();
    f.status = contract->get_squad_status();
    if (const CLUB_FINANCE_BASE *finance = holding->get_finance()) {
        f.state = finance->get_financial_state();
        f.balance = finance->get_balance();
        // A squad status outside 1 to 4 is measured by the guideline for status 4.
        f.allowed_wage = finance->get_wage_guideline(&player, job_codes::player,
                                                     f.status >= 1 && f.status <= 4 ? f.status : 4);
    }
    f.rc = holding->get_reputation();
    f.age = player.get_age(nullptr);
    f.h = contract->happiness;
    f.s = contract->status_standing;
    f.unhappy = contract->happiness_reasons != 0;
    f.listed = (contract->transfer_status & any_listing) != 0;
    const CLUB &c = *holding;

    // 2. A human manager's asking price stands unless the club lets the computer price him.
    f.human = c.is_human_managed(false);
    bool by_request = false;
    if (f.human && !(options & fee_options::ignore_asking_price)) {
        // This exit gives the asking price with an empty reason set, and none of the factors, caps
        // or clauses below touch it.
        if (!(contract->transfer_status & tsf::not_listed))
            return player.get_known_value();
        by_request = (contract->transfer_status & tsf::not_for_sale) != 0;
    }

    // 3-4. The club's strength and the player's age.
    const double cs = club_strength_factor(c, f.rc);
    double af = 1;
    // Falls by the square of the years past 28, so a man of 33 keeps a quarter. The status cases
    // below raise it again to a floor for statuses 1 to 3.
    if (f.age > 28)
        af = (1 - 0.1 * (f.age - 28)) * (1 - 0.1 * (f.age - 28));

    // 5. Mood and unhappiness.
    int32_t m = int16_t(f.s);
    int32_t u = 0;
    if (by_request) {
        // u is how far his standing falls short of a target set by his status. Half of it is later
        // added back to the mood, so a valued player is not priced as low as his standing alone
        // would put him.
        u = std::max(75 - f.s, 0);
    } else {
        switch (f.status) {
        case 1:
            u = std::max(75 - f.s, 0);
            af = std::max(af, 0.5);
            break;
        case 2:
            u = std::max(50 - f.s, 0);
            af = std::max(af, 0.35);
            break;
        case 3:
            u = f.s < 41 ? 40 - f.s : 0;
            af = std::max(af, 0.3);
            break;
        case 4: u = std::max(25 - f.s, 0); break;
        case 5: u = std::max(50 - f.s, 0); break;
        case 6: u = f.s < 1 ? -f.s : 0; break;
        case 7:
            // Status 7 sets the mood to -100 whatever his standing, which pulls the mood factor
            // down to about 0.25.
            m = -100;
            u = 0;
            break;
        default: break;
        }
    }

    // 6. A player absent without leave.
    const bool absent = player.is_awol();
    if (absent) {
        const PERSON *manager = c.get_manager();
        const ACTUAL_NON_PLAYER *staff = PERSON::as_actual_non_player(const_cast<PERSON *>(manager));
        if (staff && !staff->is_player()) {
            const int32_t a = staff->get_attribute(4);
            // The manager's attribute sets the mood for an absent player: at 10 a standing of 20
            // gives -50. A standing already below that mark leaves m as it was.
            if (f.s >= -5 * a)
                m = -5 * a;
        } else {
            m = -100;
        }
        u = 0;
    }

    // 7. Contentment.
    double mf = f.h < 1 ? 1 + f.h / 134.0 : 1 + f.h / 300.0;
    mf *= f.unhappy ? 1 / 1.2 : 1.2;

    // 8. The base value: his transfer value as the club judges his potential.
    const int32_t national = player.get_current_reputation();
    const int32_t local = player.get_home_reputation();
    const int32_t j = c.judge_player_ability(&player, 1, national / 2 + 25 * player.get_potential_ability());
    const ACTUAL_PLAYER *real = PERSON::as_actual_player(const_cast<PLAYER *>(&player));
    const int64_t w0 = real ? real->get_transfer_value(holding, true, j) : 0;
    // With no base value there is nothing to multiply, so he has no fee. Later steps rely on w0
    // not being zero.
    if (w0 == 0)
        return 0;
    int64_t w = w0;

    // 9. The length of contract left to run.
    double clf = 1;
    // Skipped for absent, listed and human-managed players and for statuses 7 and 8, whose factor
    // stays at 1.
    if (!absent && !f.human && !f.listed && f.status != 7 && f.status != 8) {
        double top = 2.5;
        int32_t span = 365;
        switch (f.status) {
        case 1:
            top = 5.5;
            span = 1095;
            break;
        case 2:
            top = 4.0;
            span = 1095;
            break;
        case 3:
            top = 3.5;
            span = 545;
            break;
        case 5:
            top = 3.5;
            span = 1095;
            break;
        default: break;
        }
        if (f.state == -1)
            top *= 0.5;
        else if (f.state == -2)
            top *= 0.25;
        else if (f.rc <= 3749)
            top *= 0.5;
        else if (f.rc <= 5749)
            top *= 0.75;
        // Keeps top - 1 at 1 or more, so the division below cannot meet a zero after the cuts for
        // weak clubs.
        top = std::max(top, 2.0);
        int32_t e;
        // A contented, well-known player of status 1 or 2 is timed from the start of his contract,
        // so a renewal restarts the clock. Others are timed from the day they joined.
        if (!f.unhappy && local > 5750 && (f.status == 1 || f.status == 2)) {
            e = contract->days_since_start(&f.now);
        } else {
            const QV_SHORT_DATE joined = player.get_club_team_date();
            e = (int32_t(f.now.get_year()) - joined.get_year()) * 365 + f.now.get_day_of_year() -
                joined.get_day_of_year();
        }
        e = std::clamp(e, 0, span);
        // The first third of the span counts as already passed, so the full top is not reached.
        // For status 1 with top 5.5 and span 1095, the factor starts at 4 and falls evenly to 1 at
        // the end.
        e = std::max(e, span / 3);
        clf = top - e / (span / (top - 1));
        if (f.state == -1) {
            clf = std::min(clf, 3.0);
        } else if (f.state == -2 && clf > 1.5) {
            // The reason is marked before the factor is cut to 1.5, because the test after this
            // block would no longer see it.
            if (clf > 2)
                f.reasons |= fee_reasons::long_contract;
            clf = 1.5;
        }
        if (clf > 2)
            f.reasons |= fee_reasons::long_contract;
    }

    // 10. Mood.
    const double v = m + u / 2;
    // Runs from about 0.25 at -100 to 2 at 50. The extra curve for computer-run clubs is exactly 1
    // at 50, so it joins without a jump, and at 80 it lifts 2.35 to about 3.45.
    double mo = 0.01167 * v + 1.4165;
    if (m > 49 && !f.human)
        mo *= 0.006 * (v * v / 50) + 0.7;
    if (m > 60)
        f.reasons |= fee_reasons::very_happy;
    else if (m >= 21)
        f.reasons |= fee_reasons::happy;

    // 11. Finances.
    const double bal = f.balance;
    double ff;
    if (bal < benchmark(f.rc)) {
        // A club below its benchmark is judged by the shortfall, softened by its cash in units of
        // 1500000. At reputation 6000 with 3000000 of a needed 6000000, x is 2 and ff is (-0.5 +
        // 2) / 3 = 0.5. A negative balance gets no softening.
        const double x = std::clamp(bal / 1500000, 0.0, 10.0);
        const double near = benchmark(f.rc + 250);
        ff = ((bal - near) / near + x) / (x + 1);
    } else {
        ff = bal / benchmark(f.rc);
    }
    // No person keeps a sale weight: none weighs on the finances.
    const int32_t weight = 0;
    const double g = ff + 0.05 * weight * weight + 0.002 * m;
    // Both lines meet at 1. Below it the factor moves slowly, so 0.5 still gives about 0.89, and a
    // mood-based floor and a top of 2.5 bound the result.
    double ff2 = g > 1 ? 0.25 * g + 0.75 : 0.2125 * g + 0.7875;
    if (0.0025 * m + 0.5 > ff2)
        ff2 = 0.0025 * m + 0.5;
    else
        ff2 = std::min(ff2, 2.5);

    // 12. The market between the two clubs.
    const double mk = market_factor(f, m);

    // 13. Youth.
    double yf = 1;
    // The ability a club of this reputation takes for granted, 85 at 5000. Only a young player
    // judged above it earns the youth factor.
    const int32_t l = ((f.rc / 50 + 1) * 17) / 20;
    const bool keeper = player.get_goalkeeper_rating() >= 15;
    if (reasons && f.status == 5) {
        f.reasons |= fee_reasons::youth_premium;
    } else if (l < j && f.age < (keeper ? 29 : 25) && f.status < 7) {
        if (f.status == 6 && reasons) {
            f.reasons |= fee_reasons::youth_premium;
        } else {
            // At reputation 5000 a judgement of 105 is 20 over the mark, which gives x 10 and a
            // factor of 1.4. A judgement of 115 gives 1.6 and sets the reason.
            const int32_t x = int16_t(clamp_to_int32((j - l) * (f.rc / 50 + 1) * 0.005));
            yf = std::max(1 + 0.04 * x, 1.0);
            // For status 4 the youth factor also goes into the mood, so it counts twice in the
            // product below.
            if (f.status == 4)
                mo *= yf;
            if (yf >= 1.5)
                f.reasons |= fee_reasons::youth_premium;
        }
    }

    // 14. The combined multiplier and its bounds.
    double mult = clf * mk * yf * ff2 * mo * mf;
    // Two ceilings hold the product. The first comes from market and contract, between 4.25 and
    // 10. The second is twice youth times finances, so with both at 1 the multiplier stops at 2.
    mult = std::min(mult, std::clamp(mk * mk * clf, 4.25, 10.0));
    mult = std::min(mult, 2 * yf * ff2);

    // 15. The extra over the base, and the standing of a player the club looks up to.
    const int32_t pr = clamp_to_int32(0.4 * (local + national) + 0.2 * player.get_world_reputation());
    const double fl = std::clamp((pr + f.rc) * 100.0, 150000.0, 2000000.0);
    const double vv = 0.5 * m + 50;
    // Rises above 1 when his standing passes 1.2 times the club's less 2000. At a club of 5000
    // that mark is 4000, so a standing of 5000 with mood 0 gives 1.125, which the fifth power
    // turns into about 1.8.
    double st = (((pr - (1.2 * f.rc - 2000)) * (5e-8 * pr) + 1) * vv + 100 - vv) * 0.01;
    if (st > 1)
        st = std::pow(st, 5);
    st = std::clamp(st, 1.0, 3.0);
    const double x = double(w0) * mult - double(w0);
    if (x < 0) {
        // A reduction is held to a share of the base and to 3000000. With mf at 1.2 a base of
        // 1000000 loses at most about 167000.
        double lowered = std::max(x, -double(w0) / (5 * mf));
        lowered = std::max(lowered, -3000000.0);
        w = w0 + clamp_to_int64(lowered);
    } else {
        const double y = std::min(clf * x, std::trunc(fl * mult));
        // The contract factor enters again as a square, capped at 25, so a long-bound player gains
        // far more than the multiplier alone shows. Age and club strength shrink the same sum.
        int64_t extra = clamp_to_int64(af * cs * std::min(clf * clf, 25.0) * std::trunc(y));
        if (extra > 0 && f.listed)
            extra = extra / 2;
        extra = std::min<int64_t>(extra, 50000000);
        w = w0 + extra;
        if (st > 1) {
            int64_t z = clamp_to_int64(st * double(w) - double(w));
            // Two bends flatten a large bonus without a jump at 5000000 or 10000000: 8000000
            // becomes 6875000.
            if (z > 5000000)
                z = clamp_to_int64(0.625 * double(z) + 1875000);
            if (z > 10000000)
                z = clamp_to_int64(0.125 * double(z) + 8750000);
            w += clamp_to_int64(cs * af * double(z));
        }
    }
    w = std::max<int64_t>(w, 1000);

    // 16. A listed player goes for what he is known to be worth; a big club's valued
    // player keeps a floor.
    if (f.listed) {
        // A listed player keeps just the rival reason, since the others explain a higher price
        // that no longer applies.
        f.reasons &= fee_reasons::market_rival;
        w = std::min<int64_t>(w, clamp_to_int64(double(player.get_known_value()) * mk));
    }
    const TEAM_CONTAINER *own = player.get_club();
    // The rival bit is set inside market_factor, so this floor needs a named buyer. At reputation
    // 6000 the floor is 3100000.
    if (!f.human && (f.reasons & fee_reasons::market_rival) && f.rc > 4250 && f.age > 18 && f.status != 7 &&
        f.state != -1 && f.state != -2 && w < 100 * int64_t(f.rc) + 2500000)
        w = 100 * int64_t(own ? own->get_reputation() : f.rc) + 2500000;

    // 17. Caps from the base, and a contract that is running out.
    w = std::min<int64_t>(w, std::min(clamp_to_int64(std::clamp(mult, 1.0, 4.25) * double(w0)), 3 * w0 + 750000));
    const uint32_t low = contract->get_happiness_low();
    const int32_t days_left = days_to_end(*contract, f.now);
    if (w > w0 && (low & (0x1 | 0x2 | 0x8 | 0x20 | 0x40 | 0x100))) {
        const int32_t dd = days_left;
        // With one of these bits set, the value is pulled towards the base, and in the last year
        // the base itself shrinks with the days left. t weighs the full fee from 0 at about 180
        // days to 1 at 550.
        const int64_t k0 = dd >= 0 && dd < 365 ? clamp_to_int64(dd / 365.0 * double(w0)) : w0;
        const double t = std::clamp(0.0027 * dd - 0.485, 0.0, 1.0);
        const int64_t c1 = clamp_to_int64((1 - t) * double(k0) + t * double(w));
        // A price large beside the club's balance weakens its hand. At r 1 the blended value
        // stands, and at r 3, which a balance of zero or less leads to, a quarter of it is left
        // against three quarters of k0.
        const double r = std::clamp(double(k0 + c1) / std::max(2 * bal * mk, 1.0), 1.0, 3.0);
        const double p = 1.375 - 0.375 * r;
        w = clamp_to_int64(double(k0) * (1 - p) + p * double(c1));
    }

    // 18. Premiums of big computer-run clubs.
    const NATION *nation = c.get_nation();
    const int32_t standard = nation ? nation->get_football_standard() : 0;
    const bool same_league = buying && c.get_division() && c.get_division() == buying->get_division();
    if (!f.human && shortlist.club_record && f.rc > 4000 && nation && c.get_status() == 1 &&
        (standard > 12 || f.rc > 6999) && f.state != -1 && f.state != -2 && !f.listed) {
        bool star = f.s > 35 || shortlist.on_record;
        // At these clubs a player who is no star falls back towards the base. The base weighs 0.67
        // up to a mood of 60 and then less, down to 0.27 at 100.
        if (!star && w0 < w) {
            if (m > 59) {
                const double t = 1.27 - 0.01 * m;
                w = clamp_to_int64((1 - t) * double(w) + t * double(w0));
            } else {
                w = clamp_to_int64(0.33 * double(w) + 0.67 * double(w0));
            }
        }
        if (star && f.age < 25 && f.status != 6 && f.status != 7 && (j > 140 || f.rc < 50 * j)) {
            // At happiness 125 and above the premium's divisor is gone: no premium.
            const double divisor = (125 - f.h) * 0.25;
            // The first limit grows with happiness: at 25 the divisor is 25, so a judgement of 150
            // allows six times the fee. The second adds 5000000 at age 20 and loses 1333333 for
            // each year away from it. The smaller counts, and only if it raises the fee.
            const int64_t cp = divisor > 0 ? std::max<int64_t>(clamp_to_int64(j / divisor * double(w)), 0) : 0;
            const int64_t dp = std::max<int64_t>(w + 5000000 - std::abs(f.age - 20) * int64_t(1333333), 0);
            w = std::max(w, std::min(cp, dp));
            w = star_premium(f, w, same_league, days_left);
        }
        if (youth && f.age < 24 && j > 110 && f.status != 7) {
            const int64_t val = young_potential_value(f, j, shortlist.on_record);
            if (w < val) {
                w = val;
                f.reasons |= fee_reasons::youth_premium;
            }
        }
    } else if (!f.human && c.get_status() == 1 && f.rc > 4000 && nation && (m > 35 || f.age < 26) &&
               (standard > 12 || f.rc > 6999) && f.state != -1 && f.state != -2 && !f.listed &&
               (!f.unhappy || f.h >= -49) && f.status >= 1 && f.status <= 3) {
        w = same_league ? raise_by(w, 400000, 1.4) : std::min<int64_t>(w + 1500000, 2 * w);
    }

    // 19. An older player's fee stays near his base value.
    const int64_t cap = age_cap_over_base(keeper ? f.age - 3 : f.age);
    if (cap >= 0)
        w = std::min(w, w0 + cap);
    // Whatever the caps, a fee before the wage burden is never below 1000.
    w = std::max<int64_t>(w, 1000);

    // 20. The wage burden.
    const int64_t sh = std::max<int64_t>(w0 - w, 0) / 2;
    if (player.get_league_contract()) {
        int32_t dd = days_left;
        if (dd < 1) {
            w = 0;
        } else {
            if (f.s > 0) {
                if (contract->get_kind() != contract_kinds::full || contract->get_end_date().get_year() == 1900)
                    w /= 2;
                else
                    dd += 7 * f.s + 200;
            }
            // 175 days leave a quarter of the fee and 350 leave half, where both formulas agree.
            // From 700 days on the fee stands.
            if (dd < 350)
                w = clamp_to_int64(dd / 700.0 * double(w));
            else if (dd < 700)
                w = clamp_to_int64(double(w) / std::clamp(2.5 - dd / 700.0, 1.0, 2.0));
        }
    }
    if ((f.state == -1 || f.state == -2) && contract->weekly_wage > f.allowed_wage) {
        const int64_t t = int64_t(contract->weekly_wage) - f.allowed_wage;
        // Counts the weekly wage above the guideline for the days that remain, up to the limit for
        // state and status. An excess of 7000 over 90 days costs 90000 before the relief.
        const int64_t y = t * std::min(days_left, wage_burden_days(f.state, f.status)) / 7 - sh;
        w -= std::max<int64_t>(y, 0);
        if (w < 1)
            w = 0;
    }
    if (w > 0 && nation && nation->get_unique_id() == damped_market_nation && w > w0) {
        const double dw = double(w);
        // Keeps a share that rises with the fee, 0.6 at 3000000 and 0.9 from 6000000 up. The
        // result is not allowed under the base value.
        w = std::max(clamp_to_int64(dw * (dw < 6000000 ? 1.6667e-7 * 0.6 * dw + 0.3 : 0.9)), w0);
    }
    if (nation && nation->get_unique_id() == cheap_market_nation)
        w = clamp_to_int64(0.8 * double(w));

    // 21. A fee that binds the club.
    if (buying) {
        uint8_t source = 0;
        int32_t amount = -1;
        const TRANSFER_MANAGER *transfers = get_transfer_manager();
        if (transfers && transfers->get_minimum_fee(&player, buying->get_first_team(), source, amount) &&
            amount >= 0)
            w = std::min<int64_t>(w, amount);
    } else {
        const int32_t lowest = lowest_minimum_fee_clause(*contract);
        if (lowest >= 0)
            w = std::min<int64_t>(w, lowest);
    }
    if (reasons)
        *reasons = f.reasons;
    return clamp_to_int32(double(w));
}

// Sets a spending ceiling from league, nation, chairman, finances and the player's squad status. A
// fee within it comes back whole, and above it only a tenth of the excess is added.
int32_t get_club_fee_limit(const CLUB &club, const PLAYER &player, const CLUB *other)
{
    const int64_t v = player.get_transfer_fee_value(&club, other, nullptr, 1, 1);
    const COMP *league = club.get_division();
    // A club outside a league gets a level from its reputation, so 4000 counts as 200, and a
    // missing nation counts as 4.
    const int32_t b = league ? league->get_reputation_level() : clamp_to_int32(0.05 * club.get_reputation());
    const NATION *nation = club.get_nation();
    const int32_t c = nation ? clamp_to_int32(0.002 * nation->get_nation_reputation()) : 4;
    const int32_t d = clamp_to_int32(0.05 * c * b);
    // The product picks a base sum in steps. With c 15 and b 18, d is 13 and the base 7500000.
    const int64_t e = d < 2    ? 250000
                      : d < 4  ? 350000
                      : d < 8  ? 1000000
                      : d < 12 ? 2500000
                      : d < 16 ? 7500000
                               : 12500000;

    // The chairman's factors multiply, so the three most generous bands together give 2 x 1.5 x 2
    // = 6. A chairman who is also a player is passed over.
    double f = 1;
    if (const ACTUAL_NON_PLAYER *chairman = PERSON::as_actual_non_player(club.get_chairman());
        chairman && !chairman->is_player()) {
        if (chairman->get_attribute_1() >= 16)
            f = 2;
        else if (chairman->get_attribute_1() <= 4)
            f = 0.5;
        if (chairman->get_attribute_2() >= 16)
            f *= 1.5;
        else if (chairman->get_attribute_2() < 5)
            f *= 0.75;
        const int32_t a6 = chairman->get_attribute(6);
        if (a6 <= 5)
            f *= 2;
        else if (a6 <= 9)
            f *= 1.5;
        else if (a6 <= 14)
            f *= 1.25;
        else if (a6 >= 16 && chairman->get_attribute(1) > 15)
            f *= 0.75;
    }
    const int32_t reputation = club.get_reputation();
    if (reputation > 7250)
        f *= 2.5;
    else if (reputation > 6250)
        f *= 1.25;
    const CLUB_FINANCE_BASE *finance = club.get_finance();
    // A club without a finance record is taken as state -1, which leaves the factor alone.
    switch (finance ? finance->get_financial_state() : -1) {
    case 0: f *= 1.25; break;
    case 1: f *= 2; break;
    case 2: f *= 5; break;
    case -2: f *= 0.5; break;
    default: break;
    }
    const CONTRACT *contract = player.get_main_contract();
    double l;
    // Without a contract the status is 0 and falls to the default of a quarter.
    switch (contract ? contract->get_squad_status() : 0) {
    case 1: l = 1.2 * f; break;
    case 2: l = f; break;
    case 3: l = 0.9 * f; break;
    case 4:
    case 5: l = 0.5 * f; break;
    case 6: l = 0.2 * f; break;
    case 7: l = 0.1 * f; break;
    default: l = 0.25 * f; break;
    }
    const int64_t m = clamp_to_int64(l * double(e));
    if (v <= m)
        return clamp_to_int32(double(v));
    // With a ceiling of 7500000, a fee of 10000000 gives 7750000.
    return clamp_to_int32(double(m) + std::trunc(0.1 * double(v - m)));
}

int32_t CLUB::get_fee_limit_for_player(const PLAYER *player, const CLUB *other) const
{
    return player ? get_club_fee_limit(*this, *player, other) : 0;
}
