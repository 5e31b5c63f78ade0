#include "tools/headless/market_checks.h"

#include "competitions/actual_comp.h"
#include "competitions/fixture_rules.h"
#include "competitions/squad_selection_rules.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/clubs/transfer_info.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_person.h"
#include "database/persons/contract.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "managers/shortlists/club_shortlist.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/transfers/past_transfer.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer.h"
#include "managers/transfers/transfer_records.h"
#include "rules/usa_leagues.h"
#include "tools/headless/check_texts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <tuple>

namespace {

using check_texts::describe_named;
using check_texts::is_gone;

std::string describe(const PERSON *person)
{
    return check_texts::describe_person(person, "nobody");
}

// An open offer may outlive its deadline by this many days, no more.
constexpr int32_t open_offer_grace_days = 60;
// A squad above its required size makes up for a shortfall elsewhere up to this many
// players, as the market judges a move.
constexpr int32_t most_slack = 50;
// Failure lines kept; the rest are only counted.
constexpr size_t most_failures = 500;

// What a season watched to its end must show in an association, each floor so many a
// club of its played leagues: paid transfers, loans, free transfers and contracts
// renewed. A league of twenty clubs sees dozens of moves a season; the generated world's
// first season saw at least 1.1 paid transfers, 0.02 free transfers (the managers out of
// work hired, since no contract ends before its last day) and 3.9 renewals a club in each
// western association, and loans a small league saw none or one of; its later seasons,
// in whose windows the clubs visit their shortlists less often, 0.38 paid transfers,
// 0.14 loans, 0.44 free transfers and 4.6 renewals. A season's count is drawn: a market
// that trades as well from one run to the next moved 30 or 55 players for a fee in the
// same season. So the associations of a season together are held to the floors, and
// each alone to its floor less two standard errors of a count of that size: France's 32
// paid transfers ask 21, Scotland's 21 ask 12, and a floor of four or less (Wales's 0.6
// loans, Italy's 2.7 free transfers) asks nothing of one association whose draws alone
// may miss it, while a market that has stopped fails.
constexpr const char *activity_names[4] = {"paid transfers", "loans", "free transfers", "renewals"};
constexpr double activity_floors[4] = {0.5, 0.03, 0.02, 1.0};
// A season counts when the watch saw its last day (30 June) and this many of its days: a
// game begun in its first fortnight of July plays it nearly whole.
constexpr int32_t least_season_days = 350;
// The median paid fee lies within this band of the players' values, or its sampling
// error reaches into it: of the twenty fees of a small league's season, the sixth to the
// fifteenth ratio lie within two standard errors of their median.
constexpr double least_fee_ratio = 0.5;
constexpr double most_fee_ratio = 2.0;
// Standard errors a drawn figure may lie from its floor or band.
constexpr double sampling_errors = 2.0;

std::string date_text(const QV_SHORT_DATE &date)
{
    char text[40];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", static_cast<int>(date.get_day_of_month()),
                  static_cast<int>(date.get_month() + 1), static_cast<int>(date.get_year()));
    return text;
}

std::string describe_offer(const TRANSFER_OFFER *offer)
{
    return "offer " + std::to_string(offer->get_offer_id()) + " (serial " + std::to_string(offer->get_serial()) +
           ", kind " + std::to_string(offer->get_kind()) + ", state " + std::to_string(offer->get_state()) + ") for " +
           describe(offer->get_person());
}

const CLUB *club_of(const TEAM_BASE *team)
{
    return team ? team->get_club() : nullptr;
}

// A person no longer in the world: retired, or no longer the person table's record at
// his index.
bool is_gone_at(const DATABASE &database, int32_t index)
{
    if (index < 0)
        return false;
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    if (index >= persons->get_count())
        return true;
    const auto *person = dynamic_cast<const PERSON *>(persons->get_record(index));
    return !person || person->is_retired();
}

int64_t sum_figures(const int32_t *figures, int32_t first, int32_t last)
{
    int64_t sum = 0;
    for (int32_t i = first; i <= last; ++i)
        sum += figures[i];
    return sum;
}

bool is_held(int64_t value)
{
    return value >= INT32_MAX || value <= INT32_MIN;
}

// Any figure held at the 32-bit bound has lost money the sums can no longer account for.
bool is_saturated(const CLUB_FINANCE &finance)
{
    if (is_held(finance.get_balance()))
        return true;
    for (int32_t i = 0; i < finance_categories::count; ++i)
        if (is_held(finance.get_overall()[i]))
            return true;
    return false;
}

// A waiting deal's date is kept this many days after it.
constexpr int32_t dated_kept_days = 10;

// The dates of a deal its buying team's windows set: the next day they allow, and the
// first they allow once its close season begins.
bool waits_for_window(uint8_t date_type)
{
    return date_type == transfer_date_types::next_available || date_type == transfer_date_types::buyer_season_end;
}

// The history kinds that need an open window for the buying team. A member of staff is
// approached as a free agent is, and joins on the day he agrees: his move needs none.
bool needs_window(uint8_t kind)
{
    using namespace past_transfer_kinds;
    return kind == transfer || kind == part_exchange || kind == loan || kind == trial || kind == league_swap ||
           kind == league_swap_part_exchange;
}

// The season of a day, from 1 July: "2002-03".
std::string season_of(const QV_SHORT_DATE &day)
{
    const int32_t first = day.get_year() - (day.get_month() < 6 ? 1 : 0);
    char text[24];
    std::snprintf(text, sizeof text, "%d-%02d", static_cast<int>(first), static_cast<int>((first + 1) % 100));
    return text;
}

// A club whose first team plays in its association's top division, as the game plays it.
bool plays_top_division(const CLUB *club)
{
    const auto *league = club ? dynamic_cast<const ACTUAL_COMP *>(club->get_division()) : nullptr;
    return league && league->is_active(true) && league->get_league_level() == 0;
}

