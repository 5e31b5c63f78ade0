#include "foundation/text_template.h"

#include "foundation/cash.h"
#include "foundation/property_list.h"

#include <algorithm>

namespace {

// Characters that open and close link markup, and separate a link's properties from
// its visible text.
constexpr char link_mark = 1;
constexpr char link_text_mark = 2;
// A format text longer than this is cut to it.
constexpr int32_t longest_format = 59;
// Widths and precisions the game's texts use are small; larger ones come only from
// damaged or hostile text and would make printf write megabytes.
constexpr int32_t largest_format_field = 99;

const char *const number_words[] = {
    "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
    "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty",
};
const char *const capitalised_number_words[] = {
    "Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten",
    "Eleven", "Twelve", "Thirteen", "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen", "Twenty",
};

// How deep the current thread is inside filling the template of an ordinal or a time.
// Those templates come from the language file; one that asks for its own format again
// gets the plain number instead of filling itself without end.
thread_local int32_t number_template_depth = 0;

struct NUMBER_TEMPLATE_SCOPE
{
    NUMBER_TEMPLATE_SCOPE() { ++number_template_depth; }
    ~NUMBER_TEMPLATE_SCOPE() { --number_template_depth; }
    NUMBER_TEMPLATE_SCOPE(const NUMBER_TEMPLATE_SCOPE &) = delete;
    NUMBER_TEMPLATE_SCOPE &operator=(const NUMBER_TEMPLATE_SCOPE &) = delete;
};

enum class VALUE_KIND { number, fraction, text, client };

struct TOKEN_VALUE
{
    VALUE_KIND kind;
    int32_t number = 0;
    double fraction = 0.0;
    const RAW_STRING *text = nullptr;
    const STRING_CLIENT *client = nullptr;
};

bool is_digit(uint8_t c)
{
    return c >= '0' && c <= '9';
}

// Reads a run of digits as a number, saturating above the largest field.
int32_t read_field(const RAW_STRING &format, int32_t &position)
{
    int32_t value = 0;
    while (is_digit(format.get_char(position))) {
        value = std::min(value * 10 + (format.get_char(position) - '0'), largest_format_field + 1);
        ++position;
    }
    return value;
}

// Templates come from language files, and values filled in by earlier passes may hold
// text typed by players, so a format goes to printf only when it is flags, a width and
// a precision: [-+ 0#]*[0-9]*(\.[0-9]+)? with small numbers. The "#" flag only where the
// conversion defines it: for a fraction, not for a whole number.
bool is_safe_print_format(const RAW_STRING &format, bool alternate_form)
{
    const int32_t length = format.get_length();
    int32_t position = 0;
    while (position < length) {
        const uint8_t c = format.get_char(position);
        if (c == '#' && !alternate_form)
            return false;
        if (c != '-' && c != '+' && c != ' ' && c != '0' && c != '#')
            break;
        ++position;
    }
    if (read_field(format, position) > largest_format_field)
        return false;
    if (format.get_char(position) == '.') {
        ++position;
        if (!is_digit(format.get_char(position)) || read_field(format, position) > largest_format_field)
            return false;
    }
    return position == length;
}

void format_number(RAW_STRING &out, int32_t n, const RAW_STRING &format)
{
    const bool nested = number_template_depth > 0;
    if (format.is_empty()) {
        out.assign_number(n);
    } else if (format.equals(RAW_STRING("nth")) && !nested) {
        const NUMBER_TEMPLATE_SCOPE scope;
        const int32_t d = n % 10;
        const int32_t h = n % 100;
        if (d == 1 && h != 11)
            out.translate("<%number#1 - eg 1st>st", 0);
        else if (d == 2 && h != 12)
            out.translate("<%number#1 - eg 2nd>nd", 0);
        else if (d == 3 && h != 13)
            out.translate("<%number#1 - eg 3rd>rd", 0);
        else
            out.translate("<%number#1 - eg 4th>th", 0);
        out.insert_number(1, n);
    } else if (format.equals(RAW_STRING("text")) || format.equals(RAW_STRING("Text"))) {
        if (n < 0 || n > 20)
            out.assign_number(n);
        else
            out.translate(format.get_char(0) == 't' ? number_words[n] : capitalised_number_words[n], 0);
    } else if (format.equals(RAW_STRING("time")) && !nested) {
        // A time code hhmm.
        const NUMBER_TEMPLATE_SCOPE scope;
        const uint16_t code = static_cast<uint16_t>(n & 0xFFFF);
        out.translate("<%number#1 - hours>:<%number#2-02 - minutes>", 0);
        out.insert_number(1, static_cast<int8_t>(code / 100));
        out.insert_number(2, static_cast<int8_t>(code % 100));
    } else if (is_safe_print_format(format, false)) {
        RAW_STRING print_format("%");
        print_format.append(format);
        print_format.append_char('d');
        out.format(print_format.get_text(), static_cast<int>(n));
    } else {
        out.assign_number(n);
    }
}

void format_fraction(RAW_STRING &out, double value, const RAW_STRING &format)
{
    if (!format.is_empty() && is_safe_print_format(format, true)) {
        RAW_STRING print_format("%");
        print_format.append(format);
        print_format.append_char('f');
        out.format(print_format.get_text(), value);
    } else {
        out.assign_double(value);
    }
}

// The value's text for the format; the client's grammar code goes to grammar_code.
void format_value(RAW_STRING &out, const TOKEN_VALUE &value, const RAW_STRING &format, uint8_t &grammar_code)
{
    switch (value.kind) {
    case VALUE_KIND::number:
        format_number(out, value.number, format);
        break;
    case VALUE_KIND::fraction:
        format_fraction(out, value.fraction, format);
        break;
    case VALUE_KIND::text:
        out.assign(*value.text);
        break;
    case VALUE_KIND::client:
        out.clear();
        grammar_code = value.client->get_text(out, format.get_text());
        break;
    }
}

// Whether the placeholder opening at position (its "<%" or "[%") has exactly this name:
// the name must not continue in a digit, so "number#1" is not "number#12".
bool is_token_named(const RAW_STRING &text, int32_t position, const RAW_STRING &name)
{
    const int32_t name_length = name.get_length();
    for (int32_t i = 0; i < name_length; ++i) {
        if (text.get_char(position + 2 + i) != name.get_char(i))
            return false;
    }
    return !is_digit(text.get_char(position + 2 + name_length));
}

// Fills every placeholder of the name in one pass. The text is read, never changed,
// while the output is built; the output then replaces it.
void replace_token(RAW_STRING &text, const RAW_STRING &name, const TOKEN_VALUE &value, const PROPERTY_LIST *link)
{
    const int32_t length = text.get_length();
    const int32_t name_length = name.get_length();
    const bool linked = link && link->get_count() > 0;
    RAW_STRING link_xml;
    if (linked)
        link->write_xml(link_xml, null_code);

    RAW_STRING out;
    RAW_STRING before;
    RAW_STRING after;
    RAW_STRING format;
    RAW_STRING value_text;
    uint8_t grammar_code = 0;
    int32_t p = 0;
    while (p < length) {
        before.clear();
        after.clear();
        int32_t group_start = -1;
        if (text.get_char(p) == '{') {
            const uint8_t previous = p > 0 ? text.get_char(p - 1) : 0;
            const int32_t close = text.find_char(p + 1, '}');
            // A "{" right after a placeholder is that placeholder's after-marker, kept
            // for its own pass; a "{" that is never closed is plain text.
            if (previous == '>' || previous == ']' || close >= length) {
                out.append_char('{');
                ++p;
                continue;
            }
            before = text.get_substring(p + 1, close - 1);
            group_start = p;
            p = close + 1;
            if (p >= length)
                break;
        }

        const uint8_t c = text.get_char(p);
        if ((c != '<' && c != '[') || text.get_char(p + 1) != '%') {
            // A brace group not followed by a placeholder is dropped.
            out.append_char(static_cast<char>(c));
            ++p;
            continue;
        }
        if (!is_token_named(text, p, name)) {
            if (group_start >= 0)
                out.append(text.get_substring(group_start, p - 1));
            out.append_char(static_cast<char>(c));
            ++p;
            continue;
        }

        const char closing = c == '<' ? '>' : ']';
        const int32_t after_name = p + 2 + name_length;
        format.clear();
        const uint8_t separator = text.get_char(after_name);
        if (after_name < length && !is_blank_char(static_cast<char>(separator)) && separator != closing) {
            int32_t end = after_name + 1;
            while (end < length && !is_blank_char(static_cast<char>(text.get_char(end))) && text.get_char(end) != closing)
                ++end;
            format = text.get_substring(after_name + 1, std::min(end, after_name + 1 + longest_format) - 1);
        }
        // Without its closing character the placeholder runs to the end of the text.
        int32_t token_end = text.find_char(after_name, closing);
        if (token_end < length && text.get_char(token_end + 1) == '{') {
            const int32_t close = text.find_char(token_end + 2, '}');
            if (close < length) {
                after = text.get_substring(token_end + 2, close - 1);
                token_end = close;
            }
        }

        format_value(value_text, value, format, grammar_code);
        const RAW_STRING replacement = RAW_STRING::apply_grammar(before, value_text, after, grammar_code);
        if (linked) {
            out.append_char(link_mark);
            out.append(link_xml);
            out.append_char(link_text_mark);
            out.append(replacement);
            out.append_char(link_mark);
        } else {
            out.append(replacement);
        }
        p = token_end + 1;
    }
    text.assign(out);
}

RAW_STRING make_token_name(const char *type_name, int16_t index)
{
    RAW_STRING name;
    name.format("%s#%d", type_name ? type_name : "", static_cast<int>(index));
    return name;
}

} // namespace

