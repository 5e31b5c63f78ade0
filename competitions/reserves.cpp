/*
 * Adds the reserve, youth and B sides of clubs and nations, then builds, saves and reloads the
 * leagues the club squads play in. A build runs per rule group and reserve kind: it gathers the
 * free squads, ranks them by their senior side, lets each definition select from them, splits the
 * selection into leagues and starts those. The definitions in the group's settings are the shared
 * state: they keep their leagues between builds, and both saving and loading walk them. Loading
 * therefore needs the same groups and definitions, in the same order, as were there at the save.
 */
#include "competitions/reserves.h"

#include "competitions/reserve_comps.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

constexpr int16_t reserves_version = 1;
// Written in place of a parent's table index when the kind has no parent yet. Nothing else is
// written for that kind, so loading goes straight on to the next one.
constexpr int32_t no_parent = -1;
// A selection must count this many squads to be worth a league.
constexpr int32_t least_selection = 4;
// Levels a one-level definition may reach below its own.
constexpr int32_t extra_levels = 2;
// A definition's league list is indexed by a signed byte.
constexpr int32_t max_leagues = 127;

// The kinds of definition.
constexpr uint8_t one_level = 1;
// A bound of -1 leaves that end of the range open.
constexpr uint8_t level_range = 2;
// Gives one league however many clubs it takes; neither the league size nor the map plays a part.
constexpr uint8_t comp_clubs = 3;

// The bits of the flags byte that give clubs a side at a new game, with its team kind.
const struct
{
    uint8_t bit;
    int32_t team_kind;
} new_game_sides[] = {{0x01, 1}, {0x04, 3}, {0x08, 11}, {0x10, 10}, {0x20, 12}};
// The nations' own youth sides.
constexpr int32_t nation_side_kinds[] = {9, 10};

// Saving and loading both choose their groups with this test. It must give the same answer both
// times, since the file holds no group code to line the data up again.
bool plays_for(const RULE_GROUP *group)
{
    return group && group->get_nation() && group->active;
}

// The club's first team.
const TEAM *senior_team(const TEAM *squad)
{
    const CLUB *club = squad ? squad->get_club() : nullptr;
    return club ? dynamic_cast<const TEAM *>(club->get_team_of_kind(TEAM_BASE::first_team)) : nullptr;
}

const COMP *senior_division(const TEAM *squad)
{
    const TEAM *senior = senior_team(squad);
    return senior ? senior->get_division() : nullptr;
}

// Tells the squads that count towards a league from those that only fill it up: the senior team
// must have a division, and that division must be active.
bool has_active_senior_division(const TEAM *squad)
{
    const COMP *division = senior_division(squad);
    return division && division->is_active(true);
}

// The grounds of the squads a selection took, for cutting the map into regions.
void add_to_box(RESERVE_REGION_BOX &box, const TEAM *squad)
{
    const STADIUM *stadium = squad->get_stadium();
    const CITY *city = stadium ? stadium->get_city() : nullptr;
    // A coordinate of 0 on either axis is taken as not set. Such a squad still plays but does not
    // stretch the box, which would otherwise reach out to the map's zero line.
    if (city && city->location_x != 0 && city->location_y != 0)
        box.add(city->location_x, city->location_y);
}

// The table takes the competition under the game's next unique id.
bool add_to_comp_table(DATABASE &database, ACTUAL_COMP *comp)
{
    DATABASE_TABLE *table = database.get_table(table_ids::competitions);
    if (!table)
        return false;
    // The id must pass both the database's counter and the last record's id. With a counter of 500
    // and a last record of 520, the competition gets 521 and the counter moves to 522. On a false
    // return the table has not taken the competition, and the caller deletes it.
    int32_t id = database.get_next_unique_id();
    const int32_t count = table->get_count();
    if (const DATABASE_RECORD *last = count > 0 ? table->get_record(count - 1) : nullptr)
        id = std::max(id, last->get_unique_id() + 1);
    comp->set_unique_id(id);
    if (!table->add_record(comp))
        return false;
    database.set_next_unique_id(id + 1);
    return true;
}

