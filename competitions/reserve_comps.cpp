/*
 * Builds a nation's reserve competitions: how many leagues its squads are split into, which region
 * each league covers, and the stage, points and dates of each league. A child competition needs
 * link_info before its settings can be made, because create_stage_settings returns nothing without
 * the definition. Dates then come either from the definition itself or, when it names a senior
 * competition, from that competition's league settings. Seasons are laid out on a fixed template
 * year, with offsets from it marking the following year.
 */
#include "competitions/reserve_comps.h"

#include "competitions/find_comp.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/reserve_league_info.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"

#include <cmath>

namespace {

constexpr uint16_t template_year = 2000;
// The season window reaches this far either side of the definition's dates.
constexpr int16_t window_margin_days = 20;
// Reserve fixtures give way to the senior sides'.
constexpr uint8_t reserve_fixture_kind = 1;
constexpr uint16_t reserve_table_flags = league_flags::title;
constexpr int32_t evening_kick_off = 1930;

// The pair holds the day first and the month second, the order set_date is given them.
QV_SHORT_DATE template_date(const uint8_t date[2], uint16_t year)
{
    QV_SHORT_DATE out;
    out.set_date(date[0], date[1], year, 0);
    return out;
}

uint16_t last_date_year(const RESERVE_LEAGUE_INFO &info)
{
    // A last month that is not later than the first means the season runs into the next year:
    // months 8 to 5 end in 2001, months 2 to 10 in 2000. Equal months also count as the next year.
    return info.last_date[1] > info.first_date[1] ? template_year : template_year + 1;
}

} // namespace

uint8_t get_reserve_age_group(int32_t index)
{
    // The order of this table must follow the reserve_kinds values, since the kind is the index.
    // An index outside it falls back to plain reserves.
    static constexpr uint8_t codes[reserve_kinds::count] = {comp_kinds::reserves, comp_kinds::under_19,
                                                            comp_kinds::under_21, comp_kinds::under_18};
    return index >= 0 && index < reserve_kinds::count ? codes[index] : comp_kinds::reserves;
}

int32_t compute_reserve_league_count(int32_t teams, int32_t matches, int32_t size)
{
    if (size == 0)
        return 0;
    // A positive size is a target, and the number of leagues is rounded to the nearest whole: 50
    // teams at 20 each give 2.5, which becomes 3.
    if (size > 0)
        return static_cast<int32_t>(static_cast<double>(teams) / size + 0.5);
    const int32_t n = teams / 6;
    if (n <= 1)
        return 0;
    // Tries the fewest leagues first, so the largest that fit the match total win. With size -1,
    // 40 teams and 30 matches, one league of 40 needs 39 rounds and is too long; two leagues of 20
    // need 19, and as 19 + 6 fits in 30 while 38 + 6 does not, the answer is 2.
    for (int32_t leagues = 1; leagues < n; ++leagues) {
        // Rounded up, so this is the size of the largest league when the teams do not divide
        // evenly.
        const int32_t league_size = (teams + leagues - 1) / leagues;
        if (size != -1 && std::abs(league_size - size) > 3)
            continue;
        // The rounds of one meeting of every pair.
        const int32_t rounds = league_size % 2 == 0 ? league_size - 1 : league_size;
        for (int32_t k = 1; k <= 4; ++k) {
            if (k * rounds + 6 > matches)
                break;
            if ((k + 1) * rounds + 6 >= matches)
                return leagues;
        }
    }
    return 0;
}

void RESERVE_REGION_BOX::add(float first, float second)
{
    // The first point sets all four bounds; comparing it with the initial values instead could
    // stretch the box to a place no point lies in.
    if (!set) {
        set = true;
        first_min = first_max = first;
        second_min = second_max = second;
        return;
    }
    first_min = std::min(first_min, first);
    first_max = std::max(first_max, first);
    second_min = std::min(second_min, second);
    second_max = std::max(second_max, second);
}

