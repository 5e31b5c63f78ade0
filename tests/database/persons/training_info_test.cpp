// Training categories in their text form, and the names the training screens show.
#include "database/persons/training_info.h"

#include "../../foundation/file_fixture.h"
#include "foundation/file_stream.h"
#include "foundation/raw_string.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TrainingText : public FILE_FIXTURE
{
protected:
    FOLDER here() const { return FOLDER(FOLDER::program_folder); }

    bool read(const std::string &text, TRAINING_CATEGORIES &categories)
    {
        write_file(program / "training.txt", text);
        FILE_STREAM stream;
        EXPECT_TRUE(stream.open(here(), "training", ".txt", FILE_STREAM::read_text, 0, 0));
        return categories.read_text(stream);
    }
};

TEST_F(TrainingText, WhatIsWrittenReadsBackForTheFirstNineCategories)
{
    TRAINING_CATEGORIES written;
    for (int32_t i = 0; i < TRAINING_CATEGORIES::count; ++i)
        written.values[i] = int8_t(i * 29 - 128);
    {
        FILE_STREAM stream;
        ASSERT_TRUE(stream.open(here(), "training", ".txt", FILE_STREAM::write_text, 0, 0));
        EXPECT_TRUE(written.write_text(stream));
        EXPECT_TRUE(stream.close());
    }
    std::ifstream in(program / "training.txt", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.substr(0, 32), "Fitness=-128\r\nBall control=-99\r\n");

    TRAINING_CATEGORIES read;
    FILE_STREAM stream;
    ASSERT_TRUE(stream.open(here(), "training", ".txt", FILE_STREAM::read_text, 0, 0));
    ASSERT_TRUE(read.read_text(stream));
    for (int32_t i = 0; i < TRAINING_CATEGORIES::old_count; ++i)
        EXPECT_EQ(read.values[i], written.values[i]) << i;
    EXPECT_EQ(read.values[9], 0);
    EXPECT_EQ(read.values[10], 0);
}

TEST_F(TrainingText, ABadLineFailsAndKeepsTheValuesBeforeIt)
{
    const std::string good = "Fitness=5\r\nBall control=-7\r\n";
    const struct { std::string second_line; } cases[] = {
        {"Movement=300"},
        {"Movement=128"},
        {"Movement=-129"},
        {"Movement="},
        {"Movement=x"},
        {"=3"},
        {"Movement 3"},
        {"Tactics=3"},
        {"Movement<movement training>=3"},
    };
    for (const auto &c : cases) {
        TRAINING_CATEGORIES categories;
        categories.values[2] = 9;
        EXPECT_FALSE(read(good + c.second_line + "\r\n", categories)) << c.second_line;
        EXPECT_EQ(categories.values[0], 5) << c.second_line;
        EXPECT_EQ(categories.values[1], -7) << c.second_line;
        EXPECT_EQ(categories.values[2], 9) << c.second_line;
    }
    TRAINING_CATEGORIES categories;
    EXPECT_FALSE(read("Fitness<fitness training>=300\r\n", categories));
    EXPECT_FALSE(read(good, categories)) << "nine lines are needed";
}

TEST(TrainingNames, CategoriesAndIntensitiesAreNamedWithoutTheirNotes)
{
    const struct { int32_t index; bool short_name; const char *name; } categories[] = {
        {0, false, "Fitness"}, {3, false, "team work"}, {10, false, "Match"}, {1, true, "Cntr"}, {9, true, "Ovr"},
    };
    for (const auto &c : categories) {
        RAW_STRING name;
        ASSERT_TRUE(training_category_name(c.index, c.short_name, name));
        EXPECT_STREQ(name.get_text(), c.name) << c.index;
    }
    RAW_STRING kept("kept");
    EXPECT_FALSE(training_category_name(11, false, kept));
    EXPECT_FALSE(training_category_name(-1, true, kept));

    const struct { int32_t value; const char *name; } intensities[] = {
        {0, "None"}, {2, "Light"}, {5, "Medium"}, {7, "Intensive"}, {1, "kept"}, {6, "kept"},
    };
    for (const auto &c : intensities) {
        RAW_STRING name("kept");
        EXPECT_EQ(training_intensity_name(c.value, name), std::string(c.name) != "kept") << c.value;
        EXPECT_STREQ(name.get_text(), c.name) << c.value;
    }
}

} // namespace
