// A league stage's fixture schedule (who meets whom on which match date, home or away,
// with byes and ground sharers kept apart) and the TV selection that later moves some
// matches of each round to other days and kick-off times.
#include "competitions/league_stage.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "competitions/league_fixture_list.h"
#include "competitions/league_settings.h"
#include "competitions/league_team.h"
#include "competitions/stadium_manager.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "foundation/error_reporter.h"
#include "foundation/random.h"
#include "game/game.h"
#include "rules/round_robin_table.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The calendar's tries to find a date for each generated fixture.
constexpr int32_t fixture_date_tries = 5;
// Rounds whose list index is a multiple of this may swap places with a neighbour.
constexpr int32_t round_shuffle_step = 8;
// A selection run goes no further ahead than this. The first date beyond it is left to a later
// run, due tv_selection_lead_days before the horizon, so 150 - 21 = 129 days after the current
// one.
constexpr int16_t tv_horizon_days = 150;
constexpr int16_t tv_selection_lead_days = 21;
constexpr int32_t tv_selection_time = 1400;
// A score of 0 marks a candidate as used. The base keeps real scores above that while the two
// teams' picks in a run add up to less than 60, because 2 * date_index less both last picks never
// falls below 0.
constexpr int32_t tv_base_score = 60;
constexpr int32_t tv_rival_bonus = 20;

STADIUM_MANAGER *get_stadium_manager()
{
    COMP_MANAGER *manager = get_comp_manager();
    return manager ? manager->get_stadium_manager() : nullptr;
}

const STADIUM *stadium_of(const TEAM *team)
{
    return team ? team->get_stadium() : nullptr;
}

// A team without a stadium shares with nobody: the test on the first ground stops two missing ones
// from comparing equal.
bool share_ground(const TEAM *a, const TEAM *b)
{
    const STADIUM *first = stadium_of(a);
    return first && first == stadium_of(b);
}

// A link recorded on either stadium is enough, so the answer does not depend on which team is
// named first.
bool related_grounds(const TEAM *a, const TEAM *b)
{
    const STADIUM *first = stadium_of(a);
    const STADIUM *second = stadium_of(b);
    if (!first || !second)
        return false;
    return first->get_related_stadium() == second || second->get_related_stadium() == first;
}

} // namespace

// The steps depend on each other. The rounds must be in order before the dates are walked, real
// fixtures take precedence over generated ones, and the teams are reordered before they are
// copied, because a team's place in the copy is its number in the pairing table.
void LEAGUE_STAGE::generate_fixtures()
{
    // The calendar files fixtures only for a competition: a table on its own has none.
    if (!settings || !get_comp() || !get_comp_manager())
        return;
    // Mode 1 turns home and away round in each such stage, mode 2 only where the index is even. A
    // reserve league then inverts the answer: in mode 2, stage 0 is flipped in an ordinary
    // competition and not flipped in a reserve league.
    bool flip = settings->home_side_mode == 1 || (settings->home_side_mode == 2 && get_index() % 2 == 0);
    if (get_comp() && get_comp()->get_type_code() == comp_types::reserve_league)
        flip = !flip;
    assign_round_numbers(*settings);

    // A league of fewer than two teams has no round to pair anyone in.
    const int32_t count = rows.get_count();
    if (count < 2)
        return;
    // A single row without a team cancels the whole schedule, since the code below uses the teams
    // without testing them.
    for (int32_t i = 0; i < count; ++i)
        if (!rows.get(i)->team)
            return;
    if (add_real_fixtures())
        return;

    ROUND_ROBIN_TABLE table;
    if (!table.build(count)) {
        report_error(true, "LEAGUE_STAGE::generate_fixtures() - No pairing table for the team count.", 0);
        return;
    }
    order_teams_for_schedule();
    ARRAY<TEAM *, int16_t> teams;
    for (int32_t i = 0; i < count; ++i)
        teams.add(rows.get(i)->team);
    FIXTURE fixture_template;
    fill_fixture_template(fixture_template);
    build_round_fixtures(fixture_template, settings->get_match_dates(), teams, table, flip, this);
}

