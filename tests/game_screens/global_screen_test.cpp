// What every game screen shares: the continue state and its countdown, the properties
// published for the chrome, the sub-option menu, the pictures, the progress display and
// the busy sheet.
#include "game_screens/global_screen.h"
#include "game_screens/person_actions.h"
#include "game_screens/xml_based_screen.h"

#include "database/clubs/team.h"
#include "database/persons/actual_persons.h"
#include "database/persons/person.h"
#include "database/world_fixture.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/deferred_command.h"
#include "game/game_fixture.h"
#include "managers/client_records/client_human.h"
#include "platform/qv_window.h"
#include "platform/host/host.h"
#include "screen_framework/screen_client_manager.h"
#include "screen_framework/screen_settings.h"
#include "report_capture.h"
#include "text_helpers.h"
#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "widgets/boxes.h"
#include "widgets/dialog.h"
#include "widgets/menu_item.h"
#include "widgets/event.h"
#include "widgets/modal_sheet.h"

#include "game_screens/match_screen.h"
#include "game_screens/notes_list_screen.h"
#include "competitions/fixture_reference.h"
#include "game_screens/team_screen.h"
#include "match/match_stats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using game_fixture::date_at;

namespace {

// One captured request: the code given to begin_message and the payload bytes read back in
// send_message. The code is kept beside the body, not in it, so body sizes in the tests count
// payload alone.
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

    // Stands at the front of every request. It is const, as the overridden method is, so the code
    // is kept in a mutable member until send_message pairs it with the bytes. Rewinding makes the
    // caller's payload start at byte 0.
    bool begin_message(MESSAGE &message, int32_t code) const override
    {
        message.seek(0);
        pending = code;
        return true;
    }
    // Copies the payload out byte by byte, because the message belongs to the caller and the tests
    // look at it later. The target is ignored, so these tests say nothing about where a request
    // goes. Returning true reports the send as a success.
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
        // The local record hides the member vector of the same name, hence the explicit this.
        this->sent.push_back(sent);
        return true;
    }
    // Offers one enabled entry for each id in options, all with the same label, so the tests tell
    // them apart by id and position. With no options it returns false, which says that the screen
    // has no sub-options.
    bool get_sub_options(SUB_OPTION_BLOCK &block) override
    {
        for (const uint32_t id : options)
            add_sub_option_item(block, RAW_STRING("View"), id, true);
        return !options.empty();
    }

    // Catches requests to go to another screen, so that nothing is opened, and passes other events
    // on to GLOBAL_SCREEN. What the tests need from the carried screen is copied into matches,
    // clubs and opened_ids first, because the screen is deleted before this returns.
    bool handle_event(uint32_t type, EVENT &event) override
    {
        if (type == goto_type) {
            gotos.push_back(event);
            // A match screen's request names its fixture and its two flags.
            if (auto *match = dynamic_cast<MATCH_SCREEN *>(static_cast<SCREEN *>(event.get_value(screen_key).get_pointer()));
                match && event.get_value(screen_key).get_type() == TYPED_VALUE::type_pointer) {
                // The match screen writes its own request and the values are read back in the
                // order date, team, control, check-first. A change to the order in write_request
                // has to be made here too.
                QVOS_MSG request;
                match->write_request(request);
                request.seek(0);
                MATCH_OPENED opened;
                request.read_unsigned_long(opened.date_key);
                request.read_long(opened.team);
                request.read_char(opened.control);
                request.read_char(opened.check_first);
                matches.push_back(opened);
            }
            if (auto *club = dynamic_cast<TEAM_SCREEN *>(static_cast<SCREEN *>(event.get_value(screen_key).get_pointer()));
                club && event.get_value(screen_key).get_type() == TYPED_VALUE::type_pointer)
                clubs.push_back({club->get_team(), club->get_mode(), club->get_availability_wanted(),
                                 club->get_numbers_kind()});
            TYPED_VALUE shown;
            if (event.get_value(screen_key).get_type() == TYPED_VALUE::type_pointer) {
                auto *opened = static_cast<SCREEN *>(event.get_value(screen_key).get_pointer());
                // A null screen pointer is recorded as id 0, so the list still gets one entry for
                // a goto that carries a pointer.
                opened_ids.push_back(opened ? opened->get_screen_id() : 0);
                // The event hands over the screen, so it is freed here. The copy in gotos still
                // holds the old address: tests may look at that value's type but must not follow
                // the pointer.
                delete opened;
            }
            // Claiming the event keeps it from GLOBAL_SCREEN, which would otherwise receive a
            // pointer to a deleted screen.
            return true;
        }
        return GLOBAL_SCREEN::handle_event(type, event);
    }
    // Counts the refreshes asked for and does no rebuilding, so a test sees the state just as the
    // event handler left it.
    void request_refresh() override { ++refreshes; }
    using GLOBAL_SCREEN::open_choice;
    using GLOBAL_SCREEN::receive_server_message;

    int count_sent(int32_t code) const
    {
        int count = 0;
        for (const SENT &each : sent)
            count += each.code == code ? 1 : 0;
        return count;
    }

    // Set by begin_message and used by the next send_message. It holds one code, so the two calls
    // must come in pairs.
    mutable int32_t pending = 0;
    std::vector<SENT> sent;
    std::vector<EVENT> gotos;
    std::vector<uint32_t> opened_ids;
    struct MATCH_OPENED
    {
        uint32_t date_key = 0;
        int32_t team = 0;
        // The flags start at 9, which no test expects, so a read that fails does not pass for a 0
        // or a 1.
        uint8_t control = 9;
        uint8_t check_first = 9;
    };
    std::vector<MATCH_OPENED> matches;
    struct CLUB_OPENED
    {
        TEAM_BASE *team = nullptr;
        uint8_t mode = 9;
        uint8_t availability = 9;
        uint8_t numbers_kind = 9;
    };
    std::vector<CLUB_OPENED> clubs;
    int refreshes = 0;
    std::vector<uint32_t> options;
};

// Reads a number from the current screen's published properties. An absent property gives -100,
// which lies outside the continue states, counts and flags compared here, so "not published" can
// be told from 0 and from -1.
int32_t published_long(uint32_t key)
{
    TYPED_VALUE value;
    return SCREEN::get_current_screen_property(key, value) ? value.get_long() : -100;
}

// Gives "(none)" for an absent property, so that a property published as an empty text, which
// gives "", stays distinct from one that was not published.
std::string published_text(uint32_t key)
{
    TYPED_VALUE value;
    if (!SCREEN::get_current_screen_property(key, value))
        return "(none)";
    RAW_STRING text;
    text.assign_value(value);
    return text.get_text();
}

// An absent colour reads as 0, and so does a published colour whose value is 0. A test that
// expects 0 therefore accepts both.
uint32_t published_colour(uint32_t key)
{
    TYPED_VALUE value;
    return SCREEN::get_current_screen_property(key, value) ? value.get_colour().get_value() : 0;
}

// The class list is the program's, emptied between the kernel tests: the sheets and
// dialogs the screen opens join it again.
void ensure_class(const PERSISTANT_CLASS_INFO &record)
{
    // Registers the record unless the list already yields this very object for its code and
    // category. Comparing addresses makes repeated calls harmless: the second call finds the first
    // one's entry. The cast is there because register_class takes a pointer to non-const.
    if (CLASS_INFO_LIST::find(record.get_class_code(), record.get_category()) != &record)
        CLASS_INFO_LIST::register_class(const_cast<PERSISTANT_CLASS_INFO *>(&record));
}

// The client state is one object shared by the whole program, so each test starts and ends by
// putting it into a known condition. The fixture owns the screen under test, while the manager
// record belongs to the state's humans list.
class GlobalScreen : public game_fixture::GAME_TEST
{
protected:
    void SetUp() override
    {
        GAME_TEST::SetUp();
        // Done before a screen is built, since the busy sheet is of this class.
        ensure_class(MODAL_SHEET::get_static_class_info());
        start(date_at(1, 5, 2003, 17));
        world_fixture::fill_world(database, false);
        reset_client_state();
        CLIENT_GAME_STATE &state = get_client_game_state();
        // The reset leaves some fields as they were, the countdown among them, so the fields the
        // tests depend on are set by hand after it. A countdown of -1 means that none is running.
        state.countdown = -1;
        state.client_flags = 0;
        state.server_continue_state = 0;
        state.sheet_hold = false;
        state.alert_text = RAW_STRING();
        // The reset leaves the humans pointer null, so a list is made here for the manager to
        // join. From then on the list owns the record: replacing or resetting the list also ends
        // the life of human, and the fixture does not delete it.
        state.humans = new CLIENT_HUMAN_ARRAY;
        human = new CLIENT_HUMAN;
        state.humans->add(human);
    }

