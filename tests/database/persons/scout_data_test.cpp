// A scout's knowledge of nations and regions: making a record, its growth after a search,
// finding records and the stream of a scout's set.
#include "database/persons/scout_data.h"

#include "../../foundation/byte_stream.h"
#include "../../support/report_capture.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_persons.h"
#include "foundation/random.h"

#include <gtest/gtest.h>

namespace {

// Turns the inputs of the rating sums into plain fields. One field feeds several getters: both
// judging values, both reputations and both attributes move together, and the age is the same
// whatever date is asked for.
class KNOWING_SCOUT : public ACTUAL_NON_PLAYER
{
public:
    uint8_t get_age(const QV_SHORT_DATE *date) const override { return age; }
    int8_t get_judging_ability() const override { return judging; }
    int8_t get_judging_potential() const override { return judging; }
    int16_t get_current_reputation() const override { return reputation; }
    int16_t get_home_reputation() const override { return reputation; }
    uint8_t get_attribute_2() const override { return attribute; }
    uint8_t get_kind_attribute() const override { return attribute; }

    uint8_t age = 45;
    int8_t judging = 10;
    int16_t reputation = 5000;
    uint8_t attribute = 10;
};

// The home set of arguments, after a fixed seed.
bool create_home(SCOUT_DATA &data, NATION *nation)
{
    // Seeding on every call gives each scout the same draws, so two results differ only by what
    // differs between the scouts.
    set_scouting_random_seed(RANDOM_SEED(11, 4242));
    return data.create_data(nation, nullptr, 100, 100, 80, 0.7f, 0.7f, 0.5f, 0, 50, 0, 50, 0, 50);
}

} // namespace

TEST(ScoutKnowledge, RefusedRecords)
{
    NATION nation;
    REGION region;
    KNOWING_SCOUT scout;
    SCOUT_DATA both(&scout);
    EXPECT_FALSE(both.create_data(&nation, &region, 100, 100, 80, 0.7f, 0.7f, 0.5f, 0, 50, 0, 50, 0, 50));
    EXPECT_EQ(count_captured_reports("SCOUT_DATA::create_data - Both nation and region set, which is confusing. "), 1);
    // The places are stored even though the record is refused, while the ratings stay untouched at
    // 0.
    EXPECT_EQ(both.nation, &nation);
    EXPECT_EQ(both.region, &region);
    EXPECT_EQ(both.search_rating + both.standing_rating + both.report_rating, 0);

    SCOUT_DATA nobody(nullptr);
    EXPECT_FALSE(nobody.create_data(&nation, nullptr, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 0, 1));
    SCOUT_DATA nowhere(&scout);
    EXPECT_FALSE(nowhere.create_data(nullptr, nullptr, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 0, 1));
    KNOWING_SCOUT *as_staff = &scout;
    ACTUAL_PLAYER player;
    // The constructor takes a player as the scout; it is create_data that turns down a person who
    // is not an ACTUAL_NON_PLAYER.
    SCOUT_DATA not_staff(&player);
    EXPECT_FALSE(not_staff.create_data(&nation, nullptr, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 0, 1));
    EXPECT_EQ(count_captured_reports("No scout passed."), 1);
    EXPECT_EQ(count_captured_reports("No nation and no region"), 1);
    EXPECT_EQ(count_captured_reports("Scout is not actual non player.."), 1);
    EXPECT_NE(as_staff, nullptr);
}

