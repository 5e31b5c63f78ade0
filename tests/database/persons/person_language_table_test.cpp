#include "database/persons/person_language_table.h"

#include "../../foundation/byte_stream.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class PersonLanguageLinks : public testing::Test
{
protected:
    PersonLanguageLinks()
    {
        for (int32_t i = 0; i < 4; ++i)
            database.get_table(table_ids::persons)->set_record(create_person(2), i, true);
        for (int32_t i = 0; i < 2; ++i)
            database.get_table(table_ids::languages)->set_record(new LANGUAGE, i, true);
    }

    PERSON *person(int32_t index) const
    {
        return dynamic_cast<PERSON *>(database.get_table(table_ids::persons)->get_record(index));
    }

    LANGUAGE *language(int32_t index) const
    {
        return dynamic_cast<LANGUAGE *>(database.get_table(table_ids::languages)->get_record(index));
    }

    static void add_link(PERSON_LANGUAGE_TABLE &links, PERSON *speaker, LANGUAGE *spoken, int8_t level)
    {
        PERSON_LANGUAGE_LINK *link = new PERSON_LANGUAGE_LINK;
        link->person = speaker;
        link->language = spoken;
        link->level = level;
        links.add(link);
    }

    DATABASE database;
};

} // namespace

TEST_F(PersonLanguageLinks, SaveThenLoadKeepsPersonLanguageAndLevel)
{
    PERSON_LANGUAGE_TABLE links;
    add_link(links, person(3), language(1), 7);
    add_link(links, nullptr, language(0), 2);
    add_link(links, person(1), nullptr, 5);
    BYTE_STREAM stream;
    ASSERT_TRUE(links.save(stream));
    EXPECT_EQ(stream.bytes,
              (std::vector<uint8_t>{3,    0, 0, 0, 3, 0, 0, 0, 1, 0, 0,    0,    7,    0xFF, 0xFF, 0xFF,
                                    0xFF, 0, 0, 0, 0, 2, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 5}));

    PERSON_LANGUAGE_TABLE loaded;
    ASSERT_TRUE(loaded.load(stream));
    ASSERT_TRUE(loaded.resolve(database));
    ASSERT_EQ(loaded.get_count(), 3);
    const struct
    {
        PERSON *person;
        LANGUAGE *language;
        int8_t level;
    } expected[] = {{person(3), language(1), 7}, {nullptr, language(0), 2}, {person(1), nullptr, 5}};
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(loaded.get(i)->person, expected[i].person) << i;
        EXPECT_EQ(loaded.get(i)->language, expected[i].language) << i;
        EXPECT_EQ(loaded.get(i)->level, expected[i].level) << i;
    }
}

TEST_F(PersonLanguageLinks, TidyDropsLinksWithoutAPersonInTheTableAndSortsTheRest)
{
    PERSON_LANGUAGE_TABLE links;
    add_link(links, person(2), language(1), 1);
    add_link(links, nullptr, language(0), 2);
    add_link(links, person(0), language(1), 3);
    add_link(links, person(3), language(0), 4);
    add_link(links, person(2), language(0), 5);
    add_link(links, person(0), language(0), 6);
    person(3)->set_index(-1);
    links.tidy();
    ASSERT_EQ(links.get_count(), 4);
    EXPECT_EQ(links.get_capacity(), 4);
    const int8_t levels[] = {6, 3, 5, 1};
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(links.get(i)->level, levels[i]) << i;
}

TEST_F(PersonLanguageLinks, ACountTheStreamCannotHoldIsRefusedBeforeTheListGrows)
{
    const struct
    {
        std::vector<uint8_t> bytes;
        bool loads;
        int32_t count;
        int warnings;
    } cases[] = {
        // A count of 2,000,000,000 with one link behind it.
        {{0x00, 0x94, 0x35, 0x77, 1, 0, 0, 0, 1, 0, 0, 0, 4}, false, 0, 1},
        // Two links announced, one and a half there.
        {{2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 4, 2, 0, 0, 0}, false, 0, 1},
        {{0xFF, 0xFF, 0xFF, 0xFF}, false, 0, 0},
        {{0, 0, 0}, false, 0, 0},
        {{0, 0, 0, 0}, true, 0, 0},
        {{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 4}, true, 1, 0},
    };
    for (const auto &c : cases) {
        clear_captured_reports();
        PERSON_LANGUAGE_TABLE links;
        BYTE_STREAM stream(1, c.bytes);
        EXPECT_EQ(links.load(stream), c.loads) << c.bytes.size() << " bytes";
        EXPECT_EQ(links.get_count(), c.count) << c.bytes.size() << " bytes";
        EXPECT_EQ(links.get_capacity(), c.count == 0 ? 0 : 100) << c.bytes.size() << " bytes";
        EXPECT_EQ(count_captured_reports("more than the file holds"), c.warnings)
            << c.bytes.size() << " bytes";
    }
}

TEST_F(PersonLanguageLinks, FindLinkSearchesTheTableInLinkOrder)
{
    PERSON_LANGUAGE_TABLE links;
    add_link(links, person(3), language(1), 7);
    add_link(links, person(0), language(1), 2);
    add_link(links, person(2), language(0), 4);
    add_link(links, person(2), language(1), 6);
    add_link(links, person(0), language(0), 1);
    links.tidy();
    const struct
    {
        int32_t person;
        int32_t language;
        int8_t level;
    } cases[] = {{0, 0, 1}, {0, 1, 2}, {2, 0, 4}, {2, 1, 6}, {3, 1, 7}, {1, 0, -1}, {3, 0, -1}};
    for (const auto &c : cases) {
        const PERSON_LANGUAGE_LINK *link = links.find_link(person(c.person), language(c.language));
        EXPECT_EQ(link ? link->level : -1, c.level) << c.person << " " << c.language;
    }
    EXPECT_EQ(links.find_link(nullptr, language(0)), nullptr);
    EXPECT_EQ(links.find_link(person(0), nullptr), nullptr);
}