// A squad can be pooled when it has no division, when its division is not active, or when it
// already belongs to this parent or one of its leagues. A squad playing in some other active
// competition stays where it is.
bool pooled(const TEAM *team, int32_t team_kind, const NATION *nation, const PARENT_COMP *parent)
{
    if (!team || team->get_kind() != team_kind || team->get_nation() != nation || team->is_national())
        return false;
    const COMP *division = team->get_division();
    if (!division || !division->is_active(true) || division == parent)
        return true;
    const auto *running = division->is_child() ? dynamic_cast<const ACTUAL_COMP *>(division) : nullptr;
    return running && running->get_parent() == parent;
}

// What one definition takes from the pool. All the squads are allocated to leagues, but counted
// decides whether there is a league at all.
struct SELECTION
{
    ARRAY<TEAM *, int16_t> squads;
    int32_t counted = 0;
    RESERVE_REGION_BOX box;

    void take(TEAM *squad, bool boxed)
    {
        squads.add(squad);
        if (boxed)
            add_to_box(box, squad);
    }
};

// Takes every free squad of the first level, then uses up to two lower levels to fill the last
// league. With a size of 10 and 14 squads at the first level, the next level adds 6 and stops at
// 20; if it has only 3, the level after it adds the last 3. A size of 0 must be kept out by the
// caller because of the remainders.
void select_one_level(const RESERVE_LEAGUE_INFO &info, const std::vector<TEAM *> &pool, SELECTION &out)
{
    const int32_t size = info.teams_per_league;
    for (int32_t level = info.first_level; level <= info.first_level + extra_levels; ++level) {
        // Whole leagues need no filling, so lower levels are not opened. With a size of -1 the
        // remainder is always 0, so a first level that gave any squad is never topped up.
        if (out.squads.get_count() > 0 && out.squads.get_count() % size == 0)
            break;
        for (TEAM *squad : pool) {
            const COMP *division = senior_division(squad);
            // Pooling cleared every squad's division, so one that has a division again was placed
            // by an earlier definition of this build and is no longer free.
            if (squad->get_division() || !division || division->get_league_level() != level)
                continue;
            out.take(squad, true);
            if (has_active_senior_division(squad))
                ++out.counted;
            // The first level is exempt, so none of its squads is dropped for making an uneven
            // number.
            if (out.squads.get_count() % size == 0 && level != info.first_level)
                break;
        }
    }
}

// Takes free squads in pool order, strongest seniors first. Those without a senior division skip
// the level test and can still be taken as fillers.
void select_level_range(const RESERVE_LEAGUE_INFO &info, const std::vector<TEAM *> &pool, SELECTION &out)
{
    const int32_t size = info.teams_per_league;
    // Set by the first squad taken without an active senior division; from then on the selection
    // ends at the next whole number of leagues. With a size of 10, 13 counted squads followed by
    // outsiders stop at 20. With exactly 10 counted squads first, the 11th is an outsider and the
    // selection also runs on to 20, if the pool allows.
    bool took_outsider = false;
    for (TEAM *squad : pool) {
        if (took_outsider && out.squads.get_count() % size == 0)
            break;
        if (squad->get_division())
            continue;
        if (const COMP *division = senior_division(squad)) {
            const int32_t level = division->get_league_level();
            if (level < 0 || (info.last_level >= 0 && level > info.last_level) ||
                (info.first_level >= 0 && level < info.first_level))
                continue;
        }
        out.take(squad, true);
        if (has_active_senior_division(squad))
            ++out.counted;
        else
            took_outsider = true;
    }
}

void select_comp_clubs(const RESERVE_LEAGUE_INFO &info, const std::vector<TEAM *> &pool, SELECTION &out)
{
    for (TEAM *squad : pool) {
        const COMP *division = senior_division(squad);
        if (division && division->is_active(true) && division->get_unique_id() == info.comp_id)
            out.take(squad, false);
    }
    // Each squad taken has already passed the active division test, so all of them count.
    out.counted = out.squads.get_count();
}

