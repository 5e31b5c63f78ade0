#include "rules/fifa_rankings.h"

#include "competitions/side_manager_file.h"

bool FIFA_RANKINGS::save(const FOLDER &folder) const
{
    return save_header_file(folder, "fifa_rankings", ".dat", file_version,
                            "FIFA_RANKINGS::save() - cannot open save file");
}

bool FIFA_RANKINGS::load(const FOLDER &folder)
{
    return load_header_file(folder, "fifa_rankings", ".dat", 0, "FIFA_RANKINGS::load() - cannot open save file");
}
