// The contract form in a window on SDL's offscreen driver, over a game the headless driver
// made of the tiny world with Ann Lee at a club's first team: "Offer New Contract" on one
// of his players opens the form from the game's answer, a click on the demanded wage in
// the requirement text sets the wage,
// Offer Contract and Yes commit the offer, and after the day's step the player holds it.
// Then the form's controls, by negotiation blocks made from the real one.
#include "offscreen_window.h"
#include "message_bytes.h"
#include "open_test_rules.h"
#include "png_writer.h"
#include "report_capture.h"
#include "staged_screen.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"
#include "tiny_world.h"

#include "competitions/actual_comp.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_person.h"
#include "database/persons/contract.h"
#include "database/persons/contract_offer.h"
#include "database/persons/human_non_player.h"
#include "foundation/cash.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/screen_factory.h"
#include "game/widget_classes.h"
#include "game_panels/buttons/cash_selection_list.h"
#include "game_screens/contract_offer_screen.h"
#include "game_screens/contract_offer_texts.h"
#include "game_screens/global_screen.h"
#include "game_screens/person_actions.h"
#include "widgets/scrolling_box.h"
#include "managers/client_records/client_human.h"
#include "kernel/kernel.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "screen_framework/resources.h"
#include "screen_framework/screen_server.h"
#include "screen_framework/screen_settings.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/widget_xml_parser.h"
#include "tools/headless/headless_game.h"
#include "widgets/dialog.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"
#include "widgets/text.h"

#include "game_screen_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using FORM = CONTRACT_OFFER_SCREEN;

// Gives the ids of a popup's items in menu order. A SELECTION_LIST is not the popup itself, so its
// inner one is asked. A null widget, or one of another type, gives an empty vector, so a
// comparison with the expected ids fails instead of crashing.
std::vector<uint32_t> item_ids(WIDGET *widget)
{
    std::vector<uint32_t> ids;
    POPUP_BUTTON *popup = dynamic_cast<POPUP_BUTTON *>(widget);
    if (auto *list = dynamic_cast<SELECTION_LIST *>(widget))
        popup = list->get_popup();
    MENU_ITEM_REF source;
    if (popup)
        popup->get_menu_source(source);
    // The source is tested in the loop condition, so a widget without a menu never reaches
    // count_items.
    for (int32_t i = 0; source && i < source->count_items(); ++i)
        ids.push_back(source->get_item(i)->get_id());
    return ids;
}

// Null counts as not shown, so a false result covers both a widget that is absent and one that is
// hidden.
bool shown(WIDGET *widget)
{
    return widget && widget->is_shown();
}

// Looks exactly two levels below the root, in the child containers of each layer, and returns the
// first shown T in child order. A hidden T is passed over, and one nested deeper is not found.
template <class T> T *find_on_top(CONTAINER &root)
{
    for (int32_t i = 0; i < root.count_children(); ++i)
        if (auto *layer = dynamic_cast<CONTAINER *>(root.get_child(i)))
            for (int32_t k = 0; k < layer->count_children(); ++k)
                if (auto *found = dynamic_cast<T *>(layer->get_child(k)); found && found->is_shown())
                    return found;
    return nullptr;
}

