// The kinds of offer beside the full transfer: their own terms on the stream, what a copy
// takes, the loan's and the trial's end dates and contracts, the first option's worth and
// record, the draft pick's contract and the league swap's lists.
#include "managers/transfers/transfer_offer_kinds.h"

#include "../../foundation/byte_stream.h"
#include "../../foundation/file_fixture.h"
#include "market_world.h"

#include "database/clubs/transfer_info.h"
#include "database/database_table.h"
#include "database/persons/contract_offer.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "managers/transfers/transfer_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

using market_world::MARKET_WORLD;

namespace {

using BYTES = std::vector<uint8_t>;

// Club 0 holds the players, club 1 bids from the market's own rules and club 3 from the
// association's, whose close season starts on 1 June.
// The program folder is the test's own: the run folder the market saves into goes with it.
class OfferKinds : public FILE_FIXTURE
{
protected:
    // One world serves the whole suite, so players added by one test are still there for the next.
    // The tests therefore compare against the players they added themselves, not against fixed
    // person numbers.
    static void SetUpTestSuite() { world = new MARKET_WORLD; }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    // Runs before each test: the shared world goes back to the same date before the test's own
    // market is set up, so end dates counted from today don't depend on the order of the tests.
    OfferKinds()
    {
        world->set_date(10, 1);
        market.run_setup();
    }

    static QV_SHORT_DATE today() { return QV_SHORT_DATE(world->database.get_current_date()); }
    static COMP *league() { return world_fixture::record_at<COMP>(world->database, table_ids::competitions, 0); }

    // The offer's bytes after its common part.
    static BYTES own_terms(const TRANSFER_OFFER &offer)
    {
        // The qualified call bypasses the virtual write, so this stream holds the common part
        // alone, and its length is what is cut from the front of the whole. This works for kinds
        // that write the common part first. A draft offer writes its own fields before it, so its
        // test compares the full stream instead.
        BYTE_STREAM common;
        EXPECT_TRUE(offer.TRANSFER_OFFER::write(common));
        BYTE_STREAM whole;
        EXPECT_TRUE(offer.write(whole));
        return BYTES(whole.bytes.begin() + long(common.bytes.size()), whole.bytes.end());
    }

    // Keeps the low byte of the record's number. The expected byte lists put zeros in the higher
    // bytes, so they hold while the numbers stay below 256.
    static uint8_t index(const DATABASE_RECORD *record) { return uint8_t(record->get_index()); }

    static MARKET_WORLD *world;
    TRANSFER_MANAGER market;
};

MARKET_WORLD *OfferKinds::world = nullptr;

} // namespace

// A length code is a mask with one bit a month, the lowest bit standing for one month: 4 is the
// third bit, so 3 months, and 2048 the twelfth, so 12. The days are that share of 365 rounded
// down: 3 months give 365 * 3 / 12 = 91.25, so 91, and 1 month gives 30.
TEST_F(OfferKinds, ALoanEndsByItsLengthCodeAndNamesItsMonths)
{
    const struct { uint16_t length; int32_t days; uint8_t months; } cases[] = {
        {1, 30, 1}, {4, 91, 3}, {32, 182, 6}, {2048, 365, 12},
        // No single month bit: the loan ends today and stands for no months.
        {0, 0, 0}, {3, 0, 0}, {8192, 0, 0},
    };
    LOAN_OFFER loan;
    loan.set_buying_team(world->teams[1]);
    for (const auto &c : cases) {
        loan.loan_length = c.length;
        EXPECT_EQ(loan.get_end_date().get_days_since(today()), c.days) << c.length;
        EXPECT_EQ(loan_length_to_months(c.length), c.months) << c.length;
    }

    // To the end of the season: the start of the next close season under the borrowing
    // team's own rules, the association's for club 3 and the market's for club 1.
    loan.loan_length = loan_lengths::season;
    // A season loan has no fixed number of months, so the conversion gives 0 although the loan
    // does have an end date. A zero here doesn't by itself mean a loan that ends today.
    EXPECT_EQ(loan_length_to_months(loan.loan_length), 0);
    // Asks a set of rules directly for the date the offer should arrive at. Only the rules and the
    // team differ between the two checks, so a loan that asked the wrong rules would show up as a
    // different date.
    const auto close_season = [](const TRANSFER_RULES *rules, const TEAM_BASE *team) {
        return QV_SHORT_DATE(rules->get_next_close_season_date(team, false, nullptr, true)).get_value();
    };
    EXPECT_EQ(loan.get_end_date().get_value(), close_season(market.get_rules_for_team(world->teams[1]), world->teams[1]));
    loan.set_buying_team(world->teams[3]);
    const QV_SHORT_DATE end = loan.get_end_date();
    EXPECT_EQ(end.get_value(), close_season(world->trw_rules(), world->teams[3]));
    // Months count from 0, so 5 is June, the month in which the association's close season starts.
    EXPECT_EQ(end.get_month(), 5);
    EXPECT_TRUE(end.is_after(today()));
}

