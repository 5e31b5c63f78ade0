// A friendly tournament's own competition file "comp_<unique id>" of a damaged or hostile
// saved game: the first byte picks the tournament (odd a league, even a cup), the next two
// are the file's version (low byte first), the rest the bytes after its header. The
// framework's part comes first and the tournament's own block (match rules, first day,
// ground, cancelled flag) last. Each input starts from the same small world with two
// grounds.
//
// Beyond not crashing: a tournament that loads has no ground or one of the world's, and
// what it took saves again.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "competitions/friendly_cup.h"
#include "competitions/friendly_league.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"

#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string folder = fuzz::prepare();
    static DATABASE database;
    if (size < 3 || size > 64 * 1024)
        return 0;
    fuzz::build_small_world(database, true);
    DATABASE_TABLE *grounds = database.get_table(table_ids::stadiums);
    for (int32_t i = 0; i < 2; ++i) {
        auto *ground = new STADIUM;
        ground->set_unique_id(60 + i);
        grounds->add_record(ground);
    }
    std::unique_ptr<FRIENDLY_ACTUAL_COMP> tournament;
    if (data[0] & 1)
        tournament = std::make_unique<FRIENDLY_LEAGUE>(42);
    else
        tournament = std::make_unique<FRIENDLY_CUP>(42);

    FOLDER save(FOLDER::temporary_folder);
    {
        FILE_STREAM file;
        fuzz::check(file.open(save, FILE_NAME("comp_42"), FILE_TYPE(".dat"), FILE_STREAM::write_binary,
                              static_cast<int16_t>(data[1] | data[2] << 8), 0),
                    "the file opens");
        fuzz::check(size == 3 || file.write_bytes(data + 3, static_cast<int32_t>(size - 3)), "the file writes");
        fuzz::check(file.close(), "the file closes");
    }
    if (!tournament->load(save))
        return 0;
    const STADIUM *ground = tournament->get_host_stadium();
    fuzz::check(!ground || grounds->get_record(ground->get_index()) == ground, "the ground is one of the world's");
    fuzz::check(tournament->save(save), "what a load took saves again");
    return 0;
}
