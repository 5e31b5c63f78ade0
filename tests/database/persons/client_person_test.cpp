/*
 * Checks how a client-side person gets its three names, either by index from the database's name
 * tables or from texts of its own, and how it prints them. The fixture fills the tables with a few
 * names before a person is made. The person is not handed that database, yet its index names come
 * from there, so the fixture has to be alive first. The tests then switch one person between both
 * sources and look at the names after each change.
 */
#include "database/persons/light_persons.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person_name.h"
#include "foundation/raw_string.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string text_of(const PERSON_NAME *name)
{
    // A missing name is shown as a word, so one string comparison covers present and absent names
    // alike.
    return name ? std::string(name->get_text().get_text()) : "(none)";
}

class ClientPersons : public testing::Test
{
protected:
    ClientPersons()
    {
        add_name(table_ids::first_names, 0, "Orvel");
        add_name(table_ids::first_names, 1, "Tamsin");
        add_name(table_ids::second_names, 0, "Quarrie");
        add_name(table_ids::common_names, 0, "Quo");
    }

    void add_name(int32_t table_id, int32_t index, const char *text)
    {
        PERSON_NAME *name = new PERSON_NAME;
        name->set_text(RAW_STRING(text));
        // The row index is the number a person later uses to find the name, so the order of the
        // constructor's calls does not matter.
        database.get_table(table_id)->set_record(name, index, true);
    }

    static std::string names_of(const CLIENT_PERSON &person)
    {
        return text_of(person.get_first_name(nullptr)) + " " + text_of(person.get_second_name(nullptr)) +
               " " + text_of(person.get_common_name(nullptr));
    }

    DATABASE database;
};

} // namespace

TEST_F(ClientPersons, TakeTheirNamesFromTheClientsTablesByIndex)
{
    const struct
    {
        int32_t first;
        int32_t second;
        int32_t common;
        const char *names;
        int warnings;
    } cases[] = {
        {1, 0, 0, "Tamsin Quarrie Quo", 0},
        {0, -1, -1, "Orvel (none) (none)", 0},
        {-2, 0, 5, "(none) Quarrie (none)", 1},
    };
    for (const auto &c : cases) {
        clear_captured_reports();
        const CLIENT_PERSON person(12, c.first, c.second, c.common);
        EXPECT_EQ(names_of(person), c.names);
        EXPECT_EQ(person.get_index(), 12);
        EXPECT_EQ(person.get_unique_id(), -1);
        EXPECT_EQ(count_captured_reports("array access out of bounds"), c.warnings) << c.names;
    }
}

TEST_F(ClientPersons, MakeAndDropNamesOfTheirOwnFromTexts)
{
    CLIENT_PERSON person(3, RAW_STRING("Ysolde"), RAW_STRING("Brannock"), RAW_STRING(""));
    EXPECT_EQ(names_of(person), "Ysolde Brannock (none)");
    // The name made from a text is an object apart from the table's record.
    EXPECT_NE(person.get_first_name(nullptr), database.get_table(table_ids::first_names)->get_record(0));
    person.set_name_texts(RAW_STRING("Ilse"), RAW_STRING("Marrow"), RAW_STRING("Ilsie"));
    EXPECT_EQ(names_of(person), "Ilse Marrow Ilsie");
    // The table's names are only pointed at, never deleted with the person.
    person.set_name_indices(0, 0, -1);
    EXPECT_EQ(names_of(person), "Orvel Quarrie (none)");
}

TEST_F(ClientPersons, MakeNoNameForAnEmptyTextAndPrintTheOneTheyHave)
{
    const CLIENT_PERSON person(4, RAW_STRING(""), RAW_STRING("Cdef"), RAW_STRING(""));
    EXPECT_EQ(names_of(person), "(none) Cdef (none)");
    // With only a second name present, these styles print it bare, without a comma, a space or an
    // initial left over from the missing parts.
    for (const char *style :
         {"", "full", "surname", "short", "reversed", "reversed_initial", "two_line", "reversed_nocomma"}) {
        RAW_STRING text;
        person.get_text(text, style);
        EXPECT_STREQ(text.get_text(), "Cdef") << style;
    }
    // The "first" style has no name to print here and leaves the caller's text as it was instead
    // of emptying it.
    RAW_STRING first("kept");
    person.get_text(first, "first");
    EXPECT_STREQ(first.get_text(), "kept");
}
