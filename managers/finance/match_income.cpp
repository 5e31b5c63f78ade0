// The money of a played match: its takings and costs, the gate and how the clubs share
// it, and the board's reward for a good run in a competition.
#include "competitions/actual_comp.h"
#include "competitions/fixture.h"
#include "competitions/stage.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_non_player.h"
#include "managers/finance/finance_internals.h"
#include "managers/finance/finance_manager.h"
#include "match/match_stats.h"
#include "news/kinds/club_finance_news.h"
#include "news/news.h"

#include <algorithm>

namespace {

using finance_internals::draw_below;
using finance_internals::full_finances_of;

CLUB *club_of(const TEAM_BASE *team)
{
    return team ? team->get_club() : nullptr;
}

// The top division's tier of the nation, 0 without one.
int32_t nation_tier(const CLUB *club)
{
    const NATION *nation = club ? club->get_nation() : nullptr;
    return nation ? nation->club_wealth_level : 0;
}

int64_t team_reputation(const TEAM_BASE *team)
{
    const auto *side = dynamic_cast<const TEAM *>(team);
    // 0 also stands for a side that is not a TEAM; the staff costs below then use their formulas
    // without reputation.
    return side ? side->get_reputation() : 0;
}

int32_t nation_id(const CLUB *club)
{
    const NATION *nation = club ? club->get_nation() : nullptr;
    return nation ? nation->get_unique_id() : -1;
}

// A knock-out competition: its gate goes to the home club.
bool is_cup_tie(const COMP *comp)
{
    const auto *actual = dynamic_cast<const ACTUAL_COMP *>(comp);
    if (!actual)
        return false;
    // One knock-out stage is enough, so a competition that also has other stages counts as a cup
    // in all its matches.
    for (int32_t i = 0; i < actual->get_stage_list_count(); ++i) {
        const STAGE *stage = actual->get_stage(i);
        if (stage && stage->is_cup())
            return true;
    }
    return false;
}

// The running costs of the ground; professional clubs keep bigger grounds open.
int64_t running_costs(const CLUB *home, const CLUB *away, const FIXTURE &match, int64_t capacity, int64_t att)
{
    // When neither club is professional (status 1) the cost is a quarter per spectator: 400
    // spectators cost 100.
    if (home->get_status() != 1 && away->get_status() != 1)
        return static_cast<int64_t>(att * 0.25);
    double q = 0;
    if (match.venue) {
        // With a known ground the cost follows its size, not the crowd: 40,000 places cost 34,000
        // even when empty. The crowd matters only for grounds of 5,001 to 12,500 places.
        const double f = capacity > 50000   ? 0.925
                         : capacity > 35000 ? 0.85
                         : capacity > 25000 ? 0.725
                         : capacity > 17500 ? 0.625
                         : capacity > 12500 ? 0.5
                         : capacity > 5000  ? (att < 5000 ? 0.4 : 0.45)
                                            : 0.35;
        q = capacity * f;
    } else {
        // Without a ground the crowd takes the place of the capacity: 12,000 spectators cost
        // 8,100.
        const double f = att > 40000   ? 0.9
                         : att > 30000 ? 0.8
                         : att > 20000 ? 0.725
                         : att > 10000 ? 0.675
                         : att > 5000  ? 0.6
                                       : 0.5;
        q = att * f;
    }
    int64_t costs = static_cast<int64_t>(q);
    if (match.home_team->get_kind() == 2)
        costs = std::max<int64_t>(costs, 500);
    return costs;
}

// A negative share is a loss the club pays, not income.
void book_gate(CLUB_FINANCE &finance, int32_t amount)
{
    if (amount < 0)
        finance.pay_ground_maintenance(amount);
    else
        finance.receive_gate_receipts(amount);
}

} // namespace

