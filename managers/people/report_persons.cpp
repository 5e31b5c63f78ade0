#include "managers/people/report_persons.h"

#include "database/persons/person.h"
#include "foundation/raw_string.h"

namespace {

constexpr int8_t link_variant = 0;

// Stands in for a person who is none.
class NO_PERSON : public STRING_CLIENT
{
public:
    uint8_t get_text(RAW_STRING &output, const char *) const override
    {
        output = RAW_STRING();
        return 0;
    }
    const char *get_type_name() const override { return "person"; }
};

} // namespace

void insert_report_person(RAW_STRING &output, int16_t index, const PERSON *person)
{
    static const NO_PERSON none;
    if (person)
        output.insert_client(index, person, link_variant);
    else
        output.insert_client(index, &none);
}
