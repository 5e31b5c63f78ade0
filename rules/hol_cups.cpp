/*
 * Builds the national cup and the super cup: who enters, how the rounds are sized and when they
 * are played. The national cup runs in two steps. The group stage is made at the start from the
 * candidates left after choose_late_entrants has set seven clubs aside, and when it finishes
 * on_stage_finished joins its qualifiers with those seven in the knock-out stage. The late
 * entrants are therefore state that must survive between the two steps, which is why they are
 * saved and loaded with the competition. Settings and date rows meet through shared stage names,
 * so the two have to be changed together.
 */
#include "rules/hol_cups.h"

#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/group_stage.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/team_container.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/data_stream.h"
#include "rules/association_recipes.h"
#include "rules/hol_leagues.h"

#include <new>

using association_recipes::ROUND_DATE;
using association_recipes::template_year;

namespace {

constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t tuesday = 3;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

constexpr uint8_t february = 1;
constexpr uint8_t march = 2;
constexpr uint8_t april = 3;
constexpr uint8_t june = 5;
constexpr uint8_t july = 6;
constexpr uint8_t august = 7;
constexpr uint8_t september = 8;
constexpr uint8_t november = 10;
constexpr uint8_t december = 11;

constexpr int32_t group_stage_name = 73;
constexpr int32_t first_round = 6;
constexpr int32_t final_round = 20;
// Extra time with a golden goal, then penalties.
constexpr uint16_t golden_goal = 35;
// The clubs taken whatever their division, and the European cups whose clubs enter late.
constexpr int32_t listed_clubs[] = {992, 1046};
constexpr int32_t european_cups[] = {1301394, 1301396, 1301398};

// Walks from the database to the competition's history and gives null as soon as a link is
// missing, so callers must expect no team. The place indexes the history's team array directly and
// has to be one of the COMP_HISTORY places.
TEAM *recorded_team(int32_t comp_id, int32_t place)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *comps = database ? database->get_table(table_ids::competitions) : nullptr;
    const auto *comp = comps ? dynamic_cast<const COMP *>(comps->find_by_id(comp_id)) : nullptr;
    const COMP_HISTORY *history = comp ? comp->get_history() : nullptr;
    return history ? dynamic_cast<TEAM *>(history->teams[place]) : nullptr;
}

// Same null-on-any-gap lookup as recorded_team, for a club's first team.
TEAM *first_team_of_club(int32_t club_id)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *clubs = database ? database->get_table(table_ids::clubs) : nullptr;
    const auto *club = clubs ? dynamic_cast<const CLUB *>(clubs->find_by_id(club_id)) : nullptr;
    return club ? dynamic_cast<TEAM *>(club->get_first_team()) : nullptr;
}

// Compares pointers, so a team counts as listed when the very same object is in the array.
bool is_listed(const ARRAY<TEAM *, int16_t> &teams, const TEAM *team)
{
    for (int32_t i = 0; i < teams.get_count(); ++i)
        if (teams.get(i) == team)
            return true;
    return false;
}

// The team must not be null. Either of its two European competitions may be, and then simply
// matches nothing.
bool plays_in_europe(const TEAM *team)
{
    for (const COMP *comp : {team->get_continental_place(), team->get_continental_cup()})
        for (const int32_t id : european_cups)
            if (comp && comp->get_unique_id() == id)
                return true;
    return false;
}

// The source must hold at least one team, as an empty list would give index -1. Taking from the
// end leaves the order of the rest untouched, so a sorted list stays sorted while it is drained.
void move_last(ARRAY<TEAM *, int16_t> &from, ARRAY<TEAM *, int16_t> &to)
{
    const int32_t last = from.get_count() - 1;
    to.add(from.get(last));
    from.remove(last, false, true);
}

