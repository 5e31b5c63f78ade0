/*
 * Builds the two Northern Irish leagues: their tables, fixture dates, promotion and relegation,
 * and the play-offs that tie neighbouring divisions together. A league starts with its table
 * alone, and further stages are added from on_stage_finished as results come in. Recipes hold what
 * differs between the tables, start_table and lay_out_dates turn one into settings, and
 * is_first_format picks which recipe a season uses. The two leagues find each other through
 * find_comp_by_id, and whichever table ends last triggers the play-off between them. That play-off
 * belongs to the premier division, while the first division holds a virtual stage for it.
 */
#include "rules/nir_leagues.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/find_comp.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/team_container.h"
#include "database/clubs/team.h"
#include "rules/association_recipes.h"

#include <new>

namespace {

using association_recipes::template_year;

constexpr uint8_t goal_difference = tie_rules::goal_difference;
constexpr uint8_t goals_scored = tie_rules::goals_scored;

// Weekdays run up to Saturday as 7, so Tuesday is 3.
constexpr int8_t any_weekday = 0;
constexpr int8_t tuesday = 3;
constexpr int8_t wednesday = 4;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

// Months count from zero, so January is 0 and December 11; the days beside them count from one.
constexpr int8_t january = 0;
constexpr int8_t march = 2;
constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t august = 7;
constexpr int8_t september = 8;
constexpr int8_t december = 11;

// The two names are the link between the full table and the sixes: the table's settings qualify
// positions under them and split_table asks for clubs by the same names. Changing one side alone
// would leave a six without its clubs.
constexpr int32_t top_six_name = 108;
constexpr int32_t bottom_six_name = 109;
constexpr int32_t playoff_round_name = 20;
// The place after the full table at 0 and the two sixes at 1 and 2.
constexpr int8_t playoff_stage = 3;
constexpr int8_t first_division_playoff_stage = 1;
// Three substitutes named.
constexpr uint8_t three_substitutes = 2;

// Dates from July on lie in the template year, earlier ones in the year after.
uint16_t year_of(int32_t month)
{
    // Month 6 is July, the turning point: August (7) falls in the template year and May (4) in the
    // next. A season's dates therefore run in order from August to May.
    return static_cast<uint16_t>(month >= 6 ? template_year : template_year + 1);
}

// A round pinned to a calendar day. It carries no year, since year_of derives that from the month.
struct ROUND_DAY
{
    int8_t day;
    int8_t month;
    int16_t hhmm;
};

// What the leagues' stages differ in; everything else they share.
struct TABLE_RECIPE
{
    // Used only when the caller leaves the team count open with -1.
    int16_t default_teams;
    uint8_t meetings;
    uint8_t settling_flags;
    int8_t first_weekday, first_day, first_month;
    int8_t last_weekday, last_day, last_month;
    // The clash mode: 1 keeps off the dates the cups hold.
    uint8_t clash_mode;
    // When set, no round is laid between 3 and 26 January.
    bool january_break;
    const ROUND_DAY *fixed_rounds;
    // Must match the length of the array behind fixed_rounds, as the loop over it has no other
    // bound; a null array goes with 0.
    int32_t fixed_round_count;
};

// Allocates the settings that the leagues' tables and sixes share; callers add the places, fates
// and dates. It returns null when memory runs out, so each caller checks before going on.
LEAGUE_SETTINGS *start_table(const TABLE_RECIPE &recipe, int16_t &team_count)
{
    // The count is a reference, so the default also reaches the caller.
    if (team_count == -1)
        team_count = recipe.default_teams;
    auto *settings = new (std::nothrow) LEAGUE_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_stage_name(-1);
    settings->team_count = static_cast<int8_t>(team_count);
    settings->meetings = recipe.meetings;
    settings->match_rules = 0;
    // The order matters: goal difference is the first tie rule and goals scored the second.
    settings->add_tie_rule(goal_difference);
    settings->add_tie_rule(goals_scored);
    settings->flags = recipe.settling_flags;
    settings->fixture_kind = 2;
    settings->substitution_rule = three_substitutes;
    settings->win_points = 3;
    return settings;
}

// Turns a recipe's dates into match dates on the settings. The settings need their meetings filled
// in first, because the period reads them from there and not from the recipe.
void lay_out_dates(ACTUAL_COMP &comp, LEAGUE_SETTINGS &settings, const TABLE_RECIPE &recipe)
{
    LEAGUE_DATE_BUILDER builder(template_year, comp, settings);
    LEAGUE_DATE_PERIOD period(builder);
    period.set_start_date(recipe.first_weekday, recipe.first_day, recipe.first_month, year_of(recipe.first_month));
    period.set_end_date(recipe.last_weekday, recipe.last_day, recipe.last_month, year_of(recipe.last_month));
    period.set_meetings(settings.meetings);
    period.reserved_date_mode = recipe.clash_mode;
    period.add_kick_off_time(saturday, -1);
    period.add_kick_off_time(wednesday, -1);
    if (recipe.january_break)
        period.add_break(wednesday, 3, january, year_of(january), friday, 26, january, year_of(january));
    // Without a rule group there is nothing to check against, and every fixed round is kept.
    const RULE_GROUP *group = comp.get_rule_group();
    const RULE_GROUP_SETTINGS *rules = group ? group->get_settings() : nullptr;
    for (int32_t i = 0; i < recipe.fixed_round_count; ++i) {
        const ROUND_DAY &round = recipe.fixed_rounds[i];
        // A holiday round that falls on a Sunday this season is left to the period.
        QV_SHORT_DATE on;
        // The check needs the real date of this season, so the template date is shifted by the
        // distance between the two years. For a season one year after the template, 3 January lies
        // in template_year + 1 and is checked in template_year + 2.
        on.set_date(round.day, round.month,
                    static_cast<uint16_t>(year_of(round.month) + builder.get_season_year() - template_year), 0);
        if (rules && !rules->is_fixture_date_allowed(on))
            continue;
        // The builder gets the date in the template year, like the period's start and end, and not
        // the shifted date used for the check.
        builder.add_fixed_date(round.day, round.month, year_of(round.month), round.hhmm, any_weekday, 1);
    }
    // Comes last, once the period, its break and the fixed rounds are all known.
    builder.create_match_dates(period);
}

// The 2002 full table has no Easter round: the split must come before the sixes begin.
const ROUND_DAY premier_first_format_rounds[] = {{28, december, 2000}, {3, january, 2000}, {26, december, 1500}};
const ROUND_DAY premier_rounds[] = {{18, april, 2000}, {28, december, 1500}};
const ROUND_DAY first_division_rounds[] = {{28, december, 1500}, {3, january, 1500}, {16, april, 1500}};

// Twelve clubs meeting three times give 11 x 3 = 33 rounds, which must end by 31 March because the
// sixes start on 7 April.
const TABLE_RECIPE premier_first_format = {12,       3,   1, saturday, 12, august, saturday, 31, march, 1, true,
                                           premier_first_format_rounds, 3};
// Six clubs meeting once give 5 rounds, which brings a club's season to 33 + 5 = 38 matches.
const TABLE_RECIPE premier_section = {6, 1, 1, saturday, 7, april, saturday, 5, may, 1, false, nullptr, 0};
const TABLE_RECIPE premier = {16, 2, 1, saturday, 26, august, saturday, 5, may, 1, true, premier_rounds, 2};
// Eight clubs meeting four times play 7 x 4 = 28 rounds; the later ten clubs play 9 x 4 = 36,
// hence the earlier start in August.
const TABLE_RECIPE first_division_first_format = {8,  4, 3, saturday, 30, september, saturday, 21, april, 0, false,
                                                  first_division_rounds, 3};
const TABLE_RECIPE first_division = {10, 4, 3, saturday, 11, august, wednesday, 26, april, 0, false,
                                     first_division_rounds, 3};

// A play-off match for clubs level on points and on the first tie rule: at the top, and
// at the last place above relegation when asked.
void add_tie_playoffs(LEAGUE_SETTINGS &settings, bool last_safe_place)
{
    auto *ties = new (std::nothrow) PLAYOFF_CONFIG;
    // Running out of memory here costs the league its tie play-offs but not its settings.
    if (!ties)
        return;
    ties->bytes[0] = 1;
    ties->bytes[4] = last_safe_place ? 1 : 0;
    ties->bytes[7] = 1;
    settings.set_playoff_config(ties);
}

// Null when there is no competition, no stage at that index, or a stage there that is not a
// league, so callers need a single check.
LEAGUE_STAGE *league_stage(ACTUAL_COMP *comp, int8_t index)
{
    return comp ? dynamic_cast<LEAGUE_STAGE *>(comp->get_stage(index)) : nullptr;
}

// State 2 is the one taken as finished. A league without a table counts as not finished.
bool table_finished(ACTUAL_COMP *comp)
{
    LEAGUE_STAGE *table = league_stage(comp, 0);
    return table && table->get_state(false) == 2;
}

// The first club of the table with that fate; none without one.
TEAM *club_of_fate(ACTUAL_COMP *comp, int8_t fate)
{
    const LEAGUE_STAGE *table = league_stage(comp, 0);
    for (int32_t i = 0; table && i < table->get_team_count(); ++i) {
        const LEAGUE_TEAM *row = table->get_row(i);
        if (row && row->fate == fate)
            return row->team;
    }
    return nullptr;
}

// The higher league's club first, drawn second.
CUP_STAGE *make_playoff(int8_t index, TEAM *higher, TEAM *lower)
{
    // A missing club means no play-off; add_or_drop accepts the null and reports false.
    if (!higher || !lower)
        return nullptr;
    ARRAY<TEAM *, int16_t> teams;
    teams.add(higher);
    teams.add(lower);
    const uint8_t placings[] = {2, 2, 1, 1};
    return new (std::nothrow) CUP_STAGE(index, teams, placings, false);
}

// The competition's own play-off, proxies of another's aside.
bool has_playoff(const ACTUAL_COMP &comp)
{
    for (int32_t i = 0; i < comp.get_stage_list_count(); ++i) {
        const STAGE *stage = comp.get_stage(i);
        // A virtual stage must not count. The first division holds one for the premier division's
        // play-off, and counting it would keep the first division from building its own.
        if (stage && !stage->is_virtual() && dynamic_cast<const CUP_STAGE *>(stage))
            return true;
    }
    return false;
}

// Hands a new stage to the competition, or deletes it when the competition refuses it. After a
// false result the pointer must not be used again.
bool add_or_drop(ACTUAL_COMP &comp, STAGE *stage)
{
    if (!stage)
        return false;
    if (comp.add_stage(stage, true))
        return true;
    delete stage;
    return false;
}

} // namespace

