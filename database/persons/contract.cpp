#include "database/persons/contract.h"

CONTRACT *create_contract(uint8_t kind)
{
    switch (kind) {
    case contract_kinds::full:
        return new FULL_CONTRACT;
    case contract_kinds::loan:
        return new LOAN_CONTRACT;
    case contract_kinds::trial:
        return new TRIAL_CONTRACT;
    case contract_kinds::league:
        return new LEAGUE_CONTRACT;
    default:
        return nullptr;
    }
}
