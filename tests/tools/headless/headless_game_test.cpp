#include "calendar_dates.h"
#include "tools/headless/headless_game.h"
#include "tools/headless/season_report.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_stats.h"
#include "competitions/fixture.h"
#include "competitions/friendly_manager.h"
#include "competitions/league_date.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/match_stats_manager.h"
#include "competitions/player_stats.h"
#include "competitions/player_stats_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/division_min_counts.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "managers/awards/hall_of_fame_manager.h"
#include "managers/awards/staff_records.h"
#include "managers/discipline/awol_manager.h"
#include "managers/discipline/dispute.h"
#include "managers/discipline/fine_manager.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/friendly_edit_sessions.h"
#include "managers/edit_sessions/job_talks_edit_sessions.h"
#include "managers/edit_sessions/transfer_offer_edit_session.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer_kinds.h"
#include "news/kinds/transfer_offer_news.h"
#include "managers/human_non_players.h"
#include "news/kinds/morale_news.h"
#include "managers/manager_jobs/board_report.h"
#include "managers/manager_jobs/manager_manager.h"
#include "database/database.h"
#include "foundation/folder.h"
#include "foundation/folder_package.h"
#include "platform/host/host_files.h"
#include "match/match_server_game.h"
#include "database/database_table.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/generated_persons.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/official.h"
#include "database/persons/player_injury.h"
#include "database/persons/scout_data.h"
#include "database/persons/training_info.h"
#include "foundation/random.h"
#include "game/game.h"
#include "news/kinds/staff_report_news.h"
#include "news/news.h"
#include "managers/human_managers/manager_fog.h"
#include "managers/human_managers/fog_of_war.h"
#include "managers/edit_sessions/release_edit_sessions.h"
#include "game_screens/person_actions.h"
#include "managers/people/injury_manager.h"
#include "managers/people/official_manager.h"
#include "managers/people/regeneration_manager.h"
#include "managers/people/regeneration_records.h"
#include "managers/simulated_stats.h"
#include "managers/tactics/tactics_manager.h"
#include "managers/training/training_manager.h"
#include "managers/weather_manager.h"
#include "match/event_type.h"
#include "match/match_event_handler.h"
#include "match/match_stats.h"
#include "match/tactics_info.h"
#include "match/match_workers.h"
#include "match/matchday_manager.h"
#include "news/kinds/friendly_news.h"
#include "news/news_item.h"
#include "news/news_screens.h"
#include "platform/dynlib.h"
#include "tiny_world.h"
#include "tools/headless/board_report_lines.h"
#include "tools/world_builder/world_manifest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using BYTES = std::vector<uint8_t>;

BYTES file_bytes(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return BYTES(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The test association's league: every first team the new game keeps in a division meets
// every other twice,
// one round a week from the week after its season begins, at 15:00. Its season turns on
// 1 March. A running competition takes the place of the world's record of its id, so it
// borrows the id of the tiny world's English top division.
constexpr int32_t tst_league_id = world_ids::english_top_division;
// Two meetings of every pair; an odd count gives one side a rest each round, so it takes a
// round more per meeting.
int32_t tst_rounds(int32_t teams)
{
    return 2 * (teams - 1 + teams % 2);
}
int seasons_started = 0;
// The kick-off of the first season's last round, when a test sets one: a week after the
// round before otherwise.
std::optional<QV_DATE> first_last_round;

class TST_LEAGUE : public ACTUAL_COMP
{
public:
    explicit TST_LEAGUE(NATION *nation) : ACTUAL_COMP(tst_league_id, comp_types::top_league, 0)
    {
        set_start_day(start_at_once);
        set_long_name(RAW_STRING("Testland League"));
        set_nation(nation);
        // A league of some standing, so that its matches earn managers points.
        set_reputation_level(4);
        window_start_month = 2;
        window_start_year_offset = 0;
        window_end_month = 1;
        window_end_year_offset = 1;
    }

    void create_first_stages(bool) override
    {
        ++seasons_started;
        ARRAY<TEAM *, int16_t> teams;
        const DATABASE_TABLE *table = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; table && i < table->get_count(); ++i) {
            auto *team = dynamic_cast<TEAM *>(table->get_record(i));
            if (team && team->get_kind() == TEAM_BASE::first_team && team->get_division())
                teams.add(team);
        }
        const int32_t rounds = tst_rounds(teams.get_count());
        auto *settings = new LEAGUE_SETTINGS;
        settings->team_count = static_cast<int8_t>(teams.get_count());
        settings->home_side_mode = 0;
        settings->fixed_round_order = 1;
        QV_SHORT_DATE first = QV_SHORT_DATE(get_database()->get_current_date()).add_days(7);
        for (int32_t r = 0; r < rounds; ++r) {
            const bool moved = r + 1 == rounds && seasons_started == 1 && first_last_round;
            settings->add_match_date(new LEAGUE_DATE(
                moved ? *first_last_round : at(first.add_days(static_cast<int16_t>(7 * r)), 1500), nullptr, 1,
                -1));
        }
        set_stage_count(1);
        auto *stage = new LEAGUE_STAGE(0, teams, nullptr);
        stage->set_table_settings(settings);
        // Taking the stage lays out its fixtures.
        add_stage(stage, true);
    }
};

class OPEN_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t) override {}
};

bool with_league = true;

RULE_GROUP_SETTINGS *tst_get_settings()
{
    auto *settings = new RULE_GROUP_SETTINGS;
    settings->set_season_start(1, 2);
    if (with_league)
        settings->add_league_id(tst_league_id);
    return settings;
}

TRANSFER_RULES *tst_setup_transfer_rules()
{
    return new OPEN_TRANSFER_RULES;
}

void tst_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (with_league)
        group->get_comps().add(new TST_LEAGUE(group->get_nation()));
}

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

// The competition's results from 1 January 2002 to now: the test league's alone, where the
// national sides' friendlies and under-21 internationals are played beside it.
int32_t results_of(const ACTUAL_COMP *comp)
{
    const std::unique_ptr<FIXTURE_LIST> played(get_comp_manager()->collect_fixtures(
        at(day(1, 1, 2002), 0), get_database()->get_current_date(), true, comp, nullptr, false, -1, -1));
    int32_t count = 0;
    for (int32_t i = 0; played && i < played->get_count(); ++i)
        if (dynamic_cast<const RESULT *>(played->get(i)))
            ++count;
    return count;
}

// Every result played from 1 January 2002 to now with the statistics stored for it, one
// line each: the number, the sides, and each side's players by unique id with their
// goals, goals conceded and rating.
std::vector<std::string> stored_matches()
{
    std::vector<std::string> lines;
    const QV_DATE from = at(day(1, 1, 2002), 0);
    const QV_DATE to = get_database()->get_current_date();
    std::unique_ptr<FIXTURE_LIST> played(
        get_comp_manager()->collect_fixtures(from, to, true, nullptr, nullptr, false, -1, -1));
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    for (int32_t i = 0; played && i < played->get_count(); ++i) {
        const auto *result = dynamic_cast<const RESULT *>(played->get(i));
        if (!result)
            continue;
        const std::unique_ptr<MATCH_STATS> stats = read_result_match_stats(*result);
        if (!stats) {
            lines.push_back("none");
            continue;
        }
        std::string line = std::to_string(stats->get_match_number()) + " " +
                           std::to_string(stats->result.home_team->get_unique_id()) + "-" +
                           std::to_string(stats->result.away_team->get_unique_id());
        for (const MATCH_TEAM_STATS &side : stats->sides) {
            line += " |" + std::to_string(side.goals_for) + "-" + std::to_string(side.goals_against);
            for (const MATCH_PLAYER_STATS &player : side.players)
                if (player.person >= 0)
                    line += " " + std::to_string(persons->get_record(player.person)->get_unique_id()) + ":" +
                            std::to_string(player.goals) + "/" + std::to_string(player.goals_conceded) + "/" +
                            std::to_string(player.rating);
        }
        lines.push_back(line);
    }
    return lines;
}

const std::vector<HEADLESS_GAME::GROUP_CHOICE> tst_only = {{"TST", true, -1}};

// A club of the test association: a club abroad may keep a player or two of note, and no
// human may take it.
bool of_test_association(const TEAM &team)
{
    return team.get_nation() && team.get_nation()->is_playable();
}

class Headless : public testing::Test
{
protected:
    void SetUp() override
    {
        seasons_started = 0;
        with_league = true;
        first_last_round.reset();
        register_tst();
        ASSERT_TRUE(world.written);
    }

    // Every kernel takes the registrations with it when it goes.
    static void register_tst() { DYNLIB::register_table({"TST", tst_entry_points, 4}); }
    void TearDown() override { DYNLIB::release_registrations(); }

    std::string program() const { return world.program.string(); }
    fs::path saved(const char *name) const { return world.program / "data" / (std::string(name) + ".bw4"); }

    // Every first team plays in the running TST league, but keeps the division its world
    // gave it; a human takes only a team of a running league.
    static void open_to_humans(int32_t team_id)
    {
        auto *team = dynamic_cast<TEAM *>(get_database()->get_table(table_ids::teams)->find_by_id(team_id));
        ASSERT_NE(team, nullptr);
        team->set_division(tst_league());
        ASSERT_TRUE(ADD_MANAGER_EDIT_SESSION::can_take_team(team));
    }

    static ACTUAL_COMP *tst_league()
    {
        const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
        for (int32_t i = 0; comps && i < comps->get_count(); ++i)
            if (auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i)); comp && comp->get_unique_id() == tst_league_id)
                return comp;
        return nullptr;
    }

    // A TST game from 1 January 2002, run for the days and saved under the name; the
    // stand-in settles its fixtures by the rule, or with none the game's match day plays them.
    void make_game(uint32_t ticks, int32_t days, const char *name,
                   RESULT_RULE rule = STAND_IN_MATCH_DAY::higher_id_wins)
    {
        register_tst();
        HEADLESS_GAME driver(program(), ticks, rule);
        const QV_SHORT_DATE start = day(1, 1, 2002);
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        ASSERT_TRUE(driver.continue_days(days)) << driver.get_failure();
        ASSERT_TRUE(driver.save(name)) << driver.get_failure();
        seeds.push_back(driver.get_game().get_random_seed());
        played.push_back(get_matchday_manager()->get_played_count());
        const RANDOM_SEED &injuries = get_injury_manager()->get_random().get_seed();
        injury_seeds.emplace_back(injuries.first, injuries.second);
    }

    TINY_WORLD world;
    std::vector<uint32_t> seeds;
    // The fixtures the match day played in each game.
    std::vector<int32_t> played;
    // The injury process's generator on the last day of each game.
    std::vector<std::pair<uint32_t, uint32_t>> injury_seeds;
};

} // namespace

TEST_F(Headless, ATstGameRunsTenDaysAndSavesTheSameBytesAfterALoad)
{
    std::pair<uint32_t, uint32_t> next_pair;
    {
        HEADLESS_GAME driver(program());
        const QV_SHORT_DATE start = day(1, 1, 2002);
        MATCH_EVENT_HANDLER::reset_event_table();
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        // The new game read the commentary's texts in the world's language, English.
        EXPECT_EQ(MATCH_EVENT_HANDLER::get_loaded_language(), 8);
        ASSERT_NE(MATCH_EVENT_HANDLER::get_event_type(8142), nullptr);
        EXPECT_GT(MATCH_EVENT_HANDLER::get_event_type(8142)->texts.get_count(), 0);
        ASSERT_TRUE(driver.continue_days(10)) << driver.get_failure();
        // The game began at 09:00 on 1 January: the first mark from 11 January 09:00.
        EXPECT_EQ(get_database()->get_current_date().get_value(), at(day(11, 1, 2002), 1200).get_value());
        EXPECT_FALSE(driver.get_game().is_running());
        // The injury process made its history files' descriptor with the new game.
        ASSERT_NE(get_injury_manager(), nullptr);
        EXPECT_NE(get_injury_manager()->get_history_desc(), nullptr);
        ASSERT_TRUE(driver.save("first")) << driver.get_failure();
        // The first round was played on 8 January.
        EXPECT_GT(driver.get_settled_count(), 0);
        const RANDOM next;
        next_pair = {next.get_seed().first, next.get_seed().second};
    }
    register_tst();
    HEADLESS_GAME again(program());
    MATCH_EVENT_HANDLER::reset_event_table();
    ASSERT_TRUE(again.load("first")) << again.get_failure();
    EXPECT_EQ(MATCH_EVENT_HANDLER::get_loaded_language(), 8);
    EXPECT_GT(MATCH_EVENT_HANDLER::get_event_type(8142)->texts.get_count(), 0);
    EXPECT_EQ(get_database()->get_current_date().get_value(), at(day(11, 1, 2002), 1200).get_value());
    EXPECT_NE(get_injury_manager()->get_history_desc(), nullptr);
    ASSERT_TRUE(again.save("second")) << again.get_failure();
    const BYTES first = file_bytes(saved("first"));
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == file_bytes(saved("second")));
    // The loaded game's next fresh generator is the one the saved game would have made.
    const RANDOM next;
    EXPECT_EQ(std::make_pair(next.get_seed().first, next.get_seed().second), next_pair);
}

TEST_F(Headless, OneWorldAndOneTickStartGiveTheSameSavedGame)
{
    make_game(5000, 3, "a");
    make_game(5000, 3, "b");
    make_game(777000, 3, "c");
    ASSERT_EQ(seeds.size(), 3u);
    const BYTES a = file_bytes(saved("a"));
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a == file_bytes(saved("b")));
    EXPECT_EQ(seeds[0], seeds[1]);
    EXPECT_NE(seeds[0], seeds[2]);
    // The injury process draws from the game's seed, day by day.
    ASSERT_EQ(injury_seeds.size(), 3u);
    EXPECT_EQ(injury_seeds[0], injury_seeds[1]);
    EXPECT_NE(injury_seeds[0], injury_seeds[2]);
    EXPECT_NE(injury_seeds[0], std::make_pair(0u, 0u));
}

TEST_F(Headless, TwoRunsOfTheMatchDayFromOneTickStartSaveTheSameBytes)
{
    // Ten days take in the first round, on 8 January.
    make_game(5000, 10, "matchday_a", nullptr);
    make_game(5000, 10, "matchday_b", nullptr);
    ASSERT_EQ(played.size(), 2u);
    EXPECT_GT(played[0], 0);
    EXPECT_EQ(played[0], played[1]);
    const BYTES a = file_bytes(saved("matchday_a"));
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a == file_bytes(saved("matchday_b")));
}

// With a human in the TST league every fixture of it is played in full; the match day plays
// them on one thread and on four, and saves the same bytes either way, its stored matches
// (their injuries and cards among them) and every result applied in the fixtures' order.
TEST_F(Headless, TheMatchDaySavesTheSameBytesOnOneThreadAndOnFour)
{
    std::vector<BYTES> saves;
    std::vector<int32_t> stored;
    for (const int32_t threads : {1, 4}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        MATCH_WORKERS::set_thread_count(threads);
        register_tst();
        HEADLESS_GAME driver(program(), 5000, nullptr);
        const QV_SHORT_DATE start = day(1, 1, 2002);
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        ASSERT_EQ(driver.get_game().get_enable_match_engine(), 1);
        TEAM *his = nullptr;
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count() && !his; ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            if (team && team->get_kind() == TEAM_BASE::first_team && !team->is_national() && team->get_owner() &&
                of_test_association(*team) && team->get_players().get_count() >= 11)
                his = team;
        }
        ASSERT_NE(his, nullptr);
        open_to_humans(his->get_unique_id());
        ASSERT_TRUE(driver.add_human("Ada Quill", his->get_unique_id())) << driver.get_failure();
        const int32_t before = get_matchday_manager()->get_played_count();
        // The first round, on 8 January.
        ASSERT_TRUE(driver.continue_days(9)) << driver.get_failure();
        EXPECT_EQ(get_matchday_manager()->get_ahead_count(), 0);
        stored.push_back(get_matchday_manager()->get_played_count() - before);
        ASSERT_TRUE(driver.save("threads")) << driver.get_failure();
        saves.push_back(file_bytes(saved("threads")));
        ASSERT_FALSE(saves.back().empty());
    }
    MATCH_WORKERS::set_thread_count(MATCH_WORKERS::default_thread_count());
    ASSERT_EQ(saves.size(), 2u);
    // As many full matches as threads, so that they were played at once.
    EXPECT_GE(stored[0], 4);
    EXPECT_EQ(stored[0], stored[1]);
    EXPECT_TRUE(saves[0] == saves[1]);
}

// One fixed run, the game's own match day over six weeks of the TST season, saved: its
// bytes are pinned, so that a change meant only to make the game faster cannot move a
// draw or a stored field unnoticed.
TEST_F(Headless, AFixedRunOfTheMatchDaySavesThePinnedBytes)
{
    // A change that alters results on purpose takes the new figures from the failure
    // message and says in its commit why they moved.
    constexpr uint64_t pinned_hash = 0x64E6F9A376F909DCull;
    constexpr size_t pinned_size = 337009;

    make_game(5000, 42, "pinned", nullptr);
    ASSERT_EQ(played.size(), 1u);
    // The match day played its rounds (20 fixtures in this run).
    EXPECT_GE(played[0], 20);
    // The game's own bytes: the package's check, the last entry before the final end
    // marker, sums them and so moves with every one of them.
    BYTES bytes = file_bytes(saved("pinned"));
    ASSERT_FALSE(bytes.empty());
    BYTES check_entry = {2};
    for (const char c : std::string("package_check"))
        check_entry.insert(check_entry.end(), {static_cast<uint8_t>(c), 0});
    const auto check = std::find_end(bytes.begin(), bytes.end(), check_entry.begin(), check_entry.end());
    ASSERT_NE(check, bytes.end());
    bytes.erase(check, bytes.end() - 1);
    uint64_t hash = 0xCBF29CE484222325ull;
    for (const uint8_t byte : bytes) {
        hash ^= byte;
        hash *= 0x100000001B3ull;
    }
    char figures[64];
    std::snprintf(figures, sizeof(figures), "0x%016" PRIX64 "ull, %zu bytes", hash, bytes.size());
    EXPECT_TRUE(hash == pinned_hash && bytes.size() == pinned_size)
        << "The saved game is no longer the pinned run's: FNV-1a " << figures
        << ". If results are meant to change, set pinned_hash and pinned_size in this test to these figures "
           "and say in the commit why they moved; otherwise a draw, its order or a stored field has changed.";
}

