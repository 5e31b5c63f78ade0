// The clubs' interest in persons: both sides kept in step, the queries and the reactions
// to moves and retirements.
#include "managers/shortlists/shortlist_man.h"

#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/light_persons.h"
#include "foundation/raw_string.h"
#include "managers/human_managers/notes_manager.h"
#include "managers/manager_jobs/manager_details.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/morale/morale_manager.h"
#include "managers/note.h"
#include "managers/transfers/full_transfer_offer.h"
#include "managers/transfers/transfer_offer.h"
#include "foundation/array.h"
#include "managers/transfers/transfer_offer_kinds.h"
#include "shortlist_world.h"

#include <fstream>
#include <optional>

using namespace shortlist_test;

namespace {

class LISTENING_MORALE : public MORALE_MANAGER
{
public:
    void react_to_bigger_club_interest(ACTUAL_PLAYER *, CONTRACT *, TEAM_BASE *, double factor) override
    {
        heard = factor;
    }
    std::optional<double> heard;
};

class ShortlistInterest : public SHORTLIST_WORLD
{
protected:
    void SetUp() override
    {
        SHORTLIST_WORLD::SetUp();
        for (int32_t i = 0; i < 4; ++i)
            clubs[i] = add_club(int16_t(3000 + 1000 * i));
        player = add_player(clubs[0]);
        shortlists.setup(true);
    }

    // The club's only slot, with the player as its target.
    SHORTLIST_ENTRY &want(CLUB *club, PERSON *person)
    {
        SHORTLIST_ENTRY &entry = give_slots(club, 1).entries[0];
        entry.target = person->get_index();
        shortlists.add_shortlisted_person(person, club);
        return entry;
    }

    bool lists(const CLUB *club) const { return player->has_approaching_club(club); }
    bool approached_by(CLUB *club) const
    {
        auto &persons = club->get_approached_persons();
        for (int16_t i = 0; i < persons.get_count(); ++i)
            if (persons.get(i).get() == player)
                return true;
        return false;
    }

    CLUB *clubs[4] = {};
    TEST_PLAYER *player = nullptr;
};

} // namespace

TEST_F(ShortlistInterest, AddingAndRemovingKeepBothSidesAndTheCounterInStep)
{
    shortlists.add_shortlisted_person(player, clubs[1]);
    shortlists.add_shortlisted_person(player, clubs[1]);
    shortlists.add_shortlisted_person(player, clubs[2]);
    EXPECT_TRUE(lists(clubs[1]) && approached_by(clubs[1]));
    EXPECT_EQ(shortlists.get_interested_club_count(player), 2);

    EXPECT_TRUE(shortlists.remove_shortlisted_staff(player, clubs[1]));
    EXPECT_FALSE(lists(clubs[1]) || approached_by(clubs[1]));
    EXPECT_EQ(shortlists.get_interested_club_count(player), 1);
    // Nothing left to remove: the counter stays.
    EXPECT_TRUE(shortlists.remove_shortlisted_staff(player, clubs[1]));
    EXPECT_EQ(shortlists.get_interested_club_count(player), 1);

    // A club never shortlists its own man.
    shortlists.add_shortlisted_person(player, clubs[0]);
    EXPECT_FALSE(lists(clubs[0]) || approached_by(clubs[0]));
    EXPECT_EQ(shortlists.get_interested_club_count(player), 1);

    RETIRED_PERSON retired(99, RAW_STRING("A"), RAW_STRING("B"));
    EXPECT_FALSE(shortlists.remove_shortlisted_staff(&retired, clubs[1]));
    EXPECT_FALSE(shortlists.remove_shortlisted_staff(player, nullptr));
}