// Leaves the dates in playing order by round, which may differ from calendar order. Only dates
// whose round is still -1 get a number, so rounds set beforehand are kept and a second call does
// not draw new ones.
void LEAGUE_STAGE::assign_round_numbers(LEAGUE_SETTINGS &league_settings)
{
    LEAGUE_DATE_ARRAY &dates = league_settings.get_match_dates();
    dates.sort_by_date();
    if (!league_settings.fixed_round_order) {
        // The default seed: one set of dates always gets the same rounds.
        RANDOM random{RANDOM_SEED()};
        for (int32_t i = 0; i < dates.get_count(); ++i) {
            LEAGUE_DATE *date = dates.get(i);
            if (date->round != -1)
                continue;
            int32_t round = i;
            // The draw moves the number by -2, 0 or 2, so index 8 becomes 6, 8 or 10. At index 0
            // the -2 is cut off to 0, which keeps the number clear of -1, the mark of an
            // unnumbered date.
            if (i % round_shuffle_step == 0)
                round += 2 * random.get_number(3) - 2;
            date->round = static_cast<int8_t>(std::max(0, round));
        }
    }
    // Equal rounds must keep date order for the shuffle to come out as a swap of neighbours. If
    // index 8 was given 6, it lands behind date 6 and ahead of date 7; if it was given 10, it
    // lands behind date 9 and ahead of date 10.
    std::vector<LEAGUE_DATE *> order;
    for (int32_t i = 0; i < dates.get_count(); ++i)
        order.push_back(dates.get(i));
    std::stable_sort(order.begin(), order.end(),
                     [](const LEAGUE_DATE *a, const LEAGUE_DATE *b) { return a->round < b->round; });
    for (size_t i = 0; i < order.size(); ++i)
        dates.set(order[i], static_cast<int32_t>(i), false);
}

// Sorts by id first, so that the rows' earlier order has no influence, then shuffles with a seeded
// generator and finally pairs up sides with common grounds.
void LEAGUE_STAGE::order_teams_for_schedule()
{
    const int32_t count = rows.get_count();
    if (count < 1)
        return;
    std::vector<LEAGUE_TEAM *> sorted;
    for (int32_t i = 0; i < count; ++i)
        sorted.push_back(rows.get(i));
    std::stable_sort(sorted.begin(), sorted.end(), [](const LEAGUE_TEAM *a, const LEAGUE_TEAM *b) {
        const int32_t first = a->team ? a->team->get_unique_id() : 0;
        const int32_t second = b->team ? b->team->get_unique_id() : 0;
        return first < second;
    });
    for (int32_t i = 0; i < count; ++i)
        rows.set(sorted[static_cast<size_t>(i)], i, false);

    // The same game and season always give the same order.
    const GAME *game = get_game();
    const uint16_t season = get_comp() ? get_comp()->get_season_year() : 0;
    RANDOM random(RANDOM_SEED(game ? game->get_random_seed() : 0, season));
    // Only the team pointers change places here and in the last loop. Whatever else a row holds
    // stays with the row and does not follow the team.
    for (int32_t i = 0; i < count; ++i) {
        const int32_t first = random.get_number(count);
        const int32_t second = random.get_number(count);
        std::swap(rows.get(first)->team, rows.get(second)->team);
    }

    // A pair of sides sharing a ground goes into slots s and s + n / 2, which the pairing
    // table always sends to opposite ends except when they meet each other.
    const int32_t half = (count + (count & 1)) / 2;
    // Each pair fills slot pairs and slot pairs + half, which always fits. With 7 teams half is 4,
    // and at most three pairs take slots 0 to 2 and 4 to 6, leaving slot 3 for the odd team.
    std::vector<TEAM *> slots(static_cast<size_t>(count), nullptr);
    std::vector<bool> placed(static_cast<size_t>(count), false);
    int32_t pairs = 0;
    // Teams on the very same ground are paired first, and merely related grounds get only the
    // teams still left. A team enters one pair at most, so a third club on a ground falls through
    // to the next pass or to the free slots.
    for (const auto matches : {share_ground, related_grounds}) {
        for (int32_t d = 0; d + 1 < count; ++d) {
            if (placed[d])
                continue;
            for (int32_t e = d + 1; e < count; ++e) {
                if (placed[e] || !matches(rows.get(d)->team, rows.get(e)->team))
                    continue;
                slots[pairs] = rows.get(d)->team;
                slots[pairs + half] = rows.get(e)->team;
                placed[d] = placed[e] = true;
                ++pairs;
                break;
            }
        }
    }
    // The remaining teams fill the gaps in their shuffled order. There are exactly as many gaps as
    // teams left, so the search for an empty slot cannot run off the end.
    int32_t next_free = 0;
    for (int32_t r = 0; r < count; ++r) {
        if (placed[r])
            continue;
        while (slots[next_free])
            ++next_free;
        slots[next_free] = rows.get(r)->team;
    }
    for (int32_t r = 0; r < count; ++r)
        rows.get(r)->team = slots[r];
}

