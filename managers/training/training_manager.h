// Process 28: the world's training schedules and activities, the week counter schedule
// training measures missed weeks by, the daily development of players, and the two ways
// training turns into player data: the category points a day's training builds up, and a
// finished course for a new position. Its part of the saved game is "training_man".
#pragma once

#include "foundation/folder.h"
#include "kernel/process.h"
#include "managers/training/training_human_info.h"
#include "managers/training/training_schedule.h"

#include <cstdint>
#include <memory>

class ACTUAL_PLAYER;
class PERSON;
class PLAYER;
class CLUB;
class WORK_METER;
class FIXTURE;
class HUMAN_NON_PLAYER;
class NON_PLAYER;
class POSITION_MASK;
class TEAM_BASE;
class TEAM_CONTAINER;
class TRAINING_CATEGORIES;

class RAW_STRING;

// The training screens' areas, four-character codes: physical, mental, goalkeeping,
// defending, attacking; any other code (the screens use "ovrl") stands for all five.
namespace training_areas {
constexpr uint32_t code(const char (&text)[5])
{
    return uint32_t(uint8_t(text[0])) << 24 | uint32_t(uint8_t(text[1])) << 16 | uint32_t(uint8_t(text[2])) << 8 |
           uint32_t(uint8_t(text[3]));
}
constexpr uint32_t codes[5] = {code("phys"), code("ment"), code("goal"), code("defn"), code("attk")};
constexpr uint32_t overall = code("ovrl");
} // namespace training_areas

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
    // Measures the daily run; none by default.
    void set_work_meter(WORK_METER *value) { meter = value; }

    // A new game: every player with a team is given his group, every club its default
    // schedules, and the defaults and files of the world's "training" folder are loaded,
    // with the training folder's own files whose names the world lacks (the training
    // folder alone for a world without one).
    bool setup_new_game();
    void update_training_manager(int32_t day);
    // False, with the warning, when the file cannot be written; the folder is the saved
    // game's scratch folder.
    bool save(const FOLDER &folder) const;
    // The saved schedules, activities and human entries alone: no training folder's files
    // join a loaded game.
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
    TRAINING_SCHEDULE_LIST &get_schedules() { return schedules; }
    uint32_t get_week_counter() const { return week_counter; }
    // Takes the schedule; one of the old form takes its index as its id.
    void add_schedule(TRAINING_SCHEDULE *schedule);
    // The first schedule of the id; none when there is none.
    TRAINING_SCHEDULE *find_schedule(int32_t id) const;

    // The schedule as a ".tsc" file of the training folder, named after the schedule by
    // schedule_file_name. False, with the warning, for a name that leaves no file name and
    // for a file that cannot be written.
    bool export_schedule(const TRAINING_SCHEDULE &schedule) const;

    // The defaults and every file of the training folder, as a new game reads them.
    void load_training_files(const FOLDER &training);
    // The same from the authored folder, then the files of the own folder whose display
    // names are not yet known; a default neither holds is made and written to the own.
    void load_training_files(const FOLDER &authored, const FOLDER &own);
    // The folder the files come from; tests point it elsewhere.
    const FOLDER &get_training_folder() const { return training_folder; }
    void set_training_folder(const FOLDER &folder) { training_folder = folder; }

    // Adds the day's change to the player's built-up points; every second point in a
    // category moves its attributes a step (relative ones six), team work never. The
    // change is kept as his last.
    void get_modified_player_data(PERSON *person, const TRAINING_CATEGORIES &change);
    // A finished course makes the one position, or the one side, it trained natural.
    void apply_position_training(PERSON *person);

    // A manager takes (joining) or leaves the team's club. A human's training entry is
    // dropped, and made afresh when he joins; a computer manager's club goes back to its
    // default schedules, chosen from his own attributes when he joins.
    void manager_changed(PERSON *person, TEAM_BASE *team, bool joining);
    // The human's entry for the club he runs: its general schedules, its coach list from
    // the staff with the default coach schedules, and every player's group. None without
    // a human or a club.
    TRAINING_HUMAN_INFO *create_human_training_info(HUMAN_NON_PLAYER *human);
    // Drops the coaches who left the club's staff and adds its new staff: the first
    // assistant manager at the head of the list, the rest at its end.
    void sync_coach_list(TRAINING_COACH_LIST &list, const TEAM_CONTAINER *club);
    // The first team goes to the candidate (else the best outfield coach), then the
    // goalkeepers and the reserves to the best free coaches for them; the remaining coaches
    // share the groups out.
    void assign_default_coach_schedules(TRAINING_COACH_LIST &list, PERSON *candidate);
    // A staff member joins or leaves a human's club.
    void add_coach(HUMAN_NON_PLAYER *human, PERSON *staff);
    void remove_coach(HUMAN_NON_PLAYER *human, PERSON *staff);
    TRAINING_COACH_LIST *get_human_coach_list(const HUMAN_NON_PLAYER *human) const;
    TRAINING_OPTIONS *get_human_training_options(const HUMAN_NON_PLAYER *human) const;
    // The entry of the human, or (without one) of the club; none when there is none.
    TRAINING_HUMAN_INFO *find_human_training_info(const HUMAN_NON_PLAYER *human) const;
    TRAINING_HUMAN_INFO *find_club_training_info(const TEAM_CONTAINER *club) const;
    const HUMAN_TRAINING_LIST &get_human_training_list() const { return human_training; }

    // Both sides of a played fixture train the weeks since their last update.
    void update_fixture(const FIXTURE &fixture);
    // Every real player of the side; a league body's sides do not train.
    void update_team(TEAM_BASE *team);
    // The weeks missed since the player's last update (at most 30) move his category
    // levels, and his position course, by his schedule and its coaches. Position flags
    // that share one with his course's target push the course on.
    void update_player(PERSON *person, uint16_t position_flags);
    // False on a human's break, on his rest days around matches, and on a day whose first
    // session of the player's schedule is "None".
    bool is_training_day(PERSON *person) const;
    bool start_position_training(PERSON *person, const POSITION_MASK &target);
    // The course's target; empty without one.
    POSITION_MASK get_position_training(PERSON *person) const;
    // How quickly the player would learn the target: as the weeks form (5-80, the chance
    // 5 in n of progress each week), else as the negative figure of unlearning.
    int32_t get_position_learning_rate(PERSON *person, uint16_t target, bool as_weeks) const;
    // The player's level 0-5 in the area, from his built-up category points; 3 for a
    // generated player and (with a warning) for one without training values.
    int32_t get_general_training_level(PERSON *person, uint32_t area) const;
    // The area's share of his last change.
    int32_t get_general_training_improvement(PERSON *person, uint32_t area) const;
    // How much of the playing-data item he owes to training. Leaves his last change equal
    // to his built-up points.
    int32_t get_staff_improvement(PERSON *person, int32_t item);
    // His coach's (else the staff's) word on his attitude and schedule; empty without a
    // player or without anyone on the human's coach list.
    void get_general_training_comment(RAW_STRING &out, HUMAN_NON_PLAYER *human, PERSON *person, TEAM_BASE *team);
    // A group reference through the club's defaults; any other reference as it is.
    int32_t resolve_schedule_reference(int32_t reference, const CLUB *club) const;
    // The coaching of the schedule at the club for the category: -10 when nobody coaches
    // it, 0 at a club without a human's entry.
    int32_t get_coach_term(int32_t category, int32_t schedule_id, const CLUB *club) const;

private:
    void empty_lists();
    void load_default_activity(const FOLDER &authored, const FOLDER &own);
    void load_default_schedule(const FOLDER &authored, const FOLDER &own, const char *name, int32_t kind);
    // Files whose display name is already known are dropped; the activities are sorted.
    void merge_training_folder(const FOLDER &training);
    bool take_tables() const;
    void free_ranking();

    uint32_t week_counter = 0;
    TRAINING_SCHEDULE_LIST schedules;
    TRAINING_ACTIVITY_LIST activities;
    HUMAN_TRAINING_LIST human_training;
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
    WORK_METER *meter = nullptr;
};

// The training manager of the process table, or none.
TRAINING_MANAGER *get_training_manager();
