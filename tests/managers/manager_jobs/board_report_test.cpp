// The board report: its stream form across data versions, the fills, the comparison of
// place kinds, the verdicts on the last year's moves and the money texts.
#include "managers/manager_jobs/board_report.h"

#include "database/persons/contract.h"
#include "foundation/byte_stream.h"
#include "foundation/raw_string.h"
#include "jobs_world.h"
#include "managers/transfers/past_transfer.h"
#include "news/kinds/manager_news.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace jobs_test;

namespace {

using BYTES = std::vector<uint8_t>;

// The stream after the notes: the wage flags and the wording byte.
constexpr size_t tail_bytes = 3;
// A note takes the same 19 bytes whether its slot is in use or not, which is what lets the tests
// below find the notes by counting back from the end of the stream.
constexpr size_t note_bytes = 19;
// Two count bytes, then two good and two bad slots: 2 + 4 * 19 = 78 bytes. The counts don't
// shorten the block, so the sample's single good note still leaves all four slots in the stream.
constexpr size_t notes_block = 2 + 4 * note_bytes;

// Gives the stream tests a report whose fields hold values that can be told from the defaults.
// Only the first good slot is filled; the other three note slots stay as constructed.
BOARD_REPORT sample_report()
{
    BOARD_REPORT report;
    // A marker rather than a usable kind. The first test searches the stream for this byte and
    // needs exactly two hits, so no other field here may be given a value with 0xAB among its
    // bytes.
    report.board_expectation_kind = 0xAB;
    report.board_confidence = 6100;
    report.current_place_code = -1;
    report.best_place_kind = 11;
    report.transfer_budget = 2500000;
    report.good_note_count = 1;
    report.good_notes[0].kind = 2;
    report.good_notes[0].person = 12;
    report.good_notes[0].fee = 750000;
    report.good_notes[0].verdict = 2;
    report.good_notes[0].good = 1;
    report.good_notes[0].date = QV_SHORT_DATE(40, 2003);
    report.wage_bill_high = 1;
    // Must stay 0: a reader of older data sets 1 by itself, so a 1 here could not be told from
    // that default.
    report.european_wording = 0;
    return report;
}

// Uses EXPECT because a gtest ASSERT can't be used in a function that returns a value. After a
// failed write the test goes on with whatever bytes had been written.
BYTES written(const BOARD_REPORT &report)
{
    BYTE_STREAM stream;
    EXPECT_TRUE(report.write(stream));
    return stream.bytes;
}

} // namespace

TEST(BoardReport, ExpectationKindIsWrittenTwiceAndTheSecondIsKept)
{
    JOBS_WORLD world;
    const BYTES bytes = written(sample_report());
    std::vector<size_t> at;
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == 0xAB)
            at.push_back(i);
    // ASSERT, since both positions are indexed next. The distance checked below counts the first
    // kind byte too: 1 + (1 + 1 + 1 + 4 + 2 + 1 + 4) = 15.
    ASSERT_EQ(at.size(), 2u);
    // Between them: games, tenure, reputation class, two 16-bit figures, the supporters'
    // place and kind, the departure and the budget.
    EXPECT_EQ(at[1] - at[0], 15u);

    // Only the second copy is changed, so the two disagree: 0xAB first, then 5. Reading back 5
    // proves that the later one wins, and the fields checked after it show that the reader stayed
    // in step.
    BYTES changed = bytes;
    changed[at[1]] = 5;
    BYTE_STREAM in(1, changed);
    BOARD_REPORT read;
    ASSERT_TRUE(read.read(in, BOARD_REPORT::wording_version));
    EXPECT_EQ(read.board_expectation_kind, 5);
    EXPECT_EQ(read.board_confidence, 6100);
    EXPECT_EQ(read.best_place_kind, 11);
    EXPECT_EQ(read.transfer_budget, 2500000);
    EXPECT_EQ(read.good_note_count, 1);
    EXPECT_EQ(read.good_notes[0].fee, 750000);
    EXPECT_EQ(read.good_notes[0].date.get_day_of_year(), 40);
    EXPECT_EQ(read.wage_bill_high, 1);
    EXPECT_EQ(read.european_wording, 0);
}

