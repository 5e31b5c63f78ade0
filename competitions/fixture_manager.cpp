/*
 * Keeps the match calendar as one list of fixtures for each day and fixture group, with one year
 * in a root manager and a second in the swap manager it owns. Lookups by date pass through
 * get_day_list, which uses the manager holding that year or turns the swap to it; turning writes
 * the old year to a file and reads the new one in. The group table, shared by both managers,
 * narrows each search to the lists that can matter, and it must be filled before lay_out sizes the
 * lists. The calendar owns what is filed, searches that return lists hand out clones, and
 * find_fixture returns the stored object itself.
 */
#include "competitions/fixture_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/fixture.h"
#include "competitions/fixture_reference.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/random.h"
#include "foundation/raw_string.h"
#include "game/game.h"
#include "news/kinds/fixture_rearranged_news.h"
#include "news/news.h"

#include <cstdio>
#include <cstdlib>

namespace {

// A group's position here is its number in the rule groups, in the day lists and in the year
// files. Entries are appended and not moved while a calendar lives, since a new order would send
// stored numbers to other lists.
FIXTURE_GROUP group_table[fixture_groups::limit];
int32_t group_table_count = 0;
uint8_t international_group = fixture_groups::none;
uint8_t worldwide_club_group = fixture_groups::none;

constexpr const char *year_file_type = ".bwt";
// From version 2 the records follow a group count and a seed. The reader checks for version 2
// before expecting them, so older files still load.
constexpr int16_t year_file_version = 2;
constexpr const char *manager_file_name = "fix_man";
constexpr const char *manager_file_type = ".dat";
constexpr int16_t manager_file_version = 1;

// The day on which past fixture blocks are swept, at noon.
constexpr int16_t block_sweep_day = 243;
// Slots are quarter hours counted from 1 at 06:00, so 25 is 24 quarters later, 12:00.
constexpr uint8_t noon_slot = 25;

// One file for each year, such as fixtures_2003. The buffer has ample room for the largest 16-bit
// year.
FILE_NAME year_file_name(uint16_t year)
{
    char text[32];
    std::snprintf(text, sizeof(text), "fixtures_%d", int(year));
    return FILE_NAME(text);
}

// The table is file-wide and outlives any manager, so building a new root has to empty it; groups
// of an earlier game would otherwise stay in front of the new ones.
void clear_group_table()
{
    for (FIXTURE_GROUP &group : group_table)
        group = FIXTURE_GROUP();
    group_table_count = 0;
    international_group = fixture_groups::none;
    worldwide_club_group = fixture_groups::none;
}

// A null competition matches everything. A fixture also counts for the direct parent of its
// competition, but not for a grandparent. find_fixture does not use this and wants the exact
// competition.
bool comp_matches(const FIXTURE &fixture, const ACTUAL_COMP *comp)
{
    return !comp || fixture.competition == comp || (fixture.competition && fixture.competition->get_parent() == comp);
}

} // namespace

uint8_t find_or_add_fixture_group(uint8_t kind, NATION *nation, CONTINENT *continent)
{
    // Asking again with the same kind, nation and continent returns the same index, so callers
    // need not check first. A full table reports an error and answers none.
    for (int32_t i = 0; i < group_table_count; ++i) {
        const FIXTURE_GROUP &group = group_table[i];
        if (group.kind == kind && group.nation == nation && group.continent == continent)
            return static_cast<uint8_t>(i);
    }
    if (group_table_count >= fixture_groups::limit) {
        report_error(true, "find_or_add_fixture_group() - Too many fixture groups.", 0);
        return fixture_groups::none;
    }
    const auto index = static_cast<uint8_t>(group_table_count);
    group_table[group_table_count++] = {kind, nation, continent};
    // Kind 0 becomes the international group. Any other kind with neither nation nor continent
    // becomes the worldwide club group, the latest one added taking the place.
    if (kind == 0)
        international_group = index;
    else if (!nation && !continent)
        worldwide_club_group = index;
    return index;
}

int32_t get_fixture_group_count()
{
    return group_table_count;
}

const FIXTURE_GROUP *get_fixture_group(int32_t index)
{
    return index >= 0 && index < group_table_count ? &group_table[index] : nullptr;
}

