#include "tools/world_builder/world_rankings.h"

#include "database/clubs/nation.h"
#include "foundation/qv_date.h"

#include <algorithm>
#include <iterator>

namespace world_rankings {

namespace {

// The best nation's rating: about what a year of good results gives a strong side.
constexpr int32_t top_rating = 900;

// The months before the first season's June (0 January) of the past year's internationals,
// oldest first: four in the autumn, four in the spring, as the calendar plays them.
constexpr struct
{
    int32_t month;
    int32_t years_back;
} past_match_months[] = {{7, 1}, {8, 1}, {9, 1}, {10, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
constexpr int32_t past_matches = static_cast<int32_t>(std::size(past_match_months));

// The ranking's total of the past year's points, largest first: the best seven and all
// eight, halved.
int32_t total_of(const int32_t (&points)[past_matches])
{
    int32_t all = 0;
    for (int32_t p : points)
        all += p;
    // The larger values come first, so the best seven leave out the last.
    return (all - points[past_matches - 1] + all) / 2;
}

// A past year of results whose ranking total is the one that holds the rating month after
// month: the rating weighs eight monthly totals by 1/8 to 8/8, 4.5 times one of them. A
// nation that plays nothing then sinks as these results leave the twelve months the ranking
// counts, where one without any would keep its rating while those that play earned theirs
// again from nothing.
void file_past_year(NATION &nation, int32_t start_year)
{
    const int32_t wanted = nation.ranking_points * 2 / 9;
    int32_t points[past_matches] = {};
    const int32_t each = std::min<int32_t>(wanted * 2 / (2 * past_matches - 1), 127);
    for (int32_t &p : points)
        p = each;
    // Each step adds a point to one match and raises the total by at most one.
    for (int32_t i = 0; i < past_matches && total_of(points) < wanted; ++i)
        if (points[i] < 127)
            ++points[i];
    for (int32_t i = 0; i < past_matches; ++i)
        nation.add_ranking_result(static_cast<uint8_t>(points[i]),
                                  QV_SHORT_DATE(10, past_match_months[i].month,
                                                static_cast<uint16_t>(start_year - past_match_months[i].years_back),
                                                0));
}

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

void rate_nations(const std::vector<NATION *> &nations, int32_t start_year)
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
    for (NATION *nation : order)
        file_past_year(*nation, start_year);
}

} // namespace world_rankings
