// A team's fixtures panel and the fixture details beside it, over a game the headless
// driver made of the tiny world with one human manager: the season list as the rule-group
// manager writes it, the rows, the selection handed to the details panel, the season
// requests, a cut reply, the friendly date view, and the rule-group manager's season and
// cancel requests answered for the asking window only.
#include "offscreen_window.h"
#include "open_test_rules.h"
#include "recording_widgets.h"
#include "text_helpers.h"
#include "tiny_world.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/fixture.h"
#include "competitions/fixture_name.h"
#include "competitions/friendly_comp.h"
#include "competitions/friendly_manager.h"
#include "competitions/rule_group_manager.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/player.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "foundation/typed_value.h"
#include "game/game.h"
#include "game/widget_classes.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_panels/buttons/season_selection_list.h"
#include "game_panels/info_panels/competition_fixtures_panel.h"
#include "game_panels/info_panels/fixture_info_panel.h"
#include "game_panels/info_panels/fixtures_panel.h"
#include "kernel/kernel.h"
#include "managers/client_records/client_team_fixtures.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "platform/dynlib.h"
#include "screen_framework/resources.h"
#include "screen_framework/screen.h"
#include "screen_framework/screen_server.h"
#include "screen_framework/widget_xml_parser.h"
#include "tools/headless/headless_game.h"
#include "tools/world_builder/world_manifest.h"
#include "widgets/boxes.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using BYTES = std::vector<uint8_t>;
namespace flags_of = client_fixture_flags;

// The driver's window, which the human manager plays at.
constexpr uint32_t window_key = 1;
// Written into the head of requests and into the key of window_info, so both name the same window
// and screen.
constexpr uint32_t status_screen = 6;
// The details panel uses its class code as its id, and the selection event set up below names it
// as its target by that id.
constexpr uint32_t info_id = FIXTURE_INFO_PANEL::class_code;

// One request as the screen sent it. The code is taken out of the head, and the body is what
// follows the head, byte for byte.
struct SENT
{
    uint8_t target = 0;
    int32_t code = 0;
    BYTES body; // after the head
};

// A screen no window hosts that writes its requests' head as the window would, keeps
// every request and hands those to the rule-group manager on to it.
class REQUEST_SCREEN : public SCREEN
{
public:
    // The head is three 4-byte numbers, the window, the serial and the screen, with the code
    // behind them at offset 12. send_message and the replies' recorder both count on this order.
    bool begin_message(MESSAGE &message, int32_t code) const override
    {
        message.reset();
        return message.write_unsigned_long(window_key) && message.write_unsigned_long(1) &&
               message.write_unsigned_long(status_screen) && message.write_long(code);
    }
    bool send_message(MESSAGE &message, uint8_t target) override
    {
        SENT sent;
        sent.target = target;
        // Skips the window, the serial and the screen, three times 4 bytes, to land on the code.
        message.seek(12);
        message.read_long(sent.code);
        // Reads until the message runs out, which leaves the position at its end; that is why the
        // message is rewound before it goes on to the manager.
        for (uint8_t byte = 0; message.read_char(byte);)
            sent.body.push_back(byte);
        requests.push_back(sent);
        // Handed over within the same call, as if it came from the windows' process. Requests to
        // other processes are recorded and go no further.
        if (forward && target == FIXTURES_PANEL::rule_group_process) {
            message.seek(0);
            get_rule_group_manager()->receive_message(message, process_ids::screen_client_manager, -1);
        }
        return true;
    }
    std::vector<SENT> requests;
    // Off by default, so most tests see the bare request and write the reply themselves.
    bool forward = false;
};

struct REPLY
{
    int32_t code = 0;
    BYTES body;
};

// Kept outside the recorder, which is made anew for each test, so the list has to be emptied
// between tests. SetUp and TearDown both do so.
std::vector<REPLY> &replies()
{
    static std::vector<REPLY> kept;
    return kept;
}

// The windows' side of this machine, keeping every reply.
class REPLY_RECORDER : public PROCESS
{
public:
    // Takes the process id of the windows' side, so that replies sent to that process arrive here.
    REPLY_RECORDER() : PROCESS(process_ids::screen_client_manager) {}
    void clear() override {}
    int32_t tick() override { return tick_results::go_on; }
    void receive_message(MESSAGE &message, uint8_t, int16_t) override
    {
        REPLY reply;
        uint32_t window = 0, serial = 0, screen = 0;
        message.seek(0);
        // A message too short to hold a whole head is dropped and adds no reply.
        if (!message.read_unsigned_long(window) || !message.read_unsigned_long(serial) ||
            !message.read_unsigned_long(screen) || !message.read_long(reply.code))
            return;
        for (uint8_t byte = 0; message.read_char(byte);)
            reply.body.push_back(byte);
        replies().push_back(reply);
    }
};

// Replies wait until the kernel ticks, so a test that expects one, or expects none, ticks before
// it looks at replies().
KERNEL *kernel()
{
    return dynamic_cast<KERNEL *>(PROCESS_TABLE::find_process(process_ids::kernel));
}

// With two arguments the short date takes a day of the year, not a day and month; the first test
// reads 100 back with get_day_of_year.
QV_DATE day_of(int16_t day)
{
    QV_DATE date;
    date.assign_short_date(QV_SHORT_DATE(day, 2002));
    return date;
}

// Unlike a check for a missing cell, this gives "(none)" both for no cell and for a cell without
// text. Where the difference matters the tests call get_cell themselves.
std::string text_of_cell(TABLE &table, int32_t column, int32_t row)
{
    TYPED_VALUE value;
    WIDGET *cell = table.get_cell(column, row);
    if (!cell || !cell->get_property(WIDGET::text_key, value))
        return "(none)";
    return text_of(value.get_string());
}

