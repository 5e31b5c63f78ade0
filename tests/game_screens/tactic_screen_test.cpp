// The tactics screen's client side over a small world: the replies it reads (before and
// during a match), the requests it sends on leaving, confirming, cancelling and undoing,
// the questions it asks first, and its tactic files.
#include "../match/match_server_world.h"
#include "report_capture.h"
#include "scoped_variable.h"
#include "temp_folder.h"

#include "database/database.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "foundation/folder.h"
#include "foundation/message.h"
#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_screens/tactic_screen.h"
#include "match/match_stats.h"
#include "match/tactic_change.h"
#include "match/tactics.h"
#include "match/tactics_info.h"
#include "match/ts_player.h"
#include "match/ts_substitution.h"
#include "match/ts_tactics_details.h"
#include "screen_framework/resources.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/basic_button.h"
#include "widgets/boxes.h"
#include "widgets/dialog.h"
#include "widgets/event.h"
#include "widgets/file_select_dialog.h"
#include "widgets/menu_item.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The key goes in two places in change_team_instructions: as a property of the current screen and
// as a value in the update event that tells the screen of it.
constexpr uint32_t tactics_changed_key = 0x70737469u; // 'psti'
// Read back from write_arguments, where the first test expects false for a screen outside a match
// and true for one opened on a match.
constexpr uint32_t info_key = 0x696E666Fu;            // 'info'
using actions = TACTIC_SCREEN::actions;

// One request as the screen sent it: the code out of the message head, and the bytes after the
// head, which sent_tactic unpacks again.
struct SENT
{
    int32_t code = 0;
    std::vector<uint8_t> body;
};

// The screen with its requests kept after the framework's header, and its steps back
// counted.
class CLIENT_SCREEN : public TACTIC_SCREEN
{
public:
    using TACTIC_SCREEN::TACTIC_SCREEN;
    // Four 32-bit values make a head of 16 bytes, with the code at byte 12. send_message relies on
    // both numbers: it seeks to 12 for the code and copies the body from 16. A field added here or
    // made wider must move them too.
    bool begin_message(MESSAGE &message, int32_t code) const override
    {
        message.reset();
        return message.write_unsigned_long(1) && message.write_unsigned_long(7) &&
               message.write_unsigned_long(screen_id) && message.write_long(code);
    }
    // Nothing is delivered. The request is kept and true is returned, so the screen goes on as if
    // it had been sent, and the test plays the server by handing replies to read_data itself.
    bool send_message(MESSAGE &message, uint8_t) override
    {
        SENT request;
        message.seek(12);
        message.read_long(request.code);
        request.body.assign(message.get_body() + 16, message.get_body() + message.get_length());
        sent.push_back(request);
        return true;
    }
    // The codes come out in sending order, so one comparison with a list checks which requests
    // were sent, how many there were and in what order.
    std::vector<int32_t> codes() const
    {
        std::vector<int32_t> out;
        for (const SENT &each : sent)
            out.push_back(each.code);
        return out;
    }
    std::vector<SENT> sent;
};

// The window: it keeps the steps the screen asks for.
class WINDOW_ROOT : public GROUP_BOX
{
public:
    // A step in the history is recorded and reported as handled instead of being carried out, so
    // the screen stays where it is and the test can look at it afterwards. Other events take the
    // group box's usual way.
    bool handle_event(uint32_t type, EVENT &event) override
    {
        if (type == WIDGET::goto_type) {
            steps.push_back(event.get_value(WIDGET::history_index_key).get_long());
            return true;
        }
        return GROUP_BOX::handle_event(type, event);
    }
    std::vector<int32_t> steps;
};

// The strings are copies, but the three pointers are borrowed from the screen's widgets and must
// not be used after close_screen. With no dialog shown, the pointers are null and the strings
// empty.
struct SHOWN_DIALOG
{
    std::string title;
    std::string text;
    DIALOG *box = nullptr;
    WIDGET *yes = nullptr;
    WIDGET *no = nullptr;
};

// A null widget and a widget without a text both give an empty string, so a test that needs the
// widget to exist has to check the pointer as well.
std::string text_of(const WIDGET *widget)
{
    TYPED_VALUE value;
    return widget && widget->get_property(WIDGET::text_key, value) ? value.get_string().get_text() : "";
}

