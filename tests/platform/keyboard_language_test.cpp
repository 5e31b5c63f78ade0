/*
 * Checks the two steps that turn the environment into a keyboard language name: a locale string
 * gives a language identifier, and an identifier gives a name. The last test runs both through the
 * process's locale variables, so it replaces them for its own duration.
 */
#include "platform_fixture.h"

#include "foundation/raw_string.h"
#include "platform/keyboard_language.h"

#include <gtest/gtest.h>

using platform_fixture::SCOPED_VARIABLE;

TEST(KeyboardLanguage, NamesByLanguageIdentifier)
{
    const struct
    {
        // The low ten bits are the language and the rest the regional variant: 0x0809 and 0x0409
        // share language 9 but have different names. Identifiers without a name of their own, such
        // as 0x040B and 0, give English.
        uint16_t id;
        const char *name;
    } cases[] = {
        {0x0407, "German"}, {0x0809, "English"}, {0x0409, "English (US)"}, {0x040B, "English"},
        {0x0406, "Danish"}, {0x041D, "Swedish"}, {0x0816, "Portuguese"}, {0x0000, "English"},
    };
    for (const auto &c : cases) {
        RAW_STRING out;
        keyboard_language_name_for_id(c.id, out);
        EXPECT_STREQ(out.get_text(), c.name) << std::hex << c.id;
    }
}

TEST(KeyboardLanguage, LocaleGivesTheLanguage)
{
    const struct
    {
        const char *locale;
        uint16_t id;
    } cases[] = {
        {"de_DE.UTF-8", 0x0007}, {"en_US.UTF-8", 0x0409}, {"en_GB", 0x0809}, {"en", 0x0009},
        {"fi_FI.UTF-8", 0}, {"nb_NO", 0x0014}, {"pt_BR@euro", 0x0016}, {"C", 0}, {"POSIX", 0},
        {"", 0}, {"deu_DE", 0}, {"En_us", 0x0409}, {"en_USA", 0x0809},
    };
    // Case is ignored, but lengths count: "deu" is no two-letter language and gives 0, while "USA"
    // is not "US", so "en_USA" gets 0x0809.
    for (const auto &c : cases)
        EXPECT_EQ(get_language_id_for_locale(c.locale), c.id) << c.locale;
    EXPECT_EQ(get_language_id_for_locale(nullptr), 0);
}

TEST(KeyboardLanguage, TakenFromTheLocaleVariablesInOrder)
{
    SCOPED_VARIABLE all("LC_ALL", nullptr);
    SCOPED_VARIABLE messages("LC_MESSAGES", nullptr);
    SCOPED_VARIABLE lang("LANG", "fr_FR.UTF-8");
    RAW_STRING out;
    keyboard_language_name(out);
    EXPECT_STREQ(out.get_text(), "French");
    {
        SCOPED_VARIABLE over("LC_MESSAGES", "it_IT");
        keyboard_language_name(out);
        EXPECT_STREQ(out.get_text(), "Italian");
        // LC_ALL outranks LC_MESSAGES, which is still Italian here, and that outranks LANG.
        SCOPED_VARIABLE first("LC_ALL", "en_US.UTF-8");
        keyboard_language_name(out);
        EXPECT_STREQ(out.get_text(), "English (US)");
    }
    // English is expected only because the block above has ended and both its variables are unset
    // again; a remaining LC_ALL would give "English (US)".
    SCOPED_VARIABLE none("LANG", nullptr);
    keyboard_language_name(out);
    EXPECT_STREQ(out.get_text(), "English");
}
