/*
 * Tests what a played match does to work permits and to the appearance clauses a club owes, along
 * with the permit's own arithmetic and where it holds. The match tests share one fixture: a test
 * adds players, permits and clauses, fills in the home side's line-up and passes the match to the
 * transfer manager. The manager then updates permit counts and clause counts, and payments go to
 * an override that records them instead of booking them. Clauses are held by the club and removed
 * once fulfilled, so tests look for a clause in the club before reading its count.
 */
#include "managers/transfers/work_permit.h"

#include "../contracts/contract_world.h"

#include "competitions/actual_comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/transfer_info.h"
#include "match/match_stats.h"
#include "managers/transfers/transfer_manager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The share is cut, not rounded: 2 of 3 is 66.7 and gives 66. With no matches at all the answer is
// 100, which also avoids dividing by zero. The last case adds up to 131,070, more than the 16-bit
// counts can hold, so the sum has to be formed in a wider type.
TEST(WorkPermit, PlayedPercentageIsTruncated)
{
    const struct
    {
        uint16_t played;
        uint16_t missed;
        uint8_t percentage;
    } cases[] = {{6, 2, 75}, {2, 1, 66}, {0, 0, 100}, {0, 3, 0}, {65535, 65535, 50}};
    for (const auto &c : cases) {
        WORK_PERMIT permit;
        permit.matches_played = c.played;
        permit.matches_missed = c.missed;
        EXPECT_EQ(permit.get_played_percentage(), c.percentage) << c.played << " " << c.missed;
    }
}

TEST(WorkPermit, APermitOfTheGroupedNationsHoldsInTheOthers)
{
    NATION nations[4];
    // The first, second and fourth ids belong to the group and the third does not, which is why
    // nations[2] is the odd one out below.
    const int32_t ids[] = {785, 801, 789, 765};
    for (int32_t i = 0; i < 4; ++i)
        nations[i].set_unique_id(ids[i]);
    WORK_PERMIT permit;
    permit.nation = &nations[0];
    EXPECT_TRUE(permit.is_valid_in_nation(&nations[0]));
    EXPECT_TRUE(permit.is_valid_in_nation(&nations[1]));
    EXPECT_TRUE(permit.is_valid_in_nation(&nations[3]));
    EXPECT_FALSE(permit.is_valid_in_nation(&nations[2]));
    // A missing nation is answered with false, even for a permit that holds in several nations.
    EXPECT_FALSE(permit.is_valid_in_nation(nullptr));
    // A permit of a nation outside the group holds only there.
    permit.nation = &nations[2];
    EXPECT_TRUE(permit.is_valid_in_nation(&nations[2]));
    EXPECT_FALSE(permit.is_valid_in_nation(&nations[0]));
}

// A league that plays no stages of its own.
class LEAGUE : public ACTUAL_COMP
{
public:
    explicit LEAGUE(uint8_t type) : ACTUAL_COMP(1, type, 0) {}
    void create_first_stages(bool) override {}
};

// Records the money the clauses move instead of booking it.
class CLAUSE_MARKET : public TRANSFER_MANAGER
{
public:
    // Keeps the amount, the receiver and the kind of payment; the other arguments are dropped, so
    // tests cannot check the payer or the person here.
    struct PAYMENT
    {
        int32_t amount;
        CLUB *payee;
        uint8_t kind;
    };
    void pay_transfer_money(int32_t amount, CLUB *payer, CLUB *payee, PERSON *person, uint8_t kind,
                            TRANSFER_OFFER *offer, bool last, bool no_money) override
    {
        payments.push_back({amount, payee, kind});
    }
    // In order of payment, which lets a test check the order in which clauses are handled.
    std::vector<PAYMENT> payments;
};

class PermitMatch : public ::testing::Test
{
protected:
    // Sets up a match that counts for permits: the world's own team at home in a top league, on
    // the current date. Tests that need another kind of match replace these fields before
    // processing it.
    void SetUp() override
    {
        stats.result.home_team = world.team;
        stats.result.competition = &league;
        stats.result.date = world.database.get_current_date();
        payee.set_unique_id(99);
    }

    // The permit is tied to its holder by person index and then given to the market. The pointer
    // returned lets a test set the nation or read the counts afterwards.
    WORK_PERMIT *give_permit(PERSON *player)
    {
        auto *permit = new WORK_PERMIT;
        permit->person_index = player->get_index();
        market.add_work_permit(permit, player);
        return permit;
    }
    // A starter (k < 11) or a substitute, on at the minute (0 never).
    void field(PERSON *player, int32_t k, uint8_t minute_on = 0)
    {
        // Side 0 is the home side. Entries stay in place between matches, so processing the same
        // stats again repeats the appearance, and a new player at the same k replaces the old one.
        stats.sides[0].players[k].person = player->get_index();
        stats.sides[0].players[k].minute_brought_on = minute_on;
    }
    // The clause is held by the world's club and pays a fixed 500 to payee. A starting count lets
    // a test begin just short of the target, and the order of adding matters because clauses are
    // handled from the last to the first.
    APPEARANCE_MONEY_INFO *add_clause(PERSON *player, uint8_t kind, uint8_t target, uint8_t count = 0)
    {
        auto *clause = new APPEARANCE_MONEY_INFO(player, &payee, kind, target, 500);
        clause->count_so_far = count;
        EXPECT_TRUE(world.club->add_transfer_info(clause));
        return clause;
    }
    // Compares addresses without following the pointer, so it can be asked about a clause that has
    // already been paid and removed.
    bool holds(const APPEARANCE_MONEY_INFO *clause) const
    {
        for (int32_t i = 0; i < world.club->get_transfer_info_count(); ++i)
            if (world.club->get_transfer_info(i) == clause)
                return true;
        return false;
    }