double median_of(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

constexpr const char *signing_names[3] = {"paid signings", "loans", "free transfers"};

std::string association_of(const CLUB *club)
{
    const NATION *nation = club ? club->get_nation() : nullptr;
    const char *code = nation ? nation->three_letter_code.get_text() : nullptr;
    return code && *code ? code : "---";
}

// The place of a history kind among the summary's kinds of move.
int32_t move_place(uint8_t kind)
{
    using namespace past_transfer_kinds;
    switch (kind) {
    case transfer: return 0;
    case part_exchange:
    case league_swap_part_exchange: return 1;
    case loan: return 2;
    case trial: return 3;
    case player_release:
    case staff_release: return 4;
    case free_transfer: return 5;
    default: return 6;
    }
}

// A player out on loan or on trial stays in the squad of his own club, whose contract he
// keeps, and joins the squad of the club that has him, which he plays for: those are the
// one pair of clubs whose squads may both hold him.
bool is_lent_between(const PERSON *player, const CLUB *one, const CLUB *other)
{
    const CONTRACT *loan = player->get_latest_loan_or_trial_contract();
    const CONTRACT *own = player->get_main_contract();
    const TEAM_BASE *side = player->get_club_team();
    if (!loan || !own || !side || side->get_owner() != loan->get_employer())
        return false;
    const TEAM_CONTAINER *lender = own->get_allocated_club() ? own->get_allocated_club() : own->get_employer();
    const TEAM_CONTAINER *borrower = loan->get_employer();
    return lender != borrower &&
           ((one == lender && other == borrower) || (one == borrower && other == lender));
}

} // namespace

MARKET_WATCH::SUMMARY &MARKET_WATCH::summary_of(const CLUB *club, const QV_SHORT_DATE &day)
{
    return summaries[association_of(club) + " " + season_of(day)];
}

MARKET_WATCH::SUMMARY &MARKET_WATCH::summary_of(const TEAM_BASE *team, const QV_SHORT_DATE &day)
{
    return summary_of(club_of(team), day);
}

MARKET_WATCH::SUMMARY *MARKET_WATCH::top_summary_of(const TEAM_BASE *team, const QV_SHORT_DATE &day)
{
    const CLUB *club = club_of(team);
    if (!plays_top_division(club))
        return nullptr;
    return &top_summaries[association_of(club) + " " + season_of(day)];
}

MARKET_WATCH::SIGNINGS MARKET_WATCH::measure_signings(const SUMMARY &summary)
{
    SIGNINGS signings;
    signings.clubs = static_cast<int32_t>(summary.clubs.size());
    signings.figures[0] = summary.paid;
    signings.figures[1] = summary.moves[2];
    signings.figures[2] = summary.moves[5];
    signings.ratios = summary.fee_ratios.size();
    signings.median_ratio = median_of(summary.fee_ratios);
    return signings;
}

int32_t MARKET_WATCH::signing_floor(int32_t kind, int32_t clubs)
{
    const int32_t full = signing_floors[kind];
    if (clubs >= full_division_clubs)
        return full;
    return (full * std::max(clubs, 0) + full_division_clubs - 1) / full_division_clubs;
}

std::vector<std::string> MARKET_WATCH::judge_signings(const SIGNINGS &signings)
{
    std::vector<std::string> faults;
    for (int32_t i = 0; i < 3; ++i)
        if (const int32_t floor = signing_floor(i, signings.clubs); signings.figures[i] < floor)
            faults.push_back(std::string("saw ") + std::to_string(signings.figures[i]) + " " + signing_names[i] +
                             ", below its floor of " + std::to_string(floor));
    if (signings.ratios > 0 &&
        (signings.median_ratio < least_top_fee_ratio || signings.median_ratio > most_top_fee_ratio)) {
        char text[120];
        std::snprintf(text, sizeof text, "paid a median fee of %.2f times the players' values, outside %.1f-%.1f",
                      signings.median_ratio, least_top_fee_ratio, most_top_fee_ratio);
        faults.push_back(text);
    }
    return faults;
}

std::map<std::string, MARKET_WATCH::SIGNINGS> MARKET_WATCH::get_top_signings() const
{
    std::map<std::string, SIGNINGS> signings;
    for (const auto &[key, summary] : top_summaries)
        if (is_whole_season(key) && !summary.clubs.empty())
            signings[key] = measure_signings(summary);
    return signings;
}

int32_t MARKET_WATCH::least_count(double rate, int32_t clubs)
{
    const double expected = rate * std::max(clubs, 0);
    return std::max(0, static_cast<int32_t>(std::ceil(expected - sampling_errors * std::sqrt(expected))));
}

std::pair<double, double> MARKET_WATCH::median_bounds(const std::vector<double> &sorted)
{
    const size_t n = sorted.size();
    if (n == 0)
        return {0, 0};
    const double rank = (static_cast<double>(n) - sampling_errors * std::sqrt(static_cast<double>(n))) / 2;
    const size_t low = rank > 0 ? std::min(static_cast<size_t>(rank), (n - 1) / 2) : 0;
    return {sorted[low], sorted[n - 1 - low]};
}

MARKET_WATCH::ACTIVITY MARKET_WATCH::measure(const SUMMARY &summary)
{
    ACTIVITY activity;
    activity.clubs = static_cast<int32_t>(summary.clubs.size());
    const int32_t figures[4] = {summary.paid, summary.moves[2], summary.moves[5], summary.renewed};
    for (int32_t i = 0; i < 4; ++i) {
        activity.figures[i] = figures[i];
        activity.floors[i] = least_count(activity_floors[i], activity.clubs);
    }
    std::vector<double> ratios = summary.fee_ratios;
    activity.ratios = ratios.size();
    if (!ratios.empty()) {
        std::sort(ratios.begin(), ratios.end());
        activity.median_ratio = median_of(ratios);
        std::tie(activity.median_low, activity.median_high) = median_bounds(ratios);
    }
    return activity;
}

bool MARKET_WATCH::is_whole_season(const std::string &key) const
{
    const size_t blank = key.rfind(' ');
    const auto watched = seasons_watched.find(blank == std::string::npos ? key : key.substr(blank + 1));
    return watched != seasons_watched.end() && watched->second.first >= least_season_days && watched->second.second;
}

std::map<std::string, MARKET_WATCH::ACTIVITY> MARKET_WATCH::get_activity() const
{
    std::map<std::string, ACTIVITY> activity;
    for (const auto &[key, summary] : summaries)
        if (is_whole_season(key) && !summary.clubs.empty())
            activity[key] = measure(summary);
    return activity;
}

