// The simulated leagues' file "sim_stats" as a damaged or hostile saved game may hold it,
// read against the small world with twenty teams in the team table. The input is the file
// after its header.
//
// Beyond not crashing: a load that answers true holds no more leagues than the team table
// has teams, each of 1 to 16 teams, with its counts equal to its tables, and what it then
// saves loads again and saves the same bytes. A file the load refuses leaves both tables
// empty.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "managers/simulated_stats.h"

#include <string>

namespace {

const char *const file_name = "sim_stats";
constexpr int32_t world_teams = 20;

std::string read_saved(const FOLDER &folder)
{
    return fuzz::read_file(folder.build_path(FILE_NAME(file_name), FILE_TYPE(".dat")).get_text());
}

int32_t leagues_of(const SIMULATED_LEAGUE_TABLE *table)
{
    return table ? table->get_count() : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    static bool built = false;
    if (!built) {
        fuzz::build_small_world(database, true);
        for (int32_t i = 0; i < world_teams; ++i)
            database.get_table(table_ids::teams)->add_record(new TEAM);
        built = true;
    }
    const FOLDER folder(FOLDER::temporary_folder);
    {
        FILE_STREAM file;
        fuzz::check(
            file.open(folder, FILE_NAME(file_name), FILE_TYPE(".dat"), FILE_STREAM::write_binary, 1, 0),
            "the file opens");
        fuzz::check(size == 0 || file.write_bytes(data, static_cast<int32_t>(size)), "the file writes");
        fuzz::check(file.close(), "the file closes");
    }

    SIMULATED_STATS manager;
    const bool loaded = manager.load(folder);
    const int32_t winter = leagues_of(manager.get_winter_leagues());
    const int32_t summer = leagues_of(manager.get_summer_leagues());
    if (!loaded) {
        fuzz::check(winter + summer == 0, "a refused file leaves no league");
        return 0;
    }
    fuzz::check(winter == manager.get_winter_league_count() && summer == manager.get_summer_league_count(),
                "the counts are the tables'");
    fuzz::check(winter <= world_teams && summer <= world_teams, "no more leagues than teams");
    for (const SIMULATED_LEAGUE_TABLE *table : {manager.get_winter_leagues(), manager.get_summer_leagues()})
        for (int32_t i = 0; i < leagues_of(table); ++i) {
            const int32_t teams = table->get(i)->team_indices.get_count();
            fuzz::check(teams >= 1 && teams <= SIMULATED_LEAGUE::max_teams, "a league holds 1 to 16 teams");
        }

    fuzz::check(manager.save(folder), "a loaded file saves");
    const std::string first = read_saved(folder);
    fuzz::check(manager.load(folder), "a saved file loads");
    fuzz::check(manager.save(folder), "it saves again");
    fuzz::check(read_saved(folder) == first, "the second saving is the first");
    return 0;
}
