// What the retirement and regeneration process says about a person's retirement.
#pragma once

class PERSON;

// True when his retirement is scheduled for today or earlier. No retirement is scheduled
// until the regeneration process keeps its dates, so none is due.
bool is_retirement_due(const PERSON *person);
// True when the regeneration process keeps him from retiring.
bool is_excluded_from_retirement(const PERSON *person);
