// The group stage's set-up: the draw of its teams into groups, the groups' league stages
// and the three formats in which teams meet teams of other groups.
#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "competitions/fixture_manager.h"
#include "competitions/group_stage.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stage_fate_action.h"
#include "competitions/stadium_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "foundation/error_reporter.h"
#include "foundation/random.h"
#include "foundation/raw_string.h"
#include "news/kinds/group_draw_news.h"
#include "news/news.h"
#include "rules/round_robin_table.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

// How often the calendar may move a rota fixture before it gives up on it.
constexpr int32_t rota_date_tries = 5;
// Six of these dates carry four fixtures and the other sixteen carry six, so a full rota is 6 × 4
// + 16 × 6 = 120 fixtures, or 20 for each of the twelve teams.
constexpr int32_t rota_dates = 22;
// The match dates the rota plays on, by index in the sorted dates.
constexpr int32_t rota_date_indices[rota_dates] = {0,  1,  3,  5,  6,  8,  10, 12, 13, 15, 16,
                                                   17, 19, 21, 22, 24, 26, 27, 29, 30, 31, 33};
// The highest index in the table above is 33, so a list needs 34 dates before the table can index
// it. A change to one must be matched in the other.
constexpr int32_t rota_dates_needed = 34;
// Two groups of five: 20 dates within the groups, then 10 and 4 across them.
constexpr int32_t split_phase_dates[3] = {20, 10, 4};
constexpr int32_t split_group_size = 5;
constexpr int32_t joint_groups = 4;
constexpr int32_t joint_table_teams = 18;

// Gives none both for a missing team and for a team without a nation. Two results of none compare
// equal, so a caller has to rule out none before it takes equality as a shared nation.
NATION *nation_of(const TEAM *team)
{
    return team ? team->get_nation() : nullptr;
}

// Teams from the same last competition, or from ones of the same level, by their last
// place; otherwise by the level of their last competition, a team without one last.
bool ranks_before_by_league_level(const TEAM *a, const TEAM *b)
{
    const COMP *first = a ? a->get_last_division() : nullptr;
    const COMP *second = b ? b->get_last_division() : nullptr;
    // A team without a last competition counts as level 100 and so sorts behind lower level
    // numbers. Two such teams share the level and are ordered by last place.
    const int32_t first_level = first ? first->get_league_level() : 100;
    const int32_t second_level = second ? second->get_league_level() : 100;
    if ((first && first == second) || first_level == second_level)
        return (a ? a->get_last_position() : 0) < (b ? b->get_last_position() : 0);
    return first_level < second_level;
}

// Sorts through a vector and writes the order back into the same list. The sort is stable, so
// teams that rank alike stay in drawn order. The special formats build their pairings from list
// positions, so this order decides who meets whom.
void sort_by_league_level(ARRAY<TEAM *, int16_t> &list)
{
    std::vector<TEAM *> order;
    for (int32_t i = 0; i < list.get_count(); ++i)
        order.push_back(list.get(i));
    std::stable_sort(order.begin(), order.end(), ranks_before_by_league_level);
    for (size_t i = 0; i < order.size(); ++i)
        list.set(order[i], static_cast<int32_t>(i), false);
}

int32_t first_free_date(const std::vector<bool> &used, RANDOM &random)
{
    // Only called while a date is left, so the search ends.
    for (;;) {
        // The index is picked at random, not in list order, and picked again while its date is
        // taken. The caller marks the date as used.
        const int32_t index = random.get_number(static_cast<int32_t>(used.size()));
        if (!used[static_cast<size_t>(index)])
            return index;
    }
}

} // namespace

// ---- the set-up

bool draw_kind_sends_news(uint8_t draw_kind)
{
    // The mask tests the bits of value 2 and 4, and both must be clear: kinds 0, 1, 8 and 9 pass,
    // while 2 to 7 do not.
    return (draw_kind & 0x6) == 0;
}

// Gets the settings if there are none yet, draws the teams into lists and turns each list into a
// league stage. The three special kinds leave early because they build their own groups, make
// fixtures across them and dispose of the group settings themselves.
void GROUP_STAGE::setup()
{
    ACTUAL_COMP *comp = get_comp();
    if (!settings && comp) {
        int16_t count = team_count;
        STAGE_SETTINGS *made = comp->create_stage_settings(get_index(), count);
        // The competition may hand back settings of another type. The cast then gives none, the
        // object is deleted here and the stage stays without settings, so setup ends with no
        // groups made.
        settings = dynamic_cast<GROUP_SETTINGS *>(made);
        if (!settings)
            delete made;
    }
    if (!settings)
        return;
    // The old groups go before the draw, so a second setup does not add to them.
    groups.clear(true, true);
    GROUP_LISTS lists;
    // The draw moves teams: a placed team is taken out of its entry, and from here on the lists
    // say who is in which group.
    draw_groups(lists);
    switch (settings->draw_kind) {
    case draw_kinds::three_group_rota:
        set_up_three_group_rota(lists);
        return;
    case draw_kinds::split_groups:
        set_up_split_groups(lists);
        return;
    case draw_kinds::joint_schedule:
        set_up_joint_schedule(lists);
        return;
    default:
        break;
    }
    const bool news = draw_kind_sends_news(settings->draw_kind);
    for (int32_t g = 0; g < lists.get_count(); ++g) {
        LEAGUE_STAGE *group = add_group(g, *lists.get(g), settings->get_group_settings(g));
        if (news && group)
            send_draw_news(*group);
    }
    // Each group was given its settings in add_group, so the stage only lets go of them here.
    // Deleting them as delete_rule_group_settings does would take them from under the groups.
    settings->release_group_settings();
}