// The loan's fee becomes the weekly wage of the loan contract, while the future fee becomes its
// agreed fee. The length is left unset on purpose: the contract must show the default code 4,
// which is 91 days from today.
TEST_F(OfferKinds, LoanAndTrialContractsCarryTheOffersTerms)
{
    LOAN_OFFER loan;
    loan.set_person(world->add_player(0));
    loan.set_buying_team(world->teams[1]);
    loan.set_fee(2500);
    loan.set_offer_id(17);
    loan.future_fee = 300000;
    loan.loan_flags = 7;
    // The caller owns the contract offer that is built, and the contract inside it stays with that
    // offer. The pointer taken from it below is good only as long as the offer lives.
    std::unique_ptr<CONTRACT_OFFER> offer(loan.build_contract_offer());
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->get_state(), contract_offer_states::open);
    EXPECT_EQ(offer->get_transfer_offer_number(), 17);
    const auto *contract = dynamic_cast<const LOAN_CONTRACT *>(offer->get_contract());
    ASSERT_NE(contract, nullptr);
    EXPECT_EQ(contract->weekly_wage, 2500);
    EXPECT_EQ(contract->get_employer(), world->clubs[1]);
    EXPECT_EQ(contract->start_date.get_value(), today().get_value());
    EXPECT_EQ(contract->end_date.get_days_since(today()), 91);
    EXPECT_EQ(contract->agreed_fee, 300000);
    EXPECT_EQ(contract->loan_setting, 7);
    EXPECT_EQ(contract->loan_length_code, 4);

    TRIAL_OFFER trial;
    trial.set_person(loan.get_person());
    trial.set_buying_team(world->teams[1]);
    trial.set_offer_id(5);
    // Zero weeks must still give a contract, one that starts and ends today. Three weeks end 21
    // days on.
    for (const uint8_t weeks : {0, 3}) {
        trial.trial_weeks = weeks;
        // The reset deletes the contract offer of the previous round, so the contract pointer must
        // be fetched again each time.
        offer.reset(trial.build_contract_offer());
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->get_state(), contract_offer_states::open);
        EXPECT_EQ(offer->get_transfer_offer_number(), 5);
        const CONTRACT *held = offer->get_contract();
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->get_kind(), contract_kinds::trial);
        EXPECT_EQ(held->get_employer(), world->clubs[1]);
        EXPECT_EQ(held->start_date.get_value(), today().get_value());
        EXPECT_EQ(held->end_date.get_days_since(today()), 7 * weeks);
    }
}

