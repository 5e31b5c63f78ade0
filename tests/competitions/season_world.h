// A world for the season tests: the six continents, a test association "TST" (a 4-team
// league and a 5-team second league, a cup when asked for), an association "BAD" whose
// league minimums cannot be met, a nation "NOP" without rules and a nation "GST" of unique
// id 379, with the running competitions' world records. Process 9 is the test's own.
#pragma once

#include "../foundation/file_fixture.h"
#include "comp_fixture.h"

#include "competitions/comp_manager.h"
#include "competitions/league_stage.h"
#include "competitions/parent_comp.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "competitions/stage.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/division_min_counts.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/qv_date.h"
#include "platform/dynlib.h"
#include "report_capture.h"

#include <optional>
#include <vector>

// A stage that finishes once it has taken its number of results.
class FINISHING_STAGE : public STAGE
{
public:
    FINISHING_STAGE(int32_t matches, uint8_t type = stage_types::league) : STAGE(0, nullptr), matches(matches), type(type)
    {
    }

    void process_match(FIXTURE &fixture, uint8_t &first, uint8_t &second) override
    {
        set_table_changed(1);
        if (++played >= matches)
            set_finished(1);
    }
    uint8_t get_state(bool flag) override { return is_finished() ? 2 : 0; }
    STAGE_NAME *get_stage_name() const override { return nullptr; }
    STAGE_SETTINGS *get_settings() const override { return nullptr; }
    bool is_league() const override { return type == stage_types::league; }
    bool is_cup() const override { return type == stage_types::cup; }
    bool is_virtual() const override { return type >= stage_types::proxy_cup && type <= stage_types::proxy_group; }
    uint8_t get_stage_type() const override { return type; }
    void setup() override {}
    void start() override { ++starts; }
    void daily_step() override { ++daily_steps; }
    void end_of_day_step() override {}
    // A saved game keeps it as an empty table of its kind, which is what a load builds.
    bool save(DATA_STREAM &stream) const override
    {
        LEAGUE_STAGE table(get_index(), ARRAY<TEAM *, int16_t>(), nullptr);
        table.set_comp(get_comp());
        return table.save(stream);
    }

    int32_t matches;
    uint8_t type;
    int32_t played = 0;
    int32_t starts = 0;
    int32_t daily_steps = 0;
};

// A competition whose season is one finishing stage of its teams' matches.
class SEASON_COMP : public ACTUAL_COMP
{
public:
    SEASON_COMP(int32_t unique_id, uint8_t type_code, int8_t level, int32_t teams, int16_t start)
        : ACTUAL_COMP(unique_id, type_code, level), teams(teams)
    {
        set_start_day(start);
        // A season from the end of June to the end of May.
        window_start_month = 5;
        window_start_year_offset = 0;
        window_end_month = 4;
        window_end_year_offset = 1;
    }

    void create_first_stages(bool start) override
    {
        ++seasons_started;
        set_stage_count(1);
        // A double round robin.
        add_stage(new FINISHING_STAGE(teams * (teams - 1)), true);
    }
    FINISHING_STAGE *get_finishing_stage() const
    {
        return get_stage_list_count() > 0 ? static_cast<FINISHING_STAGE *>(get_stage(0)) : nullptr;
    }

    int32_t teams;
    int32_t seasons_started = 0;
};

namespace season_world {

// A region of a divided division that makes no stage.
class REGION : public CHILD_COMP
{
public:
    using CHILD_COMP::CHILD_COMP;
    void create_first_stages(bool) override {}
};

// What "tst_setup_comps" builds: filled in by each call.
struct TST_COMPS
{
    SEASON_COMP *league = nullptr;
    SEASON_COMP *second = nullptr;
    SEASON_COMP *cup = nullptr;
    int16_t league_start = ACTUAL_COMP::start_at_once;
    bool with_cup = false;
    // A divided division 200003 with its regions 200004 and 200005.
    PARENT_COMP *divided = nullptr;
    CHILD_COMP *regions[2] = {};
    bool with_divided = false;
};
inline TST_COMPS tst;

class EMPTY_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    // No close season: the season runs from 20 August to 20 May.
    void setup_rules(uint16_t season_year) override {}
};

inline RULE_GROUP_SETTINGS *tst_get_settings()
{
    auto *settings = new RULE_GROUP_SETTINGS;
    // The season year turns on 20 June.
    settings->set_season_start(20, 5);
    settings->add_league_id(1000);
    settings->add_league_id(1001);
    return settings;
}

inline TRANSFER_RULES *tst_setup_transfer_rules()
{
    return new EMPTY_TRANSFER_RULES;
}

inline void tst_setup_comps(RULE_GROUP *group, uint8_t depth)
{
    tst.league = new SEASON_COMP(1000, comp_types::top_league, 0, 4, tst.league_start);
    tst.second = new SEASON_COMP(1001, comp_types::lower_league, 1, 5, ACTUAL_COMP::start_at_once);
    group->get_comps().add(tst.league);
    group->get_comps().add(tst.second);
    if (tst.with_cup) {
        tst.cup = new SEASON_COMP(1002, comp_types::national_cup, -1, 2, ACTUAL_COMP::start_at_once);
        group->get_comps().add(tst.cup);
    }
    if (tst.with_divided) {
        tst.divided = new PARENT_COMP(200003, comp_types::lower_league, 2);
        for (int32_t i = 0; i < 2; ++i) {
            tst.regions[i] = new REGION(200004 + i, comp_types::lower_league);
            tst.divided->set_child(tst.regions[i], i);
        }
        group->get_comps().add(tst.divided);
    }
}

