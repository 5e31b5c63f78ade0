// The transfer offer form in a window on SDL's offscreen driver, over a game the headless
// driver made of the tiny world with Ann Lee at a club's first team: the person actions
// open it for another club's player, a fee is chosen on the fee list, "Make Offer" and the
// reason dialog's Yes send it, and after the day's step the transfer manager holds the
// offer. Then the form's controls, from opening replies the test makes.
#include "club_side.h"
#include "offscreen_window.h"
#include "png_writer.h"
#include "report_capture.h"
#include "staged_screen.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"
#include "tiny_world.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/player.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_panels/buttons/cash_selection_list.h"
#include "game_panels/dialogs/transfer_reason_dialog.h"
#include "game_screens/global_screen.h"
#include "game_screens/person_actions.h"
#include "game_screens/transfer_offer_screen.h"
#include "managers/client_records/client_human.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer.h"
#include "news/kinds/transfer_offer_answer_news.h"
#include "news/kinds/transfer_offer_news.h"
#include "screen_framework/screen_settings.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/container.h"
#include "widgets/dialog.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"

#include "game_screen_window.h"
#include "game_screens/global_screen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace {

using FORM = TRANSFER_OFFER_SCREEN;
namespace ids = transfer_offer_ids;
namespace acts = transfer_offer_actions;

// Looks exactly two levels down: the root's children are treated as layers, and the first shown
// child of type T in a layer is returned. A hidden match is passed over, and null means that no
// such child is up. A null T test and a later, wider T on the same root can therefore tell two
// kinds of dialog apart.
template <class T> T *find_on_top(CONTAINER &root)
{
    for (int32_t i = 0; i < root.count_children(); ++i)
        if (auto *layer = dynamic_cast<CONTAINER *>(root.get_child(i)))
            for (int32_t k = 0; k < layer->count_children(); ++k)
                if (auto *found = dynamic_cast<T *>(layer->get_child(k)); found && found->is_shown())
                    return found;
    return nullptr;
}

// Reads the subtitle from whichever screen is current, not from a given form, so the form under
// test must already be the current screen. If the property is not there, the text stays as it was
// built.
std::string subtitle()
{
    TYPED_VALUE value;
    RAW_STRING text;
    if (SCREEN::get_current_screen_property(GLOBAL_SCREEN::subtitle_key, value))
        text.assign_value(value);
    return text_of(text);
}

// The item belongs to the form's menu, so callers look it up afresh for each question instead of
// keeping the pointer over a change to the form. Null stands for no menu as well as for no such
// item.
const MENU_ITEM *action_item(FORM &form, uint32_t id)
{
    MENU_ITEM_SOURCE *menu = form.get_actions_menu();
    return menu ? menu->find_item_by_id(id, false) : nullptr;
}

std::string item_label(FORM &form, uint32_t id)
{
    const MENU_ITEM *item = action_item(form, id);
    RAW_STRING text;
    if (item)
        text.assign_value(item->get_value(WIDGET::text_key));
    return text_of(text);
}

// A missing item reads as 0, so a check against a decision such as 6, 5, 2 or -2 also proves that
// the item is in the menu.
int32_t item_decision(FORM &form, uint32_t id)
{
    const MENU_ITEM *item = action_item(form, id);
    return item ? int32_t(item->get_value(FORM::decision_key).get_long()) : 0;
}

// A missing item counts as disabled. A false result therefore proves both that the item exists and
// that it can be chosen, while a true result covers either case.
bool item_disabled(FORM &form, uint32_t id)
{
    const MENU_ITEM *item = action_item(form, id);
    return !item || item->get_bool(MENU_ITEM::disabled_key);
}

// The Actions item chosen, as its menu sends it.
void choose_item(FORM &form, uint32_t id)
{
    // The fatal assertion leaves only this helper, which has to return void for it. The calling
    // test runs on, so callers check the effect of the choice themselves.
    const MENU_ITEM *item = action_item(form, id);
    ASSERT_NE(item, nullptr);
    ACTION_EVENT chosen(acts::decide);
    // The item's decision is one of its properties, the one item_decision reads. Without this line
    // the form would get the bare action with no decision attached.
    chosen.add_properties(*item);
    form.handle_action(acts::decide, chosen);
}

