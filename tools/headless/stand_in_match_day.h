// A stand-in for the match day while no match is played: at each fixture's kick-off slot
// it tops both sides up with generated players, settles the fixture by a result rule,
// files the match's statistics in the store as a quick-simulated match's (each side's
// first eleven from its squad, the goals, a rating each) and hands the result, which
// names them, to the competition manager; the competitions then end their stages for the
// day, so that seasons run their course. It takes the match day's place in the process
// table.
#pragma once

#include "match/matchday_manager.h"

#include <cstdint>
#include <vector>

class MATCH_STATS;
class RESULT;
class RANDOM_SEED;

// Sets the goals of normal time of a result made from its fixture; the stand-in settles a
// level tie that needs a winner by the fixture's match rules afterwards.
using RESULT_RULE = void (*)(RESULT &result);

// What a level tie's further play gives: the goals each side scores in extra time (under a
// golden goal only the first goal counts, so at most one side scores one) and the kicks
// each side scores in a shoot-out, which must differ.
struct TIE_PLAY
{
    int8_t home_extra_time_goals = 0;
    int8_t away_extra_time_goals = 0;
    int8_t home_shootout_goals = 0;
    int8_t away_shootout_goals = 0;
};

// The further play of a result level after normal time; golden_goal says whether extra
// time ends with its first goal.
using TIE_PLAY_RULE = void (*)(const RESULT &result, bool golden_goal, TIE_PLAY &play);

class STAND_IN_MATCH_DAY : public MATCHDAY_MANAGER
{
public:
    // Without a tie-play rule a tie goes on as the result rule's own: the reputation rule's
    // for that rule, else no goals in extra time and a shoot-out won 5-4 by the side of the
    // higher unique id.
    explicit STAND_IN_MATCH_DAY(RESULT_RULE rule = higher_id_wins, TIE_PLAY_RULE tie_play = nullptr);

    void receive_process_event(int32_t kind, MESSAGE *message) override;

    // The side with the higher unique id wins 1-0.
    static void higher_id_wins(RESULT &result);
    // Every match ends 0-0.
    static void goalless_draws(RESULT &result);
    // No fixture is settled: the clock runs through the days alone.
    static void settle_nothing(RESULT &result);
    // Goals drawn for each side from the facts the game saves: the game's random seed, the
    // competition, stage and round, the kick-off, the two sides and the leg. The side with
    // more reputation scores more and concedes less, the home side a little more.
    static void reputation_wins(RESULT &result);
    // The same with the seed given: the same seed and fixture always give the same score.
    static void score_by_reputation(RESULT &result, uint32_t seed);
    // Extra time and a shoot-out by the same facts and reputations.
    static void reputation_tie_play(const RESULT &result, bool golden_goal, TIE_PLAY &play);
    static void reputation_tie_play_seeded(const RESULT &result, bool golden_goal, uint32_t seed,
                                           TIE_PLAY &play);
    // Extra time without goals and a shoot-out won 5-4 by the side of the higher unique id.
    static void higher_id_tie_play(const RESULT &result, bool golden_goal, TIE_PLAY &play);
    // The fixture played through the match engine's quick simulation from a seed pair made
    // of the game's random seed and the fixture's facts: the result is the match's own,
    // extra time, golden goal and shoot-out included. With this rule the stand-in files
    // the match's own statistics.
    static void quick_simulation(RESULT &result);
    // The same with the game's seed given; false, the result untouched, when the match
    // cannot be set up. The statistics are the match's; the seconds from kick-off
    // preparation to the end of the match are added to simulation_seconds when given.
    static bool play_quick(RESULT &result, uint32_t seed, MATCH_STATS &stats, double *simulation_seconds = nullptr);
    // The two numbers a fixture's match is seeded from.
    static RANDOM_SEED get_match_seed(const RESULT &result, uint32_t seed);

    // Settles a result made from its fixture: the rule's normal time, the aggregate of a
    // second leg, and for a level tie that must have a winner what its match rules call
    // for, in their order: away goals, the sides' seeding values, extra time (ended by a
    // golden goal where the rules have one), away goals after it, then a shoot-out.
    void settle(RESULT &result) const;
    // Settles every unplayed fixture that kicks off at the current slot.
    void settle_current_slot();
    int32_t get_settled_count() const { return settled; }
    // The fixtures played through the match engine, the seconds the engine took with the
    // set-up of the matches, and those of kick-off preparation and play alone.
    int32_t get_engine_count() const { return engine_count; }
    double get_engine_seconds() const { return engine_seconds; }
    double get_simulation_seconds() const { return simulation_seconds; }
    // The median of the fixtures' own seconds, with the set-up and without it; 0 before
    // the engine has played one.
    double get_median_engine_seconds() const { return median_of(engine_times); }
    double get_median_simulation_seconds() const { return median_of(simulation_times); }

private:
    RESULT_RULE rule;
    TIE_PLAY_RULE tie_play;
    int32_t settled = 0;
    int32_t engine_count = 0;
    double engine_seconds = 0;
    double simulation_seconds = 0;
    // Each fixture's seconds, in the order played.
    std::vector<double> engine_times;
    std::vector<double> simulation_times;

    static double median_of(std::vector<double> times);
};
