/*
 * Holds a match from its scheduling to its result: FIXTURE carries the sides, date, stage position
 * and rule codes, and RESULT adds the scores and the outcome of each side. A RESULT is started
 * from a fixture by init_from_fixture and then takes its scores; decide_outcome has to run before
 * get_winner, which reads the stored outcomes and not the goals. Saving and loading use pack and
 * unpack pairs that must agree field by field, and for a fixture both need the world database to
 * resolve references. Free functions turn stored codes into bench sizes, letters and translated
 * text.
 */
#include "competitions/fixture.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_stage.h"
#include "competitions/fixture_reference.h"
#include "competitions/group_stage.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "foundation/data_stream.h"
#include "foundation/raw_string.h"

namespace {

// The stage name that only says "a stage" and means something only with a second name.
constexpr int32_t generic_stage_name_id = 73;

constexpr uint8_t senior_kind = 0;

// Not yet asked: the competition's block id.
constexpr int16_t comp_block_id = -2;

// One row of the table below: the substitutes named on the bench, the most that may be used, and
// the text that states both.
struct SUBSTITUTION_RULE
{
    uint8_t named;
    uint8_t used;
    const char *text;
};

// The markers #1 and #2 are filled by number in get_substitution_rule_text, so a text may place
// them in a different order but must keep the numbering.
const char *const plain_text = "<%number#1 - subs named> subs named, maximum <%number#2 - subs used> used";
const char *const goalkeeper_text = "<%number#1 - subs named> subs named, maximum <%number#2 - subs used> + Gk used";

// The code of a rule is its position here, so rows may be added at the end but not moved or
// removed without changing what existing codes mean. Code 3, for example, is five named and three
// used plus the goalkeeper.
const SUBSTITUTION_RULE substitution_rules[] = {
    {7, 3, plain_text},
    {5, 3, plain_text},
    {3, 3, plain_text},
    {5, 3, goalkeeper_text},
    {7, 3, goalkeeper_text},
    {4, 3, goalkeeper_text},
    {4, 3, plain_text},
    {6, 3, plain_text},
    {12, 3, plain_text},
    {7, 7, plain_text},
    {9, 3, plain_text},
    {5, 3, "<%number#1 - subs named> subs named, maximum <%number#2 - subs used> used + 1 in extra-time"},
    {5, 3, "<%number#1 - subs named> subs named, maximum <%number#2 - subs used> used + 1 in extra-time + Gk used"},
    {5, 3, "<%number#1 - subs named> subs named, maximum <%number#2 - subs used> used + 2 in extra-time"},
    {5, 3, "<%number#1 - subs named> subs named, maximum <%number#2 - subs used> used + 2 in extra-time + Gk used"},
    {6, 3, goalkeeper_text},
    {8, 5, plain_text},
    {9, 5, plain_text},
    {12, 12, plain_text},
    {0, 0, nullptr},
};
constexpr int32_t substitution_rule_count = sizeof(substitution_rules) / sizeof(substitution_rules[0]);

// Scores are signed so that a negative value can mean "no such score"; 0 is a real score and
// counts as set.
bool is_set(int8_t score)
{
    return score >= 0;
}

// The ground a club side plays at: its own, else its club's first team's.
STADIUM *get_home_ground(const TEAM_BASE *team)
{
    if (!team)
        return nullptr;
    // A side without a ground of its own falls through to the club's first team, as does a team
    // that is not a TEAM at all.
    if (const auto *side = dynamic_cast<const TEAM *>(team)) {
        if (STADIUM *stadium = side->get_stadium())
            return stadium;
    }
    const CLUB *club = team->get_club();
    const auto *first = club ? dynamic_cast<const TEAM *>(club->get_first_team()) : nullptr;
    return first ? first->get_stadium() : nullptr;
}

} // namespace

