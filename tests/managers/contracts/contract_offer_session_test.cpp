/*
 * Builds a small world of club, team and players and checks the contract demands made for a
 * player, then the edit session that carries those terms from a human manager. The demands are
 * computed by a context that writes them into a separate state, and both are rebuilt for each
 * negotiation. The session holds a current state being edited and a submitted state; applying it
 * files an offer with the player, passes the terms to the transfer market or ends the talks,
 * depending on its action and transfer offer number. World, finances and settings folder are
 * shared through the fixtures.
 */
#include "managers/contracts/contract_offer_context.h"
#include "managers/contracts/contract_offer_edit_session.h"

#include "competitions/comp.h"
#include "competitions/transfer_rules.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "tests/foundation/byte_stream.h"
#include "tests/managers/contracts/contract_world.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <vector>

using namespace contract_test;

namespace {

// Finances whose signing-fee limit the test sets, paying 1,000 a week per squad-status
// step.
class LIMITED_FINANCE : public CLUB_FINANCE_BASE
{
public:
    // Depends on squad status alone, so a test can work out the cap by hand: status 4 gives 5,000,
    // status 6 gives 7,000 and status 7 gives 8,000.
    int32_t get_wage_guideline(const PERSON *person, uint8_t job, int32_t squad_status) const override
    {
        return 1000 * squad_status + 1000;
    }
    int32_t get_signing_fee_limit(const PERSON *person) const override { return signing_fee_limit; }
    int32_t signing_fee_limit = 0;
};

// Copies the clauses in list order into a vector of their own, so they can be compared with a
// braced list of expected clauses.
std::vector<CONTRACT_CLAUSE> clauses_of(const ARRAY<CONTRACT_CLAUSE, int32_t> &list)
{
    std::vector<CONTRACT_CLAUSE> out;
    for (int32_t i = 0; i < list.get_count(); ++i)
        out.push_back(list.get(i));
    return out;
}

// Order matters here: two lists with the same clauses in a different order count as different.
// Kind and value are the fields compared.
bool same(const std::vector<CONTRACT_CLAUSE> &a, const std::vector<CONTRACT_CLAUSE> &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || a[i].value != b[i].value)
            return false;
    return true;
}

// A market that records the personal terms put to it and the talks ended.
class TALKS_MARKET : public RECORDING_MARKET
{
public:
    // Records the weekly wage of each proposal, or -1 when no contract came with it, so a missing
    // contract still leaves an entry that a test can see.
    void submit_transfer_contract(PERSON *person, TRANSFER_OFFER *offer,
                                  const CONTRACT_OFFER *contract) override
    {
        proposed.push_back(contract ? contract->get_contract()->weekly_wage : -1);
    }
    void end_contract_talks(TRANSFER_OFFER *offer, PERSON *person) override { ended.push_back(person); }
    std::vector<int32_t> proposed;
    std::vector<PERSON *> ended;
};

// Gives each test a fresh world under the third negotiation system. Members are destroyed in
// reverse order of declaration, so the state and the context go before the world they were built
// from.
class ContractOffer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        finance = new LIMITED_FINANCE;
        world.club->set_finance(finance);
        // The club now has the limited finances, so the world's own pointer is cleared and cannot
        // be used to reach the earlier ones.
        world.finance = nullptr;
        world.game.set_contract_negotiation_system(3);
    }

    // The opening demands for the person from the world's first team.
    void negotiate(PERSON *person, const CONTRACT *existing = nullptr, bool renewal = false)
    {
        // Both objects are replaced on each call, so nothing carries over from earlier talks, and
        // a pointer or reference into the old state or context is no longer valid afterwards.
        // setup must come before negotiate, which works on the state that setup prepared.
        context = std::make_unique<CONTRACT_OFFER_CONTEXT>();
        state = std::make_unique<CONTRACT_OFFER_STATE>();
        context->setup(*state, person, world.team, job_codes::player, -1, renewal);
        context->negotiate(*state, -1, existing);
    }

    // The preference is kept in a settings folder of the test's own.
    TEMP_FOLDER settings;
    // Initialised from settings.path, so it has to stay declared after the folder.
    SCOPED_VARIABLE config{"XDG_CONFIG_HOME", settings.path.string()};
    CONTRACT_WORLD world;
    LIMITED_FINANCE *finance = nullptr;
    std::unique_ptr<CONTRACT_OFFER_CONTEXT> context;
    std::unique_ptr<CONTRACT_OFFER_STATE> state;
};

