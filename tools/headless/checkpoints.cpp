/*
 * Plays a game to a list of days, saves at each, and can then prove the saves by running the
 * program again and comparing files byte for byte. The calls depend on each other: parse fills the
 * days, draw_days only notes a seed, and play sorts the days, adds the drawn ones and records a
 * stamp per save. check_checkpoints comes last, because the save names are built from those
 * stamps. Days and stamps share one index, so the list must not be reordered after play.
 */
#include "tools/headless/checkpoints.h"

#include "database/database.h"
#include "foundation/qv_date.h"
#include "foundation/random.h"
#include "game/game.h"
#include "tools/headless/headless_game.h"
#include "tools/headless/season_report.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>

// POSIX leaves this declaration to the program; run_program passes it on so that the child gets
// the same environment.
extern char **environ;

namespace {

namespace fs = std::filesystem;

const char *const saved_game_type = ".bw4";
const char *const report_type = ".report";
// The name the check's saves go under, in the check's own program folder.
const char *const check_name = "check";

// Pads to at least two digits: 7 gives "07", and a longer number is printed in full.
std::string two_digits(int32_t value)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%02d", value);
    return text;
}

// Months count from 0 in the date classes, hence the 1 added. The result must stay readable by
// parse_date, since check_checkpoints hands it to the child program as a checkpoint.
std::string entry_text(const QV_SHORT_DATE &date)
{
    return two_digits(date.get_day_of_month()) + "/" + two_digits(date.get_month() + 1) + "/" +
           std::to_string(date.get_year());
}

// "YYYY-MM-DD_HHMM": a save's name after the run's name.
std::string stamp_text(const QV_DATE &date)
{
    // The time code holds hours times 100 plus minutes: 905 splits into 9 and 5 and is written
    // "0905".
    const int32_t time = date.get_time_code();
    return std::to_string(date.get_year()) + "-" + two_digits(date.get_month() + 1) + "-" +
           two_digits(date.get_day_of_month()) + "_" + two_digits(time / 100) + two_digits(time % 100);
}

std::string read_text(const fs::path &path)
{
    // Binary mode keeps the bytes as stored, which the comparison needs. A file that cannot be
    // opened reads as an empty string, so same_file asks first whether both exist.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs the program with the arguments, its output into the log; true when it ends with 0.
bool run_program(const std::string &program, const std::vector<std::string> &arguments, const fs::path &log,
                 std::string &failure)
{
    // The pointers borrow the text of program and arguments, so neither may change before the
    // spawn. The list must end with a null pointer.
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(program.c_str()));
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The order matters: descriptor 1 is first opened on the emptied log, then 2 is made a copy of
    // it, so that output and errors land in one file through one shared position.
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t child = 0;
    // posix_spawn returns the error number itself instead of setting errno, and takes the program
    // as a path, without searching PATH.
    const int error = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        failure = program + " could not be started";
        return false;
    }
    int status = 0;
    // A signal can interrupt the wait with EINTR while the child still runs, so only other errors
    // count as losing it.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            failure = "the check's program was lost";
            return false;
        }
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return true;
    // The exit status has a meaning only when the child ended by itself; after a signal the
    // signal's number is given instead.
    failure = WIFEXITED(status) ? "the check ended with status " + std::to_string(WEXITSTATUS(status))
                                : "the check ended by signal " + std::to_string(WTERMSIG(status));
    // The lines of the check that failed.
    std::string output = read_text(log);
    size_t from = 0;
    // Takes the log line by line. A last line without a newline runs to the end of the text, and
    // from then passes the size and ends the loop. "FAILED" counts anywhere in a line, "headless:"
    // only at its start.
    while (from < output.size()) {
        size_t end = output.find('\n', from);
        if (end == std::string::npos)
            end = output.size();
        const std::string line = output.substr(from, end - from);
        if (line.find("FAILED") != std::string::npos || line.find("headless:") == 0)
            failure += "; " + line;
        from = end + 1;
    }
    return false;
}

} // namespace