// Looks exactly two levels down, for dialogs directly inside the screen's layers. A hidden dialog
// is passed over, so one that is still in the tree but closed does not count as asked.
SHOWN_DIALOG shown_dialog(SCREEN &screen)
{
    SHOWN_DIALOG out;
    // From the last child to the first, so that with dialogs shown in two layers the one in the
    // later layer is returned. A child that is no container gives a null layer, and the inner loop
    // then ends at once.
    for (int32_t i = screen.count_children() - 1; i >= 0; --i) {
        auto *layer = dynamic_cast<CONTAINER *>(screen.get_child(i));
        for (int32_t k = 0; layer && k < layer->count_children(); ++k)
            if (auto *dialog = dynamic_cast<DIALOG *>(layer->get_child(k)); dialog && dialog->is_shown()) {
                TYPED_VALUE value;
                out.box = dialog;
                if (dialog->get_property(SCREEN::title_key, value))
                    out.title = value.get_string().get_text();
                out.text = text_of(dialog->find_child(DIALOG::text_id));
                out.yes = dialog->find_child(DIALOG::yes_id);
                out.no = dialog->find_child(DIALOG::no_id);
                return out;
            }
    }
    return out;
}

// Calls the screen's handler directly, with no menu or button between. The action key is set after
// the caller's properties are in the event, so it holds whatever the list contains. The result
// tells whether the screen took the action.
bool act(WIDGET &screen, uint32_t action, const PROPERTY_LIST &with = PROPERTY_LIST())
{
    EVENT event(ACTION_EVENT::action_type, with, 0);
    event.set_value(ACTION_EVENT::action_key, TYPED_VALUE::construct_unsigned_long(action));
    return screen.handle_action(action, event);
}

// The step of -3 is a recognisable number: a test that later finds -3 in root.steps knows that the
// screen kept this very step and asked for it again. True means the screen held the step back,
// false that it let it go on.
bool step_back(WIDGET &screen)
{
    EVENT event(WIDGET::goto_type, 0);
    event.set_value(WIDGET::history_index_key, TYPED_VALUE::construct_long(-3));
    return screen.handle_event(WIDGET::goto_type, event);
}

