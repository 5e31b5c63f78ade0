/*
 * Writes a text report for a nation's season and for the European season, and one for each
 * national tournament edition, by watching the running game from outside. watch() does its work
 * once per new date value: on days before a season roll may fall it saves the leagues, cups and
 * divisions as text and ids, because the roll replaces them, and once a saved season year has
 * changed it joins that snapshot to the state after the roll and writes the file.
 * watch_day_start() renews such a snapshot just before the roll. Warnings arrive as one growing
 * list shared by the reports, which remember how far they have read by index. take_checkpoint()
 * returns what was written since the last checkpoint and restarts the counts, so that a run
 * continued from there gives the same text.
 */
#include "tools/headless/season_report.h"

#include "tools/headless/comp_lookups.h"
#include "tools/headless/tournament_report.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/comp_stats.h"
#include "competitions/cup_round.h"
#include "competitions/cup_stage.h"
#include "competitions/eur_seeding.h"
#include "competitions/fixture.h"
#include "competitions/find_comp.h"
#include "competitions/fixture_manager.h"
#include "competitions/group_stage.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "competitions/stage_fate_action.h"
#include "competitions/team_comp_stats.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "managers/human_non_players.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/team_container_history.h"
#include "managers/team_container_record_manager.h"
#include "platform/host/host_clipboard.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <tuple>

// Game text is in code page 1252 while the reports are UTF-8, so names pass through here before
// they are joined to a line. A null pointer gives an empty string.
std::string utf8(const char *text)
{
    return host::convert_1252_to_utf8(text ? text : "");
}

// A side without a name is shown by its unique id, so two nameless sides can still be told apart.
// Null gives "(none)", which tie_text relies on for an empty side of a tie.
std::string team_name(const TEAM_BASE *team)
{
    if (!team)
        return "(none)";
    RAW_STRING name;
    team->get_text(name, "");
    return name.is_empty() ? "team " + std::to_string(team->get_unique_id()) : utf8(name.get_text());
}

namespace {

std::string utf8(const RAW_STRING &text)
{
    // The leading :: is needed. Inside this namespace the plain name finds this overload first and
    // hides the outer one, so the call would not reach the version that takes a const char
    // pointer.
    return ::utf8(text.get_text());
}

// An empty result means no nation or no code. count_settled() depends on that: it collects the
// codes of both sides and then erases the empty one.
std::string nation_code(const NATION *nation)
{
    return nation && nation->three_letter_code.get_text() ? nation->three_letter_code.get_text()
                                                          : std::string();
}

} // namespace

// Null reads "no division" because the list of moves prints clubs that come from, or drop to, no
// league at all.
std::string comp_name(const COMP *comp)
{
    if (!comp)
        return "no division";
    const std::string name = utf8(comp->get_long_name());
    return name.empty() ? "competition " + std::to_string(comp->get_unique_id()) : name;
}

// An empty result tells the callers to fall back to a number, such as "Stage 2" or "Round 1".
std::string stage_name_text(const STAGE_NAME *name)
{
    if (!name)
        return std::string();
    RAW_STRING text;
    name->get_text(text, "long");
    return utf8(text);
}

std::string nation_name(const NATION *nation)
{
    if (!nation)
        return "(none)";
    RAW_STRING name;
    nation->get_text(name, "long");
    return name.is_empty() ? nation_code(nation) : utf8(name);
}

std::string padded(const std::string &text, size_t width)
{
    // The width is counted in characters, not bytes, so that accented names keep the columns
    // straight. In UTF-8 the bytes after the first of a character have 10 as their top two bits: é
    // is C3 A9, and A9 & C0 is 80, so the pair counts as one. Text longer than the width is
    // returned whole and pushes the rest of its line to the right.
    size_t characters = 0;
    for (const char c : text)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return characters >= width ? text : text + std::string(width - characters, ' ');
}

namespace {

namespace fs = std::filesystem;

// Indexed by FIXTURE_KIND, the same value that indexes the counts, so the order here must follow
// that enumeration. A new kind needs its name at the matching place.
const char *const kind_names[SEASON_REPORT::fixture_kinds] = {"league",   "cup",           "European",
                                                              "friendly", "international", "reserve"};
// Stands beside the nations' three-letter codes as a key of the associations and of the settled
// counts, and begins the European file's name.
const char *const european_code = "EUR";

// The pattern must take exactly two ints. Output beyond 63 characters is cut off by snprintf,
// which is ample for the scores and dates built here.
std::string format(const char *pattern, int32_t a, int32_t b)
{
    char text[64];
    std::snprintf(text, sizeof(text), pattern, a, b);
    return text;
}

// DD/MM/YYYY.
std::string date_text(const QV_SHORT_DATE &date)
{
    // The month counts from 0, hence the 1 added: day 3 of month 7 gives "03/08/" before the year.
    return format("%02d/%02d/", date.get_day_of_month(), date.get_month() + 1) + std::to_string(date.get_year());
}

// Decides both which competitions go into a nation's tables and which fixtures count as league
// matches. Reserve leagues are not among them; kind_of() tests for those separately.
bool is_league_type(uint8_t type)
{
    return type == comp_types::top_league || type == comp_types::lower_league ||
           type == comp_types::regional_leagues;
}

bool is_cup_type(uint8_t type)
{
    return type == comp_types::national_cup || type == comp_types::league_cup ||
           type == comp_types::other_cup || type == comp_types::super_cup;
}

// The running competitions of the group that pass the test, by level and then by id.
template <class TEST> std::vector<ACTUAL_COMP *> group_comps(const RULE_GROUP *group, TEST test)
{
    // The table holds records of several kinds, so the cast drops those that are not running
    // competitions. The sort makes the order independent of the table's, and take_snapshot()
    // relies on it to find the top league first. Without a database the list is empty.
    std::vector<ACTUAL_COMP *> list;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *comps = database ? database->get_table(table_ids::competitions) : nullptr;
    for (int32_t i = 0; comps && i < comps->get_count(); ++i) {
        auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i));
        if (comp && comp->get_rule_group() == group && comp->is_active(true) && test(comp))
            list.push_back(comp);
    }
    std::sort(list.begin(), list.end(), [](const ACTUAL_COMP *a, const ACTUAL_COMP *b) {
        return std::make_tuple(a->get_league_level(), a->get_unique_id()) <
               std::make_tuple(b->get_league_level(), b->get_unique_id());
    });
    return list;
}

// The label becomes part of the file name and the key under which a European season is remembered
// as written, so both ways of reaching write_european() must build it here.
std::string season_label(uint16_t year, bool across_years)
{
    RAW_STRING text;
    format_season_years(year, across_years, text);
    return text.get_text() ? text.get_text() : std::to_string(year);
}

std::string file_name(const std::string &code, const std::string &season)
{
    // A season label can hold a slash, which a path would read as a folder. Code "ABC" with season
    // "2001/02" becomes "ABC_2001-02.txt".
    std::string name = code + "_" + season + ".txt";
    std::replace(name.begin(), name.end(), '/', '-');
    return name;
}

// A side can be punished more than once in a season, so the deductions are added up. The result is
// a positive number of points to take away, and 0 when the league has no settings.
int32_t deduction_of(const LEAGUE_STAGE &stage, const TEAM *team)
{
    const LEAGUE_SETTINGS *settings = stage.get_league_settings();
    int32_t points = 0;
    for (int32_t i = 0; settings && i < settings->get_fate_actions().get_count(); ++i) {
        const auto *deducted = dynamic_cast<const LEAGUE_FATE_ACTION_TEAM_POINTS_DEDUCTED *>(
            settings->get_fate_actions().get(i));
        if (deducted && deducted->team == team)
            points += deducted->points;
    }
    return points;
}

std::string european_place(const TEAM *team)
{
    const COMP *cup = team ? team->get_continental_cup() : nullptr;
    if (!cup)
        return std::string();
    return "European place: " + comp_name(cup) + " stage " +
           std::to_string(team->get_continental_cup_stage());
}

