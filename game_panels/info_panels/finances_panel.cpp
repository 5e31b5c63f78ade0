/*
 * Fills the finances boxes from one FINANCES_PANEL_INFO record: the general box for any viewer,
 * and wages, income, expenditure and summary only for one who manages the team. fill checks the
 * record, shows or hides each box and runs its filler. A filler finds its tables by id, stops if
 * one is missing, and writes captions in column 0 with the figures to the right. The summary's two
 * tables are written over without being cleared, so its rows must stay at fixed places or be
 * trimmed; the other tables are cleared first. The small functions ahead of the class turn codes
 * and sums into text.
 */
#include "game_panels/info_panels/finances_panel.h"

#include "competitions/comp.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/contract.h"
#include "foundation/cash.h"
#include "foundation/class_info.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "foundation/wide_cash.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/record_buttons.h"
#include "managers/client_records/finances_panel_info.h"
#include "widgets/boxes.h"
#include "widgets/table.h"

#include <cstdint>

namespace {

// format_wage_text's flags.
constexpr uint8_t wage_long = 0x02;
// Each flag is a bit of its own, so callers join them with |: long, short period and unrounded
// together make 0x2A.
constexpr uint8_t wage_amount_alone = 0x04;
constexpr uint8_t wage_short_period = 0x08;
constexpr uint8_t wage_unrounded = 0x20;

// The lender kinds of a loan.
constexpr uint8_t lender_loan = 0;
constexpr uint8_t lender_chairman = 2;

constexpr uint8_t finance_in_debt = 254;

RAW_STRING translated(const char *key)
{
    RAW_STRING text;
    text.translate(key, 0);
    return text;
}

// For text without words, such as the dash: it is assigned as it stands and does not go through
// translate.
RAW_STRING plain(const char *text)
{
    RAW_STRING out;
    out.assign_text(text);
    return out;
}

void put(TABLE &table, int32_t column, int32_t row, const RAW_STRING &text)
{
    PROPERTY_LIST cell(WIDGET::text_key, TYPED_VALUE::construct_string(text));
    table.create_cell(column, row, STANDARD_COLUMN_LABEL::class_code, cell);
}

// A missing child and a child that is no table both give null, so the fillers need only one test.
TABLE *table_in(CONTAINER &panel, uint32_t id)
{
    return dynamic_cast<TABLE *>(panel.find_child(id));
}

// The whole sum: a magnitude or a profit may lie outside a cash amount's range.
RAW_STRING cash_long(int64_t amount)
{
    RAW_STRING text("<%cash#1-long>");
    const WIDE_CASH sum(amount);
    text.insert_client(1, &sum);
    return text;
}

// A loss shows as its magnitude in parentheses.
RAW_STRING signed_cash(int64_t amount)
{
    // Zero counts as no loss and gets no parentheses. A loss of 500 comes in as -500 and goes out
    // as 500 in parentheses, which carry the sign.
    if (amount >= 0)
        return cash_long(amount);
    RAW_STRING text("(<%cash#1-long>)");
    const WIDE_CASH magnitude(-amount);
    text.insert_client(1, &magnitude);
    return text;
}

// Widened before the minus is applied: the lowest 32-bit value, -2147483648, has no positive
// counterpart in 32 bits, while 64 bits hold 2147483648.
int64_t magnitude_of(int32_t amount)
{
    return amount < 0 ? -int64_t(amount) : int64_t(amount);
}

// Null for a status that has no words; fill_general shows a dash for it.
const char *status_text(uint8_t status)
{
    switch (status) {
    case 1:
        return "Professional";
    case 2:
        return "Semi-Professional";
    case 3:
        return "Amateur";
    default:
        return nullptr;
    }
}

// Runs from the widest scope at 1 down to 5; 0 and anything above 5 fall to Obscure.
const char *reputation_text(uint8_t scope)
{
    switch (scope) {
    case 1:
        return "Worldwide";
    case 2:
        return "Continental";
    case 3:
        return "National";
    case 4:
        return "Regional";
    case 5:
        return "Local";
    default:
        return "Obscure";
    }
}

// Read as signed bytes, 254 and 255 are -2 and -1, which puts the cases in order from In Debt
// through Insecure, Okay and Secure to Rich. A value with no case of its own shows as Loaded.
const char *finance_text(const CLUB_STATUS_SUMMARY &status)
{
    switch (status.finance_state) {
    case 0:
        return "Okay";
    case 1:
        return "Secure";
    case 2:
        return "Rich";
    case 255:
        return "Insecure";
    case finance_in_debt:
        // Receivership is tested first, so it is the one shown when an embargo is in force too.
        // Neither flag is looked at in any other state.
        if (status.in_receivership)
            return "Bankrupt (in recievership)";
        if (status.transfer_embargo)
            return "Bankrupt (under transfer embago)";
        return "In Debt";
    default:
        return "Loaded";
    }
}

// Grade 1 is the best and the words get worse up to 5. A grade outside 1 to 5, 0 included, gets
// the worst wording.
const char *training_text(uint8_t grade)
{
    switch (grade) {
    case 1:
        return "Top facilities plus youth academy";
    case 2:
        return "Good facilities";
    case 3:
        return "Adequate facilities";
    case 4:
        return "Need some investment";
    case 5:
        return "Need major investment";
    default:
        return "Awful facilities";
    }
}

RAW_STRING stadium_text(const CLUB_STATUS_SUMMARY &status)
{
    if (!status.stadium)
        return translated("Unknown");
    RAW_STRING text;
    if (const CITY *city = status.stadium->get_city()) {
        // The stadium and the city both go in under number 1, because the key counts each kind of
        // placeholder separately.
        text.translate("<%stadium#1>, <%city#1>", 0);
        text.insert_client(1, city);
    } else {
        text.assign_text("<%stadium#1>");
    }
    text.insert_client(1, status.stadium);
    return text;
}

RAW_STRING expansion_text(const STADIUM_EXPANSION &works)
{
    // Names only the first match: places come before heating, and heating before a roof. Works
    // that add 500 seats and heating are shown as seats alone, and works with none of these get
    // the general wording.
    const char *key;
    if (works.seats != 0 && works.standing != 0)
        key = "<%number#1> Seats, <%number#2> Standing (Completed: <%date#1-short>)";
    else if (works.seats != 0)
        key = "<%number#1> Seats (Completed: <%date#1-short>)";
    else if (works.standing != 0)
        key = "<%number#2> Standing (Completed: <%date#1-short>)";
    else if (works.undersoil_heating)
        key = "Under Soil Heating (Completed: <%date#1-short>)";
    else if (works.covered_stadium)
        key = "Covered Roof (Completed: <%date#1-short>)";
    else
        key = "Stadium Expansion (Completed: <%date#1-short>)";
    RAW_STRING text = translated(key);
    // Both numbers go in whichever key was picked. Standing keeps number 2 even where it is the
    // only figure, so these lines need no cases of their own.
    text.insert_number(1, works.seats);
    text.insert_number(2, works.standing);
    text.insert_client_ref(1, works.completion_date);
    return text;
}

RAW_STRING capacity_text(const CLUB_STATUS_SUMMARY &status)
{
    const bool roof = (status.stadium_features & CLUB_STATUS_SUMMARY::retractable_roof) != 0;
    const bool heating = (status.stadium_features & CLUB_STATUS_SUMMARY::undersoil_heating) != 0;
    // By the seating, then both features, the roof, the heating, neither.
    static const char *const texts[3][4] = {
        {"<%number#1 - capacity> all seater with retractable roof and under-soil heating",
         "<%number#1 - capacity> all seater with retractable roof",
         "<%number#1 - capacity> all seater with under-soil heating", "<%number#1 - capacity> (all seated)"},
        {"<%number#1 - capacity> (<%number#2 - capacity> seated) with retractable roof and under-soil heating",
         "<%number#1 - capacity> (<%number#2 - capacity> seated) with retractable roof",
         "<%number#1 - capacity> (<%number#2 - capacity> seated) with under-soil heating",
         "<%number#1 - capacity> (<%number#2 - capacity> seated)"},
        {"<%number#1 - capacity> with retractable roof and under-soil heating",
         "<%number#1 - capacity> with retractable roof", "<%number#1 - capacity> with under-soil heating",
         "<%number#1 - capacity>"},
    };
    // Picks the row of texts: 0 when the seats reach the capacity, 1 when only a part is seated, 2
    // when there are no seats. For a capacity of 30000, 30000 seated gives 0, 12000 gives 1 and
    // none gives 2.
    const int32_t seating =
        status.seated >= status.capacity ? 0 : (status.seated != 0 && status.capacity != 0 ? 1 : 2);
    // Picks the column, in the order the table is written, so the two must change together.
    // Heating alone gives 2; with 12000 of 30000 seated, that reads texts[1][2].
    const int32_t features = roof && heating ? 0 : roof ? 1 : heating ? 2 : 3;
    RAW_STRING text = translated(texts[seating][features]);
    text.insert_number(1, status.capacity);
    text.insert_number(2, status.seated);
    return text;
}

RAW_STRING sponsor_text(const CLUB_FINANCE_SUMMARY &books)
{
    // The value decides whether there is a deal at all; with 0 the sponsor's id and dates are not
    // looked at.
    if (books.sponsor_value == 0)
        return translated("None");
    // The sponsor travels as its unique id.
    const DATABASE *database = get_database();
    const DATABASE_TABLE *sponsors = database ? database->get_table(table_ids::sponsors) : nullptr;
    // A negative id, a missing table or a record of another type leaves this null, and the deal is
    // then described without a name.
    const auto *sponsor =
        dynamic_cast<const SPONSOR *>(sponsors && books.sponsor_id >= 0 ? sponsors->find_by_id(books.sponsor_id)
                                                                        : nullptr);
    RAW_STRING text = translated(
        sponsor ? "<%sponsor#1> - <%number#1> year deal at <%cash#1-rounded-short> per season. Ends <%date#1-short>"
                : "<%number#1> year deal at <%cash#1-rounded-short> per season. Ends <%date#1-short>");
    if (sponsor)
        text.insert_client(1, sponsor);
    text.insert_number(1, books.sponsor_years);
    text.insert_cash(1, CASH(books.sponsor_value));
    text.insert_client_ref(1, books.sponsor_end);
    return text;
}

RAW_STRING loan_text(const LOAN_SUMMARY &loan)
{
    const char *key;
    // Kinds 0 and 2 have wording of their own; every other value is worded as a bank. The three
    // texts use the same placeholders, so the lines that fill them in serve them all.
    if (loan.lender_kind == lender_loan)
        key = "<%cash#1-roundlarge-short> - Loan (<%cash#2-roundlarge-short>/per month until <%date#1-short>)";
    else if (loan.lender_kind == lender_chairman)
        key = "<%cash#1-roundlarge-short> - Club Chairman (<%cash#2-roundlarge-short>/per month until "
              "<%date#1-short>)";
    else
        key = "<%cash#1-roundlarge-short> - Bank (<%cash#2-roundlarge-short>/per month until <%date#1-short>)";
    RAW_STRING text = translated(key);
    text.insert_cash(1, CASH(loan.amount));
    text.insert_cash(2, CASH(loan.monthly_repayment));
    text.insert_client_ref(1, loan.end_date);
    return text;
}

RAW_STRING wage_text(int32_t weekly, uint8_t flags)
{
    RAW_STRING text;
    format_wage_text(weekly, text, flags);
    return text;
}

// Shows the box again after a fill for a viewer who did not manage the team hid it;
// answers whether the viewer may see it.
bool reveal(WIDGET *box, bool manages_team)
{
    // A layout without the box still gets the right answer about the viewer, so the filler runs
    // and looks for its tables itself.
    if (!box)
        return manages_team;
    if (manages_team)
        box->show();
    else
        box->hide();
    return manages_team;
}

} // namespace

