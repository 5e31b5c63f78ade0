#include "match/matchday_manager.h"

#include "tiny_world.h"
#include "tools/headless/headless_game.h"

#include "calendar_dates.h"
#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person_data.h"
#include "game/game.h"
#include "managers/human_non_players.h"
#include "managers/media_manager.h"
#include "match/match_stats.h"
#include "platform/dynlib.h"
#include "report_capture.h"
#include "tests/managers/enrolled_human.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace {

class OPEN_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t) override {}
};

RULE_GROUP_SETTINGS *tst_get_settings()
{
    auto *settings = new RULE_GROUP_SETTINGS;
    settings->set_season_start(1, 2);
    return settings;
}

TRANSFER_RULES *tst_setup_transfer_rules()
{
    return new OPEN_TRANSFER_RULES;
}

void tst_setup_comps(RULE_GROUP *, uint8_t) {}

void tst_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *) {}

template <class F> DYNLIB::FUNCTION entry(F function)
{
    return reinterpret_cast<DYNLIB::FUNCTION>(function);
}

const DYNLIB::ENTRY_POINT tst_entry_points[] = {
    {"tst_get_settings", entry(tst_get_settings)},
    {"tst_setup_transfer_rules", entry(tst_setup_transfer_rules)},
    {"tst_setup_comps", entry(tst_setup_comps)},
    {"tst_get_minimum_division_teams", entry(tst_get_minimum_division_teams)},
};

// The media's call, which comes eighth: what the earlier receivers have done by then.
class RECORDING_MEDIA : public MEDIA_MANAGER
{
public:
    void process_match(MATCH_STATS &stats) override
    {
        const auto *home = dynamic_cast<const TEAM *>(stats.result.home_team);
        seen.push_back({stats.result.home_team, home ? home->get_reputation() : int16_t(0), stats.result.stats_key});
    }

    struct CALL
    {
        TEAM_BASE *home;
        int16_t home_reputation;
        int32_t stats_key;
    };
    std::vector<CALL> seen;
};

