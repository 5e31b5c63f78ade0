/*
 * Loads, saves, copies and completes a staff member's own figures: reputations, abilities,
 * formation and a reference to his attribute record. A load brings in an index, resolve turns it
 * into the record, and prepare_for_new_game must come after that, because it generates, reads and
 * converts the attributes through the record. A record entered in the table belongs to it and may
 * be shared, so the code here only drops the reference to it. The career figures are his alone and
 * are deleted with him. The real person's part is handled by qualified calls to ACTUAL_PERSON.
 */
#include "database/persons/actual_non_player.h"

#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/job.h"
#include "database/persons/non_playing_data.h"
#include "database/persons/person_data.h"
#include "database/stored_reference_stream.h"
#include "foundation/array.h"
#include "foundation/data_stream.h"
#include "foundation/qv_date.h"
#include "foundation/random.h"
#include "managers/awards/staff_records.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

constexpr int32_t max_figure = 10000;
constexpr int16_t least_ability = 1;
constexpr int16_t most_ability = 200;

// An out-of-range value moves to the nearest bound: -5 is kept as 0 and 12000 as 10000.
int16_t clamp_figure(int16_t value)
{
    return int16_t(std::clamp<int32_t>(value, 0, max_figure));
}

// 0 counts as missing here although the setters accept it, so a staff member holding 0 gets a new
// figure in prepare_for_new_game.
bool is_reputation(int32_t value)
{
    return value >= 1 && value <= max_figure;
}

bool is_ability(int32_t value)
{
    return value >= least_ability && value <= most_ability;
}

// The floor is 1 and not 0, so that a bounded figure passes is_reputation in the steps that
// follow.
int16_t bound_reputation(int32_t value)
{
    return int16_t(std::clamp<int32_t>(value, 1, max_figure));
}

// A side's reputation; only a team proper keeps one.
int32_t team_reputation(const TEAM_BASE *team)
{
    // The cast gives null for a null team as well as for a side of another class, so both answer
    // 0.
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    return side ? side->get_reputation() : 0;
}

// Skill numbers 0-11 to attributes; skill 6 is the person's adaptability.
constexpr int8_t skill_attributes[12] = {21, 20, 26, 27, 12, 24, -1, 13, 22, 23, 4, 25};
// The table holds -1 at this place, so get_staff_skill has to answer this skill before it looks
// the table up.
constexpr int32_t adaptability_skill = 6;

} // namespace

bool ACTUAL_NON_PLAYER::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id,
                             int32_t index, bool host)
{
    // The order of the fields must stay the same as in save, since nothing in the data names them.
    // The last one is only an index until resolve runs.
    if (!stream.read_short(current_reputation) || !stream.read_short(home_reputation) ||
        !stream.read_short(world_reputation) || !stream.read_short(current_ability) ||
        !stream.read_short(potential_ability) || !stream.read_char(preferred_formation) ||
        !read_reference(staff_data, stream))
        return false;
    if (!whole)
        return true;
    // The base parts are read with whole off, each adding its own fields once; the qualified names
    // keep the calls from coming back to this override.
    return ACTUAL_PERSON::load(stream, false, database, table_id, index, host) &&
           NON_PLAYER::load(stream, false, database, table_id, index, host) &&
           PERSON::load(stream, false, database, table_id, index, host);
}

bool ACTUAL_NON_PLAYER::save(DATA_STREAM &stream, bool whole, bool host) const
{
    if (!write_type_code(stream, whole, person_kinds::actual_non_player) ||
        !stream.write_short(current_reputation) || !stream.write_short(home_reputation) ||
        !stream.write_short(world_reputation) || !stream.write_short(current_ability) ||
        !stream.write_short(potential_ability) || !stream.write_char(preferred_formation) ||
        !write_reference(staff_data, stream))
        return false;
    if (!whole)
        return true;
    return ACTUAL_PERSON::save(stream, false, host) && NON_PLAYER::save(stream, false, host) &&
           PERSON::save(stream, false, host);
}