// A player forced out by an injury and asked to reconsider keeps his plan, his answer and
// his retiring flag through a save and a load; the new game listed its season start days.
TEST_F(Headless, ARetirementPlanAndItsAnswerSurviveASavedGame)
{
    int32_t index = -1;
    uint32_t plan_date = 0;
    uint32_t answer_date = 0;
    uint8_t answer = 0;
    {
        HEADLESS_GAME driver(program());
        const QV_SHORT_DATE start = day(1, 1, 2002);
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        REGENERATION_MANAGER *manager = get_regeneration_manager();
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->get_enabled(), 1);
        EXPECT_GT(manager->get_season_start_days().get_count(), 0);
        EXPECT_GE(manager->get_next_season_start(), 0);
        EXPECT_GT(manager->get_census_row(REGENERATION_MANAGER::census_players).persons, 0);
        ASSERT_TRUE(driver.continue_days(1)) << driver.get_failure();
        const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
        PERSON *player = nullptr;
        for (int32_t i = 0; i < persons->get_count() && !player; ++i) {
            auto *person = dynamic_cast<PERSON *>(persons->get_record(i));
            if (PERSON::as_actual_player(person) && person->get_club_team())
                player = person;
        }
        ASSERT_NE(player, nullptr);
        index = player->get_index();
        manager->plan_injury_retirement(player, 60);
        answer = manager->ask_to_reconsider_retirement(player);
        ASSERT_LE(answer, 1);
        plan_date = manager->find_retirement_plan(player)->plan_date.get_value();
        answer_date = manager->find_reconsideration(player)->answer_date.get_value();
        ASSERT_TRUE(driver.save("retiring")) << driver.get_failure();
    }
    register_tst();
    HEADLESS_GAME again(program());
    ASSERT_TRUE(again.load("retiring")) << again.get_failure();
    auto *player = dynamic_cast<PERSON *>(get_database()->get_table(table_ids::persons)->get_record(index));
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->get_flags() & person_flags::retirement_announced);
    REGENERATION_MANAGER *manager = get_regeneration_manager();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->get_retirements().get_count(), 1);
    ASSERT_EQ(manager->get_reconsiderations().get_count(), 1);
    EXPECT_EQ(manager->find_retirement_plan(player)->plan_date.get_value(), plan_date);
    EXPECT_EQ(manager->find_reconsideration(player)->answer_date.get_value(), answer_date);
    EXPECT_EQ(manager->find_reconsideration(player)->answer, answer);
    EXPECT_GT(manager->get_season_start_days().get_count(), 0);
}

TEST_F(Headless, ATestSeasonCompletesItsLeagueAndRollsIntoTheNext)
{
    HEADLESS_GAME driver(program());
    const QV_SHORT_DATE start = day(1, 1, 2002);
    ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
    ACTUAL_COMP *league = tst_league();
    ASSERT_NE(league, nullptr);
    auto *stage = dynamic_cast<LEAGUE_STAGE *>(league->get_stage(0));
    ASSERT_NE(stage, nullptr);
    const int32_t teams = stage->get_team_count();
    ASSERT_GE(teams, 2);
    EXPECT_EQ(seasons_started, 1);

    // Every round is played, one a week from the week after the start.
    ASSERT_TRUE(driver.continue_days(7 * tst_rounds(teams) + 2)) << driver.get_failure();
    EXPECT_EQ(results_of(league), teams * (teams - 1));
    EXPECT_EQ(league->is_complete_flag(), 1);
    // The higher unique id always wins 1-0: the table runs from the highest id down.
    for (int32_t r = 0; r < teams; ++r) {
        const LEAGUE_TEAM *row = stage->get_row(r);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->overall.played, 2 * (teams - 1));
        EXPECT_EQ(row->overall.won, 2 * (teams - 1 - r)) << r;
        if (r > 0) {
            EXPECT_LT(row->team->get_unique_id(), stage->get_row(r - 1)->team->get_unique_id());
        }
    }
    EXPECT_NE(driver.describe().find(" complete id " + std::to_string(league->get_unique_id()) +
                                     "\n  stage 0 league finished\n"),
              std::string::npos)
        << driver.describe();

    // The first season runs to the season start of the next year, 1 March 2003, and the
    // league starts again then.
    const uint16_t year = league->get_season_year();
    ASSERT_TRUE(driver.continue_days(QV_SHORT_DATE(day(28, 2, 2003)).get_days_since(get_database()->get_current_date())))
        << driver.get_failure();
    EXPECT_EQ(seasons_started, 1);
    ASSERT_TRUE(driver.continue_days(2)) << driver.get_failure();
    EXPECT_EQ(seasons_started, 2);
    EXPECT_EQ(league->is_complete_flag(), 0);
    EXPECT_EQ(league->get_season_year(), year + 1);
    auto *next = dynamic_cast<LEAGUE_STAGE *>(league->get_stage(0));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->get_row(0)->overall.played, 0);
}

// The season's last round kicks off at 19:00 on the evening before the roll: one step of
// the clock runs from the 18:00 stop over the round into the next day's roll. The season
// report still has the round's results in the final table it writes.
TEST_F(Headless, TheSeasonReportHasTheRoundPlayedTheEveningBeforeTheRoll)
{
    first_last_round = at(day(28, 2, 2003), 1900);
    HEADLESS_GAME driver(program());
    SEASON_REPORT report((world.program / "reports").string());
    driver.set_season_report(&report);
    const QV_SHORT_DATE start = day(1, 1, 2002);
    ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
    auto *stage = dynamic_cast<LEAGUE_STAGE *>(tst_league()->get_stage(0));
    ASSERT_NE(stage, nullptr);
    const int32_t teams = stage->get_team_count();
    ASSERT_GE(teams, 2);

    // The morning of the round: every other round played. The driver's passes come at the
    // 6-hour stops, the last of the day at 18:00.
    ASSERT_TRUE(driver.continue_days(
        QV_SHORT_DATE(day(28, 2, 2003)).get_days_since(get_database()->get_current_date())))
        << driver.get_failure();
    EXPECT_EQ(results_of(tst_league()), teams * (teams - 1) - teams / 2);
    EXPECT_EQ(seasons_started, 1);
    ASSERT_TRUE(driver.continue_days(2)) << driver.get_failure();
    EXPECT_EQ(seasons_started, 2);
    EXPECT_EQ(results_of(tst_league()), teams * (teams - 1));

    ASSERT_EQ(report.get_written().size(), 1u) << report.get_failure();
    std::ifstream in(report.get_written()[0], std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("    matches " + std::to_string(teams * (teams - 1)) + ","), std::string::npos)
        << text;
    EXPECT_EQ(text.find("bookkeeping fault"), std::string::npos) << text;
}

// Under the quick rule every fixture is played through the match engine's quick
// simulation: each result carries the match's own statistics, the league completes and
// rolls, and one world and one tick start give the same matches again.
TEST_F(Headless, ATestSeasonPlayedThroughTheQuickSimulationCompletesRollsAndReplays)
{
    constexpr int32_t first_weeks = 36;
    std::vector<std::string> early;
    {
        HEADLESS_GAME driver(program(), HEADLESS_GAME::default_start_ticks, STAND_IN_MATCH_DAY::quick_simulation);
        const QV_SHORT_DATE start = day(1, 1, 2002);
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        ACTUAL_COMP *league = tst_league();
        ASSERT_NE(league, nullptr);
        auto *stage = dynamic_cast<LEAGUE_STAGE *>(league->get_stage(0));
        ASSERT_NE(stage, nullptr);
        const int32_t teams = stage->get_team_count();
        ASSERT_TRUE(driver.continue_days(first_weeks)) << driver.get_failure();
        early = stored_matches();
        ASSERT_TRUE(driver.continue_days(7 * tst_rounds(teams) + 2 - first_weeks)) << driver.get_failure();
        EXPECT_EQ(results_of(league), teams * (teams - 1));
        ASSERT_NE(driver.get_match_day(), nullptr);
        // Every match through the engine, the league's and the national sides'.
        EXPECT_EQ(driver.get_match_day()->get_engine_count(), driver.get_settled_count());
        EXPECT_EQ(league->is_complete_flag(), 1);

        // The league's results: the national sides beside it field no squads in this world.
        std::unique_ptr<FIXTURE_LIST> results(get_comp_manager()->collect_fixtures(
            at(day(1, 1, 2002), 0), get_database()->get_current_date(), true, league, nullptr, false, -1, -1));
        ASSERT_TRUE(results);
        int32_t goals = 0;
        int32_t counted = 0;
        for (int32_t i = 0; i < results->get_count(); ++i) {
            const auto *result = dynamic_cast<const RESULT *>(results->get(i));
            if (!result)
                continue;
            ++counted;
            const std::unique_ptr<MATCH_STATS> stats = read_result_match_stats(*result);
            ASSERT_TRUE(stats) << result->stats_key;
            EXPECT_EQ(stats->full_match, 0);
            EXPECT_NE(stats->man_of_the_match, -1);
            EXPECT_NE(result->home.outcome, outcomes::undecided);
            EXPECT_EQ(stats->sides[0].goals_for, result->home.goals);
            EXPECT_EQ(stats->sides[1].goals_for, result->away.goals);
            EXPECT_GE(stats->sides[0].throw_ins, 25);
            goals += result->home.goals + result->away.goals;
        }
        EXPECT_EQ(counted, teams * (teams - 1));
        int32_t table_goals = 0;
        for (int32_t r = 0; r < teams; ++r) {
            EXPECT_EQ(stage->get_row(r)->overall.played, 2 * (teams - 1)) << r;
            table_goals += stage->get_row(r)->overall.goals_for;
        }
        EXPECT_EQ(table_goals, goals);

        // The league starts its next season on 1 March 2003.
        ASSERT_TRUE(driver.continue_days(
            QV_SHORT_DATE(day(2, 3, 2003)).get_days_since(get_database()->get_current_date())))
            << driver.get_failure();
        EXPECT_EQ(league->is_complete_flag(), 0);
        EXPECT_EQ(league->get_season_year(), 2003);
    }
    DYNLIB::release_registrations();
    register_tst();
    HEADLESS_GAME again(program(), HEADLESS_GAME::default_start_ticks, STAND_IN_MATCH_DAY::quick_simulation);
    const QV_SHORT_DATE start = day(1, 1, 2002);
    ASSERT_TRUE(again.create_new_game(tst_only, &start)) << again.get_failure();
    ASSERT_TRUE(again.continue_days(first_weeks)) << again.get_failure();
    EXPECT_GT(early.size(), 2u);
    EXPECT_EQ(stored_matches(), early);
}

TEST_F(Headless, TheDescriptionPrintsNamesInUtf8)
{
    HEADLESS_GAME driver(program());
    const QV_SHORT_DATE start = day(1, 1, 2002);
    ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
    ACTUAL_COMP *league = tst_league();
    ASSERT_NE(league, nullptr);
    // The game keeps its texts in Windows-1252.
    league->set_long_name(RAW_STRING("Premi\xE8re Division"));
    EXPECT_NE(driver.describe().find("competition Premi\xC3\xA8re Division season"), std::string::npos)
        << driver.describe();
}

// The edit scripts and the driver's options name clubs and players by unique id: the
// description gives them, each side with its reputation, and the players of a human's club.
TEST_F(Headless, TheDescriptionNamesSidesAndAHumansPlayersByUniqueId)
{
    register_tst();
    HEADLESS_GAME driver(program());
    const QV_SHORT_DATE start = day(1, 1, 2002);
    ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
    ACTUAL_COMP *league = tst_league();
    ASSERT_NE(league, nullptr);
    auto *stage = dynamic_cast<LEAGUE_STAGE *>(league->get_stage(0));
    ASSERT_NE(stage, nullptr);
    ASSERT_GT(stage->get_team_count(), 0);
    const TEAM *row = stage->get_row(0)->team;
    TEAM *team = nullptr;
    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count() && !team; ++i)
        if (auto *each = dynamic_cast<TEAM *>(teams->get_record(i)); each && each->get_kind() == TEAM_BASE::first_team &&
                                                                      !each->is_national() && each->get_owner() &&
                                                                      each->get_players().get_count() > 0)
            team = each;
    ASSERT_NE(team, nullptr);
    open_to_humans(team->get_unique_id());
    ASSERT_TRUE(driver.add_human("Ada Quill", team->get_unique_id())) << driver.get_failure();
    const std::string text = driver.describe();
    EXPECT_NE(text.find(" id " + std::to_string(league->get_unique_id()) + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" id " + std::to_string(row->get_unique_id()) + " reputation " +
                        std::to_string(row->get_reputation()) + "\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("human Ada Quill manages " + team_name(team) + " id " + std::to_string(team->get_unique_id()) +
                        "\n"),
              std::string::npos)
        << text;
    const size_t players = text.find("\n  player ");
    ASSERT_NE(players, std::string::npos) << text;
    for (int32_t p = 0; p < team->get_players().get_count(); ++p)
        EXPECT_NE(text.find(" id " + std::to_string(team->get_players().get(p).get()->get_unique_id()) + "\n", players),
                  std::string::npos)
            << p << "\n"
            << text;
}

// A human's first ten days, the driver watching his matches or not, the game's "Enable
// match engine" on (the match day plays his match in full) or off (quickly).
class HeadlessWatch : public Headless
{
protected:
    struct CASE
    {
        bool watch;
        bool engine;
    };
    void play_his_matches(std::initializer_list<CASE> cases);
};

// Watching, the driver's window plays its human's match live: the match day opens its
// session when game time runs, the window answers its steps to the end, and the match file
// written from the watched match goes into the saved game. Without, the match day plays it:
// quickly with the match engine off, leaving no stored match, or else in full, its stored
// match going into the saved game as well. The watching case keeps the engine off, so that
// only the watched match is played in full.
TEST_F(HeadlessWatch, AWatchingDriverPlaysItsHumansMatchLiveAndSavesItsMatchFile)
{
    play_his_matches({{false, false}, {true, false}});
}

TEST_F(HeadlessWatch, WithTheMatchEngineOnHisUnwatchedMatchIsPlayedInFullAndSavedWithTheGame)
{
    play_his_matches({{false, true}});
}

void HeadlessWatch::play_his_matches(std::initializer_list<CASE> cases)
{
    // The name a side's stored match goes by, as the saved game lists it (two bytes a
    // letter, low byte first).
    const auto listed = [](const std::string &name) {
        BYTES bytes;
        for (const char letter : name) {
            bytes.push_back(letter);
            bytes.push_back(0);
        }
        return bytes;
    };
    for (const auto &[watch, engine] : cases) {
        SCOPED_TRACE(testing::Message() << "watching " << watch << ", match engine " << engine);
        register_tst();
        HEADLESS_GAME driver(program(), HEADLESS_GAME::default_start_ticks, nullptr);
        driver.set_watch_matches(watch);
        const QV_SHORT_DATE start = day(1, 1, 2002);
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        EXPECT_EQ(driver.get_game().get_enable_match_screen(), watch ? 1 : 0);
        // A new game plays with the engine on; the quick case turns it off.
        EXPECT_EQ(driver.get_game().get_enable_match_engine(), 1);
        driver.get_game().set_enable_match_engine(engine ? 1 : 0);
        TEAM *his = nullptr;
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count() && !his; ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            if (team && team->get_kind() == TEAM_BASE::first_team && !team->is_national() && team->get_owner() &&
                of_test_association(*team) && team->get_players().get_count() >= 11)
                his = team;
        }
        ASSERT_NE(his, nullptr);
        open_to_humans(his->get_unique_id());
        ASSERT_TRUE(driver.add_human("Ada Quill", his->get_unique_id())) << driver.get_failure();
        const fs::path temporary(FOLDER(FOLDER::temporary_folder).get_path());
        const std::string id = std::to_string(his->get_unique_id());
        const auto his_match_files = [&] {
            std::vector<std::string> found;
            std::error_code error;
            for (const fs::directory_entry &entry : fs::directory_iterator(temporary, error)) {
                const std::string name = entry.path().filename().string();
                if (entry.path().extension() == ".pkm" && name.find('-') != std::string::npos &&
                    (name.rfind(id, 0) == 0 || name.find(id + "-") != std::string::npos))
                    found.push_back(entry.path().stem().string());
            }
            return found;
        };
        // The stored matches, "match_<number>", of every fixture played in full.
        const auto stored_match_files = [&] {
            std::vector<std::string> found;
            std::error_code error;
            for (const fs::directory_entry &entry : fs::directory_iterator(temporary, error))
                if (entry.path().extension() == ".pkm" && entry.path().stem().string().rfind("match_", 0) == 0)
                    found.push_back(entry.path().stem().string());
            return found;
        };
        // The snapshots of the matches' kick-offs, "<home> v <away> <seed>", in "matches".
        const fs::path snapshots = fs::path(FOLDER(FOLDER::program_folder).get_path()) / "matches";
        const auto snapshot_count = [&] {
            int32_t count = 0;
            std::error_code error;
            for (const fs::directory_entry &entry : fs::directory_iterator(snapshots, error))
                count += entry.path().extension() == ".pkm" && entry.path().stem().string().find(" v ") !=
                                                                   std::string::npos;
            return count;
        };
        for (const std::string &stale : his_match_files())
            fs::remove(temporary / (stale + ".pkm"));
        for (const std::string &stale : stored_match_files())
            fs::remove(temporary / (stale + ".pkm"));
        std::error_code cleared;
        fs::remove_all(snapshots, cleared);

        const int32_t played = get_matchday_manager()->get_played_count();
        ASSERT_TRUE(driver.continue_days(10)) << "watching " << watch << ": " << driver.get_failure();
        EXPECT_GT(get_matchday_manager()->get_played_count(), played);
        const MATCH_SERVER_GAME *server = get_match_server_game();
        ASSERT_NE(server, nullptr);
        EXPECT_EQ(server->get_session_count(), 0);
        const std::vector<std::string> stored = stored_match_files();
        if (!watch) {
            EXPECT_EQ(driver.get_watched_steps(), 0);
            if (!engine) {
                EXPECT_TRUE(stored.empty()) << stored.size();
                EXPECT_EQ(snapshot_count(), 0);
                continue;
            }
            EXPECT_GT(snapshot_count(), 0);
            // His side's match is played in full by the match day itself.
            ASSERT_FALSE(stored.empty());
            ASSERT_TRUE(driver.save("played")) << driver.get_failure();
            const BYTES saved_game = file_bytes(saved("played"));
            for (const std::string &file : stored) {
                const BYTES name = listed(file);
                EXPECT_NE(std::search(saved_game.begin(), saved_game.end(), name.begin(), name.end()),
                          saved_game.end())
                    << file;
            }
            continue;
        }
        EXPECT_GT(driver.get_watched_steps(), 50);
        EXPECT_GT(snapshot_count(), 0);
        const std::vector<std::string> files = his_match_files();
        ASSERT_FALSE(files.empty());
        ASSERT_TRUE(driver.save("watched")) << driver.get_failure();
        const BYTES saved_game = file_bytes(saved("watched"));
        const BYTES name = listed(files[0]);
        EXPECT_NE(std::search(saved_game.begin(), saved_game.end(), name.begin(), name.end()), saved_game.end())
            << files[0];
    }
}

