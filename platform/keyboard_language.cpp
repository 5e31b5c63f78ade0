/*
 * Turns the host's locale name into a language name by way of a Windows-style identifier. The
 * locale's letters are looked up in one table to get a primary language number, and that number in
 * a second table to get the name, so a language has to be in both; English is handled apart from
 * the name table. Whatever is not recognised becomes 0 and ends as "English".
 */
#include "platform/keyboard_language.h"

#include "foundation/raw_string.h"
#include "platform/host/host_preferences.h"

#include <cstring>

namespace {

constexpr uint16_t primary_english = 0x09;
constexpr uint16_t sublanguage_united_states = 1;
constexpr uint16_t sublanguage_elsewhere = 2;

struct LANGUAGE_NAME
{
    uint16_t primary;
    const char *name;
};

const LANGUAGE_NAME language_names[] = {
    {0x06, "Danish"},  {0x07, "German"},    {0x0A, "Spanish"}, {0x0C, "French"}, {0x10, "Italian"},
    {0x11, "Japanese"}, {0x12, "Korean"},   {0x13, "Dutch"},   {0x14, "Norwegian"},
    {0x16, "Portuguese"}, {0x1D, "Swedish"},
};

// The locale's two- or three-letter language codes of the languages named above.
struct LOCALE_LANGUAGE
{
    const char *code;
    uint16_t primary;
};

const LOCALE_LANGUAGE locale_languages[] = {
    {"da", 0x06}, {"de", 0x07}, {"en", 0x09}, {"es", 0x0A}, {"fr", 0x0C}, {"it", 0x10}, {"ja", 0x11},
    {"ko", 0x12}, {"nl", 0x13}, {"no", 0x14}, {"nb", 0x14}, {"nn", 0x14}, {"pt", 0x16}, {"sv", 0x1D},
};

bool is_locale_letter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

void keyboard_language_name_for_id(uint16_t language_id, RAW_STRING &out)
{
    const uint16_t primary = language_id & 0x3FF;
    const uint16_t sublanguage = language_id >> 10;
    if (primary == primary_english) {
        // English without a sublanguage, such as 0x0009, also gets the plain name.
        out.assign_text(sublanguage == sublanguage_united_states ? "English (US)" : "English");
        return;
    }
    for (const LANGUAGE_NAME &entry : language_names) {
        if (entry.primary == primary) {
            out.assign_text(entry.name);
            return;
        }
    }
    out.assign_text("English");
}

uint16_t get_language_id_for_locale(const char *locale)
{
    if (!locale)
        return 0;
    // Room for three letters and the terminating zero that strcmp needs.
    char language[4] = {};
    int32_t length = 0;
    while (is_locale_letter(locale[length]) && length < 3) {
        language[length] = to_lower_char(locale[length]);
        ++length;
    }
    // Refuses "C" as too short and "POSIX" because a fourth letter follows.
    if (length < 2 || is_locale_letter(locale[length]))
        return 0;
    uint16_t primary = 0;
    for (const LOCALE_LANGUAGE &entry : locale_languages)
        if (std::strcmp(entry.code, language) == 0)
            primary = entry.primary;
    if (primary != primary_english)
        return primary;
    // English keeps its territory: only the United States has a name of its own.
    if (locale[length] != '_')
        return primary;
    const char *territory = locale + length + 1;
    // Tests from left to right and stops at the first mismatch, so it does not read past the end
    // of a short name. "en_USA" does not count as the United States.
    const bool united_states =
        to_upper_char(territory[0]) == 'U' && to_upper_char(territory[1]) == 'S' && !is_locale_letter(territory[2]);
    // "en_US" gives 1 << 10 | 0x09 = 0x0409, and "en_GB" gives 2 << 10 | 0x09 = 0x0809, as does
    // any other territory.
    return static_cast<uint16_t>(primary | ((united_states ? sublanguage_united_states : sublanguage_elsewhere) << 10));
}

void keyboard_language_name(RAW_STRING &out)
{
    const std::string locale = host::get_locale_name();
    keyboard_language_name_for_id(get_language_id_for_locale(locale.c_str()), out);
}
