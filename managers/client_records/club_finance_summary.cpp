/*
 * Gathers a club's finances, standing and wage bill into three summaries that can be sent over a
 * stream and read back. Each follows the same path: fill copies from the live club, pack writes
 * the fields, and unpack reads them in the identical order, so any change to one of the last two
 * needs the same change in the other. Totals, averages and the overall wage row are not sent;
 * unpack works them out from the rows it reads. National sides and sides without a club supply no
 * club figures. Reading stops at the first value that fails, leaving what was read before in
 * place.
 */
#include "managers/client_records/club_finance_summary.h"

#include "database/clubs/club_finance.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/player.h"
#include "database/record_lookup.h"
#include "foundation/data_stream.h"
#include "managers/finance/finance_manager.h"
#include "managers/finance/loan.h"

#include <cstdint>
#include <limits>

namespace {

namespace categories = finance_categories;

// Maps each income row to the finance category it shows. The stream carries bare figures by row
// position, so reordering this list changes what every later row means to the reader.
constexpr int32_t income_rows[CLUB_FINANCE_SUMMARY::income_count] = {
    categories::gate_receipts, categories::season_tickets, categories::tv_revenue,
    categories::merchandising, categories::players_sold,   categories::prize_money,
    categories::investments,   categories::interest_received, categories::other_received,
    categories::sponsorship,
};
// The array size comes from expenditure_count. Raising that count without adding an entry here
// would compile and silently fill the new row from category 0.
constexpr int32_t expenditure_rows[CLUB_FINANCE_SUMMARY::expenditure_count] = {
    categories::wages,           categories::bonuses,          categories::signing_on_fees,
    categories::dividends,       categories::players_bought,   categories::ground_maintenance,
    categories::league_fines,    categories::interest_paid,    categories::other_paid,
};
// Stands for no stadium in the 16-bit index of the stream, so it is never looked up as a real
// index.
constexpr uint16_t no_stadium = 0xFFFF;

// The club of a club side; none for a national side or a side without one.
CLUB *club_of(const TEAM_BASE *team)
{
    return team && !team->is_national() ? team->get_club() : nullptr;
}

CLUB_FINANCE *full_finance_of(const CLUB *club)
{
    CLUB_FINANCE_BASE *finance = club ? club->get_finance() : nullptr;
    // The dynamic cast is tried only when the finance reports itself as full; otherwise callers
    // get null and leave their figures alone.
    return finance && finance->is_full_finance() ? dynamic_cast<CLUB_FINANCE *>(finance) : nullptr;
}

QV_SHORT_DATE first_day_of_1900()
{
    QV_SHORT_DATE date;
    date.set_date(1, 0, 1900, 0);
    return date;
}

int16_t saturate_count(int32_t count)
{
    // Only the upper end is limited: 32768 becomes 32767, where a plain cast would turn it
    // negative.
    return static_cast<int16_t>(count > std::numeric_limits<int16_t>::max() ? std::numeric_limits<int16_t>::max() : count);
}

bool write_loan(const LOAN_SUMMARY &loan, DATA_STREAM &stream)
{
    // The && chain stops at the first failed write, and read_loan must take the fields in this
    // same order.
    return DATABASE::write_club_reference(loan.club, stream) && stream.write_long(loan.amount) &&
           stream.write_long(loan.monthly_repayment) && loan.end_date.pack(stream) && stream.write_char(loan.lender_kind);
}

bool read_loan(LOAN_SUMMARY &loan, DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    return database && database->read_club_reference(loan.club, stream) && stream.read_long(loan.amount) &&
           stream.read_long(loan.monthly_repayment) && loan.end_date.unpack(stream) && stream.read_char(loan.lender_kind);
}

} // namespace

// ---- The books

CLUB_FINANCE_SUMMARY::CLUB_FINANCE_SUMMARY() : sponsor_end(first_day_of_1900()) {}

