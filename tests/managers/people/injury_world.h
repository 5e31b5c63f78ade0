// A small world for the injury process: one club of a nation with a first team, players
// made to measure, a physio when asked for, and an injury catalogue the test fills.
#pragma once

#include "../../foundation/file_fixture.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/human_non_player.h"
#include "database/persons/injury.h"
#include "database/persons/non_playing_data.h"
#include "database/persons/person_data.h"
#include "database/persons/player_injury.h"
#include "database/persons/playing_data.h"
#include "game/game.h"
#include "managers/people/injury_manager.h"
#include "managers/people/injury_records.h"
#include "news/kinds/injury_news.h"
#include "news/news.h"
#include "report_capture.h"

#include <memory>
#include <vector>

// Writes the in-progress mark straight into the game. The daily pass needs it: a clock tick leaves
// the injury lists alone until the mark is set.
class GAME_TEST_ACCESS
{
public:
    static void set_in_progress(GAME &game) { game.in_progress = 1; }
};

namespace injury_world {

// 1 March 2003, the day the tests play on.
inline QV_SHORT_DATE today()
{
    // Days of the year count from 0 here: January's 31 and February's 28 make 59, so 59 is the
    // first day of March.
    return QV_SHORT_DATE(59, 2003);
}

// Every injury item handed on, by kind, with its importance.
class RECORDING_NEWS : public NEWS
{
public:
    bool send_news_to_club(NEWS_ITEM &item, TEAM_CONTAINER *club) override
    {
        // The club itself is not kept. An item to a club comes without an importance, so 0 is
        // stored; to_club tells it from an item of importance 0 sent to persons.
        sent.push_back({item.type_id(), 0, true});
        return true;
    }
    bool send_news_to_interested_humans(NEWS_ITEM &item, PERSON *person, uint8_t importance) override
    {
        sent.push_back({item.type_id(), importance, false});
        return true;
    }
    // Adds up both routes, to a club and to persons. The list grows until a test clears it, so a
    // loop over cases must empty sent before each one.
    int count(uint16_t kind) const
    {
        int n = 0;
        for (const auto &s : sent)
            n += s.kind == kind;
        return n;
    }

    struct SENT
    {
        uint16_t kind;
        uint8_t importance;
        bool to_club;
    };
    std::vector<SENT> sent;
};

class InjuryWorld : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        clear_captured_reports();
        set_today(today());
        QV_DATE start;
        // Months count from 0, so this is 1 January 2003, two months before today; a match played
        // before the start would add no fatigue.
        start.set_date_and_time(0, 1, 0, 2003, 0);
        database.set_game_start_date(start);
        nation = new NATION;
        nation->set_modelled(true);
        add(table_ids::nations, nation);
        club = new CLUB;
        club->set_nation(nation);
        add(table_ids::clubs, club);
        first = new TEAM;
        first->set_owner(club);
        first->set_kind(TEAM_BASE::first_team);
        club->get_teams().add(first);
        add(table_ids::teams, first);
    }

    void set_today(const QV_SHORT_DATE &date)
    {
        QV_DATE now;
        now.set_date_and_time(0, date.get_day_of_month(), date.get_month(), date.get_year(), 0);
        database.set_current_date(now);
    }

    void add(int32_t table, DATABASE_RECORD *record)
    {
        // Ids run on from 100 across the tables, in the order of the calls: SetUp gives the nation
        // 100, the club 101 and the team 102.
        record->set_unique_id(next_id++);
        database.get_table(table)->add_record(record);
    }

    // An injury type; its place in the table is answered.
    int32_t add_type(int32_t id, int8_t kind, uint8_t rarity, int16_t base, int16_t extra, int8_t light,
                     uint8_t treatable = 0, uint8_t occasion = 0)
    {
        auto *type = new INJURY;
        type->type = kind;
        type->rarity = rarity;
        type->base_days = base;
        type->extra_days = extra;
        type->light_training_percent = light;
        type->can_recur = treatable;
        type->occasion = occasion;
        DATABASE_TABLE *table = database.get_table(table_ids::injuries);
        type->set_unique_id(id);
        table->add_record(type);
        // The place is the count less one, read right after the add. The tests look a type up by
        // this place, not by its id.
        return table->get_count() - 1;
    }

    // A player born on 1 January of the year, every playing value 10 but his injury
    // proneness; of the first team or of none.
    ACTUAL_PLAYER *add_player(TEAM *team, uint16_t born = 1978, int8_t proneness = 5)
    {
        auto *player = new ACTUAL_PLAYER;
        // The player gets a bare pointer, so the data is held here. When the vector grows it moves
        // the unique_ptrs and not the data, and the pointers of earlier players stay good.
        data.push_back(std::make_unique<PERSON_DATA>());
        // Attributes are numbered from 1 up to their count, the playing items below from 0 to one
        // less than theirs.
        for (int32_t a = 1; a <= PERSON_DATA::attribute_count; ++a)
            data.back()->set_attribute(a, 10);
        player->set_person_data(data.back().get());
        playing.push_back(std::make_unique<PLAYING_DATA>());
        for (int32_t item = 0; item < PLAYING_DATA::item_count; ++item)
            playing.back()->set_item(item, 10);
        // Set after the loop, which would otherwise put it back to 10.
        playing.back()->set_item(61, proneness);
        player->set_playing_data(playing.back().get());
        player->set_current_ability(100);
        player->set_potential_ability(150);
        player->set_date_of_birth(QV_SHORT_DATE(1, 0, born, 0));
        add(table_ids::persons, player);
        // A null team leaves him a free agent: no club, no job and no place in a team's list.
        if (team) {
            player->set_club_team(team);
            player->set_club_job(1);
            STORED_REFERENCE<PLAYER> reference;
            reference.set(player);
            team->get_players().add(reference);
        }
        return player;
    }

    // A physio of the first team whose physiotherapy shows as 20 and rates as 20.
    void add_best_physio()
    {
        auto *physio = new ACTUAL_NON_PLAYER;
        physio->set_current_ability(200);
        auto staff = std::make_unique<NON_PLAYING_DATA>();
        staff->set_all_attributes_to_ten();
        staff->attributes[26] = 20;
        physio->set_staff_data(staff.get());
        // The physio took the bare pointer above; moving the unique_ptr leaves the data at the
        // same address.
        staff_data.push_back(std::move(staff));
        add(table_ids::persons, physio);
        STORED_REFERENCE<NON_PLAYER> reference;
        reference.set(physio);
        first->get_physio_staff().add(reference);
    }

    // A human manager runs the club.
    void make_human_managed()
    {
        auto *human = new HUMAN_NON_PLAYER;
        add(table_ids::persons, human);
        first->set_manager(human);
    }

    // Declared before the database, so these three outlive it: members are destroyed in reverse
    // order, and the persons in its tables point into this data.
    std::vector<std::unique_ptr<PERSON_DATA>> data;
    std::vector<std::unique_ptr<PLAYING_DATA>> playing;
    std::vector<std::unique_ptr<NON_PLAYING_DATA>> staff_data;
    DATABASE database;
    GAME game;
    RECORDING_NEWS news;
    INJURY_MANAGER manager;
    NATION *nation = nullptr;
    CLUB *club = nullptr;
    TEAM *first = nullptr;
    int32_t next_id = 100;
};

} // namespace injury_world
