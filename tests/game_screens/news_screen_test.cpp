// The news inbox in a window on SDL's offscreen driver, over a game the headless driver
// made of the tiny world: its requests go through the game's screen server to Ann's inbox
// and the replies come back into the window's copy of her news. An empty inbox shows no
// item; items sit under their day's heading, newest first; the oldest unread opens and is
// read at once; the count line follows the filter, the unread count and the rows chosen;
// a direct answer goes to the game and comes back answered.
#include "club_side.h"
#include "game_screen_window.h"
#include "png_writer.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"
#include "waiting_news.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_screens/global_screen.h"
#include "game_screens/news_screen.h"
#include "managers/client_records/client_human.h"
#include "managers/edit_sessions/response_edit_sessions.h"
#include "news/news.h"
#include "news/news_buttons.h"
#include "news/news_kinds.h"
#include "screen_framework/screen_server.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/basic_button.h"
#include "widgets/container.h"
#include "widgets/event.h"
#include "widgets/picture.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Read through text_key_of on a headline cell. In the tests below it gives "0" for a read item and
// "2" for an unread one.
constexpr uint32_t style_key = 0x7374796Cu; // 'styl'

// A media story, the category the "Media" filter lists.
class MEDIA_NEWS : public WAITING_NEWS
{
public:
    // make_kind picks the class by this number, so it must not equal 993, 994 or a number
    // WAITING_NEWS::make should handle.
    static constexpr uint16_t type = 991;
    uint16_t type_id() const override { return type; }
    uint8_t category() const override { return category_media; }
};

// A question answered by its own buttons: "Yes" answers 5 at once; the answer stands from
// the session's first pass.
class ASKING_NEWS : public WAITING_NEWS
{
public:
    static constexpr uint16_t type = 993;
    // The answer becomes the item's status, so this must be a value that is_waiting refuses;
    // otherwise the answered item would offer its button again.
    static constexpr uint8_t yes = 5;
    uint16_t type_id() const override { return type; }
    // Adds the button only while the item waits. When the screen shows the item again after the
    // answer, nothing is added and the container stays empty.
    void add_action_buttons(CONTAINER &container) override
    {
        if (news_buttons::is_waiting(status()))
            news_buttons::add_answer_button(container, "Yes", yes);
    }
    // The response is stored on either pass, and a second pass would store the same value again.
    // mark_changed is needed because the client already holds this id: without it the next reply
    // would carry a bare id and the window would keep the old status.
    void process_edit_session(NEWS_EDIT_SESSION &session, bool for_real) override
    {
        set_status(session.response);
        mark_changed();
    }
};

// A story whose "Respond" opens an answer screen of its own.
class ANSWER_SCREEN_NEWS : public WAITING_NEWS
{
public:
    static constexpr uint16_t type = 994;
    uint16_t type_id() const override { return type; }
    // Gives a new screen on every call. Its id, 0, is how the test for "Respond" recognises it.
    SCREEN *screen_to_open() override { return new GLOBAL_SCREEN(0); }
};

// Makes the client's copies when replies are read, and is also called through create_news_item in
// the count line test. Without an entry here a kind would go on to WAITING_NEWS::make.
NEWS_ITEM *make_kind(uint16_t type_id)
{
    if (type_id == ANSWER_SCREEN_NEWS::type)
        return new ANSWER_SCREEN_NEWS;
    if (type_id == MEDIA_NEWS::type)
        return new MEDIA_NEWS;
    if (type_id == ASKING_NEWS::type)
        return new ASKING_NEWS;
    return WAITING_NEWS::make(type_id);
}

// A game screen that opens what a client state's choice calls for.
class CHOOSING_SCREEN : public GLOBAL_SCREEN
{
public:
    // The using line below makes open_choice public, so a test can call it directly.
    CHOOSING_SCREEN() : GLOBAL_SCREEN(0) {}
    using GLOBAL_SCREEN::open_choice;
};

// The screen as the window shows it, noting each request code it sends.
class WATCHED_SCREEN : public NEWS_SCREEN
{
public:
    using NEWS_SCREEN::NEWS_SCREEN;
    // Notes the code and passes the message on unchanged, so the request still reaches the game
    // and its reply comes back.
    bool send_message(MESSAGE &message, uint8_t target) override
    {
        // The header: window, serial, screen id, then the code.
        message.seek(12);
        int32_t code = 0;
        // The screen's own requests; the global ones are negative.
        if (message.read_long(code) && code >= 0)
            requests.push_back(code);
        // Back to the start, so the base class gets the message with its position where the header
        // begins and not after the code.
        message.seek(0);
        return NEWS_SCREEN::send_message(message, target);
    }
    // Codes in the order sent. Tests compare the whole list, its last entries, or clear it before
    // the step they watch.
    std::vector<int32_t> requests;
};