std::string fate_text(const LEAGUE_TEAM &row)
{
    // The title and the fate are kept separately in the row, so a side can have both, and a
    // European place after them: "champion, promoted, European place: ...". A fate not named in
    // the switch adds nothing.
    std::vector<std::string> words;
    if (row.flags & row_flags::champion)
        words.push_back("champion");
    switch (row.fate) {
    case row_fates::promoted:
        words.push_back("promoted");
        break;
    case row_fates::upper_playoff:
    case row_fates::lower_playoff:
        words.push_back("play-off");
        break;
    case row_fates::relegated:
        words.push_back("relegated");
        break;
    case row_fates::qualified:
        words.push_back("qualified");
        break;
    default:
        break;
    }
    const std::string europe = european_place(row.team);
    if (!europe.empty())
        words.push_back(europe);
    std::string text;
    for (const std::string &word : words)
        text += (text.empty() ? "" : ", ") + word;
    return text;
}

void write_table(const LEAGUE_STAGE &stage, const std::string &title, std::string &out)
{
    out += "  " + title + "\n";
    // The heading's spacing repeats the field widths of the figures below: four columns of 4, two
    // of 5, one of 6 and two of 5. Change both together.
    out +=
        "    " + padded("Pos", 4) + padded("Club", 32) + "   P   W   D   L   GF   GA    GD  Pts  Ded  Fate\n";
    for (int32_t r = 0; r < stage.get_team_count(); ++r) {
        const LEAGUE_TEAM *row = stage.get_row(r);
        if (!row)
            continue;
        const LEAGUE_TEAM_RECORD &record = row->overall;
        char figures[96];
        std::snprintf(figures, sizeof(figures), "%4d%4d%4d%4d%5d%5d%6d%5d%5d  ", record.played, record.won,
                      record.drawn, record.lost, record.goals_for, record.goals_against,
                      record.goals_for - record.goals_against, record.points, deduction_of(stage, row->team));
        // The place is the row's index plus one, so a skipped empty row leaves a gap in the
        // numbers instead of moving up the sides below it.
        out += "    " + padded(std::to_string(r + 1), 4) + padded(team_name(row->team), 32) + figures +
               fate_text(*row) + "\n";
    }
}

// A negative number of goals marks a score that has not been set. The same test serves normal
// time, extra time and shoot-outs.
bool is_set_goals(int8_t goals)
{
    return goals >= 0;
}

// A tie's matches with their scores and its winner.
std::string tie_text(CUP_STAGE &stage, const CUP_TIE &tie)
{
    // The tie stores indices into the stage's entries, not teams. A negative index is a side not
    // yet known, and it stays null here and prints as "(none)".
    const TEAM *teams[2] = {};
    for (int32_t side = 0; side < 2; ++side) {
        const CUP_TEAM_ENTRY *entry =
            tie.sides[side].team >= 0 ? stage.get_entry(tie.sides[side].team) : nullptr;
        teams[side] = entry ? entry->team : nullptr;
    }
    std::string text = team_name(teams[0]) + " v " + team_name(teams[1]) + ":";
    bool played = false;
    // A tie has room for three matches. An unset one is passed over and not taken as the end, so
    // later ones are still read. Goals of 1-1 with extra time goals of 2-1 and side 0 as winner
    // give "A v B: 1-1 (2-1 after extra time); winner A".
    for (int32_t match = 0; match < 3; ++match) {
        const SIDE_RESULT &first = tie.results[match][0];
        const SIDE_RESULT &second = tie.results[match][1];
        if (!is_set_goals(first.goals) || !is_set_goals(second.goals))
            continue;
        played = true;
        text += format(" %d-%d", first.goals, second.goals);
        if (is_set_goals(first.extra_time_goals) && is_set_goals(second.extra_time_goals))
            text += format(" (%d-%d after extra time)", first.extra_time_goals, second.extra_time_goals);
        if (is_set_goals(first.shootout_goals) && is_set_goals(second.shootout_goals))
            text += format(" (%d-%d on penalties)", first.shootout_goals, second.shootout_goals);
        text += ";";
    }
    if (!played)
        text += " not played;";
    // The winner is an index into the two teams above, so 0 and 1 name a side and 2 or more means
    // that there is no winner yet.
    if (tie.winning_side < 2)
        text += " winner " + team_name(teams[tie.winning_side]);
    else
        text += " undecided";
    return text;
}

std::string round_title(const CUP_ROUND *round, int32_t index)
{
    const std::string name = round ? stage_name_text(round->stage_name) : std::string();
    return name.empty() ? "Round " + std::to_string(index + 1) : name;
}

void write_rounds(CUP_STAGE &stage, int32_t first_round, std::string &out)
{
    // The same count, with the same argument, is taken by write_cup_final() to pass the index of
    // the last round, so the two must stay alike. A negative first round starts from 0.
    const int32_t rounds = stage.get_round_count(false);
    for (int32_t r = first_round < 0 ? 0 : first_round; r < rounds; ++r) {
        const CUP_ROUND *round = stage.get_round(r);
        if (!round)
            continue;
        out += "    " + round_title(round, r) + "\n";
        for (int32_t t = 0; t < round->tie_count; ++t)
            if (const CUP_TIE *tie = stage.get_tie(r, t))
                out += "      " + tie_text(stage, *tie) + "\n";
    }
}

// Every stage of a league as played: its tables, its groups and its play-offs.
void write_league(ACTUAL_COMP *comp, std::string &out)
{
    // Levels count from 0 at the top, so the report adds one: the top league reads "level 1".
    out += comp_name(comp) + " (level " + std::to_string(comp->get_league_level() + 1) + ")\n";
    for (int32_t s = 0; s < comp->get_stage_list_count(); ++s) {
        STAGE *stage = comp->get_stage(s);
        // Virtual stages are not reported but still use up a number: if stage 0 is virtual, an
        // unnamed stage after it is titled "Stage 2".
        if (!stage || stage->is_virtual())
            continue;
        const std::string name = stage_name_text(stage->get_stage_name());
        const std::string title = name.empty() ? "Stage " + std::to_string(s + 1) : name;
        // What is written depends on the class of the stage: a group stage gives a table for each
        // group, a single league stage one table, and a cup stage its ties from the first round
        // on. A stage of another class leaves no trace in the report.
        if (auto *group_stage = dynamic_cast<GROUP_STAGE *>(stage)) {
            for (int32_t g = 0; g < group_stage->get_group_count(); ++g)
                if (const LEAGUE_STAGE *group = group_stage->get_group(g)) {
                    const std::string group_name = stage_name_text(group->get_stage_name());
                    write_table(*group,
                                title + ", " +
                                    (group_name.empty() ? "group " + std::to_string(g + 1) : group_name),
                                out);
                }
        } else if (auto *league = dynamic_cast<LEAGUE_STAGE *>(stage)) {
            write_table(*league, title, out);
        } else if (auto *cup = dynamic_cast<CUP_STAGE *>(stage)) {
            out += "  " + title + " (play-off)\n";
            write_rounds(*cup, 0, out);
        }
    }
}

// The league tables of a competition's season proper: its first stage, or each group of
// it. Later stages (period tables, splits, play-off groups) count the same matches again
// or only a few.
std::vector<const LEAGUE_STAGE *> league_tables(ACTUAL_COMP *comp)
{
    // The loop ends as soon as a stage has given a table, so a cup stage that comes first is
    // passed over and later league stages are not reached. An empty result makes
    // write_league_figures() write nothing for the competition.
    std::vector<const LEAGUE_STAGE *> tables;
    for (int32_t s = 0; s < comp->get_stage_list_count() && tables.empty(); ++s) {
        STAGE *stage = comp->get_stage(s);
        if (!stage || stage->is_virtual())
            continue;
        if (auto *group_stage = dynamic_cast<GROUP_STAGE *>(stage)) {
            for (int32_t g = 0; g < group_stage->get_group_count(); ++g)
                if (const LEAGUE_STAGE *group = group_stage->get_group(g))
                    tables.push_back(group);
        } else if (auto *league = dynamic_cast<LEAGUE_STAGE *>(stage)) {
            tables.push_back(league);
        }
    }
    return tables;
}

