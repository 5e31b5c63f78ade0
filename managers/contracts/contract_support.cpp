/*
 * Answers the contract rules' shared questions from the game clock, a contract's employer or a
 * person's team. A null contract or person, or an absent game or database, has its own answer
 * instead of a crash. The draws are rebuilt from their inputs on every call, so nothing here
 * carries over between calls.
 */
#include "managers/contracts/contract_support.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "foundation/random.h"
#include "game/game.h"
#include "kernel/process.h"
#include "news/news.h"

namespace contract_support {

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    if (!database)
        return QV_SHORT_DATE();
    const QV_DATE &now = database->get_current_date();
    return QV_SHORT_DATE(now.get_day_of_year(), now.get_year());
}

TEAM_BASE *employer_first_team(const CONTRACT *contract)
{
    const TEAM_CONTAINER *employer = contract ? contract->get_employer() : nullptr;
    return employer ? employer->get_first_team() : nullptr;
}

HUMAN_NON_PLAYER *interested_human(PERSON *person)
{
    if (!person)
        return nullptr;
    // The league's allocated team stands in only when no contract gives a first team.
    const TEAM_BASE *base = person->get_contract_first_team();
    if (!base)
        base = person->get_league_allocated_team();
    const auto *team = dynamic_cast<const TEAM *>(base);
    PERSON *manager = nullptr;
    if (!team || !team->is_human_managed(false, manager))
        return nullptr;
    auto *human = dynamic_cast<HUMAN_NON_PLAYER *>(manager);
    if (!human)
        return nullptr;
    if (person->is_player() && NEWS::interest_in_person(human, person) == 0)
        return nullptr;
    return human;
}

int32_t draw(int32_t n, const PERSON *person, uint32_t number)
{
    const GAME *game = get_game();
    const uint32_t seed = game ? game->get_random_seed() : 0;
    const QV_SHORT_DATE day = today();
    // No year has 400 days, so two dates never share a value: day 45 of 2001 gives 800445.
    // Repeating a call on the same day with the same arguments repeats the result, so separate
    // decisions need separate numbers.
    const uint32_t day_value = uint32_t(day.get_year()) * 400u + uint32_t(day.get_day_of_year());
    const uint32_t who = person ? uint32_t(person->get_index()) : 0xFFFFFFFFu;
    RANDOM random(mix_random_seed(seed ^ (uint32_t(process_ids::contract_manager) << 24), day_value,
                                  who * 16u + number));
    return random.get_number(n);
}

} // namespace contract_support
