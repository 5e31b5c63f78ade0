/*
 * Turns an offer into a news item: setup copies the offer's facts into the item, and build_text
 * later writes a headline and body from that copy alone. The live offer is not held by pointer;
 * recheck and mark_handled look it up again by number and turn its state into the item's status.
 * That status in turn selects the body's second paragraph. Row choice and filling are separate
 * steps, so a row must be picked before its placeholders are filled. Saving and loading walk the
 * same fields in the same order.
 */
#include "news/kinds/transfer_offer_news.h"

#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "foundation/cash.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer_kinds.h"
#include "news/kinds/transfer_news_support.h"
#include "news/kinds/transfer_texts.h"
#include "news/news_screens.h"

#include <new>

using namespace transfer_texts;
using namespace transfer_news;

namespace {

constexpr int8_t link_variant = 0;
// Compared with the raw loan_length, before any conversion to months; a match selects the
// whole-season wording.
constexpr int16_t season_loan_code = 4096;
constexpr int32_t under_21_team_kind = 10;
// A contract that starts when the player's present one ends.
constexpr uint8_t pre_contract_type = 8;
// Below this fee a bid for an under-21 player is not news of a starlet.
constexpr int32_t starlet_fee = 500000;

// Picks the row for the offer's stance: non-negotiable, final or plain.
int32_t by_stance(uint8_t stance, int32_t non_negotiable, int32_t final_offer, int32_t plain)
{
    // Stance 1 gives the first row and 2 the second; 0 or any other value falls through to the
    // plain row.
    return stance == 1 ? non_negotiable : stance == 2 ? final_offer : plain;
}

} // namespace

// Takes a snapshot, so the text keeps describing the offer as it stood here even if the offer is
// later amended. Fields are assigned outright, so a caller that wants its own value in one of them
// must set it after this call.
bool TRANSFER_OFFER_NEWS::setup(TRANSFER_OFFER *offer, bool to_holder, uint8_t window)
{
    if (!offer) {
        report_error(true, "TRANSFER_OFFER_NEWS::setup - NULL offer. News not set up.", 0);
        return false;
    }
    offer_kind = offer->get_kind();
    player = offer->get_person();
    offering_team = offer->get_buying_team();
    holding_team = offer->get_holding_club();
    league_body = player ? player->get_league_body_comp() : nullptr;
    offer_number = offer->get_offer_id();
    // recheck compares this serial with the live offer's to notice that the bid has been amended
    // since the item was made.
    offer_stamp = offer->get_serial();
    fee = offer->get_fee();
    // Cleared first because the first-option branch below does not touch it and must leave it at
    // 0.
    has_clauses = 0;
    if (offer_kind == offer_kinds::first_option)
        value = offer->get_value_of_offer_to_selling_team(false);
    else
        value = offer->get_total_value(has_clauses);
    addressed_to_holder = to_holder ? 1 : 0;
    job_offered = offer->get_job();
    contract_approach = offer->is_contract_approach() ? 1 : 0;
    offer_stance = offer->get_terms();
    free_transfer_approach = 0;
    // Stays at the default date unless the player's contract with the holding club runs past
    // today. A contract ending today gives 0 days and is not recorded.
    contract_end = QV_SHORT_DATE();
    if (contract_approach && holding_team && player) {
        const CONTRACT *contract = player->get_contract_with(holding_team);
        const DATABASE *database = get_database();
        if (contract && database && contract->get_end_date().get_days_since(database->get_current_date()) > 0)
            contract_end = contract->get_end_date();
    }
    copy_exchanges(*offer, exchange_count, exchanged);
    // Only the under-21 bit is set here. The record-bid bit has to be added after setup, since
    // this line wipes it.
    flags = 0;
    // The nation is filled in only together with the under-21 flag, and may still be null if the
    // team has none; body_row checks for that.
    nation = nullptr;
    const TEAM_BASE *own_team = player ? player->get_club_team() : nullptr;
    if (own_team && own_team->get_kind() == under_21_team_kind) {
        flags |= under_21_flag;
        nation = own_team->get_nation();
    }
    contract_type = 0;
    // The cast gives null for anything but a loan, and the length is then 0.
    const LOAN_OFFER *loan = dynamic_cast<const LOAN_OFFER *>(offer);
    loan_length = loan ? loan->loan_length : 0;
    availability_reason = 0;
    // Only the holding club's copy of a real bid waits for an answer. With a window of 3, a trial
    // offer sent to the holder becomes needs_response with window 3, an enquiry response_optional
    // with window 3, and a contract approach no_response with window 0.
    if (!to_holder || contract_approach) {
        set_status(no_response);
        set_response_window(0);
    } else {
        set_status(offer_kind == offer_kinds::enquiry ? response_optional : needs_response);
        set_response_window(window);
    }
    mark_changed();
    return true;
}

