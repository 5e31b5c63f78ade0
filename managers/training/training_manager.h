// Process 28: the world's training schedules and activities, the week counter schedule
// training measures missed weeks by, the daily development of players, and the two ways
// training turns into player data: the category points a day's training builds up, and a
// finished course for a new position. Its part of the saved game is "training_man".
#pragma once

#include "foundation/folder.h"
#include "kernel/process.h"
#include "managers/training/training_schedule.h"

#include <cstdint>

class PERSON;
class PLAYER;
class CLUB;
class TEAM_BASE;
class TRAINING_CATEGORIES;

class TRAINING_MANAGER : public PROCESS
{
public:
    TRAINING_MANAGER();
    ~TRAINING_MANAGER() override;

    // Start-up: makes the "training" folder beside the program when it is missing.
    void setup() override;
    // The closed game's reset: the counter, both lists and the human training list are
    // emptied, so a second game in one run starts clean.
    void clear() override;
    int32_t tick() override { return tick_results::go_on; }
    // On the clock's new day, the daily run.
    void receive_process_event(int32_t kind, MESSAGE *message) override;

    // A new game: every player with a team is given his group, every club its default
    // schedules, and the defaults and the training folder's files are loaded.
    bool setup_new_game();
    void update_training_manager(int32_t day);
    // False, with the warning, when the file cannot be written; the folder is the saved
    // game's scratch folder.
    bool save(const FOLDER &folder) const;
    bool load(const FOLDER &folder);

    // A goalkeeper (rating above 14) trains with the goalkeepers; a player whose squad
    // status with the team is 1-4 with the first team; everyone else with the reserves.
    void assign_player_training_schedule(PLAYER *player, TEAM_BASE *team);
    void proces_player_retirement(PERSON *person);
    // Five days a year, 70 apart, spread over the person table by the player's index so
    // that each day takes its share of the world.
    bool is_development_day(int32_t day, const PERSON *player) const;

    // The accessors the training screens read and write.
    int32_t get_player_schedule(const PERSON *person) const;
    bool set_player_schedule(PERSON *person, int32_t reference);
    int32_t get_club_schedule(const CLUB *club, int32_t group) const;
    bool set_club_schedule(CLUB *club, int32_t group, int32_t id);
    TRAINING_ACTIVITY_LIST &get_activities() { return activities; }
    const TRAINING_SCHEDULE_LIST &get_schedules() const { return schedules; }
    uint32_t get_week_counter() const { return week_counter; }
    // The first schedule of the id; none when there is none.
    TRAINING_SCHEDULE *find_schedule(int32_t id) const;

    // The defaults and every file of the training folder, as a new game reads them.
    void load_training_files(const FOLDER &training);
    // The folder the files come from; tests point it elsewhere.
    const FOLDER &get_training_folder() const { return training_folder; }
    void set_training_folder(const FOLDER &folder) { training_folder = folder; }

    // Adds the day's change to the player's built-up points; every second point in a
    // category moves its attributes a step (relative ones six), team work never. The
    // change is kept as his last.
    void get_modified_player_data(PERSON *person, const TRAINING_CATEGORIES &change);
    // A finished course makes the one position, or the one side, it trained natural.
    void apply_position_training(PERSON *person);

private:
    void empty_lists();
    // Adds the schedule; one of the old form takes its index as its id.
    void add_schedule(TRAINING_SCHEDULE *schedule);
    void load_default_activity(const FOLDER &training);
    void load_default_schedule(const FOLDER &training, const char *name, int32_t kind);
    // Files whose display name is already known are dropped; the activities are sorted.
    void merge_training_folder(const FOLDER &training);
    bool take_tables() const;

    uint32_t week_counter = 0;
    TRAINING_SCHEDULE_LIST schedules;
    TRAINING_ACTIVITY_LIST activities;
    FOLDER training_folder;
};
