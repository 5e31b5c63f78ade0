// The stadium manager's saved file "stadium" (the bytes after the file header), as a
// damaged or hostile save may hold it, read against a small world of two nations and
// four grounds.
//
// Beyond not crashing: a load that succeeds keeps only entries naming a ground and a
// nation, in nation order, and what it kept saves and loads back to the same bytes; a load
// that fails leaves the list as it was.
#include "fuzz_support.h"

#include "competitions/stadium_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"

#include <string>
#include <vector>

namespace {

void fill_world(DATABASE &database)
{
    NATION *nations[2];
    for (NATION *&nation : nations) {
        nation = new NATION;
        database.get_table(table_ids::nations)->add_record(nation);
    }
    for (int32_t i = 0; i < 4; ++i) {
        auto *city = new CITY;
        city->set_nation(nations[i % 2]);
        database.get_table(table_ids::cities)->add_record(city);
        auto *ground = new STADIUM;
        ground->set_city(city);
        ground->capacity = 1000 * (i + 1);
        database.get_table(table_ids::stadiums)->add_record(ground);
    }
}

std::vector<uint8_t> read_back(const FOLDER &folder)
{
    FILE_STREAM file;
    std::vector<uint8_t> bytes;
    if (!file.open(folder, FILE_NAME("stadium"), FILE_TYPE(".bwt"), FILE_STREAM::read_binary, 1, 0))
        return bytes;
    uint8_t byte = 0;
    while (file.read_char(byte))
        bytes.push_back(byte);
    file.close();
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    DATABASE database;
    fill_world(database);
    const FOLDER folder(FOLDER::temporary_folder);
    {
        FILE_STREAM file;
        fuzz::check(file.open(folder, FILE_NAME("stadium"), FILE_TYPE(".bwt"), FILE_STREAM::write_binary, 1, 0),
                    "the file opens");
        fuzz::check(size == 0 || file.write_bytes(data, static_cast<int32_t>(size)), "the file writes");
        fuzz::check(file.close(), "the file closes");
    }
    STADIUM_MANAGER manager;
    manager.add(new STADIUM_CHOICE);
    if (!manager.load(folder)) {
        fuzz::check(manager.get_count() == 1, "a failed load keeps the list");
        return 0;
    }
    for (int32_t i = 0; i < manager.get_count(); ++i) {
        const STADIUM_CHOICE *entry = manager.get(i);
        fuzz::check(entry->stadium && entry->nation, "a kept entry names a ground and a nation");
        fuzz::check(i == 0 || manager.get(i - 1)->nation->get_index() <= entry->nation->get_index(),
                    "the entries stand in nation order");
    }
    fuzz::check(manager.save(folder), "what was read saves");
    const std::vector<uint8_t> written = read_back(folder);
    STADIUM_MANAGER again;
    fuzz::check(again.load(folder), "what was saved loads");
    fuzz::check(again.save(folder), "what was loaded saves");
    fuzz::check(read_back(folder) == written, "a load and a save keep the bytes");
    return 0;
}
