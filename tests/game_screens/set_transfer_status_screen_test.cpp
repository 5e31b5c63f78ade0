// The set transfer status form, over a game the headless driver made of the tiny world with
// Ann Lee at a club's first team: its game side answered through the screen factory for her
// window and others, and the form itself in an offscreen window whose requests reach the
// game, with opening replies of its own for the players the world lacks.
#include "club_side.h"
#include "game_screen_window.h"
#include "message_bytes.h"
#include "png_writer.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"
#include "window_stand_in.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/player.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/client_window.h"
#include "game/game.h"
#include "game/screen_factory.h"
#include "game/widget_classes.h"
#include "game_panels/buttons/cash_selection_list.h"
#include "game_screens/help_screen.h"
#include "game_screens/set_transfer_status_screen.h"
#include "kernel/kernel.h"
#include "kernel/process.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/check_box.h"
#include "widgets/container.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using FORM = SET_TRANSFER_STATUS_SCREEN;
using STATE = SET_TRANSFER_STATUS_STATE;

// The client key that ask sends unless told otherwise. The first test sends the other key, with
// the same player and side, to show that an open request from a window other than hers gets no
// reply and leaves no draft.
constexpr uint32_t own_window = 1;
constexpr uint32_t stranger_window = 99;

// Keeps the codes in the order the replies came, so one comparison with a vector checks their
// number, order and kind together.
std::vector<int32_t> codes(const std::vector<SCREEN_REPLY> &replies)
{
    std::vector<int32_t> out;
    for (const SCREEN_REPLY &reply : replies)
        out.push_back(reply.code);
    return out;
}

// A missing widget counts as not enabled. EXPECT_FALSE on this therefore also passes when the
// widget is absent, so check that it was found wherever that difference matters.
bool enabled(const WIDGET *widget)
{
    return widget && widget->is_enabled();
}

// False for a missing widget and for one without the value property, as well as for a box that is
// off. Only EXPECT_TRUE on this proves that the box is there.
bool ticked(const WIDGET *widget)
{
    TYPED_VALUE value;
    return widget && widget->get_property(CHECK_BOX::value_key, value) && value.get_long() == CHECK_BOX::on;
}

