#include "database/persons/contract.h"

void CONTRACT::setup_terms(PERSON *person, CLUB *club, uint8_t wage_flags, int32_t transfer_fee, uint8_t job) {}
int32_t FULL_CONTRACT::value_offer(PERSON *person, const CONTRACT *offered, uint32_t &complaints, int32_t &detail) const { return 0; }
int32_t FULL_CONTRACT::setup_for_person(PERSON *person) { return CONTRACT::setup_for_person(person); }
int32_t FULL_CONTRACT::get_release_clause_amount(bool keep_computed) const { return 0; }
