/*
 * Runs Brazil's state leagues, a parent competition with one child for each state it is built
 * with. A table row fixes a state's size, groups, qualifiers and relegation; the child plays a
 * first phase from it as one league or as groups, and when that finishes its qualifiers go into a
 * second phase, either a final league or a knock-out. At the season's end the parent unlinks the
 * relegated clubs and refills the state by changing clubs' second competition. That link is the
 * record of membership, so relegated clubs must move before the gaps are counted.
 */
#include "rules/bra_states.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/find_comp.h"
#include "competitions/group_stage.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/data_stream.h"
#include "foundation/error_reporter.h"
#include "rules/association_recipes.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <vector>

using association_recipes::template_year;

namespace {

constexpr int8_t sunday = 1;
constexpr int8_t wednesday = 4;

constexpr int8_t january = 0;
constexpr int8_t march = 2;
constexpr int8_t april = 3;

constexpr uint8_t five_substitutes = 4;
// The key the first phase files its qualifiers under and on_stage_finished asks for; the two must
// match or the qualifiers are not found. It also serves as a name in the knock-out.
constexpr int32_t second_phase_key = 21;
constexpr int32_t final_round = 20;
constexpr int32_t semi_final = 18;
constexpr int32_t groups_name = 73;

constexpr int8_t first_phase = 0;
constexpr int8_t second_phase = 1;

struct STATE_ROW
{
    int32_t id;
    BRA_STATE_RECORD record;
};

constexpr BRA_STATE_RECORD state(uint8_t teams, uint8_t groups, uint8_t meetings, uint8_t qualifiers,
                                 uint8_t relegated, int32_t first, int32_t second, int32_t target,
                                 uint8_t league)
{
    return BRA_STATE_RECORD{teams, groups, meetings, qualifiers, relegated, first, second, target, league};
}

// Row 302205 reads: 16 clubs in 2 groups of 8 meeting once, 4 qualifiers (2 a group), 2 relegated
// (1 a group) to 302206, and a knock-out to finish. A new row has to pass is_playable, or its
// league gets no settings.
const STATE_ROW states[] = {
    {102424, state(12, 2, 2, 2, 2, 350000, 175000, 314731, 0)},
    {102426, state(24, 2, 1, 2, 4, 350000, 200000, 314732, 0)},
    {107185, state(8, 1, 1, 4, 2, 75000, 50000, 107187, 1)},
    {107186, state(6, 1, 2, 2, 1, 50000, 25000, 107188, 0)},
    {302205, state(16, 2, 1, 4, 2, 200000, 100000, 302206, 0)},
    {302207, state(6, 1, 2, 2, 1, 75000, 50000, 302208, 0)},
    {309678, state(10, 1, 1, 2, 2, 150000, 100000, 309679, 0)},
    {309680, state(12, 1, 1, 2, 3, 125000, 50000, 309681, 0)},
    {309682, state(12, 1, 1, 2, 2, 200000, 100000, 309683, 0)},
    {309684, state(10, 1, 1, 2, 2, 150000, 75000, 309685, 0)},
    {309686, state(12, 1, 1, 2, 2, 150000, 75000, 309687, 0)},
    {313212, state(8, 1, 1, 2, 2, 50000, 25000, 313213, 0)},
    {313216, state(10, 1, 1, 2, 2, 75000, 50000, 313217, 0)},
    {313220, state(12, 1, 1, 2, 2, 75000, 50000, 313221, 0)},
    {309688, state(10, 1, 1, 2, 2, 125000, 50000, 309689, 0)},
    {313192, state(8, 1, 1, 2, 2, 50000, 25000, 313193, 0)},
    {313194, state(10, 1, 1, 2, 2, 100000, 50000, 313195, 0)},
    {313196, state(10, 1, 1, 2, 2, 100000, 50000, 313197, 0)},
    {313198, state(10, 1, 1, 4, 2, 75000, 50000, 313199, 1)},
    {313200, state(10, 1, 1, 2, 2, 75000, 50000, 313201, 0)},
    {313202, state(16, 2, 1, 4, 4, 50000, 25000, 313203, 0)},
    {313204, state(8, 1, 1, 2, 2, 75000, 50000, 313205, 0)},
    {313206, state(8, 1, 1, 2, 1, 75000, 50000, 313207, 0)},
    {313208, state(8, 1, 1, 2, 2, 50000, 25000, 313209, 0)},
    {313210, state(10, 1, 1, 2, 2, 100000, 50000, 313211, 0)},
    {313214, state(6, 1, 2, 2, 1, 50000, 25000, 313215, 0)},
    {313218, state(8, 1, 1, 2, 1, 50000, 25000, 313219, 0)},
};

// The competition owns the stage once add_stage succeeds; a refused stage is deleted here, and a
// failed allocation is passed over.
void append_stage(ACTUAL_COMP &comp, STAGE *stage)
{
    if (stage && !comp.add_stage(stage, true))
        delete stage;
}

// The Sunday in January the first phase starts on, by the rounds each club plays.
int8_t first_phase_start_day(int32_t rounds)
{
    // Fewer rounds start later because the phase ends on 12 March whatever its length. The rows
    // above give 7, 9, 10 or 11 rounds; 11 takes the default, as would a number not listed.
    switch (rounds) {
    case 7:
        return 29;
    case 9:
        return 22;
    case 10:
        return 15;
    default:
        return 8;
    }
}

// The first phase's three per-position tables: the codes run down from the starting code
// less one at the last place; the best a qualifier can still finish is 0, the worst the
// second phase's last.
void set_position_tables(LEAGUE_SETTINGS &settings, const BRA_STATE_RECORD &record, int32_t start)
{
    // Sizes within one group: 16 clubs in 2 groups with 4 qualifiers give n = 8 and q = 2.
    const int32_t n = record.teams / record.groups;
    const int32_t q = record.qualifiers / record.groups;
    uint8_t worst_qualifier = 4;
    if (record.second_phase_league)
        worst_qualifier = static_cast<uint8_t>(record.qualifiers + 1);
    else if (record.qualifiers == 2)
        worst_qualifier = 3;
    std::vector<uint8_t> current(static_cast<size_t>(n));
    std::vector<uint8_t> best(static_cast<size_t>(n));
    std::vector<uint8_t> worst(static_cast<size_t>(n));
    for (int32_t place = 0; place < n; ++place) {
        // With those numbers start is 9, so places 0 to 7 get codes 1 to 8. The floor of 0 matters
        // for a single group with four knock-out qualifiers: ten clubs also give a start of 9, so
        // the first place would come to -1 and the cast would make it 255.
        const auto code = static_cast<uint8_t>(std::max(0, start - n + place));
        current[place] = code;
        best[place] = place < q ? 0 : code;
        worst[place] = place < q ? worst_qualifier : code;
    }
    settings.set_fixture_orders(current.data(), best.data(), worst.data());
}

// Builds the settings of one league or of one group, so the state's totals are divided by the
// group count; is_playable has made sure that qualifiers and relegation places divide evenly.
LEAGUE_SETTINGS *first_phase_league(ACTUAL_COMP &comp, const BRA_STATE_RECORD &record, int32_t start)
{
    const int32_t n = record.teams / record.groups;
    auto *settings = new (std::nothrow) LEAGUE_SETTINGS;
    if (!settings)
        return nullptr;
    settings->team_count = static_cast<int8_t>(n);
    settings->meetings = record.meetings;
    for (const uint8_t rule : {tie_rules::matches_won, tie_rules::goal_difference, tie_rules::goals_scored,
                               tie_rules::head_to_head})
        settings->add_tie_rule(rule);
    settings->flags = league_flags::top_zone_qualification;
    settings->substitution_rule = five_substitutes;
    settings->win_points = 3;
    settings->draw_points = 1;
    settings->promotion_places = static_cast<uint8_t>(record.qualifiers / record.groups);
    settings->relegation_places = static_cast<uint8_t>(record.relegation_places / record.groups);
    set_position_tables(*settings, record, start);
    settings->add_relegation(record.relegation_target);
    settings->add_qualification(row_fates::qualified, NEXT_STAGE_INFO(second_phase_key, -1));
    LEAGUE_DATE_BUILDER builder(template_year, comp, *settings);
    LEAGUE_DATE_PERIOD period(builder);
    period.set_start_date(sunday, first_phase_start_day((n - 1) * record.meetings), january, template_year);
    period.set_end_date(sunday, 12, march, template_year);
    period.set_meetings(record.meetings);
    period.add_kick_off_time(sunday, -1);
    period.add_kick_off_time(wednesday, -1);
    builder.create_match_dates(period);
    return settings;
}

LEAGUE_SETTINGS *second_phase_league(ACTUAL_COMP &comp, const BRA_STATE_RECORD &record, int16_t team_count)
{
    auto *settings = new (std::nothrow) LEAGUE_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_stage_name(final_round);
    // The field is a signed byte, so a larger count is held to 127 instead of wrapping to a
    // negative number.
    settings->team_count = static_cast<int8_t>(std::clamp<int16_t>(team_count, 0, 127));
    settings->meetings = 1;
    settings->flags = league_flags::title;
    settings->promotion_places = 1;
    for (const uint8_t rule : {tie_rules::matches_won, tie_rules::goal_difference, tie_rules::goals_scored,
                               tie_rules::head_to_head})
        settings->add_tie_rule(rule);
    LEAGUE_DATE_BUILDER builder(template_year, comp, *settings);
    LEAGUE_DATE_PERIOD period(builder);
    period.set_start_date(sunday, 19, march, template_year);
    period.set_end_date(sunday, 2, april, template_year);
    period.set_meetings(1);
    period.add_kick_off_time(sunday, -1);
    period.add_kick_off_time(wednesday, -1);
    builder.create_match_dates(period);
    return settings;
}

// Semi-finals for four qualifiers, then the final. Two qualifiers play the final alone:
// its draw follows a semi-final round there is none of, so it keeps no date of its own and
// is drawn as soon as the stage starts.
CUP_SETTINGS *second_phase_cup(ACTUAL_COMP &comp, const BRA_STATE_RECORD &record, int16_t &team_count)
{
    const bool semi_finals = record.qualifiers == 4;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(semi_finals ? second_phase_key : -1,
                                                                     record.qualifiers, team_count);
    if (!settings)
        return nullptr;
    // One round object serves both rounds: what is set here holds for the final too, unless it is
    // set again after the semi-finals are added.
    CUP_ROUND round(template_year, comp, *settings);
    round.draw_flags = 0;
    round.first_match_rules = 0;
    round.fixture_kind = 3;
    // Extra time and a penalty shoot-out.
    round.second_match_rules = 3;
    round.third_match_rules = 0;
    round.replays = 1;
    round.legs = 1;
    round.days_between_legs = 7;
    round.second_leg_kick_off = 2000;
    round.substitution_rule = five_substitutes;
    if (semi_finals) {
        round.set_stage_name(semi_final);
        round.team_count = 4;
        round.tie_count = 2;
        round.new_entrants = 4;
        round.set_draw_date(1200, 12, march, template_year, sunday);
        round.set_match_date(1600, 19, march, template_year, sunday, false);
        round.set_fate_codes(cup_sides::winner, 0, 1, 0);
        // Both losers share position 2, after the champion's 0 and the runner-up's 1, which is why
        // get_position_count adds 3 for four qualifiers.
        round.set_fate_codes(cup_sides::loser, 2, -1, -1);
        round.add_to_settings();
    }
    round.set_stage_name(semi_finals ? final_round : second_phase_key);
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = static_cast<int16_t>(semi_finals ? 0 : 2);
    // Clears the semi-final's 12 March draw date left in the shared object, as the final's draw is
    // set relative to the semi-final round.
    round.draw_date = QV_DATE();
    round.set_draw_date_after_round(1200, semi_final, 1);
    round.set_match_date(1600, 2, april, template_year, sunday, false);
    round.set_fate_codes(cup_sides::winner, 0, -1, -1);
    round.set_fate_codes(cup_sides::loser, 1, -1, -1);
    round.add_to_settings();
    return settings;
}

// The first teams of the nation whose second competition is the one given (none: those of
// no state and no other), best-reputed first, leaving out the listed.
std::vector<TEAM *> linked_first_teams(const NATION *nation, const COMP *link,
                                       const std::vector<TEAM *> &left_out)
{
    std::vector<TEAM *> found;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(table_ids::teams) : nullptr;
    for (int32_t i = 0; table && i < table->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(table->get_record(i));
        // A null link is compared like any other, so it finds teams with no second competition.
        if (!team || team->is_national() || team->get_nation() != nation || team->get_extra_comp() != link)
            continue;
        const CLUB *club = team->get_club();
        if (!club || club->get_first_team() != team ||
            std::find(left_out.begin(), left_out.end(), team) != left_out.end())
            continue;
        found.push_back(team);
    }
    // The stable sort keeps equally reputed teams in database order, so the choice among them is
    // repeatable.
    std::stable_sort(found.begin(), found.end(),
                     [](const TEAM *a, const TEAM *b) { return a->get_reputation() > b->get_reputation(); });
    return found;
}

// Adds to the list without clearing it, so the parent can gather several groups into one.
void collect_relegated(LEAGUE_STAGE &table, std::vector<TEAM *> &teams)
{
    for (int32_t i = 0; i < table.get_team_count(); ++i)
        if (const LEAGUE_TEAM *row = table.get_row(i); row && row->team && row->fate == row_fates::relegated)
            teams.push_back(row->team);
}

} // namespace