// The competition keeps the stage once add_stage accepts it; a refused one still belongs to this
// function and is deleted here.
void add_cup_stage(ACTUAL_COMP &comp, int8_t index, const ARRAY<TEAM *, int16_t> &teams)
{
    auto *stage = new (std::nothrow) CUP_STAGE(index, teams, nullptr, false);
    if (stage && !comp.add_stage(stage, true))
        delete stage;
}

// One group of the opening stage; the three-team group sends one club on, the others two.
LEAGUE_SETTINGS *cup_group(ACTUAL_COMP &comp, int8_t teams)
{
    auto *group = new (std::nothrow) LEAGUE_SETTINGS;
    if (!group)
        return nullptr;
    group->team_count = teams;
    group->meetings = 1;
    for (const uint8_t rule : {tie_rules::head_to_head, tie_rules::goal_difference, tie_rules::goals_scored})
        group->add_tie_rule(rule);
    group->flags = 4;
    // Nineteen groups of four send two clubs each and the group of three sends one: 19 * 2 + 1 =
    // 39 qualifiers.
    group->promotion_places = teams == 3 ? 1 : 2;
    group->fixture_kind = 3;
    group->substitution_rule = 0;
    static const uint8_t four[3][4] = {{0, 0, 7, 7}, {0, 0, 7, 7}, {6, 6, 7, 7}};
    static const uint8_t three[3][4] = {{0, 7, 7, 7}, {0, 7, 7, 7}, {6, 7, 7, 7}};
    const uint8_t(*orders)[4] = teams == 3 ? three : four;
    group->set_fixture_orders(orders[0], orders[1], orders[2]);
    // The qualifiers are filed under first_round, the same key on_stage_finished uses to collect
    // them. Changing one without the other would leave the knock-out stage without them.
    group->add_qualification(5, NEXT_STAGE_INFO(first_round));
    LEAGUE_DATE_BUILDER builder(template_year, comp, *group);
    // Three match days suit both sizes: four teams meeting once need three, and three teams also
    // need three because one club rests each time. The parts 0 to 2 match the three group rows in
    // add_round_dates.
    for (int32_t part = 0; part < 3; ++part)
        builder.add_template_date(group_stage_name, part);
    return group;
}

} // namespace

HOL_CUP::HOL_CUP() : ACTUAL_COMP(hol_ids::cup, comp_types::national_cup, 0)
{
    window_start_month = august;
    window_start_year_offset = 0;
    window_end_month = june;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    QV_SHORT_DATE start;
    // The start, 24 July, is stored as a day of the year; the template year just serves to work
    // out that number.
    start.set_date(24, july, template_year, 0);
    set_start_day(start.get_day_of_year());
    set_start_year_offset(0);
}

void HOL_CUP::create_first_stages(bool)
{
    // Two stages are announced but just the groups are made here; the knock-out stage has to wait
    // for their qualifiers.
    set_stage_count(2);
    ARRAY<TEAM *, int16_t> candidates;
    // The listed clubs are taken first; one the world lacks, or that plays in either
    // league and so comes with it, is passed over.
    for (const int32_t club_id : listed_clubs) {
        TEAM *team = first_team_of_club(club_id);
        const COMP *division = team ? team->get_division() : nullptr;
        // A team without a division counts as outside the leagues and is taken.
        const bool in_league = division && (division->get_unique_id() == hol_ids::first_division ||
                                            division->get_unique_id() == hol_ids::second_division);
        if (team && !in_league && !is_listed(candidates, team))
            candidates.add(team);
    }
    pick_random_comp_teams(hol_ids::first_division, &candidates, -1, true);
    pick_random_comp_teams(hol_ids::second_division, &candidates, -1, true);
    setup_team_stats(&candidates, -1, 0, 0);
    // Must come before the shortfall is worked out, because it takes clubs out of the candidates.
    // With 18 clubs from each league and both listed clubs, 38 candidates become 31, and 79 - 31 =
    // 48 are still to be drawn.
    choose_late_entrants(candidates);
    const int32_t wanted = entrant_count - candidates.get_count();
    if (wanted > 0) {
        // Neither a candidate nor a late entrant is drawn again.
        ARRAY<TEAM *, int16_t> listed;
        for (int32_t i = 0; i < late_entrants.get_count(); ++i)
            listed.add(late_entrants.get(i));
        for (int32_t i = 0; i < candidates.get_count(); ++i)
            listed.add(candidates.get(i));
        // Entries before this index are the copies put in to block repeats. Those after it are the
        // newly drawn clubs, the part that is carried over to the candidates.
        const int32_t skip = listed.get_count();
        select_comp_teams(association_recipes::non_league_pool_id, listed, wanted, hol_ids::nation, true, -1, true);
        for (int32_t i = skip; i < listed.get_count(); ++i)
            candidates.add(listed.get(i));
    }
    auto *groups = new (std::nothrow) GROUP_STAGE(0, candidates, nullptr);
    if (groups && !add_stage(groups, true))
        delete groups;
}

