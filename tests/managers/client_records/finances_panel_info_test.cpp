// The finances tab's record: the standing goes to every viewer, the books and the wage bill
// only to the team's own manager, in one stream form either way.
#include "managers/client_records/finances_panel_info.h"

#include "../finance/finance_world.h"

#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "foundation/message.h"
#include "managers/client_records/key_staff.h"

#include <gtest/gtest.h>

namespace {

// Every test starts from one club with known money and a single contracted player, so a figure
// that comes back can be told from the default a record holds when nothing was filled in. The
// tests write a record for one viewer and compare what read_back returns.
class FinancesRecord : public testing::Test
{
protected:
    FinancesRecord()
    {
        club = world.add_club(3000, 1000000);
        first = dynamic_cast<TEAM *>(club->get_teams().get(0));
        CLUB_FINANCE &finance = finance_test::FINANCE_WORLD::finance_of(club);
        finance.wage_budget = 90000;
        finance.transfer_budget = 400000;
        // get_this_month gives a const reference, so the cast is what lets the set-up write
        // straight into the month's figures. As the one income entered, the 5000 is expected both
        // as income[0][0] and as income_total[0].
        const_cast<FINANCE_RECORD &>(finance.get_this_month()).figures[finance_categories::gate_receipts] = 5000;
        auto *player = new ACTUAL_PLAYER;
        world.add(table_ids::persons, player, world.next_id++);
        club->add_person(player, job_codes::player, first, nullptr, 255);
        auto *contract = new FULL_CONTRACT;
        contract->set_employer(club);
        // The squad status picks the row of the wage bill: status 2 with a wage of 7000 is looked
        // for in rows[2].
        contract->set_squad_status(2);
        contract->weekly_wage = 7000;
        player->add_contract(contract);
    }

    // The record as the screen side reads it from the bytes written for the viewer.
    static int32_t read_back(const FINANCES_PANEL_INFO &written, FINANCES_PANEL_INFO &read)
    {
        // Reading must end exactly where writing ended, so a field that only one side handles
        // shows up at at_end. The checks are EXPECT because ASSERT cannot be used in a function
        // that returns a value.
        QVOS_MSG message;
        EXPECT_TRUE(written.pack(message));
        const int32_t length = message.get_length();
        message.seek(0);
        EXPECT_TRUE(read.unpack(message));
        EXPECT_TRUE(message.at_end());
        return length;
    }

    finance_test::FINANCE_WORLD world;
    CLUB *club = nullptr;
    TEAM *first = nullptr;
};

} // namespace

TEST_F(FinancesRecord, TheBooksGoOnlyToTheTeamsOwnManagerInTheSameForm)
{
    FINANCES_PANEL_INFO own;
    own.set_team(first, true);
    FINANCES_PANEL_INFO read_own;
    const int32_t own_length = read_back(own, read_own);
    EXPECT_EQ(read_own.status.stadium, first->get_stadium());
    EXPECT_EQ(read_own.status.capacity, 20000);
    EXPECT_EQ(read_own.finance.balance, 1000000);
    EXPECT_EQ(read_own.finance.transfer_budget_season, 400000);
    EXPECT_EQ(read_own.finance.income[0][0], 5000);
    EXPECT_EQ(read_own.finance.income_total[0], 5000);
    EXPECT_EQ(read_own.wages.wage_budget, 90000);
    EXPECT_EQ(read_own.wages.rows[2].players, 1);
    EXPECT_EQ(read_own.wages.rows[2].highest, 7000);
    // Packing again fills afresh: the wage bill is not counted twice.
    FINANCES_PANEL_INFO again;
    // The same record is packed a second time into a fresh reader; a bill added on top of the
    // first would show two players.
    read_back(own, again);
    EXPECT_EQ(again.wages.rows[2].players, 1);

    FINANCES_PANEL_INFO other;
    other.set_team(first, false);
    FINANCES_PANEL_INFO read_other;
    // Equal lengths show that withheld parts are still written, with defaults, so the reader needs
    // no sign of who the viewer is.
    EXPECT_EQ(read_back(other, read_other), own_length);
    EXPECT_EQ(read_other.status.stadium, first->get_stadium());
    EXPECT_EQ(read_other.status.capacity, 20000);
    EXPECT_EQ(read_other.finance.balance, 0);
    EXPECT_EQ(read_other.finance.transfer_budget_season, 0);
    // Withheld finances are not all zeros: the percentage stays at 100 and the sponsor at -1.
    EXPECT_EQ(read_other.finance.transfer_revenue_percent, 100);
    EXPECT_EQ(read_other.finance.income_total[0], 0);
    EXPECT_EQ(read_other.finance.sponsor_id, -1);
    EXPECT_EQ(read_other.wages.wage_budget, 0);
    EXPECT_EQ(read_other.wages.rows[0].players, 0);
}

TEST_F(FinancesRecord, WithoutATeamNeitherRecordWritesAnything)
{
    // Both refusals share one message, so its zero length shows that neither left a partial record
    // behind.
    QVOS_MSG message;
    FINANCES_PANEL_INFO finances;
    EXPECT_FALSE(finances.pack(message));
    KEY_STAFF_PANEL_INFO staff;
    EXPECT_FALSE(staff.pack(message));
    EXPECT_EQ(message.get_length(), 0);

    // A cut stream fails the reading in the part it reaches.
    finances.set_team(first, true);
    ASSERT_TRUE(finances.pack(message));
    QVOS_MSG cut;
    // Dropping three bytes cuts the end of the stream, while the balance lies ahead of the cut and
    // is already stored when unpack fails.
    cut.write_bytes(message.get_body(), message.get_length() - 3);
    cut.seek(0);
    FINANCES_PANEL_INFO read;
    EXPECT_FALSE(read.unpack(cut));
    EXPECT_EQ(read.finance.balance, 1000000) << "the parts before the cut keep what they read";
}