// A missing widget or text gives "(none)", so a failed comparison prints that and the test doesn't
// crash on a null pointer.
std::string text_of_widget(WIDGET *widget)
{
    TYPED_VALUE value;
    return widget && widget->get_property(WIDGET::text_key, value) ? text_of(value.get_string()) : "(none)";
}

// assign_value turns the property into text whatever its type, so a style stored as the number 2
// compares as "2".
std::string text_key_of(const WIDGET *widget, uint32_t key)
{
    TYPED_VALUE value;
    RAW_STRING out;
    if (!widget || !widget->get_property(key, value))
        return "(none)";
    out.assign_value(value);
    return text_of(out);
}

// "(none)" means the cell holds no picture widget, while an empty string means a picture with no
// name set, which is what a read item's icon cell has.
std::string picture_of(const WIDGET *widget)
{
    const auto *picture = dynamic_cast<const PICTURE *>(widget);
    return picture ? text_of(picture->get_name()) : "(none)";
}

class NewsScreen : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The game is made once and shared by the tests of this suite. If making it fails, no day
        // is continued and made stays false, which SetUp then reports.
        made = make_tiny_managed_game(world, driver, side, first_club_side) && driver->continue_days(1);
    }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
        set_test_news_kind_maker(make_kind);
        human = PERSON::as_human_non_player(side->get_manager());
        ASSERT_NE(human, nullptr);
        // The shared game may hold news from the day it was continued or from an earlier test.
        // Index 0 is removed until nothing is left, and the count is then worked out afresh.
        while (human->get_news_count() > 0)
            human->remove_news_item(0);
        human->recount_unread();
        // With no filters left, the first filters request has to make the nine defaults again,
        // whichever test ran before.
        human->news_filters.clear(true, true);
        human->news_filter_in_force = -1;
        own.person = side->get_manager()->get_index();
        own.club_team = side;
        // The client state is shared by the whole process. What it held is kept here so that
        // TearDown can put it back; own_human would otherwise point to a member of a fixture that
        // no longer exists.
        CLIENT_GAME_STATE &state = get_client_game_state();
        kept_human = state.own_human;
        kept_date = state.game_date;
        state.own_human = &own;
        today = get_database()->get_current_date();
        // The headings are relative to the client's date. It has to match the game's, from which
        // file dates its items, for "[Today]" and "[Yesterday]" to come out right.
        state.game_date = today;
    }
    void TearDown() override
    {
        CLIENT_GAME_STATE &state = get_client_game_state();
        state.own_human = kept_human;
        state.game_date = kept_date;
        set_test_news_kind_maker(nullptr);
    }

    // Into Ann's inbox, dated today less the days given; the client's unread count follows.
    template <class KIND = WAITING_NEWS>
    KIND *file(int32_t id, int16_t days_ago, uint8_t status = NEWS_ITEM::no_response, bool read = false)
    {
        auto *item = new KIND;
        item->set_serial_id(id);
        item->set_status(status);
        item->set_date(today.subtract_days(days_ago));
        // The flag is added to those the item already has, so no other flag is lost.
        if (read)
            item->set_flags(static_cast<uint16_t>(item->get_flags() | NEWS_ITEM::read_flag));
        // A read item is passed with false, so it doesn't add to the unread count: three unread
        // items and a read one leave own.unread at 3.
        EXPECT_TRUE(human->add_news_item(item, !read));
        own.unread = human->unread_count;
        return item;
    }

    // The default argument makes a new screen on each call. Settling gives the filters request,
    // the news request and their replies time to pass before a test looks at the screen.
    WATCHED_SCREEN *open(GAME_SCREEN_WINDOW &window, WATCHED_SCREEN *screen = new WATCHED_SCREEN())
    {
        window.first->goto_screen(screen);
        window.settle(8);
        EXPECT_EQ(SCREEN::get_current_screen(), screen);
        return screen;
    }

    // A heading row has a widget in column 0 and is put in brackets; an item row has none there
    // and shows its headline from column 2.
    static std::vector<std::string> rows_of(TABLE &table)
    {
        std::vector<std::string> rows;
        for (int32_t row = 0; row < table.count_data_rows(); ++row) {
            WIDGET *heading = table.get_cell(0, row);
            rows.push_back(heading ? "[" + text_of_widget(heading) + "]" : text_of_widget(table.get_cell(2, row)));
        }
        return rows;
    }

    static TABLE *list_of(NEWS_SCREEN &screen) { return dynamic_cast<TABLE *>(screen.find_child(NEWS_SCREEN::list_id)); }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static TEAM *side;
    // The manager as the game holds him. own is the client's record of the same person, so tests
    // can check the two sides separately.
    HUMAN_NON_PLAYER *human = nullptr;
    CLIENT_HUMAN own;
    CLIENT_HUMAN *kept_human = nullptr;
    QV_DATE kept_date;
    QV_DATE today;
};