// One managed game serves the whole suite, so what a test does to it, such as committed talks or a
// day's step, is still there for the next one. The two tests that commit talks therefore use
// players of their own, 0 and 2, while the form tests share player 1.
class ContractOfferScreen : public testing::Test
{
protected:
    // Runs once, before the first test. The team is chosen through a_side, handed over as a
    // function because it reads the game's database.
    static void SetUpTestSuite()
    {
        made = make_tiny_managed_game(world, driver, side, a_side);
        // The tiny world's clubs are amateurs, which pay no wages: Ann's club turns
        // professional, so that the board has limits to offer.
        if (made)
            side->get_club()->set_status(1);
        // The day is stepped after the status change, so the game runs with the club already
        // professional. If the game was not made, the short circuit keeps the null or unfinished
        // driver from being used, and made stays false.
        made = made && driver->continue_days(1);
    }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works on a game
        // that was not made.
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
        // Players 0 and 1 are used without a further check. The test that needs player 2 asserts
        // the larger count itself.
        ASSERT_GE(side->get_players().get_count(), 2);
    }

    // The first active competition in table order, or null. With null the loop of a_side does not
    // start, and it returns null too.
    static ACTUAL_COMP *running_comp()
    {
        const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
        for (int32_t i = 0; i < comps->get_count(); ++i)
            if (auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i)); comp && comp->is_active(true))
                return comp;
        return nullptr;
    }
    // The first team with the most players among the clubs of the running competition.
    static TEAM *a_side()
    {
        ACTUAL_COMP *running = running_comp();
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        TEAM *best = nullptr;
        for (int32_t i = 0; running && i < teams->get_count(); ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            // Only a club's first team passes. The nation counts only when the competition has
            // one; without it, teams of every nation are let through.
            if (!team || team->is_national() || !team->get_club() || team->get_club()->get_first_team() != team ||
                (running->get_nation() && team->get_nation() != running->get_nation()))
                continue;
            // The division is set before can_take_team judges the team. Each team past the filter
            // above keeps it, not only the one returned.
            team->set_division(running);
            // The comparison is strict, so the earlier team wins a tie: with 18, 20 and 20 players
            // the second is returned.
            if (ADD_MANAGER_EDIT_SESSION::can_take_team(team) &&
                (!best || team->get_players().get_count() > best->get_players().get_count()))
                best = team;
        }
        return best;
    }
    // The index is not checked here; callers rely on the player counts asserted beforehand.
    static PLAYER *player(int32_t i) { return side->get_players().get(i).get(); }

    // The window, with the game's screen server answering it.
    struct WINDOW : GAME_SCREEN_WINDOW
    {
        WINDOW() : GAME_SCREEN_WINDOW(true) {}
        // Goes from the window's first screen to a new form and returns it only if it became the
        // current screen, else null. A test that moves to another screen and opens again must
        // store that screen in first, as the way to the form starts there.
        FORM *open(PERSON *person)
        {
            auto *form = new FORM(side, person, 0);
            first->goto_screen(form);
            settle();
            return SCREEN::get_current_screen() == form ? form : nullptr;
        }
    };

    // Static because SetUpTestSuite and TearDownTestSuite are static and run outside any test
    // object.
    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static TEAM *side;
};

std::unique_ptr<TINY_WORLD> ContractOfferScreen::world;
std::unique_ptr<HEADLESS_GAME> ContractOfferScreen::driver;
bool ContractOfferScreen::made = false;
TEAM *ContractOfferScreen::side = nullptr;

// The hot spot of the requirement text whose click sets the wage, and the amount it sets.
const HOT_SPOT *wage_link(TEXT &text, int32_t &amount)
{
    // Stops at the first spot whose click carries the wage action. The amount is written only on a
    // hit, so the caller's starting value survives when null is returned.
    for (int32_t i = 0; i < text.get_text().count_hot_spots(); ++i) {
        const HOT_SPOT *spot = text.get_text().get_hot_spot(i);
        // The click is a property list nested inside the spot's own properties; both the action
        // and the amount are read from that inner list.
        const PROPERTY_LIST &click = spot->properties.get_value(0x636C6B65u).get_property_list(); // 'clke'
        if (click.get_value(WIDGET::action_key).get_unsigned_long() == FORM::wage_link_action) {
            amount = click.get_value(contract_offer_links::value_key).get_long();
            return spot;
        }
    }
    return nullptr;
}