// A game saved before his match, loaded by a driver of its own, plays the match he
// watches to the same bytes each time: the live match's seed comes from the game's seed
// and the day, never the clock.
TEST_F(HeadlessWatch, ASavedGamePlaysTheMatchHeWatchesToTheSameBytes)
{
    std::string id;
    {
        register_tst();
        HEADLESS_GAME driver(program(), HEADLESS_GAME::default_start_ticks, nullptr);
        driver.set_watch_matches(true);
        const QV_SHORT_DATE start = day(1, 1, 2002);
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        // Only the watched match is played in full.
        driver.get_game().set_enable_match_engine(0);
        TEAM *his = nullptr;
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count() && !his; ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            if (team && team->get_kind() == TEAM_BASE::first_team && !team->is_national() &&
                team->get_owner() && of_test_association(*team) && team->get_players().get_count() >= 11)
                his = team;
        }
        ASSERT_NE(his, nullptr);
        open_to_humans(his->get_unique_id());
        ASSERT_TRUE(driver.add_human("Ada Quill", his->get_unique_id())) << driver.get_failure();
        id = std::to_string(his->get_unique_id());
        ASSERT_TRUE(driver.save("before_watching")) << driver.get_failure();
    }
    // The match files of his side's fixtures, "<home id><away id>-<kinds>", by name.
    std::map<std::string, BYTES> plays[2];
    for (std::map<std::string, BYTES> &play : plays) {
        register_tst();
        HEADLESS_GAME driver(program(), HEADLESS_GAME::default_start_ticks, nullptr);
        driver.set_watch_matches(true);
        ASSERT_TRUE(driver.load("before_watching")) << driver.get_failure();
        const fs::path temporary(FOLDER(FOLDER::temporary_folder).get_path());
        const auto his_match_files = [&] {
            std::vector<fs::path> found;
            std::error_code error;
            for (const fs::directory_entry &entry : fs::directory_iterator(temporary, error)) {
                const std::string name = entry.path().filename().string();
                if (entry.path().extension() == ".pkm" && name.find('-') != std::string::npos &&
                    (name.rfind(id, 0) == 0 || name.find(id + "-") != std::string::npos))
                    found.push_back(entry.path());
            }
            return found;
        };
        for (const fs::path &stale : his_match_files())
            fs::remove(stale);
        ASSERT_TRUE(driver.continue_days(10)) << driver.get_failure();
        EXPECT_GT(driver.get_watched_steps(), 50);
        for (const fs::path &file : his_match_files())
            play[file.filename().string()] = file_bytes(file);
    }
    EXPECT_FALSE(plays[0].empty());
    EXPECT_TRUE(plays[0] == plays[1]);
}

TEST_F(Headless, ATstGameSavedAndLoadedReadsItsStoredMatchesBack)
{
    std::vector<std::string> before;
    {
        HEADLESS_GAME driver(program());
        const QV_SHORT_DATE start = day(1, 1, 2002);
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        // The league's sides come from nations the game does not model, which keep only a
        // player or two of note, let go here: each signs a squad of its own size, from a
        // full eleven and a bench down to four men.
        auto *stage = dynamic_cast<LEAGUE_STAGE *>(tst_league()->get_stage(0));
        ASSERT_NE(stage, nullptr);
        const int32_t squad_sizes[] = {14, 11, 4, 12};
        for (int32_t r = 0; r < stage->get_team_count(); ++r) {
            auto *team = dynamic_cast<TEAM *>(stage->get_row(r)->team);
            ASSERT_NE(team, nullptr);
            team->release_all_players();
            ASSERT_EQ(team->get_players().get_count(), 0);
            for (int32_t n = 0; n < squad_sizes[r % 4]; ++n) {
                auto *player = new ACTUAL_PLAYER;
                ASSERT_TRUE(get_database()->add_person(player));
                ASSERT_TRUE(team->get_club()->add_person(player, job_codes::player, team, nullptr, 255));
            }
        }
        ASSERT_TRUE(driver.continue_days(10)) << driver.get_failure();
        ASSERT_GT(driver.get_settled_count(), 0);

        // Each result names its own match: the sides' first elevens from their squads, the
        // winner (the higher unique id, 1-0) rated 7 with its last man the scorer, the
        // loser rated 5 with its keeper beaten once, all as a quick-simulated match.
        const QV_DATE from = at(day(1, 1, 2002), 0);
        std::unique_ptr<FIXTURE_LIST> played(get_comp_manager()->collect_fixtures(
            from, get_database()->get_current_date(), true, nullptr, nullptr, false, -1, -1));
        ASSERT_TRUE(played);
        int32_t results = 0;
        for (int32_t i = 0; i < played->get_count(); ++i) {
            const auto *result = dynamic_cast<const RESULT *>(played->get(i));
            if (!result)
                continue;
            ++results;
            const std::unique_ptr<MATCH_STATS> stats = read_result_match_stats(*result);
            ASSERT_TRUE(stats) << result->stats_key;
            EXPECT_EQ(stats->get_match_number(), result->stats_key);
            EXPECT_EQ(stats->result.home_team, result->home_team);
            EXPECT_EQ(stats->result.away_team, result->away_team);
            EXPECT_EQ(stats->full_match, 0);
            const bool home_won = result->home_team->get_unique_id() > result->away_team->get_unique_id();
            TEAM_BASE *const sides[2] = {result->home_team, result->away_team};
            for (int32_t s = 0; s < 2; ++s) {
                const MATCH_TEAM_STATS &side = stats->sides[s];
                const bool won = (s == 0) == home_won;
                EXPECT_EQ(side.goals_for, won ? 1 : 0);
                EXPECT_EQ(side.goals_against, won ? 0 : 1);
                // The generated players the side was topped up with before the match
                // take no part in the stand-in's statistics, nor does a player of its
                // squad whose club team is another club's (out on loan).
                auto &entries = dynamic_cast<TEAM *>(sides[s])->get_players();
                std::vector<PLAYER *> squad;
                for (int32_t e = 0; e < entries.get_count(); ++e)
                    if (PLAYER *player = entries.get(e).get(); player && !player->is_virtual() &&
                        (!player->get_club_team() || player->get_club_team()->get_owner() == sides[s]->get_owner()))
                        squad.push_back(player);
                const int32_t eleven = std::min<int32_t>(static_cast<int32_t>(squad.size()), 11);
                ASSERT_GT(eleven, 0);
                for (int32_t p = 0; p < MATCH_TEAM_STATS::player_count; ++p) {
                    const MATCH_PLAYER_STATS &player = side.players[p];
                    if (p >= eleven) {
                        EXPECT_EQ(player.person, -1) << p;
                        continue;
                    }
                    EXPECT_EQ(player.person, squad[static_cast<size_t>(p)]->get_index()) << p;
                    EXPECT_EQ(player.rating, won ? 7 : 5);
                    EXPECT_EQ(player.goals, won && p == eleven - 1 ? 1 : 0);
                    EXPECT_EQ(player.goals_conceded, !won && p == 0 ? 1 : 0);
                }
            }
        }
        EXPECT_EQ(results, driver.get_settled_count());
        before = stored_matches();
        ASSERT_TRUE(driver.save("stored")) << driver.get_failure();
    }
    register_tst();
    HEADLESS_GAME again(program());
    ASSERT_TRUE(again.load("stored")) << again.get_failure();
    EXPECT_EQ(stored_matches(), before);
    EXPECT_EQ(std::count(before.begin(), before.end(), "none"), 0);
}

// Every side's generated players in squad order, one line per side that has any: the
// side's unique id, then each player's unique id and position code.
std::vector<std::string> generated_players()
{
    std::vector<std::string> lines;
    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; teams && i < teams->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        if (!team)
            continue;
        std::string line;
        for (int32_t p = 0; p < team->get_players().get_count(); ++p)
            if (const auto *filler = dynamic_cast<const VIRTUAL_PLAYER *>(team->get_players().get(p).get()))
                line += " " + std::to_string(filler->get_unique_id()) + ":" +
                        std::to_string(filler->get_position_code());
        if (!line.empty())
            lines.push_back(std::to_string(team->get_unique_id()) + line);
    }
    return lines;
}

TEST_F(Headless, SidesGetGeneratedPlayersBeforeTheirFixturesAndASaveKeepsThem)
{
    std::vector<std::string> before;
    {
        HEADLESS_GAME driver(program());
        const QV_SHORT_DATE start = day(1, 1, 2002);
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        // No side has generated players until it plays.
        EXPECT_TRUE(generated_players().empty());
        // Day by day to the first day with matches, and no further: January's window is
        // open, and a club that sells players after its match holds fewer than it was
        // topped up to.
        for (int32_t d = 0; d < 10 && driver.get_settled_count() == 0; ++d)
            ASSERT_TRUE(driver.continue_days(1)) << driver.get_failure();
        ASSERT_GT(driver.get_settled_count(), 0);

        // Every side that played the first round was filled to a squad of 22 by position,
        // its real players who could play that day counted first: a side with none has two
        // in each group and four centre defenders, centre midfielders and attackers. They
        // are 19 in a running division and 17 to 30 outside one, and none stands down on the
        // day he plays. Injured and suspended players count for nothing on the day but stay
        // in the squad, so a side short of players never holds more generated players in a
        // group than a side with none of its own.
        std::unique_ptr<FIXTURE_LIST> played(get_comp_manager()->collect_fixtures(
            at(day(1, 1, 2002), 0), get_database()->get_current_date(), true, nullptr, nullptr, false, -1, -1));
        ASSERT_TRUE(played);
        const std::vector<int32_t> full_squad = {0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 4, 2, 0, 2, 4, 2, 4};
        int32_t sides = 0;
        int32_t without_players = 0;
        int32_t short_of_players = 0;
        for (int32_t i = 0; i < played->get_count(); ++i) {
            for (TEAM_BASE *side : {played->get(i)->home_team, played->get(i)->away_team}) {
                auto *team = dynamic_cast<TEAM *>(side);
                ASSERT_NE(team, nullptr);
                const bool running = team->get_division() && team->get_division()->is_active(true);
                std::vector<int32_t> counts(17, 0);
                int32_t real = 0;
                for (int32_t p = 0; p < team->get_players().get_count(); ++p) {
                    const PLAYER *player = team->get_players().get(p).get();
                    ASSERT_NE(player, nullptr);
                    const auto *filler = dynamic_cast<const VIRTUAL_PLAYER *>(player);
                    if (!filler) {
                        ++real;
                        continue;
                    }
                    EXPECT_EQ(filler->get_position_code() & 0xE0, running ? 0x20 : 0) << team->get_unique_id();
                    const int32_t born = filler->get_date_of_birth().get_year();
                    if (running) {
                        EXPECT_EQ(born, 2001 - 19);
                    } else {
                        EXPECT_GE(born, 2001 - 30);
                        EXPECT_LE(born, 2001 - 17);
                    }
                    ++counts[filler->get_position_code() & 0x1F];
                }
                EXPECT_GE(team->get_players().get_count(), 22) << team->get_unique_id();
                if (real == 0) {
                    EXPECT_EQ(counts, full_squad) << team->get_unique_id();
                    ++without_players;
                } else if (real < 22) {
                    for (size_t code = 0; code < counts.size(); ++code)
                        EXPECT_LE(counts[code], full_squad[code]) << team->get_unique_id() << " " << code;
                    ++short_of_players;
                }
                ++sides;
            }
        }
        EXPECT_EQ(sides, 2 * driver.get_settled_count());
        EXPECT_GT(without_players, 0);
        EXPECT_GT(short_of_players, 0);
        before = generated_players();
        ASSERT_TRUE(driver.save("topped_up")) << driver.get_failure();
    }
    register_tst();
    HEADLESS_GAME again(program());
    ASSERT_TRUE(again.load("topped_up")) << again.get_failure();
    EXPECT_EQ(generated_players(), before);
    ASSERT_TRUE(again.save("topped_up_again")) << again.get_failure();
    const BYTES first = file_bytes(saved("topped_up"));
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == file_bytes(saved("topped_up_again")));
}

TEST_F(Headless, ALoadedGameSettlesByReputationAsTheGameThatWasSaved)
{
    std::vector<std::string> played_on;
    {
        HEADLESS_GAME driver(program(), 3000, STAND_IN_MATCH_DAY::reputation_wins);
        const QV_SHORT_DATE start = day(1, 1, 2002);
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        ASSERT_TRUE(driver.continue_days(10)) << driver.get_failure();
        ASSERT_TRUE(driver.save("halfway")) << driver.get_failure();
        // A later save of the game may take the name again: the test loads a copy.
        fs::copy_file(saved("halfway"), saved("kept"));
        ASSERT_TRUE(driver.continue_days(30)) << driver.get_failure();
        played_on = stored_matches();
    }
    // Not every match goes 1-0: the scores are the rule's own.
    const auto one_nil = [](const std::string &line) { return line.find(" |1-0") != std::string::npos; };
    EXPECT_LT(std::count_if(played_on.begin(), played_on.end(), one_nil),
              static_cast<long>(played_on.size()));
    ASSERT_GT(played_on.size(), 6u);

    // The loaded game runs in another tick count: only saved facts decide the scores.
    register_tst();
    HEADLESS_GAME again(program(), 91000, STAND_IN_MATCH_DAY::reputation_wins);
    ASSERT_TRUE(again.load("kept")) << again.get_failure();
    ASSERT_TRUE(again.continue_days(30)) << again.get_failure();
    EXPECT_EQ(stored_matches(), played_on);
}

TEST_F(Headless, AGameLoadedBesideOtherTrainingFilesPlaysOnAsTheUnbrokenRun)
{
    {
        HEADLESS_GAME driver(program());
        const QV_SHORT_DATE start = day(1, 1, 2002);
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        ASSERT_TRUE(driver.continue_days(10)) << driver.get_failure();
        ASSERT_TRUE(driver.save("halfway")) << driver.get_failure();
        fs::copy_file(saved("halfway"), saved("kept"));
        ASSERT_TRUE(driver.continue_days(20)) << driver.get_failure();
        ASSERT_TRUE(driver.save("unbroken")) << driver.get_failure();
    }
    // The game is loaded by a program whose training folder holds a week and an activity
    // the game never had.
    const fs::path training = world.program / "training";
    fs::create_directories(training);
    const std::string categories = "Fitness=7\r\nBall control=0\r\nMovement=0\r\nteam work=0\r\nSet pieces=0\r\n"
                                   "Shot stopping=0\r\nTactics=0\r\nShooting=0\r\nReflexes=0\r\n";
    std::ofstream(training / "sprints.tat", std::ios::binary)
        << "version=1\r\ntype=team\r\ndisplay_name=Sprints\r\ndescription=Short runs\r\n" << categories;
    std::ofstream(training / "own_week.tsc", std::ios::binary)
        << "version=2\r\nid=77\r\ndisplay_name=Own week\r\ndescription=A user's week\r\ncount=0\r\n";
    register_tst();
    HEADLESS_GAME again(program());
    ASSERT_TRUE(again.load("kept")) << again.get_failure();
    ASSERT_TRUE(again.continue_days(20)) << again.get_failure();
    ASSERT_TRUE(again.save("loaded")) << again.get_failure();
    const BYTES unbroken = file_bytes(saved("unbroken"));
    ASSERT_FALSE(unbroken.empty());
    EXPECT_TRUE(unbroken == file_bytes(saved("loaded")));
}

TEST_F(Headless, ASecondGameInOneProcessStartsAsAFreshOne)
{
    // What a new game hands out from the state the program keeps between games: its next
    // tournament fixture block, then a few scouting draws. The game takes a block and draws
    // before it ends, as a season would.
    const auto first_draws = [this] {
        register_tst();
        HEADLESS_GAME driver(program(), 5000);
        const QV_SHORT_DATE start = day(1, 1, 2002);
        EXPECT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        std::vector<int32_t> draws = {take_next_fixture_block_id()};
        for (int32_t n = 0; n < 4; ++n)
            draws.push_back(get_scouting_random().get_number(100000));
        return draws;
    };
    const std::vector<int32_t> first = first_draws();
    EXPECT_EQ(first.front(), 0);
    EXPECT_EQ(first_draws(), first);
}

TEST_F(Headless, AWorldWithoutPlayableGroupsStartsOnTheFirstOfJanuary2002WithoutCompetitions)
{
    DYNLIB::release_registrations();
    {
        HEADLESS_GAME driver(program());
        ASSERT_TRUE(driver.create_new_game({}, nullptr)) << driver.get_failure();
        EXPECT_EQ(QV_SHORT_DATE(get_database()->get_current_date()).get_value(), day(1, 1, 2002).get_value());
        EXPECT_EQ(driver.get_game().get_start_choice(), 255);
        EXPECT_EQ(driver.describe().find("\ncompetition "), std::string::npos) << driver.describe();
    }
    // A group the world does not offer is refused by name.
    HEADLESS_GAME other(program());
    EXPECT_FALSE(other.create_new_game(tst_only, nullptr));
    EXPECT_NE(other.get_failure().find("\"TST\""), std::string::npos);
}

TEST_F(Headless, TheAutomaticSetUpMakesTheGameAndLeavesNoFileBehind)
{
    HEADLESS_GAME::AUTO_SETUP setup;
    setup.foreground = "TST";
    {
        HEADLESS_GAME driver(program());
        ASSERT_TRUE(driver.create_by_auto_setup(setup)) << driver.get_failure();
        EXPECT_TRUE(driver.get_game().is_game_in_progress());
        EXPECT_EQ(driver.get_game().get_auto_save(), 0);
        EXPECT_EQ(driver.get_game().get_enable_match_engine(), 0);
        EXPECT_NE(tst_league(), nullptr);
        EXPECT_FALSE(fs::exists(world.program / "data" / "auto_setup.cfg"));
    }

    // A foreground list that names nothing playable fails with the game's own text.
    register_tst();
    HEADLESS_GAME none(program());
    setup.foreground = "NOWHERE";
    EXPECT_FALSE(none.create_by_auto_setup(setup));
    EXPECT_NE(none.get_failure().find("The auto setup process has failed"), std::string::npos);
}

