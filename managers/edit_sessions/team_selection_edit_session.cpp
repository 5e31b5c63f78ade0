/*
 * Edits a team's stored selection through the tactics manager and keeps two copies beside it. The
 * working copy is read back from the stored set after player changes, while the snapshot holds the
 * state that revert restores. The set position names the stored set that the calls address; it
 * starts at -1 until refresh takes the current position from the team's tactics record. Where a
 * call moves to another set, session and record are given the same position so that they do not
 * drift apart.
 */
#include "managers/edit_sessions/team_selection_edit_session.h"

#include "competitions/fixture.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "foundation/data_stream.h"
#include "foundation/raw_string.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/tactics/human_tactics_data.h"
#include "managers/tactics/tactics_manager.h"
#include "match/matchday_manager.h"

#include <new>

namespace {

constexpr uint8_t by_index = 0;
constexpr int32_t starting_places = 11;

// Two different objects with the same unique id count as one team. A null on either side gives
// false, even when both are null.
bool same_team(const TEAM_BASE *a, const TEAM_BASE *b)
{
    return a && b && (a == b || a->get_unique_id() == b->get_unique_id());
}

} // namespace

TEAM_SELECTION_EDIT_SESSION::TEAM_SELECTION_EDIT_SESSION(HUMAN_NON_PLAYER *human, TEAM_BASE *team) : team(team)
{
    refresh(true);
    confirmed = 0;
    find_todays_match(human);
}

void TEAM_SELECTION_EDIT_SESSION::find_todays_match(HUMAN_NON_PLAYER *human)
{
    const MATCHDAY_MANAGER *matchday = get_matchday_manager();
    if (!matchday || !human || matchday->holds_human(human))
        return;
    // Each early return from here on leaves the opponent null and the squad size 0, which is how
    // the session says it has no match.
    VIEWED_FIXTURE_HUMAN *entry = nullptr;
    const VIEWED_FIXTURE *match = matchday->get_viewed_fixture(human, &entry);
    if (!match || !entry || !match->fixture || match->session_started || match->finished)
        return;
    if (entry->interest != interest_kinds::manages_side || !same_team(entry->team, team))
        return;
    const FIXTURE &fixture = *match->fixture;
    opponent = same_team(fixture.home_team, team) ? fixture.away_team : fixture.home_team;
    // A bench of 7 gives a match squad of 18.
    match_squad_size = static_cast<uint8_t>(starting_places + get_substitutes_on_bench(fixture.substitution_rule));
}

void TEAM_SELECTION_EDIT_SESSION::refresh(bool copy_snapshot)
{
    const TACTICS_MANAGER *tactics = get_tactics_manager();
    HUMAN_TACTICS_DATA *record = tactics ? tactics->find_team_tactics_data(team) : nullptr;
    if (!record)
        return;
    // A position below 0 means that no set has been chosen yet, so the team's own current set is
    // looked up instead.
    const TACTICS_INFO *set =
        set_position < 0 ? record->find_team_tactics_info(team) : record->get_tactics_info(set_position);
    if (!set)
        return;
    set_position = record->get_current_index(team);
    working = *set;
    if (copy_snapshot)
        snapshot = working;
}

void TEAM_SELECTION_EDIT_SESSION::change_player(int32_t person_in, int32_t person_out, uint8_t slot)
{
    TACTICS_MANAGER *tactics = get_tactics_manager();
    if (!tactics)
        return;
    if (person_in == -1 && person_out == -1) {
        // The slot is a byte: every value names a slot, and one past the sheet changes nothing.
        tactics->clear_slot(team, slot, set_position);
        refresh(false);
        return;
    }
    if (person_in == person_out)
        return;
    // One real index is enough: a man in with -1 out fills a place without naming anyone to leave.
    if (person_in >= 0 || person_out >= 0) {
        tactics->change_selection(team, person_in, person_out, slot, set_position);
        refresh(false);
    }
}

void TEAM_SELECTION_EDIT_SESSION::clear_selection()
{
    if (TACTICS_MANAGER *tactics = get_tactics_manager())
        tactics->clear_selection(team, set_position);
    refresh(false);
}

void TEAM_SELECTION_EDIT_SESSION::revert()
{
    TACTICS_MANAGER *tactics = get_tactics_manager();
    if (!tactics)
        return;
    // The slots are emptied first, so a man picked since the snapshot does not linger in a slot
    // that was empty then.
    tactics->clear_selection(team, set_position);
    for (int32_t slot = 0; slot < TACTICS_INFO::selection_count; ++slot) {
        const int32_t person = snapshot.get_selected_player(slot);
        if (person != -1)
            tactics->change_selection(team, person, -1, slot, set_position);
    }
    // The snapshot stays as it is, so the manager can revert again after further changes.
    refresh(false);
}

