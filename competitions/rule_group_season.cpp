// A rule group's competitions through the seasons: building them, starting them at a new
// game, the share of every clock event, the yearly roll and the group's saved record.
#include "competitions/rule_group.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_stats.h"
#include "competitions/continental_cup_seeding.h"
#include "competitions/fixture_manager.h"
#include "competitions/parent_comp.h"
#include "competitions/player_stats_manager.h"
#include "competitions/reserves.h"
#include "competitions/rule_group_settings.h"
#include "competitions/transfer_rules.h"
#include "managers/transfers/transfer_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "foundation/data_stream.h"
#include "foundation/raw_string.h"
#include "game/game.h"
#include "managers/awards/award_manager.h"
#include "managers/awards/person_record_manager.h"
#include "managers/contracts/contract_manager.h"
#include "managers/finance/finance_manager.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/morale/morale_manager.h"
#include "managers/people/regeneration_manager.h"
#include "managers/team_container_record_manager.h"

namespace {

// The first year a game can be played in.
constexpr uint16_t first_game_year = 2002;
// The clock time the season hooks of other managers run at.
constexpr int32_t hooks_time = 1500;
// The clock time of the continental seeding's daily step.
constexpr int32_t seeding_time = 1200;

uint16_t current_season_year = first_game_year;

QV_DATE get_now()
{
    const DATABASE *database = get_database();
    return database ? database->get_current_date() : QV_DATE();
}

bool is_league_type(uint8_t type_code)
{
    return type_code == comp_types::top_league || type_code == comp_types::lower_league;
}

bool starts_today(const ACTUAL_COMP *comp, const QV_SHORT_DATE &today)
{
    if (comp->get_start_day() == ACTUAL_COMP::start_at_once)
        return true;
    return comp->get_start_day() == today.get_day_of_year() &&
           comp->get_season_year() + comp->get_start_year_offset() == today.get_year();
}

// On the first day of a nation's season its leagues of one stage that keep statistics
// price their teams for the title.
void price_leagues(const ARRAY<ACTUAL_COMP *, int8_t> &comps)
{
    for (int32_t i = 0; i < comps.get_count(); ++i) {
        ACTUAL_COMP *comp = comps.get(i);
        COMP_STATS *stats = comp ? comp->get_comp_stats() : nullptr;
        if (stats && comp->is_active(true) && comp->get_nation() && is_league_type(comp->get_type_code()) &&
            comp->get_stage_list_count() == 1)
            stats->compute_odds();
    }
}

// The nation's yearly steps of other managers, on the days of the season's start and end,
// 30 days before each and 10 days before the start; only the day of the year counts,
// whatever year the dates are of. A manager that is missing skips only its own step.
void run_season_hooks(NATION *nation, const ARRAY<ACTUAL_COMP *, int8_t> &comps, const QV_SHORT_DATE &season_start,
                      const QV_SHORT_DATE &season_end, const QV_SHORT_DATE &today)
{
    const int16_t day = today.get_day_of_year();
    MORALE_MANAGER *morale = get_morale_manager();
    if (morale && day == season_end.subtract_days(30).get_day_of_year())
        morale->remind_first_team_promises(nation);
    CONTRACT_MANAGER *contracts = get_contract_manager();
    if (day == season_end.get_day_of_year()) {
        if (morale)
            morale->judge_first_team_promises(nation);
        if (contracts)
            contracts->release_youth_players(nation);
    }
    if (contracts && day == season_start.subtract_days(10).get_day_of_year())
        contracts->process_pre_season(nation);
    if (morale && day == season_start.subtract_days(30).get_day_of_year())
        morale->remind_season_promises(nation);
    if (day == season_start.get_day_of_year()) {
        if (morale)
            morale->judge_season_promises(nation);
        price_leagues(comps);
    }
}

} // namespace