NIR_LEAGUE::NIR_LEAGUE(int32_t unique_id, uint8_t type_code, int8_t level) : ACTUAL_COMP(unique_id, type_code, level)
{
    // 28 August to 28 May of the next year.
    window_start_month = 7;
    window_start_year_offset = 0;
    window_end_month = 4;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
}

// Only the table is made here, at index 0. Later stages need its final positions.
void NIR_LEAGUE::create_first_stages(bool)
{
    ARRAY<TEAM *, int16_t> teams;
    pick_random_comp_teams(get_unique_id(), &teams, 0, true);
    add_or_drop(*this, new (std::nothrow) LEAGUE_STAGE(0, teams, nullptr));
}

// Serves the play-offs of both leagues. The league it is called on is always the higher side, and
// other_league is the division its opponent comes from.
STAGE_SETTINGS *NIR_LEAGUE::create_playoff_settings(int16_t &team_count, int32_t other_league) const
{
    CUP_SETTINGS *settings =
        association_recipes::start_cup_settings(association_recipes::playoff_stage_name_id, 2, team_count);
    if (!settings)
        return nullptr;
    // The builder only reads the competition.
    CUP_ROUND round(template_year, const_cast<NIR_LEAGUE &>(*this), *settings);
    round.set_stage_name(playoff_round_name);
    // One tie between two clubs, both entering in this round.
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 2;
    round.set_draw_date(1200, 1, may, year_of(may), tuesday);
    // The first leg is on Saturday 5 May and the second four days later, on Wednesday 9 May at
    // 20:00. The draw on 1 May comes before both.
    round.set_match_date(1500, 5, may, year_of(may), saturday, false);
    round.legs = 2;
    round.days_between_legs = 4;
    round.second_leg_kick_off = 2000;
    round.first_match_rules = 0;
    // Extra time, penalties, away goals after 90 minutes.
    round.second_match_rules = 7;
    round.replays = 0;
    round.substitution_rule = three_substitutes;
    round.venue_code = 1;
    round.fixture_kind = 5;
    round.draw_flags = 64;
    round.set_fate_codes(0, 8, 8, 8);
    round.set_fate_codes(1, 9, 9, 9);
    // The codes the other league's club gets there.
    round.add_fate_override(0, 1, -1, -1);
    round.add_fate_override(1, 2, -1, -1);
    round.add_to_settings();

    const int32_t own = get_unique_id();
    // Place 0 is the winner and 1 the loser, and the fate depends on the league a club comes from.
    // A higher club that wins is safe and one that loses is relegated; a lower club that wins is
    // promoted and one that loses stays where it is. Either way one club ends up in each division,
    // so the sizes hold.
    settings->add_round_set_league_fate(playoff_round_name, 0, own, 0, 0, row_fates::safe);
    settings->add_round_set_league_fate(playoff_round_name, 0, other_league, 0, 0, row_fates::promoted);
    settings->add_round_set_league_fate(playoff_round_name, 1, own, 0, 0, row_fates::relegated);
    settings->add_round_set_league_fate(playoff_round_name, 1, other_league, 0, 0, row_fates::safe);
    return settings;
}