void MARKET_WATCH::check_activity()
{
    // Each season's associations taken together: every kind at its floor a club.
    std::map<std::string, std::pair<int32_t, std::array<int64_t, 4>>> seasons;
    for (const auto &[key, summary] : summaries) {
        if (!is_whole_season(key) || summary.clubs.empty())
            continue;
        const ACTIVITY activity = measure(summary);
        auto &season = seasons[key.substr(key.rfind(' ') + 1)];
        season.first += activity.clubs;
        for (int32_t i = 0; i < 4; ++i)
            season.second[static_cast<size_t>(i)] += activity.figures[i];
    }
    for (const auto &[season, pooled] : seasons) {
        ++checks;
        for (int32_t i = 0; i < 4; ++i) {
            const int64_t floor = static_cast<int64_t>(std::ceil(activity_floors[i] * pooled.first));
            if (pooled.second[static_cast<size_t>(i)] < std::max<int64_t>(floor, 1))
                fail("activity", "the associations' " + season + " together saw " +
                                     std::to_string(pooled.second[static_cast<size_t>(i)]) + " " + activity_names[i] +
                                     ", below their floor of " + std::to_string(std::max<int64_t>(floor, 1)));
        }
    }
    for (const auto &[key, summary] : summaries) {
        if (!is_whole_season(key) || summary.clubs.empty())
            continue;
        const ACTIVITY activity = measure(summary);
        ++checks;
        for (int32_t i = 0; i < 4; ++i)
            if (activity.figures[i] < activity.floors[i])
                fail("activity", key + " saw " + std::to_string(activity.figures[i]) + " " + activity_names[i] +
                                     ", below its floor of " + std::to_string(activity.floors[i]));
        char band[160];
        std::snprintf(band, sizeof band,
                      "%.2f times the players' values (%.2f-%.2f within its sampling error), outside %.1f-%.1f",
                      activity.median_ratio, activity.median_low, activity.median_high, least_fee_ratio,
                      most_fee_ratio);
        if (activity.ratios > 0 && (activity.median_high < least_fee_ratio || activity.median_low > most_fee_ratio))
            fail("activity", key + " paid a median fee of " + band);
    }
    for (const auto &[key, signings] : get_top_signings()) {
        ++checks;
        for (const std::string &fault : judge_signings(signings))
            fail("activity", "the top division of " + key + " " + fault);
    }
}

std::vector<std::string> MARKET_WATCH::describe_summary() const
{
    std::vector<std::string> lines;
    for (const auto &[key, summary] : summaries) {
        const auto &m = summary.moves;
        lines.push_back("market summary " + key + ": moves transfer " + std::to_string(m[0]) + ", exchange " +
                        std::to_string(m[1]) + ", loan " + std::to_string(m[2]) + ", trial " + std::to_string(m[3]) +
                        ", release " + std::to_string(m[4]) + ", free transfer " + std::to_string(m[5]) + ", other " +
                        std::to_string(m[6]) + "; fees " + std::to_string(summary.fees) + "; money fees " +
                        std::to_string(summary.money[0]) + ", instalments " + std::to_string(summary.money[1]) +
                        ", add-ons " + std::to_string(summary.money[2]) + ", shares " +
                        std::to_string(summary.money[3]) + "; contracts renewed " + std::to_string(summary.renewed) +
                        ", expired " + std::to_string(summary.expired));
    }
    for (const auto &[key, summary] : summaries) {
        if (!is_whole_season(key) || summary.clubs.empty())
            continue;
        const ACTIVITY activity = measure(summary);
        std::string line = "market activity " + key + " (" + std::to_string(activity.clubs) + " clubs):";
        for (int32_t i = 0; i < 4; ++i)
            line += std::string(i ? "," : "") + " " + activity_names[i] + " " + std::to_string(activity.figures[i]) +
                    " (floor " + std::to_string(activity.floors[i]) + ")";
        char median[160];
        std::snprintf(median, sizeof median,
                      "; median fee %.2f times the player's value of %d (%.2f-%.2f within its sampling error; %.1f-%.1f)",
                      activity.median_ratio, static_cast<int>(activity.ratios), activity.median_low,
                      activity.median_high, least_fee_ratio, most_fee_ratio);
        lines.push_back(line + median);
    }
    for (const auto &[key, signings] : get_top_signings()) {
        std::string line = "market top division " + key + " (" + std::to_string(signings.clubs) + " clubs):";
        for (int32_t i = 0; i < 3; ++i)
            line += std::string(i ? "," : "") + " " + signing_names[i] + " " + std::to_string(signings.figures[i]) +
                    " (floor " + std::to_string(signing_floor(i, signings.clubs)) + ")";
        char median[120];
        std::snprintf(median, sizeof median, "; median fee %.2f times the player's value of %d (%.1f-%.1f)",
                      signings.median_ratio, static_cast<int>(signings.ratios), least_top_fee_ratio,
                      most_top_fee_ratio);
        lines.push_back(line + median);
    }
    return lines;
}

void MARKET_WATCH::count_contracts(const DATABASE &database, const QV_SHORT_DATE &today)
{
    // A club contract of the same employer that now runs longer was renewed; one that
    // reached its end and is gone, with no move of the person seen, expired.
    std::map<const PERSON *, HELD_CONTRACT> now;
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        const auto *person = dynamic_cast<const PERSON *>(persons->get_record(i));
        const CONTRACT *contract = person && !person->is_retired() ? person->get_main_contract() : nullptr;
        const TEAM_CONTAINER *employer = contract ? contract->get_employer() : nullptr;
        const auto *club = dynamic_cast<const CLUB *>(employer);
        const auto before = contracts_held.find(person);
        const bool known = before != contracts_held.end();
        if (club) {
            HELD_CONTRACT held{club, contract->get_end_date().get_value(), association_of(club)};
            if (known && before->second.employer == club && held.end > before->second.end)
                ++summaries[held.association + " " + season_of(today)].renewed;
            now.emplace(person, std::move(held));
        }
        if (known && (!club || before->second.employer != club) && !moved_today.count(person ? person->get_index() : -1) &&
            before->second.end <= today.get_value())
            ++summaries[before->second.association + " " + season_of(today)].expired;
    }
    contracts_held.swap(now);
    moved_today.clear();
}

void MARKET_WATCH::fail(const char *invariant, const std::string &text, const std::string &fault)
{
    // A fault that stays is reported once, on the day it was first seen, though figures of
    // its text (the days an offer has been left open) grow from day to day.
    const std::string line = std::string(invariant) + ": " + text;
    if (!failed_once.insert(fault.empty() ? line : std::string(invariant) + ": " + fault).second)
        return;
    if (failures.size() < most_failures)
        failures.push_back("market: " + line + " on " + date_text(checking_day));
    else if (failures.size() == most_failures)
        failures.push_back("market: more failures than are listed");
}

