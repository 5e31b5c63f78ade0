/*
 * Runs a competition stage made of several leagues side by side, and holds the settings that shape
 * it. The settings own one league's rules per group plus two optional records, and the presence of
 * such a record switches on extra work at the end of a day. The stage passes most calls on to its
 * groups and adds up or picks from their answers; a match is routed by its group index, by its
 * round, or to all the groups. After the groups have done their end-of-day work, the stage can
 * copy part results into another league and hand out extra places across the groups. Saving and
 * loading must walk the same fields in the same order, since the stream carries no field names.
 */
#include "competitions/group_stage.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_schedule_date.h"
#include "competitions/fixture.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stage_fate_action.h"
#include "competitions/sub_league_stage.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "foundation/error_reporter.h"

#include <algorithm>
#include <vector>

namespace {

// A date no stage has: 1 January 1900, day 0.
bool has_date(const QV_SHORT_DATE &date)
{
    return date.get_day_of_year() != 0;
}

// A negative day count means a lies before b; two equal dates give 0, so neither is earlier than
// the other.
bool is_earlier(const QV_SHORT_DATE &a, const QV_SHORT_DATE &b)
{
    return a.get_days_since(b) < 0;
}

// Keeps in out the earliest (or, for last, the latest) of the dates offered so far.
void keep_first_or_last(QV_SHORT_DATE &out, bool &found, const QV_SHORT_DATE &date, bool last)
{
    // The first date offered is taken without a comparison, because what out holds before that is
    // only a default and not a candidate. After that a date must be strictly better, so on a tie
    // the one already held stays.
    if (!found || (last ? is_earlier(out, date) : is_earlier(date, out)))
        out = date;
    found = true;
}

} // namespace

// Maps a group number, counted from 0, to a name id within the block that its naming kind uses. A
// group outside the block, a negative one or an unknown kind gives -1, so callers must test for
// that before using the id.
int32_t get_group_stage_name_id(uint8_t naming_kind, int32_t group)
{
    switch (naming_kind) {
    case 0:
        // Kind 0 has two separate id blocks: groups 0 to 15 give 76 to 91, and groups 16 to 19 go
        // on at 138 to 141. Group 17, for example, gives 138 + 17 - 16 = 139.
        if (group >= 0 && group <= 15)
            return 76 + group;
        if (group >= 16 && group <= 19)
            return 138 + group - 16;
        return -1;
    case 1:
        return group >= 0 && group <= 9 ? 43 + group : -1;
    case 2:
        return group == 0 ? 68 : group == 1 ? 69 : -1;
    case 3:
        return group >= 0 && group <= 3 ? 102 + group : -1;
    case 4:
        // These two ids are not neighbours, so they can't be formed by adding the group to a base.
        return group == 0 ? 112 : group == 1 ? 115 : -1;
    default:
        return -1;
    }
}

// ---- the small records

bool GROUP_TEAM::pack(DATA_STREAM &stream) const
{
    // The && chain stops at the first failed write, which leaves the earlier fields already in the
    // stream. The order here is the order unpack reads in, so a change to one needs the same
    // change in the other.
    return DATABASE::write_team_reference(team, stream, 0, false) && stream.write_char(pot) &&
           stream.write_char(pair_or_group);
}

bool GROUP_TEAM::unpack(DATA_STREAM &stream)
{
    return read_league_team_reference(team, stream) && stream.read_char(pot) && stream.read_char(pair_or_group);
}

bool GROUP_SUB_LEAGUE::pack(DATA_STREAM &stream) const
{
    return stream.write_char(target_stage) && stream.write_char(position) && stream.write_char(team_count);
}

bool GROUP_SUB_LEAGUE::unpack(DATA_STREAM &stream)
{
    return stream.read_char(target_stage) && stream.read_char(position) && stream.read_char(team_count);
}

bool EXTRA_FATE_PLACES::pack(DATA_STREAM &stream) const
{
    return stream.write_char(places) && stream.write_char(zone) && stream.write_char(fate_kind) &&
           stream.write_char(group_size) && stream.write_char(rows_per_group);
}

bool EXTRA_FATE_PLACES::unpack(DATA_STREAM &stream)
{
    return stream.read_char(places) && stream.read_char(zone) && stream.read_char(fate_kind) &&
           stream.read_char(group_size) && stream.read_char(rows_per_group);
}

// ---- the settings

GROUP_SETTINGS::~GROUP_SETTINGS()
{
    // The settings own these objects one by one, and a slot may be null, which delete accepts.
    for (int32_t i = 0; i < group_settings.get_count(); ++i)
        delete group_settings.get(i);
    group_settings.clear(false, true);
    delete sub_league;
    delete extra_places;
}

