// What every game screen shares: the continue state and its countdown, the properties
// published for the chrome, the sub-option menu, the pictures, the progress display and
// the busy sheet.
#include "game_screens/global_screen.h"

#include "database/clubs/team.h"
#include "database/persons/actual_persons.h"
#include "database/persons/person.h"
#include "database/world_fixture.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/game_fixture.h"
#include "managers/client_records/client_human.h"
#include "platform/host/host.h"
#include "report_capture.h"
#include "text_helpers.h"
#include "widgets/boxes.h"
#include "widgets/event.h"
#include "widgets/modal_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using game_fixture::date_at;

namespace {

struct SENT
{
    int32_t code = 0;
    std::vector<uint8_t> body;
};

// A screen that keeps its requests instead of sending them, and offers the sub-options a
// test gives it.
class TEST_SCREEN : public GLOBAL_SCREEN
{
public:
    using GLOBAL_SCREEN::GLOBAL_SCREEN;

    bool begin_message(MESSAGE &message, int32_t code) const override
    {
        message.seek(0);
        pending = code;
        return true;
    }
    bool send_message(MESSAGE &message, uint8_t target) override
    {
        SENT sent;
        sent.code = pending;
        const int32_t length = message.get_length();
        message.seek(0);
        for (int32_t i = 0; i < length; ++i) {
            uint8_t byte = 0;
            if (message.read_char(byte))
                sent.body.push_back(byte);
        }
        this->sent.push_back(sent);
        return true;
    }
    bool get_sub_options(SUB_OPTION_BLOCK &block) override
    {
        for (const uint32_t id : options)
            add_sub_option_item(block, RAW_STRING("View"), id, true);
        return !options.empty();
    }

    int count_sent(int32_t code) const
    {
        int count = 0;
        for (const SENT &each : sent)
            count += each.code == code ? 1 : 0;
        return count;
    }

    mutable int32_t pending = 0;
    std::vector<SENT> sent;
    std::vector<uint32_t> options;
};

int32_t published_long(uint32_t key)
{
    TYPED_VALUE value;
    return SCREEN::get_current_screen_property(key, value) ? value.get_long() : -100;
}

std::string published_text(uint32_t key)
{
    TYPED_VALUE value;
    if (!SCREEN::get_current_screen_property(key, value))
        return "(none)";
    RAW_STRING text;
    text.assign_value(value);
    return text.get_text();
}

uint32_t published_colour(uint32_t key)
{
    TYPED_VALUE value;
    return SCREEN::get_current_screen_property(key, value) ? value.get_colour().get_value() : 0;
}

class GlobalScreen : public game_fixture::GAME_TEST
{
protected:
    void SetUp() override
    {
        GAME_TEST::SetUp();
        start(date_at(1, 5, 2003, 17));
        world_fixture::fill_world(database, false);
        reset_client_state();
        CLIENT_GAME_STATE &state = get_client_game_state();
        state.countdown = -1;
        state.client_flags = 0;
        state.server_continue_state = 0;
        state.sheet_hold = false;
        state.alert_text = RAW_STRING();
        state.humans = new CLIENT_HUMAN_ARRAY;
        human = new CLIENT_HUMAN;
        state.humans->add(human);
    }

    void TearDown() override
    {
        delete screen;
        screen = nullptr;
        SCREEN::make_no_screen_current();
        reset_client_state();
        get_client_game_state().countdown = -1;
        GAME_TEST::TearDown();
    }

    TEAM *team(int32_t i) const { return world_fixture::record_at<TEAM>(database, table_ids::teams, i); }

    TEST_SCREEN &build(uint32_t id = 9)
    {
        delete screen;
        screen = new TEST_SCREEN(id);
        screen->rebuild();
        return *screen;
    }

