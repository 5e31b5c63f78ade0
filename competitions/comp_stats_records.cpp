/*
 * Saves and loads a competition's records and running totals as a plain sequence of fields,
 * without tags or counts. The small helpers in pairs fix the width of a value, and the write and
 * read methods call them in the same order. A field added, moved or widened on one side must
 * therefore change on the other, or the fields behind it are read from the wrong place. The first
 * failing step ends the work with false, so a failed read leaves the object partly filled.
 */
#include "competitions/comp_stats_records.h"

#include "foundation/data_stream.h"

#include <initializer_list>

namespace {

// Eight-bit record values keep 255 for none.
bool write_small(DATA_STREAM &stream, int32_t value)
{
    // Values from 0 to 254 come back as they went; a negative one comes back as -1.
    return stream.write_char(static_cast<uint8_t>(value < 0 ? 255 : value));
}

bool read_small(DATA_STREAM &stream, int32_t &value)
{
    uint8_t byte = 0;
    if (!stream.read_char(byte))
        return false;
    value = byte == 255 ? -1 : byte;
    return true;
}

bool write_medium(DATA_STREAM &stream, int32_t value)
{
    // Signed, so -1 for none passes through unchanged and needs no special value; the range is
    // -32768 to 32767.
    return stream.write_short(static_cast<int16_t>(value));
}

bool read_medium(DATA_STREAM &stream, int32_t &value)
{
    int16_t word = 0;
    if (!stream.read_short(word))
        return false;
    value = word;
    return true;
}

bool write_held(DATA_STREAM &stream, const HELD_VALUE &record)
{
    return write_medium(stream, record.value) && stream.write_long(record.holder) && stream.write_short(record.year);
}

bool read_held(DATA_STREAM &stream, HELD_VALUE &record)
{
    return read_medium(stream, record.value) && stream.read_long(record.holder) && stream.read_short(record.year);
}

bool write_person(DATA_STREAM &stream, const PERSON_RECORD &record)
{
    return write_small(stream, record.value) && stream.write_long(record.person) && stream.write_long(record.team) &&
           stream.write_short(record.year);
}

bool read_person(DATA_STREAM &stream, PERSON_RECORD &record)
{
    return read_small(stream, record.value) && stream.read_long(record.person) && stream.read_long(record.team) &&
           stream.read_short(record.year);
}

bool write_age(DATA_STREAM &stream, const AGE_RECORD &record)
{
    // The age itself is not stored. It follows from the birth date and the date of the fixture, so
    // both have to be kept.
    return record.birth_date.pack(stream) && record.fixture.pack(stream) && stream.write_long(record.person);
}

bool read_age(DATA_STREAM &stream, AGE_RECORD &record)
{
    return record.birth_date.unpack(stream) && record.fixture.unpack(stream) && stream.read_long(record.person);
}

} // namespace

// Assigning a fresh object applies the default initialisers of the members, so a new field with an
// initialiser is reset without a change here.
void COMP_RECORDS::reset()
{
    *this = COMP_RECORDS();
}

