// A club's own contract offers as the contract manager receives them: the renewal of its
// daily pass, the refusals that file nothing, the offer that is accepted at once and the
// offers that take the place of earlier ones.
#include "contract_world.h"

#include "competitions/comp.h"
#include "database/persons/light_persons.h"
#include "database/persons/player_injury.h"
#include "managers/transfers/transfer_offer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace contract_test;

namespace {

// A player of 26 who plays for the club, whose contract ends in days_left days; the club
// offers 5000 a week for anything, well above what he asks.
OFFER_PLAYER *offered_player(CONTRACT_WORLD &world, int32_t days_left = 400)
{
    world.finance->guideline = 5000;
    OFFER_PLAYER *player = world.add_player(26, 2, 1000, days_left);
    player->set_club_job(job_codes::player);
    player->real_offers = true;
    return player;
}

bool offer(OFFER_PLAYER *player, TEAM_CONTAINER *club = nullptr, uint8_t announce = 0)
{
    return player->make_contract_offer(club, nullptr, 1.0, 0, announce, 0);
}

// The year his new contract would end, as the club would offer it now.
int32_t offered_end_year(CONTRACT_WORLD &world, OFFER_PLAYER *player)
{
    FULL_CONTRACT terms;
    terms.setup_terms(player, world.club, 1, 0, job_codes::player);
    return terms.get_end_date().get_year();
}

} // namespace

TEST(ContractOffers, ARenewalOfTheDailyPassIsAcceptedAtHisDecisionAndExtendsHisContract)
{
    // A rotation player 91 days from his end is offered terms at the factor 1.0.
    CONTRACT_WORLD world;
    OFFER_PLAYER *player = offered_player(world, 91);
    CONTRACT *own = player->get_main_contract();
    own->set_squad_status(3);
    own->status_standing = 20;
    const QV_SHORT_DATE old_end = own->get_end_date();

    world.contracts.run_daily_pass();
    ASSERT_EQ(player->offers.size(), 1u);
    ASSERT_EQ(player->get_contract_offer_count(), 1);
    const CONTRACT_OFFER *filed = player->get_contract_offer(0);
    EXPECT_EQ(filed->get_state(), contract_offer_states::accepted);
    EXPECT_EQ(filed->get_transfer_offer_number(), -1);
    const CONTRACT *terms = filed->get_contract();
    ASSERT_NE(terms, nullptr);
    EXPECT_EQ(terms->get_contract_kind(), contract_kinds::full);
    EXPECT_EQ(terms->get_employer(), world.club);
    const QV_SHORT_DATE new_end = terms->get_end_date();
    EXPECT_GT(new_end.get_year(), old_end.get_year());
    // His own contract stands until he signs, and his decision is on the list.
    EXPECT_EQ(player->get_main_contract(), own);
    ASSERT_EQ(world.contracts.get_decisions().get_count(), 1);
    EXPECT_NE(player->decision_key, 0);

    // The noon passes while the offer waits make no other; at his decision, within three
    // and a bit days, he signs it in place of his own.
    world.run_clock(4);
    EXPECT_EQ(player->offers.size(), 1u);
    ASSERT_EQ(world.market->accepted, std::vector<PERSON *>{player});
    EXPECT_EQ(player->get_contract_offer_count(), 0);
    EXPECT_EQ(player->get_contract_count(), 1);
    EXPECT_EQ(player->get_main_contract(), terms);
    EXPECT_EQ(player->get_main_contract()->get_end_date().get_value(), new_end.get_value());
    EXPECT_EQ(player->decision_key, 0);

    // Years from its end now, the new contract asks for nothing more.
    world.run_clock(30);
    EXPECT_EQ(player->offers.size(), 1u);
    EXPECT_EQ(player->get_main_contract(), terms);
}

