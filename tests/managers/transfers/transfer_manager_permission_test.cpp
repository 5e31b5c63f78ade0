// Whether a person may move to a team at all, and whether a team may bid for him.
#include "managers/transfers/transfer_manager.h"

#include "market_world.h"

#include "database/clubs/club_finance.h"
#include "database/persons/contract_offer.h"
#include "database/persons/job.h"
#include "database/persons/relationship.h"
#include "managers/contracts/contract_manager.h"

#include <gtest/gtest.h>

#include <cstdint>

using market_world::MARKET_WORLD;

namespace {

// The rules under test recognise certain teams, clubs and nations by their record ids. Each test
// lends such an id to a record of the shared world, asks the market, and the destructor puts the
// old ids back.
class MovePermission : public testing::Test
{
protected:
    static void SetUpTestSuite() { world = new MARKET_WORLD; }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    MovePermission()
    {
        market.run_setup();
        // Stands outside the world's own tables; the id alone makes it the region the rules look
        // for.
        region.set_unique_id(114502);
        // Taken before a test changes any id, since the destructor restores from these copies.
        for (int32_t i = 0; i < 4; ++i) {
            team_ids[i] = world->teams[i]->get_unique_id();
            club_ids[i] = world->clubs[i]->get_unique_id();
        }
        nation_ids[0] = world->nations[0]->get_unique_id();
        nation_ids[1] = world->nations[1]->get_unique_id();
    }
    // Runs after failed tests as well, so a lent id or an embargo does not reach the next test
    // through the shared world. Clearing the finance is what lifts the embargo.
    ~MovePermission() override
    {
        for (int32_t i = 0; i < 4; ++i) {
            world->teams[i]->set_unique_id(team_ids[i]);
            world->clubs[i]->set_unique_id(club_ids[i]);
            world->clubs[i]->set_finance(nullptr);
        }
        world->nations[0]->set_unique_id(nation_ids[0]);
        world->nations[1]->set_unique_id(nation_ids[1]);
    }

    // A player of the nation at club 0.
    ACTUAL_PLAYER *add_player(NATION *nation)
    {
        ACTUAL_PLAYER *player = world->add_player(0);
        player->set_nationality(nation);
        player->set_club_job(job_codes::player);
        return player;
    }
    // A coach of the nation, at the club (-1: none) with a club contract.
    ACTUAL_NON_PLAYER *add_coach(NATION *nation, int32_t club)
    {
        auto *coach = PERSON::as_actual_non_player(create_person(person_kinds::actual_non_player));
        // The coach is filed in the world's table of persons, and the id counter moves on so that
        // the next person gets an id of his own.
        world_fixture::put(world->database, table_ids::persons, coach, world->next_person_id++);
        coach->set_nationality(nation);
        // Without a club he has no side, no post and no contract, which is the free coach that a
        // nation's side may approach.
        if (club >= 0) {
            coach->set_club_team(world->teams[club]);
            coach->set_club_job(job_codes::coach);
            auto *contract = new FULL_CONTRACT;
            contract->set_employer(world->clubs[club]);
            coach->add_contract(contract);
        }
        return coach;
    }
    // Ties a person to the region by a relationship of kind 7, leaving his nationality as it is.
    // That is how two players of one nation can get different answers.
    void link_to_region(ACTUAL_PERSON *person)
    {
        RELATIONSHIP link;
        link.kind = 7;
        link.set_target(&region);
        ASSERT_TRUE(person->add_relationship(link));
    }
    // Gives the club a new finance record with the embargo on it. The destructor takes it away
    // again.
    void embargo(int32_t club)
    {
        auto *finance = new CLUB_FINANCE(world->clubs[club], 0);
        finance->impose_transfer_embargo();
        world->clubs[club]->set_finance(finance);
    }

