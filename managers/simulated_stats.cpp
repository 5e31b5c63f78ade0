/*
 * Deals sides without a competition to play in into winter and summer leagues, keeps the leagues
 * across saves and lets some of them play quick matches. create() gathers candidates from the club
 * table and deals them; load() falls back on it when the file does not open.
 * receive_process_event() is the gate to the matches, leading through play_simulated_matches() and
 * play_league() to pair_teams(), and the results go to PLAYER_STATS_MANAGER. Leagues hold team
 * table indices, not pointers, so teams are looked up afresh whenever a league plays.
 */
#include "managers/simulated_stats.h"

#include "competitions/comp.h"
#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "competitions/player_stats_manager.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/player.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/message.h"
#include "foundation/qv_date.h"
#include "foundation/random.h"
#include "game/game.h"
#include "managers/virtual_manager.h"
#include "match/match.h"

#include <algorithm>
#include <memory>
#include <new>

namespace {

constexpr const char *file_name = "sim_stats";
constexpr const char *file_type = ".dat";

// The pair the simulated matches are played from, whatever the day.
constexpr uint32_t match_seed_first = 27569;
constexpr uint32_t match_seed_second = 10372;
// A simulated match: no named substitutes, a league match, no competition.
constexpr uint8_t no_substitutes_rule = 19;
constexpr uint8_t simulated_fixture_kind = 2;
// The side of a club that may be simulated beside its first team.
constexpr int32_t simulated_second_kind = 3;

// The game's seed (and the day) gives every draw, so that a game played on from a load
// draws as the run that saved it did; the game's own count of draws is left alone.
RANDOM_SEED seed_of_the_day()
{
    // create() and play_simulated_matches() each start a new generator from this seed, so two
    // calls on one day of the same game begin with the same draws. A missing game or database
    // counts as 0.
    const GAME *game = get_game();
    const DATABASE *database = get_database();
    const uint32_t today = database ? QV_SHORT_DATE(database->get_current_date()).get_value() : 0;
    return mix_random_seed(game ? game->get_random_seed() : 0, today, process_ids::simulated_stats);
}

// A club without a rule group, or a group without settings, counts as winter. The limit itself is
// summer: start day 140 gives true, 139 false.
bool is_summer_group(const TEAM_CONTAINER *club)
{
    const RULE_GROUP *group = club ? club->get_rule_group() : nullptr;
    const RULE_GROUP_SETTINGS *settings = group ? group->get_settings() : nullptr;
    return settings && settings->season_start_day >= SIMULATED_STATS::summer_start_day;
}

// Virtual players and empty references are left out, so a side made up of virtual players alone
// gives 0, which pair_teams() does not accept for the first place of a pair.
int32_t count_full_players(TEAM *team)
{
    int32_t count = 0;
    ARRAY<STORED_REFERENCE<PLAYER>, int16_t> &players = team->get_players();
    for (int32_t i = 0; i < players.get_count(); ++i) {
        const PLAYER *player = players.get(i).get();
        if (player && !player->is_virtual())
            ++count;
    }
    return count;
}

SIMULATED_LEAGUE_TABLE *new_table(const char *failure)
{
    auto *table = new (std::nothrow) SIMULATED_LEAGUE_TABLE;
    if (!table)
        report_error(false, failure, 0);
    return table;
}

constexpr const char *winter_table_failure =
    "SIMULATED_STATS::create() - cannot allocate memory for winter simulated league table";
constexpr const char *summer_table_failure =
    "SIMULATED_STATS::create() - cannot allocate memory for summer simulated league table";

} // namespace

// Writes 2 bytes for the count and 4 for each index, so a full league of 16 takes 66. An empty
// league is refused because unpack() would refuse its count of 0, and the whole load with it.
bool SIMULATED_LEAGUE::pack(DATA_STREAM &stream) const
{
    const int32_t count = team_indices.get_count();
    if (count == 0) {
        report_error(true, "SIMULATED_LEAGUE::pack() - number of teams is zero.", 0);
        return false;
    }
    if (!stream.write_short(static_cast<int16_t>(count)))
        return false;
    for (int32_t i = 0; i < count; ++i)
        if (!stream.write_long(team_indices.get(i)))
            return false;
    return true;
}

