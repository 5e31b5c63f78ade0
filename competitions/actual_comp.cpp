/*
 * Keeps the season state of one competition: its stages, the statistics entries of its teams, its
 * team lists and a few progress flags. The constructor and each new season go through
 * reset_season; stages then come in through add_stage, or as proxies of existing stages through
 * add_virtual_stage. The queries walk the stage list or the statistics, and allow for statistics
 * not made yet. A team's promotion, relegation or secured place is passed on to the league of its
 * second team, which gets changed row flags and a pending mark. The memory of those notices and
 * the fixture-block counter belong to the file, not to a competition, so they outlive each object
 * and have to be reset or restored with the game.
 */
#include "competitions/actual_comp.h"

#include "competitions/average_points.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/comp_stats.h"
#include "competitions/find_comp.h"
#include "competitions/fixture.h"
#include "competitions/fixture_rules.h"
#include "competitions/group_stage.h"
#include "competitions/host_comp_choice.h"
#include "competitions/league_stage.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/stage.h"
#include "competitions/virtual_cup_stage.h"
#include "competitions/virtual_group_stage.h"
#include "competitions/virtual_league_stage.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/error_reporter.h"
#include "foundation/qv_date.h"
#include "news/news_item.h"

#include <memory>

namespace {

// The last team each second-team notice handled. A league settling its fates may give
// one notice twice for a team; the second must not move its second team's rows again.
const TEAM *last_promoted = nullptr;
const TEAM *last_relegated = nullptr;
const TEAM *last_place_secured = nullptr;

// One counter serves all competitions, so two of them never draw the same id in a running game
// unless the counter is set back.
int16_t next_fixture_block_id = 0;

bool holds_tournament_blocks(uint8_t type_code)
{
    return type_code == comp_types::world_finals || type_code == comp_types::continental_finals ||
           type_code == comp_types::unused_tournament || type_code == comp_types::friendly_tournament;
}

} // namespace

int16_t take_next_fixture_block_id()
{
    return next_fixture_block_id++;
}

int16_t peek_next_fixture_block_id()
{
    return next_fixture_block_id;
}

// Restores the counter, for instance to a value that peek_next_fixture_block_id gave earlier. A
// value at or below an id already in use would make take_next_fixture_block_id hand that id out a
// second time.
void set_next_fixture_block_id(int16_t id)
{
    next_fixture_block_id = id;
}

// A virtual call from a constructor stays in this class, so a subclass's own reset_season does not
// run here. At this point the statistics and average points are still null and the lists empty,
// which is why reset_season tests both pointers.
ACTUAL_COMP::ACTUAL_COMP(int32_t unique_id, uint8_t type_code, int8_t league_level)
    : type_code(type_code), league_level(league_level),
      cup_place_mode(type_code == comp_types::national_cup ? 3 : 0)
{
    init();
    set_unique_id(unique_id);
    reset_season();
    news = new NEWS_ITEM_LOOP_ARRAY;
}

// The competition owns its qualified-team entries and stages, so those go with their lists. The
// two team lists only point at teams that live elsewhere, hence the false in their clear calls.
// The linked competition and the rule group are not owned either and are left alone.
ACTUAL_COMP::~ACTUAL_COMP()
{
    delete news;
    delete average_points;
    delete stats;
    delete host_choice;
    qualified_teams.clear(true, true);
    team_list.clear(false, true);
    extra_team_list.clear(false, true);
    stages.clear(true, true);
}

// With flag false the answer is true for every competition; only a caller passing true learns
// whether it has been switched off.
bool ACTUAL_COMP::is_active(bool flag) const
{
    return !flag || start_day != switched_off;
}

// Levels count downwards from 0, so a depth of 2 covers levels 0, 1 and 2 but not 3. Without a
// rule group, its settings or a nation the answer is false.
bool ACTUAL_COMP::is_playable_level() const
{
    const RULE_GROUP_SETTINGS *settings = rule_group ? rule_group->get_settings() : nullptr;
    return settings && get_nation() && settings->depth >= league_level;
}

bool ACTUAL_COMP::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                           int16_t *count)
{
    STAGE *first = stages.get_count() > 0 ? stages.get(0) : nullptr;
    return first && first->get_position_description(position, description, count);
}

