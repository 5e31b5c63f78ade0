// The budgets the finances keep: wage budget, transfer budget with its bounds, the
// season's budget, the projected income and the shortage test.
#include "competitions/actual_comp.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/club_finance_periods.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/person_parts.h"
#include "managers/finance/finance_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

using namespace club_finance_rules;

namespace {

// A null club gives a null team, and so does a first team that is not a TEAM, because the cast
// then fails; the helpers below rely on this and need no checks of their own.
const TEAM *first_side(const CLUB *club)
{
    return club ? dynamic_cast<const TEAM *>(club->get_first_team()) : nullptr;
}

const COMP *first_team_league(const CLUB *club)
{
    const TEAM *first = first_side(club);
    return first ? first->get_division() : nullptr;
}

const COMP *first_team_continental_cup(const CLUB *club)
{
    const TEAM *first = first_side(club);
    return first ? first->get_continental_cup() : nullptr;
}

// This is the side's own reputation, apart from the club's that get_club_reputation gives; the
// wage budget uses both.
int32_t first_team_own_reputation(const CLUB *club)
{
    const TEAM *first = first_side(club);
    return first ? first->get_reputation() : 0;
}

int32_t league_reputation_level(const COMP *league)
{
    return league ? league->get_reputation_level() : 0;
}

// Indexed by the step calculate_wage_budget works out, 0 to 30. The clamp there and the size here
// must change together.
const int32_t wage_budget_table[31] = {
    5000,   6000,   7000,   8000,   9000,   10000,  15000,  20000,  30000,  45000,  60000,
    75000,  90000,  105000, 125000, 150000, 180000, 230000, 280000, 330000, 380000, 440000,
    500000, 575000, 650000, 725000, 800000, 900000, 1000000, 1100000, 1200000,
};

// Adds a half because money_from_real drops the fraction: 14.7 becomes 15.2 and then 15, where a
// bare conversion would give 14.
int32_t rounded(double value)
{
    return money_from_real(value + 0.5);
}

} // namespace

// A floor exists only for a club of reputation 5251 or more with a league. At reputation 6000 and
// league level 17 it is 17 * 1000 * 200 / 17 = 200000; a lower product is raised to 50000.
int32_t CLUB_FINANCE_BASE::get_minimum_transfer_budget() const
{
    const int32_t reputation = get_club_reputation();
    if (!club || reputation < 5251)
        return 0;
    const COMP *league = first_team_league(club);
    if (!league)
        return 0;
    // The product is taken in 64 bits and multiplied before it is divided, so neither overflow nor
    // early rounding touches it.
    const int64_t e = static_cast<int64_t>(league_reputation_level(league)) * (reputation - 5000) * 200 / 17;
    return saturate_money(std::max<int64_t>(e, 50000));
}

// The ceiling is 2500 per point of reputation, scaled by financial state and nation. Reputation
// 6000 in state 0 and a nation not listed gives 15000000 * 0.95 = 14250000.
int32_t CLUB_FINANCE_BASE::get_maximum_transfer_budget() const
{
    if (!club)
        return 15000000;
    const int32_t reputation = get_club_reputation();
    double m = reputation * 2500.0;
    switch (get_financial_state()) {
    case 2: m *= 1.25; break;
    case 1: m *= 1.05; break;
    case -1: m *= 0.5; break;
    case -2: m *= 0.25; break;
    default: break;
    }
    switch (nation_id(club)) {
    case 765: m *= 1.1; break;
    case 769: m *= 0.75; break;
    case 771: m *= 0.8; break;
    case 776: m *= 1.2; break;
    case 796: m *= 1.15; break;
    default: m *= 0.95; break;
    }
    // A club whose balance already covers the ceiling gets it whole; the manager's standing counts
    // only when the money is not there.
    if (balance >= m)
        return money_from_real(m);
    const NON_PLAYER *manager = dynamic_cast<const NON_PLAYER *>(club->get_manager());
    if (!manager)
        return money_from_real(m);
    // The further the club's reputation stands above the manager's, the lower the ceiling. Club
    // 6000 against manager 4500 is a gap of 1500, so 0.8 applies; only a manager at least 500
    // above the club leaves it whole.
    const int32_t h = reputation - manager->get_home_reputation();
    const double factor = h > 2500 ? 0.5 : h > 1750 ? 0.65 : h > 1000 ? 0.8 : h > 500 ? 0.85 : h > 0 ? 0.9
                        : h >= -499 ? 0.95 : 1.0;
    return money_from_real(m * factor);
}

