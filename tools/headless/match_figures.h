// The full match and the quick simulation measured on the real fixtures of the loaded
// game: every top-division league fixture the game's match day would play in full from
// the game's date through the days asked, each played to its end in full and then by the
// quick simulation, both from the seed pair the match day draws for it, on the same copy
// of the fixture as the match day prepares it. Nothing is handed on: the game stays as it
// was loaded, so every fixture is played from the same world whichever process plays it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct MATCH_FIGURES_REQUEST
{
    // The fixtures from the game's date through this many days later.
    int32_t days = 330;
    // This run plays fixture k of the list when k modulo shares is share, so that several
    // processes share the list out between them.
    int32_t share = 0;
    int32_t shares = 1;
};

// One line per fixture of the share, in the list's order:
// "figures K comp C home H RH away A RA full ... quick ...", where C, H and A are unique
// ids, RH and RA the reputations, and each engine's part gives "abandoned 0 -" or
// "abandoned 1" with why (awarded, waterlogged, snow or other), a side's goals, shots,
// shots on target, corners, fouls, yellow and red cards (home then away), then for each
// side the starters on the pitch at full time with the sum of their recorded condition
// and the same of the substitutes who came on, and for the full match the starters'
// count and sum before kick-off, its goals, shots and shots on target at half time as
// "half-time GH GA SH SA OH OA", its goals by quarter of an hour as "quarters Q1 ... Q6"
// (the minutes of stoppage time with the quarter before them), and its weather as "weather K T C ended M I": the weather
// kind, the temperature and the ground's playing-conditions code (-1 without a ground),
// and for an abandoned match the minute and the tick of the incident that ended it (-1
// and -1 otherwise). Then a line "figures listed N" with the size of the
// whole list. False with the reason when no game is loaded or a match cannot be set up.
bool play_match_figures(const MATCH_FIGURES_REQUEST &request, std::vector<std::string> &lines,
                        std::string &failure);