uint8_t get_international_fixture_group()
{
    return international_group;
}

uint8_t get_worldwide_club_fixture_group()
{
    return worldwide_club_group;
}

// A missing side or a side without a club sends the match to the international group before its
// rule group is looked at. The answer depends on the fixture's current teams and competition, so
// changing them after filing can make remove_fixture search another list.
uint8_t get_fixture_group_of(const FIXTURE &fixture)
{
    const bool clubs = fixture.home_team && fixture.away_team && fixture.home_team->get_club() &&
                       fixture.away_team->get_club();
    if (!clubs)
        return international_group;
    const RULE_GROUP *group = fixture.get_rule_group();
    return group ? group->get_fixture_group() : fixture_groups::none;
}

// A null argument makes a root. A swap manager is given its root, and its other then points back
// to it.
FIXTURE_MANAGER::FIXTURE_MANAGER(FIXTURE_MANAGER *root) : root_flag(root ? 0 : 1), other(root)
{
    if (!root)
        clear_group_table();
}

FIXTURE_MANAGER::~FIXTURE_MANAGER()
{
    // Only the root deletes other. In the swap manager that pointer is the root, already being
    // destroyed.
    if (root_flag)
        delete other;
}

void FIXTURE_MANAGER::lay_out(uint16_t new_year)
{
    year = new_year;
    if (root_flag) {
        // The count must be set before the swap manager is laid out, because the swap copies it
        // from here. Both then index their lists alike, and a group number means the same in
        // either.
        group_count = group_table_count;
        delete other;
        other = new FIXTURE_MANAGER(this);
        other->lay_out(static_cast<uint16_t>(new_year + 1));
    } else {
        group_count = other ? other->group_count : group_table_count;
    }
    // One row of groups for each day, so a list sits at day * group_count + group. Without any
    // group there is no array, which is why other methods test lists first.
    lists.reset(group_count > 0 ? new DAY_LIST[day_count * group_count] : nullptr);
}

void FIXTURE_MANAGER::delete_fixtures()
{
    for (int32_t i = 0; lists && i < day_count * group_count; ++i)
        lists[i].clear(true, true);
}

void FIXTURE_MANAGER::set_year(uint16_t new_year)
{
    if (year == new_year)
        return;
    // The year must be on disk before delete_fixtures empties the lists further down. A year equal
    // to the current one returned earlier and costs no file work.
    write_year_file();
    // The swap calendar writes the year before the root reads it.
    if (root_flag && other && other->year == new_year)
        other->set_year(static_cast<uint16_t>(new_year + 1));
    year = new_year;
    delete_fixtures();
    read_year_file();
}

bool FIXTURE_MANAGER::write_year_file() const
{
    FILE_STREAM file;
    const FILE_NAME name = year_file_name(year);
    bool written = file.open(FOLDER(FOLDER::temporary_folder), name, FILE_TYPE(year_file_type),
                             FILE_STREAM::write_binary, year_file_version, 0);
    if (written) {
        // The game's own seed: asking for a fresh one would move the game's count of
        // generators, so a year turned at another moment would change later draws.
        const GAME *game = get_game();
        const uint32_t seed = game ? game->get_random_seed() : 0;
        written = file.write_char(static_cast<uint8_t>(group_count)) && file.write_unsigned_long(seed);
        for (int32_t day = 0; written && day < day_count; ++day)
            for (int32_t group = 0; written && group < group_count; ++group) {
                const DAY_LIST &list = lists[day * group_count + group];
                for (int32_t i = 0; written && i < list.get_count(); ++i) {
                    const FIXTURE *fixture = list.get(i);
                    // The group and the result flag go before the fixture, because the reader must
                    // know which class to create before it can unpack.
                    written = file.write_char(static_cast<uint8_t>(group)) &&
                              file.write_char(fixture->is_result() ? 1 : 0) && fixture->pack(file, 0);
                }
            }
        // close stands first in the condition so that the file is closed even after a failed
        // write.
        written = file.close() && written;
    }
    if (!written) {
        // The year's fixtures live only in memory: turning away from the year loses them.
        RAW_STRING text = "FIXTURE_MANAGER::set_year() - Could not write fixtures file <%string#1>.";
        RAW_STRING file_text(name.get_text());
        text.insert_string(1, file_text);
        report_error_string(true, text, 0);
    }
    return written;
}

