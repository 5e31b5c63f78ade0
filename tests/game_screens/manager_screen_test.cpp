// The confidence screen over a game the headless driver made of the tiny world, with Ann
// Lee at a club's first team, in a window on SDL's offscreen driver: opened from the game
// menu's action it shows the board's and the supporters' texts, the board requests open to
// her and the league's teams; a club shown without a team, or a team of the restricted
// league, offers no fund requests; a board request goes for her own club, whatever club is
// shown, and a window without a manager changes nothing.
#include "club_side.h"
#include "offscreen_window.h"
#include "png_writer.h"
#include "staged_screen.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"
#include "tiny_world.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_stats.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/stage.h"
#include "foundation/array.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_file_format.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "foundation/typed_value.h"
#include "game/screen_factory.h"
#include "game/widget_classes.h"
#include "game_screens/global_screen.h"
#include "game_screens/manager_screen.h"
#include "kernel/kernel.h"
#include "managers/client_records/client_human.h"
#include "kernel/process.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "managers/manager_jobs/board_requests.h"
#include "managers/manager_jobs/manager_manager.h"
#include "screen_framework/screen_server.h"
#include "screen_framework/screen_settings.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/widget_xml_parser.h"
#include "tools/headless/headless_game.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"

#include "game_screen_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using CONFIDENCE = MANAGER_SCREEN;

// One game is built for the whole suite and shared through the static members, so what a test
// changes in it stays for the tests that run later. The window and the client record are made anew
// for each test.
class ConfidenceScreen : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The order matters: the chain stops at the first failure, and make_table needs both the
        // finished game and the side that the first call fills in. A false result here makes SetUp
        // fail for each test.
        made = make_tiny_managed_game(world, driver, side, first_club_side) && driver->continue_days(1) && make_table();
    }
    // The tiny world's leagues hold no table yet: the running competition gets one of
    // the first teams of its nation's clubs, Ann's among them, as the board reads it.
    static bool make_table()
    {
        ACTUAL_COMP *running = running_competition();
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        ARRAY<TEAM *, int16_t> list;
        bool holds_side = false;
        // Without a running competition the loop never starts. It ends at eight teams, so her side
        // has to be found among the first eight matches in table order; otherwise holds_side stays
        // false and the suite isn't made.
        for (int32_t i = 0; running && i < teams->get_count() && list.get_count() < 8; ++i)
            if (auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
                team && !team->is_national() && team->get_club() && team->get_club()->get_first_team() == team &&
                (team == side || !running->get_nation() || team->get_nation() == running->get_nation())) {
                // Each listed team is also moved into this competition, so side->get_division()
                // later gives the league that was furnished here.
                team->set_division(running);
                list.add(team);
                holds_side = holds_side || team == side;
            }
        if (!running || !holds_side)
            return false;
        auto *stage = new LEAGUE_STAGE(0, list, nullptr);
        auto *settings = new LEAGUE_SETTINGS;
        // The cast can't overflow, as the loop above stops at eight teams.
        settings->team_count = static_cast<int8_t>(list.get_count());
        settings->fixtures_at_setup = 0;
        stage->set_table_settings(settings);
        running->add_stage(stage, true);
        COMP_STATS *stats = running->setup_comp_stats();
        // Called for its effect on the statistics, since the result is dropped: each listed team
        // is visited once. With null statistics the loop is skipped and the function reports
        // failure.
        for (int32_t i = 0; stats && i < list.get_count(); ++i)
            stats->get_team_stats(list.get(i), true);
        return stats != nullptr;
    }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
        // The client record has to name the same person and team that the game holds for her, as
        // the test has no login that would fill it.
        own.person = side->get_manager()->get_index();
        own.club_team = side;
        CLIENT_GAME_STATE &state = get_client_game_state();
        // The previous pointer is kept because own is a member of this test's fixture object; left
        // in the global state, it would dangle once the test ends.
        kept_human = state.own_human;
        state.own_human = &own;
    }
    // GoogleTest runs this even when the assertion in SetUp stopped it early; kept_human is then
    // still its initial null.
    void TearDown() override { get_client_game_state().own_human = kept_human; }

    static TEAM *other_club_side()
    {
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        // Takes the first match in table order, so the result is the same at each call on an
        // unchanged table. National teams and teams without a club are passed over, and null means
        // that no second club exists.
        for (int32_t i = 0; i < teams->get_count(); ++i)
            if (auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
                team && !team->is_national() && team->get_club() && team->get_club() != side->get_club())
                return team;
        return nullptr;
    }

    struct WINDOW : GAME_SCREEN_WINDOW
    {
        WINDOW() : GAME_SCREEN_WINDOW(false) {}
        // The game menu's action on a game screen, with the club and the team.
        CONFIDENCE *open_from_menu(CLUB *club, TEAM_BASE *team)
        {
            // The action is handled by a game screen, so one is made current first, and settle
            // lets that change finish before the event is sent. The team may be null, which opens
            // the club's view without a team.
            auto *menu_screen = new GLOBAL_SCREEN(0);
            SCREEN::get_current_screen()->goto_screen(menu_screen);
            settle();
            ACTION_EVENT chosen(0x434F4E46u); // 'CONF'
            chosen.set_value(0x636C7562u, TYPED_VALUE::construct_pointer(club)); // 'club'
            // The parameter type turns a TEAM into its TEAM_BASE before the pointer is stored;
            // readers of team_key cast it back to TEAM_BASE, so storing another pointer type would
            // be wrong.
            chosen.set_value(GLOBAL_SCREEN::team_key, TYPED_VALUE::construct_pointer(team));
            menu_screen->handle_action(0x434F4E46u, chosen);
            settle();
            // Null when some other screen is current after settling, so callers assert the result
            // before using it.
            return dynamic_cast<CONFIDENCE *>(SCREEN::get_current_screen());
        }
    };

    CLIENT_HUMAN own;
    CLIENT_HUMAN *kept_human = nullptr;
    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static TEAM *side;
};

