/*
 * Reads, links, saves and names the small reference records of the game world: places, weather,
 * stadium moves, starting debts, awards, sponsors, media and languages. A load() takes its fields
 * in file order, fills in values for layouts too old to hold them, and ends in load_and_file(),
 * which is given the record's table. References come out of the stream as table indices, so
 * resolve() has to run once the tables they point into are filled, and before code follows the
 * links. save() writes the newest layout without version checks, so its field order must stay in
 * step with load(). Language entries are a separate stream that finds existing records by unique
 * id and replaces their texts.
 */
#include "database/clubs/reference_records.h"

#include "database/clubs/colour_triple.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_file_format.h"
#include "database/database_table.h"
#include "database/stored_reference_stream.h"
#include "competitions/comp.h"
#include "database/persons/person.h"
#include "foundation/data_stream.h"
#include "foundation/error_reporter.h"
#include "news/news_item.h"

#include <cmath>
#include <cstring>

namespace {

// The database versions at which the place records' layouts grew.
constexpr int16_t local_city_name_version = 60;
// From this version a stadium's host part ends with the reference capacity, length, width and
// three ground settings; STADIUM::load() makes them up for older files.
constexpr int16_t stadium_figures_version = 60;
// Versions 78 to 91 hold the continent flag but may carry values above 1, which load() turns into
// 0; from 92 the byte is taken as it stands.
constexpr int16_t continent_flag_version = 78;
constexpr int16_t continent_flag_checked_version = 92;
// The versions at which the award layout grew, and the one that dropped its spare byte.
constexpr int16_t award_figures_version = 60;
// Files from 60 up to 79 have one more byte after the award figures. It must still be read, or the
// competition index behind it would be read one byte early.
constexpr int16_t award_spare_byte_dropped_version = 80;
// Lower than award_figures_version, so the two checks are independent: a version 50 file has a
// competition index but no award figures.
constexpr int16_t award_comp_version = 45;
// Compared with AWARD::kind in is_candidate(). Kinds other than this one and player_award_kind get
// no test there beyond a side with a continent.
constexpr uint8_t manager_award_kind = 3;
constexpr int16_t language_extras_version = 60;
constexpr uint8_t player_award_kind = 6;

// Clearing the lowest bit makes each even job code and the odd one after it count as one role, so
// 16, 17, 18 and 19 pass. For example 17 becomes 16 and passes, while 20 stays 20 and fails.
bool is_manager_job(uint8_t job)
{
    const uint8_t role = job & 0xFE;
    return role == 16 || role == 18;
}

// Gives the form in which AWARD::save() stores a link: the record's table index, or -1 for no
// record.
int32_t index_or_none(const DATABASE_RECORD *record)
{
    return record ? record->get_index() : -1;
}

// A language entry's list of texts: a count byte, then the texts; the list is emptied
// first.
bool read_text_list(DEL_STEP_ARRAY<RAW_STRING *, int8_t, 2> *list, DATA_STREAM &stream)
{
    // The count is unsigned in the stream, up to 255, while the list counts in int8_t and is
    // filled only to 127. A null list means the entry's record was not found.
    uint8_t count = 0;
    if (!stream.read_char(count))
        return false;
    if (list)
        list->clear(true, true);
    // Texts that find no place are still unpacked and then deleted, because the stream must end up
    // at the next entry. With a count of 130 and an empty list, 127 are kept and 3 dropped.
    for (int32_t i = 0; i < count; ++i) {
        auto *text = new RAW_STRING;
        if (!text->unpack(stream)) {
            // The text belongs to this function until the list takes it, so a failed unpack has to
            // free it here. Texts already added stay in the list.
            delete text;
            return false;
        }
        if (list && list->get_count() < INT8_MAX)
            list->add(text);
        else
            delete text;
    }
    return true;
}

// Answers null for a missing table, an unknown id or a record of another type, so callers need
// just one null check.
template <class T> T *record_of_id(DATABASE &database, int32_t table_id, int32_t unique_id)
{
    const DATABASE_TABLE *table = database.get_table(table_id);
    return table ? dynamic_cast<T *>(table->find_by_id(unique_id)) : nullptr;
}

// Finds the word anywhere in the format, not as a whole word, which makes the order of tests in
// the get_text() methods matter. A null format contains nothing.
bool contains(const char *format, const char *word)
{
    return format && std::strstr(format, word) != nullptr;
}

} // namespace

// The news loop is made with the continent and freed by its destructor, so the continent is its
// sole owner. This also holds for the temporary that read_language_entry() reads into.
CONTINENT::CONTINENT() : news(new NEWS_ITEM_LOOP_ARRAY) {}

CONTINENT::~CONTINENT()
{
    delete news;
}

#include <cstring>

// Reads the grammar codes and weight but not the names, which read_language_entry() fills. The
// table to file into is fixed here; the table_id argument is not used, and the other loads in
// these records do the same.
bool CONTINENT::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                     bool host)
{
    const int16_t version = database.get_layout_version();
    if (!stream.read_char(name_grammar_code) || !stream.read_char(federation_grammar_code) ||
        !stream.read_char(federation_short_grammar_code) || !stream.read_float(weight))
        return false;
    // Set before the version check so that a record loaded from a layout below 78 ends with 0 and
    // not with a value left from earlier.
    flag = 0;
    if (version >= continent_flag_version && !stream.read_char(flag))
        return false;
    // For example a 5 read from a version 80 file becomes 0, but a 5 from version 92 is kept.
    if (version < continent_flag_checked_version && flag > 1)
        flag = 0;
    // Every host load binds the rule groups anew.
    if (host)
        rule_group = nullptr;
    return load_and_file(stream, database, table_ids::continents, index, host);
}

