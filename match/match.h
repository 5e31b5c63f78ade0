// One match as the match engine plays it, and everything it owns while it is played:
// the two balls, the stadium, the referee and two linesmen, two stretcher bearers, both
// sides, the statistics record handed on at the end, the event handler, the queue of
// tactic changes and the match's own random generator with its seed pair.
//
// A match is constructed, set up from a fixture (or read), prepared for kick-off once,
// then run until it is over. Time is counted in ticks, 320 to a match minute; positions
// are tenths of a yard on a pitch 750 across by 1,100 along, centre spot (375, 550);
// directions are whole degrees, 0 towards growing y and 90 towards growing x. Side 0 is
// the home side, 1 the away side.
#pragma once

#include "foundation/data_stream.h"
#include "foundation/del_array.h"
#include "foundation/folder.h"
#include "foundation/qv_date.h"
#include "foundation/random.h"
#include "match/match_injury.h"
#include "match/match_person.h"
#include "match/tactic_change.h"
#include "platform/colour.h"

#include <cstdint>
#include <memory>

class ACTUAL_COMP;
class FILE_NAME;
class FIXTURE;
class MATCH_BALL;
class MATCH_EVENT_HANDLER;
class MATCH_LINESMAN;
class MATCH_PERSON;
class MATCH_PLAYER;
class MATCH_REFEREE;
class MATCH_STADIUM;
class MATCH_STATS;
class MATCH_STRETCHER_BEARER;
class MATCH_TEAM;
class RAW_STRING;
class STAGE_NAME;
class TEAM_BASE;

// One zone of the pitch's grid of 12 bands across by 18 along.
struct MATCH_ZONE
{
    static constexpr int32_t counter_count = 24;

    static constexpr int32_t occupant_limit = 11;

    int32_t counters[counter_count] = {};
    int32_t centre_x = 0;
    int32_t centre_y = 0;
    // The players of each side standing in the zone.
    MATCH_PLAYER *occupants[2][occupant_limit] = {};
    int32_t occupant_counts[2] = {};
    // The tick a kick last aimed into the zone.
    int32_t last_used_tick = -1000;
};

// What a match played from a fixture is: kinds 1 to 3 are particular competitions, 4 the
// home team's league, 5 another competition of its nation.
namespace competition_categories {
constexpr int32_t none = 0;
constexpr int32_t major_tournament = 1;
constexpr int32_t champions_league = 2;
constexpr int32_t friendly = 3;
constexpr int32_t home_league = 4;
constexpr int32_t home_nation = 5;
} // namespace competition_categories

namespace tie_kinds {
constexpr uint8_t single = 0;
// A further match between the two teams in the competition follows within 61 days.
constexpr uint8_t first_leg = 1;
constexpr uint8_t second_leg = 2;
} // namespace tie_kinds

// What a quick minute's card draws give.
namespace quick_cards {
constexpr int32_t none = 0;
constexpr int32_t booked = 1;
constexpr int32_t sent_off = 2;
} // namespace quick_cards

// Bits of the state word. The transitions write whole values made of them.
namespace match_states {
constexpr uint32_t break_time = 0x1;
constexpr uint32_t abandoned = 0x4;
constexpr uint32_t finished = 0x8;
constexpr uint32_t normal_time = 0x10;
constexpr uint32_t extra_time = 0x20;
constexpr uint32_t first_half = 0x40;
constexpr uint32_t second_half = 0x80;
constexpr uint32_t ball_in_play = 0x200;
constexpr uint32_t set_piece_hold_off = 0x2000;
constexpr uint32_t period_held_open = 0x10000;
constexpr uint32_t timed_play = 0x20000;
constexpr uint32_t shoot_out = 0x40000;
constexpr uint32_t shoot_out_running = 0x80000;
constexpr uint32_t shoot_out_over = 0x100000;
constexpr uint32_t golden_goal = 0x1000000;
constexpr uint32_t timed_play_too = 0x2000000;
constexpr uint32_t over = 0x4000000;
} // namespace match_states

// The phase bits a new phase of play begins with.
namespace match_phases {
constexpr uint32_t kick_off = 0x400;
// After a handball, a foul of code 502 or an offside.
constexpr uint32_t free_kick = 0x800;
constexpr uint32_t foul_free_kick = 0x1000;
constexpr uint32_t corner = 0x2000;
constexpr uint32_t throw_in = 0x4000;
constexpr uint32_t goal_kick = 0x8000;
constexpr uint32_t penalty = 0x10000;
} // namespace match_phases

// How much of the match one call of run plays.
namespace run_modes {
constexpr int32_t one_tick = 0;
constexpr int32_t forty_ticks = 1;
constexpr int32_t step_ticks = 2;
constexpr int32_t skip_ticks = 3;
constexpr int32_t run_on = 4;
constexpr int32_t run_through = 5;
constexpr int32_t for_a_time = 6;
constexpr int32_t to_kick_off = 7;
constexpr int32_t while_timed = 8;
} // namespace run_modes

// The kinds of restart: 7 to 15 are free kicks by where the foul was.
namespace restart_kinds {
constexpr int32_t open_play = 0;
constexpr int32_t corner = 1;
constexpr int32_t quick_throw_in = 2;
constexpr int32_t throw_in = 3;
constexpr int32_t throw_in_into_area = 4;
constexpr int32_t penalty = 5;
constexpr int32_t goal_kick = 6;
constexpr int32_t kick_off = 1024;
} // namespace match_states

// The fixture's rule flags.
namespace match_rules {
constexpr int32_t extra_time_when_level = 0x1;
constexpr int32_t shoot_out_when_level = 0x2;
constexpr int32_t away_goals_after_normal_time = 0x4;
constexpr int32_t away_goals_after_extra_time = 0x8;
constexpr int32_t shoot_out_when_level_too = 0x10;
constexpr int32_t golden_goal = 0x20;
constexpr int32_t smaller_side_value_when_level = 0x40;
constexpr int32_t short_extra_time = 0x80;
constexpr int32_t side_value_decides = 0x100;
} // namespace match_rules

// Why abandon_match ended a match.
namespace abandon_reasons {
constexpr uint8_t none = 0;
constexpr uint8_t awarded_to_away = 1;
constexpr uint8_t awarded_to_home = 2;
constexpr uint8_t weather = 3;
constexpr uint8_t other = 4;
} // namespace abandon_reasons

// The last shot a player recorded: its kind (300 to 316, 312 to 315 penalties), its
// distance from the middle of the goal line attacked, the point aimed at and the
// direction to it, its quality, and whether it was a header.
struct SHOT_RECORD
{
    MATCH_PLAYER *player = nullptr;
    int32_t kind = 0;
    int32_t distance = 0;
    int32_t aim_x = 0;
    int32_t aim_y = 0;
    int16_t direction = 0;
    int32_t quality = 0;
    // How hard the shot is for a goalkeeper to read.
    int32_t value = 0;
    uint8_t header = 0;
    // How it is struck: the height at the target, the lift, speed and curl, the
    // pressure on the shooter when it was chosen and the foot it is struck with (1 the
    // left); a shot on impulse.
    int32_t height = 0;
    int32_t lift = 0;
    int32_t speed = 0;
    int32_t curl = 0;
    int32_t pressure = 0;
    uint8_t weak_side = 0;
    uint8_t on_impulse = 0;
    // That a loose ball has already taken it back from the shot counts (it is taken back
    // once at most).
    uint8_t taken_back = 0;
};