// One game is made for the whole suite and shared by its tests, so whatever a test writes to
// players, contracts or edit sessions stays for the next one. The tests keep apart by each taking
// a player of a different index, 1 to 4, and by discarding the sessions they commit.
class TransferStatusForm : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The day is played only when the game was made, because && stops at the first failure.
        // The result is kept rather than asserted here, and SetUp then fails every test that would
        // run without a game.
        made = make_tiny_managed_game(world, driver, side, biggest_side) && driver->continue_days(1);
    }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        // The tests pick players by fixed index, up to 4, and player() checks no range, so a side
        // too small must stop the test here.
        ASSERT_GE(side->get_players().get_count(), 6);
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
    }

    // Chooses the side while the world is being made, so it is passed on as a function instead of
    // being called here. It returns null when no competition is running, since the loop then never
    // starts, and when no team passes the checks.
    static TEAM *biggest_side()
    {
        ACTUAL_COMP *running = running_competition();
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        TEAM *best = nullptr;
        for (int32_t i = 0; running && i < teams->get_count(); ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            // Leaves only the first team of a club, never a national side. The nation has to match
            // only when the running competition has one.
            if (!team || team->is_national() || !team->get_club() || team->get_club()->get_first_team() != team ||
                (running->get_nation() && team->get_nation() != running->get_nation()))
                continue;
            // The division is set before the test of whether a manager can take the team. It stays
            // set on every team that gets this far, not just on the one chosen.
            team->set_division(running);
            // The comparison is strict, so the earlier team wins a tie: with squads of 20, 25 and
            // 25 the second team is returned.
            if (ADD_MANAGER_EDIT_SESSION::can_take_team(team) &&
                (!best || team->get_players().get_count() > best->get_players().get_count()))
                best = team;
        }
        return best;
    }
    static HUMAN_NON_PLAYER *ann() { return PERSON::as_human_non_player(side->get_manager()); }
    static PLAYER *player(int32_t i) { return side->get_players().get(i).get(); }
    // The player born so many years before today's date.
    static PLAYER *aged(int32_t i, int32_t years)
    {
        PLAYER *chosen = player(i);
        const QV_SHORT_DATE today(get_database()->get_current_date());
        // Keeping the day of the year and moving only the year puts his birthday on today's date,
        // so he has just reached the age asked for. With 30 years and today on day 200, he was
        // born on day 200 thirty years before. The change is to the shared player and is not
        // undone.
        chosen->set_date_of_birth(QV_SHORT_DATE(today.get_day_of_year(), uint16_t(today.get_year() - years)));
        return chosen;
    }
    static CONTRACT *contract_of(PERSON *someone) { return someone->get_contract_with(side); }

    // A request of the form's as its screen writes it: the key, then the state when given.
    static std::vector<SCREEN_REPLY> ask(int32_t code, PERSON *about, TEAM_BASE *team, const STATE *state = nullptr,
                                         uint32_t from_window = own_window, int32_t cut = 0,
                                         uint32_t watched = FORM::screen_id)
    {
        // The person comes first and the team second, then the state if there is one. Open and
        // discard requests are sent without a state, update and offer requests with it.
        QVOS_MSG body;
        get_database()->write_person_reference(about, body, 0);
        DATABASE::write_team_reference(team, body, 0, false);
        if (state)
            state->write(body);
        QVOS_MSG message;
        const BYTES bytes = body_of(body);
        // The cut takes bytes off the end of the finished body. Without a state it damages the
        // key, and with one it damages the last bytes of the state while the key stays whole. It
        // must not be larger than the body.
        fill_message(message, BYTES(bytes.begin(), bytes.end() - cut));
        // Stands before the request is made so that it is there to gather the replies. It watches
        // the form's own screen id by default; a test that expects an answer on another screen
        // passes that screen's id.
        WINDOW_STAND_IN window(watched);
        SELECT_SCREEN_INFO key;
        key.connection = -1;
        key.client_key = from_window;
        key.screen_serial = 7;
        key.screen_id = FORM::screen_id;
        key.request_code = code;
        create_screen(FORM::screen_id, screen_factory_modes::server, &message, &key);
        // The kernel gets one step before the replies are read. The cast gives null when process 0
        // is missing or is no kernel, and the step is then left out.
        if (auto *kernel = dynamic_cast<KERNEL *>(PROCESS_TABLE::find_process(0)))
            kernel->run_step();
        return window.replies;
    }
    static SET_TRANSFER_STATUS_EDIT_SESSION *open_draft(const PERSON *about)
    {
        // Looks the draft up by manager, kind, team index and player index. It gives null once the
        // draft has been committed, which the first test relies on to tell the two conditions
        // apart.
        return dynamic_cast<SET_TRANSFER_STATUS_EDIT_SESSION *>(get_edit_session_manager()->find_edit_session(
            ann(), edit_session_types::set_transfer_status, side->get_index(), about->get_index()));
    }
    static EDIT_SESSION *committed(const PERSON *about)
    {
        // Uses the same four keys as open_draft but searches the committed sessions. The result
        // has the base type, so a test must cast it before reading the edited state.
        return get_edit_session_manager()->find_committed_edit_session(
            ann(), edit_session_types::set_transfer_status, side->get_index(), about->get_index());
    }
    static int32_t drafts()
    {
        // Counts her sessions of this kind whoever the player is. That shows a second draft for
        // the same player, which a lookup by key could not.
        int32_t count = 0;
        for (int32_t i = 0; i < ann()->edit_sessions.get_count(); ++i)
            count += dynamic_cast<SET_TRANSFER_STATUS_EDIT_SESSION *>(ann()->edit_sessions.get(i)) ? 1 : 0;
        return count;
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static TEAM *side;
};

std::unique_ptr<TINY_WORLD> TransferStatusForm::world;
std::unique_ptr<HEADLESS_GAME> TransferStatusForm::driver;
bool TransferStatusForm::made = false;
TEAM *TransferStatusForm::side = nullptr;