// Starts from a blank fixture, so nothing from an earlier use survives. The TV selection fills a
// template the same way, because it finds the stage's matches by the stage and group index set
// here.
void LEAGUE_STAGE::fill_fixture_template(FIXTURE &fixture) const
{
    fixture = FIXTURE();
    ACTUAL_COMP *comp = get_comp();
    fixture.competition = comp;
    fixture.season_year = comp ? static_cast<int16_t>(comp->get_season_year()) : 0;
    STAGE_NAME *name = settings ? settings->get_stage_name() : nullptr;
    const STAGE *parent = get_parent_stage();
    // Inside a group stage the parent gives the first name and the stage index, while this table
    // gives the second name and the group index. Elsewhere 255 stands for no group.
    if (parent && parent->is_group()) {
        fixture.first_stage_name = parent->get_stage_name();
        fixture.stage_index = static_cast<uint8_t>(parent->get_index());
        fixture.second_stage_name = name;
        fixture.group_index = static_cast<uint8_t>(get_index());
    } else {
        fixture.first_stage_name = name;
        // In this mode the matches are filed under the linked stage's index instead of this
        // stage's own.
        const bool linked = settings && settings->linked_stage_mode == 1 && settings->linked_stage_index != 255;
        fixture.stage_index = linked ? settings->linked_stage_index : static_cast<uint8_t>(get_index());
        fixture.second_stage_name = nullptr;
        fixture.group_index = 255;
    }
    fixture.third_stage_name = nullptr;
    if (settings) {
        fixture.match_rules = settings->match_rules;
        fixture.fixture_kind = settings->fixture_kind;
        fixture.substitution_rule = settings->substitution_rule;
        fixture.broadcast_code = settings->broadcast_code;
        const LEAGUE_DATE_ARRAY &dates = settings->get_match_dates();
        for (int32_t i = 0; i < dates.get_count(); ++i) {
            // The season end becomes the latest match date. All dates are compared because the
            // list may be in round order, and the first is taken unconditionally to replace the
            // blank value.
            const QV_SHORT_DATE &day = dates.get(i)->date;
            if (i == 0 || day.get_days_since(fixture.season_end) > 0)
                fixture.season_end = day;
        }
    }
    if (comp)
        fixture.block_id = comp->get_fixture_block_id();
}

