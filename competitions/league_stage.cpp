/*
 * Keeps a league table: it holds a row for each team, books league results into the rows, sorts
 * them by the tie rules in the settings, and streams the stage to a save or a client. setup makes
 * missing settings, resets the rows, generates fixtures if wanted and sorts once; prepare_table
 * only resets and sorts. process_match books numbers without sorting, so row order is stale until
 * sort_table runs. An overall sort also stores each row's place in index, from which
 * sort_by_table_kind and the frozen-order rule rebuild that order after a home or away sort. The
 * settings may be null, owned or borrowed, and settings_borrowed decides whether they are deleted.
 */
#include "competitions/league_stage.h"

#include "competitions/actual_comp.h"
#include "competitions/fixture.h"
#include "competitions/league_settings.h"
#include "competitions/league_team.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "news/kinds/comp_prize_money_news.h"
#include "news/news.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "foundation/data_stream.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"

#include <algorithm>
#include <vector>

namespace {

// Selects the record a table kind is judged on. A kind that is neither home nor away falls back to
// the overall record.
const LEAGUE_TEAM_RECORD &block_of(const LEAGUE_TEAM &row, uint8_t kind)
{
    return kind == table_kinds::home ? row.home : kind == table_kinds::away ? row.away : row.overall;
}

// Gives 1 when a is the higher value. The comparators below keep this sign convention, so a
// positive result means the first row belongs above the second.
int32_t compare_values(int32_t a, int32_t b)
{
    return a > b ? 1 : a < b ? -1 : 0;
}

// Ascending by short name: the earlier name ranks higher.
int32_t compare_names(const LEAGUE_TEAM &a, const LEAGUE_TEAM &b)
{
    // The sign is turned round at the end: "Alpha" against "Beta" compares below zero as text but
    // must give 1 here, because positive means ranking higher. Both rows need a team, which
    // compare_teamless settles before this is reached.
    RAW_STRING first;
    RAW_STRING second;
    a.team->get_text(first, "short");
    b.team->get_text(second, "short");
    const int32_t order = first.compare(second);
    return order < 0 ? 1 : order > 0 ? -1 : 0;
}

// Positive when a ranks above b. A row without a team ranks below every row with one,
// so the order stays a true order whatever the table holds.
int32_t compare_teamless(const LEAGUE_TEAM &a, const LEAGUE_TEAM &b, bool &decided)
{
    // Two rows that both lack a team count as decided too and come out level, so the caller
    // returns before it reads a name through a null team.
    decided = !a.team || !b.team;
    if (!decided)
        return 0;
    return compare_values(a.team ? 1 : 0, b.team ? 1 : 0);
}

// Compares by points, then by the rules in list order, then by name. The first difference ends the
// comparison, so the order of the rule list is the order of importance. A null rule list goes
// straight from points to names.
int32_t compare_full(const LEAGUE_TEAM &a, const LEAGUE_TEAM &b, uint8_t kind, const ARRAY<uint8_t, int8_t> *rules)
{
    bool decided = false;
    const int32_t teamless = compare_teamless(a, b, decided);
    if (decided)
        return teamless;
    const LEAGUE_TEAM_RECORD &x = block_of(a, kind);
    const LEAGUE_TEAM_RECORD &y = block_of(b, kind);
    if (int32_t order = compare_values(x.points, y.points))
        return order;
    for (int32_t i = 0; rules && i < rules->get_count(); ++i) {
        int32_t order = 0;
        switch (rules->get(i)) {
        case tie_rules::goal_difference:
            order = compare_values(x.goals_for - x.goals_against, y.goals_for - y.goals_against);
            break;
        case tie_rules::goals_scored:
            order = compare_values(x.goals_for, y.goals_for);
            break;
        case tie_rules::matches_won:
            order = compare_values(x.won, y.won);
            break;
        case tie_rules::head_to_head:
            // This reads a stored rank, not the matches themselves. rank_head_to_head must have
            // run for the same rows and the same kind first, or the rank belongs to an earlier
            // state of the table.
            order = compare_values(a.head_to_head_rank, b.head_to_head_rank);
            break;
        case tie_rules::away_goals:
            // Away goals come from the away record whatever kind is being sorted, unlike the other
            // rules, which use the record chosen by kind.
            order = compare_values(a.away.goals_for, b.away.goals_for);
            break;
        // A rule without a value to compare, such as frozen_order, is passed over here; sort_range
        // acts on that one before any comparator is used.
        default:
            break;
        }
        if (order)
            return order;
    }
    return compare_names(a, b);
}

// Used when head-to-head is the first tie rule. It stops at points, rank and name; the remaining
// rules are applied afterwards by the swap passes in sort_range.
int32_t compare_head_to_head_first(const LEAGUE_TEAM &a, const LEAGUE_TEAM &b, uint8_t kind)
{
    bool decided = false;
    const int32_t teamless = compare_teamless(a, b, decided);
    if (decided)
        return teamless;
    const LEAGUE_TEAM_RECORD &x = block_of(a, kind);
    const LEAGUE_TEAM_RECORD &y = block_of(b, kind);
    if (int32_t order = compare_values(x.points, y.points))
        return order;
    // The rank counts once at least one of the two has played. Before that the names decide, which
    // gives an alphabetical table at the start.
    if (x.played > 0 || y.played > 0)
        if (int32_t order = compare_values(a.head_to_head_rank, b.head_to_head_rank))
            return order;
    return compare_names(a, b);
}

// Level in their matches against each other: as many wins as losses and as many goals
// for as against. Teams that have not met are level.
bool level_in_direct_matches(LEAGUE_TEAM &a, const LEAGUE_TEAM &b)
{
    // Only a's own records are searched, and the first one naming b settles the answer. sort_range
    // asks in both directions, so both rows have to agree before a pair counts as level.
    for (int32_t i = 0; i < a.get_head_to_head().get_count(); ++i) {
        const LEAGUE_TEAM_RECORD &entry = a.get_head_to_head().get(i);
        if (entry.record == b.team && b.team)
            return entry.played == 0 || (entry.won == entry.lost && entry.goals_for == entry.goals_against);
    }
    return true;
}

// Adds one opponent's record to a running total for the mini-table in rank_head_to_head. The casts
// are there because int8_t and int16_t sums are computed as int.
void add_record(LEAGUE_TEAM_RECORD &sum, const LEAGUE_TEAM_RECORD &entry)
{
    sum.played = static_cast<int8_t>(sum.played + entry.played);
    sum.won = static_cast<int8_t>(sum.won + entry.won);
    sum.drawn = static_cast<int8_t>(sum.drawn + entry.drawn);
    sum.lost = static_cast<int8_t>(sum.lost + entry.lost);
    sum.goals_for = static_cast<int16_t>(sum.goals_for + entry.goals_for);
    sum.goals_against = static_cast<int16_t>(sum.goals_against + entry.goals_against);
    sum.points = static_cast<int16_t>(sum.points + entry.points);
}

// Books the part of a match that does not depend on who won. results rises together with played
// because sort_table takes the position history slot from results; points and the won, drawn or
// lost count are left to process_match.
void book_side(LEAGUE_TEAM_RECORD &block, uint8_t scored, uint8_t conceded)
{
    block.played = static_cast<int8_t>(block.played + 1);
    block.results = static_cast<int8_t>(block.results + 1);
    block.goals_for = static_cast<int16_t>(block.goals_for + scored);
    block.goals_against = static_cast<int16_t>(block.goals_against + conceded);
}

} // namespace

