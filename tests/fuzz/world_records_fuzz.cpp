// A record of the world files as a damaged or hostile file may hold it: a side, a city, a
// continent, a region, a climate, a stadium, a ground change, an injury kind, a starting
// injury, a staff member's attributes, a nation, a sponsor, a media source, a club (with its
// transfer obligations), a league body or a starting loan, confidence, future transfer or
// club debt. The
// first byte picks the
// class, the second says whether the host's full layout is read, the next two give the
// database version; the rest is the record after its type code.
//
// Beyond not crashing: a load that fails files nothing; a record loaded saves, and what it
// saves loads again in the newest layout and saves the same bytes.
#include "fuzz_support.h"

#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_file_format.h"
#include "database/database_table.h"
#include "database/persons/injury.h"
#include "database/persons/non_playing_data.h"
#include "database/persons/starting_injury.h"
#include "database/persons/starting_records.h"
#include "foundation/message.h"

#include <memory>
#include <string>

namespace {

struct RECORD_KIND
{
    int32_t table_id;
    DATABASE_RECORD *(*make)();
};

template <class T> DATABASE_RECORD *make()
{
    return new T;
}

const RECORD_KIND kinds[] = {
    {table_ids::teams, make<TEAM_BASE>},
    {table_ids::teams, make<TEAM>},
    {table_ids::teams, make<NATIONAL_TEAM>},
    {table_ids::cities, make<CITY>},
    {table_ids::continents, make<CONTINENT>},
    {table_ids::regions, make<REGION>},
    {table_ids::weather, make<WEATHER>},
    {table_ids::stadiums, make<STADIUM>},
    {table_ids::stadium_changes, make<STADIUM_CHANGE>},
    {table_ids::injuries, make<INJURY>},
    {table_ids::starting_injuries, make<STARTING_INJURY>},
    {table_ids::non_playing_data, make<NON_PLAYING_DATA>},
    {table_ids::nations, make<NATION>},
    {table_ids::sponsors, make<SPONSOR>},
    {table_ids::media_sources, make<MEDIA_SOURCE>},
    {table_ids::clubs, make<CLUB>},
    {table_ids::clubs, make<LEAGUE_BODY_CLUB>},
    {table_ids::starting_loans, make<STARTING_LOAN>},
    {table_ids::starting_confidence, make<STARTING_CONFIDENCE>},
    {table_ids::starting_future_transfers, make<STARTING_FUTURE_TRANSFER>},
    {table_ids::starting_club_debts, make<STARTING_CLUB_DEBT>},
};

std::string saved(const DATABASE_RECORD &record, bool host)
{
    QVOS_MSG message;
    if (!record.save(message, true, host) || message.get_length() < 1)
        return std::string("(no save)");
    // Without its type code, as the loads below read it.
    return std::string(reinterpret_cast<const char *>(message.get_body()) + 1,
                       static_cast<size_t>(message.get_length() - 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    if (size < 4)
        return 0;
    const RECORD_KIND &kind = kinds[data[0] % (sizeof(kinds) / sizeof(kinds[0]))];
    const bool host = (data[1] & 1) != 0;
    const int16_t version = static_cast<int16_t>(data[2] | (data[3] << 8));
    if (version < 1 || version > database_versions::current)
        return 0;

    DATABASE database;
    database.set_version(version);
    QVOS_MSG input;
    if (size > 4 && !input.write_bytes(data + 4, static_cast<int32_t>(size - 4)))
        return 0;
    input.seek(0);
    std::unique_ptr<DATABASE_RECORD> record(kind.make());
    if (!record->load(input, true, database, kind.table_id, 0, host)) {
        fuzz::check(database.get_table(kind.table_id)->get_count() == 0, "a failed load files nothing");
        return 0;
    }
    DATABASE_RECORD *loaded = record.release();
    const std::string first = saved(*loaded, host);
    fuzz::check(first != "(no save)", "a loaded record saves");

    DATABASE again;
    again.set_version(database_versions::current);
    QVOS_MSG message;
    fuzz::check(message.write_bytes(first.data(), static_cast<int32_t>(first.size())), "the save is copied");
    message.seek(0);
    std::unique_ptr<DATABASE_RECORD> reread(kind.make());
    fuzz::check(reread->load(message, true, again, kind.table_id, 0, host), "a saved record loads");
    fuzz::check(saved(*reread.release(), host) == first, "a saved record saves the same bytes");
    return 0;
}
