/*
 * Checks the instructions a club manager gives for players called up to a national squad, one code
 * per player: 1 for none, 2 for a limit, 3 for withdrawal. A session built from players, codes and
 * a notice id is applied for its owner. The tests then read the outcome from the players'
 * relationships and squad places, from the national side and from the answered notice. Refusals
 * and session keys are tested without applying anything.
 */
#include "../../competitions/friendly_world.h"

#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/relationship.h"
#include "managers/edit_sessions/int_friendly_inst_edit_session.h"
#include "news/kinds/national_squad_news.h"

#include <gtest/gtest.h>

namespace {

class FriendlyInstructions : public FRIENDLY_FIXTURE
{
protected:
    void SetUp() override
    {
        FRIENDLY_FIXTURE::SetUp();
        club_team = add_club(home, 5000, nullptr);
        make_human(club_team);
        human = humans.back().get();
        side = add_national_side(home);
        // Players 0-2 are in the national squad, player 3 is not; player 2 has no
        // contract with the club.
        for (int32_t i = 0; i < 4; ++i) {
            auto *player = new ACTUAL_PLAYER;
            // The ids run from 500 to 503 in the order of players; the key test counts on
            // players[2] having 502.
            add(table_ids::persons, player, 500 + i);
            // All four belong to the club, even player 2 without a contract, so belonging to the
            // club and being under contract can be told apart.
            player->set_club_team(club_team);
            if (i != 2) {
                auto *contract = new FULL_CONTRACT;
                contract->set_employer(club_team->get_owner());
                player->add_contract(contract);
            }
            if (i != 3) {
                const QV_SHORT_DATE date = today();
                home->add_person(player, job_codes::player, side, &date, 255);
            }
            players.push_back(player);
        }
        auto *notice = new PLAYER_IN_NATIONAL_SQUAD_NEWS;
        // The id is what ties a session to this notice, and notice() finds it by the same number.
        notice->set_serial_id(notice_id);
        ASSERT_TRUE(human->add_news_item(notice, true));
    }

    // Looks the notice up afresh each time and gives null once it has been removed, so a test
    // never holds on to a deleted item.
    PLAYER_IN_NATIONAL_SQUAD_NEWS *notice() const
    {
        return dynamic_cast<PLAYER_IN_NATIONAL_SQUAD_NEWS *>(human->find_news_item(notice_id));
    }

    // Codes pair with players by position. The instructions are applied directly, without asking
    // get_refusal, so the tests see what the session itself skips.
    void apply(const std::vector<PERSON *> &who, const std::vector<uint8_t> &codes)
    {
        INT_FRIENDLY_INST_ES session(who, codes, notice_id);
        session.owner = human;
        session.apply_instructions();
    }