void MARKET_WATCH::watch()
{
    const DATABASE *database = get_database();
    TRANSFER_MANAGER *market = get_transfer_manager();
    if (!database || !market)
        return;
    const QV_SHORT_DATE today(database->get_current_date());
    if (seen_database != database) {
        // A game made or loaded afresh: nothing seen of another game carries over.
        books.clear();
        moves_seen.clear();
        moves_primed = false;
        offer_deadlines.clear();
        last_note = 0;
        seen_database = database;
        seen_day = false;
    }
    if (seen_day && today.get_value() == last_day.get_value())
        return;
    seen_day = true;
    last_day = today;
    ++days_checked;
    auto &watched = seasons_watched[season_of(today)];
    ++watched.first;
    watched.second = watched.second || (today.get_month() == 5 && today.get_day_of_month() == 30);
    check_all(*database, *market, today);
}

void MARKET_WATCH::finish()
{
    const DATABASE *database = get_database();
    TRANSFER_MANAGER *market = get_transfer_manager();
    if (!database || !market)
        return;
    if (seen_database != database) {
        watch();
        return;
    }
    check_all(*database, *market, QV_SHORT_DATE(database->get_current_date()));
    check_activity();
}

void MARKET_WATCH::check_all(const DATABASE &database, TRANSFER_MANAGER &market, const QV_SHORT_DATE &today)
{
    checking_day = today;
    check_money(database, market);
    check_squads(database, market);
    check_moves(market, today);
    check_amounts(market);
    check_bookkeeping(database, market, today);
    check_shortlists(database);
    check_books(database);
    count_contracts(database, today);
}

void MARKET_WATCH::check_books(const DATABASE &database)
{
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    for (int32_t i = 0; clubs && i < clubs->get_count(); ++i) {
        const auto *club = dynamic_cast<const CLUB *>(clubs->get_record(i));
        const auto *league = club ? dynamic_cast<const ACTUAL_COMP *>(club->get_main_comp()) : nullptr;
        if (!league || !league->is_active(true))
            continue;
        ++checks;
        if (!dynamic_cast<const CLUB_FINANCE *>(club->get_finance()))
            fail("books", describe_named(club) + " of a played league keeps no books");
    }
}

void MARKET_WATCH::check_money(const DATABASE &database, const TRANSFER_MANAGER &market)
{
    // The payments made since the last look, by club: what each paid and received.
    std::map<const CLUB *, std::pair<int64_t, int64_t>> moved;
    const std::vector<TRANSFER_PAYMENT_NOTE> &notes = market.get_payment_notes();
    int64_t newest = last_note;
    for (const TRANSFER_PAYMENT_NOTE &note : notes) {
        if (note.serial <= last_note)
            continue;
        newest = std::max(newest, note.serial);
        if (!note.moved)
            continue;
        SUMMARY &summary = summary_of(note.payer ? note.payer : note.payee, note.date);
        const int32_t flow = note.kind == transfer_payments::fee          ? 0
                             : note.kind == transfer_payments::instalment  ? 1
                             : note.kind == transfer_payments::percentage ? 3
                                                                          : 2;
        summary.money[flow] += note.amount;
        if (note.payer)
            moved[note.payer].first += note.amount;
        if (note.payee)
            moved[note.payee].second += note.amount;
    }
    // A note older than the oldest kept was dropped unseen: this day's sums cannot be
    // matched, and the books are only taken afresh.
    const bool complete = notes.empty() || notes.front().serial <= last_note + 1 || last_note == 0;
    const bool first_look = last_note == 0 && books.empty();
    last_note = newest;

    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    for (int32_t i = 0; clubs && i < clubs->get_count(); ++i) {
        const auto *club = dynamic_cast<const CLUB *>(clubs->get_record(i));
        const auto *finance = club ? dynamic_cast<const CLUB_FINANCE *>(club->get_finance()) : nullptr;
        if (!finance)
            continue;
        BOOKS now;
        now.finance = finance;
        now.balance = finance->get_balance();
        now.income = sum_figures(finance->get_overall(), finance_categories::gate_receipts, finance_categories::sponsorship);
        now.expense = sum_figures(finance->get_overall(), finance_categories::other_paid, finance_categories::players_bought);
        now.bought = finance->get_overall()[finance_categories::players_bought];
        now.sold = finance->get_overall()[finance_categories::players_sold];
        BOOKS &before = books[club->get_unique_id()];
        const bool comparable = !first_look && complete && before.finance == finance && !is_saturated(*finance);
        // The balance stops at its bounds: money booked while it stood at one, or as it
        // reached one between the two looks, never moved it. Only a balance that neither
        // all the income nor all the expenses booked since could have taken to a bound is
        // compared with its books.
        const bool clear_of_bounds = !is_held(before.balance + (now.income - before.income)) &&
                                     !is_held(before.balance - (now.expense - before.expense));
        if (comparable) {
            ++checks;
            const int64_t change = now.balance - before.balance;
            const int64_t booked = (now.income - before.income) - (now.expense - before.expense);
            if (clear_of_bounds && change != booked)
                fail("money", describe_named(club) + " balance moved by " + std::to_string(change) +
                                  " while its books moved by " + std::to_string(booked));
            const auto found = moved.find(club);
            const int64_t paid = found == moved.end() ? 0 : found->second.first;
            const int64_t received = found == moved.end() ? 0 : found->second.second;
            if (now.bought - before.bought != paid)
                fail("money", describe_named(club) + " booked " + std::to_string(now.bought - before.bought) +
                                  " of players bought against " + std::to_string(paid) + " paid through the market");
            if (now.sold - before.sold != received)
                fail("money", describe_named(club) + " booked " + std::to_string(now.sold - before.sold) +
                                  " of players sold against " + std::to_string(received) +
                                  " received through the market");
        }
        before = now;
    }
}

namespace {

// Sides made of other clubs' men, who stay under contract with their own clubs: a league
// body's sides hold the pool of its allocation days, and the United States' all-star sides
// are picked from the league's players for their one match.
bool is_drawn_from_other_clubs(const TEAM &team, const CLUB &club)
{
    const int32_t id = team.get_unique_id();
    return club.is_league_body() || id == usa_ids::all_star_teams[0] || id == usa_ids::all_star_teams[1];
}

} // namespace

