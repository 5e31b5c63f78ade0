// The manager options form over a game the headless driver made of the tiny world, with
// Ann Lee at a club's first team: the game side's helper holds the options the window sends
// to what the form offers and opens only for her own club; in a window on SDL's offscreen
// driver the form opens from the game menu's action, builds its panels and keeps the edits
// of a form left without setting them.
#include "club_side.h"
#include "offscreen_window.h"
#include "png_writer.h"
#include "staged_screen.h"
#include "tiny_managed_game.h"
#include "tiny_world.h"

#include "competitions/actual_comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/game.h"
#include "game/screen_factory.h"
#include "game/widget_classes.h"
#include "game_screens/global_screen.h"
#include "game_screens/manager_options_screen.h"
#include "kernel/kernel.h"
#include "kernel/process.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "screen_framework/screen_server.h"
#include "screen_framework/screen_settings.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/widget_xml_parser.h"
#include "tools/headless/headless_game.h"
#include "widgets/check_box.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/selection_list.h"

#include "game_screen_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using FORM = MANAGER_OPTIONS_SCREEN;

class ManagerOptionsScreen : public testing::Test
{
protected:
    static void SetUpTestSuite() { made = make_tiny_managed_game(world, driver, side, first_club_side) && driver->continue_days(1); }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
    }

    static TEAM *other_club_side()
    {
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count(); ++i)
            if (auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
                team && !team->is_national() && team->get_club() && team->get_club() != side->get_club())
                return team;
        return nullptr;
    }
    static HUMAN_NON_PLAYER *ann() { return PERSON::as_human_non_player(side->get_manager()); }
    static EDIT_SESSION_MANAGER *sessions() { return get_edit_session_manager(); }

    // A helper as the dispatcher sets it up for Ann, opened on the team's key.
    static bool open(MANAGER_OPTIONS_HELPER &helper, TEAM_BASE *team)
    {
        helper.human = ann();
        helper.sessions = sessions();
        helper.game = dynamic_cast<GAME *>(PROCESS_TABLE::find_process(process_ids::game));
        QVOS_MSG key;
        DATABASE::write_team_reference(team, key, 0, false);
        key.seek(0);
        return helper.open_session(key);
    }
    static void send(void (MANAGER_OPTIONS_HELPER::*step)(MESSAGE &), MANAGER_OPTIONS_HELPER &helper,
                     const STAFF_OPTIONS &options)
    {
        MANAGER_OPTIONS_STATE state;
        state.options = options;
        QVOS_MSG body;
        state.write(body);
        body.seek(0);
        (helper.*step)(body);
    }

    struct WINDOW : GAME_SCREEN_WINDOW
    {
        WINDOW() : GAME_SCREEN_WINDOW(false) {}
        // The game menu's action on a game screen.
        FORM *open_from_menu()
        {
            auto *menu_screen = new GLOBAL_SCREEN(0);
            SCREEN::get_current_screen()->goto_screen(menu_screen);
            settle();
            ACTION_EVENT chosen(0x4D414E4Fu); // 'MANO'
            chosen.set_value(GLOBAL_SCREEN::team_key, TYPED_VALUE::construct_pointer(static_cast<TEAM_BASE *>(side)));
            menu_screen->handle_action(0x4D414E4Fu, chosen);
            settle();
            return dynamic_cast<FORM *>(SCREEN::get_current_screen());
        }
    };

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static TEAM *side;
};

std::unique_ptr<TINY_WORLD> ManagerOptionsScreen::world;
std::unique_ptr<HEADLESS_GAME> ManagerOptionsScreen::driver;
bool ManagerOptionsScreen::made = false;
TEAM *ManagerOptionsScreen::side = nullptr;

