#include "managers/media_manager.h"

MEDIA_MANAGER *get_media_manager()
{
    return dynamic_cast<MEDIA_MANAGER *>(PROCESS_TABLE::find_process(process_ids::media_manager));
}
