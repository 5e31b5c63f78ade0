/*
 * Runs a division whose clubs play in regional child leagues by passing each request on to the
 * children and adding the parent's own share. Season calls, dates, completion, loading and saving
 * loop over the child list, whose slots may be null, and mostly finish or begin with the
 * ACTUAL_COMP version. A club belongs to the division through its division pointer, which names
 * either the parent or a child. Reallocation gathers those clubs, works out each child's places,
 * and matches clubs to children by how far their grounds lie inside the region bounds. Division
 * pointers are rewritten only after the whole allocation is settled.
 */
#include "competitions/parent_comp.h"

#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stage.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/data_stream.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"

#include <vector>

namespace {

// The allocation tries scores of at least 100, then 90, and so on down to 0, which makes eleven
// passes at most. A score of 15 therefore first qualifies in the pass for 10.
constexpr int32_t first_threshold = 100;
constexpr int32_t threshold_step = 10;

// Gives the slot of the competition in the list, or -1. A null competition never matches, because
// null slots are skipped, so a team without a division gets -1 rather than the index of an empty
// slot.
int32_t find_child(const std::vector<CHILD_COMP *> &children, const COMP *comp)
{
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i] && children[i] == comp)
            return static_cast<int32_t>(i);
    return -1;
}

// The margin score: how far inside its bounds the ground lies.
uint8_t score_for_margin(float v)
{
    // The steps must stay in ascending order, since the first one the margin falls below decides.
    // The comparison is strict: a margin of -2 scores 20, 0 scores 50, and 5 or more falls through
    // to 100.
    const struct
    {
        float below;
        uint8_t score;
    } steps[] = {{-5, 0}, {-3, 10}, {-2, 15}, {-1, 20}, {0, 30}, {1, 50}, {2, 70}, {5, 80}};
    for (const auto &step : steps)
        if (v < step.below)
            return step.score;
    return 100;
}

} // namespace

PARENT_COMP::PARENT_COMP(int32_t unique_id, uint8_t type_code, int8_t league_level)
    : ACTUAL_COMP(unique_id, type_code, league_level)
{
}

PARENT_COMP::~PARENT_COMP()
{
    children.clear(false, true);
}

// A null child leaves an empty slot, which is why the loops over the children test each pointer.
// The back link set here is what the child's get_parent returns.
void PARENT_COMP::set_child(CHILD_COMP *child, int32_t position)
{
    children.set(child, position, false);
    if (child)
        child->set_parent(this);
}

int8_t PARENT_COMP::get_team_count_change() const
{
    int32_t sum = 0;
    for (int32_t i = 0; i < children.get_count(); ++i)
        if (const CHILD_COMP *child = children.get(i))
            sum += child->get_team_count_change();
    // The sum is narrowed to a signed byte, so the children's changes together must stay within
    // -128 to 127.
    return static_cast<int8_t>(sum);
}

void PARENT_COMP::update_tables()
{
    for (int32_t i = 0; i < children.get_count(); ++i) {
        CHILD_COMP *child = children.get(i);
        // The null test sits in the loop condition, so an empty slot runs no iterations. Stages
        // that are not leagues fail the cast and are passed over.
        for (int32_t s = 0; child && s < child->get_stage_list_count(); ++s)
            if (auto *league = dynamic_cast<LEAGUE_STAGE *>(child->get_stage(s)))
                league->update_table();
    }
}

// The children go first, so the parent's own stages are processed when the children's are already
// up to date for this call.
void PARENT_COMP::process_stages(bool daily)
{
    for (int32_t i = 0; i < children.get_count(); ++i)
        if (CHILD_COMP *child = children.get(i))
            child->process_stages(daily);
    ACTUAL_COMP::process_stages(daily);
}

void PARENT_COMP::end_stages()
{
    for (int32_t i = 0; i < children.get_count(); ++i)
        if (CHILD_COMP *child = children.get(i))
            child->end_stages();
    ACTUAL_COMP::end_stages();
}

