/*
 * Works out and books a club's income and costs week by week and month by month. run_week pays
 * wages, sells season tickets, pays for the ground, settles interest on the balance as it then
 * stands and books merchandise. run_month books facilities, other costs and income, investments
 * and a second ground charge, then moves this_month into last_month. The functions in
 * club_finance_rules supply the tariffs and the null-tolerant reads of the club, and make_random
 * supplies the generators.
 */
#include "database/clubs/club_finance_periods.h"

#include "database/clubs/club_finance.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/person_parts.h"
#include "foundation/random.h"

#include <algorithm>

using namespace club_finance_rules;

namespace {

// Null means unseeded. Otherwise it points at kept_seed, not at the caller's object, so the seed
// given to set_seed need not outlive the call.
const RANDOM_SEED *fixed_seed = nullptr;
RANDOM_SEED kept_seed;

STADIUM *first_team_stadium(const CLUB *club)
{
    const TEAM *first = club ? dynamic_cast<const TEAM *>(club->get_first_team()) : nullptr;
    return first ? first->get_stadium() : nullptr;
}

} // namespace

namespace club_finance_rules {

int32_t club_attendance(const CLUB *club)
{
    return club ? club->average_attendance : 0;
}

int32_t club_training_facilities(const CLUB *club)
{
    return club ? club->training_facilities : 0;
}

bool is_public_company(const CLUB *club)
{
    return club && (club->get_club_flags() & 1) != 0;
}

NATION_LEVELS nation_levels(const CLUB *club)
{
    NATION_LEVELS levels;
    const NATION *nation = club ? club->get_nation() : nullptr;
    if (nation) {
        levels.football_standard = nation->football_standard;
        levels.commercial_level = nation->commercial_level;
        levels.club_wealth_level = nation->club_wealth_level;
        levels.wage_level = nation->wage_level;
    }
    return levels;
}

int32_t nation_id(const CLUB *club)
{
    const NATION *nation = club ? club->get_nation() : nullptr;
    return nation ? nation->get_unique_id() : -1;
}

const NON_PLAYER *club_chairman(const CLUB *club)
{
    return club ? club->get_chairman() : nullptr;
}

CHAIRMAN_FIGURES chairman_figures(const NON_PLAYER &chairman)
{
    CHAIRMAN_FIGURES figures;
    figures.attribute_1 = chairman.get_staff_attribute_1();
    figures.attribute_11 = chairman.get_staff_attribute_11();
    figures.personal_2 = chairman.get_attribute_2();
    return figures;
}

void set_seed(const RANDOM_SEED *seed)
{
    if (seed) {
        kept_seed = *seed;
        fixed_seed = &kept_seed;
    } else {
        fixed_seed = nullptr;
    }
}

RANDOM make_random()
{
    return fixed_seed ? RANDOM(*fixed_seed) : RANDOM();
}

// The two formulas meet at 1250 seats, so the charge does not jump there; 21250 seats give 20000 *
// 1.25 + 1250 = 26250.
int32_t ground_maintenance_cost(const STADIUM *stadium)
{
    if (!stadium)
        return 12500;
    if (stadium->capacity <= 1250)
        return 1250;
    return money_from_real((stadium->capacity - 1250.0) * 1.25 + 1250.0);
}

// The top band depends on reputation too: level 15 costs 13000 and level 16 costs 16000, while
// level 20 costs 32000 below a reputation of 6250 and 40000 from there on.
int32_t training_facilities_cost(int32_t level, int32_t reputation, uint8_t status)
{
    int64_t cost = 0;
    if (level <= 5)
        cost = static_cast<int64_t>(level) * 400;
    else if (level <= 15)
        cost = static_cast<int64_t>(level) * 1000 - 2000;
    else if (level <= 19 || reputation < 6250)
        cost = static_cast<int64_t>(level) * 4000 - 48000;
    else
        cost = 40000;
    // Outside status 1 only a tenth of the part above 750 counts: level 10 costs 8000, which
    // becomes 750 + 725 = 1475.
    if (status != 1 && cost > 750)
        return money_from_real(750 + (cost - 750) * 0.1);
    return saturate_money(cost);
}

double stadium_cost_factor(int32_t capacity, uint8_t receivership)
{
    // Ordered from the largest ground down because the first match wins. The limits are exclusive,
    // so 21000 seats fall in the 10000 band.
    static const struct { int32_t above; double factor[3]; } bands[] = {
        {70000, {1.425, 1.325, 1.375}}, {50000, {1.375, 1.275, 1.325}}, {27500, {1.325, 1.225, 1.275}},
        {21000, {1.125, 0.975, 1.025}}, {10000, {1.0, 0.85, 0.9}},
    };
    const int32_t column = receivership == 0 ? 0 : receivership == 1 ? 1 : 2;
    for (const auto &band : bands)
        if (capacity > band.above)
            return band.factor[column];
    static const double smallest[3] = {0.875, 0.725, 0.775};
    return smallest[column];
}

} // namespace club_finance_rules

