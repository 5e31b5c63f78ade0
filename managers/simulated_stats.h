// Process 38, the simulated leagues: the sides of clubs that play in no competition the
// game runs are dealt into leagues of at most 16 at a new game, and every day at 11:30,
// while "Simulate Player Stats" is on, some of the leagues play quick-simulated matches
// among their teams whose statistics go to the players. Nothing else of those matches is
// kept. The leagues are saved in the saved game's file "sim_stats".
#pragma once

#include "foundation/array.h"
#include "foundation/del_array.h"
#include "kernel/process.h"

#include <cstdint>

class DATA_STREAM;
class FILE_STREAM;
class FOLDER;
class RANDOM;
class TEAM;

// One simulated league: the team table indices of its teams in the order they were dealt.
class SIMULATED_LEAGUE
{
public:
    static constexpr int32_t max_teams = 16;

    // The team count (16-bit), then the indices (32-bit each). A league without teams is
    // refused with a warning.
    bool pack(DATA_STREAM &stream) const;
    // Appends what it reads; a count outside 1-16 is refused with a warning.
    bool unpack(DATA_STREAM &stream);

    STEP_ARRAY<int32_t, int8_t, 1> team_indices;
};

using SIMULATED_LEAGUE_TABLE = DEL_STEP_ARRAY<SIMULATED_LEAGUE *, int16_t, 1>;

class SIMULATED_STATS : public PROCESS
{
public:
    static constexpr int16_t file_version = 1;
    // A season that starts on this day of the year or later is a summer season.
    static constexpr int16_t summer_start_day = 140;
    // Every league plays once in this many days.
    static constexpr int32_t round_days = 14;
    // 11:30.
    static constexpr int32_t play_time_code = 1130;

    SIMULATED_STATS() : PROCESS(process_ids::simulated_stats) {}
    // The tables are the process's own; they go with it.
    ~SIMULATED_STATS() override;

    // Deletes both tables themselves.
    void clear() override;
    int32_t tick() override { return tick_results::go_on; }
    // The clock tick of 11:30 in a game in progress plays the day's leagues while the
    // preference is on.
    void receive_process_event(int32_t kind, MESSAGE *message) override;

    // A new game's leagues; none while the preference is off.
    void create();
    bool save(const FOLDER &folder) const;
    // A saved game without the file gets new leagues and loads. A damaged file fails the
    // load with both tables empty.
    bool load(const FOLDER &folder);
    // Deletes every league; the tables stay, empty.
    void empty_tables();
    // The day's matches.
    void play_simulated_matches();

    int32_t get_winter_league_count() const { return winter_league_count; }
    int32_t get_summer_league_count() const { return summer_league_count; }
    const SIMULATED_LEAGUE_TABLE *get_winter_leagues() const { return winter_leagues; }
    const SIMULATED_LEAGUE_TABLE *get_summer_leagues() const { return summer_leagues; }

    // The candidates sorted by reputation, lowest first, mixed by as many swaps as there
    // are candidates and dealt round count = ceil(candidates / 16) new leagues of the
    // table; answers the count.
    static int32_t deal_leagues(ARRAY<TEAM *, int32_t> &candidates, SIMULATED_LEAGUE_TABLE &table,
                                RANDOM &random);

    // Sorts the teams by their values (-1: a fixture of their own within the fortnight,
    // else their full players), most first, mixes those with players when three or more
    // have them, and answers how many pairs play: teams 0 and 1, 2 and 3 and so on, up to the
    // first pair whose first team has no players or whose second has a fixture.
    static int32_t pair_teams(TEAM **teams, int32_t *values, int32_t count, RANDOM &random);
    // The position in the season's table of the first league that plays on the day; every
    // round_days-th after it plays too.
    static int32_t get_first_playing_league(int16_t day_of_year) { return day_of_year % round_days; }

private:
    void delete_tables();
    // The league's matches of the day, with the draws of random.
    void play_league(const SIMULATED_LEAGUE &league, RANDOM &random);
    bool load_leagues(FILE_STREAM &file, SIMULATED_LEAGUE_TABLE &table, int32_t &count) const;

    int32_t summer_league_count = 0;
    int32_t winter_league_count = 0;
    SIMULATED_LEAGUE_TABLE *winter_leagues = nullptr;
    SIMULATED_LEAGUE_TABLE *summer_leagues = nullptr;
};

// The process at id 38, or none.
SIMULATED_STATS *get_simulated_stats();