// Adds the stage for group g and returns it; the result is a real stage even when there are no
// settings. Groups must be added in order of g, since later code finds a group by its place in the
// list.
LEAGUE_STAGE *GROUP_STAGE::add_group(int32_t g, const ARRAY<TEAM *, int16_t> &teams, LEAGUE_SETTINGS *group_settings)
{
    if (!group_settings) {
        // Without settings the group can make no fixtures and hold no table: it is empty
        // and finished, so the stage can still end.
        const ARRAY<TEAM *, int16_t> none;
        auto *empty = new LEAGUE_STAGE(static_cast<int8_t>(g), none, this);
        empty->set_finished(1);
        groups.add(empty);
        return empty;
    }
    auto *group = new LEAGUE_STAGE(static_cast<int8_t>(g), teams, this);
    groups.add(group);
    // An id of -1 means there is no name for this group, and the settings then keep the name they
    // came with.
    const int32_t name_id = get_group_stage_name_id(settings->naming_kind, g);
    if (name_id != -1)
        group_settings->set_stage_name(name_id);
    group->set_table_settings(group_settings);
    return group;
}

// Goes through the group's table rows and sends one item to each team a human manages. Rows
// without a team are passed over, so the empty group add_group makes without settings sends
// nothing.
void GROUP_STAGE::send_draw_news(LEAGUE_STAGE &group)
{
    for (int32_t i = 0; i < group.get_team_count(); ++i) {
        TEAM *team = group.get_row(i)->team;
        if (!team || !team->is_human_managed(false))
            continue;
        NEWS *news = get_news();
        if (!news)
            return;
        GROUP_DRAW_NEWS item;
        item.set(team, group, *this);
        news->send_news_to_team(item, team);
    }
}

// ---- the draws

void GROUP_STAGE::draw_groups(GROUP_LISTS &lists)
{
    // One list is made per group before any drawing, so a list's index is its group's index and a
    // kind that draws nothing still yields empty groups.
    lists.clear(true, true);
    const int32_t group_count = settings ? settings->group_count : 0;
    for (int32_t g = 0; g < group_count; ++g)
        lists.add(new ARRAY<TEAM *, int16_t>);
    if (group_count == 0)
        return;
    switch (settings->draw_kind) {
    case draw_kinds::list_order: {
        // One counter runs through all the groups: with groups of four, entries 0 to 3 go to group
        // 0 and 4 to 7 to group 1. Entries beyond the last place keep their team.
        int32_t next = 0;
        for (int32_t g = 0; g < group_count; ++g)
            for (int32_t i = 0; i < group_team_count(g) && next < entries.get_count(); ++i, ++next) {
                lists.get(g)->add(entries.get(next)->team);
                entries.get(next)->team = nullptr;
            }
        break;
    }
    case draw_kinds::seeded_halves:
        draw_seeded_halves(lists, 0);
        break;
    case draw_kinds::pairs:
        draw_pairs(lists, 0);
        break;
    case draw_kinds::reputation_pots:
        // The pot is the reputation in hundreds, held to what a byte can take: 7450 gives pot 74,
        // and 26000 would give 260 and is cut to 255. Lower pot numbers are drawn first.
        for (int32_t i = 0; i < entries.get_count(); ++i)
            if (const TEAM *team = entries.get(i)->team)
                entries.get(i)->pot = static_cast<uint8_t>(std::clamp(team->get_reputation() / 100, 0, 255));
        draw_by_pots(lists);
        break;
    case draw_kinds::pots:
        draw_by_pots(lists);
        break;
    case draw_kinds::three_group_rota:
    case draw_kinds::split_groups:
    case draw_kinds::fixed_groups:
    case draw_kinds::joint_schedule:
        draw_fixed_groups(lists);
        break;
    case draw_kinds::every_group:
        // Here each group gets the whole field, whatever its size. The entries can be emptied only
        // after this loop, or the groups after the first would receive no teams.
        for (int32_t g = 0; g < group_count; ++g)
            for (int32_t i = 0; i < entries.get_count(); ++i)
                lists.get(g)->add(entries.get(i)->team);
        for (int32_t i = 0; i < entries.get_count(); ++i)
            entries.get(i)->team = nullptr;
        break;
    case draw_kinds::location:
        draw_by_location(lists);
        break;
    case draw_kinds::preassigned:
        draw_preassigned(lists);
        break;
    default:
        // Nothing is drawn: every group starts empty.
        break;
    }
}

// Takes the entries pot by pot and gives each to a group found by walking round from a random
// start. A group may take a team only while it holds fewer than the current level, so the groups
// fill evenly: with four groups the first four teams go to four different groups, and the fifth
// raises the level to 2.
void GROUP_STAGE::draw_by_pots(GROUP_LISTS &lists)
{
    const int32_t group_count = lists.get_count();
    // With no groups the modulo below would divide by zero.
    if (group_count == 0)
        return;
    std::vector<GROUP_TEAM *> order;
    for (int32_t i = 0; i < entries.get_count(); ++i)
        order.push_back(entries.get(i));
    std::stable_sort(order.begin(), order.end(),
                     [](const GROUP_TEAM *a, const GROUP_TEAM *b) { return a->pot < b->pot; });
    RANDOM random;
    int32_t level = 1;
    size_t next = 0;
    // The limit of 50 levels is what ends the search when no group has room, since the level goes
    // on rising with each fruitless round.
    for (; next < order.size() && level <= 50; ++next) {
        const int32_t start = random.get_number(group_count);
        int32_t g = start;
        bool placed = false;
        while (!placed && level <= 50) {
            ARRAY<TEAM *, int16_t> *list = lists.get(g);
            if (list->get_count() < level && list->get_count() < group_team_count(g)) {
                list->add(order[next]->team);
                order[next]->team = nullptr;
                placed = true;
                break;
            }
            // The walk wraps round, and being back at the start means no group could take the team
            // at this level. From start 2 of four groups the order is 2, 3, 0, 1, and then the
            // level goes up.
            g = (g + 1) % group_count;
            if (g == start)
                ++level;
        }
        // Leaving here skips the increment of next, so the report below starts with the very team
        // that found no place.
        if (!placed)
            break;
    }
    if (next >= order.size())
        return;
    RAW_STRING text("GROUP_STAGE::draw_by_pots - No group has room for the teams");
    for (; next < order.size(); ++next) {
        const TEAM *team = order[next]->team;
        char id[16];
        std::snprintf(id, sizeof(id), " %d", team ? static_cast<int>(team->get_unique_id()) : -1);
        text.append_text(id);
    }
    report_error_string(true, text, 0);
}

