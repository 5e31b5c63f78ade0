#include "managers/tactics/tactic_server_game.h"

#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/player.h"
#include "game/game.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/tactic_edit_session.h"
#include "managers/edit_sessions/team_selection_edit_session.h"
#include "managers/tactics/tactics_manager.h"
#include "match/tactics_info.h"

#include <new>

namespace {

const char *const foreign_player_text = "You can only pick players of your own club.";
const char *const foreign_national_player_text = "You can only pick players of your nation.";
const char *const role_outside_text = "The captain and the set-piece takers must be picked in the team.";
const char *const picked_twice_text = "A player can be picked only once.";

PERSON *person_at(int32_t index)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    if (!persons || index < 0 || index >= persons->get_count())
        return nullptr;
    return dynamic_cast<PERSON *>(persons->get_record(index));
}

bool belongs_to(const PLAYER *player, const TEAM_CONTAINER *owner)
{
    if (!player || !owner)
        return false;
    if (!owner->is_nation())
        return player->get_club() == owner;
    const auto *nation = static_cast<const NATION *>(owner);
    return player->get_nationality() == nation || player->get_second_nationality() == nation;
}

bool is_picked(const TACTICS_INFO &info, int32_t person)
{
    return person == -1 || info.find_selected_player(person) >= 0;
}

// How far ahead the side is picked for the team's next match.
constexpr int32_t next_fixture_days = 200;

bool has_first_eleven(const TACTICS_INFO *info)
{
    for (int32_t slot = 0; info && slot < TACTICS::slot_count; ++slot)
        if (info->get_selected_player(slot) >= 0)
            return true;
    return false;
}

// The owner whose men the side is picked from, for the pick's player test: the sheet the
// tactics keep holds only the owner's own players (a man lent to the club is listed with
// it but may not be picked), so the pick takes no other.
const TEAM_CONTAINER *picking_owner = nullptr;

bool plays_for_picking_owner(const PLAYER *player)
{
    return belongs_to(player, picking_owner);
}

// A manager who comes to his tactics with nobody picked (a new game starts so) finds his
// side picked for him, for the team's next match, as the squad screen's Pick Team would:
// an empty sheet says nothing and leaves every confirmation asking for a goalkeeper.
void pick_empty_side(HUMAN_NON_PLAYER *human, TEAM_BASE *team)
{
    const TACTICS_MANAGER *tactics = get_tactics_manager();
    if (!tactics || has_first_eleven(tactics->get_tactics_info(team, TACTICS_MANAGER::current_set)))
        return;
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    const bool held = find_team_selection_session(human, team, false) != nullptr;
    TEAM_SELECTION_EDIT_SESSION *selection = find_team_selection_session(human, team, true);
    if (!selection || !sessions)
        return;
    const DATABASE *database = get_database();
    COMP_MANAGER *comps = get_comp_manager();
    const FIXTURE *fixture = nullptr;
    if (database && comps) {
        const QV_SHORT_DATE from(database->get_current_date());
        fixture = comps->find_fixture(from, from.add_days(next_fixture_days), team, nullptr, nullptr, true);
    }
    picking_owner = team->get_owner();
    selection->auto_select(fixture, plays_for_picking_owner);
    picking_owner = nullptr;
    // The pick goes straight into the team's stored set; a session made only for it has
    // nothing more to keep.
    if (!held)
        sessions->discard_edit_session(human, selection);
}

} // namespace

HUMAN_NON_PLAYER *TACTIC_SERVER_GAME::get_human(const SELECT_SCREEN_INFO &request)
{
    const GAME *game = get_game();
    return game ? game->get_human_for_client(request) : nullptr;
}

TACTIC_EDIT_SESSION *TACTIC_SERVER_GAME::find_session(HUMAN_NON_PLAYER *human, const TEAM_BASE *team)
{
    const EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    // Without a team the keys would be -1, -1, which match any of his tactic sessions.
    if (!sessions || !human || !team || team->get_index() < 0)
        return nullptr;
    return dynamic_cast<TACTIC_EDIT_SESSION *>(
        sessions->find_edit_session(human, edit_session_types::tactic, team->get_index(), -1));
}

