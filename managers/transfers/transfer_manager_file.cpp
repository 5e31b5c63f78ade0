// The market's file "transfer_man" in a saved game: the counters, every offer at its
// number and every counter-offer at its slot, the ring, today's offers, the moves of the
// year, the agreed moves waiting for their dates, the permit decisions, the drafts, the
// permits and the instalments. The calendar is not kept: the rule sets make it again.
//
// A count is checked against the bytes the file still holds before anything is made for
// it, so a damaged file fails rather than asks for more than it could carry.

#include "managers/transfers/transfer_manager.h"

#include "competitions/transfer_rules.h"
#include "database/clubs/nation.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"

#include <algorithm>
#include <vector>

namespace {

// Both save and load open the file by this name, so a change here makes load miss every game saved
// before it.
const char *const file_name = "transfer_man";
// Save stamps this number on the file; load passes 0 to open and asks the stream for the stored
// version instead. A new list belongs at the end of the file, with its own version constant like
// the one below, so that older files still load.
constexpr int16_t file_version = 2;
// Instalments are kept from this version on.
constexpr int16_t instalments_version = 2;

// The kind bytes of a club-or-nation reference.
constexpr uint8_t no_container = 0xFF;
// These kind bytes are stored in saved games, so their values must stay. The kind also sets the
// width of the index after it: four bytes for a club, two for a nation, none when there is no
// container.
constexpr uint8_t club_container = 0;
constexpr uint8_t nation_container = 1;
// A person reference here is always by index alone.
constexpr uint8_t index_only = 0;

// The fewest bytes an entry of each list takes in the file.
constexpr int32_t offer_entry_bytes = 1;
// These sizes must follow the writers in save. A decision is three shorts, a person of 4 + 1 bytes
// and at least a lone kind byte: 6 + 5 + 1 = 12. An instalment is 4 + 4 + 4 + 1 + 4 = 17. A size
// set too high would refuse good files near their end.
constexpr int32_t ring_number_bytes = 4;
constexpr int32_t today_entry_bytes = 4;
constexpr int32_t past_transfer_bytes = 5;
constexpr int32_t future_transfer_bytes = 8;
constexpr int32_t decision_bytes = 12;
constexpr int32_t draft_bytes = 1;
constexpr int32_t permit_bytes = 12;
constexpr int32_t instalment_bytes = 17;

// With no database this gives null, which find_record answers as an unknown record.
DATABASE_TABLE *table(int32_t id)
{
    DATABASE *database = get_database();
    return database ? database->get_table(id) : nullptr;
}

// The record of the index, none for -1; false for an index that names no record.
template <class T> bool find_record(int32_t id, int32_t index, T *&out)
{
    // The result is cleared first, so true with a null result means "none" and false means the
    // index was bad. Callers that need a record must test the pointer as well.
    out = nullptr;
    if (index == -1)
        return true;
    DATABASE_TABLE *records = table(id);
    // An index below -1 is refused here too, as only -1 stands for none.
    if (!records || index < 0 || index >= records->get_count())
        return false;
    // The cast turns down a record of another type than the caller asked for, and that counts as
    // unknown.
    out = dynamic_cast<T *>(records->get_record(index));
    return out != nullptr;
}

// Writes none as -1, the value find_record reads back as none.
int32_t index_of(const DATABASE_RECORD *record)
{
    return record ? record->get_index() : -1;
}

// Each reader answers false when the stream fails, and leaves known false when the value
// names no record.
bool read_person(DATA_STREAM &stream, PERSON *&out, bool &known)
{
    int32_t index = -1;
    uint8_t kind = 0;
    // Another kind byte fails the whole load, since the bytes after it could not be placed.
    if (!stream.read_long(index) || !stream.read_char(kind) || kind != index_only)
        return false;
    // The lookup stands before known in the condition so that it runs, and sets the result, even
    // when an earlier reference was already unknown. Known can only fall from true to false, so
    // one flag, started at true by the caller, serves a whole entry.
    known = find_record(table_ids::persons, index, out) && known;
    return true;
}

bool write_person(DATA_STREAM &stream, const PERSON *person)
{
    return stream.write_long(index_of(person)) && stream.write_char(index_only);
}

bool read_container(DATA_STREAM &stream, TEAM_CONTAINER *&out, bool &known)
{
    out = nullptr;
    uint8_t kind = no_container;
    if (!stream.read_char(kind))
        return false;
    // The index is read whether or not it names a club, which keeps the stream at the start of the
    // next field when the caller drops the entry.
    if (kind == club_container) {
        int32_t index = -1;
        CLUB *club = nullptr;
        if (!stream.read_long(index))
            return false;
        known = find_record(table_ids::clubs, index, club) && known;
        out = club;
        return true;
    }
    if (kind == nation_container) {
        int16_t index = -1;
        NATION *nation = nullptr;
        if (!stream.read_short(index))
            return false;
        known = find_record(table_ids::nations, index, nation) && known;
        out = nation;
        return true;
    }
    // No container is a good answer with a null result; a kind byte outside the three fails the
    // load.
    return kind == no_container;
}

bool write_container(DATA_STREAM &stream, const TEAM_CONTAINER *container)
{
    if (!container)
        return stream.write_char(no_container);
    // The nation is tested first because whatever is not a nation is written as a club.
    if (const auto *nation = dynamic_cast<const NATION *>(container))
        return stream.write_char(nation_container) && stream.write_short(static_cast<int16_t>(nation->get_index()));
    return stream.write_char(club_container) && stream.write_long(container->get_index());
}

bool read_club(DATA_STREAM &stream, CLUB *&out, bool &known)
{
    int32_t index = -1;
    if (!stream.read_long(index))
        return false;
    known = find_record(table_ids::clubs, index, out) && known;
    return true;
}

bool read_nation(DATA_STREAM &stream, NATION *&out, bool &known)
{
    int16_t index = -1;
    if (!stream.read_short(index))
        return false;
    known = find_record(table_ids::nations, index, out) && known;
    return true;
}

// A count read from the file that the bytes left can hold at the entry size given.
bool fits(int64_t count, int32_t entry_bytes, FILE_STREAM &file, int32_t length)
{
    // The product is taken in 64 bits, so a huge count cannot wrap round and pass. With a length
    // of 100 and the stream at 40, 60 bytes are left: three instalments need 51 and fit, four need
    // 68 and do not. The stream must already stand behind the count.
    return count >= 0 && count * entry_bytes <= int64_t(length) - file.tell();
}

// One stored list of offers: each lands at its place, which must be free and inside the
// table. An offer's place is its own number; a counter-offer carries the number of the
// offer it answers and sits at that offer's counter slot.
bool read_offer_table(FILE_STREAM &file, int32_t length, TRANSFER_MANAGER::OFFER_TABLE &table, bool counter_offers)
{
    int32_t count = 0;
    if (!file.read_long(count) || !fits(count, offer_entry_bytes, file, length))
        return false;
    // All places are made empty before any offer is read, because an offer goes to the place its
    // own number names and not to its position in the file. With a count of 5, an offer numbered 3
    // lands at place 3 even if it is read first.
    for (int32_t i = 0; i < count; ++i)
        if (table.add(nullptr) < 0)
            return false;
    for (int32_t i = 0; i < count; ++i) {
        TRANSFER_OFFER *offer = nullptr;
        if (!read_transfer_offer_entry(offer, file))
            return false;
        if (!offer)
            continue;
        const int32_t at = counter_offers ? offer->get_counter_slot() : offer->get_offer_id();
        // Two offers claiming one place, or one outside the table, fail the load. The table does
        // not hold this offer yet, so it has to be deleted here.
        if (at < 0 || at >= count || table.get(at)) {
            delete offer;
            return false;
        }
        table.set(offer, at, false);
    }
    return true;
}

bool write_offer_table(FILE_STREAM &file, const TRANSFER_MANAGER::OFFER_TABLE &table)
{
    // Empty places are counted and written as well. Dropping them would shorten the table, and an
    // offer with a high number would then fall outside it on loading.
    if (!file.write_long(table.get_count()))
        return false;
    for (int32_t i = 0; i < table.get_count(); ++i)
        if (!write_transfer_offer_entry(table.get(i), file))
            return false;
    return true;
}

} // namespace

