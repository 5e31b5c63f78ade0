/*
 * Holds what real persons have in common: names, nationality, sides and jobs, contracts, offers
 * and links to other records. A load leaves record indices in stored, resolve turns them into
 * pointers, and check_after_load then mends what the data left inconsistent; save can write either
 * state. Contracts, contract offers and the relationship list are owned here, while sides,
 * nations, names and personal data are only pointed to. The relationship list is made on demand
 * and usually deleted once empty, so users of it must expect null. Leaving a post goes through the
 * club or nation, whose removal may change the lists being walked.
 */
#include "database/persons/actual_person.h"

#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person_data.h"
#include "database/persons/person_language_table.h"
#include "database/persons/person_name.h"
#include "database/persons/person_parts.h"
#include "database/persons/person_records.h"
#include "database/persons/relationship.h"
#include "database/record_cast.h"
#include "foundation/data_stream.h"
#include "foundation/file_stream.h"
#include "managers/awards/history_file_desc.h"
#include "managers/awards/person_history.h"
#include "managers/awards/person_record_manager.h"
#include "foundation/random.h"
#include "foundation/raw_string.h"


namespace {

// The game's date, or none while there is no world.
bool get_game_date(QV_SHORT_DATE &date)
{
    const DATABASE *database = get_database();
    if (!database)
        return false;
    date = database->get_current_date();
    return true;
}

// The day's place in a leap year's calendar (0 for 1 January, 59 for 29 February, 365 for
// 31 December); -1 for a day outside its year.
int32_t calendar_place(const QV_SHORT_DATE &date)
{
    // The last valid day depends on the year: day 365 exists only in a leap year.
    const int32_t day = date.get_day_of_year();
    const bool leap = QV_SHORT_DATE::is_leap_year(date.get_year());
    if (day < 0 || day >= (leap ? 366 : 365))
        return -1;
    // From 1 March on, an ordinary year runs one day behind a leap year. 1 March is day 59 in 2001
    // and day 60 in 2000, and both come out as 60.
    return !leap && day >= 59 ? day + 1 : day;
}

// A negative index marks a record as removed. A null pointer is not a removed record, so callers
// keep what has no target at all.
bool is_removed(const DATABASE_RECORD *record)
{
    return record && record->get_index() < 0;
}

// A nation drawn from the world's nation table; none when the table holds none.
NATION *draw_nation(RANDOM &random)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    // The count is checked before the draw, so that no number is drawn from an empty range.
    if (!nations || nations->get_count() <= 0)
        return nullptr;
    return dynamic_cast<NATION *>(nations->get_record(random.get_number(nations->get_count())));
}

// Days of the year count from 0, so day 0 is 1 January.
QV_SHORT_DATE first_of_january(uint16_t year)
{
    return QV_SHORT_DATE(0, year);
}

// A date before this year is no joining date the world file meant.
constexpr uint16_t earliest_joining_year = 1970;
constexpr uint16_t default_joining_year = 1996;
// change_nationality files a former nation under this kind, and get_second_nationality looks for
// it.
constexpr int8_t nationality_link_kind = 8;
// The database versions that first stored these fields.
constexpr int16_t approaching_clubs_version = 29;
constexpr int16_t person_record_version = 58;
constexpr int16_t birth_city_version = 74;
constexpr int16_t club_language_version = 77;
// A larger stored count fails the load. 127 is also the highest int8_t, the type
// leave_contract_posts uses for its copy of the list.
constexpr int32_t max_contracts = 127;
constexpr int8_t old_nationality_level = 100;
// What a person makes of his nation's second language without ever learning it.
constexpr uint8_t second_language_level = 5;

} // namespace

ACTUAL_PERSON::ACTUAL_PERSON()
{
    // Virtual calls do not reach a derived class during construction; the qualified name makes
    // plain that only this part is cleared.
    ACTUAL_PERSON::clear();
}

ACTUAL_PERSON::~ACTUAL_PERSON()
{
    // copy_from empties the source's pointer when it takes a list over, so one list has one owner.
    // Deleting null does nothing.
    delete relationships;
}

// Resets names, sides, jobs and counts. Contracts, offers, relationships and dates stay, so a
// caller who wants them gone must remove them himself.
void ACTUAL_PERSON::clear()
{
    // save writes a stored index wherever the pointer is null, so old indices left here would
    // bring the cleared records back.
    stored = STORED_INDICES();
    first_name = nullptr;
    second_name = nullptr;
    common_name = nullptr;
    nationality = nullptr;
    national_team = nullptr;
    club_team = nullptr;
    person_data = nullptr;
    stored_value = 0;
    birth_city = nullptr;
    international_caps = 0;
    international_goals = 0;
    national_job = 0;
    club_job = 0;
    transient_flag = 0;
}

// This is a takeover more than a copy: the contracts, offers and relationships leave the other
// person, who keeps his plain fields. The identity comes along too, unique id and index included.
void ACTUAL_PERSON::copy_from(ACTUAL_PERSON &other)
{
    set_unique_id(other.get_unique_id());
    set_index(other.get_index());
    first_name = other.get_first_name(nullptr);
    second_name = other.get_second_name(nullptr);
    common_name = other.get_common_name(nullptr);
    date_of_birth = other.get_date_of_birth();
    nationality = other.get_nationality();
    international_caps = other.get_international_caps();
    international_goals = other.get_international_goals();
    national_team = other.get_national_team();
    national_job = other.get_national_job();
    national_team_date = other.get_national_team_date();
    club_team = other.get_club_team();
    // The team is told that a person names it, as it is in resolve and set_club_team, the other
    // places here that point club_team at a team.
    if (club_team)
        club_team->note_named();
    club_job = other.get_club_job();
    club_team_date = other.get_club_team_date();
    stored_value = other.stored_value;
    person_data = other.person_data;
    transient_flag = other.transient_flag;
    playing_history_id = other.playing_history_id;
    person_record_id = other.person_record_id;

    // The old list is deleted before its pointer is overwritten, and the source's pointer is
    // emptied so that his destructor does not delete the list taken from him.
    delete relationships;
    relationships = other.relationships;
    other.relationships = nullptr;
    note_links_kept();
    // The contracts change owner: appended here, and the other list let go of them
    // without deleting them.
    for (int32_t i = 0; i < other.contracts.get_count(); ++i)
        contracts.add(other.contracts.get(i));
    other.contracts.clear(false, true);
    for (int32_t i = 0; i < other.contract_offers.get_count(); ++i)
        contract_offers.add(other.contract_offers.get(i));
    other.contract_offers.clear(false, true);
    for (int32_t i = 0; i < other.transfer_offers.get_count(); ++i)
        add_transfer_offer(other.transfer_offers.get(i));
    other.transfer_offers.clear(false, true);
}