PERSISTENT *FINANCES_PANEL::CLASS_INFO::create() const
{
    return new FINANCES_PANEL;
}

const PERSISTANT_CLASS_INFO &FINANCES_PANEL::get_static_class_info()
{
    // Made on the first call and never deleted, so callers may keep the reference.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool FINANCES_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    return answer_layout_name(key, "finances", value) || CONTAINER::get_property(key, value);
}

void FINANCES_PANEL::fill(const TEAM_BASE *team, bool manages_team, const DATA_STREAM_CLIENT *record)
{
    // A null record or one of another type gives null here, and the panel stays as the last fill
    // left it.
    const auto *info = dynamic_cast<const FINANCES_PANEL_INFO *>(record);
    if (!info)
        return;
    // For a viewer who does not manage the team the other four boxes are hidden, so the one left
    // is opened. A manager's box keeps the state it was in.
    if (!manages_team)
        if (WIDGET *box = general_box.get(*this))
            box->set_property(COLLAPSABLE_BOX::collapsed_key, TYPED_VALUE::construct_bool(false));
    fill_general(team, *info);
    if (reveal(wages_box.get(*this), manages_team))
        fill_wages(*info);
    if (reveal(income_box.get(*this), manages_team))
        fill_income(*info);
    if (reveal(expenditure_box.get(*this), manages_team))
        fill_expenditure(*info);
    if (reveal(summary_box.get(*this), manages_team))
        fill_summary(*info);
}

