/*
 * Turns a row number into a fixed English news template, with no state and no work beyond one
 * switch. The templates hold numbered placeholders for people, clubs, money, dates and ready-made
 * strings; they are returned unfilled, so the caller picks the row, fills the slots that row uses
 * and joins the pieces. Rows come in families: a headline, a full sentence in several variants,
 * and follow-on sentences that start with a blank line so they can be appended to a body. The role
 * behind a slot changes between families, so club 1 may be the buyer in one and the seller in the
 * next. Anyone changing a template has to keep its slots in step with the code that fills them.
 */
#include "news/kinds/transfer_texts.h"

namespace transfer_texts {

// The result points to a string literal, so it stays valid for the whole run, must not be freed or
// written to, and may be kept by the caller. A row without a case gives nullptr, not an empty
// string, so a caller that passes on unchecked numbers has to test the result first. The templates
// contain percent signs and must not be handed to a printf-style function as the format.
const char *get_text(int32_t row)
{
    // The number is matched by name, so the order of the cases has no effect and a row can be
    // moved freely. Each case returns at once, so nothing falls through to the next. Two names
    // with the same value would fail to compile here, which guards against a row number being used
    // twice.
    switch (static_cast<ROW>(row)) {
    // Up to three names are written out; list_count gives only a figure and names nobody. Five
    // players therefore read "5 players". A single player belongs in list_one, because the count
    // row has a fixed plural and would give "1 players".
    case list_one:
        return "<%person#1>";
    case list_two:
        return "<%person#1> and <%person#2>";
    case list_three:
        return "<%person#1>, <%person#2> and <%person#3>";
    case list_count:
        return "<%number#1> players";
    // Starts with a blank line and stands in brackets, so it is meant to go behind a finished
    // body. It has no slots, so it can follow a template of any family without disturbing the
    // values filled in for it.
    case receivers_note:
        return "\n\n(Due to the club's poor financial state, all offers are being negotiated by their "
               "receivers)";
    // The even and odd wordings of a headline use the same two slots, club 1 and person 1, and
    // differ in phrasing and in whether the club appears by nickname or short name. A caller can
    // switch between them without filling anything differently; a slot added to one has to be
    // added to the other.
    case offer_loan_headline_even:
        return "<%team#1-nickname_no_the_english_only> want <%person#1-surname> on loan";
    case offer_loan_headline_odd:
        return "<%team#1-short> loan offer for <%person#1-surname>";
    // Trial and first option offers have one headline each, without an even and odd pair, so code
    // that picks by parity has to treat these two kinds separately.
    case offer_trial_headline:
        return "<%team#1-short> trial offer for <%person#1-surname>";
    case offer_option_headline:
        return "<%team#1-short> offer for <%person#1-surname>";
    case offer_enquiry_headline_even:
        return "<%team#1-nickname_no_the_english_only> enquire about <%person#1-surname>";
    case offer_enquiry_headline_odd:
        return "<%team#1-short> in <%person#1-surname> enquiry";
    case offer_approach_headline_even:
        return "<%team#1-short> approach for <%person#1-surname>";
    case offer_approach_headline_odd:
        return "<%person#1-surname> wanted by <%team#1-nickname_no_the_english_only>";
    // The plain purchase bid. As in the other offer headlines, club 1 is the club making the
    // offer; the holding club is not named, so the pair also works for a player who has no club.
    case offer_bid_headline_even:
        return "<%team#1-short> make <%person#1-surname> bid";
    case offer_bid_headline_odd:
        return "<%team#1-nickname_no_the_english_only> in bid for <%person#1-surname>";
    // Offer bodies keep club 1 as the bidder and club 2 as the club holding the player. A loan has
    // three lengths: one month, the rest of the season, or a number of months. Only the last uses
    // number 1, so a loan of 3 months reads "for 3 months", while one month has its own row to
    // avoid "1 months".
    case offer_loan_month_from_team:
        return "<%team#1-short> have made an offer to loan <%team#2-short>{s} <%person#1> for a month.";
    // The form without "from_team" leaves out club 2 and its possessive. It has to be chosen when
    // there is no holding club to name, since the other form would leave a possessive with nothing
    // in front of it.
    case offer_loan_month:
        return "<%team#1-short> have made an offer to loan <%person#1> for a month.";
    case offer_loan_season_from_team:
        return "<%team#1-short> have made an offer to loan <%team#2-short>{s} <%person#1> until the end of "
               "the season.";
    case offer_loan_season:
        return "<%team#1-short> have made an offer to loan <%person#1> until the end of the season.";
    case offer_loan_months_from_team:
        return "<%team#1-short> have made an offer to loan <%team#2-short>{s} <%person#1> for <%number#1> "
               "months.";
    case offer_loan_months:
        return "<%team#1-short> have made an offer to loan <%person#1> for <%number#1> months.";
    // A trial offer states neither length nor money, so the only choice here is whether the
    // holding club is named.
    case offer_trial_from_team:
        return "<%team#1-short> would like to take <%team#2-short>{s} <%person#1> on trial so that they can "
               "have a closer look at him.";
    case offer_trial:
        return "<%team#1-short> would like to take <%person#1> on trial so that they can have a closer look "
               "at him.";
    // Four rows cover a first option: with or without a fee, and with or without the holding club.
    // Cash 1 is the price of the option itself, not of the player.
    case offer_option_fee_from_team:
        return "<%team#1-short> have made an offer of <%cash#1-long-roundlarge> to have the first option on "
               "<%team#2-short>{s} <%person#1>.";
    case offer_option_fee:
        return "<%team#1-short> have made an offer of <%cash#1-long-roundlarge> to have the first option on "
               "<%person#1>.";
    case offer_option_from_team:
        return "<%team#1-short> have made an offer to have the first option on <%team#2-short>{s} "
               "<%person#1>.";
    case offer_option:
        return "<%team#1-short> have made an offer to have the first option on <%person#1>.";
    // The later purchase price goes into cash 2 because cash 1 already holds the option fee, so
    // both sentences can be filled from one set of values. It opens with a single line break, not
    // the blank line used by most follow-on rows, and "The deal" only makes sense behind an option
    // sentence.
    case offer_option_future_price:
        return "\nThe deal will allow <%team#1-short> to buy the player for <%cash#2-long-roundlarge> at a "
               "future date.";
    // Co-ownership follows the same four-way split as the first option: fee and holding club, fee
    // alone, holding club alone, neither. A missing fee is left unsaid by choosing another row,
    // not by filling the cash slot with nothing.
    case offer_coown_fee_from_team:
        return "<%team#1-short> have made an offer to co-own <%team#2-short>{s} <%person#1> for "
               "<%cash#1-long-roundlarge>.";
    case offer_coown_fee:
        return "<%team#1-short> have made an offer to co-own <%person#1> for <%cash#1-long-roundlarge>.";
    case offer_coown_from_team:
        return "<%team#1-short> have made an offer to co-own <%team#2-short>{s} <%person#1>.";
    case offer_coown:
        return "<%team#1-short> have made an offer to co-own <%person#1>.";
    // Club 2 appears twice, as the player's club and as the one asked for a price. There is no
    // form without it, so an enquiry needs a holding club.
    case offer_enquiry:
        return "<%team#1-short> are interested in buying <%team#2-short>{s} <%person#1>. They would like to "
               "know how much <%team#2-short> want for the player.";
    // String 1 is a job title here, while in the exchange and part exchange rows further down the
    // same slot carries a list of players. The string therefore has to be built for the row that
    // has been chosen and cannot be prepared beforehand for the whole family.
    case offer_job_from_team:
        return "<%team#1-short> have offered <%team#2-short>{s} <%person#1> a job as <%string#1>.";
    case offer_job:
        return "<%team#1-short> have offered <%person#1> a job as <%string#1>.";
    // From here to the contract rows the form without the holding club comes first, the reverse of
    // the loan and option rows. Code that computed a row as "base plus one" would pick the wrong
    // form in one of the groups; the names have to be used.
    case offer_free_approach:
        return "<%team#1-short> have made an approach to sign <%person#1> on a free transfer.";
    case offer_free_approach_from_team:
        return "<%team#1-short> have made an approach to sign <%team#2-short>{s} <%person#1> on a free "
               "transfer.";
    // Date 1 is when the current contract runs out, which is also when the player would move. The
    // condition is part of the same template behind a blank line, so no separate follow-on row is
    // needed for it.
    case offer_pre_contract:
        return "<%team#1-short> have offered a contract to <%person#1>.\n\nIf accepted, the player will join "
               "when his current contract expires on <%date#1>.";
    case offer_pre_contract_from_team:
        return "<%team#1-short> have offered a contract to <%team#2-short>{s} <%person#1>.\n\nIf accepted, "
               "the player will join when his current contract expires on <%date#1>.";
    case offer_contract:
        return "<%team#1-short> have offered a contract to <%person#1>.";
    case offer_contract_from_team:
        return "<%team#1-short> have offered a contract to <%team#2-short>{s} <%person#1>.";
    // Three tones, non-negotiable, final and ordinary, repeat through the fee families with the
    // same slots, so the tone can be chosen last. "Worth" presents cash 1 as the value of the
    // whole deal, with the players in string 1 on top.
    case offer_worth_list_non_negotiable:
        return "<%team#1-short> have made a non-negotiable offer worth <%cash#1-long-roundlarge> plus "
               "<%string#1 - list of players> for <%person#1>.";
    case offer_worth_list_final:
        return "<%team#1-short> have made a final offer worth <%cash#1-long-roundlarge> plus <%string#1 - "
               "list of players> for <%person#1>.";
    case offer_worth_list:
        return "<%team#1-short> have made an offer worth <%cash#1-long-roundlarge> plus <%string#1 - list of "
               "players> for <%person#1>.";
    case offer_worth_list_non_negotiable_from_team:
        return "<%team#1-short> have made a non-negotiable offer worth <%cash#1-long-roundlarge> plus "
               "<%string#1 - list of players> for <%team#2-short>{s} <%person#1>.";
    case offer_worth_list_final_from_team:
        return "<%team#1-short> have made a final offer worth <%cash#1-long-roundlarge> plus <%string#1 - "
               "list of players> for <%team#2-short>{s} <%person#1>.";
    case offer_worth_list_from_team:
        return "<%team#1-short> have made an offer worth <%cash#1-long-roundlarge> plus <%string#1 - list of "
               "players> for <%team#2-short>{s} <%person#1>.";
    // "A basic" marks cash 1 as a starting amount that the deal may exceed. These three rows exist
    // only with the holding club named, so club 2 has to be filled whenever they are chosen.
    case offer_basic_list_non_negotiable_from_team:
        return "<%team#1-short> have made a non-negotiable offer worth a basic <%cash#1-long-roundlarge> "
               "plus <%string#1 - list of players> for <%team#2-short>{s} <%person#1>.";
    case offer_basic_list_final_from_team:
        return "<%team#1-short> have made a final offer worth a basic <%cash#1-long-roundlarge> plus "
               "<%string#1 - list of players> for <%team#2-short>{s} <%person#1>.";
    case offer_basic_list_from_team:
        return "<%team#1-short> have made an offer worth a basic <%cash#1-long-roundlarge> plus <%string#1 - "
               "list of players> for <%team#2-short>{s} <%person#1>.";
    // Without players in the deal, string 1 is not used. "Worth" and "worth an initial" take the
    // same cash slot, so the row alone tells the reader whether the amount is the whole value or
    // only the first part.
    case offer_worth_non_negotiable:
        return "<%team#1-short> have made a non-negotiable offer worth <%cash#1-long-roundlarge> for "
               "<%person#1>.";
    case offer_initial_non_negotiable:
        return "<%team#1-short> have made a non-negotiable offer worth an initial <%cash#1-long-roundlarge> "
               "for <%person#1>.";
    case offer_worth_final:
        return "<%team#1-short> have made a final offer worth <%cash#1-long-roundlarge> for <%person#1>.";
    case offer_initial_final:
        return "<%team#1-short> have made a final offer worth an initial <%cash#1-long-roundlarge> for "
               "<%person#1>.";
    // Needs nation 1 as well as the usual slots, and calls the player an under-21 international of
    // that nation, so it fits only a player for whom that is true. The holding club is not
    // mentioned.
    case offer_u21_bid:
        return "<%team#1-short> are desperate to land <%nation#1-long> U21 starlet <%person#1> and have made "
               "a bid of <%cash#1-long-roundlarge>.";
    // Claims a club record, so it is only right when cash 1 really exceeds the bidder's earlier
    // fees; nothing here checks that. Club 2 is required.
    case offer_fee_record_bid:
        return "<%team#1-short> are looking to smash the club's transfer fee record with a bid of "
               "<%cash#1-long-roundlarge> for <%team#2-short>{s} <%person#1>.";
    case offer_worth_from_team:
        return "<%team#1-short> have made an offer worth <%cash#1-long-roundlarge> for <%team#2-short>{s} "
               "<%person#1>.";
    // The next rows have no cash slot and so mention a bid without giving its size. The tones and
    // the special cases for a young international and a record fee are repeated, which means a
    // wording changed above usually has a twin here.
    case offer_non_negotiable_from_team:
        return "<%team#1-short> have made a non-negotiable offer for <%team#2-short>{s} <%person#1>.";
    case offer_final_from_team:
        return "<%team#1-short> have made a final offer for <%team#2-short>{s} <%person#1>.";
    // The counterpart of offer_u21_bid with the amount left out. It still needs nation 1.
    case offer_u21_bid_no_amount:
        return "<%team#1-short> are desperate to land <%nation#1-long> U21 starlet <%person#1> and have made "
               "a bid.";
    case offer_fee_record_no_amount:
        return "<%team#1-short> are looking to smash the club's transfer fee record by making a bid for "
               "<%team#2-short>{s} <%person#1>.";
    case offer_from_team:
        return "<%team#1-short> have made an offer for <%team#2-short>{s} <%person#1>.";
    // "An offer of" gives cash 1 as the fee itself, where the "worth" rows give a total value. The
    // slots are the same in both families, so choosing the wrong row would not fail; it would
    // present a total as a fee or the reverse.
    case offer_of_list_non_negotiable:
        return "<%team#1-short> have made a non-negotiable offer of <%cash#1-long-roundlarge> plus "
               "<%string#1 - list of players> for <%person#1>.";
    case offer_of_list_final:
        return "<%team#1-short> have made a final offer of <%cash#1-long-roundlarge> plus <%string#1 - list "
               "of players> for <%person#1>.";
    case offer_of_list:
        return "<%team#1-short> have made an offer of <%cash#1-long-roundlarge> plus <%string#1 - list of "
               "players> for <%person#1>.";
    case offer_of_list_non_negotiable_from_team:
        return "<%team#1-short> have made a non-negotiable offer of <%cash#1-long-roundlarge> plus "
               "<%string#1 - list of players> for <%team#2-short>{s} <%person#1>.";
    case offer_of_list_final_from_team:
        return "<%team#1-short> have made a final offer of <%cash#1-long-roundlarge> plus <%string#1 - list "
               "of players> for <%team#2-short>{s} <%person#1>.";
    case offer_of_list_from_team:
        return "<%team#1-short> have made an offer of <%cash#1-long-roundlarge> plus <%string#1 - list of "
               "players> for <%team#2-short>{s} <%person#1>.";
    // A pure exchange: string 1 takes the place of the money, and no cash slot appears. A deal
    // with players but no fee belongs here, as the "plus" rows would print an amount of nothing in
    // front of the list.
    case offer_exchange_non_negotiable:
        return "<%team#1-short> have made a non-negotiable offer of <%string#1 - list of players> in "
               "exchange for <%person#1>.";
    case offer_exchange_final:
        return "<%team#1-short> have made a final offer of <%string#1 - list of players> in exchange for "
               "<%person#1>.";
    case offer_exchange:
        return "<%team#1-short> have made an offer of <%string#1 - list of players> in exchange for "
               "<%person#1>.";
    case offer_exchange_non_negotiable_from_team:
        return "<%team#1-short> have made a non-negotiable offer of <%string#1 - list of players> in "
               "exchange for <%team#2-short>{s} <%person#1>.";
    case offer_exchange_final_from_team:
        return "<%team#1-short> have made a final offer of <%string#1 - list of players> in exchange for "
               "<%team#2-short>{s} <%person#1>.";
    case offer_exchange_from_team:
        return "<%team#1-short> have made an offer of <%string#1 - list of players> in exchange for "
               "<%team#2-short>{s} <%person#1>.";
    // Cash alone, in the three tones. The ordinary tone with the holding club is
    // offer_of_from_team, which stands after the two record rows.
    case offer_of_non_negotiable:
        return "<%team#1-short> have made a non-negotiable offer of <%cash#1-long-roundlarge> for "
               "<%person#1>.";
    case offer_of_final:
        return "<%team#1-short> have made a final offer of <%cash#1-long-roundlarge> for <%person#1>.";
    case offer_of:
        return "<%team#1-short> have made an offer of <%cash#1-long-roundlarge> for <%person#1>.";
    case offer_of_non_negotiable_from_team:
        return "<%team#1-short> have made a non-negotiable offer of <%cash#1-long-roundlarge> for "
               "<%team#2-short>{s} <%person#1>.";
    case offer_of_final_from_team:
        return "<%team#1-short> have made a final offer of <%cash#1-long-roundlarge> for <%team#2-short>{s} "
               "<%person#1>.";
    // Differs from offer_u21_bid by the words "club record", so it makes two claims at once: the
    // player's international status and the size of the fee. Both have to hold before the row is
    // chosen.
    case offer_u21_club_record_bid:
        return "<%team#1-short> are desperate to land <%nation#1-long> U21 starlet <%person#1> and have made "
               "a club record bid of <%cash#1-long-roundlarge>.";
    case offer_transfer_record_bid:
        return "<%team#1-short> are looking to smash their transfer record with a bid of "
               "<%cash#1-long-roundlarge> for <%team#2-short>{s} <%person#1>.";
    case offer_of_from_team:
        return "<%team#1-short> have made an offer of <%cash#1-long-roundlarge> for <%team#2-short>{s} "
               "<%person#1>.";
    // These three need only club 1 and person 1, which makes them the wording that still works
    // when neither an amount, a list of players nor a holding club can be shown.
    case offer_non_negotiable:
        return "<%team#1-short> have made a non-negotiable offer for <%person#1>.";
    case offer_final:
        return "<%team#1-short> have made a final offer for <%person#1>.";
    case offer_plain:
        return "<%team#1-short> have made an offer for <%person#1>.";
    // Cash 1 is the compensation here, while the bodies above use cash 1 for the bid. With a bid
    // of 50,000 and compensation of 20,000 the two templates cannot share one set of values; the
    // body has to be filled before the slot is reused. The competition stands where a club would
    // otherwise be paid.
    case offer_league_compensation:
        return "\n\nThe <%comp#1-short> will be due <%cash#1-long-roundlarge> in compensation if the deal "
               "goes ahead.";
    // The same sentence with club 2, the holding club, as the one compensated. Cash 1 again has to
    // be filled afresh when the body has already used it for the bid.
    case offer_club_compensation:
        return "\n\n<%team#2-short> will be due <%cash#1-long-roundlarge> in compensation if the deal goes "
               "ahead.";
    // What became of the offer, as a sentence to add to the body. Club 2 is still the holding
    // club, so these rows work with the same club slots as the body in front of them.
    case offer_negotiating:
        return "\n\n<%team#2-short> have decided to negotiate the offer.";
    case offer_accepted:
        return "\n\n<%team#2-short> have accepted the offer.";
    case offer_not_for_sale:
        return "\n\n<%team#2-short> say the player is not for sale.";
    case offer_rejected:
        return "\n\n<%team#2-short> have rejected the offer.";
    // Names nobody, because a changed offer needs no acting club in the sentence. It is the one
    // outcome in this group that can be added without filling any slot.
    case offer_changed:
        return "\n\nThe offer has since been changed.";
    case offer_delayed:
        return "\n\n<%team#2-short> have delayed the decision for a week.";
    // The roles turn round for negotiations: club 1 now holds the player and club 2 is the club
    // that might buy him. Values filled for an offer body cannot be reused here without swapping
    // the clubs.
    case negotiation_offered_headline:
        return "<%team#1-short> offer <%person#1-surname>";
    case negotiation_headline:
        return "<%team#1-short> negotiation over <%person#1-surname>";
    // In the "offered" rows the holding club has proposed the player, so club 2 is named as the
    // one approached. String 1 lists the players who make up the rest of the deal.
    case negotiation_offered_part_exchange:
        return "<%team#1-short> have offered <%person#1> to <%team#2-short> in a <%cash#1-long-roundlarge> "
               "part-exchange deal involving <%string#1 - list of players>.";
    case negotiation_offered_worth:
        return "<%team#1-short> have offered <%person#1> to <%team#2-short> in a deal worth "
               "<%cash#1-long-roundlarge>.";
    // "At least" makes cash 1 a lower limit, "a deal worth" makes it the price. The slots are
    // identical, so only the choice of row carries the difference.
    case negotiation_at_least_plus_list:
        return "<%team#1-short> want at least <%cash#1-long-roundlarge> plus <%string#1 - list of players> "
               "for <%person#1>.";
    case negotiation_worth_plus_list:
        return "<%team#1-short> want a deal worth <%cash#1-long-roundlarge> plus <%string#1 - list of "
               "players> for <%person#1>.";
    // Used for a value spread over a structured deal: "in excess of" says the total is more than
    // cash 1. The next row states the same kind of demand as an exact value.
    case negotiation_structured:
        return "<%team#1-short> will settle for a structured deal worth in excess of "
               "<%cash#1-long-roundlarge> for <%person#1>.";
    case negotiation_settle:
        return "<%team#1-short> will settle for a deal worth <%cash#1-long-roundlarge> for <%person#1>.";
    // Here the holding club proposes the loan; negotiation_loan further on has it wanting to
    // discuss one. Neither states a length, so number 1 is not needed.
    case negotiation_offered_loan:
        return "<%team#1-short> have offered to loan <%person#1> out to <%team#2-short>.";
    case negotiation_offered_fee_plus_list:
        return "<%team#1-short> have offered <%person#1> to <%team#2-short> for <%cash#1-long-roundlarge> "
               "plus <%string#1 - list of players>.";
    case negotiation_offered_fee:
        return "<%team#1-short> have offered <%person#1> to <%team#2-short> for <%cash#1-long-roundlarge>.";
    case negotiation_loan:
        return "<%team#1-short> want to negotiate <%person#1>{s} possible loan move to <%team#2-short>.";
    // The future payments are mentioned without an amount, as the template has only string 1 for
    // the players. The next row is the same demand without those payments.
    case negotiation_list_with_clauses:
        return "<%team#1-short> want <%string#1 - player list> plus some future cash clauses for "
               "<%person#1>.";
    case negotiation_list:
        return "<%team#1-short> want <%string#1 - player list> in exchange for <%person#1>.";
    // "Initial" warns that more money follows later; the row after it presents cash 1 as the whole
    // fee beside the players.
    case negotiation_initial_plus_list:
        return "<%team#1-short> want an initial fee of <%cash#1-long-roundlarge> plus <%string#1 - player "
               "list> for <%person#1>.";
    case negotiation_fee_plus_list:
        return "<%team#1-short> want <%cash#1-long-roundlarge> plus <%string#1 - player list> for "
               "<%person#1>.";
    // A demand of zero has wording of its own so that no amount of nothing is printed. "No initial
    // fee" leaves room for later payments, while "nothing" says there are none, so a zero fee with
    // future clauses and a zero fee without them need different rows.
    case negotiation_no_initial_fee:
        return "<%team#1-short> want no initial fee for <%person#1>.";
    case negotiation_nothing:
        return "<%team#1-short> want nothing for <%person#1>.";
    // Cash 1 is the opening part of a larger deal here and the whole fee in the row below. A fee
    // of 100,000 with later payments reads "starting at"; the same fee alone reads as a plain
    // price.
    case negotiation_starting_at:
        return "<%team#1-short> want a deal starting at <%cash#1-long-roundlarge> for <%person#1>.";
    case negotiation_fee:
        return "<%team#1-short> want <%cash#1-long-roundlarge> for <%person#1>.";
    // The answer of club 2, the possible buyer, added behind the demand. In the offer family the
    // outcome also speaks for club 2, but there that is the holding club.
    case negotiation_no_bid:
        return "\n\n<%team#2-short> have declined to make a bid.";
    case negotiation_cancelled:
        return "\n\n<%team#2-short> have cancelled the deal.";
    case negotiation_new_bid:
        return "\n\n<%team#2-short> have made a new bid.";
    case accepted_headline:
        return "<%person#1-surname> offer accepted";
    // Club 1 is the holding club that accepts and club 2 the one whose offer is accepted. Each
    // kind of offer has its own sentence, and accepted_plain covers an ordinary transfer.
    case accepted_loan:
        return "<%team#1-short> have accepted the loan offer from <%team#2-short> for <%person#1>.";
    case accepted_trial:
        return "<%team#1-short> have accepted the trial offer from <%team#2-short> for <%person#1>.";
    case accepted_coown:
        return "<%team#1-short> have accepted the offer of co-ownership from <%team#2-short> for "
               "<%person#1>.";
    case accepted_option:
        return "<%team#1-short> have accepted the first option offer from <%team#2-short> for <%person#1>.";
    case accepted_plain:
        return "<%team#1-short> have accepted the offer from <%team#2-short> for <%person#1>.";
    // Despite "body" in the names, these differ from the rows above in who decides: competition 1
    // accepts in place of a club. Club 1 is left only as the player's club, shown as a possessive.
    // There is no special wording for co-ownership or a first option in this set, so accepted_body
    // and its from_team form are the ones general enough for them.
    case accepted_body_loan_from_team:
        return "The <%comp#1-short> have accepted the loan offer from <%team#2-short> for <%team#1-short>{s} "
               "<%person#1>.";
    case accepted_body_trial_from_team:
        return "The <%comp#1-short> have accepted the trial offer from <%team#2-short> for "
               "<%team#1-short>{s} <%person#1>.";
    case accepted_body_from_team:
        return "The <%comp#1-short> have accepted the offer from <%team#2-short> for <%team#1-short>{s} "
               "<%person#1>.";
    // The same decisions without the player's club, for when only the competition, the bidder and
    // the player can be named. Club 1 is not used at all.
    case accepted_body_loan:
        return "The <%comp#1-short> have accepted the loan offer from <%team#2-short> for <%person#1>.";
    case accepted_body_trial:
        return "The <%comp#1-short> have accepted the trial offer from <%team#2-short> for <%person#1>.";
    case accepted_body:
        return "The <%comp#1-short> have accepted the offer from <%team#2-short> for <%person#1>.";
    // Reasons are whole sentences but start with neither a space nor a line break, unlike most
    // follow-on rows. Whatever joins one to the acceptance has to add the gap, or the two
    // sentences run together.
    case accepted_reason_progress:
        return "They do not want to stand in the way of the player's progress.";
    case accepted_reason_money:
        return "They have been forced to sell as they need the money from the transfer.";
    case accepted_reason_contract:
        return "The player's contract is due to expire soon and they would rather sell him now.";
    // The only reason in this group with a slot. Club 1 must still be the holding club when it is
    // filled, as it is in the acceptance sentences.
    case accepted_reason_plans:
        return "The player is not in the first team plans for <%team#1-short>.";
    case accepted_reason_unsettled:
        return "They feel that the player is unsettled at the club and want to move him on.";
    case contract_rejected_headline:
        return "<%person#1-surname> rejects contract";
    case contract_offer_headline:
        return "Offer contract to <%person#1-surname>";
    // Club 1 holds the player and gives permission; club 2 is the one that wants to offer a
    // contract. The contract rows that follow keep club 2 as the buyer.
    case contract_permission:
        return "<%team#1-short> have given <%team#2-short> permission to discuss a contract with "
               "<%person#1>.";
    // Five manners of refusal follow, two through an agent and three from the player, each with
    // and without his demands. String 1 is inserted after "He" and before a full stop, so it has
    // to be a fragment such as "wants more money" without a capital or a stop. With an empty
    // string the sentence would read "He .", so the form without demands has to be chosen then.
    case contract_rejected_agent_scornful_with_demands:
        return "<%person#1>{s} agent has indicated that his client has scorned <%team#2-short - buying "
               "team>{s} contract offer as unacceptable.\n\nHe <%string#1 - reasons to stay>.";
    case contract_rejected_agent_scornful:
        return "<%person#1>{s} agent has announced that his client has dismissed <%team#2-short - buying "
               "team>{s} contract offer as unacceptable.";
    // The demands follow "The player" here and "He" in the other manners. The same fragment fits
    // both, because each subject is third person singular.
    case contract_rejected_agent_with_demands:
        return "<%person#1>{s} agent has announced that his client has rejected the contract offer from "
               "<%team#2-short - buying team>.\n\nThe player <%string#1 - reasons to stay>.";
    case contract_rejected_agent:
        return "<%person#1>{s} agent has revealed that his client has rejected the contract offer from "
               "<%team#2-short - buying team>.";
    // From here on the player speaks for himself, so these rows suit a refusal in which no agent
    // is mentioned. The slots are the same as in the agent rows.
    case contract_rejected_restrained_with_demands:
        return "<%person#1> feels the contract offer from <%team#2-short - buying team> wasn't "
               "acceptable.\n\nHe <%string#1 - reasons to stay>.";
    case contract_rejected_restrained:
        return "<%person#1> feels the contract offer from <%team#2-short - buying team> wasn't acceptable.";
    case contract_rejected_dismissive_with_demands:
        return "<%person#1> has dismissed <%team#2-short - buying team>{s} contract offer as "
               "unacceptable.\n\nHe <%string#1 - reasons to stay>.";
    case contract_rejected_dismissive:
        return "<%person#1> has dismissed <%team#2-short - buying team>{s} contract offer as unacceptable.";
    // The neutral wording, with no attitude in it, for a player to whom none of the other manners
    // applies.
    case contract_rejected_plain_with_demands:
        return "<%person#1> has rejected the contract offer from <%team#2-short - buying team>.\n\nHe "
               "<%string#1 - reasons to stay>.";
    case contract_rejected_plain:
        return "<%person#1> has rejected the contract offer from <%team#2-short - buying team>.";
    // Thirty follow-on rows say that talks will go on: five manners, each with endings 5 to 9 and
    // "other". Across the manners, 5 asks for a much better offer or sees agreement as distant, 6
    // sees it as near, 7 is hopeful, 8 is worried and 9 is running out of patience. A new wording
    // has to keep the mood of its number, so that the manner only changes the tone.
    case contract_progress_agent_scornful_5:
        return "\n\n<%person#1-surname>{s} agent has stated that his client will proceed with further "
               "negotiations but warned that a significantly improved offer would be needed for terms to be "
               "agreed.";
    case contract_progress_agent_scornful_6:
        return "\n\n<%person#1-surname>{s} agent has indicated his belief that both parties are close to an "
               "agreement and that it would only take a slightly improved offer for his client to agree "
               "terms.";
    case contract_progress_agent_scornful_7:
        return "\n\n<%person#1-surname>{s} agent has announced that his client is confident a suitable "
               "outcome can be reached from the next round of contract talks.";
    case contract_progress_agent_scornful_8:
        return "\n\n<%person#1-surname>{s} agent has declared that his client is becoming increasingly "
               "sceptical about the outcome of the negotiations but will reluctantly proceed with further "
               "talks.";
    case contract_progress_agent_scornful_9:
        return "\n\n<%person#1-surname>{s} agent has indicated that his client wants an agreement in the "
               "next round of talks otherwise he is quite prepared to call off negotiations.";
    // "Other" takes any number without a row of its own and says only that talks continue. It
    // makes no claim about how close an agreement is, so it remains true whatever the state of the
    // talks.
    case contract_progress_agent_scornful_other:
        return "\n\n<%person#1-surname>{s} agent has indicated that his client is prepared to proceed with "
               "further negotiations.";
    // Speaks of "his client" and names person 1 again, so it stands on its own grammatically. Used
    // behind a refusal without an agent, it would bring one in without warning; the manner should
    // match the refusal in front.
    case contract_progress_agent_5:
        return "\n\n<%person#1-surname>{s} agent has stated that his client will proceed with further "
               "negotiations, insisting that a significantly improved offer would be needed if terms were to "
               "be agreed.";
    case contract_progress_agent_6:
        return "\n\n<%person#1-surname>{s} agent has indicated that his client believes an agreement is not "
               "too far off and that it would only take a slighlty improved offer to tempt the player.";
    case contract_progress_agent_7:
        return "\n\n<%person#1-surname>{s} agent has indicated that his client hopes a deal can be agreed "
               "soon and is willing to continue with further negotiations.";
    case contract_progress_agent_8:
        return "\n\n<%person#1-surname>{s} agent has said that his client is getting concerned by the lack "
               "of any real progress being made during talks.\n\nHowever, he is prepared to continue with "
               "negotiations for the time being.";
    case contract_progress_agent_9:
        return "\n\n<%person#1-surname>{s} agent has announced that his client is losing patience with the "
               "protracted progress being made during talks.\n\nThe player will proceed with further talks "
               "but his tolerance is fast running out.";
    case contract_progress_agent_other:
        return "\n\n<%person#1-surname>{s} agent has indicated that his client would be happy to proceed "
               "with further negotiations.";
    // These have no slots and begin with "He", so they depend on a sentence in front that has
    // already named the player.
    case contract_progress_restrained_5:
        return "\n\nHe is happy to proceed with further negotiations but feels that an agreement is still "
               "some way off.";
    case contract_progress_restrained_6:
        return "\n\nHe is happy to proceed with further negotiations and feels that an agreement could be "
               "reached soon.";
    case contract_progress_restrained_7:
        return "\n\nHe is happy to proceed with further negotiations and hopes a suitable agreement for both "
               "parties can be reached soon.";
    case contract_progress_restrained_8:
        return "\n\nHe is happy to proceed with further negotiations but is concerned about the amount of "
               "progress being made.";
    case contract_progress_restrained_9:
        return "\n\nHe is getting slightly frustrated with the progress being made but will continue with "
               "negotiations in the hope that an agreement may be reached.";
    case contract_progress_restrained_other:
        return "\n\nHe is happy to proceed with further negotiations.";
    // Most of this manner turns on "however", because it follows a harsh dismissal and has to
    // soften it. Placed behind a neutral sentence, the contrast would have nothing to refer to.
    case contract_progress_dismissive_5:
        return "\n\nHe has however indicated that he is prepared to proceed with further negotiations "
               "providing the next offer is a considerable improvement on the last one.";
    case contract_progress_dismissive_6:
        return "\n\nHe has indicated however that he believes an agreement is possible and is prepared to "
               "proceed with further negotiations.";
    case contract_progress_dismissive_7:
        return "\n\nHowever, he is willing to continue with further negotiations in order to reach a swift "
               "and satisfactory conclusion to the talks.";
    case contract_progress_dismissive_8:
        return "\n\nHowever, he is prepared to continue with further negotiations but is not overly "
               "optimistic that an agreement will be reached unless significant progress is made in the next "
               "round of talks.";
    case contract_progress_dismissive_9:
        return "\n\nHe is starting to question whether an agreement will be reached but has reluctantly "
               "agreed to another round of talks.";
    case contract_progress_dismissive_other:
        return "\n\nHe has however indicated that he is prepared to proceed with further negotiations.";
    // The ending for the neutral manner. Like the restrained and dismissive endings it needs no
    // values, so filling the refusal is enough for both parts.
    case contract_progress_plain_5:
        return "\n\nHe feels that the last offer was some way short of being acceptable but would still like "
               "to proceed with further negotiations.";
    case contract_progress_plain_6:
        return "\n\nHe feels that an agreement is probable and would like to proceed with further "
               "negotiations.";
    case contract_progress_plain_7:
        return "\n\nHe would like to proceed with further negotiations and hopes terms can be agreed soon.";
    case contract_progress_plain_8:
        return "\n\nHe would like to proceed with further negotiations but is concerned by the recent "
               "progress of the talks.";
    case contract_progress_plain_9:
        return "\n\nHe is concerned about the length of time these negotiations have been going on for and "
               "hopes that a deal can be reached during the next round of talks.";
    case contract_progress_plain_other:
        return "\n\nHe would however like to proceed with further negotiations.";
    // Later events in the talks, told with club 2 as the buyer, as in the refusal sentences. "A
    // new contract" presupposes an earlier offer, while the next row is right for a first one.
    case contract_new_offer_made:
        return "\n\n<%team#2-short> have offered a new contract.";
    case contract_offer_made:
        return "\n\n<%team#2-short> have offered a contract.";
    case contract_player_rejected:
        return "\n\n<%person#1-surname> has rejected the contract offer.";
    // Ends the talks from the buyer's side. It contradicts the endings that promise further
    // negotiations, so the two should not be added to the same text.
    case contract_talks_cancelled:
        return "\n\n<%team#2-short> have cancelled contract negotiations with <%person#1-surname>.";
    // In these headlines club 1 is the club the player rejects or joins. In the sentences that
    // follow, club 1 is the seller and club 2 the buyer, so headline and body need different
    // values: for a move from A to B, the headline takes B in slot 1 and the body takes A in slot
    // 1 and B in slot 2.
    case decision_rejects_loan_headline:
        return "<%person#1-surname> rejects loan offer from <%team#1-short>";
    case decision_snubs_headline:
        return "<%person#1-surname> snubs <%team#1-short>";
    case decision_rejects_headline:
        return "<%person#1-surname> rejects <%team#1-short>";
    // The accepting headlines use the same slots as the rejecting ones, so the decision only
    // changes the row. The loan has its own wording because "set for" alone would read as a
    // permanent move.
    case decision_loan_deal_headline:
        return "<%person#1-surname> set for <%team#1-short> loan deal";
    case decision_set_for_headline:
        return "<%person#1-surname> set for <%team#1-short>";
    case decision_accepts_headline:
        return "<%person#1-surname> accepts <%team#1-short> offer";
    // The "free" rows name no selling club and leave slot 1 empty. String 1 follows "that" and
    // nothing comes after it, so it must begin in lower case and bring its own full stop, unlike
    // the demands in the refusal rows, where the template adds the stop.
    case decision_free_star_dismissive_reason:
        return "<%person#1> is happy to have agreed terms with <%team#2-short - buying team>.\n\nHe divulged "
               "that <%string#1>";
    case decision_free_star_restrained_reason:
        return "<%person#1> is extremely happy to have agreed terms with <%team#2-short - buying "
               "team>.\n\nHe revealed that <%string#1>";
    case decision_free_star_reason:
        return "<%person#1> is over the moon after agreeing terms with <%team#2-short - buying team>.\n\nHe "
               "mentioned that <%string#1>";
    // Without "star" there is a restrained and a default wording but no dismissive one for a
    // player without a club, so a dismissive player who is not a star has to take one of these
    // two.
    case decision_free_restrained_reason:
        return "<%person#1> successfully negotiated terms with <%team#2-short - buying team>.\n\nHe revealed "
               "that <%string#1>";
    case decision_free_reason:
        return "<%person#1> has agreed terms with <%team#2-short - buying team>.\n\nHe revealed that "
               "<%string#1>";
    // The same choices without a reason. They are to be used when the reason is empty, since the
    // rows above would otherwise break off after "that".
    case decision_free_star_dismissive:
        return "<%person#1> is pleased to have agreed terms with <%team#2-short - buying team>.";
    case decision_free_star_restrained:
        return "<%person#1> is very pleased to have agreed terms with <%team#2-short - buying team>.";
    case decision_free_star:
        return "<%person#1> is delighted to have agreed terms with <%team#2-short - buying team>.";
    case decision_free_restrained:
        return "<%person#1> has successfully negotiated terms with <%team#2-short - buying team>.";
    case decision_free:
        return "<%person#1> has agreed terms with <%team#2-short - buying team>.";
    // A loan has one sentence for agreement, with no reason and no manner, so neither needs to be
    // worked out for it.
    case decision_loan_agreed:
        return "<%team#1-short - selling team>{s} <%person#1> has agreed to join <%team#2-short - buying "
               "team> on loan.";
    // With a selling club named, both groups, star and not, have all three manners. As above,
    // string 1 has to supply its own full stop.
    case decision_star_dismissive_reason:
        return "<%team#1-short - selling team>{s} <%person#1> is pleased to have agreed terms with "
               "<%team#2-short - buying team>.\n\nHe admitted that <%string#1>";
    case decision_star_restrained_reason:
        return "<%team#1-short - selling team>{s} <%person#1> is ecstatic to have agreed terms with "
               "<%team#2-short - buying team>.\n\nHe said that <%string#1>";
    case decision_star_reason:
        return "<%team#1-short - selling team>{s} <%person#1> is extremely happy to have agreed terms with "
               "<%team#2-short - buying team>.\n\nHe revealed that <%string#1>";
    // The wording for a player who is not a star stays factual: he "has agreed terms" in all three
    // manners, and only the verb that introduces the reason changes.
    case decision_dismissive_reason:
        return "<%team#1-short - selling team>{s} <%person#1> has agreed terms with <%team#2-short - buying "
               "team>.\n\nHe revealed that <%string#1>";
    case decision_restrained_reason:
        return "<%team#1-short - selling team>{s} <%person#1> has agreed terms with <%team#2-short - buying "
               "team>.\n\nHe made it known that <%string#1>";
    case decision_reason:
        return "<%team#1-short - selling team>{s} <%person#1> has agreed terms with <%team#2-short - buying "
               "team>.\n\nHe said that <%string#1>";
    // The same six choices without a reason. They keep the selling club as a possessive, so club 1
    // must be filled.
    case decision_star_dismissive:
        return "<%team#1-short - selling team>{s} <%person#1> is said to be pleased at having agreed terms "
               "with <%team#2-short - buying team>.";
    case decision_star_restrained:
        return "<%team#1-short - selling team>{s} <%person#1> is delighted to have successfully negotiated "
               "terms with <%team#2-short - buying team>.";
    case decision_star:
        return "<%team#1-short - selling team>{s} <%person#1> is said to be very happy at having agreed "
               "terms with <%team#2-short - buying team>.";
    case decision_dismissive:
        return "<%team#1-short - selling team>{s} <%person#1> is satisfied to have successfully negotiated "
               "terms with <%team#2-short - buying team>.";
    case decision_restrained:
        return "<%team#1-short - selling team>{s} <%person#1> has agreed terms with <%team#2-short - buying "
               "team>.";
    case decision_agreed:
        return "<%team#1-short - selling team>{s} <%person#1> has agreed a deal with <%team#2-short - buying "
               "team>.";
    // A refusal that leaves the door open. String 1 stands between fixed text on both sides and
    // the template adds the full stop, so it must be a bare fragment following "He", such as
    // "wants a longer contract".
    case decision_negotiable_demands:
        return "<%team#1-short - selling team>{s} <%person#1> has rejected the contract offer from "
               "<%team#2-short - buying team>.\n\nHe <%string#1 - reasons to stay>.\n\nHowever, he is "
               "willing to negotiate terms.";
    // The same refusal for a player without a selling club. Only the opening possessive is
    // dropped; the rules for string 1 do not change.
    case decision_free_negotiable_demands:
        return "<%person#1> has rejected the contract offer from <%team#2-short - buying team>.\n\nHe "
               "<%string#1 - reasons to stay>.\n\nHowever, he is willing to negotiate terms.";
    // Has no demands and always names the selling club. A player without a club who gives no
    // demands therefore has no row in this group.
    case decision_negotiable:
        return "<%team#1-short - selling team>{s} <%person#1> has rejected the contract offer from "
               "<%team#2-short - buying team>.\n\nHowever, he is willing to negotiate terms.";
    // Two strengths of refusing a loan. Both name the selling and the buying club, as a loan needs
    // a club to be lent from.
    case decision_loan_no_intention:
        return "<%team#1-short - selling team>{s} <%person#1> has no intention of going on loan to "
               "<%team#2-short - buying team>.";
    case decision_loan_rejected:
        return "<%team#1-short - selling team>{s} <%person#1> has rejected the loan offer from "
               "<%team#2-short - buying team>.";
    // Covers a player who was to be part of an exchange. Club 1 is selling him but is also the
    // bidder for person 4, the main target, which is why "offer for" belongs to club 1. His
    // refusal takes him out of that bid, and cash 1 is the new, higher fee, not the increase.
    // Person 4 must be filled although slots 2 and 3 are not used.
    case decision_removed_from_offer:
        return "<%team#1-short - selling team>{s} <%person#1> has rejected the contract offer from "
               "<%team#2-short - buying team>.\n\nHe is removed from <%team#1-short>{s} offer for <%person#4 "
               "- main player> with the transfer fee being increased to <%cash#1-long-roundlarge>.";
    // Rows under "end" close the talks for good and never promise another round. Four manners have
    // endings 1, 2, 3, 4 and 10; the plain manner lacks 1 and has "other" instead. In each manner
    // 3 and 4 speak of talks that went on and were broken off, so they fit only where there was
    // more than one round.
    case decision_end_agent_scornful_1:
        return "<%person#1>{s} agent has said that although the offer wasn't insulting, his client is worth "
               "a lot more than the money offerred by <%team#2-short - buying team>.";
    case decision_end_agent_scornful_2:
        return "<%person#1>{s} agent has claimed that the offer from <%team#2-short - buying team> was so "
               "bad, he didn't even tell his client about it.";
    case decision_end_agent_scornful_3:
        return "The agent of <%person#1> thinks that the constant penny pinching during negotiations is not "
               "a problem that will be solved and therefore, under instruction from his client, has broken "
               "off communications with <%team#2-short - buying team>.";
    case decision_end_agent_scornful_4:
        return "<%person#1>{s} agent has decided that after protracted negotiations, <%team#2-short - buying "
               "team> are not going to agree terms with his client and has therefore broken off "
               "negotiations.";
    case decision_end_agent_scornful_10:
        return "<%person#1>{s} agent feels <%team#2-short - buying team> have been wasting his client's time "
               "and would be wary about dealing with them in the future.";
    // Speaks to the reader as "you", though the buyer is still named as club 2. It reads properly
    // only for somebody on the buying side; the other agent endings report to anyone.
    case decision_end_agent_1:
        return "The agent of <%person#1> has told you that his client is not happy with the offer from "
               "<%team#2-short - buying team> and does not want to take negotiations further.";
    case decision_end_agent_2:
        return "<%person#1>{s} agent claims that there is no way that his client would consider joining "
               "<%team#2-short - buying team> for that kind of deal.";
    case decision_end_agent_3:
        return "The agent of <%person#1> is disappointed with the progress made in negotiations and has "
               "revealed that his client has decided to break off discussions with <%team#2-short - buying "
               "team>";
    case decision_end_agent_4:
        return "<%person#1>{s} agent has decided that after protracted negotiations, <%team#2-short - buying "
               "team> are never going to agree terms with his client.\n\nNegotiations have been terminated "
               "with immediate effect.";
    case decision_end_agent_10:
        return "<%person#1>{s} agent has revealed that his client is highly disappointed with the outcome of "
               "negotiations, firmly placing the blame at <%team#2-short - buying team>{s} failure to meet "
               "his client's contract demands.";
    // The player gives his own reason in measured words. The surname begins a second paragraph, so
    // person 1 is printed in two forms from one slot.
    case decision_end_restrained_1:
        return "<%person#1> has rejected the contract offer from <%team#2-short - buying "
               "team>.\n\n<%person#1-surname> claimed that the offer wasn't what he was looking for.";
    case decision_end_restrained_2:
        return "<%person#1> has rejected the contract offer from <%team#2-short - buying "
               "team>.\n\n<%person#1-surname> stated that the offer simply wasn't acceptable.";
    case decision_end_restrained_3:
        return "<%person#1> has called off contract talks with <%team#2-short - buying team> following his "
               "latest rejection of their offer.\n\n<%person#1-surname> blamed a lack of progress for the "
               "breakdown in talks.";
    case decision_end_restrained_4:
        return "<%person#1> has called off contract talks with <%team#2-short - buying team>.\n\nHe stated "
               "that after several rounds of talks no deal could be reached.";
    // Mentions his current club without naming it, so it presumes that the player has one.
    case decision_end_restrained_10:
        return "<%person#1> is disappointed that an agreement with <%team#2-short - buying team> failed to "
               "materialise.\n\nIt is now his intention to concentrate on giving his best for his current "
               "club.";
    // The scornful counterpart of the restrained endings. Several also use the nickname of club 2,
    // so that slot has to hold a club for which both the short name and the nickname can be
    // printed.
    case decision_end_dismissive_1:
        return "<%person#1> has dismissed <%team#2-short - buying team>{s} contract offer as a joke, stating "
               "that it would take a considerably larger offer than the last one to secure his services.";
    case decision_end_dismissive_2:
        return "<%person#1> has slammed <%team#2-short - buying team>{s} contract offer as insulting and "
               "doesn't believe <%team#2-nickname - buying team> were ever seriously interested in securing "
               "his services.";
    case decision_end_dismissive_3:
        return "<%person#1> has called off contract talks with <%team#2-short - buying team> following his "
               "rejection of their latest offer.\n\n<%person#1-surname> claimed that <%team#2-nickname> were "
               "not prepared to pay the going rate for his services.";
    case decision_end_dismissive_4:
        return "<%person#1> has finally called off contract talks after <%team#2-short - buying team>{s} "
               "latest contract offer was still not acceptable.\n\n<%person#1-surname> claimed that "
               "<%team#2-nickname> didn't have the ambition to wrap the deal up quickly.";
    case decision_end_dismissive_10:
        return "<%person#1> has slammed <%team#2-short - buying team> after talks finally broke down between "
               "the two sides.\n\nHe described their attitiude throughout the negotiations as unambitious.";
    // The plain manner starts at 2. An ending of 1 has no text here and has to go to
    // decision_end_plain_other, which says only that the offer is rejected.
    case decision_end_plain_2:
        return "<%person#1> has reacted angrily to the contract offer from <%team#2-short - buying team>, "
               "protesting that it wasn't worth the paper it was written on.";
    case decision_end_plain_3:
        return "<%person#1> has finally lost patience with <%team#2-short - buying team> after he rejected "
               "their latest contract offer.\n\n<%person#1-surname> has called off negotiations after "
               "claiming that there wasn't enough progress being made.";
    case decision_end_plain_4:
        return "<%person#1> has called off the long running contract negotiations with <%team#2-short - "
               "buying team>.\n\nThis follows the failure of both parties to agree terms.";
    case decision_end_plain_10:
        return "<%person#1> has decided that there wasn't much point in carrying on negotiations with "
               "<%team#2-short - buying team>.\n\nHe described the chance of agreeing terms with them as "
               "extremely slim.";
    // The catch-all ending. It gives no reason and does not mention earlier talks, so it stays
    // true for a first offer as well as a long negotiation.
    case decision_end_plain_other:
        return "<%person#1> has decided to reject <%team#2-short>{s} contract offer.";
    // Final refusals with demands, in which string 1 again needs no full stop of its own. Of these
    // four only decision_rejected_reason names the selling club, so it is the one that needs slot
    // 1.
    case decision_insulting_agent_scornful:
        return "<%person#1>{s} agent has stated that his client has dismissed <%team#2-short - buying "
               "team>{s} contract offer as insulting.\n\nHe <%string#1 - reasons to stay>.";
    case decision_snubbed_agent:
        return "<%person#1>{s} agent has indicated that his client has snubbed the contract offer from "
               "<%team#2-short - buying team>.\n\nHe <%string#1 - reasons to stay>.";
    case decision_insulting_dismissive:
        return "<%person#1> has dismissed <%team#2-short - buying team>{s} contract offer as "
               "insulting.\n\nHe <%string#1 - reasons to stay>.";
    case decision_rejected_reason:
        return "<%team#1-short - selling team>{s} <%person#1> has rejected the contract offer from "
               "<%team#2-short - buying team>.\n\nHe <%string#1 - reasons to stay>.";
    // The same four manners without demands, for an empty string 1. Only the last of them uses the
    // selling club.
    case decision_insulting_agent_scornful_plain:
        return "<%person#1>{s} agent has announced that his client has dismissed <%team#2-short - buying "
               "team>{s} contract offer as unacceptable and insulting.";
    case decision_rejected_agent:
        return "<%person#1>{s} agent has indicated that his client has rejected the contract offer from "
               "<%team#2-short - buying team>.";
    case decision_disrespectful_dismissive:
        return "<%person#1> has dismissed <%team#2-short - buying team>{s} contract offer as unacceptable "
               "and disrespectful.";
    case decision_rejected:
        return "<%team#1-short - selling team>{s} <%person#1> has rejected the contract offer from "
               "<%team#2-short - buying team>.";
    // The clubs turned down start at slot 3, because 1 and 2 are taken by the seller and the buyer
    // in the sentence in front. Body and addition can therefore be filled from one set of values.
    case decision_rejected_one:
        return "\n\nHe rejected the offer from <%team#3-short>.";
    case decision_rejected_two:
        return "\n\nHe rejected offers from <%team#3-short> and <%team#4-short>.";
    case decision_rejected_three:
        return "\n\nHe rejected offers from <%team#3-short>, <%team#4-short> and <%team#5-short>.";
    // Number 1 is the total, including the three clubs that are named. With five rejected offers
    // it is 5, not 2, as the sentence says "including". Up to three clubs the rows above name them
    // all.
    case decision_rejected_many:
        return "\n\nHe rejected offers from <%number#1> other clubs including <%team#3-short>, "
               "<%team#4-short> and <%team#5-short>.";
    // Reasons of the holding club are fragments without a capital or a full stop, made to follow
    // "They" in the rows with reasons. The verbs are plural to match: "They see him as a valuable
    // member of their squad."
    case rejected_reason_indispensable:
        return "see him as an indispensible member of their squad";
    case rejected_reason_valuable:
        return "see him as a valuable member of their squad";
    case rejected_reason_recent:
        return "have only recently purchased him";
    case rejected_reason_rival:
        return "do not want to sell him to a rival club";
    // The only reason with a slot. Competition 1 has to be filled while the fragment is being
    // built, before the result goes into the rejection as plain text.
    case rejected_reason_league:
        return "do not want to sell him to another <%comp#1-short> club";
    case rejected_reason_future:
        return "regard him as an important player for the future";
    // Joins two finished fragments, and the result becomes string 1 of the rejection. "have only
    // recently purchased him" and "do not want to sell him to a rival club" come out as one clause
    // after a single "They". One reason needs no joining and can be used as it is.
    case rejected_reasons_two:
        return "<%string#1 - Reason 1> and <%string#2 - Reason 2>";
    // Through the whole rejection and withdrawal family club 1 holds the player and club 2 made
    // the offer, whichever of them acts. Rows ending in "the" and "a" differ only in the article:
    // "the" treats the offer as known to the reader, "a" reports it as news.
    case rejected_px_value_the:
        return "<%team#1-short> have rejected the <%cash#1-long-roundlarge> part exchange offer from "
               "<%team#2-short> for <%person#1>.";
    case rejected_px_value_a:
        return "<%team#1-short> have rejected a <%cash#1-long-roundlarge> part exchange offer from "
               "<%team#2-short> for <%person#1>.";
    // The form without a value, for a part exchange whose worth is not shown. Choosing it avoids
    // printing an empty or zero amount.
    case rejected_px_the:
        return "<%team#1-short> have rejected the part exchange offer from <%team#2-short> for <%person#1>.";
    case rejected_px_a:
        return "<%team#1-short> have rejected a part exchange offer from <%team#2-short> for <%person#1>.";
    // A refused delay also ends the transfer, and the template says so itself, so no further
    // sentence about the cancellation should be added. It has one form, without a choice of
    // article or value.
    case rejected_px_delay:
        return "<%team#1-short> have rejected the offer of a delay from <%team#2-short> for the part "
               "exchange transfer of <%person#1>.\n\nThe transfer has now been cancelled.";
    // A harsher refusal that gives "totally unacceptable" as its only ground, so it has no place
    // for reasons. Like the milder rows it comes with and without a value and in both articles.
    case rejected_px_dismissed_value_the:
        return "<%team#1-short> have dismissed the <%cash#1-long-roundlarge> part exchange offer from "
               "<%team#2-short> for <%person#1> as totally unacceptable.";
    case rejected_px_dismissed_value_a:
        return "<%team#1-short> have dismissed a <%cash#1-long-roundlarge> part exchange offer from "
               "<%team#2-short> for <%person#1> as totally unacceptable.";
    case rejected_px_dismissed_the:
        return "<%team#1-short> have dismissed the part exchange offer from <%team#2-short> for <%person#1> "
               "as totally unacceptable.";
    case rejected_px_dismissed_a:
        return "<%team#1-short> have dismissed a part exchange offer from <%team#2-short> for <%person#1> "
               "as totally unacceptable.";
    // Ends in "They", string 1 and a full stop. With no reasons the result would read "They .", so
    // these rows are only for a text that is not empty; otherwise the plain rejection has to be
    // taken.
    case rejected_px_reasons_value_the:
        return "<%team#1-short> have rejected the <%cash#1-long-roundlarge> part exchange offer from "
               "<%team#2-short> for <%person#1>.\n\nThey <%string#1 - Reasons for rejection>.";
    case rejected_px_reasons_value_a:
        return "<%team#1-short> have rejected a <%cash#1-long-roundlarge> part exchange offer from "
               "<%team#2-short> for <%person#1>.\n\nThey <%string#1 - Reasons for rejection>.";
    case rejected_px_reasons_the:
        return "<%team#1-short> have rejected the part exchange offer from <%team#2-short> for "
               "<%person#1>.\n\nThey <%string#1 - Reasons for rejection>.";
    case rejected_px_reasons_a:
        return "<%team#1-short> have rejected a part exchange offer from <%team#2-short> for "
               "<%person#1>.\n\nThey <%string#1 - Reasons for rejection>.";
    // In rows marked "league" competition 1 decides in place of the holding club, and the player's
    // club does not appear. The article "The" is part of the template because the short name of a
    // competition is used with it. Taking such a row without a competition would leave the
    // sentence without a subject.
    case rejected_league_loan_the:
        return "The <%comp#1-short> have rejected the loan offer from <%team#2-short> for <%person#1>.";
    case rejected_league_loan_a:
        return "The <%comp#1-short> have rejected a loan offer from <%team#2-short> for <%person#1>.";
    case rejected_loan_the:
        return "<%team#1-short> have rejected the loan offer from <%team#2-short> for <%person#1>.";
    case rejected_loan_a:
        return "<%team#1-short> have rejected a loan offer from <%team#2-short> for <%person#1>.";
    // First option rejections always print cash 1, so an option without an amount has to use the
    // general wording further down.
    case rejected_league_option_the:
        return "The <%comp#1-short> have rejected the <%cash#1-long-roundlarge> proposal from "
               "<%team#2-short> for <%person#1>.";
    case rejected_league_option_a:
        return "The <%comp#1-short> have rejected a <%cash#1-long-roundlarge> first option proposal from "
               "<%team#2-short> for <%person#1>.";
    case rejected_option_the:
        return "<%team#1-short> have rejected the <%cash#1-long-roundlarge> first option proposal from "
               "<%team#2-short> for <%person#1>.";
    case rejected_option_a:
        return "<%team#1-short> have rejected a <%cash#1-long-roundlarge> first option proposal from "
               "<%team#2-short> for <%person#1>.";
    // The ordinary money offer: league or club, "the" or "a", with the value shown. The rows
    // without a value follow after the enquiries.
    case rejected_league_value_the:
        return "The <%comp#1-short> have rejected the <%cash#1-long-roundlarge> offer from <%team#2-short> "
               "for <%person#1>.";
    case rejected_league_value_a:
        return "The <%comp#1-short> have rejected a <%cash#1-long-roundlarge> offer from <%team#2-short> "
               "for <%person#1>.";
    case rejected_value_the:
        return "<%team#1-short> have rejected the <%cash#1-long-roundlarge> offer from <%team#2-short> for "
               "<%person#1>.";
    case rejected_value_a:
        return "<%team#1-short> have rejected a <%cash#1-long-roundlarge> offer from <%team#2-short> for "
               "<%person#1>.";
    // The direct rows say "you" or "your" in place of club 2, so they are right only for the side
    // that made the enquiry. The other form names that club and can be read by anyone.
    case rejected_league_enquiry_direct:
        return "The <%comp#1-short> have dismissed your enquiry about <%person#1>.";
    case rejected_league_enquiry:
        return "The <%comp#1-short> have dismissed an enquiry from <%team#2-short> regarding <%person#1>.";
    // The direct answer also says more than the report does: that the player is not for sale at
    // any price. The two are not simply the same sentence with another subject.
    case rejected_enquiry_direct:
        return "<%team#1-short> have informed you that <%person#1> is not for sale at any price.";
    case rejected_enquiry:
        return "<%team#1-short> have dismissed an enquiry from <%team#2-short> about the availability of "
               "<%person#1>.";
    // The general rejection, without kind, value or reason. It needs the fewest slots of the
    // family and so fits where none of the more exact rows does.
    case rejected_league_the:
        return "The <%comp#1-short> have rejected the offer from <%team#2-short> for <%person#1>.";
    case rejected_league_a:
        return "The <%comp#1-short> have rejected a offer from <%team#2-short> for <%person#1>.";
    case rejected_the:
        return "<%team#1-short> have rejected the offer from <%team#2-short> for <%person#1>.";
    case rejected_an:
        return "<%team#1-short> have rejected an offer from <%team#2-short> for <%person#1>.";
    // The delay was asked for by club 2 and refused by the competition, the club or the player
    // himself. Each form includes the cancellation, so the reader learns the result from one text.
    case rejected_league_delay:
        return "The <%comp#1-short> have rejected the offer of a delay from <%team#2-short> for the "
               "transfer of <%person#1>.\n\nThe transfer has now been cancelled.";
    case rejected_delay:
        return "<%team#1-short> have rejected the offer of a delay from <%team#2-short> for the transfer of "
               "<%person#1>.\n\nThe transfer has now been cancelled.";
    // The player refuses in person, so no holding club appears. This suits a player without a
    // club, for whom nobody else could answer.
    case rejected_person_delay:
        return "<%person#1> has rejected the offer of a delay from <%team#2-short>.\n\nThe transfer has now "
               "been cancelled.";
    // The dismissal in eight forms: league or club, with or without the value, and two articles.
    // The three choices are independent, so a new form in one direction means adding rows for the
    // others too.
    case rejected_league_dismissed_value_the:
        return "The <%comp#1-short> have dismissed the <%cash#1-long-roundlarge> offer from <%team#2-short> "
               "for <%person#1> as totally unacceptable.";
    case rejected_league_dismissed_value_a:
        return "The <%comp#1-short> have dismissed a <%cash#1-long-roundlarge> offer from <%team#2-short> "
               "for <%person#1> as totally unacceptable.";
    case rejected_dismissed_value_the:
        return "<%team#1-short> have dismissed the <%cash#1-long-roundlarge> offer from <%team#2-short> for "
               "<%person#1> as totally unacceptable.";
    case rejected_dismissed_value_a:
        return "<%team#1-short> have dismissed a <%cash#1-long-roundlarge> offer from <%team#2-short> for "
               "<%person#1> as totally unacceptable.";
    case rejected_league_dismissed_the:
        return "The <%comp#1-short> have dismissed the offer from <%team#2-short> for <%person#1> as "
               "totally unacceptable.";
    case rejected_league_dismissed_an:
        return "The <%comp#1-short> have dismissed an offer from <%team#2-short> for <%person#1> as totally "
               "unacceptable.";
    case rejected_dismissed_the:
        return "<%team#1-short> have dismissed the offer from <%team#2-short> for <%person#1> as totally "
               "unacceptable.";
    case rejected_dismissed_an:
        return "<%team#1-short> have dismissed an offer from <%team#2-short> for <%person#1> as totally "
               "unacceptable.";
    // The same eight forms, with the reasons added. The reasons stand in a paragraph of their own
    // inside the template, so string 1 should not begin with a line break.
    case rejected_league_reasons_value_the:
        return "The <%comp#1-short> have rejected the <%cash#1-long-roundlarge> offer from <%team#2-short> "
               "for <%person#1>.\n\nThey <%string#1 - Reasons for rejection>.";
    case rejected_league_reasons_value_a:
        return "The <%comp#1-short> have rejected a <%cash#1-long-roundlarge> offer from <%team#2-short> "
               "for <%person#1>.\n\nThey <%string#1 - Reasons for rejection>.";
    case rejected_reasons_value_the:
        return "<%team#1-short> have rejected the <%cash#1-long-roundlarge> offer from <%team#2-short> for "
               "<%person#1>.\n\nThey <%string#1 - Reasons for rejection>.";
    case rejected_reasons_value_a:
        return "<%team#1-short> have rejected a <%cash#1-long-roundlarge> offer from <%team#2-short> for "
               "<%person#1>.\n\nThey <%string#1 - Reasons for rejection>.";
    // With the amount left out, the reasons keep the same slot, so dropping the value does not
    // affect how they are prepared.
    case rejected_league_reasons_the:
        return "The <%comp#1-short> have rejected the offer from <%team#2-short> for <%person#1>.\n\nThey "
               "<%string#1 - Reasons for rejection>.";
    case rejected_league_reasons_an:
        return "The <%comp#1-short> have rejected an offer from <%team#2-short> for <%person#1>.\n\nThey "
               "<%string#1 - Reasons for rejection>.";
    case rejected_reasons_the:
        return "<%team#1-short> have rejected the offer from <%team#2-short> for <%person#1>.\n\nThey "
               "<%string#1 - Reasons for rejection>.";
    case rejected_reasons_an:
        return "<%team#1-short> have rejected an offer from <%team#2-short> for <%person#1>.\n\nThey "
               "<%string#1 - Reasons for rejection>.";
    // From here club 2, the bidder, is the one acting, but it keeps slot 2. The values filled for
    // a rejection therefore work for a withdrawal as well.
    case withdrawn_px:
        return "<%team#2-short> have withdrawn their part exchange offer for <%team#1-short>{s} <%person#1>.";
    case withdrawn_px_afford:
        return "<%team#2-short> have withdrawn their part exchange offer for <%team#1-short>{s} <%person#1> "
               "as they cannot afford the transfer fee.";
    // The mirror image of rejected_px_delay: club 1 asked for the delay and club 2 refused. Mixing
    // up the two rows would blame the wrong club with no other sign of an error.
    case withdrawn_px_delay:
        return "<%team#2-short> have rejected the offer of a delay from <%team#1-short> for the part "
               "exchange transfer of <%person#1>.\n\nThe transfer has now been cancelled.";
    // This and the next row are answers to the holding club about a player, one keeping the
    // interest open and one denying it. withdrawn_enquiry is different: there club 2 drops an
    // enquiry of its own.
    case withdrawn_enquiry_interested:
        return "<%team#2-short> have informed <%team#1-short> that although they are interested in "
               "<%person#1>, they do not want to consider a transfer at this time.";
    case withdrawn_enquiry_not_interested:
        return "<%team#2-short> have informed <%team#1-short> that they are not interested in <%person#1>.";
    case withdrawn_enquiry:
        return "<%team#2-short> have revealed that they will not be following up their enquiry about "
               "<%team#1-short>{s} <%person#1>.";
    // The general withdrawal. The row below drops the holding club and is the only withdrawal
    // sentence that works without club 1; the ones giving a ground all show it as a possessive.
    case withdrawn_from_team:
        return "<%team#2-short> have withdrawn their offer for <%team#1-short>{s} <%person#1>.";
    case withdrawn:
        return "<%team#2-short> have withdrawn their offer for <%person#1>.";
    // The sentence names its ground itself, so nothing has to be added. Terms with the player and
    // the transfer fee have separate rows because the first concerns person 1 and the second only
    // the money of club 2.
    case withdrawn_terms:
        return "<%team#2-short> have withdrawn their offer for <%team#1-short>{s} <%person#1> as they "
               "cannot agree personal terms with the player.";
    case withdrawn_afford:
        return "<%team#2-short> have withdrawn their offer for <%team#1-short>{s} <%person#1> as they "
               "cannot afford the transfer fee.";
    // The counterpart of rejected_delay, with club 1 asking and club 2 refusing. The transfer is
    // again declared cancelled within the template.
    case withdrawn_delay:
        return "<%team#2-short> have rejected the offer of a delay from <%team#1-short> for the transfer of "
               "<%person#1>.\n\nThe transfer has now been cancelled.";
    case withdrawn_no_follow_up:
        return "<%team#2-short> do not want to follow up their interest in <%team#1-short>{s} <%person#1>.";
    // Headlines for a rejection. Two of them print the nickname of club 1, so they need a holding
    // club; the cancelled, loan and bid headlines use only the player's surname and also work when
    // a competition or the player decides.
    case rejected_cancelled_headline:
        return "<%person#1-surname> transfer cancelled";
    case rejected_loan_headline:
        return "<%person#1-surname> loan bid rejected";
    case rejected_staying_headline:
        return "<%person#1-surname> staying with <%team#1-nickname_no_the_english_only>";
    case rejected_proposal_headline:
        return "<%team#1-nickname_no_the_english_only> reject <%person#1-surname> proposal";
    case rejected_headline:
        return "<%person#1-surname> bid rejected";
    // Headlines for a withdrawal name club 2 as the one acting, as the sentences do. They do not
    // mention the holding club, so they fit every withdrawal, including the one without club 1.
    case withdrawn_say_no_headline:
        return "<%team#2-short> say no to <%person#1-surname>";
    case withdrawn_offer_headline:
        return "<%team#2-short> withdraw offer for <%person#1-surname>";
    case withdrawn_loan_headline:
        return "<%team#2-short> withdraw loan bid for <%person#1-surname>";
    case withdrawn_bid_headline:
        return "<%team#2-short> withdraw bid for <%person#1-surname>";
    case withdrawn_give_up_headline:
        return "<%team#2-short> give up on <%person#1-surname>";
    case withdrawn_cancel_headline:
        return "<%team#2-short> cancel <%person#1-surname> transfer";
    // Prints the full name where the rejection headlines print the surname. It gives no cause and
    // names no club, so it serves for every reason of cancellation.
    case cancelled_headline:
        return "<%person#1> deal falls through";
    // In a cancelled deal club 1 is the holder, club 2 the bidder and club 3 the one that caused
    // the end. Slot 3 is separate because either of the other two may be that club; it is then
    // filled with the same club a second time. A release needs no slot 3, as it concerns only the
    // player.
    case cancelled_released_from_team:
        return "<%person#1>{s} proposed transfer from <%team#1-short> to <%team#2-short> has collapsed as "
               "he has been released from the club.";
    case cancelled_released:
        return "<%person#1>{s} proposed transfer to <%team#2-short> has collapsed as he has been released "
               "from the club.";
    // A lack of money is told only with the holding club named. There is no shorter form, so club
    // 1 must be present for this reason.
    case cancelled_afford_from_team:
        return "<%person#1>{s} proposed transfer from <%team#1-short> to <%team#2-short> has been cancelled "
               "as <%team#3-short> cannot afford the transfer fee.";
    // Either side may have changed its manager, so club 3 says which. For a move from A to B in
    // which B has a new manager, the slots are A, B and B.
    case cancelled_manager_from_team:
        return "<%person#1>{s} proposed transfer from <%team#1-short> to <%team#2-short> has collapsed as "
               "<%team#3-short> have changed their manager.";
    case cancelled_manager:
        return "<%person#1>{s} proposed transfer to <%team#2-short> has collapsed as <%team#3-short> have "
               "changed their manager.";
    // The change of manager is the only reason with a wording for loans; the others speak of a
    // transfer. A loan cancelled for another reason has to use one of those.
    case cancelled_loan_manager_from_team:
        return "<%person#1>{s} proposed loan from <%team#1-short> to <%team#2-short> has collapsed as "
               "<%team#3-short> have changed their manager.";
    case cancelled_loan_manager:
        return "<%person#1>{s} proposed loan to <%team#2-short> has collapsed as <%team#3-short> have "
               "changed their manager.";
    // The work permit is nobody's decision among the clubs, so no club 3 is named.
    case cancelled_permit_from_team:
        return "<%person#1>{s} proposed transfer from <%team#1-short> to <%team#2-short> has collapsed due "
               "to him not being given a work permit.";
    case cancelled_permit:
        return "<%person#1>{s} proposed transfer to <%team#2-short> has collapsed due to him not being "
               "given a work permit.";
    // The board of club 3 acts here. The three forms depend on its side: "from" when the buyer's
    // board cancels and the seller can be named, the short form when there is no other club to
    // name, and "to" when the seller's board cancels.
    case cancelled_unrealistic_from_team:
        return "The <%team#3-short> board have cancelled the transfer of <%person#1> from <%team#1-short> "
               "because they think the offer is unrealistic.";
    case cancelled_unrealistic:
        return "The <%team#3-short> board have cancelled the transfer of <%person#1> because they think the "
               "offer is unrealistic.";
    // Club 1 is the destination in this form, while in the other cancellation rows it is the club
    // the player would leave. For A selling to B with A's board cancelling, slot 1 takes B and
    // slot 3 takes A. Filling the slots as for the "from" form would send the player to his own
    // club.
    case cancelled_unrealistic_to_team:
        return "The <%team#3-short> board have cancelled the transfer of <%person#1> to <%team#1-short> "
               "because they think the offer is unrealistic.";
    // A squad that is too small has the same three forms as an unrealistic offer, and in the "to"
    // form club 1 is again the destination.
    case cancelled_squad_from_team:
        return "The <%team#3-short> board have cancelled the transfer of <%person#1> from <%team#1-short> "
               "because they think the squad is not large enough.";
    case cancelled_squad:
        return "The <%team#3-short> board have cancelled the transfer of <%person#1> because they think the "
               "squad is not large enough.";
    case cancelled_squad_to_team:
        return "The <%team#3-short> board have cancelled the transfer of <%person#1> to <%team#1-short> "
               "because they think the squad is not large enough.";
    // A failed medical is told only from the side receiving the player, so there is no "to" form.
    // Club 3 is the buyer and club 1 the club he would come from.
    case cancelled_medical_from_team:
        return "The <%team#3-short> board have cancelled the transfer of <%person#1> from <%team#1-short> "
               "after the player failed a medical.";
    case cancelled_medical:
        return "The <%team#3-short> board have cancelled the transfer of <%person#1> after he failed his "
               "medical.";
    // The space at the end is deliberate content: a further sentence explaining the rule can
    // follow directly. cancelled_from_team has the same words without the space and is the one to
    // use when nothing follows.
    case cancelled_rule_from_team:
        return "<%person#1>{s} proposed transfer from <%team#1-short> to <%team#2-short> has been "
               "cancelled. ";
    // A first option is a deal between two clubs, not a move, so the sentence begins with club 2
    // and its proposal. It keeps the trailing space, like the other two rule rows.
    case cancelled_rule_option:
        return "<%team#2-short>{s} proposed first option deal with <%team#1-short>{s} <%person#1> has been "
               "cancelled. ";
    case cancelled_rule:
        return "<%person#1>{s} proposed transfer to <%team#2-short> has been cancelled. ";
    // The fallback for a cancellation whose reason has no sentence of its own. It states only that
    // the deal is off, so it is true for any reason.
    case cancelled_from_team:
        return "<%person#1>{s} proposed transfer from <%team#1-short> to <%team#2-short> has been cancelled.";
    case cancelled:
        return "<%person#1>{s} proposed transfer to <%team#2-short> has been cancelled.";
    case blocked_headline:
        return "<%person#1-surname>{s} transfer cancelled";
    // The cause is the calendar and not a club, so no slot 3 is needed. Club 1 is the player's
    // present club and club 2 the one he was to join; the second form leaves club 1 out.
    case blocked_from_team:
        return "<%person#1>{s} transfer from <%team#1-short> to <%team#2-short> has been cancelled due to "
               "the end of the current transfer window.";
    case blocked:
        return "<%person#1>{s} transfer to <%team#2-short> has been cancelled due to the end of the current "
               "transfer window.";
    // Uses a club slot, not a team slot. The two are numbered separately, so filling team 1 does
    // not provide a value for club 1.
    case awaiting_permit_headline:
        return "<%person#1-surname> transfer delayed due to work permit";
    case awaiting_permit:
        return "<%club#1-short> have applied for a work permit to be granted to <%person#1>. The decision "
               "will be made on <%date#1-long>.";
    // The deadline headlines have no slots at all, and the nation appears only in the body. Each
    // headline has one matching sentence: passed, today, window opened, one week left.
    case deadline_passed_headline:
        return "Transfer deadline";
    case deadline_today_headline:
        return "Transfer deadline today";
    case window_started_headline:
        return "Start of transfer window";
    case deadline_week_headline:
        return "Transfer deadline in one week";
    case deadline_passed:
        return "The transfer deadline for <%nation#1-nationality> clubs has passed.";
    // "Tonight" and "today" in the headline are relative to the reader's date, so the text is only
    // true on the day of the deadline itself.
    case deadline_tonight:
        return "The transfer deadline for <%nation#1-nationality> clubs is tonight.";
    // Also tells the reader that he may buy again, so it is addressed to somebody who was held
    // back by the closed window.
    case window_started:
        return "The transfer window for <%nation#1-nationality> clubs has started.\n\nYou may now buy "
               "players again.";
    case deadline_week:
        return "The transfer deadline for <%nation#1-nationality> clubs is in one week.";
    // The amount is string 1, not a cash slot, so the caller has to turn the money into text
    // first. Club 2 receives and club 1 pays, in the headline as well as the sentence, so one set
    // of values serves both.
    case clause_headline:
        return "<%club#2-short> receive <%string#1 - cash value> from <%person#1-surname> transfer deal";
    case clause_paid:
        return "<%club#1-short> have paid <%club#2-short> <%string#1 - cash value> as part of the "
               "<%person#1> transfer deal.";
    // Says which condition set off the payment. A first game has its own row without a number,
    // because the count row has a fixed plural: 10 gives "10 league games", but 1 would give "1
    // league games". International games and goals are split in the same way.
    case clause_first_league_game:
        return "\n\nThe player has played in his first league game for <%club#1-short>.";
    case clause_league_games:
        return "\n\nThe player has played in <%number#1> league games for <%club#1-short>.";
    case clause_first_international_game:
        return "\n\nThe player has played in his first international game since joining <%club#1-short>.";
    // Counts games "since joining" club 1, so number 1 must not include caps won before the
    // transfer.
    case clause_international_games:
        return "\n\nThe player has played in <%number#1> international games since joining <%club#1-short>.";
    case clause_first_league_goal:
        return "\n\nThe player has scored his first league goal for <%club#1-short>.";
    case clause_league_goals:
        return "\n\nThe player has scored <%number#1> league goals for <%club#1-short>.";
    // The percent sign behind the placeholder is ordinary text, so number 1 is the bare figure: 25
    // gives "25%". A value that already carried a sign would show two.
    case sell_on_headline:
        return "<%club#1-short> get <%number#1 - percentage(e.g.25)>% of <%person#1-surname> transfer fee";
    // Three clubs take part: club 1 is owed the share, club 2 sells the player now and club 3 buys
    // him. Cash 1 is the amount paid to club 1, not the full fee. With a fee of 1,000,000 and a
    // clause of 25, cash 1 is 250,000.
    case sell_on_transfer:
        return "<%club#1-short> have been given <%cash#1-long-roundlarge> because of a <%number#1 - "
               "percentage(e.g.25)>% sell-on clause for <%person#1>{s} transfer from <%club#2-short> to "
               "<%club#3-short>.";
    // Ends with a space because one of the three explanations below is meant to follow. It leaves
    // out the clubs of the transfer, which those sentences name in part.
    case sell_on_fee:
        return "<%club#1-short> have been given <%cash#1-long-roundlarge> because of a <%number#1 - "
               "percentage(e.g.25)>% sell-on clause for <%person#1>. ";
    // Starts without a space or line break, relying on the space at the end of the row in front.
    // The payee is a team slot and the player's club a club slot, so both kinds have to be filled
    // for one sentence.
    case sell_on_league_games:
        return "A fee was paid to <%team#2-short> due to the player playing in a set number of league games "
               "for <%club#3-short>.";
    case sell_on_international_games:
        return "A fee was paid to <%team#2-short> due to the player playing in a set number of "
               "international games after his move to <%club#3-short>.";
    case sell_on_goals:
        return "A fee was paid to <%team#2-short> due to the player scoring a set number of goals for "
               "<%club#3-short>.";
    // In completed moves club 1 is the club the player joins and club 2 the one he leaves, the
    // same in headlines and sentences. This is the reverse of the acceptance and confirmation
    // sentences.
    case completed_loan_headline:
        return "<%team#1-short> loan <%person#1-surname>";
    case completed_trial_headline:
        return "<%person#1-surname> on trial with <%team#1-short>";
    case completed_option_headline:
        return "<%team#1-short> get first option on <%person#1-surname>";
    case completed_draft_headline:
        return "<%team#1-short> pick <%person#1-surname>";
    case completed_headline:
        return "<%team#1-short> sign <%person#1-surname>";
    // The lengths follow the loan offers: the season, one month, or a count in number 1. All three
    // name the club lending the player.
    case completed_loan_season:
        return "<%team#2-short>{s} <%person#1> has joined <%team#1-short> on loan until the end of the season.";
    case completed_loan_month:
        return "<%team#2-short>{s} <%person#1> has joined <%team#1-short> on loan for a month.";
    case completed_loan_months:
        return "<%team#2-short>{s} <%person#1> has joined <%team#1-short> on loan for <%number#1> months.";
    // The draft is named after competition 1, and the player's former club is not mentioned.
    case completed_superdraft:
        return "<%team#1-short> have selected <%person#1> from the <%comp#1-short> Superdraft.";
    case completed_waiver_draft:
        return "<%team#1-short> have selected <%person#1> from the <%comp#1-short> Waiver Draft.";
    // What was given in return can be players, draft allocations, both or neither. The players are
    // string 2 and the allocations number 2, and exactly one allocation has its own row. Two
    // players and one allocation take completed_swap_list_allocation; three allocations and no
    // players take completed_swap_allocations with 3.
    case completed_swap_list_allocations:
        return "<%team#1-short> have signed <%team#2-short>{s} <%person#1> in exchange for <%string#2 - player list> and <%number#2> draft allocations.";
    case completed_swap_list_allocation:
        return "<%team#1-short> have signed <%team#2-short>{s} <%person#1> in exchange for <%string#2 - player list> and a draft allocation.";
    case completed_swap_list:
        return "<%team#1-short> have signed <%team#2-short>{s} <%person#1> in exchange for <%string#2 - player list>.";
    case completed_swap_allocations:
        return "<%team#1-short> have signed <%team#2-short>{s} <%person#1> in exchange for <%number#2> draft allocations.";
    case completed_swap_allocation:
        return "<%team#1-short> have signed <%team#2-short>{s} <%person#1> in exchange for a draft allocation.";
    // The case in which nothing is given: neither string 2 nor number 2 is used, and the move is
    // described as free.
    case completed_swap_free:
        return "<%team#1-short> have signed <%team#2-short>{s} <%person#1> in a free transfer.";
    // Trials are counted in weeks, loans in months, yet both use number 1. A length worked out for
    // one kind would still print for the other, with the wrong meaning.
    case completed_trial_week_from_team:
        return "<%team#1-short> have taken <%team#2-short>{s} <%person#1> on trial for a week.";
    case completed_trial_week:
        return "<%team#1-short> have taken <%person#1> on trial for a week.";
    case completed_trial_weeks_from_team:
        return "<%team#1-short> have taken <%team#2-short>{s} <%person#1> on trial for <%number#1> weeks.";
    case completed_trial_weeks:
        return "<%team#1-short> have taken <%person#1> on trial for <%number#1> weeks.";
    case completed_option:
        return "<%team#1-short> have bought a first option for <%team#2-short>{s} <%person#1> for <%cash#1-long-roundlarge>.";
    // There is no space between the article marker and the job, so whatever replaces the marker
    // has to bring one. The article depends on the job: "a coach" but "an assistant".
    case completed_appointed_from_team:
        return "<%team#1-short> have appointed <%team#2-short>{s} <%person#1> as {an}<%string#1 - job(e.g.coach)>.";
    case completed_appointed:
        return "<%team#1-short> have appointed <%person#1> as {an}<%string#1 - job>.";
    // The endings 0, 1 and 2 are interchangeable wordings of the same facts. Some need a player
    // description, and which ones varies by group, but ending 2 never does, so it is the one that
    // works when there is no description. The cash slot is spelled "roundlarge-long" in this group
    // and "long-roundlarge" in others, so a search for one spelling misses the rest.
    case completed_fee_list_0:
        return "<%team#1-short> have signed <%player_description#1> <%person#1> from <%team#2-short> for <%cash#1-roundlarge-long> plus <%string#2 - player list>.";
    case completed_fee_list_1:
        return "<%team#1-short> have signed <%team#2-short>{s} <%player_description#1> <%person#1> in a part exchange deal.\n\nThey have paid <%cash#1-roundlarge-long> plus <%string#2 - player list>.";
    case completed_fee_list_2:
        return "<%team#1-short> have signed <%person#1> from <%team#2-short> for <%cash#1-roundlarge-long> plus <%string#2 - player list>.";
    // Players only, without money. The wording must not suggest a fee, so a deal with any cash in
    // it belongs in the group above.
    case completed_list_0:
        return "<%team#1-short> have signed <%team#2-short>{s} <%player_description#1> <%person#1> in exchange for <%string#2 - player list>.";
    case completed_list_1:
        return "<%team#1-short> have snapped up <%person#1> from <%team#2-short> in a player swap deal for <%string#2 - player list>.";
    case completed_list_2:
        return "<%team#1-short> have signed <%person#1> from <%team#2-short> in a player swap deal for <%string#2 - player list>.";
    // Adds why club 2 sold: the contract was in its last year. The explanation is part of all
    // three wordings, so it cannot be dropped by choosing another ending; a sale for other reasons
    // uses completed_fee_0 to 2.
    case completed_last_year_0:
        return "<%team#1-short> have signed <%team#2-short>{s} <%person#1> for a fee of <%cash#1-roundlarge-long>.\n\n<%team#2-short> decided to cash in on <%person#1-surname> due to the player being in the last year of his contract.";
    case completed_last_year_1:
        return "<%team#1-short> have completed the signing of <%team#2-short>{s} <%player_description#1> <%person#1> for a fee of <%cash#1-roundlarge-long>.\n\n<%team#2-short> decided to cash in on <%person#1-surname> due to the player being in the last year of his contract.";
    case completed_last_year_2:
        return "<%team#1-short> have signed <%person#1> from <%team#2-short> for <%cash#1-roundlarge-long>.\n\n<%team#2-short> decided to cash in on <%person#1-surname> due to the player being in the last year of his contract.";
    // The same explanation for a contract with slightly more than a year to run. The two groups
    // differ only in that clause, so changes to the first sentence should be made in both.
    case completed_over_a_year_0:
        return "<%team#1-short> have signed <%team#2-short>{s} <%person#1> for a fee of <%cash#1-roundlarge-long>.\n\n<%team#2-short> decided to cash in on <%person#1-surname> due to the player having just over a year left on his contract.";
    case completed_over_a_year_1:
        return "<%team#1-short> have completed the signing of <%team#2-short>{s} <%player_description#1> <%person#1> for a fee of <%cash#1-roundlarge-long>.\n\n<%team#2-short> decided to cash in on <%person#1-surname> due to the player having just over a year left on his contract.";
    case completed_over_a_year_2:
        return "<%team#1-short> have signed <%person#1> from <%team#2-short> for <%cash#1-roundlarge-long>.\n\n<%team#2-short> decided to cash in on <%person#1-surname> due to the player having just over a year left on his contract.";
    // The plain purchase for a fee. Its three wordings are the opening sentences of the two
    // contract groups above, without the second paragraph.
    case completed_fee_0:
        return "<%team#1-short> have signed <%team#2-short>{s} <%person#1> for a fee of <%cash#1-roundlarge-long>.";
    case completed_fee_1:
        return "<%team#1-short> have completed the signing of <%team#2-short>{s} <%player_description#1> <%person#1> for a fee of <%cash#1-roundlarge-long>.";
    case completed_fee_2:
        return "<%team#1-short> have signed <%person#1> from <%team#2-short> for <%cash#1-roundlarge-long>.";
    // A free move from a club. Endings 0 and 1 both need the player description here, unlike the
    // fee group, where only ending 1 does.
    case completed_free_from_team_0:
        return "<%team#1-short> have snapped up <%player_description#1> <%person#1> from <%team#2-short> on a free transfer.";
    case completed_free_from_team_1:
        return "<%team#1-short> have completed the signing of <%player_description#1> <%person#1> from <%team#2-short> on a free transfer.";
    case completed_free_from_team_2:
        return "<%team#1-short> have signed <%person#1> from <%team#2-short> on a free transfer.";
    // For a player with no former club to name, so club 2 is absent and the text does not depend
    // on it.
    case completed_free_0:
        return "<%team#1-short> have signed <%player_description#1> <%person#1> on a free transfer.";
    case completed_free_1:
        return "<%team#1-short> have snapped up <%player_description#1> <%person#1> on a free transfer.";
    case completed_free_2:
        return "<%team#1-short> have signed <%person#1> on a free transfer.";
    // Cash 2 is the total the fee may reach, not the extra sum. A fee of 2,000,000 that can grow
    // by 500,000 needs 2,500,000 here. It has a slot of its own so that cash 1 in the sentence in
    // front is left alone.
    case completed_add_on:
        return "\n\nThe fee may be increased to <%cash#2-roundlarge-long> depending on appearances.";
    // For a move without a fee, where nothing could be "increased". Here cash 2 is the whole
    // amount that may fall due.
    case completed_add_on_no_fee:
        return "\n\nA fee of <%cash#2-roundlarge-long> may be payable depending on appearances.";
    // In these headlines club 1 is the club the player is going to, but in the sentences below
    // club 1 is the club he leaves and club 2 the new one. Headline and body have to be filled
    // separately.
    case confirm_loan_headline:
        return "<%person#1-surname> set to move on loan to <%team#1-short>";
    case confirm_trial_headline:
        return "<%person#1-surname> set to go on trial with <%team#1-short>";
    case confirm_option_headline:
        return "<%team#1-short>{s} first option on <%person#1-surname>";
    case confirm_headline:
        return "<%person#1-surname> set to sign for <%team#1-short>";
    case confirm_loan:
        return "The loan move of <%team#1-short>{s} <%person#1> to <%team#2-short> can now be completed.";
    // A trial may involve a player without a club, so it has a second form that names only club 2.
    // The loan sentence above has no such form and needs both clubs.
    case confirm_trial_from_team:
        return "The trial of <%team#1-short>{s} <%person#1> with <%team#2-short> can now be confirmed.";
    case confirm_trial:
        return "<%person#1>{s} trial period with <%team#2-short> can now be confirmed.";
    // Club 1 is the club that holds the player and cash 1 the price of the option. The buyer is
    // left out of the sentence and appears only in the headline.
    case confirm_option:
        return "The <%cash#1-long-roundlarge> purchase of first option of <%team#1-short>{s} <%person#1> can now be completed.";
    // "An initial" is the only difference from the next row: it says that cash 1 is not the full
    // amount. The players rows repeat the same distinction.
    case confirm_initial_value:
        return "The transfer of <%team#1-short>{s} <%person#1> to <%team#2-short> for an initial <%cash#1-long-roundlarge> can now be completed.";
    case confirm_value:
        return "The transfer of <%team#1-short>{s} <%person#1> to <%team#2-short> for <%cash#1-long-roundlarge> can now be completed.";
    // String 1 is the number of players as words, not their names. It can come from
    // confirm_one_player or confirm_players_count, so two players in the deal read "plus 2
    // players".
    case confirm_initial_value_players:
        return "The transfer deal worth an initial <%cash#1-long-roundlarge> plus <%string#1 - number of players(e.g.two players> that will see <%team#1-short>{s} <%person#1> move to <%team#2-short> can now be completed.";
    case confirm_value_players:
        return "The transfer deal worth <%cash#1-long-roundlarge> plus <%string#1 - number of players(e.g.two players> that will see <%team#1-short>{s} <%person#1> move to <%team#2-short> can now be completed.";
    case confirm_fee:
        return "The <%cash#1-long-roundlarge> deal taking <%team#1-short>{s} <%person#1> to <%team#2-short> can now be completed.";
    // Gives no amount, so it covers a transfer whose fee is not to be shown or does not exist.
    case confirm_set:
        return "The transfer of <%team#1-short>{s} <%person#1> to <%team#2-short> is set to be completed.";
    // For a player joined by contract alone: no selling club, no fee, only the player and club 2.
    case confirm_contract:
        return "The contract offer to <%person#1> from <%team#2-short> has been finalised.";
    case confirm_initial_fee_players:
        return "The transfer deal worth an initial <%cash#1-long-roundlarge> plus <%string#1 - number of players(e.g.two players)> taking <%team#1-short>{s} <%person#1> to <%team#2-short> can now be completed.";
    case confirm_fee_players:
        return "The transfer deal worth <%cash#1-long-roundlarge> plus <%string#1 - number of players(e.g.two players)> taking <%team#1-short>{s} <%person#1> to <%team#2-short> can now be completed.";
    // Players on both sides and no cash. As no number is given, string 1 is not needed.
    case confirm_exchange:
        return "The player exchange deal that will take <%team#1-short>{s} <%person#1> to <%team#2-short> has been finalised.";
    // Both of these are fragments for another template and not sentences. The single player needs
    // a separate row because of the article and the singular.
    case confirm_one_player:
        return "a player";
    case confirm_players_count:
        return "<%number#1> players";
    // Club 3 is whichever club has answered, as either side may confirm, cancel or ask for a
    // delay. Slots 1 and 2 keep their meaning from the sentence in front.
    case confirm_confirmed:
        return "\n\n<%team#3-short> have confirmed the deal.";
    case confirm_cancelled:
        return "\n\n<%team#3-short> have cancelled the deal.";
    case confirm_delay_asked:
        return "\n\n<%team#3-short> have asked to delay the transfer for a week.";
    // Ends with a space so that a cause can follow in the same paragraph. confirm_no_funds is
    // written for this: it starts at once, without a space or line break.
    case confirm_not_confirmed:
        return "\n\nThe transfer could not be confirmed. ";
    // Club 1 is the club short of money here, but the selling club in the confirmation sentences.
    // When the buyer cannot pay, this row has to be filled on its own with the buyer in slot 1.
    case confirm_no_funds:
        return "<%team#1-short> currently do not have the funds to complete the transfer.";
    // An agreed move that takes place later. Club 1 is the new club and club 2 the present one, in
    // the headline and the sentences alike.
    case future_headline:
        return "<%team#1-short> to sign <%person#1-surname>";
    // "Worth" states the value of the whole deal; the fee rows below state the money itself. As
    // with the offers, only the choice of row separates the two meanings of cash 1.
    case future_worth:
        return "The transfer of <%person#1> to <%team#1-short> from <%team#2-short> in a deal worth <%cash#1-long-roundlarge> has been agreed.";
    case future_worth_list:
        return "The transfer of <%person#1> to <%team#1-short> from <%team#2-short> in a deal worth <%cash#1-long-roundlarge> plus <%string#1 - list of players (e.g. John Smith and Joe Bloggs)> has been agreed.";
    case future_fee_future_fees:
        return "The transfer of <%person#1> to <%team#1-short> from <%team#2-short> for <%cash#1-long-roundlarge> plus future fees been agreed.";
    case future_fee:
        return "The transfer of <%person#1> to <%team#1-short> from <%team#2-short> for <%cash#1-long-roundlarge> has been agreed.";
    // Without an amount. The row after it also drops the present club, for a player who has none.
    case future_from_team:
        return "The transfer of <%person#1> to <%team#1-short> from <%team#2-short> has been agreed.";
    case future_plain:
        return "The transfer of <%person#1> to <%team#1-short> has been agreed.";
    // "A basic" marks the fee as a starting amount, with players on top. The next row has the same
    // slots but presents the fee as fixed.
    case future_basic_list:
        return "The transfer of <%person#1> to <%team#1-short> from <%team#2-short> for a basic <%cash#1-long-roundlarge> plus <%string#1 - list of players (e.g. John Smith and Joe Bloggs)> has been agreed.";
    case future_fee_list:
        return "The transfer of <%person#1> to <%team#1-short> from <%team#2-short> for <%cash#1-long-roundlarge> plus <%string#1 - list of players (e.g. John Smith and Joe Bloggs)> has been agreed.";
    case future_swap_list:
        return "The transfer of <%person#1> to <%team#1-short> from <%team#2-short> in a player swap deal for <%string#1 - list of players (e.g. John Smith and Joe Bloggs)> has been agreed.";
    // Added behind any of the sentences above, which say only that the move is agreed and not when
    // it happens. Date 1 has to be the day of the move.
    case future_date:
        return "\n\nThe transfer will go through on <%date#1-long>.";
    case permit_headline:
        return "<%person#1-surname>{s} work permit application";
    // British permits have wording of their own with no nation slot; any other country goes
    // through nation 1 in the rows that follow. Each comes with and without the player's present
    // club.
    case permit_british_from_team:
        return "<%team#1-short>{s} <%person#1> has been granted a conditional British work permit for his move to <%team#2-short>.";
    case permit_british:
        return "<%person#1> has been granted a conditional British work permit for his move to <%team#2-short>.";
    case permit_nation_from_team:
        return "<%team#1-short>{s} <%person#1> has been granted a conditional <%nation#1-nationality> work permit for his move to <%team#2-short>.";
    case permit_nation:
        return "<%person#1> has been granted a conditional <%nation#1-nationality> work permit for his move to <%team#2-short>.";
    // Concerns a contract renewed with club 2, so here that club already employs the player, while
    // in the other permit rows it is the one he wants to join.
    case permit_renewal_denied:
        return "<%person#1> has been denied a work permit for a renewed contract with <%team#2-short>.";
    case permit_appeal_turned_down:
        return "<%person#1>{s} proposed move to <%team#2-short> has been cancelled after the appeal for a work permit was turned down.";
    // A first refusal that leaves the move open, where the next-to-last sentence of this group,
    // permit_turned_down, ends it. Both begin alike, so the choice of row alone decides whether
    // the reader takes the deal to be dead.
    case permit_on_hold:
        return "<%person#1>{s} move to <%team#2-short> has been put on hold after his initial application for a work permit was turned down.";
    case permit_turned_down:
        return "<%person#1>{s} move to <%team#2-short> has been cancelled after his application for a work permit was turned down.";
    // Reports that an appeal has been made, so it belongs behind a refusal and not behind
    // permit_appeal_turned_down, where the appeal is already over.
    case permit_appealed:
        return "\n\n<%team#2-short> have appealed against the decision.";
    case superdraft_headline:
        return "<%comp#1-short> Superdraft";
    case waiver_draft_headline:
        return "<%comp#1-short> Waiver Draft";
    // Ends with a space, as the number of rounds and players is meant to follow in the same
    // paragraph. The waiver draft differs only in its name.
    case superdraft_today:
        return "The <%comp#1-long> Superdraft takes place today. ";
    case waiver_draft_today:
        return "The <%comp#1-long> Waiver Draft takes place today. ";
    // The players stay in number 2 although number 1 is not used here, so the caller can fill both
    // numbers and then choose by rounds. One round with 40 players uses this row; 3 rounds with 40
    // players use the next.
    case draft_one_round:
        return "The draft consists of 1 round with <%number#2> players available for selection.";
    case draft_rounds:
        return "The draft consists of <%number#1> rounds with <%number#2> players available for selection.";
    // A rule of the draft, the same for any number of rounds. It has no slots and starts a
    // paragraph of its own behind the figures.
    case draft_pass:
        return "\n\nIf a team passes, it may no longer participate in the rest of the Draft.";
    case delayed_headline:
        return "<%person#1-surname> transfer delayed";
    // Club 1 is the club asking for the delay, whichever side it is on. When the seller asks, club
    // 2 is the destination; in delayed_by_buyer club 2 is the seller. For A selling to B, slot 1
    // is A in the first case and B in the second.
    case delayed_by_holder:
        return "<%team#1-short> would like to delay <%person#1>{s} transfer to <%team#2-short> by a week.";
    case delayed_by_buyer:
        return "<%team#1-short> would like to delay <%person#1>{s} transfer from <%team#2-short> by a week.";
    // States the delay as done and not as a wish, because there is no other club to agree to it.
    // Only club 1 and the player are named.
    case delayed_by_buyer_alone:
        return "<%team#1-short> have delayed <%person#1>{s} transfer for a week.";
    // The buyer's request with its cause added. The clubs have the same slots as in
    // delayed_by_buyer, so a lack of money only changes the row.
    case delayed_by_buyer_afford:
        return "<%team#1-short> would like to delay <%person#1>{s} transfer from <%team#2-short> by a week as they currently cannot afford the transfer fee.";
    // Club 1 is the club answering, while in the sentence in front club 1 is the one that asked.
    // If A asks and B accepts, the request is filled with A and this row with B, so the two cannot
    // share one set of values.
    case delayed_accepted:
        return "\n\n<%team#1-short> have accepted the delay.";
    case delayed_cancelled:
        return "\n\n<%team#1-short> have cancelled the transfer.";
    // Reached by any number without a case above, including a negative one. Null lets the caller
    // tell an unknown row from a text. A new row name without a case also ends here at run time,
    // so the name and its case have to be added together.
    default:
        return nullptr;
    }
}

} // namespace transfer_texts
