/*
 * Checks the staff member record ACTUAL_NON_PLAYER: how skills are shown, how figures are clamped,
 * how the record is saved, loaded, copied and reset, and what a new game fills in. Tests that need
 * other records build a STAFF_WORLD, whose database holds them in numbered slots. A staff member
 * points to a NON_PLAYING_DATA record that lives apart from him, so several tests ask who shares
 * or keeps it. Loading has two steps: load reads the bytes, then resolve turns stored indexes into
 * pointers, depending on the database's load phase. New game tests run prepare_for_new_game with a
 * seeded RANDOM and read the figures back.
 */
#include "database/persons/actual_non_player.h"

#include "../record_fixture.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/job.h"
#include "database/persons/non_playing_data.h"
#include "database/persons/person_data.h"
#include "foundation/random.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using record_fixture::saved_bytes;

namespace {

// A small world: his own nation, another, a club of the other nation with a first team,
// and a national side.
struct STAFF_WORLD
{
    STAFF_WORLD()
    {
        own_nation = add<NATION>(table_ids::nations, 0);
        other_nation = add<NATION>(table_ids::nations, 1);
        club = add<CLUB>(table_ids::clubs, 0);
        // The club lies in the other nation, so the staff made below, who belong to own_nation,
        // work abroad unless a test moves the club. The reputation tests rely on this to keep the
        // figure where he works apart from the figure at home.
        club->set_nation(other_nation);
        club_team = new TEAM(0, club, 1);
        // Both kinds of team are filed in the one teams table, so they need different slots. Their
        // reputations, 4000 and 6000, come back in the new game tests as fallback figures, so
        // changing them changes the expected values there.
        database.get_table(table_ids::teams)->set_record(club_team, 0, true);
        club_team->set_reputation(4000);
        national_team = new NATIONAL_TEAM(0, own_nation, 1);
        database.get_table(table_ids::teams)->set_record(national_team, 1, true);
        national_team->set_reputation(6000);
        QV_DATE today;
        today.set_date(0, 6, 2003, 0);
        database.set_current_date(today);
    }

    template <class T> T *add(int32_t table_id, int32_t index)
    {
        // The record goes to the table as a plain pointer and nothing in these tests deletes it. A
        // record made here must therefore not be wrapped in an owner of its own.
        T *record = new T;
        database.get_table(table_id)->set_record(record, index, true);
        return record;
    }

    // A staff member of the world, filed at the slot with staff data at the same slot,
    // every attribute at the value given.
    ACTUAL_NON_PLAYER *staff_member(int32_t slot, int8_t attribute_value)
    {
        // The person and his data sit in two different tables, so the same slot number can serve
        // both. A test that files more staff has to pick a slot that is free in each of them.
        auto *person = add<ACTUAL_NON_PLAYER>(table_ids::persons, slot);
        auto *data = add<NON_PLAYING_DATA>(table_ids::non_playing_data, slot);
        for (int8_t &attribute : data->attributes)
            attribute = attribute_value;
        person->set_staff_data(data);
        person->set_nationality(own_nation);
        // Born in 1960 he is about 43 at the start of the game, inside the ages 25 to 75 that a
        // new game keeps, so tests of other fields are not disturbed by a redrawn birth date.
        person->set_date_of_birth(QV_SHORT_DATE(0, 1960));
        return person;
    }

    DATABASE database;
    NATION *own_nation;
    NATION *other_nation;
    CLUB *club;
    TEAM *club_team;
    NATIONAL_TEAM *national_team;
};

QV_SHORT_DATE start_date()
{
    // The day comes before the year. Day 180 matters to the age test, whose people are born on day
    // 100: their birthday has passed by then, so their age is the plain difference of the years.
    return QV_SHORT_DATE(180, 2003);
}

} // namespace

