#include "database/clubs/team_container.h"

#include "competitions/comp.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/contract.h"
#include "foundation/data_stream.h"

#include <cstring>

namespace {

constexpr int8_t league_body_club_code = 12;

} // namespace

bool TEAM_CONTAINER::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id,
                          int32_t index, bool host)
{
    return stream.read_char(nation_flag) &&
           DATABASE_RECORD::load(stream, false, database, table_id, index, host);
}

bool TEAM_CONTAINER::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return stream.write_char(nation_flag) && DATABASE_RECORD::save(stream, false, host);
}

TEAM_BASE *TEAM_CONTAINER::get_first_team() const
{
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        TEAM_BASE *team = teams.get(i);
        if (team && team->get_kind() == TEAM_BASE::first_team)
            return team;
    }
    return nullptr;
}

PERSON *TEAM_CONTAINER::get_manager() const
{
    const TEAM *team = dynamic_cast<const TEAM *>(get_first_team());
    return team ? team->get_manager() : nullptr;
}

int16_t TEAM_CONTAINER::get_reputation() const
{
    const TEAM *second = nullptr;
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        const TEAM *team = dynamic_cast<const TEAM *>(teams.get(i));
        if (!team)
            continue;
        if (team->get_kind() == TEAM_BASE::first_team)
            return team->get_reputation();
        if (team->get_kind() == 2 && !second)
            second = team;
    }
    return second ? second->get_reputation() : 1500;
}

bool CLUB::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                bool host)
{
    if (!stream.read_char(status) || !stream.read_char(coach_count) || !stream.read_char(scout_count) ||
        !stream.read_char(physio_count))
        return false;
    if (stream.is_local()) {
        int16_t nation_index = -1;
        int16_t comp_index = -1;
        if (!stream.read_short(nation_index) || !stream.read_short(comp_index))
            return false;
        nation.set_stored_index(nation_index);
        league_comp.set_stored_index(comp_index);
    } else {
        // A message comes when every table is there to be named.
        NATION *read_nation = nullptr;
        COMP *read_comp = nullptr;
        if (!database.read_nation_reference(read_nation, stream) ||
            !database.read_comp_reference(read_comp, stream))
            return false;
        nation.set(read_nation);
        league_comp.set(read_comp);
    }
    if (!TEAM_CONTAINER::load(stream, false, database, table_id, index, host))
        return false;
    return file_into_table(database, table_ids::clubs, index);
}

bool CLUB::resolve(bool whole, DATABASE &database, bool host)
{
    database.resolve_nation(nation);
    database.resolve_comp(league_comp);
    return true;
}

bool CLUB::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && stream.write_char(status) && stream.write_char(coach_count) &&
           stream.write_char(scout_count) && stream.write_char(physio_count) &&
           DATABASE::write_record_reference_16(get_nation(), stream) &&
           DATABASE::write_comp_reference(get_league_comp(), stream, host) &&
           TEAM_CONTAINER::save(stream, false, host);
}

bool LEAGUE_BODY_CLUB::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id,
                            int32_t index, bool host)
{
    return CLUB::load(stream, false, database, table_id, index, host);
}

bool LEAGUE_BODY_CLUB::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, league_body_club_code) && CLUB::save(stream, false, host);
}

bool NATION::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                  bool host)
{
    if (!stream.read_short(reputation) || !stream.read_char(standing) || !stream.read_char(playable) ||
        !stream.read_short(club_count) || !stream.read_long(kept_player_count) ||
        !stream.read_long(kept_staff_count) || !database.read_continent_reference(continent, stream))
        return false;
    for (int32_t i = 0; i < 3; ++i)
        if (!stream.read_long(first_name_position[i]) || !stream.read_long(name_count[i]))
            return false;
    if (!TEAM_CONTAINER::load(stream, false, database, table_id, index, host))
        return false;
    return file_into_table(database, table_ids::nations, index);
}

bool NATION::save(DATA_STREAM &stream, bool whole, bool host) const
{
    if (!write_type_code(stream, whole, 0) || !stream.write_short(reputation) ||
        !stream.write_char(static_cast<uint8_t>(standing)) || !stream.write_char(playable) ||
        !stream.write_short(club_count) || !stream.write_long(kept_player_count) ||
        !stream.write_long(kept_staff_count) || !DATABASE::write_record_reference_8(continent, stream))
        return false;
    for (int32_t i = 0; i < 3; ++i)
        if (!stream.write_long(first_name_position[i]) || !stream.write_long(name_count[i]))
            return false;
    return TEAM_CONTAINER::save(stream, false, host);
}

