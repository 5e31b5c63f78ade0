// The international friendly instructions screen over a game the headless driver made of
// the tiny world with one human, Ann Lee: three of her players are called up to their
// national side and her call-up notice waits. The game side is tried through the screen
// factory with a stand-in for the window's client manager, the screen in a window on SDL's
// offscreen driver.
#include "game_screen_window.h"
#include "loaded_game_window.h"
#include "png_writer.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"
#include "tiny_world.h"
#include "window_stand_in.h"

#include "competitions/actual_comp.h"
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
#include "game/shared_screen_state.h"
#include "game/widget_classes.h"
#include "game_screens/credits_screen.h"
#include "game_screens/int_friendly_inst_screen.h"
#include "kernel/kernel.h"
#include "managers/client_records/client_human.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/int_friendly_inst_edit_session.h"
#include "news/kinds/national_squad_news.h"
#include "screen_framework/screen_settings.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/event.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

class FriendlyInstructionsScreen : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        made = make_tiny_managed_game(world, driver, side, a_side) && driver->continue_days(1);
    }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        ASSERT_GE(side->get_players().get_count(), 4);
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
        // Three of her players in their nation's squad, and a fresh notice.
        national = nullptr;
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; !national && i < teams->get_count(); ++i)
            if (auto *team = dynamic_cast<TEAM_BASE *>(teams->get_record(i));
                team && team->is_national() && team->get_nation() == side->get_nation())
                national = team;
        ASSERT_NE(national, nullptr);
        called.clear();
        const QV_SHORT_DATE today(get_database()->get_current_date());
        for (int32_t i = 0; i < 3; ++i) {
            PERSON *player = side->get_players().get(i).get();
            if (player->get_national_team() != national)
                side->get_nation()->add_person(player, job_codes::player, national, &today, 255);
            ASSERT_EQ(player->get_national_team(), national);
            called.push_back(player);
        }
        auto *notice = new PLAYER_IN_NATIONAL_SQUAD_NEWS;
        notice->set_serial_id(++notice_id);
        ASSERT_TRUE(ann()->add_news_item(notice, true));
    }

    // The first team with the most players among the clubs a manager may take.
    static TEAM *a_side()
    {
        const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        TEAM *best = nullptr;
        for (int32_t c = 0; c < comps->get_count(); ++c) {
            auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(c));
            if (!comp || !comp->is_active(true))
                continue;
            for (int32_t i = 0; i < teams->get_count(); ++i) {
                auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
                if (!team || team->is_national() || !team->get_club() || team->get_club()->get_first_team() != team ||
                    (comp->get_nation() && team->get_nation() != comp->get_nation()))
                    continue;
                team->set_division(comp);
                if (ADD_MANAGER_EDIT_SESSION::can_take_team(team) &&
                    (!best || team->get_players().get_count() > best->get_players().get_count()))
                    best = team;
            }
        }
        return best;
    }
    static HUMAN_NON_PLAYER *ann() { return PERSON::as_human_non_player(side->get_manager()); }
    static PLAYER_IN_NATIONAL_SQUAD_NEWS *notice()
    {
        return dynamic_cast<PLAYER_IN_NATIONAL_SQUAD_NEWS *>(ann()->find_news_item(notice_id));
    }
    // The request as the screen writes it, handed to the game's screen server; the replies
    // the window got.
    static std::vector<SCREEN_REPLY> ask(int32_t code, const std::vector<PERSON *> &players,
                                         const std::vector<uint8_t> &codes, int32_t news_id)
    {
        WINDOW_STAND_IN window(INT_FRIENDLY_INST_SCREEN::screen_id);
        QVOS_MSG message;
        message.write_char(static_cast<uint8_t>(players.size()));
        for (size_t i = 0; i < players.size(); ++i) {
            get_database()->write_person_reference(players[i], message, 0);
            message.write_char(codes[i]);
            DATABASE::write_team_reference(national, message, 0, false);
        }
        message.write_long(news_id);
        message.seek(0);
        SELECT_SCREEN_INFO record;
        record.connection = -1;
        record.client_key = 1;
        record.screen_serial = 7;
        record.screen_id = INT_FRIENDLY_INST_SCREEN::screen_id;
        record.request_code = code;
        create_screen(record.screen_id, screen_factory_modes::server, &message, &record);
        if (auto *kernel = dynamic_cast<KERNEL *>(PROCESS_TABLE::find_process(0)))
            kernel->run_step();
        return window.replies;
    }
    static bool has_open_session()
    {
        for (int32_t i = 0; i < ann()->edit_sessions.get_count(); ++i)
            if (ann()->edit_sessions.get(i)->get_type() == INT_FRIENDLY_INST_ES::type)
                return true;
        return false;
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static TEAM *side;
    static TEAM_BASE *national;
    static std::vector<PERSON *> called;
    static int32_t notice_id;
};

