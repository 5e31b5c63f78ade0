// The squad manager's file "squad_man" of a damaged or hostile saved game: the input is the
// bytes after its header (version 2), read against a small world.
//
// Beyond not crashing: no more calendar entries or numbers dates are kept than the file
// holds whole, and every numbers date kept names a competition of the table or none.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "competitions/actual_comp.h"
#include "competitions/squad_manager.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string folder = fuzz::prepare();
    static DATABASE database;
    if (size > 64 * 1024)
        return 0;
    fuzz::build_small_world(database, true);

    FOLDER save(FOLDER::temporary_folder);
    fuzz::check(save.create_subfolder("squad_man_input", true), "the folder is made");
    {
        FILE_STREAM file;
        fuzz::check(file.open(save, FILE_NAME("squad_man"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, 2, 0),
                    "the file opens");
        fuzz::check(size == 0 || file.write_bytes(data, static_cast<int32_t>(size)), "the file writes");
        fuzz::check(file.close(), "the file closes");
    }
    SQUAD_MANAGER manager;
    manager.load(save);
    fuzz::check(manager.get_calendar_count() <= static_cast<int32_t>(size / 6), "no entry is made up");
    fuzz::check(manager.get_numbers_date_count() <= static_cast<int32_t>(size / 4), "no date is made up");
    const DATABASE_TABLE *comps = database.get_table(table_ids::competitions);
    for (int32_t i = 0; i < manager.get_numbers_date_count(); ++i) {
        const ACTUAL_COMP *comp = manager.get_numbers_date(i)->comp;
        fuzz::check(!comp || comps->find_by_id(comp->get_unique_id()) == comp, "a date's competition is the table's");
    }
    return 0;
}