// Static members need these definitions outside the class. They stay empty until SetUpTestSuite
// fills them.
std::unique_ptr<TINY_WORLD> NewsScreen::world;
std::unique_ptr<HEADLESS_GAME> NewsScreen::driver;
bool NewsScreen::made = false;
TEAM *NewsScreen::side = nullptr;

} // namespace

TEST_F(NewsScreen, AnEmptyInboxShowsNoItem)
{
    GAME_SCREEN_WINDOW window(true);
    WATCHED_SCREEN *screen = open(window);
    ASSERT_EQ(screen->get_data_state(), NEWS_SCREEN::news_arrived);
    // The filters are asked for before the news. No read mark follows, since there was no item to
    // open.
    EXPECT_EQ(screen->requests, (std::vector<int32_t>{NEWS_SCREEN::filters_request, NEWS_SCREEN::news_request}));
    EXPECT_EQ(screen->get_filter_count(), 9);
    TABLE *list = list_of(*screen);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count_data_rows(), 0);
    EXPECT_EQ(text_of_widget(screen->find_child(NEWS_SCREEN::headline_id)), "No News Selected");
    EXPECT_FALSE(screen->find_child(NEWS_SCREEN::mark_id)->is_enabled());
    EXPECT_FALSE(screen->find_child(NEWS_SCREEN::delete_id)->is_enabled());
    // With nothing unread, chosen or filtered out, the line has no further parts.
    EXPECT_EQ(text_of_widget(screen->find_child(NEWS_SCREEN::count_id)), "0 messages displayed.");
}