void ACTUAL_COMP::end_stages()
{
    // A competition switched off takes part in no step, whatever fixtures of its last
    // season are still in the calendar.
    if (!is_active(true))
        return;
    for (int32_t i = 0; i < stages.get_count(); ++i) {
        STAGE *stage = stages.get(i);
        // Proxies are passed over because their real stage does this step itself, and a stage
        // whose table has not changed has nothing to settle.
        if (stage && !stage->is_virtual() && stage->get_table_changed())
            stage->end_of_day_step();
    }
}

void ACTUAL_COMP::record_final_positions()
{
    if (!stats)
        return;
    for (int32_t i = 0; i < stats->get_count(); ++i) {
        const TEAM_COMP_STATS *entry = stats->get_entry(i);
        if (!entry || !entry->team)
            continue;
        entry->team->set_last_division(this);
        // Positions in the statistics count from 0 while a team's last position counts from 1, so
        // the leader's 0 is stored as 1.
        entry->team->set_last_position(static_cast<uint8_t>(entry->positions[position_kinds::current] + 1));
    }
}

// Entries without a team count as entrants, as do first teams, but other kinds of team do not.
// With 20 entries of which 2 are second teams, and 16 teams in the list, the answer is 18 - 16 =
// 2. It turns negative when the list is longer than the entrants. A competition that does not
// count entrants reports 0 and a list that is not empty.
int16_t ACTUAL_COMP::count_unlisted_entrants(uint8_t &list_empty) const
{
    if (!counts_entrants) {
        list_empty = 0;
        return 0;
    }
    list_empty = team_list.get_count() == 0 ? 1 : 0;
    int32_t entrants = 0;
    for (int32_t i = 0; stats && i < stats->get_count(); ++i) {
        const TEAM_COMP_STATS *entry = stats->get_entry(i);
        if (entry && (!entry->team || entry->team->get_kind() == TEAM_BASE::first_team))
            ++entrants;
    }
    return static_cast<int16_t>(entrants - team_list.get_count());
}

uint8_t ACTUAL_COMP::get_squad_limit() const
{
    return type_code == comp_types::world_finals || type_code == comp_types::continental_finals ? 22 : 26;
}

// The year offset falls back to 0 here, so a caller that needs another start year has to set the
// offset after the day, not before it.
void ACTUAL_COMP::set_start_day(int16_t day)
{
    start_day = day;
    start_year_offset = 0;
}

// Teams are appended and the target is not cleared first. A null team excludes nobody, so every
// team with an entry is listed.
void ACTUAL_COMP::list_other_teams(TEAM *team, ARRAY<TEAM *, int16_t> *list)
{
    ARRAY<TEAM *, int16_t> &target = list ? *list : team_list;
    for (int32_t i = 0; stats && i < stats->get_count(); ++i) {
        const TEAM_COMP_STATS *entry = stats->get_entry(i);
        if (entry && entry->team && entry->team != team)
            target.add(entry->team);
    }
}

void ACTUAL_COMP::reset_season()
{
    // The average points are handed this competition before anything is cleared, so the finished
    // season's statistics and stages are still there to be read.
    if (average_points)
        average_points->start_new_season(*this);
    if (stats)
        stats->clear();
    extra_team_list.clear(false, true);
    complete = 0;
    results_pending = 0;
    seeding_done = 0;
    stages.clear(true, true);
    // Walked from the end because a removal shifts the entries behind it; going forwards would
    // skip the one after each removed entry. A team that qualified with age 0 survives this reset
    // as age 1 and is dropped by the next one.
    for (int32_t i = qualified_teams.get_count() - 1; i >= 0; --i) {
        COMP_QUALIFIED_TEAM *entry = qualified_teams.get(i);
        if (entry->age == 0)
            entry->age = 1;
        else
            qualified_teams.remove(i, true, true);
    }
}

// Success is judged by the list having grown by exactly one, so callers learn of a failed
// insertion before they touch any stage's index.
bool ACTUAL_COMP::insert_stage(STAGE *stage, int32_t position)
{
    const int32_t before = stages.get_count();
    stages.insert(stage, position);
    return stages.get_count() == before + 1;
}