bool ACTUAL_PERSON::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                         bool host)
{
    // Without host the stream holds nothing for this part, just as save writes nothing then.
    // Reading on would eat the bytes of the next part.
    if (!host) {
        delete relationships;
        relationships = nullptr;
        return true;
    }
    // Version 0 means no world file is being read: the record was written by this game
    // in the newest layout.
    const int16_t version = database.get_layout_version();
    // The indices are read into a local set, so stored changes only when all of them have arrived.
    STORED_INDICES read;
    if (!stream.read_long(read.first_name) || !stream.read_long(read.second_name) ||
        !stream.read_long(read.common_name) || !date_of_birth.unpack(stream) ||
        !stream.read_long(read.nationality) || !stream.read_char(international_caps) ||
        !stream.read_char(international_goals) || !stream.read_long(read.national_team) ||
        !stream.read_char(national_job) || !national_team_date.unpack(stream) ||
        !stream.read_long(read.club_team) || !stream.read_char(club_job) || !club_team_date.unpack(stream))
        return false;
    // Data from before version 77 has no such level, and the person then counts as a native
    // speaker until the level is worked out anew.
    club_language_level = native_level;
    if (version >= club_language_version && !stream.read_char(club_language_level))
        return false;
    if (!stream.read_long(read.person_data))
        return false;
    if (version >= birth_city_version && !stream.read_long(read.birth_city))
        return false;
    stored = read;
    // save prefers a pointer to a stored index, so pointers from an earlier state must go before
    // the new indices mean anything.
    first_name = second_name = common_name = nullptr;
    nationality = nullptr;
    national_team = club_team = nullptr;
    person_data = nullptr;
    birth_city = nullptr;

    uint8_t offer_count = 0;
    if (!stream.read_char(offer_count))
        return false;
    // Transfer offers are plain index numbers, so the list is emptied without deleting anything.
    transfer_offers.clear(false, true);
    for (int32_t i = 0; i < offer_count; ++i) {
        int32_t offer = 0;
        if (!stream.read_long(offer))
            return false;
        transfer_offers.add(offer);
    }
    // Set first, because a version below 58 skips the read and must leave no record id from
    // before.
    person_record_id = -1;
    if (!stream.read_long(stored_value) || !stream.read_long(playing_history_id) ||
        (version >= person_record_version && !stream.read_long(person_record_id)))
        return false;

    // A contract's kind says how many bytes it takes; one of no known kind cannot be
    // stepped over, so the record cannot be read on.
    uint8_t contract_count = 0;
    if (!stream.read_char(contract_count) || contract_count > max_contracts)
        return false;
    contracts.clear(true, true);
    for (int32_t i = 0; i < contract_count; ++i) {
        uint8_t kind = 0;
        if (!stream.read_char(kind))
            return false;
        CONTRACT *contract = create_contract(kind);
        if (!contract)
            return false;
        // The contract joins the list before its fields are read, so if that read fails the list
        // already owns it and it is not lost.
        contracts.add(contract);
        if (!contract->load(stream, database))
            return false;
    }
    uint8_t contract_offer_count = 0;
    if (!stream.read_char(contract_offer_count))
        return false;
    contract_offers.clear(true, true);
    for (int32_t i = 0; i < contract_offer_count; ++i) {
        CONTRACT_OFFER *offer = new CONTRACT_OFFER;
        contract_offers.add(offer);
        if (!offer->load(stream, database))
            return false;
    }

    uint8_t has_relationships = 0;
    if (!stream.read_char(has_relationships))
        return false;
    delete relationships;
    relationships = nullptr;
    if (has_relationships) {
        relationships = new RELATIONSHIP_LIST;
        if (!relationships->read_list(stream)) {
            // A broken read keeps the list as far as it came. If it is empty, that is noted in the
            // shared flag.
            note_links_kept();
            return false;
        }
        // The flag byte can announce a list that then holds no links; such a list is deleted at
        // once.
        drop_relationships_if_empty();
    }

    // Clubs and their unresolved indices are both emptied, since save chooses between the two
    // lists by whether indices are waiting.
    approaching_clubs.clear(false, true);
    approaching_indices.clear(false, true);
    if (version >= approaching_clubs_version) {
        int16_t club_count = 0;
        // Each club takes four bytes, so a count of 1000 needs 4000 more bytes in the stream. A
        // false count is refused before anything is added.
        if (!stream.read_short(club_count) || club_count < 0 ||
            !stream_holds(stream, int64_t(club_count) * 4))
            return false;
        for (int32_t i = 0; i < club_count; ++i) {
            int32_t club = -1;
            if (!stream.read_long(club) || approaching_indices.add(club) < 0)
                return false;
        }
    }
    return true;
}

