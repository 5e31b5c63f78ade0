// A real person's record as a world or saved-game file holds it after its type code: a
// player's figures, club totals, injuries and bans, booking counts and training values, or
// a staff member's figures and staff-data index; then his identity and posts, transfer
// offers, contracts, contract offers, links and approaching clubs. The input's first two
// bytes give the database version the file claims (taken modulo 108, 0 for a file this
// game wrote); the rest is the record.
//
// Beyond not crashing: the load never reads past the record; and a record that loads and
// resolves writes bytes that load and resolve again to the same bytes. Damaged values may
// be reported (a date out of range, an index outside its table).
//
// The word divided by 108 (modulo 4) chooses the stream form: 0 a real player, 3 a real
// staff member, 1 a player's playing data as a file of that version holds it after its
// type code, 2 the playing data as a match sends it. Playing data that loads writes bytes that load again
// to the same bytes; a match form that is read is sent back byte for byte, and one that
// is refused leaves the record as it was.
#include "fuzz_support.h"

#include "../foundation/byte_stream.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_file_format.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/injury.h"
#include "database/persons/person_data.h"
#include "database/persons/non_playing_data.h"
#include "database/persons/person_name.h"
#include "database/persons/playing_data.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int32_t versions = 108;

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
    put(table_ids::injuries, 0, new INJURY);
    put(table_ids::playing_data, 0, new PLAYING_DATA);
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

// Playing data loaded at the slot; the bytes it then writes after its type code, or false.
bool load_and_write_playing_data(DATABASE &database, int16_t version, const std::vector<uint8_t> &bytes,
                                 int32_t slot, std::vector<uint8_t> &written)
{
    database.set_version(version);
    BYTE_STREAM in(1, bytes);
    auto *data = new PLAYING_DATA;
    data->set_central_defender(true);
    const bool loaded = data->load(in, true, database, table_ids::playing_data, slot, true);
    fuzz::check(in.position <= int32_t(bytes.size()), "the load stays within the record");
    const bool filed = database.get_table(table_ids::playing_data)->get_record(slot) == data;
    if (!loaded) {
        fuzz::check(!filed, "refused playing data is not filed");
        delete data;
        return false;
    }
    fuzz::check(filed, "loaded playing data is filed at its slot");
    if (database.get_layout_version() < database_versions::central_defender_kept)
        fuzz::check(!data->is_central_defender(), "a file without the central-defender flag clears it");
    BYTE_STREAM out;
    fuzz::check(data->save(out, true, true), "loaded playing data saves");
    written.assign(out.bytes.begin() + 1, out.bytes.end());
    return true;
}

void check_playing_data_record(DATABASE &database, int16_t version, const std::vector<uint8_t> &record)
{
    std::vector<uint8_t> first;
    if (!load_and_write_playing_data(database, version, record, 2, first))
        return;
    std::vector<uint8_t> second;
    fuzz::check(load_and_write_playing_data(database, 0, first, 3, second), "what playing data writes loads again");
    fuzz::check(second.size() == first.size() && first.size() == 65 + 1 + 8, "the second writing is as long");
    // The slot is the only difference.
    for (size_t i = first.size() - 8; i < first.size() - 4; ++i)
        second[i] = first[i];
    fuzz::check(second == first, "the second writing is the first");
}

void check_playing_data_message(const std::vector<uint8_t> &message)
{
    PLAYING_DATA data;
    data.set_item(7, 9);
    BYTE_STREAM before;
    data.pack(before);
    BYTE_STREAM in(1, message);
    const bool read = data.unpack(in);
    BYTE_STREAM after;
    fuzz::check(data.pack(after), "playing data packs");
    if (read)
        fuzz::check(message.size() >= after.bytes.size() &&
                        std::equal(after.bytes.begin(), after.bytes.end(), message.begin()),
                    "what a match sent is sent back as it came");
    else
        fuzz::check(after.bytes == before.bytes, "a refused message leaves the playing data as it was");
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
    const int32_t kind = word / versions % 4;
    const bool staff = kind == 3;
    const std::vector<uint8_t> record(data + 2, data + size);
    switch (kind) {
    case 1:
        check_playing_data_record(database, version, record);
        database.clear_tables();
        return 0;
    case 2:
        check_playing_data_message(record);
        return 0;
    default:
        break;
    }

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
