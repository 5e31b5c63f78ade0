/*
 * Checks the class that is player and staff member in one object: saving and loading it, copying
 * it from another person, and finding the whole object from its table record. A flag passed to
 * load and save decides whether the base parts are streamed at all. With them, a code byte comes
 * first and is read before load is called, and resolve follows the load. Copying takes the
 * relationships away from the source, so it changes both persons.
 */
#include "database/persons/actual_persons.h"

#include "../record_fixture.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/relationship.h"

#include <gtest/gtest.h>

#include <vector>

TEST(PlayerAndStaff, WithoutTheBasePartsReadAndWriteNothing)
{
    DATABASE database;
    ACTUAL_PLAYER_AND_NON_PLAYER person;
    for (const bool host : {false, true}) {
        // The stream holds bytes that could be read, so a position still at 0 shows that load
        // succeeded without touching them, and not that it ran out of input.
        BYTE_STREAM stream(1, {3, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
        EXPECT_TRUE(person.load(stream, false, database, table_ids::persons, 0, host));
        EXPECT_EQ(stream.position, 0);
        BYTE_STREAM saved;
        EXPECT_TRUE(person.save(saved, false, host));
        EXPECT_TRUE(saved.bytes.empty());
    }
    EXPECT_EQ(database.get_table(table_ids::persons)->get_count(), 0);
}

TEST(PlayerAndStaff, WithTheBasePartsRoundTripTheStaffAndRealPersonParts)
{
    ACTUAL_PLAYER_AND_NON_PLAYER original;
    // Going through a reference to the staff base makes sure that the staff part's own members are
    // called. The casts further down do the same.
    ACTUAL_NON_PLAYER &staff = original;
    staff.set_current_ability(120);
    staff.set_home_reputation(3100);
    staff.set_preferred_formation(5);
    original.set_date_of_birth(QV_SHORT_DATE(40, 1970));
    original.set_club_job(17);
    original.set_flags(0x08);
    original.set_index(2);
    original.set_unique_id(4321);
    const std::vector<uint8_t> bytes = record_fixture::saved_bytes(original);
    ASSERT_FALSE(bytes.empty());
    // This is the code byte that stands ahead of the person's data. The loop over cut streams
    // below takes it off with read_char before it calls load.
    EXPECT_EQ(bytes.front(), 3);

    DATABASE database;
    BYTE_STREAM stream(1, bytes);
    auto *loaded = new ACTUAL_PLAYER_AND_NON_PLAYER;
    ASSERT_TRUE(record_fixture::load_after_code(*loaded, stream, database, table_ids::persons, 2));
    EXPECT_TRUE(stream.at_end());
    ASSERT_TRUE(loaded->resolve(true, database, true));
    const ACTUAL_NON_PLAYER &loaded_staff = *loaded;
    EXPECT_EQ(loaded_staff.get_current_ability(), 120);
    EXPECT_EQ(loaded_staff.get_home_reputation(), 3100);
    EXPECT_EQ(loaded_staff.get_preferred_formation(), 5);
    EXPECT_EQ(loaded->get_date_of_birth().get_year(), 1970);
    EXPECT_EQ(loaded->get_club_job(), 17);
    EXPECT_EQ(loaded->get_unique_id(), 4321);
    EXPECT_TRUE(loaded->is_player());
    EXPECT_TRUE(loaded->is_non_player());
    // Saving once more and comparing the bytes covers whatever else was saved, without a check for
    // each field.
    EXPECT_EQ(record_fixture::saved_bytes(*loaded), bytes);

    // Cut anywhere, the load fails.
    for (size_t length = 1; length < bytes.size(); ++length) {
        DATABASE cut_database;
        BYTE_STREAM cut(1, std::vector<uint8_t>(bytes.begin(), bytes.begin() + length));
        ACTUAL_PLAYER_AND_NON_PLAYER partial;
        int8_t code = 0;
        cut.read_char(code);
        EXPECT_FALSE(partial.load(cut, true, cut_database, table_ids::persons, 0, true)) << length;
    }
}

TEST(PlayerAndStaff, TakeOverAnotherPersonsLinksOnce)
{
    ACTUAL_PLAYER_AND_NON_PLAYER source;
    ACTUAL_PLAYER linked;
    linked.set_index(3);
    ASSERT_TRUE(source.raise_relation_kind1(&linked, 6));
    static_cast<ACTUAL_NON_PLAYER &>(source).set_current_ability(90);
    source.set_unique_id(55);

    ACTUAL_PLAYER_AND_NON_PLAYER copy;
    // The links move and are not duplicated: copy now has level 6 towards linked, and source has
    // no relationships left. A second copy from the same source would get none.
    copy.copy_from(source);
    EXPECT_EQ(copy.get_unique_id(), 55);
    EXPECT_EQ(static_cast<ACTUAL_NON_PLAYER &>(copy).get_current_ability(), 90);
    EXPECT_EQ(copy.get_relation_level_kind1(&linked), 6);
    EXPECT_EQ(source.get_relationship_count(), 0);

    // From a plain player only the real person comes over.
    ACTUAL_PLAYER player;
    player.set_unique_id(56);
    ASSERT_TRUE(player.raise_relation_kind1(&linked, 4));
    ACTUAL_PLAYER_AND_NON_PLAYER from_player;
    static_cast<ACTUAL_NON_PLAYER &>(from_player).set_current_ability(70);
    // The source has no staff part to give, so the ability of 70 set beforehand must survive while
    // the id and the link are replaced.
    from_player.copy_from(player);
    EXPECT_EQ(from_player.get_unique_id(), 56);
    EXPECT_EQ(from_player.get_relation_level_kind1(&linked), 4);
    EXPECT_EQ(static_cast<ACTUAL_NON_PLAYER &>(from_player).get_current_ability(), 70);
}

TEST(PlayerAndStaff, TheirRecordsLieAsFarIntoThemAsTheirClassesSay)
{
    // A look-ahead starts this far before a table record to reach the whole person: the
    // record met through the table is the one the offset names, for an object made apart.
    DATABASE database;
    DATABASE_TABLE &table = *database.get_table(table_ids::persons);
    auto *player = new ACTUAL_PLAYER;
    auto *staff = new ACTUAL_NON_PLAYER;
    ASSERT_TRUE(table.add_record(player));
    ASSERT_TRUE(table.add_record(staff));
    // The table hands out a pointer to the record base, which lies some way into the object. As a
    // char pointer it can be moved back in bytes, and taking the class's offset off must land on
    // the address that new returned.
    const auto start_of = [&](int32_t index, int32_t offset) {
        return reinterpret_cast<const char *>(table.get_record(index)) - offset;
    };
    EXPECT_EQ(start_of(0, ACTUAL_PLAYER::get_record_offset()), reinterpret_cast<const char *>(player));
    EXPECT_EQ(start_of(1, ACTUAL_NON_PLAYER::get_record_offset()), reinterpret_cast<const char *>(staff));
    // The record is a base laid after the class's own members, inside the object.
    EXPECT_GT(ACTUAL_PLAYER::get_record_offset(), 0);
    EXPECT_LT(ACTUAL_PLAYER::get_record_offset(), static_cast<int32_t>(sizeof(ACTUAL_PLAYER)));
    EXPECT_LT(ACTUAL_NON_PLAYER::get_record_offset(), static_cast<int32_t>(sizeof(ACTUAL_NON_PLAYER)));
}