// What does not add up in a finished table: a side whose played is not won + drawn +
// lost, or whose points are not what the league's rules give (less any deduction); goals
// for and against that differ over the table; sides that played different numbers.
std::vector<std::string> table_faults(const LEAGUE_STAGE &table)
{
    std::vector<std::string> faults;
    const LEAGUE_SETTINGS *settings = table.get_league_settings();
    // Extra time and shoot-outs give points of their own that the record does not split.
    const bool plain_points =
        settings && settings->extra_time_win_points == 0 && settings->penalty_win_points == 0;
    int32_t goals_for = 0;
    int32_t goals_against = 0;
    // -1 means that no row has been read yet. Each side is compared with the row above it, not
    // with the first, so one odd row is named twice: 38, 38, 37, 38 gives a fault for the third
    // side and another for the fourth.
    int32_t played = -1;
    for (int32_t r = 0; r < table.get_team_count(); ++r) {
        const LEAGUE_TEAM *row = table.get_row(r);
        if (!row)
            continue;
        const LEAGUE_TEAM_RECORD &record = row->overall;
        const std::string club = team_name(row->team);
        if (record.played != record.won + record.drawn + record.lost)
            faults.push_back(club + " played " + std::to_string(record.played) + " but won, drew and lost " +
                             std::to_string(record.won + record.drawn + record.lost));
        if (plain_points) {
            // With 3, 1 and 0 points for a win, a draw and a loss, a side with 20 won, 10 drawn
            // and 8 lost and 6 points deducted must have 60 + 10 + 0 - 6 = 64.
            const int32_t points = record.won * settings->win_points + record.drawn * settings->draw_points +
                                   record.lost * settings->loss_points - deduction_of(table, row->team);
            if (record.points != points)
                faults.push_back(club + " has " + std::to_string(record.points) + " points, the rules give " +
                                 std::to_string(points));
        }
        if (played >= 0 && record.played != played)
            faults.push_back(club + " played " + std::to_string(record.played) + ", the side above " +
                             std::to_string(played));
        played = record.played;
        goals_for += record.goals_for;
        goals_against += record.goals_against;
    }
    // A goal scored by one side of the table is conceded by another, so over the whole table the
    // two sums must agree even though they differ for a single side.
    if (goals_for != goals_against)
        faults.push_back("goals for " + std::to_string(goals_for) + " and against " + std::to_string(goals_against));
    return faults;
}

// Spearman's rank correlation between two orders of the same sides, each a list of
// distinct places 0..n-1; 0 for fewer than two sides.
double rank_correlation(const std::vector<int32_t> &first, const std::vector<int32_t> &second)
{
    // The count is a double so that the cube in the divisor below cannot overflow an int. For the
    // orders 0, 1, 2 and 2, 1, 0 the squares add up to 4 + 0 + 4 = 8, and 1 - 48 / (3 * 8) = -1,
    // the full reversal; equal orders give 1.
    const double n = static_cast<double>(first.size());
    if (first.size() < 2 || first.size() != second.size())
        return 0.0;
    double squares = 0.0;
    for (size_t i = 0; i < first.size(); ++i) {
        const double d = first[i] - second[i];
        squares += d * d;
    }
    return 1.0 - 6.0 * squares / (n * (n * n - 1.0));
}

// The sides of the table in the order the competition predicted them at the season's
// start (by their reputation then), against the final order; false when a side has no
// predicted place.
bool predicted_and_final(const ACTUAL_COMP *comp, const LEAGUE_STAGE &table, std::vector<int32_t> &predicted,
                         std::vector<int32_t> &final)
{
    COMP_STATS *stats = comp->get_comp_stats();
    std::vector<std::pair<int32_t, int32_t>> places;
    for (int32_t r = 0; r < table.get_team_count(); ++r) {
        const LEAGUE_TEAM *row = table.get_row(r);
        // A missing row, team, statistics object or entry leads to the same result as an unset
        // place: the whole comparison is given up, since a correlation over some of the sides
        // would mislead.
        const TEAM_COMP_STATS *entry = row && row->team && stats ? stats->get_team_stats(row->team, false) : nullptr;
        const uint8_t place = entry ? entry->positions[position_kinds::predicted] : TEAM_COMP_STATS::no_position;
        if (place == TEAM_COMP_STATS::no_position)
            return false;
        places.push_back({place, r});
    }
    // Ranked among the table's own sides, ties by the final order.
    std::sort(places.begin(), places.end());
    // The predicted places may have gaps, for example when the table is one group of a larger
    // league, so they are closed up to 0..n-1 as rank_correlation() needs. Predictions 5, 2, 9 for
    // the rows 0, 1, 2 sort to (2,1), (5,0), (9,2), which gives predicted 0, 1, 2 and final 1, 0,
    // 2, a correlation of 0.5.
    predicted.assign(places.size(), 0);
    final.assign(places.size(), 0);
    for (size_t i = 0; i < places.size(); ++i) {
        predicted[i] = static_cast<int32_t>(i);
        final[i] = places[i].second;
    }
    return true;
}

// 100.0 comes first so that the division is done in floating point. A whole of 0 gives "0.0%"
// instead of a division by zero.
std::string share_text(int32_t part, int32_t whole)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%.1f%%", whole > 0 ? 100.0 * part / whole : 0.0);
    return text;
}

// As in share_text(), no matches give "0.00". The cast keeps the fraction: 5 goals in 2 matches
// are 2.50, not 2.
std::string rate_text(int32_t count, int32_t matches)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%.2f", matches > 0 ? static_cast<double>(count) / matches : 0.0);
    return text;
}