TEST_F(NewsScreen, ItemsSitUnderTheirDaysAndTheOldestUnreadOpensRead)
{
    file(1, 1, NEWS_ITEM::no_response, true);
    file(2, 0);
    file(3, 0);
    file(4, 0, NEWS_ITEM::needs_response);
    // Item 1 was filed as read, so three of the four count.
    ASSERT_EQ(own.unread, 3);
    GAME_SCREEN_WINDOW window(true, 1024, 768);
    WATCHED_SCREEN *screen = open(window);
    TABLE *list = list_of(*screen);
    ASSERT_NE(list, nullptr);
    // Newest first; today's three share a heading, the day before reads "Yesterday".
    EXPECT_EQ(rows_of(*list), (std::vector<std::string>{"[Today]", "Headline Town", "Headline Town", "Headline Town",
                                                        "[Yesterday]", "Headline Town"}));
    // The oldest unread, 2, opened and was read at once: on the client and in the inbox.
    NEWS_ITEM *opened = screen->get_selected_item();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->get_serial_id(), 2);
    EXPECT_TRUE(opened->is_read());
    // Opening item 2 takes the client's count from 3 to 2 without waiting for a new listing.
    EXPECT_EQ(own.unread, 2);
    // The side bar's unread line reads the count as the screen publishes it.
    TYPED_VALUE published;
    ASSERT_TRUE(SCREEN::get_current_screen_property(GLOBAL_SCREEN::unread_key, published));
    EXPECT_EQ(published.get_long(), 2);
    // find_news_item looks an item up by id, unlike get_news_item, which takes an index. This
    // checks the game's inbox, not the window's copy.
    EXPECT_TRUE(human->find_news_item(2)->is_read());
    EXPECT_EQ(screen->requests.back(), NEWS_SCREEN::read_state_request);
    // Rows are found by the item's id, because headings shift the row numbers. Column 1 holds the
    // icon and column 2 the headline.
    const int32_t row_of_2 = list->find_row_index(2);
    EXPECT_EQ(picture_of(list->get_cell(1, row_of_2)), "");
    EXPECT_EQ(text_key_of(list->get_cell(2, row_of_2), style_key), "0");
    EXPECT_EQ(picture_of(list->get_cell(1, list->find_row_index(3))), "icons/unread");
    EXPECT_EQ(text_key_of(list->get_cell(2, list->find_row_index(3)), style_key), "2");
    EXPECT_EQ(text_of_widget(screen->find_child(NEWS_SCREEN::status_id)), "Status: Read");
    // rfind from position 0 gives 0 just when the text begins with "Date: ", so the test doesn't
    // depend on how the date itself is written.
    EXPECT_EQ(text_of_widget(screen->find_child(NEWS_SCREEN::date_id)).rfind("Date: ", 0), 0u);
    EXPECT_EQ(text_of_widget(screen->find_child(NEWS_SCREEN::count_id)), "4 messages displayed, 2 unread.");
    EXPECT_TRUE(write_png(window.offscreen.temp.path / "news.png", *window.offscreen.window));
    // When the variable names a folder, a second picture is left there to look at. Its result
    // isn't checked, so a bad folder doesn't fail the test.
    if (const char *keep = getenv("BW4_KEEP_PNG"))
        write_png(std::string(keep) + "/news.png", *window.offscreen.window);

    // The one that needs an answer shows its icon and may not be deleted.
    EXPECT_EQ(picture_of(list->get_cell(1, list->find_row_index(4))), "icons/response");
    // The action is handed straight to the screen, without a click. It selects item 4, which is
    // read on opening and leaves item 3 as the last unread one.
    ACTION_EVENT next_response(NEWS_SCREEN::next_response_id);
    screen->handle_action(NEWS_SCREEN::next_response_id, next_response);
    ASSERT_EQ(screen->get_selected_item()->get_serial_id(), 4);
    EXPECT_FALSE(screen->find_child(NEWS_SCREEN::delete_id)->is_enabled());
    EXPECT_EQ(text_of_widget(screen->find_child(NEWS_SCREEN::status_id)), "Status: Needs Response");

    // Two rows chosen: no item shown, and the count line says so.
    list->toggle_row_selection(list->get_row(list->find_row_index(3)), true, true, false);
    window.settle();
    EXPECT_EQ(list->count_selected_rows(), 2);
    EXPECT_EQ(text_of_widget(screen->find_child(NEWS_SCREEN::headline_id)), "No News Selected");
    EXPECT_EQ(text_of_widget(screen->find_child(NEWS_SCREEN::count_id)), "4 messages displayed, 1 unread, 2 selected.");
    EXPECT_TRUE(write_png(window.offscreen.temp.path / "news_two_rows.png", *window.offscreen.window));
    if (const char *keep = getenv("BW4_KEEP_PNG"))
        write_png(std::string(keep) + "/news_two_rows.png", *window.offscreen.window);

    // Continue selects the unread item left before the game may go on; the arrow keys
    // walk the list, stopping at its ends.
    ACTION_EVENT go_on(NEWS_SCREEN::continue_action);
    // True means the screen took the action itself. It opens item 3, the last unread one, and the
    // count falls to 0.
    EXPECT_TRUE(screen->handle_action(NEWS_SCREEN::continue_action, go_on));
    ASSERT_EQ(screen->get_selected_item()->get_serial_id(), 3);
    EXPECT_EQ(own.unread, 0);
    // Sends a key event with the given code and returns the id then selected. As the calls below
    // show, 13 moves to the newer item and 14 to the older.
    const auto press = [&](int32_t code) {
        EVENT key(EVENT::key_type, 0);
        key.set_value(0x636F6465u, TYPED_VALUE::construct_long(code)); // 'code'
        screen->handle_event(EVENT::key_type, key);
        return screen->get_selected_item()->get_serial_id();
    };
    EXPECT_EQ(press(13), 4);
    EXPECT_EQ(press(13), 4) << "up from the newest stays";
    EXPECT_EQ(press(14), 3);
    EXPECT_EQ(press(14), 2);
    // The "[Yesterday]" heading lies between items 2 and 1, and a single press passes over it.
    EXPECT_EQ(press(14), 1);
    EXPECT_EQ(press(14), 1) << "down from the oldest stays";
}

