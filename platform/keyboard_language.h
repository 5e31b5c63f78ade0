// The language of the user's keyboard, by which the game preselects its language.
#pragma once

#include <cstdint>

class RAW_STRING;

// The name for the user's keyboard language: "German", "English (US)", "English" for
// any language the game does not name.
void keyboard_language_name(RAW_STRING &out);

// The name for a Windows language identifier: the primary language in its low 10
// bits, the sublanguage in bits 10-15 (United States English is 0x0409).
void keyboard_language_name_for_id(uint16_t language_id, RAW_STRING &out);
// The identifier for a locale name such as "de_DE.UTF-8" (language, then an optional
// territory, code set and modifier); 0 for a language the game does not name.
uint16_t get_language_id_for_locale(const char *locale);