DATABASE_RECORD *TRANSFER_OFFER_NEWS::related_record() const
{
    return holding_team;
}

// Serves headline, body and second paragraph alike by offering every value, whichever row was
// chosen. Number 1 recurs for team, league body, player and nation, so placeholders are told apart
// by the kind of record as well as by number. Null records are skipped.
void TRANSFER_OFFER_NEWS::fill_text(RAW_STRING &text, int32_t cash_1) const
{
    if (offering_team)
        text.insert_client(1, offering_team, link_variant);
    if (holding_team)
        text.insert_client(2, holding_team, link_variant);
    if (league_body)
        text.insert_client(1, league_body, link_variant);
    if (player)
        text.insert_client(1, player, link_variant);
    if (nation)
        text.insert_client(1, nation, link_variant);
    // The caller chooses this amount because it can be either the fee or the total value; the
    // second amount is always the total value.
    text.insert_cash(1, CASH(cash_1));
    text.insert_cash(2, CASH(value));
    text.insert_client_ref(1, contract_end);
    text.insert_number(1, loan_length_to_months(uint16_t(loan_length)));
    // The list last: a person missing from it keeps his own placeholder.
    RAW_STRING list;
    // The job title and the list of exchanged players share string 1, so a staff job approach
    // shows the title and never the list.
    if (contract_approach && job_has_staff_role(job_offered))
        job_title_text(list, job_offered, true);
    else
        player_list_text(exchange_count, exchanged, list);
    text.insert_string(1, list);
}