    void TearDown() override
    {
        // The screen goes first, while the state it works with still exists. A test that built
        // none leaves a null pointer here, which delete accepts.
        delete screen;
        screen = nullptr;
        SCREEN::make_no_screen_current();
        reset_client_state();
        // reset_client_state keeps the countdown, so without this line a running one would pass
        // into the next test.
        get_client_game_state().countdown = -1;
        GAME_TEST::TearDown();
    }

    TEAM *team(int32_t i) const { return world_fixture::record_at<TEAM>(database, table_ids::teams, i); }

    // Builds a fresh screen in place of the last one, after which its properties can be read
    // through the published helpers. A reference from an earlier call is dead afterwards, and the
    // new screen starts with empty lists of requests and gotos.
    TEST_SCREEN &build(uint32_t id = 9)
    {
        delete screen;
        screen = new TEST_SCREEN(id);
        screen->rebuild();
        return *screen;
    }

    // Borrowed from the state's humans list. A test that has the list replaced must not use it
    // afterwards.
    CLIENT_HUMAN *human = nullptr;
    TEST_SCREEN *screen = nullptr;
};

// The rows run from the strongest rule to the weakest, and each of the first five leaves the
// weaker conditions set to show that they lose. For instance, "running" also has ready, a server
// state of -7 and a countdown of 5, yet gives -3.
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
    // Being away is read from the own manager's record, so that rule cannot hold until the state
    // points at one.
    state.own_human = human;
    for (const CASE &c : cases) {
        state.game_open = c.open;
        human->inactive = c.away ? 1 : 0;
        state.game_running = c.running;
        state.ready = c.ready;
        state.server_continue_state = c.server;
        state.countdown = c.countdown;
        // The screen is not rebuilt between rows: get_continue_state works the answer out from the
        // state at each call.
        EXPECT_EQ(shown.get_continue_state(), c.expected) << c.what;
    }
    state.countdown = -1;
}

// Covers both ways a countdown ends. Run down to 0, it sends the continue request after another
// whole second; stopped by a mouse press, it sends nothing. In both cases the count becomes -1 and
// the idle flag is dropped.
TEST_F(GlobalScreen, TheCountdownSendsContinueOnTheNextWholeSecondAndAClickStopsIt)
{
    CLIENT_GAME_STATE &state = get_client_game_state();
    state.game_open = true;
    // Set before the build, because the build publishes the countdown and asks for idle updates
    // according to it.
    state.countdown = 0;
    TEST_SCREEN &shown = build();
    EXPECT_EQ(published_long(GLOBAL_SCREEN::continue_key), 0);
    ASSERT_TRUE(shown.has_flags(WIDGET_FLAGS::idle_receiver));
    shown.update();
    EXPECT_EQ(shown.count_sent(GLOBAL_SCREEN::request_continue), 0) << "not before a whole second";
    // The ticks come from a clock the test moves, so nothing waits. The step of 1001 is just past
    // one second, where the update before it, with no time gone by, had to send nothing.
    host::advance_manual_ticks(1001);
    shown.update();
    ASSERT_EQ(shown.count_sent(GLOBAL_SCREEN::request_continue), 1);
    const SENT &sent = shown.sent.back();
    // The one byte is the readiness asked for, the opposite of the present one: state.ready is
    // false, so it is 1.
    ASSERT_EQ(sent.body.size(), 1u);
    EXPECT_EQ(sent.body[0], 1) << "not ready yet: the toggle makes him ready";
    EXPECT_EQ(state.countdown, -1);
    EXPECT_EQ(published_long(GLOBAL_SCREEN::continue_key), -1);
    EXPECT_FALSE(shown.has_flags(WIDGET_FLAGS::idle_receiver));

    // A press during the countdown stops it and shows the state without one.
    state.countdown = 10;
    // This replaces the first screen, so shown and sent are not used below. The new screen's
    // request list is empty, which lets the last check expect a count of 0.
    TEST_SCREEN &again = build();
    ASSERT_TRUE(again.has_flags(WIDGET_FLAGS::idle_receiver));
    EVENT press(0x6D73646Eu, 0); // 'msdn'
    again.post_event(press);
    EXPECT_EQ(state.countdown, -1);
    EXPECT_EQ(published_long(GLOBAL_SCREEN::continue_key), -1);
    EXPECT_FALSE(again.has_flags(WIDGET_FLAGS::idle_receiver));
    // Three seconds would be enough for a countdown still running to have moved, so the later
    // count shows that the press really ended it.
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
    // The manager record names its person by index, not by pointer, so the person must be in the
    // database table before the index is of use.
    human->person = person->get_index();
    build();
    const std::string user = published_text(GLOBAL_SCREEN::user_key);
    RAW_STRING name;
    person->get_text(name, "");
    EXPECT_EQ(user, name.get_text());
    EXPECT_EQ(user.find("<%"), std::string::npos) << user;
    // With neither a club nor a national team, the team text falls back to the manager's name, so
    // the two properties are equal.
    EXPECT_EQ(published_text(GLOBAL_SCREEN::team_key), user);
    TYPED_VALUE manager;
    ASSERT_TRUE(SCREEN::get_current_screen_property(GLOBAL_SCREEN::manager_key, manager));
    // The property holds the address of the record itself. That is why windows must let go of it
    // when the humans list is replaced.
    EXPECT_EQ(manager.get_pointer(), human);
    ASSERT_TRUE(SCREEN::get_current_screen_property(GLOBAL_SCREEN::humans_key, manager));
    EXPECT_EQ(manager.get_pointer(), state.humans);

    // With a club and a national team, both go into one text with a slash between them.
    human->club_team = team(0);
    human->national_team = team(1);
    build();
    const std::string both = published_text(GLOBAL_SCREEN::team_key);
    EXPECT_NE(both.find('/'), std::string::npos) << both;

    // While the manager is still being added the client acts as having none.
    state.client_flags = 1;
    // The own manager and both teams are still set, so the empty name and the zeros come from the
    // client flag alone. The humans property is now a plain 0 in place of the list's address.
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
    // The expected pair goes through make_distinct as well, because the screen publishes the
    // colours after that adjustment. Comparing with the team's raw colours would fail for a team
    // whose two colours are too close.
    COLOUR text(team(0)->get_foreground_colour(0));
    COLOUR background(team(0)->get_background_colour(0));
    COLOUR::make_distinct(text, background, false);
    EXPECT_EQ(published_colour(GLOBAL_SCREEN::background_colour_key), background.get_value());
    EXPECT_EQ(published_colour(GLOBAL_SCREEN::text_colour_key), text.get_value());
    EXPECT_EQ(published_colour(GLOBAL_SCREEN::outline_colour_key), 0u);

    // build() is not used here because the property has to be on the screen before rebuild, which
    // is when the colours are chosen.
    delete screen;
    screen = new TEST_SCREEN(9);
    screen->set_property(GLOBAL_SCREEN::default_colours_key, TYPED_VALUE::construct_long(1));
    screen->rebuild();
    EXPECT_EQ(published_colour(GLOBAL_SCREEN::background_colour_key), 0xFF122C69u);
    EXPECT_EQ(published_colour(GLOBAL_SCREEN::text_colour_key), 0xFF009EDFu);
    EXPECT_EQ(published_colour(GLOBAL_SCREEN::outline_colour_key), 0xFF009EDFu);

    // No team and no colours of the screen's own: the defaults too.
    human->club_team = nullptr;
    // The screen is new and lacks the default-colours property, so here it is the missing team
    // that leads to the defaults.
    build();
    EXPECT_EQ(published_colour(GLOBAL_SCREEN::background_colour_key), 0xFF122C69u);
}

TEST_F(GlobalScreen, TheBuildAsksForCompetitionDataExceptOnTheSetUpScreen)
{
    // Each build makes a new screen, so each count starts at 0 and covers that build alone.
    EXPECT_EQ(build(9).count_sent(GLOBAL_SCREEN::request_competition_data), 1);
    EXPECT_EQ(build(GLOBAL_SCREEN::set_up_screen_id).count_sent(GLOBAL_SCREEN::request_competition_data), 0);
    // Once the state says the data is held, further builds do not ask for it again.
    get_client_game_state().competition_data_held = true;
    EXPECT_EQ(build(9).count_sent(GLOBAL_SCREEN::request_competition_data), 0);
    EXPECT_EQ(published_text(GLOBAL_SCREEN::version_key).empty(), false);
    EXPECT_EQ(published_long(0x676F706Eu), 1) << "'gopn' with no game open";
}

TEST_F(GlobalScreen, BackgroundsFollowTheGamesPictureSetting)
{
    // The setting is read when the screen is built, so a change shows after the next build.
    // Switched off, the path is one level deeper than the default used when changes are allowed
    // and the screen has no picture.
    game.set_enable_background_picture_changes(0);
    build();
    EXPECT_EQ(published_text(SCREEN::background_key), "backgrounds/default/default");
    game.set_enable_background_picture_changes(1);
    build();
    EXPECT_EQ(published_text(SCREEN::background_key), "backgrounds/default") << "no picture of its own";
}

