#include "competitions/match_stats_manager.h"

#include "competitions/side_manager_file.h"

bool MATCH_STATS_MANAGER::load(const FOLDER &folder)
{
    return load_header_file(folder, "match_stats_cfg", ".bwt", 1, "MATCH_STATS_MANAGER::load() - cannot open file");
}

bool MATCH_STATS_MANAGER::save(const FOLDER &folder) const
{
    return save_header_file(folder, "match_stats_cfg", ".bwt", 1, "MATCH_STATS_MANAGER::save() - cannot open file");
}