// Numbers go out with the low byte first. The loan length 4096 is 0x1000, written 00 10, and the
// future fee 1,000,000 is 0x000F4240, written 40 42 0F 00. With the flags and the wage share the
// loan's own terms take 2 + 4 + 1 + 1 = 8 bytes.
TEST_F(OfferKinds, EachKindWritesItsOwnTermsAfterTheCommonPart)
{
    LOAN_OFFER loan;
    loan.loan_length = 4096;
    loan.future_fee = 1000000;
    loan.loan_flags = 3;
    loan.wage_share = 50;
    TRIAL_OFFER trial;
    trial.trial_weeks = 6;
    FIRST_OPTION_OFFER option;
    option.option_price = 3000000;
    option.option_years = 4;
    COOWN_OFFER coown;
    coown.club_choice = 0;
    // A negative fee must survive the stream as a signed 32-bit number, which makes it four FF
    // bytes.
    coown.buyout_fee = -1;
    coown.coown_years = 2;
    ENQUIRY_OFFER enquiry;
    enquiry.offered_to_clubs = 1;
    const struct { TRANSFER_OFFER *offer; BYTES tail; } cases[] = {
        {&loan, {0x00, 0x10, 0x40, 0x42, 0x0F, 0x00, 3, 50}},
        {&trial, {6}},
        {&option, {0xC0, 0xC6, 0x2D, 0x00, 4}},
        {&coown, {0, 0xFF, 0xFF, 0xFF, 0xFF, 2}},
        {&enquiry, {1}},
    };
    for (const auto &c : cases) {
        c.offer->set_person(world->add_player(0));
        c.offer->set_buying_team(world->teams[1]);
        // The fee belongs to the common part, so it must not turn up among the kind's own bytes
        // compared below.
        c.offer->set_fee(40000);
        EXPECT_EQ(own_terms(*c.offer), c.tail) << int(c.offer->get_kind());
        BYTE_STREAM stream;
        // An entry puts the kind ahead of the record, which lets the reader create the right class
        // before it reads any terms. The caller starts with a null pointer and owns the offer that
        // comes back.
        ASSERT_TRUE(write_transfer_offer_entry(c.offer, stream));
        TRANSFER_OFFER *read = nullptr;
        ASSERT_TRUE(read_transfer_offer_entry(read, stream));
        std::unique_ptr<TRANSFER_OFFER> back(read);
        // Writing the offer again and comparing the bytes checks each of the kind's own fields at
        // once, without a separate list of getters for each kind.
        EXPECT_EQ(own_terms(*back), c.tail) << int(c.offer->get_kind());
        EXPECT_EQ(back->get_person(), c.offer->get_person());
    }
}