void RULE_GROUP::link_children(ACTUAL_COMP *comp, ARRAY<ACTUAL_COMP *, int32_t> *collector)
{
    auto *parent = comp->is_parent() ? dynamic_cast<PARENT_COMP *>(comp) : nullptr;
    for (int32_t i = 0; parent && i < parent->get_children().get_count(); ++i) {
        CHILD_COMP *child = parent->get_children().get(i);
        if (!child)
            continue;
        child->set_rule_group(this);
        child->set_parent(parent);
        child->set_league_level(parent->get_league_level());
        // Each child is a competition of its own, which the table takes and owns.
        if (collector)
            collector->add(child);
    }
}

void RULE_GROUP::setup_reserves()
{
    COMP_MANAGER *manager = get_comp_manager();
    if (RESERVES *reserves = manager ? manager->get_reserves() : nullptr)
        reserves->setup_rule_group(this);
}

uint16_t RULE_GROUP::season_year()
{
    return current_season_year;
}

void RULE_GROUP::set_current_season_year(uint16_t year)
{
    current_season_year = year;
}

bool RULE_GROUP::setup_comps(ARRAY<ACTUAL_COMP *, int32_t> *collector)
{
    set_current_season_year(own_season_year);
    if (active) {
        const auto entry =
            reinterpret_cast<rule_entry_points::SETUP_COMPS>(find_entry_point(rule_entry_points::setup_comps));
        if (!entry)
            return false;
        entry(this, settings ? settings->depth : 0);
        const bool club_group = kind >= rule_group_kinds::worldwide_club;
        fixture_group = find_or_add_fixture_group(club_group ? 1 : 0, nation, continent);
    }
    for (int32_t i = 0; i < comps.get_count(); ++i) {
        ACTUAL_COMP *comp = comps.get(i);
        if (!comp)
            continue;
        if (collector)
            collector->add(comp);
        comp->set_rule_group(this);
        link_children(comp, collector);
    }
    return true;
}

void RULE_GROUP::init_first_season(const QV_SHORT_DATE &start)
{
    if (settings)
        settings->compute_first_season_year(season_start, season_end, start);
    own_season_year = first_game_year;
}

bool RULE_GROUP::start_new_game(const QV_SHORT_DATE &start)
{
    set_current_season_year(own_season_year);
    active = 1;
    create_discipline_rules();
    create_fixture_rules();
    const uint8_t depth = settings ? settings->depth : 0;
    for (int32_t i = 0; i < comps.get_count(); ++i) {
        ACTUAL_COMP *comp = comps.get(i);
        if (!comp)
            continue;
        if (comp->get_league_level() > depth) {
            comp->set_start_day(ACTUAL_COMP::switched_off);
            continue;
        }
        comp->set_season_year(start);
        comp->choose_host();
        if (comp->get_start_day() == ACTUAL_COMP::start_at_once)
            comp->start_season(true);
        else
            queue_start(comp, 1);
    }
    setup_reserves();
    if (TRANSFER_RULES *rules = settings ? settings->get_transfer_rules() : nullptr) {
        rules->setup_for_year(own_season_year);
        previous_season_end = season_end.subtract_days(364);
    }
    for (int32_t i = 0; i < comps.get_count(); ++i) {
        ACTUAL_COMP *comp = comps.get(i);
        if (comp && comp->is_active(true) && is_league_type(comp->get_type_code()) && comp->get_nation())
            comp->mark_second_teams();
    }
    // A season within one year is first played in the year its top league has just been
    // set for: a game made early in the year (on the date the new-game screen gives a
    // season starting before May) plays that year's season, one made after the season's
    // end the next year's. Its roll waits for that season to have been played.
    if (settings && season_start.get_day_of_year() < season_last_day(season_start, season_end))
        if (const ACTUAL_COMP *top = find_comp_by_type(comp_types::top_league); top && top->is_active(true))
            settings->first_season_year = top->get_season_year();
    // The seeding reads the competitions and the season the steps above set up.
    if (CONTINENTAL_CUP_SEEDING *seeding = get_continental_seeding())
        seeding->setup_first_season();
    return true;
}

