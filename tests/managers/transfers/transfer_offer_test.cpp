// The transfer offer: its stream form and the factory behind stored lists, its states and
// what the shortlists hear of them, the release-fee test, its value and its set-up.
#include "managers/transfers/transfer_offer.h"

#include "../../foundation/byte_stream.h"

#include "competitions/comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "foundation/cash.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/transfers/transfer_offer_kinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Counts what the shortlists are told.
class LISTENING_SHORTLISTS : public SHORTLIST_MAN
{
public:
    // Each call counts, whichever offer it concerns, so a test sets told back to 0 just before the
    // step it measures.
    void process_failed_transfer(TRANSFER_OFFER *offer) override { ++told; }
    int32_t told = 0;
};

// A real player whose band and values the test fixes.
class OFFERED_PLAYER : public ACTUAL_PLAYER
{
public:
    // A band of 0 is what makes the set-up refuse a person. The default of 2 lets him through to
    // the later checks.
    uint8_t get_player_band() const override { return band; }
    // The function is const, so the argument goes into a mutable field. That field starts as true,
    // and a false seen afterwards therefore proves both that the value was asked for and that it
    // was asked for uncapped.
    int32_t get_transfer_value(const TEAM_CONTAINER *club, bool capped, int32_t hint) const override
    {
        asked_capped = capped;
        return value;
    }
    // The fee value of 700,000 lies below the transfer value of 900,000 so that a test can tell
    // which of the two became the default fee.
    int32_t get_transfer_fee_value(const CLUB *holding, const CLUB *buying, uint16_t *reasons, uint8_t options,
                                   uint8_t youth) const override
    {
        return fee_value;
    }

    uint8_t band = 2;
    int32_t value = 900000;
    int32_t fee_value = 700000;
    mutable bool asked_capped = true;
};

// An offer whose add-ons the test sets, standing for the kinds that carry them.
class ADD_ON_OFFER : public TRANSFER_OFFER
{
public:
    // The first ten terms are pairs: the amount at an even index and its count or months at the
    // odd index after it. Tests rely on this and reach a count as terms[term + 1]. Counts are
    // narrowed to int8_t, so a value set here must lie between -128 and 127.
    int32_t get_league_games_fee() const override { return terms[0]; }
    int8_t get_league_games_count() const override { return int8_t(terms[1]); }
    int32_t get_international_games_fee() const override { return terms[2]; }
    int8_t get_international_games_count() const override { return int8_t(terms[3]); }
    int32_t get_fee_per_league_game() const override { return terms[4]; }
    int8_t get_paid_league_games() const override { return int8_t(terms[5]); }
    int32_t get_league_goals_fee() const override { return terms[6]; }
    int8_t get_league_goals_count() const override { return int8_t(terms[7]); }
    int32_t get_instalment_amount() const override { return terms[8]; }
    int8_t get_instalment_months() const override { return int8_t(terms[9]); }
    // From index 10 on the terms stand alone: promotion fee, extra amount and the two extra flags,
    // with no count beside them.
    int32_t get_promotion_fee() const override { return terms[10]; }
    int32_t get_extra_amount() const override { return terms[11]; }
    uint8_t get_extra_flag_a() const override { return uint8_t(terms[12]); }
    uint8_t get_extra_flag_b() const override { return uint8_t(terms[13]); }

    // All zero means an offer without add-ons, so a case needs to set only the term it is about.
    int32_t terms[14] = {};
};

// Holds a player and a buying team that live in the database tables, and a club with one team that
// can employ him. The player starts without a contract, so a test that needs a holding side must
// add one.
class TransferOffers : public testing::Test
{
protected:
    // Members are initialised before this body runs, so player and buyer already exist when they
    // are put in their tables. They need a place there because a stored offer names them by index
    // and reading it has to find the same objects again.
    TransferOffers()
    {
        club.get_teams().add(&first);
        database.get_table(table_ids::persons)->set_record(player, 0, true);
        database.get_table(table_ids::teams)->set_record(buyer, 0, true);
    }
    // The first team is declared after the club and is therefore destroyed before it. Emptying the
    // list here keeps the club from being destroyed while it still points to a dead team.
    ~TransferOffers() override { club.get_teams().clear(false, true); }

