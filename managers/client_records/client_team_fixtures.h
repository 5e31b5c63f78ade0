// A team's season of fixtures and planned friendlies as the fixtures tab shows it, built
// on the same client fixture record.
#pragma once

#include "managers/client_records/client_fixture.h"

#include <cstdint>

class DATA_STREAM;
class HUMAN_NON_PLAYER;
class TEAM_BASE;

class CLIENT_TEAM_FIXTURES
{
public:
    // A season has a few hundred fixtures at most; a larger count is no list of ours.
    static constexpr int32_t max_fixtures = 2000;

    CLIENT_TEAM_FIXTURES() = default;
    CLIENT_TEAM_FIXTURES(const CLIENT_TEAM_FIXTURES &) = delete;
    CLIENT_TEAM_FIXTURES &operator=(const CLIENT_TEAM_FIXTURES &) = delete;

    // Reads the list write_team_fixtures wrote. A fixture that cannot be read is dropped
    // and the read fails; those read before it stay.
    bool unpack(DATA_STREAM &message);
    // Finds the fixture and deletes it.
    void remove(CLIENT_FIXTURE *fixture);

    TEAM_BASE *team = nullptr;
    uint16_t season = 0;
    uint16_t first_season = 10000;
    uint16_t current_season = 0;
    uint8_t split_season = 0;
    CLIENT_FIXTURE_ARRAY fixtures;
    uint8_t own_team = 0;
    // The fixture marked as the next one; not owned.
    CLIENT_FIXTURE *next_fixture = nullptr;
};

// The team's fixtures and planned friendlies of the season (0 the current one) in date
// order, for the asking manager. False on the first failed write.
bool write_team_fixtures(DATA_STREAM &message, TEAM_BASE *team, HUMAN_NON_PLAYER *human, uint16_t season);