// Writes the fields in the order load reads them, including those older versions lack, so a change
// here needs the same change there.
bool ACTUAL_PERSON::save(DATA_STREAM &stream, bool whole, bool host) const
{
    if (!host)
        return true;
    // A resolved record answers with its present index, which may have changed since the load.
    // Without a pointer the index from the load is written back, so a save between load and
    // resolve loses nothing.
    const auto index_of = [](const DATABASE_RECORD *record, int32_t kept) {
        return record ? record->get_index() : kept;
    };
    if (!stream.write_long(index_of(first_name, stored.first_name)) ||
        !stream.write_long(index_of(second_name, stored.second_name)) ||
        !stream.write_long(index_of(common_name, stored.common_name)) || !date_of_birth.pack(stream) ||
        !stream.write_long(index_of(nationality, stored.nationality)) ||
        !stream.write_char(international_caps) || !stream.write_char(international_goals) ||
        !stream.write_long(index_of(national_team, stored.national_team)) ||
        !stream.write_char(national_job) || !national_team_date.pack(stream) ||
        !stream.write_long(index_of(club_team, stored.club_team)) || !stream.write_char(club_job) ||
        !club_team_date.pack(stream) || !stream.write_char(club_language_level) ||
        !stream.write_long(index_of(person_data, stored.person_data)) ||
        !stream.write_long(index_of(birth_city, stored.birth_city)))
        return false;

    // The count goes out as a single byte, as load expects it.
    if (!stream.write_char(transfer_offers.get_count()))
        return false;
    for (int32_t i = 0; i < transfer_offers.get_count(); ++i)
        if (!stream.write_long(transfer_offers.get(i)))
            return false;
    if (!stream.write_long(stored_value) || !stream.write_long(playing_history_id) ||
        !stream.write_long(person_record_id))
        return false;

    if (!stream.write_char(uint8_t(contracts.get_count())))
        return false;
    for (int32_t i = 0; i < contracts.get_count(); ++i) {
        const CONTRACT *contract = contracts.get(i);
        // The kind goes ahead of the contract, because load must create the right type of contract
        // before it can read one.
        if (!stream.write_char(contract->get_contract_kind()) || !contract->save(stream))
            return false;
    }
    if (!stream.write_char(contract_offers.get_count()))
        return false;
    for (int32_t i = 0; i < contract_offers.get_count(); ++i)
        if (!contract_offers.get(i)->save(stream))
            return false;

    // The byte says whether a list follows; without one, nothing more is written for it.
    if (!stream.write_char(relationships ? 1 : 0) || (relationships && !relationships->write_list(stream)))
        return false;

    // Clubs not yet resolved are written as they were read.
    const bool resolved = approaching_indices.get_count() == 0;
    const int16_t club_count = resolved ? approaching_clubs.get_count() : approaching_indices.get_count();
    if (!stream.write_short(club_count))
        return false;
    for (int32_t i = 0; i < club_count; ++i) {
        const int32_t club = resolved ? index_of(approaching_clubs.get(i), -1) : approaching_indices.get(i);
        if (!stream.write_long(club))
            return false;
    }
    return true;
}

// Only indices other than -1 are looked up, so a second call leaves pointers already in place
// alone. An index whose record is missing gives null.
bool ACTUAL_PERSON::resolve(bool whole, DATABASE &database, bool host)
{
    if (!host)
        return true;
    const auto record_in = [&database](int32_t table_id, int32_t index) -> DATABASE_RECORD * {
        const DATABASE_TABLE *table = database.get_table(table_id);
        return table && index != -1 ? table->get_record(index) : nullptr;
    };
    if (stored.first_name != -1)
        first_name = record_as<PERSON_NAME>(record_in(table_ids::first_names, stored.first_name));
    if (stored.second_name != -1)
        second_name = record_as<PERSON_NAME>(record_in(table_ids::second_names, stored.second_name));
    if (stored.common_name != -1)
        common_name = record_as<PERSON_NAME>(record_in(table_ids::common_names, stored.common_name));
    if (stored.nationality != -1)
        nationality = record_as<NATION>(record_in(table_ids::nations, stored.nationality));
    if (stored.national_team != -1)
        national_team = record_as<TEAM_BASE, TEAM>(record_in(table_ids::teams, stored.national_team));
    if (stored.club_team != -1)
        club_team = record_as<TEAM_BASE, TEAM>(record_in(table_ids::teams, stored.club_team));
    if (club_team)
        club_team->note_named();
    if (stored.person_data != -1)
        person_data = record_as<PERSON_DATA>(record_in(table_ids::person_data, stored.person_data));
    if (stored.birth_city != -1)
        birth_city = record_in(table_ids::cities, stored.birth_city);
    // With the indices used up, save goes by the pointers alone and a later resolve cannot undo a
    // change of club or nationality.
    stored = STORED_INDICES();

    // Contracts and contract offers carry references of their own, which need the same step.
    for (int32_t i = 0; i < contracts.get_count(); ++i)
        contracts.get(i)->resolve(database);
    for (int32_t i = 0; i < contract_offers.get_count(); ++i)
        contract_offers.get(i)->resolve(database);
    if (relationships) {
        relationships->resolve_list(database);
        // Resolving may leave no links in the list, and an empty list is not kept.
        drop_relationships_if_empty();
    }
    if (approaching_indices.get_count() > 0) {
        approaching_clubs.clear(false, true);
        // Walking backwards and inserting at the front keeps the order read: A, B, C is built as
        // C, then B C, then A B C. Of a club named twice the later place counts, so A, B, A
        // becomes B, A.
        for (int32_t i = approaching_indices.get_count() - 1; i >= 0; --i)
            if (CLUB *club = record_as<CLUB>(record_in(table_ids::clubs, approaching_indices.get(i))))
                if (!has_approaching_club(club))
                    approaching_clubs.insert(club, 0);
        // Emptying the indices is what tells save that the clubs are resolved.
        approaching_indices.clear(false, true);
    }
    return true;
}

// Full first and second names win over a common name, and a single name is the last resort. With
// no name at all the output keeps what it held.
void ACTUAL_PERSON::get_label_text(RAW_STRING &output) const
{
    if (first_name && second_name) {
        RAW_STRING label(first_name->get_text());
        label.append_char(' ');
        label.append(second_name->get_text());
        output = label;
    } else if (common_name) {
        output = common_name->get_text();
    } else if (second_name) {
        output = second_name->get_text();
    } else if (first_name) {
        output = first_name->get_text();
    }
}

void ACTUAL_PERSON::remove_club_surroundings()
{
    if (!relationships)
        return;
    relationships->remove_club_surroundings();
    drop_relationships_if_empty();
}

void ACTUAL_PERSON::purge_removed_relations()
{
    if (!relationships)
        return;
    // The walk runs backwards because a removal moves the later links down by one; going forwards
    // would skip the link after each removed one.
    for (int32_t i = relationships->get_count() - 1; i >= 0; --i) {
        const RELATIONSHIP *link = relationships->get_element_address(i);
        // The removal state is read from the target itself, so this must run while removed persons
        // still exist in memory.
        if (link->target_type == relationship_targets::person && is_removed(link->target))
            relationships->remove(i, false, true);
    }
    drop_relationships_if_empty();
}

