// The tactics manager's file "tactics_man" as a damaged or hostile saved game may hold it,
// read against the small world with a two-side club run by one registered human manager.
// The input is a choice byte (bit 0: the file's version is the current one, else the older
// form without human records), then the file after its header.
//
// Beyond not crashing: a load that answers true holds only records whose owner is a human
// manager of the person table or none; every side of the club resolves to a set or to
// none through the team operations, whatever positions the file held; and what it then
// saves loads again and saves the same bytes.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "managers/human_non_players.h"
#include "managers/tactics/human_tactics_data.h"
#include "managers/tactics/tactics_manager.h"
#include "match/tactics_info.h"
#include "tests/managers/enrolled_human.h"

#include <string>

namespace {

const char *const file_name = "tactics_man";

std::string read_saved(const FOLDER &folder)
{
    return fuzz::read_file(folder.build_path(FILE_NAME(file_name), FILE_TYPE(".dat")).get_text());
}

bool holds(const DATABASE_TABLE *table, const PERSON *person)
{
    for (int32_t i = 0; i < table->get_count(); ++i)
        if (dynamic_cast<const PERSON *>(table->get_record(i)) == person)
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    static HUMAN_NON_PLAYERS registry;
    static CLUB *club = nullptr;
    if (!club) {
        fuzz::build_small_world(database, true);
        club = dynamic_cast<CLUB *>(database.get_table(table_ids::clubs)->get_record(0));
        for (int32_t kind = 0; kind < 2; ++kind) {
            auto *team = new TEAM(kind, club, 0);
            team->set_unique_id(60 + kind);
            club->get_teams().add(team);
            database.get_table(table_ids::teams)->add_record(team);
        }
        HUMAN_NON_PLAYER *human = enrol_new_human(registry);
        TEAM *first = dynamic_cast<TEAM *>(club->get_team(0));
        first->set_manager(human);
        human->set_club_team(first);
        human->club_options.team[1].human_controls = 1;
    }
    if (size == 0)
        return 0;
    const int16_t version = (data[0] & 1) ? TACTICS_MANAGER::file_version : 3;
    const FOLDER folder(FOLDER::temporary_folder);
    {
        FILE_STREAM file;
        fuzz::check(file.open(folder, FILE_NAME(file_name), FILE_TYPE(".dat"), FILE_STREAM::write_binary, version, 0),
                    "the file opens");
        fuzz::check(size == 1 || file.write_bytes(data + 1, static_cast<int32_t>(size - 1)), "the file writes");
        fuzz::check(file.close(), "the file closes");
    }

    TACTICS_MANAGER manager;
    if (!manager.load(folder))
        return 0;
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    for (int16_t i = 0; i < manager.get_human_count(); ++i) {
        const HUMAN_TACTICS_DATA *record = manager.get_human_tactics_data(i);
        fuzz::check(record != nullptr, "every record is there");
        fuzz::check(!record->get_owner() || holds(persons, record->get_owner()), "an owner is a person of the world");
        for (int32_t t = 0; t < club->get_team_count(); ++t)
            record->get_current_tactics_info(club->get_team(t));
        record->get_tactics_info(-1);
    }
    for (int32_t t = 0; t < club->get_team_count(); ++t) {
        const TEAM_BASE *team = club->get_team(t);
        for (int32_t slot = 0; slot < TACTICS_INFO::selection_count; ++slot)
            manager.get_selected_player(team, slot, -1);
        manager.get_captain_slot(team, -1);
        for (int8_t kind = 0; kind < 7; ++kind)
            for (int16_t n = 0; n < manager.get_set_piece_taker_count(team, kind, -1) && n < 50; ++n)
                manager.get_set_piece_taker(team, kind, n, -1);
    }

    fuzz::check(manager.save(folder), "a loaded manager saves");
    const std::string first = read_saved(folder);
    TACTICS_MANAGER again;
    fuzz::check(again.load(folder), "what was saved loads");
    fuzz::check(again.save(folder), "the reloaded manager saves");
    fuzz::check(read_saved(folder) == first, "the second save writes the same bytes");
    return 0;
}
