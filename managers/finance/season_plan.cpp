// A nation's new season in the clubs' books: each board plans its season (repairs,
// training facilities, building work on its ground, loan repayments and dividends), the
// accounts roll over, the sponsorship money comes in and the human managers hear their
// transfer budgets.
#include "managers/finance/finance_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_stats.h"
#include "competitions/team_comp_stats.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/club_finance_periods.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_non_player.h"
#include "managers/finance/finance_internals.h"
#include "news/kinds/club_finance_news.h"
#include "news/kinds/stadium_news.h"
#include "news/news.h"

#include <algorithm>

using namespace finance_internals;

namespace {

PERSON *first_team_manager_of(const CLUB *club)
{
    const TEAM *team = dynamic_cast<const TEAM *>(club->get_first_team());
    return team ? team->get_manager() : nullptr;
}

int32_t as_money(int64_t amount)
{
    return saturate_money(amount);
}

void send_planning_refused(CLUB *club)
{
    STADIUM_EXPANSION_CANCELLED_NEWS item;
    item.setup(ground_works::more_standing, 0);
    send_to_club_manager(item, club);
}

void pay_dividend(CLUB *club, CLUB_FINANCE &finance, int64_t amount)
{
    // A dividend of nothing is no dividend.
    if (amount <= 0)
        return;
    finance.pay_dividends(as_money(amount));
    DIVIDEND_PAYOUT_NEWS item;
    item.setup(as_money(amount));
    send_to_club_manager(item, club);
}

// The average home crowd of the club's first team in its league this season; 12,500 when
// the league is not running or the team has had no home game in it.
int64_t average_home_crowd(const CLUB *club, COMP *league)
{
    auto *running = dynamic_cast<ACTUAL_COMP *>(league);
    auto *team = dynamic_cast<TEAM *>(club->get_first_team());
    COMP_STATS *stats = running && team && running->is_active(true) ? running->get_comp_stats() : nullptr;
    const TEAM_COMP_STATS *entry = stats ? stats->get_team_stats(team, false) : nullptr;
    if (!entry || entry->home_games <= 0)
        return 12500;
    return entry->attendance_total / entry->home_games;
}

// The ground grows by seats (a professional club) or standing places, as far as the money
// and the planning limit allow; when it cannot, the authorities allow a little more for
// next time.
void enlarge_ground(FINANCE_MANAGER &manager, CLUB *club, CLUB_FINANCE &finance, STADIUM &ground, bool forced)
{
    const int64_t balance = finance.get_balance();
    const int64_t capacity = ground.capacity;
    const bool seats = club->get_status() == 1;
    int64_t s = 0;
    if (seats)
        s = balance > 20000000 ? 16000 : static_cast<int64_t>(balance * 0.1) / 125;
    else
        s = balance > 20000000 ? 21000 : static_cast<int64_t>(balance * 0.2) / 50;
    s = s / 500 * 500;
    if (capacity + s > ground.ground_value)
        s = std::max<int64_t>(int64_t(ground.ground_value) - capacity, 0);
    if (seats)
        s = std::min<int64_t>(s, std::clamp<int64_t>(capacity / 2, 1000, 20000));
    else
        s = std::min<int64_t>({s, capacity / 2, 20000});
    if (s >= 1000) {
        const int64_t cost = seats ? s / 1000 * 750000 + s * 125 + 750000 : s / 1000 * 50000 + s * 50 + 50000;
        finance.pay_ground_maintenance(as_money(cost));
        manager.start_stadium_expansion(club, seats ? int32_t(s) : 0, seats ? 0 : int32_t(s), false, false, false);
        return;
    }
    if (capacity < (seats ? 45000 : 42500))
        ground.ground_value = as_money(int64_t(ground.ground_value) + (seats ? 1500 : 2500));
    if (forced)
        send_planning_refused(club);
}

// In a strong enough league standing places give way to seats.
void convert_standing(FINANCE_MANAGER &manager, CLUB *club, CLUB_FINANCE &finance, STADIUM &ground, COMP *league)
{
    if (!league->is_active(true))
        return;
    const int64_t standing = int64_t(ground.capacity) - ground.second_capacity;
    if (draw_below(manager.get_random(), 20) + 5 >= league->get_reputation_level() || standing <= 0)
        return;
    const int64_t n = std::min<int64_t>(static_cast<int64_t>(finance.get_balance() * 0.2) / 75 / 500 * 500, standing);
    if (n >= 500) {
        finance.pay_ground_maintenance(as_money((n / 1000 + 1) * 50000 + 75 * n));
        manager.start_stadium_expansion(club, int32_t(n), 0, false, false, true);
    } else if (ground.capacity < 45000) {
        ground.ground_value = as_money(int64_t(ground.ground_value) + 1500);
        send_planning_refused(club);
    }
}

// The loans that fit under the limit together are paid off, in list order; answers
// whether the club had any running loan.
bool repay_loans(FINANCE_MANAGER &manager, CLUB *club, CLUB_FINANCE &finance, int64_t limit)
{
    ARRAY<LOAN *, int32_t> running;
    manager.get_club_loans(club, running);
    int64_t sum = 0;
    for (int32_t i = 0; i < running.get_count(); ++i) {
        LOAN *loan = running.get(i);
        if (sum + loan->amount >= limit)
            continue;
        sum += loan->amount;
        DEL_STEP_ARRAY<LOAN *, int32_t, 1> &loans = manager.get_loans();
        for (int32_t n = 0; n < loans.get_count(); ++n)
            if (loans.get(n) == loan) {
                loans.remove(n, true, true);
                break;
            }
    }
    // Loans that exist but none of which fits leave nothing to book or tell.
    if (sum > 0) {
        finance.pay_interest(as_money(sum));
        LOAN_REPAYMENT_NEWS item;
        item.setup(club, as_money(sum), 1);
        send_to_club_manager(item, club);
    }
    return running.get_count() > 0;
}

// Money the club does not need goes back to its lenders or to its shareholders.
void spend_spare_money(FINANCE_MANAGER &manager, CLUB *club, CLUB_FINANCE &finance)
{
    RANDOM &random = manager.get_random();
    const int64_t reputation = club->get_reputation();
    const int64_t balance = finance.get_balance();
    const int64_t threshold = std::max<int64_t>(reputation * 8000, 500000);
    if (balance > threshold && (club->get_club_flags() & 1) != 0) {
        const int64_t limit = std::max<int64_t>(
            (draw_below(random, 501) + (reputation >= 4000 ? 2000 : 1500)) * reputation, 50000);
        if (!repay_loans(manager, club, finance, limit))
            pay_dividend(club, finance, limit);
        return;
    }
    int64_t e = reputation;
    if (const NON_PLAYER *chairman = club->get_chairman()) {
        const club_finance_rules::CHAIRMAN_FIGURES figures = club_finance_rules::chairman_figures(*chairman);
        e = reputation + 105 - 15 * int64_t(figures.personal_2) - 5 * int64_t(figures.attribute_11);
    }
    e = std::max<int64_t>(e, 500);
    if (balance > 6000 * e) {
        pay_dividend(club, finance, (draw_below(random, 501) + (reputation >= 4000 ? 1500 : 1000)) * reputation);
    } else if (balance > 3000 * e) {
        const int64_t limit = (reputation >= 4000 ? 750 : 500) * reputation;
        if (!repay_loans(manager, club, finance, limit))
            pay_dividend(club, finance, limit);
    }
}

} // namespace

