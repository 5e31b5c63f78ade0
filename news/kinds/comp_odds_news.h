// News for a human manager of a league's team: the bookmakers' season prices of the
// main contenders, his own team's price and what they make of its season.
#pragma once

#include "competitions/comp_stats.h"
#include "news/news_item_bases.h"

#include <cstdint>

class ACTUAL_COMP;
class COMP;
class MEDIA_SOURCE;
class TEAM;

class COMP_ODDS_NEWS : public COMP_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 13;
    // News files before this version carry no bookmakers' source.
    static constexpr uint16_t media_source_version = 27;
    // The prediction bit of promotion odds; otherwise the odds are for the title.
    static constexpr uint16_t promotion_odds = prediction_flags::promotion_places;
    // The source kind of a media source.
    static constexpr uint8_t media_source_kind = 5;
    // The entries a signed count byte can hold.
    static constexpr int32_t most_entries = 127;

    COMP_ODDS_NEWS() = default;

    uint16_t type_id() const override { return kind; }
    // The teams priced.
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // Copies the list (at most most_entries, in its order: the favourites first); the
    // prediction is worked out when there is a competition with statistics, a team and at
    // least one price. Answers the bookmakers' source kind, 0 when none was found.
    uint8_t setup(ACTUAL_COMP *for_comp, const ODDS_LIST &list, TEAM *for_team, int32_t rank, float team_odds);

    COMP *comp = nullptr;
    ODDS_LIST entries;
    uint16_t prediction = 0;
    float odds = 1.0f;
    // The human team's index in the entries.
    int8_t position = 10;
    uint8_t media_kind = 0;
    MEDIA_SOURCE *media_source = nullptr;

private:
    bool build_body(RAW_STRING &output) const;
};
