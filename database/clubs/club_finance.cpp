/*
 * Keeps a club's money in two kinds of finances. The simple kind has one balance that is also its
 * transfer budget; the full kind books payments and receipts by category into the overall, month
 * and season figures and keeps transfer money apart. Its pay and receive methods all end in
 * book_expense or book_income, which change the balance and the books together. Sums are worked
 * out in 64 bits and saturated when stored. Load and save depend on one shared field order, with
 * load also allowing for older layouts.
 */
#include "database/clubs/club_finance.h"

#include "competitions/comp.h"
#include "competitions/rule_group.h"
#include "database/clubs/club_finance_periods.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_file_format.h"
#include "foundation/data_stream.h"
#include "foundation/exact_cast.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "managers/finance/finance_manager.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// The state of finances without a club, by the balance alone; the lowest band's bound
// differs by kind.
int8_t state_by_balance(int64_t balance, int64_t worst_bound)
{
    // Each bound belongs to the band below it, so exactly 17500000 gives 1.
    if (balance > 17500000)
        return 2;
    if (balance > 10500000)
        return 1;
    if (balance > -2500000)
        return 0;
    // A balance of -6000000 gives -1 in the simple finances, whose bound is -7500000, but -2 in
    // the full ones, whose bound is -5000000.
    return balance > worst_bound ? -1 : -2;
}

// Files from this layout version on carry the overall sponsorship figure; for earlier ones load
// sets it to 0 and reads nothing.
constexpr int16_t first_version_with_overall_sponsorship = 80;
constexpr int16_t last_version_without_embargo = 70;
// The versions whose files carry one more figure after the balance.
bool has_discarded_figure(int16_t version)
{
    return version >= 35 && version <= 37;
}

int64_t absolute(int32_t amount)
{
    // Widened first, because the lowest 32-bit value has no positive counterpart in 32 bits.
    return std::llabs(static_cast<int64_t>(amount));
}

// Answers true when the version has no such figure, so callers can treat false as a failed read.
// It must be called exactly where the figure lies, or all later reads would shift.
bool read_discarded_figure(DATA_STREAM &stream, int16_t version)
{
    int32_t discarded = 0;
    return !has_discarded_figure(version) || stream.read_long(discarded);
}

} // namespace

