/*
 * Checks how PLAYING_DATA is read from files of several versions, written back, sent in a match
 * message, and turned into positions and names. The loading tests build file bytes whose values
 * tell where they came from, so an item in the wrong place shows at once. The position tests fill
 * the twelve ratings and compare the resulting flag masks. The last tests look up item and
 * attribute names and check that the comparison function puts the attributes in the order of their
 * full names.
 */
#include "database/persons/playing_data.h"

#include "../../foundation/byte_stream.h"
#include "../record_fixture.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/position_mask.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

using record_fixture::saved_bytes;

namespace {

// The items of a file of that many item bytes, each byte its position plus one, the
// central-defender flag byte when the version keeps one, then the common part (index 7,
// unique id 70).
std::vector<uint8_t> record_bytes(size_t item_bytes, bool with_flag = false)
{
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < item_bytes; ++i)
        bytes.push_back(uint8_t(i + 1));
    if (with_flag)
        bytes.push_back(1);
    // Index and unique id take four bytes each, lowest byte first, so 8 bytes follow the items and
    // the flag.
    for (const uint8_t b : {7, 0, 0, 0, 70, 0, 0, 0})
        bytes.push_back(b);
    return bytes;
}

using RATINGS = std::vector<std::pair<int32_t, int8_t>>;

// The ratings given; every other rating is others.
void set_ratings(PLAYING_DATA &data, const RATINGS &ratings, int8_t others = 1)
{
    // The default goes in first, so the listed ratings must be set after it. Items from 12 up are
    // left as a new record has them.
    for (int32_t i = 0; i < 12; ++i)
        data.set_item(i, others);
    for (const auto &[item, value] : ratings)
        data.set_item(item, value);
}

} // namespace

TEST(PlayingData, OlderFilesLackItemsAndKeepTheFootBlockInItsOldOrder)
{
    using ITEMS = std::vector<std::pair<int32_t, int8_t>>;
    // Newest order: every item is its file byte.
    const ITEMS in_order = {{0, 1}, {24, 25}, {34, 35}, {35, 36}, {36, 37}, {37, 38}, {42, 43}, {43, 44}, {64, 65}};
    // Left Foot, Right Foot, Flair, Corners, Technique, Teamwork, Work Rate, item 35.
    const ITEMS moved = {{34, 35}, {37, 36}, {38, 37}, {39, 38}, {40, 39}, {36, 40},
                         {41, 41}, {42, 42}, {35, 43}, {43, 44}, {24, 25}};
    // Ten items missing: the goalkeeping five, item 35 and the four after Work Rate.
    const ITEMS short_file = {{23, 24}, {24, 0}, {25, 0}, {28, 0}, {29, 25}, {34, 30}, {37, 31}, {38, 32}, {39, 33},
                              {40, 34}, {36, 35}, {41, 36}, {42, 37}, {35, 0}, {43, 0}, {46, 0}, {47, 38}, {64, 55}};
    // The versions stand on both sides of each change: 106 keeps the flag and 105 does not, 102
    // has the newest order and 101 the old one, 60 has 65 item bytes and 59 only 55.
    const struct
    {
        int16_t version;
        size_t item_bytes;
        const ITEMS &items;
        bool flag_kept;
    } cases[] = {
        {106, 65, in_order, true}, {105, 65, in_order, false}, {102, 65, in_order, false},
        {101, 65, moved, false},   {60, 65, moved, false},     {59, 55, short_file, false},
    };
    for (const auto &c : cases) {
        DATABASE database;
        database.set_version(c.version);
        const std::vector<uint8_t> bytes = record_bytes(c.item_bytes, c.flag_kept);
        BYTE_STREAM stream(1, bytes);
        auto data = std::make_unique<PLAYING_DATA>();
        data->set_central_defender(true);
        ASSERT_TRUE(data->load(stream, true, database, table_ids::playing_data, 3, true)) << c.version;
        // Once the load has succeeded the table holds the record, so the unique_ptr must give it
        // up. Had the load failed, the assertion above would have left the test with the pointer
        // still owning it.
        PLAYING_DATA *filed = data.release();
        EXPECT_EQ(stream.position, int32_t(bytes.size())) << c.version;
        EXPECT_EQ(database.get_table(table_ids::playing_data)->get_record(3), filed) << c.version;
        // The bytes say index 7, but the record takes the 3 passed to load; the unique id does
        // come from the bytes.
        EXPECT_EQ(filed->get_index(), 3);
        EXPECT_EQ(filed->get_unique_id(), 70);
        // An older file never held the flag: whatever the record had is cleared.
        EXPECT_EQ(filed->is_central_defender(), c.flag_kept) << c.version;
        // In version 101 the 36th item byte, value 36, lands in item 37. In version 59 the 25th
        // lands in item 29, because items 24 to 28 are not in the file and read as 0.
        for (const auto &[item, value] : c.items)
            EXPECT_EQ(filed->get_item(item), value) << c.version << " item " << item;

        // Written back in the newest order, the flag after the items.
        const std::vector<uint8_t> written = saved_bytes(*filed);
        // One leading byte, 65 items, the flag, and 8 bytes of index and unique id make 75,
        // whatever version was read. The flag is therefore at offset 1 + 65 = 66.
        ASSERT_EQ(written.size(), 1u + 65 + 1 + 8);
        EXPECT_EQ(written[0], 0);
        for (int32_t item = 0; item < PLAYING_DATA::item_count; ++item)
            EXPECT_EQ(int8_t(written[1 + item]), filed->get_item(item)) << c.version << " item " << item;
        EXPECT_EQ(written[66], c.flag_kept ? 1 : 0) << c.version;
    }
}