    // Declared first and so destroyed last, after the market and the match data that refer to its
    // objects.
    contract_test::CONTRACT_WORLD world;
    CLAUSE_MARKET market;
    LEAGUE league{comp_types::top_league};
    MATCH_STATS stats;
    CLUB payee;
};

TEST_F(PermitMatch, HoldersWhoPlayedCountAndEligibleOnesWhoDidNotMiss)
{
    ACTUAL_PLAYER *starter = world.add_player(26);
    ACTUAL_PLAYER *brought_on = world.add_player(26);
    ACTUAL_PLAYER *unused = world.add_player(26);
    ACTUAL_PLAYER *left_out = world.add_player(26);
    // Not available to play: not counted as missing the match.
    ACTUAL_PLAYER *unavailable = world.add_player(26);
    // The bit is added to the flags he already has, so this is the one difference from the player
    // left out.
    unavailable->set_status_flags(uint8_t(unavailable->get_status_flags() | 0x01));
    for (PERSON *player : {static_cast<PERSON *>(starter), static_cast<PERSON *>(brought_on),
                           static_cast<PERSON *>(unused), static_cast<PERSON *>(left_out),
                           static_cast<PERSON *>(unavailable)})
        give_permit(player);
    // A starter has played even though his minute is 0. From place 11 on the minute decides: 70
    // means he came on, 0 means he stayed on the bench. The player left out gets no entry at all.
    field(starter, 0);
    field(brought_on, 11, 70);
    field(unused, 12, 0);
    market.process_match(stats);

    // The counts are read through the market's own lookup, which also shows that each permit can
    // be found by its holder.
    const auto counts = [this](PERSON *player) {
        const WORK_PERMIT *permit = market.get_work_permits().get(market.find_work_permit(player));
        return std::pair<int32_t, int32_t>(permit->matches_played, permit->matches_missed);
    };
    EXPECT_EQ(counts(starter), std::make_pair(1, 0));
    EXPECT_EQ(counts(brought_on), std::make_pair(1, 0));
    EXPECT_EQ(counts(unused), std::make_pair(0, 1));
    EXPECT_EQ(counts(left_out), std::make_pair(0, 1));
    EXPECT_EQ(counts(unavailable), std::make_pair(0, 0));
}

// The two cases each break one condition for permits: the first team in a friendly competition,
// then a side of another kind in a top league.
TEST_F(PermitMatch, FriendliesAndReserveSidesMoveClausesButNoPermit)
{
    const struct
    {
        uint8_t comp_type;
        int32_t team_kind;
    } cases[] = {{comp_types::under_21_and_friendly, TEAM::first_team}, {comp_types::top_league, 1}};
    for (const auto &c : cases) {
        LEAGUE comp(c.comp_type);
        stats.result.competition = &comp;
        world.team->set_kind(c.team_kind);
        // A new player with new clauses is used in each round and takes over place 0, so the
        // counts of the first case do not run into the second.
        ACTUAL_PLAYER *player = world.add_player(26);
        const WORK_PERMIT *permit = give_permit(player);
        // A target of 5 is out of reach in one match, so none of these clauses is removed and
        // their counts can still be read afterwards.
        APPEARANCE_MONEY_INFO *games = add_clause(player, APPEARANCE_MONEY_INFO::after_league_games, 5);
        APPEARANCE_MONEY_INFO *each = add_clause(player, APPEARANCE_MONEY_INFO::per_league_game, 5);
        APPEARANCE_MONEY_INFO *goals = add_clause(player, APPEARANCE_MONEY_INFO::after_league_goals, 5);
        APPEARANCE_MONEY_INFO *caps = add_clause(player, APPEARANCE_MONEY_INFO::after_international_games, 5);
        field(player, 0);
        stats.sides[0].players[0].goals = 1;
        market.process_match(stats);
        // Both counts must stay at 0: the match is neither played nor missed as far as the permit
        // is concerned.
        EXPECT_EQ(permit->matches_played + permit->matches_missed, 0) << int(c.comp_type);
        EXPECT_EQ(games->count_so_far, 1);
        EXPECT_EQ(each->count_so_far, 1);
        EXPECT_EQ(goals->count_so_far, 1);
        // Caps move only in a full international.
        EXPECT_EQ(caps->count_so_far, 0);
    }
}