bool STRING_CLIENT::get_link_properties(PROPERTY_LIST &properties, int8_t variant) const
{
    return false;
}

STRING STRING_CLIENT::get_string(const char *format) const
{
    STRING text;
    get_text(text, format ? format : "");
    return text;
}

void RAW_STRING::insert_number(int16_t index, int32_t value, const PROPERTY_LIST *link)
{
    TOKEN_VALUE token{VALUE_KIND::number};
    token.number = value;
    replace_token(*this, make_token_name("number", index), token, link);
}

void RAW_STRING::insert_fraction(int16_t index, double value, const PROPERTY_LIST *link)
{
    TOKEN_VALUE token{VALUE_KIND::fraction};
    token.fraction = value;
    replace_token(*this, make_token_name("fraction", index), token, link);
}

void RAW_STRING::insert_string(int16_t index, const RAW_STRING &text, const PROPERTY_LIST *link)
{
    TOKEN_VALUE token{VALUE_KIND::text};
    // The text may be this very string.
    const RAW_STRING copy(text);
    token.text = &copy;
    replace_token(*this, make_token_name("string", index), token, link);
}

void RAW_STRING::insert_client(int16_t index, const STRING_CLIENT *client, int8_t variant)
{
    if (!client)
        return;
    TOKEN_VALUE token{VALUE_KIND::client};
    token.client = client;
    const RAW_STRING name = make_token_name(client->get_type_name(), index);
    if (variant == -1) {
        replace_token(*this, name, token, nullptr);
        return;
    }
    PROPERTY_LIST link;
    const bool is_link = client->get_link_properties(link, variant);
    replace_token(*this, name, token, is_link ? &link : nullptr);
}

void RAW_STRING::insert_client_ref(int16_t index, const STRING_CLIENT &client, int8_t variant)
{
    insert_client(index, &client, variant);
}

void RAW_STRING::insert_cash(int16_t index, const CASH &amount, const PROPERTY_LIST *link)
{
    TOKEN_VALUE token{VALUE_KIND::client};
    token.client = &amount;
    replace_token(*this, make_token_name(amount.get_type_name(), index), token, link);
}

void RAW_STRING::strip_link_markup()
{
    const int32_t length = get_length();
    if (find_char(0, link_mark) >= length)
        return;
    RAW_STRING out;
    int32_t p = 0;
    while (p < length) {
        const char c = static_cast<char>(get_char(p));
        if (c != link_mark) {
            out.append_char(c);
            ++p;
            continue;
        }
        const int32_t close = find_char(p + 1, link_mark);
        if (close >= length)
            break; // an unclosed span takes the rest of the text with it
        const int32_t text_mark = find_char(p + 1, link_text_mark);
        if (text_mark < close)
            out.append(get_substring(text_mark + 1, close - 1));
        p = close + 1;
    }
    assign(out);
}
