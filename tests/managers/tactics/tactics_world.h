// A small invented world for the tactics tests: the database folder found from the
// program's folder holds the formation templates; clubs of one to three sides, human
// managers enrolled in the registry, players; the tactics manager at its process id.
#pragma once

#include "match_events_file.h"
#include "scoped_variable.h"
#include "temp_folder.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "foundation/folder.h"
#include "managers/human_non_players.h"
#include "managers/tactics/human_tactics_data.h"
#include "managers/tactics/tactics_manager.h"
#include "match/tactics.h"
#include "match/tactics_info.h"
#include "tests/managers/enrolled_human.h"
#include "tools/world_builder/world_tactics.h"

#include <filesystem>
#include <optional>
#include <vector>

#include <cstdint>

struct TACTICS_WORLD
{
    TEMP_FOLDER folder;
    std::optional<SCOPED_VARIABLE> program_variable;
    DATABASE database;
    HUMAN_NON_PLAYERS registry;
    TACTICS_MANAGER tactics;
    bool templates_written = false;
    bool events_written = false;

    TACTICS_WORLD()
    {
        const std::filesystem::path program = folder.path / "a" / "b" / "bin";
        std::filesystem::create_directories(program);
        std::filesystem::create_directories(data_path());
        program_variable.emplace("BW4_PROGRAM_FOLDER", program.string());
        templates_written = write_formation_templates(FOLDER(FOLDER::database_folder));
        events_written = place_match_events();
    }
    ~TACTICS_WORLD() { FOLDER::remove_run_folder(); }
    TACTICS_WORLD(const TACTICS_WORLD &) = delete;
    TACTICS_WORLD &operator=(const TACTICS_WORLD &) = delete;

    std::filesystem::path data_path() const { return folder.path / "database" / "data"; }

    // A club whose sides are of kinds 0 (the first team) to n-1, in that team order.
    CLUB *add_club(int32_t sides)
    {
        auto *club = new CLUB;
        database.get_table(table_ids::clubs)->add_record(club);
        for (int32_t kind = 0; kind < sides; ++kind) {
            auto *team = new TEAM(kind, club, 0);
            team->set_unique_id(400 + database.get_table(table_ids::teams)->get_count());
            club->get_teams().add(team);
            database.get_table(table_ids::teams)->add_record(team);
        }
        return club;
    }

    static TEAM *side(const CLUB *club, int32_t i) { return dynamic_cast<TEAM *>(club->get_team(i)); }

    // A human enrolled in the registry who manages the club's first team (none: no club)
    // and picks its other sides himself.
    HUMAN_NON_PLAYER *add_human(CLUB *club)
    {
        HUMAN_NON_PLAYER *human = enrol_new_human(registry);
        if (club) {
            TEAM *first = side(club, 0);
            first->set_manager(human);
            human->set_club_team(first);
            for (STAFF_OPTIONS::TEAM_ENTRY &entry : human->club_options.team)
                entry.human_controls = 1;
        }
        return human;
    }

    PLAYER *add_player()
    {
        PERSON *person = create_person(person_kinds::actual_player);
        person->set_unique_id(9000 + database.get_table(table_ids::persons)->get_count());
        database.get_table(table_ids::persons)->add_record(person);
        return PERSON::as_player(person);
    }

    PERSON *add_staff()
    {
        PERSON *person = create_person(person_kinds::actual_non_player);
        person->set_unique_id(9000 + database.get_table(table_ids::persons)->get_count());
        database.get_table(table_ids::persons)->add_record(person);
        return person;
    }

    std::vector<PLAYER *> add_players(int32_t n)
    {
        std::vector<PLAYER *> players;
        for (int32_t i = 0; i < n; ++i)
            players.push_back(add_player());
        return players;
    }

    // A formation template as its file holds it.
    TACTICS read_template(const char *name) const
    {
        TACTICS tactic;
        tactic.load(FOLDER(FOLDER::database_folder), FILE_NAME(name));
        return tactic;
    }
};
