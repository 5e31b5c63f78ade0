// Configuration files: small text files (type ".cfg") of key and value lines in the
// data folder, read one value at a time and rewritten one value at a time.
//
// Each entry is a key line followed by a value line. Blanks and line ends before a
// line carry no meaning, so neither a key nor a value begins with a blank or is empty;
// a line ends at CR, LF, CR LF or the end of the file. Keys match exactly and the first
// entry of a key gives its value. Text is read as 8-bit or UTF-16 (by its byte-order
// mark) and written as 8-bit, each entry as the key, LF, a tab, the value and LF.
#pragma once

#include "foundation/file_name.h"
#include "foundation/folder.h"

#include <cstdint>

class FILE_STREAM;
class RAW_STRING;

class CONFIG_FILE
{
public:
    // The data folder (standard kind 6); its sub-folder "config" is made when missing,
    // though the files themselves live in the data folder.
    explicit CONFIG_FILE(const FILE_NAME &name);

    // True when an entry of the key exists; the value is then stored.
    bool get_value(const RAW_STRING &key, RAW_STRING &value) const;
    // The value as a number: "0x" and hexadecimal digits, decimal digits with an
    // optional "-", else a four-character code.
    bool get_number(const RAW_STRING &key, int32_t &number) const;
    // Rewrites the file with every entry of the key given the value, or with the entry
    // added at the end. The new file is written beside the old one (".tmp") and then
    // takes its place, so a failure at any point leaves the old file as it was. False,
    // with a report, for a key or value that would not read back (empty, beginning with
    // a blank, or holding a line end).
    bool set_value(const RAW_STRING &key, const RAW_STRING &value);

    // Writes the file afresh with the entries in their order, by way of a new file as
    // set_value does; an entry whose value would not read back (an empty one) is left out.
    // With owner_only nobody but the file's owner can read it, from before its first byte.
    bool replace_entries(const RAW_STRING *keys, const RAW_STRING *values, int32_t count, bool owner_only);

    static void write_entry(FILE_STREAM &stream, const RAW_STRING &key, const RAW_STRING &value);

private:
    FOLDER folder;
    FILE_NAME name;
};