std::unique_ptr<TINY_WORLD> ConfidenceScreen::world;
std::unique_ptr<HEADLESS_GAME> ConfidenceScreen::driver;
bool ConfidenceScreen::made = false;
TEAM *ConfidenceScreen::side = nullptr;

// Gives the request ids in menu order, so comparing with a list checks the order too. A missing
// actions menu or requests submenu gives an empty list.
std::vector<uint32_t> request_kinds(CONFIDENCE &screen)
{
    std::vector<uint32_t> kinds;
    MENU_ITEM_SOURCE *actions = screen.get_actions_menu();
    auto *requests = actions ? dynamic_cast<MENU_ITEM_SOURCE *>(actions->find_item_by_id(CONFIDENCE::requests_menu_id, false))
                             : nullptr;
    for (int32_t i = 0; requests && i < requests->count_items(); ++i)
        kinds.push_back(requests->get_item(i)->get_id());
    return kinds;
}

// A missing widget, a widget without the property and an empty text all give an empty string, so
// one emptiness check covers the three cases.
std::string text_at(CONFIDENCE &screen, uint32_t id)
{
    TYPED_VALUE value;
    WIDGET *widget = screen.find_child(id);
    RAW_STRING text;
    if (widget && widget->get_property(0x74657874u, value)) // 'text'
        text.assign_value(value);
    return text_of(text);
}

TEST_F(ConfidenceScreen, HerClubsViewShowsTheTextsTheRequestsAndTheLeaguesTeams)
{
    WINDOW window;
    ASSERT_NE(window.server, nullptr);
    CONFIDENCE *screen = window.open_from_menu(side->get_club(), side);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->has_data()) << "the game answered the request";
    EXPECT_TRUE(write_png(window.offscreen.temp.path / "confidence.png", *window.offscreen.window));
    if (const char *keep = std::getenv("BW4_KEEP_PNG"))
        write_png(std::string(keep) + "/confidence.png", *window.offscreen.window);
    EXPECT_EQ(screen->get_report().club, side->get_club());
    TYPED_VALUE title;
    // The title is read through the current screen, which checks what the window shows and not
    // just the screen object.
    ASSERT_TRUE(SCREEN::get_current_screen_property(GLOBAL_SCREEN::title_key, title));
    RAW_STRING title_text;
    title_text.assign_value(title);
    EXPECT_STREQ(title_text.get_text(), "Club Confidence");
    for (const uint32_t id : {CONFIDENCE::board_opinion_id, CONFIDENCE::board_expectation_id,
                              CONFIDENCE::fans_opinion_id, CONFIDENCE::fans_expectation_id})
        EXPECT_FALSE(text_at(*screen, id).empty()) << std::hex << id;
    // The expectation follows the league the tiny world happens to give: a restricted one drops
    // kinds 1 and 2 and leaves 0, 3 and 4, any other offers all five.
    const bool restricted = CONFIDENCE::restricted_for(side->get_club(), side) != 0;
    const std::vector<uint32_t> open_kinds =
        restricted ? std::vector<uint32_t>{0, 3, 4} : std::vector<uint32_t>{0, 1, 2, 3, 4};
    EXPECT_EQ(request_kinds(*screen), open_kinds);

    // The league's teams, hers ticked and no other.
    MENU_ITEM_SOURCE *league = screen->get_sub_options_menu();
    ASSERT_NE(league, nullptr);
    // At least two teams are needed, or the check that no other team is ticked would prove
    // nothing.
    ASSERT_GT(league->count_items(), 1);
    int32_t ticked = 0;
    for (int32_t i = 0; i < league->count_items(); ++i) {
        const MENU_ITEM *item = league->get_item(i);
        const auto *team = static_cast<const TEAM_BASE *>(item->get_pointer(CONFIDENCE::team_key));
        ASSERT_NE(team, nullptr);
        // The tick is compared by club, not by team. make_table lists first teams only, so her
        // club accounts for a single tick, as the total below confirms.
        EXPECT_EQ(item->get_bool(MENU_ITEM::tick_key), team->get_club() == side->get_club());
        ticked += item->get_bool(MENU_ITEM::tick_key) ? 1 : 0;
    }
    EXPECT_EQ(ticked, 1);
}

