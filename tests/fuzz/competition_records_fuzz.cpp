// The competitions' records as a damaged or hostile file may hold them. The first byte
// picks the reader: a competition record, a season's history record, a stage name (each
// after its type code, the second byte saying whether the host's full layout is read and
// the next two giving the database version), a history record's packed form, a stage's
// part of the competition file, a competition's statistics, a host choice, or the names of
// a competition or a stage name as a network client receives them, each read against a
// small world of two running competitions, three teams, two nations and a stage name.
//
// Beyond not crashing: a record load that fails files nothing; what a reader took in it
// writes out again, and what it wrote reads back to the same bytes.
#include "fuzz_support.h"

#include "competitions/actual_comp.h"
#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "competitions/comp_stats.h"
#include "competitions/host_comp_choice.h"
#include "competitions/stage.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_file_format.h"
#include "database/database_table.h"

#include <memory>
#include <string>

namespace {

class FUZZ_COMP : public ACTUAL_COMP
{
public:
    explicit FUZZ_COMP(int32_t id) : ACTUAL_COMP(id, comp_types::top_league, 0) {}
    void create_first_stages(bool start) override {}
};

class FUZZ_STAGE : public STAGE
{
public:
    FUZZ_STAGE() : STAGE(0, nullptr) {}
    void process_match(FIXTURE &fixture, uint8_t &first, uint8_t &second) override {}
    uint8_t get_state(bool flag) override { return 0; }
    STAGE_NAME *get_stage_name() const override { return nullptr; }
    STAGE_SETTINGS *get_settings() const override { return nullptr; }
    uint8_t get_stage_type() const override { return stage_types::league; }
    void setup() override {}
    void start() override {}
    void daily_step() override {}
    void end_of_day_step() override {}
};

void fill_world(DATABASE &database)
{
    for (int32_t id : {100, 200})
        database.get_table(table_ids::competitions)->add_record(new FUZZ_COMP(id));
    for (int32_t i = 0; i < 3; ++i)
        database.get_table(table_ids::teams)->add_record(new TEAM);
    for (int32_t id : {7, 3}) {
        NATION *nation = new NATION;
        nation->set_unique_id(id);
        database.get_table(table_ids::nations)->add_record(nation);
    }
    database.get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Final"), 1));
}

std::string bytes_of(const fuzz::BYTES_STREAM &stream)
{
    return std::string(stream.bytes.begin(), stream.bytes.end());
}

// A record after its type code: loads, saves, and loads again in the newest layout.
void check_record(const uint8_t *data, size_t size, int32_t table_id, DATABASE_RECORD *(*make)())
{
    if (size < 3)
        return;
    const bool host = (data[0] & 1) != 0;
    const int16_t version = static_cast<int16_t>(data[1] | (data[2] << 8));
    if (version < 1 || version > database_versions::current)
        return;
    DATABASE database;
    database.set_version(version);
    fuzz::BYTES_STREAM input(data + 3, size - 3);
    std::unique_ptr<DATABASE_RECORD> record(make());
    if (!record->load(input, true, database, table_id, 0, host)) {
        fuzz::check(database.get_table(table_id)->get_count() == 0, "a failed load files nothing");
        return;
    }
    DATABASE_RECORD *loaded = record.release();
    fuzz::check(loaded->resolve(true, database, host), "a loaded record resolves");
    fuzz::BYTES_STREAM first;
    fuzz::check(loaded->save(first, false, host), "a loaded record saves");

    DATABASE again;
    again.set_version(database_versions::current);
    fuzz::BYTES_STREAM reread_input(first.bytes.data(), first.bytes.size());
    std::unique_ptr<DATABASE_RECORD> reread(make());
    fuzz::check(reread->load(reread_input, true, again, table_id, 0, host), "a saved record loads");
    fuzz::BYTES_STREAM second;
    fuzz::check(reread.release()->save(second, false, host), "a reloaded record saves");
    fuzz::check(bytes_of(first) == bytes_of(second), "a saved record saves the same bytes");
}

// A stream client of the world: read, write, read the written bytes, write the same.
template <class T> void check_client(const uint8_t *data, size_t size, T &first, T &second)
{
    fuzz::BYTES_STREAM input(data, size);
    if (!first.unpack(input))
        return;
    fuzz::BYTES_STREAM written;
    fuzz::check(first.pack(written), "what was read writes");
    fuzz::BYTES_STREAM reread(written.bytes.data(), written.bytes.size());
    fuzz::check(second.unpack(reread), "what was written reads");
    fuzz::BYTES_STREAM rewritten;
    fuzz::check(second.pack(rewritten), "what was read again writes");
    fuzz::check(bytes_of(written) == bytes_of(rewritten), "a read and a write keep the bytes");
}

// The stage part through the stage's own load and save.
struct STAGE_CLIENT : DATA_STREAM_CLIENT
{
    FUZZ_STAGE stage;
    bool pack(DATA_STREAM &stream) const override { return stage.save(stream); }
    bool unpack(DATA_STREAM &stream) override { return stage.load(stream); }
};

template <class T> DATABASE_RECORD *make()
{
    return new T;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    if (size < 1)
        return 0;
    const uint8_t choice = data[0] % 9;
    ++data;
    --size;
    switch (choice) {
    case 0:
        check_record(data, size, table_ids::competitions, make<COMP>);
        return 0;
    case 1:
        check_record(data, size, table_ids::competition_histories, make<COMP_HISTORY>);
        return 0;
    case 2:
        check_record(data, size, table_ids::stage_names, make<STAGE_NAME>);
        return 0;
    default:
        break;
    }
    DATABASE database;
    fill_world(database);
    if (choice == 3) {
        COMP_HISTORY first, second;
        check_client(data, size, first, second);
    } else if (choice == 4) {
        STAGE_CLIENT first, second;
        check_client(data, size, first, second);
    } else if (choice == 5) {
        FUZZ_COMP *comp = dynamic_cast<FUZZ_COMP *>(database.get_table(table_ids::competitions)->get_record(0));
        COMP_STATS first(comp), second(comp);
        check_client(data, size, first, second);
        // Every team read is linked to the entry it was read into.
        for (int32_t i = 0; i < second.get_count(); ++i)
            if (TEAM *team = second.get_entry(i)->team)
                fuzz::check(team->find_comp_stats(comp) != nullptr, "a team read finds its entry");
        first.clear();
        second.clear();
    } else if (choice == 6) {
        HOST_COMP_CHOICE first, second;
        check_client(data, size, first, second);
    } else if (choice == 7) {
        fuzz::BYTES_STREAM input(data, size);
        COMP reader;
        reader.read_names_by_value(input, database);
    } else {
        fuzz::BYTES_STREAM input(data, size);
        STAGE_NAME reader;
        reader.read_names_by_value(input, database);
    }
    return 0;
}
