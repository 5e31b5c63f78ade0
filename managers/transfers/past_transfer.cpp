/*
 * Stores, reloads, labels and sorts records of completed moves. A record keeps its person as a
 * table index, and get_person resolves it at each call, so a record can outlive a missing person.
 * write and read mirror each other field by field and both branch on whether the stream is local,
 * so a change to one needs the same change in the other. Sorting runs through
 * compare_past_transfers, which picks a key by the requested order and settles ties by person
 * index.
 */
#include "managers/transfers/past_transfer.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "foundation/cash.h"
#include "foundation/data_stream.h"
#include "foundation/raw_string.h"

namespace {

// The file form of a person reference: the index and the kind that carries nothing more.
constexpr uint8_t index_only_kind = 0;
constexpr uint8_t team_by_index = 0;

// compare_person_names takes pointers to the person pointers, hence the two locals. Either may be
// null when an index names nobody.
int32_t compare_persons(const PAST_TRANSFER &a, const PAST_TRANSFER &b)
{
    const PERSON *first = a.get_person();
    const PERSON *second = b.get_person();
    return compare_person_names(&first, &second);
}

// Records with a team before records without; two teams by their clubs' names.
int32_t compare_teams(const TEAM_BASE *a, const TEAM_BASE *b)
{
    // Only a having a team gives -1, only b gives 1, and neither gives 0, which leaves the order
    // to the caller's tie-break.
    if (!a || !b)
        return (a ? -1 : 0) + (b ? 1 : 0);
    return TEAM_BASE::compare_teams_by_container_name(a, b);
}

// Sorts by the wording of the titles and not by the job codes, so two codes with the same title
// tie.
int32_t compare_jobs(uint8_t a, uint8_t b)
{
    RAW_STRING first;
    RAW_STRING second;
    job_title_text(first, a, false);
    job_title_text(second, b, false);
    return first.compare(second);
}

} // namespace

PERSON *PAST_TRANSFER::get_person() const
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    if (!persons || person_index < 0 || person_index >= persons->get_count())
        return nullptr;
    return dynamic_cast<PERSON *>(persons->get_record(person_index));
}

bool PAST_TRANSFER::get_type_label(RAW_STRING &out) const
{
    return get_transfer_type_label(transfer_type, fee, out);
}

// Stops at the first value that fails, so a false answer can leave part of a record in the stream.
// The local form needs no database for the person, while the message form fails without one.
bool PAST_TRANSFER::write(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    if (stream.is_local()) {
        if (!stream.write_long(person_index) || !stream.write_char(index_only_kind))
            return false;
    } else if (!database || !database->write_person_reference(get_person(), stream, index_only_kind)) {
        return false;
    }
    return DATABASE::write_team_reference(to_team, stream, team_by_index, false) &&
           DATABASE::write_team_reference(from_team, stream, team_by_index, false) &&
           stream.write_long(fee) && stream.write_char(transfer_type) && date.pack(stream) &&
           stream.write_char(job);
}

// Fills the record as values arrive, so after a false answer it may hold a mix of new and old
// fields and should not be used.
bool PAST_TRANSFER::read(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    if (!database)
        return false;
    if (stream.is_local()) {
        // The index stays as it was written: a file from a larger world may name a person
        // this table lacks, and get_person answers none for it.
        int32_t index = -1;
        uint8_t kind = 0;
        // Another kind is refused because it could carry further bytes that this branch does not
        // read, which would shift each later field.
        if (!stream.read_long(index) || !stream.read_char(kind) || kind != index_only_kind)
            return false;
        person_index = index;
    } else {
        PERSON *person = nullptr;
        if (!database->read_person_reference(person, stream))
            return false;
        // A message without a person is stored as -1, which get_person answers with null.
        person_index = person ? person->get_index() : -1;
    }
    return database->read_team_reference(to_team, stream) &&
           database->read_team_reference(from_team, stream) && stream.read_long(fee) &&
           stream.read_char(transfer_type) && date.unpack(stream) && stream.read_char(job);
}

bool get_transfer_type_label(uint8_t type, int32_t fee, RAW_STRING &out)
{
    using namespace past_transfer_kinds;
    // Stays null only on the default path, which returns before out is touched.
    const char *text = nullptr;
    bool cash = false;
    switch (type) {
    case transfer:
    case staff_move:
        text = "<%cash#1-short-roundlarge>";
        cash = true;
        break;
    case part_exchange:
        text = "<%cash#1-short-roundlarge> - P/Ex";
        cash = true;
        break;
    case loan:
        text = "Loan";
        break;
    case player_release:
    case staff_release:
        text = "Free";
        break;
    case free_transfer:
        text = "Bosman";
        break;
    case trial:
        text = "Trial";
        break;
    case draft:
        text = "Draft";
        break;
    case league_swap:
        // The fee is a count of allocations here, so a swap without any reads as Free.
        text = fee > 0 ? "<%number#1> d.a.<COMMENT - draft allocations>" : "Free";
        break;
    case league_swap_part_exchange:
        text = fee > 0 ? "P/Ex + <%number#1> d.a.<COMMENT - draft allocations>" : "P/Ex";
        break;
    default:
        return false;
    }
    // The text must be in place before the amount, since slot 1 is part of it.
    out.translate(text, 0);
    if (cash)
        out.insert_cash(1, CASH(fee));
    else
        out.insert_number(1, fee);
    return true;
}

// Answers exactly -1, 0 or 1. Orders that compare names or titles go through result, while dates,
// fees and types return at once when they differ.
int32_t compare_past_transfers(const PAST_TRANSFER &a, const PAST_TRANSFER &b, uint8_t order)
{
    int32_t result = 0;
    switch (order) {
    case past_transfer_orders::by_person:
        result = compare_persons(a, b);
        break;
    case past_transfer_orders::by_date:
        if (a.date.is_before(b.date))
            return -1;
        if (b.date.is_before(a.date))
            return 1;
        // Moves on the same day are listed by person name.
        result = compare_persons(a, b);
        break;
    case past_transfer_orders::by_team_joined:
        result = compare_teams(a.to_team, b.to_team);
        break;
    case past_transfer_orders::by_team_left:
        result = compare_teams(a.from_team, b.from_team);
        break;
    case past_transfer_orders::by_fee:
        // The highest fee comes first, and equal fees put the higher type code first.
        if (a.fee != b.fee)
            return a.fee > b.fee ? -1 : 1;
        if (a.transfer_type != b.transfer_type)
            return a.transfer_type > b.transfer_type ? -1 : 1;
        break;
    case past_transfer_orders::by_job:
        result = compare_jobs(a.job, b.job);
        break;
    default:
        break;
    }
    if (result != 0)
        return result < 0 ? -1 : 1;
    // Gives records of different people a fixed order even when their keys match: index 40 comes
    // before index 12. Only records with the same index can compare equal.
    if (a.person_index != b.person_index)
        return a.person_index > b.person_index ? -1 : 1;
    return 0;
}
