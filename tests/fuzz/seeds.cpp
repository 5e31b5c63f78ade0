// Writes each fuzz target's seed corpus with the program's own writers, so the fuzzing
// starts from inputs the program itself makes, and turns the kept crash inputs into the
// bytes they stand for beside them.
//
//   bw4_fuzz_seeds <corpus folder> <regressions folder> <target> ...
//
// Each target's folder is emptied and refilled: "seed-NN" files, then "kept-<name>" for
// every file of <regressions folder>/<target>/. A kept input whose name ends in ".hex" is
// hexadecimal digits (blanks and line ends between them, "#" to the line end a note);
// any other is the input's own bytes.
#include "fuzz_record.h"
#include "fuzz_support.h"
#include "people_world.h"

#include "../foundation/byte_stream.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/person_data.h"
#include "database/persons/person_records.h"
#include "foundation/cash.h"
#include "foundation/config_file.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/folder_package.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "foundation/rectangle_base.h"
#include "foundation/typed_list.h"
#include "kernel/game_discovery.h"
#include "platform/colour.h"
#include "platform/control.h"
#include "platform/preferences.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

using SEEDS = std::vector<std::string>;

// The whole message as it travels: header, then body.
std::string wire_of(QVOS_MSG &message)
{
    message.write_header(0, 0);
    return std::string(reinterpret_cast<const char *>(message.get_header()),
                       static_cast<size_t>(QVOS_MSG::kernel_header_length + message.get_length()));
}

// ---- discovery: steps of a control byte, a 16-bit length and a datagram.

void begin_datagram(QVOS_MSG &message, uint8_t type, const char *application = "Benchwright Fuzz")
{
    message.reset();
    message.write_bytes(GAME_DISCOVERY::signature, GAME_DISCOVERY::signature_length);
    RAW_STRING(application).pack(message);
    message.write_char(type);
}

std::string step(uint8_t control, QVOS_MSG &message)
{
    const std::string datagram = wire_of(message);
    std::string bytes(1, static_cast<char>(control));
    bytes += static_cast<char>(datagram.size() & 0xFF);
    bytes += static_cast<char>(datagram.size() >> 8);
    return bytes + datagram;
}

SEEDS discovery_seeds()
{
    QVOS_MSG query, local_answer, server_answer, loopback_answer, ping, ping_answer, announcement, stranger;
    begin_datagram(query, GAME_DISCOVERY::type_query);
    begin_datagram(local_answer, GAME_DISCOVERY::type_answer);
    local_answer.write_char(NETWORK_GAME::kind_local);
    RAW_STRING("Sunday League").pack(local_answer);
    local_answer.write_unsigned_short(9092);
    local_answer.write_char(NETWORK_GAME::flag_answers);
    begin_datagram(server_answer, GAME_DISCOVERY::type_answer);
    server_answer.write_char(NETWORK_GAME::kind_server);
    RAW_STRING("Far Away Cup").pack(server_answer);
    server_answer.write_unsigned_short(9092);
    server_answer.write_char(NETWORK_GAME::flag_drop_when_silent);
    RAW_STRING("10.11.12.13").pack(server_answer);
    begin_datagram(loopback_answer, GAME_DISCOVERY::type_answer);
    loopback_answer.write_char(NETWORK_GAME::kind_server);
    RAW_STRING("Near Cup").pack(loopback_answer);
    loopback_answer.write_unsigned_short(9093);
    loopback_answer.write_char(0);
    RAW_STRING("127.0.0.1").pack(loopback_answer);
    begin_datagram(ping, GAME_DISCOVERY::type_ping);
    ping.write_unsigned_long(7);
    begin_datagram(ping_answer, GAME_DISCOVERY::type_ping_answer);
    ping_answer.write_unsigned_long(0);
    begin_datagram(announcement, GAME_DISCOVERY::type_announcement);
    announcement.write_char(1);
    RAW_STRING("Sunday League").pack(announcement);
    announcement.write_unsigned_short(9092);
    begin_datagram(stranger, GAME_DISCOVERY::type_query, "Another Program");

    return {
        step(1, query) + step(1, ping) + step(1, local_answer),
        step(0, local_answer) + step(0, local_answer) + step(0, query) + step(0, ping),
        step(0, loopback_answer) + step(0x7E, ping_answer) + step(0x7E, ping_answer) + step(0x7E, query),
        step(0, server_answer) + step(0x7E, announcement) + step(0, loopback_answer),
        step(0, stranger) + step(1, stranger),
    };
}