void RULE_GROUP::queue_start(ACTUAL_COMP *comp, uint8_t start_argument)
{
    auto *entry = new COMP_TO_SETUP(comp, start_argument);
    if (queued_starts.add(entry) < 0)
        delete entry;
}

void RULE_GROUP::process_tick()
{
    const QV_DATE now = get_now();
    const QV_SHORT_DATE today(now.get_day_of_year(), now.get_year());
    const bool new_day = now.get_slot() == 0;
    // A roll may move the season start; the year still advances by the day in force when
    // this day began.
    const int16_t start_day = settings ? settings->season_start_day : -1;
    if (active) {
        set_current_season_year(own_season_year);
        for (int32_t pass = 0; pass < 2; ++pass)
            for (int32_t i = 0; i < comps.get_count(); ++i) {
                ACTUAL_COMP *comp = comps.get(i);
                if (comp && comp->is_active(true))
                    comp->process_stages(pass == 0);
            }
        if (new_day) {
            run_queued_starts(today);
            if (settings && today.get_day_of_year() == settings->season_start_day) {
                if (TEAM_CONTAINER_RECORD_MANAGER *records = get_team_container_record_manager())
                    records->process_season_change(this);
                if (PLAYER_STATS_MANAGER *stats = get_player_stats_manager())
                    stats->process_new_season(this);
                if (PERSON_RECORD_MANAGER *people = get_person_record_manager())
                    people->process_new_season(this);
                const GAME *game = get_game();
                if (nation && game && game->is_game_in_progress())
                    if (REGENERATION_MANAGER *regeneration = get_regeneration_manager())
                        regeneration->perform_youth_player_regeneration(nation);
            }
            if (settings && (today.get_day_of_year() == settings->season_start_day || settings->roll_pending))
                roll_season(today);
        }
        if (now.get_slot() != 0 && now.get_time_code() == hooks_time && kind == rule_group_kinds::nation && nation)
            run_season_hooks(nation, comps, season_start, season_end, today);
        if (now.get_slot() != 0 && now.get_time_code() == seeding_time)
            if (CONTINENTAL_CUP_SEEDING *seeding = get_continental_seeding())
                seeding->daily_step();
    }
    if (new_day && settings && today.get_day_of_year() == start_day)
        advance_season_year(today, start_day);
}

void RULE_GROUP::run_queued_starts(const QV_SHORT_DATE &today)
{
    for (int32_t i = 0; i < queued_starts.get_count();) {
        COMP_TO_SETUP *entry = queued_starts.get(i);
        ACTUAL_COMP *comp = entry ? entry->comp : nullptr;
        if (!comp || comp->get_stage_list_count() > 0) {
            queued_starts.remove(i, true, true);
            continue;
        }
        if (starts_today(comp, today)) {
            const uint8_t argument = entry->start_argument;
            queued_starts.remove(i, true, true);
            comp->start_season(argument != 0);
            // A new game's boards set theirs as the game is made.
            if (argument == 0 && kind == rule_group_kinds::nation && is_league_type(comp->get_type_code()))
                if (MANAGER_MANAGER *jobs = get_manager_manager())
                    jobs->start_league_season(comp);
            continue;
        }
        ++i;
    }
}

bool RULE_GROUP::is_roll_due(const QV_SHORT_DATE &today) const
{
    // The season year has moved on since the roll fell due; it waits only for the leagues.
    if (settings->roll_pending)
        return true;
    const int32_t year = today.get_year();
    if (season_start.get_day_of_year() >= season_last_day(season_start, season_end))
        return own_season_year < year;
    // A season within one year rolls once it has been played: not before the game's first.
    if (own_season_year < settings->first_season_year)
        return false;
    if (today.get_day_of_year() < 180)
        return own_season_year < year;
    return own_season_year <= year;
}