    CLIENT_HUMAN *human = nullptr;
    TEST_SCREEN *screen = nullptr;
};

TEST_F(GlobalScreen, TheContinueStateTakesTheFirstRuleThatHolds)
{
    struct CASE
    {
        const char *what;
        bool open;
        bool away;
        bool running;
        bool ready;
        int32_t server;
        int8_t countdown;
        int32_t expected;
    };
    const CASE cases[] = {
        {"no game, whatever the countdown", false, true, true, true, -7, 5, -8},
        {"away", true, true, true, true, -7, 5, -6},
        {"running", true, false, true, true, -7, 5, -3},
        {"ready", true, false, false, true, -7, 5, -4},
        {"the server's state", true, false, false, false, -7, 5, -7},
        {"the server's -1 does not count", true, false, false, false, -1, 5, 5},
        {"the countdown", true, false, false, false, 0, 12, 12},
        {"none", true, false, false, false, 0, -1, -1},
    };
    TEST_SCREEN &shown = build();
    CLIENT_GAME_STATE &state = get_client_game_state();
    state.own_human = human;
    for (const CASE &c : cases) {
        state.game_open = c.open;
        human->inactive = c.away ? 1 : 0;
        state.game_running = c.running;
        state.ready = c.ready;
        state.server_continue_state = c.server;
        state.countdown = c.countdown;
        EXPECT_EQ(shown.get_continue_state(), c.expected) << c.what;
    }
    state.countdown = -1;
}

TEST_F(GlobalScreen, TheCountdownSendsContinueOnTheNextWholeSecondAndAClickStopsIt)
{
    CLIENT_GAME_STATE &state = get_client_game_state();
    state.game_open = true;
    state.countdown = 0;
    TEST_SCREEN &shown = build();
    EXPECT_EQ(published_long(GLOBAL_SCREEN::continue_key), 0);
    ASSERT_TRUE(shown.has_flags(WIDGET_FLAGS::idle_receiver));
    shown.update();
    EXPECT_EQ(shown.count_sent(GLOBAL_SCREEN::request_continue), 0) << "not before a whole second";
    host::advance_manual_ticks(1001);
    shown.update();
    ASSERT_EQ(shown.count_sent(GLOBAL_SCREEN::request_continue), 1);
    const SENT &sent = shown.sent.back();
    ASSERT_EQ(sent.body.size(), 1u);
    EXPECT_EQ(sent.body[0], 1) << "not ready yet: the toggle makes him ready";
    EXPECT_EQ(state.countdown, -1);
    EXPECT_EQ(published_long(GLOBAL_SCREEN::continue_key), -1);
    EXPECT_FALSE(shown.has_flags(WIDGET_FLAGS::idle_receiver));

    // A press during the countdown stops it and shows the state without one.
    state.countdown = 10;
    TEST_SCREEN &again = build();
    ASSERT_TRUE(again.has_flags(WIDGET_FLAGS::idle_receiver));
    EVENT press(0x6D73646Eu, 0); // 'msdn'
    again.post_event(press);
    EXPECT_EQ(state.countdown, -1);
    EXPECT_EQ(published_long(GLOBAL_SCREEN::continue_key), -1);
    EXPECT_FALSE(again.has_flags(WIDGET_FLAGS::idle_receiver));
    host::advance_manual_ticks(3000);
    again.update();
    EXPECT_EQ(again.count_sent(GLOBAL_SCREEN::request_continue), 0);
}

TEST_F(GlobalScreen, PublishesTheManagerAndHisTeamsAndWithoutTeamsHisName)
{
    CLIENT_GAME_STATE &state = get_client_game_state();
    state.game_open = true;
    state.own_human = human;
    PERSON *person = create_person(person_kinds::actual_non_player);
    world_fixture::put(database, table_ids::persons, person, 7001);
    human->person = person->get_index();
    build();
    const std::string user = published_text(GLOBAL_SCREEN::user_key);
    RAW_STRING name;
    person->get_text(name, "");
    EXPECT_EQ(user, name.get_text());
    EXPECT_EQ(user.find("<%"), std::string::npos) << user;
    EXPECT_EQ(published_text(GLOBAL_SCREEN::team_key), user);
    TYPED_VALUE manager;
    ASSERT_TRUE(SCREEN::get_current_screen_property(GLOBAL_SCREEN::manager_key, manager));
    EXPECT_EQ(manager.get_pointer(), human);
    ASSERT_TRUE(SCREEN::get_current_screen_property(GLOBAL_SCREEN::humans_key, manager));
    EXPECT_EQ(manager.get_pointer(), state.humans);

    human->club_team = team(0);
    human->national_team = team(1);
    build();
    const std::string both = published_text(GLOBAL_SCREEN::team_key);
    EXPECT_NE(both.find('/'), std::string::npos) << both;

    // While the manager is still being added the client acts as having none.
    state.client_flags = 1;
    build();
    EXPECT_EQ(published_text(GLOBAL_SCREEN::user_key), "");
    EXPECT_EQ(published_long(GLOBAL_SCREEN::humans_key), 0);
    EXPECT_EQ(published_long(GLOBAL_SCREEN::manager_flags_key), 0);
}

TEST_F(GlobalScreen, TitleColoursComeFromTheTeamUnlessTheScreenAsksForTheDefaults)
{
    CLIENT_GAME_STATE &state = get_client_game_state();
    state.game_open = true;
    state.own_human = human;
    human->club_team = team(0);
    build();
    COLOUR text(team(0)->get_foreground_colour(0));
    COLOUR background(team(0)->get_background_colour(0));
    COLOUR::make_distinct(text, background, false);
    EXPECT_EQ(published_colour(GLOBAL_SCREEN::background_colour_key), background.get_value());
    EXPECT_EQ(published_colour(GLOBAL_SCREEN::text_colour_key), text.get_value());
    EXPECT_EQ(published_colour(GLOBAL_SCREEN::outline_colour_key), 0u);

    delete screen;
    screen = new TEST_SCREEN(9);
    screen->set_property(GLOBAL_SCREEN::default_colours_key, TYPED_VALUE::construct_long(1));
    screen->rebuild();
    EXPECT_EQ(published_colour(GLOBAL_SCREEN::background_colour_key), 0xFF122C69u);
    EXPECT_EQ(published_colour(GLOBAL_SCREEN::text_colour_key), 0xFF009EDFu);
    EXPECT_EQ(published_colour(GLOBAL_SCREEN::outline_colour_key), 0xFF009EDFu);

    // No team and no colours of the screen's own: the defaults too.
    human->club_team = nullptr;
    build();
    EXPECT_EQ(published_colour(GLOBAL_SCREEN::background_colour_key), 0xFF122C69u);
}

TEST_F(GlobalScreen, TheBuildAsksForCompetitionDataExceptOnTheSetUpScreen)
{
    EXPECT_EQ(build(9).count_sent(GLOBAL_SCREEN::request_competition_data), 1);
    EXPECT_EQ(build(GLOBAL_SCREEN::set_up_screen_id).count_sent(GLOBAL_SCREEN::request_competition_data), 0);
    get_client_game_state().competition_data_held = true;
    EXPECT_EQ(build(9).count_sent(GLOBAL_SCREEN::request_competition_data), 0);
    EXPECT_EQ(published_text(GLOBAL_SCREEN::version_key).empty(), false);
    EXPECT_EQ(published_long(0x676F706Eu), 1) << "'gopn' with no game open";
}

TEST_F(GlobalScreen, BackgroundsFollowTheGamesPictureSetting)
{
    game.set_enable_background_picture_changes(0);
    build();
    EXPECT_EQ(published_text(SCREEN::background_key), "backgrounds/default/default");
    game.set_enable_background_picture_changes(1);
    build();
    EXPECT_EQ(published_text(SCREEN::background_key), "backgrounds/default") << "no picture of its own";
}

TEST_F(GlobalScreen, SubOptionsOfTheSameCountKeepTheMenuAndMoveTheTick)
{
    TEST_SCREEN &shown = build();
    shown.options = {code("aaaa"), code("bbbb"), code("cccc")};
    shown.set_current_sub_option(code("bbbb"));
    RECTANGLE contents(0, 0, 100, 100);
    RECTANGLE bounds = contents;
    shown.build_menus(contents, bounds);
    MENU_ITEM_SOURCE *menu = shown.get_sub_option_menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->count_items(), 3);
    EXPECT_EQ(menu->find_ticked_item(0), menu->get_item(1));

