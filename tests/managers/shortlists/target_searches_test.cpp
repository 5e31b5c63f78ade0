// The searches of the position pools for transfer, loan and staff targets, the market's
// part in them, and the fee ceilings by position and age.
#include "../../competitions/comp_fixture.h"
#include "shortlist_world.h"

#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "foundation/work_threads.h"
#include "managers/human_non_players.h"
#include "managers/transfers/transfer_offer.h"
#include "managers/transfers/transfer_offer_kinds.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace shortlist_test;

namespace {

// A goalkeeper whose worth to any club, willingness to join and age the test sets.
class RATED_PLAYER : public TEST_PLAYER
{
public:
    RATED_PLAYER() { ratings[0] = 20; }
    int32_t get_value_to_club(uint16_t, uint32_t, TEAM_BASE *, NON_PLAYER *, const int32_t *, int32_t, int64_t,
                              int64_t, int32_t, uint16_t, int32_t) const override
    {
        ++rated;
        return worth;
    }
    int32_t get_squad_fit(CLUB *, bool, int8_t) const override { return 10000; }
    uint8_t get_age(const QV_SHORT_DATE *) const override { return age; }

    int32_t worth = 5000;
    uint8_t age = 26;
    mutable int32_t rated = 0;
};

class TargetSearches : public SHORTLIST_WORLD
{
protected:
    RATED_PLAYER *add_rated(CLUB *club, int32_t worth = 5000)
    {
        auto *player = new RATED_PLAYER;
        player->worth = worth;
        player->set_unique_id(next_id++);
        database.get_table(table_ids::persons)->add_record(player);
        if (TEAM *team = club ? first_team(club) : nullptr) {
            CONTRACT *contract = create_contract(contract_kinds::full);
            contract->set_employer(club);
            player->add_contract(contract);
            player->set_club_team(team);
            STORED_REFERENCE<PLAYER> entry;
            entry.set(player);
            team->get_players().add(entry);
        }
        return player;
    }

    // A member of staff of 40, out of work these 200 days (or as many as given), keen on
    // any post his own job allows.
    ACTUAL_NON_PLAYER *add_staff(uint8_t job, int32_t days_out = 200)
    {
        auto *person = new ACTUAL_NON_PLAYER;
        person->set_unique_id(next_id++);
        person->set_club_job(job);
        person->set_date_of_birth(QV_SHORT_DATE(1, 0, 1964, 0));
        person->set_club_team_date(QV_SHORT_DATE(database.get_current_date()).add_days(-days_out));
        person->set_current_reputation(500);
        database.get_table(table_ids::persons)->add_record(person);
        return person;
    }

    // A goalkeeper's slot of the status at a wage level of 1000.
    static SHORTLIST_ENTRY keeper_slot(uint8_t status = 2)
    {
        SHORTLIST_ENTRY entry;
        entry.position_flags = 0x1;
        entry.squad_status = status;
        entry.wage_level = 1000;
        return entry;
    }

    static CONTRACT *contract_of(PERSON *player) { return player->get_contract_with(player->get_club_team()); }

    // A player of the club it lists as available for loan.
    RATED_PLAYER *add_loanable(CLUB *club)
    {
        RATED_PLAYER *player = add_rated(club);
        contract_of(player)->transfer_status = transfer_status_flags::available_for_loan;
        return player;
    }

    // A borrower of a second division and a lender of a higher one, of one nation; both
    // clubs lose their nation and division again when it goes.
    struct LOAN_CLUBS
    {
        explicit LOAN_CLUBS(TargetSearches &test) : borrower(test.add_club(6000)), lender(test.add_club(6000))
        {
            higher.set_reputation_level(10);
            borrower->set_nation(&home);
            lender->set_nation(&home);
            first_team(borrower)->set_division(&lower);
            first_team(lender)->set_division(&higher);
        }
        ~LOAN_CLUBS()
        {
            for (CLUB *club : {borrower, lender}) {
                club->set_nation(nullptr);
                first_team(club)->set_division(nullptr);
            }
        }

        NATION home;
        TEST_COMP lower{-1, comp_types::top_league, 1};
        TEST_COMP higher{-1, comp_types::top_league, 0};
        CLUB *borrower;
        CLUB *lender;
    };
};

} // namespace

TEST_F(TargetSearches, ACandidateIsNeverTakenForTwoSlots)
{
    CLUB *buyer = add_club(6000);
    CLUB *seller = add_club(6000);
    RATED_PLAYER *keeper = add_rated(seller);
    shortlists.setup(true);
    CLUB_SHORTLIST &list = give_slots(buyer, 2);
    list.entries[0] = list.entries[1] = keeper_slot();
    int32_t score = 0;
    shortlists.get_playing_staff_for_position(first_team(buyer), list.entries[0], nullptr, 0, false, &score);
    EXPECT_EQ(list.entries[0].target, keeper->get_index());
    EXPECT_EQ(list.entries[0].search_mode, 4);
    EXPECT_EQ(score, 5000);
    shortlists.get_playing_staff_for_position(first_team(buyer), list.entries[1], nullptr, 0, false, nullptr);
    EXPECT_EQ(list.entries[1].target, -1);
    // Nor is his own club's player, nor the excluded one.
    SHORTLIST_ENTRY other = keeper_slot();
    shortlists.get_playing_staff_for_position(first_team(seller), other, nullptr, 0, false, nullptr);
    EXPECT_EQ(other.target, -1);
}