void FIXTURE_MANAGER::read_year_file()
{
    FILE_STREAM file;
    // A year with no file yet is normal, for instance the first time the swap reaches it. The
    // lists then stay empty and nothing is reported.
    if (!lists || !file.open(FOLDER(FOLDER::temporary_folder), year_file_name(year), FILE_TYPE(year_file_type),
                             FILE_STREAM::read_binary, 0, 0))
        return;
    uint8_t file_groups = 0;
    uint32_t seed = 0;
    if (file.get_version() >= 2 && (!file.read_char(file_groups) || !file.read_unsigned_long(seed)))
        return;
    bool regroup = false;
    uint8_t group = 0;
    // Failing to read a group byte is the normal end of the file. Failing on the flag after it
    // means a record was cut short, which is reported; fixtures filed before that point stay.
    while (file.read_char(group)) {
        uint8_t result_flag = 0;
        if (!file.read_char(result_flag)) {
            report_error(true, "FIXTURE_MANAGER::set_year() - Fixtures file ends inside a record.", 0);
            return;
        }
        // The pointer owns the fixture until list_at takes it through release, so each continue
        // below frees a fixture that is not filed.
        std::unique_ptr<FIXTURE> fixture(result_flag ? new RESULT : new FIXTURE);
        if (!fixture->unpack(file)) {
            // A half-read fixture is never filed, and nothing after it can be trusted.
            report_error(true, "FIXTURE_MANAGER::set_year() - Could not read a fixture from the fixtures file.", 0);
            return;
        }
        // One group number outside the table shows that the file's numbering does not fit. From
        // that record on, every group is worked out from the fixture itself; records read earlier
        // stay where the file put them.
        if (group >= group_count)
            regroup = true;
        if (regroup)
            group = get_fixture_group_of(*fixture);
        // A fixture without a competition cannot be asked whether it is still played.
        if (group >= group_count || !fixture->competition || !fixture->competition->is_active(false))
            continue;
        const int16_t day = fixture->date.get_day_of_year();
        if (day < 0 || day >= day_count)
            continue;
        list_at(day, group).add(fixture.release());
    }
}

FIXTURE_MANAGER *FIXTURE_MANAGER::get_holder(uint16_t wanted_year)
{
    if (year == wanted_year)
        return this;
    // A swap manager has no swap of its own, so it answers just for the year it holds.
    FIXTURE_MANAGER *swap = root_flag ? other : nullptr;
    if (!swap || !swap->lists)
        return nullptr;
    // This can empty the swap's lists and fill them again. A list or fixture pointer taken from
    // the swap must not be kept across a request for a different year.
    swap->set_year(wanted_year);
    return swap;
}

// Null covers a year no manager can hold, a calendar not laid out, a group outside the table such
// as an unassigned one, and a day out of range. Callers test list in their loop condition, so
// these cases look like an empty day.
DAY_LIST *FIXTURE_MANAGER::get_day_list(const QV_SHORT_DATE &date, uint8_t group)
{
    FIXTURE_MANAGER *holder = get_holder(date.get_year());
    const int16_t day = date.get_day_of_year();
    if (!holder || !holder->lists || group >= holder->group_count || day < 0 || day >= day_count)
        return nullptr;
    return &holder->list_at(day, group);
}

// Takes over the fixture whatever happens: when it cannot be filed it is deleted, so after a false
// answer the caller must not touch it.
bool FIXTURE_MANAGER::insert_fixture(FIXTURE *fixture)
{
    for (TEAM_BASE *side : {fixture->home_team, fixture->away_team})
        if (auto *team = dynamic_cast<TEAM *>(side))
            team->note_fixture_year(static_cast<int16_t>(fixture->date.get_year()));
    DAY_LIST *list = get_day_list(fixture->date, get_fixture_group_of(*fixture));
    if (!list || list->add(fixture) < 0) {
        delete fixture;
        return false;
    }
    return true;
}