TEST(ScoutKnowledge, RatingsFromAgeAndBounds)
{
    NATION nation;
    // The home set's age terms stop at 50 from age 72 on.
    const struct {
        uint8_t age;
        // Expected gain over a scout of 71, the same for the search and standing ratings: one
        // point at 72 and no more at 90, where the age term has reached its limit.
        int search_step;
    } ages[] = {{71, 0}, {72, 1}, {90, 1}};
    // The results are compared with this scout's and not with fixed numbers, which cancels the
    // draws and all terms that do not depend on age.
    KNOWING_SCOUT base_scout;
    base_scout.age = 71;
    SCOUT_DATA base(&base_scout);
    ASSERT_TRUE(create_home(base, &nation));
    for (const auto &c : ages) {
        KNOWING_SCOUT scout;
        scout.age = c.age;
        SCOUT_DATA data(&scout);
        ASSERT_TRUE(create_home(data, &nation));
        EXPECT_EQ(data.search_rating - base.search_rating, c.search_step) << int(c.age);
        EXPECT_EQ(data.standing_rating - base.standing_rating, c.search_step) << int(c.age);
        // The report term is age / 2: 35, 36 and 45.
        EXPECT_EQ(data.report_rating - base.report_rating, c.age / 2 - 35) << int(c.age);
    }

    // Whatever the draws, the ratings stay within 1..200.
    for (uint32_t seed = 1; seed < 20; ++seed) {
        KNOWING_SCOUT weak;
        weak.judging = 1;
        weak.reputation = 0;
        weak.attribute = 0;
        weak.age = 0;
        SCOUT_DATA low(&weak);
        // Only the weak scout starts from the seed. The strong one below goes on with the draws
        // that follow, so the two bounds meet different numbers.
        set_scouting_random_seed(RANDOM_SEED(seed, seed));
        ASSERT_TRUE(low.create_data(&nation, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
        // With nearly every input at zero the rating stops at 1, so a finished record differs from
        // an unrated one, which holds 0.
        EXPECT_EQ(low.search_rating, 1);
        EXPECT_EQ(low.standing_rating, 1);
        EXPECT_EQ(low.report_rating, 1);

        KNOWING_SCOUT strong;
        strong.judging = 20;
        strong.reputation = 10000;
        strong.attribute = 20;
        strong.age = 100;
        SCOUT_DATA high(&strong);
        ASSERT_TRUE(high.create_data(&nation, nullptr, 200, 200, 200, 1, 1, 1, 0, 50, 0, 50, 0, 50));
        EXPECT_EQ(high.search_rating, 200);
        EXPECT_EQ(high.standing_rating, 200);
        EXPECT_EQ(high.report_rating, 200);
    }
}

TEST(ScoutKnowledge, GrowthAfterSearches)
{
    // Zero days answers true and adds nothing, whereas a negative count of players or days answers
    // false and also adds nothing. A month without any player still gains one point.
    const struct {
        int32_t players, days;
        bool answer;
        int search_gain, other_gain;
    } cases[] = {
        {0, 31, true, 1, 1}, {62, 31, true, 4, 5}, {-1, 31, false, 0, 0}, {5, -1, false, 0, 0}, {7, 0, true, 0, 0},
        // 2 x 71 would wrap a signed byte; the gain stays positive.
        {71, 1, true, 100, 100},
    };
    for (const auto &c : cases) {
        SCOUT_DATA data(nullptr);
        // Starting at 100 leaves exactly 100 points up to the ceiling of 200, which the case of 71
        // players in one day uses up. No scout is needed for growth.
        data.search_rating = data.standing_rating = data.report_rating = 100;
        EXPECT_EQ(data.grow_knowledge(c.players, c.days), c.answer) << c.players << "/" << c.days;
        EXPECT_EQ(data.search_rating, 100 + c.search_gain) << c.players << "/" << c.days;
        EXPECT_EQ(data.standing_rating, 100 + c.other_gain) << c.players << "/" << c.days;
        EXPECT_EQ(data.report_rating, 100 + c.other_gain) << c.players << "/" << c.days;
    }
}

TEST(ScoutKnowledge, SetFindsAndStreams)
{
    DATABASE database;
    auto *scout = new KNOWING_SCOUT;
    database.get_table(table_ids::persons)->add_record(scout);
    auto *nation = new NATION;
    auto *region = new REGION;
    // A filler nation takes index 0, so the nation under test gets index 1 and can be told from a
    // zero in the stream.
    database.get_table(table_ids::nations)->add_record(new NATION);
    database.get_table(table_ids::nations)->add_record(nation);
    database.get_table(table_ids::regions)->add_record(region);

    SCOUT_ATTRIBUTES set(scout);
    set.date = QV_SHORT_DATE(40, 2004);
    // Two records share the nation, with ratings 10 and 30; the lookup has to return the one added
    // first.
    const struct {
        NATION *nation;
        REGION *region;
        uint8_t rating;
    } records[] = {{nation, nullptr, 10}, {nullptr, region, 20}, {nation, nullptr, 30}};
    for (const auto &r : records) {
        auto *data = new SCOUT_DATA(scout);
        data->nation = r.nation;
        data->region = r.region;
        data->search_rating = r.rating;
        // Three neighbouring values make any swap of the rating fields visible in the bytes 10,
        // 11, 12.
        data->standing_rating = r.rating + 1;
        data->report_rating = r.rating + 2;
        set.add_data(data);
    }
    // A null record is ignored, so the count stays at 3.
    set.add_data(nullptr);
    EXPECT_EQ(set.data_list.get_count(), 3);
    EXPECT_EQ(set.find_nation_data(nation)->search_rating, 10);
    EXPECT_EQ(set.find_region_data(region)->search_rating, 20);
    // Records without a nation or a region do exist in the set, and a plain pointer comparison
    // would return one of them for null.
    EXPECT_EQ(set.find_nation_data(nullptr), nullptr);
    EXPECT_EQ(set.find_region_data(nullptr), nullptr);

    BYTE_STREAM out;
    ASSERT_TRUE(set.pack(out));
    // The scout (index 0, kind 0), the date, the count, then the first record.
    const std::vector<uint8_t> head = {0, 0, 0, 0, 0, 40, 0, 0xD4, 0x07, 3, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 1, 0, 10, 11, 12};
    // The year 2004 is 0xD4, 0x07 with the low byte first. Just before the three ratings, 0xFF,
    // 0xFF marks the absent region and 1, 0 is the nation's index.
    ASSERT_GE(out.bytes.size(), head.size());
    EXPECT_EQ(std::vector<uint8_t>(out.bytes.begin(), out.bytes.begin() + head.size()), head);

    SCOUT_ATTRIBUTES back(nullptr);
    BYTE_STREAM in(1, out.bytes);
    ASSERT_TRUE(back.unpack(in));
    // The stream holds indices only, so getting the same pointers back means they were looked up
    // in the tables filled above.
    EXPECT_EQ(back.scout, scout);
    EXPECT_EQ(back.date.get_value(), set.date.get_value());
    ASSERT_EQ(back.data_list.get_count(), 3);
    EXPECT_EQ(back.data_list.get(1)->region, region);
    EXPECT_EQ(back.data_list.get(2)->report_rating, 32);
    EXPECT_EQ(back.data_list.get(2)->scout, scout);

    // A set cut inside its last record keeps the two before it.
    std::vector<uint8_t> cut(out.bytes.begin(), out.bytes.end() - 1);
    BYTE_STREAM cut_in(1, cut);
    // The set still holds three records from the read before. Ending with two shows that the old
    // ones are cleared first and that the broken third is not kept.
    EXPECT_FALSE(back.unpack(cut_in));
    EXPECT_EQ(back.data_list.get_count(), 2);
}
