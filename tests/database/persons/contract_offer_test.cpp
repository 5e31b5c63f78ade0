/*
 * Covers a contract offer from its bytes to its place in a person's list. The first tests stream
 * an offer without a contract, across file versions and with broken input, and then check what
 * init resets. The later ones hang offers on a player, who finds them by team, drops them by
 * employer or pointer, and hands them over when he is rebuilt as another kind of person. Offers
 * and contracts are made with new and passed on, so the tests don't delete them.
 */
#include "database/persons/contract_offer.h"

#include "../../foundation/byte_stream.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ContractOffers, AnOfferWithoutAContractStreamsItsFourFields)
{
    DATABASE database;
    CONTRACT_OFFER offer;
    offer.set_state(CONTRACT_OFFER::league_allocation);
    offer.set_flags(0x21);
    offer.set_transfer_offer_number(0x01020304);
    BYTE_STREAM out;
    ASSERT_TRUE(offer.save(out));
    // 0xFF stands where a contract's kind would be and says there is none. Then come the state,
    // the flags and the transfer offer's number, low byte first.
    const std::vector<uint8_t> bytes = {0xFF, 2, 0x21, 0x04, 0x03, 0x02, 0x01};
    EXPECT_EQ(out.bytes, bytes);

    const struct
    {
        int16_t version;
        std::vector<uint8_t> bytes;
        uint8_t flags;
    } cases[] = {
        {0, bytes, 0x21},  // this game's own file
        {53, bytes, 0x21}, // the first version with flags
        {52, {0xFF, 2, 0x04, 0x03, 0x02, 0x01}, 0},
    };
    for (const auto &c : cases) {
        // The version is taken from the database during load, so it has to be set before the read.
        database.set_version(c.version);
        BYTE_STREAM in(1, c.bytes);
        CONTRACT_OFFER read;
        ASSERT_TRUE(read.load(in, database)) << c.version;
        // The whole input must be used up, or whatever follows the offer in a file would be read
        // from the wrong place.
        EXPECT_EQ(in.position, int32_t(c.bytes.size())) << c.version;
        EXPECT_EQ(read.get_contract(), nullptr);
        EXPECT_EQ(read.get_state(), 2);
        EXPECT_EQ(read.get_flags(), c.flags) << c.version;
        EXPECT_EQ(read.get_transfer_offer_number(), 0x01020304);
        EXPECT_TRUE(read.resolve(database));
    }
}

TEST(ContractOffers, AReadThatFailsAnswersFalse)
{
    DATABASE database;
    const std::vector<uint8_t> cases[] = {
        {},                         // nothing
        {0xFF, 1, 0, 1, 2},         // cut short in the transfer offer's number
        {3, 1, 0, 0, 0, 0, 0},      // a kind no contract has: its bytes cannot be stepped over
        {200, 1, 0, 0, 0, 0, 0, 9}, // another
    };
    for (const auto &bytes : cases) {
        BYTE_STREAM in(1, bytes);
        CONTRACT_OFFER offer;
        EXPECT_FALSE(offer.load(in, database)) << bytes.size();
    }
}

TEST(ContractOffers, InitTakesTheContractAsANewOffer)
{
    CONTRACT_OFFER offer;
    EXPECT_EQ(offer.get_state(), 1);
    // The negotiation fields start at -11, and init puts them back to it.
    EXPECT_EQ(offer.negotiation_a, -11);
    EXPECT_FALSE(offer.is_loan_or_trial());
    offer.set_state(2);
    offer.set_flags(5);
    offer.set_transfer_offer_number(8);
    offer.negotiation_b = 40;
    // A new contract makes it a new offer: the state returns to 1, the transfer offer's number to
    // -1 and the negotiation fields to -11. The flags survive, so a caller who wants them gone
    // must clear them.
    offer.init(new TRIAL_CONTRACT);
    EXPECT_TRUE(offer.is_loan_or_trial());
    EXPECT_EQ(offer.get_state(), 1);
    EXPECT_EQ(offer.get_flags(), 5);
    EXPECT_EQ(offer.get_transfer_offer_number(), -1);
    EXPECT_EQ(offer.negotiation_b, -11);
    offer.init(new LEAGUE_CONTRACT); // the trial contract is freed
    EXPECT_FALSE(offer.is_loan_or_trial());
    offer.init(new LOAN_CONTRACT);
    EXPECT_TRUE(offer.is_loan_or_trial());
}

