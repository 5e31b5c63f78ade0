// A manager's answer to a news item as the news screen hands it on: a news edit session
// holding the item's serial id, its type and the answer. Given to the item's own operation
// (answer_item), or applied as the edit-session queue applies it to the item filed in a
// real inbox (file_in_inbox, answer_in_inbox).
#pragma once

#include "database/persons/human_non_player.h"
#include "managers/edit_sessions/response_edit_sessions.h"
#include "news/news_item.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

inline void answer_item(NEWS_ITEM &item, uint8_t response, bool for_real)
{
    NEWS_EDIT_SESSION session(item.get_serial_id(), item.type_id(), response);
    item.process_edit_session(session, for_real);
}

// The item goes into the human's inbox, which takes it over, under a serial id of its own;
// answers the item as it lies there.
template <class KIND> KIND *file_in_inbox(HUMAN_NON_PLAYER &human, std::unique_ptr<KIND> item)
{
    static int32_t serial = 7000;
    item->set_serial_id(++serial);
    KIND *filed = item.get();
    EXPECT_TRUE(human.add_news_item(item.release(), true));
    return filed;
}

// His session finds the item by its serial id in his inbox: the commit's provisional pass,
// then the real one as game time starts.
inline void answer_in_inbox(HUMAN_NON_PLAYER &human, const NEWS_ITEM &item, uint8_t response)
{
    NEWS_EDIT_SESSION session(item.get_serial_id(), item.type_id(), response);
    session.owner = &human;
    EXPECT_TRUE(session.apply(false));
    EXPECT_TRUE(session.apply(true));
}
