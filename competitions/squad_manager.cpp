#include "competitions/squad_manager.h"

#include "competitions/side_manager_file.h"

bool SQUAD_MANAGER::load(const FOLDER &folder)
{
    return load_header_file(folder, "squad_man", ".dat", 0, "SQUAD_MANAGER::load() - cannot open save file");
}

bool SQUAD_MANAGER::save(const FOLDER &folder) const
{
    return save_header_file(folder, "squad_man", ".dat", 1, "SQUAD_MANAGER::save() - cannot open save file");
}

int8_t SQUAD_MANAGER::add_registration(FIXTURE_RULES *rules)
{
    return registrations.add(rules);
}
