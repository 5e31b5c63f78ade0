// A computer-run club's own contract offer to a person (renewals, youth players it keeps,
// offers after titles and awards): the terms he expects from the club, bent by a wage
// factor, the fee, his age and standing, against what the club's finances can pay. When
// the two are close enough the offer is filed with the contract manager;
// ACTUAL_PERSON::make_contract_offer is the whole road, the steps below its parts.
#pragma once

#include <cstdint>

class CLUB_FINANCE_BASE;
class CONTRACT;
class PERSON;
class QV_SHORT_DATE;

namespace club_contract_offer {

// The least value a release clause of the new contract keeps, by the fee the offer comes
// with (with_transfer clear: no transfer offer).
int32_t release_clause_floor(bool with_transfer, int32_t fee);
// The weekly wage the club's finances can offer: for a pure playing job the guideline at
// the squad status times the whole part of (factor + 1) / 2; for any other job the
// guideline for the job.
int32_t club_wage_offer(const CLUB_FINANCE_BASE &finance, const PERSON &person, uint8_t job,
                        int8_t squad_status, double factor);
// How old a player counts for the length of his contract: a goalkeeper (rating 15 or
// more) two years younger, anyone else younger or older by his fitness.
double effective_age(int32_t age, int32_t goalkeeper_rating, int32_t attribute_4, int32_t stamina,
                     int32_t natural_fitness);
// The last year his new contract may run to; 0 for no limit. youngster: his present
// contract has the Youngster status.
int32_t length_limit_year(double effective_age, bool youngster, int32_t club_reputation,
                          int32_t local_reputation, int32_t year);
// A contract running past the limit ends in the limit's year (same day) at 10% more wage.
void limit_length(CONTRACT &contract, int32_t limit_year);
// An older player's long, rich contract is held to what his standing is worth: answers the
// club's offer, lowered when the contract's whole value stays above that worth.
int32_t cap_by_value(CONTRACT &contract, int32_t club_offer, double effective_age,
                     int32_t national_reputation, const QV_SHORT_DATE &today);
// Whether his demand is more than 40% above the club's offer; exactly 40% is still met.
bool is_gap_too_wide(int32_t demand, int32_t club_offer);
// The club meets a demand above its offer by paying its offer and raising the signing-on
// fee by the same ratio.
void meet_club_offer(CONTRACT &contract, int32_t club_offer);

} // namespace club_contract_offer
