// The chat screen in a window on SDL's offscreen driver, over a game the headless driver
// made of the tiny world with one human, Ann Lee: her requests go through the game's screen
// server and its replies come back to the screen. The replies' lists are kept and bounded
// as a client keeps them, and the game side passes on only a line of her own, cleaned.
#include "club_side.h"
#include "offscreen_window.h"
#include "png_writer.h"
#include "staged_screen.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"
#include "tiny_world.h"

#include "competitions/actual_comp.h"
#include "database/clubs/team_container.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/screen_factory.h"
#include "game/widget_classes.h"
#include "game/shared_screen_state.h"
#include "game_screens/chat_screen.h"
#include "kernel/irc_manager.h"
#include "kernel/irc_server.h"
#include "kernel/kernel.h"
#include "foundation/folder.h"
#include "tests/kernel/irc_peer.h"
#include "managers/client_records/client_human.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "screen_framework/resources.h"
#include "screen_framework/screen_server.h"
#include "screen_framework/screen_settings.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/widget_xml_parser.h"
#include "tools/headless/headless_game.h"
#include "widgets/edit_box.h"
#include "widgets/event.h"
#include "widgets/table.h"
#include "widgets/widget_flags.h"

#include <SDL2/SDL.h>
#include "game_screen_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// The screen as the window shows it, noting the replies it reads.
class WATCHED_CHAT : public CHAT_SCREEN
{
public:
    // The code is noted before the base class reads the message, so a reply the screen chooses to
    // ignore still shows up in the list. Replies that a test hands over directly are noted the
    // same way.
    void read_data(int32_t code, MESSAGE &message) override
    {
        replies.push_back(code);
        CHAT_SCREEN::read_data(code, message);
    }
    // A request of the screen's own, as the screen would send it.
    void send(int32_t code, PERSON *person, const RAW_STRING *text, uint8_t flag)
    {
        // The assertions return from this helper only. A failed write therefore marks the test as
        // failed and leaves the message unsent, while the calling test runs on.
        QVOS_MSG message;
        ASSERT_TRUE(begin_message(message, code));
        // The person comes first in both kinds of request. A line request then carries its packed
        // text and a refresh carries one flag byte; when a text is given, the flag is not written
        // at all.
        ASSERT_TRUE(get_database()->write_person_reference(person, message, 0));
        if (text)
            ASSERT_TRUE(text->pack(message));
        else
            ASSERT_TRUE(message.write_char(flag));
        send_message(message, process_ids::screen_server);
    }
    // Codes in order of arrival. Tests clear it before a request, so what it holds afterwards
    // belongs to that request.
    std::vector<int32_t> replies;
};

// Gives what a reader of the cell would see. A missing cell or one without a text property yields
// "(none)", which keeps it distinct from a cell that exists and shows an empty string. Link markup
// is stripped so that names drawn as links compare as plain text.
std::string shown_text(const WIDGET *cell)
{
    TYPED_VALUE value;
    if (!cell || !cell->get_property(WIDGET::text_key, value))
        return "(none)";
    RAW_STRING text;
    text.assign_value(value);
    text.strip_link_markup();
    return text_of(text);
}

PERSON *person_at(int32_t index)
{
    return get_database()->get_table(table_ids::persons)->get_person(index);
}

