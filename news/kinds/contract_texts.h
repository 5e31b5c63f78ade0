// The English keys of the contract news family, once each. A kind picks its row, has the
// language table translate it and fills it itself; the ".ltf" files only translate these
// keys.
#pragma once

#include <cstdint>

class RAW_STRING;

namespace contract_texts {

// The rows of each kind lie between its first and last markers, which have no text.
enum ROW : int32_t
{
    free_transfer_first,
    free_transfer_headline,
    sacked_headline,
    free_transfer,
    contract_terminated,
    free_transfer_last,
    loan_ends_first,
    trial_finishes_headline,
    loan_finishes_headline,
    contract_expires_headline,
    loan_recalled,
    loan_terminated,
    trial_completed,
    loan_completed,
    out_of_contract,
    loan_ends_last,
    row_count,
};

// The key of the row; none for the markers and rows outside the table.
const char *get_text(int32_t row);

// output := the row, translated; empty for a marker.
void translate_row(RAW_STRING &output, int32_t row);

} // namespace contract_texts
