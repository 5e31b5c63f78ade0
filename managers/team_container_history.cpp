#include "managers/team_container_history.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "database/database.h"
#include "database/persons/person.h"

namespace {

// Counts what is written to it, as a file would take it: local, so that every reference
// takes its file form.
class SIZE_STREAM : public DATA_STREAM
{
public:
    SIZE_STREAM() : DATA_STREAM(1, true) {}

    bool at_end() const override { return true; }
    void seek(int32_t to) override {}
    int32_t tell() const override { return written; }
    bool read(void *buffer, int32_t length, int32_t &count_read) override
    {
        count_read = 0;
        return false;
    }
    bool write(const void *buffer, int32_t length, int32_t &count_written) override
    {
        count_written = 0;
        if (length < 0 || written > INT32_MAX - length)
            return false;
        written += length;
        count_written = length;
        return true;
    }

private:
    int32_t written = 0;
};

// The size of a new entry of the kind, kept for the rest of the run once it is known. The
// references need the world's tables: before a world is loaded nothing is kept and the
// answer is 0.
template <class ENTRY> int32_t measure(int32_t &kept)
{
    if (kept > 0)
        return kept;
    SIZE_STREAM stream;
    const ENTRY entry;
    if (!get_database() || !entry.pack(stream) || stream.tell() <= 0)
        return 0;
    kept = stream.tell();
    return kept;
}

int32_t team_history_size = 0;
int32_t league_history_size = 0;
int32_t cup_history_size = 0;
int32_t records_history_size = 0;

} // namespace

bool TEAM_CONTAINER_HISTORY::pack(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    return database && date.pack(stream) && stream.write_char(kind) &&
           database->write_person_reference(person, stream, 0) && database->write_comp_reference(comp, stream) &&
           stream.write_long(detail);
}

bool TEAM_CONTAINER_HISTORY::unpack(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    return database && date.unpack(stream) && stream.read_char(kind) && database->read_person_reference(person, stream) &&
           database->read_comp_reference(comp, stream) && stream.read_long(detail);
}

int32_t TEAM_CONTAINER_HISTORY::get_stored_size()
{
    return measure<TEAM_CONTAINER_HISTORY>(team_history_size);
}

bool TC_LEAGUE_HISTORY::pack(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    return database && database->write_comp_reference(comp, stream) && stream.write_unsigned_short(season_year) &&
           stream.write_char(position) && table_row.save(stream);
}

bool TC_LEAGUE_HISTORY::unpack(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    COMP *read = nullptr;
    if (!database || !database->read_comp_reference(read, stream))
        return false;
    comp = dynamic_cast<ACTUAL_COMP *>(read);
    return stream.read_short(season_year) && stream.read_char(position) && table_row.load(stream);
}

int32_t TC_LEAGUE_HISTORY::get_stored_size()
{
    return measure<TC_LEAGUE_HISTORY>(league_history_size);
}

bool TC_CUP_HISTORY::pack(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    return database && database->write_comp_reference(comp, stream) && stream.write_unsigned_short(season_year) &&
           stream.write_char(group_fate) && stream.write_char(round_result) &&
           DATABASE::write_record_reference_16(stage_name, stream) &&
           DATABASE::write_record_reference_16(round_name, stream);
}

bool TC_CUP_HISTORY::unpack(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    COMP *read = nullptr;
    if (!database || !database->read_comp_reference(read, stream))
        return false;
    comp = dynamic_cast<ACTUAL_COMP *>(read);
    return stream.read_short(season_year) && stream.read_char(group_fate) && stream.read_char(round_result) &&
           database->read_stage_name_reference(stage_name, stream) &&
           database->read_stage_name_reference(round_name, stream);
}

int32_t TC_CUP_HISTORY::get_stored_size()
{
    return measure<TC_CUP_HISTORY>(cup_history_size);
}

bool TCR_RECORDS_HISTORY::pack(DATA_STREAM &stream) const
{
    return stream.write_short(season_year) && records.pack(stream, TCR_RECORDS::all_kinds);
}

bool TCR_RECORDS_HISTORY::unpack(DATA_STREAM &stream)
{
    return stream.read_short(season_year) && records.unpack(stream);
}

int32_t TCR_RECORDS_HISTORY::get_stored_size()
{
    return measure<TCR_RECORDS_HISTORY>(records_history_size);
}