bool SIMULATED_LEAGUE::unpack(DATA_STREAM &stream)
{
    int16_t count = 0;
    if (!stream.read_short(count))
        return false;
    if (count < 1) {
        report_error(true, "SIMULATED_LEAGUE::unpack() - number clubs is zero", 0);
        return false;
    }
    // No league is ever dealt more than 16 teams: a larger count is a damaged file.
    if (count > max_teams) {
        report_error(true, "SIMULATED_LEAGUE::unpack() - number clubs is more than 16", 0);
        return false;
    }
    // The indices are not checked against the team table here; play_league() leaves out those that
    // give no team. After a failure half-way, load_leagues() throws the partly filled league away.
    for (int32_t i = 0; i < count; ++i) {
        int32_t index = -1;
        if (!stream.read_long(index) || team_indices.add(index) < 0)
            return false;
    }
    return true;
}

SIMULATED_STATS::~SIMULATED_STATS()
{
    delete_tables();
}

void SIMULATED_STATS::delete_tables()
{
    delete winter_leagues;
    delete summer_leagues;
    winter_leagues = nullptr;
    summer_leagues = nullptr;
    winter_league_count = 0;
    summer_league_count = 0;
}

void SIMULATED_STATS::clear()
{
    delete_tables();
}

// Unlike delete_tables() this keeps the table objects, so load() can fill them again from nothing.
void SIMULATED_STATS::empty_tables()
{
    if (winter_leagues)
        winter_leagues->clear(true, true);
    if (summer_leagues)
        summer_leagues->clear(true, true);
    winter_league_count = 0;
    summer_league_count = 0;
}

int32_t SIMULATED_STATS::deal_leagues(ARRAY<TEAM *, int32_t> &candidates, SIMULATED_LEAGUE_TABLE &table,
                                      RANDOM &random)
{
    const int32_t count = candidates.get_count();
    if (count == 0)
        return 0;
    // Rounds up: 16 candidates give (16 + 15) / 16 = 1 league, 17 give 2 and 35 give 3. There are
    // never more leagues than candidates, so the dealing below leaves none empty.
    const int32_t league_count = (count + SIMULATED_LEAGUE::max_teams - 1) / SIMULATED_LEAGUE::max_teams;
    // Weakest first, then mixed: leagues of like teams only by chance.
    candidates.sort([](const void *a, const void *b) {
        const int16_t left = (*static_cast<TEAM *const *>(a))->get_reputation();
        const int16_t right = (*static_cast<TEAM *const *>(b))->get_reputation();
        return left < right ? -1 : left > right ? 1 : 0;
    });
    for (int32_t i = 0; i < count; ++i) {
        const int32_t a = random.get_number(count);
        const int32_t b = random.get_number(count);
        if (a != b)
            candidates.swap(a, b);
    }
    const int32_t first = table.get_count();
    for (int32_t i = 0; i < league_count; ++i)
        if (table.add(new SIMULATED_LEAGUE) < 0)
            return table.get_count() - first;
    // Dealing one at a time round the new leagues keeps their sizes within one team of each other:
    // 35 candidates in 3 leagues make 12, 12 and 11. Counting from first passes over leagues
    // already in the table.
    for (int32_t i = 0; i < count; ++i)
        table.get(first + i % league_count)->team_indices.add(candidates.get(i)->get_index());
    return league_count;
}

