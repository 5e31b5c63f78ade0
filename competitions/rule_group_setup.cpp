// The rule-group manager's side of a game: creating the groups from the world, choosing
// which are played, starting their competitions and the groups' files of a saved game.
#include "competitions/rule_group_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/discipline.h"
#include "competitions/fixture_rules.h"
#include "competitions/parent_comp.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_manager.h"
#include "database/clubs/division_min_counts.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/raw_string.h"

namespace {

// Written into the header of the config file. On load it decides the layout: the group count byte
// exists from version 4, the depth byte of a nation from version 2.
constexpr uint16_t rgman_version = 4;
constexpr uint16_t rule_group_version = 1;
// Stands where the kind byte of another entry would be, so no group kind may have this value.
constexpr uint8_t end_marker = 255;
// Stays in place of the count when the file is older than version 4 and holds none, which skips
// the comparison in load().
constexpr uint8_t count_unchecked = 255;
// The continents in the order their groups follow the fixed ones, with their kinds.
const struct
{
    int32_t continent_id;
    uint8_t kind;
} continental_groups[] = {
    {1, rule_group_kinds::africa},  {2, rule_group_kinds::asia},          {3, rule_group_kinds::europe},
    {5, rule_group_kinds::oceania}, {6, rule_group_kinds::south_america}, {4, rule_group_kinds::north_america},
};
// The nation whose active group brings in the South American group as well.
constexpr int32_t south_american_guest_nation_id = 379;
// Must stay the id that the table above pairs with the South American kind, since
// setup_competitions() compares continents with it.
constexpr int32_t south_america_id = 6;

// The words a selection list may hold for a whole continent. Any other id, including the 0 passed
// for a nation without a continent, gives null, which list_holds() takes as not listed.
const char *continent_list_name(int32_t continent_id)
{
    switch (continent_id) {
    case 1:
        return "AFRICA";
    case 2:
        return "ASIA";
    case 3:
        return "EUROPE";
    case 4:
        return "NORTH AMERICA";
    case 5:
        return "OCEANIA";
    case 6:
        return "SOUTH AMERICA";
    default:
        return nullptr;
    }
}

// A null text is not held by any list, so callers pass the result of continent_list_name() on
// unchecked.
bool list_holds(const RAW_STRING &list, const char *text)
{
    return text && list.find(RAW_STRING(text), 0, true) >= 0;
}

// Null when there is no database, no continent table, no such id or a record of another type. The
// group is then created without a continent.
CONTINENT *find_continent(const DATABASE *database, int32_t unique_id)
{
    const DATABASE_TABLE *table = database ? database->get_table(table_ids::continents) : nullptr;
    return table ? dynamic_cast<CONTINENT *>(table->find_by_id(unique_id)) : nullptr;
}

} // namespace

