/*
 * Holds a nation's record from reading to saving, and keeps its national sides in step with the
 * persons who serve them. load() takes the fields in stream order and leaves links as stored
 * indices; resolve() turns them into pointers once the other tables are in, and save() can write
 * the languages from either state. add_person() and remove_person() change the person and the
 * team's lists together, and renew or clear the call-up list for a human. The remaining methods
 * work on the ranking results, coefficients, name blocks and languages, and compare nations by
 * unique id.
 */
#include "database/clubs/nation.h"

#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/link_properties.h"
#include "database/persons/actual_person.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "database/persons/person_parts.h"
#include "database/persons/relationship.h"
#include "database/stored_reference_stream.h"
#include "foundation/data_stream.h"
#include "foundation/debug_trace.h"
#include "news/news_item.h"

#include <cmath>
#include <cstring>

namespace {

constexpr uint32_t nation_key = 0x6E61746Eu; // 'natn'
// Whatever their wage byte says, these nations pay the lowest wages.
constexpr int32_t lowest_wage_nations[] = {797, 786};
constexpr uint8_t lowest_wage_level = 3;
// A human national manager's call-up list starts with this many of each senior pool and
// of each second-side pool.
constexpr int32_t senior_pool_callups = 8;
constexpr int32_t second_pool_callups = 6;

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

// Old files keep ranking figures as floats; they go into 16-bit fields.
int16_t ranking_figure(float value)
{
    // NaN and the infinities become 0 and large values are clamped, since converting a float that
    // does not fit the integer is undefined. The fraction is dropped: 1234.9 gives 1234, and
    // -40000 gives -32768.
    if (!std::isfinite(value))
        return 0;
    if (value <= -32768.0f)
        return INT16_MIN;
    if (value >= 32767.0f)
        return INT16_MAX;
    return static_cast<int16_t>(value);
}

// The count byte is checked against the bytes left, four for each index, before the list grows.
// With an 8-bit index there is no negative answer, so 255 from add() is taken as its failure.
bool read_person_indices(ARRAY<STORED_REFERENCE<PERSON>, uint8_t> &list, DATA_STREAM &stream)
{
    uint8_t count = 0;
    if (!stream.read_char(count) || !stream_holds(stream, int64_t(count) * 4))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        STORED_REFERENCE<PERSON> entry;
        if (!read_reference(entry, stream) || list.add(entry) == UINT8_MAX)
            return false;
    }
    return true;
}

// Writes the entries alone. The caller writes the count first, because the call-up list keeps it
// in two bytes and a squad pool in one.
template <class I> bool write_person_indices(const ARRAY<STORED_REFERENCE<PERSON>, I> &list, DATA_STREAM &stream)
{
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (!write_reference(*list.get_element_address(i), stream))
            return false;
    return true;
}

// Once the persons are in, each index becomes its person; one that names no person
// leaves the list, so that no index outlives the compaction of the person table.
template <class I> void resolve_persons(ARRAY<STORED_REFERENCE<PERSON>, I> &list, DATABASE &database)
{
    // Goes from the end, so that a removal does not shift entries still to be visited.
    for (int32_t i = list.get_count() - 1; i >= 0; --i) {
        STORED_REFERENCE<PERSON> *entry = list.get_element_address(i);
        // Lets resolve() run more than once without looking up the same person again.
        if (entry->is_resolved())
            continue;
        // A false answer ends the pass and leaves the remaining indices stored for a later call.
        if (!database.resolve_person(*entry))
            return;
        if (!entry->get())
            list.remove(i, false, true);
    }
}

// Compares pointers, so an entry is found only once it has been resolved. A null person gives -1
// and never matches an empty entry.
template <class I> int32_t find_person(const ARRAY<STORED_REFERENCE<PERSON>, I> &list, const PERSON *person)
{
    for (int32_t i = 0; person && i < list.get_count(); ++i)
        if (list.get_element_address(i)->get() == person)
            return i;
    return -1;
}

bool in_set(int32_t id, std::initializer_list<int32_t> ids)
{
    for (const int32_t each : ids)
        if (each == id)
            return true;
    return false;
}

