// The game without a screen: a running system of the game program's own processes in a
// program folder of its own, driven as the set-up, new-game and game status screens drive
// it. It makes a new game, runs its clock through days, saves and loads it, and tells
// what it did. The host layer's tick count is set from outside, so a run from one world
// and one tick start comes out the same every time. Every wait is bounded: a step that
// does not finish ends with a failure text instead.
#pragma once

#include "foundation/qv_date.h"
#include "tools/headless/stand_in_match_day.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FILTER;
class KERNEL;
class PROCESS;
class DIVISION_WATCH;
class PEOPLE_WATCH;
class REMOVAL_REPORTS;
class JOB_WATCH;
class FINANCE_WATCH;
class INTERNATIONAL_WATCH;
class MARKET_WATCH;
class SEASON_REPORT;
class QV_SHORT_DATE;
class FIXTURE;
class GAME;
class RANDOM_SEED;
struct GAME_PROCESSES;
struct SELECT_SCREEN_INFO;

class HEADLESS_GAME
{
public:
    // How the set-up screen starts a game: the "auto_setup" file's lines.
    struct AUTO_SETUP
    {
        std::string foreground;
        std::string background;
        bool match_engine = false;
        bool transfers = true;
        // "OFF", "WEEK", "MONTH", "3 MONTHS" or "YEAR".
        std::string auto_save = "OFF";
        // The quick start to write, none when empty.
        std::string quick_start;
    };

    // A group the new-game screen models: its nation's code, in the foreground or the
    // background, to a depth (-1 every level).
    struct GROUP_CHOICE
    {
        std::string code;
        bool foreground = true;
        int32_t depth = -1;
    };

    // Idle passes a deferred command (world load, creation, save, load) may take, and a
    // day of the clock.
    struct LIMITS
    {
        int64_t passes_per_command = 2000;
        int64_t passes_per_day = 2000;
        int64_t passes_per_fixture = 200;
    };

    // Tick count the host layer starts at and how far each pass moves it.
    static constexpr uint32_t default_start_ticks = 1000;
    static constexpr uint32_t ticks_per_pass = 10;

    // The program folder holds the data folder, the preferences and the single-copy lock;
    // the world is the database folder found from it. With a rule the stand-in match day
    // settles the fixtures by it (the tests that pin its outcomes); with none the game's
    // own match day plays them.
    HEADLESS_GAME(const std::string &program_folder, uint32_t start_ticks = default_start_ticks,
                  RESULT_RULE rule = STAND_IN_MATCH_DAY::higher_id_wins);
    ~HEADLESS_GAME();
    HEADLESS_GAME(const HEADLESS_GAME &) = delete;
    HEADLESS_GAME &operator=(const HEADLESS_GAME &) = delete;

    // Builds the kernel, which sets every process up. False (with the reason) when it
    // cannot start.
    bool start();

    // The set-up screen's way: the "auto_setup" file, written into the data folder for the
    // run and taken away afterwards.
    bool create_by_auto_setup(const AUTO_SETUP &setup);
    // The new-game screen's way: load the world, model the groups (none given: every
    // playable nation group in the foreground at every level), choose the start and
    // create. The start is the first foreground group's season start unless a date is
    // given; with no group to play the game starts on 1 January 2002.
    bool create_new_game(const std::vector<GROUP_CHOICE> &groups, const QV_SHORT_DATE *start);
    // The same in its two halves: the world loaded, then the groups modelled and the game
    // made from it.
    bool load_world();
    // The three-letter codes of the loaded world's playable nation groups, in the order the
    // new-game screen lists them.
    std::vector<std::string> playable_codes() const;
    bool create_from_world(const std::vector<GROUP_CHOICE> &groups, const QV_SHORT_DATE *start);

    // Runs the clock from now to the first 6-hour mark on or after now plus the days, and
    // stops it there.
    bool continue_days(int32_t days);
    // While set, each continue appends to the list the seconds since it began at which
    // each game day began, the first day's at once, and at its end the seconds it took.
    void set_day_clock(std::vector<double> *seconds) { day_clock = seconds; }

    // A saved game by name: a bare name is in the data folder; a path names its folder.
    bool save(const std::string &name);
    bool load(const std::string &name);