// The menu object is reused as long as the number of entries stays the same, and then the tick
// alone moves. Another count brings a new menu, so a pointer held across a rebuild of the menus
// may be out of date.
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
    // The current sub-option is the second of the three, so the tick belongs at index 1.
    EXPECT_EQ(menu->find_ticked_item(0), menu->get_item(1));

    shown.set_current_sub_option(code("cccc"));
    shown.build_menus(contents, bounds);
    EXPECT_EQ(shown.get_sub_option_menu(), menu) << "the same count keeps the menu";
    EXPECT_EQ(menu->find_ticked_item(0), menu->get_item(2));

    // Going from three entries to four forces a new menu. From here on the old pointer is compared
    // as an address and not followed.
    shown.options.push_back(code("dddd"));
    shown.build_menus(contents, bounds);
    EXPECT_NE(shown.get_sub_option_menu(), menu);
    EXPECT_EQ(shown.get_sub_option_menu()->count_items(), 4);

    // A full block takes no more entries.
    SUB_OPTION_BLOCK block;
    // Twelve calls are enough to fill the block; those that come after it is full leave the count
    // at the capacity. The last argument says whether the entry is enabled, so the even ones are
    // and entry 1 must be marked disabled.
    for (int i = 0; i < 12; ++i)
        add_sub_option_item(block, RAW_STRING("x"), static_cast<uint32_t>(i), i % 2 == 0);
    EXPECT_EQ(block.count, SUB_OPTION_BLOCK::capacity);
    EXPECT_TRUE(block.entries[1].get_value(MENU_ITEM::disabled_key).get_bool());
}

// For kind 8 the text is replaced at each call. Another kind sets its own fixed text when it
// begins, and later calls of that kind move the value and leave the text alone.
TEST_F(GlobalScreen, ProgressOfKindEightTakesEveryTextAndOtherKindsKeepTheirFirst)
{
    TEST_SCREEN &shown = build();
    auto *panel = new GROUP_BOX;
    shown.add_child(panel, true, -1);
    // show_progress is static and finds the panel through this property of the current screen, so
    // the panel must be published before the first call.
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
    // An empty text for kind 8 does not leave the last one standing: it falls back to the general
    // wording.
    GLOBAL_SCREEN::show_progress(8, RAW_STRING(), 2, 10);
    EXPECT_EQ(panel_text(), "Playing Matches");
    // The kind changes from 8 to 3, so a new text is written. It is the fixed one of kind 3, and
    // the text passed in is not used.
    GLOBAL_SCREEN::show_progress(3, RAW_STRING("ignored"), 1, 5);
    EXPECT_EQ(panel_text(), "Creating Shortlists");
    // This puts in a marker. If the next call wrote the text again, the marker would be gone.
    panel->set_property(MENU_ITEM::text_key, TYPED_VALUE::construct_text("kept"));
    GLOBAL_SCREEN::show_progress(3, RAW_STRING(), 4, 5);
    EXPECT_EQ(panel_text(), "kept") << "the same kind only moves the value";
    TYPED_VALUE value;
    ASSERT_TRUE(panel->get_property(0x76616C75u, value)); // 'valu'
    EXPECT_EQ(value.get_long(), 4);
    EXPECT_EQ(get_client_game_state().last_progress_kind, 3);
    // Kind 9 is one that does use the given text, joined to its fixed wording.
    EXPECT_EQ(GLOBAL_SCREEN::get_progress_text(9, RAW_STRING("Ann Brook")).get_text(),
              std::string("Adding New Manager - Ann Brook"));

    // A progress text blocks the screen with the blank sheet; the end takes it away.
    int sheets = 0;
    // The calls above cover two kinds and several steps, and together they must leave one sheet on
    // the screen, not one per call.
    for (int32_t i = 0; i < shown.count_children(); ++i)
        sheets += dynamic_cast<MODAL_SHEET *>(shown.get_child(i)) ? 1 : 0;
    EXPECT_EQ(sheets, 1);
    GLOBAL_SCREEN::end_progress();
    // The value 255 means that no progress is on show, so the next call of whatever kind counts as
    // a new one and writes its text.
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
    // Being away wins over a running game: with both set, the sheet and the action of its click
    // are those for the absent manager. With neither set the sheet goes, which the third row can
    // show because the second has left one up.
    const CASE cases[] = {
        {false, true, code("hmgp"), code("BRPR")},
        {true, true, code("hmrh"), code("RTN?")},
        {false, false, 0, 0},
    };
    for (const CASE &c : cases) {
        human->inactive = c.away ? 1 : 0;
        state.game_running = c.running;
        // The fields are set directly here, with no server message, so the update has to be called
        // by hand.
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
        // The click property holds a whole event as a property list, and the action code is one
        // entry in it.
        ASSERT_TRUE(sheet->get_property(WIDGET::click_event_key, value));
        EXPECT_EQ(value.get_property_list().get_value(MENU_ITEM::action_key).get_unsigned_long(), c.click);
    }
    // A sheet of a screen that is gone is forgotten, not used.
    state.game_running = true;
    GLOBAL_SCREEN::update_busy_sheet();
    // Deletes the screen that the sheet was on, so shown is dead from here too. The state may
    // still hold the sheet's old address when the next update runs.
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
    // The humans list is let go here, and the manager record with it, so human must not be used in
    // the rest of this test.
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
    // These two are the fields the reset leaves alone, so code that needs them cleared has to do
    // it itself.
    EXPECT_EQ(state.countdown, 7);
    EXPECT_EQ(state.humans_waiting, 2);
    // Put back by hand, since the reset in TearDown does not touch them. TearDown sets the
    // countdown itself but not the number of waiting humans, which would reach the next test.
    state.countdown = -1;
    state.humans_waiting = 0;
}

} // namespace

namespace {

// Makes the event a button or menu entry sends. The array parameter takes four characters and the
// closing zero, so a code of another length does not compile.
EVENT action(const char (&name)[5])
{
    EVENT event(ACTION_EVENT::action_type, 0);
    event.set_value(MENU_ITEM::action_key, TYPED_VALUE::construct_unsigned_long(code(name)));
    return event;
}

// The dialogs open over the screen, each on its sheet.
std::vector<DIALOG *> open_dialogs(SCREEN &screen)
{
    // Looks two levels down: the children of the window root are the layers, and a dialog is a
    // direct child of its layer. A dialog nested deeper would not be found.
    std::vector<DIALOG *> found;
    CONTAINER *root = screen.get_window_root();
    for (int32_t i = 0; i < root->count_children(); ++i)
        if (auto *layer = dynamic_cast<CONTAINER *>(root->get_child(i)))
            for (int32_t k = 0; k < layer->count_children(); ++k)
                if (auto *dialog = dynamic_cast<DIALOG *>(layer->get_child(k)))
                    found.push_back(dialog);
    return found;
}

// A dialog without a title gives an empty text, so a wrong or missing title fails the comparison
// and does not stop the test.
std::string dialog_title(DIALOG *dialog)
{
    TYPED_VALUE value;
    RAW_STRING text;
    if (dialog->get_property(TITLED_BOX::title_key, value))
        text.assign_value(value);
    return text.get_text();
}

} // namespace

TEST_F(GlobalScreen, ContinueTogglesReadinessAndBreakOnlyStopsAMatchDay)
{
    TEST_SCREEN &shown = build();
    CLIENT_GAME_STATE &state = get_client_game_state();
    EVENT cont = action("CONT");
    // The press sends the wish and does not change state.ready itself. The test sets it below to
    // play the server's part, which is why the second press asks for 0 where the first asked for
    // 1.
    shown.post_event(cont);
    state.ready = true; // the server's answer
    shown.post_event(cont);
    ASSERT_EQ(shown.count_sent(GLOBAL_SCREEN::request_continue), 2);
    EXPECT_EQ(shown.sent[shown.sent.size() - 2].body, std::vector<uint8_t>{1});
    EXPECT_EQ(shown.sent.back().body, std::vector<uint8_t>{0});

    // While progress of another kind is on show, the break action is dropped. With 255, no
    // progress at all, the same event goes out as request -970.
    state.last_progress_kind = 3;
    EVENT stop = action("BRPR");
    shown.post_event(stop);
    EXPECT_EQ(shown.count_sent(-970), 0) << "a progress text other than the matches'";
    state.last_progress_kind = 255;
    shown.post_event(stop);
    EXPECT_EQ(shown.count_sent(-970), 1);
}