bool BRA_STATE_RECORD::fill(int32_t state_id)
{
    for (const STATE_ROW &row : states)
        if (row.id == state_id) {
            *this = row.record;
            return true;
        }
    return false;
}

bool BRA_STATE_RECORD::is_playable() const
{
    // The group count is tested first because the remainders below divide by it.
    if (groups < 1 || meetings < 1 || teams < 2 * groups || second_phase_league > 1)
        return false;
    // Qualifiers and relegation places must split evenly over the groups: 3 qualifiers from 2
    // groups are refused, 4 are accepted at two each. Together they may not exceed the clubs, so
    // no club has to be in both.
    if (qualifiers < 2 || qualifiers % groups != 0 || qualifiers + relegation_places > teams ||
        relegation_places % groups != 0)
        return false;
    return second_phase_league || qualifiers == 2 || qualifiers == 4;
}

// The order of the fields is the stored format, and load reads them back in the same order, so the
// two have to change together.
bool BRA_STATE_RECORD::save(DATA_STREAM &stream) const
{
    return stream.write_char(teams) && stream.write_char(groups) && stream.write_char(meetings) &&
           stream.write_char(qualifiers) && stream.write_char(relegation_places) &&
           stream.write_long(first_amount) && stream.write_long(second_amount) &&
           stream.write_long(relegation_target) && stream.write_char(second_phase_league);
}