// Builds the budget from half the cash at hand and a squared product of factors, then adds a cup
// bonus, cuts for a new manager and a forecast loss, and last fits it between the minimum and
// maximum. It changes no member, so callers decide how much of the answer to use.
int32_t CLUB_FINANCE_BASE::calculate_transfer_budget() const
{
    if (!club || !club->get_nation())
        return 0;
    const double reputation = get_club_reputation();
    const int32_t nation = nation_id(club);
    const bool capped_nation = nation == 769 || nation == 771;
    const NATION_LEVELS levels = nation_levels(club);
    // The transfer manager's accepted offers would adjust this.
    double c = get_projected_income();

    // A level of 0 has no ratio to scale by, so its factor keeps its floor.
    const double football = levels.football_standard;
    double g = football * football * 0.0025;
    bool cap_test = true;
    // A club bigger than its nation's football gets more. Level 15 gives 0.5625, and as 15 * 500 =
    // 7500 is below a reputation of 8000, that rises to 0.5625 * 8000 / 7500 = 0.6.
    if (football != 0 && football * 500 < reputation) {
        g = g * reputation / (football * 500);
        if (g > 0.9)
            g = 0.9;
    }
    if (g < 0.1) {
        g = 0.1;
        cap_test = false;
    }
    if (cap_test)
        g = std::min(g, capped_nation ? 0.75 : 1.0);

    const double commercial = levels.commercial_level;
    double o = levels.commercial_level / 20 + 0.25;
    cap_test = true;
    if (commercial != 0 && commercial * 500 < reputation) {
        o = o * reputation / (commercial * 500);
        if (o > 1)
            o = 1;
    }
    if (o < 0.2) {
        o = 0.2;
        cap_test = false;
    }
    if (cap_test)
        o = std::min(o, capped_nation ? 0.75 : 1.2);

    // A club without a league takes 0.7. With one, level 10 gives 0.25, and reputation 6000 lifts
    // it by 6000 / 5000 to 0.3; the clamp turns a level of 0 into 0.25.
    double v = 0.7;
    if (const COMP *league = first_team_league(club)) {
        const double level = league_reputation_level(league);
        v = level * level * 0.0025;
        if (level != 0 && level * 500 < reputation)
            v = v * reputation / (level * 500);
        v = std::clamp(v, 0.25, 1.0);
    }

    double state_factor = 1.0;
    // The number of weeks of wage overspending held against the cash: the worse the state, the
    // more. An excess of 10000 costs 520000 in state 2 but 2080000 in state -2.
    int32_t wage_weeks = 104;
    switch (get_financial_state()) {
    case 1: state_factor = 1.1; wage_weeks = 78; break;
    case 2: state_factor = 1.5; wage_weeks = 52; break;
    case -2: state_factor = 0.1; wage_weeks = 208; break;
    case -1: state_factor = 0.5; wage_weeks = 156; break;
    default: break;
    }

    double nation_factor = 0.5;
    switch (nation) {
    case 765: nation_factor = reputation <= 7250 ? 0.9 : 1.0; break;
    case 769: nation_factor = 0.5; break;
    case 771: nation_factor = 0.7; break;
    case 776: nation_factor = reputation <= 7750 ? 0.9 : 1.1; break;
    case 793: nation_factor = reputation <= 7250 ? 0.6 : 0.75; break;
    case 796: nation_factor = reputation <= 7750 ? 1.0 : 1.2; break;
    default: {
        const int32_t standing = club->get_nation()->get_nation_reputation();
        nation_factor = standing >= 6251 ? 0.7 : standing > 4249 ? 0.6 : 0.5;
        break;
    }
    }

    // An attendance of 50000 is neutral, 25000 gives 0.5, and from 100000 up the factor stays at
    // 2.
    const double attendance = std::clamp((club_attendance(club) - 50000) * 0.00002 + 1, 0.1, 2.0);
    // The chairman's ambition scales what the club will spend, though a big club is never
    // held below its own standing.
    double p = 1.0;
    double q = 1.0;
    if (const NON_PLAYER *chairman = club_chairman(club)) {
        const CHAIRMAN_FIGURES figures = chairman_figures(*chairman);
        p = figures.attribute_11 / 16.0;
        // The reputation floor is taken as it is, and the clamp applies only to the chairman's own
        // figure. An attribute of 8 gives 0.5, but a club of reputation 7000 uses 0.7.
        if (reputation * 0.0001 > p)
            p = reputation * 0.0001;
        else
            p = std::clamp(p, 0.25, 1.4);
        // A figure of 10 is neutral and 20 gives 1.25. Zero leaves the factor at 1 instead of
        // pulling it down to 0.75.
        if (figures.personal_2 != 0)
            q = 0.75 + 0.025 * figures.personal_2;
    }
    const int32_t wealth_level = levels.club_wealth_level;
    const double wealth = wealth_level == 1 ? 1.0 : wealth_level == 2 ? 0.5 : wealth_level == 3 ? 0.25 : 0.75;

    double cash = balance;
    if (FINANCE_MANAGER *manager = get_finance_manager())
        cash -= static_cast<double>(manager->get_loan_burden(club));
    // Only the full finances hold a wage total and budget, so the simpler kind skips this charge.
    // The subtraction is done in double and can't overflow.
    if (const CLUB_FINANCE *full = dynamic_cast<const CLUB_FINANCE *>(this))
        if (full->wage_total > full->wage_budget)
            cash -= (static_cast<double>(full->wage_total) - full->wage_budget) * wage_weeks;

    const double m = reputation * wealth * state_factor * p * attendance * nation_factor * v * o * q * g;
    // As the product is squared, halving any one factor quarters this part. A product of 6000 adds
    // 4500000; debts can cancel it, but the sum is held at 0 before the bonus comes on top.
    double budget = cash / 2 + m * m / 8;
    if (budget < 0)
        budget = 0;

    const COMP *cup = first_team_continental_cup(club);
    if (cup && cup->get_reputation_level() > 10 && club->get_status() == 1) {
        // Reputation 7000 and cup level 16 make 7000 * 60 * 16 * 0.25 = 1680000. The first group
        // of nations keeps it all, the default only 84000.
        double bonus = reputation * 60 * cup->get_reputation_level() * 0.25;
        switch (nation) {
        case 765: case 771: case 776: case 769: case 793: case 796: break;
        case 784: case 797: case 757: case 788: case 799: bonus *= 0.65; break;
        case 764: case 786: bonus *= 0.35; break;
        default: bonus *= 0.05; break;
        }
        budget += bonus;
    }

    // A manager new in the job is trusted with less, in proportion to his standing.
    const ACTUAL_NON_PLAYER *manager = dynamic_cast<const ACTUAL_NON_PLAYER *>(club->get_manager());
    if (manager && manager->get_days_at_club(true) <= 364 && reputation > 2250) {
        // Reputation is a double here, so the division keeps its fraction. Manager 3625 at a club
        // of 6000 gives 3625 / 7250 = 0.5, and the lower bound of 0.25 also keeps the division
        // below away from zero.
        const double standing = std::max(manager->get_home_reputation() / (reputation + 1250), 0.25);
        if (standing < 1) {
            budget *= standing;
            // A forecast loss is divided by the square, so it grows as the manager's standing
            // falls: at 0.5, a loss of 1000000 counts as 4000000.
            c = c < 0 ? c / (standing * standing) : c * standing * standing;
        }
    }

    // For a club with more than 500 per point of reputation in hand, a forecast loss takes at most
    // three quarters of the balance: with 4000000 at reputation 6000, a loss of 5000000 counts as
    // 3000000.
    if (reputation * 500 < balance && c < -0.75 * balance)
        c = -0.75 * balance;
    // A forecast gain is not added; only a loss changes the budget.
    if (c < 0)
        budget += c;
    // This comes after the loss is taken off, so a club with over 1000000 keeps at least a tenth
    // of its balance as budget whatever the forecast says.
    if (balance > 1000000)
        budget = std::max(budget, balance * 0.1);

    const int32_t lowest = get_minimum_transfer_budget();
    const int32_t highest = get_maximum_transfer_budget();
    int32_t answer = money_from_real(budget);
    if (answer > highest)
        answer = highest;
    // The minimum is applied last and so wins should it lie above the maximum.
    return answer < lowest ? lowest : answer;
}

