// The training manager's lists: the defaults and the training folder's files at a new
// game, the saved game's "training_man", and the week counter of the daily run.
#include "managers/training/training_manager.h"

#include "database/database.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "game/game.h"
#include "report_capture.h"
#include "scoped_variable.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

const char *const categories_text = "Fitness=1\r\nBall control=0\r\nMovement=0\r\nteam work=0\r\nSet pieces=0\r\n"
                                    "Shot stopping=0\r\nTactics=0\r\nShooting=0\r\nReflexes=0\r\n";

// An existing file is replaced, which the saved game test uses to change "a.tsc" after the save.
void write(const fs::path &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string activity(const char *type, const char *name)
{
    return std::string("version=1\r\ntype=") + type + "\r\ndisplay_name=" + name + "\r\ndescription=d\r\n" +
           categories_text;
}

// Binary mode matters because two saved games are compared byte for byte.
std::string read_file(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A count of zero is a complete schedule file: no activities follow, and the tests here look at
// ids, names and descriptions.
std::string schedule(int32_t id, const char *name, const char *description)
{
    return "version=2\r\nid=" + std::to_string(id) + "\r\ndisplay_name=" + name + "\r\ndescription=" + description +
           "\r\ncount=0\r\n";
}

// Every test works in a temporary folder that stands in for the program's own. The manager reads
// its defaults and files from "training", while "save" and "again" take saved games.
class TrainingFolder : public testing::Test
{
protected:
    void SetUp() override
    {
        clear_captured_reports();
        folder_path = temp.path / "training";
        fs::create_directories(folder_path);
        fs::create_directories(temp.path / "save");
        fs::create_directories(temp.path / "again");
        // The members are built before this runs, so the program's folder already points at the
        // temporary one when the path is resolved.
        manager.set_training_folder(as_folder("training"));
    }

    // A folder of the test's own, the program's folder pointing there.
    FOLDER as_folder(const char *name) const
    {
        FOLDER folder(FOLDER::program_folder);
        folder.enter_subfolder(name);
        return folder;
    }

    // Joining the names in list order lets one comparison check the number of schedules, their
    // order and the absence of duplicates.
    std::string names_of_schedules() const
    {
        std::string names;
        for (int32_t i = 0; i < manager.get_schedules().get_count(); ++i)
            names += std::string(manager.get_schedules().get(i)->display_name.get_text()) + ";";
        return names;
    }
    std::string names_of_activities()
    {
        std::string names;
        for (int32_t i = 0; i < manager.get_activities().get_count(); ++i)
            names += std::string(manager.get_activities().get(i)->display_name.get_text()) + ";";
        return names;
    }

    // The order of these members matters. The variable's value is read from the temporary folder's
    // path, so the folder must be built first, and members are destroyed in reverse, so the
    // manager goes before the database and the game.
    TEMP_FOLDER temp;
    SCOPED_VARIABLE program{"BW4_PROGRAM_FOLDER", temp.path.string()};
    fs::path folder_path;
    GAME game;
    DATABASE database;
    TRAINING_MANAGER manager;
};

TEST_F(TrainingFolder, WritesMissingDefaultsUnderTheirDisplayNames)
{
    // The folder is empty at this point, so all that is listed afterwards comes from the defaults.
    manager.load_training_files(manager.get_training_folder());
    EXPECT_EQ(names_of_schedules(), "None;General;Goalkeeper;");
    // The three default schedules have ids equal to their places in the list: None 0, General 1
    // and Goalkeeper 2.
    for (int32_t key = 0; key < 3; ++key)
        EXPECT_EQ(manager.get_schedules().get(key)->id, key);
    EXPECT_EQ(names_of_activities(), "Rest;");
    for (const char *file : {"Rest.tat", "None.tsc", "General.tsc", "Goalkeeper.tsc"})
        EXPECT_TRUE(fs::exists(folder_path / file)) << file;
    // The goalkeeping default was looked for as "goalkeeping" and written as "Goalkeeper".
    EXPECT_FALSE(fs::exists(folder_path / "goalkeeping.tsc"));
}

TEST_F(TrainingFolder, MergesFilesTheLastListedWinningANameAndSortsActivities)
{
    write(folder_path / "a.tsc", schedule(7, "Drills", "first"));
    // Names are compared without regard to case, so this replaces "Drills" from "a.tsc" along with
    // its id, description and spelling: 8 can be found and one entry remains.
    write(folder_path / "b.tsc", schedule(8, "DRILLS", "second"));
    // The file stops before its description and count, so the whole schedule is dropped and id 9
    // is not found.
    write(folder_path / "c.tsc", "version=2\r\nid=9\r\ndisplay_name=Broken\r\n");
    write(folder_path / "x.tat", activity("team", "Zig"));
    write(folder_path / "y.tat", activity("outfield", "Zag"));
    write(folder_path / "z.tat", activity("team", "Alpha"));
    manager.load_training_files(manager.get_training_folder());
    EXPECT_EQ(names_of_schedules(), "None;General;Goalkeeper;DRILLS;");
    EXPECT_EQ(manager.find_schedule(8)->description.compare(RAW_STRING("second")), 0);
    EXPECT_EQ(manager.find_schedule(9), nullptr);
    // By type ("none" < "outfield" < "team"), then by name.
    EXPECT_EQ(names_of_activities(), "Rest;Zag;Alpha;Zig;");
}

TEST_F(TrainingFolder, ALoadedGameTrainsByItsSavedListsWhateverTheFolderHolds)
{
    write(folder_path / "a.tsc", schedule(7, "Drills", "saved"));
    write(folder_path / "x.tat", activity("team", "Zig"));
    manager.load_training_files(manager.get_training_folder());
    // Days 0, 7 and 14 each count a week, so the counter stands at 3 and a load that left it at
    // zero would be noticed.
    for (int32_t day = 0; day < 15; ++day)
        manager.update_training_manager(day);
    const FOLDER save = as_folder("save");
    ASSERT_TRUE(manager.save(save));
    // The bytes are kept now, before the folder's files change, as the measure for the second
    // save.
    const std::string saved = read_file(temp.path / "save" / "training_man.dat");

    // A program with other files beside it loads the game: one of a saved name with its
    // own text, a schedule and an activity the game never had. The loaded game holds the
    // saved lists alone and saves them again byte for byte.
    write(folder_path / "a.tsc", schedule(7, "drills", "from the folder"));
    write(folder_path / "n.tsc", schedule(12, "New", "not in the game"));
    write(folder_path / "y.tat", activity("outfield", "Zag"));
    TRAINING_MANAGER loaded;
    // The loading manager knows the changed folder, so the checks below show that loading does not
    // draw on it.
    loaded.set_training_folder(manager.get_training_folder());
    ASSERT_TRUE(loaded.load(save));
    EXPECT_EQ(loaded.get_week_counter(), manager.get_week_counter());
    std::string names;
    for (int32_t i = 0; i < loaded.get_schedules().get_count(); ++i)
        names += std::string(loaded.get_schedules().get(i)->display_name.get_text()) + ";";
    // The names are gathered by hand because the fixture's helper looks at its own manager, which
    // still holds the lists as they were saved.
    EXPECT_EQ(names, names_of_schedules());
    EXPECT_EQ(loaded.find_schedule(7)->description.compare(RAW_STRING("saved")), 0);
    EXPECT_EQ(loaded.find_schedule(12), nullptr);
    ASSERT_EQ(loaded.get_activities().get_count(), manager.get_activities().get_count());
    const FOLDER again = as_folder("again");
    ASSERT_TRUE(loaded.save(again));
    EXPECT_EQ(read_file(temp.path / "again" / "training_man.dat"), saved);

    // A second load starts again from nothing.
    ASSERT_TRUE(loaded.load(save));
    // If a load added to the lists instead of replacing them, the schedules would be counted twice
    // here.
    EXPECT_EQ(loaded.get_schedules().get_count(), manager.get_schedules().get_count());
}

TEST_F(TrainingFolder, ANewGameTakesTheWorldsWeeksAndOnlyTheFolderFilesOfOtherNames)
{
    const fs::path world_path = temp.path / "world";
    fs::create_directories(world_path);
    write(world_path / "general.tsc", schedule(1, "General", "the world's"));
    write(world_path / "w.tsc", schedule(7, "Drills", "the world's"));
    write(world_path / "none.tat", activity("none", "Rest"));
    write(folder_path / "general.tsc", schedule(1, "General", "the folder's"));
    // Its name matches the world's "Drills" apart from case, so this file is passed over although
    // its id is new. Between the two folders the first one wins a name, while within one folder
    // the last listed file does.
    write(folder_path / "a.tsc", schedule(8, "drills", "the folder's"));
    write(folder_path / "u.tsc", schedule(12, "Own", "the user's"));
    // The world's folder is given first and has precedence; the program's folder then adds names
    // not yet taken and receives the missing defaults.
    manager.load_training_files(as_folder("world"), manager.get_training_folder());
    // None and Goalkeeper come from neither folder, yet they keep their usual places: the defaults
    // come first, then the files' own schedules.
    EXPECT_EQ(names_of_schedules(), "None;General;Goalkeeper;Drills;Own;");
    EXPECT_EQ(manager.find_schedule(1)->description.compare(RAW_STRING("the world's")), 0);
    EXPECT_EQ(manager.find_schedule(8), nullptr);
    // The defaults neither folder holds are written to the program's folder, never to the
    // world's.
    EXPECT_TRUE(fs::exists(folder_path / "Goalkeeper.tsc"));
    EXPECT_FALSE(fs::exists(world_path / "Goalkeeper.tsc"));
}

TEST_F(TrainingFolder, ImpossibleCountsFailTheLoad)
{
    const FOLDER save = as_folder("save");
    // The first four rows spoil one list count each, with a negative or a far too large number.
    // The last has empty lists, so the load gets as far as the human count.
    const struct { int16_t schedules; int32_t activities; int16_t humans; } cases[] = {
        {-1, 0, -1},
        {1000, 0, -1},
        {0, -5, -1},
        {0, 100000, -1},
        {0, 0, 0}, // a human entry this game cannot have written
    };
    for (const auto &c : cases) {
        {
            FILE_STREAM out;
            ASSERT_TRUE(out.open(save, "training_man", ".dat", FILE_STREAM::write_binary, 1, 0));
            // The fields must be written in the order and width in which the load reads them: the
            // week counter, then the counts of schedules, activities and human entries.
            out.write_long(3);
            out.write_short(c.schedules);
            out.write_long(c.activities);
            out.write_short(c.humans);
            // The file has to be closed before the manager opens it under the same name.
            out.close();
        }
        // Clearing for each row ties the single report expected below to this load.
        clear_captured_reports();
        EXPECT_FALSE(manager.load(save)) << c.schedules << " " << c.activities;
        EXPECT_EQ(count_captured_reports("TRAINING_MANAGER::load() - cannot load save file"), 1);
    }
}

TEST(TrainingWeeks, DaysDivisibleBySevenCountAWeek)
{
    GAME game;
    DATABASE database;
    TRAINING_MANAGER manager;
    clear_captured_reports();
    // The manager looks at the day number alone and not at the days passed since the last count,
    // so the week that starts on day 0 is counted at once.
    for (int32_t day = 0; day < 365; ++day)
        manager.update_training_manager(day);
    // Day 0 and day 364 both count: 53 in a year of 365 days.
    EXPECT_EQ(manager.get_week_counter(), 53u);
    EXPECT_TRUE(get_captured_reports().empty());
}

} // namespace