bool CHECKPOINTS::parse_date(const std::string &text, QV_SHORT_DATE &date)
{
    int day = 0;
    int month = 0;
    int year = 0;
    char tail = 0;
    // The fourth conversion catches anything after the year: "01/07/2001x" converts four items and
    // is refused, "01/07" only two. The month is tested before get_days_in_month is asked, which
    // takes it counted from 0. 31/02/2001 fails because 31 is above 28.
    if (std::sscanf(text.c_str(), "%d/%d/%d%c", &day, &month, &year, &tail) != 3 || month < 1 || month > 12 ||
        year < 1900 || year > 2100 || day < 1 ||
        day > QV_SHORT_DATE::get_days_in_month(month - 1, static_cast<uint16_t>(year)))
        return false;
    date.set_date(day, month - 1, static_cast<uint16_t>(year), 0);
    return true;
}

bool CHECKPOINTS::parse(const std::string &list, std::string &error)
{
    days.clear();
    size_t from = 0;
    // The comparison includes the size so that an empty entry after a last comma is seen: "start,"
    // leaves from at 6, the size, and the empty entry is refused. An empty list is refused the
    // same way.
    while (from <= list.size()) {
        const size_t comma = list.find(',', from);
        const std::string entry = list.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        DAY day;
        QV_SHORT_DATE date;
        if (entry == "start") {
            // The value stays 0 until prepare puts in the game's date, which is not known here.
            day.at_start = true;
        } else if (parse_date(entry, date)) {
            day.value = date.get_value();
        } else {
            error = "the checkpoint \"" + entry + "\" is neither \"start\" nor a date DD/MM/YYYY";
            return false;
        }
        // Entries are kept as written, in any order and with repeats; prepare sorts and merges
        // them. When a later entry is refused, the ones before it remain in the list.
        days.push_back(day);
        if (comma == std::string::npos)
            break;
        from = comma + 1;
    }
    return true;
}

// Only stores the request; the drawing waits for prepare, because the span may begin at "start",
// which has no date yet.
void CHECKPOINTS::draw_days(uint32_t new_seed)
{
    draw = true;
    seed = new_seed;
}

// After play the index counts in date order, drawn days included, not in the order of the list
// given. An index past the end gives an empty string.
std::string CHECKPOINTS::get_entry(size_t index) const
{
    if (index >= days.size())
        return std::string();
    if (days[index].at_start)
        return "start";
    QV_SHORT_DATE date;
    date.set_from_value(days[index].value);
    return entry_text(date);
}

// Must run before the first save, since it settles the order that the indexes of days and stamps
// share. A named day before the game's date is refused, as the game can only be played forward;
// the game's own date is allowed.
bool CHECKPOINTS::prepare(const QV_SHORT_DATE &today, std::string &error, std::vector<std::string> &lines)
{
    for (DAY &day : days) {
        if (day.at_start)
            day.value = today.get_value();
        if (day.value < today.get_value()) {
            QV_SHORT_DATE date;
            date.set_from_value(day.value);
            error = "the checkpoint " + entry_text(date) + " is before the game's date " + entry_text(today);
            return false;
        }
    }
    // In date order, the start first on its day; a date named twice is one checkpoint.
    std::stable_sort(days.begin(), days.end(), [](const DAY &a, const DAY &b) {
        return a.value != b.value ? a.value < b.value : a.at_start && !b.at_start;
    });
    // std::unique drops only neighbours, so it needs the sort above. "start" and a named date on
    // the same day differ in at_start and both remain.
    days.erase(std::unique(days.begin(), days.end(),
                           [](const DAY &a, const DAY &b) { return a.value == b.value && a.at_start == b.at_start; }),
               days.end());
    if (!draw || days.empty())
        return true;
    QV_SHORT_DATE first;
    first.set_from_value(days.front().value);
    QV_SHORT_DATE last;
    last.set_from_value(days.back().value);
    // Offsets run from 1 to span - 1, which leaves out both ends. From 1 July to 6 July the span
    // is 5, and 2, 3, 4 and 5 July can be drawn. With a span of 0 or 1 there is nothing to draw.
    const int32_t span = last.get_days_since(first);
    std::vector<uint32_t> free_days;
    for (int32_t offset = 1; offset < span; ++offset) {
        const uint32_t value = first.add_days(static_cast<int16_t>(offset)).get_value();
        if (std::none_of(days.begin(), days.end(), [value](const DAY &day) { return day.value == value; }))
            free_days.push_back(value);
    }
    // The generator is seeded from the given seed alone, so the same seed with the same days to
    // choose from draws the same checkpoints again.
    RANDOM random(mix_random_seed(seed, 0, 0));
    std::string drawn;
    for (int32_t n = 0; n < drawn_day_count && !free_days.empty(); ++n) {
        const size_t pick = static_cast<size_t>(random.get_number(static_cast<int32_t>(free_days.size())));
        DAY day;
        day.value = free_days[pick];
        day.drawn = true;
        // Taking the day out of the pool keeps it from being drawn twice, and the loop ends early
        // once the pool is empty.
        free_days.erase(free_days.begin() + static_cast<std::ptrdiff_t>(pick));
        days.push_back(day);
        QV_SHORT_DATE date;
        date.set_from_value(day.value);
        drawn += " " + entry_text(date);
    }
    // The drawn days were appended behind the last checkpoint, so the list is sorted again; play
    // needs rising dates.
    std::stable_sort(days.begin(), days.end(), [](const DAY &a, const DAY &b) {
        return a.value != b.value ? a.value < b.value : a.at_start && !b.at_start;
    });
    lines.push_back("checkpoint days drawn from seed " + std::to_string(seed) + ":" + drawn);
    // The drawn days now belong to the list, so a second call must not add more.
    draw = false;
    return true;
}