// Follows one offer through three places: the form's own state, the committed edit session, and
// the player's list of contract offers. Each stage needs the one before it, so the pointers are
// checked with ASSERT.
TEST_F(ContractOfferScreen, AnOfferMadeOnTheFormReachesThePlayerAfterTheDaysStep)
{
    WINDOW window;
    ASSERT_NE(window.server, nullptr);
    PLAYER *him = player(0);
    // "Offer New Contract" in his link's menu, on a screen of the game.
    auto *menu_screen = new GLOBAL_SCREEN(0);
    window.first->goto_screen(menu_screen);
    window.settle();
    ASSERT_EQ(SCREEN::get_current_screen(), menu_screen);
    CLIENT_HUMAN own;
    // The client record names the manager by table index but the team by pointer.
    own.person = side->get_manager()->get_index();
    own.club_team = side;
    PERSON_ACTIONS actions;
    // The target has to be set before the action is handled, since the action itself names neither
    // the player nor the manager.
    actions.set_target(him, &own, menu_screen);
    EVENT chosen(ACTION_EVENT::action_type, 0);
    ASSERT_TRUE(actions.handle_action(0x6F66636Eu, chosen)); // 'ofcn'
    window.settle();
    // The action makes this form, not the test, so it is taken from the current screen after the
    // window has settled.
    auto *form = dynamic_cast<FORM *>(SCREEN::get_current_screen());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->get_team(), side);
    ASSERT_EQ(form->get_form_state(), SIMPLE_FORM_SCREEN::form_ready) << "the game answered the opening request";
    EXPECT_EQ(form->get_block().person, him);
    // A new offer starts equal to the demands. This is the base against which later edits count as
    // changes.
    EXPECT_TRUE(form->get_offer().compare(form->get_demands()));
    EXPECT_TRUE(write_png(window.offscreen.temp.path / "contract_offer.png", *window.offscreen.window));
    // The extra copy is for looking at by hand; its result is not checked, so a failed write there
    // does not fail the test.
    if (const char *keep = std::getenv("BW4_KEEP_PNG"))
        write_png(std::string(keep) + "/contract_offer.png", *window.offscreen.window);
    // His advice runs longer than its box, which scrolls it.
    auto *advice = dynamic_cast<SCROLLING_BOX *>(form->find_child(code("bwms")));
    ASSERT_NE(advice, nullptr);
    const WIDGET *lines = advice->find_child(CONTRACT_OFFER_SCREEN::advice_id);
    const WIDGET *bar = advice->find_child(SCROLLING_BOX::vertical_bar_id);
    ASSERT_TRUE(lines && bar);
    // The text being taller than its box is the condition for the bar, so it is checked first;
    // otherwise a shown bar would prove little.
    EXPECT_GT(lines->get_height(), advice->get_height());
    EXPECT_TRUE(bar->is_shown());

    // The demanded wage, or the board's limit, is a link in the requirement text.
    auto *requirement = dynamic_cast<TEXT *>(form->find_widget(FORM::requirement_id));
    ASSERT_NE(requirement, nullptr);
    // A demand more than twice what the board allows is not named: the board's limit is.
    int32_t linked = -1;
    const HOT_SPOT *spot = wage_link(*requirement, linked);
    ASSERT_NE(spot, nullptr);
    const int32_t asked = form->get_block().expected_wage;
    // With a demand of 500 and a link of 200, 500 is more than 400 and the limit may stand in for
    // the demand. With a link of 300, 500 is not more than 600, so the link would have to name 500
    // itself.
    EXPECT_TRUE(linked == asked || asked > 2 * linked) << linked << " against his " << asked;

    // The wage list moved away, a click on the link brings it back.
    ACTION_EVENT lower(FORM::wage_action);
    // The form opens on the demanded wage, so without this zero the later check could pass
    // although the click did nothing.
    lower.set_value(POPUP_BUTTON::selected_key, TYPED_VALUE::construct_long(0));
    form->handle_action(FORM::wage_action, lower);
    ASSERT_EQ(form->get_offer().wage, 0);
    const RECTANGLE place = requirement->get_rectangle();
    // The spot's rectangle is relative to the text, so the text's origin is added, and half the
    // size aims at the middle. A text at 100 with a spot at 20, 40 wide, is clicked at 140.
    window.offscreen.click_at(place.left + spot->rectangle.left + spot->rectangle.width / 2,
                              place.top + spot->rectangle.top + spot->rectangle.height / 2);
    window.settle();
    // The board's limit holds the wage the link sets.
    const int32_t expected = std::min(linked, form->get_wage_maximum());
    // Zero is the wage set by hand above, so an expected wage of zero could not show that the
    // click worked.
    EXPECT_GT(expected, 0);
    EXPECT_EQ(form->get_offer().wage, expected);
    auto *wage_list = dynamic_cast<CASH_SELECTION_LIST *>(form->find_widget(FORM::wage_id));
    ASSERT_NE(wage_list, nullptr);
    // The list has to follow the offer as well: the click changes the wage without going through
    // the list.
    EXPECT_EQ(wage_list->get_amount(), expected);

    // Offer Contract asks first; Yes sends the offer and the talks are committed.
    WIDGET *offer_button = form->find_child(0x6F667262u); // 'ofrb'
    ASSERT_NE(offer_button, nullptr);
    const RECTANGLE button = offer_button->get_rectangle();
    window.offscreen.click_at(button.left + button.width / 2, button.top + button.height / 2);
    window.settle();
    // The question is searched from the window's root, in the layers beside the form, not among
    // the form's own children.
    auto *question = find_on_top<YES_NO_DIALOG>(*form->get_window_root());
    ASSERT_NE(question, nullptr);
    WIDGET *yes = question->find_child(DIALOG::yes_id);
    ASSERT_NE(yes, nullptr);
    const RECTANGLE answer = yes->get_rectangle();
    window.offscreen.click_at(answer.left + answer.width / 2, answer.top + answer.height / 2);
    window.settle();
    HUMAN_NON_PLAYER *ann = PERSON::as_human_non_player(side->get_manager());
    // Talks are found by manager, session type, team index and player index together. This call
    // looks among the committed sessions, where the offer must be once Yes is clicked.
    auto *committed = dynamic_cast<CONTRACT_OFFER_EDIT_SESSION *>(get_edit_session_manager()->find_committed_edit_session(
        ann, CONTRACT_OFFER_EDIT_SESSION::type, side->get_index(), him->get_index()));
    ASSERT_NE(committed, nullptr);
    EXPECT_EQ(committed->get_action(), CONTRACT_OFFER_EDIT_SESSION::offer_action);

    ASSERT_TRUE(driver->continue_days(1)) << driver->get_failure();
    const ACTUAL_PERSON *holder = PERSON::as_actual_person(him);
    ASSERT_NE(holder, nullptr);
    bool held = false;
    for (int32_t i = 0; i < holder->get_contract_offer_count(); ++i) {
        const CONTRACT_OFFER *offer = holder->get_contract_offer(i);
        // One match among the offers is enough, and offers without a contract are passed over. The
        // employer is compared with the club, not with the team that made the offer.
        held = held || (offer && offer->get_contract() && offer->get_contract()->get_employer() == side->get_club());
    }
    EXPECT_TRUE(held) << "the player holds the club's contract offer";
}

