// A tactic file as a user's folder or a file handed to the game may hold it, damaged or
// hostile: the input is the whole file, in the current form (the file stream's header,
// then the tactic) or in the older headerless form that a load converts.
//
// Beyond not crashing: a load that fails leaves the file as it was; any load leaves
// nothing else in the folder; a load that succeeds leaves a file that loads again to the
// same tactic without being written again.
#include "fuzz_support.h"

#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "match/tactics.h"

#include <string>

namespace {

void check_read(const TACTICS &tactics)
{
    for (int32_t slot = 0; slot < TACTICS::slot_count; ++slot) {
        fuzz::check(tactics.get_position_flags(slot) == 0 || tactics.get_natural_position_flags(slot) != 0,
                    "a slot with a position has a natural position");
        fuzz::check(tactics.has_player_instruction(slot, 0x1F) && tactics.has_set_piece_instruction(slot, 0x7F),
                    "empty option groups get their default");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    if (size > 64 * 1024)
        return 0;
    static FOLDER folder = [] {
        FOLDER made(FOLDER::temporary_folder);
        fuzz::check(made.create_subfolder("tactic_files", true), "the folder is made");
        return made;
    }();
    fuzz::check(folder.empty_tree(), "the folder empties");
    const std::string path = std::string(folder.get_path()) + "/fuzz.tac";
    fuzz::check(fuzz::write_file(path, data, size), "the file writes");
    const auto before = fuzz::snapshot(folder.get_path());

    TACTICS tactics;
    if (!tactics.load(folder, FILE_NAME("fuzz"))) {
        fuzz::check_same_entries(before, fuzz::snapshot(folder.get_path()), "a failed load leaves the file");
        return 0;
    }
    check_read(tactics);
    const auto loaded = fuzz::snapshot(folder.get_path());
    fuzz::check(loaded.size() == 1 && loaded.count("fuzz.tac") == 1, "a load leaves nothing beside the file");
    TACTICS again;
    fuzz::check(again.load(folder, FILE_NAME("fuzz")), "a loaded file loads again");
    fuzz::check(again == tactics, "a loaded file loads again to the same tactic");
    fuzz::check_same_entries(loaded, fuzz::snapshot(folder.get_path()), "a file is converted or upgraded once");
    return 0;
}