// Holds the server's side of the talk in info and players, and the screen under test. A test
// changes those fields first if it needs to, then calls open, then one of the reply functions,
// which pack the fields as they stand. The screen has no details to work on before a reply has
// been read, so change_team_instructions must come after it.
class TacticScreen : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.world.templates_written);
        // The dialogs' layouts are the program's.
        layouts.emplace("BW4_PROGRAM_FOLDER", std::filesystem::path(BW4_DATA_FOLDER).parent_path().string());
        scan_base_folders();
        register_toolkit_classes();
        register_widget_classes();
        // The tests compare the number of reports with exact counts, so reports left by an earlier
        // test have to go first.
        clear_captured_reports();
        side = server.sides[0];
        info.tactic = TACTICS(3);
        info.tactic.update_positions();
        info.tactic.name = RAW_STRING("Attack");
        // info and players describe the same men slot by slot, and write_selection sends both. A
        // test that empties a slot must therefore empty it in the two of them.
        for (int32_t slot = 0; slot < 16; ++slot) {
            PERSON *person = side->get_players().get(slot).get();
            info.set_selected_player(slot, person->get_index());
            players[slot].set(person);
        }
        // The captain is held as a player's index and not as a slot, so he is looked up through
        // the selection and has to be set after it.
        info.roles.captain = info.get_selected_player(3);
        // Its marking spelled out, as every tactic the screen has kept is (zonal).
        TEAM_TACTICS team;
        info.tactic.get_team_tactics(team);
        // Sets the one bit and leaves the other team instructions as the tactic came with them.
        team.instructions |= uint32_t(1) << 26;
        info.tactic.set_team_tactics(team);
        // As a reply carries it: the reader fills the groups left empty with defaults.
        QVOS_MSG stream;
        // Without this round trip the comparisons of the screen's copy with info would fail on the
        // filled groups alone. The stream has to go back to its start, because packing leaves it
        // at the end.
        ASSERT_TRUE(info.pack(stream));
        stream.seek(0);
        ASSERT_TRUE(info.unpack(stream));
    }

    // The screen in the window, current.
    CLIENT_SCREEN &open(uint32_t session = 0)
    {
        // The fixture keeps ownership of the screen, and close_screen deletes it. A test that
        // opens a second screen must close the first, since this pointer is the one record of it
        // that TearDown goes by.
        screen = new CLIENT_SCREEN(side, session, -1);
        root.add_child(screen, false, -1);
        screen->make_current();
        return *screen;
    }

    void close_screen()
    {
        // The screen is taken out of the window before it is deleted, so that root, which outlives
        // it, keeps no pointer to a deleted child.
        for (int32_t i = 0; i < root.count_children(); ++i)
            if (root.get_child(i) == screen)
                root.remove_child(i, false);
        delete screen;
        screen = nullptr;
    }
    void TearDown() override
    {
        if (screen)
            close_screen();
        // The current screen is static state of SCREEN and would otherwise be carried over from
        // this test into the next one.
        SCREEN::make_no_screen_current();
    }

    // The part that both kinds of reply begin with. The handle is 0 outside a match, and in a
    // match it is 55, the same number the tests give to open as the session. A null adviser is a
    // reply that names nobody.
    void write_head(QVOS_MSG &reply, PERSON *adviser, uint32_t handle)
    {
        DATABASE::write_team_reference(side, reply, 0, false);
        get_database()->write_person_reference(adviser, reply, 0);
        reply.write_long(-1);
        reply.write_unsigned_long(handle);
    }
    // The players follow the tactic in slot order, all selection_count of them. Empty slots are
    // packed too, since the reply carries no count of them.
    void write_selection(QVOS_MSG &reply)
    {
        info.pack(reply);
        for (const TS_PLAYER &player : players)
            player.pack(reply);
    }
    // Packs info and players at the moment of the call, so later changes to them do not reach the
    // screen. The stream is wound back because read_data starts reading at the current position.
    void reply_outside(PERSON *adviser = nullptr, uint8_t read_only = 0)
    {
        QVOS_MSG reply;
        write_head(reply, adviser, 0);
        write_selection(reply);
        reply.write_char(read_only);
        reply.seek(0);
        screen->read_data(TACTIC_SCREEN::replies::tactic, reply);
    }
    // In a match, with the queued changes written by the function.
    template <class QUEUED> void reply_in_match(QUEUED queued, uint8_t confirmation = 0)
    {
        // The callers' function writes its changes between the selection and the two closing
        // zeros, and puts a byte of 1 before each change. With nothing queued the first zero
        // follows the selection directly.
        QVOS_MSG reply;
        write_head(reply, nullptr, 55);
        reply.write_char(0);
        reply.write_char(3);
        MATCH_STATS().pack(reply);
        reply.write_char(1);
        reply.write_char(confirmation);
        write_selection(reply);
        queued(reply);
        reply.write_char(0);
        reply.write_char(0);
        reply.seek(0);
        screen->read_data(TACTIC_SCREEN::replies::tactic, reply);
    }
    void reply_in_match() { reply_in_match([](QVOS_MSG &) {}); }

    // What a panel does to the copy: a snapshot, the change, and its update key.
    void change_team_instructions()
    {
        TS_TACTICS_DETAILS &details = *screen->get_details();
        // The snapshot has to be taken before the change. Taken after it, undoing would bring back
        // the changed instructions, and the copy would not match the one the server sent.
        details.push_undo();
        TEAM_TACTICS team;
        details.get_team_tactics(team);
        // Flipping the bit makes a difference whatever its value was, where setting it might
        // change nothing. Two calls in a row would cancel each other out.
        team.instructions ^= 0x2;
        details.set_team_tactics(team);
        // Setting the property and sending the event are both done by hand, as no window loop runs
        // here. The idle event comes last, so that whatever the screen leaves for idle time is
        // done when the function returns.
        SCREEN::set_current_screen_property(tactics_changed_key, TYPED_VALUE::construct_unsigned_char(1));
        EVENT update(WIDGET::update_type, 0);
        update.set_value(tactics_changed_key, TYPED_VALUE::construct_unsigned_char(1));
        EXPECT_TRUE(screen->handle_event(WIDGET::update_type, update));
        EVENT idle(WIDGET::idle_type, 0);
        screen->handle_event(WIDGET::idle_type, idle);
    }

    // The man at place 19 lies beyond the 16 picked in SetUp, so the adviser is not also one of
    // the selected players. The side needs at least 20 men for this.
    PERSON *adviser() const { return side->get_players().get(19).get(); }

    // The working tactic a request carries after its key.
    TACTICS_INFO sent_tactic(const SENT &request, std::vector<TS_SUBSTITUTION> *pairs = nullptr)
    {
        // The body is read in the order it was written: team, handle, view, then the tactic. The
        // chain stops at the first part that cannot be read.
        QVOS_MSG body;
        body.write_bytes(request.body.data(), int32_t(request.body.size()));
        body.seek(0);
        TEAM_BASE *team = nullptr;
        uint32_t handle = 0;
        int32_t view = 0;
        TACTICS_INFO out;
        EXPECT_TRUE(get_database()->read_team_reference(team, body) && body.read_unsigned_long(handle) &&
                    body.read_long(view) && out.unpack(body));
        EXPECT_EQ(team, side);
        EXPECT_EQ(view, -1);
        // A request made in a match carries eleven pairs after the tactic, and a commit outside
        // one carries none. The caller passes the vector for the first kind alone: with the wrong
        // choice the check for the end of the body fails.
        for (int32_t i = 0; pairs && i < 11; ++i) {
            TS_SUBSTITUTION pair;
            EXPECT_TRUE(pair.unpack(body));
            pairs->push_back(pair);
        }
        EXPECT_TRUE(body.at_end());
        return out;
    }

    // Declared first and so destroyed last: the side, the window and the tactic refer to a world
    // that has to outlive them.
    SEEDED_MATCH_SERVER server;
    std::optional<SCOPED_VARIABLE> layouts;
    TEAM *side = nullptr;
    TACTICS_INFO info;
    TS_PLAYER players[TACTICS_INFO::selection_count];
    WINDOW_ROOT root;
    CLIENT_SCREEN *screen = nullptr;
};

