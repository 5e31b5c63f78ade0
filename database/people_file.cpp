// The people file: its reader with the selection of a new game's persons, and the world
// builder's writer of it.
#include "competitions/comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_file_format.h"
#include "database/database_table.h"
#include "database/people_selection.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/person_language_table.h"
#include "database/persons/person_parts.h"
#include "database/persons/person_records.h"
#include "database/persons/starting_records.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/random.h"
#include "foundation/raw_string.h"

#include <vector>

namespace {

constexpr const char *people_file_name = "people_db";
constexpr const char *database_file_type = ".dat";
// The first phase is set while persons and histories are read, when only the references a
// selection needs are followed; the second is passed to resolve_tables() once the data blocks and
// histories are in.
constexpr uint8_t phase_world = 1;
constexpr uint8_t phase_people = 2;

// Per person at least his slot, type code, flag byte and common part; per data slot and
// per history at least a code, its season line and a common part.
constexpr int64_t least_person_bytes = 4 + DATABASE_TABLE::least_record_bytes + 1;
constexpr int64_t least_history_bytes = DATABASE_TABLE::least_record_bytes + 4 + 2 + 4 + 3;

void warn(const char *text)
{
    report_error(true, text, 0);
}

} // namespace

// The generator is made on first use and then kept, so must_keep_person() and the people file's
// selection draw from one sequence. An extra draw in either changes the answers of the draws after
// it.
RANDOM &DATABASE::get_selection_random()
{
    if (!selection_random)
        selection_random = new RANDOM(get_random_seed());
    return *selection_random;
}

// Both generators are dropped, not reseeded, so that the next use of get_selection_random() builds
// its generator from the new seed. A reference obtained earlier from that method is dangling after
// this call.
void DATABASE::set_random_seed(const RANDOM_SEED &seed)
{
    random_seed_given = 1;
    random_seed = seed;
    delete selection_random;
    selection_random = nullptr;
    delete name_random;
    name_random = nullptr;
}

// Without a given seed the answer comes from a newly made RANDOM and is not stored, so two calls
// need not agree.
RANDOM_SEED DATABASE::get_random_seed() const
{
    return random_seed_given ? random_seed : RANDOM().get_seed();
}

// This can advance the shared selection generator, so asking twice about the same person may give
// two answers where a rule rests on a draw.
bool DATABASE::must_keep_person(PERSON *person)
{
    if (!person)
        return false;
    SELECTION_PERSON facts;
    people_selection::describe_person(*person, facts);
    return people_selection::must_keep(facts, database_size, get_selection_random());
}

// The caller counts: kept is how many players of the nation are kept so far. At normal size a
// nation that is not playable, with reputation 7250 on a flagged continent, has (7250 - 4250) /
// 150 = 20 steps, so while kept is below 20 a top-league player with current ability above 80
// stays.
bool DATABASE::keep_player_by_quota(PLAYER *player, int32_t kept)
{
    if (!player)
        return false;
    SELECTION_PERSON facts;
    people_selection::describe_person(*player, facts);
    return people_selection::keep_player_by_quota(facts, kept, database_size);
}

// Works like the player quota but in steps of 500, and the places go to managers: at normal size a
// reputation of 7250 on a flagged continent gives (7250 - 4250) / 500 = 6. No draw is made here.
bool DATABASE::keep_staff_by_quota(NON_PLAYER *staff, int32_t kept)
{
    if (!staff)
        return false;
    SELECTION_PERSON facts;
    people_selection::describe_person(*staff, facts);
    return people_selection::keep_staff_by_quota(facts, kept, database_size);
}