// The form shown in a window with the history, over the help screen.
struct SHOWN_FORM
{
    explicit SHOWN_FORM(PLAYER *about, TEAM_BASE *team) : window(true, 1024, 768, true)
    {
        // The help screen is shown first so that the form is reached from another screen and has
        // one to go back to. Each step is settled before the next begins.
        auto *before = new HELP_SCREEN();
        window.first->goto_screen(before);
        window.settle();
        form = new FORM(team, about);
        before->goto_screen(form);
        window.settle();
    }
    // The form takes the opening reply and builds its tree again.
    void reopen(int32_t value, uint8_t age, uint64_t reasons, const STATE &original, const STATE &current)
    {
        // The fields must be written in the order the form reads them: value, age, reasons,
        // original state, current state. The first test reads a real reply in this same order, so
        // a change to the layout has to be made in both places.
        QVOS_MSG reply;
        reply.write_long(value);
        reply.write_char(age);
        reply.write_int64(int64_t(reasons));
        original.write(reply);
        current.write(reply);
        // Writing leaves the position at the end of the message, so it goes back to the start
        // before the form reads.
        reply.seek(0);
        form->read_data(SIMPLE_FORM_SCREEN::opened_reply, reply);
        // Look widgets up again after this, because pointers taken earlier belong to the tree
        // before the rebuild.
        form->request_rebuild(true);
        window.settle();
    }
    CONTAINER *container(uint32_t id) { return dynamic_cast<CONTAINER *>(form->find_child(id)); }
    WIDGET *status_button(int32_t status)
    {
        // The child ids inside this container are the status numbers themselves, 1 to 7.
        CONTAINER *statuses = container(FORM::squad_status_id);
        return statuses ? statuses->find_child(uint32_t(status)) : nullptr;
    }
    WIDGET *flag_box(uint8_t flag)
    {
        // Each box has its flag's bit value as its id. Null means that the box is not in the tree,
        // which is how the tests see that the box for a listing at his request is not shown.
        CONTAINER *flags = container(FORM::transfer_flags_id);
        return flags ? flags->find_child(flag) : nullptr;
    }
    bool item_disabled(uint32_t id)
    {
        MENU_ITEM_SOURCE *menu = form->get_actions_menu();
        const MENU_ITEM *item = menu ? menu->find_item_by_id(id, false) : nullptr;
        // A missing menu or item counts as disabled. A false result therefore proves that the item
        // exists and can be chosen, while a true one does not prove that it exists.
        return !item || item->get_bool(MENU_ITEM::disabled_key);
    }
    void act(uint32_t action, int32_t id = -1, int32_t value = 0)
    {
        ACTION_EVENT event(action);
        // A negative id leaves the property out of the event altogether, which is how a test sends
        // an action that names no choice. The value is set in every case, 0 by default.
        if (id >= 0)
            event.set_value(WIDGET::id_key, TYPED_VALUE::construct_long(id));
        event.set_value(CHECK_BOX::value_key, TYPED_VALUE::construct_long(value));
        form->handle_action(action, event);
    }

    GAME_SCREEN_WINDOW window;
    FORM *form = nullptr;
};

} // namespace