TEST_F(TacticScreen, AReplyMakesTheWorkingCopyAndTheViewFollowsTheMatch)
{
    CLIENT_SCREEN &shown = open();
    // False means that the data is not there yet. The second call also returns false but must not
    // send another fetch, which the list with its single code shows.
    EXPECT_FALSE(shown.ensure_data_requested());
    EXPECT_FALSE(shown.ensure_data_requested());
    ASSERT_EQ(shown.codes(), std::vector<int32_t>{TACTIC_SCREEN::requests::fetch}) << "asked once";
    reply_outside(adviser());
    EXPECT_TRUE(shown.ensure_data_requested());
    ASSERT_NE(shown.get_details(), nullptr);
    EXPECT_EQ(shown.get_details()->working.info, info);
    // The second copy is the server's state, against which the working copy is later judged to be
    // changed or not. Straight after a reply the two are equal.
    EXPECT_EQ(shown.get_details()->second, shown.get_details()->working);
    EXPECT_EQ(shown.get_adviser(), adviser());
    EXPECT_FALSE(shown.get_details()->is_match_mode());
    shown.send_event(WIDGET::init_type);
    EXPECT_EQ(shown.get_selected_view(), 0x76706F73u) << "'vpos' outside a match";
    TYPED_VALUE published;
    ASSERT_TRUE(SCREEN::get_current_screen_property(TACTIC_SCREEN::details_key, published));
    EXPECT_EQ(published.get_pointer(), shown.get_details());
    PROPERTY_LIST arguments;
    shown.write_arguments(arguments);
    EXPECT_FALSE(arguments.get_value(info_key).get_bool());

    // In a match: the match's view, and the history keeps the view and panel chosen.
    close_screen();
    CLIENT_SCREEN &live = open(55);
    reply_in_match();
    ASSERT_TRUE(live.get_details()->is_match_mode());
    live.send_event(WIDGET::init_type);
    EXPECT_EQ(live.get_selected_view(), 0x76726174u) << "'vrat' in a match";
    live.write_arguments(arguments);
    EXPECT_TRUE(arguments.get_value(info_key).get_bool());
    PROPERTY_LIST chosen;
    chosen.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(0x76646574u)); // 'vdet'
    act(live, actions::view, chosen);
    EXPECT_EQ(live.get_selected_view(), 0x76646574u);
    QVOS_MSG record;
    // The history keeps a screen as the record written here. A new screen built from that record
    // must come up with the same session and view, without having read any reply.
    live.write_request(record);
    record.seek(0);
    TACTIC_SCREEN restored(record);
    EXPECT_EQ(restored.get_session(), 55u);
    EXPECT_EQ(restored.get_selected_view(), 0x76646574u);
}