LEAGUE_STAGE::LEAGUE_STAGE(int8_t index, const ARRAY<TEAM *, int16_t> &teams, STAGE *parent)
    : STAGE(index, parent)
{
    // Rows are counted in int8_t, whose highest value is 127, so further teams are left out rather
    // than making the count negative.
    for (int32_t i = 0; i < teams.get_count() && i < 127; ++i)
        rows.add(new LEAGUE_TEAM(teams.get(i)));
}

LEAGUE_STAGE::~LEAGUE_STAGE()
{
    clear_rows();
    drop_settings();
    byes.clear(true, true);
}

// Deletes the settings only when the stage owns them, and leaves it with none and with ownership
// as the default. load and read_client_form rely on that: they assign a new object afterwards
// without touching settings_borrowed.
void LEAGUE_STAGE::drop_settings()
{
    if (!settings_borrowed)
        delete settings;
    settings = nullptr;
    settings_borrowed = false;
}

// The lender keeps ownership and has to keep the object alive for as long as this stage uses it.
// The flag is set after drop_settings because that call clears it.
void LEAGUE_STAGE::borrow_settings(LEAGUE_SETTINGS *value)
{
    drop_settings();
    settings = value;
    settings_borrowed = true;
}

// The rows are deleted here one by one, and only then is the array of pointers emptied. Pointers
// obtained from get_row or find_table_row are dead after this.
void LEAGUE_STAGE::clear_rows()
{
    for (int32_t i = 0; i < rows.get_count(); ++i)
        delete rows.get(i);
    rows.clear(false, true);
}

STAGE_NAME *LEAGUE_STAGE::get_stage_name() const
{
    return settings ? settings->get_stage_name() : nullptr;
}

STAGE_SETTINGS *LEAGUE_STAGE::get_settings() const
{
    return settings;
}

bool LEAGUE_STAGE::is_secondary_table() const
{
    return settings && settings->linked_stage_mode == 1;
}

// Appends to the list without clearing it, in current table order and including null for a row
// without a team. The return value is the number of rows, not the length of the list.
int16_t LEAGUE_STAGE::get_teams(ARRAY<TEAM *, int16_t> &list)
{
    for (int32_t i = 0; i < rows.get_count(); ++i)
        list.add(rows.get(i)->team);
    return rows.get_count();
}

int8_t LEAGUE_STAGE::get_tie_rule_count() const
{
    return settings ? settings->get_tie_rules().get_count() : 0;
}

uint8_t LEAGUE_STAGE::get_tie_rule(int32_t index) const
{
    // An index outside the list is reported and answered with 0, so a caller should stay below
    // get_tie_rule_count, which is 0 without settings.
    if (!settings || index < 0 || index >= settings->get_tie_rules().get_count()) {
        report_error(true, "array access out of bounds", 0);
        return 0;
    }
    return settings->get_tie_rules().get(index);
}

uint16_t LEAGUE_STAGE::get_match_rules() const
{
    return settings ? settings->match_rules : 0;
}

LEAGUE_TEAM *LEAGUE_STAGE::get_row(int32_t index) const
{
    if (index < 0 || index >= rows.get_count()) {
        report_error(true, "array access out of bounds", 0);
        return nullptr;
    }
    return rows.get(index);
}

// Matches by unique id instead of by pointer, so a different object for the same team still finds
// its row. Rows without a team are skipped, and null is the normal answer for a team outside this
// table.
LEAGUE_TEAM *LEAGUE_STAGE::find_table_row(const TEAM_BASE *team) const
{
    if (!team)
        return nullptr;
    for (int32_t i = 0; i < rows.get_count(); ++i) {
        LEAGUE_TEAM *row = rows.get(i);
        if (row->team && row->team->get_unique_id() == team->get_unique_id())
            return row;
    }
    return nullptr;
}

