/*
 * Lays out round robin fixtures in a grid of signed bytes, either worked out for a given number of
 * teams or copied from fixed tables for two groups of five. Both ways first allocate a zeroed
 * grid, then write through pair, which fills both teams' rows at once. Row 0 and day 0 exist but
 * stay unused, so teams and days can be indexed from 1.
 */
#include "rules/round_robin_table.h"

#include <new>

namespace {

// Two groups of five: the rows of teams 1 to 5, day by day; the other group's rows mirror them.
constexpr int8_t cross_five_days[5][5] = {
    {-6, 7, -8, 9, -10},
    {7, -8, 9, -10, 6},
    {-8, 9, -10, 6, -7},
    {9, -10, 6, -7, 8},
    {-10, 6, -7, 8, -9},
};
// Over four days each team misses one club of the other group: team 1 meets 6, 7, 8 and 9 but not
// 10.
constexpr int8_t cross_four_days[5][4] = {
    {-6, 7, -8, 9},
    {-7, 8, -10, 6},
    {-9, 10, -6, 7},
    {-10, 6, -9, 8},
    {-8, 9, -7, 10},
};

} // namespace

ROUND_ROBIN_TABLE::ROUND_ROBIN_TABLE(int32_t teams)
{
    build(teams);
}

ROUND_ROBIN_TABLE::~ROUND_ROBIN_TABLE()
{
    clear();
}

void ROUND_ROBIN_TABLE::clear()
{
    for (int32_t i = 0; rows && i < row_count; ++i)
        delete[] rows[i];
    delete[] rows;
    rows = nullptr;
    days = 0;
    row_count = 0;
}

bool ROUND_ROBIN_TABLE::allocate(int32_t teams, int32_t day_slots)
{
    clear();
    rows = new (std::nothrow) int8_t *[teams + 1]();
    if (!rows)
        return false;
    for (int32_t i = 0; i <= teams; ++i) {
        rows[i] = new (std::nothrow) int8_t[day_slots]();
        if (!rows[i]) {
            // The rows made so far are freed here because row_count is still 0, so clear would not
            // reach them.
            for (int32_t j = 0; j < i; ++j)
                delete[] rows[j];
            delete[] rows;
            rows = nullptr;
            return false;
        }
    }
    row_count = static_cast<uint8_t>(teams + 1);
    days = static_cast<uint8_t>(day_slots);
    return true;
}

int8_t &ROUND_ROBIN_TABLE::entry(int32_t team, int32_t day)
{
    if (!rows || team < 1 || team >= row_count || day < 1 || day >= days) {
        // Zeroed on each such call, so a value written outside the table is not read back later.
        scratch = 0;
        return scratch;
    }
    return rows[team][day];
}

void ROUND_ROBIN_TABLE::pair(int32_t home, int32_t away, int32_t day)
{
    // The caller must pass teams and a day inside the grid. pair(1, 4, 3) stores 4 in row 1 and -1
    // in row 4, both on day 3.
    rows[home][day] = static_cast<int8_t>(away);
    rows[away][day] = static_cast<int8_t>(-home);
}

bool ROUND_ROBIN_TABLE::build(int32_t teams)
{
    const int32_t n = teams + (teams & 1);
    if (n < 2 || n > max_teams) {
        clear();
        return false;
    }
    if (!allocate(n, n))
        return false;

    // The last team meets the others on days n-1, 2, 4, ..., n-2, 1, 3, ..., n-3.
    int32_t day = n - 1;
    for (int32_t i = 1; i < n; ++i) {
        if (i <= n / 2)
            pair(i, n, day);
        else
            pair(n, i, day);
        day = day == n - 1 ? 2 : day == n - 2 ? 1 : day + 2;
    }

    // Each team from the top down takes every team still free on the day the walk reaches,
    // alternating home and away.
    for (int32_t j = n - 1; j >= 2; --j) {
        int32_t d = j - 1;
        bool at_home = (n - j - 1) % 2 == 1;
        for (int32_t k = 1; k <= n; ++k) {
            if (rows[k][d] == 0) {
                if (at_home)
                    pair(k, j, d);
                else
                    pair(j, k, d);
                at_home = !at_home;
            }
            d = d == n - 1 ? 1 : d + 1;
        }
    }
    return true;
}

void ROUND_ROBIN_TABLE::set_cross_groups(int32_t kind)
{
    if (kind != 1 && kind != 2) {
        clear();
        return;
    }
    const int32_t match_days = kind == 1 ? 5 : 4;
    if (!allocate(10, match_days + 1))
        return;
    for (int32_t team = 1; team <= 5; ++team) {
        for (int32_t day = 1; day <= match_days; ++day) {
            // The tables hold teams 1 to 5; pair writes the rows of 6 to 10. A -6 for team 1
            // becomes a home match of team 6 against team 1.
            const int8_t value = kind == 1 ? cross_five_days[team - 1][day - 1] : cross_four_days[team - 1][day - 1];
            if (value > 0)
                pair(team, value, day);
            else
                pair(-value, team, day);
        }
    }
}
