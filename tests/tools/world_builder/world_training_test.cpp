// The training files the world builder writes into the world it builds.
#include "tools/world_builder/world_training.h"

#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "managers/training/training_schedule.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

// Every code a club's defaults may name (its manager's "aihw" or "aitc" week, the general
// week and the goalkeepers' one) finds a schedule of that id in the world's "training"
// folder, every schedule is read whole, and no two schedules share a name, since the game
// keeps only the first schedule of a name.
TEST(WorldTraining, EveryDefaultClubCodeNamesAScheduleOfTheWorld)
{
    FOLDER world(FOLDER::temporary_folder);
    ASSERT_TRUE(world.create_subfolder("world_training_files", true));
    ASSERT_TRUE(write_training_files(world));
    // A world written again over its files keeps them.
    ASSERT_TRUE(write_training_files(world));
    FOLDER training(world);
    ASSERT_TRUE(training.enter_subfolder("training"));

    FILE_DESC_LIST entries;
    ASSERT_TRUE(training.list_files(FILE_TYPE(".tsc"), &entries, false));
    std::map<int32_t, std::string> names;
    std::set<std::string> distinct;
    for (int32_t i = 0; i < entries.get_count(); ++i) {
        TRAINING_SCHEDULE schedule;
        FILE_STREAM in;
        ASSERT_TRUE(in.open(training, entries.get(i)->name, FILE_TYPE(".tsc"), FILE_STREAM::read_text, 0, 0));
        ASSERT_TRUE(schedule.read_text(in)) << entries.get(i)->name.get_text();
        names[schedule.id] = schedule.display_name.get_text();
        distinct.insert(schedule.display_name.get_text());
    }
    EXPECT_EQ(distinct.size(), names.size());
    for (const int32_t code : {int32_t(TRAINING_SCHEDULE::none_schedule), int32_t(TRAINING_SCHEDULE::general_schedule),
                               int32_t(2), int32_t(TRAINING_SCHEDULE::hard_work_schedule),
                               int32_t(TRAINING_SCHEDULE::technical_schedule)})
        EXPECT_EQ(names.count(code), 1u) << std::hex << code;
    EXPECT_EQ(names[TRAINING_SCHEDULE::hard_work_schedule], "Hard work");
    EXPECT_EQ(names[TRAINING_SCHEDULE::technical_schedule], "Technical");
    entries.clear(true, false);
    ASSERT_TRUE(training.list_files(FILE_TYPE(".tat"), &entries, false));
    EXPECT_GT(entries.get_count(), 0);
}
