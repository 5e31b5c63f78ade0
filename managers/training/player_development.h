// The figures of a development pass that follow from the player's statistics alone.
#pragma once

#include <cstdint>

// What a pass rates the player at: his friendly (g0, weighted by his age) and overall
// (g5) games with their average ratings, pulled toward the league average below 20 games;
// without any games, a little below the league average.
double development_rating(double league, double g0, double r0, double g5, double r5);
