#include "competitions/friendly_manager.h"

#include "competitions/comp_manager.h"
#include "competitions/side_manager_file.h"

bool FRIENDLY_MANAGER::load(const FOLDER &folder)
{
    return load_header_file(folder, "friend_man", ".dat", 0, "FRIENDLY_MANAGER::load() - cannot open save file");
}

bool FRIENDLY_MANAGER::save(const FOLDER &folder) const
{
    return save_header_file(folder, "friend_man", ".dat", 4, "FRIENDLY_MANAGER::save() - cannot open save file");
}

FRIENDLY_MANAGER *get_friendly_manager()
{
    const COMP_MANAGER *manager = get_comp_manager();
    return manager ? manager->get_friendly_manager() : nullptr;
}
