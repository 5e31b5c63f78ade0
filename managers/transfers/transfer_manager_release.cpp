// Whether a club may let a person go now.
#include "managers/transfers/transfer_manager.h"

#include "database/persons/person.h"
#include "database/persons/player.h"

bool TRANSFER_MANAGER::can_release(PERSON *person, HUMAN_NON_PLAYER *human, bool ignore_age) const
{
    if (!person)
        return false;
    // A human's own free-transfer session for the person is not kept yet, so none stops it.
    const auto *player = dynamic_cast<const PLAYER *>(person);
    if (player && player->is_on_loan())
        return false;
    if (person->get_transfer_offer_count() > 0)
        return false;
    return ignore_age || person->get_age(nullptr) > 23;
}
