/*
 * Ties a rule group to its rules and answers questions about its season, its name and its
 * competitions. A bind forms a code from the nation, continent or kind, opens a library under it,
 * and from then on each lookup here joins the lower-case code and a suffix. The settings fetched
 * first hold the transfer rules, seeding, discipline sets and fixture sets, so the bind comes
 * before the sets are created or refilled. A bound group and its nation or continent point at each
 * other; the destructor undoes that link.
 */
#include "competitions/rule_group.h"

#include "competitions/actual_comp.h"
#include "competitions/comp.h"
#include "competitions/continental_cup_seeding.h"
#include "competitions/discipline_rules.h"
#include "competitions/fixture_rules.h"
#include "competitions/rule_group_settings.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "platform/program_entry.h"

namespace {

// The finals whose years make an international finals year.
constexpr int32_t world_cup_finals_id = 1301385;
constexpr int32_t european_championship_finals_id = 1301388;
// Compared with the continent's unique id, which is a different numbering from the group kinds.
constexpr int32_t europe_continent_id = 3;
// The season year every bind sets the transfer rules up for.
constexpr uint16_t bind_season_year = 2002;

// Only A to Z change. Other bytes, accented letters included, pass through untouched, and the
// locale plays no part.
void make_lower_case(RAW_STRING &text)
{
    RAW_STRING lower;
    for (const char *c = text.get_text(); *c; ++c)
        lower.append_char(*c >= 'A' && *c <= 'Z' ? static_cast<char>(*c - 'A' + 'a') : *c);
    text = lower;
}

// Null when there is no database, no competitions table, no such record, or a record that is not a
// COMP.
COMP *find_comp(int32_t unique_id)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(table_ids::competitions) : nullptr;
    return table ? dynamic_cast<COMP *>(table->find_by_id(unique_id)) : nullptr;
}

// Whether the team takes part in the competition this season.
bool plays_in(const TEAM_BASE *side, const COMP *comp)
{
    // The cast gives null for a missing side and for one that is not a TEAM, and both then count
    // as not taking part.
    const auto *team = dynamic_cast<const TEAM *>(side);
    return team && comp && (team->get_division() == comp || team->get_extra_comp() == comp);
}

} // namespace

// The order must match unpack. A failed reference stops the write before the start argument.
bool COMP_TO_SETUP::pack(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    return database && database->write_comp_reference(comp, stream) && stream.write_char(start_argument);
}

bool COMP_TO_SETUP::unpack(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    COMP *read = nullptr;
    if (!database || !database->read_comp_reference(read, stream))
        return false;
    // A reference to a competition of another class leaves comp null while the read itself still
    // succeeds, so a loaded entry may carry no competition.
    comp = dynamic_cast<ACTUAL_COMP *>(read);
    return stream.read_char(start_argument);
}

// Stores the pointers only; the nation or continent does not know of the group until a bind
// succeeds.
RULE_GROUP::RULE_GROUP(uint8_t kind, NATION *nation, CONTINENT *continent)
    : nation(nation), continent(continent), kind(kind)
{
}

RULE_GROUP::~RULE_GROUP()
{
    // The link is cut only if it still leads here, since another group may have been bound to the
    // same nation or continent in the meantime.
    if (nation && nation->get_rule_group() == this)
        nation->set_rule_group(nullptr);
    if (continent && continent->rule_group == this)
        continent->rule_group = nullptr;
    delete settings;
}

CONTINENTAL_CUP_SEEDING *RULE_GROUP::get_continental_seeding() const
{
    return settings ? settings->get_continental_seeding() : nullptr;
}

ACTUAL_COMP *RULE_GROUP::find_comp_by_type(uint8_t type_code) const
{
    for (int32_t i = 0; i < comps.get_count(); ++i) {
        ACTUAL_COMP *comp = comps.get(i);
        if (comp && comp->get_type_code() == type_code)
            return comp;
    }
    return nullptr;
}

