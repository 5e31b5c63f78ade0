/*
 * Reads the books of the clubs in active leagues once per game day and fails seasons whose debts
 * look wrong. Each watch folds the day into a record per season and club, holding the first and
 * latest running totals and flags that stay set. From those records get_levels builds figures per
 * association, level and season, counting whole seasons only, and both finish and describe_summary
 * work from them. Call finish once, after the last watch, because each call adds its failures and
 * checks again.
 */
#include "tools/headless/finance_checks.h"

#include "competitions/actual_comp.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "managers/finance/finance_manager.h"

#include <algorithm>
#include <cstdio>

namespace {

// A season counts when the watch saw its last day (30 June) and this many of its days.
constexpr int32_t least_season_days = 350;
// The least a rescue puts in: a listed club's weekly share money stays below it.
constexpr int64_t least_rescue = 25000;

// The season of a day, from 1 July: "2002-03".
std::string season_of(const QV_SHORT_DATE &day)
{
    // Months count from 0, so 6 is July. A day in May 2003 (month 4) gives first = 2002 and
    // "2002-03"; the modulo turns 1999 into "1999-00".
    const int32_t first = day.get_year() - (day.get_month() < 6 ? 1 : 0);
    char text[24];
    std::snprintf(text, sizeof text, "%d-%02d", static_cast<int>(first), static_cast<int>((first + 1) % 100));
    return text;
}

std::string association_of(const CLUB &club)
{
    // A club with no nation or an empty code goes under "---", so it still gets a key of its own
    // kind in the level figures.
    const NATION *nation = club.get_nation();
    const char *code = nation ? nation->three_letter_code.get_text() : nullptr;
    return code && *code ? code : "---";
}

int64_t sum_of(const int32_t *figures, int32_t first, int32_t last)
{
    // Both ends are included, and the sum is 64-bit because several 32-bit totals together can
    // pass the 32-bit range.
    int64_t sum = 0;
    for (int32_t i = first; i <= last; ++i)
        sum += figures[i];
    return sum;
}

std::string money_text(int64_t amount)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1fM", static_cast<double>(amount) / 1000000.0);
    return text;
}

} // namespace

void FINANCE_WATCH::watch()
{
    const DATABASE *database = get_database();
    if (!database)
        return;
    const QV_SHORT_DATE today(database->get_current_date());
    if (seen_database != database) {
        // A game made or loaded afresh: its books are read from the start.
        seen_database = database;
        seen_day = false;
        loans_seen.clear();
        loans_primed = false;
    }
    // Several calls can fall on one game day; only the first counts. Otherwise season.days would
    // count calls, and a short run could pass for a whole season.
    if (seen_day && today.get_value() == last_day.get_value())
        return;
    seen_day = true;
    last_day = today;
    ++days_checked;
    SEASON &season = seasons[season_of(today)];
    ++season.days;
    // Once set, the flag stays set. Month 5 is June, counted from 0.
    season.last_day = season.last_day || (today.get_month() == 5 && today.get_day_of_month() == 30);
    look(*database, today);
}

