/*
 * Runs Switzerland's top two divisions in two formats, chosen by the season year. Ordinarily each
 * is one league from July to May. In the split season each plays a qualifying league of twelve
 * until December, and its table then feeds rounds of eight in spring. One of these rounds is
 * shared: it belongs to the top division but takes four clubs from each, so it can be built only
 * when both qualifying leagues have ended. Both divisions' on_stage_finished therefore lead to
 * SWI_FIRST::build_next_stages, and the later of the two completes the round.
 */
#include "rules/swi_leagues.h"

#include "competitions/find_comp.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/stage_fate_action.h"
#include "rules/association_recipes.h"

#include <algorithm>
#include <new>
#include <vector>

using association_recipes::FIXED_ROUND;
using association_recipes::KICK_OFF_SLOT;
using association_recipes::LEAGUE_RECIPE;
using association_recipes::TV_SLOT;
using association_recipes::add_league_table;
using association_recipes::current_year;

namespace {

constexpr uint8_t goal_difference = tie_rules::goal_difference;
constexpr uint8_t goals_scored = tie_rules::goals_scored;

constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t wednesday = 4;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

constexpr int8_t february = 1;
constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t july = 6;
constexpr int8_t december = 11;

constexpr uint8_t tv_broadcast = 2;
constexpr uint8_t tv_pick = 0;

// The closing byte of a round that follows a qualifying league: its table is no season's
// record of its own.
constexpr uint8_t not_a_record_table = 2;

// The fates the rounds hand back to the qualifying leagues' rows.
constexpr uint8_t champion_fate = 2;
constexpr uint8_t champion_row = 255;
// These numbers have two roles. In add_set_league_fate the first argument is the fate a club met
// in the round and the last is what this makes of its row in the qualifying league, so 4 is both
// round_bottom_six and goes_down, and 6 is a good finish in the round but stays_up or stays_down
// in the row.
constexpr uint8_t round_bottom_six = 4;
constexpr uint8_t round_top_two = 6;
constexpr uint8_t stays_up = 6;
constexpr uint8_t goes_down = 4;
constexpr uint8_t stays_down = 6;
constexpr uint8_t goes_up = 1;

const KICK_OFF_SLOT ordinary_kick_offs[] = {{saturday, -1}, {wednesday, -1}};
// The split season has a Sunday slot as well; its qualifying leagues close on a Sunday, 10
// December.
const KICK_OFF_SLOT split_kick_offs[] = {{saturday, -1}, {sunday, -1}, {wednesday, -1}};
const FIXED_ROUND ordinary_fixed[] = {{18, april, 2000}, {26, december, 1500}};
const FIXED_ROUND qualifying_fixed[] = {{28, december, 2000}, {26, december, 1500}};
const FIXED_ROUND round_fixed[] = {{18, april, 2000}};
const TV_SLOT tv_slots[] = {{sunday, 2, 2000, saturday, tv_broadcast, tv_pick},
                            {saturday, 2, 2000, friday, tv_broadcast, tv_pick}};

// Ten clubs meet four times; the last goes down.
const LEAGUE_RECIPE ordinary_top = {10, {goal_difference, goals_scored, 255}, league_flags::title, 0, 0, 1, -1,
                                    swi_ids::second_division, false, false, {saturday, 8, july},
                                    {saturday, 26, may}, ordinary_kick_offs, 2, ordinary_fixed, 2, tv_slots, 2,
                                    1, {monday, 11, december}, {friday, 23, february}, -1, 2, nullptr, 0, 4};

// Sixteen clubs meet twice; the champion goes up and the last down. The fate actions are
// given apart: relegation comes first.
const LEAGUE_RECIPE ordinary_second = {16, {goal_difference, goals_scored, 255},
                                       league_flags::title | league_flags::top_zone_promotion, 1, 0, 1, -1, -1,
                                       false, false, {saturday, 10, july}, {saturday, 26, may},
                                       ordinary_kick_offs, 2, ordinary_fixed, 2, nullptr, 0, 1,
                                       {monday, 11, december}, {friday, 23, february}, -1, 2};

// The season 2002's stages: the places and fate actions are given apart.
LEAGUE_RECIPE split_stage(int16_t teams, uint16_t flags, bool qualifying, uint8_t period, bool television)
{
    // All places start at zero here, so a caller that forgets to set them gets a league without
    // promotion or relegation places. The flags are cut to eight bits, so a flag above 255 would
    // be lost without notice.
    LEAGUE_RECIPE recipe = {teams, {goal_difference, goals_scored, 255}, static_cast<uint8_t>(flags), 0, 0, 0, -1, -1,
                            false, false, {saturday, 8, july}, {sunday, 10, december}, split_kick_offs, 3,
                            nullptr, 0, television ? tv_slots : nullptr, television ? 2 : 0, period};
    // A qualifying league keeps the July to December dates above; the rounds that follow it need
    // the clubs it sends on and so run from February to May.
    if (!qualifying) {
        recipe.first_round = {saturday, 24, february};
        recipe.last_round = {saturday, 26, may};
    }
    recipe.substitution_rule = 2;
    return recipe;
}

// Adds the play-off bytes to a league's settings. Bytes 2, 5 and 6 are not written here and keep
// what PLAYOFF_CONFIG gives them. When there is no memory the settings are left as they were and
// the league goes on without the configuration.
void set_play_off_rules(LEAGUE_SETTINGS &settings, uint8_t continental_places, uint8_t above_relegation)
{
    auto *config = new (std::nothrow) PLAYOFF_CONFIG;
    if (!config)
        return;
    config->bytes[0] = 1;
    config->bytes[1] = 0;
    config->bytes[3] = continental_places;
    config->bytes[4] = above_relegation;
    config->bytes[7] = 1;
    settings.set_playoff_config(config);
}

// Each table laid out for the stage's team count: a stage of more teams than the table
// names gives the others the table's last entry.
std::vector<uint8_t> laid_out(const std::vector<uint8_t> &table, int32_t teams)
{
    // The table must not be empty, since its last entry is what fills the gaps. For example {0, 1,
    // 3} laid out for five teams gives 0, 1, 3, 3, 3, and for two teams 0, 1.
    std::vector<uint8_t> out;
    for (int32_t i = 0; i < teams; ++i)
        out.push_back(table[static_cast<size_t>(std::min<int32_t>(i, static_cast<int32_t>(table.size()) - 1))]);
    return out;
}

void set_orders(LEAGUE_SETTINGS &settings, const std::vector<uint8_t> &current, const std::vector<uint8_t> &best,
                const std::vector<uint8_t> &worst, bool second)
{
    // The length comes from the settings, so this has to follow build, which makes them. The
    // setters get bare pointers without a length; laying out all three tables to the team count
    // gives each one entry per team.
    const int32_t teams = settings.team_count;
    if (teams < 1)
        return;
    const std::vector<uint8_t> a = laid_out(current, teams);
    const std::vector<uint8_t> b = laid_out(best, teams);
    const std::vector<uint8_t> c = laid_out(worst, teams);
    if (second)
        settings.set_second_fixture_orders(a.data(), b.data(), c.data());
    else
        settings.set_fixture_orders(a.data(), b.data(), c.data());
}

// Adds the fixed rounds to a recipe and builds the settings from it. The recipe is a copy, so the
// caller's own is not changed. The result can be null, which is why the callers test it before
// setting places.
LEAGUE_SETTINGS *build(ACTUAL_COMP &comp, LEAGUE_RECIPE recipe, const FIXED_ROUND *fixed, int32_t fixed_count,
                       int16_t &team_count)
{
    recipe.fixed_rounds = fixed;
    recipe.fixed_round_count = fixed_count;
    return association_recipes::build_league_settings(comp, recipe, team_count);
}

bool is_split_season(const ACTUAL_COMP &comp)
{
    // Every choice between the two formats goes through this test, so both divisions switch in the
    // same season.
    return comp.get_season_year() == swi_ids::split_season;
}

bool has_stage(const ACTUAL_COMP &comp, int8_t index)
{
    for (int32_t i = 0; i < comp.get_stage_list_count(); ++i) {
        const STAGE *stage = comp.get_stage(i);
        // The stage's own index is compared, not its place in the list: rounds are added as they
        // become ready, so the two need not match.
        if (stage && stage->get_index() == index)
            return true;
    }
    return false;
}

LEAGUE_STAGE *qualifying_league(const ACTUAL_COMP &comp)
{
    for (int32_t i = 0; i < comp.get_stage_list_count(); ++i) {
        STAGE *stage = comp.get_stage(i);
        if (stage && stage->get_index() == 0)
            return dynamic_cast<LEAGUE_STAGE *>(stage);
    }
    return nullptr;
}

bool qualifying_finished(const ACTUAL_COMP &comp)
{
    LEAGUE_STAGE *table = qualifying_league(comp);
    // A competition without a qualifying table counts as not finished, so whatever waits for it
    // keeps waiting.
    return table && table->get_state(false) == 2;
}

// A stage of the listed teams, in table order; false when it could not be added.
LEAGUE_STAGE *add_league_stage(ACTUAL_COMP &comp, int8_t index, const ARRAY<TEAM *, int16_t> &teams)
{
    auto *stage = new (std::nothrow) LEAGUE_STAGE(index, teams, nullptr);
    if (stage && comp.add_stage(stage, true))
        return stage;
    // Reached when there was no memory or the competition did not accept the stage; deleting null
    // does nothing, so one line covers both.
    delete stage;
    return nullptr;
}

// Whether the finished stage is the qualifying league of a season 2002 that has built
// nothing after it yet.
bool qualifying_just_finished(ACTUAL_COMP &comp, STAGE *stage)
{
    // A stage count of one shows that nothing has been built yet. Once a following round is added
    // the count is two, so a second call for the same league is turned down and no round is made
    // twice.
    if (!stage || !is_split_season(comp) || stage->get_index() != 0 || comp.get_stage_list_count() != 1)
        return false;
    LEAGUE_STAGE *table = qualifying_league(comp);
    return table == stage && table->get_state(false) == 2;
}

} // namespace