// A league's season in figures, from its tables and its competition statistics (which
// the match statistics of every match fill): results by venue and goals from the tables,
// cards from the players' entries over the matches the statistics counted, and how
// closely the final table followed the reputation order of the season's start.
void write_league_figures(ACTUAL_COMP *comp, std::string &out)
{
    const std::vector<const LEAGUE_STAGE *> tables = league_tables(comp);
    if (tables.empty())
        return;
    int32_t matches = 0;
    int32_t home_wins = 0;
    int32_t draws = 0;
    int32_t away_wins = 0;
    int32_t goals = 0;
    std::vector<std::string> faults;
    for (const LEAGUE_STAGE *table : tables) {
        for (int32_t r = 0; r < table->get_team_count(); ++r)
            if (const LEAGUE_TEAM *row = table->get_row(r)) {
                // Only the home half of each row is added, so a match between two sides of the
                // table is counted once, in its host's row. A 2-1 home win adds one match, one
                // home win and three goals; the guest's away figures are not read. A match the
                // host lost is an away win.
                matches += row->home.played;
                home_wins += row->home.won;
                draws += row->home.drawn;
                away_wins += row->home.lost;
                goals += row->home.goals_for + row->home.goals_against;
            }
        for (const std::string &fault : table_faults(*table))
            faults.push_back(fault);
    }

    int32_t stats_games = 0;
    int32_t stats_goals = 0;
    // Set when an entry's goals or games stand at INT8_MAX, 127, where a counter of that size can
    // go no further. The sum may then be too low, so the comparison of goals is left out.
    bool goals_capped = false;
    int32_t yellow = 0;
    int32_t red = 0;
    if (const COMP_STATS *stats = comp->get_comp_stats()) {
        for (int32_t i = 0; i < stats->get_count(); ++i)
            if (const TEAM_COMP_STATS *entry = stats->get_entry(i); entry && entry->team) {
                stats_games += entry->games;
                stats_goals += entry->goals_for;
                goals_capped = goals_capped || entry->goals_for == INT8_MAX || entry->games == INT8_MAX;
            }
        for (int32_t i = 0; i < stats->get_person_count(); ++i)
            if (const PERSON_COMP_STATS *entry = stats->get_person_entry(i)) {
                yellow += entry->yellow_cards;
                red += entry->red_cards;
            }
    }
    // Each match is in the entries of both its sides, hence the halving: 20 sides with 38 games
    // each make 760, which is 380 matches.
    const int32_t stats_matches = stats_games / 2;
    // The statistics count the league's play-offs too; with none, both count the same.
    if (stats_matches == matches && !goals_capped && stats_goals != goals)
        faults.push_back("goals " + std::to_string(goals) + " in the tables, " + std::to_string(stats_goals) +
                         " in the statistics");
    // A competition that keeps no statistics has no cards to count.
    if (stats_matches > 0 && stats_matches < matches)
        faults.push_back(std::to_string(matches) + " matches in the tables, " + std::to_string(stats_matches) +
                         " in the statistics");

    // Stays "none" when a side has no predicted place. For a league played in groups the figure
    // covers the first group alone, since places in different groups cannot be ranked against each
    // other.
    std::string correlation = "none";
    std::vector<int32_t> predicted;
    std::vector<int32_t> final;
    if (predicted_and_final(comp, *tables.front(), predicted, final)) {
        char text[48];
        std::snprintf(text, sizeof(text), "%.2f over %d sides", rank_correlation(predicted, final),
                      static_cast<int>(predicted.size()));
        correlation = text;
    }

    out += "  " + comp_name(comp) + " (level " + std::to_string(comp->get_league_level() + 1) + ")\n";
    out += "    matches " + std::to_string(matches) + ", home wins " + std::to_string(home_wins) + " (" +
           share_text(home_wins, matches) + "), draws " + std::to_string(draws) + " (" +
           share_text(draws, matches) + "), away wins " + std::to_string(away_wins) + " (" +
           share_text(away_wins, matches) + ")\n";
    // Goals are divided by the matches of the tables, cards by those of the statistics they come
    // from. With play-offs in the statistics the two numbers differ, and mixing them would distort
    // the rates.
    out += "    goals " + std::to_string(goals) + " (" + rate_text(goals, matches) + " a match), yellow cards " +
           std::to_string(yellow) + " (" + rate_text(yellow, stats_matches) + " a match), red cards " +
           std::to_string(red) + " (" + rate_text(red, stats_matches) + " a match) over " +
           std::to_string(stats_matches) + " matches\n";
    out += "    rank correlation " + correlation + " between the reputation order at the start and the final table\n";
    if (faults.empty())
        out += "    bookkeeping ok\n";
    for (const std::string &fault : faults)
        out += "    bookkeeping fault: " + fault + "\n";
}

// A cup's final: the last round of its last cup stage.
void write_cup_final(ACTUAL_COMP *comp, std::string &out)
{
    // The name is written before the final is looked for, so a cup without one still has its
    // heading followed by "no final".
    out += comp_name(comp) + "\n";
    CUP_STAGE *last = nullptr;
    // The loop runs to the end and keeps the last match, so earlier cup stages, such as qualifying
    // rounds, are replaced by the one that holds the final.
    for (int32_t s = 0; s < comp->get_stage_list_count(); ++s)
        if (auto *cup = dynamic_cast<CUP_STAGE *>(comp->get_stage(s)); cup && !cup->is_virtual())
            last = cup;
    const int32_t rounds = last ? last->get_round_count(false) : 0;
    if (rounds == 0) {
        out += "    no final\n";
        return;
    }
    write_rounds(*last, rounds - 1, out);
}

// The seeding belongs to the game and is only borrowed here. Null means no rule groups, no
// European group, or a seeding of another class; callers have to test for it.
EUR_SEEDING *european_seeding()
{
    const RULE_GROUP_MANAGER *manager = get_rule_group_manager();
    const RULE_GROUP *europe = manager ? manager->find_by_kind(rule_group_kinds::europe) : nullptr;
    return europe ? dynamic_cast<EUR_SEEDING *>(europe->get_continental_seeding()) : nullptr;
}

// Each European cup by its name, then the nation's places at each of its entry stages.
std::string places_text(const EURO_NATION &entry)
{
    // The number of figures follows the length of each places array, so a change in the number of
    // entry stages needs no change here. to_string() promotes the byte to an int and prints it as
    // a number, not as a character.
    const auto cup_places = [](int32_t cup, const uint8_t *places, size_t count) {
        std::string text = comp_name(find_comp_by_id(cup));
        for (size_t i = 0; i < count; ++i)
            text += " " + std::to_string(places[i]);
        return text;
    };
    return cup_places(european_comp_ids::champions_league, entry.champions_league_places,
                      std::size(entry.champions_league_places)) +
           ", " + cup_places(european_comp_ids::uefa_cup, entry.uefa_cup_places, std::size(entry.uefa_cup_places)) +
           ", " +
           cup_places(european_comp_ids::intertoto_cup, entry.intertoto_cup_places,
                      std::size(entry.intertoto_cup_places));
}

// Shared by the European report and a nation's own section. The rank is not stored in the entry:
// callers pass its position in the seeding's list plus one.
std::string ranking_line(int32_t rank, const EURO_NATION &entry)
{
    char coefficient[32];
    std::snprintf(coefficient, sizeof(coefficient), "%8.3f", static_cast<double>(entry.coefficient));
    return "  " + padded(std::to_string(rank), 4) + padded(nation_name(entry.nation), 28) + coefficient +
           "  " + places_text(entry) + "\n";
}

void write_ranking(std::string &out)
{
    out += "\nCoefficient ranking (places by entry stage)\n";
    const EUR_SEEDING *seeding = european_seeding();
    if (!seeding) {
        out += "  none\n";
        return;
    }
    for (int32_t i = 0; i < seeding->get_nations().get_count(); ++i)
        if (const EURO_NATION *entry = seeding->get_nations().get(i))
            out += ranking_line(i + 1, *entry);
}

SEASON_REPORT::FIXTURE_KIND kind_of(const FIXTURE &fixture)
{
    // The order of the tests decides the kind. Internationals come before everything else, then
    // matches without a competition, and the European scope is tested before the type, so that a
    // European cup does not count as a domestic one.
    if (fixture.is_full_international())
        return SEASON_REPORT::international;
    const ACTUAL_COMP *comp = fixture.competition;
    if (!comp)
        return SEASON_REPORT::friendly;
    if (comp->get_competition_scope() == 2)
        return SEASON_REPORT::european;
    const uint8_t type = comp->get_type_code();
    if (is_league_type(type))
        return SEASON_REPORT::league;
    if (is_cup_type(type))
        return SEASON_REPORT::cup;
    if (type == comp_types::reserve_league)
        return SEASON_REPORT::reserve;
    // Reached by competitions that are neither league, cup nor reserve league. One national side
    // is enough to make the match an international.
    const bool national = (fixture.home_team && fixture.home_team->is_national()) ||
                          (fixture.away_team && fixture.away_team->is_national());
    return national ? SEASON_REPORT::international : SEASON_REPORT::friendly;
}

// Gives null for a missing side and for a side that is not a TEAM, since the cast passes null
// through. nation_code() turns that into the empty code that count_settled() drops.
const NATION *nation_of(const TEAM_BASE *side)
{
    const auto *team = dynamic_cast<const TEAM *>(side);
    return team ? team->get_nation() : nullptr;
}

// Snapshots keep ids instead of pointers because the roll changes the world between taking and
// writing them. The id is looked up again here, and null means that the team is no longer there.
TEAM *find_team(int32_t unique_id)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *teams = database ? database->get_table(table_ids::teams) : nullptr;
    return teams ? dynamic_cast<TEAM *>(teams->find_by_id(unique_id)) : nullptr;
}

std::string person_name(const PERSON *person)
{
    if (!person)
        return "(unknown)";
    // The game fills the pattern's placeholder 1 with the person, which yields a name made for the
    // screen, so the link markup is taken out before it goes into plain text.
    RAW_STRING name("<%person#1>");
    name.insert_client(1, person);
    name.strip_link_markup();
    return utf8(name);
}