// Making the world and playing a day is done once for the suite, and the tests share the result.
// The window, the screen and the client's human record are made anew in each test through WINDOW,
// so chat lines held by one screen don't reach the next test.
class ChatScreen : public testing::Test
{
protected:
    // The day is only played if the game was made, and made is true only if both steps succeed.
    static void SetUpTestSuite() { made = make_tiny_managed_game(world, driver, side, first_club_side) && driver->continue_days(1); }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        // A failed assertion here keeps the test body from running, so tests may use side and
        // driver without checking them again.
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
    }

    // Ties the client's global state to a scope: the constructor points it at this window's
    // manager and the destructor puts back what was there. Declare it first in a test, since the
    // screen and its widgets are reached through it.
    struct WINDOW : GAME_SCREEN_WINDOW
    {
        WINDOW() : GAME_SCREEN_WINDOW(true)
        {
            // The game knows a window, and what it shows, by its requests; the window
            // knows its manager as the game's client state gives him.
            set_client_tracking(true);
            // The record is filled in before the client state is pointed at it, and the window
            // settles only after that, so screens already find Ann as the manager when they ask.
            own.person = side->get_manager()->get_index();
            own.club_team = side;
            // The old pointer has to be read before the next line overwrites it, as the destructor
            // restores it from here.
            kept_human = get_client_game_state().own_human;
            get_client_game_state().own_human = &own;
            settle();
        }
        ~WINDOW()
        {
            // This runs before the members are destroyed. Without the restore, the client state
            // would keep pointing at own after it is gone.
            set_client_tracking(false);
            get_client_game_state().own_human = kept_human;
        }
        // Shows a new chat screen and lets its first requests run. The result is null if another
        // screen is current after settling, which is why callers assert on it before use. The
        // pointer is borrowed: nothing here or in the tests deletes the screen.
        WATCHED_CHAT *open()
        {
            auto *chat = new WATCHED_CHAT;
            first->goto_screen(chat);
            settle();
            return SCREEN::get_current_screen() == chat ? chat : nullptr;
        }
        // The picture is written to the window's temporary folder and that write is checked.
        void keep_picture(const char *name)
        {
            EXPECT_TRUE(write_png(offscreen.temp.path / name, *offscreen.window));
            // With BW4_KEEP_PNG naming a folder, a second copy goes there for viewing. Its result
            // is ignored, so a folder that can't be written to doesn't fail the test.
            if (const char *keep = std::getenv("BW4_KEEP_PNG"))
                write_png(std::string(keep) + "/" + name, *offscreen.window);
        }
        // The client state holds a pointer to this member while the window lives, so it must not
        // be moved or copied elsewhere.
        CLIENT_HUMAN own;
        CLIENT_HUMAN *kept_human = nullptr;
    };

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    // The first team Ann manages, filled in by make_tiny_managed_game; side->get_manager() is how
    // the tests get at Ann herself.
    static TEAM *side;
};

std::unique_ptr<TINY_WORLD> ChatScreen::world;
std::unique_ptr<HEADLESS_GAME> ChatScreen::driver;
bool ChatScreen::made = false;
TEAM *ChatScreen::side = nullptr;

TEST_F(ChatScreen, ALineTypedComesBackToTheTableAndTheManagersListShowsAnn)
{
    WINDOW window;
    ASSERT_NE(window.server, nullptr);
    WATCHED_CHAT *chat = window.open();
    ASSERT_NE(chat, nullptr);
    window.settle();
    ASSERT_TRUE(chat->has_data()) << "the first request is answered with the managers";
    // The world has one human, so a second entry would mean that managers run by the computer were
    // listed too.
    ASSERT_EQ(chat->get_managers().get_count(), 1);
    EXPECT_EQ(chat->get_managers().get(0)->manager, side->get_manager());
    EXPECT_EQ(chat->get_managers().get(0)->club_team, side);

    auto *input = dynamic_cast<EDIT_BOX *>(chat->find_child(CHAT_SCREEN::input_id));
    ASSERT_NE(input, nullptr);
    // The click, 10 pixels in from the left edge and halfway down, puts the focus in the edit box;
    // the keys that follow go to whatever has the focus.
    window.offscreen.click_at(input->get_x() + 10, input->get_y() + input->get_height() / 2);
    // One text event per character, as a keyboard would deliver them.
    for (const char c : std::string("Morning all"))
        window.offscreen.type(std::string(1, c).c_str());
    window.keep_picture("chat_typed.png");
    window.offscreen.key(SDLK_RETURN);
    // Return only starts the exchange. Settling lets the request reach the game and the reply come
    // back, so the line counted below has made the whole round trip rather than being added
    // locally.
    window.settle();
    ASSERT_EQ(chat->get_lines().get_count(), 1);
    EXPECT_EQ(chat->get_lines().get(0)->sender, side->get_manager());
    EXPECT_EQ(text_of(chat->get_lines().get(0)->text), "Morning all");
    auto *table = dynamic_cast<TABLE *>(chat->find_child(CHAT_SCREEN::messages_id));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->count_rows(), 1);
    // Cells are addressed by column and then row. The search text starts with the colon, so the
    // check covers the join between sender and line without depending on how the sender's name is
    // written.
    const std::string shown = shown_text(table->get_cell(0, 0));
    EXPECT_NE(shown.find(": Morning all"), std::string::npos) << shown;
    window.keep_picture("chat.png");

    // An empty line goes too, listed with its sender and no text.
    EVENT empty(ACTION_EVENT::action_type, 0);
    // The action carries its text under text_key, so an event built by hand can stand in for the
    // edit box.
    empty.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(RAW_STRING()));
    EXPECT_TRUE(chat->handle_action(CHAT_SCREEN::new_line_action, empty));
    window.settle();
    ASSERT_EQ(chat->get_lines().get_count(), 2);
    EXPECT_EQ(chat->get_lines().get(1)->text.get_length(), 0);
    EXPECT_EQ(chat->get_lines().get(1)->sender, side->get_manager());

    // The chat manager is polled while the screen shows, but in view 1 after one step only.
    EXPECT_TRUE(chat->has_flags(WIDGET_FLAGS::idle_receiver));
    // The idle event is handed straight to the screen, which makes the number of polls exact. The
    // first leaves the flag set in the opening view; after the change to view 1, one more is
    // handled and then the flag is dropped.
    EVENT idle(WIDGET::idle_type, 0);
    EXPECT_TRUE(chat->handle_event(WIDGET::idle_type, idle));
    EXPECT_TRUE(chat->has_flags(WIDGET_FLAGS::idle_receiver));
    chat->set_current_sub_option(1);
    EXPECT_TRUE(chat->handle_event(WIDGET::idle_type, idle));
    EXPECT_FALSE(chat->has_flags(WIDGET_FLAGS::idle_receiver));
}

