// A table's saved state from outside (the screen state kept in the preferences): the input
// read as a property document, and each record among its values restored on a table of
// a dozen rows that is then sorted, laid out and placed.
//
// Beyond not crashing: the first shown row stays among the data rows and the scroll bar
// within its range; the sort keys are numbered 0, 1, 2 ... without gaps and never more
// than the columns; the selection holds rows of the table only; no row is lost or added.
#include "fuzz_support.h"

#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "screen_framework/property_parser.h"
#include "screen_framework/xml_parser.h"
#include "widgets/scroll_bar.h"
#include "widgets/table.h"
#include "widgets/text.h"

#include <string>

namespace {

constexpr int32_t data_rows = 12;

void restore(const TYPED_VALUE &state)
{
    TABLE table;
    table.set_rectangle(RECTANGLE(0, 0, 300, 120));
    table.add_layout(RAW_STRING("-1 40 40"));
    table.set_property(0x746F7068u, TYPED_VALUE::construct_long(1)); // 'toph'
    table.create_cell(0, -1, TEXT::class_code, PROPERTY_LIST());
    for (int32_t r = 0; r < data_rows; ++r) {
        PROPERTY_LIST properties(WIDGET::text_key, TYPED_VALUE::construct_text(r % 2 ? "Ann" : "Bob"));
        table.create_cell(r % 3, r, TEXT::class_code, properties);
        table.set_row_property(r, WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(100 + uint32_t(r)));
    }
    table.set_property(0x73746174u, state); // 'stat'
    table.sort_rows();
    table.compute_layout();
    table.place_children();

    fuzz::check(table.count_data_rows() == data_rows, "no row is lost or added");
    fuzz::check(table.get_first_shown_row() >= 0 && table.get_first_shown_row() < data_rows,
                "the first shown row is a data row");
    const SCROLL_BAR *bar = table.get_scroll_bar();
    fuzz::check(bar->get_position() >= 0 && bar->get_position() <= std::max(bar->get_range(), 0),
                "the bar keeps to its range");
    const LAYOUT &layout = *table.get_first_layout();
    fuzz::check(layout.sort_key_count >= 0 && layout.sort_key_count <= layout.count_columns(),
                "no more keys than columns");
    for (int32_t k = 0; k < layout.sort_key_count; ++k)
        fuzz::check(layout.sort_columns.get(k)->sort_order == k, "the keys are numbered without gaps");
    int32_t marked = 0;
    for (int32_t r = -1; r < data_rows; ++r)
        marked += table.get_row(r)->selected;
    fuzz::check(table.count_selected_rows() == marked, "the selection holds the marked rows");
    TYPED_VALUE saved;
    table.get_property(0x73746174u, saved);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static const bool registered = (TEXT::get_static_class_info(), TABLE::get_static_class_info(), true);
    (void)registered;
    if (size > static_cast<size_t>(XML_PARSER::max_document_size))
        return 0;
    PROPERTY_PARSER parser;
    parser.set_file_name(RAW_STRING("fuzz"));
    parser.parse(reinterpret_cast<const char *>(data), static_cast<int32_t>(size));
    const PROPERTY_LIST &result = parser.get_result();
    restore(TYPED_VALUE::construct_property_list(result));
    for (int32_t i = 0; i < result.get_count(); ++i)
        restore(result.value_at(i));
    return 0;
}
