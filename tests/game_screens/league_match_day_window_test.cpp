// A league match day seen in a window on SDL's offscreen driver, over a game the headless
// driver made of the tiny world with Ann Lee at a club: the running competition is given a
// league of four clubs, and two of its fixtures are played today at the same time, hers and
// another, beside a cup tie of two other clubs. The other is played in the background while she looks at the
// day; then her match is watched, and the match screen's latest scores follow the other fixture's score as
// her match's clock passes its goals, while the live league table moves with both scores.
#include "club_side.h"
#include "png_writer.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"

#include "competitions/comp_manager.h"
#include "competitions/comp_stats.h"
#include "competitions/eur_seeding.h"
#include "competitions/fixture.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/fixture_manager.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/typed_value.h"
#include "game/game.h"
#include "game/widget_classes.h"
#include "game_panels/info_panels/competition_fixtures_panel.h"
#include "game_panels/info_panels/league_stage_panel.h"
#include "game_screens/global_screen.h"
#include "game_screens/help_screen.h"
#include "game_screens/match_controller.h"
#include "game_screens/match_latest_scores_panel.h"
#include "game_screens/match_league_table_panel.h"
#include "game_screens/match_screen.h"
#include "game_screens/team_screen.h"
#include "game_screens/todays_fixtures_screen.h"
#include "game_screens/uefa_coeff_screen.h"
#include "match/match.h"
#include "match/match_server_game.h"
#include "match/match_stats.h"
#include "match/match_team.h"
#include "match/matchday_manager.h"
#include "platform/host/host.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/boxes.h"
#include "widgets/embeddable_button.h"
#include "widgets/event.h"
#include "widgets/multi_box.h"
#include "widgets/table.h"

#include "game_screen_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class CHOOSING_SCREEN : public HELP_SCREEN
{
public:
    using GLOBAL_SCREEN::open_choice;
};

// A competition of the test association whose stage, if any, the test gives it.
class TEST_COMP : public ACTUAL_COMP
{
public:
    TEST_COMP(int32_t unique_id, uint8_t type) : ACTUAL_COMP(unique_id, type, 1) {}
    void create_first_stages(bool) override {}
};

constexpr int32_t league_id = 9300000;
constexpr int32_t cup_id = 9300001;

bool is_club_first_team(const TEAM *team)
{
    return team && team->get_kind() == TEAM_BASE::first_team && !team->is_national() && team->get_club() &&
           team->get_club()->get_first_team() == team;
}

// The club first teams of the world, those of the nation with a squad first.
std::vector<TEAM *> club_sides(const NATION *nation)
{
    std::vector<TEAM *> with_squad;
    std::vector<TEAM *> rest;
    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        if (!is_club_first_team(team))
            continue;
        (team->get_nation() == nation && team->get_players().get_count() > 0 ? with_squad : rest)
            .push_back(team);
    }
    with_squad.insert(with_squad.end(), rest.begin(), rest.end());
    return with_squad;
}

// Whether the side's nation's fixtures are played in this game: a side abroad may hold a
// player or two it signed while its nation's rule group files nothing.
bool plays_its_fixtures(const TEAM *team)
{
    const NATION *nation = team->get_nation();
    const RULE_GROUP *group = nation ? nation->get_rule_group() : nullptr;
    return group && group->get_fixture_group() != fixture_groups::none;
}

// Her side: a club side with a squad whose nation has another, her opponent.
TEAM *side_with_an_opponent()
{
    ACTUAL_COMP *running = running_competition();
    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; running && i < teams->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        if (!is_club_first_team(team) || team->get_players().get_count() == 0 || !plays_its_fixtures(team))
            continue;
        const std::vector<TEAM *> sides = club_sides(team->get_nation());
        if (sides.size() < 4 || sides[1]->get_nation() != team->get_nation() ||
            sides[1]->get_players().get_count() == 0)
            continue;
        team->set_division(running);
        if (ADD_MANAGER_EDIT_SESSION::can_take_team(team))
            return team;
    }
    return nullptr;
}

void picture(GAME_SCREEN_WINDOW &window, const std::string &name)
{
    if (SCREEN *shown = SCREEN::get_current_screen())
        shown->invalidate_window();
    window.settle(2);
    EXPECT_TRUE(write_png(window.offscreen.temp.path / name, *window.offscreen.window));
}

