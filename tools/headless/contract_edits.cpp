/*
 * Carries out the edit script's contract commands. For talks, open_session finds or makes the
 * session, set_field changes its current state one value at a time, and check_before_commit tests
 * the terms and copies them to the submitted state. Release and end-loan keep no session open:
 * each reads a person and commits at once. Failures return null or false with a sentence for the
 * script's user.
 */
#include "tools/headless/contract_edits.h"

#include "database/clubs/team.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "managers/contracts/contract_offer_edit_session.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/release_edit_sessions.h"
#include "tools/headless/edit_lookups.h"

#include <new>

namespace contract_edits {

namespace {

using edit_lookups::read_amount;

// Fails only when the word is missing or is no number, with the usage as the refusal. An id that
// nobody has still gives true, with a null person.
bool read_person(std::istringstream &words, PERSON *&person, std::string &refusal, const char *usage)
{
    std::string word;
    int32_t id = -1;
    if (!(words >> word) || !edit_lookups::read_value(word, id)) {
        refusal = usage;
        return false;
    }
    person = edit_lookups::person_by_id(id);
    return true;
}

} // namespace

EDIT_SESSION *open_session(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, int32_t key1, int32_t key2,
                           std::string &refusal)
{
    TEAM_BASE *team = edit_lookups::team_or_his(human, key1);
    // Talks are only for the team he manages.
    if (const char *text = EDIT_SESSION_MANAGER::get_team_refusal(human, team)) {
        // A null text means that he may act for the team; the code below relies on this when it
        // uses the team without a further test.
        refusal = text;
        return nullptr;
    }
    PERSON *person = edit_lookups::person_by_id(key2);
    if (!person) {
        refusal = "There is no such person.";
        return nullptr;
    }
    // Talks already open for this team and person are used again, so values set earlier are kept
    // and no second session arises for the same pair.
    if (EDIT_SESSION *open = manager.find_edit_session(human, edit_session_types::contract_offer,
                                                       team->get_index(), person->get_index()))
        return open;
    // The nothrow form returns null when memory runs out, which the test below turns into a
    // refusal instead of an exception.
    auto *session = new (std::nothrow) CONTRACT_OFFER_EDIT_SESSION(team, person, -1, 0, -1, false);
    if (!session) {
        refusal = "The contract talks cannot be opened.";
        return nullptr;
    }
    manager.add_edit_session(human, session);
    return session;
}

bool set_field(EDIT_SESSION *session, const std::string &field, const std::string &value,
               std::string &refusal)
{
    // The cast is not checked at run time, so the session must be one that open_session returned.
    auto *talks = static_cast<CONTRACT_OFFER_EDIT_SESSION *>(session);
    CONTRACT_OFFER_STATE &state = talks->get_current_state();
    int32_t number = 0;
    const size_t colon = value.find(':');
    // Handled before the general number test, because "3:500" is not a number as a whole: it is
    // split into kind 3 and value 500. Without a colon "clause" falls through to the last refusal.
    if (field == "clause" && colon != std::string::npos) {
        int32_t kind = 0;
        if (!edit_lookups::read_number(value.substr(0, colon), 0, 255, kind) ||
            !read_amount(value.substr(colon + 1), number)) {
            refusal = "set clause takes KIND:VALUE";
            return false;
        }
        // Tested before adding, so a full list is left as it was.
        if (state.clauses.get_count() >= CONTRACT_OFFER_STATE::max_clauses) {
            refusal = "The contract holds too many clauses.";
            return false;
        }
        state.clauses.add({uint8_t(kind), number});
        return true;
    }
    if (!read_amount(value, number)) {
        refusal = "The value of \"" + field + "\" is not a number.";
        return false;
    }
    // The range is tested before the casts to uint8_t, which would otherwise turn 256 into 0
    // without notice.
    const bool is_byte = number >= 0 && number <= 255;
    // "bonus1" to "bonus4" map to places 0 to 3, as '3' - '1' is 2; the length test keeps out
    // "bonus12". "clauses" takes only 0 and empties the list. A known field with a value out of
    // range fails its own condition and ends in the same refusal as an unknown field.
    if (field == "wage")
        state.wage = number;
    else if (field == "fee")
        state.signing_fee = number;
    else if (field.size() == 6 && field.compare(0, 5, "bonus") == 0 && field[5] >= '1' && field[5] <= '4')
        state.bonuses[field[5] - '1'] = number;
    else if (field == "length" && is_byte)
        state.length = uint8_t(number);
    else if (field == "status" && number >= 0 && number <= 7)
        state.squad_status = uint8_t(number);
    else if (field == "job" && is_byte)
        state.job = uint8_t(number);
    else if (field == "start" && is_byte)
        state.start_option = uint8_t(number);
    else if (field == "clauses" && number == 0)
        state.clauses.clear(false, false);
    else if (field == "action" && (number == CONTRACT_OFFER_EDIT_SESSION::offer_action ||
                                   number == CONTRACT_OFFER_EDIT_SESSION::propose_action ||
                                   number == CONTRACT_OFFER_EDIT_SESSION::withdraw_action))
        talks->set_action(uint8_t(number));
    else {
        refusal = "The contract form has no field \"" + field + "\" taking " + value + ".";
        return false;
    }
    return true;
}

bool check_before_commit(EDIT_SESSION *session, std::string &refusal)
{
    auto *talks = static_cast<CONTRACT_OFFER_EDIT_SESSION *>(session);
    // The screen's commit offers the contract unless another action was chosen.
    if (talks->get_action() == CONTRACT_OFFER_EDIT_SESSION::no_action)
        talks->set_action(CONTRACT_OFFER_EDIT_SESSION::offer_action);
    const char *text = nullptr;
    // A withdrawal needs no valid terms, so they are not checked for it.
    if (talks->get_action() != CONTRACT_OFFER_EDIT_SESSION::withdraw_action &&
        !talks->get_current_state().check_terms(talks->get_context(), text)) {
        refusal = text;
        return false;
    }
    // Copied only after the check, so refused terms never reach the submitted state. The action
    // set above stays set even after a refusal.
    talks->get_submitted_state().copy(talks->get_current_state());
    return true;
}

bool release(HUMAN_NON_PLAYER *human, std::istringstream &words, std::string &refusal)
{
    PERSON *person = nullptr;
    if (!read_person(words, person, refusal, "release takes PERSON"))
        return false;
    const char *text = nullptr;
    if (FREE_TRANSFER_EDIT_SESSION::create_and_commit(person, human, text))
        return true;
    // The commit may fail without giving a reason, and a general sentence then stands in for it.
    refusal = text ? text : "The release cannot be made now.";
    return false;
}

bool end_loan(HUMAN_NON_PLAYER *human, std::istringstream &words, std::string &refusal)
{
    PERSON *person = nullptr;
    if (!read_person(words, person, refusal, "end-loan takes PERSON"))
        return false;
    const char *text = nullptr;
    // Works as release does, with the session that ends a loan.
    if (TERMINATE_LOAN_EDIT_SESSION::create_and_commit(person, human, text))
        return true;
    refusal = text ? text : "The loan cannot be ended now.";
    return false;
}

} // namespace contract_edits
