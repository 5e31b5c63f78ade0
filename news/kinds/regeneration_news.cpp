#include "news/kinds/regeneration_news.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "managers/people/regeneration_records.h"

namespace {

PERSON *person_at(int32_t index)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    if (!persons || index < 0 || index >= persons->get_count())
        return nullptr;
    return dynamic_cast<PERSON *>(persons->get_record(index));
}

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

} // namespace

void REGENERATION_CONSIDERING_NEWS::setup(const RETIREMENT_CONSIDERATION &consideration, RANDOM &)
{
    person = person_at(consideration.person);
    days_to_decision = consideration.answer_date.get_days_since(today());
}

void REGENERATION_DESPERATE_NEWS::setup(const RETIREMENT_CONSIDERATION &consideration, RANDOM &)
{
    person = person_at(consideration.person);
}
