// The finances page: the general information of a club and of a national side, the ground's
// texts, the books a team's own manager sees (negative sums in parentheses, whole even at
// the cash range's end), the loans, and what a viewer who does not manage the team sees.
#include "managers/finance/finance_world.h"
#include "text_helpers.h"

#include "foundation/cash.h"
#include "foundation/language_settings.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_panels/info_panels/finances_panel.h"
#include "managers/client_records/finances_panel_info.h"
#include "managers/client_records/key_staff.h"
#include "screen_framework/screen.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/boxes.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

// "(no cell)" and "(none)" are kept apart on purpose: the tests use the first to prove that a row
// is a gap in the table, and not a cell that lost its text.
std::string text_at(const TABLE &table, int32_t column, int32_t row)
{
    WIDGET *cell = table.get_cell(column, row);
    if (!cell)
        return "(no cell)";
    TYPED_VALUE value;
    return cell->get_property(WIDGET::text_key, value) ? text_of(value.get_string()) : "(none)";
}

std::string hint_at(const TABLE &table, int32_t column, int32_t row)
{
    WIDGET *cell = table.get_cell(column, row);
    TYPED_VALUE value;
    return cell && cell->get_property(WIDGET::hint_key, value) ? text_of(value.get_string()) : "(none)";
}

// Builds by hand the boxes and tables the panel fills, under the ids the panel looks for, inside a
// screen. gtest makes a new object for each test, so the world, the widgets and the record start
// fresh, while within one test the record is edited and filled again.
class FinancesPanel : public testing::Test
{
protected:
    void SetUp() override
    {
        // Language and currency are settled before any text is made, because the expectations
        // spell out the currency sign and the digit grouping. TearDown resets the language
        // settings again for the tests that follow.
        reset_language_settings();
        ASSERT_TRUE(CASH::set_currency(0));
        register_toolkit_classes();
        register_widget_classes();
        club = world.add_club(3000, 1000000);
        side = dynamic_cast<TEAM *>(club->get_teams().get(0));
        side->get_stadium()->name = RAW_STRING("Harrow Lane");

        // Undone in TearDown while the screen member still exists, so that no destroyed screen
        // stays current after the test.
        screen.make_current();
        general = new COLLAPSABLE_BOX;
        general->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(FINANCES_PANEL::general_box_id));
        // The box starts collapsed so that the last test can see fill open it.
        general->set_property(COLLAPSABLE_BOX::collapsed_key, TYPED_VALUE::construct_bool(true));
        panel->add_child(general, false, -1);
        general_table = add_table(*general, FINANCES_PANEL::general_table_id, "-2,-5");
        summary = add_box(FINANCES_PANEL::summary_id);
        // One width for each column: a caption and four amounts. Figure n of a row in the books
        // lands in column n + 1, so income_total[3] counts towards the cell read at column 4.
        totals = add_table(*summary, FINANCES_PANEL::totals_table_id, "-3,-2,-2,-2,-2");
        budgets = add_table(*summary, FINANCES_PANEL::budgets_table_id, "-2,-5");
        income = add_box(FINANCES_PANEL::income_id);
        income_table = add_table(*income, FINANCES_PANEL::income_table_id, "-3,-2,-2,-2,-2");
        expenditure = add_box(FINANCES_PANEL::expenditure_id);
        expenditure_table = add_table(*expenditure, FINANCES_PANEL::expenditure_table_id, "-3,-2,-2,-2,-2");
        wages = add_box(FINANCES_PANEL::wages_id);
        wage_totals = add_table(*wages, FINANCES_PANEL::wage_totals_table_id, "-2,-3");
        wage_rows = add_table(*wages, FINANCES_PANEL::wages_table_id, "-3,-2,-2,-2,-2,-2");
        // The panel joins the screen after its own children are in place, and send_init runs last
        // over the finished tree.
        screen.add_child(panel, true, -1);
        screen.send_init();
    }
    void TearDown() override
    {
        SCREEN::make_no_screen_current();
        reset_language_settings();
    }

    GROUP_BOX *add_box(uint32_t id)
    {
        auto *box = new GROUP_BOX;
        box->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(id));
        panel->add_child(box, false, -1);
        return box;
    }
    static TABLE *add_table(CONTAINER &owner, uint32_t id, const char *layout)
    {
        auto *table = new TABLE;
        table->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(id));
        table->add_layout(RAW_STRING(layout));
        owner.add_child(table, false, -1);
        return table;
    }
    // The caption and value of a row of the general information.
    std::string general_row(int32_t row)
    {
        // Joining caption and value lets one comparison catch both a wrong text and a shifted row.
        // A row that does not exist reads "(no cell): (no cell)".
        return text_at(*general_table, 0, row) + ": " + text_at(*general_table, 1, row);
    }

    finance_test::FINANCE_WORLD world;
    CLUB *club = nullptr;
    TEAM *side = nullptr;
    SCREEN screen;
    // Made with new because the screen takes it as a child in SetUp; the raw pointers below are
    // just ways to reach the widgets.
    FINANCES_PANEL *panel = new FINANCES_PANEL;
    COLLAPSABLE_BOX *general = nullptr;
    GROUP_BOX *summary = nullptr;
    GROUP_BOX *income = nullptr;
    GROUP_BOX *expenditure = nullptr;
    GROUP_BOX *wages = nullptr;
    TABLE *general_table = nullptr;
    TABLE *totals = nullptr;
    TABLE *budgets = nullptr;
    TABLE *income_table = nullptr;
    TABLE *expenditure_table = nullptr;
    TABLE *wage_totals = nullptr;
    TABLE *wage_rows = nullptr;
    FINANCES_PANEL_INFO info;
};

} // namespace

