/*
 * Checks the contract kinds as bytes and as behaviour: saving, loading, resolving, converting, and
 * the flags a player's contracts give him. Expected streams are built by hand from a kind's own
 * fields followed by the common base part. Loading leaves a league contract's team as a bare
 * index, and only the resolving pass turns it into a pointer, so the order is load, then resolve,
 * then ask. The fixture supplies two clubs with a first team each, which the tests share as
 * employer and as allocated club.
 */
#include "database/persons/contract.h"

#include "../../foundation/byte_stream.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract_offer.h"
#include "database/persons/player.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using BYTES = std::vector<uint8_t>;

// A failed save is reported here, but the bytes written so far are still returned, so the
// comparison in the caller may fail as well.
BYTES saved(const CONTRACT &contract)
{
    BYTE_STREAM out;
    EXPECT_TRUE(contract.save(out));
    return out.bytes;
}

// The base part alone, as a trial contract writes it.
BYTES base_of(const CONTRACT &contract)
{
    // Each value in the base part has to be copied here. One left out keeps the trial contract's
    // default, and the expected bytes then differ from those of the contract under test.
    TRIAL_CONTRACT trial;
    trial.weekly_wage = contract.weekly_wage;
    trial.end_date = contract.end_date;
    trial.start_date = contract.start_date;
    trial.set_employer(contract.get_employer());
    trial.set_squad_status(contract.get_squad_status());
    trial.squad_number = contract.squad_number;
    trial.happiness = contract.happiness;
    return saved(trial);
}

class LoanAndLeagueContracts : public testing::Test
{
protected:
    LoanAndLeagueContracts()
    {
        // Each club is put in the table before its team is added, and the team is what later gives
        // a league contract an index to save. The fixture does not delete the clubs itself.
        for (int32_t i = 0; i < 2; ++i) {
            clubs[i] = new CLUB;
            database.get_table(table_ids::clubs)->set_record(clubs[i], i, true);
            EXPECT_TRUE(clubs[i]->add_team(database, 0));
        }
    }

    DATABASE database;
    CLUB *clubs[2] = {};
};

} // namespace

TEST_F(LoanAndLeagueContracts, TheFactoryMakesALoanOfThreeMonthsWithNoFee)
{
    std::unique_ptr<CONTRACT> made(create_contract(contract_kinds::loan));
    // The pointer is only a view; the contract still belongs to the unique_ptr above.
    auto *loan = dynamic_cast<LOAN_CONTRACT *>(made.get());
    ASSERT_NE(loan, nullptr);
    EXPECT_EQ(loan->agreed_fee, -1);
    EXPECT_EQ(loan->loan_setting, 3);
    EXPECT_EQ(loan->loan_length_code, 4);
    EXPECT_TRUE(loan->is_full_time());
    EXPECT_EQ(loan->get_length_code(), 0);

    // Values with differing bytes show both order and width: the fee takes four bytes, low byte
    // first, the setting one and the length code two, so 0x0800 is written as 00 08. The base part
    // follows these seven bytes.
    loan->agreed_fee = 0x01020304;
    loan->loan_setting = 0x05;
    loan->loan_length_code = 0x0800;
    loan->weekly_wage = 900;
    BYTES bytes = {0x04, 0x03, 0x02, 0x01, 0x05, 0x00, 0x08};
    const BYTES base = base_of(*loan);
    bytes.insert(bytes.end(), base.begin(), base.end());
    EXPECT_EQ(saved(*loan), bytes);
    BYTE_STREAM in(1, bytes);
    LOAN_CONTRACT read;
    ASSERT_TRUE(read.load(in, database));
    EXPECT_EQ(saved(read), bytes);
    // Every length from 0 to one byte short of the whole is tried, so the cuts fall in the loan's
    // own fields and in the base part. A new contract for each cut keeps one failed load from
    // affecting the next.
    for (size_t length = 0; length < bytes.size(); ++length) {
        BYTE_STREAM cut(1, BYTES(bytes.begin(), bytes.begin() + length));
        LOAN_CONTRACT partial;
        EXPECT_FALSE(partial.load(cut, database)) << length;
    }
}

