#include "tools/world_builder/world_contracts.h"

#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_person.h"
#include "database/persons/contract.h"
#include "database/persons/player.h"
#include "foundation/qv_date.h"
#include "foundation/random.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace world_contracts {

namespace {

// Contracts run out at the end of June, when the season turns.
constexpr int32_t end_day = 30;
constexpr int32_t end_month = 5;
// Players younger than this sign for three years at most.
constexpr int32_t short_contract_age = 21;

// The most years a player of an age is signed for: three below 21, five in his best years,
// two from 30 and one from 33, as football signs its older players year by year. An old
// player whose contract runs out goes (over 34) or is kept on a short one, so that the
// oldest leave the clubs for the youth intakes at about the rate the young arrive.
int32_t most_contract_years(int32_t age)
{
    if (age < short_contract_age)
        return 3;
    if (age < 30)
        return 5;
    return age < 33 ? 2 : 1;
}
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

namespace {

// The world's weekly wages in one table: what a player of each current ability earns at a
// club of each reputation, from the top division's best-known sides (9,000) to a fifth
// level's (1,000). Between the points the wage runs in a straight line, beyond them it
// stays at the nearest. A club's regulars thus earn about what its wage budget allows for
// a squad of its level: tens of thousands a week for a top side's stars, a few hundred for
// a small club's best and a few thousand for its whole squad. The lower a club stands, the
// further its squads' abilities stand above those its wages were first reckoned on, when
// the class fell 13 points of ability for each thousand of reputation all the way down:
// each division's level now starts its own slope a small step below the one above's, so
// a league club of 6,000 fields about 24 points more, one of 3,500 about 33 (a third
// level's 30, a fourth's 36) and one of 1,000 about 42. Each row's ability points lie that
// far higher, so a player is paid by where he stands in his club's class.
constexpr int32_t wage_abilities[] = {40, 80, 120, 160, 200};
constexpr struct
{
    int32_t reputation;
    int32_t ability_lift;
    int32_t wages[std::size(wage_abilities)];
} wage_rows[] = {
    {9000, 0, {800, 1600, 3200, 7500, 20000}},
    {6000, 24, {400, 800, 1700, 3800, 9000}},
    {3500, 33, {150, 350, 700, 1500, 3500}},
    {1000, 42, {40, 100, 200, 400, 900}},
};

// The wage of the row at that ability, along the row's line.
double row_wage(const decltype(wage_rows[0]) &row, int32_t ability)
{
    const auto point = [&row](size_t i) { return wage_abilities[i] + row.ability_lift; };
    if (ability <= point(0))
        return row.wages[0];
    for (size_t i = 1; i < std::size(wage_abilities); ++i)
        if (ability <= point(i)) {
            const double share = double(ability - point(i - 1)) / (point(i) - point(i - 1));
            return row.wages[i - 1] + share * (row.wages[i] - row.wages[i - 1]);
        }
    return row.wages[std::size(wage_abilities) - 1];
}

// Of a full wage, the share a player of that age earns: a youngster on his first
// contracts less, a veteran a little less.
double age_share(int32_t age)
{
    return age <= 18 ? 0.5 : age <= 20 ? 0.75 : age >= 33 ? 0.85 : 1.0;
}

} // namespace

double nation_money_share(int32_t standing)
{
    constexpr int32_t great_league_standing = 16;
    if (standing >= great_league_standing)
        return 1.0;
    const double share = double(std::max(standing, 1)) / great_league_standing;
    return share * share * share;
}

int32_t player_wage(int32_t ability, int32_t age, int32_t club_reputation, int32_t standing, bool in_league)
{
    double wage = row_wage(wage_rows[0], ability);
    for (size_t r = 1; r < std::size(wage_rows); ++r) {
        const auto &above = wage_rows[r - 1];
        const auto &below = wage_rows[r];
        if (club_reputation >= above.reputation)
            break;
        const double low = row_wage(below, ability);
        if (club_reputation <= below.reputation) {
            wage = low;
            continue;
        }
        const double high = row_wage(above, ability);
        wage = low + (high - low) * (club_reputation - below.reputation) / (above.reputation - below.reputation);
        break;
    }
    wage *= age_share(age) * nation_money_share(standing);
    // Outside the leagues a club pays half.
    if (!in_league)
        wage /= 2;
    return std::max(static_cast<int32_t>(wage), 20);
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
    // A nation's own side, or a club without a nation, pays as a great league's club.
    const CLUB *as_club = dynamic_cast<const CLUB *>(club);
    const int32_t standing = as_club && as_club->get_nation() ? as_club->get_nation()->get_standing() : 16;
    for (PLAYER *player : players) {
        ACTUAL_PERSON *person = PERSON::as_actual_person(player);
        if (!person)
            continue;
        const int32_t age = player->get_age(&today);
        const int32_t years = 1 + random.get_number(most_contract_years(age));
        const int32_t ability = player->get_current_ability();
        const auto rank = static_cast<int32_t>(std::find(ranked.begin(), ranked.end(), player) - ranked.begin());
        FULL_CONTRACT *contract = new_contract(*club, player->get_club_job(), years, today);
        contract->weekly_wage = player_wage(ability, age, reputation, standing, in_league);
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
