#include "foundation/string.h"

STRING::STRING(const RAW_STRING &other) : RAW_STRING(other) {}

STRING &STRING::operator=(const STRING &other)
{
    assign(other);
    return *this;
}

STRING &STRING::operator=(const RAW_STRING &other)
{
    assign(other);
    return *this;
}

STRING &STRING::operator=(const char *text)
{
    assign_text(text);
    return *this;
}
