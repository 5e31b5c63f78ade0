// Number cells: the text shown and the value sorted by.
#include "widgets/number_cell.h"

#include "text_helpers.h"

#include "foundation/typed_value.h"

#include <gtest/gtest.h>

namespace {

int32_t sort_value(const WIDGET &cell)
{
    TYPED_VALUE value;
    EXPECT_TRUE(cell.get_property(code("srto"), value));
    return value.get_long();
}

std::string label(const WIDGET &cell)
{
    TYPED_VALUE value;
    cell.get_property(code("text"), value);
    return text_of(value.get_string());
}

} // namespace

TEST(NumberCell, ShowsItsTextAndSortsByItsNumber)
{
    NUMBER_CELL cell;
    EXPECT_EQ(sort_value(cell), 0) << "a new cell";
    cell.set_property(code("valu"), TYPED_VALUE::construct_string(RAW_STRING("120")));
    EXPECT_EQ(label(cell), "120");
    EXPECT_EQ(sort_value(cell), 120);
    // Only 'valu' sets both: 'text' changes what shows.
    cell.set_property(code("text"), TYPED_VALUE::construct_string(RAW_STRING("1,200")));
    EXPECT_EQ(label(cell), "1,200");
    EXPECT_EQ(sort_value(cell), 120);
    cell.set_property(code("valu"), TYPED_VALUE::construct_long(-7));
    EXPECT_EQ(sort_value(cell), -7);
    // A text that is no number sorts as the value's own reading of it.
    const TYPED_VALUE word = TYPED_VALUE::construct_string(RAW_STRING("n/a"));
    cell.set_property(code("valu"), word);
    EXPECT_EQ(sort_value(cell), word.get_long());
    EXPECT_EQ(label(cell), "n/a");
}