TEST_F(LoanAndLeagueContracts, ALeagueContractNamesItsTeamByIndexOrMinusOne)
{
    LEAGUE_CONTRACT league;
    // The contract is given a club but holds that club's first team, which is what gets saved.
    league.set_allocated_club(clubs[1]);
    league.set_employer(clubs[0]);
    league.full_time = 1;
    league.length_code = 0x10;
    league.league_spare = 1;
    const int32_t team = clubs[1]->get_first_team()->get_index();
    // Seven bytes of its own: full time, the team index in four bytes with the low one first, the
    // length code and the spare byte. The index is written here as one byte and three zeros, which
    // holds while it is below 256.
    BYTES bytes = {1, uint8_t(team), 0, 0, 0, 0x10, 1};
    const BYTES base = base_of(league);
    bytes.insert(bytes.end(), base.begin(), base.end());
    EXPECT_EQ(saved(league), bytes);

    BYTE_STREAM in(1, bytes);
    LEAGUE_CONTRACT read;
    ASSERT_TRUE(read.load(in, database));
    EXPECT_EQ(read.get_allocated_club(), nullptr) << "not before the resolving pass";
    EXPECT_EQ(saved(read), bytes) << "an unresolved index is written back as it was read";
    ASSERT_TRUE(read.resolve(database));
    EXPECT_EQ(read.get_allocated_team(), clubs[1]->get_first_team());
    EXPECT_EQ(read.get_allocated_club(), clubs[1]);
    EXPECT_EQ(read.get_employer(), clubs[0]);
    EXPECT_TRUE(read.is_full_time());
    EXPECT_EQ(read.get_length_code(), 0x10);
    EXPECT_EQ(read.league_spare, 1);

    // Without a team: -1, and none after loading.
    LEAGUE_CONTRACT unplaced;
    // Minus one as a four-byte index is FF FF FF FF. Resolving it succeeds and leaves no team, so
    // an unplaced contract is not an error.
    const BYTES none = saved(unplaced);
    EXPECT_EQ(BYTES(none.begin(), none.begin() + 7), (BYTES{0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0}));
    BYTE_STREAM none_in(1, none);
    LEAGUE_CONTRACT unplaced_read;
    ASSERT_TRUE(unplaced_read.load(none_in, database));
    ASSERT_TRUE(unplaced_read.resolve(database));
    EXPECT_EQ(unplaced_read.get_allocated_team(), nullptr);
    EXPECT_EQ(unplaced_read.get_allocated_club(), nullptr);
    EXPECT_FALSE(unplaced_read.is_full_time());
    EXPECT_FALSE(unplaced_read.is_protected(nullptr));

    // Only the seven bytes of the league part are cut here; cuts inside the base part are tried
    // with the loan contract.
    for (size_t length = 0; length < 7; ++length) {
        BYTE_STREAM cut(1, BYTES(bytes.begin(), bytes.begin() + length));
        LEAGUE_CONTRACT partial;
        EXPECT_FALSE(partial.load(cut, database)) << length;
    }
}

TEST_F(LoanAndLeagueContracts, ConvertingAFullContractKeepsItsTermsForTheLeagueBody)
{
    FULL_CONTRACT full;
    full.set_employer(clubs[1]);
    full.full_time = 1;
    full.length_code = 0x08;
    full.weekly_wage = 4200;
    full.start_date = QV_SHORT_DATE(10, 2004);
    full.end_date = QV_SHORT_DATE(150, 2007);
    full.status_standing = 25;
    full.set_squad_status(3);
    full.transfer_status = 0x04;
    // One reason lies in each 32-bit half, so a copy that kept only the low half would lose 0x2
    // from the high one.
    full.happiness_reasons = 0x0000000200000010ull;
    full.happiness = -12;
    full.contract_band = 4;
    // Here an unconfirmed number n is held as -(n + 2): 5 becomes -7. The conversion turns it back
    // into plain 5.
    full.squad_number = -7; // number 5, not yet confirmed
    LEAGUE_CONTRACT league;
    // Set beforehand to show that converting clears it rather than leaving the old value.
    league.league_spare = 1;
    // The clubs change places: the club passed in becomes the employer, and the old employer
    // becomes the club he is allocated to.
    league.convert_from(clubs[0], full);
    EXPECT_EQ(league.get_allocated_club(), clubs[1]);
    EXPECT_EQ(league.get_employer(), clubs[0]);
    EXPECT_EQ(league.employer_kind, 0);
    EXPECT_TRUE(league.is_full_time());
    EXPECT_EQ(league.get_length_code(), 0x08);
    EXPECT_EQ(league.weekly_wage, 4200);
    EXPECT_EQ(league.start_date.get_value(), full.start_date.get_value());
    EXPECT_EQ(league.end_date.get_value(), full.end_date.get_value());
    EXPECT_EQ(league.status_standing, 25);
    EXPECT_EQ(league.get_squad_status(), 3);
    EXPECT_EQ(league.transfer_status, 0x04);
    EXPECT_EQ(league.happiness_reasons, full.happiness_reasons);
    EXPECT_EQ(league.happiness, -12);
    EXPECT_EQ(league.contract_band, 4);
    EXPECT_EQ(league.squad_number, 5);
    EXPECT_EQ(league.league_spare, 0);

    // A club without a first team leaves him unplaced.
    CLUB teamless;
    full.set_employer(&teamless);
    // The same league contract is converted again while it still holds a team of the second club,
    // so the null below shows that the old team is dropped.
    league.convert_from(clubs[0], full);
    EXPECT_EQ(league.get_allocated_team(), nullptr);
}

