/*
 * Turns a screen's widget map, a text of tab-separated lines, into a list of widgets, and answers
 * questions about that list and about the names and text patterns used to pick from it. read loads
 * the file and hands it to parse, which fills the list that the find methods walk in listed order;
 * they return pointers into it, which the next read or parse makes invalid. The free functions
 * keep no state: parse_widget_name and split_widget_point take a widget's name apart, while
 * text_holds and text_matches compare shown text with wanted text.
 */
#include "tools/ui_driver/widget_map_file.h"

#include <algorithm>
#include <cstdint>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// The map of a screen has some hundreds of widgets; a file far larger is not one.
constexpr std::streamoff largest_map = 16 * 1024 * 1024;
// The end line's count goes through parse_number, which takes at most seven characters, so this
// limit has to stay within them.
constexpr size_t most_widgets = 100000;

// Gives at least one field, even for an empty line, so parse can look at fields[0] without a
// check. Empty fields are kept, so the fields after them do not shift: "a", tab, tab, "b" gives
// "a", "" and "b".
std::vector<std::string> split_tabs(const std::string &line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

// Takes exactly eight digits of either case, so the shifts fill the 32 bits without pushing a
// digit out. After a bad digit value is left half built and means nothing.
bool parse_hex(const std::string &text, uint32_t &value)
{
    if (text.size() != 8)
        return false;
    value = 0;
    for (const char c : text) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        value = value << 4 | static_cast<uint32_t>(digit);
    }
    return true;
}

// The limit of seven characters, sign included, keeps the result between -999999 and 9999999, so
// neither the loop here nor the sums of places and sizes in find_on_row can overflow. value is
// untouched on failure.
bool parse_number(const std::string &text, int32_t &value)
{
    if (text.empty() || text.size() > 7)
        return false;
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size())
        return false;
    int32_t result = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        result = result * 10 + (text[i] - '0');
    }
    value = text[0] == '-' ? -result : result;
    return true;
}

// Undoes the escapes that keep a widget's text in one field of one line: a raw tab would split the
// field and a raw newline the line. An unknown escape, or one cut off by the end of the text,
// fails the whole text and leaves out partly filled.
bool unescape(const std::string &text, std::string &out)
{
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size())
            return false;
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'x': {
            uint32_t value = 0;
            if (i + 2 >= text.size())
                return false;
            // Six zeros bring the two digits up to the eight that parse_hex asks for: \xE9 is read
            // as "000000E9" and adds the single byte 0xE9.
            if (!parse_hex("000000" + text.substr(i + 1, 2), value))
                return false;
            out += static_cast<char>(value);
            i += 2;
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

} // namespace

bool WIDGET_MAP_FILE::read(const std::string &path, std::string &failure)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        failure = "no widget map at " + path;
        return false;
    }
    // The size is checked before the text is allocated, so a path to a huge file costs no memory.
    // tellg gives -1 when it fails.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0 || size > largest_map) {
        failure = "the widget map " + path + " is not a map's size";
        return false;
    }
    in.seekg(0);
    std::string text(static_cast<size_t>(size), '\0');
    in.read(text.data(), size);
    if (in.gcount() != size) {
        failure = "the widget map " + path + " could not be read";
        return false;
    }
    return parse(text, failure);
}

// Lines must come in one order: the screen, its widgets, the end. Each branch tests what came
// before as well as the tag, so a second screen line or a widget ahead of the screen falls through
// to the last branch and fails. The old map is cleared first, so after a failure the object holds
// what was read up to the bad line, not the earlier map.
bool WIDGET_MAP_FILE::parse(const std::string &text, std::string &failure)
{
    screen_id = 0;
    buffer_width = buffer_height = 0;
    widgets.clear();
    std::istringstream in(text);
    std::string line;
    bool seen_screen = false;
    while (std::getline(in, line)) {
        const std::vector<std::string> fields = split_tabs(line);
        // The third field is counted but not read, as are the third and fifth of a widget line.
        if (fields[0] == "screen" && !seen_screen && fields.size() == 5) {
            if (!parse_hex(fields[1], screen_id) || !parse_number(fields[3], buffer_width) ||
                !parse_number(fields[4], buffer_height)) {
                failure = "the map's screen line is malformed";
                return false;
            }
            seen_screen = true;
        } else if (fields[0] == "widget" && seen_screen && fields.size() == 11 &&
                   widgets.size() < most_widgets) {
            MAPPED_WIDGET widget;
            int32_t enabled = 0;
            if (!parse_hex(fields[1], widget.id) || !parse_hex(fields[3], widget.class_code) ||
                !parse_number(fields[5], widget.x) || !parse_number(fields[6], widget.y) ||
                !parse_number(fields[7], widget.width) || !parse_number(fields[8], widget.height) ||
                !parse_number(fields[9], enabled) || !unescape(fields[10], widget.text)) {
                failure = "a widget line of the map is malformed: " + line;
                return false;
            }
            widget.enabled = enabled != 0;
            widgets.push_back(std::move(widget));
        } else if (fields[0] == "end" && seen_screen && fields.size() == 2) {
            int32_t count = -1;
            // This also catches a count that was itself cut short: "120" cut to "12" still parses,
            // but does not match 120 widgets.
            if (!parse_number(fields[1], count) || count != static_cast<int32_t>(widgets.size())) {
                failure = "the map's end line does not count its widgets";
                return false;
            }
            // The newline that closes the end line does not count as a further line, but an empty
            // line after it does.
            if (std::getline(in, line)) {
                failure = "the map goes on past its end line";
                return false;
            }
            return true;
        } else {
            failure = "the map holds a line it does not expect: " + line.substr(0, 80);
            return false;
        }
    }
    failure = "the map has no end line";
    return false;
}

