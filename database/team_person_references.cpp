// Teams and persons on streams. Both carry more than an index: a team in a message goes by
// value, so a network client can find it by unique id or make it, and a person from the
// host brings his names, so a client can keep a light person at the host's index.
#include "database/database.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "database/persons/light_persons.h"
#include "database/persons/person.h"
#include "database/persons/person_name.h"
#include "foundation/data_stream.h"
#include "foundation/error_reporter.h"

namespace {

namespace team_modes {
// A file reference of this mode carries the index and then the unique id, and the id decides when
// the two disagree.
constexpr uint8_t with_unique_id = 1;
// The whole team follows the mode byte. Network streams carry this form with no mode byte at all.
constexpr uint8_t by_value = 2;
} // namespace team_modes

namespace person_reference_kinds {
// No name follows. A host writing to the network never sends this kind, as write_person_reference
// raises it to name_indices.
constexpr uint8_t index_only = 0;
constexpr uint8_t name_indices = 1;
constexpr uint8_t name_texts = 2;
// Unique ids stay valid where the name tables are ordered differently; the reader turns them back
// into its own indices.
constexpr uint8_t name_unique_ids = 3;
} // namespace person_reference_kinds

// The human-managed byte of a team sent without it.
constexpr uint8_t human_not_sent = 0xFF;

int32_t index_of(const DATABASE_RECORD *record)
{
    return record ? record->get_index() : -1;
}

// Has the same signature as index_of, so write_person_reference can choose between the two through
// one function pointer.
int32_t unique_id_of(const DATABASE_RECORD *record)
{
    return record ? record->get_unique_id() : -1;
}

// A team's human-managed byte as the host last sent it; 0xFF says nothing.
void apply_human_managed(TEAM_BASE *team, uint8_t value)
{
    if (value != human_not_sent)
        team->set_human_marker(value != 0 ? 1 : 0);
}

uint8_t national_flag_of(const TEAM_CONTAINER *owner, uint8_t flag_read)
{
    // A reference may name no owner; the flag it carried then stands.
    if (!owner)
        return flag_read;
    // The owner found decides, even against the flag in the stream: a flag of 1 with a club as
    // owner gives 0.
    return owner->is_nation() ? 1 : 0;
}

// The record of a name table at index: -1 none, another negative index a warning.
PERSON_NAME *name_at(const DATABASE_TABLE *table, int32_t index)
{
    return index == -1 ? nullptr : dynamic_cast<PERSON_NAME *>(table->get_record(index));
}

// Always returns false, so a reader can report the bad index and fail in one statement.
bool refuse_host_index(const char *text)
{
    report_error(true, text, 0);
    return false;
}

} // namespace

TEAM_BASE *DATABASE::find_team_by_unique_id(int32_t unique_id) const
{
    const DATABASE_TABLE *teams = get_table(table_ids::teams);
    if (DATABASE_RECORD *found = teams->find_by_id(unique_id))
        return dynamic_cast<TEAM_BASE *>(found);
    if (host_flag)
        return nullptr;
    // On a client, read_team_by_value adds teams without sorting the table again, so a search that
    // relies on unique-id order can miss one. Going through every slot finds it; the host has
    // stopped above.
    for (int32_t i = 0; i < teams->get_count(); ++i) {
        DATABASE_RECORD *record = teams->get_record(i);
        if (record && record->get_unique_id() == unique_id)
            return dynamic_cast<TEAM_BASE *>(record);
    }
    return nullptr;
}