// What measures a goal (the goal handling's I1, I2 and the maker's value), whether it is
// decisive, and whether the scorers, level on aggregate, trail on away goals.
// The referee's lists the match applies: a misconduct he took up (outcome 1 a word, 2 a
// booking, 3 a sending-off), a piece of violent conduct with its card, and a card owed
// by one of the two queues.
struct MISCONDUCT_ENTRY
{
    MATCH_PLAYER *player = nullptr;
    int32_t code = 0;
    uint8_t outcome = 0;
    uint8_t reason = 0;
};

struct VIOLENT_CONDUCT_ENTRY
{
    MATCH_PLAYER *player = nullptr;
    int32_t code = 0;
    int32_t card = 0;
    int32_t kind = 0;
};

struct CARD_QUEUE_ENTRY
{
    MATCH_PLAYER *player = nullptr;
    int32_t level = 0;
    uint8_t reason = 0;
};

// The ranking of offences the referee uses when a player commits two: the higher rank,
// the second on a tie.
bool is_violent_conduct(int32_t code);
int32_t get_more_serious_offence(int32_t first, int32_t second);
// The plays whose code is 102-104, 106-110, 112-114, 116, 118, 119, 122 or 124.
bool is_play_code_in_main_class(int32_t code);

// One kick as the players' kick choice builds it, and as the match keeps the kick chosen:
// its action code (0 none), target and the height the ball arrives at, the distance from
// the ball at the kicker's feet, where it was struck from, how it is struck, whether it is
// played into space, the byte the danger rating writes (its test flight scores for the
// kicker's side), its score and the team-mate it is for; whether the kick counts as a
// pass and who made it belong to the record of the last kick.
struct KICK_DECISION
{
    int32_t action = 0;
    int32_t target_x = 0;
    int32_t target_y = 0;
    int32_t arrival_height = 0;
    int32_t distance = 0;
    int32_t origin_x = 0;
    int32_t origin_y = 0;
    int32_t lift = 0;
    int32_t speed = 0;
    int32_t curl = 0;
    uint8_t into_space = 0;
    uint8_t plot_flag = 0;
    int32_t score = 0;
    MATCH_PLAYER *receiver = nullptr;
    uint8_t counts_as_pass = 0;
    MATCH_PLAYER *kicker = nullptr;
};

// What the danger rating of a kick option is asked to do.
namespace kick_danger_flags {
constexpr int32_t whole_flight = 0x1;
constexpr int32_t first_segment = 0x2;
constexpr int32_t near_own_goal = 0x4;
constexpr int32_t short_of_attacked_goal = 0x8;
constexpr int32_t no_early_plot = 0x10;
} // namespace kick_danger_flags

struct GOAL_VALUES
{
    int32_t side = 0;
    int32_t scorer = 0;
    int32_t maker = 0;
    bool decisive = false;
    bool behind_on_away_goals = false;
};

class MATCH : public DATA_STREAM_CLIENT
{
public:
    // The match file's version as written; older files than the lowest read are refused.
    // From 106 the stream keeps the rating norm and each player's caps, so that a replay
    // reads nothing of the game it is replayed in that the play depends on.
    static constexpr int16_t file_version = 106;
    static constexpr int16_t lowest_read_version = 100;
    static constexpr int16_t first_version_with_norm = 106;
    // The data version of a match made by this program.
    static constexpr uint16_t data_version_now = 105;
    static constexpr int32_t injury_slots = 100;
    static constexpr int32_t imposed_limit = 50;
    static constexpr int32_t zone_columns = 12;
    static constexpr int32_t zone_rows = 18;
    static constexpr int32_t tick_mark_count = 64000;
    // A first-leg score beyond this is no score.
    static constexpr uint8_t highest_first_leg_score = 127;
    // A further fixture within this many days of today makes this match a first leg.
    static constexpr int16_t return_fixture_days = 61;
    // The figure every competition gives while too few matches are rated.
    static constexpr int32_t unrated_average = 680;

    // An empty match: no competition, no members, weather 0, 0, 3, 0; with the snapshot
    // flag set-up writes the pre-match snapshot of a match played in full.
    explicit MATCH(bool snapshot = false);
    // Frees the members, the statistics, the queued changes and the event handler.
    ~MATCH() override;
    MATCH(const MATCH &) = delete;
    MATCH &operator=(const MATCH &) = delete;

    // The match as set-up leaves it: its references, configuration, officials, stadium,
    // seed pair, result, both sides and then the queued tactic changes up to the end of
    // the stream, so a match is the last thing written to its stream. A file's header
    // version decides how it is read (from 100; below 101 no version word). A read that
    // fails leaves a match that cannot be prepared.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    // The version a match is written to or read from the stream in: a file's header
    // version; a message always carries the newest.
    static int32_t get_stream_version(const DATA_STREAM &stream);
    // The queued changes to the end of the stream: a stream ending inside a header ends
    // the list, one ending inside a record or naming no kind of record is damaged.
    bool unpack_tactic_changes(DATA_STREAM &stream);

    // Fills the match from the fixture and the seed pair; set-up draws nothing the play
    // depends on. A match set up again first frees what it had. When memory runs out the
    // set-up stops where it is and the match is not usable.
    void setup_from_fixture(const FIXTURE &fixture, const RANDOM_SEED &seed_pair, bool quick, bool full_engine);
    // The database folder the sides' formation files are read from, found at the first
    // ask and kept for the match: each side loads a formation at its set-up and again at
    // every change of shape, and the search looks at the file system each time. A search
    // that finds nothing is not kept.
    const FOLDER &get_database_folder();
    // Takes the folder another match found (the one this was unpacked from): a copy
    // reads the formation files its original read, wherever the program's folder points
    // when it plays.
    void use_database_folder(const FOLDER &folder)
    {
        database_folder = folder;
        database_folder_found = true;
    }
    bool has_database_folder() const { return database_folder_found; }
    // Deletes the stadium, the balls, the sides, the stretcher bearers, the linesmen and
    // the referee, each only when present.
    void release_members();
    // Set up whole: every member exists, and a match played in full has its tick marks
    // and zone grid.
    bool is_usable() const { return usable != 0; }

    // Makes the match ready for the loop; a match that is not usable is left alone with a
    // warning.
    void prepare_kick_off(int32_t argument, bool events_wanted);
    // The officials' places at kick-off: the referee short of the centre spot, each
    // linesman on his touchline level with the rearmost player of the side defending his
    // half (at the halfway line while that side has none).
    void place_officials();
    // Plays ticks of a prepared match and answers how many absolute ticks it played; a
    // match that is not usable plays none, with a warning.
    int32_t run(int32_t mode, int8_t period, int8_t first, int8_t second, int32_t stop_tick);

    // Once per absolute tick: both sides bring their players on the pitch up to date.
    void refresh_players_once_per_tick();
    // The smaller bound plus a draw of the difference: never the larger bound.
    int32_t random_between(int32_t a, int32_t b);
    // A draw of 100 n, in hundredths; and one between 100 a and 100 b, in hundredths.
    int32_t random_hundredths(int32_t n);
    int32_t random_between_in_hundredths(int32_t a, int32_t b);
    // Moves (x, y), where the player in possession stands, to where the ball lies at his
    // feet along the facing: exactly 15 ahead with the exact flag, else nearer with more
    // control and with the ball higher; a ball over a line is pulled back towards it.
    // Nothing without a player in possession.
    void get_ball_at_feet_position(int32_t &at_x, int32_t &at_y, int16_t facing, bool exact);

