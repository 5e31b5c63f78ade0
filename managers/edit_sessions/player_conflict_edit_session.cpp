#include "managers/edit_sessions/player_conflict_edit_session.h"

#include "database/clubs/team.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "managers/morale/morale_manager.h"
#include "news/kinds/morale_news.h"
#include "news/kinds/player_conflict_news.h"

PLAYER_CONFLICT_EDIT_SESSION::PLAYER_CONFLICT_EDIT_SESSION(TEAM_BASE *team, PERSON *player, uint32_t mask_1,
                                                           uint32_t mask_2, int32_t news_id, uint8_t kind,
                                                           uint16_t extra)
    : team(team), player(player), mask_1(mask_1), mask_2(mask_2),
      allowed_answers(static_cast<uint16_t>(MORALE_MANAGER::get_answer_options(kind, mask_1, mask_2))),
      news_id(news_id), kind(kind), extra(extra)
{
}

int32_t PLAYER_CONFLICT_EDIT_SESSION::get_key1() const
{
    return team ? team->get_index() : -1;
}

int32_t PLAYER_CONFLICT_EDIT_SESSION::get_key2() const
{
    return player ? player->get_index() : -1;
}

bool PLAYER_CONFLICT_EDIT_SESSION::apply(bool for_real)
{
    if (!player || !player->is_player() || !player->get_contract_with(team) || !owner)
        return true;
    NEWS_ITEM *item = owner->find_news_item(news_id);
    if (!item)
        return true;
    // The item must be of the kind's own type: a serial id that finds an item of another
    // kind changes nothing.
    if (kind == grievance_answer) {
        if (auto *morale = dynamic_cast<MEDIA_PLAYER_MORALE_NEWS *>(item))
            morale->store_answer(static_cast<uint8_t>(answer));
    } else if (kind == reply_answer) {
        if (auto *conflict = dynamic_cast<MEDIA_PLAYER_UNHAPPY_AT_SALE_OF_PLAYER_NEWS *>(item))
            conflict->store_answer(answer);
    }
    return true;
}
