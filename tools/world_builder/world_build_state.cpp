// The builder's ways of filing the names and competitions several nations' rules look for.
#include "tools/world_builder/world_build_state.h"

#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "foundation/raw_string.h"
#include "database/database_table.h"

bool WORLD_BUILD_STATE::file_stage_names(const NAMED_STAGE *names, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const NAMED_STAGE &stage = names[i];
        if (!used_ids[table_ids::stage_names].count(stage.id) &&
            !file(table_ids::stage_names, new STAGE_NAME(RAW_STRING(stage.name), stage.id), stage.id))
            return false;
    }
    return true;
}

COMP *WORLD_BUILD_STATE::file_named_comp(NATION *nation, const NAMED_COMP &row)
{
    COMP *comp = comps.count(row.id) ? comps[row.id] : nullptr;
    if (!comp) {
        comp = new COMP;
        comp->init();
        comp->set_nation(nation);
        if (!file(table_ids::competitions, comp, row.id))
            return nullptr;
        comps[row.id] = comp;
    }
    comp->set_long_name(row.name);
    comp->set_short_name(row.name);
    comp->set_reputation(row.reputation);
    comp->set_reputation_level(static_cast<int16_t>(row.reputation / 500));
    return comp;
}

bool WORLD_BUILD_STATE::file_named_comps(NATION *nation, const NAMED_COMP *rows, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        if (!file_named_comp(nation, rows[i]))
            return false;
    return true;
}
