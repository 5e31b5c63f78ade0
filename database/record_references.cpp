// How records name one another on streams: their table indices, and in messages what a
// network client needs besides to find the host's club or to make the host's competition.
#include "database/database.h"

#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "database/persons/person_name.h"
#include "database/persons/person_records.h"
#include "foundation/data_stream.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"

namespace {

// The network kind whose competitions also send both their texts.
constexpr uint8_t kind_with_texts = 4;
// Stands in the kind byte for no container at all; 0 there is a club and any other value is read
// as a nation.
constexpr uint8_t no_container = 0xFF;

// A signed index of the given width, sign-extended; false when the stream ends first.
bool read_index(DATA_STREAM &stream, int32_t width, int32_t &index)
{
    // The narrow widths are read into signed variables so that widening keeps the sign: a byte
    // 0xFF or a short 0xFFFF both arrive as -1, the mark for none. Any width but 8 or 16 is read
    // as 32 bits.
    switch (width) {
    case 8: {
        int8_t value = 0;
        if (!stream.read_char(value))
            return false;
        index = value;
        return true;
    }
    case 16: {
        int16_t value = 0;
        if (!stream.read_short(value))
            return false;
        index = value;
        return true;
    }
    default:
        return stream.read_long(index);
    }
}

// The plain readers' rule: all bits set is none and reads well; any other negative value
// and any index past the table's count name nothing.
template <class T>
bool read_plain(const DATABASE &database, T *&out, DATA_STREAM &stream, int32_t table_id, int32_t width)
{
    // Cleared before anything is read, so a failed read leaves the caller with none rather than an
    // old pointer.
    out = nullptr;
    int32_t index = 0;
    if (!read_index(stream, width, index))
        return false;
    if (index == -1)
        return true;
    const DATABASE_TABLE *table = database.get_table(table_id);
    if (index < 0 || index >= table->get_count())
        return false;
    // A record of another class also ends as none with a true result, so callers must test the
    // pointer as well as the answer.
    out = dynamic_cast<T *>(table->get_record(index));
    return true;
}

// The -1 for none is what the readers test for; each writer below narrows it to all bits set in
// its own width.
int32_t index_of(const DATABASE_RECORD *record)
{
    return record ? record->get_index() : -1;
}

// The record at index of the table; none outside it, and a warning for a negative index
// other than none.
template <class T> T *entry_at(const DATABASE &database, int32_t table_id, int32_t index)
{
    if (index == -1)
        return nullptr;
    if (index < -1) {
        report_array_out_of_bounds();
        return nullptr;
    }
    return dynamic_cast<T *>(database.get_table(table_id)->get_record(index));
}

} // namespace

// The width handed to read_plain here and in the readers below must match the one the reference
// was written with, or every later value on the stream is read from the wrong place.
bool DATABASE::read_award_reference(AWARD *&out, DATA_STREAM &stream)
{
    return read_plain(*this, out, stream, table_ids::awards, 16);
}

bool DATABASE::read_city_reference(CITY *&out, DATA_STREAM &stream)
{
    return read_plain(*this, out, stream, table_ids::cities, 16);
}

// Continents take a single signed byte, so the highest index that can be read is 127.
bool DATABASE::read_continent_reference(CONTINENT *&out, DATA_STREAM &stream)
{
    return read_plain(*this, out, stream, table_ids::continents, 8);
}

bool DATABASE::read_injury_reference(INJURY *&out, DATA_STREAM &stream)
{
    return read_plain(*this, out, stream, table_ids::injuries, 16);
}

bool DATABASE::read_media_source_reference(MEDIA_SOURCE *&out, DATA_STREAM &stream)
{
    return read_plain(*this, out, stream, table_ids::media_sources, 16);
}

bool DATABASE::read_language_reference(LANGUAGE *&out, DATA_STREAM &stream)
{
    return read_plain(*this, out, stream, table_ids::languages, 16);
}

