// The answer to a player's grievance reaches only the news item of its own kind, and only
// while the player is still under contract with the team.
#include "managers/edit_sessions/player_conflict_edit_session.h"

#include "database/clubs/team_container.h"
#include "database/persons/actual_person.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "news/kinds/morale_news.h"
#include "news/kinds/player_conflict_news.h"
#include "tests/news/news_text_fixture.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t underachieving = 0x40000000u;

// Venner under contract with Kelbury Wanderers; Brisk of Ostvale Rovers without one.
class PlayerConflictEditSession : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = new news_text_fixture::NEWS_TEXT_WORLD;
        auto *contract = new FULL_CONTRACT;
        contract->set_employer(world->clubs[0]);
        PERSON::as_actual_person(world->persons[0])->add_contract(contract);
    }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    static TEAM_BASE *team() { return world->clubs[0]->get_first_team(); }
    static PERSON *player() { return world->persons[0]; }

    // A player's reply the manager may answer, and his first grievance, in the inbox.
    void SetUp() override
    {
        reply = new MEDIA_PLAYER_UNHAPPY_AT_SALE_OF_PLAYER_NEWS;
        reply->set_serial_id(21);
        reply->set_status(NEWS_ITEM::response_optional);
        reply->setup(player(), world->clubs[0], world->persons[4], nullptr, 9, underachieving, 0, 0, 1);
        ASSERT_TRUE(human.add_news_item(reply, true));
        grievance = new MEDIA_PLAYER_MORALE_NEWS;
        grievance->set_serial_id(22);
        grievance->set_status(NEWS_ITEM::response_optional);
        ASSERT_TRUE(human.add_news_item(grievance, true));
    }

    // A session of the kind for the item with the serial id, answered with the bits.
    void answer(uint8_t kind, int32_t serial_id, uint16_t bits, PERSON *who = player())
    {
        PLAYER_CONFLICT_EDIT_SESSION session(team(), who, underachieving, 0, serial_id, kind, 128);
        session.owner = &human;
        session.answer = bits;
        EXPECT_TRUE(session.apply(false));
    }

    static news_text_fixture::NEWS_TEXT_WORLD *world;
    HUMAN_NON_PLAYER human;
    MEDIA_PLAYER_UNHAPPY_AT_SALE_OF_PLAYER_NEWS *reply = nullptr;
    MEDIA_PLAYER_MORALE_NEWS *grievance = nullptr;
};

news_text_fixture::NEWS_TEXT_WORLD *PlayerConflictEditSession::world = nullptr;

} // namespace

TEST_F(PlayerConflictEditSession, TakesItsOpenAnswersAndKeys)
{
    const PLAYER_CONFLICT_EDIT_SESSION first(team(), player(), underachieving, 0, 21, 1, 0);
    EXPECT_EQ(first.get_type(), 24);
    EXPECT_EQ(first.allowed_answers, 13);
    EXPECT_EQ(first.get_key1(), team()->get_index());
    EXPECT_EQ(first.get_key2(), player()->get_index());
    const PLAYER_CONFLICT_EDIT_SESSION later(team(), player(), 0, 0x08, 21, 3, 0);
    EXPECT_EQ(later.allowed_answers, 0);
}

TEST_F(PlayerConflictEditSession, AnAnswerToAReplyMarksOnlyAConflictItem)
{
    answer(PLAYER_CONFLICT_EDIT_SESSION::reply_answer, 21, 0x40);
    EXPECT_EQ(reply->status(), 1);
    EXPECT_EQ(reply->get_response_window(), 2);
    EXPECT_EQ(reply->answer_bits, 0x40);
    // A serial id that finds another kind, or none, changes nothing.
    answer(PLAYER_CONFLICT_EDIT_SESSION::reply_answer, 22, 0x20);
    answer(PLAYER_CONFLICT_EDIT_SESSION::reply_answer, 99, 0x20);
    EXPECT_EQ(grievance->status(), NEWS_ITEM::response_optional);
    EXPECT_EQ(grievance->answer, 0);
    EXPECT_EQ(reply->answer_bits, 0x40);
}

TEST_F(PlayerConflictEditSession, AFirstAnswerMarksOnlyAMoraleItem)
{
    answer(PLAYER_CONFLICT_EDIT_SESSION::grievance_answer, 21, 0x04);
    EXPECT_EQ(reply->status(), NEWS_ITEM::response_optional);
    EXPECT_EQ(reply->answer_bits, 0);
    answer(PLAYER_CONFLICT_EDIT_SESSION::grievance_answer, 22, 0x104);
    EXPECT_EQ(grievance->status(), 1);
    EXPECT_EQ(grievance->answer, 0x04);
}

TEST_F(PlayerConflictEditSession, APlayerWhoHasLeftTheClubLeavesTheItemUnanswered)
{
    answer(PLAYER_CONFLICT_EDIT_SESSION::reply_answer, 21, 0x40, world->persons[1]);
    answer(PLAYER_CONFLICT_EDIT_SESSION::reply_answer, 21, 0x40, world->persons[4]);
    EXPECT_EQ(reply->status(), NEWS_ITEM::response_optional);
    EXPECT_EQ(reply->answer_bits, 0);
}