TEST(BoardReport, OlderDataHasNoNotesAndEuropeanWording)
{
    JOBS_WORLD world;
    const BYTES bytes = written(sample_report());
    // Counted from the end: 3 tail bytes and 78 bytes of notes, so 81 back. The good count sits
    // here and the bad count one byte further.
    const size_t notes_at = bytes.size() - tail_bytes - notes_block;

    // Before version 89: no wording byte.
    BYTE_STREAM v88(1, BYTES(bytes.begin(), bytes.end() - 1));
    BOARD_REPORT read;
    ASSERT_TRUE(read.read(v88, BOARD_REPORT::wording_version - 1));
    // The sample wrote 0 and that byte has been cut off, so the 1 can only come from the reader's
    // own default for older data.
    EXPECT_EQ(read.european_wording, 1);
    EXPECT_EQ(read.good_note_count, 1);

    // Before version 59: no notes either.
    BYTES old(bytes.begin(), bytes.begin() + notes_at);
    // Joins the two wage flags straight onto the fields before the notes. The range stops one
    // short of the end because the wording byte is newer still and must be absent as well.
    old.insert(old.end(), bytes.end() - tail_bytes, bytes.end() - 1);
    BYTE_STREAM v58(1, old);
    BOARD_REPORT older;
    ASSERT_TRUE(older.read(v58, BOARD_REPORT::notes_version - 1));
    EXPECT_EQ(older.good_note_count, 0);
    EXPECT_EQ(older.bad_note_count, 0);
    // The flag behind the missing notes comes through, so the reader skipped the block and did not
    // take the flags for counts.
    EXPECT_EQ(older.wage_bill_high, 1);
    EXPECT_EQ(older.european_wording, 1);

    // Two notes of each list are stored: a larger or negative count fails the read.
    for (const uint8_t count : {3, 0xFF}) {
        // Each count is spoiled on its own while the other stays valid, so both need their own
        // check. As a signed byte 0xFF is -1, which a test for "more than two" alone would let
        // through.
        for (const size_t which : {notes_at, notes_at + 1}) {
            BYTES bad = bytes;
            bad[which] = count;
            BYTE_STREAM in(1, bad);
            EXPECT_FALSE(BOARD_REPORT().read(in, BOARD_REPORT::wording_version)) << int(count) << " " << which;
        }
    }
    // Every cut fails.
    for (size_t cut = 0; cut < bytes.size(); cut += 7) {
        // Lengths 0, 7, 14 and so on are tried, all short of the full stream; the first is an
        // empty one.
        BYTE_STREAM in(1, BYTES(bytes.begin(), bytes.begin() + cut));
        EXPECT_FALSE(BOARD_REPORT().read(in, BOARD_REPORT::wording_version)) << cut;
    }
}

TEST(BoardReport, CopyTakesOnlyTheCountedNotes)
{
    JOBS_WORLD world;
    BOARD_REPORT report = sample_report();
    // Filled but not counted, as good_note_count is still 1. The copy must leave this slot at its
    // default fee of -1.
    report.good_notes[1].fee = 99;
    BOARD_REPORT copy;
    // Declared first and assigned afterwards, so that the assignment operator runs and not the
    // copy constructor.
    copy = report;
    EXPECT_EQ(copy.good_note_count, 1);
    EXPECT_EQ(copy.good_notes[0].fee, 750000);
    EXPECT_EQ(copy.good_notes[1].fee, -1);
    // The wording follows the copied club: no club, Europe.
    EXPECT_EQ(copy.european_wording, 1);
}

TEST(BoardReport, CompareKinds)
{
    // 1 means better than expected, -1 worse and 0 as expected. The kinds have no plain numeric
    // order: 11 beats an expected 4 but falls short of 3. The arguments can't be swapped either: 4
    // against 7 gives 0, while 7 against 4 gives -1. Equal kinds need not give 0, as 10 against 10
    // gives 1.
    const struct { uint8_t achieved; uint8_t expected; int32_t result; } cases[] = {
        {0, 0, 0},  {0, 5, 1},   {3, 3, 0},   {3, 0, -1},  {3, 7, 1},  {11, 3, -1}, {11, 11, 0},
        {11, 4, 1}, {10, 11, -1}, {10, 10, 1}, {4, 10, -1}, {4, 7, 0},  {7, 4, -1},  {7, 5, 0},
        {6, 7, -1}, {6, 5, 0},   {5, 6, -1},  {5, 5, 0},   {9, 0, 0},  {2, 11, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BOARD_REPORT::compare_kinds(c.achieved, c.expected), c.result)
            << int(c.achieved) << " " << int(c.expected);
}

// Provides two clubs of known reputation, 9000 buying and 5000 selling, against which the players'
// reputations and fees are weighed. gtest builds a new fixture for each test, so players added by
// one test don't reach another.
class TransferVerdicts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        buyer = JOBS_WORLD::first_team(world.add_club(9000));
        seller = JOBS_WORLD::first_team(world.add_club(5000));
    }
    // A player of the reputation held by the team with the squad status.
    PAST_TRANSFER move(int16_t reputation, TEAM *holder, int8_t status, int32_t fee)
    {
        // A new player on every call, so the reputation and status set for one case can't disturb
        // an earlier transfer.
        ACTUAL_PLAYER *player = world.add_player(holder);
        player->set_home_reputation(reputation);
        player->get_contract(0)->set_squad_status(status);
        PAST_TRANSFER transfer;
        transfer.person_index = player->get_index();
        transfer.to_team = buyer;
        transfer.from_team = seller;
        transfer.fee = fee;
        // This type together with job 1 marks a player's transfer for a fee. With either value
        // changed the verdict is 0, as the end of the next test shows.
        transfer.transfer_type = 1;
        transfer.job = 1;
        return transfer;
    }

    JOBS_WORLD world;
    TEAM *buyer = nullptr;
    TEAM *seller = nullptr;
};

