/*
 * Pins the byte layouts and fixed answers of VIRTUAL_NON_PLAYER, YOUTH_PLAYER and VIRTUAL_PLAYER.
 * The streaming tests build the expected bytes by hand, compare them with what save writes, then
 * wrap such bytes in a one-record block and load them through the persons table, where the leading
 * code (6, 8 or 7) decides which class is created. A team reference is usable only after resolve,
 * which follows the load. Shortened input and streams with too little room show that a failure
 * part-way is passed up to the caller.
 */
#include "database/persons/generated_persons.h"

#include "../../foundation/byte_stream.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person_name.h"
#include "foundation/raw_string.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using BYTES = std::vector<uint8_t>;

BYTES operator+(BYTES a, const BYTES &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A person-table block of one record.
BYTES block_of(const BYTES &record)
{
    // The count comes first as four little-endian bytes. It stays 1 when the record is cut short,
    // which is what makes the load run out of bytes.
    return BYTES{1, 0, 0, 0} + record;
}

} // namespace

TEST(GeneratedPersons, AVirtualStaffMemberIsTenBytesOfPersonPart)
{
    // Code 6, flags 0x2A in one byte, index 0 in four, then unique id 0x1234 as 34 12 00 00: 1 + 1
    // + 4 + 4 = 10 bytes.
    const BYTES record = {6, 0x2A, 0, 0, 0, 0, 0x34, 0x12, 0, 0};
    DATABASE database;
    DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    BYTE_STREAM stream(1, block_of(record));
    ASSERT_TRUE(persons->load(stream, database, true, false));
    VIRTUAL_NON_PLAYER *person = dynamic_cast<VIRTUAL_NON_PLAYER *>(persons->get_record(0));
    ASSERT_TRUE(person);
    EXPECT_EQ(person->get_flags(), 0x2A);
    EXPECT_EQ(person->get_unique_id(), 0x1234);
    EXPECT_EQ(person->get_index(), 0);
    RAW_STRING label;
    person->get_label_text(label);
    EXPECT_EQ(text_of(label), "Virtual non player");
    EXPECT_TRUE(person->is_virtual());
    EXPECT_FALSE(person->is_player());
    EXPECT_EQ(person->get_first_name(nullptr), nullptr);

    BYTE_STREAM saved;
    ASSERT_TRUE(person->save(saved, true, true));
    EXPECT_EQ(saved.bytes, record);

    // Cut anywhere, the block fails and no record is left half read.
    for (size_t length = 1; length < record.size(); ++length) {
        // Each length gets a database of its own, so a record left by one cut cannot affect the
        // next.
        DATABASE cut_database;
        BYTE_STREAM cut(1, block_of(BYTES(record.begin(), record.begin() + length)));
        EXPECT_FALSE(cut_database.get_table(table_ids::persons)->load(cut, cut_database, true, false))
            << length;
        EXPECT_EQ(cut_database.get_table(table_ids::persons)->get_record(0), nullptr) << length;
    }
}

TEST(GeneratedPersons, AYouthPlayerCarriesHisRealPersonOnlyForTheHost)
{
    const BYTES person_part = {0x05, 0x03, 0, 0, 0, 0x99, 0, 0, 0};
    for (const bool host : {false, true}) {
        SCOPED_TRACE(host ? "host" : "client");
        YOUTH_PLAYER original;
        original.set_flags(0x05);
        original.set_index(3);
        original.set_unique_id(0x99);
        original.set_date_of_birth(QV_SHORT_DATE(16, 1998));
        // The real person's data, in its own layout, comes between the code and the person.
        BYTE_STREAM real_part;
        // The real part comes from the base class's own save, so the test fixes its place in the
        // record but not its layout. It must not be empty, or host and client records would be the
        // same.
        ASSERT_TRUE(original.ACTUAL_PERSON::save(real_part, false, true));
        ASSERT_FALSE(real_part.bytes.empty());
        const BYTES expected = BYTES{8} + (host ? real_part.bytes : BYTES{}) + person_part;
        BYTE_STREAM saved;
        ASSERT_TRUE(original.save(saved, true, host));
        EXPECT_EQ(saved.bytes, expected);

        DATABASE database;
        DATABASE_TABLE *persons = database.get_table(table_ids::persons);
        BYTE_STREAM stream(1, block_of(expected));
        ASSERT_TRUE(persons->load(stream, database, host, false));
        YOUTH_PLAYER *loaded = dynamic_cast<YOUTH_PLAYER *>(persons->get_record(0));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->get_flags(), 0x05);
        EXPECT_EQ(loaded->get_unique_id(), 0x99);
        // The birth date lives in the real part, so it shows whether that part travelled: a client
        // is left with 1900.
        EXPECT_EQ(loaded->get_date_of_birth().get_year(), host ? 1998 : 1900);
        EXPECT_TRUE(loaded->resolve(true, database, host));

        for (size_t length = 1; length < expected.size(); ++length) {
            DATABASE cut_database;
            BYTE_STREAM cut(1, block_of(BYTES(expected.begin(), expected.begin() + length)));
            EXPECT_FALSE(cut_database.get_table(table_ids::persons)->load(cut, cut_database, host, false))
                << length;
        }
        // A save that cannot be written fails wherever it stops.
        for (size_t room = 0; room < expected.size(); ++room) {
            BYTE_STREAM full;
            // Room runs from 0 to one byte less than the record, so each byte is once the first
            // that does not fit.
            full.write_limit = static_cast<int32_t>(room);
            EXPECT_FALSE(original.save(full, true, host)) << room;
        }
    }
}