void FINANCES_PANEL::fill_general(const TEAM_BASE *team, const FINANCES_PANEL_INFO &info)
{
    auto *table = dynamic_cast<TABLE *>(find_container(general_table_id));
    if (!table)
        return;
    table->clear(true);
    const CLUB_STATUS_SUMMARY &status = info.status;
    // A null team counts as a club, so the status, reputation, finances and training lines are
    // then filled from the record.
    const bool national = team && team->is_national();

    put(*table, 0, 0, translated("Nation"));
    PROPERTY_LIST none;
    auto *nation = dynamic_cast<NATION_BUTTON *>(table->create_cell(1, 0, NATION_BUTTON::class_code, none));
    // The rows below are written only once the nation's button exists; stopping here leaves the
    // first caption alone in the cleared table.
    if (!nation)
        return;
    nation->setup(team ? team->get_nation() : nullptr, "<%nation#1-long>");

    // Kept as a pointer and tested before use, since status_text may answer null, which must not
    // reach translated.
    const char *club_status = status_text(status.club_status);
    put(*table, 0, 1, translated("Status"));
    put(*table, 1, 1, national || !club_status ? plain("-") : translated(club_status));
    put(*table, 0, 2, translated("Reputation"));
    put(*table, 1, 2, national ? plain("-") : translated(reputation_text(status.reputation_scope)));
    put(*table, 0, 3, translated("Finances"));
    put(*table, 1, 3, national ? plain("-") : translated(finance_text(status)));
    put(*table, 0, 4, translated("Stadium"));
    put(*table, 1, 4, stadium_text(status));

    // Rows 0 to 4 are fixed, but the expansion and training rows may be absent, so the place is
    // counted from here. A club with works planned has its capacity in row 6, training in 7 and
    // continental competition in 8; a national team without works has capacity in 5 and the
    // competition in 6.
    int32_t row = 5;
    if (status.expansion_planned) {
        put(*table, 0, row, translated("Planned Expansion"));
        put(*table, 1, row, expansion_text(status.expansion));
        ++row;
    }
    put(*table, 0, row, translated("Stadium capacity"));
    put(*table, 1, row, capacity_text(status));
    ++row;
    if (!national) {
        put(*table, 0, row, translated("Training Ground"));
        put(*table, 1, row, translated(training_text(status.training_level)));
        ++row;
    }
    put(*table, 0, row, translated("Continental Competition"));
    if (status.continental_comp) {
        RAW_STRING text("<%comp#1>");
        text.insert_client(1, status.continental_comp);
        put(*table, 1, row, text);
    } else {
        put(*table, 1, row, translated("None"));
    }
}