// Works out the match's income apart from the tickets, which process_match_income adds. It draws
// from the manager's generator, so after a given seed the order of the draws decides the figures.
// It also charges the owner of the ground directly, so a second call for the same match would
// charge again.
int32_t FINANCE_MANAGER::compute_match_income(const RESULT &match, int32_t &takings, int32_t &running,
                                              int32_t &staff, int32_t &extra)
{
    // Cleared before the first return, so a match lacking a club on either side reports zeros.
    takings = running = staff = extra = 0;
    CLUB *home = club_of(match.home_team);
    CLUB *away = club_of(match.away_team);
    if (!home || !away)
        return 0;
    const int64_t att = std::max(match.attendance, 0);
    const int64_t capacity = match.venue ? match.venue->capacity : 1500;

    // Takings per head are 1.75 plus a drawn fraction; a draw of 0 adds a half, so 1,000
    // spectators bring 2,250.
    int64_t p = static_cast<int64_t>((1.75 + 1.0 / (draw_below(random, 10) + 2)) * att);
    int64_t q = running_costs(home, away, match, capacity, att);
    const int64_t t = team_reputation(match.home_team);
    double staff_costs = 0;
    if (home->get_status() == 1) {
        if (t != 0) {
            // With a reputation of 5,000, a crowd of 10,000 and a draw of 0 this is 2,500 + 12,500
            // + 300 = 15,300, and the surcharge above 4,750 makes it 19,125.
            staff_costs = draw_below(random, 200) + t * 0.5 + att * 1.25 + 300;
            if (t > 4750)
                staff_costs *= 1.25;
        } else {
            staff_costs = draw_below(random, 400) + att * 1.25 + 600;
        }
    } else if (t != 0) {
        staff_costs = draw_below(random, t / 4) + draw_below(random, 250) + static_cast<double>(att);
    } else {
        staff_costs = draw_below(random, 250) + draw_below(random, 250) + static_cast<double>(att);
    }
    int64_t r = static_cast<int64_t>(staff_costs);
    int64_t x = 0;

    const int32_t tier = nation_tier(home);
    // Costs shrink more than takings, so the balance shifts as well as the scale. In tier 3,
    // takings of 5,000, running costs of 3,000 and staff costs of 2,000 go from a result of 0 to
    // 500 - 200 - 200 = 100. A home club without a nation is treated like tier 3.
    if (tier == 2) {
        x /= 5, p /= 2, q /= 4, r /= 2;
    } else if (tier == 3 || !home->get_nation()) {
        x /= 10, p /= 10, q /= 15, r /= 10;
    }
    const int32_t id = nation_id(home);
    // Applied on top of the tier: a tier 2 club of these nations ends with a quarter of the
    // takings and a sixteenth of the running costs.
    if (id == 801 || id == 789 || id == 785)
        x /= 5, p /= 2, q /= 4, r /= 2;

    // The owner of the ground lets it for the match.
    if (const STADIUM *venue = match.venue) {
        CLUB *owner = venue->get_owner();
        // Charged only when the owner is one of the two clubs, and not included in the returned
        // income. A draw of 0 charges 0.86 per place, or 17,200 for a capacity of 20,000.
        if ((owner == home || owner == away) && owner->get_finance())
            owner->get_finance()->pay_ground_maintenance(
                money_from_real(((draw_below(random, 15) + 1) * 0.01 + 0.85) * static_cast<double>(capacity)));
    }

    takings = saturate_money(p);
    running = saturate_money(q);
    staff = saturate_money(r);
    extra = saturate_money(x);
    // Summed in 64 bits and limited once, so parts that were cut to the money range do not distort
    // the result.
    return saturate_money(p + x - q - r);
}