bool ACTUAL_NON_PLAYER::resolve(bool whole, DATABASE &database, bool host)
{
    // Outside the people file's phases the index stays for the pass that has the data.
    database.resolve_non_playing_data(staff_data);
    if (!whole)
        return true;
    // Only the real person's part is resolved here, and host decides inside it whether there is
    // anything to do.
    return ACTUAL_PERSON::resolve(whole, database, host);
}

int32_t ACTUAL_NON_PLAYER::get_record_offset()
{
    // The offset is the same for every object of the class, so it is measured on the first call
    // and kept.
    static const int32_t offset = measure_record_offset<ACTUAL_NON_PLAYER>();
    return offset;
}

ACTUAL_NON_PLAYER::~ACTUAL_NON_PLAYER()
{
    delete_staff_records();
}

STAFF_RECORDS *ACTUAL_NON_PLAYER::get_staff_records()
{
    // The plain form of new would throw when memory runs out; this one gives null, and the next
    // call tries again.
    if (!staff_records)
        staff_records = new (std::nothrow) STAFF_RECORDS;
    return staff_records;
}

void ACTUAL_NON_PLAYER::delete_staff_records()
{
    delete staff_records;
    // Without this the destructor would delete the same set a second time, and get_staff_records
    // would hand out a dead pointer.
    staff_records = nullptr;
}

void ACTUAL_NON_PLAYER::clear_staff_fields()
{
    // The figures go to 0 and not to the defaults a new object starts with. The preferred
    // formation is left as it is.
    current_reputation = 0;
    home_reputation = 0;
    world_reputation = 0;
    current_ability = 0;
    potential_ability = 0;
    std::memset(runtime_block, 0, sizeof runtime_block);
    staff_data.set(nullptr);
    ACTUAL_PERSON::clear();
}

void ACTUAL_NON_PLAYER::copy_staff_fields(ACTUAL_PERSON &other)
{
    // The check comes before anything is changed: for a source that is no staff member even the
    // real person's part is skipped.
    const ACTUAL_NON_PLAYER *source = dynamic_cast<const ACTUAL_NON_PLAYER *>(&other);
    if (!source)
        return;
    current_reputation = source->current_reputation;
    home_reputation = source->home_reputation;
    world_reputation = source->world_reputation;
    current_ability = source->current_ability;
    potential_ability = source->potential_ability;
    preferred_formation = source->preferred_formation;
    std::memcpy(runtime_block, source->runtime_block, sizeof runtime_block);
    staff_data = source->staff_data;
    // This part takes the other's contracts, offers and relationships away from him, which is why
    // the parameter is not const.
    ACTUAL_PERSON::copy_from(other);
}

int8_t ACTUAL_NON_PLAYER::get_stored(int32_t index) const
{
    const NON_PLAYING_DATA *data = staff_data.get();
    if (!data || index < 0 || index >= NON_PLAYING_DATA::attribute_count)
        return 0;
    return data->attributes[index];
}

uint8_t ACTUAL_NON_PLAYER::get_kind_attribute() const
{
    return uint8_t(get_stored(13));
}

uint8_t ACTUAL_NON_PLAYER::get_skill_display_value(int8_t raw) const
{
    // The stored skill counts double beside the ability, and the result is put through a rising
    // curve. With ability 100 and raw 10 the base is 120 * 0.05 + 10 = 16, the value 16 * 2.6 / 3
    // + 0.5 = 14.37, and 14 is shown.
    const double base = (current_ability + 2.0 * raw) * 0.05 + 10.0;
    const double value = base * (0.1 * base + 1.0) / 3.0 + 0.5;
    if (value <= 1.0)
        return 1;
    if (value >= 20.0)
        return 20;
    return uint8_t(value);
}

int8_t ACTUAL_NON_PLAYER::get_attribute(int32_t index) const
{
    // The record is checked here although get_stored checks it too: its 0 would otherwise be
    // converted like a real skill, and at ability 80 a raw 0 shows as 11.
    if (!staff_data.get() || index < 0 || index >= NON_PLAYING_DATA::attribute_count)
        return 0;
    if (index < NON_PLAYING_DATA::first_skill)
        return get_stored(index);
    return int8_t(get_skill_display_value(get_stored(index)));
}

