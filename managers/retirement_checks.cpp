/*
 * Answers both retirement questions with a constant no, whoever the person is.
 */
#include "managers/retirement_checks.h"

bool is_retirement_due(const PERSON *person)
{
    return false;
}

bool is_excluded_from_retirement(const PERSON *person)
{
    return false;
}
