// The African club seeding's record inside the African group's saved record: the next
// seeding's date, the three competitions, then the working list. Each input starts from the
// same small world with a running competition and a club team.
//
// Beyond not crashing: every cup a load keeps is a running competition, every record of
// the kept list names a team, and what loaded whole saves and loads back to the same bytes.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "competitions/actual_comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/afr_comps.h"
#include "rules/afr_seeding.h"

namespace {

class FUZZ_COMP : public ACTUAL_COMP
{
public:
    FUZZ_COMP() : ACTUAL_COMP(afr_comp_ids::caf_cup, comp_types::other_cup, 0) {}
    void create_first_stages(bool start) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string folder = fuzz::prepare();
    static DATABASE database;
    if (size > 64 * 1024)
        return 0;
    fuzz::build_small_world(database, true);
    database.get_table(table_ids::competitions)->add_record(new FUZZ_COMP);
    auto *club = dynamic_cast<CLUB *>(database.get_table(table_ids::clubs)->get_record(0));
    database.get_table(table_ids::teams)->add_record(new TEAM(TEAM_BASE::first_team, club, 1));

    AFR_SEEDING seeding;
    fuzz::BYTES_STREAM stream(data, size);
    const bool loaded = seeding.load(stream);
    for (int32_t i = 0; i < seeding.get_comp_count(); ++i)
        if (const ACTUAL_COMP *comp = seeding.get_comp(i))
            fuzz::check(dynamic_cast<const FUZZ_COMP *>(comp) != nullptr, "a kept cup is a running competition");
    for (int32_t i = 0; i < seeding.get_last_positions().get_count(); ++i)
        fuzz::check(seeding.get_last_positions().get(i)->team != nullptr, "a kept record names a team");
    if (loaded) {
        fuzz::BYTES_STREAM saved;
        fuzz::check(seeding.save(saved), "a loaded record saves");
        saved.seek(0);
        AFR_SEEDING again;
        fuzz::check(again.load(saved), "a saved record loads");
        fuzz::BYTES_STREAM twice;
        fuzz::check(again.save(twice) && twice.bytes == saved.bytes, "the same record");
    }
    return 0;
}
