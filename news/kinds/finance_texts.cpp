/*
 * Maps a row number to an English text about a club's money, from season budgets and merchandise
 * revenue to cash injections, debts and transfer embargoes. translate_row() fetches the text
 * through get_text() and passes it to RAW_STRING::translate() as the lookup key, with the caller's
 * string taking the result. No state is kept and no amount is examined: the caller decides which
 * wording suits the figures and must see that the values fit the slots in that row. Headlines and
 * bodies are separate rows with no link between them here, so a matching pair has to be requested
 * row by row.
 */
#include "news/kinds/finance_texts.h"

#include "foundation/raw_string.h"

namespace finance_texts {

// Returns a string literal that must not be freed or changed, or null for a row with no case. The
// cash placeholders all use the same -short-roundlarge form, so a sum is requested in the same
// form in a headline and in its body; a new row should keep to that.
const char *get_text(int32_t row)
{
    switch (static_cast<ROW>(row)) {
    case budget_headline:
        return "<%club#1-short> announce the transfer budget for this season";
    // The two rows without money take no cash value and differ only in whether poor finances are
    // given as the reason. A budget of zero belongs here, because the rows below would place it in
    // phrases such as "a hefty" or "in the region of".
    case none_poor:
        return "The <%club#1-short> board have indicated that due to the clubs poor financial state there will "
               "be no money available for transfer this season, we recommend that you use this opportunity to "
               "give some of the youth squad first team experience.";
    case none_available:
        return "The <%club#1-short> board have indicated that unfortunately there will be no money available "
               "for transfer this season, we recommend that you use this opportunity to give some of the youth "
               "squad first team experience.";
    // From here to the "around" row, cash 1 is the budget itself. No thresholds are applied: the
    // same 500,000 would be called hefty or paltry purely by the row asked for, so the judgement
    // of size lies with the caller.
    case extravagant:
        return "After your extravagant spending last season the <%club#1-short> board have chosen to limit this "
               "seasons transfer funds to <%cash#1-short-roundlarge>.";
    case no_confidence:
        return "The <%club#1-short> board inform you that your transfer budget for this year will restricted to "
               "<%cash#1-short-roundlarge> because they lack confidence in your transfer dealings.";
    case hefty:
        return "The <%club#1-short> board have stated that this year's transfer budget will be a hefty "
               "<%cash#1-short-roundlarge>.";
    case normal_high:
        return "The <%club#1-short> board have indicated to you that this year's transfer budget will be "
               "<%cash#1-short-roundlarge>.";
    case normal:
        return "The <%club#1-short> board have indicated that your transfer budget for this year will be in the "
               "region of <%cash#1-short-roundlarge>.";
    case modest_high:
        return "The <%club#1-short> board have indicated that your transfer budget for this year will be "
               "<%cash#1-short-roundlarge>, which they advise you to spend wisely.";
    case modest:
        return "The <%club#1-short> board have informed you that your transfer budget for this year will be in "
               "the region of <%cash#1-short-roundlarge>.";
    case paltry:
        return "The <%club#1-short> board have indicated that your transfer budget for this year will be a "
               "paltry <%cash#1-short-roundlarge>. This is because of the clubs poor financial state, we "
               "recommend that you use this opportunity to give some of the youth squad first team experience.";
    case poor_given:
        return "The <%club#1-short> board have given you around <%cash#1-short-roundlarge> to spend this season.";
    case around:
        return "The <%club#1-short> board have indicated that you will have around <%cash#1-short-roundlarge> "
               "to spend this season.";
    // The share rows tell how much sales income may be kept. The other three say "this budget", so
    // they need a budget sentence in front of them to make sense. They hold no placeholders and
    // need no values.
    case share_all:
        return "You will be allowed to raise additional transfer funds by the sale of current squad players.";
    case share_most:
        return "You will be allowed to retain the vast majority of any transfer income to supplement this "
               "budget.";
    case share_none:
        return "Unfortunately the club's finances dictate that the board cannot allow you to increase this "
               "budget through player sales.";
    case share_small:
        return "You will only be allowed to retain a small portion of any transfer income to supplement this "
               "budget.";
    // Nationality is written into these headlines, so they need only club 1, and foreign_headline
    // covers players who are neither Chinese nor Japanese. The bodies below take the country from
    // nation 1 instead, which lets them serve all three.
    case chinese_headline:
        return "<%club#1-short>{s} Chinese star brings in extra revenue";
    case japanese_headline:
        return "<%club#1-short>{s} Japanese star brings in extra revenue";
    case foreign_headline:
        return "<%club#1-short>{s} foreign star brings in extra revenue";
    case director_praise:
        return "<%club#1-short>{s} Commercial Director has praised your purchase of <%person#1-short>.\n\nHe "
               "stated his belief that this transfer will cause a surge of merchandise sales to football fans "
               "in <%nation#1-short>.";
    // String 1 follows "An article in", so it has to be the name of a publication. The rest of the
    // values are the same as for director_praise.
    case article_praise:
        return "An article in <%string#1> has praised <%club#1-short>{s} wisdom in purchasing "
               "<%person#1-short>.\n\nThey believe that this transfer will cause a surge of merchandise sales "
               "to football fans in <%nation#1-short>.";
    case funds_headline:
        return "Transfer funds made available";
    case new_board_headline:
        return "New Board takes control of <%club#1-short>";
    case shares_headline:
        return "Share issue announced";
    case sponsorship_headline:
        return "New sponsorship deal announced";
    case plc_headline:
        return "<%club#1-short> become a PLC";
    case loan_headline:
        return "Loan of <%cash#1-short-roundlarge> arranged";
    case injection_headline:
        return "<%cash#1-short-roundlarge> cash injection";
    // Cash 1 is the sum paid in and cash 2 what can now be spent on players. An injection of 3
    // million that leaves 1 million for transfers needs cash 1 = 3 million and cash 2 = 1 million.
    // The other injected rows describe the remainder in words and use cash 1 alone.
    case injected_available:
        return "The board has injected <%cash#1-short-roundlarge>.\n\nThere is now <%cash#2-short-roundlarge> "
               "available to buy new players.";
    case injected_small_share:
        return "The board has injected <%cash#1-short-roundlarge>.\n\nUnfortunately only a small amount of this "
               "is being allocated to the transfer budget.";
    case injected_none_left:
        return "The board has injected <%cash#1-short-roundlarge> into the club accounts.\n\nUnfortunately "
               "there is still no money available to buy new players.";
    case injected_very_small:
        return "The board has injected <%cash#1-short-roundlarge> into the club.\n\nUnfortunately there is a "
               "only a very small amount of money available with which to buy new players.";
    // Cash 1 changes meaning among the new board rows: here it is money for players, in
    // new_board_debts it is the debt cleared, and new_board_package shows no sum. Changing the row
    // without changing the value would announce a debt payment as a transfer budget.
    case new_board_funds:
        return "A new board of directors has assumed control of <%club#1-short>, the club's debts have been "
               "cleared and <%cash#1-short-roundlarge> made available for purchasing new players.";
    case new_board_package:
        return "A new board of directors has assumed control of <%club#1-short>.\n\nThey have agreed a "
               "financial package with the creditors to keep the club from falling into receivership.";
    case new_board_debts:
        return "A new board of directors has assumed control of <%club#1-short> with <%cash#1-short-roundlarge> "
               "of the club's debts being cleared to keep <%club#1-nickname> from falling into receivership.";
    // Two choices lead to one of the next six rows: the purpose, debts or running costs, and the
    // source, which is the board, a bank loan or the chairman. Cash 1 is the sum in all six.
    case debts_board:
        return "The board have paid <%cash#1-short-roundlarge> of the club's debts to keep it from falling into "
               "receivership.";
    case debts_bank:
        return "The board have arranged a bank loan to pay off <%cash#1-short-roundlarge> of the club's "
               "debts.\n\nThis will help keep <%club#1-nickname> from falling into receivership in the "
               "short-term.";
    // The chairman is person 2, here and in running_chairman, while person 1 is the signed player
    // in the praise rows. Filling only person 1 would leave the chairman's name without a value.
    case debts_chairman:
        return "Chairman <%person#2> has loaned the club <%cash#1-short-roundlarge> in order to keep "
               "<%club#1-nickname> from falling into receivership.";
    case running_board:
        return "The board has injected <%cash#1-short-roundlarge> to help with the club's running costs.";
    case running_bank:
        return "The board have arranged a bank loan to pay off <%cash#1-short-roundlarge> to help with the "
               "club's running costs.";
    case running_chairman:
        return "Chairman <%person#2> has loaned the club <%cash#1-short-roundlarge> in order to help with the "
               "club's running costs.";
    case shares_issued:
        return "The club has generated <%cash#1-short-roundlarge> in extra funds through issuing new shares in "
               "the club.";
    // "Over <%number#1> years" is worded for two years or more. The form in sponsor_deal,
    // "<%number#1> year sponsorship deal", also reads well for 1.
    case sponsor_local:
        return "<%club#1-short> have announced a new sponsorship with a local company. The deal is estimated to "
               "be worth <%cash#1-short-roundlarge> over <%number#1> years.";
    case sponsor_deal:
        return "<%club#1-short> have announced a new <%number#1> year sponsorship deal worth "
               "<%cash#1-short-roundlarge>.";
    case plc:
        return "<%club#1-short> have become a public limited company after a deal was agreed to restructure the "
               "club's finances.";
    case recovery_headline:
        return "Receivers appeased";
    // Reverses the bankruptcy text below: there the receivers consider any reasonable offer, here
    // the club may refuse offers again. It makes sense only for a club that was in that position
    // before.
    case recovery:
        return "<%club#1-short> bankers have announced that the club is now in a position to refuse and "
               "negotiate transfer offers again.";
    case bankruptcy_headline:
        return "<%club#1-short> in financial crisis";
    case bankruptcy:
        return "Receivers have been brought in to deal with the financial problems at <%club#1>.\n\nAll "
               "transfer funding has been withdrawn and the receivers have indicated that they will consider "
               "any reasonable transfer offers which are made for the club's players.";
    case dividend_headline:
        return "Shareholders dividend payout";
    case dividend:
        return "The board have announced dividends totalling <%cash#1-short-roundlarge> will be paid to "
               "shareholders.";
    case increase_headline:
        return "<%club#1-short> board make extra transfer funds available";
    // Cash 1 is the raise and cash 2 the budget after it. A budget of 5 million raised by 2
    // million needs 2 million and 7 million. increase_finances prints only the new total, and
    // still reads it from slot 2.
    case increase_comp:
        return "The board are pleased to announce that, due to the team's wonderful performance in the "
               "<%comp#1-short>, they feel able to increase the transfer budget by "
               "<%cash#1-short-roundlarge>.\n\nThis leaves your current transfer budget at "
               "<%cash#2-short-roundlarge>.";
    case increase_finances:
        return "The board are pleased to announce that, due to a better than expected financial performance, "
               "they have been able to raise your transfer budget to <%cash#2-short-roundlarge>.";
    // Number 1 is a whole percentage, so a share of 40 percent is given as 40 and not as 0.4. The
    // "also" in the sentence relies on an increase text coming first.
    case increase_share:
        return "You will be also be allowed to retain <%number#1> percent of the fees from any future player "
               "sales.";
    case embargo_placed_headline:
        return "PFA place transfer embargo upon <%club#1>";
    case embargo_lifted_headline:
        return "Transfer embagro lifted from <%club#1>";
    case embargo_placed:
        return "After <%club#1> failed to pay their players' wages, the PFA were forced to step in.\n\nThe PFA "
               "have paid this month's wages, however they have also placed an embargo upon any transfers "
               "involving this club until the money is repaid.";
    case embargo_lifted:
        return "<%club#1> have repaid the money owed to the PFA.\n\nThey will now be able to conduct transfers "
               "normally.";
    case repayment_headline:
        return "<%club#1> clear debts";
    // No sum is shown in either repayment row, so the choice of row is all that tells a partial
    // repayment from a full one.
    case repaid_part:
        return "The <%club#1> board have pronounced the club to be in the best of financial health.\n\nThe "
               "clubs good financial performance in recent times has allowed them to pay off part of the "
               "outstanding club debts.";
    case repaid_all:
        return "The <%club#1> board have pronounced the club to be in the best of financial health.\n\nThe "
               "clubs good financial performance in recent times has allowed them to pay off all outstanding "
               "club debts.";
    default:
        // Null marks a row without text; translate_row() handles it, and a direct caller of
        // get_text() has to do the same.
        return nullptr;
    }
}

// Gives no sign of an unknown row, since the only result is what translate() does to output.
void translate_row(RAW_STRING &output, int32_t row)
{
    const char *key = get_text(row);
    // Swaps a null key for an empty literal, so translate() is never given a null pointer.
    output.translate(key ? key : "", 0);
}

} // namespace finance_texts