    static constexpr int32_t notice_id = 41;
    TEAM *club_team = nullptr;
    TEAM *side = nullptr;
    HUMAN_NON_PLAYER *human = nullptr;
    std::vector<PERSON *> players;
};

TEST_F(FriendlyInstructions, NoInstructionsOnlyAnswerTheNotice)
{
    apply(players, {1, 1, 1, 1});
    const PLAYER_IN_NATIONAL_SQUAD_NEWS *answered = notice();
    ASSERT_NE(answered, nullptr);
    // The notice counts as answered and read even though no player received an instruction.
    EXPECT_EQ(answered->status(), PLAYER_IN_NATIONAL_SQUAD_NEWS::instructed);
    EXPECT_EQ(answered->get_response_window(), 2);
    EXPECT_TRUE(answered->is_read());
    EXPECT_EQ(answered->half_game_players.get_count(), 0);
    EXPECT_EQ(answered->withdrawn_players.get_count(), 0);
    EXPECT_FALSE(side->is_instructed());
    for (const PERSON *player : players)
        EXPECT_EQ(player->get_relationship_count(), 0);
    EXPECT_EQ(players[0]->get_national_team(), side);
}

TEST_F(FriendlyInstructions, EachInstructionActsOnlyWhereItCan)
{
    // 0: limited; 1: withdrawn; 2: withdrawal without a club contract, skipped; 3: limit
    // for a player in no squad, nothing.
    apply(players, {2, 3, 3, 2});
    EXPECT_TRUE(side->is_instructed());
    ASSERT_EQ(players[0]->get_relationship_count(), 1);
    // A limit leaves the player in the squad and records a relationship with the nation, not with
    // the national side.
    EXPECT_EQ(players[0]->get_relationship(0)->kind, 80);
    EXPECT_EQ(players[0]->get_relationship(0)->level, 50);
    EXPECT_EQ(players[0]->get_relationship(0)->target, home);
    EXPECT_EQ(players[0]->get_national_team(), side);

    // A withdrawal takes him out of the squad, and its relationship has no target.
    EXPECT_EQ(players[1]->get_national_team(), nullptr);
    ASSERT_EQ(players[1]->get_relationship_count(), 1);
    EXPECT_EQ(players[1]->get_relationship(0)->kind, 81);
    EXPECT_EQ(players[1]->get_relationship(0)->target, nullptr);

    EXPECT_EQ(players[2]->get_national_team(), side);
    EXPECT_EQ(players[2]->get_relationship_count(), 0);
    EXPECT_EQ(players[3]->get_relationship_count(), 0);

    const PLAYER_IN_NATIONAL_SQUAD_NEWS *answered = notice();
    ASSERT_NE(answered, nullptr);
    // Two limits and two withdrawals were asked for, but the notice lists only the players on whom
    // one took effect.
    ASSERT_EQ(answered->half_game_players.get_count(), 1);
    EXPECT_EQ(answered->half_game_players.get(0), players[0]);
    ASSERT_EQ(answered->withdrawn_players.get_count(), 1);
    EXPECT_EQ(answered->withdrawn_players.get(0), players[1]);
}

TEST_F(FriendlyInstructions, TheInstructionsHoldWithoutTheNoticeAndOnlyForHisOwnPlayers)
{
    human->remove_news_item(0);
    // Makes sure that the item removed by position really was the notice.
    ASSERT_EQ(notice(), nullptr);
    TEAM *elsewhere = add_club(home, 5000, nullptr);
    auto *stranger = new ACTUAL_PLAYER;
    add(table_ids::persons, stranger, 600);
    stranger->set_club_team(elsewhere);
    const QV_SHORT_DATE date = today();
    home->add_person(stranger, job_codes::player, side, &date, 255);

    // The stranger is in the squad, but plays for another club and has no contract. He is passed
    // over while the withdrawal beside him goes through, with no notice to answer.
    apply({players[1], stranger}, {3, 3});
    EXPECT_EQ(players[1]->get_national_team(), nullptr);
    EXPECT_EQ(stranger->get_national_team(), side);

    // The notice is still gone here, so the first two rows also show the order of the checks:
    // manager and club are tested before the notice. One stranger in the list is enough to refuse
    // it all.
    const struct
    {
        const char *what;
        HUMAN_NON_PLAYER *who;
        std::vector<PERSON *> players;
        int32_t news_id;
        const char *refusal;
    } cases[] = {
        {"no manager", nullptr, {players[0]}, notice_id, "There is no manager to give the instructions."},
        {"another club's player", human, {players[0], stranger}, notice_id,
         "You can only give instructions for players of your club."},
        {"no such notice", human, {players[0]}, notice_id, "There is no call-up notice of yours to answer."},
    };
    for (const auto &c : cases)
        EXPECT_STREQ(INT_FRIENDLY_INST_ES::get_refusal(c.who, c.players, c.news_id), c.refusal) << c.what;
    auto *again = new PLAYER_IN_NATIONAL_SQUAD_NEWS;
    again->set_serial_id(notice_id);
    ASSERT_TRUE(human->add_news_item(again, true));
    // With a notice of that id back, the same human and player that were refused above are
    // accepted, which null stands for.
    EXPECT_EQ(INT_FRIENDLY_INST_ES::get_refusal(human, {players[0]}, notice_id), nullptr);
}

TEST_F(FriendlyInstructions, TheKeysAreTheFirstPlayersUniqueId)
{
    // The third code has no player and is dropped. The key comes from the first player listed,
    // 502, and not from the lowest id, 500.
    const INT_FRIENDLY_INST_ES session({players[2], players[0]}, {1, 2, 3}, notice_id);
    EXPECT_EQ(session.get_type(), 21);
    EXPECT_EQ(session.players.size(), 2u);
    EXPECT_EQ(session.instructions.size(), 2u);
    EXPECT_EQ(session.get_key1(), 502);
    EXPECT_EQ(session.get_key2(), 502);
    EXPECT_TRUE(session.matches(502, 502));

    const INT_FRIENDLY_INST_ES empty({}, {}, notice_id);
    // Clears earlier reports so that the count below covers one key lookup alone: with no players
    // it yields -1 and reports the bad access once.
    clear_captured_reports();
    EXPECT_EQ(empty.get_key1(), -1);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 1);
}

} // namespace