// The test saves a current table, cuts the loan's record down to the older layout and loads it
// again. The trial behind it keeps the current layout: if the loan's reader took one byte too many
// or too few, the trial would be read from the wrong place.
TEST_F(OfferKinds, AVersionOneLoanInASavedTableEndsAfterItsFlags)
{
    auto *loan = new LOAN_OFFER;
    loan->set_person(world->add_player(0));
    loan->set_buying_team(world->teams[1]);
    loan->loan_length = 32;
    loan->future_fee = 200000;
    loan->loan_flags = 7;
    loan->wage_share = 80;
    auto *trial = new TRIAL_OFFER;
    trial->set_person(world->add_player(0));
    trial->trial_weeks = 9;
    auto &offers = market.get_offers();
    // The numbers match the places the two offers get in the table, 0 and 1.
    loan->set_offer_id(0);
    trial->set_offer_id(1);
    offers.add(loan);
    offers.add(trial);
    BYTE_STREAM common;
    // The size of the common part is measured on the same loan that is saved, as the offsets of
    // the bytes to cut are counted from it.
    ASSERT_TRUE(loan->TRANSFER_OFFER::write(common));
    const FOLDER folder(FOLDER::temporary_folder);
    ASSERT_TRUE(market.save(folder));
    const std::string path = folder.build_path(FILE_NAME("transfer_man"), FILE_TYPE(".dat")).get_text();
    std::ifstream in(path, std::ios::binary);
    const BYTES file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // The header is left out because the stream that writes the file again below puts its own in
    // front of the body.
    BYTES body(file.begin() + FILE_STREAM::header_size, file.end());

    // The counters, the table's count and the loan's kind byte come before its record.
    const size_t record = 14 + 4 + 1;
    ASSERT_EQ(body[record - 1], offer_kinds::loan);
    ASSERT_EQ(body[record], 4);
    // As the older version wrote it: no fit rating, no deal-loan byte and no wage share.
    body[record] = 1;
    // Past the common part lie the length (2 bytes), the future fee (4) and the flags (1), so the
    // wage share is the eighth byte of the loan's own terms.
    const size_t wage_share = record + common.bytes.size() + 2 + 4 + 1;
    ASSERT_EQ(body[wage_share], 80);
    // The later byte goes first. Cutting the five bytes at the end of the common part before it
    // would move the wage share and make its offset wrong. The record ends up six bytes shorter in
    // all.
    body.erase(body.begin() + long(wage_share));
    body.erase(body.begin() + long(record + common.bytes.size() - 5), body.begin() + long(record + common.bytes.size()));
    {
        FILE_STREAM out;
        ASSERT_TRUE(out.open(folder, FILE_NAME("transfer_man"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, 2, 0));
        ASSERT_TRUE(out.write_bytes(body.data(), int32_t(body.size())));
        ASSERT_TRUE(out.close());
    }
    ASSERT_TRUE(market.load(folder));
    ASSERT_EQ(offers.get_count(), 2);
    // The offers must be fetched from the table again: after the load it holds newly read objects,
    // and the pointers used to fill it may no longer be followed.
    const auto *old = dynamic_cast<const LOAN_OFFER *>(offers.get(0));
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->loan_length, 32);
    EXPECT_EQ(old->future_fee, 200000);
    EXPECT_EQ(old->loan_flags, 7);
    // The wage share isn't in the older record, so it reads as 0 and not as the 80 that was saved.
    EXPECT_EQ(old->wage_share, 0);
    const auto *next = dynamic_cast<const TRIAL_OFFER *>(offers.get(1));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->trial_weeks, 9);
    EXPECT_EQ(next->get_offer_id(), 1);
    market.clear_transfer_data();
}

