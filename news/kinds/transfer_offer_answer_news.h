// The holding club's first answers to an offer: its counter-proposal (kind 206), which
// waits for the offering club's next bid, and its acceptance (kind 201).
#pragma once

#include "news/news_item_bases.h"

#include <cstdint>

class COMP;
class TRANSFER_OFFER;

class TRANSFER_NEGOTIATION_NEWS : public TRANSFER_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 206;
    // The answers the item shows.
    static constexpr uint8_t new_bid = 2;
    static constexpr uint8_t cancelled = 3;
    static constexpr uint8_t cancelled_by_receivers = 19;
    static constexpr uint16_t has_clauses_version = 17;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    uint8_t transfer_recipients() const override { return 1; }
    DATABASE_RECORD *related_record() const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    void recheck(HUMAN_NON_PLAYER *human) override;
    bool mark_handled(HUMAN_NON_PLAYER *human) override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    // The transfer offer form on the bid the answer is about.
    SCREEN *screen_to_open() override;

    // From the offer being answered and the holding club's counter-proposal; false, with
    // a warning, when either is missing.
    bool setup(TRANSFER_OFFER *offer, TRANSFER_OFFER *counter);
    void fill_text(RAW_STRING &text, int32_t cash_1) const;

    PERSON *player = nullptr;
    TEAM_BASE *offering_team = nullptr;
    TEAM_BASE *player_team = nullptr;
    int32_t offer_number = -1;
    int32_t offer_stamp = 0;
    int32_t counter_stamp = 0;
    int32_t asked_fee = 0;
    int32_t asked_value = 0;
    uint8_t exchange_count = 0;
    PERSON *exchanged[3] = {};
    // 1 when the holding club offers the player in answer to an enquiry.
    uint8_t player_offered = 0;
    uint8_t counter_kind = 0;
    uint8_t has_clauses = 0;

private:
    int32_t body_row(int32_t &cash_1) const;
};

class TRANSFER_OFFER_ACCEPTED_NEWS : public TRANSFER_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 201;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    uint8_t transfer_recipients() const override { return 5; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // From the accepted offer and the reason for accepting; true only when there is an
    // accepting team or a league body to name, the caller sending the item only then.
    bool setup(TRANSFER_OFFER *offer, int16_t reason_code);
    void fill_text(RAW_STRING &text) const;

    PERSON *player = nullptr;
    TEAM_BASE *offering_team = nullptr;
    TEAM_BASE *accepting_team = nullptr;
    // A full transfer is stored as a plain one.
    uint8_t offer_kind = 0;
    int16_t reason = 0;
    COMP *league_body = nullptr;
};
