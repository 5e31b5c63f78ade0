// The layout of every kind of world database file, written down once: what follows the
// header, which table blocks come in which order, from which version each is there, and
// which versions a file may have. Every loader and writer of these files runs from here.
#pragma once

#include <cstdint>

namespace database_versions {
// Written into every saved game.
constexpr int16_t current = 108;
// A contract's start date and the finance periods' sponsorship are kept from this version
// on; a save of an earlier version lost them.
constexpr int16_t sponsorship_kept = 105;
// A player's central-defender flag is kept from this version on; an earlier save lost it,
// and the loaded game picked and played its defenders differently from the unbroken one.
constexpr int16_t central_defender_kept = 106;
// A contract's runs of matches played and missed are kept from this version on; an
// earlier save lost them, and the loaded game rated and picked its players differently
// from the unbroken one.
constexpr int16_t match_runs_kept = 108;
// The first versions whose files hold these blocks.
constexpr int16_t media_sources = 37;
constexpr int16_t starting_tables = 73;
constexpr int16_t player_types = 83;
// A world file of this version is read as one of the version after the arrow.
constexpr int16_t world_read_from = 96;
constexpr int16_t world_read_as = 94;
} // namespace database_versions

// The files a plan describes; the people file and the language file have layouts of their
// own below.
enum class DATABASE_FILE_KIND : uint8_t
{
    // "server_db": the host's (and single play's) full world.
    world_host,
    // "client_db": a network client's reduced world.
    world_client,
    // "game_db": the database part of a saved game.
    saved_game,
};

struct DATABASE_FILE_BLOCK
{
    // The block of the persons' language links, which has no record type codes.
    static constexpr int32_t person_language_links = -1;

    // The loader's progress step the block belongs to; step 1 is the values after the header.
    uint8_t step;
    // A table id, or person_language_links.
    int32_t table_id;
    // The file holds the block from this version on.
    int16_t first_version;

    bool is_in_version(int16_t version) const { return version >= first_version; }
};

class DATABASE_FILE_PLAN
{
public:
    static const DATABASE_FILE_PLAN &get(DATABASE_FILE_KIND kind);

    // Every block the kind can hold, in file order, whatever a file's version.
    int32_t get_block_count() const { return block_count; }
    const DATABASE_FILE_BLOCK &get_block(int32_t position) const { return blocks[position]; }
    uint8_t get_last_step() const;
    // After the current language's 32-bit index: the current date, the start date and the
    // game started flag. A client's world holds only the language.
    bool holds_dates() const { return dates; }

    // The version a file's header gives, as the database keeps it while the file is read
    // (a world of 96 is read as 94); false, after a report, for a version newer than this
    // program knows.
    static bool take_version(DATABASE_FILE_KIND kind, int16_t header_version, int16_t &version);
    // A people file goes with the world read before it: its version is 96 or the world's.
    static bool accepts_people_version(int16_t header_version, int16_t database_version);

    DATABASE_FILE_PLAN(const DATABASE_FILE_BLOCK *blocks, int32_t block_count, bool dates)
        : blocks(blocks), block_count(block_count), dates(dates)
    {
    }

private:
    const DATABASE_FILE_BLOCK *blocks;
    int32_t block_count;
    bool dates;
};

// "people_db", after the header: the person count and the slot counts of the person data,
// playing data and non-playing data tables (each 32-bit); per person its slot (32-bit),
// type code (8-bit) and record; then one block of each data table in the order below,
// read selectively; then the history count (32-bit) and per history a code byte, read and
// not used, and the history record.
namespace people_file {
constexpr int32_t header_counts = 4;
// The table ids of the three data blocks, in file order.
extern const int32_t data_blocks[3];
} // namespace people_file

// "lang_db", else "language_database", after the header: the entry count (8-bit signed, 0
// or less none), per entry a language's unique id and the stream position after the header
// where its texts begin (both 32-bit), then the texts of each language at its position.
// The version is not looked at.
namespace language_file {
constexpr int32_t entry_bytes = 8;
} // namespace language_file
