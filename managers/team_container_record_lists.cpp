// The lists the team-records screens show: a club's or nation's honours, its league and
// cup record season by season with this season's live places and ties, and its records
// for this season and every past one.
#include "managers/team_container_record_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/comp.h"
#include "competitions/comp_stats.h"
#include "competitions/cup_round.h"
#include "competitions/cup_stage.h"
#include "competitions/group_stage.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/rule_group.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "managers/awards/history_file_desc.h"
#include "managers/tcr_record_state.h"
#include "managers/tcr_records.h"
#include "managers/team_container_history.h"

#include <algorithm>
#include <vector>

namespace {

// Decides which list a competition appears in: those accepted here go through
// add_current_league_entries, and add_current_cup_entries skips them.
bool is_league_competition(const ACTUAL_COMP &competition)
{
    return competition.get_nation() && (competition.get_type_code() == comp_types::top_league ||
                                        competition.get_type_code() == comp_types::lower_league);
}

// A competition still to be listed from its live stages: its season's entries reach the
// history files when the season closes, and from then on come from there. The framework's
// completion test is not asked: it marks the season and settles its places as it answers.
bool is_live(const ACTUAL_COMP &competition)
{
    // A closed season is left out because its lines are already in the files; listing the live
    // stages as well would show the season twice.
    return competition.is_active(true) && !competition.is_season_closed();
}

TEAM *first_team_of(const TEAM_CONTAINER &container)
{
    return dynamic_cast<TEAM *>(container.get_team_of_kind(TEAM_BASE::first_team));
}

// A club's nation, or the nation itself.
const NATION *home_nation_of(const TEAM_CONTAINER &container)
{
    // The club is tried first; a container that is neither club nor nation gives null.
    if (const auto *club = dynamic_cast<const CLUB *>(&container))
        return club->get_nation();
    return dynamic_cast<const NATION *>(&container);
}

// A nation's competitions carry no continent of their own: theirs is the nation's.
const CONTINENT *continent_of(const COMP &competition)
{
    if (competition.get_continent())
        return competition.get_continent();
    return competition.get_nation() ? competition.get_nation()->get_continent() : nullptr;
}

// Creates the list on the first entry, so a caller that passed null gets null back when there is
// nothing to add. The entry is copied because callers build it on the stack.
template <class ENTRY> void append_copy(DEL_ARRAY<ENTRY *, int32_t> *&list, const ENTRY &entry)
{
    if (!list)
        list = new DEL_ARRAY<ENTRY *, int32_t>;
    auto *copy = new ENTRY(entry);
    // A failed add leaves the copy outside the list, so it has to be deleted here.
    if (list->add(copy) < 0)
        delete copy;
}

int compare_values(int32_t first, int32_t second)
{
    // Comparing instead of subtracting avoids overflow when the values are far apart.
    return first < second ? -1 : first > second ? 1 : 0;
}

// The live team stands in the competition's statistics.
bool has_statistics(ACTUAL_COMP &competition, TEAM *team)
{
    COMP_STATS *stats = competition.get_comp_stats_for(team);
    return stats && stats->get_team_stats(team, false);
}

} // namespace

TEAM_HISTORY_LIST *TEAM_CONTAINER_RECORD_MANAGER::get_team_history_list(const TEAM_CONTAINER *container) const
{
    if (!container || !container->record_state || !history_desc)
        return nullptr;
    // Stored events only: unlike the league and cup lists, nothing from the current season is
    // added.
    return history_desc->read_team_history(container->record_state->history_slot);
}

// Stored seasons come first, then the live places in the team's division and its extra
// competition. The caller must delete the list, as add_history_comps does, and must expect null
// when there are no entries.
LEAGUE_HISTORY_LIST *TEAM_CONTAINER_RECORD_MANAGER::get_league_history_list(const TEAM_CONTAINER *container)
{
    if (!container || !container->record_state)
        return nullptr;
    LEAGUE_HISTORY_LIST *list =
        league_history_desc ? league_history_desc->read_league_history(container->record_state->league_history_slot)
                            : nullptr;
    // Live entries need an actual first team; without one the stored list is returned as it is.
    if (TEAM *team = first_team_of(*container)) {
        add_current_league_entries(team, dynamic_cast<ACTUAL_COMP *>(team->get_division()), list);
        add_current_league_entries(team, dynamic_cast<ACTUAL_COMP *>(team->get_extra_comp()), list);
    }
    return list;
}

