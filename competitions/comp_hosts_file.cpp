// The tournament hosts' file "comp_hosts" of a saved game and the stream forms of its parts.
#include "competitions/comp.h"
#include "competitions/comp_hosts.h"
#include "database/database.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"

namespace {

constexpr int16_t file_version = 1;
constexpr const char *load_warning = "COMP_HOSTS::load() - cannot open save file";
constexpr const char *save_warning = "COMP_HOSTS::save() - cannot open save file";

// The fewest bytes each part takes: a choice is two nations and its show flag.
constexpr int32_t choice_size = 5;
// The sum of the fixed fields: competition, first year and announcement day take two bytes each,
// cycle, level, show flag and year count one each. The years themselves may be absent, so they are
// left out.
constexpr int32_t entry_size = 10;
// One byte of kind, the choice, and two last-hosted years of two bytes each: 10 in all.
constexpr int32_t candidate_size = 1 + choice_size + 4;

// Whether count parts of at least that size can still be in the file.
bool fits(const FILE_STREAM &file, int32_t length, int32_t count, int32_t size)
{
    const int32_t here = file.tell();
    // Dividing the bytes left, instead of multiplying the count, avoids an overflow. With 100
    // bytes left and parts of 10, a count of 10 passes and 11 is refused before anything is
    // allocated.
    return count >= 0 && here >= 0 && length >= here && count <= (length - here) / size;
}

} // namespace

bool HOST_COMP_INFO_YEAR::pack(DATA_STREAM &stream) const
{
    return stream.write_unsigned_short(year) && choice.pack(stream);
}

bool HOST_COMP_INFO_YEAR::unpack(DATA_STREAM &stream)
{
    return stream.read_short(year) && choice.unpack(stream);
}

bool HOST_COMP_INFO::pack(DATA_STREAM &stream) const
{
    // The year count fits its single byte because the list itself counts in 8 bits.
    if (!DATABASE::write_record_reference_16(comp, stream) || !stream.write_short(first_year) ||
        !stream.write_char(cycle) || !stream.write_char(level) || !stream.write_short(announcement_day) ||
        !stream.write_char(show) || !stream.write_char(years.get_count()))
        return false;
    for (int32_t i = 0; i < years.get_count(); ++i) {
        if (!years.get(i)->pack(stream))
            return false;
    }
    return true;
}

bool HOST_COMP_INFO::unpack(DATA_STREAM &stream)
{
    // The competition is stored as a table index, so the database must be there to turn it back
    // into a pointer.
    DATABASE *database = get_database();
    uint8_t count = 0;
    if (!database || !database->read_comp_reference(comp, stream) || !stream.read_short(first_year) ||
        !stream.read_char(cycle) || !stream.read_char(level) || !stream.read_short(announcement_day) ||
        !stream.read_char(show) || !stream.read_char(count))
        return false;
    // The edition test divides by the cycle.
    if (cycle == 0)
        cycle = 1;
    // At most 255 years, each read before the next is made.
    years.clear(true, true);
    for (int32_t i = 0; i < count; ++i) {
        auto *year = new HOST_COMP_INFO_YEAR;
        // A failure here leaves the tournament partly filled, so the caller must discard it, as
        // COMP_HOSTS::load does.
        if (!year->unpack(stream)) {
            delete year;
            return false;
        }
        years.add(year);
    }
    return true;
}

bool POSSIBLE_HOST::pack(DATA_STREAM &stream) const
{
    return stream.write_char(kind) && choice.pack(stream) && stream.write_unsigned_short(last_hosted[0]) &&
           stream.write_unsigned_short(last_hosted[1]);
}

bool POSSIBLE_HOST::unpack(DATA_STREAM &stream)
{
    return stream.read_char(kind) && choice.unpack(stream) && stream.read_short(last_hosted[0]) &&
           stream.read_short(last_hosted[1]);
}

bool COMP_HOSTS::save(const FOLDER &folder) const
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME("comp_hosts"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, file_version, 0)) {
        report_error(true, save_warning, 0);
        return false;
    }
    // The load reads in this same order: entries, candidates, cursor, each list behind its 16-bit
    // count. Once a write fails, the rest are skipped.
    bool written = file.write_short(entries.get_count());
    for (int32_t i = 0; written && i < entries.get_count(); ++i)
        written = entries.get(i)->pack(file);
    written = written && file.write_short(candidates.get_count());
    for (int32_t i = 0; written && i < candidates.get_count(); ++i)
        written = candidates.get(i)->pack(file);
    written = written && file.write_short(cursor);
    // The close stands first in the condition so that it also runs after a failed write; a failing
    // close makes the save fail too.
    written = file.close() && written;
    if (!written)
        report_error(true, save_warning, 0);
    return written;
}

bool COMP_HOSTS::load(const FOLDER &folder)
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME("comp_hosts"), FILE_TYPE(".dat"), FILE_STREAM::read_binary, 0, 0)) {
        report_error(true, load_warning, 0);
        return false;
    }
    const int32_t length = file.get_length();
    // Everything is read into local lists first, so a failure halfway leaves the current hosts and
    // cursor untouched.
    DEL_STEP_ARRAY<HOST_COMP_INFO *, int16_t, 5> read_entries;
    DEL_STEP_ARRAY<POSSIBLE_HOST *, int16_t, 20> read_candidates;
    int16_t count = 0;
    bool read = file.read_short(count) && fits(file, length, count, entry_size);
    for (int32_t i = 0; read && i < count; ++i) {
        auto *entry = new HOST_COMP_INFO;
        read = entry->unpack(file);
        if (read)
            read_entries.add(entry);
        else
            delete entry;
    }
    // The count is used again for the second list, and a failure in the first keeps this part from
    // being read at all.
    read = read && file.read_short(count) && fits(file, length, count, candidate_size);
    for (int32_t i = 0; read && i < count; ++i) {
        auto *candidate = new POSSIBLE_HOST;
        read = candidate->unpack(file);
        if (read)
            read_candidates.add(candidate);
        else
            delete candidate;
    }
    int16_t read_cursor = 0;
    read = read && file.read_short(read_cursor);
    file.close();
    if (!read) {
        report_error(true, load_warning, 0);
        return false;
    }
    // The old objects are deleted only now, when the whole file has been read.
    entries.clear(true, true);
    candidates.clear(true, true);
    // The entries keep the order of the file and are not sorted again, because the saved cursor is
    // an index into that order.
    for (int32_t i = 0; i < read_entries.get_count(); ++i)
        entries.add(read_entries.get(i));
    // The objects now belong to the member list, so the local one is emptied without deleting
    // them; otherwise the members would point to freed memory.
    read_entries.clear(false, true);
    for (int32_t i = 0; i < read_candidates.get_count(); ++i)
        candidates.add(read_candidates.get(i));
    read_candidates.clear(false, true);
    // A cursor past the entries starts the year's announcements again from the first.
    cursor = read_cursor >= 0 && read_cursor < entries.get_count() ? read_cursor : 0;
    return true;
}
