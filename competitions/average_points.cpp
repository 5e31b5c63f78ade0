/*
 * Keeps a table of points per match over several seasons and, once a range of stages is over,
 * turns its order into league fates. An entry holds one AP_YEAR per season, the current one first:
 * process_result() adds to that year, start_new_season() moves the years back by one, and
 * set_team_history() fills them from given figures. apply_fates() waits for the whole range, sorts
 * the table and lets the stored actions pick teams by place. The fates_applied flag keeps this to
 * one pass a season; it is not saved, so after load() restore_applied_mark() has to set it from
 * the stages.
 */
#include "competitions/average_points.h"

#include "competitions/actual_comp.h"
#include "competitions/fixture.h"
#include "competitions/stage.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "foundation/error_reporter.h"

#include <algorithm>
#include <climits>

bool AP_YEAR::pack(DATA_STREAM &stream) const
{
    return stream.write_short(points) && stream.write_char(static_cast<uint8_t>(matches));
}

bool AP_YEAR::unpack(DATA_STREAM &stream)
{
    return stream.read_short(points) && stream.read_char(matches);
}

void AP_TEAM::recompute_average()
{
    int32_t points = 0;
    int32_t matches = 0;
    for (const AP_YEAR &year : years) {
        points += year.points;
        matches += year.matches;
    }
    // Points and matches are summed before dividing, so each match weighs the same: 60 points from
    // 30 matches and 10 from 10 give 70 / 40 = 1.75, not the 1.5 halfway between 2.0 and 1.0.
    // Without matches the result is 0, since 0 / 0 would be a NaN that the sort cannot order.
    average = matches != 0 ? static_cast<float>(points) / static_cast<float>(matches) : 0.0f;
}

// The average is stored although the years could give it, because start_new_season() leaves it at
// the old value until the next result; recomputing it on load could change the order. The number
// of years is not written here: it is the season count that AVERAGE_POINTS saves ahead of its
// entries.
bool AP_TEAM::save(DATA_STREAM &stream) const
{
    if (!DATABASE::write_team_reference(team, stream, 0, false) || !stream.write_float(average) ||
        !stream.write_unsigned_short(seasons_counted))
        return false;
    for (const AP_YEAR &year : years)
        if (!year.pack(stream))
            return false;
    return true;
}

bool AP_TEAM::load(DATA_STREAM &stream, DATABASE &database)
{
    TEAM_BASE *read = nullptr;
    if (!database.read_team_reference(read, stream) || !stream.read_float(average) ||
        !stream.read_short(seasons_counted))
        return false;
    team = dynamic_cast<TEAM *>(read);
    for (AP_YEAR &year : years)
        if (!year.unpack(stream))
            return false;
    return true;
}

AVERAGE_POINTS::AVERAGE_POINTS(uint8_t seasons, uint8_t first_stage, uint8_t last_stage)
    : seasons(seasons), first_stage(first_stage), last_stage(last_stage)
{
}

AVERAGE_POINTS::~AVERAGE_POINTS()
{
    fate_actions.clear(true, true);
    teams.clear(true, true);
}

AP_TEAM *AVERAGE_POINTS::find_team(const TEAM *team) const
{
    for (int32_t i = 0; team && i < teams.get_count(); ++i)
        if (teams.get(i)->team == team)
            return teams.get(i);
    return nullptr;
}

AP_TEAM *AVERAGE_POINTS::find_or_add_team(TEAM *team)
{
    if (!team)
        return nullptr;
    if (AP_TEAM *entry = find_team(team))
        return entry;
    // The team count is saved as one byte, so max_entries may not go above 255.
    if (teams.get_count() >= max_entries) {
        report_error(true, "AVERAGE_POINTS::find_or_add_team() - Too many teams.", 0);
        return nullptr;
    }
    auto *entry = new AP_TEAM(seasons);
    entry->team = team;
    if (teams.add(entry) < 0) {
        delete entry;
        return nullptr;
    }
    return entry;
}