// Picks the body's row and, through cash_1, the amount that row names. Tests run from most to
// least specific: offer kind, contract approach, value above the fee, exchanged players, then bare
// fee. Each later block relies on the earlier ones having returned.
int32_t TRANSFER_OFFER_NEWS::body_row(int32_t &cash_1) const
{
    const bool from_team = holding_team != nullptr;
    const bool to_holder = addressed_to_holder != 0;
    cash_1 = fee;
    switch (offer_kind) {
    case offer_kinds::loan:
        // A length of 1 has its own singular row; any length other than 1 or the season code uses
        // the months row, with the number supplied by fill_text.
        if (loan_length == 1)
            return from_team ? offer_loan_month_from_team : offer_loan_month;
        if (loan_length == season_loan_code)
            return from_team ? offer_loan_season_from_team : offer_loan_season;
        return from_team ? offer_loan_months_from_team : offer_loan_months;
    case offer_kinds::trial:
        return from_team ? offer_trial_from_team : offer_trial;
    case offer_kinds::first_option:
        if (fee > 0)
            return from_team ? offer_option_fee_from_team : offer_option_fee;
        return from_team ? offer_option_from_team : offer_option;
    case offer_kinds::coown:
        if (fee > 0)
            return from_team ? offer_coown_fee_from_team : offer_coown_fee;
        return from_team ? offer_coown_from_team : offer_coown;
    case offer_kinds::enquiry:
        return offer_enquiry;
    default:
        break;
    }

    if (contract_approach) {
        // The wording without the holding club serves both its own copy and a player who has no
        // holding club to name.
        const bool to_person = to_holder || !from_team;
        if (job_has_staff_role(job_offered))
            return from_team ? offer_job_from_team : offer_job;
        if (free_transfer_approach)
            return to_person ? offer_free_approach : offer_free_approach_from_team;
        // Both tests are needed: setup records an end date for any approach to a player whose
        // contract is still running, so the date alone does not mean a pre-contract.
        if (contract_end.get_year() > 0 && contract_type == pre_contract_type)
            return to_person ? offer_pre_contract : offer_pre_contract_from_team;
        return to_person ? offer_contract : offer_contract_from_team;
    }

    const bool exchanges = exchange_count > 0;
    // True only when both bits are set: flags 3 passes, while 1 or 2 alone does not.
    const bool both_bits = (flags & (under_21_flag | record_bid_flag)) == (under_21_flag | record_bid_flag);
    // The offer is worth more than its cash part, so the text names the total. With a fee of
    // 1,000,000 and a value of 1,500,000, cash_1 becomes 1,500,000.
    if (value > fee) {
        cash_1 = value;
        if (exchanges && to_holder)
            return by_stance(offer_stance, offer_worth_list_non_negotiable, offer_worth_list_final,
                             offer_worth_list);
        // Reached only for copies not sent to the holder, since the holder's exchange rows
        // returned just above.
        if (exchanges && has_clauses)
            return by_stance(offer_stance, offer_basic_list_non_negotiable_from_team,
                             offer_basic_list_final_from_team, offer_basic_list_from_team);
        if (exchanges)
            return by_stance(offer_stance, offer_worth_list_non_negotiable_from_team,
                             offer_worth_list_final_from_team, offer_worth_list_from_team);
        if (to_holder) {
            if (offer_stance == 1)
                return has_clauses ? offer_initial_non_negotiable : offer_worth_non_negotiable;
            if (offer_stance == 2)
                return has_clauses ? offer_initial_final : offer_worth_final;
            // Stance has already been dealt with, so a final bid is reported as final even when it
            // breaks a record. Without a nation to name, the under-21 row cannot be used and the
            // record row stands in.
            if (both_bits)
                return nation ? offer_u21_bid : offer_fee_record_bid;
            if (flags & record_bid_flag)
                return offer_fee_record_bid;
            return offer_worth_from_team;
        }
        if (offer_stance == 1)
            return offer_non_negotiable_from_team;
        if (offer_stance == 2)
            return offer_final_from_team;
        // Either bit is enough here, unlike the test on both bits above. For a record bid alone
        // setup leaves the nation null, which leads to the record row.
        if (flags & (under_21_flag | record_bid_flag))
            return nation ? offer_u21_bid_no_amount : offer_fee_record_no_amount;
        return offer_from_team;
    }

    // From here on the value does not exceed the fee, so cash_1 remains the fee.
    if (exchanges && fee > 0) {
        return to_holder
                   ? by_stance(offer_stance, offer_of_list_non_negotiable, offer_of_list_final, offer_of_list)
                   : by_stance(offer_stance, offer_of_list_non_negotiable_from_team,
                               offer_of_list_final_from_team, offer_of_list_from_team);
    }
    // No fee is left at this point: a straight exchange of players.
    if (exchanges) {
        return to_holder ? by_stance(offer_stance, offer_exchange_non_negotiable, offer_exchange_final,
                                     offer_exchange)
                         : by_stance(offer_stance, offer_exchange_non_negotiable_from_team,
                                     offer_exchange_final_from_team, offer_exchange_from_team);
    }
    if (fee > 0 && to_holder)
        return by_stance(offer_stance, offer_of_non_negotiable, offer_of_final, offer_of);
    // For copies not sent to the holder, stance comes before a record and a record before the
    // starlet story.
    if (fee > 0) {
        if (offer_stance == 1)
            return offer_of_non_negotiable_from_team;
        if (offer_stance == 2)
            return offer_of_final_from_team;
        if (both_bits)
            return nation ? offer_u21_club_record_bid : offer_transfer_record_bid;
        // The threshold itself counts. With no record broken and a nation known, a 500,000 bid for
        // an under-21 player gets the starlet row, while 499,999 gets the ordinary one.
        if ((flags & under_21_flag) && nation && fee >= starlet_fee)
            return offer_u21_bid;
        if (flags & record_bid_flag)
            return offer_transfer_record_bid;
        return offer_of_from_team;
    }
    // Neither a fee, exchanged players nor extra value: a row that has no amount to state.
    return to_holder ? by_stance(offer_stance, offer_non_negotiable, offer_final, offer_plain)
                     : by_stance(offer_stance, offer_non_negotiable_from_team, offer_final_from_team,
                                 offer_from_team);
}

