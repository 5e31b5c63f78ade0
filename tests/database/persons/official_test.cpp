/*
 * Checks an official's record on its way through a file and at the start of a new game. Byte
 * strings for his own fields, the extras and the person part are joined in file order and compared
 * with what he saves, or loaded to see what he becomes. The file version decides whether the
 * extras are read. For a new game a second generator with the same seed repeats his draws, so
 * their order is tested along with their results.
 */
#include "database/persons/official.h"

#include "../record_fixture.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/qv_date.h"
#include "foundation/random.h"

#include <gtest/gtest.h>

#include <vector>

using BYTES = std::vector<uint8_t>;

namespace {

// The first argument is taken by value, so appending to it leaves the shared constants below
// unchanged.
BYTES joined(BYTES a, const BYTES &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The official's own fields up to his attributes: no home city, figures 0x0102, 0x0304
// and 3000, attributes 1 to 7.
const BYTES own_fields = {0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x01, 0x04, 0x03, 0xB8, 0x0B, 1, 2, 3, 4, 5, 6, 7};
// Three single bytes, then 0x12345678 in four bytes with the low one first.
const BYTES extras = {9, 8, 7, 0x78, 0x56, 0x34, 0x12};
// Flags, index 4, then unique id 300, which is 0x012C and so begins 2C 01.
const BYTES person_part = {0x02, 4, 0, 0, 0, 0x2C, 0x01, 0, 0};

} // namespace

TEST(Officials, StreamTheirFiguresBeforeTheRealPersonAndThePerson)
{
    OFFICIAL official;
    official.set_official_figure_1(0x0102);
    official.set_official_figure_2(0x0304);
    official.set_official_figure_3(3000);
    for (int32_t a = 0; a < OFFICIAL::attribute_count; ++a)
        official.set_official_attribute(a, static_cast<uint8_t>(a + 1));
    official.official_extra_bytes[0] = 9;
    official.official_extra_bytes[1] = 8;
    official.official_extra_bytes[2] = 7;
    official.official_extra_value = 0x12345678;
    official.set_flags(0x02);
    official.set_index(4);
    official.set_unique_id(300);
    // Without the host's data the real person's part is left out.
    const BYTES expected = joined(joined(joined(BYTES{4}, own_fields), extras), person_part);
    EXPECT_EQ(record_fixture::saved_bytes(official, false), expected);

    DATABASE database;
    CITY *city = new CITY;
    database.get_table(table_ids::cities)->set_record(city, 0, true);
    official.set_home_city(city);
    BYTE_STREAM stream(1, record_fixture::saved_bytes(official, true));
    OFFICIAL *loaded = new OFFICIAL;
    ASSERT_TRUE(record_fixture::load_after_code(*loaded, stream, database, table_ids::persons, 4));
    EXPECT_TRUE(stream.at_end());
    // The home city can only be asked for after this step, which finds it in the city table of the
    // same database.
    ASSERT_TRUE(loaded->resolve(true, database, true));
    EXPECT_EQ(loaded->get_home_city(), city);
    EXPECT_EQ(loaded->get_official_figure_3(), 3000);
    EXPECT_EQ(loaded->get_official_attribute(6), 7);
    // The seven attributes are numbered 0 to 6, and asking for one past the end gives 0.
    EXPECT_EQ(loaded->get_official_attribute(7), 0);
    EXPECT_EQ(loaded->official_extra_value, 0x12345678);
    EXPECT_EQ(record_fixture::saved_bytes(*loaded), record_fixture::saved_bytes(official));
    EXPECT_TRUE(loaded->is_official());
}

TEST(Officials, FromAnOlderFileKeepTheExtrasTheyWereBuiltWith)
{
    DATABASE database;
    database.set_version(98);
    // The person part follows the own fields directly. Reading extras at this version would eat
    // into it, and the unique id checked below would be wrong.
    BYTE_STREAM stream(1, joined(own_fields, person_part));
    OFFICIAL *official = new OFFICIAL;
    // Values set before the load show that an older file leaves the extras alone and does not
    // reset them.
    official->official_extra_bytes[1] = 44;
    official->official_extra_value = -5;
    ASSERT_TRUE(official->load(stream, true, database, table_ids::persons, 0, false));
    EXPECT_TRUE(stream.at_end());
    EXPECT_EQ(official->get_official_figure_2(), 0x0304);
    EXPECT_EQ(official->official_extra_bytes[0], 0);
    EXPECT_EQ(official->official_extra_bytes[1], 44);
    EXPECT_EQ(official->official_extra_value, -5);
    EXPECT_EQ(official->get_unique_id(), 300);

    // From version 99 on the extras are read, and a file cut inside them fails.
    DATABASE newer;
    newer.set_version(99);
    // The last byte of the four-byte value is missing, so the cut falls inside the extras.
    const BYTES cut = joined(own_fields, BYTES(extras.begin(), extras.end() - 1));
    BYTE_STREAM short_stream(1, cut);
    OFFICIAL partial;
    EXPECT_FALSE(partial.load(short_stream, true, newer, table_ids::persons, 0, false));
}

TEST(Officials, DrawAFittingBirthAndFreshFiguresForANewGame)
{
    const QV_SHORT_DATE start(200, 2003);
    const struct
    {
        uint16_t birth_year;
        bool redrawn;
    } cases[] = {{1978, true}, {1975, false}, {1933, false}, {1932, true}};
    // In a game starting in 2003 these years make him 25, 28, 70 and 71. The middle two are kept
    // and the outer two drawn again.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.birth_year);
        OFFICIAL official;
        official.set_date_of_birth(QV_SHORT_DATE(10, c.birth_year));
        official.official_extra_value = 17;
        RANDOM random(RANDOM_SEED(31, 4242));
        official.check_after_load(start, random);

        RANDOM replay(RANDOM_SEED(31, 4242));
        if (c.redrawn) {
            // A draw of 0 to 21 gives the years 1970 down to 1949. Year comes before day, and when
            // the birth date is kept neither draw is made, so the figures then start from the
            // first number.
            const int32_t year = 2003 - replay.get_number(22) - 33;
            const int32_t day = replay.get_number(365);
            EXPECT_EQ(official.get_date_of_birth().get_year(), year);
            EXPECT_EQ(official.get_date_of_birth().get_day_of_year(), day);
            EXPECT_GE(2003 - year, 33);
            EXPECT_LE(2003 - year, 54);
        } else {
            EXPECT_EQ(official.get_date_of_birth().get_year(), c.birth_year);
        }
        // Figure 3 is drawn before figures 1 and 2, and the attributes come last. Swapping any of
        // these lines would compare a figure with another one's draw.
        EXPECT_EQ(official.get_official_figure_3(), 1 + replay.get_number(3000));
        EXPECT_EQ(official.get_official_figure_1(), 1 + replay.get_number(100));
        EXPECT_EQ(official.get_official_figure_2(), 1 + replay.get_number(100));
        for (int32_t a = 0; a < OFFICIAL::attribute_count; ++a)
            EXPECT_EQ(official.get_official_attribute(a), 1 + replay.get_number(20)) << a;
        // The extra value is not among the drawn ones and keeps what it had.
        EXPECT_EQ(official.official_extra_value, 17);
    }
}
