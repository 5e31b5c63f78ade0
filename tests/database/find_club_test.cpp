/*
 * Looks up clubs and competitions by unique id, with the database named and without, and expects
 * the table's own record or null. Both tables get the same ids at the same indices, so one list of
 * cases serves both look-ups.
 */
#include "database/find_club.h"

#include "competitions/comp.h"
#include "competitions/find_comp.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"

#include <gtest/gtest.h>

// The look-ups by unique id that other subsystems make through the world database.
TEST(LookUpsByUniqueId, FindTheRecordOfTheIdOrNone)
{
    DATABASE database;
    EXPECT_EQ(find_comp_by_id(database, 7), nullptr) << "an empty table";
    DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    DATABASE_TABLE *comps = database.get_table(table_ids::competitions);
    for (const int32_t id : {7, 738, 10000000}) {
        // One club is of a derived class, to show that the look-up returns it like any other.
        CLUB *club = id == 10000000 ? new LEAGUE_BODY_CLUB : new CLUB;
        club->set_unique_id(id);
        // The ids are added in rising order, which gives indices 0 to 2 in the order of the cases
        // below.
        clubs->add_record(club);
        COMP *comp = new COMP;
        comp->set_unique_id(id);
        comps->add_record(comp);
    }
    const struct
    {
        int32_t id;
        // An index of -1 marks an id that no record has, for which null is expected.
        int32_t index;
    } cases[] = {{7, 0}, {738, 1}, {10000000, 2}, {8, -1}, {-1, -1}, {INT32_MAX, -1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        const DATABASE_RECORD *club = c.index < 0 ? nullptr : clubs->get_record(c.index);
        const DATABASE_RECORD *comp = c.index < 0 ? nullptr : comps->get_record(c.index);
        EXPECT_EQ(find_club_by_id(database, c.id), club);
        EXPECT_EQ(find_comp_by_id(database, c.id), comp);
        // Without a database named, the world database's.
        EXPECT_EQ(find_club_by_id(c.id), club);
        EXPECT_EQ(find_comp_by_id(c.id), comp);
    }
}
