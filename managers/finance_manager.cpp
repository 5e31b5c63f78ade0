/*
 * Finds the finance process by id; dynamic_cast gives null on another type.
 */
#include "managers/finance_manager.h"

FINANCE_MANAGER *get_finance_manager()
{
    return dynamic_cast<FINANCE_MANAGER *>(PROCESS_TABLE::find_process(process_ids::finance_manager));
}