// A reply the form reads in place of the game's: the negotiation block and both states
// as the test makes them.
void answer(FORM &form, const CONTRACT_OFFER_CONTEXT &block, const CONTRACT_OFFER_STATE &state)
{
    // The form reads the block first and then two states, so the writes keep that order. The same
    // state goes in twice, which leaves the form without edits. The seek is needed because writing
    // leaves the position at the end.
    QVOS_MSG reply;
    block.write(reply, *get_database());
    state.write(reply);
    state.write(reply);
    reply.seek(0);
    form.read_data(SIMPLE_FORM_SCREEN::opened_reply, reply);
    // Reading the reply changes the form's data; the refresh brings the widgets into line before a
    // check looks at them.
    form.refresh_form();
}

std::string subtitle()
{
    TYPED_VALUE value;
    RAW_STRING text;
    // Without the property the text stays empty, so a comparison with an expected subtitle fails.
    if (SCREEN::get_current_screen_property(GLOBAL_SCREEN::subtitle_key, value))
        text.assign_value(value);
    return text_of(text);
}

bool enabled(WIDGET *widget)
{
    // As with shown, null gives false.
    return widget && widget->is_enabled();
}

bool item_disabled(FORM &form, uint32_t id)
{
    // A missing menu or item counts as disabled, so a false result also proves that the item
    // exists.
    MENU_ITEM_SOURCE *menu = form.get_actions_menu();
    const MENU_ITEM *item = menu ? menu->find_item_by_id(id, false) : nullptr;
    return !item || item->get_bool(MENU_ITEM::disabled_key);
}

