// Where a side stands: its rivals, its manager's post, its division against another's and
// its season's start, the mood of its club's squad, its honours and the orders lists of
// sides are sorted in.
#include "database/clubs/team.h"

#include "competitions/actual_comp.h"
#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "competitions/rule_group.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/person.h"

namespace {

// This caps both the squad buffer and the number of players asked for, so players beyond the
// fiftieth are not counted. It also keeps the tally within the uint8_t that holds it, so raising
// it above 255 would need a wider counter.
constexpr int32_t unhappy_count_limit = 50;
// A player of this temper or more shrugs off what would make another unhappy.
constexpr uint8_t even_temper = 15;
// The club that, in its records, also owns the honours of the side it grew out of.
constexpr int32_t successor_team_id = 771;
constexpr int32_t predecessor_team_id = 584;

bool is_caretaker(uint8_t job)
{
    return job_is_caretaker_manager(job);
}

// Gives -1, 0 or 1 by comparing rather than subtracting, since a difference cut down to int could
// overflow or change sign. Ascending order comes from passing a's value first; callers that want
// the largest first pass b's value first.
int compare_numbers(int64_t a, int64_t b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

// The sorted arrays hold pointers to sides, so a comparator receives the address of a pointer and
// has to dereference once to reach the side.
const TEAM *side_at(const void *element)
{
    return *static_cast<const TEAM *const *>(element);
}

// A missing competition counts as level 0, which lets the comparators below take sides without a
// division.
int32_t reputation_level(const COMP *comp)
{
    return comp ? comp->get_reputation_level() : 0;
}

// Null when the side has no owner, or when the owner's first team is absent or not a TEAM. Callers
// must accept null, as compare_division_then_reputation does.
const TEAM *first_team_of(const TEAM *side)
{
    const TEAM_CONTAINER *owner = side->get_owner();
    return owner ? dynamic_cast<const TEAM *>(owner->get_first_team()) : nullptr;
}

// Descending on both keys, hence b before a in each call. With division levels 3 for a and 5 for
// b, compare_numbers(5, 3) gives 1 and a goes after b; the sides' own reputation is read only when
// the levels tie. A null side counts as 0 on both keys.
int compare_division_then_reputation(const TEAM *a, const TEAM *b)
{
    if (const int order = compare_numbers(reputation_level(b ? b->get_division() : nullptr),
                                          reputation_level(a ? a->get_division() : nullptr)))
        return order;
    return compare_numbers(b ? b->get_reputation() : 0, a ? a->get_reputation() : 0);
}

// The continental cup replaces the division whenever there is one, even if the division's level is
// higher; the two are never added or compared.
int32_t competition_standing(const TEAM *side)
{
    const COMP *cup = side->get_continental_cup();
    return reputation_level(cup ? cup : side->get_division());
}

// Competitions without a continent first, then by continent; within one, those without a
// nation first, then the nations by reputation, each nation's together; within a nation
// the better competitions first.
int compare_honours_entries(const void *a, const void *b)
{
    const COMP *first = (*static_cast<TEAM_HONOURS_ENTRY *const *>(a))->comp;
    const COMP *second = (*static_cast<TEAM_HONOURS_ENTRY *const *>(b))->comp;
    const CONTINENT *first_continent = first->get_continent();
    const CONTINENT *second_continent = second->get_continent();
    if (!first_continent || !second_continent) {
        // Two competitions that both lack a continent give 0 here and fall through to the nation
        // test, as do two of the same continent.
        if (const int order = (first_continent ? 1 : 0) - (second_continent ? 1 : 0))
            return order;
    } else if (const int order =
                   compare_numbers(first_continent->get_unique_id(), second_continent->get_unique_id())) {
        return order;
    }
    const NATION *first_nation = first->get_nation();
    const NATION *second_nation = second->get_nation();
    if (!first_nation || !second_nation) {
        if (const int order = (first_nation ? 1 : 0) - (second_nation ? 1 : 0))
            return order;
    } else if (first_nation != second_nation) {
        if (const int order =
                compare_numbers(second_nation->get_nation_reputation(), first_nation->get_nation_reputation()))
            return order;
        // Two nations of equal reputation are split by id. Returning 0 or going on to the
        // competition's level would let their competitions mix, breaking up the nation groups.
        return compare_numbers(first_nation->get_unique_id(), second_nation->get_unique_id());
    }
    return compare_numbers(second->get_reputation_level(), first->get_reputation_level());
}

} // namespace

// Rivalry is kept between the owners, not the sides, so any pairing that isn't two first teams
// gives 0 before the owners are asked.
int8_t TEAM::get_rivalry_level(const TEAM *other) const
{
    if (!other || get_kind() != first_team || other->get_kind() != first_team)
        return 0;
    const TEAM_CONTAINER *owner = get_owner();
    return owner ? owner->get_rival_level(other->get_owner()) : 0;
}

// A caretaker in charge counts as a vacancy, just like no manager at all. A side with no division
// can still have a vacant post, but one in a division that isn't playable never does.
bool TEAM::has_vacant_manager_post() const
{
    const PERSON *person = get_manager();
    if (person && !is_caretaker(person->get_club_job()))
        return false;
    const COMP *league = division.get();
    return !league || league->is_playable_level();
}

bool TEAM::is_in_higher_division_than(const TEAM *other) const
{
    if (!other)
        return false;
    const COMP *own = division.get();
    const COMP *theirs = other->division.get();
    if (!own || !theirs || !own->is_playable_level() || !theirs->is_playable_level())
        return false;
    const NATION *nation = get_nation();
    // Levels count downwards from the top: a side at level 1 is higher than one at level 2, and
    // equal levels give false. Levels are compared only inside one nation.
    return nation && nation == other->get_nation() && own->get_league_level() < theirs->get_league_level();
}

// True only while the second competition strictly outranks the division, both are active, and
// today is before the season start in the division's rule group. On the start date itself it is
// already false.
bool TEAM::is_preseason_in_higher_division() const
{
    const COMP *league = division.get();
    const COMP *second = extra_comp.get();
    if (!league || !second || !league->is_active(true) || !second->is_active(true) ||
        league->get_reputation_level() >= second->get_reputation_level())
        return false;
    const auto *running = dynamic_cast<const ACTUAL_COMP *>(league);
    const RULE_GROUP *group = running ? running->get_rule_group() : nullptr;
    const DATABASE *database = get_database();
    if (!group || !database)
        return false;
    return QV_SHORT_DATE(database->get_current_date()).is_before(group->get_season_start());
}

uint8_t TEAM::count_unhappy_players()
{
    uint8_t count = 0;
    const TEAM_CONTAINER *owner = get_owner();
    PERSON *squad[unhappy_count_limit] = {};
    const int32_t taken = owner ? owner->collect_players(unhappy_count_limit, squad) : 0;
    // The players lie anywhere in memory: each is asked for before the first is read, so
    // that they come together rather than one after another.
    for (int32_t i = 0; i < taken; ++i)
        __builtin_prefetch(squad[i]);
    for (int32_t i = 0; i < taken; ++i) {
        const PERSON *player = squad[i];
        // The contract first: a generated player has none, and his temper would have his
        // whole self derived for nothing.
        const CONTRACT *contract = player->get_contract_with(this);
        if (!contract || (contract->get_happiness_low() == 0 && contract->get_happiness_high() == 0))
            continue;
        if (player->get_attribute_5() < even_temper)
            ++count;
    }
    // The tally is stored on the side as well as returned, which is why this method can't be
    // const.
    unhappy_player_count = count;
    return count;
}

void TEAM::collect_honours(DEL_ARRAY<TEAM_HONOURS_ENTRY *, int16_t> &output) const
{
    const ARRAY<COMP_HISTORY *, int32_t> no_seasons;
    collect_honours(no_seasons, output);
}

void TEAM::collect_honours(const ARRAY<COMP_HISTORY *, int32_t> &seasons,
                           DEL_ARRAY<TEAM_HONOURS_ENTRY *, int16_t> &output) const
{
    output.clear(true, false);
    // A national side looks at every nation's competitions of its continent; a club's side
    // only at its own nation's and its continent's.
    NATION *own_nation = get_nation();
    const NATION *nation_filter = is_national() ? nullptr : own_nation;
    const CONTINENT *continent_filter = own_nation ? own_nation->get_continent() : nullptr;
    const bool claims_predecessor = get_unique_id() == successor_team_id;

    for (int32_t i = 0; i < seasons.get_count(); ++i) {
        const COMP_HISTORY *season = seasons.get(i);
        COMP *comp = season ? season->comp : nullptr;
        if (!comp || !comp->is_active(true))
            continue;
        if (nation_filter && comp->get_nation() && comp->get_nation() != nation_filter)
            continue;
        if (continent_filter && comp->get_continent() && comp->get_continent() != continent_filter)
            continue;
        // Places run from winner to third and the search stops at the first match, so a season
        // adds one year at most, under the best place. If side 771 came third and side 584 won,
        // only the win is recorded.
        int32_t place = -1;
        for (int32_t p = COMP_HISTORY::winner; p <= COMP_HISTORY::third && place < 0; ++p) {
            const TEAM_BASE *team = season->teams[p];
            if (team && (team == this || (claims_predecessor && team->get_unique_id() == predecessor_team_id)))
                place = p;
        }
        if (place < 0)
            continue;
        TEAM_HONOURS_ENTRY *entry = nullptr;
        for (int32_t e = 0; e < output.get_count() && !entry; ++e)
            if (output.get(e)->comp == comp)
                entry = output.get(e);
        // One entry serves each competition: later seasons find it by its comp pointer and add
        // their year to the list for the place reached.
        if (!entry) {
            entry = new TEAM_HONOURS_ENTRY;
            entry->comp = comp;
            output.add(entry);
        }
        entry->years[place].add(season->year);
    }
    // The comparator dereferences each entry's comp without a check, which holds because seasons
    // without a competition were skipped above.
    output.sort(&compare_honours_entries);
}

int TEAM::compare_by_last_finish(const void *a, const void *b)
{
    const TEAM *first = side_at(a);
    const TEAM *second = side_at(b);
    const COMP *first_league = first->last_division.get();
    const COMP *second_league = second->last_division.get();
    // A side with no last division is given level 100, which puts it after those whose level is
    // lower. Within a level, the smaller last position comes first.
    const int32_t first_level = first_league ? first_league->get_league_level() : 100;
    const int32_t second_level = second_league ? second_league->get_league_level() : 100;
    if (const int order = compare_numbers(first_level, second_level))
        return order;
    return compare_numbers(first->last_position, second->last_position);
}

// Ascending, so the weakest division comes first, the reverse of
// compare_by_division_then_reputation.
int TEAM::compare_by_division_standing(const void *a, const void *b)
{
    return compare_numbers(reputation_level(side_at(a)->get_division()), reputation_level(side_at(b)->get_division()));
}

int TEAM::compare_by_division_then_reputation(const void *a, const void *b)
{
    return compare_division_then_reputation(side_at(a), side_at(b));
}

// Sides are ranked by their owner's first team rather than by themselves, so two sides of the same
// owner compare equal.
int TEAM::compare_by_club_standing(const void *a, const void *b)
{
    return compare_division_then_reputation(first_team_of(side_at(a)), first_team_of(side_at(b)));
}

int TEAM::compare_by_competition_standing_ascending(const void *a, const void *b)
{
    return compare_numbers(competition_standing(side_at(a)), competition_standing(side_at(b)));
}

int TEAM::compare_by_competition_standing_descending(const void *a, const void *b)
{
    return compare_numbers(competition_standing(side_at(b)), competition_standing(side_at(a)));
}

int TEAM::compare_by_nation(const void *a, const void *b)
{
    const NATION *first = side_at(a)->get_nation();
    const NATION *second = side_at(b)->get_nation();
    // The lowest ranking position comes first, and a side without a nation is placed as if ranked
    // 1000th.
    return compare_numbers(first ? first->ranking_position : 1000, second ? second->ranking_position : 1000);
}
