/*
 * Shows live scores by tying a match controller to the screen and prompting the scores panel on a
 * timer. The init event attaches the controller and registers for idle events, which then poll the
 * timer; replies pass straight to the controller. On the server side, the registered handler gives
 * requests to the match server.
 */
#include "game_screens/latest_scores_screen.h"

#include "database/database.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/screen_registry.h"
#include "match/match_server.h"
#include "widgets/event.h"

LATEST_SCORES_SCREEN::LATEST_SCORES_SCREEN(COMP *competition) : XML_BASED_SCREEN(screen_id), competition(competition)
{
    // Due at the first idle step; from then on every five seconds.
    update_timer.start_with_period(TICK_TIMER::catch_up, 1);
}

LATEST_SCORES_SCREEN::LATEST_SCORES_SCREEN(MESSAGE &arguments) : LATEST_SCORES_SCREEN(static_cast<COMP *>(nullptr))
{
    DATABASE *database = get_database();
    COMP *comp = nullptr;
    // A failed read leaves the competition null, which means the scores of every competition.
    if (database && database->read_comp_reference(comp, arguments))
        competition = comp;
}

LATEST_SCORES_SCREEN::~LATEST_SCORES_SCREEN()
{
    controller.detach();
}

void LATEST_SCORES_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_text("latest scores");
}

void LATEST_SCORES_SCREEN::write_request(MESSAGE &message)
{
    if (const DATABASE *database = get_database())
        database->write_comp_reference(competition, message);
}

void LATEST_SCORES_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    controller.receive_server_message(code, message);
}

bool LATEST_SCORES_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    if (type == idle_type) {
        // Idle events stop here and do not reach the base class. Init events go on to it, after
        // the controller has been published for the panels.
        run_update_step();
        return true;
    }
    if (type == init_type)
        set_up_controller();
    return XML_BASED_SCREEN::handle_event(type, event);
}

void LATEST_SCORES_SCREEN::set_up_controller()
{
    // No single fixture: the controller follows the day's scores and asks for no match.
    controller.attach(this, -2, -2, 0, competition);
    set_current_screen_property(controller_key, TYPED_VALUE::construct_pointer(&controller));
    // The check keeps a repeated init event from registering the screen twice.
    if (!has_flags(WIDGET_FLAGS::idle_receiver))
        register_for_idle();
}

void LATEST_SCORES_SCREEN::run_update_step()
{
    if (update_timer.poll() <= 0)
        return;
    // Replaces the starting period of 1 once the first tick has fired; later calls set the same
    // value again.
    update_timer.set_period(update_period);
    // Looked up at each update: a rebuild replaces the tree the panel belongs to.
    if (WIDGET *panel = find_child(panel_id)) {
        EVENT update(update_event);
        panel->post_event(update);
    }
}

namespace {

const SCREEN_REGISTRY::ENTERED entered_latest_scores_screen(
    LATEST_SCORES_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        return message ? new LATEST_SCORES_SCREEN(*message)
                       : new LATEST_SCORES_SCREEN(static_cast<COMP *>(nullptr));
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) {
        // Without a match server the request is dropped here and gets no reply.
        if (MATCH_SERVER *match_server = get_match_server())
            match_server->handle_request(message, request);
    });

} // namespace
