// Property XML from outside (a skin description, a folder's settings, a saved screen
// state): the input read as a property document, then as running text with embedded
// property documents, as the text widgets walk it.
//
// Beyond not crashing: a document that fails is reported; the values read never nest
// deeper than the parser's limit; what the list writer writes of the result, when it is
// plain ASCII, reads again without an error and writes the same again once its texts
// have taken the reader's form; the walk over the text ends, each word taking at least
// one character, and reports only the states 0 to 5.
#include "fuzz_support.h"

#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_list.h"
#include "foundation/typed_value.h"
#include "screen_framework/embedded_parser.h"
#include "screen_framework/property_parser.h"

#include <string>

namespace {

int32_t depth_of(const TYPED_VALUE &value);

int32_t depth_of(const PROPERTY_LIST &list)
{
    int32_t deepest = 0;
    for (int32_t i = 0; i < list.get_count(); ++i) {
        const int32_t d = depth_of(list.value_at(i));
        deepest = d > deepest ? d : deepest;
    }
    return deepest + 1;
}

int32_t depth_of(const TYPED_VALUE &value)
{
    if (value.get_type() == TYPED_VALUE::type_property_list)
        return depth_of(value.get_property_list());
    if (value.get_type() != TYPED_VALUE::type_typed_list)
        return 0;
    const TYPED_LIST &list = value.get_typed_list();
    int32_t deepest = 0;
    for (int32_t i = 0; i < list.get_count(); ++i) {
        const int32_t d = depth_of(list.value_at(i));
        deepest = d > deepest ? d : deepest;
    }
    return deepest + 1;
}

std::string text_of(const RAW_STRING &s)
{
    return std::string(s.get_text(), static_cast<size_t>(s.get_length()));
}

bool is_ascii(const std::string &text)
{
    for (const char c : text)
        if (static_cast<uint8_t>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    if (size > static_cast<size_t>(XML_PARSER::max_document_size))
        return 0;
    const char *bytes = reinterpret_cast<const char *>(data);
    const int32_t length = static_cast<int32_t>(size);

    const int32_t reports_before = fuzz::get_report_count();
    PROPERTY_PARSER parser;
    parser.set_file_name(RAW_STRING("fuzz"));
    const bool parsed = parser.parse(bytes, length);
    fuzz::check(parsed || fuzz::get_report_count() > reports_before, "a document that fails is reported");
    const PROPERTY_LIST &result = parser.get_result();
    fuzz::check(depth_of(result) <= PROPERTY_PARSER::max_depth, "values nest no deeper than the limit");

    RAW_STRING written;
    result.write_xml(written, null_code);
    const std::string first = text_of(written);
    if (!first.empty() && is_ascii(first)) {
        const int32_t reports = fuzz::get_report_count();
        PROPERTY_PARSER again;
        fuzz::check(again.parse_text(written), "what the writer writes reads again");
        fuzz::check(fuzz::get_report_count() == reports, "what the writer writes reads without a report");
        // Texts take the reader's form in the first round (trimmed pieces, one blank
        // after each); from then on a round changes nothing.
        RAW_STRING second;
        again.get_result().write_xml(second, null_code);
        PROPERTY_PARSER third;
        fuzz::check(third.parse_text(second), "the second writing reads again");
        RAW_STRING third_written;
        third.get_result().write_xml(third_written, null_code);
        fuzz::check(text_of(third_written) == text_of(second), "a list read back writes the same");
    }

    const RAW_STRING text(bytes, length);
    EMBEDDED_PARSER words;
    words.reset();
    int32_t steps = 0;
    while (text.next_chunk(words)) {
        ++steps;
        fuzz::check(steps <= length, "every word takes at least one character");
        fuzz::check(words.get_state() >= 0 && words.get_state() <= 5, "the word's state is one of 0 to 5");
        fuzz::check(!words.get_chunk().is_empty(), "a word taken is not empty");
    }
    return 0;
}
