/*
 * Checks the 28 attributes of a staff member: their stream forms, their names, the distance
 * between two people, the filling of unknown values and the turning of skills into offsets. Zero
 * stands for an unknown attribute, and generation fills such gaps from the closest model drawn
 * from the person table, or from ability when there is none. Tests of random results either check
 * ranges over several seeds or run a second generator from the same seed and repeat the draws in
 * the same order. That makes the number and order of draws part of what is tested.
 */
#include "database/persons/non_playing_data.h"

#include "../record_fixture.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/job.h"
#include "foundation/random.h"
#include "foundation/raw_string.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using record_fixture::saved_bytes;

namespace {

void fill(NON_PLAYING_DATA &data, int8_t value)
{
    for (int8_t &attribute : data.attributes)
        attribute = value;
}

// A staff member of the world's person table with his own staff data.
struct MODEL_WORLD
{
    // Person and staff data go into the same slot of their two tables and are then linked. The
    // tests never delete either of them. The slot also matters to the model search, which draws
    // slot numbers.
    ACTUAL_NON_PLAYER *add_staff(int32_t slot, int16_t ability, int8_t value)
    {
        auto *person = new ACTUAL_NON_PLAYER;
        database.get_table(table_ids::persons)->set_record(person, slot, true);
        auto *data = new NON_PLAYING_DATA;
        database.get_table(table_ids::non_playing_data)->set_record(data, slot, true);
        fill(*data, value);
        person->set_staff_data(data);
        person->set_current_ability(ability);
        return person;
    }

    DATABASE database;
};

std::vector<int8_t> skills(const NON_PLAYING_DATA &data)
{
    // Attributes 20 to 27 are the eight skills that later become offsets.
    return std::vector<int8_t>(data.attributes + 20, data.attributes + 28);
}

} // namespace

TEST(StaffData, StreamsTwentyEightBytesAndReadsTheOlderTwentyTwo)
{
    NON_PLAYING_DATA data;
    for (int32_t i = 0; i < NON_PLAYING_DATA::attribute_count; ++i)
        data.attributes[i] = int8_t(i + 1);
    data.attributes[27] = -7;
    data.set_index(1);
    data.set_unique_id(5);
    // One leading byte, the 28 attributes, then index and unique id as four bytes each, low byte
    // first: 37 bytes in all. A load called directly, as below, begins after the leading byte.
    std::vector<uint8_t> expected = {0};
    for (int32_t i = 0; i < 27; ++i)
        expected.push_back(uint8_t(i + 1));
    // Attributes are signed, and -7 is stored as 256 - 7 = 249, or 0xF9.
    expected.push_back(0xF9);
    expected.insert(expected.end(), {1, 0, 0, 0, 5, 0, 0, 0});
    EXPECT_EQ(saved_bytes(data), expected);

    // Version 59: attributes 0-13, then 20-27; 14-19 are none.
    std::vector<uint8_t> old_file;
    for (int32_t i = 0; i < 14; ++i)
        old_file.push_back(uint8_t(i + 1));
    for (int32_t i = 20; i < 28; ++i)
        old_file.push_back(uint8_t(i + 1));
    old_file.insert(old_file.end(), {3, 0, 0, 0, 6, 0, 0, 0});
    DATABASE database;
    database.set_version(59);
    BYTE_STREAM stream(1, old_file);
    auto *loaded = new NON_PLAYING_DATA;
    // Filled with 9 so that the zeros expected in 14 to 19 must come from the load and not from a
    // new record.
    fill(*loaded, 9);
    ASSERT_TRUE(loaded->load(stream, true, database, table_ids::non_playing_data, 3, true));
    EXPECT_EQ(stream.position, int32_t(old_file.size()));
    EXPECT_EQ(database.get_table(table_ids::non_playing_data)->get_record(3), loaded);
    for (int32_t i = 0; i < NON_PLAYING_DATA::attribute_count; ++i)
        EXPECT_EQ(loaded->attributes[i], i >= 14 && i < 20 ? 0 : i + 1) << i;

    // Cut anywhere, a load fails and files nothing.
    for (size_t keep = 0; keep < old_file.size(); ++keep) {
        DATABASE cut_database;
        cut_database.set_version(59);
        BYTE_STREAM cut(1, std::vector<uint8_t>(old_file.begin(), old_file.begin() + keep));
        // The record can live on the stack because a failed load must not put it in the table, as
        // the count of 0 checks.
        NON_PLAYING_DATA record;
        EXPECT_FALSE(record.load(cut, true, cut_database, table_ids::non_playing_data, 0, true)) << keep;
        EXPECT_EQ(cut_database.get_table(table_ids::non_playing_data)->get_count(), 0);
    }

    // The match manager's form is the bytes alone.
    BYTE_STREAM packed;
    ASSERT_TRUE(data.pack_attributes(packed));
    EXPECT_EQ(packed.bytes, std::vector<uint8_t>(expected.begin() + 1, expected.begin() + 29));
    NON_PLAYING_DATA unpacked;
    // The same stream is read back, so it has to be rewound first.
    packed.position = 0;
    ASSERT_TRUE(unpacked.unpack_attributes(packed));
    EXPECT_EQ(skills(unpacked), skills(data));
    // One byte short of 28. The load fails, and the skills read before must still be there.
    BYTE_STREAM short_pack(1, std::vector<uint8_t>(27, 1));
    EXPECT_FALSE(unpacked.unpack_attributes(short_pack));
    EXPECT_EQ(skills(unpacked), skills(data));
}

