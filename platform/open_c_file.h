// Opening a C stream for a file named by a folder, a file name and a file type.
#pragma once

#include <cstdio>

class FOLDER;
class FILE_NAME;
class FILE_TYPE;

// The folder's path, "/", the name and the type (names matched without regard to case),
// opened with fopen in the given mode ("rb", "wb"...); null when it cannot be opened.
std::FILE *open_c_file(const FOLDER &folder, const FILE_NAME &name, const FILE_TYPE &type, const char *mode);
