// The league progress chart in a window on SDL's offscreen driver over a game the headless
// driver made of the tiny world, its requests and replies through the game's screen
// server. A league of the game is given a short history: its top side three games, its
// second none. Clicks on the teams in the list choose the lines drawn; the game side's
// refusals and its bound on the history sent are tested on its handler.
#include "club_side.h"
#include "png_writer.h"
#include "staged_screen.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"

#include "competitions/actual_comp.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "foundation/typed_value.h"
#include "game/screen_factory.h"
#include "game/widget_classes.h"
#include "game_screens/league_positions_screen.h"
#include "screen_framework/screen_settings.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/basic_button.h"
#include "widgets/event.h"
#include "widgets/graph.h"
#include "widgets/table.h"

#include "game_screen_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using positions = LEAGUE_POSITIONS_SCREEN;

class WATCHED_SCREEN : public LEAGUE_POSITIONS_SCREEN
{
public:
    using LEAGUE_POSITIONS_SCREEN::LEAGUE_POSITIONS_SCREEN;
    void read_data(int32_t code, MESSAGE &message) override
    {
        replies.push_back(code);
        LEAGUE_POSITIONS_SCREEN::read_data(code, message);
    }
    std::vector<int32_t> replies;
};

std::string cell_text(const TABLE &table, int32_t column, int32_t row)
{
    TYPED_VALUE value;
    const WIDGET *cell = table.get_cell(column, row);
    return cell && cell->get_property(WIDGET::text_key, value) ? text_of(value.get_string()) : "(none)";
}

uint32_t colour_of(const TABLE &table, int32_t row)
{
    TYPED_VALUE value;
    const WIDGET *cell = table.get_cell(1, row);
    return cell && cell->get_property(0x636F6C72u, value) ? value.get_colour().get_value() : 0; // 'colr'
}

std::vector<std::pair<int, int>> points_of(const GRAPH &graph, int32_t series)
{
    std::vector<std::pair<int, int>> points;
    const GRAPH_SERIES *line = graph.get_series(series);
    for (int32_t i = 0; line && i < line->count_points(); ++i)
        points.emplace_back(line->get_point(i).x, line->get_point(i).y);
    return points;
}

// The request as the screen writes it, for the game side's handler.
void write_request_for(QVOS_MSG &message, COMP *comp, uint8_t stage, uint8_t group, TEAM_BASE *first)
{
    get_database()->write_comp_reference(comp, message);
    message.write_char(stage);
    message.write_char(group);
    DATABASE::write_team_reference(first, message, 0, false);
    DATABASE::write_team_reference(nullptr, message, 0, false);
    message.seek(0);
}

class LeaguePositionsScreen : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        made = make_tiny_managed_game(world, driver, side, first_club_side);
        // The running competition is given a league of four clubs at stage 0, six games
        // a side; the tiny world has none running on the game's first day.
        competition = made ? running_competition() : nullptr;
        const DATABASE_TABLE *teams = made ? get_database()->get_table(table_ids::teams) : nullptr;
        ARRAY<TEAM *, int16_t> clubs;
        for (int32_t i = 0; teams && i < teams->get_count() && clubs.get_count() < 4; ++i)
            if (auto *team = dynamic_cast<TEAM *>(teams->get_record(i)); team && !team->is_national())
                clubs.add(team);
        made = competition && clubs.get_count() == 4 && !competition->get_stage(0);
        if (!made)
            return;
        league = new LEAGUE_STAGE(0, clubs, nullptr);
        auto *settings = new LEAGUE_SETTINGS;
        settings->team_count = 4;
        settings->matches_per_team = 6;
        league->set_table_settings(settings);
        made = competition->add_stage(league, false);
        if (!made)
            return;
        league->sort_table(table_kinds::overall, false);
        // The top side after three games: third, second, top; the second side has played none.
        LEAGUE_TEAM *top = league->get_row(0);
        top->overall.results = 3;
        for (int32_t i = 0; i < 3 && i < top->get_position_history().get_count(); ++i)
            top->get_position_history().set(static_cast<uint8_t>(2 - i), i, false);
        league->get_row(1)->overall.results = 0;
    }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        ASSERT_TRUE(made) << (driver ? driver->get_failure() : std::string()) << " and a league";
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
    }

    static TEAM_BASE *side_at(int32_t row) { return league->get_row(row)->team; }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static TEAM *side;
    static ACTUAL_COMP *competition;
    static LEAGUE_STAGE *league;
};