TEST_F(ManagerOptionsScreen, TheGameSideTakesOnlyWhatTheFormOffersAndOnlyForHerOwnClub)
{
    TEAM *other = other_club_side();
    ASSERT_NE(other, nullptr);
    MANAGER_OPTIONS_HELPER refused;
    EXPECT_FALSE(open(refused, other)) << "another club's options are not hers to edit";
    EXPECT_EQ(sessions()->find_edit_session(ann(), edit_session_types::manager_options, other->get_index(), -1), nullptr);

    MANAGER_OPTIONS_HELPER helper;
    ASSERT_TRUE(open(helper, side));
    MANAGER_OPTIONS_EDIT_SESSION *session = helper.get_session();
    ASSERT_NE(session, nullptr);
    const STAFF_OPTIONS opened = session->current.options;

    // What no form could send changes nothing: a flag of 2, a player as staff member.
    STAFF_OPTIONS odd_flag = opened;
    odd_flag.team[1].use_current_tactics = 2;
    STAFF_OPTIONS odd_staff = opened;
    odd_staff.team[2].staff = side->get_players().get(0).get()->get_index();
    for (const STAFF_OPTIONS *sent : {&odd_flag, &odd_staff}) {
        send(&MANAGER_OPTIONS_HELPER::update, helper, *sent);
        EXPECT_TRUE(session->current.options.team[1].use_current_tactics == opened.team[1].use_current_tactics &&
                    session->current.options.team[2].staff == opened.team[2].staff);
        send(&MANAGER_OPTIONS_HELPER::commit, helper, *sent);
        EXPECT_EQ(sessions()->find_edit_session(ann(), edit_session_types::manager_options, side->get_index(), -1),
                  session)
            << "refused options are not committed";
    }

    // An update keeps the edits in the open session; a second opening finds them.
    STAFF_OPTIONS edited = opened;
    edited.assistant_handles_training = 1;
    edited.team[1].human_controls = 1;
    send(&MANAGER_OPTIONS_HELPER::update, helper, edited);
    MANAGER_OPTIONS_HELPER again;
    ASSERT_TRUE(open(again, side));
    EXPECT_EQ(again.get_session(), session);
    EXPECT_EQ(session->current.options.assistant_handles_training, 1);
    EXPECT_EQ(ann()->club_options.assistant_handles_training, opened.assistant_handles_training)
        << "not hers until she sets them";

    // Setting them commits the session: the options become her club options.
    send(&MANAGER_OPTIONS_HELPER::commit, again, edited);
    EXPECT_EQ(sessions()->find_edit_session(ann(), edit_session_types::manager_options, side->get_index(), -1), nullptr);
    EXPECT_EQ(ann()->club_options.assistant_handles_training, 1);
    EXPECT_EQ(ann()->club_options.team[1].human_controls, 1);
    ann()->club_options.set_defaults();
}

bool checked(WIDGET *widget)
{
    TYPED_VALUE value;
    return widget && widget->get_property(CHECK_BOX::value_key, value) && value.get_long() == CHECK_BOX::on;
}

ACTION_EVENT click(uint32_t action, int32_t position, int32_t state)
{
    ACTION_EVENT event(action);
    event.set_value(FORM::team_key, TYPED_VALUE::construct_long(position));
    event.set_value(CHECK_BOX::value_key, TYPED_VALUE::construct_long(state));
    return event;
}