void FINANCES_PANEL::fill_wages(const FINANCES_PANEL_INFO &info)
{
    TABLE *totals = table_in(*this, wage_totals_table_id);
    TABLE *by_status = table_in(*this, wages_table_id);
    // Both tables are found before either is cleared, so a layout that lacks one leaves the other
    // untouched.
    if (!totals || !by_status)
        return;
    totals->clear(true);
    by_status->clear(true);

    // The long form unless the currency writes a large sum too wide for the columns.
    RAW_STRING probe("<%cash#1-long>");
    probe.insert_cash(1, CASH(100000000));
    // Measures how a sum of 100000000 comes out. A one-character sign before 100,000,000 makes 12
    // characters and keeps the long form; one more character drops it. The choice holds for both
    // tables, so their figures match in style.
    const uint8_t form = probe.get_length() > 12 ? 0 : wage_long;

    const CLUB_WAGE_SUMMARY &wages = info.wages;
    put(*totals, 0, 0, translated("Total Wage Budget"));
    put(*totals, 1, 0, wage_text(wages.wage_budget, form | wage_short_period));
    put(*totals, 0, 1, translated("Current Wage Total"));
    put(*totals, 1, 1, wage_text(wages.wage_total, form | wage_short_period | wage_unrounded));

    // The columns need no period after each amount, so all of them ask for the amount alone; the
    // total also asks for no rounding, as the current wage total above does.
    auto put_row = [&](int32_t row, const RAW_STRING &label, const CLUB_WAGE_SUMMARY::ROW &values) {
        put(*by_status, 0, row, label);
        put(*by_status, 1, row, wage_text(values.status_figure, form | wage_amount_alone));
        put(*by_status, 2, row, wage_text(values.lowest, form | wage_amount_alone));
        put(*by_status, 3, row, wage_text(values.average, form | wage_amount_alone));
        put(*by_status, 4, row, wage_text(values.highest, form | wage_amount_alone));
        put(*by_status, 5, row, wage_text(values.total, form | wage_amount_alone | wage_unrounded));
    };
    // Entry 0 holds the figures for the whole squad, so the statuses start at 1 and each lands one
    // table row higher: status 1 in row 0. The overall line has the fixed row 8, so the statuses
    // stay clear of it while status_count is at most 9.
    for (int32_t status = 1; status < CLUB_WAGE_SUMMARY::status_count; ++status) {
        RAW_STRING name;
        squad_status_text(int8_t(status), name, false);
        RAW_STRING label = translated("<%string#1 - squad status e.g. First Team> (<%number#1 - number of players>)");
        label.insert_string(1, name);
        label.insert_number(1, wages.rows[status].players);
        put_row(status - 1, label, wages.rows[status]);
    }
    RAW_STRING overall = translated("Overall (<%number#1 - number of players>)");
    overall.insert_number(1, wages.rows[0].players);
    put_row(8, overall, wages.rows[0]);
}