void FINANCE_WATCH::look(const DATABASE &database, const QV_SHORT_DATE &today)
{
    SEASON &season = seasons[season_of(today)];
    // The loans made since the last look, by club.
    std::map<const CLUB *, int32_t> new_loans;
    if (const FINANCE_MANAGER *finances = get_finance_manager()) {
        const auto &loans = finances->get_loans();
        for (int32_t i = 0; i < loans.get_count(); ++i) {
            const LOAN *loan = loans.get(i);
            if (!loan)
                continue;
            // A loan is known by its club, amount and end date together, so emplace reports true
            // only at the first sight of that combination.
            const bool fresh =
                loans_seen.emplace(loan->club, loan->amount, loan->end_date.get_value()).second;
            // The first pass over a game only records the loans already running. Counting them
            // would credit clubs with loans made before the watch began.
            if (fresh && loans_primed)
                ++new_loans[loan->club];
        }
        loans_primed = true;
    }
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    for (int32_t i = 0; clubs && i < clubs->get_count(); ++i) {
        const auto *club = dynamic_cast<const CLUB *>(clubs->get_record(i));
        const auto *league = club ? dynamic_cast<const ACTUAL_COMP *>(club->get_division()) : nullptr;
        const auto *finance = club ? dynamic_cast<const CLUB_FINANCE *>(club->get_finance()) : nullptr;
        if (!league || !league->is_active(true) || !finance)
            continue;
        ++checks;
        CLUB_SEASON &books = season.clubs[club->get_unique_id()];
        const int32_t *overall = finance->get_overall();
        // The range sum relies on the order of the finance categories. Player sales and
        // investments are taken out, so neither transfer money nor a rescue shows up as income.
        const int64_t income = sum_of(overall, finance_categories::gate_receipts, finance_categories::sponsorship) -
                               overall[finance_categories::players_sold] - overall[finance_categories::investments];
        const int64_t wages = overall[finance_categories::wages];
        const int64_t costs = sum_of(overall, finance_categories::other_paid, finance_categories::signing_on_fees) - wages;
        const int64_t investments = overall[finance_categories::investments];
        // The overall figures are running totals, so the first look at a club in a season sets the
        // baseline: 300000 then and 1100000 at the end make an income of 800000. Starting
        // last_investments here too keeps earlier investments from looking like a rescue on the
        // first day.
        if (!books.seen) {
            books.seen = true;
            books.first_income = income;
            books.first_wages = wages;
            books.first_costs = costs;
            books.first_investments = investments;
            books.last_investments = investments;
        }
        // Association, level and balance are overwritten daily, so a season ends up with those of
        // the club's last day seen. The league level counts from 0 and is shown from 1.
        books.association = association_of(*club);
        books.level = league->get_league_level() + 1;
        books.balance = finance->get_balance();
        ++books.days;
        // Days in receivership are left out, so this counts only days on which a club deep in debt
        // was not yet in the receivers' hands.
        if (finance->get_financial_state() == -2 && finance->get_receivership() != 1)
            ++books.days_deep_in_debt;
        books.receivership = books.receivership || finance->get_receivership() == 1;
        books.embargo = books.embargo || finance->is_under_transfer_embargo();
        // The rise since the previous look decides: from 40000 to 65000 is a rescue, to 64999 is
        // not. This must run before last_investments is moved on below.
        books.rescued = books.rescued || investments - books.last_investments >= least_rescue;
        if (const auto found = new_loans.find(club); found != new_loans.end())
            books.loans += found->second;
        books.last_income = income;
        books.last_wages = wages;
        books.last_costs = costs;
        books.last_investments = investments;
    }
}

bool FINANCE_WATCH::is_whole(const SEASON &season) const
{
    // Both tests are needed: a run that starts in May sees 30 June but too few days, and one that
    // stops in mid-June may have enough days but no season's end.
    return season.days >= least_season_days && season.last_day;
}