// Scans the groups' settings for the earliest start and skips empty slots. With no settings at
// all, out keeps the default date set on entry.
void GROUP_SETTINGS::get_start_date(QV_SHORT_DATE &out) const
{
    out = QV_SHORT_DATE();
    bool found = false;
    for (int32_t i = 0; i < group_settings.get_count(); ++i) {
        const LEAGUE_SETTINGS *group = group_settings.get(i);
        if (!group)
            continue;
        QV_SHORT_DATE date;
        group->get_start_date(date);
        keep_first_or_last(out, found, date, false);
    }
}

// Works like get_start_date, but asks keep_first_or_last for the latest date.
void GROUP_SETTINGS::get_end_date(QV_SHORT_DATE &out) const
{
    out = QV_SHORT_DATE();
    bool found = false;
    for (int32_t i = 0; i < group_settings.get_count(); ++i) {
        const LEAGUE_SETTINGS *group = group_settings.get(i);
        if (!group)
            continue;
        QV_SHORT_DATE date;
        group->get_end_date(date);
        keep_first_or_last(out, found, date, true);
    }
}

// Adds up the places of the groups that have settings. The total is cut to one byte on return, so
// it has to stay at 255 or below to come back whole.
uint8_t GROUP_SETTINGS::get_promotion_places() const
{
    int32_t sum = 0;
    for (int32_t i = 0; i < group_settings.get_count(); ++i)
        if (const LEAGUE_SETTINGS *group = group_settings.get(i))
            sum += group->get_promotion_places();
    return static_cast<uint8_t>(sum);
}

uint8_t GROUP_SETTINGS::get_relegation_places() const
{
    int32_t sum = 0;
    for (int32_t i = 0; i < group_settings.get_count(); ++i)
        if (const LEAGUE_SETTINGS *group = group_settings.get(i))
            sum += group->get_relegation_places();
    return static_cast<uint8_t>(sum);
}

// Turns the groups' match dates into calendar entries for the stage. A first pass decides between
// one entry for the whole stage and one entry per match day; the groups then list into a local
// list, and the results are merged into the caller's.
void GROUP_SETTINGS::list_schedule_entries(COMP_SCHEDULE_DATE_LIST &list, ACTUAL_COMP *comp,
                                           STAGE_NAME *parent_name, bool flag)
{
    bool whole_stage = false;
    int32_t first_count = -1;
    for (int32_t i = 0; i < group_settings.get_count(); ++i) {
        const LEAGUE_SETTINGS *group = group_settings.get(i);
        const int32_t dates = group ? group->get_match_dates().get_count() : 0;
        // One entry per match day only works when the groups' dates pair up. Two groups with 6
        // dates each pair up; 6 and 4 don't, and neither does a group with 11. An empty slot
        // counts as 0 dates, so beside a group with dates it also forces the single entry.
        if (dates > 10 || (first_count >= 0 && dates != first_count))
            whole_stage = true;
        if (first_count < 0)
            first_count = dates;
    }
    COMP_SCHEDULE_DATE_LIST entries;
    for (int32_t i = 0; i < group_settings.get_count(); ++i)
        if (LEAGUE_SETTINGS *group = group_settings.get(i))
            group->list_schedule_entries(entries, comp, get_stage_name(), whole_stage);
    // Without this exit the merge below would take entry 0 from an empty list.
    if (entries.get_count() == 0)
        return;
    if (whole_stage) {
        COMP_SCHEDULE_DATE *merged = entries.get(0);
        // The first entry is about to pass to the caller's list, so its slot here is emptied to
        // keep two lists from holding the same object. The merge loop starts at 1 and so never
        // meets the null.
        entries.set(nullptr, 0, false);
        for (int32_t i = 1; i < entries.get_count(); ++i)
            merged->merge(*entries.get(i));
        // A negative result means the list did not take the entry, so it is still ours to delete.
        if (list.add(merged) < 0)
            delete merged;
        return;
    }
    std::vector<COMP_SCHEDULE_DATE *> order;
    for (int32_t i = 0; i < entries.get_count(); ++i)
        order.push_back(entries.get(i));
    // Brings entries of the same match day together, whichever group they came from. Being stable,
    // the sort leaves entries with equal date_index in group order, so the lowest group's entry
    // starts the run.
    std::stable_sort(order.begin(), order.end(), [](const COMP_SCHEDULE_DATE *a, const COMP_SCHEDULE_DATE *b) {
        return a->date_index < b->date_index;
    });
    COMP_SCHEDULE_DATE *run = nullptr;
    // With three groups of two dates the order is 0, 0, 0, 1, 1, 1: the first 0 starts a run, the
    // next two merge into it, and the first 1 starts the second run, which gives two entries in
    // all.
    for (COMP_SCHEDULE_DATE *entry : order) {
        if (run && entry->date_index == run->date_index) {
            run->merge(*entry);
            continue;
        }
        // A copy is made because the original stays in the local list.
        run = new COMP_SCHEDULE_DATE(*entry);
        run->kind = schedule_kinds::group_stage;
        run->stage_names[0] = get_stage_name();
        run->stage_names[1] = nullptr;
        run->stage_names[2] = nullptr;
        if (list.add(run) < 0) {
            delete run;
            // Clearing run keeps the next entry from merging into the deleted object; it starts a
            // new run instead.
            run = nullptr;
        }
    }
}

