/*
 * Writes starting loans, future transfers, confidence figures and club debts to bytes, reads them
 * back and writes them again. The helper saved strips the leading type code, and loaded starts
 * behind it, so the output of one is the input of the other. References travel as table slots and
 * become pointers only when resolve runs under a suitable load phase. Byte lists written out by
 * hand fix the layout itself, which a round trip alone would not.
 */
#include "database/persons/starting_records.h"

#include "../../foundation/byte_stream.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_file_format.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The record's bytes after its type code, and the record read back from them into slot 0.
template <class T> std::vector<uint8_t> saved(const T &record)
{
    BYTE_STREAM stream;
    EXPECT_TRUE(record.save(stream, true, true));
    EXPECT_EQ(stream.bytes.at(0), 0);
    return std::vector<uint8_t>(stream.bytes.begin() + 1, stream.bytes.end());
}

// Bytes left over count as failure just like a failed load, so a layout that reads too little is
// caught too. On failure the record is deleted here and null returned; on success it sits in slot
// 0 of its table.
template <class T> T *loaded(DATABASE &database, int32_t table_id, const std::vector<uint8_t> &bytes)
{
    T *record = new T;
    BYTE_STREAM stream(1, bytes);
    if (!record->load(stream, true, database, table_id, 0, true) || !stream.at_end()) {
        delete record;
        return nullptr;
    }
    EXPECT_EQ(database.get_table(table_id)->get_record(0), record);
    return record;
}

// Table index 0 and unique id -1, the common part that ends every record.
const std::vector<uint8_t> common = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};

std::vector<uint8_t> with_common(std::vector<uint8_t> bytes)
{
    bytes.insert(bytes.end(), common.begin(), common.end());
    return bytes;
}

} // namespace

TEST(StartingRecords, ALoanWithoutATeamWritesNoneAndResolvesToNone)
{
    DATABASE database;
    database.set_version(database_versions::current);
    STARTING_LOAN loan;
    loan.set_index(0);
    loan.person.set_stored_index(4);
    loan.team.set(nullptr);
    loan.end_date = QV_SHORT_DATE(200, 2006);
    const std::vector<uint8_t> bytes = saved(loan);
    // Person slot 4, then -1 for the missing team, then two dates as day and year. The first date
    // is never set and comes out as day 0 of 1900 (0x076C); the second is day 200 of 2006
    // (0x07D6).
    const std::vector<uint8_t> own = {4, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0x6C, 0x07, 200, 0, 0xD6, 0x07};
    ASSERT_GE(bytes.size(), own.size());
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + own.size()), own);

    STARTING_LOAN *read = loaded<STARTING_LOAN>(database, table_ids::starting_loans, bytes);
    ASSERT_TRUE(read);
    database.set_load_phase(1);
    ASSERT_TRUE(read->resolve(true, database, true));
    EXPECT_EQ(read->team.get(), nullptr);
    // The person waits for the people file.
    EXPECT_FALSE(read->person.is_resolved());
    // The person is still unresolved, so his stored slot 4 must be written back unchanged.
    EXPECT_EQ(saved(*read), bytes);
    // Every shorter length, from nothing to one byte missing, must be refused.
    for (size_t cut = 0; cut < bytes.size(); ++cut)
        EXPECT_EQ(loaded<STARTING_LOAN>(database, table_ids::starting_loans,
                                        std::vector<uint8_t>(bytes.begin(), bytes.begin() + cut)),
                  nullptr)
            << cut;
}

