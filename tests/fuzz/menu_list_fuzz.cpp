// The list form of a menu from outside (an 'itms' property of a layout): the input read as
// a property document, and each list among its values filled into a menu source.
//
// Beyond not crashing: the menu tree never grows deeper than the source's limit; every item
// of the list form at the top is one item of the source, in order; every separator is one.
#include "fuzz_support.h"

#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_list.h"
#include "foundation/typed_value.h"
#include "screen_framework/property_parser.h"
#include "screen_framework/xml_parser.h"
#include "widgets/menu_item.h"

#include <string>

namespace {

int32_t depth_of(const MENU_ITEM_SOURCE &source)
{
    int32_t deepest = 0;
    for (int32_t i = 0; i < source.count_items(); ++i)
        if (const auto *child = dynamic_cast<const MENU_ITEM_SOURCE *>(source.get_item(i))) {
            const int32_t d = depth_of(*child);
            deepest = d > deepest ? d : deepest;
        }
    return deepest + 1;
}

void fill(const TYPED_LIST &list)
{
    MENU_ITEM_REF source(new MENU_ITEM_SOURCE(false, MENU_ITEM::no_id));
    source->fill_from_list(list);
    fuzz::check(source->count_items() == list.get_count(), "every element is one item");
    // The source itself, then at most the limit's levels of elements.
    fuzz::check(depth_of(*source.get()) <= MENU_ITEM_SOURCE::deepest_list + 1, "the tree keeps to the depth limit");
    for (int32_t i = 0; i < source->count_items(); ++i) {
        const MENU_ITEM *item = source->get_item(i);
        const PROPERTY_LIST &element = list.value_at(i).get_property_list();
        if (item->is_separator())
            fuzz::check(!element.has_property(MENU_ITEM::items_key), "a separator is no submenu");
    }
    // Searching and type-ahead walk the whole tree and end.
    source->find_item_by_id_recursive(0x74657374u);
    source->find_first_match(RAW_STRING("a"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    if (size > static_cast<size_t>(XML_PARSER::max_document_size))
        return 0;
    PROPERTY_PARSER parser;
    parser.set_file_name(RAW_STRING("fuzz"));
    parser.parse(reinterpret_cast<const char *>(data), static_cast<int32_t>(size));
    const PROPERTY_LIST &result = parser.get_result();
    for (int32_t i = 0; i < result.get_count(); ++i)
        if (result.value_at(i).get_type() == TYPED_VALUE::type_typed_list)
            fill(result.value_at(i).get_typed_list());
    return 0;
}
