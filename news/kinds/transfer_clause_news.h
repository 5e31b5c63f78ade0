// A payment that fell due after a move because the player reached the number of games or
// goals his transfer's clause waited for (217). A report that asks nothing.
#pragma once

#include "news/news_item_bases.h"

#include <cstdint>

class CLUB;

class TRANSFER_APPEARANCE_CLAUSE_NEWS : public TRANSFER_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 217;
    // The clause kinds.
    static constexpr uint8_t league_games = 0;
    static constexpr uint8_t international_games = 1;
    static constexpr uint8_t games_one_by_one = 2;
    static constexpr uint8_t league_goals = 3;

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    void fill_text(RAW_STRING &text) const;

    PERSON *player = nullptr;
    CLUB *paying_club = nullptr;
    CLUB *receiving_club = nullptr;
    int32_t amount = 0;
    // The number of games or goals the clause waited for.
    uint8_t target = 0;
    uint8_t clause_kind = 0;
};