TEST(PlayingData, ACutRecordFailsAndIsNotFiled)
{
    for (const int16_t version : {59, 101, 105, 106}) {
        // With the 8 common bytes the whole record is 63 bytes for version 59, 73 for 101 and 105,
        // and 74 for 106. Every shorter length is tried, the empty one included.
        const std::vector<uint8_t> whole = record_bytes(version < 60 ? 55 : 65, version >= 106);
        for (size_t cut = 0; cut < whole.size(); ++cut) {
            DATABASE database;
            database.set_version(version);
            BYTE_STREAM stream(1, std::vector<uint8_t>(whole.begin(), whole.begin() + cut));
            // The record can live on the stack because a load that fails must leave slot 0 empty;
            // the table never gets to hold it.
            PLAYING_DATA data;
            EXPECT_FALSE(data.load(stream, true, database, table_ids::playing_data, 0, true))
                << version << " cut at " << cut;
            EXPECT_EQ(database.get_table(table_ids::playing_data)->get_record(0), nullptr);
        }
    }
}

TEST(PlayingData, AMatchSendsTheCentralDefenderFlagFirst)
{
    PLAYING_DATA data;
    // Values run from -20 to 44, so the sign has to survive the trip through unsigned bytes. The
    // flag moves item n to byte n + 1: byte 65 is item 64, with 64 - 20 = 44.
    for (int32_t item = 0; item < PLAYING_DATA::item_count; ++item)
        data.set_item(item, int8_t(item - 20));
    data.set_central_defender(true);
    BYTE_STREAM out;
    ASSERT_TRUE(data.pack(out));
    ASSERT_EQ(out.bytes.size(), 66u);
    EXPECT_EQ(out.bytes[0], 1);
    EXPECT_EQ(out.bytes[1], uint8_t(-20));
    EXPECT_EQ(out.bytes[65], 44);

    PLAYING_DATA copy;
    BYTE_STREAM in(1, out.bytes);
    ASSERT_TRUE(copy.unpack(in));
    EXPECT_TRUE(copy.is_central_defender());
    for (int32_t item = 0; item < PLAYING_DATA::item_count; ++item)
        EXPECT_EQ(copy.get_item(item), item - 20);

    // A cut message changes nothing.
    PLAYING_DATA untouched;
    // Only the byte of item 64 is missing, yet the flag and item 0, which did arrive, must not be
    // stored: the record would otherwise show true and -20.
    BYTE_STREAM cut(1, std::vector<uint8_t>(out.bytes.begin(), out.bytes.end() - 1));
    EXPECT_FALSE(untouched.unpack(cut));
    EXPECT_FALSE(untouched.is_central_defender());
    EXPECT_EQ(untouched.get_item(0), 0);
}

TEST(PlayingData, PositionsComeFromTheHighestThresholdReached)
{
    using namespace playing_items;
    // Positions and sides are judged apart. In the fifth case centre at 13 shuts out the left side
    // at 12, while sweeper and attacker still count at 10. Wing back gives no flag even at 20, and
    // the central defender flag comes from the record, not from a rating.
    const struct
    {
        RATINGS ratings;
        bool central_defender;
        uint16_t flags;
        // Rating for the items a case does not list. The first case raises all twelve to 9, which
        // still earns nothing, whereas 10 is enough further down.
        int8_t others = 1;
    } cases[] = {
        {{}, false, 0, 9},
        {{{defender, 12}, {midfielder, 11}}, false, position_flags::defender},
        {{{defender, 15}, {central, 15}, {left_side, 14}}, true,
         position_flags::defender | position_flags::central_defender | position_flags::centre},
        {{{goalkeeper, 20}, {right_side, 10}, {left_side, 12}}, false,
         position_flags::goalkeeper | position_flags::left},
        {{{sweeper, 10}, {attacker, 10}, {central, 13}, {left_side, 12}}, false,
         position_flags::sweeper | position_flags::attacker | position_flags::centre},
        {{{free_role, 16}, {attacker, 16}, {wing_back, 20}, {right_side, 18}, {left_side, 18}}, false,
         position_flags::free_role | position_flags::attacker | position_flags::right | position_flags::left},
    };
    for (const auto &c : cases) {
        PLAYING_DATA data;
        set_ratings(data, c.ratings, c.others);
        data.set_central_defender(c.central_defender);
        EXPECT_EQ(data.get_positions().get_flags(), c.flags) << std::hex << c.flags;
    }
}

