/*
 * Checks how a FULL_CONTRACT is written and read byte for byte, and how its clauses and squad
 * status are looked up, worded and compared. The expected bytes are the contract's own terms
 * followed by a base part, which base_bytes obtains by saving a TRIAL_CONTRACT with the same base
 * values. Streams are then cut, shortened or padded to show which ones load accepts, with the
 * database's version deciding how clause kinds are read. The remaining tests need no stream and
 * work from tables of kinds and statuses.
 */
#include "database/persons/contract.h"

#include "../../foundation/byte_stream.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/cash.h"
#include "foundation/raw_string.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using BYTES = std::vector<uint8_t>;

// The base part every kind ends with, as a trial contract (which adds nothing) writes it.
BYTES base_bytes(const CONTRACT &terms)
{
    // Each base field that a test sets must be copied here too, or the expected bytes would differ
    // from what the full contract writes.
    TRIAL_CONTRACT trial;
    trial.weekly_wage = terms.weekly_wage;
    trial.start_date = terms.start_date;
    trial.end_date = terms.end_date;
    trial.happiness = terms.happiness;
    trial.set_squad_status(terms.get_squad_status());
    BYTE_STREAM out;
    // A gtest ASSERT needs a function returning void, so this helper can only use EXPECT.
    EXPECT_TRUE(trial.save(out));
    return out.bytes;
}

BYTES joined(BYTES own, const BYTES &base)
{
    own.insert(own.end(), base.begin(), base.end());
    return own;
}

} // namespace

TEST(FullContracts, StreamTheirOwnTermsAndClausesBeforeTheBasePart)
{
    DATABASE database;
    FULL_CONTRACT contract;
    // The values differ from field to field, and several differ from byte to byte, so a swapped
    // field or a wrong byte order changes the stream.
    contract.full_time = 1;
    contract.spare_c = 2;
    contract.spare_d = -2;
    contract.appearance_bonus = 0x0100;
    contract.goal_bonus = 0x0200;
    contract.assist_bonus = 0x0300;
    contract.clean_sheet_bonus = 0x0400;
    contract.signing_on_fee = 0x01020304;
    contract.length_code = 0x08;
    contract.set_job(1);
    contract.weekly_wage = 1250;
    contract.set_squad_status(3);
    contract.start_date = QV_SHORT_DATE(200, 2003);
    contract.end_date = QV_SHORT_DATE(150, 2006);
    ASSERT_TRUE(contract.add_clause(clause_kinds::minimum_fee_release, 2000000));
    ASSERT_TRUE(contract.add_clause(clause_kinds::yearly_wage_rise, 10));
    // Numbers are stored low byte first, so 2000000, which is 0x1E8480, becomes 80 84 1E 00. Each
    // clause takes five bytes, its kind and then a four-byte value. The clause count comes before
    // the signing-on fee, away from the clauses themselves.
    const BYTES own = {
        1, 2, 0xFE, 0xFF,         // full time, spare byte, spare word
        0x00, 0x01, 0, 0,         // appearance bonus
        0x00, 0x02, 0, 0,         // goal bonus
        0x00, 0x03, 0, 0,         // assist bonus
        0x00, 0x04, 0, 0,         // clean sheet bonus
        2,                        // clauses
        0x04, 0x03, 0x02, 0x01,   // signing-on fee
        0x08, 1,                  // length code, job
        0, 0x80, 0x84, 0x1E, 0,   // 2,000,000 minimum fee release
        3, 10, 0, 0, 0,           // a yearly rise of 10%
    };
    const BYTES bytes = joined(own, base_bytes(contract));
    BYTE_STREAM out;
    ASSERT_TRUE(contract.save(out));
    EXPECT_EQ(out.bytes, bytes);

    BYTE_STREAM in(1, bytes);
    FULL_CONTRACT read;
    ASSERT_TRUE(read.load(in, database));
    // The load must use up the stream exactly, or whatever record followed would be read from the
    // wrong place.
    EXPECT_EQ(in.position, int32_t(bytes.size()));
    // Saving the loaded contract again compares all the streamed fields at once, including those
    // not checked one by one below.
    BYTE_STREAM again;
    ASSERT_TRUE(read.save(again));
    EXPECT_EQ(again.bytes, bytes);
    EXPECT_EQ(read.get_clause_count(), 2);
    EXPECT_EQ(read.get_job(), 1);
    EXPECT_EQ(read.get_squad_status(), 3);

    // Every cut, in its own terms, its clauses or its base part, fails the load.
    for (size_t length = 0; length < bytes.size(); ++length) {
        BYTE_STREAM cut(1, BYTES(bytes.begin(), bytes.begin() + length));
        FULL_CONTRACT partial;
        EXPECT_FALSE(partial.load(cut, database)) << length;
    }
}