// Rows are checked by position, so a row that is left out moves those after it up by one. The
// national side has no training ground row, which puts the continental competition at 6 instead of
// 7 and makes the count 7 instead of 8.
TEST_F(FinancesPanel, AClubShowsItsStandingAndANationalSideDashesWithoutATrainingGround)
{
    info.status.club_status = 2;
    info.status.reputation_scope = 4;
    info.status.finance_state = 254;
    info.status.in_receivership = 1;
    info.status.stadium = side->get_stadium();
    info.status.capacity = 20000;
    info.status.seated = 12000;
    info.status.training_level = 4;
    panel->fill(side, true, &info);
    // Compared up to the caption alone, because the nation's name comes from the test world.
    EXPECT_EQ(general_row(0).substr(0, 8), "Nation: ");
    EXPECT_EQ(general_row(1), "Status: Semi-Professional");
    EXPECT_EQ(general_row(2), "Reputation: Regional");
    EXPECT_EQ(general_row(3), "Finances: Bankrupt (in recievership)");
    EXPECT_EQ(general_row(4), "Stadium: Harrow Lane");
    EXPECT_EQ(general_row(5), "Stadium capacity: 20000 (12000 seated)");
    EXPECT_EQ(general_row(6), "Training Ground: Need some investment");
    EXPECT_EQ(general_row(7), "Continental Competition: None");
    EXPECT_EQ(general_table->count_data_rows(), 8);

    // The finance state's texts, the in-debt one by the club's troubles.
    const struct
    {
        uint8_t state;
        uint8_t receivership;
        uint8_t embargo;
        const char *text;
    } states[] = {
        {0, 0, 0, "Okay"},    {1, 0, 0, "Secure"}, {2, 0, 0, "Rich"},
        {255, 0, 0, "Insecure"}, {254, 0, 1, "Bankrupt (under transfer embago)"}, {254, 0, 0, "In Debt"},
        {7, 1, 1, "Loaded"},
    };
    for (const auto &c : states) {
        // The record still carries the receivership flag set above, so each round writes both
        // flags as well as the state.
        info.status.finance_state = c.state;
        info.status.in_receivership = c.receivership;
        info.status.transfer_embargo = c.embargo;
        panel->fill(side, true, &info);
        EXPECT_EQ(text_at(*general_table, 1, 3), c.text) << int(c.state);
    }

    // The team is entered both in its nation's list and in the database table, under the next free
    // id of the world. The code here does not delete it.
    auto *national = new TEAM(TEAM_BASE::first_team, world.nation, 1);
    world.nation->get_teams().add(national);
    world.add(table_ids::teams, national, world.next_id++);
    FINANCES_PANEL_INFO national_info;
    // No stadium is set, so the name reads "Unknown", yet the capacity still shows because it
    // comes from the record and not from a ground.
    national_info.status.capacity = 40000;
    national_info.status.seated = 40000;
    panel->fill(national, true, &national_info);
    EXPECT_EQ(general_row(1), "Status: -");
    EXPECT_EQ(general_row(2), "Reputation: -");
    EXPECT_EQ(general_row(3), "Finances: -");
    EXPECT_EQ(general_row(4), "Stadium: Unknown");
    EXPECT_EQ(general_row(5), "Stadium capacity: 40000 (all seated)");
    EXPECT_EQ(general_row(6), "Continental Competition: None") << "the competition follows the capacity";
    EXPECT_EQ(general_table->count_data_rows(), 7);
}