TEST_F(TargetSearches, ZeroBudgetPriceScreen)
{
    CLUB *buyer = add_club(6000);
    CLUB *seller = add_club(6000);
    RATED_PLAYER *priced = add_rated(seller, 9000);
    priced->set_value(1000000);
    RATED_PLAYER *unpriced = add_rated(seller, 5000);
    shortlists.setup(true);
    CLUB_SHORTLIST &list = give_slots(buyer, 1);
    list.entries[0] = keeper_slot();
    // The better player has an asking price the slot's fee of 0 cannot meet.
    shortlists.get_playing_staff_for_position(first_team(buyer), list.entries[0], nullptr, 0, false, nullptr);
    EXPECT_EQ(list.entries[0].target, unpriced->get_index());
    EXPECT_EQ(list.entries[0].max_fee, 0);

    // Without a fee limit the price does not count.
    SHORTLIST_ENTRY free_search = keeper_slot();
    free_search.search_mode = 2;
    shortlists.get_playing_staff_for_position(first_team(buyer), free_search, nullptr, -6000, true, nullptr);
    EXPECT_EQ(free_search.target, priced->get_index());
    EXPECT_EQ(free_search.search_mode, 2);
}

TEST_F(TargetSearches, CandidatesMustBeatTheWageLevelAndTheFit)
{
    CLUB *buyer = add_club(6000);
    CLUB *seller = add_club(6000);
    add_rated(seller, 1000);
    shortlists.setup(true);
    CLUB_SHORTLIST &list = give_slots(buyer, 1);
    list.entries[0] = keeper_slot();
    list.entries[0].cover = 77;
    shortlists.get_playing_staff_for_position(first_team(buyer), list.entries[0], nullptr, 0, false, nullptr);
    EXPECT_EQ(list.entries[0].target, -1);
    EXPECT_EQ(list.entries[0].cover, 77);
    // A fit minimum above what he would give.
    list.entries[0].wage_level = 10;
    shortlists.get_playing_staff_for_position(first_team(buyer), list.entries[0], nullptr, 20000, false, nullptr);
    EXPECT_EQ(list.entries[0].target, -1);
}

TEST_F(TargetSearches, LoanKindsByDivision)
{
    NATION home, abroad;
    home.set_unique_id(1);
    abroad.set_unique_id(2);
    TEST_COMP top(-1, comp_types::top_league, 0), second(-1, comp_types::top_league, 1),
        foreign_top(-1, comp_types::top_league, 0), higher(-1, comp_types::top_league, 0);
    second.set_reputation_level(5);
    higher.set_reputation_level(10);
    CLUB *top_club = add_club(6000);
    CLUB *lower_club = add_club(6000);
    CLUB *foreign_club = add_club(6000);
    CLUB *home_club = add_club(6000);
    const struct { CLUB *club; NATION *nation; COMP *division; } clubs[] = {
        {top_club, &home, &top}, {lower_club, &home, &second}, {foreign_club, &abroad, &foreign_top},
        {home_club, &home, &higher},
    };
    for (const auto &c : clubs) {
        c.club->set_nation(c.nation);
        first_team(c.club)->set_division(c.division);
    }
    RATED_PLAYER *from_abroad = add_rated(foreign_club);
    RATED_PLAYER *from_home = add_rated(home_club);
    for (RATED_PLAYER *player : {from_abroad, from_home})
        contract_of(player)->transfer_status = transfer_status_flags::available_for_loan;
    shortlists.setup(true);

    const struct { CLUB *club; uint8_t kind; int32_t target; } cases[] = {
        // The top division borrows only from the top divisions of other nations.
        {top_club, 1, from_abroad->get_index()},
        // A lower division only from clubs at home whose division stands higher.
        {lower_club, 2, from_home->get_index()},
    };
    for (const auto &c : cases) {
        CLUB_SHORTLIST &list = give_slots(c.club, 1);
        list.entries[0] = keeper_slot();
        uint8_t kind = 9;
        int32_t score = 0;
        shortlists.get_playing_staff_for_position_loan(first_team(c.club), kind, list.entries[0], nullptr, &score);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(list.entries[0].target, c.target) << int(c.kind);
        EXPECT_EQ(list.entries[0].search_mode, 3);
        EXPECT_EQ(list.entries[0].loan_state, c.kind);
        EXPECT_EQ(score, 5000);
    }

    // An inactive division below the top level does not search at all.
    top.set_start_day(ACTUAL_COMP::switched_off);
    second.set_start_day(ACTUAL_COMP::switched_off);
    SHORTLIST_ENTRY entry = keeper_slot();
    uint8_t kind = 9;
    shortlists.get_playing_staff_for_position_loan(first_team(lower_club), kind, entry, nullptr, nullptr);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(entry.target, -1);
    // At the top level a side above 6000 still searches.
    first_team(top_club)->set_reputation(6001);
    shortlists.get_playing_staff_for_position_loan(first_team(top_club), kind, entry, nullptr, nullptr);
    EXPECT_EQ(kind, 1);

    for (const auto &c : clubs) {
        c.club->set_nation(nullptr);
        first_team(c.club)->set_division(nullptr);
    }
}

TEST_F(TargetSearches, MissedWhileFitPlayerCanBeBorrowed)
{
    LOAN_CLUBS clubs(*this);
    CLUB *borrower = clubs.borrower;
    CLUB *lender = clubs.lender;
    RATED_PLAYER *regular = add_rated(lender);
    contract_of(regular)->set_squad_status(1);
    shortlists.setup(true);

    const struct { uint8_t missed; int32_t target; } cases[] = {{15, -1}, {16, regular->get_index()}};
    for (const auto &c : cases) {
        contract_of(regular)->spare_b = c.missed;
        CLUB_SHORTLIST &list = give_slots(borrower, 1);
        list.entries[0] = keeper_slot();
        uint8_t kind = 0;
        shortlists.get_playing_staff_for_position_loan(first_team(borrower), kind, list.entries[0], nullptr,
                                                       nullptr);
        EXPECT_EQ(list.entries[0].target, c.target) << int(c.missed);
    }
}

