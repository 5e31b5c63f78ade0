/*
 * Holds and streams one human manager's training entry: his coaches with their schedules, and his
 * training options. The entry writes its person and club references first and then hands the
 * stream to the coach list and the options, and reading follows the same order. Lists are written
 * from last to first and rebuilt by inserting at the front, which restores their order. Each edit
 * of a coach's schedules raises a changed mark, which has_changes looks for and loading clears. A
 * failed read leaves the object partly filled.
 */
#include "managers/training/training_human_info.h"

#include "competitions/rule_group.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "database/persons/person_parts.h"

namespace {

// A list's count travels as the count less one, so an empty list is -1.
bool read_count(DATA_STREAM &stream, int32_t &count)
{
    // A stored -1 gives 0 and a stored 4 gives 5. Anything below -1 is refused, and count is then
    // left as it was.
    int16_t less_one = 0;
    if (!stream.read_short(less_one) || less_one < -1)
        return false;
    count = less_one + 1;
    return true;
}

} // namespace

int16_t COACH_SCHEDULE_LIST::add(const int32_t &reference)
{
    // Every edit raises the mark, including the inserts made while loading, which is why
    // TRAINING_COACH_LIST::unpack has to reset it.
    changed = 1;
    return STEP_ARRAY::add(reference);
}

void COACH_SCHEDULE_LIST::insert(const int32_t &reference, int32_t index)
{
    changed = 1;
    STEP_ARRAY::insert(reference, index);
}

int16_t COACH_SCHEDULE_LIST::remove(int32_t index, bool delete_element, bool keep_order)
{
    changed = 1;
    return STEP_ARRAY::remove(index, delete_element, keep_order);
}

bool TRAINING_COACH_LIST::add_coach(PERSON *person)
{
    // Someone who is not staff is refused and the list stays as it was.
    NON_PLAYER *staff = PERSON::as_non_player(person);
    if (!staff)
        return false;
    auto *coach = new TRAINING_COACH;
    coach->staff = staff;
    const uint8_t job = person->get_club_job();
    // Jobs other than coach or assistant manager get a 1, which keeps them out of the rotation in
    // assign_default_coach_schedules.
    coach->non_coach = job_is_coach(job) || job_is_assistant_manager(job) ? 0 : 1;
    add(coach);
    return true;
}

bool TRAINING_COACH_LIST::remove_coach(const PERSON *person)
{
    const int32_t index = find_coach(person);
    if (index < 0)
        return false;
    // The entry itself is deleted, so pointers to it end here.
    remove(index, true, true);
    return true;
}

bool TRAINING_COACH_LIST::has_changes() const
{
    // Only coaches still in the list are asked; the mark of a removed coach is gone with him.
    for (int32_t i = 0; i < get_count(); ++i)
        if (const TRAINING_COACH *coach = get(i); coach && coach->schedules.changed)
            return true;
    return false;
}

int32_t TRAINING_COACH_LIST::find_coach(const PERSON *person) const
{
    for (int32_t i = 0; person && i < get_count(); ++i) {
        const TRAINING_COACH *coach = get(i);
        // Compares identity, not contents. A null person is never found, not even against an entry
        // without staff.
        if (coach && coach->staff && static_cast<const PERSON *>(coach->staff) == person)
            return i;
    }
    return -1;
}

bool TRAINING_COACH_LIST::pack(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    if (!database || !stream.write_short(int16_t(get_count() - 1)))
        return false;
    // Backwards to suit unpack, which puts each entry it reads in front of the earlier ones.
    for (int32_t i = get_count() - 1; i >= 0; --i) {
        const TRAINING_COACH *coach = get(i);
        if (!coach || !database->write_person_reference(coach->staff, stream, 0) ||
            !stream.write_char(coach->non_coach) || !stream.write_short(int16_t(coach->schedules.get_count() - 1)))
            return false;
        for (int32_t j = coach->schedules.get_count() - 1; j >= 0; --j)
            if (!stream.write_long(coach->schedules.get(j)))
                return false;
    }
    return true;
}

