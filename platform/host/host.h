// The host layer: the few services of the operating system that the game needs,
// over POSIX and SDL2. Plain C++ with no game types, so that every folder can use it.
#pragma once

#include <cstdint>
#include <string>

namespace host {

// Message boxes. The default shows an SDL box when a display is there, else writes to stderr.
// A sink replaces that: tests capture reports, the console server writes them to stderr.
using MESSAGE_BOX_SINK = void (*)(const char *caption, const char *body, void *context);
void show_message_box(const char *caption, const char *body);
void set_message_box_sink(MESSAGE_BOX_SINK sink, void *context);
// The sink set, null for the default; a sink that stands in for a while puts it back.
void get_message_box_sink(MESSAGE_BOX_SINK &sink, void *&context);
void write_message_box_to_stderr(const char *caption, const char *body, void *context);
// The box's text with every line longer than width characters broken at its last blank
// within the width (or, without one, at the width), the blanks at a break dropped. A
// box sizes itself to its longest line and a line beyond the screen is cut at its edge.
std::string wrap_message_lines(const char *text, size_t width);
bool has_display();
// Boxes for a program of its own that asks the user before it acts, texts in UTF-8.
// A question with OK and Cancel answers 1 for OK, 0 for Cancel and -1 when no box
// could be shown; a notice answers whether it was shown. Both need a display.
int ask_ok_or_cancel(const char *caption, const char *question);
bool show_notice(const char *caption, const char *notice);
// Ends what the boxes started.
void close_boxes();

// The warning sound. There is none to play on this platform.
void beep();

// Milliseconds from a monotonic clock, wrapping at 32 bits. Tests set the time themselves.
uint32_t get_tick_count();
void set_manual_ticks(uint32_t now);
void advance_manual_ticks(uint32_t milliseconds);
void clear_manual_ticks();

// Seconds since 1970 by the system clock, truncated to 32 bits, for names that must
// differ from one run to the next. Tests set it themselves.
uint32_t get_time_seconds();
void set_manual_time_seconds(uint32_t now);
void clear_manual_time_seconds();

// The folder holding the program, with a trailing "/". The variable BW4_PROGRAM_FOLDER
// points it elsewhere (tests use a fixture tree).
std::string get_program_folder();

// One of the user's own folders: the named variable ("XDG_CONFIG_HOME",
// "XDG_CACHE_HOME") when it holds an absolute path, else home_subfolder (".config",
// ".cache") in the home folder ($HOME when absolute, else the password entry's);
// empty when there is no home folder either.
std::string get_user_folder(const char *variable, const char *home_subfolder);

} // namespace host