// Amounts outside the 32-bit range stop at its ends instead of wrapping round, so a huge fortune
// can't turn into a debt.
int32_t saturate_money(int64_t amount)
{
    if (amount > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (amount < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(amount);
}

int32_t money_from_real(double amount)
{
    // NaN fails every comparison below and would reach the cast, which is undefined for it and for
    // values out of range. What passes is cut towards zero: 2562.5 gives 2562 and -2.7 gives -2.
    if (std::isnan(amount))
        return 0;
    if (amount >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    if (amount <= -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(amount);
}

void FINANCE_RECORD::clear()
{
    for (int32_t &figure : figures)
        figure = 0;
}

void FINANCE_RECORD::copy_from(const FINANCE_RECORD &other)
{
    for (int32_t i = 0; i < finance_categories::count; ++i)
        figures[i] = other.figures[i];
}

int32_t CLUB_FINANCE_BASE::get_club_reputation() const
{
    return club ? club->get_reputation() : 0;
}

// Holds the balance within one and a half times the square of the reputation, either way. At
// reputation 4000 the bound is 24000000, so a balance of 30000000 is cut to that. A null owner
// detaches the club and leaves the balance alone.
void CLUB_FINANCE_BASE::attach_to_club(CLUB *owner)
{
    club = owner;
    if (!club)
        return;
    const int64_t reputation = get_club_reputation();
    const int64_t bound = reputation * reputation * 3 / 2;
    const int64_t value = balance;
    balance = saturate_money(value > bound ? bound : value < -bound ? -bound : value);
}

bool CLUB_FINANCE_BASE::load(DATA_STREAM &stream, DATABASE &database, CLUB *owner)
{
    if (!stream.read_long(balance) || !read_discarded_figure(stream, database.get_layout_version()))
        return false;
    // The owner only fills an empty place; a club already set stays. The balance is not bounded
    // here as attach_to_club does.
    if (!club && owner)
        club = owner;
    return true;
}

bool CLUB_FINANCE_BASE::save(DATA_STREAM &stream) const
{
    return stream.write_long(balance);
}

// Without a club the balance decides. With one, only status and reputation count: a club of status
// 1 gives 1 at reputation 7000 and 2 above 8250, and the answer is never negative.
int8_t CLUB_FINANCE_BASE::get_financial_state() const
{
    if (!club)
        return state_by_balance(balance, -7500000);
    if (club->get_status() != 1)
        return 0;
    const int32_t reputation = get_club_reputation();
    if (reputation > 8250)
        return 2;
    return reputation > 6250 ? 1 : 0;
}

// There is no separate transfer budget in these finances, so the amount goes straight into the
// balance.
void CLUB_FINANCE_BASE::add_to_transfer_budget(int32_t amount)
{
    balance = saturate_money(static_cast<int64_t>(balance) + amount);
}

void CLUB_FINANCE_BASE::spend(int32_t amount)
{
    balance = saturate_money(static_cast<int64_t>(balance) - amount);
}

void CLUB_FINANCE_BASE::earn(int32_t amount)
{
    balance = saturate_money(static_cast<int64_t>(balance) + amount);
}

// The answer is 0 because nothing goes to a separate transfer budget; the full finances return the
// part that did.
int32_t CLUB_FINANCE_BASE::receive_players_sold(int32_t amount)
{
    earn(amount);
    return 0;
}

int32_t CLUB_FINANCE_BASE::receive_sponsorship(int32_t amount)
{
    earn(amount);
    return 0;
}

int32_t CLUB_FINANCE_BASE::days_to_season_start() const
{
    if (!club)
        return 0;
    const DATABASE *database = get_database();
    const QV_SHORT_DATE today = database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
    QV_SHORT_DATE start;
    // Here the fallback is 1 June, earlier than the season's own fallback of 1 July, so
    // that a club without a competition still sells its tickets before a July start.
    if (const RULE_GROUP *group = club->get_container_rule_group())
        start = group->get_season_start();
    else
        start.set_date(1, 5, today.get_year(), 0);
    const int32_t days = start.get_days_since(today);
    // Only a start within the next 60 days counts: 45 days away gives 45, while 61 days away or a
    // start already past gives 0. Zero therefore also means the start is today.
    return days >= 0 && days <= 60 ? days : 0;
}

// The two flags matter only in state -2, where receivership goes before the embargo. A state
// outside -2 to 2 keeps the text set first.
void CLUB_FINANCE_BASE::get_financial_state_text(int8_t state, bool in_receivership, bool under_embargo,
                                                 RAW_STRING &output)
{
    const char *text = "Loaded";
    switch (state) {
    case 0:
        text = "Okay";
        break;
    case 1:
        text = "Secure";
        break;
    case 2:
        text = "Rich";
        break;
    case -1:
        text = "Insecure";
        break;
    case -2:
        text = in_receivership ? "Bankrupt (in recievership)"
               : under_embargo ? "Bankrupt (under transfer embago)"
                               : "In Debt";
        break;
    default:
        break;
    }
    output.assign_text(text);
}

CLUB_FINANCE::CLUB_FINANCE(CLUB *owner, int32_t balance) : CLUB_FINANCE_BASE(balance)
{
    // Sets the club directly and not through attach_to_club, so the opening balance is kept as
    // given, whatever the club's reputation.
    club = owner;
}

// Reads the fields in the order save writes them, leaving out those an older layout lacks. A false
// answer can leave the members partly filled.
bool CLUB_FINANCE::load(DATA_STREAM &stream, DATABASE &database, CLUB *owner)
{
    using namespace finance_categories;
    const int16_t version = database.get_layout_version();
    if (!stream.read_long(transfer_budget) || !stream.read_long(transfer_budget_left))
        return false;
    for (int32_t i = other_paid; i <= signing_on_fees; ++i)
        if (!stream.read_long(overall[i]))
            return false;
    for (int32_t i = gate_receipts; i <= merchandising; ++i)
        if (!stream.read_long(overall[i]))
            return false;
    overall[sponsorship] = 0;
    if (version >= first_version_with_overall_sponsorship && !stream.read_long(overall[sponsorship]))
        return false;
    if (!stream.read_char(reserved_byte) || !stream.read_char(receivership))
        return false;
    if (!stream.read_long(wage_benchmark) || !stream.read_long(wage_total) || !stream.read_long(highest_wage) ||
        !stream.read_long(budget_flags))
        return false;
    if (!stream.read_long(overall[players_sold]) || !stream.read_long(overall[players_bought]))
        return false;
    if (!stream.read_long(merchandise_base) || !stream.read_long(wage_budget))
        return false;
    // This order of periods is part of the file layout and must be the same in save.
    FINANCE_RECORD *const periods[] = {&this_month, &last_month, &last_season, &this_season};
    for (FINANCE_RECORD *period : periods) {
        for (int32_t i = 0; i < stored_in_period; ++i)
            if (!stream.read_long(period->figures[i]))
                return false;
        // Sponsorship is not among the figures just read. It starts at 0 and is filled in after
        // the balance if the version has it.
        period->figures[sponsorship] = 0;
    }
    if (!stream.read_long(season_tickets_sold) || !stream.read_double(season_ticket_share) ||
        !stream.read_char(season_marker) || !stream.read_long(revenue_share) || !stream.read_char(board_boost_given))
        return false;
    // Cleared first, so a file of version 70 or earlier loads without an embargo whatever the
    // member held before.
    transfer_embargo = 0;
    if (version > last_version_without_embargo && !stream.read_char(transfer_embargo))
        return false;
    if (!stream.read_long(balance))
        return false;
    // The periods' sponsorship was left out of the stream before this version, so an
    // older file's balance holds money its season books do not show.
    if (version >= database_versions::sponsorship_kept)
        for (FINANCE_RECORD *period : periods)
            if (!stream.read_long(period->figures[sponsorship]))
                return false;
    if (!read_discarded_figure(stream, version))
        return false;
    if (!club && owner)
        club = owner;
    return true;
}

// Writes the newest layout without asking for a version, so a field added here needs a version
// test in load.
bool CLUB_FINANCE::save(DATA_STREAM &stream) const
{
    using namespace finance_categories;
    if (!stream.write_long(transfer_budget) || !stream.write_long(transfer_budget_left))
        return false;
    for (int32_t i = other_paid; i <= signing_on_fees; ++i)
        if (!stream.write_long(overall[i]))
            return false;
    for (int32_t i = gate_receipts; i <= merchandising; ++i)
        if (!stream.write_long(overall[i]))
            return false;
    if (!stream.write_long(overall[sponsorship]) || !stream.write_char(reserved_byte) ||
        !stream.write_char(receivership))
        return false;
    if (!stream.write_long(wage_benchmark) || !stream.write_long(wage_total) || !stream.write_long(highest_wage) ||
        !stream.write_long(budget_flags))
        return false;
    if (!stream.write_long(overall[players_sold]) || !stream.write_long(overall[players_bought]))
        return false;
    if (!stream.write_long(merchandise_base) || !stream.write_long(wage_budget))
        return false;
    const FINANCE_RECORD *const periods[] = {&this_month, &last_month, &last_season, &this_season};
    for (const FINANCE_RECORD *period : periods)
        for (int32_t i = 0; i < stored_in_period; ++i)
            if (!stream.write_long(period->figures[i]))
                return false;
    if (!stream.write_long(season_tickets_sold) || !stream.write_double(season_ticket_share) ||
        !stream.write_char(season_marker) || !stream.write_long(revenue_share) ||
        !stream.write_char(board_boost_given) || !stream.write_char(transfer_embargo))
        return false;
    if (!stream.write_long(balance))
        return false;
    // These come after the balance because load looks for them there, once the periods' other
    // figures are done.
    for (const FINANCE_RECORD *period : periods)
        if (!stream.write_long(period->figures[sponsorship]))
            return false;
    return true;
}

// Corrects the balance for loans, wages and expected gates, then sets it against fixed sums and
// the square of the reputation. At reputation 6000 the square is 36000000, so more than 12000000
// gives 2 and more than 6000000 gives 1.
int8_t CLUB_FINANCE::get_financial_state() const
{
    if (!club)
        return state_by_balance(balance, -5000000);
    // Reputation counts as at least 1000, so the square never falls below 1000000 and the bounds
    // drawn from it stay apart.
    const int64_t reputation = get_club_reputation() > 1000 ? get_club_reputation() : 1000;
    const int64_t d = reputation * reputation;
    int64_t w = balance;
    if (FINANCE_MANAGER *manager = get_finance_manager())
        w -= manager->get_loan_burden(club);
    if (wage_total > wage_budget)
        w -= (static_cast<int64_t>(wage_total) - wage_budget) * 104;
    // The gates a club can count on are money to come.
    const int64_t attendance = club_finance_rules::club_attendance(club);
    // Only attendance beyond 2500 counts. At 12500 a club of status 1 gains 10000 * 260 = 2600000,
    // and another club half of that.
    if (attendance > 2500)
        w += (attendance - 2500) * (club->get_status() == 1 ? 260 : 130);
    const TEAM *first = exact_or_dynamic_cast<const TEAM>(club->get_first_team());
    const COMP *cup = first ? first->get_continental_cup() : nullptr;
    if (cup && cup->get_unique_id() == 1301394)
        w += d / 10;
    if (w > 17500000 || (w > 1000000 && w > d / 3))
        return 2;
    if (w > 12500000 || (w > 250000 && w > d / 6))
        return 1;
    if (w > -1250000 || w > -d / 12)
        return 0;
    // The last test uses the plain balance, so loans and wages alone can't bring the state to -2
    // while the balance stays above minus a sixth of the square, -6000000 at reputation 6000.
    if (w > -2500000 || w > -d / 6 || balance > -d / 6)
        return -1;
    return -2;
}

// Both figures move together, so the difference between them, which stands for money spent, stays
// the same.
void CLUB_FINANCE::add_to_transfer_budget(int32_t amount)
{
    transfer_budget = saturate_money(static_cast<int64_t>(transfer_budget) + amount);
    transfer_budget_left = saturate_money(static_cast<int64_t>(transfer_budget_left) + amount);
}

// The sign of the amount is dropped, so 500 and -500 both cost 500. Last month's and last season's
// books are not touched. The positive amount is returned for callers that also charge the transfer
// budget.
int64_t CLUB_FINANCE::book_expense(int32_t category, int32_t amount)
{
    const int64_t a = absolute(amount);
    balance = saturate_money(balance - a);
    overall[category] = saturate_money(overall[category] + a);
    this_month.figures[category] = saturate_money(this_month.figures[category] + a);
    this_season.figures[category] = saturate_money(this_season.figures[category] + a);
    return a;
}

int64_t CLUB_FINANCE::book_income(int32_t category, int32_t amount)
{
    const int64_t a = absolute(amount);
    balance = saturate_money(balance + a);
    // Income adds to its category just as an expense does; only the balance moves the other way,
    // so the category alone tells which it was.
    overall[category] = saturate_money(overall[category] + a);
    this_month.figures[category] = saturate_money(this_month.figures[category] + a);
    this_season.figures[category] = saturate_money(this_season.figures[category] + a);
    return a;
}

int32_t CLUB_FINANCE::book_shared_income(int32_t category, int32_t amount)
{
    const int64_t a = book_income(category, amount);
    // With a share of 40, an income of 1000000 adds 400000 to the transfer money; from 100 up all
    // of it is added. The balance has received the full amount either way.
    const int64_t added = revenue_share < 100 ? static_cast<int64_t>(static_cast<double>(a) * revenue_share / 100.0) : a;
    transfer_budget_left = saturate_money(transfer_budget_left + added);
    return saturate_money(added);
}

void CLUB_FINANCE::pay_players_bought(int32_t amount)
{
    const int64_t a = book_expense(finance_categories::players_bought, amount);
    // May take the money left below zero; the season's next budget then carries the overdraft
    // over. The starting transfer_budget stays, so the spending can be measured.
    transfer_budget_left = saturate_money(transfer_budget_left - a);
}

// This and the payments below lower the balance and fill their category, but leave the transfer
// money as it is.
void CLUB_FINANCE::pay_other(int32_t amount) { book_expense(finance_categories::other_paid, amount); }
void CLUB_FINANCE::pay_interest(int32_t amount) { book_expense(finance_categories::interest_paid, amount); }
void CLUB_FINANCE::pay_league_fines(int32_t amount) { book_expense(finance_categories::league_fines, amount); }
void CLUB_FINANCE::pay_wages(int32_t amount) { book_expense(finance_categories::wages, amount); }
void CLUB_FINANCE::pay_dividends(int32_t amount) { book_expense(finance_categories::dividends, amount); }
void CLUB_FINANCE::pay_bonuses(int32_t amount) { book_expense(finance_categories::bonuses, amount); }
void CLUB_FINANCE::pay_signing_on_fees(int32_t amount) { book_expense(finance_categories::signing_on_fees, amount); }
void CLUB_FINANCE::pay_ground_maintenance(int32_t amount)
{
    book_expense(finance_categories::ground_maintenance, amount);
}

// Returns the part that went to the transfer money, not the whole fee.
int32_t CLUB_FINANCE::receive_players_sold(int32_t amount)
{
    return book_shared_income(finance_categories::players_sold, amount);
}

// These receipts raise the balance only; just player sales and sponsorship share into the transfer
// money.
void CLUB_FINANCE::receive_gate_receipts(int32_t amount) { book_income(finance_categories::gate_receipts, amount); }
void CLUB_FINANCE::receive_other(int32_t amount) { book_income(finance_categories::other_received, amount); }
void CLUB_FINANCE::receive_prize_money(int32_t amount) { book_income(finance_categories::prize_money, amount); }
void CLUB_FINANCE::receive_interest(int32_t amount) { book_income(finance_categories::interest_received, amount); }
void CLUB_FINANCE::receive_investments(int32_t amount) { book_income(finance_categories::investments, amount); }
void CLUB_FINANCE::receive_tv_revenue(int32_t amount) { book_income(finance_categories::tv_revenue, amount); }
void CLUB_FINANCE::receive_merchandising(int32_t amount) { book_income(finance_categories::merchandising, amount); }

int32_t CLUB_FINANCE::receive_sponsorship(int32_t amount)
{
    return book_shared_income(finance_categories::sponsorship, amount);
}

int8_t CLUB_FINANCE::get_wage_bill_level() const
{
    // A budget of 0 must leave here, before it is used as a divisor below.
    if (wage_budget == 0 || !club)
        return 0;
    const COMP *league = club->get_division();
    if (!league || !league->is_active(true))
        return 0;
    // With a budget of 100000, wages of 130000 give 2, 110000 give 1, 100000 give 0, 80000 give -1
    // and 75000 give -2, as each bound falls to the level below it.
    const double ratio = static_cast<double>(wage_total) / wage_budget;
    if (ratio > 1.25)
        return 2;
    if (ratio > 1.05)
        return 1;
    if (ratio > 0.95)
        return 0;
    return ratio > 0.75 ? -1 : -2;
}

// Pays in the club's sponsorship and tells whether the old deal had run out. Without a club or a
// deal it does nothing and answers false.
bool CLUB_FINANCE_BASE::collect_sponsorship()
{
    if (!club || !club->sponsorship)
        return false;
    const DATABASE *database = get_database();
    const QV_SHORT_DATE today = database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
    // A deal that ends today still counts as running; it has ended only once its last day is past.
    const bool ended = club->sponsorship->end_date.get_days_since(today) < 0;
    if (ended)
        club->renew_sponsorship();
    // Read after the renewal, so a club whose deal ran out is paid the amount its sponsorship
    // holds by then.
    receive_sponsorship(club->sponsorship->amount);
    return ended;
}
