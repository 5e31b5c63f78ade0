// Values that print themselves into text templates. A template holds typed
// placeholders ("<%person#1-surname>", "[%number#2-nth]", "<%cash#1-long-roundlarge>");
// RAW_STRING's insert operations fill every placeholder of one name in one pass, each
// value through its text for the placeholder's format, the grammar markers in braces
// around the placeholder ("{upper}", "{an}", "{s}") applied by the grammar of the
// current language. A value shown as a link is written in link markup: byte 1, the
// link's properties in their XML record form, byte 2, the visible text, byte 1.
//
// The insert operations, strip_link_markup and apply_grammar are declared with
// RAW_STRING; their bodies live in text_template.cpp and name_grammar.cpp.
#pragma once

#include <cstdint>

#include "foundation/string.h"

class PROPERTY_LIST;

// No data and no virtual destructor: clients are values of their own classes and are
// never deleted through this interface.
class STRING_CLIENT
{
public:
    // Writes the value's text for the format (never null; empty for the plain text)
    // into output and answers the text's grammar code, 0 for a value without one.
    virtual uint8_t get_text(RAW_STRING &output, const char *format) const = 0;
    // The placeholders' type word for this kind of value: "date", "cash", "person" ...
    virtual const char *get_type_name() const = 0;
    // True when the value is to be shown as a link, the list then holding the link's
    // properties; the variant says which link of the value is wanted.
    virtual bool get_link_properties(PROPERTY_LIST &properties, int8_t variant) const;

    // A new string holding the text for the format.
    STRING get_string(const char *format) const;

protected:
    STRING_CLIENT() = default;
    STRING_CLIENT(const STRING_CLIENT &) = default;
    STRING_CLIENT &operator=(const STRING_CLIENT &) = default;
    ~STRING_CLIENT() = default;
};
