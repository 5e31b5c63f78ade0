// Whether a person is on a human manager's shortlist: his search with id 0.
#pragma once

class PERSON;

// False for anyone but a human manager with a shortlist.
bool is_person_shortlisted_by_human(const PERSON *person, const PERSON *human);
