// One scheduled match (FIXTURE) and a played one (RESULT). The calendar owns the
// fixtures filed in it; lists handed out hold copies. A fixture owns nothing: its
// references point into the world database or the competition table.
#pragma once

#include "foundation/qv_date.h"

#include <cstdint>

class ACTUAL_COMP;
class CITY;
class CLUB;
class DATA_STREAM;
class FIXTURE_ID;
class FIXTURE_NAME;
class FIXTURE_RULES;
class MATCH_STATS;
class PERSON;
class RAW_STRING;
class RULE_GROUP;
class SHORT_FIXTURE;
class STADIUM;
class STAGE_NAME;
class TEAM;
class TEAM_BASE;

// An expected crowd: everyone, and of them the home and the away supporters.
struct CROWD_ESTIMATE
{
    int32_t total = 0;
    int32_t home = 0;
    int32_t away = 0;
};

namespace outcomes {
constexpr uint8_t undecided = 0;
constexpr uint8_t won = 1;
constexpr uint8_t won_after_extra_time = 2;
constexpr uint8_t won_on_penalties = 3;
constexpr uint8_t won_on_shootouts = 4;
constexpr uint8_t won_on_away_goals = 5;
constexpr uint8_t won_on_golden_goal = 6;
constexpr uint8_t won_on_aggregate = 7;
constexpr uint8_t won_as_higher_seed = 8;
constexpr uint8_t drawn = 9;
constexpr uint8_t lost = 10;
} // namespace outcomes

// Carried values of the series formats (tie rules 1 and 2).
namespace carried_values {
constexpr uint8_t none = 255;
constexpr uint8_t won_one = 254;
constexpr uint8_t won_two = 253;
} // namespace carried_values

class FIXTURE
{
public:
    // The kick-off as a quarter-hour slot: 0 no time, 1 06:00 ... 72 23:45.
    static int32_t get_time_code(uint8_t slot);
    static uint8_t get_slot_from_time(int32_t time);

    FIXTURE();
    FIXTURE(const FIXTURE &other);
    virtual ~FIXTURE() = default;
    FIXTURE &operator=(const FIXTURE &other);

    virtual bool is_result() const { return false; }
    // The calendar's year files use team mode 0; messages send teams by value.
    virtual bool pack(DATA_STREAM &stream, uint8_t team_mode) const;
    virtual bool unpack(DATA_STREAM &stream);
    virtual FIXTURE *clone() const;

    // Every field back to its default but the dates, the attendance and the block id.
    void init();
    // A generic first stage name says nothing when no second name follows it.
    void drop_generic_stage_name();
    void get_fixture_name(FIXTURE_NAME &name, bool leave_out_third) const;
    void get_id(FIXTURE_ID &id) const;
    bool is_full_international() const;
    bool is_domestic_league() const;
    bool is_competitive_for_team(const TEAM_BASE *team) const;
    bool involves_team(const TEAM_BASE *team) const;
    bool involves_club(const CLUB *club) const;
    // How much the match weighs for each side in its managers' points.
    void get_side_factors(const TEAM_BASE *home, const TEAM_BASE *away, double &home_factor,
                          double &away_factor) const;
    // 1 home, 2 away, 3 neutral, as the team sees the match.
    uint8_t get_venue_code(const TEAM_BASE *team) const;
    // -2 stands for the competition's block id until first asked.
    int16_t get_block_id();
    RULE_GROUP *get_rule_group() const;
    // The registration rules the match is played under: the set its league's settings or
    // its cup round name (-1 the competition's own). None without a competition or stage,
    // for a cup round past the last and for a group stage.
    FIXTURE_RULES *get_fixture_rules() const;
    // Answers false while no match-statistics store takes keys.
    bool copy_into_match_stats(MATCH_STATS *stats) const;
    // The expected crowd, kept in the attendance figures; a fresh random source each time.
    int32_t estimate_attendance();
    // The expected crowd, given back in out when there is one; 30000 without both teams,
    // and out is then left as it was.
    int32_t compute_attendance(CROWD_ESTIMATE *out) const;
    // How strongly each side's supporters are drawn to this match.
    void get_support_factors(const TEAM *home, const TEAM *away, double &home_factor,
                             double &away_factor) const;
    // The share of a side's supporters who make the journey from its city to the venue.
    double get_travel_factor(const CITY *venue_city, const CITY *team_city, int32_t level) const;