TEST_F(NewsScreen, TheCountLineNamesTheFilterThatListsFewerItems)
{
    // Twelve items the window holds, three of them media stories, two of those unread.
    for (int32_t id = 1; id <= 12; ++id) {
        // Items 4, 7 and 10 are media stories, and of these 7 and 10 are unread. The other nine
        // are read, so the unread count of 2 comes from listed items alone.
        const bool media = id == 4 || id == 7 || id == 10;
        const bool read = id != 7 && id != 10;
        NEWS_ITEM *item = media ? static_cast<NEWS_ITEM *>(file<MEDIA_NEWS>(id, 0, NEWS_ITEM::no_response, read))
                                : file(id, 0, NEWS_ITEM::no_response, read);
        // The client gets its own copy by writing the item and reading it back. It then holds all
        // twelve before the screen opens, which is the 12 in the count line.
        QVOS_MSG copy;
        ASSERT_TRUE(item->write(copy));
        copy.seek(0);
        NEWS_ITEM *held = create_news_item(item->type_id());
        ASSERT_TRUE(held && held->read(copy));
        own.add_news(held);
    }
    NEWS_SCREEN::create_default_filters(*human);
    // Filter 6 is "Media". Setting it before the window opens makes the first listing already a
    // filtered one.
    human->news_filter_in_force = 6;
    ASSERT_EQ(own.unread, 2);
    // Opened on the read story 4, as the history rebuilds the screen: nothing more is read.
    QVOS_MSG arguments;
    // A screen made from a message takes the item to open from it. Without the id the oldest
    // unread, 7, would open and be read, and the count line would say 1 unread.
    arguments.write_long(4);
    arguments.seek(0);
    GAME_SCREEN_WINDOW window(true);
    WATCHED_SCREEN *screen = open(window, new WATCHED_SCREEN(arguments));
    ASSERT_NE(screen->get_selected_item(), nullptr);
    EXPECT_EQ(screen->get_selected_item()->get_serial_id(), 4);
    EXPECT_EQ(screen->get_displayed_count(), 3);
    // One heading for today and the three media stories.
    EXPECT_EQ(list_of(*screen)->count_data_rows(), 4);
    EXPECT_EQ(text_of_widget(screen->find_child(NEWS_SCREEN::count_id)),
              "3 of 12 messages displayed (filter: Media), 2 unread.");
    QVOS_MSG history;
    // The screen writes the id of its selected item, in the form the constructor above reads, so a
    // screen rebuilt from this message opens on the same item.
    screen->write_request(history);
    history.seek(0);
    int32_t kept = 0;
    ASSERT_TRUE(history.read_long(kept));
    EXPECT_EQ(kept, 4);
}

TEST_F(NewsScreen, ADirectAnswerGoesToTheGameAndComesBackAnswered)
{
    file<ASKING_NEWS>(1, 0, NEWS_ITEM::needs_response);
    GAME_SCREEN_WINDOW window(true);
    WATCHED_SCREEN *screen = open(window);
    ASSERT_NE(screen->get_selected_item(), nullptr);
    auto *answers = dynamic_cast<CONTAINER *>(screen->find_child(NEWS_SCREEN::responses_id));
    ASSERT_NE(answers, nullptr);
    // The one child is the button ASKING_NEWS adds while it waits.
    ASSERT_EQ(answers->count_children(), 1);
    WIDGET *yes = answers->get_child(0);
    EXPECT_EQ(text_of_widget(yes), "Yes");
    // Clicks the middle of the button through the window, so the press takes the same way as a
    // real one.
    const RECTANGLE place = yes->get_rectangle();
    window.offscreen.click_at(place.left + place.width / 2, place.top + place.height / 2);
    window.settle(10);
    // Earlier requests don't matter here, so only the last two are compared: the answer goes
    // first, and the listing asked for after it brings the new status back.
    EXPECT_EQ(std::vector<int32_t>(screen->requests.end() - 2, screen->requests.end()),
              (std::vector<int32_t>{NEWS_SCREEN::response_request, NEWS_SCREEN::news_request}));
    // The inbox's item has its answer from the session's first pass; the window's copy, checked
    // below, has it from the listing that followed.
    EXPECT_EQ(human->find_news_item(1)->status(), ASKING_NEWS::yes);
    ASSERT_NE(screen->get_selected_item(), nullptr);
    EXPECT_EQ(screen->get_selected_item()->status(), ASKING_NEWS::yes);
    EXPECT_EQ(text_of_widget(screen->find_child(NEWS_SCREEN::status_id)), "Status: Read & Responded");
    EXPECT_EQ(answers->count_children(), 0) << "an answered item asks nothing more";
}