bool FIXTURE_MANAGER::remove_fixture(const FIXTURE &fixture)
{
    DAY_LIST *list = get_day_list(fixture.date, get_fixture_group_of(fixture));
    for (int32_t i = 0; list && i < list->get_count(); ++i) {
        const FIXTURE *stored = list->get(i);
        // Matched by both teams and the competition rather than by address, so a copy can name the
        // stored fixture. The date picks the day, and a copy with another date finds nothing.
        if (stored->home_team == fixture.home_team && stored->away_team == fixture.away_team &&
            stored->competition == fixture.competition) {
            list->remove(i, true, true);
            // Leaving at once matters when the argument is the stored fixture itself, since it no
            // longer exists after the removal. The answer is true whether or not one was found.
            break;
        }
    }
    return true;
}

bool FIXTURE_MANAGER::store_result(const RESULT &result)
{
    // Copied before anything is removed, because the given result may be the very object filed in
    // the calendar.
    auto *copy = new RESULT(result);
    DAY_LIST *list = get_day_list(result.date, get_fixture_group_of(result));
    for (int32_t i = 0; list && i < list->get_count(); ++i) {
        const FIXTURE *stored = list->get(i);
        // The home team alone identifies the fixture being replaced on that day and in that group.
        // The break is needed because remove_fixture has just changed the list being walked.
        if (stored->home_team == result.home_team) {
            remove_fixture(*stored);
            break;
        }
    }
    // A result is filed on the day it was played, in either calendar: it is not scheduled
    // again with clash tries, since its date is a fact and moving it would lose it.
    insert_fixture(copy);
    return true;
}

bool FIXTURE_MANAGER::cancel_fixture(const FIXTURE &fixture)
{
    // The competition may take its stored fixtures out of the calendar, the given one with
    // them: a copy stands for it from here on.
    const std::unique_ptr<FIXTURE> copy(fixture.clone());
    if (copy->competition)
        copy->competition->on_friendly_clash(copy.get(), nullptr, nullptr);
    return remove_fixture(*copy);
}

// Fills groups with distinct group numbers and returns how many. The caller provides the room; the
// callers here pass fixture_groups::limit entries, as many as the group table can hold.
int32_t FIXTURE_MANAGER::get_fixture_groups(uint8_t *groups, const TEAM_BASE *team, const FIXTURE *fixture,
                                            const ACTUAL_COMP *comp) const
{
    const RULE_GROUP_MANAGER *manager = get_rule_group_manager();
    if (!manager)
        return 0;
    const NATION *venue_nation = nullptr;
    const NATION *home_nation = nullptr;
    const NATION *away_nation = nullptr;
    if (fixture) {
        const CITY *city = fixture->venue ? fixture->venue->get_city() : nullptr;
        venue_nation = city ? city->get_nation() : nullptr;
        home_nation = fixture->home_team ? fixture->home_team->get_nation() : nullptr;
        away_nation = fixture->away_team ? fixture->away_team->get_nation() : nullptr;
    }
    const NATION *team_nation = team ? team->get_nation() : nullptr;
    const auto continent_of = [](const NATION *nation) { return nation ? nation->get_continent() : nullptr; };
    int32_t count = 0;
    for (int32_t i = 0; i < manager->get_group_count(); ++i) {
        const RULE_GROUP *group = manager->get_group(i);
        const uint8_t index = group->get_fixture_group();
        if (index == fixture_groups::none)
            continue;
        const uint8_t kind = group->get_kind();
        const bool club_wide = kind >= rule_group_kinds::worldwide_club && kind <= 8;
        bool accept = false;
        // The competition's own group is taken before any other test. With neither team nor
        // fixture, a competition adds the worldwide club groups to it, while no competition at all
        // opens every group.
        if (comp && comp->get_rule_group() == group) {
            accept = true;
        } else if (!team && !fixture) {
            accept = !comp || (club_wide && !group->get_continent());
        } else if (kind == rule_group_kinds::world_cup || kind == rule_group_kinds::international) {
            // Any fixture searches the international groups, but a team does so only when it is a
            // national side.
            accept = fixture || (team && team->is_national());
        } else if (club_wide) {
            const CONTINENT *continent = group->get_continent();
            if (!continent)
                accept = true;
            else if (fixture)
                accept = continent_of(venue_nation) == continent ||
                         (fixture->home_team && fixture->home_team->is_national()) ||
                         continent_of(home_nation) == continent ||
                         (fixture->away_team && fixture->away_team->is_national()) ||
                         continent_of(away_nation) == continent;
            else
                accept = continent_of(team_nation) == continent;
        } else {
            const NATION *nation = group->get_nation();
            accept = fixture ? nation && (venue_nation == nation || home_nation == nation || away_nation == nation)
                             : nation && team_nation == nation;
        }
        if (!accept)
            continue;
        // Several rule groups may name the same fixture group. Listing it twice would make the
        // collecting methods return each of its matches twice.
        bool known = false;
        for (int32_t j = 0; j < count; ++j)
            known = known || groups[j] == index;
        if (!known)
            groups[count++] = index;
    }
    return count;
}

