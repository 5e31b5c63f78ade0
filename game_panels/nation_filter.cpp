/*
 * Provides the filter's shared class record, whose create makes filters from fixed starting
 * arguments.
 */
#include "game_panels/nation_filter.h"

PERSISTENT *NATION_FILTER::CLASS_INFO::create() const
{
    return new NATION_FILTER(RAW_STRING(), 1, 0);
}

const PERSISTANT_CLASS_INFO &NATION_FILTER::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}
