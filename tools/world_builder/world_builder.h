// The world builder: a whole fictional football world made from a preset, a size and a
// seed, filled into a database through the record classes and written as the world
// files, the people file and the language file the game reads.
#pragma once

#include <cstdint>

class DATABASE;
class FOLDER;
class WORLD_BUILD_STATE;

class WORLD_BUILDER
{
public:
    enum class PRESET : uint8_t
    {
        // Three nations and a dozen clubs with the records the tests need.
        tiny,
        // Every association with its leagues and pools and every nation the
        // competitions assume.
        world,
    };

    struct OPTIONS
    {
        PRESET preset = PRESET::tiny;
        uint32_t seed = 1;
        // 0 to 2: scales what no rule fixes (pool clubs above their minimums, persons of
        // nations without an association).
        int32_t size = 1;
    };

    explicit WORLD_BUILDER(const OPTIONS &options) : options(options) {}

    // Fills the database, whose tables must be empty; every table ends in ascending
    // unique-id order. False, with a report, when a record cannot be filed.
    bool build(DATABASE &database) const;
    // Writes the files of a built world into the folder at the current version.
    bool write(DATABASE &database, const FOLDER &folder) const;
    // Both, into a database of its own.
    bool build_and_write(const FOLDER &folder) const;

    const OPTIONS &get_options() const { return options; }

private:
    OPTIONS options;
};
