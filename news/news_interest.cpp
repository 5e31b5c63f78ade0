// How much a human manager cares about a person, a team or a competition (0 to 10): the
// news process sends the news of wider interest to the humans whose interest, raised by
// the news's importance, is high enough.

#include "news/news.h"

#include "competitions/comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_persons.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "news/news_people.h"

namespace {

// A young talent: a local name, already able, still young.
constexpr int16_t talent_local_reputation = 1250;
constexpr int16_t talent_current_ability = 115;
constexpr uint8_t talent_age_limit = 24;
// Above this reputation a talent is judged by what he may become.
constexpr int32_t talent_reputation_for_potential = 4250;
// A rival of the same division is news when he is known in the nation and counts at his
// club.
constexpr int16_t rival_national_reputation = 3750;
constexpr int32_t rival_contract_rating = 50;
constexpr int16_t rival_star_national_reputation = 7250;
constexpr int16_t rival_star_local_reputation = 6250;

} // namespace

TEAM_BASE *news_person_team(const PERSON *person)
{
    if (!person)
        return nullptr;
    if (TEAM_BASE *club_team = person->get_club_team())
        return club_team;
    return person->get_national_team();
}

TEAM_BASE *news_person_second_team(const PERSON *person)
{
    if (!person || !person->get_club_team())
        return nullptr;
    return person->get_national_team();
}

bool news_teams_share_owner(const TEAM_BASE *a, const TEAM_BASE *b)
{
    return a && b && a->get_owner() && a->get_owner() == b->get_owner();
}

COMP *news_team_division(const TEAM_BASE *team)
{
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    return side ? side->get_division() : nullptr;
}

uint8_t NEWS::interest_in_person(const HUMAN_NON_PLAYER *human, PERSON *person)
{
    if (!person || !human)
        return 0;
    const TEAM_BASE *own_team = news_person_team(human);
    const TEAM_BASE *his_team = news_person_team(person);
    if (news_teams_share_owner(his_team, own_team))
        return 10;
    const TEAM_BASE *contract_team = person->get_contract_first_team();
    if (!contract_team)
        contract_team = person->get_league_allocated_team();
    if (contract_team && news_teams_share_owner(own_team, contract_team))
        return 10;
    const bool foreign = own_team && his_team && own_team->get_nation() && his_team->get_nation() &&
                         own_team->get_nation() != his_team->get_nation();

    const ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    int32_t value = 0;
    if (!foreign && player && player->get_home_reputation() > talent_local_reputation &&
        player->get_current_ability() > talent_current_ability &&
        person->get_age(nullptr) < talent_age_limit) {
        const int32_t seen = person->get_reputation_seen_by(human, true);
        int32_t measure = seen;
        const int32_t promise = 50 * int32_t(player->get_potential_ability());
        if (seen > talent_reputation_for_potential && promise > seen)
            measure = promise;
        // Two parts his reputation to one his promise, on the scale of a reputation: the
        // sum itself would make every talent of some note as notable as the world's best.
        value = (2 * seen + measure) / 3;
    } else {
        const bool as_player = person->is_player();
        const int32_t seen = person->get_reputation_seen_by(human, as_player);
        value = as_player ? seen : seen / 2;
    }

    const COMP *own_division = news_team_division(own_team);
    if (contract_team && own_team && own_division && news_team_division(contract_team) == own_division &&
        player && player->get_current_reputation() > rival_national_reputation) {
        const uint8_t squad_status = player->get_squad_status(contract_team->get_owner());
        if (person->get_player_contract_figure() > rival_contract_rating || squad_status == 1 ||
            squad_status == 2 || player->get_current_reputation() > rival_star_national_reputation ||
            player->get_home_reputation() > rival_star_local_reputation) {
            const int32_t weighed = value * 5 / 4;
            return weighed > 9000 ? 9 : weighed > 7500 ? 5 : 4;
        }
    }
    if (foreign) {
        const int32_t weighed = value * 95 / 100;
        return weighed > 8750 ? 6 : weighed > 7500 ? 2 : 0;
    }
    return value > 9000 ? 9 : value > 7250 ? 3 : value > 5000 ? 1 : 0;
}

uint8_t NEWS::interest_in_team(const HUMAN_NON_PLAYER *human, const TEAM_BASE *team)
{
    if (!human || !team)
        return 0;
    const TEAM_BASE *own_team = news_person_team(human);
    if (news_teams_share_owner(own_team, team) ||
        news_teams_share_owner(news_person_second_team(human), team))
        return 10;
    const COMP *division = news_team_division(team);
    if (division && own_team && news_team_division(own_team) == division)
        return 7;
    if (team->get_kind() != 0)
        return 0;
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    if (side && side->get_reputation() > 9000)
        return 7;
    if (own_team && team->get_nation() && team->get_nation() == own_team->get_nation())
        return 4;
    return 0;
}

uint8_t NEWS::interest_in_comp(const HUMAN_NON_PLAYER *human, const COMP *comp)
{
    if (!human || !comp)
        return 0;
    const TEAM_BASE *own_team = news_person_team(human);
    if (own_team && news_team_division(own_team) == comp)
        return 10;
    if (comp->get_club_scale_reputation() > 9500)
        return 8;
    if (comp->get_nation() && own_team && own_team->get_nation() == comp->get_nation())
        return comp->get_level() == 0 ? 8 : 4;
    return 0;
}
