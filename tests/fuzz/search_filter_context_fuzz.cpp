// A person search's filter context as the screen's server side sends it to a client: the
// nation by table index, the search kind and the manager's club, read against the small
// world of three nations and three clubs.
//
// Beyond not crashing: a context that is read names only records of the world, and writes
// bytes that read back to the same bytes.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "game_panels/dialogs/search_filters_dialog.h"

#include <vector>

namespace {

std::vector<uint8_t> written(const SEARCH_FILTER_CONTEXT &context)
{
    fuzz::BYTES_STREAM out;
    fuzz::check(context.write(out), "the context writes");
    return out.bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    DATABASE database;
    fuzz::build_small_world(database, false);

    SEARCH_FILTER_CONTEXT context;
    fuzz::BYTES_STREAM in(data, size);
    if (!context.read(in))
        return 0;
    fuzz::check(in.tell() <= int32_t(size), "the read stays within the message");
    const DATABASE_TABLE *nations = database.get_table(table_ids::nations);
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    fuzz::check(!context.nation || nations->get_record(context.nation->get_index()) == context.nation,
                "a nation named is the world's");
    fuzz::check(!context.club || clubs->get_record(context.club->get_index()) == context.club,
                "a club named is the world's");
    const std::vector<uint8_t> first = written(context);
    SEARCH_FILTER_CONTEXT again;
    fuzz::BYTES_STREAM second_in(first.data(), first.size());
    fuzz::check(again.read(second_in), "what was written reads");
    fuzz::check(written(again) == first, "a read and a write keep the bytes");
    return 0;
}
