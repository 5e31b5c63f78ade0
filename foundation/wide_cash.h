// A sum beyond a cash amount's range, such as the magnitude of the lowest amount or the
// difference of two amounts, shown through the same "cash" placeholders and forms as cash.
#pragma once

#include <cstdint>

#include "foundation/text_template.h"

class WIDE_CASH : public STRING_CLIENT
{
public:
    explicit WIDE_CASH(int64_t amount) : amount(amount) {}

    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    const char *get_type_name() const override;
    int64_t get_amount() const { return amount; }

private:
    int64_t amount;
};
