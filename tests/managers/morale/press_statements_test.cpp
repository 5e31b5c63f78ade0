// Press statements on player form: who may be praised or criticised, when a computer club
// speaks of a player, and what the media's comment does to the player and tells the humans.
#include "managers/morale/morale_manager.h"

#include "competitions/player_stats_info.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/relationship.h"
#include "managers/manager_jobs/manager_details.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/media_manager.h"
#include "morale_world.h"
#include "recording_news.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace morale_test;

constexpr int32_t temper = 7;

// A computer club's first team of reputation 5000 with its manager and one player: 25,
// every value 10, reputations 5000, First Team, with a statistics record. Both of the
// board's and the supporters' confidences stand at 7000 (neither doubt nor trust).
struct STATEMENT_FIXTURE
{
    STATEMENT_FIXTURE()
    {
        team = world.add_club(5000, world.league);
        club = static_cast<CLUB *>(team->get_owner());
        manager = new ACTUAL_NON_PLAYER;
        world.add(table_ids::persons, manager, world.next_id++);
        team->set_manager(manager);
        player = add_player();
        contract = player->get_contract(0);
        jobs.create_details();
        record = jobs.get_details(club);
        record->board.confidence = 7000;
        record->supporters.confidence = 7000;
    }

    ACTUAL_PLAYER *add_player()
    {
        ACTUAL_PLAYER *p = world.add_player(team);
        p->set_current_reputation(5000);
        p->set_home_reputation(5000);
        p->set_current_ability(100);
        p->set_potential_ability(150);
        stats.push_back(std::make_unique<PLAYER_STATS_INFO>(p));
        p->statistics_entry = stats.back().get();
        return p;
    }
    // His league matches this season and his last five ratings.
    static void play(ACTUAL_PLAYER *p, int32_t matches, std::initializer_list<int8_t> ratings)
    {
        p->statistics_entry->add_value(player_stat_ids::appearances, stat_categories::league, matches);
        int32_t i = 0;
        for (const int8_t r : ratings)
            p->statistics_entry->ratings[i++] = r;
    }
    void set(ACTUAL_PLAYER *p, int32_t number, int8_t value)
    {
        for (size_t i = 0; i < world.data.size(); ++i)
            if (p->get_person_data() == world.data[i].get())
                world.data[i]->set_attribute(number, value);
    }
    // The form of the league table: poor once the team has a table entry.
    void give_table_entry() { world.league->setup_comp_stats()->add_team_stats(team); }
    // A statement of the club, tried until one is made or the tries run out.
    void until_club_statement()
    {
        for (int32_t i = 0; i < 3000 && news.sent.empty(); ++i)
            world.morale.make_club_statement(team);
    }
    bool has_link(uint8_t kind, int32_t level, int32_t extra) const
    {
        for (int32_t i = 0; i < player->get_relationship_count(); ++i) {
            const RELATIONSHIP *link = player->get_relationship(i);
            if (link->kind == kind && link->level == level && link->extra == extra)
                return true;
        }
        return false;
    }

    MORALE_WORLD world;
    RECORDING_NEWS news;
    MANAGER_MANAGER jobs;
    MEDIA_MANAGER media;
    TEAM *team = nullptr;
    CLUB *club = nullptr;
    ACTUAL_NON_PLAYER *manager = nullptr;
    ACTUAL_PLAYER *player = nullptr;
    CONTRACT *contract = nullptr;
    MANAGER_DETAILS *record = nullptr;
    std::vector<std::unique_ptr<PLAYER_STATS_INFO>> stats;
};

TEST(PressStatements, FeedbackIsOfferedForAPlayerWhoPlaysRegularlyAndItsTextsAreFixed)
{
    const struct
    {
        int32_t matches;
        uint8_t misses;
        int32_t options;
    } cases[] = {{5, 0, 3}, {4, 0, 0}, {5, 1, 0}, {20, 3, 0}};
    for (const auto &c : cases) {
        STATEMENT_FIXTURE f;
        STATEMENT_FIXTURE::play(f.player, c.matches, {});
        f.contract->spare_b = c.misses;
        EXPECT_EQ(MORALE_MANAGER::get_feedback_options(f.player), c.options) << c.matches << " " << int(c.misses);
    }
    EXPECT_EQ(MORALE_MANAGER::get_feedback_options(nullptr), 0);

    const struct
    {
        uint8_t flags;
        bool question;
        std::string text;
    } texts[] = {
        {1, false, "Praise recent performances"},
        {2, false, "Criticise recent performances"},
        {3, false, "Not Found"},
        {1, true, "indicating that you are happy with this player's recent performances?"},
        {2, true, "indicating that you are not happy with this player's recent performances?"},
        {0, true, "Not Found"},
    };
    for (const auto &t : texts)
        EXPECT_EQ(MORALE_MANAGER::get_feedback_text(t.flags, t.question), t.text) << int(t.flags) << t.question;
}