TEST_F(GlobalScreen, QuitAsksOnceAndEscapeOrNoLetsItAskAgain)
{
    TEST_SCREEN &shown = build();
    CLIENT_GAME_STATE &state = get_client_game_state();
    database.set_holds_game(false); // a network client: nothing to save here
    EVENT quit = action("QUIT");
    EXPECT_TRUE(shown.post_event(quit));
    std::vector<DIALOG *> dialogs = open_dialogs(shown);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialog_title(dialogs[0]), "Exit Game?");
    // This flag is what keeps a second question from opening, so each way out of the dialog has to
    // clear it.
    EXPECT_TRUE(state.exit_pending);
    shown.post_event(quit);
    EXPECT_EQ(open_dialogs(shown).size(), 1u) << "the question is open already";

    // Escape cancels the question, which answers as No does.
    dialogs[0]->cancel();
    // Cancelling leaves work for later, and no event loop runs in the test, so the deferred part
    // is run by hand before the flag is looked at.
    shown.delete_deferred();
    EXPECT_FALSE(state.exit_pending);
    shown.post_event(quit);
    // The flag being set again shows that the question was opened anew after the cancel.
    EXPECT_TRUE(state.exit_pending);
    // The second question is left unanswered, so its flag is cleared here and does not stay in the
    // shared state.
    state.exit_pending = false;
}

// Yes to saving before the exit: once the save is written, the program ends; a save asked
// for from the menu leaves it running.
TEST_F(GlobalScreen, SavingBeforeTheExitEndsTheProgramOnceTheGameIsWritten)
{
    TEST_SCREEN &shown = build();
    CLIENT_GAME_STATE &state = get_client_game_state();
    GAME_TEST_ACCESS::set_unsaved_changes(game, 1);
    // Posts a save under a given name, then runs the game's ticks for as long as a save step is
    // pending. It returns how many of those ticks told the program to end: 0 for a plain save, 1
    // for a save on the way out.
    const auto save_ends_program = [&]() {
        EVENT save = action("SAV!");
        save.set_value(code("sfil"), TYPED_VALUE::construct_text("before exit"));
        shown.post_event(save);
        int ended = 0;
        int calls = 0;
        // The limit of 100 keeps a save that does not finish from hanging the test run.
        for (; game.get_deferred_command() == deferred_commands::save_step && calls < 100; ++calls)
            ended += game.tick() == tick_results::end_program ? 1 : 0;
        EXPECT_GT(calls, 1) << "the save ran its steps";
        return ended;
    };
    // No quit question is open, so the finished save must not end the program.
    EXPECT_EQ(save_ends_program(), 0);

    // With a game held here and unsaved changes, quitting asks about saving instead of simply
    // asking whether to exit. The mark is set again because a save has just been made.
    database.set_holds_game(true);
    GAME_TEST_ACCESS::set_unsaved_changes(game, 1);
    EVENT quit = action("QUIT");
    shown.post_event(quit);
    std::vector<DIALOG *> dialogs = open_dialogs(shown);
    ASSERT_EQ(dialogs.size(), 1u);
    ASSERT_EQ(dialog_title(dialogs[0]), "Save Before You Exit Game?");
    // The save action is posted directly, without pressing the dialog's button. What differs from
    // the first run is the pending exit, and that makes the last step end the program.
    EXPECT_EQ(save_ends_program(), 1);
    EXPECT_FALSE(state.exit_pending);
}

TEST_F(GlobalScreen, SubOptionsRefreshOnlyOnAChangeAndResigningWaitsForTheMatchDay)
{
    TEST_SCREEN &shown = build();
    shown.set_current_sub_option(code("aaaa"));
    EVENT same = action("SUBO");
    // The code takes four characters, so the name is filled up with two spaces. Without them the
    // handler would not find the value.
    same.set_value(code("id  "), TYPED_VALUE::construct_unsigned_long(code("aaaa")));
    shown.post_event(same);
    // Choosing the sub-option that is already current must not rebuild the screen.
    EXPECT_EQ(shown.refreshes, 0);
    same.set_value(code("id  "), TYPED_VALUE::construct_unsigned_long(code("bbbb")));
    shown.post_event(same);
    EXPECT_EQ(shown.refreshes, 1);
    EXPECT_EQ(shown.get_current_sub_option(), code("bbbb"));

    CLIENT_GAME_STATE &state = get_client_game_state();
    // In this server state a resignation opens a dialog and sends nothing. The RSGD action further
    // down sends request -966 although the state is unchanged, so the hold lies in RSGN alone.
    state.server_continue_state = -2;
    EVENT resign = action("RSGN");
    resign.set_value(GLOBAL_SCREEN::team_key, TYPED_VALUE::construct_pointer(team(0)));
    shown.post_event(resign);
    std::vector<DIALOG *> dialogs = open_dialogs(shown);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialog_title(dialogs[0]), "Resign as manager");
    EXPECT_EQ(shown.count_sent(-966), 0);
    EVENT resigned = action("RSGD");
    resigned.set_value(GLOBAL_SCREEN::team_key, TYPED_VALUE::construct_pointer(team(0)));
    shown.post_event(resigned);
    EXPECT_EQ(shown.count_sent(-966), 1) << "from elsewhere it still sends";
}

// When a link names both, the team comes first. The person is no fallback either: with the team
// set to -1 and the person still in the event, nothing opens.
TEST_F(GlobalScreen, ALinkNamingATeamAndAPersonOpensTheTeam)
{
    TEST_SCREEN &shown = build();
    EVENT link = action("LINK");
    // Links carry the team as an index, while the resign actions carry a pointer under the same
    // key.
    link.set_value(GLOBAL_SCREEN::team_key, TYPED_VALUE::construct_long(team(1)->get_index()));
    link.set_value(code("pers"), TYPED_VALUE::construct_long(0));
    shown.post_event(link);
    ASSERT_EQ(shown.gotos.size(), 1u);
    // The type is all that can be checked, since the screen behind the pointer was deleted when
    // the goto was caught.
    EXPECT_EQ(shown.gotos[0].get_value(WIDGET::screen_key).get_type(), TYPED_VALUE::type_pointer);
    link.set_value(GLOBAL_SCREEN::team_key, TYPED_VALUE::construct_long(-1));
    shown.post_event(link);
    EXPECT_EQ(shown.gotos.size(), 1u) << "no team, nothing";
}

TEST_F(GlobalScreen, AFixturesLinkAndTheMatchChoicesOpenTheMatchScreen)
{
    TEST_SCREEN &shown = build();
    // A team and a date: that home team's match, watched without a say, asked about first.
    EVENT link = action("LINK");
    link.set_value(GLOBAL_SCREEN::team_key, TYPED_VALUE::construct_long(team(1)->get_index()));
    link.set_value(code("date"), TYPED_VALUE::construct_unsigned_long(0x7e90a01u));
    shown.post_event(link);
    // Choices 5 and 6: the match the server names, 6 with a say; the countdown stops.
    CLIENT_GAME_STATE &state = get_client_game_state();
    // Set to a running value so that the -1 after the first choice is a real change.
    state.countdown = 9;
    shown.open_choice(5, nullptr, 0, -1);
    EXPECT_EQ(state.countdown, -1);
    shown.open_choice(6, nullptr, 0, -1);
    // Three requests are expected in the order they were made: the link, choice 5, choice 6. This
    // is asserted because the loop below indexes that far.
    ASSERT_EQ(shown.matches.size(), 3u);
    // A date of 0xFFFFFFFF with team -1 names no fixture and leaves the match to the server. The
    // link names its own and has check_first set, while the choices have it at 0.
    const struct
    {
        uint32_t date_key;
        int32_t team;
        uint8_t control;
        uint8_t check_first;
    } expected[] = {{0x7e90a01u, team(1)->get_index(), 0, 1}, {0xFFFFFFFFu, -1, 0, 0}, {0xFFFFFFFFu, -1, 1, 0}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(shown.matches[i].date_key, expected[i].date_key) << i;
        EXPECT_EQ(shown.matches[i].team, expected[i].team) << i;
        EXPECT_EQ(shown.matches[i].control, expected[i].control) << i;
        EXPECT_EQ(shown.matches[i].check_first, expected[i].check_first) << i;
    }
}

// For a save, the folder and the name fall back separately to those of the game's last save. A
// load has no such fallback for the folder: without a real folder value it is refused.
TEST_F(GlobalScreen, SavingAndLoadingTakeOnlyAFolderValueAndAPlainName)
{
    struct CASE
    {
        const char *what;
        bool folder_value;
        const char *name;
        bool use_given_folder;
        const char *expected_name;
    };
    const FOLDER given = FOLDER(FOLDER::database_folder);
    // In the third row the name is refused but the folder still counts, so the save goes to the
    // given folder under the game's own name. A null expected name stands for that name.
    const CASE cases[] = {
        {"only a name", false, "cup run", false, "cup run"},
        {"a folder and a name", true, "cup run", true, "cup run"},
        {"a path is no name", true, "../escape", true, nullptr},
        {"nothing", false, nullptr, false, nullptr},
    };
    for (const CASE &c : cases) {
        EVENT save = action("SAV!");
        if (c.folder_value)
            save.set_value(code("sfol"), TYPED_VALUE::construct_folder(given));
        if (c.name)
            save.set_value(code("sfil"), TYPED_VALUE::construct_text(c.name));
        FOLDER folder;
        FILE_NAME name;
        // The choice is made by a static function that fills in both results, so no screen is
        // built for this test.
        GLOBAL_SCREEN::choose_save_target(save, folder, name);
        EXPECT_STREQ(name.get_text(), c.expected_name ? c.expected_name : game.get_saved_game_name().get_text())
            << c.what;
        EXPECT_TRUE(folder.equals(c.use_given_folder ? given : game.get_saved_game_folder())) << c.what;
    }
    // A link's text in 'sfol' names no folder: nothing is loaded from it.
    EVENT load = action("OPE!");
    load.set_value(code("sfol"), TYPED_VALUE::construct_text("/"));
    load.set_value(code("sfil"), TYPED_VALUE::construct_text("cup run"));
    FOLDER folder;
    FILE_NAME name;
    EXPECT_FALSE(GLOBAL_SCREEN::choose_load_target(load, folder, name));
    // The same event passes once its text is replaced by a true folder value, so it was the type
    // of the value that made the load fail.
    load.set_value(code("sfol"), TYPED_VALUE::construct_folder(given));
    EXPECT_TRUE(GLOBAL_SCREEN::choose_load_target(load, folder, name));
}