TEST_F(TransferVerdicts, PurchasesAndSales)
{
    // The first three rows keep status and fee alike so that reputation alone decides: against the
    // buyer's 9000, a player of 9500 gives 2, 8000 gives 1 and 7000 gives 0. Further down the fees
    // sit on either side of a limit, for instance 7,000,000 and 7,000,001 for a backup. Sales are
    // measured against the seller's 5000.
    const struct { const char *what; int16_t reputation; bool bought; int8_t status; int32_t fee; int32_t verdict; } cases[] = {
        {"a star", 9500, true, 1, 1000, 2},
        {"nearly one", 8000, true, 1, 1000, 1},
        {"an ordinary signing", 7000, true, 1, 1000, 0},
        // Not needed: 9000 x 500 + 250,000 = 4,750,000 is below the fee.
        {"not needed for exactly 5,000,000", 3000, true, 7, 5000000, -1},
        {"not needed for more", 3000, true, 7, 5000001, -2},
        {"not needed but cheap", 3000, true, 7, 4750000, 0},
        {"a backup for just over 7,000,000", 3000, true, 4, 7000001, -1},
        {"a backup for 7,000,000", 3000, true, 4, 7000000, 0},
        {"a backup for more", 3000, true, 4, 7500001, -2},
        {"a squad player", 3000, true, 3, 9000000, 0},
        {"a key player sold above the club", 6000, false, 1, 1000, -2},
        {"a first-team player sold", 4500, false, 2, 1000, -1},
        {"a key player of no note", 4000, false, 1, 1000, 0},
        {"a reserve", 6000, false, 3, 1000, 0},
    };
    for (const auto &c : cases) {
        // The transfer runs from seller to buyer in every row. Whether it counts as a purchase or
        // a sale depends on the team handed to judge_transfer, and the player's contract is placed
        // with that same team.
        const PAST_TRANSFER transfer = move(c.reputation, c.bought ? buyer : seller, c.status, c.fee);
        EXPECT_EQ(BOARD_REPORT::judge_transfer(c.bought ? buyer : seller, transfer), c.verdict) << c.what;
    }
    // Only a player's transfer for a fee is judged.
    PAST_TRANSFER loan = move(9500, buyer, 1, 1000);
    // The same move would score 2 as a purchase, so the 0 comes from the type alone.
    loan.transfer_type = 3;
    EXPECT_EQ(BOARD_REPORT::judge_transfer(buyer, loan), 0);
    PAST_TRANSFER staff = move(9500, buyer, 1, 1000);
    staff.job = 16;
    EXPECT_EQ(BOARD_REPORT::judge_transfer(buyer, staff), 0);
}

TEST_F(TransferVerdicts, EachListKeepsTwoNotes)
{
    BOARD_REPORT report;
    const PAST_TRANSFER transfer = move(9500, buyer, 1, 1000);
    // Three notes for two slots: the third is dropped without an error and the count stays at 2.
    for (int32_t i = 0; i < 3; ++i)
        report.add_transfer_note(buyer, transfer, 2);
    report.add_transfer_note(buyer, transfer, 0);
    // The sign of the verdict picks the list, and the team picks the kind: 2 for the buying side,
    // 1 for the selling side. The verdict is the caller's and is stored as given; a verdict of 0,
    // as in the call above, leaves no note.
    report.add_transfer_note(seller, transfer, -1);
    EXPECT_EQ(report.good_note_count, 2);
    EXPECT_EQ(report.bad_note_count, 1);
    EXPECT_EQ(report.good_notes[1].kind, 2);
    EXPECT_EQ(report.bad_notes[0].kind, 1);
    EXPECT_EQ(report.bad_notes[0].verdict, -1);
    EXPECT_EQ(report.bad_notes[0].good, 0);
    EXPECT_EQ(report.good_notes[0].person, transfer.person_index);
}