// The player in the talks counts towards the average of his own status, which is why status 1
// gives 5,000. Status 2 averages 1,000 and 2,001, and 3,001 / 2 is cut to 1,500. A status nobody
// holds gives -1 instead of a division by zero.
TEST_F(ContractOffer, AveragesTheClubsWagesBySquadStatus)
{
    world.add_player(25, 2, 1000);
    world.add_player(25, 2, 2001);
    OFFER_PLAYER *talks = world.add_player(25, 1, 5000);
    negotiate(talks);
    EXPECT_EQ(context->average_wages[1], 5000);
    EXPECT_EQ(context->average_wages[2], 1500);
    // Nobody is a rotation player.
    EXPECT_EQ(context->average_wages[3], -1);
}

// The cases follow the remainder of the id divided by three: 300 leaves 0 and loses a tenth, 301
// leaves 1 and is unchanged, 302 leaves 2 and gains a tenth. Id 5 also leaves 2, and 999 becomes
// 1,098 because the fraction of 1,098.9 is dropped.
TEST_F(ContractOffer, EstimateStraysATenthByUniqueId)
{
    const struct
    {
        int32_t unique_id;
        int32_t expected;
        int32_t estimate;
    } cases[] = {
        {302, 10000, 11000},
        {300, 10000, 9000},
        {301, 10000, 10000},
        {5, 999, 1098},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CONTRACT_OFFER_CONTEXT::estimate_by_unique_id(c.unique_id, c.expected), c.estimate)
            << c.unique_id;
}

// The club's league is its first team's division, as a club read from a file knows it:
// one whose body holds the players' contracts makes the terms a league contract.
TEST_F(ContractOffer, TheClubsLeagueIsItsFirstTeamsDivision)
{
    OFFER_PLAYER *talks = world.add_player(25);
    COMP league;
    league.set_level(1);
    league.set_transfer_flags(comp_flags::league_contracts);
    // The club itself names no league, so the league contract found below can come only through
    // the team's division.
    ASSERT_EQ(world.club->get_league_comp(), nullptr);
    world.team->set_division(&league);
    negotiate(talks);
    EXPECT_EQ(state->kind, contract_kinds::league);
    EXPECT_EQ(context->league_flag, 1);
    // Besides testing the way back to a full contract, this removes the team's pointer to the
    // local competition, which is destroyed before the fixture's world.
    world.team->set_division(nullptr);
    negotiate(talks);
    EXPECT_EQ(state->kind, contract_kinds::full);
    EXPECT_EQ(context->league_flag, 0);
}

// A limit of 7,000,000 is cut to 5,000,000, while 3,000,000 lies below that ceiling and is kept as
// it is. The fee demanded may be lower than the limit but not higher.
TEST_F(ContractOffer, SigningFeeLimitIsCutAndCapsTheFee)
{
    OFFER_PLAYER *talks = world.add_player(25);
    for (const auto &[limit, kept] : {std::pair{7000000, 5000000}, std::pair{3000000, 3000000}}) {
        finance->signing_fee_limit = limit;
        negotiate(talks);
        EXPECT_EQ(context->maximum_signing_fee, kept) << limit;
        EXPECT_LE(state->signing_fee, kept);
    }
}