    ACTUAL_COMP *competition = nullptr;
    STADIUM *venue = nullptr;
    uint8_t full_average = 0;
    TEAM_BASE *home_team = nullptr;
    uint8_t home_carried = carried_values::none;
    uint8_t home_level = 0;
    TEAM_BASE *away_team = nullptr;
    uint8_t away_carried = carried_values::none;
    uint8_t away_level = 0;
    PERSON *referee = nullptr;
    QV_DATE date;
    QV_SHORT_DATE season_end;
    int16_t season_year = 0;
    STAGE_NAME *first_stage_name = nullptr;
    STAGE_NAME *second_stage_name = nullptr;
    STAGE_NAME *third_stage_name = nullptr;
    uint8_t stage_index = 255;
    uint8_t group_index = 255;
    uint8_t round_number = 255;
    // Bit 0x10: a level tie goes to a 35-yard shoot-out, not penalties.
    uint16_t match_rules = 0;
    uint8_t tie_rule = 0;
    // A clash goes to the higher kind: 1 friendly, 2 league match, 4 league run-in.
    uint8_t fixture_kind = 0;
    uint8_t substitution_rule = 1;
    uint8_t broadcast_code = 0;
    int32_t attendance = 7500;
    int32_t home_attendance = 6250;
    int32_t away_attendance = 1250;
    int16_t block_id = -1;

protected:
    void copy_fixture(const FIXTURE &other);
};

// One side's scores; 255 (-1) is a part of the match not played, and compares below
// every real score.
struct SIDE_RESULT
{
    int8_t goals = -1;
    int8_t half_time_goals = -1;
    int8_t extra_time_goals = -1;
    int8_t shootout_goals = -1;
    int8_t aggregate_goals = -1;
    uint8_t outcome = outcomes::undecided;

    bool pack(DATA_STREAM &stream) const;
    bool unpack(DATA_STREAM &stream);
    bool operator==(const SIDE_RESULT &other) const = default;
};

class RESULT : public FIXTURE
{
public:
    RESULT() = default;
    RESULT(const RESULT &other);
    RESULT &operator=(const RESULT &other);

    bool is_result() const override { return true; }
    bool pack(DATA_STREAM &stream, uint8_t team_mode) const override;
    bool unpack(DATA_STREAM &stream) override;
    FIXTURE *clone() const override;

    // First-leg goals become the aggregates; a series carries states, not goals.
    void init_from_fixture(const FIXTURE &fixture);
    void decide_outcome();
    // side 0 home, 1 away; 255 when that part was not played.
    uint8_t get_goals(int32_t side, bool after_extra_time, bool on_aggregate) const;
    void get_winner(TEAM_BASE *&winner, TEAM_BASE *&loser, uint8_t &outcome) const;
    void get_short_fixture(const TEAM_BASE *team, SHORT_FIXTURE &short_fixture) const;
    // The statistics stored under the match number; false when none are stored or the
    // stored ones are of another date or kick-off.
    bool load_match_stats(MATCH_STATS &stats) const;

    int32_t stats_key = -1;
    SIDE_RESULT home;
    SIDE_RESULT away;
    // 1 while the match is open to scouting; a scout who judges a player of it makes it 2.
    uint8_t scouting_mark = 0;
};

uint8_t get_substitutes_on_bench(int8_t code);
// The stages of a fixture's signed stage value that weigh a match rating like a national
// side's: 43 to 52, 73, 76 to 91, 106, 107 and 138 to 141.
bool is_late_stage(int32_t stage_value);
bool get_substitution_rule_text(int8_t code, RAW_STRING &output);
void get_outcome_letter(uint8_t outcome, RAW_STRING &output);
void get_outcome_text(uint8_t outcome, RAW_STRING &output);
void get_carried_value_text(uint8_t value, RAW_STRING &output);
// The names the screens use: a win code's letter and its text, and a side's series mark
// (earlier goals as a number, "w" and "ww" for matches won, nothing for none).
inline void win_kind_letter(uint8_t code, RAW_STRING &output) { get_outcome_letter(code, output); }
inline void win_kind_text(uint8_t code, RAW_STRING &output) { get_outcome_text(code, output); }
inline void series_mark_text(uint8_t mark, RAW_STRING &output) { get_carried_value_text(mark, output); }
