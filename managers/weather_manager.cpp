#include "managers/weather_manager.h"

WEATHER_MANAGER *get_weather_manager()
{
    return dynamic_cast<WEATHER_MANAGER *>(PROCESS_TABLE::find_process(process_ids::weather_manager));
}