int16_t PARENT_COMP::list_moves(ARRAY<TEAM_DIVISION_CHANGE *, int16_t> &moves)
{
    // The division's tables are its children's: without them no promotion or relegation
    // of the division would ever be made.
    int16_t added = 0;
    for (int32_t i = 0; i < children.get_count(); ++i)
        if (CHILD_COMP *child = children.get(i); child && child->is_active(true))
            added = static_cast<int16_t>(added + child->list_moves(moves));
    return static_cast<int16_t>(added + ACTUAL_COMP::list_moves(moves));
}

bool PARENT_COMP::is_complete(bool all_stages, bool follow_link, int8_t positions, bool accept_mark)
{
    // Once the parent is marked complete and the caller accepts the mark, the children are not
    // asked at all. The ACTUAL_COMP check below still has the last word.
    if (!(is_complete_flag() && accept_mark))
        for (int32_t i = 0; i < children.get_count(); ++i) {
            CHILD_COMP *child = children.get(i);
            if (child && !child->is_complete(all_stages, follow_link, positions, accept_mark))
                return false;
        }
    return ACTUAL_COMP::is_complete(all_stages, follow_link, positions, accept_mark);
}

uint8_t PARENT_COMP::set_team_fate(TEAM *team, uint8_t through_children, int8_t stage_index, uint8_t fate)
{
    if (!through_children)
        return ACTUAL_COMP::set_team_fate(team, 0, stage_index, fate);
    for (int32_t i = 0; i < children.get_count(); ++i) {
        CHILD_COMP *child = children.get(i);
        // The child is asked with through_children at 0, so it looks in its own stages at the same
        // index. The search stops at the first child that accepts, so the fate is given at most
        // once.
        if (child && child->set_team_fate(team, 0, stage_index, fate))
            return 1;
    }
    return 0;
}

void PARENT_COMP::record_final_positions()
{
    for (int32_t i = 0; i < children.get_count(); ++i)
        if (CHILD_COMP *child = children.get(i))
            child->record_final_positions();
}

bool PARENT_COMP::get_start_date(QV_SHORT_DATE &out, int8_t stage_index)
{
    // The first slot answers for the whole division when no particular stage is asked for (-1). An
    // empty first slot falls back to the parent's own answer; later children are not tried.
    CHILD_COMP *first = children.get_count() > 0 ? children.get(0) : nullptr;
    if (stage_index == -1 && first)
        return first->get_start_date(out, -1);
    return ACTUAL_COMP::get_start_date(out, stage_index);
}

bool PARENT_COMP::get_end_date(QV_SHORT_DATE &out, int8_t stage_index)
{
    CHILD_COMP *first = children.get_count() > 0 ? children.get(0) : nullptr;
    // Unlike the start date, the end comes from the first child only while the parent has no
    // stages of its own. A parent with stages after the regional leagues reports its own end
    // instead.
    if (stage_index == -1 && get_stage_count() <= 0 && first)
        return first->get_end_date(out, -1);
    return ACTUAL_COMP::get_end_date(out, stage_index);
}

// The child list must be filled before this runs, because loading reads into the children already
// present and creates none.
bool PARENT_COMP::load(const FOLDER &folder)
{
    if (!ACTUAL_COMP::load(folder))
        return false;
    // A child left unread would play on with an empty season.
    for (int32_t i = 0; i < children.get_count(); ++i) {
        CHILD_COMP *child = children.get(i);
        if (child && !child->load(folder))
            return false;
    }
    return true;
}

bool PARENT_COMP::save(const FOLDER &folder) const
{
    if (!ACTUAL_COMP::save(folder))
        return false;
    for (int32_t i = 0; i < children.get_count(); ++i) {
        const CHILD_COMP *child = children.get(i);
        if (child && !child->save(folder))
            return false;
    }
    return true;
}

