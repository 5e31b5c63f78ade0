/*
 * Works out the share of counted matches played, and whether a permit holds in another nation:
 * first by comparing the nations, then by membership of one fixed group of ids.
 */
#include "managers/transfers/work_permit.h"

#include "database/clubs/nation.h"

namespace {

// The nations whose permits hold in one another.
constexpr int32_t grouped_nations[] = {765, 785, 793, 801};

bool is_grouped(const NATION *nation)
{
    if (!nation)
        return false;
    for (const int32_t id : grouped_nations)
        if (nation->get_unique_id() == id)
            return true;
    return false;
}

} // namespace

uint8_t WORK_PERMIT::get_played_percentage() const
{
    const int32_t total = int32_t(matches_played) + matches_missed;
    if (total == 0)
        return 100;
    // 2 played and 1 missed give 66.67, cut to 66.
    return static_cast<uint8_t>(static_cast<int32_t>(double(matches_played) * 100.0 / double(total)));
}

bool WORK_PERMIT::are_grouped_nations(const NATION *a, const NATION *b)
{
    return is_grouped(a) && is_grouped(b);
}

bool WORK_PERMIT::is_valid_in_nation(const NATION *other) const
{
    // Without the null test, a permit with no nation would match a null argument.
    if (other && other == nation)
        return true;
    return are_grouped_nations(nation, other);
}
