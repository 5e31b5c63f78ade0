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
class RAW_STRING;

// False, with a report, when any file or folder of the tree could not be listed or read,
// or is a link, or when the package could not be written; the package is made whole in
// memory and written beside the file it replaces, so a failure leaves that file as it was.
// With checked, the package ends with its check (see folder_package.cpp): every reader
// unpacks it as one more file, and unpack_folder refuses a package that does not match
// it. A failure's reason, in the user's words, goes to failure when one is given.
bool pack_folder(const FOLDER &source, const FOLDER &package_folder, const FILE_NAME &name, const FILE_TYPE &type,
                 uint8_t revision, bool checked = false, RAW_STRING *failure = nullptr);
// Recreates the tree inside the destination, which must exist. A package is refused,
// with a report, when it does not match its check (naming the first part that does not),
// or names an entry that is not one plain name (separators, ".", "..", empty), a link,
// an end marker above the destination, data after its end, or a length beyond what the
// package holds, or when it ends inside an entry: nothing is ever written outside the
// destination, and nothing at all from a package whose check fails. A package may end
// where an entry would begin: the end markers it leaves out close their folders. A file
// that cannot be made is reported and skipped, and the answer is false; one that cannot
// be written (a full disk) is reported and ends the unpack. Unknown marker bytes are
// skipped. A failure's reason, in the user's words, goes to failure when one is given.
bool unpack_folder(const FOLDER &destination, const FOLDER &package_folder, const FILE_NAME &name,
                   const FILE_TYPE &type, RAW_STRING *failure = nullptr);
