// A real person's record as a world or saved-game file holds it after its type code: a
// staff member's figures and staff-data index, then his identity and posts, transfer
// offers, contracts, contract offers, links and approaching clubs. The input's first two
// bytes give the database version the file claims (taken modulo 106, 0 for a file this
// game wrote) and, by the quotient's lowest bit, the kind: a player or a staff member;
// the rest is the record.
//
// Beyond not crashing: the load never reads past the record; and a record that loads and
// resolves writes bytes that load and resolve again to the same bytes. Damaged values may
// be reported (a date out of range, an index outside its table).
#include "fuzz_support.h"

#include "../foundation/byte_stream.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/person_data.h"
#include "database/persons/non_playing_data.h"
#include "database/persons/person_name.h"

#include <vector>

namespace {

constexpr int32_t versions = 106;

// A few records for the indices to name, as a small world has them.
void fill_world(DATABASE &database)
{
    const auto put = [&database](int32_t table_id, int32_t index, DATABASE_RECORD *record) {
        database.get_table(table_id)->set_record(record, index, true);
    };
    NATION *nation = new NATION;
    put(table_ids::nations, 0, nation);
    CLUB *club = new CLUB;
    club->set_nation(nation);
    put(table_ids::clubs, 0, club);
    TEAM_BASE *team = new TEAM_BASE(0, club, 1);
    put(table_ids::teams, 0, team);
    put(table_ids::first_names, 0, new PERSON_NAME);
    put(table_ids::second_names, 0, new PERSON_NAME);
    put(table_ids::person_data, 0, new PERSON_DATA);
    put(table_ids::cities, 0, new CITY);
    put(table_ids::non_playing_data, 0, new NON_PLAYING_DATA);
}

// Loaded at the slot and resolved; the bytes it then writes, or false.
bool load_and_write(DATABASE &database, int16_t version, bool staff, const std::vector<uint8_t> &bytes,
                    int32_t slot, std::vector<uint8_t> &written)
{
    database.set_version(version);
    BYTE_STREAM in(1, bytes);
    PERSON *player = staff ? static_cast<PERSON *>(new ACTUAL_NON_PLAYER) : new ACTUAL_PLAYER;
    const bool loaded = player->load(in, true, database, table_ids::persons, slot, true);
    fuzz::check(in.position <= int32_t(bytes.size()), "the load stays within the record");
    DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    const bool filed = persons->get_record(slot) == player;
    if (!loaded) {
        if (!filed)
            delete player;
        return false;
    }
    fuzz::check(filed, "a loaded person is filed at his slot");
    fuzz::check(player->resolve(true, database, true), "a loaded person resolves");
    BYTE_STREAM out;
    fuzz::check(player->save(out, true, true), "a loaded person saves");
    // The type code the table loader reads before the record is not the record's own.
    written.assign(out.bytes.begin() + 1, out.bytes.end());
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    if (size < 2)
        return 0;
    const int32_t word = data[0] | (data[1] << 8);
    const int16_t version = static_cast<int16_t>(word % versions);
    const bool staff = (word / versions) % 2 != 0;
    const std::vector<uint8_t> record(data + 2, data + size);

    fill_world(database);
    std::vector<uint8_t> first;
    if (load_and_write(database, version, staff, record, 2, first)) {
        std::vector<uint8_t> second;
        fuzz::check(load_and_write(database, 0, staff, first, 3, second), "what a person writes loads again");
        // The slot, the record's last field but its unique id, is the only difference.
        fuzz::check(second.size() == first.size() && first.size() >= 8, "the second writing is as long");
        for (size_t i = first.size() - 8; i < first.size() - 4; ++i)
            second[i] = first[i];
        fuzz::check(second == first, "the second writing is the first");
    }
    database.clear_tables();
    return 0;
}
