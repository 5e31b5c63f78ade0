// The board and the release of players: the veto and its reason, and what a veto or a
// release that goes ahead costs the manager.
#include "managers/manager_jobs/manager_manager.h"

#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "jobs_world.h"
#include "news/kinds/manager_news.h"
#include "news/news.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace jobs_test;

namespace {

// Stands in for the real news outlet. It keeps the type id of each item sent along this path and
// returns true as if the item had been delivered, so a test can tell that no story went out by
// finding the list empty.
class SENT_KINDS : public NEWS
{
public:
    bool send_news_to_club_and_interested_humans(NEWS_ITEM &item, TEAM_CONTAINER *club, uint8_t importance) override
    {
        kinds.push_back(item.type_id());
        return true;
    }
    std::vector<uint16_t> kinds;
};

// Each test starts from a release the board would allow, then changes one influence at a time: the
// board's confidence, the player's value, his contract or the payout. The veto tests ask through
// veto(); the reaction tests call the manager code directly and read the change from the club's
// record.
class ReleaseVerdicts : public ::testing::Test
{
protected:
    // A club of reputation 4000 whose manager's standing leaves the board's figure at
    // 250 x 4000 = 1,000,000, trusted at 5000 (no multiplier).
    void SetUp() override
    {
        // The order matters: the club and its manager must exist before create_details() builds
        // the records, and record points into what that call built.
        club = world.add_club(4000);
        team = JOBS_WORLD::first_team(club);
        manager = world.add_manager(club, 1000);
        world.make_table();
        jobs.create_details();
        record = jobs.get_details(club);
        record->board.confidence = 5000;
        player = world.add_player(team);
        contract = player->get_contract_with(team);
        contract->set_squad_status(3);
        contract->end_date = QV_SHORT_DATE(0, 2006);
        // A value of 0 stays under any figure, so no veto comes from his worth until a test raises
        // it.
        player->set_value(0);
    }

    // The reason, 0 when the board lets him go.
    int32_t veto(int32_t payout = 0)
    {
        // No expected reason is 255. If the call left the reason unset, a false result would sit
        // beside a non-zero reason and the check below would fail.
        uint8_t reason = 255;
        const bool vetoed = jobs.board_vetoes_release(player, club, payout, reason);
        EXPECT_EQ(vetoed, reason != 0);
        return reason;
    }

    JOBS_WORLD world;
    SENT_KINDS news;
    MANAGER_MANAGER jobs;
    CLUB *club = nullptr;
    TEAM *team = nullptr;
    ACTUAL_NON_PLAYER *manager = nullptr;
    MANAGER_DETAILS *record = nullptr;
    ACTUAL_PLAYER *player = nullptr;
    CONTRACT *contract = nullptr;
};

} // namespace

TEST_F(ReleaseVerdicts, TheBoardsFigureFollowsItsConfidence)
{
    // A player worth more than the figure is kept (reason 4 for a man of 25); worth the
    // figure, he may go. 10000 is past the last band.
    const struct { int16_t confidence; int32_t figure; } cases[] = {
        {2999, 500000},  {3000, 900000},  {3499, 900000},   {3500, 950000},   {4274, 950000},
        {4275, 1000000}, {6499, 1000000}, {6500, 1100000},  {8499, 1100000},  {8500, 1250000},
        {9499, 1250000}, {9500, 1500000}, {9999, 1500000},  {10000, 1000000},
    };
    // Each row asks twice, at the figure and one above it, so both the multiplier and the strict
    // comparison are pinned. With 2999 the multiplier is a half: 500,000 passes and 500,001 is
    // kept. The confidences are paired to sit on either side of each band's edge.
    for (const auto &c : cases) {
        record->board.confidence = c.confidence;
        player->set_value(c.figure);
        EXPECT_EQ(veto(), 0) << c.confidence;
        player->set_value(c.figure + 1);
        EXPECT_EQ(veto(), 4) << c.confidence;
    }
    // The manager's standing raises the figure, by a quarter at most.
    manager->set_current_reputation(4000);
    // The loop leaves confidence at 10000, where there is no multiplier, so this is 1,000,000
    // raised by a quarter for the manager's standing alone.
    player->set_value(1250000);
    EXPECT_EQ(veto(), 0);
    player->set_value(1250001);
    EXPECT_EQ(veto(), 4);
}

TEST_F(ReleaseVerdicts, TheReasonsInTheirOrder)
{
    struct CASE
    {
        const char *what;
        int32_t value;
        int8_t standing;
        int16_t ability;
        uint16_t born;
        int32_t payout;
        int32_t reason;
    };
    // The figure is 950,000 here.
    record->board.confidence = 4274;
    // Rows that break two rules show which is asked first. The payout limit is 25 x 4000 =
    // 100,000, so 100,001 alone gives 1, but with a value above 950,000 the answer is 4. An
    // ability of 145 escapes reason 2 and falls through to the payout rule.
    const CASE cases[] = {
        {"a cheap release", 1000, 0, 100, 1978, 100000, 0},
        {"a payout above 25 times the reputation", 1000, 0, 100, 1978, 100001, 1},
        {"worth more than the figure comes first", 1000001, 0, 100, 1978, 100001, 4},
        {"a young player, with the figure under 1,000,000", 1000001, 0, 100, 1980, 0, 6},
        {"a settled player worth four figures", 4000001, 66, 100, 1978, 0, 7},
        {"a settled player of great ability", 1000, 26, 146, 1978, 0, 2},
        {"a settled player of lesser ability", 1000, 26, 145, 1978, 100001, 1},
        {"a very settled player", 1000, 76, 100, 1978, 0, 5},
    };
    // Every row sets value, standing, ability, birth and payout afresh, so none inherits them from
    // the row before. Squad status stays at 3 throughout.
    for (const CASE &c : cases) {
        player->set_value(c.value);
        contract->status_standing = c.standing;
        player->set_current_ability(c.ability);
        QV_SHORT_DATE birth;
        birth.set_date(1, 2, c.born, 0);
        player->set_date_of_birth(birth);
        EXPECT_EQ(veto(c.payout), c.reason) << c.what;
    }
    // A youngster or hot prospect is no settled player.
    contract->set_squad_status(6);
    // The last row's standing of 76 still holds and gave reason 5 a moment ago; the changed squad
    // status alone lifts the veto.
    EXPECT_EQ(veto(), 0);
}