TEST(PressStatements, AManagersStatementIsSentOnceAndLeavesItsFacts)
{
    STATEMENT_FIXTURE f;
    f.club->expectation_standing = -5;
    f.world.morale.make_feedback_statement(f.player, 3);
    EXPECT_TRUE(f.news.sent.empty());

    f.world.morale.make_feedback_statement(f.player, 2);
    ASSERT_EQ(f.news.sent.size(), 1u);
    EXPECT_EQ(f.news.sent[0].story, 2);
    EXPECT_EQ(f.news.sent[0].player, f.player);
    EXPECT_EQ(f.news.sent[0].level, 2);
    // No league table entry: the team's form counts as average.
    EXPECT_EQ(f.news.sent[0].form, 1);
    EXPECT_TRUE(f.has_link(42, 2, 0));
    EXPECT_TRUE(f.has_link(86, 10, 2));
}

TEST(PressStatements, AClubSpeaksOnlyFarFromItsBoardsExpectationAndWithTheTeamOutOfTheOrdinary)
{
    for (const int8_t standing : {-2, 0, 2}) {
        STATEMENT_FIXTURE f;
        f.give_table_entry();
        f.club->expectation_standing = standing;
        STATEMENT_FIXTURE::play(f.player, 10, {9, 9, 9, 9, 9});
        f.until_club_statement();
        EXPECT_TRUE(f.news.sent.empty()) << int(standing);
    }
    // An average form rating (no table entry to judge by) makes none either.
    STATEMENT_FIXTURE average;
    average.club->expectation_standing = 5;
    STATEMENT_FIXTURE::play(average.player, 10, {9, 9, 9, 9, 9});
    average.until_club_statement();
    EXPECT_TRUE(average.news.sent.empty());
}

TEST(PressStatements, AClubJudgesItsPlayerAgainstTheThresholdsOfHisSquadStatus)
{
    // Form rating poor, under-achievement 5 (level 5). Ratings are the last five.
    const struct
    {
        int8_t status;
        std::initializer_list<int8_t> ratings;
        int16_t board;
        int32_t story;
    } cases[] = {
        // Key Player: praise from 7.6, criticism up to 6.8.
        {1, {8, 8, 8, 7, 7}, 7000, 1},
        {1, {8, 8, 7, 7, 7}, 7000, 0},
        {1, {7, 7, 7, 7, 6}, 7000, 2},
        {1, {7, 7, 7, 7, 7}, 7000, 0},
        // Backup: 7.3 and 6.5.
        {4, {8, 7, 7, 7, 7}, 7000, 0},
        {4, {8, 8, 7, 7, 7}, 7000, 1},
        {4, {7, 7, 7, 6, 6}, 7000, 0},
        // A board that doubts the manager (who keeps his nerve badly) raises the bar for
        // criticism by 0.2; one that trusts him lowers the bar for praise by 0.1.
        {4, {7, 7, 7, 6, 6}, 6000, 2},
        {4, {8, 7, 7, 7, 7}, 9000, 1},
        {4, {7, 7, 7, 7, 7}, 9000, 0},
        // Hot Prospects are judged as Backups; Youngsters not at all.
        {5, {8, 8, 7, 7, 7}, 7000, 1},
        {6, {9, 9, 9, 9, 9}, 7000, 0},
    };
    for (const auto &c : cases) {
        STATEMENT_FIXTURE f;
        f.give_table_entry();
        f.club->expectation_standing = 5;
        f.contract->set_squad_status(c.status);
        f.record->board.confidence = c.board;
        STATEMENT_FIXTURE::play(f.player, 10, c.ratings);
        f.until_club_statement();
        const std::string label = std::to_string(c.status) + " board " + std::to_string(c.board);
        if (c.story == 0) {
            EXPECT_TRUE(f.news.sent.empty()) << label;
            continue;
        }
        ASSERT_EQ(f.news.sent.size(), 1u) << label;
        EXPECT_EQ(f.news.sent[0].story, c.story) << label;
        EXPECT_EQ(f.news.sent[0].level, 5) << label;
        EXPECT_EQ(f.news.sent[0].form, 0) << label;
    }
}

TEST(PressStatements, AClubStatementNamesOnePlayerAndSparesTheUnsettled)
{
    STATEMENT_FIXTURE f;
    f.give_table_entry();
    f.club->expectation_standing = -7;
    ACTUAL_PLAYER *second = f.add_player();
    STATEMENT_FIXTURE::play(f.player, 10, {9, 9, 9, 9, 9});
    STATEMENT_FIXTURE::play(second, 10, {9, 9, 9, 9, 9});
    f.until_club_statement();
    ASSERT_EQ(f.news.sent.size(), 1u);

    // Left out of the last match, neither is judged.
    STATEMENT_FIXTURE missed;
    missed.give_table_entry();
    missed.club->expectation_standing = -7;
    STATEMENT_FIXTURE::play(missed.player, 10, {9, 9, 9, 9, 9});
    missed.contract->spare_b = 1;
    missed.until_club_statement();
    EXPECT_TRUE(missed.news.sent.empty());
}

