// Buyers for players: the clubs whose slots take a player who has become available, the
// slot that could take a player offered round, and a club out of money offering its top
// player to the clubs that want him.
#include "../../competitions/comp_fixture.h"
#include "shortlist_world.h"

#include "database/persons/playing_data.h"
#include "managers/transfers/transfer_offer.h"
#include "managers/transfers/transfer_offer_kinds.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace shortlist_test;

namespace {

// A goalkeeper whose worth to any club and willingness to join each club the test sets.
class WANTED_PLAYER : public TEST_PLAYER
{
public:
    // The rating at index 0 goes with position flag 0x1, the flag give_buyers_slots puts on its
    // slots.
    WANTED_PLAYER() { ratings[0] = 20; }
    // Ignores every argument, so one figure serves all clubs. The default of 5000 clears the wage
    // level of 1000 that give_buyers_slots sets.
    int32_t get_value_to_club(uint16_t, uint32_t, TEAM_BASE *, NON_PLAYER *, const int32_t *, int32_t, int64_t,
                              int64_t, int32_t, uint16_t, int32_t) const override
    {
        return worth;
    }
    // A club missing from the map gets 10000, keen enough for the slots in these tests, so a test
    // lists a club just to make it less willing. The lookup uses find because the method is const
    // and must not insert an entry.
    int32_t get_squad_fit(CLUB *club, bool, int8_t) const override
    {
        const auto found = fits.find(club);
        return found == fits.end() ? 10000 : found->second;
    }

    int32_t worth = 5000;
    std::map<const CLUB *, int32_t> fits;
};

class ShortlistBuyers : public SHORTLIST_WORLD
{
protected:
    // Builds a player who is fully attached to the club: a record in the persons table, a full
    // contract with the club as employer, and a place in its first team. The contract runs 365
    // days from the database's current date, so it is in force whatever date the fixture uses.
    WANTED_PLAYER *add_wanted(CLUB *club, int32_t worth = 5000)
    {
        auto *player = new WANTED_PLAYER;
        player->worth = worth;
        player->set_unique_id(next_id++);
        database.get_table(table_ids::persons)->add_record(player);
        TEAM *team = first_team(club);
        CONTRACT *contract = create_contract(contract_kinds::full);
        contract->set_employer(club);
        contract->end_date = QV_SHORT_DATE(database.get_current_date()).add_days(365);
        player->add_contract(contract);
        player->set_club_team(team);
        // Membership is written from both sides: the player names his team above, and the team's
        // squad list gets a reference to him here.
        STORED_REFERENCE<PLAYER> entry;
        entry.set(player);
        team->get_players().add(entry);
        return player;
    }

    // A club with money, the state of its finances and one goalkeeper's slot of status 2 at
    // a wage level of 1000 for each count.
    CLUB *add_buyer(int16_t reputation = 6000, int8_t state = 0, uint8_t slots = 1)
    {
        CLUB *club = add_club(reputation);
        club->set_finance(new TEST_FINANCE(state, 100000000));
        // Notes just the slot count. The slots themselves come from give_buyers_slots, which the
        // tests call after shortlists.setup.
        buyers.push_back({club, slots});
        return club;
    }

    // After the set-up, the buyers' slots.
    void give_buyers_slots(int32_t max_fee)
    {
        // The table-driven tests call this once per case and count on getting entries with nothing
        // left from the case before, such as a target or an offer_id.
        for (const auto &buyer : buyers) {
            CLUB_SHORTLIST &list = give_slots(buyer.first, buyer.second);
            for (SHORTLIST_ENTRY &entry : list.entries) {
                entry.position_flags = 0x1;
                entry.squad_status = 2;
                entry.wage_level = 1000;
                entry.max_fee = max_fee;
            }
        }
    }

    // Dereferences the club's shortlist without a check, so the club must have its slots by the
    // time this is called.
    SHORTLIST_ENTRY &slot(const CLUB *club, int32_t i = 0)
    {
        return shortlists.get_club_shortlist(club->get_index())->entries[static_cast<size_t>(i)];
    }

    std::vector<std::pair<CLUB *, uint8_t>> buyers;
};

} // namespace

