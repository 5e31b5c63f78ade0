#include "tools/headless/tournament_report.h"

#include "tools/headless/season_report.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/comp_stats.h"
#include "competitions/cup_round.h"
#include "competitions/cup_stage.h"
#include "competitions/group_stage.h"
#include "competitions/host_comp_choice.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/stage.h"
#include "competitions/team_comp_stats.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/raw_string.h"

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <vector>

namespace {

// The reasons a finals' qualified-team list gives, in the order the entrants are listed.
constexpr uint8_t host_reason = 0;
constexpr uint8_t holders_reason = 1;
constexpr uint8_t qualified_reason = 2;
constexpr uint8_t seeded_reason = 3;
// An entrant the tournament chose itself (by continent, by fixed nations or by draw).
constexpr uint8_t entered_reason = 4;

// How many of the world ranking's places the report lists.
constexpr int16_t ranking_places = 20;

std::string score(int32_t first, int32_t second)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%d-%d", first, second);
    return text;
}

bool is_set(int8_t goals)
{
    return goals >= 0;
}

std::string stage_title(const STAGE &stage, int32_t index)
{
    const std::string name = stage_name_text(stage.get_stage_name());
    if (!name.empty())
        return name;
    return stage.is_cup() ? "Knock-out stage" : "Stage " + std::to_string(index + 1);
}

std::string round_title(const CUP_ROUND *round, int32_t index)
{
    const std::string name = round ? stage_name_text(round->stage_name) : std::string();
    return name.empty() ? "Round " + std::to_string(index + 1) : name;
}

const COMP_STATS *stats_of(const ACTUAL_COMP &comp)
{
    return comp.get_comp_stats();
}

// Whether the team has an entry in the competition's statistics: every entrant has one.
bool is_entrant(const ACTUAL_COMP &comp, const TEAM *team)
{
    const COMP_STATS *stats = stats_of(comp);
    for (int32_t i = 0; team && stats && i < stats->get_count(); ++i)
        if (const TEAM_COMP_STATS *entry = stats->get_entry(i); entry && entry->team == team)
            return true;
    return false;
}

// The competition through which a qualifier reached the finals: the one linked to them
// that holds the side among its entrants.
const ACTUAL_COMP *qualified_through(const ACTUAL_COMP &finals, const TEAM *team)
{
    for (const ACTUAL_COMP *comp : running_national_tournaments())
        if (comp != &finals && comp->get_linked_comp() == &finals && is_entrant(*comp, team))
            return comp;
    return nullptr;
}

bool stage_holds(STAGE &stage, const TEAM *team);

// Whether the first stage the edition played leaves the team out while a later one holds
// it: it was seeded past the first stage. A competition that sends its byes straight on
// lists them with reason 3 only until the stage they enter is built.
bool seeded_past_first_stage(const ACTUAL_COMP &comp, const TEAM *team)
{
    bool first = true;
    for (int32_t s = 0; s < comp.get_stage_list_count(); ++s) {
        STAGE *stage = comp.get_stage(s);
        if (!stage || stage->is_virtual())
            continue;
        if (first && stage_holds(*stage, team))
            return false;
        if (!first && stage_holds(*stage, team))
            return true;
        first = false;
    }
    return false;
}

// The reason the qualified-team list gives the side; a host nation's side the tournament
// chose itself (as the confederations cup of 2003 does) came as the host all the same.
uint8_t reason_of(const ACTUAL_COMP &comp, const TEAM *team)
{
    const auto &qualified = comp.get_qualified_teams();
    for (int32_t i = 0; i < qualified.get_count(); ++i)
        if (const COMP_QUALIFIED_TEAM *entry = qualified.get(i); entry && entry->team == team)
            return entry->kind <= seeded_reason ? entry->kind : entered_reason;
    const HOST_COMP_CHOICE *hosts = comp.get_host_choice(false);
    const NATION *nation = team ? team->get_nation() : nullptr;
    if (hosts && nation && (nation == hosts->host || nation == hosts->co_host) &&
        team->get_kind() == TEAM_BASE::first_team)
        return host_reason;
    return seeded_past_first_stage(comp, team) ? seeded_reason : entered_reason;
}

