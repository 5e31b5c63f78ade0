/*
 * Holds the shortlists' shared state and drives it through the game's clock. A new game enters
 * through setup(bool), which empties everything, sorts the persons into pools, builds the clubs'
 * requirements and shuffles the order in which clubs are visited. From then on each clock tick in
 * a running game handles one window of that shuffled order, and the tick with time code 0 also
 * revalues one band of the club table. The pools lie end to end in one array, so their starts and
 * sizes must change together with it.
 */
#include "managers/shortlists/shortlist_man.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/position_mask.h"
#include "foundation/error_reporter.h"
#include "foundation/message.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "game/deferred_command.h"
#include "game/game.h"
#include "managers/transfers/transfer_manager.h"

#include <algorithm>

namespace {

// The flags a person must be able to play for pools 0 to 14.
constexpr uint16_t pool_flags[shortlist_pools::staff] = {
    0x1, 0x2, 0x84, 0x804, 0x2204, 0x88, 0x208, 0x808, 0x90, 0x210, 0x810, 0xA0, 0x220, 0x820, 0x40,
};

// How often the pools' progress is shown while they are built.
constexpr int32_t progress_every = 50;

// Null without a database. The callers either test for that or go through table_size, where a
// missing table counts as 0 records and their loops do nothing.
DATABASE_TABLE *table_of(int32_t id)
{
    DATABASE *database = get_database();
    return database ? database->get_table(id) : nullptr;
}

int32_t table_size(int32_t id)
{
    const DATABASE_TABLE *table = table_of(id);
    return table ? table->get_count() : 0;
}

// Directors and chairmen are left out of the staff pool, as is anyone who is no actual non-player.
bool is_staff_for_pool(const PERSON *person)
{
    const ACTUAL_NON_PLAYER *staff = PERSON::as_actual_non_player(const_cast<PERSON *>(person));
    if (!staff)
        return false;
    const uint8_t job = staff->get_club_job();
    return !job_is_director(job) && !job_is_chairman(job);
}

bool is_pooled(const PERSON *person)
{
    return person && !person->is_virtual() && !person->is_retired();
}

// Months count from 0 and days from 1: (31, 0, year) is 31 January and (6, 5, year) is 6 June.
QV_DATE fixed_date(int32_t day_of_month, int32_t month, uint16_t year)
{
    QV_DATE date;
    date.set_date_and_time(0, day_of_month, month, year, 0);
    return date;
}

} // namespace

// get_shortlist_man finds the manager again by this process number.
SHORTLIST_MAN::SHORTLIST_MAN() : PROCESS(process_ids::shortlist_man) {}

SHORTLIST_MAN::~SHORTLIST_MAN() = default;

// The missing tables and managers are only reported here; nothing stops, and the other methods
// test for them again when they run. The first window is set here and not in setup(bool), which
// leaves the window as it finds it.
void SHORTLIST_MAN::setup()
{
    window_start = 0;
    window_end = first_window_end;
    if (!table_of(table_ids::persons))
        report_error(false, "SHORTLIST_MAN::setup() - Unable to retrieve 'person table' from database", 0);
    if (!table_of(table_ids::clubs))
        report_error(false, "SHORTLIST_MAN::setup() - Unable to get club table pointer", 0);
    if (!get_transfer_manager())
        report_error(false, "SHORTLIST_MAN::create() - Unable to get pointer to transfer manager process", 0);
    if (!get_game())
        report_error(false, "SHORTLIST_MAN::create() - Unable to get pointer to game process", 0);
}

// Used before a new game is set up or a saved one is read, and again when reading fails half way.
// The window, the band counter and the transfers flag are left alone, which is how a file without
// a walk can load with the one already here.
void SHORTLIST_MAN::drop_game_data()
{
    // The sizes go with the records they count, so no pool reads past an empty block.
    std::fill(std::begin(position_pool_sizes), std::end(position_pool_sizes), 0);
    std::fill(std::begin(pool_starts), std::end(pool_starts), 0);
    position_pools.clear();
    position_pools.shrink_to_fit();
    club_shortlists.clear();
    club_shortlists.shrink_to_fit();
    club_count = 0;
    shadow_clubs.clear();
    interested_club_counts.clear();
    requirement_updates.clear();
    manager_approaches.clear();
    shared_verdicts = SHARED_VERDICTS();
    initialised = 0;
}