TEST_F(ShortlistInterest, AMuchBiggerClubUnsettlesThePlayerByHisLoyalty)
{
    LISTENING_MORALE morale;
    CLUB *big = add_club(6000);
    const struct { uint8_t loyalty; int16_t own_reputation; std::optional<double> factor; } cases[] = {
        {5, 5000, 1.2}, {6, 5000, 1.1}, {9, 5000, 1.1}, {10, 5000, 1.05}, {14, 5000, 1.05},
        {15, 5000, std::nullopt}, {1, 5300, std::nullopt},
    };
    for (const auto &c : cases) {
        player->loyal = c.loyalty;
        first_team(clubs[0])->set_reputation(c.own_reputation);
        morale.heard.reset();
        shortlists.add_shortlisted_person(player, big);
        EXPECT_EQ(morale.heard, c.factor) << int(c.loyalty) << " " << c.own_reputation;
        EXPECT_TRUE(lists(big));
        shortlists.remove_shortlisted_staff(player, big);
    }
    // The interest of a club below 4251 unsettles no one.
    first_team(big)->set_reputation(4250);
    first_team(clubs[0])->set_reputation(1000);
    morale.heard.reset();
    shortlists.add_shortlisted_person(player, big);
    EXPECT_FALSE(morale.heard.has_value());
}

TEST_F(ShortlistInterest, OnlyTheClubWithUniqueId840TracesARepeatedShortlisting)
{
    CLUB *traced = add_club(5000, 840);
    shortlists.add_shortlisted_person(player, traced);
    shortlists.add_shortlisted_person(player, clubs[1]);
    shortlists.add_shortlisted_person(player, clubs[1]);
    EXPECT_FALSE(fs::exists(program / "shortlist.out"));
    shortlists.add_shortlisted_person(player, traced);
    shortlists.add_shortlisted_person(player, traced);
    std::ifstream in(program / "shortlist.out");
    std::string line;
    int32_t lines = 0;
    while (std::getline(in, line)) {
        ++lines;
        EXPECT_EQ(line.rfind("******ALREADY_ON*(", 0), 0u) << line;
        EXPECT_NE(line.find(") Club: "), std::string::npos) << line;
        EXPECT_NE(line.find(" - Player: "), std::string::npos) << line;
    }
    EXPECT_EQ(lines, 2);
}

TEST_F(ShortlistInterest, ASlotIsFoundByItsHolderOrItsTargetTheFirstOneWinning)
{
    CLUB_SHORTLIST &list = give_slots(clubs[1], 3);
    list.entries[1].holder = player->get_index();
    list.entries[2].target = player->get_index();
    EXPECT_EQ(shortlists.find_shortlist_entry(clubs[1], player), &list.entries[1]);
    list.entries[1].holder = -1;
    EXPECT_EQ(shortlists.find_shortlist_entry(clubs[1], player), &list.entries[2]);
    EXPECT_EQ(shortlists.find_shortlist_entry(clubs[2], player), nullptr);
    CLUB outside;
    EXPECT_EQ(shortlists.find_shortlist_entry(&outside, player), nullptr);
    EXPECT_FALSE(shortlists.has_club_record(&outside));
    EXPECT_TRUE(shortlists.has_club_record(clubs[1]));
    EXPECT_FALSE(shortlists.has_club_record(clubs[2]));
}

TEST_F(ShortlistInterest, InterestedTeamsAreOnlyReportedWhenTwoClubsShortlistHim)
{
    want(clubs[1], player);
    EXPECT_FALSE(shortlists.is_team_interested_in_person(player, first_team(clubs[1])));
    EXPECT_EQ(shortlists.get_best_interested_team_excluding(player, nullptr, false), nullptr);

    // The second club lists him without a slot for him.
    shortlists.add_shortlisted_person(player, clubs[2]);
    EXPECT_TRUE(shortlists.is_team_interested_in_person(player, first_team(clubs[1])));
    EXPECT_FALSE(shortlists.is_team_interested_in_person(player, first_team(clubs[2])));
    EXPECT_EQ(shortlists.get_best_interested_team_excluding(player, nullptr, false), first_team(clubs[1]));

    want(clubs[3], player);
    EXPECT_EQ(shortlists.get_best_interested_team_excluding(player, nullptr, false), first_team(clubs[3]));
    EXPECT_EQ(shortlists.get_best_interested_team_excluding(player, first_team(clubs[3]), false),
              first_team(clubs[1]));
    EXPECT_EQ(shortlists.get_best_interested_team_excluding(player, first_team(clubs[3]), first_team(clubs[1]),
                                                            false),
              nullptr);
}

