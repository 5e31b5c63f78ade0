// The figure on the touchline who stands for a side's manager, computer or human. He is
// bound to the person who manages the team (a stand-in drawn from the staff data when the
// team has none), copies that person's staff values, and chooses the match squad: the
// eleven in the slots of a formation, the bench, the captain and the leaders. A computer
// side plays one of nineteen formation templates, tactic files in the database folder.
#pragma once

#include "match/match_person.h"

#include <cstdint>
#include <memory>

class COMP_MANAGER;
class FIXTURE;
class MATCH_PLAYER;
class NON_PLAYER;
class PLAYER;
class QV_SHORT_DATE;
class TACTICS;
class TACTIC_ROLES;
class TEAM;
class TEAM_BASE;

namespace manager_controls {
// The team is managed by a present human.
constexpr uint32_t human = 0x1;
// The club's stored tactic is fielded for an away human.
constexpr uint32_t stored_tactic = 0x2;
// An away human's assistant picks the side.
constexpr uint32_t assistant_picks = 0x4;
// The assistant stands in for an away human manager.
constexpr uint32_t assistant_stands_in = 0x8;
} // namespace manager_controls

// The manager's set-piece counts: how many of his men stay back at attacking corners,
// free kicks and left and right throw-ins, and how many stay forward at defending corners
// and free kicks.
namespace set_piece_count {
constexpr int32_t corner_back = 0;
constexpr int32_t free_kick_back = 1;
constexpr int32_t left_throw_back = 2;
constexpr int32_t right_throw_back = 3;
constexpr int32_t corner_forward = 4;
constexpr int32_t free_kick_forward = 5;
} // namespace set_piece_count

// The set-piece load figures of his briefing: his side's height and pace in defence and
// attack, their sums, and the pressure figure.
namespace set_piece_figure {
constexpr int32_t defensive_height = 0;
constexpr int32_t attacking_height = 1;
constexpr int32_t defensive_pace = 2;
constexpr int32_t attacking_pace = 3;
constexpr int32_t total_height = 4;
constexpr int32_t total_pace = 5;
constexpr int32_t pressure = 6;
} // namespace set_piece_figure

// The team's first fixture not yet played from one date to the other, both days counted,
// or none (also when there is no fixture calendar).
FIXTURE *find_next_unplayed_fixture(COMP_MANAGER *fixtures, const QV_SHORT_DATE &from, const QV_SHORT_DATE &to,
                                    const TEAM_BASE *team);

// One formation template: its file name, the formation code the manager records and the
// preferred-formation index that names it (0 for none).
struct FORMATION_TEMPLATE_FILE
{
    const char *file_name;
    int32_t code;
    uint8_t preferred;
};

class MATCH_MANAGER : public MATCH_PERSON
{
public:
    static constexpr int32_t squad_slots = 23;
    static constexpr int32_t formation_slots = 11;
    static constexpr int32_t staff_attribute_count = 28;
    static constexpr int32_t template_count = 19;
    static constexpr uint8_t no_preference = 255;
    // The template every failed load falls back to.
    static constexpr int32_t fallback_template = 2;
    static const FORMATION_TEMPLATE_FILE templates[template_count];

    MATCH_MANAGER();
    ~MATCH_MANAGER() override;

    // The tactic, the set-piece takers, his choices and staff values, the squad slots'
    // codes, then the figure's part; false at the first failed element.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    // Binds him to the match and the person (none: a stand-in from the staff data) and
    // chooses the match squad.
    void setup(MATCH *new_match, PERSON *new_person);
    // The per-match set-up: his side, its opponent, his place on the touchline, the
    // substitutions allowed, the expectation, the captain on the pitch and his person
    // index in the side's statistics.
    void prepare_for_match(MATCH *new_match, bool home);

    // Staff attribute byte `index`; 20-27 are blended with the current ability.
    int32_t get_staff_attribute(int32_t index) const;

    // The squad choice: candidates, leaders, selection flags, formation, captain, then the
    // club-level selection into the slots, and the squad's players set up.
    void select_match_squad();
    // The template the rules name now (an index into templates); draws the willingness.
    int32_t choose_formation();
    // Chooses, loads and applies a template, then sets the slots' position codes; with
    // `initial` the bench codes are drawn.
    void load_tactics(bool initial);
    // The captain among the players counted (on the pitch once the kick-off is prepared,
    // else slots 0-10) and the side's influence without him.
    void find_captain_on_pitch();
    // Keeps the candidates who may play (for the match's fixture, or the one given);
    // answers how many and, with `quality`, their average quality.
    int32_t filter_available_players(PLAYER *const *candidates, int32_t count, PLAYER **kept,
                                     PLAYER *const *exclusions, int32_t exclusion_count, int32_t *quality,
                                     const FIXTURE *fixture = nullptr) const;
    void choose_leaders(PLAYER *const *candidates, int32_t count);
    PLAYER *choose_captain(PLAYER *const *candidates, int32_t count);
    // The attacking bias (1 all defence, 20 all-out attack), the attack and defend flags
    // and the strength cut from the score, the reputations, the ground and the clock;
    // during set-up from the first leg alone.
    void update_attacking_bias();
    // How badly the side needs goals in this match: positive behind, negative ahead.
    void update_score_pressure();
    // Raises the central counts by the players rated over 17 centrally (the bench only up
    // to the substitutions left); they are cleared before the match only.
    void count_bench_specialists();

