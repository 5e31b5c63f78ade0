// One language's section of the language file: twelve lists of entries, each list a
// count and that many entries of one record kind.
#include "database/clubs/reference_records.h"
#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/nation.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_record.h"
#include "database/persons/injury.h"
#include "database/persons/person_records.h"
#include "foundation/data_stream.h"
#include "foundation/error_reporter.h"
#include "foundation/file_stream.h"

namespace {

// The lists of a section, in file order.
enum class LANGUAGE_LIST : uint8_t
{
    // The values are not read from the stream; they only pick the reader in read_entry().
    cities,
    clubs,
    continents,
    injuries,
    nations,
    awards,
    stadiums,
    stage_names,
    comps,
    regions,
    player_types,
    media_sources,
};

// The reading loop walks this array, so its order must match the stream. No tag is read before a
// list, and a list out of place would have its bytes taken for another kind.
constexpr LANGUAGE_LIST section_lists[] = {
    LANGUAGE_LIST::cities,      LANGUAGE_LIST::clubs,   LANGUAGE_LIST::continents, LANGUAGE_LIST::injuries,
    LANGUAGE_LIST::nations,     LANGUAGE_LIST::awards,  LANGUAGE_LIST::stadiums,   LANGUAGE_LIST::stage_names,
    LANGUAGE_LIST::comps,       LANGUAGE_LIST::regions, LANGUAGE_LIST::player_types,
    LANGUAGE_LIST::media_sources,
};

// The smallest entry: its unique id.
constexpr int64_t smallest_entry_bytes = 4;

// False for an entry that cannot be read whole: the rest of its list cannot be found.
bool read_entry(LANGUAGE_LIST list, DATABASE &database, DATA_STREAM &stream, int16_t file_version)
{
    // Cities and clubs are read by the language file's version, the other kinds without one.
    switch (list) {
    case LANGUAGE_LIST::cities:
        return CITY::read_language_entry(database, stream, file_version);
    case LANGUAGE_LIST::clubs:
        return CLUB::read_language_entry(database, stream, file_version);
    case LANGUAGE_LIST::continents:
        return CONTINENT::read_language_entry(database, stream);
    case LANGUAGE_LIST::injuries:
        return INJURY::read_language_entry(database, stream);
    case LANGUAGE_LIST::nations:
        return NATION::read_language_entry(database, stream);
    case LANGUAGE_LIST::awards:
        return AWARD::read_language_entry(database, stream);
    case LANGUAGE_LIST::stadiums:
        return STADIUM::read_language_entry(database, stream);
    case LANGUAGE_LIST::stage_names:
        return STAGE_NAME::read_language_entry(database, stream);
    case LANGUAGE_LIST::comps:
        return COMP::read_language_entry(database, stream);
    case LANGUAGE_LIST::regions:
        return REGION::read_language_entry(database, stream);
    case LANGUAGE_LIST::player_types:
        return PLAYER_TYPE::read_player_type_texts(database, stream);
    case LANGUAGE_LIST::media_sources:
        return MEDIA_SOURCE::read_language_entry(database, stream);
    }
    return false;
}

} // namespace

// Each reader puts its entry into the database as it goes, and nothing here takes entries back, so
// a false answer can leave the earlier lists applied.
bool read_language_section(DATABASE &database, DATA_STREAM &stream, LANGUAGE &language)
{
    (void)language;
    // The entries follow the language file's own version, not the world file's.
    const FILE_STREAM *file = dynamic_cast<const FILE_STREAM *>(&stream);
    // A stream that is not a file, or a file whose version is 0, falls back to the database's
    // version.
    const int16_t file_version = file && file->get_version() != 0 ? file->get_version() : database.get_version();
    for (LANGUAGE_LIST list : section_lists) {
        int32_t count = 0;
        if (!stream.read_long(count))
            return false;
        // This bounds the loop before it starts, though longer entries can still run out and fail
        // in read_entry(). The product is taken in 64 bits: a count of 1073741824 times 4 would
        // wrap to 0 in 32 bits and pass. A count of 0 passes and the list is simply empty.
        if (count < 0 || !stream_holds(stream, int64_t(count) * smallest_entry_bytes)) {
            report_error(true, "read_language_section() - A list count is more than the language file holds.", 0);
            return false;
        }
        // Entries carry no length here, so a bad one cannot be stepped over and ends the whole
        // section.
        for (int32_t i = 0; i < count; ++i)
            if (!read_entry(list, database, stream, file_version)) {
                report_error(true, "read_language_section() - An entry of the language file cannot be read.", 0);
                return false;
            }
    }
    return true;
}
