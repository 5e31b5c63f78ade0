// Playing the ties of a cup stage: deciding them over one or two legs, replays and
// play-offs, moving the teams on through the tree, their places, prizes and fates.
#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/comp_stats.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/league_date.h"
#include "competitions/match_stats_manager.h"
#include "competitions/stadium_manager.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "foundation/error_reporter.h"
#include "managers/awards/person_record_manager.h"
#include "managers/team_container_record_manager.h"
#include "match/match_stats.h"
#include "news/kinds/comp_prize_money_news.h"
#include "news/kinds/cup_qualification_news.h"
#include "news/news.h"

#include <memory>
#include <utility>

namespace {

// Handed to add_fixture with every replay or play-off that create_extra_match makes.
constexpr int32_t fixture_date_tries = 5;
// Marks a next round or a tie destination that leads nowhere; CUP_TIE_DESTINATION starts with the
// same value.
constexpr uint8_t no_round = 255;
// The gap a replay or play-off takes when its round gives none.
constexpr int16_t default_extra_match_gap = 4;
// The tie-rule bit that lets a match end drawn, and the one of the points series.
constexpr uint8_t may_end_drawn = 0x4;
// create_extra_match tests this as a bit of the raw tie_rule, while rule_of wants the whole value
// to be 2. A tie_rule of 6 therefore has the bit but is read as an aggregate tie.
constexpr uint8_t points_series = 0x2;
// The stage-name ids of replays and play-offs.
constexpr int32_t replay_name_id = 1;
constexpr int32_t second_replay_name_id = 2;
constexpr int32_t playoff_name_id = 5;
// A match may be recorded three times per tie.
constexpr int32_t match_slots = 3;
// The window after a first leg in which its second leg is looked for.
constexpr int16_t second_leg_search_days = 60;

// The tie rules as the decisions read them: a series only without the drawn bit.
enum class TIE_RULE
{
    // Decided by the outcome codes of the result. It is also the reading of every tie_rule other
    // than exactly 1 or 2.
    aggregate,
    // Decided by matches won, kept in the carried values as won_one and won_two.
    series,
    // Decided by points, 3 for a win and 1 for a draw, summed in the carried values.
    points
};

// Compares the whole value and not single bits: 1 is a series, 2 is points, and 0, 4, 5 or 6 all
// fall through to the aggregate.
TIE_RULE rule_of(const RESULT &result)
{
    if (result.tie_rule == 1)
        return TIE_RULE::series;
    if (result.tie_rule == 2)
        return TIE_RULE::points;
    return TIE_RULE::aggregate;
}

// After a level match both this and away_lost are false; the decisions rely on that to recognise a
// draw.
bool home_lost(const RESULT &result)
{
    return result.home.outcome == outcomes::lost;
}

bool away_lost(const RESULT &result)
{
    return result.away.outcome == outcomes::lost;
}

// The carried values are signed bytes; 255 (none) counts as -1.
int32_t carried(uint8_t value)
{
    return static_cast<int8_t>(value);
}

uint8_t add_points(uint8_t value, int32_t points)
{
    // The sum wraps within the byte, in step with carried() reading 255 as -1: 255 + 3 is 258,
    // stored as 2, which is also -1 + 3.
    return static_cast<uint8_t>(value + points);
}

// Points for a win (3) or a draw (1 each).
void add_series_points(RESULT &result)
{
    if (home_lost(result))
        result.away_carried = add_points(result.away_carried, 3);
    else if (away_lost(result))
        result.home_carried = add_points(result.home_carried, 3);
    else {
        result.home_carried = add_points(result.home_carried, 1);
        result.away_carried = add_points(result.away_carried, 1);
    }
}

bool is_human(const TEAM *team)
{
    return team && team->is_human_managed(false);
}

// Level and carried value belong to the team, so they change sides with it. Swapping the teams
// alone would credit each side with the other's earlier matches.
void exchange_sides(FIXTURE &fixture)
{
    std::swap(fixture.home_team, fixture.away_team);
    std::swap(fixture.home_level, fixture.away_level);
    std::swap(fixture.home_carried, fixture.away_carried);
}

} // namespace

// ---- deciding a tie

