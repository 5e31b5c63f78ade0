// The last steps of an agreed deal: the clubs' managers are asked to confirm it (204), a
// move agreed for a later date is announced (207) and the completed move is reported
// (203). Only the confirmation waits for an answer.
#pragma once

#include "foundation/qv_date.h"
#include "news/news_item_bases.h"

#include <cstdint>

class COMP;
class MESSAGE;
class TRANSFER_OFFER;
struct SQUAD_SELECTION_RULE;

class TRANSFER_OFFER_CONFIRMATION_NEWS : public TRANSFER_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 204;
    // The answers.
    static constexpr uint8_t offer_changed = 2;
    static constexpr uint8_t withdrawn = 3;
    static constexpr uint8_t confirmed = 4;
    static constexpr uint8_t rejected = 5;
    static constexpr uint8_t not_confirmed = 12;
    static constexpr uint8_t delay_asked = 13;
    static constexpr uint8_t rejected_by_receivers = 17;
    static constexpr uint8_t withdrawn_by_receivers = 19;
    static constexpr uint8_t confirmed_by_receivers = 20;
    // The reasons with words of their own.
    static constexpr int16_t cannot_afford = 3;
    static constexpr int16_t squad_rule = 41;
    static constexpr uint16_t has_clauses_version = 17;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    DATABASE_RECORD *related_record() const override;
    void button_text(RAW_STRING &output) const override;
    SCREEN *screen_to_open() override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    void recheck(HUMAN_NON_PLAYER *human) override;
    bool mark_handled(HUMAN_NON_PLAYER *human) override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // From the agreed offer; the caller sets the confirming team of each copy. False,
    // with a warning, without an offer.
    bool setup(TRANSFER_OFFER *offer);
    // Whether a second copy goes to the holding team: not for a contract approach, a first
    // option or a player a league body holds.
    bool has_holding_copy() const;
    // The manager's answer, carried by his news edit session with the reason and rule his
    // screen gave in its payload (write_answer); applied for real only while the offer
    // still has the item's stamp and waits for a confirmation.
    void process_edit_session(NEWS_EDIT_SESSION &session, bool for_real) override;
    // The session's payload: the reason (signed 16-bit) and, for the squad-rule reason,
    // the rule's kind, direction and limit. An empty payload reads as reason 0.
    static bool write_answer(MESSAGE &payload, int16_t answer_reason, const SQUAD_SELECTION_RULE *rule);
    void fill_text(RAW_STRING &text) const;

    PERSON *player = nullptr;
    TEAM_BASE *offering_team = nullptr;
    TEAM_BASE *holding_team = nullptr;
    TEAM_BASE *confirming_team = nullptr;
    int32_t fee = 0;
    int32_t offer_number = -1;
    int32_t offer_stamp = 0;
    uint8_t offer_kind = 0;
    int16_t reason = 0;
    uint8_t rule_kind = 0;
    int8_t rule_direction = 0;
    int32_t rule_limit = 0;
    uint8_t exchange_count = 0;
    int32_t value = 0;
    uint8_t contract_approach = 0;
    uint8_t has_clauses = 0;

private:
    void respond(uint8_t response, int16_t answer_reason, const SQUAD_SELECTION_RULE *rule, bool for_real);
    int32_t body_row() const;
    void store_rule(const SQUAD_SELECTION_RULE *rule);
};

class TRANSFER_COMPLETED_NEWS : public TRANSFER_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 203;
    static constexpr int16_t season_loan = 4096;
    // How soon the player's contract with the selling club would have ended.
    static constexpr uint8_t last_year = 1;
    static constexpr uint8_t just_over_a_year = 2;
    static constexpr uint16_t allocations_version = 2;
    static constexpr uint16_t contract_stage_version = 12;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    uint8_t transfer_recipients() const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // From the offer as it completes; false, with a warning, without an offer.
    bool setup(TRANSFER_OFFER *offer);
    void fill_text(RAW_STRING &text) const;

    PERSON *player = nullptr;
    TEAM_BASE *buying_team = nullptr;
    TEAM_BASE *selling_team = nullptr;
    int32_t fee = 0;
    uint8_t offer_kind = 0;
    // A loan's length code or a trial's weeks.
    int16_t term = 0;
    // A first option's amount or a draft's kind.
    int32_t extra = 0;
    COMP *draft_comp = nullptr;
    uint8_t exchange_count = 0;
    PERSON *exchanged[3] = {};
    uint64_t description = 0;
    uint16_t positions = 0;
    uint8_t job_offered = 0;
    uint8_t contract_approach = 0;
    int32_t add_on = 0;
    uint8_t draft_allocations = 0;
    uint8_t contract_stage = 0;

private:
    int32_t body_row() const;
    bool is_signing() const;
};

class FUTURE_TRANSFER_NEWS : public TRANSFER_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 207;
    static constexpr uint16_t has_clauses_version = 17;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    uint8_t transfer_recipients() const override { return 15; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    bool setup(TRANSFER_OFFER *offer, const QV_SHORT_DATE &date);
    void fill_text(RAW_STRING &text) const;

    PERSON *player = nullptr;
    TEAM_BASE *buying_team = nullptr;
    TEAM_BASE *selling_team = nullptr;
    int32_t fee = 0;
    uint8_t contract_approach = 0;
    int32_t value = 0;
    uint8_t timing = 0;
    QV_SHORT_DATE transfer_date;
    uint8_t exchange_count = 0;
    PERSON *exchanged[3] = {};
    uint8_t has_clauses = 0;
};
