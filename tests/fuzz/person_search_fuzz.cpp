// A human manager's person search as "humans" and messages carry it, with its club match
// reports, its report on the next opponents and its results, read against a small world
// of two players, a nation and a club.
//
// Beyond not crashing: a search that is read writes bytes that read back to the same bytes.
#include "fuzz_support.h"

#include "database/clubs/nation.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/person_search.h"

#include <vector>

namespace {

std::vector<uint8_t> written(const PERSON_SEARCH &search)
{
    fuzz::BYTES_STREAM out;
    fuzz::check(search.pack(out), "the search writes");
    return out.bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    DATABASE database;
    for (int32_t i = 0; i < 2; ++i)
        database.get_table(table_ids::persons)->add_record(new ACTUAL_PLAYER);
    database.get_table(table_ids::nations)->add_record(new NATION);
    database.get_table(table_ids::clubs)->add_record(new CLUB);

    PERSON_SEARCH search(PERSON_SEARCH::draft, nullptr);
    fuzz::BYTES_STREAM in(data, size);
    if (!search.unpack(in))
        return 0;
    fuzz::check(in.tell() <= int32_t(size), "the read stays within the stream");
    const std::vector<uint8_t> first = written(search);
    PERSON_SEARCH again(PERSON_SEARCH::draft, nullptr);
    fuzz::BYTES_STREAM second_in(first.data(), first.size());
    fuzz::check(again.unpack(second_in), "what was written reads");
    fuzz::check(written(again) == first, "a read and a write keep the bytes");
    return 0;
}
