// Writing a built world: the host's and the client's world files, the people file and the
// language file, each through the database's own writer, the inverse of its loader; then
// the formation templates the computer managers play, the match events configuration
// the commentary reads and the training activities and schedules its clubs follow.
#include "database/database.h"
#include "database/database_file_format.h"
#include "foundation/error_reporter.h"
#include "foundation/folder.h"
#include "tools/world_builder/world_builder.h"
#include "tools/world_builder/world_match_events.h"
#include "tools/world_builder/world_tactics.h"
#include "tools/world_builder/world_training.h"

bool WORLD_BUILDER::write(DATABASE &database, const FOLDER &folder) const
{
    database.set_version(database_versions::current);
    for (const bool client : {false, true})
        if (!database.save_world(folder, client)) {
            report_error(true, "WORLD_BUILDER::write() - Could not write the world file.", 0);
            return false;
        }
    if (!database.save_people(folder)) {
        report_error(true, "WORLD_BUILDER::write() - Could not write the people file.", 0);
        return false;
    }
    if (!database.save_language_file(folder)) {
        report_error(true, "WORLD_BUILDER::write() - Could not write the language file.", 0);
        return false;
    }
    if (!write_formation_templates(folder)) {
        report_error(true, "WORLD_BUILDER::write() - Could not write the formation templates.", 0);
        return false;
    }
    if (!write_match_events(folder)) {
        report_error(true, "WORLD_BUILDER::write() - Could not write the match events configuration.", 0);
        return false;
    }
    // The clubs' training weeks go with the world, not beside the program that built it:
    // every program that makes a game of the world reads the same ones.
    if (!write_training_files(folder)) {
        report_error(true, "WORLD_BUILDER::write() - Could not write the training files.", 0);
        return false;
    }
    return true;
}

bool WORLD_BUILDER::build_and_write(const FOLDER &folder) const
{
    DATABASE database;
    return build(database) && write(database, folder);
}