// Two counts are written here: group_count is the number of groups, while the last byte is the
// number of settings slots that follow. They may differ, since groups of a split draw share the
// first slot.
bool GROUP_SETTINGS::save(DATA_STREAM &stream) const
{
    if (!stream.write_char(group_count) || !stream.write_char(naming_kind) || !stream.write_char(draw_kind) ||
        !stream.write_char(keep_results) || !stream.write_char(static_cast<uint8_t>(group_settings.get_count())))
        return false;
    for (int32_t i = 0; i < group_settings.get_count(); ++i) {
        const LEAGUE_SETTINGS *group = group_settings.get(i);
        // An empty slot is written as fresh settings, so the count stays true.
        const LEAGUE_SETTINGS empty;
        if (!(group ? group : &empty)->save(stream))
            return false;
    }
    // A presence byte goes before each optional record, so load knows whether to read one.
    if (!stream.write_char(sub_league ? 1 : 0) || (sub_league && !sub_league->pack(stream)))
        return false;
    if (!stream.write_char(extra_places ? 1 : 0) || (extra_places && !extra_places->pack(stream)))
        return false;
    return STAGE_SETTINGS::save(stream);
}

bool GROUP_SETTINGS::load(DATA_STREAM &stream)
{
    uint8_t count = 0;
    if (!stream.read_char(group_count) || !stream.read_char(naming_kind) || !stream.read_char(draw_kind) ||
        !stream.read_char(keep_results) || !stream.read_char(count))
        return false;
    // The old settings go only once the header has been read, so a failure in the header leaves
    // them in place, though the plain fields may already be overwritten.
    for (int32_t i = 0; i < group_settings.get_count(); ++i)
        delete group_settings.get(i);
    group_settings.clear(false, true);
    // A signed-byte list holds no more than 127 groups' settings.
    if (count > 127)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto *group = new LEAGUE_SETTINGS;
        // The object joins the list before it is read, so if its load fails the destructor still
        // frees it. The optional records below are stored in their members before reading for the
        // same reason.
        group_settings.add(group);
        if (!group->load(stream))
            return false;
    }
    delete sub_league;
    sub_league = nullptr;
    delete extra_places;
    extra_places = nullptr;
    uint8_t present = 0;
    if (!stream.read_char(present))
        return false;
    if (present) {
        sub_league = new GROUP_SUB_LEAGUE;
        if (!sub_league->unpack(stream))
            return false;
    }
    if (!stream.read_char(present))
        return false;
    if (present) {
        extra_places = new EXTRA_FATE_PLACES;
        if (!extra_places->unpack(stream))
            return false;
    }
    return STAGE_SETTINGS::load(stream);
}

// Takes ownership of value in every case, even a refused one, so the caller must not delete it
// afterwards. Valid groups are 0 to 126, which keeps the count within a signed byte.
void GROUP_SETTINGS::set_group_settings(int32_t group, LEAGUE_SETTINGS *value)
{
    if (group < 0 || group >= 127) {
        report_array_out_of_bounds();
        delete value;
        return;
    }
    // Fills the gap with empty slots: setting group 3 in an empty list first adds four nulls, then
    // replaces the last. Code that walks the list must therefore expect nulls.
    while (group_settings.get_count() <= group)
        group_settings.add(nullptr);
    // Setting the pointer a slot already holds must not delete it, or the slot would be left
    // pointing at freed memory.
    if (group_settings.get(group) != value)
        delete group_settings.get(group);
    group_settings.set(value, group, false);
}

LEAGUE_SETTINGS *GROUP_SETTINGS::get_group_settings(int32_t group) const
{
    if (group < 0 || group >= group_settings.get_count()) {
        report_array_out_of_bounds();
        return nullptr;
    }
    return group_settings.get(group);
}

