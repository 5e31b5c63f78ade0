// The Swedish cup's team list of its own, the count and team references it keeps after its
// fixed data in a damaged or hostile competition file. Each input starts from the same
// small world with two club sides and a cup built afresh.
//
// Beyond not crashing: no more teams are kept than the count gave, and a list that loaded
// saves and loads again to the same teams.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/clubs/team.h"
#include "rules/swe_cups.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string folder = fuzz::prepare();
    static DATABASE database;
    if (size > 4096)
        return 0;
    fuzz::build_small_world(database, true);
    DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    for (int32_t i = 0; i < 2; ++i) {
        auto *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        team->set_unique_id(100 + i);
        database.get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
    }
    SWE_CUP cup;
    fuzz::BYTES_STREAM stream(data, size);
    const bool loaded = cup.load_extra(stream);
    const int32_t count = size >= 2 ? static_cast<int16_t>(data[0] | data[1] << 8) : 0;
    fuzz::check(cup.get_listed_teams().get_count() <= (count > 0 ? count : 0), "no more teams than counted");
    if (loaded) {
        fuzz::BYTES_STREAM saved;
        fuzz::check(cup.save_extra(saved), "a loaded list saves");
        saved.seek(0);
        SWE_CUP again;
        fuzz::check(again.load_extra(saved), "a saved list loads");
        fuzz::check(again.get_listed_teams().get_count() == cup.get_listed_teams().get_count(),
                    "the same count");
        for (int32_t i = 0; i < cup.get_listed_teams().get_count(); ++i)
            fuzz::check(again.get_listed_teams().get(i) == cup.get_listed_teams().get(i), "the same teams");
    }
    return 0;
}
