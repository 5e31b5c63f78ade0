// The friendly manager's file "friend_man" of a damaged or hostile saved game: the first two
// bytes are the file's version (low byte first), the rest the bytes after its header, read
// against a small world of two nations with three club sides each.
//
// Beyond not crashing: a load that succeeds holds tours whose dates and hosts agree and
// proposals that each have an organiser, and what it holds saves and loads back to the
// same bytes.
#include "fuzz_support.h"

#include "competitions/friendly_manager.h"
#include "competitions/proposed_friendly.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"

#include <string>
#include <vector>

namespace {

void fill_world(DATABASE &database)
{
    for (int32_t n = 0; n < 2; ++n) {
        auto *nation = new NATION;
        nation->set_unique_id(700 + n);
        database.get_table(table_ids::nations)->add_record(nation);
        for (int32_t i = 0; i < 3; ++i) {
            auto *club = new CLUB;
            club->set_nation(nation);
            database.get_table(table_ids::clubs)->add_record(club);
            auto *team = new TEAM;
            team->set_owner(club);
            team->set_reputation(static_cast<int16_t>(1000 * (i + 1)));
            club->get_teams().add(team);
            database.get_table(table_ids::teams)->add_record(team);
        }
    }
}

std::vector<uint8_t> read_back(const FOLDER &folder)
{
    FILE_STREAM file;
    std::vector<uint8_t> bytes;
    if (!file.open(folder, FILE_NAME("friend_man"), FILE_TYPE(".dat"), FILE_STREAM::read_binary, 0, 0))
        return bytes;
    uint8_t byte = 0;
    while (file.read_char(byte))
        bytes.push_back(byte);
    file.close();
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    if (size < 2 || size > 64 * 1024)
        return 0;
    DATABASE database;
    fill_world(database);
    const FOLDER folder(FOLDER::temporary_folder);
    {
        FILE_STREAM file;
        fuzz::check(file.open(folder, FILE_NAME("friend_man"), FILE_TYPE(".dat"), FILE_STREAM::write_binary,
                              static_cast<int16_t>(data[0] | data[1] << 8), 0),
                    "the file opens");
        fuzz::check(size == 2 || file.write_bytes(data + 2, static_cast<int32_t>(size - 2)), "the file writes");
        fuzz::check(file.close(), "the file closes");
    }
    FRIENDLY_MANAGER manager;
    if (!manager.load(folder))
        return 0;
    for (const auto &proposal : manager.get_proposals()) {
        fuzz::check(proposal->organiser != nullptr, "a loaded proposal has an organiser");
        if (const auto *tour = dynamic_cast<const PROPOSED_FRIENDLY_TOUR *>(proposal.get()))
            fuzz::check(tour->dates.size() == static_cast<size_t>(tour->get_invited_count()),
                        "a loaded tour has a host for each date");
    }
    for (size_t i = 1; i < manager.get_recent_internationals().size(); ++i)
        fuzz::check(manager.get_recent_internationals()[i - 1].home_nation_id <=
                        manager.get_recent_internationals()[i].home_nation_id,
                    "the recent internationals stand in order");
    fuzz::check(manager.save(folder), "what was read saves");
    const std::vector<uint8_t> written = read_back(folder);
    FRIENDLY_MANAGER again;
    fuzz::check(again.load(folder), "what was saved loads");
    fuzz::check(again.save(folder), "what was loaded saves");
    fuzz::check(read_back(folder) == written, "a load and a save keep the bytes");
    return 0;
}