// Compares whole codes, so callers clear the player bit first; otherwise a coach who also plays
// would not match.
bool is_coaching_role(uint8_t role)
{
    return role == job_codes::coach || role == job_codes::caretaker_coach ||
           role == job_codes::assistant_manager || role == job_codes::caretaker_assistant;
}

void trace_refusal(const char *text, const NATION *nation, const PERSON *person)
{
    RAW_STRING line(text);
    if (nation)
        line.insert_client(1, nation);
    line.insert_client(1, person);
    debug_trace(line);
}

} // namespace

NATION::NATION() : TEAM_CONTAINER(1), news_loop(new NEWS_ITEM_LOOP_ARRAY) {}

NATION::~NATION()
{
    // Runs before the delete, so news_loop still exists while the base part is taken down.
    destroy();
    delete news_loop;
}

// Reads in the order save() writes, and a change to one needs the same change in the other. With
// host set, the long form holds rankings, name blocks, call-ups and squad pools; without it, only
// the reputation stands in their place. A false answer leaves the record partly filled.
bool NATION::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                  bool host)
{
    const int16_t version = database.get_layout_version();
    // The record may be loaded over, so the lists are emptied first. The fields zeroed below are
    // ones that a short form or an older version does not supply, and they would otherwise keep
    // earlier values.
    ranking_history.clear(false, true);
    ranking_results.clear(true, true);
    coefficient_history.clear(false, true);
    callup_list.clear(false, true);
    for (auto &group : squad_pools)
        for (SQUAD_POOL &pool : group)
            pool.persons.clear(false, true);
    host_value_b = 0;
    host_byte_b = 0;
    extra_byte = 0;
    ranking_position = 0;
    ranking_points = 0;
    rule_group = nullptr;
    if (host) {
        if (!stream.read_short(host_short_value) || !stream.read_long(host_value_a) ||
            (version >= host_value_b_version && !stream.read_long(host_value_b)) || !stream.read_short(reputation))
            return false;
        // Older versions hold no position, which stays 0, and hold the points as a float.
        if (version >= ranking_version) {
            if (!stream.read_short(ranking_position) || !stream.read_short(ranking_points))
                return false;
        } else {
            float points = 0.0f;
            if (!stream.read_float(points))
                return false;
            ranking_points = ranking_figure(points);
        }
        if (!read_reference(national_stadium, stream) || !stream.read_char(wage_level) ||
            !stream.read_float(host_float_value) || !stream.read_short(pool_figure))
            return false;
        // Three starts come first and then three counts, not pairs, each in the slot order of
        // name_slot().
        for (int32_t &start : first_name_position)
            if (!stream.read_long(start))
                return false;
        for (int32_t &count : name_count)
            if (!stream.read_long(count))
                return false;
        uint8_t count = 0;
        if (!stream.read_char(count))
            return false;
        for (int32_t i = 0; i < count; ++i) {
            int16_t value = 0;
            float old_value = 0.0f;
            // The version also decides the width, two bytes or four, so a wrong choice would shift
            // every field after it.
            if (version >= ranking_version ? !stream.read_short(value) : !stream.read_float(old_value))
                return false;
            ranking_history.add(version >= ranking_version ? value : ranking_figure(old_value));
        }
        if (version >= ranking_version) {
            if (!stream.read_char(count) || count > list_limit)
                return false;
            for (int32_t i = 0; i < count; ++i) {
                auto *result = new RANKING_RESULT;
                if (!stream.read_char(result->points) || !stream.read_char(result->month) ||
                    !stream.read_short(result->year) || ranking_results.add(result) < 0) {
                    // The list has not taken the result, so it is freed here.
                    delete result;
                    return false;
                }
            }
        }
        if (!stream.read_char(count) || count > list_limit)
            return false;
        for (int32_t i = 0; i < count; ++i) {
            float value = 0.0f;
            if (!stream.read_float(value) || coefficient_history.add(value) < 0)
                return false;
        }
        int16_t callups = 0;
        // A negative count is refused, and the indices must fit in what is left of the stream
        // before the list is filled.
        if (!stream.read_short(callups) || callups < 0 || !stream_holds(stream, int64_t(callups) * 4))
            return false;
        for (int32_t i = 0; i < callups; ++i) {
            STORED_REFERENCE<PERSON> entry;
            if (!read_reference(entry, stream) || callup_list.add(entry) < 0)
                return false;
        }
        for (auto &group : squad_pools)
            for (SQUAD_POOL &pool : group)
                if (!stream.read_short(pool.figure) || !read_person_indices(pool.persons, stream))
                    return false;
    } else if (!stream.read_short(reputation)) {
        return false;
    }
    if (!stream.read_char(nation_flag_byte) || !stream.read_char(club_wealth_level) ||
        !stream.read_char(domestic_status) || !stream.read_char(commercial_level) ||
        !stream.read_char(football_standard))
        return false;
    if (host && (!stream.read_char(host_byte_a) ||
                 (version >= host_byte_b_version && !stream.read_char(host_byte_b))))
        return false;
    if (version >= extra_byte_version && !stream.read_char(extra_byte))
        return false;
    uint8_t language_count = 0;
    if (!read_reference(continent, stream) || !read_reference(region, stream) ||
        !read_reference(capital_city, stream) || !stream.read_char(language_count) ||
        !stream_holds(stream, int64_t(language_count) * 4))
        return false;
    // Languages wait in stored_languages as bare indices until resolve() can look them up.
    // languages_resolved, set to false below, tells save() which of the two lists to write.
    languages.clear(false, true);
    stored_languages.clear(false, true);
    for (int32_t i = 0; i < language_count; ++i) {
        int32_t language_index = -1;
        if (!stream.read_long(language_index) || stored_languages.add(language_index) == UINT8_MAX)
            return false;
    }
    languages_resolved = false;
    if (!TEAM_CONTAINER::load(stream, false, database, table_id, index, host))
        return false;
    // Has to follow the read of wage_level, which would otherwise put the stored byte back. The
    // short form reads no wage byte and gets its level here too.
    for (const int32_t id : lowest_wage_nations)
        if (get_unique_id() == id)
            wage_level = lowest_wage_level;
    return file_into_table(database, table_ids::nations, index);
}