TEST(GeneratedPersons, WithoutTheWholeRecordNeitherKindReadsOrWritesAnything)
{
    DATABASE database;
    const std::unique_ptr<PERSON> persons[] = {std::make_unique<VIRTUAL_NON_PLAYER>(),
                                               std::make_unique<YOUTH_PLAYER>()};
    for (const auto &person : persons)
        for (const bool host : {false, true}) {
            // The bytes begin with a valid code and leave plenty to read, so position 0 shows that
            // load left them alone. With the whole-record flag off these two kinds have nothing to
            // stream, and that counts as success, not failure.
            BYTE_STREAM stream(1, {8, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
            EXPECT_TRUE(person->load(stream, false, database, table_ids::persons, 0, host));
            EXPECT_EQ(stream.position, 0);
            EXPECT_TRUE(person->resolve(false, database, host));
            BYTE_STREAM saved;
            EXPECT_TRUE(person->save(saved, false, host));
            EXPECT_TRUE(saved.bytes.empty());
            EXPECT_EQ(database.get_table(table_ids::persons)->get_count(), 0);
        }
}

TEST(GeneratedPersons, AYouthPlayerHasNoNamesRecordsAndNoPlayingValues)
{
    YOUTH_PLAYER youth;
    const PERSON &person = youth;
    const PLAYER &player = youth;
    PERSON_NAME scratch;
    EXPECT_EQ(person.get_first_name(&scratch), nullptr);
    EXPECT_EQ(person.get_second_name(&scratch), nullptr);
    EXPECT_EQ(person.get_common_name(&scratch), nullptr);
    EXPECT_TRUE(person.is_player());
    EXPECT_TRUE(person.is_youth());
    EXPECT_FALSE(person.is_virtual());

    EXPECT_EQ(player.get_side_kind_for(nullptr), -1);
    // Zero stands for a playing value he does not have, while fitness is reported as full: 10000
    // on the raw scale, or 100 when percent is asked for.
    const struct
    {
        const char *name;
        int32_t value;
        int32_t expected;
    } answers[] = {
        {"current ability", player.get_current_ability(), 0},
        {"world reputation", player.get_world_reputation(), 0},
        {"value", player.get_value(), 0},
        {"data value", player.get_data_value(14), 0},
        {"attribute", player.get_attribute(3), 0},
        {"goalkeeper", player.get_goalkeeper_rating(), 0},
        {"finishing", player.get_finishing(), 0},
        {"injury proneness with fitness", player.get_injury_proneness(true), 0},
        {"central defender", player.is_central_defender(), 0},
        {"fitness", player.get_fitness(false), 10000},
        {"match fitness in percent", player.get_match_fitness(true), 100},
        {"average fitness", player.get_average_fitness(false), 10000},
    };
    for (const auto &a : answers)
        EXPECT_EQ(a.value, a.expected) << a.name;
    EXPECT_EQ(player.get_playing_data(), nullptr);
    // The setters take the values and drop them, so his ability is still 0 afterwards.
    youth.set_current_ability(150);
    youth.set_form(12);
    EXPECT_EQ(player.get_current_ability(), 0);
}

TEST(GeneratedPersons, AGeneratedPlayerStreamsHisPositionCodeAndTeamBeforeThePersonPart)
{
    DATABASE database;
    CLUB club;
    TEAM *side = new TEAM(TEAM_BASE::first_team, &club, 1);
    side->set_kind(2);
    database.get_table(table_ids::teams)->set_record(side, 1, true);
    VIRTUAL_PLAYER player;
    player.set_position_code(0x60);
    player.set_team(side);
    player.set_flags(0x08);
    player.set_index(4);
    player.set_unique_id(0x0A0B);
    // Code 7, position code 0x60, the team as its table index 1, then the person part with flags
    // 0x08, index 4 and unique id 0x0A0B: 1 + 1 + 4 + 9 = 15 bytes.
    const BYTES expected = {7, 0x60, 1, 0, 0, 0, 0x08, 4, 0, 0, 0, 0x0B, 0x0A, 0, 0};
    BYTE_STREAM saved;
    ASSERT_TRUE(player.save(saved, true, true));
    EXPECT_EQ(saved.bytes, expected);

    BYTE_STREAM stream(1, block_of(expected));
    DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    ASSERT_TRUE(persons->load(stream, database, true, false));
    VIRTUAL_PLAYER *loaded = dynamic_cast<VIRTUAL_PLAYER *>(persons->get_record(0));
    ASSERT_TRUE(loaded);
    // The record holds just the team's index. Resolve looks it up in the teams table, so the team
    // and his side kind are asked for after it.
    ASSERT_TRUE(loaded->resolve(true, database, true));
    EXPECT_EQ(loaded->get_team(), side);
    EXPECT_EQ(loaded->get_position_code(), 0x60);
    EXPECT_EQ(loaded->get_side_kind_for(&club), 2);
    CLUB other;
    EXPECT_EQ(loaded->get_side_kind_for(&other), -1);
    EXPECT_TRUE(loaded->is_player() && loaded->is_virtual());

    // Without a side, and without a full player to ask, he is fully fit and belongs
    // nowhere.
    VIRTUAL_PLAYER sideless;
    EXPECT_EQ(sideless.get_fitness(false), 10000);
    EXPECT_EQ(sideless.get_match_fitness(true), 100);
    EXPECT_EQ(sideless.get_side_kind_for(&club), -1);
    EXPECT_EQ(sideless.get_side_kind_for(nullptr), -1);
    EXPECT_EQ(sideless.get_first_name(nullptr), nullptr);
    BYTE_STREAM none;
    ASSERT_TRUE(sideless.save(none, false, true));
    // Without the whole-record flag the code and the person part are left out, but unlike the two
    // kinds above he has five bytes of his own: position code 0 and team index -1 for no team.
    EXPECT_EQ(none.bytes, (BYTES{0, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(GeneratedPersons, AYouthPlayerIsShortOfFitnessBeforeHisClubsSeason)
{
    DATABASE database;
    NATION nation;
    CLUB club;
    club.set_nation(&nation);
    TEAM team(TEAM_BASE::first_team, &club, 1);
    YOUTH_PLAYER youth;
    youth.set_club_team(&team);
    // Months count from 0, so 5 is June. Each day before 1 July costs 200 points: 21 June is ten
    // days early and gives 10000 - 2000 = 8000. On 1 April 91 days would cost 18200, but the loss
    // stops at 5000.
    const struct
    {
        int32_t day_of_month;
        int32_t month;
        int16_t fitness;
        int16_t percent;
    } cases[] = {
        {21, 5, 8000, 80},   // ten days before 1 July: twice ten days short
        {30, 5, 9800, 98},   // the day before
        {1, 6, 10000, 100},  // the first day of the season
        {1, 3, 5000, 50},    // far off: at most fifty days' worth
    };
    for (const auto &c : cases) {
        QV_DATE today;
        today.set_date(c.day_of_month, c.month, 2003, 0);
        database.set_current_date(today);
        EXPECT_EQ(youth.get_fitness(false), c.fitness) << c.day_of_month << "." << c.month;
        EXPECT_EQ(youth.get_average_fitness(true), c.percent) << c.day_of_month << "." << c.month;
    }
    EXPECT_EQ(youth.get_side_kind_for(&club), -1);
    EXPECT_EQ(youth.get_current_ability(), 0);
    YOUTH_PLAYER clubless;
    // The date is still 1 April, when the player with a club has 5000, so the loss comes from the
    // club and not from the date alone.
    EXPECT_EQ(clubless.get_fitness(false), 10000);
}