// With an index, disabled widgets are counted too, and an index past the last match gives null
// instead of falling back to the first.
const MAPPED_WIDGET *WIDGET_MAP_FILE::find(uint32_t id, int32_t index, bool by_class) const
{
    const MAPPED_WIDGET *first = nullptr;
    int32_t seen = 0;
    for (const MAPPED_WIDGET &widget : widgets) {
        if ((by_class ? widget.class_code : widget.id) != id)
            continue;
        if (index > 0) {
            if (++seen == index)
                return &widget;
            continue;
        }
        if (widget.enabled)
            return &widget;
        if (!first)
            first = &widget;
    }
    return index > 0 ? nullptr : first;
}

const MAPPED_WIDGET *WIDGET_MAP_FILE::find_text(const std::string &text) const
{
    // An open menu takes every click, so its rows come before what lies beneath it.
    const MAPPED_WIDGET *first = nullptr;
    // Kept apart from first because a disabled widget with the same text may be listed earlier: of
    // a disabled "OK" followed by an enabled one, the second is returned.
    const MAPPED_WIDGET *first_enabled = nullptr;
    for (const MAPPED_WIDGET &widget : widgets) {
        if (widget.text != text)
            continue;
        if (widget.class_code == menu_row_class && widget.enabled)
            return &widget;
        if (widget.enabled && !first_enabled)
            first_enabled = &widget;
        if (!first)
            first = &widget;
    }
    return first_enabled ? first_enabled : first;
}

// Takes the first match whether or not it is enabled. The comparison is text_holds, so the text
// may carry a "${place:N}" form.
const MAPPED_WIDGET *WIDGET_MAP_FILE::find_text_part(const std::string &text) const
{
    for (const MAPPED_WIDGET &widget : widgets)
        if (text_holds(widget.text, text))
            return &widget;
    return nullptr;
}

// One pass finds where the row ends, a second searches it. For a widget at x 10, y 100 and height
// 20, with another of its class at x 300 on the same line, a match needs its left edge from 10 to
// 299 and its middle from 100 to 119. Among several matches the order of the widgets decides, not
// that of the texts.
const MAPPED_WIDGET *WIDGET_MAP_FILE::find_on_row(const MAPPED_WIDGET &widget,
                                                 const std::vector<std::string> &texts) const
{
    const auto on_row = [&widget](const MAPPED_WIDGET &other) {
        const int32_t middle = other.y + other.height / 2;
        return middle >= widget.y && middle < widget.y + widget.height;
    };
    // A list shown in columns side by side: the row ends where the next widget of its
    // class on the same line begins the next column's row.
    int32_t row_end = INT32_MAX;
    for (const MAPPED_WIDGET &other : widgets)
        if (&other != &widget && other.class_code == widget.class_code && other.x > widget.x && on_row(other))
            row_end = std::min(row_end, other.x);
    for (const MAPPED_WIDGET &other : widgets) {
        if (&other == &widget || !on_row(other) || other.x < widget.x || other.x >= row_end)
            continue;
        for (const std::string &text : texts)
            if (other.text == text)
                return &other;
    }
    return nullptr;
}