void CLUB_FINANCE_SUMMARY::fill(TEAM_BASE *team)
{
    CLUB *club = club_of(team);
    const CLUB_FINANCE *finance = full_finance_of(club);
    // Without a full finance nothing is changed, so a new summary keeps its initial values.
    if (!finance)
        return;
    transfer_budget_season = finance->transfer_budget;
    // An overspent budget is shown as nothing left: -5000 becomes 0.
    transfer_budget_remaining = finance->transfer_budget_left < 0 ? 0 : finance->transfer_budget_left;
    transfer_revenue_percent = static_cast<uint8_t>(finance->revenue_share);
    balance = finance->get_balance();
    wage_budget = finance->wage_budget;
    wage_total = finance->wage_total;

    // The periods as the tab's columns show them. (The finance's saved form keeps the two
    // seasons the other way round.)
    const FINANCE_RECORD *periods[period_count] = {&finance->get_this_month(), &finance->get_last_month(),
                                                   &finance->get_this_season(), &finance->get_last_season()};
    // Column 0 is this month, 1 last month, 2 this season and 3 last season; pack and unpack keep
    // these positions.
    for (int32_t period = 0; period < period_count; ++period) {
        for (int32_t row = 0; row < income_count; ++row)
            income[row][period] = periods[period]->figures[income_rows[row]];
        for (int32_t row = 0; row < expenditure_count; ++row)
            expenditure[row][period] = periods[period]->figures[expenditure_rows[row]];
    }

    // Starts again from zero so that a second fill does not append to the first. Loans beyond
    // max_loans are left out, as the array has no room for them.
    loan_count = 0;
    if (FINANCE_MANAGER *manager = get_finance_manager()) {
        ARRAY<LOAN *, int32_t> running;
        manager->get_club_loans(club, running);
        for (int32_t i = 0; i < running.get_count() && loan_count < max_loans; ++i) {
            const LOAN *loan = running.get(i);
            LOAN_SUMMARY &summary = loans[loan_count++];
            summary.club = loan->club;
            summary.amount = loan->amount;
            summary.monthly_repayment = loan->monthly_repayment;
            summary.end_date = loan->end_date;
            summary.lender_kind = loan->lender_kind;
        }
    }

    if (const SPONSORSHIP_DEAL *deal = club->sponsorship) {
        sponsor_value = deal->amount;
        sponsor_end = deal->end_date;
        sponsor_years = deal->length;
        const SPONSOR *sponsor = deal->sponsor.get();
        // A deal whose sponsor cannot be resolved still shows its value and dates, with -1 as the
        // id.
        sponsor_id = sponsor ? sponsor->get_unique_id() : -1;
    } else {
        // Every sponsor field is reset, so a summary filled again after a deal has ended does not
        // keep showing the old one.
        sponsor_value = 0;
        sponsor_end = first_day_of_1900();
        sponsor_years = 0;
        sponsor_id = -1;
    }
}

bool CLUB_FINANCE_SUMMARY::pack(DATA_STREAM &stream) const
{
    if (!stream.write_long(transfer_budget_season) || !stream.write_long(transfer_budget_remaining) ||
        !stream.write_long(wage_budget) || !stream.write_long(wage_total) || !stream.write_long(balance) ||
        !stream.write_char(transfer_revenue_percent))
        return false;
    // Figures go out column by column, all rows of one period before the next period, and unpack
    // loops in the same nesting.
    for (int32_t period = 0; period < period_count; ++period)
        for (int32_t row = 0; row < income_count; ++row)
            if (!stream.write_long(income[row][period]))
                return false;
    for (int32_t period = 0; period < period_count; ++period)
        for (int32_t row = 0; row < expenditure_count; ++row)
            if (!stream.write_long(expenditure[row][period]))
                return false;
    // The count is checked before it is written, which keeps the loop inside the loans array and
    // matches the limit unpack enforces.
    if (loan_count < 0 || loan_count > max_loans || !stream.write_long(loan_count))
        return false;
    for (int32_t i = 0; i < loan_count; ++i)
        if (!write_loan(loans[i], stream))
            return false;
    return stream.write_long(sponsor_value) && sponsor_end.pack(stream) && stream.write_char(sponsor_years) &&
           stream.write_long(sponsor_id);
}

