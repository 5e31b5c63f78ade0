/*
 * Loads, saves and evaluates the part of a contract that its kinds share. Loading accepts several
 * older layouts and leaves the employer as a table index, which resolving later turns into a
 * pointer; saving works in either state and writes a single layout. The remaining methods work out
 * days, wages, squad numbers and the protected period from the loaded fields, some of them against
 * the world's current date.
 */
#include "database/persons/contract.h"

#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_file_format.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/data_stream.h"

#include <limits>

namespace {

// The first versions whose files hold these parts of a contract.
constexpr int16_t own_kind_dropped_version = 70;
constexpr int16_t byte_happiness_version = 46;
constexpr int16_t squad_number_none_version = 50;
constexpr int16_t extra_flag_version = 95;
constexpr int16_t start_date_version = 105;

// The game's date; 1 January 1900 while there is no world.
QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// The default date falls in 1900, so that year stands for a date that was not set.
bool has_no_year(const QV_SHORT_DATE &date)
{
    return date.get_year() == 1900;
}

bool is_later_than(const QV_SHORT_DATE &date, const QV_SHORT_DATE &other)
{
    return date.get_year() > other.get_year() ||
           (date.get_year() == other.get_year() && date.get_day_of_year() > other.get_day_of_year());
}

} // namespace

// A false return leaves the contract partly filled, since the fields are read straight into it.
bool CONTRACT::load(DATA_STREAM &stream, DATABASE &database)
{
    const int16_t version = database.get_layout_version();
    if (version < own_kind_dropped_version) {
        uint8_t kind = 0;
        // The object was already made as one kind, so a loan contract refuses a repeated byte that
        // says full.
        if (!stream.read_char(kind) || kind != get_kind())
            return false;
    }
    int32_t employer_index = -1;
    uint32_t low = 0;
    uint32_t high = 0;
    if (!stream.read_char(employer_kind) || !stream.read_long(employer_index) || !stream.read_long(weekly_wage) ||
        !end_date.unpack(stream) || !stream.read_char(squad_status) || !stream.read_char(transfer_status) ||
        !stream.read_unsigned_long(low) || !stream.read_unsigned_long(high))
        return false;
    // The high word is widened before the shift, which would otherwise exceed its 32 bits. High 1
    // and low 0x10 give 0x100000010, reasons 32 and 4.
    happiness_reasons = uint64_t(high) << 32 | low;
    if (version < byte_happiness_version) {
        int16_t wide = 0;
        if (!stream.read_short(wide))
            return false;
        // Only the low byte counts: 0x0064 gives 100 and 0xFFF6 gives -10.
        happiness = int8_t(wide & 0xFF);
    } else if (!stream.read_char(happiness)) {
        return false;
    }
    if (!stream.read_char(contract_band) || !stream.read_char(status_standing) || !stream.read_char(squad_number))
        return false;
    // In these files 0 stood for no number; later ones can hold 0 as a number, so it is converted
    // only here.
    if (version < squad_number_none_version && squad_number == 0)
        squad_number = no_squad_number;
    if (version < extra_flag_version) {
        // Both values must still be read, or the fields after them would be taken from the wrong
        // place in the stream.
        int64_t dropped = 0;
        if (!stream.read_int64(dropped) || !stream.read_int64(dropped))
            return false;
        extra_flag = 0;
    } else if (!stream.read_char(extra_flag)) {
        return false;
    }
    // Files before 105 lost the start date, so the contract counts as signed long ago.
    start_date = QV_SHORT_DATE();
    if (version >= start_date_version && !start_date.unpack(stream))
        return false;
    // Older files lost the runs: he starts them again from nothing.
    spare_a = spare_b = 0;
    if (version >= database_versions::match_runs_kept && (!stream.read_char(spare_a) || !stream.read_char(spare_b)))
        return false;
    // The employer's table may not be filled yet, so only the index is kept and get_employer
    // answers none until resolve runs.
    employer = nullptr;
    stored_employer = employer_index;
    employer_resolved = false;
    return true;
}

bool CONTRACT::resolve(DATABASE &database)
{
    // Makes a second call harmless and lets an employer set after the load win over the stored
    // index.
    if (employer_resolved)
        return true;
    const DATABASE_TABLE *table = database.get_table(employer_kind != 0 ? table_ids::nations : table_ids::clubs);
    DATABASE_RECORD *record = table && stored_employer != -1 ? table->get_record(stored_employer) : nullptr;
    // A missing table, an index of -1 or a record that is no team container all end as no
    // employer, and the contract still counts as resolved.
    employer = dynamic_cast<TEAM_CONTAINER *>(record);
    if (employer)
        employer->note_named();
    stored_employer = -1;
    employer_resolved = true;
    return true;
}

