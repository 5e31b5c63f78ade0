// What the regeneration process says about a person's retirement. Each answers false for
// a person without the retiring flag, and while there is no regeneration process.
#pragma once

class PERSON;

// His retirement plan's date has come.
bool is_retirement_due(const PERSON *person);
// He has been asked to reconsider retiring.
bool has_reconsideration(const PERSON *person);
// He has been asked and the day of his answer has come.
bool is_reconsideration_due(const PERSON *person);
// He has given his answer, and it is that he carries on.
bool is_excluded_from_retirement(const PERSON *person);
