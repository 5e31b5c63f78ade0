/*
 * Decides which nations or continents pass a filter by comparing an item's table index with the
 * indices selected in a rule. A rule first fills its candidates from the world tables or the
 * client game state and sorts them by name, then builds a selection list of the same length,
 * matched position for position. Toggling, saving and loading rely on that pairing, so the
 * candidates must be settled before the selection is built. Panels receive a pointer to the rule
 * itself and change it in place.
 */
#include "game_panels/filters/nation_filter.h"

#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/class_info.h"
#include "foundation/data_stream.h"
#include "foundation/typed_value.h"
#include "game_panels/filters/nation_filter_panels.h"
#include "game_screens/global_screen.h"
#include "widgets/container.h"
#include "widgets/widget.h"

#include <algorithm>
#include <vector>

namespace {


const DATABASE_TABLE *world_table(int32_t table_id)
{
    const DATABASE *database = get_database();
    return database ? database->get_table(table_id) : nullptr;
}

int32_t table_size(int32_t table_id)
{
    const DATABASE_TABLE *table = world_table(table_id);
    return table ? table->get_count() : 0;
}

// Null stands for a missing database or table, an index outside 0 to count - 1, or a record of
// another type, so callers need a single test. An index of -1 is therefore harmless here.
template <class T> const T *record_of(int32_t table_id, int32_t index)
{
    const DATABASE_TABLE *table = world_table(table_id);
    if (!table || index < 0 || index >= table->get_count())
        return nullptr;
    return dynamic_cast<const T *>(table->get_record(index));
}

const RAW_STRING &nation_name(int32_t index)
{
    // Static because the function returns a reference: an empty local string would be gone by the
    // time the caller compares it.
    static const RAW_STRING none;
    const NATION *nation = record_of<NATION>(table_ids::nations, index);
    return nation ? nation->short_name : none;
}

const RAW_STRING &continent_name(int32_t index)
{
    static const RAW_STRING none;
    const CONTINENT *continent = record_of<CONTINENT>(table_ids::continents, index);
    return continent ? continent->name : none;
}

// The list's entries in the order; the list is rewritten in place.
void sort_indices(NATION_INDEX_LIST &list, bool (*before)(int32_t, int32_t))
{
    std::vector<int32_t> values;
    const int32_t count = list.get_count();
    values.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        values.push_back(list.get(i));
    // The comparators get table indices, not positions in the list, so the values can be moved
    // freely while the names stay in the tables.
    std::stable_sort(values.begin(), values.end(), before);
    // The list's set takes the value first and the position second; both are int32_t, so swapping
    // them would still compile.
    for (int32_t i = 0; i < count; ++i)
        list.set(values[static_cast<size_t>(i)], i, false);
}

} // namespace

bool nation_name_before(int32_t first, int32_t second)
{
    // Strictly less: the sort needs equal names to give false in both directions, so this must not
    // become <=.
    return nation_name(first).compare(nation_name(second)) < 0;
}

bool continent_name_before(int32_t first, int32_t second)
{
    return continent_name(first).compare(continent_name(second)) < 0;
}

PERSISTENT *NATION_FILTER::CLASS_INFO::create() const
{
    return new NATION_FILTER;
}

const PERSISTANT_CLASS_INFO &NATION_FILTER::get_static_class_info()
{
    // Built on the first call, so it is ready even when another file's static initialisation asks
    // for it, and it is not deleted here, so references to it stay valid until the program ends.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

FILTER_RULE *NATION_FILTER::create_rule(uint32_t rule_type) const
{
    if (rule_type == CONTINENT_FILTER_RULE::rule_type)
        return new CONTINENT_FILTER_RULE(true);
    if (rule_type == NATION_FILTER_RULE::rule_type)
        return new NATION_FILTER_RULE(false, false);
    return nullptr;
}

// A null nation gives index -1, the same number that marks an unselected entry in a rule;
// matches() has to keep the two apart.
NATION_FILTER_ITEM::NATION_FILTER_ITEM(const NATION *nation) : NATION_FILTER_BASE_ITEM(nation ? nation->get_index() : -1)
{
}

CONTINENT_FILTER_ITEM::CONTINENT_FILTER_ITEM(const CONTINENT *continent)
    : NATION_FILTER_BASE_ITEM(continent ? continent->get_index() : -1)
{
}

// With several choices, candidates 4, 9, 12 and only 9 selected, this writes the two flags, then
// 2, then the pairs -1 12, 9 9 and -1 4. An empty rule writes -1 as its last position and no
// pairs. One count serves both lists because they are equally long.
bool NATION_FILTER_BASE_RULE::pack(DATA_STREAM &stream) const
{
    const int32_t count = selection.get_count();
    if (!stream.write_char(all) || !stream.write_char(single_choice) || !stream.write_long(count - 1))
        return false;
    for (int32_t i = count - 1; i >= 0; --i)
        if (!stream.write_long(selection.get(i)) || !stream.write_long(candidates.get(i)))
            return false;
    return true;
}

bool NATION_FILTER_BASE_RULE::unpack(DATA_STREAM &stream)
{
    uint8_t all_read = 0;
    uint8_t single_read = 0;
    int32_t last = 0;
    if (!stream.read_char(all_read) || !stream.read_char(single_read) || !stream.read_long(last))
        return false;
    // A rule offers each record of its table at most once.
    if (last >= table_size(get_table_id()))
        return false;
    // A last position of -1 gives count 0 and passes the size test above even when the table is
    // missing and its size is 0. That test also bounds the two buffers below: with a table of 200
    // records, 199 is accepted and 200 refused before anything is allocated.
    const int32_t count = last < 0 ? 0 : last + 1;
    std::vector<int32_t> picked(static_cast<size_t>(count));
    std::vector<int32_t> offered(static_cast<size_t>(count));
    // Written from the last position down.
    for (int32_t i = count - 1; i >= 0; --i)
        if (!stream.read_long(picked[static_cast<size_t>(i)]) || !stream.read_long(offered[static_cast<size_t>(i)]))
            return false;
    // The members change only from here on, after every read has succeeded, so a failed load
    // leaves the rule as it was. NATION_FILTER_RULE::unpack counts on this when it returns without
    // restoring anything.
    all = all_read;
    single_choice = single_read;
    candidates.clear(false, false);
    selection.clear(false, false);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t candidate = offered[static_cast<size_t>(i)];
        const int32_t entry = picked[static_cast<size_t>(i)];
        candidates.add(candidate);
        // Offered 4, 9, 12 with picked -1, 9, 7 load as the selection -1, 9, -1, which keeps each
        // entry either its own candidate or -1.
        selection.add(entry == candidate ? entry : -1);
    }
    return true;
}