// Moves clubs between the two lists until seven are held back, or fewer if the candidates run out.
// With nine clubs in Europe the two of lowest reputation return to the candidates; with five, the
// two best candidates join them. The candidates may come back in a different order.
void HOL_CUP::choose_late_entrants(ARRAY<TEAM *, int16_t> &candidates)
{
    late_entrants.clear(false, true);
    // Runs backwards so that removing an entry does not shift those still to be looked at.
    for (int32_t i = candidates.get_count() - 1; i >= 0; --i) {
        TEAM *team = candidates.get(i);
        if (team && plays_in_europe(team)) {
            late_entrants.add(team);
            candidates.remove(i, false, true);
        }
    }
    // Best first: the weakest go back to the groups.
    late_entrants.sort(&TEAM::compare_by_reputation_descending);
    while (late_entrants.get_count() > late_entrant_count)
        move_last(late_entrants, candidates);
    if (late_entrants.get_count() < late_entrant_count) {
        // Weakest first: the best candidates make up the number.
        candidates.sort(&TEAM::compare_by_reputation_ascending);
        while (late_entrants.get_count() < late_entrant_count && candidates.get_count() > 0)
            move_last(candidates, late_entrants);
    }
}

STAGE_SETTINGS *HOL_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    // A team count of -1 asks for the stage's own size, which is written back to the caller.
    if (stage_index == 0) {
        if (team_count == -1)
            team_count = entrant_count;
        auto *settings = new (std::nothrow) GROUP_SETTINGS;
        if (!settings)
            return nullptr;
        settings->set_stage_name(group_stage_name);
        settings->group_count = 20;
        settings->naming_kind = 0;
        settings->draw_kind = draw_kinds::reputation_pots;
        // Groups 0 to 18 have four teams and group 19 has three: 19 * 4 + 3 = 79, which must stay
        // equal to entrant_count. A group that could not be allocated is left unset.
        for (int32_t i = 0; i < 20; ++i)
            if (LEAGUE_SETTINGS *group = cup_group(*this, static_cast<int8_t>(i == 19 ? 3 : 4)))
                settings->set_group_settings(i, group);
        return settings;
    }
    if (stage_index != 1)
        return nullptr;
    // The 46 clubs are the 39 group qualifiers plus the seven late entrants.
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 46, team_count);
    if (!settings)
        return nullptr;
    // Sizes must follow from the round before: 40 clubs leave 20, then 10, and six new ones make
    // 16, followed by 8, 4 and 2. New entrants add up to 40 + 6 = 46, the size of the stage. As
    // the groups supply 39 clubs, one late entrant is needed to fill the first round.
    const struct
    {
        int32_t stage_name;
        int16_t teams;
        int16_t new_entrants;
    } rounds[] = {{first_round, 40, 40}, {7, 20, 0}, {8, 16, 6}, {17, 8, 0}, {18, 4, 0}, {final_round, 2, 0}};
    int32_t previous = -1;
    for (const auto &entry : rounds) {
        CUP_ROUND round(template_year, *this, *settings);
        round.set_stage_name(entry.stage_name);
        round.team_count = entry.teams;
        round.tie_count = static_cast<int16_t>(entry.teams / 2);
        round.new_entrants = entry.new_entrants;
        round.set_prize_money(0, 0, 0);
        round.substitution_rule = 0;
        round.draw_flags = 0;
        round.first_match_rules = golden_goal;
        round.fixture_kind = entry.stage_name >= 17 ? 5 : 3;
        round.legs = 1;
        round.replays = 0;
        // The opening round has no earlier one to count from, so its draw has a fixed date; later
        // draws are placed relative to the round named in previous.
        if (previous == -1)
            round.set_draw_date(1200, 7, november, template_year, tuesday);
        else
            round.set_draw_date_after_round(1200, previous, 1);
        // Match dates are looked up by stage name, so a round added to this table also needs a row
        // in add_round_dates.
        round.set_match_dates_from_template(entry.stage_name, -1, -1, -1);
        if (entry.stage_name == final_round)
            round.venue_code = 2;
        round.add_to_settings();
        previous = entry.stage_name;
    }
    settings->set_round_fate_codes(0, 0);
    return settings;
}