// The order is fixed: three world groups, six continental ones, then the nations in table order. A
// group's index is its place in this list and a saved game stores the count, so a changed order or
// an extra group affects both. With only_flagged set, a nation whose library flag is not yet set
// is passed over.
bool RULE_GROUP_MANAGER::create_rule_groups(bool only_flagged)
{
    // A second new game in one run must not keep groups bound to the world it replaced.
    groups.clear(true, true);
    DATABASE *database = get_database();
    add_group(new RULE_GROUP(rule_group_kinds::world_cup, nullptr, nullptr));
    add_group(new RULE_GROUP(rule_group_kinds::international, nullptr, nullptr));
    add_group(new RULE_GROUP(rule_group_kinds::worldwide_club, nullptr, nullptr));
    for (const auto &entry : continental_groups)
        add_group(new RULE_GROUP(entry.kind, nullptr, find_continent(database, entry.continent_id)));

    // Cleared once for all nations, because each nation's group below is handed the same counts
    // record.
    if (database)
        database->reset_division_minimum_counts();
    RAW_STRING without_rules;
    for (int32_t i = 0; i < groups.get_count(); ++i) {
        RULE_GROUP *group = groups.get(i);
        // Binding comes before the settings are looked at. A fixed group without settings stays in
        // the list and is named in one joint report, while a nation's group that cannot bind is
        // deleted.
        group->bind_entry_points();
        group->set_index(static_cast<uint8_t>(i));
        if (!group->get_settings()) {
            without_rules.append_text(" ");
            without_rules.append_text(group->get_code().get_text());
        }
    }
    if (without_rules.get_length() > 0) {
        RAW_STRING text("RULE_GROUP_MANAGER::create_rule_groups() - rule groups without rules:");
        text.append_text(without_rules.get_text());
        report_error_string(true, text, 0);
    }

    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    DIVISION_MIN_COUNTS *counts = database ? database->get_division_min_counts() : nullptr;
    for (int32_t i = 0; nations && i < nations->get_count(); ++i) {
        auto *nation = dynamic_cast<NATION *>(nations->get_record(i));
        // The three-letter code is the name of the nation's rules library; a nation without such a
        // library gets no group.
        if (!nation || (only_flagged && !nation->has_rule_group_library()) ||
            !DYNLIB::exists(nation->three_letter_code.get_text()))
            continue;
        auto *group = new RULE_GROUP(rule_group_kinds::nation, nation, nation->get_continent());
        if (!group->bind_entry_points()) {
            delete group;
            continue;
        }
        nation->set_rule_group_library(true);
        // The count before adding is the place the group is about to take: with nine fixed groups
        // in the list, the first nation's group gets index 9.
        group->set_index(static_cast<uint8_t>(groups.get_count()));
        const int32_t before = groups.get_count();
        add_group(group);
        // An unchanged count means that the list did not take the group, so nothing more is done
        // with the pointer.
        if (groups.get_count() == before)
            continue;
        // The flag is shared by all nations. Without this reset, one nation's overflow would mark
        // every later nation unplayable.
        if (counts)
            counts->out_of_range = 0;
        const int32_t levels = nation->get_league_level_count();
        // Levels count from 0, so four levels give 3. No levels give 0 rather than a wrapped 255.
        const uint8_t deepest = static_cast<uint8_t>(levels > 0 ? levels - 1 : 0);
        // An unplayable group keeps its place and index in the list; select_from_lists() passes
        // over it.
        if (!group->get_minimum_division_teams(deepest, counts) || (counts && counts->out_of_range))
            group->set_unplayable(true);
    }
    return true;
}

// A nation's own code outranks its continent, and the foreground list outranks the background list
// at the same rank. With EUROPE in the foreground and one European nation's code in the
// background, that nation runs in the background and the others in the foreground. ALL is looked
// for in the foreground list alone. The result is false when no group reached the foreground, even
// if background groups were activated.
bool RULE_GROUP_MANAGER::select_from_lists(const RAW_STRING &foreground, const RAW_STRING &background,
                                           RULE_GROUP *&first)
{
    first = nullptr;
    int32_t chosen = 0;
    for (int32_t i = 0; i < groups.get_count(); ++i) {
        RULE_GROUP *group = groups.get(i);
        NATION *nation = group->get_nation();
        if (group->get_kind() != rule_group_kinds::nation || group->is_unplayable() || !nation)
            continue;
        // The depth is set to the lowest level before the lists are consulted, so groups that end
        // up unchosen have it too. Three leagues give depth 2.
        if (RULE_GROUP_SETTINGS *settings = group->get_settings()) {
            const int32_t levels = settings->get_league_level_count();
            settings->depth = static_cast<uint8_t>(levels > 0 ? levels - 1 : 0);
        }
        const char *code = nation->three_letter_code.get_text();
        const CONTINENT *continent = nation->get_continent();
        const char *continent_name = continent_list_name(continent ? continent->get_unique_id() : 0);
        bool to_foreground = false;
        if (list_holds(foreground, code))
            to_foreground = true;
        else if (list_holds(background, code))
            to_foreground = false;
        else if (list_holds(foreground, continent_name) || list_holds(foreground, "ALL"))
            to_foreground = true;
        else if (!list_holds(background, continent_name))
            continue;
        group->set_foreground(to_foreground);
        group->set_active(true);
        // Only foreground groups are counted, and the counter moves on with each, so first stays
        // the earliest of them in list order.
        if (to_foreground && chosen++ == 0)
            first = group;
    }
    return chosen > 0;
}

int32_t RULE_GROUP_MANAGER::count_nation_groups(bool foreground_only) const
{
    int32_t count = 0;
    for (int32_t i = 0; i < groups.get_count(); ++i) {
        const RULE_GROUP *group = groups.get(i);
        if (group->get_kind() == rule_group_kinds::nation && group->active &&
            (!foreground_only || group->is_foreground()))
            ++count;
    }
    return count;
}