// A saved competition stands for a record of the world that nothing plays, and for one
// only: taking the place of a running competition would delete it under its rule group.
bool stands_free(const COMP *record, std::set<int32_t> &ids)
{
    // The insert comes last, so an id is claimed only by a record that passes the other tests. One
    // set serves parents and leagues alike, so an id that appears twice in the file fails the
    // second time.
    return record && !dynamic_cast<const ACTUAL_COMP *>(record) && ids.insert(record->get_unique_id()).second;
}

void warn_group(const char *text, const RULE_GROUP *group)
{
    RAW_STRING message(text);
    message.append(group->get_code());
    message.append_text(".");
    report_error_string(true, message, 0);
}

} // namespace

void RESERVES::create_teams()
{
    DATABASE *database = get_database();
    if (!database)
        return;
    const DATABASE_TABLE *clubs = database->get_table(table_ids::clubs);
    for (int32_t i = 0; clubs && i < clubs->get_count(); ++i) {
        auto *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        const NATION *nation = club ? club->get_nation() : nullptr;
        const RULE_GROUP *group = nation ? nation->get_rule_group() : nullptr;
        RULE_GROUP_SETTINGS *settings = group && group->active ? group->get_settings() : nullptr;
        if (!settings)
            continue;
        // One club can get several sides: flags of 0x0D hold the bits 0x01, 0x04 and 0x08 and so
        // add team kinds 1, 3 and 11.
        const uint8_t flags = settings->get_reserve_leagues().flags;
        for (const auto &side : new_game_sides)
            if (flags & side.bit)
                club->add_team(*database, side.team_kind);
    }
    // National youth sides depend on no flag or rule group; every nation gets both kinds.
    const DATABASE_TABLE *nations = database->get_table(table_ids::nations);
    for (int32_t i = 0; nations && i < nations->get_count(); ++i)
        if (auto *nation = dynamic_cast<NATION *>(nations->get_record(i)))
            for (const int32_t kind : nation_side_kinds)
                nation->add_team(*database, kind);
}

void RESERVES::setup_rule_group(RULE_GROUP *group)
{
    RULE_GROUP_SETTINGS *settings = group ? group->get_settings() : nullptr;
    if (!settings)
        return;
    // The order the kinds are built in: reserves, under-21, under-19, under-18.
    static constexpr int32_t order[] = {0, 2, 1, 3};
    // A kind whose flag is clear is passed over whole, so its parent and leagues from an earlier
    // build are not touched.
    for (const int32_t index : order)
        if (settings->get_reserve_leagues().flags & reserve_kinds::flag_bits[index])
            setup_reserve_kind(group, index);
}