bool NATION::resolve(bool whole, DATABASE &database, bool host)
{
    database.resolve_continent(continent);
    database.resolve_region(region);
    database.resolve_city(capital_city);
    if (!languages_resolved) {
        // The probe names no language and serves only to ask whether languages can be looked up
        // yet. On a false answer the stored indices are kept for a later call; going on would fill
        // the list with nulls.
        STORED_REFERENCE<LANGUAGE> probe;
        probe.set_stored_index(-1);
        if (database.resolve_language(probe)) {
            // A language the table lacks stays in its place as none, so the main one is
            // still the first.
            for (int32_t i = 0; i < stored_languages.get_count(); ++i) {
                STORED_REFERENCE<LANGUAGE> field;
                field.set_stored_index(stored_languages.get(i));
                database.resolve_language(field);
                languages.add(field.get());
            }
            // The flag is set with the list, so a second call does not add the same languages
            // again.
            stored_languages.clear(false, true);
            languages_resolved = true;
        }
    }
    if (host) {
        database.resolve_stadium(national_stadium);
        resolve_persons(callup_list, database);
        for (auto &group : squad_pools)
            for (SQUAD_POOL &pool : group)
                resolve_persons(pool.persons, database);
    }
    return TEAM_CONTAINER::resolve(false, database, host);
}