// One tiny world and one game made from it, played by the game's own match day.
class MatchDay : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = std::make_unique<TINY_WORLD>();
        DYNLIB::register_table({"TST", tst_entry_points, 4});
        driver = std::make_unique<HEADLESS_GAME>(world->program.string(), HEADLESS_GAME::default_start_ticks, nullptr);
        const QV_SHORT_DATE start = day(1, 1, 2002);
        made = world->written && driver->create_new_game({{"TST", true, -1}}, &start);
        // The human managers' registry is the game program's; the driver plays without.
        registry = std::make_unique<HUMAN_NON_PLAYERS>();
    }

    static void TearDownTestSuite()
    {
        registry.reset();
        driver.reset();
        DYNLIB::release_registrations();
        world.reset();
    }

    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        matchday = get_matchday_manager();
        ASSERT_NE(matchday, nullptr);
        // Found again for every test: a loaded game has records of its own.
        comp = nullptr;
        const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
        for (int32_t i = 0; i < comps->get_count() && !comp; ++i) {
            auto *running = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i));
            if (running && running->is_active(false))
                comp = running;
        }
        ASSERT_NE(comp, nullptr);
        sides = sides_with_squads();
        ASSERT_GE(sides.size(), 2u);
        ASSERT_GT(sides[1]->get_players().get_count(), 0);
        clear_captured_reports();
        MATCHDAY_MANAGER::reset_idle_counter();
    }

    void TearDown() override
    {
        if (matchday->is_batch_open())
            matchday->finish_batch();
        driver->get_game().clear_match_day_hold();
        for (auto &[side, human] : managed) {
            side->set_manager(nullptr);
            get_human_registry()->remove_human(human);
        }
        managed.clear();
        driver->get_game().set_enable_match_engine(0);
    }

    // The first teams of the first playing side's nation, those with a squad (which can
    // play) first.
    static std::vector<TEAM *> sides_with_squads()
    {
        std::vector<TEAM *> found;
        const NATION *nation = nullptr;
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (const bool with_squad : {true, false})
            for (int32_t i = 0; i < teams->get_count(); ++i) {
                auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
                if (!team || team->get_kind() != TEAM_BASE::first_team || team->is_national() ||
                    (team->get_players().get_count() > 0) != with_squad || (nation && team->get_nation() != nation))
                    continue;
                found.push_back(team);
                nation = team->get_nation();
            }
        return found;
    }

    // A fixture filed in the calendar at the date and time.
    void file_fixture(TEAM *home, TEAM *away, const QV_DATE &date)
    {
        auto *fixture = new FIXTURE;
        fixture->home_team = home;
        fixture->away_team = away;
        fixture->venue = home->get_stadium();
        fixture->substitution_rule = 0;
        fixture->date = date;
        fixture->competition = comp;
        ASSERT_TRUE(get_comp_manager()->insert_fixture(fixture));
    }

    // A present human manager who runs the side, until the test ends.
    HUMAN_NON_PLAYER *human_for(TEAM *side)
    {
        HUMAN_NON_PLAYER *human = enrol_new_human(*get_human_registry());
        human->client_id = HUMAN_NON_PLAYER::local_client;
        human->in_game = 1;
        human->set_club_team(side);
        side->set_manager(human);
        managed.push_back({side, human});
        return human;
    }

    void release_humans()
    {
        for (auto &[side, human] : managed) {
            side->set_manager(nullptr);
            get_human_registry()->remove_human(human);
        }
        managed.clear();
    }

    static void set_now(const QV_DATE &date) { get_database()->set_current_date(date); }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static std::unique_ptr<HUMAN_NON_PLAYERS> registry;
    // The competition the test's fixtures are filed under.
    ACTUAL_COMP *comp = nullptr;
    static bool made;
    MATCHDAY_MANAGER *matchday = nullptr;
    std::vector<TEAM *> sides;
    std::vector<std::pair<TEAM *, HUMAN_NON_PLAYER *>> managed;
};

std::unique_ptr<TINY_WORLD> MatchDay::world;
std::unique_ptr<HEADLESS_GAME> MatchDay::driver;
std::unique_ptr<HUMAN_NON_PLAYERS> MatchDay::registry;
bool MatchDay::made = false;

TEST(MatchDayInterests, CompareByManagerThenReputationThenId)
{
    // No competition: the entry finds any entry of its manager.
    HUMAN_IMPORTANT_COMP a{1, nullptr, 0, 1};
    HUMAN_IMPORTANT_COMP b{2, nullptr, 0, 1};
    EXPECT_LT(compare_interests(a, b), 0);
    EXPECT_GT(compare_interests(b, a), 0);
    HUMAN_IMPORTANT_COMP c{1, nullptr, 1, 4};
    EXPECT_EQ(compare_interests(a, c), 0);
}

TEST_F(MatchDay, InterestsSortByReputationAndIdAndAnswerUnseen)
{
    const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
    std::vector<ACTUAL_COMP *> running;
    for (int32_t i = 0; i < comps->get_count() && running.size() < 2; ++i)
        if (auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i)))
            running.push_back(comp);
    ASSERT_EQ(running.size(), 2u);
    const int16_t reputations[2] = {running[0]->get_reputation(), running[1]->get_reputation()};
    running[0]->set_reputation(5);
    running[1]->set_reputation(9);
    const HUMAN_IMPORTANT_COMP low{1, running[0], 0, 4};
    const HUMAN_IMPORTANT_COMP high{1, running[1], 0, 4};
    EXPECT_LT(compare_interests(high, low), 0);
    running[1]->set_reputation(5);
    EXPECT_EQ(compare_interests(low, high) < 0, running[0]->get_unique_id() < running[1]->get_unique_id());
    EXPECT_EQ(compare_interests(low, low), 0);
    running[0]->set_reputation(reputations[0]);
    running[1]->set_reputation(reputations[1]);
}

