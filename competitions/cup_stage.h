// The knock-out stage of a competition: its team slots, its settings and, per round, the
// round's ties. At set-up it links the rounds into a fixture tree and places the new
// entrants; each round is drawn on its draw date (seeded, open or fixed by the tree), the
// right side is put at home and each tie's fixtures are made for one or two legs.
#pragma once

#include "competitions/fixture.h"
#include "competitions/stage.h"

#include <cstdint>
#include <vector>

class CUP_ROUND;
class CUP_SETTINGS;
class NEXT_STAGE_INFO;
class RANDOM;
class TEAM;

// One team slot of the stage.
struct CUP_TEAM_ENTRY
{
    // None while the slot waits for its team.
    TEAM *team = nullptr;
    int8_t level = 0;
    int8_t order_key = 0;
    // 255 while the team is still in the cup, else the place code it left with.
    uint8_t final_place = 255;
    uint8_t spare = 0;
};

// One side of a tie: its team (an entry index) and the tie that feeds it.
struct CUP_TIE_SIDE
{
    // -1 none yet; -2 only during a draw, a slot opened for redrawing.
    int16_t team = -1;
    uint8_t source_round = 255;
    int16_t source_tie = -1;
    uint8_t carried = carried_values::none;
};

// Where the winner (or loser) of a tie goes.
struct CUP_TIE_DESTINATION
{
    uint8_t round = 255;
    int16_t tie = -1;
    // 1 side 0, 0 side 1.
    uint8_t side_flag = 0;
};

struct CUP_TIE
{
    // The bytes of a tie in the stream, the winning side included.
    static constexpr int32_t stream_bytes = 60;

    bool save(DATA_STREAM &stream) const;
    // Files older than version 7 hold no winning side; it stays 255.
    bool load(DATA_STREAM &stream, bool with_winning_side);
    bool operator==(const CUP_TIE &other) const;

    // Side 0 is at home in the first match.
    CUP_TIE_SIDE sides[2];
    // 0 or 1 once decided.
    uint8_t winning_side = 255;
    CUP_TIE_DESTINATION winner;
    CUP_TIE_DESTINATION loser;
    // Replays and play-offs made so far.
    uint8_t extra_matches = 0;
    // 0 idle, 1 released, 2 fixtures wanted (made as soon as both teams are known).
    uint8_t fixture_state = 0;
    uint8_t second_leg = 0;
    // Match 1, 2 and 3, each side 0 then side 1.
    SIDE_RESULT results[3][2];
};

// The draw flags of a round.
namespace cup_draw_flags {
constexpr uint16_t lower_league_at_home = 0x1;
constexpr uint16_t seeded = 0x2;
constexpr uint16_t fixed = 0x4;
constexpr uint16_t separate_nations = 0x8;
constexpr uint16_t side_0_first = 0x20;
constexpr uint16_t higher_level_at_home = 0x40;
constexpr uint16_t lower_level_at_home = 0x200;
constexpr uint16_t lower_league_or_reputation_at_home = 0x400;
constexpr uint16_t seed_by_reputation = 0x800;
} // namespace cup_draw_flags

// The state flags of a round.
namespace cup_round_states {
constexpr uint8_t draw_pending = 1;
constexpr uint8_t drawn = 2;
constexpr uint8_t released = 4;
constexpr uint8_t entrants_announced = 8;
} // namespace cup_round_states

// What a played match of a tie leads to.
namespace cup_decisions {
constexpr uint8_t second_leg = 0;
constexpr uint8_t replay = 1;
constexpr uint8_t playoff = 2;
constexpr uint8_t side_0_won = 3;
constexpr uint8_t side_1_won = 4;
} // namespace cup_decisions

using CUP_ENTRY_LIST = ARRAY<CUP_TEAM_ENTRY *, int16_t>;

class CUP_STAGE : public STAGE
{
public:
    // One entry per team; levels holds a level and an order key per team (none: both 0).
    // Entries with order keys are sorted by them; with the alternate flag they are then
    // taken largest, smallest, largest of the rest and so on.
    CUP_STAGE(int8_t index, const ARRAY<TEAM *, int16_t> &teams, const uint8_t *levels, bool alternate);
    ~CUP_STAGE() override;

    // A played match of a tie: the tie is decided or its next match made, the teams move
    // on or leave with their places, prizes are paid and the round's fate actions run. A
    // result of no tie, or a fourth of one, changes nothing but the table-changed byte.
    void process_match(FIXTURE &fixture, uint8_t &first, uint8_t &second) override;
    // 2 once every round is released and every entry has its final place, else 0.
    uint8_t get_state(bool flag) override;
    // Whether the result wins the cup for the team; the result is left as it is.
    bool result_clinches_title(TEAM *team, RESULT &result) override;
    STAGE_NAME *get_stage_name() const override;
    // Count: the rounds + 1. Positions 0 and 1 are the last round, n the round n from the
    // end; false above the round count, and for a description of a stage without rounds.
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;
    int16_t get_teams(ARRAY<TEAM *, int16_t> &list) override;
    STAGE_SETTINGS *get_settings() const override;
    bool is_cup() const override { return true; }
    uint8_t get_stage_type() const override { return stage_types::cup; }
    // Settings, entries, ties, the spare byte, the stage part. A failed load leaves the
    // stage empty.
    bool save(DATA_STREAM &stream) const override;
    bool load(DATA_STREAM &stream) override;
    void setup() override;
    // Every entrant takes the first round's place codes of the stage's start.
    void start() override;
    // Draws each round on its draw date and releases its fixtures.
    void daily_step() override;
    void end_of_day_step() override {}