void FINANCES_PANEL::fill_income(const FINANCES_PANEL_INFO &info)
{
    TABLE *table = table_in(*this, income_table_id);
    if (!table)
        return;
    table->clear(true);
    // The order has to follow the record's, since names[row] is put beside income[row]. The array
    // takes its size from income_count, so raising the count without adding a name would leave a
    // null at the end.
    static const char *const names[CLUB_FINANCE_SUMMARY::income_count] = {
        "Gate Receipts", "Season Tickets", "TV Revenue", "Merchandising", "Players Sold",
        "Prize Money",   "Investments",    "Interest",   "Other",         "Sponsorship"};
    const CLUB_FINANCE_SUMMARY &books = info.finance;
    for (int32_t row = 0; row < CLUB_FINANCE_SUMMARY::income_count; ++row) {
        put(*table, 0, row, translated(names[row]));
        for (int32_t period = 0; period < CLUB_FINANCE_SUMMARY::period_count; ++period)
            put(*table, 1 + period, row, cash_long(books.income[row][period]));
    }
    // The ten names fill rows 0 to 9 and row 10 gets no cells, which sets the total apart. The
    // totals are read from the record and not added up here.
    put(*table, 0, 11, translated("Overall"));
    for (int32_t period = 0; period < CLUB_FINANCE_SUMMARY::period_count; ++period)
        put(*table, 1 + period, 11, cash_long(books.income_total[period]));
}

void FINANCES_PANEL::fill_expenditure(const FINANCES_PANEL_INFO &info)
{
    TABLE *table = table_in(*this, expenditure_table_id);
    if (!table)
        return;
    table->clear(true);
    // Matched to the record by index, as the income names are, so a new kind of spending needs its
    // name at the same place.
    static const char *const names[CLUB_FINANCE_SUMMARY::expenditure_count] = {
        "Wages",          "Bonuses",  "Signing On Fees", "Dividends", "Players Bought", "Ground Maintenance",
        "League Fines", "Interest", "Other"};
    const CLUB_FINANCE_SUMMARY &books = info.finance;
    for (int32_t row = 0; row < CLUB_FINANCE_SUMMARY::expenditure_count; ++row) {
        put(*table, 0, row, translated(names[row]));
        for (int32_t period = 0; period < CLUB_FINANCE_SUMMARY::period_count; ++period)
            put(*table, 1 + period, row, cash_long(books.expenditure[row][period]));
    }
    // One name fewer than the income table, so the empty row is 9 and the total stands in 10.
    put(*table, 0, 10, translated("Total"));
    for (int32_t period = 0; period < CLUB_FINANCE_SUMMARY::period_count; ++period)
        put(*table, 1 + period, 10, cash_long(books.expenditure_total[period]));
}

