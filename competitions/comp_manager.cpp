/*
 * Runs the competition side of a game by creating the managers it owns and passing events on to
 * them. A new game lays out the fixture calendar, gathers the competitions' round dates and then
 * sets up the managers. After that the clock triggers the daily work at noon, and each result goes
 * to the calendar first and then to everyone who keeps count of it. A season's end is held back
 * until the group's leagues are finished, and only then do teams move.
 */
#include "competitions/comp_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_hosts.h"
#include "competitions/comp_records.h"
#include "competitions/continental_cup_seeding.h"
#include "competitions/discipline.h"
#include "competitions/fixture.h"
#include "competitions/friendly_manager.h"
#include "competitions/match_stats_manager.h"
#include "competitions/national_teams.h"
#include "competitions/parent_comp.h"
#include "competitions/player_stats_manager.h"
#include "competitions/reserves.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_manager.h"
#include "competitions/stadium_manager.h"
#include "competitions/stage.h"
#include "competitions/under_21_comp.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/folder.h"
#include "game/game.h"
#include "managers/awards/history_file_desc.h"
#include "match/match_stats.h"

namespace {

constexpr int32_t noon = 1200;

void advance_progress()
{
    if (GAME *game = get_game())
        game->send_progress_step();
}

// Gives 0 when there is no database.
uint16_t get_current_year()
{
    const DATABASE *database = get_database();
    return database ? database->get_current_date().get_year() : 0;
}

} // namespace

COMP_MANAGER::COMP_MANAGER()
{
    comp_hosts = new COMP_HOSTS;
    stadium_manager = new STADIUM_MANAGER;
    reserves = new RESERVES;
    match_stats_manager = new MATCH_STATS_MANAGER;
    player_stats_manager = new PLAYER_STATS_MANAGER;
    squad_manager = new SQUAD_MANAGER;
    national_teams = new NATIONAL_TEAMS;
    friendly_manager = new FRIENDLY_MANAGER;
    discipline = new DISCIPLINE;
    history_file = new HISTORY_FILE_DESC;
    // The history file is set up with the size of one packed COMP_HISTORY record.
    history_file->setup(FOLDER(FOLDER::temporary_folder), "comp_history", COMP_HISTORY::packed_bytes);
}

COMP_MANAGER::~COMP_MANAGER()
{
    delete comp_hosts;
    delete reserves;
    delete stadium_manager;
    delete match_stats_manager;
    delete player_stats_manager;
    delete squad_manager;
    delete national_teams;
    delete friendly_manager;
    delete discipline;
    delete history_file;
    // The calendar's days point to the templates, so they go before the templates are deleted.
    calendar.reset();
    templates.clear(true, true);
}

void COMP_MANAGER::add_built_in_comps(ARRAY<ACTUAL_COMP *, int32_t> &comps, bool loading)
{
    friendly_manager->create_friendly_comp(comps, loading);
    auto *under_21 = new UNDER_21_COMP;
    // A negative result means the list did not take the competition, which is then still owned
    // here.
    if (comps.add(under_21) < 0)
        delete under_21;
}

void COMP_MANAGER::setup_new_game()
{
    advance_progress();
    archive_comp_histories();
    const uint16_t year = get_current_year();
    lay_out(year);
    friendly_manager->setup_new_game();
    const DATABASE *database = get_database();
    const DATABASE_TABLE *comps = database ? database->get_table(table_ids::competitions) : nullptr;
    for (int32_t i = 0; comps && i < comps->get_count(); ++i) {
        // The cast gives null for a record that is no ACTUAL_COMP, and such records are passed
        // over.
        auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i));
        if (comp && comp->is_active(true))
            comp->add_round_dates();
    }
    if (templates.get_count() >= 2)
        sort_major_fixture_dates();
    // The calendar refers to the templates, so it is built after the competitions have added their
    // dates and the list is in order.
    build_major_date_calendar(year);
    advance_progress();
    advance_progress();
    comp_hosts->setup_new_game();
    stadium_manager->build_choices();
    stadium_manager->apply_changes_at_start();
    reserves->create_teams();
    advance_progress();
    match_stats_manager->setup_new_game();
    player_stats_manager->reset();
    national_teams->setup();
}

