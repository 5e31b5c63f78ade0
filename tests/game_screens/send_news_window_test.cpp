// The message form in a window on SDL's offscreen driver, over a game the headless driver
// made of the tiny world with two humans on one machine: Ann Lee, whose turn it is, writes
// to Bob Ray at another club. The form's request goes through the game's screen server,
// which files the message in Bob's inbox.
#include "club_side.h"
#include "game_screen_window.h"
#include "png_writer.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/client_window.h"
#include "game/game.h"
#include "game/screen_factory.h"
#include "game/shared_screen_state.h"
#include "game/widget_classes.h"
#include "game_screens/credits_screen.h"
#include "game_screens/global_screen.h"
#include "game_screens/person_actions.h"
#include "game_screens/send_news_screen.h"
#include "managers/client_records/client_human.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "news/kinds/friendly_news.h"
#include "screen_framework/screen_settings.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/edit_box.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// A missing widget or property gives "(none)", so a failed lookup can't pass for an empty text.
std::string text_property(const WIDGET *widget, uint32_t key)
{
    TYPED_VALUE value;
    RAW_STRING out;
    if (!widget || !widget->get_property(key, value))
        return "(none)";
    out.assign_value(value);
    return text_of(out);
}

// The same reading for a property the current screen has published, such as its title. The answer
// depends on which screen is current when it is called.
std::string published_text(uint32_t key)
{
    TYPED_VALUE value;
    RAW_STRING out;
    if (!SCREEN::get_current_screen_property(key, value))
        return "(none)";
    out.assign_value(value);
    return text_of(out);
}

// An unpublished colour reads as 0, the same as a published colour whose value is 0.
uint32_t published_colour(uint32_t key)
{
    TYPED_VALUE value;
    return SCREEN::get_current_screen_property(key, value) ? value.get_colour().get_value() : 0;
}

// Part 0 is the headline with the sender's name, part 1 the typed body. Markup is stripped before
// the comparison.
std::string news_text(const NEWS_ITEM &item, int32_t part)
{
    RAW_STRING output;
    EXPECT_TRUE(item.build_text(nullptr, output, part));
    output.strip_link_markup();
    return text_of(output);
}