bool ACTUAL_COMP::add_stage(STAGE *stage, bool automatic)
{
    if (!stage)
        return false;
    // The limit keeps each index within a signed byte: with 126 stages held, the next one may
    // still take index 126, the highest allowed.
    if (stages.get_count() >= max_stages) {
        report_error(true, "ACTUAL_COMP::add_stage - A competition holds no more than 127 stages.", 0);
        return false;
    }
    if (automatic) {
        if (stage->is_virtual()) {
            stage->set_index(stages.get_count());
            if (stages.add(stage) < 0)
                return false;
        } else {
            int32_t first_proxy = -1;
            for (int32_t i = 0; i < stages.get_count() && first_proxy < 0; ++i) {
                const STAGE *held = stages.get(i);
                if (held && held->is_virtual())
                    first_proxy = i;
            }
            // Real stages stay ahead of the proxies under automatic placing. With two real stages
            // followed by two proxies, the new stage goes to position 2 and the proxies, held at 2
            // and 3, are renumbered 3 and 4. Without a proxy it goes to the end.
            const int32_t position = first_proxy < 0 ? stages.get_count() : first_proxy;
            if (!insert_stage(stage, position))
                return false;
            stage->set_index(static_cast<int8_t>(position));
            for (int32_t i = position + 1; i < stages.get_count(); ++i)
                if (STAGE *moved = stages.get(i); moved && moved->is_virtual())
                    moved->set_index(static_cast<int8_t>(moved->get_index() + 1));
        }
    } else {
        const int32_t position = stage->get_index();
        if (position < 0 || position >= max_stages) {
            report_array_out_of_bounds();
            return false;
        }
        // An occupied slot is not overwritten: the stage is inserted there and the one it meets
        // moves up. An empty slot or one past the end is filled directly.
        if (position < stages.get_count() && stages.get(position)) {
            if (!insert_stage(stage, position))
                return false;
        } else {
            // Reading the slot back shows whether the list took the stage; if not, the stage still
            // belongs to the caller.
            stages.set(stage, position, false);
            if (stages.get_count() <= position || stages.get(position) != stage)
                return false;
        }
    }
    // Reached only once the list holds the stage. The competition is set before the set-up runs,
    // so that the set-up can rely on it.
    stage->set_comp(this);
    stage->setup();
    return true;
}

bool ACTUAL_COMP::add_virtual_stage(STAGE *source, int32_t stage_name_id)
{
    // A proxy stands for the real stage behind another proxy.
    if (source && source->is_virtual())
        source = source->get_source_stage();
    // Tested after a proxy has been replaced by its source, so it also catches a proxy that has
    // none. It also guarantees that the last branch below, which makes a cup proxy without a
    // further test, meets only a cup stage.
    if (!source || (!source->is_league() && !dynamic_cast<CUP_STAGE *>(source) && !dynamic_cast<GROUP_STAGE *>(source))) {
        report_error(true, "ACTUAL_COMP::add_virtual_stage - No proxy can stand for this kind of stage.", 0);
        return false;
    }
    if (stages.get_count() >= max_stages) {
        report_error(true, "ACTUAL_COMP::add_virtual_stage - A competition holds no more than 127 stages.", 0);
        return false;
    }
    STAGE_NAME *own_name = stage_name_id == -1 ? nullptr : find_stage_name_by_id(stage_name_id);
    STAGE *proxy = nullptr;
    if (source->is_league()) {
        auto *league = new VIRTUAL_LEAGUE_STAGE(source);
        league->set_own_name(own_name);
        proxy = league;
    } else if (source->is_group()) {
        auto *group = new VIRTUAL_GROUP_STAGE(source);
        group->set_own_name(own_name);
        proxy = group;
    } else {
        auto *cup = new VIRTUAL_CUP_STAGE(source);
        cup->set_own_name(own_name);
        proxy = cup;
    }
    proxy->set_index(static_cast<int8_t>(stages.get_count()));
    if (stages.add(proxy) < 0) {
        // The list did not take the proxy, so it is still owned here and has to be freed.
        delete proxy;
        return false;
    }
    // The link is made only after the proxy is in the list, so a failed call leaves the source
    // without a reference to a competition that does not show it.
    source->get_linked_comps().add(this);
    return true;
}

// A proxy gives 0, so a fate is set only through a real stage of this competition and not through
// one that merely shows another's table. An index outside the list gives 0 without a report.
uint8_t ACTUAL_COMP::set_team_fate(TEAM *team, uint8_t unused, int8_t stage_index, uint8_t fate)
{
    if (stage_index < 0 || stage_index >= stages.get_count())
        return 0;
    STAGE *stage = stages.get(stage_index);
    if (stage && !stage->is_virtual()) {
        if (auto *league = dynamic_cast<LEAGUE_STAGE *>(stage))
            return league->set_team_fate(team, fate) ? 1 : 0;
        if (auto *group = dynamic_cast<GROUP_STAGE *>(stage))
            return group->set_team_fate(team, fate) ? 1 : 0;
    }
    return 0;
}

