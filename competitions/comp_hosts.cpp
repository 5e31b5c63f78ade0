#include "competitions/comp_hosts.h"

#include "competitions/side_manager_file.h"

bool COMP_HOSTS::load(const FOLDER &folder)
{
    return load_header_file(folder, "comp_hosts", ".dat", 0, "COMP_HOSTS::load() - cannot open save file");
}

bool COMP_HOSTS::save(const FOLDER &folder) const
{
    return save_header_file(folder, "comp_hosts", ".dat", 1, "COMP_HOSTS::save() - cannot open save file");
}