// Each case puts 5 in one field that belongs to the kind alone. After a copy from a full transfer
// the 5 must still be there, and after a copy from the same kind it must have arrived in a fresh
// offer. The draft is the exception: its group stays behind even between two drafts.
TEST_F(OfferKinds, ACopyTakesAKindsOwnTermsOnlyFromAnOfferOfTheSameKind)
{
    FULL_TRANSFER_OFFER full;
    full.set_fee(999);
    full.league_games_fee = 5;
    LOAN_OFFER loan_terms;
    loan_terms.loan_length = 2048;
    loan_terms.future_fee = 70000;
    loan_terms.loan_flags = 1;
    loan_terms.wage_share = 30;
    loan_terms.set_fee(1234);

    const struct {
        uint8_t kind;
        // Whether an offer of the same kind hands its own terms on.
        bool copies_terms;
        // The casts in both functions are unchecked, so the kind in a row must be the one whose
        // class its functions name.
        std::function<void(TRANSFER_OFFER &)> mark;
        std::function<bool(const TRANSFER_OFFER &)> marked;
    } cases[] = {
        {offer_kinds::loan, true, [](TRANSFER_OFFER &o) { static_cast<LOAN_OFFER &>(o).future_fee = 5; },
         [](const TRANSFER_OFFER &o) { return static_cast<const LOAN_OFFER &>(o).future_fee == 5; }},
        {offer_kinds::trial, true, [](TRANSFER_OFFER &o) { static_cast<TRIAL_OFFER &>(o).trial_weeks = 5; },
         [](const TRANSFER_OFFER &o) { return static_cast<const TRIAL_OFFER &>(o).trial_weeks == 5; }},
        {offer_kinds::first_option, true, [](TRANSFER_OFFER &o) { static_cast<FIRST_OPTION_OFFER &>(o).option_price = 5; },
         [](const TRANSFER_OFFER &o) { return static_cast<const FIRST_OPTION_OFFER &>(o).option_price == 5; }},
        {offer_kinds::coown, true, [](TRANSFER_OFFER &o) { static_cast<COOWN_OFFER &>(o).buyout_fee = 5; },
         [](const TRANSFER_OFFER &o) { return static_cast<const COOWN_OFFER &>(o).buyout_fee == 5; }},
        {offer_kinds::enquiry, true, [](TRANSFER_OFFER &o) { static_cast<ENQUIRY_OFFER &>(o).offered_to_clubs = 5; },
         [](const TRANSFER_OFFER &o) { return static_cast<const ENQUIRY_OFFER &>(o).offered_to_clubs == 5; }},
        {offer_kinds::draft, false, [](TRANSFER_OFFER &o) { static_cast<DRAFT_OFFER &>(o).draft_group = 5; },
         [](const TRANSFER_OFFER &o) { return static_cast<const DRAFT_OFFER &>(o).draft_group == 5; }},
    };
    for (const auto &c : cases) {
        // From a full transfer only the common part comes across.
        std::unique_ptr<TRANSFER_OFFER> offer(create_transfer_offer(c.kind));
        // Marked before the copy, so that a copy which cleared or overwrote the kind's own field
        // would be noticed.
        c.mark(*offer);
        offer->copy_values(full);
        EXPECT_EQ(offer->get_fee(), 999) << int(c.kind);
        EXPECT_TRUE(c.marked(*offer)) << int(c.kind);
        // From its own kind the terms come too.
        std::unique_ptr<TRANSFER_OFFER> other(create_transfer_offer(c.kind));
        c.mark(*other);
        std::unique_ptr<TRANSFER_OFFER> copy(create_transfer_offer(c.kind));
        copy->copy_values(*other);
        // The target is newly created and unmarked, so a 5 can only have come from the other
        // offer. The draft's row relies on a new draft's group not being 5 already.
        EXPECT_EQ(c.marked(*copy), c.copies_terms) << int(c.kind);
    }

    LOAN_OFFER loan;
    loan.copy_values(loan_terms);
    EXPECT_EQ(loan.get_fee(), 1234);
    EXPECT_EQ(loan.loan_length, 2048);
    EXPECT_EQ(loan.future_fee, 70000);
    EXPECT_EQ(loan.loan_flags, 1);
    EXPECT_EQ(loan.wage_share, 30);
}

// To the selling club the offer is worth 3,000,000 + 2 * 1,000,000 = 5,000,000, and to the buying
// club just the fee of 1,000,000.
TEST_F(OfferKinds, AFirstOptionIsWorthItsPriceAndTwiceItsFeeAndRecordsTheOption)
{
    FIRST_OPTION_OFFER option;
    option.set_person(world->add_player(0));
    option.set_buying_team(world->teams[1]);
    option.set_fee(1000000);
    option.option_price = 3000000;
    option.option_years = 3;
    EXPECT_EQ(option.get_value_of_offer_to_selling_team(false), 5000000);
    EXPECT_EQ(option.get_value_of_offer_to_buying_team(true), 1000000);
    // 2,000,000,000 + 2 * 100,000,000 is 2,200,000,000, more than a signed 32-bit number holds.
    // The sum must stop at the largest value and not wrap round to a negative worth.
    option.option_price = 2000000000;
    option.set_fee(100000000);
    EXPECT_EQ(option.get_value_of_offer_to_selling_team(false), INT32_MAX);
    option.option_price = 3000000;
    option.set_fee(1000000);

    std::unique_ptr<PLAYER_FIRST_OPTION_INFO> info(option.build_first_option_info());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->get_person_index(), option.get_person()->get_index());
    EXPECT_EQ(info->option_club.get(), world->clubs[1]);
    // The record keeps the price of the option, not the fee paid for having it.
    EXPECT_EQ(info->option_fee, 3000000);
    EXPECT_EQ(info->expiry_date.get_year(), 2005);
}