void LEAGUE_STAGE::setup()
{
    // Settings already present, owned or borrowed, are kept. Only an empty slot is filled from the
    // competition, and without a competition the stage carries on with none.
    if (!settings && get_comp()) {
        int16_t team_count = rows.get_count();
        settings = dynamic_cast<LEAGUE_SETTINGS *>(get_comp()->create_stage_settings(get_index(), team_count));
    }
    // The reset comes before fixtures and sorting because it replaces a matches_per_team of 255
    // with the real number, and sort_table uses that number as its limit for the position history.
    reset_rows();
    if (settings && settings->fixtures_at_setup) {
        generate_fixtures();
        schedule_tv_selection();
    }
    table_active = 1;
    sort_table(table_kinds::overall, false);
}

// Starts the table afresh without creating settings or fixtures, for a stage whose matches are not
// to be generated again.
void LEAGUE_STAGE::prepare_table()
{
    reset_rows();
    table_active = 1;
    sort_table(table_kinds::overall, false);
}

void LEAGUE_STAGE::set_table_settings(LEAGUE_SETTINGS *value)
{
    // Passing the object already in use must not delete it, hence the test. Either way the stage
    // owns it afterwards, even if it was only borrowed before, and a full setup follows.
    if (value != settings) {
        drop_settings();
        settings = value;
    }
    settings_borrowed = false;
    setup();
}

// Clears the rows and tells each one how many teams and matches to expect, and whether the tie
// rules call for records against single opponents.
void LEAGUE_STAGE::reset_rows()
{
    const int8_t count = rows.get_count();
    uint8_t matches = 0;
    bool head_to_head = false;
    if (settings) {
        // 255 means not yet worked out. With 20 teams and 2 meetings it becomes 19 x 2 = 38. The
        // result is written back, so later resets keep it even if the number of rows has changed;
        // the max keeps an empty table at 0 instead of -1.
        if (settings->matches_per_team == 255)
            settings->matches_per_team = static_cast<uint8_t>(std::max(0, count - 1) * settings->meetings);
        matches = settings->matches_per_team;
        const ARRAY<uint8_t, int8_t> &rules = settings->get_tie_rules();
        for (int32_t i = 0; i < rules.get_count(); ++i)
            head_to_head = head_to_head || rules.get(i) == tie_rules::head_to_head;
    }
    for (int32_t i = 0; i < count; ++i)
        rows.get(i)->reset(static_cast<int8_t>(i), count, matches, head_to_head);
}

// Gives the points one team takes from a result. No winner means a draw, and any team other than
// the winner gets the loss points, so the caller should pass only teams that took part.
uint8_t LEAGUE_STAGE::points_for_result(const TEAM_BASE *team, const RESULT &result) const
{
    if (!settings)
        return 0;
    TEAM_BASE *winner = nullptr;
    TEAM_BASE *loser = nullptr;
    uint8_t outcome = outcomes::undecided;
    result.get_winner(winner, loser, outcome);
    if (!winner)
        return settings->draw_points;
    if (winner != team)
        return settings->loss_points;
    switch (outcome) {
    case outcomes::won_after_extra_time:
    case outcomes::won_on_golden_goal:
        // A value of 0 means no special rate. With win_points 3 and extra_time_win_points 2 such a
        // win gives 2; with extra_time_win_points 0 it gives 3. Penalties and shootouts follow the
        // same pattern.
        return settings->extra_time_win_points ? settings->extra_time_win_points : settings->win_points;
    case outcomes::won_on_penalties:
    case outcomes::won_on_shootouts:
        return settings->penalty_win_points ? settings->penalty_win_points : settings->win_points;
    default:
        return settings->win_points;
    }
}

// Pays through the club's finances and does nothing when the amount, team, club or finances are
// missing. The news item is sent only to teams run by a human; the money is paid to the others as
// well.
void LEAGUE_STAGE::pay_prize(TEAM_BASE *team, uint32_t amount, uint8_t kind, TEAM_BASE *opponent) const
{
    if (!amount || !team)
        return;
    CLUB *club = team->get_club();
    CLUB_FINANCE_BASE *finance = club ? club->get_finance() : nullptr;
    if (!finance)
        return;
    finance->receive_prize_money(static_cast<int32_t>(amount));
    if (NEWS *news = get_news(); news && news->is_human_team(team)) {
        COMP_PRIZE_MONEY_NEWS item;
        item.setup(team, static_cast<int32_t>(amount), get_comp(), nullptr, kind, opponent);
        news->send_news_to_team(item, team);
    }
}

