#include "platform/clipboard.h"

#include "foundation/raw_string.h"
#include "platform/host/host_clipboard.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A clipboard in memory in place of SDL's, which needs a running display.
struct FAKE_CLIPBOARD
{
    std::string utf8;
    bool refuses = false;
    int writes = 0;
};

class ClipboardTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const host::CLIPBOARD_BACKEND backend = {
            [](void *context) { return !static_cast<FAKE_CLIPBOARD *>(context)->utf8.empty(); },
            [](std::string &utf8, void *context) {
                const FAKE_CLIPBOARD *fake = static_cast<FAKE_CLIPBOARD *>(context);
                if (fake->utf8.empty())
                    return false;
                utf8 = fake->utf8;
                return true;
            },
            [](const char *utf8, void *context) {
                FAKE_CLIPBOARD *fake = static_cast<FAKE_CLIPBOARD *>(context);
                if (fake->refuses)
                    return false;
                fake->utf8 = utf8;
                ++fake->writes;
                return true;
            },
            &fake,
        };
        host::set_clipboard_backend(&backend);
    }
    void TearDown() override { host::set_clipboard_backend(nullptr); }

    FAKE_CLIPBOARD fake;
};

} // namespace

TEST_F(ClipboardTest, TextCrossesAsUtf8)
{
    // e acute, the euro sign, the left double quote and an unassigned byte of the code page.
    set_clipboard_text(RAW_STRING("caf\xE9 \x80 \x93 \x81"));
    EXPECT_EQ(fake.utf8, "caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9C \xC2\x81");
    EXPECT_TRUE(clipboard_has_text());

    RAW_STRING read;
    ASSERT_TRUE(get_clipboard_text(read));
    EXPECT_EQ(text_of(read), "caf\xE9 \x80 \x93 \x81");

    // Characters the code page lacks, and broken sequences, arrive as "#".
    fake.utf8 = "\xE6\x97\xA5 \xF0\x9F\x98\x80 \xC3 \xFF ok";
    ASSERT_TRUE(get_clipboard_text(read));
    EXPECT_EQ(text_of(read), "# # # # ok");
    // An overlong form of "/" is no "/".
    EXPECT_EQ(host::convert_utf8_to_1252("\xC0\xAF"), "#");
}

TEST_F(ClipboardTest, EmptyOrRefusedLeavesThingsAsTheyWere)
{
    RAW_STRING read("unchanged");
    EXPECT_FALSE(clipboard_has_text());
    EXPECT_FALSE(get_clipboard_text(read));
    EXPECT_EQ(text_of(read), "unchanged");

    fake.utf8 = "kept";
    set_clipboard_text(RAW_STRING(""));
    EXPECT_EQ(fake.writes, 0);
    EXPECT_EQ(fake.utf8, "kept");

    // The text goes up to its first zero byte.
    set_clipboard_text(RAW_STRING("ab\0cd", 5));
    EXPECT_EQ(fake.utf8, "ab");
    fake.refuses = true;
    set_clipboard_text(RAW_STRING("lost"));
    EXPECT_EQ(fake.utf8, "ab");
}

TEST_F(ClipboardTest, CopyTakesTheRange)
{
    const RAW_STRING text("hello world");
    text.copy_to_clipboard(6, 10);
    EXPECT_EQ(fake.utf8, "world");
    text.copy_to_clipboard(8, 100);
    EXPECT_EQ(fake.utf8, "rld");
    text.copy_to_clipboard(5, 2); // nothing to copy: the clipboard keeps its text
    EXPECT_EQ(fake.utf8, "rld");
}

TEST_F(ClipboardTest, PasteInsertsPrintableAsciiWithinTheLimit)
{
    const struct
    {
        const char *clipboard;
        const char *text;
        int32_t position;
        int32_t maximum;
        int32_t inserted;
        const char *result;
    } cases[] = {
        {"XY", "abc", 1, 100, 2, "aXYbc"},
        {"XY", "abc", 3, 100, 2, "abcXY"},
        {"X", "abc", 0, 100, 1, "Xabc"},   // a single character is pasted too
        {"WXYZ", "abc", 0, 6, 2, "WXabc"}, // room for length + 1 below the maximum
        {"WXYZ", "abc", 0, 4, 0, "abc"},
        {"WXYZ", "abc", 0, 2, 0, "abc"},
        {"a\tb\nc\xC3\xA9"
         "d",
         "", 0, 100, 4, "abcd"}, // controls and non-ASCII are left out
        {"XY", "abc", 4, 100, 0, "abc"},
        {"XY", "abc", -1, 100, 0, "abc"},
        {"", "abc", 0, 100, 0, "abc"},
    };
    for (const auto &c : cases) {
        fake.utf8 = c.clipboard;
        RAW_STRING text(c.text);
        EXPECT_EQ(text.paste_from_clipboard(c.position, c.maximum), c.inserted)
            << c.clipboard << " into " << c.text;
        EXPECT_EQ(text_of(text), c.result) << c.clipboard << " into " << c.text;
    }
}
