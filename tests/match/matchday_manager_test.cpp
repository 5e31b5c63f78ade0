#include "match/matchday_manager.h"

#include "tiny_world.h"
#include "tools/headless/headless_game.h"

#include "calendar_dates.h"
#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "competitions/fixture_name.h"
#include "competitions/fixture_reference.h"
#include "competitions/match_stats_manager.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person_data.h"
#include "foundation/folder.h"
#include "foundation/message.h"
#include "match/match.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "game/client_window.h"
#include "game/game.h"
#include "kernel/kernel.h"
#include "managers/awards/award_manager.h"
#include "managers/awards/award_person.h"
#include "managers/client_records/client_fixture.h"
#include "managers/edit_sessions/team_selection_edit_session.h"
#include "managers/human_non_players.h"
#include "managers/media_manager.h"
#include "managers/people/official_manager.h"
#include "managers/tactics/tactics_manager.h"
#include "match/match_manager.h"
#include "match/match_session.h"
#include "match/match_protocol.h"
#include "match/match_server_game.h"
#include "match/match_stats.h"
#include "match/match_team.h"
#include "platform/dynlib.h"
#include "screen_framework/screen_server.h"
#include "open_test_rules.h"
#include "report_capture.h"
#include "scoped_variable.h"
#include "temp_folder.h"
#include "tests/managers/enrolled_human.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <vector>

namespace {

// A league of the sides' nation that never runs: only its kind and its nation count.
class PAPER_LEAGUE : public ACTUAL_COMP
{
public:
    explicit PAPER_LEAGUE(NATION *nation) : ACTUAL_COMP(1, comp_types::top_league, 0) { set_nation(nation); }
    void create_first_stages(bool) override {}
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

// The screens' side of the local connection: the replies as the windows get them.
class REPLY_RECORDER : public PROCESS
{
public:
    struct REPLY
    {
        uint32_t window = 0;
        int32_t code = 0;
        std::vector<uint8_t> body;
    };

    REPLY_RECORDER() : PROCESS(process_ids::screen_client_manager) {}
    void clear() override {}
    int32_t tick() override { return tick_results::go_on; }
    void receive_message(MESSAGE &message, uint8_t, int16_t) override
    {
        REPLY reply;
        uint32_t serial = 0;
        uint32_t screen = 0;
        message.seek(0);
        if (!message.read_unsigned_long(reply.window) || !message.read_unsigned_long(serial) ||
            !message.read_unsigned_long(screen) || !message.read_long(reply.code))
            return;
        for (uint8_t byte = 0; message.read_char(byte);)
            reply.body.push_back(byte);
        replies.push_back(reply);
    }

    std::vector<REPLY> replies;
};

// A reply's body to read back.
std::unique_ptr<QVOS_MSG> body_of(const REPLY_RECORDER::REPLY &reply)
{
    auto message = std::make_unique<QVOS_MSG>();
    if (!reply.body.empty())
        message->write_bytes(reply.body.data(), static_cast<int32_t>(reply.body.size()));
    message->seek(0);
    return message;
}

// The panel id the competition fixtures panel puts before its competition.
constexpr uint32_t panel_id = 0x6366706Eu; // 'cfpn'

std::vector<uint8_t> comp_bytes(const COMP *comp, bool with_panel = false)
{
    QVOS_MSG message;
    if (with_panel)
        message.write_unsigned_long(panel_id);
    EXPECT_TRUE(get_database()->write_comp_reference(comp, message));
    message.seek(0);
    std::vector<uint8_t> bytes;
    for (uint8_t byte = 0; message.read_char(byte);)
        bytes.push_back(byte);
    return bytes;
}

// One fixture of the client form as the screens read it, for the flags the match day sends.
struct CLIENT_FORM
{
    uint32_t flags = 0;
    QV_DATE date;
    TEAM_BASE *home = nullptr;
    TEAM_BASE *away = nullptr;
    uint8_t positions[2] = {0, 0};
    COMP *leagues[2] = {nullptr, nullptr};
    FIXTURE_NAME name;
    int16_t order = 0;
    uint8_t outcomes[2] = {0, 0};
    int8_t goals[2] = {-1, -1};
    uint8_t aggregates[4] = {0, 0, 0, 0};

    bool read(MESSAGE &message)
    {
        namespace bits = client_fixture_flags;
        DATABASE &database = *get_database();
        if (!message.read_unsigned_long(flags) || !(flags & bits::date) || !date.unpack(message) ||
            !(flags & bits::home_team) || !database.read_team_reference(home, message) ||
            !(flags & bits::away_team) || !database.read_team_reference(away, message) ||
            !(flags & bits::positions) || !message.read_char(positions[0]) ||
            !message.read_char(positions[1]) || !(flags & bits::leagues) ||
            !database.read_comp_reference(leagues[0], message) ||
            !database.read_comp_reference(leagues[1], message) || !name.unpack(message) ||
            !message.read_short(order))
            return false;
        if ((flags & bits::played) && (!message.read_char(outcomes[0]) || !message.read_char(outcomes[1]) ||
                                       !message.read_char(goals[0]) || !message.read_char(goals[1])))
            return false;
        if (flags & bits::aggregate)
            for (uint8_t &value : aggregates)
                if (!message.read_char(value))
                    return false;
        return true;
    }
};

// One tiny world and one game made from it, played by the game's own match day.
class MatchDay : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = std::make_unique<TINY_WORLD>();
        DYNLIB::register_table({"TST", open_test_rules::entry_points, 4});
        driver = std::make_unique<HEADLESS_GAME>(world->program.string(), HEADLESS_GAME::default_start_ticks, nullptr);
        const QV_SHORT_DATE start = day(1, 1, 2002);
        made = world->written && driver->create_new_game({{"TST", true, -1}}, &start);
        // Quick-simulated unless a test asks for the full engine.
        if (made)
            driver->get_game().set_enable_match_engine(0);
        // The human managers' registry is the game program's; the driver plays without.
        registry = std::make_unique<HUMAN_NON_PLAYERS>();
        // The driver's screens' side ignores replies; this one keeps them.
        screens = std::make_unique<REPLY_RECORDER>();
    }