TEST(StaffMembers, SkillsShowOnTheOneToTwentyScaleWhateverTheAbility)
{
    // A skill converted from the file's scale shows the same at any ability.
    for (const int16_t ability : {0, 80, 200}) {
        NON_PLAYING_DATA data;
        data.attributes[20] = 1;
        data.attributes[21] = 10;
        data.attributes[22] = 20;
        // The conversion rewrites the record for one ability, and the display reads it back with
        // the ability of the person. Both must get the same number: with different ones the shown
        // skill would shift, as raw 0 shows 7 at ability 0 but 13 at ability 100.
        data.convert_skills_to_relative(ability);
        ACTUAL_NON_PLAYER staff;
        staff.set_current_ability(ability);
        // The data is a local variable here, so a staff member must not delete the record he is
        // given. It is declared before him and outlives him.
        staff.set_staff_data(&data);
        EXPECT_EQ(staff.get_coaching_outfield(), 7) << ability;
        EXPECT_EQ(staff.get_coaching_goalkeepers(), 13) << ability;
        EXPECT_EQ(staff.get_judging_ability(), 20) << ability;
    }

    const struct
    {
        // The first two rows are the ends of the scale: the lowest raw value at no ability shows
        // 1, the highest at 200 shows 20. The others show that the same raw 0 rises with ability,
        // from 7 to 13, and that a raw 10 at ability 120 gives 15.
        int16_t ability;
        int8_t raw;
        uint8_t shown;
    } cases[] = {{0, -100, 1}, {200, 100, 20}, {0, 0, 7}, {100, 0, 13}, {120, 10, 15}};
    for (const auto &c : cases) {
        ACTUAL_NON_PLAYER staff;
        staff.set_current_ability(c.ability);
        EXPECT_EQ(staff.get_skill_display_value(c.raw), c.shown) << c.ability << " " << int(c.raw);
    }
}

TEST(StaffMembers, SkillNumbersReadTheirAttributesAndAdaptabilityThePersonalData)
{
    NON_PLAYING_DATA data;
    // Attributes below 20 hold their own index, so a value read back tells which attribute was
    // used: skill 4 giving 12 means attribute 12. Those from 20 on hold 0, the raw value that
    // shows as 13 at ability 100.
    for (int32_t i = 0; i < NON_PLAYING_DATA::attribute_count; ++i)
        data.attributes[i] = int8_t(i < 20 ? i : 0);
    PERSON_DATA personal;
    personal.set_attribute(1, 17);
    ACTUAL_NON_PLAYER staff;
    staff.set_current_ability(100);
    staff.set_staff_data(&data);
    staff.set_person_data(&personal);

    // Skill 6 comes from the personal data, not the staff data: 17 was set there alone, and no
    // attribute that holds its index is meant by it. It therefore needs set_person_data to have
    // been called.
    EXPECT_EQ(staff.get_staff_skill(6), 17);
    EXPECT_EQ(staff.get_staff_skill(4), 12); // working with youngsters
    EXPECT_EQ(staff.get_staff_skill(7), 13); // determination
    EXPECT_EQ(staff.get_staff_skill(10), 4); // discipline
    EXPECT_EQ(staff.get_staff_skill(1), 13); // a skill at the centre of his ability
    // Numbers that name no skill, on either side of the range, give -1. That differs from a skill
    // whose record is missing, which gives 0 as the end of this test shows.
    EXPECT_EQ(staff.get_staff_skill(12), -1);
    EXPECT_EQ(staff.get_staff_skill(-1), -1);
    EXPECT_EQ(staff.get_kind_attribute(), 13);
    EXPECT_EQ(staff.get_attribute(28), 0);
    staff.decrement_attribute_11();
    EXPECT_EQ(staff.get_staff_attribute_11(), 10);

    // The two records are taken away one after the other, so each lookup is shown to cope with the
    // absence of its own source.
    staff.set_person_data(nullptr);
    EXPECT_EQ(staff.get_staff_skill(6), 0);
    staff.set_staff_data(nullptr);
    EXPECT_EQ(staff.get_staff_skill(7), 0);
}