// Writes the flag unconditionally, so the data can only be read back under a layout version of 78
// or more, and of 92 or more if a flag above 1 is to survive.
bool CONTINENT::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && stream.write_char(name_grammar_code) &&
           stream.write_char(federation_grammar_code) && stream.write_char(federation_short_grammar_code) &&
           stream.write_float(weight) && stream.write_char(flag) &&
           DATABASE_RECORD::save(stream, false, host);
}

// Copies the text the format asks for and returns the grammar code that belongs to it, or 0 for
// texts that have none. A null, empty or unknown format gives the full name.
uint8_t CONTINENT::get_text(RAW_STRING &output, const char *format) const
{
    // Tested first, so a format holding "long" gives the continent's name even if it also holds
    // "federation".
    if (!format || !format[0] || contains(format, "long")) {
        output = name;
        return name_grammar_code;
    }
    if (contains(format, "continentality")) {
        output = continentality;
        return 0;
    }
    if (contains(format, "3letter")) {
        output = three_letter;
        return 0;
    }
    // Has to come before the test for "federation", which is part of this word and would otherwise
    // catch it and give the full federation name.
    if (contains(format, "federation_short")) {
        output = federation_short;
        return federation_short_grammar_code;
    }
    if (contains(format, "federation")) {
        output = federation;
        return federation_grammar_code;
    }
    output = name;
    return name_grammar_code;
}

// One field has to satisfy the search by itself; words are not matched across two fields. The full
// federation name and the alternative names are not searched.
bool CONTINENT::matches_search_text(const RAW_STRING &text) const
{
    return name.contains_words(text, true) || three_letter.contains_words(text, true) ||
           continentality.contains_words(text, true) || federation_short.contains_words(text, true);
}

// Reads the fixed fields into a temporary, so a stream that ends early among them leaves the
// stored continent untouched. The lookup comes before the text list because the list is read
// straight into the record.
bool CONTINENT::read_language_entry(DATABASE &database, DATA_STREAM &stream)
{
    int32_t unique_id = 0;
    CONTINENT read;
    if (!stream.read_long(unique_id) || !read.name.unpack(stream) ||
        !stream.read_char(read.name_grammar_code) || !read.three_letter.unpack(stream) ||
        !read.continentality.unpack(stream) || !read.federation.unpack(stream) ||
        !stream.read_char(read.federation_grammar_code) || !read.federation_short.unpack(stream) ||
        !stream.read_char(read.federation_short_grammar_code))
        return false;
    CONTINENT *continent = record_of_id<CONTINENT>(database, table_ids::continents, unique_id);
    // Runs even when no continent has the id: the list is then read and dropped, which keeps the
    // following entry readable.
    if (!read_text_list(continent ? &continent->alternative_names : nullptr, stream))
        return false;
    if (continent) {
        continent->name = read.name;
        continent->name_grammar_code = read.name_grammar_code;
        continent->three_letter = read.three_letter;
        continent->continentality = read.continentality;
        continent->federation = read.federation;
        continent->federation_grammar_code = read.federation_grammar_code;
        continent->federation_short = read.federation_short;
        continent->federation_short_grammar_code = read.federation_short_grammar_code;
    }
    return true;
}

// Nation and weather are only stored indices after this; resolve() turns them into links.
bool CITY::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                bool host)
{
    const int16_t version = database.get_layout_version();
    if (!stream.read_char(name_grammar_code) || !stream.read_float(location_x) ||
        !stream.read_float(location_y) || !stream.read_char(extra_byte) || !read_reference(nation, stream) ||
        !read_reference(weather, stream))
        return false;
    // Layouts below 60 have no local name, code or figure, so these are cleared first and a
    // reloaded city keeps nothing of its former values.
    local_name = "";
    local_name_grammar_code = 0;
    figure = 0;
    if (version >= local_city_name_version &&
        (!local_name.unpack(stream) || !stream.read_char(local_name_grammar_code) ||
         !stream.read_short(figure)))
        return false;
    return load_and_file(stream, database, table_ids::cities, index, host);
}

// Both links are resolved whatever the host flag, since load() also reads both without looking at
// it.
bool CITY::resolve(bool whole, DATABASE &database, bool host)
{
    database.resolve_nation(nation);
    database.resolve_weather(weather);
    return true;
}

// The local name, its code and the figure are written without a version check, so the result needs
// a layout version of 60 or more to be read back.
bool CITY::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && stream.write_char(name_grammar_code) &&
           stream.write_float(location_x) && stream.write_float(location_y) &&
           stream.write_char(extra_byte) && write_reference(nation, stream) &&
           write_reference(weather, stream) && local_name.pack(stream) &&
           stream.write_char(local_name_grammar_code) && stream.write_short(figure) &&
           DATABASE_RECORD::save(stream, false, host);
}

uint8_t CITY::get_text(RAW_STRING &output, const char *format) const
{
    output = name;
    return name_grammar_code;
}

// Straight-line distance on the flat coordinates, scaled by about 44.44 and cut to a whole number.
// Cities 3 apart in x and 4 in y are 5 units apart, 222.2 after scaling, so the answer is 222.
int32_t CITY::get_distance(const CITY &other) const
{
    // Subtracting as double keeps precision that a float difference could lose.
    const double dx = std::fabs(double(location_x) - double(other.location_x));
    const double dy = std::fabs(double(location_y) - double(other.location_y));
    const double distance = std::sqrt(dx * dx + dy * dy) * 44.44444444444444;
    // Positions from a damaged file must not turn into an undefined conversion.
    if (!std::isfinite(distance))
        return 0;
    // Converting a double beyond the int32_t range is undefined in C++, so such distances stop at
    // INT32_MAX.
    if (distance >= double(INT32_MAX))
        return INT32_MAX;
    return static_cast<int32_t>(distance);
}

