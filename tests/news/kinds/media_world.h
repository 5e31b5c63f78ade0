// The news text world with the stand-in ground the world builder writes, filed in its
// place by unique id, for the media story kinds.
#pragma once

#include "../news_text_fixture.h"

#include "database/clubs/reference_records.h"
#include "database/database_table.h"
#include "news/kinds/media_news.h"

namespace news_text_fixture {

inline STADIUM *add_fallback_stadium(NEWS_TEXT_WORLD &world)
{
    STADIUM *fallback = new STADIUM;
    fallback->name = "Unknown Stadium";
    world_fixture::put(world.database, table_ids::stadiums, fallback, media_news::fallback_stadium_id);
    world.database.get_table(table_ids::stadiums)
        ->sort(
            [](const void *a, const void *b) {
                const int32_t left = (*static_cast<DATABASE_RECORD *const *>(a))->get_unique_id();
                const int32_t right = (*static_cast<DATABASE_RECORD *const *>(b))->get_unique_id();
                return left < right ? -1 : left > right ? 1 : 0;
            },
            true);
    return fallback;
}

} // namespace news_text_fixture
