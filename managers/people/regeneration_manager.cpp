/*
 * Fills, empties, saves and loads what the regeneration process keeps: the census, the retirement
 * and regeneration lists and the season start days. A new game starts from empty data and then
 * counts the persons and lists the nations' start days; a saved game reads the same data back from
 * its file. The file has no field names, so save and load must go through the census rows and
 * lists in the same order. The counting and reading helpers add to what is already there, so the
 * data is dropped before either begins.
 */
#include "managers/people/regeneration_manager.h"

#include "database/clubs/nation.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "game/game.h"
#include "managers/people/regeneration_records.h"

#include <limits>
#include <memory>

namespace {

constexpr int16_t file_version = 1;
const char *const file_name = "regeneration_manager";

// The count goes first as 16 bits, because load_list relies on it to know how many records follow.
template <class RECORD, int32_t STEP>
bool save_list(FILE_STREAM &file, const DEL_STEP_ARRAY<RECORD *, int16_t, STEP> &list)
{
    if (!file.write_short(list.get_count()))
        return false;
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (!list.get(i)->pack(file))
            return false;
    return true;
}

// A negative count is a damaged file, refused like one that ends early; the records read
// before a failure stay in the list.
template <class RECORD, int32_t STEP>
bool load_list(FILE_STREAM &file, DEL_STEP_ARRAY<RECORD *, int16_t, STEP> &list)
{
    int16_t count = 0;
    if (!file.read_short(count) || count < 0)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        // The record belongs to the unique_ptr until it has been read whole, so a failed unpack
        // frees it; release then hands it to the list, which owns it from there.
        auto record = std::make_unique<RECORD>();
        if (!record->unpack(file))
            return false;
        list.add(record.release());
    }
    return true;
}

// Each value 32-bit or 16-bit, as the list holds it.
bool write_value(FILE_STREAM &file, int32_t value)
{
    return file.write_long(value);
}

// The overload is chosen from the list's element type, so changing that type also changes the
// width of the values in the file: four bytes for an int32_t, two for an int16_t.
bool write_value(FILE_STREAM &file, int16_t value)
{
    return file.write_short(value);
}

bool read_value(FILE_STREAM &file, int32_t &value)
{
    return file.read_long(value);
}

bool read_value(FILE_STREAM &file, int16_t &value)
{
    return file.read_short(value);
}

template <class VALUE, int32_t STEP>
bool save_values(FILE_STREAM &file, const STEP_ARRAY<VALUE, int16_t, STEP> &list)
{
    if (!file.write_short(list.get_count()))
        return false;
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (!write_value(file, list.get(i)))
            return false;
    return true;
}

// Appends to the list without emptying it, and values read before a failure stay in it.
template <class VALUE, int32_t STEP>
bool load_values(FILE_STREAM &file, STEP_ARRAY<VALUE, int16_t, STEP> &list)
{
    int16_t count = 0;
    if (!file.read_short(count) || count < 0)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        VALUE value = 0;
        if (!read_value(file, value))
            return false;
        list.add(value);
    }
    return true;
}

// The order of these fields is the file layout, and load_census_row must match it. The means are
// stored as they are, not worked out again on loading.
bool save_census_row(FILE_STREAM &file, const PERSON_CENSUS_ROW &row)
{
    return file.write_long(row.persons) && file.write_long(row.not_retired) && file.write_long(row.age_sum) &&
           file.write_long(row.age_sum_not_retired) && file.write_float(row.mean_age) &&
           file.write_float(row.mean_age_not_retired) && file.write_long(row.spare_6) &&
           file.write_long(row.spare_7);
}

bool load_census_row(FILE_STREAM &file, PERSON_CENSUS_ROW &row)
{
    return file.read_long(row.persons) && file.read_long(row.not_retired) && file.read_long(row.age_sum) &&
           file.read_long(row.age_sum_not_retired) && file.read_float(row.mean_age) &&
           file.read_float(row.mean_age_not_retired) && file.read_long(row.spare_6) &&
           file.read_long(row.spare_7);
}