// Takes the language file's own version, not the database layout's, though both are compared with
// the same constant. The whole entry is read before the lookup, so an unknown id is skipped
// cleanly and counts as success.
bool CITY::read_language_entry(DATABASE &database, DATA_STREAM &stream, int16_t language_version)
{
    int32_t unique_id = 0;
    RAW_STRING read_name;
    uint8_t read_code = 0;
    RAW_STRING read_local_name;
    uint8_t read_local_code = 0;
    if (!stream.read_long(unique_id) || !read_name.unpack(stream) || !stream.read_char(read_code))
        return false;
    const bool has_local = language_version >= local_city_name_version;
    if (has_local && (!read_local_name.unpack(stream) || !stream.read_char(read_local_code)))
        return false;
    CITY *city = record_of_id<CITY>(database, table_ids::cities, unique_id);
    if (!city)
        return true;
    city->name = read_name;
    city->name_grammar_code = read_code;
    // A language file without local names leaves those the city already has, instead of blanking
    // them.
    if (has_local) {
        city->local_name = read_local_name;
        city->local_name_grammar_code = read_local_code;
    }
    return true;
}

CITY *find_city_by_id(const DATABASE &database, int32_t unique_id)
{
    const DATABASE_TABLE *table = database.get_table(table_ids::cities);
    return table ? dynamic_cast<CITY *>(table->find_by_id(unique_id)) : nullptr;
}

// The host part comes first in the stream and is there only with the host flag. The flag must
// match the one used in save(), or the common fields after it are read from the wrong place.
bool STADIUM::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                   bool host)
{
    if (host) {
        const int16_t version = database.get_layout_version();
        if (!stream.read_long(capacity) || !stream.read_long(second_capacity))
            return false;
        // Summed in 64 bits: two large figures from a file must not wrap below the floor.
        if (int64_t(capacity) + second_capacity < 750)
            capacity = 750;
        if (!stream.read_long(ground_value) || !stream.read_char(flags) || !read_reference(owner, stream) ||
            !stream.read_char(level))
            return false;
        if (version >= stadium_figures_version) {
            if (!stream.read_long(reference_capacity) || !stream.read_short(length) ||
                !stream.read_short(width) || !stream.read_char(ground_setting_1) ||
                !stream.read_char(ground_setting_2) || !stream.read_char(ground_setting_3))
                return false;
        } else {
            // Uses the capacity after the floor above, so an older file's reference capacity is
            // never below what the floor set.
            reference_capacity = capacity;
            length = 120;
            width = 70;
            ground_setting_1 = 1;
            ground_setting_2 = 2;
            ground_setting_3 = 0;
        }
    }
    if (!stream.read_char(name_grammar_code) || !read_reference(city, stream) ||
        !read_reference(related_stadium, stream))
        return false;
    return load_and_file(stream, database, table_ids::stadiums, index, host);
}

// The related stadium is read from both kinds of file but kept only with the host flag; otherwise
// it is cleared so that no unresolved index stays behind. The owner belongs to the host part and
// is left alone without it.
bool STADIUM::resolve(bool whole, DATABASE &database, bool host)
{
    database.resolve_city(city);
    if (host) {
        database.resolve_stadium(related_stadium);
        database.resolve_club(owner);
    } else {
        related_stadium.set(nullptr);
    }
    return true;
}

// Mirrors load(): type code, then the host part if asked for, then the common part. A field added
// here needs the same place in load() and a version check there.
bool STADIUM::save(DATA_STREAM &stream, bool whole, bool host) const
{
    if (!write_type_code(stream, whole, 0))
        return false;
    if (host &&
        (!stream.write_long(capacity) || !stream.write_long(second_capacity) ||
         !stream.write_long(ground_value) || !stream.write_char(flags) || !write_reference(owner, stream) ||
         !stream.write_char(level) || !stream.write_long(reference_capacity) || !stream.write_short(length) ||
         !stream.write_short(width) || !stream.write_char(ground_setting_1) ||
         !stream.write_char(ground_setting_2) || !stream.write_char(ground_setting_3)))
        return false;
    return stream.write_char(name_grammar_code) && write_reference(city, stream) &&
           write_reference(related_stadium, stream) && DATABASE_RECORD::save(stream, false, host);
}

uint8_t STADIUM::get_text(RAW_STRING &output, const char *format) const
{
    // The world's stand-in ground for fixtures whose venue is not known.
    if (get_unique_id() == 147030)
        output.translate("Unknown Stadium", 0);
    else
        output = name;
    return name_grammar_code;
}

// A negative table index is taken as the mark of a removed club. The link has to go while the club
// object still exists, since the test reads the index through it.
void STADIUM::drop_removed_owner()
{
    const CLUB *club = owner.get();
    if (club && club->get_index() < 0)
        owner.set(nullptr);
}

// A stadium stores no nation of its own: it has its city's. The answer is null when it has no
// city, and it depends on the links of both stadium and city being resolved.
NATION *STADIUM::get_nation() const
{
    const CITY *where = city.get();
    return where ? where->get_nation() : nullptr;
}

bool STADIUM::read_language_entry(DATABASE &database, DATA_STREAM &stream)
{
    int32_t unique_id = 0;
    RAW_STRING read_name;
    uint8_t read_code = 0;
    if (!stream.read_long(unique_id) || !read_name.unpack(stream) || !stream.read_char(read_code))
        return false;
    if (STADIUM *stadium = record_of_id<STADIUM>(database, table_ids::stadiums, unique_id)) {
        stadium->name = read_name;
        stadium->name_grammar_code = read_code;
    }
    return true;
}

