// Reports on players who are about to leave the world, for a run whose saves must load
// whatever their inboxes hold: on the day before each season start day (the day's youth
// intakes replace free players who came from the nation's clubs), the first human manager
// asks his coaches to report on the first free players of each club of a nation whose
// season starts the next day, as the intakes will take them. The reports stay in his inbox
// after the players are gone.
#pragma once

#include "foundation/qv_date.h"

#include <cstdint>
#include <set>
#include <string>

class REMOVAL_REPORTS
{
public:
    // Players asked about on each such day, at most.
    static constexpr int32_t players_a_day = 4;

    // Shown the game before every pass while a game is in progress.
    void watch();

    // The players reported on, and those of them who have left the world since.
    int32_t get_players_reported() const { return static_cast<int32_t>(reported.size()); }
    int32_t count_players_gone() const;
    // The coach reports the game filed for them.
    int32_t get_reports_filed() const { return reports_filed; }
    // One line for the run's output.
    std::string describe() const;

private:
    bool seen_day = false;
    QV_SHORT_DATE last_day;
    // The person-table indices reported on.
    std::set<int32_t> reported;
    int32_t reports_filed = 0;
};