bool RULE_GROUP::bind_entry_points()
{
    // The nation test comes first, so a nation's group uses its own letters even if it also
    // carries a continent.
    if (kind == rule_group_kinds::nation) {
        code = nation ? nation->three_letter_code : RAW_STRING();
    } else if (continent) {
        // The suffix keeps a continent apart from a nation with the same letters: EUR becomes
        // EUR_C here and eur_c in the keys.
        code = continent->three_letter;
        code.append_text("_C");
    } else if (kind <= rule_group_kinds::worldwide_club) {
        code = RAW_STRING(kind == rule_group_kinds::worldwide_club  ? "WWCLUB"
                          : kind == rule_group_kinds::international ? "INTER"
                                                                    : "WC");
    } else {
        // A continent's group without its continent has no rules of its own to find.
        code = RAW_STRING();
    }
    // The library is opened under the code as formed. Lower-casing follows at once, because the
    // keys looked up below are in lower case.
    if (!library.open(code.get_text()))
        return false;
    make_lower_case(code);

    const auto get_settings =
        reinterpret_cast<rule_entry_points::GET_SETTINGS>(find_entry_point(rule_entry_points::get_settings));
    if (!get_settings)
        return false;
    RULE_GROUP_SETTINGS *made = get_settings();
    // The entry point may return the object already held; deleting it then would leave settings
    // dangling.
    if (made != settings) {
        delete settings;
        settings = made;
    }

    const auto setup_transfer_rules = reinterpret_cast<rule_entry_points::SETUP_TRANSFER_RULES>(
        find_entry_point(rule_entry_points::setup_transfer_rules));
    if (!setup_transfer_rules)
        return false;
    TRANSFER_RULES *rules = setup_transfer_rules();
    if (settings) {
        settings->set_transfer_rules(rules);
    } else {
        // A group left without settings has nowhere to keep them.
        delete rules;
        rules = nullptr;
    }
    // Null either because the entry point made none or because they were deleted above for want of
    // settings.
    if (rules) {
        rules->set_rule_group(this);
        rules->setup_for_year(bind_season_year);
    }

    const auto setup_seeding = reinterpret_cast<rule_entry_points::SETUP_CONTINENTAL_CUP_SEEDING>(
        find_entry_point(rule_entry_points::setup_continental_cup_seeding));
    // Seeding is optional: a group without this entry point still binds.
    if (setup_seeding) {
        CONTINENTAL_CUP_SEEDING *seeding = setup_seeding();
        if (settings)
            settings->set_continental_seeding(seeding);
        else
            delete seeding;
    }

    // Recorded last, so a bind that fails above leaves the nation or continent with whatever link
    // it had.
    if (kind == rule_group_kinds::nation) {
        if (nation)
            nation->set_rule_group(this);
    } else if (continent) {
        continent->rule_group = this;
    }
    return true;
}

// With code "eng" and suffix "_get_settings" the key is "eng_get_settings". The key is a copy, so
// the code stays as it is for the next lookup. Callers must cast the result to the signature that
// belongs to the suffix and test it for null before calling.
DYNLIB::FUNCTION RULE_GROUP::find_entry_point(const char *suffix) const
{
    RAW_STRING key(code);
    key.append_text(suffix);
    return library.find_function(key.get_text());
}

// When the entry point is missing, counts is left untouched, so the caller must not read it after
// false.
bool RULE_GROUP::get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts) const
{
    const auto entry = reinterpret_cast<rule_entry_points::GET_MINIMUM_DIVISION_TEAMS>(
        find_entry_point(rule_entry_points::get_minimum_division_teams));
    if (!entry)
        return false;
    entry(deepest_level, counts);
    return true;
}

bool RULE_GROUP::get_squad_selection_teams(uint8_t set_index, uint8_t date_position,
                                           ARRAY<SQUAD_SELECTION_TEAM, int16_t> *list) const
{
    const auto entry = reinterpret_cast<rule_entry_points::GET_SQUAD_SELECTION_TEAMS>(
        find_entry_point(rule_entry_points::get_squad_selection_teams));
    if (!entry)
        return false;
    entry(set_index, date_position, list);
    return true;
}

void RULE_GROUP::create_discipline_rules()
{
    if (!settings)
        return;
    const auto entry = reinterpret_cast<rule_entry_points::SETUP_DISCIPLINE_RULES>(
        find_entry_point(rule_entry_points::setup_discipline_rules));
    // The settings decide how many sets there are; the slot number tells the entry point which one
    // to fill. Without an entry point the warning is logged once for each slot.
    for (int32_t i = 0; i < settings->get_discipline_rules_count(); ++i) {
        auto *rules = new DISCIPLINE_RULES;
        if (entry)
            entry(static_cast<uint8_t>(i), rules);
        else
            write_to_log(RAW_STRING("Error in RULE_GROUP::create_discipline_rules()"),
                             RAW_STRING("Cannot find setup_discipline_rules function for rule group"));
        settings->set_discipline_rules(rules, i);
    }
}

void RULE_GROUP::create_fixture_rules()
{
    if (!settings)
        return;
    const auto entry = reinterpret_cast<rule_entry_points::SETUP_FIXTURE_RULES>(
        find_entry_point(rule_entry_points::setup_fixture_rules));
    for (int32_t i = 0; i < settings->get_fixture_rules_count(); ++i) {
        auto *rules = new FIXTURE_RULES(static_cast<uint8_t>(i));
        if (entry)
            entry(static_cast<uint8_t>(i), rules);
        else
            write_to_log(RAW_STRING("Error in RULE_GROUP::create_fixture_rules()"),
                             RAW_STRING("Cannot find setup_fixture_rules function for rule group"));
        // Runs after the fill, so it works on the dates the entry point has just set.
        rules->apply_current_deadline_date();
        settings->set_fixture_rules(rules, i);
    }
}