// A null on either side is never the same ground, not even null against null. Different records
// match only when both ids lie in the same pair: 102622 and 102623 match, 102622 and 102618 do
// not.
bool STADIUM::is_same_ground(const STADIUM *a, const STADIUM *b)
{
    if (!a || !b)
        return false;
    if (a == b)
        return true;
    // Grounds that the world keeps as two records each.
    const auto in_pair = [](int32_t id, int32_t first, int32_t second) {
        return id == first || id == second;
    };
    const int32_t first = a->get_unique_id();
    const int32_t second = b->get_unique_id();
    return (in_pair(first, 102622, 102623) && in_pair(second, 102622, 102623)) ||
           (in_pair(first, 102618, 102642) && in_pair(second, 102618, 102642));
}

// All the fields of a stadium change belong to the host part; without the host flag the record is
// just filed with its common part. resolve() and save() follow the same split.
bool STADIUM_CHANGE::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id,
                          int32_t index, bool host)
{
    if (host && (!read_reference(team, stream) || !read_reference(old_stadium, stream) ||
                 !read_reference(new_stadium, stream) || !start_date.unpack(stream) ||
                 !end_date.unpack(stream) || !stream.read_long(new_capacity) ||
                 !stream.read_char(change_kind) || !read_reference(temporary_stadium, stream)))
        return false;
    return load_and_file(stream, database, table_ids::stadium_changes, index, host);
}

bool STADIUM_CHANGE::resolve(bool whole, DATABASE &database, bool host)
{
    if (host) {
        database.resolve_team(team);
        database.resolve_stadium(old_stadium);
        database.resolve_stadium(new_stadium);
        database.resolve_stadium(temporary_stadium);
    }
    return true;
}

bool STADIUM_CHANGE::save(DATA_STREAM &stream, bool whole, bool host) const
{
    if (!write_type_code(stream, whole, 0))
        return false;
    if (host && (!write_reference(team, stream) || !write_reference(old_stadium, stream) ||
                 !write_reference(new_stadium, stream) || !start_date.pack(stream) ||
                 !end_date.pack(stream) || !stream.write_long(new_capacity) ||
                 !stream.write_char(change_kind) || !write_reference(temporary_stadium, stream)))
        return false;
    return DATABASE_RECORD::save(stream, false, host);
}

// A region has no fields of its own in the world file. Its name and member names come from
// read_language_entry().
bool REGION::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                  bool host)
{
    return load_and_file(stream, database, table_ids::regions, index, host);
}

bool REGION::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && DATABASE_RECORD::save(stream, false, host);
}

uint8_t REGION::get_text(RAW_STRING &output, const char *format) const
{
    // The order is fixed by the regions' unique ids: id 1 is the first row and id 14 the last. A
    // new row belongs at the end, together with a higher bound in the test below. The first column
    // is the place, the second the adjective.
    static const char *const names[][2] = {
        {"Africa", "African"},
        {"Asia", "Asian"},
        {"Caribbean<COMMENT Region as in Europe>", "Caribbean<COMMENT Regionality as in European>"},
        {"Central America", "Central American"},
        {"Central Europe", "Central European"},
        {"Eastern Europe", "Eastern European"},
        {"Middle East", "Middle Eastern"},
        {"North Africa", "North African"},
        {"North America", "North American"},
        {"Oceania", "Oceanic"},
        {"Scandinavia", "Scandinavian"},
        {"South America", "South American"},
        {"South Europe", "South European"},
        {"UK & Ireland", "UK & Irish"},
    };
    // With id 11 the row is names[10], so the text is "Scandinavia", or "Scandinavian" if the
    // format holds "regionality". Any other id leaves the output as the caller passed it.
    const int32_t id = get_unique_id();
    if (id >= 1 && id <= 14)
        output.translate(names[id - 1][contains(format, "regionality") ? 1 : 0], 0);
    return 0;
}

bool REGION::read_language_entry(DATABASE &database, DATA_STREAM &stream)
{
    int32_t unique_id = 0;
    RAW_STRING read_name;
    if (!stream.read_long(unique_id) || !read_name.unpack(stream))
        return false;
    // The name waits in a local until the member list has been read, so a failed list leaves the
    // region's name unchanged. With an unknown id the list is read and dropped.
    REGION *region = record_of_id<REGION>(database, table_ids::regions, unique_id);
    if (!read_text_list(region ? &region->member_names : nullptr, stream))
        return false;
    if (region)
        region->name = read_name;
    return true;
}

// Orders two regions by the result of RAW_STRING's compare, for use as a sort callback. Neither
// pointer may be null.
int REGION::compare_regions_by_name(const REGION *a, const REGION *b)
{
    return a->name.compare(b->name);
}

// The name is part of the world file here, unlike the places' names. The periods follow in array
// order, with band arrays of fixed sizes 5, 5 and 7 that save() must repeat.
bool WEATHER::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                   bool host)
{
    if (!name.unpack(stream) || !stream.read_char(value_1) || !stream.read_char(value_2) ||
        !stream.read_char(value_3))
        return false;
    for (WEATHER_PERIOD &period : periods)
        if (!stream.read_short(period.start_day) || !stream.read_bytes(period.wind_bands, 5) ||
            !stream.read_bytes(period.precipitation_bands, 5) ||
            !stream.read_bytes(period.temperature_bands, 7))
            return false;
    // A climate without seasons of its own takes the usual ones. Only four equal start
    // days say so; distinct days are the climate's own, however they compare.
    if (periods[0].start_day == periods[1].start_day && periods[1].start_day == periods[2].start_day &&
        periods[2].start_day == periods[3].start_day) {
        // Days of the year, rising as get_period() needs them to be.
        const int16_t usual_starts[period_count] = {55, 145, 230, 300};
        for (int32_t i = 0; i < period_count; ++i)
            periods[i].start_day = usual_starts[i];
    }
    return load_and_file(stream, database, table_ids::weather, index, host);
}