TEST_F(NewsScreen, AFilterPickedInThePanelListsOnlyWhatItPasses)
{
    file(1, 0, NEWS_ITEM::no_response, true);
    file<MEDIA_NEWS>(2, 0, NEWS_ITEM::no_response, true);
    GAME_SCREEN_WINDOW window(true, 1024, 768);
    WATCHED_SCREEN *screen = open(window);
    ASSERT_EQ(screen->get_displayed_count(), 2);
    // A failed ASSERT inside the lambda leaves the lambda and not the test, so after a missing
    // widget the checks that follow still run.
    const auto click = [&](WIDGET *widget) {
        ASSERT_NE(widget, nullptr);
        const RECTANGLE place = widget->get_rectangle();
        window.offscreen.click_at(place.left + place.width / 2, place.top + place.height / 2);
        window.settle(10);
    };
    WIDGET *panel = screen->find_child(NEWS_SCREEN::filter_panel_id);
    ASSERT_NE(panel, nullptr);
    // The panel is there from the start but hidden, and the filter button shows and hides it.
    EXPECT_FALSE(panel->is_shown());
    click(screen->find_child(NEWS_SCREEN::filter_button_id));
    EXPECT_TRUE(panel->is_shown());
    EXPECT_EQ(text_of_widget(screen->find_child(NEWS_SCREEN::filter_button_id)), "Hide filter");
    // One choice per saved filter, "Media" the seventh.
    auto *choices = dynamic_cast<CONTAINER *>(screen->find_child(0x66637472u)); // 'fctr'
    ASSERT_NE(choices, nullptr);
    // There is a choice for each filter in the order of the list, so child 6 stands for filter 6.
    ASSERT_EQ(choices->count_children(), 9);
    EXPECT_EQ(text_of_widget(choices->get_child(6)), "Media");
    // Drops the requests made on opening, so that the comparison below sees just those the pick
    // causes.
    screen->requests.clear();
    click(choices->get_child(6));
    EXPECT_EQ(screen->requests, (std::vector<int32_t>{NEWS_SCREEN::filter_choice_request, NEWS_SCREEN::news_request}));
    EXPECT_EQ(human->news_filter_in_force, 6);
    EXPECT_EQ(screen->get_selected_filter(), 6);
    EXPECT_EQ(screen->get_displayed_count(), 1);
    TABLE *list = list_of(*screen);
    EXPECT_EQ(list->find_row_index(1), -1) << "the story the filter refuses leaves the list";
    EXPECT_GE(list->find_row_index(2), 0);
    // The client still holds item 1; losing the listed flag is what takes it out of the table.
    // That's why the count line can say 1 of 2.
    EXPECT_EQ(own.find_news(1)->get_flags() & NEWS_ITEM::listed_flag, 0);
    EXPECT_EQ(text_of_widget(screen->find_child(NEWS_SCREEN::count_id)),
              "1 of 2 messages displayed (filter: Media).");
    EXPECT_TRUE(write_png(window.offscreen.temp.path / "news_filter.png", *window.offscreen.window));
    if (const char *keep = getenv("BW4_KEEP_PNG"))
        write_png(std::string(keep) + "/news_filter.png", *window.offscreen.window);
    click(screen->find_child(NEWS_SCREEN::filter_button_id));
    EXPECT_FALSE(panel->is_shown());
    EXPECT_EQ(text_of_widget(screen->find_child(NEWS_SCREEN::filter_button_id)), "Filter");
}

