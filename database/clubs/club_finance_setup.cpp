// Setting a club's full finances up for play, and the wage figures over its people.
#include "competitions/comp.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/club_finance_periods.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_person.h"
#include "database/persons/contract.h"
#include "database/persons/person_parts.h"
#include "database/persons/player.h"
#include "foundation/random.h"

#include <algorithm>
#include <vector>

using namespace club_finance_rules;

namespace {

// Every person of the club once: its chairman, directors and scouts, then each side's
// manager, staff and players.
std::vector<const PERSON *> club_people(CLUB *club)
{
    std::vector<const PERSON *> people;
    const auto add = [&people](const PERSON *person) {
        if (person && std::find(people.begin(), people.end(), person) == people.end())
            people.push_back(person);
    };
    add(club->get_chairman());
    for (auto *list : {&club->get_directors(), &club->get_scouts()})
        for (int32_t i = 0; i < list->get_count(); ++i)
            add(list->get(i).get());
    ARRAY<TEAM_BASE *, int8_t> &sides = club->get_teams();
    for (int32_t s = 0; s < sides.get_count(); ++s) {
        TEAM *side = dynamic_cast<TEAM *>(sides.get(s));
        if (!side)
            continue;
        add(side->get_manager());
        for (int32_t i = 0; i < side->get_coaching_staff().get_count(); ++i)
            add(side->get_coaching_staff().get(i).get());
        for (int32_t i = 0; i < side->get_physio_staff().get_count(); ++i)
            add(side->get_physio_staff().get(i).get());
        for (int32_t i = 0; i < side->get_players().get_count(); ++i)
            add(side->get_players().get(i).get());
        for (int32_t i = 0; i < side->get_second_players().get_count(); ++i)
            add(side->get_second_players().get(i).get());
    }
    return people;
}

// The sum and the largest of the weekly wages of the people's contracts; false when
// none of them has a contract.
bool sum_wages(CLUB *club, int32_t &total, int32_t &highest)
{
    int64_t sum = 0;
    int32_t largest = 0;
    bool any = false;
    for (const PERSON *person : club_people(club)) {
        const ACTUAL_PERSON *actual = dynamic_cast<const ACTUAL_PERSON *>(person);
        if (!actual)
            continue;
        for (int32_t i = 0; i < actual->get_contract_count(); ++i) {
            const CONTRACT *contract = actual->get_contract(i);
            any = true;
            sum += contract->weekly_wage;
            largest = std::max(largest, contract->weekly_wage);
        }
    }
    total = saturate_money(sum);
    highest = largest;
    return any;
}

const int32_t starting_balances[20] = {
    -450000, -375000, -125000, 0,        150000,   350000,   750000,   1000000,  1500000,  3000000,
    5000000, 6000000, 7000000, 8000000, 9000000, 10000000, 12500000, 15000000, 17500000, 22500000,
};

} // namespace

namespace club_finance_rules {

int32_t limit_starting_debt(int32_t balance)
{
    if (balance >= -35000000)
        return balance;
    return money_from_real(-35000000 + 0.15 * (static_cast<double>(balance) + 35000000));
}

int32_t starting_balance_base(int32_t reputation)
{
    return starting_balances[std::clamp(reputation / 500 - 1, 0, 19)];
}

} // namespace club_finance_rules

int32_t CLUB_FINANCE::update_wage_total()
{
    wage_total = 0;
    highest_wage = 0;
    if (!club || !sum_wages(club, wage_total, highest_wage))
        return 1000;
    return wage_total;
}

int32_t CLUB_FINANCE::compute_merchandise_base() const
{
    if (!club)
        return 250;
    const int32_t reputation = get_club_reputation();
    // The chairman's attribute only picks the rate band, so it tells only near a band's
    // edge. Without a chairman it counts as 10.
    const NON_PLAYER *chairman = club_chairman(club);
    double x = reputation + 25.0 * (chairman ? chairman_figures(*chairman).attribute_1 : 10);
    if (club->get_nation()) {
        const NATION_LEVELS levels = nation_levels(club);
        const double y = static_cast<int64_t>(levels.commercial_level != 0 ? levels.commercial_level * x * 0.05 : x * 0.45);
        double z = levels.football_standard != 0 ? levels.football_standard * y * 0.05 : y * 0.45;
        switch (levels.club_wealth_level) {
        case 1: break;
        case 2: z *= 0.65; break;
        case 3: z *= 0.25; break;
        default: z *= 0.75; break;
        }
        x = static_cast<double>(money_from_real(z));
    }
    const double attendance = club_attendance(club);
    const double rate = x > 5500 ? 0.000575 : x <= 4000 ? 0.000125 : 0.000375;
    return money_from_real(reputation * attendance * rate);
}

void CLUB_FINANCE::attach_to_club(CLUB *owner)
{
    club = owner;
    if (!club)
        return;
    RANDOM random = make_random();
    // A league's own body has no sides: its league is the one it keeps.
    const COMP *league = club->is_league_body() ? club->get_league_comp() : club->get_division();
    if (league && league->is_active(true) && club->get_status() == 3)
        club->set_status(2);

    const int64_t reputation = get_club_reputation();
    int64_t b = 0;
    if (balance != 0 && balance < reputation * reputation * 3 / 2) {
        b = static_cast<int64_t>(balance) + random.get_number(balance / 10) - random.get_number(balance / 10);
    } else {
        double base = starting_balance_base(static_cast<int32_t>(reputation));
        if (!club->get_nation()) {
            base = 0;
        } else if (base > 0) {
            const NATION_LEVELS levels = nation_levels(club);
            const int32_t wealth = std::clamp(levels.club_wealth_level, 1, 3);
            const double football = levels.football_standard;
            base = football * football / 19 * (base * 0.05 / wealth);
            base = std::min(base, static_cast<double>(reputation * reputation) * 0.5);
            if (club->get_status() == 2)
                base /= 3;
            else if (club->get_status() == 3)
                base *= 0.2;
        }
        if (base < 0 && random.get_number(2) != 0)
            base = 50000;
        const int32_t whole = money_from_real(base);
        b = static_cast<int64_t>(whole) + random.get_number(whole / 5) - random.get_number(whole / 5);
    }
    balance = saturate_money(b);
    receivership = 0;
    wage_total = 0;
    highest_wage = 0;

    if (!sum_wages(club, wage_total, highest_wage)) {
        wage_total = 0;
        highest_wage = 0;
        return;
    }
    wage_budget = calculate_wage_budget();
    merchandise_base = compute_merchandise_base();
    const TEAM *first = dynamic_cast<const TEAM *>(club->get_first_team());
    const int32_t own_reputation = first ? first->get_reputation() : 0;
    season_ticket_share = own_reputation >= 7251 ? 0.25 : own_reputation >= 5251 ? 0.2 : own_reputation < 3251 ? 0.1 : 0.15;
    if (transfer_budget_left == 0) {
        int32_t flags = 0;
        int32_t share = 0;
        transfer_budget_left = set_season_transfer_budget(flags, share);
    }
    transfer_budget = transfer_budget_left;
    // The ground of a club short of money decays sooner.
    if (STADIUM *stadium = first ? first->get_stadium() : nullptr)
        stadium->level = balance > 2500000 ? 0 : balance >= 1 ? 5 : 10;
    // A club without a deal makes its first one here: the deal is only ever renewed once it
    // has run out, so a club brought up from outside the leagues with new books, which
    // keeps none, would otherwise never earn from a sponsor.
    if (!club->sponsorship)
        club->renew_sponsorship();
    balance = limit_starting_debt(balance);
}
