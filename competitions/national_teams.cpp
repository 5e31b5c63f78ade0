#include "competitions/national_teams.h"

#include "competitions/side_manager_file.h"

bool NATIONAL_TEAMS::load(const FOLDER &folder)
{
    return load_header_file(folder, "national_teams", ".dat", 0, "NATIONAL_TEAMS::load() - cannot open save file");
}

bool NATIONAL_TEAMS::save(const FOLDER &folder) const
{
    return save_header_file(folder, "national_teams", ".dat", 1, "NATIONAL_TEAMS::save() - cannot open save file");
}