// Creates the record on first use and overwrites it later. Once it exists, end_of_day_step carries
// the sub-league every time it runs.
void GROUP_SETTINGS::set_sub_league(uint8_t target_stage, uint8_t position, uint8_t team_count)
{
    if (!sub_league)
        sub_league = new GROUP_SUB_LEAGUE;
    sub_league->target_stage = target_stage;
    sub_league->position = position;
    sub_league->team_count = team_count;
}

// As the ranking reads them, a group_size of 0 accepts groups of any size, a rows_per_group of 255
// sets no limit, and a fate_kind of 0 promotes while any other value gives an upper playoff place.
void GROUP_SETTINGS::set_extra_fate_places(uint8_t places, uint8_t zone, uint8_t fate_kind, uint8_t group_size,
                                           uint8_t rows_per_group)
{
    if (!extra_places)
        extra_places = new EXTRA_FATE_PLACES;
    extra_places->places = places;
    extra_places->zone = zone;
    extra_places->fate_kind = fate_kind;
    extra_places->group_size = group_size;
    extra_places->rows_per_group = rows_per_group;
}

// ---- the stage

GROUP_STAGE::GROUP_STAGE() : STAGE(0, nullptr) {}

// Makes one entry per team, in the given order; set_team_pot and set_team_pair use that order as
// their index. pots may be null, but otherwise needs a value for each team. No groups are created
// here.
GROUP_STAGE::GROUP_STAGE(int8_t index, const ARRAY<TEAM *, int16_t> &teams, const uint8_t *pots)
    : STAGE(index, nullptr)
{
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        auto *entry = new GROUP_TEAM;
        entry->team = teams.get(i);
        if (pots)
            entry->pot = pots[i];
        entries.add(entry);
    }
    team_count = entries.get_count();
}

GROUP_STAGE::~GROUP_STAGE()
{
    clear_team_entries();
    delete settings;
    groups.clear(true, true);
}

// Frees the entries but not the teams they point to. team_count keeps its old value, and load
// reads a new one straight after.
void GROUP_STAGE::clear_team_entries()
{
    for (int32_t i = 0; i < entries.get_count(); ++i)
        delete entries.get(i);
    entries.clear(false, true);
}

// Takes ownership and frees the former settings, unless the same pointer is passed again.
void GROUP_STAGE::set_group_settings(GROUP_SETTINGS *value)
{
    if (value != settings)
        delete settings;
    settings = value;
}

const GROUP_TEAM *GROUP_STAGE::get_team_entry(int32_t index) const
{
    if (index < 0 || index >= entries.get_count()) {
        report_array_out_of_bounds();
        return nullptr;
    }
    return entries.get(index);
}

int32_t GROUP_STAGE::get_group_count() const
{
    return groups.get_count();
}

LEAGUE_STAGE *GROUP_STAGE::get_group(int32_t index) const
{
    if (index < 0 || index >= groups.get_count()) {
        report_array_out_of_bounds();
        return nullptr;
    }
    return groups.get(index);
}

// Treats the groups as played one after the other, each covering as many rounds as its
// matches_per_team. With 6 and 4 matches, rounds 0 to 5 belong to group 0, rounds 6 to 9 to group
// 1, and round 10 gives -1. A group without settings covers no rounds and is never returned.
int32_t GROUP_STAGE::find_round_group(uint8_t round) const
{
    int32_t first_round = 0;
    for (int32_t g = 0; g < groups.get_count(); ++g) {
        const LEAGUE_SETTINGS *group = groups.get(g)->get_league_settings();
        const int32_t matches = group ? group->matches_per_team : 0;
        if (round >= first_round && round < first_round + matches)
            return g;
        first_round += matches;
    }
    return -1;
}

// Sends a fixture to its table in one of three ways: by its own group index if it has one, by
// round when the draw puts every team in every group, or else to all the groups in turn. A fixture
// that finds no group leaves early and is not added to the kept results.
void GROUP_STAGE::process_match(FIXTURE &fixture, uint8_t &first, uint8_t &second)
{
    set_table_changed(1);
    // 255 marks a fixture that carries no group index.
    if (fixture.group_index != 255) {
        LEAGUE_STAGE *group = get_group(fixture.group_index);
        if (!group)
            return;
        group->process_match(fixture, first, second);
    } else if (settings && settings->draw_kind == draw_kinds::every_group) {
        const int32_t g = find_round_group(fixture.round_number);
        if (g < 0) {
            // A round beyond every group's has no table to go to.
            report_array_out_of_bounds();
            return;
        }
        groups.get(g)->process_match(fixture, first, second);
    } else {
        for (int32_t g = 0; g < groups.get_count(); ++g)
            groups.get(g)->process_match(fixture, first, second);
    }
    // carry_sub_league reads the competition's results to build its small tables, so a stage that
    // uses it depends on matches being kept here.
    if (settings && settings->keep_results && get_comp())
        get_comp()->add_result(fixture);
}