TEST_F(TacticScreen, AStepBackOutsideAMatchCommitsOrAsksFirst)
{
    const struct
    {
        const char *what;
        bool changed;
        int answer; // -1 none asked, 0 no, 1 yes
        std::vector<int32_t> sent;
        int32_t reply;
    } cases[] = {
        {"unchanged", false, -1, {TACTIC_SCREEN::requests::commit}, TACTIC_SCREEN::replies::committed},
        {"changed, no", true, 0, {TACTIC_SCREEN::requests::discard}, TACTIC_SCREEN::replies::discarded},
        {"changed, yes", true, 1, {TACTIC_SCREEN::requests::commit}, TACTIC_SCREEN::replies::committed},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        CLIENT_SCREEN &shown = open();
        reply_outside();
        // Clears what was sent before the step, so that the codes compared below belong to the
        // step and its answer alone.
        shown.sent.clear();
        if (c.changed)
            change_team_instructions();
        const bool taken = step_back(shown);
        const SHOWN_DIALOG dialog = shown_dialog(shown);
        EXPECT_EQ(taken, c.answer >= 0) << "a question holds the step";
        if (c.answer >= 0) {
            EXPECT_EQ(dialog.title, "Confirm Changes?");
            EXPECT_EQ(dialog.text, "Do you want to keep the current changes?");
            ASSERT_NE(dialog.yes, nullptr);
            EXPECT_TRUE(shown.sent.empty());
            (c.answer ? dialog.yes : dialog.no)->send_event(EVENT::click_type);
        } else {
            EXPECT_EQ(dialog.box, nullptr);
        }
        ASSERT_EQ(shown.codes(), c.sent);
        if (c.sent[0] == TACTIC_SCREEN::requests::commit) {
            // The commit must carry the server's own selection and roles unchanged. Of the whole
            // tactics information, just the tactic is expected to differ, and that only when the
            // case edited it.
            TACTICS_INFO expected = info;
            if (c.changed)
                expected.tactic = shown.get_details()->working.info.tactic;
            EXPECT_EQ(sent_tactic(shown.sent[0]), expected);
        }
        EXPECT_TRUE(shown.has_left());
        // The server's answer takes the screen back.
        root.steps.clear();
        QVOS_MSG nothing;
        // An empty answer is the server's consent. The screen then asks the window for the step it
        // was first given, so -3 turns up in root.steps although the test does not send it again.
        // With a text in it the answer is a refusal, as the next test shows.
        shown.read_data(c.reply, nothing);
        EXPECT_EQ(root.steps, std::vector<int32_t>{-3});
        EXPECT_FALSE(step_back(shown)) << "a screen that has left lets the step go";
        EXPECT_EQ(shown.sent.size(), 1u);
        close_screen();
    }
}

TEST_F(TacticScreen, ACommitTheGameRefusesIsShownAndTheScreenStays)
{
    CLIENT_SCREEN &shown = open();
    reply_outside();
    EXPECT_FALSE(step_back(shown));
    ASSERT_TRUE(shown.has_left());
    root.steps.clear();
    QVOS_MSG refused;
    RAW_STRING("You can only pick players of your own club.").pack(refused);
    refused.seek(0);
    shown.read_data(TACTIC_SCREEN::replies::committed, refused);
    const SHOWN_DIALOG dialog = shown_dialog(shown);
    EXPECT_EQ(dialog.title, "Tactics");
    EXPECT_EQ(dialog.text, "You can only pick players of your own club.");
    EXPECT_TRUE(root.steps.empty());
    EXPECT_FALSE(shown.has_left()) << "he may put it right and confirm again";
}

TEST_F(TacticScreen, ConfirmingAsksTheSameButItsNoOnlyCloses)
{
    CLIENT_SCREEN &shown = open();
    reply_outside();
    shown.sent.clear();
    change_team_instructions();
    EXPECT_TRUE(act(shown, actions::confirm));
    SHOWN_DIALOG dialog = shown_dialog(shown);
    ASSERT_EQ(dialog.title, "Confirm Changes?");
    ASSERT_NE(dialog.no, nullptr);
    // The same answer to a step back would send a discard and leave. Here the user did not ask to
    // go anywhere, so he returns to his edited copy with nothing sent.
    dialog.no->send_event(EVENT::click_type);
    EXPECT_TRUE(shown.sent.empty());
    EXPECT_FALSE(shown.has_left());
}

TEST_F(TacticScreen, WithoutAGoalkeeperTheAdviserWarnsAndTheStepGoesOn)
{
    // The local variable has the name of the fixture's method and hides it from here on, hence the
    // call through this.
    PERSON *adviser = this->adviser();
    // Slot 0 is emptied in info and in players, and before the reply is packed from them.
    info.set_selected_player(0, -1);
    players[0] = TS_PLAYER();
    CLIENT_SCREEN &shown = open();
    reply_outside(adviser);
    shown.sent.clear();
    change_team_instructions();
    // The copy is changed, which would otherwise bring up the question and hold the step. The
    // missing goalkeeper gives a warning instead, and the step is let through.
    EXPECT_FALSE(step_back(shown));
    const SHOWN_DIALOG dialog = shown_dialog(shown);
    EXPECT_EQ(dialog.title, "No Goalkeeper");
    RAW_STRING expected;
    // The expected text is built with the same placeholder and the same person, so the test does
    // not depend on how his name is written out.
    expected.translate("<%person#1> points out that you have not selected a goalkeeper.", 0);
    expected.insert_client(1, adviser);
    EXPECT_EQ(dialog.text, expected.get_text());
    EXPECT_TRUE(shown.sent.empty());
    EXPECT_FALSE(shown.has_left()) << "leaving commits what he has";
    shown.commit_changes();
    EXPECT_EQ(shown.codes(), std::vector<int32_t>{TACTIC_SCREEN::requests::commit});
}

