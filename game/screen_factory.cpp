#include "game/screen_factory.h"

#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/screen_handler.h"
#include "game/screen_registry.h"
#include "screen_framework/screen_settings.h"

intptr_t create_screen(uint32_t screen_id, int32_t mode, MESSAGE *message, SELECT_SCREEN_INFO *request)
{
    const SCREEN_REGISTRY::ENTRY *entry = SCREEN_REGISTRY::find(screen_id);
    if (!entry)
        return 0;
    switch (mode) {
    case screen_factory_modes::ask:
        return 1;
    case screen_factory_modes::server:
        // The common handling of every game screen first; each screen's own server
        // handler follows it.
        if (!message || !request)
            return 0;
        handle_screen_request(*message, *request);
        // The common actions use the negative codes; the screen's own start at 0.
        if (entry->serve && request->request_code >= 0)
            entry->serve(*message, *request);
        return 0;
    case screen_factory_modes::client:
        return entry->make_client ? reinterpret_cast<intptr_t>(entry->make_client(message)) : 0;
    default:
        return 0;
    }
}