// The forms are tried in turn, so "1234" is the number 1234 and not a four-character code. Nine
// decimal digits are the most accepted, since 999999999 fits in 32 bits and some ten-digit numbers
// do not; larger codes are written in hex.
bool parse_code(const std::string &text, uint32_t &code)
{
    if (text.size() > 2 && text[0] == '0' && text[1] == 'x') {
        if (text.size() > 10)
            return false;
        // Pads to the eight digits parse_hex needs: "0x1F" has 4 characters, so 6 zeros go before
        // "1F".
        return parse_hex(std::string(10 - text.size(), '0') + text.substr(2), code);
    }
    if (!text.empty() && text.size() <= 9 && text.find_first_not_of("0123456789") == std::string::npos) {
        code = static_cast<uint32_t>(std::stoul(text));
        return true;
    }
    if (text.size() != 4)
        return false;
    code = 0;
    // The first character ends in the highest byte, so "cont" gives 0x636F6E74. Without the cast a
    // byte above 0x7F could be sign-extended and overwrite the characters before it.
    for (const char c : text)
        code = code << 8 | static_cast<unsigned char>(c);
    return true;
}

bool parse_widget_name(const std::string &text, uint32_t &id, int32_t &index, bool &by_class)
{
    by_class = text.rfind("class:", 0) == 0;
    if (by_class)
        return parse_widget_name(text.substr(6), id, index);
    return parse_widget_name(text, id, index);
}

// Index 0 is kept for a name without "#", which find treats differently from 1, so a written "#0"
// is refused.
bool parse_widget_name(const std::string &text, uint32_t &id, int32_t &index)
{
    const size_t hash = text.find('#');
    index = 0;
    if (hash != std::string::npos) {
        if (!parse_number(text.substr(hash + 1), index) || index < 1)
            return false;
    }
    return parse_code(text.substr(0, hash), id);
}

bool split_widget_point(const std::string &text, std::string &name, double &across, double &down)
{
    const size_t at = text.find('@');
    name = text.substr(0, at);
    across = 0.5;
    down = 0.5;
    if (at == std::string::npos)
        return true;
    const std::string point = text.substr(at + 1);
    const size_t comma = point.find(',');
    if (comma == std::string::npos)
        return false;
    // strtod must use up the whole part, so "0.5x" fails. "nan" fails too, since it satisfies
    // neither comparison.
    const auto fraction = [](const std::string &part, double &value) {
        char *end = nullptr;
        value = std::strtod(part.c_str(), &end);
        return !part.empty() && end && *end == '\0' && value >= 0 && value <= 1;
    };
    return fraction(point.substr(0, comma), across) && fraction(point.substr(comma + 1), down);
}

// Gives a code in readable form: 0x636F6E74 becomes 'cont' in quotes, while 5, whose upper bytes
// are zero, becomes a plain decimal 5. One unprintable byte is enough to choose the number.
std::string code_text(uint32_t code)
{
    std::string out;
    bool printable = true;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const auto c = static_cast<unsigned char>(code >> shift);
        printable = printable && c >= 0x20 && c <= 0x7E;
        out += static_cast<char>(c);
    }
    if (printable)
        return "'" + out + "'";
    char number[16];
    std::snprintf(number, sizeof number, "%u", code);
    return number;
}

namespace {

// The last two digits are tested before the last one, so 111 gives "111th" while 121 gives
// "121st".
std::string place_text(int32_t place)
{
    const int32_t tens = place % 100;
    const int32_t units = place % 10;
    const char *suffix = tens >= 11 && tens <= 13 ? "th"
                         : units == 1             ? "st"
                         : units == 2             ? "nd"
                         : units == 3             ? "rd"
                                                  : "th";
    return std::to_string(place) + suffix;
}

} // namespace

// Writes out each place from 1 to N and searches for the result. Only the first "${place:" form is
// expanded; a second one stays in the text after it and must show literally.
bool text_holds(const std::string &shown, const std::string &wanted)
{
    const std::string opening = "${place:";
    const size_t at = wanted.find(opening);
    if (at == std::string::npos)
        return shown.find(wanted) != std::string::npos;
    const size_t close = wanted.find('}', at);
    const std::string count_text =
        close == std::string::npos ? "" : wanted.substr(at + opening.size(), close - at - opening.size());
    int32_t count = 0;
    bool digits = !count_text.empty() && count_text.size() <= 3;
    for (const char c : count_text) {
        if (c < '0' || c > '9')
            digits = false;
        count = count * 10 + (c - '0');
    }
    if (!digits)
        count = 0;
    if (count < 1)
        return shown.find(wanted) != std::string::npos;
    // A place is a whole number: "16th" must not pass as "6th", so the text before the
    // place must not end in a digit where it shows.
    const std::string before = wanted.substr(0, at);
    const std::string after = wanted.substr(close + 1);
    for (int32_t place = 1; place <= count; ++place) {
        const std::string candidate = before + place_text(place) + after;
        // Later occurrences are tried as well, because the first may be the tail of a longer
        // number: in "21st, 1st" the "1st" at offset 1 is refused and the one at offset 6
        // accepted.
        for (size_t found = shown.find(candidate); found != std::string::npos;
             found = shown.find(candidate, found + 1)) {
            const size_t number_at = found + before.size();
            if (number_at == 0 || shown[number_at - 1] < '0' || shown[number_at - 1] > '9')
                return true;
        }
    }
    return false;
}

