// A small world for the ground choice: two nations with cities laid out on the distance
// scale (0.0225 map units is one distance figure), clubs with first teams and a national
// side.
#pragma once

#include "comp_fixture.h"

#include "competitions/fixture.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"

#include <memory>

// Builds a database in memory for the ground tests and hands out plain pointers to the records in
// it. Each add_ helper makes one kind of record, links it to those passed in and appends it to its
// table, so the natural order is nation, city, ground, side and then change. Table positions
// follow the order of the calls. The fixtures from make_fixture() are the exception: they belong
// to the caller and enter no table.
struct STADIUM_WORLD
{
    static constexpr float unit = 0.0225f;

    DATABASE database;
    NATION *nations[2] = {};

    STADIUM_WORLD()
    {
        for (int i = 0; i < 2; ++i) {
            nations[i] = new NATION;
            // The ids 700 and 701 stay clear of 765, the nation id that has a named ground to fall
            // back on.
            nations[i]->set_unique_id(700 + i);
            database.get_table(table_ids::nations)->add_record(nations[i]);
        }
    }

    CITY *add_city(NATION *nation, float x, float y)
    {
        auto *city = new CITY;
        city->set_nation(nation);
        // Callers give positions in distance figures: cities at 0 and 20 are stored 0.45 map units
        // apart and count as 20 from each other.
        city->location_x = x * unit;
        city->location_y = y * unit;
        database.get_table(table_ids::cities)->add_record(city);
        return city;
    }

    // Ids rise with the table order, so the table can be searched by id.
    STADIUM *add_ground(CITY *city, int32_t capacity)
    {
        auto *ground = new STADIUM;
        DATABASE_TABLE *table = database.get_table(table_ids::stadiums);
        // The count is read before the ground is added, so the first gets 100000 and the next
        // 100001. A test that raises an id by hand must do so on the last ground, or later ones
        // fall below it and the order breaks.
        ground->set_unique_id(100000 + table->get_count());
        ground->set_city(city);
        ground->capacity = capacity;
        ground->second_capacity = capacity;
        table->add_record(ground);
        return ground;
    }

    // A club of the nation with a first team at the ground and a reserve side.
    TEAM *add_club_side(NATION *nation, STADIUM *ground, int32_t crowd = 10000)
    {
        auto *club = new CLUB;
        club->set_nation(nation);
        club->average_attendance = crowd;
        database.get_table(table_ids::clubs)->add_record(club);
        TEAM *first = nullptr;
        for (int kind = 0; kind < 2; ++kind) {
            auto *team = new TEAM;
            team->set_kind(kind);
            team->set_owner(club);
            // The link is made in both directions, the owner on the team and the team in the
            // club's list, since code may start from either end.
            club->get_teams().add(team);
            database.get_table(table_ids::teams)->add_record(team);
            if (kind == 0) {
                // Only the first team gets the ground, and it may be null for a club without one.
                // The reserve side never has a ground set.
                team->set_stadium(ground);
                first = team;
            }
        }
        return first;
    }

    TEAM *add_national_side(NATION *nation, STADIUM *ground)
    {
        auto *team = new TEAM;
        team->set_national(true);
        team->set_owner(nation);
        team->set_stadium(ground);
        nation->get_teams().add(team);
        database.get_table(table_ids::teams)->add_record(team);
        return team;
    }

    STADIUM_CHANGE *add_change(uint8_t kind, TEAM_BASE *team, STADIUM *from, STADIUM *to, STADIUM *temporary,
                               const QV_SHORT_DATE &first, const QV_SHORT_DATE &second, int32_t value = 0)
    {
        auto *change = new STADIUM_CHANGE;
        change->change_kind = kind;
        change->team.set(team);
        change->old_stadium.set(from);
        change->new_stadium.set(to);
        change->temporary_stadium.set(temporary);
        // Both dates may be the same for a change done in one day. The value is the new capacity
        // and matters for a rebuild; a move leaves it at 0.
        change->start_date = first;
        change->end_date = second;
        change->new_capacity = value;
        database.get_table(table_ids::stadium_changes)->add_record(change);
        return change;
    }

    void set_today(const QV_SHORT_DATE &day)
    {
        QV_DATE now;
        now.assign_short_date(day);
        now.next_time_slot();
        database.set_current_date(now);
    }

    // The competition and either team may be null. The fixture keeps plain pointers to them, so
    // they must live as long as it is used.
    static std::unique_ptr<FIXTURE> make_fixture(ACTUAL_COMP *comp, TEAM_BASE *home, TEAM_BASE *away,
                                                 const QV_SHORT_DATE &day)
    {
        auto fixture = std::make_unique<FIXTURE>();
        fixture->competition = comp;
        fixture->home_team = home;
        fixture->away_team = away;
        fixture->date.assign_short_date(day);
        return fixture;
    }
};