// News that arrives while the inbox is open joins its list at once, and the count line
// and the side bar's line tell the same unread count; the item he reads stays chosen.
TEST_F(NewsScreen, NewsArrivingWhileTheInboxIsOpenJoinsTheListAndItsCount)
{
    file(1, 0, NEWS_ITEM::no_response, true);
    file(2, 0);
    GAME_SCREEN_WINDOW window(true, 1024, 768);
    WATCHED_SCREEN *screen = open(window);
    ASSERT_EQ(screen->get_selected_item()->get_serial_id(), 2);
    // Opening item 2 read it, so each unread item counted from here on is a new arrival.
    ASSERT_EQ(own.unread, 0);
    CONTAINER *bars = SCREEN::get_global_panels();
    ASSERT_NE(bars, nullptr);
    auto *unread_line = dynamic_cast<CONTAINER *>(bars->find_child(0x75726E70u)); // 'urnp', in the side bar
    ASSERT_NE(unread_line, nullptr);
    // Arrivals get ids 11, 12 and 13, newer than both items already there. Three rounds cover the
    // singular wording as well as the plural.
    for (int32_t arrivals = 1; arrivals <= 3; ++arrivals) {
        SCOPED_TRACE(arrivals);
        WAITING_NEWS item;
        item.set_serial_id(10 + arrivals);
        ASSERT_TRUE(get_news()->send_news_to_human(item, human, NEWS::ordinary_importance));
        window.settle(10);
        EXPECT_EQ(own.unread, arrivals);
        // The 3 is today's heading and items 1 and 2. The arrivals share that heading, so each
        // adds a single row.
        EXPECT_EQ(list_of(*screen)->count_data_rows(), 3 + arrivals) << "a heading and the items";
        EXPECT_GE(list_of(*screen)->find_row_index(static_cast<uint32_t>(item.get_serial_id())), 0);
        // A new arrival is neither opened nor read, which is why the unread count can keep rising
        // while the screen stays open.
        EXPECT_EQ(screen->get_selected_item()->get_serial_id(), 2);
        const std::string unread = arrivals == 1 ? "1 unread message" : std::to_string(arrivals) + " unread messages";
        EXPECT_EQ(text_of_widget(unread_line->find_child(0x6E657773u)), "You have " + unread + "."); // 'news'
        EXPECT_EQ(text_of_widget(screen->find_child(NEWS_SCREEN::count_id)),
                  std::to_string(2 + arrivals) + " messages displayed, " + std::to_string(arrivals) + " unread.");
    }
}

TEST_F(NewsScreen, TheMarkButtonTurnsTheChosenItemUnreadAndBack)
{
    file(1, 0, NEWS_ITEM::no_response, true);
    GAME_SCREEN_WINDOW window(true);
    // The global action opens the inbox.
    auto *menu_screen = new GLOBAL_SCREEN(0);
    // The inbox is reached here from another screen, so the screen that opens is a plain
    // NEWS_SCREEN made by the action and not a WATCHED_SCREEN.
    window.first->goto_screen(menu_screen);
    window.settle();
    ACTION_EVENT news(0x4E455753u); // 'NEWS'
    EXPECT_TRUE(menu_screen->handle_action(0x4E455753u, news));
    window.settle(8);
    auto *screen = dynamic_cast<NEWS_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(screen, nullptr);
    // An item is selected although none is unread, so the mark button has something to act on.
    ASSERT_NE(screen->get_selected_item(), nullptr);
    WIDGET *mark = screen->find_child(NEWS_SCREEN::mark_id);
    ASSERT_NE(mark, nullptr);
    // The rectangle is read at the time of the click, so the click lands where the button is then.
    const auto click_mark = [&] {
        const RECTANGLE place = mark->get_rectangle();
        window.offscreen.click_at(place.left + place.width / 2, place.top + place.height / 2);
        window.settle();
    };
    EXPECT_EQ(text_of_widget(mark), "Mark As Unread");
    CONTAINER *bars = SCREEN::get_global_panels();
    ASSERT_NE(bars, nullptr);
    auto *unread_line = dynamic_cast<CONTAINER *>(bars->find_child(0x75726E70u)); // 'urnp', in the side bar
    ASSERT_NE(unread_line, nullptr);
    // The side bar hides its line while the unread count is 0.
    EXPECT_FALSE(unread_line->is_shown());
    click_mark();
    EXPECT_FALSE(screen->get_selected_item()->is_read());
    EXPECT_EQ(own.unread, 1);
    // The side bar's line follows at once.
    EXPECT_TRUE(unread_line->is_shown());
    EXPECT_EQ(text_of_widget(unread_line->find_child(0x6E657773u)), "You have 1 unread message."); // 'news'
    EXPECT_EQ(text_of_widget(mark), "Mark As Read");
    EXPECT_EQ(text_of_widget(screen->find_child(NEWS_SCREEN::status_id)), "Status: Unread");
    EXPECT_EQ(text_of_widget(screen->find_child(NEWS_SCREEN::count_id)), "1 message displayed, 1 unread.");
    // The two sides differ on purpose: the mark to unread stays with the client, and the game
    // keeps the item as read.
    EXPECT_TRUE(human->find_news_item(1)->is_read()) << "the inbox keeps what he has seen";
    // A second click so soon would be a double click: the action the button now sends.
    ACTION_EVENT again(NEWS_SCREEN::mark_id);
    // The value tells the screen which way to mark: true makes the item read.
    again.set_value(0x76616C75u, TYPED_VALUE::construct_bool(true)); // 'valu'
    screen->handle_action(NEWS_SCREEN::mark_id, again);
    EXPECT_TRUE(screen->get_selected_item()->is_read());
    EXPECT_EQ(own.unread, 0);
    // The item and the count change as soon as the action is handled, but the button's text and
    // the side bar are checked after the window has settled.
    window.settle();
    EXPECT_FALSE(unread_line->is_shown());
    EXPECT_EQ(text_of_widget(mark), "Mark As Unread");
}