TEST_F(GlobalScreen, AGameStateAcknowledgesItsTimeSlot)
{
    TEST_SCREEN &shown = build();
    // Slot 0 gives 0. From slot 1 the slots are quarter hours starting at 600, written as hour
    // times 100 plus minutes. Slot 5 is four quarters after 6:00, so 700; slot 72 is 71 quarters,
    // or 17 hours 45 minutes, after it, so 2345.
    const std::pair<int32_t, int16_t> slots[] = {{0, 0}, {1, 600}, {2, 615}, {5, 700}, {72, 2345}};
    for (const auto &[slot, expected] : slots) {
        QVOS_MSG body;
        body.write_char(1);
        body.write_char(0);
        body.write_short(2);
        body.write_short(1);
        QV_DATE date = date_at(1, 5, 2003, 0);
        // The slot is the lowest byte of the date value, so that byte is cleared and replaced
        // while the day stays the same.
        date.set_from_value((date.get_value() & ~0xFFu) | static_cast<uint32_t>(slot));
        date.pack(body);
        body.seek(0);
        // Empties the list so that the count and the first entry belong to this slot's answer, not
        // to an earlier one.
        shown.sent.clear();
        shown.receive_server_message(-994, body);
        ASSERT_EQ(shown.count_sent(-971), 1) << slot;
        const std::vector<uint8_t> &bytes = shown.sent[0].body;
        ASSERT_EQ(bytes.size(), 2u);
        QVOS_MSG read;
        // The captured bytes go back through a message so that read_short applies the message's
        // own byte order. Putting the number together by hand would tie the test to that order.
        read.write_bytes(bytes.data(), 2);
        read.seek(0);
        int16_t code_read = -1;
        ASSERT_TRUE(read.read_short(code_read));
        EXPECT_EQ(code_read, expected) << slot;
    }
    // These come from the body sent above: the leading 1 marks the game as running, and the first
    // short gives the count of 2.
    EXPECT_TRUE(get_client_game_state().game_running);
    EXPECT_EQ(published_long(GLOBAL_SCREEN::human_count_key), 2);
}

TEST_F(GlobalScreen, CompetitionDataEndsAtItsFirstFailedReadAndNoDataPublishesNoMenus)
{
    TEST_SCREEN &shown = build();
    // Published as absent, not as empty, so that the menus can tell the two apart.
    EXPECT_EQ(published_long(GLOBAL_SCREEN::competitions_key), -100) << "no data, no 'cmps'";
    EXPECT_EQ(published_long(GLOBAL_SCREEN::nations_key), -100);
    const std::vector<std::vector<uint8_t>> bodies = {
        {9},             // a kind, then nothing: the group's first reference fails
        {9, 5, 3},       // kinds and no end marker
        {},
    };
    for (const std::vector<uint8_t> &bytes : bodies) {
        QVOS_MSG body;
        // The empty body writes nothing at all, since data() of an empty vector may be null.
        if (!bytes.empty())
            body.write_bytes(bytes.data(), static_cast<int32_t>(bytes.size()));
        body.seek(0);
        shown.receive_server_message(-996, body);
        // The bodies stop at different points, and the reader must return each time with no more
        // than the one group it had begun.
        EXPECT_LE(get_client_game_state().rule_groups.get_count(), 1);
    }
}

TEST_F(GlobalScreen, TheTickerInterleavesPrioritiesNewestFirstAndShowsAnUndatedAlertOnce)
{
    TEST_SCREEN &shown = build();
    CLIENT_GAME_STATE &state = get_client_game_state();
    state.game_date = date_at(1, 5, 2003, 17);
    // A day after the game's date, so none of these alerts has run out when the ticker is built.
    const QV_DATE later = state.game_date.add_days(1);
    shown.add_alert(RAW_STRING("older first"), 1, later);
    shown.add_alert(RAW_STRING("third"), 3, later);
    shown.add_alert(RAW_STRING("newer first"), 1, later);
    // Each round takes the newest remaining alert of each priority in turn. The first round gives
    // "newer first" (1) and "third" (3); the second has "older first" left.
    EXPECT_EQ(std::string(state.alert_text.get_text()), "newer first   +++   third   +++   older first");
    EXPECT_EQ(published_text(GLOBAL_SCREEN::alert_key), std::string(state.alert_text.get_text()));

    shown.clear_alerts();
    // An alert with an empty date has no day to last until. It is shown by the build that
    // add_alert runs and is gone at the next rebuild.
    shown.add_alert(RAW_STRING("undated"), 2, QV_DATE());
    EXPECT_EQ(std::string(state.alert_text.get_text()), "undated");
    shown.rebuild_alert_ticker();
    EXPECT_EQ(std::string(state.alert_text.get_text()), "");

    // A peer's news cannot grow the menu without end: the oldest alerts go.
    for (int i = 0; i < 150; ++i)
        shown.add_alert(RAW_STRING("alert"), 3, later);
    // Of the 150 alerts added, 100 stay, so the first 50 have been dropped.
    EXPECT_EQ(GLOBAL_SCREEN::get_alert_menu()->count_items(), 100);
}

TEST_F(GlobalScreen, TheWelcomePostedBeforeAnyManagerLeavesTheTickerOnceHisMenuIsRead)
{
    TEST_SCREEN &shown = build();
    CLIENT_GAME_STATE &state = get_client_game_state();
    // The state before a game is open: no date and no own manager, which is when the welcome is
    // posted.
    state.game_date = QV_DATE();
    state.own_human = nullptr;
    shown.add_alert(RAW_STRING("Welcome"), 0, QV_DATE());
    EXPECT_EQ(std::string(state.alert_text.get_text()), "Welcome");
    // His game opens: a later date, and his own alerts, none of them yet.
    state.game_date = date_at(1, 5, 2003, 17);
    state.own_human = human;
    // Nothing is cleared by hand. The rebuild itself must leave out the earlier alert, now that
    // the alerts are those of the manager.
    shown.rebuild_alert_ticker();
    EXPECT_EQ(std::string(state.alert_text.get_text()), "");
    EXPECT_EQ(published_text(GLOBAL_SCREEN::alert_key), "");
}

TEST_F(GlobalScreen, AnAlertFromTheGameJoinsTheTicker)
{
    TEST_SCREEN &shown = build();
    CLIENT_GAME_STATE &state = get_client_game_state();
    // The alert menu is reached through a static function and outlives a screen, so it is emptied
    // before the test and again after it.
    shown.clear_alerts();
    for (const char *text : {"", "The offer no longer exists."}) {
        QVOS_MSG body;
        RAW_STRING(text).pack(body);
        body.seek(0);
        shown.receive_server_message(-980, body);
    }
    EXPECT_EQ(std::string(state.alert_text.get_text()), "The offer no longer exists.");
    EXPECT_EQ(GLOBAL_SCREEN::get_alert_menu()->count_items(), 1) << "an empty text adds nothing";
    QVOS_MSG cut;
    // A single byte cannot hold a whole packed text, so reading it fails and the menu must stay at
    // one item.
    cut.write_char(9);
    cut.seek(0);
    shown.receive_server_message(-980, cut);
    EXPECT_EQ(GLOBAL_SCREEN::get_alert_menu()->count_items(), 1) << "nor does a cut one";
    shown.clear_alerts();
}