FIXTURE_LIST *FIXTURE_MANAGER::collect_fixtures(const QV_DATE &from, const QV_DATE &to, bool by_kick_off,
                                                const ACTUAL_COMP *comp, const TEAM_BASE *team, bool unplayed_only,
                                                int32_t stage_index, int32_t group_index)
{
    uint8_t groups[fixture_groups::limit];
    const int32_t count = get_fixture_groups(groups, team, nullptr, comp);
    auto *found = new FIXTURE_LIST;
    // Both end days are walked in full. With by_kick_off the times count as well: from 18:00 on
    // the first day, a 15:00 match that day is left out.
    for (QV_SHORT_DATE day = from; day.get_days_since(to) <= 0; day = day.add_days(1)) {
        for (int32_t g = 0; g < count; ++g) {
            const DAY_LIST *list = get_day_list(day, groups[g]);
            for (int32_t i = 0; list && i < list->get_count(); ++i) {
                const FIXTURE *fixture = list->get(i);
                if ((unplayed_only && fixture->is_result()) || !comp_matches(*fixture, comp) ||
                    (team && !fixture->involves_team(team)) ||
                    (stage_index >= 0 && fixture->stage_index != stage_index) ||
                    (group_index >= 0 && fixture->group_index != group_index))
                    continue;
                if (by_kick_off && (fixture->date.get_value() < from.get_value() || fixture->date.get_value() > to.get_value()))
                    continue;
                // A clone, because a later day in another year may turn the swap and destroy the
                // stored fixture. The caller owns the returned list, and gets null instead of an
                // empty one.
                found->add(fixture->clone());
            }
        }
    }
    if (found->get_count() == 0) {
        delete found;
        return nullptr;
    }
    return found;
}

FIXTURE_LIST *FIXTURE_MANAGER::create_next_fixtures_list(QV_SHORT_DATE &date, int32_t year_span,
                                                         const ACTUAL_COMP *comp, const TEAM_BASE *team,
                                                         bool forwards, bool played, int32_t maximum)
{
    const DATABASE *database = get_database();
    if (database && &date == &database->get_current_date())
        report_error(true,
                     "FIXTURE_MANAGER::create_next_fixtures_list() - Groundhog day alert!!! Passing in pointer of "
                     "db.get_date()",
                     0);
    uint8_t groups[fixture_groups::limit];
    const int32_t count = get_fixture_groups(groups, team, nullptr, comp);
    if (count == 0)
        return nullptr;
    // The cursor is a copy: handed the clock's own date, the clock must not move.
    QV_SHORT_DATE cursor = date;
    auto *found = new FIXTURE_LIST;
    // A span of 1 stays within the starting calendar year. From November 2003, a span of 2 runs
    // forwards to the end of 2004 or backwards to the start of 2002.
    while (std::abs(int32_t(cursor.get_year()) - int32_t(date.get_year())) < year_span) {
        for (int32_t g = 0; g < count; ++g) {
            const DAY_LIST *list = get_day_list(cursor, groups[g]);
            for (int32_t i = 0; list && i < list->get_count(); ++i) {
                const FIXTURE *fixture = list->get(i);
                if (fixture->is_result() != played || !comp_matches(*fixture, comp) ||
                    (team && !fixture->involves_team(team)))
                    continue;
                found->add(fixture->clone());
                // The search ends on the first day with a match, so maximum limits the matches of
                // that one day; -1 means no limit.
                if (maximum != -1 && found->get_count() >= maximum)
                    break;
            }
            if (maximum != -1 && found->get_count() >= maximum)
                break;
        }
        if (found->get_count() > 0) {
            // The caller's date moves to the day found. The search includes its starting day, so a
            // caller who wants the following match must step the date on before asking again.
            if (!database || &date != &database->get_current_date())
                date = cursor;
            return found;
        }
        cursor = forwards ? cursor.add_days(1) : cursor.subtract_days(1);
    }
    delete found;
    return nullptr;
}

