// A small invented world for the training tests: a club of a few sides, staff with chosen
// coaching attributes, players, human managers enrolled in the registry, and the training
// manager at its process id with its folder in a temporary place.
#pragma once

#include "scoped_variable.h"
#include "temp_folder.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/human_non_player.h"
#include "database/persons/non_playing_data.h"
#include "database/persons/person.h"
#include "database/persons/playing_data.h"
#include "foundation/folder.h"
#include "managers/human_non_players.h"
#include "managers/training/training_manager.h"
#include "tests/managers/enrolled_human.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <cstdint>

struct TRAINING_WORLD
{
    TEMP_FOLDER folder;
    std::optional<SCOPED_VARIABLE> program_variable;
    DATABASE database;
    HUMAN_NON_PLAYERS registry;
    TRAINING_MANAGER training;
    std::vector<std::unique_ptr<NON_PLAYING_DATA>> staff_data;
    std::vector<std::unique_ptr<PLAYING_DATA>> playing_data;

    TRAINING_WORLD()
    {
        const std::filesystem::path program = folder.path / "bin";
        std::filesystem::create_directories(program / "training");
        program_variable.emplace("BW4_PROGRAM_FOLDER", program.string());
        FOLDER training_folder(FOLDER::program_folder);
        training_folder.enter_subfolder("training");
        training.set_training_folder(training_folder);
    }
    ~TRAINING_WORLD()
    {
        // The persons point at their data records, which go first.
        for (int32_t i = 0; i < database.get_table(table_ids::persons)->get_count(); ++i) {
            PERSON *person = dynamic_cast<PERSON *>(database.get_table(table_ids::persons)->get_record(i));
            if (ACTUAL_PLAYER *player = PERSON::as_actual_player(person))
                player->set_playing_data(nullptr);
            if (ACTUAL_NON_PLAYER *staff = PERSON::as_actual_non_player(person))
                staff->set_staff_data(nullptr);
        }
        FOLDER::remove_run_folder();
    }
    TRAINING_WORLD(const TRAINING_WORLD &) = delete;
    TRAINING_WORLD &operator=(const TRAINING_WORLD &) = delete;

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

    HUMAN_NON_PLAYER *add_human(CLUB *club)
    {
        HUMAN_NON_PLAYER *human = enrol_new_human(registry);
        if (club) {
            side(club, 0)->set_manager(human);
            human->set_club_team(side(club, 0));
        }
        return human;
    }

    PERSON *add_person(int8_t kind)
    {
        PERSON *person = create_person(kind);
        person->set_unique_id(9000 + database.get_table(table_ids::persons)->get_count());
        database.get_table(table_ids::persons)->add_record(person);
        return person;
    }

    // The coaching skills are stored against the person's ability: the stored byte that
    // shows as the 1-20 value wanted.
    static int8_t stored_skill(const ACTUAL_NON_PLAYER &staff, int32_t shown)
    {
        for (int32_t raw = -128; raw < 128; ++raw)
            if (staff.get_skill_display_value(int8_t(raw)) == shown)
                return int8_t(raw);
        return 0;
    }

    // Coaching Goalkeepers, Coaching Outfield Players and Man Management as shown (1-20).
    void give_staff_data(PERSON *person, int8_t keepers, int8_t outfield, int8_t man_management)
    {
        ACTUAL_NON_PLAYER *staff = PERSON::as_actual_non_player(person);
        auto data = std::make_unique<NON_PLAYING_DATA>();
        data->set_all_attributes_to_ten();
        data->attributes[21] = stored_skill(*staff, keepers);
        data->attributes[20] = stored_skill(*staff, outfield);
        data->attributes[24] = stored_skill(*staff, man_management);
        staff->set_staff_data(data.get());
        staff_data.push_back(std::move(data));
    }

    // A staff member with the job in the side's coaching staff.
    PERSON *add_staff(TEAM *team, uint8_t job, int8_t keepers, int8_t outfield, int8_t man_management)
    {
        PERSON *person = add_person(person_kinds::actual_non_player);
        give_staff_data(person, keepers, outfield, man_management);
        person->set_club_job(job);
        person->set_club_team(team);
        STORED_REFERENCE<NON_PLAYER> reference;
        reference.set(PERSON::as_non_player(person));
        team->get_coaching_staff().add(reference);
        return person;
    }

    ACTUAL_PLAYER *add_player(TEAM *team)
    {
        ACTUAL_PLAYER *player = PERSON::as_actual_player(add_person(person_kinds::actual_player));
        auto data = std::make_unique<PLAYING_DATA>();
        for (int32_t item = 0; item < PLAYING_DATA::item_count; ++item)
            data->set_item(item, 10);
        player->set_playing_data(data.get());
        playing_data.push_back(std::move(data));
        if (team) {
            player->set_club_team(team);
            STORED_REFERENCE<PLAYER> reference;
            reference.set(player);
            team->get_players().add(reference);
        }
        return player;
    }
};
