// News for a human manager's team that a cup tie is decided: won, lost or the cup won, with
// the score, how it was decided, the ground and the round the team goes on to.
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
    // The result kind of a lost tie; 1 to 8 are the ways of winning (outcomes::won ...).
    static constexpr uint8_t lost = 10;

    CUP_QUALIFICATION_NEWS() = default;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // The deciding match of the team's tie in the round, and the place code the team
    // finishes the cup with.
    void set(const RESULT &match, TEAM_BASE *team, uint8_t final_place_code, const CUP_ROUND &round);
    // The round the team goes on to: its competition is this round's.
    void set_next_stage(STAGE_NAME *first, STAGE_NAME *second);
    void fill_text(RAW_STRING &text) const;

    TEAM_BASE *team = nullptr;
    TEAM_BASE *opponent = nullptr;
    FIXTURE_NAME next_fixture_name;
    FIXTURE_NAME fixture_name;
    // On aggregate when the tie has one, else after extra time when played, else in
    // normal time.
    uint8_t team_score = 0;
    uint8_t opponent_score = 0;
    uint8_t result_kind = 0;
    // How the opponent won, when the tie was lost.
    uint8_t defeat_kind = 0;
    STADIUM *venue = nullptr;
    uint8_t won_cup = 0;
    uint8_t next_round = 0;

private:
    void build_body(RAW_STRING &output) const;
};
