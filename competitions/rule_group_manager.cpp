/*
 * Owns the rule groups and the competition manager, registers the built-in rule tables and passes
 * clock ticks on to both. Registration has to come before any group binds, because a bind looks
 * its entry points up by key. Groups enter through add_group, which gives each its place in the
 * array as its index, and lookups walk that array in order. Clearing drops the competition manager
 * and then the groups.
 */
#include "competitions/rule_group_manager.h"

#include "foundation/exact_cast.h"

#include "competitions/comp_manager.h"
#include "competitions/rule_group.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"
#include "rules/afr_rule_group.h"
#include "rules/arg_rule_group.h"
#include "rules/asi_rule_group.h"
#include "rules/aus_rule_group.h"
#include "rules/aut_rule_group.h"
#include "rules/bel_rule_group.h"
#include "rules/bra_rule_group.h"
#include "rules/chn_rule_group.h"
#include "rules/col_rule_group.h"
#include "rules/cro_rule_group.h"
#include "rules/cze_rule_group.h"
#include "rules/dan_rule_group.h"
#include "rules/eng_rule_group.h"
#include "rules/esp_rule_group.h"
#include "rules/eur_rule_group.h"
#include "rules/fin_rule_group.h"
#include "rules/fre_rule_group.h"
#include "rules/ger_rule_group.h"
#include "rules/gre_rule_group.h"
#include "rules/hol_rule_group.h"
#include "rules/hon_rule_group.h"
#include "rules/ind_rule_group.h"
#include "rules/inter_rule_group.h"
#include "rules/ire_rule_group.h"
#include "rules/isr_rule_group.h"
#include "rules/jap_rule_group.h"
#include "rules/kor_rule_group.h"
#include "rules/ita_rule_group.h"
#include "rules/mex_rule_group.h"
#include "rules/nam_rule_group.h"
#include "rules/nir_rule_group.h"
#include "rules/nor_rule_group.h"
#include "rules/oce_rule_group.h"
#include "rules/pol_rule_group.h"
#include "rules/por_rule_group.h"
#include "rules/rsa_rule_group.h"
#include "rules/rus_rule_group.h"
#include "rules/sam_rule_group.h"
#include "rules/sco_rule_group.h"
#include "rules/sin_rule_group.h"
#include "rules/swe_rule_group.h"
#include "rules/swi_rule_group.h"
#include "rules/tur_rule_group.h"
#include "rules/usa_rule_group.h"
#include "rules/wal_rule_group.h"
#include "rules/wc_rule_group.h"
#include "rules/wwclub_rule_group.h"
#include "rules/yug_rule_group.h"


namespace {

// The associations' rules in registry order; the list ends at its null.
// One entry a line, so that each association's joins apart from the others'.
// clang-format off
const DYNLIB::TABLE *const built_in_tables[] = {
    &wc_rule_table,
    &inter_rule_table,
    &wwclub_rule_table,
    &eur_c_rule_table,
    &oce_c_rule_table,
    &afr_c_rule_table,
    &asi_c_rule_table,
    &eng_rule_table,
    &ita_rule_table,
    &sam_c_rule_table,
    &nam_c_rule_table,
    &nor_rule_table,
    &usa_rule_table,
    &bel_rule_table,
    &fin_rule_table,
    &sco_rule_table,
    &kor_rule_table,
    &rsa_rule_table,
    &ger_rule_table,
    &arg_rule_table,
    &por_rule_table,
    &chn_rule_table,
    &esp_rule_table,
    &hol_rule_table,
    &swe_rule_table,
    &den_rule_table,
    &fre_rule_table,
    &gre_rule_table,
    &nir_rule_table,
    &aus_rule_table,
    &jpn_rule_table,
    &tur_rule_table,
    &cro_rule_table,
    &bra_rule_table,
    &irl_rule_table,
    &pol_rule_table,
    &rus_rule_table,
    &cze_rule_table,
    &yug_rule_table,
    &aut_rule_table,
    &sui_rule_table,
    &mex_rule_table,
    &isr_rule_table,
    &wal_rule_table,
    &ind_rule_table,
    &sin_rule_table,
    &hkg_rule_table,
    &col_rule_table,
    nullptr,
};
// clang-format on

} // namespace