// Walks the dates in list order, one table column per date, and starts again at the first column
// when the columns run out, with home and away exchanged. The table is altered on the way, so a
// later caller needs a freshly built one.
bool LEAGUE_STAGE::build_round_fixtures(FIXTURE &fixture_template, LEAGUE_DATE_ARRAY &dates,
                                        const ARRAY<TEAM *, int16_t> &teams, ROUND_ROBIN_TABLE &table, bool flip,
                                        LEAGUE_STAGE *stage)
{
    const int32_t count = teams.get_count();
    // Fewer than two teams have no column of the table to play in.
    if (count < 2)
        return true;
    const int32_t n = count + (count & 1);
    // The table's own match days: a full round robin's n - 1, fewer for the fixed tables
    // of two groups playing across.
    const int32_t columns = table.get_days() > 1 ? table.get_days() - 1 : n - 1;
    FIXTURE_MANAGER *manager = get_comp_manager();
    const LEAGUE_SETTINGS *stage_settings = stage ? stage->settings : nullptr;
    const bool record_byes = stage_settings && (stage_settings->flags & league_flags::record_byes);
    const STADIUM *fixed_venue = stage && stage->get_comp() ? stage->get_comp()->get_host_stadium() : nullptr;
    const int32_t date_count = dates.get_count();
    bool complete = true;

    for (int32_t r = 0; r < date_count && complete; ++r) {
        LEAGUE_DATE *date = dates.get(r);
        // Columns count from 1. With 4 teams there are 3 columns: r = 0, 1, 2 use columns 1, 2, 3,
        // and r = 3 returns to column 1 in cycle 1 for the return matches.
        const int32_t column = (r + 1) % columns == 0 ? columns : (r + 1) % columns;
        const int32_t cycle = r / columns;
        // The number is the date's place in the list from 0, not date->round. The template is
        // shared by all rounds, so a change lasts: with 38 dates, kind 4 set at r = 35 also serves
        // 36 and 37.
        fixture_template.round_number = static_cast<uint8_t>(r);
        // The last three rounds of a long league are its run-in.
        if (fixture_template.fixture_kind == 2 && date_count > 30 && r == date_count - 3)
            fixture_template.fixture_kind = 4;
        fixture_template.date = date->date;

        // Even cycles follow the table's sign and odd ones reverse it; flip exchanges the two. A
        // positive entry means that team f is at home when the table's sense applies.
        const bool table_sense = (cycle % 2 == 0) == !flip;
        FIXTURE_LIST round;
        for (int32_t f = 1; f <= count; ++f) {
            const int32_t value = table.entry(f, column);
            if (value == 0)
                continue;
            const int32_t opponent = std::abs(value);
            // Clearing the opponent's entry stops the same match from being made twice in this
            // column. Team f's own entry stays, so the next cycle still finds the pairing.
            table.entry(opponent, column) = 0;
            int32_t home = value > 0 ? f : opponent;
            int32_t away = value > 0 ? opponent : f;
            if (!table_sense)
                std::swap(home, away);
            // With an odd count the table has one number more than there are teams. With 7 teams,
            // whoever meets number 8 has no match that day.
            if (home > count || away > count) {
                if (record_byes) {
                    auto *bye = new BYED_LEAGUE_GAME;
                    bye->team = teams.get((home > count ? away : home) - 1);
                    bye->date = date->date;
                    bye->round = static_cast<uint8_t>(r);
                    stage->byes.add(bye);
                }
                continue;
            }
            auto *fixture = new FIXTURE(fixture_template);
            fixture->home_team = teams.get(home - 1);
            fixture->away_team = teams.get(away - 1);
            // The side whose own ground is the host stadium must not be listed as the visitor
            // there.
            if (fixed_venue && stadium_of(teams.get(away - 1)) == fixed_venue)
                std::swap(fixture->home_team, fixture->away_team);
            round.add(fixture);
        }
        // Dates and venues are settled while the round still owns its fixtures; after add_fixture
        // they must not be touched.
        apply_offsets(round, *date);
        for (int32_t i = 0; i < round.get_count() && complete; ++i) {
            // The slot is emptied without deleting the fixture, so that the list and the calendar
            // never both own it. A refusal ends both loops, and matches filed before it are not
            // withdrawn.
            FIXTURE *fixture = round.get(i);
            round.set(nullptr, i, false);
            // The calendar takes the fixture over whatever it answers.
            complete = manager ? manager->add_fixture(fixture, fixture_date_tries) : (delete fixture, false);
        }
    }

    // Back from round order to calendar order, which the TV selection relies on when it stops at
    // the first date past its horizon and remembers an index.
    dates.sort_by_date();
    if (stage) {
        // The byes end up latest first, and those with the same date keep their order.
        std::vector<BYED_LEAGUE_GAME *> order;
        for (int32_t i = 0; i < stage->byes.get_count(); ++i)
            order.push_back(stage->byes.get(i));
        std::stable_sort(order.begin(), order.end(), [](const BYED_LEAGUE_GAME *a, const BYED_LEAGUE_GAME *b) {
            return a->date.get_value() > b->date.get_value();
        });
        for (size_t i = 0; i < order.size(); ++i)
            stage->byes.set(order[i], static_cast<int32_t>(i), false);
    }
    return complete;
}

