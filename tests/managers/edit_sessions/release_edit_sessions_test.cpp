#include "managers/edit_sessions/release_edit_sessions.h"

#include "managers/edit_sessions/edit_session_manager.h"
#include "tests/foundation/byte_stream.h"
#include "tests/managers/contracts/contract_world.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace contract_test;

namespace {

// The recording market of the contract tests, which also remembers whom it was asked to
// release with the person it was given.
class RELEASE_MARKET : public RECORDING_MARKET
{
public:
    void release_on_free_transfer(PERSON *person) override
    {
        ++release_calls;
        RECORDING_MARKET::release_on_free_transfer(person);
    }
    int32_t release_calls = 0;
};

class ReleaseSessions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world.market.reset();
        world.market = std::make_unique<RELEASE_MARKET>();
        market = static_cast<RELEASE_MARKET *>(world.market.get());
        human = world.add_human();
        own = world.add_player(25);
        other = new CLUB;
        world.add(table_ids::clubs, other, world.next_id++);
        other_team = new TEAM;
        other_team->set_owner(other);
        other->get_teams().add(other_team);
        world.add(table_ids::teams, other_team, world.next_id++);
    }

    // A player of the other club on loan at the world's club, or the other way round.
    OFFER_PLAYER *add_loaned(bool to_world)
    {
        OFFER_PLAYER *player = world.add_player(22);
        auto *full = dynamic_cast<FULL_CONTRACT *>(player->get_contract(0));
        full->set_employer(to_world ? static_cast<TEAM_CONTAINER *>(other) : world.club);
        auto *loan = new LOAN_CONTRACT;
        loan->set_employer(to_world ? static_cast<TEAM_CONTAINER *>(world.club) : other);
        player->add_contract(loan);
        return player;
    }

    // What game time starting does for his queue: each session applied for real, then
    // deleted.
    void start_game_time()
    {
        while (human->committed_sessions.get_count() > 0) {
            EDIT_SESSION *session = human->committed_sessions.get(0);
            session->apply(true);
            sessions.discard_edit_session(human, session);
        }
    }

    int32_t queued(int16_t type) const
    {
        std::unique_ptr<EDIT_SESSION_LIST> list(sessions.get_committed_edit_sessions(human, type));
        return list ? list->get_count() : 0;
    }

    CONTRACT_WORLD world;
    EDIT_SESSION_MANAGER sessions;
    RELEASE_MARKET *market = nullptr;
    HUMAN_NON_PLAYER *human = nullptr;
    OFFER_PLAYER *own = nullptr;
    CLUB *other = nullptr;
    TEAM *other_team = nullptr;
};

TEST_F(ReleaseSessions, ASecondReleaseWhileTheFirstWaitsLeavesOneSession)
{
    const char *refusal = nullptr;
    ASSERT_TRUE(FREE_TRANSFER_EDIT_SESSION::create_and_commit(own, human, refusal));
    ASSERT_TRUE(FREE_TRANSFER_EDIT_SESSION::create_and_commit(own, human, refusal));
    EXPECT_EQ(refusal, nullptr);
    EXPECT_EQ(queued(FREE_TRANSFER_EDIT_SESSION::type), 1);
    // The commit pass does nothing; the market sees him once, when game time starts.
    EXPECT_EQ(market->release_calls, 0);
    start_game_time();
    ASSERT_EQ(market->released.size(), 1u);
    EXPECT_EQ(market->released[0], own);
    EXPECT_EQ(queued(FREE_TRANSFER_EDIT_SESSION::type), 0);
}

TEST_F(ReleaseSessions, RequestsForPersonsNotOfHisClubAreRefused)
{
    OFFER_PLAYER *stranger = world.add_player(25);
    dynamic_cast<FULL_CONTRACT *>(stranger->get_contract(0))->set_employer(other);
    OFFER_PLAYER *borrowed = add_loaned(true);
    OFFER_PLAYER *lent = add_loaned(false);
    const char *refusal = nullptr;
    EXPECT_FALSE(FREE_TRANSFER_EDIT_SESSION::create_and_commit(stranger, human, refusal));
    EXPECT_STREQ(refusal, "You can only release a person under contract with your club.");
    EXPECT_FALSE(FREE_TRANSFER_EDIT_SESSION::create_and_commit(nullptr, human, refusal));
    EXPECT_FALSE(TERMINATE_LOAN_EDIT_SESSION::create_and_commit(own, human, refusal));
    EXPECT_STREQ(refusal, "You can only end the loan of a person on loan at or from your club.");
    EXPECT_FALSE(TERMINATE_LOAN_EDIT_SESSION::create_and_commit(stranger, human, refusal));
    EXPECT_EQ(queued(FREE_TRANSFER_EDIT_SESSION::type) + queued(TERMINATE_LOAN_EDIT_SESSION::type), 0);

    EXPECT_TRUE(TERMINATE_LOAN_EDIT_SESSION::create_and_commit(borrowed, human, refusal));
    EXPECT_TRUE(TERMINATE_LOAN_EDIT_SESSION::create_and_commit(lent, human, refusal));
    EXPECT_EQ(queued(TERMINATE_LOAN_EDIT_SESSION::type), 2);
    // The borrower ends the loan; the lender holds no right to recall him.
    start_game_time();
    ASSERT_EQ(market->ended_loans.size(), 1u);
    EXPECT_EQ(market->ended_loans[0], borrowed->get_contract(1));
}

