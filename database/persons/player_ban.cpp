/*
 * Holds a ban's scope as a small code plus a table index, and moves the ban through two stream
 * forms. The setters and unpack turn a record into its index, and the getters look the record up
 * again on each call, so no pointer to it is kept. pack and unpack carry the record as a reference
 * while write_file and read_file carry the bare index, so the forms can't be mixed. The match is
 * the one owned object, replaced through set_match and freed there or in the destructor.
 * get_ban_text builds its sentence from get_scope_text and get_reason_text.
 */
#include "database/persons/player_ban.h"

#include "competitions/comp.h"
#include "competitions/fixture_reference.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/record_lookup.h"
#include "foundation/raw_string.h"

namespace {

// Codes 5, 6 and 10 share one kind of record, a nation. Packing, unpacking, the setter and the
// getter all ask here, so they agree on which codes carry one.
bool is_nation_scope(uint8_t scope)
{
    return scope == ban_scopes::nation_cups || scope == ban_scopes::nation_league || scope == ban_scopes::nation;
}

// Folds a null record and a negative index into -1, which stands for no record. Index 0 is a real
// place and is kept.
int32_t index_of(const DATABASE_RECORD *record)
{
    return record && record->get_index() >= 0 ? record->get_index() : -1;
}

} // namespace

PLAYER_BAN::PLAYER_BAN() : until_date(0, 1900) {}

// match is left out of this list and so starts null. Copying the pointer would make two
// destructors delete the same fixture.
PLAYER_BAN::PLAYER_BAN(const PLAYER_BAN &other)
    : DATA_STREAM_CLIENT(), rule(other.rule), matches(other.matches), matches_served(other.matches_served),
      time_length(other.time_length), reason(other.reason), reason_count(other.reason_count),
      until_date(other.until_date), scope_index(other.scope_index), scope(other.scope),
      offence_grade(other.offence_grade)
{
}

PLAYER_BAN::~PLAYER_BAN()
{
    delete match;
}

void PLAYER_BAN::set_match(SHORT_FIXTURE *fixture)
{
    // Setting the match already held must do nothing: the delete below would free it and leave the
    // ban pointing at freed memory.
    if (fixture == match)
        return;
    delete match;
    match = fixture;
}

bool PLAYER_BAN::read_match(DATA_STREAM &stream, bool raw)
{
    // Read before the old match is dropped, so a failure here leaves the ban with the match it
    // had.
    uint8_t present = 0;
    if (!stream.read_char(present))
        return false;
    // A ban read over again must not keep, or lose track of, the match it held.
    set_match(nullptr);
    if (present == 0)
        return true;
    // The ban owns the new match before it is read, so a failed read leaves a partly filled one
    // for the destructor or the next set_match to free.
    match = new SHORT_FIXTURE;
    return raw ? match->unpack_raw(stream) : match->unpack(stream);
}

bool PLAYER_BAN::pack(DATA_STREAM &stream) const
{
    // matches is signed and goes out as its bit pattern: -1 is written as 255 and becomes -1 again
    // in the signed field.
    if (!stream.write_char(rule) || !stream.write_char(uint8_t(matches)) || !stream.write_char(matches_served) ||
        !stream.write_short(time_length) || !stream.write_char(reason) || !stream.write_short(reason_count) ||
        !until_date.pack(stream) || !stream.write_char(scope))
        return false;
    const DATABASE *database = get_database();
    // International and global scopes enter no branch below, so this stays true and offence_grade
    // follows the scope byte directly.
    bool written = true;
    if (scope == ban_scopes::competition)
        written = database && database->write_comp_reference(get_scope_comp(), stream);
    else if (is_nation_scope(scope))
        written = DATABASE::write_record_reference_16(get_scope_nation(), stream);
    else if (scope == ban_scopes::continent)
        written = DATABASE::write_record_reference_8(get_scope_continent(), stream);
    if (!written || !stream.write_char(offence_grade) || !stream.write_char(match ? 1 : 0))
        return false;
    return !match || match->pack(stream);
}

// The scope byte comes before the reference because it decides whether one follows and of what
// kind. The scope tests must pick out the same codes as in pack, or everything after them is read
// from the wrong place in the stream.
bool PLAYER_BAN::unpack(DATA_STREAM &stream)
{
    if (!stream.read_char(rule) || !stream.read_char(matches) || !stream.read_char(matches_served) ||
        !stream.read_short(time_length) || !stream.read_char(reason) || !stream.read_short(reason_count) ||
        !until_date.unpack(stream) || !stream.read_char(scope))
        return false;
    DATABASE *database = get_database();
    // Cleared first, so a scope without a record, or a reference that fails to read, does not keep
    // the index of an earlier scope.
    scope_index = -1;
    if (scope == ban_scopes::competition || is_nation_scope(scope) || scope == ban_scopes::continent) {
        if (!database)
            return false;
        DATABASE_RECORD *record = nullptr;
        bool read = false;
        if (scope == ban_scopes::competition) {
            COMP *comp = nullptr;
            read = database->read_comp_reference(comp, stream);
            record = comp;
        } else if (scope == ban_scopes::continent) {
            CONTINENT *continent = nullptr;
            read = database->read_continent_reference(continent, stream);
            record = continent;
        } else {
            NATION *nation = nullptr;
            read = database->read_nation_reference(nation, stream);
            record = nation;
        }
        if (!read)
            return false;
        scope_index = index_of(record);
    }
    return stream.read_char(offence_grade) && read_match(stream, false);
}

