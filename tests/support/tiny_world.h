// A generated world for a test: a fresh temporary folder with "a/b/bin" as the program's
// folder (BW4_PROGRAM_FOLDER points there while the object lives) and the world builder's
// files written into "database/data", the database folder the game finds from there; the
// files come from the test program's cache of worlds when an earlier test built the same.
// Everything goes with the object. TINY_WORLD writes the tiny preset.
#pragma once

#include "scoped_variable.h"
#include "temp_folder.h"
#include "world_cache.h"

#include "foundation/folder.h"
#include "tools/world_builder/world_builder.h"

#include <cstdint>
#include <filesystem>
#include <optional>

class GENERATED_WORLD
{
public:
    explicit GENERATED_WORLD(const WORLD_BUILDER::OPTIONS &options)
    {
        if (folder.path.empty())
            return;
        root = folder.path;
        program = root / "a" / "b" / "bin";
        data = root / "database" / "data";
        std::filesystem::create_directories(program);
        std::filesystem::create_directories(data);
        program_variable.emplace("BW4_PROGRAM_FOLDER", program.string());
        written = place_generated_world(options, root);
    }
    ~GENERATED_WORLD() { FOLDER::remove_run_folder(); }
    GENERATED_WORLD(const GENERATED_WORLD &) = delete;
    GENERATED_WORLD &operator=(const GENERATED_WORLD &) = delete;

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

class TINY_WORLD : public GENERATED_WORLD
{
public:
    explicit TINY_WORLD(uint32_t seed = 1, int32_t size = 1) : GENERATED_WORLD(tiny_options(seed, size)) {}

    static WORLD_BUILDER::OPTIONS tiny_options(uint32_t seed, int32_t size)
    {
        WORLD_BUILDER::OPTIONS options;
        options.preset = WORLD_BUILDER::PRESET::tiny;
        options.seed = seed;
        options.size = size;
        return options;
    }
};