bool CLUB_FINANCE_SUMMARY::unpack(DATA_STREAM &stream)
{
    if (!stream.read_long(transfer_budget_season) || !stream.read_long(transfer_budget_remaining) ||
        !stream.read_long(wage_budget) || !stream.read_long(wage_total) || !stream.read_long(balance) ||
        !stream.read_char(transfer_revenue_percent))
        return false;
    // Clears all figures before reading any, so a stream that breaks off leaves zeros in the
    // unread cells rather than the previous club's numbers.
    for (int32_t period = 0; period < period_count; ++period) {
        income_total[period] = 0;
        expenditure_total[period] = 0;
        for (int32_t row = 0; row < income_count; ++row)
            income[row][period] = 0;
        for (int32_t row = 0; row < expenditure_count; ++row)
            expenditure[row][period] = 0;
    }
    for (int32_t period = 0; period < period_count; ++period) {
        for (int32_t row = 0; row < income_count; ++row) {
            if (!stream.read_long(income[row][period]))
                return false;
            // The sum is made in 64 bits because two 32-bit amounts may not fit: 2,000,000,000
            // plus 500,000,000 is already beyond int32_t. saturate_money then brings it back into
            // range after each row.
            income_total[period] = saturate_money(int64_t(income_total[period]) + income[row][period]);
        }
    }
    for (int32_t period = 0; period < period_count; ++period) {
        for (int32_t row = 0; row < expenditure_count; ++row) {
            if (!stream.read_long(expenditure[row][period]))
                return false;
            // Expenditure is totalled in the same way, so a total always covers exactly the rows
            // read so far.
            expenditure_total[period] = saturate_money(int64_t(expenditure_total[period]) + expenditure[row][period]);
        }
    }
    int32_t count = 0;
    // The count comes from the stream, so it is held to the array's size before it is used as a
    // loop bound.
    if (!stream.read_long(count) || count < 0 || count > max_loans)
        return false;
    loan_count = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (!read_loan(loans[i], stream))
            return false;
        // Raised only after a loan has been read whole. If the third of four fails, loan_count is
        // 2 and the half-read entry is not counted.
        loan_count = i + 1;
    }
    return stream.read_long(sponsor_value) && sponsor_end.unpack(stream) && stream.read_char(sponsor_years) &&
           stream.read_long(sponsor_id);
}

// ---- The standing

