// Process 36, the match officials of the world. It turns the world's officials into
// pools: one per nation, laid out in blocks for the nation's domestic leagues, the most
// reputed league taking the best officials, and six continental pools of the 50 best of
// each continent for matches between nations or clubs of different nations. It tops up
// nations short of officials, gives every fixture of the day an official who is then
// busy until the next day, and on 2 January gives officials grown old a new identity.
// It keeps no file: the pools are rebuilt from the world at every new game and load, and
// the officials it creates are ordinary persons of the world. Only a new game's build tops
// nations up: a load finds the officials the saved game had and makes none, so a game
// loaded and saved again at once saves what it loaded.
#pragma once

#include "foundation/array.h"
#include "foundation/del_array.h"
#include "foundation/random.h"
#include "kernel/process.h"

#include <cstdint>

class ACTUAL_COMP;
class CONTINENT;
class FIXTURE;
class FOLDER;
class MESSAGE;
class NATION;
class OFFICIAL;

// One official of a nation's pool.
struct ACTIVE_OFFICIAL
{
    OFFICIAL *official = nullptr;
    // 1 while he has been given a fixture today.
    uint8_t busy = 0;
};

// A domestic league's block of its nation's pool.
struct LEAGUE_OFFICIAL_DATA
{
    // Half the league's teams plus 10.
    int16_t share = 0;
    ACTUAL_COMP *league = nullptr;
};

// A nation's pool and the blocks of its leagues.
struct NATION_OFFICIAL_DATA
{
    NATION *nation = nullptr;
    // The sum of its leagues' shares.
    int16_t required_officials = 0;
    int16_t official_count = 0;
    // Most reputed first.
    STEP_ARRAY<LEAGUE_OFFICIAL_DATA, int32_t, 1> leagues;
    // Best rated first; not owned.
    STEP_ARRAY<ACTIVE_OFFICIAL *, int32_t, 1> officials;
};

class OFFICIAL_MANAGER : public PROCESS
{
public:
    static constexpr int32_t continent_count = 6;
    static constexpr int32_t continental_pool_size = 50;
    // A nation with fewer gets this many new officials, whatever its shortfall.
    static constexpr int16_t least_officials = 3;

    OFFICIAL_MANAGER();
    ~OFFICIAL_MANAGER() override;

    void setup() override {}
    // Empties every list; the busy flag stays.
    void clear() override;
    int32_t tick() override { return tick_results::go_on; }
    // Each new day: a fresh generator, the release of the officials busy yesterday, and on
    // 2 January the renewal of the old.
    void receive_process_event(int32_t kind, MESSAGE *message) override;

    // The pools from the world as it stands, replacing whatever a previous game left, with
    // nations short of officials topped up (a new game's build).
    void setup_officials();
    // A saved game keeps no file of the officials: the pools are built again from the
    // loaded world, as the build does but making nobody. The unbroken game made its
    // officials at its new game only; a load that topped up nations whose leagues have
    // grown since would add persons the unbroken game does not have. Always true.
    bool load(const FOLDER &folder);

    // The official for the fixture, marked busy for the day; none when the fixture's kind
    // of match has no pool or the pool has nobody free.
    OFFICIAL *assign_official(FIXTURE *fixture);

    // The steps of the build, in their order.
    void setup_league_official_data();
    void update_nation_officials();
    void create_missing_officials();
    // A new official of the nation, added to the world; none without a nation or when he
    // cannot be made.
    OFFICIAL *create_official(NATION *nation);
    void setup_continental_officials();
    void renew_old_officials();

    // The choices of an official for a fixture.
    ACTIVE_OFFICIAL *choose_league_official(ACTUAL_COMP *competition);
    ACTIVE_OFFICIAL *choose_nation_official(NATION *nation);
    // Of neither nation's nationality.
    ACTIVE_OFFICIAL *choose_continental_official(CONTINENT *continent, NATION *nation_a, NATION *nation_b);

    RANDOM &get_random() { return random; }
    uint8_t get_busy_flag() const { return busy_flag; }
    const DEL_STEP_ARRAY<ACTIVE_OFFICIAL *, int32_t, 1> &get_active_officials() const { return active_officials; }
    // The nation's data by its place in the nation table; none when it has none.
    NATION_OFFICIAL_DATA *get_nation_data(const NATION *nation) const;
    // Continent unique ids 1 to 6; none for any other.
    const STEP_ARRAY<ACTIVE_OFFICIAL *, int32_t, 1> *get_continental_pool(int32_t continent_id) const;
    // The fixtures asked about in this run, those given an official, and those of a kind
    // (or missing a competition or side) that no pool serves.
    int32_t get_asked_count() const { return asked_count; }
    int32_t get_assigned_count() const { return assigned_count; }
    int32_t get_unserved_count() const { return unserved_count; }

private:
    // The build of setup_officials; top_up false leaves out the missing officials.
    void build_pools(bool top_up);
    // A fresh pair from the game's seed source; while the game's draws are not yet its own
    // (during a load), a pair mixed from the game's seed and today's date.
    void seed_random();
    void release_officials();
    // A new name of his nation and a new date of birth, as a new official gets them.
    void draw_identity(OFFICIAL &official, NATION *nation);
    ACTIVE_OFFICIAL *add_active_official(OFFICIAL *official);
    // A fixture's official is stored with its result, so a game loaded during a day must go
    // on choosing as the unbroken game did: each kick-off moment draws from a pair of the
    // game's seed and that moment, whatever was drawn before it that day ...
    void seed_for_moment();
    // ... and the officials of today's stored results are busy again once a load has
    // rebuilt the pools.
    void mark_busy_from_results();
    // The first continent of the world's table that is neither side's, both sides having a
    // nation on a continent; else none.
    static CONTINENT *find_third_continent(NATION *home, NATION *away);
    ACTIVE_OFFICIAL *choose_for_continents(ACTUAL_COMP &competition, NATION *home, NATION *away,
                                           bool fall_back_to_third);

    DEL_STEP_ARRAY<ACTIVE_OFFICIAL *, int32_t, 1> active_officials;
    DEL_STEP_ARRAY<NATION_OFFICIAL_DATA *, int32_t, 1> nation_data;
    RANDOM random;
    uint8_t busy_flag = 0;
    // The moment (date and slot) the generator was last seeded for choosing officials.
    uint32_t seeded_moment = 0;
    bool moment_seeded = false;
    STEP_ARRAY<ACTIVE_OFFICIAL *, int32_t, 1> continental_pools[continent_count];
    int32_t asked_count = 0;
    int32_t assigned_count = 0;
    int32_t unserved_count = 0;
};

// The process at id 36, or none.
OFFICIAL_MANAGER *get_official_manager();