// Reads into a separate record, so a short stream or an unplayable record returns false and leaves
// the current one untouched.
bool BRA_STATE_RECORD::load(DATA_STREAM &stream)
{
    BRA_STATE_RECORD read;
    if (!stream.read_char(read.teams) || !stream.read_char(read.groups) || !stream.read_char(read.meetings) ||
        !stream.read_char(read.qualifiers) || !stream.read_char(read.relegation_places) ||
        !stream.read_long(read.first_amount) || !stream.read_long(read.second_amount) ||
        !stream.read_long(read.relegation_target) || !stream.read_char(read.second_phase_league))
        return false;
    if (!read.is_playable()) {
        report_error(true, "BRA_STATE_LEAGUE::load_extra() - The state's record cannot be played.", 0);
        return false;
    }
    *this = read;
    return true;
}

BRA_STATE_LEAGUE::BRA_STATE_LEAGUE(int32_t unique_id) : CHILD_COMP(unique_id, comp_types::regional_leagues)
{
    record.fill(unique_id);
    window_start_month = january;
    window_start_year_offset = 0;
    window_end_month = april;
    window_end_year_offset = 0;
    set_stage_count(2);
}

// Counts distinct final positions, where clubs placed alike in different groups share one. The
// figure also sets where the first phase's codes start.
int32_t BRA_STATE_LEAGUE::get_position_count() const
{
    if (!record.is_playable())
        return 0;
    if (record.second_phase_league)
        return record.qualifiers + (record.teams - record.qualifiers) / record.groups;
    // Champion and runner-up, then the remaining places in a group: 24 clubs in 2 groups give 22 /
    // 2 + 2 = 13.
    if (record.qualifiers == 2)
        return (record.teams - 2) / record.groups + 2;
    // Champion, runner-up and one position for both beaten semi-finalists: 16 clubs in 2 groups
    // give 12 / 2 + 3 = 9.
    return (record.teams - record.qualifiers) / record.groups + 3;
}