TEST(StaffMembers, SettersKeepTheFiguresWithinZeroToTenThousand)
{
    const struct
    {
        // One table serves all five setters since they share the limits. The range is wider than
        // the abilities a new game accepts: a setter keeps 201, and prepare_for_new_game is what
        // later replaces it.
        int16_t given;
        int16_t kept;
    } cases[] = {{-5, 0}, {0, 0}, {9999, 9999}, {10000, 10000}, {10001, 10000}, {INT16_MAX, 10000}};
    for (const auto &c : cases) {
        ACTUAL_NON_PLAYER staff;
        staff.set_current_ability(c.given);
        staff.set_potential_ability(c.given);
        staff.set_world_reputation(c.given);
        staff.set_home_reputation(c.given);
        staff.set_current_reputation(c.given);
        EXPECT_EQ(staff.get_current_ability(), c.kept) << c.given;
        EXPECT_EQ(staff.get_potential_ability(), c.kept) << c.given;
        EXPECT_EQ(staff.get_world_reputation(), c.kept) << c.given;
        EXPECT_EQ(staff.get_home_reputation(), c.kept) << c.given;
        EXPECT_EQ(staff.get_current_reputation(), c.kept) << c.given;
    }
}

TEST(StaffMembers, AStaffDataIndexOfMinusOneIsNoneAndANegativeOneWarns)
{
    STAFF_WORLD world;
    auto *data = world.add<NON_PLAYING_DATA>(table_ids::non_playing_data, 0);
    // No database is passed to the lookup by index, yet it finds the record of this world. The
    // world must therefore exist before the call and stay alive during it.
    ACTUAL_NON_PLAYER staff;
    staff.set_staff_data_by_index(0);
    EXPECT_EQ(staff.get_staff_data(), data);
    staff.set_staff_data_by_index(-1);
    EXPECT_EQ(staff.get_staff_data(), nullptr);
    // Slot 5 was not filled. An index that could be valid but finds nothing gives no record and no
    // report, unlike a negative one other than -1.
    staff.set_staff_data_by_index(5);
    EXPECT_EQ(staff.get_staff_data(), nullptr);
    EXPECT_TRUE(get_captured_reports().empty());

    // The record is put back first, so that the null after -5 proves the call cleared it and is
    // not left over from the step before. The report list was still empty above, so the single
    // report belongs to this call.
    staff.set_staff_data(data);
    staff.set_staff_data_by_index(-5);
    EXPECT_EQ(staff.get_staff_data(), nullptr);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 1);
}

TEST(StaffMembers, TheRecordStreamsItsFiguresBeforeTheRealPersonAndFindsItsDataOnceThePeopleAreIn)
{
    STAFF_WORLD world;
    auto *data = world.add<NON_PLAYING_DATA>(table_ids::non_playing_data, 2);
    ACTUAL_NON_PLAYER staff;
    staff.set_current_reputation(300);
    staff.set_home_reputation(-2);
    staff.set_world_reputation(10);
    staff.set_current_ability(120);
    staff.set_potential_ability(150);
    staff.set_preferred_formation(7);
    staff.set_staff_data(data);
    staff.set_index(4);
    staff.set_unique_id(33);
    // Numbers are stored low byte first: 300 is 1 x 256 + 44, written as 0x2C, 1. Saved with
    // false, the record has no names, posts or contracts between the staff data index and the
    // person flags.
    const std::vector<uint8_t> bytes = {
        1,                      // type code
        0x2C, 1, 0,   0, 10, 0, // current, home (held at 0), world reputation
        120,  0, 150, 0,        // abilities
        7,                      // formation
        2,    0, 0,   0,        // staff data
        0,                      // person flags
        4,    0, 0,   0, 33, 0, 0, 0,
    };
    EXPECT_EQ(saved_bytes(staff, false), bytes);

    // Read from the people file, the index waits for the pass that follows the data block.
    BYTE_STREAM stream(1, bytes);
    // The load starts after the type code, which the caller has to consume first, so the position
    // skips that one byte.
    stream.position = 1;
    auto *loaded = new ACTUAL_NON_PLAYER;
    ASSERT_TRUE(loaded->load(stream, true, world.database, table_ids::persons, 0, false));
    // The phase decides whether resolve may look the record up. In phase 1 it succeeds but leaves
    // the pointer null and keeps the stored index 2, so a second call in phase 2 can still find
    // the data. Losing the index in the first pass would leave him without it.
    world.database.set_load_phase(1);
    ASSERT_TRUE(loaded->resolve(true, world.database, true));
    EXPECT_EQ(loaded->get_staff_data(), nullptr);
    EXPECT_EQ(loaded->get_stored_staff_data_index(), 2);
    world.database.set_load_phase(2);
    ASSERT_TRUE(loaded->resolve(true, world.database, true));
    EXPECT_EQ(loaded->get_staff_data(), data);
    EXPECT_EQ(loaded->get_current_reputation(), 300);
    EXPECT_EQ(loaded->get_preferred_formation(), 7);

    // Every cut of the record fails its load.
    for (size_t keep = 1; keep < bytes.size(); ++keep) {
        STAFF_WORLD cut_world;
        BYTE_STREAM cut(1, std::vector<uint8_t>(bytes.begin(), bytes.begin() + keep));
        cut.position = 1;
        // A failed load leaves the person with the caller, so a unique_ptr deletes him here. The
        // successful load above uses a plain new because the record is then filed in the table.
        std::unique_ptr<ACTUAL_NON_PLAYER> person(new ACTUAL_NON_PLAYER);
        EXPECT_FALSE(person->load(cut, true, cut_world.database, table_ids::persons, 0, false)) << keep;
    }
}

