// The national call-up screen over a game the headless driver made of the tiny world,
// with Ann Lee at a club's first team who, for these tests, also manages her nation's
// side (the nation is given an under-21 side when it has none). The game side is asked through the
// screen factory as the screen server hands requests on; the screen itself is opened from
// a person's actions in an offscreen window, whose requests reach the game.
#include "club_side.h"
#include "game_screen_window.h"
#include "message_bytes.h"
#include "png_writer.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"
#include "window_stand_in.h"

#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/player.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/screen_factory.h"
#include "game/widget_classes.h"
#include "game_screens/global_screen.h"
#include "game_screens/nation_callup_screen.h"
#include "game_screens/person_actions.h"
#include "kernel/kernel.h"
#include "kernel/process.h"
#include "managers/client_records/client_human.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/squad_edit_sessions.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// A nation's senior side whose squad may change today: a side called up for a match near
// at hand keeps its squad locked until the match.
inline bool is_open_senior_side(const TEAM *team)
{
    // The cast gives null for a null team as well as for a side that is not a national one, so the
    // test of side below turns both away before the kind and the squad are asked about.
    const auto *side = dynamic_cast<const NATIONAL_TEAM *>(team);
    return side && side->get_kind() == TEAM_BASE::first_team && side->can_change_squad(true);
}

using SCREEN_34 = NATION_CALLUP_SCREEN;
constexpr uint32_t own_window = 1;
// Set as a request's client key in place of own_window, to ask from a window that has no manager.
constexpr uint32_t stranger_window = 99;
// The team kind of the under-21 side. Requests carry it as a single byte, which the value 10 fits;
// a team kind of 0 asks for the senior side.
constexpr int16_t under_21 = 10;

// What one reply told the asker. The side stays null and the refusal 0 unless a state reply filled
// them in, so a test must look at answered before it trusts either.
struct STATE
{
    bool answered = false;
    TEAM_BASE *side = nullptr;
    uint8_t refusal = 0;
    int32_t code = 0;
};

// The world is made once and shared by all the tests here, so whatever a test changes in it is
// still there for the next one. SetUp makes Ann the nation's manager and TearDown ends that; a
// test that calls a player up must undo it with leave_out(), and one that leaves an edit session
// open must discard it.
class NationCallup : public testing::Test
{
protected:
    // Failures are not reported here. A world that was not made leaves made false, and the other
    // early returns for want of a senior side or its nation leave young null; SetUp asserts on
    // both, so each test then fails with a reason.
    static void SetUpTestSuite()
    {
        // The day is played before the teams are searched, so that whether a squad is open is
        // judged on the date the tests run at.
        made = make_tiny_managed_game(world, driver, side, first_club_side) && driver->continue_days(1);
        if (!made)
            return;
        window = std::make_unique<WINDOW_STAND_IN>(SCREEN_34::screen_id);
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        // Takes the first side that qualifies in table order; the loop ends as soon as senior is
        // set.
        for (int32_t i = 0; i < teams->get_count() && !senior; ++i)
            if (auto *team = dynamic_cast<TEAM *>(teams->get_record(i)); team && is_open_senior_side(team))
                senior = team;
        if (!senior || !senior->get_nation())
            return;
        young = senior->get_owner()->get_team_of_kind(under_21);
        if (young)
            return;
        // The new side is put in both the nation's list of teams and the database's table, and the
        // fixture keeps only a plain pointer that it does not delete. Its id is the senior side's
        // plus 100000, so an id of 500 would give 100500.
        auto *made_side = new NATIONAL_TEAM(under_21, senior->get_nation(), 0);
        made_side->set_unique_id(senior->get_unique_id() + 100000);
        senior->get_nation()->get_teams().add(made_side);
        get_database()->get_table(table_ids::teams)->add_record(made_side);
        young = made_side;
    }
    static void TearDownTestSuite()
    {
        window.reset();
        end_tiny_managed_game(world, driver);
    }
    void SetUp() override
    {
        // These two assertions come first because an assertion that fails ends SetUp, and
        // runs_nation() below uses Ann without checking that there is one.
        ASSERT_TRUE(made) << driver->get_failure();
        ASSERT_NE(young, nullptr);
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
        runs_nation(true);
    }
    void TearDown() override
    {
        // TearDown runs even when SetUp stopped at an assertion. There may then be no Ann, and
        // runs_nation() would go through a null pointer.
        if (ann())
            runs_nation(false);
    }