// Null gives false, so a widget id the form does not have reads the same as a hidden widget.
bool shown(WIDGET *widget)
{
    return widget && widget->is_shown();
}

bool enabled(WIDGET *widget)
{
    return widget && widget->is_enabled();
}

// One game serves the whole suite: the world, the driver and the side are static, and what a test
// changes in the database or sends to the managers stays for the tests after it. Windows and forms
// are made afresh inside each test.
class TransferOfferScreen : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // a_side is handed over as the function that picks the team. The side is used on success
        // only, which is why the club's status is set under the check.
        made = make_tiny_managed_game(world, driver, side, a_side);
        if (made)
            side->get_club()->set_status(1);
        // The short circuit keeps a failed set-up from stepping a game that was not made. The
        // outcome ends up in the flag, and SetUp turns it into a failure of each test, with the
        // driver's own text.
        made = made && driver->continue_days(1);
    }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        // This must come first, because other_side below reads through the side. A fatal failure
        // in SetUp makes googletest skip the test body, so the tests can rely on a made game and a
        // second club.
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
        ASSERT_NE(other_side(), nullptr);
    }
    // Picks the team Ann gets: among the clubs' first teams that a new manager can take, the one
    // with the most players. On a tie the earlier record stays, as the comparison is strict. With
    // no running competition the loop does not start and the result is null.
    static TEAM *a_side()
    {
        ACTUAL_COMP *running = running_competition();
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        TEAM *best = nullptr;
        for (int32_t i = 0; running && i < teams->get_count(); ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            // The nation is compared only if the competition has one; otherwise first teams of
            // every nation go on to the next step.
            if (!team || team->is_national() || !team->get_club() ||
                team->get_club()->get_first_team() != team ||
                (running->get_nation() && team->get_nation() != running->get_nation()))
                continue;
            // This changes the database for each team that gets this far, not just for the one
            // picked, and it happens before can_take_team is asked about the team.
            team->set_division(running);
            if (ADD_MANAGER_EDIT_SESSION::can_take_team(team) &&
                (!best || team->get_players().get_count() > best->get_players().get_count()))
                best = team;
        }
        return best;
    }
    // Finds the first team in table order that belongs to another club. It asks for more than one
    // player because the tests take the players at index 0 and index 1. Every call searches again,
    // and the test bodies use the result unchecked, relying on the check in SetUp.
    static TEAM *other_side()
    {
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count(); ++i)
            if (auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
                team && team->get_club() != side->get_club() && !team->is_national() &&
                team->get_kind() == TEAM_BASE::first_team && team->get_players().get_count() > 1)
                return team;
        return nullptr;
    }
    static HUMAN_NON_PLAYER *ann() { return PERSON::as_human_non_player(side->get_manager()); }

    // Adds two ways to bring up a form: open leaves it on the game side's own answer, while
    // open_with replaces that answer with one the test wrote. Both return null if the form is not
    // the current screen afterwards, so a test can assert on the result.
    struct WINDOW : GAME_SCREEN_WINDOW
    {
        WINDOW() : GAME_SCREEN_WINDOW(true) {}
        // The form made current on an opening reply the test writes, whatever the game
        // side answered before it.
        FORM *open_with(FORM *form, const TRANSFER_OFFER_CONTEXT &info, const TRANSFER_OFFER_STATE &terms,
                        const TRANSFER_OFFER_STATE &original, const TRANSFER_OFFER_STATE &current)
        {
            // The form is shown and settled first so that the game side's answer is already in.
            // The written reply then comes last and is the one that stands; the other way round,
            // the real answer could replace it.
            first->goto_screen(form);
            settle();
            QVOS_MSG reply;
            // The form reads the parts back in the order they are written: facts, terms, original,
            // current. The last three have the same type, so swapping two of them would still
            // compile and would quietly give the form the wrong state.
            info.write(reply);
            terms.write(reply);
            original.write(reply);
            current.write(reply);
            // Writing leaves the message at its end, so it is wound back for the form to read from
            // the facts onwards.
            reply.seek(0);
            form->read_data(SIMPLE_FORM_SCREEN::opened_reply, reply);
            settle();
            if (SCREEN::get_current_screen() != form)
                return nullptr;
            // The controls and the Actions items are brought in line with the reply just read
            // before a test looks at them.
            form->refresh_form();
            return form;
        }
        FORM *open(TEAM_BASE *team, PERSON *person, uint8_t mode = 0)
        {
            auto *form = new FORM(team, person, mode);
            first->goto_screen(form);
            settle();
            return SCREEN::get_current_screen() == form ? form : nullptr;
        }
    };

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    // True only when the game was made and its first day also went through.
    static bool made;
    // Not owned here: it points at a record of the game's database and is of use only until the
    // suite is torn down.
    static TEAM *side;
};