class LeagueMatchDayWindow : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        made = make_tiny_managed_game(world, driver, side, side_with_an_opponent);
        if (!made) {
            why = "no side with an opponent could be taken";
            return;
        }
        GAME &game = driver->get_game();
        game.set_enable_match_screen(1);
        // Her match is played live all the same; the fixtures behind it are quick-simulated.
        game.set_enable_match_engine(0);
        // The test association's league, in its rule group, so that its fixtures are
        // filed with the group's and played on its days.
        NATION *nation = side->get_nation();
        RULE_GROUP *group = nation ? nation->get_rule_group() : nullptr;
        std::vector<TEAM *> found = club_sides(nation);
        made = group && found.size() >= 4;
        if (!made) {
            why = "the world has " + std::to_string(found.size()) + " club sides or her nation no rule group";
            return;
        }
        const auto add_comp = [&](int32_t id, uint8_t type, const char *name) {
            auto *made_comp = new TEST_COMP(id, type);
            made_comp->set_short_name(RAW_STRING(name));
            made_comp->set_long_name(RAW_STRING(name));
            made_comp->set_nation(nation);
            made_comp->set_rule_group(group);
            get_database()->get_table(table_ids::competitions)->add_record(made_comp);
            return made_comp;
        };
        league = add_comp(league_id, comp_types::top_league, "Test League");
        // A cup tie of two other clubs the same afternoon.
        cup = add_comp(cup_id, comp_types::national_cup, "Test Cup");
        made = found.size() >= 6;
        if (!made) {
            why = "the world has " + std::to_string(found.size()) + " club sides";
            return;
        }
        cup_sides.assign(found.begin() + 4, found.begin() + 6);
        // Her side is in the cup too, with no tie today: the cup is of interest to her.
        COMP_STATS *entrants = cup->setup_comp_stats();
        made = entrants != nullptr;
        if (!made) {
            why = "the cup keeps no entrants";
            return;
        }
        for (TEAM *entrant : {side, cup_sides[0], cup_sides[1]})
            entrants->get_team_stats(entrant, true);
        // Hers first: she plays at home against her nation's other side; the other
        // fixture's sides have their squads made up by the match day.
        sides.assign(found.begin(), found.begin() + 4);
        for (TEAM *&team : sides)
            if (team == side)
                std::swap(team, sides[0]);
        ARRAY<TEAM *, int16_t> members;
        for (TEAM *team : sides) {
            team->set_division(league);
            members.add(team);
        }
        stage = new LEAGUE_STAGE(0, members, nullptr);
        auto *settings = new LEAGUE_SETTINGS;
        settings->team_count = 4;
        settings->matches_per_team = 6;
        stage->set_table_settings(settings);
        made = league->add_stage(stage, false);
        if (!made) {
            why = "the league took no stage";
            return;
        }
        stage->sort_table(table_kinds::overall, false);

        const QV_DATE now = get_database()->get_current_date();
        kick_off.set_date_and_time(1500, now.get_day_of_month(), now.get_month(), now.get_year(), 0);
        get_database()->set_current_date(kick_off);
        made = file_fixture(league, sides[0], sides[1], 0) && file_fixture(league, sides[2], sides[3], 0) &&
               file_fixture(cup, cup_sides[0], cup_sides[1], 255);
        if (!made)
            why = "the day's fixtures could not be filed";
        else if (!(made = get_matchday_manager()->prepare_match_day()))
            why = "the match day was not prepared";
    }
    static void TearDownTestSuite()
    {
        if (MATCH_SERVER_GAME *server = get_match_server_game())
            server->clear_sessions();
        end_tiny_managed_game(world, driver);
    }
    void SetUp() override
    {
        ASSERT_TRUE(made) << why << (driver ? driver->get_failure() : std::string());
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
    }

    static bool file_fixture(ACTUAL_COMP *comp, TEAM *home, TEAM *away, uint8_t stage_index)
    {
        auto *fixture = new FIXTURE;
        fixture->home_team = home;
        fixture->away_team = away;
        fixture->venue = home->get_stadium();
        fixture->substitution_rule = 0;
        fixture->date = kick_off;
        fixture->competition = comp;
        fixture->stage_index = stage_index;
        fixture->group_index = 255;
        return get_comp_manager()->insert_fixture(fixture);
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static std::string why;
    static TEAM *side;
    static ACTUAL_COMP *league;
    static ACTUAL_COMP *cup;
    static LEAGUE_STAGE *stage;
    static std::vector<TEAM *> sides;
    static std::vector<TEAM *> cup_sides;
    static QV_DATE kick_off;
};