void assign_reserve_regions(ARRAY<RESERVE_CHILD_COMP *, int8_t> &leagues, const RESERVE_REGION_BOX &box)
{
    const int32_t n = leagues.get_count();
    const float d1 = box.first_max - box.first_min;
    const float d2 = box.second_max - box.second_min;
    // The box is cut along the first axis unless the second is at least one and a half times as
    // long, so the strips do not get too thin.
    const bool along_first = std::fabs(d1) * 3 > std::fabs(d2) * 2;
    for (int32_t i = 0; i < n; ++i) {
        RESERVE_CHILD_COMP *league = leagues.get(i);
        if (!league)
            continue;
        if (!box.set) {
            league->first_max = league->first_min = CHILD_COMP::unset_bound;
            league->second_max = league->second_min = CHILD_COMP::unset_bound;
            continue;
        }
        if (along_first) {
            // Strips are handed out from the top down: for a range of 0 to 9 and three leagues,
            // league 0 gets 6 to 9, league 1 gets 3 to 6 and league 2 gets 0 to 3. The other axis
            // keeps its full range.
            league->first_max = box.first_max - d1 * i / n;
            league->first_min = league->first_max - d1 / n;
            league->second_max = box.second_max;
            league->second_min = box.second_min;
        } else {
            league->second_max = box.second_max - d2 * i / n;
            league->second_min = league->second_max - d2 / n;
            league->first_max = box.first_max;
            league->first_min = box.first_min;
        }
    }
}

// Shared by the parent and child constructors so both carry the same names, nation and rules.
// Without a nation, the continent and rule group are null too.
void setup_reserve_comp(ACTUAL_COMP &comp, NATION *nation, uint8_t reserve_kind)
{
    RAW_STRING name;
    name.translate("Reserves", 0);
    comp.set_long_name(name);
    comp.set_short_name(name);
    RAW_STRING short_name;
    short_name.translate("Res<short for reserves>", 0);
    comp.set_three_letter_name(short_name);
    comp.set_nation(nation);
    comp.set_continent(nation ? nation->get_continent() : nullptr);
    comp.set_reputation_level(1);
    comp.set_rule_group(nation ? nation->get_rule_group() : nullptr);
    comp.set_kind(get_reserve_age_group(reserve_kind));
}

RESERVE_PARENT_COMP::RESERVE_PARENT_COMP(int32_t database_index, int32_t unique_id, NATION *nation,
                                         uint8_t reserve_kind)
    : PARENT_COMP(unique_id, comp_types::reserve_league, 0), reserve_kind(reserve_kind)
{
    set_index(database_index);
    setup_reserve_comp(*this, nation, reserve_kind);
}

RESERVE_CHILD_COMP::RESERVE_CHILD_COMP(int32_t unique_id, NATION *nation, uint8_t reserve_kind)
    : CHILD_COMP(unique_id, comp_types::reserve_league), reserve_kind(reserve_kind)
{
    setup_reserve_comp(*this, nation, reserve_kind);
}

void RESERVE_CHILD_COMP::link_info(RESERVE_LEAGUE_INFO *definition)
{
    info = definition;
    if (!info)
        return;
    const QV_SHORT_DATE start =
        template_date(info->first_date, template_year).subtract_days(window_margin_days);
    window_start_month = static_cast<uint8_t>(start.get_month());
    window_start_year_offset = 0;
    const QV_SHORT_DATE end =
        template_date(info->last_date, last_date_year(*info)).add_days(window_margin_days);
    window_end_month = static_cast<uint8_t>(end.get_month());
    // Only the distance from the template year is kept: an end date in 2001 gives 1.
    window_end_year_offset = static_cast<int8_t>(end.get_year() - template_year);
    set_fixture_rules_index(static_cast<int8_t>(info->fixture_rules_index));
}