TEST_F(TransferStatusForm, OnlyHerOwnPlayersDraftOpensAndARefusedStateStaysUncommitted)
{
    PLAYER *veteran = aged(1, 30);
    CONTRACT *contract = contract_of(veteran);
    ASSERT_NE(contract, nullptr);
    // Set before the draft is opened, so that the original state in the reply can be compared with
    // a known status.
    contract->set_squad_status(3);

    // Another window, a team she does not run, a key cut short: no reply and no draft.
    TEAM_BASE *elsewhere = nullptr;
    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    // Stops at the first team whose club is not the side's. A team without a club would count as
    // well.
    for (int32_t i = 0; i < teams->get_count() && !elsewhere; ++i)
        if (auto *team = dynamic_cast<TEAM *>(teams->get_record(i)); team && team->get_club() != side->get_club())
            elsewhere = team;
    ASSERT_NE(elsewhere, nullptr);
    EXPECT_TRUE(ask(SIMPLE_FORM_SCREEN::open_request, veteran, side, nullptr, stranger_window).empty());
    EXPECT_TRUE(ask(SIMPLE_FORM_SCREEN::open_request, veteran, elsewhere).empty());
    EXPECT_TRUE(ask(SIMPLE_FORM_SCREEN::open_request, veteran, side, nullptr, own_window, 3).empty());
    EXPECT_EQ(drafts(), 0);

    // Her own player: the extras and two equal states; a second open finds the same draft.
    const std::vector<SCREEN_REPLY> first = ask(SIMPLE_FORM_SCREEN::open_request, veteran, side);
    // An assertion that ends the test, because the first reply is indexed just below. It also
    // shows that there is exactly one reply.
    ASSERT_EQ(codes(first), std::vector<int32_t>{SIMPLE_FORM_SCREEN::opened_reply});
    QVOS_MSG reply;
    fill_message(reply, first[0].body);
    int32_t value = 0;
    uint8_t age = 0;
    int64_t reasons = 0;
    STATE original;
    STATE current;
    // Each read depends on the one before, so a reply that is too short fails here and not in the
    // comparisons that follow.
    ASSERT_TRUE(reply.read_long(value) && reply.read_char(age) && reply.read_int64(reasons) &&
                original.read(reply) && current.read(reply));
    EXPECT_EQ(age, 30);
    EXPECT_EQ(value, veteran->get_value());
    EXPECT_EQ(original.squad_status, 3);
    EXPECT_TRUE(current.compare(original));
    EXPECT_EQ(codes(ask(SIMPLE_FORM_SCREEN::open_request, veteran, side)),
              std::vector<int32_t>{SIMPLE_FORM_SCREEN::opened_reply});
    EXPECT_EQ(drafts(), 1);
    // The pointer is kept for its identity. Later checks compare against it to show that a refusal
    // leaves this same draft in place and that a commit moves it without making another.
    SET_TRANSFER_STATUS_EDIT_SESSION *draft = open_draft(veteran);
    ASSERT_NE(draft, nullptr);

    // An update cut short changes nothing; a whole one is kept.
    STATE edited;
    // Starts from the original so that only the status and the price differ, here 4 and 300000.
    edited.copy(original);
    edited.squad_status = 4;
    edited.asking_price = 300000;
    ask(SIMPLE_FORM_SCREEN::update_request, veteran, side, &edited, own_window, 2);
    // The two missing bytes belong to the state, while the status and price are altered in it too.
    // Equality with the original shows that no part of a damaged update was taken over.
    EXPECT_TRUE(draft->edited.compare(original));
    ask(SIMPLE_FORM_SCREEN::update_request, veteran, side, &edited);
    EXPECT_TRUE(draft->edited.compare(edited));
    // A Set cut short commits nothing, not even the state kept.
    ask(SIMPLE_FORM_SCREEN::offer_request, veteran, side, &edited, own_window, 2);
    EXPECT_EQ(committed(veteran), nullptr);
    EXPECT_EQ(open_draft(veteran), draft);

    // What the form could not have offered is refused at the commit: it stays his open
    // draft, uncommitted, and his window is told why.
    const CLIENT_WINDOW *his = get_game()->get_client_window(ann());
    // The refusal is reported on this window's screen and not on the form's, so its screen id is
    // what the offers below are watched with.
    ASSERT_NE(his, nullptr);
    const struct
    {
        const char *name;
        uint8_t status;
        uint8_t flags;
    } refused[] = {
        {"a hot prospect at 30", 5, 0},
        {"a decent young player at 30", 6, 0},
        {"listed by request by the club", 3, FORM::listed_by_request},
    };
    for (const auto &r : refused) {
        STATE sent;
        // Every row starts again from the original, so each refusal has one cause. The veteran
        // opened with status 3 and no request listed, and each row changes just one of these.
        sent.copy(original);
        sent.squad_status = r.status;
        sent.transfer_status = r.flags;
        const std::vector<SCREEN_REPLY> done =
            ask(SIMPLE_FORM_SCREEN::offer_request, veteran, side, &sent, own_window, 0, his->get_screen_id());
        // The alert may come among other replies, so any reply with its code is enough.
        bool alerted = false;
        for (const SCREEN_REPLY &answer : done)
            alerted = alerted || answer.code == game_server_codes::alert;
        EXPECT_TRUE(alerted) << r.name;
        EXPECT_EQ(committed(veteran), nullptr) << r.name;
        ASSERT_EQ(open_draft(veteran), draft) << r.name;
        EXPECT_EQ(contract->get_squad_status(), 3) << r.name;
    }

    // A state the form offers is committed, its figures on the contract at once.
    ask(SIMPLE_FORM_SCREEN::offer_request, veteran, side, &edited);
    // The pointer is the same as the draft's: the session has left the open drafts and is now
    // found among the committed ones.
    EXPECT_EQ(committed(veteran), draft);
    EXPECT_EQ(open_draft(veteran), nullptr);
    EXPECT_EQ(contract->get_squad_status(), 4);
    // Taken away so that the next open request starts a new draft and the shared game keeps no
    // committed change from this test.
    get_edit_session_manager()->discard_edit_session(ann(), draft);

    // A new draft discarded goes.
    ASSERT_EQ(codes(ask(SIMPLE_FORM_SCREEN::open_request, veteran, side)),
              std::vector<int32_t>{SIMPLE_FORM_SCREEN::opened_reply});
    ask(SIMPLE_FORM_SCREEN::discard_request, veteran, side);
    EXPECT_EQ(drafts(), 0);
}

