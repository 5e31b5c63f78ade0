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
#include <vector>

class ACTUAL_PLAYER;
class FOLDER;
class INJURY;
class INJURY_DANGER_DATE;
class INJURY_STATUS;
class MATCH;
class MESSAGE;
class PERSON;
class PLAYER_INJURY;
class QV_SHORT_DATE;
class RECOVERY;
class RESULT;
class TEAM_BASE;
class TEAM_CONTAINER;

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
    // seed, then the injured move through their recovery, illnesses spread inside their
    // clubs and a sample of the world's players may pick up an injury.
    void receive_process_event(int32_t kind, MESSAGE *message) override;

    // A new game's injuries, once its start date is set: the lists emptied, the history
    // descriptor made, the generator seeded from the game's seed, the world's starting
    // injuries given to their players and every player's condition set for the start.
    void setup_new_game();

    // The daily pass's three steps, in their order.
    void process_recoveries();
    void process_injury_danger_dates();
    void process_random_injuries();

    // The type of injury of the kind (-1 any) and severity class (0 any, 4 none) that the
    // draw favours, as a place in the injury table; a player's recurring injury of the
    // kind is all but sure to come back. -1 when no type qualifies.
    int32_t choose_injury(int32_t kind, int32_t severity_class, ACTUAL_PLAYER *player);
    // Every injury of the world goes through here: its length from the type, the club's
    // physios, the player's age and proneness, his ability worn down, the shortlists,
    // national squads, media and retirement plans told, the recovery scheduled. A match
    // of a competition is given with the player's side. Index -1 lets the draw choose.
    // None when the player or the type is missing.
    PLAYER_INJURY *injure_player(ACTUAL_PLAYER *player, int32_t index, const RESULT *result = nullptr,
                                 const TEAM_BASE *team = nullptr);
    void process_chronic_injury(INJURY_STATUS *status, const PLAYER_INJURY *injury);
    bool add_recovery(const ACTUAL_PLAYER *player, const PLAYER_INJURY *injury);
    void add_injury_danger_date(const QV_SHORT_DATE &date, const INJURY *type, const TEAM_CONTAINER *club);
    // Ends the injury into the player's history; false when there is nothing to end.
    bool recover_player(ACTUAL_PLAYER *player, PLAYER_INJURY *injury);
    // Sends an injured player for treatment: his injury (without one, his first treatable
    // one) ends and the course of treatment for it begins. None when nothing is treatable.
    PLAYER_INJURY *operate_on_player(ACTUAL_PLAYER *player, PLAYER_INJURY *injury);
    void send_injured_news(ACTUAL_PLAYER *player, const PLAYER_INJURY *injury);
    void send_full_training_news(ACTUAL_PLAYER *player, const PLAYER_INJURY *injury);
    // The course of treatment for an injury type, as a place in the injury table.
    static int32_t get_treatment_index(const INJURY *type);

    // A played match: every player who took part ends it in the condition he finished
    // with, tired and match-fit, and an injury on the pitch becomes a real one. Its draws
    // come from a generator seeded by the match, its day and its sides.
    void process_match(const MATCH *match, const RESULT *result);
    // The per-player part: condition c (hundredths of a per cent), the match's load and
    // the minutes he played.
    void apply_match_load(ACTUAL_PLAYER *player, int32_t condition, int32_t load, int32_t minutes);

    // A player leaves the world: his injuries and his history go; his recoveries are
    // dropped when they come due.
    void process_retirement(PERSON *person);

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
    // Seeds the generator for one match's draws from the match alone.
    void seed_for_match(const MATCH &match, const RESULT &result);
    // One counted turn of the random pass; false when the person drawn does not count and
    // is drawn again.
    bool try_random_injury(int32_t turn, int32_t person_count);
    void wear_attributes(ACTUAL_PLAYER *player, const INJURY *type, const INJURY *chronic);
    void start_injury(ACTUAL_PLAYER *player, PLAYER_INJURY *injury, const QV_SHORT_DATE &start);
    // Schedules the recovery in the list of its next step, each list kept by its date.
    void schedule_recovery(RECOVERY *recovery);
    void set_starting_condition(ACTUAL_PLAYER *player, const QV_SHORT_DATE &start);
    // The player, now injured, joins the injured persons once they are known.
    void note_injured(const ACTUAL_PLAYER *player);
    // The injured persons, found in the person table once a game after a load or a new
    // game's start and kept up as players are injured.
    std::vector<int32_t> &get_injured_persons();

    RANDOM random;
    // By date.
    DEL_STEP_ARRAY<INJURY_DANGER_DATE *, int32_t, 10> danger_dates;
    HISTORY_FILE_DESC *history_desc = nullptr;
    // By light-training date, and by full-training date.
    DEL_STEP_ARRAY<RECOVERY *, int32_t, 10> light_training;
    DEL_STEP_ARRAY<RECOVERY *, int32_t, 10> full_training;
    // The person-table indices of the injured players, in table order: the chronic-injury
    // scan walks these instead of the whole table. Every player who gains an injury joins
    // (injure_player and the starting injuries), one who heals stays until a scan finds
    // him fit, so no injured player is ever missing. Never saved: after a load it is
    // found afresh from the loaded persons.
    std::vector<int32_t> injured_persons;
    bool injured_persons_known = false;
};

// The process at id 26, or none.
INJURY_MANAGER *get_injury_manager();