TEST_F(MatchDay, ATickWithoutKickOffOpensNoBatchAndLeavesTheClock)
{
    set_now(at(day(3, 1, 2002), 1415));
    EXPECT_FALSE(matchday->prepare_match_day());
    EXPECT_FALSE(matchday->is_batch_open());
    EXPECT_FALSE(driver->get_game().is_holding_for_match_day());
}

TEST_F(MatchDay, WithoutHumansOnlyTheCurrentSlotIsTakenAndTheDayEndsWithNoDate)
{
    const QV_DATE now = at(day(4, 1, 2002), 1500);
    set_now(now);
    file_fixture(sides[0], sides[1], now);
    file_fixture(sides[1], sides[0], at(day(4, 1, 2002), 1515));
    ASSERT_TRUE(matchday->prepare_match_day());
    ASSERT_EQ(matchday->get_day_fixtures()->get_count(), 1);
    EXPECT_TRUE(matchday->get_viewed_fixtures().get_count() == 0);
    EXPECT_EQ(matchday->get_window_end().get_value(), QV_DATE().get_value());
    EXPECT_TRUE(driver->get_game().is_holding_for_match_day());

    matchday->finish_batch();
    EXPECT_FALSE(driver->get_game().is_holding_for_match_day());
    EXPECT_FALSE(driver->get_game().is_finishing_match_window());
    // The result is in the calendar: the slot has nothing left to play.
    EXPECT_FALSE(matchday->prepare_match_day());
}

TEST_F(MatchDay, AHumansKickOffExtendsTheBatchByItsWindow)
{
    // The fixtures after the human's are of no interest to him: a side that meets itself
    // stands for any other fixture, and none of them is played here.
    const struct {
        const char *name;
        QV_SHORT_DATE date;
        int32_t kick_off;
        int32_t inside;
        int32_t outside;
        QV_DATE window_end;
    } cases[] = {
        {"15:00 runs to 16:45", day(7, 1, 2002), 1500, 1645, 1700, at(day(7, 1, 2002), 1645)},
        {"23:00 is cut at the next day's start", day(8, 1, 2002), 2300, 2345, 0, QV_DATE()},
    };
    TEAM *other = sides[1];
    for (const auto &c : cases) {
        HUMAN_NON_PLAYER *human = human_for(sides[0]);
        set_now(at(c.date, c.kick_off));
        file_fixture(sides[0], other, at(c.date, c.kick_off));
        file_fixture(other, other, at(c.date, c.inside));
        if (c.outside)
            file_fixture(other, other, at(c.date, c.outside));
        ASSERT_TRUE(matchday->prepare_match_day()) << c.name;
        EXPECT_EQ(matchday->get_day_fixtures()->get_count(), 2) << c.name;
        QV_DATE expected = c.window_end;
        if (c.outside == 0)
            expected.set_from_value(c.date.add_days(1).get_value());
        EXPECT_EQ(matchday->get_window_end().get_value(), expected.get_value()) << c.name;
        // He manages a side: an interest of kind 1 that he has not seen.
        EXPECT_TRUE(matchday->has_unseen_interest(human)) << c.name;
        EXPECT_FALSE(matchday->has_unseen_interest(nullptr)) << c.name;

        FIXTURE stored;
        stored.competition = comp;
        for (const int32_t time : {c.kick_off, c.inside, c.outside}) {
            if (time == 0)
                continue;
            stored.home_team = time == c.kick_off ? sides[0] : other;
            stored.away_team = other;
            stored.date = at(c.date, time);
            get_comp_manager()->remove_fixture(stored);
        }
        set_now(at(c.date, 600));
        EXPECT_FALSE(matchday->prepare_match_day()) << c.name;
        driver->get_game().clear_match_day_hold();
        release_humans();
    }
}

