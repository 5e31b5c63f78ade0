#include "managers/transfer_manager.h"

#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/contract.h"
#include "database/persons/player.h"
#include "database/persons/person.h"

#include <functional>

namespace {

// Where the person stands in the ordered list, or would be put.
int32_t position_of(const ARRAY<PERSON *, int32_t> &list, const PERSON *person)
{
    int32_t low = 0;
    int32_t high = list.get_count();
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        if (std::less<const PERSON *>()(list.get(middle), person))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

} // namespace

TRANSFER_MANAGER::TRANSFER_MANAGER()
    : PROCESS(process_ids::transfer_manager), default_rules(std::make_unique<TRANSFER_RULES>())
{
    default_rules->setup_default();
}

TRANSFER_MANAGER::~TRANSFER_MANAGER() = default;

const TRANSFER_RULES &TRANSFER_MANAGER::get_rules_for(const TEAM_BASE *side) const
{
    const NATION *nation = side ? side->get_nation() : nullptr;
    const RULE_GROUP *group = nation ? nation->get_rule_group() : nullptr;
    const RULE_GROUP_SETTINGS *settings = group ? group->get_settings() : nullptr;
    const TRANSFER_RULES *rules = settings ? settings->get_transfer_rules() : nullptr;
    return rules ? *rules : *default_rules;
}

bool TRANSFER_MANAGER::needs_work_permit(const PERSON *person, const TEAM_BASE *side) const
{
    return get_rules_for(side).needs_work_permit(person);
}

bool TRANSFER_MANAGER::would_get_work_permit(const PERSON *person, const TEAM_BASE *side, int32_t mode) const
{
    return get_rules_for(side).check_work_permit(person, nullptr, static_cast<uint8_t>(mode));
}

WORK_PERMIT_TERMS TRANSFER_MANAGER::get_work_permit_terms(const PERSON *person, const TEAM_BASE *side,
                                                          int32_t mode) const
{
    WORK_PERMIT_TERMS terms;
    // A rule that measures the contract offered makes the permit depend on the wage.
    const WORK_PERMIT_RULES *rule = get_rules_for(side).find_work_permit_rule(static_cast<uint8_t>(mode));
    terms.wage_dependent = rule && rule->measure == 1 ? 1 : 0;
    return terms;
}

TRANSFER_MANAGER *get_transfer_manager()
{
    return dynamic_cast<TRANSFER_MANAGER *>(PROCESS_TABLE::find_process(process_ids::transfer_manager));
}

bool TRANSFER_MANAGER::add_person(PERSON *person)
{
    if (!person || holds_person(person))
        return false;
    persons.insert(person, position_of(persons, person));
    person->set_flags(person->get_flags() | person_flags::held_by_transfer_manager);
    return true;
}

void TRANSFER_MANAGER::remove_person(PERSON *person)
{
    if (!holds_person(person))
        return;
    persons.remove(position_of(persons, person), false, true);
    person->set_flags(person->get_flags() & ~person_flags::held_by_transfer_manager);
}

bool TRANSFER_MANAGER::holds_person(const PERSON *person) const
{
    const int32_t at = position_of(persons, person);
    return person && at < persons.get_count() && persons.get(at) == person;
}

bool TRANSFER_MANAGER::release_player(PERSON *player, CLUB *club, uint8_t flag)
{
    if (!player || !club)
        return false;
    TEAM_BASE *own = player->get_club_team();
    if (own && own->get_owner() == club)
        club->remove_person(player, player->get_club_job(), own, true);
    for (int32_t i = 0; i < club->get_team_count(); ++i) {
        auto *side = dynamic_cast<TEAM *>(club->get_team(i));
        if (!side)
            continue;
        auto &players = side->get_players();
        for (int32_t j = players.get_count() - 1; j >= 0; --j)
            if (static_cast<PERSON *>(players.get(j).get()) == player)
                players.remove(j, false, true);
    }
    if (CONTRACT *contract = player->get_contract_with(club->get_team(0)))
        player->remove_contract(contract);
    return true;
}