TEST_F(TargetSearches, PhysioSlotsTakeOnlyPhysios)
{
    CLUB *club = add_club(6000);
    ACTUAL_NON_PLAYER *physio = add_staff(job_codes::physiotherapist);
    ACTUAL_NON_PLAYER *coach = add_staff(job_codes::coach);
    shortlists.setup(true);
    give_slots(club, 1);
    const struct { uint8_t job; int32_t target; } cases[] = {
        {job_codes::physiotherapist, physio->get_index()},
        {job_codes::coach, coach->get_index()},
        {job_codes::scout, coach->get_index()},
    };
    for (const auto &c : cases) {
        int32_t target = 99;
        shortlists.find_staff_for_role(first_team(club), c.job, 0, target, nullptr);
        EXPECT_EQ(target, c.target) << int(c.job);
        shortlists.remove_shortlisted_staff(PERSON::as_actual_person(physio), club);
        shortlists.remove_shortlisted_staff(PERSON::as_actual_person(coach), club);
    }
    // Excluded, a physio slot finds nobody.
    int32_t target = 99;
    shortlists.find_staff_for_role(first_team(club), job_codes::physiotherapist, 0, target, physio);
    EXPECT_EQ(target, -1);
}

TEST_F(TargetSearches, AManOutOfWorkIsSoughtAtOnceAndOneJustSettledAtAClubIsNot)
{
    // A man without a post may be approached from his first day out of work; one who joined
    // another club fewer than 150 days ago may not.
    CLUB *club = add_club(6000);
    CLUB *other = add_club(6000);
    const struct
    {
        int32_t days;
        CLUB *at;
        bool found;
    } cases[] = {{0, nullptr, true}, {149, nullptr, true}, {400, nullptr, true}, {10, other, false}};
    for (const auto &c : cases) {
        ACTUAL_NON_PLAYER *coach = add_staff(job_codes::coach, c.days);
        if (c.at)
            coach->set_club_team(first_team(c.at));
        shortlists.setup(true);
        give_slots(club, 1);
        int32_t target = 99;
        shortlists.find_staff_for_role(first_team(club), job_codes::coach, 0, target, nullptr);
        EXPECT_EQ(target, c.found ? coach->get_index() : -1) << c.days;
        shortlists.remove_shortlisted_staff(PERSON::as_actual_person(coach), club);
        coach->set_club_job(job_codes::physiotherapist);
        coach->set_club_team(nullptr);
    }
}

TEST_F(TargetSearches, FeeCeilings)
{
    CLUB *big = add_club(7500);
    CLUB *middling = add_club(5000);
    const struct { const char *what; uint16_t flags; uint8_t age; int16_t potential; int16_t local; CLUB *club;
                   int32_t ceiling; } cases[] = {
        {"old keeper", 0x1, 35, 100, 0, nullptr, 1500000},
        {"keeper in his prime", 0x1, 25, 100, 0, nullptr, 5000000},
        {"young keeper", 0x1, 24, 100, 0, nullptr, 2000000},
        {"young keeper of promise", 0x1, 23, 121, 0, nullptr, 3500000},
        {"centre back", 0x2000, 22, 100, 0, nullptr, 10000000},
        {"sweeper, old", 0x2, 35, 100, 0, nullptr, 1500000},
        {"midfielder", 0x10, 21, 100, 0, nullptr, 12500000},
        {"young midfielder", 0x8, 20, 100, 0, nullptr, 3500000},
        {"old midfielder", 0x20, 34, 100, 0, nullptr, 2000000},
        {"striker", 0x40, 20, 100, 0, nullptr, 15000000},
        {"old striker", 0x1000, 33, 100, 0, nullptr, 2500000},
        {"no position", 0x0, 25, 100, 0, nullptr, 1000000},
        {"famous", 0x40, 25, 100, 7251, nullptr, 30000000},
        {"well known", 0x40, 25, 100, 5001, nullptr, 22500000},
        {"known", 0x40, 25, 100, 3751, nullptr, 18750000},
        {"at a big club", 0x40, 25, 100, 0, big, 22500000},
        {"at a middling club", 0x40, 25, 100, 0, middling, 18750000},
        {"too old for his club to count", 0x40, 34, 100, 0, big, 2500000},
        {"every multiplier", 0x40, 23, 150, 7300, big, 78750000},
    };
    for (const auto &c : cases) {
        RATED_PLAYER *player = add_rated(c.club);
        player->age = c.age;
        player->set_potential_ability(c.potential);
        player->set_home_reputation(c.local);
        EXPECT_EQ(SHORTLIST_MAN::get_fee_ceiling(player, 2, c.flags), c.ceiling) << c.what;
        // The searches skip the ceiling for a price at or below its least.
        EXPECT_GE(c.ceiling, SHORTLIST_MAN::least_fee_ceiling) << c.what;
    }
    EXPECT_EQ(SHORTLIST_MAN::get_fee_ceiling(nullptr, 2, 0x40), 25000000);
}

TEST_F(TargetSearches, AMoveMoreThan90DaysAwayIsSkippedUnlessSearchedWithoutAFeeLimit)
{
    // The market's own rules: from 3 October the window of 1 January is 90 days away.
    SHORTLIST_MARKET market;
    CLUB *buyer = add_club(6000);
    buyer->set_finance(new TEST_FINANCE);
    CLUB *seller = add_club(6000);
    RATED_PLAYER *keeper = add_rated(seller);
    shortlists.setup(true);
    const struct { int32_t day; bool no_fee_limit; bool found; } cases[] = {
        {3, false, true},
        {2, false, false},
        {2, true, true},
    };
    for (const auto &c : cases) {
        set_date(c.day, 9, 2004);
        SHORTLIST_ENTRY entry = keeper_slot();
        if (c.no_fee_limit)
            entry.search_mode = 2;
        shortlists.get_playing_staff_for_position(first_team(buyer), entry, nullptr, 0, c.no_fee_limit, nullptr);
        EXPECT_EQ(entry.target, c.found ? keeper->get_index() : -1) << c.day << " October " << c.no_fee_limit;
        shortlists.remove_shortlisted_staff(keeper, buyer);
    }
}

