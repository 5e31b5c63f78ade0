// The latest scores panel over the tiny world made by the headless driver: the replies of
// the match server are made here with the world's teams and players, the requests go out
// through a controller attached to a screen that keeps them.
#include "club_side.h"
#include "game_screen_window.h"
#include "message_bytes.h"
#include "png_writer.h"
#include "tiny_managed_game.h"

#include "competitions/actual_comp.h"
#include "competitions/fixture_reference.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_panels/action_button.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_screens/match_action_zones_panel.h"
#include "game_screens/match_controller.h"
#include "game_screens/match_latest_scores_panel.h"
#include "game_screens/match_screen.h"
#include "match/match.h"
#include "match/match_stats.h"
#include "platform/control.h"
#include "platform/host/host.h"
#include "screen_framework/screen.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/boxes.h"
#include "widgets/button.h"
#include "widgets/embeddable_button.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Row property that filled() reads: 1 means the row's data has arrived.
constexpr uint32_t filled_key = 0x696E7464u;    // 'intd'
constexpr uint32_t row_count_key = 0x726F7763u; // 'rowc'

class STAGELESS_COMP : public ACTUAL_COMP
{
public:
    STAGELESS_COMP(int32_t unique_id, uint8_t type_code) : ACTUAL_COMP(unique_id, type_code, 0) {}
    void create_first_stages(bool) override {}
};

// The screen the controller sends through: the request codes and bodies are kept.
class KEEPING_SCREEN : public SCREEN
{
public:
    KEEPING_SCREEN() : SCREEN(22) {}
    bool begin_message(MESSAGE &message, int32_t code) const override
    {
        message.reset();
        pending = code;
        return message.write_unsigned_long(1) && message.write_unsigned_long(7) &&
               message.write_unsigned_long(22) && message.write_long(code);
    }
    bool send_message(MESSAGE &message, uint8_t) override
    {
        // The four values of begin_message take 16 bytes. The length counts them too, so what is
        // kept runs from byte 16 to the end of the body, as raw bytes from which a test can pick
        // one.
        constexpr int32_t header = 16;
        sent.push_back(
            {pending, BYTES(message.get_body() + header, message.get_body() + message.get_length())});
        return true;
    }
    mutable int32_t pending = 0;
    std::vector<std::pair<int32_t, BYTES>> sent;
};

std::string text_of(const RAW_STRING &text)
{
    return std::string(text.get_text(), static_cast<std::size_t>(text.get_length()));
}

std::string widget_text(const WIDGET *widget)
{
    // "(none)" stands for a null widget or one without a text, so a cell emptied to "" can be told
    // from a cell that is not there.
    TYPED_VALUE value;
    return widget && widget->get_property(WIDGET::text_key, value) ? text_of(value.get_string()) : "(none)";
}

// What a person button shows once it is in a window: its format with its person put in.
std::string button_text(const WIDGET *widget)
{
    TYPED_VALUE format;
    TYPED_VALUE object;
    if (!widget || !widget->get_property(EMBEDDABLE_BUTTON::format_key, format) ||
        !widget->get_property(EMBEDDABLE_BUTTON::object_key, object))
        return "(none)";
    RAW_STRING text(format.get_string());
    // The pointer comes back untyped and is cast straight to STRING_CLIENT, so it has to have been
    // stored as that base; a derived object's address may differ from its base's.
    text.insert_client(1, static_cast<const STRING_CLIENT *>(object.get_pointer()), -1);
    return text_of(text);
}