// Draws each pot into its own column of a grid of groups, keeping two teams of one stadium or
// nation in opposite halves where it can. Swaps then remove shared nations within a group, and a
// draw that still has one is repeated. Entries and lists are left alone until a grid is accepted,
// so each repeat starts from the same teams.
void GROUP_STAGE::draw_seeded_halves(GROUP_LISTS &lists, int32_t attempt)
{
    const int32_t group_count = lists.get_count();
    const int32_t size = group_team_count(0);
    // The grid needs an even number of groups of one size and pots of one team per group.
    bool fits = group_count > 0 && group_count % 2 == 0 && size > 0 && entries.get_count() == group_count * size;
    for (int32_t g = 0; fits && g < group_count; ++g)
        fits = group_team_count(g) == size;
    // Each pot must hold one team per group: eight groups of four need 32 entries in four pots of
    // eight. The level loop relies on this when it cuts the sorted records into equal slices.
    std::map<uint8_t, int32_t> pot_sizes;
    for (int32_t i = 0; fits && i < entries.get_count(); ++i)
        ++pot_sizes[entries.get(i)->pot];
    for (const auto &pot : pot_sizes)
        fits = fits && pot.second == group_count;
    if (!fits) {
        report_error(true, "GROUP_STAGE::draw_seeded_halves - The groups and pots do not fit two halves; drawn by pots.",
                     0);
        draw_by_pots(lists);
        return;
    }

    struct RECORD
    {
        TEAM *team;
        // An index into the sorted records, or -1 for no partner. It is set after the sort, so the
        // records must not be reordered later.
        int32_t partner;
        // 0 until a half is chosen, then 1 or 2, so that 3 minus the half gives the other one.
        int32_t half;
        uint8_t pot;
        bool placed;
    };
    std::vector<RECORD> records;
    for (int32_t i = 0; i < entries.get_count(); ++i)
        records.push_back({entries.get(i)->team, -1, 0, entries.get(i)->pot, false});
    // Within a pot the higher reputation comes first. The partner search below follows this order,
    // so it pairs the leading teams of a nation before the rest.
    std::stable_sort(records.begin(), records.end(), [](const RECORD &a, const RECORD &b) {
        if (a.pot != b.pot)
            return a.pot < b.pot;
        return (a.team ? a.team->get_reputation() : 0) > (b.team ? b.team->get_reputation() : 0);
    });
    const int32_t count = static_cast<int32_t>(records.size());
    for (int32_t i = 0; i < count; ++i) {
        if (records[i].partner >= 0 || !records[i].team)
            continue;
        // A shared stadium is looked for first, and a shared nation only when that finds nobody. A
        // team has one partner at most: of three teams from one nation and different stadiums, the
        // first two are paired and the third is left alone.
        int32_t found = -1;
        for (int32_t j = i + 1; j < count && found < 0; ++j)
            if (records[j].partner < 0 && records[j].team && records[i].team->get_stadium() &&
                records[j].team->get_stadium() == records[i].team->get_stadium())
                found = j;
        for (int32_t j = i + 1; j < count && found < 0; ++j)
            if (records[j].partner < 0 && nation_of(records[i].team) &&
                nation_of(records[j].team) == nation_of(records[i].team))
                found = j;
        if (found >= 0) {
            records[i].partner = found;
            records[found].partner = i;
        }
    }

    // With eight groups, half 2 is groups 0 to 3 and half 1 is groups 4 to 7.
    const int32_t half_size = group_count / 2;
    // Half 2 is the first groups, half 1 the rest.
    const auto first_group = [half_size](int32_t half) { return half == 2 ? 0 : half_size; };
    std::vector<std::vector<TEAM *>> grid(static_cast<size_t>(group_count), std::vector<TEAM *>(size, nullptr));
    // A team without a nation clashes with nobody. The excepted column lets a team already in the
    // row be tested against the others without meeting itself; -1 tests the whole row.
    const auto row_has_nation = [&grid, size](int32_t g, const NATION *nation, int32_t except_column) {
        for (int32_t c = 0; nation && c < size; ++c)
            if (c != except_column && grid[g][c] && nation_of(grid[g][c]) == nation)
                return true;
        return false;
    };
    RANDOM random;
    for (int32_t level = 0; level < size; ++level) {
        const int32_t first = level * group_count;
        // Free places of this pot in each half, by half number; element 0 is unused. Teams whose
        // half was fixed by a partner from an earlier pot are taken off first.
        int32_t room[3] = {0, half_size, half_size};
        for (int32_t i = first; i < first + group_count; ++i)
            if (records[i].half)
                --room[records[i].half];
        // Each pass places one more record of the slice, so an unplaced one remains for the random
        // pick to find.
        for (int32_t pick = 0; pick < group_count; ++pick) {
            int32_t r = 0;
            do
                r = first + random.get_number(group_count);
            while (records[r].placed);
            RECORD &record = records[r];
            if (!record.half) {
                // The room can fall below zero: if partners have already sent five of eight teams
                // to half 1, its room is 4 - 5 = -1. It counts as none here. Otherwise the chance
                // follows the room, so with 3 and 1 left, half 1 is chosen three times in four.
                const int32_t room_1 = std::max(0, room[1]);
                const int32_t room_2 = std::max(0, room[2]);
                if (room_1 + room_2 > 0)
                    record.half = random.get_number(room_1 + room_2) < room_1 ? 1 : 2;
                else
                    record.half = 1;
                --room[record.half];
                if (record.partner >= 0 && !records[record.partner].placed && !records[record.partner].half) {
                    const int32_t other = 3 - record.half;
                    RECORD &partner = records[record.partner];
                    // A partner in a later pot only has its half noted, as its place is taken off
                    // when that pot's level begins. A partner in this pot uses a place now, and
                    // when the other half has none left it waits for its own draw.
                    if (partner.pot != record.pot) {
                        partner.half = other;
                    } else if (room[other] > 0) {
                        partner.half = other;
                        --room[other];
                    }
                }
            }
            // The record's half, or the other one when its column is full there.
            int32_t target = -1;
            // Within a half, the first group without a compatriot is preferred, then any group
            // with the column free. The column has as many cells as the pot has teams, so one of
            // the two halves still has a cell.
            for (int32_t pass = 0; pass < 2 && target < 0; ++pass) {
                const int32_t half = pass == 0 ? record.half : 3 - record.half;
                const int32_t from = first_group(half);
                for (int32_t g = from; g < from + half_size && target < 0; ++g)
                    if (!grid[g][level] && !row_has_nation(g, nation_of(record.team), -1))
                        target = g;
                for (int32_t g = from; g < from + half_size && target < 0; ++g)
                    if (!grid[g][level])
                        target = g;
            }
            grid[target][level] = record.team;
            record.placed = true;
        }
    }

    // Swaps stay within one column and one half, so each group keeps one team per pot and partners
    // stay apart. Only the row that receives the moved team is checked before a swap; the test
    // below covers whatever comes back the other way.
    for (int32_t half = 1; half <= 2; ++half) {
        const int32_t from = first_group(half);
        for (int32_t l = 0; l < size; ++l)
            for (int32_t h = from; h < from + half_size; ++h) {
                const NATION *nation = nation_of(grid[h][l]);
                if (!nation || !row_has_nation(h, nation, l))
                    continue;
                for (int32_t m = from; m < from + half_size; ++m)
                    if (m != h && !row_has_nation(m, nation, -1)) {
                        std::swap(grid[h][l], grid[m][l]);
                        break;
                    }
            }
    }

    // Up to five repeats follow the first draw. The sixth grid is accepted even with a clash, so
    // the recursion ends when the nations cannot be kept apart.
    bool clash = false;
    for (int32_t g = 0; g < group_count && !clash; ++g)
        for (int32_t c = 0; c < size && !clash; ++c)
            clash = nation_of(grid[g][c]) && row_has_nation(g, nation_of(grid[g][c]), c);
    if (clash && attempt < 5) {
        draw_seeded_halves(lists, attempt + 1);
        return;
    }
    for (int32_t i = 0; i < entries.get_count(); ++i)
        entries.get(i)->team = nullptr;
    for (int32_t g = 0; g < group_count; ++g) {
        lists.get(g)->clear(false, true);
        for (int32_t c = 0; c < size; ++c)
            if (grid[g][c])
                lists.get(g)->add(grid[g][c]);
    }
}