// A team without an entry gets one with its first result in the range. A side that is no TEAM, or
// finds the table full, is passed over while the other side still counts.
void AVERAGE_POINTS::process_result(const RESULT &result, uint8_t home_points, uint8_t away_points)
{
    if (!in_range(result.stage_index))
        return;
    const struct { TEAM_BASE *team; uint8_t points; } sides[] = {{result.home_team, home_points},
                                                                 {result.away_team, away_points}};
    for (const auto &side : sides) {
        AP_TEAM *entry = find_or_add_team(dynamic_cast<TEAM *>(side.team));
        if (!entry || entry->years.empty())
            continue;
        AP_YEAR &current = entry->years.front();
        ++current.matches;
        current.points = static_cast<int16_t>(current.points + side.points);
        entry->recompute_average();
    }
}

void AVERAGE_POINTS::start_new_season(const ACTUAL_COMP &comp)
{
    fates_applied = false;
    for (int32_t i = teams.get_count() - 1; i >= 0; --i) {
        AP_TEAM *entry = teams.get(i);
        // A team whose division is no longer this competition loses its history here, so the
        // divisions for the new season have to be set before this call.
        if (!entry->team || entry->team->get_division() != &comp) {
            teams.remove(i, true, true);
            continue;
        }
        // The average stays that of the seasons so far until the team's next result.
        for (size_t y = entry->years.size(); y-- > 1;)
            entry->years[y] = entry->years[y - 1];
        // With points {12, 30, 41} the loop above works from the oldest year and gives {12, 12,
        // 30}; clearing the front makes it {0, 12, 30}. Starting at the front would have copied 12
        // into every year.
        if (!entry->years.empty())
            entry->years.front() = AP_YEAR();
        ++entry->seasons_counted;
    }
}

// An empty stage slot, or a range that reaches past the last stage, counts as not over, so no
// fates are given then.
bool AVERAGE_POINTS::is_range_over(ACTUAL_COMP &comp) const
{
    if (last_stage >= comp.get_stage_list_count())
        return false;
    for (int32_t s = first_stage; s <= last_stage; ++s) {
        STAGE *stage = comp.get_stage(s);
        if (!stage || stage->get_state(false) == 0)
            return false;
    }
    return true;
}

// A range that is over means the fates were given before the save; without the mark the next call
// of apply_fates() would give them again.
void AVERAGE_POINTS::restore_applied_mark(ACTUAL_COMP &comp)
{
    fates_applied = is_range_over(comp);
}

void AVERAGE_POINTS::apply_fates(ACTUAL_COMP &comp, const STAGE &stage)
{
    // A stage whose results also count in another stage's table reports both tables
    // changed, and every finished stage of the range calls here: the fates of a second
    // pass would pass each refusal on to the next team up.
    if (fates_applied || !in_range(stage.get_index()) || !is_range_over(comp))
        return;
    fates_applied = true;
    // The actions refer to places in the table, place 0 being the highest average, so the sort
    // must come before them.
    sort_by_average();
    for (int32_t a = 0; a < fate_actions.get_count(); ++a) {
        const LEAGUE_FATE_ACTION *action = fate_actions.get(a);
        if (action->get_type() == fate_action_types::position_set_league_fate)
            give_position_fates(comp, *action);
        else if (action->get_type() == fate_action_types::lowest_teams_set_league_fate)
            give_lowest_team_fate(comp, *action);
    }
}

void AVERAGE_POINTS::give_position_fates(ACTUAL_COMP &comp, const LEAGUE_FATE_ACTION &action)
{
    const auto &positions = static_cast<const LEAGUE_FATE_ACTION_POSITION_SET_LEAGUE_FATE &>(action);
    // A team that refuses (one relegated already) passes the fate to the next team up, and
    // every later position of the action moves up with it.
    int32_t shift = 0;
    // Take places 17 to 19. If the team at 19 refuses, shift becomes -1 and the team at 18 takes
    // the fate; place 18 then starts at index 17 and place 17 at index 16, so three teams still
    // get it. The inner loop's step runs only after a refusal, since both breaks skip it.
    for (int32_t j = positions.last_position; j >= positions.first_position; --j) {
        for (int32_t index = j + shift; index >= 0; --index, --shift) {
            // A place past the end of a short table goes to nobody and does not move the others:
            // with 18 teams, places 19 and 18 lapse and 17 goes to the last team.
            if (index >= teams.get_count())
                break;
            if (comp.set_team_fate(teams.get(index)->team, positions.through_children,
                                   static_cast<int8_t>(positions.stage_index), positions.new_fate))
                break;
        }
    }
}