std::unique_ptr<TINY_WORLD> TransferOfferScreen::world;
std::unique_ptr<HEADLESS_GAME> TransferOfferScreen::driver;
bool TransferOfferScreen::made = false;
TEAM *TransferOfferScreen::side = nullptr;

// Takes the whole path of an offer: person actions, form, draft, reason dialog, commit, the day's
// step and at last the transfer manager. The offer stays in the shared game afterwards; it is for
// the player at index 0, while the other tests bid for the one at index 1.
TEST_F(TransferOfferScreen, AnOfferMadeOnTheFormReachesTheTransferManager)
{
    WINDOW window;
    ASSERT_NE(window.server, nullptr);
    PLAYER *wanted = other_side()->get_players().get(0).get();
    auto *menu_screen = new GLOBAL_SCREEN(0);
    window.first->goto_screen(menu_screen);
    window.settle();
    // The actions need to know whose they are. The record names Ann by her index but her team by
    // pointer, so the two fields are filled in different ways.
    CLIENT_HUMAN own;
    own.person = side->get_manager()->get_index();
    own.club_team = side;
    PERSON_ACTIONS actions;
    actions.set_target(wanted, &own, menu_screen);
    EVENT chosen(ACTION_EVENT::action_type, 0);
    // The bidding team travels in the event as a pointer. It is Ann's own side, which makes the
    // opened form a buyer's form, as the is_seller check below confirms.
    chosen.set_value(0x7465616Du, TYPED_VALUE::construct_pointer(side)); // 'team'
    ASSERT_TRUE(actions.handle_action(0x61707462u, chosen));             // 'aptb'
    window.settle();
    auto *form = dynamic_cast<FORM *>(SCREEN::get_current_screen());
    ASSERT_NE(form, nullptr);
    // The form is current before it is ready: the ready state comes with the game's answer to the
    // opening request. The checks below read what that answer brought, so the test stops here
    // without it.
    ASSERT_EQ(form->get_form_state(), SIMPLE_FORM_SCREEN::form_ready)
        << "the game answered the opening request";
    EXPECT_FALSE(form->is_seller());
    RAW_STRING surname;
    wanted->get_text(surname, "surname");
    EXPECT_EQ(subtitle(), "Submit offer for " + text_of(surname));
    EXPECT_EQ(item_label(*form, SIMPLE_FORM_SCREEN::offer_action), "Make Offer");
    EXPECT_EQ(item_decision(*form, SIMPLE_FORM_SCREEN::offer_action), TRANSFER_OFFER_STATE::make_action);
    EXPECT_EQ(item_label(*form, SIMPLE_FORM_SCREEN::discard_action), "Cancel Offer");

    // A bid between two clubs of a league is no exchange-only deal, and the facts name no
    // earlier move of the player.
    EXPECT_FALSE(form->is_exchange_only());
    EXPECT_TRUE(shown(form->find_widget(ids::fee_row)));
    // If a note has no text property, the string stays without that phrase and the check passes.
    // Each note is looked at separately, and the failure message prints the one that matched.
    if (auto *notes = dynamic_cast<CONTAINER *>(form->find_widget(ids::notes)))
        for (int32_t i = 0; i < notes->count_children(); ++i) {
            TYPED_VALUE text;
            RAW_STRING note;
            if (notes->get_child(i)->get_property(WIDGET::text_key, text))
                note.assign_value(text);
            EXPECT_EQ(text_of(note).find("cannot be transferred twice"), std::string::npos) << text_of(note);
        }

    // The fee from the fee list.
    auto *fee = dynamic_cast<CASH_SELECTION_LIST *>(form->find_widget(ids::fee_amount));
    ASSERT_NE(fee, nullptr);
    // The amount is set on the widget rather than in the offer, so the next check proves that the
    // list passes its value on to the form's offer.
    fee->set_value(250000, false);
    window.settle();
    EXPECT_EQ(form->get_offer().fee, 250000);
    EXPECT_TRUE(write_png(window.offscreen.temp.path / "transfer_offer.png", *window.offscreen.window));
    // With the variable set to a directory, the pictures are also kept there; without it, only the
    // copy in the window's own temporary folder is written.
    if (const char *keep = std::getenv("BW4_KEEP_PNG"))
        write_png(std::string(keep) + "/transfer_offer.png", *window.offscreen.window);

    // "Make Offer", then Yes in the reason dialog.
    choose_item(*form, SIMPLE_FORM_SCREEN::offer_action);
    // The dialog has to be up and laid out before it is searched for and its button's place is
    // read.
    window.settle();
    auto *dialog = find_on_top<TRANSFER_REASON_DIALOG>(*form->get_window_root());
    ASSERT_NE(dialog, nullptr);
    if (const char *keep = std::getenv("BW4_KEEP_PNG"))
        write_png(std::string(keep) + "/transfer_offer_reason.png", *window.offscreen.window);
    WIDGET *yes = dialog->find_child(DIALOG::yes_id);
    ASSERT_NE(yes, nullptr);
    const RECTANGLE place = yes->get_rectangle();
    // Clicks the middle of the button: with a left edge of 100 and a width of 60 the click lands
    // at 130. A real click runs the dialog's own handling, which calling the form directly would
    // leave out.
    window.offscreen.click_at(place.left + place.width / 2, place.top + place.height / 2);
    window.settle();
    // An open draft is found by its owner, its type, the bidding team and the player. Finding none
    // shows that Yes closed the draft; that the offer was really sent is shown by the transfer
    // manager after the next day.
    EXPECT_EQ(get_edit_session_manager()->find_edit_session(ann(), TRANSFER_OFFER_EDIT_SESSION::type,
                                                            side->get_index(), wanted->get_index()),
              nullptr)
        << "the draft was committed";

    // The offer is looked up only after a day has been stepped, and the fee must still be the
    // 250,000 chosen on the list.
    ASSERT_TRUE(driver->continue_days(1)) << driver->get_failure();
    const TRANSFER_OFFER *offer = get_transfer_manager()->find_offer(wanted, side);
    ASSERT_NE(offer, nullptr) << "the transfer manager holds his offer";
    EXPECT_EQ(offer->get_fee(), 250000);
}

