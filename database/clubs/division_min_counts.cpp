/*
 * Counts teams per competition, or per nation for those outside the leagues, and holds the counts
 * against limits. count_division_teams() makes the entries and has to run first, since with empty
 * arrays the other calls find no entry and change nothing. set_division_limits() then records a
 * minimum and maximum, and claim_division_places() raises counts that are still below their
 * minimum.
 */
#include "database/clubs/division_min_counts.h"

#include "competitions/comp.h"
#include "competitions/find_comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"

#include <algorithm>

namespace {

// An index below zero or beyond the capped size gives null, which the callers take as nothing to
// count.
DIVISION_MIN_COUNT *entry_at(ARRAY<DIVISION_MIN_COUNT, int16_t> &list, int32_t index)
{
    return index >= 0 && index < list.get_count() ? list.get_element_address(index) : nullptr;
}

void size_entries(ARRAY<DIVISION_MIN_COUNT, int16_t> &list, int32_t count)
{
    list.clear(false, true);
    // The index is 16 bits wide; records past it have no entry and count nowhere.
    const int32_t limit = std::min<int32_t>(count, INT16_MAX - 1);
    for (int32_t i = 0; i < limit; ++i)
        list.add(DIVISION_MIN_COUNT{});
}

// Stops at 32767, because a wrapped count would turn negative and make a full league look short.
void add_one(DIVISION_MIN_COUNT &entry)
{
    if (entry.count < INT16_MAX)
        ++entry.count;
}

} // namespace

// A nation is needed even when the entry is found by competition; a team without one is not
// counted in its division.
DIVISION_MIN_COUNT *DIVISION_MIN_COUNTS::division_entry(const TEAM_BASE *team)
{
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    const COMP *division = side ? side->get_division() : nullptr;
    const NATION *nation = team ? team->get_nation() : nullptr;
    if (!division || !nation)
        return nullptr;
    if (division->get_unique_id() == outside_leagues_comp_id)
        return entry_at(by_nation, nation->get_index());
    return entry_at(by_comp, division->get_index());
}

DIVISION_MIN_COUNT *DIVISION_MIN_COUNTS::extra_comp_entry(const TEAM_BASE *team)
{
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    const COMP *extra = side ? side->get_extra_comp() : nullptr;
    return extra ? entry_at(by_comp, extra->get_index()) : nullptr;
}

int32_t DIVISION_MIN_COUNTS::count_division_teams(const DATABASE &world)
{
    // Kept for the competition lookup in set_division_limits(), so the database must outlive that
    // use.
    database = &world;
    size_entries(by_comp, world.get_table(table_ids::competitions)->get_count());
    size_entries(by_nation, world.get_table(table_ids::nations)->get_count());
    const DATABASE_TABLE *teams = world.get_table(table_ids::teams);
    int32_t looked_at = 0;
    for (int32_t i = 0; i < teams->get_count(); ++i) {
        const TEAM_BASE *team = dynamic_cast<const TEAM_BASE *>(teams->get_record(i));
        if (!team)
            continue;
        ++looked_at;
        if (DIVISION_MIN_COUNT *entry = division_entry(team))
            add_one(*entry);
        if (DIVISION_MIN_COUNT *entry = extra_comp_entry(team))
            add_one(*entry);
    }
    out_of_range = 0;
    return looked_at;
}

DIVISION_MIN_COUNT *DIVISION_MIN_COUNTS::set_division_limits(int32_t comp_id, const NATION *nation, int16_t minimum,
                                                             int16_t maximum)
{
    DIVISION_MIN_COUNT *entry = nullptr;
    if (comp_id == outside_leagues_comp_id) {
        entry = nation ? entry_at(by_nation, nation->get_index()) : nullptr;
    } else {
        const COMP *comp = database ? find_comp_by_id(*database, comp_id) : find_comp_by_id(comp_id);
        entry = comp ? entry_at(by_comp, comp->get_index()) : nullptr;
    }
    if (!entry)
        return nullptr;
    entry->minimum = minimum;
    // A minimum of 12 with a maximum of -2 gives 12 to 12.
    entry->maximum = maximum == maximum_is_minimum ? minimum : maximum;
    // A count of 10 against a minimum of 12 sets the flag, which stays set until the next
    // count_division_teams().
    if (entry->count < entry->minimum || (entry->maximum >= 0 && entry->maximum < entry->count))
        out_of_range = 1;
    return entry;
}

bool DIVISION_MIN_COUNTS::claim_division_places(const CLUB *club)
{
    if (!club)
        return false;
    bool claimed = false;
    for (int32_t i = 0; i < club->get_team_count(); ++i) {
        const TEAM_BASE *team = club->get_team(i);
        // One team can claim two places, one in each entry. The count stays below a 16-bit minimum
        // before it is raised, so it cannot overflow.
        for (DIVISION_MIN_COUNT *entry : {division_entry(team), extra_comp_entry(team)})
            if (entry && entry->count < entry->minimum) {
                ++entry->count;
                claimed = true;
            }
    }
    return claimed;
}
