// Cup settings as a damaged or hostile competition file may hold them: the first byte
// gives the competition file's version (1 to 10), the rest is the settings' stream, read
// against a small world of two running competitions and the stage names of a cup.
//
// Beyond not crashing: what was read writes out again, and what it wrote reads back in the
// newest layout to the same bytes.
#include "fuzz_support.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_file_version.h"
#include "competitions/comp_records.h"
#include "competitions/cup_settings.h"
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
    for (int32_t id : {3, 4, 12})
        database.get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Round"), id));
}

std::string bytes_of(const fuzz::BYTES_STREAM &stream)
{
    return std::string(stream.bytes.begin(), stream.bytes.end());
}

std::unique_ptr<CUP_SETTINGS> read(DATA_STREAM &stream)
{
    auto settings = std::make_unique<CUP_SETTINGS>();
    return settings->load(stream) ? std::move(settings) : nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    if (size < 1)
        return 0;
    const int32_t version = data[0] % comp_file_versions::current + 1;
    DATABASE database;
    fill_world(database);
    fuzz::BYTES_STREAM written;
    {
        set_comp_file_version(version);
        fuzz::BYTES_STREAM input(data + 1, size - 1);
        auto first = read(input);
        set_comp_file_version(comp_file_versions::current);
        if (first)
            fuzz::check(first->save(written), "what was read writes");
    }
    if (!written.bytes.empty()) {
        fuzz::BYTES_STREAM reread(written.bytes.data(), written.bytes.size());
        auto second = read(reread);
        fuzz::check(second != nullptr, "what was written reads");
        fuzz::BYTES_STREAM rewritten;
        if (second) {
            fuzz::check(second->save(rewritten), "what was read again writes");
            fuzz::check(bytes_of(written) == bytes_of(rewritten), "a read and a write keep the bytes");
        }
    }
    database.clear_tables();
    return 0;
}
