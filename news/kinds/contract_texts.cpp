/*
 * Turns a row number into a fixed English template and, on request, into its translation. The
 * English text doubles as the lookup key, so get_text is the one place where the wording lives and
 * translate_row passes that same wording on to RAW_STRING::translate. Neither function fills the
 * angle-bracket slots; the caller does that afterwards with the people, teams, dates and sums its
 * row names. Nothing is stored between calls, so rows can be asked for in any order.
 */
#include "news/kinds/contract_texts.h"

#include "foundation/raw_string.h"

namespace contract_texts {

// The result points at a string literal, so it stays valid for the whole run and the caller must
// neither free nor change it. Because the text is a lookup key, altering a single character here,
// even a space or a note inside a slot, means the matching translation entries have to change with
// it.
const char *get_text(int32_t row)
{
    // ROW has int32_t as its fixed underlying type, so casting any row value is well defined,
    // including negative ones and ones past the end. Such values match no case and reach the
    // default.
    switch (static_cast<ROW>(row)) {
    case free_transfer_headline:
        return "<%person#1-surname> given free transfer";
    case sacked_headline:
        return "<%person#1-surname> sacked";
    // The two release sentences name the club through a club slot, while the loan and decision
    // rows use a team slot. The code that fills the text has to supply the kind of slot the chosen
    // row carries.
    case free_transfer:
        return "<%person#1> has been released on a free transfer by <%club#1-short>.";
    // The {s} mark directly follows a name slot and stands where English puts the possessive
    // ending. It is kept apart from the name because the name is not known until the slot is
    // filled.
    case contract_terminated:
        return "<%person#1>{s} contract has been terminated by <%club#1-short>.";
    case trial_finishes_headline:
        return "<%person#1-surname> trial finishes";
    case loan_finishes_headline:
        return "<%person#1-surname> loan finishes";
    case contract_expires_headline:
        return "<%person#1-surname>{s} contract expires";
    // The numbering of the teams carries meaning: in the loan rows team#1 is the club the player
    // belongs to and team#2 the club that had him on loan. Swapping the two when filling still
    // gives a readable sentence, but one that says the reverse.
    case loan_recalled:
        return "<%team#1-short> has recalled <%person#1> from his loan spell at <%team#2-short>.";
    case loan_terminated:
        return "<%person#1> has returned to <%team#1-short> after <%team#2-short> terminated his loan contract.";
    case trial_completed:
        return "<%person#1> has completed his trial period and leaves the club.";
    case loan_completed:
        return "<%person#1> has completed his loan period and returns to <%team#1-short>.";
    // The double line break is part of the key and separates two paragraphs within one row, so
    // both are translated together.
    case out_of_contract:
        return "<%person#1> is now out of contract.\n\nHe is now free to discuss terms with any other club.";
    case decision_trial_accepted_headline:
        return "<%person#1-surname> accepts trial offer";
    case decision_loan_accepted_headline:
        return "<%person#1-surname> accepts loan offer";
    // Three wordings of the same headline. Only the middle one has a number slot, so it also needs
    // the contract length: with 4 it reads as "signs new 4 year ... deal".
    case decision_renewal_headline_0:
        return "<%person#1-surname> signs new <%team#1-short> deal";
    case decision_renewal_headline_1:
        return "<%person#1-surname> signs new <%number#1 - no of years eg 4> year <%team#1-short> deal";
    case decision_renewal_headline_2:
        return "<%team#1-short> tie up <%person#1-surname> contract";
    // The manager variants of the accept and reject headlines have no team slot, unlike the plain
    // ones, so the person is the only thing to fill.
    case decision_accepts_headline_manager:
        return "<%person#1-surname> accepts contract offer";
    case decision_accepts_headline:
        return "<%person#1-surname> accepts <%team#1-short> offer";
    case decision_rejects_trial_headline:
        return "<%person#1-surname> rejects trial offer";
    case decision_rejects_headline_manager:
        return "<%person#1-surname> rejects contract offer";
    case decision_rejects_headline:
        return "<%person#1-surname> rejects <%team#1-short> offer";
    // Accepted trials and loans need an end date besides the person and team. The rejected trial
    // further down has no date slot.
    case decision_trial_accepted:
        return "<%person#1> has accepted the offer of a trial with <%team#1-short>.\n\nThe trial will end on <%date#1-long>.";
    case decision_loan_accepted:
        return "<%person#1> has accepted the offer of a loan with <%team#1-short>.\n\nThe loan will end on <%date#1-long>.";
    // The words after the dash in a slot, such as "years eg 4", describe the value expected there,
    // yet they are still part of the key. This row needs the most data of the group: person, team,
    // years, contract value and a reason. The rows below drop some of these, so the row has to be
    // chosen by what is known about the deal.
    case decision_career_worth_reasons:
        return "<%person#1> has signalled his intention to see out his career with <%team#1-short> by signing a new <%number#1 - years eg 4> year contract worth <%cash#1-long-roundlarge - contract value eg $1000000>.\n\nHe <%string#1 - reasons for happiness>.";
    case decision_career_expire_reasons:
        return "<%person#1> has signalled his intention to see out his career at <%team#1-short> by signing a contract that will expire on <%date#1-long>.\n\nHe <%string#1 - reasons for happiness>.";
    case decision_career_worth:
        return "<%person#1> has signalled his intention to see out his career with <%team#1-short> by signing a new <%number#1 - years eg 4> year contract worth <%cash#1-long-roundlarge - contract value eg $1000000>.";
    case decision_career_ambition:
        return "<%person#1> has signalled his ambition to see out his career with <%team#1-short> by signing a contract until <%date#1-long>.";
    case decision_delighted_renewal:
        return "<%person#1> is delighted to have signed a new contract with <%team#1-short>.\n\nThe contract will expire on <%date#1-long>.";
    case decision_delighted_terms:
        return "<%person#1> is delighted to have agreed personal terms with <%team#1-short>.\n\nThe contract will expire on <%date#1-long>.";
    // The person appears twice, once in full and once by surname, but under the same number, so
    // both slots mean one man. The cash slot here lists its modifiers as roundlarge-long, while
    // other rows have long-roundlarge; the order is part of the key and must not be evened out on
    // one side only.
    case decision_lucrative_love:
        return "<%team#1-short>{s} <%person#1> has put pen to paper on a lucrative <%number#1 - years eg 4> year contract worth <%cash#1-roundlarge-long>.\n\n<%person#1-surname> stated that his love for the club was the main reason behind him signing the new deal.";
    case decision_dream_club:
        return "<%person#1> has put pen to paper on a <%number#1 - years eg 4> year contract at <%team#1-short> worth around <%cash#1-roundlarge-long>.\n\nHe indicated that he was delighted to be signing for the club of his dreams.";
    case decision_new_deal_love:
        return "<%team#1-short>{s} <%person#1> has put pen to paper on a new <%number#1 - years eg 4> year contract.\n\nHe stated that his love for the club was the main reason behind him signing the new deal.";
    case decision_delighted_deal:
        return "<%person#1> is delighted to have put pen to paper on a <%number#1 - years eg 4> year deal with <%team#1-short>.";
    // A one-year extension has its own row because the next one has the plural "years" fixed in
    // its text. With 3 the next row gives "a further 3 years"; with 1 it would give "a further 1
    // years".
    case decision_sealed_year:
        return "<%team#1-short> have sealed a new deal that will keep a delighted <%person#1> at the club for a further year.";
    case decision_sealed_years:
        return "<%team#1-short> have sealed a new deal that will keep a delighted <%person#1> at the club for a further <%number#1 - years eg 4> years.";
    case decision_over_the_moon:
        return "<%person#1>{s} agent said the player was 'over the moon' after he signed a <%number#1 - years eg 4> year contract at <%team#1-short>.";
    case decision_delighted_agreed:
        return "A delighted <%person#1> has agreed to sign a <%number#1 - years eg 4> year contract with <%team#1-short>.";
    case decision_signed_reasons:
        return "<%person#1> has signed a new contract with <%team#1-short>.\n\nHe <%string#1 - reasons for happiness>.";
    case decision_career_until:
        return "<%person#1> has signalled his intention to see out his career with <%team#1-short> by signing a contract until <%date#1-long>.";
    case decision_lucrative_renewal:
        return "<%team#1-short>{s} <%person#1> has put pen to paper on a lucrative <%number#1 - years eg 4> year deal worth <%cash#1-long-roundlarge - contract value eg $1000000>.";
    case decision_pledged:
        return "<%person#1> has pledged his future to <%team#1-short> by signing a new <%number#1 - years eg 4> year contract worth <%cash#1-long-roundlarge - contract value eg $1000000>.";
    case decision_signed_until:
        return "<%person#1> has signed a new contract with <%team#1-short>.\n\nThe deal will keep him at the club until <%date#1-long>.";
    case decision_lucrative_agreed:
        return "<%person#1> has agreed to sign a lucrative <%number#1 - years eg 4> year contract at <%team#1-short> worth <%cash#1-long-roundlarge - contract value eg $1000000>.";
    case decision_agreed_join:
        return "<%person#1> has agreed to join <%team#1-short> on a <%number#1 - years eg 4> year contract worth <%cash#1-long-roundlarge - contract value eg $1000000>.";
    case decision_agreed_contract:
        return "<%person#1> has agreed a contract with <%team#1-short>.\n\nThe contract will run until <%date#1-long>.";
    case decision_rejected_trial:
        return "<%person#1> has rejected the offer of a trial with <%team#1-short>.";
    // Here string#1 takes a reason for unhappiness, while the signing rows use the same slot
    // number for a reason for happiness. The slot cannot tell them apart, so the caller must pass
    // the right sort. The row after this one is the same rejection for when there is no reason to
    // give.
    case decision_rejected_reasons:
        return "<%person#1> has rejected <%team#1-short>{s} offer of a new contract.\n\nHe <%string#1 - reasons for unhappiness>.";
    case decision_rejected:
        return "<%person#1> has rejected <%team#1-short>{s} offer of a new contract.";
    case decision_speculation_reasons:
        return "<%person#1> has increased speculation about his future by rejecting <%team#1-short>{s} offer of a new contract.\n\nHe <%string#1 - reasons for unhappiness>.";
    case decision_speculation:
        return "<%person#1> has increased speculation about his future by rejecting <%team#1-short>{s} offer of a new contract.";
    // The reason is written into this sentence, so it has no string slot, unlike the two variants
    // that follow with the same opening.
    case decision_wage_demands:
        return "<%person#1>{s} future at <%team#1-short> is in doubt after he rejected their latest contract offer.\n\nHe indicated that he sees no reason to lower his wage demands as he is confident of being able to find another club when his contract ends.";
    case decision_doubt_reasons:
        return "<%person#1>{s} future at <%team#1-short> is in doubt after he rejected their latest contract offer.\n\nHe <%string#1 - reasons for unhappiness>.";
    case decision_doubt:
        return "<%person#1>{s} future at <%team#1-short> is in doubt after he rejected their latest contract offer.";
    // The four open rows share their first sentence and differ in how the player leaves the door
    // open. Each is a complete key of its own, so a change to the shared sentence has to be made
    // in all four, and in decision_rejected and decision_rejected_reasons if they are to stay
    // alike.
    case decision_open_listening:
        return "<%person#1> has rejected <%team#1-short>{s} offer of a new contract.\n\nHe sees no reason to renegotiate his contract at this time, however he is willing to listen to any offers the club wishes to make.";
    case decision_open_sell:
        return "<%person#1> has rejected <%team#1-short>{s} offer of a new contract.\n\nHe is willing to negotiate the terms further, however he feels the club might be better advised to raise money by selling him.";
    case decision_open_loyalty:
        return "<%person#1> has rejected <%team#1-short>{s} offer of a new contract.\n\nAs a show of loyalty to the club he is willing to negotiate the terms further.";
    case decision_open:
        return "<%person#1> has rejected <%team#1-short>{s} offer of a new contract.\n\nHowever, he is willing to negotiate the terms.";
    // This row and the next start with a blank line because they are follow-ups to be added behind
    // a decision text. Used alone they would begin with two empty lines.
    case decision_new_offer_made:
        return "\n\n<%team#1-short> have made a new offer.";
    case decision_talks_withdrawn:
        return "\n\n<%team#1-short> have withdrawn from contract talks.";
    // The reason rows are fragments without subject or full stop, since the sentences taking them
    // supply "He " before and "." after. Put into decision_signed_reasons, this one reads "He
    // stated his love for the club."
    case reason_love:
        return "stated his love for the club";
    // The manager is person#2 because person#1 is already the player in the surrounding sentence,
    // so the two can be filled without clashing.
    case reason_admiration:
        return "revealed his admiration for manager <%person#2>";
    case reason_career_flourish:
        return "revealed his belief that <%person#2> will help his career flourish";
    // Joins two reasons into one fragment that fits the same place as a single reason. Its own
    // string#1 has the same number as the slot in the surrounding sentence, so this pair has to be
    // filled before the result is inserted there.
    case reasons_two:
        return "<%string#1 - Reason 1> and <%string#2 - Reason 2>";
    case expires_soon_list_headline:
        return "<%team#1-short> players in last year of contract";
    case expires_soon_headline:
        return "<%person#1-surname>{s} contract";
    // The periods are spelled out in the text instead of using a number slot, so only one week and
    // one, three, six and twelve months can be announced. Any other period needs a new row.
    case expires_next_week:
        return "<%person#1>{s} contract is due to expire next week.";
    case expires_next_month:
        return "<%person#1>{s} contract is due to expire next month.";
    case expires_three_months:
        return "<%person#1>{s} contract is due to expire in three months time.";
    case expires_six_months:
        return "<%person#1>{s} contract is due to expire in six months time.";
    case expires_twelve_months:
        return "<%person#1>{s} contract is due to expire in twelve months time.";
    // The single-player form names him in the sentence. The list form below has no person slot and
    // ends in a colon, so the names must be added after it.
    case expires_list_one:
        return "The contract for <%team#1-short>{s} <%person#1> will expire in the next 12 months.";
    case expires_list:
        return "Contracts for the following <%team#1-short> players expire in the next 12 months:";
    case expires_leaves_headline:
        return "<%person#1-surname> leaves club";
    // Same wording as contract_expires_headline, and therefore the same key: one translation
    // serves both rows, and changing one text alone would split them.
    case expires_headline:
        return "<%person#1-surname>{s} contract expires";
    case expires_youth_released:
        return "<%team#1-short>{s} <%person#1> did not secure a professional contract after coming through from the youth team.\n\nHe has been released from the club and is now available upon a free transfer.";
    case expires_not_retained:
        return "<%team#1-short>{s} <%person#1> is now out of contract and the club have decided not to retain him.\n\nHe has been released from the club and is now available upon a free transfer.";
    case expires_youth_leaves:
        return "<%person#1> decided not to sign a professional contract with <%team#1-short>. His youth team contract has expired and he has decided to leave the club.";
    case expires_leaves:
        return "<%team#1-short>{s} <%person#1> is now out of contract and he has decided to leave the club.";
    case expires_youth_seventeen:
        return "<%team#1-short>{s} <%person#1> is now seventeen years old and can be offered a professional contract.";
    case expires_out_of_contract:
        return "<%team#1-short>{s} <%person#1> is now out of contract.";
    // "None" refers back to a contract offer, so this sentence only makes sense behind another
    // one, such as expires_youth_seventeen. It has no leading space or line break, so whoever
    // joins the two must add the separator.
    case expires_month_to_month:
        return "If none is offered, he will remain on a month to month contract until he decides to leave or is released by the club.";
    case expires_kept:
        return "<%person#1-surname> has been kept at the club for the time being.";
    case expires_released:
        return "<%person#1-surname> has been released.";
    case expires_release_title:
        return "Release <%person#1-surname>?";
    case expires_release_question:
        return "Are you sure you want to release <%person#1> on a free transfer?";
    case job_offer_headline:
        return "<%team#1-short> approach <%person#1-surname>";
    // Speaks to the reader directly and so has no person slot; the row after it tells the same
    // news about somebody else and needs the person filled.
    case job_offer_addressed:
        return "You have been offered the job of manager by <%team#1-short>.";
    case job_offer:
        return "<%person#1> has been offered the manager's job at <%team#1-short>.";
    // The outcome is added to an existing offer text, hence the leading blank line.
    case job_offer_accepted:
        return "\n\nThe job offer was accepted.";
    case job_offer_rejected:
        return "\n\nThe job offer was rejected.";
    case clause_release_headline:
        return "<%person#1-surname> release clause activated";
    case clause_rise_headline:
        return "<%person#1-surname> wage increase";
    case clause_cut_headline:
        return "<%person#1-surname> wage decrease";
    case clauses_release_headline:
        return "<%team#1-short> release clauses activated";
    case clauses_changes_headline:
        return "<%team#1-short> player contract changes";
    // The single-player clause sentences carry no full stop, and comp#1 is the division the club
    // moves to or from, depending on the wording around it.
    case clause_relegation_release:
        return "<%person#1> can now leave <%team#1-short> for a transfer fee of <%cash#1-long-roundlarge> due to the club being relegated to the <%comp#1-short>";
    case clause_no_promotion_release:
        return "<%person#1> can now leave <%team#1-short> for a transfer fee of <%cash#1-long-roundlarge> due to the club not achieving promotion to the <%comp#1-short>";
    // The second percent sign is plain text behind the slot: with 10 it reads "10% pay rise". The
    // pay cut below says "dropped by", so its number has to be the positive size of the cut.
    case clause_pay_rise:
        return "<%person#1> has been given an automatic <%number#1>% pay rise as a result of <%team#1-short> winning promotion to the <%comp#1-short>";
    case clause_pay_cut:
        return "<%person#1>{s} salary has dropped by <%number#1>% as a result of <%team#1-short> being relegated from the <%comp#1-short>";
    case clauses_relegation_release:
        return "The following players have had their relegation release clauses activated as a result of the club being relegated to the <%comp#1-short> :-\n\n";
    case clauses_no_promotion_release:
        return "The following players have had their non promotion release clauses activated as a result of the club being relegated to the <%comp#1-short> :-\n\n";
    case clauses_pay_rise:
        return "The following players have had their salary increased due to the club winning promotion to the <%comp#1-short> :-\n\n";
    case clauses_pay_cut:
        return "The following players have had their salary decreased due to the club being relegated from the <%comp#1-short> :-\n\n";
    // Catches the first and last markers, row_count and any number outside the table. A row added
    // to the enum without a case here also ends up in this branch, so it shows up as missing text
    // and not as a build error.
    default:
        return nullptr;
    }
}

// The slots are still open when this returns, because they must survive into the translated
// sentence, where another language may place them in a different order. Filling therefore comes
// after this call.
void translate_row(RAW_STRING &output, int32_t row)
{
    const char *key = get_text(row);
    // get_text gives null for a row without text, and the swap to "" makes sure translate receives
    // a real string pointer in that case too.
    output.translate(key ? key : "", 0);
}

} // namespace contract_texts
