// A world for the friendly tests: the game (its friendlies preference and seed), a
// competition manager as process 9's calendar, the friendly competition in the
// competition table, a home nation with its own rule group and a running league, and
// helpers that add nations, clubs and national sides. The clock stands at noon.
#pragma once

#include "../foundation/file_fixture.h"
#include "comp_fixture.h"

#include "competitions/comp_manager.h"
#include "competitions/find_comp.h"
#include "competitions/fixture.h"
#include "competitions/friendly_comp.h"
#include "competitions/friendly_manager.h"
#include "competitions/proposed_friendly.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "game/game.h"
#include "news/kinds/friendly_news.h"
#include "platform/dynlib.h"
#include "report_capture.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

// Both entry point tables below lead here. Each call allocates a new default object, so two groups
// bound to it do not share their settings.
inline RULE_GROUP_SETTINGS *frk_get_settings()
{
    return new RULE_GROUP_SETTINGS;
}

// The cast only stores the address in the table's common function type; a caller has to cast it
// back to the true signature before the call.
inline const DYNLIB::ENTRY_POINT frk_entry_points[] = {
    {"frk_get_settings", reinterpret_cast<DYNLIB::FUNCTION>(frk_get_settings)},
};

// The same function under a second prefix. SetUp registers this table but adds no nation with the
// code, so a test that wants one calls add_nation with "ABR" itself.
inline const DYNLIB::ENTRY_POINT abr_entry_points[] = {
    {"abr_get_settings", reinterpret_cast<DYNLIB::FUNCTION>(frk_get_settings)},
};

struct FRIENDLY_DATABASE
{
    DATABASE database;
};