// A reply 22 as the match server lays it out.
class SCORES_REPLY
{
public:
    // Each method appends to the one message, so the calls must follow the order of the reply: the
    // date written here, list or no_list, shown, the rows, then end. They return the object itself
    // so that they can be chained.
    SCORES_REPLY()
    {
        QV_DATE date;
        date.set_date_and_time(1500, 16, 3, 2002, 0);
        date.pack(message);
    }
    SCORES_REPLY &list(const std::vector<std::pair<COMP *, uint8_t>> &entries)
    {
        // The leading 1 says that a list follows; it runs until a reference to no competition, so
        // it needs no count. no_list writes 0 and nothing more.
        message.write_char(1);
        for (const auto &[comp, group] : entries) {
            get_database()->write_comp_reference(comp, message);
            message.write_char(group);
        }
        get_database()->write_comp_reference(nullptr, message);
        return *this;
    }
    SCORES_REPLY &no_list()
    {
        message.write_char(0);
        return *this;
    }
    SCORES_REPLY &shown(COMP *comp)
    {
        get_database()->write_comp_reference(comp, message);
        return *this;
    }
    SCORES_REPLY &match(int16_t row, TEAM_BASE *home, TEAM_BASE *away, int8_t home_goals, int8_t away_goals,
                        uint8_t watchable)
    {
        message.write_short(row);
        // This byte tells the two kinds of row apart: 0 for a match, 1 for a row of incidents.
        message.write_char(0);
        DATABASE::write_team_reference(home, message, 2, true);
        DATABASE::write_team_reference(away, message, 2, true);
        message.write_char(static_cast<uint8_t>(home_goals));
        message.write_char(static_cast<uint8_t>(away_goals));
        // 0 here leaves the row without its "View" button.
        message.write_char(watchable);
        return *this;
    }
    // Home side: the person with the minutes and type; away side none.
    SCORES_REPLY &incidents(int16_t row, uint8_t type, PERSON *person, const std::vector<int16_t> &minutes)
    {
        message.write_short(row);
        message.write_char(1);
        message.write_char(type);
        get_database()->write_person_reference(person, message, 1);
        for (const int16_t minute : minutes)
            message.write_short(minute);
        // -1 ends the minutes, so {12, 80} goes out as 12, 80, -1; the 0 after it says that the
        // away side has nothing.
        message.write_short(-1);
        message.write_char(0);
        return *this;
    }
    SCORES_REPLY &end(int16_t row_count)
    {
        // -1 in place of a row number ends the rows, and the row count of the whole table follows.
        // The rewind comes last because the panel reads from the message's position.
        message.write_short(-1);
        message.write_short(row_count);
        message.seek(0);
        return *this;
    }
    QVOS_MSG message;
};

class MatchLatestScores : public testing::Test
{
protected:
    // The world is made once and shared by the suite's tests, so competitions added by one test
    // are still there in the next. The result is kept in made, since SetUp is where each test can
    // fail with the driver's reason.
    static void SetUpTestSuite() { made = make_tiny_managed_game(world, driver, side, first_club_side); }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
        const DATABASE_TABLE &teams = *get_database()->get_table(table_ids::teams);
        // Every test gets a new fixture object, so others and scorer start empty here and these
        // loops can use them to know when to stop. The size check below catches a world with too
        // few clubs.
        for (int32_t i = 0; i < teams.get_count() && others.size() < 3; ++i)
            if (auto *team = dynamic_cast<TEAM *>(teams.get_record(i));
                team && team != side && !team->is_national())
                others.push_back(team);
        ASSERT_EQ(others.size(), 3u);
        for (int32_t i = 0; i < side->get_players().get_count() && !scorer; ++i)
            scorer = side->get_players().get(i).get();
        ASSERT_NE(scorer, nullptr);
        screen.make_current();
        controller.attach(&screen, -2, -2, 0, nullptr);
        panel.set_property(MATCH_PANEL::controller_key, TYPED_VALUE::construct_pointer(&controller));
        EVENT made_event(WIDGET::new_type, 0);
        panel.handle_event(WIDGET::new_type, made_event);
        ASSERT_NE(panel.get_table(), nullptr);
    }
    void TearDown() override { SCREEN::make_no_screen_current(); }

    // The competition is handed to the database's table and not deleted here. The one name is used
    // both short and long, so a check on a text need not know which of the two is shown.
    STAGELESS_COMP *comp(const char *name, NATION *nation, uint8_t kind)
    {
        auto *made_comp = new STAGELESS_COMP(next_id++, 4);
        made_comp->set_short_name(RAW_STRING(name));
        made_comp->set_long_name(RAW_STRING(name));
        made_comp->set_nation(nation);
        made_comp->set_kind(kind);
        get_database()->get_table(table_ids::competitions)->add_record(made_comp);
        return made_comp;
    }
    // The table asks for rows.
    void ask_rows(int32_t from, int32_t to)
    {
        // Sends the panel the event with which its table asks for rows, so the tests choose the
        // window of rows without drawing or scrolling.
        EVENT rows(TABLE::get_rows_type, 0);
        rows.set_value(TABLE::from_row_key, TYPED_VALUE::construct_long(from));
        rows.set_value(TABLE::to_row_key, TYPED_VALUE::construct_long(to));
        panel.handle_event(TABLE::get_rows_type, rows);
    }
    bool filled(int32_t row) const
    {
        TYPED_VALUE value;
        return panel.get_table()->get_row_property(row, filled_key, value) && value.get_long() == 1;
    }
    int32_t requests() const
    {
        int32_t count = 0;
        // Other requests may go through the same screen, so the code is checked instead of taking
        // the size of sent.
        for (const auto &[code, body] : screen.sent)
            count += code == MATCH_CONTROLLER::request_latest_scores_code ? 1 : 0;
        return count;
    }
    bool shown_cell(int32_t column, int32_t row) const
    {
        const WIDGET *cell = panel.get_table()->get_cell(column, row);
        return cell && cell->is_shown();
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static TEAM *side;
    static int32_t next_id;

    KEEPING_SCREEN screen;
    MATCH_CONTROLLER controller;
    MATCH_LATEST_SCORES_PANEL panel;
    std::vector<TEAM_BASE *> others;
    PERSON *scorer = nullptr;
};

