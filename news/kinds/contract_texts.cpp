#include "news/kinds/contract_texts.h"

#include "foundation/raw_string.h"

namespace contract_texts {

const char *get_text(int32_t row)
{
    switch (static_cast<ROW>(row)) {
    case free_transfer_headline:
        return "<%person#1-surname> given free transfer";
    case sacked_headline:
        return "<%person#1-surname> sacked";
    case free_transfer:
        return "<%person#1> has been released on a free transfer by <%club#1-short>.";
    case contract_terminated:
        return "<%person#1>{s} contract has been terminated by <%club#1-short>.";
    case trial_finishes_headline:
        return "<%person#1-surname> trial finishes";
    case loan_finishes_headline:
        return "<%person#1-surname> loan finishes";
    case contract_expires_headline:
        return "<%person#1-surname>{s} contract expires";
    case loan_recalled:
        return "<%team#1-short> has recalled <%person#1> from his loan spell at <%team#2-short>.";
    case loan_terminated:
        return "<%person#1> has returned to <%team#1-short> after <%team#2-short> terminated his loan contract.";
    case trial_completed:
        return "<%person#1> has completed his trial period and leaves the club.";
    case loan_completed:
        return "<%person#1> has completed his loan period and returns to <%team#1-short>.";
    case out_of_contract:
        return "<%person#1> is now out of contract.\n\nHe is now free to discuss terms with any other club.";
    default:
        return nullptr;
    }
}

void translate_row(RAW_STRING &output, int32_t row)
{
    const char *key = get_text(row);
    output.translate(key ? key : "", 0);
}

} // namespace contract_texts
