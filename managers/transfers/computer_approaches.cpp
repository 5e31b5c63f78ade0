// A computer club turns its shortlist's choice into an offer: the route it takes to the
// person, the fee and date, and the contract that goes with a direct approach.
#include "managers/transfers/transfer_manager.h"

int32_t TRANSFER_MANAGER::computer_setup_transfer_offer(PERSON *person, TEAM_BASE *buying_team,
                                                        SHORTLIST_ENTRY *entry)
{
    return -1;
}

uint8_t TRANSFER_MANAGER::computer_assess_signing(PERSON *person, TEAM_BASE *buying_team,
                                                  const SHORTLIST_ENTRY *entry, uint8_t &route)
{
    route = 255;
    return 255;
}
