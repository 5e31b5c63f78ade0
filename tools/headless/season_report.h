// The season report of a headless run: a plain-text file for each association when its
// season rolls over, one for the European club competitions when they have all ended, or
// at their own roll at the latest, and one for each edition of a national sides'
// tournament when the game has closed it (tools/headless/tournament_report.h). Names are turned from the game's Windows-1252 into UTF-8, and
// nothing in a report depends on addresses or the clock, so two runs of one game write the same files.
//
// The driver shows the writer the game before each of its passes. A roll clears the
// tables it ends, so the writer takes what it needs (the tables, play-offs, cup finals
// and every club's division) through the day before a roll may fall, and last at the
// first slot of the roll's day itself, and writes the report once the roll has happened,
// with the moves it made and the European places it left.
//
// A game made or loaded on the way writes the reports due after that moment only: what
// was due before was written by the game that played it. So a game loaded at a checkpoint
// writes, up to the next one, the lines the run wrote there: everything a report says is
// read from the game, the season's manager movements from the clubs' histories. The writer
// only reads: a game played with the report saves the bytes of one played without it.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

class ACTUAL_COMP;
class COMP;
class NATION;
class QV_DATE;
class RULE_GROUP;
class STAGE_NAME;
class TEAM_BASE;

// A game text (Windows-1252) as the driver prints it, in UTF-8; none gives an empty text.
std::string utf8(const char *text);

// A team's name as the driver prints it: "(none)" for no team, "team <id>" for a
// team without a name.
std::string team_name(const TEAM_BASE *team);

// A competition's long name, "competition <id>" without one and "no division" for none.
std::string comp_name(const COMP *comp);
// A stage name's long text; empty for none.
std::string stage_name_text(const STAGE_NAME *name);
// A nation's long name, its code without one and "(none)" for none.
std::string nation_name(const NATION *nation);
// Padded with spaces to a width counted in characters, not in the bytes of UTF-8.
std::string padded(const std::string &text, size_t width);

class SEASON_REPORT
{
public:
    // The fixtures settled, by kind.
    enum FIXTURE_KIND
    {
        league,
        cup,
        european,
        friendly,
        international,
        reserve,
        fixture_kinds
    };

    // The reports go into the folder, which is made when missing.
    explicit SEASON_REPORT(const std::string &folder);

    // Before each pass of the driver, with every report the driver captured so far.
    void watch(const std::vector<std::string> &reports);
    // At a day's first slot of the clock, before the rule groups play it: what a roll in
    // that slot clears is taken afresh, with every result played since the last pass, and
    // an edition closed since then is written before the roll clears it.
    void watch_day_start(const std::vector<std::string> &reports);

    // At a checkpoint, just before the game is saved there: the watch of that moment, then
    // the lines written since the checkpoint before (each file's name and text) and the
    // warnings reported in between with their counts. Warnings are counted from each
    // checkpoint on, in the next checkpoint's lines and in the reports written after it:
    // a game loaded there counts the same.
    std::string take_checkpoint(const std::vector<std::string> &reports);

    // The files written so far, in the order they were written.
    const std::vector<std::string> &get_written() const { return written; }
    // The last file that could not be written; empty when none failed.
    const std::string &get_failure() const { return failure; }

private:
    // What an association's report takes before its roll.
    struct SNAPSHOT
    {
        std::string season;
        std::string tables;
        // Each league's season in figures: results, goals, cards, the rank correlation of
        // its final table with the reputation order, and whether its books add up.
        std::string figures;
        std::string cups;
        // The season year of each league (of each competition, for Europe) by unique id:
        // a roll moves them on.
        std::map<int32_t, uint16_t> league_years;
        // Every first team of the nation and the division it plays in (-1 none).
        std::map<int32_t, int32_t> divisions;
        // The human managers of the nation's clubs, and those without a club: their
        // boards' and supporters' confidence and their job security.
        std::string humans;
    };

    struct ASSOCIATION
    {
        bool snapshot_taken = false;
        SNAPSHOT snapshot;
        // The first captured report not in a report of the association yet.
        size_t report_mark = 0;
        // Whether the association's last report came after the last checkpoint: until it
        // does, its warnings are counted from the checkpoint.
        bool reported_since_checkpoint = false;
    };

    // Each warning from the first given on, with its count; "none" when there is none.
    static std::string warning_lines(const std::vector<std::string> &reports, size_t from);
    // Counts the fixtures settled since the last watch, by kind, for the association (or
    // "EUR") of their competition and of each side's club. Only kick-offs of the clock's
    // own year are read: looking into another year would move the calendar the game
    // keeps beside its own, which changes what the next save writes.
    void count_settled(const QV_DATE &now);
    // The fixtures counted for the association (or "EUR") since its last report, the last
    // checkpoint or the first watch, by kind; its count starts again.
    std::string settled_text(const std::string &code, const QV_DATE &today);
    void take_snapshot(RULE_GROUP *group, SNAPSHOT &snapshot) const;
    bool has_rolled(RULE_GROUP *group, const SNAPSHOT &snapshot) const;
    void write_association(RULE_GROUP *group, ASSOCIATION &association,
                           const std::vector<std::string> &reports);
    // The finals of the European competitions as they stand.
    static std::string european_finals(const std::vector<ACTUAL_COMP *> &comps);
    void take_european_snapshot(RULE_GROUP *group, SNAPSHOT &snapshot) const;
    // Once every European competition has ended, or at the latest at their roll. At the
    // first watch of a game an end already reached was due before it.
    void check_european_end(bool first_watch);
    void write_european(const std::string &season, const std::string &finals);
    // The warnings of a report whose count began at the mark, under the title given; under
    // "Warnings since the checkpoint of ..." from there when the mark lies before the last
    // checkpoint, as a game loaded there counts them. The mark moves on to now.
    std::string warnings_section(const std::string &title, size_t &report_mark, bool &marked_since_checkpoint,
                                 const std::vector<std::string> &reports) const;
    // Each national sides' edition that has begun takes its warnings' mark; each the game
    // has closed is written once. At the first look of a game those closed already were
    // written by the game that played them.
    void check_editions(const std::vector<std::string> &reports);
    void write_file(const std::string &name, const std::string &text);

    std::string folder;
    int64_t last_date = -1;
    bool watched = false;
    // The first captured report counted since the last checkpoint, and its date.
    size_t checkpoint_mark = 0;
    std::string checkpoint_date;
    // The files written since the last checkpoint, each after its name.
    std::string since_checkpoint;

    struct SETTLED
    {
        int32_t counts[fixture_kinds] = {};
        // The day the count began; empty: the count's common start.
        std::string since;
    };
    std::map<std::string, SETTLED> settled;
    // The first watch's day, or the last checkpoint's.
    std::string settled_since;
    // The kick-off the next count reads from (its day's start at the first watch), and
    // the fixtures counted from it on: kick-off, competition, home and away side.
    bool counting = false;
    uint32_t count_from = 0;
    std::set<std::tuple<uint32_t, int32_t, int32_t, int32_t>> counted;
    // By nation code; the European report's entry is "EUR".
    std::map<std::string, ASSOCIATION> associations;
    std::set<std::string> european_written;

    // An edition's warnings are those captured from its first stage on.
    struct EDITION
    {
        size_t report_mark = 0;
        // Whether the mark lies after the last checkpoint.
        bool marked_since_checkpoint = false;
    };
    bool editions_seen = false;
    // By the edition's file name, while it is under way.
    std::map<std::string, EDITION> editions;
    std::set<std::string> editions_written;
    std::vector<std::string> written;
    std::string failure;
};