// What a sacking's trace line gives in brackets: its reason.
std::string sacking_reason(uint8_t reason)
{
    const std::string text = MANAGER_MANAGER::get_sacking_trace_text(reason);
    const size_t open = text.rfind('(');
    // "Sacked (poor results)" has its bracket at 7 and is 21 characters long, so 21 - 7 - 2 = 12
    // characters from position 8 give "poor results". Text without a closing bracket at its end is
    // returned whole. The test for npos must come first, since back() may not be called on an
    // empty string.
    return open == std::string::npos || text.back() != ')' ? text : text.substr(open + 1, text.size() - open - 2);
}

// The days whose manager movements belong to the season that has rolled by today: after
// the group's season start a year before the last one on or before today, through that
// last one. A movement on the roll's day is the ending season's; one on a roll's day after
// its report was written is listed by neither season. A group without a season start
// takes the year up to today.
void season_span(const RULE_GROUP_SETTINGS &settings, const QV_SHORT_DATE &today, QV_SHORT_DATE &after,
                 QV_SHORT_DATE &through)
{
    constexpr int16_t longest_year = 366;
    // Walks back one day at a time, the given day included, until the day of the year matches. The
    // limit ends the search for a start day that does not occur in that stretch.
    const auto start_on_or_before = [&settings](QV_SHORT_DATE day, QV_SHORT_DATE &found) {
        for (int16_t n = 0; n <= longest_year; ++n, day = day.subtract_days(1))
            if (day.get_day_of_year() == settings.season_start_day) {
                found = day;
                return true;
            }
        return false;
    };
    // The second search begins the day before the first one's result; otherwise it would find the
    // same day and the span would be empty. If it fails, the value already put in through is
    // overwritten below.
    if (settings.season_start_day < 0 || !start_on_or_before(today, through) ||
        !start_on_or_before(through.subtract_days(1), after)) {
        through = today;
        // The day in after is itself excluded, so the fallback covers 365 days, today among them.
        after = today.subtract_days(longest_year - 1);
    }
}

// Each club's manager movements of the days after the one through the other, from its
// history: each manager who left, with how, and the one who came after him. Sorted by the
// day of the departure (or of an arrival with none before it), then by club.
std::string manager_movements(const std::map<int32_t, int32_t> &first_teams, const QV_SHORT_DATE &after,
                              const QV_SHORT_DATE &through)
{
    const TEAM_CONTAINER_RECORD_MANAGER *records = get_team_container_record_manager();
    // One printed movement. The date is kept as its raw value, which sorts by time, and is turned
    // into text only after the sort.
    struct LINE
    {
        uint32_t when;
        std::string club;
        std::string text;
    };
    std::vector<LINE> lines;
    for (const auto &[team_id, division] : first_teams) {
        const TEAM *team = find_team(team_id);
        const TEAM_CONTAINER *club = team ? team->get_owner() : nullptr;
        // The list is handed over to the caller, so the unique_ptr frees it at the end of each
        // club's turn. A club that cannot be found leaves it null, and the loop below does not
        // run.
        const std::unique_ptr<TEAM_HISTORY_LIST> events(records && club ? records->get_team_history_list(club)
                                                                        : nullptr);
        const std::string name = team_name(team);
        std::string out;
        uint32_t out_when = 0;
        // True while a departure waits for its successor; out and out_when then hold its text and
        // day. Pairing works by list order: an arrival goes with the departure read just before
        // it.
        bool open = false;
        for (int32_t i = 0; events && i < events->get_count(); ++i) {
            const TEAM_CONTAINER_HISTORY *entry = events->get(i);
            const QV_SHORT_DATE day(entry->date);
            // The first bound is excluded and the second included, so a movement on a roll's day
            // falls into one season and not into both.
            if (entry->kind != TEAM_CONTAINER_HISTORY::manager_change || !day.is_after(after) || day.is_after(through))
                continue;
            if (TEAM_CONTAINER_HISTORY::is_arrival(entry->detail)) {
                const std::string in = "in " + person_name(entry->person);
                // An arrival that ends a vacancy is listed under the day of the departure. Out on
                // the 10th and in on the 14th make one line dated the 10th; an arrival with
                // nothing open has its own day and "out: none".
                lines.push_back(open ? LINE{out_when, name, out + ", " + in}
                                     : LINE{entry->date.get_value(), name, "out: none, " + in});
                open = false;
                continue;
            }
            // Two departures in a row mean that nobody was recorded in between, so the first is
            // closed without a successor before its text is overwritten.
            if (open)
                lines.push_back({out_when, name, out + ", in: none"});
            out = "out " + person_name(entry->person) +
                  (TEAM_CONTAINER_HISTORY::is_sacking(entry->detail)
                       ? " (sacked: " + sacking_reason(TEAM_CONTAINER_HISTORY::get_sacking_reason(entry->detail)) + ")"
                       : std::string(" (resigned)"));
            out_when = entry->date.get_value();
            open = true;
        }
        // A club still without a manager at the end of the span has its last departure waiting,
        // which would otherwise be lost.
        if (open)
            lines.push_back({out_when, name, out + ", in: none"});
    }
    // The text is the last key, so lines of one club on one day come out in the same order on
    // every run.
    std::sort(lines.begin(), lines.end(),
              [](const LINE &a, const LINE &b) { return std::tie(a.when, a.club, a.text) < std::tie(b.when, b.club, b.text); });
    std::string text;
    for (const LINE &line : lines) {
        QV_DATE when;
        when.set_from_value(line.when);
        text += "  " + date_text(when) + "  " + padded(line.club, 32) + line.text + "\n";
    }
    return text.empty() ? "  none\n" : text;
}

// Each human manager of a club of the nation, and each without a club: how his board and
// his club's supporters rate him, and what that says of his job.
std::string human_standing(const NATION *nation)
{
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    const MANAGER_MANAGER *jobs = get_manager_manager();
    std::string text;
    for (int32_t h = 0; registry && h < registry->get_count(); ++h) {
        const HUMAN_NON_PLAYER *human = registry->get_human(h);
        const TEAM_BASE *team = human ? human->get_club_team() : nullptr;
        const CLUB *club = team ? team->get_club() : nullptr;
        // Managers at clubs of other nations are left to those nations' reports. A manager without
        // a club has no nation to go by and so passes this test for each nation.
        if (!human || (club && club->get_nation() != nation))
            continue;
        if (!club || !jobs) {
            text += "  " + person_name(human) + ": without a club\n";
            continue;
        }
        RAW_STRING security;
        jobs->get_job_security_text(club, security);
        text += "  " + person_name(human) + ", " + team_name(team) + ": board confidence " +
                std::to_string(jobs->get_board_confidence(club)) + ", supporters' confidence " +
                std::to_string(jobs->get_supporter_confidence(club)) + ", job security " + utf8(security) + "\n";
    }
    return text.empty() ? "  none\n" : text;
}

} // namespace

// The folder is not touched here; write_file() creates it when there is something to write.
SEASON_REPORT::SEASON_REPORT(const std::string &folder) : folder(folder) {}