bool RULE_GROUP::roll_season(const QV_SHORT_DATE &today)
{
    if (!is_roll_due(today))
        return false;
    if (kind == rule_group_kinds::nation) {
        COMP_MANAGER *manager = get_comp_manager();
        if (manager && !manager->process_season_end(this)) {
            settings->roll_pending = 1;
            return false;
        }
    }
    settings->roll_pending = 0;
    ARRAY<ACTUAL_COMP *, int8_t> complete;
    for (int32_t i = 0; i < comps.get_count(); ++i) {
        ACTUAL_COMP *comp = comps.get(i);
        if (comp && comp->is_active(true) && comp->is_complete(true, true, -1, true))
            complete.add(comp);
    }
    // The boards review their managers on the final tables, before the leagues reset.
    if (kind == rule_group_kinds::nation)
        if (MANAGER_MANAGER *jobs = get_manager_manager())
            for (int32_t i = 0; i < complete.get_count(); ++i)
                if (is_league_type(complete.get(i)->get_type_code()))
                    jobs->end_league_season(complete.get(i));
    if (const auto update = reinterpret_cast<rule_entry_points::UPDATE_SETTINGS>(
            find_entry_point(rule_entry_points::update_settings)))
        update(settings, static_cast<uint16_t>(own_season_year + 1));
    for (int32_t i = 0; i < complete.get_count(); ++i) {
        ACTUAL_COMP *comp = complete.get(i);
        comp->reset_season();
        comp->set_season_year(today);
        comp->choose_host();
        if (starts_today(comp, today))
            comp->start_season(false);
        else
            queue_start(comp, 0);
    }
    // The boards set what they expect of the new season where their clubs now play, and
    // their human managers hear the analysis of the one just ended.
    if (kind == rule_group_kinds::nation)
        if (MANAGER_MANAGER *jobs = get_manager_manager()) {
            for (int32_t i = 0; i < complete.get_count(); ++i)
                if (is_league_type(complete.get(i)->get_type_code()) && complete.get(i)->get_stage_list_count() > 0)
                    jobs->start_league_season(complete.get(i));
            jobs->send_season_reviews();
        }
    // A nation's new season: its clubs' boards plan the season and their books roll over,
    // the nation's awards run in the new one and the clubs' season counts of signings
    // start again.
    if (kind == rule_group_kinds::nation) {
        if (FINANCE_MANAGER *finances = get_finance_manager())
            finances->announce_transfer_budgets(nation);
        if (AWARD_MANAGER *awards = get_award_manager())
            awards->process_new_season(nation);
        if (TRANSFER_MANAGER *transfers = get_transfer_manager())
            transfers->remove_finished_transfer_info(nation);
    }
    setup_reserves();
    for (int32_t i = 0; i < comps.get_count(); ++i) {
        ACTUAL_COMP *comp = comps.get(i);
        if (comp && comp->is_active(true) && is_league_type(comp->get_type_code()) && comp->get_nation())
            comp->mark_second_teams();
    }
    return true;
}

void RULE_GROUP::advance_season_year(const QV_SHORT_DATE &today, int16_t start_day_of_year)
{
    // A game starting in 2002 is already in its first season when the season starts that
    // year before November.
    if (today.get_year() == first_game_year) {
        QV_SHORT_DATE first_november;
        first_november.set_date(1, 10, own_season_year, 0);
        QV_SHORT_DATE start_day(start_day_of_year, own_season_year);
        if (start_day.get_day_of_year() <= first_november.get_day_of_year())
            return;
    }
    ++own_season_year;
    if (TRANSFER_RULES *rules = settings->get_transfer_rules()) {
        previous_season_end = season_end;
        rules->setup_for_year(own_season_year);
    }
    if (active)
        set_current_season_year(own_season_year);
    if (active)
        refill_fixture_rules();
}