std::unique_ptr<TINY_WORLD> LeagueMatchDayWindow::world;
std::unique_ptr<HEADLESS_GAME> LeagueMatchDayWindow::driver;
bool LeagueMatchDayWindow::made = false;
std::string LeagueMatchDayWindow::why;
TEAM *LeagueMatchDayWindow::side = nullptr;
ACTUAL_COMP *LeagueMatchDayWindow::league = nullptr;
ACTUAL_COMP *LeagueMatchDayWindow::cup = nullptr;
std::vector<TEAM *> LeagueMatchDayWindow::cup_sides;
LEAGUE_STAGE *LeagueMatchDayWindow::stage = nullptr;
std::vector<TEAM *> LeagueMatchDayWindow::sides;
QV_DATE LeagueMatchDayWindow::kick_off;

} // namespace

TEST_F(LeagueMatchDayWindow, ChoiceOneOpensTheDaysLeagueFixturesAndContinueGoesOnToHerSide)
{
    const MATCHDAY_MANAGER *matchday = get_matchday_manager();
    ASSERT_EQ(matchday->get_viewed_fixtures().get_count(), 1);
    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    auto *chooser = new CHOOSING_SCREEN;
    game_window.first->goto_screen(chooser);
    game_window.settle(4);
    chooser->open_choice(1, nullptr, 0, -1);
    game_window.settle(12);
    auto *shown = dynamic_cast<TODAYS_FIXTURES_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->get_data_state(), TODAYS_FIXTURES_SCREEN::ready);
    // Her league first, the cup she has not seen in the menu.
    ASSERT_EQ(shown->get_competitions().get_count(), 2);
    EXPECT_EQ(shown->get_current_competition(), league);
    // Both of the league's fixtures of the day, hers and the other.
    auto *listed =
        dynamic_cast<COMPETITION_FIXTURES_PANEL *>(shown->find_child(COMPETITION_FIXTURES_PANEL::class_code));
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->get_fixtures().get_count(), 2);
    picture(game_window, "league_day_fixtures.png");

    // "CONT" walks on to the cup, then continues the game.
    ACTION_EVENT next(TODAYS_FIXTURES_SCREEN::continue_action);
    shown->handle_action(TODAYS_FIXTURES_SCREEN::continue_action, next);
    game_window.settle(12);
    ASSERT_EQ(SCREEN::get_current_screen(), shown) << "the cup is shown on the same screen";
    EXPECT_EQ(shown->get_current_competition(), cup);
    EXPECT_EQ(shown->get_data_state(), TODAYS_FIXTURES_SCREEN::ready);
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->get_fixtures().get_count(), 1);
    picture(game_window, "league_day_cup_fixtures.png");
    shown->handle_action(TODAYS_FIXTURES_SCREEN::continue_action, next);
    game_window.settle(12);
    auto *hers = dynamic_cast<TEAM_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(hers, nullptr) << "the game went on";
    EXPECT_EQ(hers->get_team(), side);
    picture(game_window, "league_day_her_side.png");

    // Nobody has played yet: her row stands where the table was drawn up, which is no
    // place, and the subtitle names the league alone; once she has played, her place.
    EXPECT_EQ(hers->get_league_position(), -1);
    EXPECT_EQ(text_of(hers->get_subtitle_text()), "Test League");
    LEAGUE_TEAM *row = stage->find_table_row(side);
    ASSERT_NE(row, nullptr);
    row->overall.played = 1;
    auto *again = new TEAM_SCREEN(side, nullptr);
    hers->goto_screen(again);
    game_window.settle(12);
    ASSERT_EQ(SCREEN::get_current_screen(), again);
    EXPECT_EQ(again->get_league_position(), row->index);
    EXPECT_EQ(text_of(again->get_subtitle_text()).find(" in Test League"), 3u) << text_of(again->get_subtitle_text());
    row->overall.played = 0;
}

