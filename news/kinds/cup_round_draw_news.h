// News for a human manager's team that a cup round has been drawn: the opponent, the first
// match's date, ground and title, and whether the tie has two legs.
#pragma once

#include "competitions/fixture_name.h"
#include "foundation/qv_date.h"
#include "news/news_item_bases.h"

#include <cstdint>

class CUP_ROUND;
class FIXTURE;
class STADIUM;
class TEAM_BASE;

class CUP_ROUND_DRAW_NEWS : public COMP_NEWS_ITEM
{
public:
    static constexpr uint8_t kind = 1;
    // News files before this version have no plain headline flag.
    static constexpr uint16_t plain_headline_version = 6;

    CUP_ROUND_DRAW_NEWS() = default;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // The first match of the team's tie in the round. A final is announced under its
    // plain title: there is nobody left to draw.
    void set(const FIXTURE &first_match, TEAM_BASE *team, const CUP_ROUND &round);
    void fill_text(RAW_STRING &text) const;

    // The first match's title without its leg.
    FIXTURE_NAME fixture_name;
    // None when no ground is set.
    STADIUM *venue = nullptr;
    uint8_t two_legs = 0;
    TEAM_BASE *team = nullptr;
    TEAM_BASE *opponent = nullptr;
    // With the kick-off.
    QV_DATE date;
    uint8_t plain_headline = 0;
};