    // Found afresh through the club side's manager at each call; null when there is no side.
    static HUMAN_NON_PLAYER *ann() { return side ? PERSON::as_human_non_player(side->get_manager()) : nullptr; }
    // The team and the job are set and cleared together, so that Ann is not left with one and not
    // the other. She must exist.
    static void runs_nation(bool on)
    {
        ann()->set_national_team(on ? senior : nullptr);
        ann()->set_national_job(on ? job_codes::manager : 0);
    }
    // A player of the world in no national side whom the senior side can take, made 19
    // so that the under-21 side can take him too.
    static PLAYER *young_player()
    {
        const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
        const uint16_t year = QV_SHORT_DATE(get_database()->get_current_date()).get_year();
        // The first player in table order who fits is returned, or null when there is none. A
        // player left in a national side by an earlier test is passed over.
        for (int32_t i = 0; i < persons->get_count(); ++i)
            if (PLAYER *player = PERSON::as_player(persons->get_person(i));
                player && !player->get_national_team() && player->can_join_national_squad(senior)) {
                // This changes the shared world: the new date of birth stays after the test. In a
                // game year of 2005 he would be given a birth year of 1986.
                player->set_date_of_birth(QV_SHORT_DATE(1, uint16_t(year - 19)));
                return player;
            }
        return nullptr;
    }

    // Writes a request's body in the order confirmed flag, person, kind of change, team kind, and
    // sends it. The person may be null, which one of the tests relies on.
    static std::vector<SCREEN_REPLY> ask(int32_t code, uint8_t confirmed, const PERSON *person, uint8_t kind,
                                         uint8_t team_kind, uint32_t from_window = own_window)
    {
        QVOS_MSG message;
        message.write_char(confirmed);
        get_database()->write_person_reference(person, message, 0);
        message.write_char(kind);
        message.write_char(team_kind);
        return send(code, message, from_window);
    }
    // Hands a ready body to the screen factory in server mode and returns the replies the window
    // then holds. The store is emptied first, so only this request's replies come back, and they
    // are returned as a copy that the next call does not disturb.
    static std::vector<SCREEN_REPLY> send(int32_t code, QVOS_MSG &message, uint32_t from_window = own_window)
    {
        window->replies.clear();
        // Writing left the position at the end of the message; the reader has to start from the
        // front.
        message.seek(0);
        SELECT_SCREEN_INFO key;
        key.connection = -1;
        key.client_key = from_window;
        key.screen_serial = 7;
        key.screen_id = SCREEN_34::screen_id;
        key.request_code = code;
        create_screen(SCREEN_34::screen_id, screen_factory_modes::server, &message, &key);
        // The kernel is given one step before the replies are read, so that work the request left
        // waiting can reach the window.
        if (auto *kernel = dynamic_cast<KERNEL *>(PROCESS_TABLE::find_process(0)))
            kernel->run_step();
        return window->replies;
    }
    // Boils a request's replies down to one STATE. Exactly one reply is expected: with none, or
    // with two, answered stays false.
    static STATE state_of(const std::vector<SCREEN_REPLY> &replies)
    {
        STATE state;
        if (replies.size() != 1u)
            return state;
        state.code = replies[0].code;
        QVOS_MSG body;
        fill_message(body, replies[0].body);
        // A reply of another code, such as the committed one, counts as answered without its body
        // being read. A state reply must give both the side and the refusal, in that order, so one
        // cut short after the side is not an answer.
        state.answered = state.code != SCREEN_34::state_reply ||
                         (get_database()->read_team_reference(state.side, body) && body.read_char(state.refusal));
        return state;
    }
    static NATION_CALLUP_EDIT_SESSION *open_session(const PERSON *person, uint8_t kind)
    {
        // The key is the manager, the session type, the person's index and the kind of change. The
        // team kind is not part of it, so asking for the senior and then the under-21 side with
        // the same kind leads to the same lookup.
        return dynamic_cast<NATION_CALLUP_EDIT_SESSION *>(get_edit_session_manager()->find_edit_session(
            ann(), edit_session_types::nation_callup, person->get_index(), kind));
    }
    // Puts a player back as young_player() needs him: in no national side, and off the nation's
    // call-up list. Either step does no harm when he was not there, as only a side he is really in
    // is asked to remove him.
    static void leave_out(PLAYER *player)
    {
        if (TEAM_BASE *in = player->get_national_team())
            in->get_owner()->remove_person(player, job_codes::player, in, true);
        if (auto *nation = dynamic_cast<NATION *>(senior->get_owner()))
            nation->remove_from_callup_list(player);
    }

    // The three unique pointers own what they hold; side, senior and young point at records of the
    // world and are of use only while it lives.
    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static std::unique_ptr<WINDOW_STAND_IN> window;
    static bool made;
    static TEAM *side;
    static TEAM *senior;
    static TEAM_BASE *young;
};

