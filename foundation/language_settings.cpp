/*
 * Holds one process-wide grammar type, finds the type for a language name by searching a fixed
 * table, and resets the language state. Looking a name up changes nothing; the result takes effect
 * only through set_language_grammar_type.
 */
#include "foundation/language_settings.h"

#include "foundation/cash.h"
#include "foundation/language_text.h"
#include "foundation/raw_string.h"
#include "foundation/text_fonts.h"

namespace {

uint8_t language_grammar_type = grammar_english;

// The language files' own names; "Portuguse" is how that file names itself.
const struct
{
    const char *name;
    uint8_t type;
} grammar_types[] = {
    {"English", grammar_english},   {"Spanish", grammar_spanish}, {"Danish", grammar_danish},
    {"Dutch", grammar_dutch},       {"French", grammar_french},   {"German", grammar_german},
    {"Italian", grammar_italian},   {"Norwegian", grammar_norwegian},
    {"Portuguse", grammar_portuguese}, {"Swedish", grammar_swedish}, {"Korean", grammar_korean},
};

} // namespace

uint8_t get_language_grammar_type()
{
    return language_grammar_type;
}

void set_language_grammar_type(uint8_t type)
{
    language_grammar_type = type;
}

uint8_t find_language_grammar_type(const RAW_STRING &language_name)
{
    for (const auto &entry : grammar_types) {
        if (language_name.equals(RAW_STRING(entry.name)))
            return entry.type;
    }
    // A name spelled "Portuguese" matches no entry and ends here with 255, not 8.
    return grammar_other;
}

void reset_language_settings()
{
    language_grammar_type = grammar_english;
    CASH::reset_currency();
    // free_language_table would not be enough here: it keeps the gender counts, which a later file
    // without count lines would then inherit.
    reset_language_table();
    reset_language_font();
}