// Works out a step for wage_budget_table, moves it up or down for league, state, nation and cup,
// and then adjusts the money looked up. The order matters, because the percentage changes act on
// the step reached so far.
int32_t CLUB_FINANCE_BASE::calculate_wage_budget() const
{
    if (!club || club->get_status() == 3 || !club->get_nation())
        return 0;
    const COMP *league = first_team_league(club);
    if (league && league->get_unique_id() == 40)
        return 125000;
    const int32_t reputation = get_club_reputation();
    const int32_t own_reputation = first_team_own_reputation(club);
    const int32_t nation = nation_id(club);
    int32_t c = reputation / 500;
    const int32_t level = league_reputation_level(league);
    // A league above the club's own step pulls it up to about the middle. Reputation 7000 gives
    // 14, and league level 18 makes it 9 + 7 = 16; a weaker league does not pull it down.
    if (league && level > c)
        c = level / 2 + c / 2;
    if (club->get_status() == 2)
        c -= 1;
    else if (own_reputation > 6250 && club->maximum_attendance > 32500)
        c += 1;
    switch (get_financial_state()) {
    case 2: c += 2; break;
    case 1: c += 1; break;
    case -1: c -= 1; break;
    case -2: c -= 2; break;
    default: break;
    }
    const int32_t league_level = league ? league->get_league_level() : 0;
    const int64_t wealthy = 250LL * own_reputation;
    // Only a first team in a league of level 0, whose balance is above minus 250 per point of its
    // own reputation, gets this lift. A step of 14 becomes 15 at 1.05 but stays 14 at 1.025.
    if (balance > -wealthy && league && league_level == 0) {
        if (nation == 765 || nation == 796)
            c = rounded(c * (own_reputation > 6750 ? 1.15 : balance > wealthy ? 1.1 : 1.05));
        else if (nation == 776)
            c = rounded(c * (balance > wealthy ? 1.05 : 1.025));
    }
    switch (nation_levels(club).wage_level) {
    case 0:
        if (!league || league_level > 0)
            c = rounded(c * 1.15);
        else
            c = rounded(c * (nation == 765 || nation == 796 ? 1.25 : nation == 776 ? 1.2 : 1.15));
        break;
    case 2: break;
    case 3: c -= 1; break;
    default: c = rounded(c * 1.075); break;
    }
    if (first_team_continental_cup(club))
        c += 1;
    // The adjustments can leave the step below 0 or above 30, so it must be held to the table's
    // range before the lookup.
    c = std::clamp(c, 0, 30);
    int32_t budget = wage_budget_table[c];
    // For these nations only part of the sum above a threshold counts. A budget of 8000 becomes
    // 6750 * 0.5 + 1250 = 4625 at league level 0, which also stands for no league, and 2562 at a
    // deeper level.
    if (nation == 785 || nation == 789 || nation == 801) {
        if (league_level > 0 && budget > 750)
            budget = money_from_real((budget - 750) * 0.25 + 750);
        else if (league_level == 0 && budget > 1250)
            budget = money_from_real((budget - 1250) * 0.5 + 1250);
    }
    if (const NON_PLAYER *chairman = club_chairman(club)) {
        const CHAIRMAN_FIGURES figures = chairman_figures(*chairman);
        // Each point of lean moves the budget by half a percent. Figures of 10, 15 and 8, in the
        // order used here, give 5 + 30 - 4 = 31, so the budget rises by 15.5 percent.
        const double lean = 0.5 * figures.personal_2 + 2.0 * figures.attribute_11 - 0.5 * figures.attribute_1;
        budget = money_from_real(budget * (1 + 0.005 * lean));
    }
    return budget;
}