TEST(StaffMembers, ClearingAndCopyingCarryTheStaffFieldsOnlyBetweenStaffMembers)
{
    NON_PLAYING_DATA data;
    ACTUAL_NON_PLAYER source;
    source.set_unique_id(8);
    source.set_current_reputation(700);
    source.set_home_reputation(800);
    source.set_world_reputation(900);
    source.set_current_ability(90);
    source.set_potential_ability(95);
    source.set_preferred_formation(6);
    source.runtime_block[23] = 5;
    source.set_staff_data(&data);

    ACTUAL_NON_PLAYER copy;
    // The copy takes the pointer, not the contents, so afterwards both people share one data
    // record. The byte in runtime_block stands for the whole block being carried along.
    copy.copy_staff_fields(source);
    EXPECT_EQ(copy.get_unique_id(), 8);
    EXPECT_EQ(copy.get_staff_data(), &data);
    EXPECT_EQ(copy.get_current_reputation(), 700);
    EXPECT_EQ(copy.get_home_reputation(), 800);
    EXPECT_EQ(copy.get_world_reputation(), 900);
    EXPECT_EQ(copy.get_current_ability(), 90);
    EXPECT_EQ(copy.get_potential_ability(), 95);
    EXPECT_EQ(copy.get_preferred_formation(), 6);
    EXPECT_EQ(copy.runtime_block[23], 5);

    ACTUAL_PLAYER player;
    player.set_unique_id(9);
    ACTUAL_NON_PLAYER untouched;
    // A player has no staff fields to give, so the call leaves the target as it was, unique id
    // included: it stays at -1 rather than becoming 9.
    untouched.copy_staff_fields(player);
    EXPECT_EQ(untouched.get_unique_id(), -1);
    EXPECT_EQ(untouched.get_current_reputation(), ACTUAL_NON_PLAYER::default_reputation);

    // The job belongs to the real person's part of the record, so it shows that clear empties that
    // part as well as the staff fields.
    copy.set_club_job(job_codes::coach);
    // A real person's clear, asked of a staff member, clears his staff fields too.
    static_cast<ACTUAL_PERSON &>(copy).clear();
    EXPECT_EQ(copy.get_staff_data(), nullptr);
    EXPECT_EQ(copy.get_current_reputation(), 0);
    EXPECT_EQ(copy.get_home_reputation(), 0);
    EXPECT_EQ(copy.get_world_reputation(), 0);
    EXPECT_EQ(copy.get_current_ability(), 0);
    EXPECT_EQ(copy.get_potential_ability(), 0);
    EXPECT_EQ(copy.runtime_block[23], 0);
    EXPECT_EQ(copy.get_club_job(), 0);
}

