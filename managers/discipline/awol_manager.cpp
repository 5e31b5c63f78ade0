#include "managers/discipline/awol_manager.h"

#include "database/clubs/team.h"
#include "database/persons/person.h"
#include "news/kinds/absence_news.h"
#include "news/news.h"

namespace {

CLUB *club_of(const PERSON *player)
{
    const TEAM_BASE *team = player ? player->get_club_team() : nullptr;
    return team ? team->get_club() : nullptr;
}

} // namespace

AWOL_MANAGER::AWOL_MANAGER() : PROCESS(process_ids::awol_manager) {}

AWOL_MANAGER::~AWOL_MANAGER() = default;

bool AWOL_MANAGER::report_absence(PERSON *player, uint8_t reason, int16_t days)
{
    NEWS *news = get_news();
    if (!player || !news)
        return false;
    PLAYER_AWOL_NEWS_ITEM item;
    item.setup(player, club_of(player), reason, days, nullptr);
    return news->send_news_to_interested_humans(item, player, news_importance);
}

bool AWOL_MANAGER::report_return(PERSON *player)
{
    return report_absence(player, PLAYER_AWOL_NEWS_ITEM::returned, 0);
}

bool AWOL_MANAGER::report_missed_training(PERSON *player)
{
    NEWS *news = get_news();
    if (!player || !news)
        return false;
    PLAYER_MISSED_TRAINING_NEWS_ITEM item;
    item.setup(player, club_of(player));
    return news->send_news_to_interested_humans(item, player, news_importance);
}

AWOL_MANAGER *get_awol_manager()
{
    return dynamic_cast<AWOL_MANAGER *>(PROCESS_TABLE::find_process(process_ids::awol_manager));
}