TEST_F(Headless, LoadingAMissingFileFailsWithinItsBound)
{
    {
        HEADLESS_GAME driver(program());
        driver.limits.passes_per_command = 50;
        EXPECT_FALSE(driver.load("missing"));
        EXPECT_NE(driver.get_failure().find("Load Failed"), std::string::npos) << driver.get_failure();
        EXPECT_LE(driver.get_passes(), 50);
        EXPECT_FALSE(driver.continue_days(1));
        // A name longer than a file name keeps would name another file.
        EXPECT_FALSE(driver.load("a_name_of_twenty_eight_chars"));
        EXPECT_NE(driver.get_failure().find("is longer than 26 characters"), std::string::npos)
            << driver.get_failure();
    }

#ifdef BW4_HEADLESS_PROGRAM
    // The command says so and ends with a failing status.
    const std::string command = std::string(BW4_HEADLESS_PROGRAM) + " -program '" + program() + "' -load missing 2>&1";
    std::FILE *pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof(buffer), pipe))
        output += buffer;
    const int status = pclose(pipe);
    EXPECT_NE(status, 0);
    EXPECT_NE(output.find("Load Failed"), std::string::npos) << output;
#endif
}

#ifdef BW4_HEADLESS_PROGRAM
TEST_F(Headless, TheCommandListsItsOptionsOnAskingAndRefusesAStartDateTheCalendarHasNot)
{
    {
        std::FILE *pipe = popen((std::string(BW4_HEADLESS_PROGRAM) + " -help").c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string output;
        char buffer[512];
        while (std::fgets(buffer, sizeof(buffer), pipe))
            output += buffer;
        EXPECT_EQ(pclose(pipe), 0);
        for (const char *option : {"-program", "-world", "-create", "-auto", "-start", "-days", "-save", "-load",
                                   "-ticks", "-rule", "-report", "-describe", "-divisions", "-checkpoints", "-check"})
            EXPECT_NE(output.find(std::string("  ") + option + " "), std::string::npos) << option;
    }
    for (const char *date : {"31/02/2003", "29/02/2003", "31/04/2004", "0/01/2003", "12/13/2003"}) {
        const std::string command =
            std::string(BW4_HEADLESS_PROGRAM) + " -program '" + program() + "' -create -start " + date + " 2>&1";
        std::FILE *pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string output;
        char buffer[512];
        while (std::fgets(buffer, sizeof(buffer), pipe))
            output += buffer;
        EXPECT_NE(pclose(pipe), 0) << date;
        EXPECT_NE(output.find(std::string("the start date \"") + date + "\" is not a date"), std::string::npos)
            << date << ": " << output;
    }
}
#endif

#ifdef BW4_HEADLESS_PROGRAM
// Two runs of the command play one fixture from one seed pair: each prints the same
// match line, but for its time.
TEST_F(Headless, AMatchPlayedByTwoRunsOfTheCommandEndsTheSame)
{
    std::vector<int32_t> ids;
    {
        HEADLESS_GAME driver(program());
        ASSERT_TRUE(driver.create_new_game(tst_only, nullptr)) << driver.get_failure();
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count() && ids.size() < 2; ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            if (team && team->get_kind() == TEAM_BASE::first_team && !team->is_national() &&
                team->get_players().get_count() > 0)
                ids.push_back(team->get_unique_id());
        }
    }
    ASSERT_EQ(ids.size(), 2u);
    // The command's own game, saved to be loaded by each run.
    const auto run = [](const std::string &command, std::string &output) {
        std::FILE *pipe = popen(command.c_str(), "r");
        if (!pipe)
            return -1;
        char buffer[512];
        while (std::fgets(buffer, sizeof(buffer), pipe))
            output += buffer;
        return pclose(pipe);
    };
    std::string made;
    ASSERT_EQ(run(std::string(BW4_HEADLESS_PROGRAM) + " -program '" + program() +
                      "' -create -save fixture_game 2>&1",
                  made),
              0)
        << made;
    const std::string command = std::string(BW4_HEADLESS_PROGRAM) + " -program '" + program() +
                                "' -load fixture_game -play-match " + std::to_string(ids[0]) + "," +
                                std::to_string(ids[1]) + " -seed 5,6 2>&1";
    std::string lines[2];
    for (std::string &line : lines) {
        std::string output;
        EXPECT_EQ(run(command, output), 0) << output;
        const size_t at = output.rfind("\nmatch ");
        ASSERT_NE(at, std::string::npos) << output;
        line = output.substr(at + 1, output.find('\n', at + 1) - at - 1);
        line = line.substr(0, line.rfind(','));
    }
    // A whole match was played: two halves' ticks at the least.
    const size_t ticks_at = lines[0].find(" ticks ");
    ASSERT_NE(ticks_at, std::string::npos) << lines[0];
    EXPECT_GE(std::atoi(lines[0].c_str() + ticks_at + 7), 28800) << lines[0];
    EXPECT_NE(lines[0].find(" stats "), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(" stream "), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0], lines[1]);

    // The match kept before kick-off, played again by a run of its own.
    std::vector<std::string> kept;
    for (const auto &entry : std::filesystem::directory_iterator(std::filesystem::path(program()) / "matches"))
        kept.push_back(entry.path().filename().string());
    ASSERT_EQ(kept.size(), 1u);
    std::string output;
    EXPECT_EQ(run(std::string(BW4_HEADLESS_PROGRAM) + " -program '" + program() + "' -load fixture_game -replay '" +
                      kept[0] + "' 2>&1",
                  output),
              0)
        << output;
    const size_t at = output.rfind("\nmatch ");
    ASSERT_NE(at, std::string::npos) << output;
    std::string replayed = output.substr(at + 1, output.find('\n', at + 1) - at - 1);
    EXPECT_EQ(replayed.substr(0, replayed.rfind(',')), lines[0]);

    // The summary of two plays from the next seeds on: the first is the match above, each
    // has its figures, and the means come last.
    std::string summary;
    EXPECT_EQ(run(command.substr(0, command.size() - 5) + " -repeat 2 -summary 2>&1", summary), 0) << summary;
    const size_t first = summary.find("\nmatch ");
    ASSERT_NE(first, std::string::npos) << summary;
    const std::string first_line = summary.substr(first + 1, summary.find('\n', first + 1) - first - 1);
    EXPECT_EQ(first_line.substr(0, first_line.rfind(',')), lines[0]);
    const size_t five_six = summary.find("\nsummary 5,6: goals ");
    const size_t five_seven = summary.find("\nsummary 5,7: goals ");
    const size_t means = summary.find("\nmeans of 2 matches: goals ");
    ASSERT_NE(means, std::string::npos) << summary;
    EXPECT_LT(five_six, five_seven) << summary;
    EXPECT_LT(five_seven, means) << summary;
}
#endif

namespace {

// The league appearances of the players of every side that plays in no running
// competition.
int32_t appearances_outside_running_leagues()
{
    int32_t total = 0;
    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        if (!team || (team->get_division() && team->get_division()->is_active(true)))
            continue;
        ARRAY<STORED_REFERENCE<PLAYER>, int16_t> &players = team->get_players();
        for (int32_t p = 0; p < players.get_count(); ++p) {
            ACTUAL_PLAYER *player = PERSON::as_actual_player(players.get(p).get());
            if (player && player->statistics_entry)
                total += player->statistics_entry->get_value(0, stat_categories::league);
        }
    }
    return total;
}

} // namespace

// Without the test league every side plays in no running competition: the sides are dealt
// into simulated leagues at the new game and play among themselves at 11:30, their players
// gather appearances, and a game saved on the way and played on from its load ends as the
// run did.
TEST_F(Headless, SimulatedLeaguesGiveAppearancesAndALoadedGamePlaysThemOnAsTheRunDid)
{
    with_league = false;
    {
        HEADLESS_GAME driver(program(), 4000);
        const QV_SHORT_DATE start = day(1, 1, 2002);
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        ASSERT_NE(get_simulated_stats(), nullptr);
        EXPECT_GT(get_simulated_stats()->get_winter_league_count(), 0);
        EXPECT_EQ(appearances_outside_running_leagues(), 0);
        ASSERT_TRUE(driver.continue_days(7)) << driver.get_failure();
        EXPECT_GT(appearances_outside_running_leagues(), 0);
        ASSERT_TRUE(driver.save("week")) << driver.get_failure();
        fs::copy_file(saved("week"), saved("checkpoint"));
        ASSERT_TRUE(driver.continue_days(7)) << driver.get_failure();
        ASSERT_TRUE(driver.save("run")) << driver.get_failure();
    }
    register_tst();
    HEADLESS_GAME again(program(), 88000);
    ASSERT_TRUE(again.load("checkpoint")) << again.get_failure();
    EXPECT_GT(appearances_outside_running_leagues(), 0);
    ASSERT_TRUE(again.continue_days(7)) << again.get_failure();
    ASSERT_TRUE(again.save("replay")) << again.get_failure();
    const BYTES run = file_bytes(saved("run"));
    ASSERT_FALSE(run.empty());
    EXPECT_TRUE(run == file_bytes(saved("replay")));
}

namespace {

// The weather of a fixture at every side's ground on a winter and a summer day.
std::vector<std::string> weather_at_every_ground()
{
    std::vector<std::string> lines;
    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        if (!team)
            continue;
        for (const int16_t day_of_year : {10, 200}) {
            FIXTURE fixture;
            fixture.home_team = team;
            fixture.venue = team->get_stadium();
            fixture.date.assign_short_date(QV_SHORT_DATE(day_of_year, 2002));
            WEATHER_CONDITIONS conditions;
            get_weather_manager()->get_fixture_weather(conditions, fixture);
            lines.push_back(std::to_string(conditions.wind) + " " + std::to_string(conditions.precipitation) + " " +
                            std::to_string(conditions.temperature) + " " + std::to_string(conditions.snow_kind));
        }
    }
    return lines;
}

} // namespace

// Squad moves act only on the manager's own club: a move of another club's player is
// refused with its text, and the saved game is the one made without the script.
TEST_F(Headless, AMoveOfAnotherClubsPlayerIsRefusedAndChangesNothing)
{
    const fs::path refused = world.program / "squad_refused.edits";
    const auto play = [&](bool with_script, const char *name) {
        register_tst();
        HEADLESS_GAME driver(program());
        const QV_SHORT_DATE start = day(1, 1, 2002);
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        // His club's first team, and a player of another club's.
        const TEAM *his = nullptr;
        const PLAYER *stranger = nullptr;
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count() && !stranger; ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            if (!team || team->get_kind() != TEAM_BASE::first_team || team->is_national() || !team->get_owner())
                continue;
            if (!his)
                his = team;
            else if (team->get_owner() != his->get_owner() && team->get_players().get_count() > 0)
                stranger = team->get_players().get(0).get();
        }
        ASSERT_NE(stranger, nullptr);
        std::ofstream(refused) << "open squad " << his->get_unique_id() << " " << stranger->get_unique_id()
                               << "\ncommit\n";
        open_to_humans(his->get_unique_id());
        ASSERT_TRUE(driver.add_human("Ada Quill", his->get_unique_id())) << driver.get_failure();
        if (with_script) {
            EXPECT_FALSE(driver.run_edits(refused.string()));
            EXPECT_EQ(driver.get_failure(), "line 1: You can only move players of your own club.");
        }
        ASSERT_TRUE(driver.save(name)) << driver.get_failure();
    };
    play(false, "squad_none");
    play(true, "squad_refused");
    const BYTES none = file_bytes(saved("squad_none"));
    ASSERT_FALSE(none.empty());
    EXPECT_TRUE(none == file_bytes(saved("squad_refused")));

    // His own team: the assistant fills the empty sheet and the squad is numbered.
    register_tst();
    HEADLESS_GAME driver(program());
    const QV_SHORT_DATE start = day(1, 1, 2002);
    ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
    // A club with a squad to pick from.
    TEAM *his = nullptr;
    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count() && !his; ++i) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        if (team && team->get_kind() == TEAM_BASE::first_team && !team->is_national() && team->get_owner() &&
            of_test_association(*team) && team->get_players().get_count() >= 11)
            his = team;
    }
    ASSERT_NE(his, nullptr);
    open_to_humans(his->get_unique_id());
    ASSERT_TRUE(driver.add_human("Ada Quill", his->get_unique_id())) << driver.get_failure();
    const fs::path own = world.program / "squad_own.edits";
    std::ofstream(own) << "open selection -1 -1\nset auto 1\ncommit\nopen numbers -1 -1\nset auto 1\ncommit\n";
    EXPECT_TRUE(driver.run_edits(own.string())) << driver.get_failure();
    const TACTICS_INFO *sheet = get_tactics_manager()->get_tactics_info(his, -1);
    ASSERT_NE(sheet, nullptr);
    EXPECT_NE(sheet->get_selected_player(0), -1);
    EXPECT_NE(sheet->get_selected_player(10), -1);
}

// The person screen's two absence actions from an edit script: only on his own players,
// and a saved game brings the absences back.
TEST_F(Headless, AnEditScriptSendsHisOwnPlayerAbsentAndMarksAnotherAbsentFromTraining)
{
    const auto person = [](int32_t id) {
        return dynamic_cast<PERSON *>(get_database()->get_table(table_ids::persons)->find_by_id(id));
    };
    int32_t absent = -1;
    int32_t skiver = -1;
    {
        HEADLESS_GAME driver(program());
        const QV_SHORT_DATE start = day(1, 1, 2002);
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        TEAM *his = nullptr;
        const PERSON *stranger = nullptr;
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count() && !stranger; ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            if (!team || team->get_kind() != TEAM_BASE::first_team || team->is_national() || !team->get_owner() ||
                !of_test_association(*team) || team->get_players().get_count() < 2)
                continue;
            if (!his)
                his = team;
            else
                stranger = team->get_players().get(0).get();
        }
        ASSERT_NE(stranger, nullptr);
        // Two of his own players: the one the world begins with out on loan plays elsewhere.
        std::vector<int32_t> own_players;
        for (int32_t i = 0; i < his->get_players().get_count() && own_players.size() < 2; ++i)
            if (const PLAYER *player = his->get_players().get(i).get(); player->get_club() == his->get_owner())
                own_players.push_back(player->get_unique_id());
        ASSERT_EQ(own_players.size(), 2u);
        absent = own_players[0];
        skiver = own_players[1];
        open_to_humans(his->get_unique_id());
        ASSERT_TRUE(driver.add_human("Ada Quill", his->get_unique_id())) << driver.get_failure();
        const fs::path refused = world.program / "stranger.edits";
        std::ofstream(refused) << "awol " << stranger->get_unique_id() << "\n";
        EXPECT_FALSE(driver.run_edits(refused.string()));
        EXPECT_EQ(driver.get_failure(),
                  "line 1: Only a player of your club can be sent away or marked absent from training.");
        const fs::path own = world.program / "absences.edits";
        std::ofstream(own) << "awol " << absent << "\nmissed " << skiver << "\n";
        ASSERT_TRUE(driver.run_edits(own.string())) << driver.get_failure();
        ASSERT_TRUE(person(absent) && person(skiver));
        EXPECT_TRUE(person(absent)->is_awol());
        EXPECT_TRUE(person(skiver)->has_missed_training());
        EXPECT_FALSE(stranger->is_awol());
        ASSERT_TRUE(driver.save("absences")) << driver.get_failure();
    }
    register_tst();
    HEADLESS_GAME again(program());
    ASSERT_TRUE(again.load("absences")) << again.get_failure();
    ASSERT_TRUE(person(absent) && person(skiver));
    EXPECT_TRUE(person(absent)->is_awol());
    EXPECT_TRUE(person(skiver)->has_missed_training());
}

// Fines are given only by the player's own manager: a fine of another club's player is
// refused with its text and the saved game is the one made without the script. His own
// fine and a dispute go through a save and a load to the same bytes.
TEST_F(Headless, AFineOfAnotherClubsPlayerIsRefusedAndFinesAndDisputesSurviveASavedGame)
{
    const fs::path refused = world.program / "fine_refused.edits";
    const fs::path own = world.program / "fine_own.edits";
    const auto play = [&](const fs::path *script, const char *name) {
        register_tst();
        HEADLESS_GAME driver(program());
        const QV_SHORT_DATE start = day(1, 1, 2002);
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        const TEAM *his = nullptr;
        PLAYER *mine = nullptr;
        PLAYER *stranger = nullptr;
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count() && !stranger; ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            if (!team || team->get_kind() != TEAM_BASE::first_team || team->is_national() || !team->get_owner() ||
                team->get_players().get_count() == 0)
                continue;
            if (!his) {
                his = team;
                mine = team->get_players().get(0).get();
            } else if (team->get_owner() != his->get_owner()) {
                stranger = team->get_players().get(0).get();
            }
        }
        ASSERT_NE(stranger, nullptr);
        std::ofstream(refused) << "fine " << stranger->get_unique_id() << " 2 1\n";
        std::ofstream(own) << "fine " << mine->get_unique_id() << " 2 4\n";
        open_to_humans(his->get_unique_id());
        ASSERT_TRUE(driver.add_human("Ada Quill", his->get_unique_id())) << driver.get_failure();
        if (script == &refused) {
            EXPECT_FALSE(driver.run_edits(refused.string()));
            EXPECT_EQ(driver.get_failure(), "line 1: Only the manager of the player's club can fine him.");
        } else if (script) {
            EXPECT_TRUE(driver.run_edits(own.string())) << driver.get_failure();
            ASSERT_EQ(get_fine_manager()->get_fines()->get_count(), 1);
            get_dispute()->start_dispute(mine, dynamic_cast<CLUB *>(his->get_owner()), DISPUTE::cause_unfair_fine, 1);
            ASSERT_EQ(get_dispute()->get_disputes()->get_count(), 1);
        }
        ASSERT_TRUE(driver.save(name)) << driver.get_failure();
    };
    play(nullptr, "fine_none");
    play(&refused, "fine_refused");
    const BYTES none = file_bytes(saved("fine_none"));
    ASSERT_FALSE(none.empty());
    EXPECT_TRUE(none == file_bytes(saved("fine_refused")));

    play(&own, "fine_own");
    {
        register_tst();
        HEADLESS_GAME again(program());
        ASSERT_TRUE(again.load("fine_own")) << again.get_failure();
        EXPECT_EQ(get_fine_manager()->get_fines()->get_count(), 1);
        EXPECT_EQ(get_fine_manager()->get_club_fine_count(nullptr), 0);
        EXPECT_EQ(get_dispute()->get_disputes()->get_count(), 1);
        ASSERT_TRUE(again.save("fine_own_again")) << again.get_failure();
    }
    EXPECT_TRUE(file_bytes(saved("fine_own")) == file_bytes(saved("fine_own_again")));
}