SWI_FIRST::SWI_FIRST() : ACTUAL_COMP(swi_ids::top_division, comp_types::top_league, 0)
{
    window_start_month = july;
    window_start_year_offset = 0;
    window_end_month = may;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    set_stage_count(1);
}

void SWI_FIRST::create_first_stages(bool)
{
    // The split season's three are the qualifying league (0), the championship round (1) and the
    // round shared with the second division (2). The last two are added later by
    // build_next_stages.
    set_stage_count(static_cast<int8_t>(is_split_season(*this) ? 3 : 1));
    add_league_table(*this);
}

STAGE_SETTINGS *SWI_FIRST::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (!is_split_season(*this)) {
        if (stage_index != 0)
            return nullptr;
        LEAGUE_SETTINGS *settings = association_recipes::build_league_settings(*this, ordinary_top, team_count);
        if (settings)
            set_play_off_rules(*settings, 0, 1);
        return settings;
    }
    LEAGUE_SETTINGS *settings = nullptr;
    switch (stage_index) {
    case 0:
        settings = build(*this, split_stage(12, league_flags::top_zone_qualification, true, 0, true),
                         qualifying_fixed, 2, team_count);
        if (!settings)
            return nullptr;
        // Positions count from 0, so 0 to 7 are the eight clubs of the championship round and 8 to
        // 11 the four of the shared round. The two ranges must cover all twelve without
        // overlapping, or a club would be left out or sent to both.
        settings->promotion_places = 8;
        settings->add_position_qualification(0, 7, NEXT_STAGE_INFO(swi_ids::championship_round));
        settings->add_position_qualification(8, 11, NEXT_STAGE_INFO(swi_ids::lower_round));
        settings->add_relegation(swi_ids::second_division);
        // The top eight can still finish anywhere from first to eighth of the season, the
        // others from ninth to twelfth.
        set_orders(*settings, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {0, 0, 0, 0, 0, 0, 0, 0, 8, 8, 8, 8},
                   {7, 7, 7, 7, 7, 7, 7, 7, 11, 11, 11, 11}, false);
        return settings;
    case 1:
        settings = build(*this, split_stage(8, league_flags::title, false, 1, true), round_fixed, 1, team_count);
        if (!settings)
            return nullptr;
        settings->set_stage_name(swi_ids::championship_round);
        settings->table_record_mode = not_a_record_table;
        // The title is won here but the season's record is the qualifying table, so the champion's
        // fate is handed back to that table.
        settings->add_set_league_fate(champion_fate, swi_ids::top_division, 0, 1, champion_row);
        set_play_off_rules(*settings, 1, 0);
        return settings;
    case 2:
        settings = build(*this, split_stage(8, league_flags::mark_safe, false, 1, true), round_fixed, 1, team_count);
        if (!settings)
            return nullptr;
        settings->set_stage_name(swi_ids::round_name);
        settings->table_record_mode = not_a_record_table;
        // Six of the eight go down or stay down, which leaves two. With the championship round's
        // eight they make the ten clubs of an ordinary top division.
        settings->relegation_places = 6;
        // The round's bottom six: a top-division club goes down, a second-division club
        // stays; its top two: a top-division club stays up, a second-division club goes up.
        settings->add_set_league_fate(round_bottom_six, swi_ids::top_division, 0, 0, goes_down);
        settings->add_set_league_fate(round_top_two, swi_ids::top_division, 0, 0, stays_up);
        settings->add_set_league_fate(round_bottom_six, swi_ids::second_division, 0, 0, stays_down);
        settings->add_set_league_fate(round_top_two, swi_ids::second_division, 0, 0, goes_up);
        // The top division's clubs count its places 1-2 as ninth and the others as twelfth;
        // those that came up count 1 as their division's first, 2 as its second and the
        // others as its fourth.
        for (const bool second : {false, true}) {
            // The entries count from 0, so 8 is ninth and 11 twelfth. The same table serves as
            // current, best and worst place, unlike in the qualifying league, where a club in the
            // top eight still has a range from 0 to 7.
            const std::vector<uint8_t> orders =
                second ? std::vector<uint8_t>{0, 1, 3, 3, 3, 3, 3, 3} : std::vector<uint8_t>{8, 8, 11, 11, 11, 11, 11, 11};
            set_orders(*settings, orders, orders, orders, second);
        }
        return settings;
    default:
        return nullptr;
    }
}