TEST_F(ReleaseVerdicts, NoVetoForAMarkedContractOrAnyoneButAPlayer)
{
    player->set_value(5000000);
    // Shows first that this value is vetoed, so that the next answer can come only from the
    // changed end date.
    EXPECT_EQ(veto(), 4);
    contract->end_date = QV_SHORT_DATE(0, 1900);
    EXPECT_EQ(veto(), 0);
    uint8_t reason = 255;
    EXPECT_FALSE(jobs.board_vetoes_release(manager, club, 100000000, reason));
    // The reason is written even when the person is no player: 255 has become 0.
    EXPECT_EQ(reason, 0);
    EXPECT_FALSE(jobs.board_vetoes_release(player, nullptr, 100000000, reason));
}

TEST_F(ReleaseVerdicts, AVetoCostsBothConfidencesByItsReason)
{
    // Reasons 6 and 0 cost the same.
    const struct { uint8_t reason; int16_t board; int16_t supporters; } cases[] = {
        {1, -50, 0}, {2, -250, -500}, {5, -250, -500}, {3, -500, -100},
        {4, -250, -250}, {7, -750, -1000}, {6, -125, -250}, {0, -125, -250},
    };
    for (const auto &c : cases) {
        // Fresh blocks start at confidence 5000 and transfers 0. Without the reset the costs would
        // add up from row to row. For reason 7 the board ends at 4250 and -750, the supporters at
        // 4000 and -1000.
        record->board = CONFIDENCE_BLOCK();
        record->supporters = CONFIDENCE_BLOCK();
        jobs.react_to_vetoed_release(club, c.reason);
        EXPECT_EQ(record->board.confidence, 5000 + c.board) << int(c.reason);
        EXPECT_EQ(record->board.transfers, c.board) << int(c.reason);
        EXPECT_EQ(record->supporters.confidence, 5000 + c.supporters) << int(c.reason);
        EXPECT_EQ(record->supporters.transfers, c.supporters) << int(c.reason);
    }
}

TEST_F(ReleaseVerdicts, AHumanNeitherResignsNorThreatensOverAVeto)
{
    // A man the board has lost faith in, proud and well known: a computer manager might go.
    auto *human = new HUMAN_NON_PLAYER;
    // The world's list owns the person data; the man is given a plain pointer to it.
    world.data.push_back(std::make_unique<PERSON_DATA>());
    human->set_person_data(world.data.back().get());
    human->set_home_reputation(9000);
    human->set_attribute_4(20);
    human->set_attribute_5(1);
    world.add(table_ids::persons, human, world.next_id++);
    human->set_club_team(team);
    human->set_club_team_date(QV_SHORT_DATE(world.database.get_current_date()).subtract_days(1000));
    // Takes the place of the computer manager appointed in SetUp.
    team->set_manager(human);
    for (int32_t i = 0; i < 5; ++i) {
        // Set again each round, since reason 7 costs 750: 500 - 750 would be -250, and the result
        // is held at 0.
        record->board.confidence = 500;
        jobs.react_to_vetoed_release(club, 7);
        EXPECT_EQ(record->board.confidence, 0) << "no threat wins him 500";
        EXPECT_EQ(team->get_appointed_manager(), human);
    }
    EXPECT_TRUE(news.kinds.empty());
}

TEST_F(ReleaseVerdicts, ALeavingPlayerWhoMatteredCostsConfidence)
{
    // Standing counts from 16 upwards at squad status 3, while status 1 or 2 is enough by itself
    // at standing 0.
    const struct { int8_t standing; uint8_t status; bool costs; } cases[] = {
        {15, 3, false}, {16, 3, true}, {0, 1, true}, {0, 2, true}, {0, 6, false},
    };
    for (const auto &c : cases) {
        record->board = CONFIDENCE_BLOCK();
        record->supporters = CONFIDENCE_BLOCK();
        contract->status_standing = c.standing;
        contract->set_squad_status(c.status);
        jobs.react_to_release(player, club);
        // A player who mattered takes 50 from the board's confidence and 125 from the supporters'
        // view of results; any other leaves both as they were.
        EXPECT_EQ(record->board.confidence, c.costs ? 4950 : 5000) << int(c.standing) << " " << int(c.status);
        EXPECT_EQ(record->supporters.results, c.costs ? -125 : 0) << int(c.standing) << " " << int(c.status);
    }
    record->board = CONFIDENCE_BLOCK();
    jobs.react_to_release(manager, club);
    EXPECT_EQ(record->board.confidence, 5000) << "only a player counts";
}