// Slots count quarter hours from 06:00, starting at 1, and the code reads as hours times 100 plus
// minutes. Slot 1 gives 600, slot 38 gives (37 / 4 + 6) * 100 + 1 * 15 = 1515, and slot 72 gives
// 2345. Slot 0 stands for no time and gives 0.
int32_t FIXTURE::get_time_code(uint8_t slot)
{
    if (slot == 0)
        return 0;
    return ((slot - 1) / 4 + 6) * 100 + ((slot - 1) % 4) * 15;
}

// The inverse of get_time_code, rounding down to the quarter hour: 1510 gives 60 + 0 - 23 = 37,
// which reads back as 1500. Times before 600 give 0.
uint8_t FIXTURE::get_slot_from_time(int32_t time)
{
    if (time < 600)
        return 0;
    const int32_t slot = (time / 100) * 4 + (time % 100) / 15 - 23;
    // 2345 is slot 72, the last of the day; 2400 would give 73 and is held at 72.
    return static_cast<uint8_t>(slot > 72 ? 72 : slot);
}

FIXTURE::FIXTURE()
{
    init();
}

FIXTURE::FIXTURE(const FIXTURE &other)
{
    copy_fixture(other);
}

FIXTURE &FIXTURE::operator=(const FIXTURE &other)
{
    if (this != &other)
        copy_fixture(other);
    return *this;
}

// The one list of fields behind the copy constructor, both assignments and init_from_fixture. A
// field added to FIXTURE must be added here too, or copies silently lose it. Records such as teams
// and the competition are copied as pointers, so the copy refers to the same ones.
void FIXTURE::copy_fixture(const FIXTURE &other)
{
    competition = other.competition;
    venue = other.venue;
    full_average = other.full_average;
    home_team = other.home_team;
    home_carried = other.home_carried;
    home_level = other.home_level;
    away_team = other.away_team;
    away_carried = other.away_carried;
    away_level = other.away_level;
    referee = other.referee;
    date = other.date;
    season_end = other.season_end;
    season_year = other.season_year;
    first_stage_name = other.first_stage_name;
    second_stage_name = other.second_stage_name;
    third_stage_name = other.third_stage_name;
    stage_index = other.stage_index;
    group_index = other.group_index;
    round_number = other.round_number;
    match_rules = other.match_rules;
    tie_rule = other.tie_rule;
    fixture_kind = other.fixture_kind;
    substitution_rule = other.substitution_rule;
    broadcast_code = other.broadcast_code;
    attendance = other.attendance;
    home_attendance = other.home_attendance;
    away_attendance = other.away_attendance;
    block_id = other.block_id;
}

void FIXTURE::init()
{
    competition = nullptr;
    venue = nullptr;
    full_average = 0;
    home_team = nullptr;
    home_carried = carried_values::none;
    home_level = 0;
    away_team = nullptr;
    away_carried = carried_values::none;
    away_level = 0;
    referee = nullptr;
    season_year = 0;
    first_stage_name = nullptr;
    second_stage_name = nullptr;
    third_stage_name = nullptr;
    // 255 marks a position not yet given. Such a round or stage fails the range checks in
    // get_fixture_rules as long as the competition has no more than 255 of them.
    stage_index = 255;
    group_index = 255;
    round_number = 255;
    match_rules = 0;
    tie_rule = 0;
    fixture_kind = 0;
    // Row 1 of the substitution table: five named, three used.
    substitution_rule = 1;
    broadcast_code = 0;
}

