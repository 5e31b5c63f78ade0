// League table rows, their statistics records and whole league stages as a damaged or
// hostile saved game or host may hold them. The first byte picks the reader (a record, a
// row, a stage's stream form, a stage's client form, a league proxy's stream form), the second is the table's team
// count a row is read for (signed, as the stage stores it). Read against a small world
// of three teams.
//
// Beyond not crashing: what was read writes out again, and reads back to the same bytes.
#include "fuzz_support.h"

#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/virtual_league_stage.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"

#include <memory>
#include <string>

namespace {

std::string bytes_of(const fuzz::BYTES_STREAM &stream)
{
    return std::string(stream.bytes.begin(), stream.bytes.end());
}

template <class READ, class WRITE> void check_round_trip(const uint8_t *data, size_t size, READ read, WRITE write)
{
    fuzz::BYTES_STREAM input(data, size);
    auto first = read(input);
    if (!first)
        return;
    fuzz::BYTES_STREAM written;
    fuzz::check(write(*first, written), "what was read writes");
    fuzz::BYTES_STREAM reread(written.bytes.data(), written.bytes.size());
    auto second = read(reread);
    fuzz::check(second != nullptr, "what was written reads");
    if (!second)
        return;
    fuzz::BYTES_STREAM rewritten;
    fuzz::check(write(*second, rewritten), "what was read again writes");
    fuzz::check(bytes_of(written) == bytes_of(rewritten), "a read and a write keep the bytes");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    if (size < 2)
        return 0;
    const uint8_t choice = data[0] % 5;
    const int8_t team_count = static_cast<int8_t>(data[1]);
    data += 2;
    size -= 2;
    DATABASE database;
    for (int32_t i = 0; i < 3; ++i)
        database.get_table(table_ids::teams)->add_record(new TEAM);
    if (choice == 0) {
        check_round_trip(
            data, size,
            [](DATA_STREAM &stream) {
                auto record = std::make_unique<LEAGUE_TEAM_RECORD>();
                return record->load(stream) ? std::move(record) : nullptr;
            },
            [](const LEAGUE_TEAM_RECORD &record, DATA_STREAM &stream) { return record.save(stream); });
    } else if (choice == 1) {
        check_round_trip(
            data, size,
            [team_count](DATA_STREAM &stream) {
                auto row = std::make_unique<LEAGUE_TEAM>();
                return row->load(stream, team_count) ? std::move(row) : nullptr;
            },
            [](const LEAGUE_TEAM &row, DATA_STREAM &stream) { return row.save(stream); });
    } else if (choice == 4) {
        check_round_trip(
            data, size,
            [](DATA_STREAM &stream) {
                auto proxy = std::make_unique<VIRTUAL_LEAGUE_STAGE>();
                if (!proxy->load(stream))
                    return std::unique_ptr<VIRTUAL_LEAGUE_STAGE>();
                // A link that leads nowhere answers as a stage without teams.
                fuzz::check(proxy->get_state(false) == 0 && proxy->get_team_count() == 0,
                            "a proxy without its stage has not started");
                return proxy;
            },
            [](const VIRTUAL_LEAGUE_STAGE &proxy, DATA_STREAM &stream) { return proxy.save(stream); });
    } else {
        const bool client = choice == 3;
        check_round_trip(
            data, size,
            [client](DATA_STREAM &stream) {
                ARRAY<TEAM *, int16_t> none;
                auto stage = std::make_unique<LEAGUE_STAGE>(0, none, nullptr);
                const bool read = client ? stage->read_client_form(stream) : stage->load(stream);
                return read ? std::move(stage) : nullptr;
            },
            [client](const LEAGUE_STAGE &stage, DATA_STREAM &stream) {
                return client ? stage.write_client_form(stream) : stage.save(stream);
            });
    }
    database.clear_tables();
    return 0;
}