TEST_F(ManagerOptionsScreen, TheFormOpensFromTheGameMenuAndKeepsItsEditsWhenLeft)
{
    ann()->club_options.set_defaults();
    WINDOW window;
    ASSERT_NE(window.server, nullptr);
    FORM *form = window.open_from_menu();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->get_form_state(), SIMPLE_FORM_SCREEN::form_ready) << "the game answered the opening request";
    EXPECT_TRUE(write_png(window.offscreen.temp.path / "manager_options.png", *window.offscreen.window));
    if (const char *keep = std::getenv("BW4_KEEP_PNG"))
        write_png(std::string(keep) + "/manager_options.png", *window.offscreen.window);

    // One panel for each of the club's sides, at most three; the first team's panel only
    // has the friendlies and renewals boxes.
    const int32_t sides = side->get_club()->get_team_count();
    EXPECT_EQ(form->get_staff().teams.get_count(), sides);
    for (int32_t i = 0; i < STAFF_OPTIONS::team_count; ++i)
        EXPECT_EQ(form->find_child(FORM::panel_ids[i]) != nullptr, i < sides) << "panel " << i;
    auto *first = dynamic_cast<CONTAINER *>(form->find_child(FORM::panel_ids[0]));
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->find_child(FORM::team_friendlies_box_id), nullptr);
    EXPECT_NE(first->find_child(FORM::renewals_box_id), nullptr);
    for (const uint32_t id : {FORM::control_box_id, FORM::staff_list_id, FORM::tactics_box_id})
        EXPECT_EQ(first->find_child(id), nullptr);
    EXPECT_TRUE(form->find_child(FORM::training_box_id) != nullptr);
    EXPECT_EQ(form->find_child(FORM::training_box_id)->is_enabled(), form->get_staff().assistant != nullptr);

    // Set is offered unchanged; revert only once something changed.
    EXPECT_TRUE(form->find_child(FORM::set_button_id)->is_enabled());
    EXPECT_FALSE(form->find_child(FORM::revert_button_id)->is_enabled());

    // Ticking the friendlies box hands the side to the assistant, unticking clears him.
    const PERSON *assistant = form->get_staff().assistant;
    ACTION_EVENT tick = click(FORM::team_friendlies_action, 0, CHECK_BOX::on);
    form->handle_action(FORM::team_friendlies_action, tick);
    EXPECT_EQ(form->get_options().options.team[0].coach_takes_friendlies, 1);
    EXPECT_EQ(form->get_options().options.team[0].staff, assistant ? assistant->get_index() : -1);
    ACTION_EVENT untick = click(FORM::team_friendlies_action, 0, CHECK_BOX::off);
    form->handle_action(FORM::team_friendlies_action, untick);
    EXPECT_EQ(form->get_options().options.team[0].coach_takes_friendlies, 0);
    EXPECT_EQ(form->get_options().options.team[0].staff, -1);
    // A position outside the three entries changes nothing.
    ACTION_EVENT outside = click(FORM::renewals_action, 3, CHECK_BOX::on);
    form->handle_action(FORM::renewals_action, outside);

    ACTION_EVENT training(FORM::training_action);
    training.set_value(CHECK_BOX::value_key, TYPED_VALUE::construct_long(CHECK_BOX::on));
    form->handle_action(FORM::training_action, training);
    ACTION_EVENT renewals = click(FORM::renewals_action, 0, CHECK_BOX::on);
    form->handle_action(FORM::renewals_action, renewals);
    EXPECT_TRUE(form->find_child(FORM::revert_button_id)->is_enabled());
    const STAFF_OPTIONS edited = form->get_options().options;

    // Leaving without setting sends the edits; the next opening shows them.
    form->go_back();
    window.settle();
    FORM *reopened = window.open_from_menu();
    ASSERT_NE(reopened, nullptr);
    ASSERT_EQ(reopened->get_form_state(), SIMPLE_FORM_SCREEN::form_ready);
    MANAGER_OPTIONS_STATE expected;
    expected.options = edited;
    EXPECT_TRUE(reopened->get_options().compare(expected));
    EXPECT_TRUE(checked(reopened->find_child(FORM::training_box_id)));
    EXPECT_EQ(ann()->club_options.assistant_handles_training, 0) << "not hers until she sets them";

    // Set commits them and goes back.
    reopened->handle_action(SIMPLE_FORM_SCREEN::offer_action, training);
    EXPECT_EQ(reopened->get_form_state(), SIMPLE_FORM_SCREEN::form_offered);
    window.settle();
    EXPECT_EQ(ann()->club_options.assistant_handles_training, 1);
    EXPECT_EQ(ann()->club_options.team[0].renewals_by_assistant, 1);
    ann()->club_options.set_defaults();
}