TEST_F(ContractOfferScreen, TheActionsFollowTheEditsAndLeavingKeepsThem)
{
    // The fixture promises only two players. A third is used here so that his talks start unedited
    // by the other tests.
    ASSERT_GE(side->get_players().get_count(), 3);
    PLAYER *him = player(2);
    WINDOW window;
    FORM *form = window.open(him);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->get_form_state(), SIMPLE_FORM_SCREEN::form_ready);
    // Unchanged, the terms may be offered and withdrawn but not reverted.
    EXPECT_FALSE(item_disabled(*form, SIMPLE_FORM_SCREEN::offer_action));
    // Revert depends on a difference between offer and demands, and there is none yet.
    EXPECT_TRUE(item_disabled(*form, SIMPLE_FORM_SCREEN::revert_action));
    EXPECT_FALSE(item_disabled(*form, SIMPLE_FORM_SCREEN::discard_action));

    ACTION_EVENT wage(FORM::wage_action);
    wage.set_value(POPUP_BUTTON::selected_key, TYPED_VALUE::construct_long(0));
    form->handle_action(FORM::wage_action, wage);
    ACTION_EVENT terms(FORM::terms_action);
    // The terms flag travels under a key of its own, not under the selected key that the popup
    // lists use.
    terms.set_value(0x76616C75u, TYPED_VALUE::construct_long(0)); // 'valu'
    form->handle_action(FORM::terms_action, terms);
    EXPECT_EQ(form->get_offer().contract_flag, 0);
    EXPECT_FALSE(item_disabled(*form, SIMPLE_FORM_SCREEN::revert_action));
    ACTION_EVENT revert(SIMPLE_FORM_SCREEN::revert_action);
    form->handle_action(SIMPLE_FORM_SCREEN::revert_action, revert);
    // Both edits, wage and flag, are undone by the single revert, since compare is made on the
    // states as a whole.
    EXPECT_TRUE(form->get_offer().compare(form->get_demands()));
    EXPECT_TRUE(item_disabled(*form, SIMPLE_FORM_SCREEN::revert_action));

    // Leaving the form carries the edits to the talks, which the next visit resumes.
    form->handle_action(FORM::wage_action, wage);
    // The new screen is stored in first before the form is left, so that the second open starts
    // from the screen then in front.
    window.first = new STAGED_SCREEN;
    form->goto_screen(window.first);
    window.settle();
    HUMAN_NON_PLAYER *ann = PERSON::as_human_non_player(side->get_manager());
    // Looks among the sessions still open: leaving the form keeps the talks but does not commit
    // them.
    auto *talks = dynamic_cast<CONTRACT_OFFER_EDIT_SESSION *>(get_edit_session_manager()->find_edit_session(
        ann, CONTRACT_OFFER_EDIT_SESSION::type, side->get_index(), him->get_index()));
    ASSERT_NE(talks, nullptr);
    EXPECT_EQ(talks->get_current_state().wage, 0);
    FORM *again = window.open(him);
    ASSERT_NE(again, nullptr);
    // This is a new form object, so the zero can only have come from the talks. Revert being
    // enabled shows that the demands were kept apart from the edited offer.
    EXPECT_EQ(again->get_offer().wage, 0);
    EXPECT_FALSE(item_disabled(*again, SIMPLE_FORM_SCREEN::revert_action));

    // Withdrawing asks first, in the words of a first approach.
    ACTION_EVENT ask(FORM::ask_withdraw_action);
    // This action only raises the question; the talks end with the click on Yes.
    again->handle_action(FORM::ask_withdraw_action, ask);
    window.settle();
    auto *question = find_on_top<YES_NO_DIALOG>(*again->get_window_root());
    ASSERT_NE(question, nullptr);
    WIDGET *yes = question->find_child(DIALOG::yes_id);
    ASSERT_NE(yes, nullptr);
    const RECTANGLE answer = yes->get_rectangle();
    window.offscreen.click_at(answer.left + answer.width / 2, answer.top + answer.height / 2);
    window.settle();
    auto *ended = dynamic_cast<CONTRACT_OFFER_EDIT_SESSION *>(get_edit_session_manager()->find_committed_edit_session(
        ann, CONTRACT_OFFER_EDIT_SESSION::type, side->get_index(), him->get_index()));
    ASSERT_NE(ended, nullptr);
    // Withdrawn talks are found among the committed sessions just like an offer, so the action is
    // what tells the two apart.
    EXPECT_EQ(ended->get_action(), CONTRACT_OFFER_EDIT_SESSION::withdraw_action);
}