// Reads the file in its fixed order: persons, three data blocks, histories. Until the tables are
// compacted, a person's index is his slot in the file, and the steps that match records by index
// depend on that. If the file does not open or its version is refused, the tables are left as they
// were; a later failure empties them.
bool DATABASE::load_people(const FOLDER &folder, bool select)
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(people_file_name), FILE_TYPE(database_file_type),
                   FILE_STREAM::read_binary, 0, 0))
        return false;
    if (!DATABASE_FILE_PLAN::accepts_people_version(file.get_version(), version)) {
        file.close();
        return false;
    }
    people_data_links.clear(false, true);
    bool loaded = load_people_persons(file, select);
    for (int32_t i = 0; i < 3 && loaded; ++i)
        loaded = get_table(people_file::data_blocks[i])->load(file, *this, true, true);
    // The personal data can be attached only now, because the persons were read before the block
    // that holds it.
    if (loaded)
        link_people_data();
    people_data_links.clear(false, true);
    // A mark past what a block filled, or left by a read that stopped early, must not
    // reach the next load.
    for (const int32_t table_id : people_file::data_blocks)
        get_table(table_id)->clear_wanted();
    // The histories come before any compacting, because each finds its person by the slot numbers
    // of the file.
    if (loaded)
        loaded = load_people_histories(file);
    if (!loaded) {
        // Later code would follow the indices the persons still hold; nothing of a damaged
        // file stays.
        get_table(table_ids::persons)->clear();
        for (const int32_t table_id : people_file::data_blocks)
            get_table(table_id)->clear();
        get_table(table_ids::playing_histories)->clear();
        file.close();
        return false;
    }
    // References still held as slot numbers have to be resolved before compacting closes the gaps
    // the dropped persons left and changes those numbers.
    resolve_tables(phase_people);
    get_table(table_ids::persons)->compact();
    for (const int32_t table_id : people_file::data_blocks)
        get_table(table_id)->compact();
    DATABASE_TABLE *histories = get_table(table_ids::playing_histories);
    histories->compact();
    // Each history names its person by his index once more, now that the persons have moved.
    for (int32_t i = 0; i < histories->get_count(); ++i)
        if (PLAYING_HISTORY *history = dynamic_cast<PLAYING_HISTORY *>(histories->get_record(i)))
            history->person_index = history->person ? history->person->get_index() : -1;
    person_language_links->purge();
    // This follows a player's team, division and contracts through their records, so it waits
    // until the references are resolved.
    convert_league_contracts();
    file.close();
    return true;
}

bool DATABASE::load_people_persons(DATA_STREAM &stream, bool select)
{
    PEOPLE_SELECTION selection(database_size, get_selection_random());
    const DATABASE_TABLE *loans = get_table(table_ids::starting_loans);
    // Protection is a last resort: select() asks for it only for a player whom both must_keep()
    // and the quota would drop. The loans must therefore be loaded, with their persons still
    // unresolved, before the people file is read.
    for (int32_t i = 0; i < loans->get_count(); ++i) {
        const STARTING_LOAN *loan = dynamic_cast<const STARTING_LOAN *>(loans->get_record(i));
        // The person is still his slot in the people file.
        if (!loan || !loan->team.get() || loan->person.is_resolved() || loan->person.get_stored_index() < 0)
            continue;
        const NATION *nation = loan->team.get()->get_nation();
        if (nation && nation->is_playable())
            selection.protect(loan->person.get_stored_index());
    }
    // This sorts the protected slots for the binary search in is_protected(), so it belongs after
    // the last protect() and before the first select().
    selection.finish_protecting();

    // The first count is the persons'; the other three belong to the data blocks in the order of
    // people_file::data_blocks, so block b has counts[b + 1].
    int32_t counts[1 + 3] = {};
    for (int32_t &count : counts)
        if (!stream.read_long(count))
            return false;
    // The starting 4 bytes are the history count, which is read after the blocks even when there
    // are no histories.
    int64_t least_bytes = 4;
    for (int32_t i = 0; i < 4; ++i) {
        if (counts[i] < 0) {
            warn("DATABASE::load_people_persons() - A count of the people file is negative.");
            return false;
        }
        least_bytes += counts[i] * (i == 0 ? least_person_bytes : DATABASE_TABLE::least_record_bytes);
    }
    // The tables below are grown to these counts at once, so a damaged count has to be caught
    // before it asks for a huge table.
    if (!stream_holds(stream, least_bytes)) {
        warn("DATABASE::load_people_persons() - The people file's counts are more than the file holds.");
        return false;
    }
    const int32_t person_count = counts[0];
    DATABASE_TABLE *persons = get_table(table_ids::persons);
    // Setting the last slot to none grows the table to its full length, so persons can arrive in
    // any slot order.
    if (person_count > 0 && persons->get_count() < person_count)
        persons->set_record(nullptr, person_count - 1, true);
    DATABASE_TABLE *data_tables[3] = {};
    for (int32_t i = 0; i < 3; ++i) {
        data_tables[i] = get_table(people_file::data_blocks[i]);
        if (counts[i + 1] > 0 && data_tables[i]->get_count() < counts[i + 1])
            data_tables[i]->set_record(nullptr, counts[i + 1] - 1, true);
    }
    // Marks only inside a block's slots: an index past them names a record the block never
    // holds, and the reference resolves to none.
    auto mark = [&](int32_t block, int32_t index) {
        if (index >= 0 && index < counts[block + 1])
            data_tables[block]->mark_wanted(index);
    };

    // The table itself cannot show that a slot was used, because a dropped person leaves it empty
    // again. This list remembers it, so a second person with the same slot is refused.
    std::vector<uint8_t> filled(static_cast<size_t>(person_count), 0);
    for (int32_t p = 0; p < person_count; ++p) {
        int32_t slot = 0;
        int8_t code = 0;
        if (!stream.read_long(slot) || !stream.read_char(code))
            return false;
        if (slot < 0 || slot >= person_count || filled[slot]) {
            warn("DATABASE::load_people_persons() - A person's slot is outside the person table or taken.");
            return false;
        }
        PERSON *person = create_person(code);
        if (!person)
            return false;
        // Until load() succeeds the person belongs to this loop, hence the delete. Afterwards he
        // is in the table, and a failure further down leaves him for load_people() to clear.
        if (!person->load(stream, true, *this, table_ids::persons, slot, true)) {
            delete person;
            return false;
        }
        filled[slot] = 1;
        // Taken before resolve(), since describe_person() reports this index only through a data
        // record, and the personal data block has not been read yet.
        const ACTUAL_PERSON *actual = PERSON::as_actual_person(person);
        const int32_t person_data_index = actual ? actual->get_stored_person_data_index() : -1;
        load_phase = phase_world;
        // Each person is resolved as soon as he is read, because the selection judges him by his
        // nation, club and league records.
        if (!person->resolve(true, *this, true))
            return false;
        if (!select)
            continue;

        SELECTION_PERSON facts;
        people_selection::describe_person(*person, facts);
        facts.person_data_index = person_data_index;
        // The selection keeps running counts for one nation and starts them again whenever the
        // nationality changes, so the file must list a nation's persons together. Were a nation
        // split into two runs, the second would begin with nobody kept and a fresh quota.
        if (!selection.select(facts, slot)) {
            // The slot is emptied but not closed up, so the slots of all other persons still match
            // the file.
            persons->set_record(nullptr, slot, true);
            continue;
        }
        mark(0, facts.person_data_index);
        if (facts.person_data_index >= 0) {
            // The list is flat and read back in twos: slot 12 with data index 40 is added as 12,
            // 40. Both numbers must always go in together.
            people_data_links.add(slot);
            people_data_links.add(facts.person_data_index);
        }
        // These are two separate tests because a person can be both player and staff, and then
        // needs both records.
        if (facts.is_player)
            mark(1, facts.playing_data_index);
        if (facts.is_staff)
            mark(2, facts.non_playing_data_index);
    }
    return true;
}

