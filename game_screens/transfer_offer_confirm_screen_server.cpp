// The game side of the confirmation screen: the deal as the market holds it, the market's
// own check of whether it can complete now, and the manager's answer given to his item.
#include "game_screens/transfer_offer_confirm_screen.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "game_screens/talks_screen_support.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/response_edit_sessions.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer.h"
#include "news/kinds/transfer_completion_news.h"
#include "screen_framework/screen_server.h"

#include <algorithm>

namespace {

using SCREEN_29 = TRANSFER_OFFER_CONFIRM_SCREEN;
using ITEM = TRANSFER_OFFER_CONFIRMATION_NEWS;

// Names this function in both refusals below.
constexpr const char *handler = "TRANSFER_OFFER_CONFIRM_SCREEN::server_receive";

// Tells an answer from a data request. Only these codes are let through once the window says it
// has answered, only they are checked against the item's status, and only they have a reason read
// from the message.
bool is_answer(int32_t code)
{
    return code == SCREEN_29::yes_request || code == SCREEN_29::no_request || code == SCREEN_29::delay_request;
}

// The item's status holds an answer of his, or of the receivers in his place.
bool holds_answer(uint8_t status)
{
    return status == ITEM::withdrawn || status == ITEM::confirmed || status == ITEM::rejected ||
           status == ITEM::not_confirmed || status == ITEM::delay_asked || status == ITEM::rejected_by_receivers ||
           status == ITEM::withdrawn_by_receivers || status == ITEM::confirmed_by_receivers;
}

// The rule's fields follow the reason only when the reason is squad_rule; otherwise nothing is
// written and true is returned, so a reader must branch on the reason as well. The order of kind,
// direction and limit matches the order in which an answer's rule is read further down.
bool write_rule(MESSAGE &message, int16_t reason, const SQUAD_SELECTION_RULE &rule)
{
    return reason != SCREEN_29::squad_rule ||
           (message.write_char(rule.kind) && message.write_char(static_cast<uint8_t>(rule.direction)) &&
            message.write_long(rule.limit));
}

} // namespace

