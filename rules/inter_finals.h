// The continental championships' finals and the world tournaments of the international
// group: what their group stages and knock-out rounds share, and the three championships
// (Africa, Europe, Asia) whose sixteen entrants are the hosts, the holders and the
// qualifiers of their finals' qualified-team list.
#pragma once

#include "rules/national_tournaments.h"

#include <cstdint>

class CUP_ROUND;
class CUP_SETTINGS;
class GROUP_SETTINGS;
class STAGE;

namespace inter_comp_ids {
constexpr int32_t africa_nations_cup = 1301390;
constexpr int32_t asia_nations_cup = 102414;
constexpr int32_t euro_champ = 1301388;
constexpr int32_t oceania_nations_cup = 129986;
constexpr int32_t gold_cup = 145509;
constexpr int32_t copa_america = 1301389;
constexpr int32_t confederations_cup = 131306;
constexpr int32_t olympics = 1301387;
} // namespace inter_comp_ids

namespace inter_finals {

// Stage names.
constexpr int32_t round_of_16 = 7;
constexpr int32_t quarter_finals = 17;
constexpr int32_t semi_finals = 18;
constexpr int32_t third_place = 19;
constexpr int32_t final_round = 20;
constexpr int32_t group_stage = 73;
constexpr int32_t first_group = 76;

constexpr int8_t group_index = 0;
constexpr int8_t knock_out_index = 1;
constexpr uint8_t qualified_fate = 5;

// A group's three match days on fixed dates of the template year: the first kick-off at
// 15:00 at one ground, a second the same day at 19:00 at another.
struct FIXED_GROUP_DATES
{
    int8_t days[3];
    int8_t weekdays[3];
    uint8_t month;
    uint8_t venue_code;
    uint8_t second_venue_code;
};

// How a tournament's group stage is laid out.
struct GROUP_PLAN
{
    uint8_t group_count;
    int16_t teams_per_group;
    uint8_t draw_kind;
    // The three per-position tables, one entry per team of a group.
    uint8_t current[4];
    uint8_t best[4];
    uint8_t worst[4];
    // The stage-name key the knock-out takes the groups' qualifiers by.
    int32_t knock_out_key;
    // The winner and runner-up take their knock-out places at once (the knock-out stands
    // from the start).
    bool insert_into_cup;
    uint16_t template_year;
    // One match day per template part (three-team groups) rather than per pair of parts.
    bool one_part_per_day;
    // One entry per group for tournaments on fixed dates; none takes the template.
    const FIXED_GROUP_DATES *fixed_dates;
};

// The group settings of the plan; none when memory runs out.
GROUP_SETTINGS *make_group_settings(ACTUAL_COMP &comp, const GROUP_PLAN &plan, int16_t &team_count);

// One knock-out round: its name, teams, ties, the next rounds of winners and losers and
// both sides' fate codes (current, worst, best; -1 the current).
struct ROUND_PLAN
{
    int32_t name;
    int16_t teams;
    int16_t ties;
    uint8_t next_winner;
    uint8_t next_loser;
    int32_t winner_codes[3];
    int32_t loser_codes[3];
};

// The values every round shares: one leg, no prize money, fixture kind 9, the draw and
// fixture flags given, all teams new in the first round.
void start_round(CUP_ROUND &round, const ROUND_PLAN &plan, bool first, uint16_t draw_flags,
                 uint16_t fixture_flags);
// The next rounds and fate codes, then the round into its settings.
void finish_round(CUP_ROUND &round, const ROUND_PLAN &plan);

// A knock-out's settings for its teams (a team count of -1 takes them), named by its rounds
// alone; none when memory runs out.
CUP_SETTINGS *new_knock_out_settings(int16_t &team_count, int16_t teams);
// The knock-out of four from the group stage on the template's dates: the semi-finals drawn
// at once, each tie in its own slot, then the match for third place and the final drawn
// after them.
CUP_SETTINGS *make_last_four_knock_out(ACTUAL_COMP &comp, uint16_t template_year, int16_t &team_count);

// The entries of the list in the order given; an index past the list (a group stage left
// short) is skipped.
void reorder(ARRAY<TEAM *, int16_t> &list, const int8_t *order, int32_t count);

// The knock-out (stage 1) from the teams the finished group stage sends on with the key,
// put in the order given; once, and only for the group stage at index 0.
void build_knock_out(ACTUAL_COMP &comp, STAGE *finished, int32_t key, const int8_t *order, int32_t count);

// A continental championship's framework records no champion: once the knock-out has
// ended, its winners, runners-up and third go into the competition's history, where the
// next edition's holders and the other tournaments' guests are read. Once an edition;
// nothing for a tournament whose framework records it.
void record_winners(ACTUAL_COMP &comp, STAGE *finished);

// The first side of each nation of the ids; a nation the world lacks, or one without
// sides, is left out with a warning naming the tournament and the nation.
int16_t select_fixed_nations(ACTUAL_COMP &comp, ARRAY<TEAM *, int16_t> &list, const int32_t *nation_ids,
                             int32_t count);
// The draw from a fixed list: the nations present, shuffled, the first keep of them
// appended (fewer when fewer are present).
int16_t draw_from_nations(ACTUAL_COMP &comp, ARRAY<TEAM *, int16_t> &list, const int32_t *nation_ids,
                          int32_t count, int32_t keep);

// Strongest first by the nations' world-ranking position, a nation without one (0) counting
// as 1000; equals keep their order.
void sort_by_ranking(ARRAY<TEAM *, int16_t> &list);

// A warning naming the tournament.
void warn(const ACTUAL_COMP &comp, const char *what);

// The band of a table: the number of bands with no output.
bool describe(const STAGE_POSITION_DESCRIPTION *bands, uint8_t band_count, uint8_t position,
              STAGE_POSITION_DESCRIPTION *description, int16_t *count);

} // namespace inter_finals