std::unique_ptr<TINY_WORLD> LeaguePositionsScreen::world;
std::unique_ptr<HEADLESS_GAME> LeaguePositionsScreen::driver;
bool LeaguePositionsScreen::made = false;
TEAM *LeaguePositionsScreen::side = nullptr;
ACTUAL_COMP *LeaguePositionsScreen::competition = nullptr;
LEAGUE_STAGE *LeaguePositionsScreen::league = nullptr;

} // namespace

TEST_F(LeaguePositionsScreen, ClicksOnTheListChooseTheTwoLinesDrawn)
{
    ASSERT_EQ(league->get_row(0)->get_position_history().get_count(), 6) << "an entry a game of the season";
    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    const auto settle = [&] { game_window.settle(4); };
    auto *screen = new WATCHED_SCREEN(competition, 0, -1, side_at(0));
    game_window.first->goto_screen(screen);
    settle();
    ASSERT_EQ(SCREEN::get_current_screen(), screen);
    EXPECT_EQ(screen->replies, std::vector<int32_t>{positions::data_reply});
    auto *table = dynamic_cast<TABLE *>(screen->find_child(positions::table_id));
    auto *graph = dynamic_cast<GRAPH *>(screen->find_child(positions::graph_id));
    ASSERT_NE(table, nullptr);
    ASSERT_NE(graph, nullptr);

    // Every side in table order, numbered from "1st"; the first side's line.
    const int32_t count = league->get_team_count();
    ASSERT_EQ(static_cast<int32_t>(screen->get_teams().size()), count);
    ASSERT_EQ(table->count_data_rows(), count);
    EXPECT_EQ(cell_text(*table, 0, 0), "1st");
    EXPECT_EQ(cell_text(*table, 0, 2), "3rd");
    EXPECT_EQ(screen->get_teams()[1], side_at(1));
    EXPECT_EQ(screen->get_line(0).team, side_at(0));
    ASSERT_EQ(graph->count_series(), 1);
    EXPECT_EQ(points_of(*graph, 0), (std::vector<std::pair<int, int>>{{1, 3}, {2, 2}, {3, 1}}));
    EXPECT_EQ(colour_of(*table, 0), positions::first_colour);
    EXPECT_TRUE(write_png(game_window.offscreen.temp.path / "league_positions.png", *game_window.offscreen.window));

    const auto click = [&](int32_t row) {
        auto *button = dynamic_cast<BASIC_BUTTON *>(table->get_cell(1, row));
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->get_click_event(), nullptr);
        EVENT clicked(*button->get_click_event());
        button->route_event_to_target(clicked);
        settle();
    };
    // A side without a game: its line is empty, its entry marked.
    click(1);
    EXPECT_EQ(screen->get_second_team(), side_at(1));
    EXPECT_EQ(screen->replies.size(), 2u) << "each pick asks again";
    EXPECT_EQ(screen->get_line(1).team, side_at(1));
    EXPECT_TRUE(screen->get_line(1).positions.empty());
    ASSERT_EQ(graph->count_series(), 2);
    EXPECT_TRUE(points_of(*graph, 1).empty());
    EXPECT_EQ(colour_of(*table, 1), positions::second_colour);
    // A third side replaces the second; picked again it goes.
    click(2);
    EXPECT_EQ(screen->get_team(), side_at(0));
    EXPECT_EQ(screen->get_second_team(), side_at(2));
    EXPECT_NE(colour_of(*table, 1), positions::second_colour);
    click(2);
    EXPECT_EQ(screen->get_second_team(), nullptr);
    EXPECT_EQ(graph->count_series(), 1);
    // The first side picked again: no line at all; the next pick is the first again.
    click(0);
    EXPECT_EQ(screen->get_team(), nullptr);
    EXPECT_EQ(graph->count_series(), 0);
    click(1);
    EXPECT_EQ(screen->get_team(), side_at(1));
    EXPECT_EQ(screen->get_second_team(), nullptr);

    // The history keeps the league and both sides.
    QVOS_MSG saved;
    screen->write_request(saved);
    saved.seek(0);
    auto *again = reinterpret_cast<LEAGUE_POSITIONS_SCREEN *>(create_screen(positions::screen_id, 2, &saved, nullptr));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->get_competition(), competition);
    EXPECT_EQ(again->get_first_info(), 0);
    EXPECT_EQ(again->get_second_info(), -1);
    EXPECT_EQ(again->get_team(), side_at(1));
    delete again;
}

