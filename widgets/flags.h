// The base of the small flag-set values: one 32-bit word of bits and, for property XML,
// a table of the names that stand for them.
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

    // The text form as a string value: the names of the table, in table order, each
    // followed by ",", whose bits all lie in what is left of the value, those bits taken
    // from it as each name is written ("centre_x,left,top,"); bits no name covers are not
    // written. A kind without names writes its decimal number.
    void get_value(TYPED_VALUE &out) const;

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
