// The press on a team's run of league results: a run that goes on or ends, and the
// board's reaction to a result, both measured against what the board expected of the
// team's season.
#include "managers/media_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_stats.h"
#include "competitions/fixture_reference.h"
#include "competitions/team_comp_stats.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/relationship.h"
#include "database/record_lookup.h"
#include "managers/manager_jobs/board_expectation.h"
#include "managers/manager_jobs/manager_manager.h"
#include "match/match_stats.h"
#include "news/kinds/team_form_news.h"
#include "news/news.h"

#include <algorithm>

namespace {

// The incident kind that find_last_goal looks for.
constexpr uint8_t goal_incident = 1;
constexpr uint8_t run_importance = 5;
// A gap of 6 days still blocks a run story; a gap of 7 lets it through.
constexpr int32_t throttle_days = 7;

// A threshold: a base and a draw below a bound added to it.
struct THRESHOLD
{
    // The bound itself is not reached: {15, 6} asks for a length of 15 to 20.
    int8_t base;
    int8_t spread;
};

// The column of an expectation code in the threshold tables: codes 0 and 3, 4, 5, 6, 7,
// 10 and 11; -1 for the codes of seasons the press leave alone.
int32_t expectation_column(uint8_t code)
{
    // Codes 1, 2, 8, 9 and those above 11 have no column. Callers must test for -1 before they
    // index a table with the result.
    switch (code) {
    case 0:
    case 3:
        return 0;
    case 4:
        return 1;
    case 5:
        return 2;
    case 6:
        return 3;
    case 7:
        return 4;
    case 10:
    case 11:
        return 5;
    default:
        return -1;
    }
}

// How long a run must be before it is news, by run kind (1-6) and column.
constexpr THRESHOLD story_thresholds[6][6] = {
    {{15, 6}, {11, 4}, {8, 3}, {9, 3}, {10, 4}, {13, 5}},
    {{7, 4}, {5, 4}, {4, 2}, {4, 3}, {5, 3}, {6, 4}},
    {{7, 3}, {9, 4}, {14, 6}, {12, 6}, {10, 5}, {8, 3}},
    {{4, 2}, {5, 3}, {7, 4}, {6, 4}, {5, 4}, {4, 3}},
    {{7, 3}, {9, 4}, {14, 6}, {12, 6}, {10, 5}, {8, 3}},
    {{14, 6}, {10, 4}, {7, 3}, {8, 3}, {9, 4}, {12, 5}},
};

// How long an unbeaten run (row 0) or a run without a win (row 1) must be for the board
// to speak of it.
constexpr THRESHOLD board_thresholds[2][6] = {
    {{5, 6}, {4, 4}, {2, 3}, {3, 3}, {3, 4}, {4, 5}},
    {{2, 3}, {3, 4}, {5, 6}, {4, 5}, {4, 4}, {3, 3}},
};

// The seasons the press leave alone.
bool is_quiet_code(uint8_t code)
{
    return code == 1 || code == 2 || code == 8 || code == 9;
}

// The team's league: its main competition, while it runs.
ACTUAL_COMP *team_league(const TEAM *team)
{
    // A null team, a division that is not an ACTUAL_COMP and a league that is not active all give
    // null, so callers need a single test.
    auto *league = team ? dynamic_cast<ACTUAL_COMP *>(team->get_division()) : nullptr;
    return league && league->is_active(true) ? league : nullptr;
}

CLUB *team_club(const TEAM *team)
{
    return team ? team->get_club() : nullptr;
}

// The club's board expectation as the manager-jobs process holds it.
bool held_expectation(const TEAM *team, BOARD_EXPECTATION &expectation)
{
    // False without a manager-jobs process or a club, as well as when the process has no
    // expectation to give.
    const MANAGER_MANAGER *jobs = get_manager_manager();
    CLUB *club = team_club(team);
    return jobs && club && jobs->get_board_expectation(club, expectation);
}

// Grades the goal difference from 1, a win by three or more, to 5, a defeat by three or more. A
// 1-3 defeat has d = -2 and gives 4, while 0-3 gives 5.
uint8_t result_kind(int32_t goals, int32_t against)
{
    const int32_t d = goals - against;
    if (d >= 3)
        return 1;
    if (d >= 1)
        return 2;
    if (d == 0)
        return 3;
    if (d >= -2)
        return 4;
    return 5;
}

bool is_league_fixture(const SHORT_FIXTURE &fixture, const ACTUAL_COMP *league)
{
    // The index is tested before the competition is asked for, and a null league matches no
    // fixture.
    return fixture.get_comp_index() != -1 && league && fixture.get_comp() == league;
}

// The draws about a run follow from the team, the run's kind and its length.
uint32_t run_key(const TEAM *team, uint8_t kind, int32_t length)
{
    // The length is shifted past the low four bits, which leaves them to the kind (1 to 6). The
    // multiplication is unsigned, so it wraps without harm. The team must not be null.
    return static_cast<uint32_t>(team->get_unique_id()) * 2654435761u ^ (static_cast<uint32_t>(length) << 4) ^ kind;
}

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    // Without a database the date is a default one.
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

} // namespace

