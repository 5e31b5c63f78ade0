// The match events configuration from outside (a database folder handed to the game): the
// first byte chooses the language it is read in (odd French, even English), the rest is
// the file.
//
// Beyond not crashing: the load succeeds; every text's weight lies between 1 and 32,767
// and each type's total is the sum of its texts' weights; a watched match draws a text
// inside its type's list for every type; a second load in the same language reads
// nothing.
#include "fuzz_support.h"

#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "match/event_type.h"
#include "match/match.h"
#include "match/match_event_handler.h"

#include <filesystem>
#include <string>

namespace {

uint64_t table_sum()
{
    uint64_t sum = 0;
    for (int32_t id = 8000; id <= 8714; ++id)
        if (const EVENT_TYPE *type = MATCH_EVENT_HANDLER::get_event_type(id))
            sum = sum * 31 + static_cast<uint32_t>(type->total_weight) + static_cast<uint32_t>(type->texts.get_count());
    return sum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static const std::filesystem::path folder = std::filesystem::path(run) / "root" / "a" / "b" / "data" / "match events";
    static DATABASE *database = [] {
        std::filesystem::create_directories(folder);
        auto *made = new DATABASE;
        for (const int32_t id : {8, 10}) {
            auto *language = new LANGUAGE;
            language->set_unique_id(id);
            made->get_table(table_ids::languages)->add_record(language);
        }
        return made;
    }();
    if (size < 1)
        return 0;
    database->set_current_language(
        static_cast<LANGUAGE *>(database->get_table(table_ids::languages)->get_record(data[0] % 2 ? 1 : 0)));
    fuzz::check(fuzz::write_file((folder / "events.cfg").string(), data + 1, size - 1), "the file is written");

    MATCH_EVENT_HANDLER::reset_event_table();
    fuzz::check(MATCH_EVENT_HANDLER::load_events(), "a file that opens loads");
    for (int32_t id = 8000; id <= 8714; ++id) {
        const EVENT_TYPE *type = MATCH_EVENT_HANDLER::get_event_type(id);
        fuzz::check(type != nullptr, "every event id has its type");
        int64_t sum = 0;
        for (int16_t i = 0; i < type->texts.get_count(); ++i) {
            const int16_t weight = type->texts.get(i)->weight;
            fuzz::check(weight >= 1, "every text can be drawn");
            sum += weight;
        }
        fuzz::check(sum == type->total_weight, "a type's total is its texts' weights");
    }

    MATCH match;
    match.state_flags = match_states::timed_play;
    MATCH_EVENT_HANDLER &handler = *match.get_event_handler();
    handler.setup(&match);
    for (int32_t id = 8000; id <= 8714; ++id) {
        if (!handler.raise_event(id, static_cast<uint8_t>(id % 2), 0, 255, 1, 0, 0))
            continue;
        // An event may be logged under another id, as the configuration merges it with
        // the one before: its text is one of the type it is logged as.
        const MATCH_EVENT &entry = handler.get_log()[handler.get_count() - 1];
        const int16_t texts = MATCH_EVENT_HANDLER::get_event_type(entry.event_id)->texts.get_count();
        fuzz::check(entry.text_index == 0 || entry.text_index < texts, "the text drawn is one of its type");
    }
    fuzz::check(handler.get_count() == 715, "every event is logged once");

    const uint64_t before = table_sum();
    fuzz::write_file((folder / "events.cfg").string(), nullptr, 0);
    fuzz::check(MATCH_EVENT_HANDLER::load_events(), "the same language loads at once");
    fuzz::check(table_sum() == before, "the same language is not read again");
    return 0;
}