void RULE_GROUP::restore_rolled_settings()
{
    // The settings come back as the entry points build them for a new game; a group that
    // has rolled since its first season gets again what its last roll changed. The season
    // year moves on at the start day even while the roll waits for the leagues. A group
    // in the background moves its season year on as well but never rolls, so it keeps
    // its first season's settings: given a roll's, its year would turn on another day.
    if (!settings || !active)
        return;
    const int32_t rolled_for = own_season_year - (settings->roll_pending ? 1 : 0);
    if (rolled_for <= settings->first_season_year)
        return;
    if (const auto update = reinterpret_cast<rule_entry_points::UPDATE_SETTINGS>(
            find_entry_point(rule_entry_points::update_settings)))
        update(settings, static_cast<uint16_t>(rolled_for));
}

bool RULE_GROUP::save(DATA_STREAM &stream, const FOLDER &folder) const
{
    if (!stream.write_char(foreground) || !code.pack(stream) || !stream.write_unsigned_short(own_season_year))
        return false;
    RULE_GROUP_SETTINGS empty;
    if (!(settings ? settings->pack(stream) : empty.pack(stream)) || !stream.write_char(file_flag))
        return false;
    for (const QV_SHORT_DATE *date : {&season_start, &season_end, &previous_season_end})
        if (!stream.write_short(date->get_day_of_year()) || !stream.write_unsigned_short(date->get_year()))
            return false;
    if (!stream.write_short(queued_starts.get_count()))
        return false;
    for (int32_t i = 0; i < queued_starts.get_count(); ++i)
        if (!queued_starts.get(i)->pack(stream))
            return false;
    // Each competition's season goes into a file of its own beside the group records.
    for (int32_t i = 0; i < comps.get_count(); ++i)
        if (const ACTUAL_COMP *comp = comps.get(i); comp && !comp->save(folder))
            return false;
    const CONTINENTAL_CUP_SEEDING *seeding = get_continental_seeding();
    return !seeding || seeding->save(stream);
}

bool RULE_GROUP::load(DATA_STREAM &stream, const FOLDER &folder, uint16_t manager_version)
{
    RAW_STRING read_code;
    if (!stream.read_char(foreground) || !read_code.unpack(stream))
        return false;
    uint8_t old_byte = 0;
    if (manager_version < 3 && !stream.read_char(old_byte))
        return false;
    RULE_GROUP_SETTINGS empty;
    if (!stream.read_short(own_season_year) || !(settings ? settings->unpack(stream) : empty.unpack(stream)) ||
        !stream.read_char(file_flag))
        return false;
    for (QV_SHORT_DATE *date : {&season_start, &season_end, &previous_season_end}) {
        int16_t day = 0;
        uint16_t year = 0;
        if (!stream.read_short(day) || !stream.read_short(year))
            return false;
        *date = QV_SHORT_DATE(day, year);
    }
    int16_t count = 0;
    if (!stream.read_short(count) || count < 0)
        return false;
    queued_starts.clear(true, true);
    for (int32_t i = 0; i < count; ++i) {
        auto *entry = new COMP_TO_SETUP;
        if (!entry->unpack(stream)) {
            delete entry;
            return false;
        }
        if (queued_starts.add(entry) < 0) {
            delete entry;
            return false;
        }
    }
    restore_rolled_settings();
    // Binding set the transfer rules up for the first season; the saved game plays by
    // those of its own season, as the unbroken game does, and lays out its calendar from
    // them. The season dates stay as they were saved.
    if (TRANSFER_RULES *rules = settings ? settings->get_transfer_rules() : nullptr) {
        const QV_SHORT_DATE start = season_start;
        const QV_SHORT_DATE end = season_end;
        rules->setup_for_year(own_season_year);
        season_start = start;
        season_end = end;
    }
    for (int32_t i = 0; i < comps.get_count(); ++i)
        if (ACTUAL_COMP *comp = comps.get(i); comp && !comp->load(folder))
            return false;
    CONTINENTAL_CUP_SEEDING *seeding = get_continental_seeding();
    return !seeding || seeding->load(stream);
}
