// What the contract form says about the talks, built on the client from the negotiation
// block and the offer being edited: the requirement text (what he or his agent asks for
// and what the board allows) and the advice lines (the team's wages at the chosen status,
// his present contract, the assistant's view, the terms of a move, the registration rules
// and the wage budget). Every wage in them is a link that sets the form's wage.
#pragma once

#include "foundation/raw_string.h"
#include "widgets/widget.h"

#include <cstdint>
#include <vector>

class CONTRACT_OFFER_CONTEXT;
class CONTRACT_OFFER_STATE;
class PROPERTY_LIST;

namespace contract_offer_links {
// The form's actions a link in its texts sends, with the amount in 'valu'.
constexpr uint32_t set_wage = 0x73657477u;        // 'setw'
constexpr uint32_t set_signing_fee = 0x73657473u; // 'sets'
constexpr uint32_t value_key = WIDGET::value_key;
} // namespace contract_offer_links

// The link whose click sends the action to the screen with the amount.
PROPERTY_LIST contract_amount_link(uint32_t action, int32_t amount);

// By the game's contract negotiation system (1, 2 or 3), ending with the limit line.
RAW_STRING contract_requirement_text(const CONTRACT_OFFER_CONTEXT &block, const CONTRACT_OFFER_STATE &offer,
                                     uint8_t negotiation_system);

// The advice panel's lines in their order; the assistant's line stands even when empty.
void contract_advice_lines(const CONTRACT_OFFER_CONTEXT &block, const CONTRACT_OFFER_STATE &offer,
                           std::vector<RAW_STRING> &lines);

// The assistant manager's view of the offer, still to be filled: the suggested wage or an
// advice code -1 to -5, his assessed status (0 none), the status offered, whether it is a
// renewal, and the person's age. Empty when he has no view.
const char *contract_assistant_advice(int32_t suggested, uint8_t assessed, uint8_t status, bool renewal,
                                      uint8_t age);