TEST_F(TargetSearches, StarsPassThePriceScreenOfRichClubs)
{
    CLUB *buyer = add_club(3000);
    CLUB *seller = add_club(3000);
    // Priced far beyond the slot's fee of 0 and well known; with no one to judge for the
    // club his potential of 150 is seen as 90 against the 80 a club of 3000 looks for.
    RATED_PLAYER *star = add_rated(seller, 50000);
    star->set_value(2000000);
    star->set_home_reputation(7001);
    shortlists.setup(true);
    const struct { const char *what; int8_t state; int32_t cover; int16_t potential; bool found; } cases[] = {
        {"rich, the slot badly short", 2, -600, 150, true},
        {"secure, the slot without a target", 1, 0, 150, true},
        {"neither rich nor secure", 0, -600, 150, false},
        {"not judged a star", 2, -600, 100, false},
    };
    for (const auto &c : cases) {
        buyer->set_finance(new TEST_FINANCE(c.state));
        star->set_potential_ability(c.potential);
        CLUB_SHORTLIST &list = give_slots(buyer, 1);
        list.entries[0] = keeper_slot();
        list.entries[0].cover = c.cover;
        shortlists.get_playing_staff_for_position(first_team(buyer), list.entries[0], nullptr, 0, false, nullptr);
        EXPECT_EQ(list.entries[0].target, c.found ? star->get_index() : -1) << c.what;
        if (c.found) {
            EXPECT_EQ(list.entries[0].search_mode, 1) << c.what;
            // The club's own estimate of him, which a star may cost.
            EXPECT_EQ(list.entries[0].max_fee, 3000000) << c.what;
        }
        shortlists.remove_shortlisted_staff(star, buyer);
    }
}

TEST_F(TargetSearches, TheMarketRulesCandidatesOut)
{
    SHORTLIST_MARKET market;
    CLUB *buyer = add_club(6000);
    auto *finance = new TEST_FINANCE;
    buyer->set_finance(finance);
    CLUB *seller = add_club(6000);
    RATED_PLAYER *keeper = add_rated(seller);
    RATED_PLAYER *free_agent = add_rated(nullptr, 9000);
    shortlists.setup(true);
    // Without a team he cannot be bought, however good.
    SHORTLIST_ENTRY entry = keeper_slot();
    shortlists.get_playing_staff_for_position(first_team(buyer), entry, nullptr, 0, false, nullptr);
    EXPECT_EQ(entry.target, keeper->get_index());
    shortlists.remove_shortlisted_staff(keeper, buyer);
    EXPECT_FALSE(free_agent->has_approaching_club(buyer));

    // A club barred from signing anyone finds no one.
    finance->embargo = true;
    entry = keeper_slot();
    shortlists.get_playing_staff_for_position(first_team(buyer), entry, nullptr, 0, false, nullptr);
    EXPECT_EQ(entry.target, -1);
    finance->embargo = false;

    // Priced beyond the slot, he comes only when his contract lets the club approach him
    // for no more compensation than the slot holds.
    keeper->set_value(1000000);
    const struct { bool approach; int32_t compensation; bool found; } cases[] = {
        {false, 0, false}, {true, 0, true}, {true, 1, false},
    };
    for (const auto &c : cases) {
        market.free_approach = c.approach;
        market.free_compensation = c.compensation;
        entry = keeper_slot();
        shortlists.get_playing_staff_for_position(first_team(buyer), entry, nullptr, 0, false, nullptr);
        EXPECT_EQ(entry.target, c.found ? keeper->get_index() : -1) << c.approach << " " << c.compensation;
        EXPECT_EQ(entry.max_fee, 0);
        shortlists.remove_shortlisted_staff(keeper, buyer);
    }
}

TEST_F(TargetSearches, WithNoOneToSignAClubAsksAboutAHumansPlayer)
{
    SHORTLIST_MARKET market;
    CLUB *buyer = add_club(6000);
    buyer->set_finance(new TEST_FINANCE);
    CLUB *seller = add_club(6000);
    HUMAN_NON_PLAYER human;
    human.client_id = HUMAN_NON_PLAYER::local_client;
    human.set_club_team(first_team(seller));
    first_team(seller)->set_manager(&human);
    // Within the slot's money and ceiling, but above what the club thinks him worth.
    RATED_PLAYER *keeper = add_rated(seller);
    keeper->set_value(9000000);
    keeper->set_home_reputation(7300);
    contract_of(keeper)->transfer_status = transfer_status_flags::not_listed;
    shortlists.setup(true);
    // A chance of one in thirty each time the club looks.
    const TRANSFER_OFFER *asked = nullptr;
    for (int32_t i = 0; i < 300 && !asked; ++i) {
        SHORTLIST_ENTRY entry = keeper_slot();
        entry.max_fee = 7000000;
        shortlists.get_playing_staff_for_position(first_team(buyer), entry, nullptr, 0, false, nullptr);
        EXPECT_EQ(entry.target, -1);
        asked = market.find_offer(keeper, first_team(buyer));
    }
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->get_kind(), offer_kinds::enquiry);
    first_team(seller)->set_manager(nullptr);
}

