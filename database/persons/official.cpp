/*
 * Stores match officials, links each to his home city and draws his figures for a new game.
 * Loading takes place in two steps: load keeps the city as a stored index, and resolve turns it
 * into a pointer through the cities table. check_after_load then replaces the figures and
 * attributes that were read, so it suits a new game and not the restoring of a saved one.
 */
#include "database/persons/official.h"

#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/stored_reference_stream.h"
#include "foundation/data_stream.h"
#include "foundation/qv_date.h"
#include "foundation/random.h"

namespace {

// Both limits are themselves accepted ages.
constexpr uint8_t youngest_official = 28;
constexpr uint8_t oldest_official = 70;

} // namespace

bool OFFICIAL::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                    bool host)
{
    // The order of reads must match the writes in save. The type code that save may put first is
    // not read here, so the stream must already be past it.
    if (!read_reference(home_city, stream) || !stream.read_short(official_figure_1) ||
        !stream.read_short(official_figure_2) || !stream.read_short(official_figure_3) ||
        !stream.read_bytes(official_attributes, attribute_count))
        return false;
    // An older file leaves the extras as they were.
    if (database.get_layout_version() >= extras_version &&
        (!stream.read_bytes(official_extra_bytes, extra_byte_count) || !stream.read_long(official_extra_value)))
        return false;
    if (!whole)
        return true;
    // PERSON::load comes last because it also files the record in the persons table, which happens
    // only after the other parts have been read.
    return ACTUAL_PERSON::load(stream, false, database, table_id, index, host) &&
           PERSON::load(stream, false, database, table_id, index, host);
}

bool OFFICIAL::save(DATA_STREAM &stream, bool whole, bool host) const
{
    // The extras are written whatever version was loaded, so the output needs a layout version of
    // at least extras_version to read back.
    if (!write_type_code(stream, whole, person_kinds::official) || !write_reference(home_city, stream) ||
        !stream.write_short(official_figure_1) || !stream.write_short(official_figure_2) ||
        !stream.write_short(official_figure_3) || !stream.write_bytes(official_attributes, attribute_count) ||
        !stream.write_bytes(official_extra_bytes, extra_byte_count) || !stream.write_long(official_extra_value))
        return false;
    if (!whole)
        return true;
    return ACTUAL_PERSON::save(stream, false, host) && PERSON::save(stream, false, host);
}

bool OFFICIAL::resolve(bool whole, DATABASE &database, bool host)
{
    if (!home_city.is_resolved()) {
        const int32_t stored = home_city.get_stored_index();
        const DATABASE_TABLE *cities = database.get_table(table_ids::cities);
        CITY *city = nullptr;
        // An index out of range or a record of another type leaves the city null, and resolving
        // still goes on.
        if (cities && stored >= 0 && stored < cities->get_count())
            city = dynamic_cast<CITY *>(cities->get_record(stored));
        home_city.set(city);
    }
    return ACTUAL_PERSON::resolve(whole, database, host);
}

void OFFICIAL::check_after_load(const QV_SHORT_DATE &start_date, RANDOM &random)
{
    const uint8_t age = get_age(&start_date);
    if (age < youngest_official || age > oldest_official) {
        // A start in 2020 gives a birth year of 1966 to 1987. Whatever the day, he is then 32 to
        // 54, well inside the accepted ages.
        const int32_t year = int32_t(start_date.get_year()) - random.get_number(22) - 33;
        const int32_t day = random.get_number(365);
        set_date_of_birth(QV_SHORT_DATE(static_cast<int16_t>(day), static_cast<uint16_t>(year)));
    }
    // Figure 3 ranges from 1 to 3000, the other two from 1 to 100 and the attributes from 1 to 20,
    // so none is left at 0.
    official_figure_3 = static_cast<int16_t>(1 + random.get_number(3000));
    official_figure_1 = static_cast<int16_t>(1 + random.get_number(100));
    official_figure_2 = static_cast<int16_t>(1 + random.get_number(100));
    for (uint8_t &attribute : official_attributes)
        attribute = static_cast<uint8_t>(1 + random.get_number(20));
}

uint8_t OFFICIAL::get_official_attribute(int32_t index) const
{
    return index >= 0 && index < attribute_count ? official_attributes[index] : 0;
}

void OFFICIAL::set_official_attribute(int32_t index, uint8_t value)
{
    if (index >= 0 && index < attribute_count)
        official_attributes[index] = value;
}