TEST(StaffData, SkillNamesComeInTwoFormsAndSortByTheLongOne)
{
    // Kind 1 gives the short form and kind 2 the long one. Any number from 0 to 11 is a known
    // skill, so 4 with kind 3 still answers true although the text is left alone.
    const struct
    {
        int32_t skill;
        int32_t kind;
        const char *text;
    } cases[] = {
        {5, 1, "Man"},
        {5, 2, "Man Management"},
        {10, 2, "Level of Discipline"},
        {6, 1, "Ada"},
        {0, 1, "CGk"},
        {11, 2, "Motivating"},
        {4, 3, "unchanged"},
    };
    for (const auto &c : cases) {
        RAW_STRING text("unchanged");
        EXPECT_TRUE(NON_PLAYING_DATA::staff_attribute_name(c.skill, text, c.kind)) << c.skill;
        EXPECT_STREQ(text.get_text(), c.text) << c.skill << " " << c.kind;
    }
    // Just outside either end of the range: the answer is false and the text stays as it was.
    for (const int32_t skill : {-1, 12}) {
        RAW_STRING text("unchanged");
        EXPECT_FALSE(NON_PLAYING_DATA::staff_attribute_name(skill, text, 2));
        EXPECT_STREQ(text.get_text(), "unchanged");
    }
    // Number order would give the opposite sign here and in the next check, so both show that the
    // names decide.
    EXPECT_LT(NON_PLAYING_DATA::compare_staff_attribute_names(6, 0), 0); // Adaptability, Coaching Goalkeepers
    EXPECT_GT(NON_PLAYING_DATA::compare_staff_attribute_names(3, 11), 0); // Tactical Knowledge, Motivating
    EXPECT_EQ(NON_PLAYING_DATA::compare_staff_attribute_names(2, 2), 0);
}

TEST(StaffData, DistanceWeighsAbilityAndEveryAttributeBothKnow)
{
    MODEL_WORLD world;
    ACTUAL_NON_PLAYER *person = world.add_staff(0, 100, 10);
    person->get_staff_data()->attributes[0] = 0;
    ACTUAL_NON_PLAYER *other = world.add_staff(1, 97, 12);
    other->get_staff_data()->attributes[1] = 0;
    // 25 is treated as unknown, just as the 0 in attribute 1 is.
    other->get_staff_data()->attributes[2] = 25;
    // 2.5 x 3 truncated; the other's two unknown values cost 100 each; attribute 0, unknown
    // to him alone, costs nothing; the other 25 differ by 2.
    EXPECT_EQ(person->get_staff_data()->distance_to(*person, *other), 7 + 200 + 25 * 32);
    ACTUAL_NON_PLAYER bare;
    bare.set_current_ability(100);
    // Someone without staff data costs 100 for each of the 28 attributes, including attribute 0,
    // which is unknown on both sides. The abilities are equal and add nothing, giving 2800.
    EXPECT_EQ(person->get_staff_data()->distance_to(*person, bare), 28 * 100);
}