// The game is made once for the whole suite and shared by its tests, while each test that shows
// the form opens its own WINDOW on it. A message travels from the form's send action, through the
// window's passes, to the game side and into Bob's inbox, so tests must let the window run before
// they look there. Because the inboxes outlive a test, SetUp empties them.
class SendNewsWindow : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // add_bob() reads side, which make_tiny_managed_game() fills in, so it may run only after
        // that call has succeeded.
        made = make_tiny_managed_game(world, driver, side, first_club_side) && add_bob();
    }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }

    // A second club of the league; the driver gives Bob the window Ann plays in, and she
    // takes her turn back.
    static bool add_bob()
    {
        ACTUAL_COMP *running = running_competition();
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        // The search ends at the first team that can be taken. Without a running competition the
        // loop body does not run, bob_side stays null and the function reports failure below.
        for (int32_t i = 0; running && i < teams->get_count() && !bob_side; ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            // Passed over are Ann's own team, national teams, teams without a club, teams that are
            // not their club's first team and teams of another nation. The null test comes first
            // because the later ones use the pointer.
            if (!team || team == side || team->is_national() || !team->get_club() ||
                team->get_club()->get_first_team() != team || team->get_nation() != side->get_nation())
                continue;
            // The division is set before the question is put, so can_take_team() judges the team
            // as a member of the running competition.
            team->set_division(running);
            if (ADD_MANAGER_EDIT_SESSION::can_take_team(team))
                bob_side = team;
        }
        // The order matters: bob() reads bob_side, so the null test must come before it, and he is
        // the team's manager only once add_human() has run.
        if (!bob_side || !driver->add_human("Bob Ray", bob_side->get_unique_id()) || !bob())
            return false;
        // The window is looked up through Ann, and has_human() then proves that Bob shares it. Two
        // windows would make this a different test.
        CLIENT_WINDOW *window = get_game() ? get_game()->get_client_window(ann()) : nullptr;
        if (!window || !window->has_human(bob()))
            return false;
        // The form sends in the name of the window's current human, and the tests expect Ann as
        // the sender.
        window->current_human = ann();
        return true;
    }

    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
        // Messages from an earlier test would upset the counts. Removing entry 0 until none is
        // left needs no index that shifts as the list shrinks.
        for (HUMAN_NON_PLAYER *human : {ann(), bob()})
            while (human->get_news_count() > 0)
                human->remove_news_item(0);
    }

    // Both people are looked up through their team at each call instead of being kept, so side and
    // bob_side must be set first.
    static HUMAN_NON_PLAYER *ann() { return PERSON::as_human_non_player(side->get_manager()); }
    static HUMAN_NON_PLAYER *bob() { return PERSON::as_human_non_player(bob_side->get_manager()); }

    // Going back rebuilds the screen before the form from the window's history.
    struct WINDOW : GAME_SCREEN_WINDOW
    {
        WINDOW() : GAME_SCREEN_WINDOW(true, 800, 600, true)
        {
            set_client_tracking(true);
            own.person = side->get_manager()->get_index();
            own.club_team = side;
            CLIENT_GAME_STATE &state = get_client_game_state();
            // The former pointer is kept before it is replaced, because the client state is shared
            // and outlives this window.
            kept_human = state.own_human;
            state.own_human = &own;
            // The window runs until it is at rest, so that open_form() starts from a finished
            // first screen.
            settle();
        }
        // own is a member and dies with this object, so the client state must stop pointing at it
        // here. This body runs before the base class takes the window down.
        ~WINDOW()
        {
            set_client_tracking(false);
            get_client_game_state().own_human = kept_human;
        }
        // The form to Bob, as his person actions' "Send Message" opens it from a screen the
        // history can build again.
        SEND_NEWS_SCREEN *open_form()
        {
            // The credits screen goes first to give the form something to go back to. The send
            // test later looks for a screen of this class.
            auto *credits = new CREDITS_SCREEN;
            first->goto_screen(credits);
            settle();
            if (SCREEN::get_current_screen() != credits)
                return nullptr;
            PERSON_ACTIONS actions;
            // The actions get Bob as the target, Ann's client record as the one acting and the
            // credits as the screen they were opened from.
            actions.set_target(bob(), &own, credits);
            ACTION_EVENT chosen(0x736E646Eu); // 'sndn'
            actions.handle_action(0x736E646Eu, chosen);
            settle();
            auto *form = dynamic_cast<SEND_NEWS_SCREEN *>(SCREEN::get_current_screen());
            // Null stands for each way this can fail, including a form addressed to someone else,
            // so a caller needs one assertion only.
            return form && form->get_recipient() == bob() ? form : nullptr;
        }
        // The picture in the temporary folder is required and checked. A second copy goes to the
        // folder named by BW4_KEEP_PNG, when that is set, and its result is not checked.
        void keep_picture(const char *name)
        {
            EXPECT_TRUE(write_png(offscreen.temp.path / name, *offscreen.window));
            if (const char *keep = std::getenv("BW4_KEEP_PNG"))
                write_png(std::string(keep) + "/" + name, *offscreen.window);
        }
        // Into the box the click gives the focus, one key at a time.
        void type_into(const WIDGET &box, const std::string &text)
        {
            // The click lands 10 pixels in from the box's top left corner, which puts it inside
            // the box and not on its edge.
            offscreen.click_at(box.get_x() + 10, box.get_y() + 10);
            for (const char c : text)
                offscreen.type(std::string(1, c).c_str());
            settle();
        }
        CLIENT_HUMAN own;
        CLIENT_HUMAN *kept_human = nullptr;
    };

    // The menu stores the opposite, a disabled flag, so it is inverted here. A missing item counts
    // as not enabled.
    static bool send_enabled(SEND_NEWS_SCREEN &form)
    {
        const MENU_ITEM *item = form.get_actions_menu()->find_item_by_id(SEND_NEWS_SCREEN::send_action, false);
        return item && !item->get_value(MENU_ITEM::disabled_key).get_bool();
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    // SetUp asserts this before each test, so a failed suite setup is reported with the driver's
    // reason instead of running on null teams.
    static bool made;
    static TEAM *side;
    // It points at a record of the game's team table and is not owned here.
    static TEAM *bob_side;
};