namespace {

CONTRACT_OFFER *offer_of(CONTRACT *contract, TEAM_CONTAINER *employer, uint8_t state)
{
    CONTRACT_OFFER *offer = new CONTRACT_OFFER;
    contract->set_employer(employer);
    offer->init(contract);
    // The state is set after init because init puts it back to 1.
    offer->set_state(state);
    return offer;
}

} // namespace

TEST(ContractOffers, APersonFindsAndDropsHisOffersBySide)
{
    CLUB club;
    CLUB other;
    NATION nation;
    TEAM_BASE club_team(0, &club, 1);
    TEAM_BASE national_team(0, &nation, 1);
    ACTUAL_PLAYER player;

    CONTRACT_OFFER *allocation = offer_of(new FULL_CONTRACT, &club, CONTRACT_OFFER::league_allocation);
    LEAGUE_CONTRACT *league = new LEAGUE_CONTRACT;
    league->set_allocated_team(&club_team);
    // The employer is the other club, and only the allocated team ties this offer to club_team.
    // That is why finding it by team and taking it by employer give different answers below.
    CONTRACT_OFFER *league_offer = offer_of(league, &other, CONTRACT_OFFER::from_transfer_offer);
    CONTRACT_OFFER *national = offer_of(new FULL_CONTRACT, &nation, CONTRACT_OFFER::from_transfer_offer);
    for (CONTRACT_OFFER *offer : {allocation, league_offer, national})
        ASSERT_TRUE(player.add_contract_offer(offer));

    const struct
    {
        const TEAM_BASE *team;
        bool restricted;
        CONTRACT_OFFER *found;
    } cases[] = {
        {&club_team, false, allocation},
        {&club_team, true, league_offer}, // the allocation is not made from a transfer offer
        {&national_team, true, national},
        {nullptr, false, nullptr},
    };
    // An unrestricted search gives the first match in the list, which is the allocation. The
    // restricted one passes over it and reaches the league offer by its allocated team.
    for (const auto &c : cases)
        EXPECT_EQ(player.find_contract_offer(c.team, c.restricted), c.found) << c.restricted;

    // Only an offer whose employer is the club is taken: the league offer stays.
    player.take_contract_offer_of(&club_team);
    EXPECT_EQ(player.get_contract_offer_count(), 2);
    // A second call finds no offer left with this club as employer and changes nothing.
    player.take_contract_offer_of(&club_team);
    EXPECT_EQ(player.get_contract_offer_count(), 2);
    EXPECT_EQ(player.find_contract_offer(&club_team, false), league_offer);
    player.remove_contract_offer(national);
    EXPECT_EQ(player.get_contract_offer_count(), 1);
    EXPECT_EQ(player.get_contract_offer(0), league_offer);

    // Rebuilt as another kind, he takes his offers along.
    ACTUAL_NON_PLAYER rebuilt;
    // The offers are moved, not shared: the old player's list is empty afterwards, so no offer
    // belongs to two persons.
    rebuilt.ACTUAL_PERSON::copy_from(player);
    EXPECT_EQ(player.get_contract_offer_count(), 0);
    EXPECT_EQ(rebuilt.get_contract_offer(0), league_offer);
}

TEST(ContractOffers, TheListRefusesA256thOfferSoItsCountFitsItsByte)
{
    ACTUAL_PLAYER player;
    for (int32_t i = 0; i < 255; ++i)
        ASSERT_TRUE(player.add_contract_offer(new CONTRACT_OFFER)) << i;
    // A refused offer is not taken into the list, so this one can live on the stack.
    CONTRACT_OFFER extra;
    EXPECT_FALSE(player.add_contract_offer(&extra));
    EXPECT_FALSE(player.add_contract_offer(nullptr));
    EXPECT_EQ(player.get_contract_offer_count(), 255);
}