uint8_t CUP_STAGE::decide_two_legged_tie(RESULT &result, const CUP_TIE &tie)
{
    // The tie holds entry indices, so the index is range-checked before entries is read. When side
    // 0 has no valid entry this is false and the home team is taken for side 1.
    const bool side_0_home = get_entry_count() > tie.sides[0].team && tie.sides[0].team >= 0 &&
                             entries[tie.sides[0].team].team == result.home_team;
    // The result speaks of home and away, the tie of side 0 and side 1. If side 1 is at home and
    // wins, as may happen in a second leg, home_wins is side_1_won.
    const uint8_t home_wins = side_0_home ? cup_decisions::side_0_won : cup_decisions::side_1_won;
    const uint8_t away_wins = side_0_home ? cup_decisions::side_1_won : cup_decisions::side_0_won;
    const TIE_RULE rule = rule_of(result);
    // The first leg decides nothing. It only sets the carried values, which find_second_leg then
    // hands to the return match with the sides exchanged.
    if (!tie.second_leg) {
        if (rule == TIE_RULE::series) {
            // A drawn first leg counts as a win for the home side here too.
            if (home_lost(result))
                result.away_carried = carried_values::won_one;
            else
                result.home_carried = carried_values::won_one;
        } else if (rule == TIE_RULE::points) {
            // The first leg sets the points instead of adding them, so an earlier carried value of
            // the winner is overwritten; the loser's value is left as it was.
            if (home_lost(result))
                result.away_carried = 3;
            else if (away_lost(result))
                result.home_carried = 3;
            else {
                result.home_carried = 1;
                result.away_carried = 1;
            }
        }
        // process_match answers this code by setting tie.second_leg, which brings the next result
        // of the tie to the switch below.
        return cup_decisions::second_leg;
    }
    // From here on the result is the second leg, and its carried values hold what each team
    // brought from the first.
    switch (rule) {
    case TIE_RULE::series:
        // A match the home side does not lose counts as its win.
        if (!home_lost(result)) {
            // The home team also won the first leg, so this is its second win and the tie is over.
            if (result.home_carried == carried_values::won_one) {
                result.home_carried = carried_values::won_two;
                return home_wins;
            }
            // The other team won the first leg. Both now stand at one win, and the function goes
            // on to ask for a play-off.
            result.home_carried = carried_values::won_one;
        } else {
            if (result.away_carried == carried_values::won_one) {
                result.away_carried = carried_values::won_two;
                return away_wins;
            }
            result.away_carried = carried_values::won_one;
        }
        return cup_decisions::playoff;
    case TIE_RULE::points:
        // Unlike the first leg this adds to the carried points, so the totals below cover both
        // matches.
        add_series_points(result);
        // Only two wins pass 5, as 3 + 3 = 6. A win and a draw make at most 4, so the tie goes to
        // a play-off even though one team is ahead.
        if (carried(result.home_carried) > 5)
            return home_wins;
        if (carried(result.away_carried) > 5)
            return away_wins;
        return cup_decisions::playoff;
    case TIE_RULE::aggregate:
        break;
    }
    // The outcome codes already hold the aggregate.
    if (home_lost(result))
        return away_wins;
    if (away_lost(result))
        return home_wins;
    // Neither side lost, so the teams are level over the two legs.
    return cup_decisions::playoff;
}

// Decides one-legged ties, their replays, and the match after two legs. A series or points rule
// names a winner whatever the result; only the aggregate rule can ask for another match.
uint8_t CUP_STAGE::decide_single_match(RESULT &result, const CUP_TIE &tie)
{
    const bool side_0_home = get_entry_count() > tie.sides[0].team && tie.sides[0].team >= 0 &&
                             entries[tie.sides[0].team].team == result.home_team;
    const uint8_t home_wins = side_0_home ? cup_decisions::side_0_won : cup_decisions::side_1_won;
    const uint8_t away_wins = side_0_home ? cup_decisions::side_1_won : cup_decisions::side_0_won;
    switch (rule_of(result)) {
    case TIE_RULE::series:
        // A draw goes to the home side. The winner gets won_two directly, whatever it carried,
        // because this match ends the series.
        if (!home_lost(result)) {
            result.home_carried = carried_values::won_two;
            return home_wins;
        }
        result.away_carried = carried_values::won_two;
        return away_wins;
    case TIE_RULE::points:
        add_series_points(result);
        // After a win each the totals are 3 and 3; a home win makes them 6 and 3 and side codes
        // follow from that. On equal totals the comparison is false and the away side goes
        // through.
        return carried(result.away_carried) < carried(result.home_carried) ? home_wins : away_wins;
    case TIE_RULE::aggregate:
        break;
    }
    if (home_lost(result))
        return away_wins;
    if (away_lost(result))
        return home_wins;
    // A match without a loser leads to a replay, which process_match has create_extra_match build
    // with playoff false.
    return cup_decisions::replay;
}

uint8_t CUP_STAGE::decide(RESULT &result, const CUP_TIE &tie, int32_t r)
{
    const CUP_ROUND *round = settings->get_round(r);
    // Counts the matches before this one, since process_match moves the counters only after the
    // decision.
    const int32_t played = tie.extra_matches + tie.second_leg;
    // In a two-legged round the first leg sees 0 and the second leg 1. The play-off sees 2, one
    // second leg plus one extra match, and is decided as a single match.
    if (round->legs == 2 && played < 2)
        return decide_two_legged_tie(result, tie);
    return decide_single_match(result, tie);
}

