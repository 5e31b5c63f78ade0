// The generated world the nations' builder tests read: the "world" preset at size 0 from
// seed 3, built once for the test process whichever suite asks first.
#pragma once

#include "tools/world_builder/world_builder.h"

#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

// Generates one database and shares it through static members, so suites deriving from this class
// read the same records. The suite set-up builds it on first use, and the per-test set-up stops a
// test when that build failed. The lookup helpers dereference the shared pointer, so they may run
// only after the suite set-up. A change a test makes to a record stays visible to later tests in
// the process.
class SeedWorld : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The pointer is set before the build runs, so a failed build is not retried: later suites
        // return here with built still false.
        if (database)
            return;
        database = std::make_unique<DATABASE>();
        WORLD_BUILDER::OPTIONS options;
        options.preset = WORLD_BUILDER::PRESET::world;
        options.seed = 3;
        options.size = 0;
        built = WORLD_BUILDER(options).build(*database);
    }

    // A fatal failure here makes GoogleTest skip the test body.
    void SetUp() override { ASSERT_TRUE(built); }

    static const COMP *comp(int32_t id)
    {
        // The cast gives null for a null record or one that is not a COMP, so callers check before
        // dereferencing.
        return dynamic_cast<const COMP *>(database->get_table(table_ids::competitions)->find_by_id(id));
    }

    // The nation's first teams by the division they are in.
    static std::map<int32_t, std::vector<const TEAM *>> leagues_of(int32_t nation)
    {
        std::map<int32_t, std::vector<const TEAM *>> leagues;
        const DATABASE_TABLE *teams = database->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count(); ++i) {
            const auto *team = dynamic_cast<const TEAM *>(teams->get_record(i));
            // A team without a current division is left out, even if it has a last one.
            if (team && team->get_kind() == TEAM_BASE::first_team && team->get_division() &&
                team->get_nation() && team->get_nation()->get_unique_id() == nation)
                leagues[team->get_division()->get_unique_id()].push_back(team);
        }
        return leagues;
    }

    // Every club finished its division last season, one club a place.
    static void expect_last_places(const std::map<int32_t, std::vector<const TEAM *>> &leagues)
    {
        for (const auto &[id, members] : leagues) {
            // Slot 0 stays unused so a place is its own index: eight members need slots 1 to 8.
            std::vector<int32_t> places(members.size() + 1, 0);
            for (const TEAM *team : members) {
                // A failed assertion returns from this helper only, before a place out of range
                // can index the vector; the calling test goes on.
                ASSERT_EQ(team->get_last_division(), team->get_division()) << id;
                ASSERT_GE(team->get_last_position(), 1) << id;
                ASSERT_LE(team->get_last_position(), members.size()) << id;
                ++places[team->get_last_position()];
            }
            // Places 1, 1, 3 among three clubs fail twice: place 1 counts two and place 2 none.
            for (size_t p = 1; p < places.size(); ++p)
                EXPECT_EQ(places[p], 1) << id << " place " << p;
        }
    }

    static inline std::unique_ptr<DATABASE> database;
    static inline bool built = false;
};
