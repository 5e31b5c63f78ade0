// A cup's team list of its own (a count and team references after its fixed data) read from
// a damaged or hostile competition file. Each input starts from the same small world with
// two club sides and a cup built afresh.
//
// Beyond not crashing: no more teams are kept than the count gave, and a list that loaded
// saves and loads again to the same teams.
#pragma once

#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/clubs/team.h"

namespace fuzz {

// list_of answers the cup's list (a const ARRAY<TEAM *, int16_t> &).
template <typename CUP, typename LIST_OF>
int run_team_list_case(const uint8_t *data, size_t size, LIST_OF list_of)
{
    static const std::string folder = prepare();
    static DATABASE database;
    if (size > 4096)
        return 0;
    build_small_world(database, true);
    DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    for (int32_t i = 0; i < 2; ++i) {
        auto *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        team->set_unique_id(100 + i);
        database.get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
    }
    CUP cup;
    BYTES_STREAM stream(data, size);
    const bool loaded = cup.load_extra(stream);
    const int32_t count = size >= 2 ? static_cast<int16_t>(data[0] | data[1] << 8) : 0;
    check(list_of(cup).get_count() <= (count > 0 ? count : 0), "no more teams than counted");
    if (loaded) {
        BYTES_STREAM saved;
        check(cup.save_extra(saved), "a loaded list saves");
        saved.seek(0);
        CUP again;
        check(again.load_extra(saved), "a saved list loads");
        check(list_of(again).get_count() == list_of(cup).get_count(), "the same count");
        for (int32_t i = 0; i < list_of(cup).get_count(); ++i)
            check(list_of(again).get(i) == list_of(cup).get(i), "the same teams");
    }
    return 0;
}

} // namespace fuzz