namespace {

// The text a widget shows, empty without one.
std::string shown_text(const WIDGET *widget)
{
    TYPED_VALUE value;
    return widget && widget->get_property(WIDGET::text_key, value) ? text_of(value.get_string()) : "";
}

bool names_team(const WIDGET *cell, const TEAM_BASE *team)
{
    TYPED_VALUE object;
    return cell && cell->get_property(EMBEDDABLE_BUTTON::object_key, object) &&
           object.get_pointer() == static_cast<const void *>(static_cast<const STRING_CLIENT *>(team));
}

// The score the latest scores show for the fixture of the home side, empty without its row.
std::string latest_score_of(const MATCH_LATEST_SCORES_PANEL &panel, const TEAM_BASE *home)
{
    TABLE *table = panel.get_table();
    for (int32_t row = 0; table && row < table->count_data_rows(); ++row)
        if (names_team(table->get_cell(1, row), home))
            return shown_text(table->get_cell(2, row));
    return "";
}

// The live table's teams from the top.
std::vector<const TEAM_BASE *> table_order(const MATCH_LEAGUE_TABLE_PANEL &panel,
                                           const std::vector<TEAM *> &teams)
{
    std::vector<const TEAM_BASE *> order;
    LEAGUE_STAGE_PANEL *table = panel.get_table_panel();
    for (int32_t row = 0; table && row < table->count_data_rows(); ++row)
        for (const TEAM *team : teams)
            if (names_team(table->get_cell(2, row), team))
                order.push_back(team);
    return order;
}

// What the live table's rows say, every column of each, from the top.
std::string table_text(const MATCH_LEAGUE_TABLE_PANEL &panel)
{
    std::string text;
    LEAGUE_STAGE_PANEL *table = panel.get_table_panel();
    for (int32_t row = 0; table && row < table->count_data_rows(); ++row) {
        for (int32_t column = 0; column < 16; ++column)
            if (const WIDGET *cell = table->get_cell(column, row))
                text += shown_text(cell) + "|";
        text += "\n";
    }
    return text;
}

// The score her screen's match stands at.
std::string total_text(const MATCH_CONTROLLER &controller)
{
    const MATCH *match = controller.get_match_object();
    return match ? std::to_string(match->get_total(0)) + " : " + std::to_string(match->get_total(1)) : "";
}

std::string score_text(const RESULT &result)
{
    return std::to_string(result.get_goals(0, false, false)) + " : " +
           std::to_string(result.get_goals(1, false, false));
}

} // namespace

