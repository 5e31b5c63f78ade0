#include "screen_framework/screen.h"

#include "foundation/message.h"
#include "kernel/process.h"

bool SCREEN::begin_message(MESSAGE &message, int32_t code) const
{
    message.reset();
    return message.write_unsigned_long(client_key) && message.write_unsigned_long(screen_serial) &&
           message.write_unsigned_long(get_screen_id()) && message.write_long(code);
}

bool SCREEN::send_message(MESSAGE &message, uint8_t target)
{
    PROCESS *window_side = PROCESS_TABLE::find_process(process_ids::screen_client_manager);
    if (!window_side)
        return false;
    window_side->send(message, target, -1);
    return true;
}
