#include "news/kinds/regeneration_news.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "database/record_lookup.h"
#include "managers/people/regeneration_records.h"

namespace {

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

} // namespace

void REGENERATION_CONSIDERING_NEWS::setup(const RETIREMENT_CONSIDERATION &consideration, RANDOM &)
{
    person = find_person_at(consideration.person);
    days_to_decision = consideration.answer_date.get_days_since(today());
}

void REGENERATION_DESPERATE_NEWS::setup(const RETIREMENT_CONSIDERATION &consideration, RANDOM &)
{
    person = find_person_at(consideration.person);
}

bool REGENERATION_DESPERATE_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {}, {club});
}