std::unique_ptr<TINY_WORLD> NationCallup::world;
std::unique_ptr<HEADLESS_GAME> NationCallup::driver;
std::unique_ptr<WINDOW_STAND_IN> NationCallup::window;
bool NationCallup::made = false;
TEAM *NationCallup::side = nullptr;
TEAM *NationCallup::senior = nullptr;
TEAM_BASE *NationCallup::young = nullptr;

// The screen as a window holds it, its requests kept after the framework's header.
class KEPT_SCREEN : public NATION_CALLUP_SCREEN
{
public:
    using NATION_CALLUP_SCREEN::NATION_CALLUP_SCREEN;
    // Writes four fields of four bytes each, with the request code last. That order is what
    // send_message() counts on to find the code.
    bool begin_message(MESSAGE &message, int32_t code) const override
    {
        message.reset();
        return message.write_unsigned_long(1) && message.write_unsigned_long(7) &&
               message.write_unsigned_long(screen_id) && message.write_long(code);
    }
    // Nothing leaves the screen: the code is noted and success reported, so a test has to hand the
    // screen its replies through read_data().
    bool send_message(MESSAGE &message, uint8_t) override
    {
        // Three fields of four bytes stand before the code, so it begins at byte 12.
        message.seek(12);
        int32_t code = 0;
        message.read_long(code);
        codes.push_back(code);
        return true;
    }
    // The request codes in the order they were sent, repeats included, which is how the tests see
    // that something was asked only once.
    std::vector<int32_t> codes;
};

} // namespace

TEST_F(NationCallup, OnlyAChangeForHisOwnNationsSideIsOfferedAndAnsweredWhereTheRequestReads)
{
    PLAYER *player = young_player();
    ASSERT_NE(player, nullptr);
    // Nothing at all for a window without a manager, no person, or a request cut short.
    EXPECT_TRUE(ask(SCREEN_34::state_request, 0, player, 1, 0, stranger_window).empty());
    EXPECT_TRUE(ask(SCREEN_34::state_request, 0, nullptr, 1, 0).empty());
    // The flag and a real player are there but the two closing bytes, kind and team kind, are not,
    // so the length is all that is wrong with it.
    QVOS_MSG cut;
    cut.write_char(0);
    get_database()->write_person_reference(player, cut, 0);
    EXPECT_TRUE(send(SCREEN_34::state_request, cut).empty());

    // Kinds outside 1-4, and a manager who runs no national side, are refused with no
    // side; confirming then commits nothing.
    const struct
    {
        bool runs_nation;
        uint8_t kind;
    } refused[] = {{true, 0}, {true, 5}, {false, 1}, {false, 2}, {false, 3}, {false, 4}};
    for (const auto &c : refused) {
        // Switched for each row; SetUp makes Ann the nation's manager again before the next test.
        runs_nation(c.runs_nation);
        const STATE state = state_of(ask(SCREEN_34::state_request, 0, player, c.kind, 0));
        ASSERT_TRUE(state.answered) << int(c.kind);
        EXPECT_EQ(state.side, nullptr) << int(c.kind);
        EXPECT_EQ(state.refusal, SCREEN_34::not_allowed) << int(c.kind);
        // The committed reply comes even when nothing was changed, so its code alone proves
        // nothing; the player's own team has to be looked at too.
        EXPECT_EQ(state_of(ask(SCREEN_34::confirm_request, 0, player, c.kind, 0)).code, SCREEN_34::committed_reply);
        EXPECT_EQ(player->get_national_team(), nullptr) << int(c.kind);
    }
    // Shortlisting, kind 3, would show on the call-up list and not in the player's team, so the
    // list is checked as well.
    EXPECT_FALSE(dynamic_cast<NATION *>(senior->get_owner())->is_on_callup_list(player));
}

