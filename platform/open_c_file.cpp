/*
 * Builds a path from its parts and opens it through the host, returning null if the path is empty
 * or the mode null.
 */
#include "platform/open_c_file.h"

#include "foundation/folder.h"
#include "foundation/raw_string.h"
#include "platform/host/host_files.h"

std::FILE *open_c_file(const FOLDER &folder, const FILE_NAME &name, const FILE_TYPE &type, const char *mode)
{
    const RAW_STRING path = folder.build_path(name, type);
    if (path.is_empty() || !mode)
        return nullptr;
    return host::open_file(path.get_text(), mode);
}
