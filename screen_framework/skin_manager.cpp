#include "screen_framework/skin_manager.h"

SKIN_MANAGER *SKIN_MANAGER::get_instance()
{
    static SKIN_MANAGER instance;
    return &instance;
}

void SKIN_MANAGER::load_skin(const RAW_STRING &name, bool reload)
{
    // The skin's folders, description and settings are read here once resources exist.
    (void)reload;
    skin_name = name;
}