// Places paired teams in different groups, with at most two pot-0 teams and two others in each,
// and keeps nations apart. It repeats the draw while a team finds no group. The entries' teams are
// cleared only at the very end, since each repeat reads them again.
void GROUP_STAGE::draw_pairs(GROUP_LISTS &lists, int32_t attempt)
{
    constexpr int32_t cells = 4;
    const int32_t group_count = lists.get_count();
    bool fits = group_count > 0 && group_count <= cells && entries.get_count() <= cells * cells;
    for (int32_t g = 0; fits && g < group_count; ++g)
        fits = group_team_count(g) <= cells;
    if (!fits) {
        report_error(true, "GROUP_STAGE::draw_pairs - More than four groups of four; drawn by pots.", 0);
        draw_by_pots(lists);
        return;
    }
    // The teams of each nation in this stage, counted here rather than on the nations.
    std::map<const NATION *, int32_t> nation_counts;
    for (int32_t i = 0; i < entries.get_count(); ++i)
        ++nation_counts[nation_of(entries.get(i)->team)];
    std::vector<GROUP_TEAM *> sorted;
    for (int32_t i = 0; i < entries.get_count(); ++i)
        sorted.push_back(entries.get(i));
    // Nations with the most teams go first, while the grid is still open, because they have the
    // fewest groups left to them. The nation's reputation and then the pot settle equal counts.
    std::stable_sort(sorted.begin(), sorted.end(), [&nation_counts](const GROUP_TEAM *a, const GROUP_TEAM *b) {
        const NATION *first = nation_of(a->team);
        const NATION *second = nation_of(b->team);
        if (nation_counts[first] != nation_counts[second])
            return nation_counts[first] > nation_counts[second];
        const int32_t first_order = first ? first->get_nation_reputation() : 0;
        const int32_t second_order = second ? second->get_nation_reputation() : 0;
        if (first_order != second_order)
            return first_order > second_order;
        return a->pot < b->pot;
    });

    // Pairs of two places: a pot-0 team first, the other second, each with its partner.
    std::vector<GROUP_TEAM *> arranged;
    std::vector<bool> taken(sorted.size(), false);
    for (size_t i = 0; i < sorted.size(); ++i) {
        if (taken[i])
            continue;
        taken[i] = true;
        GROUP_TEAM *pair[2] = {nullptr, nullptr};
        // The entry's own pot picks its place in the pair and the partner gets whichever place is
        // left. Two pot-0 partners therefore still fill both places, and a team without a partner
        // stands alone.
        pair[sorted[i]->pot == 0 ? 0 : 1] = sorted[i];
        for (size_t j = 0; j < sorted.size(); ++j)
            if (!taken[j] && sorted[j]->pair_or_group == sorted[i]->pair_or_group) {
                taken[j] = true;
                pair[pair[0] ? 1 : 0] = sorted[j];
                break;
            }
        for (GROUP_TEAM *member : pair)
            if (member)
                arranged.push_back(member);
    }

    RANDOM random;
    std::vector<int32_t> order;
    for (int32_t g = group_count - 1; g >= 0; --g)
        order.push_back(g);
    // The shuffled order settles ties below: only a group with strictly fewer teams replaces the
    // best so far, so among equals the one earlier in this order wins.
    for (int32_t i = 0; i < group_count; ++i)
        std::swap(order[i], order[random.get_number(group_count)]);

    std::vector<std::vector<GROUP_TEAM *>> grid(static_cast<size_t>(group_count),
                                                std::vector<GROUP_TEAM *>(cells, nullptr));
    const auto team_count_of = [&grid](int32_t g) {
        return static_cast<int32_t>(std::count_if(grid[g].begin(), grid[g].end(), [](auto *c) { return c; }));
    };
    std::vector<GROUP_TEAM *> unplaced;
    for (GROUP_TEAM *entry : arranged) {
        // Cells 0 and 1 of a row are for pot 0, cells 2 and 3 for the other pots. A group with
        // both cells of a kind taken is passed over even if the rest of its row is empty.
        const int32_t first_slot = entry->pot == 0 ? 0 : 2;
        int32_t best = -1;
        for (int32_t g : order) {
            if (team_count_of(g) >= cells || (grid[g][first_slot] && grid[g][first_slot + 1]))
                continue;
            bool clash = false;
            // Sharing either the pair number or the nation rules the group out. Teams without a
            // nation are held apart by the pair number alone.
            for (const GROUP_TEAM *held : grid[g])
                clash = clash || (held && (held->pair_or_group == entry->pair_or_group ||
                                           (nation_of(held->team) && nation_of(held->team) == nation_of(entry->team))));
            if (!clash && (best < 0 || team_count_of(g) < team_count_of(best)))
                best = g;
        }
        if (best < 0) {
            unplaced.push_back(entry);
            continue;
        }
        grid[best][grid[best][first_slot] ? first_slot + 1 : first_slot] = entry;
    }
    // After twenty repeats the teams left over go into the first empty cells found, with no regard
    // to pair, nation or pot.
    if (!unplaced.empty() && attempt < 20) {
        draw_pairs(lists, attempt + 1);
        return;
    }
    for (GROUP_TEAM *entry : unplaced) {
        bool placed = false;
        for (int32_t g = 0; g < group_count && !placed; ++g)
            for (int32_t c = 0; c < cells && !placed; ++c)
                if (!grid[g][c]) {
                    grid[g][c] = entry;
                    placed = true;
                }
    }
    for (int32_t g = 0; g < group_count; ++g) {
        lists.get(g)->clear(false, true);
        // Every drawn team keeps its group, wherever in the row the draw put it.
        for (int32_t c = 0; c < cells; ++c)
            if (grid[g][c])
                lists.get(g)->add(grid[g][c]->team);
    }
    for (int32_t i = 0; i < entries.get_count(); ++i)
        entries.get(i)->team = nullptr;
}

