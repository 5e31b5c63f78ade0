/*
 * Gives the game its way into Yugoslavia's rules: a table pairs names with functions, and each
 * function either makes an object and returns it or fills one passed in. The functions share no
 * changing state; they agree through the constants here and the ids of yug_ids. Division sizes are
 * the one part that depends on the current date, by way of the season it falls in.
 */
#include "rules/yug_rule_group.h"

#include "competitions/discipline_rules.h"
#include "competitions/fixture_rules.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/division_min_counts.h"
#include "database/clubs/nation.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/qv_date.h"
#include "rules/group_binding.h"
#include "rules/yug_cups.h"
#include "rules/yug_leagues.h"

#include <new>

namespace {

constexpr uint8_t any_level = 255;

// Months count from 0, and the dates read from the database are compared on the same scale.
constexpr int8_t january = 0;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t december = 11;

// Used for the settings' season start and by current_season_year, which must agree on the day the
// year changes.
constexpr int32_t season_start_day = 10;

// Players aged 21 or under in the match squad.
constexpr uint8_t under_21_in_match_squad = 16;
// A ban at the 4th booking and at every one after it; a ban at every second booking.
constexpr uint8_t fourth_and_every_later_booking = 13;
constexpr uint8_t every_second_booking = 6;
// The loan lengths every player may be loaned for.
constexpr uint16_t loan_lengths = 8188;

// The season today lies in: it starts on 10 July.
uint16_t current_season_year(const DATABASE &database)
{
    const QV_SHORT_DATE today(database.get_current_date());
    // On 9 July 2003 the season is still 2002; on 10 July 2003 it becomes 2003. January to June
    // belong to the season of the year before.
    const bool before_start = today.get_month() < july ||
                              (today.get_month() == july && today.get_day_of_month() < season_start_day);
    return static_cast<uint16_t>(today.get_year() - (before_start ? 1 : 0));
}

using group_binding::add_comp;
using group_binding::entry;
using group_binding::set_saturday_reserve_dates;

// Functions are found by these strings, so a string must stay as it is even if its function is
// renamed.
const DYNLIB::ENTRY_POINT yug_entry_points[] = {
    {"yug_get_settings", entry(yug_get_settings)},
    {"yug_setup_comps", entry(yug_setup_comps)},
    {"yug_setup_transfer_rules", entry(yug_setup_transfer_rules)},
    {"yug_setup_fixture_rules", entry(yug_setup_fixture_rules)},
    {"yug_setup_discipline_rules", entry(yug_setup_discipline_rules)},
    {"yug_get_minimum_division_teams", entry(yug_get_minimum_division_teams)},
};

} // namespace

// The count is taken from the array, so a new entry point needs only its row above.
const DYNLIB::TABLE yug_rule_table = {
    "YUG", yug_entry_points, static_cast<int16_t>(sizeof yug_entry_points / sizeof yug_entry_points[0])};

void YUG_TRANSFER_RULES::setup_rules(uint16_t)
{
    // The dates below are written for the season 2000-01: July to December carry the year 2000,
    // January and June 2001.
    set_transfer_template_year(2000);
    add_window(0, 31, july, 2000, 0, 10, august, 2000, window_kinds::any_move, any_level, any_level);
    add_window(0, 1, january, 2001, 0, 15, january, 2001, window_kinds::any_move, any_level, any_level);
    add_window(0, 15, december, 2000, 0, 30, december, 2000, window_kinds::general, any_level, any_level);
    add_loan_length_rule(loan_lengths, 1);
    // Ends on 30 July, the day before the summer window opens.
    add_close_season(0, 10, june, 2001, 0, 30, july, 2001);
}

RULE_GROUP_SETTINGS *yug_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_season_start(season_start_day, july);
    settings->add_league_id(yug_ids::first_division);
    settings->add_league_id(yug_ids::second_level);
    // The third level's holding divisions are never played.
    settings->default_depth = 1;
    settings->depth = 1;
    settings->weekday_kick_off = 1500;
    settings->saturday_kick_off = 1500;
    settings->sunday_kick_off = -1;
    // Two sets, for the indexes 0 and 1 that yug_setup_discipline_rules tells apart.
    settings->set_discipline_rules_count(2);
    settings->get_reserve_leagues().flags = 33;
    set_saturday_reserve_dates(settings->add_reserve_league(0, 0, 34, 18, 0), 20, august, 10, may);
    set_saturday_reserve_dates(settings->add_reserve_league(3, 0, 24, 13, 0), 20, august, 10, may);
    return settings;
}

void yug_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    add_comp(group, new (std::nothrow) YUG_FIRST);
    add_comp(group, new (std::nothrow) YUG_SECOND);
    add_comp(group, new (std::nothrow) YUG_THIRD);
    add_comp(group, new (std::nothrow) YUG_CUP);
}

TRANSFER_RULES *yug_setup_transfer_rules()
{
    return new (std::nothrow) YUG_TRANSFER_RULES;
}

void yug_setup_fixture_rules(uint8_t, FIXTURE_RULES *rules)
{
    if (!rules)
        return;
    auto *list = new (std::nothrow) SQUAD_SELECTION_RULES;
    if (!list)
        return;
    list->add_rule(under_21_in_match_squad, 3, SQUAD_SELECTION_RULE::at_least);
    rules->set_rule_list(list);
}

// Any index but 0 gets the second booking rule; the rest is the same for both sets.
void yug_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    // One match for every ban.
    rules->set_booking_rule(0, index == 0 ? fourth_and_every_later_booking : every_second_booking, {1});
    rules->set_dismissal_options(1, 0);
    rules->set_booking_ban_period(0, 0);
    rules->set_second_ban_period(0, 3);
}

void yug_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    // Stays null when the database, the table or the nation is not found; the limits are then set
    // with a null nation.
    const auto *yugoslavia =
        nations ? dynamic_cast<const NATION *>(nations->find_by_id(yug_ids::nation)) : nullptr;
    // Seasons up to and including 2002 count as 18 clubs, and so does a missing database, where no
    // date can be read. On 10 July 2003 the season is 2003 and the size 16.
    const bool larger = !database || current_season_year(*database) <= yug_ids::larger_first_division_season;
    counts->set_division_limits(yug_ids::first_division, yugoslavia, larger ? 18 : 16,
                                DIVISION_MIN_COUNTS::maximum_is_minimum);
    // The same twelve as in the regional recipe, 48 clubs in all.
    for (const int32_t id : yug_ids::second_divisions)
        counts->set_division_limits(id, yugoslavia, 12, DIVISION_MIN_COUNTS::maximum_is_minimum);
    // Six divisions of 18 and one of 16 hold 124 clubs.
    for (const int32_t id : yug_ids::third_divisions)
        counts->set_division_limits(id, yugoslavia, id == 5754888 ? 16 : 18,
                                    DIVISION_MIN_COUNTS::maximum_is_minimum);
    counts->set_division_limits(yug_ids::lower_pool, yugoslavia, 80, -1);
}