TEST_F(MatchDay, TheFirstFixtureIsPlayedAtOnceAndTheNextTenCallsLater)
{
    const QV_DATE now = at(day(9, 1, 2002), 1500);
    set_now(now);
    file_fixture(sides[0], sides[1], now);
    file_fixture(sides[1], sides[0], now);
    ASSERT_TRUE(matchday->prepare_match_day());
    GAME &game = driver->get_game();
    game.set_running(true);
    EXPECT_EQ(matchday->process(), 0);
    EXPECT_EQ(matchday->get_next_fixture(), 1);
    for (int32_t call = 1; call < MATCHDAY_MANAGER::running_pace; ++call)
        matchday->process();
    EXPECT_EQ(matchday->get_next_fixture(), 1);
    matchday->process();
    EXPECT_EQ(matchday->get_next_fixture(), 2);
    EXPECT_EQ(matchday->get_results().get_count(), 2);
    // With nothing pending the results are handed on and the day ends.
    matchday->process();
    EXPECT_FALSE(matchday->is_batch_open());
    EXPECT_TRUE(matchday->are_results_processed());
    game.set_running(false);

    // While game time stands, one fixture every 200 calls.
    const QV_DATE later = at(day(10, 1, 2002), 1500);
    set_now(later);
    file_fixture(sides[0], sides[1], later);
    file_fixture(sides[1], sides[0], later);
    ASSERT_TRUE(matchday->prepare_match_day());
    MATCHDAY_MANAGER::reset_idle_counter();
    matchday->process();
    EXPECT_EQ(matchday->get_next_fixture(), 1);
    for (int32_t call = 1; call < MATCHDAY_MANAGER::stopped_pace; ++call)
        matchday->process();
    EXPECT_EQ(matchday->get_next_fixture(), 1);
    matchday->process();
    EXPECT_EQ(matchday->get_next_fixture(), 2);
    matchday->process();
    EXPECT_EQ(matchday->get_background_play(), 0);
    EXPECT_TRUE(matchday->is_batch_open());
}

TEST_F(MatchDay, QuickOrFullFollowsItsRulesInOrder)
{
    GAME &game = driver->get_game();
    const QV_DATE now = at(day(11, 1, 2002), 1500);
    set_now(now);
    FIXTURE fixture;
    fixture.home_team = sides[0];
    fixture.away_team = sides[1];
    fixture.date = now;
    const int16_t home_reputation = sides[0]->get_reputation();
    const int16_t away_reputation = sides[1]->get_reputation();
    const struct {
        const char *name;
        uint8_t engine;
        int16_t home;
        int16_t away;
        bool human;
        bool quick;
    } cases[] = {
        {"engine off", 0, 9000, 9000, true, true},
        {"low reputations", 1, 3000, 3000, false, true},
        {"reputations summing 10000", 1, 5000, 5000, false, false},
        {"reputations summing 9999", 1, 5000, 4999, false, true},
        {"away 7000", 1, 100, 7000, false, false},
        {"a human's side", 1, 100, 100, true, false},
    };
    for (const auto &c : cases) {
        game.set_enable_match_engine(c.engine);
        sides[0]->set_reputation(c.home);
        sides[1]->set_reputation(c.away);
        HUMAN_NON_PLAYER *human = c.human ? human_for(sides[1]) : nullptr;
        EXPECT_EQ(MATCHDAY_MANAGER::use_quick_simulation(fixture), c.quick) << c.name;
        if (human)
            release_humans();
    }
    // The days before the game's start are run through quick.
    set_now(at(day(1, 1, 2001), 1500));
    sides[0]->set_reputation(9000);
    EXPECT_TRUE(MATCHDAY_MANAGER::use_quick_simulation(fixture));
    sides[0]->set_reputation(home_reputation);
    sides[1]->set_reputation(away_reputation);
}

