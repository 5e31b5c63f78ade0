// The checks of a headless run that the world's people stay sound: after every nation's
// season start day (its youth intakes), on the day after a league's title is decided and
// at the end of the run. Each failed check is kept as one line; the run fails on any.
#pragma once

#include "foundation/qv_date.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

class ACTUAL_COMP;
class AWARD;
class AWARD_DATA;
class AWARD_MANAGER;
class AWARD_PERSON;
class CLUB;
class COMP;
class DATABASE;
class MONTH_AWARD_DATA;
class PERSON;
class TEAM;

class PEOPLE_WATCH
{
public:
    // Shown the game before every pass while a game is in progress.
    void watch();
    // The checks of every person, team and list, run once more at the end.
    void finish();

    const std::vector<std::string> &get_failures() const { return failures; }
    // Season start days whose intakes were checked, and the players they made.
    int32_t get_days_checked() const { return days_checked; }
    int32_t get_players_made() const { return players_made; }
    // The award winners whose award lines the checks found in their histories.
    int32_t get_award_lines_found() const { return static_cast<int32_t>(lines_found.size()); }
    // League titles whose champions' squads were checked for their title lines.
    int32_t get_titles_checked() const { return titles_checked; }
    // The checks that could not run, one line each (a process the run does not hold).
    const std::vector<std::string> &get_skipped() const { return skipped; }

    // On each season start day, by association and year ("ENG 2003"): the clubs with room
    // in their youth teams the day before, those of them that took an intake and those
    // that found no free player of their own to make one from, the players made, the
    // players at the association's clubs after the intakes with their mean age, and their
    // mean age the day before, as the last season left them. The count lies within a share
    // of the first day's. The mean age of the day before lies within some years of the
    // first such day's, which is the world as it was made: the ages are compared at one
    // point of every season, before its intake, so that the first season's intake, which
    // fills youth teams the world makes empty, is not taken for the ages to keep.
    struct SEASON_FIGURES
    {
        int32_t clubs_with_room = 0;
        int32_t clubs_taking = 0;
        int32_t clubs_without_candidates = 0;
        int32_t players_made = 0;
        int32_t players_at_clubs = 0;
        double mean_age = 0;
        double mean_age_before = 0;
        // The day before: the players at the association's clubs, those of them aged 36 or
        // more, its clubs of played levels with a youth team and those whose youth team held
        // no player. On the day: the players who left those clubs' squads by leaving the
        // world (their careers ended with the season), the clubs with room that took nobody,
        // and the youth teams of those clubs empty after the intakes.
        int32_t players_before = 0;
        // The free players of the association the day before (by the club they came from, as
        // the intakes take them) whose careers were due to end with the season: contracts
        // run out before some seasons end, and an old player let go then retires from the
        // free players. On the day, those of them who left the world.
        int32_t freed_before = 0;
        int32_t freed_retired = 0;
        int32_t old_players_before = 0;
        int32_t youth_sides = 0;
        int32_t empty_youth_before = 0;
        int32_t retired = 0;
        int32_t clubs_without_intake = 0;
        int32_t empty_youth_after = 0;
        // Whether the day was the association's first season start of the run: the world
        // makes its youth teams empty.
        bool first = false;
    };
    static constexpr double most_player_count_change = 0.15;
    // The world makes its youth teams empty and each club's first intake fills its youth
    // team with 17-year-olds, up to a fifth of its players, which takes the mean age of the
    // players at clubs down by about two years.
    static constexpr double most_mean_age_change = 2.5;
    // Each season's end retires at least this share of the players at an association's
    // clubs (with the free players due to retire beside them), and at most this share of
    // them are of old_age or more before it.
    static constexpr double least_retired_share = 0.02;
    static constexpr int32_t old_age = 36;
    static constexpr double most_old_share = 0.02;
    // After the intakes at most this share of the youth teams of the clubs at played levels
    // the day before is empty. A club brought up into a played level on the day, from
    // outside the leagues, may come with no players at all and took no intake: it is
    // counted from the next season.
    static constexpr double most_empty_youth_share = 0.10;
    const std::map<std::string, SEASON_FIGURES> &get_season_figures() const { return season_figures; }
    // A line for each of those days, with the bands.
    std::vector<std::string> describe_figures() const;

private:
    struct SNAPSHOT
    {
        bool taken = false;
        QV_SHORT_DATE day;
        int32_t person_count = 0;
        // Actual players by the index of their nationality (-1 none).
        std::map<int32_t, int32_t> players_by_nation;
        // The room in each club's youth team, by the club's index, where it had some.
        std::map<int32_t, int32_t> youth_room;
        // The players at clubs and the sum of their ages, by the index of the clubs' nation.
        std::map<int32_t, std::pair<int32_t, double>> club_ages;
        // The actual players at each nation's clubs (person indexes), and of them those of
        // old_age or more, by the index of the clubs' nation.
        std::map<int32_t, std::vector<int32_t>> club_players;
        std::map<int32_t, std::vector<int32_t>> freed_players;
        std::map<int32_t, int32_t> old_players;
        // By the index of the clubs' nation: the clubs of played levels with a youth team,
        // and those whose youth team held no actual player.
        std::map<int32_t, std::pair<int32_t, int32_t>> youth_sides;
        // The indexes of the clubs those youth teams are of.
        std::set<int32_t> played_clubs;
        // The nationality's index of each actual player by his person index (-2 none).
        std::vector<int32_t> nationality_of;
    };
    // By the index of the clubs' nation: the clubs of played levels with a youth team, and
    // those whose youth team holds no actual player.
    // With a set of club indexes, only those clubs count.
    static std::map<int32_t, std::pair<int32_t, int32_t>> count_youth_sides(const DATABASE &database,
                                                                            const std::set<int32_t> *only = nullptr);

