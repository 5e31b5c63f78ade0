// A small invented world for the transfer market's tests: four clubs with a first team
// each, the first two of a nation that keeps no rules of its own (the market's rules govern
// them), the last two of a nation whose association "TRW" has a short January window and a
// close season; players are made per test, each with a contract at his club.
#pragma once

#include "../../database/world_fixture.h"

#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/nation.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "platform/dynlib.h"

#include <cstdint>
#include <memory>

namespace market_world {

// Windows from 1 to 15 January and from 6 June to 20 August; the close season from 1 June
// to 31 July.
class TRW_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override
    {
        set_transfer_template_year(2000);
        add_window(0, 1, 0, 2001, 0, 15, 0, 2001, window_kinds::general, 255, 255);
        add_window(0, 6, 5, 2000, 0, 20, 7, 2000, window_kinds::general, 255, 255);
        add_close_season(0, 1, 5, 2001, 0, 31, 6, 2001);
    }
};

inline RULE_GROUP_SETTINGS *trw_get_settings()
{
    auto *settings = new RULE_GROUP_SETTINGS;
    settings->set_season_start(1, 7);
    return settings;
}

inline TRANSFER_RULES *trw_setup_transfer_rules()
{
    return new TRW_TRANSFER_RULES;
}

inline const DYNLIB::ENTRY_POINT trw_entry_points[] = {
    {"trw_get_settings", reinterpret_cast<DYNLIB::FUNCTION>(trw_get_settings)},
    {"trw_setup_transfer_rules", reinterpret_cast<DYNLIB::FUNCTION>(trw_setup_transfer_rules)},
};

class MARKET_WORLD
{
public:
    MARKET_WORLD()
    {
        using namespace table_ids;
        world_fixture::fill_world(database, false);
        for (int32_t i = 0; i < 2; ++i)
            nations[i] = world_fixture::record_at<NATION>(database, table_ids::nations, i);
        nations[1]->three_letter_code = RAW_STRING("TRW");
        for (int32_t i = 0; i < 4; ++i) {
            teams[i] = world_fixture::record_at<TEAM>(database, table_ids::teams, i);
            clubs[i] = teams[i]->get_club();
            clubs[i]->set_nation(nations[i < 2 ? 0 : 1]);
        }
        DYNLIB::register_table({"TRW", trw_entry_points, 2});
        group = std::make_unique<RULE_GROUP>(rule_group_kinds::nation, nations[1], nullptr);
        group->bind_entry_points();
    }

    // A new actual player under contract at the club (its index), valued at the figure.
    ACTUAL_PLAYER *add_player(int32_t club, int32_t value = 1000000)
    {
        auto *player = PERSON::as_actual_player(create_person(person_kinds::actual_player));
        world_fixture::put(database, table_ids::persons, player, next_person_id++);
        player->set_club_team(teams[club]);
        auto *contract = new FULL_CONTRACT;
        contract->set_employer(clubs[club]);
        player->add_contract(contract);
        player->set_value(value);
        return player;
    }

    // The day of the month (1-31) and month (0-11) of 2002, at 12:00.
    void set_date(int32_t day, int32_t month)
    {
        QV_DATE date;
        date.set_date_and_time(1200, day, month, 2002, 0);
        database.set_current_date(date);
    }

    const TRANSFER_RULES *trw_rules() const { return group->get_settings()->get_transfer_rules(); }

    DATABASE database;
    NATION *nations[2] = {};
    TEAM *teams[4] = {};
    CLUB *clubs[4] = {};
    std::unique_ptr<RULE_GROUP> group;
    int32_t next_person_id = 7000;
};

} // namespace market_world
