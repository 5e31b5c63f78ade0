/*
 * Keeps one table of screens in ascending order of id, filled by the ENTERED constructors and
 * searched by bisection in find. Insertion and search must compare ids in the same way, or entries
 * would be missed. The entries sit in a vector, so a pointer from find holds only until another
 * screen is entered.
 */
#include "game/screen_registry.h"

#include <algorithm>

namespace {

struct REGISTERED
{
    // Kept sorted by screen id.
    std::vector<SCREEN_REGISTRY::ENTRY> entries;
    std::vector<uint32_t> clashes;
};

// Built on first use: the screens' files enter themselves while the program's static objects
// are made, in an order no file can rely on.
REGISTERED &registered()
{
    static REGISTERED screens;
    return screens;
}

} // namespace

SCREEN_REGISTRY::ENTERED::ENTERED(uint32_t screen_id, CLIENT_FACTORY make_client, SERVER_HANDLER serve)
{
    REGISTERED &screens = registered();
    auto place = std::lower_bound(screens.entries.begin(), screens.entries.end(), screen_id,
                                  [](const ENTRY &entry, uint32_t id) { return entry.screen_id < id; });
    // The search stops at the first id not below the new one: with 10 and 20 entered, 15 stops at
    // 20 and goes in before it, while 20 is a clash.
    if (place != screens.entries.end() && place->screen_id == screen_id) {
        screens.clashes.push_back(screen_id);
        return;
    }
    screens.entries.insert(place, ENTRY{screen_id, make_client, serve});
}

const SCREEN_REGISTRY::ENTRY *SCREEN_REGISTRY::find(uint32_t screen_id)
{
    const REGISTERED &screens = registered();
    auto place = std::lower_bound(screens.entries.begin(), screens.entries.end(), screen_id,
                                  [](const ENTRY &entry, uint32_t id) { return entry.screen_id < id; });
    return place != screens.entries.end() && place->screen_id == screen_id ? &*place : nullptr;
}

std::vector<uint32_t> SCREEN_REGISTRY::screen_ids()
{
    std::vector<uint32_t> ids;
    for (const ENTRY &entry : registered().entries)
        ids.push_back(entry.screen_id);
    return ids;
}

std::vector<uint32_t> SCREEN_REGISTRY::clashes()
{
    return registered().clashes;
}
