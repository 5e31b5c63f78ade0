// The persons a staff member's report names, put into its text.
#pragma once

#include <cstdint>

class PERSON;
class RAW_STRING;

// Puts the person at the placeholder index of the text; a report that names no one there
// reads nothing at his placeholders rather than the raw placeholder.
void insert_report_person(RAW_STRING &output, int16_t index, const PERSON *person);

// The person as a report stores him: none once he has been taken out of the world (his
// index then holds his successor), so that a saved report reads back as it was written.
const PERSON *stored_report_person(const PERSON *person);