// Lines the teams up by the location_x of their stadium's city, highest first, and cuts the line
// into groups, so teams close to each other on that axis tend to play together. Group 0 is filled
// before group 1 gets a team.
void GROUP_STAGE::draw_by_location(GROUP_LISTS &lists)
{
    const auto coordinate = [](const GROUP_TEAM *entry, float &x) {
        const STADIUM *stadium = entry->team ? entry->team->get_stadium() : nullptr;
        const CITY *city = stadium ? stadium->get_city() : nullptr;
        if (city)
            x = city->location_x;
        return city != nullptr;
    };
    std::vector<GROUP_TEAM *> order;
    for (int32_t i = 0; i < entries.get_count(); ++i)
        order.push_back(entries.get(i));
    // Both x and y hold a location_x here, of the first and the second team. A team whose city
    // cannot be found goes behind those with one, and teams of equal value keep their entry order.
    std::stable_sort(order.begin(), order.end(), [&coordinate](const GROUP_TEAM *a, const GROUP_TEAM *b) {
        float x = 0;
        float y = 0;
        const bool first = coordinate(a, x);
        const bool second = coordinate(b, y);
        if (first != second)
            return first;
        return first && x > y;
    });
    size_t next = 0;
    for (int32_t g = 0; g < lists.get_count(); ++g)
        for (int32_t i = 0; i < group_team_count(g) && next < order.size(); ++i, ++next) {
            lists.get(g)->add(order[next]->team);
            order[next]->team = nullptr;
        }
}

// Every team still undrawn goes to the first group with room.
void GROUP_STAGE::place_remaining_teams(GROUP_LISTS &lists)
{
    const int32_t group_count = lists.get_count();
    for (int32_t i = 0; i < entries.get_count(); ++i) {
        GROUP_TEAM *entry = entries.get(i);
        // An empty entry means its team has been drawn. A draw that calls this must empty each
        // entry as it places the team, or the team would be placed twice.
        if (!entry->team)
            continue;
        for (int32_t g = 0; g < group_count; ++g)
            if (lists.get(g)->get_count() < group_team_count(g)) {
                lists.get(g)->add(entry->team);
                entry->team = nullptr;
                break;
            }
    }
}