// Makes no version tests: host_value_b, ranking_position and extra_byte are written whenever their
// form has them. The result must therefore be read under a version that load() takes as having
// them all.
bool NATION::save(DATA_STREAM &stream, bool whole, bool host) const
{
    // Whatever is written here comes ahead of the first field load() reads.
    if (!write_type_code(stream, whole, 0))
        return false;
    if (host) {
        if (!stream.write_short(host_short_value) || !stream.write_long(host_value_a) ||
            !stream.write_long(host_value_b) || !stream.write_short(reputation) ||
            !stream.write_short(ranking_position) || !stream.write_short(ranking_points) ||
            !write_reference(national_stadium, stream) || !stream.write_char(wage_level) ||
            !stream.write_float(host_float_value) || !stream.write_short(pool_figure))
            return false;
        for (const int32_t start : first_name_position)
            if (!stream.write_long(start))
                return false;
        for (const int32_t count : name_count)
            if (!stream.write_long(count))
                return false;
        if (!stream.write_char(static_cast<uint8_t>(ranking_history.get_count())))
            return false;
        for (int32_t i = 0; i < ranking_history.get_count(); ++i)
            if (!stream.write_short(ranking_history.get(i)))
                return false;
        if (!stream.write_char(static_cast<uint8_t>(ranking_results.get_count())))
            return false;
        for (int32_t i = 0; i < ranking_results.get_count(); ++i) {
            const RANKING_RESULT *result = ranking_results.get(i);
            if (!stream.write_char(result->points) || !stream.write_char(result->month) ||
                !stream.write_short(result->year))
                return false;
        }
        if (!stream.write_char(static_cast<uint8_t>(coefficient_history.get_count())))
            return false;
        for (int32_t i = 0; i < coefficient_history.get_count(); ++i)
            if (!stream.write_float(coefficient_history.get(i)))
                return false;
        if (!stream.write_short(callup_list.get_count()) || !write_person_indices(callup_list, stream))
            return false;
        for (const auto &group : squad_pools)
            for (const SQUAD_POOL &pool : group)
                if (!stream.write_short(pool.figure) || !stream.write_char(pool.persons.get_count()) ||
                    !write_person_indices(pool.persons, stream))
                    return false;
    } else if (!stream.write_short(reputation)) {
        return false;
    }
    if (!stream.write_char(nation_flag_byte) || !stream.write_char(club_wealth_level) ||
        !stream.write_char(domestic_status) || !stream.write_char(commercial_level) ||
        !stream.write_char(football_standard))
        return false;
    if (host && (!stream.write_char(host_byte_a) || !stream.write_char(host_byte_b)))
        return false;
    if (!stream.write_char(extra_byte) || !write_reference(continent, stream) || !write_reference(region, stream) ||
        !write_reference(capital_city, stream))
        return false;
    // Before the languages are resolved, the indices go out as they came in. Afterwards a null
    // language, or one without an index, goes out as -1 and keeps its place, so the first language
    // is still first when read back.
    const int32_t language_count = languages_resolved ? languages.get_count() : stored_languages.get_count();
    if (!stream.write_char(static_cast<uint8_t>(language_count)))
        return false;
    for (int32_t i = 0; i < language_count; ++i) {
        const LANGUAGE *language = languages_resolved ? languages.get(i) : nullptr;
        const int32_t language_index = !languages_resolved ? stored_languages.get(i)
                                       : language && language->get_index() >= 0 ? language->get_index()
                                                                                : -1;
        if (!stream.write_long(language_index))
            return false;
    }
    return TEAM_CONTAINER::save(stream, false, host);
}

// The nation's own group goes before its continent's; null when neither has one.
RULE_GROUP *NATION::get_rule_group() const
{
    if (rule_group)
        return rule_group;
    const CONTINENT *own = get_continent();
    return own ? own->rule_group : nullptr;
}

uint8_t NATION::get_text(RAW_STRING &output, const char *format) const
{
    // The format is searched for the word anywhere in it, so one that holds both words gives the
    // code.
    if (format && std::strstr(format, "3letter")) {
        output = three_letter_code;
        return 0;
    }
    if (format && std::strstr(format, "nationality")) {
        output = nationality;
        return 0;
    }
    return TEAM_CONTAINER::get_text(output, format);
}

// The link holds the table index, not the unique id, and is the same for every variant.
bool NATION::get_link_properties(PROPERTY_LIST &properties, int8_t variant) const
{
    set_record_link_properties(properties, nation_key, get_index());
    return true;
}