// A championship drawn from its finals' qualified-team list: the first sixteen in four
// groups of four, the hosts and holders in pot 1 and the qualifiers in pot 2, and the
// knock-out standing from the start with its eight places filled from the groups.
class INTER_QUALIFIED_FINALS : public NATIONAL_TOURNAMENT
{
public:
    static constexpr int16_t entry_count = 16;
    static constexpr uint8_t group_count = 4;
    static constexpr int16_t knock_out_teams = 8;
    static constexpr uint8_t host_pot = 1;
    static constexpr uint8_t qualifier_pot = 2;

    struct PLAN
    {
        TOURNAMENT_IDENTITY identity;
        inter_finals::GROUP_PLAN groups;
        uint16_t fixture_flags;
        bool third_place_match;
        const national_tournaments::TEMPLATE_ENTRY *dates;
        int32_t date_count;
    };

    explicit INTER_QUALIFIED_FINALS(const PLAN &plan);

    // Past sixteen the rest are left out, under eight the edition is not played; both with
    // a warning.
    void create_first_stages(bool start) override;
    // Index 0 the groups, 1 the knock-out; none otherwise.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override;
    void add_round_dates() override;
    // The knock-out's winners into the history.
    void on_stage_finished(STAGE *stage) override;
    // Seven bands, from the winners to the groups' last two; six without a match for third
    // place.
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                  int16_t *count) override;

    // The pots of the first sixteen entries of the list as they stand.
    void list_entrants(ARRAY<TEAM *, int16_t> &teams, ARRAY<uint8_t, int16_t> &pots) const;

private:
    STAGE_SETTINGS *create_knock_out_settings(int16_t &team_count);

    PLAN plan;
};

// The African championship: every two years from 2004, the host and the holders unless
// they are the host's side.
class INTER_AFRICA_NATIONS_CUP : public INTER_QUALIFIED_FINALS
{
public:
    INTER_AFRICA_NATIONS_CUP();
    void on_host_chosen() override;
    bool is_held_this_season() const override;
};

// The European championship: the host and the co-host, no holders, on the dates of the
// 1998 world finals without a match for third place.
class INTER_EURO_CHAMP : public INTER_QUALIFIED_FINALS
{
public:
    INTER_EURO_CHAMP();
    void on_host_chosen() override;
};

// The Asian championship: the host and the holders, or their runners-up when the holders
// are the host's side.
class INTER_ASIA_NATIONS_CUP : public INTER_QUALIFIED_FINALS
{
public:
    INTER_ASIA_NATIONS_CUP();
    void on_host_chosen() override;
};