// Four sides, of which the three after the first are reserve sides, an assistant and two
// more staff members: the form as the game would answer for a bigger club than the tiny
// world's.
TEST_F(ManagerOptionsScreen, ABiggerClubGetsThreePanelsWithTheStaffChoices)
{
    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    MANAGER_OPTIONS_STAFF staff;
    staff.manager = ann();
    staff.teams.add(side);
    for (int32_t i = 0; i < teams->get_count() && staff.teams.get_count() < 4; ++i)
        if (auto *team = dynamic_cast<TEAM *>(teams->get_record(i)); team && team != side && !team->is_national())
            staff.teams.add(team);
    for (int32_t i = 0; i < persons->get_count() && staff.people.get_count() < 3; ++i)
        if (PERSON *person = persons->get_person(i); person && person->is_non_player() && person != ann())
            staff.people.add(person);
    ASSERT_EQ(staff.teams.get_count(), 4);
    ASSERT_EQ(staff.people.get_count(), 3);
    staff.assistant = staff.people.get(0);
    int32_t kinds[4] = {};
    for (int32_t i = 1; i < 4; ++i) {
        kinds[i] = staff.teams.get(i)->get_kind();
        staff.teams.get(i)->set_kind(1);
    }

    STAFF_OPTIONS defaults;
    QVOS_MSG reply;
    ASSERT_TRUE(staff.write(reply, *get_database()));
    MANAGER_OPTIONS_STATE state;
    state.options = defaults;
    state.write(reply);
    state.write(reply);
    reply.seek(0);
    WINDOW window;
    auto *form = new FORM(side);
    form->read_data(SIMPLE_FORM_SCREEN::opened_reply, reply);
    ASSERT_EQ(form->get_form_state(), SIMPLE_FORM_SCREEN::form_ready);
    SCREEN::get_current_screen()->goto_screen(form);
    window.settle();
    ASSERT_EQ(SCREEN::get_current_screen(), form);
    EXPECT_TRUE(write_png(window.offscreen.temp.path / "manager_options_panels.png", *window.offscreen.window));
    if (const char *keep = std::getenv("BW4_KEEP_PNG"))
        write_png(std::string(keep) + "/manager_options_panels.png", *window.offscreen.window);

    EXPECT_NE(form->find_child(FORM::panel_ids[2]), nullptr);
    EXPECT_EQ(form->find_child(0x74656134u), nullptr) << "no fourth panel"; // 'tea4'
    EXPECT_TRUE(form->find_child(FORM::training_box_id)->is_enabled()) << "with an assistant";
    auto *second = dynamic_cast<CONTAINER *>(form->find_child(FORM::panel_ids[1]));
    ASSERT_NE(second, nullptr);
    // The second side is the manager's by default: the staff choice is off.
    EXPECT_TRUE(checked(second->find_child(FORM::control_box_id)) == (defaults.team[1].human_controls != 0));
    auto *choices = dynamic_cast<SELECTION_LIST *>(second->find_child(FORM::staff_list_id));
    ASSERT_NE(choices, nullptr);
    EXPECT_EQ(choices->is_enabled(), defaults.team[1].human_controls == 0);

    // Choosing the third person in the list makes him the side's staff member.
    ASSERT_NE(choices->get_popup(), nullptr);
    choices->get_popup()->select_by_id(2, false, true);
    window.settle();
    EXPECT_EQ(form->get_options().options.team[1].staff, staff.people.get(2)->get_index());
    // A click on the control box takes the side back: the staff choice and tactics are
    // disabled.
    WIDGET *control = second->find_child(FORM::control_box_id);
    ASSERT_NE(control, nullptr);
    const RECTANGLE place = control->get_rectangle();
    window.offscreen.click_at(place.left + 8, place.top + place.height / 2);
    window.settle();
    EXPECT_EQ(form->get_options().options.team[1].human_controls, 1);
    EXPECT_FALSE(choices->is_enabled());
    EXPECT_FALSE(second->find_child(FORM::tactics_box_id)->is_enabled());
    // A list position outside the staff list changes nothing.
    ACTION_EVENT outside = click(FORM::staff_action, 1, CHECK_BOX::on);
    outside.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(7));
    form->handle_action(FORM::staff_action, outside);
    EXPECT_EQ(form->get_options().options.team[1].staff, staff.people.get(2)->get_index());

    for (int32_t i = 1; i < 4; ++i)
        staff.teams.get(i)->set_kind(kinds[i]);
}

} // namespace