    // The program-wide geometry tables, built once in a run by the first kick-off
    // preparation, in this order.
    static void build_tables();
    static bool are_tables_built();
    static void build_direction_table();
    static void build_distance_table();
    static void build_short_step_table();
    static void build_step_tables();
    static void build_long_step_table();
    static void build_square_root_table();

    // The per-tick marks: a figure that plans something for a tick raises its mark. A
    // tick outside the 64,000 the marks hold (or a match without them) is unmarked and is
    // never written.
    void raise_tick_mark(int32_t tick);
    // Takes one off the tick's mark; a mark already at 0 stays so and the mismatch is
    // counted.
    void lower_tick_mark(int32_t tick);
    int32_t tick_mark_mismatches = 0;
    int32_t get_tick_mark(int32_t tick) const;
    bool has_tick_marks() const { return tick_marks != nullptr; }
    // The side defending the goal line y = 0 in the current period, and the other.
    MATCH_TEAM *get_side_defending_low_end() const { return attacking_high_team; }
    MATCH_TEAM *get_side_defending_high_end() const;
    bool is_flag_0x400_set() const { return (state_flags & 0x400) != 0; }
    bool is_quick_simulation() const { return quick_simulation != 0; }

    // What set-up asks of the match day's bookkeeping.
    int32_t get_competition_category() const;
    bool has_return_fixture() const;
    // The team's predicted place in the competition, counted from 1; -1 without the
    // competition, its statistics, the team's entry or a prediction.
    int32_t get_predicted_position(const TEAM_BASE *team_record, const ACTUAL_COMP *comp) const;
    // The weather of the fixture's ground; left as it was without the weather process.
    void set_up_weather();
    // The store's average match rating for this match's pool, times 100 rounded toward
    // zero; 680 while too few games are rated or without the store.
    int32_t get_average_rating() const;
    // One step of telling the kits apart, written into the colours passed: mode 1 dresses
    // the away side against the home side (second, main and trim are the away side's
    // foreground, background and trim), mode 0 the home side against the away side, modes
    // 2 and 3 choose the home and the away side's second pair (second and main; the trim
    // is not used), mode 4 the officials' colours. 0 when modes 0 and 1 find no kit, else
    // 1; any other mode changes nothing.
    uint8_t resolve_kit_clash(int32_t mode, COLOUR &second, COLOUR &main, COLOUR &trim,
                              const TEAM_BASE *home_record, const TEAM_BASE *away_record);
    // The five steps in their order, once both sides are set up.
    void resolve_kits();
    // The pre-match snapshot of a match played in full: "<home> v <away> <seed>, <seed>"
    // (the short names with their path separators, control characters and ".." made
    // "_"; where the name would pass a file name's 26 characters the side names are
    // shortened so that both seeds stay whole) of the type ".pkm" in "matches" of the
    // program's folder, replacing a file of that name. Nothing is reported when it
    // cannot be written.
    void write_snapshot();
    bool get_snapshot_name(FILE_NAME &name) const;
    // A snapshot of that name read back, ready for kick-off preparation; false for a
    // name that is not a plain one, a missing or older file, or a damaged one.
    bool read_snapshot(const FILE_NAME &name);

    // Numbers the club's squad for this match's squad size when the team still needs its
    // numbers; false, nothing done, when it does not (or nothing can number it).
    bool assign_squad_numbers(TEAM_BASE *team_record);

    // The list of players whose action was set from outside; false (the list unchanged)
    // when it holds fifty already.
    bool add_imposed_player(MATCH_PLAYER *player);
    void remove_imposed_player(const MATCH_PLAYER *player);

    uint8_t started = 0;
    uint16_t data_version = data_version_now;
    uint8_t quick_simulation = 0;
    uint8_t full_engine = 0;
    uint8_t snapshot_wanted = 0;
    // Players in each side's list: 11 and the substitutes the rule allows.
    uint8_t list_size = 11;
    QV_DATE date;
    ACTUAL_COMP *competition = nullptr;
    int32_t competition_code = -1;
    int32_t parent_competition_code = -1;
    STAGE_NAME *stage_names[3] = {};
    uint8_t substitution_rule = 0;
    int32_t fixture_value = 0;
    int32_t rule_flags = 0;
    uint8_t tie_kind = tie_kinds::single;
    uint8_t no_rivalry_fixture = 0;
    int16_t competition_value = 0;
    int32_t competition_figure = 0;
    int32_t competition_kind = competition_categories::none;
    // The store's average match rating at set-up, times 100 (get_average_rating): the
    // norm each player's form is measured by in his motivation. Kept with the match, so
    // that the ratings of the games played since do not move a replay.
    int32_t rating_norm = unrated_average;
    // Wind strength, weather kind, temperature (signed) and a fourth byte.
    uint8_t weather[4] = {0, 0, 3, 0};
    int16_t wind_direction = 0;
    int16_t second_direction = 0;
    int32_t exertion_modifier = 0;
    int32_t conditions_modifier = 0;
    // The ball in play and the spare one kicks are tried on.
    MATCH_BALL *balls[2] = {};
    MATCH_LINESMAN *linesmen[2] = {};
    MATCH_REFEREE *referee = nullptr;
    MATCH_STADIUM *stadium = nullptr;
    MATCH_STRETCHER_BEARER *stretcher_bearers[2] = {};
    MATCH_TEAM *teams[2] = {};
    MATCH_STATS *stats = nullptr;
    uint8_t derby = 0;

    // The absolute tick counter, and the tick players were last brought up to date at.
    int32_t now = 0;
    // The tick the match processed before the one being played; -1 before the first.
    int32_t previous_tick = -1;
    int32_t refreshed_tick = -1;
    MATCH_TEAM *attacking_high_team = nullptr;
    MATCH_PLAYER *ball_player = nullptr;
    MATCH_PLAYER *set_piece_taker = nullptr;
    // The defender who has taken the job of closing the taker down at a corner, or of
    // standing alone in front of the ball at a free kick; none again at every new phase.
    MATCH_PLAYER *corner_closer = nullptr;
    MATCH_PLAYER *goalkeepers[2] = {};
    int32_t ball_x = 375;
    int32_t ball_y = 550;
    int32_t ball_z = 0;
    MATCH_PLAYER *imposed_players[imposed_limit] = {};
    int32_t imposed_count = 0;
    // The player nearest the ball this tick and his distance to it.
    int32_t nearest_ball_distance = 1000;
    MATCH_PLAYER *nearest_to_ball = nullptr;
    // Each side's man nearest where the ball next comes down, once asked this tick.
    MATCH_PLAYER *landing_first[2] = {};
    // How often players get hurt: 0 as usual, more for more injuries.
    int32_t injury_setting = 0;
    // Who hurt the player lying down for a while.
    MATCH_PLAYER *injurer = nullptr;
    // The players' reputations after the match have been worked out.
    uint8_t players_rated = 0;
    MATCH_INJURY injuries[injury_slots];
    // The officials' second and main colour.
    COLOUR official_colours[2] = {COLOUR(0), COLOUR(0)};
    uint8_t events_on = 0;
    DEL_STEP_ARRAY<TACTIC_CHANGE *, int16_t, 10> tactic_changes;
    RANDOM_SEED seed;
    // Seeded from the match's own pair at set-up or unpacking, never from the game's run
    // of fresh pairs: a match is built whenever a viewer or a session needs a copy, at
    // times the window's pace sets, and each fresh pair taken would move every later draw
    // of the day.
    RANDOM random{RANDOM_SEED()};
    FOLDER database_folder;
    bool database_folder_found = false;
    int32_t kick_off_argument = -1;