// The world, the game and the chosen sides are made once and shared by the tests of the suite,
// while the screen, the panels and the recorder are new for each. A test that changes a shared
// record, such as a team's division, has to put it back.
class FixturePanels : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = std::make_unique<TINY_WORLD>();
        // The test nation's rules are registered before the game is made, so they can be found
        // while it is being set up.
        DYNLIB::register_table({world_ids::test_nation_code, open_test_rules::entry_points, 4});
        driver = std::make_unique<HEADLESS_GAME>(world->program.string(), HEADLESS_GAME::default_start_ticks,
                                                 nullptr);
        // Months count from 0, so the game starts on 15 April 2002.
        const QV_SHORT_DATE start(15, 3, 2002, 0);
        // The steps are chained so that one failure stops the rest: no game without a written
        // world, and no manager without three sides. SetUp then fails each test with the driver's
        // reason instead of running on a half-made game.
        made = world->written && driver->create_new_game({{world_ids::test_nation_code, true, -1}}, &start);
        if (made)
            sides = club_sides(running_comp);
        // The size is checked before sides[0] is used. That first side becomes the human's club,
        // and the tests count on it being his and on sides[1] not being his.
        made = made && sides.size() >= 3 && driver->add_human("Ann Lee", sides[0]->get_unique_id());
    }
    static void TearDownTestSuite()
    {
        // Taken down from the users to what they use: the pointers into the database first, then
        // the game, then the registered rules and last the world's files.
        sides.clear();
        driver.reset();
        DYNLIB::release_registrations();
        world.reset();
    }

    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        register_toolkit_classes();
        register_widget_classes();
        // Looked up by the same window key that the requests carry, which proves that the manager
        // the driver added plays at this window.
        human = driver->get_game().get_human_for_client(window_info());
        ASSERT_NE(human, nullptr);
        recorder = std::make_unique<REPLY_RECORDER>();
        // The recorder is in place before the tick, so messages still waiting from the making of
        // the game are delivered to it and then thrown away. Each test can thus count its own
        // replies from zero.
        kernel()->tick();
        replies().clear();

        // The panels load their layouts from files, so the folders are scanned before any of them
        // is created.
        scan_base_folders();
        screen.make_current();
        screen.set_rectangle(RECTANGLE(0, 0, 1000, 700));
        // Created through its class code like a widget from a layout, which is why the classes
        // were registered first.
        info = static_cast<FIXTURE_INFO_PANEL *>(create_widget(FIXTURE_INFO_PANEL::class_code, PROPERTY_LIST()));
        ASSERT_NE(info, nullptr);
        info->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(info_id));
        // The same side that the fixtures panel is set up for, so the details are shown from that
        // side's point of view.
        info->set_team_of_interest(sides[0]);
        screen.add_child(info, false, -1);
        panel = static_cast<FIXTURES_PANEL *>(create_widget(FIXTURES_PANEL::class_code, PROPERTY_LIST()));
        ASSERT_NE(panel, nullptr);
        // The club screen's selection event: the details panel is told of each choice.
        PROPERTY_LIST selection;
        selection.set_value(EVENT::type_key, TYPED_VALUE::construct_unsigned_long(FIXTURE_INFO_PANEL::show_fixture_type));
        selection.set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(info_id));
        // Links the two panels: when a row is selected the fixtures panel posts this event, and
        // the details panel, named by its id, receives the record.
        panel->set_property(FIXTURES_PANEL::selection_event_key, TYPED_VALUE::construct_property_list(selection));
        panel->set_rectangle(RECTANGLE(0, 0, 600, 400));
        screen.add_child(panel, false, -1);
        // Runs with both panels in the screen. The table is looked up afterwards, and a null
        // result means that the layout did not load.
        screen.send_init();
        grid = dynamic_cast<TABLE *>(panel->find_child(FIXTURES_PANEL::table_id));
        ASSERT_NE(grid, nullptr) << "the panel loaded its layout";
    }
    void TearDown() override
    {
        // The recorder goes before the replies are cleared, so nothing can be added to them
        // afterwards. The widgets waiting for deletion go before the resources they were built
        // from.
        recorder.reset();
        replies().clear();
        SCREEN::make_no_screen_current();
        screen.delete_deferred();
        clear_resources();
    }

    static SELECT_SCREEN_INFO window_info()
    {
        SELECT_SCREEN_INFO key;
        // Matches the -1 given as the sender's connection when a request is handed to the manager,
        // and the serial 1 written in the head.
        key.connection = -1;
        key.client_key = window_key;
        key.screen_serial = 1;
        key.screen_id = status_screen;
        return key;
    }

    // Three first teams of clubs a new manager may take, put in the running competition.
    static std::vector<TEAM *> club_sides(ACTUAL_COMP *&running)
    {
        running = nullptr;
        const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
        // Stops at the first active competition. If there is none, the team loop below does not
        // run and the empty result makes the suite's setup fail.
        for (int32_t i = 0; i < comps->get_count() && !running; ++i)
            if (auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i)); comp && comp->is_active(true))
                running = comp;
        std::vector<TEAM *> found;
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; running && i < teams->get_count() && found.size() < 3; ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            // Keeps the first team of a real club, and where the competition belongs to a nation,
            // a team of that same nation.
            if (!team || team->is_national() || !team->get_club() || team->get_club()->get_first_team() != team ||
                (running->get_nation() && team->get_nation() != running->get_nation()))
                continue;
            // The team joins the competition before it is asked about, so can_take_team judges it
            // as a side of that competition.
            team->set_division(running);
            if (ADD_MANAGER_EDIT_SESSION::can_take_team(team))
                found.push_back(team);
        }
        return found;
    }

    // A season list as the rule-group manager writes it, of the fixtures given.
    static void write_list(QVOS_MSG &message, TEAM *team, uint16_t first, uint16_t current,
                           const std::vector<std::pair<const FIXTURE *, uint32_t>> &fixtures, int32_t announced = -1)
    {
        // The fields must be written in the order the panel reads them. The season listed comes
        // after the team, and further on a first and a current season bound the range on offer;
        // 2001 and 2002 there bring up the season bar.
        DATABASE::write_team_reference(team, message, 0, false);
        message.write_unsigned_short(current);
        message.write_char(1);
        message.write_char(0);
        message.write_unsigned_short(first);
        message.write_unsigned_short(current);
        // Normally the real number of fixtures. A larger one announces records that do not follow,
        // which is how a cut reply is made.
        message.write_long(announced >= 0 ? announced : int32_t(fixtures.size()));
        for (const auto &[fixture, flags] : fixtures)
            write_client_fixture(message, nullptr, *fixture, flags, team);
    }

    // Rewinds the message first, because writing left the position at its end. The event carries a
    // bare pointer, so the message has to outlive the call; the tests look at the result as soon
    // as post_event returns.
    void deliver(FIXTURES_PANEL &to, QVOS_MSG &message)
    {
        message.seek(0);
        EVENT reply(FIXTURES_PANEL::season_reply_type);
        reply.set_value(SCREEN::message_key, TYPED_VALUE::construct_pointer(&message));
        to.post_event(reply);
    }

    // A match of the side against the second club on the day, the side at home or away.
    static std::unique_ptr<FIXTURE> match(int16_t day, bool home, int8_t goals_for = -1, int8_t goals_against = -1)
    {
        // The goals are given from the side's point of view and then placed by ground: match(40,
        // false, 3, 1) stores 3 for the away team and 1 for the home team. Without goals the match
        // is a plain FIXTURE and not a RESULT.
        std::unique_ptr<FIXTURE> made_fixture;
        if (goals_for >= 0) {
            auto result = std::make_unique<RESULT>();
            (home ? result->home : result->away).goals = goals_for;
            (home ? result->away : result->home).goals = goals_against;
            made_fixture = std::move(result);
        } else {
            made_fixture = std::make_unique<FIXTURE>();
        }
        made_fixture->home_team = home ? sides[0] : sides[1];
        made_fixture->away_team = home ? sides[1] : sides[0];
        made_fixture->date = day_of(day);
        return made_fixture;
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static std::vector<TEAM *> sides;
    static ACTUAL_COMP *running_comp;
    HUMAN_NON_PLAYER *human = nullptr;
    std::unique_ptr<REPLY_RECORDER> recorder;
    RECORDING<REQUEST_SCREEN, code("fxsc")> screen;
    // Its folders and settings; the window is never opened.
    OFFSCREEN_WINDOW offscreen;
    FIXTURE_INFO_PANEL *info = nullptr;
    FIXTURES_PANEL *panel = nullptr;
    TABLE *grid = nullptr;
};