TEST_F(TargetSearches, ALoanNeedsTheLendersAgreement)
{
    SHORTLIST_MARKET market;
    LOAN_CLUBS clubs(*this);
    CLUB *borrower = clubs.borrower;
    RATED_PLAYER *spare = add_loanable(clubs.lender);
    shortlists.setup(true);
    for (const bool lends : {false, true}) {
        market.lends = lends;
        CLUB_SHORTLIST &list = give_slots(borrower, 1);
        list.entries[0] = keeper_slot();
        uint8_t kind = 0;
        shortlists.get_playing_staff_for_position_loan(first_team(borrower), kind, list.entries[0], nullptr,
                                                       nullptr);
        EXPECT_EQ(list.entries[0].target, lends ? spare->get_index() : -1) << lends;
    }
}

TEST_F(TargetSearches, AReviewsWalksShareTheirFindingsWithinItOnly)
{
    CLUB *buyer = add_club(6000);
    CLUB *seller = add_club(6000);
    RATED_PLAYER *keeper = add_rated(seller);
    shortlists.setup(true);
    give_slots(buyer, 1);
    TEAM *team = first_team(buyer);
    const QV_SHORT_DATE today(database.get_current_date());
    // Joined today he has not been at his club long enough to move; joined long ago he has.
    const auto joined = [&](bool recently) {
        keeper->set_club_team_date(recently ? today : QV_SHORT_DATE());
    };
    const auto search = [&]() {
        SHORTLIST_ENTRY entry = keeper_slot();
        shortlists.get_playing_staff_for_position(team, entry, nullptr, 0, false, nullptr);
        return entry.target;
    };
    const int32_t found = keeper->get_index();

    // Within one review the second walk of the pool reads what the first found.
    shortlists.open_review_walks(team);
    joined(true);
    EXPECT_EQ(search(), -1);
    joined(false);
    EXPECT_EQ(search(), -1);
    shortlists.close_review_walks();
    // The next review of the same side tests afresh, and so does a walk outside a review.
    shortlists.open_review_walks(team);
    EXPECT_EQ(search(), found);
    shortlists.close_review_walks();
    joined(true);
    EXPECT_EQ(search(), -1);

    // A review of another side lends its record to no walk of this one.
    shortlists.open_review_walks(first_team(seller));
    EXPECT_EQ(search(), -1);
    joined(false);
    EXPECT_EQ(search(), found);
    shortlists.close_review_walks();

    // A review opened and closed inside another closes the outer one's record.
    shortlists.open_review_walks(team);
    joined(true);
    EXPECT_EQ(search(), -1);
    shortlists.open_review_walks(team);
    shortlists.close_review_walks();
    joined(false);
    EXPECT_EQ(search(), found);
    shortlists.close_review_walks();
}

TEST_F(TargetSearches, AReviewsWalksRateACandidateOnceForTheSameAsk)
{
    CLUB *buyer = add_club(6000);
    CLUB *seller = add_club(6000);
    RATED_PLAYER *keeper = add_rated(seller);
    shortlists.setup(true);
    give_slots(buyer, 1);
    TEAM *team = first_team(buyer);
    const int32_t found = keeper->get_index();
    // The target a keeper's slot of the status finds, and whether the walk rated him.
    const auto search = [&](uint8_t status) {
        const int32_t before = keeper->rated;
        SHORTLIST_ENTRY entry = keeper_slot(status);
        shortlists.get_playing_staff_for_position(team, entry, nullptr, 0, false, nullptr);
        return std::make_pair(entry.target, keeper->rated > before);
    };
    const auto rated_afresh = [&](int32_t target) { return std::make_pair(target, true); };
    const auto kept = [&](int32_t target) { return std::make_pair(target, false); };

    shortlists.open_review_walks(team);
    EXPECT_EQ(search(2), rated_afresh(found));
    // Worth less than the slot's wage level now, he is still the rating the review gave him
    // for the same position and criteria (a first-team place and a rotation place ask the
    // same of him), but not for a backup's, whose criteria weigh his potential too.
    keeper->worth = 500;
    EXPECT_EQ(search(2), kept(found));
    EXPECT_EQ(search(3), kept(found));
    EXPECT_EQ(search(4), rated_afresh(-1));
    // The same ask again reads the last rating kept.
    EXPECT_EQ(search(4), kept(-1));
    keeper->worth = 5000;
    EXPECT_EQ(search(2), rated_afresh(found));
    // A new manager judges afresh.
    first_team(buyer)->set_manager(add_staff(job_codes::manager));
    keeper->worth = 500;
    EXPECT_EQ(search(2), rated_afresh(-1));
    first_team(buyer)->set_manager(nullptr);
    shortlists.close_review_walks();

    // The next review rates afresh, and so does a walk outside a review.
    keeper->worth = 5000;
    shortlists.open_review_walks(team);
    EXPECT_EQ(search(2), rated_afresh(found));
    shortlists.close_review_walks();
    EXPECT_EQ(search(2), rated_afresh(found));
    EXPECT_EQ(search(2), rated_afresh(found));

    // A review opened and closed inside another closes the outer one's record.
    shortlists.open_review_walks(team);
    EXPECT_EQ(search(2), rated_afresh(found));
    keeper->worth = 500;
    shortlists.open_review_walks(team);
    shortlists.close_review_walks();
    EXPECT_EQ(search(2), rated_afresh(-1));
    shortlists.close_review_walks();
}

