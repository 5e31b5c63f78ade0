#include "database/clubs/reference_records.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/data_stream.h"

#include <cstring>

bool CONTINENT::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                     bool host)
{
    if (!stream.read_char(playable_nation))
        return false;
    return load_and_file(stream, database, table_ids::continents, index, host);
}

bool CONTINENT::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && stream.write_char(playable_nation) &&
           DATABASE_RECORD::save(stream, false, host);
}

bool CITY::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                bool host)
{
    return load_and_file(stream, database, table_ids::cities, index, host);
}

bool CITY::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && DATABASE_RECORD::save(stream, false, host);
}

bool STADIUM::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                   bool host)
{
    if (!database.read_club_reference(club, stream))
        return false;
    return load_and_file(stream, database, table_ids::stadiums, index, host);
}

bool STADIUM::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && DATABASE::write_club_reference(club, stream) &&
           DATABASE_RECORD::save(stream, false, host);
}

bool STADIUM_CHANGE::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id,
                          int32_t index, bool host)
{
    if (!first_date.unpack(stream) || !second_date.unpack(stream) || !stream.read_long(value) ||
        !stream.read_char(flag))
        return false;
    return load_and_file(stream, database, table_ids::stadium_changes, index, host);
}

bool STADIUM_CHANGE::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && first_date.pack(stream) && second_date.pack(stream) &&
           stream.write_long(value) && stream.write_char(flag) && DATABASE_RECORD::save(stream, false, host);
}

bool STARTING_CLUB_DEBT::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id,
                              int32_t index, bool host)
{
    return load_and_file(stream, database, table_ids::starting_club_debts, index, host);
}

bool STARTING_CLUB_DEBT::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && DATABASE_RECORD::save(stream, false, host);
}

bool AWARD::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                 bool host)
{
    if (!long_name.unpack(stream) || !stream.read_char(kind) || !stream.read_char(period) ||
        !stream.read_char(voters) || !stream.read_char(formation) || !stream.read_char(age_limit) ||
        !stream.read_char(voting_scope) || !date.unpack(stream))
        return false;
    return load_and_file(stream, database, table_ids::awards, index, host);
}

bool AWARD::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && long_name.pack(stream) && stream.write_char(kind) &&
           stream.write_char(period) && stream.write_char(voters) && stream.write_char(formation) &&
           stream.write_char(age_limit) && stream.write_char(voting_scope) && date.pack(stream) &&
           DATABASE_RECORD::save(stream, false, host);
}

bool SPONSOR::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                   bool host)
{
    return load_and_file(stream, database, table_ids::sponsors, index, host);
}

bool SPONSOR::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && DATABASE_RECORD::save(stream, false, host);
}

bool MEDIA_SOURCE::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                        bool host)
{
    return load_and_file(stream, database, table_ids::media_sources, index, host);
}

bool MEDIA_SOURCE::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && DATABASE_RECORD::save(stream, false, host);
}

bool LANGUAGE::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                    bool host)
{
    if (!name.unpack(stream) || !stream.read_long(text_offset))
        return false;
    return load_and_file(stream, database, table_ids::languages, index, host);
}

bool LANGUAGE::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && name.pack(stream) && stream.write_long(text_offset) &&
           DATABASE_RECORD::save(stream, false, host);
}

bool REGION::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                  bool host)
{
    return load_and_file(stream, database, table_ids::regions, index, host);
}

bool REGION::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && DATABASE_RECORD::save(stream, false, host);
}

bool WEATHER::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                   bool host)
{
    return load_and_file(stream, database, table_ids::weather, index, host);
}

bool WEATHER::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && DATABASE_RECORD::save(stream, false, host);
}

uint8_t CITY::get_text(RAW_STRING &output, const char *format) const
{
    output = name;
    return 0;
}

uint8_t AWARD::get_text(RAW_STRING &output, const char *format) const
{
    output = format && std::strstr(format, "long") ? long_name : short_name;
    return 0;
}

uint8_t SPONSOR::get_text(RAW_STRING &output, const char *format) const
{
    output = name;
    return 0;
}

uint8_t MEDIA_SOURCE::get_text(RAW_STRING &output, const char *format) const
{
    output = display_name;
    return 0;
}

uint8_t LANGUAGE::get_text(RAW_STRING &output, const char *format) const
{
    output = name;
    return 0;
}

uint8_t CONTINENT::get_text(RAW_STRING &output, const char *format) const
{
    output = continentality;
    return 0;
}

void STADIUM_CHANGE::drop_removed_references()
{
    if (team && team->get_index() < 0)
        team = nullptr;
}

void STARTING_CLUB_DEBT::drop_removed_references()
{
    if (club && club->get_index() < 0)
        club = nullptr;
}

void STADIUM::drop_removed_references()
{
    if (club && club->get_index() < 0)
        club = nullptr;
}

bool read_language_section(DATABASE &database, DATA_STREAM &stream, LANGUAGE &language)
{
    // The records' own language entries read the texts; until they exist a section is
    // left as it stands and the records keep the texts of the world file.
    return true;
}
