/*
 * Builds the two blocks of text for an offer, a summary and a list of notes, from a
 * TRANSFER_OFFER_TEXTS that it only reads. offer_summary_text picks its wording from the draft's
 * kind, the side the manager is on and the board's figures, and calls describe_terms to put the
 * other side's terms into a sentence. offer_notes switches on the draft's kind to one helper,
 * which adds its notes in display order, with a flag on those to be shown in red. Both work on
 * translated templates whose numbered placeholders must be filled before two templates using the
 * same numbers are joined. compute_offer_value supplies the 64-bit totals, and insert_money
 * narrows amounts to 32 bits as it inserts them.
 */
#include "game_screens/transfer_offer_texts.h"

#include "competitions/squad_selection_rules.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/contract.h"
#include "database/persons/person.h"
#include "foundation/cash.h"
#include "foundation/property_list.h"
#include "foundation/qv_date.h"
#include "game_screens/contract_offer_texts.h"
#include "managers/edit_sessions/transfer_offer_edit_session.h"
#include "managers/transfers/transfer_offer_state.h"

#include <limits>

namespace {

constexpr int8_t plain = -1;
constexpr uint8_t wage_format = 18;
// The offer kinds the texts tell apart.
constexpr uint8_t transfer_kind = 1;
constexpr uint8_t loan_kind = 3;
constexpr uint8_t trial_kind = 4;
constexpr uint8_t first_option_kind = 5;
constexpr uint8_t coown_kind = 6;
// The transfer date choices.
constexpr uint8_t next_available_date = 2;
constexpr uint8_t season_end_date = 4;
// The three date options are compared for equality in transfer_notes, not tested as bits, although
// each value is a power of two.
constexpr uint8_t holder_season_end_date = 32;
// The facts' dates.
constexpr int32_t last_transfer_date = 0;
// These four are positions in t.info.dates, not values of date_option: option 4, for example,
// reads the date at position 1.
constexpr int32_t season_end = 1;
constexpr int32_t holder_season_end = 2;
constexpr int32_t next_transfer_date = 3;
// A bit mask, tested against t.info.rule_bytes[1].
constexpr uint8_t listed_for_loan = 0x02;
// Index into clause_amounts and clause_counts of the one clause whose amount is multiplied by its
// count; it must stay in step with the order of those arrays.
constexpr int32_t per_game = 2;

// Returns the translated template with its placeholders still open, so the caller has to fill
// them.
RAW_STRING translated(const char *text)
{
    RAW_STRING out;
    out.translate(text, 0);
    return out;
}

// Counts and percentages are held in unsigned bytes but read as signed, so 255 becomes -1 and
// anything above 127 fails the "> 0" tests that decide whether a term is in force.
int8_t signed_count(uint8_t count)
{
    return static_cast<int8_t>(count);
}

// The facts' other club, the player and the player's club.
const TEAM_BASE *other_club(const TRANSFER_OFFER_TEXTS &t)
{
    return t.info.team;
}

// The rule owner takes precedence over the club of the player's contract. The result is null when
// there is no rule owner and either no person or no contract club, and offer_summary_text tests
// for that.
const TEAM_CONTAINER *players_club(const TRANSFER_OFFER_TEXTS &t)
{
    if (t.info.rule_owner)
        return t.info.rule_owner;
    return t.info.person ? t.info.person->get_contract_club() : nullptr;
}

// The amount is clamped before use, so the figure displayed and the figure carried by the link are
// the same. With a link, the inserted cash carries the set_amount action.
void insert_money(RAW_STRING &text, int16_t index, int64_t amount, bool link)
{
    const int32_t shown = shown_offer_value(amount);
    if (!link) {
        text.insert_cash(index, CASH(shown));
        return;
    }
    const PROPERTY_LIST click = contract_amount_link(transfer_offer_links::set_amount, shown);
    text.insert_cash(index, CASH(shown), &click);
}

// A default-constructed date stands for "no date"; differing from it in either the day or the year
// is enough to count as set.
bool is_set(const QV_SHORT_DATE &date)
{
    const QV_SHORT_DATE none;
    return date.get_day_of_year() != none.get_day_of_year() || date.get_year() != none.get_year();
}

void add_note(std::vector<TRANSFER_OFFER_NOTE> &notes, RAW_STRING text, bool is_red = false)
{
    notes.push_back({std::move(text), is_red});
}

// The person and the clubs every note may name.
void fill_parties(RAW_STRING &text, const TRANSFER_OFFER_TEXTS &t)
{
    // Placeholders are numbered separately for each kind of object, so person#1, club#1 and team#1
    // can stand in the same text and all three inserts use index 1. A text that needs another
    // index, such as team#2 in the summary, must fill it itself.
    text.insert_client(1, t.info.person, plain);
    text.insert_client(1, players_club(t), plain);
    text.insert_client(1, other_club(t), plain);
}

void transfer_notes(const TRANSFER_OFFER_TEXTS &t, std::vector<TRANSFER_OFFER_NOTE> &notes)
{
    const TRANSFER_OFFER_STATE &offer = t.current;
    // firm is the fee, exchange players and instalments; full also counts the conditional add-ons.
    // With a fee of 5,000,000, instalments of 1,000,000 and a promotion fee of 500,000, firm is
    // 6,000,000 and full 6,500,000, so both are shown. Without the instalments firm equals the
    // fee, and only the potential 5,500,000 is mentioned. A plain fee gets no value note.
    const int64_t firm = compute_offer_value(offer, true, true, false);
    const int64_t full = compute_offer_value(offer, true, true, true);
    RAW_STRING value;
    if (offer.fee < firm)
        value =
            translated(firm < full ? "- Overall value of transfer is <%cash#1-long-roundlarge> (potentially "
                                     "<%cash#2-long-roundlarge>)."
                                   : "- Overall value of transfer is <%cash#1-long-roundlarge>.");
    else if (offer.fee < full)
        value = translated("- Potential value of transfer is <%cash#2-long-roundlarge>.");
    if (!value.is_empty()) {
        insert_money(value, 1, firm, false);
        insert_money(value, 2, full, false);
        add_note(notes, value);
    }

    if (is_set(t.info.dates[last_transfer_date])) {
        RAW_STRING text = translated("- <%person#1-surname> cannot be transferred twice in one year. (Last "
                                     "transfer on <%date#1-short>)");
        text.insert_client(1, &t.info.dates[last_transfer_date], plain);
        fill_parties(text, t);
        add_note(notes, text);
    }

    RAW_STRING when;
    const QV_SHORT_DATE *date = nullptr;
    if (offer.date_option == next_available_date) {
        date = &t.info.dates[next_transfer_date];
        // last_rule_byte says why the next date is what it is: 1 for a transfer window, 4 for the
        // end of a current loan, while 2 and 3 share the neutral wording.
        switch (t.info.last_rule_byte) {
        case 1:
            when = translated(
                "- The transfer will go through in the next transfer window starting on <%date#1-long>.");
            break;
        case 2:
        case 3:
            when = translated("- The next available date for this transfer is <%date#1-long>.");
            break;
        case 4:
            when = translated(
                "- The transfer will go through on <%date#1-long> after the player's current loan finishes.");
            break;
        default:
            break;
        }
        // Another kind of date still takes its (empty) place among the notes.
        when.insert_client(1, date, plain);
        add_note(notes, when);
    } else if (offer.date_option == holder_season_end_date) {
        // This wording names the player's club as well as the date, so it needs fill_parties; the
        // plain season end below has only a date to fill.
        when = translated(
            "- The transfer will go through at the end of <%club#1-short>{s} season on <%date#1-long>.");
        when.insert_client(1, &t.info.dates[holder_season_end], plain);
        fill_parties(when, t);
        add_note(notes, when);
    } else if (offer.date_option == season_end_date) {
        when = translated("- The transfer will go through at the end of the season on <%date#1-long>.");
        when.insert_client(1, &t.info.dates[season_end], plain);
        add_note(notes, when);
    }

    if (offer.term_a && other_club(t)) {
        RAW_STRING text =
            translated("- The player will join <%team#1-short> on loan immediately and sign a permanent "
                       "deal on the next available transfer date.");
        fill_parties(text, t);
        add_note(notes, text);
    }

    // Tested on the original state, not the draft, so that a seller's edits to the form do not
    // change whether the offer he was sent meets the fee.
    const bool original_meets = offer_meets_release_fee(t.info, t.original);
    // A set_fee of -1 means there is none. Otherwise more_rule_bytes[0] gives its origin, and a
    // code without a case here produces no note.
    if (t.info.set_fee != -1) {
        const char *text = nullptr;
        bool both = false;
        switch (t.info.more_rule_bytes[0]) {
        case 0:
            text = "- <%person#1-surname> has a minimum release fee clause of <%cash#1-long-roundlarge>.";
            break;
        case 9:
            text = "- <%person#1-surname> has an active relegation release fee of <%cash#1-long-roundlarge>.";
            break;
        case 10:
            text =
                "- <%person#1-surname> has an active non-promotion release fee of <%cash#1-long-roundlarge>.";
            break;
        case 12:
            text = "- <%person#1-surname> has a set transfer fee of <%cash#1-long-roundlarge> due to an "
                   "agreement in "
                   "his loan deal.";
            // Fees agreed between the clubs (codes 12 to 14) are shown to buyer and seller alike;
            // the release clauses (0, 9 and 10) leave this false and are shown to the seller only.
            both = true;
            break;
        case 13:
            text = "- <%person#1-surname> has a set transfer fee of <%cash#1-long-roundlarge> due to a first "
                   "option "
                   "agreement between the clubs.";
            both = true;
            break;
        case 14:
            text =
                "- <%person#1-surname> has a set transfer fee of <%cash#1-long-roundlarge> due to a buy back "
                "agreement between the clubs.";
            both = true;
            break;
        default:
            break;
        }
        if (text && (both || t.seller)) {
            RAW_STRING note = translated(text);
            // Only a seller can get a clickable fee, and only if the original offer meets the
            // release fee or offer_byte_3 is set.
            const bool link = t.seller && (original_meets || offer.offer_byte_3 != 0);
            insert_money(note, 1, t.info.set_fee, link);
            fill_parties(note, t);
            add_note(notes, note);
        }
    }
    // The buyer is judged on the draft he is editing, so this note can come and go as he changes
    // the terms; the seller is judged on the original offer.
    if (t.seller ? original_meets : offer_meets_release_fee(t.info, offer))
        add_note(notes, translated("- Offer must be accepted as it meets an active release fee."));
}

void loan_notes(const TRANSFER_OFFER_TEXTS &t, std::vector<TRANSFER_OFFER_NOTE> &notes)
{
    for (int32_t i = 0; i < t.info.rule_terms.get_count(); ++i) {
        const OFFER_RULE_TERM term = t.info.rule_terms.get(i);
        const SQUAD_SELECTION_RULE rule{term.kind, static_cast<int8_t>(term.code), term.value};
        // squad_rule_values runs parallel to rule_terms: entry i is the count to hold against term
        // i, so both must be read with the same index.
        const int32_t count = t.info.squad_rule_values.get_value(i);
        RAW_STRING description;
        if (!rule.get_description(description, other_club(t), count))
            continue;
        // A note turns red when its rule is broken. The limit itself is allowed: with at_most 4, a
        // count of 4 passes and 5 is red; with at_least 4, a count of 3 is red. A rule with
        // neither direction stays red whatever the count.
        bool broken = true;
        if (rule.direction == SQUAD_SELECTION_RULE::at_most)
            broken = count > rule.limit;
        else if (rule.direction == SQUAD_SELECTION_RULE::at_least)
            broken = count < rule.limit;
        RAW_STRING note = translated("- <%string#1>");
        note.insert_string(1, description);
        add_note(notes, note, broken);
    }
    // The wage ceiling and the loan length restriction concern the club making the bid, so a
    // seller sees the squad rules alone.
    if (t.seller)
        return;
    RAW_STRING wages =
        translated("The <%team#1> board will allow you to offer wages up to <%string#1 - wage amount(e.g.\xA3"
                   "12,000 p/w)> for "
                   "this player.");
    RAW_STRING wage;
    format_wage_text(t.info.wage_limit, wage, wage_format);
    wages.insert_string(1, wage);
    wages.insert_client(1, other_club(t), plain);
    // This template has no leading dash, unlike the other notes, so it is put in front here; the
    // loan length message gets the same treatment.
    add_note(notes, concatenate_strings(RAW_STRING("- "), wages));
    if (t.info.rule_byte != 0) {
        RAW_STRING restriction;
        TRANSFER_RULES::get_loan_length_message(t.info.rule_byte, restriction);
        add_note(notes, concatenate_strings(RAW_STRING("- "), restriction));
    }
}

// Lists current_terms rather than the rule_terms of a loan. No count is available to compare, so
// -1 is passed to the description and each note is red.
void first_option_notes(const TRANSFER_OFFER_TEXTS &t, std::vector<TRANSFER_OFFER_NOTE> &notes)
{
    for (int32_t i = 0; i < t.info.current_terms.get_count(); ++i) {
        const OFFER_RULE_TERM term = t.info.current_terms.get(i);
        const SQUAD_SELECTION_RULE rule{term.kind, static_cast<int8_t>(term.code), term.value};
        RAW_STRING description;
        if (!rule.get_description(description, other_club(t), -1))
            continue;
        RAW_STRING note = translated("- <%string#1>");
        note.insert_string(1, description);
        add_note(notes, note, true);
    }
}

// Builds one note of several lines instead of several notes, so the whole explanation shares one
// colour flag. A coown_value of -1 means no call-back fee was agreed, which selects the wording
// about making an offer; a coown_byte of 2 adds the line about a delayed decision.
void coown_notes(const TRANSFER_OFFER_TEXTS &t, std::vector<TRANSFER_OFFER_NOTE> &notes)
{
    RAW_STRING note = translated("- Both teams will own one half of the player.");
    note.append(
        translated(t.current.coown_value == -1
                       ? "\n- At the end of the season, either team may make an offer for the other half."
                       : "\n- At the end of the season, either team may buy the other half for the "
                         "'call-back' fee."));
    if (t.current.coown_byte == 2)
        note.append(translated("\n- The decision may be delayed until the end of the following season."));
    note.append(
        translated("\n- If no decision can be made, then the teams must bid for the player with the player "
                   "being fully-owned by the team with the highest bid."));
    add_note(notes, note);
}

} // namespace