// The person screen's release of another club's player is refused and leaves the game as
// it was; his own player's release waits in his queue once, through a saved game, beside
// the contract talks he commits.
TEST_F(Headless, AReleaseOfAnotherClubsPlayerIsRefusedAndHisOwnWaitsThroughASavedGame)
{
    const fs::path refused = world.program / "release_refused.edits";
    const fs::path own = world.program / "release_own.edits";
    const auto play = [&](const fs::path *script, const char *name) {
        register_tst();
        HEADLESS_GAME driver(program());
        const QV_SHORT_DATE start = day(1, 1, 2002);
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        TEAM *his = nullptr;
        PLAYER *mine = nullptr;
        PLAYER *stranger = nullptr;
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count() && !stranger; ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            if (!team || team->get_kind() != TEAM_BASE::first_team || team->is_national() || !team->get_owner() ||
                !of_test_association(*team) || team->get_players().get_count() < 2)
                continue;
            if (!his) {
                his = team;
                mine = team->get_players().get(0).get();
            } else if (team->get_owner() != his->get_owner()) {
                stranger = team->get_players().get(0).get();
            }
        }
        ASSERT_NE(stranger, nullptr);
        const int32_t talks = his->get_players().get(1).get()->get_unique_id();
        std::ofstream(refused) << "release " << stranger->get_unique_id() << "\n";
        std::ofstream(own) << "release " << mine->get_unique_id() << "\nrelease " << mine->get_unique_id()
                           << "\nopen contract -1 " << talks << "\nset wage 900\nset length 4\ncommit\n";
        open_to_humans(his->get_unique_id());
        ASSERT_TRUE(driver.add_human("Ada Quill", his->get_unique_id())) << driver.get_failure();
        if (script == &refused) {
            EXPECT_FALSE(driver.run_edits(refused.string()));
            EXPECT_EQ(driver.get_failure(), "line 1: You can only release a person under contract with your club.");
        } else if (script) {
            EXPECT_TRUE(driver.run_edits(own.string())) << driver.get_failure();
            HUMAN_NON_PLAYER *human = get_human_registry()->get_human(0);
            EXPECT_EQ(human->committed_sessions.get_count(), 2);
        }
        ASSERT_TRUE(driver.save(name)) << driver.get_failure();
    };
    play(nullptr, "release_none");
    play(&refused, "release_refused");
    const BYTES none = file_bytes(saved("release_none"));
    ASSERT_FALSE(none.empty());
    EXPECT_TRUE(none == file_bytes(saved("release_refused")));

    play(&own, "release_own");
    {
        register_tst();
        HEADLESS_GAME again(program());
        ASSERT_TRUE(again.load("release_own")) << again.get_failure();
        HUMAN_NON_PLAYER *human = get_human_registry()->get_human(0);
        ASSERT_EQ(human->committed_sessions.get_count(), 2);
        EXPECT_EQ(human->committed_sessions.get(0)->get_type(), edit_session_types::free_transfer);
        EXPECT_EQ(human->committed_sessions.get(1)->get_type(), edit_session_types::contract_offer);
        ASSERT_TRUE(again.save("release_own_again")) << again.get_failure();
    }
    EXPECT_TRUE(file_bytes(saved("release_own")) == file_bytes(saved("release_own_again")));
}

// The transfer offer screen from the edit script: a bid in the name of a team he does not
// manage, an answer to an offer his own club made for another club's player and a negative
// fee are refused with their texts, and the saved game is the one made without them. A bid
// he commits is kept with the saved game and, once game time runs, reaches the market as it
// does in the game that was never saved.
TEST_F(Headless, TransferOfferRefusalsChangeNothingAndACommittedBidSurvivesASavedGame)
{
    const fs::path script = world.program / "offer.edits";
    struct OUTCOME
    {
        int32_t number = -1;
        int32_t fee = -1;
        uint8_t state = 0;
    };
    const auto outcome = [](const TEAM_BASE *team, const PERSON *person) {
        OUTCOME out;
        const TRANSFER_OFFER *offer = get_transfer_manager()->find_offer(person, team);
        if (offer)
            out = {offer->get_offer_id(), offer->get_fee(), offer->get_state()};
        return out;
    };
    OUTCOME direct;
    const auto play = [&](const std::string &lines, const char *failure, const char *name, bool continue_game) {
        register_tst();
        HEADLESS_GAME driver(program());
        const QV_SHORT_DATE start = day(1, 1, 2002);
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        TEAM *his = nullptr;
        TEAM *foreign = nullptr;
        PERSON *stranger = nullptr;
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count() && !stranger; ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            if (!team || team->get_kind() != TEAM_BASE::first_team || team->is_national() || !team->get_owner() ||
                team->get_players().get_count() < 1)
                continue;
            if (!his) {
                his = team;
            } else if (team->get_owner() != his->get_owner()) {
                foreign = team;
                stranger = team->get_players().get(0).get();
            }
        }
        ASSERT_NE(stranger, nullptr);
        open_to_humans(his->get_unique_id());
        ASSERT_TRUE(driver.add_human("Ada Quill", his->get_unique_id())) << driver.get_failure();
        HUMAN_NON_PLAYER *human = get_human_registry()->get_human(0);
        // His club's standing bid for the stranger, which his inbox tells of.
        TRANSFER_OFFER *bid = create_transfer_offer(offer_kinds::approach);
        bid->setup(stranger, his, 90000);
        ASSERT_GE(get_transfer_manager()->add_transfer_offer(bid, true), 0);
        auto *item = new TRANSFER_OFFER_NEWS;
        item->offer_number = bid->get_offer_id();
        item->set_serial_id(9001);
        ASSERT_TRUE(human->add_news_item(item, true));
        std::string text = lines;
        for (const auto &[key, id] : {std::pair{std::string("FOREIGN"), foreign->get_unique_id()},
                                      std::pair{std::string("STRANGER"), stranger->get_unique_id()}})
            for (size_t at = text.find(key); at != std::string::npos; at = text.find(key))
                text.replace(at, key.size(), std::to_string(id));
        std::ofstream(script) << text;
        if (failure) {
            EXPECT_FALSE(driver.run_edits(script.string()));
            EXPECT_EQ(driver.get_failure(), failure);
        } else if (!lines.empty()) {
            ASSERT_TRUE(driver.run_edits(script.string())) << driver.get_failure();
            EXPECT_EQ(human->committed_sessions.get_count(), 1);
        }
        ASSERT_TRUE(driver.save(name)) << driver.get_failure();
        if (continue_game) {
            ASSERT_TRUE(driver.continue_days(1)) << driver.get_failure();
            direct = outcome(his, stranger);
        }
    };
    play("", nullptr, "offer_none", false);
    const BYTES none = file_bytes(saved("offer_none"));
    ASSERT_FALSE(none.empty());
    const struct
    {
        const char *script;
        const char *failure;
    } refusals[] = {
        {"open offer FOREIGN STRANGER\n", "line 1: You can only make changes for a team you manage."},
        {"open offer-news 9001 -1\nset action 1\ncommit\n",
         "line 3: You can only answer offers for players of your own club."},
        {"open offer -1 STRANGER\nset fee -5\ncommit\n",
         "line 3: The fee and the amounts of an offer cannot be negative."},
    };
    for (const auto &refusal : refusals) {
        play(refusal.script, refusal.failure, "offer_refused", false);
        EXPECT_TRUE(none == file_bytes(saved("offer_refused"))) << refusal.script;
    }

    play("open offer -1 STRANGER\nset fee 150000\ncommit\n", nullptr, "offer_own", true);
    // The bid reaches the market, which prices the approach for the stranger, under
    // contract with his club, a day on.
    EXPECT_GE(direct.number, 0);
    EXPECT_GE(direct.fee, 0);
    register_tst();
    HEADLESS_GAME again(program());
    ASSERT_TRUE(again.load("offer_own")) << again.get_failure();
    HUMAN_NON_PLAYER *human = get_human_registry()->get_human(0);
    ASSERT_EQ(human->committed_sessions.get_count(), 1);
    const auto *deal = dynamic_cast<const TRANSFER_OFFER_EDIT_SESSION *>(human->committed_sessions.get(0));
    ASSERT_NE(deal, nullptr);
    const TEAM_BASE *team = deal->get_context().team;
    const PERSON *person = deal->get_context().person;
    ASSERT_TRUE(again.continue_days(1)) << again.get_failure();
    const OUTCOME loaded = outcome(team, person);
    EXPECT_EQ(loaded.number, direct.number);
    EXPECT_EQ(loaded.fee, direct.fee);
    EXPECT_EQ(loaded.state, direct.state);
}

// A friendly arranged from the edit script: another manager's team is refused and the
// game is left as it was; his own proposal is registered at the commit and, once game
// time starts, the invitation goes out and the computer club invited accepts it.
TEST_F(Headless, AFriendlyProposedFromTheEditScriptIsRegisteredAndAccepted)
{
    const fs::path refused = world.program / "friendly_refused.edits";
    const fs::path own = world.program / "friendly_own.edits";
    const auto play = [&](const fs::path *script, const char *name) {
        register_tst();
        HEADLESS_GAME driver(program());
        const QV_SHORT_DATE start = day(1, 1, 2002);
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        std::vector<TEAM *> firsts;
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count(); ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            if (team && team->get_kind() == TEAM_BASE::first_team && !team->is_national() && team->get_club())
                firsts.push_back(team);
        }
        ASSERT_GE(firsts.size(), 2u);
        // He runs the best known club: the next one, no better known, accepts.
        std::stable_sort(firsts.begin(), firsts.end(),
                         [](const TEAM *a, const TEAM *b) { return a->get_reputation() > b->get_reputation(); });
        TEAM *his = firsts[0];
        TEAM *theirs = firsts[1];
        open_to_humans(his->get_unique_id());
        ASSERT_TRUE(driver.add_human("Ada Quill", his->get_unique_id())) << driver.get_failure();
        HUMAN_NON_PLAYER *human = get_human_registry()->get_human(0);
        // The first day both sides have free.
        FRIENDLY_EDIT_SESSION probe(human, his);
        probe.opponents = {theirs};
        probe.update_free_days();
        int32_t free_day = 2;
        while (free_day < FRIENDLY_EDIT_SESSION::free_day_count && !probe.free_days[free_day])
            ++free_day;
        ASSERT_LT(free_day, FRIENDLY_EDIT_SESSION::free_day_count);
        std::ofstream(refused) << "open friendly " << theirs->get_unique_id() << " -1\n";
        std::ofstream(own) << "open friendly -1 -1\nset date " << free_day << "\nset slot 0\nset team "
                           << theirs->get_unique_id() << "\ncommit\n";
        if (script == &refused) {
            EXPECT_FALSE(driver.run_edits(refused.string()));
            EXPECT_EQ(driver.get_failure(), "line 1: You can only make changes for a team you manage.");
            // The other friendly lines are refused as plainly, nothing of them kept.
            // The manager himself stands for a person of his club.
            const PERSON *player = human;
            ASSERT_EQ(player->get_club(), his->get_owner());
            const fs::path other = world.program / "friendly_other.edits";
            const struct
            {
                std::string script;
                const char *failure;
            } cases[] = {
                {"cancel-friendly " + std::to_string(theirs->get_unique_id()) + " 3\n",
                 "line 1: You can only make changes for a team you manage."},
                {"instruct 999 " + std::to_string(player->get_unique_id()) + " 2\n",
                 "line 1: There is no call-up notice of yours to answer."},
                {"instruct 999\n", "line 1: instruct takes NEWS PLAYER CODE [PLAYER CODE ...]"},
                {"open friendly -1 -1\nset date 0\n", "line 2: That date cannot be chosen."},
                {"open friendly -1 -1\nset kind 4\n",
                 "line 2: A friendly is a match (0), a tour (1), a cup (2) or a league (3)."},
                {"open friendly -1 -1\nset slot 0\nset team " + std::to_string(his->get_unique_id()) + "\n",
                 "line 3: That team cannot be chosen as an opponent."},
                {"open friendly -1 -1\ncommit\n", "line 2: Choose the dates first."},
                {"open friendly -1 -1\nset date " + std::to_string(free_day) + "\ncommit\n",
                 "line 3: Choose every opponent first."},
            };
            for (const auto &c : cases) {
                std::ofstream(other) << c.script;
                EXPECT_FALSE(driver.run_edits(other.string())) << c.script;
                EXPECT_EQ(driver.get_failure(), c.failure) << c.script;
                // What the screen left open goes unsaved, as a closed screen's would.
                get_edit_session_manager()->discard_edit_session(human, get_edit_session_manager()->find_edit_session(
                                                                            human, edit_session_types::friendly, -1, -1));
            }
        } else if (script == &own) {
            const QV_SHORT_DATE date = QV_SHORT_DATE(get_database()->get_current_date()).add_days(
                static_cast<int16_t>(free_day));
            ASSERT_TRUE(driver.run_edits(own.string())) << driver.get_failure();
            FRIENDLY_MANAGER *friendlies = get_friendly_manager();
            ASSERT_NE(friendlies->find_proposal(his, date), nullptr);
            ASSERT_TRUE(driver.continue_days(1)) << driver.get_failure();
            EXPECT_EQ(friendlies->find_proposal(his, date), nullptr);
            // The club invited said yes, and the dates were still free: no call-off.
            int32_t accepted = 0;
            for (int32_t n = 0; n < human->get_news_count(); ++n) {
                const NEWS_ITEM *item = human->get_news_item(n);
                EXPECT_NE(item->type_id(), FRIENDLY_CANCELLATION_NEWS::kind_id);
                if (const auto *decision = dynamic_cast<const FRIENDLY_INVITATION_DECISION_NEWS *>(item))
                    accepted += decision->accepted;
            }
            EXPECT_EQ(accepted, 1);
        }
        ASSERT_TRUE(driver.save(name)) << driver.get_failure();
    };
    play(nullptr, "friendly_none");
    play(&refused, "friendly_refused");
    const BYTES none = file_bytes(saved("friendly_none"));
    ASSERT_FALSE(none.empty());
    EXPECT_TRUE(none == file_bytes(saved("friendly_refused")));
    play(&own, "friendly_own");
}

// The weather is not saved: the new game and every load of it draw the same city values.
TEST_F(Headless, EveryLoadOfAGameGivesAFixtureTheWeatherOfItsNewGame)
{
    std::vector<std::string> made;
    {
        HEADLESS_GAME driver(program(), 6000);
        const QV_SHORT_DATE start = day(1, 1, 2002);
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        made = weather_at_every_ground();
        ASSERT_TRUE(driver.continue_days(2)) << driver.get_failure();
        ASSERT_TRUE(driver.save("weather")) << driver.get_failure();
    }
    ASSERT_FALSE(made.empty());
    // Not every ground has the same weather.
    EXPECT_NE(std::count(made.begin(), made.end(), made.front()), static_cast<long>(made.size()));
    for (const uint32_t ticks : {7000u, 99000u}) {
        register_tst();
        HEADLESS_GAME again(program(), ticks);
        ASSERT_TRUE(again.load("weather")) << again.get_failure();
        EXPECT_EQ(weather_at_every_ground(), made) << ticks;
    }
}

// A human manager's edit script runs without a screen: a session for another manager's
// team is refused and leaves the game as it was; his own committed sessions go through a
// save and a load unchanged.
TEST_F(Headless, AnEditScriptIsRefusedForAnotherManagersTeamAndChangesNothing)
{
    const fs::path refused = world.program / "refused.edits";
    const fs::path own = world.program / "own.edits";
    int32_t his = -1;
    const auto play = [&](const fs::path *script, bool runs, const char *name) {
        register_tst();
        HEADLESS_GAME driver(program());
        const QV_SHORT_DATE start = day(1, 1, 2002);
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        // His club's first team and another club's, which a game made without the test
        // league has too.
        std::vector<int32_t> ids;
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count() && ids.size() < 2; ++i) {
            const auto *team = dynamic_cast<const TEAM_BASE *>(teams->get_record(i));
            if (team && team->get_kind() == TEAM_BASE::first_team && !team->is_national() && team->get_owner())
                ids.push_back(team->get_unique_id());
        }
        ASSERT_EQ(ids.size(), 2u);
        his = ids[0];
        const int32_t theirs = ids[1];
        std::ofstream(refused) << "open training " << theirs << " -1\ncommit\n";
        std::ofstream(own) << "# his own club's training\nopen training " << his << " -1\ndiscard\n"
                           << "open training -1 -1\ncommit\n";
        open_to_humans(his);
        ASSERT_TRUE(driver.add_human("Ada Quill", his)) << driver.get_failure();
        if (script) {
            EXPECT_EQ(driver.run_edits(script->string()), runs) << driver.get_failure();
            if (!runs) {
                EXPECT_EQ(driver.get_failure(), "line 1: You can only make changes for a team you manage.");
            }
        }
        ASSERT_TRUE(driver.save(name)) << driver.get_failure();
    };
    play(nullptr, true, "edits_none");
    play(&refused, false, "edits_refused");
    const BYTES none = file_bytes(saved("edits_none"));
    ASSERT_FALSE(none.empty());
    EXPECT_TRUE(none == file_bytes(saved("edits_refused")));

    play(&own, true, "edits_own");
    {
        register_tst();
        HEADLESS_GAME again(program());
        ASSERT_TRUE(again.load("edits_own")) << again.get_failure();
        ASSERT_EQ(get_human_registry()->get_count(), 1);
        ASSERT_TRUE(again.save("edits_own_again")) << again.get_failure();
    }
    EXPECT_TRUE(file_bytes(saved("edits_own")) == file_bytes(saved("edits_own_again")));

#ifdef BW4_HEADLESS_PROGRAM
    // The command's game plays every playable group, and no league of this world runs
    // there: the human's team is refused, on one line, and the step and the run fail.
    const std::string command = std::string(BW4_HEADLESS_PROGRAM) + " -program '" + program() +
                                "' -create -start 01/01/2002 -human 'Ada Quill' -team " + std::to_string(his) +
                                " 2>&1";
    std::string output;
    std::FILE *pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[512];
    while (std::fgets(buffer, sizeof(buffer), pipe))
        output += buffer;
    EXPECT_NE(pclose(pipe), 0) << output;
    EXPECT_NE(output.find("FAILED: the human manager was refused: "), std::string::npos) << output;
    EXPECT_NE(output.find(" cannot be managed. Please pick another team to manage.\n"), std::string::npos) << output;
#endif
}