    // Zone (column across, row along) of the grid; none outside it or without the grid.
    const MATCH_ZONE *get_zone(int32_t column, int32_t row) const;
    MATCH_ZONE *get_zone_cell(int32_t column, int32_t row)
    {
        return const_cast<MATCH_ZONE *>(static_cast<const MATCH *>(this)->get_zone(column, row));
    }
    MATCH_EVENT_HANDLER *get_event_handler() const { return event_handler.get(); }
    // The pair the match replays from.
    const RANDOM_SEED &get_random_seed() const { return seed; }
    // Hands the match another handler for its events (a watcher that keeps them).
    void replace_event_handler(std::unique_ptr<MATCH_EVENT_HANDLER> handler);

    // ---- The periods of the match, its end, abandonment and the ratings ----

    // The period transitions the loop and the quick simulation call when a period ends:
    // each decides what comes next from the scores, the rule flags and the tie kind,
    // writes the next state word, arms the clock and at the end writes both result codes.
    void end_first_half();
    void end_normal_time();
    void end_extra_time_first_half();
    void end_extra_time();
    void end_shoot_out();
    // Once per tick of timed play while no side holds a pending goal and the final whistle
    // has not gone: 0 while the match goes on, else why it ended (abandon_reasons).
    uint8_t abandon_match();
    // The draw of each tick's abandonment check: only its 0 lets a waterlogged pitch or
    // heavy snow end the match, or a further 1 in 1,000 end it for another reason. A
    // match has some 35,000 such ticks, the half-time break's among them, so that one in
    // 10,000 ended nearly every match on a waterlogged pitch. One in 500,000 ended one in
    // sixteen of them, and with a city's rain the same at every home match of a season
    // that came to 0.12 to 0.28 % of a season's matches by the game; one in 1,000,000
    // ends one in thirty of them, about one match in a thousand, as the leagues see it.
    static constexpr int32_t abandonment_draw = 1000000;
    // The match minute shown for a clock value, clamped to the period being played.
    int32_t get_minute(int32_t clock_value) const;
    int32_t get_minutes_remaining() const;
    // 1 and 2 the halves, 3 and 4 the halves of extra time, 5 otherwise.
    int32_t get_period_number() const;
    // At the end of a match, in this order: each player's mark and the man of the match,
    // then one rating per side for its manager and the side.
    void rate_players();
    void rate_teams();
    // A side's rating from its players' marks weighted by their minutes, the players'
    // statistics settled first: less at the side's own ground, more away from it.
    int32_t compute_side_rating(int32_t side);
    // Deals at once with every player lying injured on the pitch whose exit is not done:
    // carried or helped off (he stays down until his manager takes him off), treated
    // beside the pitch or where he lies, or up at once.
    void complete_treatment_exits();

    // A side's total and the away goals of the away-goals rule: in a second leg the home
    // side's away goals are its first-leg goals, the away side's its goals in this match.
    int32_t get_total(int32_t side) const;
    int32_t get_away_goals(int32_t side) const;

    // ---- Goals, injuries and the quick simulation ----

    // Books a goal for the scoring side (0 home, 1 away): the score, the conceding
    // goalkeeper and the players' ratings, and in the quick simulation the scorer (the
    // shooter), a penalty one time in thirty, the goal log, the incident and the assist.
    // Answers whether the scoring side leads on aggregate.
    bool book_goal(int32_t scoring_side, bool disallowed);
    // The goal incident's descriptive bits: the shot's kind, quality and range, a
    // defender's last touch, a post, and a scorer's value below his side's.
    uint32_t get_goal_description_bits(int32_t side_value, int32_t scorer_value, const MATCH_TEAM *conceders) const;
    // A ball last touched by the conceding side's player is his own goal: without a shot,
    // after a rebound, or turned away from the shot's line and aim.
    bool is_own_goal_by(const MATCH_PLAYER &toucher) const;
    // Logs an injury in the next of the hundred slots; later ones are not kept.
    void record_injury(int32_t person_index, uint8_t injury_code, uint8_t severity);
    uint8_t injury_log_full_reported = 0;
    // Decides the match minute by minute from the quick-simulation minute to its end, then
    // rates it; a finished match only runs the end steps.
    void quick_simulate();
    // One chunk of up to nine minutes, the period end it reaches and the managers' review;
    // false once the match is decided.
    bool play_quick_chunk();
    // An attack of the side (0 home, 1 away): its count, and the momentum, which grows by 5
    // with each home attack in a row, falls by 5 with each away one, and turns back to 0
    // when the other side attacks.
    void record_quick_attack(int32_t side);
    // A minute's card: a player drawn from the list (up to list entries a side); on the
    // pitch he is sent off when f > r, else booked when g > r / 30, r drawn below 1,000
    // and f, g below his discipline risk. True when he was sent off (the chunk ends).
    bool play_quick_card(int32_t list, uint8_t minute);
    // The card the draws give (quick_cards).
    static int32_t get_quick_card(int32_t r, int32_t f, int32_t g);

