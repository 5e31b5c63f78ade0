/*
 * Tests PERSON_DATA, which holds a person's seven numbered attributes and one extra byte: its
 * stream form, the repair of missing or bad attributes, and the adjustments made through a player.
 * The fill helper sets all seven attributes, so a test starts from known values. The stream tests
 * compare exact bytes or load them into a database table, from memory or from a file of a chosen
 * version. The repair tests check bounds over many seeds, or replay one seed to predict the exact
 * result.
 */
#include "database/persons/person_data.h"

#include "../../foundation/file_fixture.h"
#include "../record_fixture.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "foundation/file_stream.h"
#include "foundation/random.h"

#include <gtest/gtest.h>

#include <vector>

using record_fixture::load_after_code;
using record_fixture::saved_bytes;

namespace {

// Attributes are numbered from 1 and the vector from 0, hence the i + 1. The vector must hold at
// least attribute_count values, as its size is not checked.
void fill(PERSON_DATA &data, std::vector<int8_t> attributes)
{
    for (int32_t i = 0; i < PERSON_DATA::attribute_count; ++i)
        data.set_attribute(i + 1, attributes[i]);
}

} // namespace

TEST(PersonData, StreamsTheAttributesAndExtraByteOnlyWithTheHostsData)
{
    PERSON_DATA data;
    fill(data, {1, 2, 3, 4, 5, 6, -1});
    data.set_extra(0x55);
    data.set_index(2);
    data.set_unique_id(9);
    // With the host's data the record is 17 bytes: a leading 0, the seven attributes with -1 as
    // 0xFF, the extra byte, then index 2 and unique id 9 as four bytes each, lowest first. Without
    // it the eight bytes after the leading 0 drop out and 9 remain.
    const std::vector<uint8_t> host = {0, 1, 2, 3, 4, 5, 6, 0xFF, 0x55, 2, 0, 0, 0, 9, 0, 0, 0};
    EXPECT_EQ(saved_bytes(data, true), host);
    EXPECT_EQ(saved_bytes(data, false), (std::vector<uint8_t>{0, 2, 0, 0, 0, 9, 0, 0, 0}));

    DATABASE database;
    BYTE_STREAM stream(1, host);
    PERSON_DATA *loaded = new PERSON_DATA;
    ASSERT_TRUE(load_after_code(*loaded, stream, database, table_ids::person_data, 5));
    EXPECT_EQ(database.get_table(table_ids::person_data)->get_record(5), loaded);
    EXPECT_EQ(loaded->get_attribute(7), -1);
    EXPECT_EQ(loaded->get_extra(), 0x55);

    // Each prefix of 1 to 16 bytes must fail to load, so a cut is noticed whichever field it falls
    // in.
    for (size_t keep = 1; keep < host.size(); ++keep) {
        BYTE_STREAM cut(1, std::vector<uint8_t>(host.begin(), host.begin() + keep));
        PERSON_DATA partial;
        EXPECT_FALSE(load_after_code(partial, cut, database, table_ids::person_data, 0)) << keep;
    }
    // The save needs 17 bytes, so each limit from 0 to 16 stops it at another byte, and it must
    // report that.
    for (int32_t limit = 0; limit < int32_t(host.size()); ++limit) {
        BYTE_STREAM full;
        full.write_limit = limit;
        EXPECT_FALSE(data.save(full, true, true)) << limit;
    }
}

class PersonDataFiles : public FILE_FIXTURE
{
};

TEST_F(PersonDataFiles, AFileWrittenBeforeVersionSixtyHoldsNoExtraByte)
{
    const FOLDER folder(FOLDER::program_folder);
    // The 59 record has 15 bytes: seven attributes, index 0 and unique id 3. The 60 record has
    // 0x21 between the attributes and the index.
    const struct
    {
        int16_t version;
        std::vector<uint8_t> bytes;
        uint8_t extra;
    } cases[] = {
        {59, {7, 7, 7, 7, 7, 7, 7, 0, 0, 0, 0, 3, 0, 0, 0}, 0xAA},
        {60, {7, 7, 7, 7, 7, 7, 7, 0x21, 0, 0, 0, 0, 3, 0, 0, 0}, 0x21},
    };
    for (const auto &c : cases) {
        FILE_STREAM out;
        ASSERT_TRUE(out.open(folder, "person_data", ".dat", FILE_STREAM::write_binary, c.version, 0));
        ASSERT_TRUE(out.write_bytes(c.bytes.data(), int32_t(c.bytes.size())));
        ASSERT_TRUE(out.close());

        DATABASE database;
        FILE_STREAM in;
        ASSERT_TRUE(in.open(folder, "person_data", ".dat", FILE_STREAM::read_binary, 0, 0));
        PERSON_DATA *data = new PERSON_DATA;
        // Neither record holds 0xAA, so finding it after the load shows that no extra byte was
        // read.
        data->set_extra(0xAA);
        ASSERT_TRUE(data->load(in, true, database, table_ids::person_data, 0, true)) << c.version;
        EXPECT_EQ(data->get_extra(), c.extra) << c.version;
        EXPECT_EQ(data->get_unique_id(), 3) << c.version;
        // Reading an extra byte from the 59 record, or missing it in the 60 one, would shift the
        // index and id and not end exactly here.
        EXPECT_TRUE(in.at_end()) << c.version;
    }
}

