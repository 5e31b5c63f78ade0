// The pre-match snapshot: a match as set-up leaves it, kept in "matches" of the program's
// folder so that it can be read and played again to the same result.
#include "match/match.h"

#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/raw_string.h"
#include "match/match_team.h"

#include <string>

namespace {

constexpr const char *snapshot_folder = "matches";

// A side's short name comes from the world file: a path separator, a control character
// or a ".." in it would take the file out of the folder, so each becomes "_".
RAW_STRING plain_name_part(const RAW_STRING &name)
{
    std::string text = name.get_text() ? name.get_text() : "";
    for (char &c : text) {
        const auto byte = static_cast<uint8_t>(c);
        if (c == '/' || c == '\\' || c == ':' || byte < 32 || byte == 127)
            c = '_';
    }
    for (std::string::size_type at = text.find(".."); at != std::string::npos; at = text.find("..", at))
        text[at] = text[at + 1] = '_';
    RAW_STRING out;
    out.assign_text(text.c_str());
    return out;
}

} // namespace

bool MATCH::get_snapshot_name(FILE_NAME &name) const
{
    if (!teams[0] || !teams[1])
        return false;
    RAW_STRING text;
    text.translate("<%string#1> v <%string#2> <%number#1>, <%number#2>", 0);
    text.insert_string(1, plain_name_part(teams[0]->short_name));
    text.insert_string(2, plain_name_part(teams[1]->short_name));
    text.insert_number(1, static_cast<int32_t>(seed.first));
    text.insert_number(2, static_cast<int32_t>(seed.second));
    name.assign_string(text);
    return true;
}

void MATCH::write_snapshot()
{
    FOLDER folder(FOLDER::program_folder);
    FILE_NAME name;
    if (!folder.create_subfolder(snapshot_folder, true) || !get_snapshot_name(name))
        return;
    FILE_STREAM file;
    if (!file.open(folder, name, FILE_TYPE(".pkm"), FILE_STREAM::write_binary, file_version, 0))
        return;
    // Nobody is told of a snapshot cut short: what was written stays.
    pack(file);
    file.close();
}

bool MATCH::read_snapshot(const FILE_NAME &name)
{
    usable = 0;
    // Only a file of the folder itself: the name is asked for from outside.
    const std::string text = name.get_text() ? name.get_text() : "";
    if (text.empty() || text.find_first_of("/\\") != std::string::npos || text.find("..") != std::string::npos)
        return false;
    FOLDER folder(FOLDER::program_folder);
    FILE_STREAM file;
    if (!folder.enter_subfolder(snapshot_folder) ||
        !file.open(folder, name, FILE_TYPE(".pkm"), FILE_STREAM::read_binary, 0, 0))
        return false;
    if (file.get_version() < lowest_read_version)
        return false;
    return unpack(file);
}