bool NATION_FILTER_BASE_RULE::matches(const FILTERABLE &item, const FILTER_CONTEXT &) const
{
    if (all)
        return true;
    const auto *place = dynamic_cast<const NATION_FILTER_BASE_ITEM *>(&item);
    if (!place)
        return false;
    const int32_t count = selection.get_count();
    // Unselected entries are skipped explicitly because an item made from no record also has index
    // -1 and would otherwise match the first of them.
    for (int32_t i = 0; i < count; ++i)
        if (selection.get(i) != -1 && selection.get(i) == place->get_index())
            return true;
    return false;
}

void NATION_FILTER_BASE_RULE::copy_from(const FILTER_RULE &other)
{
    const auto *same = dynamic_cast<const NATION_FILTER_BASE_RULE *>(&other);
    if (!same || same == this)
        return;
    all = same->all;
    single_choice = same->single_choice;
    candidates = same->candidates;
    selection = same->selection;
}

// The answer comes from the selection entry at the candidate's position; the value stored there
// matters only as -1 or not.
bool NATION_FILTER_BASE_RULE::is_selected(int32_t index) const
{
    const int32_t count = candidates.get_count();
    for (int32_t i = 0; i < count; ++i)
        if (candidates.get(i) == index)
            return selection.get(i) != -1;
    return false;
}

void NATION_FILTER_BASE_RULE::set_selected(int32_t index, bool on)
{
    const int32_t count = candidates.get_count();
    int32_t position = -1;
    // Finds the position of the record index, since callers pass table indices and both lists are
    // addressed by position.
    for (int32_t i = 0; i < count && position < 0; ++i)
        if (candidates.get(i) == index)
            position = i;
    if (position < 0)
        return;
    // With candidates 4, 9, 12 and 9 selected, choosing 12 turns the selection into -1, -1, 12
    // under a single choice and into -1, 9, 12 otherwise.
    if (single_choice) {
        for (int32_t i = 0; i < count; ++i)
            selection.set(-1, i, false);
        selection.set(index, position, false);
        return;
    }
    selection.set(on ? index : -1, position, false);
}

void NATION_FILTER_BASE_RULE::set_candidates(const NATION_INDEX_LIST &offered, bool selected)
{
    candidates = offered;
    selection.clear(false, false);
    const int32_t count = candidates.get_count();
    for (int32_t i = 0; i < count; ++i)
        selection.add(selected ? candidates.get(i) : -1);
}

// Rebuilds the whole selection from the current candidates, which restores equal lengths after a
// fill. Passing -1 selects nothing, as filled candidates are record indices from 0 up.
void NATION_FILTER_BASE_RULE::select_only(int32_t index)
{
    selection.clear(false, false);
    const int32_t count = candidates.get_count();
    for (int32_t i = 0; i < count; ++i)
        selection.add(candidates.get(i) == index ? index : -1);
}

WIDGET *NATION_FILTER_BASE_RULE::make_panel(uint32_t panel_code, CONTAINER &container, const PROPERTY_LIST *properties)
{
    WIDGET *panel = container.create_child(panel_code, properties);
    // The panel keeps this pointer rather than a copy, so the rule must outlive the panel's use of
    // it. It is passed as the base rule type, the type the panel casts it back to.
    if (panel)
        panel->set_property(WIDGET::value_key, TYPED_VALUE::construct_pointer(this));
    return panel;
}