TEST_F(OfferKinds, ADraftPickWritesItsOwnFieldsFirstAndIsSignedAsItIsMade)
{
    DRAFT_OFFER draft;
    draft.set_person(world->add_player(0));
    draft.set_buying_team(world->teams[2]);
    draft.set_offer_id(11);
    draft.set_job(1);
    // Without the draft's competition there is no contract to sign.
    EXPECT_EQ(draft.build_contract_offer(), nullptr);

    draft.draft_comp = league();
    draft.draft_group = 1;
    BYTE_STREAM common;
    ASSERT_TRUE(draft.TRANSFER_OFFER::write(common));
    BYTE_STREAM stream;
    ASSERT_TRUE(draft.write(stream));
    // The competition's number takes two bytes, low byte first, then comes the group in one byte,
    // and the common part follows. This is the reverse of the order the other kinds use.
    BYTES expected = {index(league()), 0x00, 1};
    expected.insert(expected.end(), common.bytes.begin(), common.bytes.end());
    EXPECT_EQ(stream.bytes, expected);
    DRAFT_OFFER back;
    ASSERT_TRUE(back.read(stream));
    EXPECT_EQ(back.draft_comp, league());
    EXPECT_EQ(back.draft_group, 1);
    EXPECT_EQ(back.get_person(), draft.get_person());
    EXPECT_EQ(back.get_offer_id(), 11);

    // Built from the offer that was read back, so the club, the number and the competition in the
    // contract must all have come through the stream. The contract offer is already accepted,
    // where those of a loan or a trial start open.
    std::unique_ptr<CONTRACT_OFFER> offer(back.build_contract_offer());
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->get_state(), contract_offer_states::accepted);
    EXPECT_EQ(offer->get_transfer_offer_number(), 11);
    const auto *contract = dynamic_cast<const LEAGUE_CONTRACT *>(offer->get_contract());
    ASSERT_NE(contract, nullptr);
    EXPECT_EQ(contract->get_allocated_club(), world->clubs[2]);
    EXPECT_EQ(contract->league_spare, 0);

    // A stored reference that names no competition reads as none, and no contract follows.
    BYTES none = expected;
    // Two FF bytes are the number that stands for no competition. The offer read into still names
    // the league from before, so the null below shows that reading replaces the old reference and
    // doesn't just skip it.
    none[0] = 0xFF;
    none[1] = 0xFF;
    BYTE_STREAM unnamed(1, none);
    ASSERT_TRUE(back.read(unnamed));
    EXPECT_EQ(back.draft_comp, nullptr);
    EXPECT_EQ(back.build_contract_offer(), nullptr);
}