// The difference between the entrants the children report and the teams in the parent's list. With
// children reporting 30 and 20 and 44 teams listed, the result is 6; it goes negative when the
// list is the longer. The children's own empty flags are discarded, and list_empty describes the
// parent's list alone.
int16_t PARENT_COMP::count_unlisted_entrants(uint8_t &list_empty) const
{
    if (!get_counts_entrants()) {
        list_empty = 0;
        return 0;
    }
    int32_t sum = 0;
    for (int32_t i = 0; i < children.get_count(); ++i) {
        uint8_t child_empty = 0;
        if (const CHILD_COMP *child = children.get(i))
            sum += child->count_unlisted_entrants(child_empty);
    }
    const int32_t listed = const_cast<PARENT_COMP *>(this)->get_team_list().get_count();
    list_empty = listed == 0 ? 1 : 0;
    return static_cast<int16_t>(sum - listed);
}

COMP_STATS *PARENT_COMP::get_comp_stats_for(TEAM *team) const
{
    const COMP *division = team ? team->get_division() : nullptr;
    for (int32_t i = 0; division && i < children.get_count(); ++i) {
        const CHILD_COMP *child = children.get(i);
        // The match is on the team's division, so a team held directly in the parent gets no
        // statistics here. A child need not be running to match, unlike in is_own_team.
        if (child && child == division)
            return child->get_comp_stats();
    }
    return nullptr;
}

void PARENT_COMP::set_start_day(int16_t day)
{
    ACTUAL_COMP::set_start_day(day);
    for (int32_t i = 0; i < children.get_count(); ++i)
        if (CHILD_COMP *child = children.get(i))
            child->set_start_day(day);
}

void PARENT_COMP::list_other_teams(TEAM *team, ARRAY<TEAM *, int16_t> *list)
{
    for (int32_t i = 0; i < children.get_count(); ++i)
        if (CHILD_COMP *child = children.get(i))
            child->list_other_teams(team, &get_team_list());
}

void PARENT_COMP::start_season(bool new_game)
{
    // Does nothing in this class; an override can build the parent's stages here, before any child
    // starts its season.
    create_first_stages(new_game);
    for (int32_t i = 0; i < children.get_count(); ++i)
        if (CHILD_COMP *child = children.get(i))
            child->start_season(new_game);
}

void PARENT_COMP::set_season_year(const QV_SHORT_DATE &date)
{
    ACTUAL_COMP::set_season_year(date);
    for (int32_t i = 0; i < children.get_count(); ++i)
        if (CHILD_COMP *child = children.get(i))
            child->set_season_year(date);
}

void PARENT_COMP::reset_season()
{
    // The mark has to go first: while it is set, is_complete can answer without looking at the
    // children.
    set_complete(0);
    for (int32_t i = 0; i < children.get_count(); ++i)
        if (CHILD_COMP *child = children.get(i))
            child->reset_season();
    ACTUAL_COMP::reset_season();
}

// Each child may answer from its own completion mark. A parent with no children counts as
// complete.
bool PARENT_COMP::are_children_complete(bool flag)
{
    for (int32_t i = 0; i < children.get_count(); ++i) {
        CHILD_COMP *child = children.get(i);
        if (child && !child->is_complete(flag, false, -1, true))
            return false;
    }
    return true;
}

// Adds to whatever the list already holds; it is not emptied first. Only the first stage of each
// child is read.
void PARENT_COMP::collect_child_teams(ARRAY<TEAM *, int16_t> &list)
{
    for (int32_t i = 0; i < children.get_count(); ++i) {
        CHILD_COMP *child = children.get(i);
        // The stage count is tested before stage 0 is fetched, so a child that has no stages yet
        // is skipped.
        if (!child || child->get_stage_list_count() == 0)
            continue;
        const auto *league = dynamic_cast<const LEAGUE_STAGE *>(child->get_stage(0));
        for (int32_t r = 0; league && r < league->get_team_count(); ++r)
            if (const LEAGUE_TEAM *row = league->get_row(r); row && row->team)
                list.add(row->team);
    }
}

