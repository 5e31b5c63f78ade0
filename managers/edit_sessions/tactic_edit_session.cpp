/*
 * Carries one team's tactic between the tactics manager's current set and a copy held by the
 * session. Building or reloading copies the stored set in, and applying copies the session's
 * tactic back out. The stream functions name their fields in one shared order, so a change to
 * write needs the same change in read.
 */
#include "managers/edit_sessions/tactic_edit_session.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "foundation/data_stream.h"
#include "managers/tactics/tactics_manager.h"

namespace {

// Teams in a saved game's session are kept by table index.
constexpr uint8_t by_index = 0;

} // namespace

TACTIC_EDIT_SESSION::TACTIC_EDIT_SESSION(TEAM_BASE *team) : team(team)
{
    reload();
}

void TACTIC_EDIT_SESSION::reload()
{
    const TACTICS_MANAGER *tactics = get_tactics_manager();
    const TACTICS_INFO *stored = tactics && team ? tactics->get_tactics_info(team, TACTICS_MANAGER::current_set) : nullptr;
    // With nothing stored the copy keeps what it already holds, so a reload does not blank it.
    if (stored)
        tactic = *stored;
}

bool TACTIC_EDIT_SESSION::apply(bool)
{
    if (withdrawn)
        return false;
    // A team whose manager keeps no sets any more stores nothing; the queue goes on.
    if (TACTICS_MANAGER *tactics = get_tactics_manager())
        tactics->set_tactics_info(team, tactic, TACTICS_MANAGER::current_set);
    return true;
}

bool TACTIC_EDIT_SESSION::matches(int32_t key1, int32_t key2) const
{
    if (!team)
        return false;
    if (key1 == -1 && key2 == -1)
        return true;
    // With team index 7, keys 7, -1 and 7, 3 both match.
    return key1 == team->get_index();
}

int32_t TACTIC_EDIT_SESSION::get_key1() const
{
    return team ? team->get_index() : -1;
}

bool TACTIC_EDIT_SESSION::write(DATA_STREAM &stream) const
{
    return DATABASE::write_team_reference(team, stream, by_index, false) &&
           DATABASE::write_team_reference(second_team, stream, by_index, false) && tactic.pack(stream) &&
           stream.write_char(withdrawn);
}

bool TACTIC_EDIT_SESSION::read(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    // The chain stops at the first read that fails, leaving the later fields as they were.
    return database && database->read_team_reference(team, stream) &&
           database->read_team_reference(second_team, stream) && tactic.unpack(stream) &&
           stream.read_char(withdrawn);
}