// Books one result into this table and passes it on to a linked stage. home_points and away_points
// are written only for a side that has a row here, so the caller should set them beforehand. The
// table is marked changed even when nothing is booked.
void LEAGUE_STAGE::process_match(FIXTURE &fixture, uint8_t &home_points, uint8_t &away_points)
{
    set_table_changed(1);
    RESULT *result = dynamic_cast<RESULT *>(&fixture);
    if (!result || !settings)
        return;
    // A play-off result decides places, not points: it goes to process_playoff_result when there
    // is a winner, and it reaches neither the rows nor the linked stage.
    if (is_playoff_match(fixture)) {
        TEAM_BASE *winner = nullptr;
        TEAM_BASE *loser = nullptr;
        uint8_t outcome = outcomes::undecided;
        result->get_winner(winner, loser, outcome);
        if (winner && loser)
            process_playoff_result(winner, loser);
        return;
    }
    LEAGUE_TEAM *home_row = find_table_row(result->home_team);
    LEAGUE_TEAM *away_row = find_table_row(result->away_team);
    const uint8_t home_goals = result->get_goals(0, true, false);
    const uint8_t away_goals = result->get_goals(1, true, false);
    TEAM_BASE *winner = nullptr;
    TEAM_BASE *loser = nullptr;
    uint8_t outcome = outcomes::undecided;
    result->get_winner(winner, loser, outcome);
    const struct
    {
        LEAGUE_TEAM *row;
        TEAM_BASE *team;
        uint8_t scored;
        uint8_t conceded;
        bool home;
        // A reference to the caller's output, so the loop can write either side's points without
        // knowing which side it is on.
        uint8_t &points;
    } sides[] = {{home_row, result->home_team, home_goals, away_goals, true, home_points},
                 {away_row, result->away_team, away_goals, home_goals, false, away_points}};
    for (const auto &side : sides) {
        // One side may be missing from this table, for instance when a linked stage holds only
        // some of the teams. The other side is still booked in full.
        if (!side.row)
            continue;
        // Each match is entered twice, in the home or away record and in the overall one. Both
        // have to change together, or the home and away tables no longer add up to the overall
        // table.
        LEAGUE_TEAM_RECORD &own = side.home ? side.row->home : side.row->away;
        book_side(own, side.scored, side.conceded);
        book_side(side.row->overall, side.scored, side.conceded);
        const uint8_t points = points_for_result(side.team, *result);
        own.points = static_cast<int16_t>(own.points + points);
        side.row->overall.points = static_cast<int16_t>(side.row->overall.points + points);
        side.points = points;
        // A member pointer picks the column once so that both records get the same count. Drawn
        // stands unless there is a winner.
        int8_t LEAGUE_TEAM_RECORD::*column = &LEAGUE_TEAM_RECORD::drawn;
        if (winner)
            column = winner == side.team ? &LEAGUE_TEAM_RECORD::won : &LEAGUE_TEAM_RECORD::lost;
        own.*column = static_cast<int8_t>(own.*column + 1);
        side.row->overall.*column = static_cast<int8_t>(side.row->overall.*column + 1);
        TEAM_BASE *opponent = side.home ? result->away_team : result->home_team;
        if (!winner)
            pay_prize(side.team, settings->draw_prize, COMP_PRIZE_MONEY_NEWS::league_draw, opponent);
        else if (winner == side.team)
            pay_prize(side.team, settings->win_prize, COMP_PRIZE_MONEY_NEWS::league_win, opponent);
    }
    if (home_row && away_row && home_row->keeps_head_to_head())
        update_head_to_head(home_row, away_row, *result, home_goals, away_goals);

    // A link to this stage, or one that leads back while the result is on its way, is
    // not followed: the result would go round without end.
    ACTUAL_COMP *comp = get_comp();
    const uint8_t linked = settings->linked_stage_index;
    // An index at or beyond the number of stages means there is no link, which covers the default
    // of 255 in any competition with fewer stages.
    if (forwarding || !comp || linked >= comp->get_stage_list_count())
        return;
    STAGE *target = comp->get_stage(linked);
    LEAGUE_STAGE *league_target = dynamic_cast<LEAGUE_STAGE *>(target);
    // With stage A linked to B and B linked to A, A is still forwarding when B looks at its link,
    // so B stops and each table has the match once.
    if (!target || target == this || (league_target && league_target->forwarding))
        return;
    // The linked stage works out points by its own settings. They are dropped here, so the caller
    // sees only what the match was worth in this stage.
    uint8_t ignored_home = 0;
    uint8_t ignored_away = 0;
    forwarding = true;
    target->process_match(fixture, ignored_home, ignored_away);
    forwarding = false;
}

void LEAGUE_STAGE::update_head_to_head(LEAGUE_TEAM *home_row, LEAGUE_TEAM *away_row, const RESULT &result,
                                       uint8_t home_goals, uint8_t away_goals)
{
    TEAM_BASE *winner = nullptr;
    TEAM_BASE *loser = nullptr;
    uint8_t outcome = outcomes::undecided;
    result.get_winner(winner, loser, outcome);
    const struct
    {
        LEAGUE_TEAM *row;
        LEAGUE_TEAM *opponent;
        uint8_t scored;
        uint8_t conceded;
    } sides[] = {{home_row, away_row, home_goals, away_goals}, {away_row, home_row, away_goals, home_goals}};
    // The match is stored twice, once from each side with goals for and against exchanged, because
    // each row keeps its own records and level_in_direct_matches reads both.
    for (const auto &side : sides) {
        LEAGUE_TEAM_RECORD *entry = side.row->find_head_to_head(side.opponent->team);
        if (!entry) {
            // Every record already names another opponent: a table that took in more
            // teams than it was set up for.
            report_error(true, "LEAGUE_STAGE::process_match() - No head-to-head record left for the opponent.", 0);
            continue;
        }
        entry->played = static_cast<int8_t>(entry->played + 1);
        entry->results = static_cast<int8_t>(entry->results + 1);
        if (!winner) {
            entry->drawn = static_cast<int8_t>(entry->drawn + 1);
            entry->points = static_cast<int16_t>(entry->points + settings->draw_points);
        } else if (winner == side.row->team) {
            entry->won = static_cast<int8_t>(entry->won + 1);
            entry->points = static_cast<int16_t>(entry->points + settings->win_points);
        } else {
            entry->lost = static_cast<int8_t>(entry->lost + 1);
        }
        entry->goals_for = static_cast<int16_t>(entry->goals_for + side.scored);
        entry->goals_against = static_cast<int16_t>(entry->goals_against + side.conceded);
    }
}