// Compares the expected code with the two achieved codes, all three from an expectation filled
// afresh for the team. The held one serves just as a gate: the club must have one, but its
// contents are not read.
bool MEDIA_MANAGER::is_season_on_course(TEAM *team)
{
    BOARD_EXPECTATION held;
    if (!team || !held_expectation(team, held))
        return false;
    BOARD_EXPECTATION own;
    if (!own.fill_for_team(team))
        return false;
    const uint8_t c = own.expectation_code;
    const int32_t first = BOARD_EXPECTATION::compare(c, own.achieved_code_1);
    const int32_t second = BOARD_EXPECTATION::compare(c, own.achieved_code_2);
    // Most codes share one pair of limits. Code 0 merely asks that the second comparison is not
    // equal, and code 5 asks the same of the first. Codes 1, 2, 8 and 9 end in the default and are
    // never on course.
    switch (c) {
    case 0:
        return first <= 0 && second != 0;
    case 3:
    case 4:
    case 6:
    case 7:
    case 10:
    case 11:
        return first <= 0 && second >= 0;
    case 5:
        return first != 0 && second >= 0;
    default:
        return false;
    }
}

// Decides whether a run is long enough to print. The length counts last: a quiet season, a club
// without a held expectation or a season off course rules the story out whatever the length.
bool MEDIA_MANAGER::is_run_newsworthy(TEAM *team, uint8_t kind, int32_t length)
{
    BOARD_EXPECTATION own;
    if (!team || !own.fill_for_team(team))
        return false;
    if (is_quiet_code(own.expectation_code) || is_quiet_code(own.standing_code))
        return false;
    BOARD_EXPECTATION held;
    if (!held_expectation(team, held) || !is_season_on_course(team))
        return false;
    const int32_t column = expectation_column(own.expectation_code);
    if (column < 0)
        return false;
    // Kinds outside the table have no threshold and are news at any length. This test also keeps
    // kind - 1 within the six rows.
    if (kind < run_story_kinds::unbeaten || kind > run_story_kinds::unbeaten_ended)
        return true;
    const THRESHOLD &cell = story_thresholds[kind - 1][column];
    // Seeding by team, kind and length makes the answer repeatable: asking again about the same
    // run draws the same threshold. With kind 1 and code 4 the cell is {11, 4}, so 10 matches
    // never suffice, 14 always do, and 11 to 13 depend on the draw.
    seed_story_draws(story_draws::run, run_key(team, kind, length));
    return length >= cell.base + draw_story(story_draws::run, cell.spread);
}