std::unique_ptr<TINY_WORLD> FixturePanels::world;
std::unique_ptr<HEADLESS_GAME> FixturePanels::driver;
bool FixturePanels::made = false;
std::vector<TEAM *> FixturePanels::sides;
ACTUAL_COMP *FixturePanels::running_comp = nullptr;

} // namespace

// Follows one selection from the reply to the details panel: the flagged row is selected, the
// details panel takes the same record and asks for its details. After that come another row, the
// view marker and a reply that replaces the records.
TEST_F(FixturePanels, ASeasonsRowsShowTheOwnScoreFirstAndSelectTheNextMatch)
{
    const auto won_away = match(40, false, 3, 1);
    const auto coming = match(100, true);
    const auto later = match(110, false);
    // The team is set before the reply arrives. This also sends a season request, so the later
    // checks look at the last request and not at the first.
    panel->setup(sides[0], 2002);
    QVOS_MSG reply;
    write_list(reply, sides[0], 2002, 2002,
               {{won_away.get(), flags_of::date | flags_of::played},
                {coming.get(), flags_of::date | flags_of::next_fixture},
                {later.get(), flags_of::date}});
    deliver(*panel, reply);

    ASSERT_EQ(grid->count_data_rows(), 3);
    // The record holds home 1 and away 3. The row turns them round because the side played away.
    EXPECT_EQ(text_of_cell(*grid, 6, 0), "3 : 1") << "the side's own goals first";
    EXPECT_EQ(text_of_cell(*grid, 2, 0), "A");
    EXPECT_EQ(text_of_cell(*grid, 6, 1), "-");
    EXPECT_EQ(text_of_cell(*grid, 2, 1), "H");
    EXPECT_FALSE(panel->find_child(FIXTURES_PANEL::season_bar_id)->is_shown()) << "a single season";
    // The next match is selected, which disables its button and tells the details panel.
    const CLIENT_FIXTURE *next = panel->get_list().next_fixture;
    // A pointer into the panel's own list, so the comparison with get_fixture below proves that
    // both panels share one record and not two equal ones.
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->date.get_day_of_year(), 100);
    EXPECT_FALSE(panel->find_child(FIXTURES_PANEL::next_match_id)->is_enabled());
    EXPECT_EQ(info->get_fixture(), next);
    EXPECT_FALSE(info->find_child(FIXTURE_INFO_PANEL::no_fixture_id)->is_shown())
        << "the selected row is not said to be no fixture while its details are on their way";
    ASSERT_FALSE(screen.requests.empty()) << "the details panel asked for the match's details";
    EXPECT_EQ(screen.requests.back().code, FIXTURE_INFO_PANEL::details_request);
    EXPECT_EQ(screen.requests.back().target, FIXTURE_INFO_PANEL::rule_group_process);

    // Another row selected: the button comes back; the view marker's toggle keeps it.
    grid->select_rows(TYPED_VALUE::construct_unsigned_long(2), false);
    EXPECT_TRUE(panel->find_child(FIXTURES_PANEL::next_match_id)->is_enabled());
    CLIENT_FIXTURE *third = panel->get_list().fixtures.get(2);
    EXPECT_EQ(info->get_fixture(), third);
    // The event is copied into a local one, and the temporary unique_ptr frees the one view_event
    // made.
    EVENT view(*std::unique_ptr<EVENT>(third->view_event()));
    EXPECT_FALSE(panel->handle_action(FIXTURES_PANEL::view_action, view));
    EXPECT_EQ(text_of_cell(*grid, 6, 2), "View");
    EXPECT_EQ(info->get_fixture(), third) << "the same records keep the selection";

    // Two seasons show the bar with the chosen one.
    QVOS_MSG two;
    // The new list holds one match without the next-fixture flag, so nothing is selected after it.
    // The details panel still points at a record of the old list and has to be given null before
    // that record is deleted.
    write_list(two, sides[0], 2001, 2002, {{coming.get(), flags_of::date}});
    deliver(*panel, two);
    EXPECT_TRUE(panel->find_child(FIXTURES_PANEL::season_bar_id)->is_shown());
    auto *seasons = dynamic_cast<SEASON_SELECTION_LIST *>(panel->find_child(FIXTURES_PANEL::seasons_id));
    ASSERT_NE(seasons, nullptr);
    EXPECT_EQ(seasons->get_popup()->get_selection(), 2002u);
    EXPECT_EQ(info->get_fixture(), nullptr) << "told before the old records went";
}

