#include "competitions/player_stats_manager.h"

#include "competitions/side_manager_file.h"

bool PLAYER_STATS_MANAGER::load(const FOLDER &folder)
{
    return load_header_file(folder, "player_stats", ".dat", 0, "PLAYER_STATS_MANAGER::load - cannot open file, and that is unfortunate.");
}

bool PLAYER_STATS_MANAGER::save(const FOLDER &folder) const
{
    return save_header_file(folder, "player_stats", ".dat", 3, "PLAYER_STATS_MANAGER::save - cannot open file, and that is not the desired result.");
}