NIR_PREM::NIR_PREM() : NIR_LEAGUE(nir_ids::premier_division, comp_types::top_league, 0) {}

void NIR_PREM::create_first_stages(bool start)
{
    // Four stages are the table, two sixes and the play-off; two are the table and the play-off.
    set_stage_count(static_cast<int8_t>(is_first_format() ? 4 : 2));
    NIR_LEAGUE::create_first_stages(start);
}

STAGE_SETTINGS *NIR_PREM::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == playoff_stage)
        return create_playoff_settings(team_count, nir_ids::first_division);
    if (!is_first_format()) {
        // A stage takes the index of its place: without the sixes the play-off is added
        // after the league, at 1.
        if (stage_index == 1)
            return create_playoff_settings(team_count, nir_ids::first_division);
        if (stage_index != 0)
            return nullptr;
        LEAGUE_SETTINGS *settings = start_table(premier, team_count);
        if (!settings)
            return nullptr;
        // Sixteen clubs meeting twice: 15 x 2 = 30.
        settings->matches_per_team = 30;
        settings->relegation_places = 1;
        settings->lower_playoff_places = 1;
        settings->first_phase = 1;
        settings->add_relegation(nir_ids::first_division);
        lay_out_dates(*this, *settings, premier);
        add_tie_playoffs(*settings, true);
        return settings;
    }
    if (stage_index == 0) {
        LEAGUE_SETTINGS *settings = start_table(premier_first_format, team_count);
        if (!settings)
            return nullptr;
        // 33 rounds before the split, 5 after.
        settings->matches_per_team = 38;
        settings->lower_playoff_places = 1;
        settings->first_phase = 1;
        // Positions count from zero, so 0 to 5 are the upper six places and 6 to 11 the lower six
        // of twelve.
        settings->add_position_qualification(0, 5, NEXT_STAGE_INFO(top_six_name));
        settings->add_position_qualification(6, 11, NEXT_STAGE_INFO(bottom_six_name));
        settings->add_relegation(nir_ids::first_division);
        settings->add_set_league_fate(row_fates::lower_playoff, get_unique_id(), 0, playoff_stage,
                                      row_fates::lower_playoff);
        lay_out_dates(*this, *settings, premier_first_format);
        return settings;
    }
    if (stage_index == 1 || stage_index == 2) {
        LEAGUE_SETTINGS *settings = start_table(premier_section, team_count);
        if (!settings)
            return nullptr;
        // The sections' results count in the full table.
        settings->linked_stage_mode = 1;
        settings->linked_stage_index = 0;
        lay_out_dates(*this, *settings, premier_section);
        // The bottom six also settle the last safe place.
        add_tie_playoffs(*settings, stage_index == 2);
        return settings;
    }
    return nullptr;
}

