// The transfer status screen's session: what the commit stores and how the player takes
// the change when it is applied for real, measured against how he stood at opening.
#include "managers/edit_sessions/transfer_status_edit_session.h"

#include "database/persons/human_non_player.h"
#include "tests/foundation/byte_stream.h"
#include "tests/managers/morale/talks_world.h"

#include <gtest/gtest.h>

namespace {

using morale_test::TALKS_WORLD;

constexpr uint32_t treated_unfairly = 0x200;
constexpr uint32_t unhappy_with_role = 0x4000;

// The personality values as the person data numbers them.
constexpr int32_t loyalty = 3;
constexpr int32_t professionalism = 5;

class TransferStatusSession : public testing::Test
{
protected:
    // The human manager of the player's club, who owns every session made here.
    void SetUp() override
    {
        human = new HUMAN_NON_PLAYER;
        human->set_club_team(w.team);
        w.world.add(table_ids::persons, human, w.world.next_id++);
    }

    // A session opened on the player as he stands now, edited, committed and then applied
    // for real, as the queue does it.
    void commit_and_process(SET_TRANSFER_STATUS_EDIT_SESSION &session)
    {
        ASSERT_TRUE(session.apply(false));
        ASSERT_TRUE(session.apply(true));
    }

    TALKS_WORLD w;
    HUMAN_NON_PLAYER *human = nullptr;
};

} // namespace

TEST_F(TransferStatusSession, ThePriceRatioIsThePriceInPercentOfTheOpeningValue)
{
    const struct
    {
        int32_t value;
        int32_t price;
        int32_t ratio;
    } cases[] = {
        {400000, 400000, 100},
        {400000, 600000, 150},
        {400000, 399999, 99},
        {0, 900000, 100},
        {2000000000, 2000000000, 100},
        {1, 2000000000, 2147483647},
    };
    for (const auto &c : cases) {
        SET_TRANSFER_STATUS_EDIT_SESSION session(w.team, w.player);
        session.owner = human;
        session.value_at_opening = c.value;
        session.edited.asking_price = c.price;
        EXPECT_EQ(session.get_price_ratio(), c.ratio) << c.value << " " << c.price;
    }
}

TEST_F(TransferStatusSession, OpensOnTheContractAndCommitsTheEditedFigures)
{
    w.contract->set_squad_status(3);
    w.contract->set_transfer_status(0x04);
    w.contract->automatic_answer = 4;
    w.contract->happiness_reasons = 0x100000004ull;
    SET_TRANSFER_STATUS_EDIT_SESSION session(w.team, w.player);
    session.owner = human;
    EXPECT_EQ(session.get_type(), 5);
    EXPECT_EQ(session.get_key1(), w.team->get_index());
    EXPECT_EQ(session.get_key2(), w.player->get_index());
    EXPECT_EQ(session.opening.squad_status, 3);
    EXPECT_EQ(session.opening.policy(4), 1);
    EXPECT_EQ(session.unhappiness_reasons, 0x100000004ull);
    EXPECT_TRUE(session.edited.compare(session.opening));

    session.edited.squad_status = 4;
    session.edited.transfer_status = 0x05;
    session.edited.asking_price = 750000;
    ASSERT_TRUE(session.apply(false));
    EXPECT_EQ(w.contract->get_squad_status(), 4);
    EXPECT_EQ(w.contract->transfer_status, 0x05);
    EXPECT_EQ(w.contract->automatic_answer, 4) << "no other answer was chosen";
    // The asking price is its own figure: his value is not touched.
    EXPECT_EQ(w.player->get_asking_price(), 750000);
    EXPECT_EQ(w.player->get_value(), session.value_at_opening);

    // A second answer beside the first is refused; the other answer alone is stored.
    session.edited.policy(6) = 1;
    EXPECT_STREQ(session.get_commit_refusal(), "Only one answer to offers can be chosen.");
    EXPECT_FALSE(session.apply(false));
    EXPECT_EQ(w.contract->automatic_answer, 4);
    session.edited.policy(4) = 0;
    ASSERT_TRUE(session.apply(false));
    EXPECT_EQ(w.contract->automatic_answer, 6);
}

