// The host clubs the Asian champions league and the Oceanian champions cup keep in their
// competition files, read from a damaged or hostile file: the same bytes are given to
// both. Each input starts from the same small world with two club sides.
//
// Beyond not crashing: the Asian list never holds more hosts than groups, and a list or a
// pair that loaded saves and loads again to the same teams.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/clubs/team.h"
#include "rules/asi_comps.h"
#include "rules/oce_comps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string folder = fuzz::prepare();
    static DATABASE database;
    if (size > 1024)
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

    ASI_CHAMPIONS_LEAGUE asian;
    fuzz::BYTES_STREAM asian_stream(data, size);
    const bool asian_loaded = asian.load_extra(asian_stream);
    fuzz::check(asian.get_host_teams().get_count() <= ASI_CHAMPIONS_LEAGUE::group_count, "a host a group at most");
    if (asian_loaded) {
        fuzz::BYTES_STREAM saved;
        fuzz::check(asian.save_extra(saved), "a loaded host list saves");
        saved.seek(0);
        ASI_CHAMPIONS_LEAGUE again;
        fuzz::check(again.load_extra(saved), "a saved host list loads");
        fuzz::check(again.get_host_teams().get_count() == asian.get_host_teams().get_count(), "the same count");
        for (int32_t i = 0; i < asian.get_host_teams().get_count(); ++i)
            fuzz::check(again.get_host_teams().get(i) == asian.get_host_teams().get(i), "the same hosts");
    }

    OCE_CHAMPIONS_CUP oceanian;
    fuzz::BYTES_STREAM oceanian_stream(data, size);
    if (oceanian.load_extra(oceanian_stream)) {
        fuzz::BYTES_STREAM saved;
        fuzz::check(oceanian.save_extra(saved), "a loaded pair saves");
        saved.seek(0);
        OCE_CHAMPIONS_CUP again;
        fuzz::check(again.load_extra(saved), "a saved pair loads");
        fuzz::check(again.get_host_team_a() == oceanian.get_host_team_a() &&
                        again.get_host_team_b() == oceanian.get_host_team_b(),
                    "the same host clubs");
    }
    return 0;
}