CUP_HISTORY_LIST *TEAM_CONTAINER_RECORD_MANAGER::get_cup_history_list(const TEAM_CONTAINER *container)
{
    if (!container || !container->record_state)
        return nullptr;
    CUP_HISTORY_LIST *list =
        cup_history_desc ? cup_history_desc->read_cup_history(container->record_state->cup_history_slot) : nullptr;
    // Takes the list by reference, so it can create one when the file gave none.
    add_current_cup_entries(container, list);
    return list;
}

// Adds each competition in the list to comps once, then deletes the list. What comps already held
// stays in front in its old order; only the newcomers are sorted.
template <class LIST> void TEAM_CONTAINER_RECORD_MANAGER::add_history_comps(LIST *list, HISTORY_COMP_LIST &comps)
{
    // Marks where the newcomers start: with 3 competitions already held and 2 added, only indices
    // 3 and 4 are sorted and written back.
    const int32_t first_added = comps.get_count();
    for (int32_t i = 0; list && i < list->get_count(); ++i) {
        COMP *comp = list->get(i)->comp;
        // An entry without a competition counts as held, so null never gets into comps.
        bool held = !comp;
        for (int32_t j = 0; !held && j < comps.get_count(); ++j)
            held = comps.get(j) == comp;
        // The array is indexed by a signed byte: a full one takes no more.
        if (!held && comps.add(comp) < 0)
            break;
    }
    // The competitions belong to the database and not to the entries, so the pointers collected in
    // comps outlive the list.
    delete list;
    std::vector<COMP *> added;
    for (int32_t i = first_added; i < comps.get_count(); ++i)
        added.push_back(comps.get(i));
    // Sorted in a separate vector and then written back over the same indices, so the count does
    // not change.
    std::sort(added.begin(), added.end(),
              [](const COMP *a, const COMP *b) { return compare_history_comps(a, b) < 0; });
    for (size_t i = 0; i < added.size(); ++i)
        comps.set(added[i], first_added + static_cast<int32_t>(i), false);
}

void TEAM_CONTAINER_RECORD_MANAGER::get_league_history_comps(const TEAM_CONTAINER *container,
                                                             HISTORY_COMP_LIST &comps)
{
    if (container && container->record_state)
        add_history_comps(get_league_history_list(container), comps);
}

void TEAM_CONTAINER_RECORD_MANAGER::get_cup_history_comps(const TEAM_CONTAINER *container, HISTORY_COMP_LIST &comps)
{
    if (container && container->record_state)
        add_history_comps(get_cup_history_list(container), comps);
}

// Fills records with the current season at index 0, followed by the stored seasons from the last
// to the first. With three stored, the order is current, 2, 1, 0. Without a container the result
// is empty.
void TEAM_CONTAINER_RECORD_MANAGER::get_records_history_list(const TEAM_CONTAINER *container,
                                                             RECORDS_HISTORY_LIST &records) const
{
    // Cleared before the container is checked, so an early return cannot leave an earlier caller's
    // entries behind.
    records.clear(true, true);
    if (!container)
        return;
    // With neither a rule group nor a database the year keeps its default of -1.
    auto *current = new TCR_RECORDS_HISTORY;
    // A club's season is its nation's rule group's; a nation's, and a club's whose nation
    // has no rule group, the calendar year.
    const DATABASE *database = get_database();
    const auto *club = dynamic_cast<const CLUB *>(container);
    const RULE_GROUP *group = club && club->get_nation() ? club->get_nation()->get_rule_group() : nullptr;
    if (group)
        current->season_year = static_cast<int16_t>(group->get_season_year());
    else if (database)
        current->season_year = static_cast<int16_t>(database->get_current_date().get_year());
    // A container without season records still gets its current entry, with default records.
    if (container->season_records)
        current->records = *container->season_records;
    if (records.add(current) < 0) {
        delete current;
        return;
    }
    if (!container->record_state || !records_history_desc)
        return;
    // This list belongs to this method: its entries are copied into records one by one, and it is
    // deleted at the end even if records fills up early.
    RECORDS_HISTORY_LIST *stored =
        records_history_desc->read_records_history(container->record_state->records_history_slot);
    for (int32_t i = stored ? stored->get_count() - 1 : -1; i >= 0; --i) {
        auto *copy = new TCR_RECORDS_HISTORY;
        copy->season_year = stored->get(i)->season_year;
        copy->records = stored->get(i)->records;
        if (records.add(copy) < 0) {
            delete copy;
            break;
        }
    }
    delete stored;
}