// Returns -1 when there is nothing to add, which build_text takes as no second paragraph.
int32_t TRANSFER_OFFER_NEWS::second_paragraph_row() const
{
    // Tested before the status, so a contract approach with a fee always speaks of compensation:
    // to the league body if there is one, otherwise to the club.
    if (contract_approach && fee > 0)
        return league_body ? offer_league_compensation : offer_club_compensation;
    switch (status()) {
    case negotiating:
    case negotiated_by_receivers:
        return offer_negotiating;
    case accepted:
    case accepted_by_receivers:
        return offer_accepted;
    case rejected:
    case rejected_by_receivers:
        // An enquiry made no bid that could be turned down, so its refusal is worded as the player
        // not being for sale.
        return offer_kind == offer_kinds::enquiry ? offer_not_for_sale : offer_rejected;
    case changed:
        return offer_changed;
    case delayed:
        return offer_delayed;
    default:
        return -1;
    }
}

// Part 0 is the headline and part 1 the body; any other part returns false and leaves the output
// untouched.
bool TRANSFER_OFFER_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        // The player and offering team together decide which of two phrasings a headline takes.
        const bool even = is_even_pair(player, offering_team);
        int32_t row = 0;
        switch (offer_kind) {
        case offer_kinds::loan:
            row = even ? offer_loan_headline_even : offer_loan_headline_odd;
            break;
        case offer_kinds::trial:
            row = offer_trial_headline;
            break;
        case offer_kinds::first_option:
        case offer_kinds::coown:
            row = offer_option_headline;
            break;
        case offer_kinds::enquiry:
            row = even ? offer_enquiry_headline_even : offer_enquiry_headline_odd;
            break;
        default:
            if (job_has_staff_role(job_offered))
                row = even ? offer_approach_headline_even : offer_approach_headline_odd;
            else
                row = even ? offer_bid_headline_even : offer_bid_headline_odd;
            break;
        }
        translate_row(output, row);
        fill_text(output, fee);
        return true;
    }
    if (part != 1)
        return false;

    int32_t cash_1 = fee;
    // Must run before fill_text below, because body_row may replace the fee in cash_1 with the
    // total value.
    translate_row(output, body_row(cash_1));
    // Appended before the placeholders are filled, so that one fill_text call covers this row too.
    if (offer_kind == offer_kinds::first_option)
        append_row(output, offer_option_future_price);
    fill_text(output, cash_1);
    // Filled separately because its amount is the fee even where the body names the total value.
    // With a fee of 1,000,000 and a value of 1,500,000, the body gets 1,500,000 as its first
    // amount and this paragraph 1,000,000.
    const int32_t second = second_paragraph_row();
    if (second >= 0) {
        RAW_STRING paragraph;
        translate_row(paragraph, second);
        fill_text(paragraph, fee);
        output.append(paragraph);
    }
    if (status() == accepted_by_receivers || status() == rejected_by_receivers ||
        status() == negotiated_by_receivers)
        append_row(output, receivers_note);
    return true;
}

// Brings the status into line with the live offer. The order matters: a vanished offer has no
// serial or state to read, and an amended one must show as changed whatever its state.
void TRANSFER_OFFER_NEWS::recheck(HUMAN_NON_PLAYER *human)
{
    // Looked up by number on every call, since the offer may have gone since the last one.
    TRANSFER_OFFER *offer = find_offer(offer_number);
    if (contract_approach || !offer) {
        set_item_status(*this, no_response);
        return;
    }
    if (offer->get_serial() != offer_stamp) {
        set_item_status(*this, changed);
        return;
    }
    switch (offer->get_state()) {
    case offer_states::negotiating:
        set_item_status(*this, negotiating);
        return;
    case offer_states::rejected:
    case 22:
        set_item_status(*this, rejected);
        return;
    case offer_states::withdrawn:
        set_item_status(*this, withdrawn);
        return;
    case offer_states::accepted:
    case 21:
        set_item_status(*this, accepted);
        return;
    // The only state in which the club still owes an answer, so the only one that goes on to the
    // checks below.
    case offer_states::registered:
        break;
    default:
        set_item_status(*this, no_response);
        return;
    }
    // The item stops waiting when there is no human or the human does not manage the holding club.
    if (!human || !manages_club_of(human, holding_team)) {
        set_item_status(*this, no_response);
        return;
    }
    // Receivers answer at once; the item shows that they did.
    if (is_run_by_receivers(holding_team)) {
        // Sets the plain status first, which is then swapped for its by-receivers twin. If the
        // offer is still registered afterwards the status is delayed, which has no twin and stays.
        mark_handled(human);
        if (status() == accepted)
            set_item_status(*this, accepted_by_receivers);
        else if (status() == rejected)
            set_item_status(*this, rejected_by_receivers);
        else if (status() == negotiating)
            set_item_status(*this, negotiated_by_receivers);
    }
}

