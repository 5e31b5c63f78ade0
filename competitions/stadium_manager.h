// Where fixtures are played: the ground a venue code names for a fixture, and the dated
// changes of grounds the world holds.
#pragma once

#include <cstdint>

class FIXTURE;
class FOLDER;

namespace venue_codes {
constexpr uint8_t home_ground = 1;
constexpr uint8_t host_stadium = 4;
// The competition chooses, else the home side's ground.
constexpr uint8_t competition_choice = 16;
} // namespace venue_codes

class STADIUM_MANAGER
{
public:
    STADIUM_MANAGER() = default;
    STADIUM_MANAGER(const STADIUM_MANAGER &) = delete;
    STADIUM_MANAGER &operator=(const STADIUM_MANAGER &) = delete;

    // New game, in this order.
    void build_choices() {}
    void apply_changes_at_start() {}
    void daily_step() {}
    // The fixture's ground is cleared first; nothing for no fixture. Neutral grounds and
    // the grounds of host nations are not chosen yet: those codes give the home side's.
    void choose_fixture_venue(FIXTURE *fixture, uint8_t venue_code);

    bool load(const FOLDER &folder);
    bool save(const FOLDER &folder) const;
};
