// Fixtures of the platform tests: a temporary folder of the test's own, files in it,
// and programs run as child processes with a chosen environment and standard input.
#pragma once

#include "scoped_variable.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace platform_fixture {

using ::TEMP_FOLDER;

inline void write_file(const std::filesystem::path &file, const std::string &contents)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << contents;
}

inline std::string read_file(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using ::SCOPED_VARIABLE;

// Another holder of a lock file: flock conflicts between separate opens even inside
// one process, so the test can play the other running copy itself.
class OTHER_COPY
{
public:
    explicit OTHER_COPY(const std::string &path)
        : descriptor(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
    }
    ~OTHER_COPY()
    {
        if (descriptor >= 0)
            close(descriptor);
    }
    bool lock() { return descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0; }

private:
    int descriptor;
};

struct CHILD_RESULT
{
    bool exited = false;
    int exit_code = -1;
    std::string output; // standard output
};

// Runs a program with the current environment changed by changes (an empty value
// removes the variable), standard input read from input_file (or /dev/null) and
// standard output captured through a file in output_folder.
inline CHILD_RESULT run_child(const std::vector<std::string> &arguments,
                              const std::map<std::string, std::string> &changes,
                              const std::filesystem::path &input_file,
                              const std::filesystem::path &output_folder)
{
    std::vector<std::string> environment;
    for (char **entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string key = text.substr(0, text.find('='));
        if (!changes.count(key))
            environment.push_back(text);
    }
    for (const auto &[key, value] : changes)
        if (!value.empty())
            environment.push_back(key + "=" + value);
    std::vector<char *> envp;
    for (std::string &text : environment)
        envp.push_back(text.data());
    envp.push_back(nullptr);
    std::vector<std::string> copies = arguments;
    std::vector<char *> argv;
    for (std::string &argument : copies)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const std::filesystem::path output_file = output_folder / "child_output.txt";
    const std::string input = input_file.empty() ? "/dev/null" : input_file.string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    CHILD_RESULT result;
    pid_t child = -1;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        return result;
    int status = 0;
    if (waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        result.exited = true;
        result.exit_code = WEXITSTATUS(status);
    }
    result.output = read_file(output_file);
    return result;
}

} // namespace platform_fixture