// Sends the run story to the humans interested in the league and, for the kinds from unbeaten to
// losing, leaves a memory on the club that holds back another story of the same kind.
void MEDIA_MANAGER::report_run(TEAM *team, uint8_t kind, int32_t length, const SHORT_FIXTURE &fixture)
{
    // One run story a week across the game; one that a later check drops still uses the
    // week up.
    const QV_SHORT_DATE now = today();
    if (now.get_days_since(state.run_story_date) < throttle_days)
        return;
    // The date is set ahead of the checks below, so moving it down would change which stories use
    // up the week.
    state.run_story_date = now;

    BOARD_EXPECTATION own;
    ACTUAL_COMP *league = team_league(team);
    if (!team || !own.fill_for_team(team) || !team_club(team) || !team->get_manager() || !league ||
        !is_league_fixture(fixture, league))
        return;
    const bool remembered = kind >= run_story_kinds::unbeaten && kind <= run_story_kinds::losing;
    // Kind 1 maps to the first memory kind, kind 2 to the one after it, and so on. The value means
    // something just for remembered kinds and is not used for others.
    const uint8_t memory = static_cast<uint8_t>(run_memory_kinds::first + kind - 1);
    if (remembered && club_has_link_kind(team, memory))
        return;

    TEAM_FORM_NEWS item;
    // Any venue code but 1 is passed as 1, in the place where the board's report puts its away
    // value.
    item.setup(team, fixture.opponent, static_cast<uint8_t>(fixture.goals_for),
               static_cast<uint8_t>(fixture.goals_against), fixture.venue_code != 1 ? 1 : 0,
               result_kind(fixture.goals_for, fixture.goals_against), kind, length, fixture.name,
               league->get_season_phase(), own.expectation_code, own.standing_code, 0, nullptr, 0, 0);
    if (NEWS *news = get_news())
        news->send_news_to_comp_interested_humans(item, league, run_importance);

    // The memory is written even when there was no news object to send the story.
    if (remembered) {
        RELATIONSHIP link;
        init_relationship_entry(link);
        link.kind = memory;
        // The level is a countdown that age_run_memories lowers until the link is removed.
        link.level = run_memory_kinds::days;
        link.extra = 0;
        team->get_owner()->add_link(link);
    }
}

// Builds one report to the team, about either a run or the last goal it scored in the match, never
// both. The season must be on course and the match must belong to the team's running league.
void MEDIA_MANAGER::report_board_reaction(TEAM *team, COMP_STATS *league_stats, uint16_t reaction_flags,
                                          uint8_t away, const MATCH_STATS *match)
{
    if (!team || !league_stats || reaction_flags == 0 || !match)
        return;
    BOARD_EXPECTATION own;
    ACTUAL_COMP *league = team_league(team);
    if (!own.fill_for_team(team) || !team_club(team) || !team->get_manager() || !league)
        return;
    // The result the board reacted to is the match's, seen from the team's side.
    SHORT_FIXTURE fixture;
    match->result.get_short_fixture(team, fixture);
    if (!is_league_fixture(fixture, league) || !is_season_on_course(team))
        return;

    uint8_t run_kind = 0;
    int32_t length = 0;
    // Statistics of another competition skip the search, which leaves the length at 0 and leads to
    // the goal instead.
    if (league_stats->get_comp() == league)
        length = find_board_report_run(team, run_kind, reaction_flags);
    PERSON *scorer = nullptr;
    uint32_t description = 0;
    uint8_t minute = 0;
    if (length == 0) {
        run_kind = 0;
        scorer = find_last_goal(*match, team, description, minute);
    }

    TEAM_FORM_NEWS item;
    // The result grade is passed as 0 here, and the reaction flags take the place that a run story
    // leaves at 0.
    item.setup(team, fixture.opponent, static_cast<uint8_t>(fixture.goals_for),
               static_cast<uint8_t>(fixture.goals_against), away, 0, run_kind, length, fixture.name,
               league->get_season_phase(), own.expectation_code, own.standing_code, reaction_flags, scorer,
               description, minute);
    if (NEWS *news = get_news())
        news->send_news_to_team(item, team);
}

// Returns the length of the run to report and sets run_kind, or returns 0 with run_kind 0 when
// there is none.
int32_t MEDIA_MANAGER::find_board_report_run(TEAM *team, uint8_t &run_kind, uint16_t reaction_flags)
{
    run_kind = 0;
    ACTUAL_COMP *league = team_league(team);
    COMP_STATS *stats = league ? league->get_comp_stats_for(team) : nullptr;
    const TEAM_COMP_STATS *entry = stats ? stats->get_team_stats(team, false) : nullptr;
    if (!entry)
        return 0;
    uint8_t kind = 0;
    int32_t length = 0;
    // The unbeaten flag is looked at first, so it wins if both are set. If that run then proves
    // too short, the winless run is not tried.
    if (reaction_flags & run_search_flags::unbeaten) {
        kind = run_story_kinds::unbeaten;
        length = entry->unbeaten_run.length;
    } else if (reaction_flags & run_search_flags::winless) {
        kind = run_story_kinds::winless;
        length = entry->winless_run.length;
    } else {
        return 0;
    }
    if (!is_board_report_run(team, kind, length))
        return 0;
    // Set after the run has passed, so a caller never sees a kind with a length of 0.
    run_kind = kind;
    return length;
}

