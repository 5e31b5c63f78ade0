/*
 * Turns a fine reason code into text by using it as the row in two parallel tables, so both must
 * list the reasons in the same order.
 */
#include "managers/manager_jobs/fine_reason_text.h"

#include "foundation/raw_string.h"

void FINE_REASON_TEXT(uint8_t reason, RAW_STRING &output, bool capitalised)
{
    const char *const lower[] = {"no reason", "unprofessional behaviour", "dismissal in prior match",
                                 "violent behaviour", "poor performance"};
    const char *const upper[] = {"No Reason", "Unprofessional Behaviour", "Dismissal in prior match",
                                 "Violent Behaviour", "Poor performance"};
    // 0 and anything above 4 read row 0.
    const int32_t row = reason >= 1 && reason <= 4 ? reason : 0;
    output.translate(capitalised ? upper[row] : lower[row], 0);
}