TEST_F(FinancesPanel, TheGroundsCapacityAndPlannedWorksByWhatTheyHold)
{
    // As many seats as places, or more, counts as all seated: 25000 seats in a ground for 20000
    // still reads "all seater". That also covers 0 of 0, whereas 15000 places with 0 seats show
    // the number alone. In the features, 1 adds the roof, 2 the heating and 3 both.
    const struct
    {
        int32_t capacity;
        int32_t seated;
        uint8_t features;
        const char *text;
    } grounds[] = {
        {0, 0, 0, "0 (all seated)"},
        {20000, 20000, 3, "20000 all seater with retractable roof and under-soil heating"},
        {20000, 25000, 1, "20000 all seater with retractable roof"},
        {20000, 20000, 2, "20000 all seater with under-soil heating"},
        {20000, 8000, 3, "20000 (8000 seated) with retractable roof and under-soil heating"},
        {20000, 8000, 2, "20000 (8000 seated) with under-soil heating"},
        {15000, 0, 0, "15000"},
        {15000, 0, 1, "15000 with retractable roof"},
        {15000, 0, 3, "15000 with retractable roof and under-soil heating"},
    };
    for (const auto &c : grounds) {
        info.status.capacity = c.capacity;
        info.status.seated = c.seated;
        info.status.stadium_features = c.features;
        panel->fill(side, true, &info);
        EXPECT_EQ(text_at(*general_table, 1, 5), c.text) << c.capacity << " " << c.seated << " " << int(c.features);
    }

    // The text names the first thing found. Seats and standing places come before the other works,
    // so the first row does not mention its heating or roof; without places, heating comes before
    // the roof, and with nothing set the general "Stadium Expansion" is used.
    const struct
    {
        int32_t seats;
        int32_t standing;
        uint8_t heating;
        uint8_t roof;
        const char *text;
    } works[] = {
        {1500, 800, 1, 1, "1500 Seats, 800 Standing (Completed: "},
        {1500, 0, 0, 0, "1500 Seats (Completed: "},
        {0, 800, 0, 0, "800 Standing (Completed: "},
        {0, 0, 1, 1, "Under Soil Heating (Completed: "},
        {0, 0, 0, 1, "Covered Roof (Completed: "},
        {0, 0, 0, 0, "Stadium Expansion (Completed: "},
    };
    info.status.expansion_planned = 1;
    // Months count from 0, so this is 1 August 2004. The check below looks for the year alone and
    // leaves the date format open.
    info.status.expansion.completion_date = QV_SHORT_DATE(1, 7, 2004, 0);
    for (const auto &c : works) {
        info.status.expansion.seats = c.seats;
        info.status.expansion.standing = c.standing;
        info.status.expansion.undersoil_heating = c.heating;
        info.status.expansion.covered_stadium = c.roof;
        panel->fill(side, true, &info);
        // The planned works take row 5 and push the capacity down to row 6. Without a plan, row 5
        // is the capacity, as the loop above reads it.
        EXPECT_EQ(text_at(*general_table, 0, 5), "Planned Expansion");
        const std::string shown = text_at(*general_table, 1, 5);
        // Cut to the length of the expected text, which ends just before the completion date.
        EXPECT_EQ(shown.substr(0, std::string(c.text).size()), c.text) << c.seats << " " << c.standing;
        EXPECT_NE(shown.find("2004"), std::string::npos) << shown;
        EXPECT_EQ(text_at(*general_table, 0, 6), "Stadium capacity");
    }
}