// ---- the result

void CUP_STAGE::process_match(FIXTURE &fixture, uint8_t &first, uint8_t &second)
{
    set_table_changed(1);
    // Both codes stay 0 unless the linked stage sets them in its own process_match.
    first = 0;
    second = 0;
    // A result that came back along a chain of linked stages has been booked already.
    RESULT *result = dynamic_cast<RESULT *>(&fixture);
    if (!result || !settings || forwarding)
        return;
    const int32_t r = result->round_number;
    // The round count comes from the settings, while the ties exist only once the tree is built.
    // Both limits are needed before ties[r] may be read.
    if (r >= get_round_count(false) || r >= static_cast<int32_t>(ties.size()))
        return;
    const int32_t t = find_tie(r, *result);
    if (t < 0)
        return;
    CUP_TIE &tie = ties[r][t];
    // The slot is the number of matches already booked: 0 for the first match, 1 for a second leg
    // or first replay, 2 for a play-off or second replay.
    const int32_t slot = tie.extra_matches + tie.second_leg;
    if (slot >= match_slots)
        return;
    // Deciding comes first because it updates the carried values. The linked stage is then passed,
    // and store_match then records, the result with those new values.
    const uint8_t decision = decide(*result, tie, r);
    forward_to_linked_stage(fixture, first, second);
    store_match(tie, slot, *result);
    CUP_ROUND &round = *settings->get_round(r);
    switch (decision) {
    case cup_decisions::second_leg:
        // Raises the count of played matches from 0 to 1, so the next result takes slot 1 and is
        // decided as the second leg.
        tie.second_leg = 1;
        find_second_leg(round, *result);
        return;
    case cup_decisions::replay:
    case cup_decisions::playoff:
        create_extra_match(round, tie, *result, decision == cup_decisions::playoff);
        fill_destinations(tie);
        return;
    // What remains are the two codes for a won side, which end the tie.
    default:
        decide_tie(r, tie, decision, *result);
        return;
    }
}

void CUP_STAGE::forward_to_linked_stage(FIXTURE &fixture, uint8_t &first, uint8_t &second)
{
    // A link to the stage itself, to an empty entry or back to a stage that is passing
    // the result on would send the result round without end.
    ACTUAL_COMP *comp = get_comp();
    const uint8_t linked = settings->linked_stage_index;
    // An index at or beyond the stage count means that there is no stage to pass the result to.
    if (!comp || linked >= comp->get_stage_list_count())
        return;
    STAGE *target = comp->get_stage(linked);
    if (!target || target == this)
        return;
    // While this is set, a call that comes back to this stage returns before booking anything. It
    // must be cleared straight after the call, or later results would be ignored as well.
    forwarding = true;
    target->process_match(fixture, first, second);
    forwarding = false;
}

void CUP_STAGE::store_match(CUP_TIE &tie, int32_t slot, const RESULT &result)
{
    const bool side_0_home = tie.sides[0].team >= 0 && tie.sides[0].team < get_entry_count() &&
                             entries[tie.sides[0].team].team == result.home_team;
    // Results are filed by side of the tie, not by venue. When side 1 is at home in the second
    // leg, result.home goes to results[1][1] and result.away to results[1][0].
    const int32_t home_side = side_0_home ? 0 : 1;
    tie.results[slot][home_side] = result.home;
    tie.results[slot][1 - home_side] = result.away;
    // Each match replaces the carried values of the tie, so the sides show the standing after the
    // latest one.
    tie.sides[home_side].carried = result.home_carried;
    tie.sides[1 - home_side].carried = result.away_carried;
}

// The second leg is already in the calendar. This looks it up and gives it what depends on the
// first leg: the carried values and the match rules.
void CUP_STAGE::find_second_leg(const CUP_ROUND &round, const RESULT &result)
{
    FIXTURE_MANAGER *manager = get_comp_manager();
    // The search starts a day later, so the first leg itself cannot be found.
    const QV_SHORT_DATE from = result.date.add_days(1);
    const QV_SHORT_DATE to =
        from.add_days(static_cast<int16_t>(second_leg_search_days + round.days_between_legs));
    FIXTURE *next = manager ? manager->find_fixture(from, to, result.home_team, result.away_team,
                                                    result.competition, true)
                            : nullptr;
    // A missing competition manager ends here as well. The tie already counts its first leg as
    // played, but no fixture receives the carried values.
    if (!next) {
        report_error(true, "CUP_STAGE::process_match() - could not find second fixture", 0);
        return;
    }
    // The second leg is played the other way round.
    if (rule_of(result) != TIE_RULE::aggregate) {
        // The team at home in the first leg is now away: if it carries won_one, that value becomes
        // the next match's away_carried.
        next->home_carried = result.away_carried;
        next->away_carried = result.home_carried;
    } else {
        // An aggregate tie carries goals. After a 2-1 home win the next match starts with 1 for
        // its home team and 2 for its away team.
        next->home_carried = static_cast<uint8_t>(result.away.goals);
        next->away_carried = static_cast<uint8_t>(result.home.goals);
    }
    next->match_rules = static_cast<uint16_t>(round.second_match_rules);
}