bool CONTRACT::save(DATA_STREAM &stream) const
{
    // Before resolving, the loaded index and kind are written back unchanged, so a load followed
    // directly by a save keeps the employer.
    int32_t employer_index = stored_employer;
    uint8_t kind = employer_kind;
    if (employer_resolved) {
        employer_index = employer && employer->get_index() >= 0 ? employer->get_index() : -1;
        // Taken from the employer itself because set_employer leaves employer_kind as it was.
        if (employer)
            kind = employer->is_nation() ? 1 : 0;
    }
    // The order must match the newest branch of load field by field, with the low word of the
    // reasons before the high one.
    return stream.write_char(kind) && stream.write_long(employer_index) && stream.write_long(weekly_wage) &&
           end_date.pack(stream) && stream.write_char(uint8_t(squad_status)) && stream.write_char(transfer_status) &&
           stream.write_unsigned_long(get_happiness_low()) && stream.write_unsigned_long(get_happiness_high()) &&
           stream.write_char(uint8_t(happiness)) && stream.write_char(uint8_t(contract_band)) &&
           stream.write_char(uint8_t(status_standing)) && stream.write_char(uint8_t(squad_number)) &&
           stream.write_char(extra_flag) && start_date.pack(stream) && stream.write_char(spare_a) &&
           stream.write_char(spare_b);
}

void CONTRACT::set_employer(TEAM_CONTAINER *value)
{
    employer = value;
    if (employer)
        employer->note_named();
    stored_employer = -1;
    employer_resolved = true;
}

void CONTRACT::set_transfer_status(uint8_t flags)
{
    // Read before the assignment, which would wipe it. To drop the flag, the field has to be
    // written directly.
    const bool sticky = (transfer_status & transfer_status_flags::sticky) != 0;
    transfer_status = flags;
    if (sticky)
        transfer_status |= transfer_status_flags::sticky;
}

int32_t CONTRACT::days_until_end(const QV_SHORT_DATE *date) const
{
    if (!date)
        return 250;
    if (has_no_year(end_date))
        return 0;
    return end_date.get_days_since(*date);
}

int32_t CONTRACT::days_since_start(const QV_SHORT_DATE *date) const
{
    if (!date)
        return 250;
    // A start date that was never set is not caught here, so it gives a very large count, as for a
    // contract signed long ago.
    return date->get_days_since(start_date);
}

int32_t CONTRACT::get_remaining_wages() const
{
    const QV_SHORT_DATE now = today();
    // Multiplying in 64 bits before dividing keeps part weeks and avoids overflow: 700 a week with
    // 10 days left gives 1000. An end date already past gives a negative amount.
    const int64_t wages = int64_t(weekly_wage) * days_until_end(&now) / 7;
    if (wages > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (wages < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return int32_t(wages);
}

void CONTRACT::copy_terms_from(const CONTRACT &other)
{
    status_standing = other.status_standing;
    // Copied directly and not through set_transfer_status, so the sticky flag also becomes that of
    // the other contract.
    transfer_status = other.transfer_status;
    happiness_reasons = other.happiness_reasons;
    happiness = other.happiness;
    squad_number = other.squad_number;
}

int8_t CONTRACT::get_squad_number(bool raw) const
{
    // -1 means no number and is returned as it is, so unconfirmed numbers start at -2: a stored
    // -12 answers 10, and -2 answers 0.
    if (!raw && squad_number <= -2)
        return int8_t(-squad_number - 2);
    return squad_number;
}

bool CONTRACT::set_unconfirmed_squad_number(int32_t number)
{
    // -v-2 must still fit the signed byte the number is kept in.
    if (number < 0 || number > 126)
        return false;
    // 0 is stored as -2 and 126 as -128, the lowest value a signed byte holds.
    squad_number = int8_t(-number - 2);
    return true;
}

bool CONTRACT::is_expiring_soon(const PERSON *person) const
{
    // Each attribute point takes five days off: 0, or no person, gives 180 days and 20 gives 80.
    // The comparison below is strict, so exactly 80 days left is not yet soon.
    const int32_t limit = 180 - 5 * (person ? person->get_attribute_4() : 0);
    if (has_no_year(end_date))
        return limit > 0;
    // Counted in 16 bits, an end some ninety years ahead would wrap round to a past one.
    const QV_SHORT_DATE now = today();
    return days_until_end(&now) < limit;
}

QV_SHORT_DATE CONTRACT::get_protected_until(const PERSON *person) const
{
    const QV_SHORT_DATE first_protected = [] {
        QV_SHORT_DATE date;
        date.set_date(1, 10, protection_year, 0);
        return date;
    }();
    // Contracts begun before the fixed day in 2001 are covered up to their end date, as are those
    // loaded without a start date.
    if (start_date.get_value() < first_protected.get_value())
        return end_date;
    const uint8_t age = person ? person->get_age(&start_date) : 0;
    // The age on the start date decides: signed in 2005 at 27 he is covered until 2008, at 28
    // until 2007. Without a person the age is 0, which gives three years.
    const uint16_t years = age < 28 ? 3 : 2;
    QV_SHORT_DATE until;
    until.set_date(start_date.get_day_of_month(), start_date.get_month(), uint16_t(start_date.get_year() + years), 0);
    return until;
}

bool CONTRACT::is_protected(const PERSON *person) const
{
    // The last day itself no longer counts, as the date must be later than today.
    return is_later_than(get_protected_until(person), today());
}

// The caller owns the new contract. The base kind 255 gives null, which fits its use as the list
// marker for no contract.
CONTRACT *create_contract(uint8_t kind)
{
    switch (kind) {
    case contract_kinds::full:
        return new FULL_CONTRACT;
    case contract_kinds::loan:
        return new LOAN_CONTRACT;
    case contract_kinds::trial:
        return new TRIAL_CONTRACT;
    case contract_kinds::league:
        return new LEAGUE_CONTRACT;
    default:
        return nullptr;
    }
}