    // Declared first, so it is destroyed last, after the club and team that the tests tie to its
    // records.
    DATABASE database;
    LISTENING_SHORTLISTS shortlists;
    CLUB club;
    TEAM first{TEAM_BASE::first_team, &club, 1};
    OFFERED_PLAYER *player = new OFFERED_PLAYER;
    TEAM *buyer = new TEAM(TEAM_BASE::first_team, nullptr, 1);
};

// Every place of the common part, in order, for a version-2 record with no person and no
// team: no fit rating follows.
const std::vector<uint8_t> version_2_record = {
    0x02,                         // version
    0xFF, 0xFF, 0xFF, 0xFF, 0x00, // person: none, by index
    0x00, 0xFF, 0xFF, 0xFF, 0xFF, // team: mode 0, none
    0x40, 0x42, 0x0F, 0x00,       // fee 1,000,000
    0x01,                         // job
    0x07, 0x00, 0x00, 0x00,       // offer_id 7
    0x2A, 0x00, 0x00, 0x00,       // serial 42
    0x05,                         // state
    0xFF, 0xFF, 0xFF, 0xFF,       // counter_slot -1
    0x02,                         // contract_status
    0x00, 0x01, 0x04, 0x02,       // is_free_transfer, terms, transfer_date_type, approach
    0x03, 0x01,                   // rounds, urgent
    0x15, 0x64, 0x00, 0xD3, 0x07, // due_date: slot 21, day 100, 2003
    0x03,                         // resubmission
    0x6E, 0x00, 0xD3, 0x07,       // transfer_date: day 110, 2003
    0x01,                         // unsuitable
};

} // namespace

// A version-2 record ends at the unsuitable byte. Reading must fill in what it lacks, and writing
// must produce the current version, 4, with the older bytes unchanged in their places.
TEST_F(TransferOffers, AnOldRecordReadsWithoutItsRatingAndIsWrittenBackWhole)
{
    BYTE_STREAM in(1, version_2_record);
    TRANSFER_OFFER offer;
    // A stale rating is set on purpose: the 0 expected after the read shows that reading resets
    // the field, not merely that it skips it.
    offer.set_fit_rating(99);
    ASSERT_TRUE(offer.read(in));
    EXPECT_EQ(offer.get_fit_rating(), 0);
    // Numbers are stored with the low byte first: 40 42 0F 00 is 0x000F4240, which is 1,000,000.
    EXPECT_EQ(offer.get_fee(), 1000000);
    EXPECT_EQ(offer.get_offer_id(), 7);
    EXPECT_EQ(offer.get_serial(), 42);
    EXPECT_EQ(offer.get_state(), 5);
    EXPECT_EQ(offer.get_due_date().get_slot(), 21);
    EXPECT_EQ(offer.get_transfer_date().get_day_of_year(), 110);
    EXPECT_EQ(offer.get_unsuitable(), 1);

    BYTE_STREAM out;
    ASSERT_TRUE(offer.write(out));
    std::vector<uint8_t> expected = version_2_record;
    // The version byte is the one old byte that changes. The record then grows by five bytes, four
    // for the rating and one for the flag, all zero because the old record had neither.
    expected[0] = 0x04;
    expected.insert(expected.end(), {0x00, 0x00, 0x00, 0x00, // fit rating
                                     0x00});                 // deal loan taken
    EXPECT_EQ(out.bytes, expected);
}

