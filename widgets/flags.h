// The base of the small flag-set values: one 32-bit word of bits and, for the XML
// reader, a table of the names that stand for them.
#pragma once

#include <cstdint>

class RAW_STRING;
class TYPED_VALUE;

struct FLAG_NAME
{
    const char *name;
    uint32_t bits;
};

class FLAGS
{
public:
    FLAGS() = default;
    explicit FLAGS(uint32_t value) : value(value) {}
    virtual ~FLAGS() = default;

    // Sets table to the kind's (name, bits) pairs and answers how many there are; a
    // kind without names answers 0.
    virtual int32_t get_names(const FLAG_NAME *&table) const
    {
        table = nullptr;
        return 0;
    }

    uint32_t get_value() const { return value; }
    void set_value(uint32_t new_value) { value = new_value; }

    // A text of names ("left,top,"): the bits of every name of the table that stands in
    // the text as a whole name, exactly as the table spells it; a name that is only part
    // of another ("centre" in "centre_x") does not count. A kind without names reads the
    // text as a number or a four-character code.
    void read_text(const RAW_STRING &text);
    // A text value as read_text reads it; any other value as its unsigned number.
    void set_value(const TYPED_VALUE &new_value);

private:
    uint32_t value = 0;
};
