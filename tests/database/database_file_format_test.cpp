/*
 * Pins down which blocks each kind of database file holds, in which order and from which version
 * on, and how a version number in a file header is turned into the version used for reading. The
 * expected lists are pairs of step and table id, compared with what blocks_of collects from the
 * plan of a kind. The later tests lean on the same helper to check the version at which a block
 * first appears. The last test leaves the plans aside and feeds header numbers to take_version,
 * then uses its result to judge the version of a people file.
 */
#include "database/database_file_format.h"

#include "database/database_table.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace {

using STEPS = std::vector<std::pair<int, int32_t>>;
// Stands in the table id place of a pair, since the links block comes last in the two kinds that
// hold it.
constexpr int32_t links = DATABASE_FILE_BLOCK::person_language_links;

// The step and table of every block a file of that version holds, in file order.
STEPS blocks_of(DATABASE_FILE_KIND kind, int16_t version)
{
    const DATABASE_FILE_PLAN &plan = DATABASE_FILE_PLAN::get(kind);
    STEPS steps;
    for (int32_t i = 0; i < plan.get_block_count(); ++i)
        if (plan.get_block(i).is_in_version(version))
            steps.emplace_back(plan.get_block(i).step, plan.get_block(i).table_id);
    return steps;
}

// The twenty blocks that all three kinds begin with. The order matters as much as the content,
// because the vectors are compared element by element.
const STEPS world_steps = {
    {2, 0},  {2, 2},  {3, 3},  {4, 25}, {4, 5},  {4, 6},  {4, 7},  {4, 8},  {5, 9},  {5, 15},
    {5, 16}, {5, 17}, {5, 19}, {6, 20}, {6, 21}, {6, 22}, {6, 23}, {6, 24}, {6, 27}, {6, 35},
};