TEST_F(MatchDay, EachResultIsHandedOnOnceTheCompetitionsBeforeTheMedia)
{
    RECORDING_MEDIA media;
    const QV_DATE now = at(day(14, 1, 2002), 1500);
    set_now(now);
    file_fixture(sides[0], sides[1], now);
    file_fixture(sides[1], sides[0], now);
    ASSERT_TRUE(matchday->prepare_match_day());
    matchday->finish_batch();
    ASSERT_EQ(media.seen.size(), 2u);
    for (const RECORDING_MEDIA::CALL &call : media.seen) {
        EXPECT_GE(call.stats_key, 0);
        // The competitions booked the result first: the calendar holds it.
        QV_SHORT_DATE today = now;
        EXPECT_EQ(get_comp_manager()->find_fixture(today, today, call.home, nullptr, nullptr, true), nullptr);
        EXPECT_EQ(dynamic_cast<TEAM *>(call.home)->get_match_date().get_value(), today.get_value());
    }
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(MatchDay, MatchEffectsMoveReputationsAndHappiness)
{
    MATCH_STATS stats;
    stats.result.home_team = sides[0];
    stats.result.away_team = nullptr;
    TEAM &team = *sides[0];
    const int16_t reputation = team.get_reputation();
    // A new team reputation of 0 leaves the team's.
    matchday->apply_match_effects(stats);
    EXPECT_EQ(team.get_reputation(), reputation);
    stats.sides[0].new_team_reputation = 4321;
    matchday->apply_match_effects(stats);
    EXPECT_EQ(team.get_reputation(), 4321);
    team.set_reputation(reputation);

    // The manager's change reaches his assistant by a third and the other staff by a
    // sixth, rounding toward zero.
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    std::vector<ACTUAL_NON_PLAYER *> staff;
    for (int32_t i = 0; i < persons->get_count() && staff.size() < 2; ++i) {
        ACTUAL_NON_PLAYER *member = PERSON::as_actual_non_player(dynamic_cast<PERSON *>(persons->get_record(i)));
        if (member && !PERSON::as_human_non_player(member))
            staff.push_back(member);
    }
    ASSERT_EQ(staff.size(), 2u);
    ACTUAL_NON_PLAYER &manager = *staff[0];
    ACTUAL_NON_PLAYER &coach = *staff[1];
    ARRAY<STORED_REFERENCE<NON_PLAYER>, int8_t> &coaching = team.get_coaching_staff();
    const int32_t coaching_count = coaching.get_count();
    STORED_REFERENCE<NON_PLAYER> entry;
    entry.set(&coach);
    coaching.add(entry);
    const struct {
        int32_t change;
        int32_t coach_change;
    } cases[] = {{300, 50}, {-7, -1}};
    for (const auto &c : cases) {
        manager.set_home_reputation(5000);
        coach.set_home_reputation(2000);
        stats.sides[0].manager = manager.get_index();
        stats.sides[0].manager_reputations[0] = static_cast<int16_t>(5000 + c.change);
        stats.sides[0].manager_reputations[1] = 0;
        stats.sides[0].manager_reputations[2] = 0;
        const int16_t coach_world = coach.get_world_reputation();
        matchday->apply_match_effects(stats);
        EXPECT_EQ(manager.get_home_reputation(), 5000 + c.change) << c.change;
        EXPECT_EQ(coach.get_home_reputation(), 2000 + c.coach_change) << c.change;
        // A value of 0 is no change.
        EXPECT_EQ(coach.get_world_reputation(), coach_world) << c.change;
    }
    // Kept between 1 and 10000.
    manager.set_home_reputation(9990);
    stats.sides[0].manager_reputations[0] = 10000;
    coach.set_home_reputation(9999);
    stats.sides[0].manager_reputations[0] = 20000;
    matchday->apply_match_effects(stats);
    EXPECT_EQ(manager.get_home_reputation(), 10000);
    EXPECT_EQ(coach.get_home_reputation(), 10000);
    coaching.remove(coaching_count, false, true);
    stats.sides[0].manager = -1;

    // Players: a substitute's entry counts only when named.
    ARRAY<STORED_REFERENCE<PLAYER>, int16_t> &squad = team.get_players();
    ACTUAL_PLAYER *starter = PERSON::as_actual_player(squad.get(0).get());
    ACTUAL_PLAYER *substitute = PERSON::as_actual_player(squad.get(1).get());
    ASSERT_NE(starter, nullptr);
    ASSERT_NE(substitute, nullptr);
    starter->set_home_reputation(3000);
    substitute->set_home_reputation(3000);
    stats.sides[0].players[0].person = starter->get_index();
    stats.sides[0].players[0].new_reputations[0] = 3500;
    stats.sides[0].players[12].person = substitute->get_index();
    stats.sides[0].players[12].new_reputations[0] = 3500;
    stats.sides[0].players[12].named = 0;
    CONTRACT *contract = starter->get_main_contract();
    const int8_t happiness = contract ? contract->happiness : 0;
    matchday->apply_match_effects(stats);
    EXPECT_EQ(starter->get_home_reputation(), 3500);
    EXPECT_EQ(substitute->get_home_reputation(), 3000);
    if (contract) {
        // A rise well above what he expects of himself costs him 3 happiness.
        EXPECT_EQ(contract->happiness, std::max(-100, happiness - 3));
        contract->happiness = happiness;
    }
}

TEST_F(MatchDay, APlayersHappinessTakesHisNewStandingByBands)
{
    // A player of the world with personal data, under a contract with a club for the test.
    ACTUAL_PLAYER *player = nullptr;
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    for (int32_t i = 0; i < persons->get_count() && !player; ++i) {
        ACTUAL_PLAYER *candidate = PERSON::as_actual_player(dynamic_cast<PERSON *>(persons->get_record(i)));
        if (candidate && !candidate->get_main_contract() && candidate->get_person_data())
            player = candidate;
    }
    ASSERT_NE(player, nullptr);
    auto *contract = new FULL_CONTRACT;
    contract->set_employer(sides[0]->get_owner());
    player->add_contract(contract);
    ASSERT_EQ(player->get_main_contract(), contract);
    PERSON_DATA *data = player->get_person_data();
    const int16_t reputation = player->get_home_reputation();
    const uint8_t extra = data->get_extra();
    // What he expects of himself: twice his personal value, 200 here.
    data->set_extra(100);
    const struct {
        int16_t current;
        int16_t next;
        int8_t before;
        int8_t after;
    } cases[] = {
        {500, 400, 0, 1},     // a fall to above 225
        {500, 200, 0, 3},     // a fall to 225 or below
        {100, 300, 0, -3},    // a rise to above 175
        {100, 150, 0, -1},    // a rise to above 125
        {50, 120, 0, 0},      // a rise to 125 or below
        {500, 500, 0, 0},     // no change
        {500, 400, 100, 100}, // kept at 100
        {100, 300, -99, -100},
    };
    MATCH_STATS stats;
    stats.result.home_team = sides[0];
    stats.sides[0].players[0].person = player->get_index();
    for (const auto &c : cases) {
        player->set_home_reputation(c.current);
        contract->happiness = c.before;
        stats.sides[0].players[0].new_reputations[0] = c.next;
        matchday->apply_match_effects(stats);
        EXPECT_EQ(contract->happiness, c.after) << c.current << " to " << c.next;
        EXPECT_EQ(player->get_home_reputation(), c.next);
    }
    data->set_extra(extra);
    player->remove_contract(contract);
    player->set_home_reputation(reputation);
}

TEST_F(MatchDay, ALoadedGameWithAnOpenBatchHandsEachFixtureOnOnce)
{
    const QV_DATE now = at(day(15, 1, 2002), 1500);
    set_now(now);
    file_fixture(sides[0], sides[1], now);
    file_fixture(sides[1], sides[0], now);
    ASSERT_TRUE(matchday->prepare_match_day());
    GAME &game = driver->get_game();
    game.set_running(true);
    matchday->process();
    EXPECT_EQ(matchday->get_next_fixture(), 1);
    game.set_running(false);
    const int32_t played = matchday->get_played_count();
    // The save plays the rest of the batch and hands it on.
    ASSERT_TRUE(driver->save("open_batch")) << driver->get_failure();
    EXPECT_FALSE(matchday->is_batch_open());
    EXPECT_EQ(matchday->get_played_count(), played + 1);
    ASSERT_TRUE(driver->load("open_batch")) << driver->get_failure();
    matchday = get_matchday_manager();
    // The loaded game's slot has nothing left to play.
    EXPECT_FALSE(matchday->is_batch_open());
}

TEST_F(MatchDay, OnlyTheFirstOfTwoHumansWatchesAndTheWatchedFixtureIsPlayedOnceAtTheEnd)
{
    GAME &game = driver->get_game();
    game.set_enable_match_screen(1);
    HUMAN_NON_PLAYER *first = human_for(sides[0]);
    HUMAN_NON_PLAYER *second = human_for(sides[1]);
    const QV_DATE now = at(day(17, 1, 2002), 1500);
    set_now(now);
    file_fixture(sides[0], sides[1], now);
    ASSERT_TRUE(matchday->prepare_match_day());
    ASSERT_EQ(matchday->get_viewed_fixtures().get_count(), 1);
    const VIEWED_FIXTURE *viewed = matchday->get_viewed_fixtures().get(0);
    ASSERT_EQ(viewed->watchers.get_count(), 1);
    EXPECT_EQ(viewed->watchers.get(0)->manager_id, first->get_unique_id());
    EXPECT_EQ(matchday->get_viewed_fixture(second, nullptr), nullptr);
    EXPECT_EQ(matchday->get_comp_fixtures_form(), 16745);

    // Taken from the batch, the watched fixture is an unplayed result standing for the
    // live match. No session opens for it: the sessions are asked for once, the day goes
    // on, and result processing plays the fixture, once.
    RECORDING_MEDIA media;
    const int32_t played = matchday->get_played_count();
    for (int32_t call = 0; call < 100 && matchday->is_batch_open(); ++call) {
        game.set_running(true);
        matchday->process();
    }
    EXPECT_FALSE(matchday->is_batch_open());
    EXPECT_EQ(matchday->get_played_count(), played + 1);
    EXPECT_EQ(media.seen.size(), 1u);
    EXPECT_EQ(matchday->get_comp_fixtures_form(), 16747);
    game.set_enable_match_screen(0);
}

TEST_F(MatchDay, ACheckpointPlayedOnSavesWhatTheUnbrokenRunSaves)
{
    // Two days of fixtures after a checkpoint at a 6-hour mark.
    set_now(at(day(20, 1, 2002), 1200));
    file_fixture(sides[0], sides[1], at(day(20, 1, 2002), 1500));
    file_fixture(sides[1], sides[0], at(day(21, 1, 2002), 1930));
    ASSERT_TRUE(driver->save("md_checkpoint")) << driver->get_failure();
    const int32_t played = matchday->get_played_count();
    ASSERT_TRUE(driver->continue_days(2)) << driver->get_failure();
    EXPECT_EQ(matchday->get_played_count(), played + 2);
    ASSERT_TRUE(driver->save("md_unbroken")) << driver->get_failure();

    ASSERT_TRUE(driver->load("md_checkpoint")) << driver->get_failure();
    ASSERT_TRUE(driver->continue_days(2)) << driver->get_failure();
    ASSERT_TRUE(driver->save("md_resumed")) << driver->get_failure();
    const auto bytes = [](const std::filesystem::path &path) {
        std::ifstream in(path, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::filesystem::path data = world->program / "data";
    const std::vector<char> unbroken = bytes(data / "md_unbroken.bw4");
    EXPECT_FALSE(unbroken.empty());
    EXPECT_TRUE(unbroken == bytes(data / "md_resumed.bw4"));
}

} // namespace
