/*
 * Opens a file under the given name, type and version and closes it again, once for writing and
 * once for reading. Both functions report the caller's warning when opening fails.
 */
#include "competitions/side_manager_file.h"

#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"

bool save_header_file(const FOLDER &folder, const char *name, const char *type, int16_t version,
                      const char *warning)
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(name), FILE_TYPE(type), FILE_STREAM::write_binary, version, 0)) {
        report_error(true, warning, 0);
        return false;
    }
    // A header that did not reach the disk is the caller's to report with the save.
    return file.close();
}

bool load_header_file(const FOLDER &folder, const char *name, const char *type, int16_t version,
                      const char *warning)
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(name), FILE_TYPE(type), FILE_STREAM::read_binary, version, 0)) {
        report_error(true, warning, 0);
        return false;
    }
    // Opening has already tested the type and version, so nothing is read from the file.
    file.close();
    return true;
}