bool DATABASE::read_nation_reference(NATION *&out, DATA_STREAM &stream)
{
    return read_plain(*this, out, stream, table_ids::nations, 16);
}

bool DATABASE::read_region_reference(REGION *&out, DATA_STREAM &stream)
{
    return read_plain(*this, out, stream, table_ids::regions, 16);
}

bool DATABASE::read_stadium_reference(STADIUM *&out, DATA_STREAM &stream)
{
    return read_plain(*this, out, stream, table_ids::stadiums, 16);
}

bool DATABASE::read_stage_name_reference(STAGE_NAME *&out, DATA_STREAM &stream)
{
    return read_plain(*this, out, stream, table_ids::stage_names, 16);
}

// The three name tables use 32 bits, so their indices may pass the 32767 that a 16-bit reference
// ends at.
bool DATABASE::read_first_name_reference(PERSON_NAME *&out, DATA_STREAM &stream)
{
    return read_plain(*this, out, stream, table_ids::first_names, 32);
}

bool DATABASE::read_second_name_reference(PERSON_NAME *&out, DATA_STREAM &stream)
{
    return read_plain(*this, out, stream, table_ids::second_names, 32);
}

bool DATABASE::read_common_name_reference(PERSON_NAME *&out, DATA_STREAM &stream)
{
    return read_plain(*this, out, stream, table_ids::common_names, 32);
}

bool DATABASE::write_record_reference_8(const DATABASE_RECORD *record, DATA_STREAM &stream)
{
    // None, -1, is masked to 0xFF, which read_index widens back to -1.
    return stream.write_char(static_cast<uint8_t>(index_of(record) & 0xFF));
}

bool DATABASE::write_record_reference_16(const DATABASE_RECORD *record, DATA_STREAM &stream)
{
    // Cut to 16 bits, a larger index would name another record, or none, when read back.
    const int32_t index = index_of(record);
    // The test comes before any write, so a refused index leaves no bytes on the stream. None
    // passes it, as -1 fits.
    if (index > INT16_MAX || index < INT16_MIN) {
        report_error(true, "DATABASE::write_record_reference_16() - The index does not fit in 16 bits.", 0);
        return false;
    }
    return stream.write_short(static_cast<int16_t>(index));
}

bool DATABASE::write_record_reference_32(const DATABASE_RECORD *record, DATA_STREAM &stream)
{
    return stream.write_long(index_of(record));
}

// The kind byte decides what follows. None is told by that byte alone, so past it a missing record
// or a negative index is a failure, unlike in the plain readers, where -1 reads well.
bool DATABASE::read_team_container_reference(TEAM_CONTAINER *&out, DATA_STREAM &stream)
{
    out = nullptr;
    uint8_t kind = 0;
    if (!stream.read_char(kind))
        return false;
    if (kind == no_container)
        return true;
    if (kind == 0) {
        CLUB *club = nullptr;
        if (!stream.is_local()) {
            // The result can be dropped because the callee clears club first and sets it only on
            // success; the test of out below catches both a failed read and a reference to none.
            read_club_reference_by_id(club, stream);
        } else {
            int32_t index = -1;
            if (!stream.read_long(index) || index < 0)
                return false;
            club = dynamic_cast<CLUB *>(get_table(table_ids::clubs)->get_record(index));
        }
        out = club;
        return out != nullptr;
    }
    int16_t index = -1;
    if (!stream.read_short(index) || index < 0)
        return false;
    out = dynamic_cast<NATION *>(get_table(table_ids::nations)->get_record(index));
    return out != nullptr;
}

bool DATABASE::write_team_container_reference(const TEAM_CONTAINER *container, DATA_STREAM &stream)
{
    if (!container)
        return stream.write_char(no_container);
    if (!stream.write_char(container->is_nation() ? 1 : 0))
        return false;
    if (container->is_nation())
        return write_record_reference_16(container, stream);
    // After the kind byte a club takes 4 bytes locally and 8 on a network, index first and then
    // unique id, the order read_club_reference_by_id expects. A nation takes 2 on either.
    return stream.write_long(container->get_index()) &&
           (stream.is_local() || stream.write_long(container->get_unique_id()));
}

