// The edit script's lines for the transfer offer screen: an offer for a player (made,
// changed or withdrawn), the answer to an offer named by a news item of his inbox, and a
// player of his own loaned out or offered to clubs.
#pragma once

#include <cstdint>
#include <string>

class EDIT_SESSION;
class EDIT_SESSION_MANAGER;
class HUMAN_NON_PLAYER;

namespace transfer_offer_edits {

// "open offer TEAM PERSON": the deal of the team with that unique id (-1 his club team)
// for the person of that unique id, found among his open sessions or set up afresh.
EDIT_SESSION *open_offer(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, int32_t key1, int32_t key2,
                         std::string &refusal);
// "open offer-news SERIAL -1": the offer the item of his inbox with that serial id is
// about, to be accepted, rejected or countered.
EDIT_SESSION *open_answer(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, int32_t key1, int32_t key2,
                          std::string &refusal);
// "open offer-out PERSON MODE": his player loaned out (mode 1) or offered to clubs (2).
EDIT_SESSION *open_out(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, int32_t key1, int32_t key2,
                       std::string &refusal);
// The form's fields: "set action 1-6" (accept, reject, counter, cancel, make, offer to
// clubs; make unless set), "set kind N", "set fee N", "set reason N", "set policy 1-6",
// "set date BIT", "set loan-length BIT", "set loan-amount N", "set wage-share N",
// "set trial N", "set option-fee N", "set option-price N", "set option-years N",
// "set coown-fee N", "set next-sale N", "set extra N", "set promotion N",
// "set instalments AMOUNT:MONTHS", "set club CLUB" and "set exchange PERSON" (added).
bool set_field(EDIT_SESSION *session, const std::string &field, const std::string &value, std::string &refusal);
// Before the commit: the deal and the form are checked and the form is submitted.
bool check_before_commit(EDIT_SESSION *session, std::string &refusal);

} // namespace transfer_offer_edits