// A level of 255 means the person joins: his national team, job and date are set. With another
// level those stay as they are and a relationship of that level is added to him instead. In both
// cases the team's manager, staff and player lists take him as the job says.
bool NATION::add_person(PERSON *person, uint8_t job, TEAM_BASE *side, const QV_SHORT_DATE *date,
                        uint8_t relationship_level)
{
    if (!person)
        return false;
    // A missing side, or one that belongs to another owner, is replaced by the nation's first
    // team.
    if (!side || side->get_owner() != this)
        side = get_team(0);
    TEAM *team = dynamic_cast<TEAM *>(side);
    const bool joining = relationship_level == 255;
    // What is left is the staff part of the job, 0 for someone who only plays. A coach who also
    // plays has both parts and must pass both checks below.
    const uint8_t role = job & ~job_codes::player;
    // Every refusal comes before anything changes, so a refused person is left exactly
    // as he was rather than pointing at a side that does not list him.
    if (!team)
        return false;
    if (role != 0 && !person->is_non_player()) {
        trace_refusal("NATION::add_person() - invalid non player (<%person#1>)", nullptr, person);
        return false;
    }
    if (job_is_manager(job) && team->get_appointed_manager()) {
        trace_refusal("NATION::add_person() - <%nation#1-short> already has manager (<%person#1>)", this, person);
        return false;
    }
    if (job_is_player(job) && !person->is_player()) {
        trace_refusal("NATION::add_person() - invalid player (<%person#1>)", nullptr, person);
        return false;
    }
    ACTUAL_PERSON *real = PERSON::as_actual_person(person);
    // The relationship is stored on the actual person, so anyone else can only join.
    if (!joining && !real)
        return false;
    const bool coaching = is_coaching_role(role);
    const bool physio = role == job_codes::physiotherapist;
    // The list sizes are tested here because the add() calls further down go unchecked.
    if ((coaching && team->get_coaching_staff().get_count() >= TEAM::staff_list_limit) ||
        (physio && team->get_physio_staff().get_count() >= TEAM::staff_list_limit) ||
        (job_is_player(job) && team->get_players().get_count() >= INT16_MAX))
        return false;
    RELATIONSHIP link;
    // The last step that can refuse, so it comes before the team is touched. Kind 11 is for a job
    // that is exactly player, 12 for the others.
    if (!joining) {
        link.kind = job == job_codes::player ? 11 : 12;
        link.target_type = relationship_targets::team;
        link.level = static_cast<int8_t>(relationship_level);
        link.set_target(team);
        if (!real->add_relationship(link))
            return false;
    }

    // A virtual person does not get a national team, yet the lists below still take him.
    if (joining && !person->is_virtual()) {
        person->set_national_team(team);
        person->set_national_job(job);
        if (date && real)
            person->set_national_team_date(*date);
    }
    if (job_is_manager(job))
        team->set_manager(person);
    STORED_REFERENCE<NON_PLAYER> staff;
    staff.set(PERSON::as_non_player(person));
    if (coaching)
        team->get_coaching_staff().add(staff);
    else if (physio)
        team->get_physio_staff().add(staff);
    if (job_is_player(job)) {
        STORED_REFERENCE<PLAYER> player;
        player.set(PERSON::as_player(person));
        team->get_players().add(player);
    }
    // A human who joins gets a fresh call-up list, taken from the front of each pool in pool
    // order. A senior pool of 11 gives its first 8, and a second-side pool of 3 gives all 3.
    if (joining && person->is_human()) {
        callup_list.clear(false, false);
        for (SQUAD_POOL &pool : squad_pools[0])
            for (int32_t i = 0; i < pool.persons.get_count() && i < senior_pool_callups; ++i)
                callup_list.add(pool.persons.get(i));
        for (SQUAD_POOL &pool : squad_pools[1])
            for (int32_t i = 0; i < pool.persons.get_count() && i < second_pool_callups; ++i) {
                const STORED_REFERENCE<PERSON> entry = pool.persons.get(i);
                // Someone already taken from a senior pool is not listed twice and keeps his
                // earlier place.
                if (find_person(callup_list, entry.get()) < 0)
                    callup_list.add(entry);
            }
    }
    return true;
}