void SIMULATED_STATS::create()
{
    // A load that found no file comes here with the tables it emptied: they are made anew.
    delete_tables();
    // Both tables are made before the preference is looked at. With it off they stay empty and
    // save() can still write two counts of 0; without a winter table it would fail.
    winter_leagues = new_table(winter_table_failure);
    if (!winter_leagues)
        return;
    summer_leagues = new_table(summer_table_failure);
    if (!summer_leagues)
        return;
    ARRAY<TEAM *, int32_t> winter_candidates;
    ARRAY<TEAM *, int32_t> summer_candidates;

    const GAME *game = get_game();
    if (!game || !game->get_simulate_player_stats())
        return;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *clubs = database ? database->get_table(table_ids::clubs) : nullptr;
    if (!clubs) {
        report_error(false, "SIMULATED_STATS::create() - Unable to retrieve 'club table' from database", 0);
        return;
    }
    for (int32_t i = 0; i < clubs->get_count(); ++i) {
        CLUB *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        if (!club) {
            report_error(false, "SIMULATED_STATS::create() - p_club not set when it should be", 0);
            continue;
        }
        if (club->get_team_count() == 0)
            continue;
        // A club whose first team is missing, national or without a nation is passed over whole,
        // its second side included.
        auto *first = dynamic_cast<TEAM *>(club->get_team(0));
        if (!first || first->is_national() || !first->get_nation())
            continue;
        ARRAY<TEAM *, int32_t> &candidates = is_summer_group(club) ? summer_candidates : winter_candidates;
        const COMP *division = first->get_division();
        if (!division || !division->is_active(true))
            candidates.add(first);
        if (club->get_team_count() > 1) {
            auto *second = dynamic_cast<TEAM *>(club->get_team_of_kind(simulated_second_kind));
            if (!second)
                continue;
            const COMP *second_division = second->get_division();
            // The second side is judged more strictly than the first: a division of playable level
            // keeps it out even when not active, and it needs at least one entry in its player
            // list.
            const bool plays =
                second_division && (second_division->is_playable_level() || second_division->is_active(true));
            if (!plays && !second->is_national() && second->get_nation() &&
                second->get_players().get_count() > 0)
                candidates.add(second);
        }
    }

    // One generator serves both deals, so their order matters: the summer draws follow on from
    // those the winter deal has used up.
    RANDOM random(seed_of_the_day());
    winter_league_count = deal_leagues(winter_candidates, *winter_leagues, random);
    summer_league_count = deal_leagues(summer_candidates, *summer_leagues, random);
}

bool SIMULATED_STATS::save(const FOLDER &folder) const
{
    if (!winter_leagues)
        return false;
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(file_name), FILE_TYPE(file_type), FILE_STREAM::write_binary,
                   file_version, 0))
        return false;
    // Each table is a 32-bit count followed by its leagues, with no mark between the tables, so
    // load() has to read them in this same order.
    for (const SIMULATED_LEAGUE_TABLE *table : {winter_leagues, summer_leagues}) {
        if (!table)
            return false;
        if (!file.write_long(table->get_count()))
            return false;
        for (int32_t i = 0; i < table->get_count(); ++i)
            if (!table->get(i)->pack(file))
                return false;
    }
    return file.close();
}

bool SIMULATED_STATS::load_leagues(FILE_STREAM &file, SIMULATED_LEAGUE_TABLE &table, int32_t &count) const
{
    // count is filled before it is checked and may hold a bad number on failure, which is why
    // load() passes a local and not the member.
    if (!file.read_long(count))
        return false;
    // Every league holds a team at least, and a league takes two bytes of the file at
    // least: a count beyond either is a damaged file.
    const DATABASE *database = get_database();
    const DATABASE_TABLE *teams = database ? database->get_table(table_ids::teams) : nullptr;
    const int32_t team_count = teams ? teams->get_count() : 0;
    // With 100 bytes left in the file, 50 leagues at most get through. The last test is there
    // because the table counts its entries in 16 bits. Without a team table only a count of 0
    // passes.
    if (count < 0 || count > team_count || count > (file.get_length() - file.tell()) / 2 ||
        count > INT16_MAX) {
        report_error(true, "SIMULATED_STATS::load() - number of leagues is out of range", 0);
        return false;
    }
    for (int32_t i = 0; i < count; ++i) {
        // The unique_ptr deletes the league when reading or adding fails. Once added it belongs to
        // the table, so release() must follow or it would be deleted twice.
        auto league = std::make_unique<SIMULATED_LEAGUE>();
        if (!league->unpack(file) || table.add(league.get()) < 0)
            return false;
        league.release();
    }
    return true;
}

