/*
 * Keeps the rules one rule group plays by: its season dates, leagues, reserve leagues, barred
 * days, kick-off times and the discipline, fixture and transfer rule objects. The adders and
 * setters fill it while a group is being set up, and the fixture and season code then queries it.
 * Only three fields go into the saved game, so a load relies on the rest having been built again
 * first. Months count from 0 here, so 4 is May and 11 is December.
 */
#include "competitions/rule_group_settings.h"

#include "competitions/comp.h"
#include "competitions/continental_cup_seeding.h"
#include "competitions/discipline_rules.h"
#include "competitions/fixture_rules.h"
#include "competitions/reserve_league_info.h"
#include "competitions/transfer_rules.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/qv_date.h"

// The reserve league settings exist from construction on, so the add_reserve_league methods
// dereference them without a check.
RULE_GROUP_SETTINGS::RULE_GROUP_SETTINGS() : reserve_leagues(new RESERVE_LEAGUE_SETTINGS)
{
    discipline_rules.add(nullptr);
}

RULE_GROUP_SETTINGS::~RULE_GROUP_SETTINGS()
{
    delete continental_seeding;
    delete transfer_rules;
    delete reserve_leagues;
}

// The depth, first season year and pending roll must be written in the order unpack reads them. A
// group without settings packs a default object instead, so the record keeps its layout and the
// fields after it stay aligned.
bool RULE_GROUP_SETTINGS::pack(DATA_STREAM &stream) const
{
    return stream.write_char(depth) && stream.write_unsigned_short(first_season_year) &&
           stream.write_char(roll_pending);
}

bool RULE_GROUP_SETTINGS::unpack(DATA_STREAM &stream)
{
    return stream.read_char(depth) && stream.read_short(first_season_year) && stream.read_char(roll_pending);
}

namespace {

// Returns null when the array refuses the entry, which is then freed here, so callers must test
// the result before filling in more fields. Kind 1 covers a single level, kind 2 a range of levels
// and kind 3 one competition by its id.
RESERVE_LEAGUE_INFO *append_definition(RESERVE_LEAGUE_SETTINGS &settings, uint8_t kind, uint8_t reserve_kind,
                                       uint8_t fixture_rules_index)
{
    auto *info = new RESERVE_LEAGUE_INFO;
    info->kind = kind;
    info->reserve_kind = reserve_kind;
    info->fixture_rules_index = fixture_rules_index;
    if (settings.definitions.add(info) < 0) {
        delete info;
        return nullptr;
    }
    return info;
}

} // namespace

RESERVE_LEAGUE_INFO *RULE_GROUP_SETTINGS::add_reserve_league(uint8_t reserve_kind, int8_t level,
                                                             uint8_t matches_per_team, int8_t teams_per_league,
                                                             uint8_t fixture_rules_index)
{
    RESERVE_LEAGUE_INFO *info = append_definition(*reserve_leagues, 1, reserve_kind, fixture_rules_index);
    if (info) {
        info->matches_per_team = matches_per_team;
        info->teams_per_league = teams_per_league;
        info->first_level = info->last_level = level;
    }
    return info;
}

RESERVE_LEAGUE_INFO *RULE_GROUP_SETTINGS::add_reserve_league_range(uint8_t reserve_kind, uint8_t matches_per_team,
                                                                   int8_t teams_per_league,
                                                                   uint8_t fixture_rules_index, int8_t first_level,
                                                                   int8_t last_level)
{
    RESERVE_LEAGUE_INFO *info = append_definition(*reserve_leagues, 2, reserve_kind, fixture_rules_index);
    if (info) {
        info->matches_per_team = matches_per_team;
        info->teams_per_league = teams_per_league;
        info->first_level = first_level;
        info->last_level = last_level;
    }
    return info;
}

RESERVE_LEAGUE_INFO *RULE_GROUP_SETTINGS::add_reserve_league_for_comp(uint8_t reserve_kind, int32_t comp_id,
                                                                      uint8_t fixture_rules_index)
{
    RESERVE_LEAGUE_INFO *info = append_definition(*reserve_leagues, 3, reserve_kind, fixture_rules_index);
    if (info)
        info->comp_id = comp_id;
    return info;
}

void RULE_GROUP_SETTINGS::set_season_start(int32_t day, int32_t month)
{
    QV_SHORT_DATE date;
    // Only the day of the year is kept, so 1999 merely serves as a year without a 29 February.
    date.set_date(day, month, 1999, 0);
    season_start_day = date.get_day_of_year();
}

namespace {

// The calendar's drift moves a date by less than a week.
constexpr int32_t drift_days = 7;
constexpr int32_t days_in_year = 365;

} // namespace

