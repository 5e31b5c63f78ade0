// The light and special person kinds as a world or saved-game file holds them after their
// type code (an official, a retired person, a generated player, a player who is also
// staff), and the player-type entries of the language file. The first byte chooses (modulo
// 5; 4 the language entries); for a record the next two bytes give the database version
// the file claims (taken modulo 108, 0 for a file this game wrote); the rest is the input.
//
// Beyond not crashing: a load never reads past its input; a record that loads and resolves
// writes bytes that load and resolve again to the same bytes. Language entries are read
// one after another until one fails; every player type then writes an entry that reads
// back to the same names.
#include "fuzz_support.h"

#include "../foundation/byte_stream.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/generated_persons.h"
#include "database/persons/light_persons.h"
#include "database/persons/non_playing_data.h"
#include "database/persons/person_data.h"
#include "database/persons/person_name.h"
#include "database/persons/person_records.h"

#include <vector>

namespace {

constexpr int32_t versions = 108;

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
    put(table_ids::teams, 0, new TEAM_BASE(0, club, 1));
    put(table_ids::first_names, 0, new PERSON_NAME);
    put(table_ids::second_names, 0, new PERSON_NAME);
    put(table_ids::person_data, 0, new PERSON_DATA);
    put(table_ids::cities, 0, new CITY);
    put(table_ids::non_playing_data, 0, new NON_PLAYING_DATA);
}

PERSON *make_kind(int32_t kind)
{
    switch (kind) {
    case 0:
        return new OFFICIAL;
    case 1:
        return new RETIRED_PERSON;
    case 2:
        return new VIRTUAL_PLAYER;
    default:
        return new ACTUAL_PLAYER_AND_NON_PLAYER;
    }
}

bool load_and_write(DATABASE &database, int16_t version, int32_t kind, const std::vector<uint8_t> &bytes,
                    int32_t slot, std::vector<uint8_t> &written)
{
    database.set_version(version);
    BYTE_STREAM in(1, bytes);
    PERSON *person = make_kind(kind);
    const bool loaded = person->load(in, true, database, table_ids::persons, slot, true);
    fuzz::check(in.position <= int32_t(bytes.size()), "the load stays within the record");
    const bool filed = database.get_table(table_ids::persons)->get_record(slot) == person;
    if (!loaded) {
        if (!filed)
            delete person;
        return false;
    }
    fuzz::check(filed, "a loaded person is filed at his slot");
    fuzz::check(person->resolve(true, database, true), "a loaded person resolves");
    BYTE_STREAM out;
    fuzz::check(person->save(out, true, true), "a loaded person saves");
    written.assign(out.bytes.begin() + 1, out.bytes.end());
    return true;
}

void check_record(DATABASE &database, int16_t version, int32_t kind, const std::vector<uint8_t> &record)
{
    fill_world(database);
    std::vector<uint8_t> first;
    if (load_and_write(database, version, kind, record, 2, first)) {
        std::vector<uint8_t> second;
        fuzz::check(load_and_write(database, 0, kind, first, 3, second), "what a person writes loads again");
        fuzz::check(second.size() == first.size() && first.size() >= 8, "the second writing is as long");
        // The slot, the record's last field but its unique id, is the only difference.
        for (size_t i = first.size() - 8; i < first.size() - 4; ++i)
            second[i] = first[i];
        fuzz::check(second == first, "the second writing is the first");
    }
    database.clear_tables();
}

void check_entries(DATABASE &database, const std::vector<uint8_t> &bytes)
{
    DATABASE_TABLE *types = database.get_table(table_ids::player_types);
    for (int32_t i = 0; i < 2; ++i) {
        PLAYER_TYPE *type = new PLAYER_TYPE;
        type->set_unique_id(i + 1);
        types->set_record(type, i, true);
    }
    BYTE_STREAM in(1, bytes);
    while (in.position < int32_t(bytes.size()) && PLAYER_TYPE::read_player_type_texts(database, in))
        fuzz::check(in.position <= int32_t(bytes.size()), "an entry stays within the input");
    for (int32_t i = 0; i < 2; ++i) {
        PLAYER_TYPE *type = dynamic_cast<PLAYER_TYPE *>(types->get_record(i));
        BYTE_STREAM out;
        fuzz::check(type->write_player_type_texts(out), "a player type writes its entry");
        BYTE_STREAM again(1, out.bytes);
        fuzz::check(PLAYER_TYPE::read_player_type_texts(database, again) && again.at_end(),
                    "a written entry reads back whole");
        BYTE_STREAM rewritten;
        type->write_player_type_texts(rewritten);
        fuzz::check(rewritten.bytes == out.bytes, "an entry read back writes the same");
    }
    database.clear_tables();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    if (size < 1)
        return 0;
    const int32_t kind = data[0] % 5;
    if (kind == 4) {
        check_entries(database, std::vector<uint8_t>(data + 1, data + size));
        return 0;
    }
    if (size < 3)
        return 0;
    const int16_t version = static_cast<int16_t>((data[1] | (data[2] << 8)) % versions);
    check_record(database, version, kind, std::vector<uint8_t>(data + 3, data + size));
    return 0;
}