TEST_F(TransferStatusForm, ListedAtHisRequestWhileUnhappyHisListingCannotBeChanged)
{
    PLAYER *unsettled = aged(2, 27);
    CONTRACT *contract = contract_of(unsettled);
    ASSERT_NE(contract, nullptr);
    contract->set_transfer_status(FORM::listed_by_request);
    contract->set_squad_status(5);
    // Kept to be put back at the end, since the contract is shared with the other tests. The
    // listing, the status and the reasons are all set before the open request, because the draft
    // is then judged by what it took at its opening.
    const uint64_t kept_reasons = contract->happiness_reasons;
    contract->happiness_reasons = 0x200;
    ASSERT_EQ(codes(ask(SIMPLE_FORM_SCREEN::open_request, unsettled, side)),
              std::vector<int32_t>{SIMPLE_FORM_SCREEN::opened_reply});
    SET_TRANSFER_STATUS_EDIT_SESSION *draft = open_draft(unsettled);
    ASSERT_NE(draft, nullptr);
    // The three values drop his request, add a listing beside it and add not-for-sale beside it.
    // Any of these alters the part of his listing that is locked while he is unhappy.
    for (const uint8_t flags : {uint8_t(0), uint8_t(FORM::listed_by_request | FORM::listed),
                                uint8_t(FORM::listed_by_request | FORM::not_for_sale)}) {
        // Copied afresh each time so that nothing but the flags differs from the opening. A
        // refusal is a non-null result, and the flags are printed as a number because a uint8_t
        // would print as a character.
        draft->edited.copy(draft->opening);
        draft->edited.transfer_status = flags;
        EXPECT_NE(draft->get_commit_refusal(), nullptr) << int(flags);
    }
    // His loan listing is the club's to change, and a status for young players he still
    // holds at 27 may stay; once he is content, all of his listing is the club's again.
    draft->edited.transfer_status = FORM::listed_by_request | FORM::loan_listed;
    // Status 5 was refused to the veteran, who had opened with 3. Here it came with the opening
    // state, so leaving it alone is no new choice.
    EXPECT_EQ(draft->edited.squad_status, 5);
    EXPECT_EQ(draft->get_commit_refusal(), nullptr);
    // Only the draft's own copy of the reasons is cleared, not the contract's. The same draft then
    // accepts flags of 0, which it refused in the loop above.
    draft->unhappiness_reasons = 0;
    draft->edited.transfer_status = 0;
    EXPECT_EQ(draft->get_commit_refusal(), nullptr);
    ask(SIMPLE_FORM_SCREEN::discard_request, unsettled, side);
    contract->set_transfer_status(0);
    contract->set_squad_status(3);
    contract->happiness_reasons = kept_reasons;
}