// A person without an entry has a count of 0, since an entry is erased when its count falls to 0.
// Only players are counted, and the count stops at 255.
uint8_t SHORTLIST_MAN::get_interested_club_count(const PERSON *person) const
{
    const auto found = person ? interested_club_counts.find(person->get_index()) : interested_club_counts.end();
    return found == interested_club_counts.end() ? 0 : found->second;
}

bool SHORTLIST_MAN::needs_requirement_update(const CLUB *club) const
{
    return club && requirement_updates.count(club->get_index()) != 0;
}

// Marks are kept by club index, so they can be written to the saved game as they are. Marking a
// club twice or unmarking an unmarked one changes nothing.
void SHORTLIST_MAN::set_requirement_update(const CLUB *club, bool on)
{
    if (!club)
        return;
    if (on)
        requirement_updates.insert(club->get_index());
    else
        requirement_updates.erase(club->get_index());
}

void SHORTLIST_MAN::clear()
{
    drop_game_data();
}

// Both the count and the vector's size are tested, because load fills the vector before it sets
// club_count. The pointer is good only until the shortlists are dropped or built again.
CLUB_SHORTLIST *SHORTLIST_MAN::get_club_shortlist(int32_t club_index)
{
    if (club_index < 0 || club_index >= club_count || club_index >= static_cast<int32_t>(club_shortlists.size()))
        return nullptr;
    return &club_shortlists[static_cast<size_t>(club_index)];
}

const CLUB_SHORTLIST *SHORTLIST_MAN::get_club_shortlist(int32_t club_index) const
{
    return const_cast<SHORTLIST_MAN *>(this)->get_club_shortlist(club_index);
}

int32_t SHORTLIST_MAN::get_pool_size(int32_t pool) const
{
    return pool >= 0 && pool < shortlist_pools::count ? position_pool_sizes[pool] : 0;
}

// The pointer leads to get_pool_size(pool) records and no more; the next pool's records follow
// directly. With pool 0 holding 3 records and pool 1 holding 2, pool 1 starts at 3 and needs at
// least 5 records in the array. An empty pool gives null.
const POSITION_POOL_RECORD *SHORTLIST_MAN::get_pool(int32_t pool) const
{
    const int32_t size = get_pool_size(pool);
    if (size <= 0 || static_cast<size_t>(pool_starts[pool] + size) > position_pools.size())
        return nullptr;
    return &position_pools[static_cast<size_t>(pool_starts[pool])];
}

// There is one boundary more than there are bands, so band == revaluation_bands is a valid
// question and gives the size of the club table.
int32_t SHORTLIST_MAN::get_band_boundary(int32_t band) const
{
    return band >= 0 && band <= revaluation_bands ? band_boundaries[band] : 0;
}

void SHORTLIST_MAN::setup(bool enable_transfers)
{
    drop_game_data();
    // Seeded from the game alone like the shuffle, so a loaded game draws as the saved one,
    // and before the requirements draw their countdowns, so every new game draws alike.
    const GAME *game = get_game();
    random.set_seed(mix_random_seed(game ? game->get_random_seed() : 0, 1, process_ids::shortlist_man));
    transfers_enabled = enable_transfers ? 1 : 0;
    initialise_shortlist_players();
    // With transfers off club_count stays 0 from the drop, so no club has a shortlist, and
    // process_shortlist_window returns early on the same flag.
    if (transfers_enabled)
        build_club_requirements();
    initialised = 1;
    band_counter = 0;
    compute_bands();
    // The same start for the game's own draws whatever the set-up drew.
    random.set_seed(mix_random_seed(game ? game->get_random_seed() : 0, 1, process_ids::shortlist_man));
    if (table_size(table_ids::clubs) > 0 && !shuffle_shadow_clubs())
        report_error(false, "SHORTLIST_MAN::setup() - Unable to randomize shadow club table", 0);
}