namespace {

// A client state with no own manager and no managers: the choice (and its team and value
// when it has one) after the fixed bytes.
void client_state(QVOS_MSG &body, uint8_t choice, int8_t countdown, TEAM_BASE *team = nullptr)
{
    // The order of these writes is the layout the receiver reads. The part up to the choice and
    // the byte after it is fixed: 1 + 4 + 4 + 1 + 1 + 1 = 12 bytes, a length the cut message
    // further down relies on.
    body.write_char(0);
    body.write_long(-1); // a person reference of none
    body.write_char(0);
    body.write_char(0);
    body.write_char(0);
    body.write_char(0);
    // The countdown is signed but travels as a byte, so -1 is sent as 255 and has to be read back
    // as signed.
    body.write_char(static_cast<uint8_t>(countdown));
    body.write_char(choice);
    body.write_char(0);
    // A choice of 0 brings no team and no value. Writing them regardless would shift the fields
    // that follow.
    if (choice != 0) {
        DATABASE::write_team_reference(team, body, 0, false);
        body.write_long(0);
    }
    body.write_long(-1);
    body.write_char(0);
    // The receiver reads from the current position, so the message is rewound before it is handed
    // over.
    body.seek(0);
}

// A layout screen whose layout is missing.
class MISSING_LAYOUT_SCREEN : public XML_BASED_SCREEN
{
public:
    MISSING_LAYOUT_SCREEN() : XML_BASED_SCREEN(9) {}
    // Names a layout that cannot be loaded, which sends the screen down the path where it builds
    // its parts in code.
    void get_layout_name(TYPED_VALUE &value) const override { value = TYPED_VALUE::construct_text("no such layout"); }
    bool get_sub_options(SUB_OPTION_BLOCK &block) override
    {
        ++asked;
        return false;
    }
    // Counts the calls, as get_sub_options does, so a test sees that the fallback ran and that it
    // ran once.
    void build_contents() override { ++built; }
    int asked = 0;
    int built = 0;
};

} // namespace

TEST_F(GlobalScreen, AClientStateOpensTheScreenItsChoiceCallsFor)
{
    TEST_SCREEN &shown = build();
    CLIENT_GAME_STATE &state = get_client_game_state();
    // Sums up the last goto: 0 if there was none, the screen id if the event carries one, and 1
    // for a goto without an id.
    const auto opened = [&]() -> uint32_t {
        if (shown.gotos.empty())
            return 0;
        const EVENT &last = shown.gotos.back();
        if (last.has_property(code("scid")))
            return last.get_value(code("scid")).get_unsigned_long();
        return 1;
    };
    // Without history and without a manager, choices 0 and 2 open the game status screen.
    for (const uint8_t choice : {0, 2}) {
        shown.gotos.clear();
        QVOS_MSG body;
        // The team matters for choice 2; for choice 0 the helper leaves it out of the body.
        client_state(body, choice, -1, team(0));
        // A client state brings its own humans list in place of the old one, so the fixture's
        // manager record is not used after this.
        shown.receive_server_message(-995, body);
        EXPECT_EQ(opened(), 1u) << int(choice);
    }
    // The matches stop the countdown the state brought (the latest scores, whose match
    // viewer reads the world's match settings, are tried over a game of their own).
    for (const uint8_t choice : {5, 6}) {
        QVOS_MSG body;
        // The countdown arrives as 9 in the same message, so the -1 afterwards shows that the
        // choice stopped it after it had been taken over.
        client_state(body, choice, 9, team(0));
        shown.receive_server_message(-995, body);
        EXPECT_EQ(state.countdown, -1) << int(choice);
    }
    QVOS_MSG kept;
        client_state(kept, 0, 9);
    // The same countdown with choice 0 stays at 9, so stopping it belongs to the match choices and
    // not to the message as such.
    shown.receive_server_message(-995, kept);
    EXPECT_EQ(state.countdown, 9);
    state.countdown = -1;

    // The club screen of the choice's team: as it is (4), asking at once whether to go
    // ahead with his sheet (7), or on the numbers of his sheet's match squad (13).
    const struct { uint8_t choice; uint8_t mode; uint8_t availability; uint8_t numbers_kind; } club_choices[] = {
        {4, 0, 0, 255}, {7, 0, 1, 255}, {13, 3, 0, 1}};
    for (const auto &c : club_choices) {
        // Emptied for each row, so that clubs[0] is the screen this choice opened.
        shown.clubs.clear();
        QVOS_MSG body;
        client_state(body, c.choice, -1, team(1));
        shown.receive_server_message(-995, body);
        ASSERT_EQ(shown.clubs.size(), 1u) << int(c.choice);
        // The team travels as a reference and must resolve to the very record in the database, so
        // the addresses are compared.
        EXPECT_EQ(shown.clubs[0].team, team(1)) << int(c.choice);
        EXPECT_EQ(shown.clubs[0].mode, c.mode) << int(c.choice);
        EXPECT_EQ(shown.clubs[0].availability, c.availability) << int(c.choice);
        EXPECT_EQ(shown.clubs[0].numbers_kind, c.numbers_kind) << int(c.choice);
    }

    // The tactics screen by its screen id, with the history entry's arguments.
    shown.gotos.clear();
    QVOS_MSG tactics;
        client_state(tactics, 11, -1, team(0));
    shown.receive_server_message(-995, tactics);
    ASSERT_EQ(opened(), 25u);
    // The arguments sit two levels down, in a property list under 'hist' inside the event.
    EXPECT_EQ(shown.gotos.back().get_value(code("hist")).get_property_list().get_value(code("info")).get_long(), 1);

    // A state cut short before its choice's team is dropped, the new (empty) humans list in
    // place.
    QVOS_MSG cut;
        client_state(cut, 4, -1, team(0));
    QVOS_MSG shorter;
    // Twelve bytes take in the fixed part with the choice and stop right before the team
    // reference. The receiver therefore knows that a team should follow and fails when it reads
    // it.
    for (int32_t i = 0; i < 12; ++i) {
        uint8_t byte = 0;
        cut.read_char(byte);
        shorter.write_char(byte);
    }
    shorter.seek(0);
    shown.gotos.clear();
    shown.receive_server_message(-995, shorter);
    EXPECT_TRUE(shown.gotos.empty());
    ASSERT_NE(state.humans, nullptr);
    // The list is put in place before the failing read, so it exists and is empty although the
    // rest of the state was dropped.
    EXPECT_EQ(state.humans->get_count(), 0);
}

TEST_F(GlobalScreen, NewsForAnotherManagerAndTheSharedCodesChangeNothingHere)
{
    TEST_SCREEN &shown = build();
    CLIENT_GAME_STATE &state = get_client_game_state();
    state.own_human = human;
    // The news names a person reference of none, so a manager whose person is 5 does not match.
    // The 7 in the message must not replace his unread count of 1.
    human->person = 5;
    human->unread = 1;
    QVOS_MSG body;
    body.write_long(-1); // a person reference of none: not the own manager
    body.write_char(0);
    body.write_short(7);
    body.write_short(-1);
    body.seek(0);
    shown.receive_server_message(-993, body);
    EXPECT_EQ(human->unread, 1);
    EXPECT_EQ(published_long(code("nuns")), -100);
    QVOS_MSG empty;
    // Taken before the two empty messages, so the check needs no fixed value.
    const int32_t before = published_long(GLOBAL_SCREEN::continue_key);
    shown.receive_server_message(-986, empty);
    shown.receive_server_message(-985, empty);
    EXPECT_EQ(published_long(GLOBAL_SCREEN::continue_key), before);
    QVOS_MSG state_body;
    state_body.write_long(-7);
    state_body.seek(0);
    // With no game open the result would be -8 whatever the server says. No manager is away,
    // running or ready here, so the rules come down to the server's -7.
    state.game_open = true;
    shown.receive_server_message(-987, state_body);
    EXPECT_EQ(published_long(GLOBAL_SCREEN::continue_key), -7);
}

TEST_F(GlobalScreen, ALayoutScreenWithoutWidgetsBuildsItsMenusAndContentsInCode)
{
    delete screen;
    screen = nullptr;
    // Kept apart from the fixture's screen pointer, so this test deletes it itself at the end.
    auto *missing = new MISSING_LAYOUT_SCREEN;
    missing->rebuild();
    EXPECT_EQ(missing->asked, 1);
    EXPECT_EQ(missing->built, 1);
    TYPED_VALUE file;
    // The layout's name is published on the screen even though no such layout could be loaded.
    ASSERT_TRUE(missing->get_property(SCREEN::file_key, file));
    RAW_STRING name;
    name.assign_value(file);
    EXPECT_STREQ(name.get_text(), "no such layout");
    delete missing;
}

