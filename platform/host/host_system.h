// The host layer's process services: the single running copy, starting a program,
// and shared libraries. Plain C++ with no game types, like host.h.
#pragma once

#include <string>
#include <vector>

namespace host {

// Single running copy: an exclusive lock on the file "<name>.lock" in $XDG_RUNTIME_DIR
// (else the user's cache folder). The lock goes with the process however it ends.
// False when another process holds the lock of that name or the name is empty; a
// lock file that cannot be made at all lets the program run without one.
bool acquire_instance_lock(const char *name);
void release_instance_lock();
// The lock file's path for a name; empty when there is no folder to hold it.
std::string get_instance_lock_path(const char *name);

// A write to a pipe or socket whose reader has gone fails with an error instead of ending
// the process; called once at program start.
void ignore_broken_pipe_signal();

// Starts the program at path with the given argument vector (the first element is the
// program's own name as it sees it) and the current environment; never through a shell.
// Answers the new process's id, or -1 when it could not be started.
int start_program(const char *path, const std::vector<std::string> &arguments);
// Starts this program's own executable again with the given argument vector.
bool start_this_program_again(const std::vector<std::string> &arguments);

// Shared libraries. A file is accepted only when it is a regular file (not a link)
// that others cannot write; the check uses stat and never loads the file.
bool is_loadable_library_file(const char *path);
// Loads the library at an absolute path, resolving every symbol now and keeping them
// local to it; null when it cannot be loaded. reason (when given) receives the loader's text.
void *open_library(const char *path, std::string *reason);
// True when the library was loaded and is now unloaded.
bool close_library(void *library);
// The address of an exported function; null when the library has none of that name.
void *find_library_function(void *library, const char *name);

} // namespace host
