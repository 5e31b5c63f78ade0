// Payments that fall due after a move: the player reached the number of games or goals his
// transfer's clause waited for (217), or a former club's sell-on share of a payment (219).
// Reports that ask nothing.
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
    bool concerns_team(const TEAM_BASE *team) const override;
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

class NEXT_SALE_PERCENTAGE_NEWS : public TRANSFER_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 219;
    // The payment kinds the share comes from.
    static constexpr uint8_t transfer_fee = 1;
    static constexpr uint8_t league_games_fee = 4;
    static constexpr uint8_t international_games_fee = 8;
    static constexpr uint8_t goals_fee = 16;

    NEXT_SALE_PERCENTAGE_NEWS() = default;
    // The caller has worked out the share: the payment times the percentage over 100.
    NEXT_SALE_PERCENTAGE_NEWS(CLUB *receiving, CLUB *paying, CLUB *third, uint8_t sell_on_percentage,
                              int32_t share, PERSON *sold_player, uint8_t kind_of_payment);

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    void fill_text(RAW_STRING &text) const;

    // The former club that holds the percentage.
    CLUB *receiving_club = nullptr;
    // The club that was paid and passes the share on.
    CLUB *paying_club = nullptr;
    // The club that paid it.
    CLUB *third_club = nullptr;
    int32_t amount = 0;
    uint8_t percentage = 0;
    PERSON *player = nullptr;
    uint8_t payment_kind = 0;
};
