// The text forms of typed values, kept apart from the string core so that the core
// needs nothing of the typed values.
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"

void RAW_STRING::assign_value(const TYPED_VALUE &value)
{
    assign(value.get_string());
}

void RAW_STRING::append_value(const TYPED_VALUE &value)
{
    append(value.get_string());
}
