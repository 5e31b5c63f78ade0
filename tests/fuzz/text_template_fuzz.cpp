// A text template (as a language file gives it) filled in with peer text (a manager's or
// a club's name as another machine sends it) and with numbers, money and a date. The input
// is the template, a zero byte, the first peer text, a zero byte and the second.
//
// Beyond not crashing: a template without placeholders or brace groups comes out unchanged; each pass
// fills a placeholder once, so the text grows only by what the values bring; taking the
// link markup out never makes the text longer.
#include "fuzz_support.h"

#include "foundation/cash.h"
#include "foundation/property_list.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"

#include <cstring>
#include <string>

namespace {

std::string text_of(const RAW_STRING &s)
{
    return std::string(s.get_text(), static_cast<size_t>(s.get_length()));
}

// The field up to the next zero byte (or the end), and the position after it.
std::string take_field(const uint8_t *data, size_t size, size_t &at)
{
    const size_t start = at;
    while (at < size && data[at] != 0)
        ++at;
    std::string field(reinterpret_cast<const char *>(data + start), at - start);
    if (at < size)
        ++at;
    return field;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    size_t at = 0;
    const std::string template_text = take_field(data, size, at);
    const std::string first_peer = take_field(data, size, at);
    const std::string second_peer = take_field(data, size, at);

    RAW_STRING text(template_text.c_str(), static_cast<int32_t>(template_text.size()));
    const RAW_STRING peer(first_peer.c_str(), static_cast<int32_t>(first_peer.size()));
    const RAW_STRING other(second_peer.c_str(), static_cast<int32_t>(second_peer.size()));
    PROPERTY_LIST link(0x6C696E6Bu, TYPED_VALUE::construct_string(other)); // 'link'
    QV_DATE date;
    date.set_date_and_time(1500, 16, 7, 2003, 0);
    const CASH money(1234567);

    text.insert_string(1, peer);
    text.insert_string(2, other, &link);
    text.insert_number(1, -2147483647 - 1);
    text.insert_number(2, 21);
    text.insert_fraction(1, 2.5);
    text.insert_client(1, &date);
    text.insert_cash(1, money);

    const std::string result = text_of(text);
    // A brace group in running text is dropped in any pass, so only a text without one
    // stays as it was.
    if (template_text.find_first_of("%{") == std::string::npos)
        fuzz::check(result == template_text, "a template without placeholders is unchanged");
    // Seven passes, each replacing every placeholder (four bytes at least) at most once by
    // a value, its link and its markers, which the template or the peer texts bound.
    const size_t value_bound = 2 * (first_peer.size() + second_peer.size()) + template_text.size() + 512;
    fuzz::check(result.size() <= template_text.size() + 7 * (template_text.size() / 4 + 1) * value_bound,
                "filling in grows the text only by its values");

    text.strip_link_markup();
    const std::string stripped = text_of(text);
    fuzz::check(stripped.size() <= result.size(), "taking the markup out does not grow the text");
    return 0;
}