TEST(FullContracts, OldFilesNumberedTheWageClausesOneHigher)
{
    DATABASE database;
    FULL_CONTRACT clauses;
    for (const uint8_t kind : {0, 2, 3, 4, 5, 6})
        ASSERT_TRUE(clauses.add_clause(kind, 100 + kind));
    // Saved once in the present layout; each version below reads these same kinds and values.
    BYTE_STREAM out;
    ASSERT_TRUE(clauses.save(out));
    // At version 102 kinds above 3 are lowered by one, so 4, 5 and 6 become 3, 4 and 5 while 0, 2
    // and 3 stay. Version 0 is numerically below 103 but must be left alone.
    const struct
    {
        int16_t version;
        std::vector<uint8_t> kinds;
    } cases[] = {
        {102, {0, 2, 3, 3, 4, 5}},
        {103, {0, 2, 3, 4, 5, 6}},
        {0, {0, 2, 3, 4, 5, 6}}, // this game's own file
    };
    for (const auto &c : cases) {
        database.set_version(c.version);
        // Files before 105 lack the base part's start date.
        BYTES bytes = out.bytes;
        // The start date is the last four bytes of the base part, so cutting the end of the stream
        // gives the older layout.
        if (c.version != 0 && c.version < 105)
            bytes.resize(bytes.size() - 4);
        BYTE_STREAM in(1, bytes);
        FULL_CONTRACT read;
        ASSERT_TRUE(read.load(in, database)) << c.version;
        // get_clause returns null for an index out of range, so the count has to match before the
        // loop uses its results.
        ASSERT_EQ(read.get_clause_count(), c.kinds.size());
        for (size_t i = 0; i < c.kinds.size(); ++i) {
            EXPECT_EQ(read.get_clause(int32_t(i))->kind, c.kinds[i]) << c.version << " " << i;
            // Only the kind is renumbered. At version 102 the fourth clause reads as kind 3 but
            // keeps the value 104 it was given as kind 4.
            EXPECT_EQ(read.get_clause(int32_t(i))->value, clauses.get_clause(int32_t(i))->value);
        }
    }
}

TEST(FullContracts, TheClauseCountFitsASignedByte)
{
    DATABASE database;
    FULL_CONTRACT contract;
    for (int32_t i = 0; i < 127; ++i)
        ASSERT_TRUE(contract.add_clause(3, i)) << i;
    // 127 is the largest signed byte, so the next clause is refused and the count stays as it was.
    EXPECT_FALSE(contract.add_clause(3, 127));
    EXPECT_EQ(contract.get_clause_count(), 127);
    BYTE_STREAM out;
    ASSERT_TRUE(contract.save(out));
    BYTE_STREAM in(1, out.bytes);
    FULL_CONTRACT read;
    ASSERT_TRUE(read.load(in, database));
    EXPECT_EQ(read.get_clause_count(), 127);

    // A count of 128 or more is a damaged record, whatever follows it.
    for (const uint8_t count : {128, 255}) {
        BYTES bytes = out.bytes;
        // Byte 20 is the clause count: four bytes of flags and spares and four bonuses of four
        // bytes come before it. The fee, length code and job fill bytes 21 to 26, so the clauses
        // start at 27.
        bytes[20] = count;
        // Adds the bytes of the clauses the count now claims, 5 for 128 and 640 for 255. The
        // stream is then long enough, so the refusal has to come from the count and not from
        // running out of data.
        for (int32_t i = 0; i < 5 * (count - 127); ++i)
            bytes.insert(bytes.begin() + 27, 3);
        BYTE_STREAM damaged(1, bytes);
        FULL_CONTRACT refused;
        EXPECT_FALSE(refused.load(damaged, database)) << int(count);
    }
}