    // Fills result with one candidate (or none) per slot, the main slots first, then the
    // bench slots, by the candidates' suitability for each slot's codes and value pairs
    // (two values a slot, either list may be left out: the first pair the slot's two
    // instruction words, the second's first value the word they are read with; the flags
    // word is not read). Every loop has its round limit.
    // True when there was a candidate; the selection flags come back as they were.
    bool assign_players_to_positions(MATCH_PLAYER *const *candidates, int32_t count, const int16_t *codes,
                                     int32_t main_count, int32_t bench_count, MATCH_PLAYER **result,
                                     const int16_t *seconds, const int32_t *first_pairs,
                                     const int32_t *second_pairs, uint32_t flags);
    // The two instruction words of a slot of his tactic (0 for none), the value pair his
    // judgement of a man for the slot reads.
    void get_slot_instruction_words(int32_t slot, int32_t pair[2]) const;
    // Puts the players on the pitch into the formation's slots again; a side short of a
    // goalkeeper puts its worst-placed man in goal, and a short side spreads its lines.
    void repick_eleven();
    // Empties the codes of the slots nobody fills and spreads each line of a short side
    // across the width (not for a side a human's tactic decides).
    void adapt_tactics_to_eleven();
    // One line of the role: moves its slots' side bits towards the middle positions the
    // line's size calls for; side_bits is the union of the line's side bits.
    void rebalance_position_group(uint16_t &side_bits, int32_t size, uint16_t role);

    // How much this match matters against the next fixture, which decides how many
    // players are rested for it. This match's weight (with the importance mark), the next
    // fixture's weight, and the rotation mode the two give (`current` when none applies).
    int32_t weigh_this_match(bool &important) const;
    int32_t weigh_next_fixture(const FIXTURE &next) const;
    static int32_t choose_rest_mode(int32_t next_weight, int32_t weight, int32_t quality, int32_t kept,
                                    int32_t current);
    // Picks the team's players to keep fresh for the next fixture by the rotation mode and
    // takes them out of the candidates; answers how many candidates are left.
    int32_t rest_players(const FIXTURE &next, int32_t weight, PLAYER **candidates, int32_t count);
    // The bench slots' codes from slot 11 up to the squad size (held to 23): a
    // goalkeeper, a defender (bias 17 or less), a midfielder and an attacker each once
    // unless `covered` holds its code, the rest drawn by the bias. One draw for every
    // bench slot, taken before its code is chosen, whether the code uses it or not.
    void assign_bench_codes(uint32_t covered, int32_t squad_size);

    // What the squad choice asks of the match day's bookkeeping.
    // Copies the team's tactic and roles from the tactics manager, then the slots' codes
    // up to the match's squad size, the bench by the bench rule; false, and nothing
    // changed, while the tactics manager keeps no tactic for the team.
    bool set_up_positions(const TEAM_BASE *team_record);
    // The players the tactics manager has picked for the team's first n squad slots (n
    // held to 23), with the tactic's position flags and role of slots 0-10; a slot with no
    // player leaves its outputs as they were. Bench players cover the positions they are
    // rated for and the bench rule fills the bench slots' codes from there. Answers how
    // many slots hold a player.
    int32_t set_up_picked_squad(const TEAM_BASE *team_record, int32_t n, PERSON **players, uint16_t *flags,
                                uint16_t *roles);
    // Hands a short eleven to the computer managers' squad picking.
    void pick_squad(TEAM_BASE *team_record);

    TACTICS *get_tactics() const { return tactics.get(); }
    TACTIC_ROLES *get_set_piece_takers() const { return set_piece_takers.get(); }

