/*
 * Answers questions about a person's retirement from the regeneration manager's plans and answers,
 * changing nothing. Each check passes through manager_for, looks up his plan or answer and, where
 * a day matters, compares it with today.
 */
#include "managers/people/retirement_checks.h"

#include "database/database.h"
#include "database/persons/person.h"
#include "managers/people/regeneration_manager.h"
#include "managers/people/regeneration_records.h"

namespace {

const REGENERATION_MANAGER *manager_for(const PERSON *person)
{
    // The flag decides first: without it, a plan still in the list is not looked at.
    if (!person || !(person->get_flags() & person_flags::retirement_announced))
        return nullptr;
    return get_regeneration_manager();
}

// By the year, then the day of the year.
bool has_come(const QV_SHORT_DATE &date)
{
    const DATABASE *database = get_database();
    const QV_SHORT_DATE today = database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
    // The day itself counts as come, since a date equal to today is not after it.
    return !date.is_after(today);
}

const RETIREMENT_CONSIDERATION *find_answer(const PERSON *person)
{
    const REGENERATION_MANAGER *manager = manager_for(person);
    return manager ? manager->find_reconsideration(person) : nullptr;
}

} // namespace

bool is_retirement_due(const PERSON *person)
{
    const REGENERATION_MANAGER *manager = manager_for(person);
    const RETIREMENT *plan = manager ? manager->find_retirement_plan(person) : nullptr;
    return plan && has_come(plan->retirement_date);
}

bool has_reconsideration(const PERSON *person)
{
    return find_answer(person) != nullptr;
}

bool is_reconsideration_due(const PERSON *person)
{
    const RETIREMENT_CONSIDERATION *answer = find_answer(person);
    return answer && has_come(answer->answer_date);
}

// An answer is stored before it is given: carries_on with an answer day of 120 reads false on day
// 119 and true from day 120 of that year.
bool is_excluded_from_retirement(const PERSON *person)
{
    const RETIREMENT_CONSIDERATION *answer = find_answer(person);
    return answer && has_come(answer->answer_date) && answer->answer == RETIREMENT_CONSIDERATION::carries_on;
}
