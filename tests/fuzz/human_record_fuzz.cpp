// A human manager's record as a saved game's database holds it after its type code, and
// the registry's file "humans". The input's first two bytes give the database version
// the file claims (taken modulo 108, 0 for a file this game wrote) and, divided by 108
// (modulo 2), the form: 0 the record, 1 the file "humans".
//
// Beyond not crashing: the load never reads past the record, and a record that loads
// writes bytes that load again to the same bytes (a password kept as typed is hashed by
// the first load, so the second finds a hash and keeps it). A file "humans" that is
// refused leaves the registry as it was; one that is read lists each human once, only
// those registered.
#include "fuzz_support.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "managers/human_non_players.h"
#include "tests/managers/enrolled_human.h"

#include <vector>

namespace {

constexpr int32_t versions = 108;

// Loaded at the slot; the bytes it then writes after its type code, or false.
bool load_and_write(DATABASE &database, int16_t version, const std::vector<uint8_t> &bytes, int32_t slot,
                    std::vector<uint8_t> &written)
{
    database.set_version(version);
    fuzz::BYTES_STREAM in(bytes.data(), bytes.size());
    HUMAN_NON_PLAYER *human = new HUMAN_NON_PLAYER;
    const bool loaded = human->load(in, true, database, table_ids::persons, slot, true);
    fuzz::check(in.tell() <= int32_t(bytes.size()), "the load stays within the record");
    const bool filed = database.get_table(table_ids::persons)->get_record(slot) == human;
    if (!loaded) {
        if (!filed)
            delete human;
        return false;
    }
    fuzz::check(filed, "a loaded human is filed at his slot");
    fuzz::check(human->get_followed_count() <= HUMAN_NON_PLAYER::followed_fixture_limit,
                "no more followed fixtures than the list keeps");
    fuzz::BYTES_STREAM out;
    fuzz::check(human->save(out, true, true), "a loaded human saves");
    written.assign(out.bytes.begin() + 1, out.bytes.end());
    return true;
}

void check_record(DATABASE &database, int16_t version, const std::vector<uint8_t> &record)
{
    std::vector<uint8_t> first;
    if (!load_and_write(database, version, record, 2, first))
        return;
    std::vector<uint8_t> second;
    fuzz::check(load_and_write(database, 0, first, 3, second), "what a human writes loads again");
    // The slot, the record's last field but its unique id, is the only difference.
    fuzz::check(second.size() == first.size() && first.size() >= 8, "the second writing is as long");
    for (size_t i = first.size() - 8; i < first.size() - 4; ++i)
        second[i] = first[i];
    fuzz::check(second == first, "the second writing is the first");
}

void check_humans_file(DATABASE &database, const uint8_t *data, size_t size)
{
    DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    HUMAN_NON_PLAYERS registry;
    // A human in play, one the registry must leave out, and a staff member.
    HUMAN_NON_PLAYER *present = enrol_new_human(registry);
    present->in_game = 1;
    present->client_id = HUMAN_NON_PLAYER::local_client;
    HUMAN_NON_PLAYER *unlisted = enrol_new_human(registry);
    unlisted->in_game = 1;
    unlisted->registered = 0;
    persons->add_record(new ACTUAL_NON_PLAYER);
    {
        FILE_STREAM file;
        fuzz::check(file.open(FOLDER(FOLDER::temporary_folder), FILE_NAME("humans"), FILE_TYPE(".dat"),
                              FILE_STREAM::write_binary, 1, 0),
                    "the file opens");
        fuzz::check(size == 0 || file.write_bytes(data, static_cast<int32_t>(size)), "the file writes");
        fuzz::check(file.close(), "the file closes");
    }
    if (!registry.load(FOLDER(FOLDER::temporary_folder))) {
        fuzz::check(registry.get_count() == 2 && registry.get_human(0) == present && registry.get_human(1) == unlisted,
                    "a refused file leaves the registry as it was");
        return;
    }
    fuzz::check(registry.get_count() <= 1, "each human listed once, only the registered");
    fuzz::check(registry.get_count() == 0 || registry.get_human(0) == present, "only a registered human is listed");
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
    if (word / versions % 2 == 0)
        check_record(database, version, std::vector<uint8_t>(data + 2, data + size));
    else
        check_humans_file(database, data + 2, size - 2);
    database.clear_tables();
    // A record read with an id near the top would otherwise leave the next input's new
    // humans no id to take.
    database.set_next_unique_id(0);
    return 0;
}