TEST_F(LeaguePositionsScreen, TheGameSideSendsAtMostTheHistoryAndNothingForAnotherStage)
{
    // A played count beyond the season's history sends the history and no more.
    LEAGUE_TEAM *top = league->get_row(0);
    const int8_t kept = top->overall.results;
    top->overall.results = 120;
    const int32_t length = top->get_position_history().get_count();
    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    auto *screen = new WATCHED_SCREEN(competition, 0, -1, side_at(0));
    game_window.first->goto_screen(screen);
    game_window.settle(4);
    top->overall.results = kept;
    ASSERT_EQ(screen->replies, std::vector<int32_t>{positions::data_reply});
    EXPECT_EQ(static_cast<int32_t>(screen->get_line(0).positions.size()), std::min(length, 120));

    // A reply from a peer counting more positions than games, and places below the table:
    // the chart keeps to the games and the places.
    QVOS_MSG reply;
    FIXTURE_NAME().pack(reply);
    reply.write_char(static_cast<uint8_t>(league->get_team_count()));
    for (int32_t i = 0; i < league->get_team_count(); ++i)
        DATABASE::write_team_reference(side_at(i), reply, 0, false);
    reply.write_char(6);
    DATABASE::write_team_reference(side_at(0), reply, 0, false);
    reply.write_char(40);
    for (uint8_t i = 0; i < 40; ++i)
        reply.write_char(static_cast<uint8_t>(i % 2 == 0 ? 1 : 200));
    DATABASE::write_team_reference(nullptr, reply, 0, false);
    reply.seek(0);
    screen->read_data(positions::data_reply, reply);
    const auto *graph = dynamic_cast<GRAPH *>(screen->find_child(positions::graph_id));
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(points_of(*graph, 0), (std::vector<std::pair<int, int>>{{1, 2}, {3, 2}, {5, 2}}));

    // Refused: a missing stage, no competition, a request cut short.
    SELECT_SCREEN_INFO request;
    request.screen_id = positions::screen_id;
    request.request_code = positions::data_request;
    struct CASE
    {
        COMP *comp;
        uint8_t stage;
        uint8_t group;
        const char *what;
    };
    const CASE cases[] = {
        {competition, 40, 0xFF, "no such stage"},
        {nullptr, 0, 0xFF, "no competition"},
    };
    for (const CASE &test : cases) {
        QVOS_MSG message;
        write_request_for(message, test.comp, test.stage, test.group, side_at(0));
        EXPECT_FALSE(LEAGUE_POSITIONS_SCREEN::server_receive(message, request)) << test.what;
    }
    QVOS_MSG cut;
    get_database()->write_comp_reference(competition, cut);
    cut.write_char(0);
    cut.seek(0);
    EXPECT_FALSE(LEAGUE_POSITIONS_SCREEN::server_receive(cut, request)) << "cut short";
}