TEST_F(TransferStatusSession, AnEditedStateOutsideItsRangesChangesNothing)
{
    const struct
    {
        uint8_t status;
        uint8_t policy_flag;
        int32_t price;
        const char *text;
    } cases[] = {
        {8, 0, 0, "The squad status must be one of the seven statuses."},
        {255, 0, 0, "The squad status must be one of the seven statuses."},
        {2, 2, 0, "Only one answer to offers can be chosen."},
        {2, 0, -1, "The asking price cannot be below nothing."},
    };
    for (const auto &c : cases) {
        SET_TRANSFER_STATUS_EDIT_SESSION session(w.team, w.player);
        session.owner = human;
        session.edited.squad_status = c.status;
        session.edited.policy(1) = c.policy_flag;
        session.edited.asking_price = c.price;
        ASSERT_NE(session.get_commit_refusal(), nullptr);
        EXPECT_STREQ(session.get_commit_refusal(), c.text);
        EXPECT_FALSE(session.apply(false));
        EXPECT_FALSE(session.apply(true));
        EXPECT_EQ(w.contract->get_squad_status(), 2);
        EXPECT_EQ(w.contract->automatic_answer, 0);
        EXPECT_EQ(w.player->get_asking_price(), 0);
    }
}

TEST_F(TransferStatusSession, OnlyAPlayerOfHisOwnClubMayBeChanged)
{
    TEAM *other = w.world.add_club(5000, w.world.league);
    ACTUAL_PLAYER *theirs = w.world.add_player(other);
    EXPECT_EQ(SET_TRANSFER_STATUS_EDIT_SESSION::get_refusal(human, w.team, w.player), nullptr);
    const char *text = "You can only change the transfer status of a player of your club.";
    EXPECT_STREQ(SET_TRANSFER_STATUS_EDIT_SESSION::get_refusal(human, other, theirs), text);
    EXPECT_STREQ(SET_TRANSFER_STATUS_EDIT_SESSION::get_refusal(human, w.team, theirs), text);
    EXPECT_STREQ(SET_TRANSFER_STATUS_EDIT_SESSION::get_refusal(human, w.team, nullptr), text);

    // Checked again as it is applied: once he has lost his job, or runs the other club,
    // a change committed for the player does nothing more (a first status of First Team
    // would please him).
    for (TEAM *now : {static_cast<TEAM *>(w.team), static_cast<TEAM *>(nullptr), other}) {
        w.contract->set_squad_status(0);
        w.contract->transfer_status = 0x04;
        w.contract->happiness = 20;
        SET_TRANSFER_STATUS_EDIT_SESSION session(w.team, w.player);
        session.owner = human;
        session.edited.squad_status = 2;
        ASSERT_TRUE(session.apply(false));
        human->set_club_team(now);
        EXPECT_TRUE(session.apply(true));
        EXPECT_EQ(w.contract->happiness, now == w.team ? 70 : 20) << (now != nullptr);
        human->set_club_team(w.team);
    }
}

TEST_F(TransferStatusSession, HappinessFollowsTheChangeAndStaysWithinItsRange)
{
    const struct
    {
        const char *what;
        int8_t opening_status;
        uint8_t opening_flags;
        uint8_t edited_status;
        uint8_t edited_flags;
        int8_t happiness;
        int8_t after;
    } cases[] = {
        // A first status of First Team pleases him, unless he is on the loan list.
        {"first status", 0, 0x04, 2, 0x04, 20, 70},
        {"first status while loan listed", 0, 0x04, 2, 0x06, 20, -80},
        {"never below -100", 0, 0x04, 2, 0x06, -50, -100},
        {"taken off the list", 2, 0x05, 2, 0x04, 40, 50},
        {"never above 100", 2, 0x05, 2, 0x04, 95, 100},
        {"nothing changed", 2, 0x04, 2, 0x04, 40, 40},
    };
    for (const auto &c : cases) {
        w.contract->set_squad_status(c.opening_status);
        w.contract->transfer_status = c.opening_flags;
        w.contract->happiness = c.happiness;
        SET_TRANSFER_STATUS_EDIT_SESSION session(w.team, w.player);
        session.owner = human;
        session.edited.squad_status = c.edited_status;
        session.edited.transfer_status = c.edited_flags;
        commit_and_process(session);
        EXPECT_EQ(w.contract->happiness, c.after) << c.what;
        EXPECT_EQ(w.contract->get_squad_status(), c.edited_status) << c.what;
    }
}

TEST_F(TransferStatusSession, WithoutAnAnswerChosenTheStandingAnswerStays)
{
    w.contract->automatic_answer = 3;
    SET_TRANSFER_STATUS_EDIT_SESSION session(w.team, w.player);
    session.owner = human;
    session.edited.policy(3) = 0;
    commit_and_process(session);
    EXPECT_EQ(w.contract->automatic_answer, 3);
}