std::string reason_text(const ACTUAL_COMP &comp, const TEAM *team, uint8_t reason)
{
    switch (reason) {
    case host_reason:
        return "host";
    case holders_reason:
        return "holders";
    case qualified_reason: {
        const ACTUAL_COMP *through = qualified_through(comp, team);
        return through ? "qualified through " + comp_name(through) : std::string("qualified");
    }
    case seeded_reason: {
        // A zone's play-off against another zone's side: that side came through its own.
        const ACTUAL_COMP *finals = comp.get_linked_comp();
        for (const ACTUAL_COMP *other : running_national_tournaments())
            if (finals && other != &comp && other->get_linked_comp() == finals && is_entrant(*other, team))
                return "through " + comp_name(other);
        return "seeded past the first stage";
    }
    default:
        break;
    }
    // A world tournament that invites the holders of the others (the confederations cup)
    // lists none of them: their current history records say who they are.
    if (comp.get_type_code() == comp_types::world_finals)
        for (const int32_t place : {COMP_HISTORY::winner, COMP_HISTORY::runner_up})
            for (const ACTUAL_COMP *other : running_national_tournaments()) {
                const COMP_HISTORY *history = other != &comp ? other->get_history() : nullptr;
                if (history && history->year < comp.get_season_year() && history->teams[place] == team)
                    return std::string(place == COMP_HISTORY::winner ? "holders of " : "runners-up of ") +
                           comp_name(other) + " " + std::to_string(history->year);
            }
    return "entered";
}

// Every entrant with how it came: hosts, holders, qualifiers (through which competition),
// seeded sides, then those the tournament chose itself; by name within each.
std::string entrants_text(const ACTUAL_COMP &comp)
{
    struct ENTRANT
    {
        uint8_t reason;
        std::string name;
        int32_t id;
        std::string how;
    };
    std::vector<ENTRANT> entrants;
    const COMP_STATS *stats = stats_of(comp);
    for (int32_t i = 0; stats && i < stats->get_count(); ++i) {
        const TEAM_COMP_STATS *entry = stats->get_entry(i);
        if (!entry || !entry->team)
            continue;
        const uint8_t reason = reason_of(comp, entry->team);
        entrants.push_back(
            {reason, team_name(entry->team), entry->team->get_unique_id(), reason_text(comp, entry->team, reason)});
    }
    std::sort(entrants.begin(), entrants.end(), [](const ENTRANT &a, const ENTRANT &b) {
        return std::tie(a.reason, a.name, a.id) < std::tie(b.reason, b.name, b.id);
    });
    std::string out = "  " + std::to_string(entrants.size()) + " sides\n";
    for (const ENTRANT &entrant : entrants)
        out += "  " + padded(entrant.name, 32) + entrant.how + "\n";
    return out;
}

bool table_holds(const LEAGUE_STAGE &table, const TEAM *team)
{
    for (int32_t r = 0; r < table.get_team_count(); ++r)
        if (const LEAGUE_TEAM *row = table.get_row(r); row && row->team == team)
            return true;
    return false;
}

// The round a knock-out stage takes the team into: the first with a tie it plays in.
// Empty when the stage does not hold the team.
std::string cup_entry_round(CUP_STAGE &cup, const TEAM *team)
{
    int32_t slot = -1;
    for (int32_t i = 0; i < cup.get_entry_count() && slot < 0; ++i)
        if (const CUP_TEAM_ENTRY *entry = cup.get_entry(i); entry && entry->team == team)
            slot = i;
    if (slot < 0)
        return std::string();
    for (int32_t r = 0; r < cup.get_round_count(false); ++r) {
        const CUP_ROUND *round = cup.get_round(r);
        for (int32_t t = 0; round && t < round->tie_count; ++t)
            if (const CUP_TIE *tie = cup.get_tie(r, t); tie && (tie->sides[0].team == slot || tie->sides[1].team == slot))
                return round_title(round, r);
    }
    return stage_title(cup, cup.get_index());
}