// Builds one kind for the coming season and can be run again each season. Parents and leagues are
// made when first needed and reused afterwards, while the squads are shared out afresh.
// Definitions take their turn in list order, so an earlier one has first choice of the pool.
void RESERVES::setup_reserve_kind(RULE_GROUP *group, int32_t index)
{
    DATABASE *database = get_database();
    RULE_GROUP_SETTINGS *settings = group ? group->get_settings() : nullptr;
    if (!database || !settings || index < 0 || index >= reserve_kinds::count)
        return;
    RESERVE_LEAGUE_SETTINGS &reserve = settings->get_reserve_leagues();
    NATION *nation = group->get_nation();
    // This comes before any squad is touched, so if the table refuses the parent, last season's
    // divisions are still in place.
    if (!reserve.parents[index]) {
        auto *parent = new RESERVE_PARENT_COMP(-1, -1, nation, static_cast<uint8_t>(index));
        if (!add_to_comp_table(*database, parent)) {
            delete parent;
            return;
        }
        reserve.parents[index] = parent;
    }
    RESERVE_PARENT_COMP *parent = reserve.parents[index];

    std::vector<TEAM *> pool;
    const DATABASE_TABLE *teams = database->get_table(table_ids::teams);
    for (int32_t i = 0; teams && i < teams->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        if (pooled(team, reserve_kinds::team_kinds[index], nation, parent)) {
            // Frees the squad from last season's league. The level selections read a missing
            // division as free to take, so without this they would pass over every squad that
            // played before.
            team->set_division(nullptr);
            pool.push_back(team);
        }
    }
    // Highest reputation level of the senior division first, then highest reputation of the senior
    // team, with 0 for whichever is missing. The order matters because selections can stop early
    // and leave the rest of the pool out. Equal squads keep their table order.
    std::stable_sort(pool.begin(), pool.end(), [](const TEAM *a, const TEAM *b) {
        const COMP *first = senior_division(a);
        const COMP *second = senior_division(b);
        const int32_t first_reputation = first ? first->get_reputation_level() : 0;
        const int32_t second_reputation = second ? second->get_reputation_level() : 0;
        if (first_reputation != second_reputation)
            return first_reputation > second_reputation;
        const TEAM *a_senior = senior_team(a);
        const TEAM *b_senior = senior_team(b);
        return (a_senior ? a_senior->get_reputation() : 0) > (b_senior ? b_senior->get_reputation() : 0);
    });

    // Only the parent's list is emptied. The leagues live on in their definitions' lists and are
    // put back below as they are used.
    parent->get_children().clear(false, true);
    const QV_DATE now = database->get_current_date();
    const QV_SHORT_DATE today(now.get_day_of_year(), now.get_year());
    for (int32_t d = 0; d < reserve.definitions.get_count(); ++d) {
        RESERVE_LEAGUE_INFO *info = reserve.definitions.get(d);
        if (!info || info->reserve_kind != index)
            continue;
        // The level selections divide by the league size, so 0 must not reach them. A definition
        // by competition never uses the size and may pass.
        if (info->kind != comp_clubs && info->teams_per_league == 0) {
            warn_group("RESERVES::setup_reserve_kind() - A reserve league of 0 teams in rule group ", group);
            continue;
        }
        SELECTION selection;
        if (info->kind == one_level)
            select_one_level(*info, pool, selection);
        else if (info->kind == level_range)
            select_level_range(*info, pool, selection);
        else if (info->kind == comp_clubs)
            select_comp_clubs(*info, pool, selection);
        // Tests the counted squads, not all those taken: 3 with an active senior division and 7
        // without make 10 squads but no league.
        if (selection.counted < least_selection)
            continue;
        const int32_t count =
            info->kind == comp_clubs
                ? 1
                : compute_reserve_league_count(selection.squads.get_count(), info->matches_per_team,
                                               info->teams_per_league);
        ARRAY<RESERVE_CHILD_COMP *, int8_t> used;
        for (int32_t i = 0; i < count && i < max_leagues; ++i) {
            // Leagues are reused by position, so the first league of a definition stays the same
            // competition, with the same unique id, from season to season.
            RESERVE_CHILD_COMP *league = i < info->leagues.get_count() ? info->leagues.get(i) : nullptr;
            if (!league) {
                league = new RESERVE_CHILD_COMP(-1, nation, static_cast<uint8_t>(index));
                if (!add_to_comp_table(*database, league)) {
                    delete league;
                    // The build goes on with the leagues it has so far, and the whole selection is
                    // shared among those.
                    break;
                }
                info->leagues.set(league, i, false);
            }
            league->link_info(info);
            // Added at the end, because the definitions of this kind all share the one parent and
            // its list.
            parent->set_child(league, parent->get_children().get_count());
            used.add(league);
        }
        // Only this definition's leagues share its squads' map.
        assign_reserve_regions(used, selection.box);
        // The parent may already hold leagues of earlier definitions; this list limits the
        // allocation to the leagues of this one.
        ARRAY<CHILD_COMP *, int8_t> children;
        for (int32_t i = 0; i < used.get_count(); ++i)
            children.add(used.get(i));
        parent->allocate_teams(selection.squads, nullptr, &children);
        // Must follow the allocation, since a league's first stage takes the squads whose division
        // is that league.
        for (int32_t i = 0; i < used.get_count(); ++i) {
            RESERVE_CHILD_COMP *league = used.get(i);
            league->reset_season();
            // A league a season left unused plays again.
            league->set_start_day(ACTUAL_COMP::start_at_once);
            league->set_season_year(today);
            league->create_first_stages(false);
        }
        // Leagues beyond those needed are switched off but stay in the list for a later season. If
        // a definition has 5 leagues and this season fills 3, the last 2 are switched off.
        for (int32_t i = used.get_count(); i < info->leagues.get_count(); ++i)
            if (RESERVE_CHILD_COMP *league = info->leagues.get(i))
                league->set_start_day(ACTUAL_COMP::switched_off);
    }
}