// Returns the week's takings. With book false the money stays out of the balance and the figures,
// yet the tickets still count as sold and the share still moves, so such a call is no mere
// estimate.
int32_t CLUB_FINANCE::sell_season_tickets(int32_t support, bool book)
{
    if (!club)
        return 0;
    const int32_t reputation = get_club_reputation();
    STADIUM *stadium = first_team_stadium(club);
    int32_t capacity = money_from_real(reputation * 2.5);
    if (stadium) {
        // This changes the stadium itself: a ground under 1500 seats grows to reputation * 2.5
        // seats, or to 1500 if that is more.
        if (stadium->capacity < 1500)
            stadium->capacity = std::max(capacity, 1500);
        capacity = stadium->capacity;
    }
    // Support has full weight from 8000 and reputation from 2000. With both full, an attendance of
    // 20000 aims at 10000 tickets, which a ground of 10000 seats cuts to 8750.
    const double d = std::clamp(support * 0.000125, 0.15, 1.0);
    const double g = std::clamp(reputation * 0.00025, 0.05, 0.5);
    const int32_t target = std::min(money_from_real(capacity * 0.875), money_from_real(g * d * club_attendance(club)));
    const int32_t days = days_to_season_start();
    // The count is of tickets for the coming season. Outside the weeks before a start no
    // season is coming: the season sold for has begun, and the next one's sales start
    // from none. Kept, the count would stand at its target for good and the club would
    // sell no season ticket after its first season. The share the cup gates take stays
    // the last season's.
    if (days == 0)
        season_tickets_sold = 0;
    if (days == 0 || target == 0 || season_tickets_sold >= target)
        return 0;
    static const double shares[9] = {0.5, 0.2, 0.15, 0.1, 0.25, 0.2, 0.1, 0.05, 0.01};
    // Whole weeks left pick the share of the unsold tickets: 21 days give index 4, so 0.25, and
    // 8000 unsold make 2000 before the draw. From 49 days on the last share holds.
    int32_t i = days / 7 + 1;
    if (i < 0 || i > 8)
        i = 8;
    RANDOM random = club_finance_rules::make_random();
    const int64_t fresh = static_cast<int64_t>((static_cast<int64_t>(target) - season_tickets_sold) * shares[i]);
    const int64_t sold = (95 + random.get_number(11)) * fresh / 100;
    season_tickets_sold = saturate_money(season_tickets_sold + sold);
    const int64_t price = static_cast<int64_t>((reputation * 0.002 + 4) * 20);
    double revenue = static_cast<double>(sold * price);
    // A ground of no seats leaves no share to work out.
    if (capacity > 0)
        season_ticket_share = std::min(season_tickets_sold / (capacity * 0.875), 0.875);
    const int32_t wealth = club->get_nation() ? nation_levels(club).club_wealth_level : 3;
    revenue *= wealth == 1 ? 1.0 : wealth == 2 ? 0.25 : 0.1;
    const int32_t answer = money_from_real(revenue);
    if (book) {
        // Widened before the sign is turned, since the lowest int32_t has no positive counterpart
        // in 32 bits.
        const int64_t a = answer < 0 ? -static_cast<int64_t>(answer) : answer;
        balance = saturate_money(balance + a);
        using finance_categories::season_tickets;
        overall[season_tickets] = saturate_money(overall[season_tickets] + a);
        this_month.figures[season_tickets] = saturate_money(this_month.figures[season_tickets] + a);
        this_season.figures[season_tickets] = saturate_money(this_season.figures[season_tickets] + a);
    }
    return answer;
}

