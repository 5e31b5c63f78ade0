// Process 24, the world upkeep's generated players: the full players it derives on demand
// for lightweight persons, from a cache of reused objects, and the top-up that fills every
// side by position with generated players before it plays.
#pragma once

#include "foundation/del_array.h"
#include "foundation/qv_date.h"
#include "kernel/process.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class ACTUAL_PLAYER;
class DATABASE_RECORD;
class FIXTURE;
class NATION;
class PERSON_NAME;
class PERSON_DATA;
class PLAYER;
class PLAYING_DATA;
class RANDOM;
class TEAM;
class TEAM_BASE;
class VIRTUAL_PLAYER;

class VIRTUAL_MANAGER : public PROCESS
{
public:
    // At most this many generated players have a full form at any moment.
    static constexpr int16_t cache_size = 200;
    // The position groups of a squad: goalkeeper, left, right and centre defender, left,
    // right and centre midfielder, attacker.
    static constexpr int32_t group_count = 8;
    // The quota rows: club sides, national sides, human-managed or detached clubs.
    static constexpr int32_t quota_rows = 3;

    VIRTUAL_MANAGER();
    ~VIRTUAL_MANAGER() override;

    // Empties the cache when a game closes: no entry answers for any person or names a
    // record of the closed world, and the slots are taken from the first again.
    void clear() override;
    int32_t tick() override { return tick_results::go_on; }

    // The full form of the person (none only when no object can be had): the entry last
    // filled for him while it still carries his unique id and its playing data still is
    // what his template holds now, as it stands; else the next slot in turn, filled
    // afresh from him. Real players' data, which the templates are, move on (their
    // development), and a loaded game, whose cache starts empty, derives from the data as
    // it is then: an entry copied from an older day's data would answer otherwise.
    ACTUAL_PLAYER *get_player(const VIRTUAL_PLAYER &person);
    // A newly built entry's own data records and neutral values.
    void prepare_cache_entry(ACTUAL_PLAYER &player);
    // Derives the full form of the person into the entry, the same way every time within
    // a three-year period.
    void fill_full_player(ACTUAL_PLAYER &player, const VIRTUAL_PLAYER &person);
    // A database player's data for the person's position to copy; none when the world
    // holds no playing data. With draws given, the table's record numbers drawn, in turn.
    PLAYING_DATA *pick_playing_data_template(const VIRTUAL_PLAYER &person, RANDOM &random,
                                             std::vector<int32_t> *draws = nullptr) const;

    // Tops the team's squad up by position with its own generated players first and new
    // ones after them, and marks those it does not need unavailable. The fixture is the
    // one about to be played, or none.
    void pick_squad(TEAM_BASE *team, const FIXTURE *fixture);
    // The team's usable real players by position group and in all, its real players in
    // all, and its generated players in squad order.
    void count_squad_by_group(TEAM &team, int32_t (&counts)[group_count], int32_t &usable, int32_t &real,
                              ARRAY<VIRTUAL_PLAYER *, int16_t> &generated, const FIXTURE *fixture) const;
    // 0 to 7: a generated player's by his position code, a real player's by his ratings.
    static int32_t get_position_group(const PLAYER &player);
    // Whether the generated players placed now stand down.
    bool are_fillers_unavailable(TEAM &team, bool plays_today) const;

    // While one of these stands, no playing data changes (a squad being picked): an entry
    // found to hold its template once in it is not checked again until it is refilled.
    // Nothing else of a request is taken on trust.
    class STEADY_DATA
    {
    public:
        STEADY_DATA();
        ~STEADY_DATA();
        STEADY_DATA(const STEADY_DATA &) = delete;
        STEADY_DATA &operator=(const STEADY_DATA &) = delete;

    private:
        VIRTUAL_MANAGER *manager;
    };

    int16_t get_cache_cursor() const { return cache_cursor; }
    // The object in a slot; none for an empty one.
    ACTUAL_PLAYER *get_cache_entry(int32_t slot) const;
    uint8_t get_squad_quota(int32_t row, int32_t group) const;

private:
    // How an entry's template was drawn: the table's size then, the records drawn and the
    // one taken (compared by address only, never read through).
    struct TEMPLATE_PICK
    {
        int32_t count = 0;
        // Shared by the person's kept draws and every entry filled from them.
        std::shared_ptr<const std::vector<int32_t>> draws;
        const DATABASE_RECORD *source = nullptr;
        // The steady period in which the entry was last found to hold it; 0 none.
        uint32_t steady_period = 0;
    };

    // What a fill of a person draws from his generator, kept by his unique id: a fill
    // seeds a generator of its own and draws his names, birth day, first attribute,
    // template and ability from it, so while the values the draws read are the same the
    // draws come out the same. The template's draws read the playing data, which moves,
    // and are checked again at every fill; the ability draws are kept whether or not the
    // fill takes them.
    struct DERIVATION_KEY
    {
        int32_t year = 0;
        int32_t index = -1;
        uint8_t position_code = 0;
        const NATION *team_nation = nullptr;
        int32_t first_names = 0;
        int32_t second_names = 0;
        int32_t nations = 0;
        bool operator==(const DERIVATION_KEY &) const = default;
    };
    struct DERIVATION
    {
        bool drawn = false;
        DERIVATION_KEY key;
        PERSON_NAME *first_name = nullptr;
        PERSON_NAME *second_name = nullptr;
        QV_SHORT_DATE date_of_birth;
        uint8_t attribute_1 = 0;
        TEMPLATE_PICK pick;
        int32_t ability_draws[2] = {};
    };

    // Whether a fresh fill of the person would draw the template the entry was filled
    // from and copy from it what the entry holds.
    bool holds_template(const ACTUAL_PLAYER &entry, const VIRTUAL_PLAYER &person) const;
    // Whether the person's template drawn afresh would take the draws of the pick: the
    // table's size is the same, the records drawn before the one taken still do not fit
    // and the one taken still does (or was the last of every draw). The record taken, or
    // none, goes into taken.
    bool pick_stands(const TEMPLATE_PICK &pick, const VIRTUAL_PLAYER &person, const PLAYING_DATA *&taken) const;

    DEL_STEP_ARRAY<ACTUAL_PLAYER *, int16_t, 100> cache;
    std::unordered_map<const ACTUAL_PLAYER *, TEMPLATE_PICK> picks;
    std::unordered_map<int32_t, DERIVATION> derivations;
    // The steady period now (0 while none stands) and how many scopes hold it.
    uint32_t steady_period = 0;
    uint32_t last_steady_period = 0;
    int32_t steady_depth = 0;
    int16_t cache_cursor = 0;
    DEL_STEP_ARRAY<PLAYING_DATA *, int16_t, 100> playing_data_store;
    DEL_STEP_ARRAY<PERSON_DATA *, int16_t, 100> person_data_store;
    uint8_t squad_quota[quota_rows][group_count] = {};
};

// The full form of a generated player from the world upkeep, for every question asked of
// him; none while there is no world upkeep. Use it at once and keep no pointer to it.
ACTUAL_PLAYER *get_full_player(const VIRTUAL_PLAYER &person);

// The process, or null while it does not exist.
VIRTUAL_MANAGER *get_virtual_manager();