void TEAM_SELECTION_EDIT_SESSION::rename_set(const RAW_STRING &name)
{
    working.name = name;
    const TACTICS_MANAGER *tactics = get_tactics_manager();
    const HUMAN_TACTICS_DATA *record = tactics ? tactics->find_team_tactics_data(team) : nullptr;
    // The stored set needs the name too, because the next refresh copies it over working and would
    // bring the old name back.
    if (TACTICS_INFO *stored = record ? record->get_tactics_info(set_position) : nullptr)
        stored->name = name;
}

void TEAM_SELECTION_EDIT_SESSION::save_as_new_set(const RAW_STRING &name)
{
    const TACTICS_MANAGER *tactics = get_tactics_manager();
    HUMAN_TACTICS_DATA *record = tactics ? tactics->find_team_tactics_data(team) : nullptr;
    if (!record)
        return;
    // Named before it is added, so that the new set is handed over under its new name.
    working.name = name;
    const int16_t position = record->add_tactics_info(working);
    // A negative position means the set was not added, and the session stays on the one it had.
    if (position < 0)
        return;
    set_position = position;
    record->set_current_tactics_info(team, position);
}

void TEAM_SELECTION_EDIT_SESSION::delete_set()
{
    const TACTICS_MANAGER *tactics = get_tactics_manager();
    HUMAN_TACTICS_DATA *record = tactics ? tactics->find_team_tactics_data(team) : nullptr;
    // The removal is tried last, so the only set left is not deleted and a failed removal changes
    // nothing in the session.
    if (!record || record->get_count() <= 1 || !record->remove_tactics_info(set_position))
        return;
    set_position = 0;
    if (const TACTICS_INFO *first = record->get_tactics_info(0))
        working = *first;
    record->set_current_tactics_info(team, 0);
}

void TEAM_SELECTION_EDIT_SESSION::switch_set(int16_t position)
{
    const TACTICS_MANAGER *tactics = get_tactics_manager();
    HUMAN_TACTICS_DATA *record = tactics ? tactics->find_team_tactics_data(team) : nullptr;
    // A position naming no set would leave the session on nothing: it is not taken.
    const TACTICS_INFO *next = record && position >= 0 ? record->get_tactics_info(position) : nullptr;
    if (!next)
        return;
    // The edits go back before working is overwritten. Choosing the set already in use skips this,
    // and working is then simply read again from the store.
    if (TACTICS_INFO *left = record->get_tactics_info(set_position))
        if (left != next)
            *left = working;
    set_position = position;
    working = *next;
    // From here on revert returns to this set as it was at the switch, not to the one the session
    // opened with.
    snapshot = working;
    record->set_current_tactics_info(team, position);
}

bool TEAM_SELECTION_EDIT_SESSION::apply(bool for_real)
{
    if (for_real)
        if (TACTICS_MANAGER *tactics = get_tactics_manager())
            tactics->set_tactics_info(team, working, set_position);
    // Also true when nothing was stored, as when for_real is false.
    return true;
}

int32_t TEAM_SELECTION_EDIT_SESSION::get_key1() const
{
    return team ? team->get_index() : -1;
}

bool TEAM_SELECTION_EDIT_SESSION::write(DATA_STREAM &stream) const
{
    // read takes the fields in this same order, so the two must change together.
    return DATABASE::write_team_reference(team, stream, by_index, false) && stream.write_char(match_squad_size) &&
           stream.write_char(confirmed) && stream.write_short(set_position) && working.pack(stream) &&
           snapshot.pack(stream);
}

bool TEAM_SELECTION_EDIT_SESSION::read(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    // The stream does not hold the opponent, so a pointer from before the read must not survive
    // it.
    opponent = nullptr;
    return database && database->read_team_reference(team, stream) && stream.read_char(match_squad_size) &&
           stream.read_char(confirmed) && stream.read_short(set_position) && working.unpack(stream) &&
           snapshot.unpack(stream);
}

TEAM_SELECTION_EDIT_SESSION *find_team_selection_session(HUMAN_NON_PLAYER *human, TEAM_BASE *team, bool build)
{
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    if (!sessions || !human || !team)
        return nullptr;
    const int32_t key = team->get_index();
    // The second key is -1, the same value that get_key2 gives for these sessions.
    EDIT_SESSION *found = sessions->find_committed_edit_session(human, edit_session_types::team_selection, key, -1);
    if (!found)
        found = sessions->find_edit_session(human, edit_session_types::team_selection, key, -1);
    // With nothing found and build false, the cast of a null pointer gives null.
    if (found || !build)
        return dynamic_cast<TEAM_SELECTION_EDIT_SESSION *>(found);
    auto *made = new (std::nothrow) TEAM_SELECTION_EDIT_SESSION(human, team);
    // When the session manager refuses the new session it still belongs to this function and is
    // deleted here. A failed allocation skips this and returns null.
    if (made && !sessions->add_edit_session(human, made)) {
        delete made;
        return nullptr;
    }
    return made;
}