// Adds up the parts of the offer selected by the three flags. The sum is kept in 64 bits because
// several large 32-bit amounts can exceed that range together; callers narrow it with
// shown_offer_value for display.
int64_t compute_offer_value(const TRANSFER_OFFER_STATE &s, bool with_base, bool with_instalments,
                            bool with_addons)
{
    int64_t value = 0;
    if (with_base) {
        value += s.fee;
        for (int32_t i = 0; i < s.exchanged_persons.get_count(); ++i)
            value += s.exchanged_persons.get(i).value;
    }
    // The instalment amount is the total over all months, not a monthly payment, so it is added
    // once and the month count only decides whether it applies.
    if (with_instalments && signed_count(s.instalment_months) > 0)
        value += s.instalment_amount;
    if (with_addons) {
        for (int32_t i = 0; i < TRANSFER_OFFER_STATE::clause_count; ++i) {
            const int8_t count = signed_count(s.clause_counts[i]);
            // Clauses with a count of zero or below are left out. A per-game clause is paid for
            // each game, so 2,000 with a count of 10 adds 20,000, while another clause with those
            // numbers adds 2,000. The cast comes before the multiplication so that the product is
            // formed in 64 bits.
            if (count > 0)
                value += i == per_game ? int64_t(s.clause_amounts[i]) * count : int64_t(s.clause_amounts[i]);
        }
        if (s.promotion_fee > 0)
            value += s.promotion_fee;
    }
    return value;
}

