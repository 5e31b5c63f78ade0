// The checks of a headless run that the clubs' money holds and that debt has its
// consequences: once a day (at the first pass of each new day) every club of a played
// league is read, and at the end of the run each season watched to its end is judged.
// Each failed check is kept as one line "finances: <what>: <details>"; the run fails on
// any.
#pragma once

#include "foundation/qv_date.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

class DATABASE;

class FINANCE_WATCH
{
public:
    // A level of an association may end a season with at most this share of its clubs
    // in debt (a balance below 0). Football's clubs borrow, but a league most of whose
    // clubs owe the bank at the season's end, every season, is a league whose money is
    // wrongly made.
    static constexpr double most_debt_share = 0.4;

    // Shown the game before every pass while a game is in progress.
    void watch();
    // Judges the seasons watched to their end.
    void finish();

    const std::vector<std::string> &get_failures() const { return failures; }
    int64_t get_checks() const { return checks; }
    int32_t get_days_checked() const { return days_checked; }

    // A level of an association in a season, as its last day watched left it: its clubs,
    // those in debt, their median balance; of the season's days, the clubs seen in the
    // in-debt state, in receivership, under an embargo, rescued (money put in by a board,
    // a chairman or new owners) or given a loan; a club's mean income (its sales and the
    // money put in aside), wages and other costs (its purchases aside).
    struct LEVEL_FIGURES
    {
        int32_t clubs = 0;
        int32_t in_debt = 0;
        int64_t median_balance = 0;
        int32_t deep_in_debt = 0;
        int32_t receivership = 0;
        int32_t embargo = 0;
        int32_t rescued = 0;
        int32_t loans = 0;
        int64_t income = 0;
        int64_t wages = 0;
        int64_t costs = 0;
    };
    // By association, level (1 the top) and season: "ENG level 1 2003-04".
    std::map<std::string, LEVEL_FIGURES> get_levels() const;
    // One line per association, level and season watched to its end.
    std::vector<std::string> describe_summary() const;

private:
    // A club's season as the days watched saw it.
    struct CLUB_SEASON
    {
        std::string association;
        int32_t level = 0;
        int64_t balance = 0;
        int32_t days = 0;
        int32_t days_deep_in_debt = 0;
        bool receivership = false;
        bool embargo = false;
        bool rescued = false;
        int32_t loans = 0;
        // The books' totals on its first and last day watched.
        int64_t first_income = 0;
        int64_t first_wages = 0;
        int64_t first_investments = 0;
        int64_t last_income = 0;
        int64_t last_wages = 0;
        int64_t last_investments = 0;
        int64_t first_costs = 0;
        int64_t last_costs = 0;
        bool seen = false;
    };
    struct SEASON
    {
        int32_t days = 0;
        bool last_day = false;
        // By the club's unique id.
        std::map<int32_t, CLUB_SEASON> clubs;
    };

    void look(const DATABASE &database, const QV_SHORT_DATE &today);
    bool is_whole(const SEASON &season) const;
    void fail(const std::string &text);

    const DATABASE *seen_database = nullptr;
    QV_SHORT_DATE last_day;
    bool seen_day = false;
    // By season ("2003-04").
    std::map<std::string, SEASON> seasons;
    // The loans already seen, so that each new one is counted once.
    std::set<std::tuple<const void *, int32_t, uint32_t>> loans_seen;
    bool loans_primed = false;
    std::vector<std::string> failures;
    int64_t checks = 0;
    int32_t days_checked = 0;
};
