/*
 * Fixes which record blocks each kind of database file holds and in what order, and which header
 * versions a load accepts. Each block pairs a load step with a table and the version it belongs
 * to. The plans built from these lists are constant, and code elsewhere gets them through the plan
 * lookup. The version checks stand apart from the plans: one turns a file header's number into the
 * version to load with, the other matches a people file to the database.
 */
#include "database/database_file_format.h"

#include "database/database_table.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"

namespace {

using namespace table_ids;
using BLOCK = DATABASE_FILE_BLOCK;
// The lowest value an int16_t can hold, so no file version lies below it.
constexpr int16_t always = INT16_MIN;
constexpr int16_t media = database_versions::media_sources;
constexpr int16_t starting = database_versions::starting_tables;
constexpr int16_t types = database_versions::player_types;

// Steps must never fall from one entry to the next: the last step is taken from the final entry,
// and the client's plan is simply the front part of this list. It is constexpr so that the
// static_assert below can read it.
constexpr BLOCK world_host_blocks[] = {
    {2, awards, always},
    {2, cities, always},
    {3, clubs, always},
    {4, competitions, always},
    {4, continents, always},
    {4, injuries, always},
    {4, media_sources, media},
    {4, languages, always},
    {5, nations, always},
    {5, first_names, always},
    {5, second_names, always},
    {5, common_names, always},
    {5, regions, always},
    {6, sponsors, always},
    {6, stadiums, always},
    {6, stadium_changes, always},
    {6, stage_names, always},
    {6, teams, always},
    {6, weather, always},
    {6, player_types, types},
    {7, person_award_histories, always},
    {7, competition_histories, always},
    {7, starting_loans, starting},
    {7, starting_injuries, starting},
    {7, starting_confidence, starting},
    {7, starting_future_transfers, starting},
    {7, starting_club_debts, starting},
    {8, BLOCK::person_language_links, always},
};


// No person award histories and no playing histories: a saved game keeps them elsewhere.
const BLOCK saved_game_blocks[] = {
    {2, awards, always},
    {2, cities, always},
    {3, clubs, always},
    {4, competitions, always},
    {4, continents, always},
    {4, injuries, always},
    {4, media_sources, media},
    {4, languages, always},
    {5, nations, always},
    {5, first_names, always},
    {5, second_names, always},
    {5, common_names, always},
    {5, regions, always},
    {6, sponsors, always},
    {6, stadiums, always},
    {6, stadium_changes, always},
    {6, stage_names, always},
    {6, teams, always},
    {6, weather, always},
    {6, player_types, types},
    {7, persons, always},
    {7, person_data, always},
    {7, playing_data, always},
    {7, non_playing_data, always},
    {7, competition_histories, always},
    {8, starting_loans, starting},
    {8, starting_injuries, starting},
    {8, starting_confidence, starting},
    {8, starting_future_transfers, starting},
    {8, starting_club_debts, starting},
    {9, BLOCK::person_language_links, always},
};

// Takes the length from the array's type, so a list can grow without a count to update; a plain
// pointer does not compile.
template <int32_t N> constexpr int32_t count_of(const BLOCK (&)[N])
{
    return N;
}

const DATABASE_FILE_PLAN world_host_plan(world_host_blocks, count_of(world_host_blocks), true);
// A client's world ends with the world's own tables: the host plan up to step 6.
constexpr int32_t world_client_block_count = 20;
// Entry 19 must be the last of step 6 and entry 20 the first of step 7. With one more block in
// step 6, entry 20 would have step 6 and the build would stop until the count is raised to 21.
static_assert(world_host_blocks[world_client_block_count - 1].step == 6 &&
              world_host_blocks[world_client_block_count].step == 7);
const DATABASE_FILE_PLAN world_client_plan(world_host_blocks, world_client_block_count, false);
const DATABASE_FILE_PLAN saved_game_plan(saved_game_blocks, count_of(saved_game_blocks), true);

} // namespace

const int32_t people_file::data_blocks[3] = {table_ids::person_data, table_ids::playing_data,
                                             table_ids::non_playing_data};

// Any kind other than the two named gets the host's plan. The reference stays good for the whole
// run.
const DATABASE_FILE_PLAN &DATABASE_FILE_PLAN::get(DATABASE_FILE_KIND kind)
{
    switch (kind) {
    case DATABASE_FILE_KIND::world_client:
        return world_client_plan;
    case DATABASE_FILE_KIND::saved_game:
        return saved_game_plan;
    default:
        return world_host_plan;
    }
}

// Gives 8 for the host's world, 6 for the client's and 9 for a saved game; a plan without blocks
// answers 1.
uint8_t DATABASE_FILE_PLAN::get_last_step() const
{
    return block_count > 0 ? blocks[block_count - 1].step : 1;
}

// On refusal the out argument keeps its old value. Older versions pass, with no lower limit here.
bool DATABASE_FILE_PLAN::take_version(DATABASE_FILE_KIND kind, int16_t header_version, int16_t &version)
{
    if (header_version > database_versions::current) {
        RAW_STRING text;
        text.format(
            "DATABASE_FILE_PLAN::take_version() - The database file has version %d; this program reads "
            "versions up to %d.",
            header_version, database_versions::current);
        report_error_string(true, text, 0);
        return false;
    }
    // Only world files have this one number replaced; a saved game with the same number keeps it.
    version = kind != DATABASE_FILE_KIND::saved_game && header_version == database_versions::world_read_from
                  ? database_versions::world_read_as
                  : header_version;
    return true;
}

// Stricter than take_version: an older number is refused too unless it is world_read_from. That
// one needs its own test, since the database's version may already have become world_read_as.
bool DATABASE_FILE_PLAN::accepts_people_version(int16_t header_version, int16_t database_version)
{
    return header_version == database_versions::world_read_from || header_version == database_version;
}
