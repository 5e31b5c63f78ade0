/*
 * Keeps a manager's draft of one deal in an edit session and serves the form's requests from it.
 * open_session finds or makes the session; the other methods reach it through the base's session
 * pointer, so it has to run first. Incoming form states go into the session's current form, which
 * commit then submits before passing the session to the session manager.
 */
#include "game_screens/transfer_offer_helper.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "game/game.h"
#include "managers/edit_session.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/transfer_offer_edit_session.h"

#include <new>

// The cast gives null both when no session is open and when the open one is of another type, so
// callers need a single test.
TRANSFER_OFFER_EDIT_SESSION *TRANSFER_OFFER_HELPER::get_session() const
{
    return dynamic_cast<TRANSFER_OFFER_EDIT_SESSION *>(session);
}

// The key is read and checked before any lookup. A draft is found by manager, session type, club
// index and player index, with -1 standing for no club.
bool TRANSFER_OFFER_HELPER::open_session(MESSAGE &request)
{
    TRANSFER_OFFER_SERVER_CONTEXT key;
    if (!sessions || !key.read(request) || TRANSFER_OFFER_EDIT_SESSION::get_open_refusal(human, key))
        return false;
    const int32_t club_key = key.team ? key.team->get_index() : -1;
    session = sessions->find_edit_session(human, edit_session_types::transfer_offer, club_key,
                                          key.person->get_index());
    // A draft that was found is used as it stands; the key just read is not applied to it.
    existed = session != nullptr;
    if (session)
        return get_session() != nullptr;
    // If the session manager does not take the new session it is still owned here and must be
    // deleted; deleting null after a failed allocation does nothing.
    auto *made = new (std::nothrow) TRANSFER_OFFER_EDIT_SESSION(human, key);
    if (!made || !sessions->add_edit_session(human, made)) {
        delete made;
        return false;
    }
    session = made;
    return true;
}

bool TRANSFER_OFFER_HELPER::write_extras(MESSAGE &reply)
{
    TRANSFER_OFFER_EDIT_SESSION *draft = get_session();
    if (!draft)
        return false;
    // A reference into the session, so the facts filled in below stay with the draft and are not
    // just sent.
    TRANSFER_OFFER_CONTEXT &info = draft->get_context();
    PERSON *person = info.person;
    info.rule_comp = person ? person->get_league_body_comp() : nullptr;
    // A player under a league contract belongs, for the form, to the club he is placed with.
    const TEAM_BASE *placed = person && info.rule_comp ? person->get_league_allocated_team() : nullptr;
    info.rule_owner = placed ? placed->get_owner() : (person ? person->get_contract_club() : nullptr);
    const PLAYER *player = PERSON::as_player(person);
    info.rule_value = player ? player->get_value() : 0;
    return info.write(reply) && draft->get_answer_state().write(reply);
}

bool TRANSFER_OFFER_HELPER::write_original(MESSAGE &reply)
{
    // Until it is submitted, the submitted form holds what the draft opened with.
    return get_session() && get_session()->get_submitted_state().write(reply);
}

bool TRANSFER_OFFER_HELPER::write_current(MESSAGE &reply)
{
    return get_session() && get_session()->get_current_state().write(reply);
}

bool TRANSFER_OFFER_HELPER::take_state(MESSAGE &request)
{
    const char *refusal = nullptr;
    return get_session() && get_session()->receive_form(request, refusal);
}

void TRANSFER_OFFER_HELPER::update(MESSAGE &request)
{
    take_state(request);
}

// The form in the message replaces the current form first, so the action submitted is the one that
// came with it. A form that cannot be read ends the request with nothing submitted.
void TRANSFER_OFFER_HELPER::commit(MESSAGE &request)
{
    TRANSFER_OFFER_EDIT_SESSION *draft = get_session();
    if (!draft || !take_state(request))
        return;
    const char *refusal = nullptr;
    if (draft->submit(draft->get_current_state().action, refusal)) {
        sessions->commit_edit_session(draft, false, false, false);
        return;
    }
    // The form has already left: the manager learns on his windows why nothing went out.
    QVOS_MSG alert;
    RAW_STRING text;
    text.translate(refusal ? refusal : "The transfer offer could not be made.", 0);
    if (game && text.pack(alert))
        game->send_to_human_windows(game_server_codes::alert, &alert, human);
}

void TRANSFER_OFFER_HELPER::discard(MESSAGE &request)
{
    if (session)
        sessions->discard_edit_session(human, session);
    session = nullptr;
}

bool TRANSFER_OFFER_HELPER::custom_request(int32_t code, MESSAGE &request)
{
    TRANSFER_OFFER_EDIT_SESSION *draft = get_session();
    if (!draft)
        return false;
    // The two pick codes only mark the draft and return false; the interested clubs change the
    // current form and return true.
    switch (code) {
    case pick_exchange_request:
        draft->set_exchange_pick_pending(true);
        return false;
    case pick_club_request:
        draft->set_club_pick_pending(true);
        return false;
    case interested_clubs_request:
        draft->add_interested_clubs(draft->get_current_state());
        return true;
    default:
        return false;
    }
}