std::unique_ptr<TINY_WORLD> SendNewsWindow::world;
std::unique_ptr<HEADLESS_GAME> SendNewsWindow::driver;
bool SendNewsWindow::made = false;
TEAM *SendNewsWindow::side = nullptr;
TEAM *SendNewsWindow::bob_side = nullptr;

} // namespace

TEST_F(SendNewsWindow, TheEmptyFormOffersSendAndSendsNothing)
{
    WINDOW window;
    SEND_NEWS_SCREEN *form = window.open_form();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(published_text(GLOBAL_SCREEN::title_key), "Send Message");
    EXPECT_EQ(published_text(GLOBAL_SCREEN::subtitle_key), "Send Message To Bob Ray");
    // In Ann's club colours.
    uint32_t foreground = 0;
    uint32_t background = 0;
    uint32_t trim = 0;
    ASSERT_TRUE(window.own.get_colours(foreground, background, trim));
    EXPECT_EQ(published_colour(GLOBAL_SCREEN::text_colour_key), foreground);
    EXPECT_EQ(published_colour(GLOBAL_SCREEN::background_colour_key), background);
    // The outline takes the text colour and not the club's trim. trim is fetched only because
    // get_colours() fills three values.
    EXPECT_EQ(published_colour(GLOBAL_SCREEN::outline_colour_key), foreground);

    // The cast gives null both when the child is missing and when it is no edit box, so the two
    // assertions below cover either case.
    auto *subject = dynamic_cast<EDIT_BOX *>(form->find_child(SEND_NEWS_SCREEN::subject_id));
    auto *body = dynamic_cast<EDIT_BOX *>(form->find_child(SEND_NEWS_SCREEN::body_id));
    ASSERT_NE(subject, nullptr);
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(subject->is_multi_line());
    EXPECT_TRUE(body->is_multi_line());
    EXPECT_EQ(body->get_height(), SEND_NEWS_SCREEN::body_height);
    // y grows downwards, so the smaller value means the subject stands above the body.
    EXPECT_LT(subject->get_y(), body->get_y());
    // The form is 600 wide and tall enough to hold both boxes.
    const WIDGET *group = body->get_parent_container()->get_parent_container();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->get_width(), SEND_NEWS_SCREEN::box_width);
    EXPECT_LE(group->get_y(), subject->get_y());
    EXPECT_GE(group->get_y() + group->get_height(), body->get_y() + body->get_height());
    window.keep_picture("send_message_empty.png");

    // Send is offered while both texts are empty, and does nothing.
    EXPECT_TRUE(send_enabled(*form));
    ACTION_EVENT send(SEND_NEWS_SCREEN::send_action);
    // False means that the form did not act on it. With both texts filled in, the same action
    // returns true in the next test.
    EXPECT_FALSE(form->handle_action(SEND_NEWS_SCREEN::send_action, send));
    // A change of screen happens in the window's own passes, so they must run before "the form
    // stays" proves anything.
    window.settle();
    EXPECT_EQ(SCREEN::get_current_screen(), form) << "the form stays";
    EXPECT_EQ(bob()->get_news_count(), 0);
}