bool stage_holds(STAGE &stage, const TEAM *team)
{
    if (auto *groups = dynamic_cast<GROUP_STAGE *>(&stage)) {
        for (int32_t g = 0; g < groups->get_group_count(); ++g)
            if (const LEAGUE_STAGE *group = groups->get_group(g); group && table_holds(*group, team))
                return true;
        return false;
    }
    if (const auto *league = dynamic_cast<const LEAGUE_STAGE *>(&stage))
        return table_holds(*league, team);
    if (auto *cup = dynamic_cast<CUP_STAGE *>(&stage))
        for (int32_t i = 0; i < cup->get_entry_count(); ++i)
            if (const CUP_TEAM_ENTRY *entry = cup->get_entry(i); entry && entry->team == team)
                return true;
    return false;
}

// Where the stage sends the team: the title of the stage (or round) of the edition it plays
// in next; empty when no later stage holds it.
std::string later_stage_of(ACTUAL_COMP &comp, int32_t stage_index, const TEAM *team)
{
    for (int32_t s = stage_index + 1; s < comp.get_stage_list_count(); ++s) {
        STAGE *stage = comp.get_stage(s);
        if (!stage || stage->is_virtual())
            continue;
        if (auto *groups = dynamic_cast<GROUP_STAGE *>(stage)) {
            for (int32_t g = 0; g < groups->get_group_count(); ++g)
                if (const LEAGUE_STAGE *group = groups->get_group(g); group && table_holds(*group, team))
                    return stage_title(*stage, s);
        } else if (const auto *league = dynamic_cast<const LEAGUE_STAGE *>(stage)) {
            if (table_holds(*league, team))
                return stage_title(*stage, s);
        } else if (auto *cup = dynamic_cast<CUP_STAGE *>(stage)) {
            const std::string round = cup_entry_round(*cup, team);
            if (!round.empty())
                return round;
        }
    }
    return std::string();
}

// Whether the finals the competition feeds list the team as qualified.
bool sent_to_finals(const ACTUAL_COMP &comp, const TEAM *team)
{
    const ACTUAL_COMP *finals = comp.get_linked_comp();
    if (!finals || finals == &comp)
        return false;
    const auto &qualified = finals->get_qualified_teams();
    for (int32_t i = 0; i < qualified.get_count(); ++i)
        if (const COMP_QUALIFIED_TEAM *entry = qualified.get(i);
            entry && entry->team == team && entry->kind == qualified_reason)
            return true;
    return false;
}

// A row's fate: what the table gave it, then where it went: the edition's next stage that
// holds it, the finals it was sent to, or out.
std::string row_fate(ACTUAL_COMP &comp, int32_t stage_index, const LEAGUE_TEAM &row)
{
    std::vector<std::string> words;
    switch (row.fate) {
    case row_fates::qualified:
        words.push_back("qualified");
        break;
    case row_fates::upper_playoff:
    case row_fates::lower_playoff:
        words.push_back("play-off");
        break;
    default:
        break;
    }
    const std::string later = later_stage_of(comp, stage_index, row.team);
    if (!later.empty())
        words.push_back("to " + later);
    else if (sent_to_finals(comp, row.team))
        words.push_back("to " + comp_name(comp.get_linked_comp()));
    else
        words.push_back("out");
    std::string text;
    for (const std::string &word : words)
        text += (text.empty() ? "" : ", ") + word;
    return text;
}