TEST_F(ConfidenceScreen, AClubWithoutTeamAndTheRestrictedLeagueOfferNoFundRequests)
{
    // The club alone is enough to restrict the view; with neither club nor team the answer is 0.
    EXPECT_EQ(CONFIDENCE::restricted_for(side->get_club(), nullptr), 1) << "a club shown without a team";
    EXPECT_EQ(CONFIDENCE::restricted_for(nullptr, nullptr), 0);
    COMP *league = side->get_division();
    ASSERT_NE(league, nullptr);
    const int32_t unique = league->get_unique_id();
    // The id is changed on the shared competition and put back two lines on. The check between
    // them is an EXPECT, which carries on after a failure; an ASSERT would return and leave the
    // changed id to later tests.
    league->set_unique_id(CONFIDENCE::restricted_league);
    EXPECT_EQ(CONFIDENCE::restricted_for(side->get_club(), side), 1) << "a team of the restricted league";
    league->set_unique_id(unique);

    WINDOW window;
    CONFIDENCE *screen = window.open_from_menu(side->get_club(), nullptr);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->has_data());
    EXPECT_TRUE(screen->is_restricted());
    // The same three kinds as for the restricted league, reached here through the missing team
    // while her division has its own id again.
    EXPECT_EQ(request_kinds(*screen), (std::vector<uint32_t>{0, 3, 4}));
}

TEST_F(ConfidenceScreen, ABoardRequestGoesForHerOwnClubAndNeedsHerWindow)
{
    TEAM *other = other_club_side();
    ASSERT_NE(other, nullptr);
    BOARD_REQUESTS &requests = get_manager_manager()->get_board_requests();
    // The checks below only mean something if no request is there beforehand. This test leaves one
    // in the shared game, so a test that also needs none can't simply follow it.
    ASSERT_EQ(requests.find_request(side->get_club()), nullptr);

    // A game side request from a window that holds no manager changes nothing.
    QVOS_MSG stray;
    // The body is the request kind alone. Kind 3 is offered in restricted and unrestricted views
    // alike, so the refusal can't come from the fund rule. The seek puts the reader back at the
    // start.
    stray.write_char(3);
    stray.seek(0);
    SELECT_SCREEN_INFO nobody;
    nobody.connection = -1;
    nobody.client_key = 977;
    nobody.screen_id = CONFIDENCE::screen_id;
    nobody.request_code = CONFIDENCE::board_request;
    // The handler is called directly, without a window, so its refusal can be read from the
    // result; the count then shows that nothing was stored for any club.
    EXPECT_FALSE(CONFIDENCE::server_receive(stray, nobody));
    EXPECT_EQ(requests.get_count(), 0);

    // Asked while another club is shown, the request is her club's, and the screen turns
    // to it.
    WINDOW window;
    CONFIDENCE *screen = window.open_from_menu(other->get_club(), other);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->has_data());
    ACTION_EVENT ask(CONFIDENCE::request_action);
    // The menu item's id carries the kind, the same 3 that was refused above, so the difference
    // lies in who asks.
    ask.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(3));
    EXPECT_TRUE(screen->handle_action(CONFIDENCE::request_action, ask));
    // The request and its answer have to pass between window and game before the checks; the same
    // screen object then shows her club instead of the other one.
    window.settle();
    EXPECT_EQ(screen->get_club(), side->get_club());
    EXPECT_NE(requests.find_request(side->get_club()), nullptr) << "the board took her request";
    EXPECT_EQ(requests.find_request(other->get_club()), nullptr);
}

} // namespace