void RULE_GROUP::refill_fixture_rules()
{
    const auto entry = reinterpret_cast<rule_entry_points::SETUP_FIXTURE_RULES>(
        find_entry_point(rule_entry_points::setup_fixture_rules));
    // The entry point is tested in the loop condition, so without one the sets keep their contents
    // instead of being cleared and left empty.
    for (int32_t i = 0; entry && settings && i < settings->get_fixture_rules_count(); ++i) {
        FIXTURE_RULES *rules = settings->get_fixture_rules(i);
        if (!rules)
            continue;
        rules->clear_for_refill();
        entry(static_cast<uint8_t>(i), rules);
    }
}

// Relies on the numeric order of the kinds: 2 to 8 are the worldwide club group and the six
// continents.
bool RULE_GROUP::is_club_international_group() const
{
    return kind >= rule_group_kinds::worldwide_club && kind <= rule_group_kinds::south_america;
}

bool RULE_GROUP::is_season_across_years() const
{
    if (kind == rule_group_kinds::world_cup || kind == rule_group_kinds::international)
        return false;
    // A season whose last day comes earlier in the year than its first must cross New Year: start
    // day 200 and last day 150 give true, start day 10 and last day 330 give false.
    return season_last_day(season_start, season_end) < season_start.get_day_of_year();
}

// Strictly before: a season starting on the date itself has not started. Days of the year are
// compared only within one year, as day 180 of 2003 is later than day 200 of 2002.
bool RULE_GROUP::has_season_started_before(const QV_SHORT_DATE &date) const
{
    if (season_start.get_year() != date.get_year())
        return season_start.get_year() < date.get_year();
    return season_start.get_day_of_year() < date.get_day_of_year();
}

bool RULE_GROUP::is_international_finals_year(bool check_entry) const
{
    int32_t finals_id = 0;
    // 2002 leaves 2 when divided by 4, a World Cup year; 2004 leaves 0, which counts only for
    // groups carrying the European continent; 2003 leaves 3 and is neither.
    if (own_season_year % 4 == 2)
        finals_id = world_cup_finals_id;
    else if (own_season_year % 4 == 0 && continent && continent->get_unique_id() == europe_continent_id)
        finals_id = european_championship_finals_id;
    else
        return false;
    if (!check_entry)
        return true;
    const COMP *finals = find_comp(finals_id);
    // A nation without a first team has nobody entered, as for a missing nation.
    const TEAM_BASE *first_team = nation ? nation->get_first_team() : nullptr;
    return finals && first_team && plays_in(first_team, finals);
}

void RULE_GROUP::set_active(bool flag)
{
    // Once competitions exist the flag is frozen, because they were built under it. The nation's
    // own flags below are still set.
    if (comps.get_count() == 0)
        active = flag ? 1 : 0;
    if (kind != rule_group_kinds::nation || !nation)
        return;
    nation->set_modelled(flag);
    // A chosen nation is a playable one: the new game keeps its clubs and its people.
    nation->set_playable(flag);
    // The continent is only ever raised to modelled here. Switching one nation off leaves it
    // alone, as another of its nations may still be in play.
    CONTINENT *own_continent = nation->get_continent();
    if (own_continent && !own_continent->modelled)
        own_continent->modelled = flag ? 1 : 0;
}

void get_rule_group_name(uint8_t kind, const NATION *nation, const CONTINENT *continent, RAW_STRING &output)
{
    switch (kind) {
    case rule_group_kinds::world_cup:
        output.translate("World Cup", 0);
        return;
    case rule_group_kinds::international:
        output.translate("International", 0);
        return;
    case rule_group_kinds::worldwide_club:
        output.translate("Worldwide Club", 0);
        return;
    default:
        break;
    }
    // The three fixed kinds have returned by now, so this takes 3 to 8. A continental kind without
    // its continent gets an empty name, not "Friendly".
    if (kind <= rule_group_kinds::south_america) {
        output = continent ? continent->name : RAW_STRING();
        return;
    }
    if (nation)
        nation->get_text(output, "");
    else
        output.translate("Friendly", 0);
}

void format_season_years(uint16_t year, bool across_years, RAW_STRING &output)
{
    if (!across_years) {
        output = RAW_STRING("<%number#1>");
        output.insert_number(1, year);
        return;
    }
    output = RAW_STRING("<%number#1>/<%number#2-02>");
    output.insert_number(1, year);
    // The remainder keeps the second year to two digits across a century: 1999 gives 2000 % 100 =
    // 0, shown as 00.
    output.insert_number(2, (year + 1) % 100);
}

int32_t compare_rule_groups_by_nation(const RULE_GROUP *a, const RULE_GROUP *b)
{
    const NATION *first = a ? a->get_nation() : nullptr;
    const NATION *second = b ? b->get_nation() : nullptr;
    // With one nation missing the result is 1 or -1, which puts the group without a nation first;
    // with both missing it is 0, a tie. Past this point both pointers can be used.
    if (!first || !second)
        return (first ? 1 : 0) - (second ? 1 : 0);
    RAW_STRING first_name;
    RAW_STRING second_name;
    first->get_text(first_name, "");
    second->get_text(second_name, "");
    return first_name.compare(second_name);
}