// Does for clubs and teams what purge_removed_relations does for persons, and also covers the club
// team and the contracts. It too must run before the removed records are freed.
void ACTUAL_PERSON::purge_removed_links()
{
    if (is_removed(club_team))
        club_team = nullptr;
    if (relationships) {
        for (int32_t i = relationships->get_count() - 1; i >= 0; --i) {
            const RELATIONSHIP *link = relationships->get_element_address(i);
            const bool club_or_team = link->target_type == relationship_targets::club ||
                                      link->target_type == relationship_targets::team;
            if (club_or_team && is_removed(link->target))
                relationships->remove(i, false, true);
        }
        drop_relationships_if_empty();
    }
    // Contracts are owned, so removal deletes them. One without an employer stays, because null
    // does not count as removed.
    for (int32_t i = contracts.get_count() - 1; i >= 0; --i)
        if (is_removed(contracts.get(i)->get_employer()))
            contracts.remove(i, true, true);
}

NATION *ACTUAL_PERSON::get_second_nationality() const
{
    // The first link of this kind answers, however many former or further nations he has.
    const RELATIONSHIP *link = relationships ? relationships->find_kind(nationality_link_kind) : nullptr;
    return link ? dynamic_cast<NATION *>(link->target) : nullptr;
}

TEAM_CONTAINER *ACTUAL_PERSON::get_club() const
{
    return club_team ? club_team->get_owner() : nullptr;
}

uint8_t ACTUAL_PERSON::get_age(const QV_SHORT_DATE *date) const
{
    QV_SHORT_DATE on;
    // Without a date given, the game's date is used; when there is no world either, the age is 0.
    if (date)
        on = *date;
    else if (!get_game_date(on))
        return 0;
    int32_t years = int32_t(on.get_year()) - date_of_birth.get_year();
    // Comparing days of the year would move a birthday by a day across leap years: the
    // month and the day of the month decide, or for two days within their years their
    // places in a leap year's calendar, which fall in the same order.
    const int32_t place = calendar_place(on);
    // Someone born on 1 March 1980, day 60, turns 21 on 1 March 2001, day 59. The bare days would
    // still say 20, but both places are 60. A birthday on 29 February falls on 1 March in ordinary
    // years.
    const int32_t birth_place = calendar_place(date_of_birth);
    if (place >= 0 && birth_place >= 0) {
        if (place < birth_place)
            --years;
    } else {
        // A date whose day lies outside its year has no place in the calendar, so month and day of
        // the month are compared instead.
        const int32_t month = on.get_month();
        const int32_t birth_month = date_of_birth.get_month();
        if (month < birth_month ||
            (month == birth_month && on.get_day_of_month() < date_of_birth.get_day_of_month()))
            --years;
    }
    // A birth date after the given date counts as age 0, and the upper bound keeps the result
    // within its one byte.
    if (years < 0)
        return 0;
    return years > 255 ? 255 : static_cast<uint8_t>(years);
}

// Counts from the joining date to the game's date, by the quicker approximate count if asked for.
// Without a world the answer is 0.
int16_t ACTUAL_PERSON::get_days_at_club(bool approximate) const
{
    QV_SHORT_DATE today;
    if (!get_game_date(today))
        return 0;
    const int32_t days =
        approximate ? today.get_approx_days_since(club_team_date) : today.get_days_since(club_team_date);
    // A null joining date lies a century back; such a person has simply been there long.
    if (days > INT16_MAX)
        return INT16_MAX;
    // The count is negative when the joining date lies after the game's date, so the lower end is
    // bounded as well.
    if (days < INT16_MIN)
        return INT16_MIN;
    return static_cast<int16_t>(days);
}

RELATIONSHIP *ACTUAL_PERSON::get_relationship(int32_t index) const
{
    // The pointer leads into the list itself and may go stale as soon as a link is added or
    // removed.
    return relationships ? relationships->get_element_address(index) : nullptr;
}

uint8_t ACTUAL_PERSON::get_relationship_count() const
{
    return relationships ? static_cast<uint8_t>(relationships->get_count()) : 0;
}

bool ACTUAL_PERSON::has_other_nationality_id(int32_t nation_id) const
{
    return relationships && relationships->has_nationality_link_to(nation_id);
}

bool ACTUAL_PERSON::has_other_nationality(const NATION *nation) const
{
    // A null nation is looked for as id -1.
    return has_other_nationality_id(nation ? nation->get_unique_id() : -1);
}

// Counts the linked nations even when no list is given; links whose target is gone are neither
// counted nor added.
uint8_t ACTUAL_PERSON::list_other_nationalities(NATION_LIST *list) const
{
    uint8_t found = 0;
    for (int32_t i = 0; i < get_relationship_count(); ++i) {
        const RELATIONSHIP *link = relationships->get_element_address(i);
        if (!link->is_nationality_link() || !link->target)
            continue;
        ++found;
        if (list)
            list->add(dynamic_cast<NATION *>(link->target));
    }
    return found;
}

DATABASE_RECORD *ACTUAL_PERSON::get_linked_record(int32_t n, uint8_t &code) const
{
    // Without a relationship list, code is not written at all, so the caller must check the result
    // for null before using it.
    return relationships ? relationships->get_team_link(n, code) : nullptr;
}

uint8_t ACTUAL_PERSON::count_linked_records() const
{
    return relationships ? static_cast<uint8_t>(relationships->count_team_links()) : 0;
}

// Answers 0 both without a list and wherever the list itself gives 0, so a caller cannot tell a
// missing list from a level of 0. The other three kinds work alike.
uint8_t ACTUAL_PERSON::get_relation_level_kind1(const DATABASE_RECORD *record) const
{
    return relationships ? static_cast<uint8_t>(relationships->get_level(1, record)) : 0;
}

uint8_t ACTUAL_PERSON::get_relation_level_kind2(const DATABASE_RECORD *record) const
{
    return relationships ? static_cast<uint8_t>(relationships->get_level(2, record)) : 0;
}

