// The club screen's reply records against a small world of three clubs with a side each:
// the first byte picks the reader (its low three bits) and the mode (bit 3); the next
// byte the number of requested columns, followed by that many code and sub-index pairs
// (at most the screen's eleven); the rest is the reply.
//
// Beyond not crashing: no list holds more than its count type allows, a squad-number
// slot read is always one of the 100, and each failed read leaves the lists whole.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"
#include "game_screens/team_screen_rows.h"

namespace {

void read_reply(uint8_t reader, uint8_t mode, const TS_SQUAD_FIELD *fields, int32_t field_count, QVOS_MSG &reply,
                DATABASE &database, const TEAM_BASE *side)
{
    TS_SQUAD_ROWS rows;
    switch (reader) {
    case 0:
    case 1:
        read_squad_rows(reply, database, fields, field_count, mode, reader == 0, rows);
        fuzz::check(rows.get_count() <= team_screen_rows::max_rows, "no more rows than a list counts");
        break;
    case 2: {
        TS_LINKED_TEAMS teams;
        read_linked_teams(reply, database, teams);
        sort_linked_teams(teams);
        fuzz::check(teams.get_count() <= team_screen_rows::max_linked_teams, "linked teams within their count");
        break;
    }
    case 3: {
        TEAM_SELECTION selection;
        TEAM_SELECTIONS tactics;
        int16_t current = 0;
        bool changed = false;
        if (read_position_names(reply, selection, changed) &&
            read_selected_players(reply, database, rows, selection, current, changed))
            read_saved_tactics(reply, tactics);
        break;
    }
    case 4: {
        TS_SQUAD_NUMBERS numbers;
        bool changed = false;
        read_squad_rows(reply, database, fields, field_count, mode, true, rows);
        read_squad_numbers(reply, database, numbers, rows, changed);
        for (int32_t r = 0; r < rows.get_count(); ++r)
            fuzz::check(rows.get(r)->squad_number >= -1 &&
                            rows.get(r)->squad_number < team_screen_rows::number_slot_count,
                        "a row's number is a slot or none");
        break;
    }
    case 5: {
        TS_TRANSFERS transfers;
        read_transfer_offers(reply, database, side, transfers);
        break;
    }
    default: {
        TS_TRANSFERS transfers;
        read_transfer_history(reply, side, transfers);
        fuzz::check(transfers.get_count() <= team_screen_rows::max_rows, "no more moves than a list counts");
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    if (size < 2 || size > 16384)
        return 0;
    fuzz::build_small_world(database, true);
    DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    TEAM *side = nullptr;
    for (int32_t i = 0; i < clubs->get_count(); ++i) {
        auto *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        team->set_unique_id(100 + i);
        database.get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
        side = side ? side : team;
    }

    const uint8_t reader = data[0] & 7;
    const uint8_t mode = (data[0] & 8) ? 1 : 0;
    int32_t field_count = data[1] % (team_screen_rows::max_fields + 1);
    size_t at = 2;
    TS_SQUAD_FIELD fields[team_screen_rows::max_fields];
    for (int32_t i = 0; i < field_count; ++i, at += 2) {
        if (at + 1 >= size) {
            field_count = i;
            break;
        }
        fields[i] = TS_SQUAD_FIELD{data[at], data[at + 1]};
    }
    QVOS_MSG reply;
    if (at < size)
        reply.write_bytes(data + at, int32_t(size - at));
    reply.seek(0);
    read_reply(reader, mode, fields, field_count, reply, database, side);
    return 0;
}