TEST_F(GlobalScreen, NoWindowKeepsTheManagerRecordOfAHumansListThatWasReplaced)
{
    SCREEN_GEOMETRY settings;
    settings.design_width = 640;
    settings.design_height = 480;
    settings.minimum_width = 400;
    settings.minimum_height = 300;
    settings.maximum_width = 1600;
    settings.maximum_height = 1200;
    settings.window_options = window_flags::windowed | window_flags::requested_mode;
    // Stored before a window is opened, so that the window is made with these sizes and without
    // leaving windowed mode.
    SCREEN_SETTINGS::store(settings, nullptr);
    SCREEN_CLIENT_MANAGER local;
    // A second screen, in a window of its own, that is not the one receiving the message. It
    // stands for the windows that would be left holding an old address.
    auto *other = new SCREEN(12);
    local.open_window(other);
    ASSERT_EQ(local.get_client_count(), 1);
    ASSERT_EQ(local.get_client(0)->get_screen(), other);
    other->set_property(GLOBAL_SCREEN::manager_key, TYPED_VALUE::construct_pointer(human));
    other->set_property(GLOBAL_SCREEN::humans_key, TYPED_VALUE::construct_pointer(get_client_game_state().humans));

    TEST_SCREEN &shown = build();
    QVOS_MSG body;
    client_state(body, 0, -1);
    shown.receive_server_message(-995, body);
    // Set to null so that nothing later in the test can reach the freed record by way of the
    // fixture.
    human = nullptr; // gone with the list it was in
    TYPED_VALUE value;
    ASSERT_TRUE(other->get_property(GLOBAL_SCREEN::manager_key, value));
    // The manager property stays but its pointer is null, while the humans property is no longer a
    // pointer at all. Readers must be ready for both forms.
    EXPECT_EQ(value.get_pointer(), nullptr);
    ASSERT_TRUE(other->get_property(GLOBAL_SCREEN::humans_key, value));
    EXPECT_NE(value.get_type(), TYPED_VALUE::type_pointer);

    // The reset the game's clear runs lets go of the list the same way.
    auto *kept = new CLIENT_HUMAN;
    // The list is the one that came with the message above. It takes over the record, so the test
    // does not delete it.
    get_client_game_state().humans->add(kept);
    other->set_property(GLOBAL_SCREEN::manager_key, TYPED_VALUE::construct_pointer(kept));
    reset_client_state();
    ASSERT_TRUE(other->get_property(GLOBAL_SCREEN::manager_key, value));
    EXPECT_EQ(value.get_pointer(), nullptr);
    // The window manager is a local and goes at the end of this body, before TearDown runs.
    // Deleting the screen here puts it ahead of the manager.
    delete screen;
    screen = nullptr;
}

namespace {

// Packs four characters with the first in the highest byte, so "GETA" becomes 0x47455441. Each
// goes through uint8_t first, because a negative char would otherwise spread its sign over the
// higher bytes.
constexpr uint32_t code_of(const char (&text)[5])
{
    return uint32_t(uint8_t(text[0])) << 24 | uint32_t(uint8_t(text[1])) << 16 | uint32_t(uint8_t(text[2])) << 8 |
           uint32_t(uint8_t(text[3]));
}

} // namespace

TEST_F(GlobalScreen, APersonLinksFirstMenuAsksForHisActionsAndIsFilledWhenTheyCome)
{
    PERSON *player = create_person(person_kinds::actual_player);
    world_fixture::put(database, table_ids::persons, player, 7100);
    get_client_game_state().own_human = human;
    TEST_SCREEN &shown = build();
    // Does what opening a person's link menu does: the event names the person by index and carries
    // the menu to be filled, and the answer says whether the action was handled.
    const auto open_menu = [&](MENU_ITEM_SOURCE &items) {
        EVENT event(ACTION_EVENT::action_type, 0);
        event.set_value(MENU_ITEM::action_key, TYPED_VALUE::construct_unsigned_long(code_of("GETA")));
        event.set_value(code_of("pers"), TYPED_VALUE::construct_long(player->get_index()));
        event.set_value(MENU_ITEM::items_key, TYPED_VALUE::construct_pointer(&items));
        return shown.handle_action(code_of("GETA"), event);
    };
    auto *items = new MENU_ITEM_SOURCE(false, MENU_ITEM::no_id);
    // The test's own reference keeps the menu alive for the checks, whatever the screen does with
    // its own. It is given back by the release below.
    items->add_reference();
    // The first menu asks for the data and waits for it, kept by the screen.
    ASSERT_TRUE(open_menu(*items));
    EXPECT_EQ(shown.count_sent(person_action_requests::data), 1);
    EXPECT_EQ(items->count_items(), 0);
    // A second opening while the reply is outstanding is still handled, but it sends no second
    // request.
    EXPECT_TRUE(open_menu(*items));
    EXPECT_EQ(shown.count_sent(person_action_requests::data), 1) << "asked once while it waits";

    // The reply: a player the manager may shortlist, nothing more.
    QVOS_MSG reply;
    // The writes follow the order in which the reply is read. The flags hold one bit,
    // add-to-shortlist, and the rest is none or zero, so that one action is what the menu must
    // offer.
    database.write_person_reference(player, reply, 0);
    DATABASE::write_team_reference(nullptr, reply, 0, false);
    reply.write_char(1);
    DATABASE::write_record_reference_16(nullptr, reply);
    reply.write_long(int32_t(person_action_flags::add_to_shortlist));
    reply.write_long(0);
    reply.write_char(0);
    reply.write_short(0);
    reply.write_long(0);
    reply.write_long(0);
    reply.write_char(0);
    reply.seek(0);
    shown.receive_server_message(person_action_requests::data_reply, reply);
    // The waiting menu holds the actions as soon as they come.
    const MENU_ITEM *item = items->find_item_by_id(code_of("srtl"), true);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(text_of(item->get_value(MENU_ITEM::text_key).get_string()), "Add To Shortlist");
    items->release();
    // The next menu is filled at once from the data kept for the same person.
    auto *again = new MENU_ITEM_SOURCE(false, MENU_ITEM::no_id);
    // A new, empty menu for the same person: it must be full when open_menu returns, with the
    // request count still at 1.
    again->add_reference();
    ASSERT_TRUE(open_menu(*again));
    EXPECT_EQ(shown.count_sent(person_action_requests::data), 1) << "the data is kept for the same person";
    EXPECT_NE(again->find_item_by_id(code_of("srtl"), true), nullptr);
    again->release();

    // An action reaching the screen, as a dialog's answer does, is the person actions'.
    EVENT answer(ACTION_EVENT::action_type, 0);
    // The event itself is empty and the code comes as the argument, so the person has to be taken
    // from the data the screen kept.
    EXPECT_TRUE(shown.handle_action(code_of("srtl"), answer));
    EXPECT_EQ(shown.count_sent(person_action_requests::add_to_shortlist), 1);
}

TEST_F(GlobalScreen, ARecordLinksMenuIsTheFirstKeysAndALinkToAClubOpensItsScreen)
{
    TEST_SCREEN &shown = build();
    struct CASE
    {
        const char *what;
        uint32_t key;
        int32_t index;
        bool dated;
        const char *item;
    };
    // A fixture and a team use the same key and differ by the date: a team with a date is a
    // fixture. An index that leads to no record leaves the menu empty.
    const CASE cases[] = {
        {"a nation", code("natn"), 0, false, "Nation Items Go Here..."},
        {"no such nation", code("natn"), 9999, false, nullptr},
        {"a fixture", code("team"), 0, true, "Fixture Items Go Here..."},
        {"a team", code("team"), 0, false, "Team Items Go Here..."},
        {"a competition", code("comp"), 0, false, "Competition Items Go Here..."},
        {"a club", code("club"), 0, false, "Club Items Go Here..."},
        {"no club", code("club"), -1, false, nullptr},
    };
    for (const CASE &c : cases) {
        auto *items = new MENU_ITEM_SOURCE(false, MENU_ITEM::no_id);
        items->add_reference();
        EVENT event(ACTION_EVENT::action_type, 0);
        // The teams are named by the index their record carries, so the row number is turned into
        // that index. The other keys take the row's number as it is.
        const int32_t index = c.key == GLOBAL_SCREEN::team_key ? team(c.index)->get_index() : c.index;
        event.set_value(c.key, TYPED_VALUE::construct_long(index));
        if (c.dated)
            event.set_value(GLOBAL_SCREEN::date_key, TYPED_VALUE::construct_unsigned_long(1));
        event.set_value(MENU_ITEM::items_key, TYPED_VALUE::construct_pointer(items));
        // The action counts as handled even when no record is found and the menu stays empty. It
        // is refused when the event brings no menu, as the bare event below shows.
        EXPECT_TRUE(shown.handle_action(code("GETA"), event)) << c.what;
        if (c.item) {
            ASSERT_EQ(items->count_items(), 1) << c.what;
            EXPECT_EQ(text_of(items->get_item(0)->get_value(MENU_ITEM::text_key).get_string()), c.item) << c.what;
        } else {
            EXPECT_EQ(items->count_items(), 0) << c.what;
        }
        items->release();
    }
    EVENT bare(ACTION_EVENT::action_type, 0);
    bare.set_value(code("natn"), TYPED_VALUE::construct_long(0));
    EXPECT_FALSE(shown.handle_action(code("GETA"), bare)) << "no menu to fill";

    const CLUB *club = team(1)->get_club();
    ASSERT_NE(club, nullptr);
    EVENT link = action("LINK");
    link.set_value(code("club"), TYPED_VALUE::construct_long(club->get_index()));
    shown.post_event(link);
    ASSERT_EQ(shown.gotos.size(), 1u);
    EXPECT_EQ(shown.gotos[0].get_value(WIDGET::screen_key).get_type(), TYPED_VALUE::type_pointer);
    // The same event is used again, and the goto count staying at 1 shows that an index of -1
    // opens nothing.
    link.set_value(code("club"), TYPED_VALUE::construct_long(-1));
    shown.post_event(link);
    EXPECT_EQ(shown.gotos.size(), 1u) << "no club, nothing";
}

