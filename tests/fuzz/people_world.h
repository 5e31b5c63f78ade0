// The small world the people-file target reads its files against and the seeds are
// written from: two nations (the first playable, the second on a continent that holds
// none), a club with its first team, and two languages.
#pragma once

#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"

#include <filesystem>
#include <string>

namespace fuzz {

constexpr int16_t people_world_version = 94;

inline void fill_people_world(DATABASE &database)
{
    database.set_version(people_world_version);
    database.set_random_seed(4711, 815);
    const auto put = [&database](int32_t table_id, int32_t index, DATABASE_RECORD *record) {
        database.get_table(table_id)->set_record(record, index, true);
    };
    CONTINENT *continent = new CONTINENT;
    continent->set_unique_id(5);
    put(table_ids::continents, 0, continent);
    for (int32_t i = 0; i < 2; ++i) {
        NATION *nation = new NATION;
        nation->set_unique_id(40 + i);
        nation->set_playable(i == 0);
        nation->set_nation_reputation(static_cast<int16_t>(6000 + 2000 * i));
        nation->set_continent(continent);
        put(table_ids::nations, i, nation);
    }
    CLUB *club = new CLUB;
    club->set_nation(dynamic_cast<NATION *>(database.get_table(table_ids::nations)->get_record(1)));
    put(table_ids::clubs, 0, club);
    TEAM *team = new TEAM(TEAM_BASE::first_team, club, 1);
    team->set_reputation(7500);
    put(table_ids::teams, 0, team);
    club->get_teams().add(team);
    for (int32_t i = 0; i < 2; ++i) {
        LANGUAGE *language = new LANGUAGE;
        language->set_unique_id(4 + 4 * i);
        put(table_ids::languages, i, language);
    }
}

// The database folder below the run's program folder, made when missing.
inline std::filesystem::path people_world_folder(const std::string &run)
{
    const std::filesystem::path folder = std::filesystem::path(run) / "root" / "a" / "b" / "database" / "data";
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace fuzz
