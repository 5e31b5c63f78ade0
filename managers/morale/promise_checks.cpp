// The promises human managers make to their players, recalled and judged on the dates of
// the season: one still standing when its day comes is broken, the player turns against
// his manager and the media learn of it.
#include "managers/morale/morale_manager.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/relationship.h"
#include "managers/human_non_players.h"
#include "managers/media_manager.h"
#include "managers/morale/morale_values.h"

#include <algorithm>

namespace {

// What the media learn: a promise falls due, or was broken.
namespace promise_stories {
constexpr uint8_t sale_due = 37;
constexpr uint8_t contract_due = 38;
constexpr uint8_t first_team_due = 39;
constexpr uint8_t sale_broken = 46;
constexpr uint8_t first_team_broken = 47;
constexpr uint8_t contract_broken = 48;
} // namespace promise_stories

// "Unhappy with his manager".
constexpr uint32_t unhappy_with_manager_bit = 0x00000008;
// How much a broken promise makes him dislike his manager, per point of temperament.
constexpr int32_t dislike_per_temperament = 5;

enum class PROMISE_WALK : uint8_t
{
    remind_first_team,
    judge_first_team,
    remind_season,
    judge_season,
};

// The story a promise of the kind tells on the walk's date, 0 when it has none to tell.
uint8_t story_for(PROMISE_WALK walk, uint8_t kind)
{
    switch (walk) {
    case PROMISE_WALK::remind_first_team:
        return kind == promise_kinds::first_team ? promise_stories::first_team_due : 0;
    case PROMISE_WALK::judge_first_team:
        return kind == promise_kinds::first_team ? promise_stories::first_team_broken : 0;
    case PROMISE_WALK::remind_season:
        return kind == promise_kinds::sale              ? promise_stories::sale_due
               : kind == promise_kinds::season_contract ? promise_stories::contract_due
                                                        : 0;
    case PROMISE_WALK::judge_season:
        return kind == promise_kinds::sale              ? promise_stories::sale_broken
               : kind == promise_kinds::first_team      ? promise_stories::first_team_broken
               : kind == promise_kinds::season_contract ? promise_stories::contract_broken
                                                        : 0;
    }
    return 0;
}

bool judges(PROMISE_WALK walk)
{
    return walk == PROMISE_WALK::judge_first_team || walk == PROMISE_WALK::judge_season;
}

// The broken promise: the media learn of it, he is unhappy with his manager and comes to
// dislike him the more the hotter his temper.
void break_promise(MEDIA_MANAGER &media, ACTUAL_PERSON *player, CONTRACT *contract, TEAM *team, uint8_t story)
{
    media.add_person_relationship(player, team, morale_fact_kinds::raised, story, 0);
    contract->add_unhappiness_reasons(unhappy_with_manager_bit, 0);
    if (PERSON *manager = team->get_manager())
        player->raise_relation_kind2(manager, static_cast<uint8_t>(std::min(dislike_per_temperament * temperament(player), 127)));
}

// The player's promises, from the first; a promise judged is removed, and the walk goes
// on with the entry that took its place. Entries added on the way (the media's facts,
// the dislike of the manager) are of other kinds and are passed over.
void walk_promises(PROMISE_WALK walk, MEDIA_MANAGER &media, ACTUAL_PERSON *player, CONTRACT *contract, TEAM *team)
{
    for (int32_t i = 0; i < player->get_relationship_count();) {
        const RELATIONSHIP *entry = player->get_relationship(i);
        const uint8_t story = entry ? story_for(walk, entry->kind) : 0;
        if (story == 0) {
            ++i;
            continue;
        }
        if (!judges(walk)) {
            media.add_person_relationship(player, team, morale_fact_kinds::raised, story, 0);
            ++i;
            continue;
        }
        break_promise(media, player, contract, team, story);
        media.remove_person_relationship(player, i);
    }
}

// Every player of every human manager whose club belongs to the nation.
void walk_nation(PROMISE_WALK walk, NATION *nation)
{
    MEDIA_MANAGER *media = get_media_manager();
    const HUMAN_NON_PLAYERS *humans = get_human_registry();
    if (!nation || !media || !humans)
        return;
    for (int32_t h = 0; h < humans->get_count(); ++h) {
        HUMAN_NON_PLAYER *human = humans->get_human(h);
        auto *team = dynamic_cast<TEAM *>(human ? human->get_club_team() : nullptr);
        const CLUB *club = team ? team->get_club() : nullptr;
        if (!club || club->get_nation() != nation)
            continue;
        ARRAY<STORED_REFERENCE<PLAYER>, int16_t> &squad = team->get_players();
        for (int32_t p = 0; p < squad.get_count(); ++p) {
            ACTUAL_PERSON *player = PERSON::as_actual_person(squad.get(p).get());
            CONTRACT *contract = player ? player->get_contract_with(team) : nullptr;
            if (contract)
                walk_promises(walk, *media, player, contract, team);
        }
    }
}

} // namespace

void MORALE_MANAGER::remind_first_team_promises(NATION *nation)
{
    walk_nation(PROMISE_WALK::remind_first_team, nation);
}

void MORALE_MANAGER::judge_first_team_promises(NATION *nation)
{
    walk_nation(PROMISE_WALK::judge_first_team, nation);
}

void MORALE_MANAGER::remind_season_promises(NATION *nation)
{
    walk_nation(PROMISE_WALK::remind_season, nation);
}

void MORALE_MANAGER::judge_season_promises(NATION *nation)
{
    walk_nation(PROMISE_WALK::judge_season, nation);
}

int32_t MORALE_MANAGER::count_down_form_promise(PERSON *player)
{
    ACTUAL_PERSON *person = PERSON::as_actual_person(player);
    MEDIA_MANAGER *media = get_media_manager();
    for (int32_t i = 0; person && media && i < person->get_relationship_count(); ++i) {
        RELATIONSHIP *entry = person->get_relationship(i);
        if (!entry || entry->kind != promise_kinds::form_contract)
            continue;
        auto strength = static_cast<uint8_t>(entry->level);
        if (strength > 0)
            --strength;
        entry->level = static_cast<int8_t>(strength);
        if (strength > 0)
            return 0;
        media->remove_person_relationship(person, i);
        return promise_kinds::form_contract;
    }
    return 0;
}