// Adds one entry for each record table of the competition in which the team has a row. Nothing is
// added for a closed season or a competition that is not a league.
void TEAM_CONTAINER_RECORD_MANAGER::add_current_league_entries(TEAM *team, ACTUAL_COMP *competition,
                                                               LEAGUE_HISTORY_LIST *&list)
{
    if (!team || !competition || !is_live(*competition) || !is_league_competition(*competition))
        return;
    for (int32_t s = 0; s < competition->get_stage_list_count(); ++s) {
        STAGE *stage = competition->get_stage(s);
        const uint8_t kind = stage ? stage->get_stage_type() : stage_types::empty;
        // table decides whether the stage counts for records, and holder is where the team's row
        // is looked up. They differ only for a group stage, where the team may be in a later group
        // than the first.
        LEAGUE_STAGE *table = nullptr;
        LEAGUE_STAGE *holder = nullptr;
        if (kind == stage_types::group) {
            // A group stage counts by its first group; the team's row is in its own group.
            auto *groups = dynamic_cast<GROUP_STAGE *>(stage);
            table = groups && groups->get_group_count() > 0 ? groups->get_group(0) : nullptr;
            holder = groups ? groups->find_team_group(team) : nullptr;
        } else if (kind == stage_types::league) {
            table = holder = dynamic_cast<LEAGUE_STAGE *>(stage);
        }
        // Checks that the team has a row before sorting, so tables without it are left as they
        // are.
        if (!table || !holder || !table->is_record_table() || !holder->find_table_row(team))
            continue;
        // The row's place is the one of the table brought up to date.
        holder->sort_table(table_kinds::overall, false);
        // Looked up again because sorting may have moved the row; its index now gives the current
        // place.
        const LEAGUE_TEAM *row = holder->find_table_row(team);
        TC_LEAGUE_HISTORY entry;
        entry.comp = competition;
        entry.season_year = competition->get_season_year();
        entry.position = static_cast<uint8_t>(row->index + 1);
        entry.table_row = row->overall;
        entry.table_row.record = row->team;
        append_copy(list, entry);
    }
}

// Walks the whole competition table, drops what cannot concern the container, and leaves the stage
// to add_current_cup_entry. Each competition adds at most one entry.
void TEAM_CONTAINER_RECORD_MANAGER::add_current_cup_entries(const TEAM_CONTAINER *container,
                                                            CUP_HISTORY_LIST *&list)
{
    TEAM *team = container ? first_team_of(*container) : nullptr;
    const DATABASE *database = get_database();
    if (!team || !database)
        return;
    // The competitions of the club's nation and of its continent; a nation's side looks at
    // its continent only.
    const NATION *nation = home_nation_of(*container);
    const CONTINENT *continent = nation ? nation->get_continent() : nullptr;
    const bool club = !container->is_nation();
    const DATABASE_TABLE *table = database->get_table(table_ids::competitions);
    for (int32_t i = 0; i < table->get_count(); ++i) {
        auto *competition = dynamic_cast<ACTUAL_COMP *>(table->get_record(i));
        if (!competition || !competition->is_active(true))
            continue;
        // A competition with neither nation nor continent passes both tests, so the statistics
        // check below decides whether the team takes part.
        if ((club && competition->get_nation() && competition->get_nation() != nation) ||
            (competition->get_continent() && competition->get_continent() != continent))
            continue;
        const uint8_t type = competition->get_type_code();
        // The qualified call runs COMP's own is_non_competitive, even if ACTUAL_COMP overrides it.
        if (type == comp_types::reserve_league || type == comp_types::under_21_and_friendly ||
            type == comp_types::friendly_tournament || is_league_competition(*competition) ||
            competition->COMP::is_non_competitive() || competition->is_season_closed())
            continue;
        // Being eligible by nation or continent is not enough: the team must stand in the
        // competition's statistics.
        if (has_statistics(*competition, team))
            add_current_cup_entry(team, competition, list);
    }
}