TEST(FullContracts, ClauseLookUpsAndTexts)
{
    ASSERT_TRUE(CASH::set_currency(0));
    FULL_CONTRACT contract;
    EXPECT_EQ(contract.get_cheapest_release_clause(), nullptr);
    contract.add_clause(clause_kinds::yearly_wage_rise, 5);
    // A yearly rise of 5 is the smallest value held, but it is not a release clause and so cannot
    // be the cheapest.
    EXPECT_EQ(contract.get_cheapest_release_clause(), nullptr);
    contract.add_clause(clause_kinds::relegation_release, 100); // not in force: passed over
    contract.add_clause(clause_kinds::minimum_fee_release, 2000000);
    contract.add_clause(clause_kinds::relegation_release_in_force, 2000000);
    // Clauses 2 and 3 have the same fee, and the earlier one is returned.
    EXPECT_EQ(contract.get_cheapest_release_clause(), contract.get_clause(2));
    contract.add_clause(clause_kinds::non_promotion_release_in_force, 1999999);
    // One less than the others is enough to replace the earlier choice.
    EXPECT_EQ(contract.get_cheapest_release_clause(), contract.get_clause(4));
    EXPECT_EQ(contract.find_clause(clause_kinds::relegation_release), contract.get_clause(1));
    EXPECT_EQ(contract.find_clause(clause_kinds::promotion_wage_rise), nullptr);
    EXPECT_EQ(contract.get_clause(-1), nullptr);
    // Five clauses are held, at 0 to 4, so 5 is the first index past the end.
    EXPECT_EQ(contract.get_clause(5), nullptr);

    const struct
    {
        uint8_t kind;
        int32_t value;
        const char *name;
        // \xA3 is the pound sign in Latin-1. The literal is split after it because a hex escape
        // takes in every hex digit that follows, so the 2 of the amount would be read as part of
        // it.
        const char *text;
        uint8_t in_force;
    } cases[] = {
        {0, 2000000, "Minimum Fee Release Clause", "Minimum fee release clause of \xA3" "2,000,000", 0},
        {1, 750000, "Relegation Release Clause", "Relegation release clause of \xA3" "750,000", 0},
        {2, 3000000, "Non Promotion Release Clause", "Non-promotion release clause of \xA3" "3,000,000", 0},
        {3, 10, "Yearly Wage Rise", "Yearly wage rise of 10%", 0},
        {4, 15, "Promotion Wage Rise", "Promotion wage rise of 15%", 0},
        {5, 20, "Relegation Wage Drop", "Relegation wage drop of 20%", 0},
        {9, 750000, "(left)", "Relegation release clause of \xA3" "750,000", 1},
        {10, 3000000, "(left)", "Non-promotion release clause of \xA3" "3,000,000", 1},
        {7, 12, "(left)", "Clause <%number#1>", 0},
    };
    for (const auto &c : cases) {
        RAW_STRING name("(left)");
        clause_name(c.kind, name);
        EXPECT_STREQ(name.get_text(), c.name) << int(c.kind);
        CONTRACT_CLAUSE clause;
        clause.kind = c.kind;
        clause.value = c.value;
        RAW_STRING text("Clause <%number#1>");
        // Neither 0 nor 1, so clause_text has to write the flag in both cases to pass.
        uint8_t in_force = 7;
        clause_text(clause, text, in_force);
        EXPECT_EQ(in_force, c.in_force) << int(c.kind);
        // Kind 7 has no wording of its own, so the text passed in is kept, but its number
        // placeholder is still filled with the clause's value.
        if (c.kind != 7)
            EXPECT_STREQ(text.get_text(), c.text) << int(c.kind);
        else
            EXPECT_STREQ(text.get_text(), "Clause 12");
    }
}

TEST(FullContracts, HeldClausesThatStopADemand)
{
    // A true result means that the held kind stops the wanted one. The order of the arguments
    // matters: a held 0 stops 13, but a held 13 does not stop 0.
    const struct
    {
        uint8_t wanted;
        std::vector<uint8_t> held;
    } cases[] = {
        {0, {0, 1, 2, 12, 14}},
        {1, {0, 1, 2}},
        {2, {0, 1, 2}},
        {3, {3}},
        {4, {4}},
        {5, {5}},
        {12, {0, 12}},
        {13, {0, 13}},
        {14, {0, 14}},
        {6, {}},
        {9, {}},
    };
    for (const auto &c : cases)
        for (int held = 0; held < 20; ++held) {
            // Held kinds up to 19 are tried, so those not listed must give false, and the empty
            // lists for 6 and 9 mean that nothing tried stops them.
            const bool expected = std::find(c.held.begin(), c.held.end(), held) != c.held.end();
            EXPECT_EQ(clause_kinds_compatible(c.wanted, uint8_t(held)), expected)
                << int(c.wanted) << " " << held;
        }
}

TEST(FullContracts, SquadStatusesRankWithTheUnusualOnesLast)
{
    // The difference is the other status's rank minus his own, so it is positive when the other
    // ranks lower. Status 8 ranks as 9, 0 as 10 and 7 as 11, and the rest rank as their own
    // number. Comparing 8 with 7 gives 11 - 9 = 2, and 12 with 8 gives 9 - 12 = -3.
    const struct
    {
        int8_t own;
        int8_t other;
        int8_t difference;
    } cases[] = {
        {1, 1, 0}, {1, 6, 5}, {6, 1, -5}, {1, 8, 8}, {1, 0, 9}, {1, 7, 10},
        {8, 7, 2}, {0, 8, -1}, {7, 0, -1}, {-1, 1, 2}, {12, 8, -3},
    };
    for (const auto &c : cases) {
        FULL_CONTRACT contract;
        contract.set_squad_status(c.own);
        EXPECT_EQ(contract.compare_squad_status(c.other), c.difference) << int(c.own) << " " << int(c.other);
    }
}