// Writes four entries per playing group, one per reserve kind: either the no-parent mark, or the
// parent's table index and kind byte, followed by a league count and the leagues' unique ids for
// each definition of that kind. The leagues save their own contents separately. A change to this
// order must be made in load() as well.
bool RESERVES::save(const FOLDER &folder) const
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME("reserves"), FILE_TYPE(".dat"), FILE_STREAM::write_binary,
                   reserves_version, 0)) {
        report_error(true, "RESERVES::save() - cannot open save file", 0);
        return false;
    }
    const RULE_GROUP_MANAGER *manager = get_rule_group_manager();
    for (int32_t g = 0; manager && g < manager->get_group_count(); ++g) {
        RULE_GROUP *group = manager->get_group(g);
        RULE_GROUP_SETTINGS *settings = plays_for(group) ? group->get_settings() : nullptr;
        if (!settings)
            continue;
        RESERVE_LEAGUE_SETTINGS &reserve = settings->get_reserve_leagues();
        for (int32_t index = 0; index < reserve_kinds::count; ++index) {
            const RESERVE_PARENT_COMP *parent = reserve.parents[index];
            if (!parent) {
                if (!file.write_long(no_parent)) {
                    file.close();
                    return false;
                }
                continue;
            }
            if (!file.write_long(parent->get_index()) || !file.write_char(parent->get_reserve_kind())) {
                file.close();
                return false;
            }
            for (int32_t d = 0; d < reserve.definitions.get_count(); ++d) {
                const RESERVE_LEAGUE_INFO *info = reserve.definitions.get(d);
                if (!info || info->reserve_kind != index)
                    continue;
                // The list is indexed by a signed byte and holds at most 127 leagues, so the count
                // fits in one byte.
                bool written = file.write_char(static_cast<uint8_t>(info->leagues.get_count()));
                for (int32_t i = 0; written && i < info->leagues.get_count(); ++i) {
                    const RESERVE_CHILD_COMP *league = info->leagues.get(i);
                    // A gap in the list fails the save, as loading expects an id for every league
                    // counted.
                    written = league && file.write_long(league->get_unique_id()) && league->save(folder);
                }
                if (!written) {
                    file.close();
                    return false;
                }
            }
        }
    }
    // The result of closing is passed on, so a file that fails to close counts as a failed save.
    return file.close();
}