// Clamps instead of letting the cast wrap: 3,000,000,000 is shown as 2,147,483,647 and not as a
// negative amount.
int32_t shown_offer_value(int64_t value)
{
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

bool offer_meets_release_fee(const TRANSFER_OFFER_CONTEXT &info, const TRANSFER_OFFER_STATE &state)
{
    return info.meets_set_fee(state);
}

// Words t.terms, not the draft being edited: as the bidding club's offer when offering is true,
// otherwise as what the player's club asks. An offer that came from an enquiry yields an empty
// string, which offer_summary_text checks before it adds a line break.
RAW_STRING describe_terms(const TRANSFER_OFFER_TEXTS &t, bool offering)
{
    const TRANSFER_OFFER_STATE &terms = t.terms;
    if (offering && t.info.from_enquiry)
        return RAW_STRING();
    const bool instalments = terms.instalment_amount != 0;
    const char *text = nullptr;
    if (offering)
        text = instalments ? "<%club#1-short> are offering <%cash#1-long-roundlarge> up front then "
                             "<%cash#2-long-roundlarge> over <%number#1> months for <%person#1>."
                           : "<%club#1-short> are offering <%cash#1-long-roundlarge> for <%person#1>.";
    else
        text = instalments ? "<%club#1-short> are asking for <%cash#1-long-roundlarge> up front then "
                             "<%cash#2-long-roundlarge> over <%number#1> months for <%person#1>."
                           : "<%club#1-short> are asking <%cash#1-long-roundlarge> for <%person#1>.";
    RAW_STRING out = translated(text);
    // The template names a club, so the bidding team's owner is inserted, with null passed on when
    // there is no team.
    if (offering)
        out.insert_client(1, other_club(t) ? other_club(t)->get_owner() : nullptr, plain);
    else
        out.insert_client(1, players_club(t), plain);
    insert_money(out, 1, terms.fee, false);
    insert_money(out, 2, terms.instalment_amount, false);
    out.insert_number(1, signed_count(terms.instalment_months));
    out.insert_client(1, t.info.person, plain);
    // Add-ons, next sale clause and promotion fee are worded for permanent transfers only; other
    // kinds end after the first sentence.
    if (terms.kind != transfer_kind)
        return out;

    std::vector<RAW_STRING> items;
    // Pairs each clause index with its wording. The order of the rows is the order in the
    // sentence, which differs from the array order: 0, 2, 3, 1.
    const struct
    {
        int32_t clause;
        const char *text;
    } addons[] = {
        {0, "<%cash#1-long-roundlarge> after <%number#1> league games"},
        {per_game, "<%cash#1-long-roundlarge> per game for <%number#1> league games"},
        {3, "<%cash#1-long-roundlarge> after <%number#1> league goals"},
        {1, "<%cash#1-long-roundlarge> after <%number#1> international games"},
    };
    for (const auto &addon : addons)
        if (terms.clause_amounts[addon.clause] > 0) {
            // Each item is filled before it is joined to the others, because they reuse cash#1 and
            // number#1 and could not be told apart afterwards.
            RAW_STRING item = translated(addon.text);
            insert_money(item, 1, terms.clause_amounts[addon.clause], false);
            item.insert_number(1, signed_count(terms.clause_counts[addon.clause]));
            items.push_back(item);
        }
    if (signed_count(terms.next_sale_percentage) > 0) {
        RAW_STRING item = translated("a <%number#1>% next sale clause");
        item.insert_number(1, signed_count(terms.next_sale_percentage));
        items.push_back(item);
    }
    if (terms.promotion_fee > 0) {
        RAW_STRING item = translated("a <%cash#1-long-roundlarge> fee upon promotion");
        insert_money(item, 1, terms.promotion_fee, false);
        items.push_back(item);
    }
    // Without extras the sentence about what the offer also includes must not be started.
    if (items.empty())
        return out;
    out.append(translated(" The offer also includes "));
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            out.append_text(", ");
        out.append(items[i]);
    }
    out.append_text(".");
    return out;
}