void FINANCES_PANEL::fill_summary(const FINANCES_PANEL_INFO &info)
{
    TABLE *totals = table_in(*this, totals_table_id);
    TABLE *budgets = table_in(*this, budgets_table_id);
    // Nothing is cleared after this test, unlike in the other fillers: each later fill writes over
    // the same cells.
    if (!totals || !budgets)
        return;
    const CLUB_FINANCE_SUMMARY &books = info.finance;
    put(*totals, 0, 0, translated("Income"));
    put(*totals, 0, 1, translated("Expenditure"));
    put(*totals, 0, 3, translated("Profit/(Loss)"));
    for (int32_t period = 0; period < CLUB_FINANCE_SUMMARY::period_count; ++period) {
        put(*totals, 1 + period, 0, cash_long(books.income_total[period]));
        put(*totals, 1 + period, 1, cash_long(books.expenditure_total[period]));
        // Both totals are widened before the subtraction, so the difference is worked out in 64
        // bits. An income of 1000 against spending of 1500 gives -500, shown as 500 in
        // parentheses.
        put(*totals, 1 + period, 3,
            signed_cash(int64_t(books.income_total[period]) - int64_t(books.expenditure_total[period])));
    }
    put(*totals, 0, 5, translated("Balance"));
    // The balance is a single figure and not one for each period, so only column 1 is written.
    put(*totals, 1, 5, signed_cash(books.balance));

    budgets->show();
    put(*budgets, 0, 0, translated("Transfer Budget (Season)"));
    // Shown by size alone: a budget stored as -2000 reads as 2000, without a minus or parentheses.
    put(*budgets, 1, 0, cash_long(magnitude_of(books.transfer_budget_season)));
    put(*budgets, 0, 1, translated("Transfer Budget (Remaining)"));
    put(*budgets, 1, 1, cash_long(magnitude_of(books.transfer_budget_remaining)));

    const RAW_STRING share_hint = translated("The percentage of transfer revenue made available for funding new players");
    RAW_STRING share("<%number#1>%");
    share.insert_number(1, books.transfer_revenue_percent);
    const RAW_STRING share_caption = translated("% of transfer revenue made available");
    // Built here and not through put, which sets no hint. The caption and the figure carry the
    // same one, so it appears over either cell.
    for (int32_t column = 0; column < 2; ++column) {
        PROPERTY_LIST cell(WIDGET::text_key, TYPED_VALUE::construct_string(column == 0 ? share_caption : share));
        cell.set_value(WIDGET::hint_key, TYPED_VALUE::construct_string(share_hint));
        budgets->create_cell(column, 2, STANDARD_COLUMN_LABEL::class_code, cell);
    }

    put(*budgets, 0, 3, translated("Sponsors"));
    put(*budgets, 1, 3, sponsor_text(books));

    put(*budgets, 0, 4, translated("Loans Outstanding"));
    // The last row this fill writes, needed for the trim at the end. It is right as it stands for
    // no loans, where row 4 holds a dash.
    int32_t last_row = 4;
    if (books.loan_count <= 0) {
        put(*budgets, 1, 4, plain("-"));
    } else {
        // Held to the size of the loans array, so a larger count in the record cannot make the
        // loop read past its end.
        const int32_t count = books.loan_count < CLUB_FINANCE_SUMMARY::max_loans ? books.loan_count
                                                                                 : CLUB_FINANCE_SUMMARY::max_loans;
        for (int32_t i = 0; i < count; ++i) {
            // The caption stands beside the first loan only; the rows after it get an empty cell
            // in column 0.
            if (i > 0)
                put(*budgets, 0, 4 + i, RAW_STRING());
            put(*budgets, 1, 4 + i, loan_text(books.loans[i]));
        }
        // Two loans fill rows 4 and 5 and make this 5, so the table is cut to six rows. If the
        // next fill has one loan it stays at 4, and row 5 goes.
        last_row = 4 + count - 1;
    }
    // The table is not cleared, so the rows of loans an earlier fill showed and this one
    // no longer holds go.
    while (budgets->count_data_rows() > last_row + 1)
        budgets->remove_row(budgets->count_data_rows() - 1);
}

namespace {

// Only the getter's address is passed, so entering the class does not depend on its class info
// having been made already.
const CLASS_INFO_ENTRY entered_finances_panel(class_entry_kinds::widgets,
                                              &FINANCES_PANEL::get_static_class_info);

} // namespace