TEST(PressStatements, AMediaCommentGradesItsEffectOnThePlayer)
{
    // Every value 10: thresholds of a First Team player 7.5 and 7.1.
    const struct
    {
        const char *name;
        int32_t kind;
        std::initializer_list<int8_t> ratings;
        int32_t matches;
        int8_t temperament;
        int8_t standing;
        int32_t happiness;
        int32_t mood;
        int32_t modifier;
        int32_t story;
    } cases[] = {
        // In form after a poor season: a boost of 3; the fans' story needs a club near
        // its expectation, far below it the fixed story 10 stands in.
        {"praise in form, poor season", 1, {8, 8, 8, 7, 7}, 10, 10, 0, 70, 12, 20, 27},
        {"praise in form, poor season, no story", 1, {8, 8, 8, 7, 7}, 10, 10, -7, 70, 12, 20, 10},
        // Praise that knocks him leaves his happiness alone.
        {"praise out of form, few games", 1, {6, 6, 6, 6, 6}, 5, 10, 0, 50, 10, -5, 74},
        // A calm player shrugs off criticism when out of form: a knock of 1, no story.
        {"criticism out of form, few games, calm", 2, {6, 6, 6, 6, 6}, 5, 15, 0, 45, 10, -5, 0},
    };
    for (const auto &c : cases) {
        STATEMENT_FIXTURE f;
        f.club->expectation_standing = c.standing;
        f.set(f.player, temper, c.temperament);
        STATEMENT_FIXTURE::play(f.player, c.matches, c.ratings);
        f.contract->happiness = 50;
        f.player->set_form(10);
        const int16_t confidence = f.record->supporters.confidence;
        f.world.morale.make_media_comment(f.player, f.team, c.kind);
        EXPECT_EQ(f.contract->happiness, c.happiness) << c.name;
        EXPECT_EQ(f.player->get_form(), c.mood) << c.name;
        EXPECT_EQ(f.player->get_ability_modifier(), c.modifier) << c.name;
        // The fans hear of it whether or not a story is told.
        EXPECT_NE(f.record->supporters.confidence, confidence) << c.name;
        if (c.story == 0) {
            EXPECT_TRUE(f.news.sent.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(f.news.sent.size(), 1u) << c.name;
        EXPECT_EQ(f.news.sent[0].story, c.story) << c.name;
    }
}

TEST(PressStatements, TheFansStoryOfCriticismFollowsTheManagersTenureAndHowHisPredecessorLeft)
{
    // Kind 3, variant 0, mode 2, strength 3; the only player is his club's most important.
    const struct
    {
        int32_t manager_days;
        uint8_t departure;
        int8_t standing;
        int32_t code;
    } cases[] = {
        {30, 1, 0, 30}, {30, 2, 0, 34}, {30, 0, 0, 38}, {10, 1, 0, 30}, {500, 1, 0, 42},
        // A club above expectation adds one.
        {500, 1, 3, 43},
    };
    for (const auto &c : cases) {
        STATEMENT_FIXTURE f;
        QV_SHORT_DATE today(f.world.database.get_current_date());
        f.manager->set_club_team(f.team);
        f.manager->set_club_team_date(today.subtract_days(c.manager_days));
        f.record->previous_departure = c.departure;
        f.club->expectation_standing = c.standing;
        EXPECT_EQ(f.world.morale.get_criticism_story(f.player, f.team, f.contract, 3, 0, 3, 2), c.code)
            << c.manager_days << " " << int(c.departure) << " " << int(c.standing);
    }
    // A statement of no strength makes no story.
    STATEMENT_FIXTURE f;
    EXPECT_EQ(f.world.morale.get_criticism_story(f.player, f.team, f.contract, 3, 0, 0, 2), 0);
}

TEST(PressStatements, AStoryAboutANewManagerRecallsHisPredecessorOnlyWhenTheTableHoldsHim)
{
    for (const int32_t past : {-1, 0, 5}) {
        STATEMENT_FIXTURE f;
        const int32_t count = f.world.database.get_table(table_ids::persons)->get_count();
        const int32_t index = past < 0 ? -1 : count + past;
        QV_SHORT_DATE today(f.world.database.get_current_date());
        f.manager->set_club_team(f.team);
        f.manager->set_club_team_date(today.subtract_days(30));
        f.record->previous_manager = index;
        STATEMENT_FIXTURE::play(f.player, 5, {6, 6, 6, 6, 6});
        f.world.morale.make_media_comment(f.player, f.team, 1);
        ASSERT_EQ(f.news.sent.size(), 1u) << index;
        EXPECT_EQ(f.news.sent[0].referenced, nullptr) << index;
    }
    STATEMENT_FIXTURE f;
    QV_SHORT_DATE today(f.world.database.get_current_date());
    f.manager->set_club_team(f.team);
    f.manager->set_club_team_date(today.subtract_days(30));
    f.record->previous_manager = 0;
    STATEMENT_FIXTURE::play(f.player, 5, {6, 6, 6, 6, 6});
    f.world.morale.make_media_comment(f.player, f.team, 1);
    ASSERT_EQ(f.news.sent.size(), 1u);
    EXPECT_NE(f.news.sent[0].referenced, nullptr);
}

} // namespace