void LEAGUE_STAGE::apply_offsets(FIXTURE_LIST &round, LEAGUE_DATE &date)
{
    STADIUM_MANAGER *stadiums = get_stadium_manager();
    for (int32_t k = 0; k < round.get_count(); ++k) {
        FIXTURE *fixture = round.get(k);
        uint8_t venue_code = date.venue_code;
        // Offsets go by position: the k-th match takes the k-th offset with its date and venue
        // code. With 3 offsets and 10 matches, the last 7 keep the round's own date and code.
        if (k < date.offsets.get_count()) {
            const OFFSET_DATE offset = date.offsets.get(k);
            fixture->date = offset.apply_to(date.date);
            venue_code = offset.venue_code;
        }
        if (stadiums)
            stadiums->choose_fixture_venue(fixture, venue_code);
    }
    // The offsets serve only the first round that reaches them.
    date.offsets.clear(false, true);
}

// Sets the first selection for 21 days before the earliest match date. If that moment has already
// come, the selection runs at once, since waiting for the day of the year would miss it.
void LEAGUE_STAGE::schedule_tv_selection()
{
    const DATABASE *database = get_database();
    if (!settings || !database || settings->get_match_dates().get_count() == 0)
        return;
    const LEAGUE_DATE_ARRAY &dates = settings->get_match_dates();
    QV_DATE first = dates.get(0)->date;
    for (int32_t i = 1; i < dates.get_count(); ++i)
        if (dates.get(i)->date.get_value() < first.get_value())
            first = dates.get(i)->date;
    const QV_DATE mark = first.subtract_days(tv_selection_lead_days);
    const QV_DATE &now = database->get_current_date();
    const int32_t days = now.get_days_since(mark);
    if (days < 0 || (days == 0 && now.get_slot() < mark.get_slot()))
        next_tv_selection_day = mark.get_day_of_year();
    else
        select_tv_matches();
}

void LEAGUE_STAGE::daily_step()
{
    const DATABASE *database = get_database();
    if (!settings || !database)
        return;
    // The stored day carries no year, and its initial -1 matches no day. The slot test limits the
    // selection to one point of that day.
    const QV_DATE &now = database->get_current_date();
    if (now.get_day_of_year() == next_tv_selection_day && now.get_slot() == get_kick_off_slot(tv_selection_time))
        select_tv_matches();
}

// The counters run parallel to the rows by index, so the row order must not change during a
// selection. A team without a row gets none, which the scoring treats as zero.
LEAGUE_STAGE::TV_PICKS *LEAGUE_STAGE::find_tv_picks(const TEAM_BASE *team)
{
    for (int32_t i = 0; team && i < rows.get_count() && i < tv_picks.get_count(); ++i)
        if (rows.get(i)->team == team)
            return tv_picks.get_element_address(i);
    return nullptr;
}