// Gives 0 while any group reports 0, and 2 once none does. The finish is remembered, so later
// calls no longer ask the groups. A stage without groups counts as finished at the first call.
uint8_t GROUP_STAGE::get_state(bool flag)
{
    if (is_finished())
        return 2;
    for (int32_t g = 0; g < groups.get_count(); ++g)
        if (groups.get(g)->get_state(flag) == 0)
            return 0;
    set_finished(1);
    return 2;
}

STAGE_NAME *GROUP_STAGE::get_stage_name() const
{
    return settings ? settings->get_stage_name() : nullptr;
}

int16_t GROUP_STAGE::get_teams(ARRAY<TEAM *, int16_t> &list)
{
    int32_t sum = 0;
    for (int32_t g = 0; g < groups.get_count(); ++g)
        sum += groups.get(g)->get_teams(list);
    return static_cast<int16_t>(sum);
}

STAGE_SETTINGS *GROUP_STAGE::get_settings() const
{
    return settings;
}

// The first group answers for the whole stage; without groups the answer is false.
bool GROUP_STAGE::is_secondary_table() const
{
    return groups.get_count() > 0 && groups.get(0)->is_secondary_table();
}

void GROUP_STAGE::get_start_date(QV_SHORT_DATE &out) const
{
    out = QV_SHORT_DATE();
    bool found = false;
    for (int32_t g = 0; g < groups.get_count(); ++g) {
        QV_SHORT_DATE date;
        groups.get(g)->get_start_date(date);
        // A group without a date yet would otherwise win as the earliest.
        if (!has_date(date))
            continue;
        keep_first_or_last(out, found, date, false);
    }
}

void GROUP_STAGE::get_end_date(QV_SHORT_DATE &out) const
{
    out = QV_SHORT_DATE();
    bool found = false;
    for (int32_t g = 0; g < groups.get_count(); ++g) {
        QV_SHORT_DATE date;
        groups.get(g)->get_end_date(date);
        if (!has_date(date))
            continue;
        keep_first_or_last(out, found, date, true);
    }
}

void GROUP_STAGE::start()
{
    for (int32_t g = 0; g < groups.get_count(); ++g)
        groups.get(g)->start();
}

void GROUP_STAGE::daily_step()
{
    for (int32_t g = 0; g < groups.get_count(); ++g)
        groups.get(g)->daily_step();
}

void GROUP_STAGE::end_of_day_step()
{
    // The groups go first, because both steps below read their table rows.
    for (int32_t g = 0; g < groups.get_count(); ++g)
        groups.get(g)->end_of_day_step();
    if (settings && settings->get_sub_league())
        carry_sub_league();
    // The sub-league is carried while the groups are still playing, but extra places wait until
    // the stage is finished. Asking for the state here may also be what marks it finished.
    if (settings && settings->get_extra_places() && get_state(false) == 2)
        rank_extra_fate_places();
}

// Only clearing the flag reaches the groups. Setting it marks the stage alone, so a match in one
// group doesn't mark the others as changed.
void GROUP_STAGE::set_table_changed(uint8_t flag)
{
    STAGE::set_table_changed(flag);
    if (!flag)
        for (int32_t g = 0; g < groups.get_count(); ++g)
            groups.get(g)->set_table_changed(0);
}

// Gives the size of a group from the settings alone, so it works before the groups exist.
int32_t GROUP_STAGE::group_team_count(int32_t group) const
{
    // A group without settings has no room; set-up reports it once.
    if (!settings || group < 0 || group >= settings->group_count)
        return 0;
    // The split draw's groups all play under the first group's settings.
    if (settings->draw_kind == draw_kinds::split_groups)
        group = 0;
    // Tested here because get_group_settings would report an out-of-bounds error for a missing
    // slot, which is an expected case at this point.
    if (group >= settings->get_group_settings_count())
        return 0;
    const LEAGUE_SETTINGS *group_settings = settings->get_group_settings(group);
    return group_settings ? group_settings->team_count : 0;
}

// ---- across the groups