namespace {

// A pattern's pieces: a literal text, or with is_name a name's slot.
struct PATTERN_PIECE
{
    std::string text;
    bool is_name = false;
};

// Neighbouring literals are joined into one piece. After a "${" that opens no slot the scan goes
// on just behind it, so "${a${b}" gives the literal "${a" and then the name b.
std::vector<PATTERN_PIECE> pattern_pieces(const std::string &pattern)
{
    std::vector<PATTERN_PIECE> pieces;
    size_t at = 0;
    while (at < pattern.size()) {
        const size_t open = pattern.find("${", at);
        const size_t close = open == std::string::npos ? std::string::npos : pattern.find('}', open);
        const std::string name =
            close == std::string::npos ? std::string() : pattern.substr(open + 2, close - open - 2);
        // Only "${NAME}" with a plain name is a slot; "${place:6}" and a lone "${" are text.
        const bool slot = !name.empty() && name.find_first_of(":${ ") == std::string::npos;
        const size_t literal_end = slot ? open : open == std::string::npos ? pattern.size() : open + 2;
        if (literal_end > at) {
            if (!pieces.empty() && !pieces.back().is_name)
                pieces.back().text += pattern.substr(at, literal_end - at);
            else
                pieces.push_back({pattern.substr(at, literal_end - at), false});
        }
        if (slot)
            pieces.push_back({name, true});
        at = slot ? close + 1 : literal_end;
    }
    return pieces;
}

// Each try of a name's text spends one of the tries left: names side by side over a long
// text could otherwise take years to fail.
bool match_pieces(const std::string &shown, size_t at, const std::vector<PATTERN_PIECE> &pieces, size_t piece,
                  std::map<std::string, std::string> &found, int32_t &tries_left)
{
    // The count is shared by the whole recursion, so calls for literal pieces spend from it too.
    if (--tries_left < 0)
        return false;
    if (piece == pieces.size())
        return at == shown.size();
    const PATTERN_PIECE &part = pieces[piece];
    if (!part.is_name)
        return shown.compare(at, part.text.size(), part.text) == 0 &&
               match_pieces(shown, at + part.text.size(), pieces, piece + 1, found, tries_left);
    // A name that already has a text is held to it: "${a}-${a}" matches "x-x" but not "x-y".
    const auto known = found.find(part.text);
    if (known != found.end())
        return shown.compare(at, known->second.size(), known->second) == 0 &&
               match_pieces(shown, at + known->second.size(), pieces, piece + 1, found, tries_left);
    // Shorter texts come first, and a longer one is tried only when the rest fails. For "${a}
    // ${b}" over "A B C", a takes "A"; b then fails with "B" and " " after it, and succeeds with
    // "B C".
    for (size_t length = 1; at + length <= shown.size(); ++length) {
        found[part.text] = shown.substr(at, length);
        if (match_pieces(shown, at + length, pieces, piece + 1, found, tries_left))
            return true;
    }
    // The name must be forgotten here, or the next try of an earlier name would find it known and
    // hold it to its last failed text.
    found.erase(part.text);
    return false;
}

} // namespace

bool text_matches(const std::string &shown, const std::string &pattern, std::map<std::string, std::string> &found)
{
    constexpr size_t most_names = 8;
    constexpr size_t longest_text = 1000;
    const std::vector<PATTERN_PIECE> pieces = pattern_pieces(pattern);
    // A name that stands twice counts twice towards the limit.
    const auto names = std::count_if(pieces.begin(), pieces.end(), [](const PATTERN_PIECE &p) { return p.is_name; });
    if (static_cast<size_t>(names) > most_names || shown.size() > longest_text)
        return false;
    // Matching into a separate map leaves found untouched on failure. It also means that texts
    // already in found do not bind the match; they are overwritten on success.
    std::map<std::string, std::string> trial;
    int32_t tries_left = 1000000;
    if (!match_pieces(shown, 0, pieces, 0, trial, tries_left))
        return false;
    for (const auto &[name, text] : trial)
        found[name] = text;
    return true;
}

// A name that stands twice is listed twice.
std::vector<std::string> pattern_names(const std::string &pattern)
{
    std::vector<std::string> names;
    for (const PATTERN_PIECE &piece : pattern_pieces(pattern))
        if (piece.is_name)
            names.push_back(piece.text);
    return names;
}