void SEASON_REPORT::watch(const std::vector<std::string> &reports)
{
    const DATABASE *database = get_database();
    const RULE_GROUP_MANAGER *manager = get_rule_group_manager();
    if (!database || !manager || !manager->get_comp_manager())
        return;
    const QV_DATE now = database->get_current_date();
    const int64_t date_value = now.get_value();
    // The clock may be shown to this method many times with the same date value. Everything below
    // runs once for each new value, which also keeps the fixture count and the snapshots cheap.
    if (date_value == last_date)
        return;
    last_date = date_value;
    const bool first_watch = !watched;
    watched = true;
    if (first_watch)
        settled_since = date_text(now);
    // Counted before the rolls are looked at, so that a report written further down includes the
    // results up to now.
    count_settled(now);

    const QV_DATE tomorrow = now.add_days(1);
    for (int32_t i = 0; i < manager->get_group_count(); ++i) {
        RULE_GROUP *group = manager->get_group(i);
        const RULE_GROUP_SETTINGS *settings = group ? group->get_settings() : nullptr;
        const bool europe = group && group->get_kind() == rule_group_kinds::europe;
        if (!group || !group->active || !settings ||
            (group->get_kind() != rule_group_kinds::nation && !europe))
            continue;
        // A roll can fall at the start of a new day: on the season's first day, or on any
        // day while it waits for the leagues. One step of the clock may run from the
        // evening into the next day, so the whole day before is watched.
        const bool roll_may_fall = roll_may_fall_on(settings, tomorrow.get_day_of_year());
        // Creates the association's entry at its first sight. Its warning mark and flags must
        // outlive the snapshot, which is why a finished report clears snapshot_taken and does not
        // erase the entry.
        ASSOCIATION &association = associations[europe ? european_code : nation_code(group->get_nation())];
        // This test must come before a new snapshot is taken. A fresh one would hold the new
        // season years, and the change that reveals the roll could no longer be seen.
        if (association.snapshot_taken && has_rolled(group, association.snapshot)) {
            if (europe)
                write_european(association.snapshot.season, association.snapshot.cups);
            else
                write_association(group, association, reports);
            // Prevents a second report from the same snapshot on the next day.
            association.snapshot_taken = false;
        }
        // On the days while a roll is awaited the snapshot is replaced at each new date value, so
        // the one that is finally written shows the last state seen before the roll.
        if (roll_may_fall) {
            if (europe)
                take_european_snapshot(group, association.snapshot);
            else
                take_snapshot(group, association.snapshot);
            association.snapshot_taken = true;
        } else {
            // The roll was not due after all.
            association.snapshot_taken = false;
        }
    }
    // Follows the loop so that a European season closed by a roll has been written from its
    // snapshot already; the season's label then keeps it from being written twice.
    check_european_end(first_watch);
    check_editions(reports);
}

void SEASON_REPORT::watch_day_start(const std::vector<std::string> &reports)
{
    const DATABASE *database = get_database();
    const RULE_GROUP_MANAGER *manager = get_rule_group_manager();
    if (!database || !manager || !manager->get_comp_manager())
        return;
    // One step of the clock may run from a final in the evening into a roll at midnight.
    check_editions(reports);
    // Tests today, where watch() tests tomorrow: this runs at the start of the day on which the
    // roll itself may come, after the matches of the evening before.
    const int32_t today = database->get_current_date().get_day_of_year();
    for (int32_t i = 0; i < manager->get_group_count(); ++i) {
        RULE_GROUP *group = manager->get_group(i);
        const RULE_GROUP_SETTINGS *settings = group ? group->get_settings() : nullptr;
        const bool europe = group && group->get_kind() == rule_group_kinds::europe;
        if (!group || !group->active || !settings ||
            (group->get_kind() != rule_group_kinds::nation && !europe) ||
            !roll_may_fall_on(settings, today))
            continue;
        // Only a snapshot the last pass took is renewed: the roll it waits for is this one.
        const auto found = associations.find(europe ? european_code : nation_code(group->get_nation()));
        // find() is used so that no entry is created for an association that waits for nothing. If
        // the roll has already happened, the snapshot must stay as it is, because watch() still
        // needs its old season years and tables to write the report.
        if (found == associations.end() || !found->second.snapshot_taken ||
            has_rolled(group, found->second.snapshot))
            continue;
        if (europe)
            take_european_snapshot(group, found->second.snapshot);
        else
            take_snapshot(group, found->second.snapshot);
    }
}

std::string SEASON_REPORT::take_checkpoint(const std::vector<std::string> &reports)
{
    // Brings counts, snapshots and reports up to date first, so that files due today belong to the
    // text returned by this checkpoint and not to the next.
    watch(reports);
    // An edition closed since the watch of the same day goes into this checkpoint's lines:
    // a game loaded here finds it closed and does not write it again.
    check_editions(reports);
    // Built before the marks below are moved: the warnings run from the previous checkpoint's mark
    // to the end of the list.
    std::string out = since_checkpoint + "Warnings since the " +
                      (checkpoint_date.empty() ? std::string("start") : "checkpoint of " + checkpoint_date) + "\n" +
                      warning_lines(reports, checkpoint_mark);
    since_checkpoint.clear();
    // Later warning sections start no earlier than here until their report has been written once
    // after this checkpoint.
    checkpoint_mark = reports.size();
    // The fixtures are counted afresh from the start of the checkpoint's day, as a game
    // loaded there counts them.
    settled.clear();
    counted.clear();
    // Makes count_settled() begin at the start of today instead of at the last moment it had read.
    // The set of counted fixtures has to be cleared with it, or today's matches would be taken as
    // already counted.
    counting = false;
    if (const DATABASE *database = get_database()) {
        const QV_DATE today = database->get_current_date();
        checkpoint_date = date_text(today);
        settled_since = checkpoint_date;
        count_settled(today);
    }
    // Tells warnings_section() that the next report of each association is its first since this
    // checkpoint, which changes both its heading and its starting point.
    for (auto &[code, association] : associations)
        association.reported_since_checkpoint = false;
    for (auto &[name, edition] : editions)
        edition.marked_since_checkpoint = false;
    return out;
}

std::string SEASON_REPORT::warning_lines(const std::vector<std::string> &reports, size_t from)
{
    // The map joins equal texts and sorts them: the reports A, B, A give "2 x A" and "1 x B".
    // Equal means equal after conversion to UTF-8.
    std::map<std::string, int32_t> warnings;
    for (size_t i = from; i < reports.size(); ++i)
        ++warnings[host::convert_1252_to_utf8(reports[i])];
    std::string out;
    for (const auto &[text, count] : warnings)
        out += "  " + std::to_string(count) + " x " + text + "\n";
    return warnings.empty() ? "  none\n" : out;
}

void SEASON_REPORT::count_settled(const QV_DATE &now)
{
    COMP_MANAGER *manager = get_comp_manager();
    if (!manager)
        return;
    QV_DATE from;
    // Three starting points: the moment of the last count, the start of today when counting
    // begins, and 1 January once the year has changed since the last count. Months count from 0,
    // so month 0 is January.
    if (counting)
        from.set_from_value(count_from);
    if (!counting || from.get_year() != now.get_year()) {
        from = QV_DATE();
        from.set_date(counting ? 1 : now.get_day_of_month(), counting ? 0 : now.get_month(), now.get_year(), 0);
    }
    counting = true;
    // The collected list is owned here and freed at the end of the call.
    std::unique_ptr<FIXTURE_LIST> fixtures(
        manager->collect_fixtures(from, now, true, nullptr, nullptr, false, -1, -1));
    for (int32_t i = 0; fixtures && i < fixtures->get_count(); ++i) {
        const FIXTURE *fixture = fixtures->get(i);
        if (!fixture || !fixture->is_result())
            continue;
        const auto id_of = [](const auto *record) { return record ? record->get_unique_id() : -1; };
        // Successive counts overlap, since each starts at the moment the last one ended. Date,
        // competition and the two sides identify a fixture, with -1 for a missing one, and a key
        // already in the set has been counted before.
        if (!counted.insert({fixture->date.get_value(), id_of(fixture->competition), id_of(fixture->home_team),
                             id_of(fixture->away_team)})
                 .second)
            continue;
        // An association counts its own competitions' fixtures and its clubs' others.
        std::set<std::string> codes;
        if (const RULE_GROUP *group = fixture->competition ? fixture->competition->get_rule_group() : nullptr) {
            if (group->get_kind() == rule_group_kinds::europe)
                codes.insert(european_code);
            else if (group->get_kind() == rule_group_kinds::nation)
                codes.insert(nation_code(group->get_nation()));
        }
        // The set keeps a match between two clubs of one nation from counting twice for it. A
        // European cup match between clubs of two nations goes to three codes: Europe's and one
        // for each nation.
        codes.insert(nation_code(nation_of(fixture->home_team)));
        codes.insert(nation_code(nation_of(fixture->away_team)));
        codes.erase(std::string());
        const FIXTURE_KIND kind = kind_of(*fixture);
        for (const std::string &code : codes)
            ++settled[code].counts[kind];
    }
    // Kick-offs before now are not read again.
    counted.erase(counted.begin(), counted.lower_bound({now.get_value(), INT32_MIN, INT32_MIN, INT32_MIN}));
    // The next count reads from this same moment again, which is why the fixtures kicking off now
    // were left in the set above while the earlier ones were removed.
    count_from = now.get_value();
}