uint8_t ACTUAL_PERSON::get_relation_level_kind3(const DATABASE_RECORD *record) const
{
    return relationships ? static_cast<uint8_t>(relationships->get_level(3, record)) : 0;
}

uint8_t ACTUAL_PERSON::get_relation_level_kind4(const DATABASE_RECORD *record) const
{
    return relationships ? static_cast<uint8_t>(relationships->get_level(4, record)) : 0;
}

bool ACTUAL_PERSON::raise_relation_kind1(DATABASE_RECORD *record, uint8_t level)
{
    // The list is made before the link is raised. It is not deleted if it stays empty;
    // note_links_kept records that case instead. The answer is true whatever the list did, here
    // and in the other three kinds.
    get_or_make_relationships().raise_link(1, record, static_cast<int8_t>(level));
    note_links_kept();
    return true;
}

bool ACTUAL_PERSON::raise_relation_kind2(DATABASE_RECORD *record, uint8_t level)
{
    get_or_make_relationships().raise_link(2, record, static_cast<int8_t>(level));
    note_links_kept();
    return true;
}

bool ACTUAL_PERSON::raise_relation_kind3(DATABASE_RECORD *record, uint8_t level)
{
    get_or_make_relationships().raise_link(3, record, static_cast<int8_t>(level));
    note_links_kept();
    return true;
}

bool ACTUAL_PERSON::raise_relation_kind4(DATABASE_RECORD *record, uint8_t level)
{
    get_or_make_relationships().raise_link(4, record, static_cast<int8_t>(level));
    note_links_kept();
    return true;
}

CONTRACT *ACTUAL_PERSON::get_league_contract() const
{
    for (int32_t i = 0; i < contracts.get_count(); ++i)
        if (contracts.get(i)->get_contract_kind() == contract_kinds::league)
            return contracts.get(i);
    return nullptr;
}

// The first full or league contract with a club counts. Loans, trials and contracts with a nation
// are passed over, so someone who has only those has no main contract.
CONTRACT *ACTUAL_PERSON::get_main_contract() const
{
    for (int32_t i = 0; i < contracts.get_count(); ++i) {
        CONTRACT *contract = contracts.get(i);
        const uint8_t kind = contract->get_contract_kind();
        const TEAM_CONTAINER *employer = contract->get_employer();
        if ((kind == contract_kinds::full || kind == contract_kinds::league) && employer &&
            !employer->is_nation())
            return contract;
    }
    return nullptr;
}

CONTRACT *ACTUAL_PERSON::get_latest_loan_or_trial_contract() const
{
    // New contracts are appended, so the walk from the end meets the latest one first.
    for (int32_t i = contracts.get_count() - 1; i >= 0; --i) {
        const uint8_t kind = contracts.get(i)->get_contract_kind();
        if (kind == contract_kinds::loan || kind == contract_kinds::trial)
            return contracts.get(i);
    }
    return nullptr;
}

CONTRACT *ACTUAL_PERSON::get_contract_with(const TEAM_BASE *team) const
{
    const TEAM_CONTAINER *owner = team ? team->get_owner() : nullptr;
    if (!owner)
        return nullptr;
    for (int32_t i = 0; i < contracts.get_count(); ++i) {
        CONTRACT *contract = contracts.get(i);
        if (contract->get_employer() == owner)
            return contract;
        // A league contract may name an employer other than the club he plays for, so the club he
        // is allocated to counts as well. The cast brings both pointers to the same base class for
        // the comparison.
        if (contract->get_contract_kind() == contract_kinds::league &&
            static_cast<const TEAM_CONTAINER *>(contract->get_allocated_club()) == owner)
            return contract;
    }
    return nullptr;
}

void ACTUAL_PERSON::remove_contract(CONTRACT *contract)
{
    for (int32_t i = 0; i < contracts.get_count(); ++i)
        if (contracts.get(i) == contract) {
            // Removal deletes the contract, so the caller's pointer is dead afterwards. The walk
            // ends here because the list has changed.
            contracts.remove(i, true, true);
            return;
        }
}

CONTRACT_OFFER *ACTUAL_PERSON::find_contract_offer(const TEAM_BASE *team, bool restricted) const
{
    const TEAM_CONTAINER *owner = team ? team->get_owner() : nullptr;
    if (!owner)
        return nullptr;
    for (int32_t i = 0; i < contract_offers.get_count(); ++i) {
        CONTRACT_OFFER *offer = contract_offers.get(i);
        const CONTRACT *contract = offer->get_contract();
        // An offer without a contract names no club and cannot match. With restricted set, only
        // offers that came out of a transfer offer are considered.
        if (!contract || (restricted && offer->get_state() != CONTRACT_OFFER::from_transfer_offer))
            continue;
        if (contract->get_employer() == owner)
            return offer;
        if (contract->get_contract_kind() == contract_kinds::league &&
            static_cast<const TEAM_CONTAINER *>(contract->get_allocated_club()) == owner)
            return offer;
    }
    return nullptr;
}

void ACTUAL_PERSON::remove_contract_offer(CONTRACT_OFFER *offer)
{
    for (int32_t i = 0; i < contract_offers.get_count(); ++i)
        if (contract_offers.get(i) == offer) {
            // The offer is deleted with its removal; an offer that is not in the list is left
            // alone.
            contract_offers.remove(i, true, true);
            return;
        }
}

// Deletes the first offer whose employer is the team's owner. Unlike find_contract_offer it does
// not look at the club a league contract allocates him to.
void ACTUAL_PERSON::take_contract_offer_of(const TEAM_BASE *team)
{
    const TEAM_CONTAINER *club = team ? team->get_owner() : nullptr;
    if (!club)
        return;
    for (int32_t i = 0; i < contract_offers.get_count(); ++i) {
        const CONTRACT *contract = contract_offers.get(i)->get_contract();
        if (contract && contract->get_employer() == club) {
            contract_offers.remove(i, true, true);
            return;
        }
    }
}

