// One line from a chat server split into its parts: an optional prefix (":" and the
// sender), the command and up to fifteen parameters, the last of which may take the rest of
// the line after a ":". Lines come from the network: every part is cut to its field.
#pragma once

#include "foundation/raw_string.h"

#include <cstdint>

class IRC_LINE
{
public:
    static constexpr int32_t max_parameters = 15;
    static constexpr int32_t max_nick_length = 9;
    static constexpr int32_t max_prefix_length = 99;

    // False for a line without a command (empty, blanks, or a prefix alone).
    bool split(const RAW_STRING &line);

    // Parameters are numbered from 1; an empty text for one the line does not have.
    const RAW_STRING &get_parameter(int32_t number) const;
    bool has_parameter(int32_t number) const { return number >= 1 && number <= parameter_count; }
    // The parameter that took the rest of the line after ":", when it is not empty.
    bool has_last() const { return last != 0; }
    const RAW_STRING &get_last() const { return get_parameter(last); }
    // The parameters from the first given on, each after a space but the first.
    RAW_STRING join_parameters(int32_t first) const;

    // The prefix up to "!" or "@".
    RAW_STRING nick;
    // What follows the nick in the prefix.
    RAW_STRING user_host;
    RAW_STRING command;
    int32_t parameter_count = 0;

private:
    RAW_STRING parameters[max_parameters];
    // 0 when there is none.
    int32_t last = 0;
};