void write_table(ACTUAL_COMP &comp, int32_t stage_index, const LEAGUE_STAGE &table, const std::string &title,
                 std::string &out)
{
    out += "  " + title + "\n";
    out += "    " + padded("Pos", 4) + padded("Side", 32) + "   P   W   D   L   GF   GA    GD  Pts  Fate\n";
    for (int32_t r = 0; r < table.get_team_count(); ++r) {
        const LEAGUE_TEAM *row = table.get_row(r);
        if (!row)
            continue;
        const LEAGUE_TEAM_RECORD &record = row->overall;
        char figures[96];
        std::snprintf(figures, sizeof(figures), "%4d%4d%4d%4d%5d%5d%6d%5d  ", record.played, record.won,
                      record.drawn, record.lost, record.goals_for, record.goals_against,
                      record.goals_for - record.goals_against, record.points);
        out += "    " + padded(std::to_string(r + 1), 4) + padded(team_name(row->team), 32) + figures +
               row_fate(comp, stage_index, *row) + "\n";
    }
}

// The goals a side ended a match with: after extra time when it was played.
int32_t final_goals(const SIDE_RESULT &side)
{
    return is_set(side.extra_time_goals) ? side.extra_time_goals : side.goals;
}

// One match of a tie, its scores with the tie's first side's goals first.
std::string match_text(const SIDE_RESULT &first, const SIDE_RESULT &second)
{
    std::string text = score(first.goals, second.goals);
    if (is_set(first.extra_time_goals) && is_set(second.extra_time_goals))
        text += ", " + score(first.extra_time_goals, second.extra_time_goals) + " after extra time";
    if (is_set(first.shootout_goals) && is_set(second.shootout_goals))
        text += ", " + score(first.shootout_goals, second.shootout_goals) + " on penalties";
    return text;
}

// A tie: its sides, each match's score (the first side's goals first; a second leg is
// played at the second side's ground), the aggregate of two legs and the winner.
std::string tie_text(CUP_STAGE &cup, const CUP_ROUND &round, const CUP_TIE &tie)
{
    const TEAM *teams[2] = {};
    for (int32_t side = 0; side < 2; ++side) {
        const CUP_TEAM_ENTRY *entry = tie.sides[side].team >= 0 ? cup.get_entry(tie.sides[side].team) : nullptr;
        teams[side] = entry ? entry->team : nullptr;
    }
    static const char *const two_legs[] = {"first leg ", "second leg ", "play-off "};
    static const char *const one_match[] = {"", "replay ", "second replay "};
    std::string text = team_name(teams[0]) + " v " + team_name(teams[1]) + ":";
    int32_t played = 0;
    int32_t aggregate[2] = {};
    for (int32_t match = 0; match < 3; ++match) {
        const SIDE_RESULT &first = tie.results[match][0];
        const SIDE_RESULT &second = tie.results[match][1];
        if (!is_set(first.goals) || !is_set(second.goals))
            continue;
        text += std::string(played ? "; " : " ") + (round.legs == 2 ? two_legs : one_match)[match] +
                match_text(first, second);
        if (match < 2) {
            aggregate[0] += final_goals(first);
            aggregate[1] += final_goals(second);
        }
        ++played;
    }
    if (played == 0)
        text += " not played";
    else if (round.legs == 2 && played >= 2)
        text += "; " + score(aggregate[0], aggregate[1]) + " on aggregate";
    if (tie.winning_side < 2)
        text += "; winner " + team_name(teams[tie.winning_side]);
    else
        text += "; undecided";
    return text;
}

void write_cup(CUP_STAGE &cup, const std::string &title, std::string &out)
{
    out += "  " + title + "\n";
    for (int32_t r = 0; r < cup.get_round_count(false); ++r) {
        const CUP_ROUND *round = cup.get_round(r);
        if (!round)
            continue;
        out += "    " + round_title(round, r) + (round->legs == 2 ? " (two legs)" : "") + "\n";
        for (int32_t t = 0; t < round->tie_count; ++t)
            if (const CUP_TIE *tie = cup.get_tie(r, t))
                out += "      " + tie_text(cup, *round, *tie) + "\n";
    }
}