// The order depends on the game's seed and the number of clubs alone, so it is not saved but made
// again on loading. The shuffle draws from a generator of its own, seeded with 0 where the
// member's takes 1, and so takes no draws from the member.
bool SHORTLIST_MAN::shuffle_shadow_clubs()
{
    const DATABASE_TABLE *clubs = table_of(table_ids::clubs);
    if (!clubs) {
        report_error(false, "SHORTLIST_MAN::setup() - Unable to get shadow club table pointer", 0);
        return false;
    }
    shadow_clubs.clear();
    const int32_t n = clubs->get_count();
    shadow_clubs.reserve(static_cast<size_t>(n));
    // A record that is no CLUB leaves a null in its place, so whoever walks the list must test
    // each entry.
    for (int32_t i = 0; i < n; ++i)
        shadow_clubs.push_back(dynamic_cast<CLUB *>(clubs->get_record(i)));
    const GAME *game = get_game();
    RANDOM shuffle(mix_random_seed(game ? game->get_random_seed() : 0, 0, process_ids::shortlist_man));
    // Swapping places only reorders the list, so every club still stands in it exactly once.
    for (int32_t round = 0; round < n; ++round) {
        const int32_t a = shuffle.get_number(n);
        const int32_t b = shuffle.get_number(n);
        if (a != b)
            std::swap(shadow_clubs[static_cast<size_t>(a)], shadow_clubs[static_cast<size_t>(b)]);
    }
    return true;
}

// Every band gets the same whole number of clubs and the last one also takes the remainder: 100
// clubs in 7 bands would give 14 each, with the last running from 84 to 100. With fewer clubs than
// bands all fall into the last one.
void SHORTLIST_MAN::compute_bands()
{
    const int32_t size = table_size(table_ids::clubs);
    band_boundaries[0] = 0;
    for (int32_t k = 1; k < revaluation_bands; ++k)
        band_boundaries[k] = k * (size / revaluation_bands);
    band_boundaries[revaluation_bands] = size;
    if (band_counter >= revaluation_bands)
        band_counter = 0;
}

// Gives one pool for a set of flags, although the same player may stand in several pools. The
// pairs must stay in step with pool_flags, which decides who is put into each pool.
int32_t SHORTLIST_MAN::position_pool_of(uint16_t flags)
{
    // Sides before centres, and the wide midfield lines before the central ones.
    static constexpr struct { uint16_t flags; int32_t pool; } exact[] = {
        {0x84, 2},  {0x804, 3}, {0x2204, 4}, {0x88, 5},  {0x808, 7},  {0x208, 6}, {0x90, 8},
        {0x810, 10}, {0x210, 9}, {0xA0, 11},  {0x820, 13}, {0x220, 12}, {0x40, 14},
    };
    static constexpr struct { uint16_t flag; int32_t pool; } lines[] = {
        {0x20, 12}, {0x8, 6}, {0x10, 9}, {0x4, 4},
    };
    if (flags & 0x1)
        return 0;
    if (flags & 0x2)
        return 1;
    // All flags of a pair must be present and the first match wins. 0xA08 holds both 0x808 and
    // 0x208, and goes to pool 7 because 0x808 is tested first.
    for (const auto &test : exact)
        if ((flags & test.flags) == test.flags)
            return test.pool;
    // Reached when no pair is complete, again with the first match winning: 0x28 goes to pool 12
    // by its 0x20, not to pool 6.
    for (const auto &test : lines)
        if (flags & test.flag)
            return test.pool;
    // Flags that match nothing share pool 0 with flag 0x1, so the caller cannot tell the two
    // apart.
    return 0;
}