TEST_F(ContractOfferScreen, TheFormShowsWhatTheTalksAllow)
{
    WINDOW window;
    FORM *form = window.open(player(1));
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->get_form_state(), SIMPLE_FORM_SCREEN::form_ready);
    const auto widget = [form](uint32_t id) { return form->find_widget(id); };
    // Copies the block by writing it to a message and reading it back, so a case can change its
    // copy without touching the form's. The result is that of the read, which the caller asserts.
    const auto copy_block = [form](CONTRACT_OFFER_CONTEXT &block) {
        QVOS_MSG bytes;
        form->get_block().write(bytes, *get_database());
        bytes.seek(0);
        return block.read(bytes, *get_database());
    };

    // The members are plain function pointers, which only lambdas without captures convert to.
    // That is why the form and the widget lookup are passed in as arguments.
    struct CASE
    {
        const char *what;
        void (*make)(CONTRACT_OFFER_CONTEXT &, CONTRACT_OFFER_STATE &);
        void (*check)(FORM &, const std::function<WIDGET *(uint32_t)> &);
    };
    const CASE cases[] = {
        {"23: the young statuses",
         [](CONTRACT_OFFER_CONTEXT &b, CONTRACT_OFFER_STATE &) { b.age = 23; },
         [](FORM &, const std::function<WIDGET *(uint32_t)> &w) {
             // Statuses 5 and 6 are offered at 23 and gone at 24, so this case and the next pin
             // the age limit from both sides.
             EXPECT_EQ(item_ids(w(FORM::status_id)), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6}));
         }},
        {"24: none of them",
         [](CONTRACT_OFFER_CONTEXT &b, CONTRACT_OFFER_STATE &) { b.age = 24; },
         [](FORM &, const std::function<WIDGET *(uint32_t)> &w) {
             EXPECT_EQ(item_ids(w(FORM::status_id)), (std::vector<uint32_t>{1, 2, 3, 4}));
             EXPECT_EQ(subtitle(), "Contract Negotiation");
         }},
        {"16: no terms flag, no length",
         [](CONTRACT_OFFER_CONTEXT &b, CONTRACT_OFFER_STATE &) { b.age = 16; },
         [](FORM &, const std::function<WIDGET *(uint32_t)> &w) {
             EXPECT_FALSE(shown(w(FORM::terms_panel_id)));
             EXPECT_FALSE(shown(w(FORM::length_panel_id)));
         }},
        {"a coach: no bonuses, no clauses, no status",
         [](CONTRACT_OFFER_CONTEXT &b, CONTRACT_OFFER_STATE &s) {
             // The job is added to the options as well, so that the state's job is among those the
             // block allows.
             b.job_options.add(2);
             s.job = 2;
         },
         [](FORM &, const std::function<WIDGET *(uint32_t)> &w) {
             EXPECT_FALSE(shown(w(FORM::bonus_box_id)));
             EXPECT_FALSE(shown(w(FORM::clause_box_id)));
             // The status list is checked for being disabled, whereas the bonus and clause boxes
             // are hidden.
             EXPECT_FALSE(enabled(w(FORM::status_id)));
         }},
        {"a goalkeeper: the clean-sheet bonus",
         [](CONTRACT_OFFER_CONTEXT &b, CONTRACT_OFFER_STATE &s) {
             b.positions = 1;
             // Set again because the coach's case before it left the form with job 2.
             s.job = 1;
         },
         [](FORM &, const std::function<WIDGET *(uint32_t)> &w) {
             EXPECT_TRUE(shown(w(FORM::bonus_box_id)));
             EXPECT_TRUE(shown(w(FORM::clean_panel_id)));
             EXPECT_FALSE(shown(w(FORM::goal_panel_id)));
             EXPECT_FALSE(shown(w(FORM::assist_panel_id)));
             EXPECT_TRUE(enabled(w(FORM::status_id)));
         }},
        {"an outfield player: goal and assist bonuses",
         [](CONTRACT_OFFER_CONTEXT &b, CONTRACT_OFFER_STATE &s) {
             b.positions = 0x10;
             s.job = 1;
         },
         [](FORM &, const std::function<WIDGET *(uint32_t)> &w) {
             EXPECT_FALSE(shown(w(FORM::clean_panel_id)));
             EXPECT_TRUE(shown(w(FORM::goal_panel_id)));
             EXPECT_TRUE(shown(w(FORM::assist_panel_id)));
         }},
        {"a held clause type: its add item disabled",
         [](CONTRACT_OFFER_CONTEXT &, CONTRACT_OFFER_STATE &s) {
             s.job = 1;
             // The copied state may already hold clauses; clearing them first makes the row count
             // of exactly one certain.
             s.clauses.clear(false, false);
             s.clauses.add({clause_kinds::yearly_wage_rise, 10});
         },
         [](FORM &f, const std::function<WIDGET *(uint32_t)> &w) {
             auto *add = dynamic_cast<POPUP_BUTTON *>(w(FORM::add_clause_id));
             ASSERT_NE(add, nullptr);
             MENU_ITEM_REF items;
             add->get_menu_source(items);
             ASSERT_TRUE(items);
             const MENU_ITEM *rise = items->find_item_by_id(clause_kinds::yearly_wage_rise, false);
             const MENU_ITEM *promotion = items->find_item_by_id(clause_kinds::promotion_wage_rise, false);
             ASSERT_NE(rise, nullptr);
             ASSERT_NE(promotion, nullptr);
             EXPECT_TRUE(rise->get_bool(MENU_ITEM::disabled_key));
             // Only the kind already held is blocked; another kind can still be added.
             EXPECT_FALSE(promotion->get_bool(MENU_ITEM::disabled_key));
             auto *table = dynamic_cast<TABLE *>(w(FORM::clause_table_id));
             ASSERT_NE(table, nullptr);
             EXPECT_EQ(table->count_data_rows(), 1);
             EXPECT_FALSE(enabled(w(FORM::remove_clause_id))) << "no row selected";
         }},
        {"a league contract: no fee, no terms flag, the league's maximum",
         [](CONTRACT_OFFER_CONTEXT &b, CONTRACT_OFFER_STATE &s) {
             s.kind = 5;
             s.squad_status = 4;
             s.wage = 8000;
             b.age = 25;
             // The two maximums tell which entry is used. The wage of 8000 would stand under the
             // 9000 for squad status 4, so a result of 2000 shows that entry 1 rules a league
             // contract whatever the status.
             b.maximum_wages[1] = 2000;
             b.maximum_wages[4] = 9000;
         },
         [](FORM &f, const std::function<WIDGET *(uint32_t)> &w) {
             EXPECT_FALSE(shown(w(FORM::fee_panel_id)));
             EXPECT_FALSE(shown(w(FORM::terms_panel_id)));
             EXPECT_EQ(f.get_offer().wage, 2000);
             EXPECT_EQ(subtitle(), "Offer New Contract") << "his own club's league contract";
         }},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        CONTRACT_OFFER_CONTEXT block;
        // The block and the demands are copied from the form, which by then holds the previous
        // case's answer. Only kind, age and positions are reset below; other fields carry over, so
        // a case that depends on one must set it itself.
        ASSERT_TRUE(copy_block(block));
        CONTRACT_OFFER_STATE state;
        state.copy(form->get_demands());
        state.kind = 0;
        // These defaults come before make, so that a case can override them.
        block.age = 26;
        block.positions = 0x10;
        c.make(block, state);
        answer(*form, block, state);
        c.check(*form, widget);
    }
}