// Needs the nation groups to be active already, because the continental groups follow from them.
// Those are activated first, then every active group builds its competitions into one list, which
// is registered in a single step.
bool RULE_GROUP_MANAGER::setup_competitions(uint8_t parameter)
{
    // A new game's competitions are made afresh: nothing a game made or loaded before it
    // in this process counts on into it.
    set_next_fixture_block_id(0);
    ACTUAL_COMP::forget_second_team_notices();
    set_comp_manager(new COMP_MANAGER);
    for (int32_t i = 0; i < groups.get_count(); ++i) {
        RULE_GROUP *group = groups.get(i);
        // Nation groups were chosen beforehand; this loop decides only about the world and
        // continental ones.
        if (group->get_nation())
            continue;
        const CONTINENT *continent = group->get_continent();
        // A world group is needed whatever nations are played. A continental one starts as not
        // needed and has to find an active nation in the loop below.
        bool needed = !continent && group->get_kind() <= rule_group_kinds::worldwide_club;
        for (int32_t n = 0; !needed && continent && n < groups.get_count(); ++n) {
            const RULE_GROUP *other = groups.get(n);
            const NATION *nation = other->get_nation();
            if (other->get_kind() != rule_group_kinds::nation || !other->active || !nation)
                continue;
            // Continents are compared as records, not by id. The one exception is by id: if nation
            // 379 is the only active one, both its own continent's group and the South American
            // group become active.
            needed = nation->get_continent() == continent ||
                     (continent->get_unique_id() == south_america_id &&
                      nation->get_unique_id() == south_american_guest_nation_id);
        }
        if (needed)
            group->set_active(true);
    }
    ARRAY<ACTUAL_COMP *, int32_t> comps;
    for (int32_t i = 0; i < groups.get_count(); ++i)
        if (RULE_GROUP *group = groups.get(i); group->active)
            group->setup_comps(&comps);
    register_comps(comps, false);
    return true;
}

// Offers the competitions to the competition manager and then to the database, and deletes those
// the database did not take. Entries of comps may therefore point to deleted objects afterwards,
// so the callers do not use the list again.
void RULE_GROUP_MANAGER::register_comps(ARRAY<ACTUAL_COMP *, int32_t> &comps, bool loading)
{
    if (comp_manager)
        comp_manager->add_built_in_comps(comps, loading);
    DATABASE *database = get_database();
    if (database)
        database->register_running_comps(comps, true);
    // What the world did not take has no record to stand in for, and nobody else owns it.
    const DATABASE_TABLE *table = database ? database->get_table(table_ids::competitions) : nullptr;
    for (int32_t i = 0; i < comps.get_count(); ++i) {
        ACTUAL_COMP *comp = comps.get(i);
        // Taken means that the id leads back to this very object. A different record under the
        // same id counts as not taken, and without a competitions table none counts as taken.
        if (!comp || (table && table->find_by_id(comp->get_unique_id()) == comp))
            continue;
        // Every group has to let go of the competition before it is deleted below, or its list
        // would keep a dangling pointer.
        for (int32_t g = 0; g < groups.get_count(); ++g) {
            ARRAY<ACTUAL_COMP *, int8_t> &held = groups.get(g)->get_comps();
            // Walked from the end, so that a removal does not shift entries still to be looked at.
            for (int32_t c = held.get_count() - 1; c >= 0; --c)
                if (held.get(c) == comp)
                    held.remove(c, false, true);
        }
        // A divided division and its regions are taken one by one: neither may keep a link
        // to the other once it is gone.
        if (auto *parent = dynamic_cast<PARENT_COMP *>(comp))
            for (int32_t c = 0; c < parent->get_children().get_count(); ++c)
                if (CHILD_COMP *child = parent->get_children().get(c))
                    child->set_parent(nullptr);
        // The parent's entry for this region becomes null, and the loop over the children above
        // skips nulls. A parent deleted later in the list therefore does not reach the deleted
        // region.
        if (auto *child = dynamic_cast<CHILD_COMP *>(comp))
            if (PARENT_COMP *parent = child->get_parent_comp())
                for (int32_t c = 0; c < parent->get_children().get_count(); ++c)
                    if (parent->get_children().get(c) == child)
                        parent->set_child(nullptr, c);
        delete comp;
    }
}