// Every stage the edition played, in order: group tables, league tables and knock-outs.
// A stage the competition only shows from another one is reported by that one.
std::string stages_text(ACTUAL_COMP &comp)
{
    std::string out;
    for (int32_t s = 0; s < comp.get_stage_list_count(); ++s) {
        STAGE *stage = comp.get_stage(s);
        if (!stage || stage->is_virtual())
            continue;
        const std::string title = stage_title(*stage, s);
        if (auto *groups = dynamic_cast<GROUP_STAGE *>(stage)) {
            for (int32_t g = 0; g < groups->get_group_count(); ++g)
                if (const LEAGUE_STAGE *group = groups->get_group(g)) {
                    const std::string name = stage_name_text(group->get_stage_name());
                    write_table(comp, s, *group,
                                title + ", " + (name.empty() ? "group " + std::to_string(g + 1) : name), out);
                }
        } else if (const auto *league = dynamic_cast<const LEAGUE_STAGE *>(stage)) {
            write_table(comp, s, *league, title, out);
        } else if (auto *cup = dynamic_cast<CUP_STAGE *>(stage)) {
            write_cup(*cup, title, out);
        }
    }
    return out.empty() ? "  none\n" : out;
}

// The sides the finals the competition feeds list as qualified from among its entrants,
// in the order they qualified.
std::string sent_text(const ACTUAL_COMP &comp)
{
    const ACTUAL_COMP *finals = comp.get_linked_comp();
    std::string out;
    int32_t count = 0;
    const auto &qualified = finals->get_qualified_teams();
    for (int32_t i = 0; i < qualified.get_count(); ++i)
        if (const COMP_QUALIFIED_TEAM *entry = qualified.get(i);
            entry && entry->team && entry->kind == qualified_reason && is_entrant(comp, entry->team)) {
            out += "  " + team_name(entry->team) + "\n";
            ++count;
        }
    return "  " + std::to_string(count) + " sides\n" + out;
}

std::string outcome_text(uint8_t code)
{
    switch (code) {
    case 0:
        return "winners";
    case 1:
        return "losers";
    case 2:
        return "out in a later group stage";
    case 8:
        return "through";
    case 9:
        return "out";
    default:
        return "outcome " + std::to_string(code);
    }
}

// The final-place bands in order, each with its places and the sides the edition put in
// it (each entrant's place is its band).
std::string placings_text(ACTUAL_COMP &comp)
{
    int16_t bands = 0;
    if (!comp.get_position_description(0, nullptr, &bands) || bands <= 0)
        return "  none\n";
    const COMP_STATS *stats = stats_of(comp);
    std::vector<std::vector<std::string>> sides(static_cast<size_t>(bands));
    std::vector<std::string> unplaced;
    for (int32_t i = 0; stats && i < stats->get_count(); ++i) {
        const TEAM_COMP_STATS *entry = stats->get_entry(i);
        if (!entry || !entry->team)
            continue;
        const uint8_t band = entry->positions[position_kinds::current];
        (band < bands ? sides[band] : unplaced).push_back(team_name(entry->team));
    }
    std::string out;
    int32_t place = 1;
    for (int16_t band = 0; band < bands; ++band) {
        STAGE_POSITION_DESCRIPTION description;
        if (!comp.get_position_description(static_cast<uint8_t>(band), &description, nullptr))
            break;
        const std::string name =
            description.id >= 0 ? stage_name_text(find_stage_name_by_id(description.id)) : std::string();
        const int32_t last = place + std::max<int32_t>(description.count, 1) - 1;
        std::string places = std::to_string(place) + (last > place ? "-" + std::to_string(last) : "");
        std::sort(sides[band].begin(), sides[band].end());
        std::string line = "  " + padded(places, 8) + (name.empty() ? std::string("table") : name) + ", " +
                           outcome_text(description.code) + ":";
        for (size_t i = 0; i < sides[band].size(); ++i)
            line += (i ? ", " : " ") + sides[band][i];
        if (sides[band].empty())
            line += " none";
        out += line + "\n";
        place = last + 1;
    }
    std::sort(unplaced.begin(), unplaced.end());
    if (!unplaced.empty()) {
        std::string line = "  " + padded("unplaced", 8);
        for (size_t i = 0; i < unplaced.size(); ++i)
            line += (i ? ", " : "") + unplaced[i];
        out += line + "\n";
    }
    return out;
}