// The order and width of these writes form the saved layout, which unpack reads back in the same
// sequence; a change on one side needs the same change on the other. The block id is written as it
// stands, so one not yet asked for is saved as such and looked up after loading.
bool FIXTURE::pack(DATA_STREAM &stream, uint8_t team_mode) const
{
    const DATABASE *database = get_database();
    if (!database)
        return false;
    if (!database->write_comp_reference(competition, stream) ||
        !DATABASE::write_record_reference_16(venue, stream) || !stream.write_char(full_average) ||
        !DATABASE::write_team_reference(home_team, stream, team_mode, false) || !stream.write_char(home_carried) ||
        !stream.write_char(home_level) || !DATABASE::write_team_reference(away_team, stream, team_mode, false) ||
        !stream.write_char(away_carried) || !stream.write_char(away_level))
        return false;
    if (!date.pack(stream) || !season_end.pack(stream) || !stream.write_short(season_year) ||
        !database->write_person_reference(referee, stream, 0))
        return false;
    if (!DATABASE::write_record_reference_16(first_stage_name, stream) ||
        !DATABASE::write_record_reference_16(second_stage_name, stream) ||
        !DATABASE::write_record_reference_16(third_stage_name, stream))
        return false;
    if (!stream.write_char(stage_index) || !stream.write_char(group_index) || !stream.write_char(round_number) ||
        !stream.write_unsigned_short(match_rules) || !stream.write_char(tie_rule) ||
        !stream.write_char(fixture_kind) || !stream.write_char(substitution_rule) ||
        !stream.write_char(broadcast_code) || !stream.write_short(block_id))
        return false;
    return stream.write_long(attendance) && stream.write_long(home_attendance) && stream.write_long(away_attendance);
}

// The fields are filled as they are read, so a failure part of the way leaves the fixture half
// loaded and the caller must not go on using it.
bool FIXTURE::unpack(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    if (!database)
        return false;
    COMP *comp = nullptr;
    if (!database->read_comp_reference(comp, stream))
        return false;
    // The reference is read as a plain COMP; one that is not an ACTUAL_COMP becomes null here, and
    // loading goes on without a competition.
    competition = dynamic_cast<ACTUAL_COMP *>(comp);
    if (!database->read_stadium_reference(venue, stream) || !stream.read_char(full_average) ||
        !database->read_team_reference(home_team, stream) || !stream.read_char(home_carried) ||
        !stream.read_char(home_level) || !database->read_team_reference(away_team, stream) ||
        !stream.read_char(away_carried) || !stream.read_char(away_level))
        return false;
    if (!date.unpack(stream) || !season_end.unpack(stream) || !stream.read_short(season_year) ||
        !database->read_person_reference(referee, stream))
        return false;
    if (!database->read_stage_name_reference(first_stage_name, stream) ||
        !database->read_stage_name_reference(second_stage_name, stream) ||
        !database->read_stage_name_reference(third_stage_name, stream))
        return false;
    if (!stream.read_char(stage_index) || !stream.read_char(group_index) || !stream.read_char(round_number) ||
        !stream.read_short(match_rules) || !stream.read_char(tie_rule) || !stream.read_char(fixture_kind) ||
        !stream.read_char(substitution_rule) || !stream.read_char(broadcast_code) || !stream.read_short(block_id))
        return false;
    return stream.read_long(attendance) && stream.read_long(home_attendance) && stream.read_long(away_attendance);
}

// A copy field by field: the copy must keep its own class's table of operations.
FIXTURE *FIXTURE::clone() const
{
    return new FIXTURE(*this);
}

// Clears the first name only when no second name follows it, since with a second name the pair
// still says something.
void FIXTURE::drop_generic_stage_name()
{
    if (first_stage_name && first_stage_name->get_unique_id() == generic_stage_name_id && !second_stage_name)
        first_stage_name = nullptr;
}

void FIXTURE::get_fixture_name(FIXTURE_NAME &name, bool leave_out_third) const
{
    name = FIXTURE_NAME(competition, first_stage_name, second_stage_name, leave_out_third ? nullptr : third_stage_name);
}

// The id is made of the home team and the date alone, so moving the match or changing its home
// side changes the id, and ids taken earlier no longer match.
void FIXTURE::get_id(FIXTURE_ID &id) const
{
    id.set(home_team, date);
}

bool FIXTURE::is_full_international() const
{
    return home_team && away_team && home_team->is_national() && away_team->is_national() &&
           home_team->get_kind() == senior_kind && away_team->get_kind() == senior_kind;
}

