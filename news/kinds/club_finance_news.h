// The money side of a club: the season's transfer budget, extra funds after a good run,
// cash injections, loans, share issues, sponsorship and new owners, the receivers coming
// and going, a players' union embargo, dividends and repaid debts. The finance service
// fills and sends them; none waits for an answer.
#pragma once

#include "news/news_item_bases.h"

#include <cstdint>

class CLUB;
class COMP;
class NATION;
class PERSON;

// The finance kinds that name a club share it.
class CLUB_FINANCE_NEWS : public CLUB_FINANCE_NEWS_ITEM
{
public:
    // The club's teams.
    bool concerns_team(const TEAM_BASE *team) const override;
    // The club of a receivership item.
    void set_club(CLUB *new_club) { club = new_club; }

    CLUB *club = nullptr;
};

class CLUB_TRANSFER_BUDGET_ANNOUNCEMENT_NEWS : public CLUB_FINANCE_NEWS
{
public:
    static constexpr uint16_t kind = 602;
    // The flags of the season's budget.
    static constexpr int32_t overspent = 0x01;
    static constexpr int32_t normal_budget = 0x02 | 0x04;
    static constexpr int32_t modest_budget = 0x08;
    static constexpr int32_t short_of_money = 0x10 | 0x20;
    static constexpr int32_t no_confidence = 0x40;

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    void setup(CLUB *new_club, int32_t new_budget, int32_t new_share, int32_t new_flags, PERSON *new_manager);

    PERSON *manager = nullptr;
    int32_t budget = 0;
    int32_t flags = 0;
    // Per cent of sale income the manager may keep.
    int32_t share = 100;
    uint8_t second_attribute = 0;
    uint8_t first_attribute = 0;
    int16_t reputation = 0;
};

// Nothing in the game files it; kept so that stored items read back.
class CLUB_MERCHANDISE_INCREASE_NEWS : public CLUB_FINANCE_NEWS
{
public:
    static constexpr uint16_t kind = 603;

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    PERSON *player = nullptr;
    NATION *nation = nullptr;
    // Not 0 the club's commercial director, 0 a newspaper.
    int32_t source = 0;
};

class CLUB_CASH_INJECTION_NEWS : public CLUB_FINANCE_NEWS
{
public:
    static constexpr uint16_t kind = 604;
    // The kinds of injection.
    static constexpr uint8_t transfer_funds = 1;
    static constexpr uint8_t new_owners = 2;
    static constexpr uint8_t debts_paid = 3;
    static constexpr uint8_t running_costs = 4;
    static constexpr uint8_t share_issue = 5;
    static constexpr uint8_t sponsorship = 6;
    static constexpr uint8_t public_company = 7;
    // Where the money comes from.
    static constexpr uint8_t from_board = 0;
    static constexpr uint8_t from_bank = 1;
    static constexpr uint8_t from_chairman = 2;

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    void setup(CLUB *new_club, int32_t new_amount, int32_t new_second_amount, uint8_t new_injection,
               uint8_t new_source, uint8_t new_years);

    int32_t amount = 0;
    // What is left for transfers, or what new owners make available.
    int32_t second_amount = 0;
    uint8_t injection = 0;
    uint8_t source = 0;
    // The length of a sponsorship.
    uint8_t years = 0;
};

// The receivers leave the club.
class FINANCIAL_RECOVERY_NEWS : public CLUB_FINANCE_NEWS
{
public:
    static constexpr uint16_t kind = 606;

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    // Whether the person's club or nationality is of the club's nation.
    bool concerns(PERSON *person) override;
};

// The receivers are brought in.
class BANKRUPTCY_NEWS : public FINANCIAL_RECOVERY_NEWS
{
public:
    static constexpr uint16_t kind = 607;

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
};

class DIVIDEND_PAYOUT_NEWS : public CLUB_FINANCE_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 609;

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    void setup(int32_t new_amount) { amount = new_amount; }

    int32_t amount = 0;
};

class CLUB_BOARD_BUDGET_INCREASE_NEWS : public CLUB_FINANCE_NEWS
{
public:
    static constexpr uint16_t kind = 614;
    // The reason flag of funds earned in a competition.
    static constexpr int32_t earned_in_comp = 1;

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    void setup(CLUB *new_club, int32_t new_increase, int32_t new_budget, int32_t new_previous_share,
               int32_t new_share, int32_t new_reasons, PERSON *new_manager, COMP *new_comp);

    PERSON *manager = nullptr;
    int32_t budget = 0;
    int32_t increase = 0;
    int32_t reasons = 0;
    int32_t previous_share = 0;
    int32_t share = 0;
    COMP *comp = nullptr;
};

class TRANSFER_EMBAGO_NEWS : public CLUB_FINANCE_NEWS
{
public:
    static constexpr uint16_t kind = 617;

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    void setup(CLUB *new_club, uint8_t new_embargo);

    // 1 placed, 0 lifted.
    uint8_t embargo = 0;
};

class LOAN_REPAYMENT_NEWS : public CLUB_FINANCE_NEWS
{
public:
    static constexpr uint16_t kind = 618;

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    void setup(CLUB *new_club, int32_t new_amount, uint8_t new_debts_remain);

    int32_t amount = 0;
    // Not 0 when only part of the debts was repaid.
    uint8_t debts_remain = 0;
};
