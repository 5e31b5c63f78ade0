// The national-teams manager's file "national_teams" of a damaged or hostile saved game: the
// input is the bytes after its header (version 1), read against a small world of two
// nations with a senior side each and a finals competition; the world ranking's own file
// is there.
//
// Beyond not crashing: a load that succeeds holds only the table's sides and competitions
// (or none), at most 127 call-up dates, and saves back.
#include "fuzz_support.h"

#include "competitions/actual_comp.h"
#include "competitions/national_teams.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "rules/fifa_rankings.h"

#include <string>

namespace {

class FINALS : public ACTUAL_COMP
{
public:
    FINALS() : ACTUAL_COMP(301, comp_types::world_finals, 0) {}
    void create_first_stages(bool start) override {}
};

void fill_world(DATABASE &database)
{
    for (int32_t n = 0; n < 2; ++n) {
        auto *nation = new NATION;
        nation->set_unique_id(700 + n);
        database.get_table(table_ids::nations)->add_record(nation);
        auto *side = new NATIONAL_TEAM(0, nation, 0);
        side->set_national(true);
        side->set_owner(nation);
        nation->get_teams().add(side);
        database.get_table(table_ids::teams)->add_record(side);
    }
    auto *finals = new FINALS;
    finals->set_unique_id(301);
    database.get_table(table_ids::competitions)->add_record(finals);
}

bool is_side(const DATABASE &database, const TEAM_BASE *team)
{
    const DATABASE_TABLE *teams = database.get_table(table_ids::teams);
    for (int32_t i = 0; team && i < teams->get_count(); ++i)
        if (teams->get_record(i) == team)
            return true;
    return !team;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    if (size > 64 * 1024)
        return 0;
    DATABASE database;
    fill_world(database);
    const FOLDER folder(FOLDER::temporary_folder);
    {
        FILE_STREAM file;
        fuzz::check(file.open(folder, FILE_NAME("national_teams"), FILE_TYPE(".dat"), FILE_STREAM::write_binary,
                              NATIONAL_TEAMS::file_version, 0),
                    "the file opens");
        fuzz::check(size == 0 || file.write_bytes(data, static_cast<int32_t>(size)), "the file writes");
        fuzz::check(file.close(), "the file closes");
    }
    FIFA_RANKINGS ranking;
    fuzz::check(ranking.save(folder), "the ranking's file is there");
    NATIONAL_TEAMS teams;
    if (!teams.load(folder))
        return 0;
    const DATABASE_TABLE *comps = database.get_table(table_ids::competitions);
    for (int32_t i = 0; i < teams.get_national_fixtures().get_count(); ++i) {
        const NATIONAL_FIXTURE entry = teams.get_national_fixtures().get(i);
        fuzz::check(is_side(database, entry.home) && is_side(database, entry.away), "a fixture names the table's sides");
    }
    for (int32_t i = 0; i < teams.get_selection_dates().get_count(); ++i) {
        const ACTUAL_COMP *comp = teams.get_selection_dates().get(i).comp;
        fuzz::check(!comp || comp == comps->get_record(0), "a selection date names the table's competition");
    }
    fuzz::check(teams.get_callup_dates().get_count() <= NATIONAL_TEAMS::callup_date_limit,
                "the call-up dates stay within their limit");
    fuzz::check(teams.save(folder), "what was read saves");
    return 0;
}