void SWI_FIRST::on_stage_finished(STAGE *stage)
{
    // Passing true also builds the championship round, which needs only this division's table; the
    // shared round may have to wait.
    if (qualifying_just_finished(*this, stage))
        build_next_stages(true);
}

void SWI_FIRST::build_next_stages(bool with_championship)
{
    // Called with true when this division's qualifying league ends and with false when the second
    // division's ends after it. The method does not check that this table is finished, so the
    // caller has to. Each round is guarded by has_stage, so no call builds one twice.
    LEAGUE_STAGE *table = qualifying_league(*this);
    if (!table)
        return;
    if (with_championship) {
        if (has_stage(*this, 1))
            return;
        // The round has to be in place before the table can be carried over to it. At 50 per cent
        // a club with 41 qualifying points starts on 20.
        ARRAY<TEAM *, int16_t> top_eight;
        table->get_teams_for_next_stage(NEXT_STAGE_INFO(swi_ids::championship_round), top_eight, 255);
        LEAGUE_STAGE *championship = add_league_stage(*this, 1, top_eight);
        // Every club starts the round on half its qualifying points, rounded down.
        if (championship)
            table->carry_over_table(*championship, nullptr, true, 50);
    }
    if (has_stage(*this, 2))
        return;
    ARRAY<TEAM *, int16_t> teams;
    // The two divisions use the same ids for different rounds. In this table lower_round leads to
    // the shared round; in the second division's table championship_round leads there, while its
    // lower_round is that division's own stage 1.
    table->get_teams_for_next_stage(NEXT_STAGE_INFO(swi_ids::lower_round), teams, 255);
    auto *second = dynamic_cast<ACTUAL_COMP *>(find_comp_by_id(swi_ids::second_division));
    if (second && second->is_active(true)) {
        // The round waits for the second division's qualifying league, which builds it
        // when it ends.
        if (!qualifying_finished(*second))
            return;
        if (LEAGUE_STAGE *other = qualifying_league(*second))
            other->get_teams_for_next_stage(NEXT_STAGE_INFO(swi_ids::championship_round), teams, 255);
    }
    // Four clubs from each division make the eight. Nothing is carried over here, so unlike the
    // championship round this one does not start from qualifying points.
    add_league_stage(*this, 2, teams);
}