// Without a side, the person's own national team is used, and false is returned when he has none.
// The job decides which lists are searched, so it must be the one he was added with.
bool NATION::remove_person(PERSON *person, uint8_t job, TEAM_BASE *side, bool full_removal)
{
    if (!person)
        return false;
    TEAM *team = dynamic_cast<TEAM *>(side ? side : person->get_national_team());
    if (!team)
        return false;
    const uint8_t role = job & ~job_codes::player;
    // Goes by the job alone and does not compare the person with the present manager.
    if (job_is_manager(job))
        team->set_manager(nullptr);
    auto remove_staff = [person](ARRAY<STORED_REFERENCE<NON_PLAYER>, int8_t> &list) {
        // Staff are matched by unique id. The search stops at the first match, since the removal
        // shifts the entries behind it.
        for (int32_t i = 0; i < list.get_count(); ++i) {
            const NON_PLAYER *member = list.get(i).get();
            if (member && member->get_unique_id() == person->get_unique_id()) {
                list.remove(i, false, true);
                return;
            }
        }
    };
    if (is_coaching_role(role))
        remove_staff(team->get_coaching_staff());
    else if (role == job_codes::physiotherapist)
        remove_staff(team->get_physio_staff());
    if (job_is_player(job)) {
        auto &players = team->get_players();
        for (int32_t i = players.get_count() - 1; i >= 0; --i)
            if (players.get(i).get() == PERSON::as_player(person)) {
                players.remove(i, false, true);
                break;
            }
    }
    person->set_national_team(nullptr);
    // The call-up list was built for the human who is leaving; add_person() builds a new one when
    // another joins.
    if (person->is_human())
        callup_list.clear(false, false);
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

// Replaces the start and the count of one block together; a table that holds no names is ignored.
void NATION::set_names(int32_t table_id, int32_t first_position, int32_t count)
{
    const int32_t slot = name_slot(table_id);
    if (slot < 0)
        return;
    first_name_position[slot] = first_position;
    name_count[slot] = count;
}

// Unlike get_first_name_position(), which answers 0 for an unknown table, this falls back to the
// common names' slot.
int32_t NATION::get_name_table_start(int32_t table_kind) const
{
    const int32_t slot = name_slot(table_kind);
    return first_name_position[slot == 0 || slot == 1 ? slot : 2];
}

int32_t NATION::get_name_table_count(int32_t table_kind) const
{
    const int32_t slot = name_slot(table_kind);
    return name_count[slot == 0 || slot == 1 ? slot : 2];
}

// Replaces the first language and leaves the others in place. Call it after resolve(): until then
// save() writes the stored indices and not this list.
void NATION::set_first_language(LANGUAGE *language)
{
    if (languages.get_count() > 0)
        languages.set(language, 0, false);
    else
        languages.add(language);
}

// Counts entries, not persons, so someone in two pools counts twice. A group out of range gives 0.
int32_t NATION::count_pool_entries(int32_t group) const
{
    if (group < 0 || group >= pool_group_count)
        return 0;
    int32_t total = 0;
    for (const SQUAD_POOL &pool : squad_pools[group])
        total += pool.persons.get_count();
    return total;
}

// The masks wrap a number instead of refusing it: group 2 is taken as 0, list 5 as 1. The
// reference is to the nation's own list, so changes to it are changes to the record.
ARRAY<STORED_REFERENCE<PERSON>, uint8_t> &NATION::get_squad_pool(int32_t group, int32_t list)
{
    return squad_pools[group & 1][list & 3].persons;
}

int16_t NATION::get_squad_pool_figure(int32_t group, int32_t list) const
{
    return squad_pools[group & 1][list & 3].figure;
}

void NATION::set_squad_pool_figure(int32_t group, int32_t list, int16_t value)
{
    squad_pools[group & 1][list & 3].figure = value;
}

// A match in one of the four names is enough; other_names is not searched.
bool NATION::matches_search_text(const RAW_STRING &text) const
{
    // The searcher types without accents; a name keeps its own until it is compared.
    return long_name.get_unaccented().contains_words(text, true) ||
           short_name.get_unaccented().contains_words(text, true) ||
           three_letter_code.get_unaccented().contains_words(text, true) ||
           nationality.get_unaccented().contains_words(text, true);
}

bool NATION::is_on_callup_list(const PERSON *person) const
{
    return find_person(callup_list, person) >= 0;
}

// Someone already listed is not added again, and the answer is still true while the list is below
// callup_limit.
bool NATION::add_to_callup_list(PERSON *person)
{
    if (!person || callup_list.get_count() >= callup_limit)
        return false;
    if (is_on_callup_list(person))
        return true;
    STORED_REFERENCE<PERSON> entry;
    entry.set(person);
    return callup_list.add(entry) >= 0;
}

void NATION::remove_from_callup_list(const PERSON *person)
{
    const int32_t at = find_person(callup_list, person);
    if (at >= 0)
        callup_list.remove(at, false, true);
}

// No person at all counts as foreign.
bool NATION::is_person_foreign(const PERSON *person) const
{
    if (!person)
        return true;
    return person->is_foreign_to_nation(this, true);
}

// Keeps the month and year but not the day, which is as fine as get_ranking_result_points() needs.
// The list owns the result once it has taken it; a refused one is freed here.
void NATION::add_ranking_result(uint8_t points, const QV_SHORT_DATE &date)
{
    auto *result = new RANKING_RESULT;
    result->points = points;
    result->month = static_cast<uint8_t>(date.get_month());
    result->year = static_cast<int16_t>(date.get_year());
    if (ranking_results.add(result) < 0)
        delete result;
}

namespace {

// The sort hands over the addresses of list slots that are themselves pointers, hence the double
// dereference. Highest points go first: 3 against 10 gives 7, which puts the 10 ahead. Points are
// single bytes, so the difference cannot overflow.
int compare_results_by_points(const void *a, const void *b)
{
    const RANKING_RESULT *first = *static_cast<RANKING_RESULT *const *>(a);
    const RANKING_RESULT *second = *static_cast<RANKING_RESULT *const *>(b);
    return int32_t(second->points) - first->points;
}

} // namespace

// Removes for good the results more than a year older than the given month, then reorders the rest
// by points, so the list is no longer in date order. For month 6 of 2002, May 2001 goes and June
// 2001 stays. The removal walks from the end, as it shifts later entries.
int32_t NATION::get_ranking_result_points(int32_t &count, int32_t month, int32_t year)
{
    for (int32_t i = ranking_results.get_count() - 1; i >= 0; --i) {
        const RANKING_RESULT *result = ranking_results.get(i);
        if (result->year < year - 1 || (result->year == year - 1 && result->month < month))
            ranking_results.remove(i, true, true);
    }
    ranking_results.sort(compare_results_by_points);
    count = ranking_results.get_count();
    int32_t best = 0;
    int32_t all = 0;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t points = ranking_results.get(i)->points;
        if (i < 7)
            best += points;
        all += points;
    }
    // Up to seven results are simply summed. From eight on, it is the mean of the best seven and
    // the whole sum, so weaker results count at half value. Seven results of 10 and one of 5 give
    // (70 + 75) / 2, which is 72 with the half dropped.
    return count < 8 ? best : (best + all) / 2;
}