void FINANCE_MANAGER::process_match_income(const RESULT &match, MATCH_STATS *summary)
{
    const auto *home_team = dynamic_cast<const TEAM *>(match.home_team);
    // Such a match books nothing and leaves the summary untouched.
    if (home_team && home_team->get_flag_byte() == 1)
        return;
    CLUB *home = club_of(match.home_team);
    CLUB_FINANCE *home_finance = full_finances_of(home);
    CLUB_FINANCE *away_finance = full_finances_of(club_of(match.away_team));
    // Afresh from the game, as the clock work does.
    seed_random();
    const COMP *comp = match.competition;
    const bool cup = is_cup_tie(comp);
    const int64_t reputation = team_reputation(match.home_team);

    // This price stays only when there is neither a competition nor a home team.
    double price = 4;
    if (comp) {
        const int32_t level = comp->get_reputation_level();
        // Each part is cut to a whole number by itself: level 17 and reputation 6,000 give 8 + 12
        // = 20. A league match at that level adds 4, making 24.
        price = static_cast<int64_t>(level * 0.5) + static_cast<int64_t>(reputation * 0.002);
        if (!cup)
            price += level > 15 ? 4 : level > 12 ? 2 : 0;
        if (!home || home->get_status() != 1)
            price *= 0.75;
        switch (nation_tier(home)) {
        // Tier 1 can only have come from a nation, so home and its nation are both set here.
        case 1: price *= home->get_nation()->get_football_standard() > 12 ? 1.2 : 0.95; break;
        case 2: price *= 0.65; break;
        case 3: price *= 0.25; break;
        default: break;
        }
    } else if (match.home_team) {
        // Without a competition only the reputation counts: 6,000 gives 2 + 12 = 14.
        price = 2 + static_cast<int64_t>(reputation * 0.002);
    }

    int64_t home_crowd = match.home_attendance;
    // The share is a percentage taken off the paying home crowd in a cup: 30 leaves 7,000 of
    // 10,000. Without full finances 15 percent is taken off; outside cups the whole home crowd
    // pays.
    if (cup)
        home_crowd = home_finance ? static_cast<int64_t>((100 - home_finance->season_ticket_share) * home_crowd * 0.01)
                                  : static_cast<int64_t>(home_crowd * 0.85);
    int32_t takings = 0;
    int32_t running = 0;
    int32_t staff = 0;
    int32_t extra = 0;
    const int64_t income = compute_match_income(match, takings, running, staff, extra);
    const double crowd = static_cast<double>(home_crowd) + match.away_attendance;
    // The income may be negative and can pull the whole gate below zero, which book_gate then
    // treats as a loss.
    const int32_t gate = saturate_money(static_cast<int64_t>(money_from_real(crowd * price)) + income);
    // The summary gets the whole gate, before any sharing.
    if (summary)
        summary->gate_receipts = gate;

    if (cup) {
        if (home_finance)
            book_gate(*home_finance, gate);
        return;
    }
    // Matches without a competition are shared like league matches, because is_cup_tie answers
    // false for them. Each club gets its half whether or not the other has full finances, and a
    // loss is halved too.
    const int32_t half = money_from_real(gate * 0.5);
    if (home_finance)
        book_gate(*home_finance, half);
    if (away_finance)
        book_gate(*away_finance, half);
}

void FINANCE_MANAGER::check_board_budget_increase(CLUB *club, COMP *comp)
{
    CLUB_FINANCE *finance = full_finances_of(club);
    NEWS *news = get_news();
    if (!news || !comp || comp->is_non_competitive() || !finance)
        return;
    int32_t amount = 0;
    int32_t share = 0;
    // The finance object decides and supplies the amount; when it declines, no news is sent.
    if (!finance->consider_board_boost(comp, is_cup_tie(comp), amount, share))
        return;
    CLUB_BOARD_BUDGET_INCREASE_NEWS item;
    // Filled in only after that decision, so the budget and revenue share are read as they stand
    // once it has been made.
    item.setup(club, amount, finance->transfer_budget_left, finance->revenue_share, finance->revenue_share,
               CLUB_BOARD_BUDGET_INCREASE_NEWS::earned_in_comp, club->get_chairman(), comp);
    news->send_news_to_club(item, club);
}