void LEAGUE_STAGE::select_tv_matches()
{
    COMP_MANAGER *manager = get_comp_manager();
    const DATABASE *database = get_database();
    if (!settings || !manager || !database)
        return;
    const DEL_ARRAY<LEAGUE_TV_DATE *, int8_t> &slots = settings->get_tv_dates();
    // Slots with a negative match count compete with each other: one is drawn per date and the
    // others sit out. With counts 2, -1 and -1, a date can use the first slot and one of the other
    // two.
    std::vector<int32_t> random_slots;
    for (int32_t i = 0; i < slots.get_count(); ++i)
        if (slots.get(i)->matches < 0)
            random_slots.push_back(i);
    // One counter per row, all starting at zero, so picks from an earlier run do not weigh on this
    // one.
    tv_picks.clear(false, true);
    for (int32_t i = 0; i < rows.get_count(); ++i)
        tv_picks.add(TV_PICKS());

    FIXTURE fixture_template;
    fill_fixture_template(fixture_template);
    const QV_SHORT_DATE horizon = database->get_current_date().add_days(tv_horizon_days);
    const LEAGUE_DATE_ARRAY &dates = settings->get_match_dates();
    // The closing dates stay out of the selection: with 38 dates and 2 left out, the last index
    // served is 35.
    const int32_t end = dates.get_count() - settings->tv_final_dates_left_out;
    int32_t k = next_tv_date_index;
    if (k < 0) {
        // A damaged index would otherwise be walked up one warning at a time.
        report_error(true, "array access out of bounds", 0);
        k = 0;
    }
    RANDOM random{RANDOM_SEED()};
    for (; k < end; ++k) {
        const int32_t chosen = random_slots.empty()
                                   ? -1
                                   : random_slots[static_cast<size_t>(
                                         random.get_number(static_cast<int32_t>(random_slots.size())))];
        const LEAGUE_DATE *date = dates.get(k);
        if (!date)
            continue;
        // The loop leaves k on this date, so the next run resumes with it.
        if (QV_SHORT_DATE(date->date).get_days_since(horizon) > 0) {
            next_tv_selection_day = horizon.subtract_days(tv_selection_lead_days).get_day_of_year();
            break;
        }
        const int32_t weekday = date->date.get_day_of_week();
        for (int32_t s = 0; s < slots.get_count(); ++s) {
            const LEAGUE_TV_DATE *slot = slots.get(s);
            // The drawn slot must also match the round's weekday. If it does not, no random slot
            // is used for this date.
            if (slot->round_weekday != weekday || (slot->matches < 0 && s != chosen))
                continue;
            // The matches are collected anew for each slot, so that moves made for an earlier slot
            // are taken into account.
            const QV_DATE from = make_slot_date(date->date, 0);
            const QV_DATE to = make_slot_date(date->date, 72);
            FIXTURE_LIST *fixtures = manager->collect_fixtures(from, to, false, get_comp(), nullptr, true,
                                                               fixture_template.stage_index,
                                                               fixture_template.group_index);
            if (!fixtures)
                continue;
            MAJOR_FIXTURE_DATE_LIST *templates = nullptr;
            // Major dates matter only when the match changes its weekday. For a Saturday round, a
            // move to Monday checks the following Monday to Thursday, and a move to Friday checks
            // the Monday to Thursday before.
            if (slot->target_weekday != slot->round_weekday) {
                QV_SHORT_DATE target = date->date;
                target.move_to_nearest_weekday(slot->target_weekday);
                const bool later = target.get_days_since(date->date) > 0;
                const QV_DATE window_from = date->date.add_days(static_cast<int16_t>(later ? 2 : -5));
                const QV_DATE window_to = date->date.add_days(static_cast<int16_t>(later ? 5 : -2));
                templates = manager->get_major_fixture_dates(window_from, window_to,
                                                             get_comp() ? get_comp()->get_nation() : nullptr);
            }
            pick_tv_matches(k, *fixtures, *slot, templates);
            delete templates;
            delete fixtures;
        }
    }
    next_tv_date_index = static_cast<int16_t>(k);
}