// A league competition that belongs to no nation does not count as domestic.
bool FIXTURE::is_domestic_league() const
{
    return competition && competition->get_nation() &&
           (competition->get_type_code() == comp_types::top_league ||
            competition->get_type_code() == comp_types::lower_league);
}

// A senior side gets true before the competition is looked at, whatever its type. The type matters
// only to national sides of another kind, for which a friendly, or a missing competition, gives
// false; club sides of another kind always get false.
bool FIXTURE::is_competitive_for_team(const TEAM_BASE *team) const
{
    if (!team)
        return false;
    if (team->get_kind() == senior_kind)
        return true;
    if (!team->is_national())
        return false;
    return competition && competition->get_type_code() != comp_types::under_21_and_friendly &&
           competition->get_type_code() != comp_types::friendly_tournament;
}

bool FIXTURE::involves_team(const TEAM_BASE *team) const
{
    return team && (team == home_team || team == away_team);
}

// The null test on the club comes first because a team may have no club, and a null club would
// otherwise match it.
bool FIXTURE::involves_club(const CLUB *club) const
{
    return club && ((home_team && home_team->get_club() == club) || (away_team && away_team->get_club() == club));
}

void FIXTURE::get_side_factors(const TEAM_BASE *, const TEAM_BASE *, double &home_factor, double &away_factor) const
{
    // Every match weighs the same for both sides until the sides' standing weighs it.
    home_factor = 1.0;
    away_factor = 1.0;
}

// Asks the competition once and keeps the answer. Without a competition the answer kept is -1, so
// a competition set later does not change it unless the field is put back to the "not yet asked"
// value.
int16_t FIXTURE::get_block_id()
{
    if (block_id == comp_block_id)
        block_id = competition ? competition->get_fixture_block_id() : -1;
    return block_id;
}

// Searches from the most specific group to the widest: the competition's own, the international
// one when either side is national, the nation's when both sides share it, the continent's when
// both share that, and at last the worldwide club group. A step that finds no group falls through
// to the next. Without a competition there is no group, even when both teams are known.
RULE_GROUP *FIXTURE::get_rule_group() const
{
    if (!competition)
        return nullptr;
    if (RULE_GROUP *group = competition->get_rule_group())
        return group;
    const RULE_GROUP_MANAGER *manager = get_rule_group_manager();
    if ((home_team && home_team->is_national()) || (away_team && away_team->is_national())) {
        if (RULE_GROUP *group = manager ? manager->find_by_kind(rule_group_kinds::international) : nullptr)
            return group;
    }
    const NATION *home_nation = home_team ? home_team->get_nation() : nullptr;
    const NATION *away_nation = away_team ? away_team->get_nation() : nullptr;
    // Testing the home nation first keeps two teams without a nation from counting as sharing one.
    if (home_nation && home_nation == away_nation) {
        if (RULE_GROUP *group = home_nation->get_rule_group())
            return group;
    }
    if (home_nation && away_nation && home_nation->get_continent() &&
        home_nation->get_continent() == away_nation->get_continent() && home_nation->get_continent()->rule_group)
        return home_nation->get_continent()->rule_group;
    return manager ? manager->find_by_kind(rule_group_kinds::worldwide_club) : nullptr;
}

bool FIXTURE::copy_into_match_stats(MATCH_STATS *stats) const
{
    // No store accepts a statistics key, so no record can take the fixture.
    (void)stats;
    return false;
}

// The cast keeps the bits of an unset score, so -1 travels as the byte 255 and is -1 again in the
// signed field. The order must match unpack.
bool SIDE_RESULT::pack(DATA_STREAM &stream) const
{
    return stream.write_char(static_cast<uint8_t>(goals)) && stream.write_char(static_cast<uint8_t>(half_time_goals)) &&
           stream.write_char(static_cast<uint8_t>(extra_time_goals)) &&
           stream.write_char(static_cast<uint8_t>(shootout_goals)) &&
           stream.write_char(static_cast<uint8_t>(aggregate_goals)) && stream.write_char(outcome);
}

