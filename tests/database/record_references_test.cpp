#include "database/database.h"

#include "competitions/comp.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "database/persons/person_name.h"
#include "foundation/message.h"
#include "message_bytes.h"
#include "report_capture.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

constexpr const char *out_of_bounds = "array access out of bounds";
constexpr const char *index_refused = "The host's club index is out of range";

// A small world: three nations, two continents, three clubs (unique ids 10, 20, 30), two
// first names and two competitions, one empty slot among the nations.
struct WORLD
{
    DATABASE database;
    NATION *nations[3] = {};
    CONTINENT *continents[2] = {};
    CLUB *clubs[3] = {};
    PERSON_NAME *names[2] = {};
    COMP *comps[2] = {};
    TEAM_BASE *teams[2] = {};

    template <class T> T *put(int32_t table_id, int32_t index, int32_t unique_id)
    {
        T *record = new T;
        record->set_unique_id(unique_id);
        database.get_table(table_id)->set_record(record, index, true);
        return record;
    }

    explicit WORLD(uint8_t host_flag = 1)
    {
        database.set_host_flag(host_flag);
        nations[0] = put<NATION>(table_ids::nations, 0, 1);
        nations[1] = put<NATION>(table_ids::nations, 1, 2);
        // Slot 2 stays empty; the table counts 4 nations.
        nations[2] = put<NATION>(table_ids::nations, 3, 4);
        for (int32_t i = 0; i < 2; ++i) {
            continents[i] = put<CONTINENT>(table_ids::continents, i, 5 + i);
            names[i] = put<PERSON_NAME>(table_ids::first_names, i, 7 + i);
            comps[i] = put<COMP>(table_ids::competitions, i, 40 + i);
            teams[i] = put<TEAM_BASE>(table_ids::teams, i, 50 + i);
        }
        for (int32_t i = 0; i < 3; ++i)
            clubs[i] = put<CLUB>(table_ids::clubs, i, 10 * (i + 1));
    }
};