TEST_F(TacticScreen, InAMatchAnUntouchedTacticGoesBackAtOnceAndAChangedOneIsSummedUp)
{
    CLIENT_SCREEN &shown = open(55);
    reply_in_match();
    shown.sent.clear();
    root.steps.clear();
    // The step goes on by itself, so applying the tactic is the one request needed. Confirming has
    // no step under way, which is why the last part of this test expects a second request there.
    EXPECT_FALSE(step_back(shown));
    EXPECT_EQ(shown_dialog(shown).box, nullptr);
    EXPECT_EQ(shown.codes(), std::vector<int32_t>{TACTIC_SCREEN::requests::apply_in_match});
    EXPECT_TRUE(shown.has_left());
    close_screen();

    CLIENT_SCREEN &edited = open(55);
    reply_in_match();
    edited.sent.clear();
    change_team_instructions();
    TS_TACTICS_DETAILS &details = *edited.get_details();
    // Pairs below this number have already been made in the match. With 1 counted, pair 0 (12 for
    // 3) is sent as 255 and 255, which stands for no substitution, while pair 1 (13 for 4) keeps
    // its place and its numbers.
    details.working.substitutions_counted = 1;
    details.working.substitutions[0].brought_on = 12;
    details.working.substitutions[0].taken_off = 3;
    details.working.substitutions[1].brought_on = 13;
    details.working.substitutions[1].taken_off = 4;
    EXPECT_TRUE(step_back(edited));
    const SHOWN_DIALOG dialog = shown_dialog(edited);
    EXPECT_EQ(dialog.title, "Return to match?");
    EXPECT_NE(dialog.text.find("\n\nDo you want to keep these changes and return to the match?"), std::string::npos)
        << dialog.text;
    ASSERT_NE(dialog.box, nullptr);
    EXPECT_EQ(dialog.box->get_rectangle().width, 500);
    EXPECT_EQ(dialog.box->get_rectangle().height, 400);
    EXPECT_TRUE(edited.sent.empty());
    ASSERT_NE(dialog.yes, nullptr);
    dialog.yes->send_event(EVENT::click_type);
    // The changes go to the match, and the window back to it as the continue button takes
    // it: the match screen has no place in the history to step back to.
    ASSERT_EQ(edited.codes(), (std::vector<int32_t>{TACTIC_SCREEN::requests::apply_in_match, -981}));
    std::vector<TS_SUBSTITUTION> pairs;
    EXPECT_EQ(sent_tactic(edited.sent[0], &pairs).tactic, details.working.info.tactic);
    ASSERT_EQ(pairs.size(), 11u);
    EXPECT_EQ(pairs[0].brought_on, 255) << "the counted substitution is not sent again";
    EXPECT_EQ(pairs[0].taken_off, 255);
    EXPECT_EQ(pairs[1].brought_on, 13);
    EXPECT_EQ(pairs[1].taken_off, 4);
    EXPECT_TRUE(edited.has_left());
    close_screen();

    // Confirm Changes on an untouched tactic does the same at once.
    CLIENT_SCREEN &confirmed = open(55);
    reply_in_match();
    confirmed.sent.clear();
    EXPECT_TRUE(act(confirmed, actions::confirm));
    EXPECT_EQ(shown_dialog(confirmed).box, nullptr);
    EXPECT_EQ(confirmed.codes(), (std::vector<int32_t>{TACTIC_SCREEN::requests::apply_in_match, -981}));
}