    static MARKET_WORLD *world;
    TRANSFER_MANAGER market;
    NATION region;
    int32_t team_ids[4] = {};
    int32_t club_ids[4] = {};
    int32_t nation_ids[2] = {};
};

MARKET_WORLD *MovePermission::world = nullptr;

// Returns the reason and checks that it agrees with the answer: 0 goes with a move allowed,
// anything else with one blocked. Starting from 99 exposes a call that leaves the reason
// unwritten.
uint8_t blocked_reason(const TRANSFER_MANAGER &market, const PERSON *person, const TEAM_BASE *team)
{
    uint8_t reason = 99;
    const bool blocked = market.is_move_blocked(person, team, &reason);
    EXPECT_EQ(blocked, reason != 0);
    return reason;
}

} // namespace

TEST_F(MovePermission, WithoutATeamNothingIsBlockedAndTheReasonIsLeftAlone)
{
    ACTUAL_PLAYER *player = add_player(world->nations[0]);
    uint8_t reason = 99;
    // Called directly because the helper expects a reason to be written. With no team or no person
    // the market answers no and leaves the 99, whereas a full question overwrites it with 0.
    EXPECT_FALSE(market.is_move_blocked(player, nullptr, &reason));
    EXPECT_FALSE(market.is_move_blocked(nullptr, world->teams[1], &reason));
    EXPECT_EQ(reason, 99);
    EXPECT_EQ(blocked_reason(market, player, world->teams[1]), 0);
}

TEST_F(MovePermission, TheEmbargoComesBeforeAnAcceptedContract)
{
    CONTRACT_MANAGER contracts;
    ACTUAL_PLAYER *player = add_player(world->nations[0]);
    auto *accepted = new CONTRACT_OFFER;
    accepted->init(new FULL_CONTRACT);
    accepted->set_state(contract_offer_states::accepted);
    ASSERT_TRUE(player->add_contract_offer(accepted));

    // The accepted contract offer alone gives reason 2. It stays in place for the rest of the
    // test, so the 5 that follows shows the embargo is looked at first.
    EXPECT_EQ(blocked_reason(market, player, world->teams[1]), 2);
    embargo(1);
    EXPECT_EQ(blocked_reason(market, player, world->teams[1]), 5);
    // His own club's embargo does not stop him staying.
    embargo(0);
    // Club 0 is under embargo too, but he is already there, so the answer falls through to the
    // accepted contract, 2.
    EXPECT_EQ(blocked_reason(market, player, world->teams[0]), 2);
}

TEST_F(MovePermission, NationalsOfTheClosedNationStayInIt)
{
    // This id makes nation 0 the closed one. Team 1 lies inside it and team 2 abroad, hence 0 and
    // then 1 for the same player.
    world->nations[0]->set_unique_id(133);
    ACTUAL_PLAYER *player = add_player(world->nations[0]);
    EXPECT_EQ(blocked_reason(market, player, world->teams[1]), 0);
    EXPECT_EQ(blocked_reason(market, player, world->teams[2]), 1);
    // Abroad already, he may move on.
    player->set_club_team(world->teams[3]);
    // The same player and the same team gave 1 before. Only his present side has changed, so the
    // rule goes by where he plays and not by nationality alone.
    EXPECT_EQ(blocked_reason(market, player, world->teams[2]), 0);
}

