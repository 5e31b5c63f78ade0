// Kind 200: an offer for a player, a contract approach or a job offer, as the holding club
// and everyone else who follows the player hear of it. The holding club's copy waits for
// its answer and follows the live offer until the offer is answered or gone.
#pragma once

#include "foundation/qv_date.h"
#include "news/news_item_bases.h"

#include <cstdint>

class COMP;
class NATION;
class TRANSFER_OFFER;

class TRANSFER_OFFER_NEWS : public TRANSFER_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 200;
    // The answers the item shows (its status once answered).
    static constexpr uint8_t accepted = 0;
    static constexpr uint8_t changed = 2;
    static constexpr uint8_t withdrawn = 3;
    static constexpr uint8_t rejected = 5;
    static constexpr uint8_t negotiating = 6;
    static constexpr uint8_t delayed = 13;
    static constexpr uint8_t accepted_by_receivers = 16;
    static constexpr uint8_t rejected_by_receivers = 17;
    static constexpr uint8_t negotiated_by_receivers = 18;
    // Flag bits: the player's team is an under-21 side; the bid breaks the club's record.
    static constexpr uint8_t under_21_flag = 0x01;
    static constexpr uint8_t record_bid_flag = 0x02;
    // The first version of the news stream that holds the has-clauses byte.
    static constexpr uint16_t has_clauses_version = 17;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    uint8_t transfer_recipients() const override { return addressed_to_holder ? 2 : 4; }
    DATABASE_RECORD *related_record() const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    void recheck(HUMAN_NON_PLAYER *human) override;
    bool mark_handled(HUMAN_NON_PLAYER *human) override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    // The holding club's copy opens the transfer offer form on the bid.
    SCREEN *screen_to_open() override;

    // From the offer as it is registered: the holding club's copy (addressed to the holder)
    // waits for an answer within the window. False, with a warning, without an offer.
    bool setup(TRANSFER_OFFER *offer, bool to_holder, uint8_t window);
    // Fills every placeholder of a text of the kind; cash#1 is the amount the row names.
    void fill_text(RAW_STRING &text, int32_t cash_1) const;

    uint8_t offer_kind = 0;
    PERSON *player = nullptr;
    TEAM_BASE *offering_team = nullptr;
    TEAM_BASE *holding_team = nullptr;
    COMP *league_body = nullptr;
    int32_t offer_number = -1;
    int32_t offer_stamp = 0;
    int32_t fee = 0;
    int32_t value = 0;
    uint8_t addressed_to_holder = 0;
    uint8_t job_offered = 0;
    uint8_t contract_approach = 0;
    // 1 non-negotiable, 2 final, any other a plain offer.
    uint8_t offer_stance = 0;
    uint8_t free_transfer_approach = 0;
    QV_SHORT_DATE contract_end;
    uint8_t exchange_count = 0;
    PERSON *exchanged[3] = {};
    uint8_t flags = 0;
    NATION *nation = nullptr;
    // 8 marks a contract to start when the player's present one ends.
    uint8_t contract_type = 0;
    int16_t loan_length = 0;
    int16_t availability_reason = 0;
    uint8_t has_clauses = 0;

private:
    int32_t body_row(int32_t &cash_1) const;
    int32_t second_paragraph_row() const;
};

