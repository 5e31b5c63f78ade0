// The personal terms after two clubs agree a fee: the buying club's invitation to offer a
// contract, or the player's rejection of the last one and how the talks stand (kind 202),
// and the player's decision with his reasons (kind 210). A player speaks in his manner.
#pragma once

#include "news/news_item_bases.h"

#include <cstdint>

class CITY;
class COMP;
class CONTRACT_OFFER;
class TRANSFER_OFFER;

class TRANSFER_OFFER_CONTRACT_NEWS : public TRANSFER_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 202;
    // The answers the item shows.
    static constexpr uint8_t contract_made = 1;
    static constexpr uint8_t changed = 2;
    static constexpr uint8_t withdrawn = 3;
    static constexpr uint8_t contract_rejected = 7;
    static constexpr uint8_t talks_cancelled = 10;
    // The first version of the news stream that holds the progress and the manner.
    static constexpr uint16_t manner_version = 5;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    DATABASE_RECORD *related_record() const override;
    void button_text(RAW_STRING &output) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    void recheck(HUMAN_NON_PLAYER *human) override;
    bool mark_handled(HUMAN_NON_PLAYER *human) override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // For the offer's player or one of the players given in exchange; with the contract
    // offer he rejected, the talks' progress (5-9). False, with a warning, without the
    // offer or the person.
    bool setup(TRANSFER_OFFER *offer, PERSON *person, const CONTRACT_OFFER *rejected_offer,
               uint8_t progress_code);
    // string#1 is the demands phrase the row is filled with.
    void fill_text(RAW_STRING &text, const RAW_STRING &phrase) const;

    PERSON *player = nullptr;
    TEAM_BASE *buying_team = nullptr;
    TEAM_BASE *selling_team = nullptr;
    int32_t offer_number = -1;
    int32_t offer_stamp = 0;
    // 1 when a contract offer was made and rejected.
    uint8_t contract_offered = 0;
    uint32_t demands = 0;
    uint8_t progress = 0;
    uint8_t manner = 0;
};

class TRANSFER_CONTRACT_DECISION_NEWS : public TRANSFER_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 210;
    // The decisions.
    static constexpr uint8_t agreed = 2;
    static constexpr uint8_t rejected = 3;
    static constexpr uint8_t negotiable = 4;
    static constexpr uint8_t no_rival = 255;
    // The reason flags before the valuation sets them.
    static constexpr uint32_t flags_unset = 0x80000000u;
    static constexpr uint16_t manner_version = 5;
    static constexpr uint16_t city_version = 7;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    uint8_t transfer_recipients() const override { return decision == rejected ? 1 : 3; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // The person's decision on the contract offer made with the transfer offer, the rival
    // offer he took instead (or none), his other contract offers and why the talks ended.
    // False, and no news, when an offer lacks its data.
    bool setup(PERSON *person, TRANSFER_OFFER *offer, const CONTRACT_OFFER *contract_offer,
               const CONTRACT_OFFER *rival_offer, const CONTRACT_OFFER *const *other_offers,
               int32_t other_count, uint8_t end_code_value);
    // string#1 is the reasons phrase the row is filled with.
    void fill_text(RAW_STRING &text, const RAW_STRING &phrase) const;

    PERSON *player = nullptr;
    TEAM_BASE *selling_team = nullptr;
    TEAM_BASE *buying_team = nullptr;
    uint8_t decision = 0;
    uint8_t offer_kind = 0;
    int32_t fee = 0;
    int32_t fee_again = 0;
    PERSON *main_player = nullptr;
    TEAM_BASE *rival_team = nullptr;
    uint8_t rival_code = no_rival;
    PERSON *selling_manager = nullptr;
    PERSON *buying_manager = nullptr;
    uint32_t stay_flags = flags_unset;
    uint32_t demands = 0;
    float squad_fit = 0.0f;
    uint32_t join_flags = flags_unset;
    uint8_t rejected_count = 0;
    COMP *continental_comp = nullptr;
    uint8_t rejected_team_count = 0;
    TEAM_BASE *rejected_teams[3] = {};
    // Why the talks ended (1, 2, 3, 4, 10); 0 none.
    uint8_t end_code = 0;
    uint8_t manner = 0;
    uint8_t manner_by_attributes = 3;
    CITY *city = nullptr;

private:
    int32_t body_row(RAW_STRING &phrase) const;
};
