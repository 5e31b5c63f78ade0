/*
 * Builds the printed title of a fixture from a competition and up to three stage names, and moves
 * the same four values through data streams in three layouts. The competition is kept as a table
 * index and looked up at each use, while the stage names are kept as pointers. Each pack method
 * has an unpack that must read the same fields in the same order. The raw pair works without the
 * database, so its stage names arrive as indexes and stay null until resolve turns them into
 * pointers.
 */
#include "competitions/fixture_name.h"

#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/raw_string.h"

#include <cstring>

namespace {

// Stage names that only announce what the second name says ("Group Stage" before
// "Group A"): with a second name they print nothing of their own.
bool is_lead_in_stage_name(const STAGE_NAME *name)
{
    return name && (name->get_unique_id() == 73 || name->get_unique_id() == 137);
}

// The position in each of these four tables is the number of stage names to print, 0 to 3, so an
// entry must use exactly that many.
const char *const long_with_comp[] = {
    "<%comp#1-long>",
    "<%comp#1-long> <%stage_name#1-long>",
    "<%comp#1-long> <%stage_name#1-long> <%stage_name#2-long>",
    "<%comp#1-long> <%stage_name#1-long> <%stage_name#2-long> <%stage_name#3-long>",
};
const char *const short_with_comp[] = {
    "<%comp#1-short>",
    "<%comp#1-short> <%stage_name#1-short>",
    "<%comp#1-short> <%stage_name#1-short> <%stage_name#2-short>",
    "<%comp#1-short> <%stage_name#1-short> <%stage_name#2-short> <%stage_name#3-short>",
};
// With neither a competition nor a stage name there is nothing to print, hence the null first
// entry.
const char *const long_without_comp[] = {
    nullptr,
    "<%stage_name#1-long>",
    "<%stage_name#1-long> <%stage_name#2-long>",
    "<%stage_name#1-long> <%stage_name#2-long> <%stage_name#3-long>",
};
const char *const short_without_comp[] = {
    nullptr,
    "<%stage_name#1-short>",
    "<%stage_name#1-short> <%stage_name#2-short>",
    "<%stage_name#1-short> <%stage_name#2-short> <%stage_name#3-short>",
};

STAGE_NAME *stage_name_at(int32_t index)
{
    const DATABASE *database = get_database();
    if (!database || index < 0)
        return nullptr;
    // The cast gives null for a record of another type, so callers must expect null even for an
    // index of 0 or more.
    return dynamic_cast<STAGE_NAME *>(database->get_table(table_ids::stage_names)->get_record(index));
}

int32_t index_of(const DATABASE_RECORD *record)
{
    return record ? record->get_index() : -1;
}

} // namespace

FIXTURE_NAME::FIXTURE_NAME(const COMP *comp, STAGE_NAME *first, STAGE_NAME *second, STAGE_NAME *third)
    : stage_names{first, second, third}
{
    set_comp(comp);
}

void FIXTURE_NAME::set_comp(const COMP *comp)
{
    comp_index = comp ? comp->get_index() : -1;
}

COMP *FIXTURE_NAME::get_comp() const
{
    const DATABASE *database = get_database();
    if (comp_index == -1 || !database)
        return nullptr;
    return dynamic_cast<COMP *>(database->get_table(table_ids::competitions)->get_record(comp_index));
}

uint8_t FIXTURE_NAME::get_text(RAW_STRING &output, const char *format) const
{
    const COMP *comp = get_comp();
    const STAGE_NAME *parts[3] = {};
    int32_t count = 0;
    // "Group Stage", "Group A" gives count 1 with "Group A" as the only part, so the template has
    // one stage slot. This branch takes the second name alone, whatever the third holds.
    if (is_lead_in_stage_name(stage_names[0]) && stage_names[1]) {
        parts[count++] = stage_names[1];
    } else {
        for (const STAGE_NAME *name : stage_names)
            if (name)
                parts[count++] = name;
    }
    if (std::strstr(format, "nocomp"))
        comp = nullptr;
    const bool short_form = std::strstr(format, "short") != nullptr;
    const char *template_text = comp ? (short_form ? short_with_comp : long_with_comp)[count]
                                     : (short_form ? short_without_comp : long_without_comp)[count];
    // The output is left untouched here, and the return value is 0 either way, so it doesn't tell
    // a caller whether text was made.
    if (!template_text)
        return 0;
    output.translate(template_text, 0);
    if (comp)
        output.insert_client(1, comp);
    // Clients are numbered from 1 to match the # numbers in the templates. The competition and the
    // first stage name share number 1; the word before the # tells them apart.
    for (int32_t i = 0; i < count; ++i)
        output.insert_client(static_cast<int16_t>(i + 1), parts[i]);
    return 0;
}

