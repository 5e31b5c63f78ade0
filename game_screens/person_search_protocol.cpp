/*
 * Writes and reads the view record and a scout's assignment field by field, the reads taking the
 * fields in the order the writes put them. No names or lengths stand between the fields, so a
 * change of order or width on one side has to be made on the other too. The calls are chained with
 * &&, so the first failure ends the work and gives false.
 */
#include "game_screens/person_search_protocol.h"

#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "foundation/data_stream.h"

bool PSS_VIEW_RECORD::write(DATA_STREAM &stream, const DATABASE &database) const
{
    return database.write_person_reference(scout, stream, 0) && stream.write_long(first_row) &&
           stream.write_long(last_row) && stream.write_unsigned_long(column_flags) &&
           stream.write_unsigned_long(sort_key) && stream.write_char(descending) && stream.write_char(recompute) &&
           stream.write_char(attribute_index) && stream.write_char(statistic_index) &&
           stream.write_long(stored_first_row);
}

// A failure part way leaves the record half filled, so a caller that must keep its old settings
// reads into a temporary first.
bool PSS_VIEW_RECORD::read(DATA_STREAM &stream, DATABASE &database)
{
    return database.read_person_reference(scout, stream) && stream.read_long(first_row) &&
           stream.read_long(last_row) && stream.read_unsigned_long(column_flags) &&
           stream.read_unsigned_long(sort_key) && stream.read_char(descending) && stream.read_char(recompute) &&
           stream.read_char(attribute_index) && stream.read_char(statistic_index) &&
           stream.read_long(stored_first_row);
}

bool PSS_SCOUT_ASSIGNMENT::write(DATA_STREAM &stream, const DATABASE &database) const
{
    return database.write_person_reference(scout, stream, 0) && DATABASE::write_record_reference_16(nation, stream) &&
           DATABASE::write_club_reference(club, stream) && DATABASE::write_record_reference_16(region, stream) &&
           database.write_comp_reference(competition, stream) && stream.write_char(youth) &&
           stream.write_char(next_opposition) && stream.write_char(saved);
}

// Nation and region go out through one shared 16-bit writer but come back through their own calls,
// which fill different record types.
bool PSS_SCOUT_ASSIGNMENT::read(DATA_STREAM &stream, DATABASE &database)
{
    return database.read_person_reference(scout, stream) && database.read_nation_reference(nation, stream) &&
           database.read_club_reference(club, stream) && database.read_region_reference(region, stream) &&
           database.read_comp_reference(competition, stream) && stream.read_char(youth) &&
           stream.read_char(next_opposition) && stream.read_char(saved);
}