TEST_F(TransferStatusForm, TheFormOffersWhatHisAgeAndListingAllowAndOnlyDiscardUntilChanged)
{
    PLAYER *shown_player = aged(3, 21);
    SHOWN_FORM shown(shown_player, side);
    ASSERT_EQ(SCREEN::get_current_screen(), shown.form);
    // No reply is made by hand at this point: the form becomes ready through the answer of the
    // game itself. The later parts of the test use reopen for ages and reasons this player does
    // not have.
    ASSERT_EQ(shown.form->get_form_state(), SIMPLE_FORM_SCREEN::form_ready);
    EXPECT_EQ(shown.form->get_player_age(), 21);
    EXPECT_TRUE(shown.item_disabled(SIMPLE_FORM_SCREEN::offer_action));
    EXPECT_TRUE(shown.item_disabled(SIMPLE_FORM_SCREEN::revert_action));
    EXPECT_FALSE(shown.item_disabled(SIMPLE_FORM_SCREEN::discard_action));
    // At 21 he is under the limit of 24, so all seven statuses can be chosen, 5 and 6 among them.
    for (int32_t status = 1; status <= 7; ++status)
        EXPECT_TRUE(enabled(shown.status_button(status))) << status;
    EXPECT_EQ(shown.flag_box(FORM::listed_by_request), nullptr) << "not listed at his request";
    ASSERT_NE(shown.flag_box(FORM::listed), nullptr);
    TYPED_VALUE sentence;
    ASSERT_TRUE(shown.form->find_child(FORM::value_text_id)->get_property(CHECK_BOX::value_key, sentence));
    RAW_STRING words = sentence.get_string();
    // The raw text holds the link's markup with the action number in it. This must be checked
    // before the markup is stripped, after which only the words of the sentence are left.
    EXPECT_NE(text_of(words).find(std::to_string(FORM::value_action)), std::string::npos) << "the amount is a link";
    words.strip_link_markup();
    EXPECT_NE(text_of(words).find(" is currently valued at "), std::string::npos) << text_of(words);
    // Keeps an extra copy of the picture when the variable names a directory. Its result is not
    // checked; the picture written to the temporary path below is the one that must succeed.
    if (const char *keep = std::getenv("BW4_KEEP_PNG"))
        write_png(std::string(keep) + "/set_transfer_status.png", *shown.window.offscreen.window);
    EXPECT_TRUE(write_png(shown.window.offscreen.temp.path / "set_transfer_status.png",
                          *shown.window.offscreen.window));

    // At 24 and over the statuses for young players are not offered.
    STATE opened;
    opened.squad_status = 2;
    // The original and the current state are the same, so the form opens unchanged.
    shown.reopen(1000000, 24, 0, opened, opened);
    for (int32_t status = 1; status <= 7; ++status)
        EXPECT_EQ(enabled(shown.status_button(status)), status != 5 && status != 6) << status;
    EXPECT_TRUE(ticked(shown.status_button(2)));

    // Listed at his request: the box shows; with reasons to be unhappy it and the listing
    // and not-for-sale boxes are locked.
    const struct
    {
        uint8_t flags;
        uint64_t reasons;
        // Whether each box should be enabled. Two rules meet here: reasons other than 0 lock the
        // first three boxes, and a listing shuts out its opposite. In the third row there are no
        // reasons, yet the listing disables not-for-sale; in the last the loan listing disables
        // not-for-loan as well.
        bool listed_box, request_box, not_for_sale_box, not_for_loan_box;
    } cases[] = {
        {FORM::listed_by_request, 0x200, false, false, false, true},
        {FORM::listed_by_request, 0, true, true, true, true},
        {FORM::listed_by_request | FORM::listed, 0, true, true, false, true},
        {FORM::listed_by_request | FORM::loan_listed, 0x200, false, false, false, false},
    };
    for (const auto &c : cases) {
        STATE flagged;
        flagged.squad_status = 2;
        flagged.transfer_status = c.flags;
        shown.reopen(1000000, 24, c.reasons, flagged, flagged);
        // Checked for null first, because the enabled test alone would take a missing box for a
        // locked one.
        ASSERT_NE(shown.flag_box(FORM::listed_by_request), nullptr) << int(c.flags);
        EXPECT_TRUE(ticked(shown.flag_box(FORM::listed_by_request)));
        EXPECT_EQ(enabled(shown.flag_box(FORM::listed)), c.listed_box) << int(c.flags);
        EXPECT_EQ(enabled(shown.flag_box(FORM::listed_by_request)), c.request_box) << int(c.flags);
        EXPECT_EQ(enabled(shown.flag_box(FORM::not_for_sale)), c.not_for_sale_box) << int(c.flags);
        EXPECT_EQ(enabled(shown.flag_box(FORM::not_for_loan)), c.not_for_loan_box) << int(c.flags);
    }

    // Ticking a listing, by the box's own click: its exclusion follows at once.
    STATE plain;
    plain.squad_status = 2;
    shown.reopen(1000000, 24, 0, plain, plain);
    auto *listed_box = dynamic_cast<CHECK_BOX *>(shown.flag_box(FORM::listed));
    ASSERT_NE(listed_box, nullptr);
    EVENT click(0);
    listed_box->on_click(click);
    // Compared as a whole value, so the click must set this flag and no other.
    EXPECT_EQ(shown.form->get_status().transfer_status, FORM::listed);
    EXPECT_FALSE(enabled(shown.flag_box(FORM::not_for_sale)));
    EXPECT_FALSE(shown.item_disabled(SIMPLE_FORM_SCREEN::offer_action)) << "changed: Set is offered";
    EXPECT_FALSE(shown.item_disabled(SIMPLE_FORM_SCREEN::revert_action));
    // Sent as an action straight to the form, with the flag as id and the box's new setting as
    // value. The first listing is still on, so both flags are now set.
    shown.act(FORM::flag_action, FORM::loan_listed, CHECK_BOX::on);
    EXPECT_FALSE(enabled(shown.flag_box(FORM::not_for_loan)));
    shown.act(FORM::flag_action, FORM::listed, CHECK_BOX::off);
    // Taking off the one listing frees its own opposite only. The loan listing stays, as the exact
    // comparison below shows.
    EXPECT_TRUE(enabled(shown.flag_box(FORM::not_for_sale)));
    EXPECT_EQ(shown.form->get_status().transfer_status, FORM::loan_listed);
    // A status or a flag without its choice named changes nothing.
    shown.act(FORM::squad_status_action);
    shown.act(FORM::flag_action, -1, CHECK_BOX::on);
    EXPECT_EQ(shown.form->get_status().squad_status, 2);
    EXPECT_EQ(shown.form->get_status().transfer_status, FORM::loan_listed);
    // Leaves through Discard so that the draft opened for this player does not stay in the shared
    // game, and settles before the window is destroyed.
    shown.form->handle_action(SIMPLE_FORM_SCREEN::discard_action, click);
    shown.window.settle();
}