// GoogleTest builds a new object of this class for each test, so the id counters start again at
// 1000. The database, game and rule groups sit in optionals, which lets SetUp and TearDown decide
// when they are built and destroyed.
class FRIENDLY_FIXTURE : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        world.emplace();
        game.emplace();
        rule_groups.emplace();
        manager = new COMP_MANAGER;
        rule_groups->set_comp_manager(manager);
        friendlies = manager->get_friendly_manager();

        // Has to be set before the first add_nation, which falls back on this member when it is
        // given no continent.
        continent = new CONTINENT;
        add(table_ids::continents, continent, 3);
        home = add_nation(765, "FRK");
        DYNLIB::register_table({"FRK", frk_entry_points, 1});
        DYNLIB::register_table({"ABR", abr_entry_points, 1});
        auto *international = new RULE_GROUP(rule_group_kinds::international, nullptr, nullptr);
        international->set_fixture_group(find_or_add_fixture_group(0, nullptr, nullptr));
        rule_groups->add_group(international);
        // The link runs both ways: the group is built with its nation, and the nation is told of
        // its group below. The tables are registered by now, ahead of bind_entry_points.
        group = new RULE_GROUP(rule_group_kinds::nation, home, nullptr);
        group->bind_entry_points();
        group->set_fixture_group(find_or_add_fixture_group(rule_group_kinds::nation, home, nullptr));
        group->active = 1;
        home->set_rule_group(group);
        rule_groups->add_group(group);

        league = new TEST_COMP(100);
        league->set_nation(home);
        league->set_rule_group(group);
        add(table_ids::competitions, league, 100);
        idle_league = new TEST_COMP(101);
        idle_league->set_nation(home);
        idle_league->set_rule_group(group);
        // The start day is what sets this league apart from the one above, which has the same
        // nation and rule group.
        idle_league->set_start_day(ACTUAL_COMP::switched_off);
        add(table_ids::competitions, idle_league, 101);
        ARRAY<ACTUAL_COMP *, int32_t> comps;
        // The new competition comes back through the array, and the fixture itself puts it into
        // the table under the id that FRIENDLY_COMP defines.
        friendlies->create_friendly_comp(comps, false);
        add(table_ids::competitions, comps.get(0), FRIENDLY_COMP::unique_id);

        // With days counted from 0, as in find_friendly, day 180 of 2002 is 30 June. The clock is
        // set before the calendar is laid out, and reports made during set-up are dropped so that
        // a test sees only its own.
        set_today(QV_SHORT_DATE(180, 2002));
        manager->lay_out(2002);
        clear_captured_reports();
    }

    void TearDown() override
    {
        // The parts go in the reverse order of SetUp. The humans are freed while the database
        // still holds the teams they manage.
        rule_groups.reset();
        humans.clear();
        game.reset();
        world.reset();
        FILE_FIXTURE::TearDown();
    }

    DATABASE &db() { return world->database; }

    void add(int32_t table, DATABASE_RECORD *record, int32_t unique_id)
    {
        // The id is set first, so the record never enters its table without one.
        record->set_unique_id(unique_id);
        db().get_table(table)->add_record(record);
    }

    // Noon of the day.
    void set_today(const QV_SHORT_DATE &day)
    {
        QV_DATE now;
        now.set_date_and_time(1200, day.get_day_of_month(), day.get_month(), day.get_year(), 0);
        db().set_current_date(now);
    }
    QV_SHORT_DATE today() { return QV_SHORT_DATE(db().get_current_date()); }

    NATION *add_nation(int32_t id, const char *code, int16_t reputation = 6000, uint8_t tier = 1,
                       CONTINENT *on = nullptr)
    {
        auto *nation = new NATION;
        nation->three_letter_code = RAW_STRING(code);
        nation->set_continent(on ? on : continent);
        nation->set_nation_reputation(reputation);
        nation->nation_flag_byte = tier;
        add(table_ids::nations, nation, id);
        return nation;
    }

    // The nation's senior side, first in its team list.
    TEAM *add_national_side(NATION *nation)
    {
        auto *side = new TEAM;
        side->set_national(true);
        side->set_owner(nation);
        side->set_reputation(5000);
        nation->get_teams().add(side);
        add(table_ids::teams, side, next_team_id++);
        return side;
    }

    // A club's first team with its own ground, in the league given (none for no league).
    TEAM *add_club(NATION *nation, int16_t reputation, ACTUAL_COMP *division)
    {
        auto *club = new CLUB;
        club->set_nation(nation);
        add(table_ids::clubs, club, next_club_id++);
        // The clubs of a nation share one town, so none is too far for a friendly.
        CITY *&town = towns[nation];
        // The lookup makes a null entry for a nation not seen before. As town is a reference into
        // the map, the assignment below also stores the city for the nation's next club.
        if (!town) {
            town = new CITY;
            town->set_nation(nation);
            // Cities and stadiums share one counter: the first club of a world gets city 1000 and
            // stadium 1001, and a second club of that nation stadium 1002.
            add(table_ids::cities, town, next_ground_id++);
        }
        auto *ground = new STADIUM;
        ground->set_city(town);
        add(table_ids::stadiums, ground, next_ground_id++);
        auto *team = new TEAM;
        team->set_owner(club);
        team->set_reputation(reputation);
        team->set_division(division);
        team->set_stadium(ground);
        club->get_teams().add(team);
        add(table_ids::teams, team, next_team_id++);
        return team;
    }

    TEAM *add_side(TEAM *first, int32_t kind, int16_t reputation)
    {
        // The side joins the club of the first team through its owner. It is given no division and
        // no stadium here.
        auto *side = new TEAM;
        side->set_owner(first->get_owner());
        side->set_kind(kind);
        side->set_reputation(reputation);
        first->get_owner()->get_teams().add(side);
        add(table_ids::teams, side, next_team_id++);
        return side;
    }

    // The club's first team comes to be run by a human at this computer.
    void make_human(TEAM *team)
    {
        auto human = std::make_unique<HUMAN_NON_PLAYER>();
        human->set_club_team(team);
        human->client_id = HUMAN_NON_PLAYER::local_client;
        // The team gets a plain pointer, while the vector owns the human. Growing the vector moves
        // the unique_ptr but not the object, so the pointer stays good until TearDown.
        team->set_manager(human.get());
        humans.push_back(std::move(human));
    }

    std::vector<const FRIENDLY_NEWS *> news_for(const TEAM_BASE *team, uint16_t kind)
    {
        // The pointers are borrowed from the manager's outgoing list, in its order, and must not
        // outlive the items there. No match gives an empty vector.
        std::vector<const FRIENDLY_NEWS *> found;
        for (const auto &item : friendlies->get_outgoing_news())
            if (item->recipient == team && item->type_id() == kind)
                found.push_back(item.get());
        return found;
    }

    // The stored friendly of the two sides, anywhere in the two years held.
    const FIXTURE *find_friendly(const TEAM *home_side, const TEAM *away_side)
    {
        // The years come from the manager and not from the clock, so moving today does not shift
        // the search. For 2002 it runs from 1 January 2002 to 31 December 2003.
        return manager->find_fixture(QV_SHORT_DATE(0, manager->get_year()),
                                     QV_SHORT_DATE(364, static_cast<uint16_t>(manager->get_year() + 1)), home_side,
                                     away_side, friendlies->get_friendly_comp(), false);
    }

    std::optional<FRIENDLY_DATABASE> world;
    std::optional<GAME> game;
    std::optional<RULE_GROUP_MANAGER> rule_groups;
    COMP_MANAGER *manager = nullptr;
    FRIENDLY_MANAGER *friendlies = nullptr;
    CONTINENT *continent = nullptr;
    NATION *home = nullptr;
    RULE_GROUP *group = nullptr;
    TEST_COMP *league = nullptr;
    TEST_COMP *idle_league = nullptr;
    std::vector<std::unique_ptr<HUMAN_NON_PLAYER>> humans;
    std::map<const NATION *, CITY *> towns;
    // Sides from add_club, add_side and add_national_side all draw on this counter, so team ids
    // follow the order of the calls.
    int32_t next_team_id = 1000;
    int32_t next_club_id = 1000;
    int32_t next_ground_id = 1000;
};