// scope_index is written whatever the scope, so the layout up to the match is the same for every
// ban. The index names the same record only while its table keeps its order between writing and
// reading.
bool PLAYER_BAN::write_file(DATA_STREAM &stream) const
{
    return stream.write_char(rule) && stream.write_char(uint8_t(matches)) && stream.write_char(matches_served) &&
           stream.write_short(time_length) && stream.write_char(reason) && stream.write_short(reason_count) &&
           until_date.pack(stream) && stream.write_char(scope) && stream.write_long(scope_index) &&
           stream.write_char(offence_grade) && stream.write_char(match ? 1 : 0) &&
           (!match || match->pack_raw(stream));
}

bool PLAYER_BAN::read_file(DATA_STREAM &stream, DATABASE &database)
{
    return stream.read_char(rule) && stream.read_char(matches) && stream.read_char(matches_served) &&
           stream.read_short(time_length) && stream.read_char(reason) && stream.read_short(reason_count) &&
           until_date.unpack(stream) && stream.read_char(scope) && stream.read_long(scope_index) &&
           stream.read_char(offence_grade) && read_match(stream, true);
}

bool PLAYER_BAN::resolve(DATABASE &database)
{
    // Only the match has links to make; the scope needs none, as its getters search by index.
    if (match)
        match->resolve();
    return true;
}

void PLAYER_BAN::set_comp_scope(const COMP *comp)
{
    scope = ban_scopes::competition;
    scope_index = index_of(comp);
}

void PLAYER_BAN::set_nation_scope(uint8_t new_scope, const NATION *nation)
{
    // A code outside the nation group becomes nation: passing 20 stores 10, while 5 and 6 are
    // kept.
    scope = is_nation_scope(new_scope) ? new_scope : ban_scopes::nation;
    scope_index = index_of(nation);
}

void PLAYER_BAN::set_continent_scope(const CONTINENT *continent)
{
    scope = ban_scopes::continent;
    scope_index = index_of(continent);
}

void PLAYER_BAN::set_world_scope(uint8_t new_scope)
{
    scope_index = -1;
    scope = new_scope == ban_scopes::international || new_scope == ban_scopes::global ? new_scope
                                                                                       : ban_scopes::international;
}

COMP *PLAYER_BAN::get_scope_comp() const
{
    // The scope is tested first because one index field serves three tables: index 4 of a nation
    // ban would otherwise pick out an unrelated competition.
    return scope == ban_scopes::competition ? find_record_at<COMP>(table_ids::competitions, scope_index) : nullptr;
}

NATION *PLAYER_BAN::get_scope_nation() const
{
    return is_nation_scope(scope) ? find_record_at<NATION>(table_ids::nations, scope_index) : nullptr;
}

CONTINENT *PLAYER_BAN::get_scope_continent() const
{
    return scope == ban_scopes::continent ? find_record_at<CONTINENT>(table_ids::continents, scope_index) : nullptr;
}

void PLAYER_BAN::get_scope_text(RAW_STRING &output) const
{
    // An unknown scope, such as the initial 255, writes nothing below, so this clear is what keeps
    // old text from passing as the answer.
    output.clear();
    switch (scope) {
    case ban_scopes::competition:
        if (const COMP *comp = get_scope_comp())
            comp->get_text(output, "long");
        else
            output.translate("competition<COMMENT: generic 'competition' ban type string>", 0);
        break;
    case ban_scopes::nation_cups:
        output.translate("domestic cup<COMMENT: domestic cup ban>", 0);
        break;
    case ban_scopes::nation_league:
        output.translate("domestic league<COMMENT: domestic cup ban>", 0);
        break;
    case ban_scopes::nation:
        if (const NATION *nation = get_scope_nation())
            nation->get_text(output, "nationality");
        else
            output.translate("domestic<COMMENT: national/nationwide/domestic ban type>", 0);
        break;
    case ban_scopes::continent:
        if (const CONTINENT *continent = get_scope_continent())
            continent->get_text(output, "continentality");
        else
            output.translate("continental<COMMENT: continental ban type string>", 0);
        break;
    case ban_scopes::international:
        output.translate("international<COMMENT: international ban type>", 0);
        break;
    case ban_scopes::global:
        output.translate("global<COMMENT: global/wordwide ban type>", 0);
        break;
    default:
        break;
    }
}

void PLAYER_BAN::get_reason_text(RAW_STRING &output) const
{
    switch (reason) {
    case ban_reasons::yellow_cards:
        output.translate("<%number#1> yellow cards", 0);
        output.insert_number(1, reason_count);
        break;
    case ban_reasons::points:
        output.translate("<%number#1> points", 0);
        output.insert_number(1, reason_count);
        break;
    case ban_reasons::sending_off:
        output.translate("Sending off", 0);
        break;
    case ban_reasons::three_in_ten:
        output.translate("3 bookings in last 10 matches", 0);
        break;
    default:
        output.translate("Invalid ban reason", 0);
        break;
    }
}

// The four pieces go in by number, so a translation may put them in another order. With matches 1,
// scope nation_cups, reason yellow_cards and reason_count 5 the result is "Banned for one domestic
// cup match (5 yellow cards)."
void PLAYER_BAN::get_ban_text(RAW_STRING &output) const
{
    output.translate("Banned for <%string#1> <%string#2> <%string#3> (<%string#4>).", 0);
    RAW_STRING count;
    if (matches <= 1) {
        count.translate("one", 0);
    } else {
        count.translate("<%number#1>", 0);
        count.insert_number(1, matches);
    }
    RAW_STRING scope_text;
    get_scope_text(scope_text);
    RAW_STRING unit;
    // This test must stay the same as the one for the count above, or "one" could meet "matches".
    unit.translate(matches <= 1 ? "match" : "matches", 0);
    RAW_STRING reason_text;
    get_reason_text(reason_text);
    output.insert_string(1, count);
    output.insert_string(2, scope_text);
    output.insert_string(3, unit);
    output.insert_string(4, reason_text);
}