TEST_F(FixturePanels, SeasonChoicesAskTheRuleGroupManagerAndACutReplyKeepsWhatCame)
{
    panel->setup(sides[0], 2002);
    ASSERT_EQ(screen.requests.size(), 1u);
    // Reads the season from the last two bytes, the low one first: 2002 is the bytes 210 and 7,
    // and 210 + 7 * 256 = 2002. A body shorter than that gives -1, which matches no season asked
    // for.
    const auto season_asked = [&] {
        const BYTES &body = screen.requests.back().body;
        // The panel's id, the team reference and the season.
        EXPECT_EQ(screen.requests.back().code, FIXTURES_PANEL::season_request);
        EXPECT_EQ(screen.requests.back().target, FIXTURES_PANEL::rule_group_process);
        return body.size() >= 2 ? int32_t(body[body.size() - 2]) | int32_t(body.back()) << 8 : -1;
    };
    EXPECT_EQ(season_asked(), 2002);
    panel->setup(sides[0], 2002);
    EXPECT_EQ(screen.requests.size(), 1u) << "the same team and season ask nothing";

    ACTION_EVENT back(FIXTURES_PANEL::season_action);
    // An offset counts from the season now shown, so 2002 becomes 2001. The choice from the list
    // below gives the season itself as the id.
    back.set_value(FIXTURES_PANEL::offset_key, TYPED_VALUE::construct_short(-1));
    panel->post_event(back);
    EXPECT_EQ(season_asked(), 2001);
    ACTION_EVENT chosen(FIXTURES_PANEL::season_action);
    chosen.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(2000));
    panel->post_event(chosen);
    EXPECT_EQ(season_asked(), 2000);

    // A list cut after its second fixture shows the two that came.
    const auto first = match(100, true);
    const auto second = match(110, false);
    QVOS_MSG cut;
    // Three fixtures are announced and two are written, so reading the third fails at the end of
    // the message.
    write_list(cut, sides[0], 2002, 2002, {{first.get(), flags_of::date}, {second.get(), flags_of::date}}, 3);
    deliver(*panel, cut);
    EXPECT_EQ(grid->count_data_rows(), 2);
    // A reply whose head is cut leaves the rows and their records.
    QVOS_MSG broken;
    // A single byte cannot hold the team and the seasons. The panel must find that out before it
    // clears anything, or the rows would lose the records they point to.
    broken.write_char(1);
    deliver(*panel, broken);
    EXPECT_EQ(grid->count_data_rows(), 2);
    EXPECT_EQ(panel->get_list().fixtures.get_count(), 2);
}

