// The award process's share of a played match (which awards and lists score it) and what
// winning does to a winner's reputation.
#include "managers/awards/award_manager.h"

#include "award_world.h"

#include "database/persons/actual_non_player.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"
#include "game/game.h"
#include "kernel/process.h"
#include "managers/awards/award_data.h"
#include "report_capture.h"

#include <gtest/gtest.h>

// Sends match statistics and award wins through one AWARD_MANAGER and reads the effect off its
// lists and the winners' reputations. The fixture adds two awards to the manager's data list and
// puts one player's rating line into a MATCH_STATS, which the tests hand to process_match. A
// scored match shows up in an award's own candidates, in the season list and in the calendar year
// list. A game must be in progress first, or process_match answers false; this class sets that
// state by writing GAME's in_progress directly.
class GAME_TEST_ACCESS
{
public:
    static void set_in_progress(GAME &game) { game.in_progress = 1; }
};

namespace {

class AwardManager : public AWARD_WORLD
{
protected:
    void SetUp() override
    {
        AWARD_WORLD::SetUp();
        GAME_TEST_ACCESS::set_in_progress(game);
        // The world's competition 0 is the running league.
        award->comp = &comp;
        // AWARD_WORLD::SetUp left period 3 here, so this has to come after that call and before
        // setup_award_data reads the award.
        award->period = 2;
        other_award.kind = 4;
        other_award.period = 2;
        // The player made below belongs to nation 0, so this award's nation 1 is what keeps him
        // out of its candidates.
        other_award.nation = world_fixture::record_at<NATION>(database, table_ids::nations, 1);
        // The order fixes the indexes the tests use: data 0 belongs to award, data 1 to
        // other_award.
        for (AWARD *each : {award, &other_award})
            awards.get_award_data_list().add(awards.setup_award_data(each));
        player = add_player();
        // This copies the fixture's values, so later changes to stats.result leave fixture alone;
        // both still point to the same comp.
        stats.result = fixture;
        stats.sides[0].players[0] = line_of(player, 7);
    }

    int16_t candidates_of(int32_t data_index)
    {
        // static_cast checks nothing at run time, so data_index must name an entry that really is
        // MONTH_AWARD_DATA.
        return static_cast<MONTH_AWARD_DATA *>(awards.get_award_data_list().get(data_index))
            ->candidates.get_count();
    }