TEST(PlayingData, NaturalPositionsAndTheirFallbacks)
{
    using namespace playing_items;
    // A single 20 may set several bits: attacker alone gives 0x0740, but with defensive midfielder
    // the mask is 0x0058. The last four cases have no 20 and still get a mask, such as 0x0002 for
    // sweeper 15 with defender 19, and 0x0010 when attacker is 14 and goalkeeper 19.
    const struct
    {
        RATINGS ratings;
        uint16_t flags;
        // Counts ratings of 20, not flags: goalkeeper, defender and central give 3 though the mask
        // keeps only 0x0001. A 19 adds nothing.
        int32_t natural_count;
    } cases[] = {
        {{{midfielder, 20}}, 0x0038, 1},
        {{{goalkeeper, 20}, {defender, 20}, {central, 20}}, 0x0001, 3},
        {{{attacker, 20}}, 0x0740, 1},
        {{{attacker, 20}, {defensive_midfielder, 20}}, 0x0058, 2},
        {{{defender, 20}, {central, 20}, {right_side, 20}}, 0x0F04, 3},
        {{{attacking_midfielder, 20}, {left_side, 20}}, 0x00B0, 2},
        {{{right_side, 20}, {wing_back, 20}, {free_role, 20}}, 0x0800, 1},
        {{{sweeper, 15}, {defender, 19}}, 0x0002, 0},
        {{{defensive_midfielder, 15}, {midfielder, 15}}, 0x0018, 0},
        {{{attacker, 15}}, 0x0740, 0},
        {{{attacker, 14}, {goalkeeper, 19}}, 0x0010, 0},
    };
    for (const auto &c : cases) {
        PLAYING_DATA data;
        set_ratings(data, c.ratings);
        EXPECT_EQ(data.get_natural_positions().get_flags(), c.flags) << std::hex << c.flags;
        EXPECT_EQ(data.count_natural_ratings(), c.natural_count) << std::hex << c.flags;
    }
}

TEST(PlayingData, ItemAndAttributeNames)
{
    // A null name means the lookup returns false and leaves the caller's text alone. The unnamed
    // items between 0 and 64 are among the ten that version 59 files lack.
    const struct
    {
        int32_t item;
        const char *name;
    } items[] = {
        {0, "Goalkeeper"}, {22, "Vision"},  {23, "Handling"}, {24, nullptr},       {28, nullptr},
        {35, nullptr},     {43, nullptr},   {46, nullptr},    {47, "Acceleration"}, {64, "Determination"},
        {65, nullptr},     {-1, nullptr},
    };
    for (const auto &c : items) {
        RAW_STRING name("kept");
        EXPECT_EQ(playing_data_item_name(c.item, name), c.name != nullptr) << c.item;
        EXPECT_EQ(text_of(name), c.name ? c.name : "kept") << c.item;
    }

    // Form 1 gives the short name and form 2 the full one. Forms 0 and 3 still return true for a
    // known attribute but write nothing, so true alone does not mean the text was set.
    const struct
    {
        int32_t attribute;
        int32_t form;
        bool known;
        const char *text;
    } attributes[] = {
        {0, 1, true, "Aer"},          {9, 1, true, "Thr"},       {16, 1, true, "Thr"},
        {26, 2, true, "Creativity"},  {41, 2, true, "Jumping"},  {26, 0, true, "kept"},
        {26, 3, true, "kept"},        {42, 2, false, "kept"},    {-1, 1, false, "kept"},
    };
    for (const auto &c : attributes) {
        RAW_STRING text("kept");
        EXPECT_EQ(player_attribute_name(c.attribute, text, c.form), c.known) << c.attribute << " " << c.form;
        EXPECT_EQ(text_of(text), c.text) << c.attribute << " " << c.form;
    }
}

TEST(PlayingData, AttributesSortByTheirNames)
{
    std::vector<int32_t> order;
    for (int32_t i = 0; i < PLAYING_DATA::attribute_count; ++i)
        order.push_back(i);
    // The comparison takes pointers and returns a sign, as qsort expects; the lambda turns that
    // into the "comes before" that stable_sort needs.
    std::stable_sort(order.begin(), order.end(),
                     [](int32_t a, int32_t b) { return compare_attribute_names(&a, &b) < 0; });
    // Acceleration, Aerial Ability, Aggression, Agility, Anticipation ... Work Rate.
    EXPECT_EQ(std::vector<int32_t>(order.begin(), order.begin() + 5), (std::vector<int32_t>{35, 0, 23, 36, 24}));
    EXPECT_EQ(order.back(), 34);
    for (size_t i = 1; i < order.size(); ++i) {
        RAW_STRING before;
        RAW_STRING after;
        player_attribute_name(order[i - 1], before, 2);
        player_attribute_name(order[i], after, 2);
        // Strictly less also proves that no two full names are equal. Short names would not do,
        // since attributes 9 and 16 are both "Thr".
        EXPECT_LT(before.compare(after), 0) << text_of(before) << " " << text_of(after);
    }
    const int32_t same = 5;
    EXPECT_EQ(compare_attribute_names(&same, &same), 0);
}