TEST_F(NationCallup, ACallUpIsCheckedThenCommittedAndARefreshAfterItIsNotAnswered)
{
    PLAYER *player = young_player();
    ASSERT_NE(player, nullptr);
    const STATE state = state_of(ask(SCREEN_34::state_request, 0, player, 1, 0));
    ASSERT_TRUE(state.answered);
    EXPECT_EQ(state.side, senior);
    EXPECT_EQ(state.refusal, 0);
    ASSERT_NE(open_session(player, 1), nullptr) << "left open until confirmed";
    EXPECT_TRUE(ask(SCREEN_34::state_request, 1, player, 1, 0).empty()) << "a refresh after confirming";
    // Checking a change does not make it: the player joins only with the confirmation below.
    EXPECT_EQ(player->get_national_team(), nullptr);
    EXPECT_EQ(state_of(ask(SCREEN_34::confirm_request, 0, player, 1, 0)).code, SCREEN_34::committed_reply);
    EXPECT_EQ(player->get_national_team(), senior);
    // Committing also closes the session, so the lookup that found it before now finds none.
    EXPECT_EQ(open_session(player, 1), nullptr);

    // Someone who is no player cannot be shortlisted: refused, and confirming changes
    // nothing.
    const STATE staff = state_of(ask(SCREEN_34::state_request, 0, ann(), 3, 0));
    // Here the refusal still names the side, unlike that of a manager with no national side,
    // because it is the person who does not fit.
    EXPECT_EQ(staff.side, senior);
    EXPECT_EQ(staff.refusal, SCREEN_34::not_allowed);
    EXPECT_EQ(state_of(ask(SCREEN_34::confirm_request, 0, ann(), 3, 0)).code, SCREEN_34::committed_reply);
    EXPECT_FALSE(dynamic_cast<NATION *>(senior->get_owner())->is_on_callup_list(ann()));
    // Without this the player would still be in the senior side when a later test looks for one in
    // no side.
    leave_out(player);
}

TEST_F(NationCallup, TheUnderTwentyOneSideAskedAfterTheSeniorSideIsTheOneChecked)
{
    PLAYER *player = young_player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(state_of(ask(SCREEN_34::state_request, 0, player, 1, 0)).side, senior);
    // The senior side's session is still open; the under-21 side is asked all the same.
    const STATE state = state_of(ask(SCREEN_34::state_request, 0, player, 1, under_21));
    EXPECT_EQ(state.side, young);
    // Looked up with kind 1 again, the session must now hold the under-21 side and not the senior
    // side of the first request.
    NATION_CALLUP_EDIT_SESSION *open = open_session(player, 1);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->team, young);
    // Nothing confirms this change, so the session is discarded by hand; otherwise it would stay
    // open in the shared game for the tests after this one.
    get_edit_session_manager()->discard_edit_session(ann(), open);
}

TEST_F(NationCallup, TheScreenFromHisActionsAsksConfirmsOnceAndGoesBack)
{
    PLAYER *player = young_player();
    ASSERT_NE(player, nullptr);
    GAME_SCREEN_WINDOW window(true, 1024, 768);
    ASSERT_NE(window.server, nullptr);
    auto *menu_screen = new GLOBAL_SCREEN(0);
    window.first->goto_screen(menu_screen);
    window.settle();
    ASSERT_EQ(SCREEN::get_current_screen(), menu_screen);
    // Stands for the person at this window: Ann by her index, with her club side. The actions are
    // given it along with the player they are for.
    CLIENT_HUMAN own;
    own.person = ann()->get_index();
    own.club_team = side;
    PERSON_ACTIONS actions;
    actions.set_target(player, &own, menu_screen);
    ACTION_EVENT chosen(0x6E746361u); // 'ntca'
    // Mode 1 is the call-up to the squad and type 0 the senior side, the same pair that ask()
    // sends as its last two bytes.
    chosen.set_value(0x6D6F6465u, TYPED_VALUE::construct_unsigned_char(1)); // 'mode'
    chosen.set_value(0x74797065u, TYPED_VALUE::construct_short(0));         // 'type'
    ASSERT_TRUE(actions.handle_action(0x6E746361u, chosen));
    window.settle();
    auto *screen = dynamic_cast<SCREEN_34 *>(SCREEN::get_current_screen());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->is_data_received()) << "the game answered";
    EXPECT_EQ(screen->get_side(), senior);
    EXPECT_EQ(screen->get_refusal(), 0);
    // The expected text is built from the question's template with the same player and side put
    // in. The shown text loses its link markup first, since only the words are compared.
    RAW_STRING question("Add <%person#1> to <%team#1-short> squad?");
    question.insert_client(1, player, -1);
    question.insert_client(1, senior, -1);
    RAW_STRING shown = screen->get_body_text();
    shown.strip_link_markup();
    EXPECT_EQ(text_of(shown), text_of(question));
    TEXT *body = nullptr;
    // Goes two levels down, to the texts inside the screen's containers, and stops at the first
    // one found. A text placed directly on the screen would not count.
    for (int32_t i = 0; i < screen->count_children() && !body; ++i)
        if (auto *box = dynamic_cast<CONTAINER *>(screen->get_child(i)))
            for (int32_t j = 0; j < box->count_children() && !body; ++j)
                body = dynamic_cast<TEXT *>(box->get_child(j));
    ASSERT_NE(body, nullptr) << "the question stands in the screen's box";
    MENU_ITEM_SOURCE *offered = screen->get_actions_menu();
    ASSERT_NE(offered, nullptr);
    ASSERT_EQ(offered->count_items(), 1);
    EXPECT_EQ(offered->get_item(0)->get_value(MENU_ITEM::action_key).get_unsigned_long(), SCREEN_34::confirm_action);
    // A copy is kept for viewing only when the variable names a folder, and its result is not
    // checked; the picture written to the temporary folder is the one tested.
    if (const char *keep = std::getenv("BW4_KEEP_PNG"))
        write_png(std::string(keep) + "/nation_callup.png", *window.offscreen.window);
    EXPECT_TRUE(write_png(window.offscreen.temp.path / "nation_callup.png", *window.offscreen.window));

    ACTION_EVENT yes(SCREEN_34::confirm_action);
    screen->handle_action(SCREEN_34::confirm_action, yes);
    EXPECT_TRUE(screen->is_confirmed());
    // The confirmation is only sent by the action; settling the window lets it reach the game, so
    // the player's side can be checked after this and not before.
    window.settle();
    EXPECT_EQ(player->get_national_team(), senior) << "committed";
    // Gone back: out of the history (the test window's client has no factory to build the
    // screen before it again, so this one stays on view).
    EXPECT_TRUE(SCREEN::get_current_screen() != screen || !screen->get_state()) << "and back";
    leave_out(player);
}

