/*
 * Finds the fog process by id and passes players seen to the record of the manager concerned.
 */
#include "managers/fog_of_war.h"

FOG_OF_WAR_MANAGER::FOG_OF_WAR_MANAGER() : PROCESS(process_ids::fog_of_war) {}

FOG_OF_WAR_MANAGER *get_fog_of_war_manager()
{
    return dynamic_cast<FOG_OF_WAR_MANAGER *>(PROCESS_TABLE::find_process(process_ids::fog_of_war));
}

void note_player_seen(PERSON *player, PERSON *manager)
{
    FOG_OF_WAR_MANAGER *manager_process = get_fog_of_war_manager();
    // Without the process or a manager the sighting is dropped quietly.
    FOG_OF_WAR_RECORD *record = manager_process && manager ? manager_process->find_record(manager) : nullptr;
    if (record)
        record->note_player(player, manager);
}
