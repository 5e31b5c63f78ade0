// Whether a club may let a person go now.
#include "managers/transfers/transfer_manager.h"

#include "database/persons/person.h"
#include "database/persons/player.h"
#include "managers/edit_session.h"
#include "managers/edit_sessions/edit_session_manager.h"

bool TRANSFER_MANAGER::can_release(PERSON *person, HUMAN_NON_PLAYER *human, bool ignore_age) const
{
    if (!person)
        return false;
    // His release already waits in the human's queue.
    const EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    if (human && sessions &&
        sessions->find_committed_edit_session(human, edit_session_types::free_transfer, person->get_index(), -1))
        return false;
    const auto *player = dynamic_cast<const PLAYER *>(person);
    if (player && player->is_on_loan())
        return false;
    if (person->get_transfer_offer_count() > 0)
        return false;
    return ignore_age || person->get_age(nullptr) > 23;
}
