// Whether a person is on a human manager's shortlist. Human managers keep no shortlist
// yet, so no one is on one.
#pragma once

class PERSON;

bool is_person_shortlisted_by_human(const PERSON *person, const PERSON *human);