bool PARENT_COMP::is_own_team(const TEAM *team) const
{
    const COMP *division = team ? team->get_division() : nullptr;
    if (!division)
        return false;
    // Clubs that found no room at an earlier share-out have the parent itself as their division,
    // and this test keeps them in the next one.
    if (division == this)
        return true;
    for (int32_t i = 0; i < children.get_count(); ++i) {
        const CHILD_COMP *child = children.get(i);
        // A club whose division is a child that is not running does not count as the division's
        // own, so the share-out leaves it alone.
        if (child && child == division && child->is_active(true))
            return true;
    }
    return false;
}

// The result has one entry per slot, empty slots included, because allocate_teams reads the
// capacities by child position. A first stage of 22 teams with a change of -2 gives 20 places. An
// entry can be negative; both users treat that as 0.
std::vector<int16_t> PARENT_COMP::child_places() const
{
    std::vector<int16_t> places(static_cast<size_t>(children.get_count()), 0);
    for (int32_t i = 0; i < children.get_count(); ++i) {
        CHILD_COMP *child = children.get(i);
        // A child that is not running has no first stage and takes nobody.
        const auto *first = child && child->get_stage_list_count() > 0
                                ? dynamic_cast<const LEAGUE_STAGE *>(child->get_stage(0))
                                : nullptr;
        if (first)
            places[i] = static_cast<int16_t>(first->get_team_count() + child->get_team_count_change());
    }
    return places;
}

int32_t PARENT_COMP::count_places() const
{
    int32_t sum = 0;
    for (const int16_t places : child_places())
        sum += places < 0 ? 0 : places;
    return sum;
}

// Walks the whole teams table on each call. Records that are not a TEAM become null in the cast
// and count as not owned.
int32_t PARENT_COMP::count_own_teams() const
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *teams = database ? database->get_table(table_ids::teams) : nullptr;
    int32_t count = 0;
    for (int32_t i = 0; teams && i < teams->get_count(); ++i)
        count += is_own_team(dynamic_cast<const TEAM *>(teams->get_record(i))) ? 1 : 0;
    return count;
}

void PARENT_COMP::reallocate_teams()
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *teams = database ? database->get_table(table_ids::teams) : nullptr;
    // The clubs are collected in full before any is moved, since moving a club changes its
    // division and so what is_own_team says of it.
    ARRAY<TEAM *, int16_t> own;
    for (int32_t i = 0; teams && i < teams->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        if (team && is_own_team(team))
            own.add(team);
    }
    std::vector<int16_t> capacities = child_places();
    ARRAY<TEAM *, int16_t> left_over;
    allocate_teams(own, capacities.data(), nullptr, &left_over);
    if (left_over.get_count() == 0)
        return;
    // The allocation left these clubs' divisions as they were, so they still point at a child that
    // has no place for them. Moving them to the parent keeps them out of that child's numbers and
    // within reach of the next share-out.
    for (int32_t i = 0; i < left_over.get_count(); ++i)
        left_over.get(i)->set_division(this);
    RAW_STRING count;
    count.assign_number(left_over.get_count());
    RAW_STRING text("PARENT_COMP::reallocate_teams() - ");
    text.append(get_long_name());
    text.append_text(" has no room in its regions for ");
    text.append(count);
    text.append_text(" of its clubs; they stay in it until the next season's end.");
    report_error_string(true, text, 0);
}