    shown.set_current_sub_option(code("cccc"));
    shown.build_menus(contents, bounds);
    EXPECT_EQ(shown.get_sub_option_menu(), menu) << "the same count keeps the menu";
    EXPECT_EQ(menu->find_ticked_item(0), menu->get_item(2));

    shown.options.push_back(code("dddd"));
    shown.build_menus(contents, bounds);
    EXPECT_NE(shown.get_sub_option_menu(), menu);
    EXPECT_EQ(shown.get_sub_option_menu()->count_items(), 4);

    // A full block takes no more entries.
    SUB_OPTION_BLOCK block;
    for (int i = 0; i < 12; ++i)
        add_sub_option_item(block, RAW_STRING("x"), static_cast<uint32_t>(i), i % 2 == 0);
    EXPECT_EQ(block.count, SUB_OPTION_BLOCK::capacity);
    EXPECT_TRUE(block.entries[1].get_value(MENU_ITEM::disabled_key).get_bool());
}

TEST_F(GlobalScreen, ProgressOfKindEightTakesEveryTextAndOtherKindsKeepTheirFirst)
{
    TEST_SCREEN &shown = build();
    auto *panel = new GROUP_BOX;
    shown.add_child(panel, true, -1);
    SCREEN::set_current_screen_property(GLOBAL_SCREEN::progress_panel_key, TYPED_VALUE::construct_pointer(panel));
    auto panel_text = [&] {
        TYPED_VALUE value;
        RAW_STRING text;
        if (panel->get_property(MENU_ITEM::text_key, value))
            text.assign_value(value);
        return std::string(text.get_text());
    };
    GLOBAL_SCREEN::show_progress(8, RAW_STRING("Matches in England"), 1, 10);
    EXPECT_EQ(panel_text(), "Matches in England");
    GLOBAL_SCREEN::show_progress(8, RAW_STRING(), 2, 10);
    EXPECT_EQ(panel_text(), "Playing Matches");
    GLOBAL_SCREEN::show_progress(3, RAW_STRING("ignored"), 1, 5);
    EXPECT_EQ(panel_text(), "Creating Shortlists");
    panel->set_property(MENU_ITEM::text_key, TYPED_VALUE::construct_text("kept"));
    GLOBAL_SCREEN::show_progress(3, RAW_STRING(), 4, 5);
    EXPECT_EQ(panel_text(), "kept") << "the same kind only moves the value";
    TYPED_VALUE value;
    ASSERT_TRUE(panel->get_property(0x76616C75u, value)); // 'valu'
    EXPECT_EQ(value.get_long(), 4);
    EXPECT_EQ(get_client_game_state().last_progress_kind, 3);
    EXPECT_EQ(GLOBAL_SCREEN::get_progress_text(9, RAW_STRING("Ann Brook")).get_text(),
              std::string("Adding New Manager - Ann Brook"));

    // A progress text blocks the screen with the blank sheet; the end takes it away.
    int sheets = 0;
    for (int32_t i = 0; i < shown.count_children(); ++i)
        sheets += dynamic_cast<MODAL_SHEET *>(shown.get_child(i)) ? 1 : 0;
    EXPECT_EQ(sheets, 1);
    GLOBAL_SCREEN::end_progress();
    EXPECT_EQ(get_client_game_state().last_progress_kind, 255);
    EXPECT_EQ(get_client_game_state().busy_sheet, nullptr);
}