TEST_F(ChatScreen, TheGameSideAnswersOnlyWhatItShouldAndPassesOnAnOwnLineCleaned)
{
    WINDOW window;
    WATCHED_CHAT *chat = window.open();
    ASSERT_NE(chat, nullptr);
    window.settle();
    ASSERT_TRUE(chat->has_data());
    PERSON *ann = side->get_manager();

    // A refresh from a client that has its managers gets no answer; one without, the list.
    chat->replies.clear();
    // A flag of 1 says the client already holds the managers, 0 that it doesn't.
    chat->send(CHAT_SCREEN::refresh_request, ann, nullptr, 1);
    window.settle();
    EXPECT_TRUE(chat->replies.empty());
    chat->send(CHAT_SCREEN::refresh_request, ann, nullptr, 0);
    window.settle();
    // Comparing the whole list also catches a second reply or one of another kind.
    EXPECT_EQ(chat->replies, std::vector<int32_t>{CHAT_SCREEN::managers_reply});

    // A line naming someone else, or no one, goes nowhere.
    PERSON *other = person_at(ann->get_index() == 0 ? 1 : 0);
    // The person chosen above differs from Ann whatever her index: 1 if she is at 0, otherwise 0.
    const RAW_STRING forged("I resign");
    chat->replies.clear();
    chat->send(CHAT_SCREEN::line_request, other, &forged, 0);
    chat->send(CHAT_SCREEN::line_request, nullptr, &forged, 0);
    // One settle serves both requests, so an answer to either would be seen in the checks below.
    window.settle();
    EXPECT_TRUE(chat->replies.empty());
    EXPECT_EQ(chat->get_lines().get_count(), 0);

    // Her own line arrives without its link, its control bytes and what runs past 50.
    PROPERTY_LIST link;
    // The link's property only has to make the text a real link; the value 3 is never looked up in
    // this test.
    link.set_value(code("pers"), TYPED_VALUE::construct_long(3));
    RAW_STRING line = link_text("click", link);
    // Two control bytes, a bell and a tab, stand between the link's text and "me ". They must
    // vanish without leaving a space.
    line.append_text("\x07\tme ");
    line.append_text(std::string(80, 'x').c_str());
    chat->send(CHAT_SCREEN::line_request, ann, &line, 0);
    window.settle();
    ASSERT_EQ(chat->get_lines().get_count(), 1);
    const std::string arrived = text_of(chat->get_lines().get(0)->text);
    // What is left of the start is "click" (5), "me" (2) and a space (1), 8 characters in all, so
    // 42 of the 80 x's fit into 50. The limit thus counts the cleaned text and not the bytes that
    // were sent.
    EXPECT_EQ(arrived, "clickme " + std::string(50 - 8, 'x'));
}