// Adds a played and won match without goals or an opponent. Only the overall record changes, and
// results stays as it is, so the position history does not move on to a new slot.
void LEAGUE_STAGE::credit_win(const TEAM_BASE *team)
{
    LEAGUE_TEAM *row = find_table_row(team);
    if (!row || !settings)
        return;
    row->overall.played = static_cast<int8_t>(row->overall.played + 1);
    row->overall.won = static_cast<int8_t>(row->overall.won + 1);
    row->overall.points = static_cast<int16_t>(row->overall.points + settings->win_points);
    set_table_changed(1);
}

// Sets or clears the given bits and returns all the row's flags after the change. 0 can mean
// either no flags left or no row for the team.
uint16_t LEAGUE_STAGE::set_row_flags(const TEAM_BASE *team, uint16_t bits, bool set)
{
    LEAGUE_TEAM *row = find_table_row(team);
    if (!row)
        return 0;
    row->flags = set ? static_cast<uint16_t>(row->flags | bits) : static_cast<uint16_t>(row->flags & ~bits);
    return row->flags;
}

void LEAGUE_STAGE::deduct_points(int32_t team_id, int16_t points)
{
    for (int32_t i = 0; i < rows.get_count(); ++i) {
        LEAGUE_TEAM *row = rows.get(i);
        if (!row->team || row->team->get_unique_id() != team_id)
            continue;
        // A positive number lowers the overall points, possibly below zero. The home and away
        // records keep what was won on the pitch, and the table is not sorted again here.
        row->overall.points = static_cast<int16_t>(row->overall.points - points);
        if (settings) {
            // The deduction is also entered among the fate actions, which the settings own from
            // then on. If that list is full the action is deleted, while the points stay deducted.
            auto *action = new LEAGUE_FATE_ACTION_TEAM_POINTS_DEDUCTED;
            action->team = row->team;
            action->points = static_cast<int8_t>(points);
            settings->add_fate_action(action);
        }
        return;
    }
}

// Sorts the rows in place and, for the overall table, records the places. lower_part limits the
// work to the rows below the split and leaves the upper part as it stands.
void LEAGUE_STAGE::sort_table(uint8_t kind, bool lower_part)
{
    table_kind = kind;
    const int32_t count = rows.get_count();
    const uint8_t split = settings ? settings->split_position : 255;
    // With 12 teams and a split at 6, places 0 to 5 and 6 to 11 are sorted apart, so a lower team
    // stays below the upper group even with more points. 255, or a split at or beyond the last
    // row, means one table.
    if (split == 255 || split >= count) {
        sort_range(0, count, kind, false);
    } else if (lower_part) {
        sort_range(split, count - split, kind, false);
    } else {
        sort_range(0, split, kind, false);
        sort_range(split, count - split, kind, false);
    }
    // Home and away sorts must stop here: writing index would destroy the overall order that
    // sort_by_table_kind later restores.
    if (kind != table_kinds::overall)
        return;
    const uint8_t matches = settings ? settings->matches_per_team : 0;
    for (int32_t i = 0; i < count; ++i) {
        LEAGUE_TEAM *row = rows.get(i);
        row->index = static_cast<int8_t>(i);
        const int32_t played = row->overall.results;
        // After its third result a team's place goes into slot 2. Sorting again before its next
        // match overwrites that slot, so the history keeps the latest place for each match. Counts
        // beyond the season or the prepared history are skipped.
        if (played >= 1 && played <= matches && played <= row->get_position_history().get_count())
            row->get_position_history().set(static_cast<uint8_t>(i), played - 1, false);
    }
}

// Orders count rows starting at first, in one of three ways: by stored index when the order is
// frozen, by head-to-head before other rules, or by the full rule list. Rows outside the range are
// not touched.
void LEAGUE_STAGE::sort_range(int32_t first, int32_t count, uint8_t kind, bool explicit_range)
{
    if (count < 2)
        return;
    std::vector<LEAGUE_TEAM *> list;
    for (int32_t i = 0; i < count; ++i)
        list.push_back(rows.get(first + i));
    const ARRAY<uint8_t, int8_t> *rules = settings ? &settings->get_tie_rules() : nullptr;
    const int32_t rule_count = rules ? rules->get_count() : 0;
    bool head_to_head_first = false;
    bool frozen = false;
    for (int32_t i = 0; i < rule_count && !frozen; ++i) {
        const uint8_t rule = rules->get(i);
        if (rule == tie_rules::head_to_head) {
            // Ranks are computed before sorting because the comparators only read them. This call
            // is reached only after a head-to-head rule was found, so rank_head_to_head can use
            // the settings without a check.
            rank_head_to_head(first, count, kind);
            head_to_head_first = head_to_head_first || i == 0;
        }
        // Freezing holds the order of the last overall sort. It applies to neither home nor away
        // tables nor an explicit range, and once found it wins over every other rule, including an
        // earlier head-to-head one.
        frozen = rule == tie_rules::frozen_order && kind == table_kinds::overall && !explicit_range;
    }
    if (frozen) {
        std::stable_sort(list.begin(), list.end(),
                         [](const LEAGUE_TEAM *a, const LEAGUE_TEAM *b) { return a->index < b->index; });
    } else if (head_to_head_first) {
        std::stable_sort(list.begin(), list.end(), [kind](const LEAGUE_TEAM *a, const LEAGUE_TEAM *b) {
            return compare_head_to_head_first(*a, *b, kind) > 0;
        });
        // Teams level on points and in their own matches fall back on the other rules.
        // Each swap puts a pair into the full order, so the passes end.
        for (int32_t pass = 0; pass <= count; ++pass) {
            bool swapped = false;
            for (int32_t i = 0; i + 1 < count; ++i) {
                LEAGUE_TEAM *upper = list[i];
                LEAGUE_TEAM *lower = list[i + 1];
                // This test cannot be part of the comparator. A may be level with B and B with C
                // while A has beaten C, and std::stable_sort needs an ordering where such ties
                // carry over. Swapping neighbours avoids that demand, and the pass limit bounds
                // the work.
                if (!upper->team || !lower->team ||
                    block_of(*upper, kind).points != block_of(*lower, kind).points ||
                    !level_in_direct_matches(*upper, *lower) || !level_in_direct_matches(*lower, *upper))
                    continue;
                if (compare_full(*lower, *upper, kind, rules) > 0) {
                    std::swap(list[i], list[i + 1]);
                    swapped = true;
                }
            }
            if (!swapped)
                break;
        }
    } else {
        std::stable_sort(list.begin(), list.end(), [kind, rules](const LEAGUE_TEAM *a, const LEAGUE_TEAM *b) {
            return compare_full(*a, *b, kind, rules) > 0;
        });
    }
    for (int32_t i = 0; i < count; ++i)
        rows.set(list[i], first + i, false);
}

