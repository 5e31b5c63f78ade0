/*
 * Checks a retired person, who carries his two names as plain texts instead of pointing at name
 * records. Whoever asks for a name therefore passes in a PERSON_NAME, which is filled and handed
 * back, or gets null where there is nothing to give. The same texts feed the printed styles and
 * the byte stream, whose layout is pinned byte by byte and then loaded back into a database table.
 */
#include "database/persons/light_persons.h"

#include "../record_fixture.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person_name.h"
#include "foundation/raw_string.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

TEST(RetiredPersons, PutTheirNameTextsIntoTheRecordTheyAreGiven)
{
    RETIRED_PERSON retired;
    // Built with empty names, which are no names.
    PERSON_NAME scratch;
    // The record already holds text, so its content cannot tell a caller whether a name was found;
    // only the returned pointer does.
    scratch.set_text("left over");
    EXPECT_EQ(retired.get_first_name(&scratch), nullptr);
    EXPECT_EQ(retired.get_second_name(&scratch), nullptr);

    retired.set_first_text("Edwyn");
    retired.set_second_text("Harrowby");
    // The texts are set by now, but without a record to put them into the answer is still null.
    EXPECT_EQ(retired.get_first_name(nullptr), nullptr);
    EXPECT_EQ(retired.get_second_name(nullptr), nullptr);
    // Each name gets a record of its own, since a shared one would hold only the text written
    // last.
    PERSON_NAME first;
    PERSON_NAME second;
    EXPECT_EQ(retired.get_first_name(&first), &first);
    EXPECT_EQ(retired.get_second_name(&second), &second);
    EXPECT_EQ(text_of(first.get_text()), "Edwyn");
    EXPECT_EQ(text_of(second.get_text()), "Harrowby");
    EXPECT_EQ(retired.get_common_name(&scratch), nullptr);

    RAW_STRING label;
    retired.get_label_text(label);
    EXPECT_EQ(text_of(label), "Retired player");
}

TEST(RetiredPersons, PrintTheFirstNameWhereTheSecondIsEmpty)
{
    const RETIRED_PERSON retired(77, RAW_STRING("Edwyn"), RAW_STRING(""));
    EXPECT_EQ(retired.get_unique_id(), 77);
    // Every style falls back to the first name alone, with no comma or space left over from the
    // empty second name.
    for (const char *style : {"surname", "short", "full", ""}) {
        RAW_STRING text;
        retired.get_text(text, style);
        EXPECT_EQ(text_of(text), "Edwyn") << style;
    }
    const RETIRED_PERSON both(78, RAW_STRING("Edwyn"), RAW_STRING("Harrowby"));
    RAW_STRING text;
    both.get_text(text, "surname");
    EXPECT_EQ(text_of(text), "Harrowby");
    // The text still holds "Harrowby" from the call before, so the exact match below also shows
    // that get_text replaces the content and does not append to it.
    both.get_text(text, "reversed");
    EXPECT_EQ(text_of(text), "Harrowby, Edwyn");
}

TEST(RetiredPersons, StreamTheirTextsAndLastJobBeforeThePersonPart)
{
    RETIRED_PERSON retired(0x0102, RAW_STRING("Ab"), RAW_STRING("C"));
    retired.set_last_club_job(16);
    retired.set_flags(0x01);
    retired.set_index(5);
    // Each text is a four-byte length without the terminator, the characters, then a two-byte
    // zero: 4 + 4 + 2 = 10 bytes for "Ab" and 8 for "C". The two fives are unrelated, one being
    // the type code and the other the table index set above.
    const std::vector<uint8_t> expected = {
        5,                                   // type code
        2, 0, 0, 0, 'A', 0, 'b', 0, 0, 0,    // first-name text, 16 bits a character
        1, 0, 0, 0, 'C', 0, 0, 0,            // second-name text
        16,                                  // last club job
        0x01, 5, 0, 0, 0, 0x02, 0x01, 0, 0,  // person flags, table index, unique id
    };
    EXPECT_EQ(record_fixture::saved_bytes(retired), expected);

    DATABASE database;
    BYTE_STREAM stream(1, expected);
    RETIRED_PERSON *loaded = new RETIRED_PERSON;
    ASSERT_TRUE(record_fixture::load_after_code(*loaded, stream, database, table_ids::persons, 3));
    EXPECT_TRUE(stream.at_end());
    // The record lands at position 3, the one passed to the load, although the stream carries
    // index 5.
    EXPECT_EQ(database.get_table(table_ids::persons)->get_record(3), loaded);
    EXPECT_EQ(text_of(loaded->get_first_text()), "Ab");
    EXPECT_EQ(text_of(loaded->get_second_text()), "C");
    EXPECT_EQ(loaded->get_last_club_job(), 16);
    EXPECT_EQ(loaded->get_unique_id(), 0x0102);
    EXPECT_EQ(loaded->get_flags(), 0x01);

    // Cut anywhere, the load fails.
    for (size_t length = 1; length < expected.size(); ++length) {
        DATABASE cut_database;
        BYTE_STREAM cut(1, std::vector<uint8_t>(expected.begin(), expected.begin() + length));
        RETIRED_PERSON partial;
        int8_t code = 0;
        // load expects the type code to have been consumed already, so it is read here and its
        // value ignored.
        cut.read_char(code);
        EXPECT_FALSE(partial.load(cut, true, cut_database, table_ids::persons, 0, true)) << length;
    }
}
