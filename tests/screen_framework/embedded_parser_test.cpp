// Running text split into words, with the stretches that carry a link's properties.
#include "screen_framework/embedded_parser.h"

#include "foundation/raw_string.h"
#include "report_capture.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct WORD
{
    std::string text;
    int32_t state;
    int32_t blanks;
    int32_t line_breaks;
    // The stretch's 'clke', or "" outside a stretch.
    std::string link;

    bool operator==(const WORD &other) const
    {
        return text == other.text && state == other.state && blanks == other.blanks &&
               line_breaks == other.line_breaks && link == other.link;
    }
};

std::ostream &operator<<(std::ostream &out, const WORD &w)
{
    return out << "{" << w.text << " " << w.state << " " << w.blanks << " " << w.line_breaks << " " << w.link << "}";
}

std::vector<WORD> words_of(const std::string &text)
{
    const RAW_STRING string(text.data(), static_cast<int32_t>(text.size()));
    EMBEDDED_PARSER parser;
    parser.reset();
    std::vector<WORD> words;
    // Every word takes at least one character.
    for (size_t step = 0; step <= text.size() && string.next_chunk(parser); ++step) {
        const bool in_stretch = parser.get_state() >= EMBEDDED_PARSER::first_word;
        words.push_back({text_of(parser.get_chunk()), parser.get_state(), parser.get_blank_count(),
                         parser.get_line_break_count(),
                         in_stretch ? text_of(parser.get_properties().get_value(code("clke")).get_string()) : ""});
    }
    return words;
}

} // namespace

TEST(EmbeddedParser, WordsCarryTheirStretchAndWhatStoodBeforeThem)
{
    const std::string link = "\x01<record clke=\"GO\"/>\x02";
    const struct
    {
        std::string text;
        std::vector<WORD> words;
    } cases[] = {
        {"before " + link + "one\x01 after",
         {{"before", 0, 0, 0, ""}, {"one", 5, 1, 0, "GO"}, {"after", 0, 1, 0, ""}}},
        {link + "one two  three\x01.",
         {{"one", 2, 0, 0, "GO"}, {"two", 3, 1, 0, "GO"}, {"three", 4, 2, 0, "GO"}, {".", 0, 0, 0, ""}}},
        {"a\r\nb\tc", {{"a", 0, 0, 0, ""}, {"b", 0, 0, 2, ""}, {"c", 0, 1, 0, ""}}},
        // A stretch never closed takes every later word.
        {link + "one two three", {{"one", 2, 0, 0, "GO"}, {"two", 3, 1, 0, "GO"}, {"three", 3, 1, 0, "GO"}}},
        // The word begun before the property document goes on after it.
        {"x" + link + "y\x01", {{"xy", 5, 0, 0, "GO"}}},
        // A stretch that closes without a word gives none: the text after it is read on,
        // with the blanks on both sides counted before the next word.
        {"a " + link + "\x01 b", {{"a", 0, 0, 0, ""}, {"b", 0, 2, 0, ""}}},
        {link + "one \x01\ntwo", {{"one", 2, 0, 0, "GO"}, {"two", 0, 1, 1, ""}}},
        {link + "\x01" + link + "c\x01", {{"c", 5, 0, 0, "GO"}}},
        {"end " + link + "\x01", {{"end", 0, 0, 0, ""}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(words_of(c.text), c.words) << c.text;
    EXPECT_TRUE(get_captured_reports().empty());
}

// A document that does not parse is named "embedded string"; its stretch keeps what was
// read before the error.
TEST(EmbeddedParser, BrokenPropertyDocumentIsReportedAndKeepsWhatWasRead)
{
    const std::vector<WORD> words = words_of("\x01<record clke=\"GO\"><bad>\x02word\x01 next");
    EXPECT_EQ(words, (std::vector<WORD>{{"word", 5, 0, 0, "GO"}, {"next", 0, 1, 0, ""}}));
    ASSERT_EQ(get_captured_reports().size(), 1u);
    EXPECT_EQ(get_captured_reports()[0].caption, "XML parsing error!");
    EXPECT_EQ(get_captured_reports()[0].body, "no element found at line 1 of embedded string\n\n");
}
