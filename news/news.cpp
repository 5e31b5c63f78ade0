#include "news/news.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/person.h"

bool NEWS::is_human_team(const TEAM_BASE *team) const
{
    const TEAM_CONTAINER *owner = team ? team->get_owner() : nullptr;
    const PERSON *manager = owner ? owner->get_manager() : nullptr;
    return manager && manager->is_human();
}

bool NEWS::send_news_to_team(const NEWS_ITEM &item, TEAM_BASE *team)
{
    return false;
}

bool NEWS::send_news_to_human(const NEWS_ITEM &item, PERSON *human)
{
    return false;
}

bool NEWS::send_news_to_interested_humans(const NEWS_ITEM &item, PERSON *person, int32_t importance, int32_t flags)
{
    return false;
}

NEWS *get_news()
{
    return dynamic_cast<NEWS *>(PROCESS_TABLE::find_process(process_ids::news));
}
