// Cup stages and cup proxies as a damaged or hostile competition file may hold them: the
// first byte gives the competition file's version (1 to 10), the second picks the reader
// (even a cup stage, odd a cup proxy), the rest is the stage's stream, read against a
// small world of one running competition, three teams and the stage names of a cup.
//
// Beyond not crashing: what was read writes out again, what it wrote reads back in the
// newest layout to the same bytes, and a read stage can be drawn.
#include "fuzz_support.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_file_version.h"
#include "competitions/comp_records.h"
#include "competitions/cup_stage.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"

#include <memory>
#include <string>

namespace {

class FUZZ_COMP : public ACTUAL_COMP
{
public:
    explicit FUZZ_COMP(int32_t id) : ACTUAL_COMP(id, comp_types::national_cup, 0) {}
    void create_first_stages(bool start) override {}
};

std::unique_ptr<STAGE> read(DATA_STREAM &stream, uint8_t kind)
{
    std::unique_ptr<STAGE> stage(create_cup_stage_for_load(kind));
    return stage && stage->load(stream) ? std::move(stage) : nullptr;
}

std::string bytes_of(const fuzz::BYTES_STREAM &stream)
{
    return std::string(stream.bytes.begin(), stream.bytes.end());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    if (size < 2)
        return 0;
    const int32_t version = data[0] % comp_file_versions::current + 1;
    const uint8_t kind = data[1] % 2 == 0 ? stage_types::cup : stage_types::proxy_cup;
    DATABASE database;
    database.get_table(table_ids::competitions)->add_record(new FUZZ_COMP(100));
    for (int32_t i = 0; i < 3; ++i)
        database.get_table(table_ids::teams)->add_record(new TEAM);
    for (int32_t id : {3, 4, 12})
        database.get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Round"), id));
    fuzz::BYTES_STREAM written;
    {
        set_comp_file_version(version);
        fuzz::BYTES_STREAM input(data + 2, size - 2);
        auto first = read(input, kind);
        set_comp_file_version(comp_file_versions::current);
        if (first)
            fuzz::check(first->save(written), "what was read writes");
    }
    if (!written.bytes.empty()) {
        fuzz::BYTES_STREAM reread(written.bytes.data(), written.bytes.size());
        auto second = read(reread, kind);
        fuzz::check(second != nullptr, "what was written reads");
        if (second) {
            fuzz::BYTES_STREAM rewritten;
            fuzz::check(second->save(rewritten), "what was read again writes");
            fuzz::check(bytes_of(written) == bytes_of(rewritten), "a read and a write keep the bytes");
            // The tree read from the file must hold for a draw of every round.
            if (auto *cup = dynamic_cast<CUP_STAGE *>(second.get()); cup && !cup->is_virtual())
                for (int32_t r = 0; r < cup->get_round_count(false) && cup->has_ties(); ++r) {
                    cup->draw_round(r);
                    cup->prepare_round_fixtures(r);
                }
        }
    }
    database.clear_tables();
    return 0;
}