// The facts of a bid by Ann's side for another club's player, as the game side would send
// them.
void bid_facts(TRANSFER_OFFER_CONTEXT &info, TEAM_BASE *bidder, PERSON *player)
{
    // The team is the bidder in both directions. In the seller's case this is the other club and
    // the player is one of Ann's, so the contract club is read from the player and not from the
    // side.
    info.team = bidder;
    info.person = player;
    info.rule_owner = player->get_contract_club();
    info.rule_value = 400000;
    for (uint8_t &allowed : info.allowed_kinds)
        allowed = 1;
    info.loan_lengths = 7;
    // Turns on all three date options. The cases use 2 as a start and then choose 1, so both have
    // to be allowed.
    info.date_options = 1 | 2 | 4;
    // The loan case offers 5,000 against this limit of 2,000, while the fees in the cases, 700,000
    // at most, stay below the board's maximum of 1,000,000.
    info.wage_limit = 2000;
    info.board_maximum = 1000000;
    info.remaining_budget = 2000000;
    info.rule_bytes[2] = 1;
}

// Runs a table of cases, each in a window of its own: the common facts are filled in, the case
// changes what it is about, the form is opened on the result and the case's check works the
// controls.
TEST_F(TransferOfferScreen, TheControlsFollowTheDealAndWhoseSideHeIsOn)
{
    PLAYER *theirs = other_side()->get_players().get(1).get();
    PLAYER *ours = side->get_players().get(0).get();
    // Sends a control's action straight to the form, with the choice under the popup button's key.
    // Toggles are sent 0, the date its option number and the amount its new sum, all through the
    // same value.
    const auto act = [](FORM &form, uint32_t action, int32_t choice) {
        ACTION_EVENT event(action);
        event.set_value(POPUP_BUTTON::selected_key, TYPED_VALUE::construct_long(choice));
        form.handle_action(action, event);
    };
    // The make step is a plain function pointer, so its lambdas cannot capture anything and change
    // only what they are given. The check is a std::function because some of its lambdas use the
    // act helper by reference.
    struct CASE
    {
        const char *what;
        bool seller;
        void (*make)(TRANSFER_OFFER_CONTEXT &, TRANSFER_OFFER_STATE &, TRANSFER_OFFER_STATE &);
        std::function<void(FORM &, WINDOW &)> check;
    };
    const CASE cases[] = {
        {"a clause first on takes its default; off and on restores it", false,
         [](TRANSFER_OFFER_CONTEXT &, TRANSFER_OFFER_STATE &, TRANSFER_OFFER_STATE &current) {
             current.fee = 5000;
         },
         [&](FORM &form, WINDOW &) {
             TRANSFER_OFFER_STATE &offer = form.get_offer();
             const struct
             {
                 // Each row gives a toggle, a way to read its stored value and the value expected
                 // the first time it is turned on. The byte fields are cast to a signed byte
                 // first: a stored 246 has to read as -10.
                 uint32_t action;
                 int32_t (*read)(const TRANSFER_OFFER_STATE &);
                 int32_t first;
             } toggles[] = {
                 {acts::toggle_buy_back, [](const TRANSFER_OFFER_STATE &o) { return o.transfer_extra; },
                  10000},
                 {acts::toggle_promotion, [](const TRANSFER_OFFER_STATE &o) { return o.promotion_fee; },
                  10000},
                 {acts::toggle_next_sale,
                  [](const TRANSFER_OFFER_STATE &o) { return int32_t(int8_t(o.next_sale_percentage)); }, 10},
                 {acts::toggle_league_games,
                  [](const TRANSFER_OFFER_STATE &o) { return int32_t(int8_t(o.clause_counts[0])); }, 10},
                 {acts::toggle_instalments,
                  [](const TRANSFER_OFFER_STATE &o) { return int32_t(int8_t(o.instalment_months)); }, 12},
             };
             // The sign holds the on or off state and the size keeps the amount. For the next sale
             // clause the three steps give 10, -10 and 10 again, so turning a clause off does not
             // lose its number. The buy-back default is 10,000 here although the fee is only
             // 5,000.
             for (const auto &t : toggles) {
                 act(form, t.action, 0);
                 EXPECT_EQ(t.read(offer), t.first) << t.action;
                 act(form, t.action, 0);
                 EXPECT_EQ(t.read(offer), -t.first) << t.action;
                 act(form, t.action, 0);
                 EXPECT_EQ(t.read(offer), t.first) << t.action;
             }
             EXPECT_TRUE(enabled(form.find_widget(ids::buy_back_amount)));
             // Zero means the clause was never set, so the next toggle works out a default again
             // instead of flipping a sign. With the fee now 600,000 the default is the fee itself,
             // not 10,000.
             offer.transfer_extra = 0;
             offer.fee = 600000;
             act(form, acts::toggle_buy_back, 0);
             EXPECT_EQ(offer.transfer_extra, 600000) << "a fee of at least 10,000 is the default";
         }},
        {"Immediate clears and disables the loan until the transfer", false,
         [](TRANSFER_OFFER_CONTEXT &, TRANSFER_OFFER_STATE &, TRANSFER_OFFER_STATE &current) {
             current.date_option = 2;
             current.term_a = 1;
         },
         [&](FORM &form, WINDOW &) {
             // Checked before the date changes, so that the disabled state afterwards is known to
             // come from choosing Immediate. That choice also sets term_a from 1 back to 0, and a
             // hidden loan cannot stay in the offer.
             EXPECT_TRUE(enabled(form.find_widget(ids::loan_first_toggle)));
             act(form, acts::date, 1);
             EXPECT_EQ(form.get_offer().term_a, 0);
             EXPECT_FALSE(enabled(form.find_widget(ids::loan_first_toggle)));
         }},
        {"a buyer facing their terms accepts their demands", false,
         [](TRANSFER_OFFER_CONTEXT &info, TRANSFER_OFFER_STATE &terms, TRANSFER_OFFER_STATE &current) {
             // Their terms and the current offer both stand at 700,000, which makes sending it an
             // acceptance with the decision 5. Lowering the amount to 650,000 breaks the match and
             // the same item becomes a new offer.
             info.offer_number = 3;
             terms.fee = 700000;
             current.fee = 700000;
         },
         [&](FORM &form, WINDOW &) {
             EXPECT_EQ(item_label(form, SIMPLE_FORM_SCREEN::offer_action), "Accept Demands");
             EXPECT_EQ(item_decision(form, SIMPLE_FORM_SCREEN::offer_action), 5);
             act(form, acts::set_amount, 650000);
             EXPECT_EQ(item_label(form, SIMPLE_FORM_SCREEN::offer_action), "Make New Offer");
         }},
        {"a loan wage above the limit cannot be offered", false,
         [](TRANSFER_OFFER_CONTEXT &, TRANSFER_OFFER_STATE &, TRANSFER_OFFER_STATE &current) {
             // Kind 3 is a loan, and its 5,000 is over the 2,000 in the common facts. The form
             // answers with a plain message dialog in place of the reason dialog.
             current.kind = 3;
             current.loan_amount = 5000;
         },
         [&](FORM &form, WINDOW &window) {
             choose_item(form, SIMPLE_FORM_SCREEN::offer_action);
             window.settle();
             // The reason dialog is ruled out first, so the dialog found next is the refusal and
             // not the usual question.
             EXPECT_EQ(find_on_top<TRANSFER_REASON_DIALOG>(*form.get_window_root()), nullptr);
             auto *box = find_on_top<DIALOG>(*form.get_window_root());
             ASSERT_NE(box, nullptr);
             TYPED_VALUE title;
             box->get_property(0x7469746Cu, title); // 'titl'
             RAW_STRING text;
             text.assign_value(title);
             EXPECT_EQ(text_of(text), "Cannot make offer");
         }},
        {"exchange only hides the offer, the clauses and the fees", false,
         [](TRANSFER_OFFER_CONTEXT &info, TRANSFER_OFFER_STATE &, TRANSFER_OFFER_STATE &) {
             // This one byte makes the deal exchange only. The exchange and draft panels are
             // checked as well, since a form that hid everything would pass the first loop.
             info.more_rule_bytes[1] = 1;
         },
         [&](FORM &form, WINDOW &) {
             for (const uint32_t id : {ids::offer_panel, ids::clauses, ids::fees})
                 EXPECT_FALSE(shown(form.find_widget(id))) << id;
             for (const uint32_t id : {ids::exchange, ids::draft})
                 EXPECT_TRUE(shown(form.find_widget(id))) << id;
         }},
        {"a seller facing a final offer only accepts or rejects", true,
         [](TRANSFER_OFFER_CONTEXT &, TRANSFER_OFFER_STATE &terms, TRANSFER_OFFER_STATE &current) {
             // Marks the offer as final. The seller may then no longer change any of the terms
             // listed in the check, and the two Actions items turn into accepting and rejecting,
             // the latter with the decision 2.
             current.offer_byte_3 = 1;
         },
         [&](FORM &form, WINDOW &) {
             EXPECT_TRUE(form.is_seller());
             for (const uint32_t id : {ids::date_choice, ids::loan_first_toggle, ids::buy_back_toggle,
                                       ids::instalment_toggle, ids::promotion_toggle, ids::add_exchange})
                 EXPECT_FALSE(enabled(form.find_widget(id))) << id;
             EXPECT_EQ(item_label(form, SIMPLE_FORM_SCREEN::offer_action), "Accept Proposal");
             EXPECT_EQ(item_label(form, SIMPLE_FORM_SCREEN::discard_action), "Reject Proposal");
             EXPECT_EQ(item_decision(form, SIMPLE_FORM_SCREEN::discard_action), 2);
         }},
    };
    for (const CASE &c : cases) {
        WINDOW window;
        TRANSFER_OFFER_CONTEXT info;
        TRANSFER_OFFER_STATE terms;
        TRANSFER_OFFER_STATE current;
        // The seller is answering the other side's bid for Ann's player.
        TEAM_BASE *club = c.seller ? static_cast<TEAM_BASE *>(other_side()) : side;
        PERSON *player = c.seller ? static_cast<PERSON *>(ours) : theirs;
        bid_facts(info, club, player);
        // Set before the case runs, so that a case replaces the fee only when it is about the fee.
        current.fee = 300000;
        c.make(info, terms, current);
        // A case that gives no terms gets terms equal to the offer, so the two do not differ by
        // accident. The case about their demands sets its own 700,000 and keeps it.
        if (terms.fee == 0)
            terms.copy(current);
        // A seller's form comes from the club's bid for his player.
        TRANSFER_OFFER_NEWS bid;
        // The news is filled in for each case but used for the seller alone. It has to be
        // addressed to the holder, as the bidding club's copy does not open a form.
        bid.offering_team = club;
        bid.player = player;
        bid.addressed_to_holder = 1;
        // The current state is passed as the original too, so the form starts with nothing changed
        // by the user.
        FORM *form = window.open_with(c.seller ? new FORM(bid) : new FORM(club, player, 0), info, terms,
                                      current, current);
        // A failure here ends the whole table, whereas a fatal one inside a check leaves only that
        // check and the next case still runs.
        ASSERT_NE(form, nullptr) << c.what;
        c.check(*form, window);
    }
}