FIXTURE_LIST *FIXTURE_MANAGER::get_team_fixtures(const TEAM_BASE *team, uint16_t season_year, QV_DATE &from,
                                                 QV_DATE &to)
{
    const DATABASE *database = get_database();
    // Season 0 means the 364 days from now on. Both dates are handed back to the caller as the
    // range searched.
    if (season_year == 0) {
        from = database ? database->get_current_date() : QV_DATE();
        to = from.add_days(52 * 7);
    } else if (team && team->is_national()) {
        from = QV_DATE();
        from.set_date(1, 0, season_year, 0);
        to = QV_DATE();
        to.set_date(31, 11, season_year, 0);
    } else {
        const CLUB *club = team ? team->get_club() : nullptr;
        const RULE_GROUP *group = club ? club->get_container_rule_group() : nullptr;
        from = QV_DATE();
        to = QV_DATE();
        if (group) {
            const int16_t start = club->get_season_start_day();
            // A season starting after day 300 begins in the year before the one it is named for:
            // start day 310 and season 2003 run from day 310 of 2002 to day 310 of 2003. A start
            // day of 200 keeps 2003 as the first year.
            const uint16_t first_year = start <= 300 ? season_year : static_cast<uint16_t>(season_year - 1);
            from.assign_short_date(QV_SHORT_DATE(start, first_year));
            to.assign_short_date(QV_SHORT_DATE(start, static_cast<uint16_t>(first_year + 1)));
            if (season_year == 2002)
                from.set_date(1, 0, 2002, 0);
        } else {
            // Months count from 0, so without a rule group the season runs from 21 June to 20 June
            // of the next year.
            from.set_date(21, 5, season_year, 0);
            to.set_date(20, 5, static_cast<uint16_t>(season_year + 1), 0);
        }
    }
    auto *found = new FIXTURE_LIST;
    uint8_t groups[fixture_groups::limit];
    const int32_t count = get_fixture_groups(groups, team, nullptr, nullptr);
    for (QV_SHORT_DATE day = from; day.get_days_since(to) <= 0; day = day.add_days(1))
        for (int32_t g = 0; g < count; ++g) {
            const DAY_LIST *list = get_day_list(day, groups[g]);
            for (int32_t i = 0; list && i < list->get_count(); ++i) {
                const FIXTURE *fixture = list->get(i);
                // The end is exclusive, so a match exactly at the start of the next season is not
                // listed in both. Unlike collect_fixtures, this returns an empty list when nothing
                // matches.
                if (fixture->involves_team(team) && fixture->date.get_value() >= from.get_value() &&
                    fixture->date.get_value() < to.get_value())
                    found->add(fixture->clone());
            }
        }
    return found;
}

FIXTURE *FIXTURE_MANAGER::find_fixture(const QV_SHORT_DATE &from, const QV_SHORT_DATE &to, const TEAM_BASE *team,
                                       const TEAM_BASE *opponent, const ACTUAL_COMP *comp, bool unplayed_only)
{
    uint8_t groups[fixture_groups::limit];
    int32_t count = 0;
    if (comp && opponent) {
        // With both the competition and the opponent known, a throwaway fixture works out the
        // single group to search. The const casts only fit its field types; the probe is read and
        // then dropped.
        FIXTURE probe;
        probe.competition = const_cast<ACTUAL_COMP *>(comp);
        probe.home_team = const_cast<TEAM_BASE *>(team);
        probe.away_team = const_cast<TEAM_BASE *>(opponent);
        groups[0] = get_fixture_group_of(probe);
        if (groups[0] == fixture_groups::none)
            return nullptr;
        count = 1;
    } else {
        count = get_fixture_groups(groups, team, nullptr, nullptr);
    }
    for (QV_SHORT_DATE day = from; day.get_days_since(to) <= 0; day = day.add_days(1))
        for (int32_t g = 0; g < count; ++g) {
            DAY_LIST *list = get_day_list(day, groups[g]);
            for (int32_t i = 0; list && i < list->get_count(); ++i) {
                FIXTURE *fixture = list->get(i);
                if ((unplayed_only && fixture->is_result()) || (comp && fixture->competition != comp))
                    continue;
                // Either side may be at home. The first match in date order is returned as the
                // calendar's own object, so the caller must not delete it or hold it across a turn
                // of the year.
                if ((fixture->home_team == team && (!opponent || fixture->away_team == opponent)) ||
                    (fixture->away_team == team && (!opponent || fixture->home_team == opponent)))
                    return fixture;
            }
        }
    return nullptr;
}

