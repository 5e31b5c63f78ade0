// League settings and fate actions as a damaged or hostile competition file may hold them.
// The first byte picks the reader: the settings' full form, their short (client) form, or
// one fate action after its type code; the second byte gives the competition file's
// version (1 to 10). Each is read against a small world of two running competitions, a
// team and a stage name.
//
// Beyond not crashing: what a reader took in writes out again, and what it wrote reads
// back in the newest layout to the same bytes.
#include "fuzz_support.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_file_version.h"
#include "competitions/comp_records.h"
#include "competitions/league_settings.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/team.h"
#include "database/database.h"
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

void fill_world(DATABASE &database)
{
    for (int32_t id : {100, 200})
        database.get_table(table_ids::competitions)->add_record(new FUZZ_COMP(id));
    database.get_table(table_ids::teams)->add_record(new TEAM);
    database.get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Final"), 1));
}

std::string bytes_of(const fuzz::BYTES_STREAM &stream)
{
    return std::string(stream.bytes.begin(), stream.bytes.end());
}

struct VERSION_FOR_READ
{
    explicit VERSION_FOR_READ(int32_t version) { set_comp_file_version(version); }
    ~VERSION_FOR_READ() { set_comp_file_version(comp_file_versions::current); }
};

// Read at the file's version, write, read the written bytes in the newest layout, write
// the same bytes again.
template <class READ, class WRITE>
void check_round_trip(const uint8_t *data, size_t size, int32_t version, READ read, WRITE write)
{
    fuzz::BYTES_STREAM written;
    {
        VERSION_FOR_READ reading(version);
        fuzz::BYTES_STREAM input(data, size);
        auto first = read(input);
        if (!first)
            return;
        fuzz::check(write(*first, written), "what was read writes");
    }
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
    const uint8_t choice = data[0] % 3;
    const int32_t version = data[1] % comp_file_versions::current + 1;
    data += 2;
    size -= 2;
    DATABASE database;
    fill_world(database);
    if (choice == 0) {
        check_round_trip(
            data, size, version,
            [](DATA_STREAM &stream) {
                auto settings = std::make_unique<LEAGUE_SETTINGS>();
                return settings->load(stream) ? std::move(settings) : nullptr;
            },
            [](const LEAGUE_SETTINGS &settings, DATA_STREAM &stream) { return settings.save(stream); });
    } else if (choice == 1) {
        check_round_trip(
            data, size, version,
            [](DATA_STREAM &stream) {
                auto settings = std::make_unique<LEAGUE_SETTINGS>();
                return settings->read_short_form(stream) ? std::move(settings) : nullptr;
            },
            [](const LEAGUE_SETTINGS &settings, DATA_STREAM &stream) {
                return settings.write_short_form(stream);
            });
    } else {
        // The type code, then the action's own form.
        check_round_trip(
            data, size, version,
            [](DATA_STREAM &stream) {
                uint8_t type = 0;
                if (!stream.read_char(type))
                    return std::unique_ptr<STAGE_FATE_ACTION>();
                std::unique_ptr<STAGE_FATE_ACTION> action(create_fate_action(type));
                return action && action->unpack(stream) ? std::move(action) : nullptr;
            },
            [](const STAGE_FATE_ACTION &action, DATA_STREAM &stream) {
                return stream.write_char(action.get_type()) && action.pack(stream);
            });
    }
    database.clear_tables();
    return 0;
}