std::unique_ptr<TINY_WORLD> MatchLatestScores::world;
std::unique_ptr<HEADLESS_GAME> MatchLatestScores::driver;
bool MatchLatestScores::made = false;
TEAM *MatchLatestScores::side = nullptr;
// Counted on across the suite's tests, because their competitions share one database; starting
// anew for a test would repeat ids.
int32_t MatchLatestScores::next_id = 9200000;

} // namespace

TEST_F(MatchLatestScores, AReplyFillsItsRowsClearsThoseSkippedAndMarksTheRestUnread)
{
    NATION *nation = side->get_club()->get_nation();
    STAGELESS_COMP *league = comp("League", nation, 0);
    ask_rows(0, 9);
    EXPECT_EQ(requests(), 1);
    EXPECT_TRUE(panel.is_request_outstanding());
    ask_rows(0, 9);
    EXPECT_EQ(requests(), 1) << "one request outstanding at a time";

    // Rows 0, 1, 3 and 6 are given, which leaves gaps at 2, 4 and 5, and 7 to 9 without data
    // although the count is 10. Row 12 comes after them, so the reader must take in its fields to
    // find the end mark and the count behind it.
    SCORES_REPLY reply;
    reply.list({{league, 9}})
        .shown(league)
        .match(0, side, others[0], 2, 1, 1)
        .incidents(1, 1, scorer, {12, 80})
        .match(3, others[1], others[2], 0, 0, 1)
        .incidents(6, 4, scorer, {55})
        .match(12, others[1], others[2], 5, 5, 1) // beyond the window asked for
        .end(10);
    EXPECT_TRUE(panel.receive_reply(MATCH_LATEST_SCORES_PANEL::scores_reply, reply.message));
    EXPECT_FALSE(panel.is_request_outstanding());
    EXPECT_EQ(controller.get_comp(), league);
    TABLE &table = *panel.get_table();
    TYPED_VALUE count;
    ASSERT_TRUE(table.get_property(row_count_key, count));
    EXPECT_EQ(count.get_long(), 10);

    EXPECT_EQ(widget_text(table.get_cell(2, 0)), "2 : 1");
    // Column 1 holds the home side, 2 the score, 3 the away side and 4 the view button; in an
    // incidents row, columns 1 and 3 hold each side's incidents.
    EXPECT_NE(dynamic_cast<TEAM_BUTTON *>(table.get_cell(1, 0)), nullptr);
    EXPECT_NE(dynamic_cast<ACTION_BUTTON *>(table.get_cell(4, 0)), nullptr);
    EXPECT_TRUE(shown_cell(4, 0));
    // Two goals by one player: his surname, then the minutes.
    RAW_STRING surname("<%person#1-surname>");
    // The expected surname is made by the same insertion as the button's text, so the test does
    // not depend on the name the world gave him.
    surname.insert_client(1, scorer, -1);
    EXPECT_EQ(button_text(table.get_cell(1, 1)), text_of(surname) + " 12, 80");
    EXPECT_FALSE(shown_cell(3, 1)) << "the away side had nothing";
    EXPECT_EQ(button_text(table.get_cell(1, 6)), text_of(surname) + " m/pen 55");
    // Rows the reply skipped between its rows are emptied and count as read.
    for (const int32_t row : {2, 4, 5}) {
        EXPECT_TRUE(filled(row)) << row;
        EXPECT_EQ(widget_text(table.get_cell(2, row)), "") << row;
        for (int32_t column = 0; column < 5; ++column)
            EXPECT_FALSE(shown_cell(column, row)) << row << " " << column;
    }
    for (const int32_t row : {0, 1, 3, 6})
        EXPECT_TRUE(filled(row)) << row;
    // Row 6 was the last one sent within the window, so these stay unread. Row 12 behind them does
    // not turn them into skipped rows.
    for (const int32_t row : {7, 8, 9})
        EXPECT_FALSE(filled(row)) << row;
    EXPECT_EQ(table.get_cell(2, 12), nullptr) << "a row past the window is read past";

    // A reply without rows and with another count: no row holds data.
    ask_rows(0, 9);
    // The count falls from 10 to 4 and no row is sent; rows 0 to 3, filled a moment ago, must lose
    // their mark.
    SCORES_REPLY empty;
    empty.no_list().shown(league).end(4);
    panel.receive_reply(MATCH_LATEST_SCORES_PANEL::scores_reply, empty.message);
    for (int32_t row = 0; row < 4; ++row)
        EXPECT_FALSE(filled(row)) << row;
}

