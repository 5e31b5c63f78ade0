// A hand-made world for the media's event stories: a game in progress, a modelled nation
// with clubs and sides added on demand, players with playing data, human managers, the
// competitions' player statistics, a media process whose draws the test scripts and a news
// process that keeps a copy of every item it is handed.
#pragma once

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/rule_group_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person_data.h"
#include "database/persons/playing_data.h"
#include "game/game.h"
#include "managers/human_non_players.h"
#include "managers/media_manager.h"
#include "foundation/folder.h"
#include "news/news.h"
#include "news/news_item.h"
#include "plain_player.h"
#include "scoped_variable.h"
#include "temp_folder.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class GAME_TEST_ACCESS
{
public:
    static void set_in_progress(GAME &game) { game.in_progress = 1; }
    static void set_not_in_progress(GAME &game) { game.in_progress = 0; }
};

namespace media_story_test {

// The draws come from the script, in order, then 0; every bound asked is noted.
class SCRIPTED_MEDIA : public MEDIA_MANAGER
{
public:
    int32_t draw_story(uint8_t source, int32_t n) override
    {
        bounds.push_back(n);
        if (script.empty())
            return 0;
        const int32_t value = script.front();
        script.pop_front();
        return value;
    }

    std::deque<int32_t> script;
    std::vector<int32_t> bounds;
};

// One delivery: how it was sent ("team", "nation", "club", "interested", ...), the
// importance where there is one, and the item as it was when it went.
struct SENT
{
    std::string how;
    const void *to = nullptr;
    int32_t importance = -1;
    // The item's kind and what the test's describer says of it.
    uint16_t kind = 0;
    std::string what;
};

class RECORDING_NEWS : public NEWS
{
public:
    bool send_news_to_team(NEWS_ITEM &item, TEAM_BASE *team) override { return note("team", team, -1, item); }
    bool send_news_to_club(NEWS_ITEM &item, TEAM_CONTAINER *club) override { return note("club", club, -1, item); }
    bool send_news_to_nation_humans(NEWS_ITEM &item, const NATION *nation, int32_t lowest, int32_t highest) override
    {
        return note("nation", nation, lowest == -1 && highest == -1 ? -1 : -2, item);
    }
    bool send_news_to_interested_humans(NEWS_ITEM &item, PERSON *person, uint8_t importance) override
    {
        return note("interested", person, importance, item);
    }
    bool send_news_to_team_and_interested_humans(NEWS_ITEM &item, TEAM_BASE *team, uint8_t importance) override
    {
        return note("team+interested", team, importance, item);
    }
    bool send_news_to_comp_interested_humans(NEWS_ITEM &item, COMP *comp, uint8_t importance) override
    {
        return note("comp", comp, importance, item);
    }

    // What a test wants to know of each item as it goes.
    std::function<std::string(NEWS_ITEM &)> describe;
    std::vector<SENT> sent;

private:
    bool note(const char *how, const void *to, int32_t importance, NEWS_ITEM &item)
    {
        sent.push_back({how, to, importance, item.type_id(), describe ? describe(item) : std::string()});
        return true;
    }
};

// A running competition that builds no stages.
class RUNNING_COMP : public ACTUAL_COMP
{
public:
    RUNNING_COMP(int32_t unique_id, uint8_t type_code, int8_t level) : ACTUAL_COMP(unique_id, type_code, level) {}
    void create_first_stages(bool) override {}
};

// The program's folder of a world, in a folder of its own; the run's temporary folder,
// which the competitions' history file lives in, goes with it.
class PROGRAM_PLACE
{
public:
    ~PROGRAM_PLACE() { FOLDER::remove_run_folder(); }

    TEMP_FOLDER folder;
    SCOPED_VARIABLE program{"BW4_PROGRAM_FOLDER", folder.path.string().c_str()};
};

// The world. The clock stands at 1 March 2003.
class MEDIA_STORY_WORLD
{
public:
    MEDIA_STORY_WORLD()
    {
        GAME_TEST_ACCESS::set_in_progress(game);
        comps = new COMP_MANAGER;
        rule_groups.set_comp_manager(comps);
        nation = add_nation();
        QV_DATE now;
        now.set_date_and_time(0, 1, 2, 2003, 0);
        database.set_current_date(now);
    }
    MEDIA_STORY_WORLD(const MEDIA_STORY_WORLD &) = delete;
    MEDIA_STORY_WORLD &operator=(const MEDIA_STORY_WORLD &) = delete;

    void add(int32_t table, DATABASE_RECORD *record)
    {
        record->set_unique_id(next_id++);
        database.get_table(table)->add_record(record);
    }

    NATION *add_nation(bool modelled = true)
    {
        auto *added = new NATION;
        added->set_modelled(modelled);
        added->set_playable(modelled);
        add(table_ids::nations, added);
        return added;
    }

    // A side of the kind for the club or nation (its first team when the kind is 0).
    TEAM *add_side(TEAM_CONTAINER *owner, int32_t kind, int16_t reputation)
    {
        auto *team = new TEAM;
        team->set_owner(owner);
        team->set_kind(kind);
        team->set_reputation(reputation);
        if (dynamic_cast<NATION *>(owner))
            team->set_national(true);
        owner->get_teams().add(team);
        add(table_ids::teams, team);
        return team;
    }

    // A club of the nation with its first team.
    TEAM *add_club(int16_t reputation = 3000, NATION *of = nullptr)
    {
        auto *club = new CLUB;
        club->set_nation(of ? of : nation);
        add(table_ids::clubs, club);
        return add_side(club, TEAM::first_team, reputation);
    }

    // A human manager of the first team, enrolled with the registry.
    HUMAN_NON_PLAYER *add_human(TEAM *first_team)
    {
        HUMAN_NON_PLAYER *human = humans.get_free_human();
        humans.add_human(human);
        first_team->set_manager(human);
        human->set_club_team(first_team);
        return human;
    }

    // A player with playing data of the team, under contract with its club.
    ACTUAL_PLAYER *add_player(TEAM *team, int16_t national_reputation = 1000, uint16_t born = 1978)
    {
        ACTUAL_PLAYER *player = make_plain_player(data, playing, born);
        player->set_home_reputation(national_reputation);
        add(table_ids::persons, player);
        if (team) {
            CONTRACT *contract = create_contract(contract_kinds::full);
            contract->set_employer(team->get_owner());
            player->add_contract(contract);
            player->set_club_team(team);
            STORED_REFERENCE<PLAYER> entry;
            entry.set(player);
            team->get_players().add(entry);
        }
        return player;
    }

    // The player's index in the person table, as a match record names him.
    int32_t index_of(const PERSON *person) const
    {
        const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
        for (int32_t i = 0; i < persons->get_count(); ++i)
            if (persons->get_record(i) == person)
                return i;
        return -1;
    }

    PROGRAM_PLACE place;
    std::vector<std::unique_ptr<PERSON_DATA>> data;
    std::vector<std::unique_ptr<PLAYING_DATA>> playing;
    DATABASE database;
    GAME game;
    RULE_GROUP_MANAGER rule_groups;
    COMP_MANAGER *comps = nullptr;
    HUMAN_NON_PLAYERS humans;
    RECORDING_NEWS news;
    SCRIPTED_MEDIA media;
    NATION *nation = nullptr;
    int32_t next_id = 100;
};

} // namespace media_story_test
