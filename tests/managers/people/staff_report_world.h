// A small world for the staff's reports on players: one club whose first team lets the
// test set the valuation each squad status asks, a full squad, and players and staff
// made to order (age, days at the club, abilities, personality). The game date is
// 1 March 2003.
#pragma once

#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/non_playing_data.h"
#include "database/persons/person_data.h"
#include "database/persons/person_name.h"
#include "database/persons/playing_data.h"

#include "foundation/raw_string.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

namespace staff_report_world {

// A first team whose squad status levels the test sets; by default none can be reached,
// so every player is judged in the lowest band.
class LEVEL_TEAM : public TEAM
{
public:
    int32_t get_squad_status_threshold(int32_t status, NON_PLAYER *) const override
    {
        return status >= 1 && status <= 4 ? levels[status - 1] : 0;
    }
    int32_t levels[4] = {INT_MAX, INT_MAX, INT_MAX, INT_MAX};
};

struct PLAYER_DETAILS
{
    int32_t age = 26;
    int32_t days_at_club = 400;
    int16_t current_ability = 100;
    int16_t potential_ability = 120;
    // Every personality value (adaptability, loyalty, professionalism ...).
    int8_t personality = 10;
    // Every playing item: position ratings, injury proneness, natural fitness.
    int8_t playing = 10;
    int16_t home_reputation = 1000;
    int8_t squad_status = 4;
};

class WORLD
{
public:
    static constexpr int32_t squad_size = 15;

    WORLD()
    {
        QV_DATE now;
        now.set_date_and_time(0, 1, 2, 2003, 0);
        database.set_current_date(now);
        nation = new NATION;
        add(table_ids::nations, nation);
        club = new CLUB;
        club->set_nation(nation);
        add(table_ids::clubs, club);
        team = new LEVEL_TEAM;
        team->set_owner(club);
        team->set_kind(TEAM_BASE::first_team);
        club->get_teams().add(team);
        add(table_ids::teams, team);
        // A full squad, so that no one is kept for want of players.
        for (int32_t i = 0; i < squad_size; ++i)
            add_player({});
    }

    const QV_SHORT_DATE today() const { return QV_SHORT_DATE(59, 2003); }

    void add(int32_t table, DATABASE_RECORD *record)
    {
        record->set_unique_id(next_id++);
        database.get_table(table)->add_record(record);
    }

    // Every player is Tomas Venner and every staff member Piet Harlan.
    void name(PERSON *person, const char *first, const char *second)
    {
        auto *first_name = new PERSON_NAME;
        first_name->set_text(RAW_STRING(first));
        add(table_ids::first_names, first_name);
        auto *second_name = new PERSON_NAME;
        second_name->set_text(RAW_STRING(second));
        add(table_ids::second_names, second_name);
        person->set_first_name(first_name);
        person->set_second_name(second_name);
    }

    // A player of the club's first team under a full contract at the squad status.
    ACTUAL_PLAYER *add_player(const PLAYER_DETAILS &details)
    {
        auto *player = new ACTUAL_PLAYER;
        data.push_back(std::make_unique<PERSON_DATA>());
        for (int32_t a = 1; a <= PERSON_DATA::attribute_count; ++a)
            data.back()->set_attribute(a, details.personality);
        player->set_person_data(data.back().get());
        playing.push_back(std::make_unique<PLAYING_DATA>());
        for (int32_t item = 0; item < PLAYING_DATA::item_count; ++item)
            playing.back()->set_item(item, details.playing);
        player->set_playing_data(playing.back().get());
        player->set_current_ability(details.current_ability);
        player->set_potential_ability(details.potential_ability);
        player->set_home_reputation(details.home_reputation);
        // Born a month before the game date's day, so his age is the whole years.
        player->set_date_of_birth(QV_SHORT_DATE(1, 1, static_cast<uint16_t>(2003 - details.age), 0));
        add(table_ids::persons, player);
        name(player, "Tomas", "Venner");
        CONTRACT *contract = create_contract(contract_kinds::full);
        contract->set_employer(club);
        contract->set_squad_status(details.squad_status);
        player->add_contract(contract);
        player->set_club_team(team);
        player->set_club_team_date(today().subtract_days(static_cast<int16_t>(details.days_at_club)));
        STORED_REFERENCE<PLAYER> entry;
        entry.set(player);
        team->get_players().add(entry);
        return player;
    }

    // A staff member of the club: his ability, determination and pressure (personality),
    // and his physiotherapy skill as stored (relative to his ability).
    ACTUAL_NON_PLAYER *add_staff(int16_t current_ability, int8_t personality = 10, int8_t physiotherapy = 0)
    {
        auto *staff = new ACTUAL_NON_PLAYER;
        data.push_back(std::make_unique<PERSON_DATA>());
        for (int32_t a = 1; a <= PERSON_DATA::attribute_count; ++a)
            data.back()->set_attribute(a, personality);
        staff->set_person_data(data.back().get());
        staff_data.push_back(std::make_unique<NON_PLAYING_DATA>());
        staff_data.back()->attributes[13] = personality;
        staff_data.back()->attributes[26] = physiotherapy;
        staff->set_staff_data(staff_data.back().get());
        staff->set_current_ability(current_ability);
        add(table_ids::persons, staff);
        name(staff, "Piet", "Harlan");
        staff->set_club_team(team);
        return staff;
    }

    std::vector<std::unique_ptr<PERSON_DATA>> data;
    std::vector<std::unique_ptr<PLAYING_DATA>> playing;
    std::vector<std::unique_ptr<NON_PLAYING_DATA>> staff_data;
    DATABASE database;
    NATION *nation = nullptr;
    CLUB *club = nullptr;
    LEVEL_TEAM *team = nullptr;
    int32_t next_id = 100;
};

} // namespace staff_report_world
