/*
 * Looks up scouting records by walking the process's lists from the front and taking the first
 * match. Scouts, players and clubs are compared by address, so a record is found just for the very
 * object it names.
 */
#include "managers/scout_manager.h"

#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/person.h"

SCOUT_MANAGER::SCOUT_MANAGER() : PROCESS(process_ids::scout_manager) {}

void SCOUT_MANAGER::clear()
{
    scout_sets.clear(true, true);
    watch_requests.clear(true, true);
    player_reports.clear(true, true);
}

// Job codes 14 and 15 both pass, since clearing bit 0 turns 15 into 14. A scout without a set yet
// also gives nullptr, so callers must check the result.
SCOUT_ATTRIBUTES *SCOUT_MANAGER::find_scout_attributes(const PERSON *scout) const
{
    // Bit 0 of the job only marks a caretaker or part-time post.
    if (!scout || (scout->get_club_job() & ~1u) != 14)
        return nullptr;
    for (int32_t i = 0; i < scout_sets.get_count(); ++i)
        if (scout_sets.get(i)->scout == scout)
            return scout_sets.get(i);
    return nullptr;
}

bool SCOUT_MANAGER::has_watch_request(const PERSON *player, const CLUB *club) const
{
    // Without this, a null argument could match a request whose own person or club is null.
    if (!player || !club)
        return false;
    for (int32_t i = 0; i < watch_requests.get_count(); ++i) {
        const SPECIFICALLY_SCOUTED_PERSON *request = watch_requests.get(i);
        if (request->person == player && request->club == club)
            return true;
    }
    return false;
}

SCOUT_MANAGER *get_scout_manager()
{
    return dynamic_cast<SCOUT_MANAGER *>(PROCESS_TABLE::find_process(process_ids::scout_manager));
}

bool SCOUT_MANAGER::get_club_report(const HUMAN_NON_PLAYER *human, SCOUTED_CLUB_TAG &out) const
{
    for (int32_t i = 0; human && i < human->scout_searches.get_count(); ++i) {
        const PERSON_SEARCH *search = human->scout_searches.get(i);
        // A report is finished once it has been set up for a club.
        if (search && search->club_report.club) {
            // The caller's record is written on a hit alone; when false is returned it keeps what
            // it held.
            out.copy_values(search->club_report);
            return true;
        }
    }
    return false;
}