TEST_F(LoanAndLeagueContracts, OffersStreamEachKindAndStopAtTheirFirstFailure)
{
    for (const uint8_t kind : {contract_kinds::full, contract_kinds::loan, contract_kinds::trial,
                               contract_kinds::league}) {
        CONTRACT_OFFER offer;
        offer.init(create_contract(kind));
        offer.get_contract()->weekly_wage = 700;
        offer.set_transfer_offer_number(9);
        BYTE_STREAM out;
        ASSERT_TRUE(offer.save(out));
        // The kind comes first because the load must know which contract to build before it can
        // read the contract's fields.
        EXPECT_EQ(out.bytes[0], kind);
        BYTE_STREAM in(1, out.bytes);
        CONTRACT_OFFER read;
        ASSERT_TRUE(read.load(in, database)) << int(kind);
        // The load must stop exactly at the end of the offer, neither short of it nor past it, or
        // whatever follows in a longer stream would be misread.
        EXPECT_EQ(in.position, int32_t(out.bytes.size()));
        ASSERT_NE(read.get_contract(), nullptr);
        EXPECT_EQ(read.get_contract()->get_kind(), kind);
        EXPECT_EQ(read.get_contract()->weekly_wage, 700);
        EXPECT_TRUE(read.resolve(database));
        EXPECT_EQ(read.is_loan_or_trial(), kind == contract_kinds::loan || kind == contract_kinds::trial);

        // Cut short anywhere, in the offer or inside its contract, the load answers false.
        for (size_t length = 0; length < out.bytes.size(); ++length) {
            BYTE_STREAM cut(1, BYTES(out.bytes.begin(), out.bytes.begin() + length));
            CONTRACT_OFFER partial;
            EXPECT_FALSE(partial.load(cut, database)) << int(kind) << " " << length;
        }
        // A kind the factory does not build leaves bytes nothing can step over.
        BYTES unknown = out.bytes;
        // Only the first byte changes; the rest is still a whole offer.
        unknown[0] = 7;
        BYTE_STREAM unknown_in(1, unknown);
        CONTRACT_OFFER refused;
        EXPECT_FALSE(refused.load(unknown_in, database));
    }
}

TEST_F(LoanAndLeagueContracts, TheSpareBytesFirstBitMarksHimForRuleTenAndTheListFilter)
{
    TEAM_BASE *side = clubs[1]->get_first_team();
    for (const uint8_t spare : {0, 1, 2, 3}) {
        ACTUAL_PLAYER player;
        auto *league = new LEAGUE_CONTRACT;
        league->set_employer(clubs[0]);
        league->set_allocated_club(clubs[1]);
        league->league_spare = spare;
        player.add_contract(league);
        // Only bit 0 counts: 2 gives 0 and 3 gives 1, the same as 1. Both questions below must
        // agree on it.
        const int32_t expected = spare & 1;
        EXPECT_EQ(player.is_eligible_under_rule(10, side, 0), expected) << int(spare);
        EXPECT_EQ(player_holds_flagged_league_contract(&player, clubs[1]), expected) << int(spare);
    }
    ACTUAL_PLAYER no_league;
    no_league.add_contract(new FULL_CONTRACT);
    EXPECT_EQ(no_league.is_eligible_under_rule(10, side, 0), 0);
}

TEST_F(LoanAndLeagueContracts, TheMainContractsWageReasonsAreItsFlags)
{
    const struct
    {
        uint32_t low;
        uint32_t high;
        bool nation;
        bool flagged;
    } cases[] = {
        {0x00000002, 0, false, true},  // wants an improved contract
        {0x04000000, 0, false, true},  // wants to match his team mates' pay
        {0x04000002, 0, false, true},
        {0x00000001, 0x02, false, false},
        {0x00000002, 0, true, false}, // a national side's contract is not his main one
    };
    // Declared outside the loop so that it outlives each player whose contract names it as
    // employer.
    NATION nation;
    for (const auto &c : cases) {
        ACTUAL_PLAYER player;
        auto *contract = new FULL_CONTRACT;
        // The two choices are pointers to different classes, so one is cast to the shared base to
        // give the expression a single type.
        contract->set_employer(c.nation ? static_cast<TEAM_CONTAINER *>(&nation) : clubs[0]);
        // The high half is widened before the shift, since shifting a 32-bit value by 32 is
        // undefined. High 0x02 with low 0x1 gives 0x0000000200000001, whose bit 33 must not be
        // taken for bit 1.
        contract->happiness_reasons = uint64_t(c.high) << 32 | c.low;
        player.add_contract(contract);
        EXPECT_EQ(player.has_main_contract_flags(), c.flagged) << std::hex << c.low;
    }
    // With no contract at all there is no main one, and the answer is false.
    EXPECT_FALSE(ACTUAL_PLAYER().has_main_contract_flags());
}
