#include "managers/manager_jobs/manager_manager.h"

#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"

MANAGER_MANAGER::MANAGER_MANAGER() : PROCESS(process_ids::manager_manager) {}

MANAGER_MANAGER::~MANAGER_MANAGER()
{
    clear();
}

MANAGER_MANAGER *get_manager_manager()
{
    return dynamic_cast<MANAGER_MANAGER *>(PROCESS_TABLE::find_process(process_ids::manager_manager));
}

void MANAGER_MANAGER::clear()
{
    details.clear(true, true);
}

void MANAGER_MANAGER::create_details()
{
    clear();
    const DATABASE *database = get_database();
    const DATABASE_TABLE *clubs = database ? database->get_table(table_ids::clubs) : nullptr;
    for (int32_t i = 0; clubs && i < clubs->get_count(); ++i) {
        auto *record = new MANAGER_DETAILS;
        record->club = dynamic_cast<CLUB *>(clubs->get_record(i));
        if (details.add(record) < 0)
            delete record;
    }
}

MANAGER_DETAILS *MANAGER_MANAGER::get_details(const CLUB *club) const
{
    if (!club)
        return nullptr;
    const int32_t index = club->get_index();
    return index >= 0 && index < details.get_count() ? details.get(index) : nullptr;
}