void GROUP_STAGE::rank_extra_fate_places()
{
    const EXTRA_FATE_PLACES *extra = settings ? settings->get_extra_places() : nullptr;
    if (!extra)
        return;
    // Each group's candidates in table order.
    std::vector<std::vector<LEAGUE_TEAM *>> candidates(static_cast<size_t>(groups.get_count()));
    for (int32_t g = 0; g < groups.get_count(); ++g) {
        LEAGUE_STAGE *group = groups.get(g);
        const LEAGUE_SETTINGS *rules = group->get_league_settings();
        const int32_t n = group->get_team_count();
        // A skipped group keeps an empty list, so the list numbers still match the group numbers.
        if (!rules || (extra->group_size != 0 && n != extra->group_size))
            continue;
        const int32_t p = rules->promotion_places;
        const int32_t u = rules->upper_playoff_places;
        // This range is empty, so an unknown zone yields no candidates.
        int32_t first = 0;
        int32_t last = -1;
        // The middle zone lies between the upper and lower places. With 4 teams, 2 promoted and no
        // other places, it runs from position 2 to 3; a rows_per_group of 1 cuts it to position 2,
        // the third-placed team.
        if (extra->zone == extra_place_zones::middle) {
            first = p + u;
            last = n - rules->relegation_places - rules->lower_playoff_places - 1;
        } else if (extra->zone == extra_place_zones::promotion) {
            last = p - 1;
        } else if (extra->zone == extra_place_zones::upper_playoff) {
            first = p;
            last = p + u - 1;
        }
        if (extra->rows_per_group != 255)
            last = std::min(last, first + extra->rows_per_group - 1);
        for (int32_t position = first; position <= last && position < n; ++position)
            if (LEAGUE_TEAM *row = group->get_row(position))
                candidates[g].push_back(row);
    }
    // Rows of different groups compare by their records, rows of one group by their
    // places: merging the groups' lists keeps both, where a sort given both orders at
    // once could meet a cycle (head-to-head can place a row above one with more goals).
    const auto ranks_above = [](const LEAGUE_TEAM *a, size_t a_place, const LEAGUE_TEAM *b, size_t b_place) {
        if (a->overall.points != b->overall.points)
            return a->overall.points > b->overall.points;
        const int32_t a_difference = a->overall.goals_for - a->overall.goals_against;
        const int32_t b_difference = b->overall.goals_for - b->overall.goals_against;
        if (a_difference != b_difference)
            return a_difference > b_difference;
        if (a->overall.goals_for != b->overall.goals_for)
            return a->overall.goals_for > b->overall.goals_for;
        return a_place < b_place;
    };
    // The position of the next unused row in each group's list. If one group holds rows with 6 and
    // 3 points and another 4 and 4, three places go to the 6 and then to both 4s.
    std::vector<size_t> heads(candidates.size(), 0);
    for (int32_t given = 0; given < extra->places; ++given) {
        int32_t best = -1;
        for (size_t g = 0; g < candidates.size(); ++g) {
            if (heads[g] >= candidates[g].size())
                continue;
            // Only a row that ranks strictly above replaces the best, so a full tie goes to the
            // lower group number.
            if (best < 0 || ranks_above(candidates[g][heads[g]], candidates[g][heads[g]]->index,
                                        candidates[best][heads[best]], candidates[best][heads[best]]->index))
                best = static_cast<int32_t>(g);
        }
        // Fewer candidates than places: the remaining places are not given.
        if (best < 0)
            return;
        LEAGUE_TEAM *row = candidates[best][heads[best]++];
        LEAGUE_STAGE *group = groups.get(best);
        LEAGUE_SETTINGS *rules = group->get_league_settings();
        // The group's count of places grows together with the row's new fate. The candidates were
        // collected before this loop, so the moved zone borders don't change who is considered in
        // this call.
        if (extra->fate_kind == 0) {
            ++rules->promotion_places;
            row->fate = row_fates::qualified;
        } else {
            ++rules->upper_playoff_places;
            row->fate = row_fates::upper_playoff;
        }
        row->flags |= row_flags::extra_place;
        group->apply_decided_fate(*row, -1, true, false);
        if (!group->is_secondary_table())
            group->update_comp_stats(*row);
    }
}