bool TRANSFER_MANAGER::save(const FOLDER &folder) const
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(file_name), FILE_TYPE(".dat"), FILE_STREAM::write_binary, file_version, 0)) {
        report_error(true, "TRANSFER_MANAGER::save() - cannot load save file", 0);
        file.close();
        return false;
    }
    // The order of the fields from here to the end is the format: load_lists reads them in the
    // same order, with nothing in the file to mark where a list starts. Once a write fails,
    // written stays false and each later step is skipped.
    bool written = file.write_long(next_offer_serial) && last_day.pack(file) && file.write_char(ring_position) &&
                   file.write_long(next_todays_offer) && file.write_char(future_transfers_unsorted) &&
                   write_offer_table(file, offers) && write_offer_table(file, negotiation_offers);
    for (int32_t slot = 0; written && slot < ring_size; ++slot) {
        const OFFER_RING_SLOT &list = pending_offer_ring[slot];
        // The reader trusts this count, while the loop below follows the chain, so the two must
        // agree or every list after the ring is read from the wrong byte.
        written = file.write_short(list.count);
        for (const OFFER_RING_SLOT::NODE *node = list.first; written && node; node = node->next)
            written = file.write_long(*node->value);
    }
    written = written && file.write_long(todays_offers.get_count());
    for (int32_t i = 0; written && i < todays_offers.get_count(); ++i) {
        const TRANSFER_OFFER *offer = todays_offers.get(i);
        // Only the number is kept, as the offer itself is already in the table written above. An
        // empty entry goes out as -1.
        written = file.write_long(offer ? offer->get_offer_id() : -1);
    }
    written = written && file.write_long(past_transfers.get_count());
    for (int32_t i = 0; written && i < past_transfers.get_count(); ++i)
        written = past_transfers.get(i)->write(file);
    written = written && file.write_long(future_transfers.get_count());
    for (int32_t i = 0; written && i < future_transfers.get_count(); ++i) {
        const FUTURE_TRANSFER *entry = future_transfers.get(i);
        written = entry->date.pack(file) && file.write_long(entry->offer_id);
    }
    written = written && file.write_short(work_permit_decisions.get_count());
    for (int32_t i = 0; written && i < work_permit_decisions.get_count(); ++i) {
        const WORK_PERMIT_DECISION_DATE *decision = work_permit_decisions.get(i);
        written = file.write_short(decision->time_code) && file.write_short(decision->day) &&
                  file.write_unsigned_short(decision->year) && write_person(file, decision->person) &&
                  write_container(file, decision->team);
    }
    written = written && file.write_char(static_cast<uint8_t>(current_drafts.get_count()));
    for (int32_t i = 0; written && i < current_drafts.get_count(); ++i)
        written = current_drafts.get(i)->write(file);
    written = written && file.write_long(work_permits.get_count());
    for (int32_t i = 0; written && i < work_permits.get_count(); ++i) {
        const WORK_PERMIT *permit = work_permits.get(i);
        written = file.write_long(permit->person_index) && file.write_unsigned_short(permit->matches_played) &&
                  file.write_unsigned_short(permit->matches_missed) && file.write_unsigned_short(permit->year) &&
                  file.write_short(static_cast<int16_t>(index_of(permit->nation)));
    }
    written = written && file.write_short(instalments.count);
    // The instalments come last, so a file from before they were kept simply ends ahead of them.
    for (const LINKED_LIST_NODE<PENDING_INSTALLMENT> *node = instalments.first; written && node; node = node->next) {
        const PENDING_INSTALLMENT &entry = *node->value;
        written = file.write_long(entry.amount) && file.write_long(index_of(entry.payer)) &&
                  file.write_long(index_of(entry.payee)) && file.write_char(entry.months_left) &&
                  file.write_long(entry.person_index);
    }
    // Close stands first in the condition so that it runs after a failed write too, and its own
    // failure makes the save fail.
    return file.close() && written;
}