void CLUB_FINANCE::run_week(int32_t support)
{
    // Wages are paid even when no club is attached; the later steps need one.
    pay_wages(wage_total);
    if (!club)
        return;
    sell_season_tickets(support, true);
    pay_ground_maintenance(club_finance_rules::ground_maintenance_cost(first_team_stadium(club)));
    // Comes after the ticket sale, so that income already counts. A balance of 2000000 earns 1000;
    // a debt of that size hands on -5000, or -10000 in states -1 and -2.
    if (balance > 0) {
        receive_interest(money_from_real(balance * 0.0005));
    } else {
        const int8_t state = get_financial_state();
        pay_interest(money_from_real(balance * (state == -1 || state == -2 ? 0.005 : 0.0025)));
    }
    RANDOM random = club_finance_rules::make_random();
    const int32_t base = merchandise_base;
    double amount = base * 0.45 + random.get_number(money_from_real(base * 0.55));
    const int32_t days = days_to_season_start();
    if (days > 0) {
        // Indexed by whole weeks left, without the extra one used for tickets: 10 days give a
        // factor of 1.45, and 56 days or more give 1.26.
        static const double boosts[9] = {0.5, 0.2, 0.15, 0.1, 0.1, 0.2, 0.1, 0.05, 0.01};
        amount *= 1.25 + boosts[std::min(days / 7, 8)];
    }
    receive_merchandising(money_from_real(amount));
}

void CLUB_FINANCE::run_month()
{
    if (!club)
        return;
    const int32_t reputation = get_club_reputation();
    const bool professional = club->get_status() == 1;
    // One generator serves the whole month, so adding, dropping or moving a draw changes the later
    // figures under a set seed.
    RANDOM random = club_finance_rules::make_random();
    pay_ground_maintenance(
        club_finance_rules::training_facilities_cost(club_training_facilities(club), reputation, club->get_status()));

    // A careful chairman keeps the running costs low and seldom lets them double; a
    // commercial one brings in more other income.
    const NON_PLAYER *chairman = club_chairman(club);
    const int32_t c = chairman ? chairman_figures(*chairman).attribute_1 : 0;
    // The bound of the draw shrinks as attribute_1 grows: 300 at 1, 110 at 20.
    double d = 1.5 + (random.get_number(chairman ? 310 - 10 * c : 150) + 1) * 0.01;
    if (random.get_number(chairman ? c + 1 : 11) == 0)
        d *= 2;
    pay_other(money_from_real(professional ? d * (reputation + 125) : (reputation + 50) * d * 0.25));
    d = 1.5 + (random.get_number(chairman ? 10 * c : 100) + 1) * 0.01;
    // The two forms meet at reputation 5000, where both give 5050; at 1000 the square form gives
    // only 250.
    const double other = professional && reputation > 4999 ? reputation + 50 : reputation * reputation * 0.0002 + 50;
    receive_other(money_from_real(other * d));

    if (is_public_company(club)) {
        d = 0.75 + (random.get_number(100) + 1) * 0.01;
        const double value = reputation > 5000 ? reputation : reputation * reputation * 0.0002 + 50;
        receive_investments(money_from_real(value * d));
    }

    const STADIUM *stadium = first_team_stadium(club);
    const bool owned = stadium && stadium->get_owner() == club;
    double charge = 0;
    if (professional) {
        double cost = 2500;
        // An owned ground costs by size and reputation: 30000 seats, receivership 0 and reputation
        // 6000 give 30000 * 1.325 * 1.25 = 49687.5 before the draw, less a fifth for nation 771.
        if (owned) {
            cost = stadium->capacity * club_finance_rules::stadium_cost_factor(stadium->capacity, receivership);
            if (nation_id(club) == 771)
                cost *= 0.8;
            cost *= reputation > 7250 ? 1.35 : reputation > 5750 ? 1.25 : reputation > 4250 ? 1.15
                  : reputation > 1250 ? 1.05 : 1.0;
        } else if (stadium) {
            cost = stadium->capacity * 1.5;
        }
        charge = cost * (0.75 + (random.get_number(25) + 1) * 0.01);
    } else {
        double base = 1000;
        if (owned)
            base = stadium->capacity * (receivership == 1 ? 0.45 : 0.5);
        else if (stadium)
            base = stadium->capacity;
        // 10000 owned seats at 0.5 make 5000, charged as 750 + 425 = 1175 before the draw.
        if (base > 750)
            base = 750 + (base - 750) * 0.1;
        charge = base * (0.6 + (random.get_number(25) + 1) * 0.01);
    }
    pay_ground_maintenance(money_from_real(charge));

    // Has to come last: whatever is booked in this_month after the clear belongs to the next
    // month.
    last_month.copy_from(this_month);
    this_month.clear();
}