NATION_FILTER_RULE::NATION_FILTER_RULE(bool world, bool single) : NATION_FILTER_BASE_RULE(single), world(world ? 1 : 0)
{
    // The fill reads the world member, which the initialiser list has already set.
    fill_nations();
    // A separate copy, because set_candidates assigns its argument to candidates and would
    // otherwise be handed the very list it is replacing.
    const NATION_INDEX_LIST offered = candidates;
    set_candidates(offered, true);
}

NATION_FILTER_RULE::NATION_FILTER_RULE(const NATION_FILTER_ITEM &item, bool world)
    : NATION_FILTER_BASE_RULE(true), world(world ? 1 : 0)
{
    fill_nations();
    select_only(item.get_index());
}

bool NATION_FILTER_RULE::pack(DATA_STREAM &stream) const
{
    return NATION_FILTER_BASE_RULE::pack(stream) && stream.write_char(world);
}

bool NATION_FILTER_RULE::unpack(DATA_STREAM &stream)
{
    // A stream cut before the world flag leaves the rule as it was.
    const NATION_INDEX_LIST old_candidates = candidates;
    const NATION_INDEX_LIST old_selection = selection;
    const bool old_all = get_all();
    const bool old_single = is_single_choice();
    if (!NATION_FILTER_BASE_RULE::unpack(stream))
        return false;
    uint8_t world_read = 0;
    if (!stream.read_char(world_read)) {
        candidates = old_candidates;
        selection = old_selection;
        set_all(old_all);
        set_single_choice(old_single);
        return false;
    }
    world = world_read;
    return true;
}

WIDGET *NATION_FILTER_RULE::create_panel(CONTAINER &container, const PROPERTY_LIST *properties)
{
    return make_panel(NATION_FILTER_PANEL::class_code, container, properties);
}

void NATION_FILTER_RULE::copy_from(const FILTER_RULE &other)
{
    NATION_FILTER_BASE_RULE::copy_from(other);
    if (const auto *same = dynamic_cast<const NATION_FILTER_RULE *>(&other))
        world = same->world;
}

// The same table with or without the world flag: the flag changes which nations are offered, not
// what their indices refer to.
int32_t NATION_FILTER_RULE::get_table_id() const
{
    return table_ids::nations;
}

void NATION_FILTER_RULE::fill_nations()
{
    // Both lists are emptied, so until the caller rebuilds the selection it is shorter than the
    // candidates and must not be read by position.
    candidates.clear(false, false);
    selection.clear(false, false);
    if (world) {
        if (const DATABASE_TABLE *table = world_table(table_ids::nations)) {
            const int32_t count = table->get_count();
            for (int32_t i = 0; i < count; ++i) {
                const auto *nation = dynamic_cast<const NATION *>(table->get_record(i));
                if (nation && nation->get_continent())
                    candidates.add(i);
            }
        }
    } else {
        // The nations of the league structure the server sent, in its order.
        const auto &groups = get_client_game_state().rule_groups;
        const int32_t count = groups.get_count();
        for (int32_t i = 0; i < count; ++i) {
            const RULE_GROUP_ENTRY *entry = groups.get(i);
            if (entry && entry->nation)
                candidates.add(entry->nation->get_index());
        }
    }
    if (candidates.get_count() >= 2)
        sort_indices(candidates, nation_name_before);
}

CONTINENT_FILTER_RULE::CONTINENT_FILTER_RULE(bool single) : NATION_FILTER_BASE_RULE(single)
{
    fill_continents();
    // The index -1 equals no candidate, so every entry becomes -1 while the selection still gets
    // its full length.
    select_only(-1);
}

CONTINENT_FILTER_RULE::CONTINENT_FILTER_RULE(const CONTINENT_FILTER_ITEM &item) : NATION_FILTER_BASE_RULE(true)
{
    fill_continents();
    select_only(item.get_index());
}

// Without a database the table size is 0 and the rule simply offers nothing. The selection is not
// touched here; both constructors build it straight afterwards.
void CONTINENT_FILTER_RULE::fill_continents()
{
    candidates.clear(false, false);
    const int32_t count = table_size(table_ids::continents);
    for (int32_t i = 0; i < count; ++i)
        candidates.add(i);
    sort_indices(candidates, continent_name_before);
}

WIDGET *CONTINENT_FILTER_RULE::create_panel(CONTAINER &container, const PROPERTY_LIST *properties)
{
    return make_panel(CONTINENT_FILTER_PANEL::class_code, container, properties);
}

int32_t CONTINENT_FILTER_RULE::get_table_id() const
{
    return table_ids::continents;
}

namespace {

// Takes the address of the function, not the class info, so constructing this entry does not
// itself depend on the info having been built.
const CLASS_INFO_ENTRY entered_nation_filter(class_entry_kinds::filters,
                                             &NATION_FILTER::get_static_class_info, 1);

} // namespace
