#include "tools/world_builder/world_contracts.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_person.h"
#include "database/persons/contract.h"
#include "database/persons/player.h"
#include "foundation/qv_date.h"
#include "foundation/random.h"

#include <algorithm>
#include <vector>

namespace world_contracts {

namespace {

// Contracts run out at the end of June, when the season turns.
constexpr int32_t end_day = 30;
constexpr int32_t end_month = 5;
// Players younger than this sign for three years at most.
constexpr int32_t short_contract_age = 21;
// An under-21 player this far short of his potential is a hot prospect.
constexpr int32_t prospect_margin = 20;
// The values a contract of the world holds whatever its terms: a middling standing, the
// plain band, neither happy nor unhappy, full time.
constexpr int8_t world_standing = 25;
constexpr int8_t world_band = 2;

QV_SHORT_DATE end_of_june(const QV_SHORT_DATE &today, int32_t years)
{
    return QV_SHORT_DATE(end_day, end_month, static_cast<uint16_t>(today.get_year() + years), 0);
}

FULL_CONTRACT *new_contract(TEAM_CONTAINER &employer, uint8_t job, int32_t years, const QV_SHORT_DATE &today)
{
    auto *contract = new FULL_CONTRACT;
    contract->set_employer(&employer);
    contract->employer_kind = employer.is_nation() ? 1 : 0;
    contract->set_job(job);
    contract->end_date = end_of_june(today, years);
    contract->length_code = length_code(years);
    contract->status_standing = world_standing;
    contract->contract_band = world_band;
    contract->happiness = 0;
    contract->full_time = 1;
    return contract;
}

} // namespace

int32_t player_wage(int32_t ability, int32_t club_reputation, bool in_league)
{
    double wage = 75 + 0.012 * ability * ability;
    // Above a second division's standing the clubs pay more, twice as much at the top.
    wage *= std::clamp(1.0 + (club_reputation - 6000) / 3000.0, 1.0, 2.0);
    if (!in_league)
        wage /= 2;
    return std::max(static_cast<int32_t>(wage), 50);
}

int8_t squad_status(int32_t rank, int32_t age, int32_t ability, int32_t potential)
{
    if (rank < 3)
        return 1;
    if (rank < 11)
        return 2;
    if (rank < 16)
        return 3;
    if (age < short_contract_age)
        return potential >= ability + prospect_margin ? 5 : 6;
    return 4;
}

uint8_t length_code(int32_t years)
{
    static const uint8_t codes[] = {0x02, 0x04, 0x08, 0x10, 0x20};
    return codes[std::clamp(years, 1, 5) - 1];
}

void sign_squad(TEAM &team, bool in_league, const QV_SHORT_DATE &today, RANDOM &random)
{
    TEAM_CONTAINER *club = team.get_owner();
    auto &squad = team.get_players();
    if (!club)
        return;
    std::vector<PLAYER *> players;
    for (int32_t i = 0; i < squad.get_count(); ++i)
        if (PLAYER *player = squad.get(i).get())
            players.push_back(player);
    // The best first; a squad's equals keep the order they joined in.
    std::vector<PLAYER *> ranked = players;
    std::stable_sort(ranked.begin(), ranked.end(), [](const PLAYER *a, const PLAYER *b) {
        return a->get_current_ability() > b->get_current_ability();
    });
    const int32_t reputation = club->get_reputation();
    for (PLAYER *player : players) {
        ACTUAL_PERSON *person = PERSON::as_actual_person(player);
        if (!person)
            continue;
        const int32_t age = player->get_age(&today);
        const int32_t years = 1 + random.get_number(age < short_contract_age ? 3 : 5);
        const int32_t ability = player->get_current_ability();
        const auto rank = static_cast<int32_t>(std::find(ranked.begin(), ranked.end(), player) - ranked.begin());
        FULL_CONTRACT *contract = new_contract(*club, player->get_club_job(), years, today);
        contract->weekly_wage = player_wage(ability, reputation, in_league);
        contract->start_date = player->get_club_team_date();
        contract->set_squad_status(squad_status(rank, age, ability, player->get_potential_ability()));
        person->add_contract(contract);
    }
}

void sign_staff(ACTUAL_PERSON &person, TEAM_CONTAINER &employer, uint8_t job, const QV_SHORT_DATE &today,
                RANDOM &random)
{
    FULL_CONTRACT *contract = new_contract(employer, job, 1 + random.get_number(5), today);
    // The staff of a new game's clubs are first-team staff.
    contract->set_squad_status(2);
    person.add_contract(contract);
}

} // namespace world_contracts
