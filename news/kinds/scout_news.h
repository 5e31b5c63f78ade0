// The scouting news a human manager receives: the start and end of a scout's assignment,
// a scout's report on a player and a scout's report on the next opponents. Each keeps its
// own copy of what it tells.
#pragma once

#include "database/persons/scouted_club_tag.h"
#include "database/persons/scouted_person_tag.h"
#include "news/news_item_bases.h"

#include <cstdint>

class CLUB;
class COMP;
class HUMAN_NON_PLAYER;
class NATION;
class PERSON;
class PERSON_SEARCH;
class REGION;

// Scouting news.
class SCOUT_SEARCH_START_NEWS : public NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 1000;

    SCOUT_SEARCH_START_NEWS() = default;
    explicit SCOUT_SEARCH_START_NEWS(const PERSON_SEARCH &search);

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    uint8_t category() const override { return category_messages; }

    PERSON *scout = nullptr;
    CLUB *club = nullptr;
    NATION *nation = nullptr;
    REGION *region = nullptr;
    COMP *competition = nullptr;
    uint8_t youth_scouting = 0;
    uint8_t opponent_scouting = 0;
};

class SCOUT_SEARCH_END_NEWS : public SCOUT_SEARCH_START_NEWS
{
public:
    static constexpr uint16_t kind = 1002;

    SCOUT_SEARCH_END_NEWS() = default;
    explicit SCOUT_SEARCH_END_NEWS(const PERSON_SEARCH &search);

    uint16_t type_id() const override { return kind; }

    // The suitable players found.
    int32_t players_found = 0;
};

class SCOUT_PLAYER_REPORT_NEWS : public NEWS_ITEM_WITH_NOTE
{
public:
    static constexpr uint16_t kind = 1003;

    SCOUT_PLAYER_REPORT_NEWS() = default;
    explicit SCOUT_PLAYER_REPORT_NEWS(const SCOUTED_PERSON_TAG &report);

    uint16_t type_id() const override { return kind; }
    uint8_t category() const override { return category_messages; }

    SCOUTED_PERSON_TAG report;
};

class SCOUT_CLUB_REPORT_NEWS : public NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 1004;

    SCOUT_CLUB_REPORT_NEWS() = default;
    explicit SCOUT_CLUB_REPORT_NEWS(const SCOUTED_CLUB_TAG &report);

    uint16_t type_id() const override { return kind; }
    uint8_t category() const override { return category_messages; }

    SCOUTED_CLUB_TAG report;
};

// Queues the item for the human manager through the news process (which takes it over),
// with priority 10; while there is no news process the item is dropped.
void send_scout_news(NEWS_ITEM *item, HUMAN_NON_PLAYER *human);