bool ACTUAL_PERSON::add_contract_offer(CONTRACT_OFFER *offer)
{
    // 255 is the most that the one-byte count in save can hold. On false the offer was not taken,
    // so it still belongs to the caller.
    if (!offer || contract_offers.get_count() >= UINT8_MAX)
        return false;
    const int32_t before = contract_offers.get_count();
    contract_offers.add(offer);
    return contract_offers.get_count() > before;
}

uint8_t ACTUAL_PERSON::get_squad_status_at(const TEAM_BASE *team) const
{
    // Any contract tied to the team's owner answers, including a league contract that allocates
    // him there.
    const CONTRACT *contract = team ? get_contract_with(team) : nullptr;
    return contract ? contract->get_squad_status() : no_squad_status;
}

void ACTUAL_PERSON::add_transfer_offer(int32_t offer_index)
{
    transfer_offers.add(offer_index);
}

void ACTUAL_PERSON::remove_transfer_offer(int32_t offer_index)
{
    // Only the first match goes; an index entered twice keeps its second entry.
    for (int32_t i = 0; i < transfer_offers.get_count(); ++i)
        if (transfer_offers.get(i) == offer_index) {
            transfer_offers.remove(i, false, true);
            return;
        }
}

int32_t ACTUAL_PERSON::get_value_to_club(uint16_t position, uint32_t criteria, TEAM_BASE *team,
                                         NON_PLAYER *judge, const int32_t *choices, int32_t min_value,
                                         uint16_t second_position) const
{
    // Only a player has such a value, and the cast finds out whether this person is one; everyone
    // else is worth 0.
    const PLAYER *player = dynamic_cast<const PLAYER *>(this);
    if (!player)
        return 0;
    return player->get_value_to_club(position, criteria, team, judge, choices, min_value, 0, 0, 0,
                                     second_position, 0);
}

// Puts the new contract in the place of the old one or, if the old one is not found, of the first
// with the same employer. When neither exists nothing is changed, and the new contract still
// belongs to the caller.
void ACTUAL_PERSON::replace_contract(CONTRACT *new_contract, CONTRACT *old_contract)
{
    if (!new_contract)
        return;
    int32_t found = -1;
    for (int32_t i = 0; i < contracts.get_count() && found < 0; ++i)
        if (contracts.get(i) == old_contract)
            found = i;
    for (int32_t i = 0; i < contracts.get_count() && found < 0; ++i)
        if (new_contract->get_employer() && contracts.get(i)->get_employer() == new_contract->get_employer())
            found = i;
    // A contract put in its own place must not be deleted from under the list.
    if (found < 0 || contracts.get(found) == new_contract)
        return;
    // The contract that stood here is deleted, so the caller must not use the old pointer again.
    contracts.set(new_contract, found, true);
}

bool ACTUAL_PERSON::add_approaching_club(CLUB *club)
{
    // A club is listed once, so approaching him again answers false and leaves the list as it was.
    if (!club || has_approaching_club(club))
        return false;
    return approaching_clubs.add(club) >= 0;
}

bool ACTUAL_PERSON::remove_approaching_club(CLUB *club)
{
    for (int32_t i = 0; i < approaching_clubs.get_count(); ++i)
        if (approaching_clubs.get(i) == club) {
            // The list only points to clubs, so the entry goes and the club itself stays.
            approaching_clubs.remove(i, false, true);
            return true;
        }
    return false;
}

bool ACTUAL_PERSON::has_approaching_club(const CLUB *club) const
{
    for (int32_t i = 0; i < approaching_clubs.get_count(); ++i)
        if (approaching_clubs.get(i) == club)
            return true;
    return false;
}

void ACTUAL_PERSON::list_approaching_clubs(CLUB_LIST &list) const
{
    // What the caller's list held before is replaced, not added to.
    list.clear(false, false);
    for (int32_t i = 0; i < approaching_clubs.get_count(); ++i)
        list.add(approaching_clubs.get(i));
}

bool ACTUAL_PERSON::add_relationship(const RELATIONSHIP &link)
{
    // Only a link of target type 0 may do without a target.
    if (link.target_type != 0 && !link.target)
        return false;
    const bool added = get_or_make_relationships().add(link) >= 0;
    // If the link was refused, a list made just for it would be left empty, and this deletes it
    // again.
    drop_relationships_if_empty();
    return added;
}

void ACTUAL_PERSON::remove_relationship(int32_t index)
{
    if (!relationships)
        return;
    relationships->remove(index, false, true);
    drop_relationships_if_empty();
}

bool ACTUAL_PERSON::add_linked_record(DATABASE_RECORD *record, int8_t level, uint8_t flag)
{
    const bool added = get_or_make_relationships().add_team_link(record, level, flag);
    drop_relationships_if_empty();
    return added;
}

// Searches the links of kinds 11 and 12. When none leads to the record, the position is
// no_position and the result null.
RELATIONSHIP *ACTUAL_PERSON::find_linked_record(const DATABASE_RECORD *record, int8_t &position) const
{
    position = no_position;
    for (int32_t i = 0; i < get_relationship_count(); ++i) {
        RELATIONSHIP *link = relationships->get_element_address(i);
        if ((link->kind == 11 || link->kind == 12) && link->target == record) {
            position = static_cast<int8_t>(i);
            return link;
        }
    }
    return nullptr;
}

// Gives up his posts as a player and keeps any other: first the contracts, then a national team he
// plays for, then the sides that list him through a link.
void ACTUAL_PERSON::leave_playing_posts()
{
    leave_contract_posts(true);
    if (national_team && job_is_player(national_job))
        if (NATION *nation = national_team->get_nation())
            nation->remove_person(this, job_codes::player, national_team, true);
    leave_listing_sides(true, job_codes::player);
}

void ACTUAL_PERSON::leave_all_posts()
{
    // One pass: a removal that is refused, or a club team without a contract, must not
    // keep him walking the list for ever.
    if (club_team)
        leave_contract_posts(false);
    contracts.clear(true, true);
    club_team = nullptr;
    club_job = 0;
    if (national_team)
        if (NATION *nation = national_team->get_nation())
            nation->remove_person(this, national_job, national_team, true);
    leave_listing_sides(false, 0);
}