TEST_F(TacticScreen, UndoAndCancelFollowTheUndoStack)
{
    CLIENT_SCREEN &shown = open();
    reply_outside();
    shown.sent.clear();
    // An entry missing from the menu counts as disabled, so it is the checks for an enabled entry
    // that prove it is there.
    const auto disabled = [&shown](uint32_t id) {
        MENU_ITEM *item = shown.get_actions_menu()->find_item_by_id(id, false);
        return item ? item->get_value(MENU_ITEM::disabled_key).get_bool() : true;
    };
    const auto subtitle = []() {
        TYPED_VALUE value;
        return SCREEN::get_current_screen_property(GLOBAL_SCREEN::subtitle_key, value)
                   ? std::string(value.get_string().get_text())
                   : std::string("(none)");
    };
    shown.add_action(RAW_STRING("Undo Change"), actions::undo, RAW_STRING());
    shown.add_action(RAW_STRING("Cancel Changes"), actions::cancel, RAW_STRING());
    act(shown, actions::undo);
    EXPECT_TRUE(shown.sent.empty());

    change_team_instructions();
    EXPECT_FALSE(disabled(actions::undo));
    EXPECT_FALSE(disabled(actions::cancel));
    EXPECT_NE(subtitle().find("Attack [Modified]"), std::string::npos) << subtitle();
    // The one change pushed one snapshot, so a single undo empties the stack, makes the copy equal
    // to the server's again and takes the mark off the subtitle.
    act(shown, actions::undo);
    EXPECT_EQ(shown.get_details()->working, shown.get_details()->second);
    EXPECT_EQ(shown.get_details()->get_undo_count(), 0);
    EXPECT_TRUE(disabled(actions::undo));
    EXPECT_EQ(subtitle().find("[Modified]"), std::string::npos) << subtitle();
    TYPED_VALUE undone;
    EXPECT_TRUE(SCREEN::get_current_screen_property(TACTIC_SCREEN::undone_key, undone));
    EVENT update(WIDGET::update_type, 0);
    update.set_value(TACTIC_SCREEN::undone_key, TYPED_VALUE::construct_unsigned_char(1));
    shown.handle_event(WIDGET::update_type, update);
    EVENT idle(WIDGET::idle_type, 0);
    shown.handle_event(WIDGET::idle_type, idle);
    EXPECT_TRUE(disabled(actions::cancel));

    // Cancelling an unchanged copy discards at once; a changed one asks, and its yes
    // discards and leaves nothing to commit.
    act(shown, actions::cancel);
    EXPECT_EQ(shown.codes(), std::vector<int32_t>{TACTIC_SCREEN::requests::discard});
    shown.sent.clear();
    change_team_instructions();
    act(shown, actions::cancel);
    const SHOWN_DIALOG dialog = shown_dialog(shown);
    EXPECT_EQ(dialog.title, "Cancel Changes?");
    EXPECT_EQ(dialog.text, "Do you want to discard all your changes?");
    ASSERT_NE(dialog.yes, nullptr);
    dialog.yes->send_event(EVENT::click_type);
    EXPECT_EQ(shown.codes(), std::vector<int32_t>{TACTIC_SCREEN::requests::discard});
    EXPECT_TRUE(shown.has_left());
    shown.commit_changes();
    EXPECT_EQ(shown.sent.size(), 1u) << "what was discarded is not committed on closing";
}

TEST_F(TacticScreen, TheGamesOwnActionsDoNothingHere)
{
    CLIENT_SCREEN &shown = open();
    reply_outside();
    shown.sent.clear();
    for (const char *code : {"CPLY", "RSGN", "RTIR", "SAV?"}) {
        // The first letter goes into the highest byte: "CPLY" becomes 0x43504C59. This is the same
        // order as in the keys written out at the top.
        const uint32_t action = uint32_t(code[0]) << 24 | uint32_t(code[1]) << 16 | uint32_t(code[2]) << 8 | code[3];
        EXPECT_TRUE(act(shown, action)) << code;
        EXPECT_EQ(shown_dialog(shown).box, nullptr) << code;
    }
    EXPECT_TRUE(shown.sent.empty());
    EXPECT_FALSE(shown.has_left());
}

TEST_F(TacticScreen, AQueuedChangeOfAnUnknownKindEndsTheReading)
{
    TEAM_TACTICS_CHANGE later;
    later.tick = 10;
    later.side = 0;
    info.tactic.get_team_tactics(later.team_tactics);
    // The change starts from the tactic the reply carries and differs from it in one bit, so
    // whether it was applied can be read from the instructions.
    later.team_tactics.instructions ^= 0x4;
    CLIENT_SCREEN &shown = open(55);
    reply_in_match([&later](QVOS_MSG &reply) {
        // A header of kind 9, whose part nobody can measure, then a change the reader
        // would take from the wrong bytes.
        reply.write_char(1);
        reply.write_char(9);
        reply.write_long(10);
        reply.write_char(0);
        reply.write_char(1);
        later.pack(reply);
    });
    ASSERT_NE(shown.get_details(), nullptr);
    TEAM_TACTICS team;
    shown.get_details()->get_team_tactics(team);
    TEAM_TACTICS sent;
    info.tactic.get_team_tactics(sent);
    EXPECT_EQ(team, sent) << "nothing after the unknown change is applied";

    // A known change is.
    close_screen();
    CLIENT_SCREEN &again = open(55);
    reply_in_match([&later](QVOS_MSG &reply) {
        reply.write_char(1);
        later.pack(reply);
    });
    again.get_details()->get_team_tactics(team);
    EXPECT_EQ(team, later.team_tactics);
    // Changes already queued in the match are not the user's edits. If they were missing from the
    // baseline, an untouched screen would look changed and ask its question.
    EXPECT_EQ(again.get_details()->confirmed, again.get_details()->working)
        << "the baseline is the copy with its queued changes";
}