// ---- stream: a message of readings, each a selector byte and what it reads.

SEEDS stream_seeds()
{
    PROPERTY_LIST properties;
    properties.set_value(0x6E616D65u, TYPED_VALUE::construct_text("Riverside Rovers")); // 'name'
    properties.set_value(0x73697A65u, TYPED_VALUE::construct_coordinate(TYPED_VALUE::POINT(640, 480)));
    TYPED_LIST list;
    list.add_copy(TYPED_VALUE::construct_long(-5));
    list.add_copy(TYPED_VALUE::construct_property_list(properties));
    const TYPED_VALUE values[] = {
        TYPED_VALUE::construct_long(-123456),
        TYPED_VALUE::construct_unsigned_long(0xDEADBEEF),
        TYPED_VALUE::construct_int64(1, 0x80000000u),
        TYPED_VALUE::construct_bool(true),
        TYPED_VALUE::construct_double(2.5),
        TYPED_VALUE::construct_text("Hilltop \xC9toile"),
        TYPED_VALUE::construct_symbol(SYMBOL("Stadium Picture")),
        TYPED_VALUE::construct_colour(COLOUR(0x80102030u)),
        TYPED_VALUE::construct_rectangle(TYPED_VALUE::RECTANGLE(1, 2, 300, 400)),
        TYPED_VALUE::construct_property_list(properties),
        TYPED_VALUE::construct_typed_list(list),
        TYPED_VALUE::construct_folder(FOLDER(FOLDER::program_folder)),
    };
    QV_DATE date;
    date.set_date_and_time(1500, 16, 7, 2003, 0);
    FUZZ_RECORD::get_static_class_info();
    FUZZ_RECORD record;
    record.date = date;
    record.name = SYMBOL("Ground Keeper");
    record.properties = properties;
    record.value = TYPED_VALUE::construct_typed_list(list);

    SEEDS seeds;
    QVOS_MSG all;
    for (const TYPED_VALUE &value : values) {
        QVOS_MSG message;
        message.write_char(0);
        value.pack(message);
        seeds.push_back(wire_of(message));
        all.write_char(0);
        value.pack(all);
    }
    const std::function<void(QVOS_MSG &)> writers[] = {
        [&](QVOS_MSG &m) { m.write_char(1); properties.pack(m); },
        [&](QVOS_MSG &m) { m.write_char(2); SYMBOL("Main Screen").pack(m); },
        [&](QVOS_MSG &m) { m.write_char(3); date.QV_SHORT_DATE::pack(m); },
        [&](QVOS_MSG &m) { m.write_char(4); date.pack(m); },
        [&](QVOS_MSG &m) { m.write_char(5); write_persistent(record, m); },
    };
    for (const auto &write : writers) {
        QVOS_MSG message;
        write(message);
        seeds.push_back(wire_of(message));
        write(all);
    }
    seeds.push_back(wire_of(all));
    // The same readings in the other byte order.
    QVOS_MSG reversed;
    reversed.set_stream_byte_order(0);
    for (const auto &write : writers)
        write(reversed);
    std::string bytes = wire_of(reversed);
    bytes[0] = 0;
    seeds.push_back(bytes);
    return seeds;
}

// ---- folder_package: packages of small trees, packed by the program.

FOLDER run_folder()
{
    FOLDER folder(FOLDER::program_folder);
    for (int i = 0; i < 4; ++i)
        folder.go_to_parent();
    return folder;
}