void COMP_MANAGER::process_clock_tick()
{
    const DATABASE *database = get_database();
    if (!database)
        return;
    const QV_DATE &now = database->get_current_date();
    // The hosts' cursor depends on being called every day, so the noon tick must not be left out
    // when time advances.
    if (now.get_slot() != 0 && now.get_time_code() == noon) {
        comp_hosts->process_day();
        stadium_manager->daily_step();
        squad_manager->daily_step();
        national_teams->daily_step();
        friendly_manager->process_day();
        discipline->daily_step();
    }
    tick();
    // The calendar covers its base year and the next, so it is built again when the year turns:
    // with base 2001, the first tick of 2002 moves it to 2002 and 2003.
    if (now.get_year() != calendar_base_year)
        build_major_date_calendar(now.get_year());
}

void COMP_MANAGER::process_result(RESULT &result)
{
    // The calendar holds the result before anyone who asks it about the match.
    store_result(result);
    // A result may come without a competition; the managers below still receive it, and only the
    // competition's own booking and the seeding are left out.
    if (result.competition)
        result.competition->process_result(result);
    player_stats_manager->process_match_stats(result);
    discipline->process_match(result);
    squad_manager->count_registered_appearances(result);
    national_teams->process_match(result);
    const RULE_GROUP *group = result.competition ? result.competition->get_rule_group() : nullptr;
    if (CONTINENTAL_CUP_SEEDING *seeding = group ? group->get_continental_seeding() : nullptr)
        seeding->record_result(result);
}

void COMP_MANAGER::process_match(MATCH_STATS &stats)
{
    process_result(stats.result);
}

void COMP_MANAGER::link_proxy_stages()
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *comps = database ? database->get_table(table_ids::competitions) : nullptr;
    for (int32_t i = 0; comps && i < comps->get_count(); ++i) {
        auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i));
        if (!comp || !comp->is_active(true))
            continue;
        for (int32_t s = 0; s < comp->get_stage_list_count(); ++s) {
            STAGE *stage = comp->get_stage(s);
            // Only a virtual stage is asked for its source, and one without a source is skipped. A
            // competition is added once for each such stage, even when two share a source.
            STAGE *source = stage && stage->is_virtual() ? stage->get_source_stage() : nullptr;
            if (source)
                source->get_linked_comps().add(comp);
        }
    }
}

bool COMP_MANAGER::process_season_end(RULE_GROUP *group)
{
    // Without a group there is nothing to wait for, so the season counts as ended.
    if (!group)
        return true;
    ARRAY<ACTUAL_COMP *, int8_t> &comps = group->get_comps();
    for (int32_t i = 0; i < comps.get_count(); ++i) {
        ACTUAL_COMP *comp = comps.get(i);
        const bool league = comp && (comp->get_type_code() == comp_types::top_league ||
                                     comp->get_type_code() == comp_types::lower_league);
        // All leagues are checked before anything moves, so a false result leaves the divisions as
        // they were and the call can be repeated later. Competitions of other types do not hold
        // the season back.
        if (league && comp->is_active(true) && !comp->is_complete(true, false, -1, true))
            return false;
    }
    apply_division_changes(group);
    // The parents share out their teams only after promotion and relegation, so that they work
    // from the new divisions.
    for (int32_t i = 0; i < comps.get_count(); ++i) {
        ACTUAL_COMP *comp = comps.get(i);
        auto *parent = comp && comp->is_active(true) && comp->is_parent() ? dynamic_cast<PARENT_COMP *>(comp) : nullptr;
        if (parent)
            parent->reallocate_teams();
    }
    return true;
}

COMP_MANAGER *get_comp_manager()
{
    // Only the process may be remembered: the competition manager is replaced at every new
    // game and load.
    const RULE_GROUP_MANAGER *manager = get_rule_group_manager();
    // The result is null while there is no rule-group manager, so callers have to check it.
    return manager ? manager->get_comp_manager() : nullptr;
}