// The oldest value is at the front, and a filled list keeps its length: 1, 2, 3 becomes 2, 3, 0.
// An empty list gains its first entry.
void NATION::shift_coefficient_history()
{
    if (coefficient_history.get_count() > 0)
        coefficient_history.remove(0, false, true);
    coefficient_history.add(0.0f);
}

// Overwrites the last entry, such as the 0 that shift_coefficient_history() adds. With an empty
// list the value is dropped.
void NATION::set_latest_coefficient(float value)
{
    const int32_t count = coefficient_history.get_count();
    if (count > 0)
        coefficient_history.set(value, count - 1, false);
}

// A null nation is foreign and a nation is not foreign to itself. The answer is the same whichever
// of two nations is asked.
bool NATION::is_foreign_nation(const NATION *other) const
{
    const int32_t a = get_unique_id();
    const int32_t b = other ? other->get_unique_id() : -1;
    if (other) {
        // Nations within one group are not foreign to each other, but the groups stay apart: 765
        // and 793 give false, 765 and 110 give true.
        for (const auto &group : {std::initializer_list<int32_t>{765, 793, 801, 785, 789},
                                  std::initializer_list<int32_t>{110, 111, 124},
                                  std::initializer_list<int32_t>{1435, 1438}})
            if (in_set(a, group) && in_set(b, group))
                return false;
    }
    return !other || a != b;
}

