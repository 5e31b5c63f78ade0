/*
 * Opens transfer offer edit sessions for a human from two integer keys, writes named text values
 * into a session's current state and submits its chosen action. Three openers differ in how they
 * find team, person and mode: from the keys, from a news item's offer, or from the human's own
 * club; new sessions then go through one shared attach step. A session has to be open before
 * fields are set, and the submit step comes last because it reads the action those fields left
 * behind. Failures come back as a null session or false, with the reason in the refusal string.
 */
#include "tools/headless/transfer_offer_edits.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/transfer_offer_edit_session.h"
#include "managers/transfers/transfer_manager.h"
#include "news/kinds/transfer_offer_answer_news.h"
#include "news/kinds/transfer_offer_news.h"
#include "tools/headless/edit_lookups.h"

#include <new>

namespace transfer_offer_edits {

namespace {

using edit_lookups::read_amount;
using edit_lookups::team_or_his;

// The open session of the keys, or the new one attached to him.
EDIT_SESSION *attach(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, TRANSFER_OFFER_EDIT_SESSION *session,
                     std::string &refusal)
{
    // The openers allocate with nothrow new, so a failed allocation arrives here as null and
    // becomes a refusal instead of an exception.
    if (!session) {
        refusal = "The transfer offer cannot be opened.";
        return nullptr;
    }
    // A session can be constructed and still report that its offer is gone. It has not been handed
    // to the manager at this point, so it is deleted here; returning without that would leak it.
    if (session->is_not_found()) {
        delete session;
        refusal = "The offer no longer exists.";
        return nullptr;
    }
    manager.add_edit_session(human, session);
    return session;
}

} // namespace

EDIT_SESSION *open_offer(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, int32_t key1, int32_t key2,
                         std::string &refusal)
{
    // The team is vetted before the person is looked up, so a bad team is the refusal reported
    // when both keys are wrong. The team index is read further down, after this check has passed.
    TEAM_BASE *team = team_or_his(human, key1);
    if (const char *text = TRANSFER_OFFER_EDIT_SESSION::get_refusal(human, team)) {
        refusal = text;
        return nullptr;
    }
    PERSON *person = edit_lookups::person_by_id(key2);
    if (!person) {
        refusal = "There is no such person.";
        return nullptr;
    }
    // A session already open for the same human, team and person is returned as it stands, so
    // opening the same pair twice continues the earlier edits instead of starting a second form.
    if (EDIT_SESSION *open = manager.find_edit_session(human, edit_session_types::transfer_offer,
                                                       team->get_index(), person->get_index()))
        return open;
    return attach(manager, human,
                  new (std::nothrow) TRANSFER_OFFER_EDIT_SESSION(human, team, person, -1, -1, -1,
                                                                 TRANSFER_OFFER_CONTEXT::negotiate_mode),
                  refusal);
}

EDIT_SESSION *open_answer(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, int32_t key1, int32_t key2,
                          std::string &refusal)
{
    // Any second key other than -1 leaves the item null. Both casts below then give null too, and
    // the number stays -1.
    const NEWS_ITEM *item = key2 == -1 ? human->find_news_item(key1) : nullptr;
    int32_t number = -1;
    // Two unrelated branches are tried because either kind of news carries its own offer number;
    // other news leaves -1.
    if (const auto *offer_news = dynamic_cast<const TRANSFER_OFFER_NEWS *>(item))
        number = offer_news->offer_number;
    else if (const auto *negotiation = dynamic_cast<const TRANSFER_NEGOTIATION_NEWS *>(item))
        number = negotiation->offer_number;
    const TRANSFER_MANAGER *transfers = get_transfer_manager();
    const TRANSFER_OFFER *offer = transfers ? transfers->get_transfer_offer(number) : nullptr;
    if (!offer) {
        refusal = "There is no offer in your news with that number.";
        return nullptr;
    }
    // Team and person are taken from the offer itself, so the session is about the buying team,
    // whichever club the human manages. The news serial and offer number are passed along with the
    // offer's own serial.
    TRANSFER_OFFER_SERVER_CONTEXT request;
    request.team = offer->get_buying_team();
    request.person = offer->get_person();
    request.news_serial = key1;
    request.offer_number = number;
    request.offer_id = offer->get_serial();
    request.opened_by_number = 1;
    return attach(manager, human, new (std::nothrow) TRANSFER_OFFER_EDIT_SESSION(human, request), refusal);
}

EDIT_SESSION *open_out(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, int32_t key1, int32_t key2,
                       std::string &refusal)
{
    TEAM_BASE *team = human->get_club_team();
    PERSON *person = edit_lookups::person_by_id(key1);
    // The mode is matched against the two accepted values here, before it is narrowed to a byte
    // below.
    if (!person || (key2 != TRANSFER_OFFER_CONTEXT::loan_out_mode && key2 != TRANSFER_OFFER_CONTEXT::offer_to_clubs_mode)) {
        refusal = "offer-out takes PERSON 1|2";
        return nullptr;
    }
    if (const char *text = TRANSFER_OFFER_EDIT_SESSION::get_refusal(human, team)) {
        refusal = text;
        return nullptr;
    }
    TRANSFER_OFFER_SERVER_CONTEXT request;
    request.team = team;
    request.person = person;
    request.mode = uint8_t(key2);
    request.opened_by_number = 1;
    return attach(manager, human, new (std::nothrow) TRANSFER_OFFER_EDIT_SESSION(human, request), refusal);
}

bool set_field(EDIT_SESSION *session, const std::string &field, const std::string &value, std::string &refusal)
{
    // The cast is unchecked: the caller must pass a session made by one of the openers above.
    auto *deal = static_cast<TRANSFER_OFFER_EDIT_SESSION *>(session);
    // This is a reference into the session, so each accepted value takes effect at once, while a
    // refused one leaves the state's fields as they were.
    TRANSFER_OFFER_STATE &state = deal->get_current_state();
    int32_t number = 0;
    const size_t colon = value.find(':');
    // Instalments need two numbers, so they are parsed before the single-number path. "5000:12"
    // gives an amount of 5000 over 12 months; months stop at 255 because they are stored in a
    // byte. Without a colon the field falls through to the final refusal.
    if (field == "instalments" && colon != std::string::npos) {
        int32_t months = 0;
        if (!read_amount(value.substr(0, colon), number) ||
            !edit_lookups::read_number(value.substr(colon + 1), 0, 255, months)) {
            refusal = "set instalments takes AMOUNT:MONTHS";
            return false;
        }
        state.instalment_amount = number;
        state.instalment_months = uint8_t(months);
        return true;
    }
    if (!read_amount(value, number)) {
        refusal = "The value of \"" + field + "\" is not a number.";
        return false;
    }
    // Guards the byte-sized fields against narrowing: 256 would otherwise be stored as 0.
    const bool is_byte = number >= 0 && number <= 255;
    // For these two fields the number is a record id to look up and add to a list, so repeated
    // calls add further entries instead of replacing a value.
    if (field == "club" || field == "exchange") {
        if (field == "club") {
            auto *club = dynamic_cast<CLUB *>(edit_lookups::record_by_id(table_ids::clubs, number));
            if (!club || !state.add_club(club)) {
                refusal = "The club cannot be added to the offer.";
                return false;
            }
            return true;
        }
        PERSON *person = edit_lookups::person_by_id(number);
        // The null test must come first, since the context is then asked about the person. The
        // list's limit is checked before adding, so it cannot grow past max_listed here.
        if (!person || !deal->get_context().can_add_exchange_person(state, person) ||
            state.exchanged_persons.get_count() >= TRANSFER_OFFER_STATE::max_listed) {
            refusal = "The player cannot be offered in exchange.";
            return false;
        }
        state.exchanged_persons.add({person, TRANSFER_OFFER_CONTEXT::get_asking_price(person), 0});
        return true;
    }
    // Each range test is part of its branch's condition, so an out-of-range value matches nothing
    // and reaches the last refusal: a wage-share of 101 is reported there just like an unknown
    // field.
    if (field == "action" && number >= TRANSFER_OFFER_STATE::accept_action &&
        number <= TRANSFER_OFFER_STATE::offer_to_clubs_action)
        state.action = uint8_t(number);
    else if (field == "kind" && number >= 1 && number <= 9)
        state.kind = uint8_t(number);
    else if (field == "fee")
        state.fee = number;
    else if (field == "reason" && number >= 0 && number <= 8)
        state.reason = uint16_t(number);
    else if (field == "policy" && number >= 1 && number <= TRANSFER_OFFER_STATE::policy_count) {
        // Policies are exclusive when set this way: all flags are cleared before one is raised.
        // The value counts from 1 and the array from 0, so policy 3 sets index 2.
        for (uint8_t &policy : state.policies)
            policy = 0;
        state.policies[number - 1] = 1;
    } else if (field == "date" && is_byte)
        state.date_option = uint8_t(number);
    else if (field == "loan-length" && number >= 0 && number <= 65535)
        state.loan_length = uint16_t(number);
    else if (field == "loan-amount")
        state.loan_amount = number;
    else if (field == "wage-share" && number >= 0 && number <= 100)
        state.loan_wage_percentage = uint8_t(number);
    else if (field == "trial" && is_byte)
        state.trial_option = uint8_t(number);
    else if (field == "option-fee")
        state.first_option_fee = number;
    else if (field == "option-price")
        state.first_option_set_fee = number;
    else if (field == "option-years" && is_byte)
        state.first_option_byte = uint8_t(number);
    else if (field == "coown-fee")
        state.coown_fee = number;
    else if (field == "next-sale" && number >= 0 && number <= 100)
        state.next_sale_percentage = uint8_t(number);
    else if (field == "extra")
        state.transfer_extra = number;
    else if (field == "promotion")
        state.promotion_fee = number;
    else {
        refusal = "The transfer offer form has no field \"" + field + "\" taking " + value + ".";
        return false;
    }
    return true;
}

// Despite being a check, this calls submit on the session, so it is more than a read of the form.
// A false result means the commit should not go ahead.
bool check_before_commit(EDIT_SESSION *session, std::string &refusal)
{
    auto *deal = static_cast<TRANSFER_OFFER_EDIT_SESSION *>(session);
    // The screen's commit makes the offer unless another action was chosen.
    const uint8_t action = deal->get_current_state().action != TRANSFER_OFFER_STATE::no_action
                               ? deal->get_current_state().action
                               : TRANSFER_OFFER_STATE::make_action;
    // Submit may supply its own reason through this pointer; it starts null so that a failure
    // without one gets the general message.
    const char *text = nullptr;
    if (!deal->submit(action, text)) {
        refusal = text ? text : "The transfer offer cannot be committed.";
        return false;
    }
    return true;
}

} // namespace transfer_offer_edits
