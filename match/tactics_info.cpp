/*
 * Fills, streams, searches and compares one team sheet. The picks are plain person indices and go
 * to the stream as numbers, while the manager and the team are pointers and go through the world
 * database, so neither stream direction works without one. Nothing in the code here marks the
 * fields in the stream, so pack and unpack must keep the same order.
 */
#include "match/tactics_info.h"

#include "database/database.h"
#include "foundation/error_reporter.h"

#include <algorithm>
#include <iterator>

namespace {

// The 4-4-2 of the formation templates, every new team sheet's shape.
constexpr uint8_t default_formation = 3;

bool is_sheet_slot(int32_t slot)
{
    return slot >= 0 && slot < TACTICS_INFO::selection_count;
}

} // namespace

TACTICS_INFO::TACTICS_INFO()
{
    // The array has no initialiser of its own; without this fill the slots would hold
    // indeterminate values.
    std::fill(std::begin(selections), std::end(selections), -1);
    tactic.set_formation(default_formation);
    name.translate("Default Selection", 0);
}

bool TACTICS_INFO::pack(DATA_STREAM &stream) const
{
    // Checked before the first write, so a failure here leaves the stream untouched.
    const DATABASE *database = get_database();
    if (!database)
        return false;
    for (const int32_t selection : selections)
        if (!stream.write_long(selection))
            return false;
    return roles.pack(stream) && name.pack(stream) && tactic.pack(stream) &&
           database->write_person_reference(manager, stream, 0) &&
           DATABASE::write_team_reference(team, stream, 0, false);
}

bool TACTICS_INFO::unpack(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    if (!database)
        return false;
    for (int32_t &selection : selections)
        if (!stream.read_long(selection))
            return false;
    return roles.unpack(stream) && name.unpack(stream) && tactic.unpack(stream) &&
           database->read_person_reference(manager, stream) && database->read_team_reference(team, stream);
}

int32_t TACTICS_INFO::get_selected_player(int32_t slot) const
{
    if (!is_sheet_slot(slot)) {
        report_error(true, "TACTICS_INFO::get_selected_player() - invalid index", 0);
        // Falling back to slot 0 keeps the read inside the array; the setter returns instead,
        // since writing there would replace a real pick.
        slot = 0;
    }
    return selections[slot];
}

void TACTICS_INFO::set_selected_player(int32_t slot, int32_t person_index)
{
    if (!is_sheet_slot(slot)) {
        report_error(true, "TACTICS_INFO::set_selected_player() - invalid index", 0);
        return;
    }
    selections[slot] = person_index;
}

void TACTICS_INFO::set_selected_players(const TACTICS_INFO &other)
{
    std::copy(std::begin(other.selections), std::end(other.selections), std::begin(selections));
}

int32_t TACTICS_INFO::find_selected_player(int32_t person_index) const
{
    // Searching for -1 finds the first empty slot: with picks 7, -1, 9 it answers 1.
    for (int32_t slot = 0; slot < selection_count; ++slot)
        if (selections[slot] == person_index)
            return slot;
    return -1;
}

void TACTICS_INFO::clear_selection()
{
    std::fill(std::begin(selections), std::end(selections), -1);
    roles.captain = -1;
}

bool TACTICS_INFO::operator==(const TACTICS_INFO &other) const
{
    // Manager and team compare as pointers, by identity.
    return std::equal(std::begin(selections), std::end(selections), std::begin(other.selections)) &&
           roles == other.roles && tactic == other.tactic && name.equals(other.name) && manager == other.manager &&
           team == other.team;
}
