// The league's verdict on a team: its title, promotion or relegation (2), and its
// qualification for a following stage (3).
#pragma once

#include "news/news_item_bases.h"

#include <cstdint>

class COMP;
class STAGE_NAME;
class TEAM_BASE;

class LEAGUE_FATE_DECIDED_NEWS : public COMP_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 2;
    // The fates the item words; any other says nothing unless the team is champion.
    static constexpr uint8_t promoted = 1;
    static constexpr uint8_t relegated = 4;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    void fill_text(RAW_STRING &text) const;

    TEAM_BASE *team = nullptr;
    COMP *comp = nullptr;
    uint8_t champions = 0;
    uint8_t fate = 0;
    // The league the team goes up to.
    COMP *other_comp = nullptr;
};

class LEAGUE_QUALIFICATION_NEWS : public COMP_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 3;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    void fill_text(RAW_STRING &text) const;

    TEAM_BASE *team = nullptr;
    COMP *comp = nullptr;
    // The group and the stage the team qualified from (no group: the second is none),
    // then the two names of the stage it goes on to.
    STAGE_NAME *stage_names[4] = {nullptr, nullptr, nullptr, nullptr};
};