// The first real league or group stage answers for the competition, even when it has no moves;
// later stages are not asked. Cup stages before it are skipped.
int16_t ACTUAL_COMP::list_moves(ARRAY<TEAM_DIVISION_CHANGE *, int16_t> &moves)
{
    for (int32_t i = 0; i < stages.get_count(); ++i) {
        STAGE *stage = stages.get(i);
        if (!stage || stage->is_virtual())
            continue;
        if (auto *league = dynamic_cast<LEAGUE_STAGE *>(stage))
            return league->list_moves(moves);
        if (auto *group = dynamic_cast<GROUP_STAGE *>(stage))
            return group->list_moves(moves);
    }
    return 0;
}

STAGE *ACTUAL_COMP::get_stage(int32_t index) const
{
    if (index < 0 || index >= stages.get_count()) {
        report_array_out_of_bounds();
        return nullptr;
    }
    return stages.get(index);
}

STAGE *ACTUAL_COMP::get_league_stage(int32_t index) const
{
    STAGE *stage = get_stage(index);
    return stage && stage->is_league() ? stage : nullptr;
}

STAGE *ACTUAL_COMP::get_cup_stage(int32_t index) const
{
    STAGE *stage = get_stage(index);
    return stage && stage->is_cup() ? stage : nullptr;
}

STAGE *ACTUAL_COMP::get_group_stage(int32_t index) const
{
    STAGE *stage = get_stage(index);
    return stage && stage->is_group() ? stage : nullptr;
}

void ACTUAL_COMP::set_stage_count(int8_t count)
{
    stage_count = count;
    // The id starts out negative, so only the first call draws one. If the counter stands at 5,
    // the competition gets 5 and the counter moves to 6; a later call changes the stage count but
    // keeps the 5.
    if (holds_tournament_blocks(type_code) && fixture_block_id < 0)
        fixture_block_id = take_next_fixture_block_id();
}

HOST_COMP_CHOICE *ACTUAL_COMP::get_host_choice(bool shown_only) const
{
    if (!host_choice || (shown_only && !host_choice->show))
        return nullptr;
    return host_choice;
}

// The choice is copied into an object the competition owns, so the caller keeps its own. Handing
// back the object that get_host_choice returned is allowed and copies nothing.
void ACTUAL_COMP::set_host_choice(const HOST_COMP_CHOICE &choice)
{
    if (!host_choice)
        host_choice = new HOST_COMP_CHOICE;
    if (host_choice != &choice)
        *host_choice = choice;
}

// An id that leads to a competition of another class clears the link, as the cast then gives null.
void ACTUAL_COMP::set_linked_comp(int32_t unique_id)
{
    linked_comp = dynamic_cast<ACTUAL_COMP *>(find_comp_by_id(unique_id));
}

namespace {

// A null nation answers false, which lets count_hosts_in_continent pass a missing co-host without
// a test of its own.
bool hosts_in(const NATION *nation, int32_t continent_id, int32_t region_id)
{
    const CONTINENT *continent = nation ? nation->get_continent() : nullptr;
    if (!continent || continent->get_unique_id() != continent_id)
        return false;
    const REGION *region = nation->get_region();
    return region_id == -1 || !region || region->get_unique_id() == region_id;
}

} // namespace

int32_t ACTUAL_COMP::count_hosts_in_continent(int32_t continent_id, int32_t region_id) const
{
    if (!host_choice || !host_choice->host)
        return 0;
    int32_t count = hosts_in(host_choice->host, continent_id, region_id) ? 1 : 0;
    if (host_choice->host->get_continent() && hosts_in(host_choice->co_host, continent_id, region_id))
        ++count;
    return count;
}

// The duplicate test compares team and age but not kind. A team carried over with age 1 can
// therefore be listed again with age 0, while a repeat with the same age is dropped even if its
// kind differs, and the first entry's kind stays.
void ACTUAL_COMP::add_qualified_team(TEAM *team, uint8_t kind, uint8_t age, bool allow_duplicates)
{
    if (!allow_duplicates)
        for (int32_t i = 0; i < qualified_teams.get_count(); ++i) {
            const COMP_QUALIFIED_TEAM *entry = qualified_teams.get(i);
            if (entry->team == team && entry->age == age)
                return;
        }
    COMP_QUALIFIED_TEAM *entry = new COMP_QUALIFIED_TEAM;
    entry->team = team;
    entry->kind = kind;
    entry->age = age;
    if (qualified_teams.add(entry) < 0)
        delete entry;
}

