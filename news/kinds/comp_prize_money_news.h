// News for a team that a competition has paid money: television rights, a match or round
// of a cup, a final position.
#pragma once

#include "competitions/fixture_name.h"
#include "news/news_item_bases.h"

#include <cstdint>

class ACTUAL_COMP;
class STAGE;
class TEAM_BASE;

class COMP_PRIZE_MONEY_NEWS : public COMP_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 14;

    // What the money is for.
    enum PRIZE_KIND : uint8_t
    {
        tv_rights = 0,
        league_win = 1,
        league_draw = 2,
        cup_round_played = 3,
        cup_tie_won = 4,
        cup_tie_lost = 5,
        final_position = 6,
        stage_won = 7,
    };

    COMP_PRIZE_MONEY_NEWS() = default;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // The fixture name is the competition's with the stage's name when a stage is given.
    void setup(TEAM_BASE *for_team, int32_t paid, const ACTUAL_COMP *comp, const STAGE *stage,
               uint8_t kind_code, TEAM_BASE *other);
    void fill_text(RAW_STRING &text) const;

    TEAM_BASE *team = nullptr;
    // None for payments without one.
    TEAM_BASE *opponent = nullptr;
    FIXTURE_NAME fixture_name;
    int32_t amount = 0;
    uint8_t prize_kind = 0;
};
