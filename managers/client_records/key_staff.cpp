/*
 * Turns a team's board, manager, coaches, physiotherapists and scouts into flat entries and
 * carries them over a stream. The panel's pack builds a temporary list from the team, and the
 * list's fill passes people to add_person, which copies job, contract and ratings as they stand.
 * The list is written from its end and read back by inserting at the front, so the two reversals
 * cancel out; changing one side alone would turn the order round. Entries reach persons through
 * the global database and fail to pack or unpack without it.
 */
#include "managers/client_records/key_staff.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "database/persons/person_parts.h"
#include "foundation/data_stream.h"

#include <new>

namespace {

constexpr uint8_t index_only_kind = 0;
// A full list of 255 entries sends 254, which leaves 255 free to mean an empty one.
constexpr uint8_t empty_list = 255;

// The job byte without the player bit.
uint8_t role_of(uint8_t job)
{
    return static_cast<uint8_t>(job & ~job_codes::player);
}

// His job at the team: at his club side, else at his national side.
uint8_t job_at(const PERSON *person, const TEAM_BASE *team)
{
    // If both his sides are this team the club job wins, and someone with neither side here also
    // gets his club job.
    if (person->get_national_team() == team && person->get_club_team() != team)
        return person->get_national_job();
    return person->get_club_job();
}

} // namespace

KEY_STAFF_ENTRY::KEY_STAFF_ENTRY()
{
    contract_end.set_date(1, 0, 1900, 0);
}

void KEY_STAFF_ENTRY::fill(const PERSON *source)
{
    person = const_cast<PERSON *>(source);
    // The fields are reset before the check for no person, so an entry filled again keeps nothing
    // of its previous person.
    job = 0;
    contract_kind = 0;
    contract_end.set_date(1, 0, 1900, 0);
    wage = 0;
    ratings.clear(false, true);
    board_ratings = 0;
    if (!source)
        return;

    job = source->get_club_team() ? source->get_club_job() : source->get_national_job();
    const CONTRACT *contract = nullptr;
    // The club's contract comes first. A club job of 0 passes on to the national side, and without
    // a job on either the contract fields keep the values set above.
    if (TEAM_BASE *club_team = source->get_club_team(); club_team && source->get_club_job() != 0)
        contract = source->get_contract_with(club_team);
    else if (TEAM_BASE *national_team = source->get_national_team(); national_team && source->get_national_job() != 0)
        contract = source->get_contract_with(national_team);
    if (contract) {
        contract_kind = contract->is_full_time() ? 1 : 0;
        wage = contract->weekly_wage;
        contract_end = contract->get_end_date();
    }
    board_ratings = (source->get_flags() & person_flags::set_at_new_game) ? 1 : 0;
    const auto *staff = dynamic_cast<const NON_PLAYER *>(source);
    // A person who is not a NON_PLAYER gets twelve zeros rather than an empty list.
    for (int32_t i = 0; i < rating_count; ++i)
        ratings.add(static_cast<uint8_t>(staff ? staff->get_staff_skill(i) : 0));
}

bool KEY_STAFF_ENTRY::pack(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    // The calls run left to right and stop at the first failure, so their order is the stream's
    // order and unpack must match it.
    if (!database || !database->write_person_reference(person, stream, index_only_kind) || !stream.write_char(job) ||
        !stream.write_char(contract_kind) || !stream.write_long(wage) || !stream.write_char(board_ratings) ||
        !contract_end.pack(stream) || !stream.write_char(static_cast<uint8_t>(ratings.get_count())))
        return false;
    for (int32_t i = 0; i < ratings.get_count(); ++i)
        if (!stream.write_char(ratings.get(i)))
            return false;
    return true;
}

bool KEY_STAFF_ENTRY::unpack(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    uint8_t count = 0;
    // The count is checked last: 13 or more fails with the old ratings still in place, but the
    // other fields are already overwritten.
    if (!database || !database->read_person_reference(person, stream) || !stream.read_char(job) ||
        !stream.read_char(contract_kind) || !stream.read_long(wage) || !stream.read_char(board_ratings) ||
        !contract_end.unpack(stream) || !stream.read_char(count) || count > rating_count)
        return false;
    ratings.clear(false, true);
    for (int32_t i = 0; i < count; ++i) {
        uint8_t rating = 0;
        if (!stream.read_char(rating))
            return false;
        ratings.add(rating);
    }
    return true;
}