// Only the table at index 0 moves the season on; the end of a six or of the play-off adds nothing
// here.
void NIR_PREM::on_stage_finished(STAGE *stage)
{
    if (!stage || stage->get_index() != 0)
        return;
    if (is_first_format()) {
        // The number of stages tells how far the season has come: 1 means the table has not been
        // split, 3 that both sixes exist. A successful split makes the second test true in the
        // same call, so add_playoff_stage has to check for itself that the table is finished.
        if (get_stage_list_count() == 1)
            split_table();
        if (get_stage_list_count() == 3)
            add_playoff_stage();
        return;
    }
    if (get_stage_list_count() == 1)
        add_playoff_stage();
}

// Makes the sixes out of the full table, the top six at index 1 and the bottom six at 2.
// create_stage_settings relies on this order, since it gives the last safe place's tie play-off to
// index 2 only.
void NIR_PREM::split_table()
{
    LEAGUE_STAGE *table = league_stage(this, 0);
    if (!table)
        return;
    ARRAY<TEAM *, int16_t> top;
    table->get_teams_for_next_stage(NEXT_STAGE_INFO(top_six_name), top, 255);
    ARRAY<TEAM *, int16_t> bottom;
    table->get_teams_for_next_stage(NEXT_STAGE_INFO(bottom_six_name), bottom, 255);
    add_or_drop(*this, new (std::nothrow) LEAGUE_STAGE(1, top, nullptr));
    add_or_drop(*this, new (std::nothrow) LEAGUE_STAGE(2, bottom, nullptr));
    set_stage_count(1);
    // Set only once the split is made; 6 is the same boundary as in the position ranges 0 to 5 and
    // 6 to 11.
    if (auto *settings = dynamic_cast<LEAGUE_SETTINGS *>(table->get_settings()))
        settings->split_position = 6;
}