// Two passes over the person table: the first counts each pool's members so that the pools can be
// laid end to end, the second writes the records. Both must judge a person alike, or one pool
// would run into the next.
void SHORTLIST_MAN::initialise_shortlist_players()
{
    position_pools.clear();
    std::fill(std::begin(position_pool_sizes), std::end(position_pool_sizes), 0);
    const DATABASE_TABLE *persons = table_of(table_ids::persons);
    const int32_t n = persons ? persons->get_count() : 0;
    GAME *game = get_game();
    if (game)
        game->send_progress_text(progress_kinds::initialising_shortlists, RAW_STRING(), 0, n);

    // Which pools each person joins, worked out once for both passes.
    const auto pools_of = [](const PERSON *person, bool (&in)[shortlist_pools::count]) {
        std::fill(std::begin(in), std::end(in), false);
        if (!is_pooled(person))
            return;
        if (is_staff_for_pool(person))
            in[shortlist_pools::staff] = true;
        // Not an alternative to the staff test: someone who is both staff and player joins the
        // staff pool and his position pools.
        const ACTUAL_PLAYER *player = PERSON::as_actual_player(const_cast<PERSON *>(person));
        for (int32_t pool = 0; player && pool < shortlist_pools::staff; ++pool)
            in[pool] = player->can_play_positions(POSITION_MASK(pool_flags[pool]));
    };

    bool in[shortlist_pools::count];
    int32_t counted[shortlist_pools::count] = {};
    for (int32_t i = 0; i < n; ++i) {
        pools_of(dynamic_cast<const PERSON *>(persons->get_record(i)), in);
        for (int32_t pool = 0; pool < shortlist_pools::count; ++pool)
            counted[pool] += in[pool] ? 1 : 0;
    }
    int32_t total = 0;
    for (int32_t pool = 0; pool < shortlist_pools::count; ++pool) {
        pool_starts[pool] = total;
        total += counted[pool];
    }
    position_pools.assign(static_cast<size_t>(total), POSITION_POOL_RECORD());

    for (int32_t i = 0; i < n; ++i) {
        const PERSON *person = dynamic_cast<const PERSON *>(persons->get_record(i));
        pools_of(person, in);
        for (int32_t pool = 0; pool < shortlist_pools::count; ++pool) {
            if (!in[pool])
                continue;
            // The size doubles as the pool's write position, which is why it was set to 0 above.
            // If pool 1 starts at 3 and has one record, the next goes to 4 and the size becomes 2.
            POSITION_POOL_RECORD &record =
                position_pools[static_cast<size_t>(pool_starts[pool] + position_pool_sizes[pool]++)];
            record.person = i;
            const NATION *nation = person->get_nationality();
            record.nation = nation ? static_cast<const DATABASE_RECORD *>(nation)->get_index() : -1;
            const ACTUAL_PLAYER *player = PERSON::as_actual_player(const_cast<PERSON *>(person));
            // Staff and players without a club are entered with a value of 0.
            record.value = player && dynamic_cast<const CLUB *>(player->get_club()) ? player->get_value() : 0;
        }
        // The last person always reports, so the progress reaches n even when n is no multiple of
        // 50.
        if (game && ((i + 1) % progress_every == 0 || i + 1 == n))
            game->send_progress_text(progress_kinds::initialising_shortlists, RAW_STRING(), i + 1, n);
    }
}

void SHORTLIST_MAN::receive_process_event(int32_t kind, MESSAGE *message)
{
    if (kind != process_events::clock_tick || !message)
        return;
    const GAME *game = get_game();
    if (!game) {
        report_error(false, "SHORTLIST_MAN::receive_process_event() - Unable to get pointer to game process", 0);
        return;
    }
    if (!game->is_game_in_progress())
        return;
    int16_t time_code = -1;
    if (!message->read_short(time_code))
        return;
    // Made afresh from the game's seed at every tick, so that a loaded game draws what the
    // unbroken game draws from its next tick on.
    random = RANDOM();
    process_shortlist_window();
    if (time_code == 0)
        revalue_players_daily();
}

// The number of days a round of all clubs is spread over, so a lower figure means more clubs at
// each tick. It falls as a period nears its end: 10 June gives 3, 1 August 2 and 28 August 1; in
// January the 10th gives 3, the 20th 2 and the 28th 1.
int32_t SHORTLIST_MAN::get_shortlist_pace(const QV_DATE &date)
{
    const auto after = [&date](const QV_DATE &other) {
        if (date.get_year() != other.get_year())
            return date.get_year() > other.get_year();
        if (date.get_day_of_year() != other.get_day_of_year())
            return date.get_day_of_year() > other.get_day_of_year();
        return date.get_slot() > other.get_slot();
    };
    // Neither after nor equal, so a moment that falls exactly on a period's bound lies outside it.
    const auto before = [&date, &after](const QV_DATE &other) {
        return !after(other) && (date.get_year() != other.get_year() ||
                                 date.get_day_of_year() != other.get_day_of_year() ||
                                 date.get_slot() != other.get_slot());
    };
    const uint16_t year = date.get_year();
    if (after(fixed_date(6, 5, year)) && before(fixed_date(31, 7, year))) {
        if (after(fixed_date(24, 7, year)))
            return 1;
        return after(fixed_date(20, 6, year)) ? 2 : 3;
    }
    if (after(fixed_date(1, 0, year)) && before(fixed_date(31, 0, year))) {
        if (after(fixed_date(24, 0, year)))
            return 1;
        return after(fixed_date(15, 0, year)) ? 2 : 3;
    }
    return slowest_pace;
}

