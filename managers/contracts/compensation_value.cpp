// The compensation for a player leaving at the end of his contract: his reputations,
// abilities and age profile, scaled by the standing of the club and its league, and capped
// by his contract's release fee.
#include "managers/contracts/compensation_value.h"

#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/playing_data.h"
#include "managers/contracts/contract_manager.h"
#include "managers/contracts/contract_support.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace compensation {

// The value f keeps its sign while n is its size, so the product acts like a signed square. At 25
// it is 1 + 4 * 4 / 36 = 1.44 and at 33 it is 0.56. Below 24 the years count half, so 23 and 24
// share the peak of 1.69 and 20 gives 1.29.
float age_factor(int32_t age)
{
    double f = 29 - age;
    if (f > 5)
        f = 8 - 0.5 * f;
    const int32_t n = std::abs(int32_t(f));
    return float(1 + f * n * (1.0 / 3) * (1.0 / 12));
}

float quality(const PLAYER_BYTES &b, float factor)
{
    float result = factor;
    // A goalkeeper byte above 14 skips these multipliers. Flair, pace and leadership are neutral
    // at 15, finishing and vision at 0.
    if (b.goalkeeper <= 14)
        result = float((1 + (b.flair - 15) / 75.0) * (1 + b.finishing * 0.005) * factor * (1 + b.vision / 300.0) *
                       (1 + (b.pace - 15) / 75.0) * (1 + (b.leadership - 15) / 75.0));
    // This applies to goalkeepers too: a proneness of 0 multiplies by 1.33, and 14 by about 1.
    return float(result * (1.33 - b.injury_proneness * b.injury_proneness * 0.05 * 0.034));
}

double quality_factor(float quality, int32_t world_reputation)
{
    // The ceiling stays at 1.1 up to a reputation of 2790 and reaches 2.17 at 6000. The floor of
    // 0.01 also catches the negative quality of players over 35.
    const double ceiling = std::max(world_reputation / 3000.0 + 0.17, 1.1);
    return quality < 0.01f ? 0.01 : std::min(double(quality), ceiling);
}

int32_t estimate_bonus(int32_t estimate)
{
    // An estimate of 655 gives 32750, but 656 no longer fits in 16 bits, turns negative and gives
    // 0.
    const auto bonus = int16_t(estimate * 50);
    return bonus < 0 ? 0 : bonus;
}

int32_t standing(int32_t national_reputation, int32_t bonus, double factor)
{
    // A reputation of 6000, a bonus of 7500 and a factor of 1.5 give (6000 + 7500 + 7500) / 3 =
    // 7000.
    const double v = (national_reputation + bonus + std::min(national_reputation, 5000) * factor) * 0.33333334;
    return std::clamp(int32_t(v), 1, 12000);
}

double base_value(int32_t standing)
{
    return double(standing) * standing * 0.1;
}

int32_t age_curve(int32_t effective_age)
{
    static constexpr int32_t table[20] = {10, 15, 20, 35, 50, 70, 80, 90, 95, 100,
                                          100, 98, 96, 92, 88, 84, 79, 75, 70, 65};
    // Ages 29 and 30 read 100, 20 and younger 65, and 39 and older 10.
    return table[std::clamp(39 - effective_age, 0, 19)];
}

} // namespace compensation

namespace {

// The nations whose markets bend the figure, by their unique ids.
constexpr int32_t steep_market_nation = 788;
constexpr int32_t cheap_market_nation = 769;

double steep_market(double value)
{
    // The share kept grows with the value: 3,000,000 keeps 0.6 of itself, and at 6,000,000 the
    // share reaches the flat 0.9 used above that.
    if (value < 6000000.0)
        return std::max(value * (value * 1.6666666666666668e-7 * 0.6 + 0.3), 5000.0);
    return value * 0.9;
}

double club_scale(const TEAM_CONTAINER *club, const TEAM *first, const PERSON *person)
{
    if (!club->is_club())
        return contract_support::draw(3, person, 6) + 1;
    const NATION *nation = first->get_nation();
    if (!nation)
        return 1.0;
    const uint8_t status = static_cast<const CLUB *>(club)->get_status();
    // A wealth level outside 1 to 3 counts as 3. A higher level or a status of 2 or 3 raises h,
    // which lowers the result.
    const int32_t level = nation->club_wealth_level >= 1 && nation->club_wealth_level <= 3 ? nation->club_wealth_level : 3;
    const COMP *league = first->get_division();
    double h = league ? (level + 1) * 0.5 : level;
    if (status == 2)
        h *= 2;
    else if (status == 3)
        h *= 7.5;
    const double figure = league ? league->get_reputation_level() : nation->get_football_standard();
    // A figure of 20, a reputation of 8000 and h of 1 give (10000 + 8000) / 1000 = 18.
    return (figure * figure * 25 + first->get_reputation()) / (h * 1000);
}

} // namespace