TEST_F(ChatScreen, TheRepliesKeepTheNewestLinesAndSortTheManagers)
{
    WINDOW window;
    WATCHED_CHAT *chat = window.open();
    ASSERT_NE(chat, nullptr);
    window.settle();
    DATABASE *database = get_database();

    // 501 lines in one reply: the oldest 50 go at the 501st, the newest shows last.
    QVOS_MSG lines;
    // This reply is built by hand and given to read_data directly, so the game's side takes no
    // part. After the opening byte, each line is a 1, its text and its sender.
    ASSERT_TRUE(lines.write_char(1));
    for (int32_t i = 1; i <= 501; ++i) {
        RAW_STRING text;
        text.assign_number(i);
        ASSERT_TRUE(lines.write_char(1) && text.pack(lines) && database->write_person_reference(nullptr, lines, 0));
    }
    // A 0 where the next line's 1 would stand ends the list.
    ASSERT_TRUE(lines.write_char(0));
    // Writing leaves the position at the end, so the message is rewound before the screen reads
    // it.
    lines.seek(0);
    chat->read_data(CHAT_SCREEN::lines_reply, lines);
    window.settle();
    ASSERT_EQ(chat->get_lines().get_count(), 451);
    EXPECT_EQ(text_of(chat->get_lines().get(0)->text), "51");
    EXPECT_EQ(text_of(chat->get_lines().get(450)->text), "501");
    auto *table = dynamic_cast<TABLE *>(chat->find_child(CHAT_SCREEN::messages_id));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->count_rows(), 451);
    EXPECT_EQ(shown_text(table->get_cell(0, 450)), "501") << "a line without a sender is its text alone";

    // Managers in the wrong order, one with both teams and one with neither.
    const DATABASE_TABLE *persons = database->get_table(table_ids::persons);
    // Two persons are needed whose names compare as different, because equal names would leave the
    // sorted order undecided. Empty records are skipped and the search stops at the first match.
    PERSON *first = nullptr;
    PERSON *second = nullptr;
    for (int32_t i = 0; i < persons->get_count() && !second; ++i) {
        PERSON *person = persons->get_person(i);
        if (!person)
            continue;
        if (!first)
            first = person;
        else if (compare_person_names(&first, &person) != 0)
            second = person;
    }
    ASSERT_NE(second, nullptr);
    // After the swap, first is the one whose name sorts later. It is written first below, so the
    // list comes out right only if the screen sorts it.
    if (compare_person_names(&first, &second) < 0)
        std::swap(first, second);
    TEAM_BASE *national = nullptr;
    const DATABASE_TABLE *teams = database->get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count() && !national; ++i)
        if (auto *team = dynamic_cast<TEAM *>(teams->get_record(i)); team && team->is_national())
            national = team;
    ASSERT_NE(national, nullptr);
    // After the opening byte, a manager is a person followed by two team references, the club's
    // and then the national side's. Both references are always present, with null for no team, so
    // the reader keeps its place.
    QVOS_MSG managers;
    ASSERT_TRUE(managers.write_char(1));
    ASSERT_TRUE(database->write_person_reference(first, managers, 0) &&
                DATABASE::write_team_reference(side, managers, 0, false) &&
                DATABASE::write_team_reference(national, managers, 0, false));
    ASSERT_TRUE(database->write_person_reference(second, managers, 0) &&
                DATABASE::write_team_reference(nullptr, managers, 0, false) &&
                DATABASE::write_team_reference(nullptr, managers, 0, false));
    // A null person ends the list.
    ASSERT_TRUE(database->write_person_reference(nullptr, managers, 0));
    managers.seek(0);
    chat->read_data(CHAT_SCREEN::managers_reply, managers);
    window.settle();
    ASSERT_EQ(chat->get_managers().get_count(), 2);
    EXPECT_EQ(chat->get_managers().get(0)->manager, second);
    EXPECT_EQ(chat->get_managers().get(1)->manager, first);
    auto *list = dynamic_cast<TABLE *>(chat->find_child(CHAT_SCREEN::managers_id));
    ASSERT_NE(list, nullptr);
    // The manager without teams sorts to row 0. The cell must exist and be empty, as a missing one
    // would read "(none)".
    EXPECT_EQ(shown_text(list->get_cell(1, 0)), "");
    const std::string both = shown_text(list->get_cell(1, 1));
    // One slash parts the two team names. Together with the length check this rules out a lone
    // separator with no names around it.
    EXPECT_EQ(std::count(both.begin(), both.end(), '/'), 1) << both;
    EXPECT_GT(both.size(), 2u) << both;
    window.keep_picture("chat_full.png");
}

} // namespace