TEST(StartingRecords, FutureTransfersAndConfidenceCarryTheirFiguresUnchanged)
{
    DATABASE database;
    database.set_version(database_versions::current);
    CLUB club;
    TEAM *team = new TEAM(TEAM_BASE::first_team, &club, 1);
    database.get_table(table_ids::teams)->set_record(team, 1, true);
    ACTUAL_PLAYER *player = new ACTUAL_PLAYER;
    database.get_table(table_ids::persons)->set_record(player, 2, true);

    STARTING_FUTURE_TRANSFER transfer;
    transfer.set_index(0);
    transfer.person.set(player);
    transfer.team.set(team);
    transfer.date = QV_SHORT_DATE(10, 2005);
    transfer.value_a = -7;
    transfer.value_b = 2000000;
    transfer.setting = 3;
    const std::vector<uint8_t> bytes = saved(transfer);
    auto *read = loaded<STARTING_FUTURE_TRANSFER>(database, table_ids::starting_future_transfers, bytes);
    ASSERT_TRUE(read);
    // Under load phase 0 a single resolve fills in both the person and the team.
    database.set_load_phase(0);
    read->resolve(true, database, true);
    EXPECT_EQ(read->person.get(), player);
    EXPECT_EQ(read->team.get(), team);
    EXPECT_EQ(read->value_a, -7);
    EXPECT_EQ(read->value_b, 2000000);
    EXPECT_EQ(read->setting, 3);
    EXPECT_EQ(saved(*read), bytes);

    // Once the team has left its table the record forgets it and stays.
    team->set_index(-1);
    read->drop_removed_team();
    EXPECT_EQ(read->team.get(), nullptr);
    EXPECT_EQ(database.get_table(table_ids::starting_future_transfers)->get_record(0), read);

    STARTING_CONFIDENCE confidence;
    confidence.set_index(0);
    confidence.person.set_stored_index(2);
    confidence.confidence_a = 40000;
    confidence.confidence_b = 7;
    // 40000 is 0x9C40, written as 0x40, 0x9C. It lies above 32767, so the field has to be read
    // back as unsigned or it would turn negative.
    EXPECT_EQ(saved(confidence), with_common({2, 0, 0, 0, 0x40, 0x9C, 7, 0}));
    auto *again = loaded<STARTING_CONFIDENCE>(database, table_ids::starting_confidence, saved(confidence));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->confidence_a, 40000);
    EXPECT_EQ(again->confidence_b, 7);
}

TEST(StartingRecords, AClubDebtReadsItsBudgetFromVersion98)
{
    DATABASE database;
    // Slot 1, a debt of 1000000 (0x000F4240) and 18 months. The newer layout adds a budget of
    // 100000 (0x000186A0) between these and the common part.
    const std::vector<uint8_t> own = {1, 0, 0, 0, 0x40, 0x42, 0x0F, 0x00, 18, 0};
    std::vector<uint8_t> newer = own;
    for (const uint8_t b : {0xA0, 0x86, 0x01, 0x00})
        newer.push_back(b);

    // The version must be set before loading, as the bytes do not tell which layout they have.
    // Reading a budget here would swallow the first four bytes of the common part and then run out
    // of data.
    database.set_version(97);
    auto *old = loaded<STARTING_CLUB_DEBT>(database, table_ids::starting_club_debts, with_common(own));
    ASSERT_TRUE(old);
    EXPECT_EQ(old->debt_amount, 1000000);
    EXPECT_EQ(old->repayment_months, 18);
    EXPECT_EQ(old->starting_transfer_budget, 0);
    // Always written in the newest layout, the missing budget as 0.
    std::vector<uint8_t> zero_budget = own;
    zero_budget.insert(zero_budget.end(), 4, 0);
    EXPECT_EQ(saved(*old), with_common(zero_budget));

    database.set_version(98);
    auto *current = loaded<STARTING_CLUB_DEBT>(database, table_ids::starting_club_debts, with_common(newer));
    ASSERT_TRUE(current);
    EXPECT_EQ(current->starting_transfer_budget, 100000);
    EXPECT_EQ(saved(*current), with_common(newer));

    const struct
    {
        // Months are rounded to the nearest year with halves going up, as (months + 6) / 12 does:
        // 17 gives 23 / 12 = 1, and 18 gives 24 / 12 = 2.
        int16_t months;
        int32_t years;
    } cases[] = {{18, 2}, {17, 1}, {5, 0}, {6, 1}, {0, 0}};
    for (const auto &c : cases) {
        current->repayment_months = c.months;
        EXPECT_EQ(current->get_repayment_years(), c.years) << c.months;
    }
}
