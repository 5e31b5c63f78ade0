// The files of the competition-side managers in a saved game, while each holds nothing
// beyond its header.
#pragma once

#include <cstdint>

class FOLDER;

// False, with the warning, when the file cannot be made or written.
bool save_header_file(const FOLDER &folder, const char *name, const char *type, int16_t version,
                      const char *warning);
// Version 0 takes any version. False, with the warning, when the file cannot be opened as
// that type and version.
bool load_header_file(const FOLDER &folder, const char *name, const char *type, int16_t version,
                      const char *warning);