// The chat manager's channel, the first of its lists, is joined and left from the screen's
// Actions; while it is joined a typed line is said there and the channel's lines follow the
// game's in the messages.
TEST_F(ChatScreen, TheChatChannelIsJoinedFromTheActionsAndTakesTheTypedLine)
{
    // A chat server on the local machine, run by the test itself, so the manager's real socket
    // code is used without an outside network.
    IRC_PEER relay;
    relay.relay = true;
    ASSERT_NE(relay.listener, host::NO_SOCKET);
    const std::string data = FOLDER(FOLDER::data_folder).get_path();
    // The stream is a temporary that is closed at the end of the statement, so the file is
    // complete on disk before load_lists reads it. The port is the one the peer is listening on.
    std::ofstream(data + "/irc_servers.cfg", std::ios::binary)
        << "RealName\n\tAnn\n0 Host\n\t127.0.0.1\n0 Port\n\t" << relay.port
        << "\n0 NickName\n\tAnn\n0 UserName\n\tann\n0 GroupName\n\tTest\n";
    // The channel's group, Test, matches the GroupName of the server above, which ties the two
    // together.
    std::ofstream(data + "/irc_channels.cfg", std::ios::binary)
        << "0 Desc\n\tThe test channel\n0 Name\n\t#talk\n0 Group\n\tTest\n";
    auto *irc = dynamic_cast<IRC_MANAGER *>(PROCESS_TABLE::find_process(process_ids::irc_manager));
    ASSERT_NE(irc, nullptr);
    // The lists are read again now that the files exist, and before the window opens, so the
    // screen finds #talk when it builds its menu.
    irc->load_lists();
    ASSERT_EQ(irc->get_current_channel(), 0);

    WINDOW window;
    WATCHED_CHAT *chat = window.open();
    ASSERT_NE(chat, nullptr);
    window.settle();
    // Gives the id and text of the menu's only item. No menu, or any count other than one, gives 0
    // and an empty string, so the comparisons below also check that joining and leaving are never
    // offered together.
    const auto action = [&]() -> std::pair<uint32_t, std::string> {
        MENU_ITEM_SOURCE *menu = chat->get_actions_menu();
        const MENU_ITEM *item = menu && menu->count_items() == 1 ? menu->get_item(0) : nullptr;
        return item ? std::make_pair(item->get_id(), text_of(item->get_text())) : std::make_pair(0u, std::string());
    };
    EXPECT_EQ(action(), std::make_pair(CHAT_SCREEN::join_action, std::string("Join Chat Channel #talk")));

    ACTION_EVENT join(CHAT_SCREEN::join_action);
    chat->handle_action(CHAT_SCREEN::join_action, join);
    // One round of the exchange: the peer accepts a connection if it has none yet, the manager
    // ticks, the peer answers and the window takes in the result. Both ends run on this thread, so
    // a wait that didn't call this would never progress.
    const auto step = [&] {
        if (relay.clients.empty())
            relay.accept();
        irc->tick();
        relay.poll();
        window.settle();
    };
    // Joining takes several rounds: connecting, logging in and entering the channel. The channel
    // counts as joined once it has a server, a window number above 0 and that window is in use.
    ASSERT_TRUE(loopback::retry([&] {
        step();
        IRCM_SERVER *server = irc->get_channel_server(0);
        return server && irc->get_channel_window(0) > 0 && server->get_window(irc->get_channel_window(0)).in_use;
    }));
    window.settle();
    EXPECT_EQ(action(), std::make_pair(CHAT_SCREEN::part_action, std::string("Leave Chat Channel #talk")));

    EVENT typed(ACTION_EVENT::action_type, 0);
    typed.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(RAW_STRING("hello channel")));
    EXPECT_TRUE(chat->handle_action(CHAT_SCREEN::new_line_action, typed));
    // The peer's first client must receive the line exactly as the protocol sends it, which shows
    // that it left through the socket.
    EXPECT_TRUE(relay.wait_for_line(0, "PRIVMSG #talk :hello channel", step));
    window.settle();
    EXPECT_EQ(chat->get_lines().get_count(), 0) << "said in the channel, not to the game";
    auto *table = dynamic_cast<TABLE *>(chat->find_child(CHAT_SCREEN::messages_id));
    ASSERT_NE(table, nullptr);
    // At least two rows are asked for: the heading with channel and host, and the line just said.
    // Others may lie between them, so only the first and last are compared.
    ASSERT_GE(table->count_rows(), 2);
    EXPECT_EQ(shown_text(table->get_cell(0, 0)), "Chat channel #talk on 127.0.0.1:");
    EXPECT_EQ(shown_text(table->get_cell(0, table->count_rows() - 1)), "<Ann> hello channel");
    window.keep_picture("chat_channel.png");

    ACTION_EVENT leave(CHAT_SCREEN::part_action);
    chat->handle_action(CHAT_SCREEN::part_action, leave);
    EXPECT_TRUE(relay.wait_for_line(0, "PART #talk", step));
    EXPECT_EQ(action(), std::make_pair(CHAT_SCREEN::join_action, std::string("Join Chat Channel #talk")));
    // The manager belongs to the shared game and outlives this test, while the peer ends with it,
    // so the connection is closed first.
    irc->get_server(0)->disconnect();
}
