// Writing a built world: the people file and the language file through the database's
// own writers, each the inverse of its loader.
#include "database/database.h"
#include "database/database_file_format.h"
#include "foundation/error_reporter.h"
#include "foundation/folder.h"
#include "tools/world_builder/world_builder.h"

bool WORLD_BUILDER::write(DATABASE &database, const FOLDER &folder) const
{
    database.set_version(database_versions::current);
    if (!database.save_people(folder)) {
        report_error(true, "WORLD_BUILDER::write() - Could not write the people file.", 0);
        return false;
    }
    if (!database.save_language_file(folder)) {
        report_error(true, "WORLD_BUILDER::write() - Could not write the language file.", 0);
        return false;
    }
    return true;
}

bool WORLD_BUILDER::build_and_write(const FOLDER &folder) const
{
    DATABASE database;
    return build(database) && write(database, folder);
}