void CUP_STAGE::create_extra_match(CUP_ROUND &round, CUP_TIE &tie, const RESULT &result, bool playoff)
{
    // Taken before the counter is raised below: 0 means that the replay follows the first match of
    // a one-legged tie, 1 that it follows the first replay.
    const int32_t played = tie.extra_matches + tie.second_leg;
    const bool first_replay = tie.extra_matches == 0;
    // Copies only the fixture part of the result, so teams, round and tie rule carry over while
    // the score and outcome stay behind.
    auto match = std::make_unique<FIXTURE>(static_cast<const FIXTURE &>(result));
    // A new match of an aggregate tie is decided on its own goals.
    if (rule_of(result) == TIE_RULE::aggregate) {
        match->home_carried = carried_values::none;
        match->away_carried = carried_values::none;
    }
    int32_t name_id = 0;
    if (playoff) {
        // The gap is counted from the match just played; 0 in the round stands for no gap given. A
        // kick-off of 0 below likewise keeps the time slot of the copied date.
        const int16_t gap = round.days_to_playoff ? round.days_to_playoff : default_extra_match_gap;
        match->date = match->date.add_days(gap);
        if (round.playoff_kick_off != 0)
            match->date = make_slot_date(match->date, get_kick_off_slot(round.playoff_kick_off));
        // In a round that has replays the play-off bears the replay name, otherwise the play-off
        // name.
        name_id = round.replays != 0 ? replay_name_id : playoff_name_id;
        // The play-off goes to the other team's ground, except in a points series, where the home
        // side of the last match hosts again.
        if (!(result.tie_rule & points_series))
            exchange_sides(*match);
        match->match_rules = static_cast<uint16_t>(round.third_match_rules);
        // With the drawn bit cleared the play-off has to give a winner. The value is also read
        // anew by rule_of: 4 becomes 0 and stays an aggregate, but 6 becomes 2 and is then decided
        // on points.
        match->tie_rule = static_cast<uint8_t>(match->tie_rule & ~may_end_drawn);
    } else {
        // A second replay keeps the first replay's date; the calendar finds it a free day.
        if (first_replay) {
            // A one-legged round has no use for a gap between legs, so its replay takes that
            // setting, and the second leg's kick-off too.
            const int16_t gap = round.days_between_legs ? round.days_between_legs : default_extra_match_gap;
            match->date = match->date.add_days(gap);
            if (round.second_leg_kick_off != 0)
                match->date = make_slot_date(match->date, get_kick_off_slot(round.second_leg_kick_off));
        }
        name_id = first_replay ? replay_name_id : second_replay_name_id;
        // The sides change for each replay, so a second replay returns to the ground of the first
        // match.
        exchange_sides(*match);
        if (played == 0) {
            match->match_rules = static_cast<uint16_t>(round.second_match_rules);
            if (round.replays > 1)
                match->tie_rule = static_cast<uint8_t>(match->tie_rule & ~may_end_drawn);
        } else if (played == 1) {
            // The second replay is the last match the three slots can hold, so it may not end
            // drawn.
            match->match_rules = static_cast<uint16_t>(round.third_match_rules);
            match->tie_rule = static_cast<uint8_t>(match->tie_rule & ~may_end_drawn);
        }
    }
    // Moves the tie to its next result slot. This happens before the fixture is offered to the
    // calendar and is not undone if the calendar refuses it.
    ++tie.extra_matches;
    match->third_stage_name = find_stage_name_by_id(name_id);
    COMP_MANAGER *manager = get_comp_manager();
    // The venue is chosen after the sides and the requested date have been set, so it is picked
    // for the new home team.
    if (STADIUM_MANAGER *stadiums = manager ? manager->get_stadium_manager() : nullptr)
        stadiums->choose_fixture_venue(match.get(), round.venue_code);
    // A match the calendar refuses is gone.
    if (manager)
        manager->add_fixture(match.release(), fixture_date_tries);
}