// Takes the first list by value, so the shared constant world_steps stays unchanged when an end is
// appended to it.
STEPS operator+(STEPS a, const STEPS &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST(DatabaseFileFormat, EachKindHoldsItsBlocksInItsOrder)
{
    // The two ends put tables 29 to 33 in different steps, 7 for the host and 8 for the saved
    // game, so a comparison of table ids alone would miss a wrong step.
    const STEPS host_end = {{7, 12}, {7, 26}, {7, 29}, {7, 30}, {7, 31}, {7, 32}, {7, 33}, {8, links}};
    const STEPS saved_end = {{7, 1},  {7, 13}, {7, 11}, {7, 10}, {7, 26},   {8, 29},
                             {8, 30}, {8, 31}, {8, 32}, {8, 33}, {9, links}};
    EXPECT_EQ(blocks_of(DATABASE_FILE_KIND::world_host, database_versions::current), world_steps + host_end);
    EXPECT_EQ(blocks_of(DATABASE_FILE_KIND::world_client, database_versions::current), world_steps);
    EXPECT_EQ(blocks_of(DATABASE_FILE_KIND::saved_game, database_versions::current), world_steps + saved_end);
    // The last step equals the step of the last pair in each list above: 8 and 9 for the links
    // block, 6 for table 35 in the client's world.
    EXPECT_EQ(DATABASE_FILE_PLAN::get(DATABASE_FILE_KIND::world_host).get_last_step(), 8);
    EXPECT_EQ(DATABASE_FILE_PLAN::get(DATABASE_FILE_KIND::world_client).get_last_step(), 6);
    EXPECT_EQ(DATABASE_FILE_PLAN::get(DATABASE_FILE_KIND::saved_game).get_last_step(), 9);
    EXPECT_TRUE(DATABASE_FILE_PLAN::get(DATABASE_FILE_KIND::world_host).holds_dates());
    EXPECT_FALSE(DATABASE_FILE_PLAN::get(DATABASE_FILE_KIND::world_client).holds_dates());
    EXPECT_TRUE(DATABASE_FILE_PLAN::get(DATABASE_FILE_KIND::saved_game).holds_dates());
    EXPECT_EQ(
        std::vector<int32_t>(people_file::data_blocks, people_file::data_blocks + 3),
        (std::vector<int32_t>{table_ids::person_data, table_ids::playing_data, table_ids::non_playing_data}));
}

TEST(DatabaseFileFormat, BlocksAppearFromTheirVersions)
{
    const int32_t starting[] = {29, 30, 31, 32, 33};
    const struct
    {
        int32_t table_id;
        // The newest version that still lacks the block. For table 7 that is 36, so version 36
        // must not hold it and 37 must.
        int16_t last_without;
    } gates[] = {{7, 36}, {35, 82}, {29, 72}, {30, 72}, {31, 72}, {32, 72}, {33, 72}};
    for (const DATABASE_FILE_KIND kind :
         {DATABASE_FILE_KIND::world_host, DATABASE_FILE_KIND::world_client, DATABASE_FILE_KIND::saved_game}) {
        for (const auto &gate : gates) {
            // Tables 29 to 33 are expected in no version of the client's world, whatever their
            // gate says.
            const bool in_kind =
                kind != DATABASE_FILE_KIND::world_client ||
                std::find(std::begin(starting), std::end(starting), gate.table_id) == std::end(starting);
            // The sum is an int, so it is cast back to give both list elements the same type.
            for (const int16_t version : {gate.last_without, int16_t(gate.last_without + 1)}) {
                const STEPS steps = blocks_of(kind, version);
                const bool held = std::any_of(steps.begin(), steps.end(),
                                              [&](const auto &s) { return s.second == gate.table_id; });
                EXPECT_EQ(held, in_kind && version > gate.last_without)
                    << int(kind) << " table " << gate.table_id << " version " << version;
            }
        }
        // Every other block is in every version.
        EXPECT_EQ(blocks_of(kind, 0).size() + 1 + (kind == DATABASE_FILE_KIND::world_client ? 1 : 6),
                  blocks_of(kind, database_versions::current).size());
    }
}

TEST(DatabaseFileFormat, VersionsTakenFromHeaders)
{
    const struct
    {
        DATABASE_FILE_KIND kind;
        int16_t header;
        bool taken;
        // For a refused header this is the -7 set before the call, which shows that take_version
        // leaves its output alone when it answers false.
        int16_t version;
    } cases[] = {
        {DATABASE_FILE_KIND::world_host, 96, true, 94},   {DATABASE_FILE_KIND::world_client, 96, true, 94},
        {DATABASE_FILE_KIND::saved_game, 96, true, 96},   {DATABASE_FILE_KIND::world_host, 72, true, 72},
        {DATABASE_FILE_KIND::saved_game, 104, true, 104}, {DATABASE_FILE_KIND::saved_game, 106, true, 106},
        {DATABASE_FILE_KIND::saved_game, 107, true, 107}, {DATABASE_FILE_KIND::world_host, 107, true, 107},
        {DATABASE_FILE_KIND::saved_game, 108, true, 108}, {DATABASE_FILE_KIND::world_host, 108, true, 108},
        {DATABASE_FILE_KIND::saved_game, 109, false, -7}, {DATABASE_FILE_KIND::world_host, 109, false, -7},
    };
    for (const auto &c : cases) {
        // Reports gather across calls, so they are cleared for each case to make the count of 0 or
        // 1 below belong to this header.
        clear_captured_reports();
        int16_t version = -7;
        EXPECT_EQ(DATABASE_FILE_PLAN::take_version(c.kind, c.header, version), c.taken) << c.header;
        EXPECT_EQ(version, c.version) << c.header;
        EXPECT_EQ(count_captured_reports("this program reads versions up to 108"), c.taken ? 0 : 1)
            << c.header;
    }

    // The people file after a world of 96, now held as 94.
    int16_t world = 0;
    // A header of 96 gives a world version of 94. The checks below depend on that value, so the
    // test stops here if the call fails.
    ASSERT_TRUE(DATABASE_FILE_PLAN::take_version(DATABASE_FILE_KIND::world_host, 96, world));
    EXPECT_TRUE(DATABASE_FILE_PLAN::accepts_people_version(96, world));
    EXPECT_TRUE(DATABASE_FILE_PLAN::accepts_people_version(94, world));
    EXPECT_FALSE(DATABASE_FILE_PLAN::accepts_people_version(95, world));
    // A people version of 96 passes beside a world of 90 as well, while 94 passes only where the
    // world is held as 94 too.
    EXPECT_TRUE(DATABASE_FILE_PLAN::accepts_people_version(96, 90));
    EXPECT_FALSE(DATABASE_FILE_PLAN::accepts_people_version(94, 90));
}
