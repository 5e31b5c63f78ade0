// A generated tiny world for a test: a fresh temporary folder with "a/b/bin" as the
// program's folder (BW4_PROGRAM_FOLDER points there while the object lives) and the
// world builder's tiny preset written into "database/data", the database folder the
// game finds from there. Everything goes with the object.
#pragma once

#include "scoped_variable.h"
#include "temp_folder.h"

#include "foundation/folder.h"
#include "tools/world_builder/world_builder.h"

#include <cstdint>
#include <filesystem>
#include <optional>

class TINY_WORLD
{
public:
    explicit TINY_WORLD(uint32_t seed = 1, int32_t size = 1)
    {
        if (folder.path.empty())
            return;
        root = folder.path;
        program = root / "a" / "b" / "bin";
        data = root / "database" / "data";
        std::filesystem::create_directories(program);
        std::filesystem::create_directories(data);
        program_variable.emplace("BW4_PROGRAM_FOLDER", program.string());
        WORLD_BUILDER::OPTIONS options;
        options.preset = WORLD_BUILDER::PRESET::tiny;
        options.seed = seed;
        options.size = size;
        written = WORLD_BUILDER(options).build_and_write(FOLDER(FOLDER::database_folder));
    }
    ~TINY_WORLD() { FOLDER::remove_run_folder(); }
    TINY_WORLD(const TINY_WORLD &) = delete;
    TINY_WORLD &operator=(const TINY_WORLD &) = delete;

    // The database folder holding the world's files.
    FOLDER get_folder() const { return FOLDER(FOLDER::database_folder); }

    bool written = false;
    std::filesystem::path root;
    std::filesystem::path program;
    std::filesystem::path data;

private:
    TEMP_FOLDER folder;
    std::optional<SCOPED_VARIABLE> program_variable;
};