// Builds a mini-table for each row from its matches against the teams level with it on points,
// then stores the outcome as a rank where higher is better. kind decides who is level; the matches
// counted are the same for each kind.
void LEAGUE_STAGE::rank_head_to_head(int32_t first, int32_t count, uint8_t kind)
{
    struct MINI
    {
        LEAGUE_TEAM *row;
        LEAGUE_TEAM_RECORD sum;
    };
    std::vector<MINI> minis;
    for (int32_t i = 0; i < count; ++i) {
        LEAGUE_TEAM *row = rows.get(first + i);
        MINI mini{row, LEAGUE_TEAM_RECORD()};
        for (int32_t j = 0; j < count; ++j) {
            const LEAGUE_TEAM *other = rows.get(first + j);
            // Equal points are required, so results against teams elsewhere in the table do not
            // count. A row that shares its points with nobody keeps an empty sum.
            if (other == row || !other->team || block_of(*other, kind).points != block_of(*row, kind).points)
                continue;
            for (int32_t k = 0; k < row->get_head_to_head().get_count(); ++k)
                if (row->get_head_to_head().get(k).record == other->team)
                    add_record(mini.sum, row->get_head_to_head().get(k));
        }
        minis.push_back(mini);
    }
    const ARRAY<uint8_t, int8_t> &rules = settings->get_tie_rules();
    // Judges the mini-tables by points, then by goal difference, goals scored and wins in the
    // order the settings list them. There is no fallback on names, because teams still level must
    // share a rank for later rules to separate them.
    const auto compare = [&rules](const LEAGUE_TEAM_RECORD &x, const LEAGUE_TEAM_RECORD &y) {
        if (int32_t order = compare_values(x.points, y.points))
            return order;
        for (int32_t i = 0; i < rules.get_count(); ++i) {
            int32_t order = 0;
            if (rules.get(i) == tie_rules::goal_difference)
                order = compare_values(x.goals_for - x.goals_against, y.goals_for - y.goals_against);
            else if (rules.get(i) == tie_rules::goals_scored)
                order = compare_values(x.goals_for, y.goals_for);
            else if (rules.get(i) == tie_rules::matches_won)
                order = compare_values(x.won, y.won);
            if (order)
                return order;
        }
        return 0;
    };
    std::stable_sort(minis.begin(), minis.end(),
                     [&compare](const MINI &a, const MINI &b) { return compare(a.sum, b.sum) > 0; });
    // Four rows with sums of 6, 3, 3 and 0 points, and no other difference between the two on 3,
    // get ranks 4, 3, 3 and 1. Rows of different points totals are ranked together, which does no
    // harm because the comparators look at table points first.
    uint8_t rank = static_cast<uint8_t>(count);
    for (size_t i = 0; i < minis.size(); ++i) {
        if (i > 0 && compare(minis[i - 1].sum, minis[i].sum) != 0)
            rank = static_cast<uint8_t>(count - i);
        minis[i].row->head_to_head_rank = rank;
    }
}

// Switches the view between tables. Going back to overall uses the places stored by the last
// overall sort instead of sorting by results, so neither index nor the history changes and matches
// booked since then have no effect.
void LEAGUE_STAGE::sort_by_table_kind(uint8_t kind)
{
    if (kind == table_kinds::home || kind == table_kinds::away) {
        sort_table(kind, false);
        return;
    }
    std::vector<LEAGUE_TEAM *> list;
    for (int32_t i = 0; i < rows.get_count(); ++i)
        list.push_back(rows.get(i));
    std::stable_sort(list.begin(), list.end(),
                     [](const LEAGUE_TEAM *a, const LEAGUE_TEAM *b) { return a->index < b->index; });
    for (size_t i = 0; i < list.size(); ++i)
        rows.set(list[i], static_cast<int32_t>(i), false);
    table_kind = table_kinds::overall;
}

// Sorts a list of rows by overall points and then by the given columns, leaving the stage's own
// table alone. The rows may come from several tables, since only the list is rearranged.
void LEAGUE_STAGE::sort_team_list(ARRAY<LEAGUE_TEAM *, int16_t> &list, const ARRAY<uint8_t, int8_t> &columns,
                                  int32_t from, int32_t to)
{
    const int32_t count = list.get_count();
    int32_t first = 0;
    int32_t last = count - 1;
    // Both ends are inclusive: from 2 to 5 sorts four entries. If either is -1 the whole list is
    // sorted, and a range that does not fit or holds fewer than two entries leaves the list
    // unchanged.
    if (from != -1 && to != -1) {
        if (from < 0 || to >= count || from >= to)
            return;
        first = from;
        last = to;
    }
    if (last <= first)
        return;
    std::vector<LEAGUE_TEAM *> slice;
    for (int32_t i = first; i <= last; ++i)
        slice.push_back(list.get(i));
    const auto ranks_above = [&columns](const LEAGUE_TEAM *a, const LEAGUE_TEAM *b) {
        if (a->overall.points != b->overall.points)
            return a->overall.points > b->overall.points;
        for (int32_t i = 0; i < columns.get_count(); ++i) {
            const int32_t x = a->overall.get_column(columns.get(i));
            const int32_t y = b->overall.get_column(columns.get(i));
            // A higher figure ranks first in each column. Rows equal in all of them keep their
            // earlier relative order through the stable sort, so the order of the incoming list
            // matters.
            if (x != y)
                return x > y;
        }
        return false;
    };
    std::stable_sort(slice.begin(), slice.end(), ranks_above);
    for (size_t i = 0; i < slice.size(); ++i)
        list.set(slice[i], first + static_cast<int32_t>(i), false);
}