namespace {

// The officials of the world by their nation's unique id.
std::map<int32_t, int32_t> officials_by_nation()
{
    std::map<int32_t, int32_t> counts;
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    for (int32_t i = 0; i < persons->get_count(); ++i)
        if (const OFFICIAL *official = PERSON::as_official(dynamic_cast<PERSON *>(persons->get_record(i))))
            ++counts[official->get_nationality() ? official->get_nationality()->get_unique_id() : -1];
    return counts;
}

} // namespace

// The game's own match day asks the officials' process for every fixture of the day. The
// United States, short of officials with the two of their world, got more at the new game;
// a load builds the pools again from the saved world and makes none, so it saves the same
// bytes and plays on as the run did.
TEST_F(Headless, TheMatchDayGivesEveryFixtureAnOfficialAndALoadMakesNoneMore)
{
    std::map<int32_t, int32_t> counted;
    {
        HEADLESS_GAME driver(program(), 4000, nullptr);
        const QV_SHORT_DATE start = day(1, 1, 2002);
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        counted = officials_by_nation();
        EXPECT_GT(counted[world_ids::united_states], 2);
        ASSERT_TRUE(driver.continue_days(10)) << driver.get_failure();
        const OFFICIAL_MANAGER *officials = get_official_manager();
        ASSERT_NE(officials, nullptr);
        EXPECT_GT(officials->get_asked_count(), 0);
        EXPECT_EQ(officials->get_assigned_count(), officials->get_asked_count());
        ASSERT_TRUE(driver.save("officials")) << driver.get_failure();
        fs::copy_file(saved("officials"), saved("officials_kept"));
        ASSERT_TRUE(driver.continue_days(14)) << driver.get_failure();
        EXPECT_EQ(officials->get_assigned_count(), officials->get_asked_count());
        ASSERT_TRUE(driver.save("officials_run")) << driver.get_failure();
    }
    register_tst();
    HEADLESS_GAME again(program(), 8000, nullptr);
    ASSERT_TRUE(again.load("officials_kept")) << again.get_failure();
    EXPECT_EQ(officials_by_nation(), counted);
    ASSERT_TRUE(again.save("officials_again")) << again.get_failure();
    EXPECT_TRUE(file_bytes(saved("officials_again")) == file_bytes(saved("officials_kept")));
    ASSERT_TRUE(again.continue_days(14)) << again.get_failure();
    EXPECT_GT(get_official_manager()->get_assigned_count(), 0);
    ASSERT_TRUE(again.save("officials_replay")) << again.get_failure();
    EXPECT_TRUE(file_bytes(saved("officials_replay")) == file_bytes(saved("officials_run")));
}

// A human manager's year ends on 2 January and his season on his rule group's season
// start day, 1 March: each time he enters the hall of fame in the program folder's own
// data folder with the points he earned, which the next program run reads back, and the
// saved game with his records reads back and saves the same bytes.
TEST_F(Headless, AHumanManagerEntersTheProgramFoldersHallOfFameAtEachYearAndSeasonEnd)
{
    // His entries' scores, in list order.
    const auto human_scores = [] {
        std::vector<int32_t> scores;
        const HALL_OF_FAME_MANAGER *hall = HALL_OF_FAME_MANAGER::get();
        for (int32_t i = 0; hall && i < hall->get_count(); ++i)
            if (hall->get_entry(i)->name.equals("Ada Quill"))
                scores.push_back(hall->get_entry(i)->score);
        return scores;
    };
    const auto holds = [](const std::vector<int32_t> &scores, int32_t score) {
        return std::count(scores.begin(), scores.end(), score);
    };
    const auto run_to = [](HEADLESS_GAME &driver, const QV_SHORT_DATE &date) {
        return driver.continue_days(date.get_days_since(get_database()->get_current_date()));
    };
    const fs::path hall_file = world.program / "data" / "hall_of_fame.dat";
    fs::remove(hall_file);
    {
        HEADLESS_GAME driver(program(), HEADLESS_GAME::default_start_ticks, STAND_IN_MATCH_DAY::reputation_wins);
        const QV_SHORT_DATE start = day(1, 1, 2002);
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        ASSERT_TRUE(fs::exists(hall_file));
        // A club of the test league from the test group's own nation, so that his seasons
        // are that group's.
        ASSERT_NE(tst_league(), nullptr);
        const auto *stage = dynamic_cast<LEAGUE_STAGE *>(tst_league()->get_stage(0));
        ASSERT_NE(stage, nullptr);
        TEAM *team = nullptr;
        for (int32_t r = 0; r < stage->get_team_count() && !team; ++r) {
            const NATION *nation = stage->get_row(r)->team->get_nation();
            if (nation && nation->three_letter_code.equals(RAW_STRING("TST")))
                team = stage->get_row(r)->team;
        }
        ASSERT_NE(team, nullptr);
        open_to_humans(team->get_unique_id());
        ASSERT_TRUE(driver.add_human("Ada Quill", team->get_unique_id())) << driver.get_failure();
        ACTUAL_NON_PLAYER *human = PERSON::as_actual_non_player(team->get_manager());
        ASSERT_NE(human, nullptr);
        STAFF_RECORDS *records = human->get_staff_records();
        ASSERT_NE(records, nullptr);

        // The game began on 1 January 2002, so 2 January 2002 ended a year too.
        ASSERT_TRUE(run_to(driver, day(2, 1, 2002))) << driver.get_failure();
        EXPECT_EQ(human_scores().size(), 1u);
        // His first weeks of league matches are his season's points on 1 March 2002.
        ASSERT_TRUE(run_to(driver, day(28, 2, 2002))) << driver.get_failure();
        EXPECT_EQ(human_scores().size(), 1u);
        const int32_t first_season = records->club_season_points;
        EXPECT_GT(records->matches, 0);
        ASSERT_TRUE(run_to(driver, day(2, 3, 2002))) << driver.get_failure();
        ASSERT_EQ(human_scores().size(), 2u);
        EXPECT_GT(first_season, 0);
        EXPECT_EQ(holds(human_scores(), first_season), 1);
        EXPECT_EQ(records->club_season_points, 0);

        ASSERT_TRUE(run_to(driver, day(1, 1, 2003))) << driver.get_failure();
        EXPECT_EQ(human_scores().size(), 2u);
        const int32_t year = records->year_points;
        ASSERT_TRUE(driver.continue_days(1)) << driver.get_failure();
        EXPECT_EQ(human_scores().size(), 3u);
        EXPECT_GE(holds(human_scores(), year), 1);
        EXPECT_EQ(records->year_points, 0);
        // Through the season roll of 1 March 2003.
        ASSERT_TRUE(run_to(driver, day(28, 2, 2003))) << driver.get_failure();
        const int32_t second_season = records->club_season_points;
        ASSERT_TRUE(run_to(driver, day(2, 3, 2003))) << driver.get_failure();
        EXPECT_EQ(human_scores().size(), 4u);
        EXPECT_GE(holds(human_scores(), second_season), 1);
        ASSERT_TRUE(driver.save("hall")) << driver.get_failure();
    }
    {
        register_tst();
        HEADLESS_GAME again(program());
        ASSERT_TRUE(again.load("hall")) << again.get_failure();
        EXPECT_EQ(human_scores().size(), 4u);
        ASSERT_TRUE(again.save("hall_again")) << again.get_failure();
        const BYTES first = file_bytes(saved("hall"));
        ASSERT_FALSE(first.empty());
        EXPECT_TRUE(first == file_bytes(saved("hall_again")));
    }

    // A new game keeps the list, in memory and on disk.
    const BYTES kept = file_bytes(hall_file);
    register_tst();
    HEADLESS_GAME fresh(program());
    const QV_SHORT_DATE start = day(1, 1, 2002);
    ASSERT_TRUE(fresh.create_new_game(tst_only, &start)) << fresh.get_failure();
    EXPECT_EQ(human_scores().size(), 4u);
    EXPECT_TRUE(file_bytes(hall_file) == kept);
}

// A season of the test league, its scores drawn by the sides' reputations: every first
// team's manager has played, won, drawn and lost what his team has, with its goals.
TEST_F(Headless, EveryFirstTeamManagersTalliesAreHisTeamsResults)
{
    HEADLESS_GAME driver(program(), HEADLESS_GAME::default_start_ticks, STAND_IN_MATCH_DAY::reputation_wins);
    const QV_SHORT_DATE start = day(1, 1, 2002);
    ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
    ASSERT_NE(tst_league(), nullptr);
    const auto *stage = dynamic_cast<LEAGUE_STAGE *>(tst_league()->get_stage(0));
    ASSERT_NE(stage, nullptr);
    const int32_t teams = stage->get_team_count();
    // A board that sacks its manager ends his tallies there: the men in post from the first
    // day to the last are checked.
    std::map<const TEAM_BASE *, const PERSON *> first_managers;
    for (int32_t r = 0; r < teams; ++r)
        first_managers[stage->get_row(r)->team] = stage->get_row(r)->team->get_manager();
    ASSERT_TRUE(driver.continue_days(7 * tst_rounds(teams) + 2)) << driver.get_failure();
    ASSERT_EQ(tst_league()->is_complete_flag(), 1);

    // Every match his team played that counts: the league's and any cup's.
    std::map<const TEAM_BASE *, int32_t> matches;
    std::unique_ptr<FIXTURE_LIST> results(get_comp_manager()->collect_fixtures(
        at(day(1, 1, 2002), 0), get_database()->get_current_date(), true, nullptr, nullptr, false, -1, -1));
    ASSERT_TRUE(results);
    for (int32_t i = 0; i < results->get_count(); ++i)
        if (const auto *result = dynamic_cast<const RESULT *>(results->get(i)); result && result->fixture_kind != 1) {
            ++matches[result->home_team];
            ++matches[result->away_team];
        }

    int32_t drawn = 0;
    int32_t checked = 0;
    for (int32_t r = 0; r < teams; ++r) {
        const LEAGUE_TEAM *row = stage->get_row(r);
        ASSERT_NE(row, nullptr);
        SCOPED_TRACE(row->team->get_unique_id());
        EXPECT_EQ(matches[row->team], row->overall.played);
        ACTUAL_NON_PLAYER *manager = PERSON::as_actual_non_player(row->team->get_manager());
        if (!manager || manager != first_managers[row->team])
            continue;
        ++checked;
        const STAFF_RECORDS *records = manager->get_staff_records();
        ASSERT_NE(records, nullptr);
        EXPECT_EQ(records->matches, row->overall.played);
        EXPECT_EQ(records->wins, row->overall.won);
        EXPECT_EQ(records->draws, row->overall.drawn);
        EXPECT_EQ(records->losses, row->overall.lost);
        EXPECT_EQ(records->goals_for, row->overall.goals_for);
        EXPECT_EQ(records->goals_against, row->overall.goals_against);
        drawn += row->overall.drawn;
    }
    EXPECT_GT(checked, teams / 2);
    // The scores were varied enough to tell the tallies apart.
    EXPECT_GT(drawn, 0);
}

// Over the turn from the first season into the second, when players first develop, to
// 2003's day 70, by which every player of the tiny world has had a day: abilities move,
// only those of the players whose days they were, none of them above his potential; two
// runs from one tick start save the same bytes, which a load saves again.
TEST_F(Headless, PlayersDevelopFromTheSecondSeasonWithinTheirPotentialAndTwoRunsSaveTheSameBytes)
{
    const QV_SHORT_DATE start = day(17, 12, 2002);
    for (const char *name : {"developed_a", "developed_b"}) {
        register_tst();
        HEADLESS_GAME driver(program(), 5000);
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        ASSERT_TRUE(driver.continue_days(14)) << driver.get_failure();
        ASSERT_EQ(get_database()->get_current_date().get_year(), 2002);
        std::vector<ACTUAL_PLAYER *> players;
        std::vector<int16_t> before;
        const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
        for (int32_t i = 0; i < persons->get_count(); ++i)
            if (ACTUAL_PLAYER *player = PERSON::as_actual_player(dynamic_cast<PERSON *>(persons->get_record(i)))) {
                players.push_back(player);
                before.push_back(player->get_current_ability());
            }
        ASSERT_FALSE(players.empty());

        ASSERT_TRUE(driver.continue_days(72)) << driver.get_failure();
        ASSERT_EQ(get_database()->get_current_date().get_year(), 2003);
        const int32_t today = get_database()->get_current_date().get_day_of_year();
        ASSERT_GT(today, 70);
        const auto *training =
            dynamic_cast<const TRAINING_MANAGER *>(PROCESS_TABLE::find_process(process_ids::training_manager));
        ASSERT_NE(training, nullptr);
        int32_t developed = 0;
        int32_t moved = 0;
        for (size_t i = 0; i < players.size(); ++i) {
            const ACTUAL_PLAYER *player = players[i];
            bool trained = false;
            for (int32_t day = 0; day <= today; day += 10)
                trained = trained || training->is_development_day(day, player);
            if (!trained) {
                EXPECT_EQ(player->get_current_ability(), before[i]) << player->get_index();
                continue;
            }
            ++developed;
            moved += player->get_current_ability() != before[i];
            if (player->get_nationality()) {
                EXPECT_LE(player->get_current_ability(), player->get_potential_ability()) << player->get_index();
            }
        }
        EXPECT_GT(developed, 0);
        EXPECT_GT(moved, 0);
        ASSERT_TRUE(driver.save(name)) << driver.get_failure();
        DYNLIB::release_registrations();
    }
    const BYTES a = file_bytes(saved("developed_a"));
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a == file_bytes(saved("developed_b")));
    // The developed world loads and saves again the same.
    register_tst();
    HEADLESS_GAME again(program());
    ASSERT_TRUE(again.load("developed_a")) << again.get_failure();
    ASSERT_TRUE(again.save("developed_c")) << again.get_failure();
    EXPECT_TRUE(a == file_bytes(saved("developed_c")));
}

// The training category that is never built up.
constexpr int32_t team_work = 3;

// Every real player's training values, by table index.
struct TRAINING_MARK
{
    int32_t last_day = 0;
    TRAINING_CATEGORIES accumulated;
    // His club's table index, -1 without one.
    int32_t club = -1;
};

std::map<int32_t, TRAINING_MARK> mark_training()
{
    std::map<int32_t, TRAINING_MARK> marks;
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        ACTUAL_PLAYER *player = PERSON::as_actual_player(dynamic_cast<PERSON *>(persons->get_record(i)));
        if (player && !player->is_virtual())
            marks[i] = {player->get_training_info().last_training_day, player->get_training_info().accumulated,
                        player->get_club() ? player->get_club()->get_index() : -1};
    }
    return marks;
}

// Over the fixtures played on the day: every real player of both sides who kept his club is
// trained up to the week, once, each category (team work aside) moved by his last change, at
// most a step a week; a player whose side did not play keeps his levels. Answers how many
// players' levels moved.
int32_t expect_fixtures_trained(const QV_SHORT_DATE &match_day, const std::map<int32_t, TRAINING_MARK> &before,
                                int32_t week)
{
    std::unique_ptr<FIXTURE_LIST> fixtures(
        get_comp_manager()->collect_fixtures(at(match_day, 0), at(match_day, 2345), true, nullptr, nullptr, false, -1, -1));
    EXPECT_NE(fixtures, nullptr);
    std::set<int32_t> trained;
    int32_t moved = 0;
    for (int32_t f = 0; fixtures && f < fixtures->get_count(); ++f) {
        const FIXTURE *fixture = fixtures->get(f);
        EXPECT_TRUE(fixture->is_result());
        for (TEAM_BASE *side : {fixture->home_team, fixture->away_team}) {
            auto *team = dynamic_cast<TEAM *>(side);
            for (int32_t p = 0; team && p < team->get_players().get_count(); ++p) {
                ACTUAL_PLAYER *player = PERSON::as_actual_player(team->get_players().get(p).get());
                if (!player || player->is_virtual() || !before.count(player->get_index()))
                    continue;
                const TRAINING_MARK &mark = before.at(player->get_index());
                const PLAYER_TRAINING_INFO &info = player->get_training_info();
                trained.insert(player->get_index());
                // A player who joined his club since the mark had his week stamped by the
                // schedule his new club gave him, without a week's training.
                if (mark.club != (player->get_club() ? player->get_club()->get_index() : -1))
                    continue;
                EXPECT_GT(info.last_training_day, mark.last_day) << player->get_index();
                EXPECT_LE(info.last_training_day, week) << player->get_index();
                const int32_t weeks = info.last_training_day - mark.last_day;
                bool changed = false;
                for (int32_t c = 0; c < TRAINING_CATEGORIES::count; ++c) {
                    // Team work is never built up.
                    const int32_t step = info.accumulated.values[c] - mark.accumulated.values[c];
                    EXPECT_EQ(step, c == team_work ? 0 : info.last_change.values[c]) << player->get_index() << " " << c;
                    EXPECT_LE(std::abs(info.last_change.values[c]), weeks) << player->get_index() << " " << c;
                    changed = changed || step != 0;
                }
                moved += changed;
            }
        }
    }
    EXPECT_FALSE(trained.empty());
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    for (const auto &[index, mark] : before) {
        ACTUAL_PLAYER *player = PERSON::as_actual_player(dynamic_cast<PERSON *>(persons->get_record(index)));
        for (int32_t c = 0; player && !trained.count(index) && c < TRAINING_CATEGORIES::count; ++c)
            EXPECT_EQ(player->get_training_info().accumulated.values[c], mark.accumulated.values[c]) << index;
    }
    return moved;
}

