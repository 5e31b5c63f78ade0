// A world for the scheduling tests: one nation with its own rule group (kick-off times and
// the barred Christmas days), the international group, a competition manager as process
// 9's calendar, three clubs (the first with a first team and a reserve side), two
// national sides and two grounds. The clock stands at 10 April 2001 (day 99), slot 1.
#pragma once

#include "../foundation/file_fixture.h"
#include "fixture_world.h"

#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/nation.h"
#include "database/clubs/team_container.h"
#include "platform/dynlib.h"
#include "report_capture.h"

#include <optional>
#include <vector>

// A competition that remembers every fixture it was told it lost.
class CLASH_COMP : public TEST_COMP
{
public:
    using TEST_COMP::TEST_COMP;

    void on_friendly_clash(FIXTURE *cancelled, FIXTURE *displacing, TEAM **teams) override
    {
        told.push_back({cancelled->home_team, displacing ? displacing->home_team : nullptr});
        if (teams)
            told_teams.push_back({teams[0], teams[1], teams[2]});
    }

    struct TOLD
    {
        TEAM_BASE *cancelled_home;
        TEAM_BASE *displacing_home;
    };
    std::vector<TOLD> told;
    std::vector<std::vector<TEAM *>> told_teams;
};

inline RULE_GROUP_SETTINGS *tsk_get_settings()
{
    return new RULE_GROUP_SETTINGS;
}

inline const DYNLIB::ENTRY_POINT tsk_entry_points[] = {
    {"tsk_get_settings", reinterpret_cast<DYNLIB::FUNCTION>(tsk_get_settings)},
};

class SCHEDULE_FIXTURE : public FILE_FIXTURE
{
protected:
    // League fixtures kick off at the rule group's times: 19:30 in the week, 15:00 at weekends.
    static constexpr uint8_t evening = 55;

    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        world.emplace();
        rule_groups.emplace();
        // The calendar comes first: a new root calendar empties the group table.
        manager = new COMP_MANAGER;
        rule_groups->set_comp_manager(manager);

        nation = new NATION;
        nation->three_letter_code = RAW_STRING("TSK");
        world->database.get_table(table_ids::nations)->add_record(nation);
        DYNLIB::register_table({"TSK", tsk_entry_points, 1});
        auto *international = new RULE_GROUP(rule_group_kinds::international, nullptr, nullptr);
        international->set_fixture_group(find_or_add_fixture_group(0, nullptr, nullptr));
        rule_groups->add_group(international);
        group = new RULE_GROUP(rule_group_kinds::nation, nation, nullptr);
        group->bind_entry_points();
        // The nation's group is played: the discipline collects the sets of played groups.
        group->active = 1;
        group->set_fixture_group(find_or_add_fixture_group(rule_group_kinds::nation, nation, nullptr));
        rule_groups->add_group(group);

        for (TEST_COMP *comp : world->comps) {
            comp->set_rule_group(group);
            comp->set_nation(nation);
        }
        for (int i = 0; i < 3; ++i) {
            clubs[i] = new CLUB;
            clubs[i]->set_nation(nation);
            world->database.get_table(table_ids::clubs)->add_record(clubs[i]);
        }
        // Teams 0 and 1 are the first club's first team and reserves; 2 and 3 the others'.
        const int owners[4] = {0, 0, 1, 2};
        for (int i = 0; i < 4; ++i) {
            world->teams[i]->set_owner(clubs[owners[i]]);
            clubs[owners[i]]->get_teams().add(world->teams[i]);
        }
        world->teams[1]->set_kind(1);
        for (TEAM *&side : national) {
            side = new TEAM;
            side->set_national(true);
            world->database.get_table(table_ids::teams)->add_record(side);
        }
        set_today(QV_SHORT_DATE(99, 2001), 1);
        manager->lay_out(2001);
        clear_captured_reports();
    }

    void TearDown() override
    {
        rule_groups.reset();
        world.reset();
        FILE_FIXTURE::TearDown();
    }

    void set_today(const QV_SHORT_DATE &day, uint8_t slot)
    {
        QV_DATE now;
        now.assign_short_date(day);
        for (uint8_t s = 0; s < slot; ++s)
            now.next_time_slot();
        world->database.set_current_date(now);
    }

    FIXTURE *make(TEST_COMP *comp, TEAM *home, TEAM *away, const QV_SHORT_DATE &day, uint8_t kind = 2,
                  uint8_t slot = evening)
    {
        auto *fixture = new FIXTURE;
        fixture->competition = comp;
        fixture->home_team = home;
        fixture->away_team = away;
        fixture->fixture_kind = kind;
        fixture->date.assign_short_date(day);
        for (uint8_t s = 0; s < slot; ++s)
            fixture->date.next_time_slot();
        return fixture;
    }

    FIXTURE *league(int home, int away, const QV_SHORT_DATE &day, uint8_t kind = 2)
    {
        return make(world->comps[0], world->teams[home], world->teams[away], day, kind);
    }

    // The stored fixture of the two sides in the competition, anywhere in the two years held.
    const FIXTURE *find(const TEAM *home, const TEAM *away, const ACTUAL_COMP *comp) const
    {
        return manager->find_fixture(QV_SHORT_DATE(0, 2001), QV_SHORT_DATE(364, 2002), home, away, comp, false);
    }
    const FIXTURE *find(int home, int away) const
    {
        return find(world->teams[home], world->teams[away], world->comps[0]);
    }

    std::optional<FIXTURE_WORLD> world;
    std::optional<RULE_GROUP_MANAGER> rule_groups;
    COMP_MANAGER *manager = nullptr;
    NATION *nation = nullptr;
    RULE_GROUP *group = nullptr;
    CLUB *clubs[3] = {};
    TEAM *national[3] = {};
};