TEST_F(TransferOffers, EveryKindComesBackFromItsStoredPlaceAsItsOwnClass)
{
    // Kinds run from 1 to 9; 0 marks an empty place, and 10 is already unknown.
    for (uint8_t kind = 1; kind <= 9; ++kind) {
        SCOPED_TRACE(int(kind));
        std::unique_ptr<TRANSFER_OFFER> offer(create_transfer_offer(kind));
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->get_kind(), kind);
        offer->set_person(player);
        offer->set_buying_team(buyer);
        offer->set_fee(250000 * kind);
        offer->set_offer_id(kind);
        // A negative rating checks that the sign survives the four stored bytes.
        offer->set_fit_rating(-10000);
        QV_DATE due;
        // The packed value holds the year from bit 17 up, the day in the nine bits from bit 8 and
        // the slot in the low byte: here 2004, day 31, slot 9.
        due.set_from_value((2004u << 17) | (31u << 8) | 9u);
        offer->set_due_date(due);

        BYTE_STREAM stream;
        ASSERT_TRUE(write_transfer_offer_entry(offer.get(), stream));
        // The bytes are copied before the read so that the later comparisons do not depend on what
        // reading does to the stream. An entry is the kind byte followed by the offer's own
        // record.
        const std::vector<uint8_t> written = stream.bytes;
        EXPECT_EQ(written[0], kind);
        TRANSFER_OFFER *read = nullptr;
        ASSERT_TRUE(read_transfer_offer_entry(read, stream));
        // The reader hands over a new object that the caller must delete, hence the unique_ptr.
        std::unique_ptr<TRANSFER_OFFER> back(read);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->get_kind(), kind);
        EXPECT_EQ(back->get_person(), player);
        EXPECT_EQ(back->get_buying_team(), buyer);
        EXPECT_EQ(back->get_fit_rating(), -10000);
        // Writing the offer again and comparing all the bytes also covers stored fields not
        // checked one by one above, such as the due date and the offer id.
        BYTE_STREAM again;
        ASSERT_TRUE(write_transfer_offer_entry(back.get(), again));
        EXPECT_EQ(again.bytes, written);
        // Cut short anywhere, the place fails to read and leaves nothing behind.
        for (size_t length = 0; length < written.size(); ++length) {
            // Lengths run from 0, where even the kind byte is missing, to one byte short of the
            // whole entry.
            BYTE_STREAM cut(1, std::vector<uint8_t>(written.begin(), written.begin() + long(length)));
            TRANSFER_OFFER *partial = nullptr;
            EXPECT_FALSE(read_transfer_offer_entry(partial, cut)) << length;
            EXPECT_EQ(partial, nullptr);
        }
    }
}

// An empty place is a successful read with no offer, while an unknown kind is a failure. Both
// leave the caller's pointer null, so the return value is what tells them apart.
TEST_F(TransferOffers, AnEmptyPlaceReadsAsNoneAndAnUnknownKindFailsTheRead)
{
    for (const uint8_t kind : {0, 10, 255}) {
        std::vector<uint8_t> place = {kind};
        place.insert(place.end(), version_2_record.begin(), version_2_record.end());
        BYTE_STREAM stream(1, place);
        TRANSFER_OFFER plain;
        // The pointer starts out non-null, so a null afterwards shows that the reader cleared it,
        // on failure too. It points to an object on the stack, which the reader must not delete.
        TRANSFER_OFFER *read = &plain;
        EXPECT_EQ(read_transfer_offer_entry(read, stream), kind == 0) << int(kind);
        EXPECT_EQ(read, nullptr);
    }
    BYTE_STREAM empty;
    // A missing offer is written as the single byte 0, the same byte that reads back as none.
    EXPECT_TRUE(write_transfer_offer_entry(nullptr, empty));
    EXPECT_EQ(empty.bytes, std::vector<uint8_t>{0});
    EXPECT_EQ(create_transfer_offer(0), nullptr);
    EXPECT_EQ(create_transfer_offer(10), nullptr);
}