    static void TearDownTestSuite()
    {
        screens.reset();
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

    // The first teams of the test association, those with a squad (which can play) first;
    // a club abroad may keep a player or two of note and no more.
    static std::vector<TEAM *> sides_with_squads()
    {
        std::vector<TEAM *> found;
        const NATION *nation = nullptr;
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (const bool with_squad : {true, false})
            for (int32_t i = 0; i < teams->get_count(); ++i) {
                auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
                if (!team || team->get_kind() != TEAM_BASE::first_team || team->is_national() ||
                    !team->get_nation() || !team->get_nation()->is_playable() ||
                    (team->get_players().get_count() > 0) != with_squad || (nation && team->get_nation() != nation))
                    continue;
                found.push_back(team);
                nation = team->get_nation();
            }
        return found;
    }

    // A fixture filed in the calendar at the date and time, each side bringing the carried
    // value into it.
    void file_fixture(TEAM *home, TEAM *away, const QV_DATE &date, uint8_t carried = carried_values::none,
                      uint8_t fixture_kind = 0)
    {
        auto *fixture = new FIXTURE;
        fixture->fixture_kind = fixture_kind;
        fixture->home_carried = carried;
        fixture->away_carried = carried;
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

    // The window the driver plays through, made here when the driver has not yet
    // continued; the test's human asks from it.
    static CLIENT_WINDOW *driver_window()
    {
        SELECT_SCREEN_INFO key;
        key.connection = -1;
        key.client_key = 1;
        key.screen_serial = 1;
        key.screen_id = game_status_screen_id;
        if (!driver->get_game().find_window(key))
            driver->get_game().add_window(key);
        return driver->get_game().find_window(key);
    }

    // A request of the window (or of one the game never saw), and the replies it was sent.
    std::vector<REPLY_RECORDER::REPLY> ask(int32_t code, const std::vector<uint8_t> &body,
                                           uint32_t window = 1)
    {
        auto *kernel = dynamic_cast<KERNEL *>(PROCESS_TABLE::find_process(process_ids::kernel));
        EXPECT_NE(kernel, nullptr);
        kernel->tick();
        screens->replies.clear();
        QVOS_MSG message;
        message.write_unsigned_long(window);
        message.write_unsigned_long(1);
        message.write_unsigned_long(game_status_screen_id);
        message.write_long(code);
        if (!body.empty())
            message.write_bytes(body.data(), static_cast<int32_t>(body.size()));
        message.seek(0);
        matchday->receive_message(message, process_ids::screen_client_manager, -1);
        if (kernel)
            kernel->tick();
        return screens->replies;
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static std::unique_ptr<HUMAN_NON_PLAYERS> registry;
    static std::unique_ptr<REPLY_RECORDER> screens;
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
std::unique_ptr<REPLY_RECORDER> MatchDay::screens;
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
    const int16_t reputations[2] = {running[0]->get_reputation_level(), running[1]->get_reputation_level()};
    running[0]->set_reputation_level(5);
    running[1]->set_reputation_level(9);
    const HUMAN_IMPORTANT_COMP low{1, running[0], 0, 4};
    const HUMAN_IMPORTANT_COMP high{1, running[1], 0, 4};
    EXPECT_LT(compare_interests(high, low), 0);
    running[1]->set_reputation_level(5);
    EXPECT_EQ(compare_interests(low, high) < 0, running[0]->get_unique_id() < running[1]->get_unique_id());
    EXPECT_EQ(compare_interests(low, low), 0);
    running[0]->set_reputation_level(reputations[0]);
    running[1]->set_reputation_level(reputations[1]);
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

// A fixture of interest inside the extension extends it again: the batch takes every
// fixture up to the end it gives, none of which a later slot would collect.
TEST_F(MatchDay, AnExtensionThatMeetsAnotherHumansFixtureTakesEveryFixtureToItsNewEnd)
{
    const QV_SHORT_DATE date = day(10, 1, 2002);
    human_for(sides[0]);
    human_for(sides[1]);
    set_now(at(date, 1500));
    const struct {
        TEAM *home;
        TEAM *away;
        int32_t time;
    } filed[] = {{sides[0], sides[1], 1500}, {sides[1], sides[1], 1600}, {sides[0], sides[0], 1730}};
    for (const auto &f : filed)
        file_fixture(f.home, f.away, at(date, f.time));
    ASSERT_TRUE(matchday->prepare_match_day());
    EXPECT_EQ(matchday->get_day_fixtures()->get_count(), 3);
    EXPECT_EQ(matchday->get_window_end().get_value(), at(date, 1915).get_value());

    FIXTURE stored;
    stored.competition = comp;
    for (const auto &f : filed) {
        stored.home_team = f.home;
        stored.away_team = f.away;
        stored.date = at(date, f.time);
        get_comp_manager()->remove_fixture(stored);
    }
    driver->get_game().clear_match_day_hold();
    release_humans();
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

// A bench's meters see each fixture's set-up and play once, and the results' work once
// from its outermost step however it nests; the game without meters runs as before.
TEST_F(MatchDay, TheBenchsMetersCountEachFixturesSetUpPlayAndResultsOnce)
{
    struct COUNTING_METER : WORK_METER
    {
        void begin_work() override
        {
            ++begun;
            ++open;
            deepest = std::max(deepest, open);
        }
        void end_work() override
        {
            ++ended;
            --open;
        }
        int32_t begun = 0, ended = 0, open = 0, deepest = 0;
    } set_up, play, results;
    matchday->set_work_meters(&set_up, &play, &results);
    const QV_DATE now = at(day(9, 1, 2002), 1500);
    set_now(now);
    file_fixture(sides[0], sides[1], now);
    file_fixture(sides[1], sides[0], now);
    ASSERT_TRUE(matchday->prepare_match_day());
    GAME &game = driver->get_game();
    game.set_running(true);
    for (int32_t call = 0; call < 3 * MATCHDAY_MANAGER::running_pace && matchday->is_batch_open(); ++call)
        matchday->process();
    game.set_running(false);
    matchday->set_work_meters(nullptr, nullptr, nullptr);
    ASSERT_TRUE(matchday->are_results_processed());
    EXPECT_EQ(matchday->get_results().get_count(), 2);
    // Two scopes of set-up a fixture: the match's and its kick-off.
    EXPECT_EQ(set_up.begun, 4);
    EXPECT_EQ(play.begun, 2);
    EXPECT_GE(results.begun, 1);
    for (const COUNTING_METER *meter : {&set_up, &play, &results}) {
        EXPECT_EQ(meter->ended, meter->begun);
        EXPECT_EQ(meter->deepest, 1);
    }
}

TEST_F(MatchDay, QuickOrFullFollowsItsRulesInOrder)
{
    GAME &game = driver->get_game();
    const QV_DATE now = at(day(11, 1, 2002), 1500);
    set_now(now);
    const int16_t home_reputation = sides[0]->get_reputation();
    const int16_t away_reputation = sides[1]->get_reputation();

    // The senior sides of two nations, a league of the sides' nation and its rule group.
    std::vector<TEAM *> nations;
    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count() && nations.size() < 2; ++i) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        if (team && team->is_national() && team->get_kind() == TEAM_BASE::first_team)
            nations.push_back(team);
    }
    ASSERT_EQ(nations.size(), 2u);
    PAPER_LEAGUE paper_league(sides[0]->get_nation());
    ACTUAL_COMP *league = &paper_league;
    NATION *nation = league->get_nation();
    RULE_GROUP *group = nation->get_rule_group();
    ASSERT_NE(group, nullptr);
    const uint8_t play_in_full = group->active;
    CONTINENT *continent = nation->get_continent();
    ASSERT_NE(continent, nullptr);
    RULE_GROUP *continent_group = continent->rule_group;
    CONTINENT *league_continent = league->get_continent();
    HUMAN_NON_PLAYER *club_human = nullptr;

    // Each row changes the fixture or the world from the plain one (the sides of one nation
    // with low reputations, no competition) and says what the rule answers.
    const struct {
        const char *name;
        uint8_t engine;
        int16_t home;
        int16_t away;
        std::function<void(FIXTURE &)> change;
        std::function<void()> undo;
        bool quick;
    } cases[] = {
        {"engine off", 0, 9000, 9000, [&](FIXTURE &) { human_for(sides[1]); }, [&] { release_humans(); },
         true},
        {"low reputations", 1, 3000, 3000, nullptr, nullptr, true},
        {"reputations summing 10000", 1, 5000, 5000, nullptr, nullptr, false},
        {"reputations summing 9999", 1, 5000, 4999, nullptr, nullptr, true},
        {"away 7000", 1, 100, 7000, nullptr, nullptr, false},
        {"a human's side", 1, 100, 100, [&](FIXTURE &) { human_for(sides[1]); }, [&] { release_humans(); },
         false},
        {"a human's club, not his side", 1, 100, 100,
         [&](FIXTURE &) {
             club_human = enrol_new_human(*get_human_registry());
             club_human->client_id = HUMAN_NON_PLAYER::local_client;
             club_human->set_club_team(sides[1]);
         },
         [&] { get_human_registry()->remove_human(club_human); }, false},
        {"a full international", 1, 100, 100,
         [&](FIXTURE &fixture) {
             fixture.home_team = nations[0];
             fixture.away_team = nations[1];
         },
         nullptr, false},
        {"a continental competition", 1, 100, 100,
         [&](FIXTURE &fixture) {
             fixture.competition = league;
             league->set_nation(nullptr);
             league->set_continent(continent);
         },
         [&] {
             league->set_nation(nation);
             league->set_continent(league_continent);
         },
         false},
        {"a league played in full", 1, 100, 100,
         [&](FIXTURE &fixture) {
             fixture.competition = league;
             group->active = 1;
         },
         [&] { group->active = play_in_full; }, false},
        {"a league with play-in-full 0", 1, 9000, 9000,
         [&](FIXTURE &fixture) {
             fixture.competition = league;
             group->active = 0;
         },
         [&] { group->active = play_in_full; }, true},
        {"a league without a rule group", 1, 9000, 9000,
         [&](FIXTURE &fixture) {
             fixture.competition = league;
             nation->set_rule_group(nullptr);
             continent->rule_group = nullptr;
         },
         [&] {
             nation->set_rule_group(group);
             continent->rule_group = continent_group;
         },
         true},
    };
    for (const auto &c : cases) {
        FIXTURE fixture;
        fixture.home_team = sides[0];
        fixture.away_team = sides[1];
        fixture.date = now;
        game.set_enable_match_engine(c.engine);
        sides[0]->set_reputation(c.home);
        sides[1]->set_reputation(c.away);
        if (c.change)
            c.change(fixture);
        EXPECT_EQ(MATCHDAY_MANAGER::use_quick_simulation(fixture), c.quick) << c.name;
        if (c.undo)
            c.undo();
    }
    // The days before the game's start are run through quick.
    FIXTURE fixture;
    fixture.home_team = sides[0];
    fixture.away_team = sides[1];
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

// The award process scores the players of each competitive result once; a friendly
// scores nothing.
TEST_F(MatchDay, TheAwardsScoreThePlayersOfEachCompetitiveResult)
{
    AWARD_MANAGER awards;
    const QV_DATE now = at(day(14, 1, 2002), 1500);
    set_now(now);
    file_fixture(sides[0], sides[1], now, carried_values::none, 2);
    file_fixture(sides[1], sides[0], at(day(15, 1, 2002), 1500));
    ASSERT_TRUE(matchday->prepare_match_day());
    matchday->finish_batch();
    const AWARD_PERSON_LIST &season = awards.get_season_list();
    ASSERT_GE(season.get_count(), 22);
    EXPECT_EQ(awards.get_calendar_year_list().get_count(), season.get_count());
    for (int32_t i = 0; i < season.get_count(); ++i)
        EXPECT_EQ(season.get(i)->matches, 1) << i;

    set_now(at(day(15, 1, 2002), 1500));
    ASSERT_TRUE(matchday->prepare_match_day());
    matchday->finish_batch();
    for (int32_t i = 0; i < season.get_count(); ++i)
        EXPECT_EQ(season.get(i)->matches, 1) << i;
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
    // The coach is of another side's staff, so that this side lists him only once.
    std::vector<ACTUAL_NON_PLAYER *> staff;
    for (int32_t i = 0; i < persons->get_count() && staff.size() < 2; ++i) {
        ACTUAL_NON_PLAYER *member = PERSON::as_actual_non_player(dynamic_cast<PERSON *>(persons->get_record(i)));
        if (member && !PERSON::as_human_non_player(member) && (staff.empty() || member->get_club_team() != &team))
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
    // A player of the world with personal data under his club contract (the world gives
    // one to every club player; one without is given one for the test).
    ACTUAL_PLAYER *player = nullptr;
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    for (int32_t i = 0; i < persons->get_count() && !player; ++i) {
        ACTUAL_PLAYER *candidate = PERSON::as_actual_player(dynamic_cast<PERSON *>(persons->get_record(i)));
        if (candidate && candidate->get_person_data())
            player = candidate;
    }
    ASSERT_NE(player, nullptr);
    CONTRACT *contract = player->get_main_contract();
    const bool given = !contract;
    if (given) {
        contract = new FULL_CONTRACT;
        contract->set_employer(sides[0]->get_owner());
        player->add_contract(contract);
        ASSERT_EQ(player->get_main_contract(), contract);
    }
    const int8_t happiness = contract->happiness;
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
    contract->happiness = happiness;
    if (given)
        player->remove_contract(contract);
    player->set_home_reputation(reputation);
}

TEST_F(MatchDay, ALoadedGameWithAnOpenBatchHandsEachFixtureOnOnce)
{
    const QV_DATE now = at(day(16, 1, 2002), 1500);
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

TEST_F(MatchDay, OnlyTheFirstOfTwoHumansWatchesAndTheWatchedFixturesResultComesFromItsLiveSession)
{
    GAME &game = driver->get_game();
    game.set_enable_match_screen(1);
    HUMAN_NON_PLAYER *first = human_for(sides[0]);
    HUMAN_NON_PLAYER *second = human_for(sides[1]);
    first->match_view_rate = 2.5;
    first->match_view_mode = 1;
    CLIENT_WINDOW *window = driver_window();
    const bool added = window->add_human(first);
    ASSERT_TRUE(window->has_human(first));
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
    // A batch of interest builds the day's latest scores.
    MATCH_SERVER_GAME *server = get_match_server_game();
    ASSERT_NE(server, nullptr);
    ASSERT_EQ(server->get_latest_scores().get_count(), 1);
    ASSERT_EQ(server->get_latest_scores().get(0)->fixtures.get_count(), 1);
    const LATEST_SCORE_INFO *score = server->get_latest_scores().get(0)->fixtures.get(0);
    EXPECT_EQ(score->sides[0].team, sides[0]);
    EXPECT_EQ(score->state, latest_score_states::not_played);

    // Game time runs: the watched fixture's session opens, played in advance, and his
    // window joins it as a counted client at his own pace.
    RECORDING_MEDIA media;
    const int32_t played = matchday->get_played_count();
    game.set_running(true);
    matchday->process();
    ASSERT_EQ(server->get_session_count(), 1);
    MATCH_SESSION *session = server->get_live_sessions().get(0);
    EXPECT_EQ(viewed->session_started, 1);
    ASSERT_EQ(session->get_clients().get_count(), 1);
    const MATCH_CLIENT *client = session->get_clients().get(0);
    EXPECT_EQ(client->counted, 1);
    EXPECT_TRUE(client->is_screen(window->get_link()));
    EXPECT_DOUBLE_EQ(session->speed, 2.5);
    EXPECT_EQ(session->highlight_mode, 1);
    // The advance play filled the score's incidents, but it stays live and unseen.
    EXPECT_EQ(score->state, latest_score_states::live);
    EXPECT_EQ(score->viewer_tick, -1);
    // The session's match played through from its start message gives the score the
    // advance play found. Its own statistics are read, not the score's incidents: those
    // keep only fifty, and a high-scoring match runs past them.
    uint8_t pre_played[2] = {};
    {
        std::unique_ptr<MATCH> copy(session->unpack_start_message());
        ASSERT_NE(copy, nullptr);
        copy->prepare_kick_off(0, true);
        copy->run(run_modes::run_through, 0, 0, 0, MATCH::tick_limit);
        ASSERT_TRUE(copy->state_flags & match_states::finished);
        EXPECT_EQ(copy->now, session->end_tick);
        pre_played[0] = copy->stats->result.home.goals;
        pre_played[1] = copy->stats->result.away.goals;
    }
    EXPECT_GT(pre_played[0] + pre_played[1], 0);

    // While he watches, the day waits for him.
    for (int32_t call = 0; call < 50; ++call) {
        game.set_running(true);
        matchday->process();
    }
    EXPECT_TRUE(matchday->is_batch_open());
    EXPECT_EQ(matchday->get_played_count(), played);

    // He watches to the end: the fixture is finished and its match file written.
    const std::filesystem::path file = std::filesystem::path(FOLDER(FOLDER::temporary_folder).get_path()) /
                                       (std::to_string(sides[0]->get_unique_id()) +
                                        std::to_string(sides[1]->get_unique_id()) + "-00.pkm");
    std::filesystem::remove(file);
    const SELECT_SCREEN_INFO &link = window->get_link();
    auto send = [&](int32_t code, const std::function<void(QVOS_MSG &)> &body) {
        QVOS_MSG message;
        message.write_unsigned_long(client->handle);
        body(message);
        message.seek(0);
        session->handle_request(code, message, link);
    };
    int32_t rounds = 0;
    for (; rounds < 20000 && !session->ended; ++rounds) {
        send(match_requests::client_state, [](QVOS_MSG &m) { m.write_unsigned_long(client_states::play); });
        send(match_requests::ready, [&](QVOS_MSG &m) {
            m.write_char(0);
            m.write_long(session->current_tick);
            m.write_long(0);
        });
    }
    ASSERT_TRUE(session->ended);
    EXPECT_GT(rounds, 10);
    EXPECT_EQ(viewed->finished, 1);
    EXPECT_TRUE(std::filesystem::exists(file));

    // The day goes on; result processing takes the result from the session, once.
    for (int32_t call = 0; call < 100 && matchday->is_batch_open(); ++call) {
        game.set_running(true);
        matchday->process();
    }
    EXPECT_FALSE(matchday->is_batch_open());
    EXPECT_EQ(matchday->get_played_count(), played + 1);
    ASSERT_EQ(media.seen.size(), 1u);
    EXPECT_GE(media.seen[0].stats_key, 0);
    EXPECT_EQ(server->get_session_count(), 0);
    EXPECT_EQ(matchday->get_comp_fixtures_form(), 16747);
    const RESULT *result = matchday->get_results().get(0);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->get_goals(0, false, false), pre_played[0]);
    EXPECT_EQ(result->get_goals(1, false, false), pre_played[1]);
    // The played fixture's score is final.
    EXPECT_EQ(score->state, latest_score_states::final_score);
    EXPECT_EQ(score->viewer_tick, LATEST_SCORE_INFO::final_viewer_tick);
    if (added)
        window->remove_human(first);
    game.set_enable_match_screen(0);
}

// The watched matches of one start of the live sessions share its seed; the start of
// another day draws another, from the game's seed and the date, so that a loaded game
// draws it again.
TEST_F(MatchDay, EachStartOfTheWatchedMatchesDrawsItsOwnSeedForItsFixtures)
{
    GAME &game = driver->get_game();
    game.set_enable_match_screen(1);
    // His side plays both fixtures of the first day's kick-off, one at home, one away:
    // each is watched.
    human_for(sides[0]);
    MATCH_SERVER_GAME *server = get_match_server_game();
    ASSERT_NE(server, nullptr);
    const auto watch_day = [&](const QV_SHORT_DATE &date, bool both) {
        const QV_DATE now = at(date, 1500);
        set_now(now);
        file_fixture(sides[0], sides[1], now);
        if (both)
            file_fixture(sides[1], sides[0], now);
        std::vector<std::pair<uint32_t, uint32_t>> seeds;
        EXPECT_TRUE(matchday->prepare_match_day());
        EXPECT_EQ(matchday->get_viewed_fixtures().get_count(), both ? 2 : 1);
        game.set_running(true);
        matchday->process();
        for (int32_t i = 0; i < matchday->get_viewed_fixtures().get_count(); ++i) {
            const VIEWED_FIXTURE *viewed = matchday->get_viewed_fixtures().get(i);
            EXPECT_EQ(viewed->session_started, 1);
            seeds.push_back({viewed->seed.first, viewed->seed.second});
        }
        server->clear_sessions();
        matchday->finish_batch();
        return seeds;
    };
    const auto first = watch_day(day(21, 1, 2002), true);
    const auto second = watch_day(day(24, 1, 2002), false);
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(first[0], first[1]);
    EXPECT_NE(first[0], second[0]);
    // The same date and slot draw the same seed again.
    const QV_DATE again = at(day(21, 1, 2002), 1500);
    const RANDOM_SEED seed = MATCHDAY_MANAGER::draw_seed(nullptr, again);
    EXPECT_EQ(std::pair(seed.first, seed.second), first[0]);
    game.set_enable_match_screen(0);
}

TEST_F(MatchDay, AWatchedFixturesSessionMakesItsScoreLiveAndLosesTheClientsOfAManagerWhoLeaves)
{
    GAME &game = driver->get_game();
    game.set_enable_match_screen(1);
    HUMAN_NON_PLAYER *human = human_for(sides[0]);
    const QV_DATE now = at(day(17, 1, 2002), 1500);
    set_now(now);
    file_fixture(sides[0], sides[1], now);
    ASSERT_TRUE(matchday->prepare_match_day());
    ASSERT_EQ(matchday->get_viewed_fixtures().get_count(), 1);
    MATCH_SERVER_GAME *server = get_match_server_game();
    ASSERT_NE(server, nullptr);
    FIXTURE_ID id;
    matchday->get_viewed_fixtures().get(0)->fixture->get_id(id);
    MATCH_SESSION *session = server->open_session(id, false);
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(server->get_latest_scores().get(0)->fixtures.get(0)->state, latest_score_states::live);

    // He plays on a network client; the local screen watches too.
    human->client_id = 7;
    SELECT_SCREEN_INFO his;
    his.connection = 7;
    his.client_key = 5;
    SELECT_SCREEN_INFO other;
    other.connection = -1;
    other.client_key = 6;
    session->add_client(his, 1);
    session->add_client(other, 1);
    ASSERT_EQ(session->get_clients().get_count(), 2);
    matchday->detach_human(human);
    ASSERT_EQ(session->get_clients().get_count(), 1);
    EXPECT_EQ(session->get_clients().get(0)->context.connection, -1);
    server->clear_sessions();
    game.set_enable_match_screen(0);
}

TEST_F(MatchDay, ASessionPlaysInAdvanceTheMatchItsClientsUnpack)
{
    // A day played before, so that the sides are no longer as the world made them.
    set_now(at(day(15, 1, 2002), 1500));
    file_fixture(sides[0], sides[1], at(day(15, 1, 2002), 1500));
    ASSERT_TRUE(matchday->prepare_match_day());
    matchday->finish_batch();

    GAME &game = driver->get_game();
    game.set_enable_match_screen(1);
    human_for(sides[0]);
    const QV_DATE now = at(day(18, 1, 2002), 1500);
    set_now(now);
    file_fixture(sides[0], sides[1], now);
    ASSERT_TRUE(matchday->prepare_match_day());
    ASSERT_EQ(matchday->get_viewed_fixtures().get_count(), 1);
    MATCH_SERVER_GAME *server = get_match_server_game();
    ASSERT_NE(server, nullptr);
    FIXTURE_ID id;
    matchday->get_viewed_fixtures().get(0)->fixture->get_id(id);
    MATCH_SESSION *session = server->open_session(id, true);
    ASSERT_NE(session, nullptr);
    const LATEST_SCORE_INFO &score = *server->get_latest_scores().get(0)->fixtures.get(0);

    // A client builds its copy from the start message and plays it through: it ends where
    // the advance play ended, with the score the advance play found.
    std::unique_ptr<MATCH> copy(session->unpack_start_message());
    ASSERT_NE(copy, nullptr);
    copy->prepare_kick_off(0, true);
    copy->run(run_modes::run_through, 0, 0, 0, MATCH::tick_limit);
    ASSERT_TRUE(copy->state_flags & match_states::finished);
    EXPECT_EQ(copy->now, session->end_tick);
    EXPECT_EQ(copy->stats->result.home.goals, score.count_goals(0, -1, true));
    EXPECT_EQ(copy->stats->result.away.goals, score.count_goals(1, -1, true));
    server->clear_sessions();
    game.set_enable_match_screen(0);
}

// A session's matches read their formation files where the match built for it found
// them. A screen in the same program may point the program's folder elsewhere while it
// shows the match (a test's window does); the live copy then changed shape to a built-in
// formation where the advance play had loaded its file, played on otherwise and ended
// before the advance play's end, and the session waited for its clients to reach it.
TEST_F(MatchDay, ASessionsMatchesReadTheirFormationsWhereItsBuiltMatchFoundThem)
{
    GAME &game = driver->get_game();
    game.set_enable_match_screen(1);
    human_for(sides[0]);
    const QV_DATE now = at(day(18, 1, 2002), 1500);
    set_now(now);
    file_fixture(sides[0], sides[1], now);
    ASSERT_TRUE(matchday->prepare_match_day());
    ASSERT_EQ(matchday->get_viewed_fixtures().get_count(), 1);
    MATCH_SERVER_GAME *server = get_match_server_game();
    ASSERT_NE(server, nullptr);
    FIXTURE_ID id;
    matchday->get_viewed_fixtures().get(0)->fixture->get_id(id);
    MATCH_SESSION *session = server->open_session(id, true);
    ASSERT_NE(session, nullptr);

    // Each side's shape as a change loads it, in a copy unpacked under the world's folder
    // and in one unpacked and changed once the program's folder holds no files.
    const auto shapes = [](MATCH &match) {
        std::vector<int32_t> words;
        match.prepare_kick_off(0, true);
        for (MATCH_TEAM *side : match.teams) {
            MATCH_MANAGER &manager = *side->manager;
            manager.load_tactics(false);
            words.push_back(manager.formation_code);
            for (int32_t slot = 0; slot < 11; ++slot) {
                int32_t pair[2] = {};
                manager.get_slot_instruction_words(slot, pair);
                words.insert(words.end(), {manager.slot_codes[slot], pair[0], pair[1]});
            }
        }
        return words;
    };
    std::unique_ptr<MATCH> at_home(session->unpack_start_message());
    ASSERT_NE(at_home, nullptr);
    const std::vector<int32_t> expected = shapes(*at_home);
    clear_captured_reports();
    const TEMP_FOLDER elsewhere;
    {
        const SCOPED_VARIABLE program("BW4_PROGRAM_FOLDER", (elsewhere.path / "bin").string());
        std::unique_ptr<MATCH> away(session->unpack_start_message());
        ASSERT_NE(away, nullptr);
        EXPECT_EQ(shapes(*away), expected);
        EXPECT_TRUE(get_captured_reports().empty()) << "no formation is missing";

        // Played through there, the session's own live copy ends where the advance play
        // ended.
        MATCH *live = session->get_match();
        ASSERT_NE(live, nullptr);
        live->run(run_modes::run_through, 0, 0, 0, MATCH::tick_limit);
        ASSERT_TRUE(live->state_flags & match_states::finished);
        EXPECT_EQ(live->now, session->end_tick);
    }
    server->clear_sessions();
    game.set_enable_match_screen(0);
}

namespace {

// The screen server in front of the game's match server, as the game's factory hands
// the match and latest-scores screens' requests on.
intptr_t forward_scores_requests(uint32_t screen_id, int32_t mode, MESSAGE *message, SELECT_SCREEN_INFO *request)
{
    if (mode == screen_factory_modes::server && message && request && request->request_code >= 0 &&
        (screen_id == MATCH_SERVER::latest_scores_screen_id || screen_id == MATCH_SERVER::match_screen_id))
        if (MATCH_SERVER *server = get_match_server())
            server->handle_request(*message, *request);
    return 0;
}

} // namespace

TEST_F(MatchDay, AReplayIsTheAskingScreensOwnAndGoesWithItsConnection)
{
    const QV_DATE now = at(day(19, 1, 2002), 1500);
    set_now(now);
    file_fixture(sides[0], sides[1], now);
    ASSERT_TRUE(matchday->prepare_match_day());
    matchday->finish_batch();
    FIXTURE_ID played;
    played.set(sides[0], now);
    FIXTURE_ID never;
    never.set(sides[0], at(day(20, 1, 2002), 1500));

    std::unique_ptr<SCREEN_SERVER> own_screens;
    auto *screens_server = dynamic_cast<SCREEN_SERVER *>(PROCESS_TABLE::find_process(process_ids::screen_server));
    if (!screens_server) {
        own_screens = std::make_unique<SCREEN_SERVER>();
        screens_server = own_screens.get();
    }
    const SCREEN_FACTORY factory = screens_server->get_screen_factory();
    screens_server->set_screen_factory(forward_scores_requests);
    MATCH_SERVER_GAME *server = get_match_server_game();
    ASSERT_NE(server, nullptr);
    server->clear_sessions();
    auto *kernel = dynamic_cast<KERNEL *>(PROCESS_TABLE::find_process(process_ids::kernel));
    ASSERT_NE(kernel, nullptr);
    // Request 11 of a local latest-scores screen; what it was answered.
    auto ask_replay = [&](uint32_t client_key, const FIXTURE_ID &fixture) {
        kernel->tick();
        screens->replies.clear();
        QVOS_MSG message;
        message.write_unsigned_long(client_key);
        message.write_unsigned_long(1);
        message.write_unsigned_long(MATCH_SERVER::latest_scores_screen_id);
        message.write_long(match_requests::replay);
        fixture.pack(message);
        message.seek(0);
        screens_server->receive_message(message, process_ids::screen_client_manager, -1);
        kernel->tick();
        int answer = -1;
        for (const REPLY_RECORDER::REPLY &reply : screens->replies)
            if (reply.window == client_key && reply.code == latest_scores_replies::replay && reply.body.size() == 1)
                answer = reply.body[0];
        return answer;
    };

    EXPECT_EQ(ask_replay(41, played), 1);
    ASSERT_EQ(server->get_replay_sessions().get_count(), 1);
    const MATCH_SESSION *replay = server->get_replay_sessions().get(0);
    ASSERT_NE(replay->get_statistics(), nullptr);
    EXPECT_EQ(replay->get_statistics()->result.home_team, sides[0]);
    EXPECT_GE(replay->get_match_number(), 0);
    // Asked again, the screen keeps its one session; another screen gets its own.
    EXPECT_EQ(ask_replay(41, played), 1);
    EXPECT_EQ(server->get_replay_sessions().get_count(), 1);
    EXPECT_EQ(server->get_replay_sessions().get(0), replay);
    EXPECT_EQ(ask_replay(42, played), 1);
    EXPECT_EQ(server->get_replay_sessions().get_count(), 2);
    // A fixture never played, and a screen the screen server never saw, get none.
    EXPECT_EQ(ask_replay(43, never), 0);
    SELECT_SCREEN_INFO stranger;
    stranger.connection = 9;
    stranger.client_key = 1;
    EXPECT_EQ(server->find_replay_session(played, stranger), nullptr);
    EXPECT_EQ(server->get_replay_sessions().get_count(), 2);
    // The connection closes: its replays go.
    server->link_closed(-1);
    EXPECT_EQ(server->get_replay_sessions().get_count(), 0);

    screens_server->set_screen_factory(factory);
    screens_server->link_closed(-1);
}

TEST_F(MatchDay, AStoredMatchGoesOnlyToTheLocalViewerOfTheReplayTheHandlesName)
{
    const QV_DATE now = at(day(26, 1, 2002), 1500);
    set_now(now);
    file_fixture(sides[0], sides[1], now);
    ASSERT_TRUE(matchday->prepare_match_day());
    matchday->finish_batch();
    FIXTURE_ID played;
    played.set(sides[0], now);
    const FIXTURE *stored = get_comp_manager()->find_fixture_by_id(played);
    ASSERT_NE(stored, nullptr);
    ASSERT_TRUE(stored->is_result());
    const auto &result = static_cast<const RESULT &>(*stored);
    ASSERT_GE(result.stats_key, 0);

    std::unique_ptr<SCREEN_SERVER> own_screens;
    auto *screens_server = dynamic_cast<SCREEN_SERVER *>(PROCESS_TABLE::find_process(process_ids::screen_server));
    if (!screens_server) {
        own_screens = std::make_unique<SCREEN_SERVER>();
        screens_server = own_screens.get();
    }
    const SCREEN_FACTORY factory = screens_server->get_screen_factory();
    screens_server->set_screen_factory(forward_scores_requests);
    MATCH_SERVER_GAME *server = get_match_server_game();
    ASSERT_NE(server, nullptr);
    auto *kernel = dynamic_cast<KERNEL *>(PROCESS_TABLE::find_process(process_ids::kernel));
    ASSERT_NE(kernel, nullptr);
    // Request 10 of a match screen on a connection; the 0x17 bodies it got.
    auto ask_stored = [&](uint32_t client_key, int16_t connection, uint32_t session, uint32_t viewer) {
        kernel->tick();
        screens->replies.clear();
        QVOS_MSG message;
        message.write_unsigned_long(client_key);
        message.write_unsigned_long(1);
        message.write_unsigned_long(MATCH_SERVER::match_screen_id);
        message.write_long(match_requests::stored_match);
        message.write_unsigned_long(session);
        message.write_unsigned_long(viewer);
        message.seek(0);
        screens_server->receive_message(message, process_ids::screen_client_manager, connection);
        kernel->tick();
        std::vector<std::vector<uint8_t>> bodies;
        for (const REPLY_RECORDER::REPLY &reply : screens->replies)
            if (reply.code == latest_scores_replies::stored_match)
                bodies.push_back(reply.body);
        return bodies;
    };
    // Each screen says hello with a request naming nothing, so the screen server knows it.
    for (const uint32_t key : {41u, 42u})
        EXPECT_TRUE(ask_stored(key, -1, 0, 0).empty());
    // The local screen watches the played fixture: its replay session, the viewer in it.
    SELECT_SCREEN_INFO screen;
    screen.connection = -1;
    screen.client_key = 41;
    screen.screen_serial = 1;
    screen.screen_id = MATCH_SERVER::match_screen_id;
    MATCH_SESSION *replay = server->find_replay_session(played, screen);
    ASSERT_NE(replay, nullptr);
    ASSERT_NE(replay->find_client_of(screen), nullptr);
    const uint32_t entry = replay->get_handle();
    const uint32_t context = replay->find_client_of(screen)->handle;
    // The other screen watches it too, in a replay of its own.
    SELECT_SCREEN_INFO other = screen;
    other.client_key = 42;
    MATCH_SESSION *others = server->find_replay_session(played, other);
    ASSERT_NE(others, nullptr);
    ASSERT_NE(others, replay);
    const uint32_t other_viewer = others->find_client_of(other)->handle;

    // A quick match keeps no match file: the answer says so.
    EXPECT_EQ(ask_stored(41, -1, entry, context), (std::vector<std::vector<uint8_t>>{{0}}));

    // Its match file put in place, the next request loads it and sends it whole.
    MATCH kept;
    kept.setup_from_fixture(result, RANDOM_SEED(5, 9), false, true);
    ASSERT_TRUE(kept.is_usable());
    {
        FILE_STREAM file;
        std::string name = "match_" + std::to_string(result.stats_key);
        ASSERT_TRUE(file.open(FOLDER(FOLDER::temporary_folder), FILE_NAME(name.c_str()), FILE_TYPE(".pkm"),
                              FILE_STREAM::write_binary, MATCH::file_version, 0));
        ASSERT_TRUE(kept.pack(file));
        ASSERT_TRUE(file.close());
    }
    const std::vector<std::vector<uint8_t>> sent = ask_stored(41, -1, entry, context);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_GT(sent[0].size(), 1u);
    EXPECT_EQ(sent[0][0], 1);
    QVOS_MSG packed;
    packed.write_bytes(sent[0].data() + 1, static_cast<int32_t>(sent[0].size() - 1));
    packed.seek(0);
    MATCH shown;
    ASSERT_TRUE(shown.unpack(packed));
    ASSERT_NE(shown.teams[0], nullptr);
    EXPECT_EQ(shown.teams[0]->team, sides[0]);
    EXPECT_EQ(shown.teams[1]->team, sides[1]);
    // The match is kept in the replay: asked again, it is not read again.
    const MATCH *kept_match = replay->get_stored_match();
    ASSERT_NE(kept_match, nullptr);
    EXPECT_EQ(ask_stored(41, -1, entry, context), sent);
    EXPECT_EQ(replay->get_stored_match(), kept_match);

    // Handles that do not name a replay and the requester's viewer in it, or come from
    // another connection, get nothing.
    const struct
    {
        uint32_t key;
        int16_t connection;
        uint32_t entry, context;
    } refused[] = {{41, -1, entry, entry},        {41, -1, context, context}, {42, -1, entry, context},
                   {42, -1, entry, other_viewer}, {41, -1, entry, other_viewer},
                   {41, 5, entry, context},       {41, -1, 0, context},       {41, -1, entry + 1000, context}};
    for (const auto &r : refused)
        EXPECT_TRUE(ask_stored(r.key, r.connection, r.entry, r.context).empty()) << r.key << " " << r.connection;

    // The other screen's own replay has its own answer; the replays go with their
    // connection.
    EXPECT_EQ(ask_stored(42, -1, others->get_handle(), other_viewer).size(), 1u);
    server->link_closed(-1);
    EXPECT_EQ(server->get_replay_sessions().get_count(), 0);
    EXPECT_TRUE(ask_stored(41, -1, entry, context).empty());

    screens_server->set_screen_factory(factory);
    screens_server->link_closed(-1);
    screens_server->link_closed(5);
}

TEST_F(MatchDay, ATeamSelectionKnowsTodaysMatchAndOneThatNeverDidIsDiscardedAtTheContinueCheck)
{
    GAME &game = driver->get_game();
    game.set_enable_match_screen(1);
    HUMAN_NON_PLAYER *human = human_for(sides[0]);
    TACTICS_MANAGER *tactics = get_tactics_manager();
    ASSERT_NE(tactics, nullptr);
    tactics->add_human(human);
    constexpr uint8_t prepare_match = 4;
    constexpr uint8_t not_confirmed = 7;
    const auto continue_state = [&](bool strict) {
        human->continue_state = 0;
        game.update_continue_state(human, strict);
        return human->continue_state;
    };

    // Opened before the day's matches are known, the session has no match.
    TEAM_SELECTION_EDIT_SESSION *early = find_team_selection_session(human, sides[0], true);
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(early->get_opponent(), nullptr);
    EXPECT_EQ(early->get_match_squad_size(), 0);

    const QV_DATE now = at(day(17, 1, 2002), 1500);
    set_now(now);
    file_fixture(sides[1], sides[0], now);
    ASSERT_TRUE(matchday->prepare_match_day());
    ASSERT_NE(matchday->get_viewed_fixture(human, nullptr), nullptr);
    // The day's fixtures come first: he is held until he has seen them.
    constexpr uint8_t held = 1;
    EXPECT_TRUE(matchday->holds_human(human));
    EXPECT_EQ(continue_state(true), held);
    matchday->mark_interests_seen(human);
    EXPECT_FALSE(matchday->holds_human(human));
    EXPECT_EQ(continue_state(false), prepare_match);
    EXPECT_EQ(human->continue_team, sides[0]);
    EXPECT_EQ(find_team_selection_session(human, sides[0], false), nullptr);

    // Made now, it knows the opponent and the squad the match rules allow.
    TEAM_SELECTION_EDIT_SESSION *session = find_team_selection_session(human, sides[0], true);
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->get_opponent(), sides[1]);
    EXPECT_EQ(session->get_match_squad_size(), 11 + get_substitutes_on_bench(0));
    EXPECT_EQ(continue_state(true), not_confirmed);
    EXPECT_EQ(continue_state(false), 0);
    session->confirm();
    EXPECT_EQ(continue_state(true), 0);
    EXPECT_EQ(find_team_selection_session(human, sides[0], false), session);

    tactics->remove_human(human);
    game.set_enable_match_screen(0);
}

TEST_F(MatchDay, ACheckpointPlayedOnSavesWhatTheUnbrokenRunSaves)
{
    // Two days of fixtures after a checkpoint at a 6-hour mark.
    set_now(at(day(20, 1, 2002), 1200));
    // The earlier tests jumped over their days' midnights, so the referees they booked
    // are still held; the day's start lets them go, as it does in a running game.
    QVOS_MSG midnight;
    midnight.write_short(0);
    midnight.seek(0);
    get_official_manager()->receive_process_event(process_events::clock_tick, &midnight);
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

// The flag is worked out at the new game from that day's ratings, which may move since:
// the saved game must keep it, or the loaded game picks its defenders differently.
TEST_F(MatchDay, ALoadedGameKeepsWhoIsACentralDefender)
{
    const auto central_defenders = [] {
        std::vector<int32_t> ids;
        const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
        for (int32_t i = 0; i < persons->get_count(); ++i) {
            const ACTUAL_PLAYER *player = PERSON::as_actual_player(dynamic_cast<PERSON *>(persons->get_record(i)));
            if (player && player->is_central_defender())
                ids.push_back(player->get_unique_id());
        }
        return ids;
    };
    const std::vector<int32_t> before = central_defenders();
    ASSERT_FALSE(before.empty());
    ASSERT_TRUE(driver->save("md_central_defenders")) << driver->get_failure();
    ASSERT_TRUE(driver->load("md_central_defenders")) << driver->get_failure();
    matchday = get_matchday_manager();
    EXPECT_EQ(central_defenders(), before);
}

TEST_F(MatchDay, TheCompetitionToShowIsTheFirstUnseenOneElseTheOneAsked)
{
    HUMAN_NON_PLAYER *human = human_for(sides[0]);
    CLIENT_WINDOW *window = driver_window();
    ASSERT_NE(window, nullptr);
    HUMAN_NON_PLAYER *shown_before = window->current_human;
    window->add_human(human);
    window->current_human = human;
    const auto shown_for = [&](const COMP *asked) {
        const std::vector<REPLY_RECORDER::REPLY> replies = ask(1, comp_bytes(asked));
        COMP *shown = nullptr;
        EXPECT_EQ(replies.size(), 1u);
        if (replies.size() != 1)
            return shown;
        EXPECT_EQ(replies[0].code, 4);
        auto body = body_of(replies[0]);
        EXPECT_TRUE(get_database()->read_comp_reference(shown, *body));
        // A running competition is followed by its scores category.
        uint8_t category = 0;
        const auto *running = dynamic_cast<const ACTUAL_COMP *>(shown);
        EXPECT_TRUE(running && body->read_char(category) && category == running->get_scores_category());
        EXPECT_TRUE(body->at_end());
        return shown;
    };

    // No match day, no interest: the competition asked for comes back.
    EXPECT_EQ(shown_for(comp), comp);

    const QV_DATE now = at(day(24, 1, 2002), 1500);
    set_now(now);
    file_fixture(sides[0], sides[1], now);
    ASSERT_TRUE(matchday->prepare_match_day());
    const HUMAN_IMPORTANT_COMP *unseen = nullptr;
    for (int32_t i = 0; i < matchday->get_interests().get_count() && !unseen; ++i)
        if (matchday->get_interests().get(i)->manager_id == human->get_unique_id())
            unseen = matchday->get_interests().get(i);
    ASSERT_NE(unseen, nullptr);
    EXPECT_EQ(shown_for(nullptr), unseen->comp);

    // Asking for the competition's fixtures marks his entries of it seen.
    EXPECT_EQ(ask(2, comp_bytes(comp, true)).size(), 1u);
    for (int32_t i = 0; i < matchday->get_interests().get_count(); ++i) {
        const HUMAN_IMPORTANT_COMP *entry = matchday->get_interests().get(i);
        EXPECT_TRUE(entry->comp != comp || entry->seen == 1);
    }
    window->remove_human(human);
    window->current_human = shown_before;
}

TEST_F(MatchDay, TheCompetitionsFixturesGoInTheClientFormScoredOnceProcessed)
{
    HUMAN_NON_PLAYER *human = human_for(sides[0]);
    CLIENT_WINDOW *window = driver_window();
    ASSERT_NE(window, nullptr);
    HUMAN_NON_PLAYER *shown_before = window->current_human;
    window->add_human(human);
    window->current_human = human;
    const QV_DATE now = at(day(25, 1, 2002), 1500);
    set_now(now);
    // First legs: each side brings 1 into them.
    file_fixture(sides[0], sides[1], now, 1);
    file_fixture(sides[1], sides[0], now, 1);
    ASSERT_TRUE(matchday->prepare_match_day());

    const auto fixtures_sent = [&](uint32_t window_id, const std::vector<uint8_t> &body) {
        std::vector<CLIENT_FORM> sent;
        const std::vector<REPLY_RECORDER::REPLY> replies = ask(2, body, window_id);
        if (replies.empty())
            return sent;
        EXPECT_EQ(replies.size(), 1u);
        // The panel's own answer: its id and the event it takes it as.
        EXPECT_EQ(replies[0].code, -1000);
        auto message = body_of(replies[0]);
        uint32_t widget = 0;
        int32_t type = 0;
        EXPECT_TRUE(message->read_unsigned_long(widget) && widget == panel_id);
        EXPECT_TRUE(message->read_long(type) && type == 5);
        int16_t count = -1;
        EXPECT_TRUE(message->read_short(count));
        for (int16_t i = 0; i < count; ++i) {
            sent.emplace_back();
            EXPECT_TRUE(sent.back().read(*message)) << i;
        }
        EXPECT_TRUE(message->at_end());
        return sent;
    };

    std::vector<CLIENT_FORM> before = fixtures_sent(1, comp_bytes(comp, true));
    ASSERT_EQ(before.size(), 2u);
    for (const CLIENT_FORM &form : before) {
        EXPECT_EQ(form.flags, 16745u);
        EXPECT_EQ(form.date.get_value(), now.get_value());
        EXPECT_TRUE((form.home == sides[0] && form.away == sides[1]) ||
                    (form.home == sides[1] && form.away == sides[0]));
        EXPECT_EQ(form.name.get_comp(), comp);
        // Not yet played: what the sides have now is what they brought.
        EXPECT_EQ(std::vector<uint8_t>(form.aggregates, form.aggregates + 4),
                  std::vector<uint8_t>({1, 1, 1, 1}));
    }

    // Nothing for a window without a human manager, a reference that names no running
    // competition, or one that cannot be read.
    EXPECT_TRUE(ask(2, comp_bytes(comp, true), 9).empty());
    EXPECT_TRUE(ask(2, comp_bytes(nullptr, true)).empty());
    EXPECT_TRUE(ask(2, {}).empty());
    EXPECT_TRUE(ask(2, comp_bytes(comp)).empty()) << "a competition where the panel id belongs";

    matchday->finish_batch();
    ASSERT_TRUE(matchday->are_results_processed());
    std::vector<CLIENT_FORM> after = fixtures_sent(1, comp_bytes(comp, true));
    ASSERT_EQ(after.size(), 2u);
    for (const CLIENT_FORM &form : after) {
        EXPECT_EQ(form.flags, 16747u);
        const RESULT *result = nullptr;
        for (int32_t i = 0; i < matchday->get_results().get_count(); ++i)
            if (matchday->get_results().get(i)->home_team == form.home)
                result = matchday->get_results().get(i);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(form.outcomes[0], result->home.outcome);
        EXPECT_EQ(form.outcomes[1], result->away.outcome);
        EXPECT_EQ(static_cast<uint8_t>(form.goals[0]), result->get_goals(0, true, false));
        EXPECT_EQ(static_cast<uint8_t>(form.goals[1]), result->get_goals(1, true, false));
        EXPECT_EQ(form.aggregates[0], static_cast<uint8_t>(result->home.aggregate_goals));
        EXPECT_EQ(form.aggregates[1], static_cast<uint8_t>(result->away.aggregate_goals));
        // Then what the competition has left in the result's own carried values.
        EXPECT_EQ(form.aggregates[2], result->home_carried);
        EXPECT_EQ(form.aggregates[3], result->away_carried);
    }
    window->remove_human(human);
    window->current_human = shown_before;
}

TEST_F(MatchDay, TheClientFormMarksAWatchedFixtureAndSendsOnlyWhatItHas)
{
    namespace bits = client_fixture_flags;
    const QV_DATE now = at(day(26, 1, 2002), 1500);
    FIXTURE fixture;
    fixture.home_team = sides[0];
    fixture.away_team = sides[1];
    fixture.venue = sides[0]->get_stadium();
    fixture.competition = comp;
    fixture.date = now;
    HUMAN_NON_PLAYER *onlooker = enrol_new_human(*get_human_registry());
    FIXTURE_ID id;
    fixture.get_id(id);
    onlooker->follow_fixture(id);
    const auto flags_written = [&](HUMAN_NON_PLAYER *human, uint32_t flags, const TEAM_BASE *omitted) {
        QVOS_MSG message;
        EXPECT_TRUE(write_client_fixture(message, human, fixture, flags, omitted));
        message.seek(0);
        uint32_t written = 0;
        EXPECT_TRUE(message.read_unsigned_long(written));
        return written;
    };

    // A fixture is no result: no score and no line-ups; nothing carried: no aggregate; no
    // scout report and no squad rules to send; a fixture is no planned friendly; the
    // onlooker's followed fixture is marked.
    const uint32_t asked = 16747 | bits::weather | bits::details | bits::scouting | bits::squad_rules |
                           bits::line_ups | bits::planned_friendly;
    const uint32_t sent = 0x169u | bits::weather | bits::details;
    EXPECT_EQ(flags_written(onlooker, asked, nullptr), sent | bits::watched);
    EXPECT_EQ(flags_written(nullptr, asked, nullptr), sent);
    // Once he runs a side of it, he no longer watches it as an onlooker, and it is no
    // longer on his list.
    sides[0]->set_manager(onlooker);
    EXPECT_EQ(flags_written(onlooker, asked, nullptr), sent);
    EXPECT_EQ(onlooker->get_followed_count(), 0);
    sides[0]->set_manager(nullptr);
    get_human_registry()->remove_human(onlooker);

    // One side left out: only the other is sent, and the reader knows the omitted one.
    QVOS_MSG message;
    ASSERT_TRUE(write_client_fixture(message, nullptr, fixture, bits::date, sides[0]));
    message.seek(0);
    uint32_t flags = 0;
    QV_DATE date;
    TEAM_BASE *away = nullptr;
    FIXTURE_NAME name;
    int16_t order = 0;
    ASSERT_TRUE(message.read_unsigned_long(flags) && date.unpack(message) &&
                get_database()->read_team_reference(away, message) && name.unpack(message) &&
                message.read_short(order));
    EXPECT_EQ(flags, bits::date | bits::away_team);
    EXPECT_EQ(away, sides[1]);
    EXPECT_EQ(name.get_comp(), comp);
    EXPECT_TRUE(message.at_end());

    // A ground that is neither side's home is neutral.
    STADIUM *elsewhere = nullptr;
    const DATABASE_TABLE *stadiums = get_database()->get_table(table_ids::stadiums);
    for (int32_t i = 0; i < stadiums->get_count() && !elsewhere; ++i) {
        auto *stadium = dynamic_cast<STADIUM *>(stadiums->get_record(i));
        if (stadium && stadium != sides[0]->get_stadium() && stadium != sides[1]->get_stadium())
            elsewhere = stadium;
    }
    ASSERT_NE(elsewhere, nullptr);
    fixture.venue = elsewhere;
    EXPECT_EQ(flags_written(nullptr, bits::date, nullptr), bits::date | bits::neutral);
}

} // namespace

// Last of the suite: a full match books its cards, which later results would add to.
TEST_F(MatchDay, AFullMatchWritesItsFileAndHeldWhileTimeStandsMovesFiftyTicksAStep)
{
    GAME &game = driver->get_game();
    game.set_enable_match_engine(1);
    game.set_running(false);
    // A human's side plays in full; he does not watch it.
    human_for(sides[0]);
    const QV_DATE now = at(day(22, 1, 2002), 1500);
    set_now(now);
    file_fixture(sides[0], sides[1], now);
    ASSERT_TRUE(matchday->prepare_match_day());
    ASSERT_EQ(matchday->get_viewed_fixtures().get_count(), 0);
    const FIXTURE *fixture = matchday->get_day_fixtures()->get(0);
    ASSERT_FALSE(MATCHDAY_MANAGER::use_quick_simulation(*fixture));

    // Before kick-off the match is written, "<home id><away id>-<home kind><away kind>",
    // with the match's own header, and held.
    const std::string stem =
        std::to_string(sides[0]->get_unique_id()) + std::to_string(sides[1]->get_unique_id()) + "-00";
    const FOLDER temporary(FOLDER::temporary_folder);
    const std::filesystem::path file = std::filesystem::path(temporary.get_path()) / (stem + ".pkm");
    std::filesystem::remove(file);
    matchday->process();
    const MATCH *held = MATCHDAY_MANAGER::get_held_match();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(matchday->get_next_fixture(), 0);
    {
        FILE_STREAM written;
        ASSERT_TRUE(written.open(temporary, FILE_NAME(stem.c_str()), FILE_TYPE(".pkm"), FILE_STREAM::read_binary, 0,
                                 0));
        EXPECT_EQ(written.get_version(), 106);
        EXPECT_GT(written.get_length(), 0);
        EXPECT_EQ(std::filesystem::file_size(file), static_cast<uintmax_t>(written.get_length()) +
                                                        static_cast<uintmax_t>(FILE_STREAM::header_size));
    }

    // Every stopped step plays 50 more ticks, in either half, until the match ends and
    // the batch moves on.
    std::set<uint8_t> periods;
    int32_t steps = 0;
    for (; steps < MATCH::tick_limit / MATCHDAY_MANAGER::held_match_ticks + 10 && matchday->get_next_fixture() == 0;
         ++steps) {
        ASSERT_NE(held, nullptr);
        const int32_t before = held->now;
        const uint8_t period = held->get_period_code();
        for (int32_t call = 0; call < MATCHDAY_MANAGER::stopped_pace; ++call)
            matchday->process();
        held = MATCHDAY_MANAGER::get_held_match();
        if (!held)
            break;
        EXPECT_EQ(held->now - before, MATCHDAY_MANAGER::held_match_ticks) << "period " << int(period);
        periods.insert(period);
    }
    EXPECT_EQ(matchday->get_next_fixture(), 1);
    EXPECT_EQ(MATCHDAY_MANAGER::get_held_match(), nullptr);
    EXPECT_GT(steps, 20);
    EXPECT_TRUE(periods.count(2) && periods.count(3)) << periods.size();
    ASSERT_EQ(matchday->get_results().get_count(), 1);
    const RESULT &result = *matchday->get_results().get(0);
    EXPECT_GE(result.stats_key, 0);
    // The kick-off file has become the stored match of the result, which the saved game
    // takes with it.
    EXPECT_FALSE(std::filesystem::exists(file));
    {
        MATCH_STATS stats;
        stats.result = result;
        const std::unique_ptr<MATCH> stored(
            get_comp_manager()->get_match_stats_manager()->load_match(result.stats_key, stats));
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->teams[0]->team, sides[0]);
        EXPECT_EQ(stored->teams[1]->team, sides[1]);
    }
    EXPECT_TRUE(get_captured_reports().empty());
    game.set_enable_match_engine(0);
}

// A match as the match day builds it and the copy its stream rebuilds are one match:
// every client, the stored ".pkm" and result processing play the copy. The human's side
// has no stored tactic here, so it takes the field with every option group open, which
// the stream reads back filled.
TEST_F(MatchDay, ABuiltMatchPlaysAsTheCopyItsStreamRebuilds)
{
    GAME &game = driver->get_game();
    game.set_enable_match_screen(1);
    human_for(sides[0]);
    const QV_DATE now = at(day(18, 1, 2002), 1500);
    set_now(now);
    file_fixture(sides[0], sides[1], now);
    ASSERT_TRUE(matchday->prepare_match_day());
    ASSERT_EQ(matchday->get_viewed_fixtures().get_count(), 1);
    FIXTURE_ID id;
    matchday->get_viewed_fixtures().get(0)->fixture->get_id(id);
    std::unique_ptr<MATCH> built(matchday->create_live_match(id));
    matchday->get_viewed_fixtures().get(0)->match = nullptr;
    ASSERT_NE(built, nullptr);
    QVOS_MSG message;
    ASSERT_TRUE(built->pack(message));
    message.seek(0);
    auto copy = std::make_unique<MATCH>();
    ASSERT_TRUE(copy->unpack(message));

    const auto bytes_of = [](const DATA_STREAM_CLIENT &object) {
        QVOS_MSG out;
        EXPECT_TRUE(object.pack(out));
        std::vector<uint8_t> bytes(size_t(out.get_length()));
        out.seek(0);
        out.read_bytes(bytes.data(), out.get_length());
        return bytes;
    };
    built->prepare_kick_off(0, true);
    copy->prepare_kick_off(0, true);
    EXPECT_EQ(bytes_of(*built), bytes_of(*copy));
    built->run(run_modes::run_through, 0, 0, 0, -1);
    copy->run(run_modes::run_through, 0, 0, 0, -1);
    ASSERT_TRUE(built->state_flags & match_states::finished);
    ASSERT_TRUE(copy->state_flags & match_states::finished);
    EXPECT_EQ(built->now, copy->now);
    EXPECT_EQ(built->state_checksum, copy->state_checksum);
    EXPECT_EQ(bytes_of(*built->stats), bytes_of(*copy->stats));
    EXPECT_EQ(bytes_of(*built), bytes_of(*copy));
    game.set_enable_match_screen(0);
}