TEST_F(FinancesPanel, TheOwnManagerSeesHisBooksWithLossesInParenthesesAndWholeAtTheRangesEnd)
{
    // A reference into info, so the later edits to the books reach the record that is filled
    // again.
    CLUB_FINANCE_SUMMARY &books = info.finance;
    // The single figures and the totals are separate fields, and both are set. The first season's
    // result is 12000 - 30000 = -18000, which must show as 18,000 in parentheses.
    books.income[0][0] = 12000;
    books.income_total[0] = 12000;
    books.expenditure[0][0] = 30000;
    books.expenditure_total[0] = 30000;
    // Last season: a profit wider than a cash amount holds.
    books.income_total[3] = std::numeric_limits<int32_t>::max();
    // The profit is 2147483647 - (-2147483648) = 4294967295, about twice what a signed 32-bit
    // number holds, so the subtraction has to be done in a wider type. The balance below has the
    // same limit: its magnitude, 2147483648, does not fit in 32 signed bits either.
    books.expenditure_total[3] = std::numeric_limits<int32_t>::min();
    books.balance = std::numeric_limits<int32_t>::min();
    books.transfer_budget_season = -250000;
    books.transfer_budget_remaining = 100000;
    books.transfer_revenue_percent = 40;
    // The books name the sponsor by id alone. The record must be in the sponsors table under that
    // same id for the deal's text to show its name.
    auto *sponsor = new SPONSOR;
    sponsor->name = RAW_STRING("Orbis Tyres");
    world.add(table_ids::sponsors, sponsor, 4711);
    books.sponsor_id = 4711;
    books.sponsor_value = 250000;
    books.sponsor_years = 3;
    books.sponsor_end = QV_SHORT_DATE(30, 5, 2006, 0);
    books.loan_count = 3;
    // The kinds are out of step with the loan's index, so the texts prove that the lender follows
    // the kind: 0 reads "Loan", 2 "Club Chairman" and 1 "Bank".
    const uint8_t lenders[] = {0, 2, 1};
    for (int32_t i = 0; i < 3; ++i) {
        books.loans[i].amount = 100000 * (i + 1);
        books.loans[i].monthly_repayment = 5000;
        books.loans[i].end_date = QV_SHORT_DATE(1, 0, 2008, 0);
        books.loans[i].lender_kind = lenders[i];
    }
    info.wages.wage_budget = 90000;
    info.wages.wage_total = 85400;
    // Record row n shows in table row n - 1: rows[2] becomes "First Team (2)" in row 1. The
    // figures in rows[0] must not appear, which is why "Key Player" stays at 0 and the overall
    // count is 2, not 4.
    info.wages.rows[2] = {2, 14000, 7000, 5000, 9000, 6500};
    info.wages.rows[0] = {2, 14000, 7000, 5000, 9000, 6500};

    panel->fill(side, true, &info);
    EXPECT_EQ(text_at(*income_table, 0, 0), "Gate Receipts");
    // The literal is split because a hex escape takes every hex digit that follows it; written in
    // one piece, the 1 and 2 would become part of the escape.
    EXPECT_EQ(text_at(*income_table, 1, 0), "\xA3" "12,000");
    EXPECT_EQ(text_at(*income_table, 0, 9), "Sponsorship");
    EXPECT_EQ(text_at(*income_table, 0, 11), "Overall");
    // Row 10 is a gap before the overall row at 11. The expenditure, totals and wage tables leave
    // such a gap before their closing rows too.
    EXPECT_EQ(text_at(*income_table, 0, 10), "(no cell)");
    EXPECT_EQ(text_at(*expenditure_table, 0, 8), "Other");
    EXPECT_EQ(text_at(*expenditure_table, 0, 10), "Total");
    EXPECT_EQ(text_at(*expenditure_table, 1, 10), "\xA3" "30,000");

    EXPECT_EQ(text_at(*totals, 0, 3), "Profit/(Loss)");
    EXPECT_EQ(text_at(*totals, 1, 3), "(\xA3" "18,000)");
    // A season without figures shows a plain zero, so parentheses mark a loss and not merely the
    // absence of a profit.
    EXPECT_EQ(text_at(*totals, 2, 3), "\xA3" "0");
    EXPECT_EQ(text_at(*totals, 4, 3), "\xA3" "4,294,967,295");
    EXPECT_EQ(text_at(*totals, 0, 5), "Balance");
    EXPECT_EQ(text_at(*totals, 1, 5), "(\xA3" "2,147,483,648)");
    EXPECT_EQ(text_at(*totals, 0, 2), "(no cell)");

    EXPECT_EQ(text_at(*budgets, 1, 0), "\xA3" "250,000") << "a budget shows its magnitude";
    EXPECT_EQ(text_at(*budgets, 1, 1), "\xA3" "100,000");
    EXPECT_EQ(text_at(*budgets, 1, 2), "40%");
    const std::string share_hint = "The percentage of transfer revenue made available for funding new players";
    EXPECT_EQ(hint_at(*budgets, 0, 2), share_hint);
    EXPECT_EQ(hint_at(*budgets, 1, 2), share_hint);
    // The end date was made with month 5 and shows as 6, since months count from 0 in the record.
    EXPECT_EQ(text_at(*budgets, 1, 3), "Orbis Tyres - 3 year deal at \xA3" "250K per season. Ends 30.6.2006");
    EXPECT_EQ(text_at(*budgets, 0, 4), "Loans Outstanding");
    EXPECT_EQ(text_at(*budgets, 1, 4), "\xA3" "100K - Loan (\xA3" "5K/per month until 1.1.2008)");
    // The caption stands beside the first loan alone; the loans after it have a cell with empty
    // text, which is not the same as having no cell.
    EXPECT_EQ(text_at(*budgets, 0, 5), "");
    EXPECT_EQ(text_at(*budgets, 1, 5), "\xA3" "200K - Club Chairman (\xA3" "5K/per month until 1.1.2008)");
    EXPECT_EQ(text_at(*budgets, 0, 6), "");
    EXPECT_EQ(text_at(*budgets, 1, 6), "\xA3" "300K - Bank (\xA3" "5K/per month until 1.1.2008)");
    // Four fixed rows, which are the two budgets, the percentage and the sponsor, and then one for
    // each of the three loans.
    EXPECT_EQ(budgets->count_data_rows(), 7);

    EXPECT_EQ(text_at(*wage_totals, 0, 0), "Total Wage Budget");
    EXPECT_EQ(text_at(*wage_rows, 0, 1), "First Team (2)");
    EXPECT_EQ(text_at(*wage_rows, 0, 0), "Key Player (0)");
    EXPECT_EQ(text_at(*wage_rows, 0, 7), "(no cell)");
    EXPECT_EQ(text_at(*wage_rows, 0, 8), "Overall (2)");

    // A refill with one loan and no deal: the rows of the loans gone go too.
    books.loan_count = 1;
    // The sponsor's id is still set, so the value of 0 is what turns the deal into "None".
    books.sponsor_value = 0;
    panel->fill(side, true, &info);
    EXPECT_EQ(budgets->count_data_rows(), 5);
    EXPECT_EQ(text_at(*budgets, 1, 3), "None");
    books.loan_count = 0;
    // With no loans the row stays and holds a dash, so its caption is not left without a value.
    panel->fill(side, true, &info);
    EXPECT_EQ(text_at(*budgets, 1, 4), "-");
}