int32_t CONTRACT_MANAGER::get_compensation_value(PERSON *person, TEAM_CONTAINER *club, uint8_t flag,
                                                 int16_t estimate)
{
    using namespace compensation;
    auto *first = club ? dynamic_cast<TEAM *>(club->get_first_team()) : nullptr;
    const CONTRACT *contract = person ? person->get_main_contract() : nullptr;
    const auto *player = dynamic_cast<const PLAYER *>(person);
    if (!first || !contract || !player)
        return 0;

    const int32_t age = person->get_age(nullptr);
    PLAYER_BYTES bytes;
    // Without playing data the bytes stay 0, which rates him as an outfield player with 0.8 each
    // for flair, pace and leadership.
    if (const PLAYING_DATA *data = player->get_playing_data()) {
        bytes.goalkeeper = data->get_item(0);
        bytes.finishing = data->get_item(14);
        bytes.vision = data->get_item(22);
        bytes.flair = data->get_item(39);
        bytes.pace = data->get_item(51);
        bytes.leadership = data->get_item(53);
        bytes.injury_proneness = data->get_item(61);
    }
    const double factor = quality_factor(quality(bytes, age_factor(age)), player->get_world_reputation());
    const int32_t local = player->get_home_reputation();
    const int32_t national = player->get_current_reputation();

    int32_t v = national;
    if (const TEAM_CONTAINER *employer = contract->get_employer()) {
        int32_t guess = estimate;
        // An estimate of -1 asks for a guess that stays the same for this person and employer: a
        // potential of 150 with remainders 40 and 60 gives 125.
        if (guess == -1)
            guess = (player->get_potential_ability() + employer->get_index() % 100 + person->get_index() % 100) / 2;
        v = standing(national, estimate_bonus(guess), factor);
    }
    if (local > 5000 && age <= 32) {
        v = std::max(v, local + v / 2 - 2500);
        // This builds on the v just raised and can pass the 12000 limit of standing: local 9000
        // and v 6000 give 9500, then 20250 + 4750 - 12500 = 12500.
        if (local > 8000 && age <= 29)
            v = std::max(v, int32_t(local * 2.25 + v / 2 - 12500));
    }
    const double base = base_value(v);

    int32_t effective_age = age;
    const uint8_t caps = person->get_international_caps();
    // Caps for a strong nation age a young player towards his best years, but not past 29. At 22,
    // a product of 90 adds 5 years and lifts his share from 75 to 96 percent.
    if (const NATION *nation = person->get_nationality(); caps != 0 && nation)
        effective_age = age + std::clamp(caps * int32_t(nation->get_nation_reputation()) / 18, 0, std::max(29 - age, 0));
    double value = age_curve(effective_age) * base * 0.01;

    const double c = club_scale(club, first, person);
    // The factor is 1 when c is 20 and falls to its floor of 0.1 at 5 and at 35.
    const double e = std::clamp(1 - (20 - c) * (20 - c) * 0.2 * 0.02, 0.1, 1.1);
    value *= e;
    // With c at 10 the limit is 6,500,000, so 8,000,000 becomes 2,000,000 + 3,250,000 = 5,250,000.
    if (c * c * 65000 < value)
        value = value * 0.25 + c * c * 32500;
    if (value < c * 5000)
        value = c * 5000;

    const NATION *nation = first->get_nation();
    const int32_t nation_id = nation ? nation->get_unique_id() : -1;
    if (flag) {
        if (nation_id == steep_market_nation)
            value = steep_market(value);
    } else if (value != 0 && nation_id == steep_market_nation) {
        value = steep_market(value);
    } else if (nation_id == cheap_market_nation) {
        value *= 0.8;
    }

    const CONTRACT_CLAUSE *release = contract->get_cheapest_release_clause();
    if (release)
        return int32_t(std::min(value, double(release->value)));
    // Without a release clause only a set flag gets the figure. The limit is needed because
    // converting a larger double to int32 is undefined.
    return flag ? int32_t(std::min(value, double(INT32_MAX))) : 0;
}