bool DATABASE::read_team_reference(TEAM_BASE *&out, DATA_STREAM &stream)
{
    // Cleared first, so a read that fails early leaves none and not the caller's old pointer.
    out = nullptr;
    if (!stream.is_local())
        return read_team_by_value(out, stream);
    uint8_t mode = 0;
    if (!stream.read_char(mode))
        return false;
    if (mode == team_modes::by_value)
        return read_team_by_value(out, stream);
    int32_t index = -1;
    if (!stream.read_long(index))
        return false;
    // None is a successful read. A null team is written without a unique id, so nothing is left to
    // read here in either mode.
    if (index == -1)
        return true;
    const DATABASE_TABLE *teams = get_table(table_ids::teams);
    if (mode == team_modes::with_unique_id) {
        int32_t unique_id = -1;
        if (!stream.read_long(unique_id))
            return false;
        const DATABASE_RECORD *at_index = index >= 0 ? teams->get_record(index) : nullptr;
        // The index is only a hint: the file may be older than the table's order.
        if (!at_index || at_index->get_unique_id() != unique_id) {
            // Say the file gives index 12 and id 738, but slot 12 now holds id 700: the team with
            // id 738 is taken wherever it stands. If there is none, the read fails instead of
            // giving the team in slot 12.
            out = find_team_by_unique_id(unique_id);
            return out != nullptr;
        }
    }
    // Reached with a bare index, or with one whose unique id has just matched.
    if (index < 0 || index >= teams->get_count())
        return false;
    out = dynamic_cast<TEAM_BASE *>(teams->get_record(index));
    return true;
}

// The mode counts only on a local stream and send_human_flag only on a network one. Whatever is
// written here must keep the order that read_team_reference expects.
bool DATABASE::write_team_reference(const TEAM_BASE *team, DATA_STREAM &stream, uint8_t mode,
                                    bool send_human_flag)
{
    if (!stream.is_local())
        return write_team_by_value(team, stream, send_human_flag);
    if (!stream.write_char(mode))
        return false;
    // The human byte goes out as 0xFF here, so reading the file back leaves the team's marker
    // alone.
    if (mode == team_modes::by_value)
        return write_team_by_value(team, stream, false);
    if (!stream.write_long(index_of(team)))
        return false;
    return mode != team_modes::with_unique_id || !team || stream.write_long(team->get_unique_id());
}

bool DATABASE::write_team_by_value(const TEAM_BASE *team, DATA_STREAM &stream, bool send_human_flag)
{
    // A lone -1 is the whole reference; read_team_by_value stops after it.
    if (!team)
        return stream.write_long(-1);
    uint8_t human = human_not_sent;
    if (send_human_flag) {
        const TEAM *full_team = dynamic_cast<const TEAM *>(team);
        // A team that is not a full TEAM is sent as 0, not managed, which clears the marker on a
        // client; 0xFF would leave it.
        human = full_team && full_team->is_human_managed(false) ? 1 : 0;
    }
    // The last byte tells the reader whether an owner block follows. These fields have to stay in
    // the order read_team_by_value takes them.
    if (!stream.write_long(team->get_index()) || !stream.write_long(team->get_unique_id()) ||
        !stream.write_char(static_cast<uint8_t>(team->get_kind() & 0xFF)) || !stream.write_char(human) ||
        !stream.write_char(team->get_attached()))
        return false;
    if (!team->get_attached())
        return true;
    const TEAM_CONTAINER *owner = team->get_owner();
    // The national byte goes before the owner because the reader needs it to know which form comes
    // next: a 16-bit record reference for a nation, a 32-bit index for a club.
    if (!stream.write_char(team->is_national() ? 1 : 0))
        return false;
    if (team->is_national())
        return write_record_reference_16(owner, stream);
    if (!stream.write_long(index_of(owner)))
        return false;
    // Over the network a club also carries its unique id; in a file the index is enough. A missing
    // owner is -1 with no id after it.
    return stream.is_local() || !owner || stream.write_long(owner->get_unique_id());
}