bool SIDE_RESULT::unpack(DATA_STREAM &stream)
{
    return stream.read_char(goals) && stream.read_char(half_time_goals) && stream.read_char(extra_time_goals) &&
           stream.read_char(shootout_goals) && stream.read_char(aggregate_goals) && stream.read_char(outcome);
}

RESULT::RESULT(const RESULT &other)
    : FIXTURE(other), stats_key(other.stats_key), home(other.home), away(other.away), scouting_mark(other.scouting_mark)
{
}

RESULT &RESULT::operator=(const RESULT &other)
{
    if (this != &other) {
        copy_fixture(other);
        stats_key = other.stats_key;
        home = other.home;
        away = other.away;
        scouting_mark = other.scouting_mark;
    }
    return *this;
}

// The result's own fields go before the fixture's, and unpack relies on that order.
bool RESULT::pack(DATA_STREAM &stream, uint8_t team_mode) const
{
    return stream.write_long(stats_key) && home.pack(stream) && away.pack(stream) && FIXTURE::pack(stream, team_mode);
}

bool RESULT::unpack(DATA_STREAM &stream)
{
    return stream.read_long(stats_key) && home.unpack(stream) && away.unpack(stream) && FIXTURE::unpack(stream);
}

// Copying through a FIXTURE pointer thus keeps the scores and outcomes. The caller owns the new
// object.
FIXTURE *RESULT::clone() const
{
    return new RESULT(*this);
}

// Starts a result over the fixture's data: any earlier scores and statistics key are dropped, so
// it must run before scores are entered.
void RESULT::init_from_fixture(const FIXTURE &fixture)
{
    copy_fixture(fixture);
    stats_key = -1;
    home = SIDE_RESULT();
    away = SIDE_RESULT();
    // In a series the carried values are states (won one, won two) or points, not goals.
    if (home_carried < 128 && tie_rule != 1 && tie_rule != 2) {
        // Values below 128 fit a signed byte, so the casts keep them: carried values of 2 and 1
        // start the aggregates at 2 and 1.
        home.aggregate_goals = static_cast<int8_t>(home_carried);
        away.aggregate_goals = static_cast<int8_t>(away_carried);
    }
}

// Looks for the first score that separates the sides, from the last decider back to normal time,
// and gives the winner the matching outcome while the other side keeps lost. Scores unset on both
// sides are equal and are passed over. With goals 1-1, extra time 2-1 and no shootout or
// aggregate, the home side has won_after_extra_time.
void RESULT::decide_outcome()
{
    home.outcome = outcomes::lost;
    away.outcome = outcomes::lost;
    const struct
    {
        int8_t home_score;
        int8_t away_score;
        uint8_t outcome;
    } stages[] = {
        {home.shootout_goals, away.shootout_goals, outcomes::won_on_penalties},
        {home.aggregate_goals, away.aggregate_goals, outcomes::won_on_aggregate},
        {home.extra_time_goals, away.extra_time_goals, outcomes::won_after_extra_time},
        {home.goals, away.goals, outcomes::won},
    };
    for (const auto &stage : stages) {
        if (stage.home_score == stage.away_score)
            continue;
        (stage.home_score > stage.away_score ? home : away).outcome = stage.outcome;
        return;
    }
    // Reached only when all four pairs are level.
    home.outcome = outcomes::drawn;
    away.outcome = outcomes::drawn;
}

// Side 0 is the home side, any other value the away side. The aggregate is preferred to the
// extra-time score and that to the normal one, each only if asked for and set. The scores replace
// one another and are not added up.
uint8_t RESULT::get_goals(int32_t side, bool after_extra_time, bool on_aggregate) const
{
    const SIDE_RESULT &s = side == 0 ? home : away;
    if (on_aggregate && is_set(s.aggregate_goals))
        return static_cast<uint8_t>(s.aggregate_goals);
    if (after_extra_time && is_set(s.extra_time_goals))
        return static_cast<uint8_t>(s.extra_time_goals);
    return static_cast<uint8_t>(s.goals);
}