// Reads pair_or_group as a group index, where draw_pairs reads the same field as a pair number. A
// team whose group does not exist or is already full is left for place_remaining_teams, so earlier
// entries have first claim on a group.
void GROUP_STAGE::draw_preassigned(GROUP_LISTS &lists)
{
    const int32_t group_count = lists.get_count();
    for (int32_t i = 0; i < entries.get_count(); ++i) {
        GROUP_TEAM *entry = entries.get(i);
        const int32_t g = entry->pair_or_group;
        if (g < group_count && lists.get(g)->get_count() < group_team_count(g)) {
            lists.get(g)->add(entry->team);
            entry->team = nullptr;
        }
    }
    place_remaining_teams(lists);
}

void GROUP_STAGE::draw_fixed_groups(GROUP_LISTS &lists)
{
    const int32_t group_count = lists.get_count();
    ACTUAL_COMP *comp = get_comp();
    for (int32_t i = 0; i < entries.get_count(); ++i) {
        GROUP_TEAM *entry = entries.get(i);
        // 255 stands for no section. It lies beyond the group indices, so such a team fails the
        // next test and is placed with the remaining ones.
        const int32_t g = comp && entry->team ? comp->get_draw_section(entry->team) : 255;
        if (g < group_count && lists.get(g)->get_count() < group_team_count(g)) {
            lists.get(g)->add(entry->team);
            entry->team = nullptr;
        }
    }
    place_remaining_teams(lists);
}

// ---- the special formats

namespace {

// A fixture of the special formats: the stage's own, group index 255, the values of the
// first group's settings.
void fill_special_template(FIXTURE &fixture, const GROUP_STAGE &stage, const LEAGUE_SETTINGS &first,
                           STAGE_NAME *first_name, STAGE_NAME *second_name)
{
    // Starts from a fresh fixture, so fields not set below have their default values.
    fixture = FIXTURE();
    ACTUAL_COMP *comp = stage.get_comp();
    fixture.competition = comp;
    fixture.season_year = comp ? static_cast<int16_t>(comp->get_season_year()) : 0;
    fixture.stage_index = static_cast<uint8_t>(stage.get_index());
    fixture.group_index = 255;
    fixture.first_stage_name = first_name;
    fixture.second_stage_name = second_name;
    fixture.third_stage_name = nullptr;
    fixture.match_rules = first.match_rules;
    fixture.fixture_kind = first.fixture_kind;
    fixture.substitution_rule = first.substitution_rule;
    fixture.broadcast_code = first.broadcast_code;
}

} // namespace

// Makes the groups as usual but gives them one common fixture list, built from all their teams in
// a single table of 18 places.
void GROUP_STAGE::set_up_joint_schedule(GROUP_LISTS &lists)
{
    const int32_t group_count = lists.get_count();
    // Group 0's teams come first, then group 1's and so on, each group in ranked order. The
    // round-robin works on places in this list, so the order of the groups shapes the schedule.
    ARRAY<TEAM *, int16_t> joint;
    for (int32_t g = 0; g < group_count; ++g) {
        sort_by_league_level(*lists.get(g));
        for (int32_t i = 0; i < lists.get(g)->get_count(); ++i)
            joint.add(lists.get(g)->get(i));
    }
    for (int32_t g = 0; g < group_count; ++g) {
        LEAGUE_SETTINGS *own = settings->get_group_settings(g);
        if (!own) {
            add_group(g, *lists.get(g), nullptr);
            continue;
        }
        auto *group = new LEAGUE_STAGE(static_cast<int8_t>(g), *lists.get(g), this);
        groups.add(group);
        own->set_stage_name_record(nullptr);
        // Cleared before the group receives the settings, as the matches of this format are made
        // from the joint list further down.
        own->fixtures_at_setup = 0;
        group->set_table_settings(own);
        own->set_stage_name(get_group_stage_name_id(settings->naming_kind, g));
    }
    settings->release_group_settings();
    // Read back from the group because the stage has just let go of the settings. A first group
    // without settings gives none, which stops the schedule below.
    LEAGUE_SETTINGS *first = groups.get_count() > 0 ? groups.get(0)->get_league_settings() : nullptr;
    // Tested after the groups are made, so a failure still leaves the groups with their teams,
    // only without this schedule.
    if (group_count != joint_groups || joint.get_count() > joint_table_teams || !first) {
        report_error(true, "GROUP_STAGE::set_up_joint_schedule - The joint schedule needs four groups of 18 teams at most.",
                     0);
        return;
    }
    FIXTURE fixture_template;
    fill_special_template(fixture_template, *this, *first, get_stage_name(), nullptr);
    first->get_match_dates().sort_by_date();
    ROUND_ROBIN_TABLE table;
    if (!table.build(joint_table_teams))
        return;
    LEAGUE_STAGE::build_round_fixtures(fixture_template, first->get_match_dates(), joint, table, false, nullptr);
}