// In these finances the balance is itself the transfer budget. A balance of 2000000 and a new
// budget of 4000000 give 1700000 + 1800000 = 3500000; a balance below the minimum gets the new
// budget in full. The flags are left as they came.
int32_t CLUB_FINANCE_BASE::set_season_transfer_budget(int32_t &flags, int32_t &revenue_share_out)
{
    const int64_t d = calculate_transfer_budget();
    revenue_share_out = get_revenue_share();
    if (balance >= get_minimum_transfer_budget())
        balance = money_from_real(0.85 * balance + d * (balance > get_maximum_transfer_budget() ? 0.25 : 0.45));
    else
        balance = saturate_money(balance + d);
    return balance;
}

int32_t CLUB_FINANCE_BASE::start_season_minimal(int32_t &flags, int32_t &revenue_share_out)
{
    update_wage_budget();
    balance = set_season_transfer_budget(flags, revenue_share_out);
    return balance;
}

int32_t CLUB_FINANCE::update_wage_budget()
{
    // The calculation asks for the financial state, which compares the wage total with the budget
    // still held here, so a second call can give another answer than the first.
    wage_budget = calculate_wage_budget();
    return wage_budget;
}

// Carries part of the unspent money over and adds part of the newly calculated budget. Without a
// club it answers 0 and leaves the flags alone.
int32_t CLUB_FINANCE::set_season_transfer_budget(int32_t &flags, int32_t &revenue_share_out)
{
    revenue_share_out = revenue_share;
    if (!club)
        return 0;
    board_boost_given = 0;
    const int32_t reputation = get_club_reputation();
    flags = 0;
    // Bit 1 marks heavy spending last season, above 2750 per point of reputation, or 16500000 at
    // 6000. It must be read before the budgets are overwritten below. Exactly one state bit joins
    // it, so 9 means heavy spending in state 0.
    if (static_cast<int64_t>(transfer_budget) - transfer_budget_left > reputation * 2750LL)
        flags |= 1;
    switch (get_financial_state()) {
    case 2: flags |= 2; break;
    case 1: flags |= 4; break;
    case 0: flags |= 8; break;
    case -1: flags |= 16; break;
    default: flags |= 32; break;
    }
    budget_flags = flags;
    const double d = calculate_transfer_budget();
    const int32_t lowest = get_minimum_transfer_budget();
    double e = 0.85;
    double f = 0.35;
    // Zero has to be tested first, or it would fall under the minimum's case. Usually 2000000 left
    // and 4000000 new give 1700000 + 1400000 = 3100000; below the minimum both count in full, so
    // an overdrawn 1000000 is taken off the new money.
    if (transfer_budget_left == 0) {
        e = 1;
        f = d > 12500000 ? 0.75 : 0.95;
    } else if (transfer_budget_left < lowest) {
        e = f = 1;
    } else if (transfer_budget_left > get_maximum_transfer_budget()) {
        f = 0.15;
    }
    // Receivership overrides the sum: 1 leaves nothing to spend, and any other value but 0 leaves
    // the minimum.
    if (receivership == 1)
        transfer_budget = 0;
    else if (receivership != 0)
        transfer_budget = lowest;
    else
        transfer_budget = money_from_real(transfer_budget_left * e + d * f);
    // Both start the season equal, as their difference is what the club has spent.
    transfer_budget_left = transfer_budget;
    return transfer_budget_left;
}

