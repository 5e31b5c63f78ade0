/*
 * Fills in the past that the European seeding reads, from records already in the database. One
 * pass over the nations rewrites each European nation's coefficient history; a second groups first
 * teams by current division and hands each group to place_by_reputation. Teams that already have a
 * last division are skipped, so a nation's own recorded finishes must be set before fill runs.
 */
#include "tools/world_builder/world_european_pasts.h"

#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/random.h"
#include "tools/world_builder/world_build_state.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

constexpr int32_t europe = 3;

// A null nation, or one without a continent, counts as not European, so a failed cast can be
// passed straight in.
bool is_european(const NATION *nation)
{
    const CONTINENT *continent = nation ? nation->get_continent() : nullptr;
    return continent && continent->get_unique_id() == europe;
}

} // namespace

namespace world_european_pasts {

bool fill(DATABASE &database, uint32_t seed)
{
    const DATABASE_TABLE *nations = database.get_table(table_ids::nations);
    for (int32_t i = 0; nations && i < nations->get_count(); ++i) {
        auto *nation = dynamic_cast<NATION *>(nations->get_record(i));
        if (!is_european(nation))
            continue;
        // The better known the nation, the higher its values: its reputation / 2000 and
        // up to one more.
        RANDOM random(nation_seed(seed, nation->get_unique_id()));
        // A reputation of 9000 gives a base of 4500; a draw of 250 then makes that year's value
        // 4.75.
        const int32_t base = nation->get_nation_reputation() / 2;
        ARRAY<float, int8_t> &values = nation->get_coefficient_history();
        values.clear(false, true);
        for (int32_t year = 0; year < coefficient_years; ++year)
            values.add(static_cast<float>(base + random.get_number(1000)) / 1000.0f);
    }

    // Each league's first teams by reputation, the best known first: their last finish,
    // where an association's own past has not given them one.
    std::map<COMP *, std::vector<TEAM *>> leagues;
    const DATABASE_TABLE *teams = database.get_table(table_ids::teams);
    for (int32_t i = 0; teams && i < teams->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        if (!team || team->is_national() || team->get_kind() != TEAM_BASE::first_team || !team->get_division() ||
            team->get_last_division() || !is_european(team->get_nation()))
            continue;
        leagues[team->get_division()].push_back(team);
    }
    // The map is ordered by pointer, but each league is ranked by itself, so that order does not
    // affect the places.
    for (auto &[league, members] : leagues)
        place_by_reputation(league, members);
    return true;
}

// Reorders the caller's vector in place.
void place_by_reputation(COMP *league, std::vector<TEAM *> &members)
{
    std::stable_sort(members.begin(), members.end(),
                     [](const TEAM *a, const TEAM *b) { return a->get_reputation() > b->get_reputation(); });
    for (size_t place = 0; place < members.size(); ++place) {
        members[place]->set_last_division(league);
        // Places start at 1 and stop at 126, so a 130th team is stored as 126 too.
        members[place]->set_last_position(static_cast<uint8_t>(std::min<size_t>(place + 1, 126)));
    }
}

} // namespace world_european_pasts