// Reads the whole reference first and only then looks for the team. A host accepts just a team it
// already has. A client tries its map of host indices, then its own table, and makes a new team
// only when the owner came along.
bool DATABASE::read_team_by_value(TEAM_BASE *&out, DATA_STREAM &stream)
{
    out = nullptr;
    int32_t index = -1;
    if (!stream.read_long(index))
        return false;
    if (index == -1)
        return true;
    int32_t unique_id = -1;
    int8_t kind = 0;
    uint8_t human = human_not_sent;
    uint8_t owner_known = 0;
    if (!stream.read_long(unique_id) || !stream.read_char(kind) || !stream.read_char(human) ||
        !stream.read_char(owner_known))
        return false;

    uint8_t national = 0;
    TEAM_CONTAINER *owner = nullptr;
    // The owner's bytes are taken off the stream before any team is looked for, so the early
    // successes below still leave the stream at the end of the reference.
    if (owner_known) {
        if (!stream.read_char(national))
            return false;
        if (national) {
            NATION *nation = nullptr;
            if (!read_nation_reference(nation, stream))
                return false;
            owner = nation;
        } else if (!stream.is_local()) {
            CLUB *club = nullptr;
            if (!read_club_reference_by_id(club, stream))
                return false;
            owner = club;
        } else {
            CLUB *club = nullptr;
            if (!read_club_reference(club, stream))
                return false;
            owner = club;
        }
    }
    if (index < 0)
        return false;
    // On a client the host's index becomes a place in client_team_map, so it is bounded before it
    // is used there.
    if (!host_flag && index >= network_index_limit)
        return refuse_host_index("DATABASE::read_team_by_value() - The host's team index is out of range.");

    if (index < client_team_map.get_count()) {
        TEAM_BASE *mapped = client_team_map.get(index);
        // The unique id is compared because the host's index may have come to mean another team; a
        // mismatch falls through to the table. A mapped team keeps its kind and owner, and only
        // its human marker can change.
        if (mapped && mapped->get_unique_id() == unique_id) {
            apply_human_managed(mapped, human);
            out = mapped;
            return true;
        }
    }

    DATABASE_TABLE *teams = get_table(table_ids::teams);
    TEAM_BASE *team = dynamic_cast<TEAM_BASE *>(teams->get_record(index));
    // The host's own teams are the ones a peer names, and only the host says who manages
    // a team: nothing a peer sends changes a team there.
    if (host_flag) {
        if (!team || (!owner_known && team->get_unique_id() != unique_id))
            return false;
        out = team;
        return true;
    }

    if (owner_known) {
        // Index and id both match a team in the table, so that record is brought up to date and no
        // second one is made.
        if (team && team->get_unique_id() == unique_id) {
            team->set_kind(kind);
            team->set_owner(owner);
            team->set_national(national_flag_of(owner, national) != 0);
        } else {
            if (teams->get_count() >= network_index_limit)
                return refuse_host_index("DATABASE::read_team_by_value() - The client's team table is full.");
            team = new TEAM_BASE(kind, owner, 1);
            team->set_national(national_flag_of(owner, national) != 0);
            // Later references compare this id with the one sent, so the new team must carry the
            // host's.
            team->set_unique_id(unique_id);
            teams->add_record(team);
            // The team keeps the host's index, so what this client writes back names the
            // host's record.
            team->set_index(index);
            // The team's slot in this table need not be the host's index. If a client with 500
            // teams is sent index 812, the team goes into the next slot, and the map entry at 812
            // is what finds it next time.
            client_team_map.set(team, index, false);
        }
        apply_human_managed(team, human);
        out = team;
        return true;
    }

    // Without an owner no team is made here, so the client must already hold it.
    if (!team)
        return false;
    if (team->get_unique_id() != unique_id) {
        team = find_team_by_unique_id(unique_id);
        if (!team)
            return false;
        // The team stands in another slot here than on the host. The map entry spares the next
        // reference the search, and the changed index makes this client's own references name the
        // host's record.
        client_team_map.set(team, index, false);
        team->set_index(index);
    }
    apply_human_managed(team, human);
    out = team;
    return true;
}

// The kind asked for is only a wish when a host writes to the network: index_only becomes
// name_indices, and a human's names always go as texts. The kind byte is written after that
// choice, so the reader follows what was really sent.
bool DATABASE::write_person_reference(const PERSON *person, DATA_STREAM &stream, uint8_t kind) const
{
    if (!stream.is_local() && host_flag) {
        if (kind == person_reference_kinds::index_only)
            kind = person_reference_kinds::name_indices;
        if (person && person->is_human())
            kind = person_reference_kinds::name_texts;
    }
    if (!stream.write_long(index_of(person)) || !stream.write_char(kind))
        return false;
    // A null person is -1 and the kind byte, with no names; the reader takes both before it stops.
    if (!person || kind == person_reference_kinds::index_only)
        return true;

    // The name getters are lent these to work in, so they must live as long as the pointers in
    // names are used.
    PERSON_NAME scratch[3];
    const PERSON_NAME *names[3] = {person->get_first_name(&scratch[0]), person->get_second_name(&scratch[1]),
                                   person->get_common_name(&scratch[2])};
    if (kind == person_reference_kinds::name_texts) {
        // A missing name is packed as an empty text, because the reader unpacks three texts
        // whatever the person has.
        for (const PERSON_NAME *name : names)
            if (!(name ? name->get_text() : RAW_STRING()).pack(stream))
                return false;
        return true;
    }
    int32_t (*value_of)(const DATABASE_RECORD *) =
        kind == person_reference_kinds::name_unique_ids ? unique_id_of : index_of;
    // The common name is optional and has a flag byte before it. With name indices 12 and 40 and
    // no common name, the stream holds 12, 40, 0 and nothing more.
    if (!stream.write_long(value_of(names[0])) || !stream.write_long(value_of(names[1])) ||
        !stream.write_char(names[2] ? 1 : 0))
        return false;
    return !names[2] || stream.write_long(value_of(names[2]));
}

