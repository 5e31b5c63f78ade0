#include "managers/human_non_players.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/human_non_player.h"

#include <gtest/gtest.h>

TEST(HumanRegistry, PointsAtHumansThePersonTableOwns)
{
    DATABASE database;
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    {
        HUMAN_NON_PLAYERS registry;
        HUMAN_NON_PLAYER *first = registry.create_human();
        first->in_game = 1;
        HUMAN_NON_PLAYER *second = registry.create_human();
        ASSERT_TRUE(first && second);
        EXPECT_EQ(persons->get_count(), 2);
        EXPECT_EQ(persons->get_record(0), first);
        EXPECT_EQ(persons->get_record(1), second);
        EXPECT_EQ(second->get_index(), 1);

        // Absent and out of play: the next human takes over the record.
        second->holiday = 1;
        EXPECT_EQ(registry.create_human(), second);
        EXPECT_EQ(second->holiday, 0);
        EXPECT_EQ(persons->get_count(), 2);

        registry.remove_human(first);
        EXPECT_EQ(registry.get_count(), 1);
        EXPECT_EQ(persons->get_record(0), first);
        registry.clear();
        EXPECT_EQ(registry.get_count(), 0);
        EXPECT_EQ(persons->get_count(), 2);
    }
    // The registry went without deleting anything; the table deletes each record once.
    EXPECT_EQ(persons->get_count(), 2);
}

TEST(HumanRegistry, MakesNoHumanWithoutAWorldToHoldHim)
{
    HUMAN_NON_PLAYERS registry;
    EXPECT_EQ(registry.create_human(), nullptr);
    EXPECT_EQ(registry.get_count(), 0);
}