void FINANCE_MANAGER::announce_transfer_budgets(const NATION *nation)
{
    DATABASE *database = get_database();
    DATABASE_TABLE *clubs = database ? database->get_table(table_ids::clubs) : nullptr;
    if (!clubs || !nation)
        return;
    // As at the noon work: the boards draw from the game afresh, so that a loaded game
    // plans what the saved one would have.
    seed_random();
    for (int32_t i = 0; i < clubs->get_count(); ++i) {
        CLUB *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        if (!club || club->get_nation() != nation || !club->get_finance())
            continue;
        int32_t flags = 0;
        int32_t share = 0;
        CLUB_FINANCE *finance = full_finances_of(club);
        if (!finance) {
            club->get_finance()->start_season_minimal(flags, share);
            continue;
        }
        plan_club_season(club);
        finance->start_season(flags, share);
        if (finance->collect_sponsorship() && club->sponsorship) {
            CLUB_CASH_INJECTION_NEWS item;
            item.setup(club, club->sponsorship->amount, 0, CLUB_CASH_INJECTION_NEWS::sponsorship, 0,
                       club->sponsorship->length);
            send_to_club_manager(item, club);
        }
        CLUB_TRANSFER_BUDGET_ANNOUNCEMENT_NEWS item;
        item.setup(club, finance->get_season_transfer_budget(), share, flags, first_team_manager_of(club));
        send_to_club_manager(item, club);
    }
}