TEST_F(MatchLatestScores, TheWatchedMatchAndAControlledLiveMatchGetNoViewButton)
{
    NATION *nation = side->get_club()->get_nation();
    STAGELESS_COMP *league = comp("League", nation, 0);
    MATCH_STATS watched;
    // Just the home team is set, and that is enough for row 0 to be taken as the match watched.
    watched.result.home_team = side;
    controller.set_match_stats(&watched);
    ask_rows(0, 5);
    SCORES_REPLY reply;
    reply.list({{league, 9}})
        .shown(league)
        .match(0, side, others[0], 1, 0, 1)
        .match(1, others[1], others[2], 0, 0, 1)
        .match(2, others[0], others[1], 0, 0, 0)
        .end(3);
    panel.receive_reply(MATCH_LATEST_SCORES_PANEL::scores_reply, reply.message);
    EXPECT_FALSE(shown_cell(4, 0)) << "the match watched";
    EXPECT_TRUE(shown_cell(4, 1));
    EXPECT_FALSE(shown_cell(4, 2)) << "no session to watch";
    // watched is a local, while the controller lives on in the fixture, so the pointer is taken
    // back before the function ends.
    controller.set_match_stats(nullptr);
}

TEST_F(MatchLatestScores, TheCompetitionMenuGroupsLeaguesOfANationAndChoosingOneAsksAgain)
{
    NATION *nation = side->get_club()->get_nation();
    STAGELESS_COMP *first_league = comp("First league", nation, 2);
    STAGELESS_COMP *second_league = comp("Second league", nation, 2);
    STAGELESS_COMP *first_cup = comp("First cup", nation, 0);
    STAGELESS_COMP *second_cup = comp("Second cup", nation, 0);
    ask_rows(0, 5);
    // A copy, since a later request grows sent and could leave a reference to its element
    // dangling.
    const std::vector<uint8_t> first_request = screen.sent.back().second;
    SCORES_REPLY reply;
    reply.list({{first_league, 9}, {second_league, 9}, {first_cup, 9}, {second_cup, 9}})
        .shown(first_cup)
        .end(0);
    panel.receive_reply(MATCH_LATEST_SCORES_PANEL::scores_reply, reply.message);
    // The panel keeps all four competitions even though the menu folds the two leagues into one: 1
    // + 2 = 3 items in the group.
    ASSERT_EQ(panel.get_competitions().get_count(), 4);
    MENU_ITEM_REF menu;
    panel.get_popup()->get_menu_source(menu);
    ASSERT_TRUE(menu.get());
    ASSERT_EQ(menu.get()->count_items(), 1);
    const auto *group = dynamic_cast<const MENU_ITEM_SOURCE *>(menu.get()->get_item(0));
    ASSERT_NE(group, nullptr);
    // Two leagues of one nation and kind are one item; two cups are two.
    EXPECT_EQ(group->count_items(), 3);
    TYPED_VALUE title;
    ASSERT_TRUE(
        panel.find_child(MATCH_LATEST_SCORES_PANEL::box_id)->get_property(TITLED_BOX::title_key, title));
    EXPECT_EQ(text_of(title.get_string()), "First cup Latest");

    // Choosing a competition, even the one shown, empties the table and asks at once,
    // this time without asking for the list.
    const int32_t before = requests();
    EVENT chosen(ACTION_EVENT::action_type, 0);
    // The id is an index into the panel's competitions: 2 is "First cup", the one already shown.
    chosen.set_value(WIDGET::id_key, TYPED_VALUE::construct_long(2));
    EXPECT_TRUE(panel.handle_action(MATCH_LATEST_SCORES_PANEL::competition_action, chosen));
    EXPECT_EQ(controller.get_comp(), panel.get_competitions().get(2)->competition);
    EXPECT_EQ(requests(), before + 1);
    EXPECT_EQ(panel.get_table()->count_data_rows(), 0);
    // The request's byte asking for the list: 1 the first time, 0 now it is held.
    ASSERT_GE(first_request.size(), 5u);
    const std::vector<uint8_t> &again = screen.sent.back().second;
    // Counted from the end: size - 5 is the byte with four more behind it. The size check above
    // keeps the index from wrapping below zero.
    EXPECT_EQ(first_request[first_request.size() - 5], 1);
    EXPECT_EQ(again[again.size() - 5], 0);

    MATCH_LATEST_SCORES_PANEL lonely;
    EXPECT_FALSE(lonely.handle_action(MATCH_LATEST_SCORES_PANEL::competition_action, chosen))
        << "no controller";
}