// Covers the form with no bidding team: it is opened with a null team and the mode for offering a
// player to clubs, and it runs on the game side's own answer.
TEST_F(TransferOfferScreen, HisOwnPlayerOfferedToClubsIsAProposalHeMayCancel)
{
    WINDOW window;
    PLAYER *ours = side->get_players().get(0).get();
    FORM *form = window.open(nullptr, ours, TRANSFER_OFFER_CONTEXT::offer_to_clubs_mode);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->is_seller());
    RAW_STRING surname;
    ours->get_text(surname, "surname");
    EXPECT_EQ(subtitle(), "Offer " + text_of(surname));
    EXPECT_EQ(item_label(*form, SIMPLE_FORM_SCREEN::offer_action), "Make Proposal");
    EXPECT_EQ(item_decision(*form, SIMPLE_FORM_SCREEN::offer_action), 6);
    EXPECT_EQ(item_label(*form, SIMPLE_FORM_SCREEN::discard_action), "Cancel Proposal");
    // The item carries -2, but after it is chosen the offer holds the action 2. The sign sets
    // cancelling a proposal apart in the menu only.
    EXPECT_EQ(item_decision(*form, SIMPLE_FORM_SCREEN::discard_action), -2);
    EXPECT_FALSE(item_disabled(*form, SIMPLE_FORM_SCREEN::offer_action))
        << "the form may offer what it opened with";
    EXPECT_TRUE(item_disabled(*form, SIMPLE_FORM_SCREEN::revert_action));
    EXPECT_TRUE(shown(form->find_widget(ids::clubs)));
    EXPECT_FALSE(shown(form->find_widget(ids::clauses)));

    // Cancelling asks first and goes as the discard of the draft, with the decision 2.
    choose_item(*form, SIMPLE_FORM_SCREEN::discard_action);
    window.settle();
    auto *dialog = find_on_top<TRANSFER_REASON_DIALOG>(*form->get_window_root());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(form->get_offer().action, 2);
    WIDGET *yes = dialog->find_child(DIALOG::yes_id);
    ASSERT_NE(yes, nullptr);
    const RECTANGLE place = yes->get_rectangle();
    window.offscreen.click_at(place.left + place.width / 2, place.top + place.height / 2);
    window.settle();
    // With no team in the offer, the draft is kept under -1 in place of a team index.
    EXPECT_EQ(get_edit_session_manager()->find_edit_session(ann(), TRANSFER_OFFER_EDIT_SESSION::type, -1,
                                                            ours->get_index()),
              nullptr);
    // The first lookup alone is not enough, because a committed draft is gone from the open ones
    // too, as the first test shows. Only this second lookup tells a discard from a commit.
    EXPECT_EQ(get_edit_session_manager()->find_committed_edit_session(
                  ann(), TRANSFER_OFFER_EDIT_SESSION::type, -1, ours->get_index()),
              nullptr)
        << "a discarded draft commits nothing";
}

