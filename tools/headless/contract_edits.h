// The edit script's lines for contracts: the "contract" session kind of the contract offer
// screen, and the person screen's release on a free transfer and early end of a loan.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>

class EDIT_SESSION;
class EDIT_SESSION_MANAGER;
class HUMAN_NON_PLAYER;

namespace contract_edits {

// "open contract TEAM PERSON": talks of the team with that unique id (-1 his club team)
// with the person of that unique id, found among his open sessions or opened with the
// negotiator's opening terms.
EDIT_SESSION *open_session(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, int32_t key1, int32_t key2,
                           std::string &refusal);
// "set wage N", "set fee N", "set length BIT", "set status N", "set job N", "set start N",
// "set bonus1".."set bonus4 N", "set clause KIND:VALUE" (added), "set clauses 0" (all
// dropped), "set action 1|3|5" (offer, propose for the transfer, withdraw; offer unless
// set).
bool set_field(EDIT_SESSION *session, const std::string &field, const std::string &value,
               std::string &refusal);
// Before the commit: the terms are checked and the form is submitted with its action.
bool check_before_commit(EDIT_SESSION *session, std::string &refusal);
// "release PERSON" and "end-loan PERSON": the person screen's two requests, committed at
// once.
bool release(HUMAN_NON_PLAYER *human, std::istringstream &words, std::string &refusal);
bool end_loan(HUMAN_NON_PLAYER *human, std::istringstream &words, std::string &refusal);

} // namespace contract_edits
