// The text form of flag sets that property XML carries.
#include "widgets/flags.h"

#include "foundation/raw_string.h"
#include "foundation/text_align_flags.h"
#include "foundation/typed_value.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

TEST(Flags, TextFormWritesTheNamesInTableOrderAndReadsBack)
{
    const struct
    {
        uint32_t value;
        const char *text;
    } cases[] = {
        {0x15, "centre_x,left,top,"},
        // A name whose bits are all set takes them before its parts are looked at.
        {0x03, "centre,"},
        {0x68, "right,bottom,can_scale,"},
        {0x00, ""},
        // Bits no name covers are not written.
        {0x80 | 0x04, "left,"},
    };
    for (const auto &c : cases) {
        TYPED_VALUE written;
        TEXT_ALIGN_FLAGS(c.value).get_value(written);
        EXPECT_EQ(written.get_type(), TYPED_VALUE::type_string);
        EXPECT_EQ(text_of(written.get_string()), c.text) << c.value;
        TEXT_ALIGN_FLAGS read;
        read.set_value(written);
        EXPECT_EQ(read.get_value(), c.value & 0x7Fu) << c.text;
    }
}

TEST(Flags, ASetWithoutNamesWritesItsNumber)
{
    TYPED_VALUE written;
    FLAGS(4000000000u).get_value(written);
    EXPECT_EQ(text_of(written.get_string()), "4000000000");

    FLAGS read;
    read.set_value(TYPED_VALUE::construct_text("12"));
    EXPECT_EQ(read.get_value(), 12u);
    // A value that is not a text gives its unsigned number, names or not.
    TEXT_ALIGN_FLAGS align;
    align.set_value(TYPED_VALUE::construct_long(0x21));
    EXPECT_EQ(align.get_value(), 0x21u);
}