// Checks which news opens the form and what key the form gets from it: a bid for Ann's player
// opens the seller's side, and the answer to her bid the buyer's.
TEST_F(TransferOfferScreen, ABidForHisPlayerAndTheAnswerToHisBidOpenTheForm)
{
    PLAYER *ours = side->get_players().get(0).get();
    PLAYER *theirs = other_side()->get_players().get(1).get();
    TRANSFER_OFFER_NEWS bid;
    bid.offering_team = other_side();
    bid.player = ours;
    bid.offer_number = 5;
    bid.offer_stamp = 9;
    bid.set_serial_id(77);
    EXPECT_EQ(bid.screen_to_open(), nullptr) << "the bidding club's copy";
    bid.addressed_to_holder = 1;
    // This form is never shown, so the test owns it and frees it. The one opened from the reply
    // below is handed to the window instead.
    std::unique_ptr<SCREEN> opened(bid.screen_to_open());
    const auto *answer = dynamic_cast<FORM *>(opened.get());
    ASSERT_NE(answer, nullptr);
    const TRANSFER_OFFER_SERVER_CONTEXT &key = answer->get_key();
    EXPECT_EQ(key.team, other_side());
    EXPECT_EQ(key.person, ours);
    EXPECT_EQ(key.news_serial, 77);
    // The number is 1 for a form opened by a bid and 0 for one opened by the reply below. The
    // offer's number and stamp are carried over as well, the stamp 9 as the offer id.
    EXPECT_EQ(key.opened_by_number, 1);
    EXPECT_EQ(key.offer_number, 5);
    EXPECT_EQ(key.offer_id, 9);

    // The selling club's answer to his bid opens the form as the buyer's.
    TRANSFER_NEGOTIATION_NEWS reply;
    // The offering team is still the bidder, Ann's side, although the news comes from the selling
    // club. That is what makes the form a buyer's.
    reply.offering_team = side;
    reply.player = theirs;
    reply.set_serial_id(78);
    WINDOW window;
    auto *form = dynamic_cast<FORM *>(reply.screen_to_open());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->get_key().opened_by_number, 0);
    window.first->goto_screen(form);
    window.settle();
    ASSERT_EQ(SCREEN::get_current_screen(), form);
    EXPECT_FALSE(form->is_seller());
    RAW_STRING surname;
    theirs->get_text(surname, "surname");
    EXPECT_EQ(subtitle(), "Submit offer for " + text_of(surname));
}

} // namespace
