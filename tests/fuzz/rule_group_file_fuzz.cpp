// The rule-group manager's file "rgman" of a damaged or hostile saved game: the first two
// bytes are the file's version (low byte first), the rest the bytes after its header. Each
// input starts from the same small world, whose nations have no built-in rules, so only the
// fixed and continental groups exist; the group records file is left out.
//
// Beyond not crashing: every load that reaches the group records fails for want of them,
// so no input leaves the manager set up, and the groups it made are the world's own.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "database/database.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string folder = fuzz::prepare();
    static DATABASE database;
    if (size < 2 || size > 64 * 1024)
        return 0;
    fuzz::build_small_world(database, true);

    FOLDER save(FOLDER::temporary_folder);
    fuzz::check(save.create_subfolder("rgman", true), "the folder is made");
    {
        FILE_STREAM file;
        fuzz::check(file.open(save, FILE_NAME("rgman"), FILE_TYPE(".dat"), FILE_STREAM::write_binary,
                              static_cast<int16_t>(data[0] | data[1] << 8), 0),
                    "the file opens");
        fuzz::check(size == 2 || file.write_bytes(data + 2, static_cast<int32_t>(size - 2)), "the file writes");
        fuzz::check(file.close(), "the file closes");
    }

    RULE_GROUP_MANAGER manager;
    fuzz::check(!manager.load(FOLDER(FOLDER::temporary_folder)), "no load succeeds without the group records");
    fuzz::check(!manager.is_set_up(), "a failed load leaves the manager not set up");
    for (int32_t i = 0; i < manager.get_group_count(); ++i)
        fuzz::check(manager.get_group(i)->get_kind() != rule_group_kinds::nation,
                    "no nation group is made for a world without rules");
    return 0;
}
