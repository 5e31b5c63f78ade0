// The club and nation records in a running game: made with a new game, carried through a
// save and a load byte for byte, history files included.
#include "managers/team_container_record_manager.h"

#include "competitions/actual_comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/folder.h"
#include "managers/history_file_desc.h"
#include "managers/tcr_record_state.h"
#include "managers/tcr_records.h"
#include "managers/team_container_history.h"
#include "platform/dynlib.h"
#include "tiny_world.h"
#include "tools/headless/headless_game.h"
#include "tools/world_builder/world_manifest.h"

#include "../foundation/byte_stream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using BYTES = std::vector<uint8_t>;

// A file that cannot be opened gives an empty result, not an error, so a caller that compares two
// files must first rule out that both are missing.
BYTES file_bytes(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return BYTES(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every club's and nation's records and state in their stream forms, and the queue.
BYTES all_records()
{
    BYTE_STREAM stream;
    const DATABASE *database = get_database();
    for (const int32_t table_id : {table_ids::clubs, table_ids::nations})
        for (int32_t i = 0; i < database->get_table(table_id)->get_count(); ++i) {
            const auto *container = dynamic_cast<TEAM_CONTAINER *>(database->get_table(table_id)->get_record(i));
            if (!container || !container->record_state) {
                // A container without records still leaves one byte, so records lost in a load
                // change the stream and cannot go unnoticed. Only record_state is tested here: the
                // two record sets must exist whenever it does.
                stream.write_char(0xEE);
                continue;
            }
            container->season_records->pack(stream, TCR_RECORDS::all_kinds);
            container->all_time_records->pack(stream, TCR_RECORDS::all_kinds);
            container->record_state->pack(stream);
        }
    // The news go in by queue order, so the same items in another order compare as different.
    const TCR_RECORDS_NEWS_LIST &news = get_team_container_record_manager()->get_pending_record_news();
    for (int32_t i = 0; i < news.get_count(); ++i) {
        stream.write_long(news.get(i)->team_index);
        stream.write_char(news.get(i)->record_kind);
    }
    return stream.bytes;
}

// The history files of the running game, by name.
std::map<std::string, BYTES> history_files()
{
    // Keyed and sorted by name, so the order in which the directory lists its files has no effect.
    // Comparing two maps also catches a file that is missing or extra.
    std::map<std::string, BYTES> files;
    const fs::path temporary = FOLDER(FOLDER::temporary_folder).get_path();
    for (const fs::directory_entry &entry : fs::directory_iterator(temporary))
        if (entry.path().extension() == ".bwt" && entry.path().filename().string().rfind("tc_", 0) == 0)
            files[entry.path().filename().string()] = file_bytes(entry.path());
    return files;
}

// The first team of the n-th club (from 0) whose first team plays in a running league.
TEAM *league_team(int32_t n)
{
    const DATABASE_TABLE *clubs = get_database()->get_table(table_ids::clubs);
    for (int32_t i = 0; i < clubs->get_count(); ++i) {
        const auto *club = dynamic_cast<TEAM_CONTAINER *>(clubs->get_record(i));
        auto *team = club ? dynamic_cast<TEAM *>(club->get_team(0)) : nullptr;
        auto *league = team ? dynamic_cast<ACTUAL_COMP *>(team->get_division()) : nullptr;
        // The count drops only for a club that passes the league test, because && stops before n--
        // otherwise. With n = 1 the first match compares 1 with 0 and leaves n at 0, and the
        // second match is returned.
        if (league && league->is_active(true) && n-- == 0)
            return team;
    }
    // Fewer than n + 1 such clubs; callers check for null before they use the team.
    return nullptr;
}


// The smallest full world: England's leagues are there.
WORLD_BUILDER::OPTIONS small_world()
{
    WORLD_BUILDER::OPTIONS options;
    options.preset = WORLD_BUILDER::PRESET::world;
    options.seed = 3;
    options.size = 0;
    return options;
}

// The world is generated in the constructor, where a fatal assertion cannot be used, so the test
// itself begins by checking that it was written.
class TeamRecordsGame : public testing::Test
{
protected:
    TeamRecordsGame() : world(small_world()) {}

    // Runs after the test body, when the games local to it are already destroyed, but before the
    // world member goes.
    void TearDown() override { DYNLIB::release_registrations(); }

    std::string program() const { return world.program.string(); }
    fs::path saved(const char *name) const { return world.program / "data" / (std::string(name) + ".bw4"); }

    GENERATED_WORLD world;
};

} // namespace

TEST_F(TeamRecordsGame, ASavedAndLoadedGameKeepsEveryRecordAndHistoryFileByteForByte)
{
    ASSERT_TRUE(world.written);
    BYTES records_before;
    std::map<std::string, BYTES> files_before;
    {
        // The inner scope destroys this game before the second one is made, so what is compared
        // later comes from the save and not from objects still in memory.
        HEADLESS_GAME driver(program());
        // England's top league alone, played in the foreground.
        ASSERT_TRUE(driver.load_world()) << driver.get_failure();
        auto *england =
            dynamic_cast<NATION *>(get_database()->get_table(table_ids::nations)->find_by_id(world_ids::england));
        ASSERT_NE(england, nullptr);
        // Has to fall between the two driver calls: load_world supplies the nation table, and
        // create_from_world makes the game from it.
        england->set_playable(true);
        ASSERT_TRUE(driver.create_from_world({{"ENG", true, 1}}, nullptr)) << driver.get_failure();
        TEAM_CONTAINER_RECORD_MANAGER *manager = get_team_container_record_manager();
        ASSERT_NE(manager, nullptr);
        const DATABASE *database = get_database();
        // Without this check a container lacking its records would give the same marker byte
        // before and after the load, and the comparison would pass with nothing compared.
        for (const int32_t table_id : {table_ids::clubs, table_ids::nations})
            for (int32_t i = 0; i < database->get_table(table_id)->get_count(); ++i) {
                const auto *container = dynamic_cast<TEAM_CONTAINER *>(database->get_table(table_id)->get_record(i));
                ASSERT_NE(container, nullptr);
                EXPECT_NE(container->season_records, nullptr);
                EXPECT_NE(container->all_time_records, nullptr);
                EXPECT_NE(container->record_state, nullptr);
            }
        ASSERT_TRUE(driver.continue_days(3)) << driver.get_failure();

        // Something in every history file, some records set and two news queued.
        TEAM *team = league_team(0);
        ASSERT_NE(team, nullptr);
        // Checked here because the manager movement below passes this team on without a check of
        // its own.
        ASSERT_NE(league_team(1), nullptr);
        TEAM_CONTAINER *club = team->get_owner();
        auto *league = dynamic_cast<ACTUAL_COMP *>(team->get_division());
        // This win is the event looked for at the end, as entry 0 of the club's history.
        manager->process_league_win(team, league);
        manager->process_manager_movement(club->get_manager(), league_team(1), 1);
        TC_LEAGUE_HISTORY table_place;
        table_place.comp = league;
        table_place.season_year = 2002;
        table_place.position = 1;
        // The slot comes from the club's record_state while the entry goes to a history file, so
        // both must come through the load in step for the entry to be found again.
        manager->get_league_history_desc()->append_entry(club->record_state->league_history_slot, table_place);
        TC_CUP_HISTORY cup_run;
        cup_run.season_year = 2002;
        cup_run.round_result = TC_CUP_HISTORY::lost_in_round;
        manager->get_cup_history_desc()->append_entry(club->record_state->cup_history_slot, cup_run);
        TCR_RECORDS_HISTORY season;
        season.season_year = 2002;
        season.records.average_attendance = 20125;
        manager->get_records_history_desc()->append_entry(club->record_state->records_history_slot, season);
        club->all_time_records->highest_attendance = 30500;
        // Days count from 0 for the first of January, so 200 and 214 in 2002 are 20 July and 3
        // August.
        club->season_records->most_won_in_row = {3, QV_SHORT_DATE(200, 2002), QV_SHORT_DATE(214, 2002)};
        // Two different kinds for the same team, so a swapped order in the queue would show.
        for (const uint8_t kind : {3, 12}) {
            auto *news = new TCR_RECORDS_NEWS;
            news->team_index = team->get_index();
            news->record_kind = kind;
            manager->get_pending_record_news().add(news);
        }

        // Both snapshots are taken before the save, so a save that altered records or files on the
        // way would also show as a difference after the load.
        records_before = all_records();
        files_before = history_files();
        // Also keeps the later comparison from passing on two empty maps.
        EXPECT_EQ(files_before.size(), 8u);
        ASSERT_TRUE(driver.save("first")) << driver.get_failure();
    }

    // No load_world or create_from_world this time: the load alone has to bring back the database
    // and the records.
    HEADLESS_GAME again(program());
    ASSERT_TRUE(again.load("first")) << again.get_failure();
    EXPECT_EQ(all_records(), records_before);
    EXPECT_EQ(history_files(), files_before);
    std::unique_ptr<HISTORY_ENTRY_LIST<TEAM_CONTAINER_HISTORY>> events(
        get_team_container_record_manager()->get_history_desc()->read_team_history(
            league_team(0)->get_owner()->record_state->history_slot));
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->get(0)->kind, TEAM_CONTAINER_HISTORY::league_champions);

    // Saving the loaded game at once, with no day played between, must repeat the first file
    // exactly. This reaches whatever the save holds beyond the records compared above.
    ASSERT_TRUE(again.save("second")) << again.get_failure();
    const BYTES first = file_bytes(saved("first"));
    // Two unreadable files would both come back empty and count as equal.
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == file_bytes(saved("second")));
}