TEST(StaffMembers, ResetTwiceLeavesTheSharedRecordAloneAndSavesHisOwnWithTheGame)
{
    STAFF_WORLD world;
    ACTUAL_NON_PLAYER *staff = world.staff_member(0, 3);
    NON_PLAYING_DATA *shared = staff->get_staff_data();
    world.database.set_next_unique_id(500);
    ACTUAL_NON_PLAYER copy;
    // From here two people use the one record at slot 0. A reset that wrote its defaults into that
    // record, or deleted it, would spoil the copy.
    copy.copy_from(*staff);

    staff->reset_to_defaults();
    staff->reset_to_defaults();
    // The table keeps the record the copy still uses; the sanitizers see no double free.
    EXPECT_EQ(copy.get_staff_data(), shared);
    EXPECT_EQ(shared->attributes[0], 3);
    NON_PLAYING_DATA *own = staff->get_staff_data();
    ASSERT_NE(own, nullptr);
    ASSERT_NE(own, shared);
    const DATABASE_TABLE *data_table = world.database.get_table(table_ids::non_playing_data);
    EXPECT_EQ(data_table->get_record(own->get_index()), own);
    // Each reset gives him a new record with the next unique id: the first takes 500, the second
    // 501.
    EXPECT_EQ(own->get_unique_id(), 501);
    EXPECT_EQ(staff->get_current_reputation(), 2500);
    EXPECT_EQ(staff->get_home_reputation(), 2500);
    EXPECT_EQ(staff->get_world_reputation(), 1);
    EXPECT_EQ(staff->get_current_ability(), 80);
    EXPECT_EQ(staff->get_potential_ability(), 200);
    EXPECT_EQ(staff->get_preferred_formation(), 3);
    EXPECT_EQ(staff->get_nationality(), nullptr);

    // Saved with the game and read back, he finds his record of tens.
    BYTE_STREAM game;
    // The data table is written before the person, and the reading below must follow the same
    // order because both share one stream. The type code is read separately, as load does not
    // expect it.
    ASSERT_TRUE(data_table->save(game, true));
    ASSERT_TRUE(staff->save(game, true, true));
    DATABASE again;
    game.position = 0;
    ASSERT_TRUE(again.get_table(table_ids::non_playing_data)->load(game, again, true, false));
    int8_t code = 0;
    ASSERT_TRUE(game.read_char(code));
    auto *reread = new ACTUAL_NON_PLAYER;
    ASSERT_TRUE(reread->load(game, true, again, table_ids::persons, 0, true));
    // A person loaded from a saved game finds his data in phase 0 already. Both calls are given
    // the second database, so the record must come from there, and it is recognised by its id 501
    // rather than by its address.
    again.set_load_phase(0);
    ASSERT_TRUE(reread->resolve(true, again, true));
    ASSERT_NE(reread->get_staff_data(), nullptr);
    EXPECT_EQ(reread->get_staff_data()->get_unique_id(), 501);
    for (const int8_t attribute : reread->get_staff_data()->attributes)
        EXPECT_EQ(attribute, 10);
}

