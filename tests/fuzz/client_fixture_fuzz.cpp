// A client fixture, or a team's season list of them, as a peer's reply carries it, read
// against a small world with two club sides and three players. The first byte chooses the
// reader: even a fixture, odd a season list.
//
// Beyond not crashing: no line-up list holds more than a match squad, a season list no
// more fixtures than its limit, and its next fixture is one of its own.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "managers/client_records/client_fixture.h"
#include "managers/client_records/client_team_fixtures.h"

namespace {

void check_lists(const CLIENT_FIXTURE &fixture)
{
    for (const CLIENT_FIXTURE::PERSON_LIST *list :
         {&fixture.home_players, &fixture.home_scorers, &fixture.home_off, &fixture.away_players,
          &fixture.away_scorers, &fixture.away_off})
        fuzz::check(list->get_count() <= CLIENT_FIXTURE::max_line_up, "no list longer than a match squad");
    for (const CLIENT_FIXTURE::BYTE_LIST *list :
         {&fixture.home_ratings, &fixture.home_goal_counts, &fixture.away_ratings, &fixture.away_goal_counts})
        fuzz::check(list->get_count() <= CLIENT_FIXTURE::max_line_up, "no values beyond a match squad");
    fuzz::check((fixture.flags & ~client_fixture_flags::known) == 0, "only known flags are kept");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    if (size < 1 || size > 16384)
        return 0;
    fuzz::build_small_world(database, true);
    DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    TEAM *sides[2] = {nullptr, nullptr};
    for (int32_t i = 0; i < 2; ++i) {
        auto *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        sides[i] = new TEAM(TEAM_BASE::first_team, club, 1);
        sides[i]->set_unique_id(100 + i);
        database.get_table(table_ids::teams)->add_record(sides[i]);
        club->get_teams().add(sides[i]);
    }
    for (int32_t i = 0; i < 3; ++i)
        database.get_table(table_ids::persons)->add_record(create_person(person_kinds::actual_player));

    fuzz::BYTES_STREAM in(data + 1, size - 1);
    if (data[0] & 1) {
        CLIENT_TEAM_FIXTURES list;
        const bool read = list.unpack(in);
        fuzz::check(list.fixtures.get_count() <= CLIENT_TEAM_FIXTURES::max_fixtures,
                    "no more fixtures than the limit");
        bool found = list.next_fixture == nullptr;
        for (int32_t i = 0; i < list.fixtures.get_count(); ++i) {
            check_lists(*list.fixtures.get(i));
            found = found || list.fixtures.get(i) == list.next_fixture;
        }
        fuzz::check(found, "the next fixture is one of the list's");
        (void)read;
    } else {
        CLIENT_FIXTURE fixture;
        if (fixture.unpack(in, sides[0]))
            check_lists(fixture);
        fuzz::check(fixture.home.get_count() + fixture.away.get_count() <= 3,
                    "at most both sides and the extra one");
    }
    return 0;
}
