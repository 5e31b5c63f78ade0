// A news filter as a saved game stores it for a human manager: its class code and
// category, then its name, texts, flag and rules, read back through the class records.
//
// Beyond not crashing: the read never passes the end of the input; what is read is a news
// filter with mode 0 (every stored filter is one, whatever kind wrote it); and what it
// writes reads back whole and writes the same bytes again.
#include "fuzz_support.h"

#include "foundation/class_info.h"
#include "game/widget_classes.h"
#include "news/news_filter.h"

#include <memory>
#include <vector>

namespace {

std::vector<uint8_t> written(const PERSISTENT &object)
{
    fuzz::BYTES_STREAM out;
    fuzz::check(write_persistent(object, out), "a filter read is written");
    return out.bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool registered = [] {
        fuzz::prepare();
        register_filter_classes();
        return true;
    }();
    (void)registered;

    fuzz::BYTES_STREAM in(data, size);
    const std::unique_ptr<PERSISTENT> read(read_persistent(in));
    fuzz::check(in.tell() <= static_cast<int32_t>(size), "the read stays within the input");
    if (!read)
        return 0;
    const auto *filter = dynamic_cast<const NEWS_FILTER *>(read.get());
    fuzz::check(filter != nullptr, "a stored filter is a news filter");
    fuzz::check(filter->get_mode() == 0, "a stored filter takes any one rule");

    const std::vector<uint8_t> first = written(*filter);
    fuzz::BYTES_STREAM again(first.data(), first.size());
    const std::unique_ptr<PERSISTENT> reread(read_persistent(again));
    fuzz::check(reread != nullptr, "what a filter writes reads back");
    fuzz::check(again.at_end(), "it reads back whole");
    fuzz::check(written(*reread) == first, "and writes the same bytes again");
    return 0;
}
