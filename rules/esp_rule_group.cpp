/*
 * Gives the game Spain's rules through a table of named entry points. The settings name the
 * leagues and how many discipline rule sets there are; the other functions add the competitions to
 * a rule group, return the transfer rules, or fill the object they are given. Nothing is kept
 * between calls, so the ids in esp_ids are what ties the answers together.
 */
#include "rules/esp_rule_group.h"

#include "competitions/discipline_rules.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/division_min_counts.h"
#include "database/clubs/nation.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/esp_cups.h"
#include "rules/esp_leagues.h"
#include "rules/group_binding.h"

#include <new>

namespace {

constexpr uint8_t any_level = 255;
constexpr int8_t monday = 2;
constexpr int8_t saturday = 7;

constexpr int8_t january = 0;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t september = 8;

using group_binding::add_comp;
using group_binding::entry;

const DYNLIB::ENTRY_POINT esp_entry_points[] = {
    {"esp_get_settings", entry(esp_get_settings)},
    {"esp_setup_comps", entry(esp_setup_comps)},
    {"esp_setup_transfer_rules", entry(esp_setup_transfer_rules)},
    {"esp_setup_discipline_rules", entry(esp_setup_discipline_rules)},
    {"esp_get_minimum_division_teams", entry(esp_get_minimum_division_teams)},
};

} // namespace

// The length is worked out from the array, so a new entry point needs only its row there.
const DYNLIB::TABLE esp_rule_table = {"ESP", esp_entry_points,
                                      static_cast<int16_t>(sizeof esp_entry_points / sizeof esp_entry_points[0])};

void ESP_TRANSFER_RULES::setup_rules(uint16_t season_year)
{
    // The dates below are written for one pattern season, from July 2000 to September 2001, and
    // this names the year it starts in.
    set_transfer_template_year(2000);
    add_close_season(monday, 18, june, 2001, saturday, 9, september, 2001);
    add_window(0, 1, july, 2000, 0, 30, september, 2000, 1, any_level, any_level);
    add_window(0, 4, january, 2001, 0, 31, january, 2001, 1, any_level, any_level);
    // Non-EU players: one more in each national division in the first season, none below.
    const bool first_season = season_year == 2002;
    // Season year 2002 gives limits of 4 and 3 for the two divisions; any other year gives 3 and
    // 2.
    add_transfer_limit(3, first_season ? 4 : 3, esp_ids::first_division);
    add_transfer_limit(3, first_season ? 3 : 2, esp_ids::second_division);
    add_transfer_limit(3, 0, -1);
    add_transfer_limit(5, 0, -1);
    add_loan_length_rule(32, 1);
}

RULE_GROUP_SETTINGS *esp_get_settings()
{
    auto *settings = new (std::nothrow) RULE_GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_season_start(10, july);
    settings->lead_in_days = 35;
    for (const int32_t id : {esp_ids::first_division, esp_ids::second_division, esp_ids::third_level})
        settings->add_league_id(id);
    settings->default_depth = 1;
    settings->depth = 1;
    settings->weekday_kick_off = 2000;
    settings->saturday_kick_off = 2000;
    settings->sunday_kick_off = 1700;
    // Two sets, for the indexes 0 and 1 that esp_setup_discipline_rules tells apart.
    settings->set_discipline_rules_count(2);
    settings->get_reserve_leagues().flags = 32;
    // Every league level: 255 to -1.
    RESERVE_LEAGUE_INFO *reserves = settings->add_reserve_league_range(3, 24, 13, 0, -1, -1);
    // Without a range the settings are still returned, lacking only these values. Months count
    // from 0, so the range runs from 20 August to 10 May.
    if (reserves) {
        reserves->weekday = saturday;
        reserves->kick_off = 1200;
        reserves->first_date[0] = 20;
        reserves->first_date[1] = august;
        reserves->last_date[0] = 10;
        reserves->last_date[1] = may;
    }
    return settings;
}

void esp_setup_comps(RULE_GROUP *group, uint8_t)
{
    if (!group)
        return;
    add_comp(group, new (std::nothrow) ESP_FIRST);
    add_comp(group, new (std::nothrow) ESP_SECOND);
    add_comp(group, new (std::nothrow) ESP_SECOND_B);
    add_comp(group, new (std::nothrow) ESP_CUP);
    add_comp(group, new (std::nothrow) ESP_SUPER_CUP);
}

TRANSFER_RULES *esp_setup_transfer_rules()
{
    return new (std::nothrow) ESP_TRANSFER_RULES;
}

void esp_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules)
{
    if (!rules)
        return;
    // The two sets differ in this number alone: 3 for set 0 and 6 for any other index.
    rules->set_booking_rule(0, index == 0 ? 3 : 6, {1});
    rules->set_dismissal_options(1, 0);
    rules->set_booking_ban_period(0, 0);
    rules->set_second_ban_period(0, 3);
}

void esp_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *counts)
{
    if (!counts)
        return;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    // Null when the database, its nations table or the record is missing. The limits below are set
    // all the same, with no nation.
    const auto *spain = nations ? dynamic_cast<const NATION *>(nations->find_by_id(esp_ids::nation)) : nullptr;
    const struct
    {
        int32_t comp_id;
        int16_t teams;
    } leagues[] = {{esp_ids::first_division, 20}, {esp_ids::second_division, 22}, {esp_ids::group_1, 20},
                   {esp_ids::group_2, 20},        {esp_ids::group_3, 20},         {esp_ids::group_4, 20}};
    // The regional groups are limited one by one rather than through their parent, so the third
    // level comes to 4 times 20, or 80 teams. The last argument makes the size both minimum and
    // maximum.
    for (const auto &league : leagues)
        counts->set_division_limits(league.comp_id, spain, league.teams, DIVISION_MIN_COUNTS::maximum_is_minimum);
    counts->set_division_limits(esp_ids::amateur_level, spain, 50, -1);
}