// Has the transfer manager answer for the club, then records the outcome as the item's status.
// Returns true in every case.
bool TRANSFER_OFFER_NEWS::mark_handled(HUMAN_NON_PLAYER *human)
{
    TRANSFER_OFFER *offer = find_offer(offer_number);
    // With the offer gone there is nothing to answer; the item counts as handled and keeps its
    // present status.
    if (!offer)
        return true;
    if (TRANSFER_MANAGER *manager = get_transfer_manager())
        manager->answer_offer_for_club(offer);
    // Read only after the manager has answered, as that call may move the offer on. The agreed
    // states count as accepted too.
    switch (offer->get_state()) {
    case offer_states::accepted:
    case 6:
    case offer_states::person_agreed:
    case offer_states::everyone_agreed:
        set_item_status(*this, accepted);
        break;
    case offer_states::rejected:
        set_item_status(*this, rejected);
        break;
    case offer_states::negotiating:
        set_item_status(*this, negotiating);
        break;
    // Still registered after the club was asked to answer, so no decision has been made yet.
    case offer_states::registered:
        set_item_status(*this, delayed);
        break;
    default:
        set_item_status(*this, no_response);
        break;
    }
    return true;
}

// The order of fields is the stream format and must match read_kind_data exactly. The chain stops
// at the first write that fails and returns false. has_clauses comes last because older streams
// end before it.
bool TRANSFER_OFFER_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return stream.write_char(offer_kind) && write_person(stream, player) &&
           write_team(stream, offering_team) && write_team(stream, holding_team) &&
           write_comp(stream, league_body) && stream.write_long(offer_number) &&
           stream.write_long(offer_stamp) && stream.write_long(fee) && stream.write_long(value) &&
           stream.write_char(addressed_to_holder) && stream.write_char(job_offered) &&
           stream.write_char(contract_approach) && stream.write_char(offer_stance) &&
           stream.write_char(free_transfer_approach) && contract_end.pack(stream) &&
           write_exchanges(stream, exchange_count, exchanged) && stream.write_char(flags) &&
           write_nation(stream, nation) && stream.write_char(contract_type) &&
           stream.write_short(loan_length) && stream.write_short(availability_reason) &&
           stream.write_char(has_clauses);
}

bool TRANSFER_OFFER_NEWS::read_kind_data(DATA_STREAM &stream)
{
    // Streams before version 17 do not hold this byte. For version 16 the last test below succeeds
    // without reading and the 0 set here stands; for 17 the byte is read.
    has_clauses = 0;
    return stream.read_char(offer_kind) && read_person(stream, player) && read_team(stream, offering_team) &&
           read_team(stream, holding_team) && read_comp(stream, league_body) &&
           stream.read_long(offer_number) && stream.read_long(offer_stamp) && stream.read_long(fee) &&
           stream.read_long(value) && stream.read_char(addressed_to_holder) &&
           stream.read_char(job_offered) && stream.read_char(contract_approach) &&
           stream.read_char(offer_stance) && stream.read_char(free_transfer_approach) &&
           contract_end.unpack(stream) && read_exchanges(stream, exchange_count, exchanged) &&
           stream.read_char(flags) && read_nation(stream, nation) && stream.read_char(contract_type) &&
           stream.read_short(loan_length) && stream.read_short(availability_reason) &&
           (news_stream_version < has_clauses_version || stream.read_char(has_clauses));
}

// Either club in the deal counts, whichever of them this copy was addressed to.
bool TRANSFER_OFFER_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {offering_team, holding_team});
}

SCREEN *TRANSFER_OFFER_NEWS::screen_to_open()
{
    // The bidding club's copy has nothing for its manager to answer on the form.
    return addressed_to_holder ? make_news_screen(get_news_screens().transfer_offer_for_offer, *this)
                               : nullptr;
}