TEST_F(TargetSearches, TheNewGamesSecondPassSharesOnlyWhatNoClubChanges)
{
    CLUB *buyer = add_club(6000);
    CLUB *other = add_club(6000);
    CLUB *seller = add_club(6000);
    RATED_PLAYER *keeper = add_rated(seller);
    shortlists.setup(true);
    give_slots(buyer, 1);
    give_slots(other, 1);
    give_slots(seller, 1);
    const QV_SHORT_DATE today(database.get_current_date());
    const auto joined = [&](bool recently) {
        keeper->set_club_team_date(recently ? today : QV_SHORT_DATE());
    };
    const auto search = [&](CLUB *club) {
        SHORTLIST_ENTRY entry = keeper_slot();
        shortlists.get_playing_staff_for_position(first_team(club), entry, nullptr, 0, false, nullptr);
        return entry.target;
    };
    const int32_t found = keeper->get_index();

    // Not settled at his club when one club's search tests him, he is not for the next
    // club either while the record is open; closed, he is tested afresh.
    shortlists.open_shared_verdicts();
    joined(true);
    EXPECT_EQ(search(buyer), -1);
    joined(false);
    EXPECT_EQ(search(other), -1);
    shortlists.close_shared_verdicts();
    EXPECT_EQ(search(other), found);

    // What a club's own side rules out stays its own: his club passes him over, and the
    // record it leaves keeps him for the others.
    shortlists.open_shared_verdicts();
    EXPECT_EQ(search(seller), -1);
    EXPECT_EQ(search(buyer), found);
    shortlists.close_shared_verdicts();
}

// While the second pass shares its verdicts, a small club's walk passes over the foreigners
// at clubs abroad without reading them, and finds every other candidate as a walk with the
// record closed does.
TEST_F(TargetSearches, ASmallClubsSharedWalkTurnsAwayOnlyForeignersAbroad)
{
    NATION home, abroad;
    home.set_unique_id(1);
    abroad.set_unique_id(2);
    CLUB *buyer = add_club(4000);
    CLUB *home_seller = add_club(6000);
    CLUB *foreign_seller = add_club(6000);
    buyer->set_nation(&home);
    home_seller->set_nation(&home);
    foreign_seller->set_nation(&abroad);
    const struct
    {
        const char *name;
        CLUB *club;
        NATION *nationality;
        bool found;
    } cases[] = {
        {"a foreigner abroad", foreign_seller, &abroad, false},
        {"a foreigner at home", home_seller, &abroad, true},
        {"a countryman abroad", foreign_seller, &home, true},
    };
    for (const auto &c : cases) {
        RATED_PLAYER *player = add_rated(c.club);
        player->set_nationality(c.nationality);
        shortlists.setup(true);
        give_slots(buyer, 1);
        const auto search = [&]() {
            SHORTLIST_ENTRY entry = keeper_slot();
            shortlists.get_playing_staff_for_position(first_team(buyer), entry, nullptr, 0, false, nullptr);
            return entry.target;
        };
        const int32_t expected = c.found ? player->get_index() : -1;
        EXPECT_EQ(search(), expected) << c.name;
        shortlists.open_shared_verdicts();
        EXPECT_EQ(search(), expected) << c.name;
        EXPECT_EQ(search(), expected) << c.name;
        shortlists.close_shared_verdicts();
        // Gone from the pool's next build: each case is a pool of one.
        player->set_club_job(job_codes::coach);
    }
    for (CLUB *club : {buyer, home_seller, foreign_seller})
        club->set_nation(nullptr);
}

// A prospect's walk passes over the older men while the pass shares its verdicts, and the
// review's record it leaves still offers them to the review's other slots.
TEST_F(TargetSearches, AProspectsSharedWalkLeavesTheOlderMenToTheOtherSlots)
{
    CLUB *buyer = add_club(6000);
    CLUB *seller = add_club(6000);
    RATED_PLAYER *older = add_rated(seller);
    RATED_PLAYER *young = add_rated(seller);
    young->age = 20;
    shortlists.setup(true);
    give_slots(buyer, 1);
    const auto search = [&](uint8_t status) {
        SHORTLIST_ENTRY entry = keeper_slot(status);
        shortlists.get_playing_staff_for_position(first_team(buyer), entry, nullptr, 0, false, nullptr);
        return entry.target;
    };
    for (const bool sharing : {false, true}) {
        if (sharing)
            shortlists.open_shared_verdicts();
        // The first walk tests both for the shared record; the review's first walk is a
        // prospect's, its second reads what the first recorded.
        EXPECT_EQ(search(2), older->get_index()) << sharing;
        shortlists.open_review_walks(first_team(buyer));
        EXPECT_EQ(search(5), young->get_index()) << sharing;
        EXPECT_EQ(search(2), older->get_index()) << sharing;
        EXPECT_EQ(search(5), young->get_index()) << sharing;
        shortlists.close_review_walks();
        if (sharing)
            shortlists.close_shared_verdicts();
    }
}

TEST_F(TargetSearches, ALoanReviewsFindingsLastOnlyThroughIt)
{
    LOAN_CLUBS clubs(*this);
    RATED_PLAYER *spare = add_loanable(clubs.lender);
    shortlists.setup(true);
    give_slots(clubs.borrower, 1);
    TEAM *team = first_team(clubs.borrower);
    const auto search = [&]() {
        SHORTLIST_ENTRY entry = keeper_slot();
        uint8_t kind = 0;
        shortlists.get_playing_staff_for_position_loan(team, kind, entry, nullptr, nullptr);
        return entry.target;
    };

    // A lender whose division is not played rules him out for the whole review.
    const int16_t played = clubs.higher.get_start_day();
    shortlists.open_review_walks(team);
    clubs.higher.set_start_day(ACTUAL_COMP::switched_off);
    EXPECT_EQ(search(), -1);
    clubs.higher.set_start_day(played);
    EXPECT_EQ(search(), -1);
    shortlists.close_review_walks();
    shortlists.open_review_walks(team);
    EXPECT_EQ(search(), spare->get_index());
    // What may change inside a review is asked at every walk: his club's refusal to lend.
    contract_of(spare)->transfer_status |= transfer_status_flags::not_for_loan;
    EXPECT_EQ(search(), -1);
    shortlists.close_review_walks();

}

namespace {

// Finances that offer any man the same weekly wage.
class OFFERING_FINANCE : public TEST_FINANCE
{
public:
    int32_t get_wage_guideline(const PERSON *, uint8_t, int32_t) const override { return wage; }
    int32_t wage = 0;
};

} // namespace

