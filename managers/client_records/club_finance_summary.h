// The finances tab's three flat summaries of a club: its status (with its ground), its
// books and loans, and its wage bill. The game side fills each from a team and writes it;
// the screen side reads it back and never touches the club's own records.
//
// Only a club side fills the club's fields: a national side, or a side without a club,
// keeps the defaults (the status summary still takes its ground). The books and the
// wages also need the club's finance to be a full one.
#pragma once

#include "foundation/qv_date.h"
#include "managers/finance/stadium_expansion.h"

#include <cstdint>

class CLUB;
class COMP;
class DATA_STREAM;
class STADIUM;
class TEAM_BASE;

// One running loan of the club.
struct LOAN_SUMMARY
{
    CLUB *club = nullptr;
    int32_t amount = 0;
    int32_t monthly_repayment = 0;
    QV_SHORT_DATE end_date;
    // 0 a loan, 1 the bank, 2 the chairman.
    uint8_t lender_kind = 0;
};

// The club's budgets, balance, income and expenditure by accounting period, its loans and
// its sponsorship deal.
//
// Stream: int32 season transfer budget, remaining transfer budget, wage budget, wage
// total and balance; byte revenue percent; 40 int32 income (each period's ten
// categories); 36 int32 expenditure (each period's nine); int32 loan count and each loan
// (club reference, int32 amount, int32 monthly repayment, end date, byte lender kind);
// int32 sponsor value, the deal's end date, byte years, int32 sponsor id.
class CLUB_FINANCE_SUMMARY
{
public:
    static constexpr int32_t period_count = 4;
    // Rows: gate receipts, season tickets, TV revenue, merchandising, players sold, prize
    // money, investments, interest, other, sponsorship.
    static constexpr int32_t income_count = 10;
    // Rows: wages, bonuses, signing-on fees, dividends, players bought, ground
    // maintenance, league fines, interest, other.
    static constexpr int32_t expenditure_count = 9;
    static constexpr int32_t max_loans = 10;

    CLUB_FINANCE_SUMMARY();

    void fill(TEAM_BASE *team);
    bool pack(DATA_STREAM &stream) const;
    // Each period's totals are summed as its figures are read. A loan count outside 0-10
    // fails the reading.
    bool unpack(DATA_STREAM &stream);

    int32_t transfer_budget_season = 0;
    // Never below 0.
    int32_t transfer_budget_remaining = 0;
    uint8_t transfer_revenue_percent = 100;
    int32_t balance = 0;
    int32_t wage_budget = 0;
    int32_t wage_total = 0;
    // By row, then by period.
    int32_t income[income_count][period_count] = {};
    int32_t income_total[period_count] = {};
    int32_t expenditure[expenditure_count][period_count] = {};
    int32_t expenditure_total[period_count] = {};
    int32_t loan_count = 0;
    LOAN_SUMMARY loans[max_loans];
    // 0 without a deal.
    int32_t sponsor_value = 0;
    QV_SHORT_DATE sponsor_end;
    uint8_t sponsor_years = 0;
    // The sponsor's unique id, -1 none.
    int32_t sponsor_id = -1;
};

// The club's standing: its flags, finance state, status, ground, training facilities,
// planned ground works, fame, receivership, embargo and continental competition.
//
// Stream: bytes club flag, finance state, club status; uint16 ground index (all bits set
// for none); int32 capacity, int32 seated; bytes features, training level, expansion
// planned; the planned works as the finance manager keeps them (always written); bytes
// reputation scope, in receivership, transfer embargo; competition reference.
class CLUB_STATUS_SUMMARY
{
public:
    // The ground's feature bits.
    static constexpr uint8_t retractable_roof = 0x01;
    static constexpr uint8_t undersoil_heating = 0x02;

    void fill(TEAM_BASE *team);
    bool pack(DATA_STREAM &stream) const;
    // A ground index or competition that names no record fails the reading.
    bool unpack(DATA_STREAM &stream);

    // Bit 0 of the club's flags.
    uint8_t club_flag = 0;
    // 0 okay, 1 secure, 2 rich, 254 in debt or bankrupt, 255 insecure.
    uint8_t finance_state = 0;
    uint8_t club_status = 1;
    STADIUM *stadium = nullptr;
    int32_t capacity = 0;
    int32_t seated = 0;
    uint8_t stadium_features = 0;
    // 1 the best facilities to 6 the worst.
    uint8_t training_level = 0;
    STADIUM_EXPANSION expansion;
    uint8_t expansion_planned = 0;
    uint8_t reputation_scope = 0;
    uint8_t in_receivership = 0;
    uint8_t transfer_embargo = 0;
    COMP *continental_comp = nullptr;
};

// The club's wage bill by squad status.
//
// Stream: int32 wage budget, int32 wage total, then for squad statuses 1 to 7: int16
// players, int32 total, int32 lowest, int32 highest, int32 status figure. Status 0 is
// counted on the game side but never sent.
class CLUB_WAGE_SUMMARY
{
public:
    static constexpr int32_t status_count = 8;

    struct ROW
    {
        int16_t players = 0;
        int32_t total = 0;
        int32_t average = 0;
        // The lowest wage above 0.
        int32_t lowest = 0;
        int32_t highest = 0;
        // The finance's weekly wage for the status.
        int32_t status_figure = 0;
    };

    void fill(TEAM_BASE *team);
    bool pack(DATA_STREAM &stream) const;
    // Row 0 becomes the totals of rows 1-7, each row's average its total per player.
    bool unpack(DATA_STREAM &stream);

    int32_t wage_budget = 0;
    int32_t wage_total = 0;
    ROW rows[status_count];
};
