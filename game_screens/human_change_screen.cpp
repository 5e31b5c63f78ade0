/*
 * Carries one change of manager from the window to the game side, then removes itself from the
 * way. The first build looks at the code and either sends the bare add request or finds the human
 * named by the event and sends his person reference. The code is then cleared, which is what keeps
 * a second build from sending again.
 */
#include "game_screens/human_change_screen.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "game/screen_registry.h"
#include "kernel/process.h"
#include "managers/client_records/client_human.h"
#include "screen_framework/screen_history.h"

namespace {

constexpr uint32_t person_key = 0x70657273u;  // 'pers'

} // namespace

HUMAN_CHANGE_SCREEN::HUMAN_CHANGE_SCREEN(uint32_t change, const EVENT &asked)
    : GLOBAL_SCREEN(screen_id), code(change), event(ACTION_EVENT::action_type)
{
    event = asked;
    event.set_type(asked.get_type());
    event.set_flags(asked.get_flags());
}

HUMAN_CHANGE_SCREEN::HUMAN_CHANGE_SCREEN(MESSAGE &)
    : GLOBAL_SCREEN(screen_id), code(no_code), event(ACTION_EVENT::action_type)
{
}

void HUMAN_CHANGE_SCREEN::build_contents()
{
    if (code == add_manager_code)
        send_code(add_manager_request);
    else if (code == change_manager_code)
        change_manager();
    code = no_code;
    // Going back passes over this screen.
    if (SCREEN_STATE *state = get_state()) {
        state->leave_history();
        discard_state();
    }
}

void HUMAN_CHANGE_SCREEN::change_manager()
{
    CLIENT_GAME_STATE &state = get_client_game_state();
    // An event without the key asks for -1. The record lookup below takes only numbers from 0 to
    // below the table's count, so nothing is sent for it.
    const int32_t wanted = event.has_property(person_key) ? event.get_value(person_key).get_long() : -1;
    CLIENT_HUMAN *found = nullptr;
    for (int16_t i = 0; state.humans && i < state.humans->get_count() && !found; ++i)
        if (CLIENT_HUMAN *human = state.humans->get(i); human && human->person == wanted)
            found = human;
    // The window's own human changes here, ahead of any answer, and becomes null when no human
    // matches.
    state.own_human = found;
    DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    const auto *person = found && persons && found->person >= 0 && found->person < persons->get_count()
                             ? dynamic_cast<const PERSON *>(persons->get_record(found->person))
                             : nullptr;
    QVOS_MSG message;
    // The game side takes the manager by his person reference: sent even for the manager
    // already played, so the game makes him the window's current one again.
    if (person && begin_message(message, change_manager_request) &&
        database->write_person_reference(person, message, 0))
        send_message(message, process_ids::screen_server);
}

namespace {

// Without a message the screen gets no_code, so its build sends nothing and only leaves the
// history.
const SCREEN_REGISTRY::ENTERED
entered_human_change_screen(HUMAN_CHANGE_SCREEN::screen_id, [](MESSAGE *message) -> SCREEN * {
    return message ? new HUMAN_CHANGE_SCREEN(*message)
                   : new HUMAN_CHANGE_SCREEN(HUMAN_CHANGE_SCREEN::no_code, EVENT());
});

} // namespace
