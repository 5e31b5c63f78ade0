/*
 * Pins down the byte forms in which a DATABASE writes and reads references to persons and teams,
 * in files and in messages. Most tests build a WORLD as host or client, run one writer or reader
 * per table row, and compare the bytes, the record found and the reports captured. The expected
 * bytes are mostly spelled out by hand, so a layout change made alike in writer and reader still
 * shows. The host flag decides much: a host looks references up among its own records, while a
 * client may make, rename or renumber records to follow the host.
 */
#include "database/database.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/light_persons.h"
#include "database/persons/person_name.h"
#include "foundation/message.h"
#include "message_bytes.h"
#include "report_capture.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Part of the report text that the person reader's cases count as a warning.
constexpr const char *out_of_bounds = "array access out of bounds";

// The left operand is a copy that grows, so named pieces such as a shared names block can be used
// in several cases. A chain reads left to right in stream order.
BYTES operator+(BYTES a, const BYTES &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Gives the low byte first. The step through uint32_t makes negative values come out as two's
// complement: -1 is FF FF FF FF, -2 is FE FF FF FF, and 1 << 20 is 00 00 10 00.
BYTES le32(int32_t value)
{
    const uint32_t v = static_cast<uint32_t>(value);
    return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}

// The placeholder keeps a person without a name record apart from one whose name has an empty
// text.
std::string name_text(const PERSON_NAME *name)
{
    return name ? text_of(name->get_text()) : "(none)";
}

// Joins first, second and common name in that order, so one string comparison covers the three.
// The named person of a fresh WORLD gives "Tamsin Quarrie Quo".
std::string names_of(const PERSON *person)
{
    return name_text(person->get_first_name(nullptr)) + " " + name_text(person->get_second_name(nullptr)) +
           " " + name_text(person->get_common_name(nullptr));
}

// A small world: two nations (unique ids 1, 2), two clubs (10, 20), three teams (a club's
// first team 50 with its owner, a national side 60 with its owner, a team 70 sent without
// one), two first names, a second and a common name, and three persons: one known by
// name, a human manager and an official.
struct WORLD
{
    // The pointers below are shortcuts to records handed to this database's tables; WORLD itself
    // deletes none of them.
    DATABASE database;
    NATION *nations[2] = {};
    CLUB *clubs[2] = {};
    TEAM *club_team = nullptr;
    TEAM_BASE *national_team = nullptr;
    TEAM_BASE *bare_team = nullptr;
    PERSON_NAME *first_names[2] = {};
    PERSON_NAME *second_name = nullptr;
    PERSON_NAME *common_name = nullptr;
    CLIENT_PERSON *named = nullptr;
    HUMAN_NON_PLAYER *human = nullptr;
    OFFICIAL *official = nullptr;

    // Gives the record its unique id before the table receives it, and returns it with its own
    // type so that the constructor can keep the pointer without a cast.
    template <class T> T *put(T *record, int32_t table_id, int32_t index, int32_t unique_id)
    {
        record->set_unique_id(unique_id);
        database.get_table(table_id)->set_record(record, index, true);
        return record;
    }

    PERSON_NAME *name(int32_t table_id, int32_t index, int32_t unique_id, const char *text)
    {
        PERSON_NAME *record = put(new PERSON_NAME, table_id, index, unique_id);
        record->set_text(text);
        return record;
    }

    // The default makes a host; 0 makes a client. Both kinds get the same records at the same
    // indices, so a reference from one can be read by the other until a test changes something.
    explicit WORLD(uint8_t host_flag = 1)
    {
        database.set_host_flag(host_flag);
        // Unique ids differ from indices on purpose: club 1 has id 20 and nation 1 has id 2. A
        // reader that took one number for the other would find the wrong record or none.
        for (int32_t i = 0; i < 2; ++i) {
            nations[i] = put(new NATION, table_ids::nations, i, 1 + i);
            clubs[i] = put(new CLUB, table_ids::clubs, i, 10 * (i + 1));
        }
        // The last constructor argument shows up in the written form as the byte that tells
        // whether an owner follows: 1 for this team and the national side, 0 for the bare one.
        club_team = put(new TEAM(0, clubs[0], 1), table_ids::teams, 0, 50);
        clubs[0]->get_teams().add(club_team);
        national_team = put(new TEAM_BASE(3, nations[1], 1), table_ids::teams, 1, 60);
        bare_team = put(new TEAM_BASE(0, nullptr, 0), table_ids::teams, 2, 70);
        first_names[0] = name(table_ids::first_names, 0, 100, "Orvel");
        first_names[1] = name(table_ids::first_names, 1, 101, "Tamsin");
        second_name = name(table_ids::second_names, 0, 200, "Quarrie");
        common_name = name(table_ids::common_names, 0, 300, "Quo");
        named = put(new CLIENT_PERSON, table_ids::persons, 0, 400);
        // The first name is the one at index 1 with id 101, while the other two sit at index 0. A
        // mix-up of the name positions therefore changes the expected bytes.
        named->set_name_records(first_names[1], second_name, common_name);
        human = put(new HUMAN_NON_PLAYER, table_ids::persons, 1, 401);
        official = put(new OFFICIAL, table_ids::persons, 2, 402);
    }
};

} // namespace

