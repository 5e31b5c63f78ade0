/*
 * Words a person for the check output and decides whether a record still counts as part of the
 * world.
 */
#include "tools/headless/check_texts.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"

namespace check_texts {

std::string describe_person(const PERSON *person, const char *none_text)
{
    if (!person)
        return none_text;
    RAW_STRING name;
    person->get_label_text(name);
    return "\"" + std::string(name.get_text()) + "\" (index " + std::to_string(person->get_index()) + ")";
}

bool is_gone(const DATABASE &database, const PERSON *person)
{
    if (!person)
        return false;
    if (person->is_retired())
        return true;
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    const int32_t index = person->get_index();
    // The range test comes first so that get_record sees only a valid index. The pointers are
    // compared, so another person now at that index also means gone.
    return index < 0 || index >= persons->get_count() || persons->get_record(index) != person;
}

} // namespace check_texts
