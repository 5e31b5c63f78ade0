// A list filter as a screen's request carries it: its texts, flag and rules, read into a
// nation filter, a squad filter and a simple news filter in turn, over a small world of
// three nations and two continents.
//
// Beyond not crashing: the read never passes the end of the input; a nation or continent
// rule read keeps its lists parallel, each selection entry -1 or its candidate, and no
// longer than its table; the filter read tests every nation and continent; and what it
// writes reads back whole and writes the same bytes again.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/database.h"
#include "database/database_table.h"
#include "game_panels/filters/nation_filter.h"
#include "game_panels/filters/simple_news_filter.h"
#include "game_panels/filters/squad_filter.h"

#include <vector>

namespace {

std::vector<uint8_t> packed(const FILTER &filter)
{
    fuzz::BYTES_STREAM out;
    fuzz::check(filter.pack(out), "a filter read is written");
    return out.bytes;
}

void check_rules(const FILTER &filter, const DATABASE &database)
{
    for (int32_t r = 0; r < filter.get_rule_count(); ++r) {
        const auto *rule = dynamic_cast<const NATION_FILTER_BASE_RULE *>(filter.get_rule(r));
        if (!rule)
            continue;
        const NATION_INDEX_LIST &candidates = rule->get_candidates();
        const NATION_INDEX_LIST &selection = rule->get_selection();
        fuzz::check(candidates.get_count() == selection.get_count(), "the lists stay parallel");
        fuzz::check(candidates.get_count() <= database.get_table(rule->get_table_id())->get_count(),
                    "no more candidates than the table holds");
        for (int32_t i = 0; i < selection.get_count(); ++i)
            fuzz::check(selection.get(i) == -1 || selection.get(i) == candidates.get(i),
                        "a selection entry is -1 or its candidate");
    }
}

void read_into(FILTER &filter, const uint8_t *data, size_t size, const DATABASE &database)
{
    fuzz::BYTES_STREAM in(data, size);
    const bool read = filter.unpack(in);
    fuzz::check(in.tell() <= static_cast<int32_t>(size), "the read stays within the input");
    check_rules(filter, database);
    if (!read)
        return;
    const FILTER_CONTEXT context;
    const DATABASE_TABLE *nations = database.get_table(table_ids::nations);
    for (int32_t i = -1; i < nations->get_count(); ++i)
        filter.matches(NATION_FILTER_ITEM(i < 0 ? nullptr : dynamic_cast<const NATION *>(nations->get_record(i))), context);
    const DATABASE_TABLE *continents = database.get_table(table_ids::continents);
    for (int32_t i = 0; i < continents->get_count(); ++i)
        filter.matches(CONTINENT_FILTER_ITEM(dynamic_cast<const CONTINENT *>(continents->get_record(i))), context);

    const std::vector<uint8_t> first = packed(filter);
    fuzz::BYTES_STREAM again(first.data(), first.size());
    fuzz::check(filter.unpack(again), "what a filter writes reads back");
    fuzz::check(again.at_end(), "it reads back whole");
    fuzz::check(packed(filter) == first, "and writes the same bytes again");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string folder = fuzz::prepare();
    static DATABASE database;
    static const bool built = [] {
        fuzz::build_small_world(database, false);
        return true;
    }();
    (void)built;

    NATION_FILTER nations;
    read_into(nations, data, size, database);
    SQUAD_FILTER squads;
    read_into(squads, data, size, database);
    SIMPLE_NEWS_FILTER news;
    read_into(news, data, size, database);
    return 0;
}