TEST_F(MatchLatestScores, UpdatesAskAtMostEveryFiveSecondsAndAnUnansweredRequestLapses)
{
    // The clock is set by hand, so the limit can be met to the tick: the first request goes out at
    // 100000, nothing more at 104999, the next at 105000.
    host::set_manual_ticks(100000);
    EVENT update(MATCH_LATEST_SCORES_PANEL::update_type, 0);
    panel.handle_event(MATCH_LATEST_SCORES_PANEL::update_type, update);
    EXPECT_EQ(requests(), 1);
    host::advance_manual_ticks(4999);
    panel.handle_event(MATCH_LATEST_SCORES_PANEL::update_type, update);
    ask_rows(0, 5);
    EXPECT_EQ(requests(), 1) << "still outstanding";
    // No answer for five seconds: the request lapses and the next update asks again.
    host::advance_manual_ticks(1);
    panel.handle_event(MATCH_LATEST_SCORES_PANEL::update_type, update);
    EXPECT_EQ(requests(), 2);
    // Answered at once: the table's own asking goes out, the next update waits its turn.
    SCORES_REPLY reply;
    reply.no_list().shown(nullptr).end(0);
    panel.receive_reply(MATCH_LATEST_SCORES_PANEL::scores_reply, reply.message);
    EXPECT_FALSE(panel.is_request_outstanding());
    // No tick has passed since 105000, so the update is held back by its five seconds though no
    // request is outstanding; ask_rows is not bound by them and goes through at once.
    panel.handle_event(MATCH_LATEST_SCORES_PANEL::update_type, update);
    EXPECT_EQ(requests(), 2);
    ask_rows(0, 5);
    EXPECT_EQ(requests(), 3);
    // Nothing above can leave the function early on a failed check, as the checks are all EXPECTs;
    // the manual clock is therefore cleared even when one fails.
    host::clear_manual_ticks();
}