// The mean of an empty group is 0/0: one fixed not-a-number, so that a census saves the
// same bytes on every run.
float mean(int32_t sum, int32_t count)
{
    // Both are converted before dividing to keep the fraction: a sum of 51 over 2 persons gives
    // 25.5, where whole numbers would give 25.
    return count == 0 ? std::numeric_limits<float>::quiet_NaN() : float(sum) / float(count);
}

// A retired person enters the first pair of totals but not the second. With one active person of
// 30 and one retired of 50, persons is 2 and age_sum 80, while not_retired is 1 and its sum 30,
// giving means of 40 and 30.
void count_person(PERSON_CENSUS_ROW &row, const PERSON &person, int32_t age)
{
    ++row.persons;
    row.age_sum += age;
    if (!person.is_retired()) {
        ++row.not_retired;
        row.age_sum_not_retired += age;
    }
}

// The one row of the board, the managers or the backroom staff his job puts him in, or -1.
int32_t job_row(uint8_t job)
{
    // The first matching test wins, so a job is never counted in two of these rows.
    if (job_is_chairman(job) || job_is_director(job))
        return REGENERATION_MANAGER::census_board;
    if (job_is_manager(job))
        return REGENERATION_MANAGER::census_managers;
    if (job_is_coach(job) || job_is_scout(job) || job_is_physio(job) || job_is_assistant_manager(job))
        return REGENERATION_MANAGER::census_backroom;
    return -1;
}

} // namespace

// The generator starts from a fixed pair, not the clock: every call that draws seeds it
// from the game first.
REGENERATION_MANAGER::REGENERATION_MANAGER()
    : PROCESS(process_ids::regeneration_manager), random(RANDOM_SEED())
{
}

REGENERATION_MANAGER::~REGENERATION_MANAGER()
{
    drop_game_data();
}

// The -1 means that no season start has been chosen yet, which list_season_start_days tests for.
// The enabled setting is left alone.
void REGENERATION_MANAGER::drop_game_data()
{
    next_season_start = -1;
    retirements.clear(true, true);
    second_retirements.clear(true, true);
    regenerations.clear(true, true);
    reconsiderations.clear(true, true);
    second_reconsiderations.clear(true, true);
    first_values.clear(true, true);
    second_values.clear(true, true);
    season_start_days.clear(true, true);
    for (PERSON_CENSUS_ROW &row : census)
        row = PERSON_CENSUS_ROW();
}

void REGENERATION_MANAGER::setup()
{
    drop_game_data();
}

void REGENERATION_MANAGER::clear()
{
    drop_game_data();
}

// Without a game the generator keeps its present state; without a database the seed is asked for
// with day 0.
void REGENERATION_MANAGER::seed_random()
{
    GAME *game = get_game();
    if (!game)
        return;
    const DATABASE *database = get_database();
    const uint32_t today = database ? QV_SHORT_DATE(database->get_current_date()).get_value() : 0;
    random.set_seed(game->take_process_seed(today, process_ids::regeneration_manager));
}

void REGENERATION_MANAGER::setup_new_game(uint8_t enabled_value)
{
    enabled = enabled_value;
    // Done before the enabled test, so that a disabled process keeps nothing from an earlier game.
    drop_game_data();
    if (!enabled)
        return;
    take_census();
    list_season_start_days();
}

// The groups overlap: a person counts under everyone and may also count as a player, a non-player
// and in a job row, so the rows do not add up to the total. Rows must be zero on entry.
void REGENERATION_MANAGER::take_census()
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    const int32_t count = persons ? persons->get_count() : 0;
    for (int32_t i = 0; i < count; ++i) {
        const auto *person = dynamic_cast<const PERSON *>(persons->get_record(i));
        if (!person)
            continue;
        const int32_t age = person->get_age(nullptr);
        if (person->is_player())
            count_person(census[census_players], *person, age);
        if (person->is_non_player())
            count_person(census[census_non_players], *person, age);
        count_person(census[census_everyone], *person, age);
        const int32_t row = job_row(person->get_club_job());
        if (row >= 0)
            count_person(census[row], *person, age);
    }
    // Worked out after the loop, once the sums are complete. With no person table every count is 0
    // and all the means become not-a-number.
    for (PERSON_CENSUS_ROW &row : census) {
        row.mean_age = mean(row.age_sum, row.persons);
        row.mean_age_not_retired = mean(row.age_sum_not_retired, row.not_retired);
    }
}

