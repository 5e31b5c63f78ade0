// The market's file "transfer_man": its layout, a market saved, loaded and saved again,
// files of the older version, and damaged files.
#include "managers/transfers/transfer_manager.h"

#include "../../foundation/file_fixture.h"
#include "market_world.h"
#include "report_capture.h"

#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "managers/transfers/full_transfer_offer.h"
#include "managers/transfers/transfer_offer_kinds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

using market_world::MARKET_WORLD;

namespace {

using BYTES = std::vector<uint8_t>;

// Appends the low `width` bytes of the value, least significant first. 2002 in two bytes becomes
// D2 07, and through the unsigned cast -1 in two bytes becomes FF FF.
void put(BYTES &bytes, int64_t value, int32_t width)
{
    for (int32_t i = 0; i < width; ++i)
        bytes.push_back(uint8_t(uint64_t(value) >> (8 * i)));
}

// The file of an empty market whose last day is 1 July 2002, up to its work permits.
BYTES empty_head()
{
    // The order and widths fix the offsets DamagedFilesFailTheLoad cuts at: the offer count starts
    // at 4+4+1+4+1 = 14, the ring at 22, and with 60 slots of two bytes today's offers start at
    // 142 and the decisions at 154. A field added or widened here moves them all.
    BYTES bytes;
    put(bytes, 1, 4);                  // next serial
    // Days count from 0, so 181 is 1 July of a year without a leap day. It must match the last day
    // the fixture's constructor sets.
    put(bytes, 181, 2);                // last day
    put(bytes, 2002, 2);
    put(bytes, 0, 1);                  // ring position
    put(bytes, 0, 4);                  // next of today's offers
    put(bytes, 0, 1);                  // future list unsorted
    put(bytes, 0, 4);                  // offers
    put(bytes, 0, 4);                  // counter-offers
    // An empty slot is only its two-byte count, with no offer numbers behind it.
    for (int32_t slot = 0; slot < TRANSFER_MANAGER::ring_size; ++slot)
        put(bytes, 0, 2);
    put(bytes, 0, 4);                  // today's offers
    put(bytes, 0, 4);                  // past transfers
    put(bytes, 0, 4);                  // future transfers
    put(bytes, 0, 2);                  // decisions
    put(bytes, 0, 1);                  // drafts
    // Work permits and instalments are left to the caller, so a test can put its own permits here
    // and then close the body with the instalment count.
    return bytes;
}

// The program folder is the test's own: the run folder the market saves into goes with it.
class TransferFile : public FILE_FIXTURE
{
protected:
    // One world serves the whole suite, so players added by one test are still there in the next.
    // Tests must not rely on a fixed number of persons.
    static void SetUpTestSuite() { world = new MARKET_WORLD; }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    // Puts the shared world back to 1 July (months count from 0) and gives the new market the
    // matching last day. The captured reports are cleared last, so a test counts only those it
    // causes itself.
    TransferFile()
    {
        world->set_date(1, 6);
        market.run_setup();
        market.set_last_day(QV_SHORT_DATE(181, 2002));
        clear_captured_reports();
    }
    // The run folder is found once the program folder is the test's.
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        folder = FOLDER(FOLDER::temporary_folder);
    }

    // The body of the saved file without its stream header, so comparisons say nothing about the
    // header. A file that is missing or no longer than the header gives an empty body.
    BYTES saved() const
    {
        std::ifstream in(folder.build_path(FILE_NAME("transfer_man"), FILE_TYPE(".dat")).get_text(), std::ios::binary);
        const BYTES bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return bytes.size() > size_t(FILE_STREAM::header_size) ? BYTES(bytes.begin() + FILE_STREAM::header_size, bytes.end())
                                                               : BYTES();
    }
    // Puts a handmade body behind a real stream header, so that load gets as far as the body.
    // Version 2 has instalments at the end, version 1 has none. A failed ASSERT leaves only this
    // function; the calling test runs on.
    void write(const BYTES &body, int16_t version = 2) const
    {
        FILE_STREAM file;
        ASSERT_TRUE(file.open(folder, FILE_NAME("transfer_man"), FILE_TYPE(".dat"), FILE_STREAM::write_binary,
                              version, 0));
        ASSERT_TRUE(body.empty() || file.write_bytes(body.data(), int32_t(body.size())));
        ASSERT_TRUE(file.close());
    }
    // Registers a bid for another player of club 0 at each call. Two bids by one team thus get
    // numbers of their own, where a second bid for the same person would take over the first's
    // number. A refused offer would give -1.
    TRANSFER_OFFER *bid(int32_t team)
    {
        auto *offer = new FULL_TRANSFER_OFFER;
        offer->set_person(world->add_player(0));
        offer->set_buying_team(world->teams[team]);
        offer->set_fee(250000);
        EXPECT_GE(market.add_transfer_offer(offer, true), 0);
        return offer;
    }

