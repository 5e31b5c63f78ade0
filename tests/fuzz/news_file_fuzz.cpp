// The news process's file "news" as a damaged or hostile saved game may hold it, read for
// the two human managers of the small world. The input is the file's 16-bit version, then
// the file after its header.
//
// Beyond not crashing: no inbox holds more than 50 items, no question waits for an item
// that was not read, and the news version is the current one again afterwards. What loads
// saves, and that loads again and saves the same bytes.
#include "fuzz_support.h"
#include "news_file_world.h"

#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "news/news.h"

#include <string>

namespace {

std::string read_saved(const FOLDER &folder)
{
    return fuzz::read_file(folder.build_path(FILE_NAME("news"), FILE_TYPE(".dat")).get_text());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    static HUMAN_NON_PLAYERS registry;
    static NEWS news;
    static const bool built = [] {
        fuzz::build_news_world(database, registry);
        return true;
    }();
    (void)built;
    if (size < 2)
        return 0;
    const int16_t version = static_cast<int16_t>(data[0] | data[1] << 8);
    const FOLDER folder(FOLDER::temporary_folder);
    {
        FILE_STREAM file;
        fuzz::check(
            file.open(folder, FILE_NAME("news"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, version, 0),
            "the file opens");
        fuzz::check(size == 2 || file.write_bytes(data + 2, static_cast<int32_t>(size - 2)),
                    "the file writes");
        fuzz::check(file.close(), "the file closes");
    }

    fuzz::empty_inboxes(registry);
    const bool loaded = news.load(folder);
    fuzz::check(news_stream_version == current_news_stream_version,
                "the news version is the current one again");
    int32_t items = 0;
    for (int32_t h = 0; h < registry.get_count(); ++h) {
        const int32_t count = registry.get_human(h)->get_news_count();
        fuzz::check(count >= 0 && count <= HUMAN_NON_PLAYER::inbox_size, "an inbox holds at most 50 items");
        items += count;
    }
    fuzz::check(news.get_unresponded_count() <= items, "every waiting question is an item read");
    if (!loaded)
        return 0;

    fuzz::check(news.save(folder), "a loaded file saves");
    const std::string first = read_saved(folder);
    fuzz::empty_inboxes(registry);
    fuzz::check(news.load(folder), "a saved file loads");
    fuzz::check(news.save(folder), "it saves again");
    fuzz::check(read_saved(folder) == first, "the second saving is the first");
    return 0;
}