TEST_F(LeagueMatchDayWindow, WhileHerMatchPlaysTheLatestScoresFollowTheOtherFixtureAndTheLiveTableMoves)
{
    MATCHDAY_MANAGER *matchday = get_matchday_manager();
    MATCH_SERVER_GAME *server = get_match_server_game();
    ASSERT_NE(server, nullptr);
    GAME &game = driver->get_game();
    // While the game stands at the day, the match day plays the other fixture behind her.
    game.set_running(false);
    for (int32_t i = 0; i < 5000 && matchday->get_background_play(); ++i)
        matchday->process();
    ASSERT_EQ(matchday->get_background_play(), 0);
    const RESULT *other = nullptr;
    for (int32_t i = 0; i < matchday->get_results().get_count(); ++i)
        if (const RESULT *result = matchday->get_results().get(i); result->home_team == sides[2])
            other = result;
    ASSERT_NE(other, nullptr) << "the other fixture was played";
    EXPECT_EQ(other->away_team, sides[3]);
    const std::string other_final = score_text(*other);

    // Game time runs on the day: her fixture's session opens; choice 6 watches it.
    game.set_running(true);
    matchday->process();
    ASSERT_EQ(server->get_session_count(), 1);
    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    auto *chooser = new CHOOSING_SCREEN;
    game_window.first->goto_screen(chooser);
    game_window.settle(4);
    chooser->open_choice(6, nullptr, 0, -1);
    game_window.settle(16);
    auto *screen = dynamic_cast<MATCH_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(screen, nullptr);
    MATCH_CONTROLLER &controller = screen->get_controller();
    ASSERT_NE(controller.get_match_object(), nullptr) << "the screen joined her session";
    EXPECT_EQ(controller.get_match_object()->teams[0]->team, sides[0]);
    auto *scores =
        dynamic_cast<MATCH_LATEST_SCORES_PANEL *>(screen->find_child(MATCH_LATEST_SCORES_PANEL::class_code));
    auto *live =
        dynamic_cast<MATCH_LEAGUE_TABLE_PANEL *>(screen->find_child(MATCH_LEAGUE_TABLE_PANEL::class_code));
    ASSERT_NE(scores, nullptr);
    ASSERT_NE(live, nullptr);

    const auto show_page = [&](uint32_t page) {
        screen->set_child_property(MATCH_CONTROLLER::panels_container_id, MULTI_BOX::selected_key,
                                   TYPED_VALUE::construct_unsigned_long(page));
        game_window.settle(4);
    };
    const auto run = [&](int passes, uint32_t step_ms) {
        for (int i = 0; i < passes; ++i) {
            host::advance_manual_ticks(step_ms);
            game_window.settle(1);
        }
    };
    const auto press_continue = [&] {
        ACTION_EVENT action(0x434F4E54u); // 'CONT'
        screen->handle_action(0x434F4E54u, action);
    };

    // Passes of the window with the tick source moving, until the test holds; true when it held.
    const auto run_until = [&](int bound, const std::function<bool()> &done) {
        for (int i = 0; i < bound && !done(); ++i)
            run(1, 400);
        return done();
    };

    // At kick-off both fixtures stand level in the latest scores.
    show_page(MATCH_LATEST_SCORES_PANEL::class_code);
    EXPECT_TRUE(run_until(40, [&] { return !latest_score_of(*scores, sides[2]).empty(); }));
    EXPECT_EQ(latest_score_of(*scores, sides[0]), "0 : 0");
    EXPECT_EQ(latest_score_of(*scores, sides[2]), "0 : 0");
    picture(game_window, "league_day_latest_scores_kick_off.png");
    show_page(MATCH_LEAGUE_TABLE_PANEL::class_code);
    EXPECT_TRUE(run_until(40, [&] { return table_order(*live, sides).size() == 4; }));
    ASSERT_NE(live->get_stage(), nullptr) << "the stage's table arrived";
    const std::vector<const TEAM_BASE *> at_kick_off = table_order(*live, sides);
    ASSERT_EQ(at_kick_off.size(), 4u);
    const std::string table_at_kick_off = table_text(*live);
    picture(game_window, "league_day_table_kick_off.png");

    // Her match plays on: the pages are looked at in turn, each asking its own way.
    std::vector<std::string> other_scores;
    std::vector<std::string> her_scores;
    std::vector<std::string> screen_scores;
    bool table_moved = false;
    bool pictured_move = false;
    press_continue();
    for (int guard = 0; guard < 400 && controller.get_play_state() != MATCH_CONTROLLER::play_state_full_time;
         ++guard) {
        if (controller.get_play_state() == MATCH_CONTROLLER::play_state_paused)
            press_continue();
        show_page(MATCH_LATEST_SCORES_PANEL::class_code);
        run(15, 400);
        const std::string seen = latest_score_of(*scores, sides[2]);
        // Her own match on the page: never ahead of her screen, each score one it showed.
        const std::string hers_seen = latest_score_of(*scores, sides[0]);
        const std::string on_screen = total_text(controller);
        if (screen_scores.empty() || screen_scores.back() != on_screen)
            screen_scores.push_back(on_screen);
        EXPECT_NE(std::find(screen_scores.begin(), screen_scores.end(), hers_seen), screen_scores.end())
            << hers_seen << " on the page, " << on_screen << " on her screen";
        if (!hers_seen.empty() && (her_scores.empty() || her_scores.back() != hers_seen))
            her_scores.push_back(hers_seen);
        if (!seen.empty() && (other_scores.empty() || other_scores.back() != seen))
            other_scores.push_back(seen);
        show_page(MATCH_LEAGUE_TABLE_PANEL::class_code);
        run(15, 400);
        if (table_text(*live) != table_at_kick_off && !table_moved) {
            table_moved = true;
            picture(game_window, "league_day_table_moved.png");
            show_page(MATCH_LATEST_SCORES_PANEL::class_code);
            picture(game_window, "league_day_latest_scores_playing.png");
            pictured_move = true;
        }
    }
    ASSERT_EQ(controller.get_play_state(), MATCH_CONTROLLER::play_state_full_time);
    show_page(MATCH_LATEST_SCORES_PANEL::class_code);
    run(15, 400);
    picture(game_window, "league_day_latest_scores_full_time.png");
    show_page(MATCH_LEAGUE_TABLE_PANEL::class_code);
    run(15, 400);
    picture(game_window, "league_day_table_full_time.png");

    // The other fixture's score grew with her match's clock to its final score.
    ASSERT_FALSE(other_scores.empty());
    EXPECT_EQ(latest_score_of(*scores, sides[2]), other_final);
    if (other_final != "0 : 0") {
        EXPECT_GE(other_scores.size(), 2u) << "the score followed the other match's goals";
    }
    // A goal in either fixture changes the points or goals of two rows.
    const MATCH *hers = controller.get_match_object();
    ASSERT_NE(hers, nullptr);
    // Her score went up on the page as it did on her screen, and ends as her screen's.
    EXPECT_EQ(latest_score_of(*scores, sides[0]), total_text(controller));
    if (hers->get_total(0) + hers->get_total(1) > 0) {
        EXPECT_GE(her_scores.size(), 2u) << "her own score followed her match's goals";
    }
    if (other_final != "0 : 0" || hers->get_total(0) + hers->get_total(1) > 0) {
        EXPECT_TRUE(table_moved) << "the table moved while she watched";
        EXPECT_TRUE(pictured_move);
    }
    EXPECT_EQ(table_order(*live, sides).size(), 4u);
    EXPECT_GT(live->get_results().get_count(), 0);
}