bool WEATHER::save(DATA_STREAM &stream, bool whole, bool host) const
{
    if (!write_type_code(stream, whole, 0) || !name.pack(stream) || !stream.write_char(value_1) ||
        !stream.write_char(value_2) || !stream.write_char(value_3))
        return false;
    for (const WEATHER_PERIOD &period : periods)
        if (!stream.write_short(period.start_day) || !stream.write_bytes(period.wind_bands, 5) ||
            !stream.write_bytes(period.precipitation_bands, 5) ||
            !stream.write_bytes(period.temperature_bands, 7))
            return false;
    return DATABASE_RECORD::save(stream, false, host);
}

// The periods must start on rising days. With starts 55, 145, 230 and 300, day 200 is in period 1
// and day 310 in period 3. Day 20 is also in period 3, because the last period runs on over the
// new year to the first start.
int32_t WEATHER::get_period(int16_t day_of_year) const
{
    if (day_of_year < periods[0].start_day)
        return 3;
    // Goes from the latest start down, so the first start that the day has reached is the period
    // it lies in. Going upwards would stop too early: day 310 has also reached 145.
    for (int32_t i = period_count - 1; i >= 1; --i)
        if (day_of_year >= periods[i].start_day)
            return i;
    return 0;
}

// The budget is 0 for layouts older than budget_version. The other fields are read from every
// version and do not depend on the host flag.
bool STARTING_CLUB_DEBT::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id,
                              int32_t index, bool host)
{
    if (!read_reference(team, stream) || !stream.read_long(debt_amount) || !stream.read_short(repayment_months))
        return false;
    starting_transfer_budget = 0;
    if (database.get_layout_version() >= budget_version && !stream.read_long(starting_transfer_budget))
        return false;
    return load_and_file(stream, database, table_ids::starting_club_debts, index, host);
}

bool STARTING_CLUB_DEBT::resolve(bool whole, DATABASE &database, bool host)
{
    database.resolve_team(team);
    return true;
}

bool STARTING_CLUB_DEBT::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && write_reference(team, stream) && stream.write_long(debt_amount) &&
           stream.write_short(repayment_months) && stream.write_long(starting_transfer_budget) &&
           DATABASE_RECORD::save(stream, false, host);
}

// Keeps the continent, nation and competition as plain indices and clears the pointers; resolve()
// makes the links from the indices. Until then the award counts as tied to nothing.
bool AWARD::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                 bool host)
{
    const int16_t version = database.get_layout_version();
    if (!stream.read_char(long_name_grammar_code) || !stream.read_char(short_name_grammar_code) ||
        !stream.read_char(voting_scope) || !read_colour_triple(stream, version, colours) ||
        !stream.read_short(prestige) || !stream.read_char(kind) || !stream.read_char(period) ||
        !date.unpack(stream) || !stream.read_long(continent_index) || !stream.read_long(nation_index))
        return false;
    // Cleared before the version check, so awards from layouts below 60 have 0 in all five.
    award_flag = formation = age_limit = award_byte_1 = award_byte_2 = 0;
    if (version >= award_figures_version) {
        if (!stream.read_char(award_flag))
            return false;
        // Between these versions the trim colour followed the flag.
        if (version < colour_triple_version && !colours[2].read(stream))
            return false;
        if (!stream.read_char(formation) || !stream.read_char(age_limit) || !stream.read_char(award_byte_1) ||
            !stream.read_char(award_byte_2))
            return false;
        uint8_t dropped = 0;
        if (version < award_spare_byte_dropped_version && !stream.read_char(dropped))
            return false;
    }
    // -1 stands for no competition, the same value index_or_none() writes.
    comp_index = -1;
    if (version >= award_comp_version && !stream.read_long(comp_index))
        return false;
    continent = nullptr;
    nation = nullptr;
    comp = nullptr;
    return load_and_file(stream, database, table_ids::awards, index, host);
}

// The links are plain pointers, so a temporary stored reference is built around each index to use
// the database's resolvers. A pointer is only replaced when its resolver reports success.
bool AWARD::resolve(bool whole, DATABASE &database, bool host)
{
    // A pass of another file's phase resolves nothing: the links stay as the world's
    // pass left them.
    STORED_REFERENCE<CONTINENT> continent_field;
    continent_field.set_stored_index(continent_index);
    if (database.resolve_continent(continent_field))
        continent = continent_field.get();
    STORED_REFERENCE<NATION> nation_field;
    nation_field.set_stored_index(nation_index);
    if (database.resolve_nation(nation_field))
        nation = nation_field.get();
    STORED_REFERENCE<COMP> comp_field;
    comp_field.set_stored_index(comp_index);
    if (database.resolve_comp(comp_field))
        comp = comp_field.get();
    return true;
}

// Takes the indices from the live links and not from the values load() kept, so they are right
// even if a table was renumbered. An award saved before resolve() would therefore be written with
// -1 for all three.
bool AWARD::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && stream.write_char(long_name_grammar_code) &&
           stream.write_char(short_name_grammar_code) && stream.write_char(voting_scope) &&
           write_colour_triple(stream, colours) && stream.write_short(prestige) && stream.write_char(kind) &&
           stream.write_char(period) && date.pack(stream) && stream.write_long(index_or_none(continent)) &&
           stream.write_long(index_or_none(nation)) && stream.write_char(award_flag) &&
           stream.write_char(formation) && stream.write_char(age_limit) && stream.write_char(award_byte_1) &&
           stream.write_char(award_byte_2) && stream.write_long(index_or_none(comp)) &&
           DATABASE_RECORD::save(stream, false, host);
}