    static MARKET_WORLD *world;
    TRANSFER_MANAGER market;
    FOLDER folder;
};

MARKET_WORLD *TransferFile::world = nullptr;

TEST_F(TransferFile, AnEmptyMarketWritesItsCountersAndEmptyLists)
{
    ASSERT_TRUE(market.save(folder));
    // The whole body is compared, so a field added, dropped or reordered in save shows up here
    // even if load was changed to match.
    BYTES expected = empty_head();
    put(expected, 0, 4); // work permits
    put(expected, 0, 2); // instalments
    EXPECT_EQ(saved(), expected);
    ASSERT_TRUE(market.load(folder));
    EXPECT_EQ(market.get_offers().get_count(), 0);
    EXPECT_EQ(market.get_last_day().get_day_of_year(), 181);
}

TEST_F(TransferFile, ASavedMarketLoadsAndSavesAgainToTheSameBytes)
{
    // The three bids get the numbers 0, 1 and 2, which are also their places in the offer table.
    TRANSFER_OFFER *first = bid(2);
    TRANSFER_OFFER *gone = bid(2);
    TRANSFER_OFFER *third = bid(3);
    // Due today, then removed: its ring slot keeps its number and today's entry is empty.
    market.schedule_offer(gone, world->database.get_current_date());
    // Three days ahead, so it must not join today's list; the count of 1 below is the other offer
    // alone.
    market.schedule_offer(third, world->database.get_current_date().add_days(3));
    ASSERT_EQ(market.get_todays_offers().get_count(), 1);
    gone->set_state(offer_states::withdrawn);
    // Removal leaves an empty place at number 1 instead of closing the gap, so the third offer
    // keeps number 2.
    market.remove_offer(gone);
    market.get_future_transfers().add(new FUTURE_TRANSFER{QV_SHORT_DATE(200, 2002), third->get_offer_id()});
    market.get_work_permit_decisions().add(
        new WORK_PERMIT_DECISION_DATE{1100, 190, 2002, first->get_person(), world->clubs[2]});
    // This decision belongs to a nation and the one before it to a club, so the file has to tell
    // the two kinds of team apart.
    market.get_work_permit_decisions().add(
        new WORK_PERMIT_DECISION_DATE{1100, 191, 2002, third->get_person(), world->nations[1]});
    auto *permit = new WORK_PERMIT;
    permit->person_index = first->get_person()->get_index();
    permit->matches_played = 6;
    permit->matches_missed = 2;
    permit->year = 2001;
    permit->nation = world->nations[1];
    market.add_work_permit(permit, first->get_person());
    PENDING_INSTALLMENT instalment{40000, world->clubs[2], world->clubs[0], 5, third->get_person()->get_index()};
    linked_list_append(market.get_instalments(), &instalment, true);
    ASSERT_TRUE(market.save(folder));
    const BYTES before = saved();

    // The market still holds all it has just saved, so the exact counts below also show that load
    // replaces the old contents and does not add to them.
    ASSERT_TRUE(market.load(folder));
    ASSERT_EQ(market.get_offers().get_count(), 3);
    EXPECT_EQ(market.get_offers().get(0)->get_offer_id(), 0);
    EXPECT_EQ(market.get_offers().get(1), nullptr);
    EXPECT_EQ(market.get_offers().get(2)->get_buying_team(), world->teams[3]);
    ASSERT_EQ(market.get_todays_offers().get_count(), 1);
    EXPECT_EQ(market.get_todays_offers().get(0), nullptr);
    // The slot still lists number 1 although that offer is gone, while today's entry for it is
    // null.
    EXPECT_EQ(market.get_ring_slot(market.get_ring_position()).count, 1);
    EXPECT_EQ(*market.get_ring_slot(market.get_ring_position()).first->value, 1);
    ASSERT_EQ(market.get_work_permit_decisions().get_count(), 2);
    EXPECT_EQ(market.get_work_permit_decisions().get(1)->team, world->nations[1]);
    ASSERT_EQ(market.get_work_permits().get_count(), 1);
    // 6 matches played of 6 + 2 gives 75 per cent.
    EXPECT_EQ(market.get_work_permits().get(0)->get_played_percentage(), 75);
    EXPECT_EQ(market.get_work_permits().get(0)->nation, world->nations[1]);
    ASSERT_EQ(market.get_instalments().count, 1);
    EXPECT_EQ(*market.get_instalments().first->value, instalment);
    // The second save covers what has no check of its own above, such as the future transfer and
    // the third offer's scheduled day.
    ASSERT_TRUE(market.save(folder));
    EXPECT_EQ(saved(), before);

    // Written by the older version, the file has no instalments.
    BYTES old = before;
    // Cuts the two-byte count and the single 17-byte instalment off the end. This holds only while
    // instalments come last and the test adds exactly one.
    old.resize(old.size() - 2 - 17);
    write(old, 1);
    ASSERT_TRUE(market.load(folder));
    // The instalment from the load before must be gone too, though this file says nothing about
    // instalments.
    EXPECT_EQ(market.get_instalments().count, 0);
    EXPECT_EQ(market.get_work_permits().get_count(), 1);
    market.clear_transfer_data();
}

