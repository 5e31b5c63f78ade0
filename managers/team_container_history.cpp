/*
 * Turns four kinds of history entry into fixed-width bytes and back, and builds the display text
 * for honours and cup runs. The pack and unpack of a type must go through the same fields in the
 * same order, since no field tags are written here. Their && chains stop at the first failure, so
 * a false result can leave a partly written entry or a partly filled object. Each get_stored_size
 * goes through measure, which keeps a separate size per type. The get_text methods pick a template
 * from the stored codes, then fill its slot 1 where it has one.
 */
#include "managers/team_container_history.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/fixture_name.h"
#include "database/database.h"
#include "database/persons/person.h"
#include "foundation/raw_string.h"
#include "managers/awards/history_file_desc.h"

namespace {

// The size of a new entry of the kind, kept for the rest of the run once it is known. The
// references need the world's tables: before a world is loaded nothing is kept and the
// answer is 0.
template <class ENTRY> int32_t measure(int32_t &kept)
{
    // Only the first measurement depends on a loaded world; a size already kept is passed on
    // without asking for the database.
    if (kept < 0 && !get_database())
        return 0;
    // A default-constructed entry serves as the sample, which works because an entry's size does
    // not depend on its values.
    return HISTORY_FILE_DESC::measure_record_size(ENTRY(), kept);
}

// -1 until measured.
int32_t team_history_size = -1;
// Each entry type needs its own variable: with a shared one, the first type measured would set the
// size for the others.
int32_t league_history_size = -1;
int32_t cup_history_size = -1;
int32_t records_history_size = -1;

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
    // A reference to a competition that is not an ACTUAL_COMP leaves comp null, and the entry
    // still loads. The remaining fields are read all the same, so the stream moves past the whole
    // entry.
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
    // Both names are the same kind of reference, so reading them in the wrong order would still
    // succeed but would show the round as the stage.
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
    // Unlike the other three entry types, this one asks for no database itself.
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

void TEAM_CONTAINER_HISTORY::get_text(RAW_STRING &text) const
{
    const char *format = nullptr;
    switch (kind) {
    case cup_winners:
        format = "<%comp#1-long> winners";
        break;
    case cup_runners_up:
        format = "<%comp#1-long> runners up";
        break;
    case cup_third_placed:
        format = "<%comp#1-long> third placed";
        break;
    case league_champions:
        format = "<%comp#1-long> champions";
        break;
    case promotion:
        format = "Promotion from <%comp#1-long>";
        break;
    case relegation:
        format = "Relegation from <%comp#1-long>";
        break;
    case manager_change:
        // Sackings carry 2 plus the reason: reason 3 is stored as 5, which is neither 1 nor 0 and
        // so reads "Sacked".
        format = detail == 1 ? "Hired <%person#1>" : detail == 0 ? "<%person#1> resigned" : "Sacked <%person#1>";
        text.translate(format, 0);
        text.insert_client(1, person);
        // Leaves before the shared ending below, which would put the competition in slot 1 instead
        // of the person.
        return;
    default:
        return;
    }
    text.translate(format, 0);
    text.insert_client(1, comp);
}

void TC_CUP_HISTORY::get_text(RAW_STRING &text) const
{
    // The final is named by the stage name of id 20 alone.
    auto is_final = [](const STAGE_NAME *name) { return name && name->get_unique_id() == 20; };
    const FIXTURE_NAME name(comp, stage_name, round_name, nullptr);
    // A table entry has no round result, so the fate code decides: 5 gives the "Qualified from"
    // line, any other code just the name.
    if (round_result == not_used) {
        if (group_fate == 5)
            text.translate("Qualified from <%fixture_name#1 - e.g.Group A>", 0);
        else
            text = "<%fixture_name#1>";
    } else if (round_result == lost_in_round) {
        text.translate("Lost in <%fixture_name#1>", 0);
    } else if (round_result == still_in_round) {
        text = "<%fixture_name#1>";
    } else if (round_result == won_round &&
               ((is_final(stage_name) && !round_name) || (is_final(round_name) && !stage_name))) {
        // This template has no slot, so the method returns before the name is inserted.
        text.translate("Winners", 0);
        return;
    } else {
        // Reached by a won round that is not the final standing alone, and also by any result code
        // not tested above.
        text.translate("Won in <%fixture_name#1>", 0);
    }
    text.insert_client_ref(1, name);
}

void get_records_view_label(int32_t selector, RAW_STRING &text)
{
    if (selector == 0)
        text.translate("Modern Day", 0);
    else if (selector == 1)
        text.translate("This Season", 0);
}

void get_history_view_label(int32_t selector, RAW_STRING &text)
{
    if (selector == -1)
        text.translate("Honours", 0);
    else if (selector == -2)
        text.translate("Domestic Leagues", 0);
}
