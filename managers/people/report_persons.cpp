#include "managers/people/report_persons.h"

#include "database/database.h"
#include "database/database_table.h"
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
    // Static, so that the address handed to the text stays valid after the return.
    static const NO_PERSON none;
    if (person)
        output.insert_client(index, person, link_variant);
    else
        output.insert_client(index, &none);
}

const PERSON *stored_report_person(const PERSON *person)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    // Without a table nothing can be compared, and the pointer goes back unchecked.
    if (!person || !persons)
        return person;
    const int32_t index = person->get_index();
    // The range is tested before the record is fetched; comparing pointers then rejects a
    // successor at the same index.
    return index >= 0 && index < persons->get_count() && persons->get_record(index) == person ? person : nullptr;
}
