// The program's arguments and the command-line text the switches are read from.
// The text is the arguments after the program's own name joined by blanks, each
// written so that the switch reader gives it back whole: a double quote or a
// backslash gets a backslash before it, and an argument that is empty or holds a
// blank goes between double quotes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class RAW_STRING;

void keep_program_arguments(int argc, const char *const *argv);
// The whole argument vector as the program received it, its own name first.
const std::vector<std::string> &get_program_arguments();
const char *get_command_line();

// Whether the switch is one of the command line's words. With out, the next word
// (unless it begins with "-" and is not a negative number) is copied into it, quotes and
// backslashes taken away; out is empty when there is no such word.
bool find_command_line_switch(const RAW_STRING &switch_text, RAW_STRING *out = nullptr);
// The same, on a given text.
bool find_switch_in_text(const char *line, const RAW_STRING &switch_text, RAW_STRING *out);