bool DATABASE::read_person_reference(PERSON *&out, DATA_STREAM &stream)
{
    out = nullptr;
    int32_t index = -1;
    uint8_t kind = 0;
    if (!stream.read_long(index) || !stream.read_char(kind))
        return false;
    if (index == -1)
        return true;
    DATABASE_TABLE *persons = get_table(table_ids::persons);
    if (kind == person_reference_kinds::index_only) {
        // With no names to build from, an index past the table fails. One below -1 is reported but
        // read as none, and the load goes on.
        if (index >= persons->get_count())
            return false;
        if (index < -1) {
            report_array_out_of_bounds();
            return true;
        }
        out = dynamic_cast<PERSON *>(persons->get_record(index));
        return true;
    }

    int32_t name_indices[3] = {-1, -1, -1};
    if (kind == person_reference_kinds::name_texts) {
        // The texts are unpacked into the database's own three strings, which the next reference
        // of this kind overwrites; set_name_texts below uses them before that.
        for (RAW_STRING &text : person_reference_texts)
            if (!text.unpack(stream))
                return false;
    } else {
        uint8_t has_common = 0;
        if (!stream.read_long(name_indices[0]) || !stream.read_long(name_indices[1]) ||
            !stream.read_char(has_common) || (has_common && !stream.read_long(name_indices[2])))
            return false;
        if (kind == person_reference_kinds::name_unique_ids) {
            const int32_t table_of[3] = {table_ids::first_names, table_ids::second_names,
                                         table_ids::common_names};
            // After this loop name_indices holds this world's table indices, just as if
            // name_indices had been sent. An id that no record has becomes -1, no name.
            for (int32_t i = 0; i < 3; ++i) {
                const DATABASE_RECORD *name =
                    name_indices[i] == -1 ? nullptr : get_table(table_of[i])->find_by_id(name_indices[i]);
                name_indices[i] = index_of(name);
            }
        }
    }
    // Checked after the names are read. Here a bad index fails the read, unlike in the index_only
    // case.
    if (index < -1) {
        report_array_out_of_bounds();
        return false;
    }
    // A host skips this block: names sent by a peer are read past and dropped, and its own record
    // at the index is the answer.
    if (!host_flag) {
        if (index >= network_index_limit)
            return refuse_host_index(
                "DATABASE::read_person_reference() - The host's person index is out of range.");
        PERSON *held = dynamic_cast<PERSON *>(persons->get_record(index));
        CLIENT_PERSON *client_person = PERSON::as_client_person(held);
        // Only a light person of the host's may take the host's names; a record of this
        // client's own world at that index is left as it is.
        if (held && !client_person)
            return false;
        // The first reference to an empty slot puts a light person at the host's index; later ones
        // find him there and only renew his names.
        if (!client_person) {
            client_person = new CLIENT_PERSON;
            persons->set_record(client_person, index, true);
        }
        if (kind == person_reference_kinds::name_texts)
            client_person->set_name_texts(person_reference_texts[0], person_reference_texts[1],
                                          person_reference_texts[2]);
        else
            client_person->set_name_records(name_at(get_table(table_ids::first_names), name_indices[0]),
                                            name_at(get_table(table_ids::second_names), name_indices[1]),
                                            name_at(get_table(table_ids::common_names), name_indices[2]));
    }
    out = dynamic_cast<PERSON *>(persons->get_record(index));
    // Fails when the slot holds no person, which on a host means the peer named one it does not
    // have.
    return out != nullptr;
}