TEST_F(FinancesPanel, AnotherViewerSeesTheGeneralInformationOnlyUntilHeManagesTheTeam)
{
    // The record carries the books although the viewer may not see them. The tables must therefore
    // be empty and not just hidden, which the row counts below check.
    info.finance.income[0][0] = 12000;
    panel->fill(side, false, &info);
    EXPECT_FALSE(general->is_collapsed()) << "the general box is opened";
    EXPECT_GT(general_table->count_data_rows(), 5);
    for (GROUP_BOX *box : {summary, income, expenditure, wages})
        EXPECT_FALSE(box->is_shown());
    for (TABLE *table : {totals, budgets, income_table, expenditure_table, wage_totals, wage_rows})
        EXPECT_EQ(table->count_data_rows(), 0);

    // He comes to manage the team while its screen is open.
    panel->fill(side, true, &info);
    for (GROUP_BOX *box : {summary, income, expenditure, wages})
        EXPECT_TRUE(box->is_shown());
    // Eleven lines up to the overall row at index 11, with the gap at 10 counted as a row.
    EXPECT_EQ(income_table->count_data_rows(), 12);
    EXPECT_EQ(text_at(*income_table, 1, 0), "\xA3" "12,000");

    // Any other record changes nothing.
    const int32_t rows = general_table->count_data_rows();
    KEY_STAFF_PANEL_INFO staff;
    // The record is of another type and the manager flag is false as well. Had the panel acted on
    // the flag before checking the type, the income box would now be hidden.
    panel->fill(side, false, &staff);
    EXPECT_TRUE(income->is_shown());
    EXPECT_EQ(general_table->count_data_rows(), rows);
}
