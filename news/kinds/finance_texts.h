// The English keys of the club finance news: the season's budget, the board's extra funds,
// cash injections, receivership, dividends, embargoes and repaid debts, once each. A kind
// picks its row, has the language table translate it and fills it itself.
#pragma once

#include <cstdint>

class RAW_STRING;

namespace finance_texts {

// The rows of each kind lie between its first and last markers, which have no text.
enum ROW : int32_t
{
    budget_first,
    budget_headline,
    none_poor,
    none_available,
    extravagant,
    no_confidence,
    hefty,
    normal_high,
    normal,
    modest_high,
    modest,
    paltry,
    poor_given,
    around,
    share_all,
    share_most,
    share_none,
    share_small,
    budget_last,
    merchandise_first,
    chinese_headline,
    japanese_headline,
    foreign_headline,
    director_praise,
    article_praise,
    merchandise_last,
    injection_first,
    funds_headline,
    new_board_headline,
    shares_headline,
    sponsorship_headline,
    plc_headline,
    loan_headline,
    injection_headline,
    injected_available,
    injected_small_share,
    injected_none_left,
    injected_very_small,
    new_board_funds,
    new_board_package,
    new_board_debts,
    debts_board,
    debts_bank,
    debts_chairman,
    running_board,
    running_bank,
    running_chairman,
    shares_issued,
    sponsor_local,
    sponsor_deal,
    plc,
    injection_last,
    crisis_first,
    recovery_headline,
    recovery,
    bankruptcy_headline,
    bankruptcy,
    dividend_headline,
    dividend,
    increase_headline,
    increase_comp,
    increase_finances,
    increase_share,
    embargo_placed_headline,
    embargo_lifted_headline,
    embargo_placed,
    embargo_lifted,
    repayment_headline,
    repaid_part,
    repaid_all,
    crisis_last,
    row_count,
};

// The key of the row; none for the markers and rows outside the table.
const char *get_text(int32_t row);

// output := the row, translated; empty for a marker.
void translate_row(RAW_STRING &output, int32_t row);

} // namespace finance_texts