TEST_F(ContractOfferScreen, EditsFollowTheLimitsAndKeepTheNationsReleaseClause)
{
    WINDOW window;
    FORM *form = window.open(player(1));
    ASSERT_NE(form, nullptr);
    CONTRACT_OFFER_CONTEXT block;
    QVOS_MSG bytes;
    form->get_block().write(bytes, *get_database());
    bytes.seek(0);
    ASSERT_TRUE(block.read(bytes, *get_database()));
    // The wage of 3000 fits under the 5000 for status 2 but not under the 1000 for status 4, so
    // the change of status alone must bring it down to 1000.
    block.maximum_wages[2] = 5000;
    block.maximum_wages[4] = 1000;
    // This flag is what holds the minimum fee release clause in place when its removal is tried
    // below.
    block.release_clause_required = 1;
    block.age = 26;
    CONTRACT_OFFER_STATE state;
    state.copy(form->get_demands());
    state.kind = 0;
    state.job = 1;
    state.squad_status = 2;
    state.wage = 3000;
    state.clauses.clear(false, false);
    state.clauses.add({clause_kinds::minimum_fee_release, 250000});
    answer(*form, block, state);
    // The wage must have come through the reply uncut, or the drop to 1000 below would not be the
    // status's doing.
    ASSERT_EQ(form->get_offer().wage, 3000);

    // A lower status with a smaller maximum lowers the wage at once.
    ACTION_EVENT backup(FORM::status_action);
    backup.set_value(POPUP_BUTTON::selected_key, TYPED_VALUE::construct_long(4));
    form->handle_action(FORM::status_action, backup);
    EXPECT_EQ(form->get_offer().squad_status, 4);
    EXPECT_EQ(form->get_offer().wage, 1000);

    // The nation's release clause stays, with the reason.
    auto *table = dynamic_cast<TABLE *>(form->find_widget(FORM::clause_table_id));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->count_data_rows(), 1);
    // The row is selected first and the row action sent after it, as the form enables the remove
    // button from the table's selection when it handles that action.
    table->toggle_row_selection(table->get_row(0), false, true, true);
    ACTION_EVENT row(FORM::clause_row_action);
    form->handle_action(FORM::clause_row_action, row);
    // The button is enabled for this clause too; the refusal comes only when the removal is
    // handled.
    EXPECT_TRUE(enabled(form->find_widget(FORM::remove_clause_id)));
    ACTION_EVENT remove(FORM::remove_clause_action);
    form->handle_action(FORM::remove_clause_action, remove);
    window.settle();
    EXPECT_NE(find_on_top<OK_DIALOG>(*form->get_window_root()), nullptr);
    ASSERT_EQ(form->get_offer().clauses.get_count(), 1);
    EXPECT_EQ(form->get_offer().clauses.get(0).kind, clause_kinds::minimum_fee_release);

    // An added clause takes its type's default, and its value list sets it.
    ACTION_EVENT add(FORM::add_clause_action);
    add.set_value(MENU_ITEM::id_key, TYPED_VALUE::construct_unsigned_long(clause_kinds::relegation_wage_drop));
    form->handle_action(FORM::add_clause_action, add);
    // The new clause goes to the end, behind the release clause, so it has index 1 in the checks
    // that follow.
    ASSERT_EQ(form->get_offer().clauses.get_count(), 2);
    EXPECT_EQ(form->get_offer().clauses.get(1).value, 5);
    ACTION_EVENT value(FORM::clause_value_action);
    // This key carries the index of the clause whose value changes, and the selected key carries
    // the new value.
    value.set_value(0x696E6631u, TYPED_VALUE::construct_long(1)); // 'inf1'
    value.set_value(POPUP_BUTTON::selected_key, TYPED_VALUE::construct_long(15));
    EXPECT_TRUE(form->handle_action(FORM::clause_value_action, value));
    EXPECT_EQ(form->get_offer().clauses.get(1).value, 15);
    // The same event is used again with only the index changed. Two clauses have indexes 0 and 1,
    // so 2 is one past the end and the action is reported as not handled.
    value.set_value(0x696E6631u, TYPED_VALUE::construct_long(2));
    EXPECT_FALSE(form->handle_action(FORM::clause_value_action, value)) << "no such clause";
}

} // namespace