// Each group of five plays within itself on 20 dates, and then the two groups meet on 10 and on 4
// further dates. Both groups take copies of the first group's settings, and the dates of each
// phase are drawn at random from those not yet used.
void GROUP_STAGE::set_up_split_groups(GROUP_LISTS &lists)
{
    const int32_t group_count = lists.get_count();
    LEAGUE_SETTINGS *template_settings = settings->get_group_settings(0);
    int32_t dates_needed = 0;
    for (int32_t phase : split_phase_dates)
        dates_needed += phase;
    bool fits = group_count == 2 && template_settings &&
                template_settings->get_match_dates().get_count() >= dates_needed;
    for (int32_t g = 0; fits && g < 2; ++g)
        fits = lists.get(g)->get_count() >= split_group_size;

    // The first five of each ranked group: places 0 to 4 are group 0 and 5 to 9 are group 1. The
    // group loop below relies on this when it reads place g * 5 + i. Teams ranked lower get no
    // fixtures.
    ARRAY<TEAM *, int16_t> joint;
    for (int32_t g = 0; g < group_count; ++g) {
        sort_by_league_level(*lists.get(g));
        for (int32_t i = 0; i < split_group_size && i < lists.get(g)->get_count(); ++i)
            joint.add(lists.get(g)->get(i));
    }
    for (int32_t g = 0; g < group_count; ++g) {
        if (!template_settings) {
            add_group(g, *lists.get(g), nullptr);
            continue;
        }
        // Each group needs settings of its own, since the shared ones are deleted at the end. The
        // copy drops the stage name it started from and is given the group's name below.
        auto *copy = new LEAGUE_SETTINGS;
        *copy = *template_settings;
        copy->set_stage_name_record(nullptr);
        copy->fixtures_at_setup = 0;
        auto *group = new LEAGUE_STAGE(static_cast<int8_t>(g), *lists.get(g), this);
        groups.add(group);
        group->set_table_settings(copy);
        copy->set_stage_name(get_group_stage_name_id(settings->naming_kind, g));
    }
    if (!fits) {
        report_error(true,
                     "GROUP_STAGE::set_up_split_groups - Two groups of five and 34 match dates are needed; no fixtures made.",
                     0);
    } else {
        FIXTURE fixture_template;
        fill_special_template(fixture_template, *this, *template_settings, get_stage_name(),
                              template_settings->get_stage_name());
        const LEAGUE_DATE_ARRAY &source = template_settings->get_match_dates();
        // Shared by the three phases, so no date is used twice: of 34 dates the first phase leaves
        // 14, the second 4 and the third none. Extra dates stay unused.
        std::vector<bool> used(static_cast<size_t>(source.get_count()), false);
        RANDOM random;
        LEAGUE_DATE_ARRAY working;
        const auto draw_dates = [&](int32_t n) {
            working.clear(true, true);
            for (int32_t i = 0; i < n; ++i) {
                const int32_t index = first_free_date(used, random);
                used[static_cast<size_t>(index)] = true;
                // The working list holds copies because it is cleared for each phase, while the
                // source list has to stay whole.
                working.add_date(new LEAGUE_DATE(*source.get(index)));
            }
            working.sort_by_date();
        };
        // One draw serves both groups, so they play on the same dates. Five teams need five rounds
        // to meet once, one resting in each, so 20 dates have room for four such series.
        draw_dates(split_phase_dates[0]);
        for (int32_t g = 0; g < 2; ++g) {
            ARRAY<TEAM *, int16_t> group_teams;
            for (int32_t i = 0; i < split_group_size; ++i)
                group_teams.add(joint.get(g * split_group_size + i));
            ROUND_ROBIN_TABLE table;
            if (table.build(split_group_size))
                LEAGUE_STAGE::build_round_fixtures(fixture_template, working, group_teams, table, false, nullptr);
        }
        // These phases use the joint list of ten, because each match pairs teams of different
        // groups. Five rounds of five matches cover the 25 pairings, so 10 dates have room for two
        // series, while 4 fall one round short of one.
        for (int32_t phase = 1; phase <= 2; ++phase) {
            draw_dates(split_phase_dates[phase]);
            ROUND_ROBIN_TABLE table;
            table.set_cross_groups(phase);
            LEAGUE_STAGE::build_round_fixtures(fixture_template, working, joint, table, false, nullptr);
        }
    }
    // The template and its dates are read up to this point, so they cannot go earlier. It runs
    // whether or not fixtures were made.
    delete_rule_group_settings();
}

// For formats whose groups hold copies. It must not follow a path that gives the stage's own
// settings to the groups, as set_up_joint_schedule does, because those groups still use them.
void GROUP_STAGE::delete_rule_group_settings()
{
    for (int32_t g = 0; g < settings->get_group_settings_count(); ++g)
        delete settings->get_group_settings(g);
    settings->release_group_settings();
}

namespace {

// Places in the rota, from 0 to 21, not places in the list of match dates.
constexpr int32_t four_fixture_dates[] = {2, 5, 8, 12, 15, 18};

bool has_four_fixtures(int32_t rota_date)
{
    return std::find(std::begin(four_fixture_dates), std::end(four_fixture_dates), rota_date) !=
           std::end(four_fixture_dates);
}

} // namespace