void REGENERATION_MANAGER::list_season_start_days()
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    const int32_t count = nations ? nations->get_count() : 0;
    // While a new game is made, the clock runs to its chosen start date.
    const int16_t target_day = database ? database->get_game_start_date().get_day_of_year() : 0;
    for (int32_t i = 0; i < count; ++i) {
        const auto *nation = dynamic_cast<const NATION *>(nations->get_record(i));
        if (!nation || !nation->is_modelled())
            continue;
        const int16_t day = nation->get_season_start_day();
        const int16_t index = season_start_days.add(day);
        // The first nation met in table order whose day is not before the game's start day sets
        // the index, and later ones leave it. With a start on day 180 and nations at 60 and then
        // 210, the index add returned for 210 is kept.
        if (next_season_start == -1 && day >= target_day)
            next_season_start = index;
    }
    // Every start day has already passed this year, so the first entry is taken. An empty list
    // also ends with 0, so 0 does not prove that there is an entry.
    if (next_season_start == -1)
        next_season_start = 0;
}

bool REGENERATION_MANAGER::save(const FOLDER &folder) const
{
    FILE_STREAM file;
    // A game saved without this file would fail to load: the save fails instead.
    if (!file.open(folder, FILE_NAME(file_name), FILE_TYPE(".dat"), FILE_STREAM::write_binary, file_version,
                   0)) {
        report_error(true, "REGENERATION_MANAGER::save() - Could not save data to file.", 0);
        return false;
    }
    // Once this is false, the && chains skip every later write, so nothing is written after a
    // failure.
    bool written = true;
    for (const PERSON_CENSUS_ROW &row : census)
        written = written && save_census_row(file, row);
    written = written && save_list(file, reconsiderations) && save_list(file, second_reconsiderations) &&
              save_list(file, retirements) && save_list(file, second_retirements) &&
              save_list(file, regenerations) && save_values(file, first_values) &&
              save_values(file, second_values) && file.write_short(next_season_start) &&
              save_values(file, season_start_days);
    if (!written) {
        file.close();
        return false;
    }
    // The result of closing counts as well: a save whose close fails is reported as failed.
    return file.close();
}

bool REGENERATION_MANAGER::load(const FOLDER &folder)
{
    // The loaders append, so loading over existing data would otherwise leave the old entries in
    // front of the saved ones.
    drop_game_data();
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(file_name), FILE_TYPE(".dat"), FILE_STREAM::read_binary, file_version,
                   0)) {
        report_error(true, "REGENERATION_MANAGER::load() - Could not load saved data.", 0);
        return false;
    }
    bool read = true;
    for (PERSON_CENSUS_ROW &row : census)
        read = read && load_census_row(file, row);
    // Must follow the order in save, which differs from the order of the members: the
    // reconsiderations come before the retirements.
    read = read && load_list(file, reconsiderations) && load_list(file, second_reconsiderations) &&
           load_list(file, retirements) && load_list(file, second_retirements) &&
           load_list(file, regenerations) && load_values(file, first_values) &&
           load_values(file, second_values) && file.read_short(next_season_start) &&
           load_values(file, season_start_days);
    // Closed before the result is looked at, so both outcomes leave the file closed.
    file.close();
    if (!read)
        return false;
    const GAME *game = get_game();
    // The setting is not in this file; it comes from the game, and stays as it was without one or
    // after a failed read.
    enabled = game ? game->get_enable_regeneration() : enabled;
    return true;
}

// The cast gives null both when no process is found and when the one found is of another type.
REGENERATION_MANAGER *get_regeneration_manager()
{
    return dynamic_cast<REGENERATION_MANAGER *>(
        PROCESS_TABLE::find_process(process_ids::regeneration_manager));
}
