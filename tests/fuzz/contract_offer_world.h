// The contract form's fuzz world: the small world and the negotiation block every offer
// is judged against (a player of 20 offered as a player or a coach, at most 1,000 a week
// as a key player, a fee up to 5,000, one to three years, a free move with id 1, a
// relegation release clause allowed and the nation's release clause required).
#pragma once

#include "fuzz_world.h"

#include "database/persons/contract.h"
#include "managers/contracts/contract_offer_context.h"
#include "managers/contracts/contract_offer_edit_session.h"

namespace fuzz {

inline void build_contract_offer_block(CONTRACT_OFFER_CONTEXT &block, CONTRACT_OFFER_STATE &demands)
{
    block.job_options.clear(false, false);
    block.job_options.add(1);
    block.job_options.add(3);
    for (int32_t s = 0; s < CONTRACT_OFFER_CONTEXT::status_count; ++s)
        block.maximum_wages[s] = 1000 - 100 * s;
    block.age = 20;
    block.contract_lengths = 0x0E;
    block.maximum_signing_fee = 5000;
    block.free_transfer_compensation = 0;
    block.free_transfer_start = 1;
    block.signing_compensation = -1;
    block.signing_start = 2;
    block.league_flag = 0;
    block.league_active = 1;
    block.release_clause_required = 1;
    demands.job = 1;
    demands.squad_status = 3;
    demands.wage = 500;
    demands.length = 4;
    demands.clauses.clear(false, false);
    demands.clauses.add({clause_kinds::minimum_fee_release, 100000});
}

} // namespace fuzz