// Ends a tie in a fixed order: places in the statistics, prizes, the move to the next tie or out
// of the cup, then the fates. The fixtures of the next ties come last.
void CUP_STAGE::decide_tie(int32_t r, CUP_TIE &tie, uint8_t decision, const RESULT &result)
{
    const CUP_ROUND &round = *settings->get_round(r);
    const int32_t winning = decision == cup_decisions::side_0_won ? 0 : 1;
    tie.winning_side = static_cast<uint8_t>(winning);
    // Either entry may be none when a side was never filled; each step below allows for that.
    CUP_TEAM_ENTRY *winner = get_entry(tie.sides[winning].team);
    CUP_TEAM_ENTRY *loser = get_entry(tie.sides[1 - winning].team);
    TEAM *winner_team = winner ? winner->team : nullptr;
    TEAM *loser_team = loser ? loser->team : nullptr;
    if (winner_team)
        record_fate_codes(winner_team, r, cup_sides::winner);
    if (loser_team)
        record_fate_codes(loser_team, r, cup_sides::loser);

    // Both teams get the money for playing the round, without an opponent in the news, and then
    // the winner's or loser's prize on top. pay_prize skips missing teams and amounts of 0.
    pay_prize(winner_team, round.both_prize, COMP_PRIZE_MONEY_NEWS::cup_round_played, nullptr);
    pay_prize(loser_team, round.both_prize, COMP_PRIZE_MONEY_NEWS::cup_round_played, nullptr);
    pay_prize(winner_team, round.winner_prize, COMP_PRIZE_MONEY_NEWS::cup_tie_won, loser_team);
    pay_prize(loser_team, round.loser_prize, COMP_PRIZE_MONEY_NEWS::cup_tie_lost, winner_team);

    struct SIDE
    {
        CUP_TEAM_ENTRY *entry;
        int32_t side;
        const CUP_TIE_DESTINATION &destination;
    } sides[] = {{winner, cup_sides::winner, tie.winner}, {loser, cup_sides::loser, tie.loser}};
    // A round that sends neither winners nor losers on ends the cup for both sides, whatever
    // destinations the tie holds.
    const bool moves_on = round.next_round_winner != no_round || round.next_round_loser != no_round;
    for (const SIDE &side : sides) {
        if (!side.entry)
            continue;
        bool news_pending = true;
        if (!moves_on || side.destination.round == no_round) {
            // The team leaves the cup here. In a round whose losers go nowhere this gives the
            // loser its final place while the winner still moves on.
            side.entry->final_place = round.get_place_codes(side.side).current;
        } else if (CUP_TIE *next = get_tie(side.destination.round, side.destination.tie)) {
            // The flag is the reverse of the side index: 1 fills side 0 and 0 fills side 1. The
            // tie stores the entry's position in entries, obtained from the pointer difference.
            next->sides[side.destination.side_flag == 1 ? 0 : 1].team =
                static_cast<int16_t>(side.entry - entries.data());
            const CUP_ROUND *next_round = settings->get_round(side.destination.round);
            if (next_round && next_round->stage_name && side.entry->team) {
                const NEXT_STAGE_INFO info(next_round->stage_name->get_unique_id(), -1);
                send_qualification_news(side.entry->team, result, &info, false);
                // The team has just been told of its next round, so settle_team must not send a
                // second item.
                news_pending = false;
            }
        }
        // Must follow the assignment of final_place, which the finish codes of the actions and the
        // honours are tested against.
        settle_team(*side.entry, side.side, r, result, news_pending);
    }
    // Run once both sides have been placed, because a next tie gets its fixtures only when both
    // its teams are known.
    if (moves_on)
        fill_destinations(tie);
}

void CUP_STAGE::fill_destinations(const CUP_TIE &tie)
{
    for (const CUP_TIE_DESTINATION *destination : {&tie.winner, &tie.loser}) {
        if (destination->round == no_round)
            continue;
        const CUP_TIE *next = get_tie(destination->round, destination->tie);
        // State 2 marks a tie whose release has already come but which lacked a team. Ties in
        // other states are left to the release of their own round.
        if (next && next->fixture_state == 2 && next->sides[0].team >= 0 && next->sides[1].team >= 0) {
            // The sides are put in order first, since side 0 is at home in the first match and the
            // fixtures are made from that.
            order_tie_sides(destination->round, destination->tie);
            create_tie_fixtures(destination->round, destination->tie);
        }
    }
}

void CUP_STAGE::pay_prize(TEAM *team, int32_t amount, uint8_t kind, TEAM *opponent)
{
    // National teams get no prize money, and an amount of 0 sends no news.
    if (amount <= 0 || !team || team->is_national())
        return;
    CLUB *club = team->get_club();
    CLUB_FINANCE_BASE *finance = club ? club->get_finance() : nullptr;
    if (!finance)
        return;
    // The money is booked first and does not depend on the news being available.
    finance->receive_prize_money(amount);
    if (NEWS *news = get_news()) {
        COMP_PRIZE_MONEY_NEWS item;
        item.setup(team, amount, get_comp(), this, kind, opponent);
        news->send_news_to_team(item, team);
    }
}

