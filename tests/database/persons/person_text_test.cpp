/*
 * Checks the texts made from a person's names: the named styles, the phrase for a list, the name
 * search, and the call that fills name and surname together. Persons are built from up to three
 * names, any of which may be null, and mostly write into a string already holding "(was)", so that
 * a call which writes nothing shows. Whether names turn round depends on their nations and on the
 * host and game flags in DATABASE, so these are set before the text is asked for.
 */
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "foundation/array.h"
#include "foundation/raw_string.h"
#include "named_person.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The texts in the table below are picked by the same index. A format added or moved needs the
// same change in each row, or the loop compares the wrong text or runs past the row's end.
const char *const formats[] = {
    "full",  "reversed", "reversed_initial", "reversed_nocomma", "two_line", "surname", "short",
    "first", "",         "anything"};

std::string text_of(const PERSON &person, const char *format)
{
    // A style that leaves its output alone gives back "(was)", one that writes an empty text gives
    // "". An empty start would hide the difference.
    RAW_STRING output("(was)");
    person.get_text(output, format);
    return output.get_text();
}

} // namespace

TEST(PersonText, EveryStyleOverEveryMixOfNames)
{
    // F Ab, S Cdef, C Gh; "(was)" where the style leaves the text as it was.
    const struct
    {
        const char *first;
        const char *second;
        // The common name wins except in "full" and "first": Ab, Cdef and Gh give "Ab Cdef" and
        // "Ab" there, and "Gh" elsewhere. "full" falls back on it only when both other names are
        // null, "first" not even then.
        const char *common;
        std::vector<std::string> texts;
    } cases[] = {
        {"Ab", "Cdef", "Gh", {"Ab Cdef", "Gh", "Gh", "Gh", "Gh", "Gh", "Gh", "Ab", "Gh", "Gh"}},
        {"Ab",
         "Cdef",
         nullptr,
         {"Ab Cdef", "Cdef, Ab", "Cdef, A", "Cdef Ab", "Ab\nCdef", "Cdef", "Cdef", "Ab", "Ab Cdef",
          "Ab Cdef"}},
        {"Ab", nullptr, "Gh", {"Ab", "Gh", "Gh", "Gh", "Gh", "Gh", "Gh", "Ab", "Gh", "Gh"}},
        {nullptr, "Cdef", "Gh", {"Cdef", "Gh", "Gh", "Gh", "Gh", "Gh", "Gh", "(was)", "Gh", "Gh"}},
        {"Ab", nullptr, nullptr, {"Ab", "Ab", "Ab", "Ab", "Ab", "Ab", "Ab", "Ab", "Ab", "Ab"}},
        {nullptr,
         "Cdef",
         nullptr,
         {"Cdef", "Cdef", "Cdef", "Cdef", "Cdef", "Cdef", "Cdef", "(was)", "Cdef", "Cdef"}},
        {nullptr, nullptr, "Gh", {"Gh", "Gh", "Gh", "Gh", "Gh", "Gh", "Gh", "(was)", "Gh", "Gh"}},
        {nullptr,
         nullptr,
         nullptr,
         {"(was)", "(was)", "(was)", "(was)", "(was)", "(was)", "(was)", "(was)", "", ""}},
    };
    for (const auto &c : cases) {
        const NAMED_PERSON person(c.first, c.second, c.common);
        for (size_t f = 0; f < std::size(formats); ++f)
            EXPECT_EQ(text_of(person, formats[f]), c.texts[f])
                << (c.first ? c.first : "-") << " " << (c.second ? c.second : "-") << " "
                << (c.common ? c.common : "-") << " as \"" << formats[f] << "\"";
    }
}

