// One fixture played in full from a seed pair in the loaded game: a friendly of two
// teams at the home team's ground on the game's date, every tick of it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct MATCH_PLAY_REQUEST
{
    int32_t home_id = -1;
    int32_t away_id = -1;
    uint32_t seed_a = 0;
    uint32_t seed_b = 0;
    int32_t rules = 0;
    int32_t repeat = 1;
    // Play k from the seed pair (A, B + k), each with a summary line after its own, and
    // a line of the means at the end. An abandoned play is named on its summary line
    // and left out of the means instead of failing the run.
    bool summary = false;
};

// Plays the match repeat times and adds one line per play: the result, the ticks played,
// the state checksum and a digest of the statistics record's bytes, and the time it took.
// False with the reason when a team is not found or a step fails.
// Each play keeps its pre-match snapshot in "matches" of the program's folder. With the
// summary each play gives its goals, shots, shots on target, fouls, cards and corners a
// side on a line of its own, and the last line the means over the plays.
bool play_full_match(const MATCH_PLAY_REQUEST &request, std::vector<std::string> &lines, std::string &failure);

// The snapshot of that name (with or without its ".pkm") in "matches" of the program's
// folder, read, prepared and played to its end; the line as play_full_match gives it.
// False with the reason when no game is loaded, the file cannot be read or a step fails.
bool replay_match_file(const std::string &file, std::vector<std::string> &lines, std::string &failure);
