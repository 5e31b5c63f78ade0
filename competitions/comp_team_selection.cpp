// A competition's entrants chosen from the team table, and the round-date templates a
// competition class enters with the competition manager.
#include "competitions/actual_comp.h"

#include "competitions/comp_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/random.h"

#include <algorithm>
#include <vector>

namespace {

// Two teams the world keeps for its own purposes; no competition ever takes them.
constexpr int32_t reserved_team_ids[2] = {109132, 109133};

// Returns null when there is no database. The scan loops in this file test the table in their loop
// condition, so a missing table acts like an empty one and the selection ends with no teams.
const DATABASE_TABLE *team_table()
{
    const DATABASE *database = get_database();
    return database ? database->get_table(table_ids::teams) : nullptr;
}

// The cast gives null for a record that is not a TEAM, so callers must test the result before
// using it.
TEAM *team_at(const DATABASE_TABLE &table, int32_t index)
{
    return dynamic_cast<TEAM *>(table.get_record(index));
}

// Needs a non-null team; callers test the pointer first in the same condition.
bool is_first_team(const TEAM *team)
{
    return team->get_kind() == TEAM_BASE::first_team;
}

const ACTUAL_COMP *parent_of(const COMP *comp)
{
    const auto *running = dynamic_cast<const ACTUAL_COMP *>(comp);
    return running ? running->get_parent() : nullptr;
}

// The competition has the id, or is a child of the one with the id; with running_only
// the child must be running this season.
bool is_comp_or_child(const COMP *comp, int32_t comp_id, bool running_only)
{
    // Teams may have no division, so null counts as no match and callers can pass the division
    // unchecked.
    if (!comp)
        return false;
    if (comp->get_unique_id() == comp_id)
        return true;
    // The running test applies to children alone: a competition with the id itself has already
    // matched above, running or not. Only the direct parent is compared below, so a grandchild
    // does not match.
    if (!comp->is_child() || (running_only && !comp->is_active(false)))
        return false;
    const ACTUAL_COMP *parent = parent_of(comp);
    return parent && parent->get_unique_id() == comp_id;
}

bool is_listed(const ARRAY<TEAM *, int16_t> &list, const TEAM *team)
{
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (list.get(i) == team)
            return true;
    return false;
}

// Adds teams from the front, so callers sort first to decide who survives the cut. A negative
// maximum means no limit and 0 adds nothing. Teams already in the list do not count towards it:
// with 3 listed, 10 offered and a maximum of 4, the list grows to 7.
int16_t append(ARRAY<TEAM *, int16_t> &list, const ARRAY<TEAM *, int16_t> &teams, int32_t maximum)
{
    int32_t count = teams.get_count();
    if (maximum >= 0)
        count = std::min(count, maximum);
    int16_t appended = 0;
    for (int32_t i = 0; i < count; ++i)
        if (list.add(teams.get(i)) >= 0)
            ++appended;
    return appended;
}

// The array holds TEAM pointers, so each argument points to a pointer. Lower place numbers come
// first.
int compare_last_places(const void *a, const void *b)
{
    const int32_t first = (*static_cast<const TEAM *const *>(a))->get_last_position();
    const int32_t second = (*static_cast<const TEAM *const *>(b))->get_last_position();
    return first < second ? -1 : (first > second ? 1 : 0);
}

} // namespace

// Filters the team table, sorts what is left and appends up to maximum teams, returning how many
// were added. An id of -1 turns its filter off. The maximum is applied after the sort, so it keeps
// the leading teams in sort order and not the first ones in the table.
int16_t ACTUAL_COMP::select_comp_teams(int32_t comp_id, ARRAY<TEAM *, int16_t> &list, int32_t maximum,
                                       int32_t nation_id, bool first_teams_only, int32_t last_comp_id,
                                       bool skip_listed)
{
    const DATABASE_TABLE *table = team_table();
    // Gathered apart from the caller's list, so the sort leaves earlier entries where they are.
    STEP_ARRAY<TEAM *, int16_t, 20> kept;
    bool league_running = false;
    for (int32_t i = 0; table && i < table->get_count(); ++i) {
        TEAM *team = team_at(*table, i);
        if (!team || (first_teams_only && !is_first_team(team)) || team->is_national() ||
            std::find(std::begin(reserved_team_ids), std::end(reserved_team_ids), team->get_unique_id()) !=
                std::end(reserved_team_ids))
            continue;
        if (comp_id != -1 && !is_comp_or_child(team->get_division(), comp_id, true))
            continue;
        if (last_comp_id != -1 && !is_comp_or_child(team->get_last_division(), last_comp_id, true))
            continue;
        if (nation_id != -1) {
            const NATION *nation = team->get_nation();
            if (!nation || nation->get_unique_id() != nation_id)
                continue;
        }
        if (skip_listed && is_listed(list, team))
            continue;
        // A failed add ends the scan; the teams gathered so far are still sorted and appended.
        if (kept.add(team) < 0)
            break;
        // One kept team in a running league is enough to switch the sort order for all of them.
        const COMP *league = team->get_division();
        if (league && league->is_active(true))
            league_running = true;
    }
    // While a league is running its own places say nothing yet: last season's finish orders
    // the teams then.
    kept.sort(league_running ? &TEAM::compare_by_last_finish : &TEAM::compare_by_reputation_descending);
    return append(list, kept, maximum);
}