void AVERAGE_POINTS::give_lowest_team_fate(ACTUAL_COMP &comp, const LEAGUE_FATE_ACTION &action)
{
    const auto &lowest = static_cast<const LEAGUE_FATE_ACTION_LOWEST_TEAMS_SET_LEAGUE_FATE &>(action);
    if (!lowest.division)
        return;
    int32_t running = 0;
    // Counts from the bottom only those teams whose extra competition is the action's division, so
    // position 0 is the lowest of them even when other teams stand below it.
    for (int32_t i = teams.get_count() - 1; i >= 0; --i) {
        TEAM *team = teams.get(i)->team;
        if (!team || team->get_extra_comp() != lowest.division)
            continue;
        if (running >= lowest.first_position && running <= lowest.last_position) {
            comp.set_team_fate(team, lowest.through_children, static_cast<int8_t>(lowest.stage_index),
                               lowest.new_fate);
            return;
        }
        ++running;
    }
}

// The pairs are points and matches, oldest season first. With three seasons, {50, 38, 45, 38} puts
// 50 from 38 into years[2] and 45 from 38 into years[1], and leaves years[0], the current one, as
// it was. A -1 or a missing half ends the list, so a season of -1 points cannot be entered.
void AVERAGE_POINTS::set_team_history(int32_t team_id, std::initializer_list<int32_t> pairs)
{
    const DATABASE *database = get_database();
    if (team_id == -1 || !database)
        return;
    AP_TEAM *entry = find_or_add_team(dynamic_cast<TEAM *>(database->find_team_by_unique_id(team_id)));
    if (!entry)
        return;
    const int32_t *value = pairs.begin();
    for (size_t y = entry->years.size(); y-- > 0;) {
        if (value == pairs.end() || *value == -1 || value + 1 == pairs.end() || value[1] == -1)
            break;
        entry->years[y].points = static_cast<int16_t>(value[0]);
        entry->years[y].matches = static_cast<int8_t>(value[1]);
        value += 2;
    }
    entry->recompute_average();
}

// Takes the action over in every case: on failure it is deleted here, so the caller must not use
// it after a false result.
bool AVERAGE_POINTS::add_fate_action(LEAGUE_FATE_ACTION *action)
{
    if (fate_actions.get_count() >= max_entries || fate_actions.add(action) < 0) {
        report_error(true, "AVERAGE_POINTS::add_fate_action() - Too many fate actions.", 0);
        delete action;
        return false;
    }
    return true;
}

bool AVERAGE_POINTS::add_position_set_league_fate(uint8_t first, uint8_t last, int32_t comp_id, uint8_t value,
                                                  uint8_t stage_index, uint8_t fate)
{
    auto *action = new LEAGUE_FATE_ACTION_POSITION_SET_LEAGUE_FATE;
    action->set(first, last, comp_id, value, stage_index, fate);
    return add_fate_action(action);
}

bool AVERAGE_POINTS::add_lowest_teams_set_league_fate(uint8_t first, uint8_t last, int32_t comp_id,
                                                      int32_t target_id, uint8_t value, uint8_t stage_index,
                                                      uint8_t fate)
{
    auto *action = new LEAGUE_FATE_ACTION_LOWEST_TEAMS_SET_LEAGUE_FATE;
    action->set(first, last, comp_id, target_id, value, stage_index, fate);
    return add_fate_action(action);
}