inline void tst_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *) {}

inline void bad_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (counts)
        counts->out_of_range = 1;
}

template <class F> DYNLIB::FUNCTION entry(F function)
{
    return reinterpret_cast<DYNLIB::FUNCTION>(function);
}

// A roll after the first season moves the year's turn to 2 January.
inline void gst_update_settings(RULE_GROUP_SETTINGS *settings, uint16_t)
{
    if (settings)
        settings->set_season_start(2, 0);
}

inline const DYNLIB::ENTRY_POINT tst_entry_points[] = {
    {"tst_get_settings", entry(tst_get_settings)},
    {"tst_setup_transfer_rules", entry(tst_setup_transfer_rules)},
    {"tst_setup_comps", entry(tst_setup_comps)},
    {"tst_get_minimum_division_teams", entry(tst_get_minimum_division_teams)},
};

inline const DYNLIB::ENTRY_POINT bad_entry_points[] = {
    {"bad_get_settings", entry(tst_get_settings)},
    {"bad_setup_transfer_rules", entry(tst_setup_transfer_rules)},
    {"bad_get_minimum_division_teams", entry(bad_get_minimum_division_teams)},
};

inline const DYNLIB::ENTRY_POINT gst_entry_points[] = {
    {"gst_get_settings", entry(tst_get_settings)},
    {"gst_setup_transfer_rules", entry(tst_setup_transfer_rules)},
    {"gst_get_minimum_division_teams", entry(tst_get_minimum_division_teams)},
    {"gst_update_settings", entry(gst_update_settings)},
};

} // namespace season_world

class SEASON_FIXTURE : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        season_world::tst = season_world::TST_COMPS();
        DYNLIB::register_table({"TST", season_world::tst_entry_points, 4});
        DYNLIB::register_table({"BAD", season_world::bad_entry_points, 3});
        DYNLIB::register_table({"GST", season_world::gst_entry_points, 4});
        database.emplace();
        const char *codes[] = {"AFR", "ASI", "EUR", "NAM", "OCE", "SAM"};
        for (int i = 0; i < 6; ++i) {
            continents[i] = new CONTINENT;
            continents[i]->set_unique_id(i + 1);
            continents[i]->three_letter = RAW_STRING(codes[i]);
            database->get_table(table_ids::continents)->add_record(continents[i]);
        }
        // In table order: a nation without rules, the test association, the unplayable one,
        // and the guest of South America (in Asia).
        const struct { const char *code; int32_t id; int continent; } nations[] = {
            {"NOP", 10, 0}, {"TST", 11, 2}, {"BAD", 12, 2}, {"GST", 379, 1}};
        for (int i = 0; i < 4; ++i) {
            nation[i] = new NATION;
            nation[i]->three_letter_code = RAW_STRING(nations[i].code);
            nation[i]->set_unique_id(nations[i].id);
            nation[i]->set_continent(continents[nations[i].continent]);
            database->get_table(table_ids::nations)->add_record(nation[i]);
        }
        for (const int32_t id : {1000, 1001, 1002, int32_t(COMP_MANAGER::under_21_comp_id)}) {
            auto *record = new COMP;
            record->set_unique_id(id);
            if (id != COMP_MANAGER::under_21_comp_id)
                record->set_nation(nation[1]);
            database->get_table(table_ids::competitions)->add_record(record);
        }
        manager.emplace();
        set_today(QV_SHORT_DATE(152, 2002), 0);
        clear_captured_reports();
    }

    void TearDown() override
    {
        manager.reset();
        database.reset();
        DYNLIB::release_registrations();
        FILE_FIXTURE::TearDown();
    }

    void set_today(const QV_SHORT_DATE &day, uint8_t slot)
    {
        QV_DATE now;
        now.assign_short_date(day);
        for (uint8_t s = 0; s < slot; ++s)
            now.next_time_slot();
        database->set_current_date(now);
    }

    // A day's new-day event, as the clock sends it.
    void tick(int16_t day, uint16_t year)
    {
        set_today(QV_SHORT_DATE(day, year), 0);
        manager->receive_process_event(process_events::clock_tick, nullptr);
    }

    RULE_GROUP *tst_group() const { return nation[1]->get_rule_group(); }

    // The groups made, "TST" chosen for the foreground with the depth, the competitions
    // built and started on 1 June 2002.
    void start_game(uint8_t depth = 0)
    {
        ASSERT_TRUE(manager->create_rule_groups(false));
        RULE_GROUP *first = nullptr;
        ASSERT_TRUE(manager->select_from_lists(RAW_STRING("TST"), RAW_STRING(""), first));
        first->get_settings()->depth = depth;
        ASSERT_TRUE(manager->setup_competitions(0));
        ASSERT_TRUE(manager->start_new_game(QV_SHORT_DATE(152, 2002)));
    }

    std::optional<DATABASE> database;
    std::optional<RULE_GROUP_MANAGER> manager;
    CONTINENT *continents[6];
    NATION *nation[4];
};
