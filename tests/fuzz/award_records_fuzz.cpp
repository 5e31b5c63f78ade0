// The award records as a damaged or hostile history file or saved game may hold them:
// the input is read from its start as an award candidate, as an award's base data and as
// a year of a yearly award, against a small world of two persons, one name in each name
// table, three teams and two awards.
//
// Beyond not crashing: a record that reads whole writes exactly its kind's fixed size, and
// that form reads again and writes the same bytes. The input is also read as each kind of
// award data the award save file holds (monthly, yearly with or without its shortlist,
// team), whose forms have no fixed size: what reads whole writes a form that reads again
// and writes the same bytes.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/person_name.h"
#include "managers/awards/award_data.h"
#include "managers/awards/award_person.h"
#include "managers/awards/year_award_history.h"

namespace {

template <class RECORD> void read_as(const uint8_t *data, size_t size, int32_t record_size)
{
    fuzz::BYTES_STREAM input(data, size);
    RECORD record;
    if (!record.unpack(input))
        return;
    fuzz::BYTES_STREAM written;
    fuzz::check(record.pack(written), "a record read writes");
    fuzz::check(written.bytes.size() == static_cast<size_t>(record_size), "it writes its kind's size");
    fuzz::BYTES_STREAM back(written.bytes.data(), written.bytes.size());
    RECORD again;
    fuzz::check(again.unpack(back), "what it wrote reads");
    fuzz::BYTES_STREAM rewritten;
    fuzz::check(again.pack(rewritten) && rewritten.bytes == written.bytes, "and writes the same bytes");
}

template <class KIND> void read_as_kind(const uint8_t *data, size_t size)
{
    fuzz::BYTES_STREAM input(data, size);
    KIND record;
    if (!record.unpack(input))
        return;
    fuzz::BYTES_STREAM written;
    fuzz::check(record.pack(written), "award data read writes");
    fuzz::BYTES_STREAM back(written.bytes.data(), written.bytes.size());
    KIND again;
    fuzz::check(again.unpack(back), "what it wrote reads");
    fuzz::BYTES_STREAM rewritten;
    fuzz::check(again.pack(rewritten) && rewritten.bytes == written.bytes, "and writes the same bytes");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    static bool built = false;
    if (!built) {
        fuzz::build_small_world(database, true);
        for (int32_t i = 0; i < 2; ++i) {
            database.get_table(table_ids::persons)->add_record(new ACTUAL_PLAYER);
            database.get_table(table_ids::awards)->add_record(new AWARD);
        }
        for (const int32_t table_id :
             {table_ids::first_names, table_ids::second_names, table_ids::common_names})
            database.get_table(table_id)->add_record(new PERSON_NAME);
        for (int32_t i = 0; i < 3; ++i) {
            auto *club = dynamic_cast<CLUB *>(database.get_table(table_ids::clubs)->get_record(i));
            auto *team = new TEAM(TEAM_BASE::first_team, club, 0);
            team->set_unique_id(100 + i);
            database.get_table(table_ids::teams)->add_record(team);
            club->get_teams().add(team);
        }
        built = true;
    }
    read_as<AWARD_PERSON>(data, size, AWARD_PERSON::get_size());
    read_as<AWARD_DATA>(data, size, AWARD_DATA::get_size());
    read_as<YEAR_AWARD_HISTORY>(data, size, YEAR_AWARD_HISTORY::get_size());
    read_as_kind<MONTH_AWARD_DATA>(data, size);
    read_as_kind<YEAR_AWARD_DATA>(data, size);
    read_as_kind<TEAM_AWARD_DATA>(data, size);
    return 0;
}