TEST_F(TransferFile, CounterOffersOfEveryKindAreReadBack)
{
    // Each counter-offer carries the number of the offer it answers, which is not its place
    // in the list: it sits at that offer's counter slot.
    auto &counters = market.get_negotiation_offers();
    for (const uint8_t kind : {offer_kinds::draft, offer_kinds::league_swap, offer_kinds::loan}) {
        TRANSFER_OFFER *offer = create_transfer_offer(kind);
        // The count is read before the add, so the offers get numbers 40, 39 and 38 at slots 0, 1
        // and 2. Placed by number, they would all fall outside a list of three.
        offer->set_offer_id(40 - counters.get_count());
        offer->set_counter_slot(counters.get_count());
        counters.add(offer);
    }
    ASSERT_TRUE(market.save(folder));
    const BYTES before = saved();
    ASSERT_TRUE(market.load(folder));
    ASSERT_EQ(counters.get_count(), 3);
    EXPECT_EQ(counters.get(0)->get_kind(), offer_kinds::draft);
    EXPECT_EQ(counters.get(1)->get_kind(), offer_kinds::league_swap);
    EXPECT_EQ(counters.get(2)->get_kind(), offer_kinds::loan);
    EXPECT_EQ(counters.get(2)->get_offer_id(), 38);
    ASSERT_TRUE(market.save(folder));
    EXPECT_EQ(saved(), before);
    market.clear_transfer_data();
}

TEST_F(TransferFile, AGameInTheMiddleOfTalksLoadsWithItsCounterOffers)
{
    // The second bid's answer is the first counter-offer: number 1 at slot 0 of a list of one.
    bid(2);
    TRANSFER_OFFER *answered = bid(2);
    auto *counter = new FULL_TRANSFER_OFFER;
    counter->copy_values(*answered);
    // The result is the number of the offer answered, 1, and not the counter-offer's slot, which
    // is 0.
    ASSERT_EQ(market.add_negotiation_offer(answered, counter), 1);
    ASSERT_EQ(answered->get_counter_slot(), 0);
    ASSERT_TRUE(market.save(folder));
    const BYTES before = saved();
    ASSERT_TRUE(market.load(folder));
    const TRANSFER_OFFER *loaded = market.get_transfer_offer(1);
    ASSERT_NE(loaded, nullptr);
    // The way to an answer runs from the offer, through its counter slot, into the list of
    // counter-offers.
    const TRANSFER_OFFER *answer = market.get_negotiation_offer(loaded->get_counter_slot());
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->get_offer_id(), 1);
    EXPECT_EQ(answer->get_fee(), 250000);
    ASSERT_TRUE(market.save(folder));
    EXPECT_EQ(saved(), before);
    market.clear_transfer_data();
}