std::unique_ptr<TINY_WORLD> FriendlyInstructionsScreen::world;
std::unique_ptr<HEADLESS_GAME> FriendlyInstructionsScreen::driver;
bool FriendlyInstructionsScreen::made = false;
TEAM *FriendlyInstructionsScreen::side = nullptr;
TEAM_BASE *FriendlyInstructionsScreen::national = nullptr;
std::vector<PERSON *> FriendlyInstructionsScreen::called;
int32_t FriendlyInstructionsScreen::notice_id = 900;

TEST_F(FriendlyInstructionsScreen, FinishCarriesOutWhatItSendsOnceAndOnlyForHerOwnPlayersAndNotice)
{
    // Another club's player, or a notice she does not have: no answer, no session.
    PERSON *stranger = nullptr;
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    for (int32_t i = 0; !stranger && i < persons->get_count(); ++i)
        if (PERSON *person = persons->get_person(i); person && PERSON::as_player(person) && person->get_club() &&
                                                     person->get_club() != side->get_club())
            stranger = person;
    ASSERT_NE(stranger, nullptr);
    EXPECT_TRUE(ask(3, {called[0], stranger}, {1, 3}, notice_id).empty());
    EXPECT_TRUE(ask(3, {called[0]}, {3}, notice_id + 50).empty());
    EXPECT_FALSE(has_open_session());
    EXPECT_EQ(called[0]->get_national_team(), national);

    // Any other request opens the session and answers 2; Finish's own choices then count.
    const std::vector<SCREEN_REPLY> opened = ask(2, called, {1, 1, 1}, notice_id);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].code, INT_FRIENDLY_INST_SCREEN::open_reply);
    EXPECT_TRUE(has_open_session());
    const std::vector<SCREEN_REPLY> done = ask(3, called, {3, 2, 7}, notice_id);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].code, INT_FRIENDLY_INST_SCREEN::done_reply);
    EXPECT_FALSE(has_open_session()) << "carried out and thrown away, never committed";
    EXPECT_EQ(called[0]->get_national_team(), nullptr) << "withdrawn";
    EXPECT_EQ(called[1]->get_national_team(), national);
    EXPECT_EQ(called[2]->get_national_team(), national) << "a code the screen never sends is none";
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->status(), PLAYER_IN_NATIONAL_SQUAD_NEWS::instructed);
    ASSERT_EQ(notice()->withdrawn_players.get_count(), 1);
    EXPECT_EQ(notice()->withdrawn_players.get(0), called[0]);
    ASSERT_EQ(notice()->half_game_players.get_count(), 1);
    EXPECT_EQ(notice()->half_game_players.get(0), called[1]);
}

// A notice whose squads hold no player of hers: Finish answers it all the same.
TEST_F(FriendlyInstructionsScreen, FinishWithoutPlayersAnswersTheNotice)
{
    const std::vector<SCREEN_REPLY> done = ask(3, {}, {}, notice_id);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].code, INT_FRIENDLY_INST_SCREEN::done_reply);
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->status(), PLAYER_IN_NATIONAL_SQUAD_NEWS::instructed);
    EXPECT_FALSE(has_open_session());
    STEP_ARRAY<PERSON *, int32_t, 8> none;
    STEP_ARRAY<TEAM_BASE *, int32_t, 8> no_sides;
    INT_FRIENDLY_INST_SCREEN screen(none, no_sides, notice_id);
    PROPERTY_LIST arguments;
    screen.write_arguments(arguments);
    EXPECT_EQ(arguments.get_value(0x70657273u).get_long(), -1); // 'pers'
}