RULE_GROUP_MANAGER::RULE_GROUP_MANAGER() : PROCESS(process_ids::rule_group_manager) {}

// The competition manager is deleted while the groups still exist; clear keeps the same order.
RULE_GROUP_MANAGER::~RULE_GROUP_MANAGER()
{
    set_comp_manager(nullptr);
    groups.clear(true, true);
}

// Makes the manager ready for another game. The registered tables and their count are left alone,
// so they need not be registered again.
void RULE_GROUP_MANAGER::clear()
{
    set_comp_manager(nullptr);
    groups.clear(true, true);
    set_up = 0;
}

void RULE_GROUP_MANAGER::set_comp_manager(COMP_MANAGER *manager)
{
    // Handing in the manager already held must change nothing; without this test it would be
    // deleted and then kept as a dangling pointer. Passing null is the way to drop it.
    if (manager == comp_manager)
        return;
    delete comp_manager;
    comp_manager = manager;
}

void RULE_GROUP_MANAGER::receive_process_event(int32_t kind, MESSAGE *message)
{
    if (kind != process_events::clock_tick)
        return;
    if (comp_manager)
        comp_manager->process_clock_tick();
    // The count is read again on each pass and empty slots are skipped.
    for (int32_t i = 0; i < groups.get_count(); ++i)
        if (RULE_GROUP *group = groups.get(i))
            group->process_tick();
}

// The count leaves out the closing null. That null is what stops the loop, so a new table must go
// in before it.
const DYNLIB::TABLE *const *RULE_GROUP_MANAGER::get_built_in_tables(int32_t &count)
{
    count = 0;
    while (built_in_tables[count])
        ++count;
    return built_in_tables;
}

void RULE_GROUP_MANAGER::register_entry_points()
{
    int32_t count = 0;
    const DYNLIB::TABLE *const *tables = get_built_in_tables(count);
    // Reset first, so that registering a second time does not add to the old count.
    registered_groups = 0;
    for (int32_t i = 0; i < count; ++i) {
        DYNLIB::register_table(*tables[i]);
        ++registered_groups;
    }
}

// Null comes back for a null container, for a club without a nation and when no group of the
// wanted kind is held, so callers must test the result.
RULE_GROUP *RULE_GROUP_MANAGER::get_rule_group(const TEAM_CONTAINER *container) const
{
    // A plain club is told by its exact type at once: every generated player a squad pick
    // weighs asks for his club's group.
    const CLUB *club = exact_or_dynamic_cast<const CLUB>(container);
    // Anything that is not a club, such as a nation, is governed by the international group; a
    // null container has none.
    if (!club)
        return container ? find_by_kind(rule_group_kinds::international) : nullptr;
    const NATION *nation = club->get_nation();
    if (!nation)
        return nullptr;
    // The nation's own group, else its continent's.
    if (RULE_GROUP *group = nation->get_rule_group())
        return group;
    return find_by_kind(rule_group_kinds::worldwide_club);
}

// Suited to kinds held by a single group. Nation groups all share one kind, so asking for that
// kind gives just the first of them; a particular nation's group is reached through the nation.
RULE_GROUP *RULE_GROUP_MANAGER::find_by_kind(uint8_t kind) const
{
    for (int32_t i = 0; i < groups.get_count(); ++i) {
        RULE_GROUP *group = groups.get(i);
        if (group && group->get_kind() == kind)
            return group;
    }
    return nullptr;
}

void RULE_GROUP_MANAGER::add_group(RULE_GROUP *group)
{
    if (!group)
        return;
    const int8_t index = groups.add(group);
    // A negative index means the array did not take the group. It is deleted here because
    // ownership passed with the call, so the caller must not use the pointer afterwards without
    // checking that it was added.
    if (index < 0) {
        delete group;
        return;
    }
    // The index equals the group's position in the array, so get_group finds it again by that
    // number.
    group->set_index(static_cast<uint8_t>(index));
}

RULE_GROUP_MANAGER *get_rule_group_manager()
{
    // The process table is searched on every call and nothing is cached, so the result follows the
    // process as it comes and goes.
    return exact_or_dynamic_cast<RULE_GROUP_MANAGER>(
        PROCESS_TABLE::find_process(process_ids::rule_group_manager));
}
