#include "foundation/chunk_parser.h"
#include "foundation/raw_string.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Blanks separate, but only a comma ends a chunk.
class COMMA_PARSER : public CHUNK_PARSER
{
public:
    bool is_chunk_end(char c) override { return c == ','; }
};

// Commas both separate and end chunks: changing the separator test alone is enough.
class COMMA_SEPARATED_PARSER : public CHUNK_PARSER
{
public:
    bool is_separator(char c) override { return c == ','; }
};

// Collects the characters itself, upper-cased, and never takes a range.
class COLLECTING_PARSER : public CHUNK_PARSER
{
public:
    bool collects_characters() override { return true; }
    void add_character(char c) override { chunk.append_char(static_cast<char>(c - 'a' + 'A')); }
    void take_chunk(const RAW_STRING &, int32_t, int32_t) override { ++ranges_taken; }
    void end_chunk() override { ++ends; }

    int ranges_taken = 0;
    int ends = 0;
};

struct STEP
{
    bool taken;
    std::string chunk;
    int32_t position;
};

std::vector<STEP> run(const RAW_STRING &text, CHUNK_PARSER &parser, int steps)
{
    std::vector<STEP> result;
    for (int i = 0; i < steps; ++i) {
        const bool taken = text.next_chunk(parser);
        result.push_back({taken, text_of(parser.get_chunk()), parser.get_position()});
    }
    return result;
}

void expect_steps(const std::vector<STEP> &got, const std::vector<STEP> &expected)
{
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].taken, expected[i].taken) << "step " << i;
        EXPECT_EQ(got[i].chunk, expected[i].chunk) << "step " << i;
        EXPECT_EQ(got[i].position, expected[i].position) << "step " << i;
    }
}

} // namespace

TEST(ChunkParser, SplitsAtBlanksAndRestsOnTheEnd)
{
    CHUNK_PARSER parser;
    expect_steps(run(RAW_STRING("  two words"), parser, 3),
                 {{true, "two", 5}, {true, "words", 11}, {false, "", 11}});

    parser.reset();
    expect_steps(run(RAW_STRING("a\tb\r\nc "), parser, 4),
                 {{true, "a", 1}, {true, "b", 3}, {true, "c", 6}, {false, "", 7}});
}

TEST(ChunkParser, NothingToTakeLeavesOrMovesThePosition)
{
    CHUNK_PARSER parser;
    expect_steps(run(RAW_STRING(""), parser, 1), {{false, "", 0}});

    // At or beyond the end, or before the start: false at once, position kept.
    for (int32_t start : {3, 9, -1}) {
        parser.set_position(start);
        expect_steps(run(RAW_STRING("abc"), parser, 1), {{false, "", start}});
    }

    // Only blanks: the position moves to the end.
    parser.reset();
    expect_steps(run(RAW_STRING(" \t \n"), parser, 1), {{false, "", 4}});
}

TEST(ChunkParser, ChunkEndThatIsNoSeparatorStopsTheParser)
{
    // The comma is left for the next step, which finds the end at once and stops there.
    COMMA_PARSER parser;
    expect_steps(run(RAW_STRING(" one two,three"), parser, 3),
                 {{true, "one two", 8}, {false, "", 8}, {false, "", 8}});

    COMMA_SEPARATED_PARSER separated;
    expect_steps(run(RAW_STRING(",a b,,c"), separated, 3),
                 {{true, "a b", 4}, {true, "c", 7}, {false, "", 7}});
}

TEST(ChunkParser, CollectingParserGetsEachCharacter)
{
    COLLECTING_PARSER parser;
    expect_steps(run(RAW_STRING(" ab cd"), parser, 3), {{true, "AB", 3}, {true, "CD", 6}, {false, "", 6}});
    EXPECT_EQ(parser.ranges_taken, 0);
    EXPECT_EQ(parser.ends, 3);

    parser.reset();
    EXPECT_EQ(parser.get_position(), 0);
    EXPECT_TRUE(parser.get_chunk().is_empty());
}