namespace {

template <class KEY> void sort_entries(ARRAY<AP_TEAM *, int16_t> &teams, KEY key)
{
    std::vector<AP_TEAM *> order;
    for (int32_t i = 0; i < teams.get_count(); ++i)
        order.push_back(teams.get(i));
    std::stable_sort(order.begin(), order.end(), [&](const AP_TEAM *a, const AP_TEAM *b) { return key(a) > key(b); });
    for (size_t i = 0; i < order.size(); ++i)
        teams.set(order[i], static_cast<int32_t>(i), false);
}

} // namespace

void AVERAGE_POINTS::sort_by_average()
{
    // Equal averages go by unique id, lowest first, so that the order is the same in
    // every run and after a load whatever order the teams were entered in.
    std::vector<AP_TEAM *> order;
    for (int32_t i = 0; i < teams.get_count(); ++i)
        order.push_back(teams.get(i));
    // An entry without a team gets the largest id and so comes last among equal averages.
    const auto id_of = [](const AP_TEAM *entry) { return entry->team ? entry->team->get_unique_id() : INT32_MAX; };
    std::stable_sort(order.begin(), order.end(), [&](const AP_TEAM *a, const AP_TEAM *b) {
        if (a->average != b->average)
            return a->average > b->average;
        return id_of(a) < id_of(b);
    });
    for (size_t i = 0; i < order.size(); ++i)
        teams.set(order[i], static_cast<int32_t>(i), false);
}

// Equal points keep the order they had, so calling sort_by_average() just before lets the average
// decide ties. The fates do not depend on this order, as apply_fates() sorts again.
void AVERAGE_POINTS::sort_by_season_points()
{
    sort_entries(teams, [](const AP_TEAM *entry) {
        return entry->years.empty() ? int16_t(0) : entry->years.front().points;
    });
}

bool AVERAGE_POINTS::save(DATA_STREAM &stream) const
{
    if (!stream.write_char(seasons) || !stream.write_char(first_stage) || !stream.write_char(last_stage) ||
        !stream.write_char(static_cast<uint8_t>(teams.get_count())))
        return false;
    for (int32_t i = 0; i < teams.get_count(); ++i)
        if (!teams.get(i)->save(stream))
            return false;
    if (!stream.write_char(static_cast<uint8_t>(fate_actions.get_count())))
        return false;
    for (int32_t i = 0; i < fate_actions.get_count(); ++i) {
        const LEAGUE_FATE_ACTION *action = fate_actions.get(i);
        if (!stream.write_char(action->get_type()) || !action->pack(stream))
            return false;
    }
    return true;
}

// Replaces all entries and actions. A failure after the header empties both lists, so no
// half-filled table remains, but the season count and stage limits are then already those of the
// file.
bool AVERAGE_POINTS::load(DATA_STREAM &stream)
{
    fate_actions.clear(true, true);
    teams.clear(true, true);
    fates_applied = false;
    DATABASE *database = get_database();
    uint8_t count = 0;
    // Without a season the new season's move would write before the first year.
    if (!database || !stream.read_char(seasons) || !stream.read_char(first_stage) ||
        !stream.read_char(last_stage) || seasons == 0 || !stream.read_char(count))
        return false;
    bool read = true;
    for (int32_t i = 0; read && i < count; ++i) {
        auto *entry = new AP_TEAM(seasons);
        read = entry->load(stream, *database) && teams.add(entry) >= 0;
        if (!read)
            delete entry;
    }
    if (read)
        read = stream.read_char(count);
    for (int32_t i = 0; read && i < count; ++i) {
        STAGE_FATE_ACTION *action = read_fate_action(stream);
        auto *league_action = dynamic_cast<LEAGUE_FATE_ACTION *>(action);
        // A null action and one that is not a league action both end the load. The delete below
        // uses action and not the cast pointer, which is null for an action of another kind.
        read = league_action && fate_actions.add(league_action) >= 0;
        if (!read)
            delete action;
    }
    if (!read) {
        fate_actions.clear(true, true);
        teams.clear(true, true);
    }
    return read;
}