// The steps build on each other: the groups make their fixture and discipline rules, then the
// squad manager and the discipline read them.
bool RULE_GROUP_MANAGER::start_new_game(const QV_SHORT_DATE &start)
{
    if (comp_manager)
        comp_manager->setup_new_game();
    // Registrations are referred to by their index in the registry, so it has to be empty before
    // the groups register their sets; otherwise the new indices would follow on from those of an
    // earlier game.
    FIXTURE_RULES::clear_registry();
    for (int32_t i = 0; i < groups.get_count(); ++i) {
        RULE_GROUP *group = groups.get(i);
        // Inactive groups get their first season year as well, but only active ones start.
        group->init_first_season(start);
        if (group->active)
            group->start_new_game(start);
    }
    // The discipline collects the rule sets the groups have just made.
    if (comp_manager) {
        // Builds the registration calendar from the fixture rules of every group, so it must
        // follow the loop above.
        comp_manager->get_squad_manager()->setup();
        comp_manager->get_discipline()->setup();
    }
    set_up = 1;
    return true;
}

// Writes a config file with the group count, one entry for each active group and an end marker,
// then a second file with the records of all groups, and last the competition manager's files, all
// in the subfolder rgman.
bool RULE_GROUP_MANAGER::save(const FOLDER &folder) const
{
    // A copy, since entering the subfolder changes the folder object and the caller's must stay as
    // it is.
    FOLDER work(folder);
    if (!work.create_subfolder("rgman", true)) {
        report_error(true, "Cannot create competitions folder", 0);
        return false;
    }
    FILE_STREAM config;
    if (!config.open(work, FILE_NAME("rgman"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, rgman_version, 0)) {
        report_error(true, "RULE_GROUP_MANAGER::save() - cannot save config file", 0);
        return false;
    }
    // Counts inactive groups too, because load() compares it with the whole list it has created
    // again.
    if (!config.write_char(static_cast<uint8_t>(groups.get_count())))
        return false;
    for (int32_t i = 0; i < groups.get_count(); ++i) {
        const RULE_GROUP *group = groups.get(i);
        if (!group->active)
            continue;
        if (!config.write_char(group->get_kind()))
            return false;
        // For a world or continental group the kind byte is the whole entry. A nation adds its id
        // and depth, since all nation groups share one kind.
        if (group->get_kind() != rule_group_kinds::nation)
            continue;
        const RULE_GROUP_SETTINGS *settings = group->get_settings();
        const NATION *nation = group->get_nation();
        if (!config.write_long(nation ? nation->get_unique_id() : -1) || !config.write_char(settings ? settings->depth : 0))
            return false;
    }
    // Closing is part of the result, so data that fails to reach the disk at that point fails the
    // save.
    if (!config.write_char(end_marker) || !config.close())
        return false;

    FILE_STREAM records;
    if (!records.open(work, FILE_NAME("rule_group"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, rule_group_version,
                      0)) {
        report_error(true, "RULE_GROUP_MANAGER::save() - cannot open rule group file", 0);
        return false;
    }
    // Inactive groups are saved too. The records are told apart only by their order, and
    // load_rule_groups() reads one for each group in the same order.
    for (int32_t i = 0; i < groups.get_count(); ++i)
        if (!groups.get(i)->save(records, work))
            return false;
    if (!records.close())
        return false;
    return !comp_manager || comp_manager->save(work);
}

// Existing competitions and groups are dropped first, so a failed load does not bring the former
// game back. It returns with set_up at 0 and whatever had been built until then.
bool RULE_GROUP_MANAGER::load(const FOLDER &folder)
{
    set_comp_manager(nullptr);
    groups.clear(true, true);
    set_up = 0;
    FOLDER work(folder);
    if (!work.enter_subfolder("rgman")) {
        report_error(true, "RULE_GROUP_MANAGER::load() - cannot find rule group folder", 0);
        return false;
    }
    FILE_STREAM config;
    if (!config.open(work, FILE_NAME("rgman"), FILE_TYPE(".dat"), FILE_STREAM::read_binary, 0, 0)) {
        report_error(true, "RULE_GROUP_MANAGER::load() - cannot load config file", 0);
        return false;
    }
    // Kept in the manager because the group records, read later from another file, are interpreted
    // by this version too.
    loaded_version = static_cast<uint16_t>(config.get_version());
    uint8_t count = count_unchecked;
    if (loaded_version >= 4 && !config.read_char(count))
        return false;
    // The nations' library flags live only as long as the world in memory and a loaded
    // world comes without them, so the groups are made again as a new game makes them:
    // every nation whose rules exist, in the same order, which is the order the file counts.
    create_rule_groups(false);
    // The group records are matched by position, so a list of another length cannot be read
    // against this file.
    if (count != count_unchecked && count != groups.get_count()) {
        report_error(true, "Incompatible save game has different rule group count", 0);
        return false;
    }
    if (!read_entries(config, loaded_version))
        return false;
    config.close();
    if (!load_rule_groups(work))
        return false;
    set_up = 1;
    return true;
}

// Reads entries until the end marker and activates the group each one names. Needs the groups to
// exist already; it creates none.
bool RULE_GROUP_MANAGER::read_entries(DATA_STREAM &stream, uint16_t version)
{
    // A file cut short ends the load rather than being read for ever.
    for (;;) {
        uint8_t kind = 0;
        if (!stream.read_char(kind))
            return false;
        if (kind == end_marker)
            return true;
        int32_t nation_id = -1;
        uint8_t depth = 0;
        // Only nation entries carry an id, and a depth only from version 2. In a version 1 file
        // the depth stays 0.
        if (kind == rule_group_kinds::nation &&
            (!stream.read_long(nation_id) || (version >= 2 && !stream.read_char(depth))))
            return false;
        RULE_GROUP *found = nullptr;
        for (int32_t i = 0; i < groups.get_count() && !found; ++i) {
            RULE_GROUP *group = groups.get(i);
            if (group->get_kind() != kind)
                continue;
            const NATION *nation = group->get_nation();
            // A kind other than nation is matched by kind alone, so the first group of that kind
            // is taken.
            if (kind != rule_group_kinds::nation || (nation && nation->get_unique_id() == nation_id))
                found = group;
        }
        // The entry's bytes have all been read by now, so the stream is still in step and the
        // remaining entries can be loaded.
        if (!found) {
            report_error(true, "RULE_GROUP_MANAGER::load() - cannot find rule group", 0);
            continue;
        }
        found->set_active(true);
        if (RULE_GROUP_SETTINGS *settings = found->get_settings())
            settings->depth = kind == rule_group_kinds::nation ? depth : 0;
    }
}

// The competitions are built from the rules first, because the saved files only fill in objects
// that exist. Rule sets follow once the group records have supplied the season years.
bool RULE_GROUP_MANAGER::load_rule_groups(const FOLDER &folder)
{
    set_comp_manager(new COMP_MANAGER);
    ARRAY<ACTUAL_COMP *, int32_t> comps;
    for (int32_t i = 0; i < groups.get_count(); ++i)
        if (RULE_GROUP *group = groups.get(i); group->active)
            group->setup_comps(&comps);
    register_comps(comps, true);
    if (!comp_manager->load(folder))
        return false;
    FILE_STREAM records;
    if (!records.open(folder, FILE_NAME("rule_group"), FILE_TYPE(".dat"), FILE_STREAM::read_binary, 0, 0)) {
        report_error(true, "RULE_GROUP_MANAGER::load_rule_groups() - cannot open rule group file", 0);
        return false;
    }
    // Every later record would be read out of step after one that failed.
    for (int32_t i = 0; i < groups.get_count(); ++i)
        if (!groups.get(i)->load(records, folder, loaded_version))
            return false;
    records.close();
    // Links keep only registration indices, so the sets are made again in the order a
    // new game made them; the discipline sets are kept nowhere else.
    FIXTURE_RULES::clear_registry();
    for (int32_t i = 0; i < groups.get_count(); ++i) {
        RULE_GROUP *group = groups.get(i);
        if (!group->active)
            continue;
        // The season year is shared by all groups, so it has to be set to this group's own year
        // just before its rule sets are made.
        RULE_GROUP::set_current_season_year(group->get_season_year());
        group->create_discipline_rules();
        group->create_fixture_rules();
    }
    // Waits until the loop above has made the rule sets of every active group.
    comp_manager->link_proxy_stages();
    // Bans and booking counts name their rule set by its place in the discipline's list:
    // without the sets made again and listed in the new game's order, a loaded game would
    // book no card and let every banned player play.
    comp_manager->get_discipline()->collect_rules();
    return true;
}
