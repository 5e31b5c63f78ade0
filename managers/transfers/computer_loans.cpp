// A computer club's loans, enquiries, first options and sales, and the buyer's answer to a
// holding club's counter-offer.
#include "managers/transfers/transfer_manager.h"

void TRANSFER_MANAGER::computer_answer_counter_offer(TRANSFER_OFFER *offer, bool recheck_only)
{
    send_offer_rejected_news(offer, 0, true);
}

int32_t TRANSFER_MANAGER::computer_setup_loan_offer(PERSON *person, TEAM_BASE *buying_team,
                                                    SHORTLIST_ENTRY *entry)
{
    return -1;
}

uint8_t TRANSFER_MANAGER::computer_assess_loan(PERSON *person, TEAM_BASE *team)
{
    return 255;
}