// A club seeking a manager does not ask again a man who said no to it this season, asks
// nobody a fourth time in a season, and passes over a man who would turn its terms down.
TEST_F(TargetSearches, AManagersPostGoesToNobodyWhoRefusedOrIsAskedTooOftenOrTooDear)
{
    CLUB *club = add_club(6000);
    CLUB *other = add_club(6000);
    ACTUAL_NON_PLAYER *man = add_staff(job_codes::manager);
    shortlists.setup(true);
    give_slots(club, 1);
    const auto search = [&]() {
        int32_t target = 99;
        shortlists.find_staff_for_role(first_team(club), job_codes::manager, 0, target, nullptr);
        shortlists.remove_shortlisted_staff(PERSON::as_actual_person(man), club);
        return target;
    };
    ASSERT_EQ(search(), man->get_index());

    shortlists.record_manager_approach(man, club);
    shortlists.record_manager_refusal(man, club);
    EXPECT_EQ(search(), -1) << "he said no";
    EXPECT_TRUE(shortlists.has_refused_club(man, club));
    EXPECT_FALSE(shortlists.has_refused_club(man, other));

    shortlists.setup(true);
    give_slots(club, 1);
    for (int32_t asked = 0; asked < SHORTLIST_MAN::most_manager_approaches; ++asked) {
        EXPECT_EQ(search(), man->get_index()) << asked << " approaches";
        shortlists.record_manager_approach(man, other);
    }
    EXPECT_EQ(search(), -1) << "asked three times";

    // A manager in a post at a small club, on 1000 a week, weighs the club's terms as he
    // weighs its approach: acceptable (at least half his demand) and worth something beside
    // his interest in the club (the wage x (interest + 2000) / 10000 + the terms' rating).
    // Known at home only a little, he asks his wage, 1000; better known, 2250 (his standing
    // 25 x his club's 15 x its level 6). Keen on the club (interest 8500) he takes half of
    // it; indifferent (interest 0, his fame as great as the club's draw) he needs 835.
    shortlists.setup(true);
    give_slots(club, 1);
    CLUB *small = add_club(3000);
    auto *held = create_contract(contract_kinds::full);
    held->set_employer(small);
    held->weekly_wage = 1000;
    held->end_date = QV_SHORT_DATE(database.get_current_date()).add_days(700);
    man->add_contract(held);
    man->set_club_team(first_team(small));
    auto *finance = new OFFERING_FINANCE;
    club->set_finance(finance);
    const struct
    {
        int16_t home_reputation;
        int16_t reputation;
        int32_t offered;
        bool found;
    } cases[] = {{500, 500, 500, true},    {500, 500, 499, false},   {5000, 500, 1125, true},
                 {5000, 500, 1124, false}, {500, 7800, 835, true},   {500, 7800, 834, false}};
    for (const auto &c : cases) {
        man->set_home_reputation(c.home_reputation);
        man->set_current_reputation(c.reputation);
        finance->wage = c.offered;
        EXPECT_EQ(search(), c.found ? man->get_index() : -1)
            << c.home_reputation << "/" << c.reputation << " offered " << c.offered;
    }
}

// A man out of work weighs the club's terms as one in a post does: a club that can offer
// a manager nothing is no post for him, though he would like the club, and the approach
// would only be lost; one that offers what he asks is.
TEST_F(TargetSearches, AManagersPostGoesToNoFreeManWhoWouldTurnItsTermsDown)
{
    CLUB *club = add_club(6000);
    ACTUAL_NON_PLAYER *man = add_staff(job_codes::manager);
    shortlists.setup(true);
    give_slots(club, 1);
    auto *finance = new OFFERING_FINANCE;
    club->set_finance(finance);
    ASSERT_GE(man->get_interest_in_club(club, job_codes::manager, 255, 255), 0);
    for (const int32_t offered : {0, 3000}) {
        finance->wage = offered;
        int32_t target = 99;
        shortlists.find_staff_for_role(first_team(club), job_codes::manager, 0, target, nullptr);
        shortlists.remove_shortlisted_staff(PERSON::as_actual_person(man), club);
        EXPECT_EQ(target, offered > 0 ? man->get_index() : -1) << "offered " << offered;
    }
}

// The human managers a club would ask before its own search's man are held to the same
// season's limits: a human out of work who turned the club down, or who has been asked
// three times, is no longer the one it asks, so the post goes to the man it found.
TEST_F(TargetSearches, AHumanWhoRefusedOrIsAskedTooOftenIsNotTheManagerAClubWouldAsk)
{
    CLUB *club = add_club(6000);
    CLUB *other = add_club(6000);
    HUMAN_NON_PLAYERS registry;
    auto *human = new HUMAN_NON_PLAYER;
    human->set_unique_id(next_id++);
    human->set_date_of_birth(QV_SHORT_DATE(1, 0, 1964, 0));
    human->set_club_team_date(QV_SHORT_DATE(database.get_current_date()).add_days(-200));
    human->set_current_reputation(500);
    database.get_table(table_ids::persons)->add_record(human);
    registry.add_human(human);
    shortlists.setup(true);
    const auto ask = [&]() {
        int32_t best = -250000;
        return shortlists.find_available_manager(best, nullptr, first_team(club));
    };
    ASSERT_EQ(ask(), human);

    shortlists.record_manager_approach(human, club);
    shortlists.record_manager_refusal(human, club);
    EXPECT_EQ(ask(), nullptr) << "he said no";

    shortlists.setup(true);
    for (int32_t asked = 0; asked < SHORTLIST_MAN::most_manager_approaches; ++asked) {
        EXPECT_EQ(ask(), human) << asked << " approaches";
        shortlists.record_manager_approach(human, other);
    }
    EXPECT_EQ(ask(), nullptr) << "asked three times";
}