TEST(PersonText, NamesOfTheSurnameFirstNationTurnRoundOnceTheWorldIsInPlay)
{
    DATABASE database;
    NATION surname_first;
    surname_first.set_unique_id(110);
    NATION other;
    other.set_unique_id(111);

    NAMED_PERSON person("Ab", "Cdef", nullptr);
    person.first->set_nation(&surname_first);
    person.second->set_nation(&surname_first);

    // The host before a game exists shows the world file as it stands.
    database.set_host_flag(1);
    database.set_holds_game(false);
    EXPECT_EQ(text_of(person, "full"), "Ab Cdef");

    database.set_holds_game(true);
    // Only "two_line" and "first" keep their order. Even "surname" and "short", which give "Cdef"
    // alone without the turn, now give both names, and "reversed" loses its comma.
    const struct
    {
        const char *format;
        const char *text;
    } running[] = {{"full", "Cdef Ab"},      {"reversed", "Cdef Ab"}, {"reversed_initial", "Cdef Ab"},
                   {"surname", "Cdef Ab"},   {"short", "Cdef Ab"},    {"", "Cdef Ab"},
                   {"two_line", "Ab\nCdef"}, {"first", "Ab"},         {"reversed_nocomma", "Cdef Ab"}};
    for (const auto &c : running)
        EXPECT_EQ(text_of(person, c.format), c.text) << c.format;

    // A network client always holds a world in play.
    database.set_holds_game(false);
    database.set_host_flag(0);
    EXPECT_EQ(text_of(person, "full"), "Cdef Ab");

    // Both names must belong to that nation.
    person.second->set_nation(&other);
    EXPECT_EQ(text_of(person, "full"), "Ab Cdef");
    person.second->set_nation(nullptr);
    EXPECT_EQ(text_of(person, "full"), "Ab Cdef");
}

TEST(PersonText, AListPhraseNamesAtMostThreePersons)
{
    std::vector<std::unique_ptr<NAMED_PERSON>> persons;
    for (const char *name : {"Ulla", "Brin", "Odo", "Rask", "Tiv"})
        persons.push_back(std::make_unique<NAMED_PERSON>(nullptr, nullptr, name));

    // Of five persons the first three are named, and Rask and Tiv drop out without a sign. An
    // empty list leaves the phrase untouched.
    const struct
    {
        int32_t count;
        const char *phrase;
    } cases[] = {{0, "(was)"}, {1, "Ulla"}, {2, "Ulla and Brin"}, {5, "Ulla, Brin and Odo"}};
    for (const auto &c : cases) {
        STEP_ARRAY<PERSON *, int32_t, 4> list;
        for (int32_t i = 0; i < c.count; ++i)
            list.add(persons[i].get());
        RAW_STRING phrase("(was)");
        person_list_phrase(list, phrase);
        EXPECT_STREQ(phrase.get_text(), c.phrase) << c.count;
    }
}

TEST(PersonText, TheNameSearchIgnoresCaseAndAccents)
{
    // The literals are split after the hex escapes because b and f are hex digits too: "\xC1b" in
    // one piece would be read as a single longer escape.
    const NAMED_PERSON person("\xC1"
                              "b",
                              "Cd\xE9"
                              "f",
                              nullptr);
    // The search sees both names joined by a space. A match may end inside a name ("ab cde") or
    // begin at the second ("CDEF"), but an empty search finds nobody.
    const struct
    {
        const char *search;
        bool found;
    } cases[] = {{"ab cde", true}, {"CDEF", true}, {"ab x", false}, {"", false}};
    for (const auto &c : cases)
        EXPECT_EQ(person.matches_search_text(RAW_STRING(c.search)), c.found) << c.search;
}

TEST(PersonText, NameAndSurnameTogetherAreThePlainAndSurnameStyles)
{
    DATABASE database;
    database.set_host_flag(0);
    NATION surname_first;
    surname_first.set_unique_id(110);
    const char *const firsts[] = {"Ab", nullptr};
    const char *const seconds[] = {"Cdef", nullptr};
    const char *const commons[] = {"Gh", nullptr};
    for (const bool turned : {false, true})
        for (const char *first : firsts)
            for (const char *second : seconds)
                for (const char *common : commons) {
                    NAMED_PERSON person(first, second, common);
                    if (turned && person.first && person.second) {
                        person.first->set_nation(&surname_first);
                        person.second->set_nation(&surname_first);
                    }
                    // Both must start as text_of starts its output: for a person with no names the
                    // surname style leaves "(was)" standing, while the plain style empties the
                    // text.
                    RAW_STRING name("(was)");
                    RAW_STRING surname("(was)");
                    person.get_name_and_surname(name, surname);
                    const std::string label = std::string(first ? first : "-") + " " + (second ? second : "-") +
                                              " " + (common ? common : "-") + (turned ? " turned" : "");
                    EXPECT_EQ(std::string(name.get_text()), text_of(person, "")) << label;
                    EXPECT_EQ(std::string(surname.get_text()), text_of(person, "surname")) << label;
                }
}