const char *TACTIC_SERVER_GAME::get_selection_refusal(const TEAM_BASE *team, const TACTICS_INFO &info)
{
    const TEAM_CONTAINER *owner = team ? team->get_owner() : nullptr;
    for (int32_t slot = 0; slot < TACTICS_INFO::selection_count; ++slot) {
        const int32_t index = info.get_selected_player(slot);
        if (index == -1)
            continue;
        if (!belongs_to(PERSON::as_player(person_at(index)), owner))
            return owner && owner->is_nation() ? foreign_national_player_text : foreign_player_text;
        for (int32_t earlier = 0; earlier < slot; ++earlier)
            if (info.get_selected_player(earlier) == index)
                return picked_twice_text;
    }
    if (!is_picked(info, info.roles.captain))
        return role_outside_text;
    for (int8_t kind = 0; kind < set_piece_kinds::count; ++kind) {
        const int16_t count = info.roles.get_set_piece_taker_count(kind);
        for (int16_t n = 0; n < count; ++n)
            if (!is_picked(info, info.roles.get_set_piece_taker_index(kind, n)))
                return role_outside_text;
    }
    return nullptr;
}

const char *TACTIC_SERVER_GAME::update_tactic(TEAM_BASE *team, const TACTICS_INFO &info, const TS_SUBSTITUTION *,
                                              int32_t, const SELECT_SCREEN_INFO &request)
{
    HUMAN_NON_PLAYER *human = get_human(request);
    if (!human)
        return nullptr;
    if (const char *refusal = EDIT_SESSION_MANAGER::get_team_refusal(human, team))
        return refusal;
    TACTIC_EDIT_SESSION *session = find_session(human, team);
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    if (!session || !sessions)
        return nullptr;
    if (const char *refusal = get_selection_refusal(team, info))
        return refusal;
    // The sheet is the client's; whose set it is and for which team stays the session's.
    PERSON *manager = session->tactic.manager;
    TEAM_BASE *own_team = session->tactic.get_team();
    session->tactic = info;
    session->tactic.manager = manager;
    session->tactic.set_team(own_team);
    sessions->commit_edit_session(session, false, false, false);
    return nullptr;
}

void TACTIC_SERVER_GAME::cancel_tactic(TEAM_BASE *team, const SELECT_SCREEN_INFO &request)
{
    HUMAN_NON_PLAYER *human = get_human(request);
    TACTIC_EDIT_SESSION *session = find_session(human, team);
    if (EDIT_SESSION_MANAGER *sessions = get_edit_session_manager(); sessions && session)
        sessions->discard_edit_session(human, session);
}

bool TACTIC_SERVER_GAME::begin_tactic(TEAM_BASE *team, TACTICS_INFO &info, const SELECT_SCREEN_INFO &request,
                                      uint8_t &read_only)
{
    HUMAN_NON_PLAYER *human = get_human(request);
    if (!human || !team)
        return false;
    const TEAM_CONTAINER *owner = team->get_owner();
    const PERSON *manager = owner ? owner->get_manager() : nullptr;
    if (manager && manager == human) {
        read_only = 0;
        EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
        TACTIC_EDIT_SESSION *session = find_session(human, team);
        if (session) {
            session->reload();
        } else {
            pick_empty_side(human, team);
            session = new (std::nothrow) TACTIC_EDIT_SESSION(team);
            if (!session || !sessions || !sessions->add_edit_session(human, session)) {
                delete session;
                return false;
            }
        }
        info = session->tactic;
        return true;
    }
    read_only = 1;
    const TACTICS_MANAGER *tactics = get_tactics_manager();
    const TACTICS_INFO *stored = tactics ? tactics->get_tactics_info(team, TACTICS_MANAGER::current_set) : nullptr;
    // A team no human manages keeps no set: there is nothing to show.
    if (!stored)
        return false;
    info = *stored;
    return true;
}

TACTIC_SERVER_GAME *get_tactic_server_game()
{
    return dynamic_cast<TACTIC_SERVER_GAME *>(PROCESS_TABLE::find_process(process_ids::tactic_server));
}