TEST(BoardReportFill, AWorstPlaceOutsideTheTableIsTheLastPlace)
{
    JOBS_WORLD world;
    // Nine clubs and the one below make a table of ten, with places counted from 0 to 9.
    for (int32_t i = 0; i < 9; ++i)
        world.add_club(3000);
    CLUB *club = world.add_club(4000);
    world.make_table();
    TEAM_COMP_STATS *entry = world.entry_of(club);
    ASSERT_NE(entry, nullptr);
    // 255 and 40 lie far outside, and 10 is the first index past the end of ten places. All three
    // must come out as 9.
    for (const uint8_t worst : {uint8_t(255), uint8_t(10), uint8_t(40)}) {
        entry->positions[position_kinds::predicted] = 0;
        entry->positions[position_kinds::best_possible] = 2;
        entry->positions[position_kinds::worst_possible] = worst;
        entry->positions[position_kinds::current] = 255;
        BOARD_REPORT report;
        ASSERT_TRUE(report.fill_from_team(JOBS_WORLD::first_team(club)));
        EXPECT_EQ(report.worst_position, 9) << int(worst);
        // No current place yet: the best reachable stands in.
        EXPECT_EQ(report.current_position, 2);
        EXPECT_EQ(report.board_expectation_kind, 0);
        EXPECT_EQ(report.board_confidence, 5000);
    }
    // This club is added after make_table has run, and the fill reports failure for it.
    BOARD_REPORT outside;
    EXPECT_FALSE(outside.fill_from_team(JOBS_WORLD::first_team(world.add_club(3000))));
}

TEST(BoardReportTexts, FinanceAndBudget)
{
    JOBS_WORLD world;
    BOARD_REPORT report;
    report.club = world.add_club(6000);
    report.club_reputation = 6000;
    // The wage remark is a second paragraph when the status is 0 but replaces the sentence when it
    // is -2. The report is shared by the rows, so the loop sets both fields each time.
    const struct { int8_t status; uint8_t wages; const char *start; } finance[] = {
        {2, 0, "They are delighted"},
        {-1, 0, "They are satisfied with the club's current financial position."},
        {-2, 1, "They are concerned that rumours"},
        {0, 1, "They are satisfied with the club's current financial status.\n\nHowever, the club's wage bill"},
    };
    for (const auto &c : finance) {
        report.finance_status = c.status;
        report.wage_bill_high = c.wages;
        RAW_STRING text;
        EXPECT_EQ(report.get_finance_text(text), c.status);
        EXPECT_EQ(std::string(text.get_text()).rfind(c.start, 0), 0u) << text.get_text();
    }
    // Status and budget decide together: at status 1 a budget of 8,000,000 is comfortable and 1000
    // speaks of a precarious state; at -1, 20,000 is paltry and 999 speaks of a poor state.
    const struct { int8_t status; int32_t budget; const char *part; } budgets[] = {
        {1, 8000000, "comfortable transfer budget"},
        {1, 1000, "precarious financial state"},
        {2, 1000000, "initially limit"},
        {2, 13000000, "extravagant"},
        {-1, 20000, "paltry"},
        {-1, 999, "poor financial state"},
    };
    for (const auto &c : budgets) {
        report.finance_status = c.status;
        report.transfer_budget = c.budget;
        RAW_STRING text;
        report.get_transfer_budget_text(text);
        EXPECT_NE(std::string(text.get_text()).find(c.part), std::string::npos) << text.get_text();
    }
}

TEST(BoardReportNews, TheBoardsNewsCarriesTheWholeReport)
{
    JOBS_WORLD world;
    BOARD_REPORT report = sample_report();
    report.club = world.add_club(5000);
    report.league = world.league;
    report.current_place_kind = 4;
    // A copy takes its wording from the club.
    report.european_wording = BOARD_REPORT::uses_european_wording(report.club);

    MONTHLY_BOARD_CONFIDENCE_UPDATE_NEWS monthly;
    monthly.setup(report);
    EXPECT_EQ(monthly.type_id(), 505);
    // Comparing the written bytes covers all streamed fields at once, including the marker kind
    // and the note.
    EXPECT_EQ(written(monthly.report), written(report));

    END_OF_SEASON_PERFORMANCE_ANALYSIS_NEWS analysis;
    analysis.setup(report, 3);
    EXPECT_EQ(analysis.type_id(), 611);
    EXPECT_EQ(analysis.verdict, 3);
    EXPECT_EQ(written(analysis.report), written(report));
}