    NON_PLAYER *manager_person = nullptr;
    int8_t staff_attributes[staff_attribute_count] = {};
    int16_t national_reputation = 0;
    int16_t local_reputation = 0;
    int16_t world_reputation = 0;
    int16_t current_ability = 0;
    int16_t fifth_value = 0;
    int16_t spare_value = -1;
    int32_t captain_id = -1;
    int32_t leader_ids[3] = {-1, -1, -1};
    int32_t reserved = 0;
    int32_t central_midfield_count = 0;
    int32_t central_defence_count = 0;
    int32_t central_attack_count = 0;
    uint32_t selection_flags = 0;
    int16_t slot_codes[squad_slots] = {};
    int16_t second_codes[squad_slots] = {};
    uint8_t slot_filled[formation_slots] = {};
    uint8_t setting_up = 0;
    // How many of the chosen squad are full player records.
    uint8_t player_count = 0;
    uint8_t preferred_formation = no_preference;
    uint32_t control_flags = 0;
    int32_t marking_style = 1;
    int32_t passing_preference = 0;
    uint8_t defend_flag = 0;
    int32_t attacking_bias = 10;
    int32_t previous_bias = 10;
    int32_t natural_bias = 10;
    uint8_t attack_flag = 0;
    int32_t strength_cut = 0;
    uint8_t injury_review = 0;
    int32_t expectation = 0;
    int32_t score_pressure = 0;
    MATCH_PLAYER *left_most = nullptr;
    MATCH_PLAYER *right_most = nullptr;
    // The captain's place among the players on the pitch, -1 none.
    int8_t captain_slot = -1;
    // Behind or level late on, the side chases the game: set with the attack flag.
    uint8_t chasing_game = 0;
    // The bound of the roll a ball into space for a team-mate must beat; nothing sets it,
    // so every space found is good enough.
    uint32_t space_pass_threshold = 0;
    // His side counts as on the counter-attack while this is below the number of opponents
    // ahead of the ball: 6, 2 more for each man the opponents have on the pitch beyond his
    // side's and 1 more while his side is under pressure. No tactic of his moves it.
    int32_t get_counter_attack_threshold() const;
    // The side is outplayed early on or the opponents make chances often (set with the
    // defend flag by those two tests of his reading of the game, not by his sitting on a
    // lead); and the value his players' confidence swings are drawn around.
    uint8_t under_pressure = 0;
    int32_t confidence_base = 0;
    // The central defenders of his side and the opposing central attackers, as his briefing
    // of the markers counts them; 0 until it does.
    int32_t own_central_defenders = 0;
    int32_t opposing_central_attackers = 0;
    // 1 when his back line plays with a central defender in the middle column first in
    // line to fill a gap; nothing sets it.
    uint8_t back_line_setting = 0;
    // The side's instruction word and its two set-piece routine words.
    uint32_t team_instructions = 0;
    uint32_t team_set_piece_instructions = 0;
    uint32_t team_set_piece_instructions2 = 0;
    int32_t team_influence = 0;
    int32_t last_change_tick = 0;
    // The clock of the last substitution a queued change made.
    int32_t last_substitution_tick = 0;
    // The changes he has made, and those the touchline has commented on.
    int32_t change_count = 0;
    int32_t announced_change_count = 0;
    int32_t captain_person_index = -1;
    int32_t formation_code = 0;
    int32_t previous_formation_code = 0;
    // 0 the captain, 1-3 the leaders, 4 always none.
    PLAYER *leaders[5] = {};
    uint8_t substitutions_left = 0;
    int32_t rotation_mode = 3;
    // The set-piece counts: four at the back, two forward.
    int32_t set_piece_counts[6] = {};
    int32_t set_piece_figures[7] = {};
    // The side is a national side.
    uint8_t national = 0;

    // ---- What the periods and the ratings ask of the manager ----
    // His review of the side: reason 0 routine, 4 forced (a break, a goal, the other
    // side's loss of a man), 1 his goalkeeper lost, 2 another man lost. He may change the
    // formation, repick the eleven, make substitutions and take badly hurt men off.
    void make_tactical_change(int32_t reason);
    // His briefing of a played match (a quick one is not briefed): the marking pairs by
    // strength in the air, the cover of the opposing runners, each player's copy of the
    // team instructions, and the load figures. A computer manager also sets his marking
    // style, the team instructions and every player's options and set-piece roles; a
    // human's side keeps the roles of its tactic, which are only counted and numbered.
    void setup_markers();
    // At the match's current restart: the opposing players left forward, and his own
    // players kept back.
    int32_t get_forwards_left_up() const;
    int32_t get_players_back() const;
    // How many of his players the side wants behind the ball before it counter-attacks.
    int32_t get_extra_cover_need() const;
    // The team instruction word of his side's tactic.
    uint32_t get_team_instruction_word() const;
    // His local, national and world reputations after the match into the side's
    // statistics, from the side's rating (1,000-10,000).
    void update_reputations_after_match(int32_t side_rating);

private:
    // The minute the decisions go by: the clock's (from 1) or the quick simulation's.
    int32_t get_decision_minute() const;
    // A slot's code changes in the tactic (every slot with the old code) and here.
    void change_slot_code(uint16_t from, uint16_t to);
    void take_stand_in_staff_data(const TEAM_BASE *team_record);
    // The team's tactic and roles from the tactics manager; false, nothing changed, while
    // it keeps none for the team.
    bool copy_team_tactics(const TEAM_BASE *team_record);
    // Slots 0-10 take the codes of the tactic's formation.
    void take_formation_codes();
    // The goals this side trails by on aggregate (negative ahead), and whether it trails on
    // away goals with the aggregate level.
    int32_t get_aggregate_deficit() const;
    bool is_behind_on_away_goals() const;
    bool is_ahead_on_away_goals() const;
    // A human's side: the counts and numbers of the roles its tactic gives the players on
    // the pitch, who then take up their slots again.
    void count_human_roles();
    // The person a human chose as captain, none when the index names nobody.
    PERSON *person_at_captain_index() const;
    void report_duplicate(PERSON *person, int32_t later_slot) const;

    std::unique_ptr<TACTICS> tactics;
    std::unique_ptr<TACTIC_ROLES> set_piece_takers;
};
