// Folder packages: one binary file holding a whole folder tree with its files, so a
// saved game's working folder travels and is kept as a single file.
//
// After the file stream's 12-byte header (the caller's type, version 1, the caller's
// revision) come the entries of the top folder. In each folder every sub-folder comes
// first: 0, its FILE_NAME, then its own entries; then every file: 2, its FILE_NAME,
// its FILE_TYPE, its length (signed 32-bit) and its bytes; then the end marker 1. The
// top folder ends with one too. Entries are in the listing's order (sorted by name).
#pragma once

#include <cstdint>

class FOLDER;
class FILE_NAME;
class FILE_TYPE;

// False, with a report, when any file or folder of the tree could not be listed, read
// or written, or is a link; a package that failed is deleted rather than left half
// written.
bool pack_folder(const FOLDER &source, const FOLDER &package_folder, const FILE_NAME &name, const FILE_TYPE &type,
                 uint8_t revision);
// Recreates the tree inside the destination, which must exist. A package is refused,
// with a report, when it names an entry that is not one plain name (separators, ".",
// "..", empty), a link, an end marker above the destination, data after its end, or a
// length beyond what the package holds, or when it ends inside an entry: nothing is ever
// written outside the destination. A package may end where an entry would begin: the
// end markers it leaves out close their folders. A file that cannot be made or written is reported and
// skipped, and the answer is false. Unknown marker bytes are skipped.
bool unpack_folder(const FOLDER &destination, const FOLDER &package_folder, const FILE_NAME &name,
                   const FILE_TYPE &type);