TEST_F(ContractOffer, NotNeededBecomesYoungsterOrBackupBeforeTheCap)
{
    // The first system keeps his present squad status in the opening demands.
    world.game.set_contract_negotiation_system(1);
    // The age boundary lies between the two cases: at 23 status 7 turns into 6, at 24 into 4. The
    // present wage of 20,000 is far above both caps, 7,000 and 5,000, so a missing cap would show.
    for (const auto &[age, status] : {std::pair{23, 6}, std::pair{24, 4}}) {
        OFFER_PLAYER *talks = world.add_player(age, 7, 20000);
        negotiate(talks);
        EXPECT_EQ(state->squad_status, status) << age;
        // The cap is the new status's figure, not the one of "Not Needed".
        EXPECT_LE(state->wage, 1000 * status + 1000) << age;
        // The estimate is held to the same figure as the wage, not just the demand derived from
        // it.
        EXPECT_LE(context->wage_estimate, 1000 * status + 1000) << age;
    }
}

TEST_F(ContractOffer, VeteranStartsFromTheEstimateUnderTheThirdSystem)
{
    OFFER_PLAYER *talks = world.add_player(33, 2, 1500);
    negotiate(talks);
    // Rules out a negative estimate first, since the equality below would hold for that as well.
    ASSERT_GE(context->wage_estimate, 0);
    EXPECT_EQ(state->wage, context->wage_estimate);
    EXPECT_EQ(state->length, 4);
}

TEST_F(ContractOffer, RequiredReleaseClauseStaysOnlyAfterTheEstimate)
{
    world.market->setup();
    // The default rules are handed out as const, so the cast is what lets the test add the limit
    // that makes a release clause required. It has to be in place before negotiate runs.
    const_cast<TRANSFER_RULES *>(world.market->get_default_rules())
        ->add_transfer_limit(transfer_limit_types::contract_clause, 0, -1);
    OFFER_PLAYER *talks = world.add_player(25, 2, 1500);
    talks->set_asking_price(200000);

    negotiate(talks);
    EXPECT_EQ(context->release_clause_required, 1);
    EXPECT_TRUE(same(clauses_of(state->clauses), {{clause_kinds::minimum_fee_release, 1000000}}));

    // Resumed talks carry exactly the offered contract's clauses.
    FULL_CONTRACT offered;
    // This contract has a yearly rise but no release clause. If resumed talks added the required
    // clause again, the comparison below would find two clauses instead of one.
    offered.set_employer(world.club);
    offered.weekly_wage = 1700;
    offered.add_clause(clause_kinds::yearly_wage_rise, 10);
    negotiate(talks, &offered, true);
    EXPECT_TRUE(same(clauses_of(state->clauses), {{clause_kinds::yearly_wage_rise, 10}}));
    EXPECT_EQ(state->wage, 1700);

    // The expected demands carry exactly the expected contract's clauses.
    world.game.set_contract_negotiation_system(1);
    negotiate(talks);
    // The clauses are compared only once the player is known to be above the unsuitable mark, so a
    // poor squad fit stops the test here instead of showing up as a clause mismatch.
    ASSERT_GT(context->squad_fit, CONTRACT_OFFER_CONTEXT::unsuitable_fit);
    EXPECT_TRUE(same(clauses_of(state->clauses), clauses_of(context->get_expected_clauses())));
}