// The board's counterpart of is_run_newsworthy, with shorter thresholds and two run kinds; any
// other kind is refused. It does not ask whether the season is on course, which
// report_board_reaction has done before it gets here.
bool MEDIA_MANAGER::is_board_report_run(TEAM *team, uint8_t run_kind, int32_t length)
{
    BOARD_EXPECTATION own;
    if (!team || !own.fill_for_team(team))
        return false;
    if (is_quiet_code(own.expectation_code) || is_quiet_code(own.standing_code))
        return false;
    BOARD_EXPECTATION held;
    if (!held_expectation(team, held))
        return false;
    const int32_t column = expectation_column(own.expectation_code);
    if (column < 0)
        return false;
    // The flipped top bit gives the board another seed than the press for the same run, so the two
    // thresholds are drawn separately.
    seed_story_draws(story_draws::run, run_key(team, run_kind, length) ^ 0x80000000u);
    // With code 5 the cell is {2, 3}, so an unbeaten run needs 2 to 4 matches. The expected code
    // is then compared with the first achieved code.
    if (run_kind == run_story_kinds::unbeaten) {
        const THRESHOLD &cell = board_thresholds[0][column];
        return length >= cell.base + draw_story(story_draws::run, cell.spread) &&
               BOARD_EXPECTATION::compare(own.expectation_code, own.achieved_code_1) <= 0;
    }
    // With code 5 the cell is {5, 6}, so a winless run needs 5 to 10 matches. This time the second
    // achieved code decides.
    if (run_kind == run_story_kinds::winless) {
        const THRESHOLD &cell = board_thresholds[1][column];
        return length >= cell.base + draw_story(story_draws::run, cell.spread) &&
               BOARD_EXPECTATION::compare(own.expectation_code, own.achieved_code_2) != -1;
    }
    return false;
}

// Finds the team's latest goal by tick and gives its scorer. Both outputs are 0 if the team did
// not play in this match or has no goal among the incidents.
PERSON *MEDIA_MANAGER::find_last_goal(const MATCH_STATS &stats, const TEAM_BASE *team, uint32_t &description,
                                      uint8_t &minute)
{
    description = 0;
    minute = 0;
    int32_t side = -1;
    if (team && team == stats.result.home_team)
        side = 0;
    else if (team && team == stats.result.away_team)
        side = 1;
    if (side < 0)
        return nullptr;
    const MATCH_INCIDENT *last = nullptr;
    // The stored count is held to the array's capacity, so the loop cannot read past the
    // incidents.
    const int32_t count = std::clamp<int32_t>(stats.incident_count, 0, MATCH_STATS::incident_capacity);
    for (int32_t i = 0; i < count; ++i) {
        const MATCH_INCIDENT &incident = stats.incidents[i];
        // The tick decides, not the place in the list. Of two goals with the same tick the one
        // listed first is kept.
        if (incident.kind == goal_incident && incident.side == side && (!last || incident.tick > last->tick))
            last = &incident;
    }
    if (!last)
        return nullptr;
    // A negative value would turn into a huge number in the unsigned description, so it becomes 0.
    description = last->value_1 < 0 ? 0 : static_cast<uint32_t>(last->value_1);
    minute = last->minute;
    // A goal without a valid player slot gives no scorer, yet its description and minute have
    // already been set and stay.
    if (last->player < 0 || last->player >= MATCH_TEAM_STATS::player_count)
        return nullptr;
    return find_person_at(stats.sides[side].players[last->player].person);
}

// Each call takes one from the level of every run memory and removes those at 1 or below. A memory
// at level 3 goes to 2, then to 1, and is removed by the third call. Other links are left as they
// are.
void MEDIA_MANAGER::age_run_memories(TEAM_CONTAINER *club)
{
    if (!club)
        return;
    // The header has no step because a removal must not advance the index; every other path
    // reaches the increment at the bottom.
    for (int32_t i = 0; i < club->get_link_count();) {
        RELATIONSHIP *link = club->get_link(i);
        if (link && link->kind >= run_memory_kinds::first && link->kind <= run_memory_kinds::last) {
            if (link->level <= 1) {
                // The entry behind it moves into its place and is looked at next.
                club->remove_link(i);
                continue;
            }
            --link->level;
        }
        ++i;
    }
}
