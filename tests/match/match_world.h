// A small invented world for the match set-up tests: two nations, two cities, grounds by
// id, clubs whose first teams play at their own grounds with squads of full players, a
// national side of each nation and a running competition. The database folder found from
// the program's folder holds the formation templates, and the staff-data table one record
// for a manager's stand-in.
#pragma once

#include "../competitions/comp_fixture.h"
#include "match_events_file.h"
#include "scoped_variable.h"
#include "temp_folder.h"

#include "competitions/fixture.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "database/persons/non_playing_data.h"
#include "database/persons/relationship.h"
#include "foundation/folder.h"
#include "match/match.h"
#include "tools/world_builder/world_tactics.h"

#include <filesystem>
#include <memory>
#include <optional>

#include <cstdint>

struct MATCH_WORLD
{
    TEMP_FOLDER folder;
    std::optional<SCOPED_VARIABLE> program_variable;
    DATABASE database;
    NATION *nations[2] = {};
    CITY *cities[2] = {};
    TEST_COMP *league = nullptr;

    MATCH_WORLD()
    {
        for (int i = 0; i < 2; ++i) {
            nations[i] = new NATION;
            nations[i]->set_unique_id(700 + i);
            database.get_table(table_ids::nations)->add_record(nations[i]);
            cities[i] = new CITY;
            cities[i]->set_nation(nations[i]);
            database.get_table(table_ids::cities)->add_record(cities[i]);
        }
        league = add_comp(5000);
        league->set_nation(nations[0]);
        auto *staff = new NON_PLAYING_DATA;
        for (int32_t i = 0; i < NON_PLAYING_DATA::attribute_count; ++i)
            staff->attributes[i] = static_cast<int8_t>(i + 1);
        database.get_table(table_ids::non_playing_data)->add_record(staff);

        const std::filesystem::path program = folder.path / "a" / "b" / "bin";
        std::filesystem::create_directories(program);
        std::filesystem::create_directories(folder.path / "database" / "data");
        program_variable.emplace("BW4_PROGRAM_FOLDER", program.string());
        templates_written = write_formation_templates(FOLDER(FOLDER::database_folder));
        events_written = place_match_events();
    }

    ~MATCH_WORLD() { FOLDER::remove_run_folder(); }
    MATCH_WORLD(const MATCH_WORLD &) = delete;
    MATCH_WORLD &operator=(const MATCH_WORLD &) = delete;

    bool templates_written = false;
    bool events_written = false;

    TEST_COMP *add_comp(int32_t unique_id)
    {
        auto *comp = new TEST_COMP(unique_id);
        database.get_table(table_ids::competitions)->add_record(comp);
        return comp;
    }

    STADIUM *add_ground(CITY *city, int32_t unique_id, uint8_t flags = 0, int32_t capacity = 20000)
    {
        auto *ground = new STADIUM;
        ground->set_unique_id(unique_id);
        ground->set_city(city);
        ground->flags = flags;
        ground->capacity = capacity;
        database.get_table(table_ids::stadiums)->add_record(ground);
        return ground;
    }

    PERSON *add_person(int8_t kind)
    {
        PERSON *person = create_person(kind);
        person->set_unique_id(9000 + database.get_table(table_ids::persons)->get_count());
        database.get_table(table_ids::persons)->add_record(person);
        return person;
    }

    // A club of the nation whose first team plays at the ground, with that many full
    // players in its squad list.
    TEAM *add_club_side(NATION *nation, STADIUM *ground, int32_t players, int16_t reputation = 5000)
    {
        auto *club = new CLUB;
        club->set_nation(nation);
        database.get_table(table_ids::clubs)->add_record(club);
        auto *team = new TEAM(TEAM_BASE::first_team, club, 0);
        team->set_unique_id(300 + database.get_table(table_ids::teams)->get_count());
        team->set_stadium(ground);
        team->set_reputation(reputation);
        club->get_teams().add(team);
        database.get_table(table_ids::teams)->add_record(team);
        for (int32_t i = 0; i < players; ++i) {
            STORED_REFERENCE<PLAYER> entry;
            entry.set(PERSON::as_player(add_person(person_kinds::actual_player)));
            team->get_players().add(entry);
        }
        return team;
    }

    TEAM *add_national_side(NATION *nation, int16_t reputation = 6000)
    {
        auto *team = new TEAM(TEAM_BASE::first_team, nation, 0);
        team->set_national(true);
        team->set_reputation(reputation);
        nation->get_teams().add(team);
        database.get_table(table_ids::teams)->add_record(team);
        return team;
    }

    static void add_link(TEAM_BASE *from, uint8_t kind, uint8_t target_type, DATABASE_RECORD *target, int8_t level)
    {
        RELATIONSHIP link;
        link.kind = kind;
        link.target_type = target_type;
        link.level = level;
        link.extra = 7;
        link.target = target;
        from->get_owner()->add_link(link);
    }

    static FIXTURE make_fixture(ACTUAL_COMP *comp, TEAM_BASE *home, TEAM_BASE *away, STADIUM *venue)
    {
        FIXTURE fixture;
        fixture.competition = comp;
        fixture.home_team = home;
        fixture.away_team = away;
        fixture.venue = venue;
        fixture.substitution_rule = 1;
        return fixture;
    }

    // A league match of two club sides of twenty, each at its own ground, set up from one
    // seed and kicked off, then put in open play at tick 3200; null when it is not usable.
    std::unique_ptr<MATCH> start_league_match()
    {
        STADIUM *grounds[2] = {add_ground(cities[0], 192), add_ground(cities[1], 193)};
        TEAM *sides[2] = {add_club_side(nations[0], grounds[0], 20), add_club_side(nations[0], grounds[1], 20)};
        FIXTURE fixture = make_fixture(league, sides[0], sides[1], grounds[0]);
        auto match = std::make_unique<MATCH>();
        match->setup_from_fixture(fixture, RANDOM_SEED(8, 9), false, true);
        match->prepare_kick_off(0, false);
        if (!match->is_usable())
            return nullptr;
        match->state_flags = 0x220250;
        match->now = match->clock = 3200;
        return match;
    }
};
