// The world of the talks and complaint-answer tests: one league club of the nation with
// its manager and an unhappy player, a morale manager whose test-mode reason checks
// answer as the test says, and a news process that keeps what it is given to send.
#pragma once

#include "competitions/rule_group_settings.h"
#include "competitions/transfer_rules.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/relationship.h"
#include "morale_world.h"
#include "news/kinds/morale_news.h"
#include "news/kinds/player_conflict_news.h"
#include "news/news.h"
#include "platform/dynlib.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace morale_test {

// Takes the morale manager's place in the process table from the world's own.
class TALKS_MORALE : public MORALE_MANAGER
{
public:
    // What every reason check answers, and the checks asked as "name weight".
    bool would_arise = false;
    std::vector<std::string> asked;

    bool check_bigger_club(ACTUAL_PLAYER *, CONTRACT *, TEAM_BASE *, double weight, bool test) override
    {
        return ask("bigger_club", weight, test);
    }
    bool check_improved_contract(ACTUAL_PLAYER *, CONTRACT *, TEAM_BASE *, int32_t &, bool test) override
    {
        return ask("improved_contract", 0, test);
    }
    bool check_first_team_place(ACTUAL_PLAYER *, CONTRACT *, TEAM_BASE *, double weight, bool test) override
    {
        return ask("first_team_place", weight, test);
    }
    bool check_first_team_football(ACTUAL_PLAYER *, CONTRACT *, TEAM_BASE *, double weight, bool test) override
    {
        return ask("first_team_football", weight, test);
    }
    bool check_new_challenge(ACTUAL_PLAYER *, CONTRACT *, TEAM_BASE *, double weight, bool test) override
    {
        return ask("new_challenge", weight, test);
    }

private:
    bool ask(const char *name, double weight, bool test)
    {
        char text[64];
        std::snprintf(text, sizeof text, "%s %.2f%s", name, weight, test ? "" : " real");
        asked.push_back(text);
        return would_arise;
    }
};

// One copy handed over: to whom ("club", "team", "interested", "shortlisting"), the kind
// and what it told.
struct HANDED
{
    std::string to;
    uint16_t type = 0;
    uint16_t story = 0;
    uint8_t status = 0;
    uint8_t for_manager = 0;
    uint32_t mask_1 = 0;
    uint32_t mask_2 = 0;
    uint16_t answers = 0;
    uint8_t stage = 0;
    PERSON *manager = nullptr;
    uint8_t importance = 0;
};

class KEEPING_NEWS : public NEWS
{
public:
    std::vector<HANDED> handed;

    bool send_news_to_club(NEWS_ITEM &item, TEAM_CONTAINER *) override { return keep("club", item, 0); }
    bool send_news_to_team(NEWS_ITEM &item, TEAM_BASE *) override { return keep("team", item, 0); }
    bool send_news_to_interested_humans(NEWS_ITEM &item, PERSON *, uint8_t importance) override
    {
        return keep("interested", item, importance);
    }
    bool send_news_to_shortlisting_humans(NEWS_ITEM &item, const PERSON *) override
    {
        return keep("shortlisting", item, 0);
    }

private:
    bool keep(const char *to, NEWS_ITEM &item, uint8_t importance)
    {
        HANDED h;
        h.to = to;
        h.type = item.type_id();
        h.status = item.status();
        h.importance = importance;
        if (auto *morale = dynamic_cast<PLAYER_MORALE_NEWS_BASE *>(&item)) {
            h.story = morale->story;
            h.mask_1 = morale->mask_1;
            h.mask_2 = morale->mask_2;
            h.manager = morale->manager;
        } else if (auto *conflict = dynamic_cast<MEDIA_PLAYER_UNHAPPY_AT_SALE_OF_PLAYER_NEWS *>(&item)) {
            h.story = conflict->conflict_kind;
            h.mask_1 = conflict->mask_1;
            h.mask_2 = conflict->mask_2;
            h.answers = conflict->conflict_history;
            h.stage = conflict->conflict_stage;
            h.manager = conflict->manager;
            h.for_manager = conflict->manager_concerned;
        }
        handed.push_back(h);
        return true;
    }
};

// The nation's rules: settings that carry its season's dates, and transfer rules.
inline RULE_GROUP_SETTINGS *tlk_get_settings()
{
    return new RULE_GROUP_SETTINGS;
}

inline TRANSFER_RULES *tlk_setup_transfer_rules()
{
    return new TRANSFER_RULES;
}

inline const DYNLIB::ENTRY_POINT talks_entry_points[] = {
    {"tlk_get_settings", reinterpret_cast<DYNLIB::FUNCTION>(tlk_get_settings)},
    {"tlk_setup_transfer_rules", reinterpret_cast<DYNLIB::FUNCTION>(tlk_setup_transfer_rules)},
};

class TALKS_WORLD
{
public:
    TALKS_WORLD()
    {
        DYNLIB::register_table({"TLK", talks_entry_points, 2});
        world.nation->three_letter_code = RAW_STRING("TLK");
        team = world.add_club(5000, world.league);
        manager = new ACTUAL_NON_PLAYER;
        world.add(table_ids::persons, manager, world.next_id++);
        team->set_manager(manager);
        player = world.add_player(team);
        contract = player->get_contract(0);
        morale.get_random().set_seed(RANDOM_SEED(1, 4242));
        set_days_to_season_end(100);
    }

    ~TALKS_WORLD() { DYNLIB::release_registrations(); }
    TALKS_WORLD(const TALKS_WORLD &) = delete;
    TALKS_WORLD &operator=(const TALKS_WORLD &) = delete;

    // The nation's season ends so many days from today.
    void set_days_to_season_end(int16_t days)
    {
        if (!group) {
            world.groups.emplace_back(new RULE_GROUP(rule_group_kinds::nation, world.nation, nullptr));
            group = world.groups.back().get();
            group->bind_entry_points();
            world.nation->set_rule_group(group);
        }
        const QV_SHORT_DATE today(world.database.get_current_date());
        group->set_season_start(today.subtract_days(200));
        group->set_season_end(today.add_days(days));
    }

    // One of the personality values (1-7 as the person data numbers them) of the player.
    void set_value(int32_t attribute, int32_t value) { world.data.back()->set_attribute(attribute, value); }

    // The player's entries as "kind/strength/value", in order.
    std::string entries() const
    {
        std::string text;
        for (int32_t i = 0; i < player->get_relationship_count(); ++i) {
            const RELATIONSHIP *entry = player->get_relationship(i);
            text += (text.empty() ? "" : " ") + std::to_string(entry->kind) + "/" + std::to_string(entry->level) +
                    "/" + std::to_string(entry->extra);
        }
        return text;
    }

    MORALE_WORLD world;
    TALKS_MORALE morale;
    KEEPING_NEWS news;
    RULE_GROUP *group = nullptr;
    TEAM *team = nullptr;
    ACTUAL_NON_PLAYER *manager = nullptr;
    ACTUAL_PLAYER *player = nullptr;
    CONTRACT *contract = nullptr;
};

} // namespace morale_test
