#include "database/clubs/transfer_info.h"

TRANSFER_INFO *TRANSFER_INFO::create(uint8_t kind)
{
    // No kind is built yet.
    return nullptr;
}
