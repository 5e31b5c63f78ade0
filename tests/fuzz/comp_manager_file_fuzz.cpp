// The competition manager's file "comp_man" of a damaged or hostile saved game: the input
// is the bytes after its header (version 1). The member managers' files are left out.
//
// Beyond not crashing: no load succeeds without the members' files, and no more templates
// are read than the file holds whole.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "competitions/comp_manager.h"
#include "database/database.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string folder = fuzz::prepare();
    static DATABASE database;
    if (size > 64 * 1024)
        return 0;
    fuzz::build_small_world(database, true);

    FOLDER save(FOLDER::temporary_folder);
    fuzz::check(save.create_subfolder("comp_man_input", true), "the folder is made");
    {
        FILE_STREAM file;
        fuzz::check(file.open(save, FILE_NAME("comp_man"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, 1, 0),
                    "the file opens");
        fuzz::check(size == 0 || file.write_bytes(data, static_cast<int32_t>(size)), "the file writes");
        fuzz::check(file.close(), "the file closes");
    }
    COMP_MANAGER manager;
    fuzz::check(!manager.load(save), "no load succeeds without the members' files");
    fuzz::check(manager.get_major_fixture_date_list().get_count() <= static_cast<int32_t>(size / 18),
                "no template is made up");
    return 0;
}