// Scores the round's matches once, then takes the best ones until the slot is filled, the
// candidates run out or the calendar cannot release a match.
void LEAGUE_STAGE::pick_tv_matches(int32_t date_index, FIXTURE_LIST &fixtures, const LEAGUE_TV_DATE &slot,
                                   const MAJOR_FIXTURE_DATE_LIST *templates)
{
    COMP_MANAGER *manager = get_comp_manager();
    if (!manager)
        return;
    struct CANDIDATE
    {
        FIXTURE *fixture;
        int32_t score;
    };
    // A round of more matches than this keeps its first ones as candidates.
    CANDIDATE candidates[max_tv_candidates];
    int32_t candidate_count = 0;
    for (int32_t i = 0; i < fixtures.get_count() && candidate_count < max_tv_candidates; ++i) {
        FIXTURE *fixture = fixtures.get(i);
        // In the other pick modes all candidates score the same 1, so the first matches in the
        // list are chosen.
        int32_t score = 1;
        if (slot.pick_mode == 0) {
            if (COMP_MANAGER::fixture_meets_major_dates(*fixture, templates))
                continue;
            const TV_PICKS *home = find_tv_picks(fixture->home_team);
            const TV_PICKS *away = find_tv_picks(fixture->away_team);
            // Recent and frequent appearances lower the score. At date index 10, a home side with
            // 2 picks, the last at index 8, against a side not yet picked gives 60 + 20 - 8 - 2 =
            // 70, or 90 for rivals.
            score = tv_base_score + 2 * date_index;
            score -= (home ? home->last : 0) + (away ? away->last : 0);
            score -= (home ? home->picks : 0) + (away ? away->picks : 0);
            const auto *home_team = dynamic_cast<const TEAM *>(fixture->home_team);
            const auto *away_team = dynamic_cast<const TEAM *>(fixture->away_team);
            if (home_team && away_team && home_team->get_rivalry_level(away_team) > 0)
                score += tv_rival_bonus;
        }
        candidates[candidate_count++] = {fixture, score};
    }

    // The sign only marks a random slot; the size is the number of matches wanted.
    const int32_t wanted = std::abs(static_cast<int32_t>(slot.matches));
    for (int32_t pick = 0; pick < wanted; ++pick) {
        CANDIDATE *best = nullptr;
        // The strict comparison leaves a tie with the earlier match.
        for (int32_t i = 0; i < candidate_count; ++i)
            if (candidates[i].score != 0 && (!best || candidates[i].score > best->score))
                best = &candidates[i];
        if (!best)
            break;
        FIXTURE *fixture = best->fixture;
        // The match leaves the calendar while it still carries the date it was filed under; only
        // then are the day, kick-off and broadcast code changed.
        if (!manager->remove_fixture(*fixture))
            break;
        QV_SHORT_DATE day = fixture->date;
        day.move_to_nearest_weekday(slot.target_weekday);
        fixture->date = make_slot_date(day, get_kick_off_slot(slot.kick_off));
        fixture->broadcast_code = slot.broadcast_code;
        // The calendar gets a clone because this fixture still belongs to the round's list, which
        // drops it below.
        manager->insert_fixture(fixture->clone());
        best->score = 0;
        // The new counts affect later slots and dates only, as the scores of this call are already
        // fixed.
        for (const TEAM_BASE *team : {fixture->home_team, fixture->away_team}) {
            if (TV_PICKS *picks = find_tv_picks(team)) {
                ++picks->picks;
                picks->last = static_cast<int16_t>(date_index);
            }
        }
        // The pointer is cleared before the list drops the fixture, and the score of 0 keeps this
        // candidate from being looked at again.
        best->fixture = nullptr;
        for (int32_t i = 0; i < fixtures.get_count(); ++i)
            if (fixtures.get(i) == fixture) {
                fixtures.remove(i, true, true);
                break;
            }
    }
}

// False means that there was nothing to add and the schedule must be generated. One real fixture
// is enough for true, even if the calendar refuses some.
bool LEAGUE_STAGE::add_real_fixtures()
{
    ACTUAL_COMP *comp = get_comp();
    if (!comp)
        return false;
    LEAGUE_FIXTURE_LIST fixtures(this);
    comp->add_real_results(this, fixtures);
    if (fixtures.get_count() == 0)
        return false;
    FIXTURE_MANAGER *manager = get_comp_manager();
    for (int32_t i = 0; i < fixtures.get_count(); ++i) {
        FIXTURE *fixture = fixtures.get(i);
        fixtures.set(nullptr, i, false);
        // The calendar takes the fixture over, so a played one is booked from a copy.
        std::unique_ptr<RESULT> played;
        // The copy has to be made before add_fixture, after which the original may no longer be
        // read.
        if (const auto *result = dynamic_cast<const RESULT *>(fixture))
            played = std::make_unique<RESULT>(*result);
        if (manager)
            manager->add_fixture(fixture, fixture_date_tries);
        else
            delete fixture;
        // A played match is booked whatever the calendar answered, and only after it was offered
        // there.
        if (played)
            comp->process_result(*played);
    }
    return true;
}