// Answers only for checkpoints play has reached, as the stamps are filled there; otherwise the
// name is empty. The name "run" gives something like "run_2001-07-01_0900".
std::string CHECKPOINTS::save_name(const std::string &name, size_t index) const
{
    return index < stamps.size() ? name + "_" + stamps[index] : std::string();
}

bool CHECKPOINTS::play(HEADLESS_GAME &driver, const std::string &program_folder, const std::string &name,
                       std::vector<std::string> &lines)
{
    DATABASE *database = get_database();
    if (!database) {
        lines.push_back("checkpoints: FAILED: no game");
        return false;
    }
    std::string error;
    if (!prepare(database->get_current_date(), error, lines)) {
        lines.push_back("checkpoints: FAILED: " + error);
        return false;
    }
    // A checkpoint run saves at its checkpoints only: a loaded game would otherwise take
    // the program's auto-save preference and write over its own last save.
    driver.get_game().set_auto_save(0);
    // Emptied so that stamp i belongs to day i again when play is called once more.
    stamps.clear();
    SEASON_REPORT *report = driver.get_season_report();
    for (size_t i = 0; i < days.size(); ++i) {
        QV_SHORT_DATE date;
        date.set_from_value(days[i].value);
        // Counted from the game's present date each time, not from the checkpoint before. The
        // start is saved without playing, and so is a day the game already stands on.
        const int32_t ahead = date.get_days_since(database->get_current_date());
        if (!days[i].at_start && ahead > 0 && !driver.continue_days(ahead)) {
            lines.push_back("checkpoint " + entry_text(date) + ": FAILED: " + driver.get_failure());
            return false;
        }
        // The stamp uses the date and time the game really reached. It must be added before
        // save_name, which looks up stamp i.
        stamps.push_back(stamp_text(database->get_current_date()));
        const std::string saved = save_name(name, i);
        // The report's lines are taken before the save, so that a game loaded from it
        // goes on from the same moment of the report.
        const std::string report_lines = report ? report->take_checkpoint(driver.get_reports()) : std::string();
        if (!driver.save(saved)) {
            lines.push_back("checkpoint " + get_entry(i) + ": FAILED: " + driver.get_failure());
            return false;
        }
        if (report) {
            const fs::path path = fs::path(program_folder) / "data" / (saved + report_type);
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << report_lines;
            // Closing writes out what is still buffered, so the stream's state is tested after it;
            // a full disk might not show earlier.
            out.close();
            if (!out) {
                lines.push_back("checkpoint " + get_entry(i) + ": FAILED: " + path.string() + " could not be written");
                return false;
            }
        }
        lines.push_back("checkpoint " + get_entry(i) + (days[i].drawn ? " (drawn)" : "") + ": saved " + saved);
    }
    return true;
}