TEST_F(ShortlistBuyers, OneSlotPerClubTakesHimAndAClubThatWantsHimAlreadyIsLeftAlone)
{
    CLUB *seller = add_club(6000);
    WANTED_PLAYER *player = add_wanted(seller);
    CLUB *two_slots = add_buyer(6000, 0, 2);
    CLUB *one_slot = add_buyer();
    CLUB *wanting = add_buyer();
    shortlists.setup(true);
    give_buyers_slots(1000000);
    // This club is marked as already having him by the holder of its slot, not by a target, and
    // that alone must keep it out.
    slot(wanting).holder = player->get_index();

    shortlists.find_buyers_for_person(player, nullptr, 100000);
    for (CLUB *club : {two_slots, one_slot}) {
        EXPECT_EQ(slot(club).target, player->get_index());
        // The price of 100000 is within the slot's 1000000, so he is taken in mode 4 and the
        // slot's max_fee stays as it was.
        EXPECT_EQ(slot(club).search_mode, 4);
        EXPECT_EQ(slot(club).countdown, 0);
        EXPECT_EQ(slot(club).max_fee, 1000000);
        EXPECT_TRUE(player->has_approaching_club(club));
    }
    EXPECT_EQ(slot(two_slots, 1).target, -1);
    EXPECT_EQ(slot(wanting).target, -1);
    EXPECT_FALSE(player->has_approaching_club(wanting));
    EXPECT_FALSE(player->has_approaching_club(seller));

    // Asked again, the clubs hold him already: nothing changes.
    shortlists.find_buyers_for_person(player, nullptr, 100000);
    EXPECT_EQ(slot(two_slots, 1).target, -1);
    // The count covers two_slots and one_slot. The club that has him as holder does not add to it.
    EXPECT_EQ(shortlists.get_interested_club_count(player), 2);

    // Only the club of the team given is asked.
    slot(two_slots).target = -1;
    // Clearing the targets leaves both clubs in his list of approaching clubs, and that must not
    // stop one_slot from taking him again.
    slot(one_slot).target = -1;
    shortlists.find_buyers_for_person(player, first_team(one_slot), 100000);
    EXPECT_EQ(slot(two_slots).target, -1);
    EXPECT_EQ(slot(one_slot).target, player->get_index());
}

TEST_F(ShortlistBuyers, WithoutAPriceHeIsBorrowedByTheDivisionsThatCanTakeHim)
{
    NATION home, abroad;
    home.set_unique_id(1);
    abroad.set_unique_id(2);
    CLUB *seller = add_club(6000);
    seller->set_nation(&home);
    WANTED_PLAYER *player = add_wanted(seller);
    CLUB *buyer = add_buyer(5000);
    buyer->set_nation(&home);
    shortlists.setup(true);
    // A fee of -1 means no price is set, while 0 counts as a price, as the last case shows. A
    // level of -1 stands for a team without a division. The kind is the expected loan_state, 1 for
    // a top division and 2 for a lower one, with 0 for a player not taken. The reputations 6000
    // and 6001 mark the two sides of the limit for a top division at rest.
    const struct { const char *what; int8_t level; bool active; NATION *nationality; int16_t reputation;
                   int32_t fee; uint8_t kind; } cases[] = {
        {"top division playing", 0, true, &abroad, 5000, -1, 1},
        {"top division at rest, one of its nation's", 0, false, &home, 5000, -1, 1},
        {"top division at rest, a big side", 0, false, &abroad, 6001, -1, 1},
        {"top division at rest", 0, false, &abroad, 6000, -1, 0},
        {"lower division playing", 1, true, &abroad, 5000, -1, 2},
        {"lower division at rest, one of its nation's", 1, false, &home, 5000, -1, 2},
        {"lower division at rest, however big", 1, false, &abroad, 9000, -1, 0},
        {"no division", -1, true, &home, 5000, -1, 0},
        {"a price set", 0, true, &home, 5000, 0, 0},
    };
    for (const auto &c : cases) {
        TEST_COMP division(-1, comp_types::top_league, c.level < 0 ? 0 : c.level);
        if (!c.active)
            division.set_start_day(ACTUAL_COMP::switched_off);
        first_team(buyer)->set_division(c.level < 0 ? nullptr : &division);
        first_team(buyer)->set_reputation(c.reputation);
        player->set_nationality(c.nationality);
        // With no money in the slot he cannot be bought.
        give_buyers_slots(0);
        shortlists.find_buyers_for_person(player, nullptr, c.fee);
        EXPECT_EQ(slot(buyer).target, c.kind ? player->get_index() : -1) << c.what;
        if (c.kind) {
            EXPECT_EQ(slot(buyer).search_mode, 3) << c.what;
            EXPECT_EQ(slot(buyer).loan_state, c.kind) << c.what;
            EXPECT_EQ(slot(buyer).max_fee, 0) << c.what;
        }
        // Undoes the approach so that the next case starts with a club that does not hold him yet.
        shortlists.remove_shortlisted_staff(player, buyer);
        // The division lives for one pass of the loop, so the team must let go of it before the
        // pass ends.
        first_team(buyer)->set_division(nullptr);
    }
    // The nations are locals of this test, so the player and clubs drop their pointers to them
    // before they go out of scope.
    player->set_nationality(nullptr);
    seller->set_nation(nullptr);
    buyer->set_nation(nullptr);
}