// Builds a small table from each group's top teams and the kept results, then copies the record of
// the team at one position into its row in another league stage. Settings and the sub-league
// record must both be present; end_of_day_step checks that, and it isn't tested again here.
void GROUP_STAGE::carry_sub_league()
{
    const GROUP_SUB_LEAGUE *sub = settings->get_sub_league();
    ACTUAL_COMP *comp = get_comp();
    // The stage number is checked before get_stage is called with it.
    if (!comp || sub->target_stage >= comp->get_stage_list_count() || groups.get_count() == 0)
        return;
    auto *target = dynamic_cast<LEAGUE_STAGE *>(comp->get_stage(sub->target_stage));
    if (!target || !target->is_league())
        return;
    // The table rules of the first group rank every group's top teams.
    const LEAGUE_SETTINGS *first_rules = groups.get(0)->get_league_settings();
    if (!first_rules)
        return;
    // A separate copy is used so the sub-league can have its own team count without touching the
    // first group's rules.
    LEAGUE_SETTINGS rules;
    rules.team_count = static_cast<int8_t>(sub->team_count);
    rules.meetings = first_rules->meetings;
    rules.win_points = first_rules->win_points;
    rules.draw_points = first_rules->draw_points;
    rules.loss_points = first_rules->loss_points;
    rules.match_rules = first_rules->match_rules;
    for (int32_t i = 0; i < first_rules->get_tie_rules().get_count(); ++i)
        rules.add_tie_rule(first_rules->get_tie_rules().get(i));
    ARRAY<FIXTURE *, int16_t> results;
    const ARRAY<RESULT *, int16_t> &kept = comp->get_results();
    for (int32_t i = 0; i < kept.get_count(); ++i)
        results.add(kept.get(i));

    // Looks only at the top rows used for the small tables: one of them with fewer matches than
    // matches_per_team keeps this false, while teams lower down are not looked at.
    bool finished = true;
    for (int32_t g = 0; g < groups.get_count(); ++g) {
        LEAGUE_STAGE *group = groups.get(g);
        const LEAGUE_SETTINGS *group_rules = group->get_league_settings();
        ARRAY<TEAM *, int16_t> top;
        for (int32_t i = 0; i < sub->team_count && i < group->get_team_count(); ++i) {
            const LEAGUE_TEAM *row = group->get_row(i);
            top.add(row->team);
            if (group_rules && row->overall.played < group_rules->matches_per_team)
                finished = false;
        }
        // Positions count from 0, so a position of 2 needs a group of at least three teams.
        if (sub->position >= group->get_team_count())
            continue;
        const TEAM *team = group->get_row(sub->position)->team;
        SUB_LEAGUE_STAGE table(top, &rules, results);
        const LEAGUE_TEAM *from = table.find_table_row(team);
        LEAGUE_TEAM *into = target->find_table_row(team);
        // A team the target league has no row for is passed over.
        if (!from || !into)
            continue;
        // All three records are replaced and not added to, so repeating this each day doesn't
        // count a match twice.
        into->overall = from->overall;
        into->home = from->home;
        into->away = from->away;
    }
    // While matches are still to come, the target table is only put in order; it is marked as
    // changed once the counted teams have played them all.
    if (finished)
        target->set_table_changed(1);
    else
        target->sort_table(table_kinds::overall, false);
}

// Pools the rows between two positions, both included, from all the groups, sorts them and appends
// up to count teams to list. Positions start at 0, so 2 and 2 pool the third-placed teams. A
// highest of 255 means down to the bottom of each table.
void GROUP_STAGE::get_best_placed_teams(uint8_t lowest, uint8_t highest, int32_t count,
                                        ARRAY<TEAM *, int16_t> &list) const
{
    ARRAY<LEAGUE_TEAM *, int16_t> candidates;
    for (int32_t g = 0; g < groups.get_count(); ++g) {
        const LEAGUE_STAGE *group = groups.get(g);
        for (int32_t position = lowest; position < group->get_team_count(); ++position) {
            if (highest != 255 && position > highest)
                break;
            candidates.add(group->get_row(position));
        }
    }
    ARRAY<uint8_t, int8_t> columns;
    columns.add(table_columns::goal_difference);
    columns.add(table_columns::goals_for);
    LEAGUE_STAGE::sort_team_list(candidates, columns, -1, -1);
    for (int32_t i = 0; i < count && i < candidates.get_count(); ++i)
        list.add(candidates.get(i)->team);
}

// Returns how many teams were really added, which may be fewer than n. The list may already hold
// teams, so the count is taken as a difference.
int16_t GROUP_STAGE::collect_teams_by_position(uint8_t first, uint8_t last, int32_t n,
                                               ARRAY<TEAM *, int16_t> &list) const
{
    if (last < first || n <= 0)
        return 0;
    const int32_t before = list.get_count();
    get_best_placed_teams(first, last, n, list);
    return static_cast<int16_t>(list.get_count() - before);
}

int16_t GROUP_STAGE::get_teams_for_next_stage(const NEXT_STAGE_INFO &selector, ARRAY<TEAM *, int16_t> &list,
                                              uint8_t n)
{
    int32_t sum = 0;
    // Each group gets the same n; it isn't shared out between them.
    for (int32_t g = 0; g < groups.get_count(); ++g)
        sum += groups.get(g)->get_teams_for_next_stage(selector, list, n);
    return static_cast<int16_t>(sum);
}

// Answers from the first group's table alone; find_team_group is the search across the groups.
LEAGUE_TEAM *GROUP_STAGE::find_team_row(const TEAM_BASE *team) const
{
    return groups.get_count() > 0 ? groups.get(0)->find_table_row(team) : nullptr;
}