int8_t SWI_FIRST::get_team_count_change() const
{
    // The split season has twelve clubs and an ordinary one ten. The change goes by the current
    // year, 2003 being the one in which the split season ends, and not by the competition's season
    // year.
    return current_year() == 2003 ? -2 : 0;
}

SWI_SECOND::SWI_SECOND() : ACTUAL_COMP(swi_ids::second_division, comp_types::lower_league, 0)
{
    window_start_month = july;
    window_start_year_offset = 0;
    window_end_month = may;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    set_stage_count(1);
}

void SWI_SECOND::create_first_stages(bool)
{
    // The split season's two are the qualifying league and the round of its bottom eight. The top
    // four play on in the top division's stage 2, which is not counted here.
    set_stage_count(static_cast<int8_t>(is_split_season(*this) ? 2 : 1));
    add_league_table(*this);
}

STAGE_SETTINGS *SWI_SECOND::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    LEAGUE_SETTINGS *settings = nullptr;
    if (!is_split_season(*this)) {
        if (stage_index != 0)
            return nullptr;
        settings = association_recipes::build_league_settings(*this, ordinary_second, team_count);
        if (!settings)
            return nullptr;
        settings->add_relegation(swi_ids::regional_pool);
        settings->add_promotion(swi_ids::top_division);
        set_play_off_rules(*settings, 0, 1);
        return settings;
    }
    switch (stage_index) {
    case 0:
        settings = build(*this, split_stage(12, league_flags::top_zone_qualification, true, 1, false), nullptr, 0,
                         team_count);
        if (!settings)
            return nullptr;
        // The top four go on to the top division's promotion and relegation round; the
        // rest play this division's relegation round, and nobody goes down this season.
        settings->upper_playoff_places = 4;
        settings->add_position_qualification(4, 11, NEXT_STAGE_INFO(swi_ids::lower_round));
        settings->add_position_qualification(0, 3, NEXT_STAGE_INFO(swi_ids::championship_round));
        settings->add_relegation(swi_ids::regional_pool);
        settings->add_promotion(swi_ids::top_division);
        return settings;
    // No relegation places are set for this round, in keeping with a season in which nobody goes
    // down to the regional pool.
    case 1:
        settings = build(*this, split_stage(8, league_flags::top_zone_qualification, false, 0, false), nullptr, 0,
                         team_count);
        if (settings)
            settings->set_stage_name(swi_ids::round_name);
        return settings;
    default:
        return nullptr;
    }
}

void SWI_SECOND::on_stage_finished(STAGE *stage)
{
    if (!qualifying_just_finished(*this, stage))
        return;
    // If the top division is still playing its qualifying league, nothing is built for it here:
    // its own on_stage_finished will find this league finished and take the top four then. False
    // is passed because the championship round does not depend on this division.
    auto *top = dynamic_cast<SWI_FIRST *>(find_comp_by_id(swi_ids::top_division));
    if (top && qualifying_finished(*top))
        top->build_next_stages(false);
    // No null test is needed: qualifying_just_finished has already shown that this table exists
    // and is the stage that ended.
    LEAGUE_STAGE *table = qualifying_league(*this);
    ARRAY<TEAM *, int16_t> bottom_eight;
    table->get_teams_for_next_stage(NEXT_STAGE_INFO(swi_ids::lower_round), bottom_eight, 255);
    add_league_stage(*this, 1, bottom_eight);
}

int8_t SWI_SECOND::get_team_count_change() const
{
    // Six clubs from the shared round and the eight of the lower round make fourteen; two more
    // bring the division to the sixteen of an ordinary season.
    return current_year() == 2003 ? 2 : 0;
}
