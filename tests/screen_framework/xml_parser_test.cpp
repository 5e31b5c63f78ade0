// The expat wrapper: what its handlers are given, how a refused or cut-off document is
// reported, the encodings it reads, and what it never reads.
#include "screen_framework/xml_parser.h"

#include "foundation/byte_stream.h"
#include "foundation/file_fixture.h"
#include "platform/program_entry.h"
#include "report_capture.h"
#include "screen_framework/property_parser.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct REPORTED_ERROR
{
    std::string error;
    std::string context;
    int32_t line;
};

// Writes every callback down as a line: "<name a=1>", "</name>", "[text]".
class RECORDING_PARSER : public XML_PARSER
{
public:
    std::vector<std::string> calls;
    std::vector<REPORTED_ERROR> errors;
    int begun = 0;
    int ended = 0;
    // The element whose start raises the error exit.
    std::string fail_at;

protected:
    void begin_parse() override { ++begun; }
    void end_parse() override { ++ended; }
    void start_element(const char *name, const char **attributes) override
    {
        if (fail_at == name)
            throw ERROR_EXIT{};
        std::string call = std::string("<") + name;
        for (int i = 0; attributes[i]; i += 2)
            call += std::string(" ") + attributes[i] + "=" + attributes[i + 1];
        calls.push_back(call + ">");
    }
    void end_element(const char *name) override { calls.push_back(std::string("</") + name + ">"); }
    void character_data(const char *text, int32_t length) override
    {
        calls.push_back("[" + std::string(text, static_cast<size_t>(length)) + "]");
    }
    void report_parse_error(const RAW_STRING &error_text, const RAW_STRING &context, int32_t line) override
    {
        errors.push_back({text_of(error_text), text_of(context), line});
    }
};

std::vector<uint8_t> bytes_of(const std::string &text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

// Files of the test's own, in the program's folder.
class XmlParserFiles : public FILE_FIXTURE
{
};

} // namespace

TEST(XmlParser, EmptyInputSucceedsWithoutCallbacks)
{
    RECORDING_PARSER buffer;
    EXPECT_TRUE(buffer.parse("", 0));
    EXPECT_TRUE(buffer.calls.empty());
    EXPECT_EQ(buffer.begun, 1);
    EXPECT_EQ(buffer.ended, 1);

    RECORDING_PARSER stream_parser;
    BYTE_STREAM stream;
    EXPECT_TRUE(stream_parser.parse_stream(stream));
    EXPECT_TRUE(stream_parser.calls.empty());
    EXPECT_TRUE(stream_parser.errors.empty());
    // A stream parse calls neither hook.
    EXPECT_EQ(stream_parser.begun, 0);
}

TEST(XmlParser, ElementsAttributesAndTextReachTheHandlersInOrder)
{
    RECORDING_PARSER parser;
    ASSERT_TRUE(parser.parse_text(RAW_STRING("<a x=\"1\" y='two'>hi<b/>&amp;</a>")));
    EXPECT_EQ(parser.calls, (std::vector<std::string>{"<a x=1 y=two>", "[hi]", "<b>", "</b>", "[&]", "</a>"}));
    EXPECT_TRUE(parser.errors.empty());
    EXPECT_EQ(parser.ended, 1);
}

// The warning of the subclasses that tell the user: expat's text, the line from 1, the
// document's name and the input from the error to the end of its line.
TEST(XmlParser, RefusedDocumentIsReportedOnceWithLineNameAndContext)
{
    PROPERTY_PARSER parser;
    parser.set_file_name(RAW_STRING("screens/x"));
    EXPECT_FALSE(parser.parse_text(RAW_STRING("<screen>\n<widget kind=\"labl\">\n</screen>\n")));
    ASSERT_EQ(get_captured_reports().size(), 1u);
    EXPECT_EQ(get_captured_reports()[0].caption, "XML parsing error!");
    EXPECT_EQ(get_captured_reports()[0].body, "mismatched tag at line 3 of screens/x\n\nscreen>");
}

TEST(XmlParser, ContextIsCutAtEightyBytes)
{
    RECORDING_PARSER parser;
    const std::string tail(200, 'q');
    EXPECT_FALSE(parser.parse_text(RAW_STRING(("<a></b" + tail + ">").c_str())));
    ASSERT_EQ(parser.errors.size(), 1u);
    EXPECT_EQ(parser.errors[0].context, ("b" + tail).substr(0, 80));
    EXPECT_EQ(parser.errors[0].line, 1);
}

