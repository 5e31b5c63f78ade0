// The game's start-up: builds the running system for the program entry.
#pragma once

#include "screen_framework/screen_settings.h"

#include <cstdint>

class FIXTURE;
class KERNEL;
class QV_DATE;
class RANDOM_SEED;

// The screen settings every window opens with: designed for 1024 by 768, at least that
// (800 by 600 with small_screen), at most 1600 by 1200.
SCREEN_GEOMETRY make_screen_geometry(bool small_screen);

// Reads the game's switches, builds the kernel with the screen geometry, the screen
// factory and the discovery port, and starts the program in windowed or console-server
// mode: a console server schedules the loading of "server_game" and listens for
// players at once. None when the kernel could not be started.
KERNEL *create_kernel();
// The TCP port a hosted game listens on for players: 9092, or the port the variable
// BW4_SERVER_PORT names.
uint16_t get_server_game_port();
// The clock reading a new game is seeded from, when the variable BW4_NEW_GAME_TICKS
// names one: a scripted player's games are then made alike run after run. False when
// the variable is unset or not a 32-bit number, and the clock is read.
bool get_new_game_ticks_setting(uint32_t &ticks);
// A match's seed from the game's random seed and the fixture's facts (its sides,
// competition, stage, round and date), never the clock; without a fixture, the seed the
// watched matches of one start share, from the game's seed and the date and slot now.
// The start-up gives the match day this source, so that a loaded game plays on to the
// results the unbroken one would have and a scripted player's run plays the same results
// every time; the kernel's end gives back the match day's own.
RANDOM_SEED seed_from_game_and_fixture(const FIXTURE *fixture, const QV_DATE &now);
// None is ignored.
void destroy_kernel(KERNEL *kernel);
