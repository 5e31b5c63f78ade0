// A RAW_STRING that the screens draw. Its drawing and measuring come with the text
// layout; until then it behaves exactly as a RAW_STRING.
#pragma once

#include "foundation/raw_string.h"

class STRING : public RAW_STRING
{
public:
    using RAW_STRING::RAW_STRING;
    STRING() = default;
    STRING(const STRING &other) = default;
    STRING(const RAW_STRING &other);

    STRING &operator=(const STRING &other);
    STRING &operator=(const RAW_STRING &other);
    STRING &operator=(const char *text);
};