TEST_F(ShortlistBuyers, AStarComesAboveTheSlotsMoneyToARichClub)
{
    CLUB *seller = add_club(3000);
    // With no one to judge for the club his potential of 150 is seen as 90 against the 80
    // a club of 3000 looks for.
    WANTED_PLAYER *star = add_wanted(seller, 50000);
    star->set_potential_ability(150);
    CLUB *buyer = add_buyer(3000);
    shortlists.setup(true);
    // The state is passed to the buyer's finance and the cover is written to its slot. At state 2
    // a cover of 0 is refused and -600 accepted, at state 1 a cover of 0 is enough, and at state 0
    // even -600 does not help.
    const struct { const char *what; int8_t state; int32_t cover; bool found; } cases[] = {
        {"rich, the slot badly short", 2, -600, true},
        {"rich, the slot about right", 2, 0, false},
        {"secure, the slot without a target", 1, 0, true},
        {"neither", 0, -600, false},
    };
    for (const auto &c : cases) {
        buyer->set_finance(new TEST_FINANCE(c.state, 100000000));
        give_buyers_slots(0);
        // Set after give_buyers_slots, which hands out the slots afresh for each case.
        slot(buyer).cover = c.cover;
        shortlists.find_buyers_for_person(star, nullptr, -1);
        EXPECT_EQ(slot(buyer).target, c.found ? star->get_index() : -1) << c.what;
        if (c.found) {
            EXPECT_EQ(slot(buyer).search_mode, 1) << c.what;
            // The slot started the case with a max_fee of 0, so the 3000000 was written by the
            // search itself.
            EXPECT_EQ(slot(buyer).max_fee, 3000000) << c.what;
        }
        shortlists.remove_shortlisted_staff(star, buyer);
    }
}

TEST_F(ShortlistBuyers, AClubOutOfMoneySellsThePlayerItWillMissLeast)
{
    SHORTLIST_MARKET market;
    CLUB *seller = add_club(6000);
    CLUB *buyer = add_buyer();
    // The sold field is an index into statuses, not a status. The order of sale does not follow
    // the numbers: 5 goes before 3 and 4 before 6, yet 7 goes before both 4 and 6. With {4, 7, 6}
    // the player at index 1 is sold.
    const struct { const char *what; std::vector<int8_t> statuses; int8_t state; size_t sold; } cases[] = {
        {"rotation before first team", {2, 3}, 0, 1},
        {"hot prospect before rotation", {3, 5}, 0, 1},
        {"backup before youngster", {6, 4}, 0, 1},
        {"not needed before anyone", {4, 7, 6}, 0, 1},
        {"a key player stays", {1, 2}, 0, 1},
        {"a key player goes when the club is in debt", {1}, -2, 0},
    };
    for (const auto &c : cases) {
        seller->set_finance(new TEST_FINANCE(c.state));
        std::vector<WANTED_PLAYER *> squad;
        for (const int8_t status : c.statuses) {
            squad.push_back(add_wanted(seller));
            squad.back()->get_contract_with(first_team(seller))->set_squad_status(status);
        }
        shortlists.setup(true);
        // One slot for each player gives them all a waiting buyer, so the squad statuses and the
        // club's finances decide who goes.
        CLUB_SHORTLIST &list = give_slots(buyer, static_cast<uint8_t>(squad.size()));
        for (size_t i = 0; i < squad.size(); ++i) {
            list.entries[i].target = squad[i]->get_index();
            list.entries[i].search_mode = 4;
            // Interest is recorded in two places, the slot's target and the player's own list of
            // clubs, so setting it up by hand means filling in both.
            shortlists.add_shortlisted_person(squad[i], buyer);
        }
        shortlists.try_to_sell_top_player_to_raise_funds(first_team(seller));
        for (size_t i = 0; i < squad.size(); ++i) {
            const TRANSFER_OFFER *offer = market.find_offer(squad[i], first_team(buyer));
            EXPECT_EQ(offer != nullptr, i == c.sold) << c.what << " " << i;
            if (offer) {
                EXPECT_EQ(offer->get_kind(), offer_kinds::enquiry) << c.what;
            }
        }
        for (WANTED_PLAYER *player : squad)
            shortlists.remove_shortlisted_staff(player, buyer);
        // Empties the squad so that players from this case cannot be picked for sale in the next
        // one.
        first_team(seller)->get_players().clear(false, false);
    }
}

