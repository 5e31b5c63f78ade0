// The first division of Argentina's own file "comp_102421" of a damaged or hostile saved
// game: the first two bytes are the file's version (low byte first), the rest the bytes
// after its header, ending with the ladder's layout byte. Each input starts from the same
// small world and the division built afresh, as its rule group builds it before a load.
//
// Beyond not crashing: the layout read is one of the two there are, and what a load took
// saves again.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "competitions/comp_file_version.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "rules/arg_leagues.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string folder = fuzz::prepare();
    static DATABASE database;
    if (size < 2 || size > 64 * 1024)
        return 0;
    fuzz::build_small_world(database, true);
    auto *comp = new ARG_PREMIER;
    fuzz::check(database.get_table(table_ids::competitions)->add_record(comp), "the competition is filed");

    FOLDER save(FOLDER::temporary_folder);
    {
        FILE_STREAM file;
        fuzz::check(file.open(save, FILE_NAME("comp_102421"), FILE_TYPE(".dat"), FILE_STREAM::write_binary,
                              static_cast<int16_t>(data[0] | data[1] << 8), 0),
                    "the file opens");
        fuzz::check(size == 2 || file.write_bytes(data + 2, static_cast<int32_t>(size - 2)), "the file writes");
        fuzz::check(file.close(), "the file closes");
    }
    const bool loaded = comp->load(save);
    fuzz::check(get_comp_file_version() == comp_file_versions::current, "the file version is the current one again");
    fuzz::check(comp->get_ladder_layout() == ARG_PREMIER::six_entries ||
                    comp->get_ladder_layout() == ARG_PREMIER::five_entries,
                "the layout is one of the two");
    if (loaded)
        fuzz::check(comp->save(save), "what a load took saves again");
    return 0;
}