RULE_GROUP *NATION::get_rule_group() const
{
    if (rule_group)
        return rule_group;
    return continent ? continent->rule_group : nullptr;
}

namespace {

// The slot of a name table among a nation's three name blocks, or -1.
int32_t name_slot(int32_t table_id)
{
    switch (table_id) {
    case table_ids::first_names:
        return 0;
    case table_ids::second_names:
        return 1;
    case table_ids::common_names:
        return 2;
    default:
        return -1;
    }
}

} // namespace

bool CLUB::add_person(PERSON *person, uint8_t job, TEAM_BASE *side, const QV_SHORT_DATE *date,
                      uint8_t relationship_level)
{
    if (!person)
        return false;
    if (!side || side->get_owner() != this)
        side = get_first_team();
    const uint8_t role = job & ~job_codes::player;
    if (job_is_manager(job)) {
        TEAM *team = dynamic_cast<TEAM *>(side);
        if (!team || team->get_manager())
            return false;
        team->set_manager(person);
        return true;
    }
    // The counts are single bytes; a club never holds that many.
    uint8_t *count = role == job_codes::coach             ? &coach_count
                     : role == job_codes::scout           ? &scout_count
                     : role == job_codes::physiotherapist ? &physio_count
                                                          : nullptr;
    if (count && *count < UINT8_MAX)
        ++*count;
    return true;
}

void CLUB::drop_removed_references()
{
    for (int8_t i = club_links.get_count() - 1; i >= 0; --i) {
        const CLUB_LINK *link = club_links.get(i);
        if (link && link->club && link->club->get_index() < 0)
            club_links.remove(i, true, true);
    }
}

bool CLUB::plays_continental_comp() const
{
    const TEAM *team = dynamic_cast<const TEAM *>(get_first_team());
    if (!team)
        return false;
    const COMP *further[] = {team->get_last_division(), team->get_extra_comp(), team->get_continental_cup(),
                             team->get_continental_place()};
    for (const COMP *comp : further)
        if (comp && comp->get_continent())
            return true;
    return false;
}

uint8_t NATION::get_text(RAW_STRING &output, const char *format) const
{
    if (format && std::strcmp(format, "nationality") == 0)
        output = nationality;
    else
        output.clear();
    return 0;
}

bool NATION::add_person(PERSON *person, uint8_t job, TEAM_BASE *side, const QV_SHORT_DATE *date,
                        uint8_t relationship_level)
{
    if (!person || !job_is_manager(job))
        return false;
    TEAM *team = dynamic_cast<TEAM *>(side && side->get_owner() == this ? side : get_first_team());
    if (!team || team->get_manager())
        return false;
    team->set_manager(person);
    return true;
}

int32_t NATION::get_first_name_position(int32_t table_id) const
{
    const int32_t slot = name_slot(table_id);
    return slot < 0 ? 0 : first_name_position[slot];
}

int32_t NATION::get_name_count(int32_t table_id) const
{
    const int32_t slot = name_slot(table_id);
    return slot < 0 ? 0 : name_count[slot];
}

void NATION::set_names(int32_t table_id, int32_t first_position, int32_t count)
{
    const int32_t slot = name_slot(table_id);
    if (slot < 0)
        return;
    first_name_position[slot] = first_position;
    name_count[slot] = count;
}

void NATION::set_first_language(LANGUAGE *language)
{
    if (languages.get_count() > 0)
        languages.set(language, 0, false);
    else
        languages.add(language);
}

namespace {

// Today's date; 1 January 1900 while there is no world.
QV_SHORT_DATE get_today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

bool is_earlier(const QV_SHORT_DATE &a, const QV_SHORT_DATE &b)
{
    return a.get_year() != b.get_year() ? a.get_year() < b.get_year() : a.get_day_of_year() < b.get_day_of_year();
}

// A group whose bind left it without settings is inert: it answers as no group.
const RULE_GROUP *find_season_group(const TEAM_CONTAINER &container)
{
    const RULE_GROUP *group = container.get_container_rule_group();
    return group && group->get_settings() ? group : nullptr;
}

} // namespace

RULE_GROUP *TEAM_CONTAINER::get_container_rule_group() const
{
    // By the record's class: the nation byte comes from the file.
    if (const NATION *nation = dynamic_cast<const NATION *>(this))
        return nation->get_rule_group();
    const CLUB *club = dynamic_cast<const CLUB *>(this);
    return club ? club->get_rule_group() : nullptr;
}

