/*
 * Holds a coach's report on a player, moves it to and from a stream and puts it into words.
 * setup() stores the two persons and the positions but leaves the judgement fields as they are,
 * while read() fills them from the stream. write() and read() must keep the same field order, and
 * get_report_text() needs only the two persons.
 */
#include "managers/people/coach_report.h"

#include "database/database.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "database/persons/playing_data.h"
#include "foundation/data_stream.h"
#include "foundation/raw_string.h"

namespace {

constexpr uint8_t person_index_kind = 0;
constexpr int8_t link_variant = 0;

constexpr const char *headline = "<%person#1-surname> files report on <%person#2-surname>";
constexpr const char *useful_member = "<%person#1> believes that <%person#2> is a useful member of our squad.";

bool write_person(DATA_STREAM &stream, const PERSON *person)
{
    const DATABASE *database = get_database();
    return database && database->write_person_reference(person, stream, person_index_kind);
}

bool read_person(DATA_STREAM &stream, PERSON *&person)
{
    DATABASE *database = get_database();
    // Cleared first, so a missing database leaves no old person behind.
    person = nullptr;
    return database && database->read_person_reference(person, stream);
}

} // namespace

void COACH_REPORT::setup(PERSON *new_coach, PERSON *new_player)
{
    coach = new_coach;
    player = new_player;
    // Set on both paths, since the return for a missing player comes after it.
    valid = coach && player ? 1 : 0;
    if (!player) {
        positions = POSITION_MASK();
        return;
    }
    // A player without playing data leaves the mask at its earlier value, which is 64 in a new
    // report.
    const PLAYER *as_player = PERSON::as_player(player);
    if (const PLAYING_DATA *data = as_player ? as_player->get_playing_data() : nullptr)
        positions = data->get_natural_positions();
}

bool COACH_REPORT::write(DATA_STREAM &stream) const
{
    // The player goes before the coach, the reverse of setup()'s parameters. The first failed
    // write ends the chain.
    return write_person(stream, player) && write_person(stream, coach) && stream.write_char(tenure_band) &&
           stream.write_char(age_category) && stream.write_unsigned_short(potential_word) &&
           stream.write_unsigned_short(current_word) && stream.write_short(first_value) &&
           stream.write_short(second_value) && stream.write_char(leaving) && stream.write_char(absent) &&
           stream.write_short(third_value) && stream.write_char(valid) &&
           stream.write_int64(static_cast<int64_t>(description.get_flags())) &&
           stream.write_unsigned_short(positions.get_flags());
}

bool COACH_REPORT::read(DATA_STREAM &stream, bool with_positions)
{
    int64_t phrases = 0;
    // A failed read returns at once and keeps the fields already read, so the record is then part
    // old and part new.
    if (!read_person(stream, player) || !read_person(stream, coach) || !stream.read_char(tenure_band) ||
        !stream.read_char(age_category) || !stream.read_short(potential_word) || !stream.read_short(current_word) ||
        !stream.read_short(first_value) || !stream.read_short(second_value) || !stream.read_char(leaving) ||
        !stream.read_char(absent) || !stream.read_short(third_value) || !stream.read_char(valid) ||
        !stream.read_int64(phrases))
        return false;
    description = PLAYER_DESCRIPTION(static_cast<uint64_t>(phrases));
    // The older form ends here; reading on would take the bytes that follow the record for
    // positions.
    if (!with_positions)
        return true;
    uint16_t flags = 0;
    if (!stream.read_short(flags))
        return false;
    positions.set_flags(flags);
    return true;
}

bool COACH_REPORT::get_report_text(RAW_STRING &output, int32_t part) const
{
    // Any other part is turned down before the output is touched.
    if (part != 0 && part != 1)
        return false;
    // The text goes in before the persons, whose tags it holds: 1 is the coach and 2 the player. A
    // missing person is not inserted.
    output.translate(part == 0 ? headline : useful_member, 0);
    if (coach)
        output.insert_client(1, coach, link_variant);
    if (player)
        output.insert_client(2, player, link_variant);
    return true;
}