int8_t ACTUAL_NON_PLAYER::get_staff_skill(int32_t skill) const
{
    // An unknown skill number answers -1, while a known one without data behind it answers 0. The
    // size in bytes equals the number of entries because each is one byte.
    if (skill < 0 || skill >= int32_t(sizeof skill_attributes))
        return -1;
    if (skill == adaptability_skill) {
        const PERSON_DATA *data = get_person_data();
        return data ? data->get_attribute(1) : 0;
    }
    return get_attribute(skill_attributes[skill]);
}

void ACTUAL_NON_PLAYER::decrement_attribute_11()
{
    // The change is made in the record itself, so a copy of him that shares the record sees it
    // too.
    if (NON_PLAYING_DATA *data = staff_data.get())
        --data->attributes[11];
}

void ACTUAL_NON_PLAYER::set_current_ability(int16_t value)
{
    current_ability = clamp_figure(value);
}

void ACTUAL_NON_PLAYER::set_potential_ability(int16_t value)
{
    potential_ability = clamp_figure(value);
}

void ACTUAL_NON_PLAYER::set_world_reputation(int16_t value)
{
    world_reputation = clamp_figure(value);
}

void ACTUAL_NON_PLAYER::set_home_reputation(int16_t value)
{
    home_reputation = clamp_figure(value);
}

void ACTUAL_NON_PLAYER::set_current_reputation(int16_t value)
{
    current_reputation = clamp_figure(value);
}

void ACTUAL_NON_PLAYER::set_staff_data_by_index(int32_t index)
{
    // The old reference goes first, so every early return below leaves him without staff data and
    // not with the previous record.
    staff_data.set(nullptr);
    if (index == -1)
        return;
    if (index < -1) {
        report_array_out_of_bounds();
        return;
    }
    const DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(table_ids::non_playing_data) : nullptr;
    if (table)
        staff_data.set(dynamic_cast<NON_PLAYING_DATA *>(table->get_record(index)));
}

void ACTUAL_NON_PLAYER::reset_to_defaults()
{
    // The qualified call clears the real person's part only; the staff figures are set one by one
    // below.
    ACTUAL_PERSON::clear();
    home_reputation = default_reputation;
    world_reputation = default_world_reputation;
    current_reputation = default_reputation;
    current_ability = default_current_ability;
    potential_ability = default_potential_ability;

    // The record he had belongs to its table and may be shared by copies of him; his new
    // one goes into the table too, so it is owned once and saved with the game.
    staff_data.set(nullptr);
    DATABASE *database = get_database();
    DATABASE_TABLE *table = database ? database->get_table(table_ids::non_playing_data) : nullptr;
    if (table) {
        NON_PLAYING_DATA *data = new NON_PLAYING_DATA;
        data->set_all_attributes_to_ten();
        data->set_unique_id(database->get_next_unique_id());
        if (table->add_record(data)) {
            // The number is used up only once the table has taken the record, and the counter
            // stops at INT32_MAX because adding 1 there would overflow.
            if (database->get_next_unique_id() != INT32_MAX)
                database->set_next_unique_id(database->get_next_unique_id() + 1);
            staff_data.set(data);
        } else {
            // A record the table refused has no owner, and he is left without staff data.
            delete data;
        }
    }
    set_preferred_formation(default_formation);
}