TEST_F(GlobalScreen, HisRecentPeopleAndTeamsRefillTheirOwnMenuOnly)
{
    PERSON *player = create_person(person_kinds::actual_player);
    world_fixture::put(database, table_ids::persons, player, 7101);
    CLIENT_GAME_STATE &state = get_client_game_state();
    state.own_human = human;
    TEST_SCREEN &shown = build();
    // Kind 0 is the people list and kind 1 the teams list. The count is given apart from the
    // indices, so a test can promise more entries than the body holds.
    const auto send = [&](uint8_t kind, std::vector<int32_t> indices, int16_t count) {
        QVOS_MSG body;
        body.write_char(kind);
        body.write_short(count);
        for (const int32_t index : indices)
            body.write_long(index);
        body.seek(0);
        shown.receive_server_message(-982, body);
    };
    const auto entry = [&](uint32_t kind) {
        MENU_ITEM_SOURCE *menu = human->get_recent_menu();
        // get_recent_menu hands out a reference, which is given back at once. The pointers used
        // afterwards rely on the manager record keeping its own.
        menu->release();
        return static_cast<MENU_ITEM_SOURCE *>(menu->find_item_by_id(kind, false));
    };

    // Indices that name no one are passed over.
    send(0, {player->get_index(), -1, 1 << 30}, 3);
    MENU_ITEM_SOURCE *people = entry(CLIENT_HUMAN::recent_people);
    ASSERT_EQ(people->count_items(), 1);
    const MENU_ITEM *item = people->get_item(0);
    EXPECT_EQ(item->get_value(code("pers")).get_long(), player->get_index());
    EXPECT_EQ(item->get_id(), uint32_t(player->get_index()));
    TYPED_VALUE published;
    ASSERT_TRUE(SCREEN::get_current_screen_property(GLOBAL_SCREEN::manager_key, published));
    EXPECT_EQ(published.get_pointer(), human) << "the menu bar rebuilds his menu";

    // A list cut short keeps what came; the other list is left alone.
    send(1, {team(0)->get_index()}, 4);
    MENU_ITEM_SOURCE *teams = entry(CLIENT_HUMAN::recent_teams);
    ASSERT_EQ(teams->count_items(), 1);
    EXPECT_EQ(teams->get_item(0)->get_value(GLOBAL_SCREEN::team_key).get_long(), team(0)->get_index());
    EXPECT_EQ(people->count_items(), 1);
    send(1, {team(1)->get_index(), team(0)->get_index()}, 2);
    // The list is replaced, not added to: after one entry and then two, it holds two, in the order
    // sent.
    ASSERT_EQ(teams->count_items(), 2);
    EXPECT_EQ(teams->get_item(0)->get_value(GLOBAL_SCREEN::team_key).get_long(), team(1)->get_index());

    // Without a manager of his own, or with someone else's at the window, nothing changes.
    state.client_flags = 1;
    // An empty list would clear the menu if it were accepted, so the two items still there show
    // that the message was ignored.
    send(1, {}, 0);
    EXPECT_EQ(teams->count_items(), 2);
    state.client_flags = 0;
    state.own_human = nullptr;
    send(0, {}, 0);
    EXPECT_EQ(people->count_items(), 1);
}

TEST_F(GlobalScreen, AMatchScreenTakesItsCompetitionsPicturesOnceItHasStatistics)
{
    game.set_enable_background_picture_changes(1);
    MATCH_SCREEN watched(-2, -2, 0, 0);
    // The published helpers read from the current screen, so this one has to be made current
    // first.
    watched.make_current();
    // A marker path: it survives the first call, when there are no statistics, and gives way to
    // the default in the second.
    watched.set_property(SCREEN::background_key, TYPED_VALUE::construct_text("backgrounds/before"));
    watched.show_competition_pictures();
    EXPECT_EQ(published_text(SCREEN::background_key), "backgrounds/before") << "no statistics yet";
    MATCH_STATS stats;
    watched.get_controller().set_match_stats(&stats);
    watched.show_competition_pictures();
    // The world has no competition picture of its own: the defaults.
    EXPECT_EQ(published_text(SCREEN::background_key), "backgrounds/default");
    EXPECT_EQ(published_text(GLOBAL_SCREEN::portrait_key), "portraits/default");
    // The controller holds the address of a local that is destroyed before the screen declared
    // above it. Taking the statistics away first keeps the screen from being torn down with a dead
    // pointer.
    watched.get_controller().set_match_stats(nullptr);
    // The screen is a local too, so it must stop being the current one before it goes out of
    // scope.
    SCREEN::make_no_screen_current();
}

// "All Notes" opens the notes list; a fixture's view button asks the game to watch the
// fixture (or to stop), named by its date and home team in either form of the event.
TEST_F(GlobalScreen, AllNotesOpensTheNotesListAndAViewButtonAsksToWatchItsFixture)
{
    TEST_SCREEN &shown = build();
    ACTION_EVENT notes(code_of("NOTE"));
    shown.handle_action(code_of("NOTE"), notes);
    ASSERT_EQ(shown.opened_ids.size(), 1u);
    EXPECT_EQ(shown.opened_ids[0], NOTES_LIST_SCREEN::screen_id);

    // Gives the bytes that FIXTURE_ID itself writes, so the comparison below does not depend on
    // how a fixture is packed. The loop ends at the first read that fails.
    const auto packed = [](const FIXTURE_ID &fixture) {
        QVOS_MSG message;
        fixture.pack(message);
        std::vector<uint8_t> bytes;
        message.seek(0);
        for (uint8_t byte = 0; message.read_char(byte);)
            bytes.push_back(byte);
        return bytes;
    };
    ACTION_EVENT from_fixture(GLOBAL_SCREEN::view_fixture_action);
    from_fixture.set_value(GLOBAL_SCREEN::date_key, TYPED_VALUE::construct_unsigned_long(0x07D20123u));
    from_fixture.set_value(GLOBAL_SCREEN::team_key, TYPED_VALUE::construct_long(17));
    // This form of the event is allocated for the caller, who deletes it after use. Its short date
    // must end up as the same kind of value as the plain number in the first form.
    EVENT *from_competition = make_view_fixture_event(QV_SHORT_DATE(200, 2002), 3);
    for (EVENT *event : {static_cast<EVENT *>(&from_fixture), from_competition})
        shown.handle_action(GLOBAL_SCREEN::view_fixture_action, *event);
    delete from_competition;
    ASSERT_EQ(shown.count_sent(-969), 2);
    EXPECT_EQ(shown.sent[shown.sent.size() - 2].body, packed(FIXTURE_ID(0x07D20123u, 17)));
    EXPECT_EQ(shown.sent.back().body, packed(FIXTURE_ID(QV_SHORT_DATE(200, 2002).get_value(), 3)));
}

// The world rankings are offered under the international groups; a world without them
// offers them at the end of the competitions menu.
TEST_F(GlobalScreen, TheCompetitionsMenuAlwaysOffersTheWorldRankings)
{
    TEST_SCREEN &shown = build();
    CLIENT_GAME_STATE &state = get_client_game_state();
    // Walks the competitions menu and its submenus with a list of menus still to visit, and counts
    // the entries that open the rankings. Counting, not just finding one, lets the test catch an
    // entry that is offered twice.
    const auto rankings_items = [&] {
        int found = 0;
        std::vector<MENU_ITEM_SOURCE *> walk{state.competitions_menu.get()};
        while (!walk.empty()) {
            MENU_ITEM_SOURCE *menu = walk.back();
            walk.pop_back();
            for (int32_t i = 0; menu && i < menu->count_items(); ++i) {
                MENU_ITEM *item = menu->get_item(i);
                if (item && item->get_value(MENU_ITEM::action_key).get_unsigned_long() == code_of("FFRK"))
                    ++found;
                if (item && item->is_submenu())
                    walk.push_back(static_cast<MENU_ITEM_SOURCE *>(item));
            }
        }
        return found;
    };
    // The groups add up: the second pass has both kinds in the list. The count must be 1 in both
    // passes, so the entry has to move and not be added a second time.
    for (const int8_t kind : {int8_t(5), int8_t(1)}) {
        auto *group = new RULE_GROUP_ENTRY;
        group->kind = kind;
        group->name = RAW_STRING(kind == 5 ? "Europe" : "World");
        state.rule_groups.add(group);
        shown.rebuild_competition_menus();
        EXPECT_EQ(rankings_items(), 1) << int(kind);
    }
    state.rule_groups.clear(true, false);
    // Rebuilt after the groups are cleared, so that the shared menus no longer show groups made
    // for this test.
    shown.rebuild_competition_menus();
}