// Each list is a count byte followed by records of 10 bytes. Two players and three picks make 1 +
// 20 + 1 + 30 = 52 bytes. The credit of 300,000 is 0x000493E0, written E0 93 04 00.
TEST_F(OfferKinds, ALeagueSwapStreamsItsPlayersThenItsDraftPicks)
{
    LEAGUE_SWAP_OFFER swap;
    swap.set_person(world->add_player(0));
    swap.set_buying_team(world->teams[1]);
    ACTUAL_PLAYER *first = world->add_player(1);
    ACTUAL_PLAYER *second = world->add_player(1);
    swap.add_exchange(first);
    swap.add_exchange(second);
    swap.get_exchange(0)->value = 300000;
    swap.get_exchange(1)->contract_status = 2;
    for (uint8_t i = 0; i < 3; ++i) {
        auto *pick = new DRAFT_ALLOCATION_INFO;
        pick->draft_comp = league();
        pick->draft_kind = i % 2;
        pick->round = i;
        // Picks count from 0, as rounds do: a stored 4 is the fifth pick.
        pick->pick = int8_t(4 + i);
        pick->team = world->teams[1];
        // The list takes the pick over and deletes it with the offer.
        swap.get_draft_allocations()->add(pick);
    }
    EXPECT_EQ(swap.get_draft_allocation_count(), 3);

    const uint8_t comp = index(league());
    const uint8_t team = index(world->teams[1]);
    const BYTES expected = {
        2,                                                 // exchanged players
        0, 0xE0, 0x93, 0x04, 0x00, index(first), 0, 0, 0, 0, // no answer yet, 300,000 credited
        2, 0, 0, 0, 0, index(second), 0, 0, 0, 0,            // agreed, nothing credited
        3,                                                 // draft picks
        comp, 0, 0, 0, 4, 0, team, 0, 0, 0,                // Superdraft, first round, 5th pick
        comp, 0, 1, 1, 5, 0, team, 0, 0, 0,                // Waiver Draft, second round
        comp, 0, 0, 2, 6, 0, team, 0, 0, 0,
    };
    EXPECT_EQ(own_terms(swap), expected);

    BYTE_STREAM stream;
    ASSERT_TRUE(write_transfer_offer_entry(&swap, stream));
    const BYTES written = stream.bytes;
    TRANSFER_OFFER *read = nullptr;
    ASSERT_TRUE(read_transfer_offer_entry(read, stream));
    std::unique_ptr<TRANSFER_OFFER> back(read);
    ASSERT_EQ(back->get_exchange_count(), 2);
    EXPECT_EQ(back->get_exchange(0)->person, first);
    EXPECT_EQ(back->get_exchange(0)->value, 300000);
    EXPECT_EQ(back->get_exchange(1)->contract_status, 2);
    ASSERT_EQ(back->get_draft_allocation_count(), 3);
    EXPECT_EQ(back->get_draft_allocations()->get(1)->draft_kind, 1);
    EXPECT_EQ(back->get_draft_allocations()->get(2)->round, 2);
    EXPECT_EQ(own_terms(*back), expected);

    // A count byte above what a list holds comes from a damaged file: the read fails.
    const size_t tail = written.size() - expected.size();
    // The two places are the count bytes: the players' at the start of the swap's own terms, and
    // the picks' 21 bytes on, behind one count byte and two records of 10.
    for (const size_t at : {tail, tail + 1 + 2 * 10}) {
        BYTES damaged = written;
        damaged[at] = 200;
        BYTE_STREAM in(1, damaged);
        TRANSFER_OFFER *none = nullptr;
        EXPECT_FALSE(read_transfer_offer_entry(none, in)) << at;
        // A failed read must leave the pointer null, so the caller has nothing to delete and no
        // half-read offer to use.
        EXPECT_EQ(none, nullptr);
    }

    // Neither list takes a 128th entry.
    for (int32_t i = 0; i < 200; ++i)
        swap.add_exchange(first);
    // The list already held two players, and the extra calls are ignored without harm. The same
    // player goes in again and again because adding doesn't check for repeats; that is left to
    // can_add_exchange.
    EXPECT_EQ(swap.get_exchange_count(), 127);
    auto &picks = *swap.get_draft_allocations();
    while (picks.get_count() < 127)
        picks.add(new DRAFT_ALLOCATION_INFO);
    auto *extra = new DRAFT_ALLOCATION_INFO;
    // A negative result means the full list didn't take the pick. It still belongs to the caller,
    // who has to delete it.
    EXPECT_LT(picks.add(extra), 0);
    delete extra;
}