bool DATABASE::read_club_reference(CLUB *&out, DATA_STREAM &stream)
{
    out = nullptr;
    if (!stream.is_local())
        return read_club_reference_by_id(out, stream);
    return read_plain(*this, out, stream, table_ids::clubs, 32);
}

bool DATABASE::write_club_reference(const CLUB *club, DATA_STREAM &stream)
{
    if (!stream.write_long(index_of(club)))
        return false;
    // For none the -1 stands alone even on a network; the reader stops at it and looks for no id.
    return !club || stream.is_local() || stream.write_long(club->get_unique_id());
}

// A client tries three places in turn: the map of the host's indices, its own record at that
// index, then a search by unique id. Each candidate must carry the id that was sent, as the two
// tables may be ordered differently.
bool DATABASE::read_club_reference_by_id(CLUB *&out, DATA_STREAM &stream)
{
    out = nullptr;
    int32_t index = -1;
    int32_t unique_id = -1;
    if (!stream.read_long(index))
        return false;
    if (index == -1)
        return true;
    if (!stream.read_long(unique_id) || index < 0)
        return false;
    DATABASE_TABLE *clubs = get_table(table_ids::clubs);
    CLUB *club = dynamic_cast<CLUB *>(clubs->get_record(index));
    // The host's own clubs are the ones a peer names: nothing is remapped there, or a
    // peer's index would end up in the host's club and in every later save.
    if (host_flag) {
        if (!club || club->get_unique_id() != unique_id)
            return false;
        out = club;
        return true;
    }
    // Checked before the index can reach the map, which grows to hold the slot it is given.
    if (index >= network_index_limit) {
        report_error(true, "DATABASE::read_club_reference_by_id() - The host's club index is out of range.",
                     0);
        return false;
    }
    // A mapped club with another id is passed over, not refused; the steps below may still find
    // the right one and replace the slot.
    if (index < client_club_map.get_count()) {
        CLUB *mapped = client_club_map.get(index);
        if (mapped && mapped->get_unique_id() == unique_id) {
            out = mapped;
            return true;
        }
    }
    if (!club)
        return false;
    // The host and this client agree on the place, so no mapping is needed.
    if (club->get_unique_id() == unique_id) {
        out = club;
        return true;
    }
    club = dynamic_cast<CLUB *>(clubs->find_by_id(unique_id));
    if (!club)
        return false;
    // The club keeps the host's index, so what this client writes back names the host's
    // record.
    client_club_map.set(club, index, false);
    // If the host holds the club at 12 and this client at 15, slot 12 of the map now leads to it
    // and get_index() answers 12. From here its index is no longer its place in this client's
    // table; get_club_by_network_index() goes back through the map.
    club->set_index(index);
    out = club;
    return true;
}

bool DATABASE::read_comp_reference(COMP *&out, DATA_STREAM &stream)
{
    out = nullptr;
    if (!stream.is_local())
        return read_comp_by_value(out, stream);
    return read_plain(*this, out, stream, table_ids::competitions, 16);
}

bool DATABASE::write_comp_reference(const COMP *comp, DATA_STREAM &stream) const
{
    return write_comp_reference(comp, stream, host_flag != 0);
}

// On a network the index is followed by the kind and the sender's host byte. Only a host goes on,
// and only for a kind other than 0, with unique id, nation and continent, then the two texts for
// kind 4. read_comp_by_value takes them in this same order, so both must change together.
bool DATABASE::write_comp_reference(const COMP *comp, DATA_STREAM &stream, bool host)
{
    if (!write_record_reference_16(comp, stream))
        return false;
    if (stream.is_local() || !comp)
        return true;
    const uint8_t kind = comp->get_kind();
    if (!stream.write_char(kind) || !stream.write_char(host ? 1 : 0))
        return false;
    if (!host || kind == 0)
        return true;
    if (!stream.write_long(comp->get_unique_id()) || !write_record_reference_16(comp->get_nation(), stream) ||
        !write_record_reference_8(comp->get_continent(), stream))
        return false;
    return kind != kind_with_texts ||
           (comp->get_long_name().pack(stream) && comp->get_short_name().pack(stream));
}

