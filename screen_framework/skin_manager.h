// The program-wide holder of the chosen skin: its name now, its settings and looks as the
// skin files arrive.
#pragma once

#include "foundation/raw_string.h"

class SKIN_MANAGER
{
public:
    // Built on first use with every value cleared.
    static SKIN_MANAGER *get_instance();

    // Makes the named skin current; reload drops what the previous skin loaded.
    void load_skin(const RAW_STRING &name, bool reload);
    // Empty before the first load.
    const RAW_STRING &get_skin_name() const { return skin_name; }

private:
    SKIN_MANAGER() = default;

    RAW_STRING skin_name;
};
