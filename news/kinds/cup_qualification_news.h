// News for a human manager's team that it has gone through a cup tie or won the cup: the
// deciding match with its scores and outcomes, and the stage the team goes on to.
#pragma once

#include "competitions/fixture_name.h"
#include "news/news_item_bases.h"

#include <cstdint>

class CUP_ROUND;
class RESULT;
class STADIUM;
class STAGE_NAME;
class TEAM_BASE;

class CUP_QUALIFICATION_NEWS : public COMP_NEWS_ITEM
{
public:
    static constexpr uint8_t kind = 5;

    CUP_QUALIFICATION_NEWS() = default;

    uint16_t type_id() const override { return kind; }

    // The deciding match of the team's tie in the round, and the place code the team
    // finishes the cup with.
    void set(const RESULT &match, TEAM_BASE *team, uint8_t final_place_code, const CUP_ROUND &round);
    // A destination round gives its own stage name and no second.
    void set_next_stage(STAGE_NAME *first, STAGE_NAME *second);

    TEAM_BASE *team = nullptr;
    TEAM_BASE *opponent = nullptr;
    FIXTURE_NAME fixture_name;
    STAGE_NAME *next_stage_names[2] = {nullptr, nullptr};
    uint8_t next_stage_given = 0;
    // On aggregate when the tie has one, else after extra time when played, else in
    // normal time.
    uint8_t team_score = 0;
    uint8_t opponent_score = 0;
    uint8_t team_outcome = 0;
    uint8_t opponent_outcome = 0;
    STADIUM *venue = nullptr;
    uint8_t two_legged = 0;
    uint8_t won_cup = 0;
};