void CLUB_STATUS_SUMMARY::fill(TEAM_BASE *team)
{
    // The club part and the stadium part below are independent, so a side without a club can still
    // have its ground filled in.
    if (CLUB *club = club_of(team)) {
        club_flag = club->get_club_flags() & 0x01;
        club_status = club->get_status();
        const int32_t facilities = club->training_facilities;
        // Above 15 the facilities alone give level 1, whatever the reputation.
        if (facilities > 15) {
            training_level = 1;
        } else {
            // Sets reputation against facilities, so the same facilities rank lower for a bigger
            // club. Reputation 6000 with facilities 10 gives 600 and level 3, while 6010 gives 601
            // and level 4. Facilities below 1 count as 1, which avoids dividing by zero.
            const int32_t ratio = club->get_reputation() / (facilities < 1 ? 1 : facilities);
            training_level = ratio <= 400 ? 2 : ratio <= 600 ? 3 : ratio <= 800 ? 4 : ratio <= 1000 ? 5 : 6;
        }
        reputation_scope = static_cast<uint8_t>(club->get_reputation_scope());
        continental_comp = club->get_continental_cup();
        // The base finance is enough here, so a club without a full finance still gets its state,
        // receivership and embargo.
        if (const CLUB_FINANCE_BASE *finance = club->get_finance()) {
            finance_state = static_cast<uint8_t>(finance->get_financial_state());
            in_receivership = finance->get_receivership() == 1 ? 1 : 0;
            transfer_embargo = finance->is_under_transfer_embargo() ? 1 : 0;
        }
        // Reset before the search, so the flag is 1 only when works for this club are found now.
        // The first match is taken and copied by value, leaving no pointer into the manager's
        // list.
        expansion_planned = 0;
        if (const FINANCE_MANAGER *manager = get_finance_manager()) {
            const auto &planned = manager->get_stadium_expansions();
            for (int32_t i = 0; i < planned.get_count(); ++i) {
                const STADIUM_EXPANSION *works = planned.get(i);
                if (works && works->club == club) {
                    expansion = *works;
                    expansion_planned = 1;
                    break;
                }
            }
        }
    }
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    // Only a TEAM has a ground to show; for others the stadium fields stay as they were.
    if (STADIUM *ground = side ? side->get_stadium() : nullptr) {
        stadium = ground;
        capacity = ground->capacity;
        seated = ground->second_capacity;
        // The mask lets just the two listed features through and drops the ground's other flags.
        stadium_features = ground->flags & (retractable_roof | undersoil_heating);
    }
}

bool CLUB_STATUS_SUMMARY::pack(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    // The stadium travels as its table index, so both ends need the same stadium table.
    const uint16_t ground = stadium ? static_cast<uint16_t>(stadium->get_index()) : no_stadium;
    // The expansion is written even when none is planned, which keeps the layout the same for
    // every club; expansion_planned tells the reader whether it counts.
    return database && stream.write_char(club_flag) && stream.write_char(finance_state) &&
           stream.write_char(club_status) && stream.write_unsigned_short(ground) && stream.write_long(capacity) &&
           stream.write_long(seated) && stream.write_char(stadium_features) && stream.write_char(training_level) &&
           stream.write_char(expansion_planned) && expansion.write(stream) && stream.write_char(reputation_scope) &&
           stream.write_char(in_receivership) && stream.write_char(transfer_embargo) &&
           database->write_comp_reference(continental_comp, stream);
}

bool CLUB_STATUS_SUMMARY::unpack(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    uint16_t ground = no_stadium;
    if (!database || !stream.read_char(club_flag) || !stream.read_char(finance_state) ||
        !stream.read_char(club_status) || !stream.read_short(ground))
        return false;
    // The index for no stadium skips the lookup and gives null. Any other index that finds no
    // record fails the read, so a null stadium after success means there is none.
    stadium = ground == no_stadium ? nullptr : find_record_at<STADIUM>(table_ids::stadiums, ground);
    if (ground != no_stadium && !stadium)
        return false;
    return stream.read_long(capacity) && stream.read_long(seated) && stream.read_char(stadium_features) &&
           stream.read_char(training_level) && stream.read_char(expansion_planned) && expansion.read(stream) &&
           stream.read_char(reputation_scope) && stream.read_char(in_receivership) &&
           stream.read_char(transfer_embargo) && database->read_comp_reference(continental_comp, stream);
}

// ---- The wage bill

