// The checks of a headless run that the world's international calendar plays its cycle:
// at the first slot of every day, before the rule groups play it, each national sides'
// tournament, the World Cup's zones and the intercontinental club match are read where the
// game keeps them (their stages, qualified-team lists and current history records), as is
// every nation's world ranking; at the end of the run the editions the run covered are
// judged. Only what the game keeps is read: asking a competition whether it is complete
// would mark it so, record its positions and apply its clause events, and the run would
// then play another game than the one it checks.
//
// Each failed check is kept as one line "international: FAILED: <what>"; the run fails on
// any.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class ACTUAL_COMP;
class DATABASE;
class QV_SHORT_DATE;

class INTERNATIONAL_WATCH
{
public:
    // An edition that must have ended complete by the end of the run, with its winner in
    // the competition's history when the competition records one.
    struct EDITION
    {
        int32_t comp_id;
        uint16_t year;
        bool has_winner;
    };
    // A finals whose entrants are checked when it draws: its size, where its qualifiers
    // come from (a qualifying competition, or 0 for the World Cup's six zones).
    struct FINALS
    {
        int32_t comp_id;
        uint16_t year;
        int32_t entrants;
        int32_t qualifying_id;
    };

    // The cycle from 2002 to 2006 as the checks hold the run to it.
    INTERNATIONAL_WATCH();

    // Shown the game at the first slot of every day while a game is in progress.
    void watch_day_start();
    // Judges what the run covered; call once, at the end.
    void finish();

    const std::vector<std::string> &get_failures() const { return failures; }
    // One line per edition completed: its competition, year, day and winner.
    const std::vector<std::string> &get_completed() const { return completed; }
    // The ranking updates seen and the days watched.
    int32_t get_ranking_updates() const { return static_cast<int32_t>(ranking_updates.size()); }
    int32_t get_days_watched() const { return days_watched; }
    int32_t get_finals_checked() const { return finals_checked; }

    // The date as the checks count days: from 1 January 2000.
    static int64_t day_number(const QV_SHORT_DATE &date);
    // The day of the month's ranking update: the Wednesday nearest the 15th (month 0-11);
    // June has none (-1).
    static int64_t ranking_update_day(int32_t month, uint16_t year);

private:
    // One edition of a competition as the days watched saw it.
    struct SEEN
    {
        // The day before the first day start its stages were seen (they are built
        // during a day), and the same for its completion mark; -1 not seen.
        int64_t built = -1;
        int64_t complete = -1;
        // Every team in its stages, and those whose stage gave them a qualifying fate: a
        // table row marked qualified, or a cup stage's last round won.
        std::set<int32_t> teams;
        std::set<int32_t> qualifying;
        // The qualified-team list as it stood when the stages were built: team and reason.
        std::vector<std::pair<int32_t, uint8_t>> entrants;
        // The host nations' unique ids then.
        std::vector<int32_t> hosts;
        // The winner and runner-up the competition's history record of the year names.
        int32_t winner = -1;
        int32_t runner_up = -1;
        bool recorded = false;
        std::string winner_name;
    };

    void look(ACTUAL_COMP &comp, int64_t today);
    void look_at_ranking(const DATABASE &database, int64_t today);
    void check_finals(const FINALS &finals);
    // The European qualifying's first edition: every real fixture of its groups on its day
    // and kick-off between its sides.
    void check_real_fixtures(const ACTUAL_COMP &comp);
    const SEEN *find(int32_t comp_id, uint16_t year) const;
    // The latest edition before the year that the competition completed.
    const SEEN *last_completed_before(int32_t comp_id, uint16_t year) const;
    void fail(const std::string &text) { failures.push_back("international: FAILED: " + text); }

    std::vector<EDITION> required;
    std::vector<std::pair<int32_t, uint16_t>> never_held;
    std::vector<std::pair<int32_t, uint16_t>> under_way;
    std::vector<FINALS> finals_lists;
    std::vector<int32_t> watched;

    const DATABASE *seen_database = nullptr;
    int64_t last_day = -1;
    int64_t first_day = -1;
    int32_t days_watched = 0;
    std::map<std::pair<int32_t, uint16_t>, SEEN> editions;
    // Each team's nation's continent, kept as the teams were seen.
    std::map<int32_t, int32_t> continent_of;
    std::map<int32_t, std::string> names;
    // Each nation's ranking as last read, and the days an update was seen to fall on.
    std::vector<int32_t> ranking;
    std::vector<int64_t> ranking_updates;
    // The day the first nation had a ranking result; -1 none yet.
    int64_t results_day = -1;
    int32_t finals_checked = 0;
    int32_t real_fixtures = 0;
    int32_t real_fixtures_found = 0;
    bool finished = false;
    std::vector<std::string> failures;
    std::vector<std::string> completed;
};