bool TRANSFER_MANAGER::load(const FOLDER &folder)
{
    // Everything the file holds starts empty; the calendar, which it does not hold, stays.
    clear_saved_lists();

    FILE_STREAM file;
    // The lists were emptied before this, so a file that cannot be opened leaves an empty market
    // and not the one of the previous game.
    if (!file.open(folder, FILE_NAME(file_name), FILE_TYPE(".dat"), FILE_STREAM::read_binary, 0, 0)) {
        report_error(true, "TRANSFER_MANAGER::load() - cannot load save file", 0);
        file.close();
        return false;
    }
    const bool loaded = load_lists(file, file.get_version());
    file.close();
    // Nothing half-read is kept: a market with some of its offers and none of the ring
    // that schedules them would be played as if whole.
    if (!loaded)
        clear_saved_lists();
    return loaded;
}

bool TRANSFER_MANAGER::load_lists(FILE_STREAM &file, int32_t version)
{
    // The length is taken once and handed to each fits check, which sets it against the current
    // place in the stream.
    const int32_t length = file.get_length();
    uint8_t position = 0;
    // The position is read into a local and must lie inside the ring before it becomes
    // ring_position, which would otherwise point past the last slot.
    if (!file.read_long(next_offer_serial) || !last_day.unpack(file) || !file.read_char(position) ||
        position >= ring_size || !file.read_long(next_todays_offer) || !file.read_char(future_transfers_unsorted))
        return false;
    ring_position = position;
    // The offers have to be in place before today's list is read, because that list turns its
    // numbers back into offers. Both tables use one reader; the flag picks the counter slot as the
    // place for the second.
    if (!read_offer_table(file, length, offers, false) || !read_offer_table(file, length, negotiation_offers, true))
        return false;

    for (int32_t slot = 0; slot < ring_size; ++slot) {
        int16_t count = 0;
        // Each slot has its own count, so an empty slot still takes two bytes, and a negative
        // count is refused.
        if (!file.read_short(count) || !fits(count, ring_number_bytes, file, length))
            return false;
        for (int32_t i = 0; i < count; ++i) {
            int32_t number = 0;
            if (!file.read_long(number))
                return false;
            linked_list_append(pending_offer_ring[slot], &number, true);
        }
    }

    int32_t count = 0;
    if (!file.read_long(count) || !fits(count, today_entry_bytes, file, length))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        int32_t number = -1;
        if (!file.read_long(number))
            return false;
        // The entry is added whatever the lookup gives, so the list keeps the length and order it
        // was saved with.
        todays_offers.add(get_transfer_offer(number));
    }

    if (!file.read_long(count) || !fits(count, past_transfer_bytes, file, length))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto *record = new PAST_TRANSFER;
        // Until add takes the record it belongs to this loop, so a failed read or a refused add
        // must delete it. The future transfers, decisions, drafts and permits below follow the
        // same rule.
        if (!record->read(file) || past_transfers.add(record) < 0) {
            delete record;
            return false;
        }
    }

    if (!file.read_long(count) || !fits(count, future_transfer_bytes, file, length))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto *entry = new FUTURE_TRANSFER;
        if (!entry->date.unpack(file) || !file.read_long(entry->offer_id) || future_transfers.add(entry) < 0) {
            delete entry;
            return false;
        }
    }

    int16_t decisions = 0;
    if (!file.read_short(decisions) || !fits(decisions, decision_bytes, file, length))
        return false;
    for (int32_t i = 0; i < decisions; ++i) {
        // The decision is read whole into a local before it is judged. One that is dropped has
        // then used up its bytes, and the next starts at the right place.
        WORK_PERMIT_DECISION_DATE decision;
        bool known = true;
        if (!file.read_short(decision.time_code) || !file.read_short(decision.day) ||
            !file.read_short(decision.year) || !read_person(file, decision.person, known) ||
            !read_container(file, decision.team, known))
            return false;
        // A decision on nobody, or for nobody, has nothing to decide.
        if (!known || !decision.person || !decision.team)
            continue;
        // Only a decision that passed gets an entry of its own, so dropping one leaves nothing to
        // free.
        auto *entry = new WORK_PERMIT_DECISION_DATE(decision);
        if (work_permit_decisions.add(entry) < 0) {
            delete entry;
            return false;
        }
    }

    uint8_t drafts = 0;
    if (!file.read_char(drafts) || !fits(drafts, draft_bytes, file, length))
        return false;
    for (int32_t i = 0; i < drafts; ++i) {
        // The constructor asks for a rule, so a default one is passed before the draft is read
        // from the file.
        auto *draft = new CURRENT_TRANSFER_DRAFT(TRANSFER_DRAFT_RULE());
        if (!draft->read(file) || current_drafts.add(draft) < 0) {
            delete draft;
            return false;
        }
    }

    if (!file.read_long(count) || !fits(count, permit_bytes, file, length))
        return false;
    bool in_order = true;
    for (int32_t i = 0; i < count; ++i) {
        WORK_PERMIT permit;
        PERSON *holder = nullptr;
        bool known = true;
        if (!file.read_long(permit.person_index) || !file.read_short(permit.matches_played) ||
            !file.read_short(permit.matches_missed) || !file.read_short(permit.year) ||
            !read_nation(file, permit.nation, known))
            return false;
        // An index of -1 is found but gives no holder, so the holder is tested separately. A
        // permit with an unknown nation is dropped, while one stored with no nation at all is
        // kept.
        if (!find_record(table_ids::persons, permit.person_index, holder) || !holder || !known)
            continue;
        const int32_t last = work_permits.get_count() - 1;
        // The comparison is with the last permit kept, so dropped ones do not matter, and equal
        // indexes count as ordered. For 10, 40, 25 the third step finds 40 above 25 and the flag
        // stays false from then on.
        in_order = in_order && (last < 0 || work_permits.get(last)->person_index <= permit.person_index);
        auto *entry = new WORK_PERMIT(permit);
        if (work_permits.add(entry) < 0) {
            delete entry;
            return false;
        }
    }
    // The search for a permit halves the list: it must be in order.
    if (!in_order) {
        std::vector<WORK_PERMIT *> sorted;
        for (int32_t i = 0; i < work_permits.get_count(); ++i)
            sorted.push_back(work_permits.get(i));
        // A stable sort keeps several permits of one person in the order they had in the file.
        std::stable_sort(sorted.begin(), sorted.end(), [](const WORK_PERMIT *a, const WORK_PERMIT *b) {
            return a->person_index < b->person_index;
        });
        // The same pointers go back in a new order, so no entry may be freed while they are being
        // replaced.
        for (int32_t i = 0; i < work_permits.get_count(); ++i)
            work_permits.set(sorted[static_cast<size_t>(i)], i, false);
    }

    // A version 1 file is complete at this point and loads with no instalments, the list having
    // been emptied by load.
    if (version < instalments_version)
        return true;
    int16_t instalment_count = 0;
    if (!file.read_short(instalment_count) || !fits(instalment_count, instalment_bytes, file, length))
        return false;
    for (int32_t i = 0; i < instalment_count; ++i) {
        PENDING_INSTALLMENT entry;
        bool known = true;
        if (!file.read_long(entry.amount) || !read_club(file, entry.payer, known) ||
            !read_club(file, entry.payee, known) || !file.read_char(entry.months_left) ||
            !file.read_long(entry.person_index))
            return false;
        PERSON *person = nullptr;
        // An instalment with a club or person index that names no record is dropped, but -1 passes
        // as none and is kept. All its fields are read by now, so the next entry is not disturbed.
        if (known && find_record(table_ids::persons, entry.person_index, person))
            linked_list_append(instalments, &entry, true);
    }
    return true;
}