// The window is a half-open range of places in shadow_clubs, not of club indexes. It is handled
// first and moved afterwards, so a change of pace shows from the next tick.
void SHORTLIST_MAN::process_shortlist_window()
{
    const GAME *game = get_game();
    const DATABASE *database = get_database();
    if (!game || !game->is_game_in_progress() || !transfers_enabled || !database)
        return;
    const int32_t clubs = static_cast<int32_t>(shadow_clubs.size());
    for (int32_t p = std::max(window_start, 0); p < window_end && p < clubs; ++p)
        if (CLUB *club = shadow_clubs[static_cast<size_t>(p)])
            process_club(club);
    const int32_t pace = get_shortlist_pace(database->get_current_date());
    // A world of fewer clubs than a pace's ticks would get a step of 0 and never see a
    // club again after the first window.
    const int32_t step = std::max(1, table_size(table_ids::clubs) / (ticks_per_day * pace));
    // Each window starts where the last one ended, so a round skips and repeats no club even if
    // the step changes. With 600 clubs and a step of 50, a window ending at 580 is followed by 580
    // to 600, and then by 0 to 50.
    if (window_end >= club_count) {
        window_start = 0;
        window_end = std::min(step, club_count);
    } else {
        window_start = window_end;
        window_end = std::min(window_end + step, club_count);
    }
}

void SHORTLIST_MAN::revalue_players_daily()
{
    const DATABASE_TABLE *clubs = table_of(table_ids::clubs);
    if (!clubs)
        return;
    // The line below reads the boundary after the counter's, so the counter must be under
    // revaluation_bands.
    if (band_counter >= revaluation_bands)
        band_counter = 0;
    // The boundaries were worked out at set-up or loading; the table's present count keeps the
    // loop inside it should it have become shorter.
    const int32_t last = std::min(band_boundaries[band_counter + 1], clubs->get_count());
    for (int32_t i = band_boundaries[band_counter]; i < last; ++i)
        if (CLUB *club = dynamic_cast<CLUB *>(clubs->get_record(i)))
            revalue_club_players(club);
    band_counter = static_cast<uint8_t>((band_counter + 1) % revaluation_bands);
}

void SHORTLIST_MAN::revalue_club_players(CLUB *club)
{
    const bool human_club = club->is_human_managed(true);
    for (int32_t t = 0; t < club->get_team_count(); ++t) {
        TEAM *team = dynamic_cast<TEAM *>(club->get_team(t));
        if (!team)
            continue;
        auto &players = team->get_players();
        for (int32_t j = players.get_count() - 1; j >= 0; --j) {
            ACTUAL_PLAYER *player = PERSON::as_actual_player(players.get(static_cast<int16_t>(j)).get());
            if (!player)
                continue;
            // The contract with this very team decides: without one the player has neither value
            // nor asking price.
            CONTRACT *contract = player->get_contract_with(team);
            if (!contract) {
                player->set_asking_price(0);
                player->set_value(0);
                continue;
            }
            // A player on loan here keeps the figures he has.
            if (contract->get_kind() == contract_kinds::loan)
                continue;
            // Clubs not run by a human get the flag set on every contract, so all their players
            // are priced below. In a human's club the flag stays as it is, and a player without it
            // gets a new value but keeps his asking price.
            if (!(contract->transfer_status & transfer_status_flags::not_listed) && !human_club)
                contract->set_transfer_status(
                    static_cast<uint8_t>(contract->transfer_status | transfer_status_flags::not_listed));
            player->set_value(player->get_transfer_value(club, false, -1));
            if (contract->transfer_status & transfer_status_flags::not_listed)
                player->set_asking_price(player->get_transfer_fee_value(club, nullptr, nullptr, 1, 1));
        }
    }
}

// Null when no such process is in the table, so callers must test it.
SHORTLIST_MAN *get_shortlist_man()
{
    return dynamic_cast<SHORTLIST_MAN *>(PROCESS_TABLE::find_process(process_ids::shortlist_man));
}