TEST_F(TacticScreen, ATacticSavedToItsFileOpensAgain)
{
    TEMP_FOLDER temp;
    std::filesystem::create_directories(temp.path / "game" / "data");
    // From here the program's folder is the temporary one, so saving and listing touch no real
    // files. It is declared after temp and ends before that folder does.
    const SCOPED_VARIABLE program("BW4_PROGRAM_FOLDER", (temp.path / "game").string());
    CLIENT_SCREEN &shown = open();
    reply_outside();
    FOLDER folder;
    ASSERT_TRUE(TACTIC_SCREEN::get_tactics_folder(folder));
    EXPECT_TRUE(std::filesystem::is_directory(temp.path / "game" / "data" / "tactics"))
        << "beside the default formations, not among them";
    // Stands for the answer of a file dialog: the folder and the bare name, without extension. The
    // folder is captured by reference and must have been filled in before the first call.
    const auto answer = [&folder](const char *name) {
        PROPERTY_LIST chosen;
        chosen.set_value(0x73666F6Cu, TYPED_VALUE::construct_folder(folder)); // 'sfol'
        chosen.set_value(0x7366696Cu, TYPED_VALUE::construct_text(name));     // 'sfil'
        return chosen;
    };
    EXPECT_TRUE(act(shown, actions::save_file, answer("Counter")));
    EXPECT_TRUE(std::filesystem::exists(temp.path / "game" / "data" / "tactics" / "Counter.tac"));
    EXPECT_EQ(std::string(shown.get_details()->working.info.tactic.name.get_text()), "Counter");
    const TACTICS saved = shown.get_details()->working.info.tactic;

    // A name with a path in it writes nothing and keeps the tactic's name.
    EXPECT_TRUE(act(shown, actions::save_file, answer("../Elsewhere")));
    // This is where the name would lead if it were joined to the folder: up one level from
    // data/tactics. The action still counts as handled, and the failure is seen in the one report.
    EXPECT_FALSE(std::filesystem::exists(temp.path / "game" / "data" / "Elsewhere.tac"));
    EXPECT_EQ(std::string(shown.get_details()->working.info.tactic.name.get_text()), "Counter");
    EXPECT_EQ(count_captured_reports("Could not save the tactic"), 1);

    // Another tactic in the working copy, then the file opened again.
    shown.get_details()->set_tactics(TACTICS(5));
    // set_tactics above takes no snapshot, so the undo count of 1 checked below comes from opening
    // the file.
    EXPECT_TRUE(act(shown, actions::open_file, answer("Counter")));
    EXPECT_EQ(shown.get_details()->working.info.tactic, saved);
    EXPECT_EQ(shown.get_details()->get_undo_count(), 1) << "opening a file can be undone";
    TYPED_VALUE subtitle;
    ASSERT_TRUE(SCREEN::get_current_screen_property(GLOBAL_SCREEN::subtitle_key, subtitle));
    EXPECT_EQ(std::string(subtitle.get_string().get_text()), "Counter [Modified]")
        << "the opened side waits to be confirmed";

    // A missing file changes nothing; an answer without its properties is reported.
    EXPECT_TRUE(act(shown, actions::open_file, answer("Missing")));
    EXPECT_EQ(shown.get_details()->working.info.tactic, saved);
    EXPECT_FALSE(act(shown, actions::open_file));
    EXPECT_EQ(count_captured_reports("Event did not have expected properties."), 1);

    // Open Tactic starts among the formations every match reads, his own folder first.
    FOLDER data(FOLDER::database_folder);
    // Written straight into the data folder, next to the tactics folder made earlier. The dialog
    // should list just these two, the folder first and the file without its extension.
    ASSERT_TRUE(TACTICS(3).save(data, FILE_NAME("4-4-2_BW4")));
    PROPERTY_LIST open_chosen;
    open_chosen.set_value(0x736C6374u, TYPED_VALUE::construct_unsigned_long(actions::open_choice)); // 'slct'
    EXPECT_TRUE(act(shown, actions::file_menu, open_chosen));
    auto *sheet = dynamic_cast<CONTAINER *>(shown.get_top_layer());
    FILE_SELECT_DIALOG *dialog = nullptr;
    for (int32_t i = 0; sheet && i < sheet->count_children() && !dialog; ++i)
        dialog = dynamic_cast<FILE_SELECT_DIALOG *>(sheet->get_child(i));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->get_folder().equals(data));
    ASSERT_EQ(dialog->get_entries().get_count(), 2);
    EXPECT_EQ(std::string(dialog->get_entries().get(0)->name.get_text()), "tactics");
    EXPECT_EQ(std::string(dialog->get_entries().get(1)->name.get_text()), "4-4-2_BW4");
}

} // namespace