TEST_F(ContractOffer, TermsFromTheClientAreChecked)
{
    OFFER_PLAYER *talks = world.add_player(25);
    negotiate(talks);
    const char *refusal = nullptr;
    // Sets up a form that passes, so that each refusal further down can be put down to the one
    // term changed in the copy.
    state->wage = 1000;
    state->length = 0x04;
    EXPECT_TRUE(state->check_terms(*context, refusal));
    // In order: negative wage, negative fee, a length with no bit set, a length with two bits set
    // (0x06 is 0x04 and 0x02 together), a length of 0x80, and a clause with a negative value.
    const struct
    {
        int32_t wage;
        int32_t fee;
        uint8_t length;
        CONTRACT_CLAUSE clause;
    } cases[] = {
        {-1, 0, 0x04, {}},   {1000, -5, 0x04, {}}, {1000, 0, 0x00, {}},
        {1000, 0, 0x06, {}}, {1000, 0, 0x80, {}},  {1000, 0, 0x04, {clause_kinds::minimum_fee_release, -1}},
    };
    for (const auto &c : cases) {
        // Each case breaks one term of a valid form.
        CONTRACT_OFFER_STATE bad;
        bad.copy(*state);
        bad.wage = c.wage;
        bad.signing_fee = c.fee;
        bad.length = c.length;
        // Cases without a clause of their own leave it zeroed. Adding that blank one would change
        // a second term of the form.
        if (c.clause.kind || c.clause.value)
            bad.clauses.add(c.clause);
        EXPECT_FALSE(bad.check_terms(*context, refusal)) << c.wage << " " << c.fee << " " << int(c.length);
        EXPECT_NE(refusal, nullptr);
    }
    // More clauses than a contract can hold.
    CONTRACT_OFFER_STATE crowded;
    crowded.copy(*state);
    // The loop includes max_clauses itself, so it adds one more clause than the maximum. Each has
    // the same harmless terms, which leaves the number as the reason for the refusal.
    for (int32_t i = 0; i <= FULL_CONTRACT::max_clauses; ++i)
        crowded.clauses.add({clause_kinds::yearly_wage_rise, 1});
    EXPECT_FALSE(crowded.check_terms(*context, refusal));
    EXPECT_STREQ(refusal, "The contract holds too many clauses.");
}

TEST_F(ContractOffer, StateReadEmptiesTheClausesFirst)
{
    CONTRACT_OFFER_STATE state;
    // An old clause is put in beforehand; a read that merely appended would leave a count of 1
    // instead of 0.
    state.clauses.add({clause_kinds::minimum_fee_release, 5});
    // Job 1, squad status 2, kind 0, contract flag 1, wage 1,000, no fee or bonuses,
    // length 4, no start option, no clauses.
    BYTE_STREAM stream(1, {1, 2, 0, 1, 0xE8, 0x03, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                           0, 0, 0, 0, 0,    0,    0, 0, 0, 0, 0, 0, 4, 0, 0});
    ASSERT_TRUE(state.read(stream));
    EXPECT_EQ(state.clauses.get_count(), 0);
    // The wage is stored low byte first: E8 03 00 00 is 0x3E8, which is 1,000.
    EXPECT_EQ(state.wage, 1000);
    EXPECT_EQ(state.length, 4);
    // Cut short in the clauses: the read fails.
    BYTE_STREAM cut(1, {1, 2, 0, 1, 0xE8, 0x03, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                        0, 0, 0, 0, 0,    0,    0, 0, 0, 0, 0, 4, 0, 2, 0, 0, 0});
    // The count byte promises two clauses but only three bytes follow it, so the stream runs out
    // before they are complete.
    EXPECT_FALSE(state.read(cut));
}

// Adds a human manager and a player to talk to. Its members are destroyed before those of the base
// fixture, so the session manager goes while the world still exists.
class ContractOfferSession : public ContractOffer
{
protected:
    void SetUp() override
    {
        // The base step must run first, because it replaces the finances and sets the negotiation
        // system before the human and the player join the world.
        ContractOffer::SetUp();
        human = world.add_human();
        talks = world.add_player(25, 2, 1500);
    }

    // Opens a session on the world's team and the talks player and registers it for the human. An
    // offer number of -1 means talks without a transfer. The length is set to 0x04, a code that
    // check_terms accepts, so a test can submit without choosing one.
    CONTRACT_OFFER_EDIT_SESSION *open(int32_t offer_number)
    {
        auto *session = new CONTRACT_OFFER_EDIT_SESSION(world.team, talks, offer_number, 0, -1, false);
        sessions.add_edit_session(human, session);
        session->get_current_state().length = 0x04;
        return session;
    }

    EDIT_SESSION_MANAGER sessions;
    HUMAN_NON_PLAYER *human = nullptr;
    OFFER_PLAYER *talks = nullptr;
};