void TEAM_CONTAINER::get_season_start_date(QV_SHORT_DATE &output) const
{
    if (const RULE_GROUP *group = find_season_group(*this)) {
        output = group->get_season_start();
        return;
    }
    output.set_date(1, 6, get_today().get_year(), 0);
}

void TEAM_CONTAINER::get_season_end_date(QV_SHORT_DATE &output) const
{
    if (const RULE_GROUP *group = find_season_group(*this)) {
        output = group->get_season_end();
        return;
    }
    output.set_date(21, 5, static_cast<uint16_t>(get_today().get_year() + 1), 0);
}

int16_t TEAM_CONTAINER::get_season_start_day() const
{
    if (const RULE_GROUP *group = find_season_group(*this))
        return group->get_settings()->season_start_day;
    QV_SHORT_DATE date;
    date.set_date(21, 5, get_today().get_year(), 0);
    return date.get_day_of_year();
}

bool TEAM_CONTAINER::is_before_season_start() const
{
    QV_SHORT_DATE start;
    get_season_start_date(start);
    return is_earlier(get_today(), start);
}

int32_t TEAM_CONTAINER::get_days_to_season_end(bool flag) const
{
    const QV_SHORT_DATE today = get_today();
    if (flag) {
        QV_SHORT_DATE start;
        get_season_start_date(start);
        if (is_earlier(today, start))
            return 0;
    }
    QV_SHORT_DATE end;
    get_season_end_date(end);
    return end.get_days_since(today);
}

bool TEAM_CONTAINER::has_first_team_season_started() const
{
    return has_team_season_started(get_first_team());
}

RULE_GROUP *CLUB::get_rule_group() const
{
    if (const RULE_GROUP_MANAGER *manager = get_rule_group_manager())
        return manager->get_rule_group(this);
    // Without the manager the club still follows its nation's group.
    const NATION *own_nation = get_nation();
    return own_nation ? own_nation->get_rule_group() : nullptr;
}

int8_t NATION::get_league_level_count() const
{
    const RULE_GROUP *group = get_rule_group();
    const RULE_GROUP_SETTINGS *settings = group ? group->get_settings() : nullptr;
    return settings ? settings->get_league_level_count() : 0;
}

bool has_team_season_started(const TEAM_BASE *team)
{
    const NATION *nation = team ? team->get_nation() : nullptr;
    const RULE_GROUP *group = nation ? nation->get_rule_group() : nullptr;
    if (!group || !group->get_settings())
        return true;
    return group->has_season_started_before(get_today());
}

bool NATION::read_language_entry(DATABASE &database, DATA_STREAM &stream)
{
    int32_t unique_id = 0;
    if (!stream.read_long(unique_id))
        return false;
    const DATABASE_TABLE *nations = database.get_table(table_ids::nations);
    NATION *found = nations ? dynamic_cast<NATION *>(nations->find_by_id(unique_id)) : nullptr;
    NATION scratch;
    NATION &nation = found ? *found : scratch;
    // Read aside first: a cut entry leaves the nation's names as they were up to the list.
    RAW_STRING long_name;
    uint8_t long_grammar = 0;
    RAW_STRING short_name;
    uint8_t short_grammar = 0;
    RAW_STRING code;
    RAW_STRING adjective;
    if (!long_name.unpack(stream) || !stream.read_char(long_grammar) || !short_name.unpack(stream) ||
        !stream.read_char(short_grammar) || !code.unpack(stream) || !adjective.unpack(stream))
        return false;
    nation.language_long_name = long_name;
    nation.language_long_name_grammar = long_grammar;
    nation.language_short_name = short_name;
    nation.language_short_name_grammar = short_grammar;
    nation.three_letter_code = code;
    nation.nationality = adjective;
    nation.other_names.clear(true, true);
    uint8_t count = 0;
    if (!stream.read_char(count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto *text = new RAW_STRING;
        if (!text->unpack(stream)) {
            delete text;
            return false;
        }
        nation.other_names.add(text);
    }
    return true;
}

bool NATION::write_language_entry(DATA_STREAM &stream) const
{
    if (!stream.write_long(get_unique_id()) || !language_long_name.pack(stream) ||
        !stream.write_char(language_long_name_grammar) || !language_short_name.pack(stream) ||
        !stream.write_char(language_short_name_grammar) || !three_letter_code.pack(stream) ||
        !nationality.pack(stream) || !stream.write_char(static_cast<uint8_t>(other_names.get_count())))
        return false;
    for (int32_t i = 0; i < other_names.get_count(); ++i)
        if (!other_names.get(i)->pack(stream))
            return false;
    return true;
}
