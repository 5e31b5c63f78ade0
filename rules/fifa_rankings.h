// The world ranking of the national sides. It keeps its own file "fifa_rankings" in a
// saved game; the ranking itself is worked out elsewhere, so its steps do nothing here.
#pragma once

#include <cstdint>

class FIXTURE;
class FOLDER;

class FIFA_RANKINGS
{
public:
    static constexpr int16_t file_version = 1;

    void setup() {}
    void daily_step() {}
    void process_match(const FIXTURE &fixture) {}

    bool save(const FOLDER &folder) const;
    bool load(const FOLDER &folder);
};
