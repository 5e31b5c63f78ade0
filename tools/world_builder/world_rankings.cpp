#include "tools/world_builder/world_rankings.h"

#include "database/clubs/nation.h"

#include <algorithm>

namespace world_rankings {

namespace {

// The best nation's rating: about what a year of good results gives a strong side.
constexpr int32_t top_rating = 900;

} // namespace

float continent_weight(int32_t continent_id)
{
    switch (continent_id) {
    case 1: // Africa
    case 4: // North and Central America
        return 0.875f;
    case 2: // Asia
        return 0.75f;
    case 3: // Europe
    case 6: // South America
        return 1.0f;
    case 5: // Oceania
        return 0.625f;
    default:
        return 0.5f;
    }
}

void rate_nations(const std::vector<NATION *> &nations)
{
    std::vector<NATION *> order(nations);
    order.erase(std::remove(order.begin(), order.end(), nullptr), order.end());
    std::stable_sort(order.begin(), order.end(), [](const NATION *a, const NATION *b) {
        return a->get_nation_reputation() > b->get_nation_reputation();
    });
    const auto count = static_cast<int32_t>(order.size());
    for (int32_t rank = 0; rank < count; ++rank)
        order[static_cast<size_t>(rank)]->ranking_points =
            static_cast<int16_t>(top_rating * (count - rank) / count);
}

} // namespace world_rankings