bool COMP_RECORDS::write(DATA_STREAM &stream) const
{
    // The year of this record is not part of the stream, unlike that of the held values that
    // follow.
    if (!write_small(stream, most_titles.value) || !stream.write_long(most_titles.holder))
        return false;
    if (!write_held(stream, most_points) || !write_held(stream, most_goals) || !write_held(stream, most_conceded))
        return false;
    // The team field is left out because the holder is the team. The player's discipline record
    // further down does write it, its holder being a person.
    if (!stream.write_char(team_discipline.red) || !stream.write_long(team_discipline.holder) ||
        !stream.write_short(team_discipline.year) || !stream.write_char(team_discipline.yellow))
        return false;
    for (const FIXTURE_VALUE *record : {&highest_attendance, &lowest_attendance})
        if (!stream.write_long(record->value) || !record->fixture.pack(stream))
            return false;
    // Written field by field, since write_held would cut the value to sixteen bits and an average
    // of 40000 would come back negative.
    if (!stream.write_long(highest_average_attendance.value) ||
        !stream.write_long(highest_average_attendance.holder) || !stream.write_short(highest_average_attendance.year))
        return false;
    if (!biggest_win.pack(stream) || !highest_scoring_match.pack(stream))
        return false;
    for (const COMP_RUN_RECORD &run : runs)
        if (!stream.write_long(run.length) || !run.start_date.pack(stream) || !run.end_date.pack(stream) ||
            !stream.write_long(run.team))
            return false;
    if (!write_person(stream, player_goals))
        return false;
    // The fixture goes before the value here, while the attendance records put the value first.
    if (!goals_in_match.fixture.pack(stream) || !write_small(stream, goals_in_match.value) ||
        !stream.write_long(goals_in_match.person))
        return false;
    if (!write_person(stream, assists))
        return false;
    if (!stream.write_char(average_rating.appearances) || !stream.write_long(average_rating.person) ||
        !stream.write_float(average_rating.rating) || !stream.write_long(average_rating.team) ||
        !stream.write_short(average_rating.year))
        return false;
    if (!write_person(stream, man_of_the_match))
        return false;
    if (!stream.write_long(player_discipline.holder) || !stream.write_char(player_discipline.red) ||
        !stream.write_long(player_discipline.team) || !stream.write_short(player_discipline.year) ||
        !stream.write_char(player_discipline.yellow))
        return false;
    return write_age(stream, youngest) && write_age(stream, oldest);
}

// Reads into the present object without resetting it first. The titles year and the team
// discipline's team field are not in the stream and keep what they held before the call.
bool COMP_RECORDS::read(DATA_STREAM &stream)
{
    if (!read_small(stream, most_titles.value) || !stream.read_long(most_titles.holder))
        return false;
    if (!read_held(stream, most_points) || !read_held(stream, most_goals) || !read_held(stream, most_conceded))
        return false;
    if (!stream.read_char(team_discipline.red) || !stream.read_long(team_discipline.holder) ||
        !stream.read_short(team_discipline.year) || !stream.read_char(team_discipline.yellow))
        return false;
    for (FIXTURE_VALUE *record : {&highest_attendance, &lowest_attendance})
        if (!stream.read_long(record->value) || !record->fixture.unpack(stream))
            return false;
    if (!stream.read_long(highest_average_attendance.value) || !stream.read_long(highest_average_attendance.holder) ||
        !stream.read_short(highest_average_attendance.year))
        return false;
    if (!biggest_win.unpack(stream) || !highest_scoring_match.unpack(stream))
        return false;
    for (COMP_RUN_RECORD &run : runs)
        if (!stream.read_long(run.length) || !run.start_date.unpack(stream) || !run.end_date.unpack(stream) ||
            !stream.read_long(run.team))
            return false;
    if (!read_person(stream, player_goals))
        return false;
    if (!goals_in_match.fixture.unpack(stream) || !read_small(stream, goals_in_match.value) ||
        !stream.read_long(goals_in_match.person))
        return false;
    if (!read_person(stream, assists))
        return false;
    if (!stream.read_char(average_rating.appearances) || !stream.read_long(average_rating.person) ||
        !stream.read_float(average_rating.rating) || !stream.read_long(average_rating.team) ||
        !stream.read_short(average_rating.year))
        return false;
    if (!read_person(stream, man_of_the_match))
        return false;
    if (!stream.read_long(player_discipline.holder) || !stream.read_char(player_discipline.red) ||
        !stream.read_long(player_discipline.team) || !stream.read_short(player_discipline.year) ||
        !stream.read_char(player_discipline.yellow))
        return false;
    return read_age(stream, youngest) && read_age(stream, oldest);
}

bool COMP_TOTALS::write(DATA_STREAM &stream) const
{
    // The stream carries no count, so changing the size of the array changes the length of the
    // saved block.
    for (const int32_t total : totals)
        if (!stream.write_long(total))
            return false;
    return true;
}

bool COMP_TOTALS::read(DATA_STREAM &stream)
{
    for (int32_t &total : totals)
        if (!stream.read_long(total))
            return false;
    return true;
}