    // The game date, the passes used, the competitions with their stages and league
    // tables (each competition and side with its unique id), each human manager's club
    // with its first team's players, and the reports captured, one line each.
    std::string describe() const;

    const std::string &get_failure() const { return failure; }
    const std::vector<std::string> &get_reports() const { return reports; }
    int64_t get_passes() const { return passes; }
    int32_t get_settled_count() const;
    // The stand-in for the match day; none under the rule none.
    const STAND_IN_MATCH_DAY *get_match_day() const { return match_day.get(); }
    GAME &get_game() const;
    // The writer shown the game before every pass, none by default; the caller keeps it.
    void set_season_report(SEASON_REPORT *report) { season_report = report; }
    SEASON_REPORT *get_season_report() const { return season_report; }
    // The watch of the associations' rolls shown the game before every pass, none by
    // default; the caller keeps it.
    void set_division_watch(DIVISION_WATCH *watch) { division_watch = watch; }
    // The watch of the world's people shown the game before every pass, none by default.
    void set_people_watch(PEOPLE_WATCH *watch) { people_watch = watch; }
    void set_removal_reports(REMOVAL_REPORTS *reports) { removal_reports = reports; }
    // The watch of the clubs' manager jobs shown the game before every pass and before
    // every save, none by default.
    void set_job_watch(JOB_WATCH *watch) { job_watch = watch; }
    // The watch of the transfer market shown the game before every pass, none by default.
    void set_market_watch(MARKET_WATCH *watch) { market_watch = watch; }
    // The watch of the clubs' money shown the game before every pass, none by default.
    void set_finance_watch(FINANCE_WATCH *watch) { finance_watch = watch; }
    // The watch of the international calendar shown each day's first slot, none by
    // default.
    void set_international_watch(INTERNATIONAL_WATCH *watch) { international_watch = watch; }
    // At each day's first slot, before the rule groups play it (a roll falls there): the
    // season report and the division watch take the tables the roll will read.
    void watch_day_start();
    LIMITS limits;
    // With watching on, "Enable match screen" stays on and the driver's window watches
    // its humans' matches live as the match screen would: it joins each session the match
    // day opens for them and answers every step at once (each break with play). Off, the
    // default, the match day plays every fixture itself.
    void set_watch_matches(bool watch);
    bool get_watch_matches() const { return watch_matches; }
    // The steps of live matches the driver's window has answered.
    int64_t get_watched_steps() const { return watched_steps; }

    // Human managers (headless_humans.cpp).
    // The further details a new human manager enters: his nationality by unique id (-1
    // the team's nation), his date of birth (none when its year is 1900) and his favourite
    // club by unique id (-2 none). With club_books his club and every club of a league the
    // game plays, when it keeps no full books, are given them first, as the tests'
    // fixtures give them: the generated world's clubs keep none, and a board without
    // books signs its manager under no contract, sends him no report and never reviews
    // him.
    struct HUMAN_DETAILS
    {
        int32_t nation_id = -1;
        QV_SHORT_DATE born;
        int32_t favourite_club_id = -2;
        bool club_books = false;
    };
    // A new human manager in the driver's window, named FIRST SURNAME (the first word and
    // the rest), made from his details as the add-manager screen makes him, in charge of
    // the team with the unique id. False, with the refusal as the failure, when the
    // creation is refused.
    bool add_human(const std::string &name, int32_t team_id, const HUMAN_DETAILS &details);
    bool add_human(const std::string &name, int32_t team_id) { return add_human(name, team_id, HUMAN_DETAILS()); }
    // Before each continue: every question of the driver's humans that needs an answer is
    // closed as its deadline would close it, so that no continue is refused for ever.
    void close_human_questions();
    // On a match day: the day's competitions of the driver's humans are taken as seen, as
    // their windows would show them, so that the match day holds none of them.
    void see_day_fixtures();
    // While watching: a human's match about to be watched gets his team sheet confirmed,
    // which his continue waits for.
    void prepare_watched_matches();
    // A human who has lost his club since the last look is told of on a news line: the
    // driver's window shows no screen to tell him.
    void note_lost_jobs();
    // The driver's human, without a club, takes the vacant manager's post of the club
    // team with the unique id as the club would hire him: under contract, then appointed.
    // False, with the refusal as the failure, for a team he may not take.
    bool take_job(int32_t team_id);
    // After a load: the driver's humans saved in the game come back into its window as
    // their client would bring them, so that the clock waits for them again.
    void attach_loaded_humans();
    // Each human manager and his club, and the players of its first team by unique id.
    std::string describe_humans() const;
    // A line for each question closed since the last call.
    std::vector<std::string> take_news_lines();
    // Each human's inbox, oldest item first, into the file; with a filter only the items
    // it accepts for him are listed, and the heading counts them.
    bool write_inboxes(const std::string &path, const FILTER *filter = nullptr);
    // The edit script (headless_edits.cpp), for the human attached to the driver's window:
    // one action a line, "open KIND KEY1 KEY2", "set FIELD VALUE", "commit", "discard",
    // "board-request KIND", "take-job TEAM", "days N". False at the first action refused, with the refusal as the failure.
    bool run_edits(const std::string &path);

private:
    struct SAVED_VARIABLE
    {
        std::string name;
        std::optional<std::string> value;
    };