TEST_F(TransferFile, PermitsAreSortedAndThoseOfNobodyDropped)
{
    const int32_t a = world->add_player(0)->get_index();
    const int32_t b = world->add_player(0)->get_index();
    BYTES body = empty_head();
    put(body, 3, 4);
    // Twelve bytes for each permit, written in the wrong order and with an index that belongs to
    // nobody in the middle. Three go in and two come out, lowest index first.
    for (const int32_t index : {b, 99999, a}) {
        put(body, index, 4);
        put(body, index == a ? 1 : 2, 2);
        put(body, 0, 2);
        put(body, 2002, 2);
        put(body, -1, 2);
    }
    // No instalments. A version 2 body needs this count even when it is zero.
    put(body, 0, 2);
    write(body);
    ASSERT_TRUE(market.load(folder));
    ASSERT_EQ(market.get_work_permits().get_count(), 2);
    EXPECT_EQ(market.get_work_permits().get(0)->person_index, a);
    EXPECT_EQ(market.get_work_permits().get(1)->person_index, b);
}

TEST_F(TransferFile, DamagedFilesFailTheLoad)
{
    // An offer's number outside the table, or on a place already taken.
    TRANSFER_OFFER *first = bid(2);
    // The table has one place, number 0, so 5 lies outside it. Save writes the number as it is;
    // load is what refuses it.
    first->set_offer_id(5);
    ASSERT_TRUE(market.save(folder));
    EXPECT_FALSE(market.load(folder));
    TRANSFER_OFFER *one = bid(2);
    TRANSFER_OFFER *two = bid(2);
    two->set_offer_id(one->get_offer_id());
    ASSERT_TRUE(market.save(folder));
    // Changed only after the save, so the file keeps two offers with one number.
    two->set_offer_id(1);
    EXPECT_FALSE(market.load(folder));
    market.clear_transfer_data();

    // Each case keeps the first `cut` bytes of an empty market, which end just before one count,
    // and puts a count there that the rest of the file cannot fill.
    const struct
    {
        const char *what;
        int32_t cut;
        int64_t count;
        int32_t width;
    } counts[] = {
        {"offers", 14, INT32_MAX, 4},
        {"ring slot", 22, 30000, 2},
        {"today's offers", 142, 1 << 20, 4},
        {"decisions", 154, 1000, 2},
    };
    for (const auto &c : counts) {
        BYTES body = empty_head();
        body.resize(size_t(c.cut));
        put(body, c.count, c.width);
        // Forty zero bytes follow, so the file does not simply end at the count.
        body.resize(body.size() + 40, 0);
        write(body);
        EXPECT_FALSE(market.load(folder)) << c.what;
    }
    // A kind byte no offer has.
    BYTES body = empty_head();
    // Byte 14 is the low byte of the offer count, so the file now claims one offer. The byte put
    // in at 18, right behind the count, is read as its kind.
    body[14] = 1;
    body.insert(body.begin() + 18, 10);
    write(body);
    EXPECT_FALSE(market.load(folder));

    std::filesystem::remove(folder.build_path(FILE_NAME("transfer_man"), FILE_TYPE(".dat")).get_text());
    EXPECT_FALSE(market.load(folder));
    // Reports were last cleared in the constructor, so a total of 1 also shows that none of the
    // damaged files above gave this message. It belongs to a file that cannot be opened.
    EXPECT_EQ(count_captured_reports("TRANSFER_MANAGER::load() - cannot load save file"), 1);
    FOLDER gone(FOLDER::temporary_folder);
    ASSERT_TRUE(gone.create_subfolder("gone", true));
    // The folder object keeps its path while the folder itself is gone, so save has nowhere to
    // create the file.
    std::filesystem::remove_all(gone.get_path());
    EXPECT_FALSE(market.save(gone));
    EXPECT_EQ(count_captured_reports("TRANSFER_MANAGER::save() - cannot load save file"), 1);
}

} // namespace