// With n below 1 every candidate is taken, in table order; otherwise up to n different ones are
// drawn. The list may be null, in which case only the count is returned.
int16_t ACTUAL_COMP::pick_random_comp_teams(int32_t comp_id, ARRAY<TEAM *, int16_t> *list, int32_t n,
                                            bool first_teams_only)
{
    const DATABASE_TABLE *table = team_table();
    std::vector<TEAM *> candidates;
    for (int32_t i = 0; table && i < table->get_count(); ++i) {
        TEAM *team = team_at(*table, i);
        if (team && (!first_teams_only || is_first_team(team)) && is_comp_or_child(team->get_division(), comp_id, false))
            candidates.push_back(team);
    }
    const auto count = static_cast<int32_t>(candidates.size());
    if (n < 1) {
        if (list)
            for (TEAM *team : candidates)
                list->add(team);
        return static_cast<int16_t>(std::min<int32_t>(count, INT16_MAX));
    }
    std::vector<bool> taken(candidates.size(), false);
    int32_t picked = 0;
    RANDOM random;
    while (picked < n && picked < count) {
        // A draw that hits a taken candidate moves on to the next free one, wrapping at the end:
        // with 5 candidates and 3 and 4 taken, a draw of 3 gives 0. The search ends because picked
        // is below count, so one is still free.
        int32_t index = random.get_number(count);
        while (taken[static_cast<size_t>(index)])
            index = (index + 1) % count;
        taken[static_cast<size_t>(index)] = true;
        if (list)
            list->add(candidates[static_cast<size_t>(index)]);
        ++picked;
    }
    return static_cast<int16_t>(std::min<int32_t>(picked, INT16_MAX));
}

// Matches the extra competition's own id, with no look at its parent, and keeps table order.
int16_t ACTUAL_COMP::select_regional_league_teams(int32_t comp_id, ARRAY<TEAM *, int16_t> &list)
{
    const DATABASE_TABLE *table = team_table();
    int16_t appended = 0;
    for (int32_t i = 0; table && i < table->get_count(); ++i) {
        TEAM *team = team_at(*table, i);
        const COMP *regional = team ? team->get_extra_comp() : nullptr;
        if (regional && regional->get_unique_id() == comp_id && list.add(team) >= 0)
            ++appended;
    }
    return appended;
}

int16_t ACTUAL_COMP::select_continental_cup_teams(int32_t comp_id, int32_t entry_stage, ARRAY<TEAM *, int16_t> &list)
{
    const DATABASE_TABLE *table = team_table();
    int16_t appended = 0;
    for (int32_t i = 0; table && i < table->get_count(); ++i) {
        TEAM *team = team_at(*table, i);
        const COMP *cup = team ? team->get_continental_cup() : nullptr;
        if (!cup || cup->get_unique_id() != comp_id)
            continue;
        // An entry stage of -1 accepts teams of any stage.
        if (entry_stage != -1 && team->get_continental_cup_stage() != static_cast<uint8_t>(entry_stage))
            continue;
        if (list.add(team) >= 0)
            ++appended;
    }
    return appended;
}

// The two places may come in either order: 4 and 1 select places 1 to 4, both included. Only
// lowest is tested for -1, which drops the place filter.
int16_t ACTUAL_COMP::select_teams_by_last_place(int32_t comp_id, int32_t lowest, int32_t highest,
                                                ARRAY<TEAM *, int16_t> &list, bool first_teams_only)
{
    const DATABASE_TABLE *table = team_table();
    const int32_t from = std::min(lowest, highest);
    const int32_t to = std::max(lowest, highest);
    STEP_ARRAY<TEAM *, int16_t, 20> found;
    for (int32_t i = 0; table && i < table->get_count(); ++i) {
        TEAM *team = team_at(*table, i);
        if (!team || (first_teams_only && !is_first_team(team)) ||
            !is_comp_or_child(team->get_last_division(), comp_id, true))
            continue;
        if (lowest != -1 && (team->get_last_position() < from || team->get_last_position() > to))
            continue;
        if (found.add(team) < 0)
            break;
    }
    found.sort(&compare_last_places);
    return append(list, found, -1);
}