SEEDS folder_package_seeds(const std::string &run)
{
    const fs::path trees = fs::path(run) / "trees";
    const auto put = [](const fs::path &file, const std::string &bytes) {
        fs::create_directories(file.parent_path());
        fuzz::write_file(file.string(), reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    };
    put(trees / "small" / "a.dat", "AB");
    put(trees / "small" / "s" / "b.dat", "xyz");
    put(trees / "deep" / "x" / "y" / "z" / "notes.txt", "Keep the ball on the ground.\n");
    put(trees / "deep" / "x" / "plain", std::string(3000, 'q'));
    put(trees / "deep" / "x" / "y" / "game.sav", "");
    fs::create_directories(trees / "deep" / "empty");
    fs::create_directories(trees / "none");

    SEEDS seeds;
    for (const char *tree : {"small", "deep", "none"}) {
        FOLDER source = run_folder();
        FOLDER packages = run_folder();
        if (!source.enter_subfolder("trees") || !source.enter_subfolder(tree) || !pack_folder(source, packages, "fuzz", ".sav", 1))
            continue;
        seeds.push_back(fuzz::read_file((fs::path(run) / "fuzz.sav").string()));
    }
    return seeds;
}

// ---- language_file, config_file, preferences, text_template: texts.

SEEDS language_file_seeds()
{
    return {
        "# Fuzz language\nLANGNAME: Deutsch\nGENDERS: 2\nBASESTRINGS: 2\n"
        "GENDERINFO: 1, x, \"le\", \"le \", \"du \"\n"
        "GENDERINFO: 2, x, \"la\", \"la \", \"de la \"\n"
        "KEY: Hello\nSTR-0: Hallo\nSTR-1: Servus\nSTR-2: Moin\n"
        "key:   Two  words  \nstr-0:\t Zwei  W\xF6rter  \n"
        "KEY: Warning\nSTR-0: <COMMENT short>Warnung <%string#1>\n",
        std::string("\xFF\xFE" "K\0E\0Y\0:\0 \0H\0e\0l\0l\0o\0\r\0\n\0S\0T\0R\0-\0001\0:\0 \0H\0i\0", 42),
    };
}

SEEDS config_file_seeds(const std::string &run)
{
    const fs::path file = fs::path(run) / "root" / "a" / "b" / "data" / "seed.cfg";
    SEEDS seeds;
    {
        CONFIG_FILE config(FILE_NAME("seed"));
        config.set_value("MATCH_ENGINE", "yes");
        config.set_value("LANGUAGE", "0x10");
        config.set_value("irc.example.invalid", "6667");
        seeds.push_back(fuzz::read_file(file.string()));
        config.set_value("MATCH_ENGINE", "no");
        seeds.push_back(fuzz::read_file(file.string()) + "LANGUAGE");
    }
    seeds.push_back(std::string("\xFF\xFE" "M\0A\0T\0C\0H\0_\0E\0N\0G\0I\0N\0E\0\n\0\t\0y\0e\0s\0", 36));
    seeds.push_back("\n\n  LANGUAGE\r\n\r\n  Engl\xE4nd  \r\nMATCH_ENGINE\r\tyes");
    return seeds;
}

SEEDS preferences_seeds(const std::string &run)
{
    class SEED_CONTROL : public CONTROL
    {
    public:
        SEED_CONTROL() : CONTROL("Benchwright Seeds") {}
        bool run_step() override { return false; }
    } control;
    write_preference("Settings", "Language", "English");
    write_bool_preference("Settings", "Start Server", true);
    write_int_preference("Window 1", "Left", 70000);
    write_preference("Settings", "Currency", "a=b\n[x]\\");
    const std::string written = fuzz::read_file(
        (fs::path(run) / "config" / "Quillmoor Ltd" / "Benchwright Seeds" / "preferences").string());
    return {written, written + "[Settings]\nLanguage=Deutsch\n"};
}

SEEDS text_template_seeds()
{
    const std::string separator(1, '\0');
    return {
        "{upper}<%string#1> scored {an}<%number#2-nth> goal{s} on <%date#1-long>" + separator + "Ada Brook" +
            separator + "Riverside",
        "[%string#2] paid <%cash#1-long-roundlarge> (<%fraction#1>) <%number#1 - eg 1st>" + separator +
            "<%string#1>" + separator + "\x01<record></record>\x02x\x01",
        "No placeholder here." + separator + "Peer",
    };
}

// ---- person_record: a version word, then a real person's record after its type code.

SEEDS person_record_seeds()
{
    DATABASE database;
    ACTUAL_PLAYER player;
    player.set_unique_id(61);
    player.set_club_job(1);
    player.add_transfer_offer(12);
    player.raise_relation_kind1(&player, 4);
    CONTRACT_OFFER *offer = new CONTRACT_OFFER;
    offer->set_transfer_offer_number(5);
    player.add_contract_offer(offer);
    BYTE_STREAM out;
    player.save(out, true, true);
    const std::string record(out.bytes.begin() + 1, out.bytes.end());
    return {std::string("\0\0", 2) + record, std::string("\x69\0", 2) + record, std::string("\x34\0", 2) + record};
}

// ---- people_file: a choice byte, then the people file or the language file.

SEEDS people_file_seeds(const std::string &run)
{
    const fs::path folder = fuzz::people_world_folder(run);
    DATABASE database;
    fuzz::fill_people_world(database);
    DATABASE_TABLE *nations = database.get_table(table_ids::nations);
    const auto put = [&database](int32_t table_id, int32_t index, DATABASE_RECORD *record) {
        database.get_table(table_id)->set_record(record, index, true);
    };
    for (int32_t i = 0; i < 2; ++i) {
        PERSON_DATA *data = new PERSON_DATA;
        data->set_unique_id(20 + i);
        put(table_ids::person_data, i, data);
    }
    put(table_ids::playing_data, 0, new PLAYING_DATA);
    put(table_ids::non_playing_data, 0, new NON_PLAYING_DATA);
    ACTUAL_PLAYER *player = new ACTUAL_PLAYER;
    player->set_unique_id(10);
    player->set_nationality(dynamic_cast<NATION *>(nations->get_record(0)));
    player->set_person_data(dynamic_cast<PERSON_DATA *>(database.get_table(table_ids::person_data)->get_record(0)));
    put(table_ids::persons, 0, player);
    ACTUAL_NON_PLAYER *staff = new ACTUAL_NON_PLAYER;
    staff->set_unique_id(11);
    staff->set_nationality(dynamic_cast<NATION *>(nations->get_record(1)));
    staff->set_club_team(dynamic_cast<TEAM_BASE *>(database.get_table(table_ids::teams)->get_record(0)));
    staff->set_club_job(16);
    staff->set_person_data(dynamic_cast<PERSON_DATA *>(database.get_table(table_ids::person_data)->get_record(1)));
    put(table_ids::persons, 1, staff);
    OFFICIAL *official = new OFFICIAL;
    official->set_unique_id(12);
    official->set_standing(150);
    official->set_nationality(dynamic_cast<NATION *>(nations->get_record(1)));
    put(table_ids::persons, 2, official);
    for (int32_t i = 0; i < 2; ++i) {
        PLAYING_HISTORY *history = new PLAYING_HISTORY;
        history->set_unique_id(30 + i);
        history->person_index = 2 * i;
        put(table_ids::playing_histories, i, history);
    }
    const FOLDER database_folder(FOLDER::database_folder);
    SEEDS seeds;
    if (database.save_people(database_folder)) {
        const std::string people = fuzz::read_file((folder / "people_db.dat").string());
        for (const char choice : {'\x04', '\x02', '\x00', '\x08'})
            seeds.push_back(std::string(1, choice) + people);
    }
    if (database.save_language_file(database_folder))
        seeds.push_back("\x01" + fuzz::read_file((folder / "lang_db.dat").string()));
    return seeds;
}

// ---- kept inputs

bool write_bytes(const fs::path &file, const std::string &bytes)
{
    return fuzz::write_file(file.string(), reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: bw4_fuzz_seeds <corpus folder> <regressions folder> <target> ...\n");
        return 2;
    }
    const std::string run = fuzz::prepare();
    const std::map<std::string, std::function<SEEDS()>> writers = {
        {"discovery", discovery_seeds},
        {"stream", stream_seeds},
        {"folder_package", [&] { return folder_package_seeds(run); }},
        {"language_file", language_file_seeds},
        {"config_file", [&] { return config_file_seeds(run); }},
        {"preferences", [&] { return preferences_seeds(run); }},
        {"text_template", text_template_seeds},
        {"person_record", person_record_seeds},
        {"people_file", [&] { return people_file_seeds(run); }},
    };
    int status = 0;
    for (int i = 3; i < argc; ++i) {
        const std::string target = argv[i];
        const fs::path folder = fs::path(argv[1]) / target;
        std::error_code error;
        fs::remove_all(folder, error);
        fs::create_directories(folder, error);
        const auto writer = writers.find(target);
        if (writer == writers.end()) {
            std::fprintf(stderr, "bw4_fuzz_seeds: no seeds for %s\n", target.c_str());
            status = 1;
            continue;
        }
        const SEEDS seeds = writer->second();
        for (size_t n = 0; n < seeds.size(); ++n) {
            char name[32];
            std::snprintf(name, sizeof(name), "seed-%02zu", n);
            if (!write_bytes(folder / name, seeds[n]))
                status = 1;
        }
        const fs::path kept = fs::path(argv[2]) / target;
        if (!fs::is_directory(kept, error))
            continue;
        for (const fs::directory_entry &entry : fs::directory_iterator(kept, error)) {
            if (!entry.is_regular_file(error))
                continue;
            std::string bytes = fuzz::read_file(entry.path().string());
            if (entry.path().extension() == ".hex")
                bytes = fuzz::decode_hex(bytes);
            if (!write_bytes(folder / ("kept-" + entry.path().filename().string()), bytes))
                status = 1;
        }
    }
    return status;
}