// The short name is given only when the format has "short" and not "long"; every other format,
// null and empty included, gives the long name.
uint8_t AWARD::get_text(RAW_STRING &output, const char *format) const
{
    if (format && format[0] && !contains(format, "long") && contains(format, "short")) {
        output = short_name;
        return short_name_grammar_code;
    }
    output = long_name;
    return long_name_grammar_code;
}

bool AWARD::read_language_entry(DATABASE &database, DATA_STREAM &stream)
{
    int32_t unique_id = 0;
    AWARD read;
    if (!stream.read_long(unique_id) || !read.long_name.unpack(stream) ||
        !stream.read_char(read.long_name_grammar_code) || !read.short_name.unpack(stream) ||
        !stream.read_char(read.short_name_grammar_code))
        return false;
    if (AWARD *award = record_of_id<AWARD>(database, table_ids::awards, unique_id)) {
        award->long_name = read.long_name;
        award->long_name_grammar_code = read.long_name_grammar_code;
        award->short_name = read.short_name;
        award->short_name_grammar_code = read.short_name_grammar_code;
    }
    return true;
}

// Must write the fields in the order read_language_entry() takes them: id, long name and code,
// short name and code.
bool AWARD::write_language_entry(DATA_STREAM &stream) const
{
    return stream.write_long(get_unique_id()) && long_name.pack(stream) &&
           stream.write_char(long_name_grammar_code) && short_name.pack(stream) &&
           stream.write_char(short_name_grammar_code);
}

AWARD *find_award_by_id(const DATABASE &database, int32_t unique_id)
{
    const DATABASE_TABLE *table = database.get_table(table_ids::awards);
    return table ? dynamic_cast<AWARD *>(table->find_by_id(unique_id)) : nullptr;
}

// Decides by the voting scope whether a manager has a vote. Scopes 2 to 5 need the award's
// competition, nation or continent; if that link is missing, the error is reported and the vote is
// allowed. The links must be resolved before this is asked.
bool AWARD::can_person_vote(const PERSON *manager) const
{
    if (!manager) {
        report_error(true, "AWARD::can_person_vote - NULL managers doesn't exist and cannot vote!", 0);
        return false;
    }
    // Scopes 0 and 1 give no manager a vote. For the other scopes the person's club job must be
    // one of the manager codes 16 to 19.
    if (voting_scope == 0 || voting_scope == 1 || !is_manager_job(manager->get_club_job()))
        return false;
    // Comes before the side is looked up, so under scope 8 a manager with no side can vote too.
    if (voting_scope == 8)
        return true;
    const TEAM_BASE *side = manager->get_club_team();
    if (!side)
        return false;
    const bool national = side->is_national();
    switch (voting_scope) {
    // Club managers whose side plays in the award's competition, either as its division or as its
    // continental cup. Competitions are compared by unique id, not by pointer.
    case 2: {
        if (!comp) {
            report_error(true, "AWARD::can_person_vote - Scope is COMP_CLUB_MAN, but award has no comp.", 0);
            return true;
        }
        if (national)
            return false;
        const TEAM *team = dynamic_cast<const TEAM *>(side);
        const COMP *division = team ? team->get_division() : nullptr;
        const COMP *cup = team ? team->get_continental_cup() : nullptr;
        return (division && division->get_unique_id() == comp->get_unique_id()) ||
               (cup && cup->get_unique_id() == comp->get_unique_id());
    }
    case 3:
        if (!nation) {
            report_error(true, "AWARD::can_person_vote - Scope is NATION_CLUB_MAN, but award has no nation.", 0);
            return true;
        }
        return !national && side->get_nation() == nation;
    case 4: {
        // The continent is taken from the division the club plays in, not from the club's nation,
        // so a club without a division has no vote here.
        if (!continent) {
            report_error(true, "AWARD::can_person_vote - Scope is CONT_CLUB_MAN, but award has no continent.", 0);
            return true;
        }
        if (national)
            return false;
        const TEAM *team = dynamic_cast<const TEAM *>(side);
        const COMP *division = team ? team->get_division() : nullptr;
        return division && division->get_continent() && division->get_continent() == continent;
    }
    // Managers of national sides only, with the continent taken from the side's nation.
    case 5: {
        if (!continent) {
            report_error(true, "AWARD::can_person_vote - Scope is CONT_NAT_MAN, but award has no continent.", 0);
            return true;
        }
        if (!national)
            return false;
        const NATION *side_nation = side->get_nation();
        return side_nation && side_nation->get_continent() == continent;
    }
    case 6:
        return !national;
    case 7:
        return national;
    default:
        report_error(true, "AWARD::can_person_vote - Every if case failed. Should not happen. Defaulting to true.",
                     0);
        return true;
    }
}

