// The transfer kinds that end an offer without a move: the holding club's rejection or the
// offering club's withdrawal (205), a deal already under way cancelled (216) and an agreed
// deal stopped by the closing transfer window (212). None waits for an answer.
#pragma once

#include "news/news_item_bases.h"

#include <cstdint>

class COMP;
class TRANSFER_OFFER;
struct SQUAD_SELECTION_RULE;

class TRANSFER_OFFER_REJECTED_NEWS : public TRANSFER_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 205;
    static constexpr uint16_t still_interested_version = 16;
    // The reason codes with sentences of their own; any code with bit 1 or bit 3 set gives
    // no reasons phrase.
    static constexpr int16_t delay_refused = 6;
    static constexpr int16_t dismissed = 10;
    static constexpr int16_t cannot_afford = 3;
    static constexpr int16_t no_terms = 22;
    static constexpr int16_t not_following_up = 2;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    uint8_t transfer_recipients() const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // From the offer as it stands now; false, with a warning, without an offer.
    bool setup(TRANSFER_OFFER *offer, int16_t reason_code, bool direct_copy);
    // The holding club's reasons, at most two, joined; empty when the code gives none.
    void get_reasons_text(RAW_STRING &output) const;
    void fill_text(RAW_STRING &text) const;

    PERSON *player = nullptr;
    TEAM_BASE *offering_team = nullptr;
    TEAM_BASE *holding_team = nullptr;
    COMP *holding_league = nullptr;
    uint8_t offer_state = 0;
    // A full transfer is stored as a plain one.
    uint8_t offer_kind = 0;
    uint8_t has_exchange = 0;
    int16_t reason = 0;
    int32_t value = 0;
    // 1 for the copy to the party the event is addressed to.
    uint8_t direct = 0;
    // An enquiry whose holding club had offered the player.
    uint8_t enquiry_answered = 0;
    COMP *league_body = nullptr;
    uint8_t still_interested = 0;

private:
    int32_t body_row() const;
    int32_t rejection_row() const;
    int32_t withdrawal_row() const;
    int32_t headline_row() const;
};

class TRANSFER_OFFER_CANCELLED_NEWS : public TRANSFER_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 216;
    static constexpr int16_t released = 1;
    static constexpr int16_t cannot_afford = 3;
    static constexpr int16_t manager_changed = 11;
    static constexpr int16_t no_work_permit = 19;
    static constexpr int16_t unrealistic = 23;
    static constexpr int16_t squad_too_small = 24;
    static constexpr int16_t failed_medical = 36;
    static constexpr int16_t squad_rule = 41;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    uint8_t transfer_recipients() const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // The rule is kept only for reason 41; false, with a warning, without an offer.
    bool setup(TRANSFER_OFFER *offer, TEAM_BASE *cancelled_by, int16_t cancel_reason,
               const SQUAD_SELECTION_RULE *rule);
    void fill_text(RAW_STRING &text) const;

    PERSON *player = nullptr;
    TEAM_BASE *offering_team = nullptr;
    TEAM_BASE *holding_team = nullptr;
    TEAM_BASE *cancelling_team = nullptr;
    uint8_t offer_kind = 0;
    int16_t reason = 0;
    uint8_t rule_kind = 0;
    // -1 at most, 1 at least; 0 when no rule was given.
    int8_t rule_direction = 0;
    int32_t rule_limit = 0;

private:
    int32_t body_row() const;
};

class TRANSFER_OFFER_BLOCKED_BY_DEADLINE_NEWS : public TRANSFER_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 212;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    uint8_t transfer_recipients() const override { return 3; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    bool setup(TRANSFER_OFFER *offer);
    void fill_text(RAW_STRING &text) const;

    PERSON *player = nullptr;
    TEAM_BASE *offering_team = nullptr;
    TEAM_BASE *player_team = nullptr;
};
