#include "match/match_manager.h"

#include "database/clubs/team.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "match/match.h"
#include "match/match_player.h"
#include "match/match_stats.h"
#include "match/match_team.h"

void MATCH_MANAGER::setup(MATCH *new_match, PERSON *new_person)
{
    set_person(new_match, new_person);
    player_count = 0;
    captain_slot = -1;
    if (!team || !new_match)
        return;
    auto *team_record = dynamic_cast<TEAM *>(team->team);
    const int32_t list_size = new_match->list_size;
    int32_t slot = 0;
    if (team_record) {
        auto &players = team_record->get_players();
        for (int32_t i = 0; i < players.get_count() && slot < list_size && slot < squad_slots; ++i, ++slot) {
            PERSON *chosen = players.get(i).get();
            team->players[slot]->setup_from_person(new_match, static_cast<uint8_t>(slot), chosen, slot_codes[slot],
                                                   second_codes[slot], team_record);
            if (PERSON::as_actual_player(chosen))
                ++player_count;
        }
    }
    // The places the list does not fill stay empty.
    for (; slot < list_size && slot < squad_slots; ++slot)
        team->players[slot]->setup_from_person(new_match, static_cast<uint8_t>(slot), nullptr, slot_codes[slot],
                                               second_codes[slot], team_record);
}

void MATCH_MANAGER::prepare_for_match(MATCH *new_match, bool home)
{
    reset_for_match(new_match);
    side = home ? 0 : 1;
    team = new_match->teams[side];
    opposition = new_match->teams[1 - side];
    place(-20, centre_y, 90);
    figure_kind = figure_kinds::manager;
    if (MATCH_STATS *stats = new_match->stats)
        stats->sides[side].manager = person ? person->get_index() : -1;
}
