/*
 * Carries two answers to a transfer offer: a counter demand that the bidder can reply to, and an
 * acceptance that is reported. Each setup copies what the text needs out of the offers, so the
 * figures shown do not follow later changes to them. The negotiation item also keeps the offer's
 * number and serial, with which recheck finds the offer again and turns its state, the receivers
 * or the manager's committed answer into a status. build_text then adds sentences for that status.
 */
#include "news/kinds/transfer_offer_answer_news.h"

#include "competitions/comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "foundation/cash.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "managers/edit_session.h"
#include "managers/edit_sessions/transfer_offer_edit_session.h"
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
constexpr uint8_t withdrawal_reason = 0;

} // namespace

bool TRANSFER_NEGOTIATION_NEWS::setup(TRANSFER_OFFER *offer, TRANSFER_OFFER *counter)
{
    // Checked before a field is touched, so a refused setup leaves the item as it was.
    if (!offer || !counter) {
        report_error(true, "TRANSFER_NEGOTIATION_NEWS::setup - NULL offer. News not set up.", 0);
        return false;
    }
    player = offer->get_person();
    offering_team = offer->get_buying_team();
    // The contract club's team is used here, not holding_team_of as in the accepted item, so a
    // league allocation does not change it.
    player_team = player ? player->get_contract_first_team() : nullptr;
    offer_number = offer->get_offer_id();
    // recheck compares this serial with that of the offer then found under offer_number; a
    // difference is reported as a new bid.
    offer_stamp = offer->get_serial();
    counter_stamp = counter->get_serial();
    // The fee, the value, the exchanged players and the kind come from the counter, while the
    // player, the bidder and the status come from the offer being answered.
    asked_fee = counter->get_fee();
    asked_value = counter->get_total_value(has_clauses);
    copy_exchanges(*counter, exchange_count, exchanged);
    // The cast gives null for an offer that is not an enquiry, and the flag then becomes 0.
    const ENQUIRY_OFFER *enquiry = dynamic_cast<const ENQUIRY_OFFER *>(offer);
    player_offered = enquiry ? enquiry->offered_to_clubs : 0;
    counter_kind = counter->get_kind();
    // An enquiry leaves the reply optional, while the other kinds ask for one.
    set_status(offer->get_kind() == offer_kinds::enquiry ? response_optional : needs_response);
    set_response_window(2);
    mark_changed();
    return true;
}

DATABASE_RECORD *TRANSFER_NEGOTIATION_NEWS::related_record() const
{
    return offering_team;
}

void TRANSFER_NEGOTIATION_NEWS::fill_text(RAW_STRING &text, int32_t cash_1) const
{
    if (player_team)
        text.insert_client(1, player_team, link_variant);
    if (offering_team)
        text.insert_client(2, offering_team, link_variant);
    if (player)
        text.insert_client(1, player, link_variant);
    // The sum is a parameter because the headline shows asked_fee, while the body may show the
    // total value that body_row picks.
    text.insert_cash(1, CASH(cash_1));
    RAW_STRING list;
    player_list_text(exchange_count, exchanged, list);
    text.insert_string(1, list);
}

int32_t TRANSFER_NEGOTIATION_NEWS::body_row(int32_t &cash_1) const
{
    const bool exchanges = exchange_count > 0;
    // A total above the fee is handled before the loan kind is looked at. With a fee of 2,000,000,
    // a value of 3,000,000, one exchanged player, no clauses and player_offered 0, cash_1 becomes
    // 3,000,000 and the row is negotiation_worth_plus_list.
    if (asked_value > asked_fee) {
        cash_1 = asked_value;
        if (player_offered)
            return exchanges ? negotiation_offered_part_exchange : negotiation_offered_worth;
        if (exchanges)
            return has_clauses ? negotiation_at_least_plus_list : negotiation_worth_plus_list;
        return has_clauses ? negotiation_structured : negotiation_settle;
    }
    cash_1 = asked_fee;
    if (player_offered) {
        if (counter_kind == offer_kinds::loan)
            return negotiation_offered_loan;
        return exchanges ? negotiation_offered_fee_plus_list : negotiation_offered_fee;
    }
    if (counter_kind == offer_kinds::loan)
        return negotiation_loan;
    // Tested before the general exchange case, so that a demand for players without a fee gets its
    // own row. Two players, no clauses and a fee of 0 give negotiation_list; a fee of 500,000,
    // with the value no higher, gives negotiation_fee_plus_list.
    if (exchanges && asked_fee < 1)
        return has_clauses ? negotiation_list_with_clauses : negotiation_list;
    if (exchanges)
        return has_clauses ? negotiation_initial_plus_list : negotiation_fee_plus_list;
    if (asked_fee < 1)
        return has_clauses ? negotiation_no_initial_fee : negotiation_nothing;
    return has_clauses ? negotiation_starting_at : negotiation_fee;
}