// Moving an open offer to 2, 3 or 15 is reported, but an offer that is already closed is not
// reported again by these states. State 16 is reported each time, even from 16 to 16.
TEST_F(TransferOffers, TheShortlistsHearOfAFailedMoveOnceAndOfEveryCancellation)
{
    const struct
    {
        uint8_t from;
        uint8_t to;
        int32_t told;
    } cases[] = {
        {0, 15, 1}, {0, 2, 1}, {5, 3, 1}, {2, 15, 0}, {3, 2, 0}, {15, 3, 0}, {20, 15, 0},
        {0, 16, 1}, {2, 16, 1}, {16, 16, 1}, {20, 16, 1}, {0, 5, 0}, {5, 19, 0}, {19, 20, 0},
    };
    for (const auto &c : cases) {
        TRANSFER_OFFER offer;
        offer.set_state(c.from);
        // Reaching the starting state may itself have been reported, as with 16, so the count is
        // cleared between the two changes.
        shortlists.told = 0;
        offer.set_state(c.to);
        EXPECT_EQ(shortlists.told, c.told) << int(c.from) << " to " << int(c.to);
        EXPECT_EQ(offer.get_state(), c.to);
    }
    // Walks the states from 0 to 20, each on a new offer, so no result depends on an earlier
    // state. State 19 is still open although 20 is closed.
    for (uint8_t state = 0; state <= 20; ++state) {
        TRANSFER_OFFER offer;
        offer.set_state(state);
        const bool closed = state == 2 || state == 3 || state == 4 || state == 15 || state == 16 || state == 20;
        EXPECT_EQ(offer.is_closed(), closed) << int(state);
    }
}

TEST_F(TransferOffers, OnlyCashNowMeetsAReleaseFee)
{
    // The currency is set first because the rounding cases depend on amounts in a known currency,
    // whatever was in force before.
    CASH::set_currency(0);
    // The rounding cases fit a step of 100,000: 1,960,000 and 2,040,000 both become 2,000,000 and
    // match, while 1,940,000 becomes 1,900,000 and falls short.
    const struct
    {
        const char *what;
        int32_t fee;
        int32_t release_fee;
        uint8_t date_type;
        // Index into the add-on terms, or -1 for an offer without any.
        int32_t term;
        int32_t value;
        bool matches;
    } cases[] = {
        {"equal", 2000000, 2000000, 1, -1, 0, true},
        {"equal once both are rounded", 1960000, 2040000, 1, -1, 0, true},
        {"below once rounded", 1940000, 2000000, 1, -1, 0, false},
        {"above", 3000000, 2000000, 2, -1, 0, true},
        {"end of the buyer's season", 3000000, 2000000, 4, -1, 0, false},
        {"end of the holder's season", 3000000, 2000000, 32, -1, 0, false},
        {"instalments", 3000000, 2000000, 1, 9, 1, false},
        {"an extra amount", 3000000, 2000000, 1, 11, 1, false},
        {"extra flag a", 3000000, 2000000, 1, 12, 1, false},
        {"extra flag b", 3000000, 2000000, 1, 13, 1, false},
        {"a league-games add-on does not count", 3000000, 2000000, 1, 0, 500000, true},
    };
    for (const auto &c : cases) {
        ADD_ON_OFFER offer;
        offer.set_fee(c.fee);
        offer.set_transfer_date_type(c.date_type);
        // Without this test a term of -1 would write in front of the array.
        if (c.term >= 0)
            offer.terms[c.term] = c.value;
        EXPECT_EQ(offer.matches_release_fee(c.release_fee), c.matches) << c.what;
    }
    // Without a market no fee binds the holding club.
    TRANSFER_OFFER offer;
    EXPECT_FALSE(offer.meets_release_fee());
}

