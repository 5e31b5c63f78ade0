// A club's loan: the sum borrowed, what is taken back on the first of every month, and
// the day after which it is finished. The finance manager owns every loan.
#pragma once

#include "foundation/qv_date.h"

#include <cstdint>

class CLUB;
class DATA_STREAM;

namespace lender_kinds {
constexpr uint8_t unnamed = 0;
constexpr uint8_t bank = 1;
constexpr uint8_t chairman = 2;
} // namespace lender_kinds

// A club reference of the saved forms: in a file, a 32-bit table index (-1 none), and an
// index that names no club reads as none; on a message, as the database reads it.
bool read_saved_club(CLUB *&out, DATA_STREAM &stream);

class LOAN
{
public:
    LOAN() = default;

    // Club reference, amount, monthly repayment, end date, lender kind; false as soon as
    // one field fails. A club reference that names no club reads as none.
    bool read(DATA_STREAM &stream);
    bool write(DATA_STREAM &stream) const;

    CLUB *club = nullptr;
    int32_t amount = 0;
    int32_t monthly_repayment = 0;
    QV_SHORT_DATE end_date;
    uint8_t lender_kind = lender_kinds::chairman;
};