// Works from the outcomes that decide_outcome stored. A draw leaves both teams null, and so does a
// result where neither side has lost, which stays undecided. The outcome returned is the winner's,
// so it tells how the match was won.
void RESULT::get_winner(TEAM_BASE *&winner, TEAM_BASE *&loser, uint8_t &outcome) const
{
    winner = nullptr;
    loser = nullptr;
    outcome = outcomes::undecided;
    if (home.outcome == outcomes::drawn) {
        outcome = outcomes::drawn;
    } else if (home.outcome == outcomes::lost) {
        winner = away_team;
        loser = home_team;
        outcome = away.outcome;
    } else if (away.outcome == outcomes::lost) {
        winner = home_team;
        loser = away_team;
        outcome = home.outcome;
    }
}

// Gives 1 for home, 2 for away and 3 for neutral ground, as seen by the given team. National sides
// are judged by the nation the ground lies in, club sides by whose ground it is. Without a venue
// the fixture's own home and away sides decide.
uint8_t FIXTURE::get_venue_code(const TEAM_BASE *team) const
{
    const bool at_home = team && team == home_team;
    if (!venue)
        return at_home ? 1 : 2;
    const TEAM_BASE *other = at_home ? away_team : home_team;
    if (team && team->is_national()) {
        // A ground without a city lies in no nation: neutral for both sides.
        const CITY *city = venue->get_city();
        const NATION *nation = city ? city->get_nation() : nullptr;
        if (nation && nation == team->get_nation())
            return 1;
        if (nation && other && nation == other->get_nation())
            return 2;
        return 3;
    }
    const bool own_ground = get_home_ground(team) == venue;
    const bool other_ground = get_home_ground(other) == venue;
    // Two clubs that share the ground would both count as at home, so the order of the sides in
    // the fixture settles it.
    if (own_ground && other_ground)
        return at_home ? 1 : 2;
    if (own_ground)
        return 1;
    return other_ground ? 2 : 3;
}

// Describes the match from one team's point of view: a team that is not the home side is treated
// as the away side, and goals for and against are swapped to suit.
void RESULT::get_short_fixture(const TEAM_BASE *team, SHORT_FIXTURE &short_fixture) const
{
    const DATABASE *database = get_database();
    short_fixture.date = database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
    short_fixture.set_comp(competition);
    short_fixture.name = FIXTURE_NAME(competition, first_stage_name, second_stage_name, nullptr);
    short_fixture.venue_code = get_venue_code(team);
    const bool at_home = team && team == home_team;
    short_fixture.team = const_cast<TEAM_BASE *>(team);
    short_fixture.opponent = at_home ? away_team : home_team;
    const SIDE_RESULT &own = at_home ? home : away;
    const SIDE_RESULT &their = at_home ? away : home;
    // One test serves both sides, so goals for and against come from the same stage of the match.
    const bool extra_time = is_set(own.extra_time_goals);
    short_fixture.goals_for = extra_time ? own.extra_time_goals : own.goals;
    short_fixture.goals_against = extra_time ? their.extra_time_goals : their.goals;
    short_fixture.stats_key = stats_key;
}

bool is_late_stage(int32_t stage_value)
{
    return (stage_value >= 43 && stage_value <= 52) || stage_value == 73 ||
           (stage_value >= 76 && stage_value <= 91) || stage_value == 106 || stage_value == 107 ||
           (stage_value >= 138 && stage_value <= 141);
}

// A code outside the table gives a bench of five; the last row is inside it and gives 0.
uint8_t get_substitutes_on_bench(int8_t code)
{
    if (code < 0 || code >= substitution_rule_count)
        return 5;
    return substitution_rules[code].named;
}

