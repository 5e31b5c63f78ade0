// A news item as saved news and the news messages carry it: its 16-bit type id, then the
// item, rebuilt through the registry of kinds and read back.
//
// Beyond not crashing: the read never passes the end of the input; an id that no kind has
// makes nothing; what reads whole writes back the bytes it was read from, and those read
// back into a fresh item of the same id. Besides the kinds built, the id 17 (which no kind
// has) stands for a kind with data of its own, so that the whole path is walked.
#include "fuzz_support.h"

#include "news/news_item.h"
#include "news/news_kinds.h"

#include <memory>
#include <vector>

namespace {

class FUZZ_KIND : public NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 17;

    uint16_t type_id() const override { return kind; }
    uint8_t category() const override { return category_messages; }
    bool write_kind_data(DATA_STREAM &stream) const override
    {
        return stream.write_char(level) && stream.write_long(amount);
    }
    bool read_kind_data(DATA_STREAM &stream) override
    {
        return stream.read_char(level) && stream.read_long(amount);
    }

    uint8_t level = 0;
    int32_t amount = 0;
};

NEWS_ITEM *make_fuzz_kind(uint16_t type_id)
{
    return type_id == FUZZ_KIND::kind ? new FUZZ_KIND : nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool prepared = [] {
        fuzz::prepare();
        set_test_news_kind_maker(make_fuzz_kind);
        return true;
    }();
    (void)prepared;

    fuzz::BYTES_STREAM in(data, size);
    uint16_t type_id = 0;
    if (!in.read_short(type_id))
        return 0;
    const std::unique_ptr<NEWS_ITEM> item(create_news_item(type_id));
    if (!item) {
        fuzz::check(type_id == FUZZ_KIND::kind || !find_news_kind_row(type_id) ||
                        !find_news_kind_row(type_id)->make,
                    "only an id without a built kind makes nothing");
        return 0;
    }
    fuzz::check(item->type_id() == type_id, "the item made answers the id it was made for");
    const bool read = item->read(in);
    fuzz::check(in.tell() <= static_cast<int32_t>(size), "the read stays within the input");
    if (!read)
        return 0;

    fuzz::BYTES_STREAM out;
    fuzz::check(item->write(out), "an item read is written");
    fuzz::check(std::vector<uint8_t>(data + 2, data + in.tell()) == out.bytes,
                "it writes the bytes it was read from");
    const std::unique_ptr<NEWS_ITEM> again(create_news_item(type_id));
    fuzz::BYTES_STREAM back(out.bytes.data(), out.bytes.size());
    fuzz::check(again && again->read(back) && back.at_end(), "and they read back whole");
    return 0;
}