void KEY_STAFF_LIST::add_person(const PERSON *person)
{
    // People beyond the limit are dropped without an error, and since fill adds scouts last, they
    // are the first to go.
    if (get_count() >= max_entries)
        return;
    auto *entry = new (std::nothrow) KEY_STAFF_ENTRY;
    if (!entry)
        return;
    entry->fill(person);
    // The list takes over the entry only if add accepts it; a refused one must be freed here.
    if (add(entry) < 0)
        delete entry;
}

bool KEY_STAFF_LIST::fill(TEAM_BASE *team)
{
    clear(true, true);
    if (!team)
        return true;
    // A national side gets no club, so its list has neither board nor scouts.
    CLUB *club = team->is_national() ? nullptr : team->get_club();
    if (club) {
        if (NON_PLAYER *chairman = club->get_chairman())
            add_person(chairman);
        ARRAY<STORED_REFERENCE<NON_PLAYER>, int8_t> &directors = club->get_directors();
        for (int32_t i = 0; i < directors.get_count(); ++i)
            if (NON_PLAYER *director = directors.get_element_address(i)->get())
                add_person(director);
    }
    if (auto *side = dynamic_cast<TEAM *>(team)) {
        if (PERSON *manager = side->get_manager())
            add_person(manager);
        ARRAY<STORED_REFERENCE<NON_PLAYER>, int8_t> &coaches = side->get_coaching_staff();
        // The assistant managers first, then the rest of the coaching staff.
        for (int32_t pass = 0; pass < 2; ++pass) {
            for (int32_t i = 0; i < coaches.get_count(); ++i) {
                NON_PLAYER *coach = coaches.get_element_address(i)->get();
                if (!coach)
                    continue;
                // With the player bit removed, a playing assistant manager still matches the
                // assistant codes.
                const uint8_t role = role_of(job_at(coach, team));
                const bool assistant =
                    role == job_codes::assistant_manager || role == job_codes::caretaker_assistant;
                // The first pass takes the assistants and the second the others, so a coach is
                // added in just one pass and each group keeps the staff list's order.
                if (assistant == (pass == 0))
                    add_person(coach);
            }
        }
        ARRAY<STORED_REFERENCE<NON_PLAYER>, int8_t> &physios = side->get_physio_staff();
        for (int32_t i = 0; i < physios.get_count(); ++i)
            if (NON_PLAYER *physio = physios.get_element_address(i)->get())
                add_person(physio);
    }
    if (club) {
        ARRAY<STORED_REFERENCE<NON_PLAYER>, int8_t> &scouts = club->get_scouts();
        for (int32_t i = 0; i < scouts.get_count(); ++i)
            if (NON_PLAYER *scout = scouts.get_element_address(i)->get())
                add_person(scout);
    }
    return true;
}

bool KEY_STAFF_LIST::pack(DATA_STREAM &stream) const
{
    // Entries can also be added past add_person; 256 of them would send 255 and be read back as an
    // empty list.
    if (get_count() > max_entries)
        return false;
    if (!stream.write_char(get_count() == 0 ? empty_list : static_cast<uint8_t>(get_count() - 1)))
        return false;
    for (int32_t i = get_count() - 1; i >= 0; --i)
        if (!get(i)->pack(stream))
            return false;
    return true;
}

bool KEY_STAFF_LIST::unpack(DATA_STREAM &stream)
{
    clear(true, true);
    // Read unsigned: every length the writer can send comes back, 255 alone meaning none.
    uint8_t last = 0;
    if (!stream.read_char(last))
        return false;
    if (last == empty_list)
        return true;
    // The byte is the count less one, hence the <=: a 0 still reads one entry.
    for (int32_t i = 0; i <= last; ++i) {
        auto *entry = new (std::nothrow) KEY_STAFF_ENTRY;
        if (!entry)
            return false;
        // The failed entry is not in the list yet, so nothing else would free it.
        if (!entry->unpack(stream)) {
            delete entry;
            return false;
        }
        insert(entry, 0);
    }
    return true;
}

bool KEY_STAFF_PANEL_INFO::pack(DATA_STREAM &stream) const
{
    if (!team)
        return false;
    KEY_STAFF_LIST built;
    return built.fill(team) && built.pack(stream);
}
