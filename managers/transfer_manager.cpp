#include "managers/transfer_manager.h"

TRANSFER_MANAGER::TRANSFER_MANAGER() : PROCESS(process_ids::transfer_manager) {}

TRANSFER_MANAGER *get_transfer_manager()
{
    return dynamic_cast<TRANSFER_MANAGER *>(PROCESS_TABLE::find_process(process_ids::transfer_manager));
}