// ---- places and fates

bool CUP_STAGE::is_stats_elsewhere(const COMP_STATS *stats) const
{
    const ACTUAL_COMP *comp = get_comp();
    const ACTUAL_COMP *owner = stats ? stats->get_comp() : nullptr;
    // Statistics of this competition or of its parent count as its own; those of another
    // competition make the settings' fate overrides apply.
    return owner != comp && (!comp || owner != comp->get_parent());
}

void CUP_STAGE::record_fate_codes(TEAM *team, int32_t r, int32_t side)
{
    const CUP_ROUND *round = settings ? settings->get_round(r) : nullptr;
    COMP_STATS *stats = team && round ? find_team_stats(team) : nullptr;
    TEAM_COMP_STATS *entry = stats ? stats->get_team_stats(team, false) : nullptr;
    if (!entry)
        return;
    CUP_PLACE_CODES codes;
    const auto &overrides = settings->get_fate_overrides();
    // As soon as there are overrides for statistics held elsewhere, they replace the round's own
    // place codes altogether.
    if (is_stats_elsewhere(stats) && overrides.get_count() > 0) {
        const CUP_FATE_OVERRIDE *found = nullptr;
        for (int32_t i = 0; i < overrides.get_count() && !found; ++i) {
            const CUP_FATE_OVERRIDE *candidate = overrides.get(i);
            // The first override for the round and side wins; later ones for the same pair have no
            // effect.
            if (candidate->round_index == r && candidate->side == side)
                found = candidate;
        }
        // Without a matching override the positions stay as they are, and the team is reported
        // neither out nor through.
        if (!found)
            return;
        codes.current = found->current;
        codes.best = found->best;
        codes.worst = found->worst;
    } else if (side == 2) {
        // The stage's start: anything from the first round's losers to its winners.
        stats->set_team_position(entry, position_kinds::current,
                                 round->get_place_codes(cup_sides::loser).current);
        stats->set_team_position(entry, position_kinds::best_possible,
                                 round->get_place_codes(cup_sides::winner).best);
        stats->set_team_position(entry, position_kinds::worst_possible,
                                 round->get_place_codes(cup_sides::loser).worst);
        // No tie has been played at the stage's start, so the test for out or through below is
        // skipped.
        return;
    } else {
        codes = round->get_place_codes(side);
    }
    stats->set_team_position(entry, position_kinds::current, codes.current);
    stats->set_team_position(entry, position_kinds::best_possible, codes.best);
    stats->set_team_position(entry, position_kinds::worst_possible, codes.worst);
    ACTUAL_COMP *comp = get_comp();
    PERSON_RECORD_MANAGER *people = get_person_record_manager();
    // Equal best and worst places mean that nothing is left to play for. A beaten finalist with 1
    // for both is out, while a team that can still finish anywhere from 0 to 3 is through.
    if (codes.best == codes.worst) {
        if (comp)
            comp->on_team_out(team);
        if (people)
            people->process_cup_team_out(team, comp, get_stage_name(), round->stage_name);
    } else if (people) {
        people->process_cup_team_through(team, comp, get_stage_name(), round->stage_name, 0);
    }
}

