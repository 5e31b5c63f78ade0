// The weekly wage a side sets against each squad status.

#include "database/clubs/team.h"

#include "competitions/actual_comp.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/person.h"
#include "game/game.h"

#include <algorithm>

namespace {

// Per point of the league's standing, by the side's predicted place in it.
int32_t league_place_factor(uint8_t predicted)
{
    // Tested before the ranges, because 255 would otherwise reach the last line and get 300
    // instead of 250.
    if (predicted == 255)
        return 250;
    if (predicted <= 3)
        return 600;
    if (predicted <= 6)
        return 550;
    if (predicted <= 9)
        return 500;
    return predicted < 15 ? 400 : 300;
}

bool is_active_comp(const COMP *comp)
{
    return comp && comp->is_active(true);
}

} // namespace

// Four figures are blended into a base wage, which is then adjusted in turn for squad size, squad
// status and the attribute of the person given or, without one, the manager. The division and
// predicted-place figures never fall below the side's reputation r; nor does the club figure f,
// except where its cap of 10000 applies.
int32_t TEAM::get_wage_demand(uint8_t squad_status, const PERSON *person) const
{
    const int32_t r = reputation;
    const CLUB *club = get_club();
    const COMP *division = get_division();
    const bool active_division = is_active_comp(division);

    int32_t f = club ? static_cast<int32_t>(club->get_wage_reference() * 0.43 - 430) : 0;
    f = std::min(std::max(f, r), 10000);

    int32_t d = r;
    if (active_division)
        d = std::max(r, division->get_reputation_level() * 600);

    int32_t p = r;
    const GAME *game = get_game();
    const ACTUAL_COMP *league = dynamic_cast<const ACTUAL_COMP *>(division);
    if (league && league->is_active(true) && game && game->is_game_in_progress()) {
        // No league keeps an offset between its divisions' places, so the predicted place
        // stands alone.
        const uint8_t predicted = league->get_team_predicted_position(const_cast<TEAM *>(this));
        p = std::max(r, league_place_factor(predicted) * league->get_reputation_level());
    }

    // The weights 1, 5, 6 and 4 sum to 16, and the 6 goes to d once it reaches 7250, otherwise to
    // r. With f, r and p at 4000 and d at 6000 the sum is 74000, e is 4625 and a full-time club
    // starts from 18500.
    int32_t e = d >= 7250 ? f + 5 * r + 6 * d + 4 * p : f + 5 * d + 6 * r + 4 * p;
    e /= 16;
    if (!club || !club->is_full_time())
        e /= 2;
    int32_t w = std::max(e * 4, 5000);

    const int32_t n = club ? club->count_players(true) : 0;
    bool small_squad = false;
    if (active_division && n < 16) {
        // The floor of 5000 is applied before this halving, so a small squad's wage can go down to
        // 2500.
        w /= 2;
        small_squad = true;
    } else if (active_division && n < 20) {
    } else if (active_division) {
        // At reputation level 10 the count compared against is 29, so 25 players give u = -4 and
        // 96 percent of w; a surplus changes nothing.
        int32_t u = static_cast<int8_t>(n - static_cast<int32_t>(division->get_reputation_level() * 1.35 + 16));
        if (u < 0) {
            u = std::max(u, -20);
            w = static_cast<int32_t>(w * (1 + 0.01 * u));
        }
    } else {
        const DATABASE *database = get_database();
        const bool full_database = database && database->get_database_size() != 0;
        w = static_cast<int32_t>(w * (full_database ? 1.15 : 1.25));
    }
    if (!small_squad)
        w += 125;

    int32_t value = w;
    switch (squad_status) {
    case 1:
        // The fixed step decides below 5000 and the percentage above it: 4000 becomes 4500, not
        // 4400, while 10000 becomes 11000.
        value = static_cast<int32_t>(std::max<double>(w + 500, 1.1 * w));
        break;
    case 3:
        value = std::max(static_cast<int32_t>(std::min<double>(w - 500, 0.9 * w)), 100);
        break;
    case 4:
        value = std::max(static_cast<int32_t>(std::min<double>(w - 1000, 0.8 * w)), 100);
        break;
    case 5:
        value = std::max(static_cast<int32_t>(std::min<double>(w - 1500, 0.7 * w)), 100);
        break;
    case 6:
        value = std::max(static_cast<int32_t>(std::min<double>(w - 2000, 0.6 * w)), 100);
        break;
    default:
        break;
    }

    const PERSON *judged = person ? person : get_manager();
    if (!judged)
        return value;
    // Each point away from 20 moves the wage by half a percent, so an attribute of 10 gives 95
    // percent of it.
    return static_cast<int32_t>(value * (1 + 0.005 * (judged->get_attribute_2() - 20)));
}
