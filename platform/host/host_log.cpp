/*
 * Sends each log line to one replaceable sink, held with its context as shared state. The default
 * sink writes to standard error first, so the line is shown there even when no file can be
 * written, and then appends it with a time to the application's log file. Before the first append
 * of a run, an overlong file is moved aside.
 */
#include "platform/host/host.h"
#include "platform/host/host_preferences.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace host {
namespace {

// A log past this size is kept once as the old log and begun afresh, so that the user's
// folder never fills with the reports of years of play.
constexpr off_t longest_log = 1024 * 1024;

// Set at the first append, so the size is looked at once per run and a log may outgrow the limit
// until the next start.
bool log_checked_this_run = false;

void keep_old_log_when_long(const std::string &path)
{
    struct stat facts{};
    if (stat(path.c_str(), &facts) != 0 || facts.st_size <= longest_log)
        return;
    // Swaps a four-character ending: "a.txt" becomes "a.old.txt". The rename replaces an older log
    // of that name.
    const std::string old = path.substr(0, path.size() - 4) + ".old.txt";
    rename(path.c_str(), old.c_str());
}

std::string time_stamp()
{
    const time_t now = static_cast<time_t>(get_time_seconds());
    tm parts{};
    char text[32] = "";
    // The time is UTC; if it cannot be broken down the stamp is empty.
    if (gmtime_r(&now, &parts))
        strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

void append_to_file(const std::string &path, const std::string &line)
{
    const int descriptor = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return;
    size_t done = 0;
    while (done < line.size()) {
        // A write may take only part of the line, so the loop goes on from what was taken.
        const ssize_t wrote = write(descriptor, line.data() + done, line.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            break;
        done += static_cast<size_t>(wrote);
    }
    close(descriptor);
}

void default_log_sink(const char *application, const char *caption, const char *body, void *)
{
    write_log_line_to_stderr(application, caption, body, nullptr);
    const std::string path = get_log_file_path(application);
    if (path.empty())
        return;
    const std::string folder = path.substr(0, path.rfind('/'));
    if (!make_user_folders(folder))
        return;
    if (!log_checked_this_run) {
        log_checked_this_run = true;
        keep_old_log_when_long(path);
    }
    std::string line = time_stamp();
    line += ' ';
    line += caption ? caption : "";
    line += ": ";
    line += body ? body : "";
    line += '\n';
    append_to_file(path, line);
}

LOG_SINK current_sink = default_log_sink;
void *current_context = nullptr;

} // namespace

void write_log_line_to_stderr(const char *, const char *caption, const char *body, void *)
{
    write_message_box_to_stderr(caption, body, nullptr);
}

void write_standard_output_line(const char *text)
{
    std::fputs(text ? text : "", stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void write_log_line(const char *application, const char *caption, const char *body)
{
    current_sink(application ? application : "", caption, body, current_context);
}

void set_log_sink(LOG_SINK sink, void *context)
{
    current_sink = sink ? sink : default_log_sink;
    current_context = sink ? context : nullptr;
}

void get_log_sink(LOG_SINK &sink, void *&context)
{
    // The default sink is reported as null, which set_log_sink turns back into the default, so a
    // saved pair can be handed back as it is.
    sink = current_sink == default_log_sink ? nullptr : current_sink;
    context = current_context;
}

} // namespace host