void FINANCE_MANAGER::plan_club_season(CLUB *club)
{
    CLUB_FINANCE *finance = full_finances_of(club);
    if (!finance)
        return;
    // A human manager's request for a bigger ground holds for one season's plan.
    const bool forced = finance->season_marker != 0;
    finance->season_marker = 0;
    STADIUM *ground = club->get_stadium();
    COMP *league = club->get_division();
    const int64_t reputation = club->get_reputation();
    PERSON *manager = first_team_manager_of(club);
    const bool human_manager = manager && manager->is_human();
    const NON_PLAYER *staff = PERSON::as_non_player(manager);
    const auto balance = [finance] { return int64_t(finance->get_balance()); };

    if (ground && ground->get_owner() == club && league) {
        const int64_t capacity = ground->capacity;
        if (balance() > 750000 && finance->get_stadium_decay() > 10)
            finance->pay_ground_maintenance(as_money(int64_t(finance->get_stadium_decay()) * 10000 - 10));

        uint8_t &facilities = club->training_facilities;
        if (manager && !human_manager && facilities < 20 &&
            facilities < static_cast<int64_t>(reputation * 0.002) + 8 && balance() > 2250000 &&
            staff && staff->get_working_with_youngsters() > draw_below(random, 40)) {
            finance->pay_ground_maintenance(as_money(int64_t(facilities) * 50000 + 75000));
            ++facilities;
            if (facilities < 20 && (reputation > 8250 || balance() > 15000000)) {
                finance->pay_ground_maintenance(as_money(std::max<int64_t>(4500000 - int64_t(facilities) * 200000, 1000000)));
                facilities = 20;
            } else if ((facilities < 16 && reputation > 5250) || (facilities < 20 && reputation > 7250)) {
                finance->pay_ground_maintenance(as_money(int64_t(facilities) * 50000 + 75000));
                ++facilities;
            }
        }

        if (balance() > 7500000 && reputation > 4750 && capacity > 25000 && (ground->flags & 2) == 0) {
            finance->pay_ground_maintenance(1500000);
            start_stadium_expansion(club, 0, 0, true, false, false);
        } else if (balance() > 75000000 && reputation > 9250 && capacity > 57500 && facilities == 20 &&
                   (ground->flags & 1) == 0) {
            finance->pay_ground_maintenance(7500000);
            start_stadium_expansion(club, 0, 0, false, true, false);
        }

        const bool considers = forced || balance() > 5250000 ||
                               (human_manager && reputation * 1000 + balance() > 12500000);
        if (considers) {
            const int64_t crowd = average_home_crowd(club, league);
            if (capacity > 125000) {
                send_planning_refused(club);
            } else if (forced || crowd > 0.92 * capacity ||
                       (static_cast<int64_t>(reputation * 2.75) > capacity && reputation > 4250)) {
                enlarge_ground(*this, club, *finance, *ground, forced);
            } else {
                convert_standing(*this, club, *finance, *ground, league);
            }
        }
    }
    spend_spare_money(*this, club, *finance);
}
