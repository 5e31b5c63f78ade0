// The two things a filter's test is given: the item, seen through its FILTERABLE base,
// and the context of the test.
#pragma once

#include <cstdint>

// What a filter tests; each rule kind takes the items of the kind it knows.
class FILTERABLE
{
public:
    virtual ~FILTERABLE() = default;
    // The four-character code of the item's kind; news items answer 'news'.
    virtual uint32_t get_kind() const = 0;
};

// What the caller of a test knows beyond the item, such as whose news is filtered; made
// on the stack for one test and handed to every rule unchanged.
class FILTER_CONTEXT
{
public:
    virtual ~FILTER_CONTEXT() = default;
};