void ACTUAL_PERSON::leave_contract_posts(bool players_only)
{
    // The removals delete contracts as they go, so the walk follows a copy of the list and
    // skips any contract that has already gone.
    STEP_ARRAY<CONTRACT *, int8_t, 2> walk;
    for (int32_t i = 0; i < contracts.get_count(); ++i)
        walk.add(contracts.get(i));
    for (int32_t i = walk.get_count() - 1; i >= 0; --i) {
        CONTRACT *contract = walk.get(i);
        // Only addresses are compared, so a contract that an earlier removal has deleted is never
        // read.
        bool still_held = false;
        for (int32_t j = 0; j < contracts.get_count() && !still_held; ++j)
            still_held = contracts.get(j) == contract;
        if (!still_held)
            continue;
        // For a player on a league contract it is the club he is allocated to that must let him
        // go. Without such a club nobody lists him for it, and the contract is simply deleted.
        if (players_only && contract->get_contract_kind() == contract_kinds::league) {
            if (CLUB *club = contract->get_allocated_club())
                club->remove_person(this, job_codes::player, nullptr, true);
            else
                remove_contract(contract);
            continue;
        }
        // A man who is both player and coach keeps his coaching contract when only the playing
        // posts are given up.
        if (players_only && !job_is_player(contract->get_job_code()))
            continue;
        if (TEAM_CONTAINER *employer = contract->get_employer())
            employer->remove_person(this, players_only ? job_codes::player : contract->get_job_code(),
                                    nullptr, true);
    }
}

void ACTUAL_PERSON::leave_listing_sides(bool players_only, uint8_t job)
{
    // The links go as the sides let him go, so the sides are gathered first.
    STEP_ARRAY<TEAM_CONTAINER *, int8_t, 4> sides;
    for (int32_t i = 0; i < get_relationship_count(); ++i) {
        const RELATIONSHIP *link = relationships->get_element_address(i);
        // Links of kind 11 count in both cases, links of kind 12 only when he gives up his playing
        // posts.
        if (link->kind != 11 && (players_only || link->kind != 12))
            continue;
        TEAM_CONTAINER *side = dynamic_cast<TEAM_CONTAINER *>(link->target);
        // A link may lead to a club or nation directly or to one of its teams. A team stands for
        // its owner, since the owner is the one who removes persons.
        if (const TEAM_BASE *team = dynamic_cast<const TEAM_BASE *>(link->target))
            side = team->get_owner();
        if (side)
            sides.add(side);
    }
    for (int32_t i = 0; i < sides.get_count(); ++i)
        sides.get(i)->remove_person(this, job, nullptr, true);
}

// The former nation is kept as a further nationality unless there was none, it is the same one, or
// it is linked already. Someone who goes from A to B gets a link to A; going back to A he gets one
// to B as well.
void ACTUAL_PERSON::change_nationality(NATION *nation)
{
    NATION *old = nationality;
    nationality = nation;
    if (!old || old == nation || has_other_nationality(old))
        return;
    get_or_make_relationships().add_nation_link(nationality_link_kind, old_nationality_level, old);
    drop_relationships_if_empty();
}

void ACTUAL_PERSON::raise_club_language_level()
{
    // The level climbs one step per call and stops at native_level.
    if (club_language_level < native_level)
        ++club_language_level;
}

uint8_t ACTUAL_PERSON::get_language_level(const LANGUAGE *language, bool use_kept_value) const
{
    if (!language)
        return 0;
    // The kept level stands for the first language of his club's nation and may be above what he
    // brought along, as it rises with raise_club_language_level. Other languages go by
    // get_spoken_level.
    if (use_kept_value && club_team) {
        const NATION *club_nation = club_team->get_nation();
        if (club_nation && club_nation->get_first_language() == language)
            return club_language_level;
    }
    return get_spoken_level(language);
}

// The first language of his nation counts as native. Otherwise his language link decides, but his
// nation's second language never falls below 5: a link of 3 gives 5 there, and a link of 8 gives
// 8.
uint8_t ACTUAL_PERSON::get_spoken_level(const LANGUAGE *language) const
{
    if (nationality && nationality->get_first_language() == language)
        return native_level;
    const bool second = nationality && nationality->get_second_language() == language;
    uint8_t level = second ? second_language_level : 0;
    DATABASE *database = get_database();
    if (!database)
        return level;
    const PERSON_LANGUAGE_LINK *link = database->get_person_language_links().find_link(this, language);
    if (!link)
        return level;
    // A negative level in the table counts as not speaking the language; cast directly it would
    // become a large number.
    const uint8_t linked = link->level > 0 ? uint8_t(link->level) : 0;
    return second && linked < second_language_level ? second_language_level : linked;
}

uint8_t ACTUAL_PERSON::update_club_language_level()
{
    const NATION *club_nation = club_team ? club_team->get_nation() : nullptr;
    const LANGUAGE *language = club_nation ? club_nation->get_first_language() : nullptr;
    // The level is worked out afresh from what he speaks, so steps gained through
    // raise_club_language_level are replaced. Without a club or a known language it is 0.
    club_language_level = language ? get_spoken_level(language) : 0;
    return club_language_level;
}

bool ACTUAL_PERSON::can_work_in(const TEAM_BASE *team) const
{
    const NATION *nation = team ? team->get_nation() : nullptr;
    // A team without a nation, his own nation, and a nation where he does not count as foreign ask
    // nothing of him.
    if (!nation || nation == nationality || !is_foreign_to_nation(nation, true))
        return true;
    // Any level above 0 is enough. A nation without a first language gives level 0 here, so a
    // foreigner cannot work there.
    return get_language_level(nation->get_first_language(), true) > 0;
}