void CUP_STAGE::settle_team(CUP_TEAM_ENTRY &entry, int32_t side, int32_t r, const RESULT &result,
                            bool &news_pending)
{
    TEAM *team = entry.team;
    ACTUAL_COMP *comp = get_comp();
    if (!team || !settings)
        return;
    const auto &actions = settings->get_fate_actions();
    // The actions run in their stored order, and one tie can set off several of them for the same
    // team.
    for (int32_t i = 0; i < actions.get_count(); ++i) {
        const CUP_FATE_ACTION *action = actions.get(i);
        // Side 2 in an action stands for both the winner and the loser.
        if (action->round != r || (action->side != side && action->side != 2))
            continue;
        // A finish code of 255 accepts any place. A code of 0 lets the action run only for an
        // entry whose final place is 0, so not for a team still in the cup, which holds 255.
        if (action->finish_code != 255 && action->finish_code != entry.final_place)
            continue;
        switch (action->get_type()) {
        case fate_action_types::cup_set_league_fate: {
            const auto *fate = static_cast<const CUP_FATE_ACTION_SET_LEAGUE_FATE *>(action);
            auto *target = dynamic_cast<ACTUAL_COMP *>(fate->target);
            if (!target)
                break;
            // A running league takes the new fate at once; the code below deals with one that is
            // not active.
            if (target->is_active(true)) {
                target->set_team_fate(team, fate->through_children, static_cast<int8_t>(fate->stage_index),
                                      fate->new_fate);
                break;
            }
            // A league not yet running learns of the team through this competition's list.
            const COMP *league = team->get_division();
            const auto *league_comp = dynamic_cast<const ACTUAL_COMP *>(league);
            // The team counts as in the target when its division is the target itself or a child
            // competition of it.
            const bool in_target = league == target || (league_comp && league_comp->get_parent() == target);
            if (comp && comp->get_nation() &&
                (comp->get_type_code() == comp_types::top_league ||
                 comp->get_type_code() == comp_types::lower_league) &&
                fate->new_fate == 1 && in_target)
                comp->add_to_extra_team_list(team);
            break;
        }
        case fate_action_types::cup_add_cup_team: {
            const auto *add = static_cast<const CUP_FATE_ACTION_ADD_CUP_TEAM *>(action);
            if (auto *target = dynamic_cast<ACTUAL_COMP *>(add->target))
                target->add_team_to_cup_stage(team, add->stage_index);
            break;
        }
        case fate_action_types::cup_set_continental_cup:
            // None leaves the team without a continental cup.
            team->set_continental_cup(
                static_cast<const CUP_FATE_ACTION_SET_CONTINENTAL_CUP *>(action)->continental_comp);
            break;
        case fate_action_types::cup_qualification:
            // Only the first qualification action sends news. Later ones are skipped, as are all
            // of them when decide_tie has already announced the next round.
            if (news_pending) {
                send_qualification_news(
                    team, result, &static_cast<const CUP_FATE_ACTION_QUALIFICATION *>(action)->next_stage,
                    false);
                news_pending = false;
            }
            break;
        case fate_action_types::cup_comp_qualification: {
            const auto *qualification = static_cast<const CUP_FATE_ACTION_COMP_QUALIFICATION *>(action);
            if (auto *target = dynamic_cast<ACTUAL_COMP *>(qualification->target))
                target->add_qualified_team(team, 2, qualification->entry_key, false);
            break;
        }
        default:
            break;
        }
    }
    // The cup's first three places go to the people's records, with the deciding match's
    // statistics, and to the club's honours list. Friendlies give no honours. A place
    // settled without stored statistics (a walkover) is recorded without the lines and
    // figures that come from the match.
    const bool honours = comp && comp->get_type_code() != comp_types::under_21_and_friendly &&
                         comp->get_type_code() != comp_types::friendly_tournament && entry.final_place <= 2;
    // A team still in the cup has 255 and so fails the test for a place of 2 or better.
    if (honours) {
        if (PERSON_RECORD_MANAGER *people = get_person_record_manager()) {
            std::unique_ptr<MATCH_STATS> stats = read_result_match_stats(result);
            const bool stored = stats != nullptr;
            if (!stored)
                stats = std::make_unique<MATCH_STATS>();
            if (entry.final_place == 0)
                people->process_cup_win(team, &result, stats.get());
            else if (entry.final_place == 1)
                people->process_cup_runner_up(team, &result, stats.get());
            else
                people->process_cup_third_placed(team, &result, stats.get());
            // The manager's raised figures go back into the stored statistics.
            const COMP_MANAGER *comps = get_comp_manager();
            if (MATCH_STATS_MANAGER *store = stored && comps ? comps->get_match_stats_manager() : nullptr)
                store->replace_match_stats(*stats);
        }
        if (TEAM_CONTAINER_RECORD_MANAGER *records = get_team_container_record_manager()) {
            if (entry.final_place == 0)
                records->process_cup_win(team, &result);
            else if (entry.final_place == 1)
                records->process_cup_runner_up(team, &result);
            else
                records->process_cup_third_placed(team, &result);
        }
    }
    // Reached with news pending when no next stage was announced. The news tells of a won cup only
    // for place 0 in a round of a single tie.
    if (news_pending) {
        const CUP_ROUND *round = settings->get_round(r);
        send_qualification_news(team, result, nullptr,
                                entry.final_place == 0 && round && round->tie_count == 1);
        // Passed by reference, so the caller also sees that the news has gone out.
        news_pending = false;
    }
}

void CUP_STAGE::send_qualification_news(TEAM *team, const RESULT &result, const NEXT_STAGE_INFO *next,
                                        bool final)
{
    NEWS *news = get_news();
    const CUP_ROUND *round = settings ? settings->get_round(result.round_number) : nullptr;
    // A missing team counts as not human-managed and gets no news.
    if (!news || !round || !is_human(team))
        return;
    CUP_QUALIFICATION_NEWS item;
    const CUP_TEAM_ENTRY *entry = find_team_entry(team);
    // A team without an entry is reported with 255, the same value as one still in the cup.
    item.set(result, team, entry ? entry->final_place : 255, *round);
    item.won_cup = final ? 1 : 0;
    if (next)
        item.set_next_stage(next->get_stage_name(), next->get_second_stage_name());
    news->send_news_to_team(item, team);
}

// ---- the stage's answers