// Hands results on to the rows of the same teams in another stage. Values there are replaced, not
// added to, and teams absent from the target are skipped. The target is not sorted here.
void LEAGUE_STAGE::carry_over_table(LEAGUE_STAGE &target, const ARRAY<uint8_t, int16_t> *position_points,
                                    bool points_only, int32_t percent) const
{
    for (int32_t i = 0; i < rows.get_count(); ++i) {
        const LEAGUE_TEAM *row = rows.get(i);
        LEAGUE_TEAM *into = target.find_table_row(row->team);
        if (!into)
            continue;
        // Points are given by place: the row now at index i gets entry i. The table therefore has
        // to be in its final order, and the list needs an entry for each row. points_only and
        // percent play no part, and only the overall points change.
        if (position_points) {
            into->overall.points = position_points->get(i);
            continue;
        }
        const struct
        {
            const LEAGUE_TEAM_RECORD &from;
            LEAGUE_TEAM_RECORD &to;
        } blocks[] = {{row->overall, into->overall}, {row->home, into->home}, {row->away, into->away}};
        for (const auto &block : blocks) {
            if (!points_only) {
                block.to.played = block.from.played;
                block.to.won = block.from.won;
                block.to.drawn = block.from.drawn;
                block.to.lost = block.from.lost;
                block.to.goals_for = block.from.goals_for;
                block.to.goals_against = block.from.goals_against;
            }
            // Whole-number division drops the fraction: 45 points at 50 percent become 22. Only
            // the points are scaled; matches and goals go over in full.
            block.to.points = static_cast<int16_t>(block.from.points * percent / 100);
        }
    }
}

// Describes a place counted from 0. The team count is filled in even when no description is wanted
// or the place does not exist, so a caller can ask for the count alone.
bool LEAGUE_STAGE::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                            int16_t *count)
{
    const int32_t teams = rows.get_count();
    if (count)
        *count = static_cast<int16_t>(teams);
    if (!description)
        return true;
    if (position >= teams)
        return false;
    description->count = 1;
    description->id = -1;
    description->spare = 0;
    const uint8_t promotion = settings ? settings->get_promotion_places() : 0;
    const uint8_t relegation = settings ? settings->get_relegation_places() : 0;
    const uint8_t level = get_comp() ? get_comp()->get_level() : 0;
    // The first match wins. With 20 teams, 4 promotion places, 3 relegation places and level 1,
    // place 0 gets 0, 1 and 2 get 11, 3 gets 3, 4 to 9 get 4, 10 to 16 get 7 and 17 to 19 get 5.
    // At level 0, places up to 5 not taken by an earlier test get 10.
    if (position == 0)
        description->code = 0;
    else if (position < teams / 6)
        description->code = 11;
    else if (position < promotion)
        description->code = 3;
    else if (level != 0 || position > 5)
        description->code = position < teams / 2 ? 4 : position < teams - relegation ? 7 : 5;
    else
        description->code = 10;
    return true;
}

void LEAGUE_STAGE::get_column_header(RAW_STRING &output, uint8_t column, bool long_form, uint16_t match_rules)
{
    static const char *const short_headers[] = {"Pld<(games played)>", "Won<(games won)>",
                                                "Drn<games drawn>",    "Lst<(games lost)>",
                                                "For<(goals for)>",    "Ag<(goals against)>",
                                                "G.D.<(goals difference)>", "Pts<(points)>"};
    static const char *const long_headers[] = {"Games Played", "Games Won",     "Games Drawn",     "Games Lost",
                                               "Goals For",    "Goals Against", "Goal Difference", "Points"};
    if (column > 7) {
        output = "";
        return;
    }
    // The drawn column is relabelled when the match rules leave it for another kind of result.
    // 0x10 is tested first, so it wins when both bits are set.
    if (column == table_columns::drawn && (match_rules & 0x10)) {
        output = long_form ? "Shootout Wins" : "SOW<(shoot out wins)>";
        return;
    }
    if (column == table_columns::drawn && (match_rules & 0x2)) {
        output = long_form ? "Wins by Penalties" : "Pen<(wins by penalties)>";
        return;
    }
    output = long_form ? long_headers[column] : short_headers[column];
}

// One marker is shown per row, and the flags come before the fate: a promoted champion is shown as
// champion. Upper and lower play-offs share a marker, and a row with neither flag nor a listed
// fate gets an empty text.
void LEAGUE_STAGE::get_fate_marker(RAW_STRING &output, const LEAGUE_TEAM &row, bool long_form)
{
    const char *text = "";
    if (row.flags & row_flags::champion)
        text = long_form ? "Champions" : "C<Champions>";
    else if (row.flags & row_flags::minor_champion)
        text = long_form ? "Minor Champions" : "M<Minor Champions - for Australian NSL league>";
    else if (row.fate == row_fates::promoted)
        text = long_form ? "Promoted" : "P<(promoted)>";
    else if (row.fate == row_fates::upper_playoff || row.fate == row_fates::lower_playoff)
        text = long_form ? "Playoff" : "Pl<(playoff)>";
    else if (row.fate == row_fates::relegated)
        text = long_form ? "Relegated" : "R<(relegated)>";
    else if (row.fate == row_fates::qualified)
        text = long_form ? "Qualfied" : "Q<(qualfied)>";
    output = text;
}