TEST_F(TransferOffers, TheTotalValueAddsEachAddOnThatIsPaidFor)
{
    const struct
    {
        const char *what;
        // Index of the amount; its count goes into the next place. The first case uses 0 with an
        // amount of 0, which adds nothing.
        int32_t term;
        int32_t amount;
        int32_t count;
        // Most add-ons add their amount once, if their count is above zero: 300 for 10 league
        // games gives 1,300, not 4,000. The fee per league game is multiplied instead: 1,000 + 20
        // x 30 = 1,600.
        int32_t total;
    } cases[] = {
        {"the fee alone", 0, 0, 0, 1000},
        {"league games", 0, 300, 10, 1300},
        {"league games never played", 0, 300, 0, 1000},
        {"internationals", 2, 200, 5, 1200},
        {"per league game", 4, 20, 30, 1600},
        {"league goals", 6, 50, 0, 1000},
        {"instalments", 8, 400, 12, 1400},
        {"instalments without months", 8, 400, -1, 1000},
    };
    for (const auto &c : cases) {
        ADD_ON_OFFER offer;
        offer.set_fee(1000);
        offer.terms[c.term] = c.amount;
        offer.terms[c.term + 1] = c.count;
        EXPECT_EQ(offer.get_total_value(), c.total) << c.what;
    }
    ADD_ON_OFFER promoted;
    promoted.set_fee(1000);
    // The promotion fee has no count to switch it on, so even an amount of 1 is added.
    promoted.terms[10] = 1;
    EXPECT_EQ(promoted.get_total_value(), 1001);
    // A sum past the largest amount stays the largest amount.
    ADD_ON_OFFER huge;
    // The per-game part alone is 2,000,000,000 x 100, far beyond 32 bits. A sum that wrapped round
    // would give a small or negative value instead of the ceiling.
    huge.set_fee(2000000000);
    huge.terms[4] = 2000000000;
    huge.terms[5] = 100;
    EXPECT_EQ(huge.get_total_value(), INT32_MAX);
}

TEST_F(TransferOffers, SetUpFindsTheDefaultFeeAndJudgesThePerson)
{
    auto *contract = new FULL_CONTRACT;
    contract->set_employer(&club);
    player->add_contract(contract);

    TRANSFER_OFFER offer;
    // A fee of -1 asks the set-up to find one. The call returns false because the player has no
    // grievance, yet the person, team and fee are stored and the offer is marked unsuitable.
    EXPECT_FALSE(offer.setup(player, buyer, -1));
    EXPECT_EQ(offer.get_fee(), 700000) << "the smaller of his value and the fee value";
    EXPECT_FALSE(player->asked_capped) << "his value is not cut to a release clause";
    EXPECT_EQ(offer.get_person(), player);
    EXPECT_EQ(offer.get_buying_team(), buyer);
    EXPECT_EQ(offer.get_unsuitable(), 1);

    // A league whose body holds its players' contracts takes no fee.
    COMP league;
    league.set_transfer_flags(comp_flags::league_contracts);
    buyer->set_division(&league);
    TRANSFER_OFFER in_league;
    // The return value is left aside, since the fee is the point here: -1 gave 700,000 above and
    // gives 0 with this division.
    in_league.setup(player, buyer, -1);
    EXPECT_EQ(in_league.get_fee(), 0);
    // The division is a local object and the buyer outlives it, so the link is cut before the test
    // ends. It also keeps the league rule out of the cases that follow.
    buyer->set_division(nullptr);

    // A player aggrieved over his pay is suitable, and a fee given is kept.
    for (const uint32_t grievance : {0x00000002u, 0x04000000u}) {
        // The assignment replaces the previous reason, so each of the two bits is shown to be
        // enough by itself.
        contract->happiness_reasons = grievance;
        TRANSFER_OFFER aggrieved;
        EXPECT_TRUE(aggrieved.setup(player, buyer, 1234));
        EXPECT_EQ(aggrieved.get_fee(), 1234);
        EXPECT_EQ(aggrieved.get_unsuitable(), 0);
    }
    // A person of no interest to the market is refused whatever his contract says.
    player->band = 0;
    // The last grievance is still in his contract, so nothing but the band can cause this refusal.
    // The offer keeps its fee of 5 and is not marked unsuitable: a false return and that mark are
    // separate results.
    TRANSFER_OFFER refused;
    EXPECT_FALSE(refused.setup(player, buyer, 5));
    EXPECT_EQ(refused.get_fee(), 5);
    EXPECT_EQ(refused.get_unsuitable(), 0);
    // Staff have no transfer value.
    ACTUAL_NON_PLAYER coach;
    TRANSFER_OFFER staff;
    EXPECT_FALSE(staff.setup(&coach, buyer, -1));
    EXPECT_EQ(staff.get_fee(), 0);
}

