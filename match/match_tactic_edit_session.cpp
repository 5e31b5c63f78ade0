/*
 * Fills a manager's editing record from the live match and takes in the substitutions he has
 * picked. The constructor finds his side, copies its tactic, roles and players into the working
 * set, and last of all copies that set as the starting one.
 */
#include "match/match_tactic_edit_session.h"

#include "database/clubs/team.h"
#include "database/persons/person.h"
#include "match/match.h"
#include "match/match_manager.h"
#include "match/match_player.h"
#include "match/match_session.h"
#include "match/match_team.h"

MATCH_TACTIC_EDIT_SESSION::MATCH_TACTIC_EDIT_SESSION(PERSON *manager, MATCH_SESSION *session, int32_t value)
    : manager(manager), value(value)
{
    const MATCH *match = session ? session->get_match() : nullptr;
    if (!match)
        return;
    const MATCH_TEAM *home = match->teams[0];
    const auto *home_team = home ? dynamic_cast<const TEAM *>(home->team) : nullptr;
    // The other side is taken without a check of its manager, so anyone who does not manage the
    // home side gets side 1.
    const bool home_is_his = home_team && home_team->get_manager() == manager;
    const MATCH_TEAM *side = home_is_his ? home : match->teams[1];
    if (!side)
        return;
    team = side->team;
    if (const MATCH_MANAGER *touchline = side->manager) {
        if (const TACTICS *tactic = touchline->get_tactics())
            working.tactic = *tactic;
        if (const TACTIC_ROLES *roles = touchline->get_set_piece_takers())
            working.roles = *roles;
    }
    // The smaller of the two sizes keeps the loop inside both lists.
    const int32_t squad_size = match->list_size < TACTICS_INFO::selection_count ? match->list_size
                                                                                 : TACTICS_INFO::selection_count;
    for (int32_t slot = 0; slot < TACTICS_INFO::selection_count; ++slot) {
        const MATCH_PLAYER *player = slot < squad_size ? side->players[slot] : nullptr;
        PERSON *person = player ? player->get_person() : nullptr;
        // An empty slot is written as -1.
        working.set_selected_player(slot, person ? person->get_index() : -1);
        players[slot] = TS_PLAYER();
        if (person)
            players[slot].set(person, player);
    }
    // Copied only once the working set is complete, so the two begin equal.
    starting = working;
}

void MATCH_TACTIC_EDIT_SESSION::set_substitutions(const TS_SUBSTITUTION *pairs)
{
    // A null list leaves the earlier picks alone; otherwise all 11 pairs are read.
    if (!pairs)
        return;
    for (int32_t i = 0; i < substitution_count; ++i) {
        substitutions[i].brought_on = pairs[i].brought_on;
        substitutions[i].taken_off = pairs[i].taken_off;
    }
}