void MARKET_WATCH::check_squads(const DATABASE &database, TRANSFER_MANAGER &market)
{
    // Each person in the squads of at most one club, and under contract with it.
    std::map<const PERSON *, const CLUB *> placed;
    const DATABASE_TABLE *teams = database.get_table(table_ids::teams);
    for (int32_t i = 0; teams && i < teams->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        const CLUB *club = team ? team->get_club() : nullptr;
        if (!club || is_drawn_from_other_clubs(*team, *club))
            continue;
        for (int32_t p = 0; p < team->get_players().get_count(); ++p) {
            const PERSON *player = team->get_players().get(p).get();
            if (!player)
                continue;
            ++checks;
            const auto [at, fresh] = placed.emplace(player, club);
            if (!fresh && at->second != club && !is_lent_between(player, at->second, club))
                fail("two clubs", describe(player) + " is in the squads of " + describe_named(at->second) + " and " +
                                      describe_named(club));
            const ACTUAL_PERSON *real = PERSON::as_actual_person(const_cast<PERSON *>(player));
            if (!real)
                continue;
            bool contracted = false;
            for (int32_t c = 0; c < real->get_contract_count() && !contracted; ++c) {
                const CONTRACT *contract = real->get_contract(c);
                // A league that employs its players places each at his club.
                contracted = contract && (contract->get_employer() == club || contract->get_allocated_club() == club);
            }
            if (!contracted)
                fail("two clubs", describe(player) + " is in the squad of " + describe_named(club) +
                                      " without a contract with it");
        }
    }

    // Nobody who has left the world is in an offer, a ring slot, a permit or a shortlist.
    TRANSFER_MANAGER::OFFER_TABLE &offers = market.get_offers();
    for (int32_t i = 0; i < offers.get_count(); ++i) {
        const TRANSFER_OFFER *offer = offers.get(i);
        if (!offer)
            continue;
        ++checks;
        if (is_gone(database, offer->get_person()))
            fail("two clubs", describe_offer(offer) + " names a person who has left the world");
        for (int32_t e = 0; e < offer->get_exchange_count(); ++e)
            if (const EXCHANGED_PERSON *exchange = offer->get_exchange(e); exchange && is_gone(database, exchange->person))
                fail("two clubs", describe_offer(offer) + " exchanges " + describe(exchange->person) +
                                      ", who has left the world");
    }
    for (int32_t slot = 0; slot < TRANSFER_MANAGER::ring_size; ++slot) {
        const TRANSFER_MANAGER::OFFER_RING_SLOT &list = market.get_ring_slot(slot);
        int32_t walked = 0;
        for (const LINKED_LIST_NODE<int32_t> *node = list.first; node && walked <= list.count; node = node->next) {
            ++walked;
            const TRANSFER_OFFER *offer = node->value ? market.get_transfer_offer(*node->value) : nullptr;
            if (offer && is_gone(database, offer->get_person()))
                fail("two clubs", "ring slot " + std::to_string(slot) + " holds " + describe_offer(offer) +
                                      ", whose person has left the world");
        }
    }
    const auto &permits = market.get_work_permits();
    for (int32_t i = 0; i < permits.get_count(); ++i) {
        ++checks;
        if (const WORK_PERMIT *permit = permits.get(i); permit && is_gone_at(database, permit->person_index))
            fail("two clubs", "a work permit is held by the person at index " + std::to_string(permit->person_index) +
                                  ", who has left the world");
    }
    if (const SHORTLIST_MAN *shortlists = get_shortlist_man())
        for (int32_t c = 0; c < shortlists->get_club_count(); ++c) {
            const CLUB_SHORTLIST *list = shortlists->get_club_shortlist(c);
            const int32_t count = list ? std::min<int32_t>(list->count, static_cast<int32_t>(list->entries.size())) : 0;
            for (int32_t e = 0; e < count; ++e) {
                const SHORTLIST_ENTRY &entry = list->entries[static_cast<size_t>(e)];
                ++checks;
                if (is_gone_at(database, entry.target))
                    fail("two clubs", "the shortlist of the club at index " + std::to_string(c) +
                                          " wants the person at index " + std::to_string(entry.target) +
                                          ", who has left the world");
            }
        }
}

void MARKET_WATCH::check_squad_limits(const CLUB *club)
{
    // The club's squad totals against its running league's squad-selection rules, as the
    // market reads them when it judges a move.
    const CLUB_SQUAD_SELECTION_TOTAL_VALUES_INFO *info = club ? club->get_squad_selection_totals() : nullptr;
    const SQUAD_SELECTION_PLAYER_VALUES *totals = info ? info->get_total_values() : nullptr;
    const auto *league = club ? dynamic_cast<const ACTUAL_COMP *>(club->get_main_comp()) : nullptr;
    if (!totals || !league || !league->is_active(true))
        return;
    const FIXTURE_RULES *fixture_rules = league->get_fixture_rules(-1);
    const SQUAD_SELECTION_RULES *rules = fixture_rules ? fixture_rules->get_rule_list() : nullptr;
    if (!rules)
        return;
    uint8_t size_at = 0;
    int32_t slack = most_slack;
    if (const SQUAD_SELECTION_RULE *size = rules->find_rule(squad_rule_kinds::squad_size, size_at))
        slack = std::min<int32_t>(totals->get_value(size_at) - size->limit, most_slack);
    for (int32_t i = 0; i < rules->get_count(); ++i) {
        const SQUAD_SELECTION_RULE *rule = rules->get_rule(i);
        if (!rule)
            continue;
        ++checks;
        const int64_t total = totals->get_value(i);
        const bool broken = rule->direction == SQUAD_SELECTION_RULE::at_most  ? total > rule->limit
                            : rule->direction == SQUAD_SELECTION_RULE::at_least ? total + slack < rule->limit
                                                                                 : false;
        if (broken)
            fail("squad limits", describe_named(club) + " counts " + std::to_string(total) + " under rule " +
                                     std::to_string(rule->kind) + " (" + (rule->direction < 0 ? "at most " : "at least ") +
                                     std::to_string(rule->limit) + ")");
    }
}