// Writes the stage in the exact order load reads it. The settings come before the rows because the
// length of each position history is not stored and has to be taken from matches_per_team.
bool LEAGUE_STAGE::save(DATA_STREAM &stream) const
{
    if (!stream.write_char(table_kind) || !stream.write_char(table_active) ||
        !stream.write_short(next_tv_selection_day) || !stream.write_short(next_tv_date_index) ||
        !stream.write_char(pending_playoff_matches) || !stream.write_char(settings ? 1 : 0))
        return false;
    if (settings && !settings->save(stream))
        return false;
    if (!stream.write_char(static_cast<uint8_t>(rows.get_count())))
        return false;
    const uint8_t matches = settings ? settings->matches_per_team : 0;
    for (int32_t i = 0; i < rows.get_count(); ++i) {
        const LEAGUE_TEAM *row = rows.get(i);
        // A history of another length than matches_per_team is left out and marked with 0, since
        // the reader would otherwise take the wrong number of bytes and lose its place in the
        // stream.
        const bool history = settings && row->get_position_history().get_count() == matches;
        if (!row->save(stream) || !stream.write_char(history ? 1 : 0))
            return false;
        for (int32_t j = 0; history && j < matches; ++j)
            if (!stream.write_char(row->get_position_history().get(j)))
                return false;
    }
    if (!stream.write_short(byes.get_count()))
        return false;
    for (int32_t i = 0; i < byes.get_count(); ++i) {
        const BYED_LEAGUE_GAME *bye = byes.get(i);
        if (!DATABASE::write_team_reference(bye->team, stream, 0, false) || !bye->date.pack(stream) ||
            !stream.write_char(bye->round))
            return false;
    }
    return STAGE::save(stream);
}

// Replaces what the stage held. A false return can leave it partly filled, but with owned objects
// only. Settings that were borrowed when saved come back as the stage's own.
bool LEAGUE_STAGE::load(DATA_STREAM &stream)
{
    uint8_t has_settings = 0;
    if (!stream.read_char(table_kind) || !stream.read_char(table_active) ||
        !stream.read_short(next_tv_selection_day) || !stream.read_short(next_tv_date_index) ||
        !stream.read_char(pending_playoff_matches) || !stream.read_char(has_settings))
        return false;
    drop_settings();
    clear_rows();
    byes.clear(true, true);
    if (has_settings) {
        // A new object is needed because loading settings appends to their lists.
        settings = new LEAGUE_SETTINGS;
        if (!settings->load(stream))
            return false;
    }
    int8_t team_count = 0;
    // The count is a signed byte, so a stored value above 127 reads as negative and is refused.
    if (!stream.read_char(team_count) || team_count < 0)
        return false;
    const uint8_t matches = settings ? settings->matches_per_team : 0;
    for (int32_t i = 0; i < team_count; ++i) {
        LEAGUE_TEAM *row = new LEAGUE_TEAM;
        // The row joins the table before it is read, so the stage's clean-up frees it if the
        // reading fails. The byes below are handled in the same way.
        rows.add(row);
        uint8_t history = 0;
        if (!row->load(stream, team_count) || !stream.read_char(history))
            return false;
        for (int32_t j = 0; history && settings && j < matches; ++j) {
            uint8_t entry = 0;
            if (!stream.read_char(entry))
                return false;
            row->get_position_history().add(entry);
        }
    }
    int16_t bye_count = 0;
    if (!stream.read_short(bye_count) || bye_count < 0)
        return false;
    for (int32_t i = 0; i < bye_count; ++i) {
        auto *bye = new BYED_LEAGUE_GAME;
        byes.add(bye);
        if (!read_league_team_reference(bye->team, stream) || !bye->date.unpack(stream) ||
            !stream.read_char(bye->round))
            return false;
    }
    return STAGE::load(stream);
}

// Writes only what a client screen needs: the short settings and the rows. Position histories,
// byes, TV state and the base stage's data are left out, so this form can be read only by
// read_client_form.
bool LEAGUE_STAGE::write_client_form(DATA_STREAM &stream) const
{
    if (!stream.write_char(settings ? 1 : 0) || (settings && !settings->write_short_form(stream)) ||
        !stream.write_char(static_cast<uint8_t>(rows.get_count())))
        return false;
    for (int32_t i = 0; i < rows.get_count(); ++i)
        if (!rows.get(i)->save(stream))
            return false;
    return true;
}

// Takes the fields in the order write_client_form puts them. Settings and rows are replaced, while
// byes and the other stage state keep their values. No history flag follows a row here, unlike in
// load.
bool LEAGUE_STAGE::read_client_form(DATA_STREAM &stream)
{
    drop_settings();
    clear_rows();
    uint8_t has_settings = 0;
    if (!stream.read_char(has_settings))
        return false;
    if (has_settings) {
        settings = new LEAGUE_SETTINGS;
        if (!settings->read_short_form(stream))
            return false;
    }
    int8_t team_count = 0;
    if (!stream.read_char(team_count) || team_count < 0)
        return false;
    for (int32_t i = 0; i < team_count; ++i) {
        LEAGUE_TEAM *row = new LEAGUE_TEAM;
        rows.add(row);
        if (!row->load(stream, team_count))
            return false;
    }
    return true;
}