TEST_F(NewsScreen, AReplyDropsWhatTheInboxNoLongerHoldsAndIsReadNoFurtherThanFiftyEntries)
{
    // The client holds items 1 to 3 before any reply. No window is open in this test; the replies
    // are handed straight to a screen.
    for (int32_t id = 1; id <= 3; ++id) {
        auto *item = new WAITING_NEWS;
        item->set_serial_id(id);
        own.add_news(item);
    }
    // Builds a reply of bare ids: reply(2, 2, 2) gives oldest 2, newest 2 + 2 - 1 = 3, the entries
    // 2 and 3, and the closing -1. The type of -1 says that no data follows.
    const auto reply = [](int32_t oldest, int32_t first, int32_t count) {
        auto message = std::make_unique<QVOS_MSG>();
        message->write_long(oldest);
        message->write_long(first + count - 1);
        for (int32_t id = first; id < first + count; ++id) {
            message->write_long(id);
            message->write_short(-1);
        }
        message->write_long(-1);
        message->seek(0);
        return message;
    };
    NEWS_SCREEN screen;
    screen.read_data(NEWS_SCREEN::news_reply, *reply(2, 2, 2));
    // Item 1 is older than the oldest id in the reply, so it leaves the client's copy; 2 and 3
    // stay.
    ASSERT_EQ(own.get_news_count(), 2);
    EXPECT_EQ(own.get_news(0)->get_serial_id(), 2);
    EXPECT_EQ(screen.get_displayed_count(), 2);
    EXPECT_EQ(screen.get_data_state(), NEWS_SCREEN::news_arrived);
    // 51 entries: the reply is read no further than the inbox could hold.
    NEWS_SCREEN again;
    again.read_data(NEWS_SCREEN::news_reply, *reply(2, 2, 51));
    // The reply lists ids 2 to 52, and reading stops after the fiftieth. The client still holds no
    // more than items 2 and 3, so this number counts entries read and not items held.
    EXPECT_EQ(again.get_displayed_count(), 50);
    EXPECT_EQ(again.get_data_state(), NEWS_SCREEN::nothing_asked) << "a reply that goes on is not taken";
}

TEST_F(NewsScreen, RespondOpensTheItemsAnswerScreen)
{
    file<ANSWER_SCREEN_NEWS>(1, 0, NEWS_ITEM::needs_response);
    GAME_SCREEN_WINDOW window(true);
    WATCHED_SCREEN *screen = open(window);
    auto *answers = dynamic_cast<CONTAINER *>(screen->find_child(NEWS_SCREEN::responses_id));
    ASSERT_NE(answers, nullptr);
    // The kind adds no button of its own. The single "Respond" comes with having a screen to open.
    ASSERT_EQ(answers->count_children(), 1);
    WIDGET *respond = answers->get_child(0);
    EXPECT_EQ(text_of_widget(respond), "Respond");
    const RECTANGLE place = respond->get_rectangle();
    window.offscreen.click_at(place.left + place.width / 2, place.top + place.height / 2);
    window.settle();
    SCREEN *shown = SCREEN::get_current_screen();
    EXPECT_NE(shown, screen);
    // 99 stands in when there is no current screen, so the check fails with a plain mismatch and
    // no null pointer is followed.
    EXPECT_EQ(shown ? shown->get_screen_id() : 99u, 0u);
}

TEST_F(NewsScreen, TheNewsChoiceOfAClientStateOpensTheInbox)
{
    GAME_SCREEN_WINDOW window(true);
    auto *chooser = new CHOOSING_SCREEN;
    window.first->goto_screen(chooser);
    window.settle();
    // Choice 2 is the one that leads to the inbox. The longer settle after it lets the new screen
    // open and ask for its news.
    chooser->open_choice(2, nullptr, 0, 0);
    window.settle(8);
    EXPECT_NE(dynamic_cast<NEWS_SCREEN *>(SCREEN::get_current_screen()), nullptr);
}