TEST_F(GlobalScreen, TheBusySheetFollowsTheGameAndTheManager)
{
    TEST_SCREEN &shown = build();
    CLIENT_GAME_STATE &state = get_client_game_state();
    state.own_human = human;
    struct CASE
    {
        bool away;
        bool running;
        uint32_t sheet;
        uint32_t click;
    };
    const CASE cases[] = {
        {false, true, code("hmgp"), code("BRPR")},
        {true, true, code("hmrh"), code("RTN?")},
        {false, false, 0, 0},
    };
    for (const CASE &c : cases) {
        human->inactive = c.away ? 1 : 0;
        state.game_running = c.running;
        GLOBAL_SCREEN::update_busy_sheet();
        MODAL_SHEET *sheet = state.busy_sheet;
        if (!c.sheet) {
            EXPECT_EQ(sheet, nullptr);
            continue;
        }
        ASSERT_NE(sheet, nullptr);
        EXPECT_TRUE(shown.has_child(sheet));
        TYPED_VALUE value;
        ASSERT_TRUE(sheet->get_property(code("id  "), value));
        EXPECT_EQ(value.get_unsigned_long(), c.sheet);
        ASSERT_TRUE(sheet->get_property(MODAL_SHEET::click_event_key, value));
        EXPECT_EQ(value.get_property_list().get_value(MENU_ITEM::action_key).get_unsigned_long(), c.click);
    }
    // A sheet of a screen that is gone is forgotten, not used.
    state.game_running = true;
    GLOBAL_SCREEN::update_busy_sheet();
    build();
    state.game_running = false;
    GLOBAL_SCREEN::update_busy_sheet();
    EXPECT_EQ(state.busy_sheet, nullptr);
}

TEST_F(GlobalScreen, ResettingTheClientStateKeepsWhatThePartLeaves)
{
    CLIENT_GAME_STATE &state = get_client_game_state();
    state.game_open = true;
    state.own_human = human;
    state.human_count = 3;
    state.ready = true;
    state.game_running = true;
    state.last_progress_kind = 4;
    state.countdown = 7;
    state.humans_waiting = 2;
    state.competition_data_held = true;
    state.game_date = date_at(1, 5, 2003, 17);
    reset_client_state();
    EXPECT_FALSE(state.game_open);
    EXPECT_EQ(state.own_human, nullptr);
    EXPECT_EQ(state.humans, nullptr);
    EXPECT_EQ(state.human_count, 0);
    EXPECT_FALSE(state.ready);
    EXPECT_FALSE(state.game_running);
    EXPECT_FALSE(state.competition_data_held);
    EXPECT_EQ(state.last_progress_kind, 255);
    EXPECT_EQ(state.game_date.get_value(), QV_DATE().get_value());
    EXPECT_EQ(state.countdown, 7);
    EXPECT_EQ(state.humans_waiting, 2);
    state.countdown = -1;
    state.humans_waiting = 0;
}

} // namespace