// Creates the first phase alone; the second has to wait until on_stage_finished knows its clubs.
void BRA_STATE_LEAGUE::create_first_stages(bool)
{
    set_stage_count(2);
    ARRAY<TEAM *, int16_t> teams;
    select_regional_league_teams(get_unique_id(), teams);
    if (record.groups == 1)
        append_stage(*this, new (std::nothrow) LEAGUE_STAGE(first_phase, teams, nullptr));
    else
        append_stage(*this, new (std::nothrow) GROUP_STAGE(first_phase, teams, nullptr));
}

// Gives settings for stage 0 or 1, and null for another index or an unplayable record. A team
// count of -1 asks for the record's own number, which is written back to the caller.
STAGE_SETTINGS *BRA_STATE_LEAGUE::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (!record.is_playable())
        return nullptr;
    if (stage_index == first_phase) {
        if (team_count == -1)
            team_count = record.teams;
        const int32_t start = get_position_count();
        if (record.groups == 1)
            return first_phase_league(*this, record, start);
        auto *settings = new (std::nothrow) GROUP_SETTINGS;
        if (!settings)
            return nullptr;
        settings->set_stage_name(groups_name);
        settings->group_count = record.groups;
        settings->naming_kind = 1;
        settings->draw_kind = 10;
        for (int32_t g = 0; g < record.groups; ++g)
            if (LEAGUE_SETTINGS *group = first_phase_league(*this, record, start))
                settings->set_group_settings(g, group);
        return settings;
    }
    if (stage_index != second_phase)
        return nullptr;
    if (team_count == -1)
        team_count = record.qualifiers;
    if (record.second_phase_league)
        return second_phase_league(*this, record, team_count);
    return second_phase_cup(*this, record, team_count);
}