TEST_F(ContractOfferSession, WithdrawingTalksDropsTheOpenOfferAtCommit)
{
    auto *offered = new FULL_CONTRACT;
    offered->set_employer(world.club);
    auto *offer = new CONTRACT_OFFER;
    offer->init(offered);
    ASSERT_TRUE(talks->add_contract_offer(offer));

    CONTRACT_OFFER_EDIT_SESSION *session = open(-1);
    const char *refusal = nullptr;
    ASSERT_TRUE(session->submit(CONTRACT_OFFER_EDIT_SESSION::withdraw_action, refusal));
    EXPECT_EQ(talks->get_contract_offer_count(), 0);
    // The session is looked up by its type number 2, the same one create_edit_session takes, and
    // by the indexes of team and player. Finding it shows that submit committed it as well as
    // dropping the offer.
    EXPECT_EQ(sessions.find_committed_edit_session(human, 2, world.team->get_index(), talks->get_index()),
              session);
}

TEST_F(ContractOfferSession, OfferIsFiledOnlyWhileItsTransferStillStands)
{
    // A transfer offer that is gone, and one that has closed.
    auto *closed = new TRANSFER_OFFER;
    closed->setup(talks, world.team, 0);
    const int32_t number = world.market->add_transfer_offer(closed, true);
    ASSERT_GE(number, 0);
    closed->set_state(offer_states::rejected);
    // The first number lies 40 past the one just added and names no offer; the second names the
    // rejected one.
    for (const int32_t gone : {number + 40, number}) {
        CONTRACT_OFFER_EDIT_SESSION *session = open(gone);
        session->set_action(CONTRACT_OFFER_EDIT_SESSION::offer_action);
        // These tests call apply without submit, so they fill the submitted state themselves;
        // apply takes its terms from there.
        session->get_submitted_state().copy(session->get_current_state());
        // apply reports success even though nothing is filed: a transfer that no longer stands is
        // not an error.
        EXPECT_TRUE(session->apply(true));
        EXPECT_EQ(talks->get_contract_offer_count(), 0) << gone;
        // Both sessions would have the same team and player as keys, so the first is removed
        // before the next is opened.
        sessions.discard_edit_session(human, session);
    }
    // Talks without a transfer put the offer to him.
    CONTRACT_OFFER_EDIT_SESSION *session = open(-1);
    session->set_action(CONTRACT_OFFER_EDIT_SESSION::offer_action);
    session->get_submitted_state().copy(session->get_current_state());
    // Changed in the submitted state alone, so the 1,800 found in the contract below proves which
    // of the two states was used.
    session->get_submitted_state().wage = 1800;
    EXPECT_TRUE(session->apply(true));
    ASSERT_EQ(talks->get_contract_offer_count(), 1);
    const CONTRACT *made = talks->get_contract_offer(0)->get_contract();
    EXPECT_EQ(made->get_employer(), world.club);
    EXPECT_EQ(made->weekly_wage, 1800);
    EXPECT_EQ(made->get_length_code(), 0x04);
}

TEST_F(ContractOfferSession, AgreedTransferTakesTheProposalOrTheEndOfTalks)
{
    // Destroys the old market before the new one is built. Assignment alone would construct the
    // second while the first still existed.
    world.market.reset();
    world.market = std::make_unique<TALKS_MARKET>();
    auto *market = static_cast<TALKS_MARKET *>(world.market.get());
    auto *agreed = new TRANSFER_OFFER;
    agreed->setup(talks, world.team, 0);
    const int32_t number = market->add_transfer_offer(agreed, true);
    ASSERT_GE(number, 0);
    // An accepted offer sends the terms to the market, where the open talks of the previous test
    // put them to the player directly.
    agreed->set_state(offer_states::accepted);
    for (const uint8_t action :
         {CONTRACT_OFFER_EDIT_SESSION::propose_action, CONTRACT_OFFER_EDIT_SESSION::withdraw_action}) {
        CONTRACT_OFFER_EDIT_SESSION *session = open(number);
        session->set_action(action);
        session->get_submitted_state().copy(session->get_current_state());
        session->get_submitted_state().wage = 2500;
        EXPECT_TRUE(session->apply(true));
        sessions.discard_edit_session(human, session);
    }
    // Both sessions carried a wage of 2,500, so a single entry here shows that withdrawing
    // proposed nothing and went to the ended list instead.
    EXPECT_EQ(market->proposed, std::vector<int32_t>{2500});
    EXPECT_EQ(market->ended, std::vector<PERSON *>{talks});
    // Neither is filed as an offer of its own.
    EXPECT_EQ(talks->get_contract_offer_count(), 0);
}