std::map<std::string, FINANCE_WATCH::LEVEL_FIGURES> FINANCE_WATCH::get_levels() const
{
    std::map<std::string, LEVEL_FIGURES> levels;
    std::map<std::string, std::vector<int64_t>> balances;
    for (const auto &[name, season] : seasons) {
        if (!is_whole(season))
            continue;
        for (const auto &[id, books] : season.clubs) {
            // The key reads like "ENG level 1 2002-03", and the maps sort by it, which sets the
            // order of failures and summary lines.
            const std::string key = books.association + " level " + std::to_string(books.level) + " " + name;
            LEVEL_FIGURES &level = levels[key];
            ++level.clubs;
            level.in_debt += books.balance < 0 ? 1 : 0;
            // One day in that state is enough here, while finish asks for nearly the whole season.
            level.deep_in_debt += books.days_deep_in_debt > 0 ? 1 : 0;
            level.receivership += books.receivership ? 1 : 0;
            level.embargo += books.embargo ? 1 : 0;
            level.rescued += books.rescued ? 1 : 0;
            level.loans += books.loans;
            level.income += books.last_income - books.first_income;
            level.wages += books.last_wages - books.first_wages;
            level.costs += books.last_costs - books.first_costs;
            balances[key].push_back(books.balance);
        }
    }
    for (auto &[key, level] : levels) {
        std::vector<int64_t> &sorted = balances[key];
        std::sort(sorted.begin(), sorted.end());
        // Each key in levels got a balance along with its first club, so the list is never empty.
        // With an even count this takes the upper of the two middle values: of four balances, the
        // third.
        level.median_balance = sorted[sorted.size() / 2];
        // Up to here these three are sums over the level's clubs; now they become whole-number
        // averages per club. The loans stay a total.
        level.income /= level.clubs;
        level.wages /= level.clubs;
        level.costs /= level.clubs;
    }
    return levels;
}

void FINANCE_WATCH::fail(const std::string &text)
{
    failures.push_back("finances: " + text);
}

void FINANCE_WATCH::finish()
{
    for (const auto &[key, level] : get_levels()) {
        ++checks;
        const double share = static_cast<double>(level.in_debt) / level.clubs;
        // A share exactly at the bound passes. With 6 of 24 clubs in debt the share is 0.25,
        // printed as 25 %.
        if (share > most_debt_share) {
            char text[200];
            std::snprintf(text, sizeof text, "debt: %s ended with %d of its %d clubs in debt (%.0f %%, at most %.0f %%)",
                          key.c_str(), static_cast<int>(level.in_debt), static_cast<int>(level.clubs), share * 100,
                          most_debt_share * 100);
            fail(text);
        }
    }
    // A club in debt the whole season that its board, a rescuer, the bank and the
    // receivers all left alone has met none of what debt brings.
    for (const auto &[name, season] : seasons) {
        if (!is_whole(season))
            continue;
        for (const auto &[id, books] : season.clubs) {
            ++checks;
            // All season means at least least_season_days counted days, not every day. A single
            // rescue, loan, embargo or day in receivership during the season clears the club.
            if (books.days_deep_in_debt >= least_season_days && !books.receivership && !books.rescued &&
                books.loans == 0 && !books.embargo)
                fail("consequences: the club of unique id " + std::to_string(id) + " (" + books.association +
                     ", level " + std::to_string(books.level) + ") was in debt all of " + name + " (balance " +
                     money_text(books.balance) + ") with no receivership, rescue, loan or embargo");
        }
    }
}

std::vector<std::string> FINANCE_WATCH::describe_summary() const
{
    std::vector<std::string> lines;
    for (const auto &[key, level] : get_levels()) {
        char text[400];
        // The texts money_text returns live until the whole call ends, so their c_str pointers
        // stay valid while snprintf reads them. A line longer than the buffer would be cut, not
        // overrun it.
        std::snprintf(text, sizeof text,
                      "finances %s (%d clubs): in debt %d (%.0f %%, bound %.0f %%), median balance %s; in the "
                      "in-debt state %d, in receivership %d, under embargo %d, rescued %d, loans %d; a club's "
                      "income %s, wages %s, other costs %s",
                      key.c_str(), static_cast<int>(level.clubs), static_cast<int>(level.in_debt),
                      100.0 * level.in_debt / level.clubs, most_debt_share * 100,
                      money_text(level.median_balance).c_str(), static_cast<int>(level.deep_in_debt),
                      static_cast<int>(level.receivership), static_cast<int>(level.embargo),
                      static_cast<int>(level.rescued), static_cast<int>(level.loans),
                      money_text(level.income).c_str(), money_text(level.wages).c_str(),
                      money_text(level.costs).c_str());
        lines.push_back(text);
    }
    return lines;
}