TEST(ContractOffers, EachRefusalFilesNothing)
{
    const struct
    {
        const char *what;
        std::function<void(CONTRACT_WORLD &, OFFER_PLAYER *)> arrange;
    } cases[] = {
        {"no club",
         [](CONTRACT_WORLD &world, OFFER_PLAYER *player) {
             world.team->get_players().clear(false, true);
             player->set_club_team(nullptr);
         }},
        {"a human club", [](CONTRACT_WORLD &world, OFFER_PLAYER *) { world.add_human(); }},
        {"no finances", [](CONTRACT_WORLD &world, OFFER_PLAYER *) { world.club->set_finance(nullptr); }},
        {"an agreed move",
         [](CONTRACT_WORLD &world, OFFER_PLAYER *player) {
             auto *agreed = new TRANSFER_OFFER;
             agreed->set_offer_id(5);
             agreed->set_state(offer_states::agreed_for_date);
             world.market->get_offers().set(agreed, 5, true);
             player->add_transfer_offer(5);
         }},
        {"an injury of 71 more days",
         [](CONTRACT_WORLD &world, OFFER_PLAYER *player) {
             auto *injury = new PLAYER_INJURY;
             injury->injury_date = world.today();
             injury->days_out = 71;
             player->add_injury(injury);
         }},
        {"no job", [](CONTRACT_WORLD &, OFFER_PLAYER *player) { player->set_club_job(0); }},
        {"a contract as long",
         [](CONTRACT_WORLD &world, OFFER_PLAYER *player) {
             CONTRACT *current = player->get_main_contract();
             current->end_date = QV_SHORT_DATE(current->end_date.get_day_of_year(),
                                               uint16_t(offered_end_year(world, player)));
         }},
        {"a gap above 40%", [](CONTRACT_WORLD &world, OFFER_PLAYER *) { world.finance->guideline = 1; }},
    };
    for (const auto &c : cases) {
        CONTRACT_WORLD world;
        OFFER_PLAYER *player = offered_player(world);
        c.arrange(world, player);
        EXPECT_FALSE(offer(player)) << c.what;
        EXPECT_EQ(player->get_contract_offer_count(), 0) << c.what;
    }

    // The same player with none of them is offered terms.
    CONTRACT_WORLD world;
    OFFER_PLAYER *player = offered_player(world);
    EXPECT_TRUE(offer(player));
    EXPECT_EQ(player->get_contract_offer_count(), 1);
    // A shorter injury does not stop it.
    CONTRACT_WORLD healing;
    OFFER_PLAYER *hurt = offered_player(healing);
    auto *injury = new PLAYER_INJURY;
    injury->injury_date = healing.today();
    injury->days_out = 70;
    hurt->add_injury(injury);
    EXPECT_TRUE(offer(hurt));
    // Only real persons are offered anything.
    RETIRED_PERSON retired(99, RAW_STRING("A"), RAW_STRING("B"));
    EXPECT_FALSE(retired.make_contract_offer(world.club, nullptr, 1.0, 0, 0, 0));
}

TEST(ContractOffers, APresentContractEndingAYearEarlierIsRenewed)
{
    CONTRACT_WORLD world;
    OFFER_PLAYER *player = offered_player(world);
    const int32_t year = offered_end_year(world, player);
    CONTRACT *current = player->get_main_contract();
    current->end_date = QV_SHORT_DATE(current->end_date.get_day_of_year(), uint16_t(year));
    EXPECT_FALSE(offer(player));
    current->end_date = QV_SHORT_DATE(current->end_date.get_day_of_year(), uint16_t(year - 1));
    EXPECT_TRUE(offer(player));
    EXPECT_EQ(player->get_contract_offer(0)->get_contract()->get_end_date().get_year(), year);
}

TEST(ContractOffers, OnlyAPersonWithNothingElseOnTheTableHasAcceptedAlready)
{
    // Another club's offer waits: the new one is open, and stays beside it.
    CONTRACT_WORLD world;
    OFFER_PLAYER *player = offered_player(world);
    CLUB other;
    auto *elsewhere = new CONTRACT_OFFER;
    auto *their_terms = new FULL_CONTRACT;
    their_terms->set_employer(&other);
    elsewhere->init(their_terms);
    ASSERT_TRUE(player->add_contract_offer(elsewhere));
    EXPECT_TRUE(offer(player));
    ASSERT_EQ(player->get_contract_offer_count(), 2);
    EXPECT_EQ(player->get_contract_offer(1)->get_state(), contract_offer_states::open);

    // The club's next offer takes the place of its last.
    player->get_contract_offer(1)->set_flags(0x40);
    EXPECT_TRUE(offer(player));
    ASSERT_EQ(player->get_contract_offer_count(), 2);
    EXPECT_EQ(player->get_contract_offer(0), elsewhere);
    EXPECT_EQ(player->get_contract_offer(1)->get_flags(), 0);

    // A transfer offer of his keeps it open too.
    CONTRACT_WORLD market_world;
    OFFER_PLAYER *wanted = offered_player(market_world);
    wanted->add_transfer_offer(3);
    EXPECT_TRUE(offer(wanted));
    EXPECT_EQ(wanted->get_contract_offer(0)->get_state(), contract_offer_states::open);
}