TEST_F(TransferStatusSession, AKeyPlayersRoleEndsHisComplaintAboutIt)
{
    // Of little loyalty and professionalism, he still feels he was treated unfairly.
    w.set_value(loyalty, 1);
    w.set_value(professionalism, 1);
    w.contract->happiness_reasons = unhappy_with_role;
    SET_TRANSFER_STATUS_EDIT_SESSION session(w.team, w.player);
    session.owner = human;
    session.edited.squad_status = 1;
    commit_and_process(session);
    EXPECT_EQ(w.contract->get_happiness_low() & unhappy_with_role, 0u);
    EXPECT_NE(w.contract->get_happiness_low() & treated_unfairly, 0u);
    EXPECT_EQ(w.contract->get_squad_status(), 1);
}

TEST_F(TransferStatusSession, AKeyPlayerDemotedThroughTheQueueGoesToThePress)
{
    // The commit has put the lower status on his contract before the real apply runs;
    // the reaction still follows from the status he had at opening.
    w.set_value(loyalty, 1);
    w.set_value(professionalism, 1);
    w.contract->set_squad_status(1);
    w.contract->happiness = 30;
    SET_TRANSFER_STATUS_EDIT_SESSION session(w.team, w.player);
    session.owner = human;
    session.edited.squad_status = 3;
    ASSERT_TRUE(session.apply(false));
    EXPECT_EQ(w.contract->get_squad_status(), 3);
    EXPECT_TRUE(w.news.handed.empty());
    ASSERT_TRUE(session.apply(true));
    ASSERT_EQ(w.news.handed.size(), 1u);
    EXPECT_EQ(w.news.handed[0].to, "club");
    EXPECT_EQ(w.news.handed[0].type, MEDIA_PLAYER_MORALE_NEWS::kind);
    EXPECT_EQ(w.news.handed[0].story, 8);
    EXPECT_EQ(w.news.handed[0].status, 253);
    EXPECT_EQ(w.news.handed[0].manager, w.manager);
    EXPECT_NE(w.contract->get_happiness_low() & unhappy_with_role, 0u);
    EXPECT_LT(w.contract->happiness, 30 - 5 + 1);
}

TEST_F(TransferStatusSession, NotNeededLowersTheFirstStatusByteOnce)
{
    w.contract->status_standing = 20;
    SET_TRANSFER_STATUS_EDIT_SESSION session(w.team, w.player);
    session.owner = human;
    session.edited.squad_status = 7;
    commit_and_process(session);
    EXPECT_EQ(static_cast<uint8_t>(w.contract->status_standing), static_cast<uint8_t>(20 - 100));
    SET_TRANSFER_STATUS_EDIT_SESSION again(w.team, w.player);
    again.owner = human;
    commit_and_process(again);
    EXPECT_EQ(static_cast<uint8_t>(w.contract->status_standing), static_cast<uint8_t>(20 - 100));
}

TEST_F(TransferStatusSession, WrittenAndReadBackItIsTheSame)
{
    SET_TRANSFER_STATUS_EDIT_SESSION session(w.team, w.player);
    session.owner = human;
    session.value_at_opening = -7;
    session.unhappiness_reasons = 0x8000000100000200ull;
    session.opening.asking_price = 123456;
    session.edited.asking_price = 654321;
    session.edited.squad_status = 6;
    session.edited.transfer_status = 0x22;
    session.edited.policy(2) = 1;
    BYTE_STREAM out;
    ASSERT_TRUE(session.write(out));
    // Player and team references (a kind byte and an index each), value, reasons, then two
    // states of 12 bytes each.
    EXPECT_EQ(out.bytes.size(), 5u + 5u + 4u + 8u + 2u * 12u);
    // The edited state's answers in the order 1, 3, 2, 4, 5, 6.
    const std::vector<uint8_t> answers(out.bytes.end() - 6, out.bytes.end());
    EXPECT_EQ(answers, (std::vector<uint8_t>{0, 0, 1, 0, 0, 0}));
    BYTE_STREAM in(1, out.bytes);
    SET_TRANSFER_STATUS_EDIT_SESSION back;
    ASSERT_TRUE(back.read(in));
    EXPECT_EQ(back.player, w.player);
    EXPECT_EQ(back.team, w.team);
    EXPECT_EQ(back.value_at_opening, -7);
    EXPECT_EQ(back.unhappiness_reasons, 0x8000000100000200ull);
    EXPECT_TRUE(back.opening.compare(session.opening));
    EXPECT_TRUE(back.edited.compare(session.edited));
    // A stream cut short reads as a failure.
    out.bytes.pop_back();
    BYTE_STREAM cut(1, out.bytes);
    EXPECT_FALSE(back.read(cut));
}