TEST_F(ShortlistInterest, TheClubsThatWouldPayNothingAreLeftOutUnlessAllAreAsked)
{
    want(clubs[1], player).max_fee = 0;
    want(clubs[2], player).max_fee = 100000;
    shortlists.add_shortlisted_person(player, clubs[3]);
    STEP_ARRAY<CLUB *, int32_t, 10> all;
    shortlists.get_shortlisting_clubs(player, all, true);
    ASSERT_EQ(all.get_count(), 3);
    EXPECT_EQ(all.get(0), clubs[3]);
    EXPECT_EQ(all.get(2), clubs[1]);
    STEP_ARRAY<CLUB *, int32_t, 10> paying;
    shortlists.get_shortlisting_clubs(player, paying, false);
    ASSERT_EQ(paying.get_count(), 2);
    EXPECT_EQ(paying.get(0), clubs[3]);
    EXPECT_EQ(paying.get(1), clubs[2]);
}

TEST_F(ShortlistInterest, MovesThatCompleteOrFailLetTheSlotGo)
{
    const struct { bool completed; uint8_t kind; bool offered_to_clubs; bool let_go; } cases[] = {
        {true, offer_kinds::full_transfer, false, true},
        {false, offer_kinds::full_transfer, false, true},
        {false, offer_kinds::enquiry, false, true},
        {false, offer_kinds::enquiry, true, false},
    };
    for (const auto &c : cases) {
        SHORTLIST_ENTRY &entry = want(clubs[1], player);
        entry.offer_id = 5;
        entry.bid_percent = 60;
        entry.loan_state = 1;
        shortlists.set_requirement_update(clubs[1], false);
        shortlists.set_requirement_update(clubs[0], false);
        TRANSFER_OFFER *offer = create_transfer_offer(c.kind);
        if (auto *enquiry = dynamic_cast<ENQUIRY_OFFER *>(offer))
            enquiry->offered_to_clubs = c.offered_to_clubs ? 1 : 0;
        offer->set_person(player);
        offer->set_buying_team(first_team(clubs[1]));
        if (c.completed)
            shortlists.process_completed_transfer(offer, first_team(clubs[0]));
        else
            shortlists.process_failed_transfer(offer);
        delete offer;
        const int32_t none = -1;
        EXPECT_EQ(entry.target, c.let_go ? none : player->get_index()) << int(c.kind);
        EXPECT_EQ(entry.offer_id, c.let_go ? none : 5) << int(c.kind);
        EXPECT_EQ(entry.bid_percent, c.let_go ? 0 : 60) << int(c.kind);
        EXPECT_EQ(entry.loan_state, c.let_go ? 0 : 1) << int(c.kind);
        EXPECT_EQ(lists(clubs[1]), !c.let_go) << int(c.kind);
        EXPECT_EQ(shortlists.needs_requirement_update(clubs[1]), c.let_go) << int(c.kind);
        EXPECT_EQ(shortlists.needs_requirement_update(clubs[0]), c.completed) << int(c.kind);
        shortlists.remove_shortlisted_staff(player, clubs[1]);
    }
}