TEST_F(MatchLatestScores, InAWindowTheScoresAndTheActionZonesAreDrawn)
{
    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    SCREEN *shown = SCREEN::get_current_screen();
    // The window has made its own screen current in place of the fixture's, so the controller is
    // put there too.
    ASSERT_EQ(shown, game_window.first);
    shown->set_property(MATCH_PANEL::controller_key, TYPED_VALUE::construct_pointer(&controller));
    controller.set_match_object(new MATCH, true);
    MATCH_STATS &stats = *controller.get_match_object()->stats;
    stats.home_defending_third[0] = 20;
    stats.middle_third[0] = 50;
    stats.home_attacking_third[0] = 30;
    stats.sides[0].possession_middle[0] = 60;
    stats.sides[1].possession_middle[0] = 40;
    stats.sides[0].colour_2 = COLOUR(0xFFC00000u);
    stats.sides[1].colour_2 = COLOUR(0xFF2040C0u);

    auto *scores = new MATCH_LATEST_SCORES_PANEL;
    scores->set_rectangle(RECTANGLE(160, 60, 560, 300));
    scores->set_property(MATCH_PANEL::controller_key, TYPED_VALUE::construct_pointer(&controller));
    EVENT made_scores(WIDGET::new_type, 0);
    scores->handle_event(WIDGET::new_type, made_scores);
    game_window.first->stage(scores);
    auto *zones = new MATCH_ACTION_ZONES_PANEL;
    zones->set_rectangle(RECTANGLE(160, 370, 560, 380));
    zones->set_property(MATCH_PANEL::controller_key, TYPED_VALUE::construct_pointer(&controller));
    EVENT made_zones(WIDGET::new_type, 0);
    zones->handle_event(WIDGET::new_type, made_zones);
    game_window.first->stage(zones);
    game_window.settle(4);
    ASSERT_NE(scores->get_table(), nullptr);

    NATION *nation = side->get_club()->get_nation();
    STAGELESS_COMP *league = comp("League", nation, 0);
    ask_rows(0, 9);
    SCORES_REPLY reply;
    reply.list({{league, 9}})
        .shown(league)
        .match(0, side, others[0], 2, 1, 1)
        .incidents(1, 1, scorer, {12, 80})
        .match(2, others[1], others[2], 0, 0, 1)
        .end(3);
    // The screen's own panel is not the one these requests fill: this one reads directly.
    EVENT rows(TABLE::get_rows_type, 0);
    rows.set_value(TABLE::from_row_key, TYPED_VALUE::construct_long(0));
    rows.set_value(TABLE::to_row_key, TYPED_VALUE::construct_long(9));
    // A reply's rows are read against the window asked for, so this panel must have asked for 0 to
    // 9 before it gets the reply.
    scores->handle_event(TABLE::get_rows_type, rows);
    scores->receive_reply(MATCH_LATEST_SCORES_PANEL::scores_reply, reply.message);
    EVENT update(MATCH_CONTROLLER::panels_update_type, 0);
    zones->handle_event(MATCH_CONTROLLER::panels_update_type, update);
    game_window.settle(4);
    EXPECT_EQ(widget_text(scores->get_table()->get_cell(2, 0)), "2 : 1");
    EXPECT_TRUE(write_png(game_window.offscreen.temp.path / "latest_scores_and_zones.png",
                          *game_window.offscreen.window));

    // "View" on the other match opens the match screen on that match: the scores' date and
    // its home team.
    WIDGET *view = scores->get_table()->get_cell(4, 2);
    ASSERT_NE(view, nullptr);
    TYPED_VALUE click;
    ASSERT_TRUE(view->get_property(WIDGET::click_event_key, click));
    // The event is built from the properties stored in the cell, so handle_action gets what a
    // click on this row would carry.
    EVENT chosen(ACTION_EVENT::action_type, click.get_property_list(), 0);
    EXPECT_TRUE(scores->handle_action(MATCH_LATEST_SCORES_PANEL::view_action, chosen));
    game_window.settle(4);
    auto *watched = dynamic_cast<MATCH_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(watched, nullptr);
    FIXTURE_ID expected;
    // The date comes from the reply and the home team from row 2; together they form the fixture's
    // two keys.
    expected.set(others[1], scores->get_scores_date());
    EXPECT_EQ(watched->get_fixture_first(), static_cast<int32_t>(expected.get_date_key()));
    EXPECT_EQ(watched->get_fixture_second(), others[1]->get_index());
    // The controller outlives the window, so the match is taken from it here, while the window and
    // its panels still stand.
    controller.set_match_object(nullptr, false);
}