TEST_F(TransferStatusForm, ThePriceFollowsTheValueLinkTheValueButtonAndTheSpinner)
{
    SHOWN_FORM shown(aged(4, 26), side);
    STATE opened;
    opened.squad_status = 3;
    // Gives the form an answer to start from, so that Revert has something definite to bring back
    // further down.
    opened.policy(4) = 1;
    shown.reopen(1500000, 26, 0, opened, opened);
    // A reference to the form's own state: it shows every later change without being fetched
    // again, and writing through it changes the form without any event.
    STATE &state = shown.form->get_status();

    // The value inside the sentence: the price, flag 4 untouched, the spinner showing it.
    ACTION_EVENT link(FORM::value_action);
    link.set_value(CHECK_BOX::value_key, TYPED_VALUE::construct_long(1500000));
    shown.form->handle_action(FORM::value_action, link);
    EXPECT_EQ(state.asking_price, 1500000);
    // The price now equals the value, but the flag records that the value button was used, not
    // that the two amounts agree.
    EXPECT_EQ(state.transfer_status & FORM::price_is_value, 0);
    auto *spinner = dynamic_cast<CASH_SELECTION_LIST *>(shown.form->find_child(FORM::asking_price_id));
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->get_amount(), 1500000);

    // The value button sets the price and flag 4, and again clears the flag.
    state.asking_price = 0;
    shown.act(FORM::price_is_value_action);
    // The price was set to 0 just before, so this amount can only have come from the button and
    // not from the link used earlier.
    EXPECT_EQ(state.asking_price, 1500000);
    EXPECT_EQ(state.transfer_status & FORM::price_is_value, FORM::price_is_value);
    shown.act(FORM::price_is_value_action);
    EXPECT_EQ(state.transfer_status & FORM::price_is_value, 0);
    // A third press sets the flag again; without it the spinner check below would have nothing to
    // clear.
    shown.act(FORM::price_is_value_action);

    // A price chosen on the spinner, as its own selection reports it, clears flag 4.
    spinner->set_value(250000, false);
    EXPECT_EQ(state.asking_price, 250000);
    EXPECT_EQ(state.transfer_status & FORM::price_is_value, 0);

    // One answer to offers at most: each choice clears the others, none clears them all.
    for (const FORM::POLICY_CHOICE &choice : FORM::policy_choices) {
        shown.act(choice.action);
        // Policies are numbered from 1. After the choice for policy 3 only number 3 may be 1, and
        // a choice whose policy matches no number must leave them all at 0.
        for (int32_t number = 1; number <= STATE::policy_count; ++number)
            EXPECT_EQ(state.policy(number), number == choice.policy ? 1 : 0) << choice.policy << "/" << number;
    }
    // The layout's choice raises its own action.
    auto *reject_all = dynamic_cast<CHECK_BOX *>(shown.form->find_child(FORM::policy_choices[2].id));
    // The choices are indexed from 0, so entry 2 is the one for policy 3, and entry 3, used after
    // the revert, is the one for policy 4.
    ASSERT_NE(reject_all, nullptr);
    EVENT click(0);
    reject_all->on_click(click);
    EXPECT_EQ(state.policy(3), 1);
    // Revert shows the answer it opened with again.
    shown.form->handle_action(SIMPLE_FORM_SCREEN::revert_action, click);
    // Read through the same reference as before, so the revert has to restore the form's state in
    // place.
    EXPECT_EQ(state.policy(4), 1);
    EXPECT_FALSE(ticked(reject_all));
    EXPECT_TRUE(ticked(shown.form->find_child(FORM::policy_choices[3].id)));
    // Revert undid the earlier edits, so the answer and the price are chosen again to give Set a
    // changed state to send.
    reject_all->on_click(click);
    spinner->set_value(250000, false);

    // Set: the edited state goes to the draft and is committed.
    PERSON *about = shown.form->get_player();
    // The player was read from the form before this, so nothing after the Set needs the form to be
    // there still.
    shown.form->handle_action(SIMPLE_FORM_SCREEN::offer_action, click);
    shown.window.settle();
    SET_TRANSFER_STATUS_EDIT_SESSION *sent = dynamic_cast<SET_TRANSFER_STATUS_EDIT_SESSION *>(committed(about));
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->edited.asking_price, 250000);
    EXPECT_EQ(sent->edited.policy(3), 1);
    // The contract holds the chosen answer as one number, so policy 3 in the state becomes 3 here.
    EXPECT_EQ(contract_of(about)->automatic_answer, 3);
    // Removes the committed session from the game that the suite shares.
    get_edit_session_manager()->discard_edit_session(ann(), sent);
}
