// A fresh folder of the test's own under the system's temporary folder, removed again
// with everything in it (links removed as links) when the object goes.
#pragma once

#include <filesystem>
#include <stdlib.h>
#include <string>
#include <system_error>

class TEMP_FOLDER
{
public:
    TEMP_FOLDER()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "bw4_test_XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path = pattern;
    }
    ~TEMP_FOLDER()
    {
        std::error_code ignored;
        if (!path.empty())
            std::filesystem::remove_all(path, ignored);
    }
    TEMP_FOLDER(const TEMP_FOLDER &) = delete;
    TEMP_FOLDER &operator=(const TEMP_FOLDER &) = delete;

    std::filesystem::path path;
};
