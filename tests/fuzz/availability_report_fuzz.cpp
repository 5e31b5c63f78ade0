// A squad availability report as fixture records and screen replies carry it, read
// against a small world of three players, a nation and an injury.
//
// Beyond not crashing: a report that is read writes bytes that read back to the same bytes.
#include "fuzz_support.h"

#include "database/clubs/nation.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/injury.h"
#include "managers/tactics/squad_availability_report.h"

#include <vector>

namespace {

std::vector<uint8_t> written(const SQUAD_AVAILABILITY_REPORT &report)
{
    fuzz::BYTES_STREAM out;
    fuzz::check(report.write(out), "the report writes");
    return out.bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    DATABASE database;
    for (int32_t i = 0; i < 3; ++i)
        database.get_table(table_ids::persons)->add_record(new ACTUAL_PLAYER);
    database.get_table(table_ids::nations)->add_record(new NATION);
    database.get_table(table_ids::injuries)->add_record(new INJURY);

    SQUAD_AVAILABILITY_REPORT report;
    fuzz::BYTES_STREAM in(data, size);
    if (!report.read(in))
        return 0;
    fuzz::check(in.tell() <= int32_t(size), "the read stays within the stream");
    const std::vector<uint8_t> first = written(report);
    SQUAD_AVAILABILITY_REPORT again;
    fuzz::BYTES_STREAM second_in(first.data(), first.size());
    fuzz::check(again.read(second_in), "what was written reads");
    fuzz::check(written(again) == first, "a read and a write keep the bytes");
    return 0;
}
