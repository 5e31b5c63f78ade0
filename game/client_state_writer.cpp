/*
 * Writes two message bodies field by field: the state of one window with its managers, and the
 * list of running competitions. Both go through small helpers that still produce a reference when
 * there is no database. Neither body carries a length or an overall count, so a none reference or
 * a closing byte ends each open list. The first failed write ends the work with false, leaving the
 * earlier fields in the message. Writing the client state also clears what it has handed over, so
 * a second call does not repeat it.
 */
#include "game/client_state_writer.h"

#include "competitions/actual_comp.h"
#include "competitions/parent_comp.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "foundation/message.h"
#include "game/client_window.h"
#include "game/game.h"
#include "managers/client_records/client_human.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "managers/edit_sessions/edit_session_manager.h"

namespace {

constexpr uint8_t no_countdown = 255;

bool write_person(const HUMAN_NON_PLAYER *human, MESSAGE &message)
{
    if (const DATABASE *database = get_database())
        return database->write_person_reference(human, message, 0);
    // Without a database even a real person goes out as this fixed pair, -1 and 0.
    return message.write_long(-1) && message.write_char(0);
}

// His details are still being entered.
bool is_being_added(HUMAN_NON_PLAYER *human)
{
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    // A session of another type casts to null and so counts as not being added, as does having no
    // session manager.
    auto *session = sessions ? dynamic_cast<ADD_MANAGER_EDIT_SESSION *>(sessions->find_edit_session(
                                   human, edit_session_types::add_manager, -1, -1))
                             : nullptr;
    return session && !session->is_done();
}

bool write_comp(const COMP *comp, MESSAGE &message)
{
    if (const DATABASE *database = get_database())
        return database->write_comp_reference(comp, message);
    return DATABASE::write_comp_reference(comp, message, true);
}

} // namespace

int8_t countdown_byte(uint8_t timeout)
{
    // Tested before the cap below, which would otherwise turn 255 into 127. So 30 stays 30, 200
    // becomes 127 and 255 becomes -1.
    if (timeout == no_countdown)
        return -1;
    return timeout > 127 ? 127 : static_cast<int8_t>(timeout);
}

bool write_client_state(CLIENT_WINDOW &window, MESSAGE &message)
{
    const GAME *game = get_game();
    HUMAN_NON_PLAYER *own = window.current_human;
    const int8_t countdown = game && window.waiting ? countdown_byte(game->get_continue_game_timeout()) : -1;
    if (!write_person(own, message) || !message.write_char(own && is_being_added(own) ? 1 : 0) ||
        !message.write_char(game && game->is_running() ? 1 : 0) || !message.write_char(window.ready) ||
        !message.write_char(static_cast<uint8_t>(countdown)))
        return false;

    if (own) {
        if (!message.write_char(own->continue_state) || !message.write_char(own->confirmed))
            return false;
        // The team and value follow only a non-zero choice, so a reader must look at the choice
        // byte first.
        if (own->continue_state != 0 && (!DATABASE::write_team_reference(own->continue_team, message, 0, false) ||
                                         !message.write_long(own->continue_argument)))
            return false;
        // Cleared only once the choice is in the message, since the writes above read these
        // fields.
        own->continue_state = 0;
        own->continue_argument = 0;
        if (!own->continue_ready)
            own->resume &= static_cast<uint8_t>(~1u);
    } else if (!message.write_char(0) || !message.write_char(0)) {
        return false;
    }

    for (int32_t i = 0; i < window.get_human_count(); ++i) {
        HUMAN_NON_PLAYER *human = window.get_human(i);
        if (!write_client_human(message, human) || !message.write_char(human->changed))
            return false;
        // Reached only when both writes succeeded, so a failure keeps this manager's mark.
        human->changed = 0;
    }
    return write_person(nullptr, message);
}

bool write_competition_data(MESSAGE &message)
{
    RULE_GROUP_MANAGER *groups = get_rule_group_manager();
    const int32_t group_count = groups ? groups->get_group_count() : 0;
    for (int32_t g = 0; g < group_count; ++g) {
        RULE_GROUP *group = groups->get_group(g);
        // Skipped before its kind byte is written, so such a group leaves no trace. A group whose
        // competitions are all inactive still writes its kind and the closing reference.
        if (!group || !group->active || group->get_comps().get_count() == 0)
            continue;
        if (!message.write_char(group->get_kind()))
            return false;
        ARRAY<ACTUAL_COMP *, int8_t> &comps = group->get_comps();
        for (int32_t c = 0; c < comps.get_count(); ++c) {
            const ACTUAL_COMP *comp = comps.get(c);
            if (!comp || !comp->is_active(true))
                continue;
            if (!write_comp(comp, message) || !message.write_char(comp->get_type_code()))
                return false;
            const auto *parent = dynamic_cast<const PARENT_COMP *>(comp);
            // A competition that is no parent gets 0 here, which also keeps the loop below from
            // using the null pointer.
            const int32_t children = parent ? parent->get_children().get_count() : 0;
            if (!message.write_char(static_cast<uint8_t>(children)))
                return false;
            for (int32_t k = 0; k < children; ++k)
                if (!write_comp(parent->get_children().get(k), message))
                    return false;
        }
        if (!write_comp(nullptr, message))
            return false;
    }
    // With no rule group manager this byte is the whole body.
    return message.write_char(0xFF);
}