TEST_F(MovePermission, RegionalAndHomeOnlyRulesApplyToPlayersOnly)
{
    // Club 2 takes players of the region only; team 3 (nation 1) only the region's players
    // or foreigners; club 1 no foreigners.
    world->clubs[2]->set_unique_id(1664);
    world->teams[3]->set_unique_id(1742);
    world->clubs[1]->set_unique_id(131137);
    ACTUAL_PLAYER *home = add_player(world->nations[1]);
    ACTUAL_PLAYER *foreign = add_player(world->nations[0]);
    ACTUAL_PLAYER *regional = add_player(world->nations[1]);
    link_to_region(regional);
    ACTUAL_NON_PLAYER *coach = add_coach(world->nations[1], 0);

    // Home and regional are both of nation 1 and differ only in the link to the region, which
    // turns 3 into 0 at team 2 and 4 into 0 at team 3. At team 1 the home player is himself a
    // foreigner, hence 6. The coach passes at all three, and team 0 has no rule of its own.
    const struct
    {
        const PERSON *person;
        int32_t team;
        uint8_t reason;
    } cases[] = {
        {home, 2, 3},    {regional, 2, 0}, {coach, 2, 0},   {home, 3, 4},    {regional, 3, 0},
        {foreign, 3, 0}, {coach, 3, 0},    {foreign, 0, 0}, {home, 1, 6},    {coach, 1, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(blocked_reason(market, c.person, world->teams[c.team]), c.reason)
            << c.person->get_unique_id() << " to team " << c.team;
    // A foreigner at team 1742 is blocked only when its club takes no foreigners.
    world->clubs[3]->set_unique_id(131137);
    // Team 3 still has its own id, under which this player was allowed above. The 6 comes from the
    // club's id alone.
    EXPECT_EQ(blocked_reason(market, foreign, world->teams[3]), 6);
}

TEST_F(MovePermission, OffersByOwnerAndPerson)
{
    ACTUAL_PLAYER *player = add_player(world->nations[0]);
    ACTUAL_NON_PLAYER *free_coach = add_coach(world->nations[0], -1);
    ACTUAL_NON_PLAYER *coach = add_coach(world->nations[0], 1);
    // A side owned by a nation instead of a club, which sends can_make_offer down its other path.
    TEAM_BASE national(0, world->nations[0], 0);
    // A nation's side takes staff only; a coach with no post, whatever the offer.
    for (const uint8_t type : {offer_kinds::full_transfer, offer_kinds::loan, offer_kinds::coown}) {
        EXPECT_FALSE(market.can_make_offer(&national, player, type)) << int(type);
        EXPECT_TRUE(market.can_make_offer(&national, free_coach, type)) << int(type);
    }
    EXPECT_TRUE(market.can_make_offer(&national, coach, offer_kinds::approach));
    // The post decides here: the same man could be approached as a coach and cannot be as a
    // chairman, with his contract unchanged.
    coach->set_club_job(job_codes::chairman);
    EXPECT_FALSE(market.can_make_offer(&national, coach, offer_kinds::approach));

    // A club cannot bid for its own player; another club may, though not for a share.
    EXPECT_FALSE(market.can_make_offer(world->teams[0], player, offer_kinds::full_transfer));
    EXPECT_TRUE(market.can_make_offer(world->teams[1], player, offer_kinds::full_transfer));
    EXPECT_FALSE(market.can_make_offer(world->teams[1], player, offer_kinds::coown));
    EXPECT_TRUE(market.can_make_offer(world->teams[1], player, offer_kinds::loan));
    EXPECT_TRUE(market.can_make_offer(nullptr, player, offer_kinds::approach));

    // No club contract: only a trial goes on, to the player test.
    ACTUAL_PLAYER *free_agent = add_player(world->nations[0]);
    // Both the contract and the side have to go, since either would still tie him to club 0.
    free_agent->remove_contract(free_agent->get_main_contract());
    free_agent->set_club_team(nullptr);
    EXPECT_FALSE(market.can_make_offer(world->teams[1], free_agent, offer_kinds::full_transfer));
    EXPECT_TRUE(market.can_make_offer(world->teams[1], free_agent, offer_kinds::trial));
    // The free coach has no club contract either, so he gets as far as the player test and fails
    // there.
    EXPECT_FALSE(market.can_make_offer(world->teams[1], free_coach, offer_kinds::trial));
}

TEST_F(MovePermission, APlayerWithoutASideCannotBeGivenInExchange)
{
    ACTUAL_PLAYER *player = add_player(world->nations[0]);
    // Team 0 gives the player and team 1 would receive him. This passing case shows that the
    // refusal below comes from the missing side alone.
    EXPECT_TRUE(market.can_offer_player_in_exchange(world->teams[0], player, world->teams[1]));
    // Still under contract with club 0, yet in none of its sides: unavailable for transfer.
    player->set_club_team(nullptr);
    EXPECT_FALSE(market.can_offer_player_in_exchange(world->teams[0], player, world->teams[1]));
}