void CLUB_WAGE_SUMMARY::fill(TEAM_BASE *team)
{
    CLUB *club = club_of(team);
    const CLUB_FINANCE *finance = full_finance_of(club);
    if (!finance)
        return;
    wage_budget = finance->wage_budget;
    wage_total = finance->wage_total;
    ARRAY<TEAM_BASE *, int8_t> &teams = club->get_teams();
    for (int32_t t = 0; t < teams.get_count(); ++t) {
        // Entries of the club that are not a TEAM are passed over, as only a TEAM gives access to
        // a player list.
        auto *side = dynamic_cast<TEAM *>(teams.get(t));
        if (!side)
            continue;
        ARRAY<STORED_REFERENCE<PLAYER>, int16_t> &players = side->get_players();
        for (int32_t p = 0; p < players.get_count(); ++p) {
            const PLAYER *player = players.get_element_address(p)->get();
            const CONTRACT *contract = player ? player->get_contract_with(side) : nullptr;
            // A player without a contract with this very side gets -1 and is skipped, and the
            // range test keeps the status a valid index into rows.
            const int32_t status = contract ? contract->get_squad_status() : -1;
            if (status < 0 || status >= status_count)
                continue;
            ROW &row = rows[status];
            const int32_t wage = contract->weekly_wage;
            row.players = saturate_count(row.players + 1);
            row.total = saturate_money(int64_t(row.total) + wage);
            // A lowest of 0 means no wage seen yet, so unpaid players count in players but never
            // set it. Wages of 0, 500 and 300 give 3 players, a total of 800, a lowest of 300 and
            // a highest of 500.
            if (wage != 0 && (row.lowest == 0 || wage < row.lowest))
                row.lowest = wage;
            if (wage > row.highest)
                row.highest = wage;
        }
    }
    // The guideline depends on the finance and the status, not on the players found, so rows
    // without players get one too.
    for (int32_t status = 0; status < status_count; ++status)
        rows[status].status_figure = finance->get_wage_guideline(nullptr, job_codes::player, status);
}

bool CLUB_WAGE_SUMMARY::pack(DATA_STREAM &stream) const
{
    if (!stream.write_long(wage_budget) || !stream.write_long(wage_total))
        return false;
    // Starts at 1 because row 0 is kept for the overall figures, which unpack rebuilds from the
    // other rows.
    for (int32_t status = 1; status < status_count; ++status) {
        const ROW &row = rows[status];
        if (!stream.write_short(row.players) || !stream.write_long(row.total) || !stream.write_long(row.lowest) ||
            !stream.write_long(row.highest) || !stream.write_long(row.status_figure))
            return false;
    }
    return true;
}

bool CLUB_WAGE_SUMMARY::unpack(DATA_STREAM &stream)
{
    if (!stream.read_long(wage_budget) || !stream.read_long(wage_total))
        return false;
    ROW &overall = rows[0];
    // Row 0 is emptied first, because everything below accumulates into it.
    overall = ROW();
    int32_t players = 0;
    for (int32_t status = 1; status < status_count; ++status) {
        ROW &row = rows[status];
        if (!stream.read_short(row.players) || !stream.read_long(row.total) || !stream.read_long(row.lowest) ||
            !stream.read_long(row.highest) || !stream.read_long(row.status_figure))
            return false;
        // Whole-number division drops the remainder, and a row without players gets 0 instead of a
        // division by zero.
        row.average = row.players > 0 ? row.total / row.players : 0;
        // The running count is kept in 32 bits beside the capped one, so capping at one row does
        // not distort the sum for the next. A negative sum is shown as 0.
        players += row.players;
        overall.players = saturate_count(players < 0 ? 0 : players);
        overall.total = saturate_money(int64_t(overall.total) + row.total);
        // Rows whose lowest is 0 have no paid player and must not pull the overall lowest down to
        // 0.
        if (row.lowest != 0 && (overall.lowest == 0 || row.lowest < overall.lowest))
            overall.lowest = row.lowest;
        if (row.highest > overall.highest)
            overall.highest = row.highest;
        // The overall row shows the highest guideline among the statuses, not their sum.
        if (row.status_figure > overall.status_figure)
            overall.status_figure = row.status_figure;
    }
    // Taken from the overall total, not from the row averages, so larger groups weigh more: 2
    // players on 1000 in all and 3 on 3000 give 4000 / 5 = 800, not the 750 midway between 500 and
    // 1000.
    overall.average = overall.players > 0 ? overall.total / overall.players : 0;
    return true;
}