TEST(StaffMembers, ANewGameReputationIsGivenOnlyWithinOneToTenThousandAfterScaling)
{
    enum TEAMS
    {
        none,
        foreign_club,
        own_club,
        national_only
    };
    // Each figure is multiplied by 50, so 40, 60 and 20 give 2000, 3000 and 1000. A home figure
    // out of range takes the current one. With neither usable both take the world figure, 30 x 50
    // = 1500. With none at all the team's reputation serves, 4000 or 6000, and the world figure is
    // half of it. Without a team all three end at 1.
    const struct
    {
        int16_t current, home, world;
        TEAMS teams;
        int16_t want_current, want_home, want_world;
    } cases[] = {
        {40, 60, 20, foreign_club, 2000, 3000, 1000},
        // At home his reputation where he works is his reputation at home.
        {40, 60, 20, own_club, 3000, 3000, 1000},
        {40, 60, 20, none, 3000, 3000, 1000},
        // 201 x 50 is past 10000; 1311 x 50 would wrap to 14 in 16 bits.
        {40, 201, 20, foreign_club, 2000, 2000, 1000},
        {40, 1311, 20, foreign_club, 2000, 2000, 1000},
        {-3, 0, 30, foreign_club, 1500, 1500, 1500},
        {0, 0, 0, foreign_club, 4000, 4000, 2000},
        {0, 0, 0, national_only, 6000, 6000, 3000},
        {0, 0, 0, none, 1, 1, 1},
        {200, 0, 0, foreign_club, 10000, 10000, 5000},
    };
    for (const auto &c : cases) {
        STAFF_WORLD world;
        ACTUAL_NON_PLAYER *staff = world.staff_member(0, 10);
        // With a job already set, the new game does not choose one for him, so these cases stay
        // about reputation.
        staff->set_club_job(job_codes::coach);
        if (c.teams == foreign_club)
            staff->set_club_team(world.club_team);
        if (c.teams == own_club) {
            world.club->set_nation(world.own_nation);
            staff->set_club_team(world.club_team);
        }
        if (c.teams == national_only)
            staff->set_national_team(world.national_team);
        // Stored as the people file holds them, before any clamp.
        BYTE_STREAM figures(1);
        figures.write_short(c.current);
        figures.write_short(c.home);
        figures.write_short(c.world);
        for (const int16_t value : {100, 150})
            figures.write_short(value);
        figures.write_char(3);
        // This is the staff data index. It names slot 0, where staff_member filed his data, so the
        // reload leads back to the same record.
        figures.write_long(0);
        figures.position = 0;
        // With false as the second argument the load ends after the staff fields. The stream holds
        // nothing more, so asking for the person's part too would fail.
        ASSERT_TRUE(staff->load(figures, false, world.database, table_ids::persons, 0, true));
        RANDOM random(RANDOM_SEED(3, 4));
        staff->prepare_for_new_game(start_date(), random);
        EXPECT_EQ(staff->get_current_reputation(), c.want_current)
            << c.current << " " << c.home << " " << c.world;
        EXPECT_EQ(staff->get_home_reputation(), c.want_home) << c.current << " " << c.home << " " << c.world;
        EXPECT_EQ(staff->get_world_reputation(), c.want_world)
            << c.current << " " << c.home << " " << c.world;
    }
}

TEST(StaffMembers, ANewGameRedrawsAgesOutsideTwentyFiveToSeventyFiveAndFillsAbilities)
{
    // At the start date these people are 24, 25, 75 and 76, one on each side of both limits. Only
    // the first and last are redrawn, to an age from 35 to 59, which means a birth year from 1944
    // to 1968.
    const struct
    {
        uint16_t born;
        bool redrawn;
    } ages[] = {{1979, true}, {1978, false}, {1928, false}, {1927, true}};
    for (const auto &a : ages) {
        STAFF_WORLD world;
        ACTUAL_NON_PLAYER *staff = world.staff_member(0, 10);
        staff->set_club_job(job_codes::coach);
        staff->set_date_of_birth(QV_SHORT_DATE(100, a.born));
        RANDOM random(RANDOM_SEED(5, 6));
        staff->prepare_for_new_game(start_date(), random);
        const QV_SHORT_DATE born = staff->get_date_of_birth();
        if (a.redrawn) {
            EXPECT_GE(born.get_year(), 2003 - 59) << a.born;
            EXPECT_LE(born.get_year(), 2003 - 35) << a.born;
        } else {
            EXPECT_EQ(born.get_year(), a.born);
        }
    }

    // A missing ability, or one past 200, is taken from the reputation of his team divided by 50:
    // 4000 gives 80 for the club and 6000 gives 120 for the national side. Valid figures such as
    // 150 and 170 stay. A potential that is filled in lies between the current ability and 200.
    const struct
    {
        int16_t current, potential;
        bool club, national;
        int16_t want_current;
    } abilities[] = {{0, 0, true, false, 80}, {201, 0, false, true, 120}, {150, 170, true, false, 150}};
    for (const auto &a : abilities) {
        STAFF_WORLD world;
        ACTUAL_NON_PLAYER *staff = world.staff_member(0, 10);
        staff->set_club_job(job_codes::coach);
        if (a.club)
            staff->set_club_team(world.club_team);
        if (a.national)
            staff->set_national_team(world.national_team);
        staff->set_current_ability(a.current);
        staff->set_potential_ability(a.potential);
        RANDOM random(RANDOM_SEED(7, 8));
        staff->prepare_for_new_game(start_date(), random);
        EXPECT_EQ(staff->get_current_ability(), a.want_current) << a.current;
        EXPECT_GE(staff->get_potential_ability(), staff->get_current_ability()) << a.current;
        EXPECT_LE(staff->get_potential_ability(), 200) << a.current;
        if (a.potential == 170) {
            EXPECT_EQ(staff->get_potential_ability(), 170);
        }
    }

    // Without a side an ability is drawn from 1 to 100.
    for (uint32_t seed = 0; seed < 20; ++seed) {
        STAFF_WORLD world;
        ACTUAL_NON_PLAYER *staff = world.staff_member(0, 10);
        staff->set_club_job(job_codes::coach);
        staff->set_current_ability(0);
        RANDOM random(RANDOM_SEED(seed, 1));
        staff->prepare_for_new_game(start_date(), random);
        EXPECT_GE(staff->get_current_ability(), 1);
        EXPECT_LE(staff->get_current_ability(), 100);
    }
}