void MARKET_WATCH::note_dated_moves(TRANSFER_MANAGER &market, const QV_SHORT_DATE &today)
{
    // Each deal waiting for its date, when first seen: the day its buying team's rules
    // allow from that date, asked without the person as the moves are. A deal dated by
    // the end of the person's contract, or by his club's close season, waits for no
    // window: its day is the one it was given. Those dated long ago are done with.
    for (auto entry = dated_moves.begin(); entry != dated_moves.end();)
        entry = entry->second.date.add_days(dated_kept_days).is_before(today)
                    ? dated_moves.erase(entry)
                    : std::next(entry);
    const auto &waiting = market.get_future_transfers();
    for (int32_t i = 0; i < waiting.get_count(); ++i) {
        const FUTURE_TRANSFER *entry = waiting.get(i);
        const TRANSFER_OFFER *offer = entry ? market.get_transfer_offer(entry->offer_id) : nullptr;
        if (!offer || offer->get_state() != offer_states::agreed_for_date || !offer->get_person() ||
            !offer->get_buying_team() || entry->date.is_before(today))
            continue;
        QV_DATE day;
        day.set_date(entry->date.get_day_of_month(), entry->date.get_month(), entry->date.get_year(), 0);
        const bool windowed = waits_for_window(offer->get_transfer_date_type());
        // The players given in exchange go to the holding club on the same day.
        const auto note = [&](const PERSON *person, TEAM_BASE *team) {
            const auto key = std::make_tuple(person->get_index(), entry->date.get_value(), static_cast<const void *>(team));
            const TRANSFER_RULES *rules = team ? market.get_rules_for_team(team) : nullptr;
            if (!rules || dated_moves.count(key))
                return;
            ++checks;
            const QV_SHORT_DATE allowed =
                windowed ? QV_SHORT_DATE(rules->get_next_transfer_date(team, nullptr, &day, nullptr)) : entry->date;
            dated_moves[key] = {entry->date, allowed};
        };
        note(offer->get_person(), offer->get_buying_team());
        for (int32_t e = 0; e < offer->get_exchange_count(); ++e)
            if (const EXCHANGED_PERSON *exchange = offer->get_exchange(e); exchange && exchange->person)
                note(exchange->person, offer->get_holding_club());
    }
}

int32_t MARKET_WATCH::value_before(const PAST_TRANSFER *move) const
{
    // The value the last look saw, before the move: his new club values him afresh.
    const int32_t index = move->person_index;
    if (index >= 0 && static_cast<size_t>(index) < values.size() && values[static_cast<size_t>(index)] > 0)
        return values[static_cast<size_t>(index)];
    const PLAYER *player = PERSON::as_player(move->get_person());
    return player ? player->get_value() : 0;
}

void MARKET_WATCH::check_moves(TRANSFER_MANAGER &market, const QV_SHORT_DATE &today)
{
    // The moves completed since the last look: each in a window its buying team's rules
    // allow, and both clubs within their squad limits after it.
    std::set<const CLUB *> moved_clubs;
    const auto &past = market.get_past_transfers();
    for (int32_t i = 0; i < past.get_count(); ++i) {
        const PAST_TRANSFER *move = past.get(i);
        if (!move)
            continue;
        const MOVE_KEY key{move->person_index, move->get_date().get_value(), move->transfer_type, move->to_team,
                           move->from_team};
        if (!moves_seen.insert(key).second || !moves_primed)
            continue;
        ++checks;
        moved_today.insert(move->person_index);
        SUMMARY &summary = summary_of(move->to_team ? move->to_team : move->from_team, move->get_date());
        // A top division's own tally counts what its clubs signed.
        SUMMARY *top = top_summary_of(move->to_team, move->get_date());
        for (SUMMARY *tally : {&summary, top}) {
            if (!tally)
                continue;
            ++tally->moves[move_place(move->transfer_type)];
            if (move->transfer_type != past_transfer_kinds::league_swap)
                tally->fees += std::max(move->fee, 0);
            if (move->transfer_type == past_transfer_kinds::transfer && move->fee > 0) {
                ++tally->paid;
                if (const int32_t value = value_before(move); value > 0)
                    tally->fee_ratios.push_back(static_cast<double>(move->fee) / value);
            }
        }
        if (move->fee < 0)
            fail("negative money", "the move of the person at index " + std::to_string(move->person_index) +
                                       " on " + date_text(move->get_date()) + " has the fee " + std::to_string(move->fee));
        moved_clubs.insert(club_of(move->to_team));
        moved_clubs.insert(club_of(move->from_team));
        // A free agent's signing and a release need no window.
        if (!needs_window(move->transfer_type) || !move->from_team || !move->to_team)
            continue;
        // A deal that waited for its date is judged by the rules it was dated under.
        const auto dated = dated_moves.find({move->person_index, move->get_date().get_value(), move->to_team});
        if (dated != dated_moves.end()) {
            if (dated->second.allowed.get_value() != move->get_date().get_value())
                fail("window", "the move (kind " + std::to_string(move->transfer_type) + ") of " +
                                   describe(move->get_person()) + " to " + describe_named(move->to_team) + " on " +
                                   date_text(move->get_date()) + " was dated outside its window, which then opened " +
                                   date_text(dated->second.allowed));
            continue;
        }
        const TRANSFER_RULES *rules = market.get_rules_for_team(move->to_team);
        if (!rules)
            continue;
        QV_DATE day;
        day.set_date(move->get_date().get_day_of_month(), move->get_date().get_month(), move->get_date().get_year(), 0);
        // The person has moved by now: the window is asked without him, so that a move
        // from abroad and one at home are both allowed the windows open to any move.
        const QV_DATE allowed = rules->get_next_transfer_date(move->to_team, nullptr, &day, nullptr);
        if (QV_SHORT_DATE(allowed).get_value() != move->get_date().get_value())
            fail("window", "the move (kind " + std::to_string(move->transfer_type) + ") of " +
                               describe(move->get_person()) + " to " + describe_named(move->to_team) + " on " +
                               date_text(move->get_date()) + " fell outside its window, which next opens " +
                               date_text(allowed));
    }
    moves_primed = true;
    note_dated_moves(market, today);

    // On a registration deadline every club is looked at; otherwise the clubs that moved.
    bool deadline = false;
    auto &days = market.get_deadline_days();
    for (int32_t i = 0; i < days.get_count() && !deadline; ++i) {
        const TRANSFER_DEADLINE_DAY *day = days.get(i);
        deadline = day && day->kind == deadline_day_kinds::window_closes &&
                   (day->date.get_value() == today.get_value() ||
                    day->date.get_value() == today.subtract_days(1).get_value());
    }
    if (deadline) {
        const DATABASE *database = get_database();
        const DATABASE_TABLE *clubs = database ? database->get_table(table_ids::clubs) : nullptr;
        for (int32_t i = 0; clubs && i < clubs->get_count(); ++i)
            check_squad_limits(dynamic_cast<const CLUB *>(clubs->get_record(i)));
        return;
    }
    for (const CLUB *club : moved_clubs)
        check_squad_limits(club);
}

