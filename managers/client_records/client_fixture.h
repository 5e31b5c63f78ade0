// A fixture or result as the screens read it. Every screen is a client of the game, so a
// fixture reaches it as a compact stream written on the game side for one asking human
// manager: a 32-bit flags word saying which sections follow, then only those sections.
#pragma once

#include <cstdint>

class DATA_STREAM;
class FIXTURE;
class HUMAN_NON_PLAYER;
class TEAM_BASE;

// The flags word: a bit either names a section of the stream or marks the fixture for
// the screen.
namespace client_fixture_flags {
// Both teams' places in their current leagues.
constexpr uint32_t positions = 0x1;
// The score: the fixture is a result.
constexpr uint32_t played = 0x2;
// Both teams' current leagues.
constexpr uint32_t leagues = 0x8;
// Marker: the asking manager watches the fixture as an onlooker.
constexpr uint32_t watched = 0x10;
constexpr uint32_t home_team = 0x20;
constexpr uint32_t away_team = 0x40;
// Marker: an unplayed friendly of the asking manager's own team.
constexpr uint32_t own_friendly = 0x80;
constexpr uint32_t date = 0x100;
// A planned friendly: its text stands for the fixture's name and order.
constexpr uint32_t planned_friendly = 0x200;
constexpr uint32_t weather = 0x400;
// Venue, tie rules, both squads' availability and the strength for the odds.
constexpr uint32_t details = 0x800;
constexpr uint32_t scouting = 0x1000;
constexpr uint32_t squad_rules = 0x2000;
constexpr uint32_t aggregate = 0x4000;
// Marker: played at a neutral ground.
constexpr uint32_t neutral = 0x8000;
// Marker: the first fixture after now.
constexpr uint32_t next_fixture = 0x10000;
constexpr uint32_t line_ups = 0x20000;
} // namespace client_fixture_flags

// Writes the fixture for the asking manager (none for no one) with the sections the flags
// ask for, less those whose data is missing. With an omitted team the stream carries only
// the other side; the reader knows the omitted one. False on the first failed write.
bool write_client_fixture(DATA_STREAM &message, HUMAN_NON_PLAYER *human, const FIXTURE &fixture,
                          uint32_t flags, const TEAM_BASE *omitted_team);