// Works in one direction only: 776 accepts 766 through its list, while 766 has no list here and
// goes by the domestic_status of 776. A nation that its own rules do not settle ends at that same
// last test.
bool NATION::treats_as_domestic(const NATION *other) const
{
    if (!other)
        return false;
    const int32_t a = get_unique_id();
    const int32_t b = other->get_unique_id();
    const CONTINENT *other_continent = other->get_continent();
    const bool other_on_continent_3 = other_continent && other_continent->get_unique_id() == 3;
    if (a == 771 && other_on_continent_3)
        return true;
    if (a == 776 && in_set(b, {766, 779, 777, 787, 763, 794, 773, 790, 760, 795, 799, 5, 34, 51}))
        return true;
    if (a == 764 && in_set(b, {774, 786, 778}))
        return true;
    // The order matters. The first three ids are accepted on whatever continent they are; 798 and
    // 802 are refused before the continent or status tests could accept them.
    if (a == 769) {
        if (in_set(b, {5, 34, 51}))
            return true;
        if (in_set(b, {798, 802}))
            return false;
        if (other_on_continent_3)
            return true;
    }
    return other->domestic_status == 2;
}

bool NATION::read_language_entry(DATABASE &database, DATA_STREAM &stream)
{
    int32_t unique_id = 0;
    if (!stream.read_long(unique_id))
        return false;
    const DATABASE_TABLE *nations = database.get_table(table_ids::nations);
    NATION *found = nations ? dynamic_cast<NATION *>(nations->find_by_id(unique_id)) : nullptr;
    // An entry for an unknown nation must still be read to its end, or the next entry would start
    // in the wrong place. Its texts go into this nation, which is dropped on return.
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
    nation.long_name = long_name;
    nation.long_name_grammar = long_grammar;
    nation.short_name = short_name;
    nation.short_name_grammar = short_grammar;
    nation.three_letter_code = code;
    nation.nationality = adjective;
    nation.other_names.clear(true, true);
    uint8_t count = 0;
    // The other names are indexed by a signed byte.
    if (!stream.read_char(count) || count > 127)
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

// Must keep the order of read_language_entry(), with the unique id first because the reader finds
// the nation by it. The long and short names are each followed by a grammar byte; the code and the
// nationality have none.
bool NATION::write_language_entry(DATA_STREAM &stream) const
{
    if (!stream.write_long(get_unique_id()) || !long_name.pack(stream) ||
        !stream.write_char(long_name_grammar) || !short_name.pack(stream) ||
        !stream.write_char(short_name_grammar) || !three_letter_code.pack(stream) ||
        !nationality.pack(stream) || !stream.write_char(static_cast<uint8_t>(other_names.get_count())))
        return false;
    for (int32_t i = 0; i < other_names.get_count(); ++i)
        if (!other_names.get(i)->pack(stream))
            return false;
    return true;
}

// The side must belong to this nation and be the one the player now serves, so a stale request
// changes nothing. Passing the plain player job leaves the team's manager and staff lists alone.
bool NATION::withdraw_player(PERSON *player, TEAM_BASE *side)
{
    if (!player || !side || side->get_owner() != this || player->get_national_team() != side)
        return false;
    return remove_person(player, job_codes::player, side, true);
}
