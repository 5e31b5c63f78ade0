// The human managers of a client state as a peer sends them: manager records one after
// another, read until one fails, into a small world with a human manager of a club and a
// nation.
//
// Beyond not crashing: no record holds more other teams than its limit, and every record
// read whole names a person.
#include "client_records_world.h"
#include "fuzz_support.h"

#include "foundation/message.h"
#include "managers/client_records/client_human.h"

#include <memory>
#include <vector>

namespace {

// More records than any game has human managers.
constexpr int32_t most_records = 64;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    if (size > 16384)
        return 0;
    fuzz::build_client_records_world(database);
    QVOS_MSG in;
    if (size > 0)
        in.write_bytes(data, static_cast<int32_t>(size));
    in.seek(0);
    std::vector<std::unique_ptr<CLIENT_HUMAN>> humans;
    for (int32_t i = 0; i < most_records; ++i) {
        auto record = std::make_unique<CLIENT_HUMAN>();
        const bool read = record->unpack(in);
        fuzz::check(record->get_other_team_count() <= CLIENT_HUMAN::max_other_teams, "no more other teams than the limit");
        if (!read)
            break;
        fuzz::check(record->person >= 0, "a record read whole names a person");
        // A newer record takes the older one's news and menu over.
        if (!humans.empty())
            record->adopt(*humans.back());
        humans.push_back(std::move(record));
    }
    return 0;
}