void BRA_STATE_LEAGUE::on_stage_finished(STAGE *stage)
{
    // Goes on only for this competition's own first phase and while it is the sole stage, so a
    // repeated call cannot add a second phase twice.
    if (!stage || stage->get_index() != first_phase || stage != get_stage(first_phase) ||
        get_stage_list_count() != 1)
        return;
    ARRAY<TEAM *, int16_t> qualifiers;
    const NEXT_STAGE_INFO key(second_phase_key, -1);
    if (auto *groups = dynamic_cast<GROUP_STAGE *>(stage))
        groups->get_teams_for_next_stage(key, qualifiers, 255);
    else if (auto *league = dynamic_cast<LEAGUE_STAGE *>(stage))
        league->get_teams_for_next_stage(key, qualifiers, 255);
    // The choice has to agree with create_stage_settings, which reads the same flag to return
    // league or cup settings for this stage.
    if (record.second_phase_league)
        append_stage(*this, new (std::nothrow) LEAGUE_STAGE(second_phase, qualifiers, nullptr));
    else
        append_stage(*this, new (std::nothrow) CUP_STAGE(second_phase, qualifiers, nullptr, false));
}

// The count is filled in even when no description is wanted, and then the position is not checked.
// With a description, a position past the last returns false and leaves it unwritten.
bool BRA_STATE_LEAGUE::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                                int16_t *count)
{
    const int32_t places = get_position_count();
    if (count)
        *count = static_cast<int16_t>(places);
    if (!description)
        return true;
    if (position >= places)
        return false;
    const bool second_phase_place =
        position > 0 && (record.second_phase_league ? position < record.qualifiers : position == 1);
    if (position == 0)
        *description = {1, final_round, 0, 0};
    else if (second_phase_place)
        *description = {1, final_round, 1, 0};
    else
        *description = {record.groups, 0, 9, 0};
    return true;
}