    // The state word (match_states bits).
    uint32_t state_flags = 0;
    // The match time in ticks: it stands still in breaks while the absolute tick runs on.
    int32_t clock = 0;
    // Absolute ticks: the end of the period being played and the kick-off after a break.
    int32_t period_end_tick = 14400;
    int32_t break_end_tick = 0;
    int32_t stoppage_ticks = 0;
    int32_t injury_minutes_shown = -1;
    uint8_t stoppage_announced = 0;
    int32_t quick_minute = 0;
    int32_t quick_period_end_minute = 45;
    uint8_t period_end_minute = 0;
    // A goal fell in the period being played under the golden-goal rule.
    uint8_t golden_goal_scored = 0;
    int32_t treatment_hold_tick = 0;
    int32_t possession_share = 5000;
    // The ball went out off a kick put out for an injured player: the side that gets the
    // throw takes it quickly from wherever its nearest man meets the ball.
    uint8_t ball_put_out_for_injury = 0;
    int32_t kick_off_number = 1;
    MATCH_TEAM *kick_off_side = nullptr;
    // The side that kicked off the first half: the second half is the other side's.
    MATCH_TEAM *first_kick_off_side = nullptr;
    // A player waiting to leave the pitch after treatment.
    MATCH_PLAYER *waiting_player = nullptr;
    MATCH_TEAM *pending_goal_side = nullptr;
    uint8_t goal_flag = 0;
    uint8_t goal_scored_flag = 0;
    MATCH_PLAYER *last_toucher = nullptr;
    MATCH_PLAYER *last_passer = nullptr;
    // Shared by both sides: a momentum comment comes at most once in 960 ticks.
    int32_t last_momentum_comment_tick = -1;
    MATCH_PLAYER *man_of_the_match = nullptr;
    int32_t injury_count = 0;
    // The quick simulation's swing between the sides: positive while the home side has had
    // the last attacks, negative for the away side.
    int16_t quick_momentum = 0;
    uint8_t sent_off_flags[2] = {};
    // The shooter of the last shot and the maker of the goal's pass.
    MATCH_PLAYER *shooter = nullptr;
    MATCH_PLAYER *assist_maker = nullptr;
    SHOT_RECORD shot;
    // The outfield players' mean position, the winner of the last contest for the ball,
    // the player fetching the ball for a restart and the offender about to be carded.
    int32_t mean_x = 375;
    int32_t mean_y = 550;
    MATCH_PLAYER *contest_winner = nullptr;
    // The tick a dribbler last went past the goalkeeper; what a sprint's strain risk gains
    // from the weather.
    int32_t keeper_beaten_tick = -1;
    int32_t weather_strain_risk = 0;
    MATCH_PLAYER *ball_fetcher = nullptr;
    // A side that needed goals took the ball back to the centre at once after scoring.
    uint8_t quick_restart = 0;
    MATCH_PLAYER *card_offender = nullptr;
    // The restart: every player in place, the taker at the ball, the ticks before which
    // nobody may leave or come on, the cards waiting in each queue and the last tick the
    // restart was worked on.
    uint8_t in_place = 0;
    uint8_t taker_at_ball = 0;
    int32_t leaving_hold_tick = 0;
    int32_t substitution_hold_tick = 0;
    int32_t card_queue_counts[2] = {};
    static constexpr int32_t card_queue_size = 22;
    CARD_QUEUE_ENTRY card_queues[2][card_queue_size];
    // The free kick's spot was moved for a card.
    uint8_t free_kick_moved = 0;
    // What the referee queued for the match to apply, and the tick until which play is
    // held for his incident; while the pause byte is set he stays where he is.
    static constexpr int32_t misconduct_queue_size = 22;
    MISCONDUCT_ENTRY misconduct_queue[misconduct_queue_size];
    int32_t misconduct_count = 0;
    static constexpr int32_t violent_conduct_size = 22;
    VIOLENT_CONDUCT_ENTRY violent_conduct[violent_conduct_size];
    int32_t violent_conduct_count = 0;
    // The card of a further act by a player already listed.
    int32_t violent_conduct_spare_card = 0;
    int32_t hold_play_tick = 0;
    uint8_t referee_paused = 0;
    // The last tick of restart work, and of open play since: each side's time on the ball
    // counts from it, in all and by period (index 0 the whole match, 1-4 the periods).
    int32_t last_restart_work_tick = 0;
    static constexpr int32_t time_rows = 5;
    int32_t time_on_ball[2][time_rows] = {};
    // A manager's review of his side at a restart.
    static constexpr int32_t change_reason_restart = 4;
    // The player the last goal was credited to.
    MATCH_PLAYER *credited_scorer = nullptr;
    // The rebound record: the tick of the kick the last rebound came from (-1 none) and
    // the frame hit planned before it.
    int32_t rebound_kick_tick = -1;
    int32_t rebound_frame_tick = -1;
    // The kind (-1 none) and tick of the set piece the last pass came from.
    int32_t last_set_piece_kind = -1;
    int32_t last_set_piece_tick = -1000;
    // The side that takes the first kick of a shoot-out: 0 home, 1 away.
    int32_t first_kicker_side = 0;
    int32_t first_half_stoppage = 0;

    // ---- The clock, the period texts and the event short-cuts ----

    // The running clock "mm:ss" and a letter: blank in normal time and at the full-time
    // whistle, "e" in extra time, "a" once abandoned, "p" in the shoot-out.
    void get_clock_text(RAW_STRING &text) const;
    // 0-3 normal time and 4-7 extra time (before the first half, half time, first and
    // second half), 8 the shoot-out, 9 abandoned, 10 full time.
    uint8_t get_period_code() const;
    // The period code's name in the current language; a code above 10 leaves the text.
    static bool get_period_name(uint8_t code, RAW_STRING &text);
    // The period with its minutes (and seconds) and the announced injury time.
    bool get_period_text(RAW_STRING &text, bool with_seconds) const;
    // An event about one player (with his opponents as the other side), or two; 0 while
    // the match raises no events or the handler dropped it.
    uint8_t raise_player_event(int32_t event_id, const MATCH_PLAYER *player, int32_t first, int32_t second);
    uint8_t raise_players_event(int32_t event_id, const MATCH_PLAYER *player, const MATCH_PLAYER *other,
                                int32_t first, int32_t second);
    // The newest of the handler's latest events with the old id takes the new one.
    void replace_recent_event(int32_t old_id, int32_t new_id);
    // The event (by its number, id - 8000) was raised fewer than the ticks ago.
    bool event_raised_recently(int32_t event_index, int32_t ticks) const;

    // ---- What a recorder of key incidents reads of the play ----

    // The stoppage the last call of run ended on (stop_kinds): a break or the end, the
    // ball gone dead (a side may make changes), or the kick-off that ends a break, which
    // a watcher jumps to. 0 while play runs on.
    uint8_t stoppage_kind = 0;
    void note_stoppage(uint32_t state_before);
    // The offside line the side's attackers are judged against: the ball, the opponents'
    // rearmost outfield player and halfway, whichever lies furthest towards the goal
    // attacked.
    int32_t get_offside_line(const MATCH_TEAM &side) const;
    // The tick of the incident the referee last carded a player for; -1 none.
    int32_t referee_noted_tick = -1;
    // The minute the clock shows for a clock value.
    int32_t get_displayed_minute(int32_t clock_value) const { return get_minute(clock_value); }
    // Play stands: a break, the end, or the referee holding it for an incident.
    bool is_play_held() const;
    // A corner or an attacking free kick is being set up: the attack is not over.
    bool is_phase_7_to_9_restart() const;
    // A goal kick, and a throw-in, being taken.
    bool is_phase_6_restart() const;
    bool is_phase_2_to_4_restart() const;
    // Nobody is about to play the ball anew: a goalkeeper holds it (unless the match is in
    // its last quarter of an hour with a change waiting), or the man on it has had it a
    // while with no pass or stoppage coming.
    bool is_possession_settled() const;
    // The phase has come to rest in a goalkeeper's hands.
    bool is_phase_player_marked() const;
    // The tick the ball's flight began (a player's kick carried out) and the tick a
    // player last gained the ball (and made his decision on it); -1 none.
    int32_t get_last_action_mark() const;
    int32_t get_last_decision_mark() const;
    // The tick from which the restart in progress may be taken; now when none is set.
    int32_t get_timed_phase_end_tick() const;
    // The lines of the match report that the play adds as it happens: the man's side and
    // team list index, the kind (4 a penalty missed, 5 a sending-off), the minute and the
    // tick. A line beyond the limit is dropped.
    struct KEY_INCIDENT_LINE
    {
        uint8_t side = 0;
        uint8_t player = 0;
        uint8_t kind = 0;
        uint8_t minute = 0;
        int32_t tick = 0;
    };
    static constexpr int32_t key_incident_line_limit = 50;
    void add_key_incident(const MATCH_PLAYER &player, uint8_t kind);
    KEY_INCIDENT_LINE key_incident_lines[key_incident_line_limit];
    int32_t key_incident_line_count = 0;

    // ---- The play state the loop and the players' decisions share ----

    static constexpr int32_t phase_list_size = 50;
    static constexpr int32_t side_list_count = 3;
    static constexpr int32_t side_list_size = 22;
    static constexpr int32_t event_type_count = 715;
    // The opening kick-off's restart kind.
    static constexpr int32_t kick_off_restart = 1024;

    // Both sides' position checksums folded in at every tick: a replay gives the same.
    int32_t state_checksum = 0;
    // The tick up to which the figures' exertion rings are brought up to date; the loop
    // moves it on, and -1 until it does.
    int32_t accounted_tick = -1;
    // The kind of restart being taken (1,024 the opening kick-off) and its spot.
    int32_t restart_kind = kick_off_restart;
    int32_t restart_x = 375;
    int32_t restart_y = 550;
    // The event ids each side has had in this match, by event number.
    uint8_t raised_events[2][event_type_count] = {};
    // The players taking part in the current phase of play.
    MATCH_PLAYER *phase_players[phase_list_size] = {};
    int32_t phase_player_count = 0;
    // Three lists of player slots for each side, with their heads.
    MATCH_PLAYER *side_lists[2][side_list_count][side_list_size] = {};
    int32_t side_list_heads[2][side_list_count] = {};
    // The sizes of a zone of the grid, across and along.
    int32_t zone_size_x = 0;
    int32_t zone_size_y = 0;