// Works in two passes. The first rebuilds parents and leagues from the file and links them into
// the settings; the second, once all are registered with the database, lets each league read its
// own contents. The competition records must already be in the table, not yet replaced by running
// competitions.
bool RESERVES::load(const FOLDER &folder)
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME("reserves"), FILE_TYPE(".dat"), FILE_STREAM::read_binary, 0, 0)) {
        report_error(true, "RESERVES::load() - cannot open save file", 0);
        return false;
    }
    DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(table_ids::competitions) : nullptr;
    const RULE_GROUP_MANAGER *manager = get_rule_group_manager();

    // What is built here and where it was put, undone together when a read fails.
    ARRAY<ACTUAL_COMP *, int32_t> built;
    std::vector<RESERVE_PARENT_COMP **> parent_slots;
    std::vector<RESERVE_LEAGUE_INFO *> linked_infos;
    ARRAY<RESERVE_CHILD_COMP *, int32_t> leagues;
    std::set<int32_t> ids;
    // Undoes the first pass. The settings' pointers are cleared before the objects are deleted, so
    // no parent slot or definition is left pointing at a deleted competition.
    const auto fail = [&] {
        file.close();
        for (RESERVE_PARENT_COMP **slot : parent_slots)
            *slot = nullptr;
        for (RESERVE_LEAGUE_INFO *info : linked_infos)
            info->leagues.clear(false, true);
        for (int32_t i = 0; i < built.get_count(); ++i)
            delete built.get(i);
        built.clear(false, true);
        return false;
    };

    for (int32_t g = 0; manager && g < manager->get_group_count(); ++g) {
        RULE_GROUP *group = manager->get_group(g);
        RULE_GROUP_SETTINGS *settings = plays_for(group) ? group->get_settings() : nullptr;
        if (!settings)
            continue;
        RESERVE_LEAGUE_SETTINGS &reserve = settings->get_reserve_leagues();
        for (int32_t index = 0; index < reserve_kinds::count; ++index) {
            int32_t parent_index = no_parent;
            if (!file.read_long(parent_index))
                return fail();
            // The mark stands alone in the file; reading a kind byte here would take the first
            // bytes of the next entry.
            if (parent_index == no_parent)
                continue;
            uint8_t kind = 0;
            const COMP *record = table && parent_index >= 0
                                     ? dynamic_cast<const COMP *>(table->get_record(parent_index))
                                     : nullptr;
            // The parent at a kind's place is of that kind; any other kind is damage.
            if (!stands_free(record, ids) || !file.read_char(kind) || kind != index)
                return fail();
            auto *parent =
                new RESERVE_PARENT_COMP(parent_index, record->get_unique_id(), record->get_nation(), kind);
            // Listed as soon as it is made, so a failure on any later read also frees this parent.
            built.add(parent);
            reserve.parents[index] = parent;
            parent_slots.push_back(&reserve.parents[index]);
            for (int32_t d = 0; d < reserve.definitions.get_count(); ++d) {
                RESERVE_LEAGUE_INFO *info = reserve.definitions.get(d);
                if (!info || info->reserve_kind != index)
                    continue;
                uint8_t count = 0;
                // More than 127 leagues could not be indexed by the definition's list, so a larger
                // count is treated as a failed read.
                if (!file.read_char(count) || count > max_leagues)
                    return fail();
                // Noted before the list is filled, so a failure halfway through the leagues still
                // clears what was linked.
                linked_infos.push_back(info);
                info->leagues.clear(false, true);
                for (int32_t i = 0; i < count; ++i) {
                    int32_t id = 0;
                    // Leagues are found by unique id, whereas the parent above is found by its
                    // place in the table.
                    if (!file.read_long(id) ||
                        !stands_free(table ? dynamic_cast<const COMP *>(table->find_by_id(id)) : nullptr,
                                     ids))
                        return fail();
                    auto *league = new RESERVE_CHILD_COMP(id, group->get_nation(), info->reserve_kind);
                    built.add(league);
                    leagues.add(league);
                    league->link_info(info);
                    parent->set_child(league, parent->get_children().get_count());
                    info->leagues.set(league, i, false);
                }
            }
        }
    }
    file.close();
    if (!database)
        return fail();
    // Registration waits until the whole file has been read, so a damaged file never puts part of
    // its competitions into the database. From here on fail() is not used, as the competitions are
    // no longer this method's to delete.
    database->register_running_comps(built, true);
    for (int32_t i = 0; i < leagues.get_count(); ++i)
        if (!leagues.get(i)->load(folder))
            return false;
    return true;
}