// The nations ranked first to twentieth, with their ratings.
std::string ranking_text()
{
    struct RANKED
    {
        int16_t position;
        std::string name;
        int16_t rating;
    };
    std::vector<RANKED> ranked;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    for (int32_t i = 0; nations && i < nations->get_count(); ++i)
        if (const auto *nation = dynamic_cast<const NATION *>(nations->get_record(i));
            nation && nation->ranking_position >= 1 && nation->ranking_position <= ranking_places)
            ranked.push_back({nation->ranking_position, nation_name(nation), nation->ranking_points});
    std::sort(ranked.begin(), ranked.end(), [](const RANKED &a, const RANKED &b) {
        return std::tie(a.position, a.name) < std::tie(b.position, b.name);
    });
    std::string out;
    for (const RANKED &nation : ranked)
        out += "  " + padded(std::to_string(nation.position), 4) + padded(nation.name, 28) +
               std::to_string(nation.rating) + "\n";
    return out.empty() ? "  none\n" : out;
}

// The matches the edition's own stages have booked, by kind of stage, and how many of the
// knock-out matches went to extra time and to penalties.
std::string settled_text(ACTUAL_COMP &comp)
{
    int32_t group = 0;
    int32_t league = 0;
    int32_t knock_out = 0;
    int32_t extra_time = 0;
    int32_t penalties = 0;
    const auto count_table = [](const LEAGUE_STAGE &table) {
        int32_t matches = 0;
        for (int32_t r = 0; r < table.get_team_count(); ++r)
            if (const LEAGUE_TEAM *row = table.get_row(r))
                matches += row->home.played;
        return matches;
    };
    for (int32_t s = 0; s < comp.get_stage_list_count(); ++s) {
        STAGE *stage = comp.get_stage(s);
        if (!stage || stage->is_virtual())
            continue;
        if (auto *groups = dynamic_cast<GROUP_STAGE *>(stage)) {
            for (int32_t g = 0; g < groups->get_group_count(); ++g)
                if (const LEAGUE_STAGE *table = groups->get_group(g))
                    group += count_table(*table);
        } else if (const auto *table = dynamic_cast<const LEAGUE_STAGE *>(stage)) {
            league += count_table(*table);
        } else if (auto *cup = dynamic_cast<CUP_STAGE *>(stage)) {
            for (int32_t r = 0; r < cup->get_round_count(false); ++r) {
                const CUP_ROUND *round = cup->get_round(r);
                for (int32_t t = 0; round && t < round->tie_count; ++t) {
                    const CUP_TIE *tie = cup->get_tie(r, t);
                    for (int32_t m = 0; tie && m < 3; ++m) {
                        const SIDE_RESULT &first = tie->results[m][0];
                        const SIDE_RESULT &second = tie->results[m][1];
                        if (!is_set(first.goals) || !is_set(second.goals))
                            continue;
                        ++knock_out;
                        extra_time += is_set(first.extra_time_goals) && is_set(second.extra_time_goals);
                        penalties += is_set(first.shootout_goals) && is_set(second.shootout_goals);
                    }
                }
            }
        }
    }
    return "  " + padded("group matches", 24) + std::to_string(group) + "\n  " + padded("league matches", 24) +
           std::to_string(league) + "\n  " + padded("knock-out matches", 24) + std::to_string(knock_out) +
           "\n    " + padded("after extra time", 22) + std::to_string(extra_time) + "\n    " +
           padded("on penalties", 22) + std::to_string(penalties) + "\n";
}