bool TRANSFER_NEGOTIATION_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        translate_row(output, player_offered ? negotiation_offered_headline : negotiation_headline);
        fill_text(output, asked_fee);
        return true;
    }
    if (part != 1)
        return false;
    int32_t cash_1 = asked_fee;
    translate_row(output, body_row(cash_1));
    // These rows are appended before fill_text runs, so placeholders in them are filled too. A
    // cancellation by receivers gets two rows: the one for a cancelled item and receivers_note.
    if (status() == cancelled || status() == cancelled_by_receivers)
        append_row(output, player_offered ? negotiation_no_bid : negotiation_cancelled);
    else if (status() == new_bid)
        append_row(output, negotiation_new_bid);
    if (status() == cancelled_by_receivers)
        append_row(output, receivers_note);
    fill_text(output, cash_1);
    return true;
}

void TRANSFER_NEGOTIATION_NEWS::recheck(HUMAN_NON_PLAYER *human)
{
    TRANSFER_OFFER *offer = find_offer(offer_number);
    if (!offer) {
        set_item_status(*this, no_response);
        return;
    }
    // Compared before the state, because the state of a later bid says nothing about the one this
    // item reported.
    if (offer->get_serial() != offer_stamp) {
        set_item_status(*this, new_bid);
        return;
    }
    if (offer->get_state() == offer_states::withdrawn) {
        set_item_status(*this, cancelled);
        return;
    }
    // Withdrawal has its own status above; another state that is not negotiating closes the item
    // as no_response.
    if (offer->get_state() != offer_states::negotiating) {
        set_item_status(*this, no_response);
        return;
    }
    if (!manages_club_of(human, offering_team))
        set_item_status(*this, no_response);
    if (is_run_by_receivers(offering_team)) {
        // mark_handled sends the rejection and sets cancelled. The status is then changed to
        // cancelled_by_receivers, which is what makes build_text add the receivers' note.
        mark_handled(human);
        if (status() == cancelled)
            set_item_status(*this, cancelled_by_receivers);
    }
    // The receivers' step above works without a human, but the session look-up below is a call on
    // him.
    if (!human)
        return;
    // The manager's answer on the offer screen: a new bid, or none.
    const EDIT_SESSION *session = human->find_committed_session(
        TRANSFER_OFFER_EDIT_SESSION::type, offering_team ? offering_team->get_index() : -1,
        player ? player->get_index() : -1);
    // A missing session, or one of another class, gives null here, and the status stays as the
    // checks above left it.
    const auto *answer = dynamic_cast<const TRANSFER_OFFER_EDIT_SESSION *>(session);
    if (!answer)
        return;
    if (answer->get_action() == TRANSFER_OFFER_EDIT_SESSION::new_bid_action)
        set_item_status(*this, new_bid);
    else if (answer->get_action() == TRANSFER_OFFER_EDIT_SESSION::no_bid_action)
        set_item_status(*this, cancelled);
}

bool TRANSFER_NEGOTIATION_NEWS::mark_handled(HUMAN_NON_PLAYER *human)
{
    TRANSFER_OFFER *offer = find_offer(offer_number);
    // With the offer gone there is nothing to turn down, so the item counts as handled and its
    // status is left for recheck to settle.
    if (!offer)
        return true;
    if (TRANSFER_MANAGER *manager = get_transfer_manager())
        manager->send_offer_rejected_news(offer, withdrawal_reason, true);
    // Handling the item stands for making no new bid, so it ends with the same status as
    // no_bid_action in recheck.
    set_item_status(*this, cancelled);
    return true;
}

bool TRANSFER_NEGOTIATION_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_person(stream, player) && write_team(stream, offering_team) &&
           write_team(stream, player_team) && stream.write_long(offer_number) &&
           stream.write_long(offer_stamp) && stream.write_long(counter_stamp) &&
           stream.write_long(asked_fee) && stream.write_long(asked_value) &&
           write_exchanges(stream, exchange_count, exchanged) && stream.write_char(player_offered) &&
           stream.write_char(counter_kind) && stream.write_char(has_clauses);
}

