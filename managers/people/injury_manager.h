// Process 26, the injuries of the world's players. It keeps the recovery schedule of the
// injured and the days on which an illness may spread in memory and saves them in the
// saved game's file "injury_manager"; every player's healed injuries live in the history
// file pair "injury_histories" of the temporary folder, which travels with the saved game,
// each player keeping only his chain slot.
#pragma once

#include "foundation/del_array.h"
#include "foundation/random.h"
#include "kernel/process.h"
#include "managers/awards/history_file_desc.h"

#include <cstdint>

class FOLDER;
class INJURY_DANGER_DATE;
class MESSAGE;
class PERSON;
class RECOVERY;

class INJURY_MANAGER : public PROCESS
{
public:
    // The stream form of a healed injury.
    static constexpr int32_t history_record_size = 11;

    INJURY_MANAGER();
    ~INJURY_MANAGER() override;

    // Both drop the history descriptor and empty the three lists.
    void setup() override;
    void clear() override;
    int32_t tick() override { return tick_results::go_on; }
    // Each new day of a game in progress the generator takes a fresh pair from the game's
    // seed.
    void receive_process_event(int32_t kind, MESSAGE *message) override;

    // A new game's injuries, once its start date is set: the lists emptied, the history
    // descriptor made and the generator seeded from the game's seed.
    void setup_new_game();

    // The descriptor of "injury_histories" in the temporary folder, made anew.
    void make_history_desc();

    // True unless the file cannot be made or an element cannot be written; a failed open
    // is reported.
    bool save(const FOLDER &folder) const;
    // The lists as saved, in their saved order. The history descriptor is made whatever
    // the file holds, so that the histories that came with the saved game stay in reach.
    // False, with the lists empty, when the file cannot be opened or is damaged: a count
    // that is negative or more than the file can hold, a person or club beyond its table.
    // The generator is seeded from the loaded game's seed and date.
    bool load(const FOLDER &folder);

    // A new list of the player's healed injuries (INJURY_HISTORY records, oldest first),
    // the caller's to delete; none when the person is not a real player with a chain or
    // the chain holds nothing.
    HISTORY_RECORD_LIST *get_injury_history(const PERSON *person) const;

    HISTORY_FILE_DESC *get_history_desc() const { return history_desc; }
    RANDOM &get_random() { return random; }
    DEL_STEP_ARRAY<INJURY_DANGER_DATE *, int32_t, 10> &get_danger_dates() { return danger_dates; }
    DEL_STEP_ARRAY<RECOVERY *, int32_t, 10> &get_light_training() { return light_training; }
    DEL_STEP_ARRAY<RECOVERY *, int32_t, 10> &get_full_training() { return full_training; }

private:
    void drop_game_data();
    // A fresh pair from the game's seed source; while the game's draws are not yet its
    // own (during a load), a pair mixed from the game's seed and today's date.
    void seed_random();

    RANDOM random;
    // By date.
    DEL_STEP_ARRAY<INJURY_DANGER_DATE *, int32_t, 10> danger_dates;
    HISTORY_FILE_DESC *history_desc = nullptr;
    // By light-training date, and by full-training date.
    DEL_STEP_ARRAY<RECOVERY *, int32_t, 10> light_training;
    DEL_STEP_ARRAY<RECOVERY *, int32_t, 10> full_training;
};

// The process at id 26, or none.
INJURY_MANAGER *get_injury_manager();