RAW_STRING offer_summary_text(const TRANSFER_OFFER_TEXTS &t)
{
    const TRANSFER_OFFER_STATE &offer = t.current;
    // Bit 0 of more_rule_bytes[1] limits the deal to exchanges, so wage, valuation and budget
    // figures are left out of the summary.
    const bool exchange_only = (t.info.more_rule_bytes[1] & 1) != 0;
    RAW_STRING out;
    if (offer.kind == loan_kind) {
        // Sending a player out needs only a question; the other loan modes state whether he is
        // listed and, unless the deal is exchange only, his weekly wage.
        if (t.key.mode == TRANSFER_OFFER_CONTEXT::loan_out_mode) {
            out = translated("Send <%person#1> on loan to affiliated club?");
        } else {
            out = translated((t.info.rule_bytes[1] & listed_for_loan)
                                 ? "<%club#1-short>{s} <%person#1> is currently listed for loan. "
                                 : "<%club#1-short>{s} <%person#1> is not currently listed for loan. ");
            if (!exchange_only) {
                RAW_STRING wage = translated("He is on a <%cash#1-long-roundsmall> per week contract.");
                insert_money(wage, 1, t.info.player_wage, false);
                out.append(wage);
            }
        }
        fill_parties(out, t);
        return out;
    }
    const bool has_club = players_club(t) != nullptr;
    if (exchange_only) {
        // With no club to deal with, an exchange-only summary stays empty.
        if (has_club)
            out = translated("Offer exchange player(s) or draft allocation for player");
        return out;
    }
    // Money links only while the form may be edited.
    const bool links = t.editable;
    if (has_club) {
        out = translated("<%club#1-short>{s} <%person#1> is currently valued at <%cash#1-long-roundlarge>.");
        // cash#1 is filled here, before the board's text is appended, since that text uses cash#1
        // for a different amount. The club and person names stay open until fill_parties at the
        // end.
        insert_money(out, 1, t.info.rule_value, links);
    }
    // A buyer is told about his budget and the asking terms. The other branch, with the expected
    // proceeds and the offer received, also serves a form that has no other club.
    if (!t.seller && other_club(t)) {
        RAW_STRING board;
        if (t.info.board_maximum != 0) {
            board = translated(
                t.info.board_maximum < t.info.remaining_budget
                    ? "\nThe board will allow a maximum of <%cash#1-long-roundlarge> for the purchase "
                      "of this player.\n<%team#2-short> have a remaining transfer budget of "
                      "<%cash#2-long-roundlarge>."
                    : "\n<%team#2-short> have a remaining transfer budget of <%cash#2-long-roundlarge>.");
            insert_money(board, 1, t.info.board_maximum, links);
            insert_money(board, 2, t.info.remaining_budget, links);
            // The bidding team is number 2 in this text, which fill_parties does not fill, so it
            // has to be inserted here.
            board.insert_client(2, other_club(t), plain);
        } else {
            board = translated(
                t.info.remaining_budget != 0
                    ? "\nThe board don't believe that this player would be a good aquisition and will "
                      "not make any funding available towards this transfer."
                    : "\nThe board indicate that there is currently no transfer money available.");
        }
        out.append(board);
        // An offer_number of -1 means there are no terms from the other side to describe.
        if (t.info.offer_number != -1) {
            out.append_text("\n");
            out.append(describe_terms(t, false));
        }
    } else {
        if (t.info.holding_club_figure != 0) {
            RAW_STRING board = translated("\nThe board would expect to recoup at least "
                                          "<%cash#2-long-roundlarge> from the sale of this player.");
            insert_money(board, 2, t.info.holding_club_figure, links);
            out.append(board);
        }
        if (t.info.offer_number != -1) {
            const RAW_STRING offered = describe_terms(t, true);
            if (!offered.is_empty()) {
                out.append_text("\n");
                out.append(offered);
            }
        }
    }
    fill_parties(out, t);
    return out;
}

// The draft's current kind picks the helper, so switching the kind on the form changes the whole
// list. A kind without a case returns an empty list.
std::vector<TRANSFER_OFFER_NOTE> offer_notes(const TRANSFER_OFFER_TEXTS &t)
{
    std::vector<TRANSFER_OFFER_NOTE> notes;
    switch (t.current.kind) {
    case transfer_kind:
        transfer_notes(t, notes);
        break;
    case loan_kind:
        loan_notes(t, notes);
        break;
    case trial_kind:
        add_note(notes,
                 translated("This player will be ineligible for competitive matches during his trial."));
        break;
    case first_option_kind:
        first_option_notes(t, notes);
        break;
    case coown_kind:
        coown_notes(t, notes);
        break;
    default:
        break;
    }
    return notes;
}