// A man can take one manager's post: once a club's manager slot is after him, the next
// club that seeks a manager chooses another man, and chooses him again once the first club
// has let him go. The club a man manages already (he holds its slot) is not after him.
TEST_F(TargetSearches, AManagersPostGoesToNoManAnotherClubIsAfter)
{
    CLUB *first = add_club(6000);
    CLUB *second = add_club(6000);
    ACTUAL_NON_PLAYER *one = add_staff(job_codes::manager);
    ACTUAL_NON_PLAYER *other = add_staff(job_codes::manager);
    shortlists.setup(true);
    SHORTLIST_ENTRY &slot = give_slots(first, 1).entries[0];
    slot.job = job_codes::manager;
    give_slots(second, 1).entries[0].job = job_codes::manager;
    const auto search = [&](CLUB *club) {
        int32_t target = 99;
        shortlists.find_staff_for_role(first_team(club), job_codes::manager, 0, target, nullptr);
        return target;
    };
    slot.target = search(first);
    ASSERT_TRUE(slot.target == one->get_index() || slot.target == other->get_index());
    ACTUAL_NON_PLAYER *sought = slot.target == one->get_index() ? one : other;
    ACTUAL_NON_PLAYER *left = sought == one ? other : one;
    EXPECT_TRUE(shortlists.is_sought_as_manager_elsewhere(sought, second));
    EXPECT_FALSE(shortlists.is_sought_as_manager_elsewhere(sought, first));
    const int32_t chosen = search(second);
    EXPECT_EQ(chosen, left->get_index()) << "the first club is after the better man";
    shortlists.remove_shortlisted_staff(left, second);

    slot.holder = slot.target;
    EXPECT_EQ(search(second), sought->get_index()) << "he manages the first club";
    shortlists.remove_shortlisted_staff(sought, second);

    slot.holder = -1;
    slot.target = -1;
    shortlists.remove_shortlisted_staff(sought, first);
    EXPECT_EQ(search(second), sought->get_index()) << "the first club let him go";
}

namespace {

class AHEAD_SHORTLISTS : public VISITING_SHORTLISTS
{
public:
    using SHORTLIST_MAN::set_rate_ahead;
};

class TargetSearchesAhead : public SHORTLIST_WORLD_OF<AHEAD_SHORTLISTS>
{
protected:
    PERSON *person_at_index(int32_t index) { return database.get_table(table_ids::persons)->get_person(index); }
};

} // namespace

// A walk of a large pool that works its candidates out ahead on several threads chooses
// and scores as one thread's walk does, rating each man it reaches once, whoever the
// slot's own exclusion and the club's other slots turn away.
TEST_F(TargetSearchesAhead, SeveralThreadsChooseAsOne)
{
    CLUB *buyer = add_club(6000);
    CLUB *seller = add_club(6000);
    std::vector<RATED_PLAYER *> keepers;
    for (int32_t i = 0; i < 700; ++i) {
        // Every fifth is the buyer's own.
        CLUB *club = i % 5 == 0 ? buyer : seller;
        auto *player = new RATED_PLAYER;
        player->worth = 1000 + (i * 7919) % 9000;
        player->set_unique_id(next_id++);
        database.get_table(table_ids::persons)->add_record(player);
        CONTRACT *contract = create_contract(contract_kinds::full);
        contract->set_employer(club);
        player->add_contract(contract);
        player->set_club_team(first_team(club));
        STORED_REFERENCE<PLAYER> entry;
        entry.set(player);
        first_team(club)->get_players().add(entry);
        keepers.push_back(player);
    }
    shortlists.setup(true);
    // The best of the seller's men is wanted by a third slot already.
    size_t best = 1;
    for (size_t i = 1; i < keepers.size(); ++i)
        if (i % 5 != 0 && keepers[i]->worth > keepers[best]->worth)
            best = i;
    struct OUTCOME
    {
        std::vector<int32_t> targets;
        std::vector<int32_t> scores;
        int32_t ratings = 0;
        bool operator==(const OUTCOME &) const = default;
    };
    const auto walk = [&](int32_t threads) {
        WORK_THREADS::set_thread_count(threads);
        shortlists.set_rate_ahead(threads > 1);
        for (RATED_PLAYER *keeper : keepers)
            keeper->rated = 0;
        CLUB_SHORTLIST &list = give_slots(buyer, 3);
        list.entries[2].target = keepers[best]->get_index();
        OUTCOME outcome;
        for (int32_t slot = 0; slot < 2; ++slot) {
            SHORTLIST_ENTRY &entry = list.entries[static_cast<size_t>(slot)];
            entry.position_flags = 0x1;
            entry.squad_status = 2;
            entry.wage_level = 1000;
            int32_t score = 0;
            // The second slot excludes the first slot's man.
            const PERSON *excluded = slot == 1 ? person_at_index(outcome.targets[0]) : nullptr;
            shortlists.get_playing_staff_for_position(first_team(buyer), entry, excluded, 0, false, &score);
            outcome.targets.push_back(entry.target);
            outcome.scores.push_back(score);
            // Let go again, so that the second slot does not pass him over as wanted.
            entry.target = -1;
        }
        for (const RATED_PLAYER *keeper : keepers)
            outcome.ratings += keeper->rated;
        shortlists.set_rate_ahead(false);
        WORK_THREADS::set_thread_count(1);
        return outcome;
    };
    const OUTCOME one = walk(1);
    ASSERT_NE(one.targets[0], -1);
    EXPECT_NE(one.targets[0], keepers[best]->get_index());
    EXPECT_NE(one.targets[1], one.targets[0]);
    for (const int32_t threads : {4, 3})
        EXPECT_TRUE(walk(threads) == one) << threads << " threads";
}