uint8_t CUP_STAGE::get_state(bool flag)
{
    // The finished mark set below is kept, so later calls answer without going through the rounds
    // and entries again.
    if (is_finished())
        return 2;
    const int32_t rounds = get_round_count(false);
    for (int32_t r = 0; r < rounds; ++r)
        if (!(settings->get_round(r)->state & cup_round_states::released))
            return 0;
    // An entry still waiting for a team also holds 255 and keeps the stage unfinished.
    for (const CUP_TEAM_ENTRY &entry : entries)
        if (entry.final_place == 255)
            return 0;
    set_finished(1);
    return 2;
}

bool CUP_STAGE::result_clinches_title(TEAM *team, RESULT &result)
{
    const int32_t r = result.round_number;
    // These are the same limits as in process_match, so the question is answered for the very tie
    // the result would be booked to.
    if (!settings || r >= get_round_count(false) || r >= static_cast<int32_t>(ties.size()))
        return false;
    const int32_t t = find_tie(r, result);
    if (t < 0)
        return false;
    const CUP_TIE &tie = ties[r][t];
    if (tie.extra_matches + tie.second_leg >= match_slots)
        return false;
    // A question only: the decision is taken on a copy, so the result keeps its values.
    RESULT copy(result);
    // decide writes carried values into the result it is given, which is why it gets the copy. The
    // tie itself is not changed.
    const uint8_t decision = decide(copy, tie, r);
    // A first leg, or a match that leads to a replay or play-off, cannot win the title.
    if (decision != cup_decisions::side_0_won && decision != cup_decisions::side_1_won)
        return false;
    const auto &overrides = settings->get_fate_overrides();
    // When the statistics lie in another competition, an override for this round's winner replaces
    // the round's place codes, so the check on them below would not hold.
    if (is_stats_elsewhere(find_team_stats(team)))
        for (int32_t i = 0; i < overrides.get_count(); ++i)
            if (overrides.get(i)->round_index == r && overrides.get(i)->side == cup_sides::winner)
                return false;
    const int32_t losing = decision == cup_decisions::side_0_won ? 1 : 0;
    const CUP_TEAM_ENTRY *loser = get_entry(tie.sides[losing].team);
    const CUP_ROUND *round = settings->get_round(r);
    // The winner's worst place is read as a signed byte: 0 passes and 1 does not, while 255 counts
    // as -1 and passes too. The round must also send its winner no further.
    return (!loser || loser->team != team) &&
           static_cast<int8_t>(round->get_place_codes(cup_sides::winner).worst) <= 0 &&
           round->next_round_winner == no_round;
}

void CUP_STAGE::start()
{
    // The place codes are taken from round 0, so a stage without rounds has nothing to give.
    if (get_round_count(false) == 0)
        return;
    for (const CUP_TEAM_ENTRY &entry : entries)
        if (entry.team)
            record_fate_codes(entry.team, 0, 2);
}

int16_t CUP_STAGE::get_teams_for_next_stage(const NEXT_STAGE_INFO &selector, ARRAY<TEAM *, int16_t> &list)
{
    int16_t added = 0;
    if (!settings)
        return added;
    const auto team_of = [this](const CUP_TIE_SIDE &side) -> TEAM * {
        // An unfilled side or an index outside the entries gives none, which is still added to the
        // list and counted.
        return side.team >= 0 && side.team < get_entry_count() ? entries[side.team].team : nullptr;
    };
    const int32_t rounds = get_round_count(false);
    const auto &actions = settings->get_fate_actions();
    for (int32_t i = 0; i < actions.get_count(); ++i) {
        const CUP_FATE_ACTION *action = actions.get(i);
        // The type is tested first, because the cast to a qualification action is valid only for
        // that type.
        if (action->get_type() != fate_action_types::cup_qualification ||
            !static_cast<const CUP_FATE_ACTION_QUALIFICATION *>(action)->next_stage.equals(selector))
            continue;
        // Ends the whole search and not just this action; the teams added by earlier actions stay
        // in the list.
        if (action->round >= rounds || action->round >= ties.size())
            return added;
        for (const CUP_TIE &tie : ties[action->round]) {
            if (action->side == 2) {
                // Both sides go on: side 0's team first.
                list.add(team_of(tie.sides[0]));
                list.add(team_of(tie.sides[1]));
                added = static_cast<int16_t>(added + 2);
                continue;
            }
            const bool side_0_won = tie.winning_side == 0;
            // Action side 0 takes the winner and side 1 the loser. If side 0 won, a winners'
            // action takes sides[0] and a losers' action sides[1].
            const bool take_side_0 = action->side == 0 ? side_0_won : tie.winning_side == 1;
            list.add(team_of(tie.sides[take_side_0 ? 0 : 1]));
            ++added;
        }
    }
    return added;
}