// His own club chose him for one of its slots (a reserve for the first team); once another
// club buys him, that slot lets him go rather than set out to buy him back. The slot he
// plays in keeps him, and a third club's interest is its own.
TEST_F(ShortlistInterest, TheClubThatSellsHimLetsGoItsSlotAimedAtHim)
{
    CLUB_SHORTLIST &own = give_slots(clubs[0], 2);
    own.entries[0].holder = player->get_index();
    own.entries[1].target = player->get_index();
    own.entries[1].bid_percent = 40;
    // His list still names the club from before he joined it (a deal that gave him to it
    // in part exchange); a club that has sold him is out of it.
    player->add_approaching_club(clubs[0]);
    SHORTLIST_ENTRY &third = want(clubs[2], player);
    SHORTLIST_ENTRY &buyer = want(clubs[1], player);
    shortlists.set_requirement_update(clubs[0], false);
    shortlists.set_requirement_update(clubs[2], false);
    TRANSFER_OFFER *offer = create_transfer_offer(offer_kinds::full_transfer);
    offer->set_person(player);
    offer->set_buying_team(first_team(clubs[1]));
    shortlists.process_completed_transfer(offer, first_team(clubs[0]));
    delete offer;
    EXPECT_EQ(own.entries[1].target, -1);
    EXPECT_EQ(own.entries[1].bid_percent, 0);
    EXPECT_EQ(own.entries[0].holder, player->get_index());
    EXPECT_TRUE(shortlists.needs_requirement_update(clubs[0]));
    EXPECT_FALSE(lists(clubs[0]));
    EXPECT_EQ(buyer.target, -1);
    EXPECT_EQ(third.target, player->get_index());
    EXPECT_TRUE(lists(clubs[2]));
    EXPECT_FALSE(shortlists.needs_requirement_update(clubs[2]));
}

// A club that had him on loan chose him for a slot while he played for it, and so is not
// in his list of interested clubs; once the loan is over and he is back at his own club,
// that slot lets him go. A loan not yet over, or another club's interest, is left alone.
TEST_F(ShortlistInterest, TheClubWhoseLoanOfHimEndsLetsGoItsSlotAimedAtHim)
{
    CLUB_SHORTLIST &borrower = give_slots(clubs[1], 1);
    borrower.entries[0].target = player->get_index();
    SHORTLIST_ENTRY &third = want(clubs[2], player);
    shortlists.set_requirement_update(clubs[1], false);
    shortlists.set_requirement_update(clubs[2], false);
    // Still at the club he was lent to: nothing ends.
    shortlists.process_loan_ended(player, clubs[0]);
    EXPECT_FALSE(shortlists.needs_requirement_update(clubs[0]));
    shortlists.process_loan_ended(player, clubs[1]);
    EXPECT_EQ(borrower.entries[0].target, -1);
    EXPECT_TRUE(shortlists.needs_requirement_update(clubs[1]));
    EXPECT_FALSE(lists(clubs[1]));
    EXPECT_EQ(third.target, player->get_index());
    EXPECT_TRUE(lists(clubs[2]));
    EXPECT_FALSE(shortlists.needs_requirement_update(clubs[2]));
}

// A club buying him gives a player of its own in part exchange, and the selling club's slot
// that wants that player waits on the deal with the deal's number. When the deal is over
// the slot stops waiting: once the player has joined it the slot lets him go and his list
// of interested clubs no longer names his new club; when the deal fails, or goes on
// without him, the slot keeps him in mind and may bid for him on its own. A slot of the
// seller holding the same number for another man is not the deal's.
TEST_F(ShortlistInterest, APartExchangeDealsEndLetsTheSellersSlotForTheGivenPlayerStopWaiting)
{
    SHORTLIST_MARKET market;
    enum class END
    {
        completed,
        failed,
        left_the_deal
    };
    for (const END end : {END::completed, END::failed, END::left_the_deal}) {
        SCOPED_TRACE(static_cast<int>(end));
        TEST_PLAYER *given = add_player(clubs[1]);
        TEST_PLAYER *other = add_player(clubs[2]);
        auto *offer = dynamic_cast<FULL_TRANSFER_OFFER *>(create_transfer_offer(offer_kinds::full_transfer));
        ASSERT_NE(offer, nullptr);
        offer->set_person(player);
        offer->set_buying_team(first_team(clubs[1]));
        offer->add_exchange(given);
        const int32_t number = market.add_transfer_offer(offer, true);
        ASSERT_GE(number, 0);
        CLUB_SHORTLIST &seller = give_slots(clubs[0], 2);
        SHORTLIST_ENTRY &slot = seller.entries[0];
        slot.target = given->get_index();
        slot.offer_id = number;
        shortlists.add_shortlisted_person(given, clubs[0]);
        SHORTLIST_ENTRY &older = seller.entries[1];
        older.target = other->get_index();
        older.offer_id = number;
        shortlists.add_shortlisted_person(other, clubs[0]);
        shortlists.set_requirement_update(clubs[0], false);

        if (end == END::completed)
            shortlists.process_completed_transfer(offer, first_team(clubs[0]));
        else if (end == END::failed)
            offer->set_state(offer_states::rejected);
        else
            EXPECT_TRUE(offer->remove_exchange(0));

        const bool joined = end == END::completed;
        EXPECT_EQ(slot.offer_id, -1);
        EXPECT_EQ(slot.target, joined ? -1 : given->get_index());
        EXPECT_EQ(given->has_approaching_club(clubs[0]), !joined);
        EXPECT_TRUE(shortlists.needs_requirement_update(clubs[0]));
        EXPECT_EQ(older.offer_id, number);
        EXPECT_EQ(older.target, other->get_index());
        EXPECT_TRUE(other->has_approaching_club(clubs[0]));
        market.remove_offer(offer);
    }
}