// In this view a row stands for a day, not for a match. A day with a fixture shows the opponent's
// button, and the others show a text taken from the availability list.
TEST_F(FixturePanels, TheFriendlyDateViewShowsFixturesOnTheirDaysAndTheAvailabilityOfOthers)
{
    CLIENT_TEAM_FIXTURES list;
    list.season = 2002;
    auto *fixture = new CLIENT_FIXTURE;
    fixture->flags = flags_of::date;
    fixture->date = day_of(2);
    list.fixtures.add(fixture);
    panel->clear_for_dates();
    EXPECT_FALSE(panel->find_child(FIXTURES_PANEL::season_bar_id)->is_shown());
    // Days 0 to 3 of the year: available, unavailable, the fixture, chosen; day 4 lies
    // past the availability list.
    panel->fill_date_range(sides[0], 0, 4, list, {0, 1, 9, 2});
    // The list's value decides both the text and whether the cell can be clicked: 0 is open, 1 is
    // closed and 2 is chosen. The 9 belongs to the fixture's day and must have no effect there,
    // and day 4, with no value, counts as closed.
    EXPECT_EQ(text_of_cell(*grid, 3, 0), "Date Available");
    EXPECT_TRUE(grid->get_cell(3, 0)->is_enabled());
    EXPECT_EQ(text_of_cell(*grid, 3, 1), "Date Unavailable");
    EXPECT_FALSE(grid->get_cell(3, 1)->is_enabled());
    EXPECT_NE(dynamic_cast<TEAM_BUTTON *>(grid->get_cell(3, 2)), nullptr) << "the fixture, no availability";
    EXPECT_EQ(text_of_cell(*grid, 3, 3), "Date Selected");
    EXPECT_EQ(text_of_cell(*grid, 3, 4), "Date Unavailable");
    EXPECT_FALSE(grid->get_cell(3, 4)->is_enabled());
    EXPECT_EQ(text_of_cell(*grid, 6, 4), "-");

    // A range asked for later in the year passes over the fixtures before it: a second
    // fixture on day 6 shows in a range of days 5 to 7.
    auto *later = new CLIENT_FIXTURE;
    later->flags = flags_of::date;
    later->date = day_of(6);
    list.fixtures.add(later);
    // The range is added without clearing first, and its days 5 to 7 are read at rows 5 to 7. The
    // fixture of day 2 is still first in the list, so the search has to step past it to reach the
    // one of day 6.
    panel->fill_date_range(sides[0], 5, 7, list, {0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(text_of_cell(*grid, 3, 5), "Date Available");
    EXPECT_NE(dynamic_cast<TEAM_BUTTON *>(grid->get_cell(3, 6)), nullptr) << "the later fixture";
    EXPECT_EQ(text_of_cell(*grid, 3, 7), "Date Available");
}

// Drives the details panel alone, with records made here. It checks which records show at once and
// which lead to a request, and that an answer is taken only by the fixture it belongs to.
TEST_F(FixturePanels, TheDetailsPanelShowsWhatTheFixtureHasAndDropsALateAnswer)
{
    const auto shown = [&](uint32_t id) { return info->find_child(id)->is_shown(); };
    const auto text = [&](uint32_t id) {
        TYPED_VALUE value;
        return info->find_child(id)->get_property(WIDGET::text_key, value) ? text_of(value.get_string()) : "(none)";
    };
    // Posts the event that a selected row would post, with a record of the test's own. Null stands
    // for no selection.
    const auto tell = [&](CLIENT_FIXTURE *fixture) {
        EVENT event(FIXTURE_INFO_PANEL::show_fixture_type);
        event.set_value(FIXTURES_PANEL::fixture_key, TYPED_VALUE::construct_pointer(fixture));
        info->post_event(event);
    };
    // Spells the ids of the sections shown as four characters each, the top byte first, in the
    // order of the panel's own table. One string comparison then covers both what is shown and
    // what is hidden.
    const auto shown_sections = [&] {
        std::string out;
        for (const auto &section : FIXTURE_INFO_PANEL::sections)
            if (shown(section.id))
                out += std::string(out.empty() ? "" : " ") + char(section.id >> 24) + char(section.id >> 16) +
                       char(section.id >> 8) + char(section.id);
        return out;
    };

    // A proposed friendly has no details to ask for: it shows at once.
    CLIENT_FIXTURE proposed;
    proposed.flags = flags_of::date | flags_of::planned_friendly;
    proposed.text = RAW_STRING("Summer Cup");
    tell(&proposed);
    EXPECT_TRUE(screen.requests.empty());
    EXPECT_EQ(shown_sections(), "comp");
    EXPECT_EQ(text(0x636F6D77u), "Summer Cup");
    tell(&proposed);
    EXPECT_TRUE(screen.requests.empty()) << "the same fixture asks nothing";

    // A played match: the chosen side's line-up, scorers and dismissals, the crowd.
    CLIENT_FIXTURE played;
    // The flags say that the record already has its details, so it can be shown without a request.
    // The count of two requests further down holds only because this one and the friendly asked
    // for nothing.
    played.flags = flags_of::date | flags_of::line_ups | flags_of::details;
    auto *home = new CLIENT_FIXTURE_TEAM;
    home->team = sides[0];
    played.home.add(home);
    PERSON *scorer = nullptr;
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    for (int32_t i = 0; !scorer && i < persons->get_count(); ++i)
        if (auto *person = dynamic_cast<PERSON *>(persons->get_record(i)); person && PERSON::as_player(person))
            scorer = person;
    ASSERT_NE(scorer, nullptr);
    // Players and ratings are two lists matched by index, and so are scorers and goal counts. Each
    // entry therefore needs its partner: the count of 2 is what puts "(2)." behind the scorer's
    // name.
    played.home_players.add(scorer);
    played.home_ratings.add(7);
    played.home_scorers.add(scorer);
    played.home_goal_counts.add(2);
    played.attendance = 12000;
    tell(&played);
    // No dismissals were given, yet their section is shown and reads "None".
    EXPECT_EQ(shown_sections(), "venp weap lupn sopn glpn atpn");
    EXPECT_EQ(text(0x61747764u), "12000");
    EXPECT_EQ(text(0x736F7764u), "None");
    EXPECT_NE(text(0x676C7764u).find("(2)."), std::string::npos) << text(0x676C7764u);

    tell(nullptr);
    EXPECT_EQ(shown_sections(), "nofx");

    // Two matches without details, each asked for; the first's late answer is dropped.
    const auto first = match(100, true);
    const auto second = match(110, true);
    CLIENT_FIXTURE earlier;
    earlier.flags = flags_of::date;
    earlier.date = first->date;
    CLIENT_FIXTURE later;
    later.flags = flags_of::date;
    later.date = second->date;
    tell(&earlier);
    EXPECT_EQ(shown_sections(), "comp") << "its name shows while its details are asked for";
    tell(&later);
    ASSERT_EQ(screen.requests.size(), 2u);
    // Writes the answer as the manager's reply would carry it, with the weather flag added so that
    // a record which took the answer can be told by its flags.
    const auto answer = [&](const FIXTURE &fixture) {
        QVOS_MSG message;
        write_client_fixture(message, nullptr, fixture, flags_of::date | flags_of::weather, nullptr);
        message.seek(0);
        EVENT event(FIXTURE_INFO_PANEL::details_reply_type);
        event.set_value(SCREEN::message_key, TYPED_VALUE::construct_pointer(&message));
        info->post_event(event);
    };
    // By now the panel shows the match of day 110 and this answer is for day 100, so the flags
    // must stay as they were. The second answer has the right date and adds the weather flag.
    answer(*first);
    EXPECT_EQ(later.flags, flags_of::date) << "an answer for another date";
    answer(*second);
    EXPECT_EQ(later.flags, flags_of::date | flags_of::weather);
    EXPECT_EQ(shown_sections(), "comp");
}

// Here the real manager answers, in place of a reply written by the test. The request goes through
// the screen to the manager, the reply comes back through the kernel to the recorder, and the test
// hands it to the panel.
TEST_F(FixturePanels, TheRuleGroupManagerAnswersASeasonOfTheCalendarForThisPanel)
{
    // The season asked through the manager comes back for this panel as its reply.
    screen.forward = true;
    // Season 0 asks for the current one, which the reply must then name by its real year.
    panel->setup(sides[0], 0);
    kernel()->tick();
    ASSERT_EQ(replies().size(), 1u);
    // A copy, because the list it comes from is cleared on the next line.
    const REPLY answer = replies().back();
    replies().clear();
    EXPECT_EQ(answer.code, SCREEN_SERVER::code_child_event);
    QVOS_MSG body;
    body.write_bytes(answer.body.data(), int32_t(answer.body.size()));
    body.seek(0);
    uint32_t widget = 0;
    int32_t type = 0;
    // These two reads also move the position past the panel's id and the event type to where the
    // season list begins. The message goes to the panel from there, so it must not be rewound
    // again.
    ASSERT_TRUE(body.read_unsigned_long(widget) && body.read_long(type));
    EXPECT_EQ(widget, panel->get_id());
    EXPECT_EQ(uint32_t(type), FIXTURES_PANEL::season_reply_type);
    EVENT reply(FIXTURES_PANEL::season_reply_type);
    reply.set_value(SCREEN::message_key, TYPED_VALUE::construct_pointer(&body));
    panel->post_event(reply);
    const CLIENT_TEAM_FIXTURES &list = panel->get_list();
    EXPECT_EQ(list.team, sides[0]);
    EXPECT_EQ(list.own_team, 1) << "the asking window's manager runs the club";
    EXPECT_NE(list.season, 0) << "the current season named";
    EXPECT_EQ(grid->count_data_rows(), list.fixtures.get_count());
    EXPECT_TRUE(panel->find_child(FIXTURES_PANEL::cancel_id)->is_shown());

    // A team it cannot resolve and a season outside the calendar get no answer.
    const auto ask = [&](auto write) {
        // Builds a request with the usual head and the panel's id and lets the caller write the
        // rest. The tick makes sure that a reply, if there were one, would have arrived before the
        // list is checked for being empty.
        QVOS_MSG message;
        screen.begin_message(message, FIXTURES_PANEL::season_request);
        message.write_unsigned_long(panel->get_id());
        write(message);
        message.seek(0);
        get_rule_group_manager()->receive_message(message, process_ids::screen_client_manager, -1);
        kernel()->tick();
    };
    ask([](MESSAGE &m) {
        m.write_unsigned_long(0x7F7F7F7Fu);
        m.write_unsigned_short(0);
    });
    // The team is a good one here, so the year 1900 alone is the reason for getting no answer.
    ask([&](MESSAGE &m) {
        DATABASE::write_team_reference(sides[0], m, 0, false);
        m.write_unsigned_short(1900);
    });
    EXPECT_TRUE(replies().empty());
}

// Checks when the cancel is offered, what is sent once it is confirmed, and that the list drops
// the friendly only through that action.
TEST_F(FixturePanels, ConfirmingACancelSendsItAndOnlyThenTheFriendlyLeavesTheList)
{
    const auto league = match(100, true);
    const auto friendly = match(105, false);
    panel->setup(sides[0], 2002);
    QVOS_MSG reply;
    write_list(reply, sides[0], 2002, 2002,
               {{league.get(), flags_of::date | flags_of::next_fixture},
                {friendly.get(), flags_of::date | flags_of::own_friendly}});
    deliver(*panel, reply);
    ASSERT_EQ(grid->count_data_rows(), 2);
    CLIENT_FIXTURE *own = panel->get_list().fixtures.get(1);
    ASSERT_NE(own->flags & flags_of::own_friendly, 0u);

    // Its row offers the cancel only while the game has not reached the match.
    grid->select_rows(TYPED_VALUE::construct_unsigned_long(1), false);
    WIDGET *cancel = panel->find_child(FIXTURES_PANEL::cancel_id);
    // The expected value is worked out from the game's own date, so the check holds whether or not
    // the game has reached the match.
    EXPECT_EQ(cancel->is_enabled(), get_database()->get_current_date().get_value() < own->date.get_value());
    grid->select_rows(TYPED_VALUE::construct_unsigned_long(0), false);
    EXPECT_FALSE(cancel->is_enabled()) << "not a friendly";

    // Yes in the dialog: code 3 with the team and the day, no panel id; the friendly goes.
    const auto cancels = [&] {
        // Selecting rows also makes the details panel send requests, so the cancels are picked out
        // by their code before they are counted.
        std::vector<SENT> found;
        for (const SENT &sent : screen.requests)
            if (sent.code == FIXTURES_PANEL::cancel_request)
                found.push_back(sent);
        return found;
    };
    ACTION_EVENT yes(FIXTURES_PANEL::cancel_action);
    yes.set_value(FIXTURES_PANEL::fixture_key, TYPED_VALUE::construct_pointer(own));
    EXPECT_TRUE(panel->handle_action(FIXTURES_PANEL::cancel_action, yes));
    ASSERT_EQ(cancels().size(), 1u);
    // Must be a copy: cancels() returns a temporary list, and a reference into it would not
    // outlive this line.
    const SENT sent = cancels().back();
    EXPECT_EQ(sent.target, FIXTURES_PANEL::rule_group_process);
    // The expected body is written with the same functions as a real one. Comparing the whole of
    // it shows that nothing stands before the team or after the day.
    QVOS_MSG expected;
    DATABASE::write_team_reference(sides[0], expected, 0, false);
    QV_SHORT_DATE(105, 2002).pack(expected);
    EXPECT_EQ(sent.body, BYTES(expected.get_body(), expected.get_body() + expected.get_length()));
    // The record has left the list, so own is not used after this point.
    EXPECT_EQ(panel->get_list().fixtures.get_count(), 1);
    EXPECT_EQ(grid->count_data_rows(), 1);

    // A pointer that is not one of the list's records is never followed.
    CLIENT_FIXTURE stranger;
    ACTION_EVENT odd(FIXTURES_PANEL::cancel_action);
    odd.set_value(FIXTURES_PANEL::fixture_key, TYPED_VALUE::construct_pointer(&stranger));
    // The panel has to compare the pointer with its records before reading through it. The count
    // staying at one shows that no second cancel went out.
    panel->handle_action(FIXTURES_PANEL::cancel_action, odd);
    EXPECT_EQ(cancels().size(), 1u);
}

TEST_F(FixturePanels, ACancelFromAWindowWithoutAManagerOrForAnotherClubChangesNothing)
{
    // The cancel is the asking window's manager's; the session refuses another's team.
    const QV_SHORT_DATE day = QV_SHORT_DATE(get_database()->get_current_date()).add_days(3);
    // Writes the head itself, because the screen would put in its own window key, and hands the
    // message straight to the manager. The tick lets a reply through if there is one.
    const auto send = [&](uint32_t window, TEAM *team) {
        QVOS_MSG message;
        message.write_unsigned_long(window);
        message.write_unsigned_long(1);
        message.write_unsigned_long(status_screen);
        message.write_long(FIXTURES_PANEL::cancel_request);
        DATABASE::write_team_reference(team, message, 0, false);
        day.pack(message);
        message.seek(0);
        get_rule_group_manager()->receive_message(message, process_ids::screen_client_manager, -1);
        kernel()->tick();
    };
    // Gives the length in bytes of the written list and not a number of matches. That is enough
    // here, since an unchanged list gives the same length before and after.
    const auto count_fixtures = [&](TEAM *team) {
        QVOS_MSG list;
        write_team_fixtures(list, team, nullptr, 0);
        return list.get_length();
    };
    const int32_t other = count_fixtures(sides[1]);
    // The first cancel comes from the real manager's window but for a club that he does not run.
    // The second is for his own club but from window 99, which has no manager.
    send(window_key, sides[1]);
    send(99, sides[0]);
    EXPECT_EQ(count_fixtures(sides[1]), other);
    EXPECT_TRUE(replies().empty());
}

// Covers the competition's panel from request to table: the rows by round, the view marker, an
// empty reply, the title at different hours and at last a decided tie.
TEST_F(FixturePanels, ACompetitionsDayShowsEachRoundUnderItsNameAndTheTitleByTheTimeOfDay)
{
    auto *day = static_cast<COMPETITION_FIXTURES_PANEL *>(
        create_widget(COMPETITION_FIXTURES_PANEL::class_code, PROPERTY_LIST()));
    ASSERT_NE(day, nullptr);
    day->set_rectangle(RECTANGLE(0, 0, 640, 420));
    // The screen was set up before this panel existed, so it is added with true where SetUp passes
    // false, and its table is looked up at once without another send_init.
    screen.add_child(day, true, -1);
    auto *table = dynamic_cast<TABLE *>(day->find_child(COMPETITION_FIXTURES_PANEL::table_id));
    ASSERT_NE(table, nullptr);
    // Columns are found by id, since the layout decides their order. An index below 0 would make
    // the later cell checks meaningless, so the test stops there.
    const int32_t middle = table->find_column_index(COMPETITION_FIXTURES_PANEL::middle_id);
    const int32_t home_team = table->find_column_index(COMPETITION_FIXTURES_PANEL::home_team_id);
    ASSERT_GE(middle, 0) << "the layout names the columns";
    ASSERT_GE(home_team, 0);

    // The request names the panel and the competition, to the match day.
    day->setup(running_comp, COMPETITION_FIXTURES_PANEL::positions_mode);
    ASSERT_FALSE(screen.requests.empty());
    EXPECT_EQ(screen.requests.back().code, COMPETITION_FIXTURES_PANEL::fixtures_request);
    EXPECT_EQ(screen.requests.back().target, COMPETITION_FIXTURES_PANEL::matchday_process);
    EXPECT_FALSE(day->find_child(COMPETITION_FIXTURES_PANEL::buttons_id)->is_shown());

    // Two rounds, of three matches and of two, each under its stage's name.
    const DATABASE_TABLE *stage_names = get_database()->get_table(table_ids::stage_names);
    ASSERT_GE(stage_names->get_count(), 2);
    std::vector<std::unique_ptr<FIXTURE>> held;
    // Three matches go to group 0 and two to group 1, each group with its own stage name, which is
    // what splits the table into two headed rounds. The sides change ends from match to match.
    for (int32_t i = 0; i < 5; ++i) {
        held.push_back(match(40, i % 2 == 0));
        held.back()->competition = running_comp;
        held.back()->group_index = i < 3 ? 0 : 1;
        held.back()->first_stage_name = dynamic_cast<STAGE_NAME *>(stage_names->get_record(i < 3 ? 0 : 1));
    }
    // Writes the count as given and then that many of the held fixtures, so a count of 0 sends a
    // message with nothing behind the number.
    const auto reply = [&](int16_t count, uint32_t flags) {
        QVOS_MSG message;
        message.write_short(count);
        for (int32_t i = 0; i < count && i < int32_t(held.size()); ++i)
            write_client_fixture(message, nullptr, *held[size_t(i)], flags, nullptr);
        message.seek(0);
        EVENT event(COMPETITION_FIXTURES_PANEL::fixtures_reply_type);
        event.set_value(SCREEN::message_key, TYPED_VALUE::construct_pointer(&message));
        day->post_event(event);
    };
    // No played flag among these, so the middle column shows "v" and not a score.
    const uint32_t unplayed = flags_of::home_team | flags_of::away_team | flags_of::date;
    reply(5, unplayed);
    ASSERT_EQ(day->get_fixtures().get_count(), 5);
    // Rows: spacer, name, three matches, spacer, name, two matches.
    EXPECT_EQ(table->count_data_rows(), 9);
    for (const int32_t row : {1, 6})
        EXPECT_NE(dynamic_cast<FIXTURE_NAME_BUTTON *>(table->get_cell(0, row)), nullptr) << row;
    for (const int32_t row : {0, 5})
        EXPECT_EQ(table->get_cell(0, row), nullptr) << row;
    for (const int32_t row : {2, 3, 4, 7, 8})
        EXPECT_EQ(text_of_cell(*table, middle, row), "v") << row;

    // The middle cell's click marks the match to view, two sizes smaller, and back.
    const auto size_of = [&](int32_t row) {
        TYPED_VALUE size;
        return table->get_cell(middle, row)->get_property(code("size"), size) ? size.get_long() : -1;
    };
    // Row 2 is the first match, behind the spacer and the round's name, and it belongs to record 0
    // below.
    const int32_t normal = size_of(2);
    CLIENT_FIXTURE *first = day->get_fixtures().get(0);
    EVENT view(*std::unique_ptr<EVENT>(first->view_event()));
    EXPECT_FALSE(day->handle_action(code("VWFX"), view)) << "the action goes on to the screen";
    EXPECT_EQ(text_of_cell(*table, middle, 2), "view");
    EXPECT_EQ(size_of(2), normal - 2);
    // The same event a second time takes the mark away again and restores the size read before.
    day->handle_action(code("VWFX"), view);
    EXPECT_EQ(text_of_cell(*table, middle, 2), "v");
    EXPECT_EQ(size_of(2), normal);

    // A count of 0 changes nothing.
    reply(0, unplayed);
    EXPECT_EQ(day->get_fixtures().get_count(), 5);
    EXPECT_EQ(table->count_data_rows(), 9);

    // The title by the slot of the game clock: a quarter to noon is still the morning.
    const struct
    {
        uint8_t slot;
        const char *title;
    } titles[] = {{24, "Morning Fixtures"}, {25, "Afternoon Fixtures"}, {48, "Afternoon Fixtures"},
                  {49, "Evening Fixtures"}, {0, "Morning Fixtures"}};
    auto *title = day->find_child(COMPETITION_FIXTURES_PANEL::title_id);
    // The slots sit on both sides of each change: 24 is the last of the morning, 25 and 48 are the
    // ends of the afternoon and 49 starts the evening. The table is rebuilt after each slot is
    // set, and then the title is read.
    for (const auto &c : titles) {
        day->set_time_slot(c.slot);
        day->build_table();
        TYPED_VALUE value;
        ASSERT_TRUE(title->get_property(code("titl"), value));
        EXPECT_EQ(text_of(value.get_string()), c.title) << int(c.slot);
    }

    // A tie decided: the side that went out shows in grey.
    auto result = std::make_unique<RESULT>();
    result->home_team = sides[0];
    result->away_team = sides[1];
    result->competition = running_comp;
    result->date = day_of(40);
    // With the goals carried over the tie is level, 2 + 1 = 3 against 1 + 2 = 3, so the sums
    // cannot tell who went out. The outcome set on the away side does.
    result->home.goals = 2;
    result->away.goals = 1;
    result->home_carried = 1;
    result->away_carried = 2;
    result->away.outcome = 10;
    held.clear();
    held.push_back(std::move(result));
    // This result has no stage name, so no spacer or heading comes before it and the match is in
    // row 0.
    reply(1, unplayed | flags_of::played | flags_of::aggregate);
    const int32_t away_team = table->find_column_index(COMPETITION_FIXTURES_PANEL::away_team_id);
    auto *loser = table->get_cell(away_team, 0);
    ASSERT_NE(loser, nullptr);
    TYPED_VALUE colour;
    ASSERT_TRUE(loser->get_property(code("colr"), colour));
    EXPECT_EQ(colour.get_colour().get_value(), 0xFF808080u);
    EXPECT_EQ(text_of_cell(*table, middle, 0), ":");
    EXPECT_EQ(text_of_cell(*table, table->find_column_index(COMPETITION_FIXTURES_PANEL::home_goals_id), 0), "2");
    // Slot 30 lies in the afternoon, and because the match now shown has been played the title
    // says results instead of fixtures.
    day->set_time_slot(30);
    day->build_table();
    TYPED_VALUE value;
    ASSERT_TRUE(title->get_property(code("titl"), value));
    EXPECT_EQ(text_of(value.get_string()), "Afternoon Results");
}

// Checks the badge columns with one match whose home side has a league and whose away side has
// none.
TEST_F(FixturePanels, CompetitionBadgesShowEachSidesLeagueAndNothingForASideWithoutOne)
{
    auto *day = static_cast<COMPETITION_FIXTURES_PANEL *>(
        create_widget(COMPETITION_FIXTURES_PANEL::class_code, PROPERTY_LIST()));
    ASSERT_NE(day, nullptr);
    day->set_rectangle(RECTANGLE(0, 0, 640, 420));
    screen.add_child(day, true, -1);
    auto *table = dynamic_cast<TABLE *>(day->find_child(COMPETITION_FIXTURES_PANEL::table_id));
    ASSERT_NE(table, nullptr);
    const int32_t home_info = table->find_column_index(COMPETITION_FIXTURES_PANEL::home_info_id);
    const int32_t away_info = table->find_column_index(COMPETITION_FIXTURES_PANEL::away_info_id);
    ASSERT_GE(home_info, 0);
    ASSERT_GE(away_info, 0);

    // The away side out of any league for the day, as a friendly's visitor may be.
    COMP *away_league = sides[1]->get_division();
    // The division is taken away just while the message is written and put back before the panel
    // reads it. The missing badge must therefore come from the message and not from the team's
    // record, and the tests that share the team find it unchanged.
    sides[1]->set_division(nullptr);
    std::unique_ptr<FIXTURE> held = match(40, true);
    QVOS_MSG message;
    message.write_short(1);
    write_client_fixture(message, nullptr, *held,
                         flags_of::home_team | flags_of::away_team | flags_of::date | flags_of::leagues, nullptr);
    sides[1]->set_division(away_league);
    message.seek(0);

    // The mode is set before the reply arrives, as the rows are built from the reply. The request
    // this sends is not answered; the message written above takes its place.
    day->setup(running_comp, COMPETITION_FIXTURES_PANEL::chosen_badges_mode);
    EVENT event(COMPETITION_FIXTURES_PANEL::fixtures_reply_type);
    event.set_value(SCREEN::message_key, TYPED_VALUE::construct_pointer(&message));
    day->post_event(event);
    ASSERT_EQ(day->get_fixtures().get_count(), 1);
    // The expected badge is made with the three-letter markup from the competition itself, so the
    // test does not depend on its name in the world.
    RAW_STRING badge("<%comp#1-3letter>");
    badge.insert_client(1, running_comp, -1);
    ASSERT_NE(dynamic_cast<COMP_BUTTON *>(table->get_cell(home_info, 0)), nullptr);
    EXPECT_EQ(text_of_cell(*table, home_info, 0), text_of(badge));
    // A side without a league gets no cell at all, and not a button with an empty text.
    EXPECT_EQ(table->get_cell(away_info, 0), nullptr) << text_of_cell(*table, away_info, 0);
}