TEST_F(ShortlistBuyers, TheBuyersOfATopPlayerMustBeAsWillingAsThoseBefore)
{
    SHORTLIST_MARKET market;
    CLUB *seller = add_club(6000);
    seller->set_finance(new TEST_FINANCE);
    WANTED_PLAYER *player = add_wanted(seller);
    // In the order he lists them, each buyer's fit against the average of those taken.
    const struct { const char *what; int32_t fit; uint8_t search_mode; int32_t funds; bool offered; } cases[] = {
        {"below any buyer", -2001, 4, 100000000, false},
        {"the first", 100, 4, 100000000, true},
        {"below the average", 50, 4, 100000000, false},
        {"above it", 300, 4, 100000000, true},
        {"below the new average of 200", 150, 4, 100000000, false},
        {"a loan slot", 5000, 3, 100000000, false},
        {"without the money", 5000, 4, 0, false},
    };
    std::vector<CLUB *> clubs;
    for (const auto &c : cases) {
        clubs.push_back(add_club(6000));
        clubs.back()->set_finance(new TEST_FINANCE(0, c.funds));
        player->fits[clubs.back()] = c.fit;
    }
    // A value between the two amounts of funds in the table, 0 and 100000000, so that money rules
    // out just the last club.
    player->set_value(1000);
    shortlists.setup(true);
    for (size_t i = 0; i < clubs.size(); ++i) {
        CLUB_SHORTLIST &list = give_slots(clubs[i], 1);
        list.entries[0].target = player->get_index();
        list.entries[0].search_mode = cases[i].search_mode;
        // The clubs are added in table order, which the running average depends on.
        shortlists.add_shortlisted_person(player, clubs[i]);
    }
    shortlists.try_to_sell_top_player_to_raise_funds(first_team(seller));
    for (size_t i = 0; i < clubs.size(); ++i)
        EXPECT_EQ(market.find_offer(player, first_team(clubs[i])) != nullptr, cases[i].offered) << cases[i].what;
}

TEST_F(ShortlistBuyers, APlayerOfferedRoundGoesToTheFirstSlotThatCouldUseHim)
{
    CLUB *seller = add_club(6000);
    WANTED_PLAYER *keeper = add_wanted(seller);
    // Equal to the max_fee of 500000 given to the slots below, so the fee just suffices and 499999
    // falls one short.
    keeper->set_value(500000);
    PLAYING_DATA playing;
    playing.set_item(playing_items::goalkeeper, 20);
    keeper->set_playing_data(&playing);
    CLUB *buyer = add_buyer(6000, 0, 2);
    shortlists.setup(true);
    auto *offer = new ENQUIRY_OFFER;
    offer->offered_to_clubs = 1;
    offer->set_person(keeper);
    offer->set_buying_team(first_team(buyer));
    const std::unique_ptr<TRANSFER_OFFER> owned(offer);
    // Slot 1, held by someone not good enough, could take him unless the case says not.
    const struct { const char *what; void (*change)(SHORTLIST_ENTRY &, WANTED_PLAYER &, CLUB &); bool taken; } cases[] = {
        {"a slot that wants a better keeper", [](SHORTLIST_ENTRY &, WANTED_PLAYER &, CLUB &) {}, true},
        {"its holder good enough", [](SHORTLIST_ENTRY &e, WANTED_PLAYER &, CLUB &) { e.target = e.holder; }, false},
        {"no one holds it", [](SHORTLIST_ENTRY &e, WANTED_PLAYER &, CLUB &) { e.holder = -1; }, false},
        {"an outfield slot", [](SHORTLIST_ENTRY &e, WANTED_PLAYER &, CLUB &) { e.position_flags = 0x40; }, false},
        {"waiting on an offer", [](SHORTLIST_ENTRY &e, WANTED_PLAYER &, CLUB &) { e.offer_id = 3; }, false},
        {"less money than he is worth", [](SHORTLIST_ENTRY &e, WANTED_PLAYER &, CLUB &) { e.max_fee = 499999; },
         false},
        {"not keen enough", [](SHORTLIST_ENTRY &, WANTED_PLAYER &p, CLUB &c) { p.fits[&c] = 1999; }, false},
        {"keen enough", [](SHORTLIST_ENTRY &, WANTED_PLAYER &p, CLUB &c) { p.fits[&c] = 2000; }, true},
        {"not worth the wage level", [](SHORTLIST_ENTRY &e, WANTED_PLAYER &p, CLUB &) { e.wage_level = p.worth; },
         false},
    };
    for (const auto &c : cases) {
        give_buyers_slots(500000);
        SHORTLIST_ENTRY &wanting = slot(buyer, 1);
        wanting.holder = 7;
        // Slot 0 becomes an outfield slot, so the search has to pass over it and reach slot 1.
        slot(buyer, 0).position_flags = 0x40;
        // Removes the fit left by an earlier case, which puts him back to the default of 10000.
        keeper->fits.clear();
        // Runs last so that it can override the values just set, the holder among them.
        c.change(wanting, *keeper, *buyer);
        // Compares addresses: the result must be the entry inside the club's own list, not a copy
        // of it.
        EXPECT_EQ(shortlists.find_entry_for_offered_player(offer), c.taken ? &wanting : nullptr) << c.what;
    }
    // The playing data is a local of this test, so the player is detached from it before it goes
    // out of scope.
    keeper->set_playing_data(nullptr);
}