bool SIMULATED_STATS::load(const FOLDER &folder)
{
    empty_tables();
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(file_name), FILE_TYPE(file_type), FILE_STREAM::read_binary, 0, 0)) {
        create();
        return true;
    }
    if (!winter_leagues && !(winter_leagues = new_table(winter_table_failure)))
        return false;
    int32_t winter_count = 0;
    if (!load_leagues(file, *winter_leagues, winter_count)) {
        empty_tables();
        return false;
    }
    if (!summer_leagues && !(summer_leagues = new_table(summer_table_failure)))
        return false;
    int32_t summer_count = 0;
    if (!load_leagues(file, *summer_leagues, summer_count)) {
        empty_tables();
        return false;
    }
    // Set only after both tables are read, so a load that fails on damaged data leaves the counts
    // at the 0 from empty_tables().
    winter_league_count = winter_count;
    summer_league_count = summer_count;
    file.close();
    return true;
}

void SIMULATED_STATS::receive_process_event(int32_t kind, MESSAGE *)
{
    const GAME *game = dynamic_cast<const GAME *>(PROCESS_TABLE::find_process(process_ids::game));
    if (!game) {
        report_error(false,
                     "SIMULATED_STATS::receive_process_event() - Unable to get pointer to game process", 0);
        return;
    }
    // Only the clock's own tick: any other broadcast within the slot would play the day's
    // leagues a second time.
    if (kind != process_events::clock_tick || !game->get_simulate_player_stats() ||
        !game->is_game_in_progress())
        return;
    const DATABASE *database = get_database();
    const uint8_t slot = database ? database->get_current_date().get_slot() : 0;
    // Slot 0, which also covers a missing database, is turned away before get_time_code() sees it.
    // Only a slot whose code is 1130 goes on to play.
    if (slot == 0 || FIXTURE::get_time_code(slot) != play_time_code)
        return;
    play_simulated_matches();
}

void SIMULATED_STATS::play_simulated_matches()
{
    const DATABASE *database = get_database();
    if (!database)
        return;
    const int16_t day = database->get_current_date().get_day_of_year();
    const SIMULATED_LEAGUE_TABLE *table = day >= summer_start_day ? summer_leagues : winter_leagues;
    if (!table)
        return;
    RANDOM random(seed_of_the_day());
    // Day 150 gives 150 % 14 = 10, so leagues 10, 24, 38 and so on play; day 151 starts at 11. A
    // table too short to reach the first position plays nothing that day. The leagues share one
    // generator, so the draws of each follow on from the league before.
    for (int32_t i = get_first_playing_league(day); i < table->get_count(); i += round_days)
        play_league(*table->get(i), random);
}

int32_t SIMULATED_STATS::pair_teams(TEAM **teams, int32_t *values, int32_t count, RANDOM &random)
{
    // Most players first.
    for (int32_t i = 0; i < count; ++i)
        for (int32_t j = i + 1; j < count; ++j)
            if (values[j] > values[i]) {
                std::swap(values[i], values[j]);
                std::swap(teams[i], teams[j]);
            }
    // Of the sides that can play, two meet each other whatever the draws: only three or more
    // are mixed.
    const int32_t playing =
        static_cast<int32_t>(std::count_if(values, values + count, [](int32_t v) { return v > 0; }));
    // Mixing stays within the sides that have players, so the zeros and the -1 remain behind them
    // in order, as the loop below needs.
    if (playing >= 3)
        for (int32_t n = 0; n < playing; ++n) {
            const int32_t a = random.get_number(playing);
            const int32_t b = random.get_number(playing);
            std::swap(values[a], values[b]);
            std::swap(teams[a], teams[b]);
        }
    // A side with a fixture of its own within the fortnight is never paired.
    int32_t pairs = 0;
    // The first pair that fails ends the count, since the values behind it are no better. In the
    // example above places 0 and 1 meet, then 2 and 3, as a side with 0 may be second in a pair;
    // the fifth side is left over, which makes 2 pairs. Values of 20 and -1 alone give none.
    for (int32_t first = 0; first + 1 < count; first += 2, ++pairs)
        if (values[first] <= 0 || values[first + 1] == -1)
            break;
    return pairs;
}