// Pairs the club in this table's lower play-off place with one from the first division. Both
// leagues call it, so it returns quietly until everything it needs is there, and the later caller
// gets the stage built.
void NIR_PREM::add_playoff_stage()
{
    // Either league's end may ask for it; it is built once.
    if (has_playoff(*this))
        return;
    if (!table_finished(this))
        return;
    auto *first = dynamic_cast<ACTUAL_COMP *>(find_comp_by_id(nir_ids::first_division));
    const bool first_running = first && first->is_active(true);
    // A running first division must finish first, or its play-off club is not yet known. One that
    // is not running is not waited for.
    if (first_running && !table_finished(first))
        return;
    TEAM *own = club_of_fate(this, row_fates::lower_playoff);
    if (!own)
        return;
    TEAM *challenger = nullptr;
    if (first_running) {
        challenger = club_of_fate(first, row_fates::upper_playoff);
    } else {
        // Without a first division season its best club comes straight up and the next
        // one plays.
        ARRAY<TEAM *, int16_t> picked;
        // Skips the strongest club and takes one, so the challenger is the second strongest.
        if (pick_strongest_teams(nir_ids::first_division, 1, 1, picked) > 0)
            challenger = picked.get(0);
    }
    CUP_STAGE *playoff = make_playoff(playoff_stage, own, challenger);
    // The tests must stay in this order: if the stage was refused it has been deleted, and the
    // short circuit keeps the stale pointer from reaching add_virtual_stage.
    if (add_or_drop(*this, playoff) && first_running && first->add_virtual_stage(playoff, -1)) {
        // The proxy may be the last stage the first division waits for, after its last
        // result (the first format's play-off comes once the sixes are over): have its
        // next pass look at its season again, so that it completes and records its
        // champion then, not only when the roll finds it over.
        first->set_results_pending(1);
    }
}

// The first format grows from 12 clubs to 16: four come up and none goes down directly. The
// play-off swaps clubs one for one and does not alter the sum.
int8_t NIR_PREM::get_team_count_change() const
{
    return is_first_format() ? 4 : 0;
}

NIR_FIRST::NIR_FIRST() : NIR_LEAGUE(nir_ids::first_division, comp_types::lower_league, 1)
{
    set_stage_count(2);
}

// Index 1 has settings only in the later format, since the first one has no play-off with the
// division below.
STAGE_SETTINGS *NIR_FIRST::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == first_division_playoff_stage)
        return is_first_format() ? nullptr : create_playoff_settings(team_count, nir_ids::unplayed_division);
    if (stage_index != 0)
        return nullptr;
    const TABLE_RECIPE &recipe = is_first_format() ? first_division_first_format : first_division;
    LEAGUE_SETTINGS *settings = start_table(recipe, team_count);
    if (!settings)
        return nullptr;
    settings->upper_playoff_places = 1;
    settings->tv_final_dates_left_out = 0;
    settings->add_qualification(row_fates::upper_playoff,
                                NEXT_STAGE_INFO(association_recipes::playoff_stage_name_id));
    settings->add_promotion(nir_ids::premier_division);
    if (is_first_format()) {
        // Four go up to match the premier division's growth by four.
        settings->promotion_places = 4;
        // No club goes down, but the action lets the season's end fill the growing division.
        settings->add_relegation(nir_ids::unplayed_division);
    } else {
        settings->promotion_places = 1;
        settings->lower_playoff_places = 1;
        settings->relegation_places = 1;
        settings->add_relegation(nir_ids::unplayed_division);
        settings->add_qualification(row_fates::lower_playoff,
                                    NEXT_STAGE_INFO(association_recipes::playoff_stage_name_id));
    }
    lay_out_dates(*this, *settings, recipe);
    return settings;
}

