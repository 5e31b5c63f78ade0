// A news process that keeps, instead of sending, what the morale code hands to the humans
// through the one sending operation it uses for statements and morale items.
#pragma once

#include "news/kinds/morale_news.h"
#include "news/kinds/press_statement_news.h"
#include "news/news.h"

#include <vector>

namespace morale_test {

// What a news item told, as the morale code handed it over.
struct SENT
{
    uint16_t type = 0;
    uint16_t story = 0;
    PERSON *player = nullptr;
    PERSON *referenced = nullptr;
    uint8_t level = 0;
    uint8_t form = 0;
    PERSON *other = nullptr;
    int32_t further = 0;
    uint8_t importance = 0;
};

class RECORDING_NEWS : public NEWS
{
public:
    std::vector<SENT> sent;

    bool send_news_to_person_and_team_humans(NEWS_ITEM &item, PERSON *person, TEAM_BASE *team, uint8_t importance,
                                             const HUMAN_NON_PLAYER *left_out) override
    {
        SENT s;
        s.type = item.type_id();
        s.importance = importance;
        if (auto *statement = dynamic_cast<MEDIA_RELEASE_PRESS_STATEMENT_NEWS *>(&item)) {
            s.story = statement->story;
            s.player = statement->player;
            s.referenced = statement->previous_manager;
            s.level = statement->position_code;
            s.form = statement->form_code;
        } else if (auto *morale = dynamic_cast<PLAYER_MORALE_NEWS_BASE *>(&item)) {
            s.story = morale->story;
            s.player = morale->player;
            s.other = morale->third_person;
            s.further = morale->concerned_players.get_count();
        }
        sent.push_back(s);
        return true;
    }
};

} // namespace morale_test