LEAGUE_STAGE *GROUP_STAGE::find_team_group(const TEAM_BASE *team) const
{
    for (int32_t g = 0; g < groups.get_count(); ++g)
        if (groups.get(g)->find_table_row(team))
            return groups.get(g);
    return nullptr;
}

// Stops at the first group that accepts the team, so the fate is set in one group at most.
bool GROUP_STAGE::set_team_fate(const TEAM_BASE *team, uint8_t fate)
{
    for (int32_t g = 0; g < groups.get_count(); ++g)
        if (groups.get(g)->set_team_fate(team, fate))
            return true;
    return false;
}

void GROUP_STAGE::set_row_flags(const TEAM_BASE *team, uint16_t bits, bool on)
{
    if (LEAGUE_STAGE *group = find_team_group(team))
        group->set_row_flags(team, bits, on);
}

int16_t GROUP_STAGE::list_moves(ARRAY<TEAM_DIVISION_CHANGE *, int16_t> &list)
{
    int32_t sum = 0;
    for (int32_t g = 0; g < groups.get_count(); ++g)
        sum += groups.get(g)->list_moves(list);
    return static_cast<int16_t>(sum);
}

void GROUP_STAGE::apply_contract_clause_events()
{
    for (int32_t g = 0; g < groups.get_count(); ++g)
        groups.get(g)->apply_contract_clause_events();
}

int32_t GROUP_STAGE::count_running_groups()
{
    int32_t running = 0;
    for (int32_t g = 0; g < groups.get_count(); ++g)
        if (groups.get(g)->get_state(false) == 0)
            ++running;
    return running;
}

// Only the draw that sorts matches by round can tell which group a win belongs to, so other draws
// ignore the call, as does a round beyond the last group's.
void GROUP_STAGE::credit_win(const TEAM_BASE *team, uint8_t round)
{
    if (!settings || settings->draw_kind != draw_kinds::every_group)
        return;
    const int32_t g = find_round_group(round);
    if (g >= 0)
        groups.get(g)->credit_win(team);
}

void GROUP_STAGE::set_team_pot(int32_t entry, uint8_t pot)
{
    if (entry < 0 || entry >= entries.get_count()) {
        report_array_out_of_bounds();
        return;
    }
    entries.get(entry)->pot = pot;
}

void GROUP_STAGE::set_team_pair(int32_t entry, uint8_t pair)
{
    if (entry < 0 || entry >= entries.get_count()) {
        report_array_out_of_bounds();
        return;
    }
    entries.get(entry)->pair_or_group = pair;
}

// ---- the stream

bool GROUP_STAGE::save(DATA_STREAM &stream) const
{
    if (!stream.write_char(settings ? 1 : 0) || (settings && !settings->save(stream)))
        return false;
    if (!stream.write_short(team_count))
        return false;
    // The entry list and the count agree; a missing entry is written empty.
    for (int32_t i = 0; i < team_count; ++i) {
        const GROUP_TEAM empty;
        const GROUP_TEAM *entry = i < entries.get_count() ? entries.get(i) : &empty;
        if (!entry->pack(stream))
            return false;
    }
    // The groups are written without a count. load creates as many as settings->group_count says,
    // so the two numbers must agree or the rest of the stream is read from the wrong place.
    for (int32_t g = 0; g < groups.get_count(); ++g)
        if (!groups.get(g)->save(stream))
            return false;
    return STAGE::save(stream);
}

bool GROUP_STAGE::load(DATA_STREAM &stream)
{
    uint8_t has_settings = 0;
    if (!stream.read_char(has_settings))
        return false;
    // Everything the stage owns is dropped before reading, so a failed load doesn't bring the old
    // content back; what has been read by then stays owned and is freed by the destructor.
    delete settings;
    settings = nullptr;
    clear_team_entries();
    groups.clear(true, true);
    if (has_settings) {
        settings = new GROUP_SETTINGS;
        if (!settings->load(stream))
            return false;
    }
    if (!stream.read_short(team_count) || team_count < 0)
        return false;
    for (int32_t i = 0; i < team_count; ++i) {
        auto *entry = new GROUP_TEAM;
        entries.add(entry);
        if (!entry->unpack(stream))
            return false;
    }
    // Without settings there is no group count, so no groups are read.
    const int32_t group_count = settings ? settings->group_count : 0;
    const ARRAY<TEAM *, int16_t> no_teams;
    for (int32_t g = 0; g < group_count; ++g) {
        // The group starts without teams and with this stage as its parent; its own load fills it.
        auto *group = new LEAGUE_STAGE(static_cast<int8_t>(g), no_teams, this);
        groups.add(group);
        if (!group->load(stream))
            return false;
    }
    return STAGE::load(stream);
}