TEST(PersonData, RepairFillsMissingAttributesWithinTheirRanges)
{
    // Drawn (-1) and empty (0) attributes over many seeds stay in their ranges.
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        RANDOM random(RANDOM_SEED(seed, seed * 7));
        PERSON_DATA drawn;
        fill(drawn, {-1, -1, -1, -1, -1, -1, -1});
        ASSERT_TRUE(drawn.repair(nullptr, random));
        // A -1 in the first six is drawn from 5 to 20; for the seventh only the lower bound of 10
        // is checked.
        for (int32_t n = 1; n <= 6; ++n) {
            EXPECT_GE(drawn.get_attribute(n), 5) << seed;
            EXPECT_LE(drawn.get_attribute(n), 20) << seed;
        }
        EXPECT_GE(drawn.get_attribute(7), 10) << seed;
        PERSON_DATA empty;
        fill(empty, {0, 0, 0, 0, 0, 0, 0});
        empty.repair(nullptr, random);
        for (int32_t n = 1; n <= 7; ++n) {
            EXPECT_GE(empty.get_attribute(n), 1) << seed;
            EXPECT_LE(empty.get_attribute(n), 20) << seed;
        }
    }
}

TEST(PersonData, ABadValueTakesTheSmallerOrTheMeanOfTwoDraws)
{
    const RANDOM_SEED seed(11, 4242);
    const struct
    {
        int32_t number;
        bool smaller;
    } cases[] = {{1, true}, {3, true}, {6, true}, {2, false}, {4, false}, {5, false}};
    for (const auto &c : cases) {
        std::vector<int8_t> values = {10, 10, 10, 10, 10, 10, 10};
        // 25 lies above the top value of 20, so repair must replace this one attribute and leave
        // the 10s alone.
        values[c.number - 1] = 25;
        PERSON_DATA data;
        fill(data, values);
        RANDOM random(seed);
        data.repair(nullptr, random);

        // The same seed gives the same numbers, so repair must make exactly these two draws first.
        // With draws of 7 and 12 the smaller is 7 and the mean 9, as the division drops the half.
        RANDOM same(seed);
        const int32_t a = 1 + same.get_number(20);
        const int32_t b = 1 + same.get_number(20);
        EXPECT_EQ(data.get_attribute(c.number), c.smaller ? std::min(a, b) : (a + b) / 2) << c.number;
        for (int32_t other = 1; other <= 7; ++other)
            if (other != c.number) {
                EXPECT_EQ(data.get_attribute(other), 10) << c.number << " left " << other;
            }
    }
}

TEST(PersonData, TheRegionShapesTheLastTwoAttributesWithinRange)
{
    REGION region;
    const struct
    {
        int32_t region_id;
        int8_t sixth_low, sixth_high, seventh_low, seventh_high;
    } cases[] = {
        {11, 18, 20, 2, 9}, {4, 4, 18, 1, 2}, {6, 9, 18, 2, 2}, {13, 14, 18, 1, 2}, {5, 18, 18, 2, 2},
    };
    for (const auto &c : cases) {
        region.set_unique_id(c.region_id);
        bool reached_top = false;
        for (uint32_t seed = 1; seed <= 100; ++seed) {
            RANDOM random(RANDOM_SEED(seed, seed));
            PERSON_DATA data;
            // The sixth starts at 18 and the seventh at 2, so region 5 must change neither, while
            // region 11 may only raise them.
            fill(data, {10, 10, 10, 10, 10, 18, 2});
            data.repair(&region, random);
            EXPECT_GE(data.get_attribute(6), c.sixth_low) << c.region_id;
            EXPECT_LE(data.get_attribute(6), c.sixth_high) << c.region_id;
            EXPECT_GE(data.get_attribute(7), c.seventh_low) << c.region_id;
            EXPECT_LE(data.get_attribute(7), c.seventh_high) << c.region_id;
            // Bounds alone would also pass if the sixth stayed too low, so at least one of the 100
            // seeds has to reach the top.
            reached_top |= data.get_attribute(6) == c.sixth_high;
        }
        EXPECT_TRUE(reached_top) << c.region_id;
    }
}

TEST(PersonData, TheDisciplineAdjustmentsStayInRangeAndNeedPersonalData)
{
    ACTUAL_PLAYER player;
    PERSON_DATA data;
    // Attribute 5 starts at its top of 20, attribute 7 one below it, and attribute 3 at 3, so that
    // lowering it by 5 would pass the floor of 1.
    fill(data, {10, 10, 3, 10, 20, 10, 19});
    player.set_person_data(&data);
    raise_attribute_5(player);
    EXPECT_EQ(player.get_attribute_5(), 20);
    raise_attribute_7(player);
    raise_attribute_7(player);
    EXPECT_EQ(player.get_attribute_7(), 20);
    lower_attribute_3(player, 5);
    EXPECT_EQ(player.get_attribute_3(), 1);
    lower_attribute_3(player, 0);
    EXPECT_EQ(player.get_attribute_3(), 1);

    ACTUAL_PLAYER without;
    raise_attribute_5(without);
    lower_attribute_3(without, 2);
    EXPECT_EQ(without.get_attribute_5(), 0);
    EXPECT_EQ(without.get_attribute_3(), 0);
}
