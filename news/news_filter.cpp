#include "news/news_filter.h"

#include "foundation/data_stream.h"
#include "news/news_item.h"

PERSISTENT *NEWS_FILTER::CLASS_INFO::create() const
{
    return new NEWS_FILTER;
}

const PERSISTANT_CLASS_INFO &NEWS_FILTER::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

FILTER_RULE *NEWS_FILTER::create_rule(uint32_t rule_type) const
{
    if (rule_type == NEWS_CATEGORY_FILTER_RULE::rule_type)
        return new NEWS_CATEGORY_FILTER_RULE;
    return nullptr;
}

bool NEWS_CATEGORY_FILTER_RULE::pack(DATA_STREAM &stream) const
{
    return stream.write_char(category) && stream.write_char(negate);
}

bool NEWS_CATEGORY_FILTER_RULE::unpack(DATA_STREAM &stream)
{
    return stream.read_char(category) && stream.read_char(negate);
}

bool NEWS_CATEGORY_FILTER_RULE::matches(const FILTERABLE &item, const FILTER_CONTEXT &context) const
{
    const NEWS_ITEM *news =
        item.get_kind() == NEWS_ITEM::news_kind ? dynamic_cast<const NEWS_ITEM *>(&item) : nullptr;
    if (!news)
        return false;
    return (news->category() == category) != (negate != 0);
}

void NEWS_CATEGORY_FILTER_RULE::copy_from(const FILTER_RULE &other)
{
    if (const auto *same = dynamic_cast<const NEWS_CATEGORY_FILTER_RULE *>(&other)) {
        category = same->category;
        negate = same->negate;
    }
}
