/*
 * Turns a constant table of formations into tactic files, one for each row. A row holds a position
 * code for every slot; the writer puts these codes into a fresh TACTICS, normalises it and saves
 * it under the formation's name with a suffix. No tactic carries over from one row to the next,
 * and the first failed save ends the run.
 */
#include "tools/world_builder/world_tactics.h"

#include "foundation/file_name.h"
#include "match/tactics.h"

#include <cstdint>
#include <cstdio>

namespace {

using namespace position_bits;

// Short names keep a row of the table on one line. An outfield code joins a line with a side, so d
// | lc is a defender at left centre; the goalkeeper's code has no side.
constexpr uint16_t gk = goalkeeper;
constexpr uint16_t sw = sweeper;
constexpr uint16_t d = defender;
constexpr uint16_t dm = defensive_midfielder;
constexpr uint16_t m = midfielder;
constexpr uint16_t am = attacking_midfielder;
constexpr uint16_t f = forward;
constexpr uint16_t l = left;
constexpr uint16_t lc = left_centre;
constexpr uint16_t c = centre;
constexpr uint16_t rc = right_centre;
constexpr uint16_t r = right;

struct FORMATION_FILE
{
    // The formation, which the file's name carries with "_BW4".
    const char *formation;
    // The goalkeeper, then the lines the formation names from the back, each from left
    // to right: one player in the centre, two either side of it, three across the
    // middle, four without a centre player, five across the whole width.
    uint16_t codes[TACTICS::slot_count];
};

// The order within a row is the slot order, with the goalkeeper in slot 0. 4-1-2-1-2 fills 1 + 4 +
// 1 + 2 + 1 + 2 = 11 places. A row with too few codes still compiles and leaves its last slots at
// zero, so count them when adding a formation.
constexpr FORMATION_FILE formation_files[] = {
    {"5-3-2SW", {gk, d | l, d | lc, sw | c, d | rc, d | r, m | lc, m | c, m | rc, f | lc, f | rc}},
    {"5-3-2", {gk, d | l, d | lc, d | c, d | rc, d | r, m | lc, m | c, m | rc, f | lc, f | rc}},
    {"4-4-2", {gk, d | l, d | lc, d | rc, d | r, m | l, m | lc, m | rc, m | r, f | lc, f | rc}},
    {"4-3-3", {gk, d | l, d | lc, d | rc, d | r, m | lc, m | c, m | rc, f | lc, f | c, f | rc}},
    {"4-2-4", {gk, d | l, d | lc, d | rc, d | r, m | lc, m | rc, f | l, f | lc, f | rc, f | r}},
    {"3-5-2", {gk, d | lc, d | c, d | rc, m | l, m | lc, m | c, m | rc, m | r, f | lc, f | rc}},
    {"4-1-2-1-2", {gk, d | l, d | lc, d | rc, d | r, dm | c, m | lc, m | rc, am | c, f | lc, f | rc}},
    {"4-5-1", {gk, d | l, d | lc, d | rc, d | r, m | l, m | lc, m | c, m | rc, m | r, f | c}},
    {"3-4-3", {gk, d | lc, d | c, d | rc, m | l, m | lc, m | rc, m | r, f | lc, f | c, f | rc}},
    {"3-4-1-2", {gk, d | lc, d | c, d | rc, m | l, m | lc, m | rc, m | r, am | c, f | lc, f | rc}},
    {"3-4-2-1", {gk, d | lc, d | c, d | rc, m | l, m | lc, m | rc, m | r, am | lc, am | rc, f | c}},
    {"4-3-2-1", {gk, d | l, d | lc, d | rc, d | r, m | lc, m | c, m | rc, am | lc, am | rc, f | c}},
    {"2-3-5", {gk, d | lc, d | rc, m | lc, m | c, m | rc, f | l, f | lc, f | c, f | rc, f | r}},
    {"2-4-4", {gk, d | lc, d | rc, m | l, m | lc, m | rc, m | r, f | l, f | lc, f | rc, f | r}},
    {"2-5-3", {gk, d | lc, d | rc, m | l, m | lc, m | c, m | rc, m | r, f | lc, f | c, f | rc}},
    {"3-2-5", {gk, d | lc, d | c, d | rc, m | lc, m | rc, f | l, f | lc, f | c, f | rc, f | r}},
    {"3-3-4", {gk, d | lc, d | c, d | rc, m | lc, m | c, m | rc, f | l, f | lc, f | rc, f | r}},
    {"5-2-3", {gk, d | l, d | lc, d | c, d | rc, d | r, m | lc, m | rc, f | lc, f | c, f | rc}},
    {"5-4-1", {gk, d | l, d | lc, d | c, d | rc, d | r, m | l, m | lc, m | rc, m | r, f | c}},
};

} // namespace

bool write_formation_templates(const FOLDER &folder)
{
    for (const FORMATION_FILE &file : formation_files) {
        TACTICS tactics;
        tactics.name.assign_text(file.formation);
        for (int32_t slot = 0; slot < TACTICS::slot_count; ++slot)
            tactics.set_position_flags(slot, file.codes[slot]);
        // Every option at its default, every natural position the slot's own.
        tactics.normalise_after_reading();
        char name[FILE_NAME::max_length + 1];
        // The longest name in the table gives 4-1-2-1-2_BW4, 13 characters; snprintf cuts a name
        // that would overrun the buffer.
        std::snprintf(name, sizeof name, "%s_BW4", file.formation);
        // Files saved before a failure stay in the folder.
        if (!tactics.save(folder, FILE_NAME(name)))
            return false;
    }
    return true;
}
