/*
 * Cuts one line of chat-server text into a prefix, a command and numbered parameters by moving a
 * single position from left to right. split clears the previous result first, and the getters read
 * what it left behind.
 */
#include "kernel/irc_line.h"

namespace {

const RAW_STRING empty_text;

int32_t skip_spaces(const RAW_STRING &line, int32_t at)
{
    while (at < line.get_length() && line.get_char(at) == ' ')
        ++at;
    return at;
}

} // namespace

bool IRC_LINE::split(const RAW_STRING &line)
{
    nick.clear();
    user_host.clear();
    command.clear();
    for (int32_t i = 0; i < parameter_count; ++i)
        parameters[i].clear();
    parameter_count = 0;
    last = 0;

    const int32_t length = line.get_length();
    int32_t at = skip_spaces(line, 0);
    // ":bob!b@host PRIVMSG #a :hi there" gives nick "bob" and user_host "!b@host": the separator
    // stays with the second part.
    if (at < length && line.get_char(at) == ':') {
        const int32_t end = line.find_char(at + 1, ' ');
        const RAW_STRING prefix = line.get_substring(at + 1, end - 1);
        const int32_t nick_end = prefix.find_first_of(0, "!@");
        nick = prefix.get_prefix(nick_end - 1).get_prefix(max_nick_length - 1);
        user_host = prefix.get_substring(nick_end, prefix.get_length() - 1).get_prefix(max_prefix_length - 1);
        at = skip_spaces(line, end);
    }
    if (at >= length)
        return false;
    const int32_t command_end = line.find_char(at, ' ');
    command = line.get_substring(at, command_end - 1);
    at = skip_spaces(line, command_end);
    while (at < length && parameter_count < max_parameters) {
        // An empty text after the colon still counts as a parameter but leaves last at 0, so
        // has_last() is false for it.
        if (line.get_char(at) == ':') {
            parameters[parameter_count++] = line.get_substring(at + 1, length - 1);
            if (!parameters[parameter_count - 1].is_empty())
                last = parameter_count;
            break;
        }
        const int32_t end = line.find_char(at, ' ');
        parameters[parameter_count++] = line.get_substring(at, end - 1);
        at = skip_spaces(line, end);
    }
    return true;
}

const RAW_STRING &IRC_LINE::get_parameter(int32_t number) const
{
    // get_last() lands here with number 0 when there is no last parameter; the shared empty text
    // keeps the returned reference valid.
    return has_parameter(number) ? parameters[number - 1] : empty_text;
}

RAW_STRING IRC_LINE::join_parameters(int32_t first) const
{
    RAW_STRING text;
    const int32_t start = first < 1 ? 1 : first;
    for (int32_t i = start; i <= parameter_count; ++i) {
        if (i > start)
            text.append_char(' ');
        text.append(parameters[i - 1]);
    }
    return text;
}