    static void capture_report(const char *caption, const char *body, void *context);
    static void capture_log_line(const char *application, const char *caption, const char *body, void *context);
    // The two numbers of a match from the game's random seed and the fixture's facts;
    // without a fixture, those the watched matches of one start share, from the game's
    // seed and the date and slot now.
    static RANDOM_SEED seed_from_saved_facts(const FIXTURE *fixture, const QV_DATE &now);
    void set_variable(const char *name, const std::string &value);
    bool fail(const std::string &text);
    // One pass of the system; the tick count moves on by its step.
    bool pass();
    // Passes until the game has no deferred command left, at most the command's bound.
    bool run_deferred(const char *what);
    // The reports since the mark whose caption is one of the game's failure titles.
    bool failed_since(size_t mark, const char *caption, std::string &texts) const;
    bool split_name(const std::string &name, std::string &folder, std::string &file) const;
    // Fails, saying so, for a file name longer than a file name keeps.
    bool name_fits(const std::string &file);
    SELECT_SCREEN_INFO window_key() const;
    // The live sessions the driver's window watches are played on to their end.
    void watch_live_matches();

    std::string program_folder;
    uint32_t start_ticks;
    RESULT_RULE rule;
    std::vector<SAVED_VARIABLE> saved_variables;
    void (*previous_sink)(const char *, const char *, void *) = nullptr;
    void (*previous_log_sink)(const char *, const char *, const char *, void *) = nullptr;
    void *previous_log_context = nullptr;
    void *previous_context = nullptr;
    // The screens' processes, when the program has the screens (the tests' windows reach
    // the game through them); made before the game's and gone after them.
    std::unique_ptr<PROCESS> screen_server;
    std::unique_ptr<PROCESS> screen_client_manager;
    std::unique_ptr<GAME_PROCESSES> processes;
    std::unique_ptr<STAND_IN_MATCH_DAY> match_day;
    // Shows the watchers each day's first slot before the rule groups roll their seasons.
    std::unique_ptr<PROCESS> day_start_watch;
    KERNEL *kernel = nullptr;
    uint32_t ticks = 0;
    int64_t passes = 0;
    bool window_added = false;
    bool watch_matches = false;
    int64_t watched_steps = 0;
    SEASON_REPORT *season_report = nullptr;
    DIVISION_WATCH *division_watch = nullptr;
    PEOPLE_WATCH *people_watch = nullptr;
    REMOVAL_REPORTS *removal_reports = nullptr;
    JOB_WATCH *job_watch = nullptr;
    MARKET_WATCH *market_watch = nullptr;
    FINANCE_WATCH *finance_watch = nullptr;
    INTERNATIONAL_WATCH *international_watch = nullptr;
    std::string failure;
    std::vector<std::string> reports;
    std::vector<double> *day_clock = nullptr;
    std::vector<std::string> news_lines;
    // Each human's club (by unique ids) when last looked at.
    std::map<int32_t, int32_t> human_clubs;
};