bool CHECKPOINTS::same_file(const std::string &a, const std::string &b, std::string &difference)
{
    std::error_code error;
    if (!fs::exists(a, error) || !fs::exists(b, error)) {
        // When both files are missing, the first is the one named.
        difference = (fs::exists(a, error) ? b : a) + " is missing";
        return false;
    }
    const std::string first = read_text(a);
    const std::string second = read_text(b);
    if (first == second)
        return true;
    // Finds the first differing byte, counted from 0. When one file is the beginning of the other,
    // this is the shorter one's size: "abc" and "abcd" differ from byte 3.
    size_t at = 0;
    while (at < first.size() && at < second.size() && first[at] == second[at])
        ++at;
    difference = a + " (" + std::to_string(first.size()) + " bytes) and " + b + " (" + std::to_string(second.size()) +
                 " bytes) differ from byte " + std::to_string(at);
    return false;
}

bool check_checkpoints(const std::string &program, const std::string &program_folder, const std::string &name,
                       const CHECKPOINTS &checkpoints, const std::vector<std::string> &passed_options,
                       std::vector<std::string> &lines)
{
    const fs::path run_folder = fs::absolute(program_folder);
    // The check gets a folder beside the run's, "run_check" for "run", so that its saves and logs
    // do not overwrite the files they are compared with.
    const fs::path check_folder = run_folder.parent_path() / (run_folder.filename().string() + "_check");
    std::error_code error;
    fs::create_directories(check_folder / "data", error);
    bool ok = true;
    // Each round starts from the run's own save, not from what the check saved before, so a
    // difference in one stretch does not carry into the next. A failed round is noted and the
    // others still run.
    for (size_t i = 0; i < checkpoints.get_count(); ++i) {
        const bool last = i + 1 == checkpoints.get_count();
        const std::string saved = checkpoints.save_name(name, i);
        const std::string next = last ? std::string() : checkpoints.save_name(name, i + 1);
        const std::string what = "check " + saved + (last ? std::string() : " to " + next);
        // The child loads the save, saves at "start" and plays to the next entry. That entry is
        // always a date, since the sort puts "start" first, and a drawn day is passed on as its
        // date too. The last checkpoint has nothing to play to and is only loaded and saved.
        std::vector<std::string> arguments = {"-program", check_folder.string(), "-load",
                                              (run_folder / "data" / (saved + saved_game_type)).string(),
                                              "-checkpoints",
                                              last ? std::string("start") : "start," + checkpoints.get_entry(i + 1),
                                              "-checkpoint-name", check_name};
        arguments.insert(arguments.end(), passed_options.begin(), passed_options.end());
        // The check's saves carry the run's stamps after its own name.
        const std::string stamp_of_saved = saved.substr(name.size());
        // With the name "run", "run_2001-07-01_0900" leaves "_2001-07-01_0900", and the check's
        // file is then "check_2001-07-01_0900". This works only with the same name that play was
        // given.
        const std::string stamp_of_next = next.empty() ? std::string() : next.substr(name.size());
        for (const std::string &stamp : {stamp_of_saved, stamp_of_next}) {
            if (stamp.empty())
                continue;
            // Files left by an earlier check must go first, or they could pass for this round's
            // result if the child wrote none. A file that is not there is no error.
            fs::remove(check_folder / "data" / (check_name + stamp + saved_game_type), error);
            fs::remove(check_folder / "data" / (check_name + stamp + report_type), error);
        }
        std::string failure;
        if (!run_program(program, arguments, check_folder / (saved + ".log"), failure)) {
            lines.push_back(what + ": FAILED: " + failure);
            ok = false;
            continue;
        }
        std::string difference;
        // First comparison: the save made straight after loading must equal the save that was
        // loaded.
        bool same = CHECKPOINTS::same_file((run_folder / "data" / (saved + saved_game_type)).string(),
                                           (check_folder / "data" / (check_name + stamp_of_saved + saved_game_type)).string(),
                                           difference);
        // The later save and then the report are compared only while all before them matched, so
        // the difference text tells of the first mismatch. same_file fails on a missing file, so
        // the run and the check must both have written a report here.
        if (same && !last) {
            same = CHECKPOINTS::same_file(
                (run_folder / "data" / (next + saved_game_type)).string(),
                (check_folder / "data" / (check_name + stamp_of_next + saved_game_type)).string(), difference);
            const fs::path report = run_folder / "data" / (next + report_type);
            if (same)
                same = CHECKPOINTS::same_file(report.string(),
                                              (check_folder / "data" / (check_name + stamp_of_next + report_type)).string(),
                                              difference);
        }
        lines.push_back(what + (same ? ": same" : ": FAILED: " + difference));
        ok = ok && same;
    }
    return ok;
}
