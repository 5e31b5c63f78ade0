// A hand-made world for the press's player stories: one nation with a running league,
// clubs whose first teams have a manager, players with contracts and personal values, a
// news process that keeps what it is given to send, and a seed that the test chooses for
// every generator a story makes.
#pragma once

#include "competitions/actual_comp.h"
#include "competitions/comp_stats.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/non_playing_data.h"
#include "database/persons/person_data.h"
#include "database/persons/playing_data.h"
#include "database/persons/relationship.h"
#include "foundation/random.h"
#include "managers/media_manager.h"
#include "news/kinds/media_news.h"
#include "news/kinds/morale_news.h"
#include "news/kinds/player_form_news.h"
#include "news/kinds/speculation_news.h"
#include "news/news.h"
#include "plain_player.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace story_test {

// A league that is running; its statistics are made on demand.
class LEAGUE : public ACTUAL_COMP
{
public:
    explicit LEAGUE(int32_t unique_id) : ACTUAL_COMP(unique_id, comp_types::top_league, 0) {}
    void create_first_stages(bool) override {}
};

// One item handed over to be sent: where to, its kind, its story and what a test asks of it.
struct SENT
{
    std::string to;
    uint16_t type = 0;
    uint16_t story = 0;
    uint8_t concerned = 0;
    uint32_t mask_1 = 0;
    uint32_t mask_2 = 0;
    PERSON *third_person = nullptr;
    int32_t yes = 0;
    int32_t no = 0;
    int32_t undecided = 0;
    TEAM_BASE *opponent = nullptr;
};

class STORY_NEWS : public NEWS
{
public:
    bool send_news_to_club(NEWS_ITEM &item, TEAM_CONTAINER *club) override { return note(item, "club", club); }
    bool send_news_to_team(NEWS_ITEM &item, TEAM_BASE *team) override
    {
        return note(item, "team", team ? team->get_owner() : nullptr);
    }
    bool send_news_to_interested_humans(NEWS_ITEM &item, PERSON *person, uint8_t importance) override
    {
        return note(item, "interested " + std::to_string(importance), nullptr);
    }
    bool send_news_to_team_and_interested_humans(NEWS_ITEM &item, TEAM_BASE *team, uint8_t importance) override
    {
        return note(item, "team and interested " + std::to_string(importance), team ? team->get_owner() : nullptr);
    }
    bool send_news_to_shortlisting_humans(NEWS_ITEM &item, const PERSON *person) override
    {
        return note(item, "shortlisters", nullptr);
    }

    // Each item as "type/story to", in the order sent; a club is named by its unique id.
    std::vector<std::string> summary() const
    {
        std::vector<std::string> lines;
        for (const SENT &s : sent)
            lines.push_back(std::to_string(s.type) + "/" + std::to_string(s.story) + " " + s.to);
        return lines;
    }

    std::vector<SENT> sent;

private:
    bool note(NEWS_ITEM &item, const std::string &to, const TEAM_CONTAINER *club)
    {
        SENT s;
        s.to = club ? to + " " + std::to_string(club->get_unique_id()) : to;
        s.type = item.type_id();
        if (auto *media = dynamic_cast<MEDIA_NEWS_ITEM *>(&item))
            s.concerned = media->manager_concerned;
        if (auto *p = dynamic_cast<MEDIA_BIG_NAME_PURCHASE_NEWS *>(&item)) {
            s.story = p->story;
            s.third_person = p->team_mate;
        } else if (auto *p = dynamic_cast<MEDIA_LONG_SERVING_PLAYER_LEAVES_NEWS *>(&item)) {
            s.story = p->story;
        } else if (auto *p = dynamic_cast<MEDIA_PLAYER_TRANSFER_RUMOUR_NEWS *>(&item)) {
            s.story = p->story;
        } else if (auto *p = dynamic_cast<MEDIA_PLAYER_REQUESTS_LEAVE_NEWS *>(&item)) {
            s.story = p->story;
        } else if (auto *p = dynamic_cast<MEDIA_PLAYER_CONTRACT_NEWS *>(&item)) {
            s.story = p->story;
        } else if (auto *p = dynamic_cast<MEDIA_POLL_NEWS *>(&item)) {
            s.story = p->story;
            s.yes = p->yes_percentage;
            s.no = p->no_percentage;
            s.undecided = p->undecided_percentage;
        } else if (auto *p = dynamic_cast<PLAYER_MORALE_NEWS_BASE *>(&item)) {
            s.story = p->story;
            s.mask_1 = p->mask_1;
            s.mask_2 = p->mask_2;
            s.third_person = p->third_person;
        } else if (auto *p = dynamic_cast<MEDIA_PLAYER_FORM_NEWS *>(&item)) {
            s.story = p->story;
            s.opponent = p->opponent;
        } else if (auto *p = dynamic_cast<MEDIA_AGENT_APPROACH_NEWS *>(&item)) {
            s.story = p->story;
        }
        sent.push_back(s);
        return true;
    }
};

// Every generator made without a pair takes the pair the test set last.
inline RANDOM_SEED &chosen_seed()
{
    static RANDOM_SEED seed(1, 1);
    return seed;
}

inline bool give_chosen_seed(void *, RANDOM_SEED &pair)
{
    pair = chosen_seed();
    return true;
}

// The second half of a pair (first half 1) whose generator draws the values given, each
// below its bound, in order.
inline uint32_t seed_drawing(std::initializer_list<std::pair<int32_t, int32_t>> draws)
{
    for (uint32_t second = 0; second < RANDOM_SEED::modulus; ++second) {
        RANDOM random(RANDOM_SEED(1, second));
        bool all = true;
        for (const auto &[bound, value] : draws)
            all = all && random.get_number(bound) == value;
        if (all)
            return second;
    }
    return 0;
}