// First the person must have a side whose nation lies in a continent; no relaxed value lifts that.
// Then the award's kind chooses the tests, and the first link set among competition, nation and
// continent decides alone.
bool AWARD::is_candidate(const PERSON *person, uint8_t relaxed) const
{
    if (!person || person->is_virtual())
        return false;
    const TEAM_BASE *side = person->get_club_team();
    const NATION *side_nation = side ? side->get_nation() : nullptr;
    const CONTINENT *side_continent = side_nation ? side_nation->get_continent() : nullptr;
    if (!side_continent)
        return false;
    const TEAM *team = dynamic_cast<const TEAM *>(side);
    const COMP *division = team ? team->get_division() : nullptr;
    const COMP *cup = team ? team->get_continental_cup() : nullptr;
    // A side that is not a TEAM counts as reputation 0 and so fails the 7500 limits below.
    const int16_t reputation = team ? team->get_reputation() : 0;
    if (kind == manager_award_kind) {
        if (!person->is_non_player() || !is_manager_job(person->get_club_job()))
            return false;
        // For managers only the lowest bit relaxes the test, while for players any non-zero value
        // does: 2 changes nothing here but lets every player with a valid side through.
        if (relaxed & 1)
            return true;
        if (comp)
            return division == comp;
        // The club needs at least 80 percent of the nation's own reputation, cut to a whole
        // number: a nation at 7001 gives 5600.8, so 5600 is enough.
        if (nation)
            return side_nation == nation &&
                   reputation >= static_cast<int32_t>(nation->get_nation_reputation() * 0.8);
        if (continent)
            return side_continent == continent && reputation >= 7500;
        return true;
    }
    if (kind != player_award_kind)
        return true;
    if (!person->is_player())
        return false;
    if (relaxed != 0)
        return true;
    // A player may qualify through his side's division or its continental cup, whereas a manager
    // qualifies through the division alone.
    if (comp)
        return division == comp || cup == comp;
    // Besides being in the nation, the side must have a division, and that division's transfer
    // flags must be 0.
    if (nation)
        return side_nation == nation && division && division->get_transfer_flags() == 0;
    // The side must be in a continental cup as well as reach 7500, a condition the manager award
    // does not have.
    if (continent)
        return side_continent == continent && cup && reputation >= 7500;
    return true;
}

// The version is tested last in the chain, after the fields all layouts have. In files older than
// flag_version the flag stays 0 and no byte is taken for it.
bool SPONSOR::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                   bool host)
{
    sponsor_flag = 0;
    if (!name.unpack(stream) || !stream.read_char(name_grammar_code) || !business.unpack(stream) ||
        !stream.read_char(business_grammar_code) ||
        (database.get_layout_version() >= flag_version && !stream.read_char(sponsor_flag)))
        return false;
    return load_and_file(stream, database, table_ids::sponsors, index, host);
}

bool SPONSOR::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && name.pack(stream) && stream.write_char(name_grammar_code) &&
           business.pack(stream) && stream.write_char(business_grammar_code) && stream.write_char(sponsor_flag) &&
           DATABASE_RECORD::save(stream, false, host);
}

bool MEDIA_SOURCE::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                        bool host)
{
    // Loading adds to the list, so it is emptied first; otherwise a second load would append to
    // the ids of the first. The host fields are reset too, as a file without the host part brings
    // none.
    id_list.clear(false, true);
    media_host_byte_1 = 0;
    media_host_byte_2 = 0;
    media_host_value = 0;
    if (!name.unpack(stream) || !stream.read_char(name_grammar_code) || !display_name.unpack(stream) ||
        !stream.read_char(display_name_grammar_code) || !stream.read_char(media_byte))
        return false;
    if (database.get_layout_version() >= id_list_version) {
        uint8_t count = 0;
        // Each id takes 4 bytes, so a count of 200 needs 800 bytes left in the stream. Checking
        // this first refuses a damaged count before any id is added.
        if (!stream.read_char(count) || !stream_holds(stream, int64_t(count) * 4))
            return false;
        for (int32_t i = 0; i < count; ++i) {
            int32_t value = 0;
            // UINT8_MAX from add() is taken as a refusal and fails the load, so a list is never
            // silently shorter than its count.
            if (!stream.read_long(value) || id_list.add(value) == UINT8_MAX)
                return false;
        }
    }
    if (host && (!stream.read_char(media_host_byte_1) || !stream.read_char(media_host_byte_2) ||
                 !stream.read_long(media_host_value)))
        return false;
    return load_and_file(stream, database, table_ids::media_sources, index, host);
}

// The id count and ids are always written, even for an empty list, so reading back needs a version
// of at least id_list_version. The host part follows the ids, as in load().
bool MEDIA_SOURCE::save(DATA_STREAM &stream, bool whole, bool host) const
{
    if (!write_type_code(stream, whole, 0) || !name.pack(stream) || !stream.write_char(name_grammar_code) ||
        !display_name.pack(stream) || !stream.write_char(display_name_grammar_code) ||
        !stream.write_char(media_byte) || !stream.write_char(id_list.get_count()))
        return false;
    for (int32_t i = 0; i < id_list.get_count(); ++i)
        if (!stream.write_long(id_list.get(i)))
            return false;
    if (host && (!stream.write_char(media_host_byte_1) || !stream.write_char(media_host_byte_2) ||
                 !stream.write_long(media_host_value)))
        return false;
    return DATABASE_RECORD::save(stream, false, host);
}

// A temporary takes all the texts first, so a broken entry changes no stored source. An unknown id
// is read over and still succeeds.
bool MEDIA_SOURCE::read_language_entry(DATABASE &database, DATA_STREAM &stream)
{
    int32_t unique_id = 0;
    MEDIA_SOURCE read;
    if (!stream.read_long(unique_id) || !read.name.unpack(stream) || !stream.read_char(read.name_grammar_code) ||
        !read.display_name.unpack(stream) || !stream.read_char(read.display_name_grammar_code))
        return false;
    if (MEDIA_SOURCE *source = find_media_source_by_id(database, unique_id)) {
        source->name = read.name;
        source->name_grammar_code = read.name_grammar_code;
        source->display_name = read.display_name;
        source->display_name_grammar_code = read.display_name_grammar_code;
    }
    return true;
}

MEDIA_SOURCE *find_media_source_by_id(const DATABASE &database, int32_t unique_id)
{
    const DATABASE_TABLE *table = database.get_table(table_ids::media_sources);
    return table ? dynamic_cast<MEDIA_SOURCE *>(table->find_by_id(unique_id)) : nullptr;
}

