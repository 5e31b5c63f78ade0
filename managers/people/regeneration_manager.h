// Process 23, the retirements and regeneration of the world's people. It keeps the
// retirement plans of players a serious injury forces out of the game, the answers of
// retiring players asked to reconsider, a census of the persons taken when a game is
// created and the season start days of the modelled nations, all saved in the saved
// game's file "regeneration_manager". It does no daily work: the injury process, the
// person screens, the transfer code and the game kernel call it.
#pragma once

#include "foundation/del_array.h"
#include "foundation/qv_date.h"
#include "foundation/random.h"
#include "kernel/process.h"

#include <cstdint>

class ACTUAL_PLAYER;
class CLUB;
class FOLDER;
class NATION;
class PERSON;
class REGENERATION;
class RETIREMENT;
class RETIREMENT_CONSIDERATION;

// One group of persons counted by the census.
struct PERSON_CENSUS_ROW
{
    int32_t persons = 0;
    int32_t not_retired = 0;
    // Ages in whole years today.
    int32_t age_sum = 0;
    int32_t age_sum_not_retired = 0;
    // The quotients of the sums by the counts; an empty group's are not a number.
    float mean_age = 0.0f;
    float mean_age_not_retired = 0.0f;
    int32_t spare_6 = 0;
    int32_t spare_7 = 0;
};

class REGENERATION_MANAGER : public PROCESS
{
public:
    // The census groups, one row each.
    enum : int32_t
    {
        census_players = 0,
        census_non_players = 1,
        census_everyone = 2,
        census_board = 3,
        census_managers = 4,
        census_backroom = 5,
        census_rows = 6,
    };
    // Answers of ask_to_reconsider_retirement besides the two answers of a player.
    static constexpr uint8_t cannot_be_asked = 255;

    REGENERATION_MANAGER();
    ~REGENERATION_MANAGER() override;

    // Both drop every list and the census.
    void setup() override;
    void clear() override;
    int32_t tick() override { return tick_results::go_on; }

    // A new game's lists, emptied; when enabled, the census of the person table and the
    // season start day of every modelled nation.
    void setup_new_game(uint8_t enabled);
    // False, the file left incomplete, when it cannot be made or written.
    bool save(const FOLDER &folder) const;
    // The lists as saved. False when the file cannot be opened (reported) or ends early or
    // holds a negative count: what was read before stays.
    bool load(const FOLDER &folder);

    // Retirement plans and reconsideration.
    // A player out for the days of an injury retires within half of them from today.
    void plan_injury_retirement(PERSON *person, int16_t days);
    // His first plan in each plan list goes, and his retiring flag.
    void cancel_retirement_plans(PERSON *person);
    RETIREMENT *find_retirement_plan(const PERSON *person) const;
    RETIREMENT_CONSIDERATION *find_reconsideration(const PERSON *person) const;
    // 0 he retires, 1 he carries on, decided at once and given on a day kept with the
    // answer; cannot_be_asked for a person without a plan, a team or who is no player.
    uint8_t ask_to_reconsider_retirement(PERSON *person);

    // Person removal and the youth intake.
    // Takes a player out of the world: every process hears of it first (event
    // person_removed, the person still at his index), his contracts end, a retired record
    // (or, for a player on a club's staff, a staff record that carries on) takes his index
    // and every manager forgets him. False, after the broadcast, for anyone who is not a
    // real player.
    bool remove_person(PERSON *person);
    // The nation's season ends: its clubs with room in their youth teams take their
    // intakes, each new player made first from a player of the club whose career ends with
    // the season, else from the nation's next such player, one a club in turn, then from
    // the free players the club is the origin of, and for a club that found nobody from
    // the nation's oldest player his club does not count on; each leaves the world as a
    // newcomer takes his data, and those left over for want of room play on. The manager of
    // a club's last team hears of its intake.
    void perform_youth_player_regeneration(NATION *nation);
    // Whether the player's career ends with the season ending on the day: by his age then
    // and, short of the last age anyone plays to, his place at his club; never while
    // another club wants him or a move or loan holds him.
    static bool is_due_to_retire(const PERSON *person, const QV_SHORT_DATE &day);
    // Whether a player not yet due may end his career for a club's intake that finds
    // nobody else: old enough, neither a key nor a first-team player of his club, and
    // nothing holding him, as for a retirement.
    static bool may_end_career_early(const PERSON *person, const QV_SHORT_DATE &day);
    bool is_regeneration_candidate(PERSON *player, CLUB *club) const;
    // A 17-year-old made from the old player for the club's youth team, who takes the old
    // player's playing and personal data; the old player is removed. None when either is
    // none or the club has no youth team.
    PERSON *regenerate_player(PERSON *old, CLUB *club);

