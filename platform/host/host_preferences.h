// The host layer's stand-ins for the registry and for the machine's own description:
// the per-user preference store and the facts about processor, memory and locale.
// Plain C++ with no game types, like host.h.
#pragma once

#include <cstdint>
#include <string>

namespace host {

// Preferences live in one text file per user and application:
// "<configuration home>/Quillmoor Ltd/<application>/preferences", the configuration
// home being $XDG_CONFIG_HOME when it is an absolute path, else ".config" in the home
// folder. The file holds "[section]" lines, each followed by its "name=value" lines.
// Every byte of a section, name or value that could end a line or be taken for a
// separator is written as "\xHH", so no text can forge another entry. Sections and
// names match regardless of case (Windows-1252 letters), as registry keys do.
std::string get_config_home();
// Empty when there is no configuration home or the application name cannot be one
// folder's name (empty, ".", "..", or holding '/').
std::string get_preference_file_path(const char *application);
// True with the value when the store holds it; false when the store, the section or
// the name is missing or the store cannot be read.
bool read_preference_value(const char *application, const char *section, const char *name, std::string &value);
// Creates the store's folders as needed and rewrites the file through a temporary
// file in the same folder and a rename, so a failure never leaves half a file.
bool write_preference_value(const char *application, const char *section, const char *name, const char *value);

// Makes every missing folder of the path; the folders it makes are the user's alone.
bool make_user_folders(const std::string &path);

// The game's log, "log.txt" beside the preferences; empty when they have no folder.
std::string get_log_file_path(const char *application);
// The log line sink. The default appends "<UTC time> <caption>: <body>" to the log file
// of the application and writes the line to stderr; a log that has grown past 1 MiB is
// first kept as "log.old.txt" and begun afresh, once a run. Tests capture the lines.
using LOG_SINK = void (*)(const char *application, const char *caption, const char *body, void *context);
void write_log_line(const char *application, const char *caption, const char *body);
void set_log_sink(LOG_SINK sink, void *context);
// The sink set, null for the default; a sink that stands in for a while puts it back.
void get_log_sink(LOG_SINK &sink, void *&context);
void write_log_line_to_stderr(const char *application, const char *caption, const char *body, void *context);

// One line on standard output, flushed at once (the console server's progress).
void write_standard_output_line(const char *text);

// The number of processors online (at least 1).
int32_t get_processor_count();
// The machine's architecture as uname names it ("x86_64", "aarch64", ...).
std::string get_machine_architecture();
// The processor's clock in MHz from cpufreq (base frequency, else the highest
// frequency) in sys_cpu_folder/cpu0/cpufreq, else the first "cpu MHz" line of the
// cpuinfo file; 0 when neither says.
uint32_t read_processor_mhz(const std::string &sys_cpu_folder, const std::string &cpuinfo_path);
// The same for this machine ("/sys/devices/system/cpu", "/proc/cpuinfo").
uint32_t get_processor_mhz();

struct MEMORY_FACTS
{
    uint64_t total_physical = 0; // bytes
    uint64_t available_physical = 0;
    uint64_t total_virtual = 0; // address space the process may use
    uint64_t available_virtual = 0;
};
// Physical memory from a meminfo file (MemTotal; MemAvailable, else MemFree +
// Buffers + Cached); false when it has no MemTotal. The virtual figures are the
// process's address-space limit (else the architecture's user address space) and
// that less the process's present size.
bool read_memory_facts(const std::string &meminfo_path, MEMORY_FACTS &facts);
// The same for this machine ("/proc/meminfo").
bool get_memory_facts(MEMORY_FACTS &facts);

// The user's locale as the first non-empty one of LC_ALL, LC_MESSAGES and LANG
// ("de_DE.UTF-8"); empty when none is set.
std::string get_locale_name();

} // namespace host