// The world. The clock stands at 1 March 2003.
class STORY_WORLD
{
public:
    STORY_WORLD()
    {
        set_random_seed_source(give_chosen_seed, nullptr);
        chosen_seed() = RANDOM_SEED(1, 1);
        nation = new NATION;
        nation->set_modelled(true);
        add(table_ids::nations, nation);
        league = new LEAGUE(next_id++);
        league->set_nation(nation);
        add(table_ids::competitions, league, league->get_unique_id());
        QV_DATE now;
        now.set_date_and_time(0, 1, 2, 2003, 0);
        database.set_current_date(now);
    }
    ~STORY_WORLD() { set_random_seed_source(nullptr, nullptr); }
    STORY_WORLD(const STORY_WORLD &) = delete;
    STORY_WORLD &operator=(const STORY_WORLD &) = delete;

    void add(int32_t table, DATABASE_RECORD *record, int32_t unique_id = 0)
    {
        record->set_unique_id(unique_id ? unique_id : next_id++);
        database.get_table(table)->add_record(record);
    }

    // A club's first team of the reputation in the league, with a computer manager whose
    // staff values are all 10 unless asked.
    TEAM *add_club(int16_t reputation = 5000, bool with_manager = true)
    {
        auto *club = new CLUB;
        club->set_nation(nation);
        club->set_league_comp(league);
        add(table_ids::clubs, club);
        auto *team = new TEAM;
        team->set_owner(club);
        team->set_reputation(reputation);
        team->set_division(league);
        club->get_teams().add(team);
        add(table_ids::teams, team);
        if (with_manager) {
            ACTUAL_NON_PLAYER *manager = add_manager();
            team->set_manager(manager);
            manager->set_club_team(team);
        }
        return team;
    }

    ACTUAL_NON_PLAYER *add_manager()
    {
        auto *manager = new ACTUAL_NON_PLAYER;
        staff.push_back(std::make_unique<NON_PLAYING_DATA>());
        staff.back()->set_all_attributes_to_ten();
        manager->set_staff_data(staff.back().get());
        personal.push_back(std::make_unique<PERSON_DATA>());
        for (int32_t a = 1; a <= PERSON_DATA::attribute_count; ++a)
            personal.back()->set_attribute(a, 10);
        manager->set_person_data(personal.back().get());
        manager->set_club_job(job_codes::manager);
        add(table_ids::persons, manager);
        return manager;
    }

    // The team's club run by an active human.
    HUMAN_NON_PLAYER *make_human(TEAM *team)
    {
        auto *human = new HUMAN_NON_PLAYER;
        human->client_id = HUMAN_NON_PLAYER::local_client;
        add(table_ids::persons, human);
        team->set_manager(human);
        human->set_club_team(team);
        return human;
    }

    // A player of 25 of the team, every personal value 10, with a First Team contract.
    ACTUAL_PLAYER *add_player(TEAM *team, uint16_t born = 1978)
    {
        ACTUAL_PLAYER *player = make_plain_player(personal, playing, born);
        player->set_club_job(job_codes::player);
        add(table_ids::persons, player);
        if (team) {
            CONTRACT *contract = create_contract(contract_kinds::full);
            contract->set_employer(team->get_owner());
            contract->set_squad_status(2);
            player->add_contract(contract);
            player->set_club_team(team);
            STORED_REFERENCE<PLAYER> entry;
            entry.set(player);
            team->get_players().add(entry);
        }
        return player;
    }

    // Sets one of the seven personal values (1 adaptability ... 7 temperament).
    static void set_personal(PERSON *person, int32_t number, int8_t value)
    {
        person->get_person_data()->set_attribute(number, value);
    }

    // The marker as the story pass would hand it on.
    static STORY_MARKER marker(uint8_t kind, uint8_t sub_kind, DATABASE_RECORD *target,
                               uint8_t target_type = relationship_targets::team, uint8_t value = 0)
    {
        return STORY_MARKER{kind, target_type, sub_kind, value, target};
    }

    // Adds the marker to the person and answers its index, as the pass finds it.
    static int32_t place(ACTUAL_PERSON *person, const STORY_MARKER &m)
    {
        RELATIONSHIP entry;
        entry.kind = m.kind;
        entry.target_type = m.target_type;
        entry.level = static_cast<int8_t>(m.sub_kind);
        entry.extra = m.value;
        entry.set_target(m.target);
        person->add_relationship(entry);
        return person->get_relationship_count() - 1;
    }

    // The person's entries as "kind/sub-kind", in list order.
    static std::string entries(const ACTUAL_PERSON *person)
    {
        std::string text;
        for (int32_t i = 0; i < person->get_relationship_count(); ++i) {
            const RELATIONSHIP *entry = person->get_relationship(i);
            text += (text.empty() ? "" : " ") + std::to_string(entry->kind) + "/" + std::to_string(entry->level);
        }
        return text;
    }

    static void clear(ACTUAL_PERSON *person)
    {
        while (person->get_relationship_count() > 0)
            person->remove_relationship(0);
    }

    // Every generator made from now on draws as the pair (1, second) does.
    static void seed(uint32_t second) { chosen_seed() = RANDOM_SEED(1, second); }

    // The data outlive the persons, which the database deletes.
    std::vector<std::unique_ptr<PERSON_DATA>> personal;
    std::vector<std::unique_ptr<PLAYING_DATA>> playing;
    std::vector<std::unique_ptr<NON_PLAYING_DATA>> staff;
    DATABASE database;
    MEDIA_MANAGER media;
    STORY_NEWS news;
    NATION *nation = nullptr;
    LEAGUE *league = nullptr;
    int32_t next_id = 100;
};

} // namespace story_test