void HOL_CUP::on_stage_finished(STAGE *stage)
{
    // Reacts to the groups alone, and just while they are the one stage in the list, so a repeated
    // call cannot add a second knock-out stage.
    if (!stage || stage->get_index() != 0 || get_stage_list_count() != 1)
        return;
    auto *groups = dynamic_cast<GROUP_STAGE *>(get_stage(0));
    if (!groups || groups->get_state(false) != 2)
        return;
    ARRAY<TEAM *, int16_t> teams;
    groups->get_teams_for_next_stage(NEXT_STAGE_INFO(first_round), teams, 255);
    teams.sort(&TEAM::compare_by_reputation_descending);
    // Sorts a copy, leaving the member list in the order in which it was chosen and saved.
    ARRAY<TEAM *, int16_t> late;
    for (int32_t i = 0; i < late_entrants.get_count(); ++i)
        late.add(late_entrants.get(i));
    late.sort(&TEAM::compare_by_reputation_descending);
    // The late entrants go behind all the qualifiers rather than being sorted in among them: 39 +
    // 7 = 46 entries, two runs that each go from best to weakest.
    for (int32_t i = 0; i < late.get_count(); ++i)
        teams.add(late.get(i));
    add_cup_stage(*this, 1, teams);
}

void HOL_CUP::add_round_dates()
{
    // Times are hours and minutes in one number, so 1930 is half past seven in the evening. The
    // group stage has three rows told apart by part 0, 1 and 2; the knock-out rounds have one row
    // each, with part -1.
    static const ROUND_DATE dates[] = {
        {1930, friday, 11, august, group_stage_name, 0, 1, 255, -1},
        {1930, tuesday, 15, august, group_stage_name, 1, 1, 255, -1},
        {1930, tuesday, 22, august, group_stage_name, 2, 1, 255, -1},
        {1930, tuesday, 7, november, first_round, -1, 1, 255, -1},
        {1930, tuesday, 5, december, 7, -1, 1, 0, 0},
        {1930, tuesday, 6, february, 8, -1, 1, 0, 0},
        {1930, monday, 6, march, 17, -1, 1, 0, 0},
        {1500, monday, 16, april, 18, -1, 1, 0, 0},
        {1930, saturday, 2, june, final_round, -1, 1, 255, -1},
    };
    association_recipes::add_round_date_template(*this, dates, sizeof dates / sizeof dates[0]);
}