// Without a window: what the screen sends and shows for the replies it is given.
TEST_F(NationCallup, TheScreenSendsTheConfirmationOnceAndShowsARefusalWithoutConfirm)
{
    PLAYER *player = young_player();
    ASSERT_NE(player, nullptr);
    // Mode 3 is the shortlist, which is why the subtitle and the question further down speak of a
    // shortlist and not of a squad.
    KEPT_SCREEN screen(player, 3, 0);
    // False means the data is not there yet. The second call gives the same answer but must not
    // send a second request.
    EXPECT_FALSE(screen.ensure_data_requested());
    EXPECT_FALSE(screen.ensure_data_requested());
    EXPECT_EQ(screen.codes, std::vector<int32_t>{SCREEN_34::state_request}) << "asked once";
    ACTION_EVENT yes(SCREEN_34::confirm_action);
    screen.handle_action(SCREEN_34::confirm_action, yes);
    // A second press, as from a double click, must add no code to the list.
    screen.handle_action(SCREEN_34::confirm_action, yes);
    EXPECT_EQ(screen.codes, (std::vector<int32_t>{SCREEN_34::state_request, SCREEN_34::confirm_request}));

    // A reply that cannot be read changes nothing.
    QVOS_MSG cut;
    // Only the team reference is written. The refusal byte that should follow is missing, so the
    // read fails part of the way through.
    DATABASE::write_team_reference(senior, cut, 0, false);
    cut.seek(0);
    screen.read_data(SCREEN_34::state_reply, cut);
    EXPECT_FALSE(screen.is_data_received());

    QVOS_MSG reply;
    DATABASE::write_team_reference(senior, reply, 0, false);
    // The same team reference as before, now with its refusal byte, makes a whole reply.
    reply.write_char(SCREEN_34::not_allowed);
    reply.seek(0);
    screen.read_data(SCREEN_34::state_reply, reply);
    ASSERT_TRUE(screen.is_data_received());
    screen.build_contents();
    EXPECT_EQ(text_of(screen.get_subtitle_text()), "Could Not Add Player To Shortlist");
    RAW_STRING question("Add <%person#1> to <%team#1-short> shortlist?");
    question.insert_client(1, player, -1);
    question.insert_client(1, senior, -1);
    RAW_STRING body = screen.get_body_text();
    body.strip_link_markup();
    EXPECT_EQ(text_of(body), text_of(question));
    MENU_ITEM_SOURCE *offered = screen.get_actions_menu();
    // No menu at all and a menu without items both mean that Confirm is not offered.
    EXPECT_TRUE(!offered || offered->count_items() == 0) << "no Confirm";

    // The history's record brings the same change back, the team kind whole.
    KEPT_SCREEN under(player, 1, under_21);
    // The screen writes itself to a record, and a second one is built from that record alone, so
    // the player, mode and team kind checked below can only have come through it.
    QVOS_MSG record;
    under.write_request(record);
    record.seek(0);
    KEPT_SCREEN restored(static_cast<MESSAGE &>(record));
    EXPECT_EQ(restored.get_player(), player);
    EXPECT_EQ(restored.get_mode(), 1);
    EXPECT_EQ(restored.get_team_kind(), under_21);
}