// Expat's buffer holds the earlier pieces too: the context of an error in a later piece
// is the input at the error, never bytes before or past it.
TEST(XmlParser, ErrorInALaterStreamPieceShowsTheInputAtTheError)
{
    const std::string filler(XML_PARSER::stream_piece_size + 100, 'x');
    const struct
    {
        std::string document;
        const char *error;
        const char *context;
    } cases[] = {
        {"<a>" + filler + "</b>\nnext line", "mismatched tag", "b>"},
        {"<a>" + filler + "</a><extra/>\n", "junk after document element", "<extra/>"},
        // Right at the end of the second piece.
        {"<a>" + filler + "</a>x", "junk after document element", "x"},
    };
    for (const auto &c : cases) {
        RECORDING_PARSER parser;
        BYTE_STREAM stream(1, bytes_of(c.document));
        EXPECT_FALSE(parser.parse_stream(stream));
        ASSERT_EQ(parser.errors.size(), 1u);
        EXPECT_EQ(parser.errors[0].error, c.error);
        EXPECT_EQ(parser.errors[0].context, c.context);
        EXPECT_EQ(parser.errors[0].line, 1);
    }
}

TEST(XmlParser, TextAcrossAStreamPieceBoundaryComesInTwoCalls)
{
    const std::string before(XML_PARSER::stream_piece_size - 3 - 2, 'x');
    RECORDING_PARSER parser;
    BYTE_STREAM stream(1, bytes_of("<a>" + before + "yyzz</a>"));
    ASSERT_TRUE(parser.parse_stream(stream));
    EXPECT_EQ(parser.calls, (std::vector<std::string>{"<a>", "[" + before + "yy]", "[zz]", "</a>"}));
}

// The end of the input is checked: a document cut off inside an element fails with the
// line it ends on, and what was closed before stays with the handlers.
TEST(XmlParser, CutOffDocumentFailsWithItsLine)
{
    const struct
    {
        const char *text;
        int32_t line;
    } cases[] = {
        {"<record><integer id=\"a\" value=\"1\"/>\n<string>x", 2},
        {"<record><integer id=\"a\" value=\"1\"/>\n\n", 3},
    };
    for (const auto &c : cases) {
        clear_captured_reports();
        PROPERTY_PARSER parser;
        parser.set_file_name(RAW_STRING("cut"));
        EXPECT_FALSE(parser.parse_text(RAW_STRING(c.text))) << c.text;
        EXPECT_EQ(text_of(parser.get_result().get_value(code("a   ")).get_string()), "1") << c.text;
        ASSERT_EQ(get_captured_reports().size(), 1u) << c.text;
        EXPECT_EQ(get_captured_reports()[0].body.rfind("no element found at line " + std::to_string(c.line) + " of cut", 0),
                  0u)
            << get_captured_reports()[0].body;

        // The same through a stream.
        clear_captured_reports();
        RECORDING_PARSER streamed;
        BYTE_STREAM stream(1, bytes_of(c.text));
        EXPECT_FALSE(streamed.parse_stream(stream)) << c.text;
        ASSERT_EQ(streamed.errors.size(), 1u);
        EXPECT_EQ(streamed.errors[0].line, c.line);
    }
}

// Handlers get Windows-1252 bytes whatever the document's form. Without a byte-order mark
// or declaration a document is UTF-8 when it is valid UTF-8, else the program's own bytes.
TEST(XmlParser, HandlersGetWindows1252Text)
{
    const struct
    {
        std::string document;
        std::string text;
    } cases[] = {
        {"<a>caf\xC3\xA9</a>", "caf\xE9"},
        {"<a>caf\xE9 \x80</a>", "caf\xE9 \x80"},
        {"\xEF\xBB\xBF<a>\xE2\x82\xAC \xD0\x96</a>", "\x80 ?"},
        {"<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>\x80\x9F\xE9</a>", "\x80\x9F\xE9"},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xE9</a>", "\xE9"},
        {std::string("\xFF\xFE<\0a\0>\0\xAC <\0/\0a\0>\0", 18), "\x80"},
    };
    for (const auto &c : cases) {
        RECORDING_PARSER parser;
        EXPECT_TRUE(parser.parse(c.document.data(), static_cast<int32_t>(c.document.size()))) << c.document;
        EXPECT_EQ(parser.calls, (std::vector<std::string>{"<a>", "[" + c.text + "]", "</a>"})) << c.document;
    }

    // Attribute names and values too.
    RECORDING_PARSER attributes;
    EXPECT_TRUE(attributes.parse_text(RAW_STRING("<a n\xC3\xA9=\"\xC3\xA9t\xC3\xA9\"/>")));
    EXPECT_EQ(attributes.calls, (std::vector<std::string>{"<a n\xE9=\xE9t\xE9>", "</a>"}));

    // An encoding the program does not know is refused by expat.
    RECORDING_PARSER unknown;
    EXPECT_FALSE(unknown.parse_text(RAW_STRING("<?xml version=\"1.0\" encoding=\"koi8-r\"?><a/>")));
    ASSERT_EQ(unknown.errors.size(), 1u);
    EXPECT_EQ(unknown.errors[0].error, "unknown encoding");
}