    // ---- The loop ----

    // The loop stops a match whose absolute tick reaches this: the tick marks end there.
    static constexpr int32_t tick_limit = tick_mark_count;

    // A new phase of play (match_phases): the state word keeps every bit but the break,
    // the ball in play and the other phases; the phase's links and marks start again.
    void begin_phase(uint32_t phase_bit);
    // The free-kick kind (restart_kinds 7 to 15) of a foul at the spot by the offender's
    // side: by the distances to the goal line the victims defend and to the offender's own.
    // A free kick the card queue moved forward is a kind 9 within 250 of a corner, however
    // far from the goal.
    int32_t get_free_kick_kind(const MATCH_TEAM &offender_side, int32_t at_x, int32_t at_y, bool moved = false) const;
    // The players who must decide now fill the phase list, the others are marked for the
    // tick they decide at, and the outfield players' mean position is taken; whether
    // anyone must decide now.
    bool select_deciding_players(bool something_happened);
    // The tick the player decides at (now, a tick soon, or -1 not yet); a goalkeeper
    // facing a ball from his opponents reacts after a delay drawn from his reactions.
    int32_t schedule_player_decision(MATCH_PLAYER &player);
    // The ball is in play, nobody holds it, and the player is within reach of it or of
    // where its flight comes down: he decides at every tick the match works on.
    bool is_near_loose_ball(const MATCH_PLAYER &player) const;
    // Settles the phase players' decisions that go for the same ball: the smaller
    // decision value loses, the contester on a tie.
    void resolve_contests();
    // The player sent for a ball that left play (lowest score, the first on a tie), or
    // none; asked to intercept, none unless he can meet the ball.
    MATCH_PLAYER *choose_ball_fetcher(bool to_intercept);
    // The ball played back towards the restart spot: by the fetcher (held until he gets
    // there), or without one from beside the pitch; straight when short, with a spread
    // from 200 on.
    void return_ball_to_spot(const MATCH_PLAYER *fetcher);
    // The taker fetches it himself: the ball rolls to the spot as he runs there.
    void play_ball_to_taker(MATCH_PLAYER &taker);
    // A free kick the card queue moved forward: announced, its kind worked out again for
    // the new spot, the taker sent there and every phase player deciding again.
    void restart_moved_free_kick();
    // The restart's work while the ball is out of play, from the whistle until it is taken:
    // the players put in place, the ball brought back to the spot, the cards, and the kick
    // once everybody is ready.
    void drive_restart();
    // The ball fetched back while the taker is not at it; false while the restart waits.
    bool bring_ball_back();
    bool is_kick_off_phase() const;
    // The side that does not kick off goes to its places; the kick-off tick is used up.
    void send_to_kick_off_places();
    // A player still on the move who holds the restart up clears the in-place flag.
    void apply_in_place_rule(MATCH_PLAYER &player, bool left_in_list);
    // The pending card, the card queues, then the restart itself; true once it is taken.
    bool work_cards_and_take_restart();
    int32_t count_manager_changes() const;
    // The referee's card for the pending incident: the offender sent off, booked or
    // warned, the managers' reactions, then everybody forgets the incident.
    void show_card();
    // The queued cards in order; true when a card was worked on a free kick, whose spot
    // then moves towards the carded side's goal. Entries queued while it works are kept
    // for the next call.
    bool work_card_queue();
    void work_second_card_queue();
    // Appends a card to queue 0 or 1; false, with a warning, once the queue is full.
    bool queue_card(int32_t queue, MATCH_PLAYER *player, int32_t level, uint8_t reason);
    // The referee's misconduct queue and violent-conduct list; false, with a warning,
    // once full.
    bool queue_misconduct(MATCH_PLAYER *player, int32_t code, uint8_t outcome, uint8_t reason);
    bool list_violent_conduct(MATCH_PLAYER *player, int32_t code, int32_t card, int32_t kind);
    // Once play has stopped: the referee's misconduct decisions go to the first card queue
    // and the violent conduct he listed to the second, each held a while when it was
    // empty; both lists are emptied. A player already sent off gets nothing more.
    void take_referee_lists();
    // What kind of dead ball is being played, by the phase bits, the restart kind with a
    // taker named and the set-piece flags of the player in possession.
    bool is_goal_kick_or_own_area_free_kick() const;
    bool is_free_kick_after_foul() const;
    bool is_corner() const;
    bool is_throw_in() const;
    bool is_penalty() const;
    // The direct free-kick phase, or the man on the ball takes a free kick.
    bool is_free_kick_being_taken() const;
    // The ball is out of play; counting set pieces, also while one is being taken.
    bool is_ball_dead(bool count_set_pieces) const;
    // A corner of any kind (1, 9, 10) or a free kick of kinds 7-9 being taken.
    bool is_corner_or_wide_free_kick() const;
    bool is_attacking_free_kick() const;
    bool is_goal_kick() const;
    bool is_free_kick_after_infringement() const;
    // The last kick was a clearance (107, 110, 116, 124), or one upfield (also 109).
    bool is_clearance_kick() const;
    bool is_upfield_clearance() const;
    // A kick aimed at a place rather than at a player.
    static bool is_kick_into_space_code(int32_t code);
    // The set piece is over: the phase bits go and the ball is in play.
    void resume_play();
    // How likely the opponents are to get to the option's ball first (0 none of them, 20
    // one with room to spare, 40 a curled kick leaving the pitch before it lands, 5 one
    // that may end near the kicker's goal); it plots the flight on the second ball.
    int32_t rate_kick_danger(KICK_DECISION &option, MATCH_PLAYER &kicker, int32_t flags);
    // Brings the zone grid's lists up to date with where the players on the pitch stand.
    void refresh_zone_grid();
    // The loose-ball kicks: the ball comes off a figure (or off nowhere) on a new flight of
    // the first ball and nobody has it after. With the receiver test a figure near the
    // target becomes the expected receiver. The two that answer give 1 when the ball lay
    // in a penalty area as it came loose.
    uint8_t deflect_ball(MATCH_PLAYER *player, bool receiver_test, bool low_lift);
    uint8_t spill_ball(MATCH_PLAYER *player, bool receiver_test);
    void punch_ball_clear(MATCH_PLAYER &keeper, bool receiver_test);
    void scatter_ball_wide(MATCH_PLAYER &keeper, int32_t power, bool receiver_test);
    static constexpr int32_t loose_ball_tag = 150;
    // A loose ball came off a figure in a penalty area, or was punched into one, in this
    // phase; the last change of possession.
    uint8_t penalty_area_mark = 0;
    int32_t possession_change_tick = -1;
    // The next tick at which the ball needs the players' attention: the next tick while
    // somebody has it, meets it or shoots, or its flight is about to end; else two or
    // three ticks on.
    int32_t get_ball_attention_tick() const;
    // Every phase player keeps his decision, or decides again at this tick.
    void flag_phase_players(bool keep);
    // The shoot-out: the next kick is set up, the kicker and the goalkeeper run to their
    // places.
    void set_up_next_kick();
    // The possession share and the possessing side's counters since the last update.
    void update_possession();
    // ---- The queue of tactic changes ----