RESULT *ACTUAL_COMP::add_result(const FIXTURE &fixture)
{
    auto *result = new RESULT;
    // A fixture that is already a result is copied whole. For a plain fixture only the base part
    // is assigned, and the fields that RESULT adds keep the values they were constructed with.
    if (const auto *played = dynamic_cast<const RESULT *>(&fixture))
        *result = *played;
    else
        static_cast<FIXTURE &>(*result) = fixture;
    if (results.add(result) < 0) {
        delete result;
        return nullptr;
    }
    // The list owns the copy; the caller may use the pointer but must not delete it.
    return result;
}

COMP_HISTORY_LIST *ACTUAL_COMP::get_history_list() const
{
    COMP_MANAGER *manager = get_comp_manager();
    return manager ? manager->read_comp_history(this) : nullptr;
}

bool ACTUAL_COMP::get_winners_history(ARRAY<COMP_WINNER, int16_t> &winners) const
{
    // Cleared before the history is read, so a false answer leaves an empty list and not the
    // winners of an earlier call.
    winners.clear(false, true);
    std::unique_ptr<COMP_HISTORY_LIST> history(get_history_list());
    if (!history)
        return false;
    // The history runs oldest first, so it is walked backwards. If the list stops taking entries,
    // the winners already in it are the most recent ones and the answer is still true.
    for (int32_t i = history->get_count() - 1; i >= 0; --i) {
        const COMP_HISTORY *season = history->get(i);
        if (!season || !season->teams[COMP_HISTORY::winner])
            continue;
        COMP_WINNER winner;
        winner.team = season->teams[COMP_HISTORY::winner];
        winner.year = season->year;
        if (winners.add(winner) < 0)
            break;
    }
    return true;
}

bool ACTUAL_COMP::is_qualified(TEAM *team) const
{
    for (int32_t i = 0; i < qualified_teams.get_count(); ++i)
        if (qualified_teams.get(i)->team == team)
            return true;
    return false;
}

bool ACTUAL_COMP::has_qualifier_not_of_kind_3() const
{
    for (int32_t i = 0; i < qualified_teams.get_count(); ++i)
        if (qualified_teams.get(i)->kind != 3)
            return true;
    return false;
}

// Finds the league of the team's second team and decides whether the notice should act. The last
// team is updated only when every test has passed, so a team without a second team, or with one in
// an inactive league, does not displace the remembered one. Callers may use league only after a
// true answer, since it can also be set before a false one.
bool ACTUAL_COMP::second_team_notice(TEAM *team, const TEAM *&last, ACTUAL_COMP *&league)
{
    if (!team || team == last)
        return false;
    TEAM *next = team->get_next_team();
    if (!next)
        return false;
    league = dynamic_cast<ACTUAL_COMP *>(next->get_division());
    if (!league || !league->is_active(true))
        return false;
    last = team;
    return true;
}

void ACTUAL_COMP::on_team_promoted(TEAM *team)
{
    ACTUAL_COMP *league = nullptr;
    if (!second_team_notice(team, last_promoted, league))
        return;
    TEAM *next = team->get_next_team();
    // With the team at level 2 and its second team at level 3, the second team could not go up
    // while the first held level 2. The first team's promotion frees that level, so the block is
    // lifted. Any other distance leaves the flags alone.
    if (league->league_level - league_level == 1)
        league->set_row_flags(next, second_team_rows::blocked_from_promotion, false);
    // Set whatever the distance, so the second team's league is marked even when no flag changed.
    league->results_pending = 1;
}

void ACTUAL_COMP::on_team_relegated(TEAM *team)
{
    ACTUAL_COMP *league = nullptr;
    if (!second_team_notice(team, last_relegated, league))
        return;
    TEAM *next = team->get_next_team();
    // The distance in levels picks the flag. A team going down from level 2 arrives at its second
    // team's level 3 (difference 1). One going down from level 1 arrives at level 2, just above a
    // second team at level 3 (difference 2), where that team's promotion would take it.
    const int32_t difference = league->league_level - league_level;
    if (difference == 1)
        league->set_row_flags(next, second_team_rows::relegated_above, true);
    else if (difference == 2)
        league->set_row_flags(next, second_team_rows::relegated_two_above, true);
    league->results_pending = 1;
}