// Reads the answered flag, team, player, offer number, offer serial and news serial in that fixed
// order, then a reason for answer codes alone. Manager, item and status are checked before the
// offer is looked up, and the item changes only when the edit session is committed near the end.
bool TRANSFER_OFFER_CONFIRM_SCREEN::server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    DATABASE *database = get_database();
    uint8_t was_answered = 0;
    if (!database || !message.read_char(was_answered))
        return false;
    const int32_t code = request.request_code;
    // The screen's last request once the manager has answered.
    if (was_answered != 0 && !is_answer(code))
        return false;
    TEAM_BASE *team = nullptr;
    PERSON *person = nullptr;
    int32_t number = -1;
    int32_t serial = 0;
    int32_t news_id = 0;
    if (!database->read_team_reference(team, message) || !database->read_person_reference(person, message) ||
        !message.read_long(number) || !message.read_long(serial) || !message.read_long(news_id) || !team ||
        !person)
        return false;

    // Only his own item about this offer and this side of it, for a team he runs.
    GAME *game = get_game();
    HUMAN_NON_PLAYER *human = game ? game->get_human_for_client(request) : nullptr;
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    TRANSFER_MANAGER *market = get_transfer_manager();
    if (!human || !sessions || !market)
        return false;
    // The news serial alone proves little: the item must also be of this kind and name the same
    // offer number, stamp, team and player as the message. Otherwise a stale window could answer a
    // different deal.
    auto *item = dynamic_cast<ITEM *>(human->find_news_item(news_id));
    if (EDIT_SESSION_MANAGER::get_team_refusal(human, team) || !item || item->type_id() != ITEM::kind ||
        item->offer_number != number || item->offer_stamp != serial || item->confirming_team != team ||
        item->player != person) {
        talks_screens::refuse(handler, "no confirmation of his waits for that offer");
        return false;
    }
    // Stops a second answer to the same item, for instance from two open windows. A data request
    // passes, since the test covers answer codes alone.
    if (is_answer(code) && holds_answer(item->status())) {
        talks_screens::refuse(handler, "the deal has been answered already");
        return false;
    }

    // The number is only a place, which may hold a different offer by now. When the serial
    // differs, the pointer is cleared and the offer counts as gone.
    TRANSFER_OFFER *offer = market->get_transfer_offer(number);
    if (offer && offer->get_serial() != serial)
        offer = nullptr;
    // A withdrawn offer is invalid but its pointer is kept, so its buying team can still be read
    // below.
    const bool valid = offer && offer->get_state() != offer_states::withdrawn;
    if (!valid) {
        QVOS_MSG invalid;
        const uint8_t shown = offer ? withdrawn : changed;
        const bool sent = SCREEN_SERVER::start_reply(invalid, invalid_reply, request) && invalid.write_char(shown) &&
                          talks_screens::send_reply(invalid, request);
        if (!is_answer(code))
            return sent;
        // An answer goes on with nothing to check: it declines for the item's side.
    }

    if (is_answer(code)) {
        int16_t asked_reason = 0;
        if (!message.read_short(asked_reason))
            return false;
        // The rule sent by the window is read so that a message cut short is turned down, but its
        // values are dropped. What gets recorded comes from the market's check.
        if (asked_reason == squad_rule) {
            uint8_t kind = 0;
            uint8_t direction = 0;
            int32_t limit = 0;
            if (!message.read_char(kind) || !message.read_char(direction) || !message.read_long(limit))
                return false;
        }
        // A reason is the market's, as its check gives it now, never the window's.
        int16_t answer_reason = 0;
        SQUAD_SELECTION_RULE answer_rule;
        // A window that held no reason records none. One that held a reason gets the market's
        // present one, or none if the block has gone: sent 3 while the check now gives 41, the
        // answer carries 41 and its rule.
        if (asked_reason != 0 && valid) {
            int16_t checked_reason = 0;
            SQUAD_SELECTION_RULE checked_rule;
            if (market->is_offer_blocked(offer, team, checked_reason, &checked_rule) != 0) {
                answer_reason = checked_reason;
                answer_rule = checked_rule;
            }
        }
        uint8_t response = ITEM::confirmed;
        if (code == delay_request) {
            response = ITEM::delay_asked;
        } else if (code == no_request) {
            // No has three meanings. With a reason still standing it is not_confirmed; without
            // one, the buying side withdraws and the other side rejects. The item names the buyer
            // when the offer is gone.
            const TEAM_BASE *buyer = offer ? offer->get_buying_team() : item->offering_team;
            response = answer_reason != 0 ? ITEM::not_confirmed : team == buyer ? ITEM::withdrawn : ITEM::rejected;
        }
        NEWS_EDIT_SESSION *session = item->create_edit_session(human, response);
        if (!session)
            return false;
        // Until it is committed the session belongs to this function, so a failed write must
        // delete it.
        if (!ITEM::write_answer(session->payload, answer_reason, &answer_rule)) {
            delete session;
            return false;
        }
        sessions->commit_edit_session(session, false, false, false);
        QVOS_MSG done;
        return SCREEN_SERVER::start_reply(done, answered_reply, request) && talks_screens::send_reply(done, request);
    }

    QVOS_MSG reply;
    // The cap lets the count fit in one char, and the same number drives the loop below.
    const int32_t count = std::min<int32_t>(offer->get_exchange_count(), most_exchanged);
    if (!SCREEN_SERVER::start_reply(reply, data_reply, request) || !reply.write_char(offer->get_kind()) ||
        !DATABASE::write_team_reference(team, reply, 0, false) || !database->write_person_reference(person, reply, 0) ||
        !reply.write_long(offer->get_fee()) || !reply.write_long(offer->get_total_value()) ||
        !reply.write_char(static_cast<uint8_t>(count)))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        const EXCHANGED_PERSON *exchange = offer->get_exchange(i);
        // A missing entry is written as a null person, which keeps the number of references equal
        // to the count already sent.
        if (!database->write_person_reference(exchange ? exchange->person : nullptr, reply, 0))
            return false;
    }
    int16_t blocked_reason = 0;
    SQUAD_SELECTION_RULE blocked_rule;
    // A result of 0 sends ask with nothing after it. A result of 1 sends may_delay and any other
    // cancelled, both followed by the reason and, for squad_rule, the rule's fields.
    const uint8_t check = market->is_offer_blocked(offer, team, blocked_reason, &blocked_rule);
    if (check == 0) {
        if (!reply.write_char(ask))
            return false;
    } else if (!reply.write_char(check == 1 ? may_delay : cancelled) || !reply.write_short(blocked_reason) ||
               !write_rule(reply, blocked_reason, blocked_rule)) {
        return false;
    }
    return talks_screens::send_reply(reply, request);
}
