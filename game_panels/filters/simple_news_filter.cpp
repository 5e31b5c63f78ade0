#include "game_panels/filters/simple_news_filter.h"

PERSISTENT *SIMPLE_NEWS_FILTER::CLASS_INFO::create() const
{
    return new SIMPLE_NEWS_FILTER(RAW_STRING(), 1, 0);
}

const PERSISTANT_CLASS_INFO &SIMPLE_NEWS_FILTER::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}