// A human's club has its training entry from his appointment; the match day trains both
// squads of every fixture it plays up to the current week, which moves their category
// levels by their schedules; two runs from one tick start save the same bytes, and a load
// saves them again.
TEST_F(Headless, PlayedFixturesTrainBothSquadsAndAHumansClubKeepsItsCoaches)
{
    const auto play = [&](const char *name) {
        register_tst();
        HEADLESS_GAME driver(program(), 5000, nullptr);
        const QV_SHORT_DATE start = day(1, 1, 2002);
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        // Training follows a fixture however it is played: the quick simulation keeps
        // the round short.
        driver.get_game().set_enable_match_engine(0);
        ACTUAL_COMP *league = tst_league();
        ASSERT_NE(league, nullptr);
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        TEAM *his = nullptr;
        for (int32_t i = 0; i < teams->get_count() && !his; ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            if (team && team->get_kind() == TEAM_BASE::first_team && !team->is_national() &&
                dynamic_cast<CLUB *>(team->get_owner()))
                his = team;
        }
        ASSERT_NE(his, nullptr);
        open_to_humans(his->get_unique_id());
        ASSERT_TRUE(driver.add_human("Ada Quill", his->get_unique_id())) << driver.get_failure();
        TRAINING_MANAGER *training = get_training_manager();
        ASSERT_NE(training, nullptr);
        HUMAN_NON_PLAYER *human = get_human_registry()->get_human(0);
        const TRAINING_HUMAN_INFO *info = training->find_human_training_info(human);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->club, his->get_owner());

        // The first round is played on 8 January.
        ASSERT_TRUE(driver.continue_days(6)) << driver.get_failure();
        ASSERT_EQ(get_matchday_manager()->get_played_count(), 0);
        const std::map<int32_t, TRAINING_MARK> before = mark_training();
        ASSERT_TRUE(driver.continue_days(4)) << driver.get_failure();
        ASSERT_GT(get_matchday_manager()->get_played_count(), 0);
        const int32_t week = int32_t(training->get_week_counter());
        ASSERT_GT(week, 0);
        EXPECT_GT(expect_fixtures_trained(day(8, 1, 2002), before, week), 0);
        // His own players were given their groups when he took the job; the others of a
        // training club are stamped only by a played fixture.
        int32_t trained = 0;
        const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
        for (int32_t i = 0; i < persons->get_count(); ++i) {
            ACTUAL_PLAYER *player = PERSON::as_actual_player(dynamic_cast<PERSON *>(persons->get_record(i)));
            if (player && player->get_club() != his->get_owner() &&
                player->get_training_info().last_training_day == week)
                ++trained;
        }
        EXPECT_GT(trained, 0);
        // And again at the next round, a week on.
        const std::map<int32_t, TRAINING_MARK> after_first = mark_training();
        ASSERT_TRUE(driver.continue_days(7)) << driver.get_failure();
        EXPECT_GT(expect_fixtures_trained(day(15, 1, 2002), after_first, int32_t(training->get_week_counter())), 0);
        ASSERT_TRUE(driver.save(name)) << driver.get_failure();
    };
    play("trained_a");
    play("trained_b");
    const BYTES a = file_bytes(saved("trained_a"));
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a == file_bytes(saved("trained_b")));
    register_tst();
    HEADLESS_GAME again(program());
    ASSERT_TRUE(again.load("trained_a")) << again.get_failure();
    ASSERT_NE(get_training_manager()->find_human_training_info(get_human_registry()->get_human(0)), nullptr);
    ASSERT_TRUE(again.save("trained_c")) << again.get_failure();
    EXPECT_TRUE(a == file_bytes(saved("trained_c")));
}

// A game saved with a human manager in it plays on after a load: the driver takes the
// loaded human back into its window, and the game then runs as the unbroken one did.
TEST_F(Headless, ALoadedGameWithAHumanPlaysOnAsTheUnbrokenRun)
{
    {
        register_tst();
        HEADLESS_GAME driver(program(), HEADLESS_GAME::default_start_ticks, STAND_IN_MATCH_DAY::reputation_wins);
        const QV_SHORT_DATE start = day(1, 1, 2002);
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        TEAM *his = nullptr;
        for (int32_t i = 0; i < teams->get_count() && !his; ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            if (team && team->get_kind() == TEAM_BASE::first_team && !team->is_national() &&
                dynamic_cast<CLUB *>(team->get_owner()))
                his = team;
        }
        ASSERT_NE(his, nullptr);
        open_to_humans(his->get_unique_id());
        ASSERT_TRUE(driver.add_human("Ada Quill", his->get_unique_id())) << driver.get_failure();
        ASSERT_TRUE(driver.continue_days(3)) << driver.get_failure();
        ASSERT_TRUE(driver.save("human_start")) << driver.get_failure();
        ASSERT_TRUE(driver.continue_days(10)) << driver.get_failure();
        ASSERT_TRUE(driver.save("human_run")) << driver.get_failure();
    }
    register_tst();
    HEADLESS_GAME again(program(), HEADLESS_GAME::default_start_ticks, STAND_IN_MATCH_DAY::reputation_wins);
    ASSERT_TRUE(again.load("human_start")) << again.get_failure();
    const QV_DATE loaded_at = get_database()->get_current_date();
    ASSERT_TRUE(again.continue_days(10)) << again.get_failure();
    EXPECT_GT(get_database()->get_current_date().get_value(), loaded_at.get_value());
    ASSERT_EQ(get_human_registry()->get_count(), 1);
    EXPECT_TRUE(get_human_registry()->get_human(0)->is_active());
    ASSERT_TRUE(again.save("human_loaded")) << again.get_failure();
    const BYTES run = file_bytes(saved("human_run"));
    ASSERT_FALSE(run.empty());
    EXPECT_TRUE(run == file_bytes(saved("human_loaded")));
}

namespace {

// The market's calendar as (rule group code, date, kind, window) lines, sorted: the same
// lines in two runs are the same calendar whatever the records' addresses.
std::vector<std::string> deadline_calendar()
{
    std::vector<std::string> lines;
    DEL_STEP_ARRAY<TRANSFER_DEADLINE_DAY *, int16_t, 50> &days = get_transfer_manager()->get_deadline_days();
    for (int32_t i = 0; i < days.get_count(); ++i)
        if (const TRANSFER_DEADLINE_DAY *day = days.get(i))
            lines.push_back(std::string(day->rules_owner ? day->rules_owner->get_code().get_text() : "-") + " " +
                            std::to_string(day->date.get_value()) + " " + std::to_string(day->kind) + " " +
                            std::to_string(day->index));
    std::sort(lines.begin(), lines.end());
    return lines;
}

} // namespace

// A new game lays out every rule set's transfer deadlines from its own start, as a load of
// it on that day does: a group whose season the game never starts keeps the calendar its
// binding laid out, and laid out from the world's file date it missed January's deadline.
TEST_F(Headless, ANewGamesTransferCalendarIsTheOneItsLoadLaysOut)
{
    std::vector<std::string> made;
    {
        HEADLESS_GAME driver(program(), 6000);
        const QV_SHORT_DATE start = day(1, 1, 2002);
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        made = deadline_calendar();
        ASSERT_TRUE(driver.save("calendar_start")) << driver.get_failure();
    }
    register_tst();
    HEADLESS_GAME again(program(), 6000);
    ASSERT_TRUE(again.load("calendar_start")) << again.get_failure();
    const std::vector<std::string> loaded = deadline_calendar();
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(made, loaded);
}

namespace {

// Whether any player's current injury should have ended by the day.
struct INJURY_CENSUS
{
    void take()
    {
        const QV_SHORT_DATE today(get_database()->get_current_date());
        const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
        for (int32_t i = 0; i < persons->get_count(); ++i) {
            const ACTUAL_PLAYER *player = PERSON::as_actual_player(dynamic_cast<PERSON *>(persons->get_record(i)));
            for (int32_t j = 0; player && j < player->get_injury_count(); ++j)
                overdue += player->get_injury(j)->get_return_date().is_before(today);
        }
    }

    int32_t overdue = 0;
};

} // namespace

// Two months of the test game with the injury process running: every injured player is
// back by his date, and a game saved halfway, loaded and played on ends as the run did.
TEST_F(Headless, PlayersAreInjuredAndRecoverAndALoadedGamePlaysOnAsTheRunDid)
{
    INJURY_CENSUS census;
    {
        HEADLESS_GAME driver(program(), 6000);
        const QV_SHORT_DATE start = day(1, 1, 2002);
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        for (int32_t d = 0; d < 60; ++d) {
            ASSERT_TRUE(driver.continue_days(1)) << driver.get_failure();
            census.take();
            if (d == 29) {
                ASSERT_TRUE(driver.save("injured_half")) << driver.get_failure();
                fs::copy_file(saved("injured_half"), saved("injured_checkpoint"));
            }
        }
        ASSERT_TRUE(driver.save("injured_run")) << driver.get_failure();
    }
    // The test world's quick matches seldom hurt anyone and its players seldom train, so
    // two months need not see an injury; none may outlast its date.
    EXPECT_EQ(census.overdue, 0);

    register_tst();
    HEADLESS_GAME again(program(), 6000);
    ASSERT_TRUE(again.load("injured_checkpoint")) << again.get_failure();
    ASSERT_TRUE(again.continue_days(30)) << again.get_failure();
    ASSERT_TRUE(again.save("injured_replay")) << again.get_failure();
    const BYTES run = file_bytes(saved("injured_run"));
    ASSERT_FALSE(run.empty());
    EXPECT_TRUE(run == file_bytes(saved("injured_replay")));
}

namespace {

std::string plain_text(const std::function<void(RAW_STRING &)> &build)
{
    RAW_STRING text;
    build(text);
    text.strip_link_markup();
    return text.get_text();
}

} // namespace

// A human at the club that wins every match hears his board's analysis when the test
// league rolls, and the headless board report of a computer-run club prints the sentences
// of its board's report.
TEST_F(Headless, TheBoardsSeasonAnalysisAndAComputerRunClubsBoardReport)
{
    {
        HEADLESS_GAME driver(program());
        const QV_SHORT_DATE start = day(1, 9, 2002);
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        ACTUAL_COMP *league = tst_league();
        ASSERT_NE(league, nullptr);
        auto *stage = dynamic_cast<LEAGUE_STAGE *>(league->get_stage(0));
        ASSERT_NE(stage, nullptr);
        TEAM *top = nullptr;
        TEAM *bottom = nullptr;
        for (int32_t r = 0; r < stage->get_team_count(); ++r) {
            TEAM *team = dynamic_cast<TEAM *>(stage->get_row(r)->team);
            if (team && (!top || team->get_unique_id() > top->get_unique_id()))
                top = team;
            if (team && (!bottom || team->get_unique_id() < bottom->get_unique_id()))
                bottom = team;
        }
        ASSERT_NE(top, nullptr);
        ASSERT_NE(bottom, top);
        // A board reports only on a club with finances, and finds its league through its first
        // team: the test league stands in for the world's record of its id, so the two sides are
        // pointed at it as a real world's are at their running league.
        for (TEAM *side : {top, bottom}) {
            side->get_club()->ensure_full_finances(false);
            side->set_division(league);
        }
        ASSERT_TRUE(driver.add_human("Ada Quill", top->get_unique_id())) << driver.get_failure();
        const HUMAN_NON_PLAYER *human = get_human_registry()->get_human(0);
        ASSERT_NE(human, nullptr);

        // Late in the season a computer-run club's board report prints the sentences of its
        // board's report.
        ASSERT_TRUE(driver.continue_days(
            QV_SHORT_DATE(day(20, 1, 2003)).get_days_since(get_database()->get_current_date())))
            << driver.get_failure();
        const CLUB *computer_run = bottom->get_club();
        std::string text;
        std::string failure;
        ASSERT_TRUE(describe_board_report(computer_run->get_unique_id(), text, failure)) << failure;
        // Its side lost every match: the board expected the title of the First Division, and the
        // table has settled it elsewhere. The club is named as the world named it.
        RAW_STRING club_name;
        computer_run->get_text(club_name, "");
        const std::string name = club_name.get_text();
        ASSERT_FALSE(name.empty());
        EXPECT_EQ(text.rfind("board report " + name + " (" + std::to_string(computer_run->get_unique_id()) + ")\n", 0),
                  0u)
            << text;
        const std::string review = "review: The " + name +
                                   " board are satisfied with your performance as manager this season.\n  \n  The "
                                   "team is expected to improve upon last season's disappointing league performance "
                                   "and win the First Division in the coming season.\n";
        for (const std::string &line : {
                 std::string("expectation: The team was expected to win the First Division this season.\n"),
                 std::string("verdict: The board are disappointed that the team didn't challenge for the First "
                             "Division title this season.\n"),
                 std::string("supporters expectation: The supporters expected the team to win the First Division "
                             "this season.\n"),
                 review,
             })
            EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;

        // The league is played out by February and rolls on 1 March: the human hears his board's
        // analysis of the season, which he won as it expected.
        ASSERT_TRUE(driver.continue_days(
            QV_SHORT_DATE(day(2, 3, 2003)).get_days_since(get_database()->get_current_date())))
            << driver.get_failure();
        const NEWS_ITEM *analysis = nullptr;
        for (int32_t i = 0; i < human->get_news_count(); ++i)
            if (const NEWS_ITEM *item = human->get_news_item(i); item && item->type_id() == 611)
                analysis = item;
        ASSERT_NE(analysis, nullptr);
        EXPECT_EQ(plain_text([&](RAW_STRING &out) { analysis->build_text(human, out, 0); }),
                  "Board Appraisal");
        // Pleased; his target is set on the new season's table, where the bookmakers put the
        // champions fourth and the board asks for second place, a European one; then the
        // budget he is given for it.
        const std::string body = plain_text([&](RAW_STRING &out) { analysis->build_text(human, out, 1); });
        EXPECT_EQ(
            body.rfind(
                "The Stowedford board are pleased with your performance as manager this season.\n\nThe team "
                "is expected to achieve a European qualification position in the coming season.\n\nTo help "
                "you achieve this the Stowedford board have given you a transfer budget of ",
                0),
            0u)
            << body;

        EXPECT_FALSE(describe_board_report(-5, text, failure));
        EXPECT_NE(failure.find("no club -5"), std::string::npos) << failure;

        // The board's news travel with the saved game.
        ASSERT_TRUE(driver.save("board_news")) << driver.get_failure();
    }
    register_tst();
    HEADLESS_GAME again(program());
    ASSERT_TRUE(again.load("board_news")) << again.get_failure();
    ASSERT_TRUE(again.save("board_news_again")) << again.get_failure();
    EXPECT_TRUE(file_bytes(saved("board_news")) == file_bytes(saved("board_news_again")));
}

// A manager sets what his staff may do only for sides he runs: the options of another
// club's team are refused with their text and the saved game is the one made without the
// script; his own are kept with the game.
TEST_F(Headless, StaffOptionsForAnotherManagersTeamAreRefusedAndChangeNothing)
{
    const fs::path refused = world.program / "options_refused.edits";
    const fs::path own = world.program / "options_own.edits";
    const auto play = [&](const fs::path *script, const char *name) {
        register_tst();
        HEADLESS_GAME driver(program());
        const QV_SHORT_DATE start = day(1, 1, 2002);
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        std::vector<int32_t> ids;
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count() && ids.size() < 2; ++i) {
            const auto *team = dynamic_cast<const TEAM_BASE *>(teams->get_record(i));
            if (team && team->get_kind() == TEAM_BASE::first_team && !team->is_national() && team->get_owner())
                ids.push_back(team->get_unique_id());
        }
        ASSERT_EQ(ids.size(), 2u);
        std::ofstream(refused) << "open options " << ids[1] << " -1\nset training 1\ncommit\n";
        std::ofstream(own) << "open options -1 -1\nset training 1\nset staff2 -1\ncommit\n";
        open_to_humans(ids[0]);
        ASSERT_TRUE(driver.add_human("Ada Quill", ids[0])) << driver.get_failure();
        if (script == &refused) {
            EXPECT_FALSE(driver.run_edits(script->string()));
            EXPECT_EQ(driver.get_failure(), "line 1: You can only make changes for a team you manage.");
        } else if (script) {
            EXPECT_TRUE(driver.run_edits(script->string())) << driver.get_failure();
        }
        ASSERT_TRUE(driver.save(name)) << driver.get_failure();
    };
    play(nullptr, "options_none");
    play(&refused, "options_refused");
    const BYTES none = file_bytes(saved("options_none"));
    ASSERT_FALSE(none.empty());
    EXPECT_TRUE(none == file_bytes(saved("options_refused")));

    play(&own, "options_own");
    register_tst();
    HEADLESS_GAME again(program());
    ASSERT_TRUE(again.load("options_own")) << again.get_failure();
    ASSERT_EQ(get_human_registry()->get_count(), 1);
    const HUMAN_NON_PLAYER *human = get_human_registry()->get_human(0);
    EXPECT_EQ(human->club_options.assistant_handles_training, 1);
    EXPECT_EQ(human->club_options.team[1].staff, -1);
}

// His tactic takes a formation as the tactics screen sets it; another club's side, a second
// key and a formation no template has are refused with their texts.
TEST_F(Headless, HisTacticTakesAFormationAndAnotherSideOrAnUnknownFormationIsRefused)
{
    register_tst();
    HEADLESS_GAME driver(program());
    const QV_SHORT_DATE start = day(1, 1, 2002);
    ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
    std::vector<TEAM_BASE *> teams;
    const DATABASE_TABLE *table = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; i < table->get_count() && teams.size() < 2; ++i) {
        auto *team = dynamic_cast<TEAM_BASE *>(table->get_record(i));
        if (team && team->get_kind() == TEAM_BASE::first_team && !team->is_national() && team->get_owner())
            teams.push_back(team);
    }
    ASSERT_EQ(teams.size(), 2u);
    open_to_humans(teams[0]->get_unique_id());
    ASSERT_TRUE(driver.add_human("Ada Quill", teams[0]->get_unique_id())) << driver.get_failure();
    const fs::path script = world.program / "tactic.edits";
    const struct
    {
        std::string lines;
        const char *failure;
    } refused[] = {
        {"open tactic " + std::to_string(teams[1]->get_unique_id()) + " -1\n",
         "line 1: You can only make changes for a team you manage."},
        {"open tactic -1 0\n", "line 1: The tactic takes no second key."},
        {"open tactic -1 -1\nset formation 10\n", "line 2: There is no formation 10."},
        {"open tactic -1 -1\nset shape 3\n", "line 2: The session has no field \"shape\"."},
    };
    for (const auto &c : refused) {
        std::ofstream(script) << c.lines;
        EXPECT_FALSE(driver.run_edits(script.string())) << c.lines;
        EXPECT_EQ(driver.get_failure(), c.failure) << c.lines;
    }

    const TACTICS_INFO *stored = get_tactics_manager()->get_tactics_info(teams[0], TACTICS_MANAGER::current_set);
    ASSERT_NE(stored, nullptr);
    // A formation other than the one his set holds.
    const uint8_t formation = stored->tactic.get_position_flags(1) == TACTICS(3).get_position_flags(1) ? 7 : 3;
    std::ofstream(script) << "open tactic -1 -1\nset formation " << int(formation) << "\ncommit\n";
    ASSERT_TRUE(driver.run_edits(script.string())) << driver.get_failure();
    stored = get_tactics_manager()->get_tactics_info(teams[0], TACTICS_MANAGER::current_set);
    ASSERT_NE(stored, nullptr);
    for (int32_t slot = 1; slot < TACTICS::slot_count; ++slot)
        EXPECT_EQ(stored->tactic.get_position_flags(slot), TACTICS(formation).get_position_flags(slot)) << slot;
}