// A cut opening reply leaves the form waiting, with a warning, and shows no half-read state.
TEST_F(ContractOfferScreen, ACutOpeningReplyLeavesTheFormWaiting)
{
    // The form is never opened in a window; the replies are handed straight to read_data, so no
    // answer from the game can come between.
    FORM form(side, player(0), 0);
    QVOS_MSG full;
    CONTRACT_OFFER_CONTEXT block;
    CONTRACT_OFFER_STATE state;
    block.write(full, *get_database());
    state.write(full);
    state.write(full);
    const BYTES whole = body_of(full);
    // The cuts leave nothing, stop within the first few bytes, and drop only the last byte. The
    // last one shows that a reply complete up to the end of its second state is still refused.
    for (const size_t kept : {size_t(0), size_t(3), whole.size() - 1}) {
        // Cleared in each round, so that the single warning counted belongs to this cut.
        clear_captured_reports();
        QVOS_MSG cut;
        fill_message(cut, BYTES(whole.begin(), whole.begin() + kept));
        form.read_data(SIMPLE_FORM_SCREEN::opened_reply, cut);
        EXPECT_NE(form.get_form_state(), SIMPLE_FORM_SCREEN::form_ready) << kept;
        EXPECT_EQ(count_captured_reports("The form's data arrived incomplete."), 1) << kept;
    }
    // The same form then takes the whole reply. This shows that the refusals came from the cuts
    // and not from the block, and that an earlier failure does not stop a later good read.
    full.seek(0);
    form.read_data(SIMPLE_FORM_SCREEN::opened_reply, full);
    EXPECT_EQ(form.get_form_state(), SIMPLE_FORM_SCREEN::form_ready);
}