TEST_F(ContractOfferSession, RefusesBadTermsAndOtherClubsTeams)
{
    CONTRACT_OFFER_EDIT_SESSION *session = open(-1);
    const char *refusal = nullptr;
    // submit checks the current state, so the bad wage goes there. A refused session must not be
    // found among the committed ones.
    session->get_current_state().wage = -20;
    EXPECT_FALSE(session->submit(CONTRACT_OFFER_EDIT_SESSION::offer_action, refusal));
    EXPECT_STREQ(refusal, "The wage, the fees and the bonuses cannot be negative.");
    EXPECT_EQ(sessions.find_committed_edit_session(human, 2, world.team->get_index(), talks->get_index()),
              nullptr);

    // Builds a second club with a team of its own, which the human does not manage. Owner and team
    // list are both set, so the link holds in both directions.
    auto *other = new CLUB;
    world.add(table_ids::clubs, other, world.next_id++);
    auto *side = new TEAM;
    side->set_owner(other);
    other->get_teams().add(side);
    world.add(table_ids::teams, side, world.next_id++);
    auto *elsewhere = new CONTRACT_OFFER_EDIT_SESSION(side, talks, -1, 0, -1, false);
    sessions.add_edit_session(human, elsewhere);
    EXPECT_FALSE(elsewhere->submit(CONTRACT_OFFER_EDIT_SESSION::offer_action, refusal));
    EXPECT_STREQ(refusal, "You can only make changes for a team you manage.");
}

TEST_F(ContractOfferSession, StreamComesBackWhole)
{
    // No transfer offer 7 exists in this world; the number only has to survive writing and
    // reading.
    CONTRACT_OFFER_EDIT_SESSION *session = open(7);
    session->get_current_state().clauses.add({clause_kinds::relegation_release, 250000});
    session->get_submitted_state().copy(session->get_current_state());
    session->set_action(CONTRACT_OFFER_EDIT_SESSION::propose_action);
    BYTE_STREAM first;
    ASSERT_TRUE(session->write(first));

    std::unique_ptr<EDIT_SESSION> loaded(EDIT_SESSION_MANAGER::create_edit_session(2));
    ASSERT_NE(loaded, nullptr);
    BYTE_STREAM in(1, first.bytes);
    ASSERT_TRUE(loaded->read(in));
    // The session was created from its type number through the base class, so the cast also checks
    // that 2 yields this type.
    auto *again = dynamic_cast<CONTRACT_OFFER_EDIT_SESSION *>(loaded.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->get_action(), CONTRACT_OFFER_EDIT_SESSION::propose_action);
    EXPECT_EQ(again->get_transfer_offer_number(), 7);
    EXPECT_EQ(again->get_key1(), world.team->get_index());
    EXPECT_EQ(again->get_key2(), talks->get_index());
    EXPECT_TRUE(again->get_submitted_state().compare(session->get_submitted_state()));
    BYTE_STREAM second;
    ASSERT_TRUE(again->write(second));
    // Writing the loaded session again and comparing bytes also catches a written field that the
    // getters above do not cover.
    EXPECT_EQ(second.bytes, first.bytes);
    // Every shorter stream fails to read.
    for (size_t n = 0; n < first.bytes.size(); n += 7) {
        // Prefix lengths run 0, 7, 14 and so on, staying below the full size. Each gets a new
        // session, so nothing from a previous partial read remains.
        std::unique_ptr<EDIT_SESSION> cut(EDIT_SESSION_MANAGER::create_edit_session(2));
        BYTE_STREAM part(1, std::vector<uint8_t>(first.bytes.begin(), first.bytes.begin() + long(n)));
        EXPECT_FALSE(cut->read(part)) << n;
    }
}

} // namespace
