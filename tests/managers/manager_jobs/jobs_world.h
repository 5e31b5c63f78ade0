// The hand-made world of the manager-jobs tests: the morale tests' nation, league and
// clubs, with a table of as many places as the test asks, managers with reputations and
// days at their clubs, and the job process.
#pragma once

#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "database/persons/actual_non_player.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/morale/morale_world.h"

#include <vector>

namespace jobs_test {

using morale_test::FIXED_FINANCE;

class JOBS_WORLD : public morale_test::MORALE_WORLD
{
public:
    // A club of the reputation with finances in the state given, playing in the league.
    CLUB *add_club(int16_t reputation, int8_t finance_state = 0)
    {
        TEAM *team = MORALE_WORLD::add_club(reputation, league);
        auto *club = static_cast<CLUB *>(team->get_owner());
        auto *finance = new FIXED_FINANCE;
        finance->state = finance_state;
        club->set_finance(finance);
        teams.push_back(team);
        return club;
    }

    static TEAM *first_team(const CLUB *club) { return dynamic_cast<TEAM *>(club->get_first_team()); }

    // A manager of the national reputation who joined the club the days given ago.
    ACTUAL_NON_PLAYER *add_manager(CLUB *club, int16_t reputation, int16_t days_at_club = 1000)
    {
        auto *manager = new ACTUAL_NON_PLAYER;
        manager->set_home_reputation(reputation);
        manager->set_current_reputation(reputation);
        add(table_ids::persons, manager, next_id++);
        TEAM *team = first_team(club);
        manager->set_club_team(team);
        manager->set_club_team_date(QV_SHORT_DATE(database.get_current_date()).subtract_days(days_at_club));
        team->set_manager(manager);
        return manager;
    }

    // The league's table of every club added so far, with its statistics entries.
    void make_table()
    {
        ARRAY<TEAM *, int16_t> list;
        for (TEAM *team : teams)
            list.add(team);
        auto *stage = new LEAGUE_STAGE(0, list, nullptr);
        auto *settings = new LEAGUE_SETTINGS;
        settings->team_count = static_cast<int8_t>(teams.size());
        settings->fixtures_at_setup = 0;
        stage->set_table_settings(settings);
        league->add_stage(stage, true);
        COMP_STATS *stats = league->setup_comp_stats();
        for (TEAM *team : teams)
            stats->get_team_stats(team, true);
    }
    // A fresh world of that many clubs of the reputation, in a table.
    void add_clubs(int32_t count, int16_t reputation)
    {
        for (int32_t i = 0; i < count; ++i)
            add_club(reputation);
    }

    TEAM_COMP_STATS *entry_of(const CLUB *club) { return league->get_comp_stats()->get_team_stats(first_team(club), false); }

    std::vector<TEAM *> teams;
};

} // namespace jobs_test
