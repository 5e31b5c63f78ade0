// The news of friendlies: an invitation to a human-run side, the organiser's news of an
// answer, and the news that a friendly, tour or friendly tournament was called off. The
// friendly manager keeps each item with the side it goes to until it is delivered.
#pragma once

#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "news/news_item_bases.h"

#include <cstdint>

class ACTUAL_COMP;
class FIXTURE;
class NATION;
class PROPOSED_FRIENDLY;
class STADIUM;
class TEAM;
class TEAM_BASE;

// What every friendly item shares: the side it goes to.
class FRIENDLY_NEWS : public COMP_NEWS_ITEM
{
public:
    TEAM_BASE *recipient = nullptr;
};

class FRIENDLY_CANCELLATION_NEWS : public FRIENDLY_NEWS
{
public:
    static constexpr uint16_t kind_id = 12;

    uint16_t type_id() const override { return kind_id; }

    // The clashing fixture's sides become the third and fourth teams.
    void setup(uint8_t friendly_kind, const FIXTURE *clashing, NATION *nation, TEAM_BASE *first, TEAM_BASE *second,
               ACTUAL_COMP *tournament);

    uint8_t kind = 0;
    TEAM_BASE *teams[4] = {nullptr, nullptr, nullptr, nullptr};
    QV_SHORT_DATE clash_date;
    NATION *tour_nation = nullptr;
    ACTUAL_COMP *tournament = nullptr;
};

class FRIENDLY_INVITATION_NEWS : public FRIENDLY_NEWS
{
public:
    static constexpr uint16_t kind_id = 10;

    uint16_t type_id() const override { return kind_id; }

    // The invited side at the index and what it is asked to: the organiser, the kind, the
    // first date (a tour's date of that side), the ground and a tournament's name.
    void setup(const PROPOSED_FRIENDLY &proposal, int32_t index);

    TEAM *organiser = nullptr;
    uint8_t kind = 0;
    TEAM *invited = nullptr;
    int32_t index = 0;
    QV_SHORT_DATE first_date;
    QV_SHORT_DATE date;
    STADIUM *venue = nullptr;
    RAW_STRING name;
};

class FRIENDLY_INVITATION_DECISION_NEWS : public FRIENDLY_NEWS
{
public:
    static constexpr uint16_t kind_id = 11;

    uint16_t type_id() const override { return kind_id; }

    void setup(const PROPOSED_FRIENDLY &proposal, int32_t index, bool accepted);

    TEAM *organiser = nullptr;
    uint8_t kind = 0;
    TEAM *answering = nullptr;
    QV_SHORT_DATE date;
    uint8_t accepted = 0;
};