    // Every queued change of side 0 or 1 whose tick is now, in queue order; the records
    // stay queued. Once one is applied both managers' tactics and markers are brought up
    // to date, then each side's substitutions of the pass are announced and linked.
    void apply_tactic_changes();
    // One record on its side. A substitution writes the list entries of the incoming and
    // the outgoing player into the slots given and counts itself; without slots it is not
    // made. False when nothing was applied: a kind without a record (with a warning), an
    // entry or slot outside the side's list, or a player who cannot make the change.
    bool process_tactical_change(const TACTIC_CHANGE &record, uint8_t *incoming, uint8_t *outgoing, int32_t &count);
    // Removes the side's records from the last back to the first that is older than now.
    void cancel_tactic_changes(int32_t side);
    // Takes the record into the queue after every record not later than it.
    void queue_tactic_change(TACTIC_CHANGE *record);
    // The commentary event of where the shot that missed went, from where the ball met
    // the goal line; a kick of the shoot-out has its own.
    int16_t get_miss_event(bool shoot_out_kick) const;
    // The goal's values: the scoring side's momentum and pressure, the scorer's build-up,
    // chances and shot (kind 0 halves the shot's part, 1 fifths it, any other keeps it
    // whole), the maker's build-up since the last set piece, and whether the scorer's
    // build-up alone makes the goal decisive.
    void get_goal_values(int32_t scoring_side, int32_t &side_value, int32_t &scorer_value, int32_t &maker_value,
                         bool &decisive, int32_t kind) const;
    // The same values for the side whose shot has just missed or been saved, its shot
    // counted at half after it hit the frame and at a fifth otherwise: the side's, the
    // shooter's and the maker's, and whether the shooter's build-up alone made it a
    // chance not to miss.
    void appraise_shot(int32_t side, bool frame_hit, int32_t &side_value, int32_t &shooter_value,
                       int32_t &maker_value, bool &sure_chance) const;
    // A touchline event for each side whose computer manager changed his attacking bias
    // sharply, or made a change not yet commented; none in the first five minutes.
    void raise_manager_bias_events();
    // At the whistle: the offender's side takes the incident to heart, then with a card
    // the referee and the offender meet halfway to the restart spot and the card tick is
    // set; without one the card step follows at once.
    void call_player_over(MATCH_PLAYER *offender, int32_t card_level);

    // The tick at which the next full tick of work is due; after a break the kick-off's.
    int32_t next_decision_tick = 0;
    // The event handler's mark of the phase: 2 a set piece, 3 the kick-off after a break.
    uint8_t phase_mark = 0;
    // Nothing needs deciding before the next decision tick: unmarked ticks may be skipped.
    uint8_t skip_flag = 0;
    uint8_t after_period_flag = 0;
    int32_t break_count = 0;
    // Ticks before which the period may not end: the card tick and the two card queues'.
    int32_t card_tick = 0;
    int32_t card_queue_hold_ticks[2] = {};
    // 40 when a restart is awarded, 1 while it is prepared, 0 once it is taken.
    int32_t restart_counter = 0;
    MATCH_TEAM *restart_side = nullptr;
    MATCH_TEAM *possession_side = nullptr;
    // The players were told the kick-off is prepared.
    uint8_t kick_off_ready = 0;
    // The ball position read at the tick, with its pace, and the line it crossed.
    int32_t ball_pace = 0;
    int32_t line_crossed = 0;
    // The player expected to receive the ball and the pending attempt on it, with their
    // ticks; none and -1 while nobody waits for it.
    MATCH_PLAYER *expected_receiver = nullptr;
    int32_t expected_reception_tick = -1;
    // Names the receiver (or none) and his reception tick, moving the receiver's mark.
    void set_intended_receiver(MATCH_PLAYER *receiver, int32_t tick);
    // The man who has claimed the ball in flight and the tick he meets it (-1 none); the
    // last player to gain possession, and the code of the last kick.
    MATCH_PLAYER *interceptor = nullptr;
    int32_t interceptor_tick = -1;
    void clear_interceptor()
    {
        interceptor = nullptr;
        interceptor_tick = -1;
    }
    // The last tick a man moved to receive or block a throw; a ball left to run out of
    // play; the ticks between the decisions of the men placed for a restart.
    int32_t throw_receive_tick = -1;
    uint8_t ball_left_to_run_out = 0;
    int32_t set_piece_interval = 0;
    // The ball came off a keeper's parry.
    uint8_t ball_parried = 0;
    // The goalkeeper coming to claim the ball in flight, the tick he meets it and the
    // tick he set off (-1 none).
    MATCH_PLAYER *claiming_keeper = nullptr;
    int32_t claim_tick = -1;
    int32_t claim_start_tick = -1;
    void set_claim(int32_t tick, MATCH_PLAYER *keeper)
    {
        claim_tick = tick;
        claiming_keeper = keeper;
    }
    void set_claiming_keeper(MATCH_PLAYER *keeper)
    {
        claiming_keeper = keeper;
        claim_start_tick = now;
    }
    void clear_claim()
    {
        claim_tick = -1;
        claiming_keeper = nullptr;
    }
    // A defender has turned the shot in flight aside (a ball played back across the
    // kicker's own area to nobody counts as one).
    uint8_t shot_deflected = 0;
    // The tick a man last took the ball, and the man: the others' contacts decided that
    // tick, while the ball was still loose, find it gone when they act.
    int32_t ball_taken_tick = -1;
    MATCH_PLAYER *ball_taken_by = nullptr;
    // One more contact announced for every tick from a to b, either way round.
    void add_ball_event_range(int32_t a, int32_t b);
    // The last tick a man through on goal was commented on.
    int32_t through_comment_tick = -1000;
    // A receiver looking for the ball raises the next tick's mark for his side; the match
    // keeps the side that did so last and the tick at which that passed to the other side.
    void raise_receiver_tick_mark(const MATCH_TEAM *side);
    // The tick's mark, with the side that last raised a receiver's mark and the tick of
    // the last change of side (-1 none).
    int32_t get_tick_counter(int32_t tick, const MATCH_TEAM *&side, int32_t &change_tick) const;
    const MATCH_TEAM *receiver_mark_side = nullptr;
    int32_t receiver_mark_change_tick = -1;
    MATCH_PLAYER *last_ball_player = nullptr;
    int32_t last_kick_code = 0;
    // Each side's chosen receiver of the ball's flight: the side's man whose planned place
    // at the ball's next landing lies nearest where it lands, found when first asked for;
    // a new flight of the ball or a new phase of play empties both slots.
    MATCH_PLAYER *get_chosen_receiver(const MATCH_TEAM &side);
    void clear_chosen_receivers();
    MATCH_PLAYER *chosen_receivers[2] = {};
    int32_t chosen_receiver_flights[2] = {-1, -1};
    // The kick the player on the ball has chosen, its best candidate so far while he
    // chooses.
    KICK_DECISION kick;
    // ---- What a kick's release and the shots leave behind ----