bool BRA_STATE_LEAGUE::save_extra(DATA_STREAM &stream) const
{
    return record.save(stream);
}

// The loaded record replaces the one the constructor took from the table, so a later change to the
// table does not reach a league restored from a stream.
bool BRA_STATE_LEAGUE::load_extra(DATA_STREAM &stream)
{
    return record.load(stream);
}

// Has no stages of its own; the play happens in the children, numbered from 0 in the order of the
// chosen id list.
BRA_STATE::BRA_STATE(bool all_states) : PARENT_COMP(146829, comp_types::regional_leagues, 0)
{
    window_start_month = january;
    window_start_year_offset = 0;
    window_end_month = april;
    window_end_year_offset = 0;
    set_stage_count(0);
    int32_t position = 0;
    if (all_states) {
        for (const int32_t id : bra_state_ids::all)
            set_child(new (std::nothrow) BRA_STATE_LEAGUE(id), position++);
    } else {
        for (const int32_t id : bra_state_ids::largest)
            set_child(new (std::nothrow) BRA_STATE_LEAGUE(id), position++);
    }
}

// Does nothing for a child that is not one of this parent's state leagues or that has no stages,
// as the relegated clubs are read from the first stage.
void BRA_STATE::child_season_complete(CHILD_COMP *child)
{
    auto *state = dynamic_cast<BRA_STATE_LEAGUE *>(child);
    if (!state || state->get_parent_comp() != this || state->get_stage_list_count() < 1)
        return;
    const BRA_STATE_RECORD &record = state->get_record();
    STAGE *first = state->get_stage(0);
    std::vector<TEAM *> relegated;
    if (auto *groups = dynamic_cast<GROUP_STAGE *>(first)) {
        for (int32_t g = 0; g < groups->get_group_count(); ++g)
            if (LEAGUE_STAGE *group = groups->get_group(g))
                collect_relegated(*group, relegated);
    } else if (auto *league = dynamic_cast<LEAGUE_STAGE *>(first)) {
        collect_relegated(*league, relegated);
    }
    COMP *target = find_comp_by_id(record.relegation_target);
    // A club whose link has already changed is left alone. With no target found the link becomes
    // null, so the club joins those of no state.
    for (TEAM *team : relegated)
        if (team->get_extra_comp() == state)
            team->set_extra_comp(target);

    ARRAY<TEAM *, int16_t> linked;
    // Counted after the relegated clubs have been unlinked: a league of 12 that sent 2 down has 10
    // left and 2 missing.
    int32_t missing = record.teams - state->select_regional_league_teams(state->get_unique_id(), linked);
    // The target's clubs first, then the nation's clubs of no state; a club just sent down
    // does not come straight back.
    std::vector<const COMP *> sources;
    // A null target is not listed, since null already stands for the clubs of no state and would
    // be searched twice.
    if (target)
        sources.push_back(target);
    sources.push_back(nullptr);
    // A source is searched when its turn comes, best-reputed clubs first, and the work stops as
    // soon as the state is full. If the sources run out, the state stays short.
    for (const COMP *source : sources)
        for (TEAM *team : linked_first_teams(state->get_nation(), source, relegated)) {
            if (missing <= 0)
                return;
            team->set_extra_comp(state);
            --missing;
        }
}