void MARKET_WATCH::check_amounts(TRANSFER_MANAGER &market)
{
    TRANSFER_MANAGER::OFFER_TABLE &offers = market.get_offers();
    for (int32_t i = 0; i < offers.get_count(); ++i) {
        TRANSFER_OFFER *offer = offers.get(i);
        if (!offer)
            continue;
        const struct {
            const char *name;
            int32_t amount;
        } amounts[] = {
            {"fee", offer->get_fee()},
            {"instalment", offer->get_instalment_amount()},
            {"league games add-on", offer->get_league_games_fee()},
            {"international games add-on", offer->get_international_games_fee()},
            {"fee per league game", offer->get_fee_per_league_game()},
            {"league goals add-on", offer->get_league_goals_fee()},
            {"extra amount", offer->get_extra_amount()},
            {"promotion fee", offer->get_promotion_fee()},
        };
        for (const auto &amount : amounts) {
            ++checks;
            if (amount.amount < 0)
                fail("negative money", describe_offer(offer) + " has the " + amount.name + " " +
                                           std::to_string(amount.amount));
        }
        for (int32_t e = 0; e < offer->get_exchange_count(); ++e)
            if (const EXCHANGED_PERSON *exchange = offer->get_exchange(e); exchange && exchange->value < 0)
                fail("negative money", describe_offer(offer) + " values " + describe(exchange->person) + " at " +
                                           std::to_string(exchange->value));
    }
    for (const LINKED_LIST_NODE<PENDING_INSTALLMENT> *node = market.get_instalments().first; node; node = node->next) {
        ++checks;
        if (node->value && node->value->amount < 0)
            fail("negative money", "an instalment from " + describe_named(node->value->payer) + " to " +
                                       describe_named(node->value->payee) + " is " +
                                       std::to_string(node->value->amount));
    }
    for (const TRANSFER_PAYMENT_NOTE &note : market.get_payment_notes()) {
        ++checks;
        if (note.amount < 0)
            fail("negative money", "a payment from " + describe_named(note.payer) + " to " +
                                       describe_named(note.payee) + " of kind " + std::to_string(note.kind) +
                                       " asked for " + std::to_string(note.amount));
        if (!note.moved)
            continue;
        // A fee is paid once for each person of an offer; an instalment once a day.
        std::tuple<int32_t, int32_t, uint8_t, const void *, const void *, uint32_t> key;
        if (note.kind == transfer_payments::fee && note.offer_serial != 0)
            key = {note.offer_serial, note.person_index, note.kind, note.payer, note.payee, 0};
        else if (note.kind == transfer_payments::instalment)
            key = {0, note.person_index, note.kind, note.payer, note.payee, note.date.get_value()};
        else
            continue;
        // The market keeps a note into the day after it was made, so a note made in the
        // first pass of a day is there at two daily looks: only another note is a second
        // payment.
        const auto [paid, first] = payments_seen.emplace(key, note.serial);
        if (!first && paid->second != note.serial && note.serial > 0)
            fail("negative money", "a payment of kind " + std::to_string(note.kind) + " for the person at index " +
                                       std::to_string(note.person_index) + " from " + describe_named(note.payer) +
                                       " to " + describe_named(note.payee) + " was made twice" +
                                       (note.offer_serial ? " for the offer of serial " + std::to_string(note.offer_serial)
                                                          : std::string()));
    }
}

QV_SHORT_DATE MARKET_WATCH::deadline_of(TRANSFER_MANAGER &market, const TRANSFER_OFFER &offer)
{
    // The day the market gave the offer to be registered by.
    QV_SHORT_DATE deadline = offer.get_transfer_date();
    if (deadline.get_year() == 1900 && deadline.get_day_of_year() == 0)
        deadline = QV_SHORT_DATE(market.get_registration_deadline(&offer));
    // An offer the holding club's human is to answer waits for him past that day: the market
    // answers nothing for him (an enquiry's question is his to take up or leave), and ends
    // the offer when a window that stops it shuts.
    const auto *holder = dynamic_cast<const TEAM *>(offer.get_holding_club());
    if (offer.get_state() != offer_states::registered || !holder || !holder->is_human_managed(false))
        return deadline;
    // The calendar holds a rule set's windows only once it is set up for their season, so
    // the close is asked of the buying team's rules: the last day of the first window open
    // on or after the deadline.
    const PERSON *person = offer.get_person();
    const TRANSFER_RULES *rules = market.get_rules_for_team(offer.get_buying_team());
    if (!rules || !person || !person->is_player() || !person->get_main_contract() ||
        offer.get_transfer_date_type() != transfer_date_types::immediate)
        return deadline;
    const auto open_on = [&](const QV_SHORT_DATE &day) {
        QV_DATE asked;
        asked.set_date(day.get_day_of_month(), day.get_month(), day.get_year(), 0);
        return QV_SHORT_DATE(rules->get_next_transfer_date(offer.get_buying_team(), nullptr, &asked, nullptr));
    };
    QV_SHORT_DATE closes = open_on(deadline);
    if (closes.is_before(deadline))
        return deadline;
    // A window is a few months long at most; a year of days bounds the walk.
    for (int32_t d = 0; d < 366 && open_on(closes.add_days(1)).get_value() == closes.add_days(1).get_value(); ++d)
        closes = closes.add_days(1);
    return closes;
}

