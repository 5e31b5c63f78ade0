// The hosts of the tournaments that have them, chosen some years ahead.
#pragma once

#include <cstdint>

class FOLDER;
class ACTUAL_COMP;
class HOST_COMP_CHOICE;

class COMP_HOSTS
{
public:
    COMP_HOSTS() = default;
    COMP_HOSTS(const COMP_HOSTS &) = delete;
    COMP_HOSTS &operator=(const COMP_HOSTS &) = delete;

    void setup_new_game() {}
    void process_day() {}
    // 1 with one host, 2 with a co-host; 0, the choice untouched, while no host is known.
    uint8_t get_host(const ACTUAL_COMP *comp, HOST_COMP_CHOICE &choice) const { return 0; }

    bool load(const FOLDER &folder);
    bool save(const FOLDER &folder) const;
};