    // The whole kick as it was released (its code is last_kick_code too), and whether
    // the kick just made counts as a pass or cross tried.
    KICK_DECISION last_kick;
    uint8_t pass_counts = 0;
    // The ticks of the last free-kick shot or penalty, of the last shot, of the last
    // shot's meeting with the goal line, and of the ball's next landing.
    int32_t set_piece_shot_tick = -1;
    int32_t last_shot_tick = -1;
    int32_t shot_meet_tick = -1;
    int32_t next_bounce_tick = -1;
    // The shot in flight has been dealt with (saved, punched, blocked or deflected), or is
    // over because a man has the ball again: only while it is 0 may a block take the shot
    // off the counts or a save credit it.
    uint8_t shot_resolved = 1;
    // A shot struck: its record stays open until the shot is dealt with.
    void open_shot_record()
    {
        shot_resolved = 0;
        shot.taken_back = 0;
    }
    // The shot is over, or has been taken off the counts: nothing that happens to the
    // ball from now on takes it off again or credits it.
    void close_shot_record()
    {
        shot_resolved = 1;
        shot.taken_back = 1;
    }
    // The tick from which the restart in progress may be taken (-1 none), and the distances
    // the players keep from it: 1 ten yards, 2 out of the penalty areas, 4 five yards (3 from
    // the start of a kick-off), 0 in open play.
    int32_t restart_ready_tick = -1;
    int32_t restart_distance_flags = 0;
    int32_t get_restart_ready_tick() const { return restart_ready_tick; }
    int32_t get_restart_flags() const { return restart_distance_flags; }
    // The match has a player on the ball who holds it in his hands.
    bool keeper_has_ball() const;
    // The minute of play, from 1; the quick simulation's own minute while it plays. The
    // side asking makes no difference.
    int32_t get_match_minute(int32_t asking_side) const;
    MATCH_PLAYER *attempt_player = nullptr;
    int32_t attempt_tick = -1;
    int32_t last_possession_tick = 0;
    // What the last refresh saw: the ball, the nearest distance, the player in possession
    // and the tick's parity. Before the first refresh nothing is remembered: a nearest
    // distance of 0 makes the first look at the play a full one.
    int32_t refresh_ball_x = 375;
    int32_t refresh_ball_y = 550;
    int32_t refresh_nearest = 0;
    MATCH_PLAYER *refresh_ball_player = nullptr;
    int32_t refresh_parity = 0;
    // The smallest distance to the ball of any player brought up to date this tick.
    int32_t nearest_distance = 1000;
    // The earliest decision tick the phase players need.
    int32_t earliest_player_tick = 1000000;
    // The tick the referee ordered the restart at.
    int32_t restart_ordered_tick = 0;
    // The side and kind of the last restart taken, and the tick before which it may keep
    // the period open.
    MATCH_TEAM *last_restart_side = nullptr;
    int32_t last_restart_kind = 0;
    int32_t last_restart_hold_tick = -1;
    // The shoot-out: the end its kicks are taken at, the spot, the side to kick next and
    // the taker of the last kick.
    uint8_t shoot_out_at_high_end = 0;
    int32_t penalty_spot_x = 375;
    int32_t penalty_spot_y = 120;
    int32_t shoot_out_kicking_side = 0;
    uint8_t next_kick_due = 0;
    MATCH_PLAYER *previous_taker = nullptr;
    MATCH_PLAYER *kick_goalkeeper = nullptr;
    // The earliest tick for the first kick: the end of the kickers' runs to their waiting
    // spot when the shoot-out lines up.
    int32_t shoot_out_ready_tick = -1;

private:
    // The parts of the quick simulation: one chunk of minutes, one minute, the shoot-out
    // and the end steps.
    bool play_quick_minute();
    bool play_quick_chance(MATCH_TEAM &attacker, MATCH_TEAM &defender);
    void play_quick_shoot_out();
    // The shoot-out's kicks from the goals scored and the side to kick next.
    void play_quick_shoot_out_kicks(int32_t home_goals, int32_t away_goals, int32_t kicking);

public:
    // The parts of a tick of run: 0 goes on, 1 ends the tick, 2 returns from the call.
    int32_t play_timed_tick(int32_t mode, int8_t period, int32_t period_ticks, int32_t start_clock);
    void play_shoot_out_tick();
    void decide_shoot_out_kick(bool scored, bool commentary);
    bool is_period_held_open() const;
    bool set_piece_holds_period(const MATCH_TEAM *side) const;
    // The in-play work of a decision tick and its parts.
    void play_in_play_work();
    bool judge_offside_wait(int32_t ticks_since);
    void award_whistle();
    void award_ball_out();
    void award_goal(int32_t scoring_end);
    // The taker given, else the side's set-piece taker; a throw-in of kind 3 becomes one
    // into the area when the thrower's long throw reaches the goal line.
    void start_set_piece(uint32_t phase, MATCH_TEAM *side, int32_t kind, int32_t at_x, int32_t at_y,
                         int32_t event_id, MATCH_PLAYER *taker = nullptr);
    void book_missed_penalty(int32_t incident_value);
    // A shot off a post or the bar that stays in play.
    void comment_frame_hit();
    void forget_restart_links();
    // The side in possession has had the ball since the last count.
    void count_time_on_ball();
    void finish_at_tick_limit();
    // The ratings of the players and the sides at the match's end.
    void rate_match();

private:
    // The full engine's goal after the score: scorer, maker and the commentary; the last
    // three answer false once a disallowed goal's commentary has broken off.
    void book_full_goal(MATCH_TEAM &scorers, bool disallowed, const GOAL_VALUES &values);
    bool comment_on_tallies(MATCH_PLAYER &scorer, bool disallowed, bool &stopped);
    bool comment_on_importance(MATCH_PLAYER &scorer, MATCH_TEAM &scorers, bool disallowed, bool &stopped,
                               const GOAL_VALUES &values);
    bool comment_on_situation(MATCH_TEAM &scorers, bool disallowed, bool &stopped, bool behind_on_away_goals);
    void end_quick_golden_goal(int32_t winner);
    void run_quick_end_steps();
    void ask_managers_for_changes(int32_t reason);
    // The sides and players the period state names, when they go with the sides.
    void forget_period_links();
    // What every transition and the abandonment share.
    void store_period_end_minute();
    void reset_in_play_state();
    void place_ball_on_centre_spot();
    void complete_pending_exit();
    void hold_treatment_until_now();
    void consider_changes_at_break();
    void flip_kick_off_side();
    void prepare_sides_for_period(int32_t goals_point);
    void flag_active_persons();
    void arm_extra_time();
    void raise_match_event(int32_t event_id);
    // Both sides' goals at one of the period points, condition recovery and walking off.
    void close_sides(int32_t goals_point);
    void finish_golden_goal();
    void write_result_codes(uint8_t home_code, uint8_t away_code);
    // Who is favoured on away goals when the totals are level and the rule counts them:
    // 0 home, 1 away, -1 neither.
    int32_t get_away_goals_favourite(int32_t rule_flag) const;
    void decide_result(uint8_t win_code, int32_t favoured);
    void award_match(int32_t side);
    void end_abandoned_match();

private:
    bool create_members();
    void take_side(int32_t side, const TEAM_BASE *team_record, uint8_t first_leg_score, uint8_t rank);
    void set_rivalry(const FIXTURE &fixture);
    bool allocate_play_memory();
    // The exertion and conditions modifiers from the temperature and the playing conditions.
    void set_weather_modifiers();
    // The parts of kick-off preparation a match played in full adds.
    void clear_play_lists();
    void lay_out_zones();
    void set_up_officials();

    uint8_t usable = 0;
    std::unique_ptr<MATCH_EVENT_HANDLER> event_handler;
    // Only a match played in full has them.
    std::unique_ptr<MATCH_ZONE[]> zones;
    std::unique_ptr<int32_t[]> tick_marks;
};

// The figures draw from the match's generator millions of times a match: the draw is
// made where it is asked for.
inline int32_t MATCH_PERSON::random(int32_t n) const
{
    return match ? match->random.get_number(n) : 0;
}
