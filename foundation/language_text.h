// Language text files (".ltf"): the translations of every English text the program
// shows, and the gender information that the grammar of names uses. Loading a file
// fills the language dictionary, through which RAW_STRING::translate looks keys up.
//
// A file is read line by line (8-bit, or UTF-16 with a byte-order mark); each line is
// recognised by its beginning, without regard to case:
//   # comment
//   LANGNAME: the language's own name (read only by get_language_name)
//   GENDERS: n              BASESTRINGS: n
//   GENDERINFO: gender, (unused), "key", "first text", "second text"
//   KEY: the English key
//   STR-n: one translation of the current key; the key's texts go by line order
// The character right after a keyword's colon is never read.
#pragma once

#include <cstdint>

class FOLDER;
class FILE_NAME;
class RAW_STRING;

// Loads "<name>.ltf" from the folder, replacing the loaded language whole. False,
// with no language loaded, when the file cannot be opened.
bool load_language_file(const FOLDER &folder, const FILE_NAME &name);
// The file's "LANGNAME:" text; the file name's text when there is none.
RAW_STRING get_language_name(const FOLDER &folder, const FILE_NAME &name);
// Forgets the loaded language (strings holding its texts keep copies); every key then
// translates to itself. The gender counts keep their values.
void free_language_table();
// The loaded file's name; empty when none is loaded.
RAW_STRING get_language_file_name();
// Both outputs become empty; then, for a gender of the table, the first entry of that
// gender whose key equals the key gives its first and second texts.
void get_gender_texts(int32_t gender, const RAW_STRING &key, RAW_STRING &first, RAW_STRING &second);
// As at start: no language loaded and both gender counts 0 (for tests between cases).
void reset_language_table();