BYTES operator+(BYTES a, const BYTES &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST(RecordReferences, PlainReadersTakeNoneAndRefuseWhatNamesNoRecord)
{
    WORLD w;
    DATABASE &d = w.database;
    using READ = std::function<bool(DATA_STREAM &, const DATABASE_RECORD *&)>;
    const READ nation = [&](DATA_STREAM &s, const DATABASE_RECORD *&out) {
        NATION *n = w.nations[0];
        const bool ok = d.read_nation_reference(n, s);
        out = n;
        return ok;
    };
    const READ continent = [&](DATA_STREAM &s, const DATABASE_RECORD *&out) {
        CONTINENT *c = w.continents[0];
        const bool ok = d.read_continent_reference(c, s);
        out = c;
        return ok;
    };
    const READ first_name = [&](DATA_STREAM &s, const DATABASE_RECORD *&out) {
        PERSON_NAME *n = w.names[0];
        const bool ok = d.read_first_name_reference(n, s);
        out = n;
        return ok;
    };
    const struct
    {
        const char *name;
        const READ &read;
        BYTES bytes;
        bool result;
        const DATABASE_RECORD *record;
    } cases[] = {
        {"16-bit none", nation, {0xFF, 0xFF}, true, nullptr},
        {"16-bit -2", nation, {0xFE, 0xFF}, false, nullptr},
        {"16-bit index", nation, {0x01, 0x00}, true, w.nations[1]},
        {"16-bit empty slot", nation, {0x02, 0x00}, true, nullptr},
        {"16-bit index = count", nation, {0x04, 0x00}, false, nullptr},
        {"16-bit cut short", nation, {0x01}, false, nullptr},
        {"8-bit none", continent, {0xFF}, true, nullptr},
        {"8-bit index", continent, {0x01}, true, w.continents[1]},
        {"8-bit 0x80", continent, {0x80}, false, nullptr},
        {"8-bit index = count", continent, {0x02}, false, nullptr},
        {"8-bit cut short", continent, {}, false, nullptr},
        {"32-bit none", first_name, {0xFF, 0xFF, 0xFF, 0xFF}, true, nullptr},
        {"32-bit index", first_name, {0x01, 0x00, 0x00, 0x00}, true, w.names[1]},
        {"32-bit index far out", first_name, {0x00, 0x00, 0x01, 0x00}, false, nullptr},
        {"32-bit cut short", first_name, {0x01, 0x00, 0x00}, false, nullptr},
    };
    for (const auto &c : cases) {
        BYTE_STREAM stream(1, c.bytes);
        const DATABASE_RECORD *out = nullptr;
        EXPECT_EQ(c.read(stream, out), c.result) << c.name;
        EXPECT_EQ(out, c.record) << c.name;
    }
    EXPECT_EQ(count_captured_reports(out_of_bounds), 0);
}

TEST(RecordReferences, WritersGiveTheIndexAtTheirWidthAndAnswerTheirWrites)
{
    WORLD w;
    w.nations[1]->set_index(0x0102);
    const struct
    {
        const char *name;
        std::function<bool(DATA_STREAM &)> write;
        BYTES bytes;
    } cases[] = {
        {"8 none", [](DATA_STREAM &s) { return DATABASE::write_record_reference_8(nullptr, s); }, {0xFF}},
        {"16 none",
         [](DATA_STREAM &s) { return DATABASE::write_record_reference_16(nullptr, s); },
         {0xFF, 0xFF}},
        {"32 none",
         [](DATA_STREAM &s) { return DATABASE::write_record_reference_32(nullptr, s); },
         {0xFF, 0xFF, 0xFF, 0xFF}},
        {"8 continent",
         [&](DATA_STREAM &s) { return DATABASE::write_record_reference_8(w.continents[1], s); },
         {0x01}},
        {"16 nation",
         [&](DATA_STREAM &s) { return DATABASE::write_record_reference_16(w.nations[1], s); },
         {0x02, 0x01}},
        {"club",
         [&](DATA_STREAM &s) { return DATABASE::write_club_reference(w.clubs[2], s); },
         {0x02, 0, 0, 0}},
        {"no club",
         [&](DATA_STREAM &s) { return DATABASE::write_club_reference(nullptr, s); },
         {0xFF, 0xFF, 0xFF, 0xFF}},
        {"comp",
         [&](DATA_STREAM &s) { return w.database.write_comp_reference(w.comps[1], s); },
         {0x01, 0x00}},
        {"container nation",
         [&](DATA_STREAM &s) { return DATABASE::write_team_container_reference(w.nations[1], s); },
         {0x01, 0x02, 0x01}},
        {"container club",
         [&](DATA_STREAM &s) { return DATABASE::write_team_container_reference(w.clubs[1], s); },
         {0x00, 0x01, 0, 0, 0}},
        {"no container",
         [&](DATA_STREAM &s) { return DATABASE::write_team_container_reference(nullptr, s); },
         {0xFF}},
    };
    for (const auto &c : cases) {
        BYTE_STREAM stream;
        EXPECT_TRUE(c.write(stream)) << c.name;
        EXPECT_EQ(stream.bytes, c.bytes) << c.name;
        // A file that takes no more bytes: every writer says so, the club and competition
        // writers too.
        for (size_t room = 0; room < c.bytes.size(); ++room) {
            BYTE_STREAM full;
            full.write_limit = static_cast<int32_t>(room);
            EXPECT_FALSE(c.write(full)) << c.name << " room " << room;
        }
    }
}

TEST(RecordReferences, ASixteenBitReferenceRefusesAnIndexItCannotHold)
{
    WORLD w;
    const struct
    {
        int32_t index;
        bool written;
        BYTES bytes;
    } cases[] = {
        {32767, true, {0xFF, 0x7F}},
        {32768, false, {}},
        {65535, false, {}},
        {70000, false, {}},
    };
    for (const auto &c : cases) {
        w.nations[1]->set_index(c.index);
        BYTE_STREAM stream;
        clear_captured_reports();
        EXPECT_EQ(DATABASE::write_record_reference_16(w.nations[1], stream), c.written) << c.index;
        EXPECT_EQ(stream.bytes, c.bytes) << c.index;
        EXPECT_EQ(count_captured_reports("does not fit in 16 bits"), c.written ? 0 : 1) << c.index;
    }
    w.nations[1]->set_index(1);
}

TEST(RecordReferences, ClubOrNationReadsItsKindThenTheIndexForTheStream)
{
    WORLD w;
    DATABASE &d = w.database;
    const struct
    {
        const char *name;
        BYTES bytes;
        bool local;
        bool result;
        const TEAM_CONTAINER *container;
    } cases[] = {
        {"none", {0xFF}, true, true, nullptr},
        {"nation -1", {0x01, 0xFF, 0xFF}, true, false, nullptr},
        {"nation", {0x01, 0x01, 0x00}, true, true, w.nations[1]},
        {"any other kind is a nation", {0x07, 0x03, 0x00}, true, true, w.nations[2]},
        {"nation in an empty slot", {0x01, 0x02, 0x00}, true, false, nullptr},
        {"nation beyond the table", {0x01, 0x04, 0x00}, true, false, nullptr},
        {"nation cut short", {0x01, 0x01}, true, false, nullptr},
        {"kind missing", {}, true, false, nullptr},
        {"club on a file", {0x00, 0x02, 0, 0, 0}, true, true, w.clubs[2]},
        {"club -1 on a file", {0x00, 0xFF, 0xFF, 0xFF, 0xFF}, true, false, nullptr},
        {"club beyond the table", {0x00, 0x03, 0, 0, 0}, true, false, nullptr},
        {"club in a message", {0x00, 0x02, 0, 0, 0, 30, 0, 0, 0}, false, true, w.clubs[2]},
        {"club in a message, other id", {0x00, 0x02, 0, 0, 0, 31, 0, 0, 0}, false, false, nullptr},
        {"club in a message without id", {0x00, 0x02, 0, 0, 0}, false, false, nullptr},
    };
    for (const auto &c : cases) {
        TEAM_CONTAINER *out = w.nations[0];
        if (c.local) {
            BYTE_STREAM stream(1, c.bytes);
            EXPECT_EQ(d.read_team_container_reference(out, stream), c.result) << c.name;
        } else {
            QVOS_MSG message;
            fill_message(message, c.bytes);
            EXPECT_EQ(d.read_team_container_reference(out, message), c.result) << c.name;
        }
        EXPECT_EQ(out, c.container) << c.name;
    }

    // A club in a message carries its unique id after its index.
    QVOS_MSG message;
    ASSERT_TRUE(DATABASE::write_team_container_reference(w.clubs[1], message));
    EXPECT_EQ(body_of(message), (BYTES{0x00, 0x01, 0, 0, 0, 20, 0, 0, 0}));
}

TEST(RecordReferences, AClientMapsAHostsClubIndexByUniqueIdWhenTheIndexNamesAnotherClub)
{
    WORLD w(0);
    DATABASE &d = w.database;
    d.get_client_club_map().set(w.clubs[0], 1, false);
    // Host index 1 names the club of unique id 30: the map's club (10) and the table's
    // (20) are other clubs, so the club is found by its id and remembered under index 1.
    QVOS_MSG message;
    fill_message(message, {0x01, 0, 0, 0, 30, 0, 0, 0});
    CLUB *out = nullptr;
    ASSERT_TRUE(d.read_club_reference(out, message));
    EXPECT_EQ(out, w.clubs[2]);
    EXPECT_EQ(d.get_client_club_map().get(1), w.clubs[2]);
    EXPECT_EQ(w.clubs[2]->get_index(), 1);
    EXPECT_EQ(d.get_club_by_network_index(1), w.clubs[2]);
    // Written back, it names the host's record.
    QVOS_MSG reply;
    ASSERT_TRUE(DATABASE::write_club_reference(out, reply));
    EXPECT_EQ(body_of(reply), (BYTES{0x01, 0, 0, 0, 30, 0, 0, 0}));

    const struct
    {
        const char *name;
        BYTES bytes;
        bool result;
        const CLUB *club;
    } cases[] = {
        {"none", {0xFF, 0xFF, 0xFF, 0xFF}, true, nullptr},
        {"the mapped club again", {0x01, 0, 0, 0, 30, 0, 0, 0}, true, w.clubs[2]},
        {"the table's club", {0x00, 0, 0, 0, 10, 0, 0, 0}, true, w.clubs[0]},
        {"an id no club has", {0x00, 0, 0, 0, 99, 0, 0, 0}, false, nullptr},
        {"negative index", {0xFE, 0xFF, 0xFF, 0xFF, 10, 0, 0, 0}, false, nullptr},
        {"cut before the id", {0x00, 0, 0, 0, 10, 0}, false, nullptr},
        {"cut in the index", {0x00, 0}, false, nullptr},
    };
    for (const auto &c : cases) {
        QVOS_MSG m;
        fill_message(m, c.bytes);
        CLUB *club = w.clubs[1];
        EXPECT_EQ(d.read_club_reference_by_id(club, m), c.result) << c.name;
        EXPECT_EQ(club, c.club) << c.name;
    }
    EXPECT_EQ(d.get_client_club_map().get_count(), 2);

    // An index far beyond any world would grow the map to it: refused.
    QVOS_MSG far;
    fill_message(far, {0x00, 0x00, 0x10, 0x00, 30, 0, 0, 0});
    EXPECT_FALSE(d.read_club_reference_by_id(out, far));
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(count_captured_reports(index_refused), 1);
    EXPECT_EQ(d.get_client_club_map().get_count(), 2);
}

TEST(RecordReferences, OnTheHostAClubPairThatDoesNotMatchChangesNothing)
{
    WORLD w(1);
    DATABASE &d = w.database;
    QVOS_MSG mismatched;
    fill_message(mismatched, {0x01, 0, 0, 0, 30, 0, 0, 0});
    CLUB *out = w.clubs[0];
    EXPECT_FALSE(d.read_club_reference(out, mismatched));
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(d.get_client_club_map().get_count(), 0);
    EXPECT_EQ(w.clubs[2]->get_index(), 2);

    QVOS_MSG matched;
    fill_message(matched, {0x01, 0, 0, 0, 20, 0, 0, 0});
    EXPECT_TRUE(d.read_club_reference(out, matched));
    EXPECT_EQ(out, w.clubs[1]);
    EXPECT_EQ(count_captured_reports(index_refused), 0);
}

TEST(RecordReferences, ClubAndCompetitionOnAFileAreTheirIndices)
{
    WORLD w;
    DATABASE &d = w.database;
    const struct
    {
        const char *name;
        BYTES bytes;
        bool result;
        const DATABASE_RECORD *record;
    } clubs[] =
        {
            {"none", {0xFF, 0xFF, 0xFF, 0xFF}, true, nullptr},
            {"club", {0x01, 0, 0, 0}, true, w.clubs[1]},
            {"-2", {0xFE, 0xFF, 0xFF, 0xFF}, false, nullptr},
            {"index = count", {0x03, 0, 0, 0}, false, nullptr},
            {"cut short", {0x01, 0}, false, nullptr},
        },
      comps[] = {
          {"none", {0xFF, 0xFF}, true, nullptr}, {"comp", {0x01, 0x00}, true, w.comps[1]},
          {"-2", {0xFE, 0xFF}, false, nullptr},  {"index = count", {0x02, 0x00}, false, nullptr},
          {"cut short", {0x01}, false, nullptr},
      };
    for (const auto &c : clubs) {
        BYTE_STREAM stream(1, c.bytes);
        CLUB *out = w.clubs[0];
        EXPECT_EQ(d.read_club_reference(out, stream), c.result) << c.name;
        EXPECT_EQ(out, c.record) << c.name;
    }
    for (const auto &c : comps) {
        BYTE_STREAM stream(1, c.bytes);
        COMP *out = w.comps[0];
        EXPECT_EQ(d.read_comp_reference(out, stream), c.result) << c.name;
        EXPECT_EQ(out, c.record) << c.name;
    }
}

TEST(RecordReferences, AClientMakesTheHostsCompetitionAndLaterTakesItsKind)
{
    WORLD host(1);
    COMP *cup = host.put<COMP>(table_ids::competitions, 5, 0x1234);
    cup->set_kind(4);
    cup->set_nation(host.nations[1]);
    cup->set_continent(host.continents[1]);
    cup->set_long_name("Ostmark Cup");
    cup->set_short_name("Ostmark");
    QVOS_MSG sent;
    ASSERT_TRUE(host.database.write_comp_reference(cup, sent));
    const BYTES bytes = body_of(sent);
    EXPECT_EQ(bytes, BYTES({0x05, 0x00, 0x04, 0x01, 0x34, 0x12, 0, 0, 0x01, 0x00, 0x01}) +
                         text_bytes("Ostmark Cup") + text_bytes("Ostmark"));

    WORLD client(0);
    DATABASE_TABLE *comps = client.database.get_table(table_ids::competitions);
    for (const uint8_t kind_after : {0, 4}) {
        QVOS_MSG received;
        fill_message(received, bytes);
        COMP *out = nullptr;
        ASSERT_TRUE(client.database.read_comp_reference(out, received));
        ASSERT_TRUE(out);
        EXPECT_EQ(comps->get_record(5), out);
        EXPECT_EQ(comps->get_count(), 6);
        EXPECT_EQ(out->get_index(), 5);
        EXPECT_EQ(out->get_unique_id(), 0x1234);
        EXPECT_EQ(out->get_nation(), client.nations[1]);
        EXPECT_EQ(out->get_continent(), client.continents[1]);
        EXPECT_EQ(text_of(out->get_long_name()), "Ostmark Cup");
        EXPECT_EQ(text_of(out->get_short_name()), "Ostmark");
        // Made with the default kind; the next reference to it sets the host's.
        EXPECT_EQ(out->get_kind(), kind_after);
    }

    // A client writes only the index, the kind and its own flag.
    QVOS_MSG back;
    ASSERT_TRUE(client.database.write_comp_reference(dynamic_cast<COMP *>(comps->get_record(5)), back));
    EXPECT_EQ(body_of(back), (BYTES{0x05, 0x00, 0x04, 0x00}));
    back.seek(0);
    COMP *out = nullptr;
    EXPECT_TRUE(host.database.read_comp_reference(out, back));
    EXPECT_EQ(out, cup);
}

TEST(RecordReferences, TheHostTakesNothingFromACompetitionReference)
{
    const BYTES claim = BYTES({0x01, 0x00, 0x04, 0x01, 0x99, 0, 0, 0, 0x00, 0x00, 0x00}) +
                        text_bytes("Forged") + text_bytes("Forged");
    WORLD host(1);
    COMP *out = nullptr;
    QVOS_MSG message;
    fill_message(message, claim);
    EXPECT_TRUE(host.database.read_comp_reference(out, message));
    EXPECT_EQ(out, host.comps[1]);
    EXPECT_EQ(host.comps[1]->get_unique_id(), 41);
    EXPECT_EQ(host.comps[1]->get_kind(), 0);
    EXPECT_EQ(host.comps[1]->get_nation(), nullptr);
    EXPECT_EQ(text_of(host.comps[1]->get_long_name()), "");

    // Nor does it make one it lacks.
    BYTES missing = claim;
    missing[0] = 0x07;
    QVOS_MSG second;
    fill_message(second, missing);
    EXPECT_FALSE(host.database.read_comp_reference(out, second));
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(host.database.get_table(table_ids::competitions)->get_count(), 2);
}

TEST(RecordReferences, ACompetitionReferenceThatCannotNameARecordFails)
{
    const BYTES id_nation_continent = {0x55, 0, 0, 0, 0x01, 0x00, 0x01};
    const struct
    {
        const char *name;
        BYTES bytes;
        bool result;
        int32_t comp;
        int warnings;
    } cases[] = {
        {"none", {0xFF, 0xFF}, true, -1, 0},
        {"from a client", {0x01, 0x00, 0x04, 0x00}, true, 1, 0},
        {"from a client, missing", {0x07, 0x00, 0x04, 0x00}, false, -1, 0},
        {"from a client, -2", {0xFE, 0xFF, 0x04, 0x00}, false, -1, 1},
        {"kind 0 from the host, missing", {0x07, 0x00, 0x00, 0x01}, false, -1, 0},
        {"kind 0 from the host", {0x01, 0x00, 0x00, 0x01}, true, 1, 0},
        {"from the host, -2", BYTES{0xFE, 0xFF, 0x02, 0x01} + id_nation_continent, false, -1, 1},
        {"nation -2", {0x07, 0x00, 0x02, 0x01, 0x55, 0, 0, 0, 0xFE, 0xFF, 0x00}, false, -1, 0},
        {"nation beyond the table", {0x07, 0x00, 0x02, 0x01, 0x55, 0, 0, 0, 0x04, 0x00, 0x00}, false, -1, 0},
        {"continent 0x80", {0x07, 0x00, 0x02, 0x01, 0x55, 0, 0, 0, 0x00, 0x00, 0x80}, false, -1, 0},
        {"cut before the continent", {0x07, 0x00, 0x02, 0x01, 0x55, 0, 0, 0, 0x00, 0x00}, false, -1, 0},
        {"cut before the nation", {0x07, 0x00, 0x02, 0x01, 0x55, 0, 0, 0}, false, -1, 0},
        {"cut before the texts", BYTES{0x07, 0x00, 0x04, 0x01} + id_nation_continent, false, -1, 0},
        {"cut before the flag", {0x07, 0x00, 0x04}, false, -1, 0},
    };
    for (const auto &c : cases) {
        WORLD client(0);
        clear_captured_reports();
        QVOS_MSG message;
        fill_message(message, c.bytes);
        COMP *out = client.comps[0];
        EXPECT_EQ(client.database.read_comp_reference(out, message), c.result) << c.name;
        EXPECT_EQ(out, c.comp < 0 ? nullptr : client.comps[c.comp]) << c.name;
        EXPECT_EQ(client.database.get_table(table_ids::competitions)->get_count(), 2) << c.name;
        EXPECT_EQ(count_captured_reports(out_of_bounds), c.warnings) << c.name;
    }
}

TEST(RecordReferences, NetworkIndicesGoThroughTheClientMapsThenTheTables)
{
    WORLD w(0);
    DATABASE &d = w.database;
    d.get_client_club_map().set(w.clubs[2], 1, false);
    d.get_client_team_map().set(w.teams[1], 1, false);
    const struct
    {
        int32_t index;
        const CLUB *club;
        const TEAM_BASE *team;
        int warnings;
    } cases[] = {
        {-1, nullptr, nullptr, 0},
        {-2, nullptr, nullptr, 2},
        {1, w.clubs[2], w.teams[1], 0},
        // Below the maps' count but never mapped: the host's index is the local one.
        {0, w.clubs[0], w.teams[0], 0},
        {2, w.clubs[2], nullptr, 0},
        {3, nullptr, nullptr, 0},
    };
    for (const auto &c : cases) {
        clear_captured_reports();
        EXPECT_EQ(d.get_club_by_network_index(c.index), c.club) << c.index;
        EXPECT_EQ(d.get_team_by_network_index(c.index), c.team) << c.index;
        EXPECT_EQ(count_captured_reports(out_of_bounds), c.warnings) << c.index;
    }
}
