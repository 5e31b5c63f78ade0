// The players' season statistics and the match ratings of every player.
#pragma once

class FOLDER;
class RESULT;

class PLAYER_STATS_MANAGER
{
public:
    PLAYER_STATS_MANAGER() = default;
    PLAYER_STATS_MANAGER(const PLAYER_STATS_MANAGER &) = delete;
    PLAYER_STATS_MANAGER &operator=(const PLAYER_STATS_MANAGER &) = delete;

    void setup_new_game() {}
    void process_match_stats(RESULT &result) {}

    bool load(const FOLDER &folder);
    bool save(const FOLDER &folder) const;
};
