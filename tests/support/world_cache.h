// Generated worlds shared by the test processes of one test program. CTest runs every test
// in a process of its own, and building the "world" preset costs seconds even in the
// release build: the first process that asks for a world builds it into a cache folder,
// later ones copy its files. The cache is kept under BW4_TEST_WORLD_CACHE (the test build
// sets it for every test) in a folder of the running program's own, named by the program
// file's time, so that a program built again never reads the worlds of its old code.
// Without the variable every world is built where it is asked for.
#pragma once

#include "tools/world_builder/world_builder.h"

#include <filesystem>

// Writes the world's files where the world builder writes them for the running program:
// its database folder and the training schedules beside the program, both inside the root
// folder, which holds nothing else yet. From the cache when it holds the world; false when
// the world could not be built or copied.
bool place_generated_world(const WORLD_BUILDER::OPTIONS &options, const std::filesystem::path &root_folder);