TEST(StaffData, AStaffMemberTheFileKnowsNothingAboutGetsOnlyAStyleAndHisJobsShape)
{
    for (uint32_t seed = 0; seed < 10; ++seed) {
        MODEL_WORLD world;
        // A full record that could serve as a model. If it were used, values near 15 would appear
        // in the attributes that must stay 0.
        world.add_staff(1, 120, 15);
        ACTUAL_NON_PLAYER *person = world.add_staff(0, 80, 0);
        // A reference to the live record, so the checks below see what generation writes.
        const NON_PLAYING_DATA &data = *person->get_staff_data();
        RANDOM random(RANDOM_SEED(seed, 2));
        EXPECT_TRUE(person->get_staff_data()->generate_attributes(*person, random));
        EXPECT_GE(data.attributes[3], 1);
        EXPECT_LE(data.attributes[3], 11);
        for (int32_t i = 0; i < NON_PLAYING_DATA::attribute_count; ++i) {
            if (i != 3) {
                EXPECT_EQ(data.attributes[i], 0) << seed << " " << i;
            }
        }
    }

    for (uint32_t seed = 0; seed < 10; ++seed) {
        MODEL_WORLD world;
        ACTUAL_NON_PLAYER *person = world.add_staff(0, 80, 0);
        // The job must be set before generation, which reads it to choose the rule.
        person->set_club_job(job_codes::scout);
        const NON_PLAYING_DATA &data = *person->get_staff_data();
        RANDOM random(RANDOM_SEED(seed, 3));
        person->get_staff_data()->generate_attributes(*person, random);
        // The scout's rule holds 99 times in 100.
        if (data.attributes[1] == 0)
            continue;
        EXPECT_EQ(data.attributes[1], 1);
        EXPECT_EQ(data.attributes[26], 1);
        EXPECT_GE(data.attributes[22], 4);
        EXPECT_LE(data.attributes[22], 8);
        EXPECT_GE(data.attributes[23], 3);
        EXPECT_LE(data.attributes[23], 7);
        EXPECT_GE(data.attributes[3], 1);
        EXPECT_LE(data.attributes[3], 5);
        for (const int32_t i : {0, 2, 7, 14, 20, 21, 25})
            EXPECT_EQ(data.attributes[i], 0) << seed << " " << i;
    }

    // One person of the world is given his style whatever the file says.
    MODEL_WORLD world;
    ACTUAL_NON_PLAYER *person = world.add_staff(0, 80, 12);
    // All attributes start at 12, so the 7 and the 17 below show that known values are overwritten
    // for this id, while attribute 1 is left alone.
    person->set_unique_id(2020287);
    RANDOM random(RANDOM_SEED(1, 1));
    person->get_staff_data()->generate_attributes(*person, random);
    EXPECT_EQ(person->get_staff_data()->attributes[3], 7);
    EXPECT_EQ(person->get_staff_data()->attributes[0], 17);
    EXPECT_EQ(person->get_staff_data()->attributes[1], 12);
}

TEST(StaffData, TheClosestModelDrawnFillsTheGapsTheFirstDrawnWinningATie)
{
    for (const bool tie : {false, true})
        for (uint32_t seed = 0; seed < 8; ++seed) {
            MODEL_WORLD world;
            ACTUAL_NON_PLAYER *person = world.add_staff(0, 100, 10);
            // The only gap. Both candidates match his ability, so attribute 8 alone can set their
            // distances apart.
            person->get_staff_data()->attributes[5] = 0;
            world.add_staff(1, 100, 10)->get_staff_data()->attributes[5] = 4;
            NON_PLAYING_DATA *far = world.add_staff(2, 100, 10)->get_staff_data();
            far->attributes[5] = 16;
            // With 11 the second candidate is farther away than the first, which lies at distance
            // 0, and loses even when drawn earlier. With 10 both are at 0 and the draw order
            // decides.
            far->attributes[8] = tie ? 10 : 11;
            // A person who is no staff member is never a model.
            world.database.get_table(table_ids::persons)->set_record(new ACTUAL_PLAYER, 3, true);

            // The draws the search makes, replayed: on a tie the first of the two drawn wins.
            RANDOM replay(RANDOM_SEED(seed, 4));
            int32_t winner = 1;
            for (int32_t draw = 0; draw < 250; ++draw) {
                const int32_t slot = replay.get_number(4);
                if (slot == 1 || slot == 2) {
                    winner = tie ? slot : 1;
                    break;
                }
            }
            RANDOM random(RANDOM_SEED(seed, 4));
            person->get_staff_data()->generate_attributes(*person, random);
            const int8_t filled = person->get_staff_data()->attributes[5];
            // A model value of 4 allows 1 to 6 and one of 16 allows 13 to 18. The ranges do not
            // overlap, so the result shows which model was used.
            const int8_t model_value = winner == 1 ? 4 : 16;
            EXPECT_GE(filled, model_value - 3) << tie << " " << seed;
            EXPECT_LE(filled, model_value + 2) << tie << " " << seed;
            // A known attribute is not overwritten, even when the second candidate with 11 has
            // been drawn.
            EXPECT_EQ(person->get_staff_data()->attributes[8], 10);
        }
}