TEST(ContractOffers, AnOfferInALeagueWhoseBodyHoldsTheContractsIsTheBodys)
{
    CONTRACT_WORLD world;
    OFFER_PLAYER *player = offered_player(world);
    COMP league;
    LEAGUE_BODY_CLUB body;
    league.set_transfer_flags(comp_flags::league_contracts);
    league.set_league_body_club(&body);
    world.team->set_division(&league);
    EXPECT_TRUE(offer(player));
    ASSERT_EQ(player->get_contract_offer_count(), 1);
    const CONTRACT *terms = player->get_contract_offer(0)->get_contract();
    ASSERT_EQ(terms->get_contract_kind(), contract_kinds::league);
    EXPECT_EQ(terms->get_employer(), &body);
    EXPECT_EQ(terms->get_allocated_club(), world.club);
    world.team->set_division(nullptr);
}

TEST(ContractOffers, ConvertingKeepsEveryContractOnce)
{
    CONTRACT_WORLD world;
    OFFER_PLAYER *player = offered_player(world);
    CONTRACT *current = player->get_main_contract();
    LEAGUE_BODY_CLUB body;

    // None of his matches: nothing of his or of the league contract changes.
    auto *unmatched = new LEAGUE_CONTRACT;
    FULL_CONTRACT outside;
    EXPECT_FALSE(player->convert_contract(unmatched, &outside));
    EXPECT_EQ(unmatched->get_employer(), nullptr);
    EXPECT_EQ(unmatched->weekly_wage, 0);
    EXPECT_EQ(player->get_contract_count(), 1);
    EXPECT_EQ(player->get_main_contract(), current);
    delete unmatched;

    // His own contract: its terms go over to the league contract, which takes its place.
    auto *converted = new LEAGUE_CONTRACT;
    converted->set_employer(&body);
    ASSERT_TRUE(player->convert_contract(converted, current));
    EXPECT_EQ(player->get_contract_count(), 1);
    EXPECT_EQ(player->get_contract(0), converted);
    EXPECT_EQ(converted->weekly_wage, 1000);
    EXPECT_EQ(converted->get_employer(), &body);
    EXPECT_EQ(converted->get_allocated_club(), world.club);
    // A second conversion by the body's name replaces the league contract in turn.
    auto *again = new LEAGUE_CONTRACT;
    again->set_employer(&body);
    ASSERT_TRUE(player->convert_contract(again, nullptr));
    EXPECT_EQ(player->get_contract_count(), 1);
    EXPECT_EQ(player->get_contract(0), again);
    EXPECT_EQ(again->get_allocated_club(), world.club);
    player->remove_contract(again);
}

TEST(ContractOffers, AHumanManagerHearsOfHisOfferAndOnlyRealPersonsHoldOffers)
{
    CONTRACT_WORLD world;
    HUMAN_NON_PLAYER *human = world.add_human();
    auto *offered = new CONTRACT_OFFER;
    auto *terms = new FULL_CONTRACT;
    terms->set_employer(world.club);
    offered->init(terms);
    EXPECT_EQ(world.contracts.add_contract_offer(human, offered), 1);
    EXPECT_EQ(human->get_contract_offer_count(), 1);
    ASSERT_EQ(world.news.to_human.size(), 1u);
    EXPECT_EQ(world.news.to_human[0].type, HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS::kind);
    EXPECT_EQ(world.news.to_human[0].person, human);

    // A person who holds no offers leaves it with the caller.
    RETIRED_PERSON retired(99, RAW_STRING("A"), RAW_STRING("B"));
    CONTRACT_OFFER kept;
    EXPECT_EQ(world.contracts.add_contract_offer(&retired, &kept), 0);
    EXPECT_EQ(world.contracts.add_contract_offer(human, nullptr), 0);
    EXPECT_EQ(world.news.to_human.size(), 1u);
}