bool TRANSFER_NEGOTIATION_NEWS::read_kind_data(DATA_STREAM &stream)
{
    // Streams older than has_clauses_version lack this byte, so it is preset to 0. It is also the
    // last field, which lets the version test skip it without moving the others.
    has_clauses = 0;
    return read_person(stream, player) && read_team(stream, offering_team) &&
           read_team(stream, player_team) && stream.read_long(offer_number) &&
           stream.read_long(offer_stamp) && stream.read_long(counter_stamp) && stream.read_long(asked_fee) &&
           stream.read_long(asked_value) && read_exchanges(stream, exchange_count, exchanged) &&
           stream.read_char(player_offered) && stream.read_char(counter_kind) &&
           (news_stream_version < has_clauses_version || stream.read_char(has_clauses));
}

bool TRANSFER_OFFER_ACCEPTED_NEWS::setup(TRANSFER_OFFER *offer, int16_t reason_code)
{
    if (!offer) {
        report_error(true, "TRANSFER_OFFER_ACCEPTED_NEWS::setup - NULL offer. News not set up.", 0);
        return false;
    }
    player = offer->get_person();
    offering_team = offer->get_buying_team();
    accepting_team = holding_team_of(player);
    // A full transfer is stored as an approach, so one stored kind covers both, and build_text
    // gives it the plain row, or the general league body row.
    offer_kind = offer->get_kind() == offer_kinds::full_transfer ? offer_kinds::approach : offer->get_kind();
    reason = reason_code;
    league_body = player ? player->get_league_body_comp() : nullptr;
    // Without a holding team or a league body there is nobody to name as accepting, so the result
    // is false even though the fields are already filled. A null player ends the same way.
    return accepting_team || league_body;
}

void TRANSFER_OFFER_ACCEPTED_NEWS::fill_text(RAW_STRING &text) const
{
    if (accepting_team)
        text.insert_client(1, accepting_team, link_variant);
    if (offering_team)
        text.insert_client(2, offering_team, link_variant);
    if (league_body)
        text.insert_client(1, league_body, link_variant);
    if (player)
        text.insert_client(1, player, link_variant);
}

bool TRANSFER_OFFER_ACCEPTED_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        translate_row(output, accepted_headline);
        fill_text(output);
        return true;
    }
    if (part != 1)
        return false;
    int32_t row = 0;
    // The wording depends on who accepts: a team alone, a league body together with a team, or a
    // league body alone. Co-ownership and first option have their own rows in the first case; with
    // a league body they take its general row.
    if (!league_body) {
        switch (offer_kind) {
        case offer_kinds::loan:
            row = accepted_loan;
            break;
        case offer_kinds::trial:
            row = accepted_trial;
            break;
        case offer_kinds::coown:
            row = accepted_coown;
            break;
        case offer_kinds::first_option:
            row = accepted_option;
            break;
        default:
            row = accepted_plain;
            break;
        }
    } else if (accepting_team) {
        row = offer_kind == offer_kinds::loan    ? accepted_body_loan_from_team
              : offer_kind == offer_kinds::trial ? accepted_body_trial_from_team
                                                 : accepted_body_from_team;
    } else {
        row = offer_kind == offer_kinds::loan    ? accepted_body_loan
              : offer_kind == offer_kinds::trial ? accepted_body_trial
                                                 : accepted_body;
    }
    translate_row(output, row);
    const int32_t reasons[] = {accepted_reason_progress, accepted_reason_money, accepted_reason_contract,
                               accepted_reason_plans, accepted_reason_unsettled};
    // The range test guards the table index, and the table must stay in the order of the codes.
    // Code 82 takes reasons[2], accepted_reason_contract; a code outside 80 to 84 adds nothing.
    if (reason >= 80 && reason <= 84) {
        output.append_text("\n\n");
        append_row(output, reasons[reason - 80]);
    }
    fill_text(output);
    return true;
}

bool TRANSFER_OFFER_ACCEPTED_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // Order and widths are the stored format: the kind is one byte and the reason a short, and
    // read_kind_data must take them alike.
    return write_person(stream, player) && write_team(stream, offering_team) &&
           write_team(stream, accepting_team) && stream.write_char(offer_kind) &&
           stream.write_short(reason) && write_comp(stream, league_body);
}

bool TRANSFER_OFFER_ACCEPTED_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_person(stream, player) && read_team(stream, offering_team) &&
           read_team(stream, accepting_team) && stream.read_char(offer_kind) && stream.read_short(reason) &&
           read_comp(stream, league_body);
}

bool TRANSFER_NEGOTIATION_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {offering_team, player_team});
}

bool TRANSFER_OFFER_ACCEPTED_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    // The league body is left out because it is a competition, not a team.
    return names_team(asked, {offering_team, accepting_team});
}

SCREEN *TRANSFER_NEGOTIATION_NEWS::screen_to_open()
{
    return make_news_screen(get_news_screens().transfer_offer_for_negotiation, *this);
}