bool FIXTURE_NAME::pack(DATA_STREAM &stream) const
{
    const COMP *comp = get_comp();
    uint8_t presence = comp ? 1 : 0;
    // The shifts give 2, 4 and 8: a competition with only a second stage name makes 1 + 4 = 5. A
    // competition index that finds no record counts as absent.
    for (int32_t i = 0; i < 3; ++i)
        if (stage_names[i])
            presence |= static_cast<uint8_t>(2 << i);
    const DATABASE *database = get_database();
    if (!database || !stream.write_char(presence))
        return false;
    if (comp && !database->write_comp_reference(comp, stream))
        return false;
    for (const STAGE_NAME *name : stage_names)
        if (name && !DATABASE::write_record_reference_16(name, stream))
            return false;
    return true;
}

bool FIXTURE_NAME::unpack(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    uint8_t presence = 0;
    if (!database || !stream.read_char(presence))
        return false;
    // Cleared first, so a competition held before the read doesn't survive when bit 0 is unset. A
    // read that fails later leaves the object partly overwritten.
    comp_index = -1;
    if (presence & 1) {
        COMP *comp = nullptr;
        if (!database->read_comp_reference(comp, stream))
            return false;
        set_comp(comp);
    }
    for (int32_t i = 0; i < 3; ++i) {
        stage_names[i] = nullptr;
        if ((presence & (2 << i)) && !database->read_stage_name_reference(stage_names[i], stream))
            return false;
    }
    return true;
}

bool FIXTURE_NAME::pack_fixed(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    if (!database || !database->write_comp_reference(get_comp(), stream))
        return false;
    // There is no presence byte, so absent names are written too; skipping one would shift every
    // field read after it.
    for (const STAGE_NAME *name : stage_names)
        if (!DATABASE::write_record_reference_16(name, stream))
            return false;
    return true;
}

bool FIXTURE_NAME::unpack_fixed(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    COMP *comp = nullptr;
    if (!database || !database->read_comp_reference(comp, stream))
        return false;
    set_comp(comp);
    for (STAGE_NAME *&name : stage_names)
        if (!database->read_stage_name_reference(name, stream))
            return false;
    return true;
}

bool FIXTURE_NAME::pack_raw(DATA_STREAM &stream) const
{
    // The index is written as it stands, without a lookup, so this works with no database.
    if (!stream.write_long(comp_index))
        return false;
    for (const STAGE_NAME *name : stage_names)
        if (!stream.write_long(index_of(name)))
            return false;
    return true;
}

bool FIXTURE_NAME::unpack_raw(DATA_STREAM &stream)
{
    if (!stream.read_long(comp_index))
        return false;
    for (int32_t i = 0; i < 3; ++i) {
        stage_names[i] = nullptr;
        // Only the index is kept here. The competition index needs no such second step, because
        // get_comp looks it up on demand.
        if (!stream.read_long(raw_stage_names[i]))
            return false;
    }
    return true;
}

// Call once after each unpack_raw. The raw indexes are reset to -1 as they are used, and -1
// resolves to null, so a second call, or a call on a title filled in another way, would wipe its
// stage names.
void FIXTURE_NAME::resolve()
{
    for (int32_t i = 0; i < 3; ++i) {
        stage_names[i] = stage_name_at(raw_stage_names[i]);
        raw_stage_names[i] = -1;
    }
}
