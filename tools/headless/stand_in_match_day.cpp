#include "tools/headless/stand_in_match_day.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/fixture.h"
#include "competitions/match_stats_manager.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/player.h"
#include "foundation/error_reporter.h"
#include "foundation/message.h"
#include "game/game.h"
#include "managers/people/injury_manager.h"
#include "managers/team_container_record_manager.h"
#include "managers/virtual_manager.h"
#include "match/match.h"
#include "match/match_stats.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <memory>

namespace {

namespace match_rule_bits {
constexpr uint16_t extra_time = 0x1;
constexpr uint16_t penalties = 0x2;
constexpr uint16_t away_goals_after_ninety = 0x4;
constexpr uint16_t away_goals_after_extra_time = 0x8;
constexpr uint16_t shootout = 0x10;
constexpr uint16_t golden_goal = 0x20;
constexpr uint16_t higher_seed_wins = 0x40;
constexpr uint16_t seeding_decides = 0x100;
} // namespace match_rule_bits

int32_t unique_id_of(const TEAM_BASE *team)
{
    return team ? team->get_unique_id() : -1;
}

bool is_set(int8_t goals)
{
    return goals >= 0;
}

// ---- the reputation rule's draws

uint64_t mix(uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Numbers from 0 to 1 drawn from a key alone: the nth number of a key is always the same,
// and nothing outside the fixture's own facts moves them.
class FIXTURE_DRAWS
{
public:
    explicit FIXTURE_DRAWS(uint64_t key) : key(key) {}
    double next()
    {
        ++count;
        return static_cast<double>(mix(key ^ mix(count)) >> 11) * (1.0 / 9007199254740992.0);
    }

private:
    uint64_t key;
    uint64_t count = 0;
};

// What the match is kept under: a first or only match 0, a match with values carried from
// an earlier one (a second leg) 1, and a replay or play-off by its round name above them.
int64_t leg_of(const FIXTURE &fixture)
{
    int64_t leg =
        fixture.home_carried != carried_values::none || fixture.away_carried != carried_values::none ? 1 : 0;
    if (fixture.third_stage_name)
        leg += 2 * (static_cast<int64_t>(fixture.third_stage_name->get_unique_id()) + 1);
    return leg;
}

// The draws of one part of a match (0 normal time, 1 extra time, 2 the shoot-out).
FIXTURE_DRAWS draws_for(const RESULT &result, uint32_t seed, uint64_t part)
{
    uint64_t key = mix(seed);
    const int64_t facts[] = {result.competition ? result.competition->get_unique_id() : -1,
                             result.stage_index,
                             result.round_number,
                             result.date.get_value(),
                             unique_id_of(result.home_team),
                             unique_id_of(result.away_team),
                             leg_of(result),
                             static_cast<int64_t>(part)};
    for (const int64_t fact : facts)
        key = mix(key ^ static_cast<uint64_t>(fact));
    return FIXTURE_DRAWS(key);
}

int32_t reputation_of(const TEAM_BASE *side)
{
    const auto *team = dynamic_cast<const TEAM *>(side);
    return team ? team->get_reputation() : 0;
}

// Goals a side scores over ninety minutes on average: 1.4 at home and 1.1 away between
// equals (none for a neutral ground), each thousand points of reputation more multiplying
// a side's goals by e^0.16 and dividing its opponent's by as much, up to five thousand.
constexpr double home_goals_between_equals = 1.4;
constexpr double away_goals_between_equals = 1.1;
constexpr double neutral_goals_between_equals = 1.25;
constexpr double strength_per_thousand = 0.16;
constexpr double largest_gap_in_thousands = 5;
// A side never scores more in a match than a signed byte holds with room to spare.
constexpr int32_t most_goals = 20;

void expected_goals(const RESULT &result, double &home, double &away)
{
    const double gap =
        std::clamp((reputation_of(result.home_team) - reputation_of(result.away_team)) / 1000.0,
                   -largest_gap_in_thousands, largest_gap_in_thousands);
    const double factor = std::exp(strength_per_thousand * gap);
    const bool neutral = result.venue && result.get_venue_code(result.home_team) == 3;
    home = (neutral ? neutral_goals_between_equals : home_goals_between_equals) * factor;
    away = (neutral ? neutral_goals_between_equals : away_goals_between_equals) / factor;
}

// A count of goals with the given average (a Poisson draw by its distribution).
int8_t goals_from(double average, double draw)
{
    double chance = std::exp(-average);
    double below = chance;
    int32_t goals = 0;
    while (draw > below && goals < most_goals) {
        ++goals;
        chance *= average / goals;
        below += chance;
    }
    return static_cast<int8_t>(goals);
}

uint32_t current_game_seed()
{
    const GAME *game = get_game();
    return game ? game->get_random_seed() : 0;
}

// ---- settling a level tie

// Kicks in a shoot-out: five each, then one each until one side misses and the other
// scores; a kick goes in three times in four, a little more often for the side with more
// reputation. It ends as soon as one side cannot be caught. After thirty rounds of sudden
// death the home side takes it.
constexpr double kick_scored = 0.75;
constexpr double kick_edge_per_thousand = 0.01;
constexpr int32_t first_kicks = 5;
constexpr int32_t sudden_death_rounds = 30;

void shoot_out(const RESULT &result, FIXTURE_DRAWS &draws, TIE_PLAY &play)
{
    const double gap =
        std::clamp((reputation_of(result.home_team) - reputation_of(result.away_team)) / 1000.0,
                   -largest_gap_in_thousands, largest_gap_in_thousands);
    const double home_chance = kick_scored + kick_edge_per_thousand * gap;
    const double away_chance = kick_scored - kick_edge_per_thousand * gap;
    int32_t home = 0;
    int32_t away = 0;
    for (int32_t kick = 0; kick < first_kicks; ++kick) {
        home += draws.next() < home_chance ? 1 : 0;
        if (home > away + first_kicks - kick || away > home + first_kicks - kick - 1)
            break;
        away += draws.next() < away_chance ? 1 : 0;
        if (home > away + first_kicks - kick - 1 || away > home + first_kicks - kick - 1)
            break;
    }
    for (int32_t round = 0; home == away && round < sudden_death_rounds; ++round) {
        home += draws.next() < home_chance ? 1 : 0;
        away += draws.next() < away_chance ? 1 : 0;
    }
    if (home == away)
        ++home;
    play.home_shootout_goals = static_cast<int8_t>(home);
    play.away_shootout_goals = static_cast<int8_t>(away);
}

// Level after normal time, or after extra time: on aggregate in a second leg, else on the
// match's own goals.
bool is_level(const RESULT &result, bool after_extra_time)
{
    if (is_set(result.home.aggregate_goals))
        return result.home.aggregate_goals == result.away.aggregate_goals;
    if (after_extra_time)
        return result.home.extra_time_goals == result.away.extra_time_goals;
    return result.home.goals == result.away.goals;
}

void leave_level(RESULT &result)
{
    result.home.outcome = outcomes::drawn;
    result.away.outcome = outcomes::drawn;
}

void give_win(RESULT &result, bool home_wins, uint8_t outcome)
{
    (home_wins ? result.home : result.away).outcome = outcome;
    (home_wins ? result.away : result.home).outcome = outcomes::lost;
}

// The side with the smaller seeding value goes through; equal values favour the away side.
void decide_on_seeding(RESULT &result)
{
    give_win(result, result.home_level < result.away_level, outcomes::won_as_higher_seed);
}

// In a second leg level on aggregate: the home side's away goals are those it scored in
// the first leg, the away side's those it scores now. False when they are level too.
bool decide_on_away_goals(RESULT &result, int8_t home_first_leg, int8_t away_goals_now)
{
    if (home_first_leg == away_goals_now)
        return false;
    give_win(result, home_first_leg > away_goals_now, outcomes::won_on_away_goals);
    return true;
}

void settle_level_tie(RESULT &result, TIE_PLAY_RULE tie_play)
{
    using namespace match_rule_bits;
    const uint16_t rules = result.match_rules;
    const bool second_leg = is_set(result.home.aggregate_goals);
    const int8_t home_first_leg =
        second_leg ? static_cast<int8_t>(result.home.aggregate_goals - result.home.goals) : 0;
    const int8_t away_first_leg =
        second_leg ? static_cast<int8_t>(result.away.aggregate_goals - result.away.goals) : 0;
    if (second_leg && (rules & away_goals_after_ninety) &&
        decide_on_away_goals(result, home_first_leg, result.away.goals))
        return;
    if ((rules & seeding_decides) || ((rules & higher_seed_wins) && result.home_level != result.away_level)) {
        decide_on_seeding(result);
        return;
    }
    const bool golden = (rules & golden_goal) != 0;
    TIE_PLAY play;
    tie_play(result, golden, play);
    if (rules & (extra_time | golden_goal)) {
        if (golden && play.home_extra_time_goals > 0 && play.away_extra_time_goals > 0)
            play.away_extra_time_goals = 0;
        result.home.extra_time_goals = static_cast<int8_t>(result.home.goals + play.home_extra_time_goals);
        result.away.extra_time_goals = static_cast<int8_t>(result.away.goals + play.away_extra_time_goals);
        if (second_leg) {
            result.home.aggregate_goals = static_cast<int8_t>(home_first_leg + result.home.extra_time_goals);
            result.away.aggregate_goals = static_cast<int8_t>(away_first_leg + result.away.extra_time_goals);
        }
        if (!is_level(result, true)) {
            result.decide_outcome();
            if (golden)
                give_win(result, result.away.outcome == outcomes::lost, outcomes::won_on_golden_goal);
            return;
        }
        if (second_leg && (rules & away_goals_after_extra_time) &&
            decide_on_away_goals(result, home_first_leg, result.away.extra_time_goals))
            return;
    }
    if (rules & (penalties | shootout)) {
        if (play.home_shootout_goals == play.away_shootout_goals) {
            leave_level(result);
            return;
        }
        result.home.shootout_goals = play.home_shootout_goals;
        result.away.shootout_goals = play.away_shootout_goals;
        result.decide_outcome();
        if ((rules & shootout) && result.home.outcome != outcomes::drawn)
            give_win(result, result.away.outcome == outcomes::lost, outcomes::won_on_shootouts);
        return;
    }
    if (rules & higher_seed_wins)
        decide_on_seeding(result);
    else
        leave_level(result);
}

bool needs_winner(const RESULT &result)
{
    using namespace match_rule_bits;
    const uint16_t winner_rules = extra_time | penalties | away_goals_after_ninety |
                                  away_goals_after_extra_time | shootout | golden_goal | higher_seed_wins |
                                  seeding_decides;
    // The match rules alone decide, as on the pitch: a cup's leave for a match to end drawn
    // (a first match or first replay of a round with replays) only tells the cup what to do
    // with a draw, and a match under extra time and penalties ends with a winner anyway.
    return (result.match_rules & winner_rules) != 0;
}

// Ratings of a side's players by how its match went, on the match's own score after extra
// time: the winners 7, the losers 5, a draw 6 each.
constexpr uint8_t winning_rating = 7;
constexpr uint8_t drawing_rating = 6;
constexpr uint8_t losing_rating = 5;

uint8_t goals_or_none(uint8_t goals)
{
    return goals == 255 ? 0 : goals;
}

// The side's first eleven: the first players of its squad in squad order, as many as it has
// up to eleven, leaving out one whose club team is another club's (out on loan), as the
// game's own selection does. The first of them keeps goal and the last takes every goal
// the side scores.
void fill_side(TEAM_BASE *side, uint8_t goals_for, uint8_t goals_against, MATCH_TEAM_STATS &stats)
{
    stats.goals_for = goals_for;
    stats.goals_against = goals_against;
    auto *team = dynamic_cast<TEAM *>(side);
    if (!team)
        return;
    const uint8_t rating = goals_for > goals_against   ? winning_rating
                           : goals_for < goals_against ? losing_rating
                                                       : drawing_rating;
    ARRAY<STORED_REFERENCE<PLAYER>, int16_t> &squad = team->get_players();
    int32_t eleven = 0;
    for (int32_t i = 0; i < squad.get_count() && eleven < 11; ++i) {
        const PLAYER *player = squad.get(i).get();
        if (!player || player->is_virtual())
            continue;
        if (const TEAM_BASE *at = player->get_club_team(); at && at->get_owner() != team->get_owner())
            continue;
        MATCH_PLAYER_STATS &entry = stats.players[eleven++];
        entry.person = player->get_index();
        entry.rating = rating;
    }
    if (eleven == 0)
        return;
    stats.players[0].goals_conceded = goals_against;
    stats.players[eleven - 1].goals = goals_for;
}

// The statistics the quick simulation would hand the store for the settled result.
void fill_match_stats(const RESULT &result, MATCH_STATS &stats)
{
    stats.result = result;
    stats.full_match = 0;
    stats.attendance = result.attendance;
    const uint8_t home_goals = goals_or_none(result.get_goals(0, true, false));
    const uint8_t away_goals = goals_or_none(result.get_goals(1, true, false));
    fill_side(result.home_team, home_goals, away_goals, stats.sides[0]);
    fill_side(result.away_team, away_goals, home_goals, stats.sides[1]);
    if (is_set(result.home.shootout_goals))
        stats.sides[0].shoot_out_goals = static_cast<uint8_t>(result.home.shootout_goals);
    if (is_set(result.away.shootout_goals))
        stats.sides[1].shoot_out_goals = static_cast<uint8_t>(result.away.shootout_goals);
}

// Files the result's statistics as a quick-simulated match's and gives the result their
// number, so that whoever books the result can read them back; the statistics stay in
// stats for the records.
void store_match_stats(RESULT &result, COMP_MANAGER &manager, MATCH_STATS &stats)
{
    fill_match_stats(result, stats);
    MATCH_STATS_MANAGER *store = manager.get_match_stats_manager();
    if (!store)
        return;
    MATCH played;
    played.quick_simulation = 1;
    store->store_match_stats(played, stats, nullptr);
    result.stats_key = stats.get_match_number();
}

// Files the statistics of a match played through the engine and gives the result their
// number.
void file_played_match(RESULT &result, COMP_MANAGER &manager, MATCH_STATS &stats)
{
    MATCH_STATS_MANAGER *store = manager.get_match_stats_manager();
    if (!store)
        return;
    MATCH played;
    played.quick_simulation = 1;
    store->store_match_stats(played, stats, nullptr);
    result.stats_key = stats.get_match_number();
}

// A settled result's players go through the injury process as a match's would: each of
// the eleven played the whole match and ends it in the condition he started it with, and
// nobody is hurt on the pitch.
void process_settled_players(const RESULT &result, const MATCH_STATS &stats)
{
    INJURY_MANAGER *injuries = get_injury_manager();
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    if (!injuries || !persons)
        return;
    MATCH settled;
    *settled.stats = stats;
    settled.stats->final_minute = 90;
    for (MATCH_TEAM_STATS &side : settled.stats->sides)
        for (MATCH_PLAYER_STATS &entry : side.players) {
            const auto *player = entry.person >= 0 && entry.person < persons->get_count()
                                     ? dynamic_cast<const PLAYER *>(persons->get_record(entry.person))
                                     : nullptr;
            if (player)
                entry.condition = static_cast<int8_t>(player->get_fitness(true));
        }
    injuries->process_match(&settled, &result);
}

} // namespace

STAND_IN_MATCH_DAY::STAND_IN_MATCH_DAY(RESULT_RULE rule, TIE_PLAY_RULE tie_play)
    : rule(rule ? rule : higher_id_wins), tie_play(tie_play)
{
    if (!this->tie_play)
        this->tie_play = this->rule == reputation_wins ? reputation_tie_play : higher_id_tie_play;
}

void STAND_IN_MATCH_DAY::receive_process_event(int32_t kind, MESSAGE *message)
{
    if (kind == process_events::clock_tick)
        settle_current_slot();
}

void STAND_IN_MATCH_DAY::higher_id_wins(RESULT &result)
{
    const bool home_higher = unique_id_of(result.home_team) > unique_id_of(result.away_team);
    result.home.goals = home_higher ? 1 : 0;
    result.away.goals = home_higher ? 0 : 1;
}

void STAND_IN_MATCH_DAY::goalless_draws(RESULT &result)
{
    result.home.goals = 0;
    result.away.goals = 0;
}

void STAND_IN_MATCH_DAY::settle_nothing(RESULT &) {}

void STAND_IN_MATCH_DAY::reputation_wins(RESULT &result)
{
    score_by_reputation(result, current_game_seed());
}

void STAND_IN_MATCH_DAY::score_by_reputation(RESULT &result, uint32_t seed)
{
    double home = 0;
    double away = 0;
    expected_goals(result, home, away);
    FIXTURE_DRAWS draws = draws_for(result, seed, 0);
    result.home.goals = goals_from(home, draws.next());
    result.away.goals = goals_from(away, draws.next());
}

void STAND_IN_MATCH_DAY::reputation_tie_play(const RESULT &result, bool golden_goal, TIE_PLAY &play)
{
    reputation_tie_play_seeded(result, golden_goal, current_game_seed(), play);
}

void STAND_IN_MATCH_DAY::reputation_tie_play_seeded(const RESULT &result, bool golden_goal, uint32_t seed,
                                                    TIE_PLAY &play)
{
    // Extra time is a third of a match: a third of each side's goals on average.
    double home = 0;
    double away = 0;
    expected_goals(result, home, away);
    FIXTURE_DRAWS extra = draws_for(result, seed, 1);
    if (golden_goal) {
        // Whether a goal falls at all, and then whose it is.
        const bool goal = extra.next() >= std::exp(-(home + away) / 3);
        const bool home_scores = extra.next() < home / (home + away);
        play.home_extra_time_goals = goal && home_scores ? 1 : 0;
        play.away_extra_time_goals = goal && !home_scores ? 1 : 0;
    } else {
        play.home_extra_time_goals = goals_from(home / 3, extra.next());
        play.away_extra_time_goals = goals_from(away / 3, extra.next());
    }
    FIXTURE_DRAWS kicks = draws_for(result, seed, 2);
    shoot_out(result, kicks, play);
}

void STAND_IN_MATCH_DAY::higher_id_tie_play(const RESULT &result, bool, TIE_PLAY &play)
{
    const bool home_higher = unique_id_of(result.home_team) > unique_id_of(result.away_team);
    play = TIE_PLAY();
    play.home_shootout_goals = home_higher ? 5 : 4;
    play.away_shootout_goals = home_higher ? 4 : 5;
}

RANDOM_SEED STAND_IN_MATCH_DAY::get_match_seed(const RESULT &result, uint32_t seed)
{
    FIXTURE_DRAWS draws = draws_for(result, seed, 3);
    const uint32_t first = static_cast<uint32_t>(draws.next() * 4294967296.0);
    const uint32_t second = static_cast<uint32_t>(draws.next() * 4294967296.0);
    return RANDOM_SEED(first, second);
}

bool STAND_IN_MATCH_DAY::play_quick(RESULT &result, uint32_t seed, MATCH_STATS &stats, double *simulation_seconds)
{
    const FIXTURE fixture(result);
    MATCH match;
    match.setup_from_fixture(fixture, get_match_seed(result, seed), true, false);
    if (!match.is_usable())
        return false;
    const auto began = std::chrono::steady_clock::now();
    match.prepare_kick_off(0, false);
    match.run(5, 0, 0, 0, -1);
    if (simulation_seconds)
        *simulation_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    const RESULT &played = match.stats->result;
    const int8_t home_first_leg = result.home.aggregate_goals;
    const int8_t away_first_leg = result.away.aggregate_goals;
    result.home = played.home;
    result.away = played.away;
    // The match counts a second leg's tie in its own bytes; the result keeps it as the
    // aggregate.
    if (is_set(home_first_leg) && is_set(away_first_leg)) {
        result.home.aggregate_goals = static_cast<int8_t>(home_first_leg + played.home.goals);
        result.away.aggregate_goals = static_cast<int8_t>(away_first_leg + played.away.goals);
    } else {
        result.home.aggregate_goals = result.away.aggregate_goals = -1;
    }
    stats = *match.stats;
    stats.result = result;
    // The players leave the pitch tired, perhaps injured, as the match day's would.
    if (INJURY_MANAGER *injuries = get_injury_manager())
        injuries->process_match(&match, &result);
    return true;
}

double STAND_IN_MATCH_DAY::median_of(std::vector<double> times)
{
    if (times.empty())
        return 0;
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    if (times.size() % 2 == 1)
        return *middle;
    // An even count: the mean of the two middle values, the lower being the largest below.
    const double lower = *std::max_element(times.begin(), middle);
    return (lower + *middle) / 2;
}

void STAND_IN_MATCH_DAY::quick_simulation(RESULT &result)
{
    MATCH_STATS stats;
    play_quick(result, current_game_seed(), stats);
}

void STAND_IN_MATCH_DAY::settle(RESULT &result) const
{
    rule(result);
    result.home.half_time_goals = 0;
    result.away.half_time_goals = 0;
    if (is_set(result.home.aggregate_goals)) {
        result.home.aggregate_goals = static_cast<int8_t>(result.home.aggregate_goals + result.home.goals);
        result.away.aggregate_goals = static_cast<int8_t>(result.away.aggregate_goals + result.away.goals);
    }
    result.decide_outcome();
    // A second leg level on aggregate is a level tie whoever won the match itself.
    if (!is_level(result, false))
        return;
    if (needs_winner(result))
        settle_level_tie(result, tie_play);
    else
        leave_level(result);
}

void STAND_IN_MATCH_DAY::settle_current_slot()
{
    COMP_MANAGER *manager = get_comp_manager();
    const DATABASE *database = get_database();
    if (!manager || !database || rule == settle_nothing)
        return;
    const QV_DATE now = database->get_current_date();
    std::unique_ptr<FIXTURE_LIST> due(
        manager->collect_fixtures(now, now, true, nullptr, nullptr, true, -1, -1));
    if (!due)
        return;
    // The settled results go to the match day's own result processing, in the order the
    // match day hands results on.
    start_stand_in_day();
    for (int32_t i = 0; i < due->get_count(); ++i) {
        const FIXTURE *fixture = due->get(i);
        // A slot's list may reach past the slot on either side: only kick-offs now count.
        if (!fixture || fixture->is_result() || fixture->date.get_value() != now.get_value() ||
            !fixture->home_team || !fixture->away_team)
            continue;
        // Both sides are topped up with generated players before they play, as the match
        // day does.
        if (VIRTUAL_MANAGER *fillers = get_virtual_manager()) {
            fillers->pick_squad(fixture->home_team, fixture);
            fillers->pick_squad(fixture->away_team, fixture);
        }
        RESULT result;
        result.init_from_fixture(*fixture);
        MATCH_STATS stats;
        if (rule == quick_simulation) {
            const auto began = std::chrono::steady_clock::now();
            double simulation = 0;
            const bool played = play_quick(result, current_game_seed(), stats, &simulation);
            const double engine =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
            engine_seconds += engine;
            simulation_seconds += simulation;
            engine_times.push_back(engine);
            simulation_times.push_back(simulation);
            ++engine_count;
            if (played) {
                file_played_match(result, *manager, stats);
            } else {
                report_error(false, "STAND_IN_MATCH_DAY::settle_current_slot() - The match could not be set up", 0);
                STAND_IN_MATCH_DAY(higher_id_wins).settle(result);
                store_match_stats(result, *manager, stats);
                process_settled_players(result, stats);
            }
        } else {
            settle(result);
            store_match_stats(result, *manager, stats);
            process_settled_players(result, stats);
        }
        if (result.stats_key < 0) {
            // Statistics the store could not keep: the competitions book the result as
            // it stands.
            manager->process_result(result);
        } else {
            add_result(new RESULT(result));
        }
        add_day_comp(result.competition);
        ++settled;
    }
    process_results();
}