void MARKET_WATCH::check_bookkeeping(const DATABASE &database, TRANSFER_MANAGER &market, const QV_SHORT_DATE &today)
{
    const auto about = [](const TRANSFER_OFFER *offer, const PERSON *person) {
        if (offer->get_person() == person)
            return true;
        for (int32_t e = 0; e < offer->get_exchange_count(); ++e)
            if (const EXCHANGED_PERSON *exchange = offer->get_exchange(e); exchange && exchange->person == person)
                return true;
        return false;
    };
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    values.assign(static_cast<size_t>(std::max(persons->get_count(), 0)), 0);
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        const auto *person = dynamic_cast<const PERSON *>(persons->get_record(i));
        if (const PLAYER *player = PERSON::as_player(const_cast<PERSON *>(person)))
            values[static_cast<size_t>(i)] = player->get_value();
        const PERSON::OFFER_LIST *list = person ? person->get_transfer_offer_list() : nullptr;
        for (int32_t n = 0; list && n < list->get_count(); ++n) {
            ++checks;
            const TRANSFER_OFFER *offer = market.get_transfer_offer(list->get(n));
            if (!offer || !about(offer, person))
                fail("bookkeeping", describe(person) + " lists the offer number " + std::to_string(list->get(n)) +
                                        ", which is not about him");
        }
    }
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    for (int32_t i = 0; clubs && i < clubs->get_count(); ++i) {
        auto *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        if (!club)
            continue;
        // Every association played has its summary line, whether or not its market moved.
        if (const auto *league = dynamic_cast<const ACTUAL_COMP *>(club->get_main_comp()); league && league->is_active(true))
            summary_of(club, today).clubs.insert(club->get_unique_id());
        if (SUMMARY *top = top_summary_of(club->get_first_team(), today))
            top->clubs.insert(club->get_unique_id());
        const auto &ids = club->get_offer_ids();
        for (int32_t n = 0; n < ids.get_count(); ++n) {
            ++checks;
            const TRANSFER_OFFER *offer = market.get_transfer_offer(ids.get(n));
            const bool involved = offer && (club_of(offer->get_buying_team()) == club ||
                                            club_of(offer->get_holding_club()) == club ||
                                            (offer->get_person() && offer->get_person()->get_club() == club));
            if (!involved)
                fail("bookkeeping", describe_named(club) + " lists the offer number " + std::to_string(ids.get(n)) +
                                        ", which is not about it");
        }
    }

    // An open offer left waiting long past its deadline has been forgotten.
    std::map<int32_t, QV_SHORT_DATE> still_open;
    TRANSFER_MANAGER::OFFER_TABLE &offers = market.get_offers();
    for (int32_t i = 0; i < offers.get_count(); ++i) {
        TRANSFER_OFFER *offer = offers.get(i);
        if (!offer || offer->is_closed() || offer->get_state() == offer_states::agreed_for_date ||
            offer->get_state() == offer_states::awaiting_work_permit)
            continue;
        ++checks;
        const auto kept = offer_deadlines.find(offer->get_serial());
        const QV_SHORT_DATE deadline = kept != offer_deadlines.end() ? kept->second : deadline_of(market, *offer);
        still_open[offer->get_serial()] = deadline;
        if (today.get_days_since(deadline) > open_offer_grace_days)
            fail("bookkeeping",
                 describe_offer(offer) + " is still open " + std::to_string(today.get_days_since(deadline)) +
                     " days after its deadline " + date_text(deadline),
                 "open offer of serial " + std::to_string(offer->get_serial()));
    }
    offer_deadlines.swap(still_open);

    // A ring slot holds each number once; numbers that name no offer may stay.
    for (int32_t slot = 0; slot < TRANSFER_MANAGER::ring_size; ++slot) {
        const TRANSFER_MANAGER::OFFER_RING_SLOT &list = market.get_ring_slot(slot);
        std::set<int32_t> numbers;
        int32_t walked = 0;
        for (const LINKED_LIST_NODE<int32_t> *node = list.first; node && walked <= list.count; node = node->next) {
            ++walked;
            ++checks;
            if (node->value && !numbers.insert(*node->value).second)
                fail("bookkeeping", "ring slot " + std::to_string(slot) + " holds the number " +
                                        std::to_string(*node->value) + " twice");
        }
    }
}

void MARKET_WATCH::check_shortlists(const DATABASE &database)
{
    SHORTLIST_MAN *shortlists = get_shortlist_man();
    if (!shortlists)
        return;
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    // Each person a club's shortlist wants counts the club among his shortlisting clubs.
    for (int32_t c = 0; clubs && c < shortlists->get_club_count() && c < clubs->get_count(); ++c) {
        const CLUB_SHORTLIST *list = shortlists->get_club_shortlist(c);
        auto *club = dynamic_cast<CLUB *>(clubs->get_record(c));
        // A club a human runs marks no one its shortlist holds, and the persons it marks
        // (his contract offers, his bids) its shortlist need not hold: the two lists are
        // only kept together for a computer's club.
        if (!list || !club || list->size_class == shortlist_sizes::none || club->is_human_managed(true))
            continue;
        const int32_t count = std::min<int32_t>(list->count, static_cast<int32_t>(list->entries.size()));
        for (int32_t e = 0; e < count; ++e) {
            const SHORTLIST_ENTRY &entry = list->entries[static_cast<size_t>(e)];
            if (entry.target < 0 || entry.target == entry.holder || entry.target >= persons->get_count())
                continue;
            const ACTUAL_PERSON *wanted = PERSON::as_actual_person(dynamic_cast<PERSON *>(persons->get_record(entry.target)));
            // A club is never counted among its own men's shortlisting clubs: a slot may
            // still go after one of them (a manager's post given to its own best man).
            if (!wanted || wanted->is_retired() || wanted->get_club() == club)
                continue;
            ++checks;
            if (!wanted->has_approaching_club(club))
                fail("bookkeeping", describe_named(club) + " shortlists " + describe(wanted) +
                                        ", who does not count it among his shortlisting clubs");
        }
    }
    // Each shortlisting club that keeps a shortlist names him in it.
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        const ACTUAL_PERSON *person = PERSON::as_actual_person(dynamic_cast<PERSON *>(persons->get_record(i)));
        if (!person)
            continue;
        const auto &approaching = person->get_approaching_clubs();
        for (int32_t n = 0; n < approaching.get_count(); ++n) {
            const CLUB *club = approaching.get(n);
            if (!club || !shortlists->has_club_record(club) || club->is_human_managed(true))
                continue;
            ++checks;
            if (!shortlists->find_shortlist_entry(club, person))
                fail("bookkeeping", describe(person) + " counts " + describe_named(club) +
                                        " among his shortlisting clubs, whose shortlist does not name him");
        }
    }
}