// Works on positions in local lists: first by region score, then by current child, then wherever
// room is left, after which exchanges that gain no child a place are undone. The capacities, when
// given, need an entry for each slot of the child list in use.
void PARENT_COMP::allocate_teams(ARRAY<TEAM *, int16_t> &teams, const int16_t *capacities,
                                 ARRAY<CHILD_COMP *, int8_t> *given, ARRAY<TEAM *, int16_t> *left_over)
{
    const int32_t count = teams.get_count();
    if (count == 0)
        return;
    const ARRAY<CHILD_COMP *, int8_t> &list = given ? *given : children;
    std::vector<CHILD_COMP *> kids;
    for (int32_t i = 0; i < list.get_count(); ++i)
        kids.push_back(list.get(i));
    const int32_t n = static_cast<int32_t>(kids.size());

    std::vector<int32_t> room(static_cast<size_t>(n), 0);
    int32_t unshared = count;
    for (int32_t i = 0; i < n; ++i) {
        if (capacities) {
            room[i] = capacities[i] < 0 ? 0 : capacities[i];
        } else {
            // Dividing what is left by the children still to come shares out everything: 10 teams
            // over 3 children give 3, then 7 / 2 = 3, then 4.
            room[i] = unshared / (n - i);
            unshared -= room[i];
        }
    }
    const auto has_room = [&] {
        for (int32_t r : room)
            if (r > 0)
                return true;
        return false;
    };

    // Placement and current division, as child positions (-1 none).
    std::vector<int32_t> placed(static_cast<size_t>(count), -1);
    // The children's positions before the move. A team coming from outside these children has -1,
    // so the later passes cannot keep it in or return it to a child.
    std::vector<int32_t> home(static_cast<size_t>(count), -1);
    for (int32_t t = 0; t < count; ++t) {
        const TEAM *team = teams.get(t);
        home[t] = team ? find_child(kids, team->get_division()) : -1;
    }
    const auto place = [&](int32_t t, int32_t c) {
        placed[t] = c;
        --room[c];
    };

    // Better fits are served first across all teams. A team scoring 80 in one child and 70 in
    // another gets the first if it has room in the pass for 80, and otherwise can take the second
    // in the pass for 70. Within a pass the list order of teams, then of children, decides.
    for (int32_t threshold = first_threshold; threshold >= 0 && has_room(); threshold -= threshold_step)
        for (int32_t t = 0; t < count; ++t) {
            if (placed[t] >= 0 || !teams.get(t))
                continue;
            for (int32_t c = 0; c < n; ++c) {
                if (!kids[c] || room[c] <= 0)
                    continue;
                // The cast turns no_score (255) into -1, which is below even the last threshold of
                // 0, so a team whose ground is not on the map is never placed here. Real scores
                // reach only 100 and survive the cast.
                if (static_cast<int8_t>(kids[c]->get_region_score(teams.get(t))) >= threshold) {
                    place(t, c);
                    break;
                }
            }
        }
    // By now a team with a score is unplaced only if all the room is gone, since the pass for 0
    // accepts any score. This keeps teams without a score where they already play while there is
    // room.
    for (int32_t t = 0; t < count; ++t)
        if (placed[t] < 0 && home[t] >= 0 && room[home[t]] > 0)
            place(t, home[t]);
    // What remains goes to the first child with a place, wherever its region is. The test of
    // placed in the inner condition ends the search as soon as the team has one.
    for (int32_t t = 0; t < count; ++t)
        for (int32_t c = 0; placed[t] < 0 && c < n; ++c)
            if (kids[c] && room[c] > 0)
                place(t, c);

    // True for a team given a child other than its current one. A team from outside counts as
    // moved too, but its home of -1 can never equal a placement, so it joins no swap below.
    const auto away = [&](int32_t t) { return placed[t] >= 0 && placed[t] != home[t]; };
    // Two teams that would simply trade children both stay put: one going from child 0 to 1 and
    // another from 1 to 0 return home. Each child's number of teams is unchanged, so the
    // capacities still hold. The region scores are not consulted again.
    for (int32_t a = 0; a + 1 < count; ++a) {
        if (!away(a))
            continue;
        for (int32_t b = a + 1; b < count; ++b)
            if (away(b) && home[b] == placed[a] && home[a] == placed[b]) {
                placed[a] = home[a];
                placed[b] = home[b];
                break;
            }
    }
    // The same for rings of three: homes 0, 1, 2 with placements 1, 2, 0 all go back. Running this
    // after the pairs leaves only real rings to find; longer rings are left as they are.
    for (int32_t a = 0; a < count; ++a) {
        if (!away(a))
            continue;
        bool swapped = false;
        for (int32_t b = 0; b < count && !swapped; ++b) {
            if (b == a || !away(b) || placed[a] != home[b])
                continue;
            for (int32_t c = 0; c < count; ++c)
                if (c != a && c != b && away(c) && placed[b] == home[c] && placed[c] == home[a]) {
                    placed[a] = home[a];
                    placed[b] = home[b];
                    placed[c] = home[c];
                    swapped = true;
                    break;
                }
        }
    }

    // The first point at which divisions change, so everything above compared against the old
    // ones. With a left-over list an unplaced team is only reported through it; without one its
    // division becomes null and a warning is raised.
    for (int32_t t = 0; t < count; ++t) {
        TEAM *team = teams.get(t);
        if (!team)
            continue;
        if (placed[t] < 0 && left_over) {
            left_over->add(team);
            continue;
        }
        team->set_division(placed[t] >= 0 ? kids[placed[t]] : nullptr);
        if (placed[t] >= 0)
            continue;
        RAW_STRING name;
        team->get_text(name, "short");
        RAW_STRING text("PARENT_COMP::allocate_teams() - No room for ");
        text.append(name);
        text.append_text(" in ");
        text.append(get_long_name());
        text.append_text("; it is left without a division.");
        report_error_string(true, text, 0);
    }
}