FIXTURE *FIXTURE_MANAGER::find_fixture_by_id(const FIXTURE_ID &id)
{
    const QV_SHORT_DATE day = id.get_date();
    // The search covers one day and takes the team on either side, in any competition, played or
    // not.
    return find_fixture(day, day, id.get_team(), nullptr, nullptr, false);
}

void FIXTURE_MANAGER::deliver_news()
{
    // Each item goes to the human managers of both sides; a game without the news process
    // has no one to tell, and the items go all the same.
    if (NEWS *news = get_news()) {
        for (int32_t i = 0; i < pending_news.get_count(); ++i) {
            FIXTURE_REARRANGED_NEWS *item = pending_news.get(i);
            news->send_news_to_team(*item, item->home_team);
            news->send_news_to_team(*item, item->away_team);
        }
    }
    pending_news.clear(true, true);
}

void FIXTURE_MANAGER::tick()
{
    const DATABASE *database = get_database();
    // A calendar not yet laid out holds no year to turn away from.
    if (!database || !lists)
        return;
    const QV_DATE &now = database->get_current_date();
    // The root follows the clock, so the first tick of a new year writes out the old one. Searches
    // in other years go to the swap and leave the root where it is.
    if (now.get_year() != year)
        set_year(now.get_year());
    if (now.get_day_of_year() == block_sweep_day && now.get_slot() == noon_slot) {
        const DATABASE_TABLE *teams = database->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count(); ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            if (!team)
                continue;
            auto &blocks = team->get_fixture_blocks();
            // Walked from the end, because removing a block shifts the later ones down and a
            // forward walk would skip the next.
            for (int32_t b = blocks.get_count() - 1; b >= 0; --b)
                if (blocks.get(b)->end_date.get_days_since(now) < 0)
                    blocks.remove(b, true, true);
        }
    }
    deliver_news();
}

bool FIXTURE_MANAGER::save(const FOLDER &folder)
{
    // Waiting news is sent out first because the manager file has no place for it.
    deliver_news();
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(manager_file_name), FILE_TYPE(manager_file_type), FILE_STREAM::write_binary,
                   manager_file_version, 0))
        return false;
    const bool written = file.write_char(international_group) && file.write_char(worldwide_club_group) &&
                         file.write_short(peek_next_fixture_block_id());
    if (!file.close() || !written)
        return false;
    // The years go to their files in the temporary folder, not to the given one, which receives
    // just the manager file. The swap is written even when the root's year failed, and either
    // failure makes the answer false.
    bool years = write_year_file();
    if (other)
        years = other->write_year_file() && years;
    return years;
}

bool FIXTURE_MANAGER::load(const FOLDER &folder)
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(manager_file_name), FILE_TYPE(manager_file_type), FILE_STREAM::read_binary, 0,
                   0))
        return false;
    uint8_t international = 0;
    uint8_t worldwide = 0;
    int16_t next_block = 0;
    // All three values are read, in the order save wrote them, before any is put to use. A file
    // cut short therefore leaves the current group numbers and the block counter unchanged.
    if (!file.read_char(international) || !file.read_char(worldwide) || !file.read_short(next_block))
        return false;
    international_group = international;
    worldwide_club_group = worldwide;
    set_next_fixture_block_id(next_block);
    const DATABASE *database = get_database();
    // Sizes new, empty lists from the group table as it stands, so the groups must have been added
    // by now. The swap is laid out for the following year, and both years are then filled from
    // their files.
    lay_out(database ? database->get_current_date().get_year() : year);
    read_year_file();
    if (other)
        other->read_year_file();
    restore_block_comp_types();
    return true;
}
