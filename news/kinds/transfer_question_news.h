// What holds a deal up and asks the manager: the decision on a work permit, with the
// appeal while it is open (209), a draft day (213) and a request to put a transfer back a
// week (218).
#pragma once

#include "news/news_item_bases.h"

#include <cstdint>

class COMP;
class CONTAINER;
class TRANSFER_OFFER;

class WORK_PERMIT_DECISION_NEWS : public TRANSFER_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 209;
    // The permit flags and stages.
    static constexpr uint8_t granted = 0x04;
    static constexpr uint8_t first_stage = 0x08;
    static constexpr uint8_t application = 0x10;
    static constexpr uint8_t appeal_stage = 0x20;
    // The answers.
    static constexpr uint8_t no_appeal = 8;
    static constexpr uint8_t appeal = 9;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    uint8_t transfer_recipients() const override { return 3; }
    DATABASE_RECORD *related_record() const override;
    void add_action_buttons(CONTAINER &container) override;
    void recheck(HUMAN_NON_PLAYER *human) override;
    bool mark_handled(HUMAN_NON_PLAYER *human) override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // A refusal at the application with the appeal still open waits for the answer.
    void setup(PERSON *new_player, TEAM_BASE *new_buying_team, uint8_t flags, uint8_t decided_stage,
               bool is_renewal);
    // The manager's answer, 9 appeal or 8 none, carried by his news edit session; applied
    // for real only while the club's contract offer still has the flags the item was made
    // with.
    void process_edit_session(NEWS_EDIT_SESSION &session, bool for_real) override;
    // Whether the permit would be called British: a buying team of the nations with
    // unique id 765, 785, 793 or 801.
    bool is_british() const;
    void fill_text(RAW_STRING &text) const;

    uint8_t renewal = 0;
    PERSON *player = nullptr;
    TEAM_BASE *buying_team = nullptr;
    TEAM_BASE *player_team = nullptr;
    uint8_t permit_flags = 0;
    uint8_t stage = 0;
};

class TRANSFER_DRAFT_DAY_NEWS : public TRANSFER_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 213;
    static constexpr uint8_t superdraft = 0;
    static constexpr uint8_t waiver_draft = 1;
    // The manager's list of the draft's players.
    static constexpr uint8_t draft_search_id = 4;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    DATABASE_RECORD *related_record() const override;
    void button_text(RAW_STRING &output) const override;
    SCREEN *screen_to_open() override;
    void recheck(HUMAN_NON_PLAYER *human) override;
    bool mark_handled(HUMAN_NON_PLAYER *human) override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // The human's team, the competition holding the draft, the players to pick from and
    // the draft's kind and rounds. The item stays open for its "View Draft" button.
    void setup(TEAM_BASE *human_team, COMP *draft_comp, int16_t available, uint8_t kind_of_draft,
               uint8_t draft_rounds);
    void fill_text(RAW_STRING &text) const;

    COMP *comp = nullptr;
    TEAM_BASE *team = nullptr;
    uint8_t draft_kind = 0;
    uint8_t rounds = 0;
    int16_t players_available = 0;
};

class TRANSFER_DELAYED_NEWS : public TRANSFER_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 218;
    // The offer states: the holding side asked, or the offering side did.
    static constexpr uint8_t asked_by_holder = 17;
    static constexpr uint8_t asked_by_buyer = 18;
    // The answers.
    static constexpr uint8_t accepted = 14;
    static constexpr uint8_t refused = 15;
    static constexpr int16_t cannot_afford = 3;
    static constexpr int16_t squad_rule = 41;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    uint8_t transfer_recipients() const override { return offer_state == asked_by_holder ? 1 : 2; }
    DATABASE_RECORD *related_record() const override;
    void add_action_buttons(CONTAINER &container) override;
    void recheck(HUMAN_NON_PLAYER *human) override;
    bool mark_handled(HUMAN_NON_PLAYER *human) override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // From the offer the delay was asked for; false, with a warning, without one.
    bool setup(TRANSFER_OFFER *offer, int16_t delay_reason);
    // The answering side's answer, 14 accept or 15 refuse, carried by his news edit
    // session; a refusal applied for real ends the deal only while the offer still has the
    // item's stamp and state.
    void process_edit_session(NEWS_EDIT_SESSION &session, bool for_real) override;
    void fill_text(RAW_STRING &text) const;

    PERSON *player = nullptr;
    TEAM_BASE *offering_team = nullptr;
    TEAM_BASE *holding_team = nullptr;
    uint8_t offer_state = 0;
    int32_t offer_number = -1;
    int32_t offer_stamp = 0;
    int16_t reason = 0;
};
