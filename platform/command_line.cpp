/*
 * Keeps the program's arguments both as a vector and as one escaped line, and looks up switches in
 * such a line. keep_program_arguments fills the two file-level stores, and the getters hand out
 * views into them, so a later call to it makes earlier results stale. The search walks the escaped
 * text word by word and undoes the escaping only while it copies a value out.
 */
#include "platform/command_line.h"

#include "foundation/raw_string.h"

#include <cstring>

namespace {

std::vector<std::string> program_arguments;
std::string command_line;

bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

// The argument a "b becomes "a \"b" in the line, and an empty one becomes "", which keeps its
// place as a word.
void append_argument(std::string &line, const std::string &argument)
{
    bool quoted = argument.empty();
    for (char c : argument)
        if (is_blank(c))
            quoted = true;
    if (!line.empty())
        line += ' ';
    if (quoted)
        line += '"';
    for (char c : argument) {
        if (c == '"' || c == '\\')
            line += '\\';
        line += c;
    }
    if (quoted)
        line += '"';
}

} // namespace

void keep_program_arguments(int argc, const char *const *argv)
{
    program_arguments.clear();
    command_line.clear();
    // A null entry ends the list even before argc is reached. The program's own name goes into the
    // vector but not into the line.
    for (int i = 0; argv && i < argc && argv[i]; ++i) {
        program_arguments.emplace_back(argv[i]);
        if (i > 0)
            append_argument(command_line, program_arguments.back());
    }
}

const std::vector<std::string> &get_program_arguments()
{
    return program_arguments;
}

const char *get_command_line()
{
    return command_line.c_str();
}

bool find_command_line_switch(const RAW_STRING &switch_text, RAW_STRING *out)
{
    return find_switch_in_text(command_line.c_str(), switch_text, out);
}

bool find_switch_in_text(const char *line, const RAW_STRING &switch_text, RAW_STRING *out)
{
    const int32_t switch_length = switch_text.get_length();
    if (!line || switch_length == 0)
        return false;
    const char *text = switch_text.get_text();
    const size_t length = std::strlen(line);
    size_t at = 0;
    for (;;) {
        while (at < length && is_blank(line[at]))
            ++at;
        if (at >= length)
            return false;
        const size_t end = at + static_cast<size_t>(switch_length);
        // Compared with the raw line before any unescaping, and the match must end at a blank or
        // at the line's end: -a does not match the word -ab.
        if (end <= length && std::memcmp(line + at, text, static_cast<size_t>(switch_length)) == 0 &&
            (end == length || is_blank(line[end]))) {
            at = end;
            break;
        }
        // Past this word: quotes join blanks into it, a backslash hides the next character.
        bool quoted = false;
        while (at < length) {
            const char c = line[at];
            if (c == '\\') {
                // A backslash that ends the line has nothing to hide, so the step is cut at the
                // length.
                at = at + 2 < length ? at + 2 : length;
                continue;
            }
            if (c == '"')
                quoted = !quoted;
            else if (is_blank(c) && !quoted)
                break;
            ++at;
        }
    }
    if (!out)
        return true;
    out->clear();
    while (at < length && is_blank(line[at]))
        ++at;
    // A word that begins with "-" is the next switch, but a negative number is a value: a
    // count given as -2 is refused for what it is rather than taken as missing.
    if (at >= length || (line[at] == '-' && !(at + 1 < length && line[at + 1] >= '0' && line[at + 1] <= '9')))
        return true;
    bool quoted = false;
    while (at < length) {
        const char c = line[at];
        // A quote only switches the mode and does not end the word: a" "b is read as a b.
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '\\') {
            if (at + 1 < length)
                out->append_char(line[at + 1]);
            // Steps onto the escaped character, and the shared step below passes it, so an escaped
            // quote never reaches the quote test.
            ++at;
        } else if (is_blank(c) && !quoted) {
            break;
        } else {
            out->append_char(c);
        }
        ++at;
    }
    return true;
}