void RESERVE_CHILD_COMP::create_first_stages(bool start)
{
    ARRAY<TEAM *, int16_t> entrants;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *teams = database ? database->get_table(table_ids::teams) : nullptr;
    for (int32_t i = 0; teams && i < teams->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        // The entrants are the teams whose division is this very competition, so divisions must be
        // assigned before the stage is created.
        if (team && team->get_club() && team->get_division() == this)
            entrants.add(team);
    }
    set_stage_count(1);
    auto *stage = new LEAGUE_STAGE(0, entrants, nullptr);
    // When the stage is refused it is still owned here and has to be deleted.
    if (!add_stage(stage, true))
        delete stage;
}

STAGE_SETTINGS *RESERVE_CHILD_COMP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0 || !info)
        return nullptr;
    const bool own_dates = info->comp_id == -1;
    // A league of fewer than two squads has no pairs to meet.
    if (own_dates && team_count < 2)
        return nullptr;
    const LEAGUE_SETTINGS *senior_settings = nullptr;
    STAGE_SETTINGS *made = nullptr;
    if (!own_dates) {
        auto *senior = dynamic_cast<ACTUAL_COMP *>(find_comp_by_id(info->comp_id));
        if (!senior || !senior->is_active(true))
            return nullptr;
        // Settings of the senior stage already in play are preferred. Otherwise a set is created
        // just to be read, and made remembers it so it can be deleted.
        if (senior->get_stage_list_count() > 0 && senior->get_stage(0))
            senior_settings = dynamic_cast<const LEAGUE_SETTINGS *>(senior->get_stage(0)->get_settings());
        if (!senior_settings) {
            int16_t senior_count = -1;
            made = senior->create_stage_settings(0, senior_count);
            senior_settings = dynamic_cast<const LEAGUE_SETTINGS *>(made);
        }
        if (!senior_settings) {
            delete made;
            return nullptr;
        }
    }

    auto *settings = new LEAGUE_SETTINGS;
    settings->win_points = info->points[0];
    settings->draw_points = info->points[1];
    settings->loss_points = info->points[2];
    settings->fixtures_at_setup = info->fourth_league_option;
    settings->flags = reserve_table_flags;
    settings->fixture_kind = reserve_fixture_kind;
    settings->add_tie_rule(0);
    settings->add_tie_rule(1);

    if (!own_dates) {
        settings->team_count = senior_settings->team_count;
        settings->meetings = senior_settings->meetings;
        // The count goes back through the reference, so the caller's number becomes that of the
        // senior league.
        team_count = senior_settings->team_count;
        settings->copy_reserve_dates(*senior_settings, *info);
        // Must come after the copy, as senior_settings may point into this object. When the
        // settings belong to a live stage, made is null and nothing is deleted.
        delete made;
        return settings;
    }
    settings->team_count = static_cast<int8_t>(team_count);
    // Rounded to the nearest whole number of meetings: 30 matches among 12 teams give 30 / 11 =
    // 2.7, so 3. The test for fewer than two teams above keeps the divisor from being 0.
    settings->meetings =
        static_cast<uint8_t>(static_cast<double>(info->matches_per_team) / (team_count - 1) + 0.5);
    LEAGUE_DATE_BUILDER builder(template_year, *this, *settings);
    LEAGUE_DATE_PERIOD period(builder);
    period.set_start_date(info->weekday, info->first_date[0], info->first_date[1], template_year);
    period.set_end_date(0, info->last_date[0], info->last_date[1], last_date_year(*info));
    period.set_meetings(settings->meetings);
    // The definition's own weekday and time come first; days 4 and 6 are added as further choices
    // with the fixed evening time. All must be in the period before the builder uses it.
    period.add_kick_off_time(info->weekday, info->kick_off);
    period.add_kick_off_time(4, evening_kick_off);
    period.add_kick_off_time(6, evening_kick_off);
    builder.create_match_dates(period);
    return settings;
}
