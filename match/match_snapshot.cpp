// The pre-match snapshot: a match as set-up leaves it, kept in "matches" of the program's
// folder so that it can be read and played again to the same result.
#include "match/match.h"

#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/raw_string.h"
#include "match/match_team.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char *snapshot_folder = "matches";

// A side's short name comes from the world file: a path separator, a control character
// or a ".." in it would take the file out of the folder, so each becomes "_".
std::string plain_name_part(const RAW_STRING &name)
{
    std::string text = name.get_text() ? name.get_text() : "";
    for (char &c : text) {
        const auto byte = static_cast<uint8_t>(c);
        if (c == '/' || c == '\\' || c == ':' || byte < 32 || byte == 127)
            c = '_';
    }
    for (std::string::size_type at = text.find(".."); at != std::string::npos; at = text.find("..", at))
        text[at] = text[at + 1] = '_';
    return text;
}

std::string in_base(uint32_t value, uint32_t base)
{
    const char *digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string text;
    do {
        text.insert(text.begin(), digits[value % base]);
        value /= base;
    } while (value > 0);
    return text;
}

std::string without_trailing_blanks(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The letters of the two names together below which decimal seeds give way to base 36.
constexpr std::string::size_type fewest_name_letters = 8;

} // namespace

bool MATCH::get_snapshot_name(FILE_NAME &name) const
{
    if (!teams[0] || !teams[1])
        return false;
    // "<home> v <away> <first seed>, <second seed>". A file name holds 26 characters, and
    // a name cut at its end lost the seeds: two matches of one pairing from different
    // seeds then wrote the same file, the later over the earlier. The seeds are therefore
    // always kept whole and the side names shortened to leave them room (the home side
    // keeps at least half of it); seeds too long for that are written in base 36. The
    // sides of one seed pair differ (a side plays once a day), so the name stays one
    // match's.
    const std::string home = plain_name_part(teams[0]->short_name);
    const std::string away = plain_name_part(teams[1]->short_name);
    const auto max_length = static_cast<std::string::size_type>(FILE_NAME::max_length);
    const std::string separator = " v ";
    std::string seeds = " " + std::to_string(seed.first) + ", " + std::to_string(seed.second);
    std::string text = home + separator + away + seeds;
    if (text.size() > max_length) {
        if (separator.size() + seeds.size() + fewest_name_letters > max_length)
            seeds = " " + in_base(seed.first, 36) + ", " + in_base(seed.second, 36);
        const std::string::size_type room = max_length - separator.size() - seeds.size();
        const std::string::size_type home_kept =
            std::min(home.size(), std::max(room - std::min(room, away.size()), (room + 1) / 2));
        const std::string::size_type away_kept = std::min(away.size(), room - home_kept);
        text = without_trailing_blanks(home.substr(0, home_kept)) + separator +
               without_trailing_blanks(away.substr(0, away_kept)) + seeds;
    }
    RAW_STRING out;
    out.assign_text(text.c_str());
    name.assign_string(out);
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