TEST(StaffMembers, ANewGameGivesAStaffMemberWithoutAPostTheJobHisSkillsSuit)
{
    // Both tactics and motivating at 11 make a manager. With just one of them at 11 and one
    // coaching skill at 7 he coaches. Otherwise physiotherapy of 11 decides, and 10 there leaves
    // scout. Coaching adds up to 12 in the last four rows, so their sum cannot be what tells them
    // apart.
    const struct
    {
        int8_t tactics, motivating, coaching_outfield, coaching_goalkeepers, physiotherapy;
        uint8_t job;
    } cases[] = {
        {11, 11, 10, 10, 10, job_codes::manager}, {11, 10, 7, 5, 10, job_codes::coach},
        {10, 11, 5, 7, 10, job_codes::coach},     {10, 10, 6, 6, 11, job_codes::physiotherapist},
        {10, 10, 6, 6, 10, job_codes::scout},
    };
    for (const auto &c : cases) {
        STAFF_WORLD world;
        ACTUAL_NON_PLAYER *staff = world.staff_member(0, 10);
        NON_PLAYING_DATA *data = staff->get_staff_data();
        // These are positions in the record. 20 and 21 are the same two coaching skills that the
        // first test reads through their getters.
        data->attributes[27] = c.tactics;
        data->attributes[25] = c.motivating;
        data->attributes[20] = c.coaching_outfield;
        data->attributes[21] = c.coaching_goalkeepers;
        data->attributes[26] = c.physiotherapy;
        RANDOM random(RANDOM_SEED(9, 9));
        staff->prepare_for_new_game(start_date(), random);
        EXPECT_EQ(staff->get_club_job(), c.job) << int(c.tactics) << " " << int(c.physiotherapy);
    }

    // Without staff data, or with a record of no table, a coach; a player stays a player.
    STAFF_WORLD world;
    ACTUAL_NON_PLAYER *bare = world.add<ACTUAL_NON_PLAYER>(table_ids::persons, 1);
    NON_PLAYING_DATA loose;
    ACTUAL_NON_PLAYER *loose_staff = world.add<ACTUAL_NON_PLAYER>(table_ids::persons, 2);
    loose_staff->set_staff_data(&loose);
    auto *player = world.add<ACTUAL_PLAYER_AND_NON_PLAYER>(table_ids::persons, 3);
    // A post at his nation leaves his club job open.
    ACTUAL_NON_PLAYER *national = world.staff_member(4, 10);
    national->set_national_job(job_codes::manager);
    RANDOM random(RANDOM_SEED(9, 9));
    // The cast gives the list one pointer type, without which it would not compile. One RANDOM
    // serves all four in turn, and no expected job depends on a draw.
    for (ACTUAL_NON_PLAYER *person : {bare, loose_staff, static_cast<ACTUAL_NON_PLAYER *>(player), national})
        person->prepare_for_new_game(start_date(), random);
    EXPECT_EQ(bare->get_club_job(), job_codes::coach);
    EXPECT_EQ(loose_staff->get_club_job(), job_codes::coach);
    EXPECT_EQ(player->get_club_job(), job_codes::player);
    EXPECT_EQ(national->get_club_job(), 0);
}