std::string SEASON_REPORT::settled_text(const std::string &code, const QV_DATE &today)
{
    // A code gets its own starting date only with its first report. Until then since is empty and
    // the date on which counting began for everyone is shown.
    SETTLED &count = settled[code];
    std::string out = "\nFixtures settled\n  counted from " + (count.since.empty() ? settled_since : count.since) + "\n";
    for (int32_t kind = 0; kind < fixture_kinds; ++kind)
        out += "  " + padded(kind_names[kind], 16) + std::to_string(count.counts[kind]) + "\n";
    // Printing also resets, so this may be called only once per report. The next report of the
    // code counts from today.
    count = SETTLED();
    count.since = date_text(today);
    return out;
}

void SEASON_REPORT::take_snapshot(RULE_GROUP *group, SNAPSHOT &snapshot) const
{
    snapshot = SNAPSHOT();
    const std::vector<ACTUAL_COMP *> leagues =
        group_comps(group, [](const ACTUAL_COMP *comp) { return is_league_type(comp->get_type_code()); });
    // The group's own year is the fallback for a nation whose leagues have no stages; otherwise it
    // is replaced below.
    uint16_t year = group->get_season_year();
    for (ACTUAL_COMP *league : leagues) {
        // Leagues without stages are recorded too, although they have no tables: has_rolled()
        // compares these years, and any of the leagues may show the roll.
        snapshot.league_years[league->get_unique_id()] = league->get_season_year();
        if (league->get_stage_list_count() > 0) {
            write_league(league, snapshot.tables);
            write_league_figures(league, snapshot.figures);
        }
    }
    // The season played is the top league's.
    for (ACTUAL_COMP *league : leagues)
        if (league->get_stage_list_count() > 0) {
            // The leagues are sorted by level, so the first one with stages is the highest that
            // was played.
            year = league->get_season_year();
            break;
        }
    snapshot.season = season_label(year, group->is_season_across_years());
    const std::vector<ACTUAL_COMP *> cups = group_comps(group, [](const ACTUAL_COMP *comp) {
        return is_cup_type(comp->get_type_code()) && comp->get_stage_list_count() > 0;
    });
    // Only the finals are kept as text, since the stages themselves may not survive the roll.
    for (ACTUAL_COMP *cup : cups)
        write_cup_final(cup, snapshot.cups);

    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; teams && i < teams->get_count(); ++i) {
        const auto *team = dynamic_cast<const TEAM *>(teams->get_record(i));
        // First teams of the nation's clubs only. This list decides later whose moves, European
        // places and manager changes the report covers.
        if (!team || team->get_kind() != TEAM_BASE::first_team || team->is_national() ||
            team->get_nation() != group->get_nation())
            continue;
        // -1 stands for no division, so that a club entering or leaving the leagues shows up as a
        // move.
        snapshot.divisions[team->get_unique_id()] =
            team->get_division() ? team->get_division()->get_unique_id() : -1;
    }
    // Taken before the roll, so that the report shows how the managers stood at the season's end.
    snapshot.humans = human_standing(group->get_nation());
}

bool SEASON_REPORT::has_rolled(RULE_GROUP *group, const SNAPSHOT &snapshot) const
{
    const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
    // One league with a new year is enough, since the others may follow later. A league that is
    // gone or belongs to another group by now is ignored, and a snapshot without leagues can
    // therefore never count as rolled.
    for (const auto &[id, year] : snapshot.league_years) {
        const auto *comp = comps ? dynamic_cast<const ACTUAL_COMP *>(comps->find_by_id(id)) : nullptr;
        if (comp && comp->get_rule_group() == group && comp->get_season_year() != year)
            return true;
    }
    return false;
}

void SEASON_REPORT::write_association(RULE_GROUP *group, ASSOCIATION &association,
                                      const std::vector<std::string> &reports)
{
    const SNAPSHOT &snapshot = association.snapshot;
    NATION *nation = group->get_nation();
    // These sections come from the snapshot; those further down, apart from the human managers,
    // are read from the game as it is after the roll.
    std::string out = "Season report: " + nation_name(nation) + " " + snapshot.season + "\n\nLeagues\n" +
                      snapshot.tables + "\nFigures\n" + (snapshot.figures.empty() ? "  none\n" : snapshot.figures) +
                      "\nCups\n" + (snapshot.cups.empty() ? "  none\n" : snapshot.cups);

    // The moves the roll made, read from each club's division before and after it.
    const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
    const auto comp_of = [comps](int32_t id) {
        return id >= 0 && comps ? dynamic_cast<ACTUAL_COMP *>(comps->find_by_id(id)) : nullptr;
    };
    // Levels and ids are carried along only for sorting; the line to print is already complete in
    // text.
    struct MOVE
    {
        int32_t from_level;
        int32_t from;
        int32_t to_level;
        int32_t to;
        std::string club;
        std::string text;
    };
    std::vector<MOVE> moves;
    for (const auto &[team_id, from] : snapshot.divisions) {
        const TEAM *team = find_team(team_id);
        const int32_t to = team && team->get_division() ? team->get_division()->get_unique_id() : -1;
        if (!team || to == from)
            continue;
        const ACTUAL_COMP *from_comp = comp_of(from);
        const ACTUAL_COMP *to_comp = comp_of(to);
        // Lower numbers are higher levels, and 127 puts a missing division below the real ones.
        // From level 1 to level 0 is "promoted"; from level 3 to no division compares 127 with 3
        // and gives "relegated". Equal levels, such as two regional divisions, give "moved".
        const int32_t from_level = from_comp ? from_comp->get_league_level() : 127;
        const int32_t to_level = to_comp ? to_comp->get_league_level() : 127;
        const char *way = to_level < from_level ? "promoted" : to_level > from_level ? "relegated" : "moved";
        const std::string club = team_name(team);
        moves.push_back({from_level, from, to_level, to, club,
                         "  " + padded(club, 32) + padded(way, 10) + " from " + comp_name(comp_of(from)) +
                             " to " + comp_name(comp_of(to)) + "\n"});
    }
    // Grouped by the division the clubs left, from the top down, and then by where they went; the
    // club's name settles the rest.
    std::sort(moves.begin(), moves.end(), [](const MOVE &a, const MOVE &b) {
        return std::tie(a.from_level, a.from, a.to_level, a.to, a.club) <
               std::tie(b.from_level, b.from, b.to_level, b.to, b.club);
    });
    out += "\nPromoted and relegated\n";
    for (const MOVE &move : moves)
        out += move.text;
    if (moves.empty())
        out += "  none\n";

    // The clubs the association sends into Europe, and the places held back for it.
    out += "\nInto Europe\n";
    struct ENTRANT
    {
        int32_t comp;
        int32_t stage;
        std::string club;
    };
    std::vector<ENTRANT> entrants;
    // Read after the roll, so these are the places for the season to come, earned in the one
    // reported.
    for (const auto &[team_id, division] : snapshot.divisions)
        if (const TEAM *team = find_team(team_id); team && team->get_continental_cup())
            entrants.push_back({team->get_continental_cup()->get_unique_id(),
                                team->get_continental_cup_stage(), team_name(team)});
    std::sort(entrants.begin(), entrants.end(), [](const ENTRANT &a, const ENTRANT &b) {
        return std::tie(a.comp, a.stage, a.club) < std::tie(b.comp, b.stage, b.club);
    });
    for (const ENTRANT &entrant : entrants)
        out += "  " + padded(entrant.club, 32) + comp_name(comp_of(entrant.comp)) + ", entry stage " +
               std::to_string(entrant.stage) + "\n";
    const EUR_SEEDING *seeding = european_seeding();
    // Places held for the nation that are not tied to one of its clubs yet. A used place stays in
    // the list with a special stage value and is skipped.
    for (int32_t i = 0; seeding && i < seeding->get_pending_places().get_count(); ++i)
        if (const FUTURE_EURO_TEAM *place = seeding->get_pending_places().get(i);
            place && place->nation == nation && place->stage != FUTURE_EURO_TEAM::used_stage)
            out += "  " + padded("(place held)", 32) + comp_name(place->comp) + ", entry stage " +
                   std::to_string(place->stage) + "\n";
    if (entrants.empty())
        out += "  none\n";
    out += "\nCoefficient ranking\n";
    bool ranked = false;
    for (int32_t i = 0; seeding && i < seeding->get_nations().get_count(); ++i)
        if (const EURO_NATION *entry = seeding->get_nations().get(i); entry && entry->nation == nation) {
            out += ranking_line(i + 1, *entry);
            ranked = true;
        }
    if (!ranked)
        out += "  not ranked\n";

    const QV_SHORT_DATE today(get_database()->get_current_date());
    QV_SHORT_DATE after;
    QV_SHORT_DATE through;
    // The settings are not tested for null here, because watch() has already left out groups
    // without them. A new caller must do the same.
    season_span(*group->get_settings(), today, after, through);
    out += "\nManager movements\n" + manager_movements(snapshot.divisions, after, through);
    out += "\nHuman managers at the season's end\n" + snapshot.humans;

    // Resets the nation's count, so nothing may return between here and the writing of the file.
    out += settled_text(nation_code(nation), get_database()->get_current_date());

    out += warnings_section("Warnings", association.report_mark, association.reported_since_checkpoint, reports);
    write_file(file_name(nation_code(nation), snapshot.season), out);
}