// A list is replaced when the source's kind has such a list, even an empty one, and is otherwise
// left alone. The picks therefore outlive the copies from a plain offer and from a full transfer.
TEST_F(OfferKinds, ALeagueSwapCopiesListsOnlyFromAnOfferThatHasThem)
{
    LEAGUE_SWAP_OFFER swap;
    ACTUAL_PLAYER *given = world->add_player(1);
    swap.add_exchange(given);
    swap.get_draft_allocations()->add(new DRAFT_ALLOCATION_INFO);

    TRANSFER_OFFER plain;
    plain.set_fee(500);
    swap.copy_values(plain);
    EXPECT_EQ(swap.get_fee(), 500);
    EXPECT_EQ(swap.get_exchange_count(), 1);
    EXPECT_EQ(swap.get_draft_allocation_count(), 1);

    // A full transfer has players but no picks.
    FULL_TRANSFER_OFFER full;
    full.add_exchange(world->add_player(1));
    full.add_exchange(world->add_player(1));
    swap.copy_values(full);
    EXPECT_EQ(swap.get_exchange_count(), 2);
    EXPECT_EQ(swap.get_draft_allocation_count(), 1);

    // From another swap, copies of its picks: each offer deletes its own.
    LEAGUE_SWAP_OFFER other;
    for (uint8_t round = 0; round < 2; ++round) {
        auto *pick = new DRAFT_ALLOCATION_INFO;
        pick->round = round;
        other.get_draft_allocations()->add(pick);
    }
    swap.copy_values(other);
    // The other swap has a players' list with nothing in it, so the two players copied from the
    // full transfer are gone.
    EXPECT_EQ(swap.get_exchange_count(), 0);
    ASSERT_EQ(swap.get_draft_allocation_count(), 2);
    // Shared pointers here would have both swaps delete the same pick at the end of the test.
    EXPECT_NE(swap.get_draft_allocations()->get(1), other.get_draft_allocations()->get(1));
    EXPECT_EQ(swap.get_draft_allocations()->get(1)->round, 1);
}

TEST_F(OfferKinds, ALeagueSwapTakesAPlayerOnceAndOnlyForAContractedPerson)
{
    LEAGUE_SWAP_OFFER swap;
    swap.set_buying_team(world->teams[1]);
    ACTUAL_PLAYER *given = world->add_player(1);
    given->get_main_contract()->weekly_wage = 1800;
    // The offer's person has no club contract: no one can be given for him.
    swap.set_person(PERSON::as_actual_player(create_person(person_kinds::actual_player)));
    // This person is created outside the world's tables, so the test must delete him itself; the
    // swap merely points at him. The swap gets another person before he is deleted, while he is
    // still needed for the wage check at the end.
    std::unique_ptr<PERSON> free_agent(swap.get_person());
    EXPECT_FALSE(swap.can_add_exchange(given));

    swap.set_person(world->add_player(0));
    EXPECT_FALSE(swap.can_add_exchange(nullptr));
    EXPECT_TRUE(swap.can_add_exchange(given));
    swap.add_exchange(given);
    // The player is refused because he is in the list already; nothing else has changed since the
    // answer was yes.
    EXPECT_FALSE(swap.can_add_exchange(given));
    EXPECT_TRUE(swap.involves_person(given));

    // Wages are those of each person's own club contract.
    EXPECT_EQ(swap.get_wage_at(given), 1800);
    EXPECT_EQ(swap.get_wage_at(free_agent.get()), 0);
}

// A player given in a registered offer carries its number in his own list. Taking him out of the
// swap must drop that number too, or he would go on pointing at an offer he has no part in.
TEST_F(OfferKinds, APlayerLeavingARegisteredSwapLeavesItsNumberBehind)
{
    auto *swap = new LEAGUE_SWAP_OFFER;
    swap->set_person(world->add_player(0));
    swap->set_buying_team(world->teams[1]);
    ACTUAL_PLAYER *given = world->add_player(1);
    swap->add_exchange(given);
    swap->set_offer_id(0);
    market.get_offers().add(swap);
    given->add_transfer_offer(0);
    ASSERT_EQ(given->get_transfer_offer_count(), 1);
    // The swap has one player, so place 1 is past the end: the call reports failure and leaves the
    // list as it is.
    EXPECT_FALSE(swap->remove_exchange(1));
    EXPECT_TRUE(swap->remove_exchange(0));
    EXPECT_EQ(swap->get_exchange_count(), 0);
    EXPECT_EQ(given->get_transfer_offer_count(), 0);
    market.clear_transfer_data();
}
