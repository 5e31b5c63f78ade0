// Process 29, the absence service: players absent without leave, missed trainings and
// drinking incidents. Others decide that a player goes absent or misses training; this
// process records it, costs the player, tells the humans who follow him, and each new
// game day resolves what has come due. Its lists go into the saved game's file "awol".
#pragma once

#include "foundation/del_array.h"
#include "foundation/qv_date.h"
#include "foundation/random.h"
#include "kernel/process.h"

#include <cstdint>

class ACTUAL_PLAYER;
class DATA_STREAM;
class DATABASE_TABLE;
class FOLDER;
class MESSAGE;
class PERSON;

// A player away without leave until his return date.
class AWOL_PLAYER
{
public:
    static constexpr int32_t stream_size = 4 + 4;

    int32_t person = -1;
    QV_SHORT_DATE return_date;
};

// A missed training waiting to be resolved. The flag chooses the rule that resolves it.
class SKIVE_DATA
{
public:
    static constexpr int32_t stream_size = 4 + 1 + 4;

    int32_t person = -1;
    QV_SHORT_DATE date;
    uint8_t flag = 0;
};

// A drinking incident waiting to be resolved. The value is kept as the file holds it.
class PISSED_UP_DATA
{
public:
    static constexpr int32_t stream_size = 4 + 4 + 1 + 4;

    int32_t person = -1;
    int32_t value = 0;
    QV_SHORT_DATE date;
    uint8_t flag = 0;
};

class AWOL_MANAGER : public PROCESS
{
public:
    // How much the absence news matters to the humans who follow the player.
    static constexpr uint8_t news_importance = 9;
    static constexpr int16_t file_version = 1;
    // A missed training or an incident is resolved once this many days have passed.
    static constexpr int16_t days_to_resolve = 7;

    AWOL_MANAGER();
    ~AWOL_MANAGER() override;

    // The lists go with their records.
    void clear() override;
    int32_t tick() override { return tick_results::go_on; }
    // The first clock tick of a new day of a game in progress runs the daily pass.
    void receive_process_event(int32_t kind, MESSAGE *message) override;

    // A new game: the person table and three empty lists. False without a person table.
    bool setup_new_game();

    // The player goes absent for a reason: 0 a move was blocked, 1 he wants a move, 4 he
    // did not come back from a leave of absence. Only a real player of a club, not absent
    // already.
    void player_goes_awol(PERSON *person, uint8_t reason);
    // The player missed training at his club.
    void player_missed_training(PERSON *person);
    // With query_only the absent bit as it stands; without it an absent player with no
    // club contract is first brought back.
    bool is_player_awol(PERSON *person, bool query_only);
    bool has_drinking_incident(const PERSON *person) const;
    // A player leaving the world leaves every list.
    void process_retirement(PERSON *person);

    // Returns, missed trainings and drinking incidents that have come due, at most one of
    // each a day.
    void run_daily_pass();

    bool load(const FOLDER &folder);
    bool save(const FOLDER &folder) const;

    // None before a game is set up or loaded.
    DEL_STEP_ARRAY<AWOL_PLAYER *, int16_t, 50> *get_awol_players() const { return awol_players; }
    DEL_STEP_ARRAY<SKIVE_DATA *, int16_t, 50> *get_skive_data() const { return skive_data; }
    DEL_STEP_ARRAY<PISSED_UP_DATA *, int16_t, 50> *get_pissed_up_data() const { return pissed_up_data; }
    RANDOM &get_random() { return random; }

private:
    bool take_person_table();
    void make_lists();
    // A fresh generator state from the game's seed and today.
    void seed_random();
    ACTUAL_PLAYER *player_at(int32_t index) const;
    void resolve_return();
    void resolve_missed_training();
    void resolve_drinking_incident();
    // A loaded game's players take up the absences its records hold.
    void restore_absence_status();

    DATABASE_TABLE *person_table = nullptr;
    DEL_STEP_ARRAY<AWOL_PLAYER *, int16_t, 50> *awol_players = nullptr;
    DEL_STEP_ARRAY<SKIVE_DATA *, int16_t, 50> *skive_data = nullptr;
    DEL_STEP_ARRAY<PISSED_UP_DATA *, int16_t, 50> *pissed_up_data = nullptr;
    RANDOM random;
};

// The absence service, or none while it does not exist.
AWOL_MANAGER *get_awol_manager();