// Expects an empty list: entries already present are not cleared and would end up behind the
// loaded ones.
bool TRAINING_COACH_LIST::unpack(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    int32_t count = 0;
    if (!database || !read_count(stream, count))
        return false;
    // Every read below either takes bytes or fails, so a count the file cannot hold ends
    // at its end.
    for (int32_t i = 0; i < count; ++i) {
        PERSON *person = nullptr;
        auto *coach = new TRAINING_COACH;
        int32_t references = 0;
        bool read = database->read_person_reference(person, stream) && stream.read_char(coach->non_coach) &&
                    read_count(stream, references);
        // A person who is not staff leaves a null here and the entry is kept, so that the stream
        // stays in step. The next sync_coach_list removes it.
        coach->staff = PERSON::as_non_player(person);
        for (int32_t j = 0; read && j < references; ++j) {
            int32_t reference = 0;
            read = stream.read_long(reference);
            // Stored as c, b, a, the references come back as a, b, c.
            if (read)
                coach->schedules.insert(reference, 0);
        }
        if (!read) {
            // This coach is not in the list yet, so he has to be deleted here. Those read before
            // him stay in the list.
            delete coach;
            return false;
        }
        // Has to follow the inserts above, which raised the mark.
        coach->schedules.changed = 0;
        insert(coach, 0);
    }
    return true;
}

void TRAINING_OPTIONS::set_defaults(const CLUB *club)
{
    const RULE_GROUP *group = club ? club->get_rule_group() : nullptr;
    // Without a rule group nothing is touched, and set does not become 1.
    if (!group)
        return;
    day_after_match = 0;
    day_before_match = 0;
    break_flag = 0;
    option_byte = 0;
    const QV_SHORT_DATE &end = group->get_season_end();
    // The season's end moved back a year, so the break starts where the season before ended.
    break_start.set_date(end.get_day_of_month(), end.get_month(), uint16_t(end.get_year() - 1), 0);
    const QV_SHORT_DATE &start = group->get_season_start();
    // A season starting on 1 August puts the start of pre-season on 4 July and the end of the
    // break on 3 July.
    const QV_SHORT_DATE before = start.subtract_days(28);
    pre_season.set_date(before.get_day_of_month(), before.get_month(), before.get_year(), 2);
    break_end = pre_season.subtract_days(1);
    season_start.set_date(start.get_day_of_month(), start.get_month(), start.get_year(), 1);
    set = 1;
}

bool TRAINING_OPTIONS::pack(DATA_STREAM &stream) const
{
    // The order is the stored layout. A field added here needs the same place in unpack.
    return stream.write_char(day_after_match) && stream.write_char(day_before_match) && stream.write_char(break_flag) &&
           break_start.pack(stream) && break_end.pack(stream) && stream.write_char(option_byte) &&
           pre_season.pack(stream) && season_start.pack(stream);
}

bool TRAINING_OPTIONS::unpack(DATA_STREAM &stream)
{
    return stream.read_char(day_after_match) && stream.read_char(day_before_match) && stream.read_char(break_flag) &&
           break_start.unpack(stream) && break_end.unpack(stream) && stream.read_char(option_byte) &&
           pre_season.unpack(stream) && season_start.unpack(stream);
}

TRAINING_HUMAN_INFO::TRAINING_HUMAN_INFO(HUMAN_NON_PLAYER *human, CLUB *club) : human(human), club(club)
{
    // The name means the parameter, which hides the member. With a null club the options get no
    // defaults.
    options.set_defaults(club);
}

bool TRAINING_HUMAN_INFO::pack(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    return database && database->write_person_reference(human, stream, 0) &&
           DATABASE::write_team_container_reference(club, stream) && coaches.pack(stream) && options.pack(stream);
}

bool TRAINING_HUMAN_INFO::unpack(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    PERSON *person = nullptr;
    if (!database || !database->read_person_reference(person, stream))
        return false;
    human = PERSON::as_human_non_player(person);
    // An entry without a human manager or a club is refused, as neither lookup in TRAINING_MANAGER
    // could find it properly.
    return human && database->read_team_container_reference(club, stream) && club && coaches.unpack(stream) &&
           options.unpack(stream);
}