void ACTUAL_PERSON::check_after_load(const QV_SHORT_DATE &start_date, RANDOM &random)
{
    // A side he holds no post at cannot keep him, nor the contracts that tied him there.
    if (club_team && club_job == 0)
        drop_club_and_contracts();

    // A date before 1970 stands for a missing one. With a club he joined on 1 January 1996,
    // without one on the game's date; if there is no world either, the date stays.
    if (club_team_date.get_year() < earliest_joining_year) {
        QV_SHORT_DATE today;
        if (club_team)
            club_team_date = first_of_january(default_joining_year);
        else if (get_game_date(today))
            club_team_date = today;
    }
    // Nobody may have joined after the game starts, so a later date is brought back to the first
    // day.
    if (club_team_date.get_value() > start_date.get_value())
        club_team_date = start_date;

    if (club_team && !club_team->get_nation())
        club_team = nullptr;
    // The nation must belong to a continent for its team to count.
    if (national_team) {
        const NATION *nation = national_team->get_nation();
        if (!nation || !nation->get_continent())
            national_team = nullptr;
    }

    // This follows the checks of both sides, so a side just dropped cannot lend him its nation.
    // The national team is asked first, then the club, and only then is a nation drawn.
    if (!nationality) {
        if (national_team)
            nationality = national_team->get_nation();
        if (!nationality && club_team)
            nationality = club_team->get_nation();
        if (!nationality)
            nationality = draw_nation(random);
    }

    // A person marked removed must not stay on the sides' lists.
    if (person_data && !person_data->repair(nationality ? nationality->get_region() : nullptr, random)) {
        // The sides let him go before the index marks him as removed.
        leave_all_posts();
        set_index(-1);
    }
    // This comes last because the level depends on the club team and the nationality settled
    // above.
    update_club_language_level();
}

void ACTUAL_PERSON::set_default_data(RANDOM &random)
{
    DATABASE *database = get_database();
    DATABASE_TABLE *table = database ? database->get_table(table_ids::person_data) : nullptr;
    if (table) {
        // The table owns the record, so it is saved with the game and freed with it.
        PERSON_DATA *data = new PERSON_DATA;
        // Attributes are numbered from 1, so the loop includes the last number.
        for (int32_t number = 1; number <= PERSON_DATA::attribute_count; ++number)
            data->set_attribute(number, 10);
        if (table->add_record(data)) {
            // The unique id is given out only after the table has taken the record, so a refused
            // record uses up no number.
            data->set_unique_id(database->get_next_unique_id());
            database->set_next_unique_id(database->get_next_unique_id() + 1);
            person_data = data;
        } else {
            delete data;
        }
    }
    club_team_date = first_of_january(default_joining_year);
    nationality = draw_nation(random);
    club_team = nullptr;
}

uint8_t ACTUAL_PERSON::get_attribute(int32_t number) const
{
    return person_data ? static_cast<uint8_t>(person_data->get_attribute(number)) : 0;
}

void ACTUAL_PERSON::set_attribute(int32_t number, uint8_t value)
{
    // The value goes into the personal data record, which copy_from shares between persons, so a
    // copy sees the change as well. Without a record nothing happens.
    if (person_data)
        person_data->set_attribute(number, static_cast<int8_t>(value));
}

// One flag serves all persons. It is raised when someone is left holding an empty relationship
// list.
bool ACTUAL_PERSON::empty_links_left = false;

void ACTUAL_PERSON::set_club_team(TEAM_BASE *team)
{
    club_team = team;
    // Without this, a resolve still to come would put the loaded team back, and a save would write
    // its old index when he now has no team.
    stored.club_team = -1;
    if (team)
        team->note_named();
}

void ACTUAL_PERSON::note_links_kept()
{
    if (relationships && relationships->get_count() == 0)
        empty_links_left = true;
}

RELATIONSHIP_LIST &ACTUAL_PERSON::get_or_make_relationships()
{
    if (!relationships)
        relationships = new RELATIONSHIP_LIST;
    // The reference is good only until drop_relationships_if_empty runs, which may delete the
    // list.
    return *relationships;
}

void ACTUAL_PERSON::drop_relationships_if_empty()
{
    if (relationships && relationships->get_count() == 0) {
        delete relationships;
        relationships = nullptr;
    }
}

// Unlike leave_all_posts, this tells no club or nation; the contracts are deleted and the club
// team is forgotten.
void ACTUAL_PERSON::drop_club_and_contracts()
{
    club_team = nullptr;
    contracts.clear(true, true);
}

PLAYING_HISTORY_LIST *ACTUAL_PERSON::get_playing_history() const
{
    const DATABASE *database = get_database();
    const HISTORY_FILE_DESC *files = database ? database->get_player_history_file() : nullptr;
    // A negative id means that no history was stored for him.
    if (playing_history_id < 0 || !files)
        return nullptr;
    FILE_STREAM index;
    FILE_STREAM data;
    // The chain needs the index file and the data file together, so if either cannot be opened
    // there is no history to return.
    if (!index.open(files->get_folder(), files->get_index_name(), files->get_type(), FILE_STREAM::read_binary, 0, 0) ||
        !data.open(files->get_folder(), files->get_data_name(), files->get_type(), FILE_STREAM::read_binary, 0, 0))
        return nullptr;
    return read_playing_history_chain(index, data, playing_history_id, *database,
                                      const_cast<ACTUAL_PERSON *>(this));
}

DEL_ARRAY<PERSON_HISTORY *, int32_t> *ACTUAL_PERSON::get_history_list() const
{
    const PERSON_RECORD_MANAGER *manager = get_person_record_manager();
    const HISTORY_FILE_DESC *history = manager ? manager->get_history() : nullptr;
    // Without a record manager or a history behind it the answer is null, so callers must check
    // before walking the list.
    return history ? history->read_person_history(person_record_id) : nullptr;
}

NEXT_SALE_PERCENTAGE_INFO *ACTUAL_PERSON::get_club_transfer_info() const
{
    const CONTRACT *main = get_main_contract();
    TEAM_CONTAINER *employer = main ? main->get_employer() : nullptr;
    // is_club is asked first because a static cast does not check the type itself.
    CLUB *club = employer && employer->is_club() ? static_cast<CLUB *>(employer) : nullptr;
    if (!club)
        return nullptr;
    for (int32_t i = 0; i < club->get_transfer_info_count(); ++i) {
        // A club's transfer infos are of several types; the cast picks those with a share in the
        // next sale, and the first one naming this person is returned.
        auto *share = dynamic_cast<NEXT_SALE_PERCENTAGE_INFO *>(club->get_transfer_info(i));
        if (share && share->get_person() == this)
            return share;
    }
    return nullptr;
}