// Walks the pairs that load_people_persons() listed for the kept persons. The slots are those of
// the file, so this has to run before the persons are compacted.
void DATABASE::link_people_data()
{
    const DATABASE_TABLE *persons = get_table(table_ids::persons);
    const DATABASE_TABLE *data = get_table(table_ids::person_data);
    for (int32_t i = 0; i + 1 < people_data_links.get_count(); i += 2) {
        PERSON *person = dynamic_cast<PERSON *>(persons->get_record(people_data_links.get(i)));
        const int32_t index = people_data_links.get(i + 1);
        // An index past the block names a record the file never held: none.
        if (person)
            person->set_person_data(index < data->get_count() ? dynamic_cast<PERSON_DATA *>(data->get_record(index))
                                                               : nullptr);
    }
}

bool DATABASE::load_people_histories(DATA_STREAM &stream)
{
    int32_t count = 0;
    if (!stream.read_long(count))
        return false;
    if (count <= 0)
        return true;
    if (!stream_holds(stream, int64_t(count) * least_history_bytes)) {
        warn("DATABASE::load_people_histories() - The history count is more than the file holds.");
        return false;
    }
    DATABASE_TABLE *histories = get_table(table_ids::playing_histories);
    const DATABASE_TABLE *persons = get_table(table_ids::persons);
    if (histories->get_count() < count)
        histories->set_record(nullptr, count - 1, true);
    for (int32_t i = 0; i < count; ++i) {
        // Each history starts with a code byte, which is skipped because only one type of record
        // is made here. It must still be read, or every later field would be shifted by one.
        uint8_t unused = 0;
        if (!stream.read_char(unused))
            return false;
        PLAYING_HISTORY *history = new PLAYING_HISTORY;
        if (!history->load(stream, true, *this, table_ids::playing_histories, i, true)) {
            delete history;
            return false;
        }
        PERSON *person = history->person_index < persons->get_count()
                             ? dynamic_cast<PERSON *>(persons->get_record(history->person_index))
                             : nullptr;
        if (!person) {
            // The history of a person the selection dropped goes with him.
            histories->set_record(nullptr, i, true);
            continue;
        }
        load_phase = phase_world;
        history->resolve(true, *this, true);
        // The pointer stays right when the persons are compacted, and load_people() uses it
        // afterwards to renew person_index.
        history->person = person;
    }
    return true;
}

