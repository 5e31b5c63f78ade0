// The reserve and youth leagues the rule groups run for their clubs' other squads.
#pragma once

class FOLDER;

class RESERVES
{
public:
    RESERVES() = default;
    RESERVES(const RESERVES &) = delete;
    RESERVES &operator=(const RESERVES &) = delete;

    void setup_new_game() {}

    bool load(const FOLDER &folder);
    bool save(const FOLDER &folder) const;
};