// A player-coach whom his own club approaches for its manager's post plays in one of its
// player slots: the end of that approach lets go the manager's slot that holds its number,
// not the player slot he is found in first, which keeps its own target and bid.
TEST_F(ShortlistInterest, AnApproachsEndLetsGoItsMansSlotHoldingItsNumberNotTheOneHePlaysInNorAnOlderOffersSlot)
{
    TEST_PLAYER *wanted = add_player(clubs[2]);
    TEST_PLAYER *other = add_player(clubs[2]);
    for (const bool completed : {false, true}) {
        CLUB_SHORTLIST &shortlist = give_slots(clubs[0], 3);
        SHORTLIST_ENTRY &playing = shortlist.entries[0];
        playing.holder = player->get_index();
        playing.target = wanted->get_index();
        playing.offer_id = 3;
        playing.bid_percent = 60;
        shortlists.add_shortlisted_person(wanted, clubs[0]);
        // A slot of another man still holding the number from an older offer.
        SHORTLIST_ENTRY &stale = shortlist.entries[1];
        stale.target = other->get_index();
        stale.offer_id = 7;
        SHORTLIST_ENTRY &post = shortlist.entries[2];
        post.job = job_codes::manager;
        post.target = player->get_index();
        post.offer_id = 7;
        TRANSFER_OFFER *offer = create_transfer_offer(offer_kinds::approach);
        offer->set_person(player);
        offer->set_buying_team(first_team(clubs[0]));
        offer->set_job(job_codes::manager);
        offer->set_offer_id(7);
        if (completed)
            shortlists.process_completed_transfer(offer, nullptr);
        else
            shortlists.process_failed_transfer(offer);
        delete offer;
        EXPECT_EQ(post.offer_id, -1) << completed;
        EXPECT_EQ(post.target, -1) << completed;
        EXPECT_EQ(playing.holder, player->get_index()) << completed;
        EXPECT_EQ(playing.target, wanted->get_index()) << completed;
        EXPECT_EQ(playing.offer_id, 3) << completed;
        EXPECT_EQ(playing.bid_percent, 60) << completed;
        EXPECT_TRUE(wanted->has_approaching_club(clubs[0])) << completed;
        EXPECT_EQ(stale.target, other->get_index()) << completed;
        EXPECT_EQ(stale.offer_id, 7) << completed;
        shortlists.remove_shortlisted_staff(wanted, clubs[0]);
    }
}

