// A saved search list: the persons of one of the person search screen's lists, kept by
// their unique ids in a ".slf" file. After the binary file header come a signed 32-bit
// count and that many signed 32-bit unique ids in the list's order (-1 for none), in the
// file's byte order; nothing follows them.
#pragma once

#include "game_screens/person_search_protocol.h"

#include <cstdint>
#include <vector>

class FILE_NAME;
class FOLDER;

namespace search_list_file {

inline constexpr char type[] = ".slf";
constexpr int16_t version = 1;
// A file naming more persons than the game side takes in one loaded list is refused.
constexpr int32_t most_entries = person_search_codes::most_listed_persons;

// Makes the file and writes the count, then the ids given (fewer than the count when
// the list arrived cut short); stops at the first write that fails, the file keeping
// what was written. False when the file cannot be made or a write fails.
bool write(const FOLDER &folder, const FILE_NAME &name, int32_t count, const std::vector<int32_t> &ids);

// The ids of a list file of any version, in file order; a negative count names none.
// False, with no ids, when the file cannot be opened, is not a list file, its count is
// more than the rest of the file holds or more than the most a list may hold, or it
// ends before its last id.
bool read(const FOLDER &folder, const FILE_NAME &name, std::vector<int32_t> &ids);

} // namespace search_list_file
