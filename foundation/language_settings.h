// The process-wide choices that shape every text the game writes: the grammar type of
// the chosen language (which rules the grammar of names follows) and, through
// CASH::set_currency, the currency money is shown in. The game kernel sets both when
// the player chooses a language and from the preference "Currency".
#pragma once

#include <cstdint>

class RAW_STRING;

// The language grammar types; 0 as long as no language is chosen.
enum : uint8_t {
    grammar_english = 0,
    grammar_spanish = 1,
    grammar_danish = 2,
    grammar_dutch = 3,
    grammar_french = 4,
    grammar_german = 5,
    grammar_italian = 6,
    grammar_norwegian = 7,
    grammar_portuguese = 8,
    grammar_swedish = 9,
    grammar_korean = 10,
    grammar_other = 255,
};

uint8_t get_language_grammar_type();
void set_language_grammar_type(uint8_t type);
// The grammar type of a language file's name, compared exactly: "English" 0 ...
// "Korean" 10 (Portuguese is named "Portuguse"), any other name 255.
uint8_t find_language_grammar_type(const RAW_STRING &language_name);

// Back to the state at start: grammar type 0, no currency chosen and no language
// loaded. Tests call it between cases.
void reset_language_settings();