TEST_F(TransferOffers, TheHoldingTeamIsTheEmployersUnlessALeagueBodyPlacesHim)
{
    TRANSFER_OFFER offer;
    // With no person set there is nobody to look up, and the answer is null.
    EXPECT_EQ(offer.get_holding_club(), nullptr);
    offer.set_person(player);
    EXPECT_EQ(offer.get_holding_club(), nullptr) << "a free agent";
    auto *contract = new FULL_CONTRACT;
    contract->set_employer(&club);
    player->add_contract(contract);
    // Despite its name the method returns a team: the employer's first team, not the club object.
    EXPECT_EQ(offer.get_holding_club(), &first);

    // His contract held by a league body that allocated him to the club.
    player->remove_contract(contract);
    LEAGUE_BODY_CLUB body;
    TEAM body_side(TEAM_BASE::first_team, &body, 0);
    body.get_teams().add(&body_side);
    COMP league;
    body.set_league_comp(&league);
    auto *held = new LEAGUE_CONTRACT;
    // The employer is the league body and the allocated club is where he plays. These two give the
    // two possible holding sides below.
    held->set_employer(&body);
    held->set_allocated_club(&club);
    player->add_contract(held);
    offer.set_buying_team(buyer);
    EXPECT_EQ(offer.get_holding_club(), &body_side) << "a buyer outside the league";
    // Being in the division that the body runs changes the answer from the body's team to the team
    // of the club he is allocated to.
    buyer->set_division(&league);
    EXPECT_EQ(offer.get_holding_club(), &first) << "a buyer in the league";
    // With the buyer outside the league again a transfer would be dealt with by the body, so the
    // first team expected next must come from the loan kind. The reset also drops a pointer to a
    // local object.
    buyer->set_division(nullptr);
    EXPECT_EQ(TRANSFER_OFFER::get_holding_team_for(player, buyer, offer_kinds::loan), &first) << "a loan";
    // body_side is destroyed before body, so it must leave the list first.
    body.get_teams().clear(false, true);
}

TEST_F(TransferOffers, CopiesTakeTheTermsAndKeepTheirOwnDatesAndRating)
{
    TRANSFER_OFFER from;
    // The terms get values that differ from one another, mostly, so that a field copied into the
    // wrong place shows up.
    from.setup(player, buyer, 800);
    from.set_state(5);
    from.set_job(3);
    from.set_offer_id(4);
    from.set_serial(9);
    from.set_terms(2);
    from.set_approach(1);
    from.set_rounds(6);
    from.set_fit_rating(3000);
    QV_DATE due;
    due.set_from_value((2004u << 17) | (3u << 8) | 1u);
    from.set_due_date(due);

    // The target is of another kind than the source. Copying takes over terms and leaves the kind
    // as it was.
    LOAN_OFFER copy;
    // The target's own rounds and rating are set beforehand, because values still at their
    // defaults could not show that the copy left them alone.
    copy.set_rounds(1);
    copy.set_fit_rating(-5);
    EXPECT_EQ(copy.copy_values(from), &copy);
    EXPECT_EQ(copy.get_person(), player);
    EXPECT_EQ(copy.get_fee(), 800);
    EXPECT_EQ(copy.get_state(), 5);
    EXPECT_EQ(copy.get_job(), 3);
    EXPECT_EQ(copy.get_offer_id(), 4);
    EXPECT_EQ(copy.get_serial(), 9);
    EXPECT_EQ(copy.get_terms(), 2);
    EXPECT_EQ(copy.get_approach(), 1);
    EXPECT_EQ(copy.get_rounds(), 1);
    EXPECT_EQ(copy.get_fit_rating(), -5);
    // 1900 is the year of a date never set: the source's due date in 2004 was not taken over.
    EXPECT_EQ(copy.get_due_date().get_year(), 1900);
    EXPECT_EQ(copy.get_unsuitable(), 0);
    EXPECT_EQ(copy.get_kind(), offer_kinds::loan);

    // A direct approach shows to every human manager; any other offer to the managers of
    // the two sides only.
    HUMAN_NON_PLAYER human;
    EXPECT_TRUE(from.is_visible_to(&human));
    EXPECT_TRUE(from.is_visible_to(nullptr));
    from.set_approach(TRANSFER_OFFER::through_club);
    EXPECT_FALSE(from.is_visible_to(&human));
}