// Three matches give five payments. The first pays goals (11 of 10) and per game (1 of 3), the
// second league games (2 of 2) and per game (2 of 3), and the third per game (3 of 3).
TEST_F(PermitMatch, ClausesPayAsTheyReachTheirTargets)
{
    ACTUAL_PLAYER *player = world.add_player(26);
    APPEARANCE_MONEY_INFO *each = add_clause(player, APPEARANCE_MONEY_INFO::per_league_game, 3);
    APPEARANCE_MONEY_INFO *goals = add_clause(player, APPEARANCE_MONEY_INFO::after_league_goals, 10, 9);
    APPEARANCE_MONEY_INFO *games = add_clause(player, APPEARANCE_MONEY_INFO::after_league_games, 2);
    field(player, 0);
    stats.sides[0].players[0].goals = 2;

    // League games stands at 1 of 2 after this match, so that clause remains without having paid.
    market.process_match(stats);
    // The goals clause passes its target (9 + 2) and pays once; the per-game clause pays.
    EXPECT_FALSE(holds(goals));
    EXPECT_TRUE(holds(each));
    EXPECT_TRUE(holds(games));
    ASSERT_EQ(market.payments.size(), 2u);
    stats.sides[0].players[0].goals = 0;
    market.process_match(stats);
    market.process_match(stats);
    // Three payments for the per-game clause, removed after the third; one for the games.
    EXPECT_FALSE(holds(each));
    EXPECT_FALSE(holds(games));
    std::vector<uint8_t> kinds;
    for (const auto &payment : market.payments) {
        kinds.push_back(payment.kind);
        EXPECT_EQ(payment.payee, &payee);
        EXPECT_EQ(payment.amount, 500);
    }
    // The clauses are walked from the last to the first.
    EXPECT_EQ(kinds, (std::vector<uint8_t>{transfer_payments::league_goals, transfer_payments::per_game,
                                           transfer_payments::league_games, transfer_payments::per_game,
                                           transfer_payments::per_game}));
}

// A count is one byte. Without the ceiling, 250 + 9 would wrap from 259 to 3 and the target of 255
// would be missed; held at 255 it is met. The target of 0 shows that the test is for reaching or
// passing, since the count is already 1 after the match.
TEST_F(PermitMatch, CountsStopAtTheirCeilingSoEveryTargetIsMet)
{
    ACTUAL_PLAYER *player = world.add_player(26);
    // A target cut to 0 from a larger count, and goals that would carry the count past 255.
    APPEARANCE_MONEY_INFO *zero = add_clause(player, APPEARANCE_MONEY_INFO::after_league_games, 0);
    APPEARANCE_MONEY_INFO *goals = add_clause(player, APPEARANCE_MONEY_INFO::after_league_goals, 255, 250);
    field(player, 0);
    stats.sides[0].players[0].goals = 9;
    market.process_match(stats);
    EXPECT_FALSE(holds(zero));
    EXPECT_FALSE(holds(goals));
    EXPECT_EQ(market.payments.size(), 2u);
}

TEST_F(PermitMatch, AFullInternationalMovesOnlyCaps)
{
    ACTUAL_PLAYER *player = world.add_player(26);
    const WORK_PERMIT *permit = give_permit(player);
    APPEARANCE_MONEY_INFO *games = add_clause(player, APPEARANCE_MONEY_INFO::after_league_games, 5);
    APPEARANCE_MONEY_INFO *caps = add_clause(player, APPEARANCE_MONEY_INFO::after_international_games, 1);
    // The match is between two national teams and has no competition. The clauses still belong to
    // the player's club, which is not one of the two sides, so they must be found through him and
    // not through the home team.
    NATION home;
    NATION away;
    TEAM home_side(TEAM::first_team, &home, 0);
    TEAM away_side(TEAM::first_team, &away, 0);
    home_side.set_national(true);
    away_side.set_national(true);
    stats.result.home_team = &home_side;
    stats.result.away_team = &away_side;
    stats.result.competition = nullptr;
    field(player, 0);
    market.process_match(stats);
    // This clause has not moved and is still held, so its count can be read. The caps clause had a
    // target of 1 and is already gone.
    EXPECT_EQ(games->count_so_far, 0);
    EXPECT_FALSE(holds(caps));
    ASSERT_EQ(market.payments.size(), 1u);
    EXPECT_EQ(market.payments[0].kind, transfer_payments::international_games);
    EXPECT_EQ(permit->matches_played, 0);
}

TEST_F(PermitMatch, APermitHolderMayWorkInAnyNation)
{
    ACTUAL_PLAYER *player = world.add_player(26);
    NATION elsewhere;
    // Without a permit he is refused, so the true further down comes from the permit.
    EXPECT_FALSE(player->may_work_in_nation(&elsewhere));
    // The permit is for the world's nation, not the one asked about. This question is wider than
    // is_valid_in_nation, which would compare the two nations.
    give_permit(player)->nation = world.nation;
    EXPECT_TRUE(player->may_work_in_nation(&elsewhere));
    // The flag alone is not a permit.
    market.remove_work_permit(player);
    player->set_flags(player->get_flags() | person_flags::holds_work_permit);
    EXPECT_FALSE(player->may_work_in_nation(&elsewhere));
}

} // namespace