// The two extra bytes and three shorts exist from version 60; for older layouts they are cleared
// to 0. save() writes them always.
bool LANGUAGE::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                    bool host)
{
    if (!name.unpack(stream) || !stream.read_char(name_grammar_code) || !stream.read_long(text_offset))
        return false;
    extra_byte_1 = extra_byte_2 = 0;
    extra_short_1 = extra_short_2 = extra_short_3 = 0;
    if (database.get_layout_version() >= language_extras_version &&
        (!stream.read_char(extra_byte_1) || !stream.read_char(extra_byte_2) || !stream.read_short(extra_short_1) ||
         !stream.read_short(extra_short_2) || !stream.read_short(extra_short_3)))
        return false;
    return load_and_file(stream, database, table_ids::languages, index, host);
}

bool LANGUAGE::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && name.pack(stream) && stream.write_char(name_grammar_code) &&
           stream.write_long(text_offset) && stream.write_char(extra_byte_1) && stream.write_char(extra_byte_2) &&
           stream.write_unsigned_short(extra_short_1) && stream.write_unsigned_short(extra_short_2) &&
           stream.write_unsigned_short(extra_short_3) && DATABASE_RECORD::save(stream, false, host);
}

uint8_t SPONSOR::get_text(RAW_STRING &output, const char *format) const
{
    output = name;
    return name_grammar_code;
}

// Gives the display name with its own grammar code for every format; the plain name is not
// reachable through here.
uint8_t MEDIA_SOURCE::get_text(RAW_STRING &output, const char *format) const
{
    output = display_name;
    return display_name_grammar_code;
}

// The name from the world file is used only when the table has none for the id: 0, 34, a negative
// id, or one past the last entry, 68. Id 8 gives "English" whatever the file said. The grammar
// code returned is always 0.
uint8_t LANGUAGE::get_text(RAW_STRING &output, const char *format) const
{
    // Indexed by unique id; 0 and 34 have no fixed name.
    static const char *const names[] = {
        nullptr, "Albanian", "Arabic", "Bulgarian", "Chinese", "Croatian",
        "Czech", "Dutch", "English", "Finnish", "French", "German",
        "Greek", "Hebrew", "Hungarian", "Italian", "Japanese", "Korean",
        "Polish", "Portuguese", "Romanian", "Russian", "Norwegian", "Serbian",
        "Spanish", "Turkish", "Burmese", "Malay", "Persian", "Slovak",
        "Swedish", "Icelandic", "Danish", "Afrikaans", nullptr, "Amharic",
        "Armenian", "Azeri", "Bangla", "Estonian", "Georgian", "Hindi",
        "Javanese", "Khmer", "Kyrgyz", "Lao", "Latvian", "Letzburgesch",
        "Lithuanian", "Macedonian", "Malagasy", "Maltese", "Sinhalese", "Slovenian",
        "Somali", "Swahili", "Tajik", "Tamil", "Thai", "Uzbek",
        "Vietnamese", "Mongol", "Bosnian", "Ukrainian", "Zulu", "Punjabi",
        "Cantonese", "Dzongkha", "Tibetan",
    };
    const int32_t id = get_unique_id();
    // The bound comes from the table's own size, so adding names at the end needs no other change.
    // The order must not change, since the position is the language's unique id.
    const char *fixed = id >= 0 && id < int32_t(sizeof names / sizeof names[0]) ? names[id] : nullptr;
    if (fixed)
        output = fixed;
    else
        output = name;
    return 0;
}

// Only the team link is checked for removal, by its negative index; the three stadium links stay.
// The record itself remains, without a team.
void STADIUM_CHANGE::drop_removed_references()
{
    if (team.get() && team.get()->get_index() < 0)
        team.set(nullptr);
}

// The debt record is not deleted, it only loses its team, so code that walks the debts has to
// expect a null team.
void STARTING_CLUB_DEBT::purge_removed_team()
{
    if (team.get() && team.get()->get_index() < 0)
        team.set(nullptr);
}

namespace {

// The counterpart of read_text_list(): a count byte, then the texts in list order. The list counts
// in int8_t, so its count fits the byte.
bool write_text_list(const DEL_STEP_ARRAY<RAW_STRING *, int8_t, 2> &list, DATA_STREAM &stream)
{
    if (!stream.write_char(static_cast<uint8_t>(list.get_count())))
        return false;
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (!list.get(i)->pack(stream))
            return false;
    return true;
}

} // namespace

// Field order must match CONTINENT::read_language_entry(), with the alternative names last. The
// three-letter code and the continentality carry no grammar code in the stream.
bool CONTINENT::write_language_entry(DATA_STREAM &stream) const
{
    return stream.write_long(get_unique_id()) && name.pack(stream) && stream.write_char(name_grammar_code) &&
           three_letter.pack(stream) && continentality.pack(stream) && federation.pack(stream) &&
           stream.write_char(federation_grammar_code) && federation_short.pack(stream) &&
           stream.write_char(federation_short_grammar_code) && write_text_list(alternative_names, stream);
}

// For a version below 60 the entry ends after the name's grammar code, and leaving out the local
// name counts as success. The reader must be given the same version, or it would look for a local
// name that is not there.
bool CITY::write_language_entry(DATA_STREAM &stream, int16_t language_version) const
{
    if (!stream.write_long(get_unique_id()) || !name.pack(stream) || !stream.write_char(name_grammar_code))
        return false;
    return language_version < local_city_name_version ||
           (local_name.pack(stream) && stream.write_char(local_name_grammar_code));
}

bool STADIUM::write_language_entry(DATA_STREAM &stream) const
{
    return stream.write_long(get_unique_id()) && name.pack(stream) && stream.write_char(name_grammar_code);
}

// A region's name is written without a grammar code, as read_language_entry() expects; the member
// names follow it directly.
bool REGION::write_language_entry(DATA_STREAM &stream) const
{
    return stream.write_long(get_unique_id()) && name.pack(stream) && write_text_list(member_names, stream);
}