    GAME game;
    AWARD_MANAGER awards;
    AWARD other_award;
    int32_t player = -1;
    MATCH_STATS stats;
};

TEST_F(AwardManager, AMatchScoresTheAwardsOfItsScopeAndBothLists)
{
    ASSERT_TRUE(awards.process_match(&stats));
    EXPECT_EQ(candidates_of(0), 1);
    EXPECT_EQ(candidates_of(1), 0);
    EXPECT_EQ(awards.get_season_list().get_count(), 1);
    EXPECT_EQ(awards.get_calendar_year_list().get_count(), 1);
    // The season list's entry is tied to no award, unlike the award's own candidates.
    EXPECT_EQ(awards.get_season_list().get(0)->award, nullptr);

    // Data that lost its award is passed over with a warning.
    clear_captured_reports();
    awards.get_award_data_list().get(1)->award = nullptr;
    ASSERT_TRUE(awards.process_match(&stats));
    EXPECT_EQ(count_captured_reports("AWARD_MANAGER::process_match - Award data has no award set."), 1);
    // The match without a usable second award still counts in full: the same person goes from 1
    // match to 2.
    EXPECT_EQ(awards.get_season_list().get(0)->matches, 2);
}

// A person who leaves the world is told to every process while he still holds his place:
// no list of candidates keeps him, and the others stay.
TEST_F(AwardManager, APersonLeavingTheWorldLeavesEveryCandidateList)
{
    const int32_t other = add_player();
    stats.sides[0].players[1] = line_of(other, 6);
    ASSERT_TRUE(awards.process_match(&stats));
    ASSERT_EQ(awards.get_season_list().get_count(), 2);
    ASSERT_EQ(candidates_of(0), 2);
    // The event alone is under test: nothing takes the person out of the table, so this pointer
    // stays good for the searches below.
    PERSON *leaving = database.get_table(table_ids::persons)->get_person(player);
    QVOS_MSG message;
    ASSERT_TRUE(database.write_person_reference(leaving, message, 0));
    // Writing left the position at the end of the reference; the receiver has to read from the
    // start.
    message.seek(0);
    awards.receive_process_event(process_events::person_removed, &message);
    for (AWARD_PERSON_LIST *list : {&awards.get_season_list(), &awards.get_calendar_year_list()}) {
        ASSERT_EQ(list->get_count(), 1);
        EXPECT_EQ(list->get(0)->person, database.get_table(table_ids::persons)->get_person(other));
        EXPECT_EQ(list->find(leaving), nullptr);
    }
    EXPECT_EQ(candidates_of(0), 1);
}

TEST_F(AwardManager, FriendliesInactiveCompetitionsAndAGameNotBegunScoreNothing)
{
    const struct
    {
        const char *what;
        uint8_t fixture_kind;
        int16_t start_day;
        bool in_progress;
        // True with empty lists means the match was accepted and passed over; false means it was
        // not processed at all.
        bool answer;
    } cases[] = {
        {"friendly", 0, ACTUAL_COMP::start_at_once, true, true},
        {"unrecorded friendly", 1, ACTUAL_COMP::start_at_once, true, true},
        {"inactive competition", 2, ACTUAL_COMP::switched_off, true, true},
        {"no game", 2, ACTUAL_COMP::start_at_once, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // process_match is given no game. The last case expects false although the fixture's own
        // game is in progress, so the test relies on this newer GAME being the one consulted.
        GAME fresh;
        if (c.in_progress)
            GAME_TEST_ACCESS::set_in_progress(fresh);
        stats.result.fixture_kind = c.fixture_kind;
        // stats.result refers to comp by pointer, so the new start day reaches the match without
        // another copy.
        comp.set_start_day(c.start_day);
        EXPECT_EQ(awards.process_match(&stats), c.answer);
        EXPECT_EQ(candidates_of(0), 0);
        EXPECT_EQ(awards.get_season_list().get_count(), 0);
        EXPECT_EQ(awards.get_calendar_year_list().get_count(), 0);
    }

    clear_captured_reports();
    EXPECT_FALSE(awards.process_match(nullptr));
    EXPECT_EQ(count_captured_reports("AWARD_MANAGER::process_match - NULL match_stats pointer."), 1);
}

// A player award raises a player's local, world and national reputation by 5, 10 (5 when
// he plays abroad) and 10 percent of its value; a manager award a staff member's by 4, 8
// (4) and 8 percent; other pairs change nothing.
TEST_F(AwardManager, WinningRaisesTheWinnersReputation)
{
    ACTUAL_PLAYER *winner = PERSON::as_actual_player(person(player));
    ACTUAL_NON_PLAYER *manager = staff(1);
    ASSERT_NE(manager, nullptr);
    manager->set_club_team(team(0));
    // The manager works for team 0 but is of nation 1, which makes him the case abroad: 4 percent
    // of 1,000 gives 40 world points, where 8 percent would give 80.
    manager->set_nationality(world_fixture::record_at<NATION>(database, table_ids::nations, 1));
    AWARD prize;
    prize.prestige = 1000;
    const struct
    {
        PERSON *person;
        // Written to prize.kind: 6 rewards the player and 3 the staff member, and each is also
        // tried on the wrong person.
        uint8_t type;
        int16_t local;
        int16_t world;
        // Compared with the current reputation, as local is with the home reputation.
        int16_t national;
    } cases[] = {
        {winner, 6, 50, 100, 100},
        {winner, 3, 0, 0, 0},
        {manager, 3, 40, 40, 80},
        {manager, 6, 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.type));
        PLAYER *as_player = PERSON::as_player(c.person);
        ACTUAL_NON_PLAYER *as_staff = c.person == manager ? manager : nullptr;
        // Players and staff are set through different types, so the lambda picks the pointer that
        // applies to this case.
        const auto set_all = [&](int16_t value) {
            if (as_staff) {
                as_staff->set_home_reputation(value);
                as_staff->set_world_reputation(value);
                as_staff->set_current_reputation(value);
            } else {
                as_player->set_home_reputation(value);
                as_player->set_world_reputation(value);
                as_player->set_current_reputation(value);
            }
        };
        // Each case starts afresh at 5,000; otherwise the winner's second case would begin with
        // the gains of his first.
        set_all(5000);
        prize.kind = c.type;
        // The answer is true even for a pair that earns nothing, so only the reputations tell the
        // cases apart.
        ASSERT_TRUE(awards.apply_winner_reputation(c.person, &prize));
        if (as_staff) {
            EXPECT_EQ(as_staff->get_home_reputation(), 5000 + c.local);
            EXPECT_EQ(as_staff->get_world_reputation(), 5000 + c.world);
            EXPECT_EQ(as_staff->get_current_reputation(), 5000 + c.national);
        } else {
            EXPECT_EQ(as_player->get_home_reputation(), 5000 + c.local);
            EXPECT_EQ(as_player->get_world_reputation(), 5000 + c.world);
            EXPECT_EQ(as_player->get_current_reputation(), 5000 + c.national);
        }
    }

    // Kept within 10,000.
    winner->set_world_reputation(9950);
    prize.kind = 6;
    ASSERT_TRUE(awards.apply_winner_reputation(winner, &prize));
    // 9,950 plus 10 percent of 1,000 would be 10,050.
    EXPECT_EQ(winner->get_world_reputation(), 10000);
    EXPECT_FALSE(awards.apply_winner_reputation(nullptr, &prize));
    EXPECT_FALSE(awards.apply_winner_reputation(winner, nullptr));
}

} // namespace
