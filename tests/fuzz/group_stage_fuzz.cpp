// Group stages and group proxies as a damaged or hostile competition file may hold them:
// the first byte gives the competition file's version (1 to 10), the second picks the
// reader (even a group stage, odd a group proxy), the rest is the stage's stream, read
// against a small world of one running competition, four teams and two group names.
//
// Beyond not crashing: what was read writes out again, what it wrote reads back in the
// newest layout to the same bytes, and a read stage answers for its groups and ranks them.
#include "fuzz_support.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_file_version.h"
#include "competitions/comp_records.h"
#include "competitions/group_stage.h"
#include "competitions/league_stage.h"
#include "competitions/virtual_group_stage.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"

#include <memory>
#include <string>

namespace {

class FUZZ_COMP : public ACTUAL_COMP
{
public:
    explicit FUZZ_COMP(int32_t id) : ACTUAL_COMP(id, comp_types::continental_finals, 0) {}
    void create_first_stages(bool start) override {}
};

std::unique_ptr<GROUP_STAGE> read(DATA_STREAM &stream, bool proxy)
{
    std::unique_ptr<GROUP_STAGE> stage(proxy ? new VIRTUAL_GROUP_STAGE : new GROUP_STAGE);
    return stage->load(stream) ? std::move(stage) : nullptr;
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
    const bool proxy = data[1] % 2 == 1;
    DATABASE database;
    database.get_table(table_ids::competitions)->add_record(new FUZZ_COMP(100));
    for (int32_t i = 0; i < 4; ++i)
        database.get_table(table_ids::teams)->add_record(new TEAM);
    for (int32_t id : {76, 77})
        database.get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Group"), id));
    fuzz::BYTES_STREAM written;
    {
        set_comp_file_version(version);
        fuzz::BYTES_STREAM input(data + 2, size - 2);
        auto first = read(input, proxy);
        set_comp_file_version(comp_file_versions::current);
        if (first)
            fuzz::check(first->save(written), "what was read writes");
    }
    if (!written.bytes.empty()) {
        fuzz::BYTES_STREAM reread(written.bytes.data(), written.bytes.size());
        auto second = read(reread, proxy);
        fuzz::check(second != nullptr, "what was written reads");
        if (second) {
            fuzz::BYTES_STREAM rewritten;
            fuzz::check(second->save(rewritten), "what was read again writes");
            fuzz::check(bytes_of(written) == bytes_of(rewritten), "a read and a write keep the bytes");
            if (!proxy) {
                second->get_state(false);
                ARRAY<TEAM *, int16_t> best;
                second->get_best_placed_teams(0, 255, 8, best);
                second->rank_extra_fate_places();
            }
        }
    }
    database.clear_tables();
    return 0;
}
