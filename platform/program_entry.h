// The program entry, its one main loop and the error exit.
#pragma once

#include <cstdint>

class CONTROL;
class RAW_STRING;

// Builds the running system; answers the application object, or null when start-up failed.
using KERNEL_BUILDER = CONTROL *(*)();

// Keeps the arguments, builds the system, runs the main loop and tears everything down.
// Answers the program's exit code.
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

void show_message_box(const RAW_STRING &caption, const RAW_STRING &text);
void beep();