    // The rounds and ties, which a proxy answers from the stage it stands for.
    // With in_play: the first round whose fixtures are not released (at least 1), or the
    // round count when all are.
    virtual int32_t get_round_count(bool in_play) const;
    // None, with the container warning, outside the rounds.
    virtual CUP_ROUND *get_round(int32_t index) const;
    virtual CUP_TIE *get_tie(int32_t round, int32_t tie);
    // The entries that can still reach the side (-1 both sides); the number added.
    virtual int32_t collect_tie_teams(const CUP_TIE &tie, int32_t side, CUP_ENTRY_LIST &list);
    // The teams that fill the side (0 home, 1 away) or may still fill it, appended to the
    // list; the number appended.
    int32_t get_side_candidates(const CUP_TIE &tie, int32_t side, ARRAY<TEAM *, int16_t> &list);

    void create_fixture_tree();
    void draw_round(int32_t round);
    void seeded_draw(int32_t round);
    void open_draw(int32_t round);
    // Tie -1: every tie of the round.
    void order_tie_sides(int32_t round, int32_t tie);
    void prepare_round_fixtures(int32_t round);
    bool release_ties(int32_t round, bool all);
    void create_tie_fixtures(int32_t round, int32_t tie);
    // Slot -1 (or beyond the entries) takes the first free entry; answers the slot used,
    // or the entry count when none is free.
    int16_t add_team(TEAM *team, int32_t slot);
    // The entries linked to the source stage's name and the key take the team.
    void place_linked_team(TEAM *team, uint8_t key, STAGE *source);
    // The tie of the round between the result's two teams; -1 none.
    int32_t find_tie(int32_t round, const RESULT &result);
    void set_default_final_prize();

    // A cup_decisions code; both may change the result's carried values.
    uint8_t decide_two_legged_tie(RESULT &result, const CUP_TIE &tie);
    uint8_t decide_single_match(RESULT &result, const CUP_TIE &tie);
    // The round's place codes of the side (0 winner, 1 loser, 2 the stage's start) go to
    // the team's statistics; a team whose best and worst places meet is out.
    void record_fate_codes(TEAM *team, int32_t round, int32_t side);
    // The round's fate actions of the side (0 winner, 1 loser) for a team whose tie is
    // decided, and its news while news_pending is still set.
    void settle_team(CUP_TEAM_ENTRY &entry, int32_t side, int32_t round, const RESULT &result,
                     bool &news_pending);
    // To a human-managed team only; next none when the team goes on to no named stage.
    void send_qualification_news(TEAM *team, const RESULT &result, const NEXT_STAGE_INFO *next, bool final);
    // The teams the qualification actions with that next stage send on (the winners, the
    // losers or both sides of each tie of their round, none for a side without a team);
    // the number added. An action for a round beyond the rounds ends the count.
    int16_t get_teams_for_next_stage(const NEXT_STAGE_INFO &selector, ARRAY<TEAM *, int16_t> &list);

    CUP_TEAM_ENTRY *find_team_entry(const TEAM *team);
    // -1 none. Out code: 0 the team left as the round's winner, 1 as its loser, else 2.
    int32_t find_last_round_of_team(const TEAM *team, uint8_t &code);
    // -1 none (and for 255).
    int32_t find_round_of_place(uint8_t code) const;

    int16_t get_entry_count() const { return static_cast<int16_t>(entries.size()); }
    // None, with the container warning, outside the entries.
    CUP_TEAM_ENTRY *get_entry(int32_t index);
    CUP_SETTINGS *get_cup_settings() const { return settings; }
    // Takes the settings over; the ties go with the old ones.
    void set_cup_settings(CUP_SETTINGS *value);
    bool has_ties() const { return !ties.empty(); }

private:
    void clear();
    bool entry_has_team(int32_t index) const;
    int32_t collect(const CUP_TIE &tie, int32_t side, CUP_ENTRY_LIST &list, int32_t &budget);
    void postpone_draw(CUP_ROUND &round);
    bool link_round(int32_t j, bool losers, RANDOM &random);
    void place_entrants(RANDOM &random);
    void warn(const char *text) const;
    uint8_t decide(RESULT &result, const CUP_TIE &tie, int32_t round);
    void forward_to_linked_stage(FIXTURE &fixture, uint8_t &first, uint8_t &second);
    void store_match(CUP_TIE &tie, int32_t slot, const RESULT &result);
    void find_second_leg(const CUP_ROUND &round, const RESULT &result);
    void create_extra_match(CUP_ROUND &round, CUP_TIE &tie, const RESULT &result, bool playoff);
    void decide_tie(int32_t round, CUP_TIE &tie, uint8_t decision, const RESULT &result);
    void pay_prize(TEAM *team, int32_t amount, uint8_t kind, TEAM *opponent);
    void fill_destinations(const CUP_TIE &tie);
    // The statistics holding the team belong to another competition than this or its parent.
    bool is_stats_elsewhere(const COMP_STATS *stats) const;

    CUP_SETTINGS *settings = nullptr;
    std::vector<CUP_TEAM_ENTRY> entries;
    // One list per round once the tree is built.
    std::vector<std::vector<CUP_TIE>> ties;
    uint8_t spare = 0;
    // Set while a result is on its way through the linked stage.
    bool forwarding = false;
};

// The level byte of each team: its league's level, 20 without one. The order bytes are
// the caller's.
void fill_cup_team_levels(const ARRAY<TEAM *, int16_t> &teams, uint8_t *levels);

// An empty stage of a cup kind for the competition file to read into: code 0 a cup stage,
// 3 a cup proxy; none for any other code.
STAGE *create_cup_stage_for_load(uint8_t stage_type);
