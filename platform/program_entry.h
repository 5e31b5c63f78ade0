// The program entry, its one main loop, the error exit and the restart.
#pragma once

#include <cstdint>

class CONTROL;
class RAW_STRING;

// Builds the running system; answers the application object, or null when start-up failed.
using KERNEL_BUILDER = CONTROL *(*)();

// Keeps the arguments, builds the system, runs the main loop and tears everything down.
// Answers the program's exit code. The switch "-rule_libraries" lets replacement
// rule-group library files beside the program be loaded.
int run_program_entry(int argc, char **argv, KERNEL_BUILDER build);

// True from just before the first step of the main loop until the loop has ended.
bool is_main_loop_running();

// Leaves the main loop through the entry when it is running, else ends the process with -1.
[[noreturn]] void raise_error_exit();

// The one exception of the program: thrown by raise_error_exit, caught only by the entry.
// Code that calls back from a C library catches it at that frame and raises it again after.
struct ERROR_EXIT
{
};

// For the program's own application object only: destroys it, lets go of the single
// running copy, starts the program again with the same arguments and ends this process
// with 0 (with -1 when the new copy could not be started). Any other control: nothing.
void restart_program(CONTROL *control);

// A box the person must answer; with the host's own boxes it is logged as well.
void show_message_box(const RAW_STRING &caption, const RAW_STRING &text);
// One line in the game's log (beside the preferences, and on stderr), for the reports
// that are the developer's and the player's own business to look up, never a box.
// Nothing is written when the caption or the text is empty.
void write_to_log(const RAW_STRING &caption, const RAW_STRING &text);
// A console server's line for the person who started it: what it is doing, and when it is
// ready. Nothing for a program with a window.
void write_console_line(const RAW_STRING &text);
void beep();
