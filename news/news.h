// The news process, through which the game's managers hand news to the human managers.
// Until the managers' inboxes are kept, an item handed to it reaches no one.
#pragma once

#include "kernel/process.h"

#include <cstdint>

class NEWS_ITEM;
class PERSON;
class TEAM_BASE;

class NEWS : public PROCESS
{
public:
    NEWS() : PROCESS(process_ids::news) {}

    void clear() override {}
    int32_t tick() override { return tick_results::go_on; }

    // Whether a human manages the team: its club's or nation's first-team manager is one.
    virtual bool is_human_team(const TEAM_BASE *team) const;
    // For the human manager of the first team of the team's club or nation. The caller
    // keeps its item and deletes it afterwards; true when a manager received it.
    virtual bool send_news_to_team(const NEWS_ITEM &item, TEAM_BASE *team);
    // For the human manager himself; as above, the caller keeps the item.
    virtual bool send_news_to_human(const NEWS_ITEM &item, PERSON *human);
    // For every human manager whose interest in the person, plus the importance, is above
    // 10; as above, the caller keeps the item. True when a manager received it.
    virtual bool send_news_to_interested_humans(const NEWS_ITEM &item, PERSON *person, int32_t importance,
                                                int32_t flags);
};

// The news process, or none while it does not exist.
NEWS *get_news();
