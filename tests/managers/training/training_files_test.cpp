// The ".tat" and ".tsc" text forms of training activities and schedules, and their stream
// form inside the saved game.
#include "managers/training/training_schedule.h"

#include "foundation/byte_stream.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// The lines stand in category order, which is what lets the tests look values up by number: Ball
// control is category 1 and Reflexes category 8.
const char *const categories_text = "Fitness=3\r\nBall control=-4\r\nMovement=0\r\nteam work=1\r\nSet pieces=0\r\n"
                                    "Shot stopping=0\r\nTactics=2\r\nShooting=5\r\nReflexes=6\r\n";

// The first two lines are passed in whole so that a test can damage either one. The blanks after
// "Rondo" are there on purpose: the reader has to trim them.
std::string activity_text(const char *version_line, const char *type_line)
{
    return std::string(version_line) + "\r\n" + type_line + "\r\ndisplay_name=Rondo  \r\ndescription=Keep the ball\r\n" +
           categories_text;
}

// Writes the text to a file of the temporary folder and reads it with the given reader.
template <class T> bool read_file(const std::string &text, const char *type, T &object)
{
    const FOLDER folder(FOLDER::temporary_folder);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is opened for reading. Binary mode keeps the "\r\n" endings exactly as
    // written.
    std::ofstream(folder.build_path("sample", type).get_text(), std::ios::binary) << text;
    FILE_STREAM in;
    return in.open(folder, "sample", type, FILE_STREAM::read_text, 0, 0) && object.read_text(in);
}

TEST(TrainingActivityText, ReadsKeysInOrderAndOnlyTheVersionLineMayBeDamaged)
{
    const struct { const char *version; const char *type; bool read; } cases[] = {
        {"version=1", "type=team", true},
        {"version =1", "type=team", true},  // the version line's outcome does not count
        {"version=1", "type =team", false}, // the key then ends in a blank
        {"version=1", "=team", false},
        {"version=1", "kind=team", false},
        {"version=1", "type team", false},
    };
    // Each row reads into a new activity, so nothing from an accepted row can carry over into a
    // refused one.
    for (const auto &c : cases) {
        TRAINING_ACTIVITY activity;
        EXPECT_EQ(read_file(activity_text(c.version, c.type), ".tat", activity), c.read) << c.version << " " << c.type;
    }
    TRAINING_ACTIVITY activity;
    ASSERT_TRUE(read_file(activity_text("version=1", "type=team"), ".tat", activity));
    EXPECT_STREQ(activity.type.get_text(), "team");
    EXPECT_STREQ(activity.display_name.get_text(), "Rondo");
    EXPECT_EQ(activity.get_category_value(1), -4);
    EXPECT_EQ(activity.get_category_value(8), 6);
}

TEST(TrainingActivityText, RefusesAnEndlessLine)
{
    TRAINING_ACTIVITY activity;
    std::string text = activity_text("version=1", "type=team");
    // The rest of the text stays well formed, so the length of the description line is the one
    // thing that can make the read fail.
    text.insert(text.find("Keep"), std::string(5000, 'x'));
    EXPECT_FALSE(read_file(text, ".tat", activity));
}

TEST(TrainingActivityText, WritesWhatReadsBack)
{
    TRAINING_ACTIVITY activity;
    activity.type = "goalkeeper";
    activity.display_name = "Crosses";
    activity.categories.values[5] = -7;
    // The block below ends the life of the output stream, so the file is complete before it is
    // opened again.
    const FOLDER folder(FOLDER::temporary_folder);
    {
        FILE_STREAM out;
        ASSERT_TRUE(out.open(folder, "again", ".tat", FILE_STREAM::write_text, 0, 0));
        EXPECT_TRUE(activity.write_text(out));
    }
    TRAINING_ACTIVITY again;
    FILE_STREAM in;
    ASSERT_TRUE(in.open(folder, "again", ".tat", FILE_STREAM::read_text, 0, 0));
    ASSERT_TRUE(again.read_text(in));
    EXPECT_STREQ(again.type.get_text(), "goalkeeper");
    // The description was never set, so this is the text a new activity starts with.
    EXPECT_STREQ(again.description.get_text(), "Rest period");
    EXPECT_EQ(again.get_category_value(5), -7);
}

// The head carries the version line and, from version 2, the id line. As many activities follow as
// the count announces, so a refused count can't be blamed on a file that ends early. The first
// activity is for outfield players and the others for the team.
std::string schedule_text(const char *head, int32_t count)
{
    std::string text = std::string(head) + "display_name=Hard week\r\ndescription=\r\ncount=" + std::to_string(count) + "\r\n";
    for (int32_t i = 0; i < count; ++i)
        text += activity_text("version=1", i == 0 ? "type=outfield" : "type=team");
    return text;
}

TEST(TrainingScheduleText, VersionOneKeepsTheDefaultIdAndCountIsBounded)
{
    TRAINING_SCHEDULE old_format;
    ASSERT_TRUE(read_file(schedule_text("version=1\r\n", 2), ".tsc", old_format));
    EXPECT_EQ(old_format.id, TRAINING_SCHEDULE::default_id);
    // The two activities read fill the first slots in file order; a slot beyond the count keeps
    // the type "none".
    EXPECT_STREQ(old_format.get_activity(1, 0)->type.get_text(), "outfield");
    EXPECT_STREQ(old_format.get_activity(1, 2)->type.get_text(), "none");

    TRAINING_SCHEDULE current;
    ASSERT_TRUE(read_file(schedule_text("version=2\r\nid=77\r\n", 21), ".tsc", current));
    EXPECT_EQ(current.id, 77);
    int32_t team = 0, outfield = 0, goalkeeper = 0;
    // The 21 activities split into 20 for the team and one for the outfield, which also shows that
    // a full schedule leaves no slot over.
    current.count_group_emphasis(team, outfield, goalkeeper);
    EXPECT_EQ(team, 20);
    EXPECT_EQ(outfield, 1);
    EXPECT_EQ(goalkeeper, 0);

    TRAINING_SCHEDULE too_many;
    EXPECT_FALSE(read_file(schedule_text("version=2\r\nid=77\r\n", 22), ".tsc", too_many));
}

TEST(TrainingScheduleStream, KeepsTheOrderThoughWrittenLastFirst)
{
    TRAINING_SCHEDULE schedule(2);
    schedule.id = 9;
    // Each activity is marked with its own position, so a reversed or shifted list would show up
    // at the first wrong number.
    for (int32_t i = 0; i < TRAINING_SCHEDULE::activity_count; ++i)
        schedule.activities.get(i)->categories.values[0] = int8_t(i);
    BYTE_STREAM bytes;
    ASSERT_TRUE(schedule.pack(bytes));
    // Packing leaves the position at the end of the bytes, and unpacking reads from the current
    // position.
    bytes.seek(0);
    // It starts as a different default from the one packed, so the name "Goalkeeper" below can
    // only have come from the stream.
    TRAINING_SCHEDULE again(0);
    ASSERT_TRUE(again.unpack(bytes));
    EXPECT_EQ(again.id, 9);
    EXPECT_STREQ(again.display_name.get_text(), "Goalkeeper");
    ASSERT_EQ(again.activities.get_count(), TRAINING_SCHEDULE::activity_count);
    for (int32_t i = 0; i < TRAINING_SCHEDULE::activity_count; ++i)
        EXPECT_EQ(again.activities.get(i)->get_category_value(0), i);
    // The marks 0 to 20 add up to 210, and the total is given as a third of the sum, here 70.
    EXPECT_DOUBLE_EQ(again.get_category_total(0), 210 / 3.0);
}

} // namespace