// The kind asked for is not always the kind written. In a message the host raises kind 0 to 1 so
// that the names go along, while a client leaves it at 0. The human manager goes into the host's
// message as kind 2 with three empty texts although 3 was asked for. With no person, the index is
// -1 and no names follow, even after a kind byte of 1.
TEST(PersonReferences, TheKindDecidesWhatFollowsAndTheHostWidensItInMessages)
{
    WORLD host(1);
    WORLD client(0);
    // First name index 1, second name index 0, a byte 1 that announces a common name, then its
    // index 0. Without a common name the byte is 0 and nothing follows it, as the human manager's
    // row on a file shows.
    const BYTES indices = le32(1) + le32(0) + BYTES{1} + le32(0);
    const BYTES no_texts = text_bytes("") + text_bytes("") + text_bytes("");
    const struct
    {
        const char *name;
        const DATABASE &writer;
        const PERSON *person;
        // The kind passed to the writer; the kind that comes out is the fifth byte of the expected
        // bytes, behind the four of the person's index.
        uint8_t kind;
        bool message;
        BYTES bytes;
    } cases[] = {
        {"no person on a file", host.database, nullptr, 0, false, {0xFF, 0xFF, 0xFF, 0xFF, 0x00}},
        {"no person from the host", host.database, nullptr, 0, true, {0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"no person from a client", client.database, nullptr, 0, true, {0xFF, 0xFF, 0xFF, 0xFF, 0x00}},
        {"kind 0 on a file", host.database, host.named, 0, false, le32(0) + BYTES{0}},
        {"kind 0 from a client", client.database, client.named, 0, true, le32(0) + BYTES{0}},
        {"kind 0 from the host", host.database, host.named, 0, true, le32(0) + BYTES{1} + indices},
        {"kind 1 on a file", host.database, host.named, 1, false, le32(0) + BYTES{1} + indices},
        {"kind 3 on a file", host.database, host.named, 3, false,
         le32(0) + BYTES{3} + le32(101) + le32(200) + BYTES{1} + le32(300)},
        {"kind 2 on a file", host.database, host.named, 2, false,
         le32(0) + BYTES{2} + text_bytes("Tamsin") + text_bytes("Quarrie") + text_bytes("Quo")},
        {"a human manager from the host", host.database, host.human, 3, true, le32(1) + BYTES{2} + no_texts},
        {"a human manager on a file", host.database, host.human, 1, false,
         le32(1) + BYTES{1} + le32(-1) + le32(-1) + BYTES{0}},
    };
    for (const auto &c : cases) {
        QVOS_MSG message;
        BYTE_STREAM file;
        // The writer sees just a DATA_STREAM, so what differs between a file and a message must
        // come from the stream it is given. The cast gives both arms of the choice a common type.
        DATA_STREAM &stream = c.message ? static_cast<DATA_STREAM &>(message) : file;
        EXPECT_TRUE(c.writer.write_person_reference(c.person, stream, c.kind)) << c.name;
        EXPECT_EQ(c.message ? body_of(message) : file.bytes, c.bytes) << c.name;
        // A file that takes no more bytes: the writer says so wherever it stops.
        for (size_t room = 0; !c.message && room < c.bytes.size(); ++room) {
            // A new stream for each limit, so that bytes from the previous try do not use up its
            // room. For the five bytes of kind 0 the limits run from 0 to 4; at 4 the index fits
            // and the kind byte is refused.
            BYTE_STREAM full;
            full.write_limit = static_cast<int32_t>(room);
            EXPECT_FALSE(c.writer.write_person_reference(c.person, full, c.kind))
                << c.name << " room " << room;
        }
    }
}

// Separates three outcomes: a person found, a valid "no person", and a failure. Index -1 succeeds
// with null. Index -2 also gives null, with one bounds warning, but succeeds for kind 0 and fails
// once names follow. Index 3 is just past the three persons and fails without that warning.
TEST(PersonReferences, AReferenceThatCannotNameAPersonFails)
{
    // First name index 0, second name -1 for none, and no common name: complete and readable, so a
    // case that ends with these bytes fails because of its person index and not because of its
    // names.
    const BYTES names = le32(0) + le32(-1) + BYTES{0};
    const struct
    {
        const char *name;
        uint8_t host_flag;
        BYTES bytes;
        bool result;
        // Index of the person expected back, or -1 when the pointer must be null.
        int32_t person;
        int warnings;
    } cases[] = {
        {"none", 1, {0xFF, 0xFF, 0xFF, 0xFF, 0x00}, true, -1, 0},
        {"kind 0", 1, le32(2) + BYTES{0}, true, 2, 0},
        {"kind 0, -2", 1, le32(-2) + BYTES{0}, true, -1, 1},
        {"kind 1, -2", 1, le32(-2) + BYTES{1} + names, false, -1, 1},
        {"kind 2, -2", 0, le32(-2) + BYTES{2} + text_bytes("") + text_bytes("") + text_bytes(""), false, -1,
         1},
        {"kind 0 beyond the table", 1, le32(3) + BYTES{0}, false, -1, 0},
        {"kind 1 on the host, missing", 1, le32(7) + BYTES{1} + names, false, -1, 0},
        {"kind 1 on the host", 1, le32(1) + BYTES{1} + names, true, 1, 0},
        {"kind missing", 1, le32(1), false, -1, 0},
        {"cut in the names", 0, le32(5) + BYTES{1} + le32(0), false, -1, 0},
        {"common name promised, missing", 0, le32(5) + BYTES{1} + le32(0) + le32(0) + BYTES{1}, false, -1, 0},
        {"cut in the texts", 0, le32(5) + BYTES{2} + text_bytes("Ilse"), false, -1, 0},
        {"a client's own person at the index", 0, le32(2) + BYTES{1} + names, false, -1, 0},
        {"a host index no world reaches", 0, le32(1 << 20) + BYTES{1} + names, false, -1, 0},
    };
    for (const auto &c : cases) {
        WORLD w(c.host_flag);
        // Comes after the world is built, so that neither the building nor an earlier case adds to
        // the count below.
        clear_captured_reports();
        QVOS_MSG message;
        fill_message(message, c.bytes);
        // Starts at person 0, which no case expects. A reader that returned without setting the
        // pointer would be noticed, on failure as well as on success.
        PERSON *out = w.named;
        EXPECT_EQ(w.database.read_person_reference(out, message), c.result) << c.name;
        EXPECT_EQ(out,
                  c.person < 0 ? nullptr : w.database.get_table(table_ids::persons)->get_record(c.person))
            << c.name;
        EXPECT_EQ(count_captured_reports(out_of_bounds), c.warnings) << c.name;
        // Nothing is made and the official stays as he is.
        EXPECT_EQ(w.database.get_table(table_ids::persons)->get_count(), 3) << c.name;
        // Slot 2 holds an official. A client told by the host that a named person belongs there
        // must refuse and not put a light person in his place.
        EXPECT_EQ(w.database.get_table(table_ids::persons)->get_record(2), w.official) << c.name;
    }
    // The same bytes as the last case, read once more to check the report that goes with the
    // refusal; the loop counted bounds warnings alone.
    WORLD client(0);
    clear_captured_reports();
    QVOS_MSG far;
    fill_message(far, le32(1 << 20) + BYTES{1} + names);
    PERSON *out = nullptr;
    EXPECT_FALSE(client.database.read_person_reference(out, far));
    EXPECT_EQ(count_captured_reports("The host's person index is out of range"), 1);
}

// The name "Wenna" tells how a name was looked up. Indices and unique ids lead to the client's own
// first name at slot 1, id 101, which now reads "Wenna"; texts bring the host's "Tamsin" along.
// Empty texts leave the person with no name records at all.
TEST(PersonReferences, AClientKeepsALightPersonAtTheHostsIndexWithTheNamesSent)
{
    WORLD host(1);
    WORLD client(0);
    // The client's own world knows other names at the same places.
    client.first_names[1]->set_text("Wenna");
    DATABASE_TABLE *persons = client.database.get_table(table_ids::persons);
    const struct
    {
        const char *name;
        const PERSON *sent;
        uint8_t kind;
        // The first slot tried. It is 0 even for the human, who is person 1 on the host, because
        // the index in the message is replaced before reading.
        int32_t host_index;
        const char *names;
    } cases[] = {
        {"by name indices", host.named, 0, 0, "Wenna Quarrie Quo"},
        {"by unique ids", host.named, 3, 0, "Wenna Quarrie Quo"},
        {"by texts", host.named, 2, 0, "Tamsin Quarrie Quo"},
        {"a human manager, by texts", host.human, 0, 0, "(none) (none) (none)"},
    };
    for (const auto &c : cases) {
        QVOS_MSG message;
        ASSERT_TRUE(host.database.write_person_reference(c.sent, message, c.kind)) << c.name;
        message.seek(0);
        // Slot 0 of the client holds a light person; one past the table is made.
        for (const int32_t at : {c.host_index, 6}) {
            // The person's index fills the first four bytes of the body. Overwriting them aims the
            // same reference at another slot: for 6 they become 06 00 00 00 and the rest stays.
            BYTES bytes = body_of(message);
            const BYTES index = le32(at);
            std::copy(index.begin(), index.end(), bytes.begin());
            QVOS_MSG received;
            fill_message(received, bytes);
            PERSON *out = nullptr;
            ASSERT_TRUE(client.database.read_person_reference(out, received)) << c.name << " at " << at;
            // Slot 6 is made in the first case and found again in the later ones, whose names
            // replace those it had.
            ASSERT_TRUE(PERSON::as_client_person(out)) << c.name;
            EXPECT_EQ(persons->get_record(at), out) << c.name;
            EXPECT_EQ(out->get_index(), at) << c.name;
            EXPECT_EQ(names_of(out), c.names) << c.name << " at " << at;
        }
    }
    // The gap below the made person stays empty.
    EXPECT_EQ(persons->get_count(), 7);
    EXPECT_EQ(persons->get_record(5), nullptr);
    // The client's own human at slot 1 was never addressed and must still be there.
    EXPECT_EQ(persons->get_record(1), client.human);
}

// In a file the mode byte comes first. Mode 0 trusts the index alone. Mode 1 adds the unique id,
// which wins when the two disagree: index 0 with id 60 gives the national side at index 1, and
// index 9 with id 50 still finds the club's team. Id 65 belongs to no team, so the read fails
// although index 0 is filled.
TEST(TeamReferences, AFileNamesATeamByItsModeAndAnIndexThatMovedByItsUniqueId)
{
    WORLD w;
    DATABASE &d = w.database;
    const struct
    {
        const char *name;
        BYTES bytes;
        bool result;
        const TEAM_BASE *team;
    } cases[] = {
        {"mode 0", BYTES{0} + le32(1), true, w.national_team},
        {"mode 0, none", BYTES{0} + le32(-1), true, nullptr},
        {"mode 0, -2", BYTES{0} + le32(-2), false, nullptr},
        {"mode 0, beyond the table", BYTES{0} + le32(3), false, nullptr},
        {"mode 1", BYTES{1} + le32(2) + le32(70), true, w.bare_team},
        {"mode 1, another team at the index", BYTES{1} + le32(0) + le32(60), true, w.national_team},
        {"mode 1, no team has the id", BYTES{1} + le32(0) + le32(65), false, nullptr},
        {"mode 1, index beyond, id known", BYTES{1} + le32(9) + le32(50), true, w.club_team},
        {"mode 2", BYTES{2} + le32(2) + le32(70) + BYTES{0, 0xFF, 0}, true, w.bare_team},
        {"mode missing", {}, false, nullptr},
        {"cut in the index", BYTES{0, 1, 0}, false, nullptr},
        {"cut before the id", BYTES{1} + le32(0), false, nullptr},
    };
    for (const auto &c : cases) {
        BYTE_STREAM stream(1, c.bytes);
        // Starts non-null, so the cases that expect null prove that the reader clears the pointer,
        // both for "none" and for a failure.
        TEAM_BASE *out = w.bare_team;
        EXPECT_EQ(d.read_team_reference(out, stream), c.result) << c.name;
        EXPECT_EQ(out, c.team) << c.name;
    }
}

// A message has no mode byte and takes the full form whatever mode is asked for. For the club's
// team that is 20 bytes: index, id, three single bytes, the owner's flag and index, and the club's
// unique id. A file in mode 2 takes 17, with the mode byte in front and no club id at the end.
// With no team, nothing follows the -1.
TEST(TeamReferences, WritersGiveTheModesFormsAndAnswerTheirWrites)
{
    WORLD w;
    // Owner flag 0 for a club, then the club's index in four bytes. A national side has flag 1 and
    // its nation's index in two bytes, so the flag must be read before the length is known.
    const BYTES club_owner = BYTES{0} + le32(0);
    const struct
    {
        const char *name;
        const TEAM_BASE *team;
        uint8_t mode;
        bool message;
        BYTES bytes;
    } cases[] = {
        {"mode 0", w.national_team, 0, false, BYTES{0} + le32(1)},
        {"mode 0, none", nullptr, 0, false, BYTES{0} + le32(-1)},
        {"mode 1", w.bare_team, 1, false, BYTES{1} + le32(2) + le32(70)},
        {"mode 1, none", nullptr, 1, false, BYTES{1} + le32(-1)},
        {"mode 2, a club's team", w.club_team, 2, false,
         BYTES{2} + le32(0) + le32(50) + BYTES{0, 0xFF, 1} + club_owner},
        {"mode 2, a national team", w.national_team, 2, false,
         BYTES{2} + le32(1) + le32(60) + BYTES{3, 0xFF, 1, 1, 1, 0}},
        {"mode 2, no owner sent", w.bare_team, 2, false, BYTES{2} + le32(2) + le32(70) + BYTES{0, 0xFF, 0}},
        {"mode 2, none", nullptr, 2, false, BYTES{2} + le32(-1)},
        {"a message, whatever the mode", w.club_team, 0, true,
         le32(0) + le32(50) + BYTES{0, 0xFF, 1} + club_owner + le32(10)},
        {"a message, none", nullptr, 1, true, le32(-1)},
    };
    for (const auto &c : cases) {
        QVOS_MSG message;
        BYTE_STREAM file;
        DATA_STREAM &stream = c.message ? static_cast<DATA_STREAM &>(message) : file;
        EXPECT_TRUE(DATABASE::write_team_reference(c.team, stream, c.mode, false)) << c.name;
        EXPECT_EQ(c.message ? body_of(message) : file.bytes, c.bytes) << c.name;
        // Each limit stops the writer at another byte, so a single unchecked write inside it would
        // let one of these calls answer true. Messages skip the loop.
        for (size_t room = 0; !c.message && room < c.bytes.size(); ++room) {
            BYTE_STREAM full;
            full.write_limit = static_cast<int32_t>(room);
            EXPECT_FALSE(DATABASE::write_team_reference(c.team, full, c.mode, false))
                << c.name << " room " << room;
        }
    }
}

// The marker byte has three values: 0xFF when nobody asked, 1 for a team managed by a human, 0
// otherwise. A client keeps its own marker on 0xFF and takes over the other two.
TEST(TeamReferences, OnlyAskedForDoesTheHostSayWhoManagesATeamAndOnlyAClientListens)
{
    WORLD host(1);
    host.club_team->set_manager(host.human);
    host.human->client_id = HUMAN_NON_PLAYER::local_client;
    const struct
    {
        const char *name;
        const TEAM_BASE *team;
        bool send;
        uint8_t byte;
        // Set to the opposite of the expected result in the two rows that ask, so that a client
        // which ignored the byte would fail them.
        uint8_t client_before;
        uint8_t client_after;
    } cases[] = {
        {"not asked", host.club_team, false, 0xFF, 1, 1},
        {"a human's team", host.club_team, true, 1, 0, 1},
        {"a team that is not a TEAM", host.national_team, true, 0, 1, 0},
    };
    for (const auto &c : cases) {
        QVOS_MSG message;
        ASSERT_TRUE(DATABASE::write_team_reference(c.team, message, 0, c.send)) << c.name;
        // Offset 9 follows four bytes of index, four of unique id and one of kind.
        EXPECT_EQ(body_of(message)[9], c.byte) << c.name;
        WORLD client(0);
        client.club_team->set_human_marker(c.client_before);
        client.national_team->set_human_marker(c.client_before);
        message.seek(0);
        TEAM_BASE *out = nullptr;
        ASSERT_TRUE(client.database.read_team_reference(out, message)) << c.name;
        EXPECT_EQ(out->get_human_marker(), c.client_after) << c.name;
    }
    // An absent human counts only when any human will do.
    host.human->client_id = HUMAN_NON_PLAYER::absent_client;
    EXPECT_FALSE(host.club_team->is_human_managed(false));
    EXPECT_TRUE(host.club_team->is_human_managed(true));
    TEAM_BASE *out = nullptr;

    // A peer's byte changes nothing on the host.
    QVOS_MSG claim;
    // A complete reference to the host's club team with marker 1 and no owner. The read itself
    // succeeds; just the marker is ignored.
    fill_message(claim, le32(0) + le32(50) + BYTES{0, 1, 0});
    host.club_team->set_human_marker(0);
    ASSERT_TRUE(host.database.read_team_reference(out, claim));
    EXPECT_EQ(out, host.club_team);
    EXPECT_EQ(host.club_team->get_human_marker(), 0);
}

// A team made by a client has two numbers: its slot in the client's table, here 3, and the host's
// index, here 7, which get_index() returns. Lookups by the host's number must go through
// get_team_by_network_index, since slot 7 does not exist in a table of four.
TEST(TeamReferences, AClientMakesATeamItLacksAndFindsItAgain)
{
    WORLD client(0);
    DATABASE &d = client.database;
    DATABASE_TABLE *teams = d.get_table(table_ids::teams);
    // Host index 7 names a national side of nation 1 with a unique id below every team of
    // the client's table.
    const BYTES sent = le32(7) + le32(5) + BYTES{2, 0xFF, 1, 1} + BYTES{1, 0};
    // The first pass makes the team and the second must find it: the count stays 4 and the same
    // slot answers.
    for (int pass = 0; pass < 2; ++pass) {
        QVOS_MSG message;
        fill_message(message, sent);
        TEAM_BASE *out = nullptr;
        ASSERT_TRUE(d.read_team_reference(out, message)) << pass;
        EXPECT_EQ(teams->get_count(), 4) << pass;
        EXPECT_EQ(teams->get_record(3), out) << pass;
        EXPECT_EQ(out->get_index(), 7);
        EXPECT_EQ(out->get_unique_id(), 5);
        EXPECT_EQ(out->get_kind(), 2);
        EXPECT_EQ(out->get_owner(), client.nations[1]);
        EXPECT_TRUE(out->is_national());
        EXPECT_EQ(out->get_attached(), 1);
        EXPECT_EQ(d.get_team_by_network_index(7), out);
    }
    TEAM_BASE *made = d.get_team_by_network_index(7);
    EXPECT_EQ(d.find_team_by_unique_id(5), made);
    // The older teams are still found by their ids, and a reference by id alone finds the
    // made team under another host index.
    EXPECT_EQ(d.find_team_by_unique_id(70), client.bare_team);
    QVOS_MSG by_id;
    // Index 2 is the slot of the client's own team with id 70, but the id sent is 5. The id
    // decides, and host index 2 now leads to the made team.
    fill_message(by_id, le32(2) + le32(5) + BYTES{2, 0xFF, 0});
    TEAM_BASE *out = nullptr;
    ASSERT_TRUE(d.read_team_reference(out, by_id));
    EXPECT_EQ(out, made);
    EXPECT_EQ(d.get_team_by_network_index(2), made);

    // A national side sent without its nation takes the flag it was sent with.
    QVOS_MSG ownerless;
    // The nation's index is -1 in two bytes. With no owner to tell what the team is, the flag in
    // front of it has to be kept.
    fill_message(ownerless, le32(8) + le32(6) + BYTES{0, 0xFF, 1, 1} + BYTES{0xFF, 0xFF});
    ASSERT_TRUE(d.read_team_reference(out, ownerless));
    EXPECT_EQ(out->get_owner(), nullptr);
    EXPECT_TRUE(out->is_national());

    // A team the client has under the same index and id takes the host's kind and owner.
    QVOS_MSG update;
    fill_message(update, le32(2) + le32(70) + BYTES{1, 0xFF, 1, 0} + le32(1) + le32(20));
    // A new client is needed because the first one now maps host index 2 to the team it made.
    WORLD fresh(0);
    ASSERT_TRUE(fresh.database.read_team_reference(out, update));
    EXPECT_EQ(out, fresh.bare_team);
    EXPECT_EQ(out->get_kind(), 1);
    EXPECT_EQ(out->get_owner(), fresh.clubs[1]);
    EXPECT_FALSE(out->is_national());
}

// The form without a mode byte, as in messages. Without an owner, index and id must both fit, on a
// host too. With an owner, a host goes by the index: index 1 with id 99 gives its team 60. A club
// must also match by id, so club index 0 with id 99 is refused because that club has id 10.
TEST(TeamReferences, ATeamByValueThatCannotNameATeamFails)
{
    const struct
    {
        const char *name;
        uint8_t host_flag;
        BYTES bytes;
        bool result;
        int32_t team;
        int refusals;
    } cases[] = {
        {"none", 1, le32(-1), true, -1, 0},
        {"-2", 0, le32(-2) + le32(50) + BYTES{0, 0xFF, 0}, false, -1, 0},
        {"cut before the id", 0, le32(0), false, -1, 0},
        {"cut before owner-known", 0, le32(0) + le32(50) + BYTES{0, 0xFF}, false, -1, 0},
        {"cut before the flag", 0, le32(0) + le32(50) + BYTES{0, 0xFF, 1}, false, -1, 0},
        {"nation cut short", 0, le32(1) + le32(60) + BYTES{3, 0xFF, 1, 1, 1}, false, -1, 0},
        {"nation beyond the table", 0, le32(1) + le32(60) + BYTES{3, 0xFF, 1, 1, 2, 0}, false, -1, 0},
        {"nation -2", 0, le32(1) + le32(60) + BYTES{3, 0xFF, 1, 1, 0xFE, 0xFF}, false, -1, 0},
        {"club without its id", 0, le32(0) + le32(50) + BYTES{0, 0xFF, 1, 0} + le32(0), false, -1, 0},
        {"club of another id", 0, le32(0) + le32(50) + BYTES{0, 0xFF, 1, 0} + le32(0) + le32(99), false, -1,
         0},
        {"no owner, an id no team has", 0, le32(0) + le32(99) + BYTES{0, 0xFF, 0}, false, -1, 0},
        {"no owner, an empty index", 0, le32(5) + le32(50) + BYTES{0, 0xFF, 0}, false, -1, 0},
        {"a host index no world reaches", 0, le32(1 << 20) + le32(50) + BYTES{0, 0xFF, 0}, false, -1, 1},
        {"on the host, another id at the index", 1, le32(0) + le32(60) + BYTES{0, 0xFF, 0}, false, -1, 0},
        {"on the host, a missing team", 1, le32(5) + le32(60) + BYTES{0, 0xFF, 1, 1, 0, 0}, false, -1, 0},
        {"on the host, with its owner", 1, le32(1) + le32(99) + BYTES{0, 0xFF, 1, 1, 0, 0}, true, 1, 0},
    };
    for (const auto &c : cases) {
        WORLD w(c.host_flag);
        clear_captured_reports();
        QVOS_MSG message;
        fill_message(message, c.bytes);
        // Starts at team 2, which no case expects, so a pointer left alone would show.
        TEAM_BASE *out = w.bare_team;
        EXPECT_EQ(w.database.read_team_by_value(out, message), c.result) << c.name;
        EXPECT_EQ(out, c.team < 0 ? nullptr : w.database.get_table(table_ids::teams)->get_record(c.team))
            << c.name;
        EXPECT_EQ(count_captured_reports("The host's team index is out of range"), c.refusals) << c.name;
        // Nothing is made, mapped or renumbered.
        EXPECT_EQ(w.database.get_table(table_ids::teams)->get_count(), 3) << c.name;
        EXPECT_EQ(w.database.get_client_team_map().get_count(), 0) << c.name;
        EXPECT_EQ(w.national_team->get_index(), 1) << c.name;
    }

    // On the host a pair that does not match is no reason to remap its own team.
    WORLD host(1);
    QVOS_MSG mismatched;
    // Index 2 holds id 70, not 60. A client given such a pair may map the index to the team with
    // the id; a host must fail and leave its numbering as it was.
    fill_message(mismatched, le32(2) + le32(60) + BYTES{0, 0xFF, 0});
    TEAM_BASE *out = nullptr;
    EXPECT_FALSE(host.database.read_team_reference(out, mismatched));
    EXPECT_EQ(host.national_team->get_index(), 1);
    EXPECT_EQ(host.database.get_client_team_map().get_count(), 0);

    // A client whose team table cannot grow further makes no more teams.
    WORLD client(0);
    DATABASE_TABLE *teams = client.database.get_table(table_ids::teams);
    // An empty slot at the last permitted index brings the count to the limit without making that
    // many teams.
    teams->set_record(nullptr, DATABASE::network_index_limit - 1, true);
    QVOS_MSG new_team;
    // Complete and with nation 0 as owner, so the lack of room is the one thing that keeps the
    // team from being made.
    fill_message(new_team, le32(9) + le32(5) + BYTES{0, 0xFF, 1, 1, 0, 0});
    EXPECT_FALSE(client.database.read_team_reference(out, new_team));
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(teams->get_count(), DATABASE::network_index_limit);
    EXPECT_EQ(count_captured_reports("The client's team table is full"), 1);
}
