#include "news/news.h"

bool NEWS::send_news_to_team(const NEWS_ITEM &item, TEAM_BASE *team)
{
    return false;
}

bool NEWS::send_news_to_human(const NEWS_ITEM &item, PERSON *human)
{
    return false;
}

NEWS *get_news()
{
    return dynamic_cast<NEWS *>(PROCESS_TABLE::find_process(process_ids::news));
}
