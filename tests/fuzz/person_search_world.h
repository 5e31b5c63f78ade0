// The world the person search requests target replays into and its seeds are written
// for: the training world (a club with a side, its human manager, a coach and two
// players), the manager with one search of every kind, and a draft whose first pick is
// another club's and whose second is his.
#pragma once

#include "training_fuzz_world.h"

#include "database/persons/human_non_player.h"
#include "database/persons/person_search.h"
#include "managers/transfers/current_transfer_draft.h"

namespace fuzz {

// Person 0 the manager, 1 the coach (his scout), 2 and 3 the players.
inline HUMAN_NON_PLAYER *build_person_search_world(DATABASE &database)
{
    build_training_world(database);
    add_training_players(database);
    return PERSON::as_human_non_player(dynamic_cast<PERSON *>(database.get_table(table_ids::persons)->get_record(0)));
}

inline PERSON *person_search_person(DATABASE &database, int32_t index)
{
    return dynamic_cast<PERSON *>(database.get_table(table_ids::persons)->get_record(index));
}

// The manager's searches as every input starts from them.
inline void reset_person_searches(DATABASE &database, HUMAN_NON_PLAYER &human)
{
    human.scout_searches.clear(true, false);
    for (const uint8_t kind : {PERSON_SEARCH::shortlist, PERSON_SEARCH::player_search, PERSON_SEARCH::staff_search,
                               PERSON_SEARCH::scout_search, PERSON_SEARCH::draft}) {
        auto *search = new PERSON_SEARCH(kind, &human);
        search->search_id = kind;
        if (kind == PERSON_SEARCH::scout_search)
            search->scout = person_search_person(database, 1);
        if (kind == PERSON_SEARCH::shortlist || kind == PERSON_SEARCH::draft)
            for (const int32_t index : {2, 3})
                search->add_person(person_search_person(database, index));
        human.scout_searches.add(search);
    }
}

// A draft of one round: the second club picks first, then the manager's.
inline CURRENT_TRANSFER_DRAFT *make_person_search_draft(DATABASE &database)
{
    auto *draft = new CURRENT_TRANSFER_DRAFT(TRANSFER_DRAFT_RULE());
    draft->info.second_value = 1;
    for (const int32_t index : {1, 0}) {
        auto *pick = new DRAFT_ORDER_PICK;
        pick->club = dynamic_cast<CLUB *>(database.get_table(table_ids::clubs)->get_record(index));
        draft->get_pick_order().add(pick);
    }
    return draft;
}

} // namespace fuzz
