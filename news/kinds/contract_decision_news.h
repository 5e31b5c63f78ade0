// A person's answer to a club's contract offer (300), told to the club's manager in the
// voice of the press: the contract's length and value, his reasons, and while the answer
// is still open a request to negotiate.
#pragma once

#include "foundation/qv_date.h"
#include "news/news_item_bases.h"

#include <cstdint>

class CONTRACT_OFFER;

class CONTRACT_DECISION_NEWS : public CONTRACT_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 300;
    // The offer states the item tells.
    static constexpr uint8_t accepted = 2;
    static constexpr uint8_t rejected = 3;
    static constexpr uint8_t open = 4;
    // The statuses the manager's part in the talks gives.
    static constexpr uint8_t new_offer_made = 1;
    static constexpr uint8_t talks_ended = 2;
    static constexpr uint16_t reason_code_version = 8;
    // A squad fit below this marks a person the club has no place for.
    static constexpr double unsuitable_fit = -2000.0;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    void button_text(RAW_STRING &output) const override;
    SCREEN *screen_to_open() override;
    DATABASE_RECORD *related_record() const override;
    void recheck(HUMAN_NON_PLAYER *human) override;
    bool mark_handled(HUMAN_NON_PLAYER *human) override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // From the person and the offer he answered; false, with a warning, without either or
    // without the offer's contract and data.
    bool setup(PERSON *new_person, const CONTRACT_OFFER *offer);

    // The contract's length in days, its whole years (halves up) and its value: whole
    // weeks times the wage plus the extra sum, worked out in 64 bits and then rounded
    // down to a million from 3,000,000 and to half a million above 1,000,000.
    int32_t get_length_days() const;
    int32_t get_years() const;
    int64_t get_value() const;

    PERSON *person = nullptr;
    TEAM_BASE *team = nullptr;
    TEAM_BASE *current_team = nullptr;
    PERSON *manager = nullptr;
    QV_SHORT_DATE start_date;
    QV_SHORT_DATE end_date;
    uint8_t offer_state = 0;
    uint32_t stay_flags = 0;
    uint32_t demand_flags = 0;
    double squad_fit = 0.0;
    int32_t second_value = 0;
    int32_t weekly_wage = 0;
    int32_t extra_sum = 0;
    // 1 within 120 days, 2 within a year, for a renewal not tied to a transfer.
    uint8_t contract_ending = 0;
    uint8_t contract_flag = 0;
    uint8_t career_end = 0;
    uint8_t rebel = 0;
    uint8_t age = 0;
    uint8_t contract_kind = 0;
    uint8_t variant = 0;
    uint8_t renewal = 0;
    uint8_t waiting = 0;
    uint8_t manner = 0;
    uint8_t reason_code = 0;

private:
    bool is_costly(int64_t value) const;
    int32_t accepted_body_row(RAW_STRING &reasons) const;
    int32_t rejected_body_row(const PERSON *viewer, RAW_STRING &reasons) const;
};