TEST_F(FriendlyInstructionsScreen, ThePlayersAtNoneAnswerTheNoticeAndTheScreenGoesBack)
{
    struct WINDOW : GAME_SCREEN_WINDOW
    {
        WINDOW() : GAME_SCREEN_WINDOW(true, 800, 600, true)
        {
            set_client_tracking(true);
            own.person = side->get_manager()->get_index();
            own.club_team = side;
            kept = get_client_game_state().own_human;
            get_client_game_state().own_human = &own;
            settle();
        }
        ~WINDOW()
        {
            set_client_tracking(false);
            get_client_game_state().own_human = kept;
        }
        CLIENT_HUMAN own;
        CLIENT_HUMAN *kept = nullptr;
    } window;
    window.first->goto_screen(new CREDITS_SCREEN);
    window.settle();
    STEP_ARRAY<PERSON *, int32_t, 8> players;
    STEP_ARRAY<TEAM_BASE *, int32_t, 8> sides;
    for (PERSON *player : called) {
        players.add(player);
        sides.add(national);
    }
    auto *screen = new INT_FRIENDLY_INST_SCREEN(players, sides, notice_id);
    SCREEN::get_current_screen()->goto_screen(screen);
    window.settle();
    ASSERT_EQ(SCREEN::get_current_screen(), screen) << "shown at once";
    auto *table = dynamic_cast<TABLE *>(screen->find_child(INT_FRIENDLY_INST_SCREEN::table_id));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->count_data_rows(), 3);
    auto *choice = dynamic_cast<POPUP_BUTTON *>(table->get_cell(2, 1));
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->get_selection(), INT_FRIENDLY_INST_SCREEN::none);

    // A choice in the popup stays on the screen, and in what the history keeps of it.
    choice->select_by_id(INT_FRIENDLY_INST_SCREEN::withdraw, false, true);
    window.settle();
    EXPECT_EQ(screen->get_instructions().get(1), INT_FRIENDLY_INST_SCREEN::withdraw);
    QVOS_MSG kept;
    screen->write_request(kept);
    kept.seek(0);
    INT_FRIENDLY_INST_SCREEN rebuilt(kept);
    ASSERT_EQ(rebuilt.get_players().get_count(), 3);
    EXPECT_EQ(rebuilt.get_instructions().get(1), INT_FRIENDLY_INST_SCREEN::withdraw);
    EXPECT_EQ(rebuilt.get_sides().get(2), national);
    EXPECT_EQ(rebuilt.get_news_serial_id(), notice_id);
    if (const char *keep = std::getenv("BW4_KEEP_PNG"))
        write_png(std::string(keep) + "/friendly_instructions.png", *window.offscreen.window);

    // All back to "None", then Finish: the notice is answered and the screen goes back.
    EVENT none(ACTION_EVENT::action_type, 0);
    none.set_value(INT_FRIENDLY_INST_SCREEN::index_key, TYPED_VALUE::construct_short(1));
    none.set_value(WIDGET::id_key, TYPED_VALUE::construct_long(INT_FRIENDLY_INST_SCREEN::none));
    EXPECT_TRUE(screen->handle_action(INT_FRIENDLY_INST_SCREEN::instruct_action, none));
    EVENT finish(ACTION_EVENT::action_type, 0);
    EXPECT_TRUE(screen->handle_action(INT_FRIENDLY_INST_SCREEN::finish_action, finish));
    window.settle(12);
    EXPECT_NE(dynamic_cast<CREDITS_SCREEN *>(SCREEN::get_current_screen()), nullptr) << "gone back";
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->status(), PLAYER_IN_NATIONAL_SQUAD_NEWS::instructed);
    EXPECT_EQ(notice()->withdrawn_players.get_count(), 0);
    EXPECT_EQ(notice()->half_game_players.get_count(), 0);
    for (PERSON *player : called)
        EXPECT_EQ(player->get_national_team(), national);
}

} // namespace