CHILD_COMP::CHILD_COMP(int32_t unique_id, uint8_t type_code) : ACTUAL_COMP(unique_id, type_code, 0) {}

// The order must match save_parent_link exactly, as the values carry no labels. Reading stops at
// the first failure, leaving the later bounds as they were. The parent pointer is not stored here;
// set_child restores it.
bool CHILD_COMP::load_parent_link(DATA_STREAM &stream)
{
    return stream.read_float(first_max) && stream.read_float(first_min) && stream.read_float(second_max) &&
           stream.read_float(second_min);
}

bool CHILD_COMP::save_parent_link(DATA_STREAM &stream) const
{
    return stream.write_float(first_max) && stream.write_float(first_min) && stream.write_float(second_max) &&
           stream.write_float(second_min);
}

// The bound is copied from the city's coordinates at the time of the call, and the city itself is
// not remembered. An unknown city leaves the earlier bound standing.
void CHILD_COMP::set_region_bound(int32_t city_id, int32_t which)
{
    const DATABASE *database = get_database();
    const CITY *city = database ? find_city_by_id(*database, city_id) : nullptr;
    if (!city)
        return;
    switch (which) {
    case 0:
        first_max = city->location_x;
        break;
    case 1:
        first_min = city->location_x;
        break;
    case 2:
        second_max = city->location_y;
        break;
    case 3:
        second_min = city->location_y;
        break;
    default:
        break;
    }
}

uint8_t CHILD_COMP::get_region_score(const TEAM *team) const
{
    const STADIUM *stadium = team ? team->get_stadium() : nullptr;
    const CITY *city = stadium ? stadium->get_city() : nullptr;
    // A zero in either coordinate is taken as a city without a position, not as a point on the
    // axis.
    if (!city || city->location_x == 0 || city->location_y == 0)
        return no_score;
    const float x = city->location_x;
    const float y = city->location_y;
    // An unset bound contributes a margin of 0 rather than a large one. Since the smallest margin
    // decides, a region open on any side scores at most 50, and one with no bounds at all scores
    // 50 for every ground on the map.
    const auto margin = [](float bound, float inside) { return bound == unset_bound ? 0.0f : inside; };
    // The smallest of the four margins counts, so one side overstepped outweighs the others. With
    // first bounds of 2 to 10 and the second pair unset, x = 7 gives 3, 5, 0 and 0, hence 50; x =
    // 12 gives -2 at the maximum, hence 20.
    float v = margin(first_max, first_max - x);
    for (const float m : {margin(first_min, x - first_min), margin(second_max, second_max - y),
                          margin(second_min, y - second_min)})
        if (m < v)
            v = m;
    return score_for_margin(v);
}