void ACTUAL_COMP::on_team_place_secured(TEAM *team)
{
    ACTUAL_COMP *league = nullptr;
    if (!second_team_notice(team, last_place_secured, league))
        return;
    TEAM *next = team->get_next_team();
    // A team staying at level 2 will not come down on its second team at level 3, so the threat of
    // going down is cleared (difference 1). A team staying at level 1 keeps level 2 free for a
    // second team at level 3, so the block on promotion is cleared (difference 2).
    const int32_t difference = league->league_level - league_level;
    if (difference == 1)
        league->set_row_flags(next, second_team_rows::may_go_down, false);
    else if (difference == 2)
        league->set_row_flags(next, second_team_rows::blocked_from_promotion, false);
    league->results_pending = 1;
}

// The notices compare teams by address. A team of a newly loaded game could sit at a remembered
// address, and its first notice would then be ignored as a repeat.
void ACTUAL_COMP::forget_second_team_notices()
{
    last_promoted = nullptr;
    last_relegated = nullptr;
    last_place_secured = nullptr;
}

FIXTURE_RULES *ACTUAL_COMP::get_fixture_rules(int32_t index) const
{
    const RULE_GROUP_SETTINGS *settings = rule_group ? rule_group->get_settings() : nullptr;
    // The competition's own index may be negative too, so the range test has to come after this
    // replacement; such a competition has no fixture rules.
    if (index == -1)
        index = fixture_rules_index;
    if (!settings || index < 0)
        return nullptr;
    return settings->get_fixture_rules(index);
}

uint8_t ACTUAL_COMP::get_registration_flag() const
{
    // The set's second byte, after its index.
    const FIXTURE_RULES *rules = get_fixture_rules(fixture_rules_index);
    return rules && rules->uses_squad_numbers() ? 1 : 0;
}

TEAM_COMP_STATS *ACTUAL_COMP::add_team_to_cup_stage(TEAM *team, int32_t stage_index)
{
    // A competition not played this season has no stage to take the team in.
    STAGE *stage = stage_index >= 0 && stage_index < stages.get_count() ? get_cup_stage(stage_index) : nullptr;
    if (!stage) {
        report_error(true, "ACTUAL_COMP::add_team_to_cup_stage - The stage is not a cup stage.", 0);
        return nullptr;
    }
    if (auto *cup = dynamic_cast<CUP_STAGE *>(stage))
        cup->add_team(team, -1);
    COMP_STATS *own = setup_comp_stats();
    TEAM_COMP_STATS *entry = own->get_team_stats(team, true);
    if (entry && team)
        entry->strength = team->get_reputation();
    return entry;
}

// Day 0 and the negative special values, such as start_at_once and switched_off, give an empty
// date. Otherwise the offset moves the year: season year 2001 with offset 1 gives the start day in
// 2002.
QV_SHORT_DATE ACTUAL_COMP::get_start_marker_date() const
{
    if (start_day <= 0)
        return QV_SHORT_DATE();
    return QV_SHORT_DATE(start_day, static_cast<uint16_t>(season_year + start_year_offset));
}

QV_SHORT_DATE ACTUAL_COMP::get_schedule_date() const
{
    return get_start_marker_date();
}

AVERAGE_POINTS *ACTUAL_COMP::create_average_points(uint8_t seasons, uint8_t first_stage, uint8_t last_stage)
{
    if (!average_points)
        average_points = new AVERAGE_POINTS(seasons, first_stage, last_stage);
    return average_points;
}

// Until this has run the statistics pointer is null, which is why the methods reading it test it
// first.
COMP_STATS *ACTUAL_COMP::setup_comp_stats()
{
    if (!stats)
        stats = new COMP_STATS(this);
    return stats;
}

// The group is asked for through the virtual getter, so a class that overrides it is followed. In
// a nation's group a top or lower league with a nation gives 0 and a national cup gives 1. The
// last test relies on the order of the group kinds: worldwide_club and all kinds numbered above it
// give 2.
uint8_t ACTUAL_COMP::get_scores_category() const
{
    const RULE_GROUP *group = get_rule_group();
    if (!group)
        return type_code == comp_types::under_21_and_friendly || type_code == comp_types::friendly_tournament ? 3 : 0;
    if (group->get_kind() == rule_group_kinds::nation)
        return !get_nation() || (type_code != comp_types::top_league && type_code != comp_types::lower_league) ? 1
                                                                                                               : 0;
    return group->get_kind() >= rule_group_kinds::worldwide_club ? 2 : 0;
}