int32_t CLUB_FINANCE::start_season(int32_t &flags, int32_t &revenue_share_out)
{
    // The season's books must be copied before they are cleared. The wage budget then comes before
    // the transfer budget, which charges wages above it.
    last_season.copy_from(this_season);
    this_season.clear();
    update_wage_budget();
    transfer_budget = set_season_transfer_budget(flags, revenue_share_out);
    return transfer_budget;
}

// Adds up running costs and takings over a number of weeks; a negative answer is an expected loss.
int32_t CLUB_FINANCE::get_projected_income() const
{
    if (!club)
        return 0;
    const double reputation = get_club_reputation();
    const int32_t nation = nation_id(club);
    // The club looks as far ahead as its chairman does; a hasty one looks less far.
    double weeks = 18;
    if (const NON_PLAYER *chairman = club_chairman(club)) {
        const CHAIRMAN_FIGURES figures = chairman_figures(*chairman);
        weeks = figures.attribute_1 + 8;
        // Above 15 each point takes off a week, so a figure of 18 shortens the outlook by three.
        if (figures.personal_2 > 15)
            weeks -= figures.personal_2 - 15;
    }
    if (nation == 771 || nation == 769)
        weeks += 8;
    double d = -static_cast<double>(wage_total) * weeks;
    const TEAM *first = first_side(club);
    const STADIUM *stadium = first ? first->get_stadium() : nullptr;
    const bool owned = stadium && stadium->get_owner() == club;
    // A ground of its own costs the club 1 to 1.25 per place a week, one owned by another 2, and
    // no ground a flat 2500. For 30000 places over 18 weeks that is 540000 at factor 1, against
    // 1080000.
    if (owned) {
        double factor = 1;
        if (club->get_status() == 1)
            factor = reputation > 5750 ? 1.25 : reputation > 4250 ? 1.15 : reputation > 1250 ? 1.05 : 1;
        d -= weeks * stadium->capacity * factor;
    } else if (stadium) {
        d -= weeks * stadium->capacity * 2;
    } else {
        d -= weeks * 2500;
    }
    const int32_t f = club_training_facilities(club);
    d -= 0.25 * weeks * (f <= 5 ? f * 200.0 : f > 15 ? (f - 12) * 2000.0 : f * 750.0 - 2750);
    d -= weeks * reputation * 5;
    // Attendance 20000 at reputation 6000 over 18 weeks brings 2160000; below reputation 4000 the
    // rate is half.
    const double o = club_attendance(club) * reputation * weeks * (reputation >= 4000 ? 0.001 : 0.0005);
    if (const COMP *league = first_team_league(club)) {
        // League money does not depend on the weeks. Level 15 brings 168750 in the first group,
        // 1265625 in the second and 33750 elsewhere.
        const double q = league_reputation_level(league);
        if (nation == 765 || nation == 776 || nation == 796)
            d += o + q * q * q * 50;
        else if (nation == 771 || nation == 769)
            d += o + q * q * q * q * 25;
        else
            d += o + q * q * q * 10;
    } else {
        d += o;
    }
    const int8_t state = get_financial_state();
    if (state == -2)
        d = std::min(d, 1000000.0);
    else if (state == -1)
        d = std::min(d, 500000.0);
    // This last share is added after the limits for poor states, so the answer can exceed them.
    // Reputation 6000 over 18 weeks adds 648000 with an owned ground, half of that without.
    return money_from_real(d + reputation * reputation * weeks * (owned ? 0.001 : 0.0005));
}

bool CLUB_FINANCE::is_short_of_transfer_money() const
{
    if (!club)
        return false;
    if (transfer_budget_left <= 0 || get_financial_state() == -2)
        return true;
    const double reputation = get_club_reputation();
    // The threshold at reputation 6000 is 900000. League level 18 leaves it so and level 9 halves
    // it; no league, or a level of 0, keeps the full figure.
    double f = reputation * reputation * 0.025;
    const COMP *league = first_team_league(club);
    if (league && league_reputation_level(league) != 0)
        f = f * league_reputation_level(league) / 18;
    return transfer_budget_left < f;
}
