// A person search's criteria as the list files ".slf" and filter files ".sff" hold them,
// read against a small world of three nations and two regions.
//
// Beyond not crashing: a refused file leaves the criteria as they were; criteria that are
// read name only records of the world, and write bytes that read back to the same bytes.
#include "fuzz_support.h"

#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person_search_criteria.h"

#include <vector>

namespace {

std::vector<uint8_t> written(const PERSON_SEARCH_CRITERIA &criteria)
{
    fuzz::BYTES_STREAM out;
    fuzz::check(criteria.write(out), "the criteria write");
    return out.bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    DATABASE database;
    for (int32_t i = 0; i < 3; ++i)
        database.get_table(table_ids::nations)->add_record(new NATION);
    for (int32_t i = 0; i < 2; ++i)
        database.get_table(table_ids::regions)->add_record(new REGION);

    PERSON_SEARCH_CRITERIA criteria;
    criteria.text = "kept";
    const std::vector<uint8_t> before = written(criteria);
    fuzz::BYTES_STREAM in(data, size);
    if (!criteria.read(in)) {
        fuzz::check(written(criteria) == before, "a refused file leaves the criteria");
        return 0;
    }
    fuzz::check(in.tell() <= int32_t(size), "the read stays within the file");
    const DATABASE_TABLE *nations = database.get_table(table_ids::nations);
    for (const NATION *nation : {criteria.nationality_nation, criteria.workplace_nation})
        fuzz::check(!nation || nations->get_record(nation->get_index()) == nation, "a nation named is the world's");
    const std::vector<uint8_t> first = written(criteria);
    PERSON_SEARCH_CRITERIA again;
    fuzz::BYTES_STREAM second_in(first.data(), first.size());
    fuzz::check(again.read(second_in), "what was written reads");
    fuzz::check(written(again) == first, "a read and a write keep the bytes");
    return 0;
}
