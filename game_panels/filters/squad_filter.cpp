#include "game_panels/filters/squad_filter.h"

PERSISTENT *SQUAD_FILTER::CLASS_INFO::create() const
{
    return new SQUAD_FILTER(RAW_STRING(), 1, 0);
}

const PERSISTANT_CLASS_INFO &SQUAD_FILTER::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}