// Read back, a session whose index names nobody, or that no manager owns, is refused as it
// is applied: nobody may release a person without managing his club.
TEST_F(ReleaseSessions, ASessionNamingNobodyOrOwnedByNobodyReachesNoMarket)
{
    for (const bool owned : {false, true}) {
        std::unique_ptr<EDIT_SESSION> session(
            EDIT_SESSION_MANAGER::create_edit_session(FREE_TRANSFER_EDIT_SESSION::type));
        ASSERT_NE(session, nullptr);
        BYTE_STREAM stream(1, {0x40, 0x42, 0x0F, 0x00});
        ASSERT_TRUE(session->read(stream));
        if (owned)
            session->owner = human;
        EXPECT_TRUE(session->apply(false));
        EXPECT_TRUE(session->apply(true));
        EXPECT_EQ(market->release_calls, 0) << owned;
    }
}

// A release or loan end is checked again as game time starts: the manager who committed it
// must still run the club the person is under contract with, or on loan at; otherwise
// nothing reaches the market. Unchanged, both are carried out.
TEST_F(ReleaseSessions, ADecisionIsAppliedOnlyWhileItsManagerStillRunsThePersonsClub)
{
    const struct
    {
        const char *what;
        std::function<void(OFFER_PLAYER *)> change;
        size_t done;
    } cases[] = {
        {"nothing changed", [](OFFER_PLAYER *) {}, 1},
        {"he lost his job", [this](OFFER_PLAYER *) { human->set_club_team(nullptr); }, 0},
        {"he runs another club", [this](OFFER_PLAYER *) { human->set_club_team(other_team); }, 0},
        {"the person moved on",
         [this](OFFER_PLAYER *player) {
             for (int32_t i = 0; i < player->get_contract_count(); ++i)
                 player->get_contract(i)->set_employer(other);
         },
         0},
    };
    for (const auto &c : cases) {
        human->set_club_team(world.team);
        market->released.clear();
        market->ended_loans.clear();
        OFFER_PLAYER *released = world.add_player(25);
        OFFER_PLAYER *borrowed = add_loaned(true);
        const char *refusal = nullptr;
        ASSERT_TRUE(FREE_TRANSFER_EDIT_SESSION::create_and_commit(released, human, refusal)) << c.what;
        ASSERT_TRUE(TERMINATE_LOAN_EDIT_SESSION::create_and_commit(borrowed, human, refusal)) << c.what;
        c.change(released);
        c.change(borrowed);
        start_game_time();
        EXPECT_EQ(market->released.size(), c.done) << c.what;
        EXPECT_EQ(market->ended_loans.size(), c.done) << c.what;
    }
    human->set_club_team(world.team);
}

TEST_F(ReleaseSessions, BothKindsKeepTheirDataThroughAStream)
{
    const char *refusal = nullptr;
    ASSERT_TRUE(FREE_TRANSFER_EDIT_SESSION::create_and_commit(own, human, refusal));
    OFFER_PLAYER *borrowed = add_loaned(true);
    ASSERT_TRUE(TERMINATE_LOAN_EDIT_SESSION::create_and_commit(borrowed, human, refusal));

    // The release: the person's index alone, four bytes.
    EDIT_SESSION *release =
        sessions.find_committed_edit_session(human, FREE_TRANSFER_EDIT_SESSION::type, own->get_index(), -1);
    ASSERT_NE(release, nullptr);
    BYTE_STREAM written;
    ASSERT_TRUE(release->write(written));
    const int32_t index = own->get_index();
    EXPECT_EQ(written.bytes, (std::vector<uint8_t>{uint8_t(index), uint8_t(index >> 8), 0, 0}));
    std::unique_ptr<EDIT_SESSION> copy(
        EDIT_SESSION_MANAGER::create_edit_session(FREE_TRANSFER_EDIT_SESSION::type));
    BYTE_STREAM in(1, written.bytes);
    ASSERT_TRUE(copy->read(in));
    EXPECT_TRUE(copy->matches(own->get_index(), -1));

    // The loan end: the index, then his club's first team by index (mode 0, 32 bits).
    auto *ending = dynamic_cast<TERMINATE_LOAN_EDIT_SESSION *>(sessions.find_committed_edit_session(
        human, TERMINATE_LOAN_EDIT_SESSION::type, borrowed->get_index(), -1));
    ASSERT_NE(ending, nullptr);
    EXPECT_EQ(ending->get_club(), world.team);
    BYTE_STREAM loan;
    ASSERT_TRUE(ending->write(loan));
    const int32_t team = world.team->get_index();
    EXPECT_EQ(loan.bytes,
              (std::vector<uint8_t>{uint8_t(borrowed->get_index()), 0, 0, 0, 0, uint8_t(team), 0, 0, 0}));
    std::unique_ptr<EDIT_SESSION> loaded(
        EDIT_SESSION_MANAGER::create_edit_session(TERMINATE_LOAN_EDIT_SESSION::type));
    BYTE_STREAM loan_in(1, loan.bytes);
    ASSERT_TRUE(loaded->read(loan_in));
    auto *again = dynamic_cast<TERMINATE_LOAN_EDIT_SESSION *>(loaded.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->get_person_index(), borrowed->get_index());
    EXPECT_EQ(again->get_club(), world.team);
    // Cut short, neither reads.
    BYTE_STREAM short_loan(1, std::vector<uint8_t>(loan.bytes.begin(), loan.bytes.end() - 1));
    EXPECT_FALSE(loaded->read(short_loan));
    BYTE_STREAM short_release(1, {1, 0, 0});
    EXPECT_FALSE(copy->read(short_release));
}

} // namespace