bool HOL_CUP::save_extra(DATA_STREAM &stream) const
{
    // The count goes first because load_extra needs it to know how many references follow; both
    // methods must keep the same layout.
    if (!stream.write_short(late_entrants.get_count()))
        return false;
    for (int32_t i = 0; i < late_entrants.get_count(); ++i)
        if (!DATABASE::write_team_reference(late_entrants.get(i), stream, 0, false))
            return false;
    return true;
}

bool HOL_CUP::load_extra(DATA_STREAM &stream)
{
    late_entrants.clear(false, true);
    DATABASE *database = get_database();
    int16_t count = 0;
    // A negative count is refused before the loop. The list has already been cleared, so a failed
    // load leaves it empty or partly filled.
    if (!database || !stream.read_short(count) || count < 0)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        TEAM_BASE *team = nullptr;
        if (!database->read_team_reference(team, stream))
            return false;
        // A reference that does not lead to a TEAM is still read, keeping the stream in step, but
        // is not listed. The list can end up shorter than the count.
        if (auto *listed = dynamic_cast<TEAM *>(team))
            late_entrants.add(listed);
    }
    return true;
}

bool HOL_CUP::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description, int16_t *count)
{
    // Rows run from the winner down to the clubs that go out in the groups. The leading numbers
    // follow from the round sizes: the round of 40 loses 20, the round of 20 loses 10, and the
    // groups lose 79 - 39 = 40. Together they make 86, the 79 group clubs and the seven late
    // entrants.
    static const STAGE_POSITION_DESCRIPTION places[] = {
        {1, final_round, 0, 0}, {1, final_round, 1, 0}, {2, 18, 1, 0},  {4, 17, 1, 0},
        {8, 8, 1, 0},           {10, 7, 1, 0},          {20, 6, 1, 0},  {40, group_stage_name, 9, 0},
    };
    if (position >= std::size(places))
        return false;
    // Both outputs are optional; passing null for them still tells whether the position exists.
    if (description)
        *description = places[position];
    if (count)
        *count = places[position].count;
    return true;
}

HOL_SUPER_CUP::HOL_SUPER_CUP() : ACTUAL_COMP(hol_ids::super_cup, comp_types::super_cup, -1)
{
    // Unlike the national cup, the window opens and closes within the same year.
    window_start_month = august;
    window_start_year_offset = 0;
    window_end_month = september;
    window_end_year_offset = 0;
    fixture_rules_index = 0;
}

void HOL_SUPER_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    TEAM *champion = recorded_team(hol_ids::first_division, COMP_HISTORY::winner);
    TEAM *holder = recorded_team(hol_ids::cup, COMP_HISTORY::winner);
    // The league runner-up plays when the holder is also the champion.
    if (holder && holder == champion)
        holder = recorded_team(hol_ids::first_division, COMP_HISTORY::runner_up);
    if (holder)
        teams.add(holder);
    if (champion)
        teams.add(champion);
    // With an incomplete history the list may hold fewer than two teams; the stage is made just
    // when this check accepts it.
    if (association_recipes::check_super_cup_entrants(*this, teams))
        add_cup_stage(*this, 0, teams);
}

STAGE_SETTINGS *HOL_SUPER_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 2, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    round.set_stage_name(-1);
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 2;
    round.legs = 1;
    round.replays = 0;
    round.first_match_rules = golden_goal;
    round.substitution_rule = 0;
    round.draw_flags = 0;
    round.fixture_kind = 3;
    round.set_prize_money(0, 0, 0);
    round.set_draw_date(1200, 7, august, template_year, monday);
    // The round itself is named -1, yet its date is looked up under final_round, the name used by
    // the row in add_round_dates.
    round.set_match_dates_from_template(final_round, -1, -1, -1);
    round.venue_code = 2;
    round.add_to_settings();
    return settings;
}

void HOL_SUPER_CUP::add_round_dates()
{
    static const ROUND_DATE dates[] = {{1500, sunday, 13, august, final_round, -1, 1, 255, -1}};
    association_recipes::add_round_date_template(*this, dates, 1);
}