bool get_substitution_rule_text(int8_t code, RAW_STRING &output)
{
    if (code < 0 || code >= substitution_rule_count)
        return false;
    const SUBSTITUTION_RULE &rule = substitution_rules[code];
    // The last row has no text: the call succeeds but leaves the output as the caller passed it,
    // so the caller should clear it beforehand.
    if (!rule.text)
        return true;
    // The numbers go in after translation because the markers they replace are part of the
    // translated text.
    output.translate(rule.text, 0);
    output.insert_number(1, rule.named);
    output.insert_number(2, rule.used);
    return true;
}

// Outcomes without a letter, among them a plain win, a win on aggregate, a draw and a loss, give
// an empty text.
void get_outcome_letter(uint8_t outcome, RAW_STRING &output)
{
    const char *letter = "";
    switch (outcome) {
    case outcomes::won_after_extra_time: letter = "e"; break;
    case outcomes::won_on_penalties: letter = "p"; break;
    case outcomes::won_on_shootouts: letter = "s"; break;
    case outcomes::won_on_away_goals: letter = "a"; break;
    case outcomes::won_on_golden_goal: letter = "g"; break;
    case outcomes::won_as_higher_seed: letter = "h"; break;
    default: break;
    }
    output = letter;
}

void get_outcome_text(uint8_t outcome, RAW_STRING &output)
{
    const char *key = nullptr;
    switch (outcome) {
    case outcomes::won_after_extra_time: key = "Won after extra time"; break;
    case outcomes::won_on_penalties: key = "Won on penalties"; break;
    case outcomes::won_on_shootouts: key = "Won on shootouts"; break;
    case outcomes::won_on_away_goals: key = "Won on away goals"; break;
    case outcomes::won_on_golden_goal: key = "Won on a golden goal"; break;
    case outcomes::won_as_higher_seed: key = "Won as higher seed"; break;
    default: break;
    }
    // Output is set on both paths, so text from an earlier call never remains for an outcome
    // without wording.
    if (key)
        output.translate(key, 0);
    else
        output = "";
}

// The two series states are tested first; further down they would come out as a number or as
// nothing. Other values from 128 up give an empty text, and lower ones are goals or points shown
// as a number.
void get_carried_value_text(uint8_t value, RAW_STRING &output)
{
    if (value == carried_values::won_one) {
        output.translate("w<won one match>", 0);
    } else if (value == carried_values::won_two) {
        output.translate("ww<won two matches>", 0);
    } else if (value >= 128) {
        output = "";
    } else {
        output = "<%number#1>";
        output.insert_number(1, value);
    }
}

// Follows the fixture's stage to an index into the competition's list of rules. League stages hold
// one index for all their matches, cup stages one for each round.
FIXTURE_RULES *FIXTURE::get_fixture_rules() const
{
    if (!competition || stage_index >= competition->get_stage_list_count())
        return nullptr;
    STAGE *stage = competition->get_stage(stage_index);
    if (!stage)
        return nullptr;
    // A group fixture takes the rules of the first group.
    if (auto *group_stage = dynamic_cast<GROUP_STAGE *>(stage))
        stage = group_stage->get_group_count() > 0 ? group_stage->get_group(0) : nullptr;
    // Stays -1 for a league without settings, a group stage without groups or a stage of another
    // kind, and is passed on to the competition like that.
    int32_t index = -1;
    if (auto *league = dynamic_cast<LEAGUE_STAGE *>(stage)) {
        if (const LEAGUE_SETTINGS *settings = league->get_league_settings())
            index = static_cast<int8_t>(settings->fixture_rules_index);
    } else if (auto *cup = dynamic_cast<CUP_STAGE *>(stage)) {
        // This check must come before get_round, since round_number may still be 255.
        if (round_number >= cup->get_round_count(false))
            return nullptr;
        // The signed cast turns a stored 255 into -1, the same value as for no index.
        index = static_cast<int8_t>(cup->get_round(round_number)->fixture_rules_index);
    }
    return competition->get_fixture_rules(index);
}