void ACTUAL_NON_PLAYER::prepare_for_new_game(const QV_SHORT_DATE &start_date, RANDOM &random)
{
    const uint8_t age = get_age(&start_date);
    // An age outside 25 to 75 is replaced by a drawn birthday. A draw of 10 puts the birth year 45
    // before the starting year.
    if (age < 25 || age > 75) {
        const int16_t day = int16_t(random.get_number(365));
        const int32_t year = int32_t(start_date.get_year()) - random.get_number(25) - 35;
        set_date_of_birth(QV_SHORT_DATE(day, uint16_t(year)));
    }

    // In 32 bits: a stored value of 656 or more would wrap in 16 and could pass as given.
    int32_t home = int32_t(home_reputation) * people_file_reputation_scale;
    int32_t current = int32_t(current_reputation) * people_file_reputation_scale;
    int32_t world = int32_t(world_reputation) * people_file_reputation_scale;
    const TEAM_BASE *club_team = get_club_team();
    const TEAM_BASE *national_team = get_national_team();

    // The sources are tried from the closest to the most distant: his own other figures, his club
    // team, his national team, and last the bare minimum of 1.
    if (!is_reputation(home)) {
        if (is_reputation(current))
            home = current;
        else if (is_reputation(world))
            home = world;
        else if (club_team)
            home = team_reputation(club_team);
        else if (national_team)
            home = team_reputation(national_team);
        else
            home = 1;
        home = bound_reputation(home);
    }
    // home is within 1 to 10000 by now, so a missing current figure takes its value.
    if (!is_reputation(current)) {
        if (is_reputation(home))
            current = home;
        else if (is_reputation(world))
            current = world;
        else if (club_team)
            current = int32_t(0.9 * team_reputation(club_team));
        else if (national_team)
            current = int32_t(1.2 * team_reputation(national_team));
        else
            current = 1;
        current = bound_reputation(current);
    }
    if (!is_reputation(world)) {
        if (is_reputation(home))
            world = home / 2;
        else if (is_reputation(current))
            world = current / 2;
        else if (club_team)
            world = int32_t(0.75 * team_reputation(club_team));
        else if (national_team)
            world = team_reputation(national_team);
        else
            world = 1;
        // Halving can fall out of range: a home figure of 1 gives 0 in whole numbers, and this
        // raises it back to 1.
        world = bound_reputation(world);
    }
    // Someone without a club, or working in his own nation, is known there as he is at home, so
    // even a current figure from the file gives way.
    if (!club_team || club_team->get_nation() == get_nationality())
        current = home;
    home_reputation = int16_t(home);
    current_reputation = int16_t(current);
    world_reputation = int16_t(world);

    // Dividing by 50 maps the reputation range onto the ability range: a side of 6000 gives 120,
    // and one of 10000 gives the highest ability, 200.
    if (!is_ability(current_ability)) {
        if (club_team)
            current_ability = int16_t(team_reputation(club_team) / 50);
        else if (national_team)
            current_ability = int16_t(team_reputation(national_team) / 50);
        else
            current_ability = int16_t(random.get_number(100) + 1);
    }
    // A drawn potential is never below the current ability: a draw giving 60 for a man of 120
    // becomes 120.
    if (!is_ability(potential_ability))
        potential_ability = int16_t(std::max<int32_t>(random.get_number(200) + 1, current_ability));

    NON_PLAYING_DATA *data = staff_data.get();
    // The abilities are settled above and the job is chosen below from the attributes, so the
    // generating has to stand between them.
    if (data)
        data->generate_attributes(*this, random);

    if (get_club_job() == 0 && get_national_job() == 0) {
        // The first matching rule decides and scout is what remains. With attribute 27 at 12 and
        // 25 at 11 he is a manager; with 25 at 9 and 20 at 7 he is a coach.
        uint8_t job = job_codes::scout;
        if (is_player())
            job = job_codes::player;
        else if (!data || data->get_index() == -1)
            job = job_codes::coach;
        else if (data->attributes[27] > 10 && data->attributes[25] > 10)
            job = job_codes::manager;
        else if (data->attributes[20] > 6 || data->attributes[21] > 6)
            job = job_codes::coach;
        else if (data->attributes[26] > 10)
            job = job_codes::physiotherapist;
        set_club_job(job);
    }

    // The conversion comes after the choice of a job, whose thresholds are compared with the
    // skills as they stood before it.
    if (data) {
        data->convert_skills_to_relative(current_ability);
        data->normalise_skills(*this);
    }
}