bool DATABASE::read_comp_by_value(COMP *&out, DATA_STREAM &stream)
{
    out = nullptr;
    int16_t index = -1;
    if (!stream.read_short(index))
        return false;
    if (index == -1)
        return true;
    uint8_t kind = 0;
    uint8_t sender_host = 0;
    if (!stream.read_char(kind) || !stream.read_char(sender_host))
        return false;
    // A client sends nothing after its host byte, so the index alone must name a competition
    // already in the table.
    if (!sender_host) {
        out = entry_at<COMP>(*this, table_ids::competitions, index);
        return out != nullptr;
    }
    int32_t unique_id = -1;
    NATION *nation = nullptr;
    CONTINENT *continent = nullptr;
    RAW_STRING first_text;
    RAW_STRING second_text;
    // Everything the sender wrote is read before anything is decided, even on a host that will
    // ignore it, so the next value on the stream starts at the right place.
    if (kind != 0) {
        if (!stream.read_long(unique_id) || !read_nation_reference(nation, stream) ||
            !read_continent_reference(continent, stream))
            return false;
        if (kind == kind_with_texts && (!first_text.unpack(stream) || !second_text.unpack(stream)))
            return false;
    }
    if (index < -1) {
        report_array_out_of_bounds();
        return false;
    }
    DATABASE_TABLE *comps = get_table(table_ids::competitions);
    COMP *comp = dynamic_cast<COMP *>(comps->get_record(index));
    if (comp) {
        // A peer may say it is the host; only a client believes it.
        if (!host_flag) {
            comp->set_kind(kind);
            if (kind != 0) {
                comp->set_unique_id(unique_id);
                comp->set_nation(nation);
                comp->set_continent(continent);
            }
            if (kind == kind_with_texts) {
                comp->set_long_name(first_text);
                comp->set_short_name(second_text);
            }
        }
        // A host reaches this with its own record untouched: the index found it, and the values
        // sent are dropped.
        out = comp;
        return true;
    }
    // A competition of kind 0 brings nothing to make it from.
    if (host_flag || kind == 0)
        return false;
    comp = new COMP;
    // Runs before the setters, so nothing it sets up can replace the values received; the record
    // enters the table only once they are in.
    comp->init();
    comp->set_unique_id(unique_id);
    comp->set_nation(nation);
    comp->set_continent(continent);
    if (kind == kind_with_texts) {
        comp->set_long_name(first_text);
        comp->set_short_name(second_text);
    }
    comps->set_record(comp, index, true);
    out = comp;
    return true;
}

CLUB *DATABASE::get_club_by_network_index(int32_t index) const
{
    if (index == -1)
        return nullptr;
    // A slot the map grew past holds no club: the host's index is then the local one.
    if (index < client_club_map.get_count()) {
        // The map is asked first, because after a remap the local table may hold a different club
        // at the host's index.
        if (CLUB *club = client_club_map.get(index))
            return club;
        // An index below -1 is also under the count and so enters this branch; it ends here and
        // never reaches the table.
        if (index < 0)
            return nullptr;
    }
    return dynamic_cast<CLUB *>(get_table(table_ids::clubs)->get_record(index));
}

// Follows the same steps as the club lookup, over the team map and the teams table: a mapped team
// wins, and an empty or absent slot falls back to the local record at that index.
TEAM_BASE *DATABASE::get_team_by_network_index(int32_t index) const
{
    if (index == -1)
        return nullptr;
    if (index < client_team_map.get_count()) {
        if (TEAM_BASE *team = client_team_map.get(index))
            return team;
        if (index < 0)
            return nullptr;
    }
    return dynamic_cast<TEAM_BASE *>(get_table(table_ids::teams)->get_record(index));
}