TEST_F(ShortlistInterest, AManagersMoveIsTheClubsAppointmentAndAHumanLeavesHisNotesBehind)
{
    MANAGER_MANAGER managers;
    managers.create_details();
    NOTES_MANAGER notes;
    auto *human = new HUMAN_NON_PLAYER;
    human->set_unique_id(99);
    database.get_table(table_ids::persons)->add_record(human);
    NOTE note;
    note.text = "Good with young players.";
    ASSERT_TRUE(notes.set_note(human, player, note));
    const struct { uint8_t job; bool appointed; } cases[] = {{job_codes::coach, false}, {job_codes::manager, true}};
    for (const auto &c : cases) {
        managers.get_details(clubs[1])->new_manager = 0;
        SHORTLIST_ENTRY &entry = want(clubs[1], human);
        entry.job = c.job;
        TRANSFER_OFFER *offer = create_transfer_offer(offer_kinds::full_transfer);
        offer->set_person(human);
        offer->set_buying_team(first_team(clubs[1]));
        offer->set_job(c.job);
        shortlists.process_completed_transfer(offer, nullptr);
        delete offer;
        EXPECT_EQ(managers.get_details(clubs[1])->new_manager, c.appointed ? 1 : 0) << int(c.job);
        EXPECT_EQ(entry.target, -1);
        PERSON_NOTES *kept = nullptr;
        EXPECT_FALSE(notes.get_person_notes(human, player, kept)) << int(c.job);
    }
}

TEST_F(ShortlistInterest, AnInjuryHasTheInterestedClubsAndHisOwnReviewTheirNeeds)
{
    want(clubs[1], player);
    shortlists.add_shortlisted_person(player, clubs[2]);
    GAME_TEST_ACCESS::set_in_progress(game, false);
    shortlists.process_player_injury(player);
    EXPECT_TRUE(shortlists.reviews.empty());
    GAME_TEST_ACCESS::set_in_progress(game, true);
    shortlists.process_player_injury(player);
    const std::vector<REVIEW> expected = {
        {clubs[1]->get_index(), player, 18, -1},
        {clubs[2]->get_index(), player, 18, -1},
        {clubs[0]->get_index(), nullptr, 18, -1},
    };
    EXPECT_EQ(shortlists.reviews, expected);
}

TEST_F(ShortlistInterest, ARetirementRepairsAListThatNoSlotBacks)
{
    want(clubs[1], player);
    shortlists.add_shortlisted_person(player, clubs[2]);
    shortlists.process_player_retirement(player);
    EXPECT_EQ(shortlists.reviews, (std::vector<REVIEW>{{clubs[1]->get_index(), player, 18, -1}}));
    EXPECT_TRUE(lists(clubs[1]));
    EXPECT_FALSE(lists(clubs[2]) || approached_by(clubs[2]));
    shortlists.process_player_retirement(nullptr);
    EXPECT_EQ(count_captured_reports(" SHORTLIST_MAN::process_player_retirement - NULL Person."), 1);
}

TEST_F(ShortlistInterest, ARetirementLeavesNoSlotHoldingHimAtAClubHisListDoesNotName)
{
    // His own club's slot holds him as good enough, and the club that let him go still
    // holds him from before his release; neither is in his list.
    SHORTLIST_ENTRY &own = give_slots(clubs[0], 1).entries[0];
    own.holder = own.target = player->get_index();
    SHORTLIST_ENTRY &former = give_slots(clubs[3], 2).entries[1];
    former.holder = former.target = player->get_index();
    former.bid_percent = 80;
    SHORTLIST_ENTRY &other = give_slots(clubs[2], 1).entries[0];
    other.holder = other.target = player->get_index() + 1;
    shortlists.process_player_retirement(player);
    for (const SHORTLIST_ENTRY *entry : {&own, &former}) {
        EXPECT_EQ(entry->holder, -1);
        EXPECT_EQ(entry->target, -1);
        EXPECT_EQ(entry->bid_percent, 0);
    }
    EXPECT_EQ(other.target, player->get_index() + 1);
    // The clubs look at their squads again; the untouched one has no reason to.
    EXPECT_TRUE(shortlists.needs_requirement_update(clubs[0]));
    EXPECT_TRUE(shortlists.needs_requirement_update(clubs[3]));
    EXPECT_FALSE(shortlists.needs_requirement_update(clubs[2]));
}