// Live counterpart of the walk in record_cup_histories, for one team. It stops at the first stage
// that yields an entry, so earlier stages never add a second line.
void TEAM_CONTAINER_RECORD_MANAGER::add_current_cup_entry(TEAM *team, ACTUAL_COMP *competition,
                                                          CUP_HISTORY_LIST *&list)
{
    if (!team || !competition)
        return;
    // The furthest stage the team has reached: the walk starts from the last.
    for (int32_t s = competition->get_stage_list_count() - 1; s >= 0; --s) {
        STAGE *stage = competition->get_stage(s);
        const uint8_t kind = stage ? stage->get_stage_type() : stage_types::empty;
        // Built anew for each stage, so nothing from a skipped stage is carried into the next one
        // tried.
        TC_CUP_HISTORY entry;
        entry.comp = competition;
        entry.season_year = competition->get_season_year();
        entry.stage_name = stage ? stage->get_stage_name() : nullptr;
        if (kind == stage_types::league || kind == stage_types::group) {
            auto *groups = kind == stage_types::group ? dynamic_cast<GROUP_STAGE *>(stage) : nullptr;
            LEAGUE_STAGE *holder = groups ? groups->find_team_group(team) : dynamic_cast<LEAGUE_STAGE *>(stage);
            const LEAGUE_TEAM *row = holder ? holder->find_table_row(team) : nullptr;
            // Not in this table: the walk goes on to the stage before.
            if (!row)
                continue;
            entry.group_fate = static_cast<uint8_t>(row->fate);
            entry.round_result = TC_CUP_HISTORY::not_used;
            entry.round_name = groups ? holder->get_stage_name() : nullptr;
            append_copy(list, entry);
            return;
        }
        auto *cup = kind == stage_types::cup ? dynamic_cast<CUP_STAGE *>(stage) : nullptr;
        if (!cup || !has_statistics(*competition, team) || !cup->find_team_entry(team))
            continue;
        // Preset to still_in_round, which is what the entry shows unless the lookup below changes
        // it.
        uint8_t result = TC_CUP_HISTORY::still_in_round;
        const int32_t r = cup->find_last_round_of_team(team, result);
        const CUP_ROUND *round = r >= 0 ? cup->get_round(r) : nullptr;
        // A team entered in the cup stage but placed in no round falls back to an earlier stage.
        if (!round)
            continue;
        entry.group_fate = TC_CUP_HISTORY::not_used;
        entry.round_result = result;
        entry.round_name = round->stage_name;
        append_copy(list, entry);
        return;
    }
}

// Orders by continent, then nation, then reputation, then unique id, returning a negative number
// when first goes ahead. A missing value goes ahead of a present one, so competitions without a
// nation precede national ones of the same continent.
int TEAM_CONTAINER_RECORD_MANAGER::compare_history_comps(const COMP *first, const COMP *second)
{
    if (first == second)
        return 0;
    if (!first || !second)
        return first ? 1 : -1;
    const CONTINENT *first_continent = continent_of(*first);
    const CONTINENT *second_continent = continent_of(*second);
    if (first_continent != second_continent) {
        if (!first_continent || !second_continent)
            return first_continent ? 1 : -1;
        // Lower continent ids come first. Two continents with equal ids fall through to the nation
        // tests.
        if (const int order = compare_values(first_continent->get_unique_id(), second_continent->get_unique_id()))
            return order;
    }
    const NATION *first_nation = first->get_nation();
    const NATION *second_nation = second->get_nation();
    if (first_nation != second_nation) {
        if (!first_nation || !second_nation)
            return first_nation ? 1 : -1;
        // The arguments are swapped so that more points go first: with 80 for first and 60 for
        // second, compare_values(60, 80) gives -1. Nations level on points are not kept apart, and
        // their competitions mix by reputation.
        if (const int order = compare_values(second_nation->ranking_points, first_nation->ranking_points))
            return order;
    }
    // Swapped in the same way, so the competition of higher reputation comes first.
    if (const int order = compare_values(second->get_reputation_level(), first->get_reputation_level()))
        return order;
    // The sort need not keep equal competitions in any order: the unique id settles every
    // tie, so that the list comes out the same on every run.
    return compare_values(first->get_unique_id(), second->get_unique_id());
}