TEST(StaffData, AnEmptyPersonTableGivesNoModelAndNoDraw)
{
    DATABASE database;
    NON_PLAYING_DATA data;
    fill(data, 10);
    data.attributes[9] = 0;
    ACTUAL_NON_PLAYER person;
    person.set_current_ability(100);
    person.set_staff_data(&data);
    for (uint32_t seed = 0; seed < 5; ++seed) {
        // The gap has to be opened again, since the previous seed filled it.
        data.attributes[9] = 0;
        RANDOM replay(RANDOM_SEED(seed, 5));
        // Ability 100 gives 10 - 3 = 7 plus a draw of 0 to 6, so 7 to 13. Taking the first number
        // of the replay as this draw is what proves that the empty table used none.
        const int32_t expected = 100 / 10 - 3 + replay.get_number(7);
        RANDOM random(RANDOM_SEED(seed, 5));
        data.generate_attributes(person, random);
        EXPECT_EQ(data.attributes[9], expected) << seed;
    }
}

TEST(StaffData, SkillsBecomeRelativeAndAreCentredBelowTheAbility)
{
    // The converted offsets follow (10 x value - ability) / 2: with ability 100, a 12 gives 10 and
    // a 3 gives -35. In the first row normalising takes 10 from seven skills, moving their average
    // from 5 to -5, while the 50 stays. The last row shows that a national job alone is enough,
    // also with the playing bit added.
    const struct
    {
        uint8_t club_job;
        uint8_t national_job;
        std::vector<int8_t> file;
        std::vector<int8_t> converted;
        std::vector<int8_t> normalised;
    } cases[] = {
        // Physiotherapy stands out and is left where it is.
        {job_codes::coach,
         0,
         {12, 8, 10, 14, 9, 11, 20, 13},
         {10, -10, 0, 20, -5, 5, 50, 15},
         {0, -20, -10, 10, -15, -5, 50, 5}},
        // A physio's floors: his physiotherapy at least 0, everything else at most -80.
        {job_codes::physiotherapist,
         0,
         {12, 8, 10, 14, 9, 11, 3, 13},
         {10, -10, 0, 20, -5, 5, -35, 15},
         {-80, -80, -80, -80, -80, -80, 65, -80}},
        {0,
         job_codes::physiotherapist + 1,
         {12, 8, 10, 14, 9, 11, 3, 13},
         {10, -10, 0, 20, -5, 5, -35, 15},
         {-80, -80, -80, -80, -80, -80, 65, -80}},
    };
    for (const auto &c : cases) {
        NON_PLAYING_DATA data;
        for (int32_t i = 0; i < 20; ++i)
            data.attributes[i] = int8_t(i);
        for (int32_t i = 0; i < 8; ++i)
            data.attributes[20 + i] = c.file[i];
        ACTUAL_NON_PLAYER person;
        person.set_club_job(c.club_job);
        person.set_national_job(c.national_job);
        // Converting comes first and runs once; a second run would treat the offsets as file
        // values.
        data.convert_skills_to_relative(100);
        EXPECT_EQ(skills(data), c.converted) << int(c.club_job);
        data.normalise_skills(person);
        EXPECT_EQ(skills(data), c.normalised) << int(c.club_job);
        // The first twenty attributes are not skills and must come through both steps unchanged.
        for (int32_t i = 0; i < 20; ++i)
            EXPECT_EQ(data.attributes[i], i);
    }

    // The offsets stay within -100..100 at the ends of the ability scale.
    const struct
    {
        int16_t ability;
        int8_t value;
        // Value 127 at ability 0 would give 635 and is held at 100. Value 20 at ability 199 gives
        // (200 - 199) / 2 = 0; halving the ability first would give 1.
        int8_t offset;
    } ends[] = {{0, 20, 100}, {0, 1, 5}, {0, 127, 100}, {200, 1, -95}, {200, -128, -100}, {199, 20, 0}};
    for (const auto &e : ends) {
        NON_PLAYING_DATA data;
        data.attributes[23] = e.value;
        data.convert_skills_to_relative(e.ability);
        EXPECT_EQ(data.attributes[23], e.offset) << e.ability << " " << int(e.value);
    }
}