// A transfer status change of another club's player and an answer to an item that is not
// in his inbox are refused with their texts, and the saved game is the one made without
// the script. Talks he arranged wait in his queue through a save and a load.
TEST_F(Headless, AnotherClubsListingAndAnotherInboxsItemAreRefusedAndQueuedTalksSurviveASave)
{
    const fs::path listing = world.program / "listing_refused.edits";
    const fs::path answer = world.program / "answer_refused.edits";
    const auto play = [&](const fs::path *script, const char *name, const char *failure) {
        register_tst();
        HEADLESS_GAME driver(program());
        const QV_SHORT_DATE start = day(1, 1, 2002);
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        const TEAM *his = nullptr;
        const PLAYER *stranger = nullptr;
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count() && !stranger; ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            if (!team || team->get_kind() != TEAM_BASE::first_team || team->is_national() || !team->get_owner())
                continue;
            if (!his)
                his = team;
            else if (team->get_owner() != his->get_owner() && team->get_players().get_count() > 0)
                stranger = team->get_players().get(0).get();
        }
        ASSERT_NE(stranger, nullptr);
        std::ofstream(listing) << "open status -1 " << stranger->get_unique_id() << "\nset listing 5\ncommit\n";
        std::ofstream(answer) << "answer 987654 1\n";
        open_to_humans(his->get_unique_id());
        ASSERT_TRUE(driver.add_human("Ada Quill", his->get_unique_id())) << driver.get_failure();
        if (script) {
            EXPECT_FALSE(driver.run_edits(script->string()));
            EXPECT_EQ(driver.get_failure(), failure);
        }
        ASSERT_TRUE(driver.save(name)) << driver.get_failure();
    };
    play(nullptr, "answers_none", nullptr);
    play(&listing, "listing_refused", "line 1: You can only change the transfer status of a player of your club.");
    play(&answer, "answer_refused", "line 1: There is no such news item to answer.");
    const BYTES none = file_bytes(saved("answers_none"));
    ASSERT_FALSE(none.empty());
    EXPECT_TRUE(none == file_bytes(saved("listing_refused")));
    EXPECT_TRUE(none == file_bytes(saved("answer_refused")));

    // A player of his who wants a bigger club asks for talks; his answer waits in the
    // queue when the game is saved.
    constexpr int32_t serial = 987654;
    int32_t player_id = -1;
    {
        register_tst();
        HEADLESS_GAME driver(program());
        const QV_SHORT_DATE start = day(1, 1, 2002);
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        TEAM *his = nullptr;
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count() && !his; ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            if (team && team->get_kind() == TEAM_BASE::first_team && !team->is_national() && team->get_owner() &&
                team->get_players().get_count() > 0)
                his = team;
        }
        ASSERT_NE(his, nullptr);
        open_to_humans(his->get_unique_id());
        ASSERT_TRUE(driver.add_human("Ada Quill", his->get_unique_id())) << driver.get_failure();
        auto *player = dynamic_cast<ACTUAL_PLAYER *>(his->get_players().get(0).get());
        ASSERT_NE(player, nullptr);
        CONTRACT *contract = player->get_contract_with(his);
        if (!contract) {
            contract = create_contract(contract_kinds::full);
            contract->set_employer(his->get_owner());
            player->add_contract(contract);
        }
        contract->happiness = 0;
        contract->happiness_reasons = 0x01;
        player_id = player->get_unique_id();
        HUMAN_NON_PLAYER *human = get_human_registry()->get_human(0);
        auto *request = new MEDIA_PLAYER_MORALE_NEWS;
        request->setup(dynamic_cast<CLUB *>(his->get_owner()), his->get_manager(), player, nullptr, nullptr, nullptr,
                       nullptr, 0, 1, 0x01, 0, nullptr);
        request->set_serial_id(serial);
        ASSERT_TRUE(human->add_news_item(request, true));
        const fs::path talks = world.program / "talks.edits";
        std::ofstream(talks) << "open talks " << serial << " -1\nset choice 1\ncommit\n";
        // The headless program has no screens: the item's talks are answered all the same,
        // and the makers the program has are left as they were.
        const NEWS_SCREENS with_screens = get_news_screens();
        enter_news_screens(NEWS_SCREENS());
        const bool edited = driver.run_edits(talks.string());
        const bool makers_kept = get_news_screens().hold_talks == nullptr;
        enter_news_screens(with_screens);
        ASSERT_TRUE(edited) << driver.get_failure();
        EXPECT_TRUE(makers_kept);
        ASSERT_TRUE(driver.save("talks_queued")) << driver.get_failure();
    }
    register_tst();
    HEADLESS_GAME again(program());
    ASSERT_TRUE(again.load("talks_queued")) << again.get_failure();
    const HUMAN_NON_PLAYER *human = get_human_registry()->get_human(0);
    ASSERT_EQ(human->committed_sessions.get_count(), 1);
    const auto *talks = dynamic_cast<const HOLD_TALKS_EDIT_SESSION *>(human->committed_sessions.get(0));
    ASSERT_NE(talks, nullptr);
    EXPECT_EQ(talks->choice, 0x01u);
    EXPECT_EQ(talks->news_serial, serial);
    EXPECT_EQ(talks->unhappiness_reasons, 0x01u);
    ASSERT_NE(talks->player, nullptr);
    EXPECT_EQ(talks->player->get_unique_id(), player_id);
}

namespace {

// The first team of a club of the TST game with players, and a player of another club, to
// be taken out of the world as a youth intake takes out the free players it replaces.
struct INTAKE_CLUB
{
    TEAM *team = nullptr;
    CLUB *club = nullptr;
    PERSON *free_player = nullptr;
};

INTAKE_CLUB find_intake_club()
{
    INTAKE_CLUB found;
    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count() && !found.team; ++i) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        auto *club = team ? dynamic_cast<CLUB *>(team->get_owner()) : nullptr;
        if (club && team->get_kind() == TEAM_BASE::first_team && team->get_players().get_count() > 0)
            found = {team, club, nullptr};
    }
    // The TST game keeps no free player: one of another club's stands in.
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    for (int32_t p = 0; p < persons->get_count() && !found.free_player; ++p) {
        auto *player = dynamic_cast<ACTUAL_PLAYER *>(persons->get_record(p));
        if (player && !player->is_non_player() && player->get_club() && player->get_club() != found.club)
            found.free_player = player;
    }
    return found;
}

} // namespace

// A coach's report on a player who then leaves the world as a youth intake takes him out
// (the intake's removal puts a retired record at his index) is saved with the game naming
// nobody: the saved game loads, and saves the same bytes again.
TEST_F(Headless, AReportOnAPlayerTheIntakeTookOutOfTheWorldLeavesASaveThatLoads)
{
    int32_t reports = 0;
    {
        HEADLESS_GAME driver(program());
        const QV_SHORT_DATE start = day(1, 1, 2002);
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        const INTAKE_CLUB intake = find_intake_club();
        ASSERT_NE(intake.free_player, nullptr);
        open_to_humans(intake.team->get_unique_id());
        ASSERT_TRUE(driver.add_human("Ada Quill", intake.team->get_unique_id())) << driver.get_failure();
        HUMAN_NON_PLAYER *human = get_human_registry()->get_human(0);
        // His club's coaches report when it has any; otherwise a member of staff of the
        // world reports, as coach and as physio, straight to his inbox.
        reports = PERSON_ACTIONS::request_coach_reports(human, intake.free_player, nullptr);
        if (reports == 0) {
            const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
            PERSON *staff = nullptr;
            for (int32_t i = 0; i < persons->get_count() && !staff; ++i)
                if (auto *person = dynamic_cast<PERSON *>(persons->get_record(i));
                    PERSON::as_actual_non_player(person) && !person->is_human())
                    staff = person;
            ASSERT_NE(staff, nullptr);
            COACH_REPORT_NEWS_ITEM coach;
            coach.setup(staff, intake.free_player);
            ASSERT_EQ(coach.report.valid, 1);
            ASSERT_TRUE(get_news()->send_news_to_human(coach, human, NEWS::ordinary_importance));
            PHYSIO_REPORT_NEWS_ITEM physio;
            physio.setup(staff, intake.free_player);
            ASSERT_TRUE(get_news()->send_news_to_human(physio, human, NEWS::ordinary_importance));
            reports = 1;
        }
        const int32_t index = intake.free_player->get_index();
        ASSERT_TRUE(get_regeneration_manager()->remove_person(intake.free_player));
        ASSERT_FALSE(PERSON::as_player(dynamic_cast<PERSON *>(get_database()->get_table(table_ids::persons)->get_record(index))));
        ASSERT_TRUE(driver.save("report_on_removed")) << driver.get_failure();
    }
    register_tst();
    HEADLESS_GAME again(program());
    ASSERT_TRUE(again.load("report_on_removed")) << again.get_failure();
    const HUMAN_NON_PLAYER *human = get_human_registry()->get_human(0);
    int32_t found = 0;
    for (int32_t i = 0; i < human->get_news_count(); ++i) {
        const NEWS_ITEM *item = human->get_news_item(i);
        const auto *coach = dynamic_cast<const COACH_REPORT_NEWS_ITEM *>(item);
        const auto *physio = dynamic_cast<const PHYSIO_REPORT_NEWS_ITEM *>(item);
        if (coach) {
            ++found;
            EXPECT_EQ(coach->report.player, nullptr);
            EXPECT_EQ(coach->report.valid, 0);
        }
        if (physio) {
            EXPECT_EQ(physio->report.player, nullptr);
            EXPECT_EQ(physio->report.valid, 0);
        }
        if (!coach && !physio)
            continue;
        RAW_STRING headline;
        item->build_text(human, headline, 0);
        EXPECT_EQ(std::string(headline.get_text()).find("<%"), std::string::npos) << headline.get_text();
    }
    EXPECT_EQ(found, reports);
    // The first save already stored the reports as naming nobody: saved again at once,
    // the loaded game gives the same bytes.
    ASSERT_TRUE(again.save("report_on_removed_again")) << again.get_failure();
    EXPECT_TRUE(file_bytes(saved("report_on_removed_again")) == file_bytes(saved("report_on_removed")));
}

// A release the human committed waits for game time to start; sacked before it does, he no
// longer acts for the club: his queue is emptied and the player stays.
TEST_F(Headless, AReleaseCommittedByAHumanSackedBeforeTheNextTickIsNotApplied)
{
    HEADLESS_GAME driver(program());
    const QV_SHORT_DATE start = day(1, 1, 2002);
    ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
    const INTAKE_CLUB his = find_intake_club();
    ASSERT_NE(his.team, nullptr);
    open_to_humans(his.team->get_unique_id());
    ASSERT_TRUE(driver.add_human("Ada Quill", his.team->get_unique_id())) << driver.get_failure();
    HUMAN_NON_PLAYER *human = get_human_registry()->get_human(0);
    PERSON *player = his.team->get_players().get(0).get();
    const char *refusal = nullptr;
    ASSERT_TRUE(FREE_TRANSFER_EDIT_SESSION::create_and_commit(player, human, refusal));
    ASSERT_EQ(human->committed_sessions.get_count(), 1);
    get_manager_manager()->sack_manager(his.club, 1, 1);
    ASSERT_EQ(human->get_club_team(), nullptr);
    EXPECT_EQ(human->committed_sessions.get_count(), 0);
    ASSERT_TRUE(driver.continue_days(1)) << driver.get_failure();
    EXPECT_EQ(player->get_contract_club(), his.club);
}

// The default game the console server serves is made and saved before any human joins it,
// so its knowledge file holds no record: loaded, it keeps fog of war on, and a human who
// joins it does not see the attributes of a player he does not know.
TEST_F(Headless, TheDefaultGameJoinedByAHumanHidesAStrangersAttributes)
{
    {
        HEADLESS_GAME driver(program());
        ASSERT_TRUE(driver.create_new_game(tst_only, nullptr)) << driver.get_failure();
        ASSERT_EQ(get_human_registry()->get_count(), 0);
        ASSERT_TRUE(driver.save("server_game")) << driver.get_failure();
    }
    register_tst();
    HEADLESS_GAME served(program());
    ASSERT_TRUE(served.load("server_game")) << served.get_failure();
    const INTAKE_CLUB his = find_intake_club();
    ASSERT_NE(his.team, nullptr);
    open_to_humans(his.team->get_unique_id());
    ASSERT_TRUE(served.add_human("Ada Quill", his.team->get_unique_id())) << served.get_failure();
    const HUMAN_NON_PLAYER *human = get_human_registry()->get_human(0);
    const FOG_OF_WAR *fog = get_fog_of_war();
    ASSERT_NE(fog, nullptr);
    EXPECT_TRUE(fog->is_enabled());
    MANAGER_FOG *known = fog->get_manager_fog(human);
    ASSERT_NE(known, nullptr);
    // A player of another nation's club whom he knows nothing of.
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    const PERSON *stranger = nullptr;
    for (int32_t i = 0; i < persons->get_count() && !stranger; ++i) {
        const auto *player = PERSON::as_actual_player(dynamic_cast<PERSON *>(persons->get_record(i)));
        if (player && player->get_club() && player->get_club() != his.club && known->get_knowledge_level(player) == 0)
            stranger = player;
    }
    ASSERT_NE(stranger, nullptr);
    int32_t hidden = 0;
    for (int8_t attribute = 0; attribute < 42; ++attribute)
        hidden += fog->can_see_player_attribute(human, stranger, attribute) ? 0 : 1;
    EXPECT_EQ(hidden, 42);
}

#ifdef BW4_HEADLESS_PROGRAM
// The command writes into the file a game was loaded from only when asked: playing a loaded
// game past its automatic save date leaves the file as it was, unless -auto-save asks for
// the game's automatic save (here a month's).
TEST_F(Headless, TheCommandWritesALoadedGamesFileOnlyWhenAsked)
{
    const auto run = [&](const std::string &options) {
        const std::string command =
            std::string(BW4_HEADLESS_PROGRAM) + " -program '" + program() + "' " + options + " 2>&1";
        std::FILE *pipe = popen(command.c_str(), "r");
        EXPECT_NE(pipe, nullptr);
        std::string output;
        char buffer[512];
        while (pipe && std::fgets(buffer, sizeof(buffer), pipe))
            output += buffer;
        EXPECT_EQ(pipe ? pclose(pipe) : -1, 0) << output;
    };
    run("-create -save kept");
    const BYTES saved_bytes = file_bytes(saved("kept"));
    ASSERT_FALSE(saved_bytes.empty());
    run("-load kept -days 31");
    EXPECT_TRUE(file_bytes(saved("kept")) == saved_bytes);
    run("-load kept -days 31 -auto-save 2");
    EXPECT_FALSE(file_bytes(saved("kept")) == saved_bytes);
}
#endif

TEST_F(Headless, ASaveThatFailsKeepsTheSavedGameAndFailsTheRunAndADamagedOneIsRefused)
{
    struct CLEAR_FAULT
    {
        ~CLEAR_FAULT() { host::clear_write_fault(); }
    } clear_fault;
    {
        HEADLESS_GAME driver(program());
        const QV_SHORT_DATE start = day(1, 1, 2002);
        ASSERT_TRUE(driver.create_new_game(tst_only, &start)) << driver.get_failure();
        ASSERT_TRUE(driver.save("kept")) << driver.get_failure();
        const BYTES kept = file_bytes(saved("kept"));
        // A name longer than a file name keeps is refused, not cut to another file's.
        EXPECT_FALSE(driver.save("a_name_of_twenty_eight_chars"));
        EXPECT_NE(driver.get_failure().find("is longer than 26 characters"), std::string::npos);
        EXPECT_FALSE(fs::exists(saved("a_name_of_twenty_eight_cha")));
        // A disk full from the first byte of the save, and one that has no room left only
        // for the packed game to take the old one's place.
        const host::WRITE_FAULT full_at_once = {0, ENOSPC};
        const host::WRITE_FAULT full_at_the_end = {-1, ENOSPC, false, true};
        for (const host::WRITE_FAULT &fault : {full_at_once, full_at_the_end}) {
            host::set_write_fault(fault);
            EXPECT_FALSE(driver.save("kept")) << fault.bytes;
            host::clear_write_fault();
            EXPECT_NE(driver.get_failure().find("The game could not be saved: the disk is full."), std::string::npos)
                << driver.get_failure();
            EXPECT_TRUE(file_bytes(saved("kept")) == kept) << fault.bytes;
        }
        // The weekly automatic save writes over the game it was saved to: its failure fails
        // the continue.
        driver.get_game().set_auto_save(1);
        host::set_write_fault(full_at_the_end);
        EXPECT_FALSE(driver.continue_days(8));
        host::clear_write_fault();
        EXPECT_NE(driver.get_failure().find("Save Game Failed"), std::string::npos) << driver.get_failure();
        EXPECT_TRUE(file_bytes(saved("kept")) == kept);
    }

    // A saved game packed as before its check loads; one with a byte changed is refused.
    {
        const fs::path unpacked = world.program / "unpacked";
        fs::create_directories(unpacked);
        const FOLDER data(FOLDER::data_folder);
        FOLDER into(data);
        ASSERT_TRUE(into.go_to_parent() && into.enter_subfolder("unpacked"));
        ASSERT_TRUE(unpack_folder(into, data, FILE_NAME("kept"), FILE_TYPE(".bw4")));
        EXPECT_FALSE(fs::exists(unpacked / "package_check.sum"));
        ASSERT_TRUE(pack_folder(into, data, FILE_NAME("unchecked"), FILE_TYPE(".bw4"), 0));
        BYTES damaged = file_bytes(saved("kept"));
        damaged[damaged.size() / 2] ^= 0x10;
        std::ofstream(saved("damaged"), std::ios::binary)
            .write(reinterpret_cast<const char *>(damaged.data()), static_cast<std::streamsize>(damaged.size()));
    }
    {
        register_tst();
        HEADLESS_GAME again(program());
        // A disk too full for the game's files in the temporary folder is no damage.
        host::set_write_fault({0, ENOSPC});
        EXPECT_FALSE(again.load("kept"));
        host::clear_write_fault();
        EXPECT_NE(again.get_failure().find("The save game could not be loaded: the disk is full."), std::string::npos)
            << again.get_failure();
        EXPECT_EQ(again.get_failure().find("damaged"), std::string::npos) << again.get_failure();
        EXPECT_FALSE(again.load("damaged"));
        EXPECT_NE(again.get_failure().find("The save game could not be loaded: it is damaged: the file \""),
                  std::string::npos)
            << again.get_failure();
    }
    register_tst();
    HEADLESS_GAME old(program());
    ASSERT_TRUE(old.load("unchecked")) << old.get_failure();
    ASSERT_TRUE(old.continue_days(1)) << old.get_failure();
}
