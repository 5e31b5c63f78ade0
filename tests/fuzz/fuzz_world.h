// The small world the record-reference target reads into and its seeds are written
// from: three nations, two continents, three clubs and two competitions, each table in
// unique-id order.
#pragma once

#include "competitions/comp.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"

namespace fuzz {

inline void build_small_world(DATABASE &database, bool host)
{
    database.clear_tables();
    database.set_host_flag(host ? 1 : 0);
    const auto put = [&](int32_t table_id, DATABASE_RECORD *record, int32_t unique_id) {
        record->set_unique_id(unique_id);
        database.get_table(table_id)->add_record(record);
    };
    for (int32_t i = 0; i < 3; ++i)
        put(table_ids::nations, new NATION, 1 + i);
    for (int32_t i = 0; i < 2; ++i)
        put(table_ids::continents, new CONTINENT, 5 + i);
    for (int32_t i = 0; i < 3; ++i)
        put(table_ids::clubs, new CLUB, 10 * (i + 1));
    for (int32_t i = 0; i < 2; ++i) {
        COMP *comp = new COMP;
        comp->init();
        put(table_ids::competitions, comp, 40 + i);
    }
}

} // namespace fuzz