// Handles two endings: the play-off with the division below, whose winner may have to be taken up,
// and the table, which may release one or both play-offs.
void NIR_FIRST::on_stage_finished(STAGE *stage)
{
    if (stage && stage->get_index() == first_division_playoff_stage) {
        take_up_playoff_winner(dynamic_cast<CUP_STAGE *>(stage));
        return;
    }
    // With more than one stage in the list the play-offs have already been dealt with.
    if (!stage || stage->get_index() != 0 || get_stage_list_count() != 1)
        return;
    auto *premier = dynamic_cast<NIR_PREM *>(find_comp_by_id(nir_ids::premier_division));
    // The premier division may have finished earlier and been turned away because this table was
    // still running, so it is asked again here.
    if (premier && table_finished(premier))
        premier->add_playoff_stage();
    if (!is_first_format())
        add_playoff_stage();
}

void NIR_FIRST::take_up_playoff_winner(CUP_STAGE *playoff)
{
    // The division below runs no season, so the play-off cannot mark its club there: a
    // winner from below comes up through the list the season end fills the division from.
    if (!playoff || playoff->is_virtual())
        return;
    ARRAY<TEAM *, int16_t> teams;
    playoff->get_teams(teams);
    ARRAY<TEAM *, int16_t> &extra = get_extra_team_list();
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        TEAM *team = teams.get(i);
        // Starts at a value other than 0, the winner's code, so a club counts as the winner only
        // if the lookup says so.
        uint8_t code = 2;
        // Passes over clubs already in this division, since a winner from here simply stays, as
        // well as clubs with no round in the play-off and the loser.
        if (!team || team->get_division() == this || playoff->find_last_round_of_team(team, code) < 0 || code != 0)
            continue;
        // The stage's end may be handled more than once, and the club must not be listed twice.
        bool listed = false;
        for (int32_t j = 0; j < extra.get_count() && !listed; ++j)
            listed = extra.get(j) == team;
        if (!listed)
            add_to_extra_team_list(team);
    }
}

// Builds the play-off with the division below, once, after the table is finished. Nothing is added
// if no club holds the lower play-off place or the division below yields no opponent.
void NIR_FIRST::add_playoff_stage()
{
    if (has_playoff(*this) || !table_finished(this))
        return;
    TEAM *own = club_of_fate(this, row_fates::lower_playoff);
    if (!own)
        return;
    // The unplayed division's best club comes straight up and the next one plays.
    ARRAY<TEAM *, int16_t> picked;
    if (pick_strongest_teams(nir_ids::unplayed_division, 1, 1, picked) > 0)
        add_or_drop(*this, make_playoff(first_division_playoff_stage, own, picked.get(0)));
}

// The first format starts with 8 clubs, sends 4 up and takes 6 in: 8 - 4 + 6 = 10, the size of the
// later table.
int8_t NIR_FIRST::get_team_count_change() const
{
    return is_first_format() ? 6 : 0;
}

// Moves the clubs named in first_up into the first six positions. Clubs are only swapped, so the
// list keeps its length and its members, and the result is always true.
bool NIR_FIRST::check_team_list(ARRAY<TEAM *, int16_t> &teams)
{
    static const int32_t first_up[] = {130159, 130171, 130173, 130174, 130175, 130176};
    constexpr int32_t places = 6;
    auto listed = [](const TEAM *team) {
        const CLUB *club = team ? team->get_club() : nullptr;
        if (!club)
            return false;
        for (const int32_t id : first_up)
            if (club->get_unique_id() == id)
                return true;
        return false;
    };
    int32_t met = 0;
    // Stops early once six listed clubs have been met, as there are no more to find.
    for (int32_t i = 0; i < teams.get_count() && met < places; ++i) {
        TEAM *team = teams.get(i);
        if (!listed(team))
            continue;
        ++met;
        // Already among the first six: it counts as met but keeps its position.
        if (i < places)
            continue;
        // Looks for the first of the six positions held by a club that is not listed, so that no
        // listed club is pushed out. With listed clubs at 0 and 1 and another at 9, the one at 9
        // goes to 2 and the club from 2 goes to 9.
        for (int32_t j = 0; j < places && j < teams.get_count(); ++j) {
            if (listed(teams.get(j)))
                continue;
            // The displaced club is written first, while position j still holds it; the listed
            // club is kept in team meanwhile.
            teams.set(teams.get(j), i, false);
            teams.set(team, j, false);
            break;
        }
    }
    return true;
}