namespace {

// The person's contract as a player with a club, or none.
FULL_CONTRACT *find_club_contract(const ACTUAL_PERSON &person)
{
    // The first fitting contract in the person's order wins. One whose employer is a nation is
    // passed over, since it does not tie him to a club.
    for (int32_t i = 0; i < person.get_contract_count(); ++i) {
        FULL_CONTRACT *contract = dynamic_cast<FULL_CONTRACT *>(person.get_contract(i));
        if (contract && contract->get_employer() && !contract->get_employer()->is_nation())
            return contract;
    }
    return nullptr;
}

} // namespace

// Where a division's rules call for league contracts, a player's club contract is replaced by one
// with the league's body as employer and his club as the allocated club. Wage, dates, status and
// the other terms carry over.
void DATABASE::convert_league_contracts()
{
    const DATABASE_TABLE *persons = get_table(table_ids::persons);
    for (int32_t i = persons->get_count() - 1; i >= 0; --i) {
        ACTUAL_PLAYER *player = PERSON::as_actual_player(dynamic_cast<PERSON *>(persons->get_record(i)));
        const TEAM *team = dynamic_cast<const TEAM *>(player ? player->get_club_team() : nullptr);
        const COMP *league = team ? team->get_division() : nullptr;
        if (!league || !(league->get_transfer_flags() & comp_flags::league_contracts))
            continue;
        FULL_CONTRACT *contract = find_club_contract(*player);
        // A contract that is already a league contract is left alone, as is one for a job other
        // than player.
        if (!contract || contract->get_contract_kind() == contract_kinds::league ||
            !job_is_player(contract->get_job_code()))
            continue;
        // A league contract without its body would leave the player with no club at all.
        CLUB *body = league->get_league_body_club();
        if (!body)
            continue;
        LEAGUE_CONTRACT *converted = new LEAGUE_CONTRACT;
        converted->set_employer(body);
        converted->employer_kind = 0;
        // The contract places him at the club that employed him.
        converted->set_allocated_club(dynamic_cast<CLUB *>(contract->get_employer()));
        converted->set_job_code(contract->get_job_code());
        converted->set_squad_status(contract->get_squad_status());
        converted->weekly_wage = contract->weekly_wage;
        converted->start_date = contract->start_date;
        converted->end_date = contract->end_date;
        converted->status_standing = contract->status_standing;
        converted->transfer_status = contract->transfer_status;
        converted->happiness_reasons = contract->happiness_reasons;
        converted->happiness = contract->happiness;
        converted->squad_number = contract->squad_number;
        converted->spare_a = contract->spare_a;
        converted->spare_b = contract->spare_b;
        converted->extra_flag = contract->extra_flag;
        converted->contract_band = contract->contract_band;
        // The exchange comes last, after every term has been copied from the old contract.
        player->replace_contract(converted, contract);
    }
}

// Writes the same order that load_people() reads: the four counts, each person after his slot
// number, the data blocks, then the histories after their own count.
bool DATABASE::save_people(const FOLDER &folder)
{
    const DATABASE_TABLE *persons = get_table(table_ids::persons);
    // A gap would make the person count larger than the number of persons written: three slots
    // with one empty would announce 3 and supply 2. It is checked before the file is opened, so a
    // refusal writes nothing.
    for (int32_t i = 0; i < persons->get_count(); ++i)
        if (!persons->get_record(i))
            return false;
    FILE_STREAM file;
    if (!file.open_replacing(folder, FILE_NAME(people_file_name), FILE_TYPE(database_file_type),
                             FILE_STREAM::write_binary, version, 0))
        return false;
    bool saved = file.write_long(persons->get_count());
    for (const int32_t table_id : people_file::data_blocks)
        saved = saved && file.write_long(get_table(table_id)->get_count());
    // The index serves as the slot, so the slots run from 0 to the count less one without repeats,
    // as the reader requires.
    for (int32_t i = 0; i < persons->get_count() && saved; ++i)
        saved = file.write_long(i) && persons->get_record(i)->save(file, true, true);
    for (const int32_t table_id : people_file::data_blocks)
        saved = saved && get_table(table_id)->save(file, true);
    const DATABASE_TABLE *histories = get_table(table_ids::playing_histories);
    saved = saved && file.write_long(histories->get_count());
    for (int32_t i = 0; i < histories->get_count() && saved; ++i) {
        const DATABASE_RECORD *history = histories->get_record(i);
        // The history's own save begins with its code byte.
        saved = history && history->save(file, true, true);
    }
    // A failed close also counts as a failed save.
    return saved && file.close();
}
