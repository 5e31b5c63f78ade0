#include "competitions/reserves.h"

#include "competitions/side_manager_file.h"

bool RESERVES::load(const FOLDER &folder)
{
    return load_header_file(folder, "reserves", ".dat", 0, "RESERVES::load() - cannot open save file");
}

bool RESERVES::save(const FOLDER &folder) const
{
    return save_header_file(folder, "reserves", ".dat", 1, "RESERVES::save() - cannot open save file");
}