TEST_F(SendNewsWindow, TypedTextsStopAtTheirLengthsAndSendGoesBackBeforeTheMessageArrives)
{
    WINDOW window;
    SEND_NEWS_SCREEN *form = window.open_form();
    ASSERT_NE(form, nullptr);
    WIDGET *subject = form->find_child(SEND_NEWS_SCREEN::subject_id);
    WIDGET *body = form->find_child(SEND_NEWS_SCREEN::body_id);
    ASSERT_NE(subject, nullptr);
    ASSERT_NE(body, nullptr);

    // This has 34 characters. The box takes 25, which leaves "A friendly in July, at ou".
    const std::string long_subject = "A friendly in July, at our ground?";
    window.type_into(*subject, long_subject);
    EXPECT_EQ(text_of(form->get_subject()), long_subject.substr(0, 25));
    // The form's own copy and the box's shown text are checked apart, since a limit kept in only
    // one of them would let the two differ.
    EXPECT_EQ(text_property(subject, WIDGET::text_key), long_subject.substr(0, 25));
    // One text without the other disables the action, unlike the wholly empty form, where it is
    // enabled but does nothing.
    EXPECT_FALSE(send_enabled(*form)) << "the body is still empty";

    std::string long_body;
    // The sentence has 29 characters, so four rounds give 116, comfortably over the 100 that the
    // body takes.
    while (long_body.size() < 104)
        long_body += "We would bring our reserves. ";
    window.type_into(*body, long_body);
    EXPECT_EQ(text_of(form->get_body()), long_body.substr(0, 100));
    EXPECT_TRUE(send_enabled(*form));
    window.keep_picture("send_message_typed.png");

    // Send: the window goes back on its next pass, before the game side has run; the
    // message follows.
    ACTION_EVENT send(SEND_NEWS_SCREEN::send_action);
    EXPECT_TRUE(form->handle_action(SEND_NEWS_SCREEN::send_action, send));
    // This is a single pass, unlike settle(): enough to go back, too little for the message to
    // arrive. With settle() here the count below would already be 1.
    window.offscreen.step();
    EXPECT_NE(dynamic_cast<CREDITS_SCREEN *>(SCREEN::get_current_screen()), nullptr) << "gone back";
    EXPECT_EQ(bob()->get_news_count(), 0) << "not yet delivered";
    // The form is no longer the current screen, so from here on the checks go through the two
    // inboxes and the texts kept in this test.
    window.settle();
    ASSERT_EQ(bob()->get_news_count(), 1);
    const auto *item = dynamic_cast<const HUMAN_MESSAGE_NEWS *>(bob()->get_news_item(0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->sender, ann());
    EXPECT_EQ(news_text(*item, 0), "Message from Ann Lee: " + long_subject.substr(0, 25));
    EXPECT_EQ(news_text(*item, 1), long_body.substr(0, 100));
    // The sender gets no copy.
    EXPECT_EQ(ann()->get_news_count(), 0);
}

TEST_F(SendNewsWindow, TheHistoryRebuildsTheFormWithItsTexts)
{
    // Builds the form as the window's history does, from a saved record or from null. The cast is
    // unchecked and rests on the factory making this class for this id. The returned pointer owns
    // the screen, which is not shown in a window.
    const auto rebuilt = [](MESSAGE *from) {
        return std::unique_ptr<SEND_NEWS_SCREEN>(reinterpret_cast<SEND_NEWS_SCREEN *>(
            create_screen(SEND_NEWS_SCREEN::screen_id, screen_factory_modes::client, from, nullptr)));
    };
    SEND_NEWS_SCREEN typed(bob());
    // One event serves both boxes: its text is replaced between the calls, and the action passed
    // beside it tells the form which text has changed.
    EVENT change(ACTION_EVENT::action_type, 0);
    change.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(RAW_STRING("Friendly?")));
    typed.handle_action(SEND_NEWS_SCREEN::subject_action, change);
    change.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(RAW_STRING("In July.")));
    typed.handle_action(SEND_NEWS_SCREEN::body_action, change);
    QVOS_MSG saved;
    typed.write_request(saved);
    // Writing leaves the position at the end, and the rebuilt form has to read from the start.
    saved.seek(0);
    std::unique_ptr<SEND_NEWS_SCREEN> again = rebuilt(&saved);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->get_screen_id(), SEND_NEWS_SCREEN::screen_id);
    EXPECT_EQ(text_of(again->get_subject()), "Friendly?");
    EXPECT_EQ(text_of(again->get_body()), "In July.");
    EXPECT_EQ(again->get_recipient(), bob());

    // Texts longer than the boxes take are cut to them; a record cut short keeps what it held.
    QVOS_MSG overlong;
    // The record has the subject first, then the body, and ends before the recipient. The 40
    // characters are cut to 25 and the 300 to 100, and the recipient comes back as null.
    RAW_STRING(std::string(40, 's').c_str()).pack(overlong);
    RAW_STRING(std::string(300, 'b').c_str()).pack(overlong);
    overlong.seek(0);
    again = rebuilt(&overlong);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->get_subject().get_length(), SEND_NEWS_SCREEN::max_subject_length);
    EXPECT_EQ(again->get_body().get_length(), SEND_NEWS_SCREEN::max_body_length);
    EXPECT_EQ(again->get_recipient(), nullptr);
    // With no record at all the form still gets built, with empty texts and nobody to send to.
    again = rebuilt(nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->get_subject().is_empty());
    EXPECT_EQ(again->get_recipient(), nullptr);
}
