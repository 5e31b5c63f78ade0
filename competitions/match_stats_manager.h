// The store of played matches' statistics. Its index file travels in the saved game; the
// statistics themselves stay in the run's history files.
#pragma once

class FOLDER;

class MATCH_STATS_MANAGER
{
public:
    MATCH_STATS_MANAGER() = default;
    MATCH_STATS_MANAGER(const MATCH_STATS_MANAGER &) = delete;
    MATCH_STATS_MANAGER &operator=(const MATCH_STATS_MANAGER &) = delete;

    // Nothing is kept yet, so there is nothing to prepare.
    void setup_new_game() {}

    bool load(const FOLDER &folder);
    bool save(const FOLDER &folder) const;
};
