// Process 28: the world's training schedules and activities, the week counter schedule
// training measures missed weeks by, the daily development of players, and the two ways
// training turns into player data: the category points a day's training builds up, and a
// finished course for a new position. Its part of the saved game is "training_man".
#pragma once

#include "foundation/folder.h"
#include "kernel/process.h"
#include "managers/training/training_schedule.h"

#include <cstdint>
#include <memory>

class ACTUAL_PLAYER;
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
    // emptied and the ability ranking freed, so a second game in one run starts clean.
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

    // One development pass: the player grows, peaks or declines by his age, his ratings
    // against the league's, his coaching and his club; his reputations fade with age and
    // his attributes drift. first makes the day's ability ranking. True when his ability
    // was to change; false, doing nothing, without the statistics the pass reads.
    bool develop_player(ACTUAL_PLAYER *player, bool first);
    // The ability of every player with a nation, best first within each nation group
    // (nations whose figure is below 50 share one group); false when memory runs out.
    bool build_ability_ranking();
    // Closes a day's run: each player who developed takes back the ability his rank had
    // before the day, unless he moved by more than 10, never above his potential; so
    // training reorders the world's players instead of inflating them. Always true.
    bool redistribute_abilities(int32_t day, int32_t passes);
    // His ties to persons fade: the ones he favours by chance of his loyalty, the ones he
    // dislikes every time; a tie that fades to nothing goes.
    void decay_relationships(ACTUAL_PLAYER *player);
    int32_t get_ranking_count() const { return ranking_count; }
    int16_t get_ranked_ability(int32_t i) const;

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
    void free_ranking();

    uint32_t week_counter = 0;
    TRAINING_SCHEDULE_LIST schedules;
    TRAINING_ACTIVITY_LIST activities;
    FOLDER training_folder;

public:
    // A rank of the ability table: the ability held there, and the nation's index.
    struct RANKING_ENTRY
    {
        int16_t ability;
        int32_t nation;
    };

private:
    // Rebuilt by a day's first pass, used by the redistribution that closes it; never
    // saved.
    std::unique_ptr<RANKING_ENTRY[]> ranking_entries;
    std::unique_ptr<ACTUAL_PLAYER *[]> ranking_players;
    int32_t ranking_count = 0;
};