// The competitions menu's "UEFA Coefficients" opens the coefficients screen, which lists the
// nations of the European seeding in the seeding's order, England among them, with their
// coefficients as the game side sends them.
TEST_F(LeagueMatchDayWindow, TheCoefficientsScreenListsTheEuropeanSeedingsNations)
{
    DATABASE *database = get_database();
    auto *europe = dynamic_cast<CONTINENT *>(
        find_record_by_unique_id(*database->get_table(table_ids::continents), EUR_SEEDING::europe));
    ASSERT_NE(europe, nullptr);
    auto *england = dynamic_cast<NATION *>(
        find_record_by_unique_id(*database->get_table(table_ids::nations), world_ids::england));
    ASSERT_NE(england, nullptr);
    RULE_GROUP *group = side->get_nation()->get_rule_group();
    ASSERT_TRUE(group && group->get_settings());
    // The game runs no European rules: Europe takes the test association's group, whose
    // settings hold a seeding of England and her nation, dated to the season.
    std::vector<EURO_NATION> entries(2);
    entries[0].nation = england;
    entries[0].coefficient = 61.5f;
    entries[1].nation = side->get_nation();
    entries[1].coefficient = 12.25f;
    QVOS_MSG stream;
    QV_SHORT_DATE allocation;
    allocation.set_date(15, 6, 2002, 0);
    QV_SHORT_DATE update;
    update.set_date(30, 6, 2002, 0);
    ASSERT_TRUE(allocation.pack(stream) && update.pack(stream) && stream.write_short(2));
    for (const EURO_NATION &entry : entries)
        ASSERT_TRUE(entry.pack(stream));
    ASSERT_TRUE(stream.write_short(0)); // no places held back
    // The world holds none of the three European competitions.
    for (int32_t i = 0; i < 3; ++i)
        ASSERT_TRUE(database->write_comp_reference(nullptr, stream));
    ASSERT_TRUE(stream.write_short(0)); // the working list
    stream.seek(0);
    auto *seeding = new EUR_SEEDING;
    ASSERT_TRUE(seeding->load(stream));
    RULE_GROUP *kept = europe->rule_group;
    group->get_settings()->set_continental_seeding(seeding);
    europe->rule_group = group;

    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    auto *chooser = new CHOOSING_SCREEN;
    game_window.first->goto_screen(chooser);
    game_window.settle(4);
    ACTION_EVENT open(code("UEFA"));
    EXPECT_TRUE(chooser->handle_action(code("UEFA"), open));
    game_window.settle(12);
    auto *shown = dynamic_cast<UEFA_COEFF_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->has_received());
    ASSERT_EQ(shown->get_coefficients().get_count(), 2);
    EXPECT_EQ(shown->get_coefficients().get(0)->nation, england);
    EXPECT_EQ(shown->get_coefficients().get(1)->nation, side->get_nation());
    auto *table = dynamic_cast<TABLE *>(shown->find_child(UEFA_COEFF_SCREEN::table_id));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->count_data_rows(), 2);
    const char *ranks[] = {"1st", "2nd"};
    const char *coefficients[] = {"61.50", "12.25"};
    for (int32_t r = 0; r < 2; ++r) {
        EXPECT_EQ(shown_text(table->get_cell(0, r)), ranks[r]) << r;
        EXPECT_EQ(shown_text(table->get_cell(5, r)), coefficients[r]) << r;
    }
    picture(game_window, "league_day_coefficients.png");

    group->get_settings()->set_continental_seeding(nullptr);
    europe->rule_group = kept;
}