    void take_snapshot(const DATABASE &database, const QV_SHORT_DATE &today);
    // The players at each nation's clubs and the sum of their ages, by the nation's index.
    static std::map<int32_t, std::pair<int32_t, double>> club_ages_by_nation(const DATABASE &database,
                                                                            const QV_SHORT_DATE &today);
    // The intakes of the day, for the nations whose season starts on it.
    void check_intakes(const DATABASE &database, const QV_SHORT_DATE &today, const std::set<int32_t> &nations);
    void check_new_player(const PERSON &person, const QV_SHORT_DATE &today, const std::set<int32_t> &nations,
                          std::map<CLUB *, int32_t> &taken);
    // Every club of the nations that had room in its youth team filled it, or took every
    // free player it may make a youth player from (its intake is no more than those); the
    // players at the nations' clubs stay near the first season's count and age.
    void check_season_figures(const DATABASE &database, const QV_SHORT_DATE &today, const std::set<int32_t> &nations,
                              const std::map<CLUB *, int32_t> &taken);
    // An association's season end: enough of its players retired, few were old before it
    // and every club with room in its youth team took an intake.
    void check_season_end(const QV_SHORT_DATE &today, const std::string &code, const SEASON_FIGURES &tally);
    // The free players each club of the nations may make a youth player from today.
    std::map<const CLUB *, int32_t> count_candidates(const DATABASE &database, const std::set<int32_t> &nations) const;
    // Every team's lists, every removed record, the managers' lists and the contracts.
    void check_world(const DATABASE &database);
    // Every scout search, report and watch request names someone still in the world.
    void check_scouting(const DATABASE &database);
    void check_awards();
    // On a weekly or monthly award's decision day: whether the award's window (its
    // competition's season) had run long enough for a decision, as the last look and this
    // one found it. A window that starts again with a new season leaves the month or week
    // before it undecided.
    void note_award_windows(const QV_SHORT_DATE &today);
    // On the first of a month: a manager of the month goes to a manager of a side that
    // played the month and is still its manager, in post for two weeks, on the decision
    // day. When none of the sides that played has one (contracts run out at the end of
    // June, a sacked manager's club waits for a successor), the month has no winner.
    void note_unmanaged_months(const QV_SHORT_DATE &today);
    // On a Monday: a player of the week is chosen among the players whose teams play in
    // the award's competition on the decision day (its division or its continental cup). A
    // week whose matches of the competition only sides of other divisions played (the
    // Dutch play-off groups' last days, between the second division's clubs before the
    // roll moves the winners up) has no winner.
    void note_unplaced_weeks(const QV_SHORT_DATE &today);
    // On a month's last day, as its last match left them: per manager of the month award,
    // the managers of its competition's sides with league points that month. The points
    // start again on the first before the check sees them, and a winner needs some.
    void note_month_scorers();
    void check_month_award(const MONTH_AWARD_DATA &monthly, const QV_SHORT_DATE &start, const QV_SHORT_DATE &today);
    void check_week_award(const MONTH_AWARD_DATA &weekly, const QV_SHORT_DATE &start, const QV_SHORT_DATE &today);
    // A yearly or team award of one competition's season.
    void check_season_award(AWARD_MANAGER &awards, const AWARD_DATA &data, const QV_SHORT_DATE &start,
                            const QV_SHORT_DATE &today);
    // A winner still in the world has the award's line of that kind and values (the third
    // -1 for any) in his history.
    void check_winner_line(const AWARD_PERSON &winner, const AWARD &award, int8_t kind, int32_t value0,
                           int32_t value2, const std::string &what);
    // The titles decided since the last look: the champion of each league table found
    // flagged now and not then. The first look of a run only notes them.
    void check_titles(const DATABASE &database, const QV_SHORT_DATE &today);
    // Every squad player of the champion's club who played more than a third of its league
    // matches, allowing for the matches of the days since the last look, holds the title's
    // line of that day or later.
    void check_title_lines(ACTUAL_COMP &league, TEAM &team, const QV_SHORT_DATE &since, int32_t days);
    // The competitions whose results fell on the day and their teams, and the seasons of
    // the awards' competitions that ended on it, kept for the award checks.
    void record_played(const QV_SHORT_DATE &day);
    bool was_played(const COMP *comp, const QV_SHORT_DATE &from, const QV_SHORT_DATE &to) const;
    void fail(const std::string &text);

