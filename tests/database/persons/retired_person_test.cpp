#include "database/persons/light_persons.h"

#include "database/persons/person_name.h"
#include "foundation/raw_string.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

TEST(RetiredPersons, PutTheirNameTextsIntoTheRecordTheyAreGiven)
{
    RETIRED_PERSON retired;
    // Built with empty names.
    PERSON_NAME scratch;
    scratch.set_text("left over");
    ASSERT_EQ(retired.get_first_name(&scratch), &scratch);
    EXPECT_EQ(text_of(scratch.get_text()), "");

    retired.set_first_text("Edwyn");
    retired.set_second_text("Harrowby");
    EXPECT_EQ(retired.get_first_name(nullptr), nullptr);
    EXPECT_EQ(retired.get_second_name(nullptr), nullptr);
    PERSON_NAME first;
    PERSON_NAME second;
    EXPECT_EQ(retired.get_first_name(&first), &first);
    EXPECT_EQ(retired.get_second_name(&second), &second);
    EXPECT_EQ(text_of(first.get_text()), "Edwyn");
    EXPECT_EQ(text_of(second.get_text()), "Harrowby");
    EXPECT_EQ(retired.get_common_name(&scratch), nullptr);

    RAW_STRING label;
    retired.get_label_text(label);
    EXPECT_EQ(text_of(label), "Retired player");
}
