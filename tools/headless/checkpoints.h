// Checkpoints of a headless run: days on which the run saves its game, so that a save and
// load can be shown to change nothing. At each checkpoint the run saves
// "<name>_YYYY-MM-DD"; a check then loads that save in a fresh program, saves it again at
// once (the bytes must be the same) and plays it on to the next checkpoint, where its save
// must be the one the run made there, with the same report lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class HEADLESS_GAME;
class QV_SHORT_DATE;

class CHECKPOINTS
{
public:
    // Days drawn from a seed.
    static constexpr int32_t drawn_day_count = 10;

    // The checkpoint list: comma-separated entries, each "start" (the moment the game is
    // made or loaded) or a date DD/MM/YYYY. False with the reason for an entry that is
    // neither.
    bool parse(const std::string &list, std::string &error);
    // A date DD/MM/YYYY from 1900 to 2100 that the calendar has (no 31/02); the command's
    // start date is read the same way.
    static bool parse_date(const std::string &text, QV_SHORT_DATE &date);
    // Adds days drawn from the seed between the first and the last checkpoint (both left
    // out), none twice and none a named checkpoint, as many as there are days to draw. The
    // days are drawn when the run begins, once the start's date is known.
    void draw_days(uint32_t seed);

    // Plays the game on the driver to each checkpoint in turn and saves there; the saves
    // go under the name into the program folder's data folder. When the driver has a
    // season report, the report lines written since the checkpoint before go beside each
    // save, with the same name and the type ".report". One line per checkpoint goes to
    // the lines, and the failure when one fails.
    bool play(HEADLESS_GAME &driver, const std::string &program_folder, const std::string &name,
              std::vector<std::string> &lines);

    // The save of a checkpoint played (its name without the file type).
    std::string save_name(const std::string &name, size_t index) const;
    size_t get_count() const { return days.size(); }
    // The checkpoint's date as DD/MM/YYYY, or "start".
    std::string get_entry(size_t index) const;

    // Compares two saved files (or report files) byte for byte; the difference, with the
    // offset of the first byte that differs, goes to the text.
    static bool same_file(const std::string &a, const std::string &b, std::string &difference);

private:
    struct DAY
    {
        bool at_start = false;
        // Days since 1 January 1900.
        uint32_t value = 0;
        bool drawn = false;
    };
    // Sets the start's date, draws the seeded days and puts the checkpoints in order.
    bool prepare(const QV_SHORT_DATE &today, std::string &error, std::vector<std::string> &lines);

    std::vector<DAY> days;
    // Each saved checkpoint's date and time, "YYYY-MM-DD_HHMM".
    std::vector<std::string> stamps;
    bool draw = false;
    uint32_t seed = 0;
};

// Checks each checkpoint of a run that was saved in the program folder's data folder under
// the name: for each, the program runs again in a program folder of its own beside it,
// loads the checkpoint, saves it at once and plays on to the next one, where its save and
// its report lines must be the run's. A line per check goes to the lines; false when any
// check fails.
bool check_checkpoints(const std::string &program, const std::string &program_folder, const std::string &name,
                       const CHECKPOINTS &checkpoints, const std::vector<std::string> &passed_options,
                       std::vector<std::string> &lines);