std::string SEASON_REPORT::warnings_section(const std::string &title, size_t &report_mark,
                                            bool &marked_since_checkpoint,
                                            const std::vector<std::string> &reports) const
{
    std::string out;
    // The heading shows from where the warnings are counted. With report_mark 10, checkpoint_mark
    // 25 and 30 warnings, the first report after the checkpoint lists those from index 25 on,
    // because a game loaded there does not know the earlier ones. The mark then moves to 30, and
    // the next report has the plain title and starts at 30.
    if (marked_since_checkpoint || checkpoint_date.empty()) {
        out = "\n" + title + "\n" + warning_lines(reports, report_mark);
    } else {
        out = "\nWarnings since the checkpoint of " + checkpoint_date + "\n" +
              warning_lines(reports, std::max(report_mark, checkpoint_mark));
    }
    // Both arguments are references into the caller's association or edition, so writing the
    // section also moves that report's mark even though the method is const.
    report_mark = reports.size();
    marked_since_checkpoint = true;
    return out;
}

void SEASON_REPORT::check_editions(const std::vector<std::string> &reports)
{
    if (!get_rule_group_manager() || !get_database())
        return;
    // Editions that are already closed at the first look ended before the run began. They are
    // noted as written without a file, so that they are not reported later either.
    const bool first = !editions_seen;
    editions_seen = true;
    for (ACTUAL_COMP *comp : running_national_tournaments()) {
        if (!has_begun(*comp))
            continue;
        const std::string name = edition_file_name(*comp);
        // The file name identifies an edition. Once it has been written it is skipped, however
        // long the closed tournament stays among the running ones.
        if (editions_written.count(name))
            continue;
        // An edition seen first under way counts its warnings from here, which a game
        // loaded at the last checkpoint reads as counted from that checkpoint.
        const auto [found, added] = editions.try_emplace(name);
        if (added) {
            found->second.report_mark = reports.size();
            found->second.marked_since_checkpoint = !first && !checkpoint_date.empty();
        }
        if (!is_closed_edition(*comp))
            continue;
        // Set before the file is written and also on the first look, when none is written.
        editions_written.insert(name);
        if (!first)
            write_file(name, edition_text(*comp) + warnings_section("Warnings during the edition",
                                                                    found->second.report_mark,
                                                                    found->second.marked_since_checkpoint, reports));
        // The warning mark is of no use once the edition is done, and the name in editions_written
        // prevents a new entry.
        editions.erase(found);
    }
}

void SEASON_REPORT::take_european_snapshot(RULE_GROUP *group, SNAPSHOT &snapshot) const
{
    snapshot = SNAPSHOT();
    uint16_t year = 0;
    const std::vector<ACTUAL_COMP *> comps = group_comps(group, [](const ACTUAL_COMP *) { return true; });
    for (ACTUAL_COMP *comp : comps) {
        // Here the years cover the European competitions, cups included, and has_rolled() uses
        // them in the same way as a nation's league years.
        snapshot.league_years[comp->get_unique_id()] = comp->get_season_year();
        // A competition without stages may carry another year, so the played ones decide, and the
        // latest of them wins.
        if (comp->get_stage_list_count() > 0)
            year = std::max(year, comp->get_season_year());
    }
    // With nothing played the first competition's year is used, so that the label is not built
    // from year 0.
    for (const ACTUAL_COMP *comp : comps)
        if (year == 0)
            year = comp->get_season_year();
    snapshot.cups = european_finals(comps);
    snapshot.season = season_label(year, group->is_season_across_years());
}

std::string SEASON_REPORT::european_finals(const std::vector<ACTUAL_COMP *> &comps)
{
    std::string finals;
    for (ACTUAL_COMP *comp : comps) {
        // A competition without stages gets a line of its own, so it is not mistaken for a cup
        // whose final is missing.
        if (comp->get_stage_list_count() > 0)
            write_cup_final(comp, finals);
        else
            finals += comp_name(comp) + "\n    not played this season\n";
    }
    return finals;
}

void SEASON_REPORT::check_european_end(bool first_watch)
{
    const RULE_GROUP_MANAGER *manager = get_rule_group_manager();
    const RULE_GROUP *europe = manager ? manager->find_by_kind(rule_group_kinds::europe) : nullptr;
    if (!europe || !europe->active)
        return;
    const std::vector<ACTUAL_COMP *> comps = group_comps(europe, [](const ACTUAL_COMP *) { return true; });
    uint16_t year = 0;
    for (const ACTUAL_COMP *comp : comps) {
        // A single unfinished competition keeps the season open. The report is thus written when
        // the last final is over, without waiting for the roll.
        if (!comp->is_complete_flag())
            return;
        if (comp->get_stage_list_count() > 0)
            year = std::max(year, comp->get_season_year());
    }
    // Nothing was played: the season has not begun.
    if (year == 0)
        return;
    const std::string season = season_label(year, europe->is_season_across_years());
    // A season that had already ended when the run began is remembered as written, and no file is
    // made for it, now or at its roll.
    if (first_watch) {
        european_written.insert(season);
        return;
    }
    write_european(season, european_finals(comps));
}

void SEASON_REPORT::write_european(const std::string &season, const std::string &finals)
{
    // Two paths lead here, the end of the last competition and the roll that follows, and the
    // first check stays true on each day between them. The label makes the first call count and
    // the others return before settled_text() resets the count.
    if (!european_written.insert(season).second)
        return;
    std::string out = "Season report: European competitions " + season + "\n\nFinals\n" + finals;
    write_ranking(out);
    out += settled_text(european_code, get_database()->get_current_date());
    write_file(file_name(european_code, season), out);
}

void SEASON_REPORT::write_file(const std::string &name, const std::string &text)
{
    std::error_code error;
    // The error code keeps this from throwing. Its value is not needed, because without the folder
    // the file cannot be opened and the test after closing reports it.
    fs::create_directories(folder, error);
    const fs::path path = fs::path(folder) / name;
    // Binary mode keeps line ends the same on each platform, so reports can be compared byte by
    // byte. An older file of the same name is replaced.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a write that fails late, on a full disk for example, is seen
    // by the test that follows.
    out.close();
    if (!out) {
        failure = "the season report " + path.string() + " could not be written";
        return;
    }
    // Reached only when the file is complete, so both the list of files and the checkpoint's text
    // leave out a report that failed.
    written.push_back(path.string());
    since_checkpoint += "report " + name + "\n" + text;
}