    SNAPSHOT snapshot;
    std::map<std::string, SEASON_FIGURES> season_figures;
    // Each association's first figures, by its code.
    std::map<std::string, std::string> first_season;
    // Each association's youth teams and the empty ones at the end of the run, by its code.
    std::map<std::string, std::pair<int32_t, int32_t>> final_youth_sides;
    // The mean age of the players at each association's clubs (by its code) as the run's
    // first day found the world, the age every season's is held to, and that day.
    std::map<std::string, double> first_ages;
    QV_SHORT_DATE first_day;
    QV_SHORT_DATE last_day;
    bool seen_day = false;
    // The clubs' last intake days, by unique id.
    std::map<int32_t, QV_SHORT_DATE> intake_days;
    // The days each competition (by id) played results on, as date values.
    std::map<int32_t, std::set<int32_t>> played_days;
    // The sides (by unique id) that played each competition (by id) in a month (the date
    // value of its first day), for the months not yet decided.
    std::map<std::pair<int32_t, uint32_t>, std::set<int32_t>> month_sides;
    // The sides (by unique id) that played each competition (by id) on a day (its date
    // value), for the last two weeks.
    std::map<std::pair<int32_t, uint32_t>, std::set<int32_t>> day_sides;
    // The month's scoring managers (person indexes) by award, as the month's last day left them.
    std::map<const AWARD *, std::set<int32_t>> month_scorers;
    // A season of an award's competition: the day it ended, the teams (by unique id) that
    // played it and the players (by unique id) its statistics gave a match or its teams'
    // squads held as it ended.
    struct ENDED_SEASON
    {
        QV_SHORT_DATE day;
        std::set<int32_t> teams;
        std::set<int32_t> players;
    };
    // By competition id: the teams and players of the season under way, whether its season
    // was ended when last seen, and the seasons that ended in the run.
    std::map<int32_t, std::set<int32_t>> season_teams;
    std::map<int32_t, std::set<int32_t>> season_players;
    std::map<int32_t, bool> season_ended;
    std::map<int32_t, std::vector<ENDED_SEASON>> ended_seasons;
    // The award lines already found, so that each is read once.
    std::set<std::string> lines_found;
    // The awards' window starts at the last look, and the decision days (as date values)
    // on which an award was not due.
    std::map<const AWARD *, QV_SHORT_DATE> award_windows;
    std::set<std::pair<const AWARD *, uint32_t>> undue_days;
    // The champions of the league tables at the last look, by competition id, stage,
    // group (-1 a stage's own table) and team id.
    std::set<std::tuple<int32_t, int32_t, int32_t, int32_t>> champions;
    bool champions_looked = false;
    QV_SHORT_DATE champions_day;
    int32_t titles_checked = 0;
    std::vector<std::string> failures;
    std::vector<std::string> skipped;
    std::set<std::string> skipped_once;
    int32_t days_checked = 0;
    int32_t players_made = 0;
};