// Works out one pairing of the rota from the two numbers alone, as group and position in group. It
// returns false past the day's last fixture, which callers can use to end their loop; out is then
// left as it was.
bool GROUP_STAGE::get_rota_fixture(int32_t rota_date, int32_t fixture, ROTA_FIXTURE &out)
{
    if (rota_date < 0 || rota_date >= rota_dates || fixture < 0)
        return false;
    // Counts the earlier rota dates of the same kind, because the days of four and the days of six
    // each run through their own cycle. Rota date 5 follows one day of four, date 2, and rota date
    // 7 follows five days of six.
    int32_t before = 0;
    for (int32_t k = 0; k < rota_date; ++k)
        if (has_four_fixtures(k) == has_four_fixtures(rota_date))
            ++before;
    int32_t first_group = 0;
    int32_t first_position = 0;
    int32_t second_group = 0;
    int32_t second_position = 0;
    if (has_four_fixtures(rota_date)) {
        if (fixture >= 4)
            return false;
        // Which two groups meet, for fixtures 0 and 1 and for fixtures 2 and 3.
        static constexpr int32_t pairs[3][2][2] = {{{2, 1}, {1, 0}}, {{2, 0}, {2, 1}}, {{1, 0}, {2, 0}}};
        const int32_t(&groups_met)[2] = pairs[before % 3][fixture / 2];
        first_group = groups_met[0];
        second_group = groups_met[1];
        // Both sides hold the same position, the fixture's number. On rota date 5, fixture 2 has
        // before = 1, which picks groups 2 and 1, and since that is odd, group 1's position 2 is
        // at home to group 2's position 2.
        first_position = second_position = fixture;
    } else {
        if (fixture >= 6)
            return false;
        const int32_t r = before % 4;
        // The second and fourth runs of four days shift each position by 2, and r turns the
        // opponents by one more each day. On rota date 7, before is 5, so r = 1 and b = 2: fixture
        // 0 pairs group 2's position 2 with group 1's position 3. All twelve teams play once on
        // such a day.
        const int32_t b = (before >= 4 && before <= 7) || before >= 12 ? 2 : 0;
        const bool even = r % 2 == 0;
        static constexpr int32_t first_groups[6] = {2, 2, 2, 2, 1, 1};
        static constexpr int32_t second_groups[6] = {1, 1, 0, 0, 0, 0};
        const int32_t firsts[6] = {b, b + 1, b + 2, b + 3, b + r + 2, b + r + 3};
        // The last two entries swap on odd r. Without that, a group 1 team would meet only the
        // group 0 team two positions away on days of six; with it, positions one and three apart
        // meet as well.
        const int32_t seconds[6] = {b + r,     b + 1 + r,          b + 2 + r,
                                    b + 3 + r, even ? b + r : b + r + 1, even ? b + r + 1 : b + r};
        first_group = first_groups[fixture];
        second_group = second_groups[fixture];
        first_position = firsts[fixture] % 4;
        second_position = seconds[fixture] % 4;
    }
    // Home and away alternate with the count of days of the same kind, so fixtures on two
    // successive days of six have opposite groups at home.
    const bool first_at_home = before % 2 == 0;
    out.home_group = static_cast<int8_t>(first_at_home ? first_group : second_group);
    out.home_position = static_cast<int8_t>(first_at_home ? first_position : second_position);
    out.away_group = static_cast<int8_t>(first_at_home ? second_group : first_group);
    out.away_position = static_cast<int8_t>(first_at_home ? second_position : first_position);
    return true;
}

// Twelve teams in three groups meet only teams of the other groups, over 22 of the season's dates.
// The groups and their tables are made even when the teams or dates do not fit; only the fixtures
// are left out.
void GROUP_STAGE::set_up_three_group_rota(GROUP_LISTS &lists)
{
    constexpr int32_t rota_groups = 3;
    constexpr int32_t rota_group_size = 4;
    const int32_t group_count = lists.get_count();
    LEAGUE_SETTINGS *template_settings = settings->get_group_settings(0);
    bool fits = group_count == rota_groups && template_settings &&
                template_settings->get_match_dates().get_count() >= rota_dates_needed;
    for (int32_t g = 0; fits && g < rota_groups; ++g)
        fits = lists.get(g)->get_count() >= rota_group_size;

    QV_DATE rota[rota_dates];
    if (template_settings) {
        LEAGUE_DATE_ARRAY &dates = template_settings->get_match_dates();
        // The rota's indices count dates in calendar order, so the list must be sorted before they
        // are used.
        dates.sort_by_date();
        // Runs before the groups copy the template, so the copies carry the marked rounds too. The
        // dates are kept apart in rota for the fixtures made later.
        for (int32_t k = 0; fits && k < rota_dates; ++k) {
            LEAGUE_DATE *date = dates.get(rota_date_indices[k]);
            rota[k] = date->date;
            // Round 254, the byte the files keep, in the signed field.
            date->round = static_cast<int8_t>(254);
        }
    }
    for (int32_t g = 0; g < group_count; ++g) {
        // Must come before the fixtures, because the rota names teams by position: position 0 is
        // the group's best-ranked team by last league level and place.
        sort_by_league_level(*lists.get(g));
        if (!template_settings) {
            add_group(g, *lists.get(g), nullptr);
            continue;
        }
        auto *copy = new LEAGUE_SETTINGS;
        *copy = *template_settings;
        copy->set_stage_name_record(nullptr);
        auto *group = new LEAGUE_STAGE(static_cast<int8_t>(g), *lists.get(g), this);
        groups.add(group);
        group->set_table_settings(copy);
        copy->set_stage_name(get_group_stage_name_id(settings->naming_kind, g));
    }
    if (!fits) {
        report_error(true,
                     "GROUP_STAGE::set_up_three_group_rota - Three groups of four and 34 match dates are needed; no "
                     "fixtures made.",
                     0);
        delete_rule_group_settings();
        return;
    }
    FIXTURE fixture_template;
    fill_special_template(fixture_template, *this, *template_settings, template_settings->get_stage_name(), nullptr);
    COMP_MANAGER *manager = get_comp_manager();
    STADIUM_MANAGER *stadiums = manager ? manager->get_stadium_manager() : nullptr;
    bool complete = true;
    // The first fixture the calendar turns down ends the whole rota; fixtures added before it
    // stay.
    for (int32_t k = 0; k < rota_dates && complete; ++k) {
        // The round is the place among all sorted match dates, not the rota's own count: rota date
        // 2 plays as round 3.
        fixture_template.round_number = static_cast<uint8_t>(rota_date_indices[k]);
        fixture_template.date = rota[k];
        ROTA_FIXTURE pairing;
        for (int32_t f = 0; complete && get_rota_fixture(k, f, pairing); ++f) {
            auto *fixture = new FIXTURE(fixture_template);
            // The check above guarantees four teams in each list, so positions 0 to 3 can be read
            // without a further test.
            fixture->home_team = lists.get(pairing.home_group)->get(pairing.home_position);
            fixture->away_team = lists.get(pairing.away_group)->get(pairing.away_position);
            if (stadiums)
                stadiums->choose_fixture_venue(fixture, 1);
            // The calendar takes the fixture over whatever it answers.
            complete = manager ? manager->add_fixture(fixture, rota_date_tries) : (delete fixture, false);
        }
    }
    // The groups have their own copies, so the template is deleted once the rota has been laid out
    // or broken off.
    delete_rule_group_settings();
}
