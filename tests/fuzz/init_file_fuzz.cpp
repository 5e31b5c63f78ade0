// The start-of-game file "init.cfg" as a user may write it, read with every keyword on
// against a small world: three named clubs (the first playing at the first of two named
// grounds), two persons and a finance process.
//
// Beyond not crashing: the file always opens; every loan made is of a club of the world
// for a sum above 0; every ground move takes the first club from its ground to a ground
// of the world, dated 2 January of 2004 or later; the persons gain at most the new-game
// flag.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_non_player.h"
#include "managers/finance/finance_manager.h"
#include "managers/finance/init_file.h"

#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static const std::filesystem::path file =
        std::filesystem::path(run) / "root" / "a" / "b" / "data" / "init.cfg";
    static DATABASE database;
    static FINANCE_MANAGER finances;
    static CLUB *home_club = nullptr;
    static STADIUM *grounds[2] = {};
    static bool built = false;
    if (!built) {
        fuzz::build_small_world(database, true);
        const char *const club_names[] = {"Rovers", "United", "Athletic"};
        DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
        for (int32_t i = 0; i < 3; ++i)
            dynamic_cast<CLUB *>(clubs->get_record(i))->short_name = club_names[i];
        const char *const ground_names[] = {"Old Park", "New Park"};
        for (int32_t i = 0; i < 2; ++i) {
            grounds[i] = new STADIUM;
            grounds[i]->name = ground_names[i];
            grounds[i]->set_unique_id(60 + i);
            database.get_table(table_ids::stadiums)->add_record(grounds[i]);
        }
        home_club = dynamic_cast<CLUB *>(clubs->get_record(0));
        auto *team = new TEAM;
        team->set_owner(home_club);
        team->set_unique_id(70);
        home_club->get_teams().add(team);
        database.get_table(table_ids::teams)->add_record(team);
        for (int32_t i = 0; i < 2; ++i) {
            auto *person = new ACTUAL_NON_PLAYER;
            person->set_unique_id(80 + i);
            database.get_table(table_ids::persons)->add_record(person);
        }
        built = true;
    }
    fuzz::check(fuzz::write_file(file.string(), data, size), "the file is written");
    dynamic_cast<TEAM *>(home_club->get_team(0))->set_stadium(grounds[0]);
    DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    for (int32_t i = 0; i < persons->get_count(); ++i)
        dynamic_cast<PERSON *>(persons->get_record(i))->set_flags(0);
    finances.clear();

    fuzz::check(read_init_file(0, true), "the file opens");
    for (int32_t i = 0; i < finances.get_loans().get_count(); ++i) {
        const LOAN *loan = finances.get_loans().get(i);
        fuzz::check(loan->club && loan->amount > 0, "a loan is of a club and a sum");
    }
    for (int32_t i = 0; i < finances.get_stadium_expansions().get_count(); ++i) {
        const STADIUM_EXPANSION *move = finances.get_stadium_expansions().get(i);
        fuzz::check(move->club == home_club && move->stadium == grounds[0] &&
                        (move->new_stadium == grounds[0] || move->new_stadium == grounds[1]),
                    "a move takes the club from its ground to a ground");
        fuzz::check(move->completion_date.get_year() >= 2004 &&
                        move->completion_date.get_day_of_year() >= 1 &&
                        move->completion_date.get_day_of_year() <= 364,
                    "a move is dated from 2004 on");
    }
    for (int32_t i = 0; i < persons->get_count(); ++i)
        fuzz::check((dynamic_cast<PERSON *>(persons->get_record(i))->get_flags() &
                     ~person_flags::set_at_new_game) == 0,
                    "only the new-game flag is set");
    return 0;
}