// Lets callers tell a season within one year from one that spans two by comparing its start day
// with this. An end that slipped to day 3 of the next year counts as 3 + 365 = 368, still after
// the start; an end on day 150 of the next year stays 150, before a start on day 200.
int32_t season_last_day(const QV_SHORT_DATE &season_start, const QV_SHORT_DATE &season_end)
{
    const int32_t day = season_end.get_day_of_year();
    if (season_end.get_year() > season_start.get_year() && day < drift_days)
        return day + days_in_year;
    return day;
}

void RULE_GROUP_SETTINGS::compute_first_season_year(const QV_SHORT_DATE &season_start,
                                                    const QV_SHORT_DATE &season_end, const QV_SHORT_DATE &start)
{
    // A season starting in May or later takes the game's starting year; an earlier one takes the
    // year after, so a 2002 start gives 2003. For a season within one year, start_new_game may
    // later replace this with the top league's year.
    if (season_start.get_month() >= 4) {
        first_season_year = start.get_year();
        return;
    }
    QV_SHORT_DATE end;
    end.set_date(season_end.get_day_of_month(), season_end.get_month(), static_cast<uint16_t>(start.get_year() + 1), 0);
    first_season_year = end.get_year();
}

void RULE_GROUP_SETTINGS::add_league_id(int32_t comp_id)
{
    league_ids.add(comp_id);
}

// The level is the position in which add_league_id added the league, so the order of those calls
// matters.
COMP *RULE_GROUP_SETTINGS::get_league_comp(int32_t level) const
{
    const int32_t comp_id = league_ids.get(level);
    if (comp_id == -1 || level < 0 || level >= league_ids.get_count())
        return nullptr;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(table_ids::competitions) : nullptr;
    return table ? dynamic_cast<COMP *>(table->find_by_id(comp_id)) : nullptr;
}

void RULE_GROUP_SETTINGS::add_invalid_fixture_day(int16_t day, uint8_t month, int16_t weekday)
{
    auto *entry = new BARRED_FIXTURE_DAY;
    entry->day = day;
    entry->month = month;
    entry->weekday = weekday;
    if (barred_days.add(entry) < 0)
        delete entry;
}

bool RULE_GROUP_SETTINGS::is_fixture_date_allowed(const QV_SHORT_DATE &date) const
{
    if (date.get_month() == 11) {
        const int32_t day = date.get_day_of_month();
        if (day == 24 || day == 25 || day == 31)
            return false;
    }
    for (int32_t i = 0; i < barred_days.get_count(); ++i) {
        const BARRED_FIXTURE_DAY *entry = barred_days.get(i);
        if (!entry)
            continue;
        // Day -1 with month 255 bars a weekday all year round.
        if (entry->day == -1 && entry->month == 255) {
            if (date.get_day_of_week() == entry->weekday)
                return false;
            continue;
        }
        QV_SHORT_DATE barred;
        // Building the entry in the tested date's year makes it recur every year.
        barred.set_date(entry->day, entry->month, date.get_year(), entry->weekday);
        if (barred.get_day_of_year() == date.get_day_of_year())
            return false;
    }
    return true;
}

int16_t RULE_GROUP_SETTINGS::get_kick_off_time_for_weekday(int32_t weekday) const
{
    if (weekday == 7)
        return saturday_kick_off;
    // A Sunday time of -1 means none is set, and Saturday's applies.
    if (weekday == 1)
        return sunday_kick_off == -1 ? saturday_kick_off : sunday_kick_off;
    return weekday_kick_off;
}

// A changed count drops the rules already held and leaves null slots, so set it before filling
// them. An unchanged count keeps them.
void RULE_GROUP_SETTINGS::set_discipline_rules_count(int32_t n)
{
    if (discipline_rules.get_count() == n)
        return;
    discipline_rules.clear(true, false);
    for (int32_t i = 0; i < n; ++i)
        discipline_rules.add(nullptr);
}

// Appends to the slots already there: calls with 2 and then 3 leave five.
void RULE_GROUP_SETTINGS::add_fixture_rule_sets(int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        fixture_rules.add(nullptr);
}

FIXTURE_RULES *RULE_GROUP_SETTINGS::get_fixture_rules(int32_t index) const
{
    if (index >= fixture_rules.get_count())
        return nullptr;
    return fixture_rules.get(index);
}

// Takes ownership and deletes the rules held before. Passing the current pointer again must do
// nothing, or the object would be deleted and then kept.
void RULE_GROUP_SETTINGS::set_transfer_rules(TRANSFER_RULES *rules)
{
    if (rules == transfer_rules)
        return;
    delete transfer_rules;
    transfer_rules = rules;
}

void RULE_GROUP_SETTINGS::set_continental_seeding(CONTINENTAL_CUP_SEEDING *seeding)
{
    if (seeding == continental_seeding)
        return;
    delete continental_seeding;
    continental_seeding = seeding;
}