// The edition's winner, runners-up and third from the history record of its year, else
// the winner of its last knock-out's last tie; nothing for a qualifying competition.
std::string winners_text(ACTUAL_COMP &comp)
{
    if (const COMP_HISTORY *history = comp.get_history(); history && history->year == comp.get_season_year()) {
        static const char *const titles[] = {"Winner: ", "Runners-up: ", "Third: "};
        std::string out;
        for (int32_t i = 0; i < 3; ++i)
            if (history->teams[i])
                out += titles[i] + team_name(history->teams[i]) + "\n";
        if (!out.empty())
            return out;
    }
    CUP_STAGE *last = nullptr;
    for (int32_t s = 0; s < comp.get_stage_list_count(); ++s)
        if (auto *cup = dynamic_cast<CUP_STAGE *>(comp.get_stage(s)); cup && !cup->is_virtual())
            last = cup;
    const int32_t rounds = last ? last->get_round_count(false) : 0;
    const CUP_ROUND *round = rounds > 0 ? last->get_round(rounds - 1) : nullptr;
    if (comp.get_linked_comp() || !round || round->tie_count != 1)
        return std::string();
    const CUP_TIE *final_tie = last->get_tie(rounds - 1, 0);
    if (!final_tie || final_tie->winning_side > 1)
        return std::string();
    const CUP_TEAM_ENTRY *entry = last->get_entry(final_tie->sides[final_tie->winning_side].team);
    return entry && entry->team ? "Winner: " + team_name(entry->team) + "\n" : std::string();
}

} // namespace

std::vector<ACTUAL_COMP *> running_national_tournaments()
{
    std::vector<ACTUAL_COMP *> list;
    const RULE_GROUP_MANAGER *manager = get_rule_group_manager();
    for (int32_t i = 0; manager && i < manager->get_group_count(); ++i) {
        RULE_GROUP *group = manager->get_group(i);
        if (!group || !group->active ||
            (group->get_kind() != rule_group_kinds::world_cup && group->get_kind() != rule_group_kinds::international))
            continue;
        for (int32_t c = 0; c < group->get_comps().get_count(); ++c)
            if (ACTUAL_COMP *comp = group->get_comps().get(c); comp && comp->is_active(true))
                list.push_back(comp);
    }
    return list;
}

bool is_closed_edition(const ACTUAL_COMP &comp)
{
    return comp.is_season_closed() && comp.get_stage_list_count() > 0;
}

bool has_begun(const ACTUAL_COMP &comp)
{
    return comp.get_stage_list_count() > 0;
}

std::string edition_file_name(const ACTUAL_COMP &comp)
{
    const RULE_GROUP *group = comp.get_rule_group();
    const char *text = group ? group->get_code().get_text() : nullptr;
    // The group's code in capitals, as the nations' codes of the other reports; the code
    // comes from the world's files, so nothing but letters, digits and the underscore of
    // it goes into the file's name.
    std::string code = text && *text ? text : "NAT";
    for (char &c : code) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            c = '-';
    }
    return code + "_" + std::to_string(comp.get_unique_id()) + "_" + std::to_string(comp.get_season_year()) + ".txt";
}

std::string edition_text(ACTUAL_COMP &comp)
{
    std::string out =
        "Tournament report: " + comp_name(&comp) + " " + std::to_string(comp.get_season_year()) + "\n";
    if (const HOST_COMP_CHOICE *hosts = comp.get_host_choice(false); hosts && hosts->host)
        out += "Hosts: " + nation_name(hosts->host) + (hosts->co_host ? " and " + nation_name(hosts->co_host) : "") +
               "\n";
    out += winners_text(comp);
    out += "\nEntrants\n" + entrants_text(comp);
    out += "\nStages\n" + stages_text(comp);
    if (const ACTUAL_COMP *finals = comp.get_linked_comp(); finals && finals != &comp)
        out += "\nSent to " + comp_name(finals) + "\n" + sent_text(comp);
    out += "\nFinal placings\n" + placings_text(comp);
    out += "\nWorld ranking, first twenty\n" + ranking_text();
    out += "\nFixtures settled\n" + settled_text(comp);
    return out;
}