// Entities defined in the document may not blow up, and nothing outside it is read.
TEST_F(XmlParserFiles, NothingOutsideTheDocumentIsRead)
{
    write_file(program / "secret.txt", "SECRET");
    const std::string external = "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ENTITY e SYSTEM \"file://" +
                                 (program / "secret.txt").string() + "\">]>\n<a>&e;</a>";
    RECORDING_PARSER parser;
    EXPECT_TRUE(parser.parse_text(RAW_STRING(external.c_str())));
    for (const std::string &call : parser.calls)
        EXPECT_EQ(call.find("SECRET"), std::string::npos) << call;

    std::string laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ENTITY l0 \"lol\">";
    for (int i = 1; i < 10; ++i)
        laughs += "<!ENTITY l" + std::to_string(i) + " \"" + [&] {
            std::string refs;
            for (int k = 0; k < 10; ++k)
                refs += "&l" + std::to_string(i - 1) + ";";
            return refs;
        }() + "\">";
    laughs += "]>\n<a>&l9;</a>";
    RECORDING_PARSER expanding;
    EXPECT_FALSE(expanding.parse_text(RAW_STRING(laughs.c_str())));
    ASSERT_EQ(expanding.errors.size(), 1u);
    EXPECT_NE(expanding.errors[0].error.find("amplification"), std::string::npos) << expanding.errors[0].error;
}

TEST(XmlParser, DocumentsAboveTheLimitAreRefused)
{
    std::string document = "<a>" + std::string(XML_PARSER::max_document_size, 'x') + "</a>";
    RECORDING_PARSER buffer;
    EXPECT_FALSE(buffer.parse(document.data(), static_cast<int32_t>(document.size())));
    EXPECT_TRUE(buffer.calls.empty());
    ASSERT_EQ(buffer.errors.size(), 1u);
    EXPECT_EQ(buffer.errors[0].error, "document too large");

    RECORDING_PARSER streamed;
    BYTE_STREAM stream(1, bytes_of(document));
    EXPECT_FALSE(streamed.parse_stream(stream));
    EXPECT_TRUE(streamed.calls.empty());
    ASSERT_EQ(streamed.errors.size(), 1u);
}

TEST_F(XmlParserFiles, AFileIsReadUnderItsName)
{
    write_file(program / "layout.xml", "<a>text</a>");
    const FOLDER folder(FOLDER::program_folder);
    RECORDING_PARSER parser;
    ASSERT_TRUE(parser.parse_file(folder, FILE_NAME("layout"), FILE_TYPE(".xml")));
    EXPECT_EQ(parser.calls, (std::vector<std::string>{"<a>", "[text]", "</a>"}));
    EXPECT_EQ(text_of(parser.get_file_name()), "layout.xml");

    RECORDING_PARSER missing;
    missing.set_file_name(RAW_STRING("kept"));
    EXPECT_FALSE(missing.parse_file(folder, FILE_NAME("absent"), FILE_TYPE(".xml")));
    EXPECT_TRUE(missing.errors.empty());
    EXPECT_EQ(text_of(missing.get_file_name()), "kept");
}

// An error exit raised in a handler leaves through the parse, never through expat's frames.
TEST(XmlParser, ErrorExitInAHandlerLeavesThroughTheParse)
{
    RECORDING_PARSER parser;
    parser.fail_at = "b";
    EXPECT_THROW(parser.parse_text(RAW_STRING("<a><b/><c/></a>")), ERROR_EXIT);
    EXPECT_EQ(parser.calls, (std::vector<std::string>{"<a>"}));
}