void SIMULATED_STATS::play_league(const SIMULATED_LEAGUE &league, RANDOM &random)
{
    const DATABASE *database = get_database();
    COMP_MANAGER *comps = get_comp_manager();
    const DATABASE_TABLE *team_table = database ? database->get_table(table_ids::teams) : nullptr;
    if (!team_table)
        return;
    const QV_DATE now = database->get_current_date();
    const QV_SHORT_DATE today(now);
    const QV_SHORT_DATE horizon = today.add_days(round_days);

    TEAM *teams[SIMULATED_LEAGUE::max_teams] = {};
    int32_t values[SIMULATED_LEAGUE::max_teams] = {};
    int32_t count = 0;
    for (int32_t i = 0; i < league.team_indices.get_count() && count < SIMULATED_LEAGUE::max_teams; ++i) {
        // The world may have changed since the leagues were dealt: a team no longer at its
        // index (or no team at all) is left out.
        auto *team = dynamic_cast<TEAM *>(team_table->get_record(league.team_indices.get(i)));
        if (!team)
            continue;
        teams[count] = team;
        // A fixture found from today to 14 days on gives -1, which keeps the team out of the
        // pairs. Without a competition manager only the players count.
        values[count] = comps && comps->find_fixture(today, horizon, team, nullptr, nullptr, true)
                            ? -1
                            : count_full_players(team);
        ++count;
    }
    const int32_t pairs = pair_teams(teams, values, count, random);

    PLAYER_STATS_MANAGER *stats = comps ? comps->get_player_stats_manager() : nullptr;
    VIRTUAL_MANAGER *fillers = get_virtual_manager();
    const RANDOM_SEED match_seed(match_seed_first, match_seed_second);
    for (int32_t pair = 0; pair < 2 * pairs; pair += 2) {
        // Declared before the match, so it outlives it: the match is destroyed first at the end of
        // each round of the loop.
        FIXTURE fixture;
        fixture.init();
        fixture.competition = nullptr;
        fixture.date = now;
        fixture.substitution_rule = no_substitutes_rule;
        fixture.fixture_kind = simulated_fixture_kind;
        fixture.match_rules = 0;
        fixture.home_team = teams[pair];
        fixture.away_team = teams[pair + 1];
        fixture.venue = teams[pair]->get_stadium();
        fixture.block_id = -1;
        if (fillers) {
            fillers->pick_squad(fixture.home_team, &fixture);
            fillers->pick_squad(fixture.away_team, &fixture);
        }
        // A match of its own for every pair: nothing of the last one's play carries over.
        std::unique_ptr<MATCH> match(new (std::nothrow) MATCH);
        if (!match)
            return;
        match->setup_from_fixture(fixture, match_seed, true, false);
        if (!match->is_usable())
            continue;
        match->prepare_kick_off(0, false);
        match->quick_simulate();
        // Without a stats manager the match is still played, but nothing is recorded and the draw
        // below is not taken.
        if (!stats || !match->stats)
            continue;
        stats->process_match_stats(match->stats);
        // The same stats are handed in a second time unless the draw is 0, so about two matches in
        // three count double for the players.
        if (random.get_number(3) != 0)
            stats->process_match_stats(match->stats);
    }
}

SIMULATED_STATS *get_simulated_stats()
{
    return dynamic_cast<SIMULATED_STATS *>(PROCESS_TABLE::find_process(process_ids::simulated_stats));
}