    uint8_t get_enabled() const { return enabled; }
    RANDOM &get_random() { return random; }
    DEL_STEP_ARRAY<RETIREMENT *, int16_t, 100> &get_retirements() { return retirements; }
    DEL_STEP_ARRAY<RETIREMENT *, int16_t, 100> &get_second_retirements() { return second_retirements; }
    DEL_STEP_ARRAY<REGENERATION *, int16_t, 100> &get_regenerations() { return regenerations; }
    DEL_STEP_ARRAY<RETIREMENT_CONSIDERATION *, int16_t, 50> &get_reconsiderations()
    {
        return reconsiderations;
    }
    DEL_STEP_ARRAY<RETIREMENT_CONSIDERATION *, int16_t, 50> &get_second_reconsiderations()
    {
        return second_reconsiderations;
    }
    STEP_ARRAY<int32_t, int16_t, 100> &get_first_values() { return first_values; }
    STEP_ARRAY<int32_t, int16_t, 100> &get_second_values() { return second_values; }
    STEP_ARRAY<int16_t, int16_t, 1> &get_season_start_days() { return season_start_days; }
    int16_t get_next_season_start() const { return next_season_start; }
    const PERSON_CENSUS_ROW &get_census_row(int32_t row) const { return census[row]; }

private:
    // Nothing holds his career: no club wants him, no move or loan, no staff post, no
    // retirement planned.
    static bool may_retire(const ACTUAL_PLAYER &player);
    // Every retirement plan and reconsideration kept under the person table's index.
    void drop_person_entries(int32_t index);
    void drop_game_data();
    void take_census();
    void list_season_start_days();
    // A fresh pair from the game's seed source, so that a reloaded game draws as the
    // saved one would have.
    void seed_random();

    uint8_t enabled = 1;
    RANDOM random;
    DEL_STEP_ARRAY<RETIREMENT *, int16_t, 100> retirements;
    DEL_STEP_ARRAY<RETIREMENT *, int16_t, 100> second_retirements;
    DEL_STEP_ARRAY<REGENERATION *, int16_t, 100> regenerations;
    DEL_STEP_ARRAY<RETIREMENT_CONSIDERATION *, int16_t, 50> reconsiderations;
    DEL_STEP_ARRAY<RETIREMENT_CONSIDERATION *, int16_t, 50> second_reconsiderations;
    STEP_ARRAY<int32_t, int16_t, 100> first_values;
    STEP_ARRAY<int32_t, int16_t, 100> second_values;
    // Days of the year, one for each modelled nation.
    STEP_ARRAY<int16_t, int16_t, 1> season_start_days;
    int16_t next_season_start = -1;
    PERSON_CENSUS_ROW census[census_rows];
};

// The process at id 23, or none.
REGENERATION_MANAGER *get_regeneration_manager();

// The unique id of the club a player came from, -1 none: the club whose youth intake he
// may be made into once he has been without a club long enough. The player's stored
// reference value holds it.
int32_t get_origin_club_id(const ACTUAL_PLAYER &player);
void set_origin_club_id(ACTUAL_PLAYER &player, int32_t club_id);
// The day he last left a club: while he has no club team the date his club-team date then
// took (leaving a club sets it to the day); the null date while he has one.
QV_SHORT_DATE get_date_left_club(const PERSON &person);
// The flag bit a youth player made by the intake carries.
constexpr uint8_t regenerated_youth_flag = 0x08;