// The sort puts the strongest last, so places are counted back from the end. With 20 candidates, n
// 4 and m 2, indexes 19 and 18 become extra teams and 17 to 14 go to the list.
int16_t ACTUAL_COMP::pick_strongest_teams(int32_t comp_id, int32_t n, int32_t m, ARRAY<TEAM *, int16_t> &list)
{
    STEP_ARRAY<TEAM *, int16_t, 20> candidates;
    // Passing 0 asks for all the first teams, not a random draw.
    pick_random_comp_teams(comp_id, &candidates, 0, true);
    candidates.sort(&TEAM::compare_by_reputation_ascending);
    const int32_t count = candidates.get_count();
    // Each of the top places may change with a candidate up to two places either side.
    RANDOM random;
    for (int32_t i = 0; i < n + m; ++i) {
        const int32_t r = random.get_number(5);
        const int32_t at = count - 1 - i;
        // Draws 0 to 4 become offsets -2 to 2, and a partner outside the array means no swap.
        // Swaps build on each other, so a team can drift further than two places: from 19 to 17,
        // then from 17 to 15.
        const int32_t other = at + (r - 2);
        if (r != 2 && at >= 0 && other >= 0 && other < count)
            candidates.swap(at, other);
    }
    for (int32_t i = 0; i < m; ++i) {
        const int32_t at = count - 1 - i;
        if (at >= 0)
            add_to_extra_team_list(candidates.get(at));
    }
    // With too few candidates the list takes what there is below the extra teams.
    int16_t appended = 0;
    for (int32_t i = 0; i < n; ++i) {
        // With 3 candidates, n 4 and m 2, only index 0 is left for the list; the later indexes are
        // negative and skipped.
        const int32_t at = count - m - 1 - i;
        if (at >= 0 && list.add(candidates.get(at)) >= 0)
            ++appended;
    }
    return appended;
}

void ACTUAL_COMP::remove_duplicates_and_truncate(ARRAY<TEAM *, int16_t> &list, int32_t maximum)
{
    // Going backwards removes the later copies, so the entry with the lowest index stays and
    // removals do not disturb the indexes still to be visited.
    for (int32_t i = list.get_count() - 1; i > 0; --i) {
        const TEAM *team = list.get(i);
        for (int32_t j = 0; j < i; ++j)
            if (list.get(j) == team) {
                list.remove(i, false, true);
                // Index i no longer holds this team after the removal, so the inner search must
                // stop here.
                break;
            }
    }
    // A negative maximum empties the list here, whereas append reads it as no limit. With 10
    // entries and a maximum of 6, indexes 6 to 9 go.
    const int32_t keep = std::max<int32_t>(maximum, 0);
    if (keep < list.get_count())
        list.remove_range(keep, list.get_count() - 1, false);
}

// Uses the class's own cycle years and does nothing without a manager. The levels are narrowed to
// a byte, so -1 arrives as 255, the value the variant below passes for both.
void ACTUAL_COMP::add_round_date(int16_t time, int32_t weekday, int32_t day, int32_t month, uint16_t year,
                                 int32_t round_id, int32_t part, uint8_t venue_code, int32_t first_level,
                                 int32_t last_level)
{
    if (COMP_MANAGER *manager = get_comp_manager())
        manager->add_major_fixture_date(static_cast<int16_t>(cycle_base_year), static_cast<uint8_t>(cycle_years), time,
                                        weekday, day, month, year, this, round_id, part, venue_code,
                                        static_cast<uint8_t>(first_level), static_cast<uint8_t>(last_level));
}

// For dates whose cycle differs from the class's own: the caller gives the first year and the
// cycle length.
void ACTUAL_COMP::add_round_date_with_cycle(int16_t first_year, int32_t cycle, int16_t time, int32_t weekday,
                                            int32_t day, int32_t month, uint16_t year, int32_t round_id,
                                            int32_t part, uint8_t venue_code)
{
    if (COMP_MANAGER *manager = get_comp_manager())
        manager->add_major_fixture_date(first_year, static_cast<uint8_t>(cycle), time, weekday, day, month, year, this,
                                        round_id, part, venue_code, 255, 255);
}

// The year is handed to the shared manager, not kept in this competition.
void ACTUAL_COMP::set_fixture_template_year(uint16_t year)
{
    if (COMP_MANAGER *manager = get_comp_manager())
        manager->set_reference_year(year);
}
